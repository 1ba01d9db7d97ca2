// The settings store's backend on systems without a registry: the file
// Runbolt/Ixo.conf under the user's config directory, in the format of settingsfile.h.
//
// The file is read without blocking (a FIFO or a device in its place is refused, never
// waited on), whole up to 1 MiB, and parsed once; later store objects take the parse
// as long as the file's identity (device, inode, size, times) is unchanged. A file
// changed within two seconds of being read may have changed again within the same
// tick of the file system's clock, so it is read again (and parsed only when its bytes
// differ).
//
// A save takes a lock on the file's folder (flock on the directory itself, so it writes
// nothing of its own), reads the file again if it changed since it was read, sets its
// values over what the file holds and replaces the file atomically with QSaveFile (one
// fdatasync). Two Runbolt processes saving at once so keep each other's values. A save
// that would make the file larger than a read takes is refused, and says so. The file
// may be a symbolic link (dotfile managers make it one): it is read and replaced through
// the link.
#include "app/runbolterror.h"
#include "app/settingsbackend.h"
#include "app/settingsstore.h"
#include "platform/descriptor_posix.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr qsizetype LargestFile = 1024 * 1024;
// How long after a change the file's times may still not tell a second change.
constexpr time_t RacySeconds = 2;

RunboltError notRegular(const QString &path)
{
    return RunboltError(
        QCoreApplication::translate("Settings store", "The settings file %1 is not a regular file")
            .arg(QDir::toNativeSeparators(path)));
}

// A save refused because the file would be larger than a read takes: the user can make
// room only when told that this is why.
RunboltError wouldBeTooLarge(const QString &name)
{
    return RunboltError(QCoreApplication::translate(
                            "Settings store",
                            "Failed to set data for '%1': storing it would make the settings "
                            "file larger than 1 MiB, more than Runbolt reads")
                            .arg(name));
}

RunboltError tooLarge(const QString &path)
{
    return RunboltError(
        QCoreApplication::translate("Settings store",
                                    "The settings file %1 is larger than 1 MiB, more than "
                                    "Runbolt reads")
            .arg(QDir::toNativeSeparators(path)));
}

// What tells one state of the file from another without reading it.
struct Identity
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    explicit Identity(const struct stat &st)
        : device(st.st_dev), inode(st.st_ino), size(st.st_size), modified(st.st_mtim),
          changed(st.st_ctim)
    {}
    bool operator==(const Identity &other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

bool changedRecently(const Identity &identity)
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return identity.modified.tv_sec + RacySeconds >= now.tv_sec ||
           identity.changed.tv_sec + RacySeconds >= now.tv_sec;
}

// The file as found on disk: absent, read, or refused with the reason.
struct Found
{
    enum Outcome
    {
        Absent,
        Read,
        Refused,
    } outcome = Absent;
    QByteArray bytes;
    std::optional<Identity> identity;
    std::optional<RunboltError> refusal;
};

Found readFile(const QString &path)
{
    Found found;
    const auto refuse = [&found](RunboltError error) {
        found.outcome = Found::Refused;
        found.refusal = std::move(error);
        return found;
    };
    const QByteArray name = QFile::encodeName(path);
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return found;
        return refuse(RunboltError::cannotOpen(path));
    }
    struct stat st = {};
    if (::fstat(file.get(), &st) != 0)
        return refuse(RunboltError::cannotOpen(path));
    if (!S_ISREG(st.st_mode))
        return refuse(notRegular(path));
    if (st.st_size > LargestFile)
        return refuse(tooLarge(path));
    QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size()) {
            // The file grew while it was read.
            if (bytes.size() > LargestFile)
                return refuse(tooLarge(path));
            bytes.resize(std::min(bytes.size() * 2, LargestFile + 1));
        }
        const ssize_t n = ::read(file.get(), bytes.data() + done, size_t(bytes.size() - done));
        if (n > 0)
            done += n;
        else if (n == 0)
            break;
        else if (errno != EINTR)
            return refuse(RunboltError::cannotOpen(path));
    }
    bytes.truncate(done);
    found.outcome = Found::Read;
    found.bytes = bytes;
    found.identity = Identity(st);
    return found;
}

// An exclusive lock on a folder for as long as the object lives. A folder that cannot be
// locked (a file system without locks) is written to unlocked, as before there was one.
class FolderLock
{
public:
    explicit FolderLock(const QString &folder)
        : m_folder(
              ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (m_folder.get() < 0)
            return;
        while (::flock(m_folder.get(), LOCK_EX) != 0 && errno == EINTR) {
        }
    }

private:
    Descriptor m_folder; // closing it releases the lock
};

