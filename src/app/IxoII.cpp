// The program entry. Its windows come with the window set.
#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Runbolt"));
    return 0;
}
