#include "app/formkit.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace {

// A push button's frame and margins beside its caption.
constexpr int ButtonMargins = 12;
// A group box's title sits inset from its frame, with a gap on each side.
constexpr int GroupTitleMargins = 16;
// However wide a font, the layout grows at most this much: past it the window would
// not fit a small screen, and a cut caption is the lesser harm.
constexpr double LargestGrowth = 3.0;
// A control drawn with a height may grow this much beyond its scaled height for a
// taller caption before it would cover its neighbour below.
constexpr int HeightSlack = 4;

// The width a control's caption needs. Push buttons are measured by their caption
// alone: their size hint holds a style's minimum width, which is no caption's need.
int textWidth(const QWidget *control)
{
    if (const auto *button = qobject_cast<const QPushButton *>(control)) {
        QString caption = button->text();
        caption.remove(QLatin1Char('&'));
        return button->fontMetrics().horizontalAdvance(caption) + ButtonMargins;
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
        const int title =
            group->fontMetrics().horizontalAdvance(group->title()) + GroupTitleMargins;
        return double(title) / place.width();
    }
    if (sizedToText(control))
        return double(textWidth(control)) / place.width();
    return 1.0;
}

// What the kit keeps about one window, owned by the window: where each control was
// drawn, the captions labels were placed with when setCaption changed them before the
// window was fitted, and the steps to run just before the window first shows. Qt sends
// a widget its show event before the system shows the window, so the steps still set
// what the window shows with.
class FormLayout : public QObject
{
public:
    // The window's layout, made on first use.
    static FormLayout &of(QWidget *window)
    {
        if (FormLayout *layout = find(window))
            return *layout;
        return *new FormLayout(window);
    }
    static FormLayout *find(const QWidget *window)
    {
        for (QObject *child : window->children()) {
            if (auto *layout = dynamic_cast<FormLayout *>(child))
                return layout;
        }
        return nullptr;
    }

    void remember(QWidget *control, const QRect &place)
    {
        if (!m_places.contains(control))
            QObject::connect(control, &QObject::destroyed, this, [this, control] {
                m_places.remove(control);
                m_placedCaptions.remove(control);
            });
        m_places.insert(control, place);
    }
    std::optional<QRect> place(const QWidget *control) const
    {
        const auto it = m_places.constFind(control);
        return it == m_places.constEnd() ? std::nullopt : std::optional<QRect>(*it);
    }

    QHash<const QWidget *, QString> &placedCaptions() { return m_placedCaptions; }

    // The factor the layout was last fitted with (1 until then).
    double factor() const { return m_factor; }
    void setFactor(double factor) { m_factor = factor; }

    // Labels that follow another on its line: each keeps its own place, or moves right to
    // stay the drawn gap away from the label before it when that grows.
    void addFollower(QWidget *leader, QWidget *follower) { m_followers.insert(leader, follower); }
    void keepFollowerApart(const QWidget *leader) const
    {
        QWidget *follower = m_followers.value(leader);
        const std::optional<QRect> own = follower ? place(follower) : std::nullopt;
        const auto *label = qobject_cast<const QLabel *>(leader);
        if (!own || label == nullptr)
            return;
        // Half a space between the leader's text and the follower, at the least.
        const QFontMetrics metrics = label->fontMetrics();
        const int reach = label->x() + metrics.horizontalAdvance(label->text()) +
                          (metrics.horizontalAdvance(QLatin1Char(' ')) + 1) / 2;
        follower->move(std::max(int(std::lround(own->left() * m_factor)), reach), follower->y());
    }
    void keepFollowersApart() const
    {
        for (auto it = m_followers.cbegin(); it != m_followers.cend(); ++it)
            keepFollowerApart(it.key());
    }

    bool firstShowPending() const { return !m_steps.empty(); }
    // True once only: for what is done when the program first shows the window.
    bool takeFirstShowing() { return !std::exchange(m_shown, true); }
    void addStep(std::function<void()> step)
    {
        if (m_steps.empty())
            parent()->installEventFilter(this);
        m_steps.push_back(std::move(step));
    }
    // Runs the steps once; later showings run none.
    void runSteps()
    {
        parent()->removeEventFilter(this);
        const std::vector<std::function<void()>> steps = std::move(m_steps);
        m_steps.clear();
        for (const std::function<void()> &step : steps)
            step();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent())
            runSteps();
        return false;
    }

private:
    explicit FormLayout(QWidget *window) : QObject(window) {}

    QHash<const QWidget *, QRect> m_places;
    QHash<const QWidget *, QString> m_placedCaptions;
    QHash<const QWidget *, QWidget *> m_followers; // by the label they follow
    double m_factor = 1.0;
    std::vector<std::function<void()>> m_steps;
    bool m_shown = false;
};

