// The plain-text loader: one pass over the bytes that measures and decodes them.
#include "readmetext/plaintext.h"

#include "app/codepage.h"
#include "readmetext/documenttext.h"
#include "readmetext/textheight.h"

#include <QByteArray>
#include <QString>

void readPlainText(const QByteArray &bytes, DocumentText &text, HeightMeter &meter)
{
    QString shown(bytes.size(), Qt::Uninitialized);
    QChar *out = shown.data();
    LineGathering lines;
    const char *in = bytes.constData();
    const char *const end = in + bytes.size();
    while (in < end && !meter.tooHigh()) {
        const char c = *in++;
        if (c != '\r' && c != '\n') {
            const char16_t unit = Codepage::fromWindows1252(static_cast<unsigned char>(c));
            meter.character(unit, 0);
            *out++ = QChar(unit);
            continue;
        }
        if (c == '\r' && in < end && *in == '\n')
            ++in;
        meter.lineEnd(0);
        *out++ = lines.endsParagraph() ? QChar::ParagraphSeparator : QChar::LineSeparator;
    }
    shown.truncate(out - shown.constData());
    text.setPlainText(std::move(shown));
}
