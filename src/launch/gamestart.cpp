#include "launch/gamestart.h"

#include "app/platform.h"
#include "app/textfile.h"

#include <QDir>
#include <QFileInfo>

QStringList gameArguments()
{
    return latin1(GameCommandLine).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString gameProgramPath(const QString &gameDirectory, const QString &programName)
{
    const QDir directory(gameDirectory);
    if (!programName.isEmpty())
        return directory.absoluteFilePath(programName);
    const QString program = directory.absoluteFilePath(latin1(GameProgramName));
    if (!platform().hasNativeGame())
        return program;
    // The Linux engines are called "quake2". A "quake2.exe" wins only when it can run: a
    // Windows install copied over leaves one (or a directory of that name) that cannot.
    const QFileInfo windowsProgram(program);
    if (!windowsProgram.isFile() || !windowsProgram.isExecutable())
        return directory.absoluteFilePath(latin1(NativeGameProgramName));
    return program;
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
