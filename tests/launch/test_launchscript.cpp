// The launch script builder: every line, its order and its condition.
#include "app/runbolterror.h"
#include "launch/launchscript.h"
#include "launch/launchsequence.h"
#include "launchfixtures.h"

#include <QtTest>

// Lets LaunchChoices serve as a column type in the data tables below.
Q_DECLARE_METATYPE(LaunchChoices)

namespace {

// The eleven lines every script begins with. They are built once as a static and compared against
// the first 11 lines of each script.
const QStringList &banner()
{
    static const QStringList lines{
        QStringLiteral("echo"),
        QStringLiteral("echo ************************************"),
        QStringLiteral("echo *--==RunBolt variables accepted==--*"),
        QStringLiteral("echo *----------------------------------*"),
        QStringLiteral("echo *--Visit the Runbolt homepage at---*"),
        QStringLiteral("echo *------www.example.org/runbolt-----*"),
        QStringLiteral("echo *----------------------------------*"),
        QStringLiteral("echo *-----Visit the Ixo homepage at----*"),
        QStringLiteral("echo *--------www.example.org/ixo-------*"),
        QStringLiteral("echo ************************************"),
        QStringLiteral("echo"),
    };
    return lines;
}

// Two lines per bot, "ixo" then "wait 100": bots(3) gives six lines, and bots(0) gives none.
QStringList bots(int count)
{
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines << QStringLiteral("ixo") << QStringLiteral("wait 100");
    return lines;
}

// The four add-on option lines in the order the script writes them: teamplay, fast weapons,
// viewable weapons, pathing.
QStringList options(const char *team, const char *fast, const char *view, const char *path)
{
    return {QString::fromLatin1(team), QString::fromLatin1(fast), QString::fromLatin1(view),
            QString::fromLatin1(path)};
}

} // namespace

