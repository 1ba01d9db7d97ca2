// The setup store: the saved setups by name, kept where the system keeps them
// (setupsbackend.h), apart from the settings store, whose values a setup never touches.
// Like the settings store, an object is made for one step and reads what is stored
// when it is asked.
#pragma once

#include "setups/setup.h"
#include "setups/setupsfile.h"

#include <QStringList>
#include <optional>

class RunboltError;

class SetupStore
{
public:
    // The names of the stored setups, in alphabetical order without regard to case.
    QStringList names() const;
    // The stored setup of that name (compared without regard to case), or nothing.
    std::optional<StoredSetup> find(const QString &name) const;
    // The setup of that name read; fails with unknownSetup when there is none.
    SetupReading read(const QString &name) const;

    // Stores the setup under the name, replacing one of that name. Fails with the name's
    // problem (setupNameProblem) or the store's error; then nothing has changed.
    void save(const QString &name, const Setup &setup);
    // Stores a setup's lines as they are (an imported one), under its name.
    void put(const StoredSetup &setup);
    // Renames a setup. Fails with the new name's problem, when another setup has that
    // name, when there is no setup of the old name, or with the store's error.
    void rename(const QString &from, const QString &to);
    void remove(const QString &name);

    // Writes the setup into a file of its own, to be imported elsewhere: a comment, the
    // header and the setup's lines as stored. Never through a link at the file's name.
    void exportTo(const QString &name, const QString &path) const;

    // Where the setups are kept, for the user's information.
    static QString location();
};

// The setup in a file made by exportTo (or by hand): a regular file of at most 64 KiB
// holding exactly one setup with a name a setup may have. Fails with a message naming
// the file.
StoredSetup readSetupFile(const QString &path);

// "There is no setup named '<name>'".
RunboltError unknownSetup(const QString &name);

// What the user is told about a setup's lines that could not be read: each line with
// its number and why, or empty when there is nothing to tell.
QString setupProblemReport(const QString &name, const QList<SetupProblem> &problems);
