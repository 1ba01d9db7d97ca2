#include "launch/gamerun.h"

#include "app/latin1text.h"
#include "app/settingsstore.h"
#include "gamesearch/launchers.h"
#include "launch/gamestart.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The prefix whose drive_c (or whose dosdevices/<drive>:) holds the directory.
QString enclosingPrefix(const QString &directory)
{
    const QStringList parts = directory.split(QLatin1Char('/'));
    for (qsizetype i = parts.size() - 1; i >= 1; --i) {
        const QString &part = parts.at(i);
        const bool driveC = part == QLatin1String("drive_c");
        const bool drive = part.size() == 2 && part.at(1) == QLatin1Char(':') && i >= 2 &&
                           parts.at(i - 1) == QLatin1String("dosdevices");
        if (!driveC && !drive)
            continue;
        const QString prefix = parts.mid(0, driveC ? i : i - 1).join(QLatin1Char('/'));
        if (!prefix.isEmpty() && QFileInfo(prefix + QStringLiteral("/drive_c")).isDir())
            return prefix;
    }
    return {};
}

bool sameOrInside(const QString &directory, const QString &install)
{
    return directory == install || directory.startsWith(install + QLatin1Char('/'));
}

// The prefix a launcher made for the install that holds the directory.
QString launcherPrefix(const QString &directory)
{
    const LauncherPlaces places = launcherPlaces(platform().environmentValue("HOME"),
                                                 platform().environmentValue("XDG_CONFIG_HOME"),
                                                 platform().environmentValue("XDG_DATA_HOME"));
    for (const LauncherInstall &install : launcherInstalls(places)) {
        if (!install.winePrefix.isEmpty() && sameOrInside(directory, install.directory))
            return install.winePrefix;
    }
    return {};
}

// The Wine program, or the empty text when there is none that can run.
QString chosenWine(const QString &wineProgram, QString &unusable)
{
    if (!wineProgram.isEmpty()) {
        if (platform().canRun(wineProgram) && QDir::isAbsolutePath(wineProgram))
            return QDir::cleanPath(wineProgram);
        unusable = wineProgram;
        return {};
    }
    return platform().programOnPath(QStringLiteral("wine"));
}

} // namespace

QString winePrefixFor(const QString &gameDirectory)
{
    const QString directory = QDir::cleanPath(gameDirectory);
    QString prefix = enclosingPrefix(directory);
    if (prefix.isEmpty())
        prefix = launcherPrefix(directory);
    if (prefix.isEmpty())
        prefix = steamCompatPrefix(directory);
    if (prefix.isEmpty())
        prefix = platform().environmentValue("WINEPREFIX");
    return prefix;
}

GameRun howGameRuns(const QString &gameDirectory, const std::optional<QString> &wineProgram)
{
    GameRun run;
    const QDir directory(gameDirectory);
    const QString windows = directory.absoluteFilePath(latin1(GameProgramName));
    if (!platform().hasNativeGame()) {
        const QFileInfo info(windows);
        if (info.isFile()) {
            run.program = info.absoluteFilePath();
            run.way = platform().canRun(run.program) ? GameRun::Native : GameRun::MayNotRun;
        }
        return run;
    }
    // What runs as it is comes first: "quake2.exe" where it is a program of this system,
    // else the Linux engines' "quake2".
    const QString native = directory.absoluteFilePath(latin1(NativeGameProgramName));
    for (const QString &program : {windows, native}) {
        if (platform().canRun(program)) {
            run.way = GameRun::Native;
            run.program = program;
            return run;
        }
    }
    // The Windows program runs through Wine, whatever its file's modes say (on an NTFS or
    // exFAT disk every file may be executed, on others none).
    if (platform().isWindowsProgram(windows)) {
        run.program = windows;
        QString unusable;
        run.wine = chosenWine(wineProgram ? *wineProgram : storedWineProgram(), unusable);
        // The prefix is the install's, whether or not a Wine is there to run it.
        run.winePrefix = winePrefixFor(gameDirectory);
        if (run.wine.isEmpty()) {
            run.way = GameRun::NoWine;
            run.wine = unusable;
            return run;
        }
        run.way = GameRun::ThroughWine;
        return run;
    }
    for (const QString &program : {native, windows}) {
        if (QFileInfo(program).isFile()) {
            run.way = GameRun::MayNotRun;
            run.program = program;
            return run;
        }
    }
    return run;
}

QString noWineMessage(const GameRun &run)
{
    if (!run.wine.isEmpty())
        return QCoreApplication::translate(
                   "Launch", "%1 is a Windows program, and the Wine program %2 named under "
                             "Options, Settings cannot be run. Name another one there, or leave "
                             "the box empty for the wine that is installed, then launch again")
            .arg(QDir::toNativeSeparators(run.program), QDir::toNativeSeparators(run.wine));
    return QCoreApplication::translate(
               "Launch", "%1 is a Windows program, and Wine, which runs Windows programs, is "
                         "not installed. Install it (on Debian and Ubuntu the package \"wine\": "
                         "sudo apt install wine), then launch again")
        .arg(QDir::toNativeSeparators(run.program));
}

QString storedWineProgram()
{
    const SettingsStore store;
    return store.read(Stored::Wineprogram);
}
