// What a typed game directory holds, for the settings window's status line: the game's
// program, its baseq2 directory and the Ixo add-on's directory. Information only: the
// settings window stores whatever the user typed, found or not.
#pragma once

#include "launch/gamerun.h"

#include <QString>
#include <QStringList>

#include <optional>

struct GameDirCheck
{
    bool entered = false;   // the text is not empty
    bool directory = false; // it names an existing directory
    GameRun run;            // how its game runs here (gamerun.h)
    bool program = false;   // the game's program is there and runs here, through Wine too
    bool baseq2 = false;    // its baseq2 directory is there
    bool ixo = false;       // the add-on's game library for that program is in ixo
};

// Looks at the directory the text names, taken as the launch takes it (relative to the
// directory Runbolt was started in). The program is "quake2.exe", or outside Windows also
// "quake2", run exactly as the launch would run it; wineProgram as howGameRuns takes it.
GameDirCheck checkGameDir(const QString &gameDir,
                          const std::optional<QString> &wineProgram = std::nullopt);

// The names of the add-on's game library that the program loads: the Windows one for a
// Windows program, the system's own (gamefinder.h) for any other.
QStringList addOnLibrariesFor(const GameRun &run);

// One line for the user, e.g. "Quake 2 and the Ixo add-on found." or "No Quake 2 program
// here."; a game that runs through Wine says so.
QString gameCheckText(const GameDirCheck &check);

// The same verdict as the Find list puts it after the install's source, e.g. "Windows
// program, runs through Wine · Ixo add-on found" or "no Ixo add-on".
QString gameCheckPhrase(const GameDirCheck &check, bool pak0, bool baseq2Writable);
