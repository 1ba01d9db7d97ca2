// The rich-text reader: a pass over the bytes that measures the text, then one that reads
// it, with no recursion, a capped stack of group states, and text gathered into runs of one
// format before it enters the document.
#include "auxwin/rtfreader.h"

#include "app/codepage.h"
#include "app/hexdigit.h"
#include "app/runbolterror.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Groups nested deeper than this still pair their braces, but share the state of the
// deepest tracked group: a hostile file cannot make the state stack grow without end.
constexpr std::size_t MaxDepth = 1000;
// Colour table entries beyond this are dropped; their indexes read as automatic colour.
constexpr int MaxColours = 1024;
// Font table entries beyond this are dropped, and so are the letters of a font's name
// beyond its length cap; text in a dropped font takes the document's default font.
constexpr std::size_t MaxFonts = 1024;
constexpr qsizetype MaxFontNameLength = 256;
// Numeric parameters saturate here, however many digits the file gives.
constexpr qint64 kMaxParameter = 1'000'000'000;
// Font sizes in half-points: from 1 point to Word's largest size, 1638 points.
constexpr int MinHalfPoints = 2;
constexpr int MaxHalfPoints = 3276;
// No control word is longer than this; longer runs of letters are unknown words.
constexpr std::size_t MaxWordLength = 32;
// A paragraph is an object of its own in a document, costly to make and to lay out: past
// this many, further paragraph ends break the line within the paragraph they end, which
// then holds up to GatheredLines lines and looks the same.
constexpr int MaxParagraphs = 1 << 17;
constexpr int GatheredLines = 64;

// Qt's document layout takes 8,388,607 pixels (QFIXED_MAX) for the height of an endless
// page; text that runs past it is laid out as if on further pages, which can keep the
// layout busy for ever. A text whose estimated height passes half of that is not shown:
// the other half leaves room for a box narrower than the estimate assumes.
constexpr double MostHeight = 8'388'607.0 / 2;
// The estimate: every line as high as 1.25 times the largest font on it, every
// character 0.6 of its font's size wide (a tab the 80 pixels between tab stops), and a
// paragraph wrapped in a box 400 pixels wide. Real text in the viewer's box is lower.
constexpr double LineSpacing = 1.25;
constexpr double Advance = 0.6;
constexpr double TabAdvance = 80;
constexpr double BoxWidth = 400;

// Word-boundary wrapping takes time that grows with the square of the length of a run
// without a place to break; past this length the viewer breaks lines anywhere.
constexpr qsizetype LongestRun = 1000;

