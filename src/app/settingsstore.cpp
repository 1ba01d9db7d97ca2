// The settings store over QSettings: the registry on Windows, an INI file elsewhere.
#include "app/settingsstore.h"

#include "app/runbolterror.h"
#include "app/settingsfile.h"

#include <QCoreApplication>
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

RunboltError invalidDataType(const QString &valueName)
{
    return RunboltError(
        QCoreApplication::translate("Settings store", "Invalid data type for '%1'").arg(valueName));
}

} // namespace

QString SettingsStore::location()
{
#ifdef Q_OS_WIN
    return QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Runbolt\\Ixo");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Runbolt/Ixo.conf");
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
    // A file that cannot be read, or not read whole (a line that is neither a value, a
    // section nor a comment), cannot tell what is stored. A write refused earlier in
    // this run leaves QSettings reporting an access error while the file still reads:
    // what it holds is then what QSettings gives.
    const ValuesOnDisk onDisk = valuesOnDisk(m_settings->fileName());
#ifdef Q_OS_WIN
    const bool unreadable = m_settings->status() == QSettings::AccessError;
#else
    const bool unreadable = onDisk.unreadable;
#endif
    if (unreadable || onDisk.malformed || m_settings->status() == QSettings::FormatError)
        throw RunboltError::cannotOpen(m_settings->fileName());
    refuseAmbiguousValues(onDisk, valueName);
    if (!m_settings->contains(valueName))
        return defaultText;
    const QVariant stored = m_settings->value(valueName);
    // A hand-edited "a,b" comes back as a list, "@Variant(...)" as anything or nothing:
    // neither is a text, so neither is taken.
    if (stored.typeId() != QMetaType::QString)
        throw invalidDataType(valueName);
    return stored.toString();
}

void SettingsStore::WriteString(const QString &valueName, const QString &text)
{
    // QSettings rewrites the whole file: one it could not read whole would lose its
    // unread lines, and one with an ambiguous value would keep QSettings' guess for it.
    const ValuesOnDisk onDisk = valuesOnDisk(m_settings->fileName());
    if (m_settings->status() != QSettings::NoError || onDisk.malformed)
        throw RunboltError(
            QCoreApplication::translate("Settings store", "Failed to set data for '%1'")
                .arg(valueName));
    refuseAmbiguousValues(onDisk);
    const bool existed = m_settings->contains(valueName);
    const QVariant before = m_settings->value(valueName);
    m_settings->setValue(valueName, text);
    m_settings->sync();
    // A write counts by what reached the disk: QSettings may find a line it cannot read
    // only now, while it writes the file (a format error), and write it whole all the same.
    if (m_settings->status() == QSettings::AccessError || !wholeOnDisk(*m_settings)) {
        // QSettings keeps the unwritten value for the next write that succeeds, in this
        // or any later store object: put back what the disk still holds, so the value
        // that failed is never stored behind the user's back.
        if (existed)
            m_settings->setValue(valueName, before);
        else
            m_settings->remove(valueName);
        // A file the disk took only in part is replaced with the earlier values at once.
        m_settings->sync();
        throw RunboltError(
            QCoreApplication::translate("Settings store", "Failed to set data for '%1'")
                .arg(valueName));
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
        throw RunboltError(
            QCoreApplication::translate("Settings store", "'%1' is not a valid integer value")
                .arg(t));
    return int(negative ? -magnitude : magnitude);
}

QString IntToStr(int number)
{
    return QString::number(number);
}
