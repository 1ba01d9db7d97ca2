#include "bots/customize.h"

#include "app/errorreport.h"
#include "app/formkit.h"
#include "app/runbolterror.h"
#include "app/settingsstore.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QValidator>
#include <limits>

namespace {

// Characters that would break a line of botnames.cfg apart: the space separates its
// fields, CR, LF and NUL end its lines. The tab and the other line breaks go with them,
// since any other reader of the file may take them for blanks or line ends.
constexpr char16_t lineBreakers[] = {
    u'\0', u'\t', u'\n', u'\v', u'\f', u'\r', u' ', u'\u0085', u'\u2028', u'\u2029',
};

// Refuses every edit of the user that adds one of the line breakers, typed or pasted;
// a paste holding one is refused whole. Texts set by code (a bot read from the file)
// keep whatever they hold, and the user may still edit or delete the rest of them.
class RosterTextValidator : public QValidator
{
public:
    explicit RosterTextValidator(QLineEdit *edit) : QValidator(edit), m_shown(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this,
                [this](const QString &text) { m_shown = text; });
    }

    State validate(QString &input, int &) const override
    {
        for (const char16_t c : lineBreakers) {
            if (input.count(QChar(c)) > m_shown.count(QChar(c)))
                return Invalid;
        }
        return Acceptable;
    }

private:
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
void allowAnyLength(QLineEdit *edit)
{
    edit->setMaxLength(std::numeric_limits<int>::max());
}

QSlider *makeBar(QWidget *parent, const char *name, int maximum)
{
    auto *bar = named(new QSlider(Qt::Horizontal, parent), name);
    bar->setRange(1, maximum);
    bar->setValue(1);
    bar->setSingleStep(1);
    bar->setPageStep(2);
    bar->setTickPosition(QSlider::NoTicks);
    return bar;
}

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

} // namespace

TCustomizeform::TCustomizeform(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Customizeform"));
    setWindowTitle(tr("Customize bots"));
    useFormFont(this);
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
    Tabpage = named(new QTabWidget(this), "Tabpage");
    place(Tabpage, 0, 0, 361, 345);
    Bots = named(new QWidget, "Bots");
    Tabpage->addTab(Bots, tr("Bots"));

    Botlist = named(new BotList(Bots), "Botlist");
    Botlist->setSelectionMode(QAbstractItemView::SingleSelection);
    Botlist->setSortingEnabled(false);
    place(Botlist, 0, 0, 193, 249);

    buildBotFields();
    buildButtons();

    QWidget *const tabOrder[] = {Tabpage,    Botlist,   Botname,     Botsex,       Skillbar,
                                 Skinbar,    Healthbar, Addbutton,   Deletebutton, Teambox,
                                 Playerteam, OKbutton,  Cancelbutton};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connectControls();
}

