// Fuzzes the reading of Valve's text key-values (Steam's library list and app
// manifests) on arbitrary bytes: every value keeps to the depth asked for, reading less
// deep gives exactly the shallower values of a deep reading, and the values written
// back as key-values read the same again.
#include "check.h"
#include "gamesearch/keyvalues.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

QByteArray quoted(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace("\\", "\\\\").replace("\"", "\\\"");
    return '"' + bytes + '"';
}

// Each value in blocks of its own keys: "a" { "b" "value" }.
QByteArray written(const QList<KeyValue> &values)
{
    QByteArray text;
    for (const KeyValue &value : values) {
        for (qsizetype i = 0; i + 1 < value.keys.size(); ++i)
            text += quoted(value.keys.at(i)) + " {\n";
        text += quoted(value.keys.last()) + ' ' + quoted(value.value) + '\n';
        text += QByteArray("}\n").repeated(value.keys.size() - 1);
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<KeyValue> all = readKeyValues(bytes, KeyValuesMostDepth);
    for (const KeyValue &value : all) {
        FUZZ_CHECK(!value.keys.isEmpty() && value.keys.size() <= KeyValuesMostDepth);
        FUZZ_CHECK(!value.value.contains(QChar(0)));
    }

    for (const int depth : {1, 3}) {
        QList<KeyValue> shallow;
        for (const KeyValue &value : all) {
            if (value.keys.size() <= depth)
                shallow.append(value);
        }
        FUZZ_CHECK(readKeyValues(bytes, depth) == shallow);
    }

    FUZZ_CHECK(readKeyValues(written(all), KeyValuesMostDepth) == all);
    return 0;
}
