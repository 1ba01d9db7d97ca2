// The widget recipe: one line per named widget, fields separated by tabs,
//
//   id  parent  kind  flags  x y w h  font-pixels  bold  text  tool-tip  items
//
// parent is the id of the nearest named ancestor (-1 for a window); flags are letters:
// H hidden, D disabled, C checked, E editable, W word wrap, F fixed size, X the main
// window's central widget; items are a combo box's or list's entries, a menu's actions
// ("-" for a separator) or a tab page's caption, separated by the unit separator.
#include "widgetrecipe.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTextEdit>
#include <functional>

namespace bench {

namespace {

// Items are joined by this byte because tab and newline already separate fields and lines.
constexpr char itemSeparator = '\x1f';

// The widgets a window's code puts into a widget. Those that Qt makes inside its own
// composite widgets (a combo box's line edit, a list's scroll bars, a tab widget's bar)
// are left out: building the composite makes them again.
QList<QWidget *> partsOf(QWidget *widget)
{
    // The order of the parts returned here is the order of the recipe's lines below each widget.
    QList<QWidget *> parts;
    if (auto *tabs = qobject_cast<QTabWidget *>(widget)) {
        // Pages are taken straight from the tab widget, skipping the stack widget Qt makes to hold
        // them.
        for (int i = 0; i < tabs->count(); ++i)
            parts << tabs->widget(i);
        return parts;
    }
    // These composites contribute no parts; a menu's actions are written as its items instead.
    if (qobject_cast<QComboBox *>(widget) != nullptr ||
        qobject_cast<QAbstractScrollArea *>(widget) != nullptr ||
        qobject_cast<QLineEdit *>(widget) != nullptr || qobject_cast<QMenu *>(widget) != nullptr)
        return parts;
    // A menu bar's parts are the menus of its entries (its extension menu is Qt's).
    if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
        for (QAction *entry : bar->actions()) {
            if (entry->menu() != nullptr)
                parts << entry->menu();
        }
        return parts;
    }
    // Children come in the order they were added to this widget.
    for (QObject *child : widget->children()) {
        auto *part = qobject_cast<QWidget *>(child);
        // A button's drop-down menu is a window of its own, but it is the button's part.
        if (part != nullptr && (!part->isWindow() || qobject_cast<QMenu *>(part) != nullptr))
            parts << part;
    }
    return parts;
}

// The Qt class a widget is made as: the first class of its chain that is Qt's own.
QByteArray kindOf(const QWidget *widget)
{
    // Walks up the class chain, so a subclass such as a hypothetical MyButton of QPushButton is
    // written as QPushButton.
    for (const QMetaObject *meta = widget->metaObject(); meta != nullptr;
         meta = meta->superClass()) {
        const QByteArray name(meta->className());
        if (name.startsWith('Q'))
            return name;
    }
    // Reached only when no class in the chain starts with Q.
    return "QWidget";
}

QByteArray escaped(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    // Backslashes are doubled first so the ones added for tab and newline are not doubled again; a
    // tab between a and b becomes the four bytes a, backslash, t, b.
    bytes.replace('\\', "\\\\").replace('\t', "\\t").replace('\n', "\\n");
    return bytes;
}

QString unescaped(const QByteArray &bytes)
{
    QByteArray plain;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // A lone backslash at the very end is kept as it is.
        if (bytes.at(i) == '\\' && i + 1 < bytes.size()) {
            const char next = bytes.at(++i);
            // A backslash and t give a tab, a backslash and n a newline, and a backslash and any
            // other byte give that byte, so two backslashes give one.
            plain += next == 't' ? '\t' : next == 'n' ? '\n' : next;
        } else {
            plain += bytes.at(i);
        }
    }
    return QString::fromUtf8(plain);
}

