// The settings file's format: lines parsed, values read and written, texts spelt as Qt's
// INI settings spell them.
#include "app/settingsfile.h"

#include "app/hexdigit.h"

#include <QByteArrayView>
#include <QSet>
#include <QStringDecoder>

namespace {

// Blanks around a value.
bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Blanks around a line's text and a name: form feeds and vertical tabs too.
bool isSpace(char c)
{
    return isBlank(c) || c == '\v' || c == '\f';
}

bool isHexDigit(char16_t c)
{
    return c < 0x80 && hexValue(char(c)) >= 0;
}

QByteArrayView trimmedRight(QByteArrayView bytes)
{
    qsizetype size = bytes.size();
    while (size > 0 && isSpace(bytes[size - 1]))
        --size;
    return bytes.first(size);
}

// UTF-8 as it stands: a byte order mark at the start is a character like any other.
QString fromUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(bytes);
}

// A name as Runbolt writes it, spelt as it stands. Escaped names ("%XX", a backslash
// for a group) and names that quotes or a ";" would cut are not Runbolt's.
bool isPlainName(QByteArrayView spelling)
{
    return !spelling.isEmpty() && !spelling.contains('%') && !spelling.contains('\\') &&
           !spelling.contains('"') && !spelling.contains(';');
}

bool onlyBlanks(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (!isSpace(c))
            return false;
    }
    return true;
}

// "@String(...)" holds a text with NUL characters; "@@" starts a text that starts with
// "@"; "@Word(...)" is a value of another type (a list of bytes, a rectangle, ...).
std::optional<QString> textOfValue(const QString &value, LineProblem &problem)
{
    if (!value.startsWith(QLatin1Char('@')))
        return value;
    if (value.startsWith(QLatin1String("@@")))
        return value.sliced(1);
    if (!value.endsWith(QLatin1Char(')')))
        return value;
    if (value.startsWith(QLatin1String("@String(")))
        return value.sliced(8).chopped(1);
    const qsizetype open = value.indexOf(QLatin1Char('('));
    bool typed = open > 1;
    for (qsizetype i = 1; typed && i < open; ++i)
        typed = value.at(i).isLetter() && value.at(i).unicode() < 0x80;
    if (!typed)
        return value;
    problem = LineProblem::TypedValue;
    return std::nullopt;
}

// The escapes of a text's spelling, as Qt's INI settings write and read them: the letter
// after the backslash and the character it stands for. Writing and reading both use this
// table; "\?" and "\'" are only read.
struct Escape
{
    char letter;
    char16_t character;
    bool written;
};
constexpr Escape Escapes[] = {
    {'a', u'\a', true},  {'b', u'\b', true}, {'f', u'\f', true},   {'n', u'\n', true},
    {'r', u'\r', true},  {'t', u'\t', true}, {'v', u'\v', true},   {'"', u'"', true},
    {'\\', u'\\', true}, {'?', u'?', false}, {'\'', u'\'', false},
};

// The letter that escapes the character when it is written, or 0.
char escapeLetter(char16_t c)
{
    for (const Escape &escape : Escapes) {
        if (escape.written && escape.character == c)
            return escape.letter;
    }
    return 0;
}

// The character that the letter after a backslash stands for, or nothing.
std::optional<char16_t> escapedCharacter(char letter)
{
    for (const Escape &escape : Escapes) {
        if (escape.letter == letter)
            return escape.character;
    }
    return std::nullopt;
}

// A value's characters spelt after "=": the escapes of the table, a numeric escape for
// the other control characters, and UTF-8 for the rest.
QByteArray spelt(const QString &value)
{
    QByteArray spelling;
    // After a numeric escape a hex digit would be taken as part of it.
    bool afterNumber = false;
    const auto number = [&](char16_t code) {
        spelling += "\\x" + QByteArray::number(code, 16);
        afterNumber = true;
    };
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value.at(i).unicode();
        if (afterNumber && isHexDigit(c)) {
            number(c);
            continue;
        }
        afterNumber = false;
        if (c == 0) {
            spelling += "\\0";
            afterNumber = true;
        } else if (const char letter = escapeLetter(c); letter != 0) {
            spelling += '\\';
            spelling += letter;
        } else if (c <= 0x1F) {
            number(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < value.size() &&
                   value.at(i + 1).isLowSurrogate()) {
            spelling += value.sliced(i, 2).toUtf8();
            ++i;
        } else if (QChar::isSurrogate(c) || c == 0xFEFF) {
            // Half a pair has no UTF-8 spelling, and many readers of UTF-8 drop a byte
            // order mark at the start of a text.
            number(c);
        } else if (c < 0x80) {
            spelling += char(c);
        } else {
            spelling += QString(QChar(c)).toUtf8();
        }
    }
    return spelling;
}

