// Fuzzes the reading of Wine's registry files (a prefix's system.reg and user.reg) on
// arbitrary bytes: every value belongs to a key asked for, asking for fewer keys gives
// exactly those keys' values of a wider reading, and the values written back as a
// registry file read the same again.
#include "check.h"
#include "gamesearch/wineregistry.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

const QStringList Wide = {QStringLiteral("Software"), QStringLiteral("a")};
const QStringList Narrow = {QStringLiteral("Software\\GOG.com")};

bool below(const QString &key, const QString &path)
{
    return key.compare(path, Qt::CaseInsensitive) == 0 ||
           key.startsWith(path + QLatin1Char('\\'), Qt::CaseInsensitive);
}

// A text as Wine escapes it: backslash, quote and the end character by a backslash,
// anything outside printable ASCII by its code.
QByteArray escaped(const QString &text, char end)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'"' || u == char16_t(end))
            bytes += '\\' + QByteArray(1, char(u));
        else if (u < 0x20 || u > 0x7E)
            bytes += "\\x" + QByteArray::number(u, 16).rightJustified(4, '0');
        else
            bytes += char(u);
    }
    return bytes;
}

QByteArray written(const QList<RegistryValue> &values)
{
    QByteArray text = "WINE REGISTRY Version 2\n";
    for (const RegistryValue &value : values) {
        text += '[' + escaped(value.key, ']') + "] 0\n";
        text += (value.name.isEmpty() ? QByteArray("@") : '"' + escaped(value.name, '"') + '"') +
                "=\"" + escaped(value.text, '"') + "\"\n";
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<RegistryValue> all = readWineRegistry(bytes, Wide);
    for (const RegistryValue &value : all)
        FUZZ_CHECK(below(value.key, Wide.at(0)) || below(value.key, Wide.at(1)));

    QList<RegistryValue> narrow;
    for (const RegistryValue &value : all) {
        if (below(value.key, Narrow.at(0)))
            narrow.append(value);
    }
    FUZZ_CHECK(readWineRegistry(bytes, Narrow) == narrow);

    // A key or name with a line end cannot be written back on one line.
    QList<RegistryValue> oneLine;
    for (const RegistryValue &value : all) {
        if (!value.key.contains(QLatin1Char('\n')) && !value.key.trimmed().isEmpty() &&
            value.key == value.key.trimmed())
            oneLine.append(value);
    }
    FUZZ_CHECK(readWineRegistry(written(oneLine), Wide) == oneLine);
    return 0;
}
