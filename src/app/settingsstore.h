// The settings store: every setting that outlives a run is a named text under one
// per-user key (the registry key SOFTWARE\Runbolt\Ixo on Windows, the file
// Runbolt/Ixo.conf under the XDG config directory elsewhere).
//
// The 35 stored values are declared once, in storedvalues.h. A SettingsStore object is
// opened for one handler or constructor and closed when it goes out of scope; nothing
// is cached, and every write reaches the disk before WriteString returns.
#pragma once

#include "app/storedvalues.h"

#include <QString>
#include <memory>

class QSettings;

class SettingsStore
{
public:
    SettingsStore();
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // The stored text, or defaultText when no value of that name exists. A value that
    // is not a single text fails with "Invalid data type for '<name>'".
    QString ReadString(const QString &name, const QString &defaultText) const;
    // Creates or replaces the value; fails with "Failed to set data for '<name>'" when
    // the text does not reach the disk.
    void WriteString(const QString &name, const QString &text);

    // Readers and writers by the table, each passing the value's own missing-value text.
    QString read(const StoredValue &value) const;
    QString read(const StoredValue &value, const QString &missing) const;
    bool readFlag(const StoredValue &value) const;
    int readNumber(const StoredValue &value) const;
    void write(const StoredValue &value, const QString &text);
    void writeFlag(const StoredValue &value, bool on);
    void writeNumber(const StoredValue &value, int number);

    // Where the store lives on this system, for the user's information.
    static QString location();

private:
    std::unique_ptr<QSettings> m_settings;
};

// Writes the 34 seed values, rows 1 to 34 in order, over whatever is stored.
void seedFirstRun(SettingsStore &store);

// Flag and number text forms shared by every stored value and control.
bool flagIsOn(const QString &text);
QString flagText(bool on);
// Strict integer conversion: optional leading blanks, an optional sign, decimal digits
// and nothing else. Fails with "'<text>' is not a valid integer value".
int StrToInt(const QString &text);
QString IntToStr(int number);
