// The six application-wide window references, each set once when its window is
// constructed and valid until the program ends. Windows reach each other only
// through them.
#pragma once

class TIxomain;
class TCustomizeform;
class TGameplaysettings;
class TSettings;
class TAboutform;
class TReadmeform;

extern TIxomain *Ixomain;
extern TCustomizeform *Customizeform;
extern TGameplaysettings *Gameplaysettings;
extern TSettings *Settings;
extern TAboutform *Aboutform;
extern TReadmeform *Readmeform;
