// Measuring helpers of the benchmarks, for Linux: /proc, posix_spawn and wait4.
#include "benchkit.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace bench {

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double msSince(long long startNs)
{
    return double(nowNs() - startNs) / 1e6;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int openDescriptors()
{
    // Listing the folder opens one descriptor of its own.
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                   .size()) -
           1;
}

std::optional<QList<int>> childProcesses()
{
    QList<int> children;
    bool listed = false;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile list(tasks.filePath(task + QStringLiteral("/children")));
        if (!list.open(QIODevice::ReadOnly))
            continue;
        listed = true;
        for (const QByteArray &pid : list.readAll().split(' ')) {
            bool ok = false;
            const int id = pid.trimmed().toInt(&ok);
            if (ok)
                children.append(id);
        }
    }
    if (!listed)
        return std::nullopt;
    return children;
}

int reapEndedChildren()
{
    int reaped = 0;
    int status = 0;
    while (waitpid(-1, &status, WNOHANG) > 0)
        ++reaped;
    return reaped;
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

ProgramRun runShowingProgram(const QString &program, const QStringList &arguments, int timeLimitMs)
{
    ProgramRun run;
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        fail(QStringLiteral("no pipe"));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    const QByteArray path = QFile::encodeName(program);
    QList<QByteArray> words{path};
    for (const QString &argument : arguments)
        words.append(argument.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const long long started = nowNs();
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        run.failure = QStringLiteral("cannot start %1").arg(program);
        return run;
    }

    QByteArray output;
    bool timedOut = false;
    for (;;) {
        pollfd readable{out[0], POLLIN, 0};
        const int left = timeLimitMs - int(msSince(started));
        if (left <= 0 || poll(&readable, 1, left) == 0) {
            timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        output.append(buffer, n);
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    run.exitedMs = msSince(started);
    run.peakRssMiB = double(usage.ru_maxrss) / 1024.0;

    const qsizetype at = output.indexOf("shown ");
    if (timedOut) {
        run.failure = QStringLiteral("%1 ran longer than %2 ms").arg(program).arg(timeLimitMs);
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at < 0) {
        run.failure = QStringLiteral("%1 ended with status %2 before showing its window")
                          .arg(program)
                          .arg(WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status));
    } else {
        const long long shown = output.mid(at + 6).trimmed().split('\n').value(0).toLongLong();
        run.shownMs = double(shown - started) / 1e6;
        run.ok = true;
    }
    return run;
}

void printTable(const std::vector<Figure> &figures)
{
    int nameWidth = 6;
    for (const Figure &f : figures)
        nameWidth = std::max(nameWidth, int(f.name.size()));
    std::printf("\n%-*s  %14s  %14s  %7s  %7s  %s\n", nameWidth, "figure", "Runbolt", "baseline",
                "ratio", "target", "met/missed");
    for (const Figure &f : figures) {
        const QString runbolt = QStringLiteral("%1 %2").arg(f.runbolt, 0, 'f', 3).arg(f.unit);
        const QString baseline = QStringLiteral("%1 %2").arg(f.baseline, 0, 'f', 3).arg(f.unit);
        std::printf("%-*s  %14s  %14s  %6.2fx  %6.2fx  %s\n", nameWidth, qPrintable(f.name),
                    qPrintable(runbolt), qPrintable(baseline), f.ratio(), f.target,
                    f.met() ? "met" : "missed");
    }
    std::fflush(stdout);
}

QString machineLoad()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    const QByteArray minute =
        load.open(QIODevice::ReadOnly) ? load.readAll().split(' ').value(0) : QByteArray("?");
    return QStringLiteral("%1 cores, load average %2")
        .arg(sysconf(_SC_NPROCESSORS_ONLN))
        .arg(QString::fromLatin1(minute));
}

void fail(const QString &why)
{
    std::fprintf(stderr, "bench: %s\n", qPrintable(why));
    std::exit(1);
}

} // namespace bench