std::optional<QRect> designPlace(const QWidget *control)
{
    const FormLayout *layout = FormLayout::find(control->window());
    return layout == nullptr ? std::nullopt : layout->place(control);
}

} // namespace

void place(QWidget *control, int left, int top, int width, int height)
{
    FormLayout::of(control->window()).remember(control, QRect(left, top, width, height));
    control->setGeometry(left, top, width, height);
}

double fitToText(QWidget *client, int clientWidth, int clientHeight)
{
    const QList<QWidget *> controls = client->findChildren<QWidget *>();
    QHash<const QWidget *, QString> &placedCaptions =
        FormLayout::of(client->window()).placedCaptions();
    // The layout fits the captions the labels were placed with. A label whose caption
    // setCaption changed since (a stored number shown before the window's first showing)
    // gets it back once the layout is fitted, and grows for it alone: the window's size
    // never depends on what was read into it.
    QList<std::pair<QLabel *, QString>> changed;
    for (QWidget *control : controls) {
        auto *label = qobject_cast<QLabel *>(control);
        const auto placed = placedCaptions.constFind(control);
        if (label != nullptr && placed != placedCaptions.constEnd() && *placed != label->text()) {
            changed.append({label, label->text()});
            label->setText(*placed);
        }
    }
    double factor = 1.0;
    for (const QWidget *control : controls) {
        if (const std::optional<QRect> design = designPlace(control))
            factor = std::max(factor, roomNeeded(control, *design));
    }
    factor = std::min(factor, LargestGrowth);
    const auto scaled = [factor](int length) { return int(std::lround(length * factor)); };
    for (QWidget *control : controls) {
        const std::optional<QRect> design = designPlace(control);
        if (!design)
            continue;
        const QRect r = *design;
        int width = scaled(r.width());
        int height = scaled(r.height());
        if (sizedToText(control)) {
            width = std::max(width, textWidth(control));
            // A control drawn without a height takes its caption's.
            height = r.height() > 0 ? std::max(height, std::min(control->sizeHint().height(),
                                                                scaled(r.height()) + HeightSlack))
                                    : control->sizeHint().height();
        }
        control->setGeometry(scaled(r.left()), scaled(r.top()), width, height);
    }
    client->setFixedSize(scaled(clientWidth), scaled(clientHeight));
    FormLayout &layout = FormLayout::of(client->window());
    layout.setFactor(factor);
    placedCaptions.clear();
    for (const auto &[label, caption] : changed)
        setCaption(label, caption);
    layout.keepFollowersApart();
    return factor;
}

void setCaption(QLabel *label, const QString &caption)
{
    // In a window that has not been fitted yet, the layout is to fit the caption the
    // label was placed with (see fitToText).
    if (FormLayout *layout = FormLayout::find(label->window());
        layout != nullptr && layout->place(label) && layout->firstShowPending() &&
        !layout->placedCaptions().contains(label))
        layout->placedCaptions().insert(label, label->text());
    label->setText(caption);
    if (sizedToText(label) && label->width() < textWidth(label))
        label->resize(label->sizeHint().width(), label->height());
    if (const FormLayout *layout = FormLayout::find(label->window()))
        layout->keepFollowerApart(label);
}

void keepApart(QLabel *leader, QLabel *follower)
{
    FormLayout::of(leader->window()).addFollower(leader, follower);
}

void setUpForm(QWidget *window, const char *name, const QString &caption)
{
    window->setObjectName(QString::fromLatin1(name));
    window->setWindowTitle(caption);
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
    FormLayout::of(window).addStep(std::move(step));
}

bool takeFirstShowing(QWidget *window)
{
    return FormLayout::of(window).takeFirstShowing();
}

void prepareFirstShow(QWidget *window)
{
    if (FormLayout *layout = FormLayout::find(window))
        layout->runSteps();
}

void setPositionQuietly(QAbstractSlider *bar, int position)
{
    const QSignalBlocker quiet(bar);
    bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
}

void showStoredNumber(QAbstractSlider *bar, int position, QLabel *caption, const QString &text)
{
    setPositionQuietly(bar, position);
    setCaption(caption, text);
}

void allowAnyLength(QLineEdit *edit)
{
    edit->setMaxLength(std::numeric_limits<int>::max());
}

QComboBox *typedComboBox(QWidget *parent, const char *name)
{
    auto *box = named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    allowAnyLength(box->lineEdit());
    return box;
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
