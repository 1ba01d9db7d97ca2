#include "app/errorreport.h"

#include "app/formkit.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

QString applicationTitle()
{
    //: The program's name and version: the task-bar entry and every error box's caption.
    return QCoreApplication::translate("Application", "Runbolt for Ixo II 0.3");
}

void showErrorBox(const RunboltError &error)
{
    showMessage(QMessageBox::Critical, applicationTitle(), error.message() + QLatin1Char('.'),
                "ErrorBox", QApplication::activeWindow());
}

void showMessage(QMessageBox::Icon icon, const QString &caption, const QString &text,
                 const char *name, QWidget *parent)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.setObjectName(QString::fromLatin1(name));
    box.exec();
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen =
        window->screen() != nullptr ? window->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void showWindow(QWidget *window)
{
    if (takeFirstShowing(window)) {
        // A window fits its captions just before it first shows: the centring takes the
        // size it shows with.
        prepareFirstShow(window);
        centreOnScreen(window);
    }
    window->show();
    window->raise();
    window->activateWindow();
}
