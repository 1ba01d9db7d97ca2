// The window set and the main window, pressed through their real controls, against a
// real settings file and game directory in a temporary home.
#include "app/application.h"
#include "app/settingsstore.h"
#include "app/windows.h"
#include "auxwin/about.h"
#include "auxwin/readme.h"
#include "auxwin/settings.h"
#include "bots/customize.h"
#include "gameplay/limits.h"
#include "launch/preview.h"
#include "main/ixo1.h"
#include "windowtest.h"

#ifndef Q_OS_WIN
#include "faultchild.h"
#include "fileevents.h"
#include "lockedsettings.h"
#endif

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSlider>
#include <QtTest>

#include <functional>

#ifndef Q_OS_WIN
#include <ctime>
#include <sys/stat.h>
#include <utime.h>
#endif

namespace {

#ifndef Q_OS_WIN
// The numbers of the lines a report of the settings file names, as "2,3".
QString linesIn(const QString &report)
{
    QStringList numbers;
    const QRegularExpression line(QStringLiteral("^Line (\\d+): "),
                                  QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : line.globalMatch(report))
        numbers << match.captured(1);
    return numbers.join(QLatin1Char(','));
}
#endif

// Lists every item's text in index order, so a comparison checks both the entries and their order;
// an edit text that matches no item is not part of the result.
QStringList comboItems(const QComboBox *box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    return items;
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest calls init before each test function and before each of its data rows, so each run
    // gets its own WindowTest and nothing carries over between them.
    void init() { m_test = std::make_unique<WindowTest>(); }
    // Destroys the WindowTest after each function or row, so what it set up is gone before the
    // next one starts.
    void cleanup() { m_test.reset(); }

    // With nothing seeded, start-up takes the first-run path: one plain box asking for the game
    // directory, the seeds written to the store, and the main window showing its defaults.
    void firstRunTellsWhereToEnterTheGameAndSeeds()
    {
        start();
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        const AnsweredBox box = m_test->answerer.boxes().first();
        QCOMPARE(box.caption, QStringLiteral("Quake2 directory message"));
        QCOMPARE(box.text,
                 QStringLiteral(
                     "Please input the location of the Quake2 directory in Options-Settings"));
        QCOMPARE(box.icon, QMessageBox::NoIcon);

        // The count of keys the first run writes, and one seeded value read back as raw text, so
        // any change to the seed set shows up here.
        QCOMPARE(m_test->home.rawStore()->allKeys().size(), 34);
        QCOMPARE(m_test->home.rawStoredText("Total"), QStringLiteral("532"));

        QCOMPARE(Ixomain->windowTitle(), QStringLiteral("Runbolt for Ixo II 0.3"));
        QCOMPARE(findControl<QSlider>(Ixomain, "Botbar")->value(), 3);
        QCOMPARE(findControl<QLabel>(Ixomain, "Botnum")->text(), QStringLiteral("3"));
        QCOMPARE(findControl<QComboBox>(Ixomain, "Mapbox")->currentText(), QStringLiteral("q2dm1"));
        QCOMPARE(comboItems(findControl<QComboBox>(Ixomain, "Mapbox")).size(), 46);
        QVERIFY(!findControl<QCheckBox>(Ixomain, "Usecustommaps")->isChecked());
        QVERIFY(!findControl<QCheckBox>(Ixomain, "Useteamplay")->isChecked());
        QVERIFY(!findControl<QCheckBox>(Ixomain, "Usefastweapons")->isChecked());
        QVERIFY(findControl<QCheckBox>(Ixomain, "Useviewableweapons")->isChecked());
        QVERIFY(findControl<QCheckBox>(Ixomain, "Useixopath")->isChecked());
        QVERIFY(!findControl<QCheckBox>(Ixomain, "Deathmatch")->isChecked());
        QVERIFY(!findControl<QCheckBox>(Ixomain, "Uselimits")->isChecked());
        QVERIFY(findControl<QAction>(Ixomain, "Closeonlaunch")->isChecked());
        // Without a game directory, the customize button and the readme action stay disabled.
        QVERIFY(!findControl<QPushButton>(Ixomain, "Botcustomize")->isEnabled());
        QVERIFY(!findControl<QAction>(Ixomain, "Ixoreadme")->isEnabled());
        // Start-up opens none of the other windows; the first-run box and the main window are all
        // the user sees.
        for (QWidget *w : secondaryWindows())
            QVERIFY(!w->isVisible());
    }

    // Two stored game directories: the text Error counts as no directory, so start-up asks for
    // one, while an empty text is a stored value, so it does not.
    void storedGameDirectoryCountsEvenWhenEmptyButErrorDoesNot_data()
    {
        QTest::addColumn<QString>("gameDir");
        QTest::addColumn<bool>("firstRun");
        QTest::newRow("Error") << "Error" << true;
        QTest::newRow("empty") << "" << false;
    }
    void storedGameDirectoryCountsEvenWhenEmptyButErrorDoesNot()
    {
        QFETCH(QString, gameDir);
        QFETCH(bool, firstRun);
        seed({{Stored::Quakelocation, gameDir}});
        start();
        // The first-run box and a disabled customize button go together: both or neither.
        QCOMPARE(m_test->answerer.boxes().size(), firstRun ? 1 : 0);
        QCOMPARE(findControl<QPushButton>(Ixomain, "Botcustomize")->isEnabled(), !firstRun);
    }

    void startsWithTheStoredChoices()
    {
        // Stored spellings differ: Useteamplay stored as 1 comes up ticked, Useviewableweapons
        // stored as true comes up unticked, and Closeonlaunch 0 unchecks the action; 12 and base2
        // are restored as stored.
        seed({{Stored::Quakelocation, m_test->home.makeGameDir()},
              {Stored::Botbar, "12"},
              {Stored::Mapbox, "base2"},
              {Stored::Useteamplay, "1"},
              {Stored::Closeonlaunch, "0"},
              {Stored::Useviewableweapons, "true"}});
        start();
        // A stored game directory that exists means no first-run box.
        QVERIFY(m_test->answerer.boxes().isEmpty());
        QCOMPARE(findControl<QSlider>(Ixomain, "Botbar")->value(), 12);
        QCOMPARE(findControl<QLabel>(Ixomain, "Botnum")->text(), QStringLiteral("12"));
        QCOMPARE(findControl<QComboBox>(Ixomain, "Mapbox")->currentText(), QStringLiteral("base2"));
        QVERIFY(findControl<QCheckBox>(Ixomain, "Useteamplay")->isChecked());
        QVERIFY(!findControl<QCheckBox>(Ixomain, "Useviewableweapons")->isChecked());
        QVERIFY(!findControl<QAction>(Ixomain, "Closeonlaunch")->isChecked());
        // With a game directory, customize and readme are enabled.
        QVERIFY(findControl<QPushButton>(Ixomain, "Botcustomize")->isEnabled());
        QVERIFY(findControl<QAction>(Ixomain, "Ixoreadme")->isEnabled());
    }

    // Start-up parses the settings file once, however many windows read it.
    void startUpReadsTheSettingsFileOnce()
    {
#ifdef Q_OS_WIN
        QSKIP("file opens are counted with inotify; Windows keeps the store in the registry");
#else
        seed({{Stored::Quakelocation, m_test->home.makeGameDir()}});
        const QByteArray name = QFile::encodeName(m_test->home.settingsFile());
        // Sets the file's access and modification times back by 60 seconds before start-up reads
        // it.
        const utimbuf aMinuteAgo{std::time(nullptr) - 60, std::time(nullptr) - 60};
        QCOMPARE(::utime(name.constData(), &aMinuteAgo), 0);
        // A store that has read nothing yet, as in a new process.
        const std::unique_ptr<SettingsBackend> fresh = makePlatformSettingsBackend();
        // inPlace is given fresh by reference; as the later local, it is destroyed first, so fresh
        // outlives it.
        const SettingsBackendInPlace inPlace(*fresh);
        // Watches the settings file's directory from before start-up, so every open of Ixo.conf
        // during start is counted.
        FileEvents events(QFileInfo(m_test->home.settingsFile()).absolutePath());
        start();
        QVERIFY(m_test->answerer.boxes().isEmpty());
        // Exactly one open, however many windows read stored values.
        QCOMPARE(events.opened(QStringLiteral("Ixo.conf")), 1);
#endif
    }

    void botCountLabelFollowsTheUsersMovesOnly()
    {
        // Botbar stored as 07: the bar reads it as 7, while the label keeps the stored text until
        // the user moves the bar.
        seed({{Stored::Quakelocation, m_test->home.makeGameDir()}, {Stored::Botbar, "07"}});
        start();
        // Read from the store: the bar is at 7, the label shows the text as stored.
        QCOMPARE(findControl<QSlider>(Ixomain, "Botbar")->value(), 7);
        QCOMPARE(findControl<QLabel>(Ixomain, "Botnum")->text(), QStringLiteral("07"));
        // Each key press is a user move and rewrites the label from the bar's value: Right gives
        // 8, PageUp then gives 10, End gives the maximum 31.
        QTest::keyClick(findControl<QSlider>(Ixomain, "Botbar"), Qt::Key_Right);
        QCOMPARE(findControl<QLabel>(Ixomain, "Botnum")->text(), QStringLiteral("8"));
        QTest::keyClick(findControl<QSlider>(Ixomain, "Botbar"), Qt::Key_PageUp);
        QCOMPARE(findControl<QLabel>(Ixomain, "Botnum")->text(), QStringLiteral("10"));
        QTest::keyClick(findControl<QSlider>(Ixomain, "Botbar"), Qt::Key_End);
        QCOMPARE(findControl<QLabel>(Ixomain, "Botnum")->text(), QStringLiteral("31"));
    }

    void storedBotCountIsBroughtIntoRange()
    {
        seed({{Stored::Quakelocation, m_test->home.makeGameDir()}, {Stored::Botbar, "99"}});
        start();
        // 99 lies above the bar's range, so the bar clamps it to 31, while the label still shows
        // 99 as stored, since no user move has rewritten it.
        QCOMPARE(findControl<QSlider>(Ixomain, "Botbar")->value(), 31);
        QCOMPARE(findControl<QLabel>(Ixomain, "Botnum")->text(), QStringLiteral("99"));
    }

    // A stored Botbar that is not a number gives one critical box captioned with the window title;
    // the bar falls back to 3, and later values such as Useteamplay are still read.
    void badStoredNumberIsReportedAndStartUpCarriesOn()
    {
        seed({{Stored::Quakelocation, m_test->home.makeGameDir()},
              {Stored::Botbar, "seven"},
              {Stored::Useteamplay, "1"}});
        start();
        QCOMPARE(m_test->answerer.texts(), QStringList{"'seven' is not a valid integer value."});
        QCOMPARE(m_test->answerer.boxes().first().caption,
                 QStringLiteral("Runbolt for Ixo II 0.3"));
        QCOMPARE(m_test->answerer.boxes().first().icon, QMessageBox::Critical);
        QCOMPARE(findControl<QSlider>(Ixomain, "Botbar")->value(), 3);
        QCOMPARE(findControl<QLabel>(Ixomain, "Botnum")->text(), QStringLiteral("3"));
        QVERIFY(findControl<QCheckBox>(Ixomain, "Useteamplay")->isChecked());
    }

    void customMapsOnAndOff()
    {
        const QString game = m_test->home.makeGameDir();
        // Three map files and one that is not a .bsp; only the .bsp names are listed.
        for (const char *name : {"q2ctf5.bsp", "Arena.bsp", "b-side.bsp", "notes.txt"})
            TestHome::writeBytes(game + QStringLiteral("/baseq2/maps/") + QLatin1String(name), "x");
        seed({{Stored::Quakelocation, game}});
        start();
        // Index 9 of the stock list is base2, picked before the list is switched.
        findControl<QComboBox>(Ixomain, "Mapbox")->setCurrentIndex(9);
        QCOMPARE(findControl<QComboBox>(Ixomain, "Mapbox")->currentText(), QStringLiteral("base2"));

        // Clicks at (5, 5), near the box's indicator, rather than at the centre of the widget.
        QTest::mouseClick(findControl<QCheckBox>(Ixomain, "Usecustommaps"), Qt::LeftButton, {},
                          QPoint(5, 5));
        QVERIFY(findControl<QCheckBox>(Ixomain, "Usecustommaps")->isChecked());
        // The custom list is ordered without regard to case: Arena, then b-side, then q2ctf5, with
        // notes.txt left out; its first entry becomes current.
        QCOMPARE(comboItems(findControl<QComboBox>(Ixomain, "Mapbox")),
                 QStringList({"Arena.bsp", "b-side.bsp", "q2ctf5.bsp"}));
        QCOMPARE(findControl<QComboBox>(Ixomain, "Mapbox")->currentText(),
                 QStringLiteral("Arena.bsp"));

        QTest::keyClick(findControl<QCheckBox>(Ixomain, "Usecustommaps"), Qt::Key_Space);
        QVERIFY(!findControl<QCheckBox>(Ixomain, "Usecustommaps")->isChecked());
        // Unticking brings back all 46 stock maps with q2dm1 current, not the base2 picked before.
        QCOMPARE(comboItems(findControl<QComboBox>(Ixomain, "Mapbox")).size(), 46);
        QCOMPARE(findControl<QComboBox>(Ixomain, "Mapbox")->currentText(), QStringLiteral("q2dm1"));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    // With the game directory stored as Error there is no map directory: ticking only sets the
    // box, the stock list and the typed base3 stay as they were, and no box is shown.
    void customMapsWithoutGameDirectoryOnlyTick()
    {
        seed({{Stored::Quakelocation, "Error"}});
        start();
        // Clears the first-run box from start-up, so the check at the end covers only the click.
        m_test->answerer.clear();
        findControl<QComboBox>(Ixomain, "Mapbox")->setEditText(QStringLiteral("base3"));
        QTest::mouseClick(findControl<QCheckBox>(Ixomain, "Usecustommaps"), Qt::LeftButton, {},
                          QPoint(5, 5));
        QVERIFY(findControl<QCheckBox>(Ixomain, "Usecustommaps")->isChecked());
        QCOMPARE(comboItems(findControl<QComboBox>(Ixomain, "Mapbox")).size(), 46);
        QCOMPARE(findControl<QComboBox>(Ixomain, "Mapbox")->currentText(), QStringLiteral("base3"));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    // The game directory exists but its maps directory is removed, so listing the custom maps
    // fails.
    void unreadableMapDirectoryIsReportedAndNothingChanges()
    {
        const QString game = m_test->home.makeGameDir();
        QDir(game + QStringLiteral("/baseq2/maps")).removeRecursively();
        seed({{Stored::Quakelocation, game}});
        start();
        findControl<QComboBox>(Ixomain, "Mapbox")->setEditText(QStringLiteral("base3"));
        QTest::mouseClick(findControl<QCheckBox>(Ixomain, "Usecustommaps"), Qt::LeftButton, {},
                          QPoint(5, 5));
        // One box, whose text starts with Cannot read the map directory and ends with a full stop;
        // what lies between is left open.
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        QVERIFY(m_test->answerer.texts().first().startsWith(
            QStringLiteral("Cannot read the map directory")));
        QVERIFY(m_test->answerer.texts().first().endsWith(QLatin1Char('.')));
        // The box stays ticked, while the stock list and the typed text stay as they were.
        QVERIFY(findControl<QCheckBox>(Ixomain, "Usecustommaps")->isChecked());
        QCOMPARE(comboItems(findControl<QComboBox>(Ixomain, "Mapbox")).size(), 46);
        QCOMPARE(findControl<QComboBox>(Ixomain, "Mapbox")->currentText(), QStringLiteral("base3"));
    }

    // With Usecustommaps stored as 1, start-up lists the custom maps itself and restores b.bsp
    // from the store.
    void startsWithCustomListAndTheStoredMap()
    {
        const QString game = m_test->home.makeGameDir();
        for (const char *name : {"a.bsp", "b.bsp"})
            TestHome::writeBytes(game + QStringLiteral("/baseq2/maps/") + QLatin1String(name), "x");
        seed({{Stored::Quakelocation, game},
              {Stored::Usecustommaps, "1"},
              {Stored::Mapbox, "b.bsp"}});
        start();
        QVERIFY(findControl<QCheckBox>(Ixomain, "Usecustommaps")->isChecked());
        QCOMPARE(comboItems(findControl<QComboBox>(Ixomain, "Mapbox")),
                 QStringList({"a.bsp", "b.bsp"}));
        QCOMPARE(findControl<QComboBox>(Ixomain, "Mapbox")->currentText(), QStringLiteral("b.bsp"));
    }

    // Start-up leaves the box as a click with the same failure does: ticked, the list as
    // it was, the stored map shown; the next launch stores the choice as it stands.
    void failedCustomListingAtStartUpKeepsTheChoice()
    {
        const QString game = m_test->home.makeGameDir();
        // record is the file the installed game writes when it is started; once the game has run
        // through, the file ends with end\n.
        const QString record = installStandinGame(m_test->home, game);
        // With maps removed, start-up's own listing fails as a click would.
        QDir(game + QStringLiteral("/baseq2/maps")).removeRecursively();
        seed({{Stored::Quakelocation, game},
              {Stored::Usecustommaps, "1"},
              {Stored::Mapbox, "b.bsp"},
              {Stored::Closeonlaunch, "0"}});
        start();
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        QVERIFY(m_test->answerer.texts().first().startsWith(
            QStringLiteral("Cannot read the map directory")));
        QVERIFY(findControl<QCheckBox>(Ixomain, "Usecustommaps")->isChecked());
        // The stored b.bsp is shown, although the list is the stock one.
        QCOMPARE(comboItems(findControl<QComboBox>(Ixomain, "Mapbox")).size(), 46);
        QCOMPARE(findControl<QComboBox>(Ixomain, "Mapbox")->currentText(), QStringLiteral("b.bsp"));

        // Clears the start-up box, so only boxes from the launch are counted.
        m_test->answerer.clear();
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        QVERIFY(m_test->answerer.boxes().isEmpty());
        QCOMPARE(m_test->home.rawStoredText("Usecustommaps"), QStringLiteral("1"));
        // The map line drops the .bsp suffix: b.bsp becomes map b, with CR LF line ends on both
        // sides.
        QVERIFY(TestHome::readBytes(game + QStringLiteral("/baseq2/Runbolt.tmp"))
                    .contains("\r\nmap b\r\n"));
        // QTRY_VERIFY keeps polling, because the game runs as its own process and finishes after
        // the click returns.
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
    }

    // A stored map text longer than a line edit holds by default is shown whole, never
    // cut without notice; longer than the game's console reads in a line, it is refused
    // at the launch and kept as it was.
    void longStoredMapIsShownWholeAndRefusedAtTheLaunch()
    {
        const QString game = m_test->home.makeGameDir();
        const QString record = installStandinGame(m_test->home, game);
        // 40000 characters, which the map box must show whole.
        const QString map(40000, QLatin1Char('m'));
        seed({{Stored::Quakelocation, game}, {Stored::Mapbox, map}, {Stored::Closeonlaunch, "0"}});
        start();
        QCOMPARE(findControl<QComboBox>(Ixomain, "Mapbox")->currentText(), map);
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        // 40004 is the 4 bytes of map and a space plus the 40000 map characters.
        QVERIFY(m_test->answerer.boxes().first().text.contains(
            QStringLiteral("would be 40004 bytes long")));
        // The refused map is still stored as it was, while neither the script nor the game's
        // record appears.
        QCOMPARE(m_test->home.rawStoredText("Mapbox"), map);
        QVERIFY(!QFile::exists(game + QStringLiteral("/baseq2/Runbolt.tmp")));
        QVERIFY(!QFile::exists(record));
    }

    void menuAndButtonsShowTheSingleWindows()
    {
        seed({{Stored::Quakelocation, m_test->home.makeGameDir()}});
        start();
        Ixomain->show();
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Viewsettings"), Qt::LeftButton);
        // QTRY_VERIFY, because the window may show only after the click returns.
        QTRY_VERIFY(static_cast<QWidget *>(Gameplaysettings)->isVisible());
        // The menu action reaches the same Gameplaysettings window as the button, so exactly one
        // top-level widget carries that name.
        findControl<QAction>(Ixomain, "Deatmatchflags1")->trigger();
        QVERIFY(static_cast<QWidget *>(Gameplaysettings)->isVisible());
        const QWidgetList tops = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(tops.begin(), tops.end(),
                               [](QWidget *w) {
                                   return w->objectName() == QLatin1String("Gameplaysettings");
                               }),
                 1);
        findControl<QAction>(Ixomain, "Settings1")->trigger();
        QVERIFY(static_cast<QWidget *>(Settings)->isVisible());
        findControl<QAction>(Ixomain, "About1")->trigger();
        QVERIFY(static_cast<QWidget *>(Aboutform)->isVisible());
        // The main window stays usable meanwhile.
        QTest::keyClick(findControl<QSlider>(Ixomain, "Botbar"), Qt::Key_Right);
        // The label moving from 3 to 4 shows that the main window still takes keys while the other
        // windows are open.
        QCOMPARE(findControl<QLabel>(Ixomain, "Botnum")->text(), QStringLiteral("4"));
        // Closing hides the About window without destroying it: Aboutform is still set afterwards.
        static_cast<QWidget *>(Aboutform)->close();
        QVERIFY(!static_cast<QWidget *>(Aboutform)->isVisible());
        QVERIFY(Aboutform != nullptr);
    }

    // Each trigger flips the checked state, starting from the first-run default of checked.
    void closeOnLaunchToggles()
    {
        start();
        findControl<QAction>(Ixomain, "Closeonlaunch")->trigger();
        QVERIFY(!findControl<QAction>(Ixomain, "Closeonlaunch")->isChecked());
        findControl<QAction>(Ixomain, "Closeonlaunch")->trigger();
        QVERIFY(findControl<QAction>(Ixomain, "Closeonlaunch")->isChecked());
    }

    // The bar moved Left from 3 to 2, base1 typed, teamplay ticked and team Reds typed in the
    // customize window: the launch stores these and writes them as script lines.
    void launchStoresTheTenValuesWritesTheScriptAndStartsTheGame()
    {
        const QString game = m_test->home.makeGameDir();
        const QString record = installStandinGame(m_test->home, game);
        seed({{Stored::Quakelocation, game}, {Stored::Closeonlaunch, "0"}});
        start();
        QTest::keyClick(findControl<QSlider>(Ixomain, "Botbar"), Qt::Key_Left);
        findControl<QComboBox>(Ixomain, "Mapbox")->setEditText(QStringLiteral("base1"));
        QTest::mouseClick(findControl<QCheckBox>(Ixomain, "Useteamplay"), Qt::LeftButton, {},
                          QPoint(5, 5));
        findControl<QLineEdit>(Customizeform, "Playerteam")->setText(QStringLiteral("Reds"));
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);

        QCOMPARE(m_test->home.rawStoredText("Botbar"), QStringLiteral("2"));
        QCOMPARE(m_test->home.rawStoredText("Mapbox"), QStringLiteral("base1"));
        QCOMPARE(m_test->home.rawStoredText("Useteamplay"), QStringLiteral("1"));
        QCOMPARE(m_test->home.rawStoredText("Closeonlaunch"), QStringLiteral("0"));
        const QByteArray script = TestHome::readBytes(game + QStringLiteral("/baseq2/Runbolt.tmp"));
        // The map, teamplay and join lines come in this order, each ended by CR LF.
        QVERIFY(script.contains("\r\nmap base1\r\nixo_teamplay 1\r\ncmd ixo_join Reds\r\n"));
        QVERIFY(script.endsWith("ixo\r\nwait 100\r\n"));
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
        // The record's first line is the working directory the game was started in: the canonical
        // game directory with native separators.
        QVERIFY(TestHome::readBytes(record).startsWith(
            "cwd=" + QDir::toNativeSeparators(QDir(game).canonicalPath()).toUtf8() + '\n'));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    // Partial names must not be completed from the stock list, with or without Enter, and capitals
    // must not be folded to the stock q2dm1.
    void typedMapIsLaunchedAndStoredAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enter");
        QTest::newRow("the start of city1") << "cit" << false;
        QTest::newRow("the start of base1") << "base" << false;
        QTest::newRow("the start of base1, then Enter") << "base" << true;
        QTest::newRow("a level in capitals, then Enter") << "Q2DM1" << true;
    }
    void typedMapIsLaunchedAndStoredAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enter);
        const QString game = m_test->home.makeGameDir();
        const QString record = installStandinGame(m_test->home, game);
        seed({{Stored::Quakelocation, game}, {Stored::Closeonlaunch, "0"}});
        start();
        typeMap(typed);
        // Return commits the combo box's edit; the check that follows requires the text to be
        // unchanged by it.
        if (enter)
            QTest::keyClick(findControl<QComboBox>(Ixomain, "Mapbox")->lineEdit(), Qt::Key_Return);
        QCOMPARE(findControl<QComboBox>(Ixomain, "Mapbox")->currentText(), typed);
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);

        QVERIFY(m_test->answerer.boxes().isEmpty());
        const QByteArray script = TestHome::readBytes(game + QStringLiteral("/baseq2/Runbolt.tmp"));
        // typed is ASCII in every row, so toLatin1 gives the bytes the script must hold; on
        // failure the message prints the script.
        QVERIFY2(script.contains("\r\nmap " + typed.toLatin1() + "\r\n"), script.constData());
        QCOMPARE(m_test->home.rawStoredText("Mapbox"), typed);
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
    }

    void customMapIsLaunchedByTheBytesOfItsFileName_data()
    {
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QString>("shown");
        // Each row pairs raw file-name bytes with the text the list shows: UTF-8 is decoded, bytes
        // that are not UTF-8 show one character each, and three-byte UTF-8 sequences show as CJK
        // characters.
        QTest::newRow("UTF-8") << QByteArray("caf\xC3\xA9.bsp") << QStringLiteral("caf\u00e9.bsp");
        QTest::newRow("not UTF-8")
            << QByteArray("\xE9t\xE9.bsp") << QStringLiteral("\u00e9t\u00e9.bsp");
        QTest::newRow("beyond one byte per character")
            << QByteArray("\xE5\x9C\xB0\xE5\x9B\xB3.bsp") << QStringLiteral("\u5730\u56f3.bsp");
    }
    void customMapIsLaunchedByTheBytesOfItsFileName()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows names a map in single-byte text");
