// What every window test needs: a temporary home, the message boxes answered, the
// store seeded as a returning user's, and the six windows created as at start-up.
#pragma once

#include "app/application.h"
#include "app/settingsstore.h"
#include "app/windows.h"
#include "controls.h"
#include "modalanswerer.h"
#include "standininstall.h"
#include "storedtext.h"
#include "testhome.h"

#include <memory>

// A stored value and the text a test puts under its name.
struct StoredSeed
{
    StoredSeed(const StoredValue &storedValue, const QString &storedText)
        : value(&storedValue), text(storedText)
    {}
    const StoredValue *value;
    QString text;
};

// The stored value of that name, for tests whose rows name the value.
inline const StoredValue &storedValueNamed(const QString &name)
{
    for (const StoredValue *value : Stored::all) {
        if (valueName(*value) == name)
            return *value;
    }
    qFatal("no stored value is named %s", qPrintable(name));
}

// Seeds the store as the first run does, then writes the given texts over it.
inline void seedStore(const QList<StoredSeed> &values)
{
    SettingsStore store;
    seedFirstRun(store);
    for (const auto &[value, text] : values)
        writeRawText(*value, text);
}

// Copies the stand-in game into the game directory under the given name, and points
// its record at a file in the temporary home. Returns the record's path.
inline QString installStandinGame(const TestHome &home, const QString &gameDir,
                                  const QString &name = QStringLiteral("quake2.exe"))
{
    const QString record = home.path(QStringLiteral("record.txt"));
    if (!installStandin(gameDir, name))
        qFatal("the stand-in game could not be copied");
    qputenv("RUNBOLT_STANDIN_RECORD", QFile::encodeName(record));
    return record;
}

// One test's world: create it in init(), reset it in cleanup().
struct WindowTest
{
    TestHome home;
    ModalAnswerer answerer;
    std::unique_ptr<WindowSet> windows;

    void start() { windows = std::make_unique<WindowSet>(); }
};
