// The widgets of a window set written down as a recipe, and built again from it with
// plain Qt classes: the baseline of the start-up figure builds the same kinds of widget,
// as many, with the same captions, fonts, places and items as Runbolt's six windows,
// and does nothing else. The recipe is taken from Runbolt's live windows, so the
// baseline follows the windows as they change.
//
// The widgets Qt makes inside its composite widgets (a combo box's line edit, a list's
// scroll bars, a tab widget's bar) are not written down: building the composite makes
// them again.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QWidget;

namespace bench {

// The recipe of the top-level windows, in order, one widget per line.
QByteArray widgetRecipe(const QList<QWidget *> &windows);

// Builds the windows of a recipe; the first is the one to show. Gives the windows, or
// nothing with the reason in failure.
QList<QWidget *> buildFromRecipe(const QByteArray &recipe, QString &failure);

} // namespace bench
