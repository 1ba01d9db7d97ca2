// Counts what happens to the files of one folder while a test runs, as the kernel
// reports it (inotify): how often a file was opened, and how often one was put in
// place under its name (the last step of an atomic replace).
#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QString>

#include <sys/inotify.h>
#include <unistd.h>

class FileEvents
{
public:
    explicit FileEvents(const QString &folder) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN | IN_MOVED_TO);
    }
    ~FileEvents()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileEvents(const FileEvents &) = delete;
    FileEvents &operator=(const FileEvents &) = delete;

    bool isValid() const { return m_fd >= 0; }
    // Since the last call to either: how often the named file was opened, and put in place.
    int opened(const QString &name) { return take(name, IN_OPEN); }
    int replaced(const QString &name) { return take(name, IN_MOVED_TO); }

private:
    int take(const QString &name, uint32_t mask)
    {
        drain();
        const int count = m_counts.value({name, mask});
        m_counts.remove({name, mask});
        return count;
    }
    void drain()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return;
            for (ssize_t at = 0; at < n;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->len > 0) {
                    const QString name = QFile::decodeName(QByteArray(event->name));
                    for (const uint32_t kind : {uint32_t(IN_OPEN), uint32_t(IN_MOVED_TO)}) {
                        if ((event->mask & kind) != 0)
                            ++m_counts[{name, kind}];
                    }
                }
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

    int m_fd;
    QHash<std::pair<QString, uint32_t>, int> m_counts;
};
