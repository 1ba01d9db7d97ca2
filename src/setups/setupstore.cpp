/*
 * Stores, finds and reads setups through one platform backend, made on first use, and checks each
 * name before storing under it. Each call reads the backend afresh and then matches the name by
 * folding, so the name the caller spells is mapped to the name as stored before a remove or a
 * rename. exportTo writes one setup as a setups file with a single section, and readSetupFile
 * reads such a file back and requires exactly one setup with a valid name. setupProblemReport
 * turns a reading's problems into a message for the user.
 */
#include "setups/setupstore.h"

#include "app/runbolterror.h"
#include "platform/platform.h"
#include "setups/setupsbackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

constexpr qint64 LargestSetupFile = 64 * 1024;

SetupsBackend &backend()
{
    // A function-local static: made on the first call and kept until the program ends.
    static const std::unique_ptr<SetupsBackend> platformBackend = makePlatformSetupsBackend();
    return *platformBackend;
}

void checkName(const QString &name)
{
    const QString problem = setupNameProblem(name);
    if (!problem.isEmpty())
        throw RunboltError(problem);
}

QString shown(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

RunboltError unknownSetup(const QString &name)
{
    return RunboltError(
        QCoreApplication::translate("Setups", "There is no setup named \"%1\"").arg(name));
}

// Sorted by the folded names compared for the locale, whatever order the backend stores them in.
QStringList SetupStore::names() const
{
    QStringList list;
    for (const StoredSetup &setup : backend().read())
        list.append(setup.name);
    std::sort(list.begin(), list.end(), [](const QString &a, const QString &b) {
        return QString::localeAwareCompare(a.toCaseFolded(), b.toCaseFolded()) < 0;
    });
    return list;
}

std::optional<StoredSetup> SetupStore::find(const QString &name) const
{
    const QString folded = foldedSetupName(name);
    for (const StoredSetup &setup : backend().read()) {
        if (foldedSetupName(setup.name) == folded)
            return setup;
    }
    return std::nullopt;
}

SetupReading SetupStore::read(const QString &name) const
{
    const std::optional<StoredSetup> stored = find(name);
    if (!stored)
        throw unknownSetup(name);
    // firstLine makes each problem name the line where it sits in the store.
    return readSetupText(stored->text, stored->firstLine);
}

void SetupStore::save(const QString &name, const Setup &setup)
{
    checkName(name);
    backend().put(name, writeSetupText(setup));
}

void SetupStore::put(const StoredSetup &setup)
{
    checkName(setup.name);
    backend().put(setup.name, setup.text);
}

// The new name must pass the name rules and must not be taken by another setup; a change of case
// only, such as "foo" to "Foo", is allowed, because find(to) would find the setup being renamed.
void SetupStore::rename(const QString &from, const QString &to)
{
    checkName(to);
    const std::optional<StoredSetup> stored = find(from);
    if (!stored)
        throw unknownSetup(from);
    if (foldedSetupName(from) != foldedSetupName(to) && find(to))
        throw RunboltError(
            QCoreApplication::translate("Setups", "There is a setup named \"%1\" already").arg(to));
    // The backend is handed the name as stored, whatever case the caller spelt it in.
    backend().rename(stored->name, to);
}

// A name with no setup is not an error here.
void SetupStore::remove(const QString &name)
{
    if (const std::optional<StoredSetup> stored = find(name))
        backend().remove(stored->name);
}

void SetupStore::exportTo(const QString &name, const QString &path) const
{
    const std::optional<StoredSetup> stored = find(name);
    if (!stored)
        throw unknownSetup(name);
    // The file begins with a comment line, and put then adds the setup as the only section after
    // it.
    SetupsFile file = SetupsFile::parse("# Runbolt setup\n");
    file.put(stored->name, stored->text);
    switch (platform().replaceFile(path, file.bytes(), FileSync::Durable)) {
    case FileReplaced::Replaced:
        return;
    case FileReplaced::LinkAtName:
        throw RunboltError(QCoreApplication::translate(
                               "Setups",
                               "%1 is a link; Runbolt does not write through links. Choose "
                               "another name")
                               .arg(shown(path)));
    case FileReplaced::CannotCreate:
        throw RunboltError::cannotCreate(shown(path));
    case FileReplaced::WriteFailed:
        break;
    }
    throw RunboltError::streamWrite();
}

QString SetupStore::location()
{
    return backend().location();
}

StoredSetup readSetupFile(const QString &path)
{
    // The same read that the setups file gets, with a lower size limit.
    const FileRead read = platform().readRegularFile(path, LargestSetupFile);
    switch (read.outcome) {
    case FileRead::Read:
        break;
    case FileRead::CannotOpen:
        throw RunboltError::cannotOpen(shown(path));
    case FileRead::NotRegular:
        throw RunboltError(
            QCoreApplication::translate(
                "Setups", "%1 is not a regular file; Runbolt reads only regular files")
                .arg(shown(path)));
    case FileRead::TooLarge:
        throw RunboltError(QCoreApplication::translate(
                               "Setups", "%1 is larger than 64 KiB, more than a setup file holds")
                               .arg(shown(path)));
    }
    // An editor may have put a byte order mark before the header.
    QByteArray bytes = read.bytes;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QList<StoredSetup> setups = SetupsFile::parse(bytes).setups();
    // setups() lists one setup per name, so two sections of the same name count as one here.
    if (setups.size() != 1)
        // Only none or several reach here.
        throw RunboltError(QCoreApplication::translate(
                               "Setups", "%1 holds %2 setups; a setup file holds exactly one")
                               .arg(shown(path))
                               .arg(setups.size()));
    // The name is checked here because it is the name the setup would be stored under.
    const QString problem = setupNameProblem(setups.first().name);
    if (!problem.isEmpty())
        throw RunboltError(
            QCoreApplication::translate("Setups", "%1: %2").arg(shown(path), problem));
    return setups.first();
}

QString setupProblemReport(const QString &name, const QList<SetupProblem> &problems)
{
    if (problems.isEmpty())
        return {};
    // Empty when there are no problems; otherwise a heading that names the setup and the store,
    // then one line for each problem.
    QString report =
        QCoreApplication::translate(
            "Setups", "Runbolt cannot read everything in the setup \"%1\" (%2); the first "
                      "run's value stands in for each value named here:")
            .arg(name, shown(SetupStore::location()));
    for (const SetupProblem &problem : problems) {
        report += QLatin1Char('\n');
        report += problem.line > 0 ? QCoreApplication::translate("Setups", "Line %1: %2")
                                         .arg(problem.line)
                                         .arg(problem.reason)
                                   : problem.reason;
    }
    return report;
}
