// Starting the game: the program comes from the game directory only, gets the exact
// arguments and runs in the game directory; anything else starts nothing.
#include "launch/gamestart.h"
#include "standin.h"
#include "testhome.h"

#include <QtTest>

class TestGameStart : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(standinGame()).isExecutable(), "RUNBOLT_STANDIN_GAME names no program");
        m_cwd = QDir::currentPath();
        m_path = qgetenv("PATH");
    }

    void init()
    {
        m_home = std::make_unique<TestHome>();
        m_record = m_home->path(QStringLiteral("record.txt"));
        qputenv("RUNBOLT_STANDIN_RECORD", QFile::encodeName(m_record));
        m_game = m_home->makeGameDir();
    }

    void cleanup()
    {
        // The working directory is put back before the home is destroyed, so the process is never
        // left inside a deleted folder.
        QDir::setCurrent(m_cwd);
        qputenv("PATH", m_path);
        m_home.reset();
    }

    void commandLineIsFixed()
    {
        // The arguments are one fixed text that begins with a space and does not change with any
        // choice.
        QCOMPARE(QString::fromLatin1(GameCommandLine.data(), GameCommandLine.size()),
                 QStringLiteral(" +set game ixo +deathmatch 1 +exec runbolt.tmp"));
    }

    void programIsChosenInTheGameDirectory_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("chosen");
        // With nothing present, the row still expects the path of "quake2" even though no such
        // file exists.
        QTest::newRow("nothing there") << QStringList() << "quake2";
        QTest::newRow("quake2.exe") << QStringList{"quake2.exe"} << "quake2.exe";
        QTest::newRow("quake2") << QStringList{"quake2"} << "quake2";
        // When both are runnable, quake2.exe comes first.
        QTest::newRow("both: quake2.exe wins")
            << QStringList{"quake2.exe", "quake2"} << "quake2.exe";
        // What a Windows install copied over leaves beside a working quake2.
        QTest::newRow("quake2.exe not executable")
            << QStringList{"quake2", "quake2.exe not executable"} << "quake2";
        QTest::newRow("empty quake2.exe") << QStringList{"quake2", "quake2.exe empty"} << "quake2";
        QTest::newRow("directory named quake2.exe")
            << QStringList{"quake2", "quake2.exe directory"} << "quake2";
        QTest::newRow("dangling quake2.exe link")
            << QStringList{"quake2", "quake2.exe dangling"} << "quake2";
        // A symlink to a runnable program outside the game directory counts as a runnable
        // quake2.exe, unlike the dangling link above.
        QTest::newRow("link to a runnable quake2.exe")
            << QStringList{"quake2", "quake2.exe link"} << "quake2.exe";
        // On a Windows file system every file may be executed.
        QTest::newRow("Windows quake2.exe that may be executed")
            << QStringList{"quake2", "quake2.exe windows"} << "quake2";
        // With no quake2 the system may still know how to run it (through Wine).
        QTest::newRow("Windows quake2.exe alone")
            << QStringList{"quake2.exe windows"} << "quake2.exe";
    }
    void programIsChosenInTheGameDirectory()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, chosen);
        const QString exe = m_game + QStringLiteral("/quake2.exe");
        for (const QString &name : present) {
            if (name == QLatin1String("quake2.exe not executable")) {
                QVERIFY(installStandin(m_game, QStringLiteral("quake2.exe")));
                QVERIFY(QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner));
            } else if (name == QLatin1String("quake2.exe windows")) {
                TestHome::writeBytes(exe, QByteArrayLiteral("MZ\x90\0\x03\0\0\0"));
                QVERIFY(QFile::setPermissions(exe, QFile::ReadOwner | QFile::WriteOwner |
                                                       QFile::ExeOwner));
            } else if (name == QLatin1String("quake2.exe empty")) {
                TestHome::writeBytes(exe, QByteArray());
            } else if (name == QLatin1String("quake2.exe directory")) {
                QVERIFY(QDir(m_game).mkdir(QStringLiteral("quake2.exe")));
            } else if (name == QLatin1String("quake2.exe dangling")) {
                QVERIFY(QFile::link(m_home->path(QStringLiteral("nowhere")), exe));
            } else if (name == QLatin1String("quake2.exe link")) {
                QVERIFY(installStandin(m_home->path(), QStringLiteral("engine")));
                QVERIFY(QFile::link(m_home->path(QStringLiteral("engine")), exe));
            } else {
                QVERIFY(installStandin(m_game, name));
            }
        }
        // In every row the expected result is the game directory joined with the chosen name,
        // whether or not that file exists.
        QCOMPARE(gameProgramPath(m_game), m_game + QLatin1Char('/') + chosen);
        // Only rows with a quake2 present are started. The start has to run the very program that
        // gameProgramPath chose.
        if (present.contains(QStringLiteral("quake2"))) {
            // And that is the program that starts.
            QCOMPARE(startGame(m_game), GameStart::Started);
            QTRY_VERIFY_WITH_TIMEOUT(!standinRuns(m_record).isEmpty(), 20000);
            QCOMPARE(standinRuns(m_record).first().cwd, canonical(m_game));
        }
    }

    void startsWithExactArgumentsInTheGameDirectory_data()
    {
        QTest::addColumn<QString>("installedAs");
        QTest::addColumn<QString>("programName");
        // An empty programName leaves the choice to startGame. "standin" asks for a program that
        // is neither quake2 nor quake2.exe.
        QTest::newRow("quake2.exe") << "quake2.exe" << QString();
        QTest::newRow("quake2 when there is no quake2.exe") << "quake2" << QString();
        QTest::newRow("another name asked for") << "standin"
                                                << "standin";
    }
    void startsWithExactArgumentsInTheGameDirectory()
    {
        QFETCH(QString, installedAs);
        QFETCH(QString, programName);
        QVERIFY(installStandin(m_game, installedAs));
        // Started from elsewhere: the game still runs in its own directory.
        QVERIFY(QDir::setCurrent(m_home->path()));
        // The game must run in the game directory, which means startGame sets the child's working
        // directory rather than relying on the launcher's.
        QCOMPARE(startGame(m_game, programName), GameStart::Started);
        QTRY_VERIFY_WITH_TIMEOUT(!standinRuns(m_record).isEmpty(), 20000);
        const QList<StandinRun> runs = standinRuns(m_record);
        // Exactly one recorded run: the program is not started twice for one call.
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().cwd, canonical(m_game));
        QCOMPARE(runs.first().args, expectedGameArguments());
        // Starting the game leaves the launcher's own working directory where it was.
        QCOMPARE(QDir::currentPath(), canonical(m_home->path()));
    }

    // The game leads a session of its own: a signal sent to the launcher's terminal
    // (Ctrl+C in the shell that started it) does not reach the game.
    void gameRunsInASessionOfItsOwn()
    {
#ifdef Q_OS_WIN
        // QSKIP ends this test here on Windows.
        QSKIP("sessions are a POSIX matter");
#endif
        QVERIFY(installStandin(m_game, QStringLiteral("quake2")));
        QCOMPARE(startGame(m_game), GameStart::Started);
        QTRY_VERIFY_WITH_TIMEOUT(!standinRuns(m_record).isEmpty(), 20000);
        QVERIFY(TestHome::readBytes(m_record).split('\n').contains("session=own"));
    }

    // Each setup leaves the game directory with nothing that may be started. "none" matches no
    // branch below and so leaves the directory empty.
    void nothingRunnableStartsNothing_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("no program") << "none";
        QTest::newRow("directory named quake2.exe") << "exe directory";
        QTest::newRow("directory named quake2") << "directory";
        QTest::newRow("quake2.exe not executable") << "exe not executable";
        QTest::newRow("quake2 not executable") << "not executable";
        QTest::newRow("quake2 that cannot run") << "cannot run";
        QTest::newRow("quake2.exe dangling link") << "dangling";
        QTest::newRow("game directory missing") << "missing";
        QTest::newRow("game directory relative") << "relative";
    }
    void nothingRunnableStartsNothing()
    {
        QFETCH(QString, setup);
        QString game = m_game;
        const QFile::Permissions readable =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        if (setup == QLatin1String("exe directory")) {
            QVERIFY(QDir(m_game).mkdir(QStringLiteral("quake2.exe")));
        } else if (setup == QLatin1String("directory")) {
            QVERIFY(QDir(m_game).mkdir(QStringLiteral("quake2")));
        } else if (setup == QLatin1String("exe not executable")) {
            QVERIFY(installStandin(m_game, QStringLiteral("quake2.exe")));
            QVERIFY(QFile::setPermissions(m_game + QStringLiteral("/quake2.exe"), readable));
        } else if (setup == QLatin1String("not executable")) {
            QVERIFY(installStandin(m_game, QStringLiteral("quake2")));
            QVERIFY(QFile::setPermissions(m_game + QStringLiteral("/quake2"), readable));
        } else if (setup == QLatin1String("cannot run")) {
            // Executable, but no program the system can load.
            TestHome::writeBytes(m_game + QStringLiteral("/quake2"), "not a program\n");
            // The execute bits for owner and others are set, so the refusal has to come from the
            // file not loading as a program, not from its permissions.
            QVERIFY(QFile::setPermissions(m_game + QStringLiteral("/quake2"),
                                          readable | QFile::ExeOwner | QFile::ExeOther));
        } else if (setup == QLatin1String("dangling")) {
            QVERIFY(QFile::link(m_home->path(QStringLiteral("nowhere")),
                                m_game + QStringLiteral("/quake2.exe")));
        } else if (setup == QLatin1String("missing")) {
            // A path under the home that is never created.
            game = m_home->path(QStringLiteral("no-such-game"));
        } else if (setup == QLatin1String("relative")) {
            QVERIFY(installStandin(m_game, QStringLiteral("quake2")));
            QVERIFY(QDir::setCurrent(m_home->path()));
            // A bare relative name, read from the home as the current directory. The row expects
            // NotStarted even though a runnable quake2 lies in the real game directory.
            game = QStringLiteral("quake2");
        }
        QCOMPARE(startGame(game), GameStart::NotStarted);
        expectNothingElseStarted(m_home->path(QStringLiteral("sentinel")), m_record);
    }

    void programIsNeverSoughtOutsideTheGameDirectory()
    {
        const QString decoys = m_home->path(QStringLiteral("decoys"));
        QVERIFY(QDir().mkpath(decoys));
        for (const QString &name : {QStringLiteral("quake2.exe"), QStringLiteral("quake2")}) {
            QVERIFY(installStandin(decoys, name));
            QVERIFY(installStandin(m_game + QStringLiteral("/baseq2"), name));
        }
        qputenv("PATH", QFile::encodeName(decoys) + ':' + m_path);
        QVERIFY(QDir::setCurrent(decoys));
        QCOMPARE(startGame(m_game), GameStart::NotStarted);
        expectNothingElseStarted(m_home->path(QStringLiteral("sentinel")), m_record);
    }

private:
    // unique_ptr so that init can make a fresh home for each test and cleanup can drop it.
    std::unique_ptr<TestHome> m_home;
    QString m_record;
    QString m_game;
    // Set once in initTestCase, and put back by cleanup after every test.
    QString m_cwd;
    QByteArray m_path;
};

QTEST_GUILESS_MAIN(TestGameStart)
#include "test_gamestart.moc"
