// The Customize bots window's rules, without the window: the roster it edits, the list
// of bot names it shows, and its bot controls as plain values. The window shows what
// the editor holds and hands it each change the user makes; what reaches a bot, and
// through it botnames.cfg, is decided here.
//
// Nothing reaches a bot that the user neither saw nor set:
// - A control that a failed display of a bot did not reach still holds what it showed
//   before; such a text goes into no bot unless the user changes it.
// - The shown bot takes the controls only when the user changed one of them since it
//   was shown: a bot merely looked at keeps its texts, so its line goes back into the
//   file exactly as it was read, even where a bar could not show its number.
// - The trailing slot is no bot: with an empty roster the controls go nowhere, and the
//   file's last line goes back as it was read.
#pragma once

#include "bots/roster.h"

#include <QString>
#include <QStringList>
#include <array>

// A track bar of the window and the number shown beside it.
struct BarShown
{
    int position = 1;
    QString caption;

    bool operator==(const BarShown &) const = default;
};

// What the bot controls show, initially their placeholders.
struct BotControls
{
    QString name = QStringLiteral("Botname");
    QString sex = QStringLiteral("Male");
    BarShown skill{1, QStringLiteral("Skillnum")};
    BarShown skin{1, QStringLiteral("Skinnumber")};
    BarShown health{1, QStringLiteral("Health")};
    QString team = QStringLiteral("Teambox");

    bool operator==(const BotControls &) const = default;
};

// The bot controls, in the order a bot is displayed.
enum class BotField
{
    Name,
    Sex,
    Skill,
    Skin,
    Health,
    Team,
};

// The ranges of the three bars.
inline constexpr int SkillMaximum = 3;
inline constexpr int SkinMaximum = 12;
inline constexpr int HealthMaximum = 99;
inline constexpr int BarMinimum = 1;

class RosterEditor
{
public:
    RosterEditor();

    const BotRosterTable &roster() const { return m_roster; }
    const BotControls &controls() const { return m_controls; }
    // The list's entries, and the one the user chose (-1 when none is chosen).
    const QStringList &entries() const { return m_entries; }
    int chosenEntry() const { return m_chosen; }
    // Counts the times the list was emptied: a list shown from an earlier count is filled
    // anew, with no entry chosen.
    int listFillings() const { return m_listFillings; }
    // The last line a reload found holding a bot not listed, once; empty otherwise.
    QString takeLastLineNews();

    // The user's own changes of the bot controls. A bar is brought into its range, and
    // its number shows the position.
    void typeText(BotField field, const QString &text);
    void moveBar(BotField field, int position);

    // Fills the bot controls from slot i, field by field; a skill, skin or health that
    // is not an integer fails, leaving the controls after it as they were.
    void Displaybot(int i);
    // Copies the bot controls into slot Currentbot, texts exactly as typed: only for a
    // bot the user changed while it was shown, and only the controls that show it.
    void Storebot();
    // Empties the list, reads botnames.cfg, lists its bots and shows the first one. A
    // read that fails leaves the list and the roster empty (keeping a refusal of writes).
    void Reloadbots();

    // The user chose an entry of the list (again): the bot shown is stored when another
    // one was chosen, then the chosen one is shown.
    void choose(int entry);
    // The name edit lost the keyboard focus: the bot shown takes the name, and its list
    // entry the name's text (failing when the list has no such entry).
    void leaveName();
    // Appends a new bot and shows it; nothing at MostBotsAdded bots.
    void add();
    // Deletes the chosen entry's bot, writes the file at once and reloads it; nothing
    // when no entry is chosen.
    void deleteChosen();
    // Stores the bot shown and writes the file.
    void confirm();

private:
    BotRosterTable m_roster;
    BotControls m_controls;
    QStringList m_entries;
    int m_chosen = -1;
    int m_listFillings = 0;
    QString m_lastLineNews;

    // Whose text a control holds: slot `slot`'s when `holdsSlotText` is set (filled
    // from it, or changed by the user while it showed that slot); otherwise what it held
    // before a display of `slot` that failed before reaching it.
    struct Held
    {
        int slot = -1;
        bool holdsSlotText = false;
    };
    std::array<Held, 6> m_held;
    // Set when the user changed a control since the last display.
    bool m_userChanged = false;

    Held &held(BotField field) { return m_held[std::size_t(field)]; }
    BarShown &bar(BotField field);
    void showNumber(BotField field, const QString &text);
    // True when the control's text may go into slot Currentbot: that slot is a bot and
    // the control holds its text.
    bool mayStore(BotField field) const;
    void renameEntry(int i, const QString &text);
};
