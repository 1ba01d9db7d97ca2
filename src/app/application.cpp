#include "app/application.h"

#include "app/errorreport.h"
#include "app/gamedir.h"
#include "app/windows.h"
#include "auxwin/about.h"
#include "auxwin/readme.h"
#include "auxwin/settings.h"
#include "bots/customize.h"
#include "gameplay/limits.h"
#include "main/ixo1.h"

#include <QApplication>
#include <QProxyStyle>
#include <QToolTip>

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

template <class Window>
Window *create(std::unique_ptr<QWidget> &slot, Window *&reference)
{
    auto window = std::make_unique<Window>();
    reference = window.get();
    slot = std::move(window);
    return reference;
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

WindowSet::WindowSet()
{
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
    app.setApplicationName(QStringLiteral("Runbolt"));
    app.setApplicationDisplayName(applicationTitle());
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
