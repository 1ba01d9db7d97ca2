// Every value Runbolt keeps in its settings store, declared once: its name, its text
// form, the seed the first run writes (none for the game directory) and the text its
// reader passes when the value is missing.
#pragma once

#include <array>
#include <string_view>

enum class ValueForm
{
    Text,   // any text, stored and read back unchanged
    Flag,   // "1" on, "0" off; only exactly "1" reads as on
    Number, // decimal digits, converted strictly
};

// What every stored value has, whatever its form: the table of all values and the
// first-run seeding use it. Readers and writers take the typed values below, so that a
// value is read in its own form only: a flag as a bool, a number as an int, a text as
// a QString.
struct StoredValue
{
    std::string_view name;
    ValueForm form;
    std::string_view seed; // empty: never seeded
    std::string_view missing;
};

struct TextValue : StoredValue
{
    constexpr TextValue(std::string_view valueName, std::string_view seedText,
                        std::string_view missingText)
        : StoredValue{valueName, ValueForm::Text, seedText, missingText}
    {}
};

struct FlagValue : StoredValue
{
    constexpr FlagValue(std::string_view valueName, bool seedState)
        : StoredValue{valueName, ValueForm::Flag, seedState ? "1" : "0", "Error"}
    {}
    // The seed's state: a control of this value starts in it.
    constexpr bool seedOn() const { return seed == "1"; }
};

struct NumberValue : StoredValue
{
    constexpr NumberValue(std::string_view valueName, std::string_view seedText,
                          std::string_view missingText)
        : StoredValue{valueName, ValueForm::Number, seedText, missingText}
    {}
    // The seed's number (the seeds are plain decimal digits): a control of this value
    // starts at it.
    constexpr int seedNumber() const
    {
        int number = 0;
        for (const char digit : seed)
            number = number * 10 + (digit - '0');
        return number;
    }
};

namespace Stored {
// The game directory. Its readers pass different texts (see the named constants).
inline constexpr TextValue Quakelocation{"Quakelocation", "", "Error"};
inline constexpr std::string_view QuakelocationAtLaunch = "";
inline constexpr std::string_view QuakelocationInSettings = "None specified";
// The deathmatch flags, in the order the first run seeds them.
inline constexpr FlagValue Nohealth{"Nohealth", false};
inline constexpr FlagValue Nopowerups{"Nopowerups", false};
inline constexpr FlagValue Weaponsstay{"Weaponsstay", true};
inline constexpr FlagValue Nofallingdamage{"Nofallingdamage", false};
inline constexpr FlagValue Instantpowerups{"Instantpowerups", true};
inline constexpr FlagValue Samemap{"Samemap", false};
inline constexpr FlagValue Teamsbyskin{"Teamsbyskin", false};
inline constexpr FlagValue Teamsbymodel{"Teamsbymodel", false};
inline constexpr FlagValue Nofriendlyfire{"Nofriendlyfire", false};
inline constexpr FlagValue Forcerespawn{"Forcerespawn", false};
inline constexpr FlagValue Spawnfurthest{"Spawnfurthest", true};
inline constexpr FlagValue Noarmour{"Noarmour", false};
inline constexpr FlagValue Allowexit{"Allowexit", false};
inline constexpr FlagValue Infiniteammo{"Infiniteammo", false};
inline constexpr FlagValue Quaddrop{"Quaddrop", false};
inline constexpr FlagValue Fixedfov{"Fixedfov", false};
inline constexpr FlagValue CTFforcedjoin{"CTFforcedjoin", false};
inline constexpr FlagValue Armourprotect{"Armourprotect", false};
inline constexpr FlagValue CTFnotechpowerups{"CTFnotechpowerups", false};
// The flags value; only the launch reads it.
inline constexpr NumberValue Total{"Total", "532", "0"};
// The limits.
inline constexpr FlagValue Fragcheckbox{"Fragcheckbox", false};
inline constexpr FlagValue Timecheckbox{"Timecheckbox", false};
inline constexpr NumberValue Fragbar{"Fragbar", "15", "99"};
inline constexpr NumberValue Timebar{"Timebar", "15", "Error"};
// The main window's choices, stored by every launch.
inline constexpr NumberValue Botbar{"Botbar", "3", "Error"};
inline constexpr TextValue Mapbox{"Mapbox", "q2dm1", "Error"};
inline constexpr FlagValue Usecustommaps{"Usecustommaps", false};
inline constexpr FlagValue Useteamplay{"Useteamplay", false};
inline constexpr FlagValue Usefastweapons{"Usefastweapons", false};
inline constexpr FlagValue Useviewableweapons{"Useviewableweapons", true};
inline constexpr FlagValue Useixopath{"Useixopath", true};
inline constexpr FlagValue Deathmatch{"Deathmatch", false};
inline constexpr FlagValue Uselimits{"Uselimits", false};
inline constexpr FlagValue Closeonlaunch{"Closeonlaunch", true};

// The Wine program a Windows game runs through on Linux, as named in the settings
// window; missing or empty: the automatic choice. An extra beside the values above:
// never seeded and not among them.
inline constexpr TextValue Wineprogram{"Wineprogram", "", ""};

// All 35, in the order the first-run seeding writes them (the game directory first,
// which the seeding skips).
inline constexpr std::array<const StoredValue *, 35> all{
    &Quakelocation,
    &Nohealth,
    &Nopowerups,
    &Weaponsstay,
    &Nofallingdamage,
    &Instantpowerups,
    &Samemap,
    &Teamsbyskin,
    &Teamsbymodel,
    &Nofriendlyfire,
    &Forcerespawn,
    &Spawnfurthest,
    &Noarmour,
    &Allowexit,
    &Infiniteammo,
    &Quaddrop,
    &Fixedfov,
    &CTFforcedjoin,
    &Armourprotect,
    &CTFnotechpowerups,
    &Total,
    &Fragcheckbox,
    &Timecheckbox,
    &Fragbar,
    &Timebar,
    &Botbar,
    &Mapbox,
    &Usecustommaps,
    &Useteamplay,
    &Usefastweapons,
    &Useviewableweapons,
    &Useixopath,
    &Deathmatch,
    &Uselimits,
    &Closeonlaunch,
};
} // namespace Stored