constexpr char16_t kReplacement = 0xFFFD;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Looks a text over as it goes by: how high it stands in the viewer, line by line (see
// LineSpacing), and how long its longest run without a place to break is.
class HeightMeter
{
public:
    // defaultEm: the size of the document's default font in pixels; pixelsPerPoint: how
    // many pixels a point of an explicit font size takes.
    HeightMeter(double defaultEm, double pixelsPerPoint)
        : m_defaultEm(defaultEm), m_pixelsPerPoint(pixelsPerPoint)
    {}

    // A character shown at a font size in half-points (0: the default size).
    void character(char16_t unit, int halfPoints)
    {
        const double em = this->em(halfPoints);
        m_lineEm = std::max(m_lineEm, em);
        m_lineWidth += unit == u'\t' ? std::max(TabAdvance, em * Advance) : em * Advance;
        m_run = unit == u' ' || unit == u'\t' ? 0 : m_run + 1;
        m_longestRun = std::max(m_longestRun, m_run);
    }
    // The end of a line, its mark set at a font size.
    void lineEnd(int halfPoints)
    {
        m_lineEm = std::max(m_lineEm, em(halfPoints));
        m_height += lineHeight();
        m_lineEm = 0;
        m_lineWidth = 0;
        m_run = 0;
    }
    // The height so far, the open line included.
    double height() const { return m_height + lineHeight(); }
    bool tooHigh() const { return height() > MostHeight; }
    // About how many lines of the default font fit the height the viewer can show.
    int mostDefaultLines() const { return int(MostHeight / (m_defaultEm * LineSpacing)); }
    qsizetype longestRun() const { return m_longestRun; }

private:
    double em(int halfPoints) const
    {
        return halfPoints > 0 ? halfPoints / 2.0 * m_pixelsPerPoint : m_defaultEm;
    }
    double lineHeight() const
    {
        const double em = m_lineEm > 0 ? m_lineEm : m_defaultEm;
        // A character wider than the box takes a line of its own.
        const double perLine = std::max(BoxWidth, em * Advance);
        const double wrapped = std::max(1.0, std::ceil(m_lineWidth / perLine));
        return wrapped * em * LineSpacing;
    }

    double m_defaultEm;
    double m_pixelsPerPoint;
    double m_height = 0;
    double m_lineEm = 0;
    double m_lineWidth = 0;
    qsizetype m_run = 0;
    qsizetype m_longestRun = 0;
};

double pixelsPerPoint()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return (screen != nullptr ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
}

HeightMeter meterFor(const QTextDocument &document)
{
    const QFont font = document.defaultFont();
    const double perPoint = pixelsPerPoint();
    const double em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * perPoint;
    return HeightMeter(em > 0 ? em : 12 * perPoint, perPoint);
}

RunboltError tooLongToShow(const QString &name, const HeightMeter &meter)
{
    const QString most = QLocale().toString(meter.mostDefaultLines());
    if (name.isEmpty())
        return RunboltError(QCoreApplication::translate(
                                "Readme", "The text is too long to show: the viewer lays out at "
                                          "most about %1 lines")
                                .arg(most));
    return RunboltError(
        QCoreApplication::translate("Readme", "%1 is too long to show: the viewer lays out at most "
                                              "about %2 lines")
            .arg(name, most));
}

// Where the text of a group goes.
enum class Destination
{
    Text,        // shown
    ColourTable, // read into the colour table
    FontTable,   // read into the font table
    Skip,        // read past
};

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

// One entry of the font table.
struct FontFace
{
    QString name;
    FontKind kind = FontKind::Unknown;
    int pitch = 0;           // \fprq: 0 not given, 1 fixed, 2 variable
    bool fixedPitch = false; // decided once the entry is read
};

enum class Raise
{
    None,
    Super,
    Sub,
};

struct CharState
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false;
    Raise raise = Raise::None;
    int halfPoints = 0; // 0: the document's default size
    int font = -1;      // font table number; -1: the document's default font (\deff)
    int colour = 0;     // colour table index; 0 and missing entries are the automatic colour
    int background = 0; // likewise, automatic meaning none

    bool operator==(const CharState &) const = default;
};

