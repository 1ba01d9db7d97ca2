// Captions and icons as the window system shows them: the program runs on an X server of
// the test's own (Xvfb), opens every window and message box of a first run, and reads
// back each window's _NET_WM_NAME and _NET_WM_ICON with xprop. Qt would append an
// application display name to every title; none may be appended. Every window carries
// the program's icon in each of its sizes, for the task switcher and the title bar. In
// German, every caption is German. In both languages, no control cuts off its text and no
// label runs into a control beside it (the driver names any that does).
#include "testhome.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

class TestCaptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("Xvfb not found (Debian package xvfb): no X display to show the windows on");
        m_xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
        if (m_xprop.isEmpty())
            QSKIP("xprop not found (Debian package x11-utils): the captions cannot be read back");

        // The server picks a free display and writes its number to standard output.
        m_xvfb.setProgram(xvfb);
        m_xvfb.setArguments({QStringLiteral("-displayfd"), QStringLiteral("1"),
                             QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                             QStringLiteral("tcp")});
        m_xvfb.start();
        QVERIFY2(m_xvfb.waitForStarted(10000), qPrintable(m_xvfb.errorString()));
        const QDeadlineTimer deadline(30000);
        while (!m_xvfb.canReadLine() && m_xvfb.state() == QProcess::Running &&
               !deadline.hasExpired())
            m_xvfb.waitForReadyRead(1000);
        const QByteArray display = m_xvfb.readLine().trimmed();
        QVERIFY2(!display.isEmpty(), m_xvfb.readAllStandardError().constData());
        m_display = QStringLiteral(":") + QString::fromLatin1(display);
    }

    void cleanupTestCase()
    {
        if (m_xvfb.state() == QProcess::NotRunning)
            return;
        m_xvfb.terminate();
        if (!m_xvfb.waitForFinished(10000)) {
            m_xvfb.kill();
            m_xvfb.waitForFinished(10000);
        }
    }

    void everyWindowShowsItsOwnCaptionAndTheIcon_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("English")
            << "C.UTF-8"
            << QStringList{
                   "box: Please input the location of the Quake2 directory "
                   "in Options-Settings\tQuake2 directory message",
                   "Ixomain\tRunbolt for Ixo II 0.3",
                   "Settings\tSettings",
                   "box: Cannot open file botnames.cfg.\tRunbolt for Ixo II 0.3",
                   "Customizeform\tCustomize bots",
                   "Gameplaysettings\tGameplay Settings",
                   "Aboutform\tAbout Runbolt for Ixo II 0.3",
                   "Readmeform\tReadme.txt",
                   "Scriptpreview\tLaunch script",
                   "box: Quake2 directory not found!\tError",
               };
        QTest::newRow("German") << "de_DE.UTF-8"
                                << QStringList{
                                       "box: Bitte geben Sie den Ort des Quake2-Verzeichnisses "
                                       "unter Optionen-Einstellungen ein\tHinweis zum "
                                       "Quake2-Verzeichnis",
                                       "Ixomain\tRunbolt für Ixo II 0.3",
                                       "Settings\tEinstellungen",
                                       "box: Datei botnames.cfg kann nicht geöffnet werden.\t"
                                       "Runbolt für Ixo II 0.3",
                                       "Customizeform\tBots anpassen",
                                       "Gameplaysettings\tSpieleinstellungen",
                                       "Aboutform\tÜber Runbolt für Ixo II 0.3",
                                       "Readmeform\tReadme.txt",
                                       "Scriptpreview\tStartskript",
                                       "box: Quake2-Verzeichnis nicht gefunden!\tFehler",
                                   };
    }
    void everyWindowShowsItsOwnCaptionAndTheIcon()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        TestHome home; // a first run: nothing stored
        const QString game = home.makeGameDir();
        TestHome::writeBytes(game + QStringLiteral("/ixo/readme.txt"), "The readme");

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), m_display);
        environment.insert(QStringLiteral("RUNBOLT_XPROP"), m_xprop);
        environment.insert(QStringLiteral("RUNBOLT_CAPTIONS_GAME"), game);
        // The user's language, as a desktop session sets it.
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("LANG"), language);
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(home.path());
        program.start(QStringLiteral(RUNBOLT_CAPTION_DRIVER), QStringList());
        QVERIFY2(program.waitForFinished(120000), "the program did not end");
        QVERIFY2(program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0,
                 program.readAllStandardError().constData());

        const QStringList shown = QString::fromUtf8(program.readAllStandardOutput())
                                      .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The icon's every size, as the program holds it.
        const QString icon = QStringLiteral("\t16x16 24x24 32x32 48x48 64x64 128x128");
        for (QString &line : expected)
            line += icon;
        QCOMPARE(shown, expected);
    }

private:
    QProcess m_xvfb;
    QString m_display;
    QString m_xprop;
};

QTEST_GUILESS_MAIN(TestCaptions)
#include "test_captions.moc"
