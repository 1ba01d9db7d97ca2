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

struct StoredValue
{
    std::string_view name;
    ValueForm form;
    std::string_view seed; // empty: never seeded
    std::string_view missing;
};

namespace Stored {
// The game directory. Its readers pass different texts (see the named constants).
inline constexpr StoredValue Quakelocation{"Quakelocation", ValueForm::Text, "", "Error"};
inline constexpr std::string_view QuakelocationAtLaunch = "";
inline constexpr std::string_view QuakelocationInSettings = "None specified";
// The deathmatch flags, in the order of their bits.
inline constexpr StoredValue Nohealth{"Nohealth", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Nopowerups{"Nopowerups", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Weaponsstay{"Weaponsstay", ValueForm::Flag, "1", "Error"};
inline constexpr StoredValue Nofallingdamage{"Nofallingdamage", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Instantpowerups{"Instantpowerups", ValueForm::Flag, "1", "Error"};
inline constexpr StoredValue Samemap{"Samemap", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Teamsbyskin{"Teamsbyskin", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Teamsbymodel{"Teamsbymodel", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Nofriendlyfire{"Nofriendlyfire", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Forcerespawn{"Forcerespawn", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Spawnfurthest{"Spawnfurthest", ValueForm::Flag, "1", "Error"};
inline constexpr StoredValue Noarmour{"Noarmour", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Allowexit{"Allowexit", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Infiniteammo{"Infiniteammo", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Quaddrop{"Quaddrop", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Fixedfov{"Fixedfov", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue CTFforcedjoin{"CTFforcedjoin", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Armourprotect{"Armourprotect", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue CTFnotechpowerups{"CTFnotechpowerups", ValueForm::Flag, "0", "Error"};
// The flags value; only the launch reads it.
inline constexpr StoredValue Total{"Total", ValueForm::Number, "532", "0"};
// The limits.
inline constexpr StoredValue Fragcheckbox{"Fragcheckbox", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Timecheckbox{"Timecheckbox", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Fragbar{"Fragbar", ValueForm::Number, "15", "99"};
inline constexpr StoredValue Timebar{"Timebar", ValueForm::Number, "15", "Error"};
// The main window's choices, stored by every launch.
inline constexpr StoredValue Botbar{"Botbar", ValueForm::Number, "3", "Error"};
inline constexpr StoredValue Mapbox{"Mapbox", ValueForm::Text, "q2dm1", "Error"};
inline constexpr StoredValue Usecustommaps{"Usecustommaps", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Useteamplay{"Useteamplay", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Usefastweapons{"Usefastweapons", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Useviewableweapons{"Useviewableweapons", ValueForm::Flag, "1",
                                                "Error"};
inline constexpr StoredValue Useixopath{"Useixopath", ValueForm::Flag, "1", "Error"};
inline constexpr StoredValue Deathmatch{"Deathmatch", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Uselimits{"Uselimits", ValueForm::Flag, "0", "Error"};
inline constexpr StoredValue Closeonlaunch{"Closeonlaunch", ValueForm::Flag, "1", "Error"};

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