struct GroupState
{
    CharState chars;
    Qt::Alignment alignment = Qt::AlignLeft;
    int fallbackLength = 1; // characters that follow a \u for readers without Unicode
    Destination destination = Destination::Text;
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

Keyword lookUp(std::string_view name)
{
    static const std::unordered_map<std::string_view, Keyword> words = {
        {"par", {Word::Paragraph}},
        {"sect", {Word::Paragraph}},
        {"page", {Word::Paragraph}},
        {"row", {Word::Paragraph}},
        {"line", {Word::Character, QChar::LineSeparator}},
        {"tab", {Word::Character, u'\t'}},
        {"cell", {Word::Character, u'\t'}},
        {"emdash", {Word::Character, 0x2014}},
        {"endash", {Word::Character, 0x2013}},
        {"bullet", {Word::Character, 0x2022}},
        {"lquote", {Word::Character, 0x2018}},
        {"rquote", {Word::Character, 0x2019}},
        {"ldblquote", {Word::Character, 0x201C}},
        {"rdblquote", {Word::Character, 0x201D}},
        {"emspace", {Word::Character, 0x2003}},
        {"enspace", {Word::Character, 0x2002}},
        {"b", {Word::Bold}},
        {"i", {Word::Italic}},
        {"ul", {Word::Underline}},
        {"uld", {Word::Underline}},
        {"uldash", {Word::Underline}},
        {"uldashd", {Word::Underline}},
        {"uldashdd", {Word::Underline}},
        {"uldb", {Word::Underline}},
        {"ulhwave", {Word::Underline}},
        {"ulldash", {Word::Underline}},
        {"ulth", {Word::Underline}},
        {"ulthd", {Word::Underline}},
        {"ulthdash", {Word::Underline}},
        {"ulthdashd", {Word::Underline}},
        {"ulthdashdd", {Word::Underline}},
        {"ulthldash", {Word::Underline}},
        {"ululdbwave", {Word::Underline}},
        {"ulw", {Word::Underline}},
        {"ulwave", {Word::Underline}},
        {"ulnone", {Word::UnderlineNone}},
        {"strike", {Word::Strike}},
        {"striked", {Word::Strike}},
        {"v", {Word::Hidden}},
        {"super", {Word::Super}},
        {"sub", {Word::Sub}},
        {"nosupersub", {Word::NoSuperSub}},
        {"fs", {Word::FontSize}},
        {"cf", {Word::Colour}},
        {"cb", {Word::Background}},
        {"highlight", {Word::Background}},
        {"plain", {Word::Plain}},
        {"ql", {Word::Alignment, 0, Qt::AlignLeft}},
        {"qc", {Word::Alignment, 0, Qt::AlignHCenter}},
        {"qr", {Word::Alignment, 0, Qt::AlignRight}},
        {"qj", {Word::Alignment, 0, Qt::AlignJustify}},
        {"pard", {Word::ParagraphDefault}},
        {"uc", {Word::FallbackLength}},
        {"u", {Word::Unicode}},
        {"bin", {Word::Binary}},
        {"red", {Word::Red}},
        {"green", {Word::Green}},
        {"blue", {Word::Blue}},
        {"colortbl", {Word::ColourTable}},
        {"f", {Word::Font}},
        {"deff", {Word::DefaultFont}},
        {"fnil", {Word::FontFamily, 0, {}, FontKind::Unknown}},
        {"froman", {Word::FontFamily, 0, {}, FontKind::Roman}},
        {"fswiss", {Word::FontFamily, 0, {}, FontKind::Swiss}},
        {"fmodern", {Word::FontFamily, 0, {}, FontKind::Modern}},
        {"fscript", {Word::FontFamily, 0, {}, FontKind::Script}},
        {"fdecor", {Word::FontFamily, 0, {}, FontKind::Decorative}},
        {"ftech", {Word::FontFamily, 0, {}, FontKind::Unknown}},
        {"fbidi", {Word::FontFamily, 0, {}, FontKind::Unknown}},
        {"fprq", {Word::FontPitch}},
        {"fonttbl", {Word::FontTable}},
        // Groups whose text is not part of the document's body.
        {"stylesheet", {Word::SkippedDestination}},
        {"info", {Word::SkippedDestination}},
        {"pict", {Word::SkippedDestination}},
        {"header", {Word::SkippedDestination}},
        {"headerl", {Word::SkippedDestination}},
        {"headerr", {Word::SkippedDestination}},
        {"headerf", {Word::SkippedDestination}},
        {"footer", {Word::SkippedDestination}},
        {"footerl", {Word::SkippedDestination}},
        {"footerr", {Word::SkippedDestination}},
        {"footerf", {Word::SkippedDestination}},
        {"footnote", {Word::SkippedDestination}},
        {"filetbl", {Word::SkippedDestination}},
        {"revtbl", {Word::SkippedDestination}},
        {"listtable", {Word::SkippedDestination}},
        {"listoverridetable", {Word::SkippedDestination}},
        {"template", {Word::SkippedDestination}},
        {"objdata", {Word::SkippedDestination}},
        {"objclass", {Word::SkippedDestination}},
        {"objname", {Word::SkippedDestination}},
        {"xe", {Word::SkippedDestination}},
        {"tc", {Word::SkippedDestination}},
        // Old-style list numbering: its text is repeated in \pntext, which is shown.
        {"pn", {Word::SkippedDestination}},
        {"pnseclvl", {Word::SkippedDestination}},
        {"pntxta", {Word::SkippedDestination}},
        {"pntxtb", {Word::SkippedDestination}},
    };
    if (name.size() > MaxWordLength)
        return {};
    const auto found = words.find(name);
    return found == words.end() ? Keyword{} : found->second;
}

// A control word's numeric parameter: \b0 gives 0, \b none (and reads as 0).
struct Parameter
{
    bool given = false;
    int value = 0;

    // A toggle such as \b is on without a parameter and off with 0.
    bool on() const { return !given || value != 0; }
};

class RtfReader
{
public:
    // Reads into the document through the cursor; without a cursor it only measures the
    // text's height, and stops once it is too high.
    RtfReader(const QByteArray &bytes, QTextCursor *cursor, HeightMeter &meter)
        : m_pos(bytes.constData()), m_end(bytes.constData() + bytes.size()), m_cursor(cursor),
          m_meter(meter)
    {}

    void run()
    {
        while (m_pos < m_end && !m_done) {
            if (m_cursor == nullptr && m_meter.tooHigh())
                return;
            const char c = *m_pos++;
            switch (c) {
            case '{':
                openGroup();
                break;
            case '}':
                closeGroup();
                break;
            case '\\':
                control();
                break;
            case '\r':
            case '\n':
                break; // line ends in the file are not line ends in the text
            default:
                textByte(static_cast<unsigned char>(c));
                break;
            }
        }
        if (!m_done)
            finish(); // groups left open at the end of the file close here
    }

private:
    void openGroup()
    {
        m_fallbackLeft = 0;
        if (m_stack.size() >= MaxDepth)
            ++m_untrackedDepth;
        else
            m_stack.push_back(m_state);
    }

