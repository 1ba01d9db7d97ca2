// The search for installed games over a tree of fixtures: a Steam installation with two
// libraries, a Flatpak one, a library without its manifest, GOG's folders, the launchers'
// records (Heroic, Lutris, minigalaxy, a bottle), Wine prefixes (one whose registry files
// name a folder on another drive letter, one of Proton's in compatdata), and decoys (the
// re-release beside the classic game, a baseq2 without pak0.pak, another game laid out
// alike, folders and lists that cannot be read, links that loop, FIFOs where files
// belong). Then Windows' places, through a fake platform that is a Windows system.
// The search runs in a child that has given up root's rights, so that permission bits
// hold, and within a deadline, so that a wait on a FIFO would show as a failure rather
// than a hang. Then the search away from the window's thread: a source that hangs is
// given up, and what it finds later is dropped.
#include "fakeplatform.h"
#include "faultchild.h"
#include "gamesearch/gamefinder.h"
#include "gamesearch/gamesearch.h"
#include "steamfiles.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <QHash>

#include <atomic>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using RegistryKeys = QList<std::pair<const char *, QList<std::pair<const char *, const char *>>>>;

// A registry file as Wine writes it: each key (backslashes escaped) with its time, and
// its values as name and data (written as they stand).
QByteArray wineRegistry(const RegistryKeys &keys)
{
    QByteArray text = "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n"
                      "#arch=win64\n";
    for (const auto &[key, values] : keys) {
        text +=
            "\n[" + QByteArray(key).replace("\\", "\\\\") + "] 1700000000\n#time=1d9a1b2c3d4e5f6\n";
        for (const auto &[name, data] : values)
            text += "\"" + QByteArray(name) + "\"=" + data + "\n";
    }
    return text;
}

const QByteArray LinuxProgram = QByteArray("\x7f"
                                           "ELF",
                                           4) +
                                QByteArray(60, '\0');
const QByteArray WindowsProgram = QByteArray("MZ") + QByteArray(62, '\0');

// The fixture's tree, paths relative to its root.
class Tree
{
public:
    QString root() const { return m_dir.path(); }
    QString path(const QString &relative) const { return root() + QLatin1Char('/') + relative; }

    void file(const QString &relative, const QByteArray &bytes = "data", mode_t mode = 0644)
    {
        QVERIFY(steamfiles::write(path(relative), bytes));
        QCOMPARE(::chmod(QFile::encodeName(path(relative)).constData(), mode), 0);
    }
    void directory(const QString &relative, mode_t mode = 0755)
    {
        QVERIFY(QDir().mkpath(path(relative)));
        QCOMPARE(::chmod(QFile::encodeName(path(relative)).constData(), mode), 0);
        if (mode != 0755)
            m_restrained.prepend(relative);
    }
    // A file nobody may read.
    void lock(const QString &relative)
    {
        QCOMPARE(::chmod(QFile::encodeName(path(relative)).constData(), 0), 0);
    }
    void link(const QString &relative, const QString &target)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path(relative)).absolutePath()));
        QCOMPARE(::symlink(QFile::encodeName(target).constData(),
                           QFile::encodeName(path(relative)).constData()),
                 0);
    }
    void fifo(const QString &relative)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path(relative)).absolutePath()));
        QCOMPARE(::mkfifo(QFile::encodeName(path(relative)).constData(), 0644), 0);
    }
    // A game directory: "quake2" (a Linux program), "quake2.exe" (a Windows one), "+x"
    // after either for one that may be executed, "pak0", "ixo/<library>".
    void game(const QString &relative, const QStringList &parts)
    {
        directory(relative + QStringLiteral("/baseq2"));
        for (QString part : parts) {
            const bool runnable = part.endsWith(QLatin1String("+x"));
            if (runnable)
                part.chop(2);
            if (part == QLatin1String("quake2"))
                file(relative + QStringLiteral("/quake2"), LinuxProgram, runnable ? 0755 : 0644);
            else if (part == QLatin1String("quake2.exe"))
                file(relative + QStringLiteral("/quake2.exe"), WindowsProgram,
                     runnable ? 0755 : 0644);
            else if (part == QLatin1String("pak0"))
                file(relative + QStringLiteral("/baseq2/pak0.pak"));
            else
                file(relative + QLatin1Char('/') + part);
        }
    }

    // Quake II as Steam installs it in the library, with the add-on, ready to run.
    void steamGame(const QString &library)
    {
        QVERIFY(!steamfiles::installQuakeII(path(library)).isEmpty());
        game(library + QStringLiteral("/steamapps/common/Quake 2"),
             {"quake2+x", "pak0", "ixo/game.so"});
    }

    // Gives the restrained directories their rights back, so that the tree can go.
    ~Tree()
    {
        for (const QString &relative : std::as_const(m_restrained))
            ::chmod(QFile::encodeName(path(relative)).constData(), 0755);
    }

private:
    QTemporaryDir m_dir;
    QStringList m_restrained;
};

