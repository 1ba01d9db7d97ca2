// The Customize bots window, opened from the main window and pressed through its real
// controls, against a real botnames.cfg in a game directory in a temporary home.
#include "app/errorreport.h"
#include "app/windows.h"
#include "bots/customize.h"
#include "childtest.h"
#include "crlffile.h"
#include "main/ixo1.h"
#include "windowtest.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QToolTip>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The tool tip that says why a breaker was kept out of a roster text.
QString refusedNote()
{
    // The window's tool tip is compared with this string character for character in
    // lineBreakersCannotBeTyped and lineBreakersCannotBePasted, so the two wordings must change
    // together.
    return QStringLiteral("Spaces, tabs and line breaks cannot go into a bot's name, sex or "
                          "team: they would split its line in botnames.cfg.");
}

// The last line of botsFile(), which is no bot.
const QByteArray trailingLine = "trailing line";

// A bot line different for every n, its numbers inside the sliders' ranges.
QByteArray botLine(int n)
{
    // The fields go in file order: name, sex, skill, team, skin, health. For n = 1 this gives
    // "Bot1 Female 2 Team1 2 11". Skill n%3+1 stays within 1..3 and skin n%12+1 within 1..12.
    // Health n+10 stays under the Healthbar maximum of 99 for every count used here, at most 64
    // for n = 54.
    return "Bot" + QByteArray::number(n) + (n % 2 == 0 ? " Male " : " Female ") +
           QByteArray::number(n % 3 + 1) + " Team" + QByteArray::number(n) + " " +
           QByteArray::number(n % 12 + 1) + " " + QByteArray::number(n + 10);
}

// A file of the given number of bots, followed by a trailing line that is no bot.
QByteArray botsFile(int count)
{
    // botsFile(55) is checked to hold 56 CRLFs, so crlfFile ends every line with one, the trailing
    // line included.
    QList<QByteArray> lines;
    for (int i = 0; i < count; ++i)
        lines.append(botLine(i));
    // The window never lists the file's last line, so this line keeps every real bot listed. Tests
    // that delete or add expect it to stay last.
    lines.append(trailingLine);
    return crlfFile(lines);
}

// Gives the item texts in row order, so a whole list can be compared in one QCOMPARE. An empty
// list gives an empty QStringList.
QStringList entries(const QListWidget *list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts.append(list->item(i)->text());
    return texts;
}

// The line OK writes for a bot made by Add and left untouched, matching what checkShown sees after
// Add: name Newbot, Male, skill 3, team SR, skin 1, health 50.
const QByteArray newbotLine = "Newbot Male 3 SR 1 50";
// With no file, OK writes this as the file's only line. When it is already the last line of a
// file, it goes back unchanged.
const QByteArray neverFilledLine = "     ";

} // namespace