    void closeGroup()
    {
        m_fallbackLeft = 0;
        if (m_untrackedDepth > 0) {
            --m_untrackedDepth;
            return;
        }
        if (m_stack.empty())
            return; // a closing brace without its opening one
        if (m_state.destination == Destination::ColourTable)
            endColourEntry(false);
        if (m_state.destination == Destination::FontTable)
            endFontEntry(); // an entry may end with its group instead of a semicolon
        if (m_stack.size() == 1) {
            // The document ends with its outermost group; its last paragraph takes the
            // paragraph format in force at that point.
            finish();
            m_done = true;
            return;
        }
        m_state = m_stack.back();
        m_stack.pop_back();
    }

    void finish()
    {
        flushText();
        if (m_state.destination == Destination::Text)
            applyAlignment();
    }

    void control()
    {
        if (m_pos == m_end)
            return; // a backslash at the very end
        if (isLetter(*m_pos)) {
            controlWord();
            return;
        }
        const char symbol = *m_pos++;
        if (symbol == '\'') {
            const int byte = readHexByte();
            if (consumeFallback())
                return;
            if (byte > 0)
                putText(Codepage::fromWindows1252(static_cast<unsigned char>(byte)));
            return;
        }
        if (consumeFallback())
            return;
        switch (symbol) {
        case '\\':
        case '{':
        case '}':
            putText(char16_t(symbol));
            break;
        case '~':
            putText(QChar::Nbsp);
            break;
        case '_':
            putText(0x2011); // non-breaking hyphen
            break;
        case '*':
            // The group's destination may be unknown to a reader; this one shows none.
            m_state.destination = Destination::Skip;
            break;
        case '\r':
        case '\n':
            paragraph(); // a backslash before a line end is a paragraph mark
            break;
        default:
            break; // the optional hyphen \- and the rest show nothing
        }
    }

    // The two hex digits after \'; -1 when they are missing, leaving the input as it is.
    int readHexByte()
    {
        if (m_end - m_pos < 2)
            return -1;
        const int high = hexValue(m_pos[0]);
        const int low = hexValue(m_pos[1]);
        if (high < 0 || low < 0)
            return -1;
        m_pos += 2;
        return high * 16 + low;
    }

    void controlWord()
    {
        const char *nameStart = m_pos;
        while (m_pos < m_end && isLetter(*m_pos))
            ++m_pos;
        const std::string_view name(nameStart, static_cast<std::size_t>(m_pos - nameStart));

        bool negative = false;
        if (m_end - m_pos >= 2 && m_pos[0] == '-' && isDigit(m_pos[1])) {
            negative = true;
            ++m_pos;
        }
        Parameter parameter;
        qint64 value = 0;
        while (m_pos < m_end && isDigit(*m_pos)) {
            parameter.given = true;
            value = std::min(value * 10 + (*m_pos - '0'), kMaxParameter);
            ++m_pos;
        }
        if (m_pos < m_end && *m_pos == ' ')
            ++m_pos; // the delimiting space belongs to the control word
        parameter.value = static_cast<int>(negative ? -value : value);

        const Keyword keyword = lookUp(name);
        if (keyword.word == Word::Binary) {
            // Binary data follows whatever the state; it is never shown.
            const qint64 length = parameter.given ? std::max(parameter.value, 0) : 0;
            m_pos += std::min<qint64>(length, m_end - m_pos);
            consumeFallback();
            return;
        }
        if (consumeFallback())
            return;
        execute(keyword, parameter);
    }

    // A control word's effect depends on where the group's text goes: nothing in a
    // skipped group, the entry being read in the font table, and otherwise the word's own
    // group of meanings. A word none of them knows (or \bin, read already) does nothing.
    void execute(const Keyword &keyword, Parameter parameter)
    {
        switch (m_state.destination) {
        case Destination::Skip:
            return;
        case Destination::FontTable:
            fontTableWord(keyword, parameter);
            return;
        case Destination::Text:
        case Destination::ColourTable:
            break;
        }
        // The groups of meanings, each taking the words of its own.
        using Group = bool (RtfReader::*)(const Keyword &, Parameter);
        static constexpr Group groups[] = {
            &RtfReader::destinationWord,     &RtfReader::textWord,
            &RtfReader::characterFormatWord, &RtfReader::fontWord,
            &RtfReader::paragraphFormatWord, &RtfReader::colourTableWord,
        };
        for (const Group group : groups) {
            if ((this->*group)(keyword, parameter))
                return;
        }
    }

