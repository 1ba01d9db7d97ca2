// The gameplay settings window, pressed through its real controls, against a real
// settings file and game directory in a temporary home.
#include "app/formkit.h"
#include "app/settingsstore.h"
#include "app/windows.h"
#include "gameplay/flags.h"
#include "gameplay/limits.h"
#include "main/ixo1.h"
#include "places.h"
#include "windowtest.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QWheelEvent>
#include <QtTest>

namespace {

// Stand-ins in the data tables for a value that is not stored at all, and for one that
// is stored but is no single text.
const QString Missing = QStringLiteral("<missing>");

QWidget *window()
{
    return Gameplaysettings;
}

// The 24 values OK writes, in the order it writes them.
QStringList gameplayValueNames()
{
    QStringList names;
    for (const DeathmatchFlag &flag : DeathmatchFlags)
        names << flag.name();
    names << "Fragcheckbox"
          << "Fragbar"
          << "Timecheckbox"
          << "Timebar"
          << "Total";
    return names;
}

// Clicks a check box where its box is drawn, whatever width its caption gives it.
void clickBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

} // namespace

class TestLimits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { m_test = std::make_unique<WindowTest>(); }
    void cleanup() { m_test.reset(); }

    void firstRunWindowIsLaidOutAsDesignedAndAgreesWithTheSeeds()
    {
        m_test->start();
        // Only the first-run message: the seeds read back without a failure.
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        TGameplaysettings *w = Gameplaysettings;
        QVERIFY(!w->isVisible());
        QCOMPARE(w->objectName(), QStringLiteral("Gameplaysettings"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Gameplay Settings"));
        // Not resizable, and as big as designed or grown as a whole to fit its captions;
        // the places are checked at the end, once the table below has them all.
        DesignedWindow design{{329, 314},
                              {{"Fraglimitbox", {0, 0, 161, 89}},
                               {"Timelimitbox", {168, 0, 161, 89}},
                               {"DMFlagbox", {0, 96, 329, 185}},
                               {"OKbutton", {0, 288, 169, 25}},
                               {"Cancelbutton", {168, 288, 161, 25}}}};
        QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->windowFlags() & Qt::WindowMinimizeButtonHint);

        QCOMPARE(findControl<QGroupBox>(w, "Fraglimitbox")->title(), QStringLiteral("Frag limit"));
        QCOMPARE(findControl<QGroupBox>(w, "Timelimitbox")->title(), QStringLiteral("Time limit"));
        QCOMPARE(findControl<QGroupBox>(w, "DMFlagbox")->title(),
                 QStringLiteral("Deathmatch flags"));

        const struct
        {
            QCheckBox *box;
            QSlider *bar;
            QLabel *number;
            QLabel *unit;
            QGroupBox *group;
            const char *caption;
            const char *unitCaption;
            const char *hint;
            const char *barHint;
            int boxLeft;
            int boxHeight;
            int barLeft;
            int numberLeft;
            int unitLeft;
            int unitWidth;
        } limits[] = {
            {findControl<QCheckBox>(w, "Fragcheckbox"), findControl<QSlider>(w, "Fragbar"),
             findControl<QLabel>(w, "Fragnumber"), findControl<QLabel>(w, "Fraglabel"),
             findControl<QGroupBox>(w, "Fraglimitbox"), "Use frag limit", "frags",
             "Select to use frag limit", "Move slider to select frag limit", 24, 17, 16, 56, 72,
             23},
            {findControl<QCheckBox>(w, "Timecheckbox"), findControl<QSlider>(w, "Timebar"),
             findControl<QLabel>(w, "Timenumber"), findControl<QLabel>(w, "Timelabel"),
             findControl<QGroupBox>(w, "Timelimitbox"), "Use time limit", "minutes",
             "Select to use time limit", "Move slider to select time limit", 16, 25, 8, 48, 64, 36},
        };
        for (const auto &limit : limits) {
            QCOMPARE(limit.box->parentWidget(), limit.group);
            QCOMPARE(limit.box->text(), QLatin1String(limit.caption));
            QCOMPARE(limit.box->toolTip(), QLatin1String(limit.hint));
            design.controls.append(
                {limit.box->objectName(), {limit.boxLeft, 16, 121, limit.boxHeight}});
            QVERIFY(!limit.box->isChecked());
            QCOMPARE(limit.bar->parentWidget(), limit.group);
            design.controls.append({limit.bar->objectName(), {limit.barLeft, 40, 130, 25}});
            QCOMPARE(limit.bar->orientation(), Qt::Horizontal);
            QCOMPARE(limit.bar->minimum(), 1);
            QCOMPARE(limit.bar->maximum(), 99);
            QCOMPARE(limit.bar->value(), 15);
            QCOMPARE(limit.bar->tickPosition(), QSlider::NoTicks);
            QCOMPARE(limit.bar->toolTip(), QLatin1String(limit.barHint));
            QVERIFY(!limit.bar->isEnabled());
            QCOMPARE(limit.number->text(), QStringLiteral("15"));
            design.controls.append({limit.number->objectName(), {limit.numberLeft, 72, 12, 13}});
            QVERIFY(!limit.number->isEnabled());
            QCOMPARE(limit.unit->text(), QLatin1String(limit.unitCaption));
            design.controls.append(
                {limit.unit->objectName(), {limit.unitLeft, 72, limit.unitWidth, 13}});
            QVERIFY(!limit.unit->isEnabled());
        }

        // The named members in the table's order, so the launch and OK see the right boxes.
        const QList<QCheckBox *> members = {
            findControl<QCheckBox>(w, "Nohealth"),
            findControl<QCheckBox>(w, "Nopowerups"),
            findControl<QCheckBox>(w, "Weaponsstay"),
            findControl<QCheckBox>(w, "Nofallingdamage"),
            findControl<QCheckBox>(w, "Instantpowerups"),
            findControl<QCheckBox>(w, "Samemap"),
            findControl<QCheckBox>(w, "Teamsbyskin"),
            findControl<QCheckBox>(w, "Teamsbymodel"),
            findControl<QCheckBox>(w, "Nofriendlyfire"),
            findControl<QCheckBox>(w, "Spawnfurthest"),
            findControl<QCheckBox>(w, "Forcerespawn"),
            findControl<QCheckBox>(w, "Noarmour"),
            findControl<QCheckBox>(w, "Allowexit"),
            findControl<QCheckBox>(w, "Infiniteammo"),
            findControl<QCheckBox>(w, "Quaddrop"),
            findControl<QCheckBox>(w, "Fixedfov"),
            findControl<QCheckBox>(w, "CTFforcedjoin"),
            findControl<QCheckBox>(w, "Armourprotect"),
            findControl<QCheckBox>(w, "CTFnotechpowerups"),
        };
        const QMap<QString, int> widths = {
            {"Nofallingdamage", 121}, {"Instantpowerups", 105}, {"CTFnotechpowerups", 137}};
        for (int i = 0; i < FlagCount; ++i) {
            const DeathmatchFlag &flag = DeathmatchFlags[std::size_t(i)];
            QCheckBox *box = members[i];
            QCOMPARE(box->objectName(), flag.name());
            QCOMPARE(box->parentWidget(), findControl<QGroupBox>(w, "DMFlagbox"));
            QCOMPARE(box->text(), flag.captionText());
            QCOMPARE(box->isChecked(), flag.initiallyChecked());
            QVERIFY(box->toolTip().isEmpty());
            const bool left = i < 10;
            design.controls.append({flag.name(),
                                    {left ? 32 : 184, 16 * ((left ? i : i - 10) + 1),
                                     widths.value(flag.name(), 97), 17}});
        }

        QCOMPARE(findControl<QPushButton>(w, "OKbutton")->text(), QStringLiteral("&OK"));
        QCOMPARE(findControl<QPushButton>(w, "Cancelbutton")->text(), QStringLiteral("&Cancel"));
        for (QPushButton *button : {findControl<QPushButton>(w, "OKbutton"),
                                    findControl<QPushButton>(w, "Cancelbutton")}) {
            QVERIFY(!button->isDefault());
            QVERIFY(!button->autoDefault());
            QVERIFY(button->toolTip().isEmpty());
        }
        verifyPlaces(w, design);
    }

    void startsFromTheStore()
    {
        seed({{Stored::Nohealth, "1"},
              {Stored::Weaponsstay, "0"},
              {Stored::Samemap, " 1"},
              {Stored::Fixedfov, "01"},
              {Stored::CTFnotechpowerups, "true"},
              {Stored::Armourprotect, ""},
              {Stored::Quaddrop, "1"},
              {Stored::Fragcheckbox, "1"},
              {Stored::Fragbar, "42"},
              {Stored::Timecheckbox, "yes"},
              {Stored::Timebar, "3"}});
        m_test->start();
        QVERIFY(m_test->answerer.boxes().isEmpty());
        TGameplaysettings *w = Gameplaysettings;
        const QStringList on = {"Nohealth", "Instantpowerups", "Spawnfurthest", "Quaddrop"};
        for (const DeathmatchFlag &flag : DeathmatchFlags)
            QCOMPARE(findControl<QCheckBox>(w, flag.name())->isChecked(), on.contains(flag.name()));
        QVERIFY(findControl<QCheckBox>(w, "Fragcheckbox")->isChecked());
        QVERIFY(findControl<QSlider>(w, "Fragbar")->isEnabled());
        QVERIFY(findControl<QLabel>(w, "Fragnumber")->isEnabled());
        QVERIFY(findControl<QLabel>(w, "Fraglabel")->isEnabled());
        QCOMPARE(findControl<QSlider>(w, "Fragbar")->value(), 42);
        QCOMPARE(findControl<QLabel>(w, "Fragnumber")->text(), QStringLiteral("42"));
        QVERIFY(!findControl<QCheckBox>(w, "Timecheckbox")->isChecked());
        QVERIFY(!findControl<QSlider>(w, "Timebar")->isEnabled());
        QVERIFY(!findControl<QLabel>(w, "Timenumber")->isEnabled());
        QVERIFY(!findControl<QLabel>(w, "Timelabel")->isEnabled());
        QCOMPARE(findControl<QSlider>(w, "Timebar")->value(), 3);
        QCOMPARE(findControl<QLabel>(w, "Timenumber")->text(), QStringLiteral("3"));
        QVERIFY(!window()->isVisible());
    }

    void storedLimitIsShownAsStoredAndStoredBackInRange_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("storedByOk");
        QTest::newRow("frags with a leading zero") << "Fragbar"
                                                   << "07" << 7 << "07"
                                                   << "7";
        QTest::newRow("frags below range") << "Fragbar"
                                           << "0" << 1 << "0"
                                           << "1";
        QTest::newRow("frags above range") << "Fragbar"
                                           << "150" << 99 << "150"
                                           << "99";
        QTest::newRow("frags missing") << "Fragbar" << Missing << 99 << "99"
                                       << "99";
        QTest::newRow("minutes with a leading zero") << "Timebar"
                                                     << "07" << 7 << "07"
                                                     << "7";
        QTest::newRow("minutes below range") << "Timebar"
                                             << "0" << 1 << "0"
                                             << "1";
        QTest::newRow("minutes above range") << "Timebar"
                                             << "150" << 99 << "150"
                                             << "99";
    }
    void storedLimitIsShownAsStoredAndStoredBackInRange()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(int, position);
        QFETCH(QString, label);
        QFETCH(QString, storedByOk);
        seed({{storedValueNamed(name), stored}});
        if (stored == Missing)
            removeStored(name);
        m_test->start();
        QVERIFY(m_test->answerer.boxes().isEmpty());
        const auto *bar = window()->findChild<QSlider *>(name);
        const auto *number =
            window()->findChild<QLabel *>(name == "Fragbar" ? "Fragnumber" : "Timenumber");
        QCOMPARE(bar->value(), position);
        QCOMPARE(number->text(), label);
        // The label shows the stored text whole.
        QVERIFY(number->width() >= number->sizeHint().width());
        openWindow();
        // The number and its unit never touch ("150minutes").
        const auto *unit =
            window()->findChild<QLabel *>(name == "Fragbar" ? "Fraglabel" : "Timelabel");
        QVERIFY2(number->x() + number->sizeHint().width() < unit->x(),
                 qPrintable(QStringLiteral("%1 wide at %2, its unit at %3")
                                .arg(number->sizeHint().width())
                                .arg(number->x())
                                .arg(unit->x())));
        QVERIFY(unit->parentWidget()->rect().contains(unit->geometry()));
        QTest::mouseClick(findControl<QPushButton>(Gameplaysettings, "OKbutton"), Qt::LeftButton);
        QCOMPARE(storedText(name), storedByOk);
    }

    // The window is fitted to the captions it was drawn with, whenever that happens: a
    // stored number wider or narrower than the drawn one only sizes its own label.
    void windowSizeDoesNotDependOnTheStoredLimits()
    {
        seed({});
        m_test->start();
        openWindow();
        const QSize drawn = window()->size();
        m_test.reset();
        m_test = std::make_unique<WindowTest>();
        seed({{Stored::Fragbar, "150"}, {Stored::Timebar, "5"}});
        m_test->start();
        QVERIFY(m_test->answerer.boxes().isEmpty());
        openWindow();
        QCOMPARE(window()->size(), drawn);
        for (const QLabel *number : {findControl<QLabel>(Gameplaysettings, "Fragnumber"),
                                     findControl<QLabel>(Gameplaysettings, "Timenumber")})
            QVERIFY(number->width() >= number->sizeHint().width());
    }

    void badStoredLimitIsReportedAndStartUpCarriesOn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("message");
        QTest::newRow("minutes missing")
            << "Timebar" << Missing << "'Error' is not a valid integer value.";
        QTest::newRow("minutes empty") << "Timebar"
                                       << ""
                                       << "'' is not a valid integer value.";
        QTest::newRow("frags in words") << "Fragbar"
                                        << "seven"
                                        << "'seven' is not a valid integer value.";
    }
    void badStoredLimitIsReportedAndStartUpCarriesOn()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        QFETCH(QString, message);
        seed({{Stored::Fragcheckbox, "1"},
              {Stored::Timecheckbox, "1"},
              {Stored::Fragbar, "30"},
              {Stored::Timebar, "40"},
              {storedValueNamed(name), stored}});
        if (stored == Missing)
            removeStored(name);
        m_test->start();
        QCOMPARE(m_test->answerer.texts(), QStringList{message});
        QCOMPARE(m_test->answerer.boxes().first().caption,
                 QStringLiteral("Runbolt for Ixo II 0.3"));
        QCOMPARE(m_test->answerer.boxes().first().icon, QMessageBox::Critical);

        // The failing bar keeps its initial state; everything else is read.
        TGameplaysettings *w = Gameplaysettings;
        const bool frags = name == "Fragbar";
        QCOMPARE(findControl<QSlider>(w, "Fragbar")->value(), frags ? 15 : 30);
        QCOMPARE(findControl<QLabel>(w, "Fragnumber")->text(),
                 frags ? QStringLiteral("15") : QStringLiteral("30"));
        QCOMPARE(findControl<QSlider>(w, "Timebar")->value(), frags ? 40 : 15);
        QCOMPARE(findControl<QLabel>(w, "Timenumber")->text(),
                 frags ? QStringLiteral("40") : QStringLiteral("15"));
        QVERIFY(findControl<QCheckBox>(w, "Fragcheckbox")->isChecked());
        QVERIFY(findControl<QCheckBox>(w, "Timecheckbox")->isChecked());
        QVERIFY(findControl<QSlider>(w, "Timebar")->isEnabled());

        // The next OK stores a good value over the bad one.
        openWindow();
        QTest::mouseClick(findControl<QPushButton>(w, "OKbutton"), Qt::LeftButton);
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        QCOMPARE(storedText(name), QStringLiteral("15"));
    }

    // Values the file does not hold as one text are there but cannot be read: start-up
    // tells so once, the window shows their seeds, and OK leaves their lines as they are
    // until the user chooses a value of their own for them.
    void unreadableValuesAreReportedOnceAndShowTheirSeeds()
    {
#ifdef Q_OS_WIN
        QSKIP("the registry holds typed values: one that is not text is an invalid data type");
#endif
        seed({{Stored::Nopowerups, "1"}, {Stored::Weaponsstay, "0"}, {Stored::Fragbar, "30"}});
        storeList("Weaponsstay");
        storeList("Fragbar");
        m_test->start();
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        const AnsweredBox box = m_test->answerer.boxes().first();
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY2(box.text.contains(m_test->home.settingsFile()), qPrintable(box.text));
        QCOMPARE(box.text.count(QStringLiteral("\nLine ")), 2);
        QVERIFY(findControl<QCheckBox>(Gameplaysettings, "Weaponsstay")->isChecked());
        QCOMPARE(findControl<QSlider>(Gameplaysettings, "Fragbar")->value(), 15);
        QCOMPARE(findControl<QLabel>(Gameplaysettings, "Fragnumber")->text(), QStringLiteral("15"));
        QVERIFY(findControl<QCheckBox>(Gameplaysettings, "Nopowerups")->isChecked());
        QVERIFY(findControl<QCheckBox>(Gameplaysettings, "Instantpowerups")->isChecked());

        // OK with the seeds shown keeps both lines; a value the user chose replaces its own.
        openWindow();
        QTest::mouseClick(findControl<QPushButton>(Gameplaysettings, "OKbutton"), Qt::LeftButton);
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        QCOMPARE(SettingsStore().unreadableReport().count(QStringLiteral("\nLine ")), 2);
        openWindow();
        QTest::mouseClick(findControl<QCheckBox>(Gameplaysettings, "Weaponsstay"), Qt::LeftButton);
        QTest::mouseClick(findControl<QPushButton>(Gameplaysettings, "OKbutton"), Qt::LeftButton);
        QCOMPARE(m_test->answerer.boxes().size(), 1);
        QCOMPARE(storedText("Weaponsstay"), QStringLiteral("0"));
        QCOMPARE(SettingsStore().unreadableReport().count(QStringLiteral("\nLine ")), 1);
    }

    void okWritesAll24ValuesAndRecomputesTotal()
    {
        seed({{Stored::Total, "7"}, {Stored::Fragbar, "33"}, {Stored::Timecheckbox, "1"}});
        m_test->start();
        // Whatever is stored by now, OK writes every value again.
        for (const QString &name : gameplayValueNames())
            removeStored(name);
        openWindow();
        QTest::mouseClick(findControl<QPushButton>(Gameplaysettings, "OKbutton"), Qt::LeftButton);
        QVERIFY(!window()->isVisible());
        QVERIFY(m_test->answerer.boxes().isEmpty());

        QMap<QString, QString> expected;
        for (const DeathmatchFlag &flag : DeathmatchFlags)
            expected[flag.name()] = flag.initiallyChecked() ? "1" : "0";
        expected["Fragcheckbox"] = "0";
        expected["Fragbar"] = "33";
        expected["Timecheckbox"] = "1";
        expected["Timebar"] = "15";
        expected["Total"] = "532";
        QCOMPARE(expected.size(), 24);
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(storedText(it.key()), it.value());
    }

    void totalIsTheSumOfTheTickedFlags_data()
    {
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("total");
        QTest::newRow("as designed")
            << QStringList{"Weaponsstay", "Instantpowerups", "Spawnfurthest"} << "532";
        QTest::newRow("only CTF forced join") << QStringList{"CTFforcedjoin"} << "131072";
        QTest::newRow("none") << QStringList{} << "0";
        QStringList all;
        for (const DeathmatchFlag &flag : DeathmatchFlags)
            all << flag.name();
        QTest::newRow("all") << all << "983039";
    }
    void totalIsTheSumOfTheTickedFlags()
    {
        QFETCH(QStringList, ticked);
        QFETCH(QString, total);
        seed({});
        m_test->start();
        openWindow();
        for (const DeathmatchFlag &flag : DeathmatchFlags) {
            auto *box = findControl<QCheckBox>(Gameplaysettings, flag.name());
            if (box->isChecked() != ticked.contains(box->objectName()))
                clickBox(box);
        }
        QTest::mouseClick(findControl<QPushButton>(Gameplaysettings, "OKbutton"), Qt::LeftButton);
        QCOMPARE(storedText("Total"), total);
        for (int i = 0; i < FlagCount; ++i) {
            const QString name = DeathmatchFlags[std::size_t(i)].name();
            QCOMPARE(storedText(name), ticked.contains(name) ? "1" : "0");
        }
    }

    void okSetsEnableLimitsFromTheUseBoxesOnly_data()
    {
        QTest::addColumn<bool>("frags");
        QTest::addColumn<bool>("minutes");
        QTest::addColumn<QString>("enabledBefore");
        QTest::addColumn<QString>("deathmatch");
        QTest::addColumn<bool>("enabledAfter");
        QTest::newRow("frag limit") << true << false << "0"
                                    << "1" << true;
        QTest::newRow("time limit") << false << true << "0"
                                    << "0" << true;
        QTest::newRow("both limits") << true << true << "1"
                                     << "0" << true;
        QTest::newRow("neither limit") << false << false << "1"
                                       << "1" << false;
    }
    void okSetsEnableLimitsFromTheUseBoxesOnly()
    {
        QFETCH(bool, frags);
        QFETCH(bool, minutes);
        QFETCH(QString, enabledBefore);
        QFETCH(QString, deathmatch);
        QFETCH(bool, enabledAfter);
        seed({{Stored::Uselimits, enabledBefore}, {Stored::Deathmatch, deathmatch}});
        m_test->start();
        QCOMPARE(findControl<QCheckBox>(Ixomain, "Uselimits")->isChecked(), enabledBefore == "1");
        openWindow();
        if (frags)
            clickBox(findControl<QCheckBox>(Gameplaysettings, "Fragcheckbox"));
        if (minutes)
            clickBox(findControl<QCheckBox>(Gameplaysettings, "Timecheckbox"));
        QTest::mouseClick(findControl<QPushButton>(Gameplaysettings, "OKbutton"), Qt::LeftButton);
        QCOMPARE(findControl<QCheckBox>(Ixomain, "Uselimits")->isChecked(), enabledAfter);
        QCOMPARE(findControl<QCheckBox>(Ixomain, "Deathmatch")->isChecked(), deathmatch == "1");
        // The main window's choices are stored by the launch, not here.
        QCOMPARE(storedText("Uselimits"), enabledBefore);
        QCOMPARE(storedText("Deathmatch"), deathmatch);
    }

    void cancelKeepsTheChangesAndTheLaunchUsesTheLimitButTheStoredFlags()
    {
        const QString game = m_test->home.makeGameDir();
        const QString record = installStandinGame(m_test->home, game);
        seed({{Stored::Quakelocation, game},
              {Stored::Closeonlaunch, "0"},
              {Stored::Deathmatch, "1"},
              {Stored::Uselimits, "1"},
              {Stored::Fragcheckbox, "1"},
              {Stored::Fragbar, "20"}});
        m_test->start();
        openWindow();
        TGameplaysettings *w = Gameplaysettings;
        clickBox(findControl<QCheckBox>(w, "CTFforcedjoin"));
        QTest::keyClick(findControl<QSlider>(w, "Fragbar"), Qt::Key_Right);
        QCOMPARE(findControl<QLabel>(w, "Fragnumber")->text(), QStringLiteral("21"));
        const QByteArray before = m_test->home.storeSnapshot();
        QTest::mouseClick(findControl<QPushButton>(w, "Cancelbutton"), Qt::LeftButton);
        QVERIFY(!window()->isVisible());
        QCOMPARE(m_test->home.storeSnapshot(), before);

        // Shown again from the menu: the changes are still there, the store is not reread.
        findControl<QAction>(Ixomain, "Deatmatchflags1")->trigger();
        QVERIFY(window()->isVisible());
        QVERIFY(findControl<QCheckBox>(w, "CTFforcedjoin")->isChecked());
        QCOMPARE(findControl<QSlider>(w, "Fragbar")->value(), 21);
        QCOMPARE(findControl<QLabel>(w, "Fragnumber")->text(), QStringLiteral("21"));
        // The close box does what Cancel does.
        QVERIFY(window()->close());
        QVERIFY(!window()->isVisible());
        QCOMPARE(m_test->home.storeSnapshot(), before);
        QVERIFY(findControl<QCheckBox>(w, "CTFforcedjoin")->isChecked());

        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
        QVERIFY(m_test->answerer.boxes().isEmpty());
        const QByteArray script = TestHome::readBytes(game + QStringLiteral("/baseq2/Runbolt.tmp"));
        QVERIFY2(script.contains("\r\ndmflags 532\r\n"), script.constData());
        QVERIFY2(script.contains("\r\nfraglimit 21\r\n"), script.constData());
        QVERIFY(!script.contains("timelimit"));
        QTRY_VERIFY(TestHome::readBytes(record).endsWith("end\n"));
        QCOMPARE(storedText("CTFforcedjoin"), QStringLiteral("0"));
        QCOMPARE(storedText("Fragbar"), QStringLiteral("20"));
    }

    void numberLabelFollowsTheUsersMovesOnly_data()
    {
        QTest::addColumn<QString>("barName");
        QTest::addColumn<QString>("numberName");
        QTest::newRow("frags") << "Fragbar"
                               << "Fragnumber";
        QTest::newRow("minutes") << "Timebar"
                                 << "Timenumber";
    }
    void numberLabelFollowsTheUsersMovesOnly()
    {
        QFETCH(QString, barName);
        QFETCH(QString, numberName);
        seed({{Stored::Fragcheckbox, "1"},
              {Stored::Timecheckbox, "1"},
              {Stored::Fragbar, "07"},
              {Stored::Timebar, "07"}});
        m_test->start();
        openWindow();
        auto *bar = window()->findChild<QSlider *>(barName);
        auto *number = window()->findChild<QLabel *>(numberName);
        QCOMPARE(number->text(), QStringLiteral("07"));
        QTest::keyClick(bar, Qt::Key_Right);
        QCOMPARE(number->text(), QStringLiteral("8"));
        QTest::keyClick(bar, Qt::Key_PageUp);
        QCOMPARE(number->text(), QStringLiteral("10"));
        QTest::keyClick(bar, Qt::Key_Left);
        QCOMPARE(number->text(), QStringLiteral("9"));
        QTest::keyClick(bar, Qt::Key_End);
        QCOMPARE(number->text(), QStringLiteral("99"));

        QWheelEvent wheel(QPointF(10, 10), bar->mapToGlobal(QPointF(10, 10)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(bar, &wheel);
        QVERIFY(bar->value() < 99);
        QCOMPARE(number->text(), QString::number(bar->value()));

        const int wheeled = bar->value();
        QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(2, bar->height() / 2));
        QVERIFY(bar->value() < wheeled);
        QCOMPARE(number->text(), QString::number(bar->value()));

        // Positioned by code: the label is left alone.
        const QString shown = number->text();
        setPositionQuietly(bar, 50);
        QCOMPARE(bar->value(), 50);
        QCOMPARE(number->text(), shown);
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void useBoxEnablesItsBarAndLabels_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("unit");
        QTest::newRow("frags") << "Frag"
                               << "Fraglabel";
        QTest::newRow("minutes") << "Time"
                                 << "Timelabel";
    }
    void useBoxEnablesItsBarAndLabels()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, unit);
        seed({{storedValueNamed(prefix + "bar"), "60"}});
        m_test->start();
        openWindow();
        auto *box = window()->findChild<QCheckBox *>(prefix + "checkbox");
        const QList<QWidget *> controls = {window()->findChild<QSlider *>(prefix + "bar"),
                                           window()->findChild<QLabel *>(prefix + "number"),
                                           window()->findChild<QLabel *>(unit)};
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(box->isChecked());
        for (QWidget *control : controls)
            QVERIFY2(control->isEnabled(), qPrintable(control->objectName()));
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
        for (QWidget *control : controls)
            QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
        // The bar keeps its position, and OK stores it while the limit is not used.
        QCOMPARE(window()->findChild<QSlider *>(prefix + "bar")->value(), 60);
        QTest::mouseClick(findControl<QPushButton>(Gameplaysettings, "OKbutton"), Qt::LeftButton);
        QCOMPARE(storedText(prefix + "checkbox"), QStringLiteral("0"));
        QCOMPARE(storedText(prefix + "bar"), QStringLiteral("60"));
    }

    void keyboardReachesEveryControlAndTheAccessKeysPressTheButtons()
    {
        seed({{Stored::Fragcheckbox, "1"}, {Stored::Timecheckbox, "1"}});
        m_test->start();
        openWindow();
        TGameplaysettings *w = Gameplaysettings;
        findControl<QCheckBox>(w, "Fragcheckbox")->setFocus();
        QCOMPARE(QApplication::focusWidget(), findControl<QCheckBox>(w, "Fragcheckbox"));
        QStringList visited = {findControl<QCheckBox>(w, "Fragcheckbox")->objectName()};
        for (int i = 0; i < 24; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QStringList expected = {"Fragcheckbox", "Fragbar", "Timecheckbox", "Timebar"};
        for (const DeathmatchFlag &flag : DeathmatchFlags)
            expected << flag.name();
        expected << "OKbutton"
                 << "Cancelbutton";
        QCOMPARE(visited, expected);

        // Neither button is the window's default or cancel button.
        QTest::keyClick(findControl<QCheckBox>(w, "Nohealth"), Qt::Key_Return);
        QTest::keyClick(findControl<QCheckBox>(w, "Nohealth"), Qt::Key_Escape);
        QVERIFY(window()->isVisible());

        clickBox(findControl<QCheckBox>(w, "Nohealth"));
        QTest::keyClick(window(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(!window()->isVisible());
        QCOMPARE(storedText("Nohealth"), QStringLiteral("0"));

        openWindow();
        QTest::keyClick(window(), Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(!window()->isVisible());
        QCOMPARE(storedText("Nohealth"), QStringLiteral("1"));
        QVERIFY(m_test->answerer.boxes().isEmpty());
    }

    void refusedWriteEndsOkAtThatValue()
    {
#ifdef Q_OS_WIN
        QSKIP("the registry key cannot be taken away from the test's own user");
#endif
        seed({});
        m_test->start();
        openWindow();
        clickBox(findControl<QCheckBox>(Gameplaysettings, "Fragcheckbox"));
        clickBox(findControl<QCheckBox>(Gameplaysettings, "Nohealth"));
        const QByteArray before = m_test->home.storeSnapshot();
        // The store's folder turns into a plain file while the window is open: nothing
        // can be written there, whatever rights the test runs with.
        const QString dir = m_test->home.path(QStringLiteral("config/Runbolt"));
        QVERIFY(QDir().rename(dir, dir + QStringLiteral(".away")));
        TestHome::writeBytes(dir, "in the way");
        QTest::mouseClick(findControl<QPushButton>(Gameplaysettings, "OKbutton"), Qt::LeftButton);
        QCOMPARE(m_test->answerer.texts(), QStringList{"Failed to set data for 'Nohealth'."});
        QCOMPARE(m_test->answerer.boxes().first().icon, QMessageBox::Critical);
        QVERIFY(window()->isVisible());
        QVERIFY(!findControl<QCheckBox>(Ixomain, "Uselimits")->isChecked());
        QVERIFY(QFile::remove(dir));
        QVERIFY(QDir().rename(dir + QStringLiteral(".away"), dir));
        QCOMPARE(m_test->home.storeSnapshot(), before);
        // With the store back, the same OK stores the window as it stands.
        QTest::mouseClick(findControl<QPushButton>(Gameplaysettings, "OKbutton"), Qt::LeftButton);
        QVERIFY(!window()->isVisible());
        QVERIFY(findControl<QCheckBox>(Ixomain, "Uselimits")->isChecked());
        QCOMPARE(storedText("Nohealth"), QStringLiteral("1"));
        QCOMPARE(storedText("Total"), QStringLiteral("533"));
    }

private:
    // The store as a returning user's (a game directory known), with these values over it.
    void seed(QList<StoredSeed> values)
    {
        values.prepend({Stored::Quakelocation, m_test->home.makeGameDir()});
        seedStore(values);
    }

    void removeStored(const QString &name)
    {
        const std::unique_ptr<QSettings> raw = m_test->home.rawStore();
        raw->remove(name);
        raw->sync();
        QCOMPARE(raw->status(), QSettings::NoError);
    }

    // A hand-edited value that is no single text.
    void storeList(const QString &name)
    {
        const std::unique_ptr<QSettings> raw = m_test->home.rawStore();
        raw->setValue(name, QStringList{"a", "b"});
        raw->sync();
        QCOMPARE(raw->status(), QSettings::NoError);
    }

    QString storedText(const QString &name) const
    {
        return m_test->home.rawStoredText(name);
    }

    // Shown as the user shows it: the main window's "View" button.
    void openWindow()
    {
        Ixomain->show();
        QTest::mouseClick(findControl<QPushButton>(Ixomain, "Viewsettings"), Qt::LeftButton);
        QVERIFY(window()->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(window()));
    }

    std::unique_ptr<WindowTest> m_test;
};

QTEST_MAIN(TestLimits)
#include "test_limits.moc"
