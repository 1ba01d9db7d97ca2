#include "gameplay/limits.h"

#include "app/errorreport.h"
#include "app/formkit.h"
#include "app/settingsstore.h"
#include "gameplay/flags.h"
#include "launch/launchscript.h"
#include "setups/setup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <tuple>

namespace {

// The first ten flags form the left column of the flag group, the rest the right one.
constexpr int LeftColumnCount = 10;

// Most flag check boxes are 97 wide; three longer captions have wider ones.
int flagBoxWidth(const QString &name)
{
    if (name == QLatin1String("Nofallingdamage"))
        return 121;
    if (name == QLatin1String("Instantpowerups"))
        return 105;
    if (name == QLatin1String("CTFnotechpowerups"))
        return 137;
    return 97;
}

QSlider *limitBar(QWidget *parent, const char *name, const QString &hint)
{
    QSlider *bar = trackBar(parent, name, LimitMinimum, LimitMaximum, LimitInitialPosition);
    bar->setToolTip(hint);
    bar->setEnabled(false);
    return bar;
}

QLabel *disabledLabel(QWidget *parent, const char *name, const QString &caption)
{
    auto *label = named(new QLabel(caption, parent), name);
    label->setEnabled(false);
    return label;
}

struct LimitTexts
{
    const char *groupName;
    QString group;
    const char *useName;
    QString use;
    QString useHint;
    const char *barName;
    QString barHint;
    const char *numberName;
    const char *unitName;
    QString unit;
};

// Where a limit's controls were drawn within its group: the group's left edge, the use
// box's left edge and height, the bar's left edge, the number's and the unit's left
// edges and the unit's width.
struct LimitPlaces
{
    int group;
    int use;
    int useHeight;
    int bar;
    int number;
    int unit;
    int unitWidth;
};

struct LimitControls
{
    QGroupBox *group;
    QCheckBox *use;
    QSlider *bar;
    QLabel *number;
    QLabel *unit;
};

LimitControls buildLimit(QWidget *parent, const LimitTexts &texts, const LimitPlaces &at)
{
    LimitControls limit{};
    limit.group = named(new QGroupBox(texts.group, parent), texts.groupName);
    place(limit.group, at.group, 0, 161, 89);
    limit.use = named(new QCheckBox(texts.use, limit.group), texts.useName);
    limit.use->setToolTip(texts.useHint);
    place(limit.use, at.use, 16, 121, at.useHeight);
    limit.bar = limitBar(limit.group, texts.barName, texts.barHint);
    place(limit.bar, at.bar, 40, 130, 25);
    limit.number = disabledLabel(limit.group, texts.numberName, limitText(LimitInitialPosition));
    place(limit.number, at.number, 72, 12, 13);
    limit.unit = disabledLabel(limit.group, texts.unitName, texts.unit);
    place(limit.unit, at.unit, 72, at.unitWidth, 13);
    keepApart(limit.number, limit.unit);
    return limit;
}

} // namespace

TGameplaysettings::TGameplaysettings(QWidget *parent) : QWidget(parent)
{
    // The window and its controls in their initial states.
    setUpForm(this, "Gameplaysettings", tr("Gameplay Settings"));
    // Controls are made in the order the keyboard visits them: each limit's use box
    // and bar, the flags column by column, then the buttons.
    buildLimits();
    buildFlags();
    OKbutton = placed(new QPushButton(tr("&OK"), this), "OKbutton", 0, 288, 169, 25);
    Cancelbutton = placed(new QPushButton(tr("&Cancel"), this), "Cancelbutton", 168, 288, 161, 25);
    // Neither button answers Enter or Escape on its own.
    OKbutton->setAutoDefault(false);
    Cancelbutton->setAutoDefault(false);
    useFixedBorder(this, 329, 314);

    // Run on the user's toggles and on changes made by code alike.
    connect(Fragcheckbox, &QCheckBox::toggled, this,
            handler(this, &TGameplaysettings::FragcheckboxClick));
    connect(Timecheckbox, &QCheckBox::toggled, this,
            handler(this, &TGameplaysettings::TimecheckboxClick));
    // Run on the user's moves only: code positions the bars quietly.
    connect(Fragbar, &QSlider::valueChanged, this,
            handler(this, &TGameplaysettings::FragbarChange));
    connect(Timebar, &QSlider::valueChanged, this,
            handler(this, &TGameplaysettings::TimebarChange));
    connect(OKbutton, &QPushButton::clicked, this,
            handler(this, &TGameplaysettings::OKbuttonClick));
    connect(Cancelbutton, &QPushButton::clicked, this,
            handler(this, &TGameplaysettings::CancelbuttonClick));

    // The stored state.
    readStoredSettings();
}

