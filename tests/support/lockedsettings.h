// The settings files and folders a start must live with (POSIX): a settings file that is
// refused (a directory, a FIFO, a link to a device, larger than 1 MiB, a link that
// loops) and first-run settings that cannot be written (a read-only folder, a full disk,
// a dangling link, a plain file where the settings folder should be).
#pragma once

#include "faultchild.h"
#include "testhome.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

// The rows, each with its setup and the refusal start-up names (%1: the file; empty for
// a file that is read but cannot be written). The test's columns are "setup" and
// "refusal".
inline void addLockedSettingsRows()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("refusal");
    const QString notRegular = QStringLiteral("The settings file %1 is not a regular file");
    QTest::newRow("a directory") << "directory" << notRegular;
    QTest::newRow("a FIFO") << "fifo" << notRegular;
    QTest::newRow("a link to a device") << "device" << notRegular;
    QTest::newRow("larger than 1 MiB")
        << "large"
        << QStringLiteral("The settings file %1 is larger than 1 MiB, more than Runbolt reads");
    QTest::newRow("a link loop") << "loop" << QStringLiteral("Cannot open file %1");
    QTest::newRow("read-only folder") << "read-only" << QString();
    QTest::newRow("full disk") << "full" << QString();
    QTest::newRow("a dangling link") << "dangling" << QString();
    QTest::newRow("settings folder a plain file") << "folder a file" << QString();
}

// Puts the setup in place of the home's settings file ("large" writes the bytes given);
// false when it cannot be staged. A full disk and a read-only folder also need their
// child process to limit its file size or drop root's rights (faultchild.h).
inline bool stageLockedSettings(const TestHome &home, const QString &setup, const QByteArray &large)
{
    const QString file = home.settingsFile();
    const QString folder = QFileInfo(file).absolutePath();
    const QByteArray name = QFile::encodeName(file);
    if (!QDir().mkpath(folder))
        return false;
    if (setup == QLatin1String("directory"))
        return QDir().mkpath(file);
    if (setup == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0;
    if (setup == QLatin1String("device"))
        return ::symlink("/dev/zero", name.constData()) == 0;
    if (setup == QLatin1String("large")) {
        TestHome::writeBytes(file, large);
        return true;
    }
    if (setup == QLatin1String("loop"))
        return ::symlink(name.constData(), name.constData()) == 0;
    if (setup == QLatin1String("read-only"))
        return QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                                 QFile::ExeOther) &&
               openToAll(home.path()) && openToAll(home.path(QStringLiteral("config")));
    if (setup == QLatin1String("dangling")) {
        const QByteArray nowhere = QFile::encodeName(home.path("nowhere/Ixo.conf"));
        return ::symlink(nowhere.constData(), name.constData()) == 0;
    }
    if (setup == QLatin1String("folder a file")) {
        if (!QDir(folder).removeRecursively())
            return false;
        TestHome::writeBytes(folder, "in the way");
    }
    return true;
}

// What stands at the settings file's name, as the system tells it (not following a
// link): its inode, mode and size, or "<none>".
inline QString settingsFileState(const TestHome &home)
{
    struct stat st = {};
    if (::lstat(QFile::encodeName(home.settingsFile()).constData(), &st) != 0)
        return QStringLiteral("<none>");
    return QStringLiteral("%1 %2 %3").arg(st.st_ino).arg(st.st_mode).arg(st.st_size);
}
