// Runbolt's benchmarks, each beside a bare baseline measured in the same run:
//
//   start-up      the runbolt program's start to its main window shown, and its peak
//                 resident memory, against a Qt program that shows one empty window;
//   launch        a press of "&Launch Quake2" to the stand-in game running, against
//                 starting the same stand-in directly;
//   roster        Readbotfile and Writebotfile on a roster of 54 bots, against reading
//                 and writing the same bytes with plain file calls;
//   custom maps   ticking "Use custom maps" over 1,000 map files to the filled map box,
//                 against listing the same directory;
//   readme        "Ixo readme.txt" chosen with a readme of 4 MiB, the largest shown, of
//                 several shapes, to the viewer shown (or the refusal reported), against
//                 a bare QTextEdit showing the same bytes as plain text where Qt can;
//   1,000 launches in a row: open descriptors, child processes and resident memory
//                 before and after.
//
// Everything runs offscreen in a temporary home: the settings store is seeded as a
// returning user's and points at a temporary game directory. "--quick" runs a tenth of
// the iterations, to check that the benchmarks work; "--only=<part>" runs one part
// (startup, launch, roster, maps, readme or many), for profiling; "--seed-home=<dir>" only
// seeds a home in that directory and prints the environment that points at it, to
// profile bench_startup_driver in.
#include "benchkit.h"

#include "app/application.h"
#include "app/gamedir.h"
#include "app/settingsstore.h"
#include "app/windows.h"
#include "auxwin/readme.h"
#include "bots/roster.h"
#include "launch/gamestart.h"
#include "main/ixo1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

// The temporary home: the settings store seeded as a returning user's, the game
// directory with the stand-in game as quake2.exe, and the pipe the stand-in reports on.
class BenchHome
{
public:
    BenchHome()
    {
        if (!m_dir.isValid())
            fail(QStringLiteral("no temporary directory"));
        gameDir = seedHome(m_dir.path());

        game = gameDir + QStringLiteral("/quake2.exe");
        if (!QFile::copy(QStringLiteral(BENCH_STANDIN), game) ||
            !QFile::setPermissions(game, QFile::permissions(QStringLiteral(BENCH_STANDIN))))
            fail(QStringLiteral("the stand-in game could not be installed"));

        const QByteArray fifo = QFile::encodeName(path(QStringLiteral("report.fifo")));
        if (mkfifo(fifo.constData(), 0600) != 0)
            fail(QStringLiteral("no pipe for the stand-in's reports"));
        // Held open for reading and writing, so that the stand-in's open never waits.
        m_reports = open(fifo.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (m_reports < 0)
            fail(QStringLiteral("the stand-in's pipe cannot be opened"));
        qputenv("RUNBOLT_BENCH_REPORT", fifo);
    }
    ~BenchHome() { close(m_reports); }
    BenchHome(const BenchHome &) = delete;
    BenchHome &operator=(const BenchHome &) = delete;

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

    QString gameDir;
    QString game;

private:
    QTemporaryDir m_dir;
    int m_reports = -1;
};

// Answers a message box that a handler opens, so that a benchmark never hangs on one,
// and keeps its text: a box means the measured step did not do its work.
class BoxWatch
{
public:
    BoxWatch()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible())
                return;
            m_texts.append(box->text());
            box->done(QMessageBox::Ok);
        });
        m_timer.start();
    }
    void check(const QString &step) const
    {
        if (!m_texts.isEmpty())
            fail(QStringLiteral("%1 showed the box \"%2\"")
                     .arg(step, m_texts.join(QStringLiteral("\", \""))));
    }
    // The texts of the boxes answered since the last call.
    QStringList take() { return std::exchange(m_texts, {}); }

private:
    QTimer m_timer;
    QStringList m_texts;
};

