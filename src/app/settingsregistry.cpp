// The settings store's backend on Windows: the registry key
// HKEY_CURRENT_USER\SOFTWARE\Runbolt\Ixo through QSettings' native format. The registry
// compares names without regard to case and writes each value at once; a value whose
// type is not a string fails its read with "Invalid data type for '<name>'".
#include "app/runbolterror.h"
#include "app/settingsbackend.h"
#include "app/settingsstore.h"

#include <QSettings>

namespace {

class RegistryBackend : public SettingsBackend
{
public:
    void refresh() override
    {
        // Opens (and creates) the key anew for each store object.
        m_settings =
            std::make_unique<QSettings>(SettingsStore::location(), QSettings::NativeFormat);
    }

    std::optional<QString> read(const QString &name) const override
    {
        if (m_settings->status() == QSettings::AccessError)
            throw RunboltError::cannotOpen(SettingsStore::location());
        if (!m_settings->contains(name))
            return std::nullopt;
        const QVariant stored = m_settings->value(name);
        if (stored.typeId() != QMetaType::QString)
            throw invalidDataType(name);
        return stored.toString();
    }

    std::optional<RunboltError> refusal() const override
    {
        if (m_settings->status() == QSettings::AccessError)
            return RunboltError::cannotOpen(SettingsStore::location());
        return std::nullopt;
    }

    void save(const QList<NamedText> &values) override
    {
        // A key that cannot be opened takes no value: the registry's own refusal, said
        // as the registry says any refused write (start-up has told why already).
        if (refusal())
            throw failedToSetData(values.value(0).name);
        for (const NamedText &value : values) {
            m_settings->setValue(value.name, value.text);
            m_settings->sync();
            if (m_settings->status() != QSettings::NoError)
                throw failedToSetData(value.name);
        }
    }

private:
    std::unique_ptr<QSettings> m_settings =
        std::make_unique<QSettings>(SettingsStore::location(), QSettings::NativeFormat);
};

} // namespace

std::unique_ptr<SettingsBackend> makePlatformSettingsBackend()
{
    return std::make_unique<RegistryBackend>();
}
