// Fuzzes the readme's loading on arbitrary bytes: rich text through our RTF reader,
// anything else as plain text. Neither may crash, hang, run away with memory, show
// more characters than the file has bytes, or leave half a surrogate pair or one of
// Qt's frame marks in the text. A text refused as too long to show leaves the document
// as it was, and is refused again the next time.
#include "app/codepage.h"
#include "app/runbolterror.h"
#include "check.h"
#include "documentload.h"
#include "wellformedtext.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

QString shownText(const QTextDocument &document)
{
    QString text = document.toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

// Plain text as the viewer shows it: one character per byte in the Western Windows code
// page, CR LF, CR and LF each a line end.
QString plainText(const QByteArray &bytes)
{
    QString text = Codepage::fromWindows1252(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // One application for the whole run, without a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "fuzz_rtf";
    static char *argv[] = {name, nullptr};
    static QGuiApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QTextDocument document;
    document.setPlainText(QStringLiteral("held before"));
    try {
        loadDocumentBytes(bytes, document);
    } catch (const RunboltError &) {
        FUZZ_CHECK(document.toPlainText() == QStringLiteral("held before"));
        QTextDocument again;
        bool refusedAgain = false;
        try {
            loadDocumentBytes(bytes, again);
        } catch (const RunboltError &) {
            refusedAgain = true;
        }
        FUZZ_CHECK(refusedAgain);
        return 0;
    }
    const QString text = shownText(document);
    if (looksLikeRtf(bytes)) {
        // Every byte gives at most one character: a control word of n bytes at most two.
        FUZZ_CHECK(text.size() <= bytes.size());
        FUZZ_CHECK(wellFormedText(text));
        FUZZ_CHECK(!document.isUndoAvailable());
    } else {
        FUZZ_CHECK(text == plainText(bytes));
    }
    // Loading again gives the same document.
    QTextDocument again;
    loadDocumentBytes(bytes, again);
    FUZZ_CHECK(shownText(again) == text);
    return 0;
}