void TCustomizeform::buildBotFields()
{
    Name = named(new QLabel(tr("Name:"), Bots), "Name");
    place(Name, 208, 0, 0, 0);
    // The bot controls' initial texts are placeholders for a bot's data, which goes into
    // botnames.cfg as typed: they are never translated, and neither are the sexes the
    // add-on reads from that file.
    Botname = named(new QLineEdit(QStringLiteral("Botname"), Bots), "Botname");
    allowAnyLength(Botname);
    Botname->setValidator(new RosterTextValidator(Botname));
    Botname->setToolTip(tr("Bot name must be under 20 characters & contain no spaces"));
    place(Botname, 208, 16, 115, 21);

    Sex = named(new QLabel(tr("Sex:"), Bots), "Sex");
    place(Sex, 208, 40, 0, 0);
    Botsex = named(new QComboBox(Bots), "Botsex");
    Botsex->setEditable(true);
    // Typing a text and pressing Enter picks nothing and adds no item.
    Botsex->setInsertPolicy(QComboBox::NoInsert);
    // What is typed is stored: "F" must not become "Female" behind the user's back.
    Botsex->setCompleter(nullptr);
    Botsex->addItems({QStringLiteral("Male"), QStringLiteral("Female")});
    Botsex->setEditText(QStringLiteral("Male"));
    allowAnyLength(Botsex->lineEdit());
    Botsex->setValidator(new RosterTextValidator(Botsex->lineEdit()));
    Botsex->setToolTip(tr("Choose male or female"));
    place(Botsex, 208, 56, 115, 21);

    // The three bars, each with its caption and the number it shows.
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
         &TCustomizeform::Skillbar, "Skillbar", 3, tr("Skill 1 is low, 3 is high"), 80, 25},
        {&TCustomizeform::Skin, "Skin", tr("Skin:"), &TCustomizeform::Skinnumber, "Skinnumber", 232,
         &TCustomizeform::Skinbar, "Skinbar", 12, tr("Slide to select skin number"), 128, 33},
        {&TCustomizeform::Minhealth, "Minhealth", tr("Minimum health:"), &TCustomizeform::Health,
         "Health", 288, &TCustomizeform::Healthbar, "Healthbar", 99,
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
        QSlider *const bar = makeBar(Bots, row.barName, row.maximum);
        bar->setToolTip(row.hint);
        place(bar, 208, row.top + 16, 115, row.barHeight);
        this->*row.bar = bar;
    }

    Team = named(new QLabel(tr("Team:"), Bots), "Team");
    place(Team, 208, 224, 0, 0);
    Teambox = named(new QLineEdit(QStringLiteral("Teambox"), Bots), "Teambox");
    allowAnyLength(Teambox);
    Teambox->setValidator(new RosterTextValidator(Teambox));
    Teambox->setToolTip(tr("Enter team here"));
    place(Teambox, 208, 240, 115, 21);

    Label1 = named(new QLabel(tr("Note: Names must not contain spaces"), Bots), "Label1");
    place(Label1, 0, 256, 0, 0);
    Label2 = named(new QLabel(tr("Players team"), Bots), "Label2");
    place(Label2, 208, 272, 0, 0);
    Playerteam = named(new QLineEdit(QStringLiteral("SR"), Bots), "Playerteam");
    allowAnyLength(Playerteam);
    Playerteam->setToolTip(tr("Enter the players team here"));
    place(Playerteam, 208, 288, 115, 21);
}

void TCustomizeform::buildButtons()
{
    Addbutton = named(new QPushButton(tr("&Add"), Bots), "Addbutton");
    place(Addbutton, 32, 280, 49, 25);
    Deletebutton = named(new QPushButton(tr("&Delete"), Bots), "Deletebutton");
    place(Deletebutton, 104, 280, 49, 25);

    OKbutton = named(new QPushButton(tr("&OK"), this), "OKbutton");
    place(OKbutton, 0, 344, 177, 25);
    Cancelbutton = named(new QPushButton(tr("&Cancel"), this), "Cancelbutton");
    place(Cancelbutton, 176, 344, 185, 25);
}

void TCustomizeform::connectControls()
{
    // The user's choices in the list only: code that fills the list blocks its signals.
    connect(Botlist, &QListWidget::itemSelectionChanged, this, &TCustomizeform::entryChosen);
    connect(Botlist, &QListWidget::itemClicked, this, &TCustomizeform::entryClicked);
    Botlist->viewport()->installEventFilter(this);
    Botname->installEventFilter(this);
    connect(Addbutton, &QPushButton::clicked, this, handler(this, &TCustomizeform::AddbuttonClick));
    connect(Deletebutton, &QPushButton::clicked, this,
            handler(this, &TCustomizeform::DeletebuttonClick));
    connect(OKbutton, &QPushButton::clicked, this, handler(this, &TCustomizeform::OKbuttonClick));
    connect(Cancelbutton, &QPushButton::clicked, this,
            handler(this, &TCustomizeform::CancelbuttonClick));
    // The user's moves only: Displaybot positions the bars quietly.
    connect(Skillbar, &QSlider::valueChanged, this, handler(this, &TCustomizeform::Updateskillnum));
    connect(Skinbar, &QSlider::valueChanged, this, handler(this, &TCustomizeform::Updateskinum));
    connect(Healthbar, &QSlider::valueChanged, this, handler(this, &TCustomizeform::Updatehealth));

    // Which control the user changed, whatever the way (typing, pasting, choosing).
    connect(Botname, &QLineEdit::textChanged, this, [this] { markChanged(NameField); });
    connect(Botsex, &QComboBox::editTextChanged, this, [this] { markChanged(SexField); });
    connect(Skillbar, &QSlider::valueChanged, this, [this] { markChanged(SkillField); });
    connect(Skinbar, &QSlider::valueChanged, this, [this] { markChanged(SkinField); });
    connect(Healthbar, &QSlider::valueChanged, this, [this] { markChanged(HealthField); });
    connect(Teambox, &QLineEdit::textChanged, this, [this] { markChanged(TeamField); });
}

