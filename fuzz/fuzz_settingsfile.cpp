// Fuzzes the settings file's format with the bytes of a file edited by hand, and a text
// made of the same bytes:
//
// - reading changes nothing: the parsed file gives back its bytes;
// - every value reads back exactly: a text the reader gives holds no replacement
//   character that the file does not hold, its spelling reads back as the same text,
//   and where the file gives no unreadable line and no text read as written, Qt's own
//   INI reader (whose spelling the file keeps) reads the same texts;
// - a write stores exactly its text and changes no other value, and writing it again
//   changes no byte;
// - any text, spelt and read back, is the same text.
#include "app/settingsfile.h"
#include "check.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

const QStringList names{QStringLiteral("Quakelocation"), QStringLiteral("Mapbox"),
                        QStringLiteral("Botbar"), QStringLiteral("Total")};

QTemporaryDir *home = nullptr;

// A replacement character in a value stands for one that the file holds, spelt or escaped.
bool holdsReplacement(const QByteArray &bytes)
{
    const QByteArray lower = bytes.toLower();
    return bytes.contains("\xEF\xBF\xBD") || lower.contains("\\xfffd") ||
           bytes.contains("\\177775");
}

// What Qt's INI reader takes from the same bytes.
void compareWithQt(const QByteArray &bytes, const SettingsFile &file)
{
    const QString path = home->path() + QStringLiteral("/Ixo.conf");
    {
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(bytes) != bytes.size())
            std::abort();
        // Qt reads a file again only when its size or time changed.
        static qint64 tick = 0;
        out.flush();
        out.setFileTime(QDateTime::fromSecsSinceEpoch(++tick), QFileDevice::FileModificationTime);
    }
    const QSettings qt(path, QSettings::IniFormat);
    for (const QString &name : names) {
        if (!qt.contains(name))
            continue;
        const QVariant value = qt.value(name);
        FUZZ_CHECK(value.typeId() == QMetaType::QString);
        FUZZ_CHECK(file.value(name) == value.toString());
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
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const SettingsFile file = SettingsFile::parse(bytes);
    FUZZ_CHECK(file.bytes() == bytes);
    FUZZ_CHECK(file.bytesWith({}) == bytes);

    for (const QString &name : names) {
        const std::optional<QString> text = file.value(name);
        FUZZ_CHECK(file.value(name.toUpper()) == text);
        if (!text)
            continue;
        FUZZ_CHECK(!text->contains(QChar::ReplacementCharacter) || holdsReplacement(bytes));
        FUZZ_CHECK(decodeSettingsText(encodeSettingsText(*text)) == text);
    }
    // Qt drops a byte order mark at the start of a name or a value, and a backslash that
    // escapes nothing with the character after it; Runbolt keeps them.
    if (file.unreadableLines().isEmpty() && !file.readsLinesAsWritten() &&
        bytes.indexOf("\xEF\xBB\xBF", 1) < 0)
        compareWithQt(bytes, file);

    // A write of a value the bytes did not have.
    const QString written = QStringLiteral("written \u00e9;#,@\\\t ");
    const QByteArray afterBytes = file.bytesWith({{QStringLiteral("Mapbox"), written}});
    const SettingsFile after = SettingsFile::parse(afterBytes);
    FUZZ_CHECK(after.value(QStringLiteral("Mapbox")) == written);
    for (const QString &name : names) {
        if (name != QLatin1String("Mapbox"))
            FUZZ_CHECK(after.value(name) == file.value(name));
    }
    FUZZ_CHECK(after.unreadableLines().size() <= file.unreadableLines().size());
    FUZZ_CHECK(after.bytesWith({{QStringLiteral("Mapbox"), written}}) == afterBytes);

    // The same bytes as a text: spelt and read back, whole and as a file's value.
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    std::memcpy(text.data(), data, size / 2 * 2);
    const QByteArray spelling = encodeSettingsText(text);
    FUZZ_CHECK(decodeSettingsText(spelling) == text);
    FUZZ_CHECK(SettingsFile::parse("[General]\nMapbox=" + spelling + "\n")
                   .value(QStringLiteral("Mapbox")) == text);
    return 0;
}
