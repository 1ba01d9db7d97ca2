// The plain-text loader: one pass over the bytes that decodes them, a line at a time.
#include "readmetext/plaintext.h"

#include "app/codepage.h"
#include "readmetext/documenttext.h"

#include <QByteArray>
#include <QString>

void readPlainText(const QByteArray &bytes, DocumentText &text)
{
    QString line;
    LineGathering lines;
    const char *in = bytes.constData();
    const char *const end = in + bytes.size();
    // Once the text is too high, the bytes still unread are never decoded.
    while (in < end && !text.tooHigh()) {
        const char c = *in++;
        if (c != '\r' && c != '\n') {
            // Each byte becomes exactly one character, so a line's length in characters equals its
            // length in bytes.
            line.append(QChar(Codepage::fromWindows1252(static_cast<unsigned char>(c))));
            continue;
        }
        // CR LF counts as one line end. For example, "a\r\nb" yields one separator, and "a\n\rb"
        // yields two.
        if (c == '\r' && in < end && *in == '\n')
            ++in;
        line.append(lines.endsParagraph() ? QChar::ParagraphSeparator : QChar::LineSeparator);
        text.addPlainText(line);
        line.resize(0);
    }
    // The last line goes in even without a line end. When the bytes end with one, this adds an
    // empty string.
    text.addPlainText(line);
}
