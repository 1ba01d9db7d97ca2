// Runs the whole program, as the program entry does, and presses "&Launch Quake2" once
// the main window shows. The boxes it meets are answered and printed, one per line, to
// standard output. When the launcher is still running after the launch, it ends with
// status 7, so that a test can tell "ended by the launch" from "stayed open".
//
//   launch_driver [--captions]
//
// --captions first prints the captions the main window shows in the user's language:
// its title, its File menu and its launch button. Every line is UTF-8.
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
    const bool captions = app.arguments().contains(QStringLiteral("--captions"));
    ModalAnswerer answerer;
    // Waits for the main window to show: start-up may run its own boxes first.
    QTimer press;
    press.setInterval(5);
    QObject::connect(&press, &QTimer::timeout, &app, [&app, &press, captions] {
        if (Ixomain == nullptr || !Ixomain->isVisible())
            return;
        press.stop();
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
    press.start();
    const int status = runRunbolt(app);
    for (const QString &text : answerer.texts())
        std::printf("box: %s\n", text.toUtf8().constData());
    return status;
}
