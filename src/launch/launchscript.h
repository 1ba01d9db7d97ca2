// The launch script: the console lines the game runs right after it starts (its
// command line ends in "+exec runbolt.tmp"). They print a framed banner, set the client
// limit, the deathmatch flags and the map, switch the Ixo add-on's options, set the
// limits and spawn the bots. Building them needs no window and no file.
#pragma once

#include "app/programinfo.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <string_view>

// The values the script is built from, taken from the windows and the settings store
// at the moment of the launch. Each is named after the control or stored value that
// supplies it.
struct LaunchChoices
{
    int Botbar = 0;                  // bots to spawn, 0 to 31
    QString Mapbox;                  // the map box's text; with custom maps a file name with ".bsp"
    bool Usecustommaps = false;      // "Use custom maps"
    bool Useteamplay = false;        // "Enable teamplay"
    bool Usefastweapons = false;     // "Enable fast weapons"
    bool Useviewableweapons = false; // "Enable viewable weapons"
    bool Useixopath = false;         // "Enable dynamic pathing"
    bool Deathmatch = false;         // "Use deathmatch flags"
    bool Uselimits = false;          // "Enable limits"
    QString Playerteam;              // "Players team"; used only with teamplay
    bool Fragcheckbox = false;       // "Use frag limit"; used only with limits
    int Fragbar = 0;                 // frag limit, 1 to 99
    bool Timecheckbox = false;       // "Use time limit"; used only with limits
    int Timebar = 0;                 // time limit, 1 to 99
    QString Total;                   // the stored flags value as text; used only with Deathmatch
    // With custom maps, the listed map file's own name when Mapbox is that of a listed file
    // (outside Windows; see CustomMap), empty otherwise.
    QByteArray Mapfile;
    // The flags value of flags a chosen setup put in place that no OK has stored yet, or
    // empty: the launch stores such flags before it reads Total, the preview shows them.
    QString Unstoredflags;
};

// The width of the banner's frame between its two asterisks.
inline constexpr std::string_view::size_type BannerFrameWidth = 34;

// The homepage addresses the banner shows (app/programinfo.h) must fit inside the frame.
static_assert(RunboltHomepage.size() <= BannerFrameWidth, "the Runbolt address breaks the frame");
static_assert(IxoHomepage.size() <= BannerFrameWidth, "the Ixo address breaks the frame");

// The banner line that shows an address: "echo *", dashes, the address, dashes, "*".
// The dashes fill what the address leaves of the frame, split evenly, the left run one
// longer when the number is odd. An address longer than the frame gets no dashes.
QString frameAddress(const QString &address);

// The script's lines in order, 17 to 83 of them, one character per byte of the file.
// Texts go in unchanged; with custom maps the map name loses the last four characters of
// the map box's text (its ".bsp"), and a text shorter than that leaves an empty map name.
// A listed map file's own name (Mapfile) goes in instead of the text, byte for byte.
QStringList BuildLaunchScript(const LaunchChoices &choices);
