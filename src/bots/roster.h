// The bot roster of the Ixo add-on: the file botnames.cfg in the add-on's directory
// "ixo" below the game directory, and the in-memory table of slots that the Customize
// bots window edits.
//
// The file holds one line per bot and after them one trailing line that is never a bot.
// A line is the six texts of a slot joined by single spaces. The file is read and
// written byte for byte (one byte per character), so every byte the user did not
// change comes back unchanged.
//
// No bot of the file is ever lost: a file that cannot be taken whole (larger than
// RosterFileMiB, not a regular file, holding a NUL byte or more bots than the table) is
// refused and is not written over until a read succeeds; and a last line that holds a
// bot (a file written by hand without the extra last line) is not listed, as the last
// line never is, but goes back into the file as its last line at every write.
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

// The most bots "Add" builds a roster up to; a file read may hold more.
inline constexpr int MostBotsAdded = 50;
static_assert(MostBotsAdded <= MostBotsInFile, "an added bot must fit in the file");

// The largest roster file read, in mebibytes: 54 bots take a few kilobytes.
inline constexpr int RosterFileMiB = 1;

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
    // Set while the file last read could not be taken whole: why, which every write
    // gives again until a read succeeds, so that no bot of that file is written over.
    QString readRefusal;
    // The file's last line when it holds a bot, as read: every write puts it back as
    // the last line, in place of the trailing slot. Empty when the last line holds none.
    QString keptLastLine;
    // Set by a read that kept a last line the table did not hold before, neither as the
    // line kept by the read before nor as its trailing slot: the window then tells the
    // user that the line is not listed.
    bool keptLineIsNew = false;

    bool operator==(const BotRosterTable &) const = default;
};

// Fills a slot from one line of the file. A line of fewer than two characters leaves
// the slot unchanged. Otherwise each space closes a field (name, sex, skill, team, skin;
// further fields are dropped) and the text after the last space becomes the health.
// Fields the line does not reach keep their earlier texts; nothing is trimmed.
void readBotLine(const QString &line, botnamescfg &slot);

// The slot's six texts joined by single spaces, as the file holds them.
QString botLine(const botnamescfg &bot);

// True when the line holds a bot: it reaches all six fields (five spaces or more) and
// not all of them are empty. The trailing line Runbolt writes for a slot never filled
// (five spaces) holds none.
bool lineHoldsBot(const QString &line);

// The bot "Add" puts into a new slot.
botnamescfg newBot();

// Adds newBot() at slot Botcount, the trailing slot, and counts it; Currentbot is not
// changed. Returns the slot the bot went into, or -1 (changing nothing) when the roster
// already holds MostBotsAdded bots or more.
int addBot(BotRosterTable &roster);

// Deletes the bot in `slot`: each following bot moves up one slot, the trailing slot
// with them, Botcount shrinks by one and Currentbot becomes 0. The slot the trailing
// slot leaves keeps its texts. Returns false, changing nothing, for a slot that holds no
// bot: a negative one, or one at or past Botcount (a list entry left over after a failed
// write).
bool deleteBot(BotRosterTable &roster, int slot);

// Reads botnames.cfg from the add-on's directory: a file of L lines gives L-1 bots in
// slots 0 to L-2; the slots after the bots are not touched, nor is Currentbot. The last
// line is kept in keptLastLine when it holds a bot. Makes the add-on's directory the
// current directory. Fails with "Cannot open file botnames.cfg" (also when that
// directory cannot be entered), or with a message for a file that cannot be taken
// whole: larger than RosterFileMiB, not a regular file, holding a NUL byte (naming its
// line) or more than MostBotsInFile bots (naming the limit). On failure the slots, the
// counts and the kept line do not change; a file that is there but refused sets
// readRefusal, a missing one clears it.
void Readbotfile(BotRosterTable &roster);

// Replaces botnames.cfg in the add-on's directory with slots 0 to Botcount-1, CR LF
// after each line, and then the last line: keptLastLine when it is set, else the
// trailing slot. The old file stays whole when the write fails; a symbolic link at the
// file's name is refused and nothing is written. Makes the add-on's directory the
// current directory. Fails with readRefusal while it is set, "Cannot create file
// botnames.cfg" (also when that directory cannot be entered), "Stream write error", or
// a message naming the link, the text or the count that cannot be written.
void Writebotfile(const BotRosterTable &roster);
