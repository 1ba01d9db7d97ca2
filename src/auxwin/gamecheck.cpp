#include "auxwin/gamecheck.h"

#include "app/gamedir.h"
#include "launch/gamestart.h"

#include <QFileInfo>
#include <QStringList>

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
    if (!check.entered)
        return QStringLiteral("No directory entered.");
    if (!check.directory)
        return QStringLiteral("There is no such directory.");
    if (!check.program)
        return QStringLiteral("No Quake 2 program here.");
    QStringList missing;
    if (!check.baseq2)
        missing.append(QStringLiteral("baseq2"));
    if (!check.ixo)
        missing.append(QStringLiteral("the ixo add-on"));
    if (missing.isEmpty())
        return QStringLiteral("Quake 2 and the Ixo add-on found.");
    return QStringLiteral("Quake 2 found, but %1 missing.")
        .arg(missing.join(QStringLiteral(" and ")) +
             (missing.size() == 1 ? QStringLiteral(" is") : QStringLiteral(" are")));
}
