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
        seedStore(
            {{Stored::Quakelocation, game}, {Stored::Closeonlaunch, "0"}, {Stored::Total, "1044"}});
        m_test->start();
        if (state == QLatin1String("nobots")) {
            QTest::keyClick(findControl<QSlider>(Ixomain, "Botbar"), Qt::Key_Home);
        } else if (state == QLatin1String("team")) {
            findControl<QCheckBox>(Ixomain, "Useteamplay")->setChecked(true);
            findControl<QLineEdit>(Customizeform, "Playerteam")
                ->setText(QStringLiteral("Blue team"));
        } else if (state == QLatin1String("flags")) {
            findControl<QCheckBox>(Ixomain, "Deathmatch")->setChecked(true);
            findControl<QCheckBox>(Ixomain, "Uselimits")->setChecked(true);
            findControl<QCheckBox>(Gameplaysettings, "Fragcheckbox")->setChecked(true);
            findControl<QCheckBox>(Gameplaysettings, "Timecheckbox")->setChecked(true);
            QTest::keyClick(findControl<QSlider>(Gameplaysettings, "Timebar"), Qt::Key_PageUp);
        } else if (state == QLatin1String("custom")) {
            QTest::mouseClick(findControl<QCheckBox>(Ixomain, "Usecustommaps"), Qt::LeftButton, {},
                              QPoint(5, 5));
        }
        const QByteArray settingsBefore = m_test->home.storeSnapshot();

        findControl<QAction>(Ixomain, "Showlaunchscript")->trigger();
        QVERIFY(findControl<TScriptpreview>(Ixomain, "Scriptpreview")->isVisible());
        const QString shown =
            findControl<QPlainTextEdit>(findControl<TScriptpreview>(Ixomain, "Scriptpreview"),
                                        "Scripttext")
                ->toPlainText();
        QCOMPARE(m_test->home.storeSnapshot(), settingsBefore);
        QVERIFY(!QFile::exists(game + QStringLiteral("/baseq2/Runbolt.tmp")));
        QVERIFY(
            findControl<QLabel>(findControl<TScriptpreview>(Ixomain, "Scriptpreview"),
                                "Commandlabel")
                ->text()
                .contains(QStringLiteral("\" +set game ixo +deathmatch 1 +exec runbolt.tmp\"")));

        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        const QByteArray written =
            TestHome::readBytes(game + QStringLiteral("/baseq2/Runbolt.tmp"));
        QCOMPARE((shown + QLatin1Char('\n')).toLatin1().replace("\n", "\r\n"), written);
    }

    void previewUpdatesWhenOpenedAgain()
    {
        seedStore({{Stored::Quakelocation, m_test->home.makeGameDir()}});
        m_test->start();
        findControl<QAction>(Ixomain, "Showlaunchscript")->trigger();
        QVERIFY(findControl<QPlainTextEdit>(findControl<TScriptpreview>(Ixomain, "Scriptpreview"),
                                            "Scripttext")
                    ->toPlainText()
                    .contains(QStringLiteral("map q2dm1")));
        findControl<QComboBox>(Ixomain, "Mapbox")->setEditText(QStringLiteral("base3"));
        findControl<QAction>(Ixomain, "Showlaunchscript")->trigger();
        QVERIFY(findControl<QPlainTextEdit>(findControl<TScriptpreview>(Ixomain, "Scriptpreview"),
                                            "Scripttext")
                    ->toPlainText()
                    .contains(QStringLiteral("map base3")));
        QVERIFY(findControl<QPlainTextEdit>(findControl<TScriptpreview>(Ixomain, "Scriptpreview"),
                                            "Scripttext")
                    ->isReadOnly());
    }

    // Escape closes the preview from its text as from its button; Close does too.
    void escapeOrCloseEndsThePreview_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("Close") << false;
    }
    void escapeOrCloseEndsThePreview()
    {
        QFETCH(bool, escape);
        seedStore({{Stored::Quakelocation, m_test->home.makeGameDir()}});
        m_test->start();
        findControl<QAction>(Ixomain, "Showlaunchscript")->trigger();
        auto *preview = findControl<TScriptpreview>(Ixomain, "Scriptpreview");
        QVERIFY(preview->isVisible());
        preview->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(preview));
        auto *text = findControl<QPlainTextEdit>(preview, "Scripttext");
        text->setFocus();
        if (escape)
            QTest::keyClick(text, Qt::Key_Escape);
        else
            QTest::keyClick(findControl<QPushButton>(preview, "Closebutton"), Qt::Key_Space);
        QVERIFY(!preview->isVisible());
    }

private:
    std::unique_ptr<WindowTest> m_test;
};

QTEST_MAIN(TestPreview)
#include "test_preview.moc"