// Each private slot is a Qt Test function. init and cleanup run around every one of them, so each
// test starts from a fresh WindowTest and its own game directory. Customizeform and Ixomain are
// the application's window objects, reached directly.
class TestCustomize : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // A new fixture per test means a roster written by one test is never seen by the next.
        m_test = std::make_unique<WindowTest>();
        m_game = m_test->home.makeGameDir();
        // The game location points at m_game, which is why rosterPath() below m_game is the file
        // the window reads and writes.
        seedStore({{Stored::Quakelocation, m_game}, {Stored::Closeonlaunch, "0"}});
        m_test->start();
        Ixomain->show();
        QVERIFY(QTest::qWaitForWindowExposed(Ixomain));
        // The application must start without any message box. Later checks of answerer.texts()
        // then count only the boxes raised by the test's own steps.
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }
    void cleanup()
    {
        // The paste tests fill the system clipboard, so it is emptied here to keep their text out
        // of later tests.
        QGuiApplication::clipboard()->clear();
        m_test.reset();
    }

    void laidOutAsDesigned()
    {
        TCustomizeform *w = Customizeform;
        QCOMPARE(w->windowTitle(), QStringLiteral("Customize bots"));
        // Exact pixel size and control rectangles are pinned. Any change to the layout must update
        // these numbers too.
        QCOMPARE(w->size(), QSize(361, 373));
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(w->windowFlags() & Qt::WindowCloseButtonHint);
        // The form already exists before Customize is pressed; it is only hidden. This lets the
        // layout be checked without loading any roster.
        QVERIFY(!w->isVisible());
        QCOMPARE(findControl<QTabWidget>(w, "Tabpage")->geometry(), QRect(0, 0, 361, 345));
        QCOMPARE(findControl<QTabWidget>(w, "Tabpage")->count(), 1);
        // The tab widget holds exactly one page, and that page is the "Bots" widget, the parent of
        // the bot controls.
        QCOMPARE(findControl<QTabWidget>(w, "Tabpage")->widget(0), findControl<QWidget>(w, "Bots"));
        QCOMPARE(findControl<QTabWidget>(w, "Tabpage")->tabText(0), QStringLiteral("Bots"));
        QCOMPARE(findControl<QPushButton>(w, "OKbutton")->geometry(), QRect(0, 344, 177, 25));
        QCOMPARE(findControl<QPushButton>(w, "Cancelbutton")->geometry(), QRect(176, 344, 185, 25));
        QCOMPARE(findControl<QListWidget>(w, "Botlist")->selectionMode(),
                 QAbstractItemView::SingleSelection);
        QVERIFY(!findControl<QListWidget>(w, "Botlist")->isSortingEnabled());
        QCOMPARE(findControl<QListWidget>(w, "Botlist")->geometry(), QRect(0, 0, 193, 249));

        // Each label is paired with its exact text, and the loop compares all eight of them.
        const std::pair<QLabel *, const char *> labels[] = {
            {findControl<QLabel>(w, "Name"), "Name:"},
            {findControl<QLabel>(w, "Sex"), "Sex:"},
            {findControl<QLabel>(w, "Skill"), "Skill:"},
            {findControl<QLabel>(w, "Skin"), "Skin:"},
            {findControl<QLabel>(w, "Minhealth"), "Minimum health:"},
            {findControl<QLabel>(w, "Team"), "Team:"},
            {findControl<QLabel>(w, "Label1"), "Note: Names must not contain spaces"},
            {findControl<QLabel>(w, "Label2"), "Players team"},
        };
        for (const auto &[label, text] : labels)
            QCOMPARE(label->text(), QLatin1String(text));
        QCOMPARE(findControl<QPushButton>(w, "Addbutton")->text(), QStringLiteral("&Add"));
        QCOMPARE(findControl<QPushButton>(w, "Deletebutton")->text(), QStringLiteral("&Delete"));
        QCOMPARE(findControl<QPushButton>(w, "OKbutton")->text(), QStringLiteral("&OK"));
        QCOMPARE(findControl<QPushButton>(w, "Cancelbutton")->text(), QStringLiteral("&Cancel"));
        QCOMPARE(findControl<QLineEdit>(w, "Playerteam")->text(), QStringLiteral("SR"));
        QCOMPARE(findControl<QComboBox>(w, "Botsex")->isEditable(), true);
        QCOMPARE(findControl<QComboBox>(w, "Botsex")->count(), 2);
        QCOMPARE(findControl<QComboBox>(w, "Botsex")->itemText(0), QStringLiteral("Male"));
        QCOMPARE(findControl<QComboBox>(w, "Botsex")->itemText(1), QStringLiteral("Female"));
        // The name and team edits have no practical length cap. The 40000-character name row of
        // textsFromTheFileAreShownAndWrittenBackUnchanged relies on this.
        QVERIFY(findControl<QLineEdit>(w, "Botname")->maxLength() > 1000000);
        QVERIFY(findControl<QLineEdit>(w, "Teambox")->maxLength() > 1000000);

        // Each row holds a slider, its maximum and its rectangle. All three start at 1, so skill
        // runs 1..3, skin 1..12 and health 1..99. The clamping test and botLine stay inside these
        // ranges.
        const std::tuple<QSlider *, int, QRect> bars[] = {
            {findControl<QSlider>(w, "Skillbar"), 3, QRect(208, 96, 115, 25)},
            {findControl<QSlider>(w, "Skinbar"), 12, QRect(208, 144, 115, 33)},
            {findControl<QSlider>(w, "Healthbar"), 99, QRect(208, 192, 115, 33)},
        };
        for (const auto &[bar, maximum, place] : bars) {
            QCOMPARE(bar->orientation(), Qt::Horizontal);
            QCOMPARE(bar->minimum(), 1);
            QCOMPARE(bar->maximum(), maximum);
            QCOMPARE(bar->singleStep(), 1);
            QCOMPARE(bar->tickPosition(), QSlider::NoTicks);
            QCOMPARE(bar->geometry(), place);
        }
        // With no roster loaded yet, the controls still show their placeholders, as
        // checkInitialBotControls spells out.
        checkInitialBotControls();
    }

    // One row per control, each naming the control by object name and giving its exact tool tip.
    void hints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        QTest::newRow("Botname") << "Botname"
                                 << "Bot name must be under 20 characters & contain no spaces";
        QTest::newRow("Botsex") << "Botsex"
                                << "Choose male or female";
        QTest::newRow("Skillbar") << "Skillbar"
                                  << "Skill 1 is low, 3 is high";
        QTest::newRow("Skinbar") << "Skinbar"
                                 << "Slide to select skin number";
        QTest::newRow("Healthbar") << "Healthbar"
                                   << "Slide to select the minimum health level bots will fight "
                                      "to before looking for health";
        QTest::newRow("Teambox") << "Teambox"
                                 << "Enter team here";
        QTest::newRow("Playerteam") << "Playerteam"
                                    << "Enter the players team here";
    }
    void hints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        // The QVERIFY fails a row whose control has been renamed or removed before its tool tip is
        // compared.
        auto *widget = Customizeform->findChild<QWidget *>(control);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->toolTip(), hint);
    }

    void tabOrder()
    {
        // One bot is written so the window opens with a listed entry and no error box.
        writeRoster(botsFile(1));
        openWindow();
        activate();
        findControl<QListWidget>(Customizeform, "Botlist")->setFocus(Qt::OtherFocusReason);
        // The starting control is recorded too. Twelve Tab presses therefore give thirteen names,
        // and after Cancel the focus reaches the tab widget itself.
        QStringList visited{controlWithFocus()};
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(controlWithFocus());
        }
        // controlWithFocus climbs to the first named parent, so focus inside the editable combo
        // box counts as "Botsex".
        QCOMPARE(visited, QStringList({"Botlist", "Botname", "Botsex", "Skillbar", "Skinbar",
                                       "Healthbar", "Addbutton", "Deletebutton", "Teambox",
                                       "Playerteam", "OKbutton", "Cancelbutton", "Tabpage"}));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void firstOpeningWithoutRosterFileReportsAndShowsInitialContents()
    {
        // No roster was written, so opening raises the only box this test expects.
        openWindow();
        QCOMPARE(m_test->answerer.texts(), QStringList{"Cannot open file botnames.cfg."});
        QCOMPARE(m_test->answerer.boxes().first().caption,
                 QStringLiteral("Runbolt for Ixo II 0.3"));
        // The report's caption and Critical icon are pinned along with its text.
        QCOMPARE(m_test->answerer.boxes().first().icon, QMessageBox::Critical);
        // The failed read does not stop the window from showing: it opens empty, with its
        // placeholders untouched.
        QVERIFY(Customizeform->isVisible());
        QCOMPARE(findControl<QListWidget>(Customizeform, "Botlist")->count(), 0);
        QCOMPARE(Customizeform->roster().Botcount, 0);
        checkInitialBotControls();
        // Opening alone creates no file; only OK would.
        QVERIFY(!QFile::exists(rosterPath()));
    }

    // With no bot in the roster the bot controls belong to none: OK writes nothing of
    // them, neither their placeholders nor what the user typed there. The file's last
    // line goes back as it was; without a file, OK makes one of a never-filled line.
    void okWithAnEmptyRosterWritesNoneOfTheControls_data()
    {
        // A null QByteArray means "write no file"; QByteArray("") is an empty file that exists.
        // The test tells the two apart with isNull().
        QTest::addColumn<QByteArray>("before"); // a null array: no file
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QStringList>("reports");
        QTest::newRow("no file") << QByteArray() << crlfFile({neverFilledLine})
                                 << QStringList{"Cannot open file botnames.cfg."};
        // An empty file stays empty: OK adds not even a line end.
        QTest::newRow("an empty file") << QByteArray("") << QByteArray("") << QStringList{};
        QTest::newRow("a never-filled line")
            << crlfFile({neverFilledLine}) << crlfFile({neverFilledLine}) << QStringList{};
        // A lone word with no line end comes back as a terminated line.
        QTest::newRow("a word") << QByteArray("end") << crlfFile({"end"}) << QStringList{};
    }
    // Two passes run. First, a plain OK. Second, OK after typing a team and moving skill to its
    // maximum. Both must leave the same bytes. In the no-file row only the first opening reports,
    // because the first OK created the file; so reports counts both passes.
    void okWithAnEmptyRosterWritesNoneOfTheControls()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QStringList, reports);
        if (!before.isNull())
            writeRoster(before);
        openWindow();
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "OKbutton"), Qt::LeftButton);
        QVERIFY(!Customizeform->isVisible());
        QCOMPARE(readRoster(), after);

        openWindow();
        activate();
        // Typing into the controls while no bot is listed must still leave the file unchanged at
        // OK.
        retype(findControl<QLineEdit>(Customizeform, "Teambox"), "Typed");
        QTest::keyClick(findControl<QSlider>(Customizeform, "Skillbar"), Qt::Key_End);
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "OKbutton"), Qt::LeftButton);
        QVERIFY(!Customizeform->isVisible());
        QCOMPARE(readRoster(), after);
        QCOMPARE(m_test->answerer.texts(), reports);
    }

    void showingWhileCustomizeIsDisabledLoadsNothing()
    {
        writeRoster(botsFile(2));
        // With the main window's Customize button disabled, the form is shown directly and loads
        // nothing. The two-bot roster written just before proves that nothing was read.
        findControl<QPushButton>(Ixomain, "Botcustomize")->setEnabled(false);
        showWindow(Customizeform);
        QVERIFY(Customizeform->isVisible());
        QCOMPARE(findControl<QListWidget>(Customizeform, "Botlist")->count(), 0);
        // The name edit still shows its placeholder, the object name.
        QCOMPARE(findControl<QLineEdit>(Customizeform, "Botname")->text(),
                 QStringLiteral("Botname"));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void reloadSelectsNothingYetShowsFirstBotAndOKStoresIntoIt()
    {
        writeRoster(crlfFile({"Alpha Male 2 Red 4 30", "Beta Female 1 Blue 7 60", "end"}));
        openWindow();
        TCustomizeform *w = Customizeform;
        // After loading, the list shows both bots but no row is selected and currentRow is -1.
        // Even so, Currentbot is 0 and the controls show Alpha, so OK stores the edits into slot
        // 0.
        QCOMPARE(entries(findControl<QListWidget>(w, "Botlist")), QStringList({"Alpha", "Beta"}));
        QVERIFY(findControl<QListWidget>(w, "Botlist")->selectedItems().isEmpty());
        QCOMPARE(findControl<QListWidget>(w, "Botlist")->currentRow(), -1);
        QCOMPARE(w->roster().Currentbot, 0);
        checkShown(
            {.name = "Alpha", .sex = "Male", .skill = 2, .skin = 4, .health = 30, .team = "Red"});

        activate();
        retype(findControl<QLineEdit>(w, "Botname"), "Alf");
        retype(findControl<QLineEdit>(w, "Teambox"), "Green");
        findControl<QComboBox>(w, "Botsex")->setFocus(Qt::OtherFocusReason);
        // One Down press moves the sex combo from Male to Female.
        QTest::keyClick(findControl<QComboBox>(w, "Botsex"), Qt::Key_Down);
        QCOMPARE(findControl<QComboBox>(w, "Botsex")->currentText(), QStringLiteral("Female"));
        // Right moves skill from 2 to 3, End moves skin to 12, and Home moves health to 1. The
        // captions follow each slider at once.
        QTest::keyClick(findControl<QSlider>(w, "Skillbar"), Qt::Key_Right);
        QTest::keyClick(findControl<QSlider>(w, "Skinbar"), Qt::Key_End);
        QTest::keyClick(findControl<QSlider>(w, "Healthbar"), Qt::Key_Home);
        QCOMPARE(findControl<QLabel>(w, "Skillnum")->text(), QStringLiteral("3"));
        QCOMPARE(findControl<QLabel>(w, "Skinnumber")->text(), QStringLiteral("12"));
        QCOMPARE(findControl<QLabel>(w, "Health")->text(), QStringLiteral("1"));
        // The edits live only in the controls; the file still holds the old bytes until OK.
        QCOMPARE(readRoster(),
                 crlfFile({"Alpha Male 2 Red 4 30", "Beta Female 1 Blue 7 60", "end"}));

        QTest::mouseClick(findControl<QPushButton>(w, "OKbutton"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(readRoster(),
                 crlfFile({"Alf Female 3 Green 12 1", "Beta Female 1 Blue 7 60", "end"}));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void addTwiceGivesTwoNewbotsAndWritesOnlyAtOK()
    {
        const QByteArray before = crlfFile({"Alpha Male 2 Red 4 30", "end"});
        writeRoster(before);
        openWindow();
        TCustomizeform *w = Customizeform;
        // Each Add appends a Newbot after the existing bots and makes the new slot current. Two
        // presses give Botcount 3 and Currentbot 2, with nothing selected in the list.
        QTest::mouseClick(findControl<QPushButton>(w, "Addbutton"), Qt::LeftButton);
        QTest::mouseClick(findControl<QPushButton>(w, "Addbutton"), Qt::LeftButton);
        QCOMPARE(entries(findControl<QListWidget>(w, "Botlist")),
                 QStringList({"Alpha", "Newbot", "Newbot"}));
        QCOMPARE(w->roster().Botcount, 3);
        QCOMPARE(w->roster().Currentbot, 2);
        QVERIFY(findControl<QListWidget>(w, "Botlist")->selectedItems().isEmpty());
        checkShown(
            {.name = "Newbot", .sex = "Male", .skill = 3, .skin = 1, .health = 50, .team = "SR"});
        // Add writes nothing; the file changes only at OK.
        QCOMPARE(readRoster(), before);

        QTest::mouseClick(findControl<QPushButton>(w, "OKbutton"), Qt::LeftButton);
        // OK puts the added bots after Alpha and keeps "end" as the last line.
        QCOMPARE(readRoster(), crlfFile({"Alpha Male 2 Red 4 30", newbotLine, newbotLine, "end"}));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    // Two Adds are pressed on a file of inFile bots. With 49, the first Add makes 50 and the
    // second is refused. With 50 or more, both are refused. A file of 54 loads whole, because only
    // Add stops at 50.
    void addStopsAtFiftyBots_data()
    {
        QTest::addColumn<int>("inFile");
        QTest::addColumn<int>("afterTwoAdds");
        QTest::newRow("49 bots") << 49 << 50;
        QTest::newRow("50 bots") << 50 << 50;
        QTest::newRow("54 bots") << 54 << 54;
    }
    void addStopsAtFiftyBots()
    {
        QFETCH(int, inFile);
        QFETCH(int, afterTwoAdds);
        writeRoster(botsFile(inFile));
        openWindow();
        TCustomizeform *w = Customizeform;
        QTest::mouseClick(findControl<QPushButton>(w, "Addbutton"), Qt::LeftButton);
        QTest::mouseClick(findControl<QPushButton>(w, "Addbutton"), Qt::LeftButton);
        QCOMPARE(w->roster().Botcount, afterTwoAdds);
        QCOMPARE(findControl<QListWidget>(w, "Botlist")->count(), afterTwoAdds);
        // A refused Add leaves the current bot and the shown name at Bot0. Otherwise the 50th row,
        // index 49, is the new Newbot.
        if (inFile >= 50) {
            QCOMPARE(w->roster().Currentbot, 0);
            QCOMPARE(findControl<QLineEdit>(w, "Botname")->text(), QStringLiteral("Bot0"));
        } else {
            QCOMPARE(findControl<QListWidget>(w, "Botlist")->item(49)->text(),
                     QStringLiteral("Newbot"));
        }
        QTest::mouseClick(findControl<QPushButton>(w, "OKbutton"), Qt::LeftButton);
        // The CRLF count is the bots plus the trailing line. For 49 in the file: 50 bots plus one,
        // which is 51.
        QCOMPARE(readRoster().count("\r\n"), afterTwoAdds + 1);
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void deleteWithNothingSelectedChangesNothing()
    {
        const QByteArray before = botsFile(3);
        writeRoster(before);
        openWindow();
        TCustomizeform *w = Customizeform;
        // No entry is selected, so Delete does nothing, even though Currentbot is 0 and the
        // controls show Bot0.
        QTest::mouseClick(findControl<QPushButton>(w, "Deletebutton"), Qt::LeftButton);
        QCOMPARE(entries(findControl<QListWidget>(w, "Botlist")),
                 QStringList({"Bot0", "Bot1", "Bot2"}));
        QCOMPARE(w->roster().Botcount, 3);
        QCOMPARE(readRoster(), before);
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void deletingThirdOfFiveMovesTheRestUpAndWritesAtOnce()
    {
        writeRoster(botsFile(5));
        openWindow();
        TCustomizeform *w = Customizeform;
        chooseEntry(2);
        QCOMPARE(findControl<QLineEdit>(w, "Botname")->text(), QStringLiteral("Bot2"));
        // Delete writes the file at once, without OK. The list then shows the four remaining bots,
        // nothing selected, and slot 0 shown.
        QTest::mouseClick(findControl<QPushButton>(w, "Deletebutton"), Qt::LeftButton);
        QCOMPARE(readRoster(),
                 crlfFile({botLine(0), botLine(1), botLine(3), botLine(4), trailingLine}));
        QCOMPARE(entries(findControl<QListWidget>(w, "Botlist")),
                 QStringList({"Bot0", "Bot1", "Bot3", "Bot4"}));
        QCOMPARE(w->roster().Botcount, 4);
        QCOMPARE(w->roster().Currentbot, 0);
        QVERIFY(findControl<QListWidget>(w, "Botlist")->selectedItems().isEmpty());
        // Bot0 comes from botLine(0): "Bot0 Male 1 Team0 1 10".
        checkShown(
            {.name = "Bot0", .sex = "Male", .skill = 1, .skin = 1, .health = 10, .team = "Team0"});
        QVERIFY(w->isVisible());

        // Cancel does not bring the deleted bot back.
        QTest::mouseClick(findControl<QPushButton>(w, "Cancelbutton"), Qt::LeftButton);
        QCOMPARE(readRoster(),
                 crlfFile({botLine(0), botLine(1), botLine(3), botLine(4), trailingLine}));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void deletingTheOnlyBotLeavesJustTheTrailingLine()
    {
        writeRoster(crlfFile({"Solo Female 1 Red 5 20", "end"}));
        openWindow();
        TCustomizeform *w = Customizeform;
        chooseEntry(0);
        // Deleting the last bot leaves only the trailing line. Botcount drops to 0 while the
        // controls keep the deleted bot's values.
        QTest::mouseClick(findControl<QPushButton>(w, "Deletebutton"), Qt::LeftButton);
        QCOMPARE(readRoster(), crlfFile({"end"}));
        QCOMPARE(findControl<QListWidget>(w, "Botlist")->count(), 0);
        QCOMPARE(w->roster().Botcount, 0);
        // The controls keep what they showed.
        checkShown(
            {.name = "Solo", .sex = "Female", .skill = 1, .skin = 5, .health = 20, .team = "Red"});
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void choosingAnotherEntryStoresTheShownBotFirst()
    {
        writeRoster(botsFile(3));
        openWindow();
        TCustomizeform *w = Customizeform;
        activate();
        chooseEntry(1);
        // Bot1 is botLine(1): "Bot1 Female 2 Team1 2 11", so skin 2 and health 11.
        checkShown({.name = "Bot1",
                    .sex = "Female",
                    .skill = 2,
                    .skin = 2,
                    .health = 11,
                    .team = "Team1"});
        retype(findControl<QLineEdit>(w, "Teambox"), "Edited");
        // Right moves Bot1's skin from 2 to 3. Choosing entry 0 must first store this, and the
        // team edit, into slot 1.
        QTest::keyClick(findControl<QSlider>(w, "Skinbar"), Qt::Key_Right);
        // The first entry counts as another entry too.
        chooseEntry(0);
        checkShown(
            {.name = "Bot0", .sex = "Male", .skill = 1, .skin = 1, .health = 10, .team = "Team0"});
        QCOMPARE(w->roster().Currentbot, 0);
        chooseEntry(1);
        // Back on entry 1, the stored edits reappear: team Edited and skin 3. OK then writes them
        // as "Bot1 Female 2 Edited 3 11".
        checkShown({.name = "Bot1",
                    .sex = "Female",
                    .skill = 2,
                    .skin = 3,
                    .health = 11,
                    .team = "Edited"});
        QTest::mouseClick(findControl<QPushButton>(w, "OKbutton"), Qt::LeftButton);
        QCOMPARE(readRoster(),
                 crlfFile({botLine(0), "Bot1 Female 2 Edited 3 11", botLine(2), trailingLine}));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void choosingTheShownEntryAgainDropsUnstoredEdits()
    {
        writeRoster(botsFile(2));
        openWindow();
        TCustomizeform *w = Customizeform;
        activate();
        chooseEntry(1);
        retype(findControl<QLineEdit>(w, "Teambox"), "Edited");
        QTest::keyClick(findControl<QSlider>(w, "Healthbar"), Qt::Key_End);
        // Choosing the entry already shown reloads it from its slot. The typed team and the health
        // moved to 99 are lost, and Bot1's own values come back.
        chooseEntry(1);
        checkShown({.name = "Bot1",
                    .sex = "Female",
                    .skill = 2,
                    .skin = 2,
                    .health = 11,
                    .team = "Team1"});
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void listKeepsItsSelectionUntilAnotherEntryIsPicked()
    {
        writeRoster(botsFile(3));
        openWindow();
        TCustomizeform *w = Customizeform;
        chooseEntry(1);
        QListWidget *list = findControl<QListWidget>(w, "Botlist");
        // The blank part below the last entry, clicked and double-clicked.
        const QPoint blank(list->visualItemRect(list->item(2)).center().x(),
                           list->visualItemRect(list->item(2)).bottom() + 20);
        QVERIFY(!list->itemAt(blank));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, blank);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, blank);
        // Ctrl with a click, or with Space, on the chosen entry.
        const QPoint chosen = list->visualItemRect(list->item(1)).center();
        // Neither a Ctrl-click nor Ctrl+Space on the chosen entry may clear its selection. Entry 1
        // stays the only selected item.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, chosen);
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>{list->item(1)});
        QCOMPARE(w->roster().Currentbot, 1);

        // Delete still removes the bot shown.
        QTest::mouseClick(findControl<QPushButton>(w, "Deletebutton"), Qt::LeftButton);
        // Delete removes Bot1, leaving Bot0, Bot2 and the trailing line.
        QCOMPARE(readRoster(), crlfFile({botLine(0), botLine(2), trailingLine}));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void sexIsStoredAsTyped()
    {
        writeRoster(botsFile(1));
        openWindow();
        TCustomizeform *w = Customizeform;
        activate();
        // Botsex is an editable combo box; its inner line edit takes the typed keys.
        QLineEdit *sex = findControl<QComboBox>(w, "Botsex")->lineEdit();
        sex->setFocus(Qt::OtherFocusReason);
        sex->selectAll();
        QTest::keyClick(sex, Qt::Key_Delete);
        // "F" and "M" begin the two offered sexes; what is typed is what is stored.
        QTest::keyClicks(sex, QStringLiteral("F"));
        // Typing "F" is not completed to "Female": the combo's text stays exactly "F".
        QCOMPARE(findControl<QComboBox>(w, "Botsex")->currentText(), QStringLiteral("F"));
        QTest::mouseClick(findControl<QPushButton>(w, "OKbutton"), Qt::LeftButton);
        // This is botLine(0) with the sex replaced by the typed "F".
        QCOMPARE(readRoster(), crlfFile({"Bot0 F 1 Team0 1 10", trailingLine}));
    }

    void keyboardChoiceInTheListShowsTheBot()
    {
        writeRoster(botsFile(3));
        openWindow();
        TCustomizeform *w = Customizeform;
        chooseEntry(0);
        // A Down key in the list shows the next bot, just as a click does, and makes it the
        // current bot.
        QTest::keyClick(findControl<QListWidget>(w, "Botlist"), Qt::Key_Down);
        QCOMPARE(w->roster().Currentbot, 1);
        QCOMPARE(findControl<QLineEdit>(w, "Botname")->text(), QStringLiteral("Bot1"));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    // positions are the slider values; captions are the label texts. The captions show the file's
    // text as read, while the sliders clamp to their ranges. Skill 7 puts the slider at 3 with
    // caption "7". Skin 0 and health 250 give 1 and 99. "+2", "-3" and "007" give 2, 1 and 7, and
    // are written without sign or leading zeros.
    void storedNumbersOutsideTheRangesAreClamped_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QStringList>("captions");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("skill 7") << QByteArray("Rex Male 7 SR 4 30") << QList<int>{3, 4, 30}
                                 << QStringList{"7", "4", "30"} << QByteArray("Rex Male 3 SR 4 30");
        QTest::newRow("skin 0, health 250")
            << QByteArray("Rex Male 2 SR 0 250") << QList<int>{2, 1, 99}
            << QStringList{"2", "0", "250"} << QByteArray("Rex Male 2 SR 1 99");
        QTest::newRow("signs and leading zeros")
            << QByteArray("Rex Male +2 SR -3 007") << QList<int>{2, 1, 7}
            << QStringList{"+2", "-3", "007"} << QByteArray("Rex Male 2 SR 1 7");
    }
    void storedNumbersOutsideTheRangesAreClamped()
    {
        QFETCH(QByteArray, line);
        QFETCH(QList<int>, positions);
        QFETCH(QStringList, captions);
        QFETCH(QByteArray, written);
        writeRoster(crlfFile({line, "end"}));
        // Looked at only, the bot goes back as it was read.
        openWindow();
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "OKbutton"), Qt::LeftButton);
        // An unchanged bot is written back byte for byte, out-of-range numbers and all.
        QCOMPARE(readRoster(), crlfFile({line, "end"}));
        // Changed, it is stored as the controls show it.
        openWindow();
        TCustomizeform *w = Customizeform;
        activate();
        // Retyping the same name "Rex" still counts as a change. OK then writes every number from
        // its slider, so the file gets the clamped values.
        retype(findControl<QLineEdit>(w, "Botname"), "Rex");
        QCOMPARE((QList<int>{findControl<QSlider>(w, "Skillbar")->value(),
                             findControl<QSlider>(w, "Skinbar")->value(),
                             findControl<QSlider>(w, "Healthbar")->value()}),
                 positions);
        QCOMPARE((QStringList{findControl<QLabel>(w, "Skillnum")->text(),
                              findControl<QLabel>(w, "Skinnumber")->text(),
                              findControl<QLabel>(w, "Health")->text()}),
                 captions);
        QTest::mouseClick(findControl<QPushButton>(w, "OKbutton"), Qt::LeftButton);
        QCOMPARE(readRoster(), crlfFile({written, "end"}));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void numberThatIsNoIntegerStopsTheDisplayAtThatField()
    {
        writeRoster(crlfFile({"Alpha Male 2 Red 4 30", "Beta Female 3 Blue abc 60", "end"}));
        openWindow();
        TCustomizeform *w = Customizeform;
        // Beta's skin "abc" is no integer, so choosing Beta raises one report.
        chooseEntry(1);
        // One choice, one report.
        QCOMPARE(m_test->answerer.texts(), QStringList{"'abc' is not a valid integer value."});
        // Filled up to the skill; the skin, the health and the team keep what they showed.
        QCOMPARE(findControl<QLineEdit>(w, "Botname")->text(), QStringLiteral("Beta"));
        QCOMPARE(findControl<QComboBox>(w, "Botsex")->currentText(), QStringLiteral("Female"));
        // Name, sex and skill were filled. The skin slider and caption keep Alpha's 4, health
        // keeps 30 and team keeps Red. The team is not filled even though it comes before the skin
        // in the file.
        QCOMPARE(findControl<QSlider>(w, "Skillbar")->value(), 3);
        QCOMPARE(findControl<QLabel>(w, "Skillnum")->text(), QStringLiteral("3"));
        QCOMPARE(findControl<QSlider>(w, "Skinbar")->value(), 4);
        QCOMPARE(findControl<QLabel>(w, "Skinnumber")->text(), QStringLiteral("4"));
        QCOMPARE(findControl<QLabel>(w, "Health")->text(), QStringLiteral("30"));
        QCOMPARE(findControl<QLineEdit>(w, "Teambox")->text(), QStringLiteral("Red"));
        // The current bot stays at 0, Alpha's slot.
        QCOMPARE(w->roster().Currentbot, 0);
    }

    void numberThatIsNoIntegerIsReportedWhenTheWindowOpens()
    {
        writeRoster(crlfFile({"Alpha Male x Red 4 30", "end"}));
        openWindow();
        // The first bot is shown when the window opens, so its bad skill is reported then. The
        // window still opens and lists Alpha.
        QCOMPARE(m_test->answerer.texts(), QStringList{"'x' is not a valid integer value."});
        QVERIFY(Customizeform->isVisible());
        QCOMPARE(entries(findControl<QListWidget>(Customizeform, "Botlist")), QStringList{"Alpha"});
        QCOMPARE(findControl<QLineEdit>(Customizeform, "Botname")->text(), QStringLiteral("Alpha"));
        // Display stops at the skill, so the skill caption keeps its placeholder, its own object
        // name.
        QCOMPARE(findControl<QLabel>(Customizeform, "Skillnum")->text(),
                 QStringLiteral("Skillnum"));
    }

    // A bot added and abandoned never reaches the file, not even as its last line.
    void abandonedAddedBotNeverReachesTheFile_data()
    {
        QTest::addColumn<QByteArray>("before");
        // Each row also gives the expected file after one Add and OK: the new bot goes just before
        // whatever the last line is.
        QTest::addColumn<QByteArray>("added"); // the file once a bot is added and kept
        QTest::newRow("a word as the last line")
            << crlfFile({"Alpha Male 2 Red 4 30", "end"})
            << crlfFile({"Alpha Male 2 Red 4 30", newbotLine, "end"});
        QTest::newRow("a never-filled last line")
            << crlfFile({"Alpha Male 2 Red 4 30", neverFilledLine})
            << crlfFile({"Alpha Male 2 Red 4 30", newbotLine, neverFilledLine});
        QTest::newRow("no bot") << crlfFile({"end"}) << crlfFile({newbotLine, "end"});
    }
    void abandonedAddedBotNeverReachesTheFile()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, added);
        writeRoster(before);
        openWindow();
        TCustomizeform *w = Customizeform;
        const QStringList listed = entries(findControl<QListWidget>(w, "Botlist"));
        QTest::mouseClick(findControl<QPushButton>(w, "Addbutton"), Qt::LeftButton);
        // Cancel drops the added bot. The file keeps its bytes, and reopening lists only the bots
        // read from it.
        QTest::mouseClick(findControl<QPushButton>(w, "Cancelbutton"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(readRoster(), before);
        openWindow();
        QCOMPARE(entries(findControl<QListWidget>(w, "Botlist")), listed);
        // A later OK with no Add writes nothing of the abandoned bot either.
        QTest::mouseClick(findControl<QPushButton>(w, "OKbutton"), Qt::LeftButton);
        QCOMPARE(readRoster(), before);

        // Added again and kept: the file holds it once, before its last line.
        openWindow();
        // One Add kept with OK puts exactly one Newbot into the file, and it is listed on the next
        // opening.
        QTest::mouseClick(findControl<QPushButton>(w, "Addbutton"), Qt::LeftButton);
        QTest::mouseClick(findControl<QPushButton>(w, "OKbutton"), Qt::LeftButton);
        QCOMPARE(readRoster(), added);
        openWindow();
        QCOMPARE(entries(findControl<QListWidget>(w, "Botlist")),
                 listed + QStringList{QStringLiteral("Newbot")});
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void nameEditLosingFocusRenamesTheEntry()
    {
        writeRoster(botsFile(2));
        openWindow();
        TCustomizeform *w = Customizeform;
        activate();
        chooseEntry(1);
        findControl<QLineEdit>(w, "Botname")->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(findControl<QLineEdit>(w, "Botname"), Qt::Key_End);
        // Typing alone does not rename the list entry; only the focus leaving the name edit does.
        QTest::keyClicks(findControl<QLineEdit>(w, "Botname"), "x");
        QCOMPARE(entries(findControl<QListWidget>(w, "Botlist")), QStringList({"Bot0", "Bot1"}));
        QTest::keyClick(findControl<QLineEdit>(w, "Botname"), Qt::Key_Tab);
        QCOMPARE(entries(findControl<QListWidget>(w, "Botlist")), QStringList({"Bot0", "Bot1x"}));
        // The rename reaches both the list entry and slot 1 of the roster.
        QCOMPARE(w->roster().Botroster[1].name, QStringLiteral("Bot1x"));
        // Stored in the slot only: the file waits for OK.
        QCOMPARE(readRoster(), botsFile(2));
        // Switching to another window is no loss of focus within this one.
        findControl<QLineEdit>(w, "Botname")->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(findControl<QLineEdit>(w, "Botname"), "y");
        // The main window becomes active while the name edit holds "Bot1xy". The entry stays
        // "Bot1x", because the edit did not lose focus inside its own window.
        Ixomain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Ixomain));
        QCOMPARE(findControl<QListWidget>(w, "Botlist")->item(1)->text(), QStringLiteral("Bot1x"));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    // With an empty list the name has no entry to go to; nor does it go into the slot
    // behind the bots, which is none.
    void nameEditLosingFocusWithEmptyListReports()
    {
        openWindow();
        // Drops the report from opening without a file, so that only the focus-out report is
        // counted.
        m_test->answerer.clear();
        TCustomizeform *w = Customizeform;
        activate();
        findControl<QLineEdit>(w, "Botname")->setFocus(Qt::OtherFocusReason);
        // Moving focus from the name to the team with the list empty raises "List index out of
        // bounds." Slot 0's name stays empty and no entry appears.
        findControl<QLineEdit>(w, "Teambox")->setFocus(Qt::TabFocusReason);
        QCOMPARE(m_test->answerer.texts(), QStringList{"List index out of bounds."});
        QCOMPARE(w->roster().Botroster[0].name, QString());
        QCOMPARE(findControl<QListWidget>(w, "Botlist")->count(), 0);
    }

    void lineBreakersCannotBeTyped_data()
    {
        QTest::addColumn<QString>("control");
        // Each row names one of the three text controls: name, sex and team.
        for (const char *control : {"Botname", "Botsex", "Teambox"})
            QTest::newRow(control) << QString::fromLatin1(control);
    }
    void lineBreakersCannotBeTyped()
    {
        QFETCH(QString, control);
        writeRoster(botsFile(1));
        openWindow();
        activate();
        QLineEdit *edit = lineEditOf(control);
        // The edit is emptied so that the typed "a b" is the whole text.
        edit->clear();
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClicks(edit, "a b");
        // The space is dropped and both letters stay: "a b" becomes "ab".
        QCOMPARE(edit->text(), QStringLiteral("ab"));
        // The user is told why, at the box, without a box to dismiss.
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), refusedNote());
        QVERIFY(m_test->answerer.boxes().isEmpty());
        // The tip is hidden so that it cannot leak into the next test's tool tip checks.
        QToolTip::hideText();
    }

    void lineBreakersCannotBePasted_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("result");
        // Ten characters that are refused, each pasted between "x" and "y" after "ok". A paste
        // holding any of them is dropped whole, so the text stays "ok" rather than "okxy". The
        // plain row, with underscore, hyphen and é, goes in entirely: "okx_y-é".
        const std::pair<const char *, QChar> refused[] = {
            {"space", u' '},
            {"tab", u'\t'},
            {"CR", u'\r'},
            {"LF", u'\n'},
            {"NUL", QChar(0)},
            {"VT", u'\v'},
            {"FF", u'\f'},
            {"NEL", QChar(0x85)},
            {"line separator", QChar(0x2028)},
            {"paragraph separator", QChar(0x2029)},
        };
        for (const char *control : {"Botname", "Botsex", "Teambox"}) {
            for (const auto &[name, c] : refused) {
                QTest::addRow("%s %s", control, name)
                    << QString::fromLatin1(control) << QStringLiteral("x") + c + QStringLiteral("y")
                    << QStringLiteral("ok");
            }
            QTest::addRow("%s plain", control)
                << QString::fromLatin1(control) << QStringLiteral("x_y-\u00e9")
                << QStringLiteral("okx_y-\u00e9");
        }
    }
    void lineBreakersCannotBePasted()
    {
        QFETCH(QString, control);
        QFETCH(QString, pasted);
        QFETCH(QString, result);
        writeRoster(botsFile(1));
        openWindow();
        activate();
        QLineEdit *edit = lineEditOf(control);
        edit->setText(QStringLiteral("ok"));
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit, Qt::Key_End);
        QGuiApplication::clipboard()->setText(pasted);
        // Confirms the platform clipboard really took the text before the paste is tried.
        QCOMPARE(QGuiApplication::clipboard()->text(), pasted);
        // The tip is hidden before pasting, so any tip seen afterwards was raised by this paste.
        QToolTip::hideText();
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), result);
        // A refused paste shows refusedNote; an accepted one shows no tip at all.
        QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(),
                 result == QLatin1String("ok") ? refusedNote() : QString());
        QToolTip::hideText();
    }

    void textsFromTheFileAreShownAndWrittenBackUnchanged_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        // Breakers that are already in the file are shown as read. The high-bytes row gives the
        // Windows-1252 reading of its bytes, and the long row a 40000-character name.
        QTest::newRow("tab in the team") << QByteArray("Rex Male 2 Red\tTeam 4 30") << "Teambox"
                                         << "Red\tTeam";
        QTest::newRow("form feed in the sex") << QByteArray("Rex Ma\fle 2 Red 4 30") << "Botsex"
                                              << "Ma\fle";
        QTest::newRow("high bytes in the name")
            << QByteArray("R\xe9x\x85\x80 Male 2 Red 4 30") << "Botname"
            << "R\u00e9x\u2026\u20ac";
        QTest::newRow("long name") << QByteArray(40000, 'n') + " Male 2 Red 4 30"
                                   << "Botname" << QString(40000, u'n');
    }
    void textsFromTheFileAreShownAndWrittenBackUnchanged()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        writeRoster(crlfFile({line, "end"}));
        openWindow();
        activate();
        QLineEdit *edit = lineEditOf(control);
        QCOMPARE(edit->text(), shown);
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "OKbutton"), Qt::LeftButton);
        // OK with nothing changed writes the line back byte for byte, tab and form feed included.
        QCOMPARE(readRoster(), crlfFile({line, "end"}));

        // The rest of such a text can still be edited; no further breaker goes in.
        openWindow();
        edit->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, "Z Q");
        // The breaker already in the text stays, while the typed space is dropped: the text gains
        // "ZQ".
        QCOMPARE(edit->text(), shown + QStringLiteral("ZQ"));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void slidersMovedByTheUserSetTheirLabels()
    {
        // No roster file exists here, so every slider starts at its minimum of 1.
        openWindow();
        TCustomizeform *w = Customizeform;
        QTest::keyClick(findControl<QSlider>(w, "Skillbar"), Qt::Key_Right);
        QCOMPARE(findControl<QLabel>(w, "Skillnum")->text(), QStringLiteral("2"));
        // PageUp takes skin from 1 to 3, a page step of 2.
        QTest::keyClick(findControl<QSlider>(w, "Skinbar"), Qt::Key_PageUp);
        QCOMPARE(findControl<QLabel>(w, "Skinnumber")->text(), QStringLiteral("3"));
        // End takes health to the maximum, 99.
        QTest::keyClick(findControl<QSlider>(w, "Healthbar"), Qt::Key_End);
        QCOMPARE(findControl<QLabel>(w, "Health")->text(), QStringLiteral("99"));
    }

    void customizePressedWhileOpenOnlyBringsTheWindowToTheFront()
    {
        writeRoster(botsFile(2));
        openWindow();
        TCustomizeform *w = Customizeform;
        activate();
        retype(findControl<QLineEdit>(w, "Teambox"), "Unsaved");
        // The file now holds four bots, but pressing Customize again does not reload it. The list
        // keeps its two bots and the unsaved team text stays.
        writeRoster(botsFile(4));
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Botcustomize"), Qt::LeftButton);
        QVERIFY(w->isVisible());
        QCOMPARE(entries(findControl<QListWidget>(w, "Botlist")), QStringList({"Bot0", "Bot1"}));
        QCOMPARE(findControl<QLineEdit>(w, "Teambox")->text(), QStringLiteral("Unsaved"));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void launchWhileOpenUsesPlayerteamAndTheRosterAsLastWritten()
    {
        // record is a file read back after the launch. QTRY_VERIFY below polls until it ends with
        // "end\n".
        const QString record = installStandinGame(m_test->home, m_game);
        writeRoster(botsFile(2));
        openWindow();
        TCustomizeform *w = Customizeform;
        activate();
        retype(findControl<QLineEdit>(w, "Botname"), "Unsaved");
        retype(findControl<QLineEdit>(w, "Playerteam"), "Blue");
        // The click at (5, 5) lands on the check box's indicator, which turns team play on.
        QTest::mouseClick(findControl<QCheckBox>(Ixomain, "Useteamplay"), Qt::LeftButton, {},
                          QPoint(5, 5));
        QVERIFY(findControl<QCheckBox>(Ixomain, "Useteamplay")->isChecked());
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
        const QByteArray script =
            TestHome::readBytes(m_game + QStringLiteral("/baseq2/Runbolt.tmp"));
        // The script written into baseq2 joins the team typed into Playerteam, read straight from
        // the edit without any OK.
        QVERIFY2(script.contains("\r\ncmd ixo_join Blue\r\n"), script.constData());
        // Launching writes nothing of the unsaved bot name: the roster keeps the bytes last
        // written. The window stays open with its edits.
        QCOMPARE(readRoster(), botsFile(2));
        QVERIFY(w->isVisible());
        QCOMPARE(findControl<QLineEdit>(w, "Botname")->text(), QStringLiteral("Unsaved"));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void playerteamKeepsItsTextThroughOKCancelAndReloads()
    {
        writeRoster(botsFile(1));
        openWindow();
        TCustomizeform *w = Customizeform;
        activate();
        retype(findControl<QLineEdit>(w, "Playerteam"), "Blue");
        QTest::mouseClick(findControl<QPushButton>(w, "OKbutton"), Qt::LeftButton);
        // The player team is not part of the roster, so OK writes it nowhere in botnames.cfg.
        QVERIFY(!readRoster().contains("Blue"));
        openWindow();
        // The Playerteam text outlives OK, Cancel, the close box and every reload.
        QCOMPARE(findControl<QLineEdit>(w, "Playerteam")->text(), QStringLiteral("Blue"));
        QTest::mouseClick(findControl<QPushButton>(w, "Cancelbutton"), Qt::LeftButton);
        QCOMPARE(findControl<QLineEdit>(w, "Playerteam")->text(), QStringLiteral("Blue"));
        QVERIFY(w->close());
        openWindow();
        QCOMPARE(findControl<QLineEdit>(w, "Playerteam")->text(), QStringLiteral("Blue"));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void closeBoxActsLikeCancel()
    {
        const QByteArray before = botsFile(2);
        writeRoster(before);
        openWindow();
        TCustomizeform *w = Customizeform;
        // A bot is added before closing, so that dropping it shows the close box acting like
        // Cancel.
        QTest::mouseClick(findControl<QPushButton>(w, "Addbutton"), Qt::LeftButton);
        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
        // Closing only hides the form: the global Customizeform still points to the same object.
        QCOMPARE(Customizeform, w);
        QCOMPARE(readRoster(), before);
        QVERIFY(Ixomain->isVisible());
        openWindow();
        QCOMPARE(entries(findControl<QListWidget>(w, "Botlist")), QStringList({"Bot0", "Bot1"}));
    }

    // Deletes also write at once. When that write fails, the list still shows both bots, Bot1
    // included, because no reload follows the failure.
    void writeFailureIsReported_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("listAfter");
        QTest::newRow("OK leaves the window open") << "OKbutton" << QStringList({"Bot0", "Bot1"});
        QTest::newRow("Delete skips the reload") << "Deletebutton" << QStringList({"Bot0", "Bot1"});
    }
    void writeFailureIsReported()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, listAfter);
        writeRoster(botsFile(2));
        openWindow();
        TCustomizeform *w = Customizeform;
        chooseEntry(1);
        // The add-on's directory is gone: the file cannot be created.
#ifdef Q_OS_WIN
        QSKIP("Windows keeps the add-on's directory while it is the current one");
#endif
        // Removing the ixo directory below m_game makes writing botnames.cfg fail.
        QVERIFY(QDir(m_game + QStringLiteral("/ixo")).removeRecursively());
        // The button is looked up by the row's object name.
        QTest::mouseClick(w->findChild<QPushButton *>(button), Qt::LeftButton);
        QCOMPARE(m_test->answerer.texts(), QStringList{"Cannot create file botnames.cfg."});
        // After the failure the window stays open, so the user can try again.
        QVERIFY(w->isVisible());
        QCOMPARE(entries(findControl<QListWidget>(w, "Botlist")), listAfter);
    }

    void rosterFileOverFiftyFourBotsIsRefused()
    {
        const QByteArray before = botsFile(55);
        // 55 bots plus the trailing line make 56 lines.
        QCOMPARE(before.count("\r\n"), 56);
        writeRoster(before);
        openWindow();
        QCOMPARE(m_test->answerer.texts(),
                 QStringList{"botnames.cfg holds more than 54 bots, the most Runbolt can keep."});
        QVERIFY(Customizeform->isVisible());
        // The refused file loads nothing: the list is empty and Botcount is 0.
        QCOMPARE(findControl<QListWidget>(Customizeform, "Botlist")->count(), 0);
        QCOMPARE(Customizeform->roster().Botcount, 0);
        // Neither OK nor a bot added and confirmed saves anything over that file.
        m_test->answerer.clear();
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "Addbutton"), Qt::LeftButton);
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "OKbutton"), Qt::LeftButton);
        // Add and OK together raise exactly one box. Add is silent; OK refuses to write over the
        // file and keeps the window open.
        QCOMPARE(m_test->answerer.texts(),
                 QStringList{"botnames.cfg holds more than 54 bots, the most Runbolt can keep."});
        QVERIFY(Customizeform->isVisible());
        QCOMPARE(readRoster(), before);
        // Cancel closes the window and writes nothing.
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "Cancelbutton"), Qt::LeftButton);
        QVERIFY(!Customizeform->isVisible());
        QCOMPARE(readRoster(), before);
    }

    // A bot the user did not change goes back into the file exactly as it was read, also
    // one whose line cannot be shown: OK writes nothing over it that the user neither
    // saw nor set.
    void okKeepsTheLinesOfBotsNotChanged_data()
    {
        // chosen is -1 when no entry is clicked. "Two spaces after the name" leaves the sex empty,
        // so "Male" is read where the skill belongs. In the last row, choosing Alpha stores the
        // shown Rex first, yet Rex's "+2", "0" and "0250" still go back unchanged.
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("chosen"); // the entry clicked before OK, -1 for none
        QTest::addColumn<QStringList>("reports");
        QTest::newRow("skill that is no number")
            << crlfFile({"Rex Male x SR 4 7", "Alpha Male 2 Red 4 30", "end"}) << -1
            << QStringList{"'x' is not a valid integer value."};
        QTest::newRow("empty health")
            << crlfFile({"Rex Male 2 SR 4 ", "Alpha Male 2 Red 4 30", "end"}) << -1
            << QStringList{"'' is not a valid integer value."};
        QTest::newRow("a line that is just a name")
            << crlfFile({"Bob", "Alpha Male 2 Red 4 30", "end"}) << -1
            << QStringList{"'' is not a valid integer value."};
        QTest::newRow("chosen after another bot")
            << crlfFile({"Alpha Male 2 Red 4 30", "Beta Female 3 Blue abc 60", "end"}) << 1
            << QStringList{"'abc' is not a valid integer value."};
        QTest::newRow("two spaces after the name")
            << crlfFile({"Bob  Male 3 SR 1 50", "Alpha Male 2 Red 4 30", "end"}) << 1
            << QStringList{"'Male' is not a valid integer value."};
        QTest::newRow("a field too many")
            << crlfFile({"Alpha Male 2 Red 4 30", "Ann Male 3 SR 1 50 extra", "end"}) << 1
            << QStringList{"'extra' is not a valid integer value."};
        QTest::newRow("odd but shown: signs, zeros and numbers out of range")
            << crlfFile({"Rex Male +2 SR 0 0250", "Alpha Male 2 Red 4 30", "end"}) << 1
            << QStringList{};
    }
    void okKeepsTheLinesOfBotsNotChanged()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, chosen);
        QFETCH(QStringList, reports);
        writeRoster(file);
        openWindow();
        if (chosen >= 0)
            chooseEntry(chosen);
        // Only the load or the choice raises reports; OK adds none, as the second check shows.
        QCOMPARE(m_test->answerer.texts(), reports);
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "OKbutton"), Qt::LeftButton);
        QVERIFY(!Customizeform->isVisible());
        // OK leaves the whole file byte for byte as it was, unreadable lines included.
        QCOMPARE(readRoster(), file);
        QCOMPARE(m_test->answerer.texts(), reports);
    }

    // What the user changes of such a bot is stored; the rest keeps its texts as read.
    void changedFieldsOfABotItCouldNotShowAreStored()
    {
        writeRoster(crlfFile({"Rex Male x SR 4 7", "end"}));
        openWindow();
        TCustomizeform *w = Customizeform;
        activate();
        // Display stopped at the unreadable skill, which left the slider at its minimum of 1.
        // Right moves it to 2.
        QCOMPARE(findControl<QSlider>(w, "Skillbar")->value(), 1);
        QTest::keyClick(findControl<QSlider>(w, "Skillbar"), Qt::Key_Right);
        retype(findControl<QLineEdit>(w, "Botname"), "Rexy");
        QTest::mouseClick(findControl<QPushButton>(w, "OKbutton"), Qt::LeftButton);
        // The changed skill and name are written. Team SR, skin 4 and health 7 keep their text as
        // read, not the sliders' placeholder values.
        QCOMPARE(readRoster(), crlfFile({"Rexy Male 2 SR 4 7", "end"}));
    }

    // A roster with a NUL byte is refused like one of too many bots: the message names
    // the line, and nothing is saved over that file until it reads again.
    void rosterWithANulByteIsNeverWrittenOver()
    {
        // The NUL byte falls inside "Beta", in the file's second line, which the refusal names.
        const QByteArray before = crlfFile({"Alpha Male 2 Red 4 30"}) + "Be" + '\0' + "ta" +
                                  crlfFile({" Female 1 Blue 7 60", "Gamma Male 3 SR 2 20",
                                            "Delta Male 1 SR 5 70", "end"});
        const QString refusal =
            QStringLiteral("botnames.cfg holds a null character in line 2, which Runbolt cannot "
                           "keep.");
        writeRoster(before);
        openWindow();
        QCOMPARE(m_test->answerer.texts(), QStringList{refusal});
        QCOMPARE(findControl<QListWidget>(Customizeform, "Botlist")->count(), 0);
        m_test->answerer.clear();
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "OKbutton"), Qt::LeftButton);
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "Addbutton"), Qt::LeftButton);
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "OKbutton"), Qt::LeftButton);
        // Add is silent. Each of the two OK presses repeats the refusal, and the file is never
        // written over.
        QCOMPARE(m_test->answerer.texts(), QStringList({refusal, refusal}));
        QCOMPARE(readRoster(), before);

        // Mended by hand, the file is the window's again.
        writeRoster(crlfFile({"Alpha Male 2 Red 4 30", "end"}));
        // The window is still open after the refused OKs. Cancel closes it, so that the next
        // opening reads the mended file.
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "Cancelbutton"), Qt::LeftButton);
        openWindow();
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "OKbutton"), Qt::LeftButton);
        QCOMPARE(readRoster(), crlfFile({"Alpha Male 2 Red 4 30", "end"}));
    }

    // A file written by hand without the extra last line: its last bot is not listed, the
    // user is told so once, and OK keeps that line as the file's last.
    void lastLineHoldingABotIsToldOfAndKept()
    {
        // No CRLF ends the last line, so "Zed ..." is the file's last line and is never listed.
        writeRoster("Alpha Male 2 Red 4 30\r\nZed Female 3 Blue 9 40");
        openWindow();
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        const AnsweredBox box = m_test->answerer.boxes().first();
        QCOMPARE(box.text,
                 QStringLiteral("The last line of botnames.cfg, \"Zed Female 3 Blue 9 40\", holds "
                                "a bot, but the file's last line is never listed. Runbolt keeps "
                                "that line as it is; to list the bot, end the file with one more "
                                "line."));
        // This note carries no icon, unlike the Critical read errors.
        QCOMPARE(box.icon, QMessageBox::NoIcon);
        QCOMPARE(entries(findControl<QListWidget>(Customizeform, "Botlist")), QStringList{"Alpha"});
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "OKbutton"), Qt::LeftButton);
        // OK keeps Zed as the last line and gives it a line end.
        QCOMPARE(readRoster(), crlfFile({"Alpha Male 2 Red 4 30", "Zed Female 3 Blue 9 40"}));

        openWindow();
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "Addbutton"), Qt::LeftButton);
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "OKbutton"), Qt::LeftButton);
        // A bot added and kept goes in before Zed, which stays last.
        QCOMPARE(readRoster(),
                 crlfFile({"Alpha Male 2 Red 4 30", newbotLine, "Zed Female 3 Blue 9 40"}));
        openWindow();
        chooseEntry(0);
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "Deletebutton"), Qt::LeftButton);
        // Deleting Alpha leaves the added bot and Zed.
        QCOMPARE(readRoster(), crlfFile({newbotLine, "Zed Female 3 Blue 9 40"}));
        // Told once: the later showings knew the line.
        QCOMPARE(m_test->answerer.boxes().size(), 1);
    }

    // The roster's text is the Western Windows code page: a typed euro sign is written as
    // its byte; a character the code page does not have is refused before anything is
    // written, and the window stays open to mend it.
    void typedTextsAreWrittenInTheCodePage()
    {
        writeRoster(crlfFile({"Alpha Male 2 Red 4 30", "end"}));
        openWindow();
        TCustomizeform *w = Customizeform;
        activate();
        // Euro sign, é and right single quote all exist in the code page. They are written as the
        // bytes 0x80, 0xE9 and 0x92.
        retype(findControl<QLineEdit>(w, "Teambox"), QStringLiteral("\u20ac\u00e9\u2019"));
        QTest::mouseClick(findControl<QPushButton>(w, "OKbutton"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        const QByteArray written = crlfFile({"Alpha Male 2 \x80\xe9\x92 4 30", "end"});
        QCOMPARE(readRoster(), written);

        openWindow();
        activate();
        // Reading decodes those bytes back to the same three characters.
        QCOMPARE(findControl<QLineEdit>(w, "Teambox")->text(),
                 QStringLiteral("\u20ac\u00e9\u2019"));
        retype(findControl<QLineEdit>(w, "Botname"), QStringLiteral("\u03a9mega"));
        QTest::mouseClick(findControl<QPushButton>(w, "OKbutton"), Qt::LeftButton);
        // Omega is not in the code page, so OK refuses before writing anything. The window stays
        // open and the file keeps its last bytes.
        QCOMPARE(m_test->answerer.texts(),
                 QStringList{QStringLiteral(
                     "The text \"\u03a9mega\" cannot be written to botnames.cfg: the add-on's "
                     "files hold only the characters of the Western Windows code page "
                     "(Windows-1252), and \"\u03a9\" is not one of them.")});
        QVERIFY(w->isVisible());
        QCOMPARE(readRoster(), written);
        // With the name mended, OK writes and closes the window.
        retype(findControl<QLineEdit>(w, "Botname"), "Omega");
        QTest::mouseClick(findControl<QPushButton>(w, "OKbutton"), Qt::LeftButton);
        QVERIFY(!w->isVisible());
        QCOMPARE(readRoster(), crlfFile({"Omega Male 2 \x80\xe9\x92 4 30", "end"}));
    }

    // A directory where the roster should be: it cannot be read, and OK says in its own
    // words that the file cannot be created.
    void rosterThatIsADirectoryCannotBeCreated()
    {
        // A directory is made at the roster's path, so there is nothing to open as a file.
        QVERIFY(QDir().mkpath(rosterPath()));
        openWindow();
        QCOMPARE(m_test->answerer.texts(), QStringList{"Cannot open file botnames.cfg."});
        m_test->answerer.clear();
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "OKbutton"), Qt::LeftButton);
        // OK reports its own create error, not the open error, and the directory is left in place.
        QCOMPARE(m_test->answerer.texts(), QStringList{"Cannot create file botnames.cfg."});
        QVERIFY(Customizeform->isVisible());
        QVERIFY(QFileInfo(rosterPath()).isDir());
    }

