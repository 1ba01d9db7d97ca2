#include "app/textfile.h"

#include "app/gamedir.h"
#include "app/runbolterror.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QSaveFile>
#else
#include "app/descriptor.h"

#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

RunboltError notRegularFile(const QString &place)
{
    return RunboltError(QCoreApplication::translate(
                            "Files", "%1 is not a regular file; Runbolt reads only regular files")
                            .arg(QDir::toNativeSeparators(place)));
}

RunboltError tooLarge(const QString &place, int limitMiB)
{
    return RunboltError(
        QCoreApplication::translate("Files", "%1 is larger than %2 MiB, the most Runbolt reads")
            .arg(QDir::toNativeSeparators(place))
            .arg(limitMiB));
}

QString nameOf(const QString &place)
{
    return QFileInfo(place).fileName();
}

#ifndef Q_OS_WIN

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

// The new file, written and on the disk, under a temporary name of its own in the
// directory: it is made without a name (O_TMPFILE), so that a writer killed halfway
// leaves nothing behind, and named only once it is whole; a file system without such
// files gets a new file under a fresh name instead. Gives the temporary name, or
// nothing when the file cannot be made there; a failed write throws.
QByteArray writeNewFile(int directory, const QByteArray &name, const QByteArray &bytes,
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
                throw RunboltError::streamWrite();
            const QByteArray self = "/proc/self/fd/" + QByteArray::number(file.get());
            for (int i = 0; i < attempts; ++i) {
                const QByteArray temporary = temporaryName(name);
                if (::linkat(AT_FDCWD, self.constData(), directory, temporary.constData(),
                             AT_SYMLINK_FOLLOW) == 0)
                    return temporary;
                if (errno != EEXIST)
                    break;
            }
            throw RunboltError::streamWrite();
        }
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
            return {};
    }
