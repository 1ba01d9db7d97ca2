// Setups: their text form read back as written, hand-edited and damaged setups, the
// setups file kept byte for byte, the store beside the settings store, export and import.
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "setups/setupsfile.h"
#include "setups/setupstore.h"
#include "testhome.h"

#include <QtTest>
#include <functional>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

using Change = std::function<void(Setup &)>;

// Runs the step and returns the message of a thrown RunboltError, or "<no error>" when the step
// returns normally. Any other exception passes through.
QString errorOf(const std::function<void()> &step)
{
    try {
        step();
    } catch (const RunboltError &error) {
        return error.message();
    }
    return QStringLiteral("<no error>");
}

} // namespace

class TestSetups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A fresh home for each test function keeps setups and settings from leaking between tests.
    void init() { m_home = std::make_unique<TestHome>(); }
    void cleanup() { m_home.reset(); }

    void everyValueComesBackAsChosen_data()
    {
        QTest::addColumn<Change>("change");
        // Each row changes one value of a default Setup; the first row changes nothing.
        QTest::newRow("as at the first run") << Change([](Setup &) {});
        QTest::newRow("bots") << Change([](Setup &s) { s.Botbar = 31; });
        QTest::newRow("no bots") << Change([](Setup &s) { s.Botbar = 0; });
        QTest::newRow("map") << Change([](Setup &s) { s.Mapbox = QStringLiteral("base2"); });
        // These map rows hold separators, quotes, leading and trailing blanks, a leading "@", a
        // backslash and non-ASCII letters. The text form must carry every one of them back
        // unchanged.
        QTest::newRow("map with ; , = and quotes")
            << Change([](Setup &s) { s.Mapbox = QStringLiteral("a;b,c=d \"e\""); });
        QTest::newRow("map with blanks at both ends")
            << Change([](Setup &s) { s.Mapbox = QStringLiteral("  spaced out  "); });
        QTest::newRow("map beginning with @")
            << Change([](Setup &s) { s.Mapbox = QStringLiteral("@Variant(x)"); });
        QTest::newRow("map with a backslash and letters beyond ASCII")
            << Change([](Setup &s) { s.Mapbox = QStringLiteral("kärt\\é€.bsp"); });
        QTest::newRow("empty map") << Change([](Setup &s) { s.Mapbox.clear(); });
        QTest::newRow("custom maps") << Change([](Setup &s) { s.Usecustommaps = true; });
        QTest::newRow("teamplay") << Change([](Setup &s) { s.Useteamplay = true; });
        QTest::newRow("fast weapons") << Change([](Setup &s) { s.Usefastweapons = true; });
        QTest::newRow("no viewable weapons")
            << Change([](Setup &s) { s.Useviewableweapons = false; });
        QTest::newRow("no pathing") << Change([](Setup &s) { s.Useixopath = false; });
        QTest::newRow("deathmatch flags") << Change([](Setup &s) { s.Deathmatch = true; });
        // One row per deathmatch flag, named after the flag, each flipping only that flag from its
        // default.
        for (int i = 0; i < FlagCount; ++i) {
            const QByteArray row = "flag " + DeathmatchFlags[std::size_t(i)].name().toLatin1();
            QTest::newRow(row.constData())
                << Change([i](Setup &s) { s.flags[std::size_t(i)] = !s.flags[std::size_t(i)]; });
        }
        QTest::newRow("limits") << Change([](Setup &s) { s.Uselimits = true; });
        QTest::newRow("frag limit on") << Change([](Setup &s) { s.Fragcheckbox = true; });
        QTest::newRow("frag limit 1") << Change([](Setup &s) { s.Fragbar = 1; });
        QTest::newRow("time limit on") << Change([](Setup &s) { s.Timecheckbox = true; });
        QTest::newRow("time limit 99") << Change([](Setup &s) { s.Timebar = 99; });
        QTest::newRow("team") << Change([](Setup &s) { s.Playerteam = QStringLiteral("Blue"); });
        QTest::newRow("empty team") << Change([](Setup &s) { s.Playerteam.clear(); });
        QTest::newRow("team with a blank and a semicolon")
            << Change([](Setup &s) { s.Playerteam = QStringLiteral(" red;team"); });
    }
    void everyValueComesBackAsChosen()
    {
        QFETCH(Change, change);
        Setup chosen;
        change(chosen);
        // Every row except the first must really differ from the default, or the round trip below
        // would prove nothing.
        if (QByteArray(QTest::currentDataTag()) != "as at the first run")
            QVERIFY(!(chosen == Setup()));

        // Writing a setup to text and reading it back must give no problems and an equal setup.
        const SetupReading text = readSetupText(writeSetupText(chosen));
        QCOMPARE(text.problems, QList<SetupProblem>());
        QVERIFY(text.setup == chosen);

        SetupStore store;
        store.save(QStringLiteral("Mine"), chosen);
        // Reading by "mine" still finds "Mine", so lookup ignores case, while names() keeps the
        // case it was saved with.
        const SetupReading stored = SetupStore().read(QStringLiteral("mine"));
        QCOMPARE(stored.problems, QList<SetupProblem>());
        QVERIFY(stored.setup == chosen);
        QCOMPARE(SetupStore().names(), QStringList{QStringLiteral("Mine")});
    }

    // The settings store's values keep their bytes whatever is done with setups.
    void settingsStayByteForByte()
    {
        {
            // The store lives in its own block, so it is gone before the settings file is read and
            // edited below.
            SettingsStore settings;
            seedFirstRun(settings);
        }
#ifndef Q_OS_WIN
        // A hand-edited settings file: a comment and a line that gives no value.
        TestHome::writeBytes(m_home->settingsFile(), TestHome::readBytes(m_home->settingsFile()) +
                                                         "; mine\nno value here\n");
#endif
        // This snapshot of the settings values is compared after each setup operation: save,
        // rename and remove.
        const QByteArray before = m_home->ownValuesSnapshot();
        Setup setup;
        setup.Botbar = 7;
        SetupStore store;
        store.save(QStringLiteral("One"), setup);
        store.save(QStringLiteral("Two"), Setup());
        QCOMPARE(m_home->ownValuesSnapshot(), before);
        store.rename(QStringLiteral("One"), QStringLiteral("Uno"));
        QCOMPARE(m_home->ownValuesSnapshot(), before);
        store.remove(QStringLiteral("Two"));
        QCOMPARE(m_home->ownValuesSnapshot(), before);
        QCOMPARE(store.names(), QStringList{QStringLiteral("Uno")});
        // The renamed setup still holds the 7 bots it was saved with.
        QCOMPARE(store.read(QStringLiteral("Uno")).setup.Botbar, 7);
    }

    void handEditedSetupsAreReadAsFarAsTheyCanBe_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<Change>("expected");
        // Every row below is built from the text a default Setup writes. Its first line is Botbar.
        const QByteArray whole = writeSetupText(Setup());
        QTest::newRow("whole") << whole << QStringList() << Change([](Setup &) {});
        // The first line is replaced by a comment, a blank line, a "#" comment and a lower-case
        // key with blanks around the number. This reads as Botbar 12 with no problems.
        QTest::newRow("comments, blanks, CR LF, any case, blanks around numbers")
            << "; mine\r\n\r\n# too\r\nbotbar= 12 \r\n" + whole.sliced(whole.indexOf('\n') + 1)
            << QStringList() << Change([](Setup &s) { s.Botbar = 12; });
        // Each bad value is reported with its line in the default text and keeps its default. For
        // example, 32 is above 31, "007" is refused, "yes" is neither 0 nor 1, and a map with ";"
        // is unreadable.
        QTest::newRow("bad values") << QByteArray(whole)
                                           .replace("Botbar=3\n", "Botbar=32\n")
                                           .replace("Mapbox=q2dm1\n", "Mapbox=q2dm1;quit\n")
                                           .replace("Useteamplay=0\n", "Useteamplay=yes\n")
                                           .replace("Fragbar=15\n", "Fragbar=007\n")
                                    << QStringList{"Line 1: Botbar is not a number from 0 to 31",
                                                   "Line 2: Mapbox is not a text Runbolt can read",
                                                   "Line 4: Useteamplay is neither 0 nor 1",
                                                   "Line 30: Fragbar is not a number from 1 to 99"}
                                    << Change([](Setup &) {});
        QTest::newRow("unknown, no equals, a value twice")
            << whole + "Colour=red\njust words\nBotbar=9\n"
            << QStringList{"Line 34: Colour is not a value of a setup",
                           "Line 35: not a value (no \"=\")",
                           "Line 36: Botbar is given a second time, first on line 1"}
            << Change([](Setup &) {});
        // Only Botbar is given, so every other value is reported missing, without a line number.
        // The first report is for Mapbox.
        QTest::newRow("missing values")
            << QByteArray("Botbar=2\n") << QStringList{"Mapbox is missing"}
            << Change([](Setup &s) { s.Botbar = 2; });
        // Bytes 0xFF 0xFE are not valid UTF-8. The rest of the text stops before the Playerteam
        // line, so the unreadable team is the only one given and the default team stays.
        QTest::newRow("not UTF-8") << "Playerteam=\xff\xfe\n" + whole.first(whole.indexOf("Player"))
                                   << QStringList{"Line 1: Playerteam is not a text Runbolt "
                                                  "can read"}
                                   << Change([](Setup &) {});
    }
    void handEditedSetupsAreReadAsFarAsTheyCanBe()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, problems);
        QFETCH(Change, expected);
        const SetupReading reading = readSetupText(text);
        QStringList told;
        for (const SetupProblem &problem : reading.problems)
            told.append(problem.line > 0
                            ? QStringLiteral("Line %1: %2").arg(problem.line).arg(problem.reason)
                            : problem.reason);
        // The "missing values" row lists only its first problem, so it is checked by count, with
        // the line below checking that the first problem comes first.
        if (QByteArray(QTest::currentDataTag()) == "missing values")
            QCOMPARE(told.size(), 32); // every value but the bots
        else
            QCOMPARE(told, problems);
        QVERIFY(told.startsWith(problems.value(0)) || problems.isEmpty());
        Setup setup;
        expected(setup);
        // Whatever could not be read keeps its default, so every row expects the defaults apart
        // from its explicit change.
        QVERIFY(reading.setup == setup);
    }

    // Saving, renaming and deleting one setup leaves every other byte of the file as it
    // was, lines that cannot be read and a second section of one name included.
    void setupsFileKeepsWhatItDoesNotChange()
    {
        // The text holds a leading comment, a stray line, a CR LF line, an unknown key and a
        // second section "[duel]" that matches "[Duel]" when case is ignored. Everything must
        // survive byte for byte.
        const QByteArray kept = "# my setups\n"
                                "stray words\n"
                                "[Duel]\n"
                                "Botbar=1\r\n"
                                "Colour=red\n"
                                "[Party]\n"
                                "Botbar=8\n"
                                "[duel]\n"
                                "Botbar=5\n";
        SetupsFile file = SetupsFile::parse(kept);
        QCOMPARE(file.bytes(), kept);
        // Only two setups are listed, because "[duel]" is hidden while "[Duel]" holds that name.
        QCOMPARE(file.setups().size(), 2);
        QCOMPARE(file.setups().at(0).firstLine, 4);
        QCOMPARE(file.setups().at(1).text, QByteArray("Botbar=8\n"));

        // Changing Party replaces only its body, and renaming "DUEL" finds "[Duel]" ignoring case.
        // Only that header line is rewritten.
        file.put(QStringLiteral("Party"), "Botbar=9\n");
        file.rename(QStringLiteral("DUEL"), QStringLiteral("One on one"));
        QCOMPARE(file.bytes(), QByteArray("# my setups\n"
                                          "stray words\n"
                                          "[One on one]\n"
                                          "Botbar=1\r\n"
                                          "Colour=red\n"
                                          "[Party]\n"
                                          "Botbar=9\n"
                                          "[duel]\n"
                                          "Botbar=5\n"));
        // The second "duel" shows once the first has another name.
        QCOMPARE(file.setups().size(), 3);
        // Removing by "party" takes the header and its body together. The new setup is appended at
        // the end, with a line end added to its body.
        file.remove(QStringLiteral("party"));
        file.put(QStringLiteral("New"), "Botbar=3");
        QCOMPARE(file.bytes(), QByteArray("# my setups\n"
                                          "stray words\n"
                                          "[One on one]\n"
                                          "Botbar=1\r\n"
                                          "Colour=red\n"
                                          "[duel]\n"
                                          "Botbar=5\n"
                                          "[New]\n"
                                          "Botbar=3\n"));
        // A file whose last line has no end gets one before a new header.
        SetupsFile open = SetupsFile::parse("[A]\nBotbar=1");
        open.put(QStringLiteral("B"), "Botbar=2\n");
        QCOMPARE(open.bytes(), QByteArray("[A]\nBotbar=1\n[B]\nBotbar=2\n"));
    }

    // The rules: at most 64 characters, not empty or blank, no trailing blank, no line break,
    // bracket, slash or backslash.
    void namesASetupMayHave_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("plain") << QStringLiteral("1 on 1, q2dm1") << true;
        QTest::newRow("letters beyond ASCII") << QStringLiteral("Zweikampf äöü") << true;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("blank") << QStringLiteral("  ") << false;
        QTest::newRow("blank at the end") << QStringLiteral("Duel ") << false;
        QTest::newRow("line break") << QStringLiteral("a\nb") << false;
        QTest::newRow("bracket") << QStringLiteral("a]b") << false;
        QTest::newRow("slash") << QStringLiteral("a/b") << false;
        QTest::newRow("backslash") << QStringLiteral("a\\b") << false;
        QTest::newRow("64 characters") << QString(64, QLatin1Char('x')) << true;
        QTest::newRow("65 characters") << QString(65, QLatin1Char('x')) << false;
    }
    void namesASetupMayHave()
    {
        QFETCH(QString, name);
        QFETCH(bool, allowed);
        // The name check and save must agree: a refused name throws and stores nothing, and an
        // allowed one stores exactly one setup.
        QCOMPARE(setupNameProblem(name).isEmpty(), allowed);
        const QString error = errorOf([&] { SetupStore().save(name, Setup()); });
        QCOMPARE(error == QStringLiteral("<no error>"), allowed);
        QCOMPARE(SetupStore().names().size(), allowed ? 1 : 0);
    }

    void renameRefusesATakenNameButNotACaseChange()
    {
        SetupStore store;
        store.save(QStringLiteral("Duel"), Setup());
        store.save(QStringLiteral("Party"), Setup());
        // "PARTY" collides with "Party" because names compare without case.
        QCOMPARE(errorOf([&] { store.rename(QStringLiteral("Duel"), QStringLiteral("PARTY")); }),
                 QStringLiteral("There is a setup named \"PARTY\" already"));
        QCOMPARE(errorOf([&] { store.rename(QStringLiteral("Nope"), QStringLiteral("X")); }),
                 QStringLiteral("There is no setup named \"Nope\""));
        // A rename that only changes the case of the same setup is allowed, and the new spelling
        // is kept.
        store.rename(QStringLiteral("duel"), QStringLiteral("DUEL"));
        QCOMPARE(store.names(), (QStringList{QStringLiteral("DUEL"), QStringLiteral("Party")}));
        QCOMPARE(errorOf([&] { store.read(QStringLiteral("Nope")); }),
                 QStringLiteral("There is no setup named \"Nope\""));
    }

    void exportedSetupImportsAsItWas()
    {
        Setup setup;
        setup.Mapbox = QStringLiteral("city1");
        // One deathmatch flag is flipped so the import must also carry the flags back.
        setup.flags[3] = true;
        SetupStore store;
        store.save(QStringLiteral("City"), setup);
        const QString file = m_home->path(QStringLiteral("city.runbolt-setup"));
        // Exporting by "city" finds "City". The file starts with a comment line, then the section
        // with the saved name.
        store.exportTo(QStringLiteral("city"), file);
        QVERIFY(TestHome::readBytes(file).startsWith("# Runbolt setup\n[City]\nBotbar=3\n"));

        store.remove(QStringLiteral("City"));
        QVERIFY(store.names().isEmpty());
        // As an editor may save it again: with a byte order mark and CR LF.
        TestHome::writeBytes(file,
                             "\xEF\xBB\xBF" + TestHome::readBytes(file).replace("\n", "\r\n"));
        const StoredSetup imported = readSetupFile(file);
        QCOMPARE(imported.name, QStringLiteral("City"));
        // The imported name and values go back into the store as they are.
        store.put(imported);
        QVERIFY(store.read(QStringLiteral("City")).setup == setup);
    }

    void setupFilesThatCannotBeImported_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("error");
        // Text without a section header counts as 0 setups.
        QTest::newRow("no setup") << QByteArray("Botbar=3\n")
                                  << QStringLiteral("%1 holds 0 setups; a setup file holds "
                                                    "exactly one");
        QTest::newRow("two setups")
            << QByteArray("[A]\nBotbar=1\n[B]\nBotbar=2\n")
            << QStringLiteral("%1 holds 2 setups; a setup file holds exactly one");
        QTest::newRow("a name no setup may have")
            << QByteArray("[a/b]\nBotbar=1\n")
            << QStringLiteral("%1: A setup's name must not hold a line break, a control "
                              "character, \"[\", \"]\", \"/\" or \"\\\"");
        // Four header bytes plus 64 KiB of "#" make the file just over the 64 KiB limit.
        QTest::newRow("too large") << QByteArray("[A]\n") + QByteArray(64 * 1024, '#')
                                   << QStringLiteral("%1 is larger than 64 KiB, more than a "
                                                     "setup file holds");
    }
    void setupFilesThatCannotBeImported()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        const QString file = m_home->path(QStringLiteral("in.txt"));
        TestHome::writeBytes(file, bytes);
        // Errors name the file with native separators, so "%1" is filled the same way.
        QCOMPARE(errorOf([&] { readSetupFile(file); }), error.arg(QDir::toNativeSeparators(file)));
    }

