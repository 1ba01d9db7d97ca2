#include "auxwin/settings.h"

#include "app/errorreport.h"
#include "app/formkit.h"
#include "app/latin1text.h"
#include "app/settingsstore.h"
#include "auxwin/gamecheck.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

TSettings::TSettings(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Settings"));
    setWindowTitle(tr("Settings"));
    useFormFont(this);

    Label2 = named(new QLabel(tr("Runbolt Settings"), this), "Label2");
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    place(Label2, 8, 8, 120, 13);

    Label1 = named(new QLabel(tr("Please enter the directory where Quake2 is installed. "
                                 "i.e. c:\\quake2"),
                              this),
                   "Label1");
    Label1->setWordWrap(true);
    place(Label1, 8, 28, 190, 42);

    // Created before the edit box: the button comes first in tab order and holds the
    // focus when the window first opens.
    Continuebutton = named(new QPushButton(tr("Store settings"), this), "Continuebutton");
    place(Continuebutton, 104, 133, 94, 25);

    Quake2location = named(new QLineEdit(this), "Quake2location");
    Quake2location->setToolTip(tr("Enter quake2 directory in c:\\quake2 format"));
    place(Quake2location, 8, 76, 190, 21);

    Browsebutton = named(new QPushButton(tr("Browse…"), this), "Browsebutton");
    place(Browsebutton, 8, 133, 80, 25);

    Gamestatus = named(new QLabel(this), "Gamestatus");
    Gamestatus->setWordWrap(true);
    Gamestatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(Gamestatus, 8, 101, 190, 28);

    // 206 × 166: below the edit box sit the status line and the Browse button.
    useFixedBorder(this, 206, 166);

    setTabOrder(Continuebutton, Quake2location);
    setTabOrder(Quake2location, Browsebutton);
    Continuebutton->setFocus();

    connect(Continuebutton, &QPushButton::clicked, this,
            handler(this, &TSettings::ContinuebuttonClick));
    connect(Browsebutton, &QPushButton::clicked, this,
            handler(this, &TSettings::BrowsebuttonClick));

    // The game directory as stored, once: later showings keep what the user typed.
    {
        SettingsStore store;
        Quake2location->setText(
            store.read(Stored::Quakelocation, latin1(Stored::QuakelocationInSettings)));
    }
    Quake2locationChange();
    // Looking at a directory may be slow (a network drive, a sleeping disk): each
    // keystroke only restarts the wait, and the line is brought up to date when the
    // typing pauses.
    m_typingPause = new QTimer(this);
    m_typingPause->setSingleShot(true);
    m_typingPause->setInterval(TypingPauseMs);
    connect(m_typingPause, &QTimer::timeout, this, handler(this, &TSettings::Quake2locationChange));
    connect(Quake2location, &QLineEdit::textChanged, m_typingPause, qOverload<>(&QTimer::start));
}

void TSettings::ContinuebuttonClick()
{
    // The text as typed: no trimming, no test, a trailing separator kept; an empty text
    // and "None specified" are stored like any other.
    const QString gameDir = Quake2location->text();
    {
        SettingsStore store;
        store.write(Stored::Quakelocation, gameDir);
    }
    Q_EMIT gameDirectoryStored();
    close();
}

void TSettings::BrowsebuttonClick()
{
    const QString chosen = QFileDialog::getExistingDirectory(
        this, tr("Quake 2 directory"), Quake2location->text(), QFileDialog::ShowDirsOnly);
    if (chosen.isEmpty())
        return;
    // A chosen directory is no typing to wait for.
    Quake2location->setText(QDir::toNativeSeparators(chosen));
    m_typingPause->stop();
    Quake2locationChange();
}

void TSettings::Quake2locationChange()
{
    Gamestatus->setText(gameCheckText(checkGameDir(Quake2location->text())));
}
