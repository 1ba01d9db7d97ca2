// The plain-text loader: a file that is not rich text is shown as it stands, one byte
// per character in the Western Windows code page (Windows-1252, as rich text reads its
// bytes), CR LF, CR or LF ending a line.
#pragma once

class DocumentText;
class QByteArray;

// Reads the bytes into the text, and stops once the text finds itself too high to show.
void readPlainText(const QByteArray &bytes, DocumentText &text);
