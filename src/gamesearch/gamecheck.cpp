#include "gamesearch/gamecheck.h"

#include "app/gamedir.h"
#include "gamesearch/gamefinder.h"
#include "launch/gamestart.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>

GameDirCheck checkGameDir(const QString &gameDir, const std::optional<QString> &wineProgram)
{
    GameDirCheck check;
    check.entered = !gameDir.isEmpty();
    if (!check.entered)
        return check;
    const QString directory = gamePath(gameDir);
    check.directory = QFileInfo(directory).isDir();
    if (!check.directory)
        return check;
    check.run = howGameRuns(directory, wineProgram);
    check.program = check.run.way == GameRun::Native || check.run.way == GameRun::ThroughWine;
    check.baseq2 = QFileInfo(gamePath(gameDir, baseq2Suffix())).isDir();
    const QString ixo = gamePath(gameDir, ixoSuffix());
    const QStringList libraries = addOnLibrariesFor(check.run);
    check.ixo = std::any_of(libraries.begin(), libraries.end(), [&](const QString &name) {
        return QFileInfo(ixo + QLatin1Char('/') + name).isFile();
    });
    return check;
}

QStringList addOnLibrariesFor(const GameRun &run)
{
    if (run.way == GameRun::ThroughWine || run.way == GameRun::NoWine)
        return {QStringLiteral("gamex86.dll")};
    return addOnLibraryNames();
}

QString gameCheckText(const GameDirCheck &check)
{
    // Whole sentences, one for each finding, so that each is translated as a whole.
    if (!check.entered)
        return QCoreApplication::translate("Game check", "No directory entered.");
    if (!check.directory)
        return QCoreApplication::translate("Game check", "There is no such directory.");
    switch (check.run.way) {
    case GameRun::NoProgram:
        return QCoreApplication::translate("Game check", "No Quake 2 program here.");
    case GameRun::MayNotRun:
        return QCoreApplication::translate("Game check",
                                           "Quake 2 found, but its program may not be run.");
    case GameRun::NoWine:
        return QCoreApplication::translate(
            "Game check", "Quake 2 for Windows found, but Wine is not installed to run it.");
    default:
        break;
    }
    QString line;
    if (!check.baseq2 && !check.ixo)
        line = QCoreApplication::translate(
            "Game check", "Quake 2 found, but baseq2 and the ixo add-on are missing.");
    else if (!check.baseq2)
        line = QCoreApplication::translate("Game check", "Quake 2 found, but baseq2 is missing.");
    else if (!check.ixo)
        line = QCoreApplication::translate("Game check",
                                           "Quake 2 found, but the ixo add-on is missing.");
    else
        line = QCoreApplication::translate("Game check", "Quake 2 and the Ixo add-on found.");
    if (check.run.way == GameRun::ThroughWine)
        line +=
            QLatin1Char(' ') + QCoreApplication::translate("Game check", "It runs through Wine.");
    return line;
}

QString gameCheckPhrase(const GameDirCheck &check, bool pak0, bool baseq2Writable)
{
    QString finding;
    switch (check.run.way) {
    case GameRun::NoProgram:
        return QCoreApplication::translate("Game search", "no Quake 2 program");
    case GameRun::MayNotRun:
        return QCoreApplication::translate("Game search", "the program may not be run");
    case GameRun::NoWine:
        return QCoreApplication::translate("Game search", "Windows program, Wine is not installed");
    default:
        break;
    }
    if (!pak0)
        finding = QCoreApplication::translate("Game search", "no pak0.pak");
    else if (!check.ixo)
        finding = QCoreApplication::translate("Game search", "no Ixo add-on");
    else if (!baseq2Writable)
        finding = QCoreApplication::translate("Game search", "baseq2 is read-only");
    else
        finding = QCoreApplication::translate("Game search", "Ixo add-on found");
    if (check.run.way == GameRun::ThroughWine)
        return QCoreApplication::translate("Game search", "Windows program, runs through Wine · %1")
            .arg(finding);
    return finding;
}
