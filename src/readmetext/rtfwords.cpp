// The reader's table of control words.
#include "readmetext/rtfwords.h"

#include <QChar>

#include <iterator>
#include <unordered_map>
#include <utility>

namespace {

// No control word is longer than this; longer runs of letters are unknown words.
constexpr std::size_t MaxWordLength = 32;

const std::pair<std::string_view, Keyword> Words[] = {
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
    {"fcharset", {Word::FontCharset}},
    {"cpg", {Word::FontCodepage}},
    {"ansicpg", {Word::DocumentCodepage}},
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

} // namespace

// Finds a name's meaning by exact, case-sensitive match: lookUp("qc") gives Word::Alignment with
// Qt::AlignHCenter, while "QC" or "qcx" give Word::Unknown. A parameter is not part of the name,
// so "\fs24" is looked up as "fs" and comes back as Word::FontSize with no number in it.
Keyword lookUp(std::string_view name)
{
    // Built once, on the first call; C++ makes that first initialisation of a function-local
    // static happen once even across threads. The string_view keys point into the table's string
    // literals, which live as long as the program, so they stay valid.
    static const std::unordered_map<std::string_view, Keyword> words(std::begin(Words),
                                                                     std::end(Words));
    // A longer run of letters cannot be in the table (its longest name, "listoverridetable", has
    // 17 letters), so it is answered as unknown without hashing the whole run.
    if (name.size() > MaxWordLength)
        return {};
    const auto found = words.find(name);
    // A default Keyword has Word::Unknown, which the header gives as the meaning of a word the
    // reader does not know.
    return found == words.end() ? Keyword{} : found->second;
}