void TCustomizeform::markChanged(Field field)
{
    if (!m_displaying)
        m_shown[field].holdsSlotText = true;
}

bool TCustomizeform::mayStore(Field field) const
{
    // The trailing slot is no bot: it takes the controls as they are.
    if (Roster.Currentbot >= Roster.Botcount)
        return true;
    return m_shown[field].slot == Roster.Currentbot && m_shown[field].holdsSlotText;
}

void TCustomizeform::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Hidden to shown only; a window that is merely brought to the front gets no event,
    // and one restored by the window system gets a spontaneous one.
    if (!event->spontaneous())
        reportErrors([this] { Showbots(); });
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
            reportErrors([this] { Updatebotname(); });
    }
    return QWidget::eventFilter(watched, event);
}

int TCustomizeform::selectedEntry() const
{
    const QList<QListWidgetItem *> selected = Botlist->selectedItems();
    return selected.isEmpty() ? -1 : Botlist->row(selected.first());
}

void TCustomizeform::renameEntry(int i, const QString &text)
{
    QListWidgetItem *const entry = Botlist->item(i);
    if (entry == nullptr)
        throw RunboltError(tr("List index out of bounds"));
    entry->setText(text);
}

void TCustomizeform::entryChosen()
{
    m_pressChoseEntry = true;
    reportErrors([this] { Updatebots(); });
}

void TCustomizeform::entryClicked()
{
    if (m_pressChoseEntry) {
        m_pressChoseEntry = false;
        return;
    }
    // The entry already selected was clicked again.
    reportErrors([this] { Updatebots(); });
}

void TCustomizeform::Displaybot(int i)
{
    const botnamescfg &bot = Roster.Botroster.at(std::size_t(i));
    // Until a control is filled it holds what it showed before, not this bot's text.
    m_shown.fill({i, false});
    const QScopedValueRollback displaying(m_displaying, true);
    const auto filled = [this](Field field) { m_shown[field].holdsSlotText = true; };
    Botname->setText(bot.name);
    filled(NameField);
    Botsex->setEditText(bot.sex);
    filled(SexField);
    setPositionQuietly(Skillbar, StrToInt(bot.skill));
    setCaption(Skillnum, bot.skill);
    filled(SkillField);
    setPositionQuietly(Skinbar, StrToInt(bot.skin));
    setCaption(Skinnumber, bot.skin);
    filled(SkinField);
    setPositionQuietly(Healthbar, StrToInt(bot.health));
    setCaption(Health, bot.health);
    filled(HealthField);
    Teambox->setText(bot.team);
    filled(TeamField);
}

void TCustomizeform::Storebot()
{
    botnamescfg &bot = Roster.Botroster.at(std::size_t(Roster.Currentbot));
    // A field whose control does not hold this bot's text keeps the text read.
    if (mayStore(NameField))
        bot.name = Botname->text();
    if (mayStore(SexField))
        bot.sex = Botsex->currentText();
    if (mayStore(SkillField))
        bot.skill = IntToStr(Skillbar->value());
    if (mayStore(SkinField))
        bot.skin = IntToStr(Skinbar->value());
    if (mayStore(HealthField))
        bot.health = IntToStr(Healthbar->value());
    if (mayStore(TeamField))
        bot.team = Teambox->text();
}

