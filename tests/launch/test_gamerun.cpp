// How a game directory's game runs on Linux: which Wine and which prefix, over fixture
// trees laid out as prefixes, launchers and Steam libraries lay them out, through the
// fake platform (the Wine on the search path and the environment are the fake's); and
// the one verdict the status line and the Find list give for each.
#include "fakeplatform.h"
#include "filetree.h"
#include "gamesearch/gamecheck.h"
#include "gamesearch/gamefinder.h"
#include "launch/gamerun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Files = FileTree; // below the home; "/" ending: a folder

// Each test lays a fixture tree under one temporary home and points a FakePlatform at it. It then
// checks howGameRuns together with the status texts from checkGameDir and lookAtGameDirectory. The
// launcher's status line and the Find list are held to the same verdict on the same directory.
class TestGameRun : public QObject
{
    Q_OBJECT

private:
    // All tests share this home. cleanup empties it and makes it again after every row, so the
    // path stays the same while each row starts from an empty tree.
    QTemporaryDir m_home;
    QString at(const QString &relative) const
    {
        // An empty relative path gives an empty string, not the home itself. A row that expects no
        // prefix therefore compares against an empty winePrefix.
        return relative.isEmpty() ? QString() : m_home.path() + QLatin1Char('/') + relative;
    }
    // On failure QVERIFY returns from this helper only. The test is marked failed, but the caller
    // goes on to its own checks.
    void lay(const Files &files) { QVERIFY(layFileTree(m_home.path(), files)); }
    // A Windows install of the game with the add-on, below the home.
    static Files game(const QString &directory)
    {
        // The program, a pak under baseq2 and a library under ixo. The verdicts every test expects
        // name both the game and the Ixo add-on for this tree.
        return {{directory + QStringLiteral("/quake2.exe"), "MZ\x90"},
                {directory + QStringLiteral("/baseq2/pak0.pak"), "PACK"},
                {directory + QStringLiteral("/ixo/gamex86.dll"), "MZ"}};
    }

private Q_SLOTS:
    // Runs after every test function and every data row. removeRecursively also deletes the home
    // folder itself, so mkpath must make it again before the next row lays its files.
    void cleanup()
    {
        QDir(m_home.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_home.path()));
    }

    // Each row gives the tree, the game directory, the WINEPREFIX value and the prefix the row
    // expects. An expected prefix that starts with "/" is compared as it is; any other is put
    // below the home.
    void choosesWineAndPrefix_data()
    {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QString>("gameDir");
        QTest::addColumn<QString>("environmentPrefix");
        QTest::addColumn<QString>("expectedPrefix"); // below the home; empty: none chosen

        // The game lies inside drive_c of a folder that also holds system.reg. The row expects
        // that folder, "pfx", even though WINEPREFIX names "/elsewhere".
        const QString drive = QStringLiteral("pfx/drive_c/Games/Quake2");
        Files prefix = game(drive);
        prefix.insert(QStringLiteral("pfx/system.reg"), "WINE REGISTRY");
        QTest::newRow("inside a prefix's drive_c") << prefix << drive << "/elsewhere"
                                                   << "pfx";

        // installed.json gives the game's path and the per-game config gives winePrefix, both
        // written with $HOME. The row expects them read against the fake home: the prefix folder
        // whose drive_c is laid here.
        Files heroic = game(QStringLiteral("Games/Heroic/Quake II"));
        heroic.insert(
            QStringLiteral(".config/heroic/gog_store/installed.json"),
            R"({"installed": [{"appName": "q2", "install_path": "$HOME/Games/Heroic/Quake II"}]})");
        heroic.insert(QStringLiteral(".config/heroic/GamesConfig/q2.json"),
                      R"({"q2": {"winePrefix": "$HOME/Games/Heroic/Prefixes/q2"}})");
        heroic.insert(QStringLiteral("Games/Heroic/Prefixes/q2/drive_c/"), {});
        QTest::newRow("made by Heroic") << heroic << "Games/Heroic/Quake II"
                                        << ""
                                        << "Games/Heroic/Prefixes/q2";

        // The Lutris game file names the exe inside the game directory and a prefix outside it.
        // The row expects that prefix, which has a drive_c laid.
        Files lutris = game(QStringLiteral("q2"));
        lutris.insert(QStringLiteral(".local/share/lutris/games/quake-ii-1.yml"),
                      "game:\n  exe: $HOME/q2/quake2.exe\n  prefix: $HOME/Games/quake-ii\n");
        lutris.insert(QStringLiteral("Games/quake-ii/drive_c/"), {});
        QTest::newRow("made by Lutris") << lutris << "q2"
                                        << ""
                                        << "Games/quake-ii";

        // Only an empty config file marks minigalaxy. The row expects the "prefix" folder inside
        // the game directory itself.
        Files minigalaxy = game(QStringLiteral("GOG Games/Quake II"));
        minigalaxy.insert(QStringLiteral(".config/minigalaxy/config.json"), "{}");
        minigalaxy.insert(QStringLiteral("GOG Games/Quake II/prefix/drive_c/"), {});
        QTest::newRow("made by minigalaxy") << minigalaxy << "GOG Games/Quake II"
                                            << ""
                                            << "GOG Games/Quake II/prefix";

        // The bottle lists the game's exe among its external programs. The row expects the bottle
        // folder, with its drive_c, as the prefix.
        const QString bottle = QStringLiteral(".local/share/bottles/bottles/Games");
        Files bottles = game(QStringLiteral("q2"));
        bottles.insert(bottle + QStringLiteral("/bottle.yml"),
                       "Name: Games\nExternal_Programs:\n  a1:\n    path: $HOME/q2/quake2.exe\n");
        bottles.insert(bottle + QStringLiteral("/drive_c/"), {});
        QTest::newRow("run by a bottle") << bottles << "q2"
                                         << "" << bottle;

        // The game lies in a Steam library's common folder, and a pfx with drive_c lies under
        // compatdata. The row expects that pfx over the WINEPREFIX of "/elsewhere".
        const QString library = QStringLiteral("lib/steamapps/common/Quake 2");
        Files steam = game(library);
        steam.insert(QStringLiteral("lib/steamapps/compatdata/2320/pfx/drive_c/"), {});
        QTest::newRow("Steam with compatdata") << steam << library << "/elsewhere"
                                               << "lib/steamapps/compatdata/2320/pfx";
        // No compatdata and an empty WINEPREFIX: the row expects no prefix, so winePrefix must be
        // empty.
        QTest::newRow("Steam without compatdata") << game(library) << library << ""
                                                  << "";
        // Nothing else names a prefix, so the row expects the environment's value as it stands.
        // Since it is absolute, it is compared without the home put in front.
        QTest::newRow("nothing at all, WINEPREFIX set") << game(QStringLiteral("q2")) << "q2"
                                                        << "/my/prefix"
                                                        << "/my/prefix";
        QTest::newRow("nothing at all") << game(QStringLiteral("q2")) << "q2"
                                        << ""
                                        << "";
    }
    // The fake's search path holds a wine, so every row expects ThroughWine.
    void choosesWineAndPrefix()
    {
        QFETCH(Files, files);
        QFETCH(QString, gameDir);
        QFETCH(QString, environmentPrefix);
        QFETCH(QString, expectedPrefix);
        lay(files);
        FakePlatform fake;
        fake.onPath.insert(QStringLiteral("wine"), QStringLiteral("/usr/bin/wine"));
        fake.environment.insert("HOME", m_home.path());
        // Empty XDG variables mean, by the XDG base-directory rules, that config and data lie
        // under HOME/.config and HOME/.local/share. Those are where the rows lay their launcher
        // files.
        fake.environment.insert("XDG_CONFIG_HOME", QString());
        fake.environment.insert("XDG_DATA_HOME", QString());
        fake.environment.insert("WINEPREFIX", environmentPrefix);

        // An empty second argument names no Wine in the settings, so the wine on the fake search
        // path is the one expected.
        const GameRun run = howGameRuns(at(gameDir), QString());
        QCOMPARE(run.way, GameRun::ThroughWine);
        QCOMPARE(run.program, at(gameDir) + QStringLiteral("/quake2.exe"));
        QCOMPARE(run.wine, QStringLiteral("/usr/bin/wine"));
        // Absolute expectations are compared as they are. Relative ones go through at(), which
        // turns the empty expectation into an empty string.
        QCOMPARE(run.winePrefix,
                 expectedPrefix.startsWith(QLatin1Char('/')) ? expectedPrefix : at(expectedPrefix));

        // One verdict: the status line and the Find list say the same of it.
        QCOMPARE(gameCheckText(checkGameDir(at(gameDir), QString())),
                 QStringLiteral("Quake 2 and the Ixo add-on found. It runs through Wine."));
        // Every row uses InstallSource::Steam here, which is why each expected text begins with
        // "Steam". The install found must carry the same prefix that howGameRuns chose.
        const std::optional<GameInstall> install =
            lookAtGameDirectory(at(gameDir), InstallSource::Steam);
        QVERIFY(install);
        QCOMPARE(installStatus(*install),
                 QStringLiteral("Steam · Windows program, runs through Wine · Ixo add-on found"));
        QCOMPARE(install->winePrefix, run.winePrefix);
    }

    // Each row gives the Wine named in the settings, the wine on the search path, the way expected
    // and the status line expected.
    void theWineProgramChosen_data()
    {
        QTest::addColumn<QString>("named");  // in the settings
        QTest::addColumn<QString>("onPath"); // wine on the search path
        QTest::addColumn<int>("way");
        QTest::addColumn<QString>("status");
        // The "/opt" name is swapped below for an executable file under the home. The named Wine
        // then exists and is expected over "/usr/bin/wine" on the search path.
        QTest::newRow("the one named") << "/opt/wine/bin/wine"
                                       << "/usr/bin/wine" << int(GameRun::ThroughWine)
                                       << "Quake 2 and the Ixo add-on found. It runs through Wine.";
        // The named Wine does not exist. The row expects NoWine even though wine is on the search
        // path: the search path does not stand in for a named program that fails.
        QTest::newRow("named, but it cannot run")
            << "/nowhere/wine"
            << "/usr/bin/wine" << int(GameRun::NoWine)
            << "Quake 2 for Windows found, but Wine is not installed to run it.";
        QTest::newRow("no Wine at all") << ""
                                        << "" << int(GameRun::NoWine)
                                        << "Quake 2 for Windows found, but Wine is not installed "
                                           "to run it.";
    }
    void theWineProgramChosen()
    {
        QFETCH(QString, named);
        QFETCH(QString, onPath);
        QFETCH(int, way);
        QFETCH(QString, status);
        lay(game(QStringLiteral("q2")));
        // Only names that begin with "/opt" are swapped. "/nowhere/wine" is passed on unchanged
        // and so names no file.
        if (named.startsWith(QLatin1String("/opt"))) {
            named = at(QStringLiteral("opt/wine"));
            lay({{QStringLiteral("opt/wine"), "#!/bin/sh\n"}});
            // Owner read and execute only, which is enough for the file to count as runnable.
            QFile(named).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        }
        FakePlatform fake;
        fake.onPath.insert(QStringLiteral("wine"), onPath);
        fake.environment.insert("WINEPREFIX", QString());
        const GameRun run = howGameRuns(at(QStringLiteral("q2")), named);
        QCOMPARE(int(run.way), way);
        if (run.way == GameRun::ThroughWine)
            QCOMPARE(run.wine, named);
        QCOMPARE(gameCheckText(checkGameDir(at(QStringLiteral("q2")), named)), status);
        // For NoWine, the message must begin with the full path of the game's program.
        if (run.way == GameRun::NoWine)
            QVERIFY(noWineMessage(run).startsWith(at(QStringLiteral("q2/quake2.exe")) +
                                                  QStringLiteral(" is a Windows program")));
        // The package hint is checked only when no Wine was named; the row with a named but
        // missing Wine does not assert it either way.
        if (named.isEmpty())
            QVERIFY(noWineMessage(run).contains(QStringLiteral("the package \"wine\"")));
    }

    // A quake2.exe that may be executed, as every file on an NTFS or exFAT disk may, is
    // still the Windows program, and a Linux program by that name runs as it is.
    void executeBitDoesNotMakeAWindowsProgramNative()
    {
        lay(game(QStringLiteral("q2")));
        // The execute bit is set as a Windows disk sets it, and the search path's wine is empty.
        // The verdict must be NoWine, not a native start.
        QFile(at(QStringLiteral("q2/quake2.exe")))
            .setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        FakePlatform fake;
        fake.onPath.insert(QStringLiteral("wine"), QString());
        QCOMPARE(howGameRuns(at(QStringLiteral("q2")), QString()).way, GameRun::NoWine);
        // GOG as the source gives the "GOG ·" opening of the status line.
        const std::optional<GameInstall> install =
            lookAtGameDirectory(at(QStringLiteral("q2")), InstallSource::Gog);
        QVERIFY(install);
        QCOMPARE(installStatus(*install),
                 QStringLiteral("GOG · Windows program, Wine is not installed"));
    }
};

QTEST_GUILESS_MAIN(TestGameRun)
#include "test_gamerun.moc"
