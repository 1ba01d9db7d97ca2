/*
 * Looks for Quake 2 installs in a set of places and ranks them for a pick list. findGameInstalls
 * runs findInstalls once per source, in AllInstallSources order, and folds each result into one
 * list with mergeInstalls. findInstalls turns each source's places into candidate directories (for
 * Steam through steamLibraries and each library's app manifest; for a Wine prefix through
 * windowsFolders under its drive_c and pathInWinePrefix) and hands each one to
 * lookAtGameDirectory. That function builds a GameInstall from checkGameDir plus its own file
 * checks. Installs are told apart by platform().fileIdentity, so one directory reached by two
 * paths is kept once.
 */
#include "gamesearch/gamefinder.h"

#include "app/gamedir.h"
#include "app/runbolterror.h"
#include "app/textfile.h"
#include "gamesearch/gamecheck.h"
#include "gamesearch/keyvalues.h"
#include "launch/gamestart.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

QString joined(const QString &directory, const QString &name)
{
    // No separator is trimmed: joined("a/b", "c") gives "a/b/c", and a directory that already ends
    // in '/' gets a doubled one.
    return directory + QLatin1Char('/') + name;
}

// The values of a key-values file, no deeper than depth; nothing when it cannot be
// read as the search reads files (a regular file up to the bound).
QList<KeyValue> readKeyValuesFile(const QString &path, int depth)
{
    // Any RunboltError, from reading (missing, special or oversized file) or from parsing, ends as
    // an empty list, so callers cannot tell an unreadable file from an empty one.
    try {
        return readKeyValues(readBoundedFile(path, path, SearchFileMiB), depth);
    } catch (const RunboltError &) {
        return {};
    }
}

bool isNumber(const QString &text)
{
    // Only ASCII digits count: "12" passes, while "", "-1" and "1.0" do not.
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// A manifest's installdir names one folder of steamapps/common, nothing more.
bool isFolderName(const QString &name)
{
    // Rejecting separators, "." and ".." keeps the joined path one level inside steamapps/common:
    // "Quake 2" passes, "../x" and "a/b" do not.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
}

// A library's steamapps folder by each name it may have: older Steam installations (on
// Linux, and Windows ones kept in a Wine prefix) wrote SteamApps, the same folder where
// names differ in case only.
QStringList steamappsFolders(const QString &library)
{
    QStringList folders{joined(library, QStringLiteral("steamapps"))};
    // Where names ignore case, "SteamApps" is the same folder, and adding it would read every file
    // in it twice.
    if (fileNameCase() == Qt::CaseSensitive)
        folders.append(joined(library, QStringLiteral("SteamApps")));
    return folders;
}

// The libraries of a Steam installation: its own, then those its library list names.
// The list has had two forms: "libraryfolders" { "1" "D:\\Library" } and, today,
// "libraryfolders" { "0" { "path" "C:\\Steam" ... "apps" { ... } } }.
QStringList steamLibraries(const QString &steamRoot, const ListedPath &listed)
{
    QStringList libraries{steamRoot};
    // Seeding with the root's identity makes a list entry that names the root itself, even through
    // a link, get skipped.
    QStringList identities{platform().fileIdentity(steamRoot)};
    QList<KeyValue> values;
    for (const QString &steamapps : steamappsFolders(steamRoot))
        values += readKeyValuesFile(joined(steamapps, QStringLiteral("libraryfolders.vdf")), 3);
    for (const KeyValue &value : std::as_const(values)) {
        const QStringList &keys = value.keys;
        // Old form: keys {libraryfolders, N}. New form: {libraryfolders, N, path}. Any other
        // depth-3 key, like "label", fails both tests and is skipped.
        const bool oldForm = keys.size() == 2;
        const bool newForm =
            keys.size() == 3 && keys.at(2).compare(QLatin1String("path"), Qt::CaseInsensitive) == 0;
        if ((!oldForm && !newForm) ||
            keys.at(0).compare(QLatin1String("libraryfolders"), Qt::CaseInsensitive) != 0 ||
            !isNumber(keys.at(1)))
            continue;
        // The mapping may turn the listed path into a local one. An empty result, such as a
        // Windows path with no drive letter inside a prefix, drops the entry.
        const QString library = listed(value.value);
        if (library.isEmpty() || platform().onNetworkShare(library))
            continue;
        const QString identity = platform().fileIdentity(library);
        // A library with no identity is skipped, and so is one already seen through another path;
        // the first path listed is the one kept.
        if (identity.isEmpty() || identities.contains(identity))
            continue;
        libraries.append(library);
        identities.append(identity);
    }
    return libraries;
}

int readiness(const GameInstall &install)
{
    // Lower is better: 0 ready to launch, 1 add-on and program but no pak0.pak or a read-only
    // baseq2, 2 runs only, 3 does not run.
    if (install.runs && install.ixo && install.pak0 && install.baseq2Writable)
        return 0;
    if (install.runs && install.ixo)
        return 1;
    if (install.runs)
        return 2;
    return 3;
}

} // namespace

