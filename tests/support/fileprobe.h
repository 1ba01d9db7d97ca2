// What a test left on disk, as the file system holds it: a directory's entries (hidden
// and special files too) and where a symbolic link points. POSIX only: for the tests
// that plant links and special files, which run on Linux.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <unistd.h>

inline QStringList entries(const QString &directory)
{
    return QDir(directory).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                     QDir::NoDotAndDotDot);
}

// The link's target as written in the link, or the empty text for no link.
inline QString readLink(const QString &path)
{
    char target[4096];
    const ssize_t size = ::readlink(QFile::encodeName(path).constData(), target, sizeof target);
    return size < 0 ? QString() : QFile::decodeName(QByteArray(target, size));
}
