#include "main/ixo1.h"

#include "app/errorreport.h"
#include "app/formkit.h"
#include "app/gamedir.h"
#include "app/settingsstore.h"
#include "app/textfile.h"
#include "launch/launchsequence.h"
#include "launch/preview.h"
#include "main/maplist.h"
#include "setups/setupstore.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStandardItemModel>

#include <limits>

TIxomain::TIxomain(QWidget *parent) : QMainWindow(parent)
{
    // The window and its controls in their initial states.
    setUpForm(this, "Ixomain", applicationTitle());
    buildControls();
    buildMenu();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    fitToText(centralWidget(), 333, 235);
    setFixedSize(sizeHint());

    // No game directory stored: say where to enter one and seed the store. Seeds the
    // disk does not take are held for this run: the error is shown and the window opens.
    if (noGameDirectoryStored(storedGameDirectory())) {
        showMessage(QMessageBox::NoIcon, tr("Quake2 directory message"),
                    tr("Please input the location of the Quake2 directory in "
                       "Options-Settings"),
                    "FirstRunMessage");
        SettingsStore store;
        reportErrors([&] { seedFirstRun(store); });
        // A game directory's line that cannot be read leaves every other stored value the
        // user's own: the controls show them, and the next launch stores them as they are.
        if (store.holding(Stored::Quakelocation) == SettingsStore::Holding::Unreadable)
            readStoredChoices();
        return;
    }

    // A game directory is known: fill the controls from the store.
    Botcustomize->setEnabled(true);
    Ixoreadme->setEnabled(true);
    readStoredChoices();
}

void TIxomain::readStoredChoices()
{
    SettingsStore store;
    // A value that cannot be read or converted is reported, and its control keeps its
    // initial state: a bad stored value never locks the user out.
    reportErrors([&] {
        const QString bots = store.readNumberText(Stored::Botbar);
        showStoredNumber(Botbar, StrToInt(bots), Botnum, bots);
    });
    reportErrors([&] {
        const bool custom = store.readFlag(Stored::Usecustommaps);
        if (custom == Usecustommaps->isChecked())
            return;
        {
            const QSignalBlocker quiet(Usecustommaps);
            Usecustommaps->setChecked(custom);
        }
        // The box changed: its handler runs as on a user's click, and a listing that
        // fails leaves the box as that click would, ticked: the next launch stores what
        // the user chose, not a choice made behind their back.
        UsecustommapsClick();
    });
    reportErrors([&] { Mapbox->setEditText(store.read(Stored::Mapbox)); });
    const std::pair<QCheckBox *, const FlagValue *> options[] = {
        {Useteamplay, &Stored::Useteamplay},
        {Usefastweapons, &Stored::Usefastweapons},
        {Useviewableweapons, &Stored::Useviewableweapons},
        {Useixopath, &Stored::Useixopath},
        {Deathmatch, &Stored::Deathmatch},
        {Uselimits, &Stored::Uselimits},
    };
    for (const auto &option : options)
        reportErrors([&] { option.first->setChecked(store.readFlag(*option.second)); });
    reportErrors([&] { Closeonlaunch->setChecked(store.readFlag(Stored::Closeonlaunch)); });
}

void TIxomain::buildControls()
{
    auto *client = named(new QWidget(this), "Client");
    setCentralWidget(client);

    buildBotGroup(client);
    buildMapGroup(client);
    buildAdvancedGroup(client);
    buildLimitsGroup(client);
    Launchquake =
        placed(new QPushButton(tr("&Launch Quake2"), client), "Launchquake", 168, 200, 161, 33);
    Launchquake->setFocusPolicy(Qt::NoFocus);

    connect(Botbar, &QSlider::valueChanged, this, handler(this, &TIxomain::Updatenumlabel));
    connect(Botcustomize, &QPushButton::clicked, this, handler(this, &TIxomain::BotcustomizeClick));
    connect(Viewsettings, &QPushButton::clicked, this, handler(this, &TIxomain::ViewsettingsClick));
    connect(Launchquake, &QPushButton::clicked, this, handler(this, &TIxomain::LaunchquakeClick));
    // Runs on the user's toggles and on changes made by code alike; setting the state
    // the box already has runs nothing.
    connect(Usecustommaps, &QCheckBox::toggled, this, handler(this, &TIxomain::UsecustommapsClick));
}

