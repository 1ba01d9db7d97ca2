// The search for Quake 2 outside Windows: Steam's folders below the home (the native,
// Flatpak and Snap ones), the places packaged engines and people keep the game, and
// the Wine prefixes.
#include "gamesearch/gamefinder.h"

#include "app/latin1text.h"
#include "launch/gamestart.h"

#include <QDir>

namespace {

QStringList underHome(std::initializer_list<const char *> names)
{
    const QString home = QDir::homePath();
    QStringList paths;
    for (const char *name : names)
        paths.append(home + QLatin1Char('/') + QLatin1String(name));
    return paths;
}

QStringList steamRoots()
{
    // Steam's own folder, the links Steam keeps to it in ~/.steam, and the same folders
    // inside the Flatpak's and the Snap's private homes.
    return underHome({".local/share/Steam", ".steam/steam", ".steam/root",
                      ".steam/debian-installation",
                      ".var/app/com.valvesoftware.Steam/.local/share/Steam",
                      ".var/app/com.valvesoftware.Steam/data/Steam",
                      ".var/app/com.valvesoftware.Steam/.steam/steam",
                      "snap/steam/common/.local/share/Steam", "snap/steam/common/.steam/steam"});
}

QStringList gogFolders()
{
    // GOG's installers for Linux put a game into ~/GOG Games.
    return underHome({"GOG Games/Quake II", "GOG Games/Quake 2"});
}

QStringList commonFolders()
{
    QStringList folders = underHome({"quake2", "Quake2", "Quake II", "games/quake2", "Games/quake2",
                                     "Games/Quake2", "Games/Quake II"});
    // id's own installer for Linux put the game into /usr/local/games/quake2.
    folders << QStringLiteral("/usr/local/games/quake2") << QStringLiteral("/opt/quake2");
    return folders;
}

QStringList packagedEngines()
{
    // Debian's and Ubuntu's game-data-packager put the data where their engines look
    // for it; Yamagi Quake II reads (and writes) ~/.yq2 as well.
    QStringList folders{QStringLiteral("/usr/share/games/quake2"),
                        QStringLiteral("/usr/local/share/games/quake2")};
    folders << underHome({".local/share/games/quake2", ".yq2"});
    return folders;
}

QStringList winePrefixes()
{
    QStringList prefixes;
    const QString chosen = qEnvironmentVariable("WINEPREFIX");
    if (!chosen.isEmpty())
        prefixes.append(chosen);
    prefixes.append(underHome({".wine"}));
    prefixes.removeDuplicates();
    return prefixes;
}

} // namespace

SearchPlaces placesOfThisSystem()
{
    return {steamRoots, gogFolders, commonFolders, packagedEngines, winePrefixes};
}

QString nativeProgramName()
{
    return latin1(NativeGameProgramName);
}

QStringList addOnLibraryNames()
{
    // The names Linux engines load a game library by: id's own port gamei386.so, the
    // 64-bit ports of its code gamex86_64.so, vkQuake2 gamex64.so, Yamagi Quake II
    // game.so. The add-on's gamex86.dll is for Windows engines only.
    return {QStringLiteral("gamei386.so"), QStringLiteral("gamex86_64.so"),
            QStringLiteral("gamex64.so"), QStringLiteral("game.so")};
}

Qt::CaseSensitivity fileNameCase()
{
    return Qt::CaseSensitive;
}
