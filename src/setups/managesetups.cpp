/*
 * Dialog helpers and the window that manage the setups kept in a SetupStore. Saving goes through
 * askSetupName, which asks again until setupNameProblem accepts the name or the user cancels, and
 * then through askReplaceSetup when the store already holds that name. The window lists the
 * store's names; each button reads the current row's name, acts on a new SetupStore and refills
 * the list. The list is refilled each time the window is shown, and the Rename, Delete and Export
 * buttons are enabled only while a row is current.
 */
#include "setups/managesetups.h"

#include "app/errorreport.h"
#include "app/formkit.h"
#include "setups/setupstore.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeySequence>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

// Shared by the export and import dialogs; tr() translates it again on each call.
QString fileFilter()
{
    return TManagesetups::tr("Setup files (*.txt);;All files (*)");
}

// Tells what could not be read in a setup, when anything could not.
} // namespace

// An empty report means nothing went wrong, and then no message is shown.
void reportSetupProblems(QWidget *parent, const QString &name, const QList<SetupProblem> &problems)
{
    const QString report = setupProblemReport(name, problems);
    if (!report.isEmpty())
        showMessage(QMessageBox::Warning, applicationTitle(), report, "SetupProblemsMessage",
                    parent);
}

// A rejected name is shown again in the next dialog so it can be corrected: "  a/b " comes back
// trimmed as "a/b" beside the warning. Cancelling at any round gives std::nullopt.
std::optional<QString> askSetupName(QWidget *parent, const QString &caption, const QString &initial)
{
    QString name = initial;
    for (;;) {
        QInputDialog dialog(parent);
        dialog.setObjectName(QStringLiteral("Setupname"));
        dialog.setWindowTitle(caption);
        dialog.setLabelText(TManagesetups::tr("&Name of the setup:"));
        dialog.setTextValue(name);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        name = dialog.textValue().trimmed();
        const QString problem = setupNameProblem(name);
        if (problem.isEmpty())
            return name;
        showMessage(QMessageBox::Warning, caption, problem, "SetupNameMessage", parent);
    }
}

bool askReplaceSetup(QWidget *parent, const QString &name)
{
    QMessageBox box(
        QMessageBox::Question, applicationTitle(),
        TManagesetups::tr("There is a setup named \"%1\" already. Replace it?").arg(name),
        QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("ReplaceSetupQuestion"));
    // With No as the default button, pressing Enter keeps the existing setup.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Gives the name the setup was stored under, or std::nullopt when the user cancelled either
// question.
std::optional<QString> saveSetupAs(QWidget *parent, const Setup &setup)
{
    const std::optional<QString> name =
        askSetupName(parent, TManagesetups::tr("Save setup as"), QString());
    if (!name)
        return std::nullopt;
    SetupStore store;
    if (const std::optional<StoredSetup> taken = store.find(*name)) {
        if (!askReplaceSetup(parent, taken->name))
            return std::nullopt;
        // The setup keeps the name as it was spelt.
        store.save(taken->name, setup);
        // The returned name is the one find matched, which can be spelt differently from the typed
        // one.
        return taken->name;
    }
    store.save(*name, setup);
    return name;
}

// Qt::Window makes this a window of its own, though it has a parent.
TManagesetups::TManagesetups(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Managesetups"));
    setWindowTitle(tr("Manage setups"));
    Setuplist = named(new QListWidget(this), "Setuplist");
    Setuplist->setToolTip(tr("The saved setups; choose one under File, Setups"));
    Renamebutton = named(new QPushButton(tr("&Rename…"), this), "Renamebutton");
    Renamebutton->setToolTip(tr("Give the selected setup another name"));
    Deletebutton = named(new QPushButton(tr("&Delete"), this), "Deletebutton");
    Deletebutton->setToolTip(tr("Delete the selected setup"));
    Exportbutton = named(new QPushButton(tr("&Export…"), this), "Exportbutton");
    Exportbutton->setToolTip(tr("Write the selected setup into a file of its own, to share it"));
    Importbutton = named(new QPushButton(tr("&Import…"), this), "Importbutton");
    Importbutton->setToolTip(tr("Add a setup from a file exported before"));
    Closebutton = named(new QPushButton(tr("&Close"), this), "Closebutton");

    connect(Renamebutton, &QPushButton::clicked, this,
            handler(this, &TManagesetups::RenamebuttonClick));
    connect(Deletebutton, &QPushButton::clicked, this,
            handler(this, &TManagesetups::DeletebuttonClick));
    connect(Exportbutton, &QPushButton::clicked, this,
            handler(this, &TManagesetups::ExportbuttonClick));
    connect(Importbutton, &QPushButton::clicked, this,
            handler(this, &TManagesetups::ImportbuttonClick));
    connect(Setuplist, &QListWidget::currentRowChanged, this,
            handler(this, &TManagesetups::SetuplistChange));
    connect(Closebutton, &QPushButton::clicked, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this,
            &QWidget::close);

    auto *buttons = new QVBoxLayout;
    for (QPushButton *button :
         {Renamebutton, Deletebutton, Exportbutton, Importbutton, Closebutton}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    // Index 4 falls after Import, so the stretch pushes Close to the bottom of the column.
    buttons->insertStretch(4);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(Setuplist, 1);
    layout->addLayout(buttons);
    resize(380, 240);
}

void TManagesetups::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The row selected before is kept on each showing; on the first showing nothing is selected,
    // so the first row is chosen.
    reportErrors([this] { fillList(selectedName()); });
}

void TManagesetups::fillList(const QString &selected)
{
    Setuplist->clear();
    const QStringList names = SetupStore().names();
    Setuplist->addItems(names);
    // When no name matches, the first row is current. Names are compared in folded form, so
    // selecting "work" picks the stored "Work".
    qsizetype row = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (foldedSetupName(names.at(i)) == foldedSetupName(selected))
            row = i;
    }
    // -1 leaves no row current in an empty list. SetuplistChange is called directly, so the
    // buttons match the row even when setting it emits no currentRowChanged.
    Setuplist->setCurrentRow(names.isEmpty() ? -1 : int(row));
    SetuplistChange();
}