// The digits of a numeric escape from i on, hexadecimal or octal, as one UTF-16 unit
// added to the value; i ends past them.
LineProblem readNumber(QByteArrayView spelling, qsizetype &i, unsigned base, QString &value)
{
    const auto digit = [base](char c) {
        if (base == 16)
            return hexValue(c);
        return c >= '0' && c <= '7' ? c - '0' : -1;
    };
    if (i >= spelling.size() || digit(spelling[i]) < 0)
        return LineProblem::UnknownEscape;
    unsigned code = 0;
    for (; i < spelling.size() && digit(spelling[i]) >= 0; ++i) {
        code = code * base + unsigned(digit(spelling[i]));
        if (code > 0xFFFF)
            return LineProblem::EscapeTooLarge;
    }
    value += QChar(char16_t(code));
    return LineProblem::None;
}

// The escape whose backslash is at i, added to the value; i ends past it.
LineProblem readEscape(QByteArrayView spelling, qsizetype &i, QString &value)
{
    if (i + 1 >= spelling.size())
        return LineProblem::BackslashAtEnd;
    const char letter = spelling[i + 1];
    if (letter == 'x') {
        i += 2;
        return readNumber(spelling, i, 16, value);
    }
    if (letter >= '0' && letter <= '7') {
        ++i;
        return readNumber(spelling, i, 8, value);
    }
    i += 2;
    const std::optional<char16_t> character = escapedCharacter(letter);
    if (!character)
        return LineProblem::UnknownEscape;
    value += QChar(*character);
    return LineProblem::None;
}

// Where the run of plain characters from i ends: at an escape (unless a backslash is a
// character like any other), a quote, or a comma or a ";" outside quotes.
qsizetype plainRunEnd(QByteArrayView spelling, qsizetype i, bool inQuotes, bool asWritten)
{
    qsizetype end = i + 1;
    while (end < spelling.size() && (spelling[end] != '\\' || asWritten) && spelling[end] != '"' &&
           ((spelling[end] != ',' && spelling[end] != ';') || inQuotes))
        ++end;
    return end;
}

// The characters of a spelling in UTF-8: quotes only group, and blanks around a text
// without quotes are no part of it unless an escape wrote them. asWritten: every
// backslash is a character like any other.
LineProblem readSpelling(QByteArrayView spelling, QString &value, bool asWritten)
{
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < spelling.size() && isBlank(spelling[i]))
            ++i;
    };
    skipBlanks();
    bool inQuotes = false;
    bool quoted = false;
    qsizetype keep = 0; // the characters up to the last escape
    while (i < spelling.size()) {
        const char c = spelling[i];
        if (c == '\\' && !asWritten) {
            if (const LineProblem problem = readEscape(spelling, i, value);
                problem != LineProblem::None)
                return problem;
            keep = value.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            return LineProblem::ListOfTexts;
        } else if (c == ';' && !inQuotes) {
            return LineProblem::CommentAfterValue;
        } else {
            const qsizetype end = plainRunEnd(spelling, i, inQuotes, asWritten);
            value += fromUtf8(spelling.sliced(i, end - i));
            i = end;
        }
    }
    if (inQuotes)
        return LineProblem::UnclosedQuote;
    if (!quoted) {
        qsizetype length = value.size();
        while (length > keep && (value.at(length - 1) == QLatin1Char(' ') ||
                                 value.at(length - 1) == QLatin1Char('\t')))
            --length;
        value.truncate(length);
    }
    return LineProblem::None;
}

// The values of one write: one per name (compared without regard to case), in the order
// the names first come, each with the last text given for it; each goes into the file
// once.
class ValuesToWrite
{
public:
    ValuesToWrite(const QList<NamedText> &values, QByteArray lineEnd)
        : m_lineEnd(std::move(lineEnd))
    {
        for (const NamedText &value : values) {
            const QString folded = foldedSettingsName(value.name);
            const auto known = m_index.constFind(folded);
            if (known == m_index.cend()) {
                m_index.insert(folded, m_values.size());
                m_values.append(value);
            } else {
                m_values[*known] = value;
            }
        }
        m_placed.fill(false, m_values.size());
    }

