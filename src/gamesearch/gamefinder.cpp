#include "gamesearch/gamefinder.h"

#include "app/gamedir.h"
#include "app/latin1text.h"
#include "gamesearch/gamecheck.h"
#include "gamesearch/keyvalues.h"
#include "gamesearch/wineregistry.h"
#include "launch/gamestart.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

QString joined(const QString &directory, const QString &name)
{
    return directory + QLatin1Char('/') + name;
}

// The values of a key-values file, no deeper than depth; nothing when it is not there or
// cannot be read as the search reads files (a regular file up to the bound).
QList<KeyValue> readKeyValuesFile(const QString &path, int depth)
{
    const FileRead read = platform().readRegularFile(path, qint64(SearchFileMiB) << 20);
    if (read.outcome != FileRead::Read)
        return {};
    return readKeyValues(read.bytes, depth);
}

bool isNumber(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// A manifest's installdir names one folder of steamapps/common, nothing more.
bool isFolderName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// A library's steamapps folder by each name it may have: older Steam installations (on
// Linux, and Windows ones kept in a Wine prefix) wrote SteamApps, the same folder where
// names differ in case only.
QStringList steamappsFolders(const QString &library)
{
    QStringList folders{joined(library, QStringLiteral("steamapps"))};
    if (fileNameCase() == Qt::CaseSensitive)
        folders.append(joined(library, QStringLiteral("SteamApps")));
    return folders;
}

// What names a directory: the file system's identity for it, or where that cannot be
// read its cleaned absolute path, so that two such directories stay two.
QString directoryIdentity(const QString &path)
{
    const QString identity = platform().fileIdentity(path);
    if (!identity.isEmpty())
        return identity;
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    return QStringLiteral("path:") +
           (fileNameCase() == Qt::CaseInsensitive ? clean.toLower() : clean);
}

// The folder a path leads to, through any link (a prefix's drive letters are links);
// the cleaned path itself where that cannot be read.
QString realFolder(const QString &path)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    return real.isEmpty() ? QDir::cleanPath(path) : real;
}

bool isBelow(const QString &path, const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(path));
    const QString top = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    return clean.compare(top, fileNameCase()) == 0 ||
           clean.startsWith(top.endsWith(QLatin1Char('/')) ? top : top + QLatin1Char('/'),
                            fileNameCase());
}

// The one rule for network shares, whichever source names the place: one below the home
// is looked at wherever it is (the home is in use anyway); any other on a share is
// passed over, as it may hang or be slow to answer.
bool passedOver(const QString &path, const QString &home)
{
    return !isBelow(path, home) && platform().onNetworkShare(path);
}

int readiness(const GameInstall &install)
{
    if (install.runs && install.ixo && install.pak0 && install.baseq2Writable)
        return 0;
    if (install.runs && install.ixo)
        return 1;
    if (install.runs)
        return 2;
    return 3;
}

QStringList withoutDuplicates(const QStringList &paths)
{
    QStringList kept;
    for (const QString &path : paths) {
        if (!path.isEmpty() && !kept.contains(path, fileNameCase()))
            kept.append(path);
    }
    return kept;
}

// The registry keys Steam and GOG's installers write: the machine's in both views
// (32-bit programs' keys below WOW6432Node), and Steam's for the current user.
const QString Machine = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\");
const QString User = QStringLiteral("HKEY_CURRENT_USER\\Software\\");
const QStringList MachineViews = {QStringLiteral("WOW6432Node\\"), QString()};

// Inside a Wine prefix: the machine's keys are in system.reg, the user's in user.reg,
// each relative to its root.
struct RegistryFile
{
    const char *name;
    QString root;
};

