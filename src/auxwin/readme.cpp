#include "auxwin/readme.h"

#include "app/errorreport.h"
#include "app/formkit.h"
#include "app/gamedir.h"
#include "app/runbolterror.h"
#include "app/settingsstore.h"
#include "app/textfile.h"
#include "auxwin/printing.h"
#include "readmetext/documenttext.h"

#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// The print button's picture: a small printer with a sheet coming out of it.
QPixmap printerPicture()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QColor(40, 40, 40));
    // The sheet going in at the back.
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 8, 5);
    // The body, with its paper slot and a green power light.
    painter.setBrush(QColor(150, 150, 160));
    painter.drawRect(1, 6, 14, 6);
    painter.drawLine(3, 9, 12, 9);
    painter.fillRect(12, 7, 2, 1, QColor(0, 200, 0));
    // The printed sheet coming out at the front, with two lines of text.
    painter.setBrush(Qt::white);
    painter.drawRect(4, 10, 8, 5);
    painter.drawLine(6, 12, 10, 12);
    painter.drawLine(6, 14, 9, 14);
    painter.end();
    return picture;
}

} // namespace

TReadmeform::TReadmeform(QWidget *parent) : QWidget(parent)
{
    setUpForm(this, "Readmeform", tr("Readme.txt"));
    // 506 × 445 with its frame: a 4-pixel sizing border on each side and a 23-pixel title
    // bar leave 498 × 418 inside.
    resize(498, 418);

    auto *window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);

    // The text takes all the room above the button panel, however the window is sized.
    Panel1 = named(new QFrame(this), "Panel1");
    auto *text = new QVBoxLayout(Panel1);
    text->setContentsMargins(0, 0, 0, 0);
    Richedit1 = named(new QTextEdit(Panel1), "Richedit1");
    Richedit1->setLineWrapMode(QTextEdit::WidgetWidth);
    Richedit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A readme's own colours are chosen for a white page, so the box is one whatever the
    // palette: dark blue headings stay readable when the desktop's colours are dark.
    QPalette page = Richedit1->palette();
    page.setColor(QPalette::Base, Qt::white);
    page.setColor(QPalette::Text, Qt::black);
    Richedit1->setPalette(page);
    text->addWidget(Richedit1);
    window->addWidget(Panel1, 1);

    // The buttons along the bottom edge: OK across the left part, Print at the right end.
    Panel2 = named(new QFrame(this), "Panel2");
    Panel2->setFixedHeight(25);
    auto *buttons = new QHBoxLayout(Panel2);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    OKbutton = named(new QPushButton(tr("&OK"), Panel2), "OKbutton");
    OKbutton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    OKbutton->setFixedHeight(25);
    buttons->addWidget(OKbutton, 1);
    Printbutton = named(new QPushButton(Panel2), "Printbutton");
    Printbutton->setIcon(QIcon(printerPicture()));
    Printbutton->setToolTip(tr("Print"));
    Printbutton->setFixedSize(41, 25);
    buttons->addWidget(Printbutton);
    window->addWidget(Panel2);

    connect(OKbutton, &QPushButton::clicked, this, handler(this, &TReadmeform::OKbuttonClick));
    connect(Printbutton, &QPushButton::clicked, this,
            handler(this, &TReadmeform::PrintbuttonClick));
}

void TReadmeform::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Hidden to shown by the program, not a restore from the task bar.
    if (!event->spontaneous())
        reportErrors([this] { loadreadmefile(); });
}

void TReadmeform::loadreadmefile()
{
    QTextDocument &document = *Richedit1->document();
    // Read before the box is touched: a text refused leaves the box as it was.
    const DocumentText text = DocumentText::read(readReadmeFile(), document, readmeFileName());
    // No caret while the text goes in: a caret pushed to its end would have all of it
    // laid out before the window could show. With the caret back at the top, the box
    // lays out what it shows, and the rest while the user reads.
    Richedit1->setTextCursor(QTextCursor());
    const auto caretAtTheTop =
        qScopeGuard([&] { Richedit1->setTextCursor(QTextCursor(&document)); });
    // The old text goes first, so that the box's wrap mode is set with nothing to lay out
    // anew, before the new text comes in. Wrapping at word boundaries takes time that
    // grows with the square of a run without a place to break: such a text is wrapped
    // anywhere.
    document.clear();
    Richedit1->setWordWrapMode(text.wrapMode());
    text.putInto(document);
}

void TReadmeform::PrintbuttonClick()
{
    printOnDefaultPrinter(*Richedit1->document(), tr("Ixo readme.txt file"),
                          Richedit1->logicalDpiY());
}

void TReadmeform::OKbuttonClick()
{
    close();
}
