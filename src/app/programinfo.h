// What Runbolt tells about itself wherever it shows it (the about window, the launch
// script's banner): its addresses, each defined here once.
#pragma once

#include <string_view>

inline constexpr std::string_view RunboltHomepage = "www.example.org/runbolt";
inline constexpr std::string_view IxoHomepage = "www.example.org/ixo";
inline constexpr std::string_view RunboltMail = "runbolt@example.org";
