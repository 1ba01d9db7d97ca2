// Runs the whole program, as the program entry does, and presses "&Launch Quake2" once
// the main window shows. The boxes it meets are answered and printed, one per line, to
// standard output. When the launcher is still running after the launch, it ends with
// status 7, so that a test can tell "ended by the launch" from "stayed open".
//
//   launch_driver [--captions] [--no-press] [the program's own options]
//
// --captions first prints the captions the main window shows in the user's language:
// its title, its File menu and its launch button. Every line is UTF-8. --no-press
// leaves the launch to the program (its --launch): the driver only ends it with status
// 7 once the main window shows and what the program queued at start-up has run. Every
// other argument goes to the program as its command line.
#include "app/application.h"
#include "app/windows.h"
#include "controls.h"
#include "main/ixo1.h"
#include "modalanswerer.h"

#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QStringList arguments = app.arguments();
    const bool captions = arguments.removeAll(QStringLiteral("--captions")) > 0;
    const bool press = arguments.removeAll(QStringLiteral("--no-press")) == 0;
    ModalAnswerer answerer;
    // Waits for the main window to show: start-up may run its own boxes first.
    QTimer pressing;
    pressing.setInterval(5);
    QObject::connect(&pressing, &QTimer::timeout, &app, [&app, &pressing, captions, press] {
        if (Ixomain == nullptr || !Ixomain->isVisible())
            return;
        pressing.stop();
        if (!press) {
            QTimer::singleShot(0, &app, [&app] { app.exit(7); });
            return;
        }
        auto *launch = findControl<QPushButton>(Ixomain, "Launchquake");
        if (captions) {
            // Printed at once: a launch that closes the program never returns here.
            std::printf("window: %s\nmenu: %s\nbutton: %s\n",
                        Ixomain->windowTitle().toUtf8().constData(),
                        findControl<QMenu>(Ixomain, "File1")->title().toUtf8().constData(),
                        launch->text().toUtf8().constData());
            std::fflush(stdout);
        }
        QTest::mouseClick(launch, Qt::LeftButton);
        QTimer::singleShot(0, &app, [&app] { app.exit(7); });
    });
    pressing.start();
    const int status = runRunbolt(app, arguments);
    for (const QString &text : answerer.texts())
        std::printf("box: %s\n", text.toUtf8().constData());
    return status;
}