#ifndef Q_OS_WIN
    // A setups file that cannot be read is said so, and never written over.
    void unreadableSetupsFileIsNamedAndKept_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("error");
        QTest::newRow("a folder") << QStringLiteral("folder")
                                  << QStringLiteral("Cannot open file %1");
        QTest::newRow("too large") << QStringLiteral("large")
                                   << QStringLiteral("The setups file %1 is larger than 1 MiB, "
                                                     "more than Runbolt reads");
        QTest::newRow("a FIFO") << QStringLiteral("fifo")
                                << QStringLiteral("The setups file %1 is not a regular file");
    }
    void unreadableSetupsFileIsNamedAndKept()
    {
        QFETCH(QString, kind);
        QFETCH(QString, error);
        // The setups file lives at config/Runbolt/Setups.conf under the test home.
        const QString path = m_home->path(QStringLiteral("config/Runbolt/Setups.conf"));
        QCOMPARE(SetupStore::location(), path);
        QDir().mkpath(m_home->path(QStringLiteral("config/Runbolt")));
        // Each kind is something that cannot be read as a setups file. A FIFO is one that opening
        // for reading could wait on indefinitely.
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(path));
        else if (kind == QLatin1String("large"))
            TestHome::writeBytes(path, QByteArray(1024 * 1024 + 1, '#'));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // Both listing and saving must fail with the same message, and neither may replace the
        // file.
        QCOMPARE(errorOf([] { SetupStore().names(); }), error.arg(path));
        QCOMPARE(errorOf([] { SetupStore().save(QStringLiteral("A"), Setup()); }), error.arg(path));
        // The oversized file keeps its exact size, so the save did not write over it.
        if (kind == QLatin1String("large"))
            QCOMPARE(QFileInfo(path).size(), 1024 * 1024 + 1);
    }

    void setupsFileIsNeverWrittenThroughALink()
    {
        QDir().mkpath(m_home->path(QStringLiteral("config/Runbolt")));
        const QString elsewhere = m_home->path(QStringLiteral("elsewhere.conf"));
        TestHome::writeBytes(elsewhere, "[Kept]\nBotbar=1\n");
        const QString path = m_home->path(QStringLiteral("config/Runbolt/Setups.conf"));
        // The setups path is a symbolic link to a file elsewhere in the home.
        QVERIFY(QFile::link(elsewhere, path));
        QCOMPARE(errorOf([] { SetupStore().save(QStringLiteral("A"), Setup()); }),
                 QStringLiteral("The setups file %1 is a link; Runbolt does not write through "
                                "links. Remove it and try again")
                     .arg(path));
        // The link's target keeps its bytes after the refused save.
        QCOMPARE(TestHome::readBytes(elsewhere), QByteArray("[Kept]\nBotbar=1\n"));
    }
#endif

private:
    std::unique_ptr<TestHome> m_home;
};

// No window is needed here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSetups)
#include "test_setups.moc"
