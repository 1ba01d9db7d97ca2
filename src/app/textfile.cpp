#include "app/textfile.h"

#include "app/runbolterror.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#endif

#ifndef Q_OS_WIN
namespace {

// A descriptor closed when it goes out of scope.
class OpenFile
{
public:
    explicit OpenFile(int fd) : m_fd(fd) {}
    ~OpenFile()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenFile(const OpenFile &) = delete;
    OpenFile &operator=(const OpenFile &) = delete;
    int fd() const { return m_fd; }
    // Closes now; true when the system took every byte written.
    bool close()
    {
        const int fd = std::exchange(m_fd, -1);
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

bool writeAll(int fd, const QByteArray &bytes)
{
    const char *next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        next += written;
        left -= written;
    }
    return true;
}

// A name beside the file that nothing else uses, for the new file until it replaces the
// earlier one.
QByteArray sideName(const QByteArray &target)
{
    return target + '.' + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

// The new file, still nameless where the system allows it (so that a writer killed
// half-way leaves nothing behind), otherwise under a name of its own beside the target.
// Gives the descriptor and, for a named file, that name.
int createNewFile(const QByteArray &directory, const QByteArray &target, mode_t mode,
                  QByteArray &named)
{
#ifdef O_TMPFILE
    const int nameless = ::open(directory.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (nameless >= 0)
        return nameless;
    // A file system without nameless files; any other failure is the directory's.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return -1;
#else
    Q_UNUSED(directory);
#endif
    for (int attempt = 0; attempt < 16; ++attempt) {
        named = sideName(target);
        const int fd =
            ::open(named.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Gives a nameless file the name it takes until the rename.
bool nameNewFile(int fd, const QByteArray &target, QByteArray &named)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    for (int attempt = 0; attempt < 16; ++attempt) {
        named = sideName(target);
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, named.constData(), AT_SYMLINK_FOLLOW) ==
            0)
            return true;
        if (errno != EEXIST)
            break;
    }
    named.clear();
    return false;
}

// The atomic replacement without waiting for the disk: the new file is written and
// closed, then renamed over the name. A link of that name is replaced, never written
// through; an earlier file's permissions carry over to the new one.
void replaceWithoutSync(const QString &path, const QString &displayName, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray directory = QFile::encodeName(QFileInfo(path).absolutePath());
    struct stat earlier = {};
    const bool replacing = ::lstat(target.constData(), &earlier) == 0 && S_ISREG(earlier.st_mode);

    QByteArray named;
    OpenFile file(createNewFile(directory, target, replacing ? 0600 : 0666, named));
    if (file.fd() < 0)
        throw RunboltError::cannotCreate(displayName);
    const auto discard = [&named] {
        if (!named.isEmpty())
            ::unlink(named.constData());
    };
    if (!writeAll(file.fd(), bytes) ||
        (replacing && ::fchmod(file.fd(), earlier.st_mode & 07777) != 0)) {
        discard();
        throw RunboltError::streamWrite();
    }
    if (named.isEmpty() && !nameNewFile(file.fd(), target, named))
        throw RunboltError::cannotCreate(displayName);
    if (!file.close()) {
        discard();
        throw RunboltError::streamWrite();
    }
    if (::rename(named.constData(), target.constData()) != 0) {
        discard();
        throw RunboltError::cannotCreate(displayName);
    }
}

} // namespace
#endif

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

QStringList readTextLines(const QString &path, const QString &displayName)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RunboltError::cannotOpen(displayName);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw RunboltError::cannotOpen(displayName);
    return splitTextLines(bytes);
}

bool isSingleByte(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

void writeTextLines(const QString &path, const QString &displayName, const QStringList &lines,
                    FileSync sync)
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
#ifndef Q_OS_WIN
    if (sync == FileSync::Deferred) {
        replaceWithoutSync(path, displayName, bytes);
        return;
    }
#else
    Q_UNUSED(sync);
#endif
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
