#include "launch/gamestart.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <string>
#include <windows.h>
#else
#include <QProcess>
#endif

namespace {

QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

#ifdef Q_OS_WIN

// The command line goes to the game exactly as it stands: no program name before it,
// its leading blank kept. The program itself is named by its full path, so Windows
// searches nowhere.
GameStart startProgram(const QString &program, const QString &workingDirectory)
{
    const std::wstring application = QDir::toNativeSeparators(program).toStdWString();
    // CreateProcessW may write into the command line, so it gets a copy of its own.
    std::wstring commandLine = latin1(gameCommandLine).toStdWString();
    const std::wstring directory = QDir::toNativeSeparators(workingDirectory).toStdWString();
    STARTUPINFOW startup{};
    startup.cb = static_cast<DWORD>(sizeof startup);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(application.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                        nullptr, directory.c_str(), &startup, &process))
        return GameStart::NotStarted;
    // The launcher neither waits for the game nor watches it.
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return GameStart::Started;
}

#else

// The program is named by its absolute path, so nothing is searched for, and its
// arguments are handed over one by one, so no shell takes part. A detached start leaves
// no child of ours behind and still reports a program that fails to run.
GameStart startProgram(const QString &program, const QString &workingDirectory)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(gameArguments());
    process.setWorkingDirectory(workingDirectory);
    return process.startDetached() ? GameStart::Started : GameStart::NotStarted;
}

#endif

} // namespace

QStringList gameArguments()
{
    return latin1(gameCommandLine).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QString gameProgramPath(const QString &gameDirectory, const QString &programName)
{
    const QDir directory(gameDirectory);
    if (!programName.isEmpty())
        return directory.absoluteFilePath(programName);
    const QString program = directory.absoluteFilePath(latin1(gameProgramName));
#ifndef Q_OS_WIN
    // The Linux engines are called "quake2". A "quake2.exe" wins only when it can run: a
    // Windows install copied over leaves one (or a directory of that name) that cannot.
    const QFileInfo windowsProgram(program);
    if (!windowsProgram.isFile() || !windowsProgram.isExecutable())
        return directory.absoluteFilePath(latin1(nativeGameProgramName));
#endif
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
    return startProgram(info.absoluteFilePath(), gameDirectory);
}