// A limit's bar and number start disabled, as its box starts unticked.
static_assert(!Stored::Fragcheckbox.seedOn() && !Stored::Timecheckbox.seedOn(),
              "the limit boxes start unticked");

void TGameplaysettings::buildLimits()
{
    // Each limit: its group, use box, bar, number and unit, with their texts and where
    // they were drawn within the group (the two groups were drawn a little apart).
    const LimitControls frag =
        buildLimit(this,
                   {"Fraglimitbox", tr("Frag limit"), "Fragcheckbox", tr("Use frag limit"),
                    tr("Select to use frag limit"), "Fragbar",
                    tr("Move slider to select frag limit"), "Fragnumber", "Fraglabel", tr("frags")},
                   {0, 24, 17, 16, 56, 72, 23});
    const LimitControls time = buildLimit(this,
                                          {"Timelimitbox", tr("Time limit"), "Timecheckbox",
                                           tr("Use time limit"), tr("Select to use time limit"),
                                           "Timebar", tr("Move slider to select time limit"),
                                           "Timenumber", "Timelabel", tr("minutes")},
                                          {168, 16, 25, 8, 48, 64, 36});
    std::tie(Fraglimitbox, Fragcheckbox, Fragbar, Fragnumber, Fraglabel) =
        std::tie(frag.group, frag.use, frag.bar, frag.number, frag.unit);
    std::tie(Timelimitbox, Timecheckbox, Timebar, Timenumber, Timelabel) =
        std::tie(time.group, time.use, time.bar, time.number, time.unit);
}

void TGameplaysettings::buildFlags()
{
    DMFlagbox = placed(new QGroupBox(tr("Deathmatch flags"), this), "DMFlagbox", 0, 96, 329, 185);
    for (int i = 0; i < FlagCount; ++i) {
        const DeathmatchFlag &flag = DeathmatchFlags[std::size_t(i)];
        auto *box = new QCheckBox(flag.captionText(), DMFlagbox);
        box->setObjectName(flag.name());
        box->setChecked(flag.initiallyChecked());
        const bool left = i < LeftColumnCount;
        const int row = (left ? i : i - LeftColumnCount) + 1;
        place(box, left ? 32 : 184, 16 * row, flagBoxWidth(flag.name()), 17);
        this->*flagMember(i) = box;
    }
}

TGameplaysettings::FlagMember TGameplaysettings::flagMember(int index)
{
    static constexpr std::array<FlagMember, FlagCount> members{
        &TGameplaysettings::Nohealth,          &TGameplaysettings::Nopowerups,
        &TGameplaysettings::Weaponsstay,       &TGameplaysettings::Nofallingdamage,
        &TGameplaysettings::Instantpowerups,   &TGameplaysettings::Samemap,
        &TGameplaysettings::Teamsbyskin,       &TGameplaysettings::Teamsbymodel,
        &TGameplaysettings::Nofriendlyfire,    &TGameplaysettings::Spawnfurthest,
        &TGameplaysettings::Forcerespawn,      &TGameplaysettings::Noarmour,
        &TGameplaysettings::Allowexit,         &TGameplaysettings::Infiniteammo,
        &TGameplaysettings::Quaddrop,          &TGameplaysettings::Fixedfov,
        &TGameplaysettings::CTFforcedjoin,     &TGameplaysettings::Armourprotect,
        &TGameplaysettings::CTFnotechpowerups,
    };
    return members[std::size_t(index)];
}

QCheckBox *TGameplaysettings::flagBox(int index) const
{
    return this->*flagMember(index);
}

