// The program entry. The command line may choose a saved setup and launch it
// (runbolt --setup NAME --launch); without options it is ignored.
#include "app/application.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.runbolt"));
    return runRunbolt(app, QCoreApplication::arguments());
}
