// The roster file botnames.cfg: the line rule, reading, writing and their failures,
// against a game directory in a temporary home.
#include "app/gamedir.h"
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "bots/roster.h"
#include "testhome.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

QStringList fields(const botnamescfg &bot)
{
    return {bot.name, bot.sex, bot.skill, bot.team, bot.skin, bot.health};
}

botnamescfg bot(const QStringList &six)
{
    return {six.value(0), six.value(1), six.value(2), six.value(3), six.value(4), six.value(5)};
}

// Texts a slot held before, different in every slot and field.
botnamescfg earlier(int slot)
{
    const QString n = QString::number(slot);
    return {QStringLiteral("name") + n, QStringLiteral("sex") + n,  QStringLiteral("skill") + n,
            QStringLiteral("team") + n, QStringLiteral("skin") + n, QStringLiteral("health") + n};
}

BotRosterTable filledTable(int count, int current)
{
    BotRosterTable table;
    for (int i = 0; i < RosterSlots; ++i)
        table.Botroster[std::size_t(i)] = earlier(i);
    table.Botcount = count;
    table.Currentbot = current;
    return table;
}

// The whole table as text, so that a failed comparison shows where it differs.
QStringList snapshot(const BotRosterTable &table)
{
    QStringList lines{QStringLiteral("Botcount %1").arg(table.Botcount),
                      QStringLiteral("Currentbot %1").arg(table.Currentbot)};
    for (const botnamescfg &slot : table.Botroster)
        lines.append(fields(slot).join(QLatin1Char('|')));
    return lines;
}

QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const RunboltError &error) {
        return error.message();
    }
    return QStringLiteral("<no error>");
}

bool isCurrentDirectory(const QString &directory)
{
    return QFileInfo(QDir::currentPath()).canonicalFilePath() ==
           QFileInfo(directory).canonicalFilePath();
}

const QByteArray newbotLine = "Newbot Male 3 SR 1 50";

} // namespace

