#include "gamesearch/wineregistry.h"

#include <QStringView>

#include <optional>

namespace {

int digitValue(QChar c, int base)
{
    const char16_t u = c.unicode();
    int value = -1;
    if (u >= u'0' && u <= u'9')
        value = u - u'0';
    else if (u >= u'a' && u <= u'f')
        value = u - u'a' + 10;
    else if (u >= u'A' && u <= u'F')
        value = u - u'A' + 10;
    return value < base ? value : -1;
}

// An escaped text up to its unescaped end character, and where the reading stopped (just
// past the end character). Nothing when the end never comes.
struct Parsed
{
    QString text;
    qsizetype next = 0;
};

std::optional<Parsed> parseEscaped(QStringView line, qsizetype at, QChar end)
{
    QString text;
    while (at < line.size()) {
        const QChar c = line.at(at);
        if (c == end)
            return Parsed{text, at + 1};
        ++at;
        if (c != QLatin1Char('\\')) {
            text.append(c);
            continue;
        }
        if (at >= line.size())
            return std::nullopt;
        const QChar e = line.at(at++);
        switch (e.unicode()) {
        case u'a':
            text.append(QChar(0x07));
            break;
        case u'b':
            text.append(QChar(0x08));
            break;
        case u'e':
            text.append(QChar(0x1B));
            break;
        case u'f':
            text.append(QChar(0x0C));
            break;
        case u'n':
            text.append(QChar(0x0A));
            break;
        case u'r':
            text.append(QChar(0x0D));
            break;
        case u't':
            text.append(QChar(0x09));
            break;
        case u'v':
            text.append(QChar(0x0B));
            break;
        case u'x': {
            int code = 0;
            int digits = 0;
            for (; digits < 4 && at < line.size() && digitValue(line.at(at), 16) >= 0; ++digits)
                code = code * 16 + digitValue(line.at(at++), 16);
            text.append(digits == 0 ? QChar(u'x') : QChar(char16_t(code)));
            break;
        }
        default:
            if (digitValue(e, 8) >= 0) {
                int code = digitValue(e, 8);
                for (int digits = 1;
                     digits < 3 && at < line.size() && digitValue(line.at(at), 8) >= 0; ++digits)
                    code = code * 8 + digitValue(line.at(at++), 8);
                text.append(QChar(char16_t(code)));
            } else {
                text.append(e);
            }
        }
    }
    return std::nullopt;
}

bool isAtOrBelow(const QString &key, const QStringList &under)
{
    for (const QString &path : under) {
        if (key.compare(path, Qt::CaseInsensitive) == 0 ||
            (key.size() > path.size() && key.at(path.size()) == QLatin1Char('\\') &&
             key.startsWith(path, Qt::CaseInsensitive)))
            return true;
    }
    return false;
}

// A value line's string, or nothing for a line that is no string value.
std::optional<RegistryValue> parseValue(QStringView line)
{
    RegistryValue value;
    qsizetype at = 0;
    if (line.startsWith(QLatin1Char('@'))) {
        at = 1;
    } else {
        const std::optional<Parsed> name = parseEscaped(line, 1, QLatin1Char('"'));
        if (!name)
            return std::nullopt;
        value.name = name->text;
        at = name->next;
    }
    while (at < line.size() && line.at(at).isSpace())
        ++at;
    if (at >= line.size() || line.at(at) != QLatin1Char('='))
        return std::nullopt;
    ++at;
    while (at < line.size() && line.at(at).isSpace())
        ++at;
    const QStringView data = line.mid(at);
    qsizetype quote = -1;
    for (const char *tag : {"\"", "str:\"", "str(2):\"", "str(7):\""}) {
        if (data.startsWith(QLatin1String(tag)))
            quote = at + qsizetype(qstrlen(tag));
    }
    if (quote < 0)
        return std::nullopt;
    const std::optional<Parsed> text = parseEscaped(line, quote, QLatin1Char('"'));
    if (!text)
        return std::nullopt;
    value.text = text->text;
    return value;
}

} // namespace

QList<RegistryValue> readWineRegistry(const QByteArray &text, const QStringList &under)
{
    // A prefix's system.reg holds tens of thousands of keys: only the lines that matter
    // (keys, and the values of a key asked for) are decoded.
    QList<RegistryValue> values;
    const auto lineAt = [&text](qsizetype &at) {
        const qsizetype end = text.indexOf('\n', at);
        const QByteArrayView line =
            QByteArrayView(text).sliced(at, (end < 0 ? text.size() : end) - at);
        at = end < 0 ? text.size() + 1 : end + 1;
        return line.trimmed();
    };
    qsizetype at = 0;
    if (text.isEmpty() || lineAt(at) != QByteArrayView("WINE REGISTRY Version 2"))
        return values;
    // A key's line as Wine writes a key asked for begins with the key's path, its
    // backslashes doubled: any other key line is passed over undecoded, unless an escape
    // of another kind or a character outside ASCII may spell the path otherwise.
    QList<QByteArray> written;
    for (const QString &path : under)
        written.append(path.toUtf8().replace("\\", "\\\\").toLower());
    const auto mayBeAsked = [&written](QByteArrayView line) {
        for (const QByteArray &path : written) {
            const QByteArrayView start = line.sliced(1, qMin(line.size() - 1, path.size()));
            if (start.compare(path, Qt::CaseInsensitive) == 0)
                return true;
            for (qsizetype i = 0; i < start.size(); ++i) {
                if (start.at(i) == '\\' && (i + 1 >= start.size() || start.at(++i) != '\\'))
                    return true;
                if (uchar(start.at(i)) >= 0x80) // may fold to the path's letters
                    return true;
            }
        }
        return false;
    };
    std::optional<QString> key; // the key the lines are in, when it is one asked for
    while (at <= text.size()) {
        const QByteArrayView bytes = lineAt(at);
        if (bytes.startsWith('[') && !mayBeAsked(bytes)) {
            key.reset();
        } else if (bytes.startsWith('[')) {
            const QString line = QString::fromUtf8(bytes);
            const std::optional<Parsed> name = parseEscaped(line, 1, QLatin1Char(']'));
            key.reset();
            if (name && isAtOrBelow(name->text, under))
                key = name->text;
        } else if (key && (bytes.startsWith('"') || bytes.startsWith('@'))) {
            if (std::optional<RegistryValue> value = parseValue(QString::fromUtf8(bytes))) {
                value->key = *key;
                values.append(*value);
            }
        }
    }
    return values;
}
