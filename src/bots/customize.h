// The Customize bots window: edits the bot roster one bot at a time, adds and deletes
// bots, and holds the player's own team for team play.
//
// The window is the face of a RosterEditor, which owns the roster and every rule of
// what reaches it: the list and the bot controls show what the editor holds, and each
// change the user makes goes to the editor, followed by showing the editor again. Every
// showing reloads the roster from botnames.cfg; only OK and Delete write it. Playerteam
// is no part of the roster: the launch reads its text, and nothing here stores or
// resets it.
#pragma once

#include "bots/rostereditor.h"

#include <QWidget>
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
    const BotRosterTable &roster() const { return m_editor.roster(); }
    // The player's own team for team play, as typed.
    QString playerTeam() const;
    // Puts a team into the box as if the user had typed it (a chosen setup's).
    void setPlayerTeam(const QString &team);
    // Where the window learns whether a game directory is known: a showing reloads the
    // roster only then. Set once where the window set is built; unset, none is known.
    void setGameDirectoryKnown(std::function<bool()> known);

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

    RosterEditor m_editor;
    std::function<bool()> m_gameDirectoryKnown;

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

    void buildControls();
    // The bot's name and sex with their captions on the Bots page.
    void buildNameAndSex();
    // The three bars, each with its caption and the number it shows.
    void buildBars();
    // The bot's team, the note and the player's team.
    void buildTeams();
    void buildButtons();
    void connectControls();

    // Runs one step of the editor, shows the editor as it then stands, tells of a last
    // line that holds a bot, and reports the step's error. True when the step completed.
    bool edit(const std::function<void()> &step);
    // Shows what the editor holds in the list and the bot controls.
    void showEditor();
    void showEntries();
    // Hands the editor a change the user made; changes made by showEditor are not the
    // user's.
    void userTyped(BotField field, const QString &text);
    void userMoved(BotField field, const QSlider *bar);
    // Set while showEditor fills the controls.
    bool m_showingEditor = false;
    // The editor's list filling the list shows.
    int m_listFilling = 0;

    // The index of the selected list entry, -1 when none is selected.
    int selectedEntry() const;
    // Runs Updatebots for a choice in the list, once per choice of the user.
    void entryChosen();
    void entryClicked();

    // Tells the user that the file's last line holds a bot that is not listed.
    void tellLastLineKept(const QString &line);

    // A mouse press on the list already ran Updatebots through the selection change:
    // the click that ends it must not run it a second time.
    bool m_pressChoseEntry = false;
};
