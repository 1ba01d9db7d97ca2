// Fuzzes the roster file's reading on arbitrary bytes: the split into lines, their text
// in the code page, the line rule of every line, and a roster read, written and read
// again as the Customize bots window does with botnames.cfg (in memory, without the
// settings store).
#include "app/codepage.h"
#include "app/runbolterror.h"
#include "app/textfile.h"
#include "bots/roster.h"
#include "check.h"

#include <QByteArray>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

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
        // One character per byte: every character is a byte's own.
        FUZZ_CHECK(
            std::all_of(line.begin(), line.end(), [](QChar c) { return c.unicode() < 256; }));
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

// The file's lines as the roster reads them: refused for a NUL byte or more lines than
// the table holds, otherwise each line's bytes read through the shared code page.
std::optional<QStringList> checkDecoded(const QByteArray &bytes, const QStringList &split)
{
    std::optional<QStringList> decoded;
    try {
        decoded = decodeRosterFile(bytes);
    } catch (const RunboltError &) {
        FUZZ_CHECK(bytes.contains('\0') || split.size() > RosterSlots);
        return std::nullopt;
    }
    FUZZ_CHECK(!bytes.contains('\0') && split.size() <= RosterSlots);
    FUZZ_CHECK(decoded->size() == split.size());
    for (qsizetype i = 0; i < split.size(); ++i)
        FUZZ_CHECK(decoded->at(i) == Codepage::fromWindows1252(split.at(i).toLatin1()));
    return decoded;
}

// The roster's read, write and second read, as botnames.cfg goes through them: written
// unchanged, every line comes back byte for byte, whatever the table held before; a
// changed bot is written as its six texts, and the other lines still as read.
void checkRoster(const QStringList &lines, const QStringList &split)
{
    BotRosterTable fresh;
    BotRosterTable table;
    for (botnamescfg &slot : table.Botroster)
        slot = sentinel();
    takeRosterLines(fresh, lines);
    takeRosterLines(table, lines);
    const int count = lines.isEmpty() ? 0 : int(lines.size()) - 1;
    FUZZ_CHECK(table.Botcount == count);

    QList<QByteArray> expected;
    for (const QString &line : split)
        expected.append(line.toLatin1());
    // An empty file's roster gets no last line, one of bots always one.
    FUZZ_CHECK(encodeRosterFile(table) == expected);
    FUZZ_CHECK(encodeRosterFile(fresh) == expected);

    if (count == 0)
        return;
    // A name no line of this file gave: the bot is changed.
    fresh.Botroster[0].name += QLatin1Char('x');
    expected.first() = Codepage::toWindows1252(botLine(fresh.Botroster[0]));
    const QList<QByteArray> written = encodeRosterFile(fresh);
    FUZZ_CHECK(written == expected);

    QByteArray file;
    for (const QByteArray &line : written)
        file += line + "\r\n";
    BotRosterTable reread;
    takeRosterLines(reread, decodeRosterFile(file));
    FUZZ_CHECK(reread.Botcount == count);
    for (int i = 0; i < count; ++i)
        FUZZ_CHECK(reread.Botroster[std::size_t(i)] == fresh.Botroster[std::size_t(i)]);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList split = splitTextLines(bytes);
    checkSplit(bytes, split);
    const std::optional<QStringList> lines = checkDecoded(bytes, split);
    if (!lines)
        return 0;
    for (const QString &line : *lines)
        checkLine(line);
    checkRoster(*lines, split);
    return 0;
}