class TestRoster : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Relative game directories, "Error" among them, are taken from the start
        // directory: make it one of our own before anything fixes it.
        QVERIFY(m_start.isValid());
        QVERIFY(QDir::setCurrent(m_start.path()));
        QCOMPARE(startDirectory(), QDir::currentPath());
    }
    void init()
    {
        m_home = std::make_unique<TestHome>();
        m_game = m_home->makeGameDir();
        m_ixo = m_game + QStringLiteral("/ixo");
        m_file = m_ixo + QStringLiteral("/botnames.cfg");
        SettingsStore().write(Stored::Quakelocation, m_game);
        // Somewhere else to stand, so that entering the add-on's directory shows.
        m_elsewhere = m_home->path(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(m_elsewhere));
        QVERIFY(QDir::setCurrent(m_elsewhere));
    }
    void cleanup()
    {
        QDir::setCurrent(m_start.path());
        m_home.reset();
    }

    // --- the line rule ---

    void readBotLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("expected");
        const QStringList was = fields(earlier(0));
        QTest::newRow("the Add button's bot")
            << QString::fromLatin1(newbotLine)
            << QStringList{"Newbot", "Male", "3", "SR", "1", "50"};
        QTest::newRow("one-digit health")
            << "Rex Male 2 SR 4 7" << QStringList{"Rex", "Male", "2", "SR", "4", "7"};
        QTest::newRow("no spaces sets only health")
            << "Bob" << QStringList{was[0], was[1], was[2], was[3], was[4], "Bob"};
        QTest::newRow("two spaces shift the fields")
            << "Bob  Male 3 SR 1 50" << QStringList{"Bob", "", "Male", "3", "SR", "50"};
        QTest::newRow("one character leaves the slot") << "X" << was;
        QTest::newRow("one space leaves the slot") << " " << was;
        QTest::newRow("empty line leaves the slot") << "" << was;
        QTest::newRow("two characters are the health")
            << "ab" << QStringList{was[0], was[1], was[2], was[3], was[4], "ab"};
        QTest::newRow("leading space closes an empty name")
            << " x" << QStringList{"", was[1], was[2], was[3], was[4], "x"};
        QTest::newRow("three fields: skill, team and skin not reached")
            << "Al Female 2" << QStringList{"Al", "Female", was[2], was[3], was[4], "2"};
        QTest::newRow("more than six fields drop the surplus")
            << "a b c d e f g h" << QStringList{"a", "b", "c", "d", "e", "h"};
        QTest::newRow("trailing space gives an empty health")
            << "a b c d e f " << QStringList{"a", "b", "c", "d", "e", ""};
        QTest::newRow("five spaces empty every field")
            << "     " << QStringList{"", "", "", "", "", ""};
        QTest::newRow("tabs are no separators")
            << "a\tb c d e f g" << QStringList{"a\tb", "c", "d", "e", "f", "g"};
        QTest::newRow("numbers stay texts")
            << "Zed Female 07 Blue -3 x9" << QStringList{"Zed", "Female", "07", "Blue", "-3", "x9"};
    }
    void readBotLine()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, expected);
        botnamescfg slot = earlier(0);
        ::readBotLine(line, slot);
        QCOMPARE(fields(slot), expected);
    }

    void botLine_data()
    {
        QTest::addColumn<QStringList>("six");
        QTest::addColumn<QString>("line");
        QTest::newRow("the Add button's bot") << QStringList{"Newbot", "Male", "3", "SR", "1", "50"}
                                              << QString::fromLatin1(newbotLine);
        QTest::newRow("never filled") << QStringList{"", "", "", "", "", ""} << "     ";
        QTest::newRow("name with a space")
            << QStringList{"Big Al", "Male", "2", "SR", "4", "7"} << "Big Al Male 2 SR 4 7";
    }
    void botLine()
    {
        QFETCH(QStringList, six);
        QFETCH(QString, line);
        QCOMPARE(::botLine(bot(six)), line);
    }

    void defaultBotLineIs21Characters()
    {
        QCOMPARE(::botLine(bot({"Newbot", "Male", "3", "SR", "1", "50"})).size(), 21);
    }

    // --- reading ---

    void readsLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        // The expected texts of the first slots; the slots after them keep earlier().
        QTest::addColumn<QList<QStringList>>("slots");
        const QStringList a{"A", "m", "1", "t", "2", "3"};
        const QStringList b{"B", "f", "2", "u", "3", "4"};
        const QStringList c{"C", "g", "3", "v", "4", "5"};
        const QStringList was1 = fields(earlier(1));
        QTest::newRow("empty file") << QByteArray() << 0 << QList<QStringList>{};
        QTest::newRow("one line is the trailing line") << newbotLine + "\r\n"
                                                       << 0 << QList<QStringList>{};
        QTest::newRow("two lines give one bot")
            << newbotLine + "\r\n     \r\n"
            << 1 << QList<QStringList>{{"Newbot", "Male", "3", "SR", "1", "50"}};
        QTest::newRow("empty line in the middle keeps its slot")
            << QByteArray("A m 1 t 2 3\r\n\r\nC g 3 v 4 5\r\n     \r\n") << 3
            << QList<QStringList>{a, was1, c};
        QTest::newRow("CR endings") << QByteArray("A m 1 t 2 3\rB f 2 u 3 4\rC g 3 v 4 5\r") << 2
                                    << QList<QStringList>{a, b};
        QTest::newRow("LF endings") << QByteArray("A m 1 t 2 3\nB f 2 u 3 4\nC g 3 v 4 5\n") << 2
                                    << QList<QStringList>{a, b};
        QTest::newRow("mixed endings")
            << QByteArray("A m 1 t 2 3\r\nB f 2 u 3 4\rC g 3 v 4 5\nlast\r\n") << 3
            << QList<QStringList>{a, b, c};
        QTest::newRow("LF CR is two endings") << QByteArray("A m 1 t 2 3\n\rC g 3 v 4 5\r\nlast")
                                              << 3 << QList<QStringList>{a, was1, c};
        QTest::newRow("no final ending")
            << QByteArray("A m 1 t 2 3\r\nB f 2 u 3 4") << 1 << QList<QStringList>{a};
        QTest::newRow("ending at the very end starts no line")
            << QByteArray("A m 1 t 2 3\nB f 2 u 3 4\n") << 1 << QList<QStringList>{a};
        QTest::newRow("empty last line after an ending")
            << QByteArray("A m 1 t 2 3\nB f 2 u 3 4\n\n") << 2 << QList<QStringList>{a, b};
        QTest::newRow("NUL ends the text")
            << QByteArray("A m 1 t 2 3\r\nB f 2 u 3 4\r\n\0C g 3 v 4 5\r\nD h 1 w 1 1\r\n", 48) << 1
            << QList<QStringList>{a};
        QTest::newRow("NUL inside a line")
            << QByteArray("A m 1 t 2 3\r\nB f 2 u\0 3 4\r\nC g 3 v 4 5\r\n", 40) << 1
            << QList<QStringList>{a};
    }
    void readsLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QFETCH(QList<QStringList>, slots);
        TestHome::writeBytes(m_file, bytes);
        BotRosterTable table = filledTable(9, 7);
        Readbotfile(table);
        QCOMPARE(table.Botcount, count);
        QCOMPARE(table.Currentbot, 7);
        for (int i = 0; i < RosterSlots; ++i) {
            const QStringList expected = i < slots.size() ? slots.at(i) : fields(earlier(i));
            QCOMPARE(fields(table.Botroster[std::size_t(i)]), expected);
        }
        QVERIFY(isCurrentDirectory(m_ixo));
    }

    // 55 lines fill the table: 54 bots and the trailing line.
    void readsTheMostBots()
    {
        QByteArray bytes;
        for (int i = 0; i < RosterSlots; ++i)
            bytes += QStringLiteral("Bot%1 Male 1 SR 1 %1\r\n").arg(i).toLatin1();
        TestHome::writeBytes(m_file, bytes);
        BotRosterTable table;
        Readbotfile(table);
        QCOMPARE(table.Botcount, MostBotsInFile);
        QCOMPARE(table.Botcount, 54);
        QCOMPARE(table.Botroster[53].name, QStringLiteral("Bot53"));
        QCOMPARE(table.Botroster[54], botnamescfg{});
        // And it goes back out whole, the trailing slot as its last line.
        TestHome::writeBytes(m_file, "overwritten");
        table.Botroster[54] = bot({"Bot54", "Male", "1", "SR", "1", "54"});
        Writebotfile(table);
        QCOMPARE(TestHome::readBytes(m_file), bytes);
    }

    void refusesMoreThanTheMostBots()
    {
        QByteArray bytes;
        for (int i = 0; i < RosterSlots + 1; ++i)
            bytes += QStringLiteral("Bot%1 Male 1 SR 1 %1\r\n").arg(i).toLatin1();
        TestHome::writeBytes(m_file, bytes);
        BotRosterTable table = filledTable(3, 2);
        const BotRosterTable before = table;
        QCOMPARE(errorOf([&] { Readbotfile(table); }),
                 QStringLiteral("botnames.cfg holds more than 54 bots, the most Runbolt can keep"));
        QCOMPARE(snapshot(table), snapshot(before));
        QCOMPARE(TestHome::readBytes(m_file), bytes);
        QVERIFY(isCurrentDirectory(m_ixo));

        // Nothing is saved over the refused file, not even the table as it stands.
        QCOMPARE(errorOf([&] { Writebotfile(table); }),
                 QStringLiteral("botnames.cfg holds more than 54 bots, the most Runbolt can keep"));
        QCOMPARE(TestHome::readBytes(m_file), bytes);

        // Once a file reads, writing works again.
        TestHome::writeBytes(m_file, "Rex Male 2 SR 4 7\r\n     \r\n");
        Readbotfile(table);
        TestHome::writeBytes(m_file, "");
        Writebotfile(table);
        QVERIFY(TestHome::readBytes(m_file).startsWith("Rex Male 2 SR 4 7\r\n"));
    }

    void readFailureChangesNothing_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("missing file") << "missing";
        QTest::newRow("file is a directory") << "directory";
    }
    void readFailureChangesNothing()
    {
        QFETCH(QString, setup);
        if (setup == QLatin1String("directory"))
            QVERIFY(QDir().mkpath(m_file));
        BotRosterTable table = filledTable(4, 3);
        const BotRosterTable before = table;
        QCOMPARE(errorOf([&] { Readbotfile(table); }),
                 QStringLiteral("Cannot open file botnames.cfg"));
        QCOMPARE(snapshot(table), snapshot(before));
        QVERIFY(isCurrentDirectory(m_ixo));
    }

    // --- writing ---

    void writesBotsAndANeverFilledTrailingSlot()
    {
        BotRosterTable table;
        table.Botroster[0] = bot({"Newbot", "Male", "3", "SR", "1", "50"});
        table.Botroster[1] = bot({"Rex", "Female", "2", "Red", "4", "7"});
        table.Botcount = 2;
        Writebotfile(table);
        QCOMPARE(TestHome::readBytes(m_file),
                 QByteArray("Newbot Male 3 SR 1 50\r\nRex Female 2 Red 4 7\r\n     \r\n"));
        QVERIFY(isCurrentDirectory(m_ixo));

        BotRosterTable again;
        Readbotfile(again);
        QCOMPARE(snapshot(again), snapshot(table));
    }

    void abandonedBotIsTheTrailingLine()
    {
        BotRosterTable table;
        table.Botroster[0] = bot({"Rex", "Male", "2", "SR", "4", "7"});
        table.Botroster[1] = bot({"Newbot", "Male", "3", "SR", "1", "50"}); // added, never kept
        table.Botcount = 1;
        Writebotfile(table);
        QCOMPARE(TestHome::readBytes(m_file),
                 QByteArray("Rex Male 2 SR 4 7\r\n") + newbotLine + "\r\n");

        BotRosterTable again;
        Readbotfile(again);
        QCOMPARE(again.Botcount, 1);
        QCOMPARE(again.Botroster[0], table.Botroster[0]);
        QCOMPARE(again.Botroster[1], botnamescfg{});
    }

    void emptyRosterWritesOnlyTheTrailingLine()
    {
        BotRosterTable table;
        table.Botroster[0] = bot({"Gone", "Male", "1", "SR", "1", "1"});
        Writebotfile(table);
        QCOMPARE(TestHome::readBytes(m_file), QByteArray("Gone Male 1 SR 1 1\r\n"));
        BotRosterTable again = filledTable(5, 0);
        Readbotfile(again);
        QCOMPARE(again.Botcount, 0);
        QCOMPARE(again.Botroster[0], earlier(0));
    }

    // Every byte but CR, LF and the space comes back as it was.
    void roundTripIsByteExact()
    {
        QByteArray all;
        for (int b = 0x01; b <= 0xFF; ++b) {
            if (b != '\r' && b != '\n' && b != ' ')
                all += char(b);
        }
        QCOMPARE(all.size(), 252);
        // Six bots of six seven-byte fields, and a trailing line of its own.
        QByteArray bytes;
        for (int line = 0; line < 6; ++line) {
            for (int field = 0; field < 6; ++field) {
                if (field > 0)
                    bytes += ' ';
                bytes += all.mid((line * 6 + field) * 7, 7);
            }
            bytes += "\r\n";
        }
        bytes += "\xff\xfe trailing \x7f \x80 \x81 \xa0\r\n";
        TestHome::writeBytes(m_file, bytes);

        BotRosterTable table;
        Readbotfile(table);
        QCOMPARE(table.Botcount, 6);
        QCOMPARE(table.Botroster[5].health, QString::fromLatin1(all.right(7)));
        // The reader skips the trailing line; give its slot the same texts.
        QCOMPARE(table.Botroster[6], botnamescfg{});
        ::readBotLine(QString::fromLatin1("\xff\xfe trailing \x7f \x80 \x81 \xa0"),
                      table.Botroster[6]);
        TestHome::writeBytes(m_file, "overwritten");
        Writebotfile(table);
        QCOMPARE(TestHome::readBytes(m_file), bytes);
    }

    // --- writing failures ---

    void writeFailureKeepsOldFileAndTable_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("file is a directory") << "directory"
                                             << "Cannot create file botnames.cfg";
        QTest::newRow("add-on directory is a file") << "ixo is a file"
                                                    << "Cannot create file botnames.cfg";
        QTest::newRow("text beyond one byte")
            << "wide text"
            << QString::fromUtf8(
                   "The text \"Ωmega Male 3 SR 1 50\" cannot be written to botnames.cfg "
                   "with one byte per character");
        QTest::newRow("more than the most bots") << "too many"
                                                 << "A roster of 55 bots cannot be written to "
                                                    "botnames.cfg; the most Runbolt can keep is 54";
        QTest::newRow("negative count") << "negative"
                                        << "A roster of -1 bots cannot be written to botnames.cfg; "
                                           "the most Runbolt can keep is 54";
    }
    void writeFailureKeepsOldFileAndTable()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        const QByteArray old = "Old Male 1 SR 1 1\r\n     \r\n";
        BotRosterTable table = filledTable(2, 1);
        QString oldPath = m_file;
        if (setup == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(m_file));
            oldPath = m_file + QStringLiteral("/inside");
        } else if (setup == QLatin1String("ixo is a file")) {
            QVERIFY(QDir(m_ixo).removeRecursively());
            oldPath = m_ixo;
        } else if (setup == QLatin1String("wide text")) {
            table.Botroster[1] = bot({QString::fromUtf8("Ωmega"), "Male", "3", "SR", "1", "50"});
        } else if (setup == QLatin1String("too many")) {
            table.Botcount = RosterSlots;
        } else if (setup == QLatin1String("negative")) {
            table.Botcount = -1;
        }
        TestHome::writeBytes(oldPath, old);
        const BotRosterTable before = table;

        QCOMPARE(errorOf([&] { Writebotfile(table); }), message);
        QCOMPARE(snapshot(table), snapshot(before));
        QCOMPARE(TestHome::readBytes(oldPath), old);
        if (setup != QLatin1String("ixo is a file")) {
            QVERIFY(isCurrentDirectory(m_ixo));
            // Nothing was left behind beside the old file.
            QCOMPARE(QDir(m_ixo).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                     QStringList{QStringLiteral("botnames.cfg")});
        }
    }