    bool isEmpty() const { return m_values.isEmpty(); }
    bool names(const QString &folded) const { return m_index.contains(folded); }

    // The line of the value of that name, or nothing once it is in the file.
    QByteArray take(const QString &folded)
    {
        const qsizetype k = m_index.value(folded);
        if (m_placed.at(k))
            return {};
        m_placed[k] = true;
        const NamedText &value = m_values.at(k);
        return value.name.toUtf8() + '=' + encodeSettingsText(value.text) + m_lineEnd;
    }

    // The lines of the values not in the file yet, on a line of their own.
    void placeTheRest(QByteArray &out)
    {
        if (!m_placed.contains(false))
            return;
        if (!out.isEmpty() && !out.endsWith('\n') && !out.endsWith('\r'))
            out += m_lineEnd;
        for (const NamedText &value : std::as_const(m_values))
            out += take(foldedSettingsName(value.name));
    }

private:
    QByteArray m_lineEnd;
    QList<NamedText> m_values;
    QHash<QString, qsizetype> m_index;
    QList<bool> m_placed;
};

} // namespace

QString foldedSettingsName(const QString &name)
{
    return name.toCaseFolded();
}

QByteArray encodeSettingsText(const QString &text)
{
    QString value = text;
    if (value.contains(QChar(0)))
        value = QStringLiteral("@String(") + value + QLatin1Char(')');
    else if (value.startsWith(QLatin1Char('@')))
        value.prepend(QLatin1Char('@'));
    QByteArray spelling = spelt(value);
    const bool needsQuotes = value.contains(QLatin1Char(';')) || value.contains(QLatin1Char(',')) ||
                             value.contains(QLatin1Char('='));
    if (needsQuotes || spelling.startsWith(' ') || spelling.endsWith(' '))
        spelling = '"' + spelling + '"';
    return spelling;
}

std::optional<QString> decodeSettingsText(QByteArrayView spelling, LineProblem *problem,
                                          bool *readAsWritten)
{
    LineProblem found = LineProblem::NotUtf8;
    std::optional<QString> text;
    bool asWritten = false;
    if (spelling.isValidUtf8()) {
        QString value;
        found = readSpelling(spelling, value, false);
        if (found == LineProblem::UnknownEscape || found == LineProblem::BackslashAtEnd) {
            // A backslash that escapes nothing was typed by a person, not written by an
            // INI writer: a Windows path (C:\Games\Quake2) or a shell's escaped blank
            // (My\ Games). The whole text is taken as written, every backslash kept.
            value.clear();
            asWritten = true;
            found = readSpelling(spelling, value, true);
        }
        if (found == LineProblem::None)
            text = textOfValue(value, found);
    }
    if (!text && problem != nullptr)
        *problem = found;
    if (readAsWritten != nullptr)
        *readAsWritten = text && asWritten;
    return text;
}

SettingsFile SettingsFile::parse(const QByteArray &bytes)
{
    SettingsFile file;
    file.m_bytes = bytes;
    file.m_contentStart = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    bool underKey = true; // before any section, or in [General]
    for (qsizetype pos = file.m_contentStart; pos < bytes.size();) {
        Line line = nextLine(bytes, pos);
        readLine(QByteArrayView(bytes).sliced(line.start, line.length), underKey, line);
        file.m_lines.append(line);
    }
    file.takeValues();
    return file;
}

SettingsFile::Line SettingsFile::nextLine(const QByteArray &bytes, qsizetype &pos)
{
    Line line;
    line.start = pos;
    qsizetype end = pos;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
        ++end;
    line.length = end - pos;
    if (end < bytes.size())
        line.end = bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n'
                       ? QByteArray("\r\n")
                       : QByteArray(1, bytes[end]);
    pos = end + line.end.size();
    return line;
}

void SettingsFile::readLine(QByteArrayView content, bool &underKey, Line &line)
{
    while (!content.isEmpty() && isSpace(content.front()))
        content = content.sliced(1);
    const bool comment = !content.isEmpty() && (content.front() == ';' || content.front() == '#');
    if (content.isEmpty())
        line.blank = true;
    else if (content.front() == '[')
        readSection(content, underKey, line);
    else if (!comment && !underKey)
        line.problem = LineProblem::OtherSection;
    else if (!comment)
        readValue(content, line);
    // A comment, in any section, gives no value and is nothing wrong.
    line.underKey = underKey;
}

