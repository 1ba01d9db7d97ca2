// The bot roster of the Ixo add-on: the file botnames.cfg in the add-on's directory
// "ixo" below the game directory, and the in-memory table of slots that the Customize
// bots window edits.
//
// The file holds one line per bot and after them one trailing line that is never a bot.
// A line is the six texts of a slot joined by single spaces. The file's text is the
// Western Windows code page (Windows-1252), one byte per character; every byte maps to a
// character and back, so every byte the user did not change comes back unchanged.
//
// What the user did not make never reaches the file: a bot whose texts are still those
// its line gave goes back as that line, byte for byte, however it was spaced; and the
// file's last line goes back exactly as it was read (five spaces, a word, or a bot
// written by hand without the extra last line), whatever the trailing slot holds. Only a
// bot the user changed or added is written as its six texts joined by single spaces.
//
// No bot of the file is ever lost: a file that cannot be taken whole (larger than
// RosterFileMiB, not a regular file, holding a NUL byte or more bots than the table) is
// refused and is not written over until a read succeeds.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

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

// A bot's line as the last read found it, and the texts it gave the bot's slot.
struct BotLineRead
{
    QString line;
    botnamescfg bot;

    bool operator==(const BotLineRead &) const = default;
};

// The in-memory roster. Slots 0 to Botcount-1 are the bots in list order; the slot at
// Botcount is the trailing slot. No operation clears a slot: it keeps its texts until
// something overwrites them, also after it has stopped belonging to the roster.
struct BotRosterTable
{
    std::array<botnamescfg, RosterSlots> Botroster;
    int Botcount = 0;
    // The slot the Customize bots window shows and edits.
    int Currentbot = 0;
    // Each bot's line as the last read found it, kept beside its slot as bots move up:
    // set for the bots that read gave, unset for the slots after them and for a bot
    // added since.
    std::array<std::optional<BotLineRead>, RosterSlots> linesRead;
    // Set once a read succeeded: the file's last line is then lastLine, none for an
    // empty file. A table never read has its trailing slot as the last line.
    bool fileRead = false;
    std::optional<QString> lastLine;
    // Set by a read whose last line holds a bot that the read before did not find
    // there: the window then tells the user that the line is not listed.
    bool lastLineHoldsNewBot = false;
    // Set while the file last read could not be taken whole: why, which every write
    // gives again until a read succeeds, so that no bot of that file is written over.
    QString readRefusal;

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

// The lines of a roster file's bytes as text: split as splitTextLines does, each byte
// taken as its character in the code page. Fails for a NUL byte (naming its line) and
// for more lines than the table has slots.
QStringList decodeRosterFile(const QByteArray &bytes);

// Takes a file's lines into the table as a read does: a file of L lines gives L-1 bots
// in slots 0 to L-2, each filled by readBotLine and remembered with its line; the slots
// after the bots are not touched, nor is Currentbot. The last line is remembered as the
// file's last line. At most RosterSlots lines.
void takeRosterLines(BotRosterTable &roster, const QStringList &lines);

// The file's lines for the table, each in the code page's bytes, without line endings:
// slots 0 to Botcount-1 (a bot whose texts are still those its line gave as that line,
// any other as botLine), then the last line (as read; the never-filled line behind the
// bots of a file that was empty; the trailing slot for a table never read). Fails for a
// count outside 0 to MostBotsInFile and for a text holding a character the code page
// does not have, naming both.
QList<QByteArray> encodeRosterFile(const BotRosterTable &roster);

// Reads botnames.cfg from the add-on's directory into the table (takeRosterLines). Makes
// the add-on's directory the current directory. Fails with "Cannot open file
// botnames.cfg" (also when that directory cannot be entered), or with a message for a
// file that cannot be taken whole: larger than RosterFileMiB, not a regular file,
// holding a NUL byte (naming its line) or more than MostBotsInFile bots (naming the
// limit). On failure nothing in the table changes but readRefusal: a file that is there
// but refused sets it ("Cannot create file botnames.cfg" for one that could not be
// opened), a missing one clears it.
void Readbotfile(BotRosterTable &roster);

// Replaces botnames.cfg in the add-on's directory with encodeRosterFile's lines, CR LF
// after each. The old file stays whole when the write fails; a symbolic link at the
// file's name is refused and nothing is written. Makes the add-on's directory the
// current directory. Fails with readRefusal while it is set, "Cannot create file
// botnames.cfg" (also when that directory cannot be entered), "Stream write error", or
// encodeRosterFile's message.
void Writebotfile(const BotRosterTable &roster);