    // The words that open a destination: the tables the reader keeps, and the groups it
    // reads past. Each group below returns whether the word was one of its own.
    bool destinationWord(const Keyword &keyword, Parameter)
    {
        switch (keyword.word) {
        case Word::ColourTable:
            m_state.destination = Destination::ColourTable;
            m_red = m_green = m_blue = -1;
            return true;
        case Word::FontTable:
            m_state.destination = Destination::FontTable;
            m_fontEntry = {};
            m_fontNumber = -1;
            return true;
        case Word::SkippedDestination:
            m_state.destination = Destination::Skip;
            return true;
        default:
            return false;
        }
    }

    // The words that stand for text: paragraph ends, special characters and Unicode
    // escapes with the count of their fallback characters.
    bool textWord(const Keyword &keyword, Parameter parameter)
    {
        switch (keyword.word) {
        case Word::Paragraph:
            paragraph();
            return true;
        case Word::Character:
            putText(keyword.character);
            return true;
        case Word::FallbackLength:
            m_state.fallbackLength = parameter.given ? std::max(parameter.value, 0) : 1;
            return true;
        case Word::Unicode:
            if (parameter.given) {
                unicode(parameter.value);
                m_fallbackLeft = m_state.fallbackLength;
            }
            return true;
        default:
            return false;
        }
    }

    // The character formatting: toggles, which a parameter of 0 turns off, raised and
    // lowered text, the size and the colours.
    bool characterFormatWord(const Keyword &keyword, Parameter parameter)
    {
        const bool on = parameter.on();
        CharState &chars = m_state.chars;
        switch (keyword.word) {
        case Word::Bold:
            chars.bold = on;
            return true;
        case Word::Italic:
            chars.italic = on;
            return true;
        case Word::Underline:
            chars.underline = on;
            return true;
        case Word::UnderlineNone:
            chars.underline = false;
            return true;
        case Word::Strike:
            chars.strike = on;
            return true;
        case Word::Hidden:
            chars.hidden = on;
            return true;
        case Word::Super:
            chars.raise = on ? Raise::Super : Raise::None;
            return true;
        case Word::Sub:
            chars.raise = on ? Raise::Sub : Raise::None;
            return true;
        case Word::NoSuperSub:
            chars.raise = Raise::None;
            return true;
        case Word::FontSize:
            chars.halfPoints = parameter.given && parameter.value > 0
                                   ? std::clamp(parameter.value, MinHalfPoints, MaxHalfPoints)
                                   : 0;
            return true;
        case Word::Colour:
            chars.colour = std::clamp(parameter.value, 0, MaxColours);
            return true;
        case Word::Background:
            chars.background = std::clamp(parameter.value, 0, MaxColours);
            return true;
        case Word::Plain:
            chars = CharState();
            return true;
        default:
            return false;
        }
    }

    // Font words outside the font table: \f picks the text's font, \deff the document's
    // default one. The family and pitch words mean something only inside the table.
    bool fontWord(const Keyword &keyword, Parameter parameter)
    {
        switch (keyword.word) {
        case Word::Font:
            m_state.chars.font = std::max(parameter.value, 0);
            return true;
        case Word::DefaultFont:
            m_defaultFont = std::max(parameter.value, 0);
            return true;
        case Word::FontFamily:
        case Word::FontPitch:
            return true;
        default:
            return false;
        }
    }

    // The paragraph formatting: alignment, and \pard back to the default.
    bool paragraphFormatWord(const Keyword &keyword, Parameter)
    {
        switch (keyword.word) {
        case Word::Alignment:
            m_state.alignment = keyword.alignment;
            return true;
        case Word::ParagraphDefault:
            m_state.alignment = Qt::AlignLeft;
            return true;
        default:
            return false;
        }
    }

    // The components of a colour table entry; its semicolon ends it (see textByte).
    bool colourTableWord(const Keyword &keyword, Parameter parameter)
    {
        switch (keyword.word) {
        case Word::Red:
            m_red = std::clamp(parameter.value, 0, 255);
            return true;
        case Word::Green:
            m_green = std::clamp(parameter.value, 0, 255);
            return true;
        case Word::Blue:
            m_blue = std::clamp(parameter.value, 0, 255);
            return true;
        default:
            return false;
        }
    }