// Scripts are built from LaunchChoices with BuildLaunchScript and compared line by line.
// frameAddress is checked for the banner's address lines, and checkScriptTexts for texts the
// game's console would read in its own way.
class TestLaunchScript : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRunScriptLineByLine()
    {
        const QStringList expected{
            QStringLiteral("echo"),
            QStringLiteral("echo ************************************"),
            QStringLiteral("echo *--==RunBolt variables accepted==--*"),
            QStringLiteral("echo *----------------------------------*"),
            QStringLiteral("echo *--Visit the Runbolt homepage at---*"),
            QStringLiteral("echo *------www.example.org/runbolt-----*"),
            QStringLiteral("echo *----------------------------------*"),
            QStringLiteral("echo *-----Visit the Ixo homepage at----*"),
            QStringLiteral("echo *--------www.example.org/ixo-------*"),
            QStringLiteral("echo ************************************"),
            QStringLiteral("echo"),
            QStringLiteral("maxclients 32"),
            QStringLiteral("map q2dm1"),
            QStringLiteral("ixo_teamplay 0"),
            QStringLiteral("ixo_fastweaps 0"),
            QStringLiteral("ixo_viewweaps 1"),
            QStringLiteral("ixo_path 1"),
            QStringLiteral("ixo"),
            QStringLiteral("wait 100"),
            QStringLiteral("ixo"),
            QStringLiteral("wait 100"),
            QStringLiteral("ixo"),
            QStringLiteral("wait 100"),
        };
        // The first-run choices give 11 banner lines, "maxclients 32", the map line, 4 option
        // lines and 3 bots of 2 lines each: 11 + 2 + 4 + 6 = 23.
        const QStringList script = BuildLaunchScript(firstRun());
        // The size is checked first, so a script longer than 23 lines fails even when its first 23
        // lines match.
        QCOMPARE(script.size(), 23);
        for (qsizetype i = 0; i < expected.size(); ++i)
            QCOMPARE(script.at(i), expected.at(i));
    }

    // Everything after the banner, for each rule of the script.
    void linesAfterTheBanner_data()
    {
        QTest::addColumn<LaunchChoices>("choices");
        QTest::addColumn<QStringList>("expected");

        // A default LaunchChoices with only a map set: every option is off and there are no bots,
        // so 11 + 6 = 17 lines.
        LaunchChoices c;
        c.Mapbox = QStringLiteral("q2dm1");
        QTest::newRow("smallest: 17 lines")
            << c << QStringList{"maxclients 32",   "map q2dm1",       "ixo_teamplay 0",
                                "ixo_fastweaps 0", "ixo_viewweaps 0", "ixo_path 0"};

        // Every switch is on with 31 bots. 11 banner lines, 10 setting lines and 31 × 2 = 62 bot
        // lines make 83.
        c = LaunchChoices{31,
                          QStringLiteral("base1"),
                          false,
                          true,
                          true,
                          true,
                          true,
                          true,
                          true,
                          QStringLiteral("blue"),
                          true,
                          99,
                          true,
                          60,
                          QStringLiteral("1048575"),
                          {},
                          {}};
        // The row also fixes the order: dmflags comes before the map, the team join right after
        // ixo_teamplay, the limits after ixo_path, and the bots last.
        QTest::newRow("largest: 83 lines")
            << c
            << QStringList{"maxclients 32",   "dmflags 1048575",   "map base1",
                           "ixo_teamplay 1",  "cmd ixo_join blue", "ixo_fastweaps 1",
                           "ixo_viewweaps 1", "ixo_path 1",        "fraglimit 99",
                           "timelimit 60"} +
                   bots(31);

        // No bots, so the ixo_path line ends the script. Total set to "532" writes no dmflags line
        // here, because the row leaves the deathmatch switch as firstRun has it.
        c = firstRun();
        c.Botbar = 0;
        c.Total = QStringLiteral("532");
        QTest::newRow("no bots ends with the pathing line")
            << c
            << QStringList{"maxclients 32", "map q2dm1"} +
                   options("ixo_teamplay 0", "ixo_fastweaps 0", "ixo_viewweaps 1", "ixo_path 1");

        // dmflags is tied to Deathmatch alone: with it off, even the largest Total writes nothing.
        c = firstRun();
        c.Deathmatch = false;
        c.Total = QStringLiteral("1048575");
        QTest::newRow("deathmatch flags off: no dmflags line whatever Total")
            << c
            << QStringList{"maxclients 32", "map q2dm1"} +
                   options("ixo_teamplay 0", "ixo_fastweaps 0", "ixo_viewweaps 1", "ixo_path 1") +
                   bots(3);

        c = firstRun();
        c.Deathmatch = true;
        c.Total = QStringLiteral("0");
        // "0" is still a value: with Deathmatch on, it writes "dmflags 0" rather than leaving the
        // line out.
        QTest::newRow("dmflags 0")
            << c
            << QStringList{"maxclients 32", "dmflags 0", "map q2dm1"} +
                   options("ixo_teamplay 0", "ixo_fastweaps 0", "ixo_viewweaps 1", "ixo_path 1") +
                   bots(3);

        c = firstRun();
        c.Deathmatch = true;
        c.Total = QStringLiteral("532");
        // Total is text and goes into the line as stored, not reformatted as a number.
        QTest::newRow("dmflags text as stored")
            << c
            << QStringList{"maxclients 32", "dmflags 532", "map q2dm1"} +
                   options("ixo_teamplay 0", "ixo_fastweaps 0", "ixo_viewweaps 1", "ixo_path 1") +
                   bots(3);

        // Uselimits guards both boxes. With it off, neither limit line appears, even with both
        // boxes ticked.
        c = firstRun();
        c.Botbar = 0;
        c.Uselimits = false;
        c.Fragcheckbox = true;
        c.Timecheckbox = true;
        QTest::newRow("limits off: no limit line even with both boxes")
            << c
            << QStringList{"maxclients 32", "map q2dm1"} +
                   options("ixo_teamplay 0", "ixo_fastweaps 0", "ixo_viewweaps 1", "ixo_path 1");

        c = firstRun();
        c.Botbar = 0;
        c.Uselimits = true;
        QTest::newRow("limits on with both boxes clear: no limit line")
            << c
            << QStringList{"maxclients 32", "map q2dm1"} +
                   options("ixo_teamplay 0", "ixo_fastweaps 0", "ixo_viewweaps 1", "ixo_path 1");

        // Only the frag box is ticked: "fraglimit 7" comes after the options and before the one
        // bot, and Timebar's 8 writes nothing.
        c = firstRun();
        c.Botbar = 1;
        c.Uselimits = true;
        c.Fragcheckbox = true;
        c.Fragbar = 7;
        c.Timebar = 8;
        QTest::newRow("frag limit only")
            << c
            << QStringList{"maxclients 32", "map q2dm1"} +
                   options("ixo_teamplay 0", "ixo_fastweaps 0", "ixo_viewweaps 1", "ixo_path 1") +
                   QStringList{"fraglimit 7"} + bots(1);

        // The mirror of the row above: only "timelimit 1" is written, and Fragbar's 7 is ignored.
        c = firstRun();
        c.Botbar = 1;
        c.Uselimits = true;
        c.Timecheckbox = true;
        c.Fragbar = 7;
        c.Timebar = 1;
        QTest::newRow("time limit only")
            << c
            << QStringList{"maxclients 32", "map q2dm1"} +
                   options("ixo_teamplay 0", "ixo_fastweaps 0", "ixo_viewweaps 1", "ixo_path 1") +
                   QStringList{"timelimit 1"} + bots(1);

        // An empty team still writes the join line, keeping its trailing blank: "cmd ixo_join ".
        c = firstRun();
        c.Botbar = 0;
        c.Useteamplay = true;
        c.Playerteam.clear();
        QTest::newRow("teamplay with an empty team")
            << c
            << QStringList{"maxclients 32",   "map q2dm1",       "ixo_teamplay 1", "cmd ixo_join ",
                           "ixo_fastweaps 0", "ixo_viewweaps 1", "ixo_path 1"};

        // With teamplay off, no join line is written and ixo_teamplay stays 0, whatever the team
        // holds.
        c = firstRun();
        c.Botbar = 0;
        c.Useteamplay = false;
        c.Playerteam = QStringLiteral("red");
        QTest::newRow("teamplay off: the team plays no part")
            << c
            << QStringList{"maxclients 32", "map q2dm1"} +
                   options("ixo_teamplay 0", "ixo_fastweaps 0", "ixo_viewweaps 1", "ixo_path 1");

        // Map and team are put after a single space with their own blanks untouched: "map" + " " +
        // " my  map " gives "map  my  map ".
        c = firstRun();
        c.Botbar = 0;
        c.Useteamplay = true;
        c.Playerteam = QStringLiteral(" Red  Team ");
        c.Mapbox = QStringLiteral(" my  map ");
        QTest::newRow("texts with blanks unchanged")
            << c << QStringList{"maxclients 32",   "map  my  map ",
                                "ixo_teamplay 1",  "cmd ixo_join  Red  Team ",
                                "ixo_fastweaps 0", "ixo_viewweaps 1",
                                "ixo_path 1"};

        c = firstRun();
        c.Botbar = 0;
        c.Usefastweapons = true;
        c.Useviewableweapons = false;
        c.Useixopath = false;
        QTest::newRow("add-on options the other way round")
            << c
            << QStringList{"maxclients 32", "map q2dm1"} +
                   options("ixo_teamplay 0", "ixo_fastweaps 1", "ixo_viewweaps 0", "ixo_path 0");

        // One row per map text: the Mapbox text, whether custom maps are on, the map line
        // expected, and the listed file's bytes, empty by default.
        struct MapCase
        {
            const char *row;
            const char *mapbox;
            bool custom;
            const char *line;
            const char *mapfile = ""; // a listed file's own name
        };
        // With custom maps on, the last four characters are cut whatever they are: "q2dm1" gives
        // "q", and any text of four characters or fewer gives "map ". When a listed file is given,
        // its bytes are cut instead of Mapbox. With custom maps off, Mapbox goes in whole and the
        // file is ignored.
        const MapCase maps[] = {
            {"custom map loses its .bsp", "mymap.bsp", true, "map mymap"},
            {"custom map: the last four characters go whatever they are", "mymapXYZW", true,
             "map mymap"},
            {"custom maps on with a built-in name", "q2dm1", true, "map q"},
            {"custom map of exactly four characters", ".bsp", true, "map "},
            {"custom map shorter than four characters", "abc", true, "map "},
            {"custom map of one character", "a", true, "map "},
            {"custom map empty", "", true, "map "},
            {"custom map with blanks", "my map .bsp", true, "map my map "},
            {"custom maps off keeps .bsp", "mymap.bsp", false, "map mymap.bsp"},
            {"custom maps off with an empty map", "", false, "map "},
            {"listed file goes in by its own bytes", "caf\xE9.bsp", true, "map caf\xC3\xA9",
             "caf\xC3\xA9.bsp"},
            {"listed file whose name is no text", "\xE9t\xE9.bsp", true, "map \xE9t\xE9",
             "\xE9t\xE9.bsp"},
            {"custom maps off ignore a file's own name", "caf\xE9.bsp", false, "map caf\xE9.bsp",
             "caf\xC3\xA9.bsp"},
        };
        // Every row starts from firstRun with no bots, so the map line is followed only by the
        // four option lines.
        for (const MapCase &m : maps) {
            LaunchChoices mc = firstRun();
            mc.Botbar = 0;
            mc.Usecustommaps = m.custom;
            // fromLatin1 turns each byte of the literal into one character, so Mapbox and the
            // expected line carry the literal's bytes exactly.
            mc.Mapbox = QString::fromLatin1(m.mapbox);
            // Mapfile takes the literal as bytes, not as text.
            mc.Mapfile = m.mapfile;
            QTest::newRow(m.row) << mc
                                 << QStringList{QStringLiteral("maxclients 32"),
                                                QString::fromLatin1(m.line)} +
                                        options("ixo_teamplay 0", "ixo_fastweaps 0",
                                                "ixo_viewweaps 1", "ixo_path 1");
        }
    }
    void linesAfterTheBanner()
    {
        QFETCH(LaunchChoices, choices);
        QFETCH(QStringList, expected);
        const QStringList script = BuildLaunchScript(choices);
        // Every row must begin with the banner, then match its expected lines exactly.
        QCOMPARE(script.mid(0, 11), banner());
        QCOMPARE(script.mid(11), expected);
        QCOMPARE(script.size(), 11 + expected.size());
    }

    void bannerLinesAreFramed()
    {
        const QStringList script = BuildLaunchScript(firstRun());
        QCOMPARE(script.at(0), QStringLiteral("echo"));
        QCOMPARE(script.at(10), QStringLiteral("echo"));
        for (int i = 1; i <= 9; ++i) {
            const QString &line = script.at(i);
            QCOMPARE(line.size(), 41);
            QVERIFY2(line.startsWith(QLatin1String("echo *")) && line.endsWith(QLatin1Char('*')),
                     qPrintable(line));
        }
        // Both address lines come from frameAddress over the homepage constants, so the banner
        // follows those constants.
        QCOMPARE(script.at(5),
                 frameAddress(QString::fromLatin1(RunboltHomepage.data(), RunboltHomepage.size())));
        QCOMPARE(script.at(8),
                 frameAddress(QString::fromLatin1(IxoHomepage.data(), IxoHomepage.size())));
    }

    // The inside is 34 characters: the address in the middle with dashes on each side, and the
    // left side takes the extra dash when the count is odd. For 23 characters, 34 − 23 = 11
    // dashes, split 6 on the left and 5 on the right.
    void addressFraming_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("line");
        QTest::newRow("empty: 17 and 17") << QString() << "echo *" + QString(34, '-') + "*";
        QTest::newRow("even: 16 and 16")
            << "ab"
            << "echo *" + QString(16, '-') + "ab" + QString(16, '-') + "*";
        QTest::newRow("odd: left one longer")
            << "abc"
            << "echo *" + QString(16, '-') + "abc" + QString(15, '-') + "*";
        QTest::newRow("23 characters") << "www.example.org/runbolt"
                                       << "echo *------www.example.org/runbolt-----*";
        QTest::newRow("22 characters") << "www.example.org/runbol"
                                       << "echo *------www.example.org/runbol------*";
        QTest::newRow("33 characters: one dash on the left")
            << QString(33, 'x') << "echo *-" + QString(33, 'x') + "*";
        QTest::newRow("34 characters: no dashes")
            << QString(34, 'x') << "echo *" + QString(34, 'x') + "*";
        QTest::newRow("35 characters: no dashes")
            << QString(35, 'x') << "echo *" + QString(35, 'x') + "*";
    }
    void addressFraming()
    {
        QFETCH(QString, address);
        QFETCH(QString, line);
        QCOMPARE(frameAddress(address), line);
        // Only addresses of up to 34 characters keep the line at 41. At 35 there are no dashes and
        // the line grows to 42.
        if (address.size() <= 34)
            QCOMPARE(frameAddress(address).size(), 41);
    }
    // Every text that reaches the script, with each character the game's console reads
    // in its own way. The semicolon ends a command (and so could start another); a quote
    // left open makes the console drop the line; closed quotes, "//" and "$" change how
    // the rest of that one line reads and pass.
    void consoleReadingsOfScriptTexts_data()
    {
        QTest::addColumn<QString>("text"); // the map, the listed map file, the team or the flags
        QTest::addColumn<QString>("value");
        // An empty refusal means checkScriptTexts must accept the text.
        QTest::addColumn<QString>("refusal"); // empty: taken
        const char *mapRefused =
            "The map name \"%1\" holds the character \";\", which the game's console reads as the "
            "end of a command. Rename the map without it, then launch again";
        const char *mapUnclosed =
            "The map name \"%1\" opens a double quote that it does not close, and the game's "
            "console drops a line that does. Rename the map without it, then launch again";
        const struct
        {
            const char *text;
            const char *refused;
            const char *unclosed;
        } texts[] = {
            {"map", mapRefused, mapUnclosed},
            {"mapfile", mapRefused, mapUnclosed},
            {"team",
             "The players team \"%1\" holds the character \";\", which the game's console reads "
             "as the end of a command. Remove it under Customize, then launch again",
             "The players team \"%1\" opens a double quote that it does not close, and the game's "
             "console drops a line that does. Remove it under Customize, then launch again"},
            {"flags",
             "The stored flags value \"%1\" holds the character \";\", which the game's console "
             "reads as the end of a command. Store the flags again with OK under Options, "
             "Deathmatch flags, then launch again",
             "The stored flags value \"%1\" opens a double quote that it does not close, and the "
             "game's console drops a line that does. Store the flags again with OK under "
             "Options, Deathmatch flags, then launch again"},
        };
        // Each of the four texts gets eight rows. The expected refusal takes the value at %1, with
        // ".bsp" added for a listed map file, because that file is named with its extension.
        for (const auto &entry : texts) {
            // Named copies: clang 14 cannot capture a structured binding in a lambda.
            const char *const text = entry.text;
            const char *const refused = entry.refused;
            const char *const unclosed = entry.unclosed;
            // Flags rows build on "532", and the other texts on "q2dm1".
            const QString base = QLatin1String(text) == QLatin1String("flags")
                                     ? QStringLiteral("532")
                                     : QStringLiteral("q2dm1");
            // A listed map file is named with its extension, as it stands in the folder.
            const QString suffix = QLatin1String(text) == QLatin1String("mapfile")
                                       ? QStringLiteral(".bsp")
                                       : QString();
            // A null refusal means the text is taken, so the expected message is empty.
            const auto row = [&](const char *name, const QString &value, const char *refusal) {
                QTest::addRow("%s %s", text, name)
                    << QString::fromLatin1(text) << value
                    << (refusal ? QString::fromLatin1(refusal).arg(value + suffix) : QString());
            };
            row("semicolon", base + QStringLiteral(";quit"), refused);
            // A semicolon is refused even inside closed quotes.
            row("semicolon inside quotes", base + QStringLiteral("\";quit\""), refused);
            row("lone semicolon", QStringLiteral(";"), refused);
            row("quote left open", base + QStringLiteral("\"x"), unclosed);
            // Three quotes leave one open, so the text is refused as unclosed.
            row("third quote", QStringLiteral("\"") + base + QStringLiteral("\"\""), unclosed);
            // A single pair of quotes closes, so the text passes.
            row("quotes closed", QStringLiteral("\"") + base + QStringLiteral("\""), nullptr);
            row("comment", base + QStringLiteral("//quit"), nullptr);
            row("cvar", base + QStringLiteral("$rcon_password"), nullptr);
        }
    }
    void consoleReadingsOfScriptTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, value);
        QFETCH(QString, refusal);
        LaunchChoices c = firstRun();
        if (text == QLatin1String("map")) {
            c.Mapbox = value;
        } else if (text == QLatin1String("mapfile")) {
            c.Usecustommaps = true;
            c.Mapbox = QStringLiteral("arena.bsp");
            // The value plus ".bsp" becomes the listed file's bytes, while Mapbox stays a plain
            // name. Any refusal can therefore come only from the file's name.
            c.Mapfile = (value + QStringLiteral(".bsp")).toLatin1();
        } else if (text == QLatin1String("team")) {
            c.Useteamplay = true;
            c.Playerteam = value;
        } else {
            c.Deathmatch = true;
            c.Total = value;
        }
        QString message;
        // checkScriptTexts throws RunboltError to refuse. When it returns, message stays empty,
        // which matches a taken text.
        try {
            checkScriptTexts(c);
        } catch (const RunboltError &e) {
            message = e.message();
        }
        QCOMPARE(message, refusal);
        // The same texts unused (no teamplay, no flags) never stop a launch.
        c.Useteamplay = text == QLatin1String("team") ? false : c.Useteamplay;
        c.Deathmatch = text == QLatin1String("flags") ? false : c.Deathmatch;
        if (text == QLatin1String("team") || text == QLatin1String("flags"))
            checkScriptTexts(c);
    }
};

QTEST_GUILESS_MAIN(TestLaunchScript)
#include "test_launchscript.moc"
