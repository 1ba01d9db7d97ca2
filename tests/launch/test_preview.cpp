// The launch script preview shows exactly what the next launch writes, and stores and
// writes nothing itself.
#include "app/windows.h"
#include "bots/customize.h"
#include "gameplay/limits.h"
#include "launch/preview.h"
#include "main/ixo1.h"
#include "windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QtTest>

class TestPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_test = std::make_unique<WindowTest>(); }
    void cleanup() { m_test.reset(); }

    void previewEqualsTheScriptTheLaunchWrites_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("as stored") << "";
        QTest::newRow("no bots") << "nobots";
        QTest::newRow("teamplay with team") << "team";
        QTest::newRow("flags and limits") << "flags";
        QTest::newRow("custom map") << "custom";
    }
    void previewEqualsTheScriptTheLaunchWrites()
    {
        QFETCH(QString, state);
        const QString game = m_test->home.makeGameDir();
        TestHome::writeBytes(game + QStringLiteral("/baseq2/maps/arena.bsp"), "x");
        seedStore({{"Quakelocation", game}, {"Closeonlaunch", "0"}, {"Total", "1044"}});
        m_test->start();
        if (state == QLatin1String("nobots")) {
            QTest::keyClick(Ixomain->Botbar, Qt::Key_Home);
        } else if (state == QLatin1String("team")) {
            Ixomain->Useteamplay->setChecked(true);
            Customizeform->Playerteam->setText(QStringLiteral("Blue team"));
        } else if (state == QLatin1String("flags")) {
            Ixomain->Deathmatch->setChecked(true);
            Ixomain->Uselimits->setChecked(true);
            Gameplaysettings->Fragcheckbox->setChecked(true);
            Gameplaysettings->Timecheckbox->setChecked(true);
            QTest::keyClick(Gameplaysettings->Timebar, Qt::Key_PageUp);
        } else if (state == QLatin1String("custom")) {
            QTest::mouseClick(Ixomain->Usecustommaps, Qt::LeftButton, {}, QPoint(5, 5));
        }
        const QByteArray settingsBefore = TestHome::readBytes(m_test->home.settingsFile());

        Ixomain->Showlaunchscript->trigger();
        QVERIFY(Ixomain->Scriptpreview->isVisible());
        const QString shown = Ixomain->Scriptpreview->Scripttext->toPlainText();
        QCOMPARE(TestHome::readBytes(m_test->home.settingsFile()), settingsBefore);
        QVERIFY(!QFile::exists(game + QStringLiteral("/baseq2/Runbolt.tmp")));
        QVERIFY(Ixomain->Scriptpreview->Commandlabel->text().contains(
            QStringLiteral("\" +set game ixo +deathmatch 1 +exec runbolt.tmp\"")));

        QTest::mouseClick(Ixomain->Launchquake, Qt::LeftButton);
        const QByteArray written =
            TestHome::readBytes(game + QStringLiteral("/baseq2/Runbolt.tmp"));
        QCOMPARE((shown + QLatin1Char('\n')).toLatin1().replace("\n", "\r\n"), written);
    }

    void previewUpdatesWhenOpenedAgain()
    {
        seedStore({{"Quakelocation", m_test->home.makeGameDir()}});
        m_test->start();
        Ixomain->Showlaunchscript->trigger();
        QVERIFY(Ixomain->Scriptpreview->Scripttext->toPlainText().contains(
            QStringLiteral("map q2dm1")));
        Ixomain->Mapbox->setEditText(QStringLiteral("base3"));
        Ixomain->Showlaunchscript->trigger();
        QVERIFY(Ixomain->Scriptpreview->Scripttext->toPlainText().contains(
            QStringLiteral("map base3")));
        QVERIFY(Ixomain->Scriptpreview->Scripttext->isReadOnly());
    }

private:
    std::unique_ptr<WindowTest> m_test;
};

QTEST_MAIN(TestPreview)
#include "test_preview.moc"
