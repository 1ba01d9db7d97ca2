// The text under a stored value's name, whatever the value's form: for tests that check
// the exact text a write leaves, or that put a text no control would write into a flag
// or a number. The program itself reads and writes every value in its own form.
#pragma once

#include "app/settingsstore.h"

#include <QString>

inline QString valueName(const StoredValue &value)
{
    return QString::fromLatin1(value.name.data(), qsizetype(value.name.size()));
}

// The stored text, or the value's own missing-value text.
inline QString rawStoredText(const SettingsStore &store, const StoredValue &value)
{
    return store.ReadString(valueName(value), QString::fromLatin1(value.missing.data(),
                                                                  qsizetype(value.missing.size())));
}

template <class Store>
void writeRawText(Store &&store, const StoredValue &value, const QString &text)
{
    store.WriteString(valueName(value), text);
}
