// The floor of a launch: what any launcher has to do for the same result, with nothing
// of its own around it, in bare system calls. It replaces a file the size of the
// settings file durably once (a new file written, fdatasync, renamed over the old one),
// replaces a file the size of the launch script (written, closed, renamed; not synced,
// as the launch does not sync it), and starts the same program with posix_spawn from
// the game directory with the same arguments, in a session of its own.
//
// Beside it, the bare start: posix_spawn of the same program and nothing else.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <sys/types.h>

namespace bench {

class LaunchFloor
{
public:
    // The two files are replaced beside the launch's own (in the same directories, so on
    // the same disk), under names of their own.
    LaunchFloor(const QString &settingsFile, qint64 settingsBytes, const QString &scriptFile,
                qint64 scriptBytes, const QString &gameDirectory, const QString &program,
                const QStringList &arguments);

    // Writes both files and starts the program; gives its process id (the caller waits
    // for it), or fails.
    pid_t launch() const;
    // Only starts the program, from wherever this process is.
    pid_t spawnOnly() const;

private:
    QByteArray m_settingsFile;
    QByteArray m_settingsBytes;
    QByteArray m_scriptFile;
    QByteArray m_scriptBytes;
    QByteArray m_gameDirectory;
    QByteArray m_program;
    QList<QByteArray> m_words;
};

// Waits for the process to end and reaps it.
void reap(pid_t pid);

} // namespace bench
