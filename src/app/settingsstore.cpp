// The settings store: the rules of the stored values on top of the backend in place.
#include "app/settingsstore.h"

#include "app/latin1text.h"
#include "app/runbolterror.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QString name(const StoredValue &value)
{
    return latin1(value.name);
}

SettingsBackend *backendInPlace = nullptr;

// The values held for this run only, by folded name: those of the backend and the place
// they were meant for. Another backend or another place holds none.
struct HeldValues
{
    const SettingsBackend *backend = nullptr;
    QString location;
    QHash<QString, QString> texts;
};

QHash<QString, QString> &heldValues(const SettingsBackend &backend)
{
    static HeldValues held;
    const QString location = SettingsStore::location();
    if (held.backend != &backend || held.location != location) {
        held.backend = &backend;
        held.location = location;
        held.texts.clear();
    }
    return held.texts;
}

} // namespace

SettingsBackend &settingsBackend()
{
    if (backendInPlace != nullptr)
        return *backendInPlace;
    static const std::unique_ptr<SettingsBackend> platform = makePlatformSettingsBackend();
    return *platform;
}

SettingsBackendInPlace::SettingsBackendInPlace(SettingsBackend &backend)
    : InPlace(backendInPlace, backend)
{}

RunboltError invalidDataType(const QString &valueName)
{
    return RunboltError(
        QCoreApplication::translate("Settings store", "Invalid data type for '%1'").arg(valueName));
}

RunboltError failedToSetData(const QString &valueName)
{
    return RunboltError(QCoreApplication::translate("Settings store", "Failed to set data for '%1'")
                            .arg(valueName));
}

ValuesToStore &ValuesToStore::storedText(const StoredValue &value, const QString &t)
{
    m_texts.append({name(value), t});
    m_values.append(&value);
    return *this;
}

ValuesToStore &ValuesToStore::text(const TextValue &value, const QString &t)
{
    return storedText(value, t);
}

ValuesToStore &ValuesToStore::flag(const FlagValue &value, bool on)
{
    return storedText(value, flagText(on));
}

ValuesToStore &ValuesToStore::number(const NumberValue &value, int number)
{
    return storedText(value, IntToStr(number));
}

QString SettingsStore::location()
{
    return platform().settingsLocation();
}

SettingsStore::SettingsStore() : m_backend(settingsBackend())
{
    m_backend.refresh();
}

QString SettingsStore::readText(const StoredValue &value, const QString &missing) const
{
    const QString valueName = name(value);
    const QHash<QString, QString> &held = heldValues(m_backend);
    if (const auto found = held.constFind(foldedSettingsName(valueName)); found != held.cend())
        return *found;
    // Start-up has said why nothing stored can be told: the values are missing.
    if (m_backend.refusal())
        return missing;
    if (std::optional<QString> text = m_backend.read(valueName))
        return *text;
    if (m_backend.unreadable(valueName) && !value.seed.empty())
        return latin1(value.seed);
    return missing;
}

void SettingsStore::writeText(const QString &valueName, const QString &t)
{
    m_backend.save({{valueName, t}});
    heldValues(m_backend).remove(foldedSettingsName(valueName));
}

ValuesToStore SettingsStore::chosen(const ValuesToStore &values) const
{
    ValuesToStore kept;
    for (qsizetype i = 0; i < values.texts().size(); ++i) {
        const StoredValue &value = *values.values().at(i);
        const QString &t = values.texts().at(i).text;
        if (!value.seed.empty() && t == latin1(value.seed) && m_backend.unreadable(name(value)))
            continue;
        kept.storedText(value, t);
    }
    return kept;
}

void SettingsStore::write(const ValuesToStore &values)
{
    const ValuesToStore kept = chosen(values);
    if (kept.texts().isEmpty())
        return;
    try {
        m_backend.save(kept.texts());
        for (const NamedText &value : kept.texts())
            heldValues(m_backend).remove(foldedSettingsName(value.name));
        return;
    } catch (const RunboltError &) {
        // Which value failed, and which are stored: one save each tells.
    }
    for (const NamedText &value : kept.texts())
        writeText(value.name, value.text);
}

SettingsStore::Holding SettingsStore::holding(const StoredValue &value) const
{
    if (m_backend.refusal())
        return Holding::Missing;
    if (m_backend.read(name(value)))
        return Holding::Stored;
    return m_backend.unreadable(name(value)) ? Holding::Unreadable : Holding::Missing;
}

void SettingsStore::holdForThisRun(const ValuesToStore &values)
{
    QHash<QString, QString> &held = heldValues(m_backend);
    for (const NamedText &value : values.texts())
        held.insert(foldedSettingsName(value.name), value.text);
}

QString SettingsStore::unreadableReport() const
{
    if (const std::optional<RunboltError> refused = m_backend.refusal())
        return QCoreApplication::translate(
                   "Settings store",
                   "%1.\nRunbolt carries on with its first-run choices and leaves the settings "
                   "as they are: nothing you store can be saved there until they can be read.")
            .arg(refused->message());
    return m_backend.unreadableReport();
}

QString SettingsStore::read(const TextValue &value) const
{
    return readText(value, latin1(value.missing));
}

QString SettingsStore::read(const TextValue &value, const QString &missing) const
{
    return readText(value, missing);
}

bool SettingsStore::readFlag(const FlagValue &value) const
{
    return flagIsOn(readText(value, latin1(value.missing)));
}

QString SettingsStore::readNumberText(const NumberValue &value) const
{
    return readText(value, latin1(value.missing));
}

void SettingsStore::write(const TextValue &value, const QString &t)
{
    writeText(name(value), t);
}

void seedFirstRun(SettingsStore &store)
{
    const bool keepStored =
        store.holding(Stored::Quakelocation) == SettingsStore::Holding::Unreadable;
    ValuesToStore seeds;
    for (const StoredValue *value : Stored::all) {
        if (value->seed.empty())
            continue;
        if (keepStored && store.holding(*value) != SettingsStore::Holding::Missing)
            continue;
        seeds.storedText(*value, latin1(value->seed));
    }
    if (store.refusal()) {
        // Nothing is written over a settings file that is refused.
        store.holdForThisRun(seeds);
        return;
    }
    try {
        store.write(seeds);
    } catch (const RunboltError &error) {
        store.holdForThisRun(seeds);
        throw RunboltError(QCoreApplication::translate(
                               "Settings store",
                               "%1. Runbolt carries on with its first-run choices, for this "
                               "run only")
                               .arg(error.message()));
    }
}

bool flagIsOn(const QString &t)
{
    return t == QLatin1String("1");
}

QString flagText(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

int StrToInt(const QString &t)
{
    qsizetype i = 0;
    while (i < t.size() && t.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < t.size() && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) {
        negative = t.at(i) == QLatin1Char('-');
        ++i;
    }
    const qsizetype firstDigit = i;
    long long magnitude = 0;
    for (; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        magnitude = magnitude * 10 + (c.unicode() - '0');
        if (magnitude > 2147483648LL)
            break;
    }
    const long long limit = negative ? 2147483648LL : 2147483647LL;
    if (i != t.size() || i == firstDigit || magnitude > limit)
        throw RunboltError(
            QCoreApplication::translate("Settings store", "'%1' is not a valid integer value")
                .arg(t));
    return int(negative ? -magnitude : magnitude);
}

QString IntToStr(int number)
{
    return QString::number(number);
}
