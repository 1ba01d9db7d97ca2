// The settings store: every setting that outlives a run is a named text under one
// per-user key (the registry key SOFTWARE\Runbolt\Ixo on Windows, the file
// Runbolt/Ixo.conf under the XDG config directory elsewhere; settingsbackend.h).
//
// The 35 stored values are declared once, in storedvalues.h. A SettingsStore object is
// opened for one handler or constructor and closed when it goes out of scope; it sees
// what is stored when it is opened and what it writes itself. Every write reaches the
// disk before it returns; the values of one write(ValuesToStore) reach it in one save.
#pragma once

#include "app/settingsbackend.h"
#include "app/storedvalues.h"

#include <QList>
#include <QString>

class RunboltError;

// Values that one save stores together, in the order given.
class ValuesToStore
{
public:
    ValuesToStore &text(const TextValue &value, const QString &text);
    ValuesToStore &flag(const FlagValue &value, bool on);
    ValuesToStore &number(const NumberValue &value, int number);
    // Any value's text as given, unchecked: for the first-run seeds.
    ValuesToStore &storedText(const StoredValue &value, const QString &text);
    const QList<NamedText> &texts() const { return m_texts; }

private:
    QList<NamedText> m_texts;
};

class SettingsStore
{
public:
    SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // Stores the values in one durable save. When that save fails, they are stored one
    // by one, in order, and the first that fails ends the write with "Failed to set data
    // for '<name>'" (and the reason after it when the value would make the settings file
    // larger than the 1 MiB a read takes): the values before it are stored, it and the
    // later ones are not.
    void write(const ValuesToStore &values);

    // Readers and writers by the table, each in the value's own form and passing the
    // value's own missing-value text. Reading a flag gives a bool, a text a QString.
    // Every read fails when nothing stored can be told (a settings file that is not a
    // regular file, larger than 1 MiB or unreadable: the message says which), or, on the
    // registry, with "Invalid data type for '<name>'" for a value that is not a text. A
    // write fails with "Failed to set data for '<name>'" when the text does not reach
    // the disk (or would make the settings file larger than the 1 MiB a read takes).
    QString read(const TextValue &value) const;
    QString read(const TextValue &value, const QString &missing) const;
    bool readFlag(const FlagValue &value) const;
    // A number's text as stored, not converted: what a caption beside its control shows,
    // and what the launch script takes unchanged.
    QString readNumberText(const NumberValue &value) const;
    void write(const TextValue &value, const QString &text);

    // What start-up tells the user about stored values that cannot be read (the lines
    // of the settings file that give no value, by number), or the empty text.
    QString unreadableReport() const;

    // Where the store lives on this system, for the user's information.
    static QString location();

private:
    QString readText(const QString &name, const QString &missing) const;
    void writeText(const QString &name, const QString &text);

    SettingsBackend &m_backend;
};

// Writes the 34 seed values, in the order of the table of stored values, over whatever
// is stored, in one save.
void seedFirstRun(SettingsStore &store);

// The store's two errors about a value.
RunboltError invalidDataType(const QString &name);
RunboltError failedToSetData(const QString &name);

// Flag and number text forms shared by every stored value and control.
bool flagIsOn(const QString &text);
QString flagText(bool on);
// Strict integer conversion: optional leading blanks, an optional sign, decimal digits
// and nothing else. Fails with "'<text>' is not a valid integer value".
int StrToInt(const QString &text);
QString IntToStr(int number);
