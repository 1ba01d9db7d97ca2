// The platform on Linux and other POSIX systems: files through their descriptors, the
// directory read by readdir, the game started by posix_spawn in a session of its own.
#include "platform/descriptor_posix.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRandomGenerator>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

bool writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// A name for the new file beside the one it replaces, unused at the moment of asking.
QByteArray temporaryName(const QByteArray &name)
{
    return name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".new";
}

// The new file under a temporary name of its own in the directory, or why there is none.
struct NewFile
{
    FileReplaced failure = FileReplaced::Replaced;
    QByteArray name;
};

// The new file, written and (when durable) on the disk, under a temporary name in the
// directory: it is made without a name (O_TMPFILE), so that a writer killed halfway
// leaves nothing behind, and named only once it is whole; a file system without such
// files gets a new file under a fresh name instead.
NewFile writeNewFile(int directory, const QByteArray &name, const QByteArray &bytes,
                     std::optional<mode_t> keptMode, FileSync sync)
{
    // A new file gets the rights any new file gets (0666 less the umask), a replacing
    // one those of the file it replaces.
    const mode_t mode = keptMode.value_or(0666);
    const auto finish = [&](int fd) {
        return writeAll(fd, bytes) && (sync == FileSync::Deferred || ::fdatasync(fd) == 0) &&
               (!keptMode || ::fchmod(fd, *keptMode) == 0);
    };
    constexpr int attempts = 16;
#ifdef O_TMPFILE
    if (::access("/proc/self/fd", X_OK) == 0) {
        const Descriptor file(::openat(directory, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        if (file.valid()) {
            if (!finish(file.get()))
                return {FileReplaced::WriteFailed, {}};
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.get());
            for (int i = 0; i < attempts; ++i) {
                const QByteArray temporary = temporaryName(name);
                if (::linkat(AT_FDCWD, self.constData(), directory, temporary.constData(),
                             AT_SYMLINK_FOLLOW) == 0)
                    return {FileReplaced::Replaced, temporary};
                if (errno != EEXIST)
                    break;
            }
            return {FileReplaced::WriteFailed, {}};
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return {FileReplaced::CannotCreate, {}};
    }
#endif
    for (int i = 0; i < attempts; ++i) {
        const QByteArray temporary = temporaryName(name);
        const Descriptor file(::openat(directory, temporary.constData(),
                                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!file.valid()) {
            if (errno == EEXIST)
                continue;
            return {FileReplaced::CannotCreate, {}};
        }
        if (!finish(file.get())) {
            ::unlinkat(directory, temporary.constData(), 0);
            return {FileReplaced::WriteFailed, {}};
        }
        return {FileReplaced::Replaced, temporary};
    }
    return {FileReplaced::CannotCreate, {}};
}

// A game started while the launcher stays open is the launcher's child until it ends.
// The event loop learns of its end through a descriptor of the process (pidfd) and reaps
// it at once, so that no ended game lingers as a zombie however long the launcher runs.
// Only the games' own process ids are waited for, never another child of the program.
// Where no such descriptor can be had (a kernel before Linux 5.3), ended games are
// reaped at the next start.
QList<pid_t> &unwatchedGames()
{
    static QList<pid_t> games;
    return games;
}

bool reaped(pid_t pid)
{
    pid_t result = 0;
    while ((result = ::waitpid(pid, nullptr, WNOHANG)) < 0 && errno == EINTR) {
    }
    // Gone already (ECHILD) counts as reaped: there is nothing left to wait for.
    return result != 0;
}

void reapEndedGames()
{
    unwatchedGames().removeIf(reaped);
}

// What is kept of a watched game until its watch ends: the memory file its output goes
// to, and whom to tell.
struct GameWatch
{
    int output = -1;
    std::function<void(const GameEnd &)> endedAtOnce;

    void end()
    {
        if (output >= 0)
            ::close(output);
        output = -1;
        endedAtOnce = nullptr;
    }
    ~GameWatch() { end(); }
};

// The game's end as the watch tells it, when it ended with a failure.
void reportEnd(GameWatch &watch, int status)
{
    if (!watch.endedAtOnce || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
        return;
    GameEnd end;
    end.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    end.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    // The game's descriptors shared the file's offset with this one: it tells how much
    // was written.
    const off_t written = ::lseek(watch.output, 0, SEEK_CUR);
    if (written > 0) {
        end.output.resize(qsizetype(std::min<off_t>(written, GameOutputLimit)));
        const ssize_t got = ::pread(watch.output, end.output.data(), size_t(end.output.size()), 0);
        end.output.resize(got > 0 ? qsizetype(got) : 0);
    }
    // Told from the event loop, not from inside the notifier's handler.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [tell = watch.endedAtOnce, end] { tell(end); },
        Qt::QueuedConnection);
}

void reapWhenEnded(pid_t pid, std::shared_ptr<GameWatch> watch = {})
{
    QCoreApplication *const app = QCoreApplication::instance();
    int ended = -1;
#ifdef SYS_pidfd_open
    // Close-on-exec, so that no later game inherits it.
    if (app != nullptr && app->thread() == QThread::currentThread())
        ended = int(::syscall(SYS_pidfd_open, pid, 0));
#endif
    if (ended < 0) {
        unwatchedGames().append(pid);
        return;
    }
    auto *notifier = new QSocketNotifier(qintptr(ended), QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [notifier, pid, ended, watch] {
                         int status = 0;
                         pid_t result = 0;
                         while ((result = ::waitpid(pid, &status, WNOHANG)) < 0 && errno == EINTR) {
                         }
                         if (result == 0)
                             return;
                         if (watch && result == pid)
                             reportEnd(*watch, status);
                         if (watch)
                             watch->end();
                         notifier->setEnabled(false);
                         ::close(ended);
                         notifier->deleteLater();
                     });
}

// The environment of a game: the launcher's own, with the prefix the game runs in and,
// for Wine, its fixme lines left out unless the user chose what Wine prints.
std::vector<QByteArray> gameEnvironment(const GameProgramStart &start)
{
    std::vector<QByteArray> entries;
    const bool prefix = !start.winePrefix.isEmpty();
    for (char **entry = environ; *entry != nullptr; ++entry) {
        const QByteArray text(*entry);
        if (prefix && text.startsWith("WINEPREFIX="))
            continue;
        entries.push_back(text);
    }
    if (prefix)
        entries.push_back("WINEPREFIX=" + QFile::encodeName(start.winePrefix));
    if (start.throughWine && qEnvironmentVariableIsEmpty("WINEDEBUG"))
        entries.push_back("WINEDEBUG=fixme-all");
    return entries;
}

// A memory file for a watched game's output, of GameOutputLimit bytes that can neither
// grow nor shrink: writes past its end fail, the game goes on, nothing reaches the disk
// and no reader is needed for the game to go on writing.
int outputFile()
{
#ifdef MFD_ALLOW_SEALING
    const int fd = ::memfd_create("game output", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (fd < 0)
        return -1;
    if (::ftruncate(fd, GameOutputLimit) != 0 ||
        ::fcntl(fd, F_ADD_SEALS, F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
#else
    return -1;
#endif
}

// Whether the regular file at name begins with "MZ", as a Windows program does
// (windows true), or is a regular file that does not (windows false). Only a regular
// file is looked into, opened without waiting (a FIFO put there meanwhile cannot hold
// it).
bool startsWith(const QByteArray &name, bool windows)
{
    struct stat status = {};
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid() || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    char start[2] = {};
    ssize_t got = 0;
    do {
        got = ::read(file.get(), start, sizeof start);
    } while (got < 0 && errno == EINTR);
    return (got == 2 && start[0] == 'M' && start[1] == 'Z') == windows;
}

class PosixPlatform : public Platform
{
public:
    FileRead readRegularFile(const QString &path, qint64 limit) const override
    {
        const QByteArray name = QFile::encodeName(path);
        // Looked at before it is opened, so that a device is not even opened; and opened
        // without waiting, so that a FIFO put there meanwhile cannot hold the open.
        struct stat before = {};
        if (::stat(name.constData(), &before) != 0 || S_ISDIR(before.st_mode))
            return {FileRead::CannotOpen, {}};
        if (!S_ISREG(before.st_mode))
            return {FileRead::NotRegular, {}};
        const Descriptor file(
            ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (!file.valid())
            return {FileRead::CannotOpen, {}};
        struct stat opened = {};
        if (::fstat(file.get(), &opened) != 0 || S_ISDIR(opened.st_mode))
            return {FileRead::CannotOpen, {}};
        if (!S_ISREG(opened.st_mode))
            return {FileRead::NotRegular, {}};
        if (opened.st_size > limit)
            return {FileRead::TooLarge, {}};

        // The file may still grow while it is read: one byte past the limit tells.
        QByteArray bytes(qsizetype(opened.st_size) + 1, Qt::Uninitialized);
        qsizetype done = 0;
        for (;;) {
            if (done == bytes.size()) {
                if (done > limit)
                    return {FileRead::TooLarge, {}};
                bytes.resize(qMin(qint64(bytes.size()) * 2, limit + 1));
            }
            const ssize_t n = ::read(file.get(), bytes.data() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return {FileRead::CannotOpen, {}};
            if (n == 0)
                break;
            done += n;
        }
        if (done > limit)
            return {FileRead::TooLarge, {}};
        bytes.truncate(done);
        return {FileRead::Read, bytes};
    }

    // Every step names the file relative to one open descriptor of its directory, so
    // that the file looked at is the file replaced, whatever happens to the path
    // meanwhile.
    FileReplaced replaceFile(const QString &path, const QByteArray &bytes,
                             FileSync sync) const override
    {
        const QFileInfo info(path);
        const Descriptor directory(::open(QFile::encodeName(info.absolutePath()).constData(),
                                          O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!directory.valid())
            return FileReplaced::CannotCreate;
        const QByteArray name = QFile::encodeName(info.fileName());

        std::optional<mode_t> keptMode;
        struct stat existing = {};
        if (::fstatat(directory.get(), name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISLNK(existing.st_mode))
                return FileReplaced::LinkAtName;
            if (!S_ISREG(existing.st_mode) ||
                ::faccessat(directory.get(), name.constData(), W_OK, AT_EACCESS) != 0)
                return FileReplaced::CannotCreate;
            keptMode = existing.st_mode & 0777;
        } else if (errno != ENOENT) {
            return FileReplaced::CannotCreate;
        }

        const NewFile written = writeNewFile(directory.get(), name, bytes, keptMode, sync);
        if (written.failure != FileReplaced::Replaced)
            return written.failure;
        // rename() replaces the name itself: a link put there after the look above goes,
        // its target stays untouched.
        if (::renameat(directory.get(), written.name.constData(), directory.get(),
                       name.constData()) != 0) {
            ::unlinkat(directory.get(), written.name.constData(), 0);
            return FileReplaced::WriteFailed;
        }
        return FileReplaced::Replaced;
    }

    // Read from the directory itself: every name, UTF-8 or not, comes with its own bytes.
    DirectoryListing listRegularFiles(const QString &directory,
                                      const QString &suffix) const override
    {
        const QByteArray path = QFile::encodeName(directory);
        if (::chdir(path.constData()) != 0)
            return {errno != 0 ? errno : ENOENT, {}};
        DIR *const listing = ::opendir(path.constData());
        if (listing == nullptr)
            return {errno, {}};
        const QByteArray ending = QFile::encodeName(suffix).toLower();
        DirectoryListing found;
        for (;;) {
            errno = 0;
            const dirent *entry = ::readdir(listing);
            if (entry == nullptr) {
                found.failure = errno;
                break;
            }
            const QByteArray fileName(entry->d_name);
            if (fileName.startsWith('.') || fileName.size() <= ending.size() ||
                fileName.right(ending.size()).toLower() != ending)
                continue;
            // A link counts as what it leads to. The listing itself tells the kind of
            // most entries; a link, or a file system that does not say, is asked.
            if (entry->d_type != DT_REG) {
                struct stat info = {};
                if (entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN)
                    continue;
                if (::fstatat(::dirfd(listing), entry->d_name, &info, 0) != 0 ||
                    !S_ISREG(info.st_mode))
                    continue;
            }
            found.files.append({fileNameText(fileName), fileName});
        }
        ::closedir(listing);
        if (found.failure != 0)
            found.files.clear();
        return found;
    }

    // The program is named by its absolute path, so nothing is searched for, and its
    // arguments are handed over one by one, so no shell takes part. posix_spawn creates
    // the process without copying the launcher's memory and reports a program that
    // cannot run. The game gets a session of its own and the signal mask and default
    // handlers of a fresh program.
    bool startProgram(const QString &program, const QString &commandLine,
                      const QString &workingDirectory) const override
    {
        GameProgramStart start;
        start.program = program;
        start.commandLine = commandLine;
        start.workingDirectory = workingDirectory;
        return startGameProgram(start);
    }

    bool startGameProgram(const GameProgramStart &start) const override
    {
        reapEndedGames();
        const QByteArray directory = QFile::encodeName(start.workingDirectory);
        QList<QByteArray> words{QFile::encodeName(start.program)};
        for (const QString &word : start.leadingWords)
            words.append(QFile::encodeName(word));
        for (const QString &word : start.commandLine.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            words.append(QFile::encodeName(word));
        std::vector<char *> argv;
        for (QByteArray &word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        std::vector<QByteArray> environment = gameEnvironment(start);
        std::vector<char *> envp;
        for (QByteArray &entry : environment)
            envp.push_back(entry.data());
        envp.push_back(nullptr);

        std::shared_ptr<GameWatch> watch;
        if (start.endedAtOnce && start.watchMs > 0) {
            watch = std::make_shared<GameWatch>();
            watch->output = outputFile();
            if (watch->output >= 0)
                watch->endedAtOnce = start.endedAtOnce;
            else
                watch.reset();
        }

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t noSignals;
        sigemptyset(&noSignals);
        sigset_t allSignals;
        sigfillset(&allSignals);
        pid_t pid = 0;
        const bool started =
            posix_spawn_file_actions_addchdir_np(&actions, directory.constData()) == 0 &&
            (!watch || (posix_spawn_file_actions_adddup2(&actions, watch->output, 1) == 0 &&
                        posix_spawn_file_actions_adddup2(&actions, watch->output, 2) == 0)) &&
            posix_spawnattr_setsigmask(&attributes, &noSignals) == 0 &&
            posix_spawnattr_setsigdefault(&attributes, &allSignals) == 0 &&
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK |
                                                      POSIX_SPAWN_SETSIGDEF) == 0 &&
            posix_spawn(&pid, argv.front(), &actions, &attributes, argv.data(), envp.data()) == 0;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (!started)
            return false;
        if (watch) {
            // After the watch only the reaping is left: the output is let go.
            QTimer::singleShot(start.watchMs, QCoreApplication::instance(),
                               [watch] { watch->end(); });
        }
        reapWhenEnded(pid, watch);
        return true;
    }

    bool makeLowerCaseName(const QString &directory, const QString &name,
                           const QString &lowerCaseName) const override
    {
        const QByteArray file = QFile::encodeName(directory + QLatin1Char('/') + name);
        const QByteArray link = QFile::encodeName(directory + QLatin1Char('/') + lowerCaseName);
        struct stat fileStat = {};
        struct stat linkStat = {};
        // On a file system that does not tell case apart the two names are one file.
        if (::stat(file.constData(), &fileStat) == 0 && ::stat(link.constData(), &linkStat) == 0 &&
            fileStat.st_dev == linkStat.st_dev && fileStat.st_ino == linkStat.st_ino)
            return true;
        // A stale file or link of that name gives way.
        if (::lstat(link.constData(), &linkStat) == 0 && ::unlink(link.constData()) != 0)
            return false;
        return ::symlink(QFile::encodeName(name).constData(), link.constData()) == 0;
    }

    QString fileNameText(const QByteArray &bytes) const override
    {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8.decode(bytes);
        return utf8.hasError() ? QString::fromLatin1(bytes) : text;
    }

    bool onNetworkShare(const QString &path) const override
    {
        struct statfs system = {};
        if (::statfs(QFile::encodeName(path).constData(), &system) != 0)
            return false;
        // The kernel's magic numbers of network file systems (linux/magic.h and the file
        // systems' own headers): NFS, SMB, CIFS, SMB2, AFS, Coda, NCP, 9P and Ceph.
        switch (static_cast<unsigned long>(system.f_type)) {
        case 0x6969UL:
        case 0x517BUL:
        case 0xFF534D42UL:
        case 0xFE534D42UL:
        case 0x5346414FUL:
        case 0x73757245UL:
        case 0x564CUL:
        case 0x01021997UL:
        case 0x00C36400UL:
            return true;
        default:
            return false;
        }
    }

    QString fileIdentity(const QString &path) const override
    {
        struct stat status = {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return {};
        return QStringLiteral("%1:%2").arg(quint64(status.st_dev)).arg(quint64(status.st_ino));
    }

    const SystemFacts &facts() const override { return linuxFacts(); }

    QString registryValue(const QString &, const QString &) const override { return {}; }
    QStringList registrySubkeys(const QString &) const override { return {}; }
    QStringList fixedDrives() const override { return {}; }

    bool canCreateFileIn(const QString &directory) const override
    {
        // Entering and writing the directory is what creating a file in it takes; the
        // effective user's rights, as the launch has them.
        const QByteArray name = QFile::encodeName(directory);
        struct stat status = {};
        return ::stat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
               ::faccessat(AT_FDCWD, name.constData(), W_OK | X_OK, AT_EACCESS) == 0;
    }

    bool canRun(const QString &program) const override
    {
        const QByteArray name = QFile::encodeName(program);
        return ::access(name.constData(), X_OK) == 0 && startsWith(name, false);
    }

    bool isWindowsProgram(const QString &path) const override
    {
        return startsWith(QFile::encodeName(path), true);
    }

    QString programOnPath(const QString &name) const override
    {
        return QStandardPaths::findExecutable(name);
    }

    QString environmentValue(const char *name) const override { return qEnvironmentVariable(name); }

    QString settingsLocation() const override
    {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/Runbolt/Ixo.conf");
    }

    QString translationDirectory() const override
    {
        return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                               QStringLiteral("/../share/runbolt/translations"));
    }
};

} // namespace

Platform &systemPlatform()
{
    static PosixPlatform posix;
    return posix;
}
