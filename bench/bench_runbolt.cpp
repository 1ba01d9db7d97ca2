// Runbolt's benchmarks, each beside baselines that do the same work, measured in the same
// run, Runbolt and baseline taking turns:
//
//   start-up      the program's start to its main window shown and painted (wall and CPU
//                 time, instructions under callgrind) and its peak resident memory,
//                 against a bare Qt program that builds the same widgets (the six windows
//                 written down as a recipe, widgetrecipe.h) and one with a menu bar and
//                 one label;
//   launch        a press of "&Launch Quake2" to the stand-in game running, against the
//                 floor (the same durable save, script and start in bare system calls,
//                 launchfloor.h) and against posix_spawn alone, on the disk the tests use
//                 and on a tmpfs;
//   roster        Readbotfile on a roster of 54 bots against a plain Qt reader of the same
//                 file and a bare read of it, and Writebotfile against writing it with
//                 QSaveFile;
//   custom maps   ticking "Use custom maps" over 1,000 map files to the filled map box,
//                 against listing the same directory;
//   search        the search for installed games over a Steam installation of four
//                 libraries and 401 app manifests, against listing the manifests and
//                 against listing the whole tree;
//   settings      the settings store's work while the six windows are made (how often
//                 the settings file is opened, and the time), against reading the file
//                 once; and one launch's save of its ten values, against durably
//                 replacing a file of the same size once;
//   readme        "Ixo readme.txt" chosen with a readme of 4 MiB, the largest shown, of
//                 several shapes, to the viewer shown (or the refusal reported), against
//                 a bare QTextEdit showing the same bytes as plain text where Qt can;
//   1,000 launches in a row: open descriptors, child processes (ended ones among them)
//                 and resident memory before and after.
//
// Everything runs offscreen in temporary homes: the settings store is seeded as a
// returning user's and points at a temporary game directory. "--quick" runs a tenth of
// the iterations; "--only=<part>" runs one part (startup, settings, launch, roster, maps,
// search, readme or many);
// "--no-callgrind" skips the instruction counts; "--seed-home=<dir>" only seeds a home
// there and prints the environment that points at it, to profile a start-up in.
#include "benchkit.h"
#include "controls.h"
#include "launchfloor.h"
#include "modalanswerer.h"
#include "steamfiles.h"
#include "widgetrecipe.h"

#include "app/application.h"
#include "app/gamedir.h"
#include "app/latin1text.h"
#include "app/settingsstore.h"
#include "app/windows.h"
#include "auxwin/about.h"
#include "auxwin/readme.h"
#include "auxwin/settings.h"
#include "bots/customize.h"
#include "bots/roster.h"
#include "gameplay/limits.h"
#include "gamesearch/gamefinder.h"
#include "gamesearch/gamesearch.h"
#include "launch/gamestart.h"
#include "main/ixo1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <utime.h>

using namespace bench;

