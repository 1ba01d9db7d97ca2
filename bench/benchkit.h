// Measuring helpers of the benchmarks: the clocks, the spread of a series of runs, this
// process's own resources (open descriptors, children, resident memory), whole programs
// started and timed to the moment they show and paint their window (also under
// callgrind, which counts their instructions), and the table of figures.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace bench {

// Nanoseconds on the monotonic clock, which every process of the machine shares, and
// this process's CPU time.
long long nowNs();
long long cpuNs();
double msSince(long long startNs);

// The spread of a series: smallest, median, largest.
struct Spread
{
    double min = 0;
    double median = 0;
    double max = 0;
    int count = 0;
};
Spread spread(std::vector<double> values);

// Entries of /proc/self/fd, the one that lists them left out.
int openDescriptors();
// The process ids of this process's children, as /proc/self/task/*/children lists them
// (zombies included); nothing when the kernel does not list them.
std::optional<QList<int>> childProcesses();
// How many of this process's children have ended without being reaped.
int zombieChildren();
// The resident set size now (VmRSS), in KiB.
long residentKiB();

// One run of a start-up program (startupreport.h): times from just before the program
// was started.
struct ProgramRun
{
    bool ok = false;
    double shownMs = 0;    // wall time to the window shown
    double paintedMs = 0;  // wall time to the window painted
    double shownCpuMs = 0; // the program's CPU time to the window shown
    double paintedCpuMs = 0;
    double peakRssMiB = 0; // the program's peak resident set size
    long long widgets = 0; // the widgets that exist when the window shows
    QString failure;       // why a run that is not ok failed
};

// Starts the program with this process's environment, reads its report and waits for
// it; a program that runs longer than the time limit is killed.
ProgramRun runStartUp(const QString &program, const QStringList &arguments = {},
                      int timeLimitMs = 30000);

// The instructions the program runs from its start to its end (its report), counted
// by callgrind; nothing when valgrind is not there or the run fails.
std::optional<double> callgrindInstructions(const QString &program,
                                            const QStringList &arguments = {});

// One figure of the table: Runbolt's runs beside the baseline's, compared by their
// medians; a target of 0 means the figure is for information.
struct Figure
{
    QString name;
    QString baselineName;
    Spread runbolt;
    Spread baseline;
    QString unit;
    double target = 0;
    double ratio() const { return baseline.median > 0 ? runbolt.median / baseline.median : 0; }
    bool met() const { return ratio() <= target; }
};

// The table: figure and baseline, then Runbolt's and the baseline's min/median/max, the
// ratio of the medians, the target and whether it is met.
void printTable(const std::vector<Figure> &figures);

// The machine's cores and its load averages, for the reader to judge how quiet the run
// was.
QString machineLoad();

// A benchmark that cannot go on: main() prints the reason and ends with status 1, after
// the temporary homes have been removed.
struct Failure
{
    QString why;
};
[[noreturn]] void fail(const QString &why);

} // namespace bench