#else
        QFETCH(QByteArray, fileName);
        QFETCH(QString, shown);
        const QString game = m_test->home.makeGameDir();
        const QString record = installStandinGame(m_test->home, game);
        // Files are made from byte names, next to a.bsp, which comes first in the list.
        m_test->home.makeFileNamed(game + QStringLiteral("/baseq2/maps"), "a.bsp");
        m_test->home.makeFileNamed(game + QStringLiteral("/baseq2/maps"), fileName);
        seed({{Stored::Quakelocation, game}, {Stored::Closeonlaunch, "0"}});
        start();
        QTest::mouseClick(findControl<QCheckBox>(Ixomain, "Usecustommaps"), Qt::LeftButton, {},
                          QPoint(5, 5));
        QCOMPARE(comboItems(findControl<QComboBox>(Ixomain, "Mapbox")),
                 QStringList({QStringLiteral("a.bsp"), shown}));
        // The user picks the map from the list.
        findControl<QComboBox>(Ixomain, "Mapbox")->lineEdit()->setFocus();
        // Down moves from a.bsp at index 0 to index 1, the file under test.
        QTest::keyClick(findControl<QComboBox>(Ixomain, "Mapbox")->lineEdit(), Qt::Key_Down);
        QCOMPARE(findControl<QComboBox>(Ixomain, "Mapbox")->currentText(), shown);
        // The launch script's preview shows the map as the list does.
        findControl<QAction>(Ixomain, "Showlaunchscript")->trigger();
        // The preview's map line uses the shown text less .bsp, while the written script checked
        // below carries the file's own bytes.
        QVERIFY(findControl<QPlainTextEdit>(findControl<TScriptpreview>(Ixomain, "Scriptpreview"),
                                            "Scripttext")
                    ->toPlainText()
                    .contains(QStringLiteral("\nmap ") + shown.chopped(4) + QLatin1Char('\n')));
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);

        QVERIFY2(m_test->answerer.boxes().isEmpty(),
                 qPrintable(m_test->answerer.texts().join(QLatin1Char('|'))));
        const QByteArray script = TestHome::readBytes(game + QStringLiteral("/baseq2/Runbolt.tmp"));
        // fileName.chopped(4) drops .bsp from the raw bytes: the script holds the name's bytes as
        // on disk, not the shown text re-encoded.
        QVERIFY2(script.contains("\r\nmap " + fileName.chopped(4) + "\r\n"), script.constData());
        // The store keeps the shown text, which the next start must match back to the file's
        // bytes.
        QCOMPARE(m_test->home.rawStoredText("Mapbox"), shown);
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));

        // The next start lists the maps again and launches the stored one by its bytes.
        m_test->windows.reset();
        // Removes the first launch's script, so the second launch's script is read fresh.
        QVERIFY(QFile::remove(game + QStringLiteral("/baseq2/Runbolt.tmp")));
        start();
        QCOMPARE(findControl<QComboBox>(Ixomain, "Mapbox")->currentText(), shown);
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        QVERIFY(TestHome::readBytes(game + QStringLiteral("/baseq2/Runbolt.tmp"))
                    .contains("\r\nmap " + fileName.chopped(4) + "\r\n"));
        // Two runs of the game leave two end lines in the record.
        QTRY_COMPARE(TestHome::readBytes(record).count("end\n"), 2);
