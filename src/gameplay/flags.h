// The deathmatch flags and the frag and time limits: the 19 flags with the bit each
// adds to the game's dmflags, the flags value built from them (stored under Total), and
// the text forms of the limits' positions. Plain values only; the gameplay settings
// window and the launch apply these rules.
#pragma once

#include "app/storedvalues.h"

#include <QString>
#include <array>
#include <string_view>

// One deathmatch flag: its stored value (whose name its check box shares), the check
// box's caption, its bit, and whether its check box starts checked.
struct DeathmatchFlag
{
    const StoredValue &stored;
    std::string_view caption;
    int bit;
    bool initiallyChecked;

    QString name() const
    {
        return QString::fromLatin1(stored.name.data(), qsizetype(stored.name.size()));
    }
    QString captionText() const
    {
        return QString::fromLatin1(caption.data(), qsizetype(caption.size()));
    }
};

inline constexpr int FlagCount = 19;

// The flags in the order of their bits, which is also the order they are stored in and
// shown in: entries 0 to 9 form the window's left column, 10 to 18 its right one. Bit
// 16 (65536) belongs to no flag: CTF forced join adds 131072.
inline constexpr std::array<DeathmatchFlag, FlagCount> deathmatchFlags{{
    {Stored::Nohealth, "No Health", 1, false},
    {Stored::Nopowerups, "No Powerups", 2, false},
    {Stored::Weaponsstay, "Weapons Stay", 4, true},
    {Stored::Nofallingdamage, "No Falling Damage", 8, false},
    {Stored::Instantpowerups, "Instant Powerups", 16, true},
    {Stored::Samemap, "Same map", 32, false},
    {Stored::Teamsbyskin, "Teams by skin", 64, false},
    {Stored::Teamsbymodel, "Teams by model", 128, false},
    {Stored::Nofriendlyfire, "No Friendly Fire", 256, false},
    {Stored::Spawnfurthest, "Spawn furthest", 512, true},
    {Stored::Forcerespawn, "Force respawn", 1024, false},
    {Stored::Noarmour, "No armour", 2048, false},
    {Stored::Allowexit, "Allow exit", 4096, false},
    {Stored::Infiniteammo, "Infinite ammo", 8192, false},
    {Stored::Quaddrop, "Quad drop", 16384, false},
    {Stored::Fixedfov, "Fixed FOV", 32768, false},
    {Stored::CTFforcedjoin, "CTF forced join", 131072, false},
    {Stored::Armourprotect, "Armour protect", 262144, false},
    {Stored::CTFnotechpowerups, "CTF no tech powerups", 524288, false},
}};

// The check states of the 19 flags, in the table's order.
using FlagStates = std::array<bool, FlagCount>;

// The check states a fresh window starts with (Weapons Stay, Instant Powerups, Spawn
// furthest).
FlagStates initialFlagStates();

// The sum of the bits of the checked flags: 0 for none, 983039 for all.
int flagsValue(const FlagStates &checked);

// The range and the starting position of the frag and time limit bars.
inline constexpr int LimitMinimum = 1;
inline constexpr int LimitMaximum = 99;
inline constexpr int LimitInitialPosition = 15;

// A limit's position as it is stored: decimal digits.
QString limitText(int position);

// A stored limit's position: the text converted strictly to an integer (failing with
// "'<text>' is not a valid integer value"), then brought into LimitMinimum to
// LimitMaximum.
int limitPosition(const QString &text);
