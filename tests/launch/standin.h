// The stand-in game for the launch tests: put it into a game directory under the
// engine's names, and read back what each start of it recorded.
#pragma once

#include "launch/gamestart.h"
#include "standininstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtTest>

// One start: its working directory, and what it was given, as words outside Windows and
// as the command line GetCommandLineW hands over on Windows.
struct StandinRun
{
    QString cwd;
    QStringList args;
    QString commandLine;
};

// The starts recorded so far, each complete one (the stand-in ends each with "end").
inline QList<StandinRun> standinRuns(const QString &record)
{
    QList<StandinRun> runs;
    QFile file(record);
    if (!file.open(QIODevice::ReadOnly))
        return runs;
    StandinRun current;
    for (const QByteArray &line : file.readAll().split('\n')) {
#ifdef Q_OS_WIN
        const QString text = QString::fromUtf8(line); // what the stand-in writes there
#else
        const QString text = QFile::decodeName(line);
#endif
        if (text.startsWith(QLatin1String("cwd=")))
            current = StandinRun{text.mid(4), {}, {}};
        else if (text.startsWith(QLatin1String("arg=")))
            current.args << text.mid(4);
        else if (text.startsWith(QLatin1String("cmdline=")))
            current.commandLine = text.mid(8);
        else if (text == QLatin1String("end"))
            runs << current;
    }
    return runs;
}

inline QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

inline const QStringList &expectedGameArguments()
{
    static const QStringList arguments{QStringLiteral("+set"),       QStringLiteral("game"),
                                       QStringLiteral("ixo"),        QStringLiteral("+deathmatch"),
                                       QStringLiteral("1"),          QStringLiteral("+exec"),
                                       QStringLiteral("runbolt.tmp")};
    return arguments;
}

// Proves that nothing was started before: a known start from a sentinel directory has
// to be the only one the record holds once it has arrived.
inline void expectNothingElseStarted(const QString &sentinelDirectory, const QString &record)
{
    QDir().mkpath(sentinelDirectory);
    QVERIFY(installStandin(sentinelDirectory, QStringLiteral("quake2")));
    QCOMPARE(startGame(sentinelDirectory), GameStart::Started);
    QTRY_VERIFY_WITH_TIMEOUT(!standinRuns(record).isEmpty(), 20000);
    const QList<StandinRun> runs = standinRuns(record);
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.first().cwd, canonical(sentinelDirectory));
}
