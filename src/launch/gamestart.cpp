#include "launch/gamestart.h"

#include "app/textfile.h"
#include "platform/platform.h"

#include <QDir>
#include <QFileInfo>

QString gameProgramPath(const QString &gameDirectory, const QString &programName)
{
    const QDir directory(gameDirectory);
    if (!programName.isEmpty())
        return directory.absoluteFilePath(programName);
    const QString program = directory.absoluteFilePath(latin1(GameProgramName));
    if (!platform().hasNativeGame() || platform().canRun(program))
        return program;
    // The Linux engines are called "quake2". A "quake2.exe" that cannot run here gives way
    // to it: a Windows install copied over leaves one, or a directory of that name, and on
    // a Windows file system every file may be executed. A Windows program that may be
    // executed is still started when no "quake2" can be: the system may know how to run
    // it (through Wine).
    const QString native = directory.absoluteFilePath(latin1(NativeGameProgramName));
    const QFileInfo windowsProgram(program);
    if (windowsProgram.isFile() && windowsProgram.isExecutable() && !platform().canRun(native))
        return program;
    return native;
}

GameStart startGame(const QString &gameDirectory, const QString &programName)
{
    if (gameDirectory.isEmpty() || !QDir::isAbsolutePath(gameDirectory))
        return GameStart::NotStarted;
    const QString program = gameProgramPath(gameDirectory, programName);
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable())
        return GameStart::NotStarted;
    return platform().startProgram(info.absoluteFilePath(), latin1(GameCommandLine), gameDirectory)
               ? GameStart::Started
               : GameStart::NotStarted;
}
