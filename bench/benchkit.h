// Measuring helpers of the benchmarks: the monotonic clock and medians, this process's
// own resources (open descriptors, children, resident memory), whole programs started
// and timed to the moment they show their window, and the table of figures.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace bench {

// Nanoseconds on the monotonic clock, which every process of the machine shares.
long long nowNs();
double msSince(long long startNs);
double median(std::vector<double> values);

// Entries of /proc/self/fd, the one that lists them left out.
int openDescriptors();
// The process ids of this process's children, as /proc/self/task/*/children lists them
// (zombies included); nothing when the kernel does not list them.
std::optional<QList<int>> childProcesses();
// Reaps the children that have ended and gives their number.
int reapEndedChildren();
// The resident set size now (VmRSS), in KiB.
long residentKiB();

// One run of a program that prints "shown <nanoseconds>" when its window is shown.
struct ProgramRun
{
    bool ok = false;
    double shownMs = 0;    // from just before the program was started to "shown"
    double exitedMs = 0;   // from just before the program was started to its end
    double peakRssMiB = 0; // the program's peak resident set size
    QString failure;       // why a run that is not ok failed
};

// Starts the program with this process's environment, reads its output to the end and
// waits for it; a program that runs longer than the time limit is killed.
ProgramRun runShowingProgram(const QString &program, const QStringList &arguments = {},
                             int timeLimitMs = 30000);

// One figure of the table: Runbolt's median against the baseline's, and the largest
// ratio that meets the target.
struct Figure
{
    QString name;
    double runbolt = 0;
    double baseline = 0;
    QString unit;
    double target = 0;
    double ratio() const { return baseline > 0 ? runbolt / baseline : 0; }
    bool met() const { return ratio() <= target; }
};

// The table: figure, Runbolt, baseline, ratio, target, met/missed.
void printTable(const std::vector<Figure> &figures);

// The machine's cores and its load average over the last minute, for the reader to
// judge how quiet the run was.
QString machineLoad();

// Prints and exits with status 1.
[[noreturn]] void fail(const QString &why);

} // namespace bench
