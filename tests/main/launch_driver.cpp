// Runs the whole program, as the program entry does, and presses "&Launch Quake2" once
// the main window shows. The boxes it meets are answered and printed, one per line, to
// standard output. When the launcher is still running after the launch, it ends with
// status 7, so that a test can tell "ended by the launch" from "stayed open".
#include "app/application.h"
#include "app/windows.h"
#include "controls.h"
#include "main/ixo1.h"
#include "modalanswerer.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ModalAnswerer answerer;
    // Waits for the main window to show: start-up may run its own boxes first.
    QTimer press;
    press.setInterval(5);
    QObject::connect(&press, &QTimer::timeout, &app, [&app, &press] {
        if (Ixomain == nullptr || !Ixomain->isVisible())
            return;
        press.stop();
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        QTimer::singleShot(0, &app, [&app] { app.exit(7); });
    });
    press.start();
    const int status = runRunbolt(app);
    for (const QString &text : answerer.texts())
        std::printf("box: %s\n", qPrintable(text));
    return status;
}
