#include "bots/customize.h"

#include "app/errorreport.h"
#include "app/formkit.h"
#include "app/runbolterror.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QToolTip>
#include <QValidator>
#include <limits>
#include <optional>

namespace {

// Characters that would break a line of botnames.cfg apart: the space separates its
// fields, CR, LF and NUL end its lines. The tab and the other line breaks go with them,
// since any other reader of the file may take them for blanks or line ends.
constexpr char16_t lineBreakers[] = {
    u'\0', u'\t', u'\n', u'\v', u'\f', u'\r', u' ', u'\u0085', u'\u2028', u'\u2029',
};

// Refuses every edit of the user that adds one of the line breakers, typed or pasted;
// a paste holding one is refused whole, and a tool tip at the box says why (no box to
// dismiss on every key). Texts set by code (a bot read from the file) keep whatever they
// hold, and the user may still edit or delete the rest of them.
class RosterTextValidator : public QValidator
{
public:
    explicit RosterTextValidator(QLineEdit *edit)
        : QValidator(edit), m_edit(edit), m_shown(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString &text) { m_shown = text; });
    }

    State validate(QString &input, int &) const override
    {
        for (const char16_t c : lineBreakers) {
            if (input.count(QChar(c)) > m_shown.count(QChar(c))) {
                QToolTip::showText(m_edit->mapToGlobal(QPoint(0, m_edit->height())),
                                   QCoreApplication::translate(
                                       "TCustomizeform",
                                       "Spaces, tabs and line breaks cannot go into a bot's "
                                       "name, sex or team: they would split its line in "
                                       "botnames.cfg."),
                                   m_edit);
                return Invalid;
            }
        }
        return Acceptable;
    }

private:
    QLineEdit *m_edit;
    QString m_shown;
};

// The bot list keeps its selection until the user picks another entry: a click on its
// blank part or a Ctrl+click on the chosen entry would leave no entry selected while
// the bot stays shown, and Delete would then do nothing.
class BotList : public QListWidget
{
public:
    using QListWidget::QListWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override
    {
        if (!index.isValid())
            return QItemSelectionModel::NoUpdate;
        const QItemSelectionModel::SelectionFlags command =
            QListWidget::selectionCommand(index, event);
        if (command.testFlag(QItemSelectionModel::Deselect) ||
            command.testFlag(QItemSelectionModel::Toggle))
            return QItemSelectionModel::NoUpdate;
        return command;
    }
};

// Roster texts may be of any length, as in the file.
// Moves a number label to the right of its caption when the caption reaches its drawn
// place: in a font wider than the one the window was drawn with, "Minimum health:"
// would otherwise run into the number behind it.
void standAfter(QLabel *number, const QLabel *caption)
{
    constexpr int gap = 3;
    const int after = caption->geometry().right() + 1 + gap;
    if (number->x() < after)
        number->move(after, number->y());
}

// A box for a text that goes into botnames.cfg: any length, nothing the file cannot hold.
QLineEdit *rosterTextBox(QLineEdit *box)
{
    allowAnyLength(box);
    box->setValidator(new RosterTextValidator(box));
    return box;
}

} // namespace

TCustomizeform::TCustomizeform(QWidget *parent) : QWidget(parent)
{
    setUpForm(this, "Customizeform", tr("Customize bots"));
    buildControls();
    useFixedBorder(this, 361, 373);
    // Once the captions have their fitted widths.
    beforeFirstShow(this, [this] {
        standAfter(Skillnum, Skill);
        standAfter(Skinnumber, Skin);
        standAfter(Health, Minhealth);
    });
    // Closing this window only hides it; only the main window ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);
}