QString problemText(LineProblem problem)
{
    switch (problem) {
    case LineProblem::None:
        break;
    case LineProblem::NoEquals:
        return QCoreApplication::translate("Settings store", "not a value (no \"=\")");
    case LineProblem::BadSection:
        return QCoreApplication::translate("Settings store", "not a well-formed section header");
    case LineProblem::OtherSection:
        return QCoreApplication::translate("Settings store", "not in the [General] section");
    case LineProblem::BadName:
        return QCoreApplication::translate("Settings store", "not a name Runbolt can use");
    case LineProblem::NotUtf8:
        return QCoreApplication::translate("Settings store", "bytes that are not UTF-8");
    case LineProblem::UnknownEscape:
        return QCoreApplication::translate(
            "Settings store", "a backslash before a character that it does not escape");
    case LineProblem::BackslashAtEnd:
        return QCoreApplication::translate("Settings store", "a backslash at the end of the line");
    case LineProblem::EscapeTooLarge:
        return QCoreApplication::translate("Settings store", "an escape beyond \\xffff");
    case LineProblem::UnclosedQuote:
        return QCoreApplication::translate("Settings store", "a quote that is not closed");
    case LineProblem::ListOfTexts:
        return QCoreApplication::translate("Settings store",
                                           "a comma outside quotes (a list, not one text)");
    case LineProblem::CommentAfterValue:
        return QCoreApplication::translate("Settings store", "a \";\" outside quotes");
    case LineProblem::TypedValue:
        return QCoreApplication::translate("Settings store", "a value that is not a text");
    case LineProblem::Duplicate:
        break; // told with the number of the line that counts
    }
    return {};
}

class SettingsFileBackend : public SettingsBackend
{
public:
    void refresh() override
    {
        const QString path = SettingsStore::location();
        if (path != m_path) {
            m_path = path;
            m_known = false;
        }
        if (m_known && !m_refusal) {
            struct stat st = {};
            if (::stat(QFile::encodeName(m_path).constData(), &st) == 0) {
                if (m_identity && Identity(st) == *m_identity && !m_recent)
                    return;
            } else if ((errno == ENOENT || errno == ENOTDIR) && !m_identity) {
                return;
            }
        }
        load();
    }

    std::optional<QString> read(const QString &name) const override
    {
        if (m_refusal)
            throw *m_refusal;
        return m_file.value(name);
    }

    void save(const QList<NamedText> &values) override
    {
        if (values.isEmpty())
            return;
        const RunboltError failed = failedToSetData(values.first().name);
        const QString folder = QFileInfo(SettingsStore::location()).absolutePath();
        if (!QDir().mkpath(folder))
            throw failed;
        const FolderLock lock(folder);
        // Read again when it changed since it was read, now that no other Runbolt writes.
        refresh();
        // A file that cannot be read is not written over, nor what it stands for (a link's
        // target, a directory): what it holds would be lost. The message says why.
        if (m_refusal)
            throw RunboltError(failed.message() + QStringLiteral(": ") + m_refusal->message());
        const QByteArray bytes = m_file.bytesWith(values);
        // A file the next read would refuse would lock the user out.
        if (bytes.size() > LargestFile)
            throw wouldBeTooLarge(values.first().name);
        QSaveFile file(m_path);
        // Unbuffered, so that a disk that takes only part of the bytes fails the write
        // itself: commit() does not tell when flushing its buffer fell short.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
            file.write(bytes) != bytes.size() || !file.commit()) {
            m_known = false;
            throw failed;
        }
        // Under the lock nobody else has written since: the file is what was written.
        struct stat st = {};
        if (::stat(QFile::encodeName(m_path).constData(), &st) != 0) {
            m_known = false;
            return;
        }
        m_file = SettingsFile::parse(bytes);
        m_identity = Identity(st);
        m_recent = changedRecently(*m_identity);
        m_known = true;
    }

    bool unreadable(const QString &name) const override
    {
        return !m_refusal && m_file.unreadable(name);
    }

    std::optional<RunboltError> refusal() const override { return m_refusal; }

    QString unreadableReport() const override
    {
        const QList<UnreadableLine> lines = m_file.unreadableLines();
        if (m_refusal || lines.isEmpty())
            return {};
        constexpr qsizetype listed = 20;
        QString report =
            QCoreApplication::translate(
                "Settings store",
                "Runbolt does not take these lines of its settings file %1. They stay in "
                "the file as they are; a value whose line cannot be read starts as on a "
                "first run until you store it.")
                .arg(QDir::toNativeSeparators(m_path));
        for (qsizetype i = 0; i < lines.size() && i < listed; ++i) {
            const UnreadableLine &line = lines.at(i);
            const QString why =
                line.problem == LineProblem::Duplicate
                    ? QCoreApplication::translate(
                          "Settings store", "its name is given again on line %1, which counts")
                          .arg(line.countingLine)
                    : problemText(line.problem);
            report +=
                QLatin1Char('\n') + QCoreApplication::translate("Settings store", "Line %1: %2")
                                        .arg(line.number)
                                        .arg(why);
        }
        if (lines.size() > listed)
            report += QLatin1Char('\n') +
                      QCoreApplication::translate("Settings store", "and %n more line(s)", nullptr,
                                                  int(lines.size() - listed));
        return report;
    }

private:
    void load()
    {
        Found found = readFile(m_path);
        m_known = true;
        m_refusal = std::move(found.refusal);
        if (found.outcome != Found::Read) {
            m_identity.reset();
            m_file = SettingsFile();
            return;
        }
        // Read again because its times could not tell a change: parsed again only when it
        // did change.
        if (!m_identity || found.bytes != m_file.bytes())
            m_file = SettingsFile::parse(found.bytes);
        m_identity = found.identity;
        m_recent = changedRecently(*m_identity);
    }

    QString m_path;
    bool m_known = false;               // m_file holds what m_path held when it was last read
    std::optional<Identity> m_identity; // nothing: no file
    bool m_recent = false;
    SettingsFile m_file;
    std::optional<RunboltError> m_refusal;
};

} // namespace

std::unique_ptr<SettingsBackend> makePlatformSettingsBackend()
{
    return std::make_unique<SettingsFileBackend>();
}