// The installs below the tree, one line each: the directory relative to the tree, the
// status the menu shows, what the directory holds, and the prefix it runs in.
QString rendered(const QList<GameInstall> &installs, const QString &tree)
{
    const QString root = QFileInfo(tree).canonicalFilePath();
    QStringList lines;
    for (const GameInstall &install : installs) {
        const QString directory = QDir::fromNativeSeparators(install.directory);
        if (!directory.startsWith(root + QLatin1Char('/')))
            continue; // what the machine itself holds
        QStringList holds;
        const std::pair<bool, const char *> facts[] = {{install.windowsProgram, "quake2.exe"},
                                                       {install.nativeProgram, "quake2"},
                                                       {install.runs, "runs"},
                                                       {install.pak0, "pak0"},
                                                       {install.ixo, "ixo"},
                                                       {install.baseq2Writable, "writable"}};
        for (const auto &[fact, name] : facts) {
            if (fact)
                holds.append(QLatin1String(name));
        }
        QString line = QStringLiteral("%1: %2 [%3]")
                           .arg(directory.mid(root.size() + 1), installStatus(install),
                                holds.join(QLatin1Char(' ')));
        if (!install.winePrefix.isEmpty())
            line += QStringLiteral(" in ") +
                    QDir::cleanPath(install.winePrefix).mid(QDir::cleanPath(tree).size() + 1);
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

FindPlaces under(const QString &root, const QStringList &relative)
{
    QStringList paths;
    for (const QString &path : relative)
        paths.append(root + QLatin1Char('/') + path);
    return [paths] { return paths; };
}

const QString Classic =
    QStringLiteral("drive2/SteamLibrary/steamapps/common/Quake 2: Steam · Ixo add-on found "
                   "[quake2.exe quake2 runs pak0 ixo writable]");
const QString Flatpak = QStringLiteral(
    "home/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/common/Quake 2: "
    "Steam · Ixo add-on found [quake2 runs pak0 ixo writable]");
const QString Gog = QStringLiteral(
    "home/GOG Games/Quake II: GOG · Windows program, Wine is not installed [quake2.exe pak0 ixo "
    "writable]");
const QString WindowsGame =
    QStringLiteral("Windows program, Wine is not installed [quake2.exe pak0 writable]");
// Its ixo holds the add-on's Windows library, which the Windows game loads.
const QString WineSteam = QStringLiteral(
    "winedrive/SteamLibrary/steamapps/common/Quake 2: Wine · Windows program, Wine is not "
    "installed [quake2.exe pak0 ixo writable] in home/.wine");
const QString WineGog = QStringLiteral("home/.wine/drive_c/GOG Games/Quake II: Wine · ") +
                        WindowsGame + QStringLiteral(" in home/.wine");
// A folder of the player's choice on the prefix's drive E:, as its GOG key names it.
const QString WineRegistry = QStringLiteral("winedrive-e/Spiele/Q2: Wine · ") + WindowsGame +
                             QStringLiteral(" in home/.wine");
// Steam in the prefix where its user key says, not in Program Files.
const QString WineRegistrySteam =
    QStringLiteral("home/.wine/drive_c/Valve/steamapps/common/Quake 2: Wine · ") + WindowsGame +
    QStringLiteral(" in home/.wine");
const QString CopiedLibrary = QStringLiteral(
    "copied-steam/steamapps/common/Quake 2: Steam · Ixo add-on found [quake2 runs pak0 ixo "
    "writable]");
const QString Proton = QStringLiteral("home/.local/share/Steam/steamapps/compatdata/1234/pfx/"
                                      "drive_c/GOG Games/Quake II: Wine · ") +
                       WindowsGame +
                       QStringLiteral(" in home/.local/share/Steam/steamapps/compatdata/1234/pfx");
const QString Heroic = QStringLiteral("home/Games/Heroic/Quake II: GOG · ") + WindowsGame +
                       QStringLiteral(" in home/Games/Heroic/Prefixes/Quake II");
const QString Minigalaxy = QStringLiteral("home/GOG Games/Quake II Original: GOG · ") +
                           WindowsGame +
                           QStringLiteral(" in home/GOG Games/Quake II Original/prefix");
const QString Lutris = QStringLiteral("home/Games/quake-ii/drive_c/GOG Games/Quake II: Wine · ") +
                       WindowsGame + QStringLiteral(" in home/Games/quake-ii");
const QString Bottle =
    QStringLiteral("home/.local/share/bottles/bottles/Games/drive_c/Program Files (x86)/GOG "
                   "Galaxy/Games/Quake II: Wine · ") +
    WindowsGame + QStringLiteral(" in home/.local/share/bottles/bottles/Games");
const QString HomeFolder =
    QStringLiteral("home/quake2: Common folder · no pak0.pak [quake2 runs writable]");
const QString Yamagi = QStringLiteral("home/.yq2: Package · no Quake 2 program [pak0]");
const QString OldSteam = QStringLiteral(
    "old-library/steamapps/common/Quake 2: Steam · Ixo add-on found [quake2 runs pak0 ixo "
    "writable]");
const QString LockedList = QStringLiteral(
    "locked-steam/steamapps/common/Quake 2: Steam · Ixo add-on found [quake2 runs pak0 ixo "
    "writable]");

} // namespace

class TestGameFinder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // No Wine on the search path, whatever the machine has: a Windows install's
        // verdict is the same everywhere (the launch's own tests run the real Wine).
        qputenv("PATH", "/nonexistent");
        Tree &t = m_tree;
        const QString steam = QStringLiteral("home/.local/share/Steam");
        // Steam's own library, whose list names a second library, a link that loops
        // and a library in a folder nobody may enter, and whose manifest of Quake II
        // names a folder outside steamapps/common; manifests of other games beside it.
        QVERIFY(steamfiles::writeLibraryList(
            t.path(steam), {t.path(steam), t.path(QStringLiteral("drive2/SteamLibrary")),
                            t.path(QStringLiteral("loop-library")),
                            t.path(QStringLiteral("locked/SteamLibrary"))}));
        QVERIFY(
            steamfiles::installQuakeII(t.path(steam), QStringLiteral("../../../drive2")).size() >
            0);
        QVERIFY(steamfiles::writeManifest(t.path(steam), 2310, QStringLiteral("Quake"),
                                          QStringLiteral("Quake")));
        t.file(steam + QStringLiteral("/steamapps/common/Quake/quake.exe"), WindowsProgram);
        t.file(steam + QStringLiteral("/steamapps/common/Quake/id1/pak0.pak"));
        // The classic game, with the re-release in its subfolder.
        QVERIFY(
            !steamfiles::installQuakeII(t.path(QStringLiteral("drive2/SteamLibrary"))).isEmpty());
        const QString classic = QStringLiteral("drive2/SteamLibrary/steamapps/common/Quake 2");
        t.game(classic, {"quake2+x", "quake2.exe", "pak0", "ixo/game.so"});
        t.game(classic + QStringLiteral("/rerelease"),
               {"quake2ex_steam.exe", "pak0", "ixo/game_x64.dll"});
        t.link(QStringLiteral("loop-library"), t.path(QStringLiteral("loop-library2")));
        t.link(QStringLiteral("loop-library2"), t.path(QStringLiteral("loop-library")));
        QVERIFY(
            !steamfiles::installQuakeII(t.path(QStringLiteral("locked/SteamLibrary"))).isEmpty());
        t.game(QStringLiteral("locked/SteamLibrary/steamapps/common/Quake 2"),
               {"quake2+x", "pak0", "ixo/game.so"});
        t.directory(QStringLiteral("locked"), 0);
        // Steam's link to its folder, and the Flatpak's Steam with one library.
        t.link(QStringLiteral("home/.steam/steam"), QStringLiteral("../.local/share/Steam"));
        const QString flatpak =
            QStringLiteral("home/.var/app/com.valvesoftware.Steam/.local/share/Steam");
        QVERIFY(!steamfiles::installQuakeII(t.path(flatpak)).isEmpty());
        t.game(flatpak + QStringLiteral("/steamapps/common/Quake 2"),
               {"quake2+x", "pak0", "ixo/gamex86_64.so"});
        // GOG's folder for Quake II, and another game's laid out alike.
        t.game(QStringLiteral("home/GOG Games/Quake II"),
               {"quake2.exe+x", "pak0", "ixo/gamex86.dll"});
        t.file(QStringLiteral("home/GOG Games/Quake/quake.exe"), WindowsProgram, 0755);
        t.file(QStringLiteral("home/GOG Games/Quake/id1/pak0.pak"));
        // Folders of the home: a game whose pak0.pak is a FIFO, a link to itself, a
        // baseq2 holding a configuration only, and Yamagi Quake II's data, read-only.
        t.game(QStringLiteral("home/quake2"), {"quake2+x"});
        t.fifo(QStringLiteral("home/quake2/baseq2/pak0.pak"));
        t.link(QStringLiteral("home/Quake2"), t.path(QStringLiteral("home/Quake2")));
        t.file(QStringLiteral("home/games/quake2/baseq2/config.cfg"));
        t.file(QStringLiteral("home/.yq2/baseq2/pak0.pak"));
        t.directory(QStringLiteral("home/.yq2/baseq2"), 0555);
        // A Wine prefix: Steam on its drive C: with a library on drive D: (and one on a
        // share), and GOG's default folder.
        const QString wineSteam = QStringLiteral("home/.wine/drive_c/Program Files (x86)/Steam");
        QVERIFY(steamfiles::writeLibraryList(t.path(wineSteam),
                                             {QStringLiteral("C:\\Program Files (x86)\\Steam"),
                                              QStringLiteral("D:\\SteamLibrary"),
                                              QStringLiteral("\\\\server\\games\\SteamLibrary")}));
        t.link(QStringLiteral("home/.wine/dosdevices/c:"), QStringLiteral("../drive_c"));
        t.link(QStringLiteral("home/.wine/dosdevices/d:"), t.path(QStringLiteral("winedrive")));
        QVERIFY(!steamfiles::installQuakeII(t.path(QStringLiteral("winedrive/SteamLibrary")))
                     .isEmpty());
        t.game(QStringLiteral("winedrive/SteamLibrary/steamapps/common/Quake 2"),
               {"quake2.exe", "pak0", "ixo/gamex86.dll"});
        t.game(QStringLiteral("home/.wine/drive_c/GOG Games/Quake II"), {"quake2.exe", "pak0"});
        // An older Steam installation, whose folder is SteamApps, with its library list.
        QVERIFY(steamfiles::writeLibraryList(t.path(QStringLiteral("old-steam")),
                                             {t.path(QStringLiteral("old-library"))}));
        QVERIFY(QDir().rename(t.path(QStringLiteral("old-steam/steamapps")),
                              t.path(QStringLiteral("old-steam/SteamApps"))));
        t.steamGame(QStringLiteral("old-library"));
        // Steam installations whose library lists cannot be read: a FIFO, and a file
        // nobody may read that names a library with the game.
        t.fifo(QStringLiteral("fifo-steam/steamapps/libraryfolders.vdf"));
        t.fifo(QStringLiteral("fifo-steam/steamapps/appmanifest_2320.acf"));
        QVERIFY(steamfiles::writeLibraryList(t.path(QStringLiteral("locked-steam")),
                                             {t.path(QStringLiteral("hidden-library"))}));
        t.lock(QStringLiteral("locked-steam/steamapps/libraryfolders.vdf"));
        t.steamGame(QStringLiteral("hidden-library"));
        t.steamGame(QStringLiteral("locked-steam"));
        // Proton's prefix for the classic game in its library, and one for another game
        // in the home's Steam, into which GOG's installer was run through Proton.
        t.directory(QStringLiteral("drive2/SteamLibrary/steamapps/compatdata/2320/pfx/drive_c"));
        t.game(QStringLiteral("home/.local/share/Steam/steamapps/compatdata/1234/pfx/drive_c/"
                              "GOG Games/Quake II"),
               {"quake2.exe", "pak0"});
        // The prefix's own registry: GOG's key for Quake II names a folder on drive E:,
        // another game's key a folder without it, and Steam's key for the user a folder
        // of its own (lower case, with forward slashes, as Steam writes it).
        t.file(QStringLiteral("home/.wine/system.reg"),
               wineRegistry({{"Software\\Wow6432Node\\GOG.com\\Games\\1441704824",
                              {{"gameName", "\"Quake II\""},
                               {"path", "\"E:\\\\Spiele\\\\Q2\""},
                               {"buildId", "dword:00000001"}}},
                             {"Software\\Wow6432Node\\GOG.com\\Games\\1207658930",
                              {{"path", "str:\"E:\\\\Quake\""}}}}));
        t.file(QStringLiteral("home/.wine/user.reg"),
               wineRegistry({{"Software\\Valve\\Steam", {{"SteamPath", "\"c:/valve\""}}}}));
        t.link(QStringLiteral("home/.wine/dosdevices/e:"), t.path(QStringLiteral("winedrive-e")));
        t.game(QStringLiteral("winedrive-e/Spiele/Q2"), {"quake2.exe", "pak0"});
        t.file(QStringLiteral("winedrive-e/Quake/quake.exe"), WindowsProgram);
        t.file(QStringLiteral("winedrive-e/Quake/id1/pak0.pak"));
        QVERIFY(!steamfiles::installQuakeII(t.path(QStringLiteral("home/.wine/drive_c/valve")))
                     .isEmpty());
        QVERIFY(QDir().rename(t.path(QStringLiteral("home/.wine/drive_c/valve")),
                              t.path(QStringLiteral("home/.wine/drive_c/Valve"))));
        t.game(QStringLiteral("home/.wine/drive_c/Valve/steamapps/common/Quake 2"),
               {"quake2.exe", "pak0"});
        // A library copied without its manifest.
        t.game(QStringLiteral("copied-steam/steamapps/common/Quake 2"),
               {"quake2+x", "pak0", "ixo/game.so"});
        // The launchers' records, as each writes them: Heroic's GOG install and its
        // game's prefix, Lutris's game config naming a program inside its prefix,
        // minigalaxy's default folder with the prefix it makes in a Windows game, and a
        // bottle with GOG Galaxy's folder in it.
        t.file(QStringLiteral("home/.config/heroic/gog_store/installed.json"),
               "{\"installed\": [{\"appName\": \"1441704824\", \"platform\": \"windows\", "
               "\"install_path\": \"" +
                   QFile::encodeName(t.path(QStringLiteral("home/Games/Heroic/Quake II"))) +
                   "\"}]}");
        t.file(
            QStringLiteral("home/.config/heroic/GamesConfig/1441704824.json"),
            "{\"1441704824\": {\"winePrefix\": \"" +
                QFile::encodeName(t.path(QStringLiteral("home/Games/Heroic/Prefixes/Quake II"))) +
                "\"}, \"version\": \"v0\"}");
        t.directory(QStringLiteral("home/Games/Heroic/Prefixes/Quake II/drive_c"));
        t.game(QStringLiteral("home/Games/Heroic/Quake II"), {"quake2.exe", "pak0"});
        t.file(
            QStringLiteral("home/.local/share/lutris/games/quake-ii-1700000000.yml"),
            "game:\n  exe: " +
                QFile::encodeName(t.path(
                    QStringLiteral("home/Games/quake-ii/drive_c/GOG Games/Quake II/quake2.exe"))) +
                "\n  prefix: " + QFile::encodeName(t.path(QStringLiteral("home/Games/quake-ii"))) +
                "\nname: Quake II\nrunner: wine\n");
        t.game(QStringLiteral("home/Games/quake-ii/drive_c/GOG Games/Quake II"),
               {"quake2.exe", "pak0"});
        t.file(QStringLiteral("home/.config/minigalaxy/config.json"), "{\"lang\": \"en\"}");
        t.directory(QStringLiteral("home/GOG Games/Quake II Original/prefix/drive_c"));
        t.game(QStringLiteral("home/GOG Games/Quake II Original"), {"quake2.exe", "pak0"});
        t.file(QStringLiteral("home/.local/share/bottles/bottles/Games/bottle.yml"),
               "Name: Games\nEnvironment_Variables: {}\n");
        t.game(QStringLiteral("home/.local/share/bottles/bottles/Games/drive_c/Program Files "
                              "(x86)/GOG Galaxy/Games/Quake II"),
               {"quake2.exe", "pak0"});
        QVERIFY(openToAll(t.root()));
    }

    void findsEachInstallOnce_data()
    {
        QTest::addColumn<QStringList>("steamRoots");
        QTest::addColumn<QStringList>("gogFolders");
        QTest::addColumn<QStringList>("commonFolders");
        QTest::addColumn<QStringList>("winePrefixes");
        QTest::addColumn<QStringList>("found");
        const QString steam = QStringLiteral("home/.local/share/Steam");

        QTest::newRow("Steam: every library; the re-release and a folder outside passed over")
            << QStringList{steam} << QStringList{} << QStringList{} << QStringList{}
            << QStringList{Classic};
        QTest::newRow("Steam found twice, through its link")
            << QStringList{steam, QStringLiteral("home/.steam/steam")} << QStringList{}
            << QStringList{} << QStringList{} << QStringList{Classic};
        QTest::newRow("Flatpak's Steam")
            << QStringList{QStringLiteral(
                   "home/.var/app/com.valvesoftware.Steam/.local/share/Steam")}
            << QStringList{} << QStringList{} << QStringList{} << QStringList{Flatpak};
        QTest::newRow("library lists that cannot be read: a FIFO, a locked file")
            << QStringList{QStringLiteral("fifo-steam"), QStringLiteral("locked-steam")}
            << QStringList{} << QStringList{} << QStringList{} << QStringList{LockedList};
        QTest::newRow("an older Steam: its library list in SteamApps")
            << QStringList{QStringLiteral("old-steam")} << QStringList{} << QStringList{}
            << QStringList{} << QStringList{OldSteam};
        QTest::newRow("GOG: another game laid out alike passed over")
            << QStringList{}
            << QStringList{QStringLiteral("home/GOG Games/Quake II"),
                           QStringLiteral("home/GOG Games/Quake")}
            << QStringList{} << QStringList{} << QStringList{Gog};
        QTest::newRow("Wine prefix: its Steam's libraries, its registry files' folders, GOG's")
            << QStringList{} << QStringList{} << QStringList{}
            << QStringList{QStringLiteral("home/.wine")}
            << QStringList{WineRegistrySteam, WineSteam, WineRegistry, WineGog};
        QTest::newRow("a library without its manifest")
            << QStringList{QStringLiteral("copied-steam")} << QStringList{} << QStringList{}
            << QStringList{} << QStringList{CopiedLibrary};
        QTest::newRow("Proton's prefix in compatdata")
            << QStringList{} << QStringList{} << QStringList{}
            << QStringList{QStringLiteral("home/.local/share/Steam/steamapps/compatdata/1234/pfx")}
            << QStringList{Proton};
        QTest::newRow("decoys: baseq2 alone, a looping link, a locked folder, no pak0.pak")
            << QStringList{} << QStringList{}
            << QStringList{QStringLiteral("home/games/quake2"), QStringLiteral("home/Quake2"),
                           QStringLiteral("locked/SteamLibrary/steamapps/common/Quake 2"),
                           QStringLiteral("home/quake2")}
            << QStringList{} << QStringList{HomeFolder};
    }
    void findsEachInstallOnce()
    {
        QFETCH(QStringList, steamRoots);
        QFETCH(QStringList, gogFolders);
        QFETCH(QStringList, commonFolders);
        QFETCH(QStringList, winePrefixes);
        QFETCH(QStringList, found);
        const QString root = m_tree.root();
        const SearchPlaces places{.steamRoots = under(root, steamRoots),
                                  .gogFolders = under(root, gogFolders),
                                  .commonFolders = under(root, commonFolders),
                                  .winePrefixes = under(root, winePrefixes)};
        const QString report = searchedWithoutRoot([&] { return findGameInstalls(places); });
        if (report == cannotDropRoot())
            QSKIP("running as root without the right to drop root's rights");
        QCOMPARE(report, found.join(QLatin1Char('\n')));
    }

    void findsThisSystemsPlacesBelowTheHomeRanked()
    {
        // The add-on ready to run first, then a game that runs, then the rest, each in
        // the order of the sources.
        const QString home = m_tree.path(QStringLiteral("home"));
        const QString report = searchedWithoutRoot([&] {
            qputenv("HOME", QFile::encodeName(home));
            for (const char *name : {"WINEPREFIX", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
                qunsetenv(name);
            return findGameInstalls(placesOfThisSystem());
        });
        if (report == cannotDropRoot())
            QSKIP("running as root without the right to drop root's rights");
        QCOMPARE(report,
                 QStringList({Classic, Flatpak, HomeFolder, Heroic, Minigalaxy, Gog, Yamagi, Lutris,
                              WineRegistrySteam, WineSteam, WineRegistry, WineGog, Bottle, Proton})
                     .join(QLatin1Char('\n')));
    }

    // A Steam installation, a library its list names and a GOG folder on a network share
    // are not looked into: a share may hang or be slow to answer.
    void foldersOnANetworkShareAreNotFollowed_data()
    {
        QTest::addColumn<QStringList>("shared");
        QTest::addColumn<QStringList>("found");
        QTest::newRow("none shared")
            << QStringList{}
            << QStringList{
                   QStringLiteral("net-steam/steamapps/common/Quake 2: Steam · Ixo add-on "
                                  "found [quake2 runs pak0 ixo writable]"),
                   QStringLiteral("net-library/steamapps/common/Quake 2: Steam · Ixo add-on "
                                  "found [quake2 runs pak0 ixo writable]"),
                   QStringLiteral(
                       "net-gog: GOG · Windows program, Wine is not installed [quake2.exe "
                       "pak0 writable]")};
        QTest::newRow("each on a share")
            << QStringList{QStringLiteral("net-steam"), QStringLiteral("net-library"),
                           QStringLiteral("net-gog")}
            << QStringList{};
    }
    void foldersOnANetworkShareAreNotFollowed()
    {
        QFETCH(QStringList, shared);
        QFETCH(QStringList, found);
        Tree t;
        for (const char *steam : {"net-steam", "net-library"})
            t.steamGame(QLatin1String(steam));
        QVERIFY(steamfiles::writeLibraryList(t.path(QStringLiteral("lan-steam")),
                                             {t.path(QStringLiteral("net-library"))}));
        t.game(QStringLiteral("net-gog"), {"quake2.exe", "pak0"});
        FakePlatform fake;
        fake.sharedNames = shared;
        const QList<GameInstall> installs = findGameInstalls(
            {.steamRoots =
                 under(t.root(), {QStringLiteral("net-steam"), QStringLiteral("lan-steam")}),
             .gogFolders = under(t.root(), {QStringLiteral("net-gog")})});
        QCOMPARE(rendered(installs, t.root()), found.join(QLatin1Char('\n')));
    }

    // A folder mounted a second time (a bind mount) is the same folder: a library its
    // Steam lists twice, once through the mount, is searched once, and a GOG game also
    // found through a mount below the common folders is listed once, as GOG's.
    void aFolderMountedTwiceIsListedOnce_data()
    {
        QTest::addColumn<bool>("mounted");
        QTest::addColumn<QStringList>("found");
        const QString game =
            QStringLiteral(": Steam · Ixo add-on found [quake2 runs pak0 ixo writable]");
        const QString gog = QStringLiteral(
            ": GOG · Windows program, Wine is not installed [quake2.exe pak0 writable]");
        QTest::newRow("copies, not mounts: each listed")
            << false
            << QStringList{
                   QStringLiteral("library/steamapps/common/Quake 2") + game,
                   QStringLiteral("mnt/library/steamapps/common/Quake 2") + game,
                   QStringLiteral("gog/Quake II") + gog,
                   QStringLiteral("mnt/games/Quake II: Common folder · Windows "
                                  "program, Wine is not installed [quake2.exe pak0 writable]")};
        QTest::newRow("mounted twice: listed once")
            << true
            << QStringList{QStringLiteral("library/steamapps/common/Quake 2") + game,
                           QStringLiteral("gog/Quake II") + gog};
    }
    void aFolderMountedTwiceIsListedOnce()
    {
        QFETCH(bool, mounted);
        QFETCH(QStringList, found);
        Tree t;
        t.game(QStringLiteral("gog/Quake II"), {"quake2.exe", "pak0"});
        t.game(QStringLiteral("mnt/games/Quake II"), {"quake2.exe", "pak0"});
        for (const char *library : {"library", "mnt/library"})
            t.steamGame(QLatin1String(library));
        QVERIFY(steamfiles::writeLibraryList(
            t.path(QStringLiteral("library")),
            {t.path(QStringLiteral("library")), t.path(QStringLiteral("mnt/library"))}));
        FakePlatform fake;
        if (mounted)
            fake.boundFolders = {
                {t.path(QStringLiteral("mnt/library")), t.path(QStringLiteral("library"))},
                {t.path(QStringLiteral("mnt/games")), t.path(QStringLiteral("gog"))}};
        const QList<GameInstall> installs = findGameInstalls(
            {.steamRoots = under(t.root(), {QStringLiteral("library")}),
             .gogFolders = under(t.root(), {QStringLiteral("gog/Quake II")}),
             .commonFolders = under(t.root(), {QStringLiteral("mnt/games/Quake II")})});
        QCOMPARE(rendered(installs, t.root()), found.join(QLatin1Char('\n')));
    }

    void readsOnlyAFolderNameAsInstallDirectory_data()
    {
        QTest::addColumn<QString>("installdir");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a name") << "Quake 2" << true;
        QTest::newRow("a subfolder") << "Quake 2/rerelease" << false;
        QTest::newRow("a Windows subfolder") << "Quake 2\\rerelease" << false;
        QTest::newRow("the folder above") << ".." << false;
        QTest::newRow("empty") << "" << false;
    }
    void readsOnlyAFolderNameAsInstallDirectory()
    {
        QFETCH(QString, installdir);
        QFETCH(bool, taken);
        QTemporaryDir library;
        QVERIFY(steamfiles::writeManifest(library.path(), QuakeIISteamAppId,
                                          QStringLiteral("Quake II"), installdir));
        const QStringList expected{library.path() + QStringLiteral("/steamapps/common/") +
                                   installdir};
        QCOMPARE(steamGameDirectories(library.path(), [](const QString &path) { return path; }),
                 taken ? expected : QStringList());
    }

    void searchGivesUpOnASourceThatHangs()
    {
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        auto alive = std::make_shared<int>();
        const QString root = m_tree.root();
        // Steam hangs until released; then it names a library that holds the game.
        SearchPlaces places{.steamRoots =
                                [released, alive, root] {
                                    (void)alive;
                                    released.wait();
                                    return QStringList{root +
                                                       QStringLiteral("/drive2/SteamLibrary")};
                                },
                            .gogFolders = under(root, {QStringLiteral("home/GOG Games/Quake II")})};
        GameSearch search;
        QSignalSpy found(&search, &GameSearch::installsFound);
        QSignalSpy finished(&search, &GameSearch::finished);
        search.start(places, std::chrono::milliseconds(200));
        QVERIFY(finished.wait(10000));
        QCOMPARE(search.givenUp(), QList<InstallSource>{InstallSource::Steam});
        QCOMPARE(rendered(search.installs(), root), Gog);
        QCOMPARE(found.count(), 1);

        // The hung source returns at last: its report comes and is dropped.
        places = {};
        release.set_value();
        QTRY_COMPARE(alive.use_count(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(rendered(search.installs(), root), Gog);
        QCOMPARE(found.count(), 1);
        QCOMPARE(finished.count(), 1);
    }

    void searchGoneBeforeItsSourcesReport()
    {
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        auto alive = std::make_shared<int>();
        {
            GameSearch search;
            search.start({.steamRoots = [released, alive] {
                (void)alive;
                released.wait();
                return QStringList();
            }});
        }
        release.set_value();
        QTRY_COMPARE(alive.use_count(), 1);
        QCoreApplication::processEvents(); // nothing is delivered to the search that went
    }

    // Windows' places, through a platform that is a Windows system: Steam's folder as its
    // user key names it, GOG's key for Quake II (and another game's), the system drive's
    // usual folders and the top of another fixed drive.
    void findsWindowsPlacesThroughThePlatform()
    {
        Tree t;
        // Steam's game as Linux has it: on Windows its programs and library are none.
        t.steamGame(QStringLiteral("steam"));
        t.game(QStringLiteral("d/Games/Quake II"), {"quake2.exe", "pak0", "ixo/gamex86.dll"});
        t.file(QStringLiteral("d/Games/Quake/quake.exe"), WindowsProgram);
        t.file(QStringLiteral("d/Games/Quake/id1/pak0.pak"));
        t.game(QStringLiteral("d/Quake2"), {"quake2.exe", "pak0"});
        t.game(QStringLiteral("c/Program Files (x86)/Quake II"), {"quake2.exe", "pak0"});
        t.game(QStringLiteral("c/GOG Games/Quake 2"), {"quake2.exe", "pak0"});
        FakePlatform fake;
        fake.windows = true;
        const QString gog =
            QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\GOG.com\\Games\\");
        fake.registry = {{QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"),
                          {{QStringLiteral("SteamPath"), t.path(QStringLiteral("steam"))}}},
                         {gog + QStringLiteral("1441704824"),
                          {{QStringLiteral("gameName"), QStringLiteral("Quake II")},
                           {QStringLiteral("path"), t.path(QStringLiteral("d/Games/Quake II"))}}},
                         {gog + QStringLiteral("1207658930"),
                          {{QStringLiteral("path"), t.path(QStringLiteral("d/Games/Quake"))}}}};
        fake.drives = {t.path(QStringLiteral("c/")), t.path(QStringLiteral("d/"))};
        const QHash<const char *, QString> environment{
            {"SystemDrive", t.path(QStringLiteral("c"))},
            {"ProgramFiles(x86)", t.path(QStringLiteral("c/Program Files (x86)"))},
            {"ProgramFiles", QString()},
            {"ProgramW6432", QString()}};
        QHash<const char *, QByteArray> before;
        for (auto it = environment.begin(); it != environment.end(); ++it) {
            before.insert(it.key(), qgetenv(it.key()));
            qputenv(it.key(), QFile::encodeName(it.value()));
        }
        const auto restore = qScopeGuard([&] {
            for (auto it = before.begin(); it != before.end(); ++it)
                qputenv(it.key(), it.value());
        });
        const QString game =
            QStringLiteral(": Common folder · no Ixo add-on [quake2.exe runs pak0 writable]");
        QCOMPARE(rendered(findGameInstalls(placesOfThisSystem()), t.root()),
                 QStringList({QStringLiteral("d/Games/Quake II: GOG · Ixo add-on found "
                                             "[quake2.exe runs pak0 ixo writable]"),
                              QStringLiteral("c/GOG Games/Quake 2: GOG · no Ixo add-on "
                                             "[quake2.exe runs pak0 writable]"),
                              QStringLiteral("d/Quake2") + game,
                              QStringLiteral("c/Program Files (x86)/Quake II") + game,
                              QStringLiteral("steam/steamapps/common/Quake 2: Steam · no Quake 2 "
                                             "program [pak0 writable]")})
                     .join(QLatin1Char('\n')));
    }

    // Directories whose identity cannot be read are known by their paths: two such are
    // two entries, and the same one found twice is one.
    void directoriesWithoutIdentityStayApart()
    {
        Tree t;
        for (const char *game : {"first/Quake2", "second/Quake2"})
            t.game(QLatin1String(game), {"quake2.exe", "pak0"});
        FakePlatform fake;
        fake.unknownNames = {QStringLiteral("Quake2")};
        const QString game =
            QStringLiteral(": Common folder · Windows program, Wine is not installed "
                           "[quake2.exe pak0 writable]");
        QCOMPARE(
            rendered(findGameInstalls(
                         {.gogFolders = under(t.root(), {QStringLiteral("first/Quake2")}),
                          .commonFolders = under(t.root(), {QStringLiteral("first/Quake2"),
                                                            QStringLiteral("second/Quake2")})}),
                     t.root()),
            QStringList({QStringLiteral("first/Quake2: GOG · Windows program, Wine is not "
                                        "installed [quake2.exe pak0 writable]"),
                         QStringLiteral("second/Quake2") + game})
                .join(QLatin1Char('\n')));
    }

    // A source whose next place hangs keeps what it found before it: the install is
    // listed, and stays when the source is given up.
    void aSlowPlaceLosesNothingFound()
    {
        // The platform hangs on a folder named "sleeping" until released.
        class SleepingDisk : public ForwardingPlatform
        {
        public:
            std::shared_future<void> woken;
            bool onNetworkShare(const QString &path) const override
            {
                if (QFileInfo(path).fileName() == QLatin1String("sleeping"))
                    woken.wait();
                return ForwardingPlatform::onNetworkShare(path);
            }
        };
        std::promise<void> wake;
        SleepingDisk disk;
        disk.woken = wake.get_future().share();
        Tree t;
        t.game(QStringLiteral("awake"), {"quake2+x", "pak0"});
        auto alive = std::make_shared<int>();
        const QString root = t.root();
        {
            GameSearch search;
            QSignalSpy found(&search, &GameSearch::installsFound);
            QSignalSpy finished(&search, &GameSearch::finished);
            search.start({.commonFolders =
                              [root, alive] {
                                  return QStringList{root + QStringLiteral("/awake"),
                                                     root + QStringLiteral("/sleeping")};
                              }},
                         std::chrono::milliseconds(300));
            QVERIFY(found.wait(10000));
            QCOMPARE(
                rendered(search.installs(), root),
                QStringLiteral("awake: Common folder · no Ixo add-on [quake2 runs pak0 writable]"));
            QVERIFY(finished.wait(10000));
            QCOMPARE(search.givenUp(), QList<InstallSource>{InstallSource::CommonFolder});
            QCOMPARE(search.installs().size(), 1);
        }
        wake.set_value();
        QTRY_COMPARE(alive.use_count(), 1);
    }

private:
    // The search's result, rendered, from a child that gave up root's rights.
    QString searchedWithoutRoot(const std::function<QList<GameInstall>()> &search)
    {
        const QString root = m_tree.root();
        return runInChildWithin(20000,
                                [&] {
                                    if (!dropRoot())
                                        return cannotDropRoot();
                                    return rendered(search(), root);
                                })
            .report;
    }

    Tree m_tree;
};

QTEST_GUILESS_MAIN(TestGameFinder)
#include "test_gamefinder.moc"
