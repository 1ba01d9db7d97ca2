/*
 * Rebuilds, in bare system calls, the file writes and process start of a launch, so that its cost
 * can be timed on its own. The constructor turns every path and argument into bytes once and fills
 * the two file contents with repeated letters of the given sizes, so launch() does nothing but
 * system calls. launch() replaces the settings file (synced), then the script file (not synced),
 * then spawns the program from the game directory in a session of its own. spawnOnly() spawns it
 * with no directory change and no new session. The returned process id is the caller's to wait for
 * with reap().
 */
#include "launchfloor.h"

#include "benchkit.h"

#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace bench {

namespace {

void replaceFile(const QByteArray &path, const QByteArray &bytes, bool durably)
{
    // The temporary sits beside the target (for example "a/settings" becomes "a/settings.new"), so
    // the rename stays on one file system and swaps the file in one step.
    const QByteArray next = path + ".new";
    const int fd = ::open(next.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        fail(QStringLiteral("the floor cannot create %1").arg(QFile::decodeName(next)));
    // A short write counts as a failure, and fdatasync runs only when durably is set.
    const bool written = ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size() &&
                         (!durably || ::fdatasync(fd) == 0);
    // close comes first in the condition so the descriptor is released whatever the write did; the
    // rename runs only when both close and write succeeded.
    if (::close(fd) != 0 || !written || ::rename(next.constData(), path.constData()) != 0)
        fail(QStringLiteral("the floor cannot write %1").arg(QFile::decodeName(path)));
}

pid_t spawn(const QByteArray &program, const QList<QByteArray> &words, const QByteArray &directory)
{
    // argv points into the buffers of words, so words must outlive the posix_spawn call; the
    // trailing nullptr ends the list.
    std::vector<char *> argv;
    for (const QByteArray &word : words)
        argv.push_back(const_cast<char *>(word.constData()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // An empty directory means starting from this process's current directory and keeping its
    // session.
    if (!directory.isEmpty()) {
        posix_spawn_file_actions_addchdir_np(&actions, directory.constData());
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    }
    pid_t pid = 0;
    const int failed =
        posix_spawn(&pid, program.constData(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn gives an error number as its result rather than setting errno, so its result is
    // what is tested.
    if (failed != 0)
        fail(QStringLiteral("posix_spawn of %1 failed").arg(QFile::decodeName(program)));
    return pid;
}

} // namespace

// The contents are settingsBytes copies of 's' and scriptBytes copies of 'w', so only their sizes
// match the launch's own files.
LaunchFloor::LaunchFloor(const QString &settingsFile, qint64 settingsBytes,
                         const QString &scriptFile, qint64 scriptBytes,
                         const QString &gameDirectory, const QString &program,
                         const QStringList &arguments)
    : m_settingsFile(QFile::encodeName(settingsFile)), m_settingsBytes(settingsBytes, 's'),
      m_scriptFile(QFile::encodeName(scriptFile)), m_scriptBytes(scriptBytes, 'w'),
      m_gameDirectory(QFile::encodeName(gameDirectory)), m_program(QFile::encodeName(program))
{
    // The program path is also argv[0].
    m_words << m_program;
    for (const QString &argument : arguments)
        m_words << argument.toLatin1();
}

pid_t LaunchFloor::launch() const
{
    replaceFile(m_settingsFile, m_settingsBytes, true);
    replaceFile(m_scriptFile, m_scriptBytes, false);
    return spawn(m_program, m_words, m_gameDirectory);
}

pid_t LaunchFloor::spawnOnly() const
{
    return spawn(m_program, m_words, QByteArray());
}

void reap(pid_t pid)
{
    int status = 0;
    // Only an interrupted wait is retried; any other error ends the loop.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace bench
