// Runbolt's start-up as the program entry runs it, ended after the main window has
// shown and the event loop has run once. It prints when that happened as
// "shown <nanoseconds>" on the monotonic clock, so that the caller can measure from
// the moment it started the process. A start-up that never shows the main window (an
// error box, the first-run message) is a failed run: the program prints the box's text
// on standard error and ends with status 2.
#include "app/application.h"
#include "app/windows.h"
#include "main/ixo1.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // A zero timer first fires when the event loop runs, right after the main window
    // has been shown.
    QTimer shown;
    shown.setInterval(0);
    QObject::connect(&shown, &QTimer::timeout, &app, [&app, &shown] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "box: %s\n", qPrintable(box->text()));
            std::exit(2);
        }
        if (Ixomain == nullptr || !Ixomain->isVisible())
            return;
        shown.stop();
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("shown %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        app.quit();
    });
    shown.start();
    return runRunbolt(app);
}
