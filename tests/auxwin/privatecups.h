// A print system of the test's own: a CUPS scheduler started from the test, with its
// configuration, spool, logs and socket in a temporary directory, and one print queue,
// the default, that sends every job as it stands (Qt sends PDF) to a TCP port on the
// loopback address where the test listens, as a network printer would receive it.
//
// Nothing is written outside that directory and the system's own scheduler, if any,
// is neither used nor disturbed: libcups (and so Qt) is pointed at the private socket
// through CUPS_SERVER, which must be set before the process first asks for printers.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <unistd.h>

class PrivateCups
{
public:
    static constexpr const char *queueName = "RunboltTestPrinter";

    // directory: a directory of the test's own, short enough for a socket path.
    explicit PrivateCups(QString directory) : m_dir(std::move(directory)) {}
    ~PrivateCups() { stop(); }
    PrivateCups(const PrivateCups &) = delete;
    PrivateCups &operator=(const PrivateCups &) = delete;

    static QString socketPath(const QString &directory)
    {
        return directory + QStringLiteral("/cups.sock");
    }

    static QString findCupsd()
    {
        QString found = QStandardPaths::findExecutable(
            QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"),
                                      QStringLiteral("/usr/local/sbin"), QStringLiteral("/sbin")});
        if (found.isEmpty())
            found = QStandardPaths::findExecutable(QStringLiteral("cupsd"));
        return found;
    }

    // How the queue stands when the scheduler starts: its state and whether it takes jobs,
    // as printers.conf says them.
    static constexpr const char *readyQueue = "State Idle\nAccepting Yes\n";
    static constexpr const char *pausedQueue = "State Stopped\nAccepting Yes\n";
    static constexpr const char *rejectingQueue = "State Idle\nAccepting No\n";

    // Starts the scheduler with its queue sending to 127.0.0.1:port, and waits until the
    // queue is seen through libcups. Returns the empty text when it runs, otherwise why
    // it could not start.
    QString start(quint16 port, const char *queue = readyQueue, int timeoutMs = 30000)
    {
        const QString cupsd = findCupsd();
        if (cupsd.isEmpty())
            return QStringLiteral("cupsd not found (Debian package cups)");
        if (!QFileInfo::exists(QStringLiteral("/usr/lib/cups/backend/socket")))
            return QStringLiteral("the CUPS socket backend is missing (Debian package cups)");
        // Each start begins afresh: no queue, job or log of an earlier start is left.
        QFile::remove(socketPath(m_dir));
        for (const char *sub : {"conf", "spool", "tmp", "cache", "state", "log"}) {
            QDir(path(QLatin1String(sub))).removeRecursively();
            if (!QDir().mkpath(path(QLatin1String(sub))))
                return QStringLiteral("cannot make %1").arg(path(QLatin1String(sub)));
        }
        // Run by root, the scheduler starts its backend as root too (see serverBin()):
        // the test may run below a directory that only root may enter. Otherwise the
        // backend runs as the scheduler's user "lp" and must reach the spool inside.
        const QByteArray serverBin = ::geteuid() == 0 ? rootServerBin() : QByteArray();
        if (::geteuid() == 0 && serverBin.isEmpty())
            return QStringLiteral("cannot make the scheduler's programs in %1").arg(m_dir);
        QFile::setPermissions(m_dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                         QFileDevice::ExeOther);

        const bool written =
            write(QStringLiteral("conf/cupsd.conf"),
                  "Listen " + QFile::encodeName(socketPath(m_dir)) +
                      "\n"
                      "LogLevel info\n"
                      "PageLogFormat job %j %{job-name}\n"
                      "Browsing No\n"
                      "BrowseLocalProtocols none\n"
                      "DefaultEncryption Never\n"
                      "DefaultAuthType None\n"
                      "WebInterface No\n"
                      "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                      "<Policy default>\n  <Limit All>\n    Order deny,allow\n  "
                      "</Limit>\n</Policy>\n") &&
            write(QStringLiteral("conf/cups-files.conf"),
                  "ServerRoot " + local("conf") + "\nRequestRoot " + local("spool") + "\nTempDir " +
                      local("tmp") + "\nCacheDir " + local("cache") + "\nStateDir " +
                      local("state") + "\nErrorLog " + local("log/error_log") + "\nAccessLog " +
                      local("log/access_log") + "\nPageLog " + local("log/page_log") +
                      "\nPrintcap " + local("printcap") + "\nSystemGroup root\n" +
                      (serverBin.isEmpty() ? QByteArray() : "ServerBin " + serverBin + "\n")) &&
            write(QStringLiteral("conf/printers.conf"),
                  QByteArray("<DefaultPrinter ") + queueName + ">\nDeviceURI socket://127.0.0.1:" +
                      QByteArray::number(port) + "\n" + queue + "</DefaultPrinter>\n");
        if (!written)
            return QStringLiteral("cannot write the scheduler's configuration in %1").arg(m_dir);

        m_cupsd.setProgram(cupsd);
        m_cupsd.setArguments({QStringLiteral("-f"), QStringLiteral("-c"),
                              path(QStringLiteral("conf/cupsd.conf")), QStringLiteral("-s"),
                              path(QStringLiteral("conf/cups-files.conf"))});
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        m_cupsd.start();
        if (!m_cupsd.waitForStarted(10000))
            return QStringLiteral("cupsd could not be started: %1").arg(m_cupsd.errorString());

        // Ready once libcups sees the queue; a scheduler that ends meanwhile has said why
        // in its log.
        const QDeadlineTimer deadline(timeoutMs);
        while (!QPrinterInfo::availablePrinterNames().contains(QLatin1String(queueName))) {
            if (m_cupsd.state() == QProcess::NotRunning)
                return QStringLiteral("cupsd ended at start: %1 %2")
                    .arg(QString::fromLocal8Bit(m_cupsd.readAll()), errorLog());
            if (deadline.hasExpired()) {
                stop();
                return QStringLiteral("cupsd did not offer its queue within %1 ms: %2")
                    .arg(timeoutMs)
                    .arg(errorLog());
            }
            QTest::qWait(20);
        }
        return QString();
    }

    // The scheduler's programs as installed, but for a backend of the queue's kind that
    // only root may run: the scheduler then starts it as root instead of "lp". Returns
    // the directory, or the empty text when it cannot be made.
    QByteArray rootServerBin()
    {
        const QString installed = QStringLiteral("/usr/lib/cups");
        const QString own = path(QStringLiteral("serverbin"));
        QDir(own).removeRecursively();
        if (!QDir().mkpath(own + QStringLiteral("/backend")))
            return {};
        const QStringList parts = QDir(installed).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &part : parts) {
            if (part != QLatin1String("backend") &&
                !QFile::link(installed + QLatin1Char('/') + part, own + QLatin1Char('/') + part))
                return {};
        }
        const QString backend = own + QStringLiteral("/backend/socket");
        if (!QFile::copy(installed + QStringLiteral("/backend/socket"), backend) ||
            !QFile::setPermissions(backend, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ExeOwner))
            return {};
        return QFile::encodeName(own);
    }

    void stop()
    {
        if (m_cupsd.state() == QProcess::NotRunning)
            return;
        m_cupsd.terminate();
        if (!m_cupsd.waitForFinished(10000)) {
            m_cupsd.kill();
            m_cupsd.waitForFinished(10000);
        }
    }

    // One line per job: "job <id> <job name>".
    QByteArray pageLog() const { return readAll(path(QStringLiteral("log/page_log"))); }
    QString errorLog() const
    {
        return QString::fromLocal8Bit(readAll(path(QStringLiteral("log/error_log")))).right(2000);
    }

private:
    QString path(const QString &relative) const { return m_dir + QLatin1Char('/') + relative; }
    QByteArray local(const char *relative) const
    {
        return QFile::encodeName(path(QLatin1String(relative)));
    }

    bool write(const QString &relative, const QByteArray &bytes) const
    {
        QFile file(path(relative));
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
               file.write(bytes) == bytes.size();
    }
    static QByteArray readAll(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString m_dir;
    QProcess m_cupsd;
};
