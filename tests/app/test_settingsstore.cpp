// The settings store against a real settings file in a temporary directory.
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "fileevents.h"
#include "memorystore.h"
#include "storedtext.h"
#include "testhome.h"

#include <QFile>
#include <QSettings>
#include <QtTest>

#include <concepts>
#include <iterator>
#include <sys/stat.h>
#include <utime.h>

// Each value is read in its own form only: reading a flag as a number, a number as a
// flag or either as a text does not compile. A number is read as its stored text, which
// its caption shows and the script takes unchanged.
template <class Value>
concept ReadsAsFlag = requires(const SettingsStore &store, const Value &value)
{
    {
        store.readFlag(value)
        } -> std::same_as<bool>;
};
template <class Value>
concept ReadsAsNumber = requires(const SettingsStore &store, const Value &value)
{
    {
        store.readNumberText(value)
        } -> std::same_as<QString>;
};
template <class Value>
concept ReadsAsText = requires(const SettingsStore &store, const Value &value)
{
    {
        store.read(value)
        } -> std::same_as<QString>;
};
static_assert(ReadsAsFlag<FlagValue> && !ReadsAsNumber<FlagValue> && !ReadsAsText<FlagValue>);
static_assert(ReadsAsNumber<NumberValue> && !ReadsAsFlag<NumberValue> && !ReadsAsText<NumberValue>);
static_assert(ReadsAsText<TextValue> && !ReadsAsFlag<TextValue> && !ReadsAsNumber<TextValue>);

class TestSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_home = std::make_unique<TestHome>(); }
    void cleanup() { m_home.reset(); }

    void storeLivesUnderTheConfigHome()
    {
        QCOMPARE(SettingsStore::location(), m_home->settingsFile());
    }

    void missingValueGivesTheReadersDefault()
    {
        SettingsStore store;
        QCOMPARE(storedText(QStringLiteral("Botbar"), QStringLiteral("Error")),
                 QStringLiteral("Error"));
        QCOMPARE(rawStoredText(Stored::Fragbar), QStringLiteral("99"));
        QCOMPARE(rawStoredText(Stored::Total), QStringLiteral("0"));
        QCOMPARE(store.read(Stored::Quakelocation, QStringLiteral("None specified")),
                 QStringLiteral("None specified"));
        QVERIFY(!store.readFlag(Stored::Useixopath));
    }

    void textsComeBackExactly_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("comma") << QStringLiteral("a,b");
        QTest::newRow("quotes") << QStringLiteral("\"q\" 'x'");
        QTest::newRow("semicolon") << QStringLiteral(";not a comment");
        QTest::newRow("hash") << QStringLiteral("#not a comment");
        QTest::newRow("blanks") << QStringLiteral("  lead and trail  ");
        QTest::newRow("backslashes") << QStringLiteral("C:\\quake2\\");
        QTest::newRow("non-ascii") << QStringLiteral("Spiele/Qüake ✓");
        QTest::newRow("leading at") << QStringLiteral("@Variant(fake)");
        QTest::newRow("equals and brackets") << QStringLiteral("[General] x=y");
        QTest::newRow("Error word") << QStringLiteral("Error");
    }
    void textsComeBackExactly()
    {
        QFETCH(QString, text);
        {
            SettingsStore store;
            store.write(Stored::Mapbox, text);
        }
        SettingsStore again;
        QCOMPARE(again.read(Stored::Mapbox, QStringLiteral("missing")), text);
    }

    void eachWriteReachesTheDiskAtOnce()
    {
        SettingsStore store;
        store.write(Stored::Mapbox, QStringLiteral("base2"));
        // Still open: another reader of the file already sees the value.
        QSettings raw(m_home->settingsFile(), QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("Mapbox")).toString(), QStringLiteral("base2"));
    }

    void flagReadsOnlyExactlyOne_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("on");
        QTest::newRow("1") << "1" << true;
        QTest::newRow("0") << "0" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blank before") << " 1" << false;
        QTest::newRow("blank after") << "1 " << false;
        QTest::newRow("01") << "01" << false;
        QTest::newRow("true") << "true" << false;
    }
    void flagReadsOnlyExactlyOne()
    {
        QFETCH(QString, text);
        QFETCH(bool, on);
        SettingsStore store;
        writeRawText(Stored::Useviewableweapons, text);
        QCOMPARE(store.readFlag(Stored::Useviewableweapons), on);
    }

    void integerConversion_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("7") << "7" << 7 << true;
        QTest::newRow("leading zero") << "07" << 7 << true;
        QTest::newRow("leading blanks") << "  12" << 12 << true;
        QTest::newRow("sign") << "-3" << -3 << true;
        QTest::newRow("plus") << "+3" << 3 << true;
        QTest::newRow("int max") << "2147483647" << 2147483647 << true;
        QTest::newRow("int min") << "-2147483648" << int(-2147483648LL) << true;
        QTest::newRow("overflow") << "2147483648" << 0 << false;
        QTest::newRow("huge") << "99999999999999999999999" << 0 << false;
        QTest::newRow("empty") << "" << 0 << false;
        QTest::newRow("Error") << "Error" << 0 << false;
        QTest::newRow("seven") << "seven" << 0 << false;
        QTest::newRow("trailing blank") << "7 " << 0 << false;
        QTest::newRow("sign only") << "-" << 0 << false;
        QTest::newRow("hex") << "0x10" << 0 << false;
        QTest::newRow("arabic digits") << QStringLiteral("\u0663") << 0 << false;
    }
    void integerConversion()
    {
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, valid);
        try {
            QCOMPARE(StrToInt(text), value);
            QVERIFY(valid);
        } catch (const RunboltError &e) {
            QVERIFY(!valid);
            QCOMPARE(e.message(), QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }

    void firstRunSeedsEveryValueButTheGameDirectory_data()
    {
        QTest::addColumn<QString>("seed");
        const std::pair<const char *, const char *> seeds[] = {
            {"Nohealth", "0"},
            {"Nopowerups", "0"},
            {"Weaponsstay", "1"},
            {"Nofallingdamage", "0"},
            {"Instantpowerups", "1"},
            {"Samemap", "0"},
            {"Teamsbyskin", "0"},
            {"Teamsbymodel", "0"},
            {"Nofriendlyfire", "0"},
            {"Forcerespawn", "0"},
            {"Spawnfurthest", "1"},
            {"Noarmour", "0"},
            {"Allowexit", "0"},
            {"Infiniteammo", "0"},
            {"Quaddrop", "0"},
            {"Fixedfov", "0"},
            {"CTFforcedjoin", "0"},
            {"Armourprotect", "0"},
            {"CTFnotechpowerups", "0"},
            {"Total", "532"},
            {"Fragcheckbox", "0"},
            {"Timecheckbox", "0"},
            {"Fragbar", "15"},
            {"Timebar", "15"},
            {"Botbar", "3"},
            {"Mapbox", "q2dm1"},
            {"Usecustommaps", "0"},
            {"Useteamplay", "0"},
            {"Usefastweapons", "0"},
            {"Useviewableweapons", "1"},
            {"Useixopath", "1"},
            {"Deathmatch", "0"},
            {"Uselimits", "0"},
            {"Closeonlaunch", "1"},
        };
        static_assert(std::size(seeds) == 34);
        for (const auto &[name, seed] : seeds)
            QTest::newRow(name) << QString::fromLatin1(seed);
    }
    void firstRunSeedsEveryValueButTheGameDirectory()
    {
        QFETCH(QString, seed);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        {
            SettingsStore store;
            // Whatever was stored before gives way to the seed.
            storeText(name, QStringLiteral("stored before"));
            seedFirstRun(store);
        }
        QSettings raw(m_home->settingsFile(), QSettings::IniFormat);
        QCOMPARE(raw.value(name).toString(), seed);
        QCOMPARE(raw.allKeys().size(), 34);
        QVERIFY(!raw.contains(QStringLiteral("Quakelocation")));
    }

    // Files that Qt's INI settings wrote for Runbolt read back the same.
    void filesQtWroteReadTheSame_data() { textsComeBackExactly_data(); }
    void filesQtWroteReadTheSame()
    {
        QFETCH(QString, text);
        {
            QSettings qt(m_home->settingsFile(), QSettings::IniFormat);
            qt.setValue(QStringLiteral("Mapbox"), text);
            qt.setValue(QStringLiteral("Botbar"), QStringLiteral("3"));
        }
        SettingsStore store;
        QCOMPARE(store.read(Stored::Mapbox), text);
        QCOMPARE(rawStoredText(Stored::Botbar), QStringLiteral("3"));
        QCOMPARE(store.unreadableReport(), QString());
    }

    // A value the file does not hold as one text is there but cannot be read: it reads as
    // its seed, never as the reader's guess for a missing value. Start-up tells the user
    // once, naming the file and the line.
    void handEditedTrapsReadAsTheSeed_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("why");
        QTest::newRow("list") << QByteArray("Mapbox=a,b")
                              << "a comma outside quotes (a list, "
                                 "not one text)";
        QTest::newRow("broken variant")
            << QByteArray("Mapbox=@Variant(garbage)") << "a value that is not a text";
        QTest::newRow("byte array")
            << QByteArray("Mapbox=@ByteArray(q2dm1)") << "a value that is not a text";
        QTest::newRow("not utf-8") << QByteArray("Mapbox=q2\xff\xfe") << "bytes that are not UTF-8";
        QTest::newRow("no equals sign") << QByteArray("Mapbox q2dm1") << "not a value (no \"=\")";
    }
    void handEditedTrapsReadAsTheSeed()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, why);
        QDir().mkpath(m_home->path(QStringLiteral("config/Runbolt")));
        TestHome::writeBytes(m_home->settingsFile(), "[General]\nBotbar=3\n" + line + "\n");
        SettingsStore store;
        // A line without "=" names no value: the map is missing.
        QCOMPARE(store.read(Stored::Mapbox),
                 line.contains('=') ? QStringLiteral("q2dm1") : QStringLiteral("Error"));
        QCOMPARE(rawStoredText(Stored::Botbar), QStringLiteral("3"));
        QCOMPARE(store.unreadableReport(),
                 QStringLiteral("Runbolt does not take these lines of its settings file %1. They "
                                "stay in the file as they are; a value whose line cannot be read "
                                "starts as on a first run until you store it.\nLine 3: %2")
                     .arg(m_home->settingsFile(), why));
    }

    // Names are the same names in any case; a write spells its name as the program does.
    void namesWithoutRegardToCase()
    {
        QDir().mkpath(m_home->path(QStringLiteral("config/Runbolt")));
        TestHome::writeBytes(m_home->settingsFile(), "[General]\nBOTBAR=9\nmapBox=base1\n");
        SettingsStore store;
        QCOMPARE(rawStoredText(Stored::Botbar), QStringLiteral("9"));
        QCOMPARE(storedText(QStringLiteral("MAPBOX"), {}), QStringLiteral("base1"));
        writeRawText(Stored::Botbar, QStringLiteral("4"));
        QCOMPARE(TestHome::readBytes(m_home->settingsFile()),
                 QByteArray("[General]\nBotbar=4\nmapBox=base1\n"));
    }

    // Store objects take the file as parsed until it changes on disk.
    void fileIsReadOnceUntilItChanges()
    {
        {
            SettingsStore store;
            seedFirstRun(store);
        }
        // A file last written a minute ago, as a returning user's.
        const QByteArray name = QFile::encodeName(m_home->settingsFile());
        const utimbuf aMinuteAgo{std::time(nullptr) - 60, std::time(nullptr) - 60};
        QCOMPARE(::utime(name.constData(), &aMinuteAgo), 0);
        FileEvents events(QFileInfo(m_home->settingsFile()).absolutePath());
        QVERIFY(events.isValid());
        for (int i = 0; i < 6; ++i) {
            SettingsStore store;
            for (const StoredValue *value : Stored::all)
                rawStoredText(*value);
        }
        QCOMPARE(events.opened(QStringLiteral("Ixo.conf")), 1);

        // Replaced from outside: read again, once.
        {
            QSettings qt(m_home->settingsFile(), QSettings::IniFormat);
            qt.setValue(QStringLiteral("Botbar"), QStringLiteral("7"));
        }
        QCOMPARE(::utime(name.constData(), &aMinuteAgo), 0);
        events.opened(QStringLiteral("Ixo.conf"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(rawStoredText(Stored::Botbar), QStringLiteral("7"));
        QCOMPARE(events.opened(QStringLiteral("Ixo.conf")), 1);
    }

    // The values of one write reach the disk in one save: one file put in place.
    void groupOfValuesIsOneSave()
    {
        SettingsStore store;
        seedFirstRun(store);
        FileEvents inFolder(QFileInfo(m_home->settingsFile()).absolutePath());
        QVERIFY(inFolder.isValid());
        store.write(ValuesToStore()
                        .number(Stored::Botbar, 5)
                        .text(Stored::Mapbox, QStringLiteral("base1"))
                        .flag(Stored::Uselimits, true));
        QCOMPARE(inFolder.replaced(QStringLiteral("Ixo.conf")), 1);
        QCOMPARE(rawStoredText(Stored::Botbar), QStringLiteral("5"));
        QCOMPARE(SettingsStore().read(Stored::Mapbox), QStringLiteral("base1"));
        QCOMPARE(rawStoredText(Stored::Uselimits), QStringLiteral("1"));
    }

    // A group whose save fails is stored value by value: the values before the one that
    // fails are kept, and the error names that one.
    void failedGroupKeepsTheValuesBeforeTheFailure()
    {
        MemoryStore memory;
        memory.refused.insert(QStringLiteral("Mapbox"));
        try {
            SettingsStore().write(ValuesToStore()
                                      .number(Stored::Botbar, 5)
                                      .text(Stored::Mapbox, QStringLiteral("base1"))
                                      .flag(Stored::Uselimits, true));
            QFAIL("a refused value was reported as stored");
        } catch (const RunboltError &e) {
            QCOMPARE(e.message(), QStringLiteral("Failed to set data for 'Mapbox'"));
        }
        QCOMPARE(memory.values, (QMap<QString, QString>{{QStringLiteral("botbar"), "5"}}));
    }

    // A settings file that is a link (as dotfile managers make it) is read and written
    // through the link, which stays a link.
    void linkedFileIsWrittenThrough()
    {
        QDir().mkpath(m_home->path(QStringLiteral("config/Runbolt")));
        QDir().mkpath(m_home->path(QStringLiteral("dotfiles")));
        const QString target = m_home->path(QStringLiteral("dotfiles/Ixo.conf"));
        TestHome::writeBytes(target, "[General]\nBotbar=3\n");
        QVERIFY(QFile::link(target, m_home->settingsFile()));
        SettingsStore store;
        QCOMPARE(rawStoredText(Stored::Botbar), QStringLiteral("3"));
        store.write(Stored::Mapbox, QStringLiteral("base1"));
        QVERIFY(QFileInfo(m_home->settingsFile()).isSymLink());
        QCOMPARE(TestHome::readBytes(target), QByteArray("[General]\nBotbar=3\nMapbox=base1\n"));
    }

    // A value that would make the file larger than a read takes is refused, and the
    // message says why: the file stays readable, and as it was. A file near the cap
    // refuses a value that takes it over by a byte; the values before it in one write are
    // stored, as with any other refusal.
    void valueTooLargeForTheFileIsRefused_data()
    {
        QTest::addColumn<qsizetype>("room"); // bytes left below the cap before the write
        QTest::addColumn<QString>("map");
        QTest::newRow("a value of a mebibyte")
            << qsizetype(1024 * 1024) << QString(1024 * 1024, QLatin1Char('m'));
        // Six bytes longer than the "q2dm2" it replaces.
        QTest::newRow("a file near the cap, one byte too many")
            << qsizetype(5) << QStringLiteral("q2dm2_extra");
    }
    void valueTooLargeForTheFileIsRefused()
    {
        QFETCH(qsizetype, room);
        QFETCH(QString, map);
        QByteArray file = "[General]\nMapbox=q2dm1\nBotbar=3\n";
        // A note of the user's own fills the file up to the room left.
        const qsizetype fill = 1024 * 1024 - room - file.size() - 3;
        if (fill > 0)
            file += "; " + QByteArray(fill, 'n') + "\n";
        QDir().mkpath(QFileInfo(m_home->settingsFile()).absolutePath());
        TestHome::writeBytes(m_home->settingsFile(), file);
        // Same length: it fits.
        SettingsStore().write(Stored::Mapbox, QStringLiteral("q2dm2"));
        const QByteArray before = TestHome::readBytes(m_home->settingsFile());
        try {
            SettingsStore().write(
                ValuesToStore().number(Stored::Botbar, 4).text(Stored::Mapbox, map));
            QFAIL("a file too large to be read again was written");
        } catch (const RunboltError &e) {
            QCOMPARE(e.message(),
                     QStringLiteral("Failed to set data for 'Mapbox': storing it would make the "
                                    "settings file larger than 1 MiB, more than Runbolt reads"));
        }
        QByteArray kept = before;
        kept.replace("Botbar=3", "Botbar=4");
        QCOMPARE(TestHome::readBytes(m_home->settingsFile()), kept);
        QCOMPARE(SettingsStore().read(Stored::Mapbox), QStringLiteral("q2dm2"));
        QCOMPARE(SettingsStore().unreadableReport(), QString());
    }

    void refusedWriteFails()
    {
        const QString dir = m_home->path(QStringLiteral("config/Runbolt"));
        QDir().mkpath(dir);
        TestHome::writeBytes(m_home->settingsFile(), "[General]\nMapbox=base1\n");
        SettingsStore store;
        // The store's folder turns into a plain file while the store is open: nothing
        // can be written there, whatever rights the test runs with.
        QVERIFY(QDir().rename(dir, dir + QStringLiteral(".away")));
        TestHome::writeBytes(dir, "in the way");
        try {
            store.write(Stored::Mapbox, QStringLiteral("base2"));
            QFAIL("a refused write was reported as done");
        } catch (const RunboltError &e) {
            QCOMPARE(e.message(), QStringLiteral("Failed to set data for 'Mapbox'"));
        }
        QVERIFY(QFile::remove(dir));
        QVERIFY(QDir().rename(dir + QStringLiteral(".away"), dir));
        QCOMPARE(TestHome::readBytes(m_home->settingsFile()),
                 QByteArray("[General]\nMapbox=base1\n"));

        // The value that failed is not carried into the next write that succeeds.
        writeRawText(Stored::Botbar, QStringLiteral("4"));
        SettingsStore later;
        QCOMPARE(later.read(Stored::Mapbox), QStringLiteral("base1"));
        QCOMPARE(rawStoredText(Stored::Botbar), QStringLiteral("4"));
    }

private:
    std::unique_ptr<TestHome> m_home;
};

QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settingsstore.moc"
