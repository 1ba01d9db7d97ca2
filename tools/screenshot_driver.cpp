// Takes the screenshots of the documentation: runs Runbolt's real start-up on the
// display it is given, opens each window through the main window's own buttons and menu
// items, and saves a PNG of each one, as the window system shows it.
//
//   screenshot_driver --game-dir <dir> --out <dir> [--dark] [--hint] [--setups-menu]
//                     [--find-menu]
//
// The settings store is the one the environment names (scripts/screenshots points
// XDG_CONFIG_HOME at a temporary directory): the driver seeds it as a first run does and
// stores the game directory, so that Runbolt starts as for a returning user. --dark
// gives the application a dark palette; --hint also saves the main window with a hint
// showing; --find-menu also saves the settings window with its Find menu open, listing
// the installations the search found. A message box, a window that does not show, or a
// caption that does not fit its control makes the driver end with a non-zero status: no
// screenshot of a broken state is ever taken for a good one.
#include "app/application.h"
#include "app/settingsstore.h"
#include "app/windows.h"
#include "auxwin/about.h"
#include "auxwin/readme.h"
#include "auxwin/settings.h"
#include "bots/customize.h"
#include "controls.h"
#include "gameplay/limits.h"
#include "launch/preview.h"
#include "main/ixo1.h"
#include "modalanswerer.h"
#include "setups/setupstore.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QStyleFactory>
#include <QTimer>
#include <QToolTip>
#include <QWindow>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// The dark palette the Fusion style is often given.
QPalette darkPalette()
{
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    const QColor disabled(127, 127, 127);
    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, Qt::white);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, Qt::white);
    palette.setColor(QPalette::Button, window);
    palette.setColor(QPalette::ButtonText, Qt::white);
    palette.setColor(QPalette::BrightText, Qt::red);
    palette.setColor(QPalette::Link, QColor(42, 130, 218));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, disabled);
    palette.setColor(QPalette::Light, QColor(90, 90, 90));
    palette.setColor(QPalette::Midlight, QColor(70, 70, 70));
    palette.setColor(QPalette::Mid, QColor(45, 45, 45));
    palette.setColor(QPalette::Dark, QColor(30, 30, 30));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabled);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Light, window);
    return palette;
}

void complain(const QString &text)
{
    std::fprintf(stderr, "screenshot_driver: %s\n", qPrintable(text));
}

// The controls beside a single-line label that its text runs into. A wrapped label's
// place is a frame to fill, not its text, so it runs into nothing; another control may
// touch the label by two pixels (a slider's edge is no part of its groove), a caption
// by none.
QStringList neighboursRunInto(const QWidget *window, const QLabel *label)
{
    QStringList neighbours;
    const QList<QWidget *> siblings =
        label->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *sibling : siblings) {
        if (sibling == label || !sibling->isVisibleTo(window) || sibling->objectName().isEmpty())
            continue;
        const auto *other = qobject_cast<const QLabel *>(sibling);
        if (other != nullptr && other->wordWrap())
            continue;
        const QRect common = sibling->geometry().intersected(label->geometry());
        if (common.isEmpty())
            continue;
        const bool caption =
            other != nullptr || qobject_cast<const QAbstractButton *>(sibling) != nullptr;
        if (caption || std::min(common.width(), common.height()) > 2)
            neighbours.append(sibling->objectName());
    }
    return neighbours;
}

// What is cut off or covered in a window: captions wider or taller than their control,
// controls sticking out of their group, and labels that run into a neighbour. Each one
// is a line for the user.
QStringList clippedControls(const QWidget *window)
{
    QStringList clipped;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (const QWidget *control : controls) {
        if (!control->isVisibleTo(window) || control->objectName().isEmpty())
            continue;
        const QWidget *parent = control->parentWidget();
        if (qobject_cast<const QGroupBox *>(parent) != nullptr &&
            !parent->rect().contains(control->geometry()))
            clipped.append(QStringLiteral("%1 sticks out of %2")
                               .arg(control->objectName(), parent->objectName()));
        QString caption;
        int room = 0;
        if (const auto *label = qobject_cast<const QLabel *>(control)) {
            if (!label->wordWrap())
                for (const QString &neighbour : neighboursRunInto(window, label))
                    clipped.append(
                        QStringLiteral("%1 runs into %2").arg(label->objectName(), neighbour));
            if (label->wordWrap() || label->text().isEmpty())
                continue;
            caption = label->text();
            // A label with a buddy shows its access key underlined, not its "&".
            if (label->buddy() != nullptr)
                caption.remove(QLatin1Char('&'));
            room = label->contentsRect().width();
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(control)) {
            if (button->text().isEmpty())
                continue;
            caption = button->text();
            caption.remove(QLatin1Char('&'));
            // A check box's caption starts after its box and the gap behind it.
            room = button->width();
            if (qobject_cast<const QPushButton *>(control) == nullptr)
                room -=
                    button->sizeHint().width() - button->fontMetrics().horizontalAdvance(caption);
        } else if (const auto *group = qobject_cast<const QGroupBox *>(control)) {
            caption = group->title();
            room = group->width() - 8;
        } else {
            continue;
        }
        const QFontMetrics metrics = control->fontMetrics();
        const int need = metrics.horizontalAdvance(caption);
        if (need > room)
            clipped.append(QStringLiteral("%1: \"%2\" needs %3 pixels across, has %4")
                               .arg(control->objectName(), caption)
                               .arg(need)
                               .arg(room));
        if (control->height() < metrics.height())
            clipped.append(QStringLiteral("%1: \"%2\" needs %3 pixels down, has %4")
                               .arg(control->objectName(), caption)
                               .arg(metrics.height())
                               .arg(control->height()));
    }
    return clipped;
}