void TGameplaysettings::readStoredSettings()
{
    SettingsStore store;
    // A value that cannot be read or converted is reported, and its control keeps its
    // initial state: a bad stored value never stops the start-up, and the next OK
    // stores good values over it.
    for (int i = 0; i < FlagCount; ++i) {
        reportErrors([&] {
            flagBox(i)->setChecked(store.readFlag(DeathmatchFlags[std::size_t(i)].stored));
        });
    }
    // Checking the box runs FragcheckboxClick, which enables the bar and its labels.
    reportErrors([&] { Fragcheckbox->setChecked(store.readFlag(Stored::Fragcheckbox)); });
    // The number label shows the text as stored (07 stays 07, 150 stays 150) until the
    // user moves the bar.
    reportErrors([&] {
        const QString frags = store.readNumberText(Stored::Fragbar);
        showStoredNumber(Fragbar, limitPosition(frags), Fragnumber, frags);
    });
    reportErrors([&] {
        const QString minutes = store.readNumberText(Stored::Timebar);
        showStoredNumber(Timebar, limitPosition(minutes), Timenumber, minutes);
    });
    reportErrors([&] { Timecheckbox->setChecked(store.readFlag(Stored::Timecheckbox)); });
}

void TGameplaysettings::FragcheckboxClick()
{
    const bool on = Fragcheckbox->isChecked();
    Fragbar->setEnabled(on);
    Fragnumber->setEnabled(on);
    Fraglabel->setEnabled(on);
}

void TGameplaysettings::TimecheckboxClick()
{
    const bool on = Timecheckbox->isChecked();
    Timebar->setEnabled(on);
    Timenumber->setEnabled(on);
    Timelabel->setEnabled(on);
}

void TGameplaysettings::FragbarChange()
{
    setCaption(Fragnumber, limitText(Fragbar->value()));
}

void TGameplaysettings::TimebarChange()
{
    setCaption(Timenumber, limitText(Timebar->value()));
}

ValuesToStore TGameplaysettings::valuesToStore() const
{
    ValuesToStore values;
    const FlagStates checked = flagStates();
    for (int i = 0; i < FlagCount; ++i)
        values.flag(DeathmatchFlags[std::size_t(i)].stored, checked[std::size_t(i)]);
    values.flag(Stored::Fragcheckbox, Fragcheckbox->isChecked())
        .number(Stored::Fragbar, Fragbar->value())
        .flag(Stored::Timecheckbox, Timecheckbox->isChecked())
        .number(Stored::Timebar, Timebar->value())
        // Recomputed from the boxes at every OK, whatever was stored before.
        .number(Stored::Total, flagsValue(checked));
    return values;
}

FlagStates TGameplaysettings::flagStates() const
{
    FlagStates checked{};
    for (int i = 0; i < FlagCount; ++i)
        checked[std::size_t(i)] = flagBox(i)->isChecked();
    return checked;
}

void TGameplaysettings::chooseSetup(const Setup &setup)
{
    for (int i = 0; i < FlagCount; ++i)
        flagBox(i)->setChecked(setup.flags[std::size_t(i)]);
    // Ticking a box runs its click handler; moving a bar runs its change handler, and
    // the number shows the position even where the bar already stood.
    Fragcheckbox->setChecked(setup.Fragcheckbox);
    Fragbar->setValue(setup.Fragbar);
    FragbarChange();
    Timecheckbox->setChecked(setup.Timecheckbox);
    Timebar->setValue(setup.Timebar);
    TimebarChange();
    m_setupUnstored = true;
}

void TGameplaysettings::storeChosenSetup()
{
    if (!m_setupUnstored)
        return;
    SettingsStore().write(valuesToStore());
    m_setupUnstored = false;
}

void TGameplaysettings::OKbuttonClick()
{
    // All 24 values in one save.
    SettingsStore().write(valuesToStore());
    m_setupUnstored = false;
    // The main window stores "Enable limits" at its next launch; "Use deathmatch
    // flags" is the user's own choice and stays as it is.
    Q_EMIT limitsChosen(Fragcheckbox->isChecked() || Timecheckbox->isChecked());
    close();
}

void TGameplaysettings::addLiveLimits(LaunchChoices &choices) const
{
    choices.Fragcheckbox = Fragcheckbox->isChecked();
    choices.Fragbar = Fragbar->value();
    choices.Timecheckbox = Timecheckbox->isChecked();
    choices.Timebar = Timebar->value();
    if (m_setupUnstored)
        choices.Unstoredflags = IntToStr(flagsValue(flagStates()));
}

void TGameplaysettings::CancelbuttonClick()
{
    // Nothing is stored and nothing reset: the controls keep the user's changes for the
    // next showing, the next launch and the next OK.
    close();
}
