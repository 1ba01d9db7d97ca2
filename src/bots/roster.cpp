// The roster file botnames.cfg and its line rule.
#include "bots/roster.h"

#include "app/codepage.h"
#include "app/gamedir.h"
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "app/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>
#include <optional>

namespace {

// Looks the game directory up afresh and makes the add-on's directory the current one.
// Gives that directory, or nothing when it cannot be entered (no game directory stored,
// or no such directory): the roster file is then neither read nor written, so no other
// directory's botnames.cfg is ever taken for it.
std::optional<QString> enterRosterDirectory()
{
    const QString directory = gamePath(storedGameDirectory(), ixoSuffix());
    if (!QDir::setCurrent(directory))
        return std::nullopt;
    return directory;
}

RunboltError tooManyBots()
{
    return RunboltError(QCoreApplication::translate(
                            "Roster", "%1 holds more than %2 bots, the most Runbolt can keep")
                            .arg(rosterFileName())
                            .arg(MostBotsInFile));
}

QString rosterPath(const QString &directory)
{
    return QDir(directory).absoluteFilePath(rosterFileName());
}

// Where the user finds the file below the game directory.
QString rosterPlace()
{
    return QStringLiteral("ixo/") + rosterFileName();
}

// The line of the first NUL byte, counting from 1; 0 when there is none.
int lineOfNul(const QByteArray &bytes)
{
    const qsizetype at = bytes.indexOf('\0');
    if (at < 0)
        return 0;
    int line = 1;
    for (qsizetype i = 0; i < at; ++i) {
        const char c = bytes.at(i);
        if (c == '\n' || (c == '\r' && (i + 1 == at || bytes.at(i + 1) != '\n')))
            ++line;
    }
    return line;
}

RunboltError holdsNul(int line)
{
    return RunboltError(
        QCoreApplication::translate("Roster", "%1 holds a null character in line %2, which Runbolt "
                                              "cannot keep")
            .arg(rosterFileName())
            .arg(line));
}

// Reads a line split one character per byte (Latin-1) in the code page instead: only the
// bytes 0x80 to 0x9F stand for other characters there.
void fromCodePage(QString &line)
{
    for (QChar &c : line) {
        if (c.unicode() >= 0x80 && c.unicode() < 0xA0)
            c = QChar(Codepage::fromWindows1252(static_cast<unsigned char>(c.unicode())));
    }
}

// The character at `at`, a pair of surrogates taken whole.
QString characterAt(const QString &text, qsizetype at)
{
    const bool pair =
        text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    return text.mid(at, pair ? 2 : 1);
}

// Where the first character the code page does not have stands in the text.
qsizetype firstNotHeld(const QString &text)
{
    for (qsizetype at = 0; at < text.size(); ++at) {
        bool held = true;
        Codepage::toWindows1252(QStringView(text).sliced(at, 1), &held);
        if (!held)
            return at;
    }
    return -1;
}

// The line in the code page's bytes; a character the code page does not have refuses
// it, naming that character and the text between the spaces around it.
QByteArray inCodePage(const QString &line)
{
    bool lossless = true;
    QByteArray bytes = Codepage::toWindows1252(line, &lossless);
    if (lossless)
        return bytes;
    const qsizetype at = firstNotHeld(line);
    const qsizetype start = line.lastIndexOf(QLatin1Char(' '), at) + 1;
    const qsizetype end = line.indexOf(QLatin1Char(' '), at);
    const QString text = line.sliced(start, (end < 0 ? line.size() : end) - start);
    throw RunboltError(QCoreApplication::translate(
                           "Roster", "The text \"%1\" cannot be written to %2: the add-on's files "
                                     "hold only the characters of the Western Windows code page "
                                     "(Windows-1252), and \"%3\" is not one of them")
                           .arg(text, rosterFileName(), characterAt(line, at)));
}

// The line a bot goes back into the file as: the line it was read from while its texts
// are still those that line gave, its six texts joined otherwise.
QString lineToWrite(const BotRosterTable &roster, int slot)
{
    const std::optional<BotLineRead> &read = roster.linesRead.at(std::size_t(slot));
    const botnamescfg &bot = roster.Botroster.at(std::size_t(slot));
    return read && read->bot == bot ? read->line : botLine(bot);
}

// The file's last line, none for a file read empty that still holds no bot.
std::optional<QString> lastLineToWrite(const BotRosterTable &roster)
{
    if (!roster.fileRead)
        return botLine(roster.Botroster.at(std::size_t(roster.Botcount)));
    if (roster.lastLine)
        return roster.lastLine;
    // The bots need a line behind them that is no bot.
    if (roster.Botcount > 0)
        return botLine(botnamescfg{});
    return std::nullopt;
}

// What refuses every write after a failed read of the file at `path`: nothing when no
// file is there, since only a file that is there can lose its bots to a write. A file
// that is there but could not be opened (a directory, one the user may not read) is not
// replaced either, and a write says so in its own words.
QString refusalOfWrites(const QString &path, const RunboltError &readError)
{
    if (!nameTaken(path))
        return {};
    if (readError.message() == RunboltError::cannotOpen(rosterFileName()).message())
        return RunboltError::cannotCreate(rosterFileName()).message();
    return readError.message();
}

} // namespace

QStringList decodeRosterFile(const QByteArray &bytes)
{
    // A NUL byte would end the text there: the lines after it would be lost.
    if (const int line = lineOfNul(bytes); line > 0)
        throw holdsNul(line);
    QStringList lines = splitTextLines(bytes);
    // The bots and the trailing line must all fit the table.
    if (lines.size() > RosterSlots)
        throw tooManyBots();
    for (QString &line : lines)
        fromCodePage(line);
    return lines;
}

