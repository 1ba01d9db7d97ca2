// The settings store over QSettings: the registry on Windows, an INI file elsewhere.
#include "app/settingsstore.h"

#include "app/runbolterror.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString name(const StoredValue &value)
{
    return QString::fromLatin1(value.name.data(), qsizetype(value.name.size()));
}

QString text(std::string_view s)
{
    return QString::fromLatin1(s.data(), qsizetype(s.size()));
}

} // namespace

QString SettingsStore::location()
{
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Runbolt\\Ixo");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Runbolt/Ixo.conf");
#endif
}

SettingsStore::SettingsStore()
{
#ifdef Q_OS_WIN
    m_settings = std::make_unique<QSettings>(location(), QSettings::NativeFormat);
#else
    const QString path = location();
    // Opening the store creates its folder, as opening the registry key creates the key.
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
#endif
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::ReadString(const QString &valueName, const QString &defaultText) const
{
    if (m_settings->status() == QSettings::AccessError)
        throw RunboltError::cannotOpen(m_settings->fileName());
    if (!m_settings->contains(valueName))
        return defaultText;
    const QVariant stored = m_settings->value(valueName);
    // A hand-edited "a,b" comes back as a list, "@Variant(...)" as anything or nothing,
    // and bytes that are no UTF-8 as replacement characters: none of them is the text
    // that was written, so none is taken.
    if (stored.typeId() != QMetaType::QString || stored.toString().contains(QChar::ReplacementCharacter))
        throw RunboltError(QStringLiteral("Invalid data type for '%1'").arg(valueName));
    return stored.toString();
}

void SettingsStore::WriteString(const QString &valueName, const QString &text)
{
    const bool existed = m_settings->contains(valueName);
    const QVariant before = m_settings->value(valueName);
    m_settings->setValue(valueName, text);
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        // QSettings keeps the unwritten value for the next write that succeeds, in this
        // or any later store object: put back what the disk still holds, so the value
        // that failed is never stored behind the user's back.
        if (existed)
            m_settings->setValue(valueName, before);
        else
            m_settings->remove(valueName);
        throw RunboltError(QStringLiteral("Failed to set data for '%1'").arg(valueName));
    }
}

QString SettingsStore::read(const StoredValue &value) const
{
    return ReadString(name(value), text(value.missing));
}

QString SettingsStore::read(const StoredValue &value, const QString &missing) const
{
    return ReadString(name(value), missing);
}

bool SettingsStore::readFlag(const StoredValue &value) const
{
    return flagIsOn(read(value));
}

int SettingsStore::readNumber(const StoredValue &value) const
{
    return StrToInt(read(value));
}

void SettingsStore::write(const StoredValue &value, const QString &t)
{
    WriteString(name(value), t);
}

void SettingsStore::writeFlag(const StoredValue &value, bool on)
{
    write(value, flagText(on));
}

void SettingsStore::writeNumber(const StoredValue &value, int number)
{
    write(value, IntToStr(number));
}

void seedFirstRun(SettingsStore &store)
{
    for (const StoredValue *value : Stored::all) {
        if (!value->seed.empty())
            store.write(*value, text(value->seed));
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
        throw RunboltError(QStringLiteral("'%1' is not a valid integer value").arg(t));
    return int(negative ? -magnitude : magnitude);
}

QString IntToStr(int number)
{
    return QString::number(number);
}
