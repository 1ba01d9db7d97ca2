// Loading the add-on's readme into a text document: rich text (RTF) with its formatting
// (rtfreader.h, a reader of our own, since Qt reads no RTF), any other file as plain text
// (plaintext.h).
//
// The bytes are read once, into a DocumentText, which measures the height of what goes
// into it (textheight.h): a text too long to show is refused before any document is touched, and
// a box learns how to wrap the text before it goes in. Large texts stay quick to show:
// past 131,072 paragraphs, further paragraph ends (and line ends of plain text) break the
// line within a paragraph, up to 64 lines to one, which looks the same but keeps the
// document small.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextOption>

#include "readmetext/textheight.h"

#include <vector>

class QTextDocument;

// True when the bytes are rich text: they begin with "{\rtf" at the very first byte.
// Leading blanks or a byte order mark make a file plain text.
bool looksLikeRtf(const QByteArray &bytes);

class DocumentText
{
public:
    // The text of the bytes as the viewer shows them: rich text when they look like
    // rich text, otherwise plain text. Sizes are measured against the document's default
    // font. Fails when the text is too long to show, with a message naming the file (name;
    // "The text" when it is empty).
    static DocumentText read(const QByteArray &bytes, const QTextDocument &document,
                             const QString &name = {});
    // The bytes read as rich text, whatever they begin with; fails as read() does.
    static DocumentText readRich(const QByteArray &bytes, const QTextDocument &document,
                                 const QString &name = {});

    // How a box should wrap the text (HeightMeter::wrapMode).
    QTextOption::WrapMode wrapMode() const { return m_wrapMode; }
    // Replaces the document's whole content with the text, as one edit that cannot be
    // undone: the document's undo history is emptied.
    void putInto(QTextDocument &document) const;

    // What the readers build it of: plain text piece by piece (paragraphs and lines ended
    // by U+2029 and U+2028), or rich text piece by piece, in the order a cursor takes
    // them. A character format is added once and then given by the number addFormat()
    // returned. Each piece is measured as it comes in: once the text is too high to show,
    // a reader may stop.
    bool tooHigh() const { return m_meter.tooHigh(); }
    void addPlainText(QStringView text);
    int addFormat(const QTextCharFormat &format);
    void insertText(const QString &text, int format);
    // Aligns the paragraph being written.
    void setBlockAlignment(Qt::Alignment alignment);
    // Ends the paragraph being written and begins one with this alignment, its paragraph
    // mark in the format.
    void insertBlock(Qt::Alignment alignment, int format);

private:
    explicit DocumentText(const QTextDocument &document);
    using Reader = void (*)(const QByteArray &, DocumentText &);
    static DocumentText readWith(Reader reader, const QByteArray &bytes,
                                 const QTextDocument &document, const QString &name);
    void putRichTextInto(QTextDocument &document) const;

    struct Piece
    {
        enum class Kind
        {
            Text,
            Alignment,
            Block,
        } kind = Kind::Text;
        Qt::Alignment alignment = {}; // Alignment and Block
        int format = -1;              // Text and Block
        qsizetype start = 0;          // Text: in m_text
        qsizetype length = 0;
    };

    bool m_rich = true;
    QString m_text; // plain text whole, or the text of the rich text's pieces one after another
    std::vector<Piece> m_pieces;
    QList<QTextCharFormat> m_formats;
    std::vector<int> m_formatHalfPoints; // each format's font size in half-points; 0: default
    HeightMeter m_meter;
    QTextOption::WrapMode m_wrapMode = QTextOption::WrapAtWordBoundaryOrAnywhere;
};

// Where a line end of the text goes. A paragraph is an object of its own in a document,
// costly to make and to lay out: past 131,072 of them, further line ends break the line
// within the paragraph they end, which then holds up to 64 lines and looks the same.
class LineGathering
{
public:
    // Whether the next line end ends its paragraph; if not, it breaks a line.
    bool endsParagraph()
    {
        if (m_paragraphs >= MaxParagraphs && m_gatheredLines < GatheredLines) {
            ++m_gatheredLines;
            return false;
        }
        ++m_paragraphs;
        m_gatheredLines = 1;
        return true;
    }

private:
    static constexpr int MaxParagraphs = 1 << 17;
    static constexpr int GatheredLines = 64;

    int m_paragraphs = 1;    // paragraphs in the document
    int m_gatheredLines = 1; // lines in the paragraph being read
};
