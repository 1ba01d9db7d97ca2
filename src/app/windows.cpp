#include "app/windows.h"

#include "app/application.h"
#include "app/errorreport.h"
#include "app/settingsstore.h"
#include "auxwin/about.h"
#include "auxwin/readme.h"
#include "auxwin/settings.h"
#include "bots/customize.h"
#include "gameplay/limits.h"
#include "launch/launchscript.h"
#include "main/ixo1.h"
#include "setups/managesetups.h"
#include "setups/setupstore.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

TIxomain *Ixomain = nullptr;
TCustomizeform *Customizeform = nullptr;
TGameplaysettings *Gameplaysettings = nullptr;
TSettings *Settings = nullptr;
TAboutform *Aboutform = nullptr;
TReadmeform *Readmeform = nullptr;

namespace {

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
    showMessage(QMessageBox::Warning, applicationTitle(), report, "UnreadableSettingsMessage");
}

} // namespace

WindowSet::WindowSet() : m_enterPressesButtons(std::make_unique<EnterPressesButtons>())
{
    // The hint style before any control exists: installed later, it would polish every
    // control made so far a second time.
    applyHintSettings();
    QCoreApplication::instance()->installEventFilter(m_enterPressesButtons.get());
    reportUnreadableSettings();
    create(m_windows[0], Ixomain);
    create(m_windows[1], Customizeform);
    create(m_windows[2], Gameplaysettings);
    create(m_windows[3], Settings);
    create(m_windows[4], Aboutform);
    create(m_windows[5], Readmeform);
    connectWindows();
}

void WindowSet::connectWindows()
{
    QObject::connect(Ixomain, &TIxomain::customizeWanted, Customizeform,
                     [] { showWindow(Customizeform); });
    QObject::connect(Ixomain, &TIxomain::gameplayWanted, Gameplaysettings,
                     [] { showWindow(Gameplaysettings); });
    QObject::connect(Ixomain, &TIxomain::settingsWanted, Settings, [] { showWindow(Settings); });
    QObject::connect(Ixomain, &TIxomain::readmeWanted, Readmeform, [] { showWindow(Readmeform); });
    QObject::connect(Ixomain, &TIxomain::aboutWanted, Aboutform, [] { showWindow(Aboutform); });
    QObject::connect(Settings, &TSettings::gameDirectoryStored, Ixomain,
                     &TIxomain::gameDirectoryStored);
    QObject::connect(Gameplaysettings, &TGameplaysettings::limitsChosen, Ixomain,
                     &TIxomain::setLimitsEnabled);
    Customizeform->setGameDirectoryKnown([] { return Ixomain->gameDirectoryKnown(); });
    Ixomain->setOtherChoices([](LaunchChoices &choices) {
        choices.Playerteam = Customizeform->playerTeam();
        Gameplaysettings->addLiveLimits(choices);
    });
    // A chosen setup's flags reach the launch as OK would store them.
    Ixomain->setBeforeLaunch([] { Gameplaysettings->storeChosenSetup(); });
    QObject::connect(Ixomain, &TIxomain::setupChosen, Ixomain,
                     [this](const QString &name) { reportErrors([&] { chooseSetup(name); }); });
    QObject::connect(Ixomain, &TIxomain::saveSetupWanted, Ixomain,
                     [] { reportErrors([] { saveSetupAs(Ixomain, currentSetup()); }); });
    QObject::connect(Ixomain, &TIxomain::manageSetupsWanted, Ixomain,
                     [this] { showManageSetups(); });
}

Setup WindowSet::currentSetup()
{
    const LaunchChoices choices = Ixomain->launchChoices();
    Setup setup;
    setup.Botbar = choices.Botbar;
    setup.Mapbox = choices.Mapbox;
    setup.Usecustommaps = choices.Usecustommaps;
    setup.Useteamplay = choices.Useteamplay;
    setup.Usefastweapons = choices.Usefastweapons;
    setup.Useviewableweapons = choices.Useviewableweapons;
    setup.Useixopath = choices.Useixopath;
    setup.Deathmatch = choices.Deathmatch;
    setup.flags = Gameplaysettings->flagStates();
    setup.Uselimits = choices.Uselimits;
    setup.Fragcheckbox = choices.Fragcheckbox;
    setup.Fragbar = choices.Fragbar;
    setup.Timecheckbox = choices.Timecheckbox;
    setup.Timebar = choices.Timebar;
    setup.Playerteam = choices.Playerteam;
    return setup;
}

void WindowSet::chooseSetup(const QString &name)
{
    const SetupReading reading = SetupStore().read(name);
    // The gameplay window first: the main window's "Enable limits" is the setup's own.
    Gameplaysettings->chooseSetup(reading.setup);
    Customizeform->setPlayerTeam(reading.setup.Playerteam);
    Ixomain->chooseSetup(reading.setup);
    reportSetupProblems(Ixomain, name, reading.problems);
}

void WindowSet::showManageSetups()
{
    if (!m_manageSetups)
        m_manageSetups = std::make_unique<TManagesetups>(Ixomain);
    showWindow(m_manageSetups.get());
}

WindowSet::~WindowSet()
{
    m_manageSetups.reset();
    for (int i = 5; i >= 0; --i)
        m_windows[i].reset();
    Ixomain = nullptr;
    Customizeform = nullptr;
    Gameplaysettings = nullptr;
    Settings = nullptr;
    Aboutform = nullptr;
    Readmeform = nullptr;
}