void TCustomizeform::Reloadbots()
{
    {
        const QSignalBlocker quiet(Botlist);
        Botlist->clear();
    }
    Readbotfile(Roster);
    if (Roster.keptLineIsNew)
        tellLastLineKept();
    if (Roster.Botcount <= 0)
        return;
    {
        const QSignalBlocker quiet(Botlist);
        for (int i = 0; i < Roster.Botcount; ++i)
            Botlist->addItem(Roster.Botroster.at(std::size_t(i)).name);
        // The first bot is shown, yet no entry is selected.
        Botlist->setCurrentRow(-1);
        Botlist->clearSelection();
    }
    Roster.Currentbot = 0;
    Displaybot(0);
}

void TCustomizeform::Showbots()
{
    if (m_gameDirectoryKnown && m_gameDirectoryKnown())
        Reloadbots();
}

QString TCustomizeform::playerTeam() const
{
    return Playerteam->text();
}

void TCustomizeform::setGameDirectoryKnown(std::function<bool()> known)
{
    m_gameDirectoryKnown = std::move(known);
}

void TCustomizeform::Updatebots()
{
    const int chosen = selectedEntry();
    if (chosen < 0)
        return;
    if (chosen != Roster.Currentbot) {
        Storebot();
        renameEntry(Roster.Currentbot, Roster.Botroster.at(std::size_t(Roster.Currentbot)).name);
    }
    Displaybot(chosen);
    Roster.Currentbot = chosen;
}

void TCustomizeform::Updatebotname()
{
    // A name shown for another bot whose display failed is no name for this one.
    if (!mayStore(NameField))
        return;
    Roster.Botroster.at(std::size_t(Roster.Currentbot)).name = Botname->text();
    renameEntry(Roster.Currentbot, Botname->text());
}

void TCustomizeform::tellLastLineKept()
{
    // A long line is cut short: the message only has to let the user find it.
    constexpr int shown = 60;
    QString line = Roster.keptLastLine;
    if (line.size() > shown)
        line = line.first(shown - 3) + QStringLiteral("...");
    QMessageBox message(QMessageBox::NoIcon, applicationTitle(),
                        tr("The last line of %1, \"%2\", holds a bot, but the file's last "
                           "line is never listed. Runbolt keeps that line as it is; to list "
                           "the bot, end the file with one more line.")
                            .arg(rosterFileName(), line),
                        QMessageBox::Ok, this);
    message.setObjectName(QStringLiteral("LastLineMessage"));
    message.exec();
}

void TCustomizeform::AddbuttonClick()
{
    const int added = addBot(Roster);
    if (added < 0)
        return;
    {
        const QSignalBlocker quiet(Botlist);
        Botlist->addItem(Roster.Botroster.at(std::size_t(added)).name);
    }
    Displaybot(added);
    Roster.Currentbot = added;
}

void TCustomizeform::DeletebuttonClick()
{
    const int chosen = selectedEntry();
    // An entry left over in the list after a failed write may stand for no bot at all:
    // an empty roster has nothing to delete.
    if (chosen < 0 || !deleteBot(Roster, chosen))
        return;
    if (Roster.Botcount > 0)
        Displaybot(0);
    Writebotfile(Roster);
    Reloadbots();
}

void TCustomizeform::OKbuttonClick()
{
    Storebot();
    Writebotfile(Roster);
    close();
}

void TCustomizeform::CancelbuttonClick()
{
    close();
}

void TCustomizeform::Updateskillnum()
{
    setCaption(Skillnum, IntToStr(Skillbar->value()));
}

void TCustomizeform::Updateskinum()
{
    setCaption(Skinnumber, IntToStr(Skinbar->value()));
}

void TCustomizeform::Updatehealth()
{
    setCaption(Health, IntToStr(Healthbar->value()));
}