#endif
    }

    // Two files whose names read alike: the one the user picks is the one launched.
    void pickedCustomMapIsLaunchedAmongNamesThatReadAlike()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows names a map in single-byte text");
#else
        const QString game = m_test->home.makeGameDir();
        const QString record = installStandinGame(m_test->home, game);
        // Two names that both show as café: one in UTF-8, one with the single byte E9.
        m_test->home.makeFileNamed(game + QStringLiteral("/baseq2/maps"), "caf\xC3\xA9.bsp");
        m_test->home.makeFileNamed(game + QStringLiteral("/baseq2/maps"), "caf\xE9.bsp");
        seed({{Stored::Quakelocation, game}, {Stored::Closeonlaunch, "0"}});
        start();
        auto *const mapbox = findControl<QComboBox>(Ixomain, "Mapbox");
        QTest::mouseClick(findControl<QCheckBox>(Ixomain, "Usecustommaps"), Qt::LeftButton, {},
                          QPoint(5, 5));
        // QStringList(2, ...) is two equal entries, so only the index tells them apart.
        QCOMPARE(comboItems(mapbox), QStringList(2, QStringLiteral("caf\u00e9.bsp")));
        mapbox->lineEdit()->setFocus();
        QTest::keyClick(mapbox->lineEdit(), Qt::Key_Down);
        // Index 1 is the single-byte name, as the launched line map caf\xE9 confirms.
        QCOMPARE(mapbox->currentIndex(), 1);
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        QVERIFY2(TestHome::readBytes(game + QStringLiteral("/baseq2/Runbolt.tmp"))
                     .contains("\r\nmap caf\xE9\r\n"),
                 qPrintable(m_test->answerer.texts().join(QLatin1Char('|'))));
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
#endif
    }

    void typedCustomMapIsWrittenOneBytePerCharacter_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("line"); // empty: refused
        QTest::addColumn<QString>("refusal");
        // ï has a one-byte form and is written as the byte EF; the CJK name has none and is
        // refused, with no script and no game.
        QTest::newRow("one byte per character")
            << QStringLiteral("na\u00efve.bsp") << QByteArray("map na\xEFve") << QString();
        QTest::newRow("beyond one byte per character")
            << QStringLiteral("\u5730\u56f3.bsp") << QByteArray()
            << QStringLiteral("The map name \"\u5730\u56f3.bsp\" holds characters that cannot be "
                              "written to Runbolt.tmp.");
    }
    void typedCustomMapIsWrittenOneBytePerCharacter()
    {
        QFETCH(QString, typed);
        QFETCH(QByteArray, line);
        QFETCH(QString, refusal);
        const QString game = m_test->home.makeGameDir();
        const QString record = installStandinGame(m_test->home, game);
        TestHome::writeBytes(game + QStringLiteral("/baseq2/maps/a.bsp"), "x");
        seed({{Stored::Quakelocation, game}, {Stored::Closeonlaunch, "0"}});
        start();
        QTest::mouseClick(findControl<QCheckBox>(Ixomain, "Usecustommaps"), Qt::LeftButton, {},
                          QPoint(5, 5));
        typeMap(typed);
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        const QString script = game + QStringLiteral("/baseq2/Runbolt.tmp");
        // An empty line in the row means the launch is expected to refuse.
        if (line.isEmpty()) {
            QCOMPARE(m_test->answerer.texts(), QStringList{refusal});
            QVERIFY(!QFile::exists(script));
            QVERIFY(!QFile::exists(record));
            return;
        }
        QVERIFY(m_test->answerer.boxes().isEmpty());
        QVERIFY(TestHome::readBytes(script).contains("\r\n" + line + "\r\n"));
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
    }

    // A map typed, or a map file from a downloaded pack listed, with a semicolon would
    // end the console's command and start another: the preview and the launch refuse it,
    // the launch after storing its ten values, and no script is written, no game started.
    void mapThatWouldStartASecondCommandIsRefused_data()
    {
        QTest::addColumn<bool>("listed");
        QTest::addColumn<QString>("map");
        // One row types the name, the other creates a file of that name and lists it, so both the
        // typing path and the listing path are covered.
        QTest::newRow("typed") << false << QStringLiteral("q2dm1;quit");
        QTest::newRow("listed custom map") << true << QStringLiteral("dm;quit.bsp");
    }
    void mapThatWouldStartASecondCommandIsRefused()
    {
        QFETCH(bool, listed);
        QFETCH(QString, map);
        const QString game = m_test->home.makeGameDir();
        const QString record = installStandinGame(m_test->home, game);
        // The file is made in both rows; only the listed row ticks custom maps and so sees it.
        TestHome::writeBytes(game + QStringLiteral("/baseq2/maps/") + map, "x");
        seed({{Stored::Quakelocation, game}, {Stored::Closeonlaunch, "0"}});
        start();
        if (listed) {
            QTest::mouseClick(findControl<QCheckBox>(Ixomain, "Usecustommaps"), Qt::LeftButton, {},
                              QPoint(5, 5));
            // The single custom file becomes current once the box is ticked.
            QCOMPARE(findControl<QComboBox>(Ixomain, "Mapbox")->currentText(), map);
        } else {
            typeMap(map);
        }
        const QString refusal =
            QStringLiteral(
                "The map name \"%1\" holds the character \";\", which the game's console "
                "reads as the end of a command. Rename the map without it, then launch "
                "again.")
                .arg(map);

        // The preview raises the same refusal before any launch is tried.
        findControl<QAction>(Ixomain, "Showlaunchscript")->trigger();
        QCOMPARE(m_test->answerer.texts(), QStringList{refusal});
        m_test->answerer.clear();

        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        QCOMPARE(m_test->answerer.texts(), QStringList{refusal});
        // The launch stored its values before refusing: Mapbox holds the name with the semicolon,
        // and Usecustommaps records whether the list was in use.
        QCOMPARE(m_test->home.rawStoredText("Mapbox"), map);
        QCOMPARE(m_test->home.rawStoredText("Usecustommaps"), QLatin1String(listed ? "1" : "0"));
        QVERIFY(!QFile::exists(game + QStringLiteral("/baseq2/Runbolt.tmp")));
        QVERIFY(!QFile::exists(record));
    }

    // A settings file edited by hand, lines 2 to 35 the first-run seeds and the rest the
    // row's: start-up tells once which lines it cannot read (comments and blank lines are
    // no damage and are not told) and carries on (asking for the game directory when its
    // line is one of them), and the user launches. The launch stores its ten values in one
    // save, one line each, and keeps every line it does not write.
    void handEditedStoreStartsAndLaunches_data()
    {
        QTest::addColumn<QByteArray>("tail"); // GAME: the game directory
        QTest::addColumn<QString>("reported");
        QTest::addColumn<QString>("keptAfterLaunch");
        QTest::addColumn<bool>("firstRun");
        // Each row gives the tail after the seeds, the lines start-up reports, the lines still
        // reported after the launch's save, and whether the game directory ends up unusable.
        QTest::newRow("comment") << QByteArray("Quakelocation=GAME\n# note\n") << ""
                                 << "" << false;
        QTest::newRow("comments and blank lines")
            << QByteArray("\nQuakelocation=GAME\n  ; note\n\t\n\n;Botbar=9\n") << ""
            << "" << false;
        QTest::newRow("line without equals sign")
            << QByteArray("Quakelocation=GAME\njust words\n") << "37"
            << "37" << false;
        QTest::newRow("game directory twice")
            << QByteArray("Quakelocation=GAME\nQuakelocation=GAME\n") << "36"
            << "36" << false;
        // A game directory that is not UTF-8 is reported and also leaves start-up asking for one,
        // so two boxes come up; once the user enters the directory, nothing is left to report.
        QTest::newRow("game directory not UTF-8") << QByteArray("Quakelocation=GAME\xff\n") << "36"
                                                  << "" << true;
        QTest::newRow("unknown name twice")
            << QByteArray("Quakelocation=GAME\nColour=red\ncolour=blue\n") << "37"
            << "37" << false;
        QTest::newRow("a value not UTF-8")
            << QByteArray("Quakelocation=GAME\nNote=caf\xe9\n") << "37"
            << "37" << false;
        QTest::newRow("map after a backslash")
            << QByteArray("Quakelocation=GAME\nMapbox=\\\xc3\xa9\n") << "27"
            << "" << false;
    }
    void handEditedStoreStartsAndLaunches()
    {
#ifdef Q_OS_WIN
        QSKIP("a settings file edited by hand; Windows keeps the store in the registry");
#else
        QFETCH(QByteArray, tail);
        QFETCH(QString, reported);
        QFETCH(QString, keptAfterLaunch);
        QFETCH(bool, firstRun);
        const QString game = m_test->home.makeGameDir();
        const QString record = installStandinGame(m_test->home, game);
        QByteArray file = "[General]\n";
        // Writes [General], then one name=seed line for each value with a non-empty seed, in the
        // order of Stored::all.
        for (const StoredValue *value : Stored::all) {
            if (!value->seed.empty())
                file += QByteArray(value->name.data(), qsizetype(value->name.size())) + '=' +
                        QByteArray(value->seed.data(), qsizetype(value->seed.size())) + '\n';
        }
        // QByteArray::replace changes tail itself, so the later checks on tail see the real,
        // encoded game path.
        file += tail.replace("GAME", QFile::encodeName(game));
        QVERIFY(QDir().mkpath(QFileInfo(m_test->home.settingsFile()).absolutePath()));
        TestHome::writeBytes(m_test->home.settingsFile(), file);

        start();
        const bool told = !reported.isEmpty();
        // One box for the report and one for the first-run request, in that order.
        QCOMPARE(m_test->answerer.boxes().size(), int(told) + int(firstRun));
        if (told) {
            const AnsweredBox report = m_test->answerer.boxes().first();
            QCOMPARE(report.icon, QMessageBox::Warning);
            QVERIFY2(report.text.contains(m_test->home.settingsFile()), qPrintable(report.text));
            QCOMPARE(linesIn(report.text), reported);
        }
        // Enters the game directory through the settings window as a user does: select all, type,
        // Continue.
        if (firstRun) {
            // The user enters the game directory as asked.
            Ixomain->show();
            findControl<QAction>(Ixomain, "Settings1")->trigger();
            QVERIFY(QTest::qWaitForWindowActive(Settings));
            findControl<QLineEdit>(Settings, "Quake2location")->selectAll();
            QTest::keyClicks(findControl<QLineEdit>(Settings, "Quake2location"), game);
            QTest::mouseClick(findControl<QPushButton>(Settings, "Continuebutton"), Qt::LeftButton);
        }
        m_test->answerer.clear();

        // Unchecked, so the launch leaves the program in this process running.
        findControl<QAction>(Ixomain, "Closeonlaunch")->setChecked(false);
        // Counts only what the launch writes; a single replacement of Ixo.conf means the ten
        // values went in one save.
        FileEvents events(QFileInfo(m_test->home.settingsFile()).absolutePath());
        QVERIFY(events.isValid());
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        QCOMPARE(events.replaced(QStringLiteral("Ixo.conf")), 1);
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
        QVERIFY(m_test->answerer.boxes().isEmpty());
        // A new SettingsStore reads the saved file again, so damaged lines that the launch did not
        // rewrite are still reported.
        QCOMPARE(linesIn(SettingsStore().unreadableReport()), keptAfterLaunch);
        const QByteArray after = TestHome::readBytes(m_test->home.settingsFile());
        // Each value the launch writes appears once at the start of a line, even where the tail
        // held it twice.
        for (const char *name : {"Botbar=", "Mapbox=", "Closeonlaunch=0"})
            QCOMPARE(after.count(QByteArray("\n") + name), 1);
        // The game directory's lines are the user's, unless the user stored one.
        QCOMPARE(after.count("\nQuakelocation="), firstRun ? 1 : tail.count("Quakelocation="));
        // Lines that are no damage stay as they were, where they were.
        if (!told)
            QVERIFY2(after.endsWith(tail), after.right(200).constData());
#endif
    }

    // A settings file near its 1 MiB cap, filled by the user's own notes: a launch whose
    // longer map name would take the file over the cap says so, and nothing is written or
    // started.
    void launchThatWouldOverfillTheSettingsFileSaysSo()
    {
#ifdef Q_OS_WIN
        QSKIP("the settings file's cap; Windows keeps the store in the registry");
#else
        const QString game = m_test->home.makeGameDir();
        const QString record = installStandinGame(m_test->home, game);
        seed({{Stored::Quakelocation, game}, {Stored::Closeonlaunch, "0"}});
        QByteArray file = TestHome::readBytes(m_test->home.settingsFile());
        // Pads with one comment line so the whole file is 10 bytes under 1 MiB: the n's plus the 3
        // bytes of semicolon, space and newline make 1024*1024 - 10.
        file += "; " + QByteArray(1024 * 1024 - file.size() - 3 - 10, 'n') + "\n";
        TestHome::writeBytes(m_test->home.settingsFile(), file);
        start();
        QVERIFY(m_test->answerer.boxes().isEmpty());
        // q2dm1 followed by 20 x's: the longer map grows the file by more than the 10 bytes left.
        typeMap(QStringLiteral("q2dm1") + QString(20, QLatin1Char('x')));
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        // The refusal names Mapbox, and the file stays byte for byte as it was, as checked next.
        QCOMPARE(m_test->answerer.texts(),
                 QStringList{QStringLiteral(
                     "Failed to set data for 'Mapbox': storing it would make the settings file "
                     "larger than 1 MiB, more than Runbolt reads.")});
        // The values before the map were stored as they were: the file is unchanged.
        QVERIFY(TestHome::readBytes(m_test->home.settingsFile()) == file);
        QVERIFY(!QFile::exists(game + QStringLiteral("/baseq2/Runbolt.tmp")));
        QVERIFY(!QFile::exists(record));
#endif
    }

    void launchWithoutGameIsReportedInBothModes_data()
    {
        QTest::addColumn<QString>("closeOnLaunch");
        QTest::newRow("close on launch") << "1";
        QTest::newRow("stay open") << "0";
    }
    // A game directory with no game installed: the launch writes Runbolt.tmp, then reports the
    // game missing in one plain Error box, whether close-on-launch is set or not.
    void launchWithoutGameIsReportedInBothModes()
    {
        QFETCH(QString, closeOnLaunch);
        const QString game = m_test->home.makeGameDir();
        seed({{Stored::Quakelocation, game}, {Stored::Closeonlaunch, closeOnLaunch}});
        start();
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        QCOMPARE(m_test->answerer.boxes().first().caption, QStringLiteral("Error"));
        QCOMPARE(m_test->answerer.boxes().first().text,
                 QStringLiteral("Quake2 directory not found!"));
        QCOMPARE(m_test->answerer.boxes().first().icon, QMessageBox::NoIcon);
        // The script exists, so the missing game is found only after the script is written.
        QVERIFY(QFile::exists(game + QStringLiteral("/baseq2/Runbolt.tmp")));
    }

    // A first run (no game directory) or an empty one: the launch stores the ten values,
    // then says, once, where to enter the game directory; nothing is written or started.
    void launchWithoutGameDirectoryTellsWhereToEnterIt_data()
    {
        QTest::addColumn<bool>("firstRun");
        QTest::newRow("first run") << true;
        QTest::newRow("empty game directory") << false;
    }
    void launchWithoutGameDirectoryTellsWhereToEnterIt()
    {
        QFETCH(bool, firstRun);
        // The first-run row seeds nothing; the other row stores an empty game directory.
        if (!firstRun)
            seed({{Stored::Quakelocation, ""}, {Stored::Closeonlaunch, "1"}});
        start();
        m_test->answerer.clear();
        // Records the working directory, to show that the refused launch neither changes it nor
        // writes a script there.
        const QString start = QDir::currentPath();
        QTest::keyClick(findControl<QSlider>(Ixomain, "Botbar"), Qt::Key_Right);
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        QCOMPARE(m_test->answerer.texts(),
                 QStringList{"Runbolt does not know where Quake 2 is. Enter the Quake 2 "
                             "directory under Options, Settings, then launch again."});
        QCOMPARE(m_test->answerer.boxes().first().icon, QMessageBox::Critical);
        // The bar moved from 3 to 4 was stored before the refusal.
        QCOMPARE(m_test->home.rawStoredText("Botbar"), QStringLiteral("4"));
        QCOMPARE(QDir::currentPath(), start);
        QVERIFY(!QFile::exists(start + QStringLiteral("/Runbolt.tmp")));
    }

    // Runs the whole program through the driver: status 0 and no output mean the launch ended the
    // program before the driver's exit with 7, and no box came up.
    void closeOnLaunchEndsTheProgramWithStatusZeroOnceTheGameRuns()
    {
        const QString game = m_test->home.makeGameDir();
        const QString record = installStandinGame(m_test->home, game);
        seed({{Stored::Quakelocation, game}, {Stored::Closeonlaunch, "1"}});
        const auto [status, output] = runProgram();
        QCOMPARE(status, 0);
        QCOMPARE(output, QByteArray());
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
    }

    // A game directory without the game: the driver prints the one box and, as the program is
    // still running, ends it with 7.
    void closeOnLaunchWithoutGameStaysOpen()
    {
        seed({{Stored::Quakelocation, m_test->home.makeGameDir()}, {Stored::Closeonlaunch, "1"}});
        const auto [status, output] = runProgram();
        QCOMPARE(status, 7);
        QCOMPARE(output, QByteArray("box: Quake2 directory not found!\n"));
    }

    // The German interface speaks German, and its launch writes the very bytes of the
    // English one and starts the game alike: neither the script nor the command line is
    // ever translated.
    void germanInterfaceLaunchesAsTheEnglishOne()
    {
#ifdef Q_OS_WIN
        // Wine gives a program the language of the Unix process that starts Wine, not the
        // one of the environment a Windows program hands its child.
        if (!QLocale::system().uiLanguages().value(0).startsWith(QLatin1String("de")))
            QSKIP("run in German by its own registration, test_mainwindow_german");
#endif
        const QString game = m_test->home.makeGameDir();
        const QString record = installStandinGame(m_test->home, game);
        const QString script = game + QStringLiteral("/baseq2/Runbolt.tmp");
        // Every line the script can hold: the flags, the team, both limits, the bots.
        seed({{Stored::Quakelocation, game},
              {Stored::Closeonlaunch, "0"},
              {Stored::Deathmatch, "1"},
              {Stored::Useteamplay, "1"},
              {Stored::Usefastweapons, "1"},
              {Stored::Uselimits, "1"},
              {Stored::Fragcheckbox, "1"},
              {Stored::Timecheckbox, "1"}});

        // In English: this test's own windows, which load no translation.
        start();
        // First the English launch in this process gives the reference bytes for the script and
        // the record.
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
        const QByteArray englishScript = TestHome::readBytes(script);
        const QByteArray englishGame = TestHome::readBytes(record);
        // These lines show that the script holds the flags, the team, both limits and the bots.
        for (const char *line : {"dmflags 532\r\n", "cmd ixo_join SR\r\n", "fraglimit 15\r\n",
                                 "timelimit 15\r\n", "ixo\r\nwait 100\r\n"})
            QVERIFY2(englishScript.contains(line), line);
        // Removed so the German run's files are read, not the English ones.
        QVERIFY(QFile::remove(script));
        QVERIFY(QFile::remove(record));

        // In German: the whole program, started in the user's language.
        const auto [status, output] = runProgram(Language::German, {QStringLiteral("--captions")});
        // 7 means the program stayed open after the launch, since Closeonlaunch is 0.
        QCOMPARE(status, 7);
        // The captions the driver prints for --captions, UTF-8 encoded; the & marks each
        // accelerator.
        QCOMPARE(output, QStringLiteral("window: Runbolt für Ixo II 0.3\n"
                                        "menu: &Datei\n"
                                        "button: Quake2 &starten\n")
                             .toUtf8());
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
        // Byte-for-byte equal: the language changes only what the interface shows.
        QCOMPARE(TestHome::readBytes(script), englishScript);
        QCOMPARE(TestHome::readBytes(record), englishGame);
    }

    // Settings that are refused or cannot be written never keep the main window from
    // showing: start-up says why, once, the main window shows the first-run choices, and a
    // launch fails with the store's error; the settings stay as they were.
    void settingsThatCannotBeUsedStillShowTheMainWindow_data()
    {
#ifndef Q_OS_WIN
        // The rows come from addLockedSettingsRows; on Windows there are none, and the function
        // skips.
        addLockedSettingsRows();
#endif
    }
    void settingsThatCannotBeUsedStillShowTheMainWindow()
    {
#ifdef Q_OS_WIN
        QSKIP("the settings file; Windows keeps the store in the registry");
#else
        QFETCH(QString, setup);
        QFETCH(QString, refusal);
        const QString file = m_test->home.settingsFile();
        // The staged file is larger than 1 MiB: [General], a semicolon and a space, 1024*1024 n's
        // and a newline.
        QVERIFY(stageLockedSettings(m_test->home, setup,
                                    "[General]\n; " + QByteArray(1024 * 1024, 'n') + "\n"));
        // A snapshot of the settings file, compared at the end to show nothing was written.
        const QString before = settingsFileState(m_test->home);
        // inChild runs in the child before the driver starts: full calls limitFileSize(0) and
        // read-only calls dropRoot, according to setup.
        const auto [status, output] = runProgram(Language::English, {}, [setup] {
            if (setup == QLatin1String("full"))
                limitFileSize(0);
            else if (setup == QLatin1String("read-only"))
                dropRoot();
        });
        // 7: the main window showed, Launch was pressed, and the program stayed open.
        QCOMPARE(status, 7);
        const QByteArray firstRun =
            "box: Please input the location of the Quake2 directory in Options-Settings\n";
        // With an empty refusal, the store is read but cannot be written: the first-run box, then
        // a failure for Nohealth, then the launch's failure for Botbar. Otherwise the refusal,
        // with the file path filled in, comes first, then the first-run box, then the launch's
        // Botbar failure.
        const QByteArray expected =
            refusal.isEmpty()
                ? firstRun + "box: Failed to set data for 'Nohealth'. Runbolt carries on with its "
                             "first-run choices, for this run only.\n"
                             "box: Failed to set data for 'Botbar'.\n"
                : "box: " + refusal.arg(file).toUtf8() +
                      ".\nRunbolt carries on with its first-run choices and leaves the settings "
                      "as they are: nothing you store can be saved there until they can be "
                      "read.\n" +
                      firstRun +
                      "box: Failed to set data for 'Botbar': " + refusal.arg(file).toUtf8() + ".\n";
        QCOMPARE(output, expected);
        QCOMPARE(settingsFileState(m_test->home), before);
#endif
    }

