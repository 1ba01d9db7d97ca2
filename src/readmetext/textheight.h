// The layout-height guard: how high a text stands in the viewer, measured while it is
// read. Qt's document layout takes 8,388,607 pixels (QFIXED_MAX) for the height of an
// endless page; text that runs past it is laid out as if on further pages, which can keep
// the layout busy for ever. A text whose estimated height passes half of that is not
// shown: the other half leaves room for a box narrower than the estimate assumes.
//
// The estimate: every line as high as 1.25 times the largest font on it, every character
// 0.6 of its font's size wide (a tab the 80 pixels between tab stops), and a paragraph
// wrapped in a box 400 pixels wide. Real text in the viewer's box is lower.
#pragma once

#include <QTextOption>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

class QString;
class QTextDocument;

class HeightMeter
{
public:
    // Measures against the document's default font: text without a size of its own has
    // that font's size.
    static HeightMeter forDocument(const QTextDocument &document);

    // A character shown at a font size in half-points (0: the default size).
    void character(char16_t unit, int halfPoints)
    {
        const double em = this->em(halfPoints);
        m_lineEm = std::max(m_lineEm, em);
        m_lineWidth += unit == u'\t' ? std::max(TabAdvance, em * Advance) : em * Advance;
        m_run = unit == u' ' || unit == u'\t' ? 0 : m_run + 1;
        m_longestRun = std::max(m_longestRun, m_run);
    }
    // The end of a line, its mark set at a font size.
    void lineEnd(int halfPoints)
    {
        m_lineEm = std::max(m_lineEm, em(halfPoints));
        m_height += lineHeight();
        m_lineEm = 0;
        m_lineWidth = 0;
        m_run = 0;
    }
    bool tooHigh() const { return height() > MostHeight; }

    // Fails when the text is too high to show, with a message that names the file
    // (name; "The text" when it is empty) and about how many lines the viewer shows.
    void check(const QString &name) const;
    // How a box should wrap the text: at word boundaries, or anywhere when it holds a run
    // of more than 1,000 characters without a space, a tab or a line end, since
    // word-boundary wrapping takes time that grows with the square of such a run.
    QTextOption::WrapMode wrapMode() const;

private:
    static constexpr double MostHeight = 8'388'607.0 / 2;
    static constexpr double LineSpacing = 1.25;
    static constexpr double Advance = 0.6;
    static constexpr double TabAdvance = 80;
    static constexpr double BoxWidth = 400;
    static constexpr qsizetype LongestRun = 1000;

    // defaultEm: the size of the document's default font in pixels; pixelsPerPoint: how
    // many pixels a point of an explicit font size takes.
    HeightMeter(double defaultEm, double pixelsPerPoint)
        : m_defaultEm(defaultEm), m_pixelsPerPoint(pixelsPerPoint)
    {}

    double em(int halfPoints) const
    {
        return halfPoints > 0 ? halfPoints / 2.0 * m_pixelsPerPoint : m_defaultEm;
    }
    double lineHeight() const
    {
        const double em = m_lineEm > 0 ? m_lineEm : m_defaultEm;
        // A character wider than the box takes a line of its own.
        const double perLine = std::max(BoxWidth, em * Advance);
        const double wrapped = std::max(1.0, std::ceil(m_lineWidth / perLine));
        return wrapped * em * LineSpacing;
    }
    // The height so far, the open line included.
    double height() const { return m_height + lineHeight(); }

    double m_defaultEm;
    double m_pixelsPerPoint;
    double m_height = 0;
    double m_lineEm = 0;
    double m_lineWidth = 0;
    qsizetype m_run = 0;
    qsizetype m_longestRun = 0;
};
