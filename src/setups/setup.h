// A setup: a match saved under a name, to be chosen again in one step. It holds every
// choice that shapes a match (the bots, the map, the add-on's options, the deathmatch
// flags, the limits and the player's team), but not the game directory and not the
// roster, which is the game's own file.
//
// Its text form is Runbolt's own: UTF-8 lines "Name=value", one per value, under the
// value names the settings store uses (Playerteam for the team), texts spelt as the
// settings file spells them. Blank lines and comments (";" or "#") are nothing wrong.
// One reader and one writer, below; the reader never fails: a value it cannot read is
// named with its line and why, and the setup takes the first run's value in its place.
#pragma once

#include "app/latin1text.h"
#include "gameplay/flags.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <string_view>

// The player's team before anyone typed one.
inline constexpr std::string_view PlayerteamInitial = "SR";

struct Setup
{
    int Botbar = Stored::Botbar.seedNumber();
    QString Mapbox = latin1(Stored::Mapbox.seed);
    bool Usecustommaps = Stored::Usecustommaps.seedOn();
    bool Useteamplay = Stored::Useteamplay.seedOn();
    bool Usefastweapons = Stored::Usefastweapons.seedOn();
    bool Useviewableweapons = Stored::Useviewableweapons.seedOn();
    bool Useixopath = Stored::Useixopath.seedOn();
    bool Deathmatch = Stored::Deathmatch.seedOn();
    FlagStates flags = initialFlagStates();
    bool Uselimits = Stored::Uselimits.seedOn();
    bool Fragcheckbox = Stored::Fragcheckbox.seedOn();
    int Fragbar = Stored::Fragbar.seedNumber();
    bool Timecheckbox = Stored::Timecheckbox.seedOn();
    int Timebar = Stored::Timebar.seedNumber();
    QString Playerteam = latin1(PlayerteamInitial);

    bool operator==(const Setup &) const = default;

    static FlagStates initialFlagStates();
};

// A line of a setup that could not be read: its number in the file (or the registry
// value) and why, in words for the user.
struct SetupProblem
{
    int line = 0; // 0: not a line's problem (a value that is missing)
    QString reason;
    bool operator==(const SetupProblem &) const = default;
};

struct SetupReading
{
    Setup setup;
    QList<SetupProblem> problems;
};

// The setup's lines, each ended by "\n", in a fixed order.
QByteArray writeSetupText(const Setup &setup);

// Reads a setup's lines; firstLine is the number of the first line where it is stored.
// Never fails: what cannot be read is in problems, and the first run's value stands in.
SetupReading readSetupText(const QByteArray &text, int firstLine = 1);

// Why a name cannot be a setup's (empty when it can): names are shown in a menu and
// stored as a section header or a registry value's name.
QString setupNameProblem(const QString &name);

// The longest name a setup may have.
inline constexpr qsizetype LongestSetupName = 64;

// Setup names are told apart without regard to case, as the registry tells its names.
QString foldedSetupName(const QString &name);
