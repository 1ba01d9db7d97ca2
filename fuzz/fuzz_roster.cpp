// Fuzzes the roster file's reading on arbitrary bytes: the split into lines, the line
// rule of every line, and a roster read, written and read again as the Customize bots
// window does with botnames.cfg (in memory, without the settings store).
#include "app/textfile.h"
#include "bots/roster.h"
#include "check.h"

#include <QByteArray>
#include <QStringList>

#include <cstddef>
#include <cstdint>

namespace {

// A slot's texts before a read: none of them holds a space, so a line that does not
// reach a field shows as the field keeping this text.
botnamescfg sentinel()
{
    return {QStringLiteral("n0"), QStringLiteral("s0"), QStringLiteral("k0"),
            QStringLiteral("t0"), QStringLiteral("k0"), QStringLiteral("h0")};
}

// The line rule restated: the texts between single spaces go to name, sex, skill, team
// and skin in turn, those past the skin are dropped, and the text after the last space
// is the health.
botnamescfg expectedSlot(const QString &line)
{
    botnamescfg slot = sentinel();
    if (line.size() < 2)
        return slot;
    const QStringList pieces = line.split(QLatin1Char(' '));
    QString *const fields[] = {&slot.name, &slot.sex, &slot.skill, &slot.team, &slot.skin};
    for (qsizetype i = 0; i + 1 < pieces.size() && i < 5; ++i)
        *fields[i] = pieces.at(i);
    slot.health = pieces.last();
    return slot;
}

QByteArray textBefore(const QByteArray &bytes, char end)
{
    const qsizetype at = bytes.indexOf(end);
    return at < 0 ? bytes : bytes.first(at);
}

void checkSplit(const QByteArray &bytes, const QStringList &lines)
{
    const QByteArray text = textBefore(bytes, '\0');
    // No line holds a line end or a NUL; together they are the text without its line ends.
    QByteArray withoutEnds = text;
    withoutEnds.replace('\r', QByteArray()).replace('\n', QByteArray());
    QByteArray joined;
    for (const QString &line : lines) {
        FUZZ_CHECK(isSingleByte(line));
        const QByteArray lineBytes = line.toLatin1();
        FUZZ_CHECK(!lineBytes.contains('\r') && !lineBytes.contains('\n') &&
                   !lineBytes.contains('\0'));
        joined += lineBytes;
    }
    FUZZ_CHECK(joined == withoutEnds);
    // One line per line end (CR LF counting once), and one more for a last line
    // without an ending.
    qsizetype ends = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == '\n' ||
            (text.at(i) == '\r' && (i + 1 == text.size() || text.at(i + 1) != '\n')))
            ++ends;
    }
    const bool openLast = !text.isEmpty() && !text.endsWith('\r') && !text.endsWith('\n');
    FUZZ_CHECK(lines.size() == ends + (openLast ? 1 : 0));
    // Written back with CR LF after every line, the lines read the same.
    QByteArray written;
    for (const QString &line : lines)
        written += line.toLatin1() + "\r\n";
    FUZZ_CHECK(splitTextLines(written) == lines);
}

void checkLine(const QString &line)
{
    botnamescfg slot = sentinel();
    readBotLine(line, slot);
    FUZZ_CHECK(slot == expectedSlot(line));
    // A line of exactly six texts (five spaces) comes back character for character.
    if (line.count(QLatin1Char(' ')) == 5)
        FUZZ_CHECK(botLine(slot) == line);
    // Whatever a line made of a slot, writing the slot and reading it back keeps it.
    botnamescfg again;
    readBotLine(botLine(slot), again);
    FUZZ_CHECK(again == slot);
}

// The roster's read, write and second read, as botnames.cfg goes through them.
void checkRoster(const QStringList &lines)
{
    if (lines.size() > RosterSlots)
        return; // refused with a message naming the limit
    BotRosterTable table;
    for (int i = 0; i < RosterSlots; ++i)
        table.Botroster[std::size_t(i)] = sentinel();
    const int count = lines.isEmpty() ? 0 : int(lines.size()) - 1;
    for (int i = 0; i < count; ++i)
        readBotLine(lines.at(i), table.Botroster[std::size_t(i)]);
    table.Botcount = count;

    QByteArray file;
    for (int i = 0; i <= table.Botcount; ++i)
        file += botLine(table.Botroster[std::size_t(i)]).toLatin1() + "\r\n";
    const QStringList written = splitTextLines(file);
    FUZZ_CHECK(written.size() == count + 1);

    BotRosterTable reread;
    const int rereadCount = int(written.size()) - 1;
    for (int i = 0; i < rereadCount; ++i)
        readBotLine(written.at(i), reread.Botroster[std::size_t(i)]);
    FUZZ_CHECK(rereadCount == count);
    for (int i = 0; i < count; ++i) {
        FUZZ_CHECK(reread.Botroster[std::size_t(i)] == table.Botroster[std::size_t(i)]);
        // A bot line of six texts was written back unchanged.
        if (lines.at(i).count(QLatin1Char(' ')) == 5)
            FUZZ_CHECK(written.at(i) == lines.at(i));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = splitTextLines(bytes);
    checkSplit(bytes, lines);
    for (const QString &line : lines)
        checkLine(line);
    checkRoster(lines);
    return 0;
}
