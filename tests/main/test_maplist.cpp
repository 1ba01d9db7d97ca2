// The map lists: the built-in levels and the custom map listing of a real directory.
#include "app/runbolterror.h"
#include "main/maplist.h"
#include "testhome.h"

#include <QtTest>

class TestMapList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void builtInListHasItsFortySixLevelsInOrder()
    {
        const QStringList &maps = builtInMaps();
        QCOMPARE(maps.size(), 46);
        QCOMPARE(maps.first(), QStringLiteral("q2dm1"));
        QCOMPARE(maps.last(), QStringLiteral("boss2"));
        QVERIFY(maps.indexOf(QStringLiteral("fact3")) + 1 == maps.indexOf(QStringLiteral("fact2")));
        QCOMPARE(QSet<QString>(maps.begin(), maps.end()).size(), 46);
    }

    void customListHoldsOrdinaryMapFilesSortedWithoutCase()
    {
        TestHome home;
        const QString maps = home.makeGameDir() + QStringLiteral("/baseq2/maps");
        for (const char *name :
             {"q2ctf5.bsp", "Arena.bsp", "b-side.bsp", "notes.txt", ".hidden.bsp"})
            TestHome::writeBytes(maps + QLatin1Char('/') + QLatin1String(name), "x");
        QDir(maps).mkdir(QStringLiteral("folder.bsp"));
        QCOMPARE(listCustomMaps(maps), QStringList({"Arena.bsp", "b-side.bsp", "q2ctf5.bsp"}));
        QCOMPARE(QDir::currentPath(), QDir(maps).canonicalPath());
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
        QVERIFY_THROWS_EXCEPTION(RunboltError, listCustomMaps(missing));
        try {
            listCustomMaps(missing);
        } catch (const RunboltError &e) {
            QVERIFY2(e.message().contains(missing), qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestMapList)
#include "test_maplist.moc"