QHash<QString, QHash<QString, QString>> readPrefixRegistry(const QString &prefix)
{
    QHash<QString, QHash<QString, QString>> keys; // by lower-case key, by lower-case name
    const RegistryFile files[] = {{"system.reg", Machine.chopped(1)},
                                  {"user.reg", User.chopped(1)}};
    for (const RegistryFile &file : files) {
        const QString root = file.root.section(QLatin1Char('\\'), 0, 0) + QLatin1Char('\\');
        const QString below = file.root.section(QLatin1Char('\\'), 1);
        QStringList under;
        for (const QString &view : MachineViews) {
            for (const char *vendor : {"Valve\\Steam", "GOG.com"})
                under.append(below + QLatin1Char('\\') + view + QLatin1String(vendor));
        }
        const FileRead read = platform().readRegularFile(joined(prefix, QLatin1String(file.name)),
                                                         qint64(WineRegistryMiB) << 20);
        if (read.outcome != FileRead::Read)
            continue;
        for (const RegistryValue &value : readWineRegistry(read.bytes, under))
            keys[(root + value.key).toLower()][value.name.toLower()] = value.text;
    }
    return keys;
}

} // namespace

std::optional<GameInstall> lookAtGameDirectory(const QString &directory, InstallSource source,
                                               const QString &wineProgram)
{
    // A place named relative to nothing in particular is passed over: the current
    // directory is the launch's to change.
    if (!QDir::isAbsolutePath(directory))
        return std::nullopt;
    const QString absolute = realFolder(directory);
    if (!QFileInfo(absolute).isDir())
        return std::nullopt;
    // What the settings window's status line tells, then what only the search asks.
    const GameDirCheck check = checkGameDir(absolute, wineProgram);
    if (!check.baseq2)
        return std::nullopt;
    const QString baseq2 = gamePath(absolute, baseq2Suffix());
    GameInstall install;
    install.directory = QDir::toNativeSeparators(absolute);
    install.source = source;
    install.windowsProgram = QFileInfo(joined(absolute, latin1(GameProgramName))).isFile();
    install.nativeProgram =
        !nativeProgramName().isEmpty() && QFileInfo(joined(absolute, nativeProgramName())).isFile();
    install.runs = check.program;
    install.way = check.run.way;
    install.winePrefix = check.run.winePrefix;
    install.pak0 = QFileInfo(joined(baseq2, QStringLiteral("pak0.pak"))).isFile();
    install.ixo = check.ixo;
    install.baseq2Writable = platform().canCreateFileIn(baseq2);
    if (!install.pak0 && !install.windowsProgram && !install.nativeProgram)
        return std::nullopt;
    install.identity = directoryIdentity(absolute);
    return install;
}

QStringList steamLibraries(const QString &steamRoot, const MapListedPath &listed)
{
    // The list has had two forms: "libraryfolders" { "1" "D:\\Library" } and, today,
    // "libraryfolders" { "0" { "path" "C:\\Steam" ... "apps" { ... } } }.
    QStringList libraries{steamRoot};
    QStringList identities{directoryIdentity(steamRoot)};
    QList<KeyValue> values;
    for (const QString &steamapps : steamappsFolders(steamRoot))
        values += readKeyValuesFile(joined(steamapps, QStringLiteral("libraryfolders.vdf")), 3);
    for (const KeyValue &value : std::as_const(values)) {
        const QStringList &keys = value.keys;
        const bool oldForm = keys.size() == 2;
        const bool newForm =
            keys.size() == 3 && keys.at(2).compare(QLatin1String("path"), Qt::CaseInsensitive) == 0;
        if ((!oldForm && !newForm) ||
            keys.at(0).compare(QLatin1String("libraryfolders"), Qt::CaseInsensitive) != 0 ||
            !isNumber(keys.at(1)))
            continue;
        const QString library = listed(value.value);
        if (library.isEmpty())
            continue;
        const QString identity = directoryIdentity(library);
        if (identities.contains(identity))
            continue;
        libraries.append(library);
        identities.append(identity);
    }
    return libraries;
}

QStringList steamGameDirectories(const QString &steamRoot, const MapListedPath &listed)
{
    const QString manifest = QStringLiteral("appmanifest_%1.acf").arg(QuakeIISteamAppId);
    QStringList directories;
    for (const QString &library : steamLibraries(steamRoot, listed)) {
        bool manifested = false;
        for (const QString &apps : steamappsFolders(library)) {
            const QString path = joined(apps, manifest);
            manifested = manifested || QFileInfo::exists(path);
            const QString installdir =
                keyValue(readKeyValuesFile(path, 2),
                         {QStringLiteral("AppState"), QStringLiteral("installdir")});
            if (isFolderName(installdir))
                directories.append(joined(joined(apps, QStringLiteral("common")), installdir));
        }
        // A library restored or copied without its manifest: Steam's own folder.
        if (!manifested) {
            for (const QString &apps : steamappsFolders(library)) {
                const QString game =
                    joined(apps, QStringLiteral("common/") + QLatin1String(QuakeIISteamFolder));
                if (QFileInfo(game).isDir())
                    directories.append(game);
            }
        }
    }
    return directories;
}

