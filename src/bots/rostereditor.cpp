// The Customize bots window's rules: what the user's changes do to the roster.
#include "bots/rostereditor.h"

#include "app/runbolterror.h"
#include "app/settingsstore.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace {

int maximumOf(BotField field)
{
    switch (field) {
    case BotField::Skill:
        return SkillMaximum;
    case BotField::Skin:
        return SkinMaximum;
    default:
        return HealthMaximum;
    }
}

} // namespace

RosterEditor::RosterEditor() = default;

QString RosterEditor::takeLastLineNews()
{
    return std::exchange(m_lastLineNews, QString());
}

BarShown &RosterEditor::bar(BotField field)
{
    switch (field) {
    case BotField::Skill:
        return m_controls.skill;
    case BotField::Skin:
        return m_controls.skin;
    default:
        return m_controls.health;
    }
}

void RosterEditor::typeText(BotField field, const QString &text)
{
    switch (field) {
    case BotField::Name:
        m_controls.name = text;
        break;
    case BotField::Sex:
        m_controls.sex = text;
        break;
    case BotField::Team:
        m_controls.team = text;
        break;
    default:
        return;
    }
    held(field).holdsSlotText = true;
    m_userChanged = true;
}

void RosterEditor::moveBar(BotField field, int position)
{
    if (field != BotField::Skill && field != BotField::Skin && field != BotField::Health)
        return;
    BarShown &moved = bar(field);
    moved.position = std::clamp(position, BarMinimum, maximumOf(field));
    moved.caption = IntToStr(moved.position);
    held(field).holdsSlotText = true;
    m_userChanged = true;
}

// A bar takes the number, brought into its range; its label shows the text unchanged.
void RosterEditor::showNumber(BotField field, const QString &text)
{
    const int number = StrToInt(text);
    bar(field) = {std::clamp(number, BarMinimum, maximumOf(field)), text};
    held(field).holdsSlotText = true;
}

void RosterEditor::Displaybot(int i)
{
    const botnamescfg &bot = m_roster.Botroster.at(std::size_t(i));
    // Until a control is filled it holds what it showed before, not this bot's text.
    m_held.fill({i, false});
    m_userChanged = false;
    m_controls.name = bot.name;
    held(BotField::Name).holdsSlotText = true;
    m_controls.sex = bot.sex;
    held(BotField::Sex).holdsSlotText = true;
    showNumber(BotField::Skill, bot.skill);
    showNumber(BotField::Skin, bot.skin);
    showNumber(BotField::Health, bot.health);
    m_controls.team = bot.team;
    held(BotField::Team).holdsSlotText = true;
}

bool RosterEditor::mayStore(BotField field) const
{
    const Held &control = m_held[std::size_t(field)];
    return m_roster.Currentbot < m_roster.Botcount && control.slot == m_roster.Currentbot &&
           control.holdsSlotText;
}

void RosterEditor::Storebot()
{
    if (!m_userChanged)
        return;
    botnamescfg &bot = m_roster.Botroster.at(std::size_t(m_roster.Currentbot));
    if (mayStore(BotField::Name))
        bot.name = m_controls.name;
    if (mayStore(BotField::Sex))
        bot.sex = m_controls.sex;
    if (mayStore(BotField::Skill))
        bot.skill = IntToStr(m_controls.skill.position);
    if (mayStore(BotField::Skin))
        bot.skin = IntToStr(m_controls.skin.position);
    if (mayStore(BotField::Health))
        bot.health = IntToStr(m_controls.health.position);
    if (mayStore(BotField::Team))
        bot.team = m_controls.team;
}

void RosterEditor::Reloadbots()
{
    m_entries.clear();
    m_chosen = -1;
    ++m_listFillings;
    try {
        Readbotfile(m_roster);
    } catch (const RunboltError &) {
        // The list stays empty: bots it no longer shows (added and cancelled, or kept from
        // an earlier read) must not reach the file with the next OK, so the roster starts
        // over empty. A refusal of writes stays.
        BotRosterTable empty;
        empty.readRefusal = m_roster.readRefusal;
        m_roster = std::move(empty);
        throw;
    }
    if (m_roster.lastLineHoldsNewBot)
        m_lastLineNews = m_roster.lastLine.value_or(QString());
    if (m_roster.Botcount <= 0)
        return;
    for (int i = 0; i < m_roster.Botcount; ++i)
        m_entries.append(m_roster.Botroster.at(std::size_t(i)).name);
    // The first bot is shown, yet no entry is chosen.
    m_roster.Currentbot = 0;
    Displaybot(0);
}

void RosterEditor::renameEntry(int i, const QString &text)
{
    if (i < 0 || i >= m_entries.size())
        throw RunboltError(QCoreApplication::translate("Roster", "List index out of bounds"));
    m_entries[i] = text;
}

void RosterEditor::choose(int entry)
{
    m_chosen = entry;
    if (entry < 0)
        return;
    if (entry != m_roster.Currentbot) {
        Storebot();
        renameEntry(m_roster.Currentbot,
                    m_roster.Botroster.at(std::size_t(m_roster.Currentbot)).name);
    }
    Displaybot(entry);
    m_roster.Currentbot = entry;
}

void RosterEditor::leaveName()
{
    const int current = m_roster.Currentbot;
    if (current < m_roster.Botcount) {
        // A name shown for another bot whose display failed is no name for this one.
        if (!mayStore(BotField::Name))
            return;
        m_roster.Botroster.at(std::size_t(current)).name = m_controls.name;
    }
    renameEntry(current, m_controls.name);
}

void RosterEditor::add()
{
    const int added = addBot(m_roster);
    if (added < 0)
        return;
    m_entries.append(m_roster.Botroster.at(std::size_t(added)).name);
    Displaybot(added);
    m_roster.Currentbot = added;
}

void RosterEditor::deleteChosen()
{
    // An entry left over in the list after a failed write may stand for no bot at all:
    // an empty roster has nothing to delete.
    if (m_chosen < 0 || !deleteBot(m_roster, m_chosen))
        return;
    if (m_roster.Botcount > 0)
        Displaybot(0);
    Writebotfile(m_roster);
    Reloadbots();
}

void RosterEditor::confirm()
{
    Storebot();
    Writebotfile(m_roster);
}
