// A text read once from a file's bytes, then put into a document.
#include "readmetext/documenttext.h"

#include "readmetext/plaintext.h"
#include "readmetext/rtfreader.h"

#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

// The match is exact and case-sensitive, so bytes starting with "{\RTF" are read as plain text.
bool looksLikeRtf(const QByteArray &bytes)
{
    return bytes.startsWith("{\\rtf");
}

DocumentText DocumentText::read(const QByteArray &bytes, const QTextDocument &document,
                                const QString &name)
{
    // Only the first bytes choose the reader, and readRich() skips this test.
    return readWith(looksLikeRtf(bytes) ? readRtfText : readPlainText, bytes, document, name);
}

DocumentText DocumentText::readRich(const QByteArray &bytes, const QTextDocument &document,
                                    const QString &name)
{
    return readWith(readRtfText, bytes, document, name);
}

DocumentText DocumentText::readWith(Reader reader, const QByteArray &bytes,
                                    const QTextDocument &document, const QString &name)
{
    DocumentText text(document);
    // The reader fills the text through the public building calls, and the meter counts each piece
    // as it arrives.
    reader(bytes, text);
    // The height is checked only after reading ends, so a reader that stopped early at tooHigh()
    // is caught here, and the name is passed on for the message.
    text.m_meter.check(name);
    // The wrap mode is read after the whole text is measured, so it reflects all of it.
    text.m_wrapMode = text.m_meter.wrapMode();
    return text;
}

DocumentText::DocumentText(const QTextDocument &document)
    : m_meter(HeightMeter::forDocument(document))
{}

void DocumentText::addPlainText(QStringView text)
{
    // A single plain-text call switches putInto() to setPlainText(), and then any pieces are
    // ignored.
    m_rich = false;
    for (const QChar unit : text) {
        // Both separators end a measured line. Half-points 0 means the document's default size.
        if (unit == QChar::ParagraphSeparator || unit == QChar::LineSeparator)
            m_meter.lineEnd(0);
        else
            m_meter.character(unit.unicode(), 0);
    }
    // The separators stay in the text, so setPlainText() splits the paragraphs at U+2029.
    m_text += text;
}

int DocumentText::addFormat(const QTextCharFormat &format)
{
    m_formats.append(format);
    // This list runs parallel to m_formats, so one index serves both. For example, a 10.5-point
    // format stores 21, and a format with no size stores 0.
    m_formatHalfPoints.push_back(
        format.hasProperty(QTextFormat::FontPointSize) ? qRound(format.fontPointSize() * 2) : 0);
    return int(m_formats.size() - 1);
}

void DocumentText::insertText(const QString &text, int format)
{
    // at() throws for a number addFormat() never returned.
    const int halfPoints = m_formatHalfPoints.at(std::size_t(format));
    for (const QChar unit : text) {
        // Only U+2028 ends a line here. Paragraph ends of rich text come through insertBlock().
        if (unit == QChar::LineSeparator)
            m_meter.lineEnd(halfPoints);
        else
            m_meter.character(unit.unicode(), halfPoints);
    }
    // The piece holds an offset into m_text rather than its own copy. For example, if m_text holds
    // 10 units, inserting "abc" records start 10 and length 3.
    m_pieces.push_back({Piece::Kind::Text, {}, format, m_text.size(), text.size()});
    m_text += text;
}

void DocumentText::setBlockAlignment(Qt::Alignment alignment)
{
    m_pieces.push_back({Piece::Kind::Alignment, alignment});
}

void DocumentText::insertBlock(Qt::Alignment alignment, int format)
{
    // The paragraph end is measured at the size of its mark's format.
    m_meter.lineEnd(m_formatHalfPoints.at(std::size_t(format)));
    m_pieces.push_back({Piece::Kind::Block, alignment, format});
}

void DocumentText::putInto(QTextDocument &document) const
{
    if (m_rich)
        putRichTextInto(document);
    else
        document.setPlainText(m_text);
}

void DocumentText::putRichTextInto(QTextDocument &document) const
{
    // The load is not something to undo, and recording it would double the memory.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    {
        QTextCursor cursor(&document);
        // One edit for the whole load, the clearing included, as QTextDocument's own
        // setPlainText() does: a document shown in a box is then laid out afresh, and only
        // as far as the box shows it, instead of all at once.
        cursor.beginEditBlock();
        document.clear();
        for (const Piece &piece : m_pieces) {
            switch (piece.kind) {
            case Piece::Kind::Text:
                cursor.insertText(m_text.sliced(piece.start, piece.length),
                                  m_formats.at(piece.format));
                break;
            case Piece::Kind::Alignment: {
                // Copying the current block format changes only its alignment and keeps everything
                // else.
                QTextBlockFormat block = cursor.blockFormat();
                block.setAlignment(piece.alignment);
                cursor.setBlockFormat(block);
                break;
            }
            case Piece::Kind::Block: {
                // A fresh block format carries nothing over from the previous paragraph except the
                // alignment given.
                QTextBlockFormat block;
                block.setAlignment(piece.alignment);
                cursor.insertBlock(block, m_formats.at(piece.format));
                break;
            }
            }
        }
        cursor.endEditBlock();
    }
    // Restoring the old setting does not bring back the history that disabling undo cleared.
    document.setUndoRedoEnabled(undo);
}
