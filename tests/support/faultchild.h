// Faults that a test cannot cause in its own process without harm: a full disk (the
// file size limit lowered, SIGXFSZ ignored), rights that permission bits take away
// (root's dropped for those of "nobody"), a process killed in the middle of a write, and
// work that might block for ever (opening a FIFO). Each runs its work in a child process
// made with fork(), which reports back through a pipe and never returns into the test.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QString>

#include <cerrno>
#include <csignal>
#include <functional>
#include <grp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// What a child reported and how it ended.
struct ChildOutcome
{
    QString report;  // what the work returned, as the child wrote it to the pipe
    int status = -1; // the status waitpid() gave
};

// The reports a child gives besides the work's own.
inline QString noError()
{
    return QStringLiteral("<no error>");
}
inline QString cannotDropRoot()
{
    return QStringLiteral("<cannot drop root's rights>");
}
inline QString timedOut()
{
    return QStringLiteral("<timed out>");
}

// Runs the work in a child process and gives what it returned. The child ends with
// _exit(), so no destructor of the test's objects runs twice.
inline ChildOutcome runInChild(const std::function<QString()> &work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const QByteArray report = work().toUtf8();
        qsizetype done = 0;
        while (done < report.size()) {
            const ssize_t n =
                ::write(fds[1], report.constData() + done, size_t(report.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    ChildOutcome outcome;
    QByteArray report;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n > 0)
            report.append(buffer, n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(fds[0]);
    if (pid > 0)
        while (::waitpid(pid, &outcome.status, 0) < 0 && errno == EINTR) {
        }
    outcome.report = QString::fromUtf8(report);
    return outcome;
}

// Runs the work in a child process and gives what it returned, or timedOut() when the
// child has not finished within the deadline: it is then killed, so that work that
// blocks fails its test instead of hanging the suite.
inline QString runInChildWithin(const std::function<QString()> &work, int deadlineMs)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        const QByteArray report = work().toUtf8();
        qsizetype done = 0;
        while (done < report.size()) {
            const ssize_t n =
                ::write(fds[1], report.constData() + done, size_t(report.size() - done));
            if (n <= 0)
                break;
            done += n;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    QByteArray report;
    bool finished = false;
    QElapsedTimer clock;
    clock.start();
    while (pid > 0) {
        const qint64 left = deadlineMs - clock.elapsed();
        if (left <= 0)
            break;
        pollfd readable{fds[0], POLLIN, 0};
        const int ready = ::poll(&readable, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[4096];
        const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
        if (n > 0) {
            report.append(buffer, n);
            continue;
        }
        finished = n == 0;
        break;
    }
    ::close(fds[0]);
    if (pid > 0) {
        if (!finished)
            ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    return finished ? QString::fromUtf8(report) : timedOut();
}

// In a child: files may grow to at most `bytes`; a write beyond fails as on a full disk
// (root included) instead of ending the process.
inline bool limitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = bytes;
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// In a child: root gives up its rights for those of "nobody", so that permission bits
// hold for it as for anyone. False when the rights cannot be dropped. Nothing to do for
// a user who is not root.
inline bool dropRoot()
{
    if (::geteuid() != 0)
        return true;
    constexpr uid_t nobody = 65534;
    return ::setgroups(0, nullptr) == 0 && ::setgid(nobody) == 0 && ::setuid(nobody) == 0 &&
           ::geteuid() == nobody;
}

// Lets everyone through the directory (a temporary directory is its owner's alone), so
// that a child that dropped root's rights reaches the files below it.
inline bool openToAll(const QString &directory)
{
    return QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadGroup | QFile::ExeGroup |
                                                QFile::ReadOther | QFile::ExeOther);
}
