// Valve's text key-values as Steam writes them and as nobody should: each text with the
// values read from it, rendered "key/key=value", one per line.
#include "gamesearch/keyvalues.h"

#include <QtTest>

namespace {

// Joins each value's keys with '/' and appends '=' and the text, one value a line; an empty list
// renders as the empty string, which is what the rows expecting no values compare against.
QString rendered(const QList<KeyValue> &values)
{
    QStringList lines;
    for (const KeyValue &value : values)
        lines.append(value.keys.join(QLatin1Char('/')) + QLatin1Char('=') + value.value);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestKeyValues : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsTheValues_data()
    {
        // Each row gives the raw bytes, the depth handed to readKeyValues and the expected
        // rendering.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("depth");
        QTest::addColumn<QString>("values");

        // With depth 3, "libraryfolders/0/path" has three keys and is kept, while
        // "libraryfolders/0/apps/2320" would need four and is left out.
        QTest::newRow("library list of today, apps left below the depth")
            << QByteArray("\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"C:\\\\Program "
                          "Files (x86)\\\\Steam\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"2320\"\t\t\"1\"\n"
                          "\t\t}\n\t}\n}\n")
            << 3 << "libraryfolders/0/path=C:\\Program Files (x86)\\Steam";
        QTest::newRow("library list of old")
            << QByteArray("\"LibraryFolders\"\r\n{\r\n\t\"TimeNextStatsReport\"\t\t\"16\"\r\n"
                          "\t\"1\"\t\t\"D:\\\\Games\\\\Steam\"\r\n}\r\n")
            << 3 << "LibraryFolders/TimeNextStatsReport=16\nLibraryFolders/1=D:\\Games\\Steam";
        // Bare words need no quotes, "//" runs to the line's end and a bracketed condition after a
        // value is dropped, so only two values come out.
        QTest::newRow("bare words, comments and conditions")
            << QByteArray("// made by hand\nAppState { installdir Quake2 [$WIN32] // here\n"
                          "name \"Quake II\" [!$X360] }")
            << 2 << "AppState/installdir=Quake2\nAppState/name=Quake II";
        QTest::newRow("escapes, and a backslash before anything else kept")
            << QByteArray("\"k\" \"a\\\"b\\\\c\\td\\qe\"") << 1 << "k=a\"b\\c\td\\qe";
        QTest::newRow("byte order mark and UTF-8")
            << QByteArray("\xEF\xBB\xBF\"n\" \"Ÿ\"") << 1 << "n=Ÿ";
        QTest::newRow("a byte order mark past the start is a character")
            << QByteArray("\"\xEF\xBB\xBFk\" v") << 1 << QStringLiteral("\uFEFFk=v");
        QTest::newRow("an unclosed quote ends the reading")
            << QByteArray("\"a\" \"1\" \"b\" \"2") << 1 << "a=1";
        QTest::newRow("a brace where a key belongs ends the reading")
            << QByteArray("\"a\" \"1\" { \"b\" \"2\" }") << 1 << "a=1";
        // "b" has no value, so nothing at all is returned, not even values read before the
        // failure.
        QTest::newRow("a key without a value ends the reading")
            << QByteArray("\"a\" { \"b\" }") << 2 << "";
        QTest::newRow("a closing brace too many is passed over")
            << QByteArray("\"a\" \"1\" } \"b\" \"2\"") << 1 << "a=1\nb=2";
        // The explicit length 15 keeps the bytes after the NUL, which a plain C-string constructor
        // would cut off; the reader itself must then stop at the NUL.
        QTest::newRow("NUL ends the text")
            << QByteArray("\"a\" \"1\"\0\"b\" \"2\"", 15) << 1 << "a=1";
        // Nesting one deeper than KeyValuesMostDepth fails even though the depth passed is larger
        // still, so the constant caps the depth on its own.
        QTest::newRow("too deep ends the reading")
            << QByteArray("k {").repeated(KeyValuesMostDepth + 1) + "\"v\" \"1\""
            << KeyValuesMostDepth + 2 << "";
        QTest::newRow("empty") << QByteArray() << 3 << "";
    }
    void readsTheValues()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, depth);
        QFETCH(QString, values);
        QCOMPARE(rendered(readKeyValues(text, depth)), values);
    }

    void findsAValueWithoutRegardToCase()
    {
        const QList<KeyValue> values =
            readKeyValues("\"AppState\" { \"appid\" \"2320\" \"InstallDir\" \"Quake 2\" }", 2);
        // Each key of the path is matched regardless of case, so "appstate/installdir" finds
        // "AppState/InstallDir".
        QCOMPARE(keyValue(values, {QStringLiteral("appstate"), QStringLiteral("installdir")}),
                 QStringLiteral("Quake 2"));
        QCOMPARE(keyValue(values, {QStringLiteral("APPSTATE"), QStringLiteral("appid")}),
                 QStringLiteral("2320"));
        // A lone "installdir" does not match, because the whole path from the top key is compared,
        // not its last part.
        QCOMPARE(keyValue(values, {QStringLiteral("installdir")}), QString());
    }
};

QTEST_GUILESS_MAIN(TestKeyValues)
#include "test_keyvalues.moc"
