// What the launch tests share: the launch choices of a first run, and (crlffile.h) the
// bytes a script file of given lines holds.
#pragma once

#include "crlffile.h"
#include "launch/launchscript.h"

#include <QByteArray>
#include <QStringList>

// The main window as a first run leaves it, with the seeded flags value.
inline LaunchChoices firstRun()
{
    LaunchChoices c;
    c.Botbar = 3;
    c.Mapbox = QStringLiteral("q2dm1");
    c.Useviewableweapons = true;
    c.Useixopath = true;
    c.Fragbar = 15;
    c.Timebar = 15;
    c.Total = QStringLiteral("532");
    return c;
}
