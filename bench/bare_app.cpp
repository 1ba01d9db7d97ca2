// The baselines of the start-up figure, reported as startupreport.h describes:
//
//   bench_bare_app --recipe <file>   the windows of a widget recipe (widgetrecipe.h):
//                                    Runbolt's six windows built again with plain Qt
//                                    classes, the same kinds and number of widgets with
//                                    the same captions, fonts and items; the first shown
//   bench_bare_app --label           a main window with a menu bar and one label
//
// Neither reads settings, fits captions or does anything else of Runbolt's own.
#include "startupreport.h"
#include "widgetrecipe.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget *shown = nullptr;
    if (argc == 3 && std::strcmp(argv[1], "--recipe") == 0) {
        QFile file(QFile::decodeName(argv[2]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "bench_bare_app: %s cannot be read\n", argv[2]);
            return 1;
        }
        QString failure;
        const QList<QWidget *> windows = bench::buildFromRecipe(file.readAll(), failure);
        if (windows.isEmpty()) {
            std::fprintf(stderr, "bench_bare_app: %s\n", qPrintable(failure));
            return 1;
        }
        shown = windows.first();
    } else if (argc == 2 && std::strcmp(argv[1], "--label") == 0) {
        auto *window = new QMainWindow;
        window->menuBar()->addMenu(QStringLiteral("&File"));
        window->setCentralWidget(new QLabel(QStringLiteral("Runbolt for Ixo II 0.3")));
        shown = window;
    } else {
        std::fprintf(stderr, "usage: bench_bare_app --recipe <file> | --label\n");
        return 1;
    }
    bench::reportStartUp(app, [shown] { return shown; });
    shown->show();
    return app.exec();
}