// Only combo boxes, list widgets and menus have items; every other kind gives an empty list.
QStringList itemsOf(const QWidget *widget)
{
    QStringList items;
    if (const auto *combo = qobject_cast<const QComboBox *>(widget)) {
        for (int i = 0; i < combo->count(); ++i)
            items << combo->itemText(i);
    } else if (const auto *list = qobject_cast<const QListWidget *>(widget)) {
        for (int i = 0; i < list->count(); ++i)
            items << list->item(i)->text();
    } else if (const auto *menu = qobject_cast<const QMenu *>(widget)) {
        for (const QAction *action : menu->actions())
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return items;
}

QString textOf(const QWidget *widget)
{
    // A top-level widget's text is always its window title, whatever its kind.
    if (widget->parentWidget() == nullptr)
        return widget->windowTitle();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        return group->title();
    if (const auto *edit = qobject_cast<const QLineEdit *>(widget))
        return edit->text();
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        return combo->currentText();
    if (const auto *menu = qobject_cast<const QMenu *>(widget))
        return menu->title();
    return {};
}

QByteArray flagsOf(const QWidget *widget)
{
    QByteArray flags;
    // Menus are left out because a menu stays hidden until it pops up, so H would mark every menu.
    if (widget->parentWidget() != nullptr && !widget->isVisibleTo(widget->parentWidget()) &&
        qobject_cast<const QMenu *>(widget) == nullptr)
        flags += 'H';
    if (!widget->isEnabled())
        flags += 'D';
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget);
        button != nullptr && button->isChecked())
        flags += 'C';
    if (const auto *combo = qobject_cast<const QComboBox *>(widget);
        combo != nullptr && combo->isEditable())
        flags += 'E';
    if (const auto *label = qobject_cast<const QLabel *>(widget);
        label != nullptr && label->wordWrap())
        flags += 'W';
    // F is given only to windows whose minimum and maximum sizes are equal.
    if (widget->parentWidget() == nullptr && widget->minimumSize() == widget->maximumSize())
        flags += 'F';
    if (const auto *main = qobject_cast<const QMainWindow *>(widget->window());
        main != nullptr && main->centralWidget() == widget)
        flags += 'X';
    return flags;
}

} // namespace

// Writes each window and then its parts depth first, so a widget's line always comes before the
// lines of its parts.
QByteArray widgetRecipe(const QList<QWidget *> &windows)
{
    QByteArray recipe;
    QHash<const QWidget *, int> ids;
    const std::function<void(QWidget *)> write = [&](QWidget *widget) {
        {
            int parent = -1;
            // The nearest ancestor that already has an id is the parent; unwritten widgets in
            // between, such as a tab widget's stack, are skipped.
            for (QWidget *up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
                if (ids.contains(up)) {
                    parent = ids.value(up);
                    break;
                }
            }
            // Ids run 0, 1, 2, … in writing order, which matches each widget's index in the built
            // list of buildFromRecipe.
            const int id = int(ids.size());
            ids.insert(widget, id);
            // The pixel size and bold are written only for a font set on the widget itself;
            // otherwise 0 is written and the rebuilt widget keeps the font it inherits.
            const bool ownFont = widget->testAttribute(Qt::WA_SetFont);
            const QRect at = widget->geometry();
            QString tabCaption;
            // A tab page's parent is the tab widget's stack, whose own parent is the QTabWidget.
            if (const auto *tabs = qobject_cast<const QTabWidget *>(
                    widget->parentWidget() ? widget->parentWidget()->parentWidget() : nullptr)) {
                const int index = tabs->indexOf(widget);
                if (index >= 0)
                    tabCaption = tabs->tabText(index);
            }
            QStringList items = itemsOf(widget);
            // For a tab page, its caption replaces any items it would have.
            if (!tabCaption.isNull())
                items = QStringList{tabCaption};
            // The line has 13 fields, the count buildFromRecipe requires.
            QByteArray line = QByteArray::number(id) + '\t' + QByteArray::number(parent) + '\t' +
                              kindOf(widget) + '\t' + flagsOf(widget) + '\t' +
                              QByteArray::number(at.x()) + '\t' + QByteArray::number(at.y()) +
                              '\t' + QByteArray::number(at.width()) + '\t' +
                              QByteArray::number(at.height()) + '\t' +
                              QByteArray::number(ownFont ? widget->font().pixelSize() : 0) + '\t' +
                              (ownFont && widget->font().bold() ? "1" : "0") + '\t' +
                              escaped(textOf(widget)) + '\t' + escaped(widget->toolTip()) + '\t' +
                              escaped(items.join(QLatin1Char(itemSeparator))) + '\n';
            recipe += line;
        }
        // Parts are written only after the widget's own line, which keeps parents ahead of their
        // parts.
        for (QWidget *child : partsOf(widget))
            write(child);
    };
    for (QWidget *window : windows)
        write(window);
    return recipe;
}

