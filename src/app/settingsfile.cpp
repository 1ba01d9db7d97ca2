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

    QByteArray spelling;
    bool needsQuotes = false;
    // After a numeric escape a hex digit would be taken as part of it.
    bool escapeHexDigit = false;
    const auto escapeCode = [&](char16_t code) {
        spelling += "\\x" + QByteArray::number(code, 16);
        escapeHexDigit = true;
    };
    for (qsizetype i = 0; i < value.size(); ++i) {
        const char16_t c = value.at(i).unicode();
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        if (escapeHexDigit && isHexDigit(c)) {
            escapeCode(c);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
        case 0:
            spelling += "\\0";
            escapeHexDigit = true;
            break;
        case '\a':
            spelling += "\\a";
            break;
        case '\b':
            spelling += "\\b";
            break;
        case '\f':
            spelling += "\\f";
            break;
        case '\n':
            spelling += "\\n";
            break;
        case '\r':
            spelling += "\\r";
            break;
        case '\t':
            spelling += "\\t";
            break;
        case '\v':
            spelling += "\\v";
            break;
        case '"':
        case '\\':
            spelling += '\\';
            spelling += char(c);
            break;
        default:
            if (c <= 0x1F) {
                escapeCode(c);
            } else if (QChar::isHighSurrogate(c) && i + 1 < value.size() &&
                       value.at(i + 1).isLowSurrogate()) {
                spelling += value.sliced(i, 2).toUtf8();
                ++i;
            } else if (QChar::isSurrogate(c) || c == 0xFEFF) {
                // Half a pair has no UTF-8 spelling, and many readers of UTF-8 drop a
                // byte order mark at the start of a text.
                escapeCode(c);
            } else if (c < 0x80) {
                spelling += char(c);
            } else {
                spelling += QString(QChar(c)).toUtf8();
            }
        }
    }
    if (needsQuotes || spelling.startsWith(' ') || spelling.endsWith(' '))
        spelling = '"' + spelling + '"';
    return spelling;
}

std::optional<QString> decodeSettingsText(QByteArrayView spelling, LineProblem *problem)
{
    LineProblem found = LineProblem::None;
    const auto refuse = [&](LineProblem why) {
        found = why;
        if (problem != nullptr)
            *problem = why;
        return std::nullopt;
    };
    if (!spelling.isValidUtf8())
        return refuse(LineProblem::NotUtf8);

    QString value;
    qsizetype i = 0;
    const qsizetype size = spelling.size();
    const auto skipBlanks = [&] {
        while (i < size && isBlank(spelling[i]))
            ++i;
    };
    skipBlanks();
    bool inQuotes = false;
    bool quoted = false;
    // Trailing blanks of an unquoted value are no part of it, unless an escape wrote them.
    qsizetype keep = 0;
    while (i < size) {
        const char c = spelling[i];
        if (c == '\\') {
            if (i + 1 >= size)
                return refuse(LineProblem::BackslashAtEnd);
            const char e = spelling[i + 1];
            i += 2;
            switch (e) {
            case 'a':
                value += QLatin1Char('\a');
                break;
            case 'b':
                value += QLatin1Char('\b');
                break;
            case 'f':
                value += QLatin1Char('\f');
                break;
            case 'n':
                value += QLatin1Char('\n');
                break;
            case 'r':
                value += QLatin1Char('\r');
                break;
            case 't':
                value += QLatin1Char('\t');
                break;
            case 'v':
                value += QLatin1Char('\v');
                break;
            case '"':
            case '?':
            case '\'':
            case '\\':
                value += QLatin1Char(e);
                break;
            case 'x': {
                if (i >= size || hexValue(spelling[i]) < 0)
                    return refuse(LineProblem::UnknownEscape);
                unsigned code = 0;
                for (; i < size && hexValue(spelling[i]) >= 0; ++i) {
                    code = code * 16 + unsigned(hexValue(spelling[i]));
                    if (code > 0xFFFF)
                        return refuse(LineProblem::EscapeTooLarge);
                }
                value += QChar(char16_t(code));
                break;
            }
            default: {
                if (e < '0' || e > '7')
                    return refuse(LineProblem::UnknownEscape);
                unsigned code = unsigned(e - '0');
                for (; i < size && spelling[i] >= '0' && spelling[i] <= '7'; ++i) {
                    code = code * 8 + unsigned(spelling[i] - '0');
                    if (code > 0xFFFF)
                        return refuse(LineProblem::EscapeTooLarge);
                }
                value += QChar(char16_t(code));
            }
            }
            keep = value.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            return refuse(LineProblem::ListOfTexts);
        } else if (c == ';' && !inQuotes) {
            return refuse(LineProblem::CommentAfterValue);
        } else {
            qsizetype end = i + 1;
            while (end < size && spelling[end] != '\\' && spelling[end] != '"' &&
                   ((spelling[end] != ',' && spelling[end] != ';') || inQuotes))
                ++end;
            value += fromUtf8(spelling.sliced(i, end - i));
            i = end;
        }
    }
    if (inQuotes)
        return refuse(LineProblem::UnclosedQuote);
    if (!quoted) {
        qsizetype length = value.size();
        while (length > keep && (value.at(length - 1) == QLatin1Char(' ') ||
                                 value.at(length - 1) == QLatin1Char('\t')))
            --length;
        value.truncate(length);
    }
    std::optional<QString> text = textOfValue(value, found);
    if (!text && problem != nullptr)
        *problem = found;
    return text;
}

