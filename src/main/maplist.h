// The two map lists of the map box: the game's own 46 levels, and the map files
// (*.bsp) found in the game's baseq2/maps directory.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The built-in levels in the order the box offers them (fact3 comes before fact2).
const QStringList &builtInMaps();

// A map file of the custom list.
struct CustomMap
{
    // The name as the map box shows it, extension included.
    QString name;
    // Outside Windows, the name as the file system spells it: the engine opens the map
    // by these bytes, whatever they read as text. Empty on Windows, where the shown name
    // is what the launch writes.
    QByteArray fileName;

    bool operator==(const CustomMap &) const = default;
};

// Makes the directory the current one and lists its "*.bsp" files: ordinary files
// only (no directories, hidden or system files), names with their extension, sorted
// without regard to case. A name that is not UTF-8 is shown one character per byte.
// Fails when the directory cannot be entered or read.
QList<CustomMap> listCustomMaps(const QString &directory);
