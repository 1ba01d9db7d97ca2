#include "auxwin/printing.h"

#include "app/runbolterror.h"
#include "auxwin/printsystem.h"

#include <QAbstractTextDocumentLayout>
#include <QCoreApplication>
#include <QPainter>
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

// Prints the document page after page with the page layout of QTextDocument::print() (the
// printer's own margins, or 2 mm where it gives none, and 2 cm around the text), but only
// the document's content: print() adds a page number at the foot of every page.
void printPages(QTextDocument &document, QPrinter &printer, qreal screenDpi)
{
    if (printer.pageLayout().margins(QPageLayout::Millimeter).isNull())
        printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    QPainter painter(&printer);
    if (!painter.isActive())
        return; // the printer's state tells why
    // 2 cm as print() has it: whole screen pixels, in the printer's dots.
    const qreal dpi = screenDpi > 0 ? screenDpi : 96.0;
    const auto twoCm = [dpi](int printerDpi) {
        return qreal(qRound(int(2 / 2.54 * dpi) * printerDpi / dpi));
    };
    const QPointF margin(twoCm(printer.logicalDpiX()), twoCm(printer.logicalDpiY()));
    const QSizeF page(printer.width() - 2 * margin.x(), printer.height() - 2 * margin.y());
    document.setDocumentMargin(0);
    document.documentLayout()->setPaintDevice(&printer);
    document.setPageSize(page);
    QAbstractTextDocumentLayout::PaintContext context;
    // Black on the paper, whatever the palette's text colour.
    context.palette.setColor(QPalette::Text, Qt::black);
    for (int i = 0; i < document.pageCount(); ++i) {
        if (i > 0 && !printer.newPage())
            return; // the printer's state tells why
        const QRectF view(QPointF(0, i * page.height()), page);
        painter.save();
        painter.translate(margin.x(), margin.y() - view.top());
        painter.setClipRect(view);
        // The layout draws every line that touches its clip, so a line that ends where the
        // page ends would be drawn on the next page too, cut off but still in the job: the
        // lines it is told of stop half a dot short of the page's edges.
        context.clip = view.adjusted(0, 0.5, 0, -0.5);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    }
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
    // A paused queue would keep the job without printing it, and say nothing.
    if (defaultPrinter.state() == QPrinter::Error)
        throw RunboltError(QCoreApplication::translate("Printing", "The printer %1 is paused")
                               .arg(defaultPrinter.printerName()));
    printer.setDocName(jobTitle);
    printPages(*copyInPoints(document, screenDpi), printer, screenDpi);
    if (printer.printerState() == QPrinter::Error || printSystemRefusedLastJob())
        throw RunboltError(QCoreApplication::translate("Printing", "The printer %1 could not print")
                               .arg(defaultPrinter.printerName()));
}
