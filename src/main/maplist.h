// The two map lists of the map box: the game's own 46 levels, and the map files
// (*.bsp) found in the game's baseq2/maps directory.
#pragma once

#include <QString>
#include <QStringList>

// The built-in levels in the order the box offers them (fact3 comes before fact2).
const QStringList &builtInMaps();

// Makes the directory the current one and lists its "*.bsp" files: ordinary files
// only (no directories, hidden or system files), names with their extension, sorted
// without regard to case. Fails when the directory cannot be entered or read.
QStringList listCustomMaps(const QString &directory);
