// A settings store in memory, for tests where the settings file is beside the point:
// while a MemoryStore lives, every store object of the test uses it. Names are compared
// without regard to case, as in the file and the registry. A value named in refused
// makes every save that holds it fail, as a disk that refuses the write.
#pragma once

#include "app/runbolterror.h"
#include "app/settingsbackend.h"
#include "app/settingsstore.h"

#include <QMap>
#include <QSet>

class MemoryStore : public SettingsBackend
{
public:
    MemoryStore() : m_inPlace(*this) {}

    void refresh() override {}
    std::optional<QString> read(const QString &name) const override
    {
        const auto found = values.constFind(foldedSettingsName(name));
        if (found == values.cend())
            return std::nullopt;
        return *found;
    }
    void save(const QList<NamedText> &texts) override
    {
        for (const NamedText &value : texts) {
            if (refused.contains(value.name))
                throw failedToSetData(value.name);
        }
        for (const NamedText &value : texts)
            values.insert(foldedSettingsName(value.name), value.text);
        ++saves;
    }

    QMap<QString, QString> values; // by folded name
    QSet<QString> refused;
    int saves = 0;

private:
    SettingsBackendInPlace m_inPlace;
};
