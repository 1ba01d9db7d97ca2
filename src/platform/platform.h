// What differs between the systems Runbolt runs on, behind one small interface: reading
// and replacing a file of the game directory safely, listing a directory's files,
// whether a folder is on a network share, starting the game, the script's lower-case
// name, how a file name's bytes read, and where the settings and the translations live.
// Each system has one implementation, chosen when Runbolt is built (platform_posix.cpp,
// platform_windows.cpp); everything else holds the rules and asks the platform in
// place. Tests put a fake in place to reach what a real system cannot stage.
//
// No function here throws or shows anything: each says what happened, and the caller
// turns that into the message the user reads.
#pragma once

#include "platform/inplace.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// How a replaced file reaches the disk. Either way the replacement is atomic: a reader
// sees the earlier file or the whole new one, never a part.
enum class FileSync
{
    // The new bytes are on the disk before they take the earlier file's place, so that
    // not even a crash of the system can cost the file: for files written once and kept.
    Durable,
    // The new file takes the earlier one's place once it is written and closed; the
    // system puts it on the disk in its own time. For a file that is written again at
    // every use (the launch script), where waiting for the disk only delays the user.
    Deferred,
};

// A whole file, or why it was not read.
struct FileRead
{
    enum Outcome
    {
        Read,       // bytes holds the whole file
        CannotOpen, // nothing there, a directory, no access, or a read that failed
        NotRegular, // a FIFO, a device, a socket: never opened, or never read
        TooLarge,   // larger than the limit, or grown past it while it was read
    };
    Outcome outcome = CannotOpen;
    QByteArray bytes;
};

// How a replacement of a file ended.
enum class FileReplaced
{
    Replaced,
    // A symbolic link (or, on Windows, a junction) stands at the name: nothing written.
    LinkAtName,
    // The directory cannot be opened or written, something other than a regular file
    // stands at the name, or its owner made that file read-only: nothing written.
    CannotCreate,
    // The new bytes could not be written whole: the earlier file stays as it was.
    WriteFailed,
};

// A file found by a listing.
struct ListedFile
{
    // The name as it is shown.
    QString name;
    // The name's bytes for the script, where the system names files by bytes: the
    // engine opens the file by these, whatever they read as. Empty where the shown name
    // is what the script holds (Windows).
    QByteArray bytes;
    bool operator==(const ListedFile &) const = default;
};

// A directory's files, or the system's error number (errno's) when the directory
// cannot be entered or read.
struct DirectoryListing
{
    int failure = 0;
    QList<ListedFile> files;
};

// Where the search for installed games looks on a system: plain data, one table per
// system. Folders below the home are relative to it; the others are absolute.
struct SearchTable
{
    // Steam and GOG as the registry names them, the system drive's and the Program Files
    // folders' usual folders, and the top of every fixed drive (Windows).
    bool windowsRegistry = false;
    QStringList steamBelowHome = {};  // Steam installations
    QStringList gogBelowHome = {};    // GOG's games as its installers and clients lay them out
    QStringList commonBelowHome = {}; // where people install the game by hand
    QStringList commonFixed = {};
    QStringList packagedBelowHome = {}; // where packaged engines keep the game's data
    QStringList packagedFixed = {};
    // ~/.wine, $WINEPREFIX, Steam's per-game prefixes and the launchers' prefixes.
    bool winePrefixes = false;
};

// What a system is, stated once: the game's programs, the add-on's libraries, how file
// names compare and where the search looks.
struct SystemFacts
{
    // The game's program besides quake2.exe ("quake2"), or nothing.
    QString nativeProgramName = {};
    // The names of the add-on's game library in ixo that the game loads.
    QStringList addOnLibraryNames = {};
    // Whether two names of one file may differ in case.
    Qt::CaseSensitivity fileNameCase = Qt::CaseSensitive;
    SearchTable search = {};
};

// The facts of each system Runbolt is built for, whichever it runs on (tests look at the
// other system's through a fake platform).
const SystemFacts &windowsFacts();
const SystemFacts &linuxFacts();

// How a watched game ended: its exit code, or the signal that ended it, and what it
// printed (standard output and error together, up to GameOutputLimit bytes from its start).
struct GameEnd
{
    int exitCode = 0;
    int signal = 0; // not 0: ended by this signal
    QByteArray output;
};
inline constexpr qint64 GameOutputLimit = 64 * 1024;

// A start of the game's program, and what comes with it.
struct GameProgramStart
{
    QString program;          // absolute, never searched for
    QStringList leadingWords; // arguments given whole before the command line's words
    QString commandLine;      // as the native start hands it over
    QString workingDirectory;
    QString winePrefix;       // set as WINEPREFIX when not empty
    bool throughWine = false; // Wine's fixme lines are left out unless WINEDEBUG is set
    // Called on the program's thread when the game ends with a failure within watchMs of
    // its start; nothing is called, or kept, after that. Empty: not watched.
    std::function<void(const GameEnd &)> endedAtOnce;
    int watchMs = 0;
};

class Platform
{
public:
    virtual ~Platform() = default;

    // Reads the whole file at path, of at most limit bytes. It is looked at before it is
    // read, and opened without waiting: only a regular file is read.
    virtual FileRead readRegularFile(const QString &path, qint64 limit) const = 0;

    // Replaces the file at path with the bytes atomically: when it fails the earlier
    // file stays whole. A symbolic link at the name is never written through, and the
    // new file takes the name's own place, so that a link planted meanwhile is replaced,
    // not followed. A replaced file keeps its access rights; a new one gets those any
    // new file gets.
    virtual FileReplaced replaceFile(const QString &path, const QByteArray &bytes,
                                     FileSync sync) const = 0;

