// Start-up: the translation, the application title, the program's icon and the hint
// settings; then the window set (app/windows.h) is created and the main window shown.
#pragma once

class QApplication;
class QCoreApplication;
class QIcon;
class QLocale;
class QString;
#include <QStringList>
class QTranslator;

// The program's icon in the sizes the desktops ask a window for (16 to 128 pixels), from the
// resource compiled into the program.
QIcon programIcon();

// Hints shown after a 1000 ms pause, on lime green.
void applyHintSettings();

// Installs Runbolt's translation for the locale's languages, runbolt_<language>.qm from
// the directory, and with it Qt's own for the same language (its dialogs and buttons):
// qtbase_<language>.qm from the same directory, or else from the system's Qt.
// Gives the translation, owned by the application (deleting it takes it out again), or
// nullptr when the directory holds none for these languages: the texts stay English.
QTranslator *loadTranslation(QCoreApplication &app, const QLocale &locale,
                             const QString &directory);

// Loads the translation for the user's language, sets the title and the icon every window
// shows, creates the windows, shows the main window centred and runs the event loop.
// Returns the program's exit status: 0, or non-zero when start-up failed.
//
// The arguments (the program's name first) may ask for a saved setup: "--setup NAME"
// starts with that setup chosen, and "--launch" launches once the main window shows (the
// setup's match, or without --setup the choices as stored). A command line that cannot be
// followed (an unknown option, a setup that does not exist) is told on standard error
// and in the error box, and the program ends with status 2. Without options, start-up
// is as it always was.
int runRunbolt(QApplication &app, const QStringList &arguments);
int runRunbolt(QApplication &app);
