#include "app/formkit.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

const char *const designPlace = "runboltDesignPlace";
const char *const firstShow = "runboltFirstShow";
const char *const placedCaption = "runboltPlacedCaption";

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

// The steps a window runs before it first shows. Qt sends a widget its show event before
// the system shows the window, so the steps still set what the window shows with.
class FirstShowSteps : public QObject
{
public:
    explicit FirstShowSteps(QWidget *window) : QObject(window) {}
    void add(std::function<void()> step) { m_steps.push_back(std::move(step)); }

    // Runs the steps once and takes itself off the window.
    void run()
    {
        QObject *window = parent();
        window->removeEventFilter(this);
        window->setProperty(firstShow, QVariant());
        const std::vector<std::function<void()>> steps = std::move(m_steps);
        m_steps.clear();
        deleteLater();
        for (const std::function<void()> &step : steps)
            step();
    }

    static FirstShowSteps *of(QWidget *window)
    {
        return dynamic_cast<FirstShowSteps *>(window->property(firstShow).value<QObject *>());
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            run();
        return false;
    }

private:
    std::vector<std::function<void()>> m_steps;
};

} // namespace

void place(QWidget *control, int left, int top, int width, int height)
{
    control->setProperty(designPlace, QRect(left, top, width, height));
    control->setGeometry(left, top, width, height);
}

double fitToText(QWidget *client, int clientWidth, int clientHeight)
{
    const QList<QWidget *> controls = client->findChildren<QWidget *>();
    // The layout fits the captions the labels were placed with. A label whose caption
    // setCaption changed since (a stored number shown before the window's first showing)
    // gets it back once the layout is fitted, and grows for it alone: the window's size
    // never depends on what was read into it.
    QList<std::pair<QLabel *, QString>> changed;
    for (QWidget *control : controls) {
        auto *label = qobject_cast<QLabel *>(control);
        const QVariant placed = control->property(placedCaption);
        if (label != nullptr && placed.isValid() && placed.toString() != label->text()) {
            changed.append({label, label->text()});
            label->setText(placed.toString());
        }
    }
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
    for (const auto &[label, caption] : changed) {
        label->setProperty(placedCaption, QVariant());
        setCaption(label, caption);
    }
    return factor;
}

void setCaption(QLabel *label, const QString &caption)
{
    // In a window that has not been fitted yet, the layout is to fit the caption the
    // label was placed with (see fitToText).
    if (label->property(designPlace).isValid() && !label->property(placedCaption).isValid() &&
        FirstShowSteps::of(label->window()) != nullptr)
        label->setProperty(placedCaption, label->text());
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
    window->setFixedSize(clientWidth, clientHeight);
    beforeFirstShow(window, [window, clientWidth, clientHeight] {
        fitToText(window, clientWidth, clientHeight);
    });
}

void beforeFirstShow(QWidget *window, std::function<void()> step)
{
    FirstShowSteps *steps = FirstShowSteps::of(window);
    if (steps == nullptr) {
        steps = new FirstShowSteps(window);
        window->setProperty(firstShow, QVariant::fromValue<QObject *>(steps));
        window->installEventFilter(steps);
    }
    steps->add(std::move(step));
}

void prepareFirstShow(QWidget *window)
{
    if (FirstShowSteps *steps = FirstShowSteps::of(window))
        steps->run();
}

void setPositionQuietly(QAbstractSlider *bar, int position)
{
    const QSignalBlocker quiet(bar);
    bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
}

QSlider *trackBar(QWidget *parent, const char *name, int minimum, int maximum, int position)
{
    auto *bar = named(new QSlider(Qt::Horizontal, parent), name);
    bar->setRange(minimum, maximum);
    bar->setValue(position);
    bar->setSingleStep(1);
    bar->setPageStep(2);
    bar->setTickPosition(QSlider::NoTicks);
    return bar;
}
