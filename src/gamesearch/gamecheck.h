// What a typed game directory holds, for the settings window's status line: the game's
// program, its baseq2 directory and the Ixo add-on's directory. Information only: the
// settings window stores whatever the user typed, found or not.
#pragma once

#include <QString>

struct GameDirCheck
{
    bool entered = false;   // the text is not empty
    bool directory = false; // it names an existing directory
    bool program = false;   // the game's program is there and may be run
    bool baseq2 = false;    // its baseq2 directory is there
    bool ixo = false;       // the add-on's ixo directory is there
};

// Looks at the directory the text names, taken as the launch takes it (relative to the
// directory Runbolt was started in). The program is "quake2.exe", or outside Windows also
// "quake2", exactly as the launch would start it.
GameDirCheck checkGameDir(const QString &gameDir);

// One line for the user, e.g. "Quake 2 and the Ixo add-on found." or "No Quake 2 program
// here."
QString gameCheckText(const GameDirCheck &check);
