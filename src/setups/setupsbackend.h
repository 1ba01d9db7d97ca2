// Where the setups are kept: on Windows the registry key Setups below the program's own
// key, one string value per setup (setupsregistry.cpp); elsewhere the file Setups.conf
// beside the settings file (setupsdisk.cpp), in the form of setupsfile.h. Neither ever
// touches what the settings store keeps.
#pragma once

#include "setups/setupsfile.h"

#include <QList>
#include <QString>
#include <memory>

class SetupsBackend
{
public:
    virtual ~SetupsBackend() = default;

    // Every setup stored now, in the stored order, one per name. Fails with a RunboltError
    // when they cannot be told (a file that cannot be read, is no regular file or is too
    // large).
    virtual QList<StoredSetup> read() const = 0;
    // Stores the setup's lines under the name, in place of a setup of that name. Fails with
    // a RunboltError; then nothing has changed.
    virtual void put(const QString &name, const QByteArray &text) = 0;
    // Takes the setup of that name away; fails as put does.
    virtual void remove(const QString &name) = 0;
    // Gives the setup of that name a new one, its lines unchanged; fails as put does.
    virtual void rename(const QString &from, const QString &to) = 0;
    // Where the setups are, for the user's information.
    virtual QString location() const = 0;
};

// The system's way of keeping setups.
std::unique_ptr<SetupsBackend> makePlatformSetupsBackend();
