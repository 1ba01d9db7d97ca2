// Wine's registry files as Wine writes them and as nobody should: each text with the
// string values read from it below the keys asked for, rendered "key|name=text", one a
// line.
#include "gamesearch/wineregistry.h"

#include <QtTest>

namespace {

// Renders each value as "key|name=text", one per line; an empty list gives the empty string.
QString rendered(const QList<RegistryValue> &values)
{
    QStringList lines;
    for (const RegistryValue &value : values)
        lines.append(value.key + QLatin1Char('|') + value.name + QLatin1Char('=') + value.text);
    return lines.join(QLatin1Char('\n'));
}

// The first line Wine writes, followed by a comment, a blank line and an architecture line the
// reader must pass over.
const QByteArray Header = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n"
                          "#arch=win64\n\n";

} // namespace

class TestWineRegistry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the file's bytes and the expected rendering of the values below the two keys
    // readsTheValues asks for.
    void readsTheValues_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("values");

        // Only string values survive: dword and the hex value, continued with a trailing
        // backslash, are dropped, while str(2) and str: count as strings and '@' is the default
        // value with an empty name.
        QTest::newRow("GOG's key as Wine writes it, other kinds passed over")
            << Header + "[Software\\\\Wow6432Node\\\\GOG.com\\\\Games\\\\1441704824] 1700000000\n"
                        "#time=1d9a1b2c3d4e5f6\n\"buildId\"=dword:00000001\n"
                        "\"gameName\"=\"Quake II\"\n\"path\"=\"C:\\\\GOG Games\\\\Quake II\"\n"
                        "\"icon\"=hex:01,02,\\\n  03,04\n\"exe\"=str(2):\"%ProgramFiles%\\\\q2\"\n"
                        "@=str:\"default\"\n"
            << "Software\\Wow6432Node\\GOG.com\\Games\\1441704824|gameName=Quake II\n"
               "Software\\Wow6432Node\\GOG.com\\Games\\1441704824|path=C:\\GOG Games\\Quake II\n"
               "Software\\Wow6432Node\\GOG.com\\Games\\1441704824|exe=%ProgramFiles%\\q2\n"
               "Software\\Wow6432Node\\GOG.com\\Games\\1441704824|=default";
        // Key names compare regardless of case but must match whole, so "GOG.comX" is left out, as
        // is Valve; the key is reported as the file spells it.
        QTest::newRow("keys not asked for, and the key itself without regard to case")
            << Header + "[Software\\\\Valve] 1\n\"a\"=\"no\"\n[software\\\\gog.com] 1\n"
                        "\"DefaultPackPath\"=\"C:\\\\GOG Games\"\n[Software\\\\GOG.comX] 1\n"
                        "\"b\"=\"no\"\n"
            << "software\\gog.com|DefaultPackPath=C:\\GOG Games";
        QTest::newRow("escapes: control characters, hex and octal codes, others as they are")
            << Header + "[Software\\\\GOG.com] 1\n\"e\"=\"a\\tb\\x00e9\\x20ac\\101\\q\\x\"\n"
            << QStringLiteral("Software\\GOG.com|e=a\tbé€A"
                              "qx");
        // CR before LF and blanks around names, '=' and values are passed over.
        QTest::newRow("CR LF line ends, blanks around")
            << QByteArray("WINE REGISTRY Version 2\r\n  [Software\\\\GOG.com] 1\r\n"
                          "  \"p\" = \"x\"  \r\n")
            << "Software\\GOG.com|p=x";
        // "a" has no closing quote and "c=" is a quoted name with text after it, so neither parses
        // and only "b" is read.
        QTest::newRow("an unclosed quote passes the value over")
            << Header + "[Software\\\\GOG.com] 1\n\"a\"=\"open\n\"b\"=\"1\"\n\"c=\"2\"\n"
            << "Software\\GOG.com|b=1";
        // A key line without its closing bracket leaves no current key, so "a" is dropped until
        // the next key line parses.
        QTest::newRow("values after a key that does not parse belong to none")
            << Header + "[Software\\\\GOG.com\n\"a\"=\"1\"\n[Software\\\\GOG.com] 1\n\"b\"=\"2\"\n"
            << "Software\\GOG.com|b=2";
        QTest::newRow("a value without a key") << Header + "\"a\"=\"1\"\n"
                                               << "";
        // Without Wine's first line the file is not read at all, even though its keys and values
        // match.
        QTest::newRow("no first line, no values")
            << QByteArray("REGEDIT4\n[Software\\\\GOG.com]\n\"a\"=\"1\"\n") << "";
        QTest::newRow("empty") << QByteArray() << "";
    }
    void readsTheValues()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, values);
        // Both the 32-bit view under Wow6432Node and the plain key are asked for.
        QCOMPARE(rendered(readWineRegistry(text, {QStringLiteral("Software\\Wow6432Node\\GOG.com"),
                                                  QStringLiteral("Software\\GOG.com")})),
                 values);
    }
};

QTEST_GUILESS_MAIN(TestWineRegistry)
#include "test_wineregistry.moc"
