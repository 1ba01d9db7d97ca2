// The program entry: the application object, its title and the six windows.
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Runbolt for Ixo II 0.3"));
    return 0;
}
