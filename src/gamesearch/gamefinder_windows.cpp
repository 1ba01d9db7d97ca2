// The search for Quake 2 on Windows: Steam's folder as the registry names it, the game
// folders GOG's installer wrote into the registry, and the system drive's usual folders.
#include "gamesearch/gamefinder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

QString systemDrive()
{
    const QString drive = qEnvironmentVariable("SystemDrive", QStringLiteral("C:"));
    return drive + QLatin1Char('/');
}

QStringList programFiles()
{
    QStringList folders;
    for (const char *name : {"ProgramFiles(x86)", "ProgramFiles", "ProgramW6432"}) {
        const QString folder = qEnvironmentVariable(name);
        if (!folder.isEmpty())
            folders.append(QDir::fromNativeSeparators(folder));
    }
    folders.removeDuplicates();
    return folders;
}

WindowsFolders systemFolders()
{
    return windowsFolders(systemDrive(), programFiles());
}

// A registry key of the 32-bit programs' view, where Steam and GOG's installers write.
QString machineValue(const char *key, const char *name)
{
    const QSettings settings(QStringLiteral("HKEY_LOCAL_MACHINE\\") + QLatin1String(key),
                             QSettings::Registry32Format);
    return settings.value(QLatin1String(name)).toString();
}

QStringList withoutDuplicates(const QStringList &paths)
{
    QStringList kept;
    for (const QString &path : paths) {
        if (!path.isEmpty() && !kept.contains(path, Qt::CaseInsensitive))
            kept.append(path);
    }
    return kept;
}

QStringList steamRoots()
{
    // Steam writes its folder for the current user as SteamPath (with forward slashes),
    // and its installer the same folder for the machine as InstallPath.
    const QSettings user(QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"),
                         QSettings::NativeFormat);
    QStringList roots{user.value(QStringLiteral("SteamPath")).toString(),
                      machineValue("SOFTWARE\\Valve\\Steam", "InstallPath")};
    roots += systemFolders().steamRoots;
    return withoutDuplicates(roots);
}

QStringList gogFolders()
{
    // GOG's installer writes one key per game under GOG.com\Games, named by the game's
    // id, with the folder it installed to as "path". Every key is read, whatever its
    // id: whether its folder holds Quake 2 is what the search looks at.
    QStringList folders;
    for (const QSettings::Format view :
         {QSettings::Registry32Format, QSettings::Registry64Format}) {
        QSettings games(QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\GOG.com\\Games"), view);
        for (const QString &game : games.childGroups())
            folders.append(games.value(game + QStringLiteral("/path")).toString());
    }
    // Where GOG's installers put games unless told otherwise.
    const QString packs = machineValue("SOFTWARE\\GOG.com", "DefaultPackPath");
    if (!packs.isEmpty()) {
        for (const char *name : {"Quake II", "Quake 2"})
            folders.append(QDir::fromNativeSeparators(packs) + QLatin1Char('/') +
                           QLatin1String(name));
    }
    folders += systemFolders().gogFolders;
    return withoutDuplicates(folders);
}

QStringList commonFolders()
{
    return systemFolders().commonFolders;
}

} // namespace

SearchPlaces placesOfThisSystem()
{
    return {steamRoots, gogFolders, commonFolders, {}, {}};
}

QString nativeProgramName()
{
    return {};
}

QStringList addOnLibraryNames()
{
    // The add-on's library for the game as released, and the names 64-bit engines load.
    return {QStringLiteral("gamex86.dll"), QStringLiteral("gamex86_64.dll"),
            QStringLiteral("game.dll")};
}

Qt::CaseSensitivity fileNameCase()
{
    return Qt::CaseInsensitive;
}
