#include "setups/setup.h"

#include "app/settingsfile.h"
#include "app/settingsstore.h"

#include <QCoreApplication>
#include <QHash>
#include <variant>

namespace {

// Where a value of the text form lives in a Setup, and the range of a number.
struct FlagAt
{
    // Index into both Setup::flags and DeathmatchFlags.
    int index;
};
using Member = std::variant<bool Setup::*, int Setup::*, QString Setup::*, FlagAt>;

// least and most are read only for int members; other kinds leave them at 0.
struct Field
{
    // Written before "=" and matched without regard to case when read.
    QString name;
    Member member;
    int least = 0;
    int most = 0;
};

// Every value of a setup, in the order the writer puts them.
const QList<Field> &fields()
{
    // Built once on first use; readSetupText keeps pointers into it, which stay valid because the
    // list is never changed afterwards.
    static const QList<Field> all = [] {
        const auto name = [](const StoredValue &value) { return latin1(value.name); };
        QList<Field> list{
            {name(Stored::Botbar), &Setup::Botbar, 0, 31},
            {name(Stored::Mapbox), &Setup::Mapbox},
            {name(Stored::Usecustommaps), &Setup::Usecustommaps},
            {name(Stored::Useteamplay), &Setup::Useteamplay},
            {name(Stored::Usefastweapons), &Setup::Usefastweapons},
            {name(Stored::Useviewableweapons), &Setup::Useviewableweapons},
            {name(Stored::Useixopath), &Setup::Useixopath},
            {name(Stored::Deathmatch), &Setup::Deathmatch},
        };
        // One field per deathmatch flag, in the flags' own order and under each flag's own name,
        // between Deathmatch and Uselimits.
        for (int i = 0; i < FlagCount; ++i)
            list.append({DeathmatchFlags[std::size_t(i)].name(), FlagAt{i}});
        list.append({
            {name(Stored::Uselimits), &Setup::Uselimits},
            {name(Stored::Fragcheckbox), &Setup::Fragcheckbox},
            {name(Stored::Fragbar), &Setup::Fragbar, LimitMinimum, LimitMaximum},
            {name(Stored::Timecheckbox), &Setup::Timecheckbox},
            {name(Stored::Timebar), &Setup::Timebar, LimitMinimum, LimitMaximum},
            {QStringLiteral("Playerteam"), &Setup::Playerteam},
        });
        return list;
    }();
    return all;
}

// A line that is empty, holds only blanks, or begins with ";" or "#" after its blanks carries no
// value.
bool isComment(QByteArrayView line)
{
    const QByteArrayView trimmed = line.trimmed();
    return trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#');
}

// Only plain decimal digits are a number here: the writer writes nothing else.
std::optional<int> plainNumber(QByteArrayView spelling, int least, int most)
{
    // At most two digits are read, so no value above 99 can be read whatever most is, and "031" is
    // refused although it means 31.
    if (spelling.isEmpty() || spelling.size() > 2)
        return std::nullopt;
    int number = 0;
    for (const char digit : spelling) {
        if (digit < '0' || digit > '9')
            return std::nullopt;
        // For example, "31" gives 3*10+1 = 31, which Botbar's range of 0 to 31 accepts; "32"
        // passes this loop and is refused by the range check below.
        number = number * 10 + (digit - '0');
    }
    if (number < least || number > most)
        return std::nullopt;
    return number;
}

// Takes one value's spelling into the setup, or says why it cannot.
QString takeValue(Setup &setup, const Field &field, QByteArrayView spelling)
{
    // Blanks around a flag or a number are a person's editing, not a different value.
    if (!std::holds_alternative<QString Setup::*>(field.member))
        spelling = spelling.trimmed();
    // Flags and bools accept only exactly "0" or "1"; "true" or "2" is a problem, and the setup
    // keeps its earlier value.
    if (const auto *flag = std::get_if<FlagAt>(&field.member)) {
        if (spelling != "0" && spelling != "1")
            return QCoreApplication::translate("Setups", "%1 is neither 0 nor 1").arg(field.name);
        setup.flags[std::size_t(flag->index)] = spelling == "1";
    } else if (const auto *on = std::get_if<bool Setup::*>(&field.member)) {
        if (spelling != "0" && spelling != "1")
            return QCoreApplication::translate("Setups", "%1 is neither 0 nor 1").arg(field.name);
        setup.*(*on) = spelling == "1";
    } else if (const auto *number = std::get_if<int Setup::*>(&field.member)) {
        const std::optional<int> value = plainNumber(spelling, field.least, field.most);
        if (!value)
            return QCoreApplication::translate("Setups", "%1 is not a number from %2 to %3")
                .arg(field.name)
                .arg(field.least)
                .arg(field.most);
        setup.*(*number) = *value;
    } else {
        // Texts are not trimmed, so blanks around a text are left for decodeSettingsText to judge.
        const std::optional<QString> text = decodeSettingsText(spelling);
        if (!text)
            return QCoreApplication::translate("Setups", "%1 is not a text Runbolt can read")
                .arg(field.name);
        setup.*std::get<QString Setup::*>(field.member) = *text;
    }
    // An empty result means the value was taken.
    return {};
}

// The inverse of takeValue: bools and flags as "0" or "1", numbers in decimal, texts through
// encodeSettingsText.
QByteArray spelling(const Setup &setup, const Field &field)
{
    if (const auto *flag = std::get_if<FlagAt>(&field.member))
        return setup.flags[std::size_t(flag->index)] ? "1" : "0";
    if (const auto *on = std::get_if<bool Setup::*>(&field.member))
        return setup.*(*on) ? "1" : "0";
    if (const auto *number = std::get_if<int Setup::*>(&field.member))
        return QByteArray::number(setup.*(*number));
    return encodeSettingsText(setup.*std::get<QString Setup::*>(field.member));
}

} // namespace

