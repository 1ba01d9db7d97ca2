// The flags value and the limits' text forms.
#include "gameplay/flags.h"

#include "app/settingsstore.h"

#include <algorithm>

namespace {

constexpr bool isPowerOfTwo(int bit)
{
    return bit > 0 && (bit & (bit - 1)) == 0;
}

constexpr bool bitsAreDistinctPowersOfTwo()
{
    int seen = 0;
    for (const DeathmatchFlag &flag : DeathmatchFlags) {
        if (!isPowerOfTwo(flag.bit) || (seen & flag.bit) != 0)
            return false;
        seen |= flag.bit;
    }
    return true;
}

// Since every bit is a distinct power of two, the flags value is their bitwise OR.
static_assert(bitsAreDistinctPowersOfTwo());

} // namespace

int flagsValue(const FlagStates &checked)
{
    int value = 0;
    for (std::size_t i = 0; i < DeathmatchFlags.size(); ++i) {
        if (checked[i])
            value += DeathmatchFlags[i].bit;
    }
    return value;
}

QString limitText(int position)
{
    return IntToStr(position);
}

int limitPosition(const QString &text)
{
    return std::clamp(StrToInt(text), LimitMinimum, LimitMaximum);
}