namespace {

int scaled(int iterations, bool quick)
{
    return quick ? std::max(3, iterations / 10) : iterations;
}

// Makes a home below root, points XDG_CONFIG_HOME and HOME at it and seeds its
// settings store as a returning user's, with a game directory below root. Returns the
// game directory.
QString seedHome(const QString &root)
{
    const QString config = root + QStringLiteral("/config");
    const QString home = root + QStringLiteral("/home");
    const QString gameDir = root + QStringLiteral("/quake2");
    for (const QString &directory : {config, home, gameDir + QStringLiteral("/baseq2/maps"),
                                     gameDir + QStringLiteral("/ixo")}) {
        if (!QDir().mkpath(directory))
            fail(QStringLiteral("%1 cannot be made").arg(directory));
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    qputenv("HOME", QFile::encodeName(home));
    SettingsStore store;
    seedFirstRun(store);
    store.write(Stored::Quakelocation, gameDir);
    return gameDir;
}

// A temporary home below a directory: the settings store seeded as a returning user's,
// the game directory with the stand-in game as quake2.exe, and the pipe the stand-in
// reports on. Only one home is the store's at a time: the one last activated.
class BenchHome
{
public:
    BenchHome(const QString &below, const QString &describe)
        : description(describe), m_dir(below + QStringLiteral("/runbolt-bench-XXXXXX"))
    {
        if (!m_dir.isValid())
            fail(QStringLiteral("no temporary directory below %1").arg(below));
        gameDir = seedHome(m_dir.path());
        m_config = qgetenv("XDG_CONFIG_HOME");
        m_home = qgetenv("HOME");

        game = gameDir + QStringLiteral("/quake2.exe");
        if (!QFile::copy(QStringLiteral(BENCH_STANDIN), game) ||
            !QFile::setPermissions(game, QFile::permissions(QStringLiteral(BENCH_STANDIN))))
            fail(QStringLiteral("the stand-in game could not be installed"));

        m_fifo = QFile::encodeName(path(QStringLiteral("report.fifo")));
        if (mkfifo(m_fifo.constData(), 0600) != 0)
            fail(QStringLiteral("no pipe for the stand-in's reports"));
        // Held open for reading and writing, so that the stand-in's open never waits.
        m_reports = open(m_fifo.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (m_reports < 0)
            fail(QStringLiteral("the stand-in's pipe cannot be opened"));
        activate();
    }
    ~BenchHome() { close(m_reports); }
    BenchHome(const BenchHome &) = delete;
    BenchHome &operator=(const BenchHome &) = delete;

    // Makes this home the store's and the stand-in's.
    void activate() const
    {
        qputenv("XDG_CONFIG_HOME", m_config);
        qputenv("HOME", m_home);
        qputenv("RUNBOLT_BENCH_REPORT", m_fifo);
    }

    QString path(const QString &relative) const
    {
        return m_dir.path() + QLatin1Char('/') + relative;
    }

    // Waits for one stand-in game to report that it runs.
    void waitForGame() const
    {
        pollfd readable{m_reports, POLLIN, 0};
        int ready = 0;
        while ((ready = poll(&readable, 1, 10000)) < 0 && errno == EINTR) {
        }
        char started = 0;
        if (ready <= 0 || read(m_reports, &started, 1) != 1)
            fail(QStringLiteral("the stand-in game did not report its start within 10 s"));
    }

    QString description;
    QString gameDir;
    QString game;

private:
    QTemporaryDir m_dir;
    QByteArray m_config;
    QByteArray m_home;
    QByteArray m_fifo;
    int m_reports = -1;
};

// A message box a measured step opened (the answerer keeps the benchmark from hanging on
// it) means the step did not do its work.
void checkNoBox(const ModalAnswerer &boxes, const QString &step)
{
    if (!boxes.texts().isEmpty())
        fail(QStringLiteral("%1 showed the box \"%2\"")
                 .arg(step, boxes.texts().join(QStringLiteral("\", \""))));
}

// Lets the event loop run between two measured steps, as it does between two clicks.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QList<QWidget *> runboltWindows()
{
    return {Ixomain, Customizeform, Gameplaysettings, Settings, Aboutform, Readmeform};
}

// Runs the three kinds of step in turn, starting with a different one each round, so
// that a busy moment of the machine falls on all of them alike.
void takeTurns(int rounds, int warmUp, const std::vector<std::function<void(bool)>> &steps)
{
    for (int i = -warmUp; i < rounds; ++i) {
        const std::size_t first = std::size_t(i + warmUp) % steps.size();
        for (std::size_t k = 0; k < steps.size(); ++k)
            steps[(first + k) % steps.size()](i >= 0);
    }
}

void startup(std::vector<Figure> &figures, const BenchHome &home, bool quick, bool callgrind)
{
    const int runs = scaled(15, quick);
    // The recipe of Runbolt's windows as start-up leaves them.
    const QString recipe = home.path(QStringLiteral("windows.recipe"));
    long long runboltWidgets = 0;
    {
        const WindowSet windows;
        runboltWidgets = QApplication::allWidgets().size();
        QFile file(recipe);
        if (!file.open(QIODevice::WriteOnly) || file.write(widgetRecipe(runboltWindows())) < 0)
            fail(QStringLiteral("the widget recipe cannot be written"));
    }
    const QString driver = QStringLiteral(BENCH_STARTUP_DRIVER);
    const QString bare = QStringLiteral(BENCH_BARE_APP);
    const QStringList sameWidgets{QStringLiteral("--recipe"), recipe};
    const QStringList oneLabel{QStringLiteral("--label")};

    std::vector<ProgramRun> runbolt, same, label;
    const auto run = [](std::vector<ProgramRun> &into, const QString &program,
                        const QStringList &arguments) {
        return [&into, program, arguments](bool counted) {
            const ProgramRun r = runStartUp(program, arguments);
            if (!r.ok)
                fail(r.failure);
            if (counted)
                into.push_back(r);
        };
    };
    // One round first, so that all start from a warm file cache.
    takeTurns(runs, 1,
              {run(runbolt, driver, {}), run(same, bare, sameWidgets), run(label, bare, oneLabel)});

    const auto of = [](const std::vector<ProgramRun> &all, double ProgramRun::*field) {
        std::vector<double> values;
        for (const ProgramRun &r : all)
            values.push_back(r.*field);
        return spread(values);
    };
    const QString sameName =
        QStringLiteral("a bare Qt program building the same %1 widgets").arg(same.front().widgets);
    const QString labelName = QStringLiteral("a bare Qt program: menu bar and one label");
    figures.push_back({QStringLiteral("start-up to painted, CPU"), sameName,
                       of(runbolt, &ProgramRun::paintedCpuMs), of(same, &ProgramRun::paintedCpuMs),
                       QStringLiteral("ms"), 1.15});
    figures.push_back({QStringLiteral("start-up to painted, wall"), sameName,
                       of(runbolt, &ProgramRun::paintedMs), of(same, &ProgramRun::paintedMs),
                       QStringLiteral("ms"), 1.15});
    figures.push_back({QStringLiteral("start-up to shown, wall"), sameName,
                       of(runbolt, &ProgramRun::shownMs), of(same, &ProgramRun::shownMs),
                       QStringLiteral("ms"), 1.15});
    figures.push_back({QStringLiteral("start-up peak RSS"), sameName,
                       of(runbolt, &ProgramRun::peakRssMiB), of(same, &ProgramRun::peakRssMiB),
                       QStringLiteral("MiB"), 1.05});
    figures.push_back({QStringLiteral("start-up to painted, CPU"), labelName,
                       of(runbolt, &ProgramRun::paintedCpuMs), of(label, &ProgramRun::paintedCpuMs),
                       QStringLiteral("ms"), 0});
    figures.push_back({QStringLiteral("start-up peak RSS"), labelName,
                       of(runbolt, &ProgramRun::peakRssMiB), of(label, &ProgramRun::peakRssMiB),
                       QStringLiteral("MiB"), 0});
    std::printf("start-up: when the main window shows, Runbolt holds %lld widgets (%lld in its "
                "six windows), the bare program %lld\n",
                runbolt.front().widgets, runboltWidgets, same.front().widgets);
    if (runbolt.front().widgets != same.front().widgets)
        std::printf("start-up: the counts differ, so the recipe misses a kind of widget: the "
                    "start-up figures compare unlike programs\n");

    if (callgrind) {
        // One run each under callgrind: instructions do not depend on the machine's load.
        const std::optional<double> r = callgrindInstructions(driver);
        const std::optional<double> s = callgrindInstructions(bare, sameWidgets);
        const std::optional<double> l = callgrindInstructions(bare, oneLabel);
        if (r && s && l) {
            const auto millions = [](double count) { return spread({count / 1e6}); };
            figures.push_back({QStringLiteral("start-up to painted, instructions"), sameName,
                               millions(*r), millions(*s), QStringLiteral("M"), 1.15});
            figures.push_back({QStringLiteral("start-up to painted, instructions"), labelName,
                               millions(*r), millions(*l), QStringLiteral("M"), 0});
        } else {
            std::printf("start-up: no instruction counts (valgrind missing or failed)\n");
        }
    }
    std::fflush(stdout);
}

void writePlainly(const QString &path, const QByteArray &bytes);

// Times the store's backend calls it forwards: how long the store's own work takes
// while windows are made, apart from the widgets.
class TimedBackend : public SettingsBackend
{
public:
    explicit TimedBackend(std::unique_ptr<SettingsBackend> backend) : m_backend(std::move(backend))
    {}
    void refresh() override
    {
        const long long started = nowNs();
        m_backend->refresh();
        ms += msSince(started);
    }
    std::optional<QString> read(const QString &name) const override
    {
        const long long started = nowNs();
        std::optional<QString> text = m_backend->read(name);
        ms += msSince(started);
        ++reads;
        return text;
    }
    void save(const QList<NamedText> &values) override
    {
        const long long started = nowNs();
        m_backend->save(values);
        ms += msSince(started);
    }
    QString unreadableReport() const override
    {
        const long long started = nowNs();
        QString report = m_backend->unreadableReport();
        ms += msSince(started);
        return report;
    }

    mutable double ms = 0;
    mutable int reads = 0;

private:
    std::unique_ptr<SettingsBackend> m_backend;
};

// How often the files of one folder are opened, as the kernel reports it.
class OpenCount
{
public:
    explicit OpenCount(const QString &folder) : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd < 0 || inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN) < 0)
            fail(QStringLiteral("%1 cannot be watched").arg(folder));
    }
    ~OpenCount() { close(m_fd); }
    OpenCount(const OpenCount &) = delete;
    OpenCount &operator=(const OpenCount &) = delete;
    // The opens of the named file since the last call.
    int take(const QByteArray &name)
    {
        int count = 0;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = read(m_fd, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0 && name == event->name)
                    ++count;
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    int m_fd;
};

void settings(std::vector<Figure> &figures, bool quick)
{
    const int runs = scaled(30, quick);
    const QString file = SettingsStore::location();
    const QByteArray name = QFileInfo(file).fileName().toLocal8Bit();
    // A returning user's file, last written a minute ago.
    const time_t aMinuteAgo = std::time(nullptr) - 60;
    const utimbuf times{aMinuteAgo, aMinuteAgo};
    if (utime(QFile::encodeName(file).constData(), &times) != 0)
        fail(QStringLiteral("%1 cannot be dated").arg(file));
    OpenCount opens(QFileInfo(file).absolutePath());
    ModalAnswerer boxes;
    std::vector<double> runbolt, bare;
    int opened = 0;
    int reads = 0;
    for (int i = -3; i < runs; ++i) {
        // Each start-up's store begins with nothing read, as in a new process.
        TimedBackend timed(makePlatformSettingsBackend());
        const SettingsBackendInPlace inPlace(timed);
        opens.take(name);
        {
            const WindowSet windows;
            checkNoBox(boxes, QStringLiteral("Start-up"));
        }
        settle();
        const int openedNow = opens.take(name);

        const long long started = nowNs();
        QFile plain(file);
        if (!plain.open(QIODevice::ReadOnly) || plain.readAll().isEmpty())
            fail(QStringLiteral("%1 could not be read").arg(file));
        plain.close();
        const double bareMs = msSince(started);
        opens.take(name);
        if (i < 0)
            continue;
        runbolt.push_back(timed.ms);
        bare.push_back(bareMs);
        opened = std::max(opened, openedNow);
        reads = timed.reads;
    }
    figures.push_back({QStringLiteral("settings reads at start-up"),
                       QStringLiteral("reading the settings file once with QFile"), spread(runbolt),
                       spread(bare), QStringLiteral("ms"), 3.0});
    std::printf("settings at start-up: the file opened at most %d time(s) per start-up, %d "
                "values read\n",
                opened, reads);

    // One launch's save of its ten values, against one durable replace of as many bytes.
    const int saves = scaled(200, quick);
    const QString plainFile = QFileInfo(file).absolutePath() + QStringLiteral("/plain.conf");
    std::vector<double> save, replace;
    for (int i = -10; i < saves; ++i) {
        const bool on = i % 2 == 0;
        long long started = nowNs();
        SettingsStore().write(
            ValuesToStore()
                .number(Stored::Botbar, on ? 3 : 4)
                .text(Stored::Mapbox, on ? QStringLiteral("q2dm1") : QStringLiteral("q2dm2"))
                .flag(Stored::Usecustommaps, on)
                .flag(Stored::Useteamplay, on)
                .flag(Stored::Usefastweapons, on)
                .flag(Stored::Useviewableweapons, on)
                .flag(Stored::Useixopath, on)
                .flag(Stored::Deathmatch, on)
                .flag(Stored::Uselimits, on)
                .flag(Stored::Closeonlaunch, false));
        const double saveMs = msSince(started);
        QFile written(file);
        if (!written.open(QIODevice::ReadOnly))
            fail(QStringLiteral("%1 could not be read").arg(file));
        const QByteArray bytes = written.readAll();

        started = nowNs();
        writePlainly(plainFile, bytes);
        const double replaceMs = msSince(started);
        if (i < 0)
            continue;
        save.push_back(saveMs);
        replace.push_back(replaceMs);
    }
    QFile::remove(plainFile);
    figures.push_back({QStringLiteral("a launch's settings save, ten values"),
                       QStringLiteral("one durable replace of a file of the same size"),
                       spread(save), spread(replace), QStringLiteral("ms"), 1.5});
}

qint64 fileSize(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        fail(QStringLiteral("%1 is not there").arg(path));
    return info.size();
}

void launches(std::vector<Figure> &figures, const BenchHome &home, bool quick, bool targets)
{
    const int iterations = scaled(200, quick);
    home.activate();
    ModalAnswerer boxes;
    findControl<QAction>(Ixomain, "Closeonlaunch")->setChecked(false);
    // One launch first: the settings file and the script at the sizes a launch leaves.
    findControl<QPushButton>(Ixomain, "Launchquake")->click();
    checkNoBox(boxes, QStringLiteral("The launch"));
    home.waitForGame();
    settle();
    const QString settingsFile = SettingsStore::location();
    const QString script = home.gameDir + QStringLiteral("/baseq2/Runbolt.tmp");
    const qint64 settingsBytes = fileSize(settingsFile);
    const qint64 scriptBytes = fileSize(script);
    const LaunchFloor floor(settingsFile + QStringLiteral(".floor"), settingsBytes,
                            script + QStringLiteral(".floor"), scriptBytes, home.gameDir, home.game,
                            latin1(GameCommandLine).split(QLatin1Char(' '), Qt::SkipEmptyParts));

    std::vector<double> runboltMs, floorMs, bareMs, runboltCpu, floorCpu, bareCpu;
    const auto timed = [&home](std::vector<double> &wall, std::vector<double> &cpu,
                               const std::function<pid_t()> &start) {
        return [&home, &wall, &cpu, start](bool counted) {
            const long long cpuBefore = cpuNs();
            const long long started = nowNs();
            const pid_t pid = start();
            home.waitForGame();
            const double ms = msSince(started);
            const double cpuMs = double(cpuNs() - cpuBefore) / 1e6;
            if (pid > 0)
                reap(pid);
            settle();
            if (counted) {
                wall.push_back(ms);
                cpu.push_back(cpuMs);
            }
        };
    };
    takeTurns(iterations, 10,
              {timed(runboltMs, runboltCpu,
                     [&boxes] {
                         findControl<QPushButton>(Ixomain, "Launchquake")->click();
                         checkNoBox(boxes, QStringLiteral("The launch"));
                         // Runbolt's game is reaped by Runbolt.
                         return pid_t(0);
                     }),
               timed(floorMs, floorCpu, [&floor] { return floor.launch(); }),
               timed(bareMs, bareCpu, [&floor] { return floor.spawnOnly(); })});

    const QString on = QStringLiteral(", %1").arg(home.description);
    const QString floorName =
        QStringLiteral("the floor: durable save of %1 bytes, %2-byte script, posix_spawn")
            .arg(settingsBytes)
            .arg(scriptBytes);
    const QString spawnName = QStringLiteral("posix_spawn of the stand-in alone");
    figures.push_back({QStringLiteral("click to game running") + on, floorName, spread(runboltMs),
                       spread(floorMs), QStringLiteral("ms"), targets ? 1.3 : 0});
    figures.push_back({QStringLiteral("click to game running") + on, spawnName, spread(runboltMs),
                       spread(bareMs), QStringLiteral("ms"), 0});
    figures.push_back({QStringLiteral("click to game running, launcher's CPU") + on, floorName,
                       spread(runboltCpu), spread(floorCpu), QStringLiteral("ms"), 0});
}

// A roster of 54 bots, the most a file may hold, and its trailing line.
QByteArray rosterBytes()
{
    QByteArray bytes;
    const char *sexes[] = {"Male", "Female"};
    for (int i = 0; i < MostBotsInFile; ++i)
        bytes += QStringLiteral("Bot%1 %2 %3 %4 %5 %6\r\n")
                     .arg(i, 2, 10, QLatin1Char('0'))
                     .arg(QLatin1String(sexes[i % 2]))
                     .arg(1 + i % 3)
                     .arg(i % 4 == 0 ? QStringLiteral("SR") : QStringLiteral("Red"))
                     .arg(1 + i % 12)
                     .arg(1 + i % 99)
                     .toLatin1();
    bytes += "     \r\n";
    return bytes;
}

void writePlainly(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("%1 could not be written").arg(path));
}

