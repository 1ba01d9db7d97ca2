// Start-up: the application title, the hint settings and the six windows, created
// once in a fixed order (the main window first: on a first run it seeds the store
// before the gameplay settings window reads it).
#pragma once

#include <memory>

class QApplication;
class QCoreApplication;
class QLocale;
class QObject;
class QString;
class QTranslator;
class QWidget;

// Owns the six windows from creation to the end of the program and sets the window
// references; while it lives, Enter presses the focused push button in every window.
// Creating it can fail with a RunboltError only when no usable main window results.
class WindowSet
{
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

private:
    std::unique_ptr<QObject> m_enterPressesButtons;
    std::unique_ptr<QWidget> m_windows[6];
};

// Hints shown after a 1000 ms pause, on lime green.
void applyHintSettings();

// Where the program's translations are: share/runbolt/translations beside the program's
// own directory (bin), or on Windows translations in the program's directory.
QString translationDirectory();

// Installs Runbolt's translation for the locale's languages, runbolt_<language>.qm from
// the directory, and with it Qt's own for the same language (its dialogs and buttons).
// Gives the translation, owned by the application (deleting it takes it out again), or
// nullptr when the directory holds none for these languages: the texts stay English.
QTranslator *loadTranslation(QCoreApplication &app, const QLocale &locale,
                             const QString &directory);

// Loads the translation for the user's language, sets the title, creates the windows,
// shows the main window centred and runs the event loop. Returns the program's exit
// status: 0, or non-zero when start-up failed.
int runRunbolt(QApplication &app);
