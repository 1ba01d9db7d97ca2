// Where a window's controls sit, checked against the design the window was drawn at:
// one rule for every window with a fixed layout.
#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtTest>

#include <cmath>

// A control's place in the design: its name, and its left, top, width and height within
// its parent in the design's pixels.
struct DesignedPlace
{
    QString name;
    QRect place;
};

// A window as designed: its client area's size and the places of its controls.
struct DesignedWindow
{
    QSize size;
    QList<DesignedPlace> controls;
};

namespace places {

// A control whose size follows its caption: a label that neither wraps nor shows a
// picture, a button or check box with a caption.
inline bool sizedToCaption(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return !label->wordWrap() && label->pixmap().isNull();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return !button->text().isEmpty();
    return false;
}

// How a length compares with the designed one, scaled; an empty text when it fits.
inline QString lengthMismatch(const char *what, int actual, double designed, bool mayGrow,
                              double mostGrowth)
{
    const bool fits = mayGrow ? actual >= designed - 1 && actual <= designed + mostGrowth
                              : std::abs(actual - designed) <= 1;
    if (fits)
        return {};
    return QStringLiteral("%1 %2, designed %3").arg(QLatin1String(what)).arg(actual).arg(designed);
}

} // namespace places

// Checks that the window keeps its design's proportions. A window fitted to a font that
// needs more room than the design gave grows as a whole, by one factor: its width over
// the designed width, never below 1. The rule: the window's height and each control's
// left, top, width and height lie within one pixel of the designed length times that
// factor, and each control lies wholly within its parent. A control sized to its caption
// (see sizedToCaption) may be any amount wider than its place and up to 5 pixels taller
// (a caption's line in a larger font); a width or height designed as 0 is the caption's
// own and is not compared. The window is fixed in size.
//
// Fails the running test, naming every control out of place, and then gives false, so
// that a caller can stop there: `if (!verifyPlaces(window, table)) return;`.
inline bool verifyPlaces(const QWidget *window, const DesignedWindow &table)
{
    QStringList mismatches;
    const double factor = double(window->width()) / table.size.width();
    if (window->minimumSize() != window->maximumSize())
        mismatches.append(QStringLiteral("the window can be resized"));
    if (factor < 1.0)
        mismatches.append(QStringLiteral("the window is narrower than designed"));
    if (const QString height = places::lengthMismatch("height", window->height(),
                                                      table.size.height() * factor, false, 0);
        !height.isEmpty())
        mismatches.append(QStringLiteral("the window's %1").arg(height));
    for (const DesignedPlace &designed : table.controls) {
        const auto *control = window->findChild<const QWidget *>(designed.name);
        if (control == nullptr) {
            mismatches.append(QStringLiteral("%1 is missing").arg(designed.name));
            continue;
        }
        const QRect at = control->geometry();
        const QRect &place = designed.place;
        const bool grows = places::sizedToCaption(control);
        QStringList wrong;
        wrong << places::lengthMismatch("left", at.x(), place.left() * factor, false, 0)
              << places::lengthMismatch("top", at.y(), place.top() * factor, false, 0);
        if (!grows || place.width() > 0)
            wrong << places::lengthMismatch("width", at.width(), place.width() * factor, grows,
                                            INFINITY);
        if (!grows || place.height() > 0)
            wrong << places::lengthMismatch("height", at.height(), place.height() * factor, grows,
                                            5);
        if (!control->parentWidget()->rect().contains(at))
            wrong << QStringLiteral("outside its parent");
        wrong.removeAll(QString());
        if (!wrong.isEmpty())
            mismatches.append(QStringLiteral("%1 at %2,%3 %4x%5: %6")
                                  .arg(designed.name)
                                  .arg(at.x())
                                  .arg(at.y())
                                  .arg(at.width())
                                  .arg(at.height())
                                  .arg(wrong.join(QStringLiteral(", "))));
    }
    if (!mismatches.isEmpty())
        mismatches.prepend(QStringLiteral("factor %1").arg(factor));
    return QTest::qVerify(mismatches.isEmpty(), "verifyPlaces(window, table)",
                          qPrintable(mismatches.join(QStringLiteral("; "))), __FILE__, __LINE__);
}
