// Platforms for tests, to reach what a real system cannot stage.
//
// ForwardingPlatform hands every question to the system's platform; a fake derives from
// it and overrides only what it changes. While a fake lives, everything asks it.
//
// FakePlatform takes a file named in linkedNames for a link at that name (the link or
// junction that Windows refuses to write through, which Wine cannot make), a file named
// in irregularNames for no regular file (a device), a folder named in sharedNames for one
// on a network share, a folder in boundFolders for another mounted there, a folder named
// in unknownNames for one whose identity cannot be read, keeps the settings at
// settingsAt when that is set, and records the programs it is asked to start instead of
// starting them. Names are a path's last part, compared without regard to case. With
// windows set it is a Windows system: Windows' facts, the registry in registry and the
// fixed drives in drives.
#pragma once

#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QStringList>

class ForwardingPlatform : public Platform
{
public:
    ForwardingPlatform() : m_inPlace(*this) {}

    FileRead readRegularFile(const QString &path, qint64 limit) const override
    {
        return m_system.readRegularFile(path, limit);
    }
    FileReplaced replaceFile(const QString &path, const QByteArray &bytes,
                             FileSync sync) const override
    {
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
        return m_system.startProgram(program, commandLine, workingDirectory);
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
        return m_system.onNetworkShare(path);
    }
    QString fileIdentity(const QString &path) const override { return m_system.fileIdentity(path); }
    const SystemFacts &facts() const override { return m_system.facts(); }
    QString registryValue(const QString &key, const QString &name) const override
    {
        return m_system.registryValue(key, name);
    }
    QStringList registrySubkeys(const QString &key) const override
    {
        return m_system.registrySubkeys(key);
    }
    QStringList fixedDrives() const override { return m_system.fixedDrives(); }
    bool canCreateFileIn(const QString &directory) const override
    {
        return m_system.canCreateFileIn(directory);
    }
    bool canRun(const QString &program) const override { return m_system.canRun(program); }
    bool isWindowsProgram(const QString &path) const override
    {
        return m_system.isWindowsProgram(path);
    }
    QString programOnPath(const QString &name) const override
    {
        return m_system.programOnPath(name);
    }
    QString environmentValue(const char *name) const override
    {
        return m_system.environmentValue(name);
    }
    // startGameProgram is left to Platform's, which starts through startProgram, so that
    // a fake's start is the one every game start takes.
    QString settingsLocation() const override { return m_system.settingsLocation(); }
    QString translationDirectory() const override { return m_system.translationDirectory(); }

protected:
    Platform &m_system = systemPlatform();

private:
    PlatformInPlace m_inPlace;
};

class FakePlatform : public ForwardingPlatform
{
public:
    QStringList linkedNames;
    QStringList irregularNames;
    QStringList sharedNames;
    QStringList unknownNames;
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
    // A Windows system: its registry, values by key and name ("HKEY_...\\Key" and
    // "name"), and its fixed drives.
    bool windows = false;
    QHash<QString, QHash<QString, QString>> registry;
    QStringList drives;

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
    bool onNetworkShare(const QString &path) const override
    {
        return named(sharedNames, path) || m_system.onNetworkShare(path);
    }
    QString fileIdentity(const QString &path) const override
    {
        if (named(unknownNames, path))
            return {};
        const QString clean = QDir::cleanPath(path);
        for (const auto &[folder, shown] : boundFolders) {
            if (clean == folder || clean.startsWith(folder + QLatin1Char('/')))
                return m_system.fileIdentity(shown + clean.mid(folder.size()));
        }
        return m_system.fileIdentity(path);
    }
    const SystemFacts &facts() const override
    {
        return windows ? windowsFacts() : m_system.facts();
    }
    QString registryValue(const QString &key, const QString &name) const override
    {
        for (auto k = registry.begin(); k != registry.end(); ++k) {
            if (k.key().compare(key, Qt::CaseInsensitive) != 0)
                continue;
            for (auto v = k->begin(); v != k->end(); ++v) {
                if (v.key().compare(name, Qt::CaseInsensitive) == 0)
                    return v.value();
            }
        }
        return {};
    }
    QStringList registrySubkeys(const QString &key) const override
    {
        QStringList subkeys;
        const QString below = key + QLatin1Char('\\');
        for (auto k = registry.begin(); k != registry.end(); ++k) {
            if (k.key().startsWith(below, Qt::CaseInsensitive))
                subkeys.append(k.key().mid(below.size()).section(QLatin1Char('\\'), 0, 0));
        }
        subkeys.removeDuplicates();
        return subkeys;
    }
    QStringList fixedDrives() const override { return drives; }
    // A Windows system starts any regular file.
    bool canRun(const QString &program) const override
    {
        return windows ? QFileInfo(program).isFile() : m_system.canRun(program);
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

private:
    static bool named(const QStringList &names, const QString &path)
    {
        return names.contains(QFileInfo(path).fileName(), Qt::CaseInsensitive);
    }
};