// The same roster read as a plain Qt program would write it: the whole file, its lines,
// each line but the last (which is no bot) cut into its texts at the spaces. No store
// lookup, no check of what the file is, no bound on its size.
qsizetype readRosterPlainly(const QString &path, std::vector<QStringList> &bots)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1 could not be read").arg(path));
    QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    bots.clear();
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QString &line = lines[i];
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        bots.push_back(line.split(QLatin1Char(' ')));
    }
    return qsizetype(bots.size());
}

void roster(std::vector<Figure> &figures, const BenchHome &home, bool quick)
{
    const int iterations = scaled(300, quick);
    home.activate();
    const QString file = home.gameDir + QStringLiteral("/ixo/") + rosterFileName();
    const QByteArray bytes = rosterBytes();
    writePlainly(file, bytes);

    BotRosterTable table;
    std::vector<double> readRunbolt, readPlain, readBare, lookup, writeRunbolt, writeBare;
    QByteArray read;
    std::vector<QStringList> plainBots;
    takeTurns(iterations, 10,
              {[&](bool counted) {
                   const long long started = nowNs();
                   Readbotfile(table);
                   const double ms = msSince(started);
                   if (table.Botcount != MostBotsInFile)
                       fail(QStringLiteral("Readbotfile gave %1 bots, not %2")
                                .arg(table.Botcount)
                                .arg(MostBotsInFile));
                   if (counted)
                       readRunbolt.push_back(ms);
               },
               [&](bool counted) {
                   const long long started = nowNs();
                   const qsizetype bots = readRosterPlainly(file, plainBots);
                   const double ms = msSince(started);
                   if (bots != MostBotsInFile)
                       fail(QStringLiteral("the plain reader gave %1 lines").arg(bots));
                   if (counted)
                       readPlain.push_back(ms);
               },
               [&](bool counted) {
                   const long long started = nowNs();
                   {
                       QFile plain(file);
                       if (!plain.open(QIODevice::ReadOnly))
                           fail(QStringLiteral("%1 could not be read").arg(file));
                       read = plain.readAll();
                   }
                   const double ms = msSince(started);
                   if (read != bytes)
                       fail(QStringLiteral("the roster file changed between its reads and writes"));
                   if (counted)
                       readBare.push_back(ms);
               },
               [&](bool counted) {
                   // What every roster read begins with: the game directory from the store.
                   const long long started = nowNs();
                   const QString gameDir = SettingsStore().read(Stored::Quakelocation);
                   const double ms = msSince(started);
                   if (gameDir != home.gameDir)
                       fail(QStringLiteral("the store names another game directory"));
                   if (counted)
                       lookup.push_back(ms);
               }});
    takeTurns(iterations, 10,
              {[&](bool counted) {
                   const long long started = nowNs();
                   Writebotfile(table);
                   const double ms = msSince(started);
                   if (counted)
                       writeRunbolt.push_back(ms);
               },
               [&](bool counted) {
                   const long long started = nowNs();
                   writePlainly(file, bytes);
                   const double ms = msSince(started);
                   if (counted)
                       writeBare.push_back(ms);
               }});
    figures.push_back({QStringLiteral("roster read, 54 bots"),
                       QStringLiteral("a plain Qt reader of the same file"), spread(readRunbolt),
                       spread(readPlain), QStringLiteral("ms"), 1.5});
    figures.push_back({QStringLiteral("roster read, 54 bots"),
                       QStringLiteral("QFile::readAll of the same file"), spread(readRunbolt),
                       spread(readBare), QStringLiteral("ms"), 0});
    figures.push_back({QStringLiteral("  of which the game directory from the store"),
                       QStringLiteral("QFile::readAll of the roster file"), spread(lookup),
                       spread(readBare), QStringLiteral("ms"), 0});
    figures.push_back({QStringLiteral("roster write, 54 bots"),
                       QStringLiteral("QSaveFile write and commit of the same bytes"),
                       spread(writeRunbolt), spread(writeBare), QStringLiteral("ms"), 0});
}

