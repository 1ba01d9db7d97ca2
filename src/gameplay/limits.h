// The gameplay settings window: the 19 deathmatch flags and the frag and time limits.
// It reads its whole state from the settings store once, when it is constructed; OK
// stores all 24 values and sets the main window's "Enable limits", Cancel and the
// close box only hide it. The launch reads the limits straight from its controls.
#pragma once

#include "gameplay/flags.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSlider;
class ValuesToStore;
struct LaunchChoices;
struct Setup;

class TGameplaysettings : public QWidget
{
    Q_OBJECT

public:
    explicit TGameplaysettings(QWidget *parent = nullptr);

    // The frag and time limits as the controls hold them now, put into the launch
    // choices: the launch reads them live, not from the store.
    void addLiveLimits(LaunchChoices &choices) const;
    // The flags as the check boxes hold them now.
    FlagStates flagStates() const;

    // Puts a setup's flags and limits into the controls as the user's clicks and moves
    // would, their handlers running as on those. Nothing is stored: the flags reach a
    // launch once storeChosenSetup (or OK) stores them.
    void chooseSetup(const Setup &setup);
    // Stores the 24 values as OK does when a chosen setup changed the controls and no OK
    // has stored them since; otherwise nothing. The launch runs it first.
    void storeChosenSetup();

Q_SIGNALS:
    // OK stored the values: `chosen` when either limit is switched on.
    void limitsChosen(bool chosen);

private:
    // The event handlers, each named after its control and event.
    void FragcheckboxClick();
    void TimecheckboxClick();
    void FragbarChange();
    void TimebarChange();
    void OKbuttonClick();
    void CancelbuttonClick();

    QGroupBox *Fraglimitbox;
    QCheckBox *Fragcheckbox;
    QSlider *Fragbar;
    QLabel *Fragnumber;
    QLabel *Fraglabel;
    QGroupBox *Timelimitbox;
    QCheckBox *Timecheckbox;
    QSlider *Timebar;
    QLabel *Timenumber;
    QLabel *Timelabel;
    QGroupBox *DMFlagbox;
    // The flag check boxes, each named as its flag (and its stored value).
    QCheckBox *Nohealth;
    QCheckBox *Nopowerups;
    QCheckBox *Weaponsstay;
    QCheckBox *Nofallingdamage;
    QCheckBox *Instantpowerups;
    QCheckBox *Samemap;
    QCheckBox *Teamsbyskin;
    QCheckBox *Teamsbymodel;
    QCheckBox *Nofriendlyfire;
    QCheckBox *Spawnfurthest;
    QCheckBox *Forcerespawn;
    QCheckBox *Noarmour;
    QCheckBox *Allowexit;
    QCheckBox *Infiniteammo;
    QCheckBox *Quaddrop;
    QCheckBox *Fixedfov;
    QCheckBox *CTFforcedjoin;
    QCheckBox *Armourprotect;
    QCheckBox *CTFnotechpowerups;
    QPushButton *OKbutton;
    QPushButton *Cancelbutton;

    // The flag check boxes in the order of DeathmatchFlags.
    using FlagMember = QCheckBox *TGameplaysettings::*;
    static FlagMember flagMember(int index);
    // The check box of the flag at this place in DeathmatchFlags.
    QCheckBox *flagBox(int index) const;
    void buildLimits();
    void buildFlags();
    void readStoredSettings();
    // The 24 values OK stores, from the controls.
    ValuesToStore valuesToStore() const;

    // A chosen setup's flags are in the controls and not stored.
    bool m_setupUnstored = false;
};