SettingsFile SettingsFile::parse(const QByteArray &bytes)
{
    SettingsFile file;
    file.m_bytes = bytes;
    const qsizetype size = bytes.size();
    qsizetype pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    file.m_contentStart = pos;
    bool underKey = true; // before any section, or in [General]
    while (pos < size) {
        Line line;
        line.start = pos;
        qsizetype end = pos;
        while (end < size && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        line.length = end - pos;
        if (end < size)
            line.end = bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n'
                           ? QByteArray("\r\n")
                           : QByteArray(1, bytes[end]);
        pos = end + line.end.size();

        QByteArrayView content = QByteArrayView(bytes).sliced(line.start, line.length);
        qsizetype first = 0;
        while (first < content.size() && isSpace(content[first]))
            ++first;
        content = content.sliced(first);
        if (content.isEmpty()) {
            line.blank = true;
            line.underKey = underKey;
        } else if (content.front() == '[') {
            const qsizetype close = content.indexOf(']');
            if (close < 0 || !onlyBlanks(content.sliced(close + 1))) {
                // What follows belongs to no section that can be told.
                line.problem = LineProblem::BadSection;
                underKey = false;
            } else {
                underKey = content.sliced(1, close - 1)
                               .trimmed()
                               .compare("general", Qt::CaseInsensitive) == 0;
                line.generalHeader = underKey;
                if (!underKey)
                    line.problem = LineProblem::OtherSection;
            }
            line.underKey = underKey;
        } else if (!underKey) {
            line.problem = LineProblem::OtherSection;
        } else if (content.front() == ';' || content.front() == '#') {
            line.underKey = true;
            line.problem = LineProblem::Comment;
        } else {
            line.underKey = true;
            const qsizetype equals = content.indexOf('=');
            const QByteArrayView spelling =
                equals < 0 ? QByteArrayView() : trimmedRight(content.first(equals));
            if (equals < 0) {
                line.problem = LineProblem::NoEquals;
            } else if (!spelling.isValidUtf8()) {
                line.problem = LineProblem::NotUtf8;
            } else if (!isPlainName(spelling)) {
                line.problem = LineProblem::BadName;
            } else {
                line.folded = foldedSettingsName(fromUtf8(spelling));
                line.text = decodeSettingsText(content.sliced(equals + 1), &line.problem);
            }
        }
        file.m_lines.append(line);
    }

    QHash<QString, int> lines;
    for (const Line &line : std::as_const(file.m_lines)) {
        if (!line.folded.isEmpty())
            ++lines[line.folded];
    }
    for (Line &line : file.m_lines) {
        if (line.folded.isEmpty())
            continue;
        if (lines.value(line.folded) > 1) {
            // Two lines for one name: neither is taken.
            if (line.problem == LineProblem::None)
                line.problem = LineProblem::Duplicate;
        } else if (line.text) {
            file.m_values.insert(line.folded, *line.text);
        }
    }
    return file;
}

std::optional<QString> SettingsFile::value(const QString &name) const
{
    const auto found = m_values.constFind(foldedSettingsName(name));
    if (found == m_values.cend())
        return std::nullopt;
    return *found;
}

QList<UnreadableLine> SettingsFile::unreadableLines() const
{
    QList<UnreadableLine> unreadable;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).problem != LineProblem::None)
            unreadable.append({int(i + 1), m_lines.at(i).problem});
    }
    return unreadable;
}

QByteArray SettingsFile::bytesWith(const QList<NamedText> &values) const
{
    // One line per name, in the order the names first come, with the last text given.
    QList<NamedText> written;
    QHash<QString, qsizetype> index;
    for (const NamedText &value : values) {
        const QString folded = foldedSettingsName(value.name);
        const auto known = index.constFind(folded);
        if (known == index.cend()) {
            index.insert(folded, written.size());
            written.append(value);
        } else {
            written[*known] = value;
        }
    }
    // Lines written end as the file's first line does, CR LF or LF (a CR alone would
    // join a blank line after it into one line end).
    QByteArray lineEnd = "\n";
    for (const Line &line : m_lines) {
        if (!line.end.isEmpty()) {
            if (line.end == "\r\n")
                lineEnd = line.end;
            break;
        }
    }
    const auto spelt = [&lineEnd](const NamedText &value) {
        return value.name.toUtf8() + '=' + encodeSettingsText(value.text) + lineEnd;
    };

    qsizetype lastUnderKey = -1;
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i).underKey && !m_lines.at(i).blank)
            lastUnderKey = i;
    }
    QSet<qsizetype> placed;
    const auto placeTheRest = [&](QByteArray &out) {
        if (placed.size() == written.size())
            return;
        if (!out.isEmpty() && !out.endsWith('\n') && !out.endsWith('\r'))
            out += lineEnd;
        for (qsizetype k = 0; k < written.size(); ++k) {
            if (!placed.contains(k)) {
                out += spelt(written.at(k));
                placed.insert(k);
            }
        }
    };

    QByteArray out = m_bytes.first(m_contentStart);
    if (lastUnderKey < 0 && !written.isEmpty()) {
        // A section of its own before the others, a blank line between.
        out += "[General]" + lineEnd;
        placeTheRest(out);
        if (!m_lines.isEmpty())
            out += lineEnd;
    }
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines.at(i);
        const auto named =
            line.underKey && !line.folded.isEmpty() ? index.constFind(line.folded) : index.cend();
        if (named == index.cend()) {
            out += QByteArrayView(m_bytes).sliced(line.start, line.length);
            out += line.end;
        } else if (!placed.contains(*named)) {
            out += spelt(written.at(*named));
            placed.insert(*named);
        }
        if (i == lastUnderKey)
            placeTheRest(out);
    }
    return out;
}
