// A platform for tests, to reach what a real system cannot stage: while a FakePlatform
// lives, everything asks it. It does what the system's platform does, except that it
// takes a file named in linkedNames for a link at that name (the link or junction that
// Windows refuses to write through, which Wine cannot make), a file named in
// irregularNames for no regular file (a device), a folder named in sharedNames for one on
// a network share, a folder in boundFolders for another mounted there, keeps the settings
// at settingsAt when that is set, and records the programs it is asked to start instead
// of starting them. Names are a path's last part, compared without regard to case.
#pragma once

#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QStringList>

class FakePlatform : public Platform
{
public:
    FakePlatform() : m_inPlace(*this) {}

    QStringList linkedNames;
    QStringList irregularNames;
    QStringList sharedNames;
    // Folders mounted a second time: each first path, and what lies below it, is the
    // same as the second (a bind mount, which only root can make).
    QList<std::pair<QString, QString>> boundFolders;
    QString settingsAt;
    // Programs on the search path by name, and environment variables, in place of the
    // system's (a name not given here asks the system).
    QMap<QString, QString> onPath;
    QMap<QByteArray, QString> environment;
    // Each game start asked for, whole (its words, prefix and watch).
    mutable QList<GameProgramStart> gameStarts;
    // Each start asked for: the program, the command line and the working directory.
    mutable QList<QStringList> started;

    FileRead readRegularFile(const QString &path, qint64 limit) const override
    {
        if (named(irregularNames, path))
            return {FileRead::NotRegular, {}};
        return m_system.readRegularFile(path, limit);
    }
    FileReplaced replaceFile(const QString &path, const QByteArray &bytes,
                             FileSync sync) const override
    {
        if (named(linkedNames, path))
            return FileReplaced::LinkAtName;
        return m_system.replaceFile(path, bytes, sync);
    }
    DirectoryListing listRegularFiles(const QString &directory,
                                      const QString &suffix) const override
    {
        return m_system.listRegularFiles(directory, suffix);
    }
    bool startProgram(const QString &program, const QString &commandLine,
                      const QString &workingDirectory) const override
    {
        started.append({program, commandLine, workingDirectory});
        return true;
    }
    bool startGameProgram(const GameProgramStart &start) const override
    {
        gameStarts.append(start);
        return Platform::startGameProgram(start);
    }
    bool makeLowerCaseName(const QString &directory, const QString &name,
                           const QString &lowerCaseName) const override
    {
        return m_system.makeLowerCaseName(directory, name, lowerCaseName);
    }
    QString fileNameText(const QByteArray &bytes) const override
    {
        return m_system.fileNameText(bytes);
    }
    bool onNetworkShare(const QString &path) const override
    {
        return named(sharedNames, path) || m_system.onNetworkShare(path);
    }
    QString fileIdentity(const QString &path) const override
    {
        const QString clean = QDir::cleanPath(path);
        for (const auto &[folder, shown] : boundFolders) {
            if (clean == folder || clean.startsWith(folder + QLatin1Char('/')))
                return m_system.fileIdentity(shown + clean.mid(folder.size()));
        }
        return m_system.fileIdentity(path);
    }
    bool hasNativeGame() const override { return m_system.hasNativeGame(); }
    bool canRun(const QString &program) const override { return m_system.canRun(program); }
    bool isWindowsProgram(const QString &path) const override
    {
        return m_system.isWindowsProgram(path);
    }
    QString programOnPath(const QString &name) const override
    {
        return onPath.contains(name) ? onPath.value(name) : m_system.programOnPath(name);
    }
    QString environmentValue(const char *name) const override
    {
        return environment.contains(name) ? environment.value(name)
                                          : m_system.environmentValue(name);
    }
    QString settingsLocation() const override
    {
        return settingsAt.isEmpty() ? m_system.settingsLocation() : settingsAt;
    }
    QString translationDirectory() const override { return m_system.translationDirectory(); }

private:
    static bool named(const QStringList &names, const QString &path)
    {
        return names.contains(QFileInfo(path).fileName(), Qt::CaseInsensitive);
    }

    Platform &m_system = systemPlatform();
    PlatformInPlace m_inPlace;
};