void takeRosterLines(BotRosterTable &roster, const QStringList &lines)
{
    // The last line is never a bot.
    const int count = lines.isEmpty() ? 0 : int(lines.size()) - 1;
    for (int i = 0; i < RosterSlots; ++i) {
        std::optional<BotLineRead> &read = roster.linesRead[std::size_t(i)];
        if (i < count) {
            botnamescfg &bot = roster.Botroster[std::size_t(i)];
            readBotLine(lines.at(i), bot);
            read = BotLineRead{lines.at(i), bot};
        } else {
            read.reset();
        }
    }
    roster.Botcount = count;

    const std::optional<QString> last =
        lines.isEmpty() ? std::nullopt : std::optional<QString>(lines.last());
    roster.lastLineHoldsNewBot =
        last && lineHoldsBot(*last) && !(roster.fileRead && roster.lastLine == last);
    roster.lastLine = last;
    roster.fileRead = true;
}

QList<QByteArray> encodeRosterFile(const BotRosterTable &roster)
{
    if (roster.Botcount < 0 || roster.Botcount > MostBotsInFile)
        throw RunboltError(
            QCoreApplication::translate(
                "Roster",
                "A roster of %1 bots cannot be written to %2; the most Runbolt can keep is %3")
                .arg(roster.Botcount)
                .arg(rosterFileName())
                .arg(MostBotsInFile));
    QStringList lines;
    for (int i = 0; i < roster.Botcount; ++i)
        lines.append(lineToWrite(roster, i));
    if (const std::optional<QString> last = lastLineToWrite(roster))
        lines.append(*last);
    QList<QByteArray> bytes;
    for (const QString &line : lines)
        bytes.append(inCodePage(line));
    return bytes;
}

QString rosterFileName()
{
    return QStringLiteral("botnames.cfg");
}

void readBotLine(const QString &line, botnamescfg &slot)
{
    if (line.size() < 2)
        return;
    QString *const closedBySpace[] = {&slot.name, &slot.sex, &slot.skill, &slot.team, &slot.skin};
    constexpr int closable = int(std::size(closedBySpace));
    int field = 0;
    qsizetype start = 0;
    // A space closes the text since the one before, empty or not; past the skin that text
    // is dropped. Each text is cut out whole, not gathered a character at a time.
    for (qsizetype space = line.indexOf(QLatin1Char(' ')); space >= 0;
         space = line.indexOf(QLatin1Char(' '), start)) {
        if (field < closable)
            *closedBySpace[field++] = line.sliced(start, space - start);
        start = space + 1;
    }
    slot.health = line.sliced(start);
}

QString botLine(const botnamescfg &bot)
{
    return QStringList{bot.name, bot.sex, bot.skill, bot.team, bot.skin, bot.health}.join(
        QLatin1Char(' '));
}

bool lineHoldsBot(const QString &line)
{
    return line.count(QLatin1Char(' ')) >= 5 && line.size() > line.count(QLatin1Char(' '));
}

botnamescfg newBot()
{
    return {QStringLiteral("Newbot"), QStringLiteral("Male"), QStringLiteral("3"),
            QStringLiteral("SR"),     QStringLiteral("1"),    QStringLiteral("50")};
}

int addBot(BotRosterTable &roster)
{
    if (roster.Botcount >= MostBotsAdded)
        return -1;
    const int added = roster.Botcount;
    roster.Botroster.at(std::size_t(added)) = newBot();
    // No line of the file holds the new bot.
    roster.linesRead.at(std::size_t(added)).reset();
    ++roster.Botcount;
    return added;
}

bool deleteBot(BotRosterTable &roster, int slot)
{
    // A list entry left over after a failed write may name a slot past the bots: it
    // holds no bot, and shrinking the count for it would drop the last real one.
    if (slot < 0 || slot >= roster.Botcount)
        return false;
    --roster.Botcount;
    roster.Currentbot = 0;
    // The following bots move up by one, the trailing slot with them.
    for (int i = slot; i <= roster.Botcount; ++i) {
        roster.Botroster.at(std::size_t(i)) = roster.Botroster.at(std::size_t(i) + 1);
        roster.linesRead.at(std::size_t(i)) = roster.linesRead.at(std::size_t(i) + 1);
    }
    return true;
}

void Readbotfile(BotRosterTable &roster)
{
    const std::optional<QString> directory = enterRosterDirectory();
    if (!directory)
        throw RunboltError::cannotOpen(rosterFileName());
    const QString path = rosterPath(*directory);
    QStringList lines;
    try {
        lines = decodeRosterFile(readBoundedFile(path, rosterPlace(), RosterFileMiB));
    } catch (const RunboltError &error) {
        roster.readRefusal = refusalOfWrites(path, error);
        throw;
    }
    roster.readRefusal.clear();
    takeRosterLines(roster, lines);
}

void Writebotfile(const BotRosterTable &roster)
{
    const std::optional<QString> directory = enterRosterDirectory();
    if (!directory)
        throw RunboltError::cannotCreate(rosterFileName());
    if (!roster.readRefusal.isEmpty())
        throw RunboltError(roster.readRefusal);
    // The shared writer writes the code page: each byte goes in as its character there.
    QStringList lines;
    for (const QByteArray &line : encodeRosterFile(roster))
        lines.append(Codepage::fromWindows1252(line));
    writeTextLines(rosterPath(*directory), rosterFileName(), lines,
                   QCoreApplication::translate("Roster",
                                               "%1 is a link; Runbolt does not write through "
                                               "links. Remove it and save the bots again")
                       .arg(QDir::toNativeSeparators(rosterPlace())));
}