void customMaps(std::vector<Figure> &figures, const BenchHome &home, bool quick)
{
    const int iterations = scaled(100, quick);
    constexpr int mapCount = 1000;
    home.activate();
    const QString maps = home.gameDir + QStringLiteral("/baseq2/maps");
    // Names in both cases, so that the listing's order without regard to case has work.
    for (int i = 0; i < mapCount; ++i) {
        QFile map(maps + QStringLiteral("/%1%2.bsp")
                             .arg(i % 2 == 0 ? QStringLiteral("dm") : QStringLiteral("CTF"))
                             .arg((i * 7919) % mapCount, 4, 10, QLatin1Char('0')));
        if (!map.open(QIODevice::WriteOnly))
            fail(QStringLiteral("the map files could not be made"));
    }

    ModalAnswerer boxes;
    std::vector<double> runbolt, bare;
    takeTurns(iterations, 5,
              {[&](bool counted) {
                   const long long started = nowNs();
                   findControl<QCheckBox>(Ixomain, "Usecustommaps")->setChecked(true);
                   const double ms = msSince(started);
                   checkNoBox(boxes, QStringLiteral("Ticking \"Use custom maps\""));
                   if (findControl<QComboBox>(Ixomain, "Mapbox")->count() != mapCount)
                       fail(QStringLiteral("the map box holds %1 maps, not %2")
                                .arg(findControl<QComboBox>(Ixomain, "Mapbox")->count())
                                .arg(mapCount));
                   findControl<QCheckBox>(Ixomain, "Usecustommaps")->setChecked(false);
                   settle();
                   if (counted)
                       runbolt.push_back(ms);
               },
               [&](bool counted) {
                   const long long started = nowNs();
                   const QStringList listed = QDir(maps).entryList(
                       {QStringLiteral("*.bsp")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
                   const double ms = msSince(started);
                   if (listed.size() != mapCount)
                       fail(QStringLiteral("the listing holds %1 maps, not %2")
                                .arg(listed.size())
                                .arg(mapCount));
                   if (counted)
                       bare.push_back(ms);
               }});
    figures.push_back({QStringLiteral("custom maps, 1,000 files"),
                       QStringLiteral("QDir::entryList of the same directory, mask and order"),
                       spread(runbolt), spread(bare), QStringLiteral("ms"), 1.5});
}

// A Steam installation of several libraries holding hundreds of games, Quake II among
// them in the last library: each library's app manifests in steamapps/ and each game's
// folder in steamapps/common/.
struct SteamTree
{
    QString root; // Steam's own folder, the first library
    QStringList libraries;
    QString game;      // Quake II's directory
    int manifests = 0; // in all libraries
    int entries = 0;   // files and folders below the root, the libraries included
};

SteamTree makeSteamTree(const QString &below, int libraryCount, int gamesPerLibrary)
{
    SteamTree tree;
    tree.root = below + QStringLiteral("/Steam");
    for (int i = 0; i < libraryCount; ++i)
        tree.libraries.append(i == 0 ? tree.root : below + QStringLiteral("/Library%1").arg(i));
    bool made = steamfiles::writeLibraryList(tree.root, tree.libraries);
    for (qsizetype i = 0; i < tree.libraries.size(); ++i) {
        for (int g = 0; g < gamesPerLibrary; ++g) {
            const int appId = 10000 + int(i) * 1000 + g;
            const QString folder = QStringLiteral("Game %1").arg(appId);
            made = made && steamfiles::writeManifest(tree.libraries.at(i), appId, folder, folder);
            const QString game =
                tree.libraries.at(i) + QStringLiteral("/steamapps/common/") + folder;
            for (const char *file : {"game.exe", "data/pak0.pak", "data/pak1.pak", "readme.txt"})
                made =
                    made && steamfiles::write(game + QLatin1Char('/') + QLatin1String(file), "x");
            ++tree.manifests;
        }
    }
    tree.game = steamfiles::installQuakeII(tree.libraries.last());
    ++tree.manifests;
    for (const char *file : {"quake2.exe", "baseq2/pak0.pak", "ixo/gamex86.dll", "ixo/game.so"})
        made = made && steamfiles::write(tree.game + QLatin1Char('/') + QLatin1String(file), "x");
    made = made && QFile::setPermissions(tree.game + QStringLiteral("/quake2.exe"),
                                         QFile::permissions(QStringLiteral(BENCH_STANDIN)));
    if (!made || tree.game.isEmpty())
        fail(QStringLiteral("the Steam libraries could not be made"));
    for (const QString &top : tree.libraries) {
        QDirIterator it(top, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            ++tree.entries;
        }
    }
    return tree;
}

void gameSearch(std::vector<Figure> &figures, const BenchHome &home, bool quick)
{
    const int iterations = scaled(200, quick);
    constexpr int libraryCount = 4;
    constexpr int gamesPerLibrary = 100;
    const SteamTree tree =
        makeSteamTree(home.path(QStringLiteral("steam")), libraryCount, gamesPerLibrary);
    std::printf("\nThe search for installed games: %lld libraries, %d app manifests, %d files "
                "and folders\n",
                static_cast<long long>(tree.libraries.size()), tree.manifests, tree.entries);
    std::fflush(stdout);
    const SearchPlaces places{.steamRoots = [&tree] { return QStringList{tree.root}; }};
    const auto checkFound = [&tree](const QList<GameInstall> &installs) {
        if (installs.size() != 1 ||
            QDir::fromNativeSeparators(installs.first().directory) != QDir::cleanPath(tree.game) ||
            !installs.first().runs || !installs.first().ixo)
            fail(QStringLiteral("the search found %1 installs, not Quake II alone")
                     .arg(installs.size()));
    };

    std::vector<double> search, threaded, manifests, everything;
    takeTurns(iterations, 5,
              {[&](bool counted) {
                   const long long started = nowNs();
                   const QList<GameInstall> installs = findGameInstalls(places);
                   const double ms = msSince(started);
                   checkFound(installs);
                   if (counted)
                       search.push_back(ms);
               },
               [&](bool counted) {
                   // As the settings window runs it: a thread for each source, the
                   // installs handed back through the event loop.
                   const long long started = nowNs();
                   GameSearch background;
                   QEventLoop loop;
                   QObject::connect(&background, &GameSearch::finished, &loop, &QEventLoop::quit);
                   background.start(places);
                   if (!background.done())
                       loop.exec();
                   const double ms = msSince(started);
                   checkFound(background.installs());
                   if (counted)
                       threaded.push_back(ms);
               },
               [&](bool counted) {
                   const long long started = nowNs();
                   int listed = 0;
                   for (const QString &library : tree.libraries)
                       listed +=
                           int(QDir(library + QStringLiteral("/steamapps"))
                                   .entryList({QStringLiteral("appmanifest_*.acf")}, QDir::Files)
                                   .size());
                   const double ms = msSince(started);
                   if (listed != tree.manifests)
                       fail(QStringLiteral("the listing holds %1 manifests, not %2")
                                .arg(listed)
                                .arg(tree.manifests));
                   if (counted)
                       manifests.push_back(ms);
               },
               [&](bool counted) {
                   const long long started = nowNs();
                   int listed = 0;
                   for (const QString &top : tree.libraries) {
                       QDirIterator it(top, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                       QDirIterator::Subdirectories);
                       while (it.hasNext()) {
                           it.next();
                           ++listed;
                       }
                   }
                   const double ms = msSince(started);
                   if (listed != tree.entries)
                       fail(QStringLiteral("the tree holds %1 entries, not %2")
                                .arg(listed)
                                .arg(tree.entries));
                   if (counted)
                       everything.push_back(ms);
               }});
    figures.push_back({QStringLiteral("game search, 4 libraries, 401 manifests"),
                       QStringLiteral("QDir::entryList of the libraries' manifests"),
                       spread(search), spread(manifests), QStringLiteral("ms"), 1.0});
    figures.push_back({QStringLiteral("same"), QStringLiteral("QDirIterator over the whole tree"),
                       spread(search), spread(everything), QStringLiteral("ms"), 0});
    figures.push_back({QStringLiteral("  on its threads, to the window's event loop"),
                       QStringLiteral("QDir::entryList of the libraries' manifests"),
                       spread(threaded), spread(manifests), QStringLiteral("ms"), 0});
}

// Milliseconds of processor time this process has used, user and system: the readme
// figures are given in both, since other processes on a shared machine stretch the first.
double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// A readme of the largest size shown, made of one piece repeated.
QByteArray readmeOf(const QByteArray &head, const QByteArray &piece, const QByteArray &tail)
{
    constexpr qsizetype size = 4 << 20;
    return head + piece.repeated((size - head.size() - tail.size()) / piece.size()) + tail;
}

struct ReadmeShape
{
    const char *name;
    QByteArray bytes;
    bool plainBaseline; // whether a bare QTextEdit can show the bytes in reasonable time
};

struct ReadmeRun
{
    double wallMs = 0;
    double cpuMs = 0;
};

void readme(const BenchHome &home, bool quick)
{
    home.activate();
    const int runs = quick ? 1 : 3;
    const QByteArray line = "A line of the readme, as long as the lines of a readme are.";
    const QByteArray prose = line + QByteArray(62 - line.size(), ' ') + "\r\n";
    const std::vector<ReadmeShape> shapes = {
        {"plain text, 64-byte lines", readmeOf({}, prose, {}), true},
        {"rich text, formatted paragraphs",
         readmeOf("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue128;}",
                  "{\\b\\fs28 A heading}\\par Text with {\\i italic} and {\\cf1 coloured} "
                  "words, as a readme has them in its paragraphs.\\par ",
                  "}"),
         true},
        {"plain text, 15-byte lines", readmeOf({}, "Line of text.\r\n", {}), true},
        {"rich text, 15-byte paragraphs", readmeOf("{\\rtf1 ", "\\par Line text.", "}"), false},
        {"plain text, one paragraph of words", readmeOf({}, "word ", {}), true},
        {"plain text, one run without a break", readmeOf({}, "x", {}), false},
        {"rich text, nothing but \\par", readmeOf("{\\rtf1 ", "\\par", "}"), false},
        {"plain text, nothing but line ends", readmeOf({}, "\n", {}), false},
    };
    const QString file = home.gameDir + QStringLiteral("/ixo/readme.txt");
    ModalAnswerer boxes;
    std::printf("\nThe readme viewer with a readme of 4 MiB (the largest shown), %d run(s) each,\n"
                "medians: Runbolt's \"Ixo readme.txt\" to the viewer shown, and a bare QTextEdit\n"
                "given the same bytes as plain text (setPlainText, caret at the top, shown):\n",
                runs);
    std::printf("  %-36s  %-9s  %19s  %19s  %s\n", "readme", "outcome", "Runbolt wall/CPU ms",
                "bare wall/CPU ms", "resident after");
    for (const ReadmeShape &shape : shapes) {
        if (shape.bytes.size() > 4 << 20)
            fail(QStringLiteral("a readme shape over the cap"));
        {
            QFile out(file);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                out.write(shape.bytes) != shape.bytes.size())
                fail(QStringLiteral("%1 could not be written").arg(file));
        }
        std::vector<double> wall, cpu, bareWall, bareCpu;
        QString outcome = QStringLiteral("shown");
        for (int i = 0; i < runs; ++i) {
            Readmeform->hide();
            findControl<QTextEdit>(Readmeform, "Richedit1")->clear();
            settle();
            const long long started = nowNs();
            const double cpuStarted = cpuMs();
            findControl<QAction>(Ixomain, "Ixoreadme")->trigger();
            QCoreApplication::processEvents();
            wall.push_back(msSince(started));
            cpu.push_back(cpuMs() - cpuStarted);
            const QStringList texts = boxes.texts();
            boxes.clear();
            if (!texts.isEmpty())
                outcome = QStringLiteral("refused");
            if (i == 0 && !texts.isEmpty())
                std::printf("    (%s: \"%s\")\n", shape.name, qPrintable(texts.first()));

            if (!shape.plainBaseline)
                continue;
            QTextEdit bare;
            bare.resize(findControl<QTextEdit>(Readmeform, "Richedit1")->size());
            const long long bareStarted = nowNs();
            const double bareCpuStarted = cpuMs();
            QFile in(file);
            if (!in.open(QIODevice::ReadOnly))
                fail(QStringLiteral("%1 could not be read").arg(file));
            bare.setPlainText(QString::fromLatin1(in.readAll()));
            bare.moveCursor(QTextCursor::Start);
            bare.show();
            QCoreApplication::processEvents();
            bareWall.push_back(msSince(bareStarted));
            bareCpu.push_back(cpuMs() - bareCpuStarted);
        }
        const QString bare = shape.plainBaseline ? QStringLiteral("%1 / %2")
                                                       .arg(spread(bareWall).median, 0, 'f', 0)
                                                       .arg(spread(bareCpu).median, 0, 'f', 0)
                                                 : QStringLiteral("-");
        std::printf("  %-36s  %-9s  %19s  %19s  %.0f MiB\n", shape.name, qPrintable(outcome),
                    qPrintable(QStringLiteral("%1 / %2")
                                   .arg(spread(wall).median, 0, 'f', 0)
                                   .arg(spread(cpu).median, 0, 'f', 0)),
                    qPrintable(bare), residentKiB() / 1024.0);
        std::fflush(stdout);
        Readmeform->hide();
        findControl<QTextEdit>(Readmeform, "Richedit1")->clear();
        settle();
    }
}

void manyLaunches(const BenchHome &home, bool quick)
{
    const int count = scaled(1000, quick);
    home.activate();
    ModalAnswerer boxes;
    findControl<QAction>(Ixomain, "Closeonlaunch")->setChecked(false);
    const auto launch = [&home, &boxes] {
        findControl<QPushButton>(Ixomain, "Launchquake")->click();
        checkNoBox(boxes, QStringLiteral("The launch"));
        home.waitForGame();
        settle();
    };
    // Waits until every game has ended and Runbolt has reaped it (or 10 s have passed).
    const auto gamesGone = [] {
        const long long started = nowNs();
        while (childProcesses().value_or(QList<int>()).size() > 0 && msSince(started) < 10000)
            settle();
    };
    // A few launches first, so that the counts start from a launcher that has launched.
    for (int i = 0; i < 20; ++i)
        launch();
    gamesGone();
    const int descriptorsBefore = openDescriptors();
    const std::optional<QList<int>> childrenBefore = childProcesses();
    const long rssBefore = residentKiB();
    const long long started = nowNs();
    int mostZombies = 0;
    for (int i = 0; i < count; ++i) {
        launch();
        if (i % 50 == 0)
            mostZombies = std::max(mostZombies, zombieChildren());
    }
    const double totalMs = msSince(started);
    gamesGone();
    const int descriptorsAfter = openDescriptors();
    const std::optional<QList<int>> childrenAfter = childProcesses();
    const int zombiesAfter = zombieChildren();
    const long rssAfter = residentKiB();

    std::printf("\n%d launches in a row (Close on launch off, %s), %.1f s, %.2f ms each:\n", count,
                qPrintable(home.description), totalMs / 1000, totalMs / count);
    std::printf("  open file descriptors  before %d, after %d\n", descriptorsBefore,
                descriptorsAfter);
    const auto listed = [](const std::optional<QList<int>> &children) {
        return children ? QString::number(children->size()) : QStringLiteral("(not listed)");
    };
    std::printf("  child processes        before %s, after %s (ended and not reaped after: %d; "
                "at most %d seen between launches)\n",
                qPrintable(listed(childrenBefore)), qPrintable(listed(childrenAfter)), zombiesAfter,
                mostZombies);
    std::printf("  resident memory        before %.1f MiB, after %.1f MiB, growth %ld KiB "
                "(%.2f KiB per launch)\n",
                rssBefore / 1024.0, rssAfter / 1024.0, rssAfter - rssBefore,
                double(rssAfter - rssBefore) / count);
    std::fflush(stdout);
}

} // namespace

