// The platform in place, and the facts of each system; the system's own platform is in
// platform_posix.cpp or platform_windows.cpp.
#include "platform/platform.h"

namespace {

Platform *platformInPlace = nullptr;
thread_local Platform *platformPinned = nullptr;

} // namespace

const SystemFacts &windowsFacts()
{
    static const SystemFacts facts{
        .nativeProgramName = {},
        // The add-on's library for the game as released, and the names 64-bit engines
        // load.
        .addOnLibraryNames = {QStringLiteral("gamex86.dll"), QStringLiteral("gamex86_64.dll"),
                              QStringLiteral("game.dll")},
        .fileNameCase = Qt::CaseInsensitive,
        .search = {.windowsRegistry = true},
    };
    return facts;
}

const SystemFacts &linuxFacts()
{
    // Hand installs under the names people give the game, in the home and in its games
    // folders.
    QStringList common;
    for (const char *folder : {"", "games/", "Games/"}) {
        for (const char *name : {"quake2", "Quake2", "Quake 2", "Quake II"})
            common.append(QLatin1String(folder) + QLatin1String(name));
    }
    static const SystemFacts facts{
        .nativeProgramName = QStringLiteral("quake2"),
        // The names Linux engines load a game library by: id's own port gamei386.so, the
        // 64-bit ports of its code gamex86_64.so, vkQuake2 gamex64.so, Yamagi Quake II
        // game.so. The add-on's gamex86.dll is for Windows engines only.
        .addOnLibraryNames = {QStringLiteral("gamei386.so"), QStringLiteral("gamex86_64.so"),
                              QStringLiteral("gamex64.so"), QStringLiteral("game.so")},
        .fileNameCase = Qt::CaseSensitive,
        .search =
            {
                .windowsRegistry = false,
                // Steam's own folder, the links Steam keeps to it in ~/.steam, and the same
                // folders inside the Flatpak's and the Snap's private homes.
                .steamBelowHome = {QStringLiteral(".local/share/Steam"),
                                   QStringLiteral(".steam/steam"), QStringLiteral(".steam/root"),
                                   QStringLiteral(".steam/debian-installation"),
                                   QStringLiteral(".var/app/com.valvesoftware.Steam/.local/share/"
                                                  "Steam"),
                                   QStringLiteral(".var/app/com.valvesoftware.Steam/data/Steam"),
                                   QStringLiteral(".var/app/com.valvesoftware.Steam/.steam/steam"),
                                   QStringLiteral("snap/steam/common/.local/share/Steam"),
                                   QStringLiteral("snap/steam/common/.steam/steam")},
                // GOG's game (a Windows one: GOG has no Linux build of Quake II) where
                // the GOG clients for Linux install through Wine: minigalaxy's default
                // ~/GOG Games, where a game's folder is its title with nothing but
                // letters, digits and blanks (GOG's "Quake II (Original)" is "Quake II
                // Original"), and Heroic's default ~/Games/Heroic.
                .gogBelowHome = {QStringLiteral("GOG Games/Quake II"),
                                 QStringLiteral("GOG Games/Quake II Original"),
                                 QStringLiteral("GOG Games/Quake 2"),
                                 QStringLiteral("Games/Heroic/Quake II")},
                .commonBelowHome = common,
                // id's own installer for Linux put the game into /usr/local/games/quake2.
                .commonFixed = {QStringLiteral("/usr/local/games/quake2"),
                                QStringLiteral("/opt/quake2")},
                // Debian's and Ubuntu's game-data-packager put the data where their
                // engines look for it; Yamagi Quake II reads (and writes) ~/.yq2 as well.
                .packagedBelowHome = {QStringLiteral(".local/share/games/quake2"),
                                      QStringLiteral(".yq2")},
                .packagedFixed = {QStringLiteral("/usr/share/games/quake2"),
                                  QStringLiteral("/usr/local/share/games/quake2")},
                .winePrefixes = true,
            },
    };
    return facts;
}

Platform &platform()
{
    if (platformPinned != nullptr)
        return *platformPinned;
    return platformInPlace != nullptr ? *platformInPlace : systemPlatform();
}

PlatformInPlace::PlatformInPlace(Platform &platform) : InPlace(platformInPlace, platform) {}

PlatformPinned::PlatformPinned(Platform &platform) : m_earlier(platformPinned)
{
    platformPinned = &platform;
}

PlatformPinned::~PlatformPinned()
{
    platformPinned = m_earlier;
}
