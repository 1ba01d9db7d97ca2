// The print system here is CUPS, reached through the libcups that Qt's print support has
// loaded. Its last error is kept per thread and set by every request, so right after Qt
// has sent a job it is that job's answer. Without libcups in the process there is nothing
// to ask.
#include "auxwin/printsystem.h"

#include <dlfcn.h>

bool printSystemRefusedLastJob()
{
    void *cups = ::dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!cups)
        return false;
    using LastError = int (*)();
    const auto lastError = reinterpret_cast<LastError>(::dlsym(cups, "cupsLastError"));
    // Statuses from 0x0400 on are the requests the scheduler turned down or failed.
    const bool refused = lastError && lastError() >= 0x0400;
    ::dlclose(cups);
    return refused;
}
