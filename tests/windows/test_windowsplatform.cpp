// What only Windows does: the settings live in the registry key, the game is started
// with CreateProcessW and its exact command line, paths carry drive letters and
// backslashes, and file names are the same whatever their case.
#include "app/settingsstore.h"
#include "app/storedvalues.h"
#include "app/textfile.h"
#include "bots/roster.h"
#include "crlffile.h"
#include "errortext.h"
#include "launch/launchsequence.h"
#include "launchfixtures.h"
#include "standin.h"
#include "storedtext.h"
#include "testhome.h"

#include <QtTest>

#include <windows.h>

namespace {

const wchar_t *const RunboltKey = L"SOFTWARE\\Runbolt\\Ixo";

// A value of the key as the registry holds it: its type and its text (for REG_SZ).
struct RegistryValue
{
    DWORD type = REG_NONE;
    QString text;
    bool present = false;
};

RegistryValue registryValue(const QString &name)
{
    RegistryValue value;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, RunboltKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return value;
    wchar_t data[1024] = {};
    DWORD size = sizeof data - sizeof(wchar_t);
    if (RegQueryValueExW(key, reinterpret_cast<const wchar_t *>(name.utf16()), nullptr, &value.type,
                         reinterpret_cast<BYTE *>(data), &size) == ERROR_SUCCESS) {
        value.present = true;
        if (value.type == REG_SZ)
            value.text = QString::fromWCharArray(data);
    }
    RegCloseKey(key);
    return value;
}

int registryValueCount()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, RunboltKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return 0;
    DWORD count = 0;
    RegQueryInfoKeyW(key, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count, nullptr,
                     nullptr, nullptr, nullptr);
    RegCloseKey(key);
    return int(count);
}

void setRegistryDword(const QString &name, DWORD number)
{
    HKEY key = nullptr;
    QCOMPARE(RegCreateKeyExW(HKEY_CURRENT_USER, RunboltKey, 0, nullptr, 0, KEY_WRITE, nullptr, &key,
                             nullptr),
             LONG(ERROR_SUCCESS));
    QCOMPARE(RegSetValueExW(key, reinterpret_cast<const wchar_t *>(name.utf16()), 0, REG_DWORD,
                            reinterpret_cast<const BYTE *>(&number), sizeof number),
             LONG(ERROR_SUCCESS));
    RegCloseKey(key);
}

void storeGameDirectory(const QString &directory)
{
    SettingsStore store;
    store.write(ValuesToStore().text(Stored::Quakelocation, directory));
}

} // namespace