// The letter after a caption's "&", in lower case, as a key press gives it.
char accessKey(const QString &caption)
{
    const qsizetype at = caption.indexOf(QLatin1Char('&'));
    return at < 0 || at + 1 >= caption.size() ? '\0' : caption.at(at + 1).toLower().toLatin1();
}

class Shooter
{
public:
    explicit Shooter(QString outDir) : m_out(std::move(outDir)) {}

    bool failed() const { return m_failed; }
    void fail(const QString &text)
    {
        complain(text);
        m_failed = true;
    }

    // Waits for the window to show and to be painted.
    bool waitShown(QWidget *window)
    {
        if (!QTest::qWaitFor([window] { return window->isVisible(); }, 5000) ||
            !QTest::qWaitForWindowExposed(window, 5000)) {
            fail(QStringLiteral("%1 did not show").arg(window->objectName()));
            return false;
        }
        window->raise();
        QTest::qWait(400);
        return true;
    }

    // Saves what the screen shows of the rectangle (device-independent pixels).
    void save(QScreen *screen, const QRect &area, const QString &name)
    {
        const QPixmap shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
        const QString file = QDir(m_out).filePath(name);
        if (shot.isNull() || !shot.save(file, "PNG", 0))
            fail(QStringLiteral("%1 could not be saved").arg(file));
        else
            std::printf("saved %s (%dx%d)\n", qPrintable(file), shot.width(), shot.height());
    }

    // Saves what the screen shows of each rectangle (device-independent pixels), in one
    // picture as large as all of them together: what lies between them, another window
    // or the empty screen, is left transparent.
    void saveParts(QScreen *screen, const QList<QRect> &parts, const QString &name)
    {
        QRect whole;
        for (const QRect &part : parts)
            whole = whole.united(part);
        const qreal ratio = screen->devicePixelRatio();
        QPixmap shot(whole.size() * ratio);
        shot.setDevicePixelRatio(ratio);
        shot.fill(Qt::transparent);
        {
            QPainter painter(&shot);
            for (const QRect &part : parts)
                painter.drawPixmap(
                    part.topLeft() - whole.topLeft(),
                    screen->grabWindow(0, part.x(), part.y(), part.width(), part.height()));
        }
        const QString file = QDir(m_out).filePath(name);
        if (!shot.save(file, "PNG", 0))
            fail(QStringLiteral("%1 could not be saved").arg(file));
        else
            std::printf("saved %s (%dx%d)\n", qPrintable(file), shot.width(), shot.height());
    }

    // Shows the window with the given step, saves it and closes it again.
    void shoot(QWidget *window, const QString &name, const std::function<void()> &open)
    {
        open();
        if (!waitShown(window))
            return;
        for (const QString &clipped : clippedControls(window))
            fail(QStringLiteral("%1: %2").arg(name, clipped));
        save(window->screen(), window->frameGeometry(), name);
        if (window != Ixomain)
            window->close();
        QTest::qWait(100);
    }

    // Shows the control's hint as a pause of the mouse over it does, and saves the
    // window with the hint.
    void shootHint(QWidget *window, QWidget *control, const QString &name)
    {
        const QPoint local(control->width() / 2, control->height() / 2);
        QHelpEvent pause(QEvent::ToolTip, local, control->mapToGlobal(local));
        QApplication::sendEvent(control, &pause);
        QWidget *hint = nullptr;
        const bool shown = QTest::qWaitFor(
            [&hint] {
                for (QWidget *top : QApplication::topLevelWidgets()) {
                    if (top->inherits("QTipLabel") && top->isVisible())
                        hint = top;
                }
                return hint != nullptr;
            },
            5000);
        if (!shown || !QTest::qWaitForWindowExposed(hint, 5000)) {
            fail(QStringLiteral("the hint of %1 did not show").arg(control->objectName()));
            return;
        }
        QTest::qWait(400);
        save(window->screen(), window->frameGeometry().united(hint->frameGeometry()), name);
        QToolTip::hideText();
        QTest::qWait(100);
    }