void TCustomizeform::buildControls()
{
    Tabpage = placed(new QTabWidget(this), "Tabpage", 0, 0, 361, 345);
    Bots = named(new QWidget, "Bots");
    Tabpage->addTab(Bots, tr("Bots"));

    Botlist = placed(new BotList(Bots), "Botlist", 0, 0, 193, 249);
    Botlist->setSelectionMode(QAbstractItemView::SingleSelection);
    Botlist->setSortingEnabled(false);

    buildNameAndSex();
    buildBars();
    buildTeams();
    buildButtons();

    QWidget *const tabOrder[] = {Tabpage,    Botlist,   Botname,     Botsex,       Skillbar,
                                 Skinbar,    Healthbar, Addbutton,   Deletebutton, Teambox,
                                 Playerteam, OKbutton,  Cancelbutton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connectControls();
}

void TCustomizeform::buildNameAndSex()
{
    Name = placed(new QLabel(tr("Name:"), Bots), "Name", 208, 0, 0, 0);
    // The bot controls' initial texts are placeholders for a bot's data, which goes into
    // botnames.cfg as typed: they are never translated, and neither are the sexes the
    // add-on reads from that file.
    const BotControls &initial = m_editor.controls();
    Botname = rosterTextBox(placed(new QLineEdit(initial.name, Bots), "Botname", 208, 16, 115, 21));
    Botname->setToolTip(tr("Bot name must be under 20 characters & contain no spaces"));

    Sex = placed(new QLabel(tr("Sex:"), Bots), "Sex", 208, 40, 0, 0);
    // What is typed is stored: "F" must not become "Female" behind the user's back.
    Botsex = typedComboBox(Bots, "Botsex");
    Botsex->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
    Botsex->setEditText(initial.sex);
    Botsex->setValidator(new RosterTextValidator(Botsex->lineEdit()));
    Botsex->setToolTip(tr("Choose male or female"));
    place(Botsex, 208, 56, 115, 21);
}

void TCustomizeform::buildBars()
{
    struct BarRow
    {
        QLabel *TCustomizeform::*caption;
        const char *captionName;
        QString captionText;
        QLabel *TCustomizeform::*number;
        const char *numberName;
        int numberLeft;
        QSlider *TCustomizeform::*bar;
        const char *barName;
        int maximum;
        QString hint;
        int top;
        int barHeight;
    };
    const BarRow bars[] = {
        {&TCustomizeform::Skill, "Skill", tr("Skill:"), &TCustomizeform::Skillnum, "Skillnum", 232,
         &TCustomizeform::Skillbar, "Skillbar", SkillMaximum, tr("Skill 1 is low, 3 is high"), 80,
         25},
        {&TCustomizeform::Skin, "Skin", tr("Skin:"), &TCustomizeform::Skinnumber, "Skinnumber", 232,
         &TCustomizeform::Skinbar, "Skinbar", SkinMaximum, tr("Slide to select skin number"), 128,
         33},
        {&TCustomizeform::Minhealth, "Minhealth", tr("Minimum health:"), &TCustomizeform::Health,
         "Health", 288, &TCustomizeform::Healthbar, "Healthbar", HealthMaximum,
         tr("Slide to select the minimum health level bots will "
            "fight to before looking for health"),
         176, 33},
    };
    for (const BarRow &row : bars) {
        QLabel *const caption = named(new QLabel(row.captionText, Bots), row.captionName);
        place(caption, 208, row.top, 0, 0);
        this->*row.caption = caption;
        // The number's initial text is a placeholder, like the edits' texts.
        QLabel *const number =
            named(new QLabel(QString::fromLatin1(row.numberName), Bots), row.numberName);
        place(number, row.numberLeft, row.top, 0, 0);
        this->*row.number = number;
        QSlider *const bar = trackBar(Bots, row.barName, BarMinimum, row.maximum, BarMinimum);
        bar->setToolTip(row.hint);
        place(bar, 208, row.top + 16, 115, row.barHeight);
        this->*row.bar = bar;
    }
}

void TCustomizeform::buildTeams()
{
    Team = placed(new QLabel(tr("Team:"), Bots), "Team", 208, 224, 0, 0);
    Teambox = rosterTextBox(
        placed(new QLineEdit(m_editor.controls().team, Bots), "Teambox", 208, 240, 115, 21));
    Teambox->setToolTip(tr("Enter team here"));

    // The note has the room left of the team box, a gap kept: a wider caption grows the
    // whole window rather than run into the box.
    Label1 = placed(new QLabel(tr("Note: Names must not contain spaces"), Bots), "Label1", 0, 256,
                    200, 0);
    Label2 = placed(new QLabel(tr("Players team"), Bots), "Label2", 208, 272, 0, 0);
    Playerteam = placed(new QLineEdit(QStringLiteral("SR"), Bots), "Playerteam", 208, 288, 115, 21);
    allowAnyLength(Playerteam);
    Playerteam->setToolTip(tr("Enter the players team here"));
}

void TCustomizeform::buildButtons()
{
    Addbutton = placed(new QPushButton(tr("&Add"), Bots), "Addbutton", 32, 280, 49, 25);
    Deletebutton = placed(new QPushButton(tr("&Delete"), Bots), "Deletebutton", 104, 280, 49, 25);

    OKbutton = placed(new QPushButton(tr("&OK"), this), "OKbutton", 0, 344, 177, 25);
    Cancelbutton = placed(new QPushButton(tr("&Cancel"), this), "Cancelbutton", 176, 344, 185, 25);
}

void TCustomizeform::connectControls()
{
    // The user's choices in the list only: code that fills the list blocks its signals.
    connect(Botlist, &QListWidget::itemSelectionChanged, this, &TCustomizeform::entryChosen);
    connect(Botlist, &QListWidget::itemClicked, this, &TCustomizeform::entryClicked);
    Botlist->viewport()->installEventFilter(this);
    Botname->installEventFilter(this);
    connect(Addbutton, &QPushButton::clicked, this, &TCustomizeform::AddbuttonClick);
    connect(Deletebutton, &QPushButton::clicked, this, &TCustomizeform::DeletebuttonClick);
    connect(OKbutton, &QPushButton::clicked, this, &TCustomizeform::OKbuttonClick);
    connect(Cancelbutton, &QPushButton::clicked, this, &TCustomizeform::CancelbuttonClick);
    // The user's moves only: showing the editor positions the bars quietly.
    connect(Skillbar, &QSlider::valueChanged, this, &TCustomizeform::Updateskillnum);
    connect(Skinbar, &QSlider::valueChanged, this, &TCustomizeform::Updateskinum);
    connect(Healthbar, &QSlider::valueChanged, this, &TCustomizeform::Updatehealth);
    // The user's texts, whatever the way (typing, pasting, choosing).
    connect(Botname, &QLineEdit::textChanged, this,
            [this](const QString &text) { userTyped(BotField::Name, text); });
    connect(Botsex, &QComboBox::editTextChanged, this,
            [this](const QString &text) { userTyped(BotField::Sex, text); });
    connect(Teambox, &QLineEdit::textChanged, this,
            [this](const QString &text) { userTyped(BotField::Team, text); });
}

void TCustomizeform::userTyped(BotField field, const QString &text)
{
    if (!m_showingEditor)
        m_editor.typeText(field, text);
}

void TCustomizeform::userMoved(BotField field, const QSlider *bar)
{
    m_editor.moveBar(field, bar->value());
    showEditor();
}

bool TCustomizeform::edit(const std::function<void()> &step)
{
    std::optional<RunboltError> failure;
    try {
        step();
    } catch (const RunboltError &error) {
        failure = error;
    }
    showEditor();
    if (const QString line = m_editor.takeLastLineNews(); !line.isEmpty())
        tellLastLineKept(line);
    if (failure)
        showErrorBox(*failure);
    return !failure;
}

void TCustomizeform::showEditor()
{
    const QScopedValueRollback showing(m_showingEditor, true);
    const BotControls &shown = m_editor.controls();
    if (Botname->text() != shown.name)
        Botname->setText(shown.name);
    if (Botsex->currentText() != shown.sex)
        Botsex->setEditText(shown.sex);
    const std::pair<QSlider *, QLabel *> bars[] = {
        {Skillbar, Skillnum}, {Skinbar, Skinnumber}, {Healthbar, Health}};
    const BarShown *numbers[] = {&shown.skill, &shown.skin, &shown.health};
    for (std::size_t i = 0; i < std::size(bars); ++i) {
        setPositionQuietly(bars[i].first, numbers[i]->position);
        setCaption(bars[i].second, numbers[i]->caption);
    }
    if (Teambox->text() != shown.team)
        Teambox->setText(shown.team);
    showEntries();
}

void TCustomizeform::showEntries()
{
    const QSignalBlocker quiet(Botlist);
    const QStringList &entries = m_editor.entries();
    const bool refill =
        m_listFilling != m_editor.listFillings() || Botlist->count() > entries.size();
    if (refill) {
        Botlist->clear();
        m_listFilling = m_editor.listFillings();
    }
    for (int i = 0; i < entries.size(); ++i) {
        if (i == Botlist->count())
            Botlist->addItem(entries.at(i));
        else if (Botlist->item(i)->text() != entries.at(i))
            Botlist->item(i)->setText(entries.at(i));
    }
    // A list filled anew has no entry chosen, nor a current one.
    const int chosen = m_editor.chosenEntry();
    if (refill || chosen != selectedEntry()) {
        Botlist->setCurrentRow(chosen);
        if (chosen < 0)
            Botlist->clearSelection();
    }
}

void TCustomizeform::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Hidden to shown only; a window that is merely brought to the front gets no event,
    // and one restored by the window system gets a spontaneous one.
    if (!event->spontaneous())
        Showbots();
}

