// The settings store when its file is damaged, edited by hand, unreadable or
// unwritable: a line it cannot read gives no value and is reported by its number, every
// other value is read exactly; a write keeps every line it does not write; a failed
// write leaves the file as it was, byte for byte; two processes writing at once keep
// each other's values.
#include "app/gamedir.h"
#include "app/latin1text.h"
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "errortext.h"
#include "faultchild.h"
#include "launch/launchsequence.h"
#include "lockedsettings.h"
#include "storedtext.h"
#include "testhome.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

#include <sys/stat.h>

namespace {

const QString missing = QStringLiteral("<missing>");

QString failedToSet(const QString &name)
{
    return QStringLiteral("Failed to set data for '%1'").arg(name);
}

// What a read gives: the text, or the error's message.
QString readOutcome(const QString &name)
{
    try {
        return storedText(name, missing);
    } catch (const RunboltError &error) {
        return error.message();
    }
}

// The numbers of the lines that start-up reports, as "2,3".
QString reportedLines()
{
    QStringList numbers;
    const QRegularExpression line(QStringLiteral("^Line (\\d+): "),
                                  QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match :
         line.globalMatch(SettingsStore().unreadableReport()))
        numbers << match.captured(1);
    return numbers.join(QLatin1Char(','));
}

// The first-run seeds of the values named, as the first run writes them.
QList<NamedText> seedsOf(const QStringList &names)
{
    QList<NamedText> seeds;
    for (const StoredValue *value : Stored::all) {
        if (names.contains(valueName(*value)))
            seeds.append({valueName(*value), latin1(value->seed)});
    }
    return seeds;
}

// What start-up does with the store before any window shows its values: the report,
// then, with no game directory known, the seeding. Gives the report's lines and the
// seeding's error, or noError().
QString startUp()
{
    const QString lines = reportedLines();
    const QString seeding = errorOf([] {
        if (noGameDirectoryStored(storedGameDirectory())) {
            SettingsStore store;
            seedFirstRun(store);
        }
    });
    return lines + QStringLiteral(" | ") + seeding;
}

// A launch with the main window's ten values as the store gives them, the map as given.
QString launchWith(const QString &map)
{
    return errorOf([&map] {
        SettingsStore store;
        store.write(
            ValuesToStore()
                .number(Stored::Botbar, StrToInt(store.readNumberText(Stored::Botbar)))
                .text(Stored::Mapbox, map)
                .flag(Stored::Usecustommaps, store.readFlag(Stored::Usecustommaps))
                .flag(Stored::Useteamplay, store.readFlag(Stored::Useteamplay))
                .flag(Stored::Usefastweapons, store.readFlag(Stored::Usefastweapons))
                .flag(Stored::Useviewableweapons, store.readFlag(Stored::Useviewableweapons))
                .flag(Stored::Useixopath, store.readFlag(Stored::Useixopath))
                .flag(Stored::Deathmatch, store.readFlag(Stored::Deathmatch))
                .flag(Stored::Uselimits, store.readFlag(Stored::Uselimits))
                .flag(Stored::Closeonlaunch, store.readFlag(Stored::Closeonlaunch)));
    });
}

// The names of every seeded value but the ones given.
QStringList seededNamesBut(const QStringList &but)
{
    QStringList names;
    for (const StoredValue *value : Stored::all) {
        if (!value->seed.empty() && !but.contains(valueName(*value)))
            names.append(valueName(*value));
    }
    return names;
}

} // namespace

class TestStoreFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(QDir().mkpath(QFileInfo(m_home->settingsFile()).absolutePath()));
    }
    void cleanup() { m_home.reset(); }

    // A file edited by hand: every line the store cannot read exactly gives no value
    // and is reported by its number; the others are read as Qt's INI files spell them.
    void handEditedFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("reported");
        QTest::newRow("variant of a number")
            << QByteArray("[General]\nMapbox=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\a)\n") << missing
            << "2";
        QTest::newRow("rectangle")
            << QByteArray("[General]\nMapbox=@Rect(1 2 3 4)\n") << missing << "2";
        QTest::newRow("list with blanks")
            << QByteArray("[General]\nMapbox=q2dm1, q2dm2\n") << missing << "2";
        QTest::newRow("list of quoted texts")
            << QByteArray("[General]\nMapbox=\"q2dm1\",\"q2dm2\"\n") << missing << "2";
        // A name given twice takes its last line; the earlier one is reported.
        QTest::newRow("name twice")
            << QByteArray("[General]\nMapbox=q2dm1\nMapbox=q2dm2\n") << "q2dm2"
            << "2";
        QTest::newRow("name twice, once before any section")
            << QByteArray("Mapbox=q2dm1\n[General]\nMapbox=q2dm2\n") << "q2dm2"
            << "1";
        QTest::newRow("name twice, in two General sections")
            << QByteArray("[General]\nMapbox=q2dm1\n[Other]\nx=1\n[general]\nMapbox=q2dm2\n")
            << "q2dm2"
            << "2,3,4";
        QTest::newRow("name twice, once in capitals")
            << QByteArray("[General]\nMapbox=q2dm1\nMAPBOX=q2dm2\n") << "q2dm2"
            << "2";
        QTest::newRow("name twice, the last line unreadable")
            << QByteArray("[General]\nMapbox=q2dm1\nMapbox=q2dm2;quit\n") << missing << "2,3";
        QTest::newRow("name in capitals") << QByteArray("[General]\nMAPBOX=q2dm2\n") << "q2dm2"
                                          << "";
        QTest::newRow("escaped name")
            << QByteArray("[General]\nMap%62ox=q2dm2\n") << missing << "2";
        QTest::newRow("name twice, once among blanks")
            << QByteArray("[General]\nMapbox=q2dm1\n  Mapbox\t= q2dm2\n") << "q2dm2"
            << "2";
        QTest::newRow("name twice, carriage returns")
            << QByteArray("[General]\rMapbox=q2dm1\rMapbox=q2dm2\r") << "q2dm2"
            << "2";
        QTest::newRow("carriage return and line feed")
            << QByteArray("[General]\r\nMapbox=q2dm1\r\n") << "q2dm1"
            << "";
        QTest::newRow("not utf-8") << QByteArray("[General]\nMapbox=q2dm\xe9\n") << missing << "2";
        // A backslash that escapes nothing was typed by a person: the text is read as
        // written, every backslash kept.
        QTest::newRow("backslash before a letter beyond ASCII")
            << QByteArray("[General]\nMapbox=\\\xc3\xa9\n") << "\\\u00e9"
            << "";
        QTest::newRow("backslash before a letter")
            << QByteArray("[General]\nMapbox=C:\\quake2\n") << "C:\\quake2"
            << "";
        QTest::newRow("Windows path with an escape's letter")
            << QByteArray("[General]\nMapbox=C:\\Games\\new\n") << "C:\\Games\\new"
            << "";
        QTest::newRow("shell's escaped blank")
            << QByteArray("[General]\nMapbox=My\\ Games\n") << "My\\ Games"
            << "";
        QTest::newRow("backslash at the end of the line")
            << QByteArray("[General]\nMapbox=q2\\\ndm1\n") << "q2\\"
            << "3";
        QTest::newRow("escape beyond one UTF-16 unit")
            << QByteArray("[General]\nMapbox=\\x1F600\n") << missing << "2";
        QTest::newRow("a line that is no value")
            << QByteArray("[General]\nMapbox=q2dm1\nBotbar\n") << "q2dm1"
            << "3";
        QTest::newRow("section never closed")
            << QByteArray("[General\nMapbox=q2dm1\n") << missing << "1,2";
        QTest::newRow("semicolon comment above the value")
            << QByteArray("[General]\n;Mapbox=wrong\nMapbox=q2dm1\n") << "q2dm1"
            << "";
        QTest::newRow("hash comment") << QByteArray("[General]\n# note\nMapbox=q2dm1\n") << "q2dm1"
                                      << "";
        QTest::newRow("comment that names the value only")
            << QByteArray("[General]\n# Mapbox=q2dm1\n") << missing << "";
        QTest::newRow("indented comments and blank lines")
            << QByteArray("\n  ; note\n[General]\n\t# note\n \t\n\nMapbox=q2dm1\n\n") << "q2dm1"
            << "";
        QTest::newRow("comments in another section")
            << QByteArray("[Other]\n; note\nx=1\n# note\n[General]\nMapbox=q2dm1\n") << "q2dm1"
            << "1,3";
        QTest::newRow("comment with a line end of its own")
            << QByteArray("[General]\r\n; note \\\r\nMapbox=q2dm1\r\n") << "q2dm1"
            << "";
        QTest::newRow("quote not closed")
            << QByteArray("[General]\nOther=\"a\nMapbox=q2dm1\n") << "q2dm1"
            << "2";
        QTest::newRow("comment after the value")
            << QByteArray("[General]\nMapbox=q2dm1 ;q2dm2\n") << missing << "2";
        QTest::newRow("value of another section")
            << QByteArray("[Other]\nMapbox=wrong\n[General]\nMapbox=q2dm1\n") << "q2dm1"
            << "1,2";
        QTest::newRow("section literally named General")
            << QByteArray("[%General]\nMapbox=wrong\n") << missing << "1,2";

        QTest::newRow("doubled at sign") << QByteArray("[General]\nMapbox=@@q2dm1\n") << "@q2dm1"
                                         << "";
        QTest::newRow("single at sign") << QByteArray("[General]\nMapbox=@q2dm1\n") << "@q2dm1"
                                        << "";
        QTest::newRow("text in Qt's own spelling")
            << QByteArray("[General]\nMapbox=@String(q2dm1)\n") << "q2dm1"
            << "";
        QTest::newRow("escaped NUL")
            << QByteArray("[General]\nMapbox=q2\\0dm1\n")
            << QStringLiteral("q2") + QChar(0) + QStringLiteral("dm1") << "";
        QTest::newRow("replacement character that is really there")
            << QByteArray("[General]\nMapbox=q2\xef\xbf\xbd\n") << QStringLiteral("q2\uFFFD") << "";
        QTest::newRow("quoted blanks") << QByteArray("[General]\nMapbox=\" q2 \"\n") << " q2 "
                                       << "";
        QTest::newRow("blanks around") << QByteArray("[General]\nMapbox=  q2dm1 \t\n") << "q2dm1"
                                       << "";
        QTest::newRow("escaped tab at the end") << QByteArray("[General]\nMapbox=q2\\t\n") << "q2\t"
                                                << "";
        QTest::newRow("equals sign in the value") << QByteArray("[General]\nMapbox=a=b\n") << "a=b"
                                                  << "";
        QTest::newRow("byte order mark")
            << QByteArray("\xEF\xBB\xBF[General]\nMapbox=q2dm1\n") << "q2dm1"
            << "";
        QTest::newRow("no section header") << QByteArray("Mapbox=q2dm1\n") << "q2dm1"
                                           << "";
        QTest::newRow("last line without its end")
            << QByteArray("[General]\nMapbox=q2dm1") << "q2dm1"
            << "";
    }
    void handEditedFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        QFETCH(QString, reported);
        TestHome::writeBytes(m_home->settingsFile(), file);
        QCOMPARE(readOutcome(QStringLiteral("Mapbox")), expected);
        QCOMPARE(reportedLines(), reported);
        // Reading changed nothing.
        QCOMPARE(TestHome::readBytes(m_home->settingsFile()), file);
    }

    // Texts the store wrote itself always read back, whatever they hold.
    void ownTextsReadBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("replacement character") << QStringLiteral("q2\uFFFDdm1");
        QTest::newRow("at sign and brackets") << QStringLiteral("@String(q2dm1)");
        QTest::newRow("backslash at the end") << QStringLiteral("C:\\quake2\\");
        QTest::newRow("line ends") << QStringLiteral("a\r\nb\nc\r");
        QTest::newRow("comma, semicolon, hash") << QStringLiteral("a,b;c#d");
        QTest::newRow("NUL and digits") << QString(QChar(0)) + QStringLiteral("12ab");
        QTest::newRow("control characters") << QStringLiteral("\x01\x1f\x7f x");
        QTest::newRow("tab at the end") << QStringLiteral("q2\t");
        QTest::newRow("beyond the basic plane") << QStringLiteral("\U0001F600 q2");
        QTest::newRow("half a surrogate pair") << QString(QChar(0xD83D)) + QStringLiteral("a");
        QTest::newRow("quotes and blanks") << QStringLiteral(" \"q2\" ");
    }
    void ownTextsReadBack()
    {
        QFETCH(QString, text);
        SettingsStore().write(Stored::Mapbox, text);
        storeText(QStringLiteral("Botbar"), QStringLiteral("3"));
        QCOMPARE(readOutcome(QStringLiteral("Mapbox")), text);
        QCOMPARE(readOutcome(QStringLiteral("Botbar")), QStringLiteral("3"));
        QCOMPARE(reportedLines(), QString());
    }

    // A write changes the lines of the names it writes and nothing else: a hand edit is
    // never thrown away, and only the values written can make the write fail.
    void writeKeepsTheLinesItDoesNotWrite_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("name twice") << QByteArray("[General]\nTotal=532\nTotal=0\n")
                                    << QByteArray("[General]\nTotal=532\nTotal=0\nBotbar=4\n");
        QTest::newRow("not utf-8") << QByteArray("[General]\nTotal=53\xb2\n")
                                   << QByteArray("[General]\nTotal=53\xb2\nBotbar=4\n");
        QTest::newRow("a line that is no value")
            << QByteArray("[General]\nTotal=532\nFragbar 15\n")
            << QByteArray("[General]\nTotal=532\nFragbar 15\nBotbar=4\n");
        QTest::newRow("comments and another section")
            << QByteArray("; mine\n[General]\nMapbox=q2dm1\n\n[Other]\nx=1\n")
            << QByteArray("; mine\n[General]\nMapbox=q2dm1\nBotbar=4\n\n[Other]\nx=1\n");
        QTest::newRow("comments and blank lines of every kind")
            << QByteArray("; top\n\n[General]\n# Botbar=9\nTotal=532\n \t; indented \n\t\n")
            << QByteArray(
                   "; top\n\n[General]\n# Botbar=9\nTotal=532\n \t; indented \nBotbar=4\n\t\n");
        QTest::newRow("the name written next to a comment")
            << QByteArray("[General]\n; the bots\nBotbar=9\n; the flags\nTotal=532\n")
            << QByteArray("[General]\n; the bots\nBotbar=4\n; the flags\nTotal=532\n");
        QTest::newRow("the name in other cases, twice")
            << QByteArray("[General]\nBOTBAR=9\nMapbox=x\nbotbar=2\n")
            << QByteArray("[General]\nBotbar=4\nMapbox=x\n");
        QTest::newRow("the name on a line that cannot be read")
            << QByteArray("[General]\nBotbar=\\\xc3\xa9\nTotal=1\n")
            << QByteArray("[General]\nBotbar=4\nTotal=1\n");
        QTest::newRow("no General section")
            << QByteArray("[Other]\nx=1\n") << QByteArray("[General]\nBotbar=4\n\n[Other]\nx=1\n");
        QTest::newRow("empty file") << QByteArray() << QByteArray("[General]\nBotbar=4\n");
        QTest::newRow("carriage returns and line feeds")
            << QByteArray("[General]\r\nTotal=532\r\n")
            << QByteArray("[General]\r\nTotal=532\r\nBotbar=4\r\n");
        QTest::newRow("last line without its end")
            << QByteArray("[General]\nTotal=532") << QByteArray("[General]\nTotal=532\nBotbar=4\n");
        QTest::newRow("byte order mark")
            << QByteArray("\xEF\xBB\xBF[General]\nTotal=532\n")
            << QByteArray("\xEF\xBB\xBF[General]\nTotal=532\nBotbar=4\n");
    }
    void writeKeepsTheLinesItDoesNotWrite()
    {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, written);
        TestHome::writeBytes(m_home->settingsFile(), file);
        const QString before = readOutcome(QStringLiteral("Total"));
        QCOMPARE(errorOf([] { storeText(QStringLiteral("Botbar"), "4"); }), noError());
        QCOMPARE(TestHome::readBytes(m_home->settingsFile()), written);
        QCOMPARE(readOutcome(QStringLiteral("Botbar")), QStringLiteral("4"));
        QCOMPARE(readOutcome(QStringLiteral("Total")), before);
    }

    // Comments and blank lines a person wrote are no damage: start-up reports none of
    // them, and every save keeps them as they are, byte for byte, while the values around
    // them change.
    void commentsAndBlankLinesOutliveEverySave()
    {
        const QByteArray top = "; Runbolt's settings, kept by hand too\r\n\r\n";
        const QByteArray comments = "  # the bots: 3 on a LAN evening \r\n\t\r\n;;;\r\n";
        TestHome::writeBytes(m_home->settingsFile(),
                             top + "[General]\r\nBotbar=3\r\n" + comments + "Mapbox=q2dm1\r\n");
        QCOMPARE(SettingsStore().unreadableReport(), QString());
        for (const char *bots : {"5", "12", "0"}) {
            SettingsStore().write(ValuesToStore()
                                      .number(Stored::Botbar, QByteArray(bots).toInt())
                                      .text(Stored::Mapbox, QStringLiteral("base1"))
                                      .flag(Stored::Uselimits, true));
            QCOMPARE(TestHome::readBytes(m_home->settingsFile()),
                     top + "[General]\r\nBotbar=" + bots + "\r\n" + comments +
                         "Mapbox=base1\r\nUselimits=1\r\n");
            QCOMPARE(SettingsStore().unreadableReport(), QString());
        }
    }

    // A flags value given twice takes its last line: the launch goes on with it and keeps
    // both lines.
    void launchGoesOnPastADoubledFlagsValue()
    {
        const QString game = m_home->makeGameDir();
        const QByteArray file =
            "[General]\nQuakelocation=" + game.toUtf8() + "\nTotal=532\nTotal=1\n";
        TestHome::writeBytes(m_home->settingsFile(), file);
        LaunchChoices choices;
        choices.Mapbox = QStringLiteral("q2dm1");
        choices.Deathmatch = true;
        QCOMPARE(errorOf([&] { runLaunchSequence(choices, false); }), noError());
        QVERIFY(TestHome::readBytes(m_home->settingsFile()).startsWith(file));
        QCOMPARE(readOutcome(QStringLiteral("Deathmatch")), QStringLiteral("1"));
        QVERIFY(TestHome::readBytes(game + QStringLiteral("/baseq2/Runbolt.tmp"))
                    .contains("\r\ndmflags 1\r\n"));
    }

    // Two Runbolt processes saving different values at the same time: each save reads
    // the file again under the lock, so neither loses the other's values.
    void twoProcessesKeepEachOthersValues()
    {
        SettingsStore().write(Stored::Mapbox, QStringLiteral("q2dm1"));
        constexpr int rounds = 40;
        int go[2];
        QVERIFY(::pipe(go) == 0);
        // Each child waits for the start, saves its own value in every round and reports
        // the first error, or none.
        const auto start = [&go](const QString &name) {
            int report[2];
            if (::pipe(report) != 0)
                return std::pair<pid_t, int>(-1, -1);
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(report[0]);
                ::close(go[1]);
                char started = 0;
                QString outcome = ::read(go[0], &started, 1) == 1 ? noError() : "<no start>";
                for (int round = 1; round <= rounds && outcome == noError(); ++round)
                    outcome = errorOf([&] { storeText(name, QString::number(round)); });
                const QByteArray bytes = outcome.toUtf8();
                if (::write(report[1], bytes.constData(), size_t(bytes.size())) < 0)
                    ::_exit(1);
                ::_exit(0);
            }
            ::close(report[1]);
            return std::pair<pid_t, int>(pid, report[0]);
        };
        const auto finish = [](std::pair<pid_t, int> child) {
            QByteArray report;
            char buffer[256];
            for (ssize_t n; (n = ::read(child.second, buffer, sizeof buffer)) != 0;) {
                if (n > 0)
                    report.append(buffer, n);
                else if (errno != EINTR)
                    break;
            }
            ::close(child.second);
            int status = 0;
            ::waitpid(child.first, &status, 0);
            return QString::fromUtf8(report);
        };
        const auto botbar = start(QStringLiteral("Botbar"));
        const auto total = start(QStringLiteral("Total"));
        QVERIFY(botbar.first > 0 && total.first > 0);
        ::close(go[0]);
        QCOMPARE(::write(go[1], "gg", 2), ssize_t(2));
        ::close(go[1]);
        QCOMPARE(finish(botbar), noError());
        QCOMPARE(finish(total), noError());
        QCOMPARE(readOutcome(QStringLiteral("Botbar")), QString::number(rounds));
        QCOMPARE(readOutcome(QStringLiteral("Total")), QString::number(rounds));
        QCOMPARE(readOutcome(QStringLiteral("Mapbox")), QStringLiteral("q2dm1"));
    }

    // A settings file that cannot be read: every read fails with a message that says
    // why, no write goes over it, and nothing waits on a special file.
    void fileThatCannotBeRead_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message"); // %1: the file
        const QString notRegular = QStringLiteral("The settings file %1 is not a regular file");
        QTest::newRow("a directory") << "directory" << notRegular;
        QTest::newRow("a FIFO") << "fifo" << notRegular;
        QTest::newRow("a link to a device") << "device" << notRegular;
        QTest::newRow("larger than 1 MiB")
            << "large"
            << QStringLiteral("The settings file %1 is larger than 1 MiB, more than "
                              "Runbolt reads");
        QTest::newRow("no right to read it")
            << "no rights" << QStringLiteral("Cannot open file %1");
    }
    void fileThatCannotBeRead()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        const QString file = m_home->settingsFile();
        const QByteArray name = QFile::encodeName(file);
        QByteArray large = "[General]\nMapbox=" + QByteArray(1024 * 1024, 'm') + "\n";
        if (setup == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(file));
        } else if (setup == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        } else if (setup == QLatin1String("device")) {
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        } else if (setup == QLatin1String("large")) {
            TestHome::writeBytes(file, large);
        } else {
            TestHome::writeBytes(file, "[General]\nMapbox=q2dm1\n");
            QVERIFY(QFile::setPermissions(file, {}));
            QVERIFY(openToAll(m_home->path()));
            QVERIFY(openToAll(m_home->path(QStringLiteral("config"))));
            QVERIFY(openToAll(QFileInfo(file).absolutePath()));
        }
        struct stat before = {};
        QCOMPARE(::lstat(name.constData(), &before), 0);
        const ChildOutcome outcome = runInChildWithin(20000, [&setup] {
            if (setup == QLatin1String("no rights") && !dropRoot())
                return cannotDropRoot();
            return readOutcome(QStringLiteral("Mapbox")) + QLatin1Char('|') +
                   errorOf([] { SettingsStore().write(Stored::Mapbox, "x"); });
        });
        if (outcome.report == cannotDropRoot())
            QSKIP("running as root without the right to drop root's rights");
        // The write says why nothing could be stored.
        QCOMPARE(outcome.report, message.arg(file) + QLatin1Char('|') +
                                     failedToSet(QStringLiteral("Mapbox")) + QStringLiteral(": ") +
                                     message.arg(file));
        struct stat after = {};
        QCOMPARE(::lstat(name.constData(), &after), 0);
        QCOMPARE(after.st_ino, before.st_ino);
        QCOMPARE(after.st_mode, before.st_mode);
        if (setup == QLatin1String("large"))
            QCOMPARE(TestHome::readBytes(file), large);
    }

    // A line a person wrote into a settings file that holds the other values: what it
    // reads as, what start-up reports and seeds, and what launches write. No such line
    // costs a stored value, and a line that cannot be read stays until the user stores
    // that value: start-up seeds only what is missing (over a game directory's line that
    // cannot be read), a launch of what the window showed writes the file anew byte for
    // byte, and only a map of the user's own replaces the map's line.
    void handWrittenLineKeepsEveryStoredValue_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<bool>("gameDirStored");  // on a line of its own before them
        QTest::addColumn<QStringList>("missing"); // values the file does not hold
        QTest::addColumn<QString>("gameDir");     // as start-up reads it
        QTest::addColumn<QString>("map");         // as the main window reads it
        QTest::addColumn<QString>("reported");    // the row's lines, counted from 1
        QTest::addColumn<QStringList>("seeded");  // the values start-up writes
        const QStringList none;
        QTest::newRow("game directory twice")
            << QByteArray("Quakelocation=/games/old\nQuakelocation=/games/q2\n") << false << none
            << "/games/q2"
            << "base1"
            << "1" << none;
        QTest::newRow("shell's escaped blank") << QByteArray("Quakelocation=/home/me/My\\ Games\n")
                                               << false << none << "/home/me/My\\ Games"
                                               << "base1"
                                               << "" << none;
        QTest::newRow("Windows path") << QByteArray("Quakelocation=C:\\Games\\Quake2\n") << false
                                      << none << "C:\\Games\\Quake2"
                                      << "base1"
                                      << "" << none;
        QTest::newRow("Windows path, backslash at the end")
            << QByteArray("Quakelocation=C:\\Quake2\\\n") << false << none << "C:\\Quake2\\"
            << "base1"
            << "" << none;
        QTest::newRow("game directory unreadable")
            << QByteArray("Quakelocation=/games;q2\n") << false << none << "Error"
            << "base1"
            << "1" << none;
        QTest::newRow("game directory unreadable, two values missing")
            << QByteArray("Quakelocation=/games;q2\n") << false
            << QStringList{"Nohealth", "Timebar"} << "Error"
            << "base1"
            << "1" << QStringList{"Nohealth", "Timebar"};
        QTest::newRow("map with an unquoted semicolon")
            << QByteArray("Mapbox=q2dm1;quit\n") << true << none << "/games/q2"
            << "q2dm1"
            << "1" << none;
        QTest::newRow("map twice, the last unreadable")
            << QByteArray("Mapbox=base2\nMapbox=base3,base4\n") << true << none << "/games/q2"
            << "q2dm1"
            << "1,2" << none;
        // No game directory at all: the first run seeds over the values, not over a line
        // it cannot read.
        QTest::newRow("first run, map unreadable")
            << QByteArray("Mapbox=q2dm1;quit\n") << false << none << "Error"
            << "q2dm1"
            << "1" << seededNamesBut({"Mapbox"});
    }
    void handWrittenLineKeepsEveryStoredValue()
    {
        QFETCH(QByteArray, lines);
        QFETCH(bool, gameDirStored);
        QFETCH(QStringList, missing);
        QFETCH(QString, gameDir);
        QFETCH(QString, map);
        QFETCH(QString, reported);
        QFETCH(QStringList, seeded);
        // The user's own choices: 12 bots, base1; every other value its seed.
        QByteArray file = "[General]\n";
        if (gameDirStored)
            file += "Quakelocation=/games/q2\n";
        for (const NamedText &value : seedsOf(seededNamesBut(missing))) {
            if (lines.startsWith(value.name.toUtf8() + '=') ||
                lines.contains('\n' + value.name.toUtf8() + '='))
                continue;
            const QByteArray text = value.name == QLatin1String("Botbar")   ? "12"
                                    : value.name == QLatin1String("Mapbox") ? "base1"
                                                                            : value.text.toUtf8();
            file += value.name.toUtf8() + '=' + text + '\n';
        }
        const int before = int(file.count('\n'));
        file += lines;
        TestHome::writeBytes(m_home->settingsFile(), file);

        QCOMPARE(storedGameDirectory(), gameDir);
        QStringList rowLines;
        for (const QString &number : reportedLines().split(QLatin1Char(','), Qt::SkipEmptyParts))
            rowLines.append(QString::number(number.toInt() - before));
        QCOMPARE(rowLines.join(QLatin1Char(',')), reported);
        QCOMPARE(startUp().section(QStringLiteral(" | "), 1), noError());
        const QByteArray afterStart = TestHome::readBytes(m_home->settingsFile());
        QCOMPARE(afterStart, SettingsFile::parse(file).bytesWith(seedsOf(seeded)));
        QCOMPARE(SettingsStore().read(Stored::Mapbox), map);
        QCOMPARE(storedText(QStringLiteral("Timebar"), missing.contains("Timebar") ? "x" : "15"),
                 QStringLiteral("15"));

        // A launch of what the window shows writes every line as it was.
        QCOMPARE(launchWith(map), noError());
        QCOMPARE(TestHome::readBytes(m_home->settingsFile()), afterStart);
        QCOMPARE(storedGameDirectory(), gameDir);
        // A map the user chose is stored in the place of the map's lines.
        QCOMPARE(launchWith(QStringLiteral("base7")), noError());
        QCOMPARE(SettingsStore().read(Stored::Mapbox), QStringLiteral("base7"));
        QCOMPARE(TestHome::readBytes(m_home->settingsFile()).count("\nMapbox="), 1);
        QCOMPARE(storedGameDirectory(), gameDir);
    }

    // A settings file that is refused or cannot be written: start-up says why, once, and
    // carries on with the first-run seeds held for the run; a launch fails with the
    // store's error, saying why; the file or what stands in its place stays as it was.
    void settingsThatLockedThePlayerOut_data() { addLockedSettingsRows(); }
    void settingsThatLockedThePlayerOut()
    {
        QFETCH(QString, setup);
        QFETCH(QString, refusal);
        const QString file = m_home->settingsFile();
        const QString folder = QFileInfo(file).absolutePath();
        const QByteArray large = "[General]\nMapbox=" + QByteArray(1024 * 1024, 'm') + "\n";
        QVERIFY(stageLockedSettings(*m_home, setup, large));
        const QString before = settingsFileState(*m_home);
        const QStringList folderBefore = QDir(folder).entryList(
            QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        const ChildOutcome outcome = runInChildWithin(20000, [&setup] {
            if (setup == QLatin1String("full") && !limitFileSize(0))
                return QStringLiteral("<no file size limit>");
            if (setup == QLatin1String("read-only") && !dropRoot())
                return cannotDropRoot();
            const QString report = SettingsStore().unreadableReport();
            const QString start = startUp().section(QStringLiteral(" | "), 1);
            // Every window reads the seeds held for the run.
            SettingsStore store;
            const QString held = store.readNumberText(Stored::Timebar) +
                                 store.readNumberText(Stored::Botbar) + store.read(Stored::Mapbox);
            return report + QStringLiteral(" | ") + start + QStringLiteral(" | ") + held +
                   QStringLiteral(" | ") + launchWith(QStringLiteral("base1"));
        });
        if (outcome.report == cannotDropRoot())
            QSKIP("running as root without the right to drop root's rights");
        const QString reason = refusal.isEmpty() ? QString() : refusal.arg(file);
        const QString expected =
            refusal.isEmpty()
                ? QStringLiteral(" | Failed to set data for 'Nohealth'. Runbolt carries on with "
                                 "its first-run choices, for this run only | 153q2dm1 | "
                                 "Failed to set data for 'Botbar'")
                : reason +
                      QStringLiteral(".\nRunbolt carries on with its first-run choices and leaves "
                                     "the settings as they are: nothing you store can be saved "
                                     "there until they can be read. | ") +
                      noError() +
                      QStringLiteral(" | 153q2dm1 | Failed to set data for 'Botbar': ") + reason;
        QCOMPARE(outcome.report, expected);
        QCOMPARE(settingsFileState(*m_home), before);
        if (setup == QLatin1String("large"))
            QCOMPARE(TestHome::readBytes(file), large);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                        QDir::NoDotAndDotDot),
                 folderBefore);
    }

    // A write the disk or the rights refuse fails with the store's error and leaves the
    // file byte for byte; the store still reads the earlier values.
    void refusedWriteKeepsTheFile_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("disk full at the first byte") << "full";
        QTest::newRow("disk full part-way") << "part-way";
        QTest::newRow("read-only file and folder") << "read-only";
        QTest::newRow("folder vanished, made again") << "vanished";
    }
    void refusedWriteKeepsTheFile()
    {
        QFETCH(QString, setup);
        const QString folder = QFileInfo(m_home->settingsFile()).absolutePath();
        {
            SettingsStore store;
            seedFirstRun(store);
            store.write(Stored::Quakelocation, QStringLiteral("/games/quake2"));
        }
        const QByteArray before = TestHome::readBytes(m_home->settingsFile());
        const QString longMap(4000, QLatin1Char('m'));
        if (setup == QLatin1String("read-only")) {
            QVERIFY(QFile::setPermissions(m_home->settingsFile(),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
            QVERIFY(openToAll(m_home->path()));
            QVERIFY(openToAll(m_home->path(QStringLiteral("config"))));
        }
        const ChildOutcome outcome = runInChild([&] {
            if (setup == QLatin1String("full") && !limitFileSize(0))
                return QStringLiteral("<no file size limit>");
            // Room for the earlier file, not for the one with the long map name.
            if (setup == QLatin1String("part-way") && !limitFileSize(rlim_t(before.size() + 64)))
                return QStringLiteral("<no file size limit>");
            if (setup == QLatin1String("read-only") && !dropRoot())
                return cannotDropRoot();
            SettingsStore store;
            if (setup == QLatin1String("vanished") && !QDir(folder).removeRecursively())
                return QStringLiteral("<folder stayed>");
            const QString writeError = errorOf([&] { store.write(Stored::Mapbox, longMap); });
            // Later stores of the same run still read what the file holds.
            QString readBack;
            const QString readError =
                errorOf([&] { readBack = SettingsStore().read(Stored::Mapbox); });
            return writeError + QStringLiteral(" | ") +
                   (readError == noError() ? readBack : readError);
        });
        if (outcome.report == cannotDropRoot())
            QSKIP("running as root without the right to drop root's rights");
        QVERIFY2(WIFEXITED(outcome.status), "the writer did not end by itself");
        if (setup == QLatin1String("vanished")) {
            // The store makes its folder again, as opening the registry key creates it.
            QCOMPARE(outcome.report, noError() + QStringLiteral(" | ") + longMap);
            QCOMPARE(readOutcome(QStringLiteral("Mapbox")), longMap);
            return;
        }
        QCOMPARE(outcome.report,
                 failedToSet(QStringLiteral("Mapbox")) + QStringLiteral(" | q2dm1"));
        QCOMPARE(TestHome::readBytes(m_home->settingsFile()), before);
        QCOMPARE(readOutcome(QStringLiteral("Mapbox")), QStringLiteral("q2dm1"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                        QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Ixo.conf")});
    }

private:
    std::unique_ptr<TestHome> m_home;
};

QTEST_GUILESS_MAIN(TestStoreFaults)
#include "test_storefaults.moc"
