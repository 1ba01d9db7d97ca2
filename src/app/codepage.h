#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The Western Windows code page (Windows-1252): the single-byte text of the add-on's files
// and of the readme. Bytes 0x80 to 0x9F hold the euro sign, typographic quotes and dashes;
// the five bytes it leaves unassigned keep their Latin-1 value, so every byte has a
// character and every such character its byte: a file read and written again is unchanged.
namespace Codepage {

char16_t fromWindows1252(unsigned char byte);
QString fromWindows1252(QByteArrayView bytes);

// The bytes of a text in the code page. A character the code page cannot hold is written
// as '?', and `lossless` (when given) is cleared.
QByteArray toWindows1252(QStringView text, bool *lossless = nullptr);

} // namespace Codepage
