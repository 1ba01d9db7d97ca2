// The roster file botnames.cfg and its line rule.
#include "bots/roster.h"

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

// The lines of the file, or the error that refuses it.
QStringList rosterLines(const QString &path)
{
    const QByteArray bytes = readBoundedFile(path, rosterPlace(), RosterFileMiB);
    // A NUL byte would end the text there: the lines after it would be lost.
    if (const int line = lineOfNul(bytes); line > 0)
        throw holdsNul(line);
    QStringList lines = splitTextLines(bytes);
    // The bots and the trailing line must all fit the table.
    if (lines.size() > RosterSlots)
        throw tooManyBots();
    return lines;
}

} // namespace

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
    for (int i = slot; i <= roster.Botcount; ++i)
        roster.Botroster.at(std::size_t(i)) = roster.Botroster.at(std::size_t(i) + 1);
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
        lines = rosterLines(path);
    } catch (const RunboltError &error) {
        // Only a file that is there can lose its bots to a write.
        roster.readRefusal = nameTaken(path) ? error.message() : QString();
        throw;
    }
    roster.readRefusal.clear();
    // The last line is never a bot.
    const int count = lines.isEmpty() ? 0 : int(lines.size()) - 1;
    for (int i = 0; i < count; ++i)
        readBotLine(lines.at(i), roster.Botroster[std::size_t(i)]);
    roster.Botcount = count;

    const QString last = lines.isEmpty() ? QString() : lines.last();
    const QString kept = lineHoldsBot(last) ? last : QString();
    roster.keptLineIsNew = !kept.isEmpty() && kept != roster.keptLastLine &&
                           kept != botLine(roster.Botroster[std::size_t(count)]);
    roster.keptLastLine = kept;
}

void Writebotfile(const BotRosterTable &roster)
{
    const std::optional<QString> directory = enterRosterDirectory();
    if (!directory)
        throw RunboltError::cannotCreate(rosterFileName());
    if (!roster.readRefusal.isEmpty())
        throw RunboltError(roster.readRefusal);
    if (roster.Botcount < 0 || roster.Botcount > MostBotsInFile)
        throw RunboltError(
            QCoreApplication::translate(
                "Roster",
                "A roster of %1 bots cannot be written to %2; the most Runbolt can keep is %3")
                .arg(roster.Botcount)
                .arg(rosterFileName())
                .arg(MostBotsInFile));
    // The bots, then the last line: the bot the file ended with, or the trailing slot.
    QStringList lines;
    for (int i = 0; i < roster.Botcount; ++i)
        lines.append(botLine(roster.Botroster[std::size_t(i)]));
    lines.append(roster.keptLastLine.isEmpty()
                     ? botLine(roster.Botroster[std::size_t(roster.Botcount)])
                     : roster.keptLastLine);
    writeTextLines(rosterPath(*directory), rosterFileName(), lines,
                   QCoreApplication::translate("Roster",
                                               "%1 is a link; Runbolt does not write through "
                                               "links. Remove it and save the bots again")
                       .arg(QDir::toNativeSeparators(rosterPlace())));
}