QString TManagesetups::selectedName() const
{
    const QListWidgetItem *item = Setuplist->currentItem();
    return item == nullptr ? QString() : item->text();
}

void TManagesetups::SetuplistChange()
{
    const bool any = Setuplist->currentItem() != nullptr;
    Renamebutton->setEnabled(any);
    Deletebutton->setEnabled(any);
    Exportbutton->setEnabled(any);
}

void TManagesetups::RenamebuttonClick()
{
    // Empty when no row is current.
    const QString from = selectedName();
    if (from.isEmpty())
        return;
    const std::optional<QString> to = askSetupName(this, tr("Rename setup"), from);
    if (!to)
        return;
    SetupStore().rename(from, *to);
    // The renamed setup stays selected.
    fillList(*to);
}

void TManagesetups::DeletebuttonClick()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    QMessageBox box(QMessageBox::Question, applicationTitle(),
                    tr("Delete the setup \"%1\"?").arg(name), QMessageBox::Yes | QMessageBox::No,
                    this);
    box.setObjectName(QStringLiteral("DeleteSetupQuestion"));
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes)
        return;
    SetupStore().remove(name);
    fillList();
}

void TManagesetups::ExportbuttonClick()
{
    const QString name = selectedName();
    if (name.isEmpty())
        return;
    // The suggested file is the setup's name with ".txt" in the home folder.
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export setup"), QDir::home().filePath(name + QStringLiteral(".txt")),
        fileFilter());
    if (path.isEmpty())
        return;
    SetupStore().exportTo(name, path);
}

void TManagesetups::ImportbuttonClick()
{
    const QString path =
        QFileDialog::getOpenFileName(this, tr("Import setup"), QDir::homePath(), fileFilter());
    if (path.isEmpty())
        return;
    StoredSetup imported = readSetupFile(path);
    SetupStore store;
    if (const std::optional<StoredSetup> taken = store.find(imported.name)) {
        if (!askReplaceSetup(this, taken->name))
            return;
        // Replaced in its place, under the name as it was spelt.
        imported.name = taken->name;
    }
    store.put(imported);
    fillList(imported.name);
    // The problems are found by reading the imported text again, after the list shows the new
    // setup.
    reportSetupProblems(this, imported.name, readSetupText(imported.text).problems);
}