QString pathInWinePrefix(const QString &prefix, const QString &windowsPath)
{
    static const QRegularExpression drivePath(QStringLiteral("^([A-Za-z]):(?:[\\\\/](.*))?$"));
    const QRegularExpressionMatch match = drivePath.match(windowsPath);
    if (!match.hasMatch())
        return {};
    const QString letter = match.captured(1).toLower();
    QString path = joined(prefix, QStringLiteral("dosdevices/%1:").arg(letter));
    if (letter == QLatin1String("c") && !QFileInfo(path).isDir())
        path = joined(prefix, QStringLiteral("drive_c"));
    // Wine finds a name in any case, as Windows does, and Windows programs write paths so
    // (Steam its folder in lower case): each part that is not there as written is the
    // entry of its folder that differs in case only.
    QString rest = match.captured(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    for (const QString &part : rest.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        QString name = part;
        if (!QFileInfo::exists(joined(path, part))) {
            const QStringList entries =
                QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
            for (const QString &entry : entries) {
                if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                    name = entry;
                    break;
                }
            }
        }
        path = joined(path, name);
    }
    return path;
}

WindowsFolders windowsFolders(const WindowsSystem &system)
{
    const RegistryReader &registry = system.registry;
    const auto value = [&](const QString &key, const char *name) {
        return registry.value ? registry.value(key, QLatin1String(name)) : QString();
    };
    const auto here = [&](const QString &path) {
        return path.isEmpty() ? QString() : QDir::fromNativeSeparators(system.here(path));
    };
    const auto under = [](const QString &folder, const QString &name) {
        // A drive's top keeps its separator when cleaned ("C:/").
        const QString clean = QDir::cleanPath(QDir::fromNativeSeparators(folder));
        return clean.endsWith(QLatin1Char('/')) ? clean + name : joined(clean, name);
    };
    const QStringList gameNames{QStringLiteral("Quake II"), QStringLiteral("Quake 2")};
    WindowsFolders folders;

    // Steam writes its folder for the current user as SteamPath (with forward slashes),
    // and its installer the same folder for the machine as InstallPath.
    folders.steamRoots.append(here(value(User + QStringLiteral("Valve\\Steam"), "SteamPath")));
    for (const QString &view : MachineViews)
        folders.steamRoots.append(
            here(value(Machine + view + QStringLiteral("Valve\\Steam"), "InstallPath")));
    for (const QString &files : system.programFiles)
        folders.steamRoots.append(under(files, QStringLiteral("Steam")));

    // GOG's installer writes one key per game under GOG.com\Games, named by the game's
    // id (Quake II's are 1441704824, and 1947927225 for the 2023 release), with the
    // folder it installed to as "path". Every key is read, whatever its id: whether its
    // folder holds Quake 2 is what the search looks at. Then the default folder for
    // games, DefaultPackPath, and the installers' and GOG Galaxy's own defaults.
    for (const QString &view : MachineViews) {
        const QString games = Machine + view + QStringLiteral("GOG.com\\Games");
        const QStringList ids = registry.subkeys ? registry.subkeys(games) : QStringList();
        for (const QString &id : ids)
            folders.gogFolders.append(here(value(games + QLatin1Char('\\') + id, "path")));
    }
    for (const QString &view : MachineViews) {
        const QString packs =
            here(value(Machine + view + QStringLiteral("GOG.com"), "DefaultPackPath"));
        if (!packs.isEmpty()) {
            for (const QString &name : gameNames)
                folders.gogFolders.append(under(packs, name));
        }
    }
    const QStringList drives = QStringList{system.systemDrive} + system.driveTops;
    for (const QString &drive : drives) {
        for (const QString &name : gameNames)
            folders.gogFolders.append(under(drive, QStringLiteral("GOG Games/") + name));
    }
    for (const QString &files : system.programFiles) {
        for (const QString &name : gameNames)
            folders.gogFolders.append(under(files, QStringLiteral("GOG Galaxy/Games/") + name));
    }

    // By hand: the usual names at the top of every drive and in its Games folder, and in
    // the Program Files folders.
    const QStringList handNames{QStringLiteral("Quake2"), QStringLiteral("Quake II"),
                                QStringLiteral("Quake 2")};
    for (const QString &drive : drives) {
        for (const QString &name : handNames) {
            folders.commonFolders.append(under(drive, name));
            folders.commonFolders.append(under(drive, QStringLiteral("Games/") + name));
        }
    }
    for (const QString &files : system.programFiles) {
        for (const QString &name : handNames)
            folders.commonFolders.append(under(files, name));
    }
    folders.steamRoots = withoutDuplicates(folders.steamRoots);
    folders.gogFolders = withoutDuplicates(folders.gogFolders);
    folders.commonFolders = withoutDuplicates(folders.commonFolders);
    return folders;
}

