// A text read and put into a document in one step, the two steps the readme viewer takes
// apart: for the reader's tests and its fuzz target.
#pragma once

#include "readmetext/documenttext.h"

#include <QTextDocument>

// Replaces the document's whole content with the bytes: rich text when they look like
// rich text, otherwise plain text. Fails as DocumentText::read() does and then leaves the
// document as it was.
inline void loadDocumentBytes(const QByteArray &bytes, QTextDocument &document,
                              const QString &name = {})
{
    DocumentText::read(bytes, document, name).putInto(document);
}

// Replaces the document's whole content with the rich text of the bytes (whatever they
// begin with). Fails as DocumentText::read() does and then leaves the document as it was.
inline void readRtf(const QByteArray &bytes, QTextDocument &document, const QString &name = {})
{
    DocumentText::readRich(bytes, document, name).putInto(document);
}
