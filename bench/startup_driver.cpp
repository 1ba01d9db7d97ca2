// Runbolt's start-up as the program entry runs it (six windows from the seeded store, the
// main window shown), reported as startupreport.h describes. A start-up that meets a
// message box (an error, the first-run message) is a failed run: the box's text goes to
// standard error and the program ends with status 2.
#include "app/application.h"
#include "app/windows.h"
#include "main/ixo1.h"
#include "startupreport.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.runbolt"));
    bench::reportStartUp(
        app, [] { return static_cast<QWidget *>(Ixomain); },
        [] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            return box != nullptr ? QStringLiteral("box: ") + box->text() : QString();
        });
    return runRunbolt(app);
}
