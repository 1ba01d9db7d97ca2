#include "launch/gamestart.h"

#include "app/runbolterror.h"
#include "app/textfile.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString gameProgramPath(const QString &gameDirectory, const QString &programName)
{
    const QDir directory(gameDirectory);
    if (!programName.isEmpty())
        return directory.absoluteFilePath(programName);
    const QString program = directory.absoluteFilePath(latin1(GameProgramName));
    // On Windows, or where quake2.exe can run here, quake2.exe is the program.
    if (!platform().hasNativeGame() || platform().canRun(program))
        return program;
    // The Linux engines are called "quake2". A "quake2.exe" that cannot run here gives way
    // to it: a Windows install copied over leaves one, or a directory of that name, and on
    // a Windows file system every file may be executed. A Windows program that may be
    // executed is still started when no "quake2" can be: the system may know how to run
    // it (through Wine).
    const QString native = directory.absoluteFilePath(latin1(NativeGameProgramName));
    const QFileInfo windowsProgram(program);
    // An executable quake2.exe is kept only when quake2 cannot run; otherwise quake2 is returned
    // whether or not it exists.
    if (windowsProgram.isFile() && windowsProgram.isExecutable() && !platform().canRun(native))
        return program;
    return native;
}

GameStart startGame(const GameRun &run, const QString &gameDirectory, const GameEndReport &report)
{
    if (gameDirectory.isEmpty() || !QDir::isAbsolutePath(gameDirectory))
        return GameStart::NotStarted;
    GameProgramStart start;
    start.commandLine = latin1(GameCommandLine);
    start.workingDirectory = gameDirectory;
    start.endedAtOnce = report;
    // With no report the watch time is 0, so the game is not watched.
    start.watchMs = report ? GameWatchMs : 0;
    switch (run.way) {
    case GameRun::Native:
        start.program = run.program;
        break;
    case GameRun::ThroughWine:
        start.program = run.wine;
        // Through Wine, the Wine program is started with the game's program as its first argument,
        // ahead of the command line's words.
        start.leadingWords = {run.program};
        start.winePrefix = run.winePrefix;
        start.throughWine = true;
        break;
    // NoProgram, MayNotRun and NoWine start nothing.
    default:
        return GameStart::NotStarted;
    }
    return platform().startGameProgram(start) ? GameStart::Started : GameStart::NotStarted;
}

GameStart startGame(const QString &gameDirectory, const QString &programName,
                    const GameEndReport &report)
{
    if (gameDirectory.isEmpty() || !QDir::isAbsolutePath(gameDirectory))
        return GameStart::NotStarted;
    GameRun run;
    if (programName.isEmpty()) {
        run = howGameRuns(gameDirectory);
        // A missing Wine is thrown as the user's message rather than returned as NotStarted, so
        // the cause is not lost.
        if (run.way == GameRun::NoWine)
            throw RunboltError(noWineMessage(run));
    } else {
        const QFileInfo info(gameProgramPath(gameDirectory, programName));
        if (info.isFile() && info.isExecutable()) {
            run.way = GameRun::Native;
            run.program = info.absoluteFilePath();
        }
    }
    return startGame(run, gameDirectory, report);
}

QString gameEndText(const GameEnd &end)
{
    QString status =
        end.signal != 0
            ? QCoreApplication::translate("Launch", "Quake 2 ended at once, ended by signal %1.")
                  .arg(end.signal)
            : QCoreApplication::translate("Launch", "Quake 2 ended at once with exit status %1.")
                  .arg(end.exitCode);
    QStringList lines = QString::fromUtf8(end.output).split(QLatin1Char('\n'));
    for (QString &line : lines)
        line = line.trimmed();
    // Blank lines go before the cut, so only printed lines count. With 20 left, mid(8) keeps the
    // last 12; with fewer than 12, qMax keeps all.
    lines.removeAll(QString());
    if (lines.isEmpty())
        return status + QLatin1Char(' ') +
               QCoreApplication::translate("Launch", "It printed nothing.");
    return status + QLatin1Char(' ') +
           QCoreApplication::translate("Launch", "The last lines it printed:") +
           QStringLiteral("\n\n") +
           lines.mid(qMax(0, lines.size() - GameEndLines)).join(QLatin1Char('\n'));
}