// Lets the event loop run between two measured steps, as it does between two clicks.
void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void startup(std::vector<Figure> &figures, bool quick)
{
    const int runs = scaled(15, quick);
    const QString driver = QStringLiteral(BENCH_STARTUP_DRIVER);
    const QString bare = QStringLiteral(BENCH_BARE_WINDOW);
    std::vector<ProgramRun> runbolt, plain, labelled;
    // One run of each first, so that all start from a warm file cache; the three take
    // turns, so that a busy moment of the machine falls on all of them alike.
    for (int i = -1; i < runs; ++i) {
        const ProgramRun r = runShowingProgram(driver);
        const ProgramRun b = runShowingProgram(bare);
        const ProgramRun l = runShowingProgram(bare, {QStringLiteral("--label")});
        for (const ProgramRun *run : {&r, &b, &l}) {
            if (!run->ok)
                fail(run->failure);
        }
        if (i < 0)
            continue;
        runbolt.push_back(r);
        plain.push_back(b);
        labelled.push_back(l);
    }
    const auto medianOf = [](const std::vector<ProgramRun> &all, double ProgramRun::*field) {
        std::vector<double> values;
        for (const ProgramRun &run : all)
            values.push_back(run.*field);
        return median(values);
    };
    const QString label = QStringLiteral(" (%1 runs)").arg(runs);
    figures.push_back({QStringLiteral("start-up to main window shown") + label,
                       medianOf(runbolt, &ProgramRun::shownMs),
                       medianOf(plain, &ProgramRun::shownMs), QStringLiteral("ms"), 1.15});
    figures.push_back({QStringLiteral("start-up peak RSS") + label,
                       medianOf(runbolt, &ProgramRun::peakRssMiB),
                       medianOf(plain, &ProgramRun::peakRssMiB), QStringLiteral("MiB"), 1.2});
    std::printf("start-up, for information (medians):\n"
                "  to the window shown:  Runbolt %.1f ms, bare window %.1f ms, bare window with "
                "one label %.1f ms\n"
                "  to the process's end: Runbolt %.1f ms, bare window %.1f ms, bare window with "
                "one label %.1f ms\n"
                "  peak RSS:             Runbolt %.1f MiB, bare window %.1f MiB, bare window with "
                "one label %.1f MiB\n",
                medianOf(runbolt, &ProgramRun::shownMs), medianOf(plain, &ProgramRun::shownMs),
                medianOf(labelled, &ProgramRun::shownMs), medianOf(runbolt, &ProgramRun::exitedMs),
                medianOf(plain, &ProgramRun::exitedMs), medianOf(labelled, &ProgramRun::exitedMs),
                medianOf(runbolt, &ProgramRun::peakRssMiB),
                medianOf(plain, &ProgramRun::peakRssMiB),
                medianOf(labelled, &ProgramRun::peakRssMiB));
    std::fflush(stdout);
}

