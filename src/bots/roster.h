// The bot roster of the Ixo add-on: the file botnames.cfg in the add-on's directory
// "ixo" below the game directory, and the in-memory table of slots that the Customize
// bots window edits.
//
// The file holds one line per bot and after them one trailing line that is never a bot.
// A line is the six texts of a slot joined by single spaces. The file is read and
// written byte for byte (one byte per character), so every byte the user did not
// change comes back unchanged.
#pragma once

#include <QString>
#include <array>

// One bot: six texts, numbers included; the roster never converts them.
struct botnamescfg
{
    QString name;
    QString sex;
    QString skill;
    QString team;
    QString skin;
    QString health;

    bool operator==(const botnamescfg &) const = default;
};

// The roster's slots: room for the bots and the trailing slot behind them.
inline constexpr int RosterSlots = 55;
// The most bots a roster file may hold, the trailing line needing a slot of its own.
inline constexpr int MostBotsInFile = RosterSlots - 1;

// The file's name, opened in the add-on's directory.
QString rosterFileName();

// The in-memory roster. Slots 0 to Botcount-1 are the bots in list order; the slot at
// Botcount is the trailing slot. No operation clears a slot: it keeps its texts until
// something overwrites them, also after it has stopped belonging to the roster.
struct BotRosterTable
{
    std::array<botnamescfg, RosterSlots> Botroster;
    int Botcount = 0;
    // The slot the Customize bots window shows and edits.
    int Currentbot = 0;
    // Set while the file last read held more bots than the table: until a read
    // succeeds, nothing is written over that file, so no bot of it is ever dropped.
    bool tooLargeFileRead = false;

    bool operator==(const BotRosterTable &) const = default;
};

// Fills a slot from one line of the file. A line of fewer than two characters leaves
// the slot unchanged. Otherwise each space closes a field (name, sex, skill, team, skin;
// further fields are dropped) and the text after the last space becomes the health.
// Fields the line does not reach keep their earlier texts; nothing is trimmed.
void readBotLine(const QString &line, botnamescfg &slot);

// The slot's six texts joined by single spaces, as the file holds them.
QString botLine(const botnamescfg &bot);

// Reads botnames.cfg from the add-on's directory: a file of L lines gives L-1 bots in
// slots 0 to L-2; the last line and the slots after the bots are not touched, nor is
// Currentbot. Makes the add-on's directory the current directory. Fails with
// "Cannot open file botnames.cfg" (also when that directory cannot be entered) or,
// for a file of more than MostBotsInFile bots, with a message naming the limit; on
// failure nothing in the table changes.
void Readbotfile(BotRosterTable &roster);

// Replaces botnames.cfg in the add-on's directory with slots 0 to Botcount inclusive,
// CR LF after each line; the trailing slot goes in as the last line. The old file stays
// whole when the write fails. Makes the add-on's directory the current directory. Fails
// with "Cannot create file botnames.cfg" (also when that directory cannot be entered),
// "Stream write error", or a message naming the text or the count that cannot be
// written.
void Writebotfile(const BotRosterTable &roster);