    // Opens File, Setups with the keyboard, as a user does (Alt and the File menu's
    // access key, then the Setups menu's), and saves the main window with both menus open.
    void shootSetupsMenu(const QString &name)
    {
        auto *file = findControl<QMenu>(Ixomain, "File1");
        auto *setups = findControl<QMenu>(Ixomain, "Setups1");
        Ixomain->activateWindow();
        if (!QTest::qWaitForWindowActive(Ixomain, 5000)) {
            fail(QStringLiteral("the main window did not become active"));
            return;
        }
        QTest::keyClick(Ixomain, accessKey(file->title()), Qt::AltModifier);
        if (!QTest::qWaitFor([file] { return file->isVisible(); }, 5000)) {
            fail(QStringLiteral("the File menu did not open"));
            return;
        }
        QTest::keyClick(file, accessKey(setups->title()));
        if (!QTest::qWaitFor([setups] { return setups->isVisible(); }, 5000) ||
            !QTest::qWaitForWindowExposed(setups, 5000)) {
            fail(QStringLiteral("the Setups menu did not open"));
            return;
        }
        QTest::qWait(400);
        save(Ixomain->screen(),
             Ixomain->frameGeometry().united(file->geometry()).united(setups->geometry()), name);
        setups->close();
        file->close();
        QTest::qWait(100);
    }

    // Opens Options, Settings from the main window's menu (the Options menu's access key,
    // then a click on its Settings item) and, once the game search has listed what it
    // found, the settings window's Find menu with the Find button's access key; saves the
    // settings window with the menu open.
    void shootFindMenu(const QString &name)
    {
        auto *options = findControl<QMenu>(Ixomain, "Options1");
        auto *settings = findControl<QAction>(Ixomain, "Settings1");
        Ixomain->activateWindow();
        if (!QTest::qWaitForWindowActive(Ixomain, 5000)) {
            fail(QStringLiteral("the main window did not become active"));
            return;
        }
        QTest::keyClick(Ixomain, accessKey(options->title()), Qt::AltModifier);
        if (!QTest::qWaitFor([options] { return options->isVisible(); }, 5000) ||
            !QTest::qWaitForWindowExposed(options, 5000)) {
            fail(QStringLiteral("the Options menu did not open"));
            return;
        }
        QTest::mouseClick(options, Qt::LeftButton, {}, options->actionGeometry(settings).center());
        if (!waitShown(Settings))
            return;
        auto *find = findControl<QPushButton>(Settings, "Findbutton");
        auto *menu = findControl<QMenu>(Settings, "Findmenu");
        auto *note = findControl<QAction>(Settings, "Searchnote");
        // The note goes once every source has answered and something was found.
        if (!QTest::qWaitFor([note] { return !note->isVisible(); }, 30000)) {
            fail(QStringLiteral("the search listed nothing: %1").arg(note->text()));
            Settings->close();
            return;
        }
        Settings->activateWindow();
        if (!QTest::qWaitForWindowActive(Settings, 5000)) {
            fail(QStringLiteral("the settings window did not become active"));
            Settings->close();
            return;
        }
        // The button's menu runs an event loop of its own until it closes: the picture
        // is taken from within it, as soon as the menu shows.
        bool taken = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, menu, [&] {
            if (!menu->isVisible())
                return;
            poll.stop();
            if (QTest::qWaitForWindowExposed(menu, 5000)) {
                QTest::qWait(400);
                saveParts(Settings->screen(), {Settings->frameGeometry(), menu->geometry()}, name);
            } else {
                fail(QStringLiteral("the Find menu did not show"));
            }
            taken = true;
            menu->close();
        });
        poll.start();
        QTest::keyClick(Settings, accessKey(find->text()), Qt::AltModifier);
        if (!QTest::qWaitFor([&taken] { return taken; }, 5000))
            fail(QStringLiteral("the Find menu did not open"));
        poll.stop();
        Settings->close();
        QTest::qWait(100);
    }