#ifndef Q_OS_WIN
    // Special files where the roster should be: refused at once, never waited on. Runs in
    // a child with a deadline (specialRosterFilesAreRefused), so that a FIFO that
    // blocked fails instead of hanging the suite. (Windows has neither FIFOs nor device
    // files to plant.)
    void specialRosterFile_data()
    {
        QTest::addColumn<QString>("kind");
        // "fifo" plants a named pipe at the roster path; "zero" plants a symbolic link to
        // /dev/zero.
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to /dev/zero") << "zero";
    }
    void specialRosterFile()
    {
        // Run directly, the function skips; specialRosterFilesAreRefused runs it in a child
        // process.
        if (!inTestChild())
            QSKIP("runs in a child process, from specialRosterFilesAreRefused");
        QFETCH(QString, kind);
        const QByteArray name = QFile::encodeName(rosterPath());
        if (kind == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        else
            QCOMPARE(::symlink("/dev/zero", name.constData()), 0);
        const QString refusal = QStringLiteral("ixo/botnames.cfg is not a regular file; Runbolt "
                                               "reads only regular files.");
        openWindow();
        // The refusal comes on opening, and again at OK. Neither opening nor OK turns the path
        // into a regular file.
        QCOMPARE(m_test->answerer.texts(), QStringList{refusal});
        QTest::mouseClick(findControl<QPushButton>(Customizeform, "OKbutton"), Qt::LeftButton);
        QCOMPARE(m_test->answerer.texts(), QStringList({refusal, refusal}));
        QVERIFY(!QFileInfo(rosterPath()).isFile());
    }
    void specialRosterFilesAreRefused()
    {
        // The child must finish within 60000 ms. An empty result means it passed; anything else is
        // the failure text shown.
        const QString failure = runTestFunctionInChild(QStringLiteral("specialRosterFile"), 60000);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
#endif

private:
    QString rosterPath() const
    {
        // Everything is relative to the game directory. Removing m_game/ixo is how
        // writeFailureIsReported makes the write fail.
        return m_game + QStringLiteral("/ixo/botnames.cfg");
    }
    void writeRoster(const QByteArray &bytes) const
    {
        // Replaces the file's bytes as given, with no line-end conversion, so tests can plant odd
        // lines.
        TestHome::writeBytes(rosterPath(), bytes);
    }
    QByteArray readRoster() const
    {
        return TestHome::readBytes(rosterPath());
    }

    // Presses the main window's "&Customize".
    void openWindow()
    {
        // The same button that the user presses. Pressing it while the window is open does not
        // reload.
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Botcustomize"), Qt::LeftButton);
        QVERIFY(Customizeform->isVisible());
    }

    // Keyboard focus needs the window to be the active one.
    void activate()
    {
        Customizeform->activateWindow();
        // Waits until the window manager has really activated the form; otherwise key clicks and
        // focus changes could miss.
        QVERIFY(QTest::qWaitForWindowActive(Customizeform));
    }

    // Clicks entry i of the list, as the user does.
    void chooseEntry(int i)
    {
        // The row is scrolled into view first. An off-screen row's rectangle lies outside the
        // viewport, as with 50 bots in a list 249 pixels high.
        QListWidget *list = findControl<QListWidget>(Customizeform, "Botlist");
        list->scrollToItem(list->item(i));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(i)).center());
        // The click must select the entry, or the test fails here.
        QVERIFY(list->item(i)->isSelected());
    }

    // Replaces an edit's text by typing, as the user does.
    // Each character is a key of its own, whatever the keyboard (keyClicks knows only
    // Latin-1).
    static void retype(QLineEdit *edit, const QString &text)
    {
        edit->setFocus(Qt::OtherFocusReason);
        // Select all, then Delete, empties the edit so that the typed text replaces it.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        // Fails when a typed character was refused, so use this only with texts that the edit
        // keeps.
        QCOMPARE(edit->text(), text);
    }

    QLineEdit *lineEditOf(const QString &control) const
    {
        // The sex combo's inner line edit is what filters and shows the tool tip, so it is the
        // edit returned for Botsex.
        if (control == QLatin1String("Botsex"))
            return findControl<QComboBox>(Customizeform, "Botsex")->lineEdit();
        // Returns null when no line edit has that name.
        return Customizeform->findChild<QLineEdit *>(control);
    }

    // The named control holding the keyboard focus.
    static QString controlWithFocus()
    {
        // Climbs from the focus widget up to the first parent that has a name, skipping Qt's own
        // "qt_" children.
        for (QWidget *w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
            if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
                return w->objectName();
        }
        return QStringLiteral("<none>");
    }

    static void checkInitialBotControls()
    {
        // The placeholders: the edits and captions show their own object names, the sliders sit at
        // 1, and the sex is Male.
        checkShown({.name = "Botname",
                    .sex = "Male",
                    .skill = 1,
                    .skin = 1,
                    .health = 1,
                    .team = "Teambox",
                    .skillCaption = "Skillnum",
                    .skinCaption = "Skinnumber",
                    .healthCaption = "Health"});
    }

    // What the bot controls show. A number's caption is the number, unless given.
    struct Shown
    {
        // Compared as Latin-1 text, so every expected name, sex and team here is plain ASCII.
        const char *name;
        const char *sex;
        int skill;
        int skin;
        int health;
        const char *team;
        // Null means the caption should read as the slider's number; a given text covers
        // placeholders and texts as read.
        const char *skillCaption = nullptr;
        const char *skinCaption = nullptr;
        const char *healthCaption = nullptr;
    };
    static void checkShown(const Shown &shown)
    {
        const auto caption = [](const char *given, int number) {
            // For example, skill 2 with no caption expects "2", while a given "Skillnum" is
            // expected as it stands.
            return given != nullptr ? QString::fromLatin1(given) : QString::number(number);
        };
        TCustomizeform *w = Customizeform;
        // The controls are compared in the form's order: name, sex, skill, skin, health, team.
        QCOMPARE(findControl<QLineEdit>(w, "Botname")->text(), QLatin1String(shown.name));
        QCOMPARE(findControl<QComboBox>(w, "Botsex")->currentText(), QLatin1String(shown.sex));
        QCOMPARE(findControl<QSlider>(w, "Skillbar")->value(), shown.skill);
        QCOMPARE(findControl<QLabel>(w, "Skillnum")->text(),
                 caption(shown.skillCaption, shown.skill));
        QCOMPARE(findControl<QSlider>(w, "Skinbar")->value(), shown.skin);
        QCOMPARE(findControl<QLabel>(w, "Skinnumber")->text(),
                 caption(shown.skinCaption, shown.skin));
        QCOMPARE(findControl<QSlider>(w, "Healthbar")->value(), shown.health);
        QCOMPARE(findControl<QLabel>(w, "Health")->text(),
                 caption(shown.healthCaption, shown.health));
        QCOMPARE(findControl<QLineEdit>(w, "Teambox")->text(), QLatin1String(shown.team));
    }

    // Made in init and reset in cleanup, so each test has its own fixture, home and answerer.
    std::unique_ptr<WindowTest> m_test;
    // The game directory made for this test; rosterPath builds on it.
    QString m_game;
};

// QTEST_MAIN supplies main: it builds the application and runs every private slot as a test,
// feeding each _data slot's rows to the test of the same name.
QTEST_MAIN(TestCustomize)
#include "test_customize.moc"