#endif
    for (int i = 0; i < attempts; ++i) {
        const QByteArray temporary = temporaryName(name);
        const Descriptor file(::openat(directory, temporary.constData(),
                                       O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (!file.valid()) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        if (!finish(file.get())) {
            ::unlinkat(directory, temporary.constData(), 0);
            throw RunboltError::streamWrite();
        }
        return temporary;
    }
    return {};
}

// Every step names the file relative to one open descriptor of its directory, so that
// the file looked at is the file replaced, whatever happens to the path meanwhile.
void replaceFile(const QString &path, const QString &displayName, const QByteArray &bytes,
                 const QString &linkRefusal, FileSync sync)
{
    const QFileInfo info(path);
    const Descriptor directory(::open(QFile::encodeName(info.absolutePath()).constData(),
                                      O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.valid())
        throw RunboltError::cannotCreate(displayName);
    const QByteArray name = QFile::encodeName(info.fileName());

    std::optional<mode_t> keptMode;
    struct stat existing = {};
    if (::fstatat(directory.get(), name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0) {
        if (S_ISLNK(existing.st_mode))
            throw RunboltError(linkRefusal);
        if (!S_ISREG(existing.st_mode) ||
            ::faccessat(directory.get(), name.constData(), W_OK, AT_EACCESS) != 0)
            throw RunboltError::cannotCreate(displayName);
        keptMode = existing.st_mode & 0777;
    } else if (errno != ENOENT) {
        throw RunboltError::cannotCreate(displayName);
    }

    const QByteArray temporary = writeNewFile(directory.get(), name, bytes, keptMode, sync);
    if (temporary.isEmpty())
        throw RunboltError::cannotCreate(displayName);
    // rename() replaces the name itself: a link put there after the look above goes,
    // its target stays untouched.
    if (::renameat(directory.get(), temporary.constData(), directory.get(), name.constData()) !=
        0) {
        ::unlinkat(directory.get(), temporary.constData(), 0);
        throw RunboltError::streamWrite();
    }
}

#else

void replaceFile(const QString &path, const QString &displayName, const QByteArray &bytes,
                 const QString &linkRefusal, FileSync sync)
{
    Q_UNUSED(sync);
    const QFileInfo info(path);
    if (info.isSymLink() || info.isJunction())
        throw RunboltError(linkRefusal);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw RunboltError::cannotCreate(displayName);
    // QSaveFile::commit() does not notice a failed flush of its buffer (QTBUG-75077), so
    // the bytes are flushed here: a disk that fills up must never replace the old file.
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw RunboltError::streamWrite();
    if (!file.commit())
        throw RunboltError::streamWrite();
}

#endif

} // namespace

QStringList splitTextLines(const QByteArray &bytes)
{
    QStringList lines;
    qsizetype end = bytes.indexOf('\0');
    if (end < 0)
        end = bytes.size();
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < end) {
        const char c = bytes.at(i);
        if (c == '\r' || c == '\n') {
            lines.append(QString::fromLatin1(bytes.constData() + start, i - start));
            if (c == '\r' && i + 1 < end && bytes.at(i + 1) == '\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (start < end)
        lines.append(QString::fromLatin1(bytes.constData() + start, end - start));
    return lines;
}

#ifndef Q_OS_WIN

QByteArray readBoundedFile(const QString &path, const QString &place, int limitMiB)
{
    const qint64 limit = qint64(limitMiB) << 20;
    const QByteArray name = QFile::encodeName(path);
    // Looked at before it is opened, so that a device is not even opened; and opened
    // without waiting, so that a FIFO put there meanwhile cannot hold the open.
    struct stat before = {};
    if (::stat(name.constData(), &before) != 0 || S_ISDIR(before.st_mode))
        throw RunboltError::cannotOpen(nameOf(place));
    if (!S_ISREG(before.st_mode))
        throw notRegularFile(place);
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid())
        throw RunboltError::cannotOpen(nameOf(place));
    struct stat opened = {};
    if (::fstat(file.get(), &opened) != 0 || S_ISDIR(opened.st_mode))
        throw RunboltError::cannotOpen(nameOf(place));
    if (!S_ISREG(opened.st_mode))
        throw notRegularFile(place);
    if (opened.st_size > limit)
        throw tooLarge(place, limitMiB);

    // The file may still grow while it is read: one byte past the limit tells.
    QByteArray bytes(qsizetype(opened.st_size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) {
            if (done > limit)
                throw tooLarge(place, limitMiB);
            bytes.resize(qMin(qint64(bytes.size()) * 2, limit + 1));
        }
        const ssize_t n = ::read(file.get(), bytes.data() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw RunboltError::cannotOpen(nameOf(place));
        if (n == 0)
            break;
        done += n;
    }
    if (done > limit)
        throw tooLarge(place, limitMiB);
    bytes.truncate(done);
    return bytes;
}

bool nameTaken(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

#else

QByteArray readBoundedFile(const QString &path, const QString &place, int limitMiB)
{
    const qint64 limit = qint64(limitMiB) << 20;
    const QFileInfo info(path);
    if (info.exists() && !info.isDir() && !info.isFile())
        throw notRegularFile(place);
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        throw RunboltError::cannotOpen(nameOf(place));
    if (file.size() > limit)
        throw tooLarge(place, limitMiB);
    const QByteArray bytes = file.read(limit + 1);
    if (file.error() != QFileDevice::NoError)
        throw RunboltError::cannotOpen(nameOf(place));
    if (bytes.size() > limit)
        throw tooLarge(place, limitMiB);
    return bytes;
}

bool nameTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

#endif

bool isSingleByte(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

void writeTextLines(const QString &path, const QString &displayName, const QStringList &lines,
                    const QString &linkRefusal, FileSync sync)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        if (!isSingleByte(line))
            throw RunboltError(
                QCoreApplication::translate(
                    "Files", "The text \"%1\" cannot be written to %2 with one byte per character")
                    .arg(line, displayName));
        bytes += line.toLatin1();
        bytes += "\r\n";
    }
    replaceFile(path, displayName, bytes, linkRefusal, sync);
}

QString readmeFileName()
{
    return QStringLiteral("readme.txt");
}

QByteArray readReadmeFile()
{
    const QString ixoDirectory = gamePath(storedGameDirectory(), ixoSuffix());
    if (!QDir::setCurrent(ixoDirectory))
        throw RunboltError::cannotOpen(readmeFileName());
    return readBoundedFile(QDir(ixoDirectory).filePath(readmeFileName()),
                           QStringLiteral("ixo/") + readmeFileName(), ReadmeMiB);
}
