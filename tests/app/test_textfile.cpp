// Files below the game directory come from anyone: a read takes only a regular file of
// bounded size and never waits, a write never goes through a link at the file's name.
#include "app/runbolterror.h"
#include "app/textfile.h"
#include "errortext.h"
#include "faultchild.h"
#include "fileprobe.h"
#include "platform/descriptor_posix.h"
#include "testhome.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

#include <cstring>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A listening Unix socket at a path, gone with the object.
class Socket
{
public:
    explicit Socket(const QString &path) : m_fd(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        if (!m_fd.valid() || size_t(name.size()) >= sizeof address.sun_path)
            return;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        m_bound =
            ::bind(m_fd.get(), reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    }
    bool bound() const { return m_bound; }

private:
    Descriptor m_fd;
    bool m_bound = false;
};

const QString place = QStringLiteral("ixo/notes.txt");
const QString notRegular =
    QStringLiteral("ixo/notes.txt is not a regular file; Runbolt reads only regular files");
const QString tooLarge =
    QStringLiteral("ixo/notes.txt is larger than 1 MiB, the most Runbolt reads");
const QString cannotOpen = QStringLiteral("Cannot open file notes.txt");
const QString linkRefusal = QStringLiteral("notes.txt is a link");
constexpr qsizetype mebibyte = 1 << 20;

} // namespace

class TestTextFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_home = std::make_unique<TestHome>();
        m_dir = m_home->path(QStringLiteral("ixo"));
        QVERIFY(QDir().mkpath(m_dir));
        m_file = m_dir + QStringLiteral("/notes.txt");
        m_outside = m_home->path(QStringLiteral("outside.txt"));
        TestHome::writeBytes(m_outside, "the user's own document\n");
    }
    void cleanup() { m_home.reset(); }

    // What stands at the name, and what a read of it gives. Every case runs in a child
    // with a deadline: a read that waited on a FIFO fails here instead of hanging.
    void readTakesOnlyRegularFilesOfBoundedSize_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("result"); // the error, or "<n> bytes"
        QTest::newRow("regular file") << "file"
                                      << "5 bytes";
        QTest::newRow("empty file") << "empty"
                                    << "0 bytes";
        QTest::newRow("exactly the limit") << "at limit"
                                           << "1048576 bytes";
        QTest::newRow("one byte over the limit") << "over limit" << tooLarge;
        QTest::newRow("link to a regular file") << "link to file"
                                                << "24 bytes";
        QTest::newRow("missing") << "missing" << cannotOpen;
        QTest::newRow("dangling link") << "dangling" << cannotOpen;
        QTest::newRow("directory") << "directory" << cannotOpen;
        QTest::newRow("FIFO") << "fifo" << notRegular;
        QTest::newRow("link to a FIFO") << "link to fifo" << notRegular;
        QTest::newRow("link to /dev/zero") << "zero" << notRegular;
        QTest::newRow("link to /dev/urandom") << "urandom" << notRegular;
        QTest::newRow("socket") << "socket" << notRegular;
    }
    void readTakesOnlyRegularFilesOfBoundedSize()
    {
        QFETCH(QString, setup);
        QFETCH(QString, result);
        std::unique_ptr<Socket> socket;
        if (setup == QLatin1String("file"))
            TestHome::writeBytes(m_file, "hello");
        else if (setup == QLatin1String("empty"))
            TestHome::writeBytes(m_file, "");
        else if (setup == QLatin1String("at limit"))
            TestHome::writeBytes(m_file, QByteArray(mebibyte, 'x'));
        else if (setup == QLatin1String("over limit"))
            TestHome::writeBytes(m_file, QByteArray(mebibyte + 1, 'x'));
        else if (setup == QLatin1String("link to file"))
            QVERIFY(QFile::link(m_outside, m_file));
        else if (setup == QLatin1String("dangling"))
            QVERIFY(QFile::link(m_home->path(QStringLiteral("gone")), m_file));
        else if (setup == QLatin1String("directory"))
            QVERIFY(QDir().mkpath(m_file));
        else if (setup == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(m_file).constData(), 0600), 0);
        else if (setup == QLatin1String("link to fifo")) {
            const QString fifo = m_home->path(QStringLiteral("fifo"));
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            QVERIFY(QFile::link(fifo, m_file));
        } else if (setup == QLatin1String("zero"))
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_file));
        else if (setup == QLatin1String("urandom"))
            QVERIFY(QFile::link(QStringLiteral("/dev/urandom"), m_file));
        else if (setup == QLatin1String("socket")) {
            socket = std::make_unique<Socket>(m_file);
            QVERIFY(socket->bound());
        }

        const QString file = m_file;
        const QString report =
            runInChildWithin(20000, [file] {
                QString outcome;
                const QString error = errorOf([&] {
                    outcome =
                        QStringLiteral("%1 bytes").arg(readBoundedFile(file, place, 1).size());
                });
                return error == noError() ? outcome : error;
            }).report;
        QCOMPARE(report, result);
    }

    // The name is looked at before anything is written: a link there is refused, its
    // target stays as it was, and nothing new appears beside it.
    void writeRefusesALinkAtTheName_data()
    {
        QTest::addColumn<QString>("target"); // what the link points at
        QTest::newRow("link to a file elsewhere") << "outside";
        QTest::newRow("relative link out of the directory") << "relative";
        QTest::newRow("dangling link") << "gone";
        QTest::newRow("link to a directory") << "directory";
        QTest::newRow("link to itself") << "self";
    }
    void writeRefusesALinkAtTheName()
    {
        QFETCH(QString, target);
        QString linkTo = m_outside;
        if (target == QLatin1String("relative"))
            linkTo = QStringLiteral("../outside.txt");
        else if (target == QLatin1String("gone"))
            linkTo = m_home->path(QStringLiteral("gone.txt"));
        else if (target == QLatin1String("directory"))
            linkTo = m_home->path(QStringLiteral("home"));
        else if (target == QLatin1String("self"))
            linkTo = QStringLiteral("notes.txt");
        QCOMPARE(
            ::symlink(QFile::encodeName(linkTo).constData(), QFile::encodeName(m_file).constData()),
            0);
        const QStringList before = entries(m_dir);

        QCOMPARE(errorOf([&] {
                     writeTextLines(m_file, QStringLiteral("notes.txt"), {"new"}, linkRefusal);
                 }),
                 linkRefusal);
        QCOMPARE(readLink(m_file), linkTo);
        QCOMPARE(TestHome::readBytes(m_outside), QByteArray("the user's own document\n"));
        QVERIFY(!QFileInfo::exists(m_home->path(QStringLiteral("gone.txt"))));
        QCOMPARE(entries(m_dir), before);
        QVERIFY(entries(m_home->path(QStringLiteral("home"))).isEmpty());
    }

    // Links on the way to the file are the user's own layout: followed.
    void writeFollowsLinkedDirectories()
    {
        const QString real = m_home->path(QStringLiteral("real-ixo"));
        QVERIFY(QDir().mkpath(real));
        const QString linked = m_home->path(QStringLiteral("linked-ixo"));
        QVERIFY(QFile::link(real, linked));
        writeTextLines(linked + QStringLiteral("/notes.txt"), QStringLiteral("notes.txt"),
                       {"one", "two"}, linkRefusal);
        QCOMPARE(TestHome::readBytes(real + QStringLiteral("/notes.txt")),
                 QByteArray("one\r\ntwo\r\n"));
        QCOMPARE(entries(real), QStringList{QStringLiteral("notes.txt")});
    }

    // A replaced file keeps its rights; a new one gets those of any new file.
    void writeKeepsTheRights()
    {
        TestHome::writeBytes(m_file, "old");
        QCOMPARE(::chmod(QFile::encodeName(m_file).constData(), 0640), 0);
        writeTextLines(m_file, QStringLiteral("notes.txt"), {"new"}, linkRefusal);
        struct stat status = {};
        QCOMPARE(::lstat(QFile::encodeName(m_file).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0640));
        QVERIFY(S_ISREG(status.st_mode));

        const QString fresh = m_dir + QStringLiteral("/fresh.txt");
        const mode_t mask = ::umask(0022);
        writeTextLines(fresh, QStringLiteral("fresh.txt"), {"new"}, linkRefusal);
        ::umask(mask);
        QCOMPARE(::lstat(QFile::encodeName(fresh).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, mode_t(0644));
    }

    void nameTakenSeesLinksThatLeadNowhere()
    {
        QVERIFY(!nameTaken(m_file));
        QVERIFY(QFile::link(m_home->path(QStringLiteral("gone")), m_file));
        QVERIFY(nameTaken(m_file));
    }

private:
    std::unique_ptr<TestHome> m_home;
    QString m_dir;
    QString m_file;
    QString m_outside;
};

QTEST_GUILESS_MAIN(TestTextFile)
#include "test_textfile.moc"