std::optional<GameInstall> lookAtGameDirectory(const QString &directory, InstallSource source)
{
    // A place named relative to nothing in particular is passed over: the current
    // directory is the launch's to change.
    if (!QDir::isAbsolutePath(directory))
        return std::nullopt;
    const QString absolute = QDir::cleanPath(directory);
    if (!QFileInfo(absolute).isDir())
        return std::nullopt;
    // What the settings window's status line tells, then what only the search asks.
    const GameDirCheck check = checkGameDir(absolute);
    // Without baseq2 the directory is no game directory, and nothing else is looked at.
    if (!check.baseq2)
        return std::nullopt;
    const QString baseq2 = gamePath(absolute, baseq2Suffix());
    const QString ixo = gamePath(absolute, ixoSuffix());
    GameInstall install;
    install.directory = QDir::toNativeSeparators(absolute);
    install.source = source;
    // quake2.exe is looked for on every system, so a Windows program is noted even where it cannot
    // run.
    install.windowsProgram = QFileInfo(joined(absolute, latin1(GameProgramName))).isFile();
    // On Windows nativeProgramName is empty, so this stays false without looking at the disk.
    install.nativeProgram =
        !nativeProgramName().isEmpty() && QFileInfo(joined(absolute, nativeProgramName())).isFile();
    // Both checks must pass: checkGameDir's program finding and the platform's own canRun on the
    // launch's program path.
    install.runs = check.program && platform().canRun(gameProgramPath(absolute));
    install.pak0 = QFileInfo(joined(baseq2, QStringLiteral("pak0.pak"))).isFile();
    const QStringList libraries = addOnLibraryNames();
    install.ixo = std::any_of(libraries.begin(), libraries.end(), [&](const QString &name) {
        return QFileInfo(joined(ixo, name)).isFile();
    });
    install.baseq2Writable = QFileInfo(baseq2).isWritable();
    // A baseq2 alone is not enough: it needs pak0.pak or a program beside it.
    if (!install.pak0 && !install.windowsProgram && !install.nativeProgram)
        return std::nullopt;
    install.identity = platform().fileIdentity(absolute);
    return install;
}

QStringList steamGameDirectories(const QString &steamRoot, const ListedPath &listed)
{
    // With the app id 2320 this is "appmanifest_2320.acf".
    const QString manifest = QStringLiteral("appmanifest_%1.acf").arg(QuakeIISteamAppId);
    QStringList directories;
    for (const QString &library : steamLibraries(steamRoot, listed)) {
        for (const QString &apps : steamappsFolders(library)) {
            // Depth 2 is enough for AppState/installdir. An installdir that is empty or holds a
            // separator adds no directory.
            const QString installdir =
                keyValue(readKeyValuesFile(joined(apps, manifest), 2),
                         {QStringLiteral("AppState"), QStringLiteral("installdir")});
            if (isFolderName(installdir))
                directories.append(joined(joined(apps, QStringLiteral("common")), installdir));
        }
    }
    return directories;
}

