// The bytes of a file as Runbolt writes its roster and its launch script: one byte per
// character in the Western Windows code page, CR LF after every line.
#pragma once

#include "app/codepage.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

inline QByteArray crlfFile(const QList<QByteArray> &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

// The same for lines of text, each character taken as its byte in the code page.
inline QByteArray fileBytes(const QStringList &lines)
{
    QList<QByteArray> bytes;
    for (const QString &line : lines)
        bytes.append(Codepage::toWindows1252(line));
    return crlfFile(bytes);
}