void TIxomain::buildBotGroup(QWidget *client)
{
    BotGroupBox = placed(new QGroupBox(tr("Bots"), client), "BotGroupBox", 0, 0, 161, 105);
    Botnumlabel =
        placed(new QLabel(tr("Number of bots:"), BotGroupBox), "Botnumlabel", 16, 24, 75, 13);
    Botnum = placed(new QLabel(latin1(Stored::Botbar.seed), BotGroupBox), "Botnum", 96, 24, 6, 13);
    Botnum->setToolTip(tr("The number of bots to be spawned"));
    Botbar = trackBar(BotGroupBox, "Botbar", 0, 31, Stored::Botbar.seedNumber());
    Botbar->setToolTip(tr("Slide to change the number of bots spawned"));
    place(Botbar, 16, 40, 129, 25);
    Botcustomize =
        placed(new QPushButton(tr("&Customize"), BotGroupBox), "Botcustomize", 40, 72, 81, 25);
    Botcustomize->setEnabled(false);
    Botcustomize->setToolTip(tr("Click to edit the bots"));
}

void TIxomain::buildMapGroup(QWidget *client)
{
    MapGroupBox = placed(new QGroupBox(tr("Map"), client), "MapGroupBox", 168, 0, 161, 105);
    // The map is what the user typed, and a long stored or pasted text is shown whole.
    Mapbox = typedComboBox(MapGroupBox, "Mapbox");
    Mapbox->addItems(builtInMaps());
    Mapbox->setEditText(latin1(Stored::Mapbox.seed));
    Mapbox->setToolTip(tr("Select the map you wish to play"));
    place(Mapbox, 16, 32, 129, 21);
    Usecustommaps =
        placed(new QCheckBox(tr("Use custom maps"), MapGroupBox), "Usecustommaps", 16, 64, 113, 17);
    Usecustommaps->setToolTip(tr("Click to use custom maps"));
    Hiddenmaplist = named(new QComboBox(MapGroupBox), "Hiddenmaplist");
    Hiddenmaplist->addItems(builtInMaps());
    Hiddenmaplist->hide();
    Customfilelist = named(new QListWidget(MapGroupBox), "Customfilelist");
    Customfilelist->hide();
}

void TIxomain::buildAdvancedGroup(QWidget *client)
{
    Advanced = placed(new QGroupBox(tr("Advanced"), client), "Advanced", 0, 112, 161, 121);
    Useteamplay =
        placed(new QCheckBox(tr("Enable teamplay"), Advanced), "Useteamplay", 8, 24, 97, 17);
    Useteamplay->setToolTip(tr("Enables teamplay - use customize to view teams"));
    Usefastweapons = placed(new QCheckBox(tr("Enable fast weapons"), Advanced), "Usefastweapons", 8,
                            48, 137, 17);
    Usefastweapons->setToolTip(tr("Allows fast weapon switching"));
    Useviewableweapons = placed(new QCheckBox(tr("Enable viewable weapons"), Advanced),
                                "Useviewableweapons", 8, 72, 145, 17);
    Useviewableweapons->setChecked(Stored::Useviewableweapons.seedOn());
    Useviewableweapons->setToolTip(tr("Enables viewable weapons"));
    Useixopath =
        placed(new QCheckBox(tr("Enable dynamic pathing"), Advanced), "Useixopath", 8, 96, 145, 17);
    Useixopath->setChecked(Stored::Useixopath.seedOn());
    Useixopath->setToolTip(tr("Enables or disables dynamic pathing"));
}

