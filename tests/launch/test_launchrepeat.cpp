// Many launches in a row against the stand-in game, the launcher staying open each
// time (no close on launch): every launch starts its game, and none leaves a file
// descriptor or a child process behind; each game that ends is reaped while the
// launcher runs on, so none remains as a zombie.
#include "app/gamedir.h"
#include "app/settingsstore.h"
#include "launch/launchsequence.h"
#include "standin.h"
#include "startdirectory.h"
#include "testhome.h"

#include <QtTest>

#include <cerrno>
#include <dirent.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Enough launches that a descriptor or a child kept by each would show many times over,
// few enough for the suite on a busy machine (each writes eleven files through to the
// disk and starts a process). RUNBOLT_LAUNCHES asks for another number, such as the
// thousand of the benchmarks.
int launchCount()
{
    bool given = false;
    const int count = qEnvironmentVariableIntValue("RUNBOLT_LAUNCHES", &given);
    return given && count > 0 ? count : 200;
}

// The process's open descriptors, each with what it refers to.
QStringList openDescriptors()
{
    QStringList open;
    DIR *dir = ::opendir("/proc/self/fd");
    if (dir == nullptr)
        return {QStringLiteral("<no /proc/self/fd>")};
    const int own = ::dirfd(dir);
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (name == "." || name == ".." || name.toInt() == own)
            continue;
        char target[4096];
        const QByteArray link = "/proc/self/fd/" + name;
        const ssize_t size = ::readlink(link.constData(), target, sizeof target);
        open << QString::fromLatin1(name + " -> " + QByteArray(target, qMax<ssize_t>(size, 0)));
    }
    ::closedir(dir);
    open.sort();
    return open;
}

// The children of every thread of the process, as the kernel lists them (an ended child
// that nobody has reaped, a zombie, among them).
QString childrenOfAllThreads()
{
    QString children;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile file(tasks.filePath(task) + QStringLiteral("/children"));
        if (file.open(QIODevice::ReadOnly))
            children += QString::fromLatin1(file.readAll()).trimmed();
    }
    return children;
}

// The processes whose parent is this one and that have ended without being reaped.
QStringList zombies()
{
    QStringList found;
    const QString self = QString::number(::getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks, so read after its end.
        const QByteArray line = stat.read(4096);
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(0) == "Z" && fields.at(1) == self.toLatin1())
            found << pid;
    }
    return found;
}

} // namespace

class TestLaunchRepeat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QFileInfo(standinGame()).isExecutable(), "RUNBOLT_STANDIN_GAME names no program");
        QVERIFY(m_start.enter());
    }

    void launchesLeaveNothingBehind()
    {
        TestHome home;
        const QString record = home.path(QStringLiteral("record.txt"));
        qputenv("RUNBOLT_STANDIN_RECORD", QFile::encodeName(record));
        const QString game = home.makeGameDir();
        QVERIFY(installStandin(game, QStringLiteral("quake2.exe")));
        SettingsStore().write(Stored::Quakelocation, game);
        LaunchChoices choices;
        choices.Botbar = 3;
        choices.Mapbox = QStringLiteral("q2dm1");
        choices.Useviewableweapons = true;
        choices.Useixopath = true;

        const int launches = launchCount();
        // One launch first, so that what Qt opens once and keeps (its caches, the
        // process launcher's own descriptors) is open before the count.
        QCOMPARE(runLaunchSequence(choices, false), GameStart::Started);
        QTRY_COMPARE_WITH_TIMEOUT(standinRuns(record).size(), 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(childrenOfAllThreads(), QString(), 20000);
        QVERIFY(QDir::setCurrent(m_start.path()));
        const QStringList before = openDescriptors();

        for (int launch = 0; launch < launches; ++launch) {
            choices.Botbar = launch % 32;
            QCOMPARE(runLaunchSequence(choices, false), GameStart::Started);
        }
        // Every game started and ran to its end.
        QTRY_COMPARE_WITH_TIMEOUT(standinRuns(record).size(), launches + 1, 60000);

        // The ended games are reaped by the event loop alone, with no further launch: no
        // child is left, running or ended, and nothing is left for anyone to wait for.
        QTRY_COMPARE_WITH_TIMEOUT(childrenOfAllThreads(), QString(), 20000);
        QCOMPARE(zombies(), QStringList());
        errno = 0;
        QCOMPARE(::waitpid(-1, nullptr, WNOHANG), -1);
        QCOMPARE(errno, ECHILD);
        // Nor is any descriptor that watched a game.
        QVERIFY(QDir::setCurrent(m_start.path()));
        QCOMPARE(openDescriptors(), before);
        // The last launch's script is there, whole.
        QCOMPARE(TestHome::readBytes(game + QStringLiteral("/baseq2/Runbolt.tmp")).count('\n'),
                 qsizetype(BuildLaunchScript(choices).size()));
    }

private:
    TestStartDirectory m_start;
};

QTEST_GUILESS_MAIN(TestLaunchRepeat)
#include "test_launchrepeat.moc"
