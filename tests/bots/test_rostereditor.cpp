// The Customize bots window's rules without the window: what a user's steps (showing
// the window, choosing, typing, moving a bar, Add, Delete, OK) leave in botnames.cfg,
// against a real file in a game directory in a temporary home.
#include "app/settingsstore.h"
#include "bots/rostereditor.h"
#include "crlffile.h"
#include "errortext.h"
#include "startdirectory.h"
#include "testhome.h"

#include <QtTest>

namespace {

// One step of the user, as "verb" or "verb argument":
//   show                   the window is shown (the roster is reloaded)
//   choose N               entry N is chosen in the list
//   name|sex|team TEXT     the text is typed into that control
//   skill|skin|health N    the bar is moved to N
//   leave name             the name edit loses the focus
//   add, delete, ok        the buttons
//   news                   what the window would tell of the file's last line
// Returns what the step reports: its error's message, the news, or nothing.
QString step(RosterEditor &editor, const QString &action)
{
    // A step without a space gives -1 here, and left(-1) returns the whole string, so "show"
    // becomes the verb with a null argument, while "team Blue" splits at 4 into "team" and "Blue";
    // the argument keeps any later spaces.
    const qsizetype space = action.indexOf(QLatin1Char(' '));
    const QString verb = action.left(space);
    const QString argument = space < 0 ? QString() : action.mid(space + 1);
    // Each control verb names the field it edits; typing and moving a bar never report, so these
    // steps return nothing.
    const std::pair<const char *, BotField> fields[] = {
        {"name", BotField::Name},   {"sex", BotField::Sex},   {"team", BotField::Team},
        {"skill", BotField::Skill}, {"skin", BotField::Skin}, {"health", BotField::Health},
    };
    for (const auto &[name, field] : fields) {
        if (verb != QLatin1String(name))
            continue;
        // Only the three bars take numbers; toInt gives 0 for an argument that is not a number.
        if (field == BotField::Skill || field == BotField::Skin || field == BotField::Health)
            editor.moveBar(field, argument.toInt());
        else
            editor.typeText(field, argument);
        return {};
    }
    // The news is a report of its own rather than an error, so it is taken outside errorOf; an
    // empty line means there was nothing to tell.
    if (verb == QLatin1String("news")) {
        const QString line = editor.takeLastLineNews();
        return line.isEmpty() ? QString() : QStringLiteral("news: ") + line;
    }
    // errorOf runs the steps that can fail and gives back their message; an unknown verb stops the
    // whole run, so a typo in a row's steps cannot pass silently.
    const QString error = errorOf([&] {
        if (verb == QLatin1String("show"))
            editor.Reloadbots();
        else if (verb == QLatin1String("choose"))
            editor.choose(argument.toInt());
        else if (verb == QLatin1String("leave"))
            editor.leaveName();
        else if (verb == QLatin1String("add"))
            editor.add();
        else if (verb == QLatin1String("delete"))
            editor.deleteChosen();
        else if (verb == QLatin1String("ok"))
            editor.confirm();
        else
            qFatal("unknown step %s", qPrintable(action));
    });
    // The no-error text is turned into an empty string so that the callers drop it and collect
    // only real messages.
    return error == noError() ? QString() : error;
}

// The line an Add writes, in the field order name, sex, skill, team, skin, health: the new bot
// shows skill 3, team SR, skin 1 and health 50.
const QByteArray newbotLine = "Newbot Male 3 SR 1 50";
// The message a line's field gives when it cannot be read as an integer; %1 is the word that
// failed.
const QString notAnInteger = QStringLiteral("'%1' is not a valid integer value");

} // namespace

class TestRosterEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The start directory is recorded once for the whole run; cleanup returns to it after every
    // row.
    void initTestCase() { QVERIFY(m_start.enter()); }
    void init()
    {
        // Each row gets a fresh temporary home, so no row sees a file written by another.
        m_home = std::make_unique<TestHome>();
        const QString game = m_home->makeGameDir();
        // The stored game location is how the editor finds the file that m_file names.
        SettingsStore().write(Stored::Quakelocation, game);
        m_file = game + QStringLiteral("/ixo/botnames.cfg");
    }
    void cleanup()
    {
        // The current directory is restored before the home is destroyed, so it no longer lies
        // inside the home when that is removed.
        QDir::setCurrent(m_start.path());
        m_home.reset();
    }

    // What reaches the file: the bots the user changed or added, in the normal form;
    // every other line exactly as it was read.
    void stepsLeaveTheFile_data()
    {
        // A null array writes no file at all, unlike the empty array of the empty-file rows, which
        // writes a file of zero bytes.
        QTest::addColumn<QByteArray>("before"); // a null array: no file
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QByteArray>("after");
        // The messages in the order the steps produced them.
        QTest::addColumn<QStringList>("reports");

        // Odd lines: a double space after Bob, an extra word after Ann's bot, a skill of 7 for Rex
        // and a last line without a line end.
        const QByteArray odd = "Bob  Male 3 SR 1 50\r\nAnn Male 3 SR 1 50 extra\r\n"
                               "Rex Male 7 SR 4 30\r\nend";
        const QByteArray oddWritten = crlfFile(
            {"Bob  Male 3 SR 1 50", "Ann Male 3 SR 1 50 extra", "Rex Male 7 SR 4 30", "end"});
        // Showing the window displays the first bot, whose read fails on "Male", yet OK still
        // writes every line unchanged.
        QTest::newRow("OK alone writes every line as read")
            << odd << QStringList{"show", "ok"} << oddWritten
            << QStringList{notAnInteger.arg("Male")};
        // Only displaying Bob and Ann reports; Rex's line reads without error, and none of the
        // three is changed by being looked at.
        QTest::newRow("bots looked at go back as read")
            << odd << QStringList{"show", "choose 2", "choose 1", "choose 2", "ok"} << oddWritten
            << QStringList{notAnInteger.arg("Male"), notAnInteger.arg("extra")};
        // Rex's skill bar shows 7 at its end, 3, and a changed bot is written from its bars, so 7
        // becomes 3 in the file.
        QTest::newRow("a changed bot is written in the normal form, its bars as shown")
            << odd << QStringList{"show", "choose 2", "team Blue", "ok"}
            << crlfFile({"Bob  Male 3 SR 1 50", "Ann Male 3 SR 1 50 extra", "Rex Male 3 Blue 4 30",
                         "end"})
            << QStringList{notAnInteger.arg("Male")};
        QTest::newRow("a changed bot keeps what the controls could not show")
            << odd << QStringList{"show", "name Bobby", "ok"}
            << crlfFile(
                   {"Bobby  Male 3 SR 50", "Ann Male 3 SR 1 50 extra", "Rex Male 7 SR 4 30", "end"})
            << QStringList{notAnInteger.arg("Male")};
        // The health change is stored when Ann is chosen, and Rex goes out as 3 for skill and 99
        // for health.
        QTest::newRow("a changed bot stored on choosing another")
            << odd << QStringList{"show", "choose 2", "health 99", "choose 1", "ok"}
            << crlfFile(
                   {"Bob  Male 3 SR 1 50", "Ann Male 3 SR 1 50 extra", "Rex Male 3 SR 4 99", "end"})
            << QStringList{notAnInteger.arg("Male"), notAnInteger.arg("extra")};
        // Choosing Bob again displays him again and reports once more; a name typed and typed back
        // equals the shown line, so it is written as read.
        QTest::newRow("a shown bot changed back is its line again")
            << odd << QStringList{"show", "choose 1", "choose 0", "name Bobby", "name Bob", "ok"}
            << oddWritten
            << QStringList{notAnInteger.arg("Male"), notAnInteger.arg("extra"),
                           notAnInteger.arg("Male")};

        // The last line here is five spaces.
        const QByteArray one = crlfFile({"Alpha Male 2 Red 4 30", "     "});
        QTest::newRow("Add goes in before the last line")
            << one << QStringList{"show", "add", "ok"}
            << crlfFile({"Alpha Male 2 Red 4 30", newbotLine, "     "}) << QStringList{};
        // Showing the window again reloads the roster and so drops the Add that was never
        // confirmed.
        QTest::newRow("a cancelled Add leaves the file as it was")
            << one << QStringList{"show", "add", "show", "ok"} << one << QStringList{};
        QTest::newRow("a cancelled Add then another Add writes one new bot")
            << one << QStringList{"show", "add", "show", "add", "ok"}
            << crlfFile({"Alpha Male 2 Red 4 30", newbotLine, "     "}) << QStringList{};
        QTest::newRow("a word as the last line stays")
            << QByteArray("Alpha Male 2 Red 4 30\r\nend") << QStringList{"show", "add", "ok"}
            << crlfFile({"Alpha Male 2 Red 4 30", newbotLine, "end"}) << QStringList{};
        // The file uses bare line feeds but is written with crlfFile's ends; the bot on the last
        // line is told by the first show only, so the second news reports nothing.
        QTest::newRow("a bot written as the last line stays, told once")
            << QByteArray("Alpha Male 2 Red 4 30\nZed Female 3 Blue 9 40")
            << QStringList{"show", "news", "add", "ok", "show", "news"}
            << crlfFile({"Alpha Male 2 Red 4 30", newbotLine, "Zed Female 3 Blue 9 40"})
            << QStringList{"news: Zed Female 3 Blue 9 40"};
        // Delete writes the file by itself, without OK, and keeps Ann's odd line as read.
        QTest::newRow("Delete writes the other bots as read")
            << QByteArray("A m 1 t 2 3\r\nX m 1 t 1 1\r\nAnn Male 3 SR 1 50 extra\r\nend")
            << QStringList{"show", "choose 1", "delete"}
            << crlfFile({"A m 1 t 2 3", "Ann Male 3 SR 1 50 extra", "end"}) << QStringList{};

        // With only the last line there is no bot for the controls to go to; one step reports an
        // index error and the file keeps its bytes.
        QTest::newRow("an empty roster takes nothing of the controls")
            << crlfFile({"     "}) << QStringList{"show", "name Zed", "leave name", "skill 3", "ok"}
            << crlfFile({"     "}) << QStringList{"List index out of bounds"};
        // The name typed after the delete has no bot to reach, so only the last line remains.
        QTest::newRow("the last bot deleted leaves the last line")
            << crlfFile({"Solo Female 1 Red 5 20", "end"})
            << QStringList{"show", "choose 0", "delete", "name Zed", "ok"} << crlfFile({"end"})
            << QStringList{};
        QTest::newRow("an empty file stays empty")
            << QByteArray("") << QStringList{"show", "ok"} << QByteArray("") << QStringList{};
        // A file with no last line gets a five-space one after the new bot.
        QTest::newRow("an empty file's new bot gets a last line")
            << QByteArray("") << QStringList{"show", "add", "ok"} << crlfFile({newbotLine, "     "})
            << QStringList{};
        // Without a file the placeholder name typed over is not written; only the five-space last
        // line is.
        QTest::newRow("no file: OK writes no placeholder")
            << QByteArray() << QStringList{"show", "name Zed", "ok"} << crlfFile({"     "})
            << QStringList{"Cannot open file botnames.cfg"};
        // Each show reports the missing file again; the two Adds before the second show are
        // dropped, and only the third is written.
        QTest::newRow("no file: bots added, cancelled and not listed again stay out")
            << QByteArray() << QStringList{"show", "add", "add", "show", "add", "ok"}
            << crlfFile({newbotLine, "     "})
            << QStringList{"Cannot open file botnames.cfg", "Cannot open file botnames.cfg"};

        // Windows-1252 maps 0x80 to the euro sign both ways, so the typed sign is written back as
        // the same byte.
        QTest::newRow("the code page: 0x80 read and typed is the euro sign")
            << crlfFile({"\x80uro Male 2 Red 4 30", "\x85"})
            << QStringList{"show", "choose 0", "team \u20acRed", "ok"}
            << crlfFile({"\x80uro Male 2 \x80Red 4 30", "\x85"}) << QStringList{};
        // A refused text leaves the file as it was, and the message names the first character the
        // code page lacks.
        QTest::newRow("the code page: a character it does not have is refused")
            << one << QStringList{"show", "name \u03a9mega", "ok"} << one
            << QStringList{"The text \"\u03a9mega\" cannot be written to botnames.cfg: the "
                           "add-on's files hold only the characters of the Western Windows code "
                           "page (Windows-1252), and \"\u03a9\" is not one of them"};
        // The emoji takes two UTF-16 units and is named as one character, not as half a pair.
        QTest::newRow("the code page: a character beyond one UTF-16 unit is named whole")
            << one << QStringList{"show", "team R\U0001F600d", "ok"} << one
            << QStringList{"The text \"R\U0001F600d\" cannot be written to botnames.cfg: the "
                           "add-on's files hold only the characters of the Western Windows code "
                           "page (Windows-1252), and \"\U0001F600\" is not one of them"};
    }
    void stepsLeaveTheFile()
    {
        QFETCH(QByteArray, before);
        QFETCH(QStringList, steps);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, reports);
        // The file is written before the editor is made, so the editor reads it only on a show
        // step.
        if (!before.isNull())
            TestHome::writeBytes(m_file, before);
        RosterEditor editor;
        QStringList reported;
        for (const QString &action : steps) {
            if (const QString report = step(editor, action); !report.isEmpty())
                reported << report;
        }
        // Reports are compared before the file, so a wrong message is told before a wrong file.
        QCOMPARE(reported, reports);
        QCOMPARE(TestHome::readBytes(m_file), after);
    }

    // What the window shows after the user's steps: the list and the bot controls.
    void stepsShow_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("chosen");
        // Each bar is given as "position caption", as bar below forms it.
        QTest::addColumn<QStringList>("controls"); // name, sex, bars, team
        // Showing displays the first bot without choosing its entry.
        QTest::newRow("shown: the first bot, no entry chosen")
            << QStringList{"show"} << QStringList{"Alpha", "Beta", "Rex"} << -1
            << QStringList{"Alpha", "Male", "2 2", "4 4", "30 30", "Red"};
        // Bars clamp to their range but keep the number read as caption: Rex's skill 7 shows at 3,
        // skin 0 at 1 and health 250 at 99.
        QTest::newRow("a bar shows a number outside its range at its end")
            << QStringList{"show", "choose 2"} << QStringList{"Alpha", "Beta", "Rex"} << 2
            << QStringList{"Rex", "Male", "3 7", "1 0", "99 250", "SR"};
        // Moving a bar sets its caption to the new position too.
        QTest::newRow("a moved bar shows its position")
            << QStringList{"show", "choose 2", "skill 1"} << QStringList{"Alpha", "Beta", "Rex"}
            << 2 << QStringList{"Rex", "Male", "1 1", "1 0", "99 250", "SR"};
        // Beta's skin "x" fails to read, so the controls displayed after it, health and team, keep
        // Alpha's 30 and Red.
        QTest::newRow("a failed display keeps the controls after it")
            << QStringList{"show", "choose 1"} << QStringList{"Alpha", "Beta", "Rex"} << 1
            << QStringList{"Beta", "Female", "3 3", "4 4", "30 30", "Red"};
        QTest::newRow("the name goes to the entry when the edit is left")
            << QStringList{"show", "name Alf", "leave name"} << QStringList{"Alf", "Beta", "Rex"}
            << -1 << QStringList{"Alf", "Male", "2 2", "4 4", "30 30", "Red"};
        QTest::newRow("an edited bot's entry is renamed when another is chosen")
            << QStringList{"show", "name Alf", "choose 2"} << QStringList{"Alf", "Beta", "Rex"} << 2
            << QStringList{"Rex", "Male", "3 7", "1 0", "99 250", "SR"};
        // Choosing the displayed bot again redisplays it from the roster, dropping the typed team.
        QTest::newRow("choosing the shown bot again drops its edits")
            << QStringList{"show", "choose 0", "team Green", "choose 0"}
            << QStringList{"Alpha", "Beta", "Rex"} << 0
            << QStringList{"Alpha", "Male", "2 2", "4 4", "30 30", "Red"};
        // Add displays the new bot and appends its entry while leaving entry 1 chosen.
        QTest::newRow("Add shows the new bot and keeps the choice")
            << QStringList{"show", "choose 1", "add"}
            << QStringList{"Alpha", "Beta", "Rex", "Newbot"} << 1
            << QStringList{"Newbot", "Male", "3 3", "1 1", "50 50", "SR"};
    }
    void stepsShow()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, entries);
        QFETCH(int, chosen);
        QFETCH(QStringList, controls);
        // Beta's skin is not a number and Rex's skill, skin and health lie outside the bars'
        // ranges.
        TestHome::writeBytes(m_file, crlfFile({"Alpha Male 2 Red 4 30", "Beta Female 3 Blue x 60",
                                               "Rex Male 7 SR 0 250", "end"}));
        RosterEditor editor;
        for (const QString &action : steps)
            step(editor, action);
        QCOMPARE(editor.entries(), entries);
        QCOMPARE(editor.chosenEntry(), chosen);
        const BotControls &shown = editor.controls();
        const auto bar = [](const BarShown &b) {
            return QString::number(b.position) + QLatin1Char(' ') + b.caption;
        };
        QCOMPARE((QStringList{shown.name, shown.sex, bar(shown.skill), bar(shown.skin),
                              bar(shown.health), shown.team}),
                 controls);
    }

    // Before anything is read, the controls show their placeholders.
    void controlsBeginWithPlaceholders()
    {
        // A const editor can only be looked at, so nothing is read before the controls are
        // checked.
        const RosterEditor editor;
        const BotControls &shown = editor.controls();
        QCOMPARE(shown.name, QStringLiteral("Botname"));
        QCOMPARE(shown.sex, QStringLiteral("Male"));
        QCOMPARE(shown.skill, (BarShown{1, QStringLiteral("Skillnum")}));
        QCOMPARE(shown.skin, (BarShown{1, QStringLiteral("Skinnumber")}));
        QCOMPARE(shown.health, (BarShown{1, QStringLiteral("Health")}));
        QCOMPARE(shown.team, QStringLiteral("Teambox"));
        QVERIFY(editor.entries().isEmpty());
        QCOMPARE(editor.chosenEntry(), -1);
    }

private:
    TestStartDirectory m_start;
    std::unique_ptr<TestHome> m_home;
    QString m_file;
};

// The tests need only the Qt event loop, not a GUI application.
QTEST_GUILESS_MAIN(TestRosterEditor)
#include "test_rostereditor.moc"
