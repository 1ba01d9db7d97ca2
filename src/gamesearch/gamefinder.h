// Finding Quake 2 on this computer, so that a player picks the game directory from a
// list instead of typing it. The places where Steam, GOG, people installing by hand,
// packaged engines and Wine put the game are looked at, and each directory found for
// what a launch needs: the game's program and whether it can run here,
// baseq2/pak0.pak, the Ixo add-on with its game library, and whether baseq2 takes the
// launch script.
//
// What is found may come from anyone, like the game directory itself. Only regular
// files are read (Steam's library list and app manifests), each up to SearchFileMiB,
// without waiting on a special file; nothing is walked, only fixed names are looked at,
// so a link that loops costs one failed look; a place that a list or the registry names
// on a network share is passed over. Nothing is ever written.
#pragma once

#include "launch/gamerun.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

enum class InstallSource
{
    Steam,
    Gog,
    CommonFolder,
    PackagedEngine,
    WinePrefix,
};
inline constexpr InstallSource AllInstallSources[] = {
    InstallSource::Steam, InstallSource::Gog, InstallSource::CommonFolder,
    InstallSource::PackagedEngine, InstallSource::WinePrefix};

// A directory that holds Quake 2: a baseq2 directory, and in it pak0.pak or beside it
// a program of the game.
struct GameInstall
{
    QString directory; // absolute, with the system's separators, as the user types it
    InstallSource source = InstallSource::CommonFolder;
    bool windowsProgram = false;           // quake2.exe is there
    bool nativeProgram = false;            // outside Windows: quake2 is there
    bool runs = false;                     // the program a launch starts is there and can run here
    GameRun::Way way = GameRun::NoProgram; // how it runs (gamerun.h)
    QString winePrefix;          // through Wine: the prefix it runs in (empty: Wine's own)
    bool pak0 = false;           // baseq2/pak0.pak
    bool ixo = false;            // the Ixo add-on: ixo with its game library
    bool baseq2Writable = false; // the launch can write its script into baseq2
    // What names the directory itself (see Platform::fileIdentity): the same directory
    // found twice, through links, mounts or drive letters, has the same identity.
    QString identity;

    bool operator==(const GameInstall &) const = default;
};

// Quake II's app id on Steam (store.steampowered.com/app/2320).
inline constexpr int QuakeIISteamAppId = 2320;

// The largest file the search reads, in MiB: Steam's lists and manifests hold a few KiB.
inline constexpr int SearchFileMiB = 1;

// What the directory holds, or nothing when it holds no Quake 2. wineProgram is the one
// named in the settings (empty: the automatic choice).
std::optional<GameInstall> lookAtGameDirectory(const QString &directory, InstallSource source,
                                               const QString &wineProgram = {});

// Turns a path as a Steam library list gives it into one to look at here (a Wine
// prefix's Steam lists Windows paths); an empty result passes the entry over.
using ListedPath = std::function<QString(const QString &)>;

// The classic Quake II directories that the app manifests of a Steam installation's
// libraries name: steamRoot's own library and every one its steamapps/libraryfolders.vdf
// lists (in either of the list's two forms; an older installation's SteamApps too). Each
// is <library>/steamapps/common/<installdir>, never the re-release the same folder holds
// in a subfolder.
QStringList steamGameDirectories(const QString &steamRoot, const ListedPath &listed);

// A Windows path (D:\Games) as a Wine prefix sees it: through the prefix's dosdevices,
// drive C: also as its drive_c. Empty for a path without a drive letter.
QString pathInWinePrefix(const QString &prefix, const QString &windowsPath);

// Where people and installers put the game on a Windows system drive (C:\, or a Wine
// prefix's drive_c), given the drive's Program Files folders.
struct WindowsFolders
{
    QStringList steamRoots;    // Steam's default folders
    QStringList gogFolders;    // GOG's default game folders for Quake II
    QStringList commonFolders; // C:\Quake2, C:\Games\Quake2 and the Program Files ones
};
WindowsFolders windowsFolders(const QString &systemDrive, const QStringList &programFiles);

// Where to look. Each list is made when the search comes to it, on the search's own
// thread, so that reading the registry or the disk never holds up a window; a list left
// empty (no function) is no place.
using PlaceList = std::function<QStringList()>;
struct SearchPlaces
{
    PlaceList steamRoots = {};      // Steam installations, each holding steamapps/
    PlaceList gogFolders = {};      // folders GOG installed a game to, then its default ones
    PlaceList commonFolders = {};   // folders people install the game to by hand
    PlaceList packagedEngines = {}; // where packaged engines keep the game's data
    PlaceList winePrefixes = {};    // Wine prefixes, each holding drive_c
    // The Wine program named in the settings, read when the search starts (empty: the
    // automatic choice), for how each install runs.
    QString wineProgram = {};
};

// The installs one source finds, in the order found, each directory once.
QList<GameInstall> findInstalls(InstallSource source, const SearchPlaces &places);

// Adds installs to a ranked list: a directory already in it stays once (as the earlier
// source found it), and the list is ranked again: first those whose add-on is there and
// can run with the game (baseq2 writable and pak0.pak there first), then those whose
// game can run, then the rest, each group in the order of the sources.
void mergeInstalls(QList<GameInstall> &ranked, const QList<GameInstall> &found);

// Every source's installs, ranked as mergeInstalls ranks them.
QList<GameInstall> findGameInstalls(const SearchPlaces &places);

// The source's name for the user ("Steam", "GOG", ...).
QString installSourceName(InstallSource source);

// One line for the user: the source and what matters most about the install, e.g.
// "Steam · Ixo add-on found", "GOG · no Ixo add-on", "Wine · Windows program, cannot run
// here".
QString installStatus(const GameInstall &install);

// What differs between systems; one file per system (gamefinder_<system>.cpp).

// This system's places: on Windows the registry's Steam and GOG entries and the system
// drive's folders, elsewhere the Steam folders below the home (the Flatpak and Snap
// ones included), the packaged engines' data and the Wine prefixes.
SearchPlaces placesOfThisSystem();

// The game's program besides quake2.exe on this system ("quake2"), or nothing.
QString nativeProgramName();

// The names of the add-on's game library in ixo that the game loads on this system.
QStringList addOnLibraryNames();

// Whether two paths naming the same file differ in case only here.
Qt::CaseSensitivity fileNameCase();
