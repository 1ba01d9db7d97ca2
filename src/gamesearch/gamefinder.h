// Finding Quake 2 on this computer, so that a player picks the game directory from a
// list instead of typing it. The places where Steam, GOG, people installing by hand,
// packaged engines and Wine put the game are looked at (where the system's table says,
// see SearchTable, and where the registry, Steam's lists and a Wine prefix's registry
// files name), and each directory found for what a launch needs: the game's program and
// whether it can run here, baseq2/pak0.pak, the Ixo add-on with its game library, and
// whether baseq2 takes the launch script.
//
// What is found may come from anyone, like the game directory itself. Only regular
// files are read (Steam's library list and app manifests, a prefix's registry files),
// each up to a bound, without waiting on a special file; nothing is walked, only fixed
// names are looked at (and the prefixes in Steam's compatdata and a prefix's drive
// letters), so a link that loops costs one failed look. A place on a network share is
// passed over unless it is below the home. Nothing is ever written.
#pragma once

#include "gamesearch/launchers.h"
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
    // Absolute, with the system's separators, as the user types it: the folder itself,
    // reached through no link or drive letter of a prefix, where that can be read.
    QString directory;
    InstallSource source = InstallSource::CommonFolder;
    bool windowsProgram = false;           // quake2.exe is there
    bool nativeProgram = false;            // outside Windows: quake2 is there
    bool runs = false;                     // the program a launch starts is there and can run here
    GameRun::Way way = GameRun::NoProgram; // how it runs (gamerun.h)
    // Through Wine: the prefix the install lives in, or that its launcher made for it
    // (empty: Wine's own).
    QString winePrefix;
    bool pak0 = false;           // baseq2/pak0.pak
    bool ixo = false;            // the Ixo add-on: ixo with its game library
    bool baseq2Writable = false; // the launch can write its script into baseq2
    // What names the directory itself (see Platform::fileIdentity): the same directory
    // found twice, through links, mounts or drive letters, has the same identity.
    // Empty when no directory holds it; then its cleaned absolute path, marked as such.
    QString identity;

    bool operator==(const GameInstall &) const = default;
};

// Quake II's app id on Steam (store.steampowered.com/app/2320), and the folder of
// steamapps/common Steam installs it to.
inline constexpr int QuakeIISteamAppId = 2320;
inline constexpr char QuakeIISteamFolder[] = "Quake 2";

// The largest Steam file the search reads, in MiB: Steam's lists and manifests hold a
// few KiB.
inline constexpr int SearchFileMiB = 1;

// What the directory holds, or nothing when it holds no Quake 2. wineProgram is the one
// named in the settings (empty: the automatic choice).
std::optional<GameInstall> lookAtGameDirectory(const QString &directory, InstallSource source,
                                               const QString &wineProgram = {});

// Turns a path as a Steam library list or the registry gives it into one to look at here
// (a Wine prefix's Steam lists Windows paths); an empty result passes the entry over.
using MapListedPath = std::function<QString(const QString &)>;

// The classic Quake II directories of a Steam installation's libraries: steamRoot's own
// library and every one its steamapps/libraryfolders.vdf lists (in either of the list's
// two forms; an older installation's SteamApps too). In each, the folder of
// steamapps/common that Quake II's app manifest names, or without a manifest (a library
// restored or copied) Steam's own folder for it; never the re-release the same folder
// holds in a subfolder.
QStringList steamGameDirectories(const QString &steamRoot, const MapListedPath &listed);

// The libraries of a Steam installation: its own, then those its library list names.
QStringList steamLibraries(const QString &steamRoot, const MapListedPath &listed);

// A Windows path (D:\Games) as a Wine prefix sees it: through the prefix's dosdevices,
// drive C: also as its drive_c. Empty for a path without a drive letter.
QString pathInWinePrefix(const QString &prefix, const QString &windowsPath);

// A registry to read: the system's own, or the one a Wine prefix keeps in its files.
// Keys name their root in full (HKEY_LOCAL_MACHINE\SOFTWARE\...).
struct RegistryReader
{
    std::function<QString(const QString &key, const QString &name)> value;
    std::function<QStringList(const QString &key)> subkeys;
};