QList<QWidget *> buildFromRecipe(const QByteArray &recipe, QString &failure)
{
    QList<QWidget *> windows;
    QList<QWidget *> built;
    // Empty lines are skipped, including the one after the final newline.
    for (const QByteArray &line : recipe.split('\n')) {
        if (line.isEmpty())
            continue;
        const QList<QByteArray> f = line.split('\t');
        // Escaped texts can hold no tab, so any other count means a broken line.
        if (f.size() != 13) {
            failure = QStringLiteral("a recipe line without its 13 fields: %1")
                          .arg(QString::fromUtf8(line));
            return {};
        }
        const int parentId = f.at(1).toInt();
        // A parent of -1, or an id not yet built, makes the widget a window.
        QWidget *parent = parentId >= 0 && parentId < built.size() ? built.at(parentId) : nullptr;
        const QByteArray kind = f.at(2);
        const QByteArray flags = f.at(3);
        const QRect at(f.at(4).toInt(), f.at(5).toInt(), f.at(6).toInt(), f.at(7).toInt());
        const int pixels = f.at(8).toInt();
        const bool bold = f.at(9) == "1";
        const QString text = unescaped(f.at(10));
        const QString tip = unescaped(f.at(11));
        const QString joined = unescaped(f.at(12));
        const QStringList items =
            joined.isEmpty() ? QStringList() : joined.split(QLatin1Char(itemSeparator));

        QWidget *widget = nullptr;
        if (parent == nullptr) {
            // Only QMainWindow keeps its kind at the top level; any other kind is built as a plain
            // QWidget.
            if (kind == "QMainWindow")
                widget = new QMainWindow;
            else
                widget = new QWidget;
            widget->setWindowTitle(text);
            windows << widget;
        } else if (kind == "QMenuBar") {
            auto *window = qobject_cast<QMainWindow *>(parent);
            // A main window's own menu bar is used, so it takes the bar's place in the window
            // rather than becoming a loose child.
            widget = window != nullptr ? window->menuBar() : new QMenuBar(parent);
        } else if (kind == "QMenu") {
            auto *bar = qobject_cast<QMenuBar *>(parent);
            // Under a bar the menu becomes one of its entries; under a push button it becomes the
            // button's drop-down.
            QMenu *menu = bar != nullptr ? bar->addMenu(text) : new QMenu(text, parent);
            if (auto *button = qobject_cast<QPushButton *>(parent))
                button->setMenu(menu);
            // "-" becomes a separator, as itemsOf writes it.
            for (const QString &item : items) {
                if (item == QLatin1String("-"))
                    menu->addSeparator();
                else
                    menu->addAction(item);
            }
            widget = menu;
        } else if (kind == "QGroupBox") {
            widget = new QGroupBox(text, parent);
        } else if (kind == "QLabel") {
            auto *label = new QLabel(text, parent);
            label->setWordWrap(flags.contains('W'));
            widget = label;
        } else if (kind == "QPushButton") {
            widget = new QPushButton(text, parent);
        } else if (kind == "QCheckBox") {
            auto *box = new QCheckBox(text, parent);
            box->setChecked(flags.contains('C'));
            widget = box;
        } else if (kind == "QSlider") {
            widget = new QSlider(Qt::Horizontal, parent);
        } else if (kind == "QComboBox") {
            auto *combo = new QComboBox(parent);
            combo->setEditable(flags.contains('E'));
            combo->addItems(items);
            // The text is set only on editable combos; others show their first item.
            if (combo->isEditable())
                combo->setEditText(text);
            widget = combo;
        } else if (kind == "QListWidget") {
            auto *list = new QListWidget(parent);
            list->addItems(items);
            widget = list;
        } else if (kind == "QLineEdit") {
            widget = new QLineEdit(text, parent);
        } else if (kind == "QTabWidget") {
            widget = new QTabWidget(parent);
        } else if (kind == "QTextEdit") {
            widget = new QTextEdit(parent);
        } else if (kind == "QFrame") {
            widget = new QFrame(parent);
        } else if (kind == "QWidget") {
            // The page is made without a parent because addTab reparents it; an empty caption is
            // used when there are no items.
            if (auto *tabs = qobject_cast<QTabWidget *>(parent)) {
                widget = new QWidget;
                tabs->addTab(widget, items.value(0));
            } else {
                widget = new QWidget(parent);
            }
        } else {
            // One unknown kind ends the whole build with nothing returned.
            failure = QStringLiteral("a widget of a kind the recipe does not know: %1")
                          .arg(QString::fromLatin1(kind));
            return {};
        }
        // X takes effect only when the parent is a QMainWindow.
        if (flags.contains('X')) {
            if (auto *window = qobject_cast<QMainWindow *>(parent))
                window->setCentralWidget(widget);
        }
        // A pixel size of 0 keeps the inherited font, and bold is applied only together with a
        // size.
        if (pixels > 0) {
            QFont font = widget->font();
            font.setPixelSize(pixels);
            font.setBold(bold);
            widget->setFont(font);
        }
        if (!tip.isEmpty())
            widget->setToolTip(tip);
        if (flags.contains('D'))
            widget->setEnabled(false);
        // Windows get only a size, with F fixing it; their position is left as it is.
        if (parent == nullptr) {
            if (flags.contains('F'))
                widget->setFixedSize(at.size());
            else
                widget->resize(at.size());
        } else if (kind != "QMenu" && kind != "QMenuBar" && !flags.contains('X') &&
                   qobject_cast<QTabWidget *>(parent) == nullptr) {
            widget->setGeometry(at);
        }
        if (flags.contains('H'))
            widget->hide();
        built << widget;
    }
    // A recipe with no window lines, an empty one for example, fails with no windows returned.
    if (windows.isEmpty())
        failure = QStringLiteral("a recipe without windows");
    return windows;
}

} // namespace bench
