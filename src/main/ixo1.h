// The main window: bot count, map, the add-on's options, the two rule switches, the
// menus that open the other windows, and "&Launch Quake2". It fills its controls from
// the settings store at construction (or, on a first run, seeds the store) and stores
// nothing itself: the launch stores its choices.
#pragma once

#include <QMainWindow>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QSlider;
class TScriptpreview;
struct LaunchChoices;
struct Setup;

class TIxomain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TIxomain(QWidget *parent = nullptr);

    // The launch choices as the windows hold them now: this window's controls, and
    // what the other windows add through the source set with setOtherChoices.
    LaunchChoices launchChoices() const;

    // What the other windows add to the launch choices (the player's team, the live
    // limits); set once where the window set is built.
    void setOtherChoices(std::function<void(LaunchChoices &)> source);
    // True while a game directory is known: the bot and readme controls are enabled.
    bool gameDirectoryKnown() const;
    // A game directory has been stored: enables Botcustomize and Ixoreadme.
    void gameDirectoryStored();
    // Limits were chosen in the gameplay window: sets "Enable limits" (stored at the
    // next launch).
    void setLimitsEnabled(bool enabled);

    // Puts a setup's bots, map and switches into the controls as the user's moves and
    // clicks would, their handlers running as on those. Nothing is stored.
    void chooseSetup(const Setup &setup);
    // What runs first at every launch (storing what a chosen setup put into another
    // window); set once where the window set is built.
    void setBeforeLaunch(std::function<void()> step);
    // Launches as "&Launch Quake2" does.
    void launch();

Q_SIGNALS:
    // The buttons and menu items that open the other windows ask for them here.
    void customizeWanted();
    void gameplayWanted();
    void settingsWanted();
    void readmeWanted();
    void aboutWanted();
    // File, Setups: a saved setup was chosen, or saving or managing setups asked for.
    void setupChosen(const QString &name);
    void saveSetupWanted();
    void manageSetupsWanted();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The event handlers, each named after its control and event.
    void Exit1Click();
    void Updatenumlabel();
    void BotcustomizeClick();
    void ViewsettingsClick();
    void Settings1Click();
    void Deatmatchflags1Click();
    void IxoreadmeClick();
    void CloseonlaunchClick();
    void UsecustommapsClick();
    void LaunchquakeClick();
    void About1Click();
    void ShowlaunchscriptClick();
    void SetupsShow();
    void SavesetupClick();
    void ManagesetupsClick();

    QMenuBar *MainMenu1;
    QMenu *File1;
    QAction *Exit1;
    QMenu *Help1;
    QAction *About1;
    QMenu *Options1;
    QAction *Settings1;
    QGroupBox *BotGroupBox;
    QGroupBox *MapGroupBox;
    QGroupBox *Advanced;
    QGroupBox *Limits;
    QSlider *Botbar;
    QLabel *Botnumlabel;
    QLabel *Botnum;
    QPushButton *Botcustomize;
    QComboBox *Mapbox;
    QCheckBox *Usecustommaps;
    QComboBox *Hiddenmaplist;
    QCheckBox *Deathmatch;
    QCheckBox *Uselimits;
    QPushButton *Viewsettings;
    QCheckBox *Useteamplay;
    QCheckBox *Usefastweapons;
    QCheckBox *Useviewableweapons;
    QCheckBox *Useixopath;
    QPushButton *Launchquake;
    QAction *Deatmatchflags1;
    QAction *Ixoreadme;
    QAction *N1;
    QAction *Closeonlaunch;
    QListWidget *Customfilelist;
    QAction *N2;
    QAction *N3;
    QAction *Showlaunchscript;
    QMenu *Setups1;
    QAction *Savesetup1;
    QAction *Managesetups1;
    QAction *N4;
    QAction *N5;
    TScriptpreview *Scriptpreview;

    std::function<void(LaunchChoices &)> m_otherChoices;
    std::function<void()> m_beforeLaunch;
    // The File, Setups items of the saved setups, made anew each time the menu opens.
    QList<QAction *> m_setupItems;

    void buildControls();
    // The four group boxes of the client area.
    void buildBotGroup(QWidget *client);
    void buildMapGroup(QWidget *client);
    void buildAdvancedGroup(QWidget *client);
    void buildLimitsGroup(QWidget *client);
    void buildMenu();
    void readStoredChoices();
};