QString pathInWinePrefix(const QString &prefix, const QString &windowsPath)
{
    // Matches "D:", "D:\Games" and "d:/Games". Capture 1 is the letter, capture 2 the rest after
    // the first separator. UNC or relative paths do not match and yield empty.
    static const QRegularExpression drivePath(QStringLiteral("^([A-Za-z]):(?:[\\\\/](.*))?$"));
    const QRegularExpressionMatch match = drivePath.match(windowsPath);
    if (!match.hasMatch())
        return {};
    const QString letter = match.captured(1).toLower();
    QString drive = joined(prefix, QStringLiteral("dosdevices/%1:").arg(letter));
    // Only drive C: falls back to drive_c when the prefix has no dosdevices/c: link; other letters
    // stay under dosdevices whether or not they exist.
    if (letter == QLatin1String("c") && !QFileInfo(drive).isDir())
        drive = joined(prefix, QStringLiteral("drive_c"));
    QString rest = match.captured(2);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // "D:\Games\Quake 2" becomes prefix/dosdevices/d:/Games/Quake 2; "D:" alone becomes the drive
    // folder itself.
    return rest.isEmpty() ? drive : joined(drive, rest);
}

WindowsFolders windowsFolders(const QString &systemDrive, const QStringList &programFiles)
{
    const QString drive = QDir::fromNativeSeparators(systemDrive);
    const auto under = [](const QString &folder, const QString &name) {
        return joined(QDir::fromNativeSeparators(folder), name);
    };
    WindowsFolders folders;
    // The order of each list is the order findInstalls looks, and so the order ties keep: the
    // drive's folders first, then each Program Files folder in turn.
    for (const QString &name : {QStringLiteral("Quake II"), QStringLiteral("Quake 2")})
        folders.gogFolders.append(under(drive, QStringLiteral("GOG Games/") + name));
    for (const QString &files : programFiles) {
        folders.steamRoots.append(under(files, QStringLiteral("Steam")));
        for (const QString &name : {QStringLiteral("Quake II"), QStringLiteral("Quake 2")})
            folders.gogFolders.append(under(files, QStringLiteral("GOG Galaxy/Games/") + name));
    }
    for (const QString &name : {QStringLiteral("Quake2"), QStringLiteral("Games/Quake2"),
                                QStringLiteral("Games/Quake II")})
        folders.commonFolders.append(under(drive, name));
    for (const QString &files : programFiles) {
        for (const QString &name : {QStringLiteral("Quake2"), QStringLiteral("Quake II")})
            folders.commonFolders.append(under(files, name));
    }
    return folders;
}

