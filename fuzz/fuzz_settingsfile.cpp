// Fuzzes the settings store on a file edited by hand: whatever the bytes, reading a
// value gives a text or one of the store's errors, never a text the file does not hold;
// a write either fails with the store's error and leaves the file byte for byte, or
// stores its text and changes no other value to another text.
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "check.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

const QString missing = QStringLiteral("<missing>");
const QStringList names{QStringLiteral("Quakelocation"), QStringLiteral("Mapbox"),
                        QStringLiteral("Botbar"), QStringLiteral("Total")};

QTemporaryDir *home = nullptr;

QString storeFile()
{
    return home->path() + QStringLiteral("/Runbolt/Ixo.conf");
}

QByteArray fileBytes()
{
    QFile file(storeFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// The text, or nothing when the store refused; the message must be one of its own.
std::optional<QString> read(const QString &name)
{
    try {
        return SettingsStore().ReadString(name, missing);
    } catch (const RunboltError &error) {
        FUZZ_CHECK(error.message() == QStringLiteral("Invalid data type for '%1'").arg(name) ||
                   error.message() == RunboltError::cannotOpen(storeFile()).message());
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    static int argc = 1;
    static char name[] = "fuzz_settingsfile";
    static char *argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    home = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->path()));
    QDir().mkpath(home->path() + QStringLiteral("/Runbolt"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QFile file(storeFile());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            std::abort();
        // QSettings reads a file again only when its size or time changed, and two inputs
        // may come within one tick of the clock.
        static qint64 tick = 0;
        file.flush();
        file.setFileTime(QDateTime::fromSecsSinceEpoch(++tick), QFileDevice::FileModificationTime);
    }

    QList<std::optional<QString>> before;
    for (const QString &name : names) {
        const std::optional<QString> text = read(name);
        if (text && *text != missing) {
            // A text holds no replacement character that the file does not hold as such.
            FUZZ_CHECK(!text->contains(QChar::ReplacementCharacter) ||
                       bytes.contains("\xEF\xBF\xBD"));
        }
        before << text;
    }
    FUZZ_CHECK(fileBytes() == bytes);

    // A write of a value the bytes did not have.
    const QString written = QStringLiteral("written \u00e9;#,@\\");
    try {
        SettingsStore().WriteString(QStringLiteral("Mapbox"), written);
    } catch (const RunboltError &error) {
        FUZZ_CHECK(error.message().startsWith(QLatin1String("Invalid data type for '")) ||
                   error.message() == QStringLiteral("Failed to set data for 'Mapbox'"));
        if (fileBytes() != bytes)
            std::fprintf(stderr, "refused with \"%s\" but changed the file\n", error.what());
        FUZZ_CHECK(fileBytes() == bytes);
        return 0;
    }
    // Afterwards a value reads as the text it last had, or the store refuses it (QSettings
    // may write a name it was given in a strange spelling back in a form it cannot read),
    // but no value reads as another text.
    const std::optional<QString> after = read(QStringLiteral("Mapbox"));
    FUZZ_CHECK(!after || *after == written);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i) == QLatin1String("Mapbox") || !before.at(i))
            continue;
        const std::optional<QString> now = read(names.at(i));
        FUZZ_CHECK(!now || now == before.at(i));
    }
    return 0;
}
