#include "gamesearch/gamecheck.h"

#include "app/gamedir.h"
#include "launch/gamestart.h"

#include <QCoreApplication>
#include <QFileInfo>

GameDirCheck checkGameDir(const QString &gameDir)
{
    GameDirCheck check;
    check.entered = !gameDir.isEmpty();
    if (!check.entered)
        return check;
    const QString directory = gamePath(gameDir);
    check.directory = QFileInfo(directory).isDir();
    if (!check.directory)
        return check;
    const QFileInfo program(gameProgramPath(directory));
    check.program = program.isFile() && program.isExecutable();
    check.baseq2 = QFileInfo(gamePath(gameDir, baseq2Suffix())).isDir();
    check.ixo = QFileInfo(gamePath(gameDir, ixoSuffix())).isDir();
    return check;
}

QString gameCheckText(const GameDirCheck &check)
{
    // Whole sentences, one for each finding, so that each is translated as a whole.
    if (!check.entered)
        return QCoreApplication::translate("Game check", "No directory entered.");
    if (!check.directory)
        return QCoreApplication::translate("Game check", "There is no such directory.");
    if (!check.program)
        return QCoreApplication::translate("Game check", "No Quake 2 program here.");
    if (!check.baseq2 && !check.ixo)
        return QCoreApplication::translate(
            "Game check", "Quake 2 found, but baseq2 and the ixo add-on are missing.");
    if (!check.baseq2)
        return QCoreApplication::translate("Game check", "Quake 2 found, but baseq2 is missing.");
    if (!check.ixo)
        return QCoreApplication::translate("Game check",
                                           "Quake 2 found, but the ixo add-on is missing.");
    return QCoreApplication::translate("Game check", "Quake 2 and the Ixo add-on found.");
}
