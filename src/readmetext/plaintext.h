// The plain-text loader: a file that is not rich text is shown as it stands, one byte
// per character in the Western Windows code page (Windows-1252, as rich text reads its
// bytes), CR LF, CR or LF ending a line.
#pragma once

class DocumentText;
class HeightMeter;
class QByteArray;

// Reads the bytes into the text, measuring them as they go, and stops once the meter
// finds them too high to show.
void readPlainText(const QByteArray &bytes, DocumentText &text, HeightMeter &meter);
