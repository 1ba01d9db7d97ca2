// The files Runbolt replaces (the launch script, the bot roster and the settings store)
// when the write cannot be finished: a directory that takes no new file, and a process
// killed in the middle of the write. Each leaves a whole file, the earlier one byte for
// byte unless the new one was complete. (A full disk and a vanished directory are
// tested beside each writer.)
#include "app/gamedir.h"
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "bots/roster.h"
#include "faultchild.h"
#include "fileprobe.h"
#include "launch/launchsequence.h"
#include "launchfixtures.h"
#include "startdirectory.h"
#include "storedtext.h"
#include "testhome.h"

#include <QDir>
#include <QElapsedTimer>
#include <QtTest>

#include <dirent.h>

namespace {

const QString scriptWriter = QStringLiteral("launch script");
const QString rosterWriter = QStringLiteral("roster");
const QString storeWriter = QStringLiteral("settings store");

// True when the process holds a file open inside the directory other than the ones
// named: the new file that a write is filling.
bool writesInto(pid_t pid, const QByteArray &directory, const QList<QByteArray> &except)
{
    const QByteArray fds = "/proc/" + QByteArray::number(pid) + "/fd";
    DIR *dir = ::opendir(fds.constData());
    if (dir == nullptr)
        return false;
    bool found = false;
    while (const dirent *entry = ::readdir(dir)) {
        char target[4096];
        const QByteArray link = fds + '/' + entry->d_name;
        const ssize_t size = ::readlink(link.constData(), target, sizeof target);
        if (size <= 0)
            continue;
        const QByteArray path(target, size);
        if (path.startsWith(directory + '/') && !except.contains(path)) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

} // namespace

class TestWriteFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_start.enter()); }

    void init()
    {
        QVERIFY(QDir::setCurrent(m_start.path()));
        m_home = std::make_unique<TestHome>();
        m_game = m_home->makeGameDir();
        SettingsStore store;
        seedFirstRun(store);
        store.write(Stored::Quakelocation, m_game);
    }

    void cleanup()
    {
        QDir::setCurrent(m_start.path());
        // Give the home back to its owner whatever a test left read-only, so it goes.
        for (const QString &directory :
             {m_game + QStringLiteral("/baseq2"), m_game + QStringLiteral("/ixo")})
            openToAll(directory);
        m_home.reset();
    }

    // A directory that takes no new file (its permission bits say so, and root's rights
    // are dropped so that they hold): the write fails with its message and the earlier
    // file stays as it was.
    void readOnlyDirectoryKeepsTheEarlierFile_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("launch script") << scriptWriter;
        QTest::newRow("roster") << rosterWriter;
    }
    void readOnlyDirectoryKeepsTheEarlierFile()
    {
        QFETCH(QString, writer);
        const bool script = writer == scriptWriter;
        const QString directory =
            m_game + (script ? QStringLiteral("/baseq2") : QStringLiteral("/ixo"));
        const QString file =
            directory + (script ? QStringLiteral("/Runbolt.tmp") : QStringLiteral("/botnames.cfg"));
        // An earlier launch or roster save left its file.
        if (script)
            saveLaunchScript(directory,
                             QStringList{QStringLiteral("echo"), QStringLiteral("map base1")});
        else
            TestHome::writeBytes(file, "Old Male 1 SR 1 1\r\n     \r\n");
        const QByteArray earlier = TestHome::readBytes(file);
        const QStringList before = entries(directory);

        // Everyone may reach the files and change the settings; nobody may add a file
        // to the directory.
        QVERIFY(openToAll(m_home->path()));
        QVERIFY(openToAll(m_game));
        QVERIFY(QFile::setPermissions(QFileInfo(m_home->settingsFile()).absolutePath(),
                                      QFile::Permissions(0x7777)));
        QVERIFY(QFile::setPermissions(m_home->settingsFile(), QFile::Permissions(0x6666)));
        QVERIFY(QFile::setPermissions(directory, QFile::ReadOwner | QFile::ExeOwner |
                                                     QFile::ReadGroup | QFile::ExeGroup |
                                                     QFile::ReadOther | QFile::ExeOther));

        const ChildOutcome outcome = runInChild([&] {
            if (!dropRoot())
                return cannotDropRoot();
            if (script)
                return errorOf([] { runLaunchSequence(firstRun(), false); });
            BotRosterTable table;
            table.Botcount = 1;
            table.Botroster[0] = {
                QStringLiteral("New"), QStringLiteral("Male"), "3", "SR", "1", "50"};
            return errorOf([&] { Writebotfile(table); });
        });
        if (outcome.report == cannotDropRoot())
            QSKIP("running as root without the right to drop root's rights");
        QCOMPARE(outcome.report, script ? QStringLiteral("Cannot create file Runbolt.tmp")
                                        : QStringLiteral("Cannot create file botnames.cfg"));
        QCOMPARE(TestHome::readBytes(file), earlier);
        QCOMPARE(entries(directory), before);
        if (script) {
            // The launch stored its ten values before it came to the script.
            QCOMPARE(rawStoredText(Stored::Closeonlaunch), QStringLiteral("0"));
        }
    }

    // A writer killed while it fills the new file (a file large enough that the kill
    // lands in the middle): the file is the earlier one, byte for byte, or the whole new
    // one, and the directory holds nothing else.
    void killedWriteLeavesAWholeFile_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("launch script") << scriptWriter;
        QTest::newRow("roster") << rosterWriter;
        QTest::newRow("settings store") << storeWriter;
    }
    void killedWriteLeavesAWholeFile()
    {
        QFETCH(QString, writer);
        constexpr int bigText = 16 * 1024 * 1024;
        // As much as the settings file may hold: a larger one would never be read again.
        constexpr int storeText = 1000 * 1000;
        QString directory;
        QString file;
        QByteArray whole; // what a finished write leaves; empty for the store
        std::function<void()> write;
        if (writer == scriptWriter) {
            directory = m_game + QStringLiteral("/baseq2");
            file = directory + QStringLiteral("/Runbolt.tmp");
            saveLaunchScript(directory,
                             QStringList{QStringLiteral("echo"), QStringLiteral("map base1")});
            LaunchChoices choices = firstRun();
            choices.Useteamplay = true;
            choices.Playerteam = QString(bigText, QLatin1Char('t'));
            const QStringList lines = BuildLaunchScript(choices);
            whole = fileBytes(lines);
            write = [directory, lines] { saveLaunchScript(directory, lines); };
        } else if (writer == rosterWriter) {
            directory = m_game + QStringLiteral("/ixo");
            file = directory + QStringLiteral("/botnames.cfg");
            TestHome::writeBytes(file, "Old Male 1 SR 1 1\r\n     \r\n");
            BotRosterTable table;
            table.Botcount = MostBotsInFile;
            QStringList lines;
            for (int i = 0; i <= table.Botcount; ++i) {
                table.Botroster[std::size_t(i)] = {QString(bigText / RosterSlots, QLatin1Char('b')),
                                                   "Male",
                                                   "3",
                                                   "SR",
                                                   "1",
                                                   QString::number(i)};
                lines << botLine(table.Botroster[std::size_t(i)]);
            }
            whole = fileBytes(lines);
            write = [table] { Writebotfile(table); };
        } else {
            file = m_home->settingsFile();
            directory = QFileInfo(file).absolutePath();
            write = [] { SettingsStore().write(Stored::Mapbox, QString(storeText, 'm')); };
        }
        const QByteArray earlier = TestHome::readBytes(file);
        const QByteArray directoryName =
            QFile::encodeName(QFileInfo(directory).canonicalFilePath());
        const QByteArray fileName =
            directoryName + '/' + QFile::encodeName(QFileInfo(file).fileName());
        const QStringList before = entries(directory);

        int interrupted = 0;
        for (int round = 0; round < 5; ++round) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                write();
                ::_exit(0);
            }
            QVERIFY(pid > 0);
            // Wait, without pause, until the writer fills its new file, then kill it.
            QElapsedTimer waited;
            waited.start();
            int status = 0;
            bool ended = false;
            while (!writesInto(pid, directoryName, {fileName, fileName + ".lock"})) {
                if (::waitpid(pid, &status, WNOHANG) == pid) {
                    ended = true;
                    break;
                }
                QVERIFY2(waited.elapsed() < 60000, "the writer never began its file");
            }
            if (!ended) {
                ::kill(pid, SIGKILL);
                QCOMPARE(::waitpid(pid, &status, 0), pid);
            }

            const QByteArray now = TestHome::readBytes(file);
            if (writer == storeWriter) {
                // The store's file holds the earlier values, or all of them and the new
                // one; a killed write may leave QSettings' lock file, which the next
                // store object clears.
                QCOMPARE(rawStoredText(Stored::Botbar), QStringLiteral("3"));
                const QString map = SettingsStore().read(Stored::Mapbox);
                QVERIFY(map == QStringLiteral("q2dm1") || map == QString(storeText, 'm'));
                QVERIFY(now == earlier || map.size() == storeText);
                writeRawText(Stored::Botbar, QStringLiteral("3"));
            } else {
                QVERIFY2(now == earlier || now == whole,
                         "the file is neither the old nor the new one");
            }
            QCOMPARE(entries(directory), before);
            if (now == earlier)
                ++interrupted;
            else
                TestHome::writeBytes(file, earlier);
        }
        // At least one kill came before the new file was complete.
        QVERIFY(interrupted > 0);
    }

private:
    TestStartDirectory m_start;
    std::unique_ptr<TestHome> m_home;
    QString m_game;
};

QTEST_GUILESS_MAIN(TestWriteFaults)
#include "test_writefaults.moc"
