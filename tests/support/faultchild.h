// Faults that a test cannot cause in its own process without harm: a full disk (the
// file size limit lowered, SIGXFSZ ignored), rights that permission bits take away
// (root's capabilities dropped) and a process killed in the middle of a write.
// Each runs its work in a child process made with fork(), which reports back through a
// pipe and never returns into the test.
#pragma once

#include "errortext.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <functional>
#include <linux/capability.h>
#include <linux/securebits.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

// What a child reported and how it ended.
struct ChildOutcome
{
    QString report;  // what the work returned, as the child wrote it to the pipe
    int status = -1; // the status waitpid() gave
};

// The reports a child gives besides the work's own (and noError()).
inline QString cannotDropRoot()
{
    return QStringLiteral("<cannot drop root's rights>");
}

// The child's side: runs the work, writes what it returned into the pipe and ends with
// _exit(), so no destructor of the test's objects runs twice.
[[noreturn]] inline void reportAndExit(const int fds[2], const std::function<QString()> &work)
{
    ::close(fds[0]);
    const QByteArray report = work().toUtf8();
    for (qsizetype done = 0; done < report.size();) {
        const ssize_t n = ::write(fds[1], report.constData() + done, size_t(report.size() - done));
        if (n <= 0)
            break;
        done += n;
    }
    ::_exit(0);
}

// Starts the work in a child process. Gives the child's id (-1 when fork() failed: the
// pipe then ends at once, with no report) and the reading end of the pipe its report
// comes through (-1 when no pipe could be made).
inline std::pair<pid_t, int> startChild(const std::function<QString()> &work)
{
    int fds[2];
    if (::pipe(fds) != 0)
        return {-1, -1};
    const pid_t pid = ::fork();
    if (pid == 0)
        reportAndExit(fds, work);
    ::close(fds[1]);
    return {pid, fds[0]};
}

// Runs the work in a child process and gives what it returned. The child ends with
// _exit(), so no destructor of the test's objects runs twice.
inline ChildOutcome runInChild(const std::function<QString()> &work)
{
    const auto [pid, readEnd] = startChild(work);
    if (readEnd < 0)
        return {};
    ChildOutcome outcome;
    QByteArray report;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
        if (n > 0)
            report.append(buffer, n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(readEnd);
    if (pid > 0)
        while (::waitpid(pid, &outcome.status, 0) < 0 && errno == EINTR) {
        }
    outcome.report = QString::fromUtf8(report);
    return outcome;
}

// The report a child gives when it has not finished within its time.
inline QString deadlinePassed()
{
    return QStringLiteral("<deadline passed>");
}

// As runInChild, for work that might block for ever: a child still running after
// `milliseconds` is killed and reported as deadlinePassed().
inline ChildOutcome runInChildWithin(int milliseconds, const std::function<QString()> &work)
{
    const auto [pid, readEnd] = startChild(work);
    if (readEnd < 0)
        return {};
    ChildOutcome outcome;
    QByteArray report;
    bool finished = false;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd readable{readEnd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, int(std::max<long long>(0, left.count())));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[4096];
        const ssize_t n = ::read(readEnd, buffer, sizeof buffer);
        if (n > 0) {
            report.append(buffer, n);
        } else if (n == 0) {
            finished = true;
            break;
        } else if (errno != EINTR) {
            break;
        }
    }
    ::close(readEnd);
    if (pid > 0) {
        if (!finished)
            ::kill(pid, SIGKILL);
        while (::waitpid(pid, &outcome.status, 0) < 0 && errno == EINTR) {
        }
    }
    outcome.report = finished ? QString::fromUtf8(report) : deadlinePassed();
    return outcome;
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

// In a child: root gives up every capability (it stays user 0, the owner of the test's
// files), so that permission bits hold for it as for anyone. Keeping the user matters:
// a test may run below a directory that only root may enter, as in a freshly unpacked
// system root, where a switch to another user would not reach its files at all. False
// when the capabilities cannot be dropped. Nothing to do for a user who is not root.
inline bool dropRoot()
{
    if (::geteuid() != 0)
        return true;
    // A program this child starts must not get root's capabilities back.
    ::prctl(PR_SET_SECUREBITS, SECBIT_NOROOT | SECBIT_NOROOT_LOCKED);
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3] = {};
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Lets everyone through the directory (a temporary directory is its owner's alone), so
// that a child that dropped root's rights reaches the files below it.
inline bool openToAll(const QString &directory)
{
    return QFile::setPermissions(directory, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadGroup | QFile::ExeGroup |
                                                QFile::ReadOther | QFile::ExeOther);
}