class TestWindowsPlatform : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(standinGame()).isFile(), "RUNBOLT_STANDIN_GAME names no program");
    }

    void init()
    {
        m_home = std::make_unique<TestHome>();
        m_record = m_home->path(QStringLiteral("record.txt"));
        qputenv("RUNBOLT_STANDIN_RECORD", QFile::encodeName(m_record));
        m_game = m_home->makeGameDir();
        m_cwd = QDir::currentPath();
    }

    void cleanup()
    {
        QDir::setCurrent(m_cwd);
        m_home.reset();
    }

    void storeIsTheRegistryKey()
    {
        QCOMPARE(SettingsStore::location(),
                 QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Runbolt\\Ixo"));
        QCOMPARE(registryValueCount(), 0);
        SettingsStore store;
        seedFirstRun(store);
        // Every seeded value is a string value of the key, the game directory none.
        int seeded = 0;
        for (const StoredValue *value : Stored::all) {
            const RegistryValue held = registryValue(latin1(value->name));
            if (value->seed.empty()) {
                QVERIFY2(!held.present, value->name.data());
                continue;
            }
            ++seeded;
            QCOMPARE(held.type, DWORD(REG_SZ));
            QCOMPARE(held.text, latin1(value->seed));
        }
        QCOMPARE(registryValueCount(), seeded);
        // The registry tells no case apart in names.
        QCOMPARE(storedText(QStringLiteral("BOTBAR"), QStringLiteral("-")),
                 latin1(Stored::Botbar.seed));
    }

    void valueOfAnotherTypeIsRefused()
    {
        setRegistryDword(QStringLiteral("Quakelocation"), 7);
        QCOMPARE(errorOf([] { SettingsStore().read(Stored::Quakelocation); }),
                 QStringLiteral("Invalid data type for 'Quakelocation'"));
        // The launch stores its ten values, then meets the refused game directory.
        QVERIFY(installStandin(m_game, QStringLiteral("quake2.exe")));
        QCOMPARE(errorOf([] { runLaunchSequence(firstRun(), false); }),
                 QStringLiteral("Invalid data type for 'Quakelocation'"));
        QCOMPARE(registryValue(QStringLiteral("Mapbox")).text, QStringLiteral("q2dm1"));
        QVERIFY(standinRuns(m_record).isEmpty());
    }

    // The whole launch with a game directory written the Windows way: the ten values
    // land in the key as strings, the script in baseq2 byte for byte (the engine finds
    // it as "runbolt.tmp" without any link), and the game runs from its directory with
    // exactly the fixed command line.
    void launchFromADriveLetterPath_data()
    {
        QTest::addColumn<QString>("spelling");
        QTest::newRow("backslashes") << "native";
        QTest::newRow("forward slashes") << "slashes";
        QTest::newRow("other case") << "upper";
        QTest::newRow("trailing backslash") << "trailing";
    }
    void launchFromADriveLetterPath()
    {
        QFETCH(QString, spelling);
        QVERIFY(installStandin(m_game, QStringLiteral("quake2.exe")));
        QString stored = QDir::toNativeSeparators(m_game);
        QVERIFY2(stored.size() > 3 && stored.at(1) == QLatin1Char(':'), qPrintable(stored));
        if (spelling == QLatin1String("slashes"))
            stored = QDir::fromNativeSeparators(stored);
        else if (spelling == QLatin1String("upper"))
            stored = stored.toUpper();
        else if (spelling == QLatin1String("trailing"))
            stored += QLatin1Char('\\');
        storeGameDirectory(stored);

        LaunchChoices choices = firstRun();
        QCOMPARE(runLaunchSequence(choices, true), GameStart::Started);
        QTRY_COMPARE_WITH_TIMEOUT(standinRuns(m_record).size(), 1, 20000);
        const StandinRun run = standinRuns(m_record).first();
        QCOMPARE(run.commandLine, QStringLiteral(" +set game ixo +deathmatch 1 +exec runbolt.tmp"));
        QCOMPARE(run.commandLine.size(), 46);
        QCOMPARE(QDir::cleanPath(QDir::fromNativeSeparators(run.cwd)).toLower(),
                 QDir::cleanPath(m_game).toLower());

        const QString baseq2 = m_game + QStringLiteral("/baseq2");
        QCOMPARE(QDir(baseq2).entryList(QDir::Files), QStringList{QStringLiteral("Runbolt.tmp")});
        const QByteArray script = TestHome::readBytes(baseq2 + QStringLiteral("/runbolt.tmp"));
        QCOMPARE(script, fileBytes(BuildLaunchScript(choices)));

        const QList<std::pair<const StoredValue *, QString>> stored10{
            {&Stored::Botbar, "3"},         {&Stored::Mapbox, "q2dm1"},
            {&Stored::Usecustommaps, "0"},  {&Stored::Useteamplay, "0"},
            {&Stored::Usefastweapons, "0"}, {&Stored::Useviewableweapons, "1"},
            {&Stored::Useixopath, "1"},     {&Stored::Deathmatch, "0"},
            {&Stored::Uselimits, "0"},      {&Stored::Closeonlaunch, "1"}};
        for (const auto &[value, text] : stored10) {
            const RegistryValue held = registryValue(latin1(value->name));
            QCOMPARE(held.type, DWORD(REG_SZ));
            QCOMPARE(held.text, text);
        }
    }

    // The program comes from the game directory only: nothing is searched for on the
    // PATH or in the working directory, and a start that fails is reported.
    void failedStartsAreReported_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::newRow("no quake2.exe") << "none";
        QTest::newRow("quake2.exe only on the PATH") << "path";
        QTest::newRow("quake2.exe only in the working directory") << "cwd";
        QTest::newRow("quake2.exe that is no program") << "text";
        QTest::newRow("quake2.exe a directory") << "directory";
    }
    void failedStartsAreReported()
    {
        QFETCH(QString, setup);
        const QString elsewhere = m_home->path(QStringLiteral("elsewhere"));
        QDir().mkpath(elsewhere);
        if (setup == QLatin1String("path")) {
            QVERIFY(installStandin(elsewhere, QStringLiteral("quake2.exe")));
            qputenv("PATH",
                    QFile::encodeName(QDir::toNativeSeparators(elsewhere)) + ';' + qgetenv("PATH"));
        } else if (setup == QLatin1String("cwd")) {
            QVERIFY(installStandin(elsewhere, QStringLiteral("quake2.exe")));
            QDir::setCurrent(elsewhere);
        } else if (setup == QLatin1String("text")) {
            TestHome::writeBytes(m_game + QStringLiteral("/quake2.exe"), "not a program\r\n");
        } else if (setup == QLatin1String("directory")) {
            QDir().mkpath(m_game + QStringLiteral("/quake2.exe"));
        }
        QCOMPARE(startGame(m_game), GameStart::NotStarted);
        // A start from a sentinel directory is the only one ever recorded.
        const QString sentinel = m_home->path(QStringLiteral("sentinel"));
        QDir().mkpath(sentinel);
        QVERIFY(installStandin(sentinel, QStringLiteral("quake2.exe")));
        QCOMPARE(startGame(sentinel), GameStart::Started);
        QTRY_COMPARE_WITH_TIMEOUT(standinRuns(m_record).size(), 1, 20000);
        QCOMPARE(QDir::fromNativeSeparators(standinRuns(m_record).first().cwd).toLower(),
                 QDir::cleanPath(sentinel).toLower());
    }

    // The roster keeps its bytes, CR LF and all, and is found whatever the case of its
    // name on disk.
    void rosterIsByteExact()
    {
        storeGameDirectory(QDir::toNativeSeparators(m_game));
        const QByteArray bytes =
            crlfFile({"Rex Male 3 SR male/grunt 50", "Tank Female 5 Team2 female/athena 75",
                      "Newbot Male 3 SR 1 50"});
        TestHome::writeBytes(m_game + QStringLiteral("/ixo/BOTNAMES.CFG"), bytes);
        BotRosterTable roster;
        Readbotfile(roster);
        QCOMPARE(roster.Botcount, 2);
        QCOMPARE(roster.Botroster.at(1).skin, QStringLiteral("female/athena"));
        Writebotfile(roster);
        QCOMPARE(QDir(m_game + QStringLiteral("/ixo")).entryList(QDir::Files).size(), 1);
        QCOMPARE(TestHome::readBytes(m_game + QStringLiteral("/ixo/botnames.cfg")), bytes);
    }

private:
    std::unique_ptr<TestHome> m_home;
    QString m_record;
    QString m_game;
    QString m_cwd;
};

QTEST_GUILESS_MAIN(TestWindowsPlatform)
#include "test_windowsplatform.moc"