WindowsSystem thisWindowsSystem()
{
    WindowsSystem system;
    const Platform &here = platform();
    system.registry.value = [&here](const QString &key, const QString &name) {
        return here.registryValue(key, name);
    };
    system.registry.subkeys = [&here](const QString &key) { return here.registrySubkeys(key); };
    system.systemDrive =
        qEnvironmentVariable("SystemDrive", QStringLiteral("C:")) + QLatin1Char('/');
    for (const char *name : {"ProgramFiles(x86)", "ProgramFiles", "ProgramW6432"}) {
        const QString folder = qEnvironmentVariable(name);
        if (!folder.isEmpty())
            system.programFiles.append(QDir::fromNativeSeparators(folder));
    }
    system.programFiles = withoutDuplicates(system.programFiles);
    for (const QString &drive : here.fixedDrives()) {
        if (QDir::cleanPath(drive).compare(QDir::cleanPath(system.systemDrive),
                                           Qt::CaseInsensitive) != 0)
            system.driveTops.append(drive);
    }
    system.here = [](const QString &path) { return path; };
    return system;
}

WindowsSystem windowsSystemInPrefix(const QString &prefix)
{
    WindowsSystem system;
    const auto keys =
        std::make_shared<const QHash<QString, QHash<QString, QString>>>(readPrefixRegistry(prefix));
    system.registry.value = [keys](const QString &key, const QString &name) {
        return keys->value(key.toLower()).value(name.toLower());
    };
    system.registry.subkeys = [keys](const QString &key) {
        QStringList subkeys;
        const QString below = key.toLower() + QLatin1Char('\\');
        for (auto k = keys->begin(); k != keys->end(); ++k) {
            if (k.key().startsWith(below))
                subkeys.append(k.key().mid(below.size()).section(QLatin1Char('\\'), 0, 0));
        }
        subkeys.removeDuplicates();
        return subkeys;
    };
    const QString driveC = joined(prefix, QStringLiteral("drive_c"));
    system.systemDrive = driveC;
    system.programFiles = {joined(driveC, QStringLiteral("Program Files (x86)")),
                           joined(driveC, QStringLiteral("Program Files"))};
    // The prefix's other drives, by the links in its dosdevices; Z: is the whole file
    // system, whose top is no place a Windows game is installed to.
    static const QRegularExpression letter(QStringLiteral("^[a-bd-y]:$"));
    const QStringList devices = QDir(joined(prefix, QStringLiteral("dosdevices")))
                                    .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &device : devices) {
        if (letter.match(device.toLower()).hasMatch())
            system.driveTops.append(joined(joined(prefix, QStringLiteral("dosdevices")), device));
    }
    system.here = [prefix](const QString &path) { return pathInWinePrefix(prefix, path); };
    return system;
}

