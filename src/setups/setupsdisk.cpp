// The setups on systems without a registry: the file Setups.conf in the folder of the
// settings file. It is read with the care the settings file gets (a regular file only,
// read without waiting, at most 1 MiB) and replaced atomically, durably and never
// through a link at its name. A file that cannot be read is never written over: what it
// holds would be lost.
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "platform/platform.h"
#include "setups/setupsbackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

constexpr qint64 LargestFile = 1024 * 1024;

class SetupsFileBackend : public SetupsBackend
{
public:
    QList<StoredSetup> read() const override { return load().setups(); }

    void put(const QString &name, const QByteArray &text) override
    {
        SetupsFile file = load();
        file.put(name, text);
        save(file);
    }

    void remove(const QString &name) override
    {
        SetupsFile file = load();
        if (file.remove(name))
            save(file);
    }

    void rename(const QString &from, const QString &to) override
    {
        SetupsFile file = load();
        if (file.rename(from, to))
            save(file);
    }

    QString location() const override
    {
        return QFileInfo(SettingsStore::location()).absolutePath() + QStringLiteral("/Setups.conf");
    }

private:
    SetupsFile load() const
    {
        const QString path = location();
        const FileRead read = platform().readRegularFile(path, LargestFile);
        switch (read.outcome) {
        case FileRead::Read:
            return SetupsFile::parse(read.bytes);
        case FileRead::CannotOpen:
            // Nothing there yet is no setups; anything else there is a file not read.
            if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
                return SetupsFile::parse({});
            throw RunboltError::cannotOpen(QDir::toNativeSeparators(path));
        case FileRead::NotRegular:
            throw RunboltError(
                QCoreApplication::translate("Setups", "The setups file %1 is not a regular file")
                    .arg(QDir::toNativeSeparators(path)));
        case FileRead::TooLarge:
            break;
        }
        throw RunboltError(
            QCoreApplication::translate(
                "Setups", "The setups file %1 is larger than 1 MiB, more than Runbolt reads")
                .arg(QDir::toNativeSeparators(path)));
    }

    void save(const SetupsFile &file) const
    {
        const QString path = location();
        const QByteArray bytes = file.bytes();
        if (bytes.size() > LargestFile)
            throw RunboltError(
                QCoreApplication::translate(
                    "Setups",
                    "Storing the setup would make the setups file %1 larger than 1 MiB, more "
                    "than Runbolt reads")
                    .arg(QDir::toNativeSeparators(path)));
        QDir().mkpath(QFileInfo(path).absolutePath());
        switch (platform().replaceFile(path, bytes, FileSync::Durable)) {
        case FileReplaced::Replaced:
            return;
        case FileReplaced::LinkAtName:
            throw RunboltError(QCoreApplication::translate(
                                   "Setups",
                                   "The setups file %1 is a link; Runbolt does not write through "
                                   "links. Remove it and try again")
                                   .arg(QDir::toNativeSeparators(path)));
        case FileReplaced::CannotCreate:
            throw RunboltError::cannotCreate(QDir::toNativeSeparators(path));
        case FileReplaced::WriteFailed:
            break;
        }
        throw RunboltError::streamWrite();
    }
};

} // namespace

std::unique_ptr<SetupsBackend> makePlatformSetupsBackend()
{
    return std::make_unique<SetupsFileBackend>();
}
