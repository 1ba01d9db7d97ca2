// Byte-exact text files: one byte per character (the 8-bit character set), so every
// byte a read does not change comes back unchanged on the next write.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Splits file bytes into lines: CR, LF and CR LF each end a line, a last line without
// an ending still counts, a line ending at the very end starts no further line, and a
// NUL byte ends the text.
QStringList splitTextLines(const QByteArray &bytes);

// Reads a whole file as lines. Fails with "Cannot open file <displayName>".
QStringList readTextLines(const QString &path, const QString &displayName);

// True when every character of the text fits in one byte.
bool isSingleByte(const QString &text);

// How a replaced file reaches the disk. Either way the replacement is atomic: a reader
// sees the earlier file or the whole new one, never a part.
enum class FileSync
{
    // The new bytes are on the disk before they take the earlier file's place, so that
    // not even a crash of the system can cost the file: for files written once and kept.
    Durable,
    // The new file takes the earlier one's place once it is written and closed; the
    // system puts it on the disk in its own time. For a file that is written again at
    // every use (the launch script), where waiting for the disk only delays the user.
    Deferred,
};

// Replaces the file with the lines, each followed by CR LF, atomically: when the write
// fails the earlier file stays whole. Fails with "Cannot create file <displayName>" or
// "Stream write error".
void writeTextLines(const QString &path, const QString &displayName, const QStringList &lines,
                    FileSync sync = FileSync::Durable);
