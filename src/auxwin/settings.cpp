#include "auxwin/settings.h"

#include "app/errorreport.h"
#include "app/formkit.h"
#include "app/gamedir.h"
#include "app/latin1text.h"
#include "app/settingsstore.h"
#include "gamesearch/gamecheck.h"
#include "gamesearch/gamesearch.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include <mutex>
#include <thread>

TSettings::TSettings(QWidget *parent) : QWidget(parent), m_lookout(std::make_shared<Lookout>())
{
    m_lookout->window = this;
    setUpForm(this, "Settings", tr("Settings"));

    Label2 = placed(new QLabel(tr("Runbolt Settings"), this), "Label2", 8, 8, 120, 13);
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);

    Label1 = placed(new QLabel(tr("Please enter the directory where Quake2 is installed. "
                                  "i.e. c:\\quake2"),
                               this),
                    "Label1", 8, 28, 190, 42);
    Label1->setWordWrap(true);

    // Created before the edit box: the button comes first in tab order and holds the
    // focus when the window first opens.
    Continuebutton =
        placed(new QPushButton(tr("Store settings"), this), "Continuebutton", 104, 164, 94, 25);

    Quake2location = placed(new QLineEdit(this), "Quake2location", 8, 76, 190, 21);
    Quake2location->setToolTip(tr("Enter quake2 directory in c:\\quake2 format"));

    Browsebutton = placed(new QPushButton(tr("Browse…"), this), "Browsebutton", 8, 133, 80, 25);

    makeFindbutton();

    Gamestatus = placed(new QLabel(this), "Gamestatus", 8, 101, 190, 28);
    Gamestatus->setWordWrap(true);
    Gamestatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    setTabOrder(Continuebutton, Quake2location);
    setTabOrder(Quake2location, Browsebutton);
    setTabOrder(Browsebutton, Findbutton);
#ifdef Q_OS_WIN
    Wineprogram = nullptr;
    // 206 × 197: below the edit box sit the status line, the Browse and Find buttons
    // and, below Find, "Store settings".
    useFixedBorder(this, 206, 197);
#else
    makeWineprogram();
    // 206 × 243: below the Browse and Find buttons the Wine program, then "Store
    // settings".
    place(Continuebutton, 104, 212, 94, 25);
    useFixedBorder(this, 206, 243);
    setTabOrder(Findbutton, Wineprogram);
    setTabOrder(Wineprogram, Winebrowse);
#endif
    Continuebutton->setFocus();

    connect(Continuebutton, &QPushButton::clicked, this,
            handler(this, &TSettings::ContinuebuttonClick));
    connect(Browsebutton, &QPushButton::clicked, this,
            handler(this, &TSettings::BrowsebuttonClick));

    followGameDirectory();
}

TSettings::~TSettings()
{
    const std::lock_guard held(m_lookout->lock);
    m_lookout->window = nullptr;
}

void TSettings::makeWineprogram()
{
    Winelabel = placed(new QLabel(tr("&Wine program for a Windows game:"), this), "Winelabel", 8,
                       166, 190, 13);
    Wineprogram = placed(new QLineEdit(this), "Wineprogram", 8, 182, 124, 21);
    Wineprogram->setPlaceholderText(tr("automatic"));
    Wineprogram->setToolTip(tr("The Wine program that runs a Windows quake2.exe, e.g. a Wine "
                               "of your own or a Proton's files/bin/wine. Leave it empty for "
                               "the wine that is installed"));
    Winelabel->setBuddy(Wineprogram);
    Winebrowse = placed(new QPushButton(tr("Choose…"), this), "Winebrowse", 136, 180, 62, 25);
    Winebrowse->setToolTip(tr("Choose the Wine program"));
    {
        const SettingsStore store;
        Wineprogram->setText(store.read(Stored::Wineprogram));
    }
    connect(Winebrowse, &QPushButton::clicked, this, handler(this, &TSettings::WinebrowseClick));
}

void TSettings::WinebrowseClick()
{
    const QString chosen =
        QFileDialog::getOpenFileName(this, tr("Wine program"), Wineprogram->text());
    if (chosen.isEmpty())
        return;
    Wineprogram->setText(QDir::toNativeSeparators(chosen));
    m_typingPause->stop();
    Quake2locationChange();
}

void TSettings::followGameDirectory()
{
    // The game directory as stored, once: later showings keep what the user typed.
    bool firstRun = false;
    {
        SettingsStore store;
        Quake2location->setText(
            store.read(Stored::Quakelocation, latin1(Stored::QuakelocationInSettings)));
        firstRun = noGameDirectoryStored(store.read(Stored::Quakelocation));
    }
    // A player who has not entered the game directory yet is about to: the search
    // starts now, so that the menu is ready when the window opens.
    if (firstRun)
        startGameSearch();
    Quake2locationChange();
    // Looking at a directory may be slow (a network drive, a sleeping disk): each
    // keystroke only restarts the wait, and the line is brought up to date when the
    // typing pauses.
    m_typingPause = new QTimer(this);
    m_typingPause->setSingleShot(true);
    m_typingPause->setInterval(TypingPauseMs);
    connect(m_typingPause, &QTimer::timeout, this, handler(this, &TSettings::Quake2locationChange));
    connect(Quake2location, &QLineEdit::textChanged, m_typingPause, qOverload<>(&QTimer::start));
    if (Wineprogram != nullptr)
        connect(Wineprogram, &QLineEdit::textChanged, m_typingPause, qOverload<>(&QTimer::start));
}

