#include "app/settingsfile.h"

#include "app/runbolterror.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QUtf8StringView>

namespace {

// A name as QSettings reads it from the file: UTF-8, with other characters escaped as
// %XX or %UXXXX, and "\\" standing for "/".
QString unescapedName(const QByteArray &raw)
{
    const QString decoded = QString::fromUtf8(raw);
    // The store's own names hold neither escapes nor backslashes.
    if (!raw.contains('%') && !raw.contains('\\'))
        return decoded;
    QString result;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const QChar c = decoded.at(i);
        if (c == QLatin1Char('\\')) {
            result += QLatin1Char('/');
            continue;
        }
        const qsizetype first = i + (decoded.mid(i + 1, 1) == QLatin1String("U") ? 2 : 1);
        const qsizetype digits = first == i + 2 ? 4 : 2;
        bool ok = false;
        const int code = c == QLatin1Char('%') && first + digits <= decoded.size()
                             ? QStringView(decoded).mid(first, digits).toInt(&ok, 16)
                             : 0;
        if (ok) {
            result += QChar(char16_t(code));
            i = first + digits - 1;
        } else {
            result += c;
        }
    }
    return result;
}

// A name that QSettings writes as it stands, unescaped; the store's names are such.
bool isPlainName(const QString &name)
{
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 0x80) && c != QLatin1Char('_') &&
            c != QLatin1Char('-') && c != QLatin1Char('.'))
            return false;
    }
    return !name.isEmpty();
}

// The next line of the file as QSettings reads it (from pos on): blanks and line ends
// before it are passed over, a line end inside quotes or after a backslash does not end
// it, and a ";" outside quotes starts a comment to the end of the line. Gives false at
// the end of the file; `equals` is the place of the first "=" outside quotes, or -1.
bool nextLine(QByteArrayView data, qsizetype &pos, QByteArrayView &line, qsizetype &equals)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    qsizetype start = pos;
    while (start < data.size() && isBlank(data[start]))
        ++start;
    qsizetype i = start;
    bool inQuotes = false;
    equals = -1;
    while (i < data.size()) {
        const char c = data[i++];
        if (c == '=') {
            if (!inQuotes && equals < 0)
                equals = i - 1 - start;
        } else if (c == '\n' || c == '\r') {
            if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            // Whatever follows is taken as it stands; CR LF and LF CR count as one.
            if (i < data.size()) {
                const char next = data[i++];
                if (i < data.size() &&
                    ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == start + 1) {
                // A comment line, and the blanks after it.
                while (i < data.size() && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < data.size() && isBlank(data[i]))
                    ++i;
                start = i;
            } else if (!inQuotes) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line = data.sliced(start, i - start);
    return !line.isEmpty();
}

// What the file itself says about the values directly under the key (in [General], or
// before any section), read past QSettings: it takes the last of two lines that give
// one name, turns bytes that are no UTF-8 into replacement characters and passes over
// a line it cannot read, all without a word; the registry knows none of these cases.
} // namespace

ValuesOnDisk valuesOnDisk(const QString &fileName)
{
    ValuesOnDisk values;
#ifndef Q_OS_WIN
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        values.unreadable = QFileInfo::exists(fileName);
        return values;
    }
    const QByteArray bytes = file.readAll();
    values.readable = file.error() == QFileDevice::NoError;
    values.unreadable = !values.readable;
    values.endsWithLineEnd = bytes.isEmpty() || bytes.endsWith('\n') || bytes.endsWith('\r');
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    bool underKey = true; // before any section, or in [General]
    qsizetype pos = 0;
    QByteArrayView line;
    qsizetype equals = -1;
    while (nextLine(data, pos, line, equals)) {
        if (line.startsWith('[')) {
            const qsizetype end = line.indexOf(']');
            values.malformed = values.malformed || end < 0;
            const QByteArrayView section = line.first(end < 0 ? line.size() : end).sliced(1);
            underKey = section.trimmed().compare("general", Qt::CaseInsensitive) == 0;
        } else if (equals < 0) {
            // QSettings passes over it, and drops it when it writes the file.
            values.malformed = true;
        } else if (underKey) {
            const QString name = unescapedName(line.first(equals).trimmed().toByteArray());
            values.names.append(name);
            if (!QUtf8StringView(line).isValidUtf8())
                values.notUtf8.insert(name);
        }
    }
#else
    Q_UNUSED(fileName);
#endif
    return values;
}

// Fails with "Invalid data type for '<name>'" for a value (or only for onlyName, when
// given) that the file gives on two lines or in bytes that are no UTF-8.
void refuseAmbiguousValues(const ValuesOnDisk &values, const QString &onlyName)
{
    QSet<QString> seen;
    for (const QString &name : values.names) {
        if ((onlyName.isEmpty() || name == onlyName) &&
            (seen.contains(name) || values.notUtf8.contains(name)))
            throw RunboltError(
                QCoreApplication::translate("Settings store", "Invalid data type for '%1'")
                    .arg(name));
        seen.insert(name);
    }
}

// True when the file holds every value of the store, each on a whole line (every value
// with a plain name: an escaped name may be spelt in more ways than one). QSettings
// writes through QSaveFile, which does not notice when the disk takes only the first
// part of the file (QTBUG-75077), and reports success.
bool wholeOnDisk(const QSettings &settings)
{
#ifndef Q_OS_WIN
    const ValuesOnDisk values = valuesOnDisk(settings.fileName());
    if (!values.readable || !values.endsWithLineEnd)
        return false;
    const QSet<QString> names(values.names.cbegin(), values.names.cend());
    for (const QString &key : settings.allKeys()) {
        if (isPlainName(key) && !names.contains(key))
            return false;
    }
#else
    Q_UNUSED(settings);
#endif
    return true;
}
