// The window set: the six windows, created once in a fixed order, and the six
// application-wide references to them, each valid while the set lives.
//
// Windows never reach into each other's controls. Each offers the few values and
// signals the others need (the bot window's player team, the gameplay window's live
// limits and "limits chosen", the settings window's "game directory stored", the main
// window's requests to open a window), and the set connects them once, when it is
// built. No window header includes another's.
#pragma once

#include <QString>
#include <memory>

class QObject;
class QWidget;
class TIxomain;
class TCustomizeform;
class TGameplaysettings;
class TSettings;
class TAboutform;
class TReadmeform;
struct Setup;

extern TIxomain *Ixomain;
extern TCustomizeform *Customizeform;
extern TGameplaysettings *Gameplaysettings;
extern TSettings *Settings;
extern TAboutform *Aboutform;
extern TReadmeform *Readmeform;

// Owns the six windows from creation to the end of the program and sets the window
// references; while it lives, Enter presses the focused push button in every window.
// The main window comes first: on a first run it seeds the store before the gameplay
// settings window reads it. Creating the set can fail with a RunboltError only when no
// usable main window results.
class WindowSet
{
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet &) = delete;
    WindowSet &operator=(const WindowSet &) = delete;

    // Chooses the saved setup of that name: its values go into the windows as the user's
    // changes would, and nothing is stored until the next launch. What of it cannot be
    // read is told in a box. Fails when there is no such setup or the setups cannot be
    // read.
    void chooseSetup(const QString &name);

private:
    // Connects the windows' doors to each other, once all six exist.
    void connectWindows();
    // The match the windows hold now, as a setup.
    static Setup currentSetup();
    void showManageSetups();

    std::unique_ptr<QObject> m_enterPressesButtons;
    std::unique_ptr<QWidget> m_windows[6];
    // Made when first asked for.
    std::unique_ptr<QWidget> m_manageSetups;
};
