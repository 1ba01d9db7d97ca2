// The control words the rich-text reader knows (rtfreader.h), each with what it means:
// a paragraph end, a character, a format, a table's part or a group to read past.
#pragma once

#include <Qt>

#include <string_view>

// The font families a font table names (\fnil, \froman, \fswiss, \fmodern, ...).
enum class FontKind
{
    Unknown,
    Roman,      // proportional with serifs
    Swiss,      // proportional without serifs
    Modern,     // fixed pitch
    Script,     // cursive
    Decorative, // decorative
};

enum class Word
{
    Unknown,
    Paragraph,
    Character,
    Bold,
    Italic,
    Underline,
    UnderlineNone,
    Strike,
    Hidden,
    Super,
    Sub,
    NoSuperSub,
    FontSize,
    Colour,
    Background,
    Plain,
    Alignment,
    ParagraphDefault,
    FallbackLength,
    Unicode,
    Binary,
    Red,
    Green,
    Blue,
    ColourTable,
    Font,
    DefaultFont,
    FontFamily,
    FontPitch,
    FontCharset,
    FontCodepage,
    DocumentCodepage,
    FontTable,
    SkippedDestination,
};

struct Keyword
{
    Word word = Word::Unknown;
    char16_t character = 0;            // for Word::Character
    Qt::Alignment alignment = {};      // for Word::Alignment
    FontKind kind = FontKind::Unknown; // for Word::FontFamily
};

// The meaning of a control word's name (the letters after the backslash); Word::Unknown
// for a word the reader does not know.
Keyword lookUp(std::string_view name);
