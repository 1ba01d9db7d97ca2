// Runs one test function of the test program in a child process of its own, with a
// deadline: a window test whose code could block for ever (a FIFO where a file should
// be) fails instead of hanging the suite. A window test cannot simply fork(), since the
// child would share the application's windows and threads; it starts the program anew.
#pragma once

#include <QCoreApplication>
#include <QProcess>
#include <QString>

// True in the child: a function meant to run only there skips elsewhere.
inline bool inTestChild()
{
    return qEnvironmentVariableIsSet("RUNBOLT_TEST_CHILD");
}

// Runs the function (a name, or "name:row" for one row of its table) of this program in
// a child. Gives an empty text when it passed; otherwise the child's output, or why it
// failed to finish within the deadline.
inline QString runTestFunctionInChild(const QString &function, int deadlineMs)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("RUNBOLT_TEST_CHILD"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {function});
    if (!child.waitForFinished(deadlineMs)) {
        child.kill();
        child.waitForFinished();
        return QStringLiteral("%1 did not finish within %2 ms:\n%3")
            .arg(function)
            .arg(deadlineMs)
            .arg(QString::fromLocal8Bit(child.readAll()));
    }
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0)
        return {};
    return QString::fromLocal8Bit(child.readAll());
}
