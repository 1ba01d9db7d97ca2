// Runs the whole program, as its entry does, on the X display it is given, and opens
// every window and message box a user meets on a first run: the first-run message, the
// six windows and the launch script, an error box and the launch's "Error" box. For each
// it prints a line "<what>\t<caption>\t<icon sizes>", the caption being the window's
// _NET_WM_NAME and the icon sizes those of its _NET_WM_ICON ("16x16 32x32"), as the
// window system holds them (read with the xprop program named by RUNBOLT_XPROP).
// The game directory to store is RUNBOLT_CAPTIONS_GAME. A caption or text that does not
// fit its control in the shown window adds a line "cut: <window>.<control>\t<text>", a
// label whose text touches a control beside it "touches: <window>.<label>\t<control>".
//
// Where no RUNBOLT_XPROP is given (under Wine, where a Windows program cannot name the X
// window Wine makes for it), each line holds the caption Qt gave the window instead; with
// RUNBOLT_CAPTIONS_STAY set, the program then keeps every window open, the settings window
// opened again, until it is ended, for a script to read them from outside
// (scripts/windows-lib.sh).
#include "app/application.h"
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

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTimer>
#include <QtTest>
#include <cstdio>
#include <utility>

namespace {

QStringList seen;

// The window's property as xprop prints it, once the window system has it.
QByteArray shownProperty(QWidget *window, const char *property)
{
    const QString xprop = qEnvironmentVariable("RUNBOLT_XPROP");
    const QByteArray prefix = QByteArray(property) + " = ";
    const QDeadlineTimer deadline(20000);
    QByteArray answer;
    do {
        QCoreApplication::processEvents();
        QProcess reader;
        // A locale that is there, so that xprop prints the UTF-8 it reads as it is, not
        // as escapes: the program's own may be a language this system has no locale of.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        reader.setProcessEnvironment(environment);
        // The whole property: xprop reads only so much of one unless told (an icon of every
        // size is some 360 KB).
        reader.start(xprop, {QStringLiteral("-id"), QString::number(window->winId()),
                             QStringLiteral("-len"), QStringLiteral("4000000"),
                             QStringLiteral("-notype"), QString::fromLatin1(property)});
        reader.waitForFinished(10000);
        answer = reader.readAllStandardOutput().trimmed();
        if (answer.startsWith(prefix))
            return answer.mid(prefix.size());
    } while (!deadline.hasExpired());
    return "<none: " + answer + '>';
}

// The window's _NET_WM_NAME.
QString shownCaption(QWidget *window)
{
    const QByteArray caption = shownProperty(window, "_NET_WM_NAME");
    if (caption.startsWith('"') && caption.endsWith('"'))
        return QString::fromUtf8(caption.mid(1, caption.size() - 2));
    return QString::fromUtf8(caption);
}

// The sizes of the pictures in the window's _NET_WM_ICON; xprop heads each picture
// with "Icon (<width> x <height>):".
QString shownIconSizes(QWidget *window)
{
    const QByteArray icon = shownProperty(window, "_NET_WM_ICON");
    QStringList sizes;
    const QRegularExpression heading(QStringLiteral("Icon \\((\\d+) x (\\d+)\\):"));
    for (const QRegularExpressionMatch &match : heading.globalMatch(QString::fromLatin1(icon)))
        sizes << match.captured(1) + QLatin1Char('x') + match.captured(2);
    return sizes.isEmpty() ? QString::fromLatin1(icon.left(80)) : sizes.join(QLatin1Char(' '));
}

void record(const QString &what, QWidget *window)
{
    if (qEnvironmentVariableIsEmpty("RUNBOLT_XPROP")) {
        seen.append(what + QLatin1Char('\t') + window->windowTitle());
        return;
    }
    seen.append(what + QLatin1Char('\t') + shownCaption(window) + QLatin1Char('\t') +
                shownIconSizes(window));
}

// Every text of the window that its control cuts off: a wrapped label's lines taller than
// the label, a line of text or a check box's caption wider than its control, a push
// button's caption wider than the button within its frame (a push button's size hint
// holds a least width of the style's, which a narrow button with a short caption is
// under).
void recordCutTexts(QWidget *window)
{
    for (QWidget *control : window->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(window))
            continue;
        QString text;
        bool cut = false;
        if (auto *label = qobject_cast<QLabel *>(control); label && label->pixmap().isNull()) {
            text = label->text();
            cut = label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                    : label->sizeHint().width() > label->width();
        } else if (auto *push = qobject_cast<QPushButton *>(control)) {
            text = push->text();
            const int frame =
                push->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push);
            cut = push->fontMetrics().horizontalAdvance(QString(text).remove(QLatin1Char('&'))) +
                      2 * frame >
                  push->width();
        } else if (auto *button = qobject_cast<QAbstractButton *>(control)) {
            text = button->text();
            cut = button->sizeHint().width() > button->width();
        }
        if (cut && !text.isEmpty())
            seen.append(QStringLiteral("cut: %1.%2\t%3")
                            .arg(window->objectName(), control->objectName(), text));
    }
}

