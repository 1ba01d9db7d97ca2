// Lays a tree of small files below a folder, as a fixture: each path (relative to the
// folder) with its contents, "$HOME" in them standing for the folder; a path ending in
// "/" is a folder of its own.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

using FileTree = QMap<QString, QByteArray>;

// False when a file or folder cannot be made.
inline bool layFileTree(const QString &root, const FileTree &files)
{
    for (auto it = files.begin(); it != files.end(); ++it) {
        const QString path = root + QLatin1Char('/') + it.key();
        if (it.key().endsWith(QLatin1Char('/'))) {
            if (!QDir().mkpath(path))
                return false;
            continue;
        }
        QByteArray text = it.value();
        text.replace("$HOME", QFile::encodeName(root));
        QFile file(path);
        if (!QDir().mkpath(QFileInfo(path).path()) || !file.open(QIODevice::WriteOnly) ||
            file.write(text) != text.size())
            return false;
    }
    return true;
}
