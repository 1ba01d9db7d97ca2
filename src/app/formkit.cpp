#include "app/formkit.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace {

const char *const designPlace = "runboltDesignPlace";

// The width a control's caption needs. Push buttons are measured by their caption
// alone: their size hint holds a style's minimum width, which is no caption's need.
int textWidth(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        return button->fontMetrics().horizontalAdvance(caption) + 12;
    }
    return control->sizeHint().width();
}

bool sizedToText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return !label->wordWrap() && label->pixmap().isNull();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return !button->text().isEmpty();
    return false;
}

// How much wider than its place a control's caption is (1 when it fits).
double roomNeeded(const QWidget *control, const QRect &place)
{
    if (place.width() <= 0)
        return 1.0;
    if (const auto *group = qobject_cast<const QGroupBox *>(control)) {
        const int title = group->fontMetrics().horizontalAdvance(group->title()) + 16;
        return double(title) / place.width();
    }
    if (sizedToText(control))
        return double(textWidth(control)) / place.width();
    return 1.0;
}

} // namespace

void place(QWidget *control, int left, int top, int width, int height)
{
    control->setProperty(designPlace, QRect(left, top, width, height));
    control->setGeometry(left, top, width, height);
    if (sizedToText(control))
        control->resize(std::max(width, textWidth(control)),
                        height > 0 ? height : control->sizeHint().height());
}

double fitToText(QWidget *client, int clientWidth, int clientHeight)
{
    const QList<QWidget *> controls = client->findChildren<QWidget *>();
    double factor = 1.0;
    for (const QWidget *control : controls) {
        const QVariant design = control->property(designPlace);
        if (design.isValid())
            factor = std::max(factor, roomNeeded(control, design.toRect()));
    }
    factor = std::min(factor, 3.0);
    const auto scaled = [factor](int length) { return int(std::lround(length * factor)); };
    for (QWidget *control : controls) {
        const QVariant design = control->property(designPlace);
        if (!design.isValid())
            continue;
        const QRect r = design.toRect();
        int width = scaled(r.width());
        int height = scaled(r.height());
        if (sizedToText(control)) {
            width = std::max(width, textWidth(control));
            // A control drawn without a height takes its caption's.
            height = r.height() > 0 ? std::max(height, std::min(control->sizeHint().height(),
                                                                scaled(r.height()) + 4))
                                    : control->sizeHint().height();
        }
        control->setGeometry(scaled(r.left()), scaled(r.top()), width, height);
    }
    client->setFixedSize(scaled(clientWidth), scaled(clientHeight));
    return factor;
}

void setCaption(QLabel *label, const QString &caption)
{
    label->setText(caption);
    if (sizedToText(label) && label->width() < textWidth(label))
        label->resize(label->sizeHint().width(), label->height());
}

void useFormFont(QWidget *window)
{
    QFont font = window->font();
    font.setPixelSize(11);
    window->setFont(font);
}

void useFixedBorder(QWidget *window, int clientWidth, int clientHeight)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    fitToText(window, clientWidth, clientHeight);
}

void setPositionQuietly(QAbstractSlider *bar, int position)
{
    const QSignalBlocker quiet(bar);
    bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
}
