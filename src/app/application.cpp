#include "app/application.h"

#include "app/errorreport.h"
#include "app/gamedir.h"
#include "platform/platform.h"
#include "app/windows.h"
#include "main/ixo1.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QToolTip>
#include <QTranslator>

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

} // namespace

// The resource sits in a static library: nothing would otherwise pull it into the program.
static void initIconResource()
{
    Q_INIT_RESOURCE(runbolt);
}

QIcon programIcon()
{
    initIconResource();
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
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

int runRunbolt(QApplication &app)
{
    startDirectory();
    loadTranslation(app, QLocale(), platform().translationDirectory());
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
    centreOnScreen(Ixomain);
    Ixomain->show();
    return app.exec();
}