QList<GameInstall> findInstalls(InstallSource source, const SearchPlaces &places)
{
    // A source with no function has no places and finds nothing.
    const auto placesOf = [](const PlaceList &list) { return list ? list() : QStringList(); };
    QList<GameInstall> found;
    const auto look = [&](const QString &directory, InstallSource as) {
        const std::optional<GameInstall> install = lookAtGameDirectory(directory, as);
        // An install whose identity an earlier look already found in this source is dropped, so
        // the first path to a directory wins.
        if (install && std::none_of(found.begin(), found.end(), [&](const GameInstall &known) {
                return known.identity == install->identity;
            }))
            found.append(*install);
    };
    // A native Steam's lists name local paths, so they are looked at as they stand.
    const auto asListed = [](const QString &path) { return path; };
    switch (source) {
    case InstallSource::Steam:
        for (const QString &root : placesOf(places.steamRoots)) {
            // Steam roots and GOG folders on a network share are skipped; common folders and
            // packaged engines are looked at wherever they are.
            if (platform().onNetworkShare(root))
                continue;
            for (const QString &directory : steamGameDirectories(root, asListed))
                look(directory, source);
        }
        break;
    case InstallSource::Gog:
        for (const QString &directory : placesOf(places.gogFolders)) {
            if (!platform().onNetworkShare(directory))
                look(directory, source);
        }
        break;
    case InstallSource::CommonFolder:
        for (const QString &directory : placesOf(places.commonFolders))
            look(directory, source);
        break;
    case InstallSource::PackagedEngine:
        for (const QString &directory : placesOf(places.packagedEngines))
            look(directory, source);
        break;
    case InstallSource::WinePrefix:
        // Inside a prefix, what a Windows system has on its drive C: (the registry,
        // kept in the prefix's own files, is not read).
        for (const QString &prefix : placesOf(places.winePrefixes)) {
            const QString driveC = joined(prefix, QStringLiteral("drive_c"));
            // A directory without drive_c is taken as no prefix and skipped.
            if (!QFileInfo(driveC).isDir())
                continue;
            const WindowsFolders folders =
                windowsFolders(driveC, {joined(driveC, QStringLiteral("Program Files (x86)")),
                                        joined(driveC, QStringLiteral("Program Files"))});
            // A Steam inside the prefix lists Windows paths such as "D:\Library"; this maps them
            // into the prefix, and one without a drive letter is dropped.
            const auto inPrefix = [&prefix](const QString &path) {
                return pathInWinePrefix(prefix, path);
            };
            for (const QString &root : folders.steamRoots) {
                for (const QString &directory : steamGameDirectories(root, inPrefix))
                    look(directory, source);
            }
            for (const QString &directory : folders.gogFolders + folders.commonFolders)
                look(directory, source);
        }
        break;
    }
    return found;
}

void mergeInstalls(QList<GameInstall> &ranked, const QList<GameInstall> &found)
{
    for (const GameInstall &install : found) {
        const auto known =
            std::find_if(ranked.begin(), ranked.end(), [&](const GameInstall &listed) {
                return listed.identity == install.identity;
            });
        if (known == ranked.end())
            ranked.append(install);
        else if (install.source < known->source)
            *known = install;
    }
    // Sorts by readiness first, then source, stably. A GOG install at 0 comes before a Steam one
    // at 2, and equal pairs keep the order they were added in.
    std::stable_sort(ranked.begin(), ranked.end(), [](const GameInstall &a, const GameInstall &b) {
        return std::pair(readiness(a), a.source) < std::pair(readiness(b), b.source);
    });
}

QList<GameInstall> findGameInstalls(const SearchPlaces &places)
{
    QList<GameInstall> ranked;
    // Sources are merged in enum order, so a directory keeps the first source that found it.
    for (const InstallSource source : AllInstallSources)
        mergeInstalls(ranked, findInstalls(source, places));
    return ranked;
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
    // Reached only for a value outside the enum's named ones, giving an empty name.
    return {};
}

QString installStatus(const GameInstall &install)
{
    QString finding;
    // Only the first failing check is named, in this order. An install that runs but lacks both
    // pak0.pak and the add-on shows "no pak0.pak".
    if (!install.runs && install.windowsProgram)
        finding = QCoreApplication::translate("Game search", "Windows program, cannot run here");
    else if (!install.runs && install.nativeProgram)
        finding = QCoreApplication::translate("Game search", "the program may not be run");
    else if (!install.runs)
        finding = QCoreApplication::translate("Game search", "no Quake 2 program");
    else if (!install.pak0)
        finding = QCoreApplication::translate("Game search", "no pak0.pak");
    else if (!install.ixo)
        finding = QCoreApplication::translate("Game search", "no Ixo add-on");
    else if (!install.baseq2Writable)
        finding = QCoreApplication::translate("Game search", "baseq2 is read-only");
    else
        finding = QCoreApplication::translate("Game search", "Ixo add-on found");
    // Produces, for example, "Steam · no pak0.pak"; translators can change the separator or the
    // order.
    return QCoreApplication::translate("Game search", "%1 · %2")
        .arg(installSourceName(install.source), finding);
}
