// The launch sequence against a real settings store and a real game directory, both in
// temporary directories, with the stand-in game in place of the engine.
#include "app/gamedir.h"
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "app/textfile.h"
#include "fileprobe.h"
#include "filesizelimit.h"
#include "launch/launchsequence.h"
#include "launchfixtures.h"
#include "standin.h"
#include "startdirectory.h"
#include "storedtext.h"
#include "testhome.h"

#include <QSettings>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Each test function runs against a fresh TestHome whose settings already name a new game
// directory, while m_start stays the same start directory for the whole run; tests that move the
// current directory or change PATH rely on cleanup to put them back.
class TestLaunchSequence : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(standinGame()).isExecutable(), "RUNBOLT_STANDIN_GAME names no program");
        QVERIFY(m_start.enter());
        m_path = qgetenv("PATH");
    }

    // Runs before every test function and every data row, so each row starts with an empty record
    // and a game directory stored under Quakelocation.
    void init()
    {
        // Earlier tests leave the current directory inside a home that is about to be replaced, so
        // it is reset before the new home is made.
        QVERIFY(QDir::setCurrent(m_start.path()));
        m_home = std::make_unique<TestHome>();
        m_record = m_home->path(QStringLiteral("record.txt"));
        qputenv("RUNBOLT_STANDIN_RECORD", QFile::encodeName(m_record));
        m_game = m_home->makeGameDir();
        m_baseq2 = m_game + QStringLiteral("/baseq2");
        SettingsStore store;
        store.write(Stored::Quakelocation, m_game);
    }

    // The current directory is moved out of the home first, because several tests leave it inside
    // the home, and only then is the home removed.
    void cleanup()
    {
        QDir::setCurrent(m_start.path());
        qputenv("PATH", m_path);
        for (const QString &name : {QStringLiteral("quake2.exe"), QStringLiteral("quake2"),
                                    QStringLiteral("Runbolt.tmp")})
            QFile::remove(m_start.path() + QLatin1Char('/') + name);
        m_home.reset();
    }

    // The third row installs only quake2, so the launch must fall back to it when there is no
    // quake2.exe.
    void storesWritesAndStarts_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("closeOnLaunch");
        QTest::newRow("quake2.exe, close on launch") << "quake2.exe" << true;
        QTest::newRow("quake2.exe, stay") << "quake2.exe" << false;
        QTest::newRow("quake2 when there is no quake2.exe") << "quake2" << true;
    }
    void storesWritesAndStarts()
    {
        QFETCH(QString, program);
        QFETCH(bool, closeOnLaunch);
        QVERIFY(installStandin(m_game, program));
        {
            SettingsStore store;
            // Total is written in raw form, and the differing c.Total below shows the script takes
            // the stored value: the expected dmflags line reads 532, not that text.
            writeRawText(Stored::Total, QStringLiteral("532"));
        }
        LaunchChoices c;
        c.Botbar = 2;
        // The accented letter and the space survive into the script line, while the .bsp extension
        // is dropped: the expected line is "map m\xe9 map".
        c.Mapbox = QStringLiteral("m\u00e9 map.bsp");
        c.Usecustommaps = true;
        c.Useteamplay = true;
        c.Usefastweapons = false;
        c.Useviewableweapons = true;
        c.Useixopath = false;
        c.Deathmatch = true;
        c.Uselimits = true;
        c.Playerteam = QStringLiteral("red team");
        c.Fragcheckbox = true;
        c.Fragbar = 20;
        c.Timecheckbox = false;
        c.Timebar = 10;
        c.Total = QStringLiteral("not what is stored");

        // The game runs as a separate process, so Started only says it was launched; its record
        // appears later and is polled for up to 20 seconds.
        QCOMPARE(runLaunchSequence(c, closeOnLaunch), GameStart::Started);

        QTRY_VERIFY_WITH_TIMEOUT(!standinRuns(m_record).isEmpty(), 20000);
        const QList<StandinRun> runs = standinRuns(m_record);
        QCOMPARE(runs.size(), 1);
        // Paths are compared in canonical form because the temporary directories may be reached
        // through links.
        QCOMPARE(runs.first().cwd, canonical(m_game));
        QCOMPARE(runs.first().args, expectedGameArguments());
        // A successful launch leaves the test process itself in the game directory, unlike the
        // failing cases, which keep the current directory.
        QCOMPARE(QDir::currentPath(), canonical(m_game));

        // QSettings reads the INI file directly, bypassing SettingsStore, so the comparison sees
        // the stored text form, with booleans as "1" and "0".
        const QSettings raw(m_home->settingsFile(), QSettings::IniFormat);
        const QList<std::pair<const char *, QString>> stored{
            {"Botbar", "2"},         {"Mapbox", QStringLiteral("m\u00e9 map.bsp")},
            {"Usecustommaps", "1"},  {"Useteamplay", "1"},
            {"Usefastweapons", "0"}, {"Useviewableweapons", "1"},
            {"Useixopath", "0"},     {"Deathmatch", "1"},
            {"Uselimits", "1"},      {"Closeonlaunch", closeOnLaunch ? "1" : "0"},
        };
        for (const auto &[name, text] : stored)
            QCOMPARE(raw.value(QLatin1String(name)).toString(), text);
        // Twelve keys in all, so Playerteam, the frag and time values and c.Total add no keys of
        // their own.
        QCOMPARE(raw.allKeys().size(), 12); // the ten, the game directory and Total

        // Every line ends in CR LF; teamplay adds the cmd ixo_join line, the frag box adds
        // fraglimit, and with Timecheckbox false no time limit line appears.
        const QByteArray expected = QByteArray("echo\r\n"
                                               "echo ************************************\r\n"
                                               "echo *--==RunBolt variables accepted==--*\r\n"
                                               "echo *----------------------------------*\r\n"
                                               "echo *--Visit the Runbolt homepage at---*\r\n"
                                               "echo *------www.example.org/runbolt-----*\r\n"
                                               "echo *----------------------------------*\r\n"
                                               "echo *-----Visit the Ixo homepage at----*\r\n"
                                               "echo *--------www.example.org/ixo-------*\r\n"
                                               "echo ************************************\r\n"
                                               "echo\r\n"
                                               "maxclients 32\r\n"
                                               "dmflags 532\r\n"
                                               "map m\xe9 map\r\n"
                                               "ixo_teamplay 1\r\n"
                                               "cmd ixo_join red team\r\n"
                                               "ixo_fastweaps 0\r\n"
                                               "ixo_viewweaps 1\r\n"
                                               "ixo_path 0\r\n"
                                               "fraglimit 20\r\n"
                                               "ixo\r\n"
                                               "wait 100\r\n"
                                               "ixo\r\n"
                                               "wait 100\r\n");
        QCOMPARE(TestHome::readBytes(m_baseq2 + QStringLiteral("/Runbolt.tmp")), expected);
        // The name on the command line reaches the same script.
        QCOMPARE(readLink(m_baseq2 + QStringLiteral("/runbolt.tmp")),
                 QStringLiteral("Runbolt.tmp"));
        QCOMPARE(TestHome::readBytes(m_baseq2 + QStringLiteral("/runbolt.tmp")), expected);
        // QDir::System makes links, even dangling ones, count, so exactly two entries means no
        // temporary or leftover file stays beside the script.
        QCOMPARE(QDir(m_baseq2).entryList(QDir::Files | QDir::System).size(), 2);
    }

    // Rows cover an empty game directory, a directory named quake2.exe, and a quake2.exe without
    // execute permission, each in one of the two close modes.
    void failedStartIsReportedInBothModes_data()
    {
        QTest::addColumn<bool>("closeOnLaunch");
        QTest::addColumn<QString>("setup");
        QTest::newRow("close on launch, nothing there") << true << "none";
        QTest::newRow("stay, nothing there") << false << "none";
        QTest::newRow("directory named quake2.exe") << true << "exe directory";
        QTest::newRow("quake2.exe not executable") << false << "exe not executable";
    }
    void failedStartIsReportedInBothModes()
    {
        QFETCH(bool, closeOnLaunch);
        QFETCH(QString, setup);
        if (setup == QLatin1String("exe directory")) {
            QVERIFY(QDir(m_game).mkdir(QStringLiteral("quake2.exe")));
        } else if (setup == QLatin1String("exe not executable")) {
            QVERIFY(installStandin(m_game, QStringLiteral("quake2.exe")));
            QVERIFY(QFile::setPermissions(m_game + QStringLiteral("/quake2.exe"),
                                          QFile::ReadOwner | QFile::WriteOwner));
        }
        // A start that fails gives NotStarted rather than an exception, and only after the choices
        // are stored and the script is written.
        QCOMPARE(runLaunchSequence(firstRun(), closeOnLaunch), GameStart::NotStarted);
        // The values and the script are there all the same.
        const QSettings raw(m_home->settingsFile(), QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("Closeonlaunch")).toString(),
                 QString::fromLatin1(closeOnLaunch ? "1" : "0"));
        QCOMPARE(raw.value(QStringLiteral("Botbar")).toString(), QStringLiteral("3"));
        // The expected bytes come from BuildLaunchScript through fileBytes rather than a literal,
        // so this checks that the file was written for these choices.
        QCOMPARE(TestHome::readBytes(m_baseq2 + QStringLiteral("/Runbolt.tmp")),
                 fileBytes(BuildLaunchScript(firstRun())));
        expectNothingElseStarted(m_home->path(QStringLiteral("sentinel")), m_record);
    }

    // A Windows install copied over leaves a quake2.exe that cannot run beside the
    // working quake2: the launch starts quake2.
    void quake2ExeThatCannotRunGivesWay_data()
    {
        QTest::addColumn<QString>("decoy");
        QTest::newRow("empty file, not executable") << "empty";
        QTest::newRow("directory") << "directory";
    }
    void quake2ExeThatCannotRunGivesWay()
    {
        QFETCH(QString, decoy);
        // The working quake2 is installed first; each row then adds a quake2.exe that exists but
        // cannot be run.
        QVERIFY(installStandin(m_game, QStringLiteral("quake2")));
        if (decoy == QLatin1String("empty"))
            TestHome::writeBytes(m_game + QStringLiteral("/quake2.exe"), QByteArray());
        else
            QVERIFY(QDir(m_game).mkdir(QStringLiteral("quake2.exe")));
        // Started with the quake2 run recorded shows the unusable quake2.exe is passed over
        // instead of ending the launch as NotStarted.
        QCOMPARE(runLaunchSequence(firstRun(), true), GameStart::Started);
        QTRY_VERIFY_WITH_TIMEOUT(!standinRuns(m_record).isEmpty(), 20000);
        QCOMPARE(standinRuns(m_record).first().cwd, canonical(m_game));
        QCOMPARE(standinRuns(m_record).first().args, expectedGameArguments());
    }

    // A link planted at the script's name: refused, nothing written through it, nothing
    // started; the ten values are stored all the same.
    void linkAtTheScriptNameIsRefused_data()
    {
        // Targets are resolved from baseq2: ../gone.txt would land in the game directory, ".." is
        // the game directory itself, and ../../outside.txt names the file written below.
        QTest::addColumn<QString>("target");
        QTest::newRow("file outside the game directory") << "../../outside.txt";
        QTest::newRow("dangling") << "../gone.txt";
        QTest::newRow("directory") << "..";
    }
    void linkAtTheScriptNameIsRefused()
    {
        QFETCH(QString, target);
        QVERIFY(installStandin(m_game, QStringLiteral("quake2")));
        const QString outside = m_home->path(QStringLiteral("outside.txt"));
        TestHome::writeBytes(outside, "the user's own file");
        const QString script = m_baseq2 + QStringLiteral("/Runbolt.tmp");
        // ::symlink stores the target text exactly as given, so readLink can later be compared
        // with the row's string.
        QCOMPARE(
            ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(script).constData()),
            0);
        // The listing includes hidden and system entries so a dangling link or a stray temporary
        // file would show up as a difference.
        const QStringList before = QDir(m_baseq2).entryList(QDir::AllEntries | QDir::System |
                                                            QDir::Hidden | QDir::NoDotAndDotDot);
        LaunchChoices c = firstRun();
        c.Botbar = 6;
        // A refused link throws RunboltError instead of returning NotStarted; reaching the next
        // line would mean the sequence went on.
        try {
            runLaunchSequence(c, true);
            QFAIL("the script was written through the link");
        } catch (const RunboltError &e) {
            QCOMPARE(e.message(),
                     QStringLiteral("baseq2/Runbolt.tmp is a link; Runbolt does not write "
                                    "through links. Remove it and launch again"));
        }
        // The link itself is left as it was, neither removed nor replaced.
        QCOMPARE(readLink(script), target);
        QCOMPARE(TestHome::readBytes(outside), QByteArray("the user's own file"));
        // For the dangling row, writing through the link would have created this file.
        QVERIFY(!QFileInfo::exists(m_game + QStringLiteral("/gone.txt")));
        QCOMPARE(QDir(m_baseq2).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                          QDir::NoDotAndDotDot),
                 before);
        QCOMPARE(QDir(m_game).entryList(QDir::Files), QStringList{QStringLiteral("quake2")});
        const QSettings raw(m_home->settingsFile(), QSettings::IniFormat);
        // Botbar 6 is stored although the launch was refused, so the choices are saved before the
        // script name is checked.
        QCOMPARE(raw.value(QStringLiteral("Botbar")).toString(), QStringLiteral("6"));
        expectNothingElseStarted(m_home->path(QStringLiteral("sentinel")), m_record);
    }

    // Directories reached through links are the user's own layout.
    void linkedDirectoriesAreFollowed()
    {
        // Both baseq2 and the stored game directory are links to directories, and the launch must
        // still succeed.
        QVERIFY(installStandin(m_game, QStringLiteral("quake2")));
        const QString real = m_home->path(QStringLiteral("baseq2-elsewhere"));
        QVERIFY(QDir().rename(m_baseq2, real));
        QVERIFY(QFile::link(real, m_baseq2));
        const QString linkedGame = m_home->path(QStringLiteral("linked-game"));
        QVERIFY(QFile::link(m_game, linkedGame));
        {
            SettingsStore store;
            store.write(Stored::Quakelocation, linkedGame);
        }
        QCOMPARE(runLaunchSequence(firstRun(), false), GameStart::Started);
        QTRY_VERIFY_WITH_TIMEOUT(!standinRuns(m_record).isEmpty(), 20000);
        // The script and its lower-case link land in the real directory behind the baseq2 link.
        QCOMPARE(TestHome::readBytes(real + QStringLiteral("/Runbolt.tmp")),
                 fileBytes(BuildLaunchScript(firstRun())));
        QCOMPARE(readLink(real + QStringLiteral("/runbolt.tmp")), QStringLiteral("Runbolt.tmp"));
    }

    // No game directory: the ten values are stored, then the launch stops with one message
    // saying where to enter it; nothing is written anywhere and nothing is started.
    void noGameDirectoryNoLaunch_data()
    {
        // Two rows: the key is missing because the settings file is removed, or it is stored as an
        // empty string; both must give the same message.
        QTest::addColumn<bool>("stored");
        QTest::newRow("never stored") << false;
        QTest::newRow("stored empty") << true;
    }
    void noGameDirectoryNoLaunch()
    {
        QFETCH(bool, stored);
        if (stored)
            SettingsStore().write(Stored::Quakelocation, QString());
        else
            QVERIFY(QFile::remove(m_home->settingsFile()));
        // Decoys where an empty game directory would lead: the start directory.
        QVERIFY(QDir(m_start.path()).mkpath(QStringLiteral("baseq2")));
        // If an empty location were resolved against the start directory, the script would land in
        // this baseq2 and this quake2 would run.
        QVERIFY(installStandin(m_start.path(), QStringLiteral("quake2")));
        LaunchChoices c = firstRun();
        c.Botbar = 9;
        try {
            runLaunchSequence(c, true);
            QFAIL("the launch went on without a game directory");
        } catch (const RunboltError &e) {
            QCOMPARE(e.message(),
                     QStringLiteral("Runbolt does not know where Quake 2 is. Enter the Quake 2 "
                                    "directory under Options, Settings, then launch again"));
        }
        const QSettings raw(m_home->settingsFile(), QSettings::IniFormat);
        // Botbar 9 and Closeonlaunch 1 show the choices are stored before the missing directory
        // stops the launch.
        QCOMPARE(raw.value(QStringLiteral("Botbar")).toString(), QStringLiteral("9"));
        QCOMPARE(raw.value(QStringLiteral("Closeonlaunch")).toString(), QStringLiteral("1"));
        QVERIFY(QDir(m_start.path() + QStringLiteral("/baseq2")).isEmpty());
        QVERIFY(!QFile::exists(m_start.path() + QStringLiteral("/Runbolt.tmp")));
        // The absolute /baseq2 is checked too, the path an empty directory joined with "/baseq2"
        // would give.
        QVERIFY(!QFile::exists(QStringLiteral("/baseq2/Runbolt.tmp")));
        // The real game directory exists but is not stored, so nothing may reach it.
        QCOMPARE(QDir(m_baseq2).entryList(QDir::Files | QDir::System | QDir::Hidden),
                 QStringList());
        expectNothingElseStarted(m_home->path(QStringLiteral("sentinel")), m_record);
        // Cleanup removes only files in the start directory by name, so this test removes its own
        // baseq2 there.
        QVERIFY(QDir(m_start.path() + QStringLiteral("/baseq2")).removeRecursively());
    }

    void gameIsNeverSoughtOutsideTheGameDirectory()
    {
        const QString decoys = m_home->path(QStringLiteral("decoys"));
        QVERIFY(QDir().mkpath(decoys));
        for (const QString &name : {QStringLiteral("quake2.exe"), QStringLiteral("quake2")}) {
            QVERIFY(installStandin(decoys, name));
            QVERIFY(installStandin(m_start.path(), name));
            QVERIFY(installStandin(m_baseq2, name));
        }
        // PATH is restored in cleanup from the value saved in initTestCase.
        qputenv("PATH", QFile::encodeName(decoys) + ':' + m_path);
        QVERIFY(QDir::setCurrent(decoys));
        // NotStarted, not an exception: the game is simply absent from the game directory, and
        // none of the decoys may run.
        QCOMPARE(runLaunchSequence(firstRun(), true), GameStart::NotStarted);
        expectNothingElseStarted(m_home->path(QStringLiteral("sentinel")), m_record);
    }

    void gameDirectoryAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("relative to the start directory") << "relative";
        QTest::newRow("trailing separator") << "trailing";
    }
    void gameDirectoryAsTyped()
    {
        QFETCH(QString, typed);
        // The relative form is taken from startDirectory(), since a stored relative location is
        // expected to resolve against it.
        const QString location = typed == QLatin1String("relative")
                                     ? QDir(startDirectory()).relativeFilePath(m_game)
                                     : m_game + QLatin1Char('/');
        // Guards the data: the relative row must really hold a relative path and the trailing row
        // an absolute one.
        QVERIFY(QDir::isRelativePath(location) == (typed == QLatin1String("relative")));
        {
            SettingsStore store;
            store.write(Stored::Quakelocation, location);
        }
        QVERIFY(installStandin(m_game, QStringLiteral("quake2")));
        // Whatever is current when the launch begins plays no part.
        const QString elsewhere = m_home->path(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        // Moving the current directory elsewhere shows a relative location is not resolved against
        // whatever is current.
        QVERIFY(QDir::setCurrent(elsewhere));

        QCOMPARE(runLaunchSequence(firstRun(), false), GameStart::Started);
        QTRY_VERIFY_WITH_TIMEOUT(!standinRuns(m_record).isEmpty(), 20000);
        QCOMPARE(standinRuns(m_record).first().cwd, canonical(m_game));
        QCOMPARE(TestHome::readBytes(m_baseq2 + QStringLiteral("/Runbolt.tmp")),
                 fileBytes(BuildLaunchScript(firstRun())));
        // Nothing may be written into the directory that was current when the launch began.
        QVERIFY(QDir(elsewhere).isEmpty());
    }

    void missingBaseq2SavesNothingAndStartsNothing()
    {
        // With baseq2 gone the script cannot be created; the launch must fail rather than create
        // the directory or write the script somewhere else.
        QVERIFY(QDir(m_baseq2).removeRecursively());
        QVERIFY(installStandin(m_game, QStringLiteral("quake2.exe")));
        const QString elsewhere = m_home->path(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(elsewhere));
        QVERIFY(QDir::setCurrent(elsewhere));
        LaunchChoices c = firstRun();
        c.Botbar = 5;
        try {
            runLaunchSequence(c, true);
            QFAIL("the script was taken as saved");
        } catch (const RunboltError &e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot create file Runbolt.tmp"));
        }
        // The current directory is unchanged, so a failed script write happens before any move
        // into the game directory.
        QCOMPARE(QDir::currentPath(), canonical(elsewhere));
        QVERIFY(QDir(elsewhere).isEmpty());
        QVERIFY(!QFile::exists(m_start.path() + QStringLiteral("/Runbolt.tmp")));
        QVERIFY(!QFile::exists(m_game + QStringLiteral("/Runbolt.tmp")));
        const QSettings raw(m_home->settingsFile(), QSettings::IniFormat);
        // The choices, Botbar 5 here, are still stored before the script is attempted.
        QCOMPARE(raw.value(QStringLiteral("Botbar")).toString(), QStringLiteral("5"));
        QCOMPARE(raw.value(QStringLiteral("Closeonlaunch")).toString(), QStringLiteral("1"));
        expectNothingElseStarted(m_home->path(QStringLiteral("sentinel")), m_record);
    }

    void failedWriteKeepsTheEarlierScript()
    {
        QVERIFY(installStandin(m_game, QStringLiteral("quake2.exe")));
        const QByteArray earlier("echo\r\nmap base1\r\n");
        // A known earlier script must survive the failed write byte for byte.
        TestHome::writeBytes(m_baseq2 + QStringLiteral("/Runbolt.tmp"), earlier);
        LaunchChoices c = firstRun();
        c.Botbar = 31;
        c.Useteamplay = true;
        // 13 bytes of "cmd ixo_join " plus 1000 make a 1013-byte line, under the 1022 console
        // limit, so only the size limit below can stop the write.
        c.Playerteam = QString(1000, QLatin1Char('t')); // the script, not the store, grows
        QString message;
        try {
            // The limit lives only inside the try block, so it no longer holds when the files are
            // read back afterward.
            const FileSizeLimit limit(1536);
            // holds() confirms the limit took effect; without it the test could pass without any
            // write failing.
            QVERIFY(limit.holds());
            runLaunchSequence(c, true);
        } catch (const RunboltError &e) {
            message = e.message();
        }
        if (message.isEmpty()) {
            // A write taken as done starts the game: let it finish before its home goes.
            QTRY_VERIFY_WITH_TIMEOUT(!standinRuns(m_record).isEmpty(), 20000);
        }
        QCOMPARE(message, QStringLiteral("Stream write error"));
        QCOMPARE(TestHome::readBytes(m_baseq2 + QStringLiteral("/Runbolt.tmp")), earlier);
        // Exactly one file in baseq2: no partial or temporary copy remains, and no lower-case link
        // is created either.
        QCOMPARE(QDir(m_baseq2).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QStringLiteral("Runbolt.tmp")});
        const QSettings raw(m_home->settingsFile(), QSettings::IniFormat);
        // Botbar 31 and Useteamplay 1 are stored although the script write failed.
        QCOMPARE(raw.value(QStringLiteral("Botbar")).toString(), QStringLiteral("31"));
        QCOMPARE(raw.value(QStringLiteral("Useteamplay")).toString(), QStringLiteral("1"));
        expectNothingElseStarted(m_home->path(QStringLiteral("sentinel")), m_record);
    }

    void scriptNameTakenByADirectory()
    {
        QVERIFY(installStandin(m_game, QStringLiteral("quake2.exe")));
        // A directory takes the script's name, so creating the file fails with the same message as
        // a missing baseq2.
        QVERIFY(QDir(m_baseq2).mkdir(QStringLiteral("Runbolt.tmp")));
        try {
            runLaunchSequence(firstRun(), false);
            QFAIL("the script was taken as saved");
        } catch (const RunboltError &e) {
            QCOMPARE(e.message(), QStringLiteral("Cannot create file Runbolt.tmp"));
        }
        // The directory is not removed or replaced to make room for the script.
        QVERIFY(QFileInfo(m_baseq2 + QStringLiteral("/Runbolt.tmp")).isDir());
        expectNothingElseStarted(m_home->path(QStringLiteral("sentinel")), m_record);
    }

    // Rows give the lower-case name as a plain file, a dangling link, a link to an unrelated file,
    // or the link already pointing at Runbolt.tmp.
    void staleLowerCaseNameGivesWay_data()
    {
        QTest::addColumn<QString>("stale");
        QTest::newRow("old file") << "file";
        QTest::newRow("dangling link") << "dangling";
        QTest::newRow("link to another file") << "other";
        QTest::newRow("link already right") << "right";
    }
    void staleLowerCaseNameGivesWay()
    {
        QFETCH(QString, stale);
        const QString link = m_baseq2 + QStringLiteral("/runbolt.tmp");
        const QString other = m_home->path(QStringLiteral("other.cfg"));
        TestHome::writeBytes(other, "keep me");
        if (stale == QLatin1String("file"))
            TestHome::writeBytes(link, "map old\r\n");
        else if (stale == QLatin1String("dangling"))
            QVERIFY(QFile::link(m_home->path(QStringLiteral("gone")), link));
        else if (stale == QLatin1String("other"))
            QVERIFY(QFile::link(other, link));
        else
            QCOMPARE(::symlink("Runbolt.tmp", QFile::encodeName(link).constData()), 0);

        // NotStarted because no game is installed here; the script and its link are still written
        // first.
        QCOMPARE(runLaunchSequence(firstRun(), false), GameStart::NotStarted);
        // Every row ends with the relative link to Runbolt.tmp, so a stale entry at that name is
        // replaced, not written through.
        QCOMPARE(readLink(link), QStringLiteral("Runbolt.tmp"));
        QCOMPARE(TestHome::readBytes(link), fileBytes(BuildLaunchScript(firstRun())));
        // The unrelated file behind the old link keeps its bytes.
        QCOMPARE(TestHome::readBytes(other), QByteArray("keep me"));
    }

    void flagsValueOnlyWithDeathmatch_data()
    {
        QTest::addColumn<bool>("deathmatch");
        // The rows show that a missing Total gives dmflags 0, a stored one is copied as text so
        // 0042 keeps its zeros, and without deathmatch no line appears.
        QTest::addColumn<QString>("stored"); // empty: no Total stored
        QTest::addColumn<QString>("line");   // empty: no dmflags line
        QTest::newRow("on, Total missing") << true << QString() << "dmflags 0";
        QTest::newRow("on, Total stored") << true << "532"
                                          << "dmflags 532";
        QTest::newRow("on, Total as stored, not converted") << true << "0042"
                                                            << "dmflags 0042";
        QTest::newRow("off, Total stored") << false << "532" << QString();
        // A Total with a line break is never read when deathmatch is off, so it does not raise the
        // refusal seen in storedFlagsValueThatBreaksTheLineIsRefused.
        QTest::newRow("off, Total not a number") << false << "bad\nvalue" << QString();
    }
    void flagsValueOnlyWithDeathmatch()
    {
        QFETCH(bool, deathmatch);
        QFETCH(QString, stored);
        QFETCH(QString, line);
        if (!stored.isEmpty()) {
            SettingsStore store;
            writeRawText(Stored::Total, stored);
        }
        LaunchChoices c = firstRun();
        c.Deathmatch = deathmatch;
        // c.Total = "1" never appears in any row's expected line, so the script takes the stored
        // value, not this one.
        c.Total = QStringLiteral("1");
        // The result is ignored: no game is installed, and only the script is checked.
        runLaunchSequence(c, false);
        const QStringList lines =
            splitTextLines(TestHome::readBytes(m_baseq2 + QStringLiteral("/Runbolt.tmp")));
        const QStringList dmflags = lines.filter(QStringLiteral("dmflags"));
        QCOMPARE(dmflags, line.isEmpty() ? QStringList() : QStringList{line});
        if (!line.isEmpty())
            QCOMPARE(lines.at(12), line);
    }

    void flagsValueIsNotReadWithoutDeathmatch()
    {
        {
            // A hand-edited value that no reader would take.
            QSettings raw(m_home->settingsFile(), QSettings::IniFormat);
            // Stored as a list, Total has no plain text form for a text read to return.
            raw.setValue(QStringLiteral("Total"), QStringList{"1", "2"});
        }
        LaunchChoices c = firstRun();
        c.Deathmatch = false;
        // With deathmatch off the unreadable Total is never touched, so the script matches one
        // built from firstRun().
        QCOMPARE(runLaunchSequence(c, false), GameStart::NotStarted);
        QCOMPARE(TestHome::readBytes(m_baseq2 + QStringLiteral("/Runbolt.tmp")),
                 fileBytes(BuildLaunchScript(firstRun())));
        // Asked for, it is there but cannot be read: it counts as its seed, never as a
        // guess of the launch's own.
        c.Deathmatch = true;
        // With deathmatch on, the unreadable Total gives dmflags 532 instead of an error or the
        // value of c.Total.
        QCOMPARE(runLaunchSequence(c, false), GameStart::NotStarted);
        QVERIFY(splitTextLines(TestHome::readBytes(m_baseq2 + QStringLiteral("/Runbolt.tmp")))
                    .contains(QStringLiteral("dmflags 532")));
    }

    void storedFlagsValueThatBreaksTheLineIsRefused()
    {
        QVERIFY(installStandin(m_game, QStringLiteral("quake2.exe")));
        {
            SettingsStore store;
            // Unlike the deathmatch-off row above, this stored Total is read because deathmatch is
            // on.
            writeRawText(Stored::Total, QStringLiteral("532\nquit"));
        }
        LaunchChoices c = firstRun();
        c.Deathmatch = true;
        try {
            runLaunchSequence(c, true);
            QFAIL("a flags value that breaks the line was taken");
        } catch (const RunboltError &e) {
            QCOMPARE(e.message(), QStringLiteral("The stored flags value must not contain a line "
                                                 "break or a null character"));
        }
        // The refusal comes before the script file is created, so no Runbolt.tmp exists at all.
        QVERIFY(!QFile::exists(m_baseq2 + QStringLiteral("/Runbolt.tmp")));
        expectNothingElseStarted(m_home->path(QStringLiteral("sentinel")), m_record);
    }

    void textsTheScriptCannotCarry_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<bool>("teamplay");
        QTest::addColumn<QString>("team");
        QTest::addColumn<QString>("message"); // empty: accepted
        const QString mapBreak =
            QStringLiteral("The map name must not contain a line break or a null character");
        const QString teamBreak =
            QStringLiteral("The players team must not contain a line break or a null character");
        QTest::newRow("map with LF") << "q2dm1\nquit" << false << "" << mapBreak;
        QTest::newRow("map with CR") << "q2dm1\rquit" << false << "" << mapBreak;
        QTest::newRow("map with NUL")
            << QString(QStringLiteral("q2dm1") + QChar(0) + QStringLiteral("x")) << false << ""
            << mapBreak;
        // A trailing CR LF is refused too rather than trimmed.
        QTest::newRow("map with CR LF at the end") << "q2dm1\r\n" << false << "" << mapBreak;
        QTest::newRow("map beyond one byte")
            << QStringLiteral("q2dm1\u2713") << false << ""
            << QStringLiteral("The map name \"q2dm1\u2713\" holds characters that cannot be "
                              "written to Runbolt.tmp");
        QTest::newRow("team with LF") << "q2dm1" << true << "red\nquit" << teamBreak;
        QTest::newRow("team beyond one byte")
            << "q2dm1" << true << QStringLiteral("\u0433\u0440")
            << QStringLiteral("The players team \"\u0433\u0440\" holds characters that cannot be "
                              "written to Runbolt.tmp");
        // The team is checked only when teamplay writes it, so its line break passes when teamplay
        // is off.
        QTest::newRow("team with LF unused without teamplay") << "q2dm1" << false << "red\nquit"
                                                              << "";
        // Characters that fit in one byte, such as é and ÿ, are accepted.
        QTest::newRow("one-byte accents pass")
            << QStringLiteral("\u00e9t\u00e9") << true << QStringLiteral("\u00ff") << "";
        // The console reads at most 1,022 characters of a line, its carriage return not
        // counted: "map " and 1,018 more.
        const auto tooLong = [](const QString &line, int length) {
            // The message shows the first 40 characters of the line followed by an ellipsis, then
            // the line's full byte length.
            return QStringLiteral("The script line \"%1\u2026\" would be %2 bytes long, "
                                  "more than the 1022 the game's console reads in one line. "
                                  "Shorten the text, then launch again")
                .arg(line.left(40))
                .arg(length);
        };
        // "map " plus 1018 letters is exactly 1022 bytes and passes; one more letter makes 1023
        // and is refused.
        const QString longest(1018, QLatin1Char('m'));
        QTest::newRow("map as long as a console line") << longest << false << ""
                                                       << "";
        QTest::newRow("map longer than a console line")
            << longest + QLatin1Char('m') << false << ""
            << tooLong(QStringLiteral("map ") + longest, 1023);
        QTest::newRow("team longer than a console line")
            << "q2dm1" << true << QString(1010, QLatin1Char('t'))
            << tooLong(QStringLiteral("cmd ixo_join ") + QString(1010, QLatin1Char('t')), 1023);
    }
    void textsTheScriptCannotCarry()
    {
        QFETCH(QString, map);
        QFETCH(bool, teamplay);
        QFETCH(QString, team);
        QFETCH(QString, message);
        QVERIFY(installStandin(m_game, QStringLiteral("quake2.exe")));
        const QByteArray earlier("map base1\r\n");
        // An earlier script is planted so the refusal rows can show it is left untouched.
        TestHome::writeBytes(m_baseq2 + QStringLiteral("/Runbolt.tmp"), earlier);
        LaunchChoices c = firstRun();
        c.Mapbox = map;
        c.Useteamplay = teamplay;
        c.Playerteam = team;
        // Accepted rows must start the game with the script built from these exact choices.
        if (message.isEmpty()) {
            QCOMPARE(runLaunchSequence(c, false), GameStart::Started);
            QCOMPARE(TestHome::readBytes(m_baseq2 + QStringLiteral("/Runbolt.tmp")),
                     fileBytes(BuildLaunchScript(c)));
            QTRY_VERIFY_WITH_TIMEOUT(!standinRuns(m_record).isEmpty(), 20000);
            return;
        }
        try {
            runLaunchSequence(c, false);
            QFAIL("a text the script cannot carry was taken");
        } catch (const RunboltError &e) {
            QCOMPARE(e.message(), message);
        }
        // The choices are stored all the same, the earlier script stays as it was.
        SettingsStore store;
        // The map name is stored as typed, even with the characters the script refused.
        QCOMPARE(store.read(Stored::Mapbox), map);
        QCOMPARE(rawStoredText(Stored::Useteamplay), QString::fromLatin1(teamplay ? "1" : "0"));
        // Closeonlaunch is 0 because every row launches with false.
        QCOMPARE(rawStoredText(Stored::Closeonlaunch), QStringLiteral("0"));
        QCOMPARE(TestHome::readBytes(m_baseq2 + QStringLiteral("/Runbolt.tmp")), earlier);
        expectNothingElseStarted(m_home->path(QStringLiteral("sentinel")), m_record);
    }

    // The script is in the roster's code page, so a team a bot may have is one the player
    // can join; a character the code page lacks is refused, U+0080 too.
    void teamIsWrittenInTheRostersCodePage_data()
    {
        QTest::addColumn<QString>("team");
        QTest::addColumn<QByteArray>("line"); // empty: refused
        // Each row gives the exact byte line expected in the script, or an empty array for a team
        // that is refused.
        QTest::newRow("euro sign")
            << QStringLiteral("\u20ACRed") << QByteArray("cmd ixo_join \x80Red");
        QTest::newRow("typographic apostrophe")
            << QStringLiteral("Dragons\u2019") << QByteArray("cmd ixo_join Dragons\x92");
        QTest::newRow("Latin-1 letter")
            << QStringLiteral("\u00ff") << QByteArray("cmd ixo_join \xFF");
        // U+0080 fits in one byte, yet it is refused, so the conversion is not a plain
        // one-byte-per-code-point cast.
        QTest::newRow("C1 control the code page lacks")
            << QStringLiteral("R\u0080d") << QByteArray();
    }
    void teamIsWrittenInTheRostersCodePage()
    {
        QFETCH(QString, team);
        QFETCH(QByteArray, line);
        QVERIFY(installStandin(m_game, QStringLiteral("quake2.exe")));
        LaunchChoices c = firstRun();
        c.Useteamplay = true;
        c.Playerteam = team;
        if (line.isEmpty()) {
            try {
                runLaunchSequence(c, false);
                QFAIL("a team the code page cannot hold was taken");
            } catch (const RunboltError &e) {
                QCOMPARE(e.message(),
                         QStringLiteral("The players team \"%1\" holds characters that cannot be "
                                        "written to Runbolt.tmp")
                             .arg(team));
            }
            QVERIFY(!QFile::exists(m_baseq2 + QStringLiteral("/Runbolt.tmp")));
            return;
        }
        QCOMPARE(runLaunchSequence(c, false), GameStart::Started);
        const QByteArray script = TestHome::readBytes(m_baseq2 + QStringLiteral("/Runbolt.tmp"));
        // The line must be surrounded by CR LF, so a match inside another line does not count.
        QVERIFY2(script.contains("\r\n" + line + "\r\n"), script.constData());
        QTRY_VERIFY_WITH_TIMEOUT(!standinRuns(m_record).isEmpty(), 20000);
    }

    void listedMapFileIsWrittenAndCheckedByItsOwnBytes_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QByteArray>("mapfile");
        QTest::addColumn<QString>("message"); // empty: accepted
        // Mapfile carries the listed file's own bytes, which go into the script unchanged, while
        // Mapbox is only stored.
        QTest::newRow("name beyond one byte per character")
            << QStringLiteral("\u5730\u56f3.bsp") << QByteArray("\xE5\x9C\xB0\xE5\x9B\xB3.bsp")
            << "";
        QTest::newRow("name that is no text")
            << QStringLiteral("\u00e9t\u00e9.bsp") << QByteArray("\xE9t\xE9.bsp") << "";
        // A line break in the file's bytes is refused like one typed into the map name.
        QTest::newRow("name with a line break")
            << QStringLiteral("a\nquit.bsp") << QByteArray("a\nquit.bsp")
            << QStringLiteral("The map name must not contain a line break or a null character");
        // 340 characters of three bytes each: the console counts the bytes, the message
        // shows the name as it reads.
        const QString longName(340, QChar(0x5730));
        // 340 three-byte characters are 1020 bytes; with "map " and the .bsp removed the line is
        // 1024 bytes, while the message shows "map " and 36 characters, 40 in all.
        QTest::newRow("name longer than a console line in its bytes")
            << longName + QStringLiteral(".bsp") << (longName + QStringLiteral(".bsp")).toUtf8()
            << QStringLiteral("The script line \"map %1\u2026\" would be 1024 bytes long, more "
                              "than the 1022 the game's console reads in one line. Shorten the "
                              "text, then launch again")
                   .arg(longName.left(36));
    }
    void listedMapFileIsWrittenAndCheckedByItsOwnBytes()
    {
        QFETCH(QString, map);
        QFETCH(QByteArray, mapfile);
        QFETCH(QString, message);
        QVERIFY(installStandin(m_game, QStringLiteral("quake2.exe")));
        LaunchChoices c = firstRun();
        c.Usecustommaps = true;
        c.Mapbox = map;
        c.Mapfile = mapfile;
        if (message.isEmpty()) {
            QCOMPARE(runLaunchSequence(c, false), GameStart::Started);
            const QByteArray script =
                TestHome::readBytes(m_baseq2 + QStringLiteral("/Runbolt.tmp"));
            // chopped(4) drops ".bsp", matching the script line, which names the map without its
            // extension.
            QVERIFY2(script.contains("\r\nmap " + mapfile.chopped(4) + "\r\n"), script.constData());
            QCOMPARE(SettingsStore().read(Stored::Mapbox), map);
            QTRY_VERIFY_WITH_TIMEOUT(!standinRuns(m_record).isEmpty(), 20000);
            return;
        }
        try {
            runLaunchSequence(c, false);
            QFAIL("a map file name that breaks the line was taken");
        } catch (const RunboltError &e) {
            QCOMPARE(e.message(), message);
        }
        // The refusal comes before any file is created, so no script exists in baseq2.
        QVERIFY(!QFile::exists(m_baseq2 + QStringLiteral("/Runbolt.tmp")));
        expectNothingElseStarted(m_home->path(QStringLiteral("sentinel")), m_record);
    }

    void secondLaunchReplacesTheScript()
    {
        QVERIFY(installStandin(m_game, QStringLiteral("quake2")));
        QCOMPARE(runLaunchSequence(firstRun(), false), GameStart::Started);
        // The first run is waited for before the second launch so the record count rises from one
        // to two.
        QTRY_VERIFY_WITH_TIMEOUT(standinRuns(m_record).size() == 1, 20000);
        LaunchChoices c = firstRun();
        c.Botbar = 0;
        c.Mapbox = QStringLiteral("base1");
        QCOMPARE(runLaunchSequence(c, false), GameStart::Started);
        QTRY_VERIFY_WITH_TIMEOUT(standinRuns(m_record).size() == 2, 20000);
        // The second launch writes over the first script, leaving the second choices in
        // Runbolt.tmp.
        QCOMPARE(TestHome::readBytes(m_baseq2 + QStringLiteral("/Runbolt.tmp")),
                 fileBytes(BuildLaunchScript(c)));
    }

private:
    // The start directory, entered once in initTestCase and returned to before each test.
    TestStartDirectory m_start;
    // Recreated for each test, and reset last in cleanup so its directories go with it.
    std::unique_ptr<TestHome> m_home;
    QString m_record;
    QString m_game;
    QString m_baseq2;
    // PATH as it was when the run began, restored after each test.
    QByteArray m_path;
};

// Runs the tests with a core application and no GUI.
QTEST_GUILESS_MAIN(TestLaunchSequence)
#include "test_launchsequence.moc"
