// The launch, without its window: store the main window's ten choices, write the
// launch script into the game's baseq2 directory and start the game from the game
// directory. What follows a start (ending the launcher when "Close on launch" is
// ticked, or showing GameNotFoundMessage) is the main window's part.
#pragma once

#include "launch/gamestart.h"
#include "launch/launchscript.h"

#include <QString>
#include <QStringList>
#include <string_view>

// The script's file name in the baseq2 directory, and the name the command line uses
// for it. Where the file system tells case apart the second is a link to the first.
inline constexpr std::string_view ScriptFileName = "Runbolt.tmp";
inline constexpr std::string_view ScriptLinkName = "runbolt.tmp";

// What the main window shows, captioned GameNotFoundCaption, when the game did not
// start; both are translated in the context "Launch" when shown.
inline constexpr std::string_view GameNotFoundMessage =
    QT_TRANSLATE_NOOP("Launch", "Quake2 directory not found!");
inline constexpr std::string_view GameNotFoundCaption = QT_TRANSLATE_NOOP("Launch", "Error");

// A script line as the user reads it: the line itself, or where file names are bytes
// and its bytes are a file name's (a listed custom map's), the name as it reads.
QString shownScriptLine(const QString &line);

// Refuses texts that would not stay one script line each, or that cannot be written
// in the Western Windows code page, one byte per character: the map box's text (a listed map file's
// own name in its place), and the players team and the flags value when the script uses them. Fails
// with a message that names the text.
void checkScriptTexts(const LaunchChoices &choices);

// Saves the lines as ScriptFileName in the directory (absolute), replacing the earlier
// file atomically (complete and closed on return, but not waited onto the disk), and,
// where the file system tells case apart, makes ScriptLinkName
// there a link to it, replacing whatever stood under that name. A symbolic link at
// ScriptFileName is never written through: it is refused with a message naming it and
// nothing is saved. Fails with that message, "Cannot create file Runbolt.tmp", "Stream
// write error" or "Cannot create file runbolt.tmp".
void saveLaunchScript(const QString &directory, const QStringList &lines);

// What the next launch would do, found without storing or writing anything.
struct LaunchPreview
{
    QStringList lines;   // the script, line by line
    QString scriptPath;  // where it would be saved
    QString program;     // the game's program
    GameRun run;         // how it would run (its program, Wine and prefix)
    QString commandLine; // what the program would be given
};

// Reads the game directory and, with Deathmatch, the flags value from the store and
// builds the script as the launch would. Texts the launch would refuse fail the same way.
LaunchPreview previewLaunch(LaunchChoices choices);

// The launch. In order: opens the settings store, writes Botbar, Mapbox, Usecustommaps,
// Useteamplay, Usefastweapons, Useviewableweapons, Useixopath, Deathmatch, Uselimits and
// Closeonlaunch (from closeOnLaunch) in one save, reads the game directory and, with Deathmatch,
// the flags value into choices.Total (an absent one gives "0"), builds the script,
// closes the store, enters the game's baseq2 directory, saves the script there, enters
// the game directory and starts the game from it.
//
// The ten values are stored whatever happens afterwards. No game directory stored (or
// an empty one) fails with a message that tells the user to enter it under Options,
// Settings; texts the script cannot carry fail before anything is saved; a baseq2
// directory that cannot be entered fails with "Cannot create file Runbolt.tmp"; a
// failed save fails with its error. In all these cases nothing is written and nothing
// is started. A Windows game that needs a Wine there is not fails with noWineMessage
// before anything is written. A game directory that cannot be entered, or no game there,
// gives NotStarted. Without closeOnLaunch, a game that ends with a failure within
// GameWatchMs is told to endedAtOnce. Ends the process in no case and shows nothing.
GameStart runLaunchSequence(LaunchChoices choices, bool closeOnLaunch,
                            const GameEndReport &endedAtOnce = {});
