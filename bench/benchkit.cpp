// Measuring helpers of the benchmarks, for Linux: /proc, posix_spawn, wait4 and valgrind.
#include "benchkit.h"
#include "startupreport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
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

namespace {

// The numbers after a word of the report ("shown 1 2 3"), or nothing.
QList<long long> reported(const QByteArray &output, const QByteArray &word)
{
    // The first line whose first word matches wins; for "shown 120 45 300" this returns {120, 45,
    // 300}, and a field that is not a number, such as one left by two blanks in a row, counts as
    // 0.
    for (const QByteArray &line : output.split('\n')) {
        QList<QByteArray> fields = line.trimmed().split(' ');
        if (fields.isEmpty() || fields.takeFirst() != word)
            continue;
        QList<long long> numbers;
        for (const QByteArray &field : fields)
            numbers << field.toLongLong();
        return numbers;
    }
    return {};
}

} // namespace

long long nowNs()
{
    return clockNs(CLOCK_MONOTONIC);
}

long long cpuNs()
{
    return clockNs(CLOCK_PROCESS_CPUTIME_ID);
}

double msSince(long long startNs)
{
    return double(nowNs() - startNs) / 1e6;
}

// Takes the series by value so that sorting it leaves the caller's vector alone; an empty series
// gives all zeros and a count of 0.
Spread spread(std::vector<double> values)
{
    Spread s;
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    s.min = values.front();
    s.max = values.back();
    // An even count averages the two middle values: {1, 2, 3, 10} gives middle 2 and a median of
    // (2 + 3) / 2 = 2.5.
    s.median = values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
    s.count = int(values.size());
    return s;
}

int openDescriptors()
{
    // Listing the folder opens one descriptor of its own.
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)
                   .size()) -
           1;
}

// The children files are read from every thread of this process, since each one lists only the
// children that its own thread started.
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
    // If no thread's file could be opened, an empty list would wrongly read as "no children", so
    // nothing is returned instead.
    if (!listed)
        return std::nullopt;
    return children;
}

int zombieChildren()
{
    int zombies = 0;
    const std::optional<QList<int>> children = childProcesses();
    // Unlisted children give an empty list here, so the count is 0 rather than an error.
    for (const int pid : children.value_or(QList<int>())) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.read(4096);
        // "pid (name) state ...": the name may hold blanks, so read after its end.
        if (line.mid(line.lastIndexOf(')') + 2, 1) == "Z")
            ++zombies;
    }
    return zombies;
}

// Returns -1 when the status file cannot be read or has no VmRSS line; the value after "VmRSS:" is
// the number before its " kB" unit.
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

ProgramRun runStartUp(const QString &program, const QStringList &arguments, int timeLimitMs)
{
    ProgramRun run;
    int out[2];
    // The pipe is close-on-exec so that the child keeps only the copy that dup2 puts on its
    // standard output, which clears that flag.
    if (pipe2(out, O_CLOEXEC) != 0)
        fail(QStringLiteral("no pipe"));
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    const QByteArray path = QFile::encodeName(program);
    QList<QByteArray> words{path};
    for (const QString &argument : arguments)
        words.append(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const long long started = nowNs();
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end right away; otherwise read would never see end of file
    // when the child exits, and only the time limit would end the loop.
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
        // The time left shrinks on every pass, so a program that keeps writing a little at a time
        // is still cut off at the limit; with a 30000 ms limit and 29990 ms gone, poll waits at
        // most 10 ms.
        const int left = timeLimitMs - int(msSince(started));
        if (left <= 0 || poll(&readable, 1, left) == 0) {
            timedOut = true;
            // After the kill the program is still reaped below, so a timed-out run leaves no
            // zombie behind.
            kill(pid, SIGKILL);
            break;
        }
        char buffer[256];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // A read of 0 means every writer has closed the pipe, which normally happens when the
        // program exits.
        if (n <= 0)
            break;
        output.append(buffer, n);
    }
    close(out[0]);
    int status = 0;
    rusage usage{};
    // Waiting also fills in the child's resource usage; the loop only retries when a signal
    // interrupts the wait.
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    // On Linux ru_maxrss is in KiB, so 204800 becomes 200 MiB.
    run.peakRssMiB = double(usage.ru_maxrss) / 1024.0;

    const QList<long long> shown = reported(output, "shown");
    const QList<long long> painted = reported(output, "painted");
    if (timedOut) {
        run.failure = QStringLiteral("%1 ran longer than %2 ms").arg(program).arg(timeLimitMs);
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || shown.size() != 3 ||
               painted.size() != 2) {
        run.failure = QStringLiteral("%1 ended with status %2 before its window was shown and "
                                     "painted")
                          .arg(program)
                          .arg(WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status));
    } else {
        // The first number is a monotonic timestamp, so subtracting the moment just before
        // posix_spawn gives the wall time since the start; the CPU figures are already durations
        // in nanoseconds.
        run.shownMs = double(shown.at(0) - started) / 1e6;
        run.shownCpuMs = double(shown.at(1)) / 1e6;
        run.widgets = shown.at(2);
        run.paintedMs = double(painted.at(0) - started) / 1e6;
        run.paintedCpuMs = double(painted.at(1)) / 1e6;
        run.ok = true;
    }
    return run;
}

