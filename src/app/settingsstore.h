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
#include <optional>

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
    // The stored value of each text, in the same order.
    const QList<const StoredValue *> &values() const { return m_values; }

private:
    QList<NamedText> m_texts;
    QList<const StoredValue *> m_values;
};

class SettingsStore
{
public:
    // What the store holds under a value's name.
    enum class Holding
    {
        Missing,    // nothing: the reader's own missing-value text
        Stored,     // a text
        Unreadable, // a line of the settings file that cannot be read
    };

    SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // Stores the values in one durable save. When that save fails, they are stored one
    // by one, in order, and the first that fails ends the write with "Failed to set data
    // for '<name>'" (and the reason after it when the value would make the settings file
    // larger than the 1 MiB a read takes, or the settings file is refused): the values
    // before it are stored, it and the later ones are not.
    // A value whose line cannot be read is left as it is when the text given is the
    // one its readers were given in its place (its seed): the user did not choose it.
    void write(const ValuesToStore &values);

    // Readers and writers by the table, each in the value's own form and passing the
    // value's own missing-value text. Reading a flag gives a bool, a text a QString.
    // A value held for this run only (the first-run seeds the disk did not take) reads
    // as held. A value whose line cannot be read reads as its seed (the missing-value
    // text for a value without one), never as the reader's guess for a missing value.
    // When nothing stored can be told (a settings file that is not a regular file,
    // larger than 1 MiB or unreadable: start-up says which, once) every value reads as
    // missing. On the registry a read fails with "Invalid data type for '<name>'" for a
    // value that is not a text. A write fails with "Failed to set data for '<name>'" when
    // the text does not reach the disk (or would make the settings file larger than the
    // 1 MiB a read takes, or the file is refused: the message then says why).
    QString read(const TextValue &value) const;
    QString read(const TextValue &value, const QString &missing) const;
    bool readFlag(const FlagValue &value) const;
    // A number's text as stored, not converted: what a caption beside its control shows,
    // and what the launch script takes unchanged.
    QString readNumberText(const NumberValue &value) const;
    void write(const TextValue &value, const QString &text);

    Holding holding(const StoredValue &value) const;
    // Why nothing stored can be told, or nothing.
    std::optional<RunboltError> refusal() const { return m_backend.refusal(); }
    // Keeps the values for this run only, for readers of this process: what the disk
    // did not take. A later write that stores a value ends its hold.
    void holdForThisRun(const ValuesToStore &values);

    // What start-up tells the user, once, about stored values that cannot be read (the
    // lines of the settings file that give no value, by number) or a settings file that
    // is refused, or the empty text.
    QString unreadableReport() const;

    // Where the store lives on this system, for the user's information.
    static QString location();

private:
    QString readText(const StoredValue &value, const QString &missing) const;
    void writeText(const QString &name, const QString &text);
    // The values without those the write leaves as they are.
    ValuesToStore chosen(const ValuesToStore &values) const;

    SettingsBackend &m_backend;
};

// Writes the 34 seed values, in the order of the table of stored values, over whatever
// is stored, in one save; a line that cannot be read stays as it is. When the game
// directory's line is there but cannot be read, every other stored value is the user's
// own: only values not stored at all are seeded. Seeds that cannot be stored are held for
// this run, so that every window starts with them: silently when the settings file is
// refused (start-up said why), otherwise the store's error is raised, saying so.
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
