// The settings window, pressed through its real controls, against a real settings file
// and game directories in a temporary home.
#include "app/settingsstore.h"
#include "app/windows.h"
#include "auxwin/settings.h"
#include "gamesearch/gamesearch.h"
#include "main/ixo1.h"
#include "places.h"
#include "steamfiles.h"
#include "storedtext.h"
#include "windowtest.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

#include <functional>
#include <future>

namespace {

// The game directory as the settings file holds it. The fallback text "<absent>" is what the
// first-run and close-box tests expect when no game directory has ever been stored.
QString storedGameDir()
{
    return storedText(valueName(Stored::Quakelocation), QStringLiteral("<absent>"));
}

// Answers the Find menu once it is open: hands it to the answer, again at every look
// until the answer says it is done (the menu fills while it is open); a menu left open
// for 20 seconds is closed, so that the test is never left waiting on it.
std::function<bool(QWidget *)> answeringMenu(std::function<bool(QMenu *)> answer)
{
    return answering<QMenu>(
        [answer = std::move(answer), open = QElapsedTimer()](QMenu *menu) mutable {
            if (!open.isValid())
                open.start();
            const bool done = answer(menu);
            // Only a menu still unanswered is closed. Once the answer returns true, the 20000 ms
            // limit (20 seconds from the first look) no longer applies.
            if (!done && open.elapsed() > 20000)
                menu->close();
            return done;
        });
}

// The Find menu's entry for the directory, if it has one yet.
QAction *entryFor(const QMenu *menu, const QString &directory)
{
    // Entries are matched by their data, not their visible text. The directory must therefore be
    // in exactly the form the menu stores, which is why makeSteamGame returns native separators.
    for (QAction *action : menu->actions()) {
        if (action->data().toString() == directory)
            return action;
    }
    return nullptr;
}

} // namespace

// The Ixo add-on's game library in the game directory's ixo, for the Linux engines and the
// Windows one alike: the add-on is there for whichever program runs.
static void addOnLibraries(const QString &game)
{
    // Both names are written on every platform, so a status check sees an add-on whichever engine
    // it looks for.
    for (const char *name : {"/ixo/game.so", "/ixo/gamex86.dll"}) {
        // Opening for writing creates each file empty. QFile does not create directories, so the
        // game's ixo directory must already exist.
        QFile library(game + QLatin1String(name));
        // A failing QVERIFY here returns only from this helper; the failure is still recorded
        // against the running test function.
        QVERIFY(library.open(QIODevice::WriteOnly));
    }
}

class TestSettingsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // QtTest calls init before every test function and every data row, so each case gets its
        // own temporary home and fixture.
        m_test = std::make_unique<WindowTest>();
        // Qt's file dialog keeps its history in the user's configuration, whose place
        // QSettings fixes once per process: move it into this test's home every time.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           m_test->home.path(QStringLiteral("config")));
        // Both formats point at the same directory, so whichever format the file dialog writes its
        // history in ends up inside this test's home.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           m_test->home.path(QStringLiteral("config")));
    }
    void cleanup()
    {
        // Dropping the fixture here ends the temporary home before the next case's init builds a
        // new one.
        m_test.reset();
#ifdef Q_OS_WIN
        // The registry redirection set by makeSteamGame lives only as long as one test case.
        m_steamPath.reset();
#endif
    }

    void firstRunStoresNoneSpecifiedAndUnlocksTheMainWindow()
    {
        // Nothing is seeded, so the window starts as on a first run, with no game directory
        // stored.
        m_test->start(); // the first-run box is answered by the fixture
        // Exactly one box was shown: the first-run box that the fixture answers.
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        // Until a directory is stored, the bot customizer and the readme stay disabled.
        QVERIFY(!findControl<QPushButton>(Ixomain, "Botcustomize")->isEnabled());
        QVERIFY(!findControl<QAction>(Ixomain, "Ixoreadme")->isEnabled());
        openSettings();
        QCOMPARE(findControl<QLineEdit>(Settings, "Quake2location")->text(),
                 QStringLiteral("None specified"));

        // Storing the placeholder text itself is enough to unlock the main window.
        QTest::mouseClick(findControl<QPushButton>(Settings, "Continuebutton"), Qt::LeftButton);
        QCOMPARE(storedGameDir(), QStringLiteral("None specified"));
        QVERIFY(findControl<QPushButton>(Ixomain, "Botcustomize")->isEnabled());
        QVERIFY(findControl<QAction>(Ixomain, "Ixoreadme")->isEnabled());
        QVERIFY(!Settings->isVisible());
        // Storing adds no box of its own; the count is still the single first-run box.
        QCOMPARE(m_test->answerer.boxes().size(), 1);
    }

    void windowAsDesigned()
    {
        m_test->start();
        QCOMPARE(Settings->windowTitle(), QStringLiteral("Settings"));
        // One expected control: its object name, its text, and its tooltip. An empty hint means
        // the control must have no tooltip.
        struct Shown
        {
            const char *name;
            QString text;
            QString hint;
        };
        const Shown shown[] = {
            {"Label2", QStringLiteral("Runbolt Settings"), {}},
            {"Label1",
             QStringLiteral(
                 "Please enter the directory where Quake2 is installed. i.e. c:\\quake2"),
             {}},
            // The first run has stored its placeholder.
            {"Quake2location", QStringLiteral("None specified"),
             QStringLiteral("Enter quake2 directory in c:\\quake2 format")},
            {"Browsebutton", QStringLiteral("Browse…"), {}},
            {"Findbutton", QStringLiteral("&Find"),
             QStringLiteral("Quake 2 installations found on this computer: choose one to put its "
                            "directory into the box above")},
            {"Continuebutton", QStringLiteral("Store settings"), {}},
        };
        for (const Shown &control : shown) {
            auto *const widget = findControl<QWidget>(Settings, control.name);
            // QLabel, QLineEdit and QPushButton all have a "text" property, so one generic read
            // covers every row.
            QCOMPARE(widget->property("text").toString(), control.text);
            QCOMPARE(widget->toolTip(), control.hint);
        }
        QVERIFY(findControl<QLabel>(Settings, "Label2")->font().bold());
        QVERIFY(findControl<QLabel>(Settings, "Label1")->wordWrap());
#ifdef Q_OS_WIN
        // The Windows layout has no Wine controls. So the window's second figure is 197 rather
        // than 243, and Continuebutton's second figure is 164 rather than 212.
        const DesignedWindow design{{206, 197},
                                    { {"Label2",
                                       { 8,
                                         8,
                                         120,
                                         13 }},
                                      {"Label1",
                                       { 8,
                                         28,
                                         190,
                                         42 }},
                                      {"Quake2location",
                                       { 8,
                                         76,
                                         190,
                                         21 }},
                                      {"Gamestatus",
                                       { 8,
                                         101,
                                         190,
                                         28 }},
                                      {"Browsebutton",
                                       { 8,
                                         133,
                                         80,
                                         25 }},
                                      {"Findbutton",
                                       { 104,
                                         133,
                                         94,
                                         25 }},
                                      { "Continuebutton",
                                        { 104,
                                          164,
                                          94,
                                          25 } } }};
#else
        // The Wine program, for a Windows game, between Find and "Store settings".
        const DesignedWindow design{{206, 243},
                                    {{"Label2", {8, 8, 120, 13}},
                                     {"Label1", {8, 28, 190, 42}},
                                     {"Quake2location", {8, 76, 190, 21}},
                                     {"Gamestatus", {8, 101, 190, 28}},
                                     {"Browsebutton", {8, 133, 80, 25}},
                                     {"Findbutton", {104, 133, 94, 25}},
                                     {"Winelabel", {8, 166, 190, 13}},
                                     {"Wineprogram", {8, 182, 124, 21}},
                                     {"Winebrowse", {136, 180, 62, 25}},
                                     {"Continuebutton", {104, 212, 94, 25}}}};
#endif
        // As drawn, and as first shown, fitted to the font in use.
        if (!verifyPlaces(Settings, design))
            return;
        // The places are checked again after the window is opened, because showing it may refit
        // the controls.
        openSettings();
        verifyPlaces(Settings, design);
    }

    void storeButtonHoldsTheFocusAndComesFirst()
    {
        // A real game directory is seeded, so the window opens with a valid path and no first-run
        // box.
        seedStore({{Stored::Quakelocation, m_test->home.makeGameDir()}});
        m_test->start();
        openSettings();
        // When the window opens, the store button has the focus.
        QCOMPARE(Settings->focusWidget(),
                 static_cast<QWidget *>(findControl<QPushButton>(Settings, "Continuebutton")));
        // In the tab order, the store button comes first: the edit box follows it.
        QCOMPARE(findControl<QPushButton>(Settings, "Continuebutton")->nextInFocusChain(),
                 static_cast<QWidget *>(findControl<QLineEdit>(Settings, "Quake2location")));
        // Each Tab moves one step along the chain. The order is edit box, Browse, Find, the two
        // Wine controls where they exist, then back to the store button.
        QTest::keyClick(findControl<QPushButton>(Settings, "Continuebutton"), Qt::Key_Tab);
        QCOMPARE(Settings->focusWidget(),
                 static_cast<QWidget *>(findControl<QLineEdit>(Settings, "Quake2location")));
        QTest::keyClick(findControl<QLineEdit>(Settings, "Quake2location"), Qt::Key_Tab);
        QCOMPARE(Settings->focusWidget(),
                 static_cast<QWidget *>(findControl<QPushButton>(Settings, "Browsebutton")));
        QTest::keyClick(findControl<QPushButton>(Settings, "Browsebutton"), Qt::Key_Tab);
        QCOMPARE(Settings->focusWidget(),
                 static_cast<QWidget *>(findControl<QPushButton>(Settings, "Findbutton")));
        QTest::keyClick(findControl<QPushButton>(Settings, "Findbutton"), Qt::Key_Tab);
#ifndef Q_OS_WIN
        QCOMPARE(Settings->focusWidget(),
                 static_cast<QWidget *>(findControl<QLineEdit>(Settings, "Wineprogram")));
        QTest::keyClick(findControl<QLineEdit>(Settings, "Wineprogram"), Qt::Key_Tab);
        QCOMPARE(Settings->focusWidget(),
                 static_cast<QWidget *>(findControl<QPushButton>(Settings, "Winebrowse")));
        QTest::keyClick(findControl<QPushButton>(Settings, "Winebrowse"), Qt::Key_Tab);
#endif
        // The chain closes back on the store button, so Tab cycles through every control.
        QCOMPARE(Settings->focusWidget(),
                 static_cast<QWidget *>(findControl<QPushButton>(Settings, "Continuebutton")));
    }

    void storesTheTextAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        // Every row must come back exactly as typed. Nothing is trimmed, no trailing separator is
        // dropped, and even the placeholder text or "Error" is stored as text.
        QTest::newRow("empty") << "";
        QTest::newRow("trailing backslash") << "c:\\quake2\\";
        QTest::newRow("trailing slash") << "/games/quake2/";
        QTest::newRow("blanks around") << "  /games/quake 2  ";
        QTest::newRow("none specified typed") << "None specified";
        QTest::newRow("error typed") << "Error";
    }
    void storesTheTextAsTyped()
    {
        QFETCH(QString, typed);
        seedStore({{Stored::Quakelocation, m_test->home.makeGameDir()}});
        m_test->start();
        openSettings();
        // Typing goes through the real edit box, so any handling of edits runs just as it would
        // for a user.
        retype(typed);
        QCOMPARE(findControl<QLineEdit>(Settings, "Quake2location")->text(), typed);
        QTest::mouseClick(findControl<QPushButton>(Settings, "Continuebutton"), Qt::LeftButton);
        QCOMPARE(storedGameDir(), typed);
        QVERIFY(findControl<QPushButton>(Ixomain, "Botcustomize")->isEnabled());
        QVERIFY(findControl<QAction>(Ixomain, "Ixoreadme")->isEnabled());
        QVERIFY(!Settings->isVisible());
        // Not even an empty or odd path brings up a box. The fixture's first-run box is absent
        // here because a directory was seeded.
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void keyOnTheFocusedButtonStores_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        // Keys and modifiers are kept as int in the data table and cast back to Qt::Key and
        // Qt::KeyboardModifiers where they are pressed.
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        // Keypad Enter is a distinct key, and it arrives with KeypadModifier set.
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void keyOnTheFocusedButtonStores()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        seedStore({{Stored::Quakelocation, m_test->home.makeGameDir()}});
        m_test->start();
        openSettings();
        QCOMPARE(Settings->focusWidget(),
                 static_cast<QWidget *>(findControl<QPushButton>(Settings, "Continuebutton")));
        QTest::keyClick(findControl<QPushButton>(Settings, "Continuebutton"), Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        QVERIFY(!Settings->isVisible());
        // Nothing was retyped, so the seeded directory is stored again. makeGameDir() with no name
        // lays that directory out as quake2 in the home.
        QCOMPARE(storedGameDir(), m_test->home.path(QStringLiteral("quake2")));
    }

    void closeBoxStoresNothingAndTheTypedTextStays()
    {
        m_test->start(); // first run: no game directory stored
        // The settings file's bytes are taken before the window opens, so any write made on
        // closing would show up.
        const QByteArray before = m_test->home.storeSnapshot();
        openSettings();
        retype(QStringLiteral("/typed/but/not/stored"));
        // close() returns true when the close is accepted; the window is hidden, and no store
        // happens.
        QVERIFY(Settings->close());
        QVERIFY(!Settings->isVisible());
        QCOMPARE(m_test->home.storeSnapshot(), before);
        // Still nothing stored, and the main window stays locked as on the first run.
        QCOMPARE(storedGameDir(), QStringLiteral("<absent>"));
        QVERIFY(!findControl<QPushButton>(Ixomain, "Botcustomize")->isEnabled());
        QVERIFY(!findControl<QAction>(Ixomain, "Ixoreadme")->isEnabled());

        // Reopening shows the unstored text again, because the window is hidden rather than
        // rebuilt.
        openSettings();
        QCOMPARE(findControl<QLineEdit>(Settings, "Quake2location")->text(),
                 QStringLiteral("/typed/but/not/stored"));
    }

    void editBoxIsFilledOnlyAtStartUp()
    {
        // The seeded text need not be a real directory; the edit box takes it as stored.
        seedStore({{Stored::Quakelocation, "/first"}});
        m_test->start();
        QCOMPARE(findControl<QLineEdit>(Settings, "Quake2location")->text(),
                 QStringLiteral("/first"));
        {
            // The store is written in its own block, so it is gone before the window reopens. The
            // window must still show the text it read at start-up, not this new value.
            SettingsStore store;
            store.write(Stored::Quakelocation, QStringLiteral("/changed/elsewhere"));
        }
        openSettings();
        QCOMPARE(findControl<QLineEdit>(Settings, "Quake2location")->text(),
                 QStringLiteral("/first"));
    }

    void nextLaunchUsesTheStoredDirectoryWithoutRestart()
    {
        const QString oldGame = m_test->home.makeGameDir(QStringLiteral("old"));
        // The old directory is a real game directory. A launch that still used it would leave its
        // mark there, and the next checks would see it.
        seedStore({{Stored::Quakelocation, oldGame}, {Stored::Closeonlaunch, "0"}});
        m_test->start();
        const QString newGame = m_test->home.makeGameDir(QStringLiteral("new game"));
        const QString record = installStandinGame(m_test->home, newGame);

        openSettings();
        retype(newGame);
        QTest::mouseClick(findControl<QPushButton>(Settings, "Continuebutton"), Qt::LeftButton);
        // The game is launched right after storing, with no restart, so the main window must read
        // the new value.
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);

        QVERIFY(m_test->answerer.boxes().isEmpty());
        // The launch leaves Runbolt.tmp in the chosen directory's baseq2. Its absence from the old
        // directory shows the old value was not used.
        QVERIFY(QFile::exists(newGame + QStringLiteral("/baseq2/Runbolt.tmp")));
        QVERIFY(!QFile::exists(oldGame + QStringLiteral("/baseq2/Runbolt.tmp")));
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
        // The stand-in writes its working directory in the system's own form.
        QVERIFY(TestHome::readBytes(record).startsWith(
            "cwd=" + QDir::toNativeSeparators(QDir(newGame).canonicalPath()).toUtf8() + '\n'));
    }

    void statusLineFollowsTheTyping_data()
    {
        QTest::addColumn<bool>("withGame");
        QTest::addColumn<QString>("line");
        QTest::newRow("game there") << true << "Quake 2 and the Ixo add-on found.";
        QTest::newRow("no game") << false << "No Quake 2 program here.";
    }
    void statusLineFollowsTheTyping()
    {
        QFETCH(bool, withGame);
        QFETCH(QString, line);
        const QString game = m_test->home.makeGameDir();
        if (withGame)
            installStandinGame(m_test->home, game);
        // The add-on libraries are present in both rows, so only the presence of the game program
        // decides the line.
        addOnLibraries(game);
        // A seeded path that does not exist gives the line its first value, "There is no such
        // directory.".
        seedStore({{Stored::Quakelocation, "/nowhere/at/all"}});
        m_test->start();
        openSettings();
        QTRY_COMPARE(findControl<QLabel>(Settings, "Gamestatus")->text(),
                     QStringLiteral("There is no such directory."));

        retype(game);
        QTRY_COMPARE(findControl<QLabel>(Settings, "Gamestatus")->text(), line);
        // Appending one character makes the path name a directory that does not exist. The
        // Backspace that follows restores the found state.
        QTest::keyClicks(findControl<QLineEdit>(Settings, "Quake2location"), QStringLiteral("x"));
        QTRY_COMPARE(findControl<QLabel>(Settings, "Gamestatus")->text(),
                     QStringLiteral("There is no such directory."));
        QTest::keyClick(findControl<QLineEdit>(Settings, "Quake2location"), Qt::Key_Backspace);
        QTRY_COMPARE(findControl<QLabel>(Settings, "Gamestatus")->text(), line);
        // Clearing the box has a line of its own, distinct from a path that does not exist.
        retype(QString());
        QTRY_COMPARE(findControl<QLabel>(Settings, "Gamestatus")->text(),
                     QStringLiteral("No directory entered."));

        // Information only: the text is stored whatever the line says, and no box is shown.
        retype(game + QStringLiteral("/ixo"));
        // The game's ixo subdirectory holds no Quake 2 program, yet it is stored without a box,
        // because the line is information only.
        QTest::mouseClick(findControl<QPushButton>(Settings, "Continuebutton"), Qt::LeftButton);
        QCOMPARE(storedGameDir(), game + QStringLiteral("/ixo"));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void statusLineWaitsForTheTypingToPause()
    {
        const QString game = m_test->home.makeGameDir();
        installStandinGame(m_test->home, game);
        addOnLibraries(game);
        seedStore({{Stored::Quakelocation, "/nowhere/at/all"}});
        m_test->start();
        openSettings();
        QTRY_COMPARE(findControl<QLabel>(Settings, "Gamestatus")->text(),
                     QStringLiteral("There is no such directory."));

        // Typed key by key: no keystroke looks at the disk by itself.
        retype(QString());
        QElapsedTimer sinceLastKey;
        // Each character is typed as its own key click, and the label is read at once with
        // QCOMPARE rather than QTRY. Any check made on a keystroke would therefore show up.
        for (const QChar c : game) {
            sinceLastKey.start();
            QTest::keyClicks(findControl<QLineEdit>(Settings, "Quake2location"), QString(c));
            // Even the clearing done just before is still held back, so the label keeps the stored
            // path's old text throughout.
            QCOMPARE(findControl<QLabel>(Settings, "Gamestatus")->text(),
                     QStringLiteral("There is no such directory."));
        }
        // The line looks once the typing has paused; timers may fire a little early, but
        // never before most of the pause has passed.
        QTRY_COMPARE(findControl<QLabel>(Settings, "Gamestatus")->text(),
                     QStringLiteral("Quake 2 and the Ixo add-on found."));
        // The timer was restarted before every key, so it measures time since the last one. If the
        // pause were 500 ms, the line must not have changed before 450 ms.
        QVERIFY2(sinceLastKey.elapsed() >= TSettings::TypingPauseMs * 9 / 10,
                 qPrintable(QString::number(sinceLastKey.elapsed())));
    }

    void statusLineAtStartUpTellsAboutTheStoredDirectory()
    {
        const QString game = m_test->home.makeGameDir();
        installStandinGame(m_test->home, game);
        addOnLibraries(game);
        // The add-on libraries are laid out and then the ixo directory is removed. The game is
        // there, but its add-on is not.
        QDir(game + QStringLiteral("/ixo")).removeRecursively();
        seedStore({{Stored::Quakelocation, game}});
        m_test->start();
        // No openSettings here: the line is worked out at start-up from the stored directory, even
        // while the window is hidden.
        QTRY_COMPARE(findControl<QLabel>(Settings, "Gamestatus")->text(),
                     QStringLiteral("Quake 2 found, but the ixo add-on is missing."));
    }

    void browseFillsTheEditBoxAndStoresNothing()
    {
        const QString game = m_test->home.makeGameDir();
        const QString other = m_test->home.makeGameDir(QStringLiteral("other"));
        installStandinGame(m_test->home, other);
        addOnLibraries(other);
        seedStore({{Stored::Quakelocation, game}});
        m_test->start();
        // The snapshot is taken after start-up, so only writes caused by Browse would change it.
        const QByteArray before = m_test->home.storeSnapshot();
        openSettings();

        bool directoriesOnly = false;
        QString openedAt;
        // The answerer acts on the file dialog while the Browse click is still inside its own
        // event loop.
        PollingAnswerer choose(answering<QFileDialog>([&](QFileDialog *dialog) {
            // Only a dialog that both shows directories alone and is in Directory mode counts as a
            // directory chooser.
            directoriesOnly = dialog->testOption(QFileDialog::ShowDirsOnly) &&
                              dialog->fileMode() == QFileDialog::Directory;
            // The dialog should open at the stored directory.
            openedAt = dialog->directory().absolutePath();
            dialog->setDirectory(other);
            static_cast<QDialog *>(dialog)->accept(); // as the dialog's own Choose button does
            if (dialog->isVisible())
                dialog->reject(); // never leave the test waiting on the dialog
            return true;
        }));
        QTest::mouseClick(findControl<QPushButton>(Settings, "Browsebutton"), Qt::LeftButton);
        QVERIFY(choose.answered());
        QVERIFY(directoriesOnly);
        // Paths are compared in canonical form, because the dialog may report a resolved path.
        QCOMPARE(QDir(openedAt).canonicalPath(), QDir(game).canonicalPath());
        QCOMPARE(QDir(findControl<QLineEdit>(Settings, "Quake2location")->text()).canonicalPath(),
                 QDir(other).canonicalPath());
        // A directory put in by Browse updates the status line just as typing does.
        QTRY_COMPARE(findControl<QLabel>(Settings, "Gamestatus")->text(),
                     QStringLiteral("Quake 2 and the Ixo add-on found."));
        QVERIFY(Settings->isVisible());
        // Browsing fills the box only; the settings file is byte for byte unchanged until the
        // store button is pressed.
        QCOMPARE(m_test->home.storeSnapshot(), before);

        QTest::mouseClick(findControl<QPushButton>(Settings, "Continuebutton"), Qt::LeftButton);
        QCOMPARE(QDir(storedGameDir()).canonicalPath(), QDir(other).canonicalPath());
    }

    void browseCancelledKeepsTheText()
    {
        seedStore({{Stored::Quakelocation, m_test->home.makeGameDir()}});
        m_test->start();
        openSettings();
        retype(QStringLiteral("typed"));
        PollingAnswerer cancel(answering<QFileDialog>([](QFileDialog *dialog) {
            // Rejecting is the dialog's cancel. The edit box must keep what the user typed.
            dialog->reject();
            return true;
        }));
        QTest::mouseClick(findControl<QPushButton>(Settings, "Browsebutton"), Qt::LeftButton);
        QVERIFY(cancel.answered());
        QCOMPARE(findControl<QLineEdit>(Settings, "Quake2location")->text(),
                 QStringLiteral("typed"));
    }

    void findFillsTheBoxAndNextLaunchStartsThatGame_data()
    {
        QTest::addColumn<bool>("keyboard");
        // The keyboard row opens the menu with Alt+F and picks with arrow keys and Return; the
        // mouse row clicks.
        QTest::newRow("access key and arrow keys") << true;
        QTest::newRow("mouse") << false;
    }
    void findFillsTheBoxAndNextLaunchStartsThatGame()
    {
        QFETCH(bool, keyboard);
        const QString game = makeSteamGame();
        const QString record = installStandinGame(m_test->home, game);
        addOnLibraries(game);
        // Closeonlaunch is seeded as "0" and the stored directory does not exist, so only a choice
        // from the menu can point at a launchable game.
        seedStore({{Stored::Quakelocation, "/nowhere/at/all"}, {Stored::Closeonlaunch, "0"}});
        m_test->start();
        openSettings();
        // Snapshot taken with the window open, so choosing from the menu must not write the store.
        const QByteArray before = m_test->home.storeSnapshot();

        QString offered;
        PollingAnswerer pick(answeringMenu([&](QMenu *menu) {
            QAction *entry = entryFor(menu, game);
            if (entry == nullptr)
                return false; // not found yet: the menu fills while it is open
            offered = entry->text();
            if (keyboard) {
                // At most actions().size() + 1 Down presses reach any entry from no active one.
                // The bound stops the loop if the entry never becomes active.
                for (qsizetype i = 0; i <= menu->actions().size() && menu->activeAction() != entry;
                     ++i)
                    QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            } else {
                // The click lands on the centre of the entry's own rectangle in the menu.
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
            }
            return true;
        }));
        if (keyboard) {
            // Alt+F reaches the "&Find" button's access key only in the active window, so the test
            // waits for activation first.
            QVERIFY(QTest::qWaitForWindowActive(Settings));
            QTest::keyClick(Settings, Qt::Key_F, Qt::AltModifier);
        } else {
            QTest::mouseClick(findControl<QPushButton>(Settings, "Findbutton"), Qt::LeftButton);
        }
        // The menu is answered by polling while it is open, so the test waits for that to happen.
        QTRY_VERIFY(pick.answered());
        // The entry's text ends with the source the game was found in and the add-on's state.
        QVERIFY2(offered.endsWith(QStringLiteral(" — Steam · Ixo add-on found")),
                 qPrintable(offered));
        QCOMPARE(findControl<QLineEdit>(Settings, "Quake2location")->text(), game);
        QTRY_COMPARE(findControl<QLabel>(Settings, "Gamestatus")->text(),
                     QStringLiteral("Quake 2 and the Ixo add-on found."));
        // Chosen, not stored.
        QVERIFY(Settings->isVisible());
        // Picking a game fills the box but stores nothing.
        QCOMPARE(m_test->home.storeSnapshot(), before);

        QTest::mouseClick(findControl<QPushButton>(Settings, "Continuebutton"), Qt::LeftButton);
        QCOMPARE(storedGameDir(), game);
        // The game chosen from the menu is the one the next launch starts, with no restart.
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        QVERIFY(m_test->answerer.boxes().isEmpty());
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
        QVERIFY(TestHome::readBytes(record).startsWith(
            "cwd=" + QDir::toNativeSeparators(QDir(game).canonicalPath()).toUtf8() + '\n'));
    }

    void firstRunSearchesBeforeTheWindowOpens()
    {
        const QString game = makeSteamGame();
        m_test->start(); // first run: no game directory stored
        QVERIFY(!Settings->isVisible());
        // The Find menu belongs to the settings window and is filled while the window is still
        // hidden.
        const auto *menu = findControl<QMenu>(Settings, "Findmenu");
        // The search runs in the background from start-up, so the entry may appear only after a
        // while.
        QTRY_VERIFY(entryFor(menu, game) != nullptr);
        // Searching never stores a directory, even on a first run.
        QCOMPARE(storedGameDir(), QStringLiteral("<absent>"));
    }

    // A source of the search that did not answer in time is not one where nothing was
    // found: the Find menu's note names it.
    void findNamesASourceThatDidNotAnswer()
    {
        seedStore({{Stored::Quakelocation, "/nowhere/at/all"}});
        m_test->start();
        // Steam hangs until the test ends; the window's own search is this one.
        auto release = std::make_shared<std::promise<void>>();
        // The shared future is copied into the lambda, so the Steam source blocks on it until the
        // test releases it.
        const std::shared_future<void> released = release->get_future().share();
        // The search is the window's own child, so its results reach the window's Find menu.
        auto *search = Settings->findChild<GameSearch *>();
        QVERIFY(search != nullptr);
        // Only the Steam source is replaced. The 100 ms limit makes it count as not answering long
        // before the test would time out.
        search->start({.steamRoots =
                           [released] {
                               released.wait();
                               return QStringList();
                           }},
                      std::chrono::milliseconds(100));
        openSettings();
        const auto *note = findControl<QAction>(Settings, "Searchnote");
        // A source that timed out gets this note, not a plain "nothing found".
        QTRY_COMPARE(note->text(), QStringLiteral("Steam not searched: it did not answer"));
        QVERIFY(note->isVisible());
        // Releasing the promise lets the blocked Steam call return before the test's teardown.
        release->set_value();
    }

private:
    // Quake II from Steam with the Ixo add-on, where this system's Steam is found: below
    // the home, or where the registry's SteamPath points. Gives the game's directory as
    // the Find menu offers it.
    QString makeSteamGame()
    {
#ifdef Q_OS_WIN
        // On Windows, Steam is found through the registry's SteamPath, which is pointed at this
        // folder in the test home.
        const QString steam = m_test->home.path(QStringLiteral("Steam"));
        m_steamPath = std::make_unique<steamfiles::SteamPathInRegistry>(steam);
        const QString library = QStringLiteral("ixo/gamex86.dll");
#else
        // Elsewhere, Steam is found below the home, so the game is laid out in the test home's
        // Steam data folder.
        const QString steam = m_test->home.path(QStringLiteral("home/.local/share/Steam"));
        const QString library = QStringLiteral("ixo/game.so");
#endif
        const QString game = steamfiles::installQuakeII(steam);
        // A pak file and the platform's add-on library are written in. If either write fails,
        // qFatal ends the whole test program rather than the case alone.
        if (!steamfiles::write(game + QStringLiteral("/baseq2/pak0.pak"), "PACK") ||
            !steamfiles::write(game + QLatin1Char('/') + library, "library"))
            qFatal("the game could not be laid out");
        // Native separators match the form the Find menu stores in each entry's data and puts into
        // the edit box.
        return QDir::toNativeSeparators(game);
    }

    void openSettings()
    {
        // The settings window is opened the way a user does it, through the main window's Settings
        // action.
        findControl<QAction>(Ixomain, "Settings1")->trigger();
        // A failing QVERIFY here returns only from this helper; the calling test still records the
        // failure.
        QVERIFY(Settings->isVisible());
    }

    // Replaces the edit box's text the way a user does: select all, then type.
    static void retype(const QString &text)
    {
        // Ctrl+A selects the whole text, and Backspace then removes it, so an empty argument
        // simply clears the box.
        QTest::keyClick(findControl<QLineEdit>(Settings, "Quake2location"), Qt::Key_A,
                        Qt::ControlModifier);
        QTest::keyClick(findControl<QLineEdit>(Settings, "Quake2location"), Qt::Key_Backspace);
        // The text is typed character by character, so the box sees every edit as a user's typing.
        QTest::keyClicks(findControl<QLineEdit>(Settings, "Quake2location"), text);
    }

    // Made afresh in init and reset in cleanup; every test reaches the temporary home through it.
    std::unique_ptr<WindowTest> m_test;
#ifdef Q_OS_WIN
    std::unique_ptr<steamfiles::SteamPathInRegistry> m_steamPath;
#endif
};

// QTEST_MAIN makes the application object and runs every private slot as a test. The class is
// declared in this file, so its moc output is included below.
QTEST_MAIN(TestSettingsWindow)
#include "test_settingswindow.moc"
