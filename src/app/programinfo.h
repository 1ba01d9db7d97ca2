// What Runbolt tells about itself wherever it shows it (the about window, the launch
// script's banner): its addresses, each defined here once.
#pragma once

#include <string_view>

inline constexpr std::string_view runboltHomepage = "www.example.org/runbolt";
inline constexpr std::string_view ixoHomepage = "www.example.org/ixo";
inline constexpr std::string_view runboltMail = "runbolt@example.org";
