// The rich-text (RTF) reader: Qt reads no RTF, so this is a small reader of our own.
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
#pragma once

class DocumentText;
class QByteArray;

// Reads the bytes as rich text into the text, and stops once the text finds itself too
// high to show. Text bytes and `\'hh` escapes are read in the code page the document
// declares (\ansicpg, Windows-1252 when it declares none), or that of their font's
// character set (\fcharset, \cpg). Reading stops at the brace that closes the
// outermost group, so padding after it is not shown.
void readRtfText(const QByteArray &bytes, DocumentText &text);
