// Runs the whole program, as its entry does, on the X display it is given, and opens
// every window and message box a user meets on a first run: the first-run message, the
// six windows and the launch script, an error box and the launch's "Error" box. For each
// it prints a line "<what>\t<caption>", the caption being the window's _NET_WM_NAME as
// the window system holds it (read with the xprop program named by RUNBOLT_XPROP).
// The game directory to store is RUNBOLT_CAPTIONS_GAME.
#include "app/application.h"
#include "app/windows.h"
#include "auxwin/about.h"
#include "auxwin/readme.h"
#include "auxwin/settings.h"
#include "bots/customize.h"
#include "controls.h"
#include "gameplay/limits.h"
#include "launch/preview.h"
#include "main/ixo1.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdio>

namespace {

QStringList seen;

// The window's _NET_WM_NAME, once the window system has it.
QString shownCaption(QWidget *window)
{
    const QString xprop = qEnvironmentVariable("RUNBOLT_XPROP");
    const QDeadlineTimer deadline(20000);
    QByteArray answer;
    do {
        QCoreApplication::processEvents();
        QProcess reader;
        reader.start(xprop, {QStringLiteral("-id"), QString::number(window->winId()),
                             QStringLiteral("-notype"), QStringLiteral("_NET_WM_NAME")});
        reader.waitForFinished(10000);
        answer = reader.readAllStandardOutput().trimmed();
        const QByteArray prefix = "_NET_WM_NAME = \"";
        if (answer.startsWith(prefix) && answer.endsWith('"'))
            return QString::fromUtf8(answer.mid(prefix.size(), answer.size() - prefix.size() - 1));
    } while (!deadline.hasExpired());
    return QStringLiteral("<no caption: %1>").arg(QString::fromLocal8Bit(answer));
}

void record(const QString &what, QWidget *window)
{
    seen.append(what + QLatin1Char('\t') + shownCaption(window));
}

void recordWindow(QWidget *window)
{
    if (window == nullptr || !window->isVisible())
        seen.append(QStringLiteral("<a window is not shown>"));
    else
        record(window->objectName(), window);
}

// The steps of a first run, once the main window shows.
void openEverything()
{
    recordWindow(Ixomain);
    findControl<QAction>(Ixomain, "Settings1")->trigger();
    recordWindow(Settings);
    findControl<QLineEdit>(Settings, "Quake2location")
        ->setText(qEnvironmentVariable("RUNBOLT_CAPTIONS_GAME"));
    QTest::mouseClick(findControl<QPushButton>(Settings, "Continuebutton"), Qt::LeftButton);
    // No roster file: the window opens after an error box.
    QTest::mouseClick(findControl<QPushButton>(Ixomain, "Botcustomize"), Qt::LeftButton);
    recordWindow(Customizeform);
    QTest::mouseClick(findControl<QPushButton>(Ixomain, "Viewsettings"), Qt::LeftButton);
    recordWindow(Gameplaysettings);
    findControl<QAction>(Ixomain, "About1")->trigger();
    recordWindow(Aboutform);
    findControl<QAction>(Ixomain, "Ixoreadme")->trigger();
    recordWindow(Readmeform);
    findControl<QAction>(Ixomain, "Showlaunchscript")->trigger();
    recordWindow(findControl<TScriptpreview>(Ixomain, "Scriptpreview"));
    // No game in the game directory: the launch says so.
    QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    // Every message box is recorded, then answered.
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, &app, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box->property("recorded").toBool())
            return;
        box->setProperty("recorded", true);
        record(QStringLiteral("box: ") + box->text(), box);
        box->button(QMessageBox::Ok)->click();
    });
    answer.start();

    QTimer steps;
    steps.setInterval(5);
    QObject::connect(&steps, &QTimer::timeout, &app, [&app, &steps] {
        if (Ixomain == nullptr || !Ixomain->isVisible())
            return;
        steps.stop();
        openEverything();
        app.exit(0);
    });
    steps.start();

    const int status = runRunbolt(app);
    for (const QString &line : seen)
        std::printf("%s\n", line.toUtf8().constData());
    return status;
}
