// Our own fixed texts (stored values' names, seeds, file names) are plain ASCII held in
// string views; this gives one as a QString.
#pragma once

#include <QString>
#include <string_view>

inline QString latin1(std::string_view text)
{
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
