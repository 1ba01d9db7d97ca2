// The Customize bots window: edits the bot roster one bot at a time, adds and deletes
// bots, and holds the player's own team for team play.
//
// The window owns the in-memory roster (Roster). The list shows the names of the bots
// in slot order; the bot controls show one slot, Roster.Currentbot, whose edits live
// only in the controls until Storebot copies them into the slot. Every showing reloads
// the roster from botnames.cfg; only OK and Delete write it. Playerteam is no part of
// the roster: the launch reads its text, and nothing here stores or resets it.
//
// The window never writes over a bot what the user neither saw nor set: a control that
// a failed display of a bot did not reach still holds what it showed before, and such a
// text goes into no bot unless the user changes it.
#pragma once

#include "bots/roster.h"

#include <QWidget>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QTabWidget;

class TCustomizeform : public QWidget
{
    Q_OBJECT

public:
    explicit TCustomizeform(QWidget *parent = nullptr);

    // The roster being edited: empty at start-up, filled by each showing.
    const BotRosterTable &roster() const { return Roster; }
    // The player's own team for team play, as typed.
    QString playerTeam() const;
    // Where the window learns whether a game directory is known: a showing reloads the
    // roster only then. Set once where the window set is built; unset, none is known.
    void setGameDirectoryKnown(std::function<bool()> known);

    // Fills the bot controls from slot i, field by field; a skill, skin or health that
    // is not an integer fails, leaving the controls after it as they were.
    void Displaybot(int i);
    // Copies the bot controls into slot Currentbot, texts exactly as typed.
    void Storebot();
    // Empties the list, reads botnames.cfg, lists its bots and shows the first one.
    void Reloadbots();

    void Showbots();
    void Updatebots();
    void Updatebotname();
    void AddbuttonClick();
    void DeletebuttonClick();
    void OKbuttonClick();
    void CancelbuttonClick();
    void Updateskillnum();
    void Updateskinum();
    void Updatehealth();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QTabWidget *Tabpage;
    QWidget *Bots;
    QListWidget *Botlist;
    QLabel *Name;
    QLineEdit *Botname;
    QLabel *Sex;
    QComboBox *Botsex;
    QLabel *Skill;
    QLabel *Skillnum;
    QSlider *Skillbar;
    QLabel *Skin;
    QLabel *Skinnumber;
    QSlider *Skinbar;
    QLabel *Minhealth;
    QLabel *Health;
    QSlider *Healthbar;
    QLabel *Team;
    QLineEdit *Teambox;
    QLabel *Label1;
    QLabel *Label2;
    QLineEdit *Playerteam;
    QPushButton *Addbutton;
    QPushButton *Deletebutton;
    QPushButton *OKbutton;
    QPushButton *Cancelbutton;

    BotRosterTable Roster;
    std::function<bool()> m_gameDirectoryKnown;

    void buildControls();
    // The bot's fields, the player's team and their captions on the Bots page.
    void buildBotFields();
    void buildButtons();
    void connectControls();
    // The index of the selected list entry, -1 when none is selected.
    int selectedEntry() const;
    // Gives list entry i a new text; fails when the list has no entry i.
    void renameEntry(int i, const QString &text);
    // Runs Updatebots for a choice in the list, once per choice of the user.
    void entryChosen();
    void entryClicked();

    // Tells the user that the file's last line holds a bot that is not listed.
    void tellLastLineKept();

    // A mouse press on the list already ran Updatebots through the selection change:
    // the click that ends it must not run it a second time.
    bool m_pressChoseEntry = false;

    // The bot controls in the order Displaybot fills them.
    enum Field
    {
        NameField,
        SexField,
        SkillField,
        SkinField,
        HealthField,
        TeamField,
        FieldCount
    };
    // What one bot control holds: the text of slot `slot` when `holdsSlotText` is set
    // (filled from it by Displaybot, or changed by the user while it showed that slot);
    // otherwise what it held before a display of `slot` that failed before reaching it.
    struct Shown
    {
        int slot = 0;
        bool holdsSlotText = true;
    };
    std::array<Shown, FieldCount> m_shown;
    // Set while Displaybot fills the controls, so that only other changes count as the
    // user's.
    bool m_displaying = false;
    void markChanged(Field field);
    // True when the control's text may be stored into slot Currentbot: the slot is the
    // trailing one, or the control holds that slot's text.
    bool mayStore(Field field) const;
};
