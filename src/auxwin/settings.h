// The settings window, where the game directory is entered. The edit box is filled from
// the store once, at start-up, and keeps whatever the user typed from then on; only
// "Store settings" stores it, exactly as typed, and unlocks the main window's bot and
// readme controls. A status line tells, once the typing pauses, whether the directory
// holds the game and the Ixo add-on; nothing typed is ever refused.
//
// "Find" offers the Quake 2 installations found on this computer (gamesearch.h), each
// with a short status; choosing one puts its directory into the edit box, as typing it
// would. The search starts when the window is first shown, or at start-up when no game
// directory is stored yet, and runs away from the window's thread: the menu fills as
// the sources report.
#pragma once

#include <QWidget>

#include <atomic>
#include <memory>
#include <mutex>

class GameSearch;
class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;

class TSettings : public QWidget
{
    Q_OBJECT

public:
    explicit TSettings(QWidget *parent = nullptr);
    ~TSettings() override;

    // How long the typing must pause before the status line looks at the disk.
    static constexpr int TypingPauseMs = 300;

Q_SIGNALS:
    // "Store settings" stored the game directory.
    void gameDirectoryStored();

private:
    // The show handler: starts the search for installed games the first time.
    void showEvent(QShowEvent *event) override;

    // The event handlers, each named after its control and event.
    // "Store settings": stores the text unchanged, tells that a game directory is
    // stored (the main window then enables Botcustomize and Ixoreadme) and closes
    // (hides) the window.
    void ContinuebuttonClick();
    // "Browse…": picks a directory, starting at the typed one, into the edit box.
    // Nothing is stored.
    void BrowsebuttonClick();
    // An installation chosen under "Find": its directory into the edit box. Nothing is
    // stored.
    void FindmenuClick(QAction *chosen);
    // Tells in the status line what the typed directory holds, once the disk answers.
    void Quake2locationChange();
    // "Choose…" beside the Wine program: picks the program into its box. Nothing is
    // stored.
    void WinebrowseClick();

    // Makes the Wine program's label, box and button (outside Windows only).
    void makeWineprogram();

    // Makes "Find", its menu and the search that fills it.
    void makeFindbutton();
    // Shows the stored game directory, starts the search at a first run, and brings the
    // status line up to date when the user's typing pauses.
    void followGameDirectory();
    // Puts a directory into the edit box as a choice, not typing: the status line
    // tells about it at once.
    void chooseDirectory(const QString &directory);
    // Starts the search for installed games, once.
    void startGameSearch();
    // Brings the Find menu up to date with what the search has found.
    void updateFindmenu();

    QLabel *Label2;
    QLabel *Label1;
    QPushButton *Continuebutton;
    QLineEdit *Quake2location;
    QPushButton *Browsebutton;
    QPushButton *Findbutton;
    QMenu *Findmenu;
    QLabel *Gamestatus;
    QLabel *Winelabel = nullptr;
    QLineEdit *Wineprogram = nullptr;
    QPushButton *Winebrowse = nullptr;

    // Where the status line's looks at the disk hand in their answers: this window while
    // it lives, nothing once it is gone. The lock keeps the window from going while an
    // answer is posted to it.
    struct Lookout
    {
        std::mutex lock;
        TSettings *window = nullptr;
        std::atomic<quint64> latest = 0;
    };
    std::shared_ptr<Lookout> m_lookout;

    // Runs Quake2locationChange once the typing has paused.
    QTimer *m_typingPause;
    GameSearch *m_search;
    // The menu's last line while the search runs or when it found nothing.
    QAction *m_searchNote;
};