void launches(std::vector<Figure> &figures, const BenchHome &home, bool quick)
{
    const int iterations = scaled(200, quick);
    BoxWatch boxes;
    Ixomain->Closeonlaunch->setChecked(false);
    std::vector<double> runbolt, bare;
    const QStringList arguments = gameArguments();
    for (int i = -10; i < iterations; ++i) {
        long long started = nowNs();
        Ixomain->Launchquake->click();
        boxes.check(QStringLiteral("The launch"));
        home.waitForGame();
        const double launchMs = msSince(started);
        settle();

        started = nowNs();
        if (!QProcess::startDetached(home.game, arguments, home.gameDir))
            fail(QStringLiteral("the stand-in game could not be started"));
        home.waitForGame();
        const double spawnMs = msSince(started);
        settle();
        if (i < 0)
            continue;
        runbolt.push_back(launchMs);
        bare.push_back(spawnMs);
    }
    figures.push_back({QStringLiteral("launch to game running (%1 runs)").arg(iterations),
                       median(runbolt), median(bare), QStringLiteral("ms"), 1.5});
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

void roster(std::vector<Figure> &figures, const BenchHome &home, bool quick)
{
    const int iterations = scaled(300, quick);
    const QString file = home.gameDir + QStringLiteral("/ixo/") + rosterFileName();
    const QByteArray bytes = rosterBytes();
    writePlainly(file, bytes);

    BotRosterTable table;
    std::vector<double> readRunbolt, readBare, writeRunbolt, writeBare;
    for (int i = -10; i < iterations; ++i) {
        long long started = nowNs();
        Readbotfile(table);
        const double readMs = msSince(started);
        if (table.Botcount != MostBotsInFile)
            fail(QStringLiteral("Readbotfile gave %1 bots, not %2")
                     .arg(table.Botcount)
                     .arg(MostBotsInFile));

        started = nowNs();
        QByteArray read;
        {
            QFile plain(file);
            if (!plain.open(QIODevice::ReadOnly))
                fail(QStringLiteral("%1 could not be read").arg(file));
            read = plain.readAll();
        }
        const double plainReadMs = msSince(started);
        if (read != bytes)
            fail(QStringLiteral("the roster file changed between its reads and writes"));

        started = nowNs();
        Writebotfile(table);
        const double writeMs = msSince(started);

        started = nowNs();
        writePlainly(file, read);
        const double plainWriteMs = msSince(started);
        if (i < 0)
            continue;
        readRunbolt.push_back(readMs);
        readBare.push_back(plainReadMs);
        writeRunbolt.push_back(writeMs);
        writeBare.push_back(plainWriteMs);
    }
    figures.push_back({QStringLiteral("roster read, 54 bots (%1 runs)").arg(iterations),
                       median(readRunbolt), median(readBare), QStringLiteral("ms"), 2.0});
    figures.push_back({QStringLiteral("roster write, 54 bots (%1 runs)").arg(iterations),
                       median(writeRunbolt), median(writeBare), QStringLiteral("ms"), 2.0});
}

void customMaps(std::vector<Figure> &figures, const BenchHome &home, bool quick)
{
    const int iterations = scaled(100, quick);
    constexpr int mapCount = 1000;
    const QString maps = home.gameDir + QStringLiteral("/baseq2/maps");
    // Names in both cases, so that the listing's order without regard to case has work.
    for (int i = 0; i < mapCount; ++i) {
        QFile map(maps + QStringLiteral("/%1%2.bsp")
                             .arg(i % 2 == 0 ? QStringLiteral("dm") : QStringLiteral("CTF"))
                             .arg((i * 7919) % mapCount, 4, 10, QLatin1Char('0')));
        if (!map.open(QIODevice::WriteOnly))
            fail(QStringLiteral("the map files could not be made"));
    }

    BoxWatch boxes;
    std::vector<double> runbolt, bare;
    for (int i = -5; i < iterations; ++i) {
        long long started = nowNs();
        Ixomain->Usecustommaps->setChecked(true);
        const double listMs = msSince(started);
        boxes.check(QStringLiteral("Ticking \"Use custom maps\""));
        if (Ixomain->Mapbox->count() != mapCount)
            fail(QStringLiteral("the map box holds %1 maps, not %2")
                     .arg(Ixomain->Mapbox->count())
                     .arg(mapCount));
        Ixomain->Usecustommaps->setChecked(false);
        settle();

        started = nowNs();
        const QStringList listed = QDir(maps).entryList({QStringLiteral("*.bsp")}, QDir::Files,
                                                        QDir::Name | QDir::IgnoreCase);
        const double bareMs = msSince(started);
        if (listed.size() != mapCount)
            fail(QStringLiteral("the listing holds %1 maps, not %2")
                     .arg(listed.size())
                     .arg(mapCount));
        if (i < 0)
            continue;
        runbolt.push_back(listMs);
        bare.push_back(bareMs);
    }
    figures.push_back({QStringLiteral("custom maps, 1,000 files (%1 runs)").arg(iterations),
                       median(runbolt), median(bare), QStringLiteral("ms"), 1.5});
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
    BoxWatch boxes;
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
            Readmeform->Richedit1->clear();
            settle();
            const long long started = nowNs();
            const double cpuStarted = cpuMs();
            Ixomain->Ixoreadme->trigger();
            QCoreApplication::processEvents();
            wall.push_back(msSince(started));
            cpu.push_back(cpuMs() - cpuStarted);
            const QStringList texts = boxes.take();
            if (!texts.isEmpty())
                outcome = QStringLiteral("refused");
            if (i == 0 && !texts.isEmpty())
                std::printf("    (%s: \"%s\")\n", shape.name, qPrintable(texts.first()));

            if (!shape.plainBaseline)
                continue;
            QTextEdit bare;
            bare.resize(Readmeform->Richedit1->size());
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
                                                       .arg(median(bareWall), 0, 'f', 0)
                                                       .arg(median(bareCpu), 0, 'f', 0)
                                                 : QStringLiteral("-");
        std::printf(
            "  %-36s  %-9s  %19s  %19s  %.0f MiB\n", shape.name, qPrintable(outcome),
            qPrintable(
                QStringLiteral("%1 / %2").arg(median(wall), 0, 'f', 0).arg(median(cpu), 0, 'f', 0)),
            qPrintable(bare), residentKiB() / 1024.0);
        std::fflush(stdout);
        Readmeform->hide();
        Readmeform->Richedit1->clear();
        settle();
    }
}

