// What the launchers record about the games they installed: fixture trees laid out as
// each launcher lays out its own, read through the launchers' places of a home.
#include "filetree.h"
#include "gamesearch/launchers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using Files = FileTree; // below the home; "/" ending: a folder
using Installs = QList<LauncherInstall>;

class TestLaunchers : public QObject
{
    Q_OBJECT

private:
    // One temporary home shared by every test; cleanup empties it between runs.
    QTemporaryDir m_home;

    // Absolute path of a place below the home, the form launcherInstalls returns.
    QString at(const QString &relative) const
    {
        return m_home.path() + QLatin1Char('/') + relative;
    }

    // A failed layout ends only this helper, not the calling test.
    void lay(const Files &files) { QVERIFY(layFileTree(m_home.path(), files)); }

private Q_SLOTS:
    void installs_data()
    {
        QTest::addColumn<Files>("files");
        // An empty prefix in a row stands for no prefix, compared as a null QString.
        QTest::addColumn<QList<QStringList>>("expected"); // directory, prefix, launcher

        QTest::newRow("nothing at all") << Files{} << QList<QStringList>{};

        // "$HOME" in the launcher's files must be replaced by the home; the prefix is listed
        // because it holds drive_c.
        QTest::newRow("Heroic, Wine prefix")
            << Files{{".config/heroic/gog_store/installed.json",
                      R"({"installed": [{"appName": "1441704824", "platform": "windows",
                          "install_path": "$HOME/Games/Heroic/Quake II"}]})"},
                     {".config/heroic/GamesConfig/1441704824.json",
                      R"({"1441704824": {"winePrefix": "$HOME/Games/Heroic/Prefixes/Quake II",
                          "wineVersion": {"type": "wine"}}, "version": "v0"})"},
                     {"Games/Heroic/Prefixes/Quake II/drive_c/", {}}}
            << QList<QStringList>{
                   {"Games/Heroic/Quake II", "Games/Heroic/Prefixes/Quake II", "Heroic"}};

        // The winePrefix itself has no drive_c but its "pfx" folder does, so the prefix reported
        // is P/q2/pfx.
        QTest::newRow("Heroic Flatpak, Proton prefix holding pfx")
            << Files{{".var/app/com.heroicgameslauncher.hgl/config/heroic/gog_store/installed.json",
                      R"({"installed": [{"appName": "q2", "install_path": "$HOME/G/Quake II"}]})"},
                     {".var/app/com.heroicgameslauncher.hgl/config/heroic/GamesConfig/q2.json",
                      R"({"q2": {"winePrefix": "$HOME/P/q2"}})"},
                     {"P/q2/pfx/drive_c/", {}}}
            << QList<QStringList>{{"G/Quake II", "P/q2/pfx", "Heroic"}};

        // Without a GamesConfig file the prefix stays empty; "relative/B" is not an absolute path
        // and is dropped, while "../x" still lists "A".
        QTest::newRow("Heroic without a game config, and an appName that leaves the folder")
            << Files{{".config/heroic/gog_store/installed.json",
                      R"({"installed": [{"appName": "../x", "install_path": "$HOME/A"},
                                        {"appName": "b", "install_path": "relative/B"},
                                        {"appName": "c", "install_path": "$HOME/C"}]})"}}
            << QList<QStringList>{{"A", "", "Heroic"}, {"C", "", "Heroic"}};

        // The directory is the folder holding "exe", and "prefix" is taken as written once $HOME
        // is expanded.
        QTest::newRow("Lutris, data folder, program's folder")
            << Files{{".local/share/lutris/games/quake-ii-1700000000.yml",
                      "game:\n  exe: $HOME/Games/quake-ii/drive_c/GOG Games/Quake II/quake2.exe\n"
                      "  prefix: $HOME/Games/quake-ii\nname: Quake II\nrunner: wine\n"
                      "wine:\n  version: lutris-GE-Proton8-26-x86_64\n"}}
            << QList<QStringList>{
                   {"Games/quake-ii/drive_c/GOG Games/Quake II", "Games/quake-ii", "Lutris"}};

        // "working_dir" wins over the exe's folder; the indented line after it folds onto it with
        // one space, '' inside single quotes becomes one quote, the "exe" under system/env is
        // ignored and notes.txt is not read because it is not a .yml file.
        QTest::newRow("Lutris, config folder, working directory, quoted and folded")
            << Files{{".config/lutris/games/quake-2-1.yml",
                      "# made by hand\ngame:\n  args: '+set game ixo'\n"
                      "  exe: \"$HOME/Q2/quake2.exe\"\n  prefix: '$HOME/Wine prefixes/it''s q2'\n"
                      "  working_dir: $HOME/Q2 with a name\n    folded over two lines\n"
                      "system:\n  env:\n    exe: not/this\n"},
                     {".config/lutris/games/notes.txt", "game:\n  exe: /elsewhere/quake2.exe\n"}}
            << QList<QStringList>{
                   {"Q2 with a name folded over two lines", "Wine prefixes/it's q2", "Lutris"}};

        // An exe without a leading '/' and a "game" given as a sequence both yield nothing.
        QTest::newRow("Lutris, a relative program and a sequence are passed over")
            << Files{{".config/lutris/games/a.yml", "game:\n  exe: quake2.exe\n  prefix: /p\n"},
                     {".config/lutris/games/b.yml", "game:\n- exe: /x/quake2.exe\nrunner: wine\n"}}
            << QList<QStringList>{};

        // With no install_dir the home's "GOG Games" is searched, and only a game folder holding
        // prefix/drive_c is listed, so "Linux game" is not.
        QTest::newRow("minigalaxy, default folder")
            << Files{{".config/minigalaxy/config.json", R"({"lang": "en"})"},
                     {"GOG Games/Quake II/prefix/drive_c/", {}},
                     {"GOG Games/Linux game/", {}}}
            << QList<QStringList>{
                   {"GOG Games/Quake II", "GOG Games/Quake II/prefix", "minigalaxy"}};

        // The Flatpak's config gives install_dir, so "Spiele" is searched instead of "GOG Games".
        QTest::newRow("minigalaxy Flatpak, its own folder")
            << Files{{".var/app/io.github.sharkwouter.Minigalaxy/config/minigalaxy/config.json",
                      R"({"install_dir": "$HOME/Spiele"})"},
                     {"Spiele/Quake 2/prefix/drive_c/", {}}}
            << QList<QStringList>{{"Spiele/Quake 2", "Spiele/Quake 2/prefix", "minigalaxy"}};

        // The external program's path gives the directory (its folder "q2") and the bottle folder
        // is the prefix; "Empty" has no bottle.yml and is not listed.
        QTest::newRow("a bottle running a game outside it")
            << Files{{".local/share/bottles/bottles/Games/bottle.yml",
                      "Name: Games\nExternal_Programs:\n  4f1c:\n    executable: quake2.exe\n"
                      "    name: Quake II\n    path: $HOME/q2/quake2.exe\n"
                      "Environment_Variables: {}\n"},
                     {".local/share/bottles/bottles/Games/drive_c/", {}},
                     {".local/share/bottles/bottles/Empty/", {}}}
            << QList<QStringList>{{"q2", ".local/share/bottles/bottles/Games", "Bottles"}};
    }

    void installs()
    {
        QFETCH(Files, files);
        QFETCH(QList<QStringList>, expected);
        lay(files);
        Installs wanted;
        for (const QStringList &row : expected) {
            // Any name other than Heroic, Lutris or Bottles maps to Minigalaxy.
            const Launcher launcher = row.at(2) == QLatin1String("Heroic")   ? Launcher::Heroic
                                      : row.at(2) == QLatin1String("Lutris") ? Launcher::Lutris
                                      : row.at(2) == QLatin1String("Bottles")
                                          ? Launcher::Bottles
                                          : Launcher::Minigalaxy;
            wanted.append(
                {at(row.at(0)), row.at(1).isEmpty() ? QString() : at(row.at(1)), launcher});
        }
        // The comparison is on the whole list, so the order of the installs matters as well as
        // their contents.
        QCOMPARE(launcherInstalls(launcherPlaces(m_home.path())), wanted);
    }

    // Runs after every test function and each data row, so one row's files never reach the next;
    // removeRecursively deletes the home itself, which is why it is made again.
    void cleanup()
    {
        QDir(m_home.path()).removeRecursively();
        QVERIFY(QDir().mkpath(m_home.path()));
    }

    // Bottles gives the bottle folder holding drive_c and minigalaxy the game's prefix folder, in
    // that order.
    void prefixesOfTheLaunchers()
    {
        lay({{".local/share/bottles/bottles/Games/bottle.yml", "Name: Games\n"},
             {".local/share/bottles/bottles/Games/drive_c/", {}},
             {".config/minigalaxy/config.json", "{}"},
             {"GOG Games/Quake II/prefix/drive_c/", {}}});
        QCOMPARE(launcherPrefixes(launcherPlaces(m_home.path())),
                 QStringList(
                     {at(".local/share/bottles/bottles/Games"), at("GOG Games/Quake II/prefix")}));
    }

    void steamCompatPrefix_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("expected");
        // The prefix is looked for as steamapps/compatdata/2320/pfx beside the game's "common"
        // folder.
        QTest::newRow("with compatdata") << "lib/steamapps/common/Quake 2"
                                         << "lib/steamapps/compatdata/2320/pfx/"
                                         << "lib/steamapps/compatdata/2320/pfx";
        // Only compatdata/2321 exists, which is not this game's, so no prefix is found.
        QTest::newRow("without compatdata") << "lib/steamapps/common/Quake 2"
                                            << "lib/steamapps/compatdata/2321/pfx/"
                                            << "";
        QTest::newRow("an older library's SteamApps") << "lib/SteamApps/common/quake 2"
                                                      << "lib/SteamApps/compatdata/2320/pfx/"
                                                      << "lib/SteamApps/compatdata/2320/pfx";
        // Without a steamapps "common" folder above the game, a compatdata folder nearby is not
        // used.
        QTest::newRow("not in a library") << "Games/Quake 2"
                                          << "Games/compatdata/2320/pfx/"
                                          << "";
    }

    void steamCompatPrefix()
    {
        QFETCH(QString, game);
        QFETCH(QString, made);
        QFETCH(QString, expected);
        // Lays out the game folder and the candidate prefix as folders, each ending in '/'.
        lay({{game + QLatin1Char('/'), {}}, {made, {}}});
        // "::" picks the free function over this slot of the same name.
        QCOMPARE(::steamCompatPrefix(at(game)), expected.isEmpty() ? QString() : at(expected));
    }
};

QTEST_GUILESS_MAIN(TestLaunchers)
#include "test_launchers.moc"
