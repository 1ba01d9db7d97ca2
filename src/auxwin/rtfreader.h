// Loading the add-on's readme into a text document: rich text (RTF) with its formatting,
// any other file as plain text. Qt reads no RTF, so this is a small reader of our own.
//
// What the reader shows: text with bold, italic, underline, strike-through, raised and
// lowered text, font face and size, text and background colour from the colour table,
// paragraph alignment, paragraph and line breaks, tabs, hex escapes, Unicode escapes with
// their fallback characters, and the special characters (dashes, quotes, bullet, spaces).
// Table cells come out as tabs and rows as paragraphs. A font of the font table gives its
// text the font's name and family, and a fixed-pitch font (`\fmodern`, `\fprq1`, or a
// name such as Courier) the system's fixed font where its own is missing, so that
// fixed-width sections and tables line up. Style sheets, document information, pictures,
// headers, footers, footnotes and every `{\*\...}` group are not shown, and neither is
// hidden text. Indents and spacing are not read.
//
// Hostile input is safe: the reader never recurses, runs in time linear in the input,
// caps group nesting, the colour and font tables and font names, clamps numbers, and
// skips no more `\bin` data than there is.
//
// Large texts stay quick to show: past 131,072 paragraphs, further paragraph ends (and
// line ends of plain text) break the line within a paragraph, up to 64 lines to one, which
// looks the same but keeps the document small. A text too high for Qt's document layout
// (which takes 8,388,607 pixels for an endless page and can hang past it) is refused
// before the document is touched, with a message that names the file.
#pragma once

#include <QByteArray>
#include <QString>
#include <QTextOption>

class QTextDocument;

// True when the bytes are rich text: they begin with "{\rtf" at the very first byte.
// Leading blanks or a byte order mark make a file plain text.
bool looksLikeRtf(const QByteArray &bytes);

// Replaces the document's whole content with the rich text of the bytes. Text bytes and
// `\'hh` escapes are read in the Western Windows code page (Windows-1252), which is what
// "\ansi" documents use; the document's declared code page is not consulted. Reading stops
// at the brace that closes the outermost group, so padding after it is not shown. The
// document's undo history is emptied. A text too long to show fails with a message naming
// the file (name; "The text" when it is empty) and leaves the document as it was.
void readRtf(const QByteArray &bytes, QTextDocument &document, const QString &name = {});

// Replaces the document's whole content with the file's bytes: rich text when they look
// like rich text, otherwise plain text with one byte per character in the Western Windows
// code page (Windows-1252, as rich text reads its bytes) and CR LF, CR or LF ending a line.
// Fails as readRtf does.
void loadDocumentBytes(const QByteArray &bytes, QTextDocument &document, const QString &name = {});

// Looks the bytes over as loadDocumentBytes would read them into the document, without
// touching it: fails as loadDocumentBytes does when the text is too long to show, and
// otherwise gives how a box should wrap it. That is at word boundaries, or anywhere when
// the text holds a run of more than 1,000 characters without a space, a tab or a line
// end, which Qt's word-boundary wrapping would take minutes to lay out.
QTextOption::WrapMode inspectText(const QByteArray &bytes, const QTextDocument &document,
                                  const QString &name = {});