int benchmarks(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    bool quick = false;
    bool callgrind = true;
    QString only;
    QString seedOnly;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--quick"))
            quick = true;
        else if (argument == QLatin1String("--no-callgrind"))
            callgrind = false;
        else if (argument.startsWith(QLatin1String("--only=")))
            only = argument.mid(7);
        else if (argument.startsWith(QLatin1String("--seed-home=")))
            seedOnly = QDir(argument.mid(12)).absolutePath();
        else
            fail(QStringLiteral("usage: bench_runbolt [--quick] [--no-callgrind] "
                                "[--only=startup|settings|launch|roster|maps|search|readme|many] "
                                "[--seed-home=<dir>]"));
    }
    if (!seedOnly.isEmpty()) {
        // A home to profile start-up in: bench_startup_driver run with this environment.
        QCoreApplication app(argc, argv);
        seedHome(seedOnly);
        std::printf("XDG_CONFIG_HOME=%s HOME=%s\n", qgetenv("XDG_CONFIG_HOME").constData(),
                    qgetenv("HOME").constData());
        return 0;
    }
    const auto runs = [&only](const char *part) {
        return only.isEmpty() || only == QLatin1String(part);
    };
    // Qt wants a private runtime directory; a temporary one keeps its warning away.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid()) {
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    }
    QApplication app(argc, argv);
    startDirectory();
    // The disk the tests use (their temporary directories) and a tmpfs.
    std::unique_ptr<BenchHome> memory;
    if (QFileInfo(QStringLiteral("/dev/shm")).isWritable())
        memory = std::make_unique<BenchHome>(QStringLiteral("/dev/shm"),
                                             QStringLiteral("tmpfs /dev/shm"));
    const BenchHome disk(QDir::tempPath(), QStringLiteral("test disk ") + QDir::tempPath());

    std::vector<Figure> figures;
    std::printf("Runbolt benchmarks%s; %s\n", quick ? " (quick: a tenth of the iterations)" : "",
                qPrintable(machineLoad()));
    std::fflush(stdout);
    if (runs("startup"))
        startup(figures, disk, quick, callgrind && !quick);
    if (runs("settings")) {
        disk.activate();
        settings(figures, quick);
    }
    {
        const WindowSet windows;
        if (runs("launch")) {
            launches(figures, disk, quick, true);
            if (memory)
                launches(figures, *memory, quick, false);
        }
        if (runs("roster"))
            roster(figures, disk, quick);
        if (runs("maps"))
            customMaps(figures, disk, quick);
        if (runs("search"))
            gameSearch(figures, disk, quick);
        printTable(figures);
        if (runs("readme"))
            readme(disk, quick);
        if (runs("many"))
            manyLaunches(disk, quick);
    }
    std::printf("\nAt the end: %s\n", qPrintable(machineLoad()));
    return 0;
}

int main(int argc, char *argv[])
{
    try {
        return benchmarks(argc, argv);
    } catch (const Failure &failure) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(failure.why));
        return 1;
    }
}
