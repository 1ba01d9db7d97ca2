// Starting the game: the engine's program in the game directory, started with the
// fixed command line that selects the Ixo add-on, turns deathmatch on and runs the
// launch script. The program is taken from the game directory only (never from the
// search path, never through a shell); the game inherits the environment, runs in the
// game directory on its own and is never waited for. How a system starts it is the
// platform's part (app/platform/platform.h).
#pragma once

#include "launch/gamerun.h"
#include "platform/platform.h"

#include <QString>
#include <functional>
#include <string_view>

enum class GameStart
{
    Started,    // the game process exists
    NotStarted, // no program to start there, or the process could not be created
};

// The engine's program name, and on systems other than Windows the name used when the
// game directory holds no "quake2.exe" that can run.
inline constexpr std::string_view GameProgramName = "quake2.exe";
inline constexpr std::string_view NativeGameProgramName = "quake2";

// The whole command line the game is given, leading blank included and no program name
// before it. On Windows it is handed over as it stands; elsewhere its words are the
// program's arguments.
inline constexpr std::string_view GameCommandLine =
    " +set game ixo +deathmatch 1 +exec runbolt.tmp";
static_assert(GameCommandLine.size() == 46);

// The program a start would run from the game directory: "quake2.exe" there, or,
// outside Windows, "quake2" there unless "quake2.exe" is a regular file that may be
// executed. A non-empty programName replaces both names (a stand-in game). Whether the
// chosen file can run is not looked at.
QString gameProgramPath(const QString &gameDirectory, const QString &programName = QString());

// Whom to tell when a game that stays unwatched by nobody ends with a failure within
// GameWatchMs of its start (exit status and what it printed). Empty: the game is not
// watched at all.
using GameEndReport = std::function<void(const GameEnd &)>;
inline constexpr int GameWatchMs = 5000;

// What the user is told of a game that ended at once: its exit status (or the signal
// that ended it) and the last lines it printed (at most GameEndLines).
QString gameEndText(const GameEnd &end);
inline constexpr int GameEndLines = 12;

// Starts the game from gameDirectory (which must be absolute) as run says: its program
// as it is, or the Wine program with the game's program before the command line's
// words, in run's prefix. Anything else starts nothing. Returns as soon as the game
// process exists, or its start failed.
GameStart startGame(const GameRun &run, const QString &gameDirectory,
                    const GameEndReport &report = {});

// Starts the game from gameDirectory (which must be absolute) as the rule of gamerun.h
// says, with the Wine program stored in the settings; a non-empty programName is a
// program of that name there, started as it is (a stand-in game), which must be an
// existing regular file that may be executed. Fails with noWineMessage when the
// Windows program needs a Wine there is not.
GameStart startGame(const QString &gameDirectory, const QString &programName = QString(),
                    const GameEndReport &report = {});
