#include "auxwin/about.h"

#include "app/errorreport.h"
#include "app/formkit.h"
#include "app/programinfo.h"
#include "app/textfile.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>

namespace {

const QColor navy(0, 0, 128);

// Runbolt's own picture: a yellow lightning bolt on a blue disc.
QPixmap boltPicture()
{
    QPixmap picture(57, 57);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(navy, 2));
    painter.setBrush(QColor(40, 90, 200));
    painter.drawEllipse(QRectF(2, 2, 53, 53));
    QPainterPath bolt;
    bolt.moveTo(33, 7);
    bolt.lineTo(17, 31);
    bolt.lineTo(27, 31);
    bolt.lineTo(22, 50);
    bolt.lineTo(40, 24);
    bolt.lineTo(30, 24);
    bolt.closeSubpath();
    painter.setPen(QPen(QColor(120, 60, 0), 1));
    painter.setBrush(QColor(255, 210, 0));
    painter.drawPath(bolt);
    return picture;
}

// The bots' picture: three robot heads side by side, the middle one larger.
QPixmap botsPicture()
{
    QPixmap picture(105, 41);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto head = [&painter](const QRectF &face, const QColor &colour) {
        painter.setPen(QPen(Qt::black, 1));
        // The aerial.
        painter.drawLine(QPointF(face.center().x(), face.top()),
                         QPointF(face.center().x(), face.top() - 5));
        painter.setBrush(Qt::red);
        painter.drawEllipse(QPointF(face.center().x(), face.top() - 5), 2, 2);
        // The face, two eyes and a grille for a mouth.
        painter.setBrush(colour);
        painter.drawRoundedRect(face, 4, 4);
        painter.setBrush(QColor(0, 230, 0));
        const qreal eyeY = face.top() + face.height() * 0.35;
        painter.drawEllipse(QPointF(face.left() + face.width() * 0.3, eyeY), 2.5, 2.5);
        painter.drawEllipse(QPointF(face.left() + face.width() * 0.7, eyeY), 2.5, 2.5);
        const qreal mouthY = face.top() + face.height() * 0.72;
        for (int i = 1; i <= 3; ++i) {
            const qreal x = face.left() + face.width() * (0.25 + 0.125 * i);
            painter.drawLine(QPointF(x, mouthY - 2), QPointF(x, mouthY + 2));
        }
    };
    head(QRectF(6, 15, 24, 22), QColor(170, 170, 180));
    head(QRectF(38, 9, 29, 29), QColor(120, 140, 200));
    head(QRectF(75, 15, 24, 22), QColor(170, 170, 180));
    return picture;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, int pixelSize,
              const QColor &colour, bool bold = false)
{
    auto *control = named(new QLabel(text, parent), name);
    QFont font = control->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    control->setFont(font);
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
    return control;
}

void whiteBackground(QWidget *window)
{
    QPalette white = window->palette();
    white.setColor(QPalette::Window, Qt::white);
    window->setPalette(white);
    window->setAutoFillBackground(true);
}

// A caption of several lines, wrapped at its place's width.
QLabel *wrappedLabel(QWidget *parent, const char *name, const QString &text, Qt::Alignment across,
                     bool bold = false)
{
    QLabel *control = label(parent, name, text, 13, Qt::black, bold);
    control->setWordWrap(true);
    control->setAlignment(across | Qt::AlignTop);
    return control;
}

// A label for a picture; the picture is painted when the window is first shown.
QLabel *picture(QWidget *parent, const char *name)
{
    return named(new QLabel(parent), name);
}

} // namespace

TAboutform::TAboutform(QWidget *parent) : QWidget(parent)
{
    setUpForm(this, "Aboutform", tr("About Runbolt for Ixo II 0.3"));
    whiteBackground(this);

    const int normal = font().pixelSize();

    Label1 = label(this, "Label1", applicationTitle(), 19, Qt::black);
    place(Label1, 110, 16, 180, 24);

    Image1 = picture(this, "Image1");
    place(Image1, 80, 56, 57, 57);

    Label2 =
        wrappedLabel(this, "Label2", tr("By the Runbolt developers, December 2026"), Qt::AlignLeft);
    place(Label2, 152, 64, 129, 48);

    Image2 = picture(this, "Image2");
    place(Image2, 72, 136, 105, 41);

    Label5 = wrappedLabel(this, "Label5", tr("The Ixo bots are the work of the Ixo add-on team."),
                          Qt::AlignLeft);
    place(Label5, 184, 136, 161, 48);

    Label3 =
        wrappedLabel(this, "Label3", tr("Runbolt is made and given away by the Runbolt developers"),
                     Qt::AlignHCenter, true);
    place(Label3, 75, 192, 250, 32);

    // Single lines take the width of their text. The two captions before the addresses
    // have the room up to their address (less a small gap): when a caption needs more
    // room than the layout gives it, the whole window grows in proportion (useFixedBorder
    // fits it before it first shows).
    Label7 = label(this, "Label7", tr("Runbolt homepage:"), normal, Qt::black);
    place(Label7, 56, 240, 94, 13);
    Label8 = label(this, "Label8", latin1(RunboltHomepage), normal, Qt::red);
    place(Label8, 152, 240, 0, 13);
    Label9 = label(this, "Label9", tr("Ixo homepage:"), normal, Qt::black);
    place(Label9, 56, 272, 84, 13);
    Label10 = label(this, "Label10", latin1(IxoHomepage), normal, Qt::red);
    place(Label10, 144, 272, 0, 13);

    Label4 = wrappedLabel(this, "Label4",
                          tr("If you have any praise, money or bugs please email me at: "),
                          Qt::AlignLeft);
    place(Label4, 56, 304, 305, 32);

    Label6 = label(this, "Label6", latin1(RunboltMail), 13, navy, true);
    place(Label6, 136, 320, 0, 16);

    Button1 = placed(new QPushButton(tr("&OK"), this), "Button1", 135, 376, 130, 25);

    // The pictures are painted when the window is first shown, not at every start-up.
    beforeFirstShow(this, [this] {
        Image1->setPixmap(boltPicture());
        Image2->setPixmap(botsPicture());
    });
    useFixedBorder(this, 392, 409);

    connect(Button1, &QPushButton::clicked, this, handler(this, &TAboutform::Button1Click));
}

void TAboutform::Button1Click()
{
    close();
}
