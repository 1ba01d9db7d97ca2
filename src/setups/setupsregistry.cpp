// The setups on Windows: the registry key Setups below the program's own key
// (HKEY_CURRENT_USER\SOFTWARE\Runbolt\Ixo\Setups), one string value per setup, named as
// the setup and holding its lines. The registry tells names apart without regard to
// case, as setups do. The program's own values stay where they are, beside the key.
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "setups/setupsbackend.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

class SetupsRegistryBackend : public SetupsBackend
{
public:
    QList<StoredSetup> read() const override
    {
        QSettings key(location(), QSettings::NativeFormat);
        if (key.status() == QSettings::AccessError)
            throw RunboltError::cannotOpen(location());
        QList<StoredSetup> list;
        for (const QString &name : key.childKeys()) {
            const QVariant stored = key.value(name);
            if (stored.typeId() != QMetaType::QString)
                throw invalidDataType(name);
            list.append({name, stored.toString().toUtf8(), 1});
        }
        return list;
    }

    void put(const QString &name, const QByteArray &text) override
    {
        QSettings key(location(), QSettings::NativeFormat);
        key.setValue(name, QString::fromUtf8(text));
        sync(key, name);
    }

    void remove(const QString &name) override
    {
        QSettings key(location(), QSettings::NativeFormat);
        key.remove(name);
        sync(key, name);
    }

    void rename(const QString &from, const QString &to) override
    {
        QSettings key(location(), QSettings::NativeFormat);
        const QVariant stored = key.value(from);
        if (!stored.isValid())
            return;
        // Names that differ in case only are one value: it is written under the new
        // spelling once the old one is gone.
        key.remove(from);
        key.setValue(to, stored);
        sync(key, to);
    }

    QString location() const override
    {
        return SettingsStore::location() + QStringLiteral("\\Setups");
    }

private:
    static void sync(QSettings &key, const QString &name)
    {
        key.sync();
        if (key.status() != QSettings::NoError)
            throw failedToSetData(name);
    }
};

} // namespace

std::unique_ptr<SetupsBackend> makePlatformSetupsBackend()
{
    return std::make_unique<SetupsRegistryBackend>();
}
