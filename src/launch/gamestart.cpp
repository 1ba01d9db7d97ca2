#include "launch/gamestart.h"

#include "app/textfile.h"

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
#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;
#endif

namespace {

#ifdef Q_OS_WIN

// The command line goes to the game exactly as it stands: no program name before it,
// its leading blank kept. The program itself is named by its full path, so Windows
// searches nowhere.
GameStart startProgram(const QString &program, const QString &workingDirectory)
{
    const std::wstring application = QDir::toNativeSeparators(program).toStdWString();
    // CreateProcessW may write into the command line, so it gets a copy of its own.
    std::wstring commandLine = latin1(GameCommandLine).toStdWString();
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

// A game started while the launcher stays open is the launcher's child. It is reaped
// as soon as it ends, from the event loop, so that no ended game lingers as a zombie
// however long the launcher runs. Only the game's own process id is waited for, so the
// children of anything else in the program (QProcess among them) are never taken.
bool reaped(pid_t pid)
{
    int status = 0;
    pid_t result = 0;
    while ((result = ::waitpid(pid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    // Gone already (ECHILD) counts as reaped: there is nothing left to wait for.
    return result != 0;
}

// Games whose end cannot be watched through a descriptor of their own (a kernel
// without pidfd_open, or no event loop to watch with): reaped by a timer while any is
// left, and at every start.
QList<pid_t> &unwatchedGames()
{
    static QList<pid_t> games;
    return games;
}

void reapUnwatchedGames()
{
    unwatchedGames().removeIf(reaped);
}

void pollUnwatchedGames(QCoreApplication *app)
{
    static QPointer<QTimer> timer;
    if (timer.isNull()) {
        timer = new QTimer(app);
        timer->setInterval(500);
        QObject::connect(timer, &QTimer::timeout, timer, [] {
            reapUnwatchedGames();
            if (unwatchedGames().isEmpty())
                timer->stop();
        });
    }
    timer->start();
}

void reapWhenEnded(pid_t pid)
{
    QCoreApplication *app = QCoreApplication::instance();
    const bool eventLoop = app != nullptr && app->thread() == QThread::currentThread();
#ifdef SYS_pidfd_open
    // The descriptor becomes readable when the game ends. It is close-on-exec, so no
    // later game inherits it.
    const int ended = eventLoop ? int(::syscall(SYS_pidfd_open, pid, 0)) : -1;
    if (ended >= 0) {
        auto *watch = new QSocketNotifier(qintptr(ended), QSocketNotifier::Read, app);
        QObject::connect(watch, &QSocketNotifier::activated, watch, [watch, pid, ended] {
            if (!reaped(pid))
                return;
            watch->setEnabled(false);
            ::close(ended);
            watch->deleteLater();
        });
        return;
    }
#endif
    unwatchedGames().append(pid);
    if (eventLoop)
        pollUnwatchedGames(app);
}

// Releases what posix_spawn was given, whichever way the start ends.
struct SpawnSetup
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup()
    {
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }
    SpawnSetup(const SpawnSetup &) = delete;
    SpawnSetup &operator=(const SpawnSetup &) = delete;
};

// The program is named by its absolute path, so nothing is searched for, and its
// arguments are handed over one by one, so no shell takes part. posix_spawn creates the
// process without copying the launcher's memory and reports a program that cannot run.
// The game gets a session of its own, so that a signal meant for the launcher's
// terminal (Ctrl+C) does not end it, and the signal mask and default handlers of a
// fresh program.
GameStart startProgram(const QString &program, const QString &workingDirectory)
{
    reapUnwatchedGames();
    const QByteArray path = QFile::encodeName(program);
    const QByteArray directory = QFile::encodeName(workingDirectory);
    QList<QByteArray> words{path};
    for (const QString &argument : gameArguments())
        words.append(argument.toLatin1());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    SpawnSetup setup;
    sigset_t noSignals;
    sigemptyset(&noSignals);
    sigset_t allSignals;
    sigfillset(&allSignals);
    if (posix_spawn_file_actions_addchdir_np(&setup.actions, directory.constData()) != 0 ||
        posix_spawnattr_setsigmask(&setup.attributes, &noSignals) != 0 ||
        posix_spawnattr_setsigdefault(&setup.attributes, &allSignals) != 0 ||
        posix_spawnattr_setflags(&setup.attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK |
                                                        POSIX_SPAWN_SETSIGDEF) != 0)
        return GameStart::NotStarted;
    pid_t pid = 0;
    if (posix_spawn(&pid, path.constData(), &setup.actions, &setup.attributes, argv.data(),
                    environ) != 0)
        return GameStart::NotStarted;
    reapWhenEnded(pid);
    return GameStart::Started;
}

#endif

} // namespace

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
#ifndef Q_OS_WIN
    // The Linux engines are called "quake2". A "quake2.exe" wins only when it can run: a
    // Windows install copied over leaves one (or a directory of that name) that cannot.
    const QFileInfo windowsProgram(program);
    if (!windowsProgram.isFile() || !windowsProgram.isExecutable())
        return directory.absoluteFilePath(latin1(NativeGameProgramName));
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
