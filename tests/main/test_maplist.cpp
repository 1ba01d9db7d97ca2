// The map lists: the built-in levels and the custom map listing of a real directory.
#include "app/runbolterror.h"
#include "main/maplist.h"
#include "testhome.h"

#include <QtTest>

#include <cerrno>
#include <cstring>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

// How a failed comparison shows a map: its name and the bytes of its file's name.
char *toString(const CustomMap &map)
{
    // The file name's bytes are printed as hex pairs separated by spaces, so two maps whose names
    // look alike but whose stored bytes differ can be told apart in a failure message.
    return QTest::toString(map.name + QStringLiteral(" [") +
                           QString::fromLatin1(map.fileName.toHex(' ')) + QLatin1Char(']'));
}

namespace {

// Keeps only the shown names, in the listing's order, so a case can check order and membership
// without spelling out each file's bytes.
QStringList names(const QList<CustomMap> &maps)
{
    QStringList list;
    for (const CustomMap &map : maps)
        list.append(map.name);
    return list;
}

} // namespace

class TestMapList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The built-in list must hold 46 entries, running from q2dm1 to boss2, with fact3 directly
    // before fact2.
    void builtInListHasItsFortySixLevelsInOrder()
    {
        const QStringList &maps = builtInMaps();
        QCOMPARE(maps.size(), 46);
        QCOMPARE(maps.first(), QStringLiteral("q2dm1"));
        QCOMPARE(maps.last(), QStringLiteral("boss2"));
        QVERIFY(maps.indexOf(QStringLiteral("fact3")) + 1 == maps.indexOf(QStringLiteral("fact2")));
        // A set drops repeats, so a duplicated level would make this count smaller than 46.
        QCOMPARE(QSet<QString>(maps.begin(), maps.end()).size(), 46);
    }

    void customListHoldsOrdinaryMapFilesSortedWithoutCase()
    {
        TestHome home;
        // The maps directory sits under baseq2 of the game directory that makeGameDir sets up.
        const QString maps = home.makeGameDir() + QStringLiteral("/baseq2/maps");
        for (const char *name :
             {"q2ctf5.bsp", "Arena.bsp", "b-side.bsp", "notes.txt", ".hidden.bsp"})
            TestHome::writeBytes(maps + QLatin1Char('/') + QLatin1String(name), "x");
        // A directory with a map's extension must be left out, like the text file and the name
        // that starts with a dot.
        QDir(maps).mkdir(QStringLiteral("folder.bsp"));
        QCOMPARE(names(listCustomMaps(maps)),
                 QStringList({"Arena.bsp", "b-side.bsp", "q2ctf5.bsp"}));
        // The listing also leaves the maps directory current; canonicalPath resolves links, so the
        // two paths still compare equal when the temporary directory is reached through one.
        QCOMPARE(QDir::currentPath(), QDir(maps).canonicalPath());
    }

    void customListKeepsEachFilesOwnName()
    {
#ifdef Q_OS_WIN
        QSKIP("Windows lists map names as text");
#else
        TestHome home;
        const QString maps = home.makeGameDir() + QStringLiteral("/baseq2/maps");
        // Names are written as raw bytes, so a name that is not valid UTF-8 reaches the file
        // system unchanged.
        for (const QByteArray &name : {QByteArray("caf\xC3\xA9.bsp"), QByteArray("\xE9t\xE9.bsp"),
                                       QByteArray("\xE5\x9C\xB0\xE5\x9B\xB3.bsp"),
                                       QByteArray("plain.BSP"), QByteArray("\xE9t\xE9.txt")})
            home.makeFileNamed(maps, name);
        // The upper-case extension still counts as a map, and the text file does not.
        const QList<CustomMap> expected{
            {QStringLiteral("caf\u00e9.bsp"), "caf\xC3\xA9.bsp"},
            {QStringLiteral("plain.BSP"), "plain.BSP"},
            // Not UTF-8: one character per byte.
            {QStringLiteral("\u00e9t\u00e9.bsp"), "\xE9t\xE9.bsp"},
            {QStringLiteral("\u5730\u56f3.bsp"), "\xE5\x9C\xB0\xE5\x9B\xB3.bsp"},
        };
        // Both the shown name and the stored bytes of each file are compared, in this order.
        QCOMPARE(listCustomMaps(maps), expected);
#endif
    }

    void specialFilesAndLinksToDirectoriesAreNoMaps()
    {
#ifdef Q_OS_WIN
        QSKIP("no named pipes in the file system");
#else
        TestHome home;
        const QString maps = home.makeGameDir() + QStringLiteral("/baseq2/maps");
        // A named pipe given a map's name is not an ordinary file and must not be listed.
        QVERIFY(::mkfifo(QFile::encodeName(maps + QStringLiteral("/pipe.bsp")).constData(), 0644) ==
                0);
        // Three links: one to a directory, one to a real file, and one whose target is never made.
        // Only the link to the real file may count as a map.
        QVERIFY(QFile::link(home.path(), maps + QStringLiteral("/folder.bsp")));
        TestHome::writeBytes(home.path(QStringLiteral("real.bsp")), "x");
        QVERIFY(QFile::link(home.path(QStringLiteral("real.bsp")),
                            maps + QStringLiteral("/linked.bsp")));
        QVERIFY(QFile::link(home.path(QStringLiteral("gone.bsp")),
                            maps + QStringLiteral("/broken.bsp")));
        QCOMPARE(names(listCustomMaps(maps)), QStringList{QStringLiteral("linked.bsp")});
#endif
    }

    void emptyDirectoryGivesEmptyList()
    {
        TestHome home;
        QVERIFY(listCustomMaps(home.makeGameDir() + QStringLiteral("/baseq2/maps")).isEmpty());
    }

    void missingDirectoryFails()
    {
        TestHome home;
        const QString missing = home.path(QStringLiteral("nowhere/baseq2/maps"));
        // QVERIFY_THROWS_EXCEPTION checks only the type, so the call is made again here to look at
        // the message.
        QVERIFY_THROWS_EXCEPTION(RunboltError, listCustomMaps(missing));
        try {
            listCustomMaps(missing);
        } catch (const RunboltError &e) {
            // The message must name the path with the platform's separators and end with the
            // system's text for ENOENT.
            QVERIFY2(e.message().contains(QDir::toNativeSeparators(missing)),
                     qPrintable(e.message()));
            QVERIFY2(e.message().endsWith(QString::fromLocal8Bit(std::strerror(ENOENT))),
                     qPrintable(e.message()));
        }
    }
};

// The cases run without a GUI application.
QTEST_GUILESS_MAIN(TestMapList)
#include "test_maplist.moc"
