#include "app/textfile.h"

#include "app/codepage.h"
#include "app/gamedir.h"
#include "app/runbolterror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

RunboltError notRegularFile(const QString &place)
{
    return RunboltError(QCoreApplication::translate(
                            "Files", "%1 is not a regular file; Runbolt reads only regular files")
                            .arg(QDir::toNativeSeparators(place)));
}

RunboltError tooLarge(const QString &place, int limitMiB)
{
    return RunboltError(
        QCoreApplication::translate("Files", "%1 is larger than %2 MiB, the most Runbolt reads")
            .arg(QDir::toNativeSeparators(place))
            .arg(limitMiB));
}

} // namespace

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

QByteArray readBoundedFile(const QString &path, const QString &place, int limitMiB)
{
    FileRead read = platform().readRegularFile(path, qint64(limitMiB) << 20);
    switch (read.outcome) {
    case FileRead::Read:
        break;
    case FileRead::CannotOpen:
        throw RunboltError::cannotOpen(QFileInfo(place).fileName());
    case FileRead::NotRegular:
        throw notRegularFile(place);
    case FileRead::TooLarge:
        throw tooLarge(place, limitMiB);
    }
    return std::move(read.bytes);
}

bool nameTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool heldByCodePage(const QString &text)
{
    bool held = true;
    Codepage::toWindows1252(text, &held);
    return held;
}

void writeTextLines(const QString &path, const QString &displayName, const QStringList &lines,
                    const QString &linkRefusal, FileSync sync)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bool held = true;
        bytes += Codepage::toWindows1252(line, &held);
        if (!held)
            throw RunboltError(
                QCoreApplication::translate(
                    "Files", "The text \"%1\" cannot be written to %2 with one byte per character")
                    .arg(line, displayName));
        bytes += "\r\n";
    }
    switch (platform().replaceFile(path, bytes, sync)) {
    case FileReplaced::Replaced:
        return;
    case FileReplaced::LinkAtName:
        throw RunboltError(linkRefusal);
    case FileReplaced::CannotCreate:
        throw RunboltError::cannotCreate(displayName);
    case FileReplaced::WriteFailed:
        throw RunboltError::streamWrite();
    }
}

QString readmeFileName()
{
    return QStringLiteral("readme.txt");
}

QByteArray readReadmeFile()
{
    const QString ixoDirectory = gamePath(storedGameDirectory(), ixoSuffix());
    if (!QDir::setCurrent(ixoDirectory))
        throw RunboltError::cannotOpen(readmeFileName());
    return readBoundedFile(QDir(ixoDirectory).filePath(readmeFileName()),
                           QStringLiteral("ixo/") + readmeFileName(), ReadmeMiB);
}