// Used as the member initializer of Setup::flags, so a fresh Setup starts with each flag as its
// DeathmatchFlags entry gives it.
FlagStates Setup::initialFlagStates()
{
    FlagStates states{};
    for (int i = 0; i < FlagCount; ++i)
        states[std::size_t(i)] = DeathmatchFlags[std::size_t(i)].initiallyChecked();
    return states;
}

// Gives no header and no comments, only the values; for example, a field named N that holds 5
// gives the line "N=5".
QByteArray writeSetupText(const Setup &setup)
{
    QByteArray text;
    for (const Field &field : fields())
        text += field.name.toLatin1() + '=' + spelling(setup, field) + '\n';
    return text;
}

SetupReading readSetupText(const QByteArray &text, int firstLine)
{
    SetupReading reading;
    QHash<QString, int> found; // folded name -> its line
    // A text that ends in "\n" yields an empty last piece, which isComment skips.
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArrayView line = lines.at(i);
        // Lets lines that end in "\r\n" be read like lines that end in "\n".
        if (line.endsWith('\r'))
            line.chop(1);
        const int number = firstLine + int(i);
        if (isComment(line))
            continue;
        // Only the first "=" splits, so a text value may itself hold "=".
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) {
            reading.problems.append(
                {number, QCoreApplication::translate("Setups", "not a value (no \"=\")")});
            continue;
        }
        const QString name = QString::fromUtf8(line.first(equals).trimmed());
        const Field *field = nullptr;
        for (const Field &candidate : fields()) {
            if (candidate.name.compare(name, Qt::CaseInsensitive) == 0)
                field = &candidate;
        }
        if (field == nullptr) {
            reading.problems.append(
                {number,
                 QCoreApplication::translate("Setups", "%1 is not a value of a setup").arg(name)});
            continue;
        }
        // Repeats are spotted by the table's own name, folded, so "N" and "n" count as the same
        // value; the first one is kept.
        const QString folded = foldedSettingsName(field->name);
        if (found.contains(folded)) {
            reading.problems.append(
                {number, QCoreApplication::translate("Setups",
                                                     "%1 is given a second time, first on line %2")
                             .arg(field->name)
                             .arg(found.value(folded))});
            continue;
        }
        // Recorded before the value is taken, so a value that fails is not also reported missing,
        // and a later repeat of it is still a repeat.
        found.insert(folded, number);
        const QString problem = takeValue(reading.setup, *field, line.sliced(equals + 1));
        if (!problem.isEmpty())
            reading.problems.append({number, problem});
    }
    // Unknown names and lines without "=" never reach found, so they cannot stand in for a field.
    for (const Field &field : fields()) {
        if (!found.contains(foldedSettingsName(field.name)))
            reading.problems.append(
                {0, QCoreApplication::translate("Setups", "%1 is missing").arg(field.name)});
    }
    return reading;
}

QString setupNameProblem(const QString &name)
{
    // The checks run in order and only the first one that fails is reported; for example, " " is
    // reported as having no name, not as beginning with a blank.
    if (name.trimmed().isEmpty())
        return QCoreApplication::translate("Setups", "A setup needs a name");
    if (name.trimmed() != name)
        return QCoreApplication::translate("Setups",
                                           "A setup's name must not begin or end with a blank");
    // Counts UTF-16 code units, as QString::size does.
    if (name.size() > LongestSetupName)
        return QCoreApplication::translate("Setups",
                                           "A setup's name may be at most %1 characters long")
            .arg(LongestSetupName);
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control || c == QLatin1Char('[') ||
            c == QLatin1Char(']') || c == QLatin1Char('/') || c == QLatin1Char('\\'))
            return QCoreApplication::translate(
                "Setups", "A setup's name must not hold a line break, a control character, "
                          "\"[\", \"]\", \"/\" or \"\\\"");
    }
    return {};
}

QString foldedSetupName(const QString &name)
{
    // Every comparison of setup names in the store and in the setups file goes through this
    // folding.
    return name.toCaseFolded();
}
