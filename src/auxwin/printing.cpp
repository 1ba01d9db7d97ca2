#include "auxwin/printing.h"

#include "app/runbolterror.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>
#include <vector>

namespace {

// A printer takes a size in pixels for one of its own dots, a speck at its resolution.
// The copy that is printed gives every pixel size in points instead, the size the text
// has on the screen.
std::unique_ptr<QTextDocument> copyInPoints(const QTextDocument &document, qreal screenDpi)
{
    const qreal dpi = screenDpi > 0 ? screenDpi : 96.0;
    const auto inPoints = [dpi](int pixels) { return pixels * 72.0 / dpi; };
    std::unique_ptr<QTextDocument> copy(document.clone());

    QFont font = copy->defaultFont();
    if (font.pixelSize() > 0) {
        font.setPointSizeF(inPoints(font.pixelSize()));
        copy->setDefaultFont(font);
    }

    // Text with a pixel size of its own; the fragments are gathered first, since giving
    // one its format may merge or split the fragments being walked.
    struct Sized
    {
        int position;
        int length;
        QTextCharFormat format;
    };
    std::vector<Sized> sized;
    for (QTextBlock block = copy->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().hasProperty(QTextFormat::FontPixelSize))
                sized.push_back({fragment.position(), fragment.length(), fragment.charFormat()});
        }
    }
    QTextCursor cursor(copy.get());
    for (Sized &text : sized) {
        const int pixels = text.format.intProperty(QTextFormat::FontPixelSize);
        text.format.clearProperty(QTextFormat::FontPixelSize);
        if (pixels > 0)
            text.format.setFontPointSize(inPoints(pixels));
        cursor.setPosition(text.position);
        cursor.setPosition(text.position + text.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(text.format);
    }
    return copy;
}

} // namespace

void printOnDefaultPrinter(const QTextDocument &document, const QString &jobTitle, qreal screenDpi)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        throw RunboltError(QCoreApplication::translate("Printing", "No printer is available"));
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    if (!printer.isValid())
        throw RunboltError(QCoreApplication::translate("Printing", "The printer %1 cannot be used")
                               .arg(defaultPrinter.printerName()));
    printer.setDocName(jobTitle);
    copyInPoints(document, screenDpi)->print(&printer);
    if (printer.printerState() == QPrinter::Error)
        throw RunboltError(QCoreApplication::translate("Printing", "The printer %1 could not print")
                               .arg(defaultPrinter.printerName()));
}
