// The rich-text reader: one pass over the bytes, with no recursion, a capped stack of
// group states, and text gathered into runs of one format before it goes into the text.
#include "readmetext/rtfreader.h"

#include "app/hexdigit.h"
#include "readmetext/documenttext.h"
#include "readmetext/rtfcodepages.h"
#include "readmetext/rtfwords.h"

#include <QColor>
#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QTextCharFormat>

#include <algorithm>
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

constexpr char16_t kReplacement = 0xFFFD;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Where the text of a group goes.
enum class Destination
{
    Text,        // shown
    ColourTable, // read into the colour table
    FontTable,   // read into the font table
    Skip,        // read past
};

// One entry of the font table.
struct FontFace
{
    QString name;
    FontKind kind = FontKind::Unknown;
    int pitch = 0;           // \fprq: 0 not given, 1 fixed, 2 variable
    int page = 0;            // the code page of its text (\fcharset, \cpg); 0: the document's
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

size_t qHash(const CharState &chars, size_t seed = 0)
{
    return qHashMulti(seed, chars.bold, chars.italic, chars.underline, chars.strike, chars.hidden,
                      int(chars.raise), chars.halfPoints, chars.font, chars.colour,
                      chars.background);
}

struct GroupState
{
    CharState chars;
    Qt::Alignment alignment = Qt::AlignLeft;
    int fallbackLength = 1; // characters that follow a \u for readers without Unicode
    Destination destination = Destination::Text;
};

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
    RtfReader(const QByteArray &bytes, DocumentText &out)
        : m_pos(bytes.constData()), m_end(bytes.constData() + bytes.size()), m_out(out)
    {}

    void run()
    {
        while (m_pos < m_end && !m_done) {
            if (m_out.tooHigh())
                return; // the text is refused: the rest is not worth reading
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
                putByte(static_cast<unsigned char>(byte));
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
            m_formats.clear();
            return true;
        case Word::DocumentCodepage:
            if (RtfCodepages::known(parameter.value))
                m_documentPage = parameter.value;
            return true;
        case Word::FontFamily:
        case Word::FontPitch:
        case Word::FontCharset:
        case Word::FontCodepage:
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

    // A control word inside the font table: \fN begins an entry, the family, pitch and
    // character set words describe it (a code page given by \cpg holds over the one its
    // character set implies), and everything else is read past.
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
        case Word::FontCharset:
            if (!m_fontCodepageGiven)
                m_fontEntry.page = RtfCodepages::forCharset(parameter.value);
            break;
        case Word::FontCodepage:
            if (RtfCodepages::known(parameter.value)) {
                m_fontEntry.page = parameter.value;
                m_fontCodepageGiven = true;
            }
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
            m_formats.clear();
        }
        m_fontEntry = {};
        m_fontNumber = -1;
        m_fontCodepageGiven = false;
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
                putByte(byte);
            break;
        case Destination::ColourTable:
            if (byte == ';')
                endColourEntry(true);
            break;
        case Destination::FontTable:
            if (byte == ';')
                endFontEntry();
            else if (byte != 0)
                putByte(byte);
            break;
        case Destination::Skip:
            break;
        }
    }

    // An entry without any colour component is the automatic colour.
    void endColourEntry(bool atSemicolon)
    {
        const bool given = m_red >= 0 || m_green >= 0 || m_blue >= 0;
        if ((atSemicolon || given) && m_colours.size() < static_cast<std::size_t>(MaxColours)) {
            m_colours.push_back(
                given ? QColor(std::max(m_red, 0), std::max(m_green, 0), std::max(m_blue, 0))
                      : QColor());
            m_formats.clear();
        }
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

    // The code page of the text at hand: in the font table the entry's, elsewhere that of
    // the text's font, or the document's where the font names none.
    int codepage() const
    {
        int page = 0;
        if (m_state.destination == Destination::FontTable) {
            page = m_fontEntry.page;
        } else {
            auto face = m_fonts.find(m_state.chars.font);
            if (face == m_fonts.end())
                face = m_fonts.find(m_defaultFont);
            if (face != m_fonts.end())
                page = face->second.page;
        }
        return page != 0 ? page : m_documentPage;
    }

    // An 8-bit byte of text, in the code page at hand; a double-byte character's lead
    // byte waits for its second byte, and is dropped as U+FFFD when another page's byte
    // comes first.
    void putByte(unsigned char byte)
    {
        const int page = codepage();
        auto decoder = m_decoders.find(page);
        if (decoder == m_decoders.end())
            decoder = m_decoders.try_emplace(page, page).first;
        if (m_waitingDecoder && m_waitingDecoder != &decoder->second)
            putDecoded(m_waitingDecoder->flush());
        const QString text = decoder->second.decode(byte);
        m_waitingDecoder = text.isEmpty() ? &decoder->second : nullptr;
        putDecoded(text);
    }

    void putDecoded(const QString &text)
    {
        for (const QChar unit : text)
            putText(unit.unicode());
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
        m_out.insertText(m_run, format(m_runChars));
        m_run.resize(0);
    }

    void paragraph()
    {
        if (!showing())
            return;
        if (!m_lines.endsParagraph()) {
            putText(QChar::LineSeparator);
            return;
        }
        flushText();
        applyAlignment();
        m_out.insertBlock(m_state.alignment, format(m_state.chars));
        m_blockAlignment = m_state.alignment;
    }

    // A paragraph takes the alignment in force when its text or its end is read.
    void applyAlignment()
    {
        if (m_blockAlignment == m_state.alignment)
            return;
        m_out.setBlockAlignment(m_state.alignment);
        m_blockAlignment = m_state.alignment;
    }

    // The number of the format of text in this state, the format added the first time.
    int format(const CharState &chars)
    {
        const auto known = m_formats.constFind(chars);
        if (known != m_formats.cend())
            return *known;
        const int added = m_out.addFormat(charFormat(chars));
        m_formats.insert(chars, added);
        return added;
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
    DocumentText &m_out;
    bool m_done = false;

    GroupState m_state;
    std::vector<GroupState> m_stack; // the states of the enclosing groups
    qsizetype m_untrackedDepth = 0;  // groups open beyond MaxDepth
    int m_fallbackLeft = 0;

    std::unordered_map<int, FontFace> m_fonts;  // the font table by font number
    FontFace m_fontEntry;                       // the font table entry being read
    int m_fontNumber = -1;                      // its number; -1 between entries
    int m_defaultFont = -1;                     // \deff; -1: none given
    bool m_fontCodepageGiven = false;           // the entry being read has a \cpg
    int m_documentPage = RtfCodepages::Western; // \ansicpg
    // A decoder per code page met, and the one holding a lead byte, if any.
    std::unordered_map<int, CodepageDecoder> m_decoders;
    CodepageDecoder *m_waitingDecoder = nullptr;
    mutable QString m_fixedFamily;

    std::vector<QColor> m_colours;
    int m_red = -1;
    int m_green = -1;
    int m_blue = -1;

    Qt::Alignment m_blockAlignment = Qt::AlignLeft; // that of the paragraph being read
    LineGathering m_lines;
    // The formats given to the text so far, by their character state, while the font
    // table, the colour table and the default font stay as they were.
    QHash<CharState, int> m_formats;

    QString m_run;
    CharState m_runChars;
    bool m_openHighSurrogate = false; // the run ends in a high surrogate awaiting its pair
};

} // namespace

void readRtfText(const QByteArray &bytes, DocumentText &text)
{
    RtfReader(bytes, text).run();
}
