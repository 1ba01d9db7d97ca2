// The platform in place; the system's own is in platform_posix.cpp or
// platform_windows.cpp.
#include "platform/platform.h"

namespace {

Platform *platformInPlace = nullptr;

} // namespace

Platform &platform()
{
    return platformInPlace != nullptr ? *platformInPlace : systemPlatform();
}

PlatformInPlace::PlatformInPlace(Platform &platform) : InPlace(platformInPlace, platform) {}
