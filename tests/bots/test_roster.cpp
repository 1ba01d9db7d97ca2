// The roster file botnames.cfg: the line rule, reading, writing and their failures,
// against a game directory in a temporary home.
#include "app/gamedir.h"
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "bots/roster.h"
#include "crlffile.h"
#include "errortext.h"
#include "faultchild.h"
#include "filesizelimit.h"
#include "startdirectory.h"
#include "testhome.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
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
    void initTestCase() { QVERIFY(m_start.enter()); }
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

    // --- adding and deleting ---

    void addBot_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("added");
        QTest::newRow("empty roster") << 0 << 0;
        QTest::newRow("three bots") << 3 << 3;
        QTest::newRow("one below the cap") << MostBotsAdded - 1 << MostBotsAdded - 1;
        QTest::newRow("at the cap") << MostBotsAdded << -1;
        QTest::newRow("a file of the most bots") << MostBotsInFile << -1;
    }
    void addBot()
    {
        QFETCH(int, count);
        QFETCH(int, added);
        BotRosterTable table = filledTable(count, 1);
        BotRosterTable expected = table;
        if (added >= 0) {
            expected.Botroster[std::size_t(added)] = newBot();
            expected.Botcount = count + 1;
        }
        QCOMPARE(::addBot(table), added);
        QCOMPARE(snapshot(table), snapshot(expected));
        QCOMPARE(::botLine(newBot()), QString::fromLatin1(newbotLine));
    }

    void deleteBot_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("deleted");
        // The slots after the deletion, from slot 0 to the one behind the trailing slot.
        QTest::addColumn<QList<int>>("from");
        QTest::newRow("first of three") << 3 << 0 << true << QList<int>{1, 2, 3, 3};
        QTest::newRow("middle of three") << 3 << 1 << true << QList<int>{0, 2, 3, 3};
        QTest::newRow("last of three") << 3 << 2 << true << QList<int>{0, 1, 3, 3};
        QTest::newRow("only bot") << 1 << 0 << true << QList<int>{1, 1};
        // Entries left over in the list after a failed write: they name no bot.
        QTest::newRow("entry at the trailing slot") << 3 << 3 << false << QList<int>{0, 1, 2, 3};
        QTest::newRow("entry past the bots") << 3 << 4 << false << QList<int>{0, 1, 2, 3};
        QTest::newRow("empty roster") << 0 << 0 << false << QList<int>{0, 1};
        QTest::newRow("no entry") << 3 << -1 << false << QList<int>{0, 1, 2, 3};
    }
    void deleteBot()
    {
        QFETCH(int, count);
        QFETCH(int, slot);
        QFETCH(bool, deleted);
        QFETCH(QList<int>, from);
        BotRosterTable table = filledTable(count, 2);
        BotRosterTable expected = filledTable(deleted ? count - 1 : count, deleted ? 0 : 2);
        for (int i = 0; i < from.size(); ++i)
            expected.Botroster[std::size_t(i)] = earlier(from.at(i));
        QCOMPARE(::deleteBot(table, slot), deleted);
        QCOMPARE(snapshot(table), snapshot(expected));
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
        // And it goes back out whole, its last line as read.
        TestHome::writeBytes(m_file, "overwritten");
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

    // A file that cannot be taken whole is refused with a message that says why; nothing
    // in the table changes, and no write goes over that file until a read succeeds. Each
    // case runs in a child with a deadline, so that a FIFO that blocked fails the test.
    void refusedFileIsNeverWrittenOver_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QByteArray four = "A m 1 t 2 3\r\nB f 2 u 3 4\r\nC g 3 v 4 5\r\nD h 1 w 1 1\r\n";
        QTest::newRow("NUL inside line 2")
            << "file"
            << QByteArray("A m 1 t 2 3\r\nB f 2 u") + '\0' + "3 4\r\nC g 3 v 4 5\r\n     \r\n"
            << "botnames.cfg holds a null character in line 2, which Runbolt cannot keep";
        QTest::newRow("NUL at the start of line 3")
            << "file"
            << QByteArray("A m 1 t 2 3\r\nB f 2 u 3 4\r\n\0C g 3 v 4 5\r\nD h 1 w 1 1\r\n", 48)
            << "botnames.cfg holds a null character in line 3, which Runbolt cannot keep";
        QTest::newRow("NUL in the last line, LF and CR endings")
            << "file" << QByteArray("A m 1 t 2 3\nB f 2 u 3 4\rC g 3 v 4 5\n ") + '\0'

            << "botnames.cfg holds a null character in line 4, which Runbolt cannot keep";
        QTest::newRow("larger than 1 MiB")
            << "file" << four + QByteArray(1 << 20, ' ')
            << "ixo/botnames.cfg is larger than 1 MiB, the most Runbolt reads";
        QTest::newRow("FIFO") << "fifo" << QByteArray()
                              << "ixo/botnames.cfg is not a regular file; Runbolt reads only "
                                 "regular files";
        QTest::newRow("link to /dev/urandom")
            << "urandom" << QByteArray()
            << "ixo/botnames.cfg is not a regular file; Runbolt reads only regular files";
    }
    void refusedFileIsNeverWrittenOver()
    {
        QFETCH(QString, setup);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QByteArray name = QFile::encodeName(m_file);
        if (setup == QLatin1String("file"))
            TestHome::writeBytes(m_file, bytes);
        else if (setup == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else
            QCOMPARE(::symlink("/dev/urandom", name.constData()), 0);

        const QString report =
            runInChildWithin(20000, [&] {
                BotRosterTable table = filledTable(3, 2);
                const BotRosterTable before = table;
                QStringList errors{errorOf([&] { Readbotfile(table); })};
                if (snapshot(table) != snapshot(before))
                    errors << QStringLiteral("the table changed");
                // OK and Delete write the table as it stands: refused as well.
                errors << errorOf([&] { Writebotfile(table); });
                table.Botcount = 1;
                errors << errorOf([&] { Writebotfile(table); });
                if (setup == QLatin1String("file") && TestHome::readBytes(m_file) != bytes)
                    errors << QStringLiteral("the file changed");
                errors << QDir(m_ixo)
                              .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                         QDir::System)
                              .join(QLatin1Char(','));
                // Once a file reads, the table may be written again.
                QFile::remove(m_file);
                TestHome::writeBytes(m_file, "Rex Male 2 SR 4 7\r\n     \r\n");
                errors << errorOf([&] { Readbotfile(table); })
                       << errorOf([&] { Writebotfile(table); });
                return errors.join(QLatin1Char('|'));
            }).report;
        QCOMPARE(report, QStringList({message, message, message, QStringLiteral("botnames.cfg"),
                                      noError(), noError()})
                             .join(QLatin1Char('|')));
        QVERIFY(TestHome::readBytes(m_file).startsWith("Rex Male 2 SR 4 7\r\n"));
    }

    // A read that finds no file refuses nothing: the window may create it.
    void missingFileLiftsARefusal()
    {
        TestHome::writeBytes(m_file, QByteArray("A m 1 t 2 3\r\n\0\r\n", 16));
        BotRosterTable table;
        QVERIFY(errorOf([&] { Readbotfile(table); }) != noError());
        QVERIFY(!table.readRefusal.isEmpty());
        QVERIFY(QFile::remove(m_file));
        QCOMPARE(errorOf([&] { Readbotfile(table); }),
                 QStringLiteral("Cannot open file botnames.cfg"));
        QVERIFY(table.readRefusal.isEmpty());
        Writebotfile(table);
        QCOMPARE(TestHome::readBytes(m_file), QByteArray("     \r\n"));
    }

    // A file that cannot be opened changes nothing; the next write then creates a missing
    // one, and says of any other that it cannot be created.
    void readFailureChangesNothing_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("written");
        QTest::newRow("missing file") << "missing" << noError();
        QTest::newRow("file is a directory") << "directory"
                                             << "Cannot create file botnames.cfg";
    }
    void readFailureChangesNothing()
    {
        QFETCH(QString, setup);
        QFETCH(QString, written);
        if (setup == QLatin1String("directory"))
            QVERIFY(QDir().mkpath(m_file));
        BotRosterTable table = filledTable(4, 3);
        const BotRosterTable before = table;
        QCOMPARE(errorOf([&] { Readbotfile(table); }),
                 QStringLiteral("Cannot open file botnames.cfg"));
        QCOMPARE(snapshot(table), snapshot(before));
        QVERIFY(isCurrentDirectory(m_ixo));
        QCOMPARE(errorOf([&] { Writebotfile(table); }), written);
        QCOMPARE(QFileInfo(m_file).isDir(), setup == QLatin1String("directory"));
    }

    // --- the last line ---

    void lineHoldsBot_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("holds");
        QTest::newRow("six fields") << "Rex Male 2 SR 4 7" << true;
        QTest::newRow("more than six fields") << "a b c d e f g" << true;
        QTest::newRow("empty fields but one") << "     x" << true;
        QTest::newRow("never filled: five spaces") << "     " << false;
        QTest::newRow("five fields") << "Rex Male 2 SR 4" << false;
        QTest::newRow("one word") << "end" << false;
        QTest::newRow("two words") << "trailing line" << false;
        QTest::newRow("empty") << "" << false;
    }
    void lineHoldsBot()
    {
        QFETCH(QString, line);
        QFETCH(bool, holds);
        QCOMPARE(::lineHoldsBot(line), holds);
    }

    // The file's last line is never a bot of the roster: every write puts it back as it
    // was read, whatever it holds; a read tells when it holds a bot it did not before.
    void lastLineIsKeptAsRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("last");
        QTest::addColumn<bool>("holdsBot");
        QTest::newRow("two bots, no extra line")
            << QByteArray("Rex Male 2 SR 4 7\r\nZed Female 3 Blue 9 40") << 1
            << "Zed Female 3 Blue 9 40" << true;
        QTest::newRow("one bot alone")
            << QByteArray("Zed Female 3 Blue 9 40\n") << 0 << "Zed Female 3 Blue 9 40" << true;
        QTest::newRow("surplus fields kept as they are")
            << QByteArray("Rex Male 2 SR 4 7\r\nZed  Female 3 Blue 9 40 x\r\n") << 1
            << "Zed  Female 3 Blue 9 40 x" << true;
        QTest::newRow("never-filled trailing line")
            << QByteArray("Rex Male 2 SR 4 7\r\n     \r\n") << 1 << "     " << false;
        QTest::newRow("a word as the last line")
            << QByteArray("Rex Male 2 SR 4 7\r\nend\r\n") << 1 << "end" << false;
        QTest::newRow("an empty last line")
            << QByteArray("Rex Male 2 SR 4 7\n\n") << 1 << "" << false;
    }
    void lastLineIsKeptAsRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, count);
        QFETCH(QString, last);
        QFETCH(bool, holdsBot);
        TestHome::writeBytes(m_file, bytes);
        BotRosterTable table = filledTable(5, 0);
        Readbotfile(table);
        QCOMPARE(table.Botcount, count);
        QCOMPARE(table.lastLine, std::optional<QString>(last));
        QCOMPARE(table.lastLineHoldsNewBot, holdsBot);
        // Slots past the bots are not read into.
        QCOMPARE(table.Botroster[std::size_t(count)], earlier(count));

        // Written back as read: the bots, then the last line.
        Writebotfile(table);
        QStringList expected;
        for (int i = 0; i < count; ++i)
            expected << ::botLine(table.Botroster[std::size_t(i)]);
        expected << last;
        QCOMPARE(TestHome::readBytes(m_file), fileBytes(expected));

        // A bot added behind the others goes before it.
        QCOMPARE(::addBot(table), count);
        Writebotfile(table);
        expected.insert(count, QString::fromLatin1(newbotLine));
        QCOMPARE(TestHome::readBytes(m_file), fileBytes(expected));

        // Read again, the last line is no news: the table held it.
        Readbotfile(table);
        QCOMPARE(table.lastLine, std::optional<QString>(last));
        QVERIFY(!table.lastLineHoldsNewBot);
    }

    // What the trailing slot holds never reaches a file read: a bot added and abandoned
    // there (the window closed without OK, then reopened), texts of a longer file read
    // before, or a bot that moved up past the last one.
    void trailingSlotNeverReachesAFileRead_data()
    {
        QTest::addColumn<QByteArray>("earlier");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("abandoned bot")
            << QByteArray() << QByteArray("Rex Male 2 SR 4 7\r\nend\r\n");
        QTest::newRow("a longer file before")
            << QByteArray("A m 1 t 2 3\r\nB f 2 u 3 4\r\nC g 3 v 4 5\r\n")
            << QByteArray("Rex Male 2 SR 4 7\r\n     \r\n");
        QTest::newRow("a longer file before an empty one")
            << QByteArray("A m 1 t 2 3\r\nB f 2 u 3 4\r\nC g 3 v 4 5\r\n") << QByteArray("");
    }
    void trailingSlotNeverReachesAFileRead()
    {
        QFETCH(QByteArray, earlier);
        QFETCH(QByteArray, bytes);
        BotRosterTable table;
        if (!earlier.isNull()) {
            TestHome::writeBytes(m_file, earlier);
            Readbotfile(table);
        }
        TestHome::writeBytes(m_file, bytes);
        Readbotfile(table);
        // Add, then the reload of the next showing.
        const int count = table.Botcount;
        QCOMPARE(::addBot(table), count);
        Readbotfile(table);
        Writebotfile(table);
        QCOMPARE(TestHome::readBytes(m_file), bytes);
    }

    // A bot goes back into the file as the line it was read from, byte for byte, until
    // its texts change; a changed or added bot is written as its six texts.
    void botsGoBackAsRead_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("written");
        const QByteArray odd = "Bob  Male 3 SR 1 50\r\n\r\nAnn Male 3 SR 1 50 extra\r\nx\r\n"
                               "\xa0Zo\x80 Female 2 Red 4 7\r\nend\r\n";
        QTest::newRow("nothing changed") << odd << "none" << odd;
        QTest::newRow("other line ends")
            << QByteArray("Bob  Male 3 SR 1 50\nAnn Male 3 SR 1 50 extra\rend") << "none"
            << crlfFile({"Bob  Male 3 SR 1 50", "Ann Male 3 SR 1 50 extra", "end"});
        QTest::newRow("a changed bot")
            << odd << "rename 2"
            << crlfFile({"Bob  Male 3 SR 1 50", "", "Renamed Male 3 SR 1 extra", "x",
                         "\xa0Zo\x80 Female 2 Red 4 7", "end"});
        QTest::newRow("an empty line changed")
            << odd << "rename 1"
            << crlfFile({"Bob  Male 3 SR 1 50", "Renamed     ", "Ann Male 3 SR 1 50 extra", "x",
                         "\xa0Zo\x80 Female 2 Red 4 7", "end"});
        QTest::newRow("a changed bot changed back") << odd << "rename 0 Bob" << odd;
        QTest::newRow("a bot deleted")
            << odd << "delete 1"
            << crlfFile({"Bob  Male 3 SR 1 50", "Ann Male 3 SR 1 50 extra", "x",
                         "\xa0Zo\x80 Female 2 Red 4 7", "end"});
        QTest::newRow("a bot added")
            << odd << "add"
            << crlfFile({"Bob  Male 3 SR 1 50", "", "Ann Male 3 SR 1 50 extra", "x",
                         "\xa0Zo\x80 Female 2 Red 4 7", newbotLine, "end"});
        QTest::newRow("an added bot in a deleted bot's slot")
            << QByteArray("A m 1 t 2 3\r\nB  f 2 u 3 4\r\nend\r\n") << "delete 1, add"
            << crlfFile({"A m 1 t 2 3", newbotLine, "end"});
        QTest::newRow("an empty file") << QByteArray("") << "none" << QByteArray("");
        QTest::newRow("an empty file and a bot added")
            << QByteArray("") << "add" << crlfFile({newbotLine, "     "});
    }
    void botsGoBackAsRead()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, change);
        QFETCH(QByteArray, written);
        TestHome::writeBytes(m_file, bytes);
        BotRosterTable table;
        Readbotfile(table);
        for (const QString &step : change.split(QStringLiteral(", "))) {
            const QStringList words = step.split(QLatin1Char(' '));
            if (words.first() == QLatin1String("rename"))
                table.Botroster[words.at(1).toUInt()].name =
                    words.value(2, QStringLiteral("Renamed"));
            else if (words.first() == QLatin1String("delete"))
                QVERIFY(::deleteBot(table, words.at(1).toInt()));
            else if (words.first() == QLatin1String("add"))
                QVERIFY(::addBot(table) >= 0);
        }
        TestHome::writeBytes(m_file, "overwritten");
        Writebotfile(table);
        QCOMPARE(TestHome::readBytes(m_file), written);
    }

    // The file's text is the Western Windows code page: each byte is its character there,
    // and each such character that byte again.
    void codePage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("the euro sign") << QByteArray("\x80") << QStringLiteral("\u20ac");
        QTest::newRow("typographic quotes and dashes")
            << QByteArray("\x93q\x94\x96\x97") << QStringLiteral("\u201cq\u201d\u2013\u2014");
        QTest::newRow("an ellipsis, not a line end")
            << QByteArray("\x85") << QStringLiteral("\u2026");
        QTest::newRow("the five bytes it leaves unassigned")
            << QByteArray("\x81\x8d\x8f\x90\x9d")
            << QStringLiteral("\u0081\u008d\u008f\u0090\u009d");
        QTest::newRow("Latin-1 letters")
            << QByteArray("\xe9\xff\xa0") << QStringLiteral("\u00e9\u00ff\u00a0");
    }
    void codePage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QByteArray line = "N" + bytes + " Male 3 SR 1 50";
        TestHome::writeBytes(m_file, line + "\r\n     \r\n");
        BotRosterTable table;
        Readbotfile(table);
        QCOMPARE(table.Botroster[0].name, QStringLiteral("N") + text);
        // Typed anew, the text is written as the same bytes.
        table.Botroster[0].name = QStringLiteral("T") + text;
        Writebotfile(table);
        QCOMPARE(TestHome::readBytes(m_file), "T" + bytes + " Male 3 SR 1 50\r\n     \r\n");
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

    // A table never read has no last line of a file: its trailing slot is written there.
    void tableNeverReadWritesItsTrailingSlot()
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
        // The reader skips the trailing line.
        QCOMPARE(table.Botroster[6], botnamescfg{});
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
        QTest::newRow("text beyond the code page")
            << "wide text"
            << QString::fromUtf8(
                   "The text \"Ωmega\" cannot be written to botnames.cfg: the add-on's files "
                   "hold only the characters of the Western Windows code page (Windows-1252), "
                   "and \"Ω\" is not one of them");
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

    // A link planted at the file's name is never written through.
    void linkAtTheFileNameIsRefused_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("document outside the game directory") << "outside";
        QTest::newRow("dangling link") << "gone";
    }
    void linkAtTheFileNameIsRefused()
    {
        QFETCH(QString, target);
        const QString outside = m_home->path(QStringLiteral("document.txt"));
        TestHome::writeBytes(outside, "Rex Male 2 SR 4 7\r\n     \r\n");
        QVERIFY(QFile::link(
            target == QLatin1String("outside") ? outside : m_home->path(QStringLiteral("gone")),
            m_file));
        BotRosterTable table = filledTable(2, 0);
        // Read through the link (reading harms nothing), then OK.
        if (target == QLatin1String("outside"))
            Readbotfile(table);
        QCOMPARE(errorOf([&] { Writebotfile(table); }),
                 QStringLiteral("ixo/botnames.cfg is a link; Runbolt does not write through "
                                "links. Remove it and save the bots again"));
        QCOMPARE(TestHome::readBytes(outside), QByteArray("Rex Male 2 SR 4 7\r\n     \r\n"));
        QVERIFY(QFileInfo(m_file).isSymLink());
        QVERIFY(!QFileInfo::exists(m_home->path(QStringLiteral("gone"))));
        QCOMPARE(QDir(m_ixo).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                       QDir::System),
                 QStringList{QStringLiteral("botnames.cfg")});
    }

    // The add-on's directory reached through a link is the user's own layout.
    void linkedAddOnDirectoryIsFollowed()
    {
        const QString real = m_home->path(QStringLiteral("real-ixo"));
        QVERIFY(QDir(m_ixo).rename(m_ixo, real));
        QVERIFY(QFile::link(real, m_ixo));
        BotRosterTable table = filledTable(1, 0);
        Writebotfile(table);
        QCOMPARE(TestHome::readBytes(real + QStringLiteral("/botnames.cfg")),
                 ::botLine(earlier(0)).toLatin1() + "\r\n" + ::botLine(earlier(1)).toLatin1() +
                     "\r\n");
    }

#ifdef Q_OS_UNIX
    // A write that fails halfway (the file size limit plays a full disk, and
    // works for root too) leaves the old file byte for byte.
    void failedWriteKeepsOldFile()
    {
        const QByteArray old = "Old Male 1 SR 1 1\r\n     \r\n";
        TestHome::writeBytes(m_file, old);
        BotRosterTable table = filledTable(20, 0);

        QString message;
        {
            const FileSizeLimit small(16);
            QVERIFY(small.holds());
            message = errorOf([&] { Writebotfile(table); });
        }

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
    TestStartDirectory m_start;
    std::unique_ptr<TestHome> m_home;
    QString m_game;
    QString m_ixo;
    QString m_file;
    QString m_elsewhere;
};

QTEST_GUILESS_MAIN(TestRoster)
#include "test_roster.moc"
