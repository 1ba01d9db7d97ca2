// The settings window, where the game directory is entered. The edit box is filled from
// the store once, at start-up, and keeps whatever the user typed from then on; only
// "Store settings" stores it, exactly as typed, and unlocks the main window's bot and
// readme controls. A status line tells, once the typing pauses, whether the directory
// holds the game and the Ixo add-on; nothing typed is ever refused.
#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TSettings : public QWidget
{
    Q_OBJECT

public:
    explicit TSettings(QWidget *parent = nullptr);

    // "Store settings": stores the text unchanged, tells that a game directory is
    // stored (the main window then enables Botcustomize and Ixoreadme) and closes
    // (hides) the window.
    void ContinuebuttonClick();
    // "Browse…": picks a directory, starting at the typed one, into the edit box.
    // Nothing is stored.
    void BrowsebuttonClick();
    // Tells in the status line what the typed directory holds.
    void Quake2locationChange();

    // How long the typing must pause before the status line looks at the disk.
    static constexpr int TypingPauseMs = 300;

Q_SIGNALS:
    // "Store settings" stored the game directory.
    void gameDirectoryStored();

private:
    QLabel *Label2;
    QLabel *Label1;
    QPushButton *Continuebutton;
    QLineEdit *Quake2location;
    QPushButton *Browsebutton;
    QLabel *Gamestatus;

    // Runs Quake2locationChange once the typing has paused.
    QTimer *m_typingPause;
};
