// What the game launchers of Linux record about the games they installed: each
// install's directory and the Wine prefix it runs in. Heroic keeps a list of its GOG
// installs and one config per game naming its prefix; Lutris one config per game; the
// Bottles each bottle (a prefix) with the programs outside it that run there;
// minigalaxy a prefix/ folder inside each Windows game it installed; Steam a
// compatdata prefix per game of a library.
//
// Every file is read as the search reads files: a regular file up to a bound, never
// waiting on a special file; nothing is walked deeper than the launchers' own fixed
// layout, and nothing is ever written. A record that cannot be read is passed over.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

enum class Launcher
{
    Heroic,
    Lutris,
    Minigalaxy,
    Bottles,
    Steam,
};

struct LauncherInstall
{
    QString directory;  // where the launcher put the game (absolute, cleaned)
    QString winePrefix; // the prefix it runs the game in (holds drive_c); may be empty
    Launcher launcher = Launcher::Heroic;

    bool operator==(const LauncherInstall &) const = default;
};

// Where the launchers keep their records. Each entry is a folder or file by the
// launcher's own layout; one that does not exist is no place.
struct LauncherPlaces
{
    QString home;                  // minigalaxy's default folder, GOG Games, is below it
    QStringList heroicConfigs;     // Heroic's config folders (gog_store/, GamesConfig/)
    QStringList lutrisGames;       // folders of Lutris's per-game .yml configs
    QStringList minigalaxyConfigs; // minigalaxy's config.json files
    QStringList bottles;           // folders holding one folder per bottle
};

// The places of a user whose home, XDG config home and XDG data home are these (an
// empty config or data home is the default below the home): the native installs and
// the Flatpak ones.
LauncherPlaces launcherPlaces(const QString &home, const QString &configHome = {},
                              const QString &dataHome = {});

// Every install the launchers recorded at the places, in the order above.
QList<LauncherInstall> launcherInstalls(const LauncherPlaces &places);

// The prefixes the launchers made at the places (each bottle, each Heroic, Lutris and
// minigalaxy install's prefix that exists), each once: places a Windows game may be
// installed in.
QStringList launcherPrefixes(const LauncherPlaces &places);

// For a game directory <library>/steamapps/common/<folder> of a Steam library: the
// prefix Steam's Proton made for Quake II there, <library>/steamapps/compatdata/2320/pfx,
// when it exists; else the empty text.
QString steamCompatPrefix(const QString &gameDirectory);

// The launcher's name for the user ("Heroic", "Lutris", ...).
QString launcherName(Launcher launcher);

// Reads the value of each key path (keys joined by '/', e.g. "game/exe") from a small
// YAML block mapping, as the launchers write it: keys indented by blanks, plain or
// quoted scalar values. Anything else (sequences, flow collections, multi-line texts)
// is passed over; a key whose value is not a scalar gives no value. For a key path
// ending in "*" (e.g. "External_Programs/*/path"), every key at that level matches.
// Returns the values in file order, each as (key path, value).
QList<std::pair<QString, QString>> readYamlScalars(const QByteArray &yaml,
                                                   const QStringList &keyPaths);
