// Printing a text document on the system's default printer, as one job under a given
// title and without any dialog. Qt prints nothing, and says nothing, when there is no
// printer; here that is an error the user sees.
#pragma once

#include <QString>

class QTextDocument;

// Prints the whole document, page after page, on the default printer: its content only,
// with no page number or heading added, and its text as large as it is on the screen: sizes in
// screen pixels (the box's own font) are printed at the size in points they have at screenDpi,
// sizes in points as they are. Fails with "No printer is available" when the system has no default
// printer, with "The printer <name> cannot be used" when it cannot be opened, and with "The printer
// <name> could not print" when the print system refuses the job (a queue that does not accept
// jobs), and with "The printer <name> is paused" when its queue is stopped, before any job is sent.
void printOnDefaultPrinter(const QTextDocument &document, const QString &jobTitle, qreal screenDpi);
