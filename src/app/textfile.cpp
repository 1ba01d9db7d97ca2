#include "app/textfile.h"

#include "app/runbolterror.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

QStringList splitTextLines(const QByteArray &bytes)
{
    QStringList lines;
    qsizetype end = bytes.indexOf('\0');
    if (end < 0)
        end = bytes.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < end) {
        const char c = bytes.at(i);
        if (c == '\r' || c == '\n') {
            lines.append(QString::fromLatin1(bytes.constData() + start, i - start));
            if (c == '\r' && i + 1 < end && bytes.at(i + 1) == '\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < end)
        lines.append(QString::fromLatin1(bytes.constData() + start, end - start));
    return lines;
}

QStringList readTextLines(const QString &path, const QString &displayName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RunboltError::cannotOpen(displayName);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw RunboltError::cannotOpen(displayName);
    return splitTextLines(bytes);
}

bool isSingleByte(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

void writeTextLines(const QString &path, const QString &displayName, const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        if (!isSingleByte(line))
            throw RunboltError(
                QCoreApplication::translate(
                    "Files", "The text \"%1\" cannot be written to %2 with one byte per character")
                    .arg(line, displayName));
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw RunboltError::cannotCreate(displayName);
    // QSaveFile::commit() does not notice a failed flush of its buffer (QTBUG-75077), so
    // the bytes are flushed here: a disk that fills up must never replace the old file.
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw RunboltError::streamWrite();
    if (!file.commit())
        throw RunboltError::streamWrite();
}
