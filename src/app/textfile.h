// Byte-exact text files: one byte per character, in the Western Windows code page
// (Windows-1252, the game's and the add-on's 8-bit set), whose every byte stands for one
// character, so every byte a read does not change comes back unchanged on the next write.
//
// The files below the game directory may come from anyone: a game directory is often
// shared or unpacked from someone else's archive. So a read takes only a regular file,
// never waits on one (a FIFO or a device), and never takes more than a bound; a write
// never goes through a symbolic link at the file's name, so it can never replace a file
// elsewhere. The directories on the way are the user's own layout and are followed.
#pragma once

#include "app/latin1text.h"
#include "platform/platform.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string_view>

// Splits file bytes into lines: CR, LF and CR LF each end a line, a last line without
// an ending still counts, a line ending at the very end starts no further line, and a
// NUL byte ends the text.
QStringList splitTextLines(const QByteArray &bytes);

// Reads a whole file of at most limitMiB mebibytes. place names the file in messages as
// the user finds it below the game directory ("ixo/readme.txt"); its last part is the
// name the open error gives. The file is opened without waiting and looked at before
// anything is read: only a regular file is read. Fails with "Cannot open file <name>"
// when it cannot be opened or read (a directory at that name included), and with a
// message naming the place for any other kind of file (a FIFO, a device, a socket) and
// for a file larger than the limit.
QByteArray readBoundedFile(const QString &path, const QString &place, int limitMiB);

// The Ixo add-on's readme, and the largest one read, in mebibytes: a readme is a few
// dozen kilobytes.
QString readmeFileName();
inline constexpr int ReadmeMiB = 4;

// Reads readme.txt from the add-on's directory below the stored game directory, making
// that directory the current one. The readme is read from there and from nowhere else:
// when the directory cannot be entered, a readme.txt in whatever directory is current is
// not the add-on's. Fails as readBoundedFile does, and with "Cannot open file
// readme.txt" when the directory cannot be entered.
QByteArray readReadmeFile();

// True when something, a dangling link included, stands at the path's name.
bool nameTaken(const QString &path);

// True when every character of the text has its byte in the Western Windows code page
// ("€" and "’" do, U+0080 and "Ω" do not).
bool heldByCodePage(const QString &text);

// Replaces the file with the lines, in the code page, each followed by CR LF, atomically: when the
// write fails the earlier file stays whole. A symbolic link at the file's name is never written
// through: it is refused with linkRefusal before anything is written, and the new file takes the
// name's own place, so that a link planted meanwhile is replaced, not followed. A file at that name
// that its owner made read-only is not replaced. Fails with linkRefusal, "Cannot create file
// <displayName>" or "Stream write error".
void writeTextLines(const QString &path, const QString &displayName, const QStringList &lines,
                    const QString &linkRefusal, FileSync sync = FileSync::Durable);
