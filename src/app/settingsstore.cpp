// The settings store: the rules of the stored values on top of the backend in place.
#include "app/settingsstore.h"

#include "app/latin1text.h"
#include "app/runbolterror.h"
#include "platform/platform.h"

#include <QCoreApplication>

namespace {

QString name(const StoredValue &value)
{
    return latin1(value.name);
}

SettingsBackend *backendInPlace = nullptr;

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

QString SettingsStore::readText(const QString &valueName, const QString &defaultText) const
{
    return m_backend.read(valueName).value_or(defaultText);
}

void SettingsStore::writeText(const QString &valueName, const QString &t)
{
    m_backend.save({{valueName, t}});
}

void SettingsStore::write(const ValuesToStore &values)
{
    try {
        m_backend.save(values.texts());
        return;
    } catch (const RunboltError &) {
        // Which value failed, and which are stored: one save each tells.
    }
    for (const NamedText &value : values.texts())
        writeText(value.name, value.text);
}

QString SettingsStore::unreadableReport() const
{
    return m_backend.unreadableReport();
}

QString SettingsStore::read(const TextValue &value) const
{
    return readText(name(value), latin1(value.missing));
}

QString SettingsStore::read(const TextValue &value, const QString &missing) const
{
    return readText(name(value), missing);
}

bool SettingsStore::readFlag(const FlagValue &value) const
{
    return flagIsOn(readText(name(value), latin1(value.missing)));
}

QString SettingsStore::readNumberText(const NumberValue &value) const
{
    return readText(name(value), latin1(value.missing));
}

void SettingsStore::write(const TextValue &value, const QString &t)
{
    writeText(name(value), t);
}

void seedFirstRun(SettingsStore &store)
{
    ValuesToStore seeds;
    for (const StoredValue *value : Stored::all) {
        if (!value->seed.empty())
            seeds.storedText(*value, latin1(value->seed));
    }
    store.write(seeds);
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
