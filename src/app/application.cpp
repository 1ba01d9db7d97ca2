#include "app/application.h"

#include "app/errorreport.h"
#include "app/gamedir.h"
#include "app/windows.h"
#include "main/ixo1.h"
#include "platform/platform.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QLibraryInfo>
#include <QLocale>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QToolTip>
#include <QTranslator>
#include <cstdio>

#include <algorithm>
#include <iterator>

namespace {

class HintStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == QStyle::SH_ToolTip_WakeUpDelay)
            return 1000;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The sizes of the program's icon, as compiled in from runbolt.qrc.
constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128};

// The program's icon, each size decoded from its PNG only when something asks for that
// size: QIcon's own engine decodes every file the moment it is added, before the first
// paint, though a window shows one size and an offscreen one none.
class ProgramIconEngine : public QIconEngine
{
public:
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        QPixmap shown = decoded(bestSize(size));
        if (shown.width() > size.width() || shown.height() > size.height())
            shown = shown.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode == QIcon::Normal || QApplication::style() == nullptr)
            return shown;
        QStyleOption option;
        return QApplication::style()->generatedIconPixmap(mode, shown, &option);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap shown = pixmap(rect.size() * scale, mode, state);
        shown.setDevicePixelRatio(scale);
        painter->drawPixmap(rect.topLeft(), shown);
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(bestSize(size), std::min(size.width(), size.height()));
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int side : IconSizes)
            sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine *clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("ProgramIconEngine"); }

private:
    // The smallest size that fills the one asked for, else the largest.
    static int bestSize(const QSize &size)
    {
        const int wanted = std::max(size.width(), size.height());
        for (const int side : IconSizes) {
            if (side >= wanted)
                return side;
        }
        return IconSizes[std::size(IconSizes) - 1];
    }
    QPixmap decoded(int side)
    {
        QPixmap &pixmap = m_decoded[side];
        if (pixmap.isNull())
            pixmap.load(QStringLiteral(":/icons/%1.png").arg(side));
        return pixmap;
    }

    QHash<int, QPixmap> m_decoded;
};

} // namespace

// The resource sits in a static library: nothing would otherwise pull it into the program.
static void initIconResource()
{
    Q_INIT_RESOURCE(runbolt);
}

QIcon programIcon()
{
    initIconResource();
    return QIcon(new ProgramIconEngine);
}

void applyHintSettings()
{
    if (dynamic_cast<HintStyle *>(QApplication::style()) == nullptr)
        QApplication::setStyle(new HintStyle);
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, QColor(0, 255, 0));
    hints.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(hints);
}

QTranslator *loadTranslation(QCoreApplication &app, const QLocale &locale, const QString &directory)
{
    auto *runbolt = new QTranslator(&app);
    if (!runbolt->load(locale, QStringLiteral("runbolt"), QStringLiteral("_"), directory)) {
        delete runbolt;
        return nullptr;
    }
    // Qt's texts in the same language: the ones the program carries beside its own (the
    // Windows zip does), else the system's, when it has them. They go with Runbolt's, so
    // that a language Runbolt does not speak leaves every text English.
    auto *qt = new QTranslator(runbolt);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), directory) ||
        qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(runbolt);
    return runbolt;
}

namespace {

// What the command line asks for.
struct StartOptions
{
    QString setup; // empty: none
    bool launch = false;
};

// Tells a command line that cannot be followed on standard error and in the error box.
int refuseCommandLine(const RunboltError &error)
{
    std::fprintf(stderr, "runbolt: %s\n", error.message().toLocal8Bit().constData());
    std::fflush(stderr);
    showErrorBox(error);
    return 2;
}

// Reads the command line. Fails with what is wrong with it; "--help" prints the usage
// and gives nothing, the program then ending with status 0.
std::optional<StartOptions> readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "Command line", "Starts Quake 2 deathmatches against the bots of the Ixo add-on."));
    const QCommandLineOption setup(
        QStringLiteral("setup"),
        QCoreApplication::translate("Command line", "Start with the saved setup <name> chosen."),
        QCoreApplication::translate("Command line", "name"));
    const QCommandLineOption launch(
        QStringLiteral("launch"),
        QCoreApplication::translate("Command line", "Launch the game once the window shows."));
    const QCommandLineOption help = parser.addHelpOption();
    parser.addOption(setup);
    parser.addOption(launch);
    if (!parser.parse(arguments)) {
        // Qt's sentence ends in a full stop, which the error box adds itself.
        QString problem = parser.errorText();
        if (problem.endsWith(QLatin1Char('.')))
            problem.chop(1);
        throw RunboltError(problem);
    }
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        std::fflush(stdout);
        return std::nullopt;
    }
    if (!parser.positionalArguments().isEmpty())
        throw RunboltError(QCoreApplication::translate("Command line", "Unexpected argument: %1")
                               .arg(parser.positionalArguments().first()));
    return StartOptions{parser.value(setup), parser.isSet(launch)};
}

} // namespace

int runRunbolt(QApplication &app)
{
    return runRunbolt(app, {QCoreApplication::applicationFilePath()});
}

int runRunbolt(QApplication &app, const QStringList &arguments)
{
    startDirectory();
    loadTranslation(app, QLocale(), platform().translationDirectory());
    StartOptions options;
    try {
        const std::optional<StartOptions> read = readCommandLine(arguments);
        if (!read)
            return 0;
        options = *read;
    } catch (const RunboltError &error) {
        return refuseCommandLine(error);
    }
    app.setApplicationName(QStringLiteral("Runbolt"));
    // Every window and message box, and the task bar, show it from here on.
    QApplication::setWindowIcon(programIcon());
    // No display name: the window system would append it to every window's caption.
    // The title is each error box's caption and the main window's own.
    std::unique_ptr<WindowSet> windows;
    try {
        windows = std::make_unique<WindowSet>();
    } catch (const RunboltError &error) {
        showErrorBox(error);
        return 1;
    }
    if (!options.setup.isEmpty()) {
        try {
            windows->chooseSetup(options.setup);
        } catch (const RunboltError &error) {
            return refuseCommandLine(error);
        }
    }
    centreOnScreen(Ixomain);
    Ixomain->show();
    if (options.launch)
        QTimer::singleShot(0, Ixomain, [] { Ixomain->launch(); });
    return app.exec();
}
