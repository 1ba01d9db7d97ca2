// The readme's reader: rich text with its formatting, other files as plain text, and
// hostile files that must neither crash, hang nor run away with memory.
#include "app/runbolterror.h"
#include "documentload.h"
#include "wellformedtext.h"

#include <QColor>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

#include <string>
#include <string_view>

namespace {

// The UTF-16 units are reinterpreted as QChar, which has the same size, so table rows can give the
// expected text as u"" literals, surrogate pairs included.
QString fromUtf16(std::u16string_view units)
{
    return QString(reinterpret_cast<const QChar *>(units.data()),
                   static_cast<qsizetype>(units.size()));
}

// The document's text with paragraphs as "\n" but every other character as stored, so
// a line break (U+2028) and a non-breaking space (U+00A0) stay what they are.
QString shownText(const QTextDocument &document)
{
    // Only U+2029, which toRawText gives between blocks, is changed.
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// The bytes go through loadDocumentBytes, so the result follows the same choice between rich and
// plain text that a real load makes.
QString shownText(const QByteArray &bytes)
{
    QTextDocument document;
    loadDocumentBytes(bytes, document);
    return shownText(document);
}

QByteArray repeated(const QByteArray &piece, int times)
{
    return piece.repeated(times);
}

} // namespace

// Whether a font's narrow and wide letters take the same room, so that lines of it line
// up. (Qt's own fixed-pitch flag is not asked: it reads a flag in the font file, which
// fixed-width fonts such as Noto Sans Mono do not all set.)
bool linesUp(const QFont &font)
{
    // In a proportional font four W's are wider than four i's; a fixed font gives them equal
    // advances. The exact == holds because a fixed font gives the same advance to both strings.
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(QStringLiteral("iiii")) ==
           metrics.horizontalAdvance(QStringLiteral("WWWW"));
}

// Whether the system's fixed font, which fixed-pitch text falls back on, lines up.
bool systemHasFixedFont()
{
    // The test checks how the system's fixed font really measures, not what it is called.
    return linesUp(QFontDatabase::systemFont(QFontDatabase::FixedFont));
}

// On Linux the test packages install a fixed-width font (fonts-dejavu-core, in
// TEST_PACKAGES of scripts/lib.sh): without one the checks that need it fail. Qt's
// offscreen platform on Windows (the tests under Wine) offers its default font as the
// fixed one, so there they are skipped.
#ifdef Q_OS_WIN
#define REQUIRE_FIXED_FONT()                                                                       \
    do {                                                                                           \
        if (!systemHasFixedFont())                                                                 \
            QSKIP("the platform offers no fixed-width font to fall back on");                      \
    } while (false)
#else
// On Linux a missing fixed font fails the case instead of skipping it.
#define REQUIRE_FIXED_FONT()                                                                       \
    QVERIFY2(systemHasFixedFont(),                                                                 \
             "no fixed-width font is installed (Debian package fonts-dejavu-core)")
#endif

// Each _data slot fills the rows that the slot of the same name without _data reads with QFETCH,
// once per row.
class TestRtfReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recognisesRichText_data()
    {
        // Only bytes that begin exactly with "{\rtf" in lower case count as rich text. A byte
        // before it, a byte order mark or capitals make the file plain text, and a cut prefix is
        // not enough.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("rich");
        QTest::newRow("rtf1 header") << QByteArray("{\\rtf1\\ansi x}") << true;
        QTest::newRow("bare prefix") << QByteArray("{\\rtf") << true;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("cut prefix") << QByteArray("{\\rt") << false;
        QTest::newRow("other brace text") << QByteArray("{\\b bold}") << false;
        QTest::newRow("leading blank") << QByteArray(" {\\rtf1 x}") << false;
        QTest::newRow("leading line end") << QByteArray("\r\n{\\rtf1 x}") << false;
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF{\\rtf1 x}") << false;
        QTest::newRow("capitals") << QByteArray("{\\RTF1 x}") << false;
    }
    void recognisesRichText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, rich);
        QCOMPARE(looksLikeRtf(bytes), rich);
    }

    void showsText_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        // Each row pairs RTF bytes with the text expected after paragraphs become "\n".
        const auto row = [](const char *name, const QByteArray &rtf, std::u16string_view text) {
            QTest::newRow(name) << rtf << fromUtf16(text);
        };
        // The space after a control word ends that word and is dropped. So "\b0  world" keeps one
        // of its two spaces, and \par starts a paragraph.
        row("space delimiters", "{\\rtf1 Hello \\b bold\\b0  world\\par next}",
            u"Hello bold world\nnext");
        // Raw line ends in the source add nothing; only \par starts a paragraph.
        row("line ends in the source", "{\\rtf1 one\r\ntwo\r\n\\par\r\nthree}", u"onetwo\nthree");
        // A backslash before a line end acts as a paragraph mark.
        row("backslash before line end", "{\\rtf1 a\\\r\nb}", u"a\nb");
        row("paragraph at the end", "{\\rtf1 a\\par}", u"a\n");
        row("empty paragraphs", "{\\rtf1 a\\par\\par b}", u"a\n\nb");
        // \line gives U+2028 inside the paragraph, not a new block.
        row("line break", "{\\rtf1 a\\line b}", u"a\u2028b");
        row("tab", "{\\rtf1 a\\tab b}", u"a\tb");
        row("escaped specials", "{\\rtf1 \\\\\\{\\}}", u"\\{}");
        row("non-breaking space", "{\\rtf1 a\\~b}", u"a\u00A0b");
        // The optional hyphen shows nothing at all.
        row("optional hyphen", "{\\rtf1 hy\\-phen}", u"hyphen");
        row("non-breaking hyphen", "{\\rtf1 a\\_b}", u"a\u2011b");
        row("named characters",
            "{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}",
            u"\u2014\u2013\u2022\u2018\u2019\u201C\u201D");
        row("hex escape", "{\\rtf1 caf\\'e9 CAF\\'C9}", u"caf\u00E9 CAF\u00C9");
        // Without a declared page, hex bytes read in the Windows Western code page, not Latin-1:
        // \'80, \'93 and \'85 become printable characters.
        row("hex in the Windows range", "{\\rtf1 \\'93q\\'94 \\'80 \\'85}",
            u"\u201Cq\u201D \u20AC \u2026");
        // A byte that page leaves unassigned becomes the code point of the same value.
        row("unassigned Windows byte", "{\\rtf1 \\'81}", u"\u0081");
        // The document's code page, a font's character set, and a font's own code page.
        row("declared Cyrillic page", "{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\'e8}",
            u"\u041F\u0440\u0438");
        // A raw 8-bit byte is read in the declared page too, not only hex escapes.
        row("raw byte in the declared page", "{\\rtf1\\ansicpg1250 \xB9}", u"\u0105");
        row("unknown page reads as Western", "{\\rtf1\\ansicpg99999 \\'80}", u"\u20AC");
        // The byte inside the \f1 group reads in that font's character set; after the group
        // closes, \f0 and its page apply again.
        row("Greek font beside a Western one",
            "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset161 Arial Greek;}}\\f0 \\'e1{\\f1 "
            "\\'e1}\\'e1}",
            u"\u00E1\u03B1\u00E1");
        // The font's \fcharset wins over \ansicpg, so the same byte gives two different letters.
        row("font's character set over the document's page",
            "{\\rtf1\\ansicpg1251{\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset238 Arial CE;}}"
            "\\f0 \\'e0\\f1 \\'e0}",
            u"\u0430\u0155");
        // A font's own \cpg wins over its \fcharset.
        row("code page given over the character set",
            "{\\rtf1{\\fonttbl{\\f0\\cpg1253\\fcharset204 X;}}\\f0 \\'e1}", u"\u03B1");
        // With \deff0, text before any \f already uses font 0's character set.
        row("default font's character set", "{\\rtf1\\deff0{\\fonttbl{\\f0\\fcharset162 T;}}\\'fd}",
            u"\u0131");
        // Character set 2 leaves the document's page in force.
        row("symbol character set keeps the document's page",
            "{\\rtf1{\\fonttbl{\\f0\\fcharset2 Symbol;}}\\f0 \\'80}", u"\u20AC");
        // Which row is added depends on whether Qt's decoder knows windows-932. Without one, a
        // double-byte pair yields a single U+FFFD.
        if (QStringDecoder("windows-932").isValid()) {
            row("Japanese double bytes",
                "{\\rtf1{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 \\'93\\'fa\\'96\\'7b\\'b1}",
                u"\u65E5\u672C\uFF71");
        } else {
            row("Japanese double bytes without a converter",
                "{\\rtf1{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}\\f0 \\'93\\'fa}", u"\uFFFD");
        }
        // A lead byte whose second byte never comes before the group ends gives U+FFFD, and the
        // next group's byte reads in its own font's page.
        row("lead byte without its second byte",
            "{\\rtf1{\\fonttbl{\\f0\\fcharset128 M;}{\\f1 A;}}\\f0 \\'93{\\f1 \\'e9}}",
            u"\uFFFD\u00E9");
        // \' without two hex digits drops the escape but keeps the letters.
        row("hex without digits", "{\\rtf1 a\\'zz}", u"azz");
        row("raw 8-bit byte", "{\\rtf1 caf\xE9}", u"caf\u00E9");
        row("unicode skips one", "{\\rtf1 \\u8364?x}", u"\u20ACx");
        // A hex escape counts as a single fallback character.
        row("unicode skips a hex fallback", "{\\rtf1 \\u233\\'e9x}", u"\u00E9x");
        row("uc0 skips nothing", "{\\rtf1\\uc0 \\u8364 x}", u"\u20ACx");
        row("uc2 skips two", "{\\rtf1\\uc2 \\u8364\\'80\\'80x}", u"\u20ACx");
        // A control word also counts as one fallback character.
        row("fallback control word", "{\\rtf1 \\u8364\\emdash x}", u"\u20ACx");
        row("uc ends with its group", "{\\rtf1{\\uc0 \\u8364}\\u8364?x}", u"\u20AC\u20ACx");
        row("fallback ends at a brace", "{\\rtf1\\uc3 \\u8364{a}b}", u"\u20ACab");
        // Negative values add 65536: -3913 + 65536 = 61623, which is U+F0B7.
        row("negative unicode", "{\\rtf1 \\u-3913?}", u"\uF0B7");
        row("surrogate pair", "{\\rtf1 \\u-10179?\\u-8704?}", u"\U0001F600");
        row("code point above 16 bits", "{\\rtf1 \\u128512?}", u"\U0001F600");
        // Unpaired surrogates become U+FFFD, so the document never holds malformed UTF-16.
        row("lone high surrogate", "{\\rtf1 \\u-10179?x}", u"\uFFFDx");
        row("high surrogate at the end", "{\\rtf1 x\\u-10179?}", u"x\uFFFD");
        row("lone low surrogate", "{\\rtf1 \\u-8704?x}", u"\uFFFDx");
        row("unicode out of range", "{\\rtf1 \\u2000000?x}", u"\uFFFDx");
        // -560 + 65536 = 64976, U+FDD0, which QTextDocument uses to mark the start of a frame, so
        // it is replaced.
        row("frame mark", "{\\rtf1 \\u-560?x}", u"\uFFFDx");
        // The text of the font, colour, style and info tables is never shown.
        row("font table", "{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Courier;}}\\f0 text}",
            u"text");
        row("colour table", "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}x}", u"x");
        row("style sheet and info",
            "{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}x}", u"x");
        row("generator", "{\\rtf1{\\*\\generator Riched20 10.0.19041;}hi}", u"hi");
        // A \* group the reader does not know is skipped whole, nested groups and \par included.
        row("unknown starred group", "{\\rtf1{\\*\\somedest junk{nested \\par junk}}shown}",
            u"shown");
        row("header and footer", "{\\rtf1{\\header head}{\\footerl foot}body}", u"body");
        // \bin3 takes the next three bytes as data even though they are braces; the fourth brace
        // closes the picture group.
        row("picture with binary data", "{\\rtf1 a{\\pict\\bin3 }}}}b}", u"ab");
        row("picture in hex", "{\\rtf1 a{\\pict\\wmetafile8 0100090000}b}", u"ab");
        // Hidden text (\v) and its \par are dropped.
        row("hidden text", "{\\rtf1 a{\\v hidden\\par}b}", u"ab");
        // A field's instruction is skipped; only its result is shown.
        row("field result", "{\\rtf1{\\field{\\*\\fldinst HYPERLINK \"x\"}{\\fldrslt link}}}",
            u"link");
        row("list bullet", "{\\rtf1{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}item}",
            u"\u00B7\titem");
        // \cell becomes a tab and \row ends the paragraph, so "a\tb\t\nc".
        row("table", "{\\rtf1 a\\cell b\\cell\\row c}", u"a\tb\t\nc");
        row("unknown control word", "{\\rtf1 a\\foobar42 b}", u"ab");
        row("negative parameter", "{\\rtf1\\fi-360 x}", u"x");
        // A word ended by a symbol other than a space keeps that symbol.
        row("word ended by a symbol", "{\\rtf1\\b;x}", u";x");
        // Bytes after the outer group's closing brace are ignored.
        row("text after the document", "{\\rtf1 a}junk\\par more", u"a");
        row("missing closing braces", "{\\rtf1 a{\\b b", u"ab");
        row("extra closing braces", "{\\rtf1 a}}}", u"a");
    }
    void showsText()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        // Each row must first be recognised as rich text, so the result comes from the RTF reader.
        QVERIFY(looksLikeRtf(rtf));
        QCOMPARE(shownText(rtf), text);
    }

    void appliesFormats_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("probe"); // the format of its first character is checked
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        QTest::addColumn<bool>("underline");
        QTest::addColumn<bool>("strike");
        QTest::addColumn<double>("pointSize"); // 0: the document's default
        QTest::addColumn<QColor>("colour");    // invalid: the automatic colour
        QTest::addColumn<int>("alignment");

        const QByteArray sample = "{\\rtf1 Hello \\b bold\\b0  world\\par next}";
        const QByteArray colours = "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128"
                                   "\\blue0;}\\cf2 green\\cf1 red\\cf0 auto\\cf3 beyond}";
        const int left = Qt::AlignLeft;
        const int centre = Qt::AlignHCenter;
        const QColor none;
        // clang-format off
        QTest::newRow("bold") << sample << "bold" << true << false << false << false << 0.0 << none << left;
        QTest::newRow("b0 ends bold") << sample << "world" << false << false << false << false << 0.0 << none << left;
        QTest::newRow("b1 is bold") << QByteArray("{\\rtf1\\b1 x}") << "x" << true << false << false << false << 0.0 << none << left;
        QTest::newRow("italic") << QByteArray("{\\rtf1 \\i it\\i0 x}") << "it" << false << true << false << false << 0.0 << none << left;
        QTest::newRow("i0 ends italic") << QByteArray("{\\rtf1 \\i it\\i0 x}") << "x" << false << false << false << false << 0.0 << none << left;
        QTest::newRow("underline") << QByteArray("{\\rtf1\\ul u\\ul0 x}") << "u" << false << false << true << false << 0.0 << none << left;
        QTest::newRow("ul0 ends underline") << QByteArray("{\\rtf1\\ul u\\ul0 x}") << "x" << false << false << false << false << 0.0 << none << left;
        QTest::newRow("ulnone ends underline") << QByteArray("{\\rtf1\\uldb u\\ulnone x}") << "x" << false << false << false << false << 0.0 << none << left;
        QTest::newRow("double underline") << QByteArray("{\\rtf1\\uldb u\\ulnone x}") << "u" << false << false << true << false << 0.0 << none << left;
        QTest::newRow("strike") << QByteArray("{\\rtf1\\strike s\\strike0 x}") << "s" << false << false << false << true << 0.0 << none << left;
        QTest::newRow("strike0 ends strike") << QByteArray("{\\rtf1\\strike s\\strike0 x}") << "x" << false << false << false << false << 0.0 << none << left;
        QTest::newRow("group keeps bold") << QByteArray("{\\rtf1 {\\b in}out}") << "in" << true << false << false << false << 0.0 << none << left;
        QTest::newRow("group end restores") << QByteArray("{\\rtf1 {\\b in}out}") << "out" << false << false << false << false << 0.0 << none << left;
        QTest::newRow("font size") << QByteArray("{\\rtf1\\fs32 big}") << "big" << false << false << false << false << 16.0 << none << left;
        QTest::newRow("odd half-points") << QByteArray("{\\rtf1\\fs21 x}") << "x" << false << false << false << false << 10.5 << none << left;
        // An overflowing \fs is clamped: 1638 points, half of 3276 half-points.
        QTest::newRow("huge font size") << QByteArray("{\\rtf1\\fs99999999999999999999 x}") << "x" << false << false << false << false << 1638.0 << none << left;
        // \fs0 leaves no size set, which fontPointSize reports as 0.
        QTest::newRow("fs0 is the default") << QByteArray("{\\rtf1\\fs32\\fs0 x}") << "x" << false << false << false << false << 0.0 << none << left;
        QTest::newRow("colour 2") << colours << "green" << false << false << false << false << 0.0 << QColor(0, 128, 0) << left;
        QTest::newRow("colour 1") << colours << "red" << false << false << false << false << 0.0 << QColor(255, 0, 0) << left;
        QTest::newRow("cf0 is automatic") << colours << "auto" << false << false << false << false << 0.0 << none << left;
        // \cf3 points past the two-entry table and falls back to the automatic colour.
        QTest::newRow("index past the table") << colours << "beyond" << false << false << false << false << 0.0 << none << left;
        // Without a leading ";" entry, index 0 is the first real colour.
        QTest::newRow("table without auto entry") << QByteArray("{\\rtf1{\\colortbl\\red0\\green0\\blue255;}\\cf0 x}") << "x" << false << false << false << false << 0.0 << QColor(0, 0, 255) << left;
        QTest::newRow("plain resets") << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\b\\i\\ul\\strike\\fs40\\cf1 a\\plain b}") << "b" << false << false << false << false << 0.0 << none << left;
        // The same text before \plain, showing every format was really set.
        QTest::newRow("before plain") << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}\\b\\i\\ul\\strike\\fs40\\cf1 a\\plain b}") << "a" << true << true << true << true << 20.0 << QColor(255, 0, 0) << left;
        QTest::newRow("centred") << QByteArray("{\\rtf1\\qc centred\\par\\pard left}") << "centred" << false << false << false << false << 0.0 << none << centre;
        QTest::newRow("pard resets alignment") << QByteArray("{\\rtf1\\qc centred\\par\\pard left}") << "left" << false << false << false << false << 0.0 << none << left;
        QTest::newRow("alignment carries on") << QByteArray("{\\rtf1\\qc a\\par b}") << "b" << false << false << false << false << 0.0 << none << centre;
        QTest::newRow("right") << QByteArray("{\\rtf1\\qr x}") << "x" << false << false << false << false << 0.0 << none << int(Qt::AlignRight);
        QTest::newRow("justified") << QByteArray("{\\rtf1\\qj x}") << "x" << false << false << false << false << 0.0 << none << int(Qt::AlignJustify);
        QTest::newRow("ql after qc") << QByteArray("{\\rtf1\\qc\\ql x}") << "x" << false << false << false << false << 0.0 << none << left;
        // An alignment given before \par applies to the paragraph that \par ends.
        QTest::newRow("alignment at paragraph end") << QByteArray("{\\rtf1 x\\qr\\par y}") << "x" << false << false << false << false << 0.0 << none << int(Qt::AlignRight);
        // 5000 nested groups each inherit bold from the outer one.
        QTest::newRow("deep groups keep formats") << QByteArray("{\\rtf1\\b" + QByteArray(5000, '{') + " x}") << "x" << true << false << false << false << 0.0 << none << left;
        // clang-format on
    }
    void appliesFormats()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, probe);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        QFETCH(bool, underline);
        QFETCH(bool, strike);
        QFETCH(double, pointSize);
        QFETCH(QColor, colour);
        QFETCH(int, alignment);

        QTextDocument document;
        loadDocumentBytes(rtf, document);
        const qsizetype at = document.toPlainText().indexOf(probe);
        QVERIFY2(at >= 0, qPrintable(document.toPlainText()));
        QTextCursor cursor(&document);
        // charFormat gives the format of the character before the cursor, hence the +1 to read the
        // probe's first character.
        cursor.setPosition(static_cast<int>(at + 1)); // the format of the character before
        const QTextCharFormat format = cursor.charFormat();
        QCOMPARE(format.fontWeight() == QFont::Bold, bold);
        QCOMPARE(format.fontItalic(), italic);
        QCOMPARE(format.fontUnderline(), underline);
        QCOMPARE(format.fontStrikeOut(), strike);
        QCOMPARE(format.fontPointSize(), pointSize);
        // An absent foreground brush is how the automatic colour shows.
        QCOMPARE(format.hasProperty(QTextFormat::ForegroundBrush), colour.isValid());
        if (colour.isValid())
            QCOMPARE(format.foreground().color(), colour);
        QCOMPARE(int(cursor.blockFormat().alignment()), alignment);
    }

    void appliesTheFontTable_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QString>("family"); // the first family asked for; empty: none
        QTest::addColumn<bool>("fixedPitch");
        // Font 1 is fixed through \fmodern, fonts 2 and 5 only by their names, and font 4 says
        // \fprq2 despite its name. \f9 is not in the table.
        const QByteArray table =
            "{\\rtf1\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
            "{\\f1\\fmodern\\fprq1 Courier New;}{\\f2\\fnil Courier;}"
            "{\\f3\\froman{\\*\\panose 02020603050405020304}Times New Roman;}"
            "{\\f4\\fnil\\fprq2 Mono Lookalike;}{\\f5\\fnil Lucida Console;}}"
            "deffont \\f1 modern {\\f2 namedcourier} {\\f3 roman} "
            "{\\f4 variablepitch} {\\f5 console} {\\f9 unknown} \\plain plainreset}";
        // Entries without their own braces, each ended by ";".
        const QByteArray bare = "{\\rtf1{\\fonttbl\\f0\\froman Times;\\f1\\fmodern Courier;}"
                                "\\f1 fixed\\f0 proportional}";
        QTest::newRow("default font") << table << "deffont"
                                      << "Arial" << false;
        QTest::newRow("modern family") << table << "modern"
                                       << "Courier New" << true;
        QTest::newRow("Courier by its name") << table << "namedcourier"
                                             << "Courier" << true;
        QTest::newRow("roman family") << table << "roman"
                                      << "Times New Roman" << false;
        QTest::newRow("variable pitch given") << table << "variablepitch"
                                              << "Mono Lookalike" << false;
        QTest::newRow("console by its name") << table << "console"
                                             << "Lucida Console" << true;
        // An unknown font number keeps the default font.
        QTest::newRow("font missing from the table") << table << "unknown"
                                                     << "Arial" << false;
        QTest::newRow("plain takes the default font") << table << "plainreset"
                                                      << "Arial" << false;
        QTest::newRow("entries without groups, fixed") << bare << "fixed"
                                                       << "Courier" << true;
        QTest::newRow("entries without groups, proportional") << bare << "proportional"
                                                              << "Times" << false;
        // The font's name is read in the font's own character set, 204.
        QTest::newRow("font name in its character set")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0\\fcharset204 \\'c0\\'f0\\'e8\\'e0\\'eb;}}\\f0 x}")
            << "x" << QString::fromUtf8("\u0410\u0440\u0438\u0430\u043B") << false;
        // With no table no family is set; value(0) of the empty list is the empty string the row
        // expects.
        QTest::newRow("no font table") << QByteArray("{\\rtf1\\f1 x}") << "x"
                                       << "" << false;
    }
    void appliesTheFontTable()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, probe);
        QFETCH(QString, family);
        QFETCH(bool, fixedPitch);
        QTextDocument document;
        loadDocumentBytes(rtf, document);
        const qsizetype at = document.toPlainText().indexOf(probe);
        QVERIFY2(at >= 0, qPrintable(document.toPlainText()));
        QTextCursor cursor(&document);
        cursor.setPosition(static_cast<int>(at + 1));
        const QTextCharFormat format = cursor.charFormat();
        const QStringList families = format.fontFamilies().toStringList();
        QCOMPARE(families.value(0), family);
        // A fixed-pitch face asks for the system's fixed font after its own, so that its
        // lines line up where its own is not installed.
        QCOMPARE(format.fontFixedPitch(), fixedPitch);
        // The system's fixed family must appear exactly when the face is fixed pitch.
        QCOMPARE(families.contains(QFontDatabase::systemFont(QFontDatabase::FixedFont).family()),
                 fixedPitch);
        if (fixedPitch) {
            // The rest needs a real fixed font to measure.
            REQUIRE_FIXED_FONT();
            // The font the text is drawn in, as the system resolves the format's font.
            QVERIFY(linesUp(format.font().resolve(document.defaultFont())));
        }
    }

    void fixedPitchLinesLineUp()
    {
        REQUIRE_FIXED_FONT();
        // A table of a readme, laid out with blanks in a fixed-pitch font.
        QTextDocument document;
        loadDocumentBytes("{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\fmodern Courier New;}}"
                          "\\f1 iiii|\\par WWWW|\\par\\f0 iiii|\\par WWWW|}",
                          document);
        // The width is wide enough that each paragraph stays one line, so lineAt(0) holds its four
        // letters and the bar.
        document.setTextWidth(2000);
        // Calling size() forces layout; before it the blocks have no lines to measure.
        document.size(); // lays the whole text out
        const auto barAt = [&document](int block) {
            const QTextBlock found = document.findBlockByNumber(block);
            // cursorToX(4) is the x position after the four letters, where the bar starts.
            return found.layout()->lineAt(0).cursorToX(4);
        };
        QCOMPARE(barAt(0), barAt(1));
        QVERIFY(barAt(2) < barAt(3)); // the proportional lines do not line up
    }

    void appliesBackgroundAndRaise()
    {
        QTextDocument document;
        loadDocumentBytes("{\\rtf1{\\colortbl;\\red255\\green255\\blue0;}"
                          "{\\highlight1 marked}x{\\super 2}{\\sub 3}{\\super\\nosupersub n}}",
                          document);
        // Positions: "marked" runs from 0 to 5, x is at 6, then 2, 3 and n at 7, 8 and 9.
        QCOMPARE(document.toPlainText(), QStringLiteral("markedx23n"));
        const auto formatAt = [&document](int position) {
            QTextCursor cursor(&document);
            cursor.setPosition(position + 1);
            return cursor.charFormat();
        };
        QCOMPARE(formatAt(0).background().color(), QColor(255, 255, 0));
        // The x after the highlight group has no background.
        QVERIFY(!formatAt(6).hasProperty(QTextFormat::BackgroundBrush));
        QCOMPARE(formatAt(7).verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QCOMPARE(formatAt(8).verticalAlignment(), QTextCharFormat::AlignSubScript);
        // \nosupersub cancels \super within the same group.
        QCOMPARE(formatAt(9).verticalAlignment(), QTextCharFormat::AlignNormal);
    }

    void showsPlainTextAsItStands_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const auto row = [](const char *name, const QByteArray &bytes, std::u16string_view text) {
            QTest::newRow(name) << bytes << fromUtf16(text);
        };
        row("empty", QByteArray(), u"");
        row("CR LF lines", "one\r\ntwo\r\n", u"one\ntwo\n");
        row("LF and CR lines", "a\nb\rc", u"a\nb\nc");
        row("blank lines", "a\r\n\r\nb", u"a\n\nb");
        // Plain text is read in the Windows Western code page too.
        row("Windows code page", "caf\xE9 \x80\x93\xFF \x92\x94\x96",
            u"caf\u00E9 \u20AC\u201C\u00FF \u2019\u201D\u2013");
        row("bytes the code page leaves unassigned", "\x81\x8D\x8F\x90\x9D",
            u"\u0081\u008D\u008F\u0090\u009D");
        row("braces but not rich text", "{not rtf}\r\n{\\b x}", u"{not rtf}\n{\\b x}");
        // A blank before "{\rtf" makes the whole file plain text, braces and all.
        row("rich text after a blank", " {\\rtf1 \\b x}", u" {\\rtf1 \\b x}");
        row("tabs", "a\tb", u"a\tb");
        // A megabyte of braces is plain text, so it is shown as is, with no nesting.
        QTest::newRow("a megabyte of braces")
            << QByteArray(1 << 20, '{') << QString(1 << 20, QLatin1Char('{'));
    }
    void showsPlainTextAsItStands()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QTextDocument document;
        loadDocumentBytes(bytes, document);
        QCOMPARE(shownText(document), text);
        // Every "\n" makes exactly one new paragraph: "one\ntwo\n" gives 3 blocks.
        QCOMPARE(document.blockCount(), static_cast<int>(text.count(QLatin1Char('\n'))) + 1);
    }

    void loadReplacesTheWholeContent()
    {
        QTextDocument document;
        QTextCursor(&document).insertText(QStringLiteral("typed by the user"));
        loadDocumentBytes("{\\rtf1\\qc\\b rich}", document);
        QCOMPARE(document.toPlainText(), QStringLiteral("rich"));

        // A plain load after a rich one must also drop the old bold and centring.
        loadDocumentBytes("plain", document);
        QCOMPARE(document.toPlainText(), QStringLiteral("plain"));
        QTextCursor cursor(&document);
        cursor.setPosition(1);
        QVERIFY(cursor.charFormat().fontWeight() != QFont::Bold);
        QCOMPARE(cursor.blockFormat().alignment(), Qt::AlignLeft);

        loadDocumentBytes("{\\rtf1 again}", document);
        QCOMPARE(document.toPlainText(), QStringLiteral("again"));
    }

    void loadIsNotUndoable()
    {
        QTextDocument document;
        QTextCursor(&document).insertText(QStringLiteral("typed"));
        QVERIFY(document.isUndoAvailable());
        loadDocumentBytes("{\\rtf1 loaded}", document);
        // The load itself leaves nothing to undo, yet undo stays switched on for later edits.
        QVERIFY(!document.isUndoAvailable());
        QVERIFY(document.isUndoRedoEnabled());
        QTextCursor(&document).insertText(QStringLiteral("x"));
        QVERIFY(document.isUndoAvailable()); // typing after the load can be undone
    }

    void survivesHostileInput_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text"); // a null text is not compared

        const QByteArray rtf = "{\\rtf1 ";
        const auto row = [](const char *name, const QByteArray &bytes, std::u16string_view text) {
            QTest::newRow(name) << bytes << fromUtf16(text);
        };
        // 100,000 levels are opened and closed; the text inside and after them both appear.
        row("deep nesting", rtf + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "y}",
            u"xy");
        row("deep nesting never closed", rtf + repeated("{\\b ", 100000) + "x", u"x");
        row("deep skipped groups",
            rtf + repeated("{\\*\\x ", 100000) + "x" + QByteArray(100000, '}') + "y}", u"y");
        row("a megabyte of closing braces", rtf + "a" + QByteArray(1 << 20, '}'), u"a");
        row("closing braces first", QByteArray(1000, '}') + rtf + "a}", u"a");
        row("huge font size", rtf + "\\fs99999999999999999999 a}", u"a");
        // Out-of-range values become U+FFFD, and the "?" fallback is still skipped.
        row("huge negative unicode", rtf + "\\u-99999999999 ?b}", u"\uFFFDb");
        row("huge unicode", rtf + "\\u99999999999999999999999 ?b}", u"\uFFFDb");
        row("huge uc", rtf + "\\uc99999999999999 \\u65 hidden fallback}", u"A");
        row("negative uc", rtf + "\\uc-5 \\u65 b}", u"Ab");
        row("a megabyte of digits", rtf + "\\b" + QByteArray(1 << 20, '9') + " x}", u"x");
        row("a megabyte long word", rtf + "\\" + QByteArray(1 << 20, 'a') + " x}", u"x");
        // Colour indices that are huge or negative are ignored, and the text stays.
        row("huge colour index", rtf + "\\cf99999999999999 x\\highlight-7 y}", u"xy");
        row("colour table flood",
            "{\\rtf1{\\colortbl" + repeated("\\red1;", 200000) + "}\\cf1023 x}", u"x");
        // A huge \bin takes the rest of the input as data.
        row("huge bin", rtf + "a\\bin99999999999999 bcd}", u"a");
        row("bin at the end", rtf + "a\\bin", u"a");
        // A negative \bin takes nothing, and "bcd" stays as text.
        row("negative bin", rtf + "a\\bin-5 bcd}", u"abcd");
        row("hex at the end", rtf + "a\\'", u"a");
        row("one hex digit at the end", rtf + "a\\'4", u"a4");
        row("backslash at the end", rtf + "a\\", u"a");
        row("unicode at the end", rtf + "a\\u", u"a");
        row("minus at the end", rtf + "a\\u-", u"a-");
        row("star at the end", rtf + "a{\\*", u"a");
        // The length is given because the literal holds a NUL, where the plain constructor would
        // stop. Raw NULs and \'00 are dropped.
        row("nul bytes", rtf + QByteArray("a\0b\\'00c}", 9), u"abc");
        row("many high surrogates", rtf + repeated("\\u-10179?", 10000) + "}",
            std::u16string(10000, u'\uFFFD'));
        row("many low surrogates", rtf + repeated("\\u-8704?", 10000) + "}",
            std::u16string(10000, u'\uFFFD'));
        // 50,000 pairs of one-letter runs; the expected text is "ab" repeated as often.
        row("many short runs", rtf + repeated("{\\b a}{\\i b}", 50000) + "}",
            fromUtf16(u"ab").repeated(50000).toStdU16String());
        // 100,000 paragraph marks stay below the 131,072 paragraphs where gathering starts.
        row("many paragraphs", rtf + repeated("\\par", 100000) + "}",
            std::u16string(100000, u'\n'));
        row("many groups", rtf + repeated("{}", 500000) + "x}", u"x");
        row("empty", QByteArray(), u"");
    }
    void survivesHostileInput()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QTextDocument document;
        // readRtf is called directly, with no recognition step, so even the empty row goes through
        // the RTF reader.
        readRtf(rtf, document);
        const QString shown = shownText(document);
        // The raw text must be well formed whether or not a text is compared.
        QVERIFY(wellFormedText(document.toRawText()));
        if (!text.isNull())
            QCOMPARE(shown, text);
    }

    // Past 131,072 paragraphs further line ends gather into paragraphs of 64 lines: the
    // text reads the same, the document stays small.
    void manyLinesAreGathered_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("rich text") << "{\\rtf1 " + repeated("\\par", 200000) + "}";
        QTest::newRow("plain text") << QByteArray(200000, '\n');
        QTest::newRow("plain text, CR LF") << repeated("\r\n", 200000);
    }
    void manyLinesAreGathered()
    {
        QFETCH(QByteArray, bytes);
        QTextDocument document;
        loadDocumentBytes(bytes, document);
        QCOMPARE(document.toPlainText(), QString(200000, QLatin1Char('\n')));
        // 131,071 paragraph ends make 131,072 paragraphs; every 64th end after them one more.
        QCOMPARE(document.blockCount(), 131072 + (200000 - 131071) / 64);
    }

    // A text taller than the document layout can take is refused before the document is
    // touched (Qt's layout takes 8,388,607 pixels for an endless page and can hang
    // beyond it).
    void textTooLongToShowLeavesTheDocument_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray rtf = "{\\rtf1 ";
        QTest::newRow("a million empty lines") << QByteArray(1 << 20, '\n');
        // A single line of two mebibytes of tabs is refused too, so the bound is not only a count
        // of line ends.
        QTest::newRow("two mebibytes of tabs") << QByteArray(2 << 20, '\t');
        QTest::newRow("a million paragraphs") << rtf + repeated("\\par", 1 << 20) + "}";
        QTest::newRow("a million paragraph marks in two bytes")
            << rtf + repeated("\\\n", 1 << 20) + "}";
        // 5000 lines in the largest font are refused, where 500 are shown in
        // textJustShortEnoughIsShown.
        QTest::newRow("lines of the largest font")
            << rtf + "\\fs3276 " + repeated("x\\par ", 5000) + "}";
        // A large character counts toward its line's height even when the paragraph mark is small.
        QTest::newRow("a large font, its paragraph ended small")
            << rtf + repeated("{\\fs3276 x}{\\fs2\\par}", 5000) + "}";
        QTest::newRow("characters of the largest font")
            << rtf + "\\fs3276 " + QByteArray(5000, 'x') + "}";
    }
    void textTooLongToShowLeavesTheDocument()
    {
        QFETCH(QByteArray, bytes);
        QTextDocument document;
        // This content must survive each refused load.
        document.setPlainText(QStringLiteral("held before"));
        QString message;
        try {
            // The given name is the one the message starts with.
            loadDocumentBytes(bytes, document, QStringLiteral("readme.txt"));
        } catch (const RunboltError &error) {
            message = error.message();
        }
        QVERIFY2(message.startsWith(
                     QStringLiteral("readme.txt is too long to show: the viewer lays out at most "
                                    "about ")),
                 qPrintable(message));
        QVERIFY(message.endsWith(QStringLiteral(" lines")));
        QCOMPARE(document.toPlainText(), QStringLiteral("held before"));
        // Looked over alone, the text is refused the same way.
        QString inspected;
        try {
            // DocumentText::read is asked alone, without loading, and must give the same message.
            DocumentText::read(bytes, document, QStringLiteral("readme.txt"));
        } catch (const RunboltError &error) {
            inspected = error.message();
        }
        QCOMPARE(inspected, message);
        // No undoable change was made by either call.
        QVERIFY(document.isUndoAvailable() == false);
    }

    // Just within the bound, the text is shown.
    void textJustShortEnoughIsShown()
    {
        QTextDocument document;
        loadDocumentBytes(QByteArray(100000, '\n'), document);
        QCOMPARE(document.toPlainText().size(), 100000);
        // 500 lines in the largest font are accepted. The last \par leaves an empty paragraph, so
        // there are 501 blocks.
        readRtf("{\\rtf1\\fs3276 " + repeated("x\\par ", 500) + "}", document);
        QCOMPARE(document.blockCount(), 501);
    }

    // Word-boundary wrapping takes time that grows with the square of a run without a
    // place to break; a text with a very long run is to be wrapped anywhere. Looking the
    // text over leaves the document as it was.
    void inspectTextGivesTheWrapMode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("anywhere");
        QTest::newRow("words") << QByteArray("Some words\r\nand lines") << false;
        // A run of exactly 1,000 characters without a break still wraps at words; 1,001 wraps
        // anywhere.
        QTest::newRow("a run of 1,000") << QByteArray(1000, 'x') + " y" << false;
        QTest::newRow("a run of 1,001") << "y " + QByteArray(1001, 'x') << true;
        // Tabs and line ends break runs, so no run here exceeds 900.
        QTest::newRow("long runs broken by tabs and lines")
            << repeated(QByteArray(900, 'x') + "\t" + QByteArray(900, 'x') + "\n", 3) << false;
        // Format changes do not break a run: 600 groups of "xx" make a single run of 1,200.
        QTest::newRow("a long run of rich text")
            << "{\\rtf1 " + repeated("{\\b xx}", 600) + "}" << true;
        QTest::newRow("rich text broken by paragraphs")
            << "{\\rtf1 " + repeated(QByteArray(900, 'x') + "\\par ", 3) + "}" << false;
    }
    void inspectTextGivesTheWrapMode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, anywhere);
        QTextDocument document;
        document.setPlainText(QStringLiteral("held before"));
        // read returns what it found without loading it; only the wrap mode is checked here.
        QCOMPARE(DocumentText::read(bytes, document).wrapMode(),
                 anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
        QCOMPARE(document.toPlainText(), QStringLiteral("held before"));
    }

    // Random files built from the reader's own vocabulary, and random bytes: each load
    // finishes and leaves well-formed text.
    void survivesRandomInput()
    {
        // Pieces of control words, numbers at the edges that other cases probe, and stray
        // characters are joined at random, so malformed mixes appear.
        static const char *const pieces[] = {
            "{",          "}",     "\\",   "\\'",   "\\'e",    "\\'e9",  "\\u",    "\\u-",
            "\\uc",       "\\bin", "\\b",  "\\par", "\\line",  "\\*",    "\\pict", "\\fonttbl",
            "\\colortbl", "\\red", "\\cf", "\\fs",  "\\plain", "\\pard", "\\qc",   "\\v",
            ";",          "-",     " ",    "\r\n",  "0",       "7",      "65535",  "99999999999",
            "-10179",     "-8704", "?",    "a",     "Z",       "~",      "\\~",    "\\-",
        };
        constexpr int pieceCount = sizeof(pieces) / sizeof(pieces[0]);
        // A fixed seed gives the same 300 inputs on every run; the failure message names the
        // input's index so it can be rebuilt.
        QRandomGenerator random(20240611);
        for (int input = 0; input < 300; ++input) {
            // Even-numbered inputs start with "{\rtf1" and so go down the rich text path of
            // loadDocumentBytes; odd-numbered ones start with no header.
            QByteArray bytes = input % 2 == 0 ? QByteArray("{\\rtf1") : QByteArray();
            const int length = random.bounded(2000);
            for (int i = 0; i < length; ++i) {
                // Every fourth input is all random bytes; the others take a random byte one time
                // in eight.
                if (input % 4 == 3 || random.bounded(8) == 0)
                    bytes += static_cast<char>(random.bounded(256));
                else
                    bytes += pieces[random.bounded(pieceCount)];
            }
            QTextDocument document;
            // The RTF reader gets every input, then the full load reads it again into the same
            // document, replacing what readRtf left.
            readRtf(bytes, document);
            QVERIFY2(wellFormedText(document.toRawText()), qPrintable(QString::number(input)));
            loadDocumentBytes(bytes, document);
            QVERIFY2(wellFormedText(document.toRawText()), qPrintable(QString::number(input)));
        }
    }
};

// QTEST_MAIN, not the GUI-less form: font metrics and the font database need a GUI application.
QTEST_MAIN(TestRtfReader)

#include "test_rtfreader.moc"