void TIxomain::buildLimitsGroup(QWidget *client)
{
    Limits = placed(new QGroupBox(tr("Limits"), client), "Limits", 168, 112, 161, 81);
    Deathmatch =
        placed(new QCheckBox(tr("Use deathmatch flags"), Limits), "Deathmatch", 8, 24, 129, 17);
    Uselimits = placed(new QCheckBox(tr("Enable limits"), Limits), "Uselimits", 8, 48, 81, 17);
    Viewsettings = placed(new QPushButton(tr("View"), Limits), "Viewsettings", 96, 48, 41, 17);
    QFont small = Viewsettings->font();
    small.setPixelSize(8);
    Viewsettings->setFont(small);
    // The caption is black whatever the palette; on a dark one the button's face turns
    // light, so that the caption stays readable.
    QPalette black = Viewsettings->palette();
    black.setColor(QPalette::ButtonText, Qt::black);
    if (black.color(QPalette::Button).lightness() < 128)
        black.setColor(QPalette::Button, QColor(224, 224, 224));
    Viewsettings->setPalette(black);
}

void TIxomain::buildMenu()
{
    MainMenu1 = named(menuBar(), "MainMenu1");
    // Menu titles carry access keys (Alt+F, Alt+O, Alt+H) for keyboard users.
    File1 = named(MainMenu1->addMenu(tr("&File")), "File1");
    // The saved setups, listed anew each time the menu opens, then saving and managing.
    Setups1 = named(File1->addMenu(tr("&Setups")), "Setups1");
    N5 = named(Setups1->addSeparator(), "N5");
    Savesetup1 = named(Setups1->addAction(tr("&Save setup as…")), "Savesetup1");
    Managesetups1 = named(Setups1->addAction(tr("&Manage setups…")), "Managesetups1");
    N4 = named(File1->addSeparator(), "N4");
    Exit1 = named(File1->addAction(tr("Exit")), "Exit1");
    Options1 = named(MainMenu1->addMenu(tr("&Options")), "Options1");
    Settings1 = named(Options1->addAction(tr("Settings")), "Settings1");
    Deatmatchflags1 = named(Options1->addAction(tr("Deathmatch flags")), "Deatmatchflags1");
    N2 = named(Options1->addSeparator(), "N2");
    Ixoreadme = named(Options1->addAction(tr("Ixo readme.txt")), "Ixoreadme");
    Ixoreadme->setEnabled(false);
    N1 = named(Options1->addSeparator(), "N1");
    Closeonlaunch = named(Options1->addAction(tr("Close on launch")), "Closeonlaunch");
    Closeonlaunch->setCheckable(true);
    Closeonlaunch->setChecked(Stored::Closeonlaunch.seedOn());
    N3 = named(Options1->addSeparator(), "N3");
    // What the next launch would write, for players who like to know.
    Showlaunchscript = named(Options1->addAction(tr("Show launch script")), "Showlaunchscript");
    // Made when first asked for: every start-up would pay for its fixed-width font.
    Scriptpreview = nullptr;
    Help1 = named(MainMenu1->addMenu(tr("&Help")), "Help1");
    About1 = named(Help1->addAction(tr("About")), "About1");

    connect(Exit1, &QAction::triggered, this, handler(this, &TIxomain::Exit1Click));
    connect(Setups1, &QMenu::aboutToShow, this, handler(this, &TIxomain::SetupsShow));
    connect(Savesetup1, &QAction::triggered, this, handler(this, &TIxomain::SavesetupClick));
    connect(Managesetups1, &QAction::triggered, this, handler(this, &TIxomain::ManagesetupsClick));
    connect(Settings1, &QAction::triggered, this, handler(this, &TIxomain::Settings1Click));
    connect(Deatmatchflags1, &QAction::triggered, this,
            handler(this, &TIxomain::Deatmatchflags1Click));
    connect(Ixoreadme, &QAction::triggered, this, handler(this, &TIxomain::IxoreadmeClick));
    connect(Closeonlaunch, &QAction::triggered, this, handler(this, &TIxomain::CloseonlaunchClick));
    connect(About1, &QAction::triggered, this, handler(this, &TIxomain::About1Click));
    connect(Showlaunchscript, &QAction::triggered, this,
            handler(this, &TIxomain::ShowlaunchscriptClick));
}

