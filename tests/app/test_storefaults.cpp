// The settings store when its file is damaged, edited by hand, unreadable or
// unwritable: every case ends in the store's error, never in a value it did not hold,
// and a failed write leaves the file as it was, byte for byte.
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "faultchild.h"
#include "launch/launchsequence.h"
#include "testhome.h"

#include <QDir>
#include <QtTest>

namespace {

const QString missing = QStringLiteral("<missing>");
// Stands in a table for the store's open error, which names the file.
const QString openError = QStringLiteral("<open error>");

QString invalidDataType(const QString &name)
{
    return QStringLiteral("Invalid data type for '%1'").arg(name);
}

QString failedToSet(const QString &name)
{
    return QStringLiteral("Failed to set data for '%1'").arg(name);
}

// What a read gives: the text, or the error's message.
QString readOutcome(const QString &name)
{
    try {
        return SettingsStore().ReadString(name, missing);
    } catch (const RunboltError &error) {
        return error.message();
    }
}

QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const RunboltError &error) {
        return error.message();
    }
    return noError();
}

} // namespace

class TestStoreFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<TestHome>();
        QVERIFY(QDir().mkpath(QFileInfo(m_home->settingsFile()).absolutePath()));
    }
    void cleanup() { m_home.reset(); }

    // A file edited by hand: a value that is no single text, or that the file gives
    // twice or in bytes that are no UTF-8, is refused; comment lines and the values
    // of other sections are not the key's values at all.
    void handEditedFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        const QString refused = invalidDataType(QStringLiteral("Mapbox"));
        QTest::newRow("variant of a number")
            << QByteArray("[General]\nMapbox=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\a)\n") << refused;
        QTest::newRow("rectangle") << QByteArray("[General]\nMapbox=@Rect(1 2 3 4)\n") << refused;
        QTest::newRow("size") << QByteArray("[General]\nMapbox=@Size(1 2)\n") << refused;
        QTest::newRow("point") << QByteArray("[General]\nMapbox=@Point(1 2)\n") << refused;
        QTest::newRow("list with blanks")
            << QByteArray("[General]\nMapbox=q2dm1, q2dm2\n") << refused;
        QTest::newRow("list of quoted texts")
            << QByteArray("[General]\nMapbox=\"q2dm1\",\"q2dm2\"\n") << refused;
        QTest::newRow("name twice")
            << QByteArray("[General]\nMapbox=q2dm1\nMapbox=q2dm2\n") << refused;
        QTest::newRow("name twice, once before any section")
            << QByteArray("Mapbox=q2dm1\n[General]\nMapbox=q2dm2\n") << refused;
        QTest::newRow("name twice, in two General sections")
            << QByteArray("[General]\nMapbox=q2dm1\n[Other]\nx=1\n[general]\nMapbox=q2dm2\n")
            << refused;
        QTest::newRow("name twice, once escaped")
            << QByteArray("[General]\nMapbox=q2dm1\nMap%62ox=q2dm2\n") << refused;
        QTest::newRow("name twice, once among blanks")
            << QByteArray("[General]\nMapbox=q2dm1\n  Mapbox\t= q2dm2\n") << refused;
        QTest::newRow("name twice, carriage returns")
            << QByteArray("[General]\rMapbox=q2dm1\rMapbox=q2dm2\r") << refused;
        QTest::newRow("name twice, after a value ending in a backslash")
            << QByteArray("[General]\nQuakelocation=C:\\\\quake2\\\\\nMapbox=q2dm1\nMapbox=q2dm2\n")
            << refused;
        QTest::newRow("not utf-8") << QByteArray("[General]\nMapbox=q2dm\xe9\n") << refused;
        QTest::newRow("not utf-8 on a continued line")
            << QByteArray("[General]\nMapbox=q2\\\ndm\xff\n") << refused;
        QTest::newRow("a line that is no value")
            << QByteArray("[General]\nMapbox=q2dm1\nBotbar\n") << openError;
        QTest::newRow("section never closed")
            << QByteArray("[General\nMapbox=q2dm1\n") << openError;

        QTest::newRow("semicolon comment above the value")
            << QByteArray("[General]\n;Mapbox=wrong\nMapbox=q2dm1\n") << "q2dm1";
        QTest::newRow("semicolon comment only")
            << QByteArray("[General]\n;Mapbox=wrong\n") << missing;
        QTest::newRow("hash line only") << QByteArray("[General]\n#Mapbox=wrong\n") << missing;
        QTest::newRow("hash line without a value")
            << QByteArray("[General]\nMapbox=q2dm1\n# Mapbox q2dm2\n") << openError;
        QTest::newRow("line end inside quotes is no second value")
            << QByteArray("[General]\nOther=\"a\nMapbox=wrong\"\nMapbox=q2dm1\n") << "q2dm1";
        QTest::newRow("comment after the value")
            << QByteArray("[General]\nMapbox=q2dm1 ;q2dm2\n") << "q2dm1";
        QTest::newRow("value of another section")
            << QByteArray("[Other]\nMapbox=wrong\n[General]\nMapbox=q2dm1\n") << "q2dm1";
        QTest::newRow("section literally named General")
            << QByteArray("[%General]\nMapbox=wrong\n") << missing;
        QTest::newRow("continued line is no second value")
            << QByteArray("[General]\nMapbox=q2\\\nMapbox=dm1\n") << "q2Mapbox=dm1";
        QTest::newRow("doubled at sign") << QByteArray("[General]\nMapbox=@@q2dm1\n") << "@q2dm1";
        QTest::newRow("text in Qt's own spelling")
            << QByteArray("[General]\nMapbox=@String(q2dm1)\n") << "q2dm1";
        QTest::newRow("escaped NUL") << QByteArray("[General]\nMapbox=q2\\0dm1\n")
                                     << QStringLiteral("q2") + QChar(0) + QStringLiteral("dm1");
        QTest::newRow("replacement character that is really there")
            << QByteArray("[General]\nMapbox=q2\xef\xbf\xbd\n") << QStringLiteral("q2\uFFFD");
    }
    void handEditedFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        if (expected == openError)
            expected = RunboltError::cannotOpen(m_home->settingsFile()).message();
        TestHome::writeBytes(m_home->settingsFile(), file);
        QCOMPARE(readOutcome(QStringLiteral("Mapbox")), expected);
        // Reading changed nothing.
        QCOMPARE(TestHome::readBytes(m_home->settingsFile()), file);
    }

    // Texts the store wrote itself always read back, whatever they hold.
    void ownTextsReadBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("replacement character") << QStringLiteral("q2\uFFFDdm1");
        QTest::newRow("at sign and brackets") << QStringLiteral("@String(q2dm1)");
        QTest::newRow("backslash at the end") << QStringLiteral("C:\\quake2\\");
        QTest::newRow("line ends") << QStringLiteral("a\r\nb\nc\r");
        QTest::newRow("comma, semicolon, hash") << QStringLiteral("a,b;c#d");
    }
    void ownTextsReadBack()
    {
        QFETCH(QString, text);
        SettingsStore().WriteString(QStringLiteral("Mapbox"), text);
        SettingsStore().WriteString(QStringLiteral("Botbar"), QStringLiteral("3"));
        QCOMPARE(readOutcome(QStringLiteral("Mapbox")), text);
        QCOMPARE(readOutcome(QStringLiteral("Botbar")), QStringLiteral("3"));
    }

    // A write would make QSettings' guess for a trap stick (it rewrites the whole file,
    // one line per name, in UTF-8, without the lines it could not read): so none is made.
    void trapSurvivesAWrite_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name twice") << QByteArray("[General]\nTotal=532\nTotal=0\n")
                                    << invalidDataType(QStringLiteral("Total"));
        QTest::newRow("not utf-8")
            << QByteArray("[General]\nTotal=53\xb2\n") << invalidDataType(QStringLiteral("Total"));
        QTest::newRow("a line that is no value") << QByteArray("[General]\nTotal=532\nFragbar 15\n")
                                                 << failedToSet(QStringLiteral("Botbar"));
    }
    void trapSurvivesAWrite()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        TestHome::writeBytes(m_home->settingsFile(), file);
        QCOMPARE(errorOf([] { SettingsStore().WriteString(QStringLiteral("Botbar"), "4"); }),
                 expected);
        QCOMPARE(TestHome::readBytes(m_home->settingsFile()), file);
        QVERIFY(readOutcome(QStringLiteral("Total")) != QStringLiteral("532"));
        QVERIFY(readOutcome(QStringLiteral("Total")) != QStringLiteral("0"));
    }

    // The launch writes ten values before it reads the flags value: a flags value given
    // twice stops it at the first write, before any script is made.
    void launchStopsAtADoubledFlagsValue()
    {
        const QString game = m_home->makeGameDir();
        const QByteArray file =
            "[General]\nQuakelocation=" + game.toUtf8() + "\nTotal=532\nTotal=1\n";
        TestHome::writeBytes(m_home->settingsFile(), file);
        LaunchChoices choices;
        choices.Mapbox = QStringLiteral("q2dm1");
        choices.Deathmatch = true;
        QCOMPARE(errorOf([&] { runLaunchSequence(choices, false); }),
                 invalidDataType(QStringLiteral("Total")));
        QCOMPARE(TestHome::readBytes(m_home->settingsFile()), file);
        QCOMPARE(QDir(game + QStringLiteral("/baseq2")).entryList(QDir::Files | QDir::System),
                 QStringList());
    }

    // A store that cannot be read gives the open error for every value; it takes no
    // write either.
    void unreadableStore_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("the file is a directory") << "directory";
        QTest::newRow("the file may not be read") << "no rights";
    }
    void unreadableStore()
    {
        QFETCH(QString, setup);
        const QString file = m_home->settingsFile();
        const QString open = RunboltError::cannotOpen(file).message();
        if (setup == QLatin1String("directory")) {
            QVERIFY(QDir().mkpath(file));
            QCOMPARE(readOutcome(QStringLiteral("Mapbox")), open);
            QCOMPARE(readOutcome(QStringLiteral("Quakelocation")), open);
            QCOMPARE(errorOf([] { SettingsStore().WriteString(QStringLiteral("Mapbox"), "x"); }),
                     failedToSet(QStringLiteral("Mapbox")));
            QVERIFY(QFileInfo(file).isDir());
            return;
        }
        TestHome::writeBytes(file, "[General]\nMapbox=q2dm1\n");
        QVERIFY(QFile::setPermissions(file, {}));
        QVERIFY(openToAll(m_home->path()));
        const ChildOutcome outcome = runInChild([] {
            if (!dropRoot())
                return cannotDropRoot();
            return readOutcome(QStringLiteral("Mapbox")) + QLatin1Char('|') +
                   errorOf([] { SettingsStore().WriteString(QStringLiteral("Mapbox"), "x"); });
        });
        if (outcome.report == cannotDropRoot())
            QSKIP("running as root without the right to drop root's rights");
        QCOMPARE(outcome.report, open + QLatin1Char('|') + failedToSet(QStringLiteral("Mapbox")));
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));
        QCOMPARE(TestHome::readBytes(file), QByteArray("[General]\nMapbox=q2dm1\n"));
    }

    // A write the disk or the rights refuse fails with the store's error and leaves the
    // file byte for byte; the store still reads the earlier values.
    void refusedWriteKeepsTheFile_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("disk full at the first byte") << "full";
        QTest::newRow("disk full part-way") << "part-way";
        QTest::newRow("read-only file and folder") << "read-only";
        QTest::newRow("folder vanished, made again") << "vanished";
    }
    void refusedWriteKeepsTheFile()
    {
        QFETCH(QString, setup);
        const QString folder = QFileInfo(m_home->settingsFile()).absolutePath();
        {
            SettingsStore store;
            seedFirstRun(store);
            store.WriteString(QStringLiteral("Quakelocation"), QStringLiteral("/games/quake2"));
        }
        const QByteArray before = TestHome::readBytes(m_home->settingsFile());
        const QString longMap(4000, QLatin1Char('m'));
        if (setup == QLatin1String("read-only")) {
            QVERIFY(QFile::setPermissions(m_home->settingsFile(),
                                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther));
            QVERIFY(openToAll(m_home->path()));
            QVERIFY(openToAll(m_home->path(QStringLiteral("config"))));
        }
        const ChildOutcome outcome = runInChild([&] {
            if (setup == QLatin1String("full") && !limitFileSize(0))
                return QStringLiteral("<no file size limit>");
            // Room for the earlier file, not for the one with the long map name.
            if (setup == QLatin1String("part-way") && !limitFileSize(rlim_t(before.size() + 64)))
                return QStringLiteral("<no file size limit>");
            if (setup == QLatin1String("read-only") && !dropRoot())
                return cannotDropRoot();
            SettingsStore store;
            if (setup == QLatin1String("vanished") && !QDir(folder).removeRecursively())
                return QStringLiteral("<folder stayed>");
            const QString writeError =
                errorOf([&] { store.WriteString(QStringLiteral("Mapbox"), longMap); });
            // Later stores of the same run still read what the file holds.
            QString readBack;
            const QString readError =
                errorOf([&] { readBack = SettingsStore().read(Stored::Mapbox); });
            return writeError + QStringLiteral(" | ") +
                   (readError == noError() ? readBack : readError);
        });
        if (outcome.report == cannotDropRoot())
            QSKIP("running as root without the right to drop root's rights");
        QVERIFY2(WIFEXITED(outcome.status), "the writer did not end by itself");
        if (setup == QLatin1String("vanished")) {
            // The store makes its folder again, as opening the registry key creates it.
            QCOMPARE(outcome.report, noError() + QStringLiteral(" | ") + longMap);
            QCOMPARE(readOutcome(QStringLiteral("Mapbox")), longMap);
            return;
        }
        QCOMPARE(outcome.report,
                 failedToSet(QStringLiteral("Mapbox")) + QStringLiteral(" | q2dm1"));
        QCOMPARE(TestHome::readBytes(m_home->settingsFile()), before);
        QCOMPARE(readOutcome(QStringLiteral("Mapbox")), QStringLiteral("q2dm1"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden |
                                        QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("Ixo.conf")});
    }

private:
    std::unique_ptr<TestHome> m_home;
};

QTEST_GUILESS_MAIN(TestStoreFaults)
#include "test_storefaults.moc"
