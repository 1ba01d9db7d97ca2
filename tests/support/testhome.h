// A temporary home for one test: the settings store and the game directory live in it,
// so no test ever touches the user's own settings or files.
#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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
    }

    QString path(const QString &relative = {}) const
    {
        return relative.isEmpty() ? m_dir.path() : m_dir.path() + QLatin1Char('/') + relative;
    }
    QString settingsFile() const { return path(QStringLiteral("config/Runbolt/Ixo.conf")); }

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

private:
    QTemporaryDir m_dir;
};