void SettingsFile::readSection(QByteArrayView content, bool &underKey, Line &line)
{
    const qsizetype close = content.indexOf(']');
    if (close < 0 || !onlyBlanks(content.sliced(close + 1))) {
        // What follows belongs to no section that can be told.
        line.problem = LineProblem::BadSection;
        underKey = false;
        return;
    }
    underKey = content.sliced(1, close - 1).trimmed().compare("general", Qt::CaseInsensitive) == 0;
    line.generalHeader = underKey;
    if (!underKey)
        line.problem = LineProblem::OtherSection;
}

void SettingsFile::readValue(QByteArrayView content, Line &line)
{
    const qsizetype equals = content.indexOf('=');
    if (equals < 0) {
        line.problem = LineProblem::NoEquals;
        return;
    }
    const QByteArrayView spelling = trimmedRight(content.first(equals));
    if (!spelling.isValidUtf8()) {
        line.problem = LineProblem::NotUtf8;
    } else if (!isPlainName(spelling)) {
        line.problem = LineProblem::BadName;
    } else {
        line.folded = foldedSettingsName(fromUtf8(spelling));
        line.text =
            decodeSettingsText(content.sliced(equals + 1), &line.problem, &line.readAsWritten);
    }
}

void SettingsFile::takeValues()
{
    // The last line of a name counts, as the last text given for a name counts in a write.
    QHash<QString, qsizetype> last;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (!m_lines.at(i).folded.isEmpty())
            last.insert(m_lines.at(i).folded, i);
    }
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        Line &line = m_lines[i];
        if (line.folded.isEmpty())
            continue;
        const qsizetype counting = last.value(line.folded);
        if (counting != i) {
            if (line.problem == LineProblem::None)
                line.problem = LineProblem::Duplicate;
            line.countingLine = int(counting + 1);
        } else if (line.text) {
            m_values.insert(line.folded, *line.text);
        } else {
            m_unreadable.insert(line.folded);
        }
    }
}

std::optional<QString> SettingsFile::value(const QString &name) const
{
    const auto found = m_values.constFind(foldedSettingsName(name));
    if (found == m_values.cend())
        return std::nullopt;
    return *found;
}

bool SettingsFile::unreadable(const QString &name) const
{
    return m_unreadable.contains(foldedSettingsName(name));
}

bool SettingsFile::readsLinesAsWritten() const
{
    for (const Line &line : m_lines) {
        if (line.readAsWritten)
            return true;
    }
    return false;
}

QList<UnreadableLine> SettingsFile::unreadableLines() const
{
    QList<UnreadableLine> unreadable;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines.at(i);
        if (line.problem != LineProblem::None)
            unreadable.append({int(i + 1), line.problem, line.countingLine});
    }
    return unreadable;
}

QByteArray SettingsFile::writtenLineEnd() const
{
    // The file's first line end, CR LF or LF (a CR alone would join a blank line after it
    // into one line end).
    for (const Line &line : m_lines) {
        if (!line.end.isEmpty())
            return line.end == "\r\n" ? line.end : QByteArray("\n");
    }
    return "\n";
}

qsizetype SettingsFile::lastLineUnderKey() const
{
    for (qsizetype i = m_lines.size() - 1; i >= 0; --i) {
        if (m_lines.at(i).underKey && !m_lines.at(i).blank)
            return i;
    }
    return -1;
}

QByteArray SettingsFile::bytesWith(const QList<NamedText> &values) const
{
    const QByteArray lineEnd = writtenLineEnd();
    ValuesToWrite written(values, lineEnd);
    const qsizetype lastUnderKey = lastLineUnderKey();
    QByteArray out = m_bytes.first(m_contentStart);
    if (lastUnderKey < 0 && !written.isEmpty()) {
        // A section of its own before the others, a blank line between.
        out += "[General]" + lineEnd;
        written.placeTheRest(out);
        if (!m_lines.isEmpty())
            out += lineEnd;
    }
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines.at(i);
        if (line.underKey && !line.folded.isEmpty() && written.names(line.folded)) {
            out += written.take(line.folded);
        } else {
            out += QByteArrayView(m_bytes).sliced(line.start, line.length);
            out += line.end;
        }
        if (i == lastUnderKey)
            written.placeTheRest(out);
    }
    return out;
}
