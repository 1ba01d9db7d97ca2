// Starting the game: the engine's program in the game directory, started with the
// fixed command line that selects the Ixo add-on, turns deathmatch on and runs the
// launch script. The program is taken from the game directory only (never from the
// search path, never through a shell); the game inherits the environment, runs in the
// game directory on its own and is never waited for. How a system starts it is the
// platform's part (app/platform/platform.h).
#pragma once

#include <QString>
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

// Starts the game from gameDirectory (which must be absolute). The program must be an
// existing regular file that may be executed; otherwise nothing is run. Returns as soon
// as the game process exists, or its start failed.
GameStart startGame(const QString &gameDirectory, const QString &programName = QString());
