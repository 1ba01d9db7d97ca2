// The baseline of the start-up figure: a Qt program that shows one empty window and
// ends after the event loop has run once. It prints when the window was shown as
// "shown <nanoseconds>" on the monotonic clock, as bench_startup_driver does.
//
// With "--label" the window holds one line of text, which makes the program load the
// font database and a font as every window with a caption does: the difference
// between the two runs is what any text costs, Runbolt's or not.
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <ctime>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0)
        new QLabel(QStringLiteral("Runbolt for Ixo II 0.3"), &window);
    window.show();
    QTimer::singleShot(0, &app, [&app] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("shown %lld\n",
                    static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
        std::fflush(stdout);
        app.quit();
    });
    return app.exec();
}
