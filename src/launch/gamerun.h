// How a game directory's game runs on this computer: its program, run as it is or, on
// Linux, through Wine when it is the Windows quake2.exe and no Linux quake2 there can
// run; which Wine program; and in which Wine prefix. One rule, asked alike by the
// settings window's status line, the Find list, the script preview and the launch.
//
// The prefix is the install's own: a directory inside a prefix's drive_c runs in that
// prefix; one a launcher installed (launchers.h) in the prefix the launcher made for
// it; a Steam library's game in the prefix Steam's Proton made for it; anything else in
// $WINEPREFIX, or else in Wine's own default. A prefix is only ever chosen, never made
// or changed. The Wine program is the one named under Options, Settings, or else the
// "wine" the search path leads to.
#pragma once

#include <QString>

#include <optional>

struct GameRun
{
    enum Way
    {
        NoProgram,   // no program of the game there
        MayNotRun,   // the game's own program is there but may not be run
        Native,      // the program runs as it is
        ThroughWine, // the Windows program runs through Wine
        NoWine,      // the Windows program needs Wine, and there is none
    };
    Way way = NoProgram;
    QString program;    // the game's program (absolute), where there is one
    QString wine;       // the Wine program (absolute); for NoWine, a chosen one that cannot run
    QString winePrefix; // empty: Wine's own default
    bool operator==(const GameRun &) const = default;
};

// The rule, for an absolute game directory. wineProgram is the one named under Options,
// Settings (empty: the automatic choice); without it, the stored one is read when a
// Wine is wanted. Looks at the disk, and may be slow where the disk is (a network
// share): windows ask it off their own thread.
GameRun howGameRuns(const QString &gameDirectory,
                    const std::optional<QString> &wineProgram = std::nullopt);

// The Wine prefix the game in the directory runs in (the rule above), or empty for Wine's
// own default.
QString winePrefixFor(const QString &gameDirectory);

// What the user is told when the Windows program cannot run for want of Wine.
QString noWineMessage(const GameRun &run);

// The Wine program named in the settings, or the empty text for the automatic choice.
QString storedWineProgram();
