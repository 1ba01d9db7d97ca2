// On Windows the print system's refusal reaches the printer's own state, which the
// printing code reads; there is nothing more to ask.
#include "auxwin/printsystem.h"

bool printSystemRefusedLastJob()
{
    return false;
}
