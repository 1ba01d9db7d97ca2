// The search for installed games over a tree of fixtures: a Steam installation with two
// libraries, a Flatpak one, GOG's folders, a Wine prefix, and decoys (the re-release
// beside the classic game, a baseq2 without pak0.pak, another game laid out alike,
// folders and lists that cannot be read, links that loop, FIFOs where files belong).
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

#include <atomic>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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
// status the menu shows, and what the directory holds.
QString rendered(const QList<GameInstall> &installs, const QString &root)
{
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
        lines.append(QStringLiteral("%1: %2 [%3]")
                         .arg(directory.mid(root.size() + 1), installStatus(install),
                              holds.join(QLatin1Char(' '))));
    }
    return lines.join(QLatin1Char('\n'));
}

PlaceList under(const QString &root, const QStringList &relative)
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
    "home/GOG Games/Quake II: GOG · Windows program, cannot run here [quake2.exe pak0 writable]");
const QString WineSteam =
    QStringLiteral("home/.wine/dosdevices/d:/SteamLibrary/steamapps/common/Quake 2: "
                   "Wine · Windows program, cannot run here [quake2.exe pak0 writable]");
const QString WineGog = QStringLiteral("home/.wine/drive_c/GOG Games/Quake II: "
                                       "Wine · Windows program, cannot run here [quake2.exe pak0 "
                                       "writable]");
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
        QTest::newRow("Wine prefix: its Steam's libraries and GOG's folder")
            << QStringList{} << QStringList{} << QStringList{}
            << QStringList{QStringLiteral("home/.wine")} << QStringList{WineSteam, WineGog};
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
            qunsetenv("WINEPREFIX");
            return findGameInstalls(placesOfThisSystem());
        });
        if (report == cannotDropRoot())
            QSKIP("running as root without the right to drop root's rights");
        QCOMPARE(report,
                 QStringList({Classic, Flatpak, HomeFolder, Gog, Yamagi, WineSteam, WineGog})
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
                   QStringLiteral("net-gog: GOG · Windows program, cannot run here [quake2.exe "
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
        const QString gog =
            QStringLiteral(": GOG · Windows program, cannot run here [quake2.exe pak0 writable]");
        QTest::newRow("copies, not mounts: each listed")
            << false
            << QStringList{QStringLiteral("library/steamapps/common/Quake 2") + game,
                           QStringLiteral("mnt/library/steamapps/common/Quake 2") + game,
                           QStringLiteral("gog/Quake II") + gog,
                           QStringLiteral("mnt/games/Quake II: Common folder · Windows "
                                          "program, cannot run here [quake2.exe pak0 writable]")};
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
