#include "launch/preview.h"

#include "app/formkit.h"
#include "launch/launchsequence.h"

#include <QDir>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

TScriptpreview::TScriptpreview(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Scriptpreview"));
    setWindowTitle(tr("Launch script"));
    Scriptlabel = named(new QLabel(this), "Scriptlabel");
    Scriptlabel->setWordWrap(true);
    Scriptlabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Scripttext = named(new QPlainTextEdit(this), "Scripttext");
    Scripttext->setReadOnly(true);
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
    for (const QString &line : preview.lines)
        shown.append(shownScriptLine(line));
    Scripttext->setPlainText(shown.join(QLatin1Char('\n')));
    if (preview.program.isEmpty()) {
        Scriptlabel->setText(tr("The launch script:"));
        Commandlabel->setText(tr("No game directory is stored: a launch would write no script "
                                 "and start no game. Enter the Quake 2 directory under "
                                 "Options, Settings."));
        return;
    }
    Scriptlabel->setText(
        tr("The next launch writes %1:").arg(QDir::toNativeSeparators(preview.scriptPath)));
    Commandlabel->setText(tr("and starts %1 in its directory with the command line \"%2\".")
                              .arg(preview.program, preview.commandLine));
}