void manyLaunches(const BenchHome &home, bool quick)
{
    const int count = scaled(1000, quick);
    BoxWatch boxes;
    Ixomain->Closeonlaunch->setChecked(false);
    // A few launches first, so that the counts start from a launcher that has launched.
    for (int i = 0; i < 20; ++i) {
        Ixomain->Launchquake->click();
        boxes.check(QStringLiteral("The launch"));
        home.waitForGame();
        settle();
    }
    const int descriptorsBefore = openDescriptors();
    const std::optional<QList<int>> childrenBefore = childProcesses();
    const long rssBefore = residentKiB();
    const long long started = nowNs();
    for (int i = 0; i < count; ++i) {
        Ixomain->Launchquake->click();
        boxes.check(QStringLiteral("The launch"));
        home.waitForGame();
        settle();
    }
    const double totalMs = msSince(started);
    settle();
    const int descriptorsAfter = openDescriptors();
    const std::optional<QList<int>> childrenAfter = childProcesses();
    const long rssAfter = residentKiB();
    const int ended = reapEndedChildren();

    std::printf("\n%d launches in a row (Close on launch off), %.1f s, %.2f ms each:\n", count,
                totalMs / 1000, totalMs / count);
    std::printf("  open file descriptors  before %d, after %d\n", descriptorsBefore,
                descriptorsAfter);
    const auto listed = [](const std::optional<QList<int>> &children) {
        return children ? QString::number(children->size()) : QStringLiteral("(not listed)");
    };
    std::printf("  child processes        before %s, after %s (ended but not reaped: %d)\n",
                qPrintable(listed(childrenBefore)), qPrintable(listed(childrenAfter)), ended);
    std::printf("  resident memory        before %.1f MiB, after %.1f MiB, growth %ld KiB "
                "(%.2f KiB per launch)\n",
                rssBefore / 1024.0, rssAfter / 1024.0, rssAfter - rssBefore,
                double(rssAfter - rssBefore) / count);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    bool quick = false;
    QString only;
    QString seedOnly;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--quick"))
            quick = true;
        else if (argument.startsWith(QLatin1String("--only=")))
            only = argument.mid(7);
        else if (argument.startsWith(QLatin1String("--seed-home=")))
            seedOnly = QDir(argument.mid(12)).absolutePath();
        else
            fail(QStringLiteral(
                "usage: bench_runbolt [--quick] "
                "[--only=startup|launch|roster|maps|readme|many] [--seed-home=<dir>]"));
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
    BenchHome home;

    std::vector<Figure> figures;
    std::printf("Runbolt benchmarks%s; %s\n", quick ? " (quick: a tenth of the iterations)" : "",
                qPrintable(machineLoad()));
    std::fflush(stdout);
    if (runs("startup"))
        startup(figures, quick);
    {
        const WindowSet windows;
        std::printf("Runbolt's six windows hold %lld widgets.\n",
                    static_cast<long long>(QApplication::allWidgets().size()));
        if (runs("launch"))
            launches(figures, home, quick);
        if (runs("roster"))
            roster(figures, home, quick);
        if (runs("maps"))
            customMaps(figures, home, quick);
        printTable(figures);
        if (runs("readme"))
            readme(home, quick);
        if (runs("many"))
            manyLaunches(home, quick);
    }
    std::printf("\nAt the end: %s\n", qPrintable(machineLoad()));
    return 0;
}
