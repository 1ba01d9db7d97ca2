// Finding Quake 2 the Windows way, in the test's own registry: Steam's folder from the
// value Steam writes for the current user, a library its list names on the test's drive
// (in Windows' own form, backslashes escaped), and GOG's keys, one per game, of which one
// holds Quake II (under its own id), one another game and one a folder on a network share;
// then GOG's key for the 2023 release naming a folder on another drive, D:\Games\Quake II.
#include "gamesearch/gamefinder.h"
#include "platform/platform.h"
#include "steamfiles.h"
#include "testhome.h"

#include <QFileInfo>
#include <QSettings>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>

#include <windows.h>

namespace {

const QString GogGames = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\GOG.com\\Games");

// The installs below the home, one line each: the directory relative to the home and
// the status the menu shows.
QString rendered(const QList<GameInstall> &installs, const QString &home)
{
    QStringList lines;
    // The installs are listed at their real folders, the home's too.
    const QString below =
        QDir::toNativeSeparators(QFileInfo(home).canonicalFilePath()) + QLatin1Char('\\');
    for (const GameInstall &install : installs) {
        if (install.directory.startsWith(below, Qt::CaseInsensitive))
            lines.append(install.directory.mid(below.size()) + QStringLiteral(": ") +
                         installStatus(install));
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestWindowsGameFinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_home = std::make_unique<TestHome>(); }
    void cleanup()
    {
        // GOG's keys as the test found them: the test's games gone.
        QSettings games(GogGames, QSettings::Registry32Format);
        for (const char *id : {"1441704824", "1947927225", "1435828198", "1207658930"})
            games.remove(QLatin1String(id));
        m_steamPath.reset();
        m_home.reset();
    }

    void findsSteamAndGogThroughTheRegistry()
    {
        const QString steam = m_home->path(QStringLiteral("Steam"));
        const QString library = m_home->path(QStringLiteral("Library"));
        QVERIFY(steamfiles::writeLibraryList(
            steam, {QDir::toNativeSeparators(steam), QDir::toNativeSeparators(library)}));
        m_steamPath = std::make_unique<steamfiles::SteamPathInRegistry>(steam);
        const QString steamGame = steamfiles::installQuakeII(library);
        for (const char *file : {"quake2.exe", "baseq2/pak0.pak", "ixo/gamex86.dll"})
            QVERIFY(steamfiles::write(steamGame + QLatin1Char('/') + QLatin1String(file), "x"));

        const QString gogGame = m_home->path(QStringLiteral("GOG Games/Quake II"));
        for (const char *file : {"quake2.exe", "baseq2/pak0.pak"})
            QVERIFY(steamfiles::write(gogGame + QLatin1Char('/') + QLatin1String(file), "x"));
        const QString otherGame = m_home->path(QStringLiteral("GOG Games/Quake"));
        for (const char *file : {"quake.exe", "id1/pak0.pak"})
            QVERIFY(steamfiles::write(otherGame + QLatin1Char('/') + QLatin1String(file), "x"));
        {
            QSettings games(GogGames, QSettings::Registry32Format);
            const std::tuple<const char *, QString, QString> keys[] = {
                {"1441704824", QStringLiteral("Quake II"), QDir::toNativeSeparators(gogGame)},
                {"1435828198", QStringLiteral("Quake II"),
                 QStringLiteral("\\\\server\\games\\Quake II")},
                {"1207658930", QStringLiteral("Quake"), QDir::toNativeSeparators(otherGame)}};
            for (const auto &[id, name, path] : keys) {
                games.setValue(QLatin1String(id) + QStringLiteral("/gameName"), name);
                games.setValue(QLatin1String(id) + QStringLiteral("/path"), path);
            }
        }

        QCOMPARE(rendered(findGameInstalls(placesOfThisSystem()), m_home->path()),
                 QStringLiteral("Library\\steamapps\\common\\Quake 2: Steam · Ixo add-on found\n"
                                "GOG Games\\Quake II: GOG · no Ixo add-on"));
    }

    // The folder a GOG key names on another drive: D: substituted for the test's home,
    // the game listed at its real folder. Wine's drive letters are its prefix's links,
    // which a substituted drive does not make: under Wine the test run's prefix has a
    // drive D: of its own (RUNBOLT_TEST_DRIVE_D), which the test fills.
    void findsGogsFolderOnAnotherDrive()
    {
        QString gogGame = m_home->path(QStringLiteral("Games/Quake II"));
        std::function<void()> undefine;
        if (qEnvironmentVariableIsSet("RUNBOLT_TEST_DRIVE_D")) {
            // Under Wine the prefix's drive D: is a folder of the test run's own.
            gogGame = QStringLiteral("D:/Games/Quake II");
            undefine = [] { QDir(QStringLiteral("D:/Games")).removeRecursively(); };
        } else {
            const std::wstring home = QDir::toNativeSeparators(m_home->path()).toStdWString();
            if ((GetLogicalDrives() & (1u << ('D' - 'A'))) != 0)
                QSKIP("drive D: is in use here");
            QVERIFY(DefineDosDeviceW(0, L"D:", home.c_str()));
            undefine = [home] {
                DefineDosDeviceW(DDD_REMOVE_DEFINITION | DDD_EXACT_MATCH_ON_REMOVE, L"D:",
                                 home.c_str());
            };
        }
        const auto undo = qScopeGuard([&] { undefine(); });
        for (const char *file : {"quake2.exe", "baseq2/pak0.pak"})
            QVERIFY(steamfiles::write(gogGame + QLatin1Char('/') + QLatin1String(file), "x"));
        const bool reached = QFileInfo::exists(QStringLiteral("D:\\Games\\Quake II\\quake2.exe"));
        if (!reached && !qEnvironmentVariableIsSet("RUNBOLT_TEST_DRIVE_D"))
            QSKIP("a substituted drive reaches no file here");
        QVERIFY(reached);
        {
            QSettings games(GogGames, QSettings::Registry32Format);
            games.setValue(QStringLiteral("1947927225/gameName"), QStringLiteral("Quake II"));
            games.setValue(QStringLiteral("1947927225/path"),
                           QStringLiteral("D:\\Games\\Quake II"));
        }
        const QList<GameInstall> installs = findGameInstalls(placesOfThisSystem());
        const auto found =
            std::find_if(installs.begin(), installs.end(), [](const GameInstall &install) {
                return install.source == InstallSource::Gog;
            });
        QVERIFY(found != installs.end());
        QCOMPARE(platform().fileIdentity(found->directory), platform().fileIdentity(gogGame));
    }

    void networkSharesAreNotFollowed()
    {
        QVERIFY(platform().onNetworkShare(QStringLiteral("\\\\server\\games\\Quake II")));
        QVERIFY(platform().onNetworkShare(QStringLiteral("//server/games/Quake II")));
        QVERIFY(platform().onNetworkShare(QStringLiteral("\\\\?\\UNC\\server\\games")));
        QVERIFY(!platform().onNetworkShare(QStringLiteral("\\\\?\\C:\\Games\\Quake2")));
        QVERIFY(!platform().onNetworkShare(m_home->path()));
    }

    // A folder is itself whichever way its path is spelled: in other case, in the long
    // form, or through another drive that reaches it; so a GOG game also reached through
    // such a drive below the common folders is listed once.
    void aFolderReachedTwoWaysIsListedOnce()
    {
        const QString gogGame = m_home->path(QStringLiteral("GOG Games/Quake II"));
        for (const char *file : {"quake2.exe", "baseq2/pak0.pak"})
            QVERIFY(steamfiles::write(gogGame + QLatin1Char('/') + QLatin1String(file), "x"));
        const QString native = QDir::toNativeSeparators(gogGame);
        const QString identity = platform().fileIdentity(native);
        QVERIFY(!identity.isEmpty());
        QCOMPARE(platform().fileIdentity(native.toUpper()), identity);
        QCOMPARE(platform().fileIdentity(QStringLiteral("\\\\?\\") + native), identity);
        QVERIFY(platform().fileIdentity(m_home->path()) != identity);
        QVERIFY(platform().fileIdentity(m_home->path(QStringLiteral("none"))).isEmpty());

        // The home through another drive: under Wine its drive Z:, the whole file
        // system (a substituted drive reaches no file there); on Windows one substituted.
        QString throughDrive;
        const std::wstring home = QDir::toNativeSeparators(m_home->path()).toStdWString();
        using UnixName = char *(__cdecl *)(const wchar_t *);
        const auto unixName = reinterpret_cast<UnixName>(reinterpret_cast<void (*)()>(
            GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
        if (unixName) {
            char *name = unixName(home.c_str());
            QVERIFY(name);
            throughDrive = QStringLiteral("Z:") + QDir::toNativeSeparators(QFile::decodeName(name));
            HeapFree(GetProcessHeap(), 0, name);
        } else {
            QVERIFY(DefineDosDeviceW(0, L"R:", home.c_str()));
            throughDrive = QStringLiteral("R:");
        }
        const auto undefine = qScopeGuard([&] {
            if (!unixName)
                DefineDosDeviceW(DDD_REMOVE_DEFINITION | DDD_EXACT_MATCH_ON_REMOVE, L"R:",
                                 home.c_str());
        });
        throughDrive += QStringLiteral("\\GOG Games\\Quake II");
        QVERIFY(QFileInfo::exists(throughDrive + QStringLiteral("\\quake2.exe")));
        QCOMPARE(platform().fileIdentity(throughDrive), identity);
        const QList<GameInstall> installs =
            findGameInstalls({.gogFolders = [&] { return QStringList{native}; },
                              .commonFolders = [&] { return QStringList{throughDrive}; }});
        QCOMPARE(installs.size(), 1);
        QCOMPARE(installs.at(0).directory,
                 QDir::toNativeSeparators(QFileInfo(native).canonicalFilePath()));
        QCOMPARE(installs.at(0).source, InstallSource::Gog);
    }

private:
    std::unique_ptr<TestHome> m_home;
    std::unique_ptr<steamfiles::SteamPathInRegistry> m_steamPath;
};

QTEST_GUILESS_MAIN(TestWindowsGameFinder)
#include "test_windowsgamefinder.moc"