    // Makes the directory the current one and lists its regular files (a link counting
    // as what it leads to) whose names end in the suffix in any case, hidden ones left
    // out, in no particular order. Looking never opens a file, so a special file cannot
    // hold the listing up.
    virtual DirectoryListing listRegularFiles(const QString &directory,
                                              const QString &suffix) const = 0;

    // Starts the program (an absolute path, never searched for, never run through a
    // shell) in the working directory, with the command line: on Windows handed over as
    // it stands, with no program name before it; elsewhere its blank-separated words are
    // the arguments. The program inherits the environment and runs on its own: it is
    // never waited for, and outside Windows runs in a session of its own, so that a
    // signal meant for the launcher's terminal does not reach it. True once the process
    // exists; false when it could not be created or the program cannot run.
    virtual bool startProgram(const QString &program, const QString &commandLine,
                              const QString &workingDirectory) const = 0;

    // Starts the game's program as startProgram does, with the words, the prefix and the
    // watch of the start. Where the system has no such start, the program gets the
    // command line alone, as startProgram gives it, and is not watched.
    virtual bool startGameProgram(const GameProgramStart &start) const
    {
        return startProgram(start.program, start.commandLine, start.workingDirectory);
    }

    // Makes the file called name in the directory also reachable as lowerCaseName (the
    // same name in lower case): where the file system tells case apart, lowerCaseName
    // becomes a relative symbolic link to it, replacing whatever stood there (left alone
    // when it already leads to the file); elsewhere (fileNameCase) both names already
    // name the file. False when the link cannot be made.
    virtual bool makeLowerCaseName(const QString &directory, const QString &name,
                                   const QString &lowerCaseName) const
    {
        (void)directory;
        (void)name;
        (void)lowerCaseName;
        return fileNameCase() == Qt::CaseInsensitive;
    }

    // The text a file name written into the script as these bytes reads as: where file
    // names are bytes, UTF-8, or one character per byte when the bytes are not UTF-8; on
    // Windows one character per byte, as the script holds it.
    virtual QString fileNameText(const QByteArray &bytes) const = 0;

    // True for a path on a network share (a \\server\share path or a network drive on
    // Windows, a folder on NFS, SMB/CIFS, AFS, Coda, NCP, 9P or Ceph elsewhere), which the
    // search for installed games does not follow. False when the path cannot be looked at.
    virtual bool onNetworkShare(const QString &path) const = 0;

    // What names the file or folder at path itself, whatever path leads to it: the same
    // text through a link, a bind mount, another drive letter or names that differ in
    // case only, and a different one for any other file while both exist. Empty when the
    // path cannot be looked at.
    virtual QString fileIdentity(const QString &path) const = 0;

    // What this system is (see SystemFacts).
    virtual const SystemFacts &facts() const = 0;
    // True where the game has programs of the system's own beside the Windows one
    // (Linux's "quake2").
    bool hasNativeGame() const { return !facts().nativeProgramName.isEmpty(); }
    Qt::CaseSensitivity fileNameCase() const { return facts().fileNameCase; }

    // A string value of the registry, key naming its root in full
    // ("HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\GOG.com"), read in the 64-bit view, so
    // that WOW6432Node in the key reaches the 32-bit programs' keys. Empty where there is
    // no such value, or no registry.
    virtual QString registryValue(const QString &key, const QString &name) const = 0;
    // The names of the key's subkeys; empty where there are none, or no registry.
    virtual QStringList registrySubkeys(const QString &key) const = 0;
    // The top folder of every fixed drive ("C:/", "D:/"); empty where there are no drive
    // letters.
    virtual QStringList fixedDrives() const = 0;
    // True when this user may create a file in the directory, as the launch does: asked
    // of the system's access rules, never by writing. Looking never waits on a special
    // file.
    virtual bool canCreateFileIn(const QString &directory) const = 0;

    // True when the file at program is one this system can start: on Windows a regular
    // file; elsewhere a regular file that may be executed and is not a Windows program
    // (which begins with "MZ"). Looking never waits on a special file.
    virtual bool canRun(const QString &program) const = 0;

    // True for a regular file that begins as a Windows program does ("MZ"). Looking never
    // waits on a special file.
    virtual bool isWindowsProgram(const QString &path) const = 0;

    // The program of that name the search path (PATH) leads to, absolute; empty where
    // there is none or the system looks for programs no such way.
    virtual QString programOnPath(const QString &name) const = 0;

    // The value of the environment variable, empty when it is not set.
    virtual QString environmentValue(const char *name) const = 0;

    // Where the settings live: the settings file's path, or on Windows the registry key.
    virtual QString settingsLocation() const = 0;

    // Where the program's translations are: share/runbolt/translations beside the
    // program's own directory (bin), or on Windows translations in the program's
    // directory.
    virtual QString translationDirectory() const = 0;
};

// The implementation for the system Runbolt is built for.
Platform &systemPlatform();

// The platform everything asks: the system's, unless one is put in place below.
Platform &platform();

// While an object of this class lives, platform() gives the given platform.
class PlatformInPlace : public InPlace<Platform>
{
public:
    explicit PlatformInPlace(Platform &platform);
};

// While an object of this class lives, platform() gives the given platform on the thread
// that made it, whatever is put in place meanwhile: a thread of its own keeps the
// platform it started with.
class PlatformPinned
{
public:
    explicit PlatformPinned(Platform &platform);
    ~PlatformPinned();
    PlatformPinned(const PlatformPinned &) = delete;
    PlatformPinned &operator=(const PlatformPinned &) = delete;

private:
    Platform *m_earlier;
};
