// The deathmatch flags and the frag and time limits: the 19 flags with the bit each
// adds to the game's dmflags, the flags value built from them (stored under Total), and
// the text forms of the limits' positions. Plain values only; the gameplay settings
// window and the launch apply these rules.
#pragma once

#include "app/latin1text.h"
#include "app/storedvalues.h"

#include <QCoreApplication>
#include <QString>
#include <array>
#include <string_view>

// One deathmatch flag: its stored value (whose name its check box shares, and whose
// seed its check box starts in), the check box's caption (in English; captionText gives
// it translated) and its bit.
struct DeathmatchFlag
{
    const FlagValue &stored;
    std::string_view caption;
    int bit;

    // Its check box starts in the state the first run seeds.
    constexpr bool initiallyChecked() const { return stored.seedOn(); }

    QString name() const { return latin1(stored.name); }
    // The caption as the user reads it. The captions are string literals, so the view's
    // data ends in a null character.
    QString captionText() const
    {
        return QCoreApplication::translate("Deathmatch flags", caption.data());
    }
};

inline constexpr int FlagCount = 19;

// The flags in the order of their bits, which is also the order they are stored in and
// shown in: entries 0 to 9 form the window's left column, 10 to 18 its right one. Bit
// 16 (65536) belongs to no flag: CTF forced join adds 131072.
inline constexpr std::array<DeathmatchFlag, FlagCount> DeathmatchFlags{{
    {Stored::Nohealth, QT_TRANSLATE_NOOP("Deathmatch flags", "No Health"), 1},
    {Stored::Nopowerups, QT_TRANSLATE_NOOP("Deathmatch flags", "No Powerups"), 2},
    {Stored::Weaponsstay, QT_TRANSLATE_NOOP("Deathmatch flags", "Weapons Stay"), 4},
    {Stored::Nofallingdamage, QT_TRANSLATE_NOOP("Deathmatch flags", "No Falling Damage"), 8},
    {Stored::Instantpowerups, QT_TRANSLATE_NOOP("Deathmatch flags", "Instant Powerups"), 16},
    {Stored::Samemap, QT_TRANSLATE_NOOP("Deathmatch flags", "Same map"), 32},
    {Stored::Teamsbyskin, QT_TRANSLATE_NOOP("Deathmatch flags", "Teams by skin"), 64},
    {Stored::Teamsbymodel, QT_TRANSLATE_NOOP("Deathmatch flags", "Teams by model"), 128},
    {Stored::Nofriendlyfire, QT_TRANSLATE_NOOP("Deathmatch flags", "No Friendly Fire"), 256},
    {Stored::Spawnfurthest, QT_TRANSLATE_NOOP("Deathmatch flags", "Spawn furthest"), 512},
    {Stored::Forcerespawn, QT_TRANSLATE_NOOP("Deathmatch flags", "Force respawn"), 1024},
    {Stored::Noarmour, QT_TRANSLATE_NOOP("Deathmatch flags", "No armour"), 2048},
    {Stored::Allowexit, QT_TRANSLATE_NOOP("Deathmatch flags", "Allow exit"), 4096},
    {Stored::Infiniteammo, QT_TRANSLATE_NOOP("Deathmatch flags", "Infinite ammo"), 8192},
    {Stored::Quaddrop, QT_TRANSLATE_NOOP("Deathmatch flags", "Quad drop"), 16384},
    {Stored::Fixedfov, QT_TRANSLATE_NOOP("Deathmatch flags", "Fixed FOV"), 32768},
    {Stored::CTFforcedjoin, QT_TRANSLATE_NOOP("Deathmatch flags", "CTF forced join"), 131072},
    {Stored::Armourprotect, QT_TRANSLATE_NOOP("Deathmatch flags", "Armour protect"), 262144},
    {Stored::CTFnotechpowerups, QT_TRANSLATE_NOOP("Deathmatch flags", "CTF no tech powerups"),
     524288},
}};

// The check states of the 19 flags, in the table's order.
using FlagStates = std::array<bool, FlagCount>;

// The sum of the bits of the checked flags: 0 for none, 983039 for all.
int flagsValue(const FlagStates &checked);

// The range and the starting position of the frag and time limit bars.
inline constexpr int LimitMinimum = 1;
inline constexpr int LimitMaximum = 99;
// The bars start where the first run seeds them.
inline constexpr int LimitInitialPosition = Stored::Fragbar.seedNumber();
static_assert(Stored::Timebar.seedNumber() == LimitInitialPosition,
              "both limit bars start at one position");

// A limit's position as it is stored: decimal digits.
QString limitText(int position);

// A stored limit's position: the text converted strictly to an integer (failing with
// "'<text>' is not a valid integer value"), then brought into LimitMinimum to
// LimitMaximum.
int limitPosition(const QString &text);