std::optional<double> callgrindInstructions(const QString &program, const QStringList &arguments)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    QTemporaryDir out;
    if (valgrind.isEmpty() || !out.isValid())
        return std::nullopt;
    const QString counts = out.filePath(QStringLiteral("callgrind.out"));
    QProcess run;
    // Only valgrind's error output is forwarded; its standard output is captured and never read.
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(valgrind, QStringList{QStringLiteral("--tool=callgrind"), QStringLiteral("-q"),
                                    QStringLiteral("--callgrind-out-file=") + counts, program} +
                            arguments);
    // The limit is 600000 ms, ten minutes; a run that hangs past it is killed and waited for
    // before nothing is returned.
    if (!run.waitForFinished(600000) || run.exitStatus() != QProcess::NormalExit ||
        run.exitCode() != 0) {
        run.kill();
        run.waitForFinished();
        return std::nullopt;
    }
    QFile file(counts);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : file.readAll().split('\n')) {
        // The first summary or totals line found gives the count; when neither line appears,
        // nothing is returned.
        if (line.startsWith("summary:") || line.startsWith("totals:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toDouble();
    }
    return std::nullopt;
}

void printTable(const std::vector<Figure> &figures)
{
    const auto threeOf = [](const Spread &s) {
        // The decimals follow the median's size: 150 gets one decimal place, 5 gets two and 0.5
        // gets three.
        const int digits = s.median >= 100 ? 1 : s.median >= 1 ? 2 : 3;
        return QStringLiteral("%1 / %2 / %3")
            .arg(s.min, 0, 'f', digits)
            .arg(s.median, 0, 'f', digits)
            .arg(s.max, 0, 'f', digits);
    };
    int nameWidth = 6;
    int spreadWidth = 26;
    for (const Figure &f : figures) {
        // Each column is widened to fit its widest entry, so every row lines up, whatever the
        // names and units are.
        nameWidth = std::max(nameWidth, int(std::max(f.name.size(), f.baselineName.size() + 4)));
        spreadWidth = std::max({spreadWidth, int(threeOf(f.runbolt).size() + f.unit.size() + 1),
                                int(threeOf(f.baseline).size() + f.unit.size() + 1)});
    }
    std::printf("\n%-*s  %-*s  %-*s  %7s  %7s  %s\n", nameWidth, "figure (runs)", spreadWidth,
                "Runbolt min / median / max", spreadWidth, "baseline min / median / max", "ratio",
                "target", "met/missed");
    for (const Figure &f : figures) {
        const QString target =
            f.target > 0 ? QStringLiteral("%1x").arg(f.target, 0, 'f', 2) : QStringLiteral("-");
        const char *verdict = f.target > 0 ? (f.met() ? "met" : "missed") : "information";
        // The ratio is printed as "%6.2fx", seven characters, which is the width of the ratio
        // header; a figure with a target of 0 is marked "information" rather than met or missed.
        std::printf("%-*s  %-*s  %-*s  %6.2fx  %7s  %s\n", nameWidth,
                    qPrintable(QStringLiteral("%1 (%2)").arg(f.name).arg(f.runbolt.count)),
                    spreadWidth, qPrintable(threeOf(f.runbolt) + QLatin1Char(' ') + f.unit),
                    spreadWidth, qPrintable(threeOf(f.baseline) + QLatin1Char(' ') + f.unit),
                    f.ratio(), qPrintable(target), verdict);
        std::printf("    beside %s\n", qPrintable(f.baselineName));
    }
    std::fflush(stdout);
}

QString machineLoad()
{
    QFile load(QStringLiteral("/proc/loadavg"));
    const QList<QByteArray> averages =
        load.open(QIODevice::ReadOnly) ? load.readAll().split(' ') : QList<QByteArray>();
    return QStringLiteral("%1 cores, load average %2 %3 %4 (1, 5, 15 minutes)")
        .arg(sysconf(_SC_NPROCESSORS_ONLN))
        .arg(QString::fromLatin1(averages.value(0, "?")),
             QString::fromLatin1(averages.value(1, "?")),
             QString::fromLatin1(averages.value(2, "?")));
}

void fail(const QString &why)
{
    // The reason travels as a thrown Failure, so the caller never regains control after this call.
    throw Failure{why};
}

} // namespace bench
