/*
 * The launch script preview window shows, read-only and in a fixed-width font, the lines the next
 * launch would write, with labels saying where the script goes and what would be started. The
 * constructor builds the widgets once. showPreview fills them from a LaunchPreview and can run
 * again on the same window for each new look. Nothing here stores or writes.
 */
#include "launch/preview.h"

#include "app/formkit.h"
#include "launch/gamerun.h"
#include "launch/launchsequence.h"
#include "platform/platform.h"

#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

// Qt::Window makes this a top-level window of its own even though it has a parent.
TScriptpreview::TScriptpreview(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Scriptpreview"));
    setWindowTitle(tr("Launch script"));
    Scriptlabel = named(new QLabel(this), "Scriptlabel");
    Scriptlabel->setWordWrap(true);
    Scriptlabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Scripttext = named(new QPlainTextEdit(this), "Scripttext");
    Scripttext->setReadOnly(true);
    // Without wrapping, each row on screen is exactly one script line, as the console reads it.
    Scripttext->setLineWrapMode(QPlainTextEdit::NoWrap);
    Scripttext->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    Commandlabel = named(new QLabel(this), "Commandlabel");
    Commandlabel->setWordWrap(true);
    Commandlabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Closebutton = named(new QPushButton(tr("&Close"), this), "Closebutton");
    connect(Closebutton, &QPushButton::clicked, this, &QWidget::close);
    // A look at the script, nothing to confirm: Escape closes it as Close does.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Closebutton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Scriptlabel);
    layout->addWidget(Scripttext, 1);
    layout->addWidget(Commandlabel);
    layout->addLayout(buttons);
    resize(460, 520);
}

void TScriptpreview::showPreview(const LaunchPreview &preview)
{
    QStringList shown;
    // Only the shown text changes: a custom map's byte name reads as the file system spells it,
    // and the lines themselves are untouched.
    for (const QString &line : preview.lines)
        shown.append(shownScriptLine(line));
    Scripttext->setPlainText(shown.join(QLatin1Char('\n')));
    // previewLaunch leaves program empty when no game directory is stored, so no script path or
    // run is meaningful to show.
    if (preview.program.isEmpty()) {
        Scriptlabel->setText(tr("The launch script:"));
        Commandlabel->setText(tr("No game directory is stored: a launch would write no script "
                                 "and start no game. Enter the Quake 2 directory under "
                                 "Options, Settings."));
        return;
    }
    Scriptlabel->setText(
        tr("The next launch writes %1:").arg(QDir::toNativeSeparators(preview.scriptPath)));
    const GameRun &run = preview.run;
    if (run.way == GameRun::NoWine) {
        Commandlabel->setText(noWineMessage(run) + QLatin1Char('.'));
    } else if (run.way == GameRun::ThroughWine) {
        // An empty prefix means Wine is left to its own default prefix.
        const QString prefix =
            run.winePrefix.isEmpty()
                ? tr("in Wine's own prefix")
                : tr("in the Wine prefix %1").arg(QDir::toNativeSeparators(run.winePrefix));
        // This label continues Scriptlabel's sentence: "The next launch writes …: and starts …".
        Commandlabel->setText(tr("and starts %1 through Wine (%2) in its directory, %3, with "
                                 "the command line \"%4\".")
                                  .arg(preview.program, QDir::toNativeSeparators(run.wine), prefix,
                                       preview.commandLine));
    } else {
        Commandlabel->setText(tr("and starts %1 in its directory with the command line \"%2\".")
                                  .arg(preview.program, preview.commandLine));
    }
}