void TIxomain::Exit1Click()
{
    close();
}

void TIxomain::SetupsShow()
{
    // Read when the menu opens, not at start-up: the setups are asked for only then.
    qDeleteAll(m_setupItems);
    m_setupItems.clear();
    QStringList names;
    QString unreadable;
    try {
        names = SetupStore().names();
    } catch (const RunboltError &error) {
        unreadable = error.message();
    }
    for (const QString &name : names) {
        // A "&" in a name is shown, not taken as an access key.
        auto *item =
            new QAction(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")), Setups1);
        item->setObjectName(QStringLiteral("Setup:") + name);
        Setups1->insertAction(N5, item);
        m_setupItems.append(item);
        connect(item, &QAction::triggered, this, [this, name] { Q_EMIT setupChosen(name); });
    }
    if (!unreadable.isEmpty() || names.isEmpty()) {
        // Why no setup is listed: none saved, or the store's message.
        auto *none =
            named(new QAction(unreadable.isEmpty() ? tr("No setups saved") : unreadable, Setups1),
                  "Nosetups");
        none->setEnabled(false);
        Setups1->insertAction(N5, none);
        m_setupItems.append(none);
    }
}

void TIxomain::SavesetupClick()
{
    Q_EMIT saveSetupWanted();
}

void TIxomain::ManagesetupsClick()
{
    Q_EMIT manageSetupsWanted();
}

void TIxomain::chooseSetup(const Setup &setup)
{
    // Moving the bar runs its change handler; the number shows the position even where
    // the bar already stood.
    Botbar->setValue(setup.Botbar);
    Updatenumlabel();
    // Ticking or clearing the box lists the maps as the user's click does; a listing
    // that fails is reported by its handler and the setup's map goes into the box all
    // the same.
    Usecustommaps->setChecked(setup.Usecustommaps);
    Mapbox->setEditText(setup.Mapbox);
    Useteamplay->setChecked(setup.Useteamplay);
    Usefastweapons->setChecked(setup.Usefastweapons);
    Useviewableweapons->setChecked(setup.Useviewableweapons);
    Useixopath->setChecked(setup.Useixopath);
    Deathmatch->setChecked(setup.Deathmatch);
    Uselimits->setChecked(setup.Uselimits);
}

void TIxomain::setBeforeLaunch(std::function<void()> step)
{
    m_beforeLaunch = std::move(step);
}

void TIxomain::launch()
{
    reportErrors([this] { LaunchquakeClick(); });
}

void TIxomain::Updatenumlabel()
{
    setCaption(Botnum, IntToStr(Botbar->value()));
}

void TIxomain::BotcustomizeClick()
{
    Q_EMIT customizeWanted();
}

void TIxomain::ViewsettingsClick()
{
    Q_EMIT gameplayWanted();
}

void TIxomain::Settings1Click()
{
    Q_EMIT settingsWanted();
}

void TIxomain::Deatmatchflags1Click()
{
    Q_EMIT gameplayWanted();
}

void TIxomain::IxoreadmeClick()
{
    Q_EMIT readmeWanted();
}

void TIxomain::CloseonlaunchClick()
{
    // The item is checkable: the menu has already inverted its check mark, and nothing
    // is stored until the next launch.
}

void TIxomain::About1Click()
{
    Q_EMIT aboutWanted();
}

void TIxomain::UsecustommapsClick()
{
    if (Usecustommaps->isChecked()) {
        const QString gameDir = storedGameDirectory();
        if (noGameDirectoryStored(gameDir))
            return;
        const QList<CustomMap> maps = listCustomMaps(gamePath(gameDir, mapsSuffix()));
        // Each entry keeps the file's name as the file system spells it: the launch
        // names the map in those bytes when the box's text is that entry's. The entries
        // go into the lists at once, not one by one: a game can hold thousands of maps.
        QStringList names;
        QList<QStandardItem *> entries;
        names.reserve(maps.size());
        entries.reserve(maps.size());
        for (const CustomMap &map : maps) {
            names.append(map.name);
            auto *entry = new QStandardItem(map.name);
            entry->setData(map.fileName, Qt::UserRole);
            entries.append(entry);
        }
        Customfilelist->clear();
        Customfilelist->addItems(names);
        Mapbox->clear();
        qobject_cast<QStandardItemModel *>(Mapbox->model())
            ->invisibleRootItem()
            ->appendRows(entries);
        Mapbox->setEditText(maps.isEmpty() ? QString() : maps.first().name);
        return;
    }
    QStringList builtIn;
    for (int i = 0; i < Hiddenmaplist->count(); ++i)
        builtIn.append(Hiddenmaplist->itemText(i));
    Mapbox->clear();
    Mapbox->addItems(builtIn);
    Mapbox->setEditText(builtIn.first());
}

LaunchChoices TIxomain::launchChoices() const
{
    LaunchChoices choices;
    choices.Botbar = Botbar->value();
    choices.Mapbox = Mapbox->currentText();
    choices.Usecustommaps = Usecustommaps->isChecked();
    if (choices.Usecustommaps) {
        // The entry the user picked, when the text is still its own: names of different
        // files can read alike. Otherwise the first entry that reads as the text.
        int listed = Mapbox->currentIndex();
        if (listed < 0 || Mapbox->itemText(listed) != choices.Mapbox)
            listed =
                Mapbox->findText(choices.Mapbox, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (listed >= 0)
            choices.Mapfile = Mapbox->itemData(listed).toByteArray();
    }
    choices.Useteamplay = Useteamplay->isChecked();
    choices.Usefastweapons = Usefastweapons->isChecked();
    choices.Useviewableweapons = Useviewableweapons->isChecked();
    choices.Useixopath = Useixopath->isChecked();
    choices.Deathmatch = Deathmatch->isChecked();
    choices.Uselimits = Uselimits->isChecked();
    if (m_otherChoices)
        m_otherChoices(choices);
    return choices;
}

void TIxomain::setOtherChoices(std::function<void(LaunchChoices &)> source)
{
    m_otherChoices = std::move(source);
}

bool TIxomain::gameDirectoryKnown() const
{
    return Botcustomize->isEnabled();
}

void TIxomain::gameDirectoryStored()
{
    Botcustomize->setEnabled(true);
    Ixoreadme->setEnabled(true);
}

void TIxomain::setLimitsEnabled(bool enabled)
{
    Uselimits->setChecked(enabled);
}

void TIxomain::ShowlaunchscriptClick()
{
    if (Scriptpreview == nullptr)
        Scriptpreview = new TScriptpreview(this);
    Scriptpreview->showPreview(previewLaunch(launchChoices()));
    showWindow(Scriptpreview);
}

void TIxomain::LaunchquakeClick()
{
    if (m_beforeLaunch)
        m_beforeLaunch();
    const LaunchChoices choices = launchChoices();
    const bool closeOnLaunch = Closeonlaunch->isChecked();

    // A game that ends at once is told about, as long as this window is there to tell it.
    const GameEndReport endedAtOnce = [window = QPointer<TIxomain>(this)](const GameEnd &end) {
        if (window)
            showMessage(QMessageBox::NoIcon, QCoreApplication::translate("Launch", "Quake 2"),
                        gameEndText(end), "GameEndedMessage", window);
    };
    if (runLaunchSequence(choices, closeOnLaunch, endedAtOnce) == GameStart::NotStarted) {
        // A game that did not start is always reported, with or without Close on launch.
        showMessage(QMessageBox::NoIcon,
                    QCoreApplication::translate("Launch", GameNotFoundCaption.data()),
                    QCoreApplication::translate("Launch", GameNotFoundMessage.data()),
                    "GameNotFoundMessage", this);
        return;
    }
    if (closeOnLaunch)
        QCoreApplication::exit(0); // the game runs: the launcher ends here
}

void TIxomain::closeEvent(QCloseEvent *event)
{
    // Closing the main window ends the program, secondary windows open or not.
    event->accept();
    QCoreApplication::quit();
}
