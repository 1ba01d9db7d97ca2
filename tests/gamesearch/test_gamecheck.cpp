// The settings window's status line: what a typed game directory holds, and the line
// the user reads for it.
#include "app/gamedir.h"
#include "gamesearch/gamecheck.h"
#include "startdirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Lays out a directory under root: "dir/" entries are directories, "file" files, and
// "file*" files that may be run.
void lay(const QString &root, const QStringList &entries)
{
    QDir().mkpath(root);
    // Each entry is taken by value because a trailing '*' is chopped off it before the path is
    // built.
    for (QString entry : entries) {
        // A trailing '*' only marks the file as runnable: "game/quake2.exe*" becomes the file
        // "game/quake2.exe" with owner execute permission.
        const bool runnable = entry.endsWith(QLatin1Char('*'));
        if (runnable)
            entry.chop(1);
        const QString path = root + QLatin1Char('/') + entry;
        // This check runs after the '*' is removed, so a name ending in '/' is made as a directory
        // and gets no file or permissions.
        if (entry.endsWith(QLatin1Char('/'))) {
            QVERIFY(QDir().mkpath(path));
            continue;
        }
        // Parents are made first, so "game/ixo/game.so" can be written even though no "game/ixo/"
        // entry precedes it.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("game");
        file.close();
        // Permissions are set outright, not added, so a file without '*' can never be run by its
        // owner; the "program may not run" row depends on this.
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (runnable)
            permissions |= QFileDevice::ExeOwner;
        QVERIFY(file.setPermissions(permissions));
    }
}

} // namespace

class TestGameCheck : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every row builds its relative path from m_start.path(), so the start directory must be
    // entered first; if this fails, QtTest skips every test in the class.
    void initTestCase() { QVERIFY(m_start.enter()); }

    void tellsWhatTheDirectoryHolds_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QString>("typed"); // relative to the start directory
        QTest::addColumn<QString>("line");

        // Rows whose layout is complete share this line, so they differ only in what is typed or
        // how the program is named.
        const QString found = QStringLiteral("Quake 2 and the Ixo add-on found.");
        QTest::newRow("complete") << QStringList{"game/quake2.exe*", "game/baseq2/",
                                                 "game/ixo/game.so", "game/ixo/gamex86.dll"}
                                  << "game" << found;
        QTest::newRow("trailing separator")
            << QStringList{"game/quake2.exe*", "game/baseq2/", "game/ixo/game.so",
                           "game/ixo/gamex86.dll"}
            << "game/" << found;
        QTest::newRow("no program")
            << QStringList{"game/baseq2/", "game/ixo/game.so", "game/ixo/gamex86.dll"} << "game"
            << "No Quake 2 program here.";
        // A directory named quake2.exe does not count as a program; only a file does.
        QTest::newRow("program is a directory")
            << QStringList{"game/quake2.exe/", "game/baseq2/", "game/ixo/game.so",
                           "game/ixo/gamex86.dll"}
            << "game"
            << "No Quake 2 program here.";
        QTest::newRow("no baseq2")
            << QStringList{"game/quake2.exe*", "game/ixo/game.so", "game/ixo/gamex86.dll"} << "game"
            << "Quake 2 found, but baseq2 is missing.";
        // Likewise, baseq2 counts only as a directory, so a plain file by that name reports it
        // missing.
        QTest::newRow("baseq2 is a file") << QStringList{"game/quake2.exe*", "game/baseq2",
                                                         "game/ixo/game.so", "game/ixo/gamex86.dll"}
                                          << "game"
                                          << "Quake 2 found, but baseq2 is missing.";
        QTest::newRow("no ixo") << QStringList{"game/quake2.exe*", "game/baseq2/"} << "game"
                                << "Quake 2 found, but the ixo add-on is missing.";
        // The add-on is its game library: an ixo folder without one is no add-on.
        QTest::newRow("ixo without its game library")
            << QStringList{"game/quake2.exe*", "game/baseq2/", "game/ixo/readme.txt"} << "game"
            << "Quake 2 found, but the ixo add-on is missing.";
        QTest::newRow("neither") << QStringList{"game/quake2.exe*"} << "game"
                                 << "Quake 2 found, but baseq2 and the ixo add-on are missing.";
        QTest::newRow("no such directory") << QStringList{} << "nowhere"
                                           << "There is no such directory.";
        // A file is reported the same way as a path that does not exist at all.
        QTest::newRow("a file, not a directory") << QStringList{"game"} << "game"
                                                 << "There is no such directory.";
        // The words are typed like any other name and joined to the world path, so they name a
        // path that does not exist.
        QTest::newRow("none specified") << QStringList{} << "None specified"
                                        << "There is no such directory.";
        // An empty entry is the only case that gets its own line.
        QTest::newRow("empty") << QStringList{} << ""
                               << "No directory entered.";
