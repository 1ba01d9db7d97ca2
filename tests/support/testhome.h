// A temporary home for one test: the settings store and the game directory live in it,
// so no test ever touches the user's own settings or files. On Windows the store is the
// registry key, which the tests run under Wine keep in a registry of their own (a
// private WINEPREFIX): each home starts with the key empty and leaves it so.
#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#ifdef Q_OS_WIN
#include "app/settingsstore.h"
#else
#include <fcntl.h>
#include <unistd.h>
#endif

class TestHome
{
public:
    TestHome()
    {
        QVERIFY2(m_dir.isValid(), "no temporary directory");
        QDir(m_dir.path()).mkpath(QStringLiteral("config"));
        QDir(m_dir.path()).mkpath(QStringLiteral("home"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(QStringLiteral("config"))));
        qputenv("HOME", QFile::encodeName(path(QStringLiteral("home"))));
        clearRegistryKey();
    }

    QString path(const QString &relative = {}) const
    {
        return relative.isEmpty() ? m_dir.path() : m_dir.path() + QLatin1Char('/') + relative;
    }
    QString settingsFile() const { return path(QStringLiteral("config/Runbolt/Ixo.conf")); }

    // The store where the platform keeps it (the settings file, or the registry key on
    // Windows), opened past the program: for reading what a write left there, and for
    // planting what no control writes.
    std::unique_ptr<QSettings> rawStore() const
    {
#ifdef Q_OS_WIN
        return std::make_unique<QSettings>(SettingsStore::location(), QSettings::NativeFormat);
#else
        return std::make_unique<QSettings>(settingsFile(), QSettings::IniFormat);
#endif
    }
    // The text stored under the name, or "<missing>".
    QString rawStoredText(const QString &name) const
    {
        return rawStore()->value(name, QStringLiteral("<missing>")).toString();
    }

    // Everything the store holds, to tell that nothing in it changed: the settings
    // file's bytes, or each value of the registry key with its type.
    QByteArray storeSnapshot() const
    {
#ifdef Q_OS_WIN
        const std::unique_ptr<QSettings> key = rawStore();
        QByteArray all;
        for (const QString &name : key->allKeys()) {
            const QVariant value = key->value(name);
            all += name.toUtf8() + '=' + value.typeName() + ':' + value.toString().toUtf8() + '\n';
        }
        return all;
#else
        return readBytes(settingsFile());
#endif
    }

    // The program's own stored values only: the settings file, or on Windows the values
    // directly under the key (the setups keep a subkey of their own).
    QByteArray ownValuesSnapshot() const
    {
#ifdef Q_OS_WIN
        const std::unique_ptr<QSettings> key = rawStore();
        QByteArray all;
        for (const QString &name : key->childKeys())
            all += name.toUtf8() + '=' + key->value(name).toString().toUtf8() + '\n';
        return all;
#else
        return readBytes(settingsFile());
#endif
    }

    // Makes a game directory with baseq2/maps and ixo below it and returns its path.
    QString makeGameDir(const QString &name = QStringLiteral("quake2")) const
    {
        const QString game = path(name);
        QDir().mkpath(game + QStringLiteral("/baseq2/maps"));
        QDir().mkpath(game + QStringLiteral("/ixo"));
        return game;
    }

    static QByteArray readBytes(const QString &file)
    {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray("<missing>");
        return f.readAll();
    }
    static void writeBytes(const QString &file, const QByteArray &bytes)
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

#ifndef Q_OS_WIN
    // Makes an empty file in the directory whose name is the given bytes, whether they
    // read as UTF-8 or not. It is removed with the home (the temporary directory's own
    // clean-up cannot name a file whose name is not UTF-8).
    void makeFileNamed(const QString &directory, const QByteArray &name)
    {
        const QByteArray path = QFile::encodeName(directory) + '/' + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        QVERIFY2(fd >= 0, path.constData());
        ::close(fd);
        m_namedInBytes.append(path);
    }
#endif

    ~TestHome()
    {
        clearRegistryKey();
#ifndef Q_OS_WIN
        for (const QByteArray &path : m_namedInBytes)
            ::unlink(path.constData());
#endif
    }
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

private:
    static void clearRegistryKey()
    {
#ifdef Q_OS_WIN
        QSettings key(SettingsStore::location(), QSettings::NativeFormat);
        key.remove(QString());
        key.sync();
#endif
    }

    QTemporaryDir m_dir;
    QList<QByteArray> m_namedInBytes;
};
