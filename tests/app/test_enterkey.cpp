// Enter and Return press the push button that has the keyboard focus, in every window,
// as Space does: each window opened through the main window, each button focused and
// given the key.
#include "app/windows.h"
#include "auxwin/about.h"
#include "auxwin/readme.h"
#include "auxwin/settings.h"
#include "bots/customize.h"
#include "gameplay/limits.h"
#include "launch/preview.h"
#include "main/ixo1.h"
#include "windowtest.h"

#include <QAction>
#include <QFileDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

class TestEnterKey : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Printing asks a print system that is not there: no real printer is ever used.
        QVERIFY(m_noPrintSystem.isValid());
        qputenv("CUPS_SERVER",
                QFile::encodeName(m_noPrintSystem.filePath(QStringLiteral("cups.sock"))));
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
    }
    void init()
    {
        m_test = std::make_unique<WindowTest>();
        const QString game = m_test->home.makeGameDir();
        TestHome::writeBytes(game + QStringLiteral("/ixo/botnames.cfg"),
                             "Bot0 Male 1 Red 1 10\r\nend\r\n");
        TestHome::writeBytes(game + QStringLiteral("/ixo/readme.txt"), "The readme");
        seedStore({{Stored::Quakelocation, game}, {Stored::Closeonlaunch, "0"}});
        m_test->start();
        Ixomain->show();
        // The directory dialog of "Browse…" is closed as soon as it is open.
        m_dialogCloser =
            std::make_unique<PollingAnswerer>(answering<QFileDialog>([](QFileDialog *dialog) {
                dialog->reject();
                return false;
            }));
    }
    void cleanup()
    {
        m_dialogCloser.reset();
        m_test.reset();
    }

    void pressesTheFocusedButton_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        const std::pair<const char *, const char *> buttons[] = {
            {"Ixomain", "Botcustomize"},      {"Ixomain", "Viewsettings"},
            {"Customizeform", "Addbutton"},   {"Customizeform", "Deletebutton"},
            {"Customizeform", "OKbutton"},    {"Customizeform", "Cancelbutton"},
            {"Gameplaysettings", "OKbutton"}, {"Gameplaysettings", "Cancelbutton"},
            {"Settings", "Continuebutton"},   {"Settings", "Browsebutton"},
            {"Aboutform", "Button1"},         {"Readmeform", "OKbutton"},
            {"Readmeform", "Printbutton"},    {"Scriptpreview", "Closebutton"},
        };
        for (const auto &[window, button] : buttons) {
            for (const char *key : {"Return", "keypad Enter"})
                QTest::addRow("%s %s, %s", window, button, key)
                    << QString::fromLatin1(window) << QString::fromLatin1(button);
        }
    }
    void pressesTheFocusedButton()
    {
        QFETCH(QString, window);
        QFETCH(QString, button);
        const bool keypad = QByteArray(QTest::currentDataTag()).endsWith("keypad Enter");
        QWidget *shown = open(window);
        QVERIFY(shown != nullptr && shown->isVisible());
        auto *pressed = shown->findChild<QPushButton *>(button);
        QVERIFY(pressed != nullptr);
        QVERIFY(pressed->focusPolicy() & Qt::TabFocus);
        pressed->setFocus(Qt::TabFocusReason);
        QSignalSpy clicked(pressed, &QPushButton::clicked);
        QTest::keyClick(pressed, keypad ? Qt::Key_Enter : Qt::Key_Return,
                        keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(clicked.count(), 1);
    }

    void heldEnterPressesOnce()
    {
        QWidget *shown = open(QStringLiteral("Customizeform"));
        QSignalSpy clicked(findControl<QPushButton>(Customizeform, "Addbutton"),
                           &QPushButton::clicked);
        findControl<QPushButton>(Customizeform, "Addbutton")->setFocus(Qt::TabFocusReason);
        QTest::keyPress(findControl<QPushButton>(Customizeform, "Addbutton"), Qt::Key_Return);
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"),
                           true);
        QApplication::sendEvent(findControl<QPushButton>(Customizeform, "Addbutton"), &repeated);
        QTest::keyRelease(findControl<QPushButton>(Customizeform, "Addbutton"), Qt::Key_Return);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(findControl<QListWidget>(Customizeform, "Botlist")->count(), 2);
        QVERIFY(shown->isVisible());
    }

private:
    // Opens a window as the user does, through the main window.
    static QWidget *open(const QString &window)
    {
        if (window == QLatin1String("Ixomain"))
            return Ixomain;
        if (window == QLatin1String("Customizeform"))
            QTest::mouseClick(findControl<QPushButton>(Ixomain, "Botcustomize"), Qt::LeftButton);
        else if (window == QLatin1String("Gameplaysettings"))
            QTest::mouseClick(findControl<QPushButton>(Ixomain, "Viewsettings"), Qt::LeftButton);
        else if (window == QLatin1String("Settings"))
            findControl<QAction>(Ixomain, "Settings1")->trigger();
        else if (window == QLatin1String("Aboutform"))
            findControl<QAction>(Ixomain, "About1")->trigger();
        else if (window == QLatin1String("Readmeform"))
            findControl<QAction>(Ixomain, "Ixoreadme")->trigger();
        else if (window == QLatin1String("Scriptpreview"))
            findControl<QAction>(Ixomain, "Showlaunchscript")->trigger();
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->objectName() == window)
                return top;
        }
        return nullptr;
    }

    QTemporaryDir m_noPrintSystem;
    std::unique_ptr<PollingAnswerer> m_dialogCloser;
    std::unique_ptr<WindowTest> m_test;
};

QTEST_MAIN(TestEnterKey)
#include "test_enterkey.moc"
