#include "app/application.h"

#include "app/errorreport.h"
#include "app/gamedir.h"
#include "app/settingsstore.h"
#include "app/windows.h"
#include "auxwin/about.h"
#include "auxwin/readme.h"
#include "auxwin/settings.h"
#include "bots/customize.h"
#include "gameplay/limits.h"
#include "main/ixo1.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QToolTip>
#include <QTranslator>

TIxomain *Ixomain = nullptr;
TCustomizeform *Customizeform = nullptr;
TGameplaysettings *Gameplaysettings = nullptr;
TSettings *Settings = nullptr;
TAboutform *Aboutform = nullptr;
TReadmeform *Readmeform = nullptr;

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

// Enter and Return press the push button that has the keyboard focus, in every window
// as in a dialog, where Qt already does so: Space is not the only key that presses it.
class EnterPressesButtons : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
            (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        auto *button = qobject_cast<QPushButton *>(watched);
        if (button == nullptr || !button->isEnabled() || !button->isVisible())
            return false;
        // One press per key press: a held key does not repeat it.
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }
};

template <class Window> Window *create(std::unique_ptr<QWidget> &slot, Window *&reference)
{
    auto window = std::make_unique<Window>();
    reference = window.get();
    slot = std::move(window);
    return reference;
}

// Lines of the settings file that give no value are told once, before any window reads
// the store; their values count as not stored and start-up carries on.
void reportUnreadableSettings()
{
    const QString report = SettingsStore().unreadableReport();
    if (report.isEmpty())
        return;
    QMessageBox box(QMessageBox::Warning, applicationTitle(), report, QMessageBox::Ok);
    box.setObjectName(QStringLiteral("UnreadableSettingsMessage"));
    box.exec();
}

} // namespace

void applyHintSettings()
{
    if (dynamic_cast<HintStyle *>(QApplication::style()) == nullptr)
        QApplication::setStyle(new HintStyle);
    QPalette hints = QToolTip::palette();
    hints.setColor(QPalette::ToolTipBase, QColor(0, 255, 0));
    hints.setColor(QPalette::ToolTipText, Qt::black);
    QToolTip::setPalette(hints);
}

QString translationDirectory()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
#else
    return QDir::cleanPath(QCoreApplication::applicationDirPath() +
                           QStringLiteral("/../share/runbolt/translations"));
#endif
}

QTranslator *loadTranslation(QCoreApplication &app, const QLocale &locale, const QString &directory)
{
    auto *runbolt = new QTranslator(&app);
    if (!runbolt->load(locale, QStringLiteral("runbolt"), QStringLiteral("_"), directory)) {
        delete runbolt;
        return nullptr;
    }
    // Qt's texts in the same language, when the system has them; they go with Runbolt's,
    // so that a language Runbolt does not speak leaves every text English.
    auto *qt = new QTranslator(runbolt);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    QCoreApplication::installTranslator(runbolt);
    return runbolt;
}

WindowSet::WindowSet() : m_enterPressesButtons(std::make_unique<EnterPressesButtons>())
{
    QCoreApplication::instance()->installEventFilter(m_enterPressesButtons.get());
    reportUnreadableSettings();
    create(m_windows[0], Ixomain);
    create(m_windows[1], Customizeform);
    create(m_windows[2], Gameplaysettings);
    create(m_windows[3], Settings);
    create(m_windows[4], Aboutform);
    create(m_windows[5], Readmeform);
}

WindowSet::~WindowSet()
{
    for (int i = 5; i >= 0; --i)
        m_windows[i].reset();
    Ixomain = nullptr;
    Customizeform = nullptr;
    Gameplaysettings = nullptr;
    Settings = nullptr;
    Aboutform = nullptr;
    Readmeform = nullptr;
}

int runRunbolt(QApplication &app)
{
    startDirectory();
    loadTranslation(app, QLocale(), translationDirectory());
    app.setApplicationName(QStringLiteral("Runbolt"));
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
