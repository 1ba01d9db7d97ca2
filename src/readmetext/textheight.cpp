// The layout-height guard's font sizes, its refusal and its choice of wrapping.
#include "readmetext/textheight.h"

#include "app/runbolterror.h"

#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTextDocument>

HeightMeter HeightMeter::forDocument(const QTextDocument &document)
{
    // Pixels per point (a point is 1/72 inch), at the screen's resolution or, without a
    // screen, at the 96 dots per inch Qt takes then; a default font without a size counts
    // as 12 points.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const double perPoint = (screen != nullptr ? screen->logicalDotsPerInchY() : 96.0) / 72.0;
    const QFont font = document.defaultFont();
    const double em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * perPoint;
    return HeightMeter(em > 0 ? em : 12 * perPoint, perPoint);
}

void HeightMeter::check(const QString &name) const
{
    if (!tooHigh())
        return;
    // About how many lines of the default font fit the height the viewer can show.
    const QString most = QLocale().toString(int(MostHeight / (m_defaultEm * LineSpacing)));
    if (name.isEmpty())
        throw RunboltError(QCoreApplication::translate(
                               "Readme", "The text is too long to show: the viewer lays out at "
                                         "most about %1 lines")
                               .arg(most));
    throw RunboltError(
        QCoreApplication::translate("Readme", "%1 is too long to show: the viewer lays out at most "
                                              "about %2 lines")
            .arg(name, most));
}

QTextOption::WrapMode HeightMeter::wrapMode() const
{
    return m_longestRun > LongestRun ? QTextOption::WrapAnywhere
                                     : QTextOption::WrapAtWordBoundaryOrAnywhere;
}