    // A control word inside the font table: \fN begins an entry, the family and pitch
    // words describe it, and everything else (\fcharset and the like) is read past.
    void fontTableWord(const Keyword &keyword, Parameter parameter)
    {
        switch (keyword.word) {
        case Word::Font:
            endFontEntry(); // an entry without its semicolon ends at the next one
            m_fontNumber = std::max(parameter.value, 0);
            break;
        case Word::FontFamily:
            m_fontEntry.kind = keyword.kind;
            break;
        case Word::FontPitch:
            m_fontEntry.pitch = parameter.given ? parameter.value : 0;
            break;
        case Word::SkippedDestination:
            m_state.destination = Destination::Skip;
            break;
        default:
            break;
        }
    }

    void addToFontName(char16_t unit)
    {
        if (m_fontNumber >= 0 && m_fontEntry.name.size() < MaxFontNameLength)
            m_fontEntry.name.append(QChar(unit));
    }

    void endFontEntry()
    {
        if (m_fontNumber >= 0 &&
            (m_fonts.size() < MaxFonts || m_fonts.find(m_fontNumber) != m_fonts.end())) {
            m_fontEntry.name = m_fontEntry.name.trimmed();
            m_fontEntry.fixedPitch = isFixedPitch(m_fontEntry);
            m_fonts[m_fontNumber] = m_fontEntry;
        }
        m_fontEntry = {};
        m_fontNumber = -1;
    }

    // \uN: a signed 16-bit UTF-16 unit; writers that give a whole code point above
    // 0xFFFF are understood too.
    void unicode(int value)
    {
        if (value < 0)
            value += 0x10000;
        if (value == 0)
            return;
        if (value < 0 || value > 0x10FFFF) {
            putText(kReplacement);
        } else if (value > 0xFFFF) {
            putText(QChar::highSurrogate(static_cast<char32_t>(value)));
            putText(QChar::lowSurrogate(static_cast<char32_t>(value)));
        } else if (value == '\r' || value == '\n' || value == QChar::ParagraphSeparator) {
            paragraph();
        } else if (value == 0xFDD0 || value == 0xFDD1 ||
                   value == QChar::ObjectReplacementCharacter) {
            // Qt's own marks for frames and embedded objects.
            putText(kReplacement);
        } else {
            putText(static_cast<char16_t>(value));
        }
    }

    // True when the character at hand is one of the fallback characters after a \u and
    // is dropped.
    bool consumeFallback()
    {
        if (m_fallbackLeft == 0)
            return false;
        --m_fallbackLeft;
        return true;
    }

    void textByte(unsigned char byte)
    {
        if (consumeFallback())
            return;
        switch (m_state.destination) {
        case Destination::Text:
            if (byte != 0)
                putText(Codepage::fromWindows1252(byte));
            break;
        case Destination::ColourTable:
            if (byte == ';')
                endColourEntry(true);
            break;
        case Destination::FontTable:
            if (byte == ';')
                endFontEntry();
            else if (byte != 0)
                addToFontName(Codepage::fromWindows1252(byte));
            break;
        case Destination::Skip:
            break;
        }
    }

    // An entry without any colour component is the automatic colour.
    void endColourEntry(bool atSemicolon)
    {
        const bool given = m_red >= 0 || m_green >= 0 || m_blue >= 0;
        if ((atSemicolon || given) && m_colours.size() < static_cast<std::size_t>(MaxColours))
            m_colours.push_back(
                given ? QColor(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0))
                      : QColor());
        m_red = m_green = m_blue = -1;
    }

    QColor colour(int index) const
    {
        return index >= 0 && index < static_cast<int>(m_colours.size()) ? m_colours[index]
                                                                        : QColor();
    }

    bool showing() const
    {
        return m_state.destination == Destination::Text && !m_state.chars.hidden;
    }

    // Collects text into runs of one character format; a run goes into the document when
    // the format changes, so the document sees one insertion per run.
    void putText(char16_t unit)
    {
        if (m_state.destination == Destination::FontTable) {
            addToFontName(unit); // a font name may spell letters as escapes
            return;
        }
        if (!showing())
            return;
        if (unit == QChar::LineSeparator)
            m_meter.lineEnd(m_state.chars.halfPoints);
        else
            m_meter.character(unit, m_state.chars.halfPoints);
        if (m_cursor == nullptr)
            return;
        if (!m_run.isEmpty() && m_state.chars != m_runChars)
            flushText();
        if (m_run.isEmpty())
            m_runChars = m_state.chars;
        if (m_openHighSurrogate) {
            m_openHighSurrogate = false;
            if (QChar::isLowSurrogate(unit)) {
                m_run.append(QChar(unit));
                return;
            }
            m_run.back() = QChar(kReplacement);
        }
        if (QChar::isHighSurrogate(unit)) {
            m_openHighSurrogate = true;
        } else if (QChar::isLowSurrogate(unit)) {
            unit = kReplacement;
        }
        m_run.append(QChar(unit));
    }