bool TCustomizeform::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Botlist->viewport() && event->type() == QEvent::MouseButtonPress)
        m_pressChoseEntry = false;
    if (watched == Botname && event->type() == QEvent::FocusOut) {
        // Focus that moves to another control of this window; a context menu or another
        // window taking it for a while gives it back to the name edit.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            Updatebotname();
    }
    return QWidget::eventFilter(watched, event);
}

int TCustomizeform::selectedEntry() const
{
    const QList<QListWidgetItem *> selected = Botlist->selectedItems();
    return selected.isEmpty() ? -1 : Botlist->row(selected.first());
}

void TCustomizeform::entryChosen()
{
    m_pressChoseEntry = true;
    Updatebots();
}

void TCustomizeform::entryClicked()
{
    if (m_pressChoseEntry) {
        m_pressChoseEntry = false;
        return;
    }
    // The entry already selected was clicked again.
    Updatebots();
}

QString TCustomizeform::playerTeam() const
{
    return Playerteam->text();
}

void TCustomizeform::setPlayerTeam(const QString &team)
{
    Playerteam->setText(team);
}

void TCustomizeform::setGameDirectoryKnown(std::function<bool()> known)
{
    m_gameDirectoryKnown = std::move(known);
}

void TCustomizeform::tellLastLineKept(const QString &line)
{
    // A long line is cut short: the message only has to let the user find it.
    constexpr int shown = 60;
    const QString cut = line.size() > shown ? line.first(shown - 3) + QStringLiteral("...") : line;
    showMessage(QMessageBox::NoIcon, applicationTitle(),
                tr("The last line of %1, \"%2\", holds a bot, but the file's last "
                   "line is never listed. Runbolt keeps that line as it is; to list "
                   "the bot, end the file with one more line.")
                    .arg(rosterFileName(), cut),
                "LastLineMessage", this);
}

void TCustomizeform::Showbots()
{
    if (m_gameDirectoryKnown && m_gameDirectoryKnown())
        edit([this] { m_editor.Reloadbots(); });
}

void TCustomizeform::Updatebots()
{
    edit([this] { m_editor.choose(selectedEntry()); });
}

void TCustomizeform::Updatebotname()
{
    edit([this] { m_editor.leaveName(); });
}

void TCustomizeform::AddbuttonClick()
{
    edit([this] { m_editor.add(); });
}

void TCustomizeform::DeletebuttonClick()
{
    edit([this] { m_editor.deleteChosen(); });
}

void TCustomizeform::OKbuttonClick()
{
    if (edit([this] { m_editor.confirm(); }))
        close();
}

void TCustomizeform::CancelbuttonClick()
{
    close();
}

void TCustomizeform::Updateskillnum()
{
    userMoved(BotField::Skill, Skillbar);
}

void TCustomizeform::Updateskinum()
{
    userMoved(BotField::Skin, Skinbar);
}

void TCustomizeform::Updatehealth()
{
    userMoved(BotField::Health, Healthbar);
}