// Whether a control draws over the whole of its box: not a slider (its box is mostly the
// room around its groove) nor a wrapped label (its box is the room its lines may take).
bool fillsItsBox(const QWidget *control)
{
    if (qobject_cast<const QAbstractSlider *>(control) != nullptr)
        return false;
    const auto *label = qobject_cast<const QLabel *>(control);
    return label == nullptr || !label->wordWrap();
}

// Every line of text that touches a control beside it: a label's caption, as far as it
// reaches, must keep clear of its neighbours ("150minutes", a note running into a box).
void recordTouchingTexts(QWidget *window)
{
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->wordWrap() || !label->pixmap().isNull() ||
            label->text().isEmpty())
            continue;
        QRect text = label->geometry();
        text.setWidth(std::min(text.width(), label->sizeHint().width()));
        for (QObject *child : label->parentWidget()->children()) {
            auto *neighbour = qobject_cast<QWidget *>(child);
            if (neighbour == nullptr || neighbour == label || !neighbour->isVisibleTo(window) ||
                neighbour->isWindow() || !fillsItsBox(neighbour) ||
                !text.intersects(neighbour->geometry()))
                continue;
            seen.append(
                QStringLiteral("touches: %1.%2\t%3")
                    .arg(window->objectName(), label->objectName(), neighbour->objectName()));
        }
    }
}

void recordWindow(QWidget *window)
{
    if (window == nullptr || !window->isVisible()) {
        seen.append(QStringLiteral("<a window is not shown>"));
        return;
    }
    record(window->objectName(), window);
    recordCutTexts(window);
    recordTouchingTexts(window);
}

// The steps of a first run, once the main window shows.
void openEverything()
{
    recordWindow(Ixomain);
    findControl<QAction>(Ixomain, "Settings1")->trigger();
    recordWindow(Settings);
    findControl<QLineEdit>(Settings, "Quake2location")
        ->setText(qEnvironmentVariable("RUNBOLT_CAPTIONS_GAME"));
    QTest::mouseClick(findControl<QPushButton>(Settings, "Continuebutton"), Qt::LeftButton);
    // No roster file: the window opens after an error box.
    QTest::mouseClick(findControl<QPushButton>(Ixomain, "Botcustomize"), Qt::LeftButton);
    recordWindow(Customizeform);
    QTest::mouseClick(findControl<QPushButton>(Ixomain, "Viewsettings"), Qt::LeftButton);
    recordWindow(Gameplaysettings);
    findControl<QAction>(Ixomain, "About1")->trigger();
    recordWindow(Aboutform);
    findControl<QAction>(Ixomain, "Ixoreadme")->trigger();
    recordWindow(Readmeform);
    findControl<QAction>(Ixomain, "Showlaunchscript")->trigger();
    recordWindow(findControl<TScriptpreview>(Ixomain, "Scriptpreview"));
    // No game in the game directory: the launch says so.
    QTest::mouseClick(findControl<QPushButton>(Ixomain, "Launchquake"), Qt::LeftButton);
}

void printSeen()
{
    for (const QString &line : std::exchange(seen, {}))
        std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    // Every message box is recorded, then answered.
    const PollingAnswerer answer(answering<QMessageBox>([](QMessageBox *box) {
        if (box->property("recorded").toBool())
            return false;
        box->setProperty("recorded", true);
        record(QStringLiteral("box: ") + box->text(), box);
        box->button(QMessageBox::Ok)->click();
        return false;
    }));

    QTimer steps;
    steps.setInterval(5);
    QObject::connect(&steps, &QTimer::timeout, &app, [&app, &steps] {
        if (Ixomain == nullptr || !Ixomain->isVisible())
            return;
        steps.stop();
        openEverything();
        if (qEnvironmentVariableIsSet("RUNBOLT_CAPTIONS_STAY")) {
            // Storing the game directory closed the settings window.
            findControl<QAction>(Ixomain, "Settings1")->trigger();
            printSeen();
            return;
        }
        app.exit(0);
    });
    steps.start();

    const int status = runRunbolt(app);
    printSeen();
    return status;
}