// A Windows system to search: the system itself, or one inside a Wine prefix.
struct WindowsSystem
{
    RegistryReader registry;
    QString systemDrive;      // C:\ as seen here
    QStringList programFiles; // the Program Files folders, as seen here
    QStringList driveTops;    // the top of each other drive, as seen here
    MapListedPath here;       // a path the registry or a Steam list names, as seen here
};

// Where Steam, GOG and people installing by hand put the game on a Windows system.
struct WindowsFolders
{
    QStringList steamRoots;    // Steam's folders the registry names, then its defaults
    QStringList gogFolders;    // the folders GOG's keys name, then GOG's default folders
    QStringList commonFolders; // the usual names on every drive and in Program Files
};
WindowsFolders windowsFolders(const WindowsSystem &system);

// This computer as a Windows system: the platform's registry, its fixed drives and the
// folders Windows names in the environment.
WindowsSystem thisWindowsSystem();

// The Windows system inside a Wine prefix: its registry files (system.reg, user.reg),
// its drive_c and its other drive letters (but Z:, the whole file system).
WindowsSystem windowsSystemInPrefix(const QString &prefix);

// Where to look. Each list is made when the search comes to it, on the search's own
// thread, so that reading the registry or the disk never holds up a window; a list left
// empty (no function) is no place.
using FindPlaces = std::function<QStringList()>;
using FindLauncherInstalls = std::function<QList<LauncherInstall>()>;
struct SearchPlaces
{
    FindPlaces steamRoots = {};      // Steam installations, each holding steamapps/
    FindPlaces gogFolders = {};      // folders GOG installed a game to, then its default ones
    FindPlaces commonFolders = {};   // folders people install the game to by hand
    FindPlaces packagedEngines = {}; // where packaged engines keep the game's data
    FindPlaces winePrefixes = {};    // Wine prefixes, each holding drive_c
    // What the launchers recorded: Heroic's and minigalaxy's installs are GOG's, Lutris's
    // and the Bottles' Wine's; each with the prefix it runs in.
    FindLauncherInstalls launcherInstalls = {};
    // The user's home: a place below it is looked at wherever it is.
    QString home = {};
    // The Wine program named in the settings, read when the search starts (empty: the
    // automatic choice), for how each install runs.
    QString wineProgram = {};
};

// What a source does with each install as it finds it, and whether it is to stop.
using InstallFound = std::function<void(const GameInstall &)>;
using StopAsked = std::function<bool()>;

// Looks through one source, handing each install to found as it is found, each
// directory once; stops before the next look once stop says so.
void findInstalls(InstallSource source, const SearchPlaces &places, const InstallFound &found,
                  const StopAsked &stop = {});

// The installs one source finds, in the order found, each directory once.
QList<GameInstall> findInstalls(InstallSource source, const SearchPlaces &places);

// Adds installs to a ranked list: a directory already in it stays once (as the earlier
// source found it, with the prefix a later one knows when it knew none), and the list is ranked
// again: first those whose add-on is there and can run with the game (baseq2 writable and pak0.pak
// there first), then those whose game can run, then the rest, each group in the order of the
// sources.
void mergeInstalls(QList<GameInstall> &ranked, const QList<GameInstall> &found);

// Every source's installs, ranked as mergeInstalls ranks them.
QList<GameInstall> findGameInstalls(const SearchPlaces &places);

// The source's name for the user ("Steam", "GOG", ...).
QString installSourceName(InstallSource source);

// One line for the user: the source and what matters most about the install, e.g.
// "Steam · Ixo add-on found", "GOG · no Ixo add-on", "Wine · Windows program, cannot run
// here".
QString installStatus(const GameInstall &install);

// This system's places, as its platform's table (SearchTable) and registry say: taken
// now (the home, $WINEPREFIX), listed when the search comes to them.
SearchPlaces placesOfThisSystem();

// The game's program besides quake2.exe on this system ("quake2"), or nothing.
QString nativeProgramName();

// The names of the add-on's game library in ixo that the game loads on this system.
QStringList addOnLibraryNames();

// Whether two paths naming the same file differ in case only here.
Qt::CaseSensitivity fileNameCase();
