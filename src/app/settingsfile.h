// The settings file itself, read past QSettings. QSettings reads an INI file
// leniently: it takes the last of two lines that give one name, turns bytes that are no
// UTF-8 into replacement characters and passes over a line it cannot read, all without
// a word, and it reports a write as done when the disk took only part of the file. The
// store uses what this finds to refuse such files instead of taking a wrong value.
// On Windows the store is the registry, which knows none of these cases: nothing is
// read and every check passes.
#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

class QSettings;

struct ValuesOnDisk
{
    bool readable = false;   // the file was there and read
    bool unreadable = false; // the file is there but cannot be read
    bool endsWithLineEnd = true;
    bool malformed = false; // a line that is neither a value, a section nor a comment
    QStringList names;      // in the file's order; a name given twice comes twice
    QSet<QString> notUtf8;  // names whose lines hold bytes that are no UTF-8
};

// Reads the file's values directly under the key (in [General], or before any section).
ValuesOnDisk valuesOnDisk(const QString &fileName);

// Fails with "Invalid data type for '<name>'" for a value (or only for onlyName, when
// given) that the file gives on two lines or in bytes that are no UTF-8.
void refuseAmbiguousValues(const ValuesOnDisk &values, const QString &onlyName = {});

// True when the file holds every value of the store, each on a whole line.
bool wholeOnDisk(const QSettings &settings);