void findInstalls(InstallSource source, const SearchPlaces &places, const InstallFound &found,
                  const StopAsked &stop)
{
    const auto stopped = [&] { return stop && stop(); };
    const auto placesOf = [&](const FindPlaces &list) {
        return list && !stopped() ? list() : QStringList();
    };
    QStringList identities;
    const auto look = [&](const QString &directory, InstallSource as, const QString &prefix) {
        if (stopped() || passedOver(directory, places.home))
            return;
        std::optional<GameInstall> install = lookAtGameDirectory(directory, as, places.wineProgram);
        if (!install || identities.contains(install->identity))
            return;
        identities.append(install->identity);
        // The launch's own rule tells the prefix; where it names none, the one the
        // source knows of is shown.
        if (install->winePrefix.isEmpty() &&
            (install->way == GameRun::ThroughWine || install->way == GameRun::NoWine))
            install->winePrefix = prefix;
        found(*install);
    };
    // A Steam's libraries, each looked at by the same rule; prefixOf gives the prefix a
    // game directory runs in.
    const auto lookInSteam = [&](const QString &root, const MapListedPath &listed,
                                 const MapListedPath &prefixOf) {
        if (stopped() || passedOver(root, places.home))
            return;
        const MapListedPath kept = [&](const QString &path) {
            const QString library = listed(path);
            return library.isEmpty() || passedOver(library, places.home) ? QString() : library;
        };
        for (const QString &directory : steamGameDirectories(root, kept))
            look(directory, source, prefixOf(directory));
    };
    // The launchers' records first, so that an install found again in a folder of the
    // table keeps the prefix its launcher runs it in.
    const auto lookAtLaunchers = [&](std::initializer_list<Launcher> launchers) {
        if (!places.launcherInstalls || stopped())
            return;
        for (const LauncherInstall &install : places.launcherInstalls()) {
            if (std::find(launchers.begin(), launchers.end(), install.launcher) != launchers.end())
                look(install.directory, source, install.winePrefix);
        }
    };
    switch (source) {
    case InstallSource::Steam:
        // Proton runs the game in the prefix Steam made for it in its library.
        for (const QString &root : placesOf(places.steamRoots))
            lookInSteam(
                root, [](const QString &path) { return path; }, steamCompatPrefix);
        break;
    case InstallSource::Gog:
        lookAtLaunchers({Launcher::Heroic, Launcher::Minigalaxy});
        for (const QString &directory : placesOf(places.gogFolders))
            look(directory, source, {});
        break;
    case InstallSource::CommonFolder:
        for (const QString &directory : placesOf(places.commonFolders))
            look(directory, source, {});
        break;
    case InstallSource::PackagedEngine:
        for (const QString &directory : placesOf(places.packagedEngines))
            look(directory, source, {});
        break;
    case InstallSource::WinePrefix:
        lookAtLaunchers({Launcher::Lutris, Launcher::Bottles});
        // Inside a prefix, what a Windows system has: the folders its registry files
        // name, its Steam's libraries, GOG's and the usual folders on its drives.
        for (const QString &prefix : placesOf(places.winePrefixes)) {
            if (stopped() || passedOver(prefix, places.home) ||
                !QFileInfo(joined(prefix, QStringLiteral("drive_c"))).isDir())
                continue;
            const WindowsSystem system = windowsSystemInPrefix(prefix);
            const WindowsFolders folders = windowsFolders(system);
            for (const QString &root : folders.steamRoots)
                lookInSteam(root, system.here, [&prefix](const QString &) { return prefix; });
            for (const QString &directory : folders.gogFolders + folders.commonFolders)
                look(directory, source, prefix);
        }
        break;
    }
}

QList<GameInstall> findInstalls(InstallSource source, const SearchPlaces &places)
{
    QList<GameInstall> found;
    findInstalls(source, places, [&found](const GameInstall &install) { found.append(install); });
    return found;
}

void mergeInstalls(QList<GameInstall> &ranked, const QList<GameInstall> &found)
{
    for (const GameInstall &install : found) {
        const auto known =
            std::find_if(ranked.begin(), ranked.end(), [&](const GameInstall &listed) {
                return listed.identity == install.identity;
            });
        if (known == ranked.end()) {
            ranked.append(install);
        } else if (install.source < known->source) {
            const QString prefix = known->winePrefix;
            *known = install;
            if (known->winePrefix.isEmpty())
                known->winePrefix = prefix;
        } else if (known->winePrefix.isEmpty()) {
            known->winePrefix = install.winePrefix;
        }
    }
    std::stable_sort(ranked.begin(), ranked.end(), [](const GameInstall &a, const GameInstall &b) {
        return std::pair(readiness(a), a.source) < std::pair(readiness(b), b.source);
    });
}