private:
    // Forwards to seedStore, which writes the values before start-up reads them.
    void seed(const QList<StoredSeed> &values)
    {
        seedStore(values);
    }
    // Forwards to the WindowTest made in init, which starts the program's windows in this process.
    void start()
    {
        m_test->start();
    }

    // Replaces the map box's text the way a user does: select all, then type.
    static void typeMap(const QString &text)
    {
        // The box takes the keys with the focus, in the active window, as a user's typing.
        Ixomain->show();
        // activateWindow and the wait make the main window active, so key clicks reach the focused
        // field.
        Ixomain->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Ixomain));
        QLineEdit *field = findControl<QComboBox>(Ixomain, "Mapbox")->lineEdit();
        field->setFocus(Qt::OtherFocusReason);
        QVERIFY(field->hasFocus());
        // Ctrl+A then Backspace empties the field as a user would, before the new text is typed.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Backspace);
        // Keys carry ASCII letters; other letters come as the text of a key press, as a
        // keyboard layout or input method gives them.
        for (const QChar c : text) {
            // Below 0x80, keyClicks turns the character into a key press; other characters go as
            // Key_unknown with the character as the event's text.
            if (c.unicode() < 0x80)
                QTest::keyClicks(field, QString(c));
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
        }
    }

    // The five windows besides the main one, through their global pointers; the first-run test
    // checks that none of them is visible.
    QList<QWidget *> secondaryWindows() const
    {
        return {static_cast<QWidget *>(Customizeform), static_cast<QWidget *>(Gameplaysettings),
                static_cast<QWidget *>(Settings), static_cast<QWidget *>(Aboutform),
                static_cast<QWidget *>(Readmeform)};
    }

    // Chooses the LANG that runProgram gives the child on systems other than Windows.
    enum class Language
    {
        English,
        German,
    };

    // Runs the whole program in the user's language, as the system gives it: on Linux
    // the locale's variables. (Under Wine the language is the one this test runs in.)
    std::pair<int, QByteArray> runProgram(Language language = Language::English,
                                          const QStringList &arguments = {},
                                          const std::function<void()> &inChild = {})
    {
        // Starts from this process's environment; on Unix it then removes each variable that could
        // override LANG before setting LANG.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
#ifndef Q_OS_WIN
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            environment.remove(QString::fromLatin1(name));
        // C.UTF-8 for English, de_DE.UTF-8 for German.
        environment.insert(QStringLiteral("LANG"), language == Language::German
                                                       ? QStringLiteral("de_DE.UTF-8")
                                                       : QStringLiteral("C.UTF-8"));
#else
        Q_UNUSED(language);
#endif
        QProcess program;
        // The driver's path comes from the RUNBOLT_LAUNCH_DRIVER macro.
        program.setProgram(QStringLiteral(RUNBOLT_LAUNCH_DRIVER));
        program.setArguments(arguments);
        program.setProcessEnvironment(environment);
        // Runs in the home directory of this function or row.
        program.setWorkingDirectory(m_test->home.path());
#ifndef Q_OS_WIN
        // setChildProcessModifier runs inChild in the child after the fork and before the driver
        // is executed, on Unix only.
        if (inChild)
            program.setChildProcessModifier(inChild);
#else
        Q_UNUSED(inChild);
#endif
        program.start();
        // Waits up to 60 seconds; on timeout it kills the driver and returns -1 with timed out as
        // output, and an abnormal exit gives -2 in place of an exit code.
        if (!program.waitForFinished(60000)) {
            program.kill();
            program.waitForFinished();
            return {-1, "timed out"};
        }
        // Windows ends the driver's printed lines with CR LF.
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2,
                program.readAllStandardOutput().replace("\r\n", "\n")};
    }

    // Owned for one test function or row: made in init, destroyed in cleanup.
    std::unique_ptr<WindowTest> m_test;
};

// QTEST_MAIN creates the application and runs each private slot as a test, once per row of its
// _data function.
QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
