// The text under a stored value's name, whatever the value's form, read and written by
// name: for tests that check the exact text a write leaves, that put a text no control
// would write into a flag or a number, or that look a name up in another case. The
// program itself reads and writes every value in its own form, through SettingsStore.
#pragma once

#include "app/latin1text.h"
#include "app/settingsstore.h"

#include <QString>

inline QString valueName(const StoredValue &value)
{
    return latin1(value.name);
}

// The text stored under the name now (compared without regard to case), or `missing`.
inline QString storedText(const QString &name, const QString &missing)
{
    settingsBackend().refresh();
    return settingsBackend().read(name).value_or(missing);
}

// Stores one text under the name in a save of its own, failing as the store does.
inline void storeText(const QString &name, const QString &text)
{
    settingsBackend().save({{name, text}});
}

// The stored text, or the value's own missing-value text.
inline QString rawStoredText(const StoredValue &value)
{
    return storedText(valueName(value), latin1(value.missing));
}

inline void writeRawText(const StoredValue &value, const QString &text)
{
    storeText(valueName(value), text);
}