void TSettings::makeFindbutton()
{
    Findbutton = placed(new QPushButton(tr("&Find"), this), "Findbutton", 104, 133, 94, 25);
    Findbutton->setToolTip(tr("Quake 2 installations found on this computer: choose one to "
                              "put its directory into the box above"));
    Findmenu = named(new QMenu(Findbutton), "Findmenu");
    Findmenu->setToolTipsVisible(true);
    m_searchNote = named(new QAction(Findmenu), "Searchnote");
    m_searchNote->setEnabled(false);
    Findmenu->addAction(m_searchNote);
    Findbutton->setMenu(Findmenu);
    connect(Findmenu, &QMenu::triggered, this,
            [this](QAction *chosen) { reportErrors([&] { FindmenuClick(chosen); }); });

    m_search = new GameSearch(this);
    connect(m_search, &GameSearch::installsFound, this, &TSettings::updateFindmenu);
    connect(m_search, &GameSearch::finished, this, &TSettings::updateFindmenu);
    updateFindmenu();
}

void TSettings::ContinuebuttonClick()
{
    // The text as typed: no trimming, no test, a trailing separator kept; an empty text
    // and "None specified" are stored like any other.
    const QString gameDir = Quake2location->text();
    {
        SettingsStore store;
        ValuesToStore values;
        values.text(Stored::Quakelocation, gameDir);
        // The Wine program is stored when it changed, beside the game directory.
        if (Wineprogram != nullptr && Wineprogram->text() != store.read(Stored::Wineprogram))
            values.text(Stored::Wineprogram, Wineprogram->text());
        store.write(values);
    }
    Q_EMIT gameDirectoryStored();
    close();
}

void TSettings::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    startGameSearch();
}

void TSettings::BrowsebuttonClick()
{
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Quake 2 directory"), Quake2location->text(), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    chooseDirectory(QDir::toNativeSeparators(chosen));
}

void TSettings::FindmenuClick(QAction *chosen)
{
    const QString directory = chosen->data().toString();
    if (!directory.isEmpty())
        chooseDirectory(directory);
}

void TSettings::chooseDirectory(const QString &directory)
{
    // A chosen directory is no typing to wait for.
    Quake2location->setText(directory);
    m_typingPause->stop();
    Quake2locationChange();
}

void TSettings::startGameSearch()
{
    if (m_search->started())
        return;
    SearchPlaces places = placesOfThisSystem();
    if (Wineprogram != nullptr)
        places.wineProgram = Wineprogram->text();
    m_search->start(places);
    updateFindmenu();
}

void TSettings::updateFindmenu()
{
    // Entries only come and change, never go: each keeps its action (so that a menu
    // open meanwhile keeps its place) and moves to its rank.
    qsizetype position = 0;
    for (const GameInstall &install : m_search->installs()) {
        const QList<QAction *> entries = Findmenu->actions();
        QAction *entry = nullptr;
        for (QAction *action : entries) {
            if (action->property("identity").toString() == install.identity)
                entry = action;
        }
        if (entry == nullptr) {
            entry = new QAction(Findmenu);
            entry->setProperty("identity", install.identity);
        }
        const QString status = installStatus(install);
        QString text = install.directory;
        entry->setText(
            tr("%1 — %2").arg(text.replace(QLatin1Char('&'), QLatin1String("&&")), status));
        entry->setToolTip(install.directory + QLatin1Char('\n') + status);
        entry->setData(install.directory);
        if (entries.value(position) != entry)
            Findmenu->insertAction(entries.value(position), entry);
        ++position;
    }
    // The note stays last.
    QString note;
    QStringList givenUp;
    for (const InstallSource source : m_search->givenUp())
        givenUp.append(installSourceName(source));
    if (!m_search->done())
        note = tr("Searching…");
    else if (givenUp.size() == 1)
        // A source given up on is not one where nothing was found.
        note = tr("%1 not searched: it did not answer").arg(givenUp.first());
    else if (!givenUp.isEmpty())
        note = tr("%1 not searched: they did not answer").arg(givenUp.join(QStringLiteral(", ")));
    else if (m_search->installs().isEmpty())
        note = tr("No Quake 2 installation found");
    m_searchNote->setText(note);
    m_searchNote->setVisible(!note.isEmpty());
    Findmenu->removeAction(m_searchNote);
    Findmenu->addAction(m_searchNote);
}

void TSettings::Quake2locationChange()
{
    // The disk is looked at on a thread of its own, so that a directory on a share that
    // does not answer never holds up the window; only the latest look is shown. The
    // thread is never waited for: when the window is gone, its answer goes nowhere.
    const quint64 look = ++m_lookout->latest;
    const QString typed = Quake2location->text();
    const QString wine = Wineprogram != nullptr ? Wineprogram->text() : QString();
    std::thread([lookout = m_lookout, look, typed, wine] {
        const QString line = gameCheckText(checkGameDir(typed, wine));
        const std::lock_guard held(lookout->lock);
        if (TSettings *window = lookout->window; window != nullptr && look == lookout->latest)
            QMetaObject::invokeMethod(
                window,
                [window, lookout, look, line] {
                    if (look == lookout->latest)
                        window->Gamestatus->setText(line);
                },
                Qt::QueuedConnection);
    }).detach();
}