#ifndef Q_OS_WIN
        // Outside Windows, a runnable file named "quake2" is accepted as the program.
        QTest::newRow("native program name")
            << QStringList{"game/quake2*", "game/baseq2/", "game/ixo/game.so",
                           "game/ixo/gamex86.dll"}
            << "game" << found;
        QTest::newRow("program may not run")
            << QStringList{"game/quake2.exe", "game/baseq2/", "game/ixo/game.so",
                           "game/ixo/gamex86.dll"}
            << "game"
            << "Quake 2 found, but its program may not be run.";
        // The launch starts "quake2.exe" only when it can run, so a native program beside
        // one that cannot (a Windows install copied over) is the one that starts.
        QTest::newRow("native beside a quake2.exe that cannot run")
            << QStringList{"game/quake2.exe", "game/quake2*", "game/baseq2/", "game/ixo/game.so",
                           "game/ixo/gamex86.dll"}
            << "game" << found;
        // Names are compared by exact case, so "Quake2.EXE" is not the program.
        QTest::newRow("name differs in case")
            << QStringList{"game/Quake2.EXE*", "game/baseq2/", "game/ixo/game.so",
                           "game/ixo/gamex86.dll"}
            << "game"
            << "No Quake 2 program here.";
#endif
    }
    void tellsWhatTheDirectoryHolds()
    {
        QFETCH(QStringList, entries);
        QFETCH(QString, typed);
        QFETCH(QString, line);
        // The world is made inside the start directory, so a path typed relative to it can reach
        // the world; QTemporaryDir replaces the X's with a unique suffix.
        QTemporaryDir world(m_start.path() + QStringLiteral("/world-XXXXXX"));
        QVERIFY(world.isValid());
        lay(world.path(), entries);
        // Example: a world at start/world-ab12cd gives "world-ab12cd", and typing "game" becomes
        // "world-ab12cd/game".
        const QString relative = QDir(m_start.path()).relativeFilePath(world.path());
        // An empty entry stays empty rather than becoming "world-ab12cd/", which would name a
        // directory that exists.
        const QString relativeTyped = typed.isEmpty() ? typed : relative + QLatin1Char('/') + typed;

        // Typed relative to the start directory and typed in full give the same line.
        QCOMPARE(gameCheckText(checkGameDir(relativeTyped)), line);
        // The full-path check is skipped for empty input, since the world path plus '/' is a real
        // directory, not an empty entry.
        if (!typed.isEmpty())
            QCOMPARE(gameCheckText(checkGameDir(world.path() + QLatin1Char('/') + typed)), line);
    }

    // Checks each flag on its own, not just the text, in a layout where only baseq2 is missing.
    void checkNamesEachPart()
    {
        QTemporaryDir world;
        lay(world.path(), {"quake2.exe*", "ixo/game.so", "ixo/gamex86.dll"});
        const GameDirCheck check = checkGameDir(world.path());
        QVERIFY(check.entered);
        QVERIFY(check.directory);
        QVERIFY(check.program);
        QVERIFY(!check.baseq2);
        QVERIFY(check.ixo);
    }

private:
    TestStartDirectory m_start;
};

// The test runs without a GUI application, because only file checks and text are tested.
QTEST_GUILESS_MAIN(TestGameCheck)
#include "test_gamecheck.moc"
