// File, Setups through the real controls: a setup saved, everything changed, the setup
// chosen and launched writes the very script and stored values of the launch it was
// saved from; and the program started with --setup and --launch.
#include "app/application.h"
#include "app/windows.h"
#include "bots/customize.h"
#include "gameplay/limits.h"
#include "launch/launchscript.h"
#include "main/ixo1.h"
#include "setups/setupstore.h"
#include "windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

namespace {

// Answers the setup name dialog with the name, once.
class NameAnswerer : public QObject
{
public:
    // Polls every 5 ms for the active modal widget and acts only on a QInputDialog named
    // "Setupname", so other modal boxes are passed over. The timer runs inside the dialog's own
    // event loop once a trigger or click opens it, which is why the answerer is built before that
    // step. Each caller keeps it in an inner block, so its timer dies with it when the step
    // returns.
    explicit NameAnswerer(QString name) : m_name(std::move(name))
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog->objectName() != QLatin1String("Setupname"))
                return;
            dialog->setTextValue(m_name);
            dialog->accept();
            // Stopping after the first answer leaves any later name dialog to a new answerer.
            m_timer.stop();
        });
        m_timer.start();
    }

private:
    QString m_name;
    QTimer m_timer;
};

// Clicks 5 pixels from the box's left edge at half its height. Each click flips the box, so a box
// clicked in both rounds of a test, such as Useteamplay, ends as it began.
void click(QWidget *window, const char *name)
{
    auto *box = findControl<QCheckBox>(window, name);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

// Each key press moves the slider by one step. For example, Botbar moved right 4 here later reads
// back as Botnum 7.
void keys(QWidget *window, const char *name, Qt::Key key, int times)
{
    for (int i = 0; i < times; ++i)
        QTest::keyClick(findControl<QSlider>(window, name), key);
}

// The File, Setups items as the menu shows them when it opens.
QStringList setupItems()
{
    // Emitting aboutToShow runs the menu's own refill, as if it were opening, without showing it.
    auto *menu = findControl<QMenu>(Ixomain, "Setups1");
    Q_EMIT menu->aboutToShow();
    QStringList items;
    for (const QAction *action : menu->actions())
        items.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return items;
}

} // namespace

class TestSetupMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each test function gets fresh windows and a fresh home, and cleanup drops them before the
    // next test.
    void init() { m_test = std::make_unique<WindowTest>(); }
    void cleanup() { m_test.reset(); }

    void chosenSetupLaunchesAsTheLaunchItWasSavedFrom()
    {
        const QString game = m_test->home.makeGameDir();
        const QString record = installStandinGame(m_test->home, game);
        const QString script = game + QStringLiteral("/baseq2/Runbolt.tmp");
        // Closeonlaunch "0" keeps the windows open after the first launch, so the same session can
        // launch a second time.
        seedStore({{Stored::Quakelocation, game}, {Stored::Closeonlaunch, "0"}});
        m_test->start();
        // With no setups saved, the menu shows a placeholder, a separator and its two actions.
        QCOMPARE(setupItems(), (QStringList{QStringLiteral("No setups saved"), QStringLiteral("-"),
                                            QStringLiteral("&Save setup as…"),
                                            QStringLiteral("&Manage setups…")}));

        // A match as a user makes it, and its launch.
        keys(Ixomain, "Botbar", Qt::Key_Right, 4);
        findControl<QComboBox>(Ixomain, "Mapbox")->setEditText(QStringLiteral("q2dm8"));
        for (const char *box : {"Useteamplay", "Usefastweapons", "Useixopath", "Deathmatch"})
            click(Ixomain, box);
        findControl<QLineEdit>(Customizeform, "Playerteam")->setText(QStringLiteral("Reds"));
        for (const char *box : {"Nohealth", "Quaddrop", "Fragcheckbox", "Timecheckbox"})
            click(Gameplaysettings, box);
        keys(Gameplaysettings, "Fragbar", Qt::Key_Right, 5);
        keys(Gameplaysettings, "Timebar", Qt::Key_Left, 3);
        QTest::mouseClick(findControl<QPushButton>(Gameplaysettings, "OKbutton"), Qt::LeftButton);
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
        // The script and the stored values of this first launch are the reference the chosen setup
        // must reproduce later.
        const QByteArray launched = TestHome::readBytes(script);
        const QByteArray stored = m_test->home.ownValuesSnapshot();
        // The launch script ends each line with CR LF, so the expected lines carry it too.
        for (const char *line : {"dmflags 16917\r\n", "map q2dm8\r\n", "cmd ixo_join Reds\r\n",
                                 "ixo_path 0\r\n", "fraglimit 20\r\n", "timelimit 12\r\n"})
            QVERIFY2(launched.contains(line), line);

        // Saved under a name, which the menu then lists.
        {
            // The name holds "&" to test how the menu shows it.
            NameAnswerer answer(QStringLiteral("Duel & more"));
            findControl<QAction>(Ixomain, "Savesetup1")->trigger();
        }
        // A menu text shows "&&" for a literal "&", because Qt reads a single "&" as a shortcut
        // marker.
        QCOMPARE(setupItems().first(), QStringLiteral("Duel && more"));
        // Saving a setup leaves the stored values exactly as the launch wrote them.
        QCOMPARE(m_test->home.ownValuesSnapshot(), stored);

        // Everything changed, the flags confirmed with OK.
        keys(Ixomain, "Botbar", Qt::Key_Left, 6);
        click(Ixomain, "Usecustommaps");
        findControl<QComboBox>(Ixomain, "Mapbox")->setEditText(QStringLiteral("city1"));
        for (const char *box :
             {"Useteamplay", "Usefastweapons", "Useviewableweapons", "Deathmatch", "Uselimits"})
            click(Ixomain, box);
        findControl<QLineEdit>(Customizeform, "Playerteam")->setText(QStringLiteral("Blues"));
        for (const char *box : {"Nohealth", "Weaponsstay", "Fragcheckbox"})
            click(Gameplaysettings, box);
        keys(Gameplaysettings, "Timebar", Qt::Key_Right, 9);
        QTest::mouseClick(findControl<QPushButton>(Gameplaysettings, "OKbutton"), Qt::LeftButton);
        // OK in the gameplay window stores the changed values at once. That is why the snapshot
        // differs here.
        QVERIFY(m_test->home.ownValuesSnapshot() != stored);

        // Chosen: the windows show the setup, and nothing is stored until the launch.
        const QByteArray changed = m_test->home.ownValuesSnapshot();
        // Each listed setup's action is named "Setup:" followed by the setup name.
        findControl<QAction>(Ixomain, "Setup:Duel & more")->trigger();
        // Choosing a setup only fills the controls; the stored values still match the changed ones
        // taken just before.
        QCOMPARE(m_test->home.ownValuesSnapshot(), changed);
        QVERIFY(findControl<QCheckBox>(Gameplaysettings, "Nohealth")->isChecked());
        QCOMPARE(findControl<QLabel>(Gameplaysettings, "Fragnumber")->text(), QStringLiteral("20"));
        // Fragbar is enabled only because the setup has its frag check box on.
        QVERIFY(findControl<QSlider>(Gameplaysettings, "Fragbar")->isEnabled());
        QCOMPARE(findControl<QLabel>(Ixomain, "Botnum")->text(), QStringLiteral("7"));
        QVERIFY(!findControl<QCheckBox>(Ixomain, "Usecustommaps")->isChecked());
        QCOMPARE(findControl<QComboBox>(Ixomain, "Mapbox")->currentText(), QStringLiteral("q2dm8"));
        // The launch preview already shows the setup's flags.
        QCOMPARE(Ixomain->launchChoices().Unstoredflags, QStringLiteral("16917"));

        // Both files are removed so the waits below see only what the second launch writes. A
        // leftover record would satisfy the wait at once.
        QVERIFY(QFile::remove(script));
        QVERIFY(QFile::remove(record));
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
        // The chosen setup must write the very bytes of the launch it was saved from.
        QCOMPARE(TestHome::readBytes(script), launched);
        // The launch itself stores the setup's values, which gives back the snapshot of the first
        // launch.
        QCOMPARE(m_test->home.ownValuesSnapshot(), stored);
        // The harness's answerer must have recorded no message boxes during the whole test.
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void manageSetupsRenamesAndKeepsADeletionUnlessConfirmed()
    {
        seedStore({{Stored::Quakelocation, m_test->home.makeGameDir()}});
        // Two setups are saved before the windows start, so the manage window lists them both at
        // once.
        SetupStore().save(QStringLiteral("Duel"), Setup());
        SetupStore().save(QStringLiteral("Party"), Setup());
        m_test->start();
        findControl<QAction>(Ixomain, "Managesetups1")->trigger();
        auto *window = findControl<QWidget>(Ixomain, "Managesetups");
        QVERIFY(window->isVisible());
        auto *list = findControl<QListWidget>(window, "Setuplist");
        QCOMPARE(list->count(), 2);
        // Row 1 is "Party", the second of the two names.
        list->setCurrentRow(1);
        {
            NameAnswerer answer(QStringLiteral("Zweikampf"));
            QTest::mouseClick(findControl<QPushButton>(window, "Renamebutton"), Qt::LeftButton);
        }
        QCOMPARE(SetupStore().names(),
                 (QStringList{QStringLiteral("Duel"), QStringLiteral("Zweikampf")}));
        // The list keeps the renamed entry current, so a following Delete acts on it.
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Zweikampf"));
        // The question is answered No (by Escape): nothing is deleted.
        QTest::mouseClick(findControl<QPushButton>(window, "Deletebutton"), Qt::LeftButton);
        // The question names the setup that would be deleted.
        QCOMPARE(m_test->answerer.texts(),
                 QStringList{QStringLiteral("Delete the setup \"Zweikampf\"?")});
        QCOMPARE(SetupStore().names().size(), 2);
    }

    void commandLineChoosesAndLaunchesASetup_data()
    {
        // The columns are: the driver's arguments, the expected exit code, its exact standard
        // output, a fragment of its standard error, and the bot count the script must hold. An
        // empty bot count means nothing may be launched.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QByteArray>("errors");
        QTest::addColumn<QByteArray>("bots");
        // Without --launch the driver presses "Launch Quake2" once the window shows.
        QTest::newRow("--setup, launched by a press")
            << QStringList{QStringLiteral("--setup"), QStringLiteral("five")} << 0 << QByteArray()
            << QByteArray() << QByteArray("5");
        // "--setup=Five" and the "five" of the first row both select the setup saved as "Five".
        QTest::newRow("--setup --launch")
            << QStringList{QStringLiteral("--no-press"), QStringLiteral("--setup=Five"),
                           QStringLiteral("--launch")}
            << 0 << QByteArray() << QByteArray() << QByteArray("5");
        // With no setup chosen, the stored choices give 3 bots, which tells them apart from the
        // setup's 5.
        QTest::newRow("--launch alone launches the stored choices")
            << QStringList{QStringLiteral("--no-press"), QStringLiteral("--launch")} << 0
            << QByteArray() << QByteArray() << QByteArray("3");
        // Exit code 7 is what the driver returns when the window was never launched from.
        QTest::newRow("no option, no press: nothing launched")
            << QStringList{QStringLiteral("--no-press")} << 7 << QByteArray() << QByteArray()
            << QByteArray();
        // An unknown setup ends with status 2, a message box text on standard output and a
        // "runbolt:" line on standard error.
        QTest::newRow("unknown setup")
            << QStringList{QStringLiteral("--setup"), QStringLiteral("Nope"),
                           QStringLiteral("--launch")}
            << 2 << QByteArray("box: There is no setup named \"Nope\".\n")
            << QByteArray("runbolt: There is no setup named \"Nope\"\n") << QByteArray();
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--lunch")} << 2
            << QByteArray("box: Unknown option 'lunch'.\n")
            << QByteArray("runbolt: Unknown option 'lunch'\n") << QByteArray();
    }
    void commandLineChoosesAndLaunchesASetup()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QByteArray, output);
        QFETCH(QByteArray, errors);
        QFETCH(QByteArray, bots);
        const QString game = m_test->home.makeGameDir();
        const QString record = installStandinGame(m_test->home, game);
        // Closeonlaunch "1" lets the program close after launching, so the driver process can
        // finish.
        seedStore({{Stored::Quakelocation, game}, {Stored::Closeonlaunch, "1"}});
        Setup five;
        five.Botbar = 5;
        SetupStore().save(QStringLiteral("Five"), five);
        // The snapshot is taken after the setup is saved; runs that launch nothing must leave it
        // unchanged.
        const QByteArray before = m_test->home.ownValuesSnapshot();

        QProcess program;
        // The driver's path is fixed by the build through the RUNBOLT_LAUNCH_DRIVER macro.
        program.setProgram(QStringLiteral(RUNBOLT_LAUNCH_DRIVER));
        program.setArguments(arguments);
        program.setWorkingDirectory(m_test->home.path());
        program.start();
        // A 60 second deadline turns a hang into a failure instead of stalling the suite.
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // CR LF is folded to LF so that expectations written with "\n" match on any platform.
        QCOMPARE(program.readAllStandardOutput().replace("\r\n", "\n"), output);
        const QByteArray told = program.readAllStandardError().replace("\r\n", "\n");
        // With no expected error, standard error must hold no "runbolt:" line at all. Otherwise it
        // must contain the expected line. The full stderr text is printed on failure.
        QVERIFY2(errors.isEmpty() ? !told.contains("runbolt:") : told.contains(errors),
                 told.constData());
        QCOMPARE(program.exitCode(), status);
        const QByteArray script = TestHome::readBytes(game + QStringLiteral("/baseq2/Runbolt.tmp"));
        // No launch means no script file, which TestHome::readBytes reports as "<missing>", and no
        // stored value changed.
        if (bots.isEmpty()) {
            QCOMPARE(script, QByteArray("<missing>"));
            QCOMPARE(m_test->home.ownValuesSnapshot(), before);
            return;
        }
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
        // Each bot adds one "ixo" line followed by "wait 100" to the script, so counting that pair
        // gives the bot count.
        QCOMPARE(script.count("ixo\r\nwait 100\r\n"), bots.toInt());
    }

private:
    std::unique_ptr<WindowTest> m_test;
};

QTEST_MAIN(TestSetupMenu)
#include "test_setupmenu.moc"
