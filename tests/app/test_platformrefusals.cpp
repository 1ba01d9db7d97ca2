// The refusals that a system cannot always stage, reached on every system through a fake
// platform: a link or junction at the launch script or the roster, a roster or readme
// that is not a regular file, and a store that cannot be written (on Windows a registry
// key that refuses the write). Each is refused with the message the user reads, and
// nothing is written over or started.
#include "app/settingsstore.h"
#include "app/textfile.h"
#include "bots/roster.h"
#include "crlffile.h"
#include "errortext.h"
#include "fakeplatform.h"
#include "launch/launchsequence.h"
#include "launchfixtures.h"
#include "standininstall.h"
#include "testhome.h"

#include <QtTest>

namespace {

QString native(const char *place)
{
    return QDir::toNativeSeparators(QString::fromLatin1(place));
}

const QByteArray &rosterBytes()
{
    static const QByteArray bytes =
        crlfFile({"Rex Male 3 SR male/grunt 50", "Tank Female 5 Team2 female/athena 75",
                  "Newbot Male 3 SR 1 50"});
    return bytes;
}

} // namespace

class TestPlatformRefusals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_cwd = QDir::currentPath();
        m_home = std::make_unique<TestHome>();
        m_game = m_home->makeGameDir();
        SettingsStore().write(
            ValuesToStore().text(Stored::Quakelocation, QDir::toNativeSeparators(m_game)));
        QVERIFY(installStandin(m_game, QStringLiteral("quake2.exe")));
    }

    void cleanup()
    {
        QDir::setCurrent(m_cwd);
        m_home.reset();
    }

    // The launch stores its ten values, then meets the link: no script is written, no
    // game started. Without the link the same launch goes through.
    void linkAtTheScriptStopsTheLaunch()
    {
        FakePlatform fake;
        fake.linkedNames = {QStringLiteral("Runbolt.tmp")};
        QCOMPARE(errorOf([] { runLaunchSequence(firstRun(), true); }),
                 native("baseq2/Runbolt.tmp") +
                     QStringLiteral(" is a link; Runbolt does not write through links. Remove "
                                    "it and launch again"));
        QVERIFY(SettingsStore().readFlag(Stored::Closeonlaunch));
        QVERIFY(QDir(m_game + QStringLiteral("/baseq2")).entryList(QDir::Files).isEmpty());
        QVERIFY(fake.started.isEmpty());

        fake.linkedNames.clear();
        QCOMPARE(runLaunchSequence(firstRun(), true), GameStart::Started);
        QCOMPARE(TestHome::readBytes(m_game + QStringLiteral("/baseq2/Runbolt.tmp")),
                 fileBytes(BuildLaunchScript(firstRun())));
        QCOMPARE(fake.started.size(), 1);
        const QStringList start = fake.started.first();
        QCOMPARE(QFileInfo(start.at(0)), QFileInfo(m_game + QStringLiteral("/quake2.exe")));
        QCOMPARE(start.at(1), QStringLiteral(" +set game ixo +deathmatch 1 +exec runbolt.tmp"));
        QCOMPARE(start.at(2), QDir::toNativeSeparators(m_game));
    }

    // The roster is read, but never written through the link: the file stays as it was.
    void linkAtTheRosterIsNotWrittenThrough()
    {
        TestHome::writeBytes(m_game + QStringLiteral("/ixo/botnames.cfg"), rosterBytes());
        FakePlatform fake;
        fake.linkedNames = {QStringLiteral("botnames.cfg")};
        BotRosterTable roster;
        Readbotfile(roster);
        QCOMPARE(roster.Botcount, 2);
        addBot(roster);
        QCOMPARE(errorOf([&roster] { Writebotfile(roster); }),
                 native("ixo/botnames.cfg") +
                     QStringLiteral(" is a link; Runbolt does not write through links. Remove "
                                    "it and save the bots again"));
        QCOMPARE(TestHome::readBytes(m_game + QStringLiteral("/ixo/botnames.cfg")), rosterBytes());
    }

    // A roster or readme that is no regular file is not read; a roster refused so is
    // never written over either.
    void fileThatIsNotRegularIsNotRead_data()
    {
        QTest::addColumn<QString>("place");
        QTest::newRow("roster") << "ixo/botnames.cfg";
        QTest::newRow("readme") << "ixo/readme.txt";
    }
    void fileThatIsNotRegularIsNotRead()
    {
        QFETCH(QString, place);
        const QString file = m_game + QLatin1Char('/') + place;
        TestHome::writeBytes(file, rosterBytes());
        FakePlatform fake;
        fake.irregularNames = {QFileInfo(file).fileName()};
        const QString refusal =
            QDir::toNativeSeparators(place) +
            QStringLiteral(" is not a regular file; Runbolt reads only regular files");
        if (place.endsWith(QLatin1String("readme.txt"))) {
            QCOMPARE(errorOf([] { readReadmeFile(); }), refusal);
            return;
        }
        BotRosterTable roster;
        QCOMPARE(errorOf([&roster] { Readbotfile(roster); }), refusal);
        QCOMPARE(errorOf([&roster] { Writebotfile(roster); }), refusal);
        QCOMPARE(TestHome::readBytes(file), rosterBytes());
    }

    // A store that refuses every write stops the launch at its first value: no script,
    // no game.
    void storeThatCannotBeWrittenStopsTheLaunch()
    {
        FakePlatform fake;
#ifdef Q_OS_WIN
        // A key below no root the registry has: each write fails as a denied one does.
        fake.settingsAt = QStringLiteral("HKEY_RUNBOLT_NONE\\SOFTWARE\\Runbolt\\Ixo");
#else
        TestHome::writeBytes(m_home->path(QStringLiteral("in the way")), "a file");
        fake.settingsAt = m_home->path(QStringLiteral("in the way/Runbolt/Ixo.conf"));
#endif
        QCOMPARE(errorOf([] { runLaunchSequence(firstRun(), false); }),
                 QStringLiteral("Failed to set data for 'Botbar'"));
        QVERIFY(QDir(m_game + QStringLiteral("/baseq2")).entryList(QDir::Files).isEmpty());
        QVERIFY(fake.started.isEmpty());
    }

private:
    std::unique_ptr<TestHome> m_home;
    QString m_game;
    QString m_cwd;
};

QTEST_GUILESS_MAIN(TestPlatformRefusals)
#include "test_platformrefusals.moc"
