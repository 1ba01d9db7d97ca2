// The main window: bot count, map, the add-on's options, the two rule switches, the
// menus that open the other windows, and "&Launch Quake2". It fills its controls from
// the settings store at construction (or, on a first run, seeds the store) and stores
// nothing itself: the launch stores its choices.
#pragma once

#include <QMainWindow>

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

class TIxomain : public QMainWindow
{
    Q_OBJECT

public:
    explicit TIxomain(QWidget *parent = nullptr);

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
    TScriptpreview *Scriptpreview;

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

    // The launch choices as the windows hold them now.
    LaunchChoices launchChoices() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void buildMenu();
    void readStoredChoices();
};
