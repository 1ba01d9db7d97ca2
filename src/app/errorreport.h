// The application's error report: an error escaping an event handler is shown in one
// box (stop icon, the application title as caption, the message with a full stop
// appended), the handler ends at the failing step and the program carries on.
#pragma once

#include "app/runbolterror.h"

#include <QMessageBox>
#include <QString>
#include <utility>

class QWidget;

// "Runbolt for Ixo II 0.3": the task-bar entry and the caption of every error box.
QString applicationTitle();

void showErrorBox(const RunboltError &error);

// Shows one of the program's own messages, modal, with a single OK button: the icon, the
// caption and the text as given, the box named for people and tests alike.
void showMessage(QMessageBox::Icon icon, const QString &caption, const QString &text,
                 const char *name, QWidget *parent = nullptr);

// Runs one step; an error escaping it goes to the error box. True when it completed.
template <class Step> bool reportErrors(Step &&step)
{
    try {
        std::forward<Step>(step)();
        return true;
    } catch (const RunboltError &error) {
        showErrorBox(error);
        return false;
    }
}

// Wraps a window's handler for connect(), so that no error ever crosses Qt's event
// loop: connect(button, &QPushButton::clicked, this, handler(this, &T::OKbuttonClick)).
template <class Window> auto handler(Window *window, void (Window::*method)())
{
    return [window, method]() { reportErrors([&] { (window->*method)(); }); };
}

// Shows a secondary window modeless: made visible, brought to the front, centred on
// the screen the first time; an already visible window is only brought to the front.
void showWindow(QWidget *window);

// Centres a top-level window on its screen.
void centreOnScreen(QWidget *window);