    void flushText()
    {
        if (m_openHighSurrogate) {
            m_run.back() = QChar(kReplacement); // its low half never came
            m_openHighSurrogate = false;
        }
        if (m_run.isEmpty())
            return;
        applyAlignment();
        m_cursor->insertText(m_run, charFormat(m_runChars));
        m_run.resize(0);
    }

    void paragraph()
    {
        if (!showing())
            return;
        if (m_paragraphs >= MaxParagraphs && m_gatheredLines < GatheredLines) {
            ++m_gatheredLines;
            putText(QChar::LineSeparator);
            return;
        }
        ++m_paragraphs;
        m_gatheredLines = 1;
        m_meter.lineEnd(m_state.chars.halfPoints);
        if (m_cursor == nullptr)
            return;
        flushText();
        applyAlignment();
        QTextBlockFormat block;
        block.setAlignment(m_state.alignment);
        m_cursor->insertBlock(block, charFormat(m_state.chars));
        m_blockAlignment = m_state.alignment;
    }

    // A paragraph takes the alignment in force when its text or its end is read.
    void applyAlignment()
    {
        if (m_cursor == nullptr || m_blockAlignment == m_state.alignment)
            return;
        QTextBlockFormat block = m_cursor->blockFormat();
        block.setAlignment(m_state.alignment);
        m_cursor->setBlockFormat(block);
        m_blockAlignment = m_state.alignment;
    }

    QTextCharFormat charFormat(const CharState &chars) const
    {
        QTextCharFormat format;
        if (chars.bold)
            format.setFontWeight(QFont::Bold);
        if (chars.italic)
            format.setFontItalic(true);
        if (chars.underline)
            format.setFontUnderline(true);
        if (chars.strike)
            format.setFontStrikeOut(true);
        if (chars.raise == Raise::Super)
            format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        else if (chars.raise == Raise::Sub)
            format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        if (chars.halfPoints > 0)
            format.setFontPointSize(chars.halfPoints / 2.0);
        // A font the table does not hold reads as the default font.
        auto face = m_fonts.find(chars.font);
        if (face == m_fonts.end())
            face = m_fonts.find(m_defaultFont);
        if (face != m_fonts.end())
            applyFace(face->second, format);
        if (const QColor text = colour(chars.colour); text.isValid())
            format.setForeground(text);
        if (const QColor back = colour(chars.background); back.isValid())
            format.setBackground(back);
        return format;
    }

    // The face's family, and above all its pitch: a readme's tables and fixed-width
    // sections line up only in a fixed-pitch font, so such a face falls back on the
    // system's fixed font when its own is not installed.
    void applyFace(const FontFace &face, QTextCharFormat &format) const
    {
        QStringList families;
        if (!face.name.isEmpty())
            families.append(face.name);
        if (face.fixedPitch) {
            families.append(fixedFamily());
            format.setFontFixedPitch(true);
            format.setFontStyleHint(QFont::TypeWriter);
        } else {
            format.setFontStyleHint(styleHint(face.kind));
        }
        if (!families.isEmpty())
            format.setFontFamilies(families);
    }

