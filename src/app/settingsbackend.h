// Where the settings store keeps its values: the settings file (settingsdisk.cpp), the
// registry key on Windows (settingsregistry.cpp), or, in tests where the file is beside
// the point, memory. Every store object of the process uses the one backend in place.
#pragma once

#include "app/settingsfile.h"
#include "platform/inplace.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

class SettingsBackend
{
public:
    virtual ~SettingsBackend() = default;

    // Brings what read() gives up to date with what is stored now. Each store object
    // calls it once, when it is made.
    virtual void refresh() = 0;
    // The text stored under the name (compared without regard to case), or nothing.
    // Fails with a RunboltError when nothing stored can be told (a settings file that
    // cannot be read), or when the value is of a kind that is no text.
    virtual std::optional<QString> read(const QString &name) const = 0;
    // Stores the values, in order, in one durable save: all of them or, when it fails,
    // none. It fails with the store's error for a value (failedToSetData in
    // settingsstore.h, or a message that begins as that one does and says why), naming
    // the value that failed or, when that cannot be told, the first.
    virtual void save(const QList<NamedText> &values) = 0;
    // What the user is told once at start-up about stored values that cannot be read
    // (the lines of the settings file that give no value), or the empty text.
    virtual QString unreadableReport() const { return {}; }
};

// The platform's backend: the settings file, or the registry on Windows.
std::unique_ptr<SettingsBackend> makePlatformSettingsBackend();

// The backend the store objects use: the platform's, made on first use, unless one is
// put in place below.
SettingsBackend &settingsBackend();

// While an object of this class lives, store objects use the given backend.
class SettingsBackendInPlace : public InPlace<SettingsBackend>
{
public:
    explicit SettingsBackendInPlace(SettingsBackend &backend);
};
