// The deathmatch flag table, the flags value and the limits' text forms.
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "gameplay/flags.h"
#include "memorystore.h"
#include "storedtext.h"

#include <QSet>
#include <QtTest>

namespace {

QString text(std::string_view s)
{
    return latin1(s);
}

// The check states a fresh window starts with (Weapons Stay, Instant Powerups, Spawn
// furthest).
FlagStates initialFlagStates()
{
    FlagStates states{};
    for (std::size_t i = 0; i < DeathmatchFlags.size(); ++i)
        states[i] = DeathmatchFlags[i].initiallyChecked();
    return states;
}

FlagStates only(std::initializer_list<const StoredValue *> values)
{
    FlagStates states{};
    for (std::size_t i = 0; i < DeathmatchFlags.size(); ++i)
        states[i] =
            std::find(values.begin(), values.end(), &DeathmatchFlags[i].stored) != values.end();
    return states;
}

} // namespace

Q_DECLARE_METATYPE(FlagStates)

class TestFlags : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tableHoldsTheFlagsInBitOrder_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("bit");
        QTest::addColumn<bool>("initiallyChecked");
        const struct
        {
            const char *name;
            const char *caption;
            int bit;
            bool checked;
        } expected[] = {
            {"Nohealth", "No Health", 1, false},
            {"Nopowerups", "No Powerups", 2, false},
            {"Weaponsstay", "Weapons Stay", 4, true},
            {"Nofallingdamage", "No Falling Damage", 8, false},
            {"Instantpowerups", "Instant Powerups", 16, true},
            {"Samemap", "Same map", 32, false},
            {"Teamsbyskin", "Teams by skin", 64, false},
            {"Teamsbymodel", "Teams by model", 128, false},
            {"Nofriendlyfire", "No Friendly Fire", 256, false},
            {"Spawnfurthest", "Spawn furthest", 512, true},
            {"Forcerespawn", "Force respawn", 1024, false},
            {"Noarmour", "No armour", 2048, false},
            {"Allowexit", "Allow exit", 4096, false},
            {"Infiniteammo", "Infinite ammo", 8192, false},
            {"Quaddrop", "Quad drop", 16384, false},
            {"Fixedfov", "Fixed FOV", 32768, false},
            {"CTFforcedjoin", "CTF forced join", 131072, false},
            {"Armourprotect", "Armour protect", 262144, false},
            {"CTFnotechpowerups", "CTF no tech powerups", 524288, false},
        };
        static_assert(std::size(expected) == FlagCount);
        for (int i = 0; i < FlagCount; ++i) {
            QTest::addRow("%d %s", i + 1, expected[i].name)
                << i << QString::fromLatin1(expected[i].name)
                << QString::fromLatin1(expected[i].caption) << expected[i].bit
                << expected[i].checked;
        }
    }
    void tableHoldsTheFlagsInBitOrder()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, bit);
        QFETCH(bool, initiallyChecked);
        const DeathmatchFlag &flag = DeathmatchFlags[std::size_t(index)];
        QCOMPARE(flag.name(), name);
        QCOMPARE(text(flag.stored.name), name);
        QCOMPARE(flag.captionText(), caption);
        QCOMPARE(flag.bit, bit);
        QCOMPARE(flag.initiallyChecked(), initiallyChecked);
        QCOMPARE(flag.stored.form, ValueForm::Flag);
        QCOMPARE(text(flag.stored.missing), QStringLiteral("Error"));
    }

    void bitsAreDistinctPowersOfTwoAndSkip65536()
    {
        int seen = 0;
        for (const DeathmatchFlag &flag : DeathmatchFlags) {
            QVERIFY2(flag.bit > 0 && (flag.bit & (flag.bit - 1)) == 0, qPrintable(flag.name()));
            QVERIFY2((seen & flag.bit) == 0, qPrintable(flag.name()));
            QVERIFY2(flag.bit != 65536, qPrintable(flag.name()));
            seen |= flag.bit;
        }
        QCOMPARE(seen, 0xEFFFF);
    }

    // The table names each stored flag exactly once and nothing else.
    void tableCoversTheStoredFlags()
    {
        QSet<const StoredValue *> inTable;
        for (const DeathmatchFlag &flag : DeathmatchFlags)
            inTable.insert(&flag.stored);
        QCOMPARE(inTable.size(), FlagCount);
        // The stored values between the game directory and Total are the 19 flags.
        QSet<const StoredValue *> stored;
        for (std::size_t i = 1; i <= std::size_t(FlagCount); ++i)
            stored.insert(Stored::all[i]);
        QCOMPARE(Stored::all[std::size_t(FlagCount) + 1], &Stored::Total);
        QCOMPARE(inTable, stored);
    }

    void flagsValueOfStates_data()
    {
        QTest::addColumn<FlagStates>("checked");
        QTest::addColumn<int>("value");
        QTest::newRow("none") << FlagStates{} << 0;
        FlagStates all;
        all.fill(true);
        QTest::newRow("all") << all << 983039;
        QTest::newRow("only CTF forced join") << only({&Stored::CTFforcedjoin}) << 131072;
        QTest::newRow("the three seeded flags")
            << only({&Stored::Weaponsstay, &Stored::Instantpowerups, &Stored::Spawnfurthest})
            << 532;
        QTest::newRow("the initial layout") << initialFlagStates() << 532;
        QTest::newRow("spawn furthest is 512") << only({&Stored::Spawnfurthest}) << 512;
        QTest::newRow("force respawn is 1024") << only({&Stored::Forcerespawn}) << 1024;
        QTest::newRow("no health and CTF no tech powerups")
            << only({&Stored::Nohealth, &Stored::CTFnotechpowerups}) << 524289;
        QTest::newRow("fixed FOV and armour protect")
            << only({&Stored::Fixedfov, &Stored::Armourprotect}) << 32768 + 262144;
    }
    void flagsValueOfStates()
    {
        QFETCH(FlagStates, checked);
        QFETCH(int, value);
        QCOMPARE(flagsValue(checked), value);
    }

    void seedsAgreeWithTheInitialStates()
    {
        for (const DeathmatchFlag &flag : DeathmatchFlags)
            QCOMPARE(text(flag.stored.seed), flagText(flag.initiallyChecked()));
        QCOMPARE(text(Stored::Total.seed), limitText(flagsValue(initialFlagStates())));
        QCOMPARE(text(Stored::Total.seed), QStringLiteral("532"));
    }

    // After the first-run seeding the stored Total is the flags value of the stored flags.
    void seededStoreIsConsistent()
    {
        MemoryStore memory;
        SettingsStore store;
        seedFirstRun(store);
        FlagStates stored{};
        for (std::size_t i = 0; i < DeathmatchFlags.size(); ++i)
            stored[i] = store.readFlag(DeathmatchFlags[i].stored);
        QCOMPARE(stored, initialFlagStates());
        QCOMPARE(rawStoredText(Stored::Total), limitText(flagsValue(stored)));
    }

    void limitConstants()
    {
        QCOMPARE(LimitMinimum, 1);
        QCOMPARE(LimitMaximum, 99);
        QCOMPARE(LimitInitialPosition, 15);
        QCOMPARE(limitText(LimitInitialPosition), text(Stored::Fragbar.seed));
        QCOMPARE(limitText(LimitInitialPosition), text(Stored::Timebar.seed));
    }

    void limitTextIsDecimal_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "1";
        QTest::newRow("7") << 7 << "7";
        QTest::newRow("15") << 15 << "15";
        QTest::newRow("99") << 99 << "99";
    }
    void limitTextIsDecimal()
    {
        QFETCH(int, position);
        QFETCH(QString, text);
        QCOMPARE(limitText(position), text);
        QCOMPARE(limitPosition(text), position);
    }

    void limitPositionBringsIntoRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::newRow("15") << "15" << 15;
        QTest::newRow("leading zero") << "07" << 7;
        QTest::newRow("zero") << "0" << 1;
        QTest::newRow("one") << "1" << 1;
        QTest::newRow("ninety-nine") << "99" << 99;
        QTest::newRow("hundred") << "100" << 99;
        QTest::newRow("above the range") << "150" << 99;
        QTest::newRow("negative") << "-5" << 1;
        QTest::newRow("plus sign") << "+42" << 42;
        QTest::newRow("leading blank") << " 42" << 42;
    }
    void limitPositionBringsIntoRange()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QCOMPARE(limitPosition(text), position);
    }

    void limitPositionRefusesNonIntegers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("missing value") << "Error";
        QTest::newRow("empty") << "";
        QTest::newRow("blank") << " ";
        QTest::newRow("trailing blank") << "15 ";
        QTest::newRow("decimal point") << "1.5";
        QTest::newRow("letters after digits") << "15x";
        QTest::newRow("sign only") << "-";
        QTest::newRow("beyond int") << "99999999999";
    }
    void limitPositionRefusesNonIntegers()
    {
        QFETCH(QString, text);
        try {
            limitPosition(text);
            QFAIL("no error");
        } catch (const RunboltError &error) {
            QCOMPARE(error.message(),
                     QStringLiteral("'%1' is not a valid integer value").arg(text));
        }
    }
};

QTEST_GUILESS_MAIN(TestFlags)
#include "test_flags.moc"
