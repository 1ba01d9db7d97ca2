// Loading a translation at start-up: a runbolt_<language>.qm in the translation directory
// turns Runbolt's texts into that language, windows and error messages alike, with Qt's
// own texts following (from the same directory when it holds them, as the Windows zip
// does, else the system's); for any other language every text stays English. The
// translations are made here from small German ones, with Qt's lrelease.
#include "app/application.h"
#include "app/runbolterror.h"
#include "auxwin/about.h"
#include "controls.h"
#include "testhome.h"

#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QProcess>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

const char germanTemplate[] = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Files</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Datei %1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>TAboutform</name>
    <message>
        <source>About Runbolt for Ixo II 0.3</source>
        <translation>Über Runbolt für Ixo II 0.3</translation>
    </message>
</context>
</TS>
)";

// Qt's own German, as a program may carry it beside its own.
const char carriedQtTemplate[] = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen (mitgeliefert)</translation>
    </message>
</context>
</TS>
)";

// Compiles a translation source into <directory>/<name>.qm.
void compile(const QString &directory, const QString &name, const char *source)
{
    const QString ts = directory + QLatin1Char('/') + name + QStringLiteral(".ts");
    TestHome::writeBytes(ts, QByteArray(source));
    QProcess lrelease;
    lrelease.start(QStringLiteral(RUNBOLT_LRELEASE),
                   {QStringLiteral("-silent"), ts, QStringLiteral("-qm"),
                    directory + QLatin1Char('/') + name + QStringLiteral(".qm")});
    QVERIFY2(lrelease.waitForFinished(60000), "Qt's lrelease (qt6-l10n-tools) did not run");
    QVERIFY2(lrelease.exitStatus() == QProcess::NormalExit && lrelease.exitCode() == 0,
             lrelease.readAllStandardError().constData());
    QVERIFY(QFile::exists(directory + QLatin1Char('/') + name + QStringLiteral(".qm")));
    QVERIFY(QFile::remove(ts));
}

const QString english = QStringLiteral("Cannot open file botnames.cfg");
const QString german = QStringLiteral("Datei botnames.cfg kann nicht geöffnet werden");

} // namespace

class TestTranslationLoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_directory = m_home.path(QStringLiteral("translations"));
        QVERIFY(QDir().mkpath(m_directory));
        compile(m_directory, QStringLiteral("runbolt_de"), germanTemplate);
        // A directory that carries Qt's German too.
        m_carrying = m_home.path(QStringLiteral("carrying"));
        QVERIFY(QDir().mkpath(m_carrying));
        compile(m_carrying, QStringLiteral("runbolt_de"), germanTemplate);
        compile(m_carrying, QStringLiteral("qtbase_de"), carriedQtTemplate);
    }

    void languageWithATranslation_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("German of Germany") << "de_DE";
        QTest::newRow("German of Austria") << "de_AT";
        QTest::newRow("German") << "de";
    }
    void languageWithATranslation()
    {
        QFETCH(QString, locale);
        QTranslator *translation =
            loadTranslation(*QCoreApplication::instance(), QLocale(locale), m_directory);
        QVERIFY(translation != nullptr);
        QCOMPARE(translation->parent(), QCoreApplication::instance());

        // A message of the core: its file name is an argument, never translated.
        QCOMPARE(RunboltError::cannotOpen(QStringLiteral("botnames.cfg")).message(), german);
        // A window made afterwards speaks the language; what the translation leaves out
        // stays English.
        {
            TAboutform about;
            QCOMPARE(about.windowTitle(), QStringLiteral("Über Runbolt für Ixo II 0.3"));
            QCOMPARE(findControl<QPushButton>(&about, "Button1")->text(), QStringLiteral("&OK"));
        }

        // Taking the translation out brings English back.
        delete translation;
        QCOMPARE(RunboltError::cannotOpen(QStringLiteral("botnames.cfg")).message(), english);
    }

    void qtTextsFollowTheLanguage()
    {
        const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        if (!QFile::exists(qtTranslations + QStringLiteral("/qtbase_de.qm")))
            QSKIP("this system has no German translation of Qt's own texts");
        const QString cancel = QStringLiteral("Cancel");
        QTranslator *translation = loadTranslation(*QCoreApplication::instance(),
                                                   QLocale(QStringLiteral("de_DE")), m_directory);
        QVERIFY(translation != nullptr);
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != cancel);
        delete translation;
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    }

    void qtTextsCarriedBesideRunboltsComeFirst()
    {
        QTranslator *translation = loadTranslation(*QCoreApplication::instance(),
                                                   QLocale(QStringLiteral("de_DE")), m_carrying);
        QVERIFY(translation != nullptr);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen (mitgeliefert)"));
        QCOMPARE(RunboltError::cannotOpen(QStringLiteral("botnames.cfg")).message(), german);
        delete translation;
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
    }

    void languageWithoutATranslation_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("inTranslationDirectory");
        QTest::newRow("French") << "fr_FR" << true;
        QTest::newRow("English") << "en_US" << true;
        QTest::newRow("C") << "C" << true;
        QTest::newRow("German, no such directory") << "de_DE" << false;
    }
    void languageWithoutATranslation()
    {
        QFETCH(QString, locale);
        QFETCH(bool, inTranslationDirectory);
        const QString directory =
            inTranslationDirectory ? m_directory : m_home.path(QStringLiteral("missing"));
        const int translators = QCoreApplication::instance()->findChildren<QTranslator *>().size();
        QCOMPARE(loadTranslation(*QCoreApplication::instance(), QLocale(locale), directory),
                 nullptr);
        // Nothing is left behind, Qt's own translation included.
        QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator *>().size(), translators);
        QCOMPARE(RunboltError::cannotOpen(QStringLiteral("botnames.cfg")).message(), english);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        TAboutform about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Runbolt for Ixo II 0.3"));
    }

private:
    TestHome m_home;
    QString m_directory;
    QString m_carrying;
};

QTEST_MAIN(TestTranslationLoad)
#include "test_translationload.moc"
