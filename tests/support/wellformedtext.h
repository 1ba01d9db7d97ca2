// What a user sees of a loaded document can hold neither half a surrogate pair nor
// Qt's own frame marks (U+FDD0, U+FDD1): shared by the RTF reader's tests and fuzz target.
#pragma once

#include <QString>

inline bool wellFormedText(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text.at(i).unicode();
        if (unit == 0xFDD0 || unit == 0xFDD1)
            return false;
        if (QChar::isHighSurrogate(unit)) {
            if (i + 1 == text.size() || !QChar::isLowSurrogate(text.at(i + 1).unicode()))
                return false;
            ++i;
        } else if (QChar::isLowSurrogate(unit)) {
            return false;
        }
    }
    return true;
}
