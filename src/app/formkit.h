// Small helpers the windows share: controls placed at fixed positions (pixels at 96
// dots per inch, left, top, width, height within the parent), the windows' font and
// border, and track bars positioned by code without running their change handler.
#pragma once

#include <QString>
#include <functional>

class QAbstractSlider;
class QComboBox;
class QLineEdit;
class QLabel;
class QSlider;
class QWidget;

// Places a control at its design position. The position is remembered for fitToText,
// which scales the whole layout and gives a control with a caption the room its caption
// needs (one placed with a width or height of 0 takes the width or height of its
// caption); nothing is measured here.
void place(QWidget *control, int left, int top, int width, int height);

// Fixes a client area's size and fits its placed controls to the font in use: the
// layout was drawn for a narrow 11-pixel font, and a wider one would cut captions off.
// When any caption needs more room than its place gives, every place and the client
// area grow by the same factor, so the design's proportions stay. Returns the factor.
double fitToText(QWidget *client, int clientWidth, int clientHeight);

// Sets a label's caption; a label sized to its text grows with it.
void setCaption(QLabel *label, const QString &caption);

// Keeps a label that follows another on its line (a number's unit) apart from it: the
// follower stays at its place, or just past the leader when a longer caption makes that
// reach it ("150" before "minutes"), half a space after the leader's text. Both are placed.
void keepApart(QLabel *leader, QLabel *follower);

// Names a window, gives it its caption and the windows' font: 11 pixels high, as the
// layout was drawn with.
void setUpForm(QWidget *window, const char *name, const QString &caption);

// A fixed single border with the system menu, the minimise box and the close box, and
// the given client area, fitted to the text with fitToText just before the window first
// shows (call it once every control has been placed). Until then the window has the
// size it was drawn at and its controls their design places: measuring text loads the
// fonts it is set in, which a window that is never opened need not pay for.
void useFixedBorder(QWidget *window, int clientWidth, int clientHeight);

// Runs a step once, just before the window first shows, for what only a shown window
// needs (fitting captions, painting pictures). Steps run in the order they were added.
void beforeFirstShow(QWidget *window, std::function<void()> step);

// Runs the window's steps for its first showing now, if it has any left: for a caller
// that needs the window's shown size before it shows it.
void prepareFirstShow(QWidget *window);

// True the first time it is asked about the window, false ever after: for what is done
// only when the program first shows it (centring it on the screen).
bool takeFirstShowing(QWidget *window);

// Sets a track bar's position from code: the value is brought into the bar's range
// and no change handler runs (only the user's moves run it).
void setPositionQuietly(QAbstractSlider *bar, int position);

// Shows a number as stored: the bar quietly at its position, the caption beside it with
// the text as stored (07 stays 07) until the user moves the bar.
void showStoredNumber(QAbstractSlider *bar, int position, QLabel *caption, const QString &text);

// A horizontal track bar, named, over the given range at the given position: an arrow
// key moves it by one, Page Up and Page Down by two, and it shows no ticks.
QSlider *trackBar(QWidget *parent, const char *name, int minimum, int maximum, int position);

// A line edit takes any length of text, not only Qt's default 32,767 characters: a
// stored or pasted text is never cut without notice.
void allowAnyLength(QLineEdit *edit);

// An editable combo box, named, whose text is what the user typed or what was put in
// it: Enter adds no item, nothing is completed ("cit" does not become "city1"), no
// length is cut.
QComboBox *typedComboBox(QWidget *parent, const char *name);

// Gives a control its name, for people and tests alike, and returns it.
template <class Control> Control *named(Control *control, const char *name)
{
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// Gives a control its name and its design position (see place), and returns it.
template <class Control>
Control *placed(Control *control, const char *name, int left, int top, int width, int height)
{
    named(control, name);
    place(control, left, top, width, height);
    return control;
}