private:
    QString m_out;
    bool m_failed = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption gameDirOption(QStringLiteral("game-dir"),
                                           QStringLiteral("The game directory to store."),
                                           QStringLiteral("dir"));
    const QCommandLineOption outOption(
        QStringLiteral("out"), QStringLiteral("Where the PNG files go."), QStringLiteral("dir"));
    const QCommandLineOption darkOption(QStringLiteral("dark"),
                                        QStringLiteral("Use a dark palette."));
    const QCommandLineOption hintOption(QStringLiteral("hint"),
                                        QStringLiteral("Also save the main window with a hint."));
    const QCommandLineOption setupsOption(
        QStringLiteral("setups-menu"),
        QStringLiteral("Also save two setups and the main window with File, Setups open."));
    const QCommandLineOption findOption(
        QStringLiteral("find-menu"),
        QStringLiteral("Also save the settings window with its Find menu open, once the "
                       "search has listed the installations it found."));
    options.addOptions(
        {gameDirOption, outOption, darkOption, hintOption, setupsOption, findOption});
    options.process(app);
    if (!options.isSet(gameDirOption) || !options.isSet(outOption)) {
        complain(QStringLiteral("--game-dir and --out are needed"));
        return 2;
    }
    if (!QDir().mkpath(options.value(outOption))) {
        complain(QStringLiteral("cannot make %1").arg(options.value(outOption)));
        return 2;
    }

    // A text cursor that does not blink is in every picture the same.
    QApplication::setCursorFlashTime(0);
    if (options.isSet(darkOption)) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(darkPalette());
    }
    {
        SettingsStore store;
        seedFirstRun(store);
        store.write(Stored::Quakelocation, options.value(gameDirOption));
    }
    const bool setupsMenu = options.isSet(setupsOption);
    if (setupsMenu) {
        Setup duel;
        duel.Botbar = 1;
        SetupStore().save(QStringLiteral("1 on 1, q2dm1"), duel);
        Setup party;
        party.Botbar = 8;
        party.Mapbox = QStringLiteral("q2dm8");
        party.Useteamplay = true;
        party.Uselimits = true;
        party.Fragcheckbox = true;
        party.Fragbar = 20;
        SetupStore().save(QStringLiteral("Eight bots, teamplay, 20 frags"), party);
    }

    Shooter shooter(options.value(outOption));
    // Every box is a failure: it is answered, so the run goes on and tells all of them.
    const ModalAnswerer boxes;
    // A window that never shows must not keep the driver waiting for ever.
    QTimer::singleShot(120000, &app, [] {
        complain(QStringLiteral("gave up after two minutes"));
        QCoreApplication::exit(3);
    });

    const bool hint = options.isSet(hintOption);
    const bool findMenu = options.isSet(findOption);
    QTimer start;
    start.setInterval(10);
    QObject::connect(&start, &QTimer::timeout, &app, [&] {
        if (Ixomain == nullptr || !Ixomain->isVisible())
            return;
        start.stop();
        shooter.shoot(Ixomain, QStringLiteral("main.png"), [] {});
        if (hint)
            shooter.shootHint(Ixomain, findControl<QSlider>(Ixomain, "Botbar"),
                              QStringLiteral("main-hint.png"));
        shooter.shoot(Customizeform, QStringLiteral("customize.png"), [] {
            QTest::mouseClick(findControl<QPushButton>(Ixomain, "Botcustomize"), Qt::LeftButton);
        });
        shooter.shoot(Gameplaysettings, QStringLiteral("gameplay.png"), [] {
            QTest::mouseClick(findControl<QPushButton>(Ixomain, "Viewsettings"), Qt::LeftButton);
        });
        shooter.shoot(Settings, QStringLiteral("settings.png"),
                      [] { findControl<QAction>(Ixomain, "Settings1")->trigger(); });
        shooter.shoot(Aboutform, QStringLiteral("about.png"),
                      [] { findControl<QAction>(Ixomain, "About1")->trigger(); });
        shooter.shoot(Readmeform, QStringLiteral("readme.png"),
                      [] { findControl<QAction>(Ixomain, "Ixoreadme")->trigger(); });
        // The preview is made at its first opening: open it, then find it.
        findControl<QAction>(Ixomain, "Showlaunchscript")->trigger();
        shooter.shoot(findControl<TScriptpreview>(Ixomain, "Scriptpreview"),
                      QStringLiteral("preview.png"), [] {});
        if (setupsMenu)
            shooter.shootSetupsMenu(QStringLiteral("setups-menu.png"));
        if (findMenu)
            shooter.shootFindMenu(QStringLiteral("find-wine.png"));
        QCoreApplication::exit(shooter.failed() ? 1 : 0);
    });
    start.start();
    const int status = runRunbolt(app);
    for (const QString &text : boxes.texts())
        complain(QStringLiteral("a message box showed: %1").arg(text));
    return status == 0 && !boxes.texts().isEmpty() ? 1 : status;
}
