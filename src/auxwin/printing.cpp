#include "auxwin/printing.h"

#include "app/runbolterror.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

void printOnDefaultPrinter(const QTextDocument &document, const QString &jobTitle)
{
    const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    if (defaultPrinter.isNull())
        throw RunboltError(QCoreApplication::translate("Printing", "No printer is available"));
    QPrinter printer(defaultPrinter, QPrinter::HighResolution);
    if (!printer.isValid())
        throw RunboltError(QCoreApplication::translate("Printing", "The printer %1 cannot be used")
                               .arg(defaultPrinter.printerName()));
    printer.setDocName(jobTitle);
    document.print(&printer);
    if (printer.printerState() == QPrinter::Error)
        throw RunboltError(QCoreApplication::translate("Printing", "The printer %1 could not print")
                               .arg(defaultPrinter.printerName()));
}
