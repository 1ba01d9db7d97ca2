// The settings file's format, read and written by Runbolt itself: UTF-8 lines, the
// values under "[General]" (or before any section) as Name=value, spelt as Qt's INI
// settings spell a text, so that every file Runbolt wrote with them reads the same.
//
// A value's text comes back exactly as it was written. Blank lines and comments (lines
// whose first character that is not a blank is ";" or "#") give no value and are nothing
// wrong. A name given on several lines takes the text of its last line; the earlier
// lines are reported. A text with a backslash that escapes nothing (C:\Games\Quake2,
// My\ Games, a backslash at the end) was typed by a person: it is read as written, every
// backslash kept. A line that cannot be read exactly (a line without "=", bytes that are
// not UTF-8, a ";" or "," outside quotes, ...) gives no value and is reported with its
// number; when it is the last line of its name, the name counts as held but unreadable,
// not as missing. Every line stays in the file, byte for byte, when values are written,
// unless it names one of the values written. Names are compared without regard to case;
// a written value's line carries the name as the program spells it.
//
// Nothing here touches a disk: SettingsFile is the parsed bytes of one file.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <optional>

// One value to be stored: its name and its text.
struct NamedText
{
    QString name;
    QString text;
};

// Why a line of the file gives no value.
enum class LineProblem
{
    None,
    NoEquals,          // neither a value, a section, a comment nor a blank line
    BadSection,        // "[" without its "]", or more after the "]"
    OtherSection,      // a section other than [General], or a line in one
    BadName,           // an empty name, or one spelt with escapes, quotes or ";"
    NotUtf8,           // bytes that are not UTF-8
    UnknownEscape,     // a backslash before a character that is no escape
    BackslashAtEnd,    // a backslash that ends the line (it would join the next line)
    EscapeTooLarge,    // \x or octal escape beyond one UTF-16 code unit
    UnclosedQuote,     // a quote that the line does not close
    ListOfTexts,       // a comma outside quotes: several texts, not one
    CommentAfterValue, // a ";" outside quotes
    TypedValue,        // @Variant(...), @Rect(...) and the like: no text
    Duplicate,         // the line's name is given again on a later line, which counts
};

// A line that could not be read: its number (from 1) and why.
struct UnreadableLine
{
    int number = 0;
    LineProblem problem = LineProblem::None;
    int countingLine = 0; // a Duplicate: the later line of the name, which counts
};

class SettingsFile
{
public:
    // An empty file.
    SettingsFile() = default;
    static SettingsFile parse(const QByteArray &bytes);

    // The value's text, or nothing when the file has no readable line of that name.
    std::optional<QString> value(const QString &name) const;
    // True when the last line of that name gives no text that can be read: the value is
    // there, but what it holds cannot be told.
    bool unreadable(const QString &name) const;
    // True when a line's text was read as written, a backslash that escapes nothing kept
    // (where Qt's INI reader would drop it and the character after it).
    bool readsLinesAsWritten() const;
    // Every line that gives no value although it is not blank, not a comment and not the
    // [General] header, in the file's order: lines that cannot be read, and earlier lines
    // of a name given again.
    QList<UnreadableLine> unreadableLines() const;

    // The bytes that were parsed.
    const QByteArray &bytes() const { return m_bytes; }
    // The file with these values stored (in order; a name given twice takes the last
    // text): a value's line replaces the first line of that name and the others go; a
    // new name's line follows the last line under the key; every other line stays.
    QByteArray bytesWith(const QList<NamedText> &values) const;

private:
    struct Line
    {
        qsizetype start = 0;  // in m_bytes
        qsizetype length = 0; // the content, without the line end
        QByteArray end;       // "\n", "\r\n", "\r" or nothing (the last line)
        bool underKey = false;
        QString folded; // the name compared without regard to case; empty: no name
        std::optional<QString> text;
        LineProblem problem = LineProblem::None;
        bool readAsWritten = false; // a backslash that escapes nothing kept
        int countingLine = 0;       // a Duplicate: the number of the name's last line
        bool blank = false;
        bool generalHeader = false;
    };

    // One line from pos on, pos then past its end.
    static Line nextLine(const QByteArray &bytes, qsizetype &pos);
    // What a line holds: a value, a section header, a comment, a blank or a problem.
    // underKey: whether the lines are under the key so far (before any section or in
    // [General]); a section header changes it.
    static void readLine(QByteArrayView content, bool &underKey, Line &line);
    static void readSection(QByteArrayView content, bool &underKey, Line &line);
    static void readValue(QByteArrayView content, Line &line);
    // The values of the lines read, a name given on more than one line taking its last.
    void takeValues();
    // How the lines a write adds end.
    QByteArray writtenLineEnd() const;
    // The last line under the key that is not blank, after which new values go; -1: none.
    qsizetype lastLineUnderKey() const;

    QByteArray m_bytes;
    qsizetype m_contentStart = 0; // after a UTF-8 byte order mark
    QList<Line> m_lines;
    QHash<QString, QString> m_values; // by folded name
    QSet<QString> m_unreadable;       // folded names whose last line cannot be read
};

// The text as a value's line spells it after "=", and the text a spelling stands for
// (nothing when it stands for no single text exactly; problem then says why).
QByteArray encodeSettingsText(const QString &text);
// readAsWritten: set when the text was read as written, a backslash that escapes nothing
// kept.
std::optional<QString> decodeSettingsText(QByteArrayView spelling, LineProblem *problem = nullptr,
                                          bool *readAsWritten = nullptr);

// A name compared without regard to case.
QString foldedSettingsName(const QString &name);
