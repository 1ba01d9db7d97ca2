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
#include "main/ixo1.h"
#include "windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QtTest>

namespace {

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
    void init() { m_test = std::make_unique<WindowTest>(); }
    void cleanup() { m_test.reset(); }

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

        QSettings raw(m_test->home.settingsFile(), QSettings::IniFormat);
        QCOMPARE(raw.allKeys().size(), 34);
        QCOMPARE(raw.value(QStringLiteral("Total")).toString(), QStringLiteral("532"));

        QCOMPARE(Ixomain->windowTitle(), QStringLiteral("Runbolt for Ixo II 0.3"));
        QCOMPARE(Ixomain->Botbar->value(), 3);
        QCOMPARE(Ixomain->Botnum->text(), QStringLiteral("3"));
        QCOMPARE(Ixomain->Mapbox->currentText(), QStringLiteral("q2dm1"));
        QCOMPARE(comboItems(Ixomain->Mapbox).size(), 46);
        QVERIFY(!Ixomain->Usecustommaps->isChecked());
        QVERIFY(!Ixomain->Useteamplay->isChecked());
        QVERIFY(!Ixomain->Usefastweapons->isChecked());
        QVERIFY(Ixomain->Useviewableweapons->isChecked());
        QVERIFY(Ixomain->Useixopath->isChecked());
        QVERIFY(!Ixomain->Deathmatch->isChecked());
        QVERIFY(!Ixomain->Uselimits->isChecked());
        QVERIFY(Ixomain->Closeonlaunch->isChecked());
        QVERIFY(!Ixomain->Botcustomize->isEnabled());
        QVERIFY(!Ixomain->Ixoreadme->isEnabled());
        for (QWidget *w : secondaryWindows())
            QVERIFY(!w->isVisible());
    }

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
        seed({{"Quakelocation", gameDir}});
        start();
        QCOMPARE(m_test->answerer.boxes().size(), firstRun ? 1 : 0);
        QCOMPARE(Ixomain->Botcustomize->isEnabled(), !firstRun);
    }

    void startsWithTheStoredChoices()
    {
        seed({{"Quakelocation", m_test->home.makeGameDir()},
              {"Botbar", "12"},
              {"Mapbox", "base2"},
              {"Useteamplay", "1"},
              {"Closeonlaunch", "0"},
              {"Useviewableweapons", "true"}});
        start();
        QVERIFY(m_test->answerer.boxes().isEmpty());
        QCOMPARE(Ixomain->Botbar->value(), 12);
        QCOMPARE(Ixomain->Botnum->text(), QStringLiteral("12"));
        QCOMPARE(Ixomain->Mapbox->currentText(), QStringLiteral("base2"));
        QVERIFY(Ixomain->Useteamplay->isChecked());
        QVERIFY(!Ixomain->Useviewableweapons->isChecked());
        QVERIFY(!Ixomain->Closeonlaunch->isChecked());
        QVERIFY(Ixomain->Botcustomize->isEnabled());
        QVERIFY(Ixomain->Ixoreadme->isEnabled());
    }

    void botCountLabelFollowsTheUsersMovesOnly()
    {
        seed({{"Quakelocation", m_test->home.makeGameDir()}, {"Botbar", "07"}});
        start();
        // Read from the store: the bar is at 7, the label shows the text as stored.
        QCOMPARE(Ixomain->Botbar->value(), 7);
        QCOMPARE(Ixomain->Botnum->text(), QStringLiteral("07"));
        QTest::keyClick(Ixomain->Botbar, Qt::Key_Right);
        QCOMPARE(Ixomain->Botnum->text(), QStringLiteral("8"));
        QTest::keyClick(Ixomain->Botbar, Qt::Key_PageUp);
        QCOMPARE(Ixomain->Botnum->text(), QStringLiteral("10"));
        QTest::keyClick(Ixomain->Botbar, Qt::Key_End);
        QCOMPARE(Ixomain->Botnum->text(), QStringLiteral("31"));
    }

    void storedBotCountIsBroughtIntoRange()
    {
        seed({{"Quakelocation", m_test->home.makeGameDir()}, {"Botbar", "99"}});
        start();
        QCOMPARE(Ixomain->Botbar->value(), 31);
        QCOMPARE(Ixomain->Botnum->text(), QStringLiteral("99"));
    }

    void badStoredNumberIsReportedAndStartUpCarriesOn()
    {
        seed({{"Quakelocation", m_test->home.makeGameDir()},
              {"Botbar", "seven"},
              {"Useteamplay", "1"}});
        start();
        QCOMPARE(m_test->answerer.texts(), QStringList{"'seven' is not a valid integer value."});
        QCOMPARE(m_test->answerer.boxes().first().caption,
                 QStringLiteral("Runbolt for Ixo II 0.3"));
        QCOMPARE(m_test->answerer.boxes().first().icon, QMessageBox::Critical);
        QCOMPARE(Ixomain->Botbar->value(), 3);
        QCOMPARE(Ixomain->Botnum->text(), QStringLiteral("3"));
        QVERIFY(Ixomain->Useteamplay->isChecked());
    }

    void customMapsOnAndOff()
    {
        const QString game = m_test->home.makeGameDir();
        for (const char *name : {"q2ctf5.bsp", "Arena.bsp", "b-side.bsp", "notes.txt"})
            TestHome::writeBytes(game + QStringLiteral("/baseq2/maps/") + QLatin1String(name), "x");
        seed({{"Quakelocation", game}});
        start();
        Ixomain->Mapbox->setCurrentIndex(9);
        QCOMPARE(Ixomain->Mapbox->currentText(), QStringLiteral("base2"));

        QTest::mouseClick(Ixomain->Usecustommaps, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(Ixomain->Usecustommaps->isChecked());
        QCOMPARE(comboItems(Ixomain->Mapbox),
                 QStringList({"Arena.bsp", "b-side.bsp", "q2ctf5.bsp"}));
        QCOMPARE(Ixomain->Mapbox->currentText(), QStringLiteral("Arena.bsp"));

        QTest::keyClick(Ixomain->Usecustommaps, Qt::Key_Space);
        QVERIFY(!Ixomain->Usecustommaps->isChecked());
        QCOMPARE(comboItems(Ixomain->Mapbox).size(), 46);
        QCOMPARE(Ixomain->Mapbox->currentText(), QStringLiteral("q2dm1"));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void customMapsWithoutGameDirectoryOnlyTick()
    {
        seed({{"Quakelocation", "Error"}});
        start();
        m_test->answerer.clear();
        Ixomain->Mapbox->setEditText(QStringLiteral("base3"));
        QTest::mouseClick(Ixomain->Usecustommaps, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(Ixomain->Usecustommaps->isChecked());
        QCOMPARE(comboItems(Ixomain->Mapbox).size(), 46);
        QCOMPARE(Ixomain->Mapbox->currentText(), QStringLiteral("base3"));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void unreadableMapDirectoryIsReportedAndNothingChanges()
    {
        const QString game = m_test->home.makeGameDir();
        QDir(game + QStringLiteral("/baseq2/maps")).removeRecursively();
        seed({{"Quakelocation", game}});
        start();
        Ixomain->Mapbox->setEditText(QStringLiteral("base3"));
        QTest::mouseClick(Ixomain->Usecustommaps, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        QVERIFY(m_test->answerer.texts().first().startsWith(
            QStringLiteral("Cannot read the map directory")));
        QVERIFY(m_test->answerer.texts().first().endsWith(QLatin1Char('.')));
        QVERIFY(Ixomain->Usecustommaps->isChecked());
        QCOMPARE(comboItems(Ixomain->Mapbox).size(), 46);
        QCOMPARE(Ixomain->Mapbox->currentText(), QStringLiteral("base3"));
    }

    void startsWithCustomListAndTheStoredMap()
    {
        const QString game = m_test->home.makeGameDir();
        for (const char *name : {"a.bsp", "b.bsp"})
            TestHome::writeBytes(game + QStringLiteral("/baseq2/maps/") + QLatin1String(name), "x");
        seed({{"Quakelocation", game}, {"Usecustommaps", "1"}, {"Mapbox", "b.bsp"}});
        start();
        QVERIFY(Ixomain->Usecustommaps->isChecked());
        QCOMPARE(comboItems(Ixomain->Mapbox), QStringList({"a.bsp", "b.bsp"}));
        QCOMPARE(Ixomain->Mapbox->currentText(), QStringLiteral("b.bsp"));
    }

    void failedCustomListingAtStartUpFallsBackToBuiltInMaps()
    {
        const QString game = m_test->home.makeGameDir();
        QDir(game + QStringLiteral("/baseq2/maps")).removeRecursively();
        seed({{"Quakelocation", game}, {"Usecustommaps", "1"}, {"Mapbox", "b.bsp"}});
        start();
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        QVERIFY(!Ixomain->Usecustommaps->isChecked());
        QCOMPARE(comboItems(Ixomain->Mapbox).size(), 46);
        QCOMPARE(Ixomain->Mapbox->currentText(), QStringLiteral("b.bsp"));
    }

    void menuAndButtonsShowTheSingleWindows()
    {
        seed({{"Quakelocation", m_test->home.makeGameDir()}});
        start();
        Ixomain->show();
        QTest::mouseClick(Ixomain->Viewsettings, Qt::LeftButton);
        QTRY_VERIFY(static_cast<QWidget *>(Gameplaysettings)->isVisible());
        Ixomain->Deatmatchflags1->trigger();
        QVERIFY(static_cast<QWidget *>(Gameplaysettings)->isVisible());
        const QWidgetList tops = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(tops.begin(), tops.end(),
                               [](QWidget *w) {
                                   return w->objectName() == QLatin1String("Gameplaysettings");
                               }),
                 1);
        Ixomain->Settings1->trigger();
        QVERIFY(static_cast<QWidget *>(Settings)->isVisible());
        Ixomain->About1->trigger();
        QVERIFY(static_cast<QWidget *>(Aboutform)->isVisible());
        // The main window stays usable meanwhile.
        QTest::keyClick(Ixomain->Botbar, Qt::Key_Right);
        QCOMPARE(Ixomain->Botnum->text(), QStringLiteral("4"));
        static_cast<QWidget *>(Aboutform)->close();
        QVERIFY(!static_cast<QWidget *>(Aboutform)->isVisible());
        QVERIFY(Aboutform != nullptr);
    }

    void closeOnLaunchToggles()
    {
        start();
        Ixomain->Closeonlaunch->trigger();
        QVERIFY(!Ixomain->Closeonlaunch->isChecked());
        Ixomain->Closeonlaunch->trigger();
        QVERIFY(Ixomain->Closeonlaunch->isChecked());
    }

    void launchStoresTheTenValuesWritesTheScriptAndStartsTheGame()
    {
        const QString game = m_test->home.makeGameDir();
        const QString record = installStandinGame(m_test->home, game);
        seed({{"Quakelocation", game}, {"Closeonlaunch", "0"}});
        start();
        QTest::keyClick(Ixomain->Botbar, Qt::Key_Left);
        Ixomain->Mapbox->setEditText(QStringLiteral("base1"));
        QTest::mouseClick(Ixomain->Useteamplay, Qt::LeftButton, {}, QPoint(5, 5));
        Customizeform->Playerteam->setText(QStringLiteral("Reds"));
        QTest::mouseClick(Ixomain->Launchquake, Qt::LeftButton);

        QSettings raw(m_test->home.settingsFile(), QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("Botbar")).toString(), QStringLiteral("2"));
        QCOMPARE(raw.value(QStringLiteral("Mapbox")).toString(), QStringLiteral("base1"));
        QCOMPARE(raw.value(QStringLiteral("Useteamplay")).toString(), QStringLiteral("1"));
        QCOMPARE(raw.value(QStringLiteral("Closeonlaunch")).toString(), QStringLiteral("0"));
        const QByteArray script = TestHome::readBytes(game + QStringLiteral("/baseq2/Runbolt.tmp"));
        QVERIFY(script.contains("\r\nmap base1\r\nixo_teamplay 1\r\ncmd ixo_join Reds\r\n"));
        QVERIFY(script.endsWith("ixo\r\nwait 100\r\n"));
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
        QVERIFY(TestHome::readBytes(record).startsWith(
            "cwd=" + QFile::encodeName(QDir(game).canonicalPath())));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void launchWithoutGameIsReportedInBothModes_data()
    {
        QTest::addColumn<QString>("closeOnLaunch");
        QTest::newRow("close on launch") << "1";
        QTest::newRow("stay open") << "0";
    }
    void launchWithoutGameIsReportedInBothModes()
    {
        QFETCH(QString, closeOnLaunch);
        const QString game = m_test->home.makeGameDir();
        seed({{"Quakelocation", game}, {"Closeonlaunch", closeOnLaunch}});
        start();
        QTest::mouseClick(Ixomain->Launchquake, Qt::LeftButton);
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        QCOMPARE(m_test->answerer.boxes().first().caption, QStringLiteral("Error"));
        QCOMPARE(m_test->answerer.boxes().first().text,
                 QStringLiteral("Quake2 directory not found!"));
        QCOMPARE(m_test->answerer.boxes().first().icon, QMessageBox::NoIcon);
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
        if (!firstRun)
            seed({{"Quakelocation", ""}, {"Closeonlaunch", "1"}});
        start();
        m_test->answerer.clear();
        const QString start = QDir::currentPath();
        QTest::keyClick(Ixomain->Botbar, Qt::Key_Right);
        QTest::mouseClick(Ixomain->Launchquake, Qt::LeftButton);
        QCOMPARE(m_test->answerer.texts(),
                 QStringList{"Runbolt does not know where Quake 2 is. Enter the Quake 2 "
                             "directory under Options, Settings, then launch again."});
        QCOMPARE(m_test->answerer.boxes().first().icon, QMessageBox::Critical);
        QSettings raw(m_test->home.settingsFile(), QSettings::IniFormat);
        QCOMPARE(raw.value(QStringLiteral("Botbar")).toString(), QStringLiteral("4"));
        QCOMPARE(QDir::currentPath(), start);
        QVERIFY(!QFile::exists(start + QStringLiteral("/Runbolt.tmp")));
    }

    void closeOnLaunchEndsTheProgramWithStatusZeroOnceTheGameRuns()
    {
        const QString game = m_test->home.makeGameDir();
        const QString record = installStandinGame(m_test->home, game);
        seed({{"Quakelocation", game}, {"Closeonlaunch", "1"}});
        const auto [status, output] = runProgram();
        QCOMPARE(status, 0);
        QCOMPARE(output, QByteArray());
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
    }

    void closeOnLaunchWithoutGameStaysOpen()
    {
        seed({{"Quakelocation", m_test->home.makeGameDir()}, {"Closeonlaunch", "1"}});
        const auto [status, output] = runProgram();
        QCOMPARE(status, 7);
        QCOMPARE(output, QByteArray("box: Quake2 directory not found!\n"));
    }

    void startUpWithoutAUsableMainWindowEndsWithNonZeroStatus()
    {
        // The settings file cannot be read at all: there is no main window to show.
        QDir().mkpath(m_test->home.settingsFile());
        const auto [status, output] = runProgram();
        QVERIFY(status != 0 && status != 7);
        QVERIFY2(output.startsWith("box: Cannot open file"), output.constData());
    }

private:
    void seed(const QList<std::pair<QString, QString>> &values) { seedStore(values); }
    void start() { m_test->start(); }

    QList<QWidget *> secondaryWindows() const
    {
        return {static_cast<QWidget *>(Customizeform), static_cast<QWidget *>(Gameplaysettings),
                static_cast<QWidget *>(Settings), static_cast<QWidget *>(Aboutform),
                static_cast<QWidget *>(Readmeform)};
    }

    std::pair<int, QByteArray> runProgram()
    {
        QProcess program;
        program.setProgram(QStringLiteral(RUNBOLT_LAUNCH_DRIVER));
        program.setWorkingDirectory(m_test->home.path());
        program.start();
        if (!program.waitForFinished(60000)) {
            program.kill();
            program.waitForFinished();
            return {-1, "timed out"};
        }
        return {program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -2,
                program.readAllStandardOutput()};
    }

    std::unique_ptr<WindowTest> m_test;
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