#ifdef Q_OS_UNIX
    // A write that fails halfway (the file size limit stands in for a full disk, and
    // works for root too) leaves the old file byte for byte.
    void failedWriteKeepsOldFile()
    {
        const QByteArray old = "Old Male 1 SR 1 1\r\n     \r\n";
        TestHome::writeBytes(m_file, old);
        BotRosterTable table = filledTable(20, 0);

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        small.rlim_cur = 16;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const QString message = errorOf([&] { Writebotfile(table); });
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);

        QCOMPARE(message, QStringLiteral("Stream write error"));
        QCOMPARE(TestHome::readBytes(m_file), old);
        QCOMPARE(QDir(m_ixo).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QStringLiteral("botnames.cfg")});
    }
#endif

    // --- the directory ---

    // Without a way into the add-on's directory the roster is neither read from nor
    // written to the directory that happens to be current.
    void noDirectoryNoFile_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("no game directory stored") << "unset";
        QTest::newRow("add-on directory missing") << "no ixo";
        QTest::newRow("game directory missing") << "no game";
    }
    void noDirectoryNoFile()
    {
        QFETCH(QString, setup);
        if (setup == QLatin1String("unset")) {
            QVERIFY(QFile::remove(m_home->settingsFile()));
            QCOMPARE(SettingsStore().read(Stored::Quakelocation), QStringLiteral("Error"));
        } else if (setup == QLatin1String("no ixo")) {
            QVERIFY(QDir(m_ixo).removeRecursively());
        } else {
            SettingsStore().write(Stored::Quakelocation, m_home->path(QStringLiteral("nowhere")));
        }
        const QByteArray decoy = newbotLine + "\r\n     \r\n";
        const QString decoyFile = m_elsewhere + QStringLiteral("/botnames.cfg");
        TestHome::writeBytes(decoyFile, decoy);
        // "Error/ixo" would be taken from the start directory, which holds neither.
        QVERIFY(!QFileInfo::exists(m_start.path() + QStringLiteral("/Error")));

        BotRosterTable table = filledTable(2, 1);
        const BotRosterTable before = table;
        QCOMPARE(errorOf([&] { Readbotfile(table); }),
                 QStringLiteral("Cannot open file botnames.cfg"));
        QCOMPARE(snapshot(table), snapshot(before));
        QCOMPARE(errorOf([&] { Writebotfile(table); }),
                 QStringLiteral("Cannot create file botnames.cfg"));
        QCOMPARE(TestHome::readBytes(decoyFile), decoy);
        QVERIFY(isCurrentDirectory(m_elsewhere));
        QVERIFY(!QFileInfo::exists(m_start.path() + QStringLiteral("/botnames.cfg")));
        QVERIFY(!QFileInfo::exists(m_ixo + QStringLiteral("/botnames.cfg")));
    }

    // The game directory is looked up afresh by every read and write.
    void followsTheStoredGameDirectory()
    {
        const QString other = m_home->makeGameDir(QStringLiteral("other"));
        TestHome::writeBytes(m_file, "First Male 1 SR 1 1\r\n\r\n");
        TestHome::writeBytes(other + QStringLiteral("/ixo/botnames.cfg"),
                             "Second Male 1 SR 1 1\r\n\r\n");
        BotRosterTable table;
        Readbotfile(table);
        QCOMPARE(table.Botroster[0].name, QStringLiteral("First"));
        SettingsStore().write(Stored::Quakelocation, other);
        Readbotfile(table);
        QCOMPARE(table.Botroster[0].name, QStringLiteral("Second"));
        QVERIFY(isCurrentDirectory(other + QStringLiteral("/ixo")));
        Writebotfile(table);
        QCOMPARE(TestHome::readBytes(m_file), QByteArray("First Male 1 SR 1 1\r\n\r\n"));
    }

    // A relative game directory is taken from the start directory, not the current one.
    void relativeGameDirectoryFromTheStart()
    {
        QTemporaryDir relativeGame(m_start.path() + QStringLiteral("/gameXXXXXX"));
        QVERIFY(relativeGame.isValid());
        QVERIFY(QDir().mkpath(relativeGame.path() + QStringLiteral("/ixo")));
        TestHome::writeBytes(relativeGame.path() + QStringLiteral("/ixo/botnames.cfg"),
                             newbotLine + "\r\n\r\n");
        SettingsStore().write(Stored::Quakelocation, QFileInfo(relativeGame.path()).fileName());
        BotRosterTable table;
        Readbotfile(table);
        QCOMPARE(table.Botcount, 1);
        QCOMPARE(table.Botroster[0].name, QStringLiteral("Newbot"));
        QVERIFY(isCurrentDirectory(relativeGame.path() + QStringLiteral("/ixo")));
        QDir::setCurrent(m_start.path());
    }

private:
    QTemporaryDir m_start;
    std::unique_ptr<TestHome> m_home;
    QString m_game;
    QString m_ixo;
    QString m_file;
    QString m_elsewhere;
};

QTEST_GUILESS_MAIN(TestRoster)
#include "test_roster.moc"