    static bool isFixedPitch(const FontFace &face)
    {
        if (face.pitch == 1 || face.pitch == 2)
            return face.pitch == 1;
        if (face.kind == FontKind::Modern)
            return true;
        // A font table that gives neither pitch nor a fixed family: the best-known
        // fixed-pitch faces by their names.
        QString name = face.name.toLower();
        name.replace(QLatin1Char('-'), QLatin1Char(' '));
        name.replace(QLatin1Char('_'), QLatin1Char(' '));
        static const char *const fixedWords[] = {
            "courier",  "mono",     "monospace",  "monospaced", "console", "consolas",
            "fixedsys", "terminal", "typewriter", "monaco",     "menlo"};
        const QStringList words = name.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &word : words) {
            for (const char *fixed : fixedWords) {
                if (word == QLatin1String(fixed))
                    return true;
            }
        }
        return false;
    }

    static QFont::StyleHint styleHint(FontKind kind)
    {
        switch (kind) {
        case FontKind::Roman:
            return QFont::Serif;
        case FontKind::Swiss:
            return QFont::SansSerif;
        case FontKind::Modern:
            return QFont::TypeWriter;
        case FontKind::Script:
            return QFont::Cursive;
        case FontKind::Decorative:
            return QFont::Decorative;
        case FontKind::Unknown:
            break;
        }
        return QFont::AnyStyle;
    }

    QString fixedFamily() const
    {
        if (m_fixedFamily.isEmpty())
            m_fixedFamily = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr
                                ? QFontDatabase::systemFont(QFontDatabase::FixedFont).family()
                                : QStringLiteral("monospace");
        return m_fixedFamily;
    }

    const char *m_pos;
    const char *m_end;
    QTextCursor *m_cursor;
    HeightMeter &m_meter;
    bool m_done = false;

    GroupState m_state;
    std::vector<GroupState> m_stack; // the states of the enclosing groups
    qsizetype m_untrackedDepth = 0;  // groups open beyond MaxDepth
    int m_fallbackLeft = 0;

    std::unordered_map<int, FontFace> m_fonts; // the font table by font number
    FontFace m_fontEntry;                      // the font table entry being read
    int m_fontNumber = -1;                     // its number; -1 between entries
    int m_defaultFont = -1;                    // \deff; -1: none given
    mutable QString m_fixedFamily;

    std::vector<QColor> m_colours;
    int m_red = -1;
    int m_green = -1;
    int m_blue = -1;

    Qt::Alignment m_blockAlignment = Qt::AlignLeft; // that of the paragraph being read
    int m_paragraphs = 1;                           // paragraphs in the document
    int m_gatheredLines = 1;                        // lines in the paragraph being read

    QString m_run;
    CharState m_runChars;
    bool m_openHighSurrogate = false; // the run ends in a high surrogate awaiting its pair
};

// The text of a plain file, one byte per character: CR LF, CR and LF end a paragraph, and
// past MaxParagraphs paragraphs a line, as in rich text.
QString plainText(const QByteArray &bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    const char *in = bytes.constData();
    const char *const end = in + bytes.size();
    int paragraphs = 1;
    int gatheredLines = 1;
    while (in < end) {
        const char c = *in++;
        if (c != '\r' && c != '\n') {
            *out++ = QChar(Codepage::fromWindows1252(static_cast<unsigned char>(c)));
            continue;
        }
        if (c == '\r' && in < end && *in == '\n')
            ++in;
        if (paragraphs >= MaxParagraphs && gatheredLines < GatheredLines) {
            ++gatheredLines;
            *out++ = QChar::LineSeparator;
        } else {
            ++paragraphs;
            gatheredLines = 1;
            *out++ = QChar::ParagraphSeparator;
        }
    }
    text.truncate(out - text.constData());
    return text;
}

// Looks the bytes over as they would go into the document, stopping once the text is
// too high to show.
HeightMeter inspect(const QByteArray &bytes, const QTextDocument &document)
{
    HeightMeter meter = meterFor(document);
    if (looksLikeRtf(bytes)) {
        RtfReader(bytes, nullptr, meter).run();
        return meter;
    }
    const char *in = bytes.constData();
    const char *const end = in + bytes.size();
    while (in < end && !meter.tooHigh()) {
        const char c = *in++;
        if (c != '\r' && c != '\n') {
            meter.character(Codepage::fromWindows1252(static_cast<unsigned char>(c)), 0);
            continue;
        }
        if (c == '\r' && in < end && *in == '\n')
            ++in;
        meter.lineEnd(0);
    }
    return meter;
}

// Fails when the text is too high to show.
void checkHeight(const HeightMeter &meter, const QString &name)
{
    if (meter.tooHigh())
        throw tooLongToShow(name, meter);
}

} // namespace

bool looksLikeRtf(const QByteArray &bytes)
{
    return bytes.startsWith("{\\rtf");
}

void readRtf(const QByteArray &bytes, QTextDocument &document, const QString &name)
{
    // Looked over before anything is read into the document: a text too long to show
    // leaves it as it was.
    checkHeight(inspect(bytes, document), name);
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
        HeightMeter meter = meterFor(document);
        RtfReader(bytes, &cursor, meter).run();
        cursor.endEditBlock();
    }
    document.setUndoRedoEnabled(undo);
}

void loadDocumentBytes(const QByteArray &bytes, QTextDocument &document, const QString &name)
{
    if (looksLikeRtf(bytes)) {
        readRtf(bytes, document, name);
        return;
    }
    checkHeight(inspect(bytes, document), name);
    document.setPlainText(plainText(bytes));
}

QTextOption::WrapMode inspectText(const QByteArray &bytes, const QTextDocument &document,
                                  const QString &name)
{
    const HeightMeter meter = inspect(bytes, document);
    checkHeight(meter, name);
    return meter.longestRun() > LongestRun ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere;
}
