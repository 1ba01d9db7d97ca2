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

// Replaces the file with the lines, each followed by CR LF, atomically: when the write
// fails the earlier file stays whole. Fails with "Cannot create file <displayName>" or
// "Stream write error".
void writeTextLines(const QString &path, const QString &displayName, const QStringList &lines);
