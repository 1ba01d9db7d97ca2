// The Windows game on Linux: a game directory whose quake2.exe is a Windows program (the
// stand-in cross-built for Windows) is launched through the real Wine, from the main
// window's Launch button, in a Wine prefix of this test's own; a game that ends at once
// is reported; without Wine the player is told so and nothing is written or started.
#include "../launch/standin.h"
#include "app/windows.h"
#include "fakeplatform.h"
#include "main/ixo1.h"
#include "windowtest.h"

#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

namespace {

QString windowsStandin()
{
    return qEnvironmentVariable("RUNBOLT_STANDIN_WINDOWS_GAME");
}

// The game directory as Wine shows it to the game: drive Z: is the machine's root.
QString asWineSees(const QString &path)
{
    return QStringLiteral("Z:") + QString(path).replace(QLatin1Char('/'), QLatin1Char('\\'));
}

} // namespace

class TestWineLaunch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // This test's own prefix, never the user's: the rule takes $WINEPREFIX for a game
        // directory no launcher, Steam library or prefix holds.
        qputenv("WINEPREFIX", RUNBOLT_TEST_WINEPREFIX);
        qunsetenv("WINEDEBUG");
    }
    void init() { m_test = std::make_unique<WindowTest>(); }
    void cleanup()
    {
        // The launch left the game directory current: leave it before it goes.
        QDir::setCurrent(QDir::tempPath());
        m_test.reset();
        // Every program of this test's prefix ends with the case.
        if (!QStandardPaths::findExecutable(QStringLiteral("wineserver")).isEmpty())
            QProcess::execute(QStringLiteral("wineserver"), {QStringLiteral("-k")});
    }

    void gameRunsThroughWineAndReadsTheScript_data()
    {
        QTest::addColumn<bool>("closeOnLaunch");
        QTest::newRow("stay open") << false;
        QTest::newRow("close on launch") << true;
    }
    void gameRunsThroughWineAndReadsTheScript()
    {
        QFETCH(bool, closeOnLaunch);
        if (const char *missing = missingForWine())
            QSKIP(missing);
        const QString game = m_test->home.makeGameDir();
        const QString record = installWindowsGame(game);
        seedStore(
            {{Stored::Quakelocation, game}, {Stored::Closeonlaunch, closeOnLaunch ? "1" : "0"}});
        if (closeOnLaunch) {
            // The whole program in a child: it ends with status 0 once the game runs.
            // Its output goes to a file: the game it starts keeps what it inherits, and a
            // pipe would stay open as long as Wine's server runs.
            const QString output = m_test->home.path(QStringLiteral("driver.txt"));
            QProcess program;
            program.setStandardOutputFile(output);
            program.setStandardErrorFile(QProcess::nullDevice());
            program.start(QStringLiteral(RUNBOLT_LAUNCH_DRIVER));
            QVERIFY(program.waitForFinished(120000));
            QCOMPARE(program.exitCode(), 0);
            QCOMPARE(TestHome::readBytes(output), QByteArray());
        } else {
            m_test->start();
            QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        }
        QTRY_VERIFY_WITH_TIMEOUT(standinRuns(record).size() == 1, 120000);
        const StandinRun run = standinRuns(record).first();
        QCOMPARE(run.cwd, asWineSees(canonical(game)));
        QCOMPARE(run.commandLine,
                 QStringLiteral("\"%1\" +set game ixo +deathmatch 1 +exec runbolt.tmp")
                     .arg(asWineSees(canonical(game) + QStringLiteral("/quake2.exe"))));
        // The game found the script Runbolt wrote, by the name its command line gives.
        const QByteArray script = TestHome::readBytes(game + QStringLiteral("/baseq2/Runbolt.tmp"));
        QVERIFY2(
            TestHome::readBytes(record).contains("script=" + script.left(script.indexOf('\n') + 1)),
            TestHome::readBytes(record).constData());
        // The game ended well: nothing is reported.
        QTest::qWait(0);
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void gameThatEndsAtOnceIsReported()
    {
        if (const char *missing = missingForWine())
            QSKIP(missing);
        const QString game = m_test->home.makeGameDir();
        const QString record = installWindowsGame(game);
        qputenv("RUNBOLT_STANDIN_FAIL", "5");
        seedStore({{Stored::Quakelocation, game}, {Stored::Closeonlaunch, "0"}});
        m_test->start();
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        qunsetenv("RUNBOLT_STANDIN_FAIL");
        QTRY_VERIFY_WITH_TIMEOUT(!m_test->answerer.boxes().isEmpty(), 120000);
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        const QString text = m_test->answerer.boxes().first().text;
        QVERIFY2(text.startsWith(QStringLiteral("Quake 2 ended at once with exit status 5. The "
                                                "last lines it printed:\n\n")),
                 qPrintable(text));
        QVERIFY2(text.endsWith(QStringLiteral("stand-in game: cannot go on")), qPrintable(text));
        QCOMPARE(standinRuns(record).size(), 1);
    }

    // No Wine anywhere: the player is told the game is a Windows program and which
    // package brings Wine; nothing is written or started.
    void withoutWineThePlayerIsToldWhatToInstall()
    {
        FakePlatform fake;
        fake.onPath.insert(QStringLiteral("wine"), QString());
        const QString game = m_test->home.makeGameDir();
        QFile exe(game + QStringLiteral("/quake2.exe"));
        QVERIFY(exe.open(QIODevice::WriteOnly));
        exe.write("MZ a Windows program");
        exe.close();
        seedStore({{Stored::Quakelocation, game}, {Stored::Closeonlaunch, "1"}});
        m_test->start();
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        QCOMPARE(m_test->answerer.texts(),
                 QStringList{QStringLiteral(
                                 "%1 is a Windows program, and Wine, which runs Windows programs, "
                                 "is not installed. Install it (on Debian and Ubuntu the package "
                                 "\"wine\": sudo apt install wine), then launch again.")
                                 .arg(game + QStringLiteral("/quake2.exe"))});
        QVERIFY(fake.started.isEmpty());
        QVERIFY(!QFile::exists(game + QStringLiteral("/baseq2/Runbolt.tmp")));
        QCOMPARE(m_test->home.rawStoredText(QStringLiteral("Closeonlaunch")), QStringLiteral("1"));
    }

private:
    // Why a case that starts the Windows stand-in through Wine cannot run here, or
    // nothing. (QSKIP ends only the function it is written in: each case asks this.)
    static const char *missingForWine()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("wine")).isEmpty())
            return "Wine is not installed (the test command installs it)";
        if (windowsStandin().isEmpty())
            return "no Windows stand-in: ctest names the one built with mingw-w64 (the test "
                   "command installs it)";
        return nullptr;
    }

    QString installWindowsGame(const QString &game)
    {
        const QString record = m_test->home.path(QStringLiteral("record.txt"));
        if (!QFile::copy(windowsStandin(), game + QStringLiteral("/quake2.exe")))
            qFatal("the Windows stand-in could not be copied");
        qputenv("RUNBOLT_STANDIN_RECORD", QFile::encodeName(record));
        return record;
    }

    std::unique_ptr<WindowTest> m_test;
};

QTEST_MAIN(TestWineLaunch)
#include "test_winelaunch.moc"
