// The Windows code pages a rich-text file may write its 8-bit text in: the document's
// (\ansicpgN) and a font's (\fcharsetN, \cpgN). Single-byte pages are read from tables of
// our own, so every system reads them alike; the double-byte pages of East Asia through
// Qt's converter where it has one.
#pragma once

#include <QString>
#include <QStringDecoder>

#include <array>
#include <memory>

namespace RtfCodepages {

// Windows-1252, the page of a document that declares none.
constexpr int Western = 1252;

// The code page of a font's \fcharsetN; 0 for a character set that names none (ANSI,
// default, symbol), whose text is in the document's page.
int forCharset(int charset);

// Whether the reader knows the page; text in a page it does not know is read as Windows-1252.
bool known(int page);

} // namespace RtfCodepages

// Turns the bytes of one code page into text, a byte at a time: the lead byte of a
// double-byte character gives nothing until its second byte comes.
class CodepageDecoder
{
public:
    explicit CodepageDecoder(int page);

    // The text the byte completes (empty after a lead byte).
    QString decode(unsigned char byte);
    // A lead byte still waiting for its second byte is dropped as one U+FFFD.
    QString flush();

private:
    int m_page;
    const std::array<char16_t, 128> *m_table = nullptr; // the upper half of a single-byte page
    std::unique_ptr<QStringDecoder> m_wide;             // a double-byte page Qt converts
    int m_lead = -1;                                    // a lead byte waiting; -1: none
};
