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

// Seeds the store as the first run does, then writes the given values over it.
inline void seedStore(const QList<std::pair<QString, QString>> &values)
{
    SettingsStore store;
    seedFirstRun(store);
    for (const auto &[name, text] : values)
        storeText(name, text);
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
