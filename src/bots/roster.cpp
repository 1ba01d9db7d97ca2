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
    const QString gameDir = SettingsStore().read(Stored::Quakelocation);
    const QString directory = gamePath(gameDir, ixoSuffix());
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

void Readbotfile(BotRosterTable &roster)
{
    const std::optional<QString> directory = enterRosterDirectory();
    if (!directory)
        throw RunboltError::cannotOpen(rosterFileName());
    const QStringList lines = readTextLines(rosterPath(*directory), rosterFileName());
    // The bots and the trailing line must all fit the table.
    if (lines.size() > RosterSlots) {
        roster.tooLargeFileRead = true;
        throw tooManyBots();
    }
    roster.tooLargeFileRead = false;
    // The last line is never a bot.
    const int count = lines.isEmpty() ? 0 : int(lines.size()) - 1;
    for (int i = 0; i < count; ++i)
        readBotLine(lines.at(i), roster.Botroster[std::size_t(i)]);
    roster.Botcount = count;
}

void Writebotfile(const BotRosterTable &roster)
{
    const std::optional<QString> directory = enterRosterDirectory();
    if (!directory)
        throw RunboltError::cannotCreate(rosterFileName());
    if (roster.tooLargeFileRead)
        throw tooManyBots();
    if (roster.Botcount < 0 || roster.Botcount > MostBotsInFile)
        throw RunboltError(
            QCoreApplication::translate(
                "Roster",
                "A roster of %1 bots cannot be written to %2; the most Runbolt can keep is %3")
                .arg(roster.Botcount)
                .arg(rosterFileName())
                .arg(MostBotsInFile));
    // The bots, then the trailing slot as the last line.
    QStringList lines;
    for (int i = 0; i <= roster.Botcount; ++i)
        lines.append(botLine(roster.Botroster[std::size_t(i)]));
    writeTextLines(rosterPath(*directory), rosterFileName(), lines);
}
