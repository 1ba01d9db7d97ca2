// Paths below the game directory. The game directory is the text the user stored,
// used as typed: a fixed suffix ("/baseq2", "/baseq2/maps", "/ixo") is appended with no
// separator added or removed. A relative game directory is taken relative to the
// directory Runbolt was started in, never to whatever directory happens to be current.
#pragma once

#include <QString>

// The game directory as the store holds it now, or "Error" when none is stored. Each
// call reads the store afresh: nothing read from it is kept.
QString storedGameDirectory();

// True when the text storedGameDirectory gave says that none is stored.
bool noGameDirectoryStored(const QString &stored);

// The directory Runbolt was started in; fixed by the first call (the program entry
// makes that call before anything changes the current directory).
QString startDirectory();

// The game directory joined with a suffix such as "/baseq2", made absolute against the
// start directory when it is relative. The suffix uses the platform's separator.
QString gamePath(const QString &gameDir, const QString &suffix = {});

// Fixed suffixes, with the platform's separator.
QString baseq2Suffix();
QString mapsSuffix();
QString ixoSuffix();