QList<GameInstall> findGameInstalls(const SearchPlaces &places)
{
    QList<GameInstall> ranked;
    for (const InstallSource source : AllInstallSources)
        mergeInstalls(ranked, findInstalls(source, places));
    return ranked;
}

SearchPlaces placesOfThisSystem()
{
    const SearchTable &table = platform().facts().search;
    const QString home = QDir::homePath();
    const auto belowHome = [home](const QStringList &names) {
        QStringList paths;
        for (const QString &name : names)
            paths.append(joined(home, name));
        return paths;
    };
    SearchPlaces places;
    places.home = home;
    if (table.windowsRegistry) {
        places.steamRoots = [] { return windowsFolders(thisWindowsSystem()).steamRoots; };
        places.gogFolders = [] { return windowsFolders(thisWindowsSystem()).gogFolders; };
        places.commonFolders = [] { return windowsFolders(thisWindowsSystem()).commonFolders; };
        return places;
    }
    const QStringList steamRoots = belowHome(table.steamBelowHome);
    places.steamRoots = [steamRoots] { return steamRoots; };
    places.gogFolders = [gog = belowHome(table.gogBelowHome)] { return gog; };
    places.commonFolders = [common = belowHome(table.commonBelowHome) + table.commonFixed] {
        return common;
    };
    places.packagedEngines = [packaged = table.packagedFixed + belowHome(table.packagedBelowHome)] {
        return packaged;
    };
    if (table.winePrefixes) {
        const LauncherPlaces launchers = launcherPlaces(
            home, qEnvironmentVariable("XDG_CONFIG_HOME"), qEnvironmentVariable("XDG_DATA_HOME"));
        places.launcherInstalls = [launchers] { return launcherInstalls(launchers); };
        QStringList prefixes;
        const QString chosen = qEnvironmentVariable("WINEPREFIX");
        if (!chosen.isEmpty())
            prefixes.append(chosen);
        prefixes.append(joined(home, QStringLiteral(".wine")));
        places.winePrefixes = [prefixes, steamRoots, home, launchers] {
            // The prefixes the launchers made, and those Steam's Proton keeps, one per
            // game, in each library's compatdata: a Windows installer run through one
            // installs there.
            QStringList all = prefixes + launcherPrefixes(launchers);
            for (const QString &root : steamRoots) {
                if (passedOver(root, home))
                    continue;
                for (const QString &library : steamLibraries(root, [&](const QString &path) {
                         return passedOver(path, home) ? QString() : path;
                     })) {
                    const QString compatdata =
                        joined(library, QStringLiteral("steamapps/compatdata"));
                    for (const QString &game :
                         QDir(compatdata).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                        all.append(joined(joined(compatdata, game), QStringLiteral("pfx")));
                }
            }
            return withoutDuplicates(all);
        };
    }
    return places;
}

QString nativeProgramName()
{
    return platform().facts().nativeProgramName;
}

QStringList addOnLibraryNames()
{
    return platform().facts().addOnLibraryNames;
}

Qt::CaseSensitivity fileNameCase()
{
    return platform().fileNameCase();
}

QString installSourceName(InstallSource source)
{
    switch (source) {
    case InstallSource::Steam:
        return QCoreApplication::translate("Game search", "Steam");
    case InstallSource::Gog:
        return QCoreApplication::translate("Game search", "GOG");
    case InstallSource::CommonFolder:
        return QCoreApplication::translate("Game search", "Common folder");
    case InstallSource::PackagedEngine:
        return QCoreApplication::translate("Game search", "Package");
    case InstallSource::WinePrefix:
        return QCoreApplication::translate("Game search", "Wine");
    }
    return {};
}

QString installStatus(const GameInstall &install)
{
    // The settings window's status line says the same, from the same look.
    GameDirCheck check;
    check.run.way = install.way;
    check.ixo = install.ixo;
    return QCoreApplication::translate("Game search", "%1 · %2")
        .arg(installSourceName(install.source),
             gameCheckPhrase(check, install.pak0, install.baseq2Writable));
}
