// The Manage setups window (File, Setups, "Manage setups…"): the saved setups in a list,
// to rename, delete, export to a file of their own and import from one. It also holds
// what saving a setup asks the user: a name, and whether to replace a setup of that name.
#pragma once

#include <QWidget>
#include <optional>

class QListWidget;
class QPushButton;
struct Setup;
struct SetupProblem;

// Tells the user, in a warning box named "SetupProblemsMessage", what could not be read
// in a setup, when anything could not.
void reportSetupProblems(QWidget *parent, const QString &name, const QList<SetupProblem> &problems);

// Asks for a setup's name, with the initial text given, until the user gives one a setup
// may have or cancels (nothing then). The dialog is named "Setupname".
std::optional<QString> askSetupName(QWidget *parent, const QString &caption,
                                    const QString &initial);

// Asks whether the setup of that name is to be replaced; the box is named
// "ReplaceSetupQuestion" and No is its default.
bool askReplaceSetup(QWidget *parent, const QString &name);

// Saves the setup under a name the user gives; a name in use asks before the setup of
// that name is replaced. Gives the name saved under, or nothing when the user cancelled.
std::optional<QString> saveSetupAs(QWidget *parent, const Setup &setup);

class TManagesetups : public QWidget
{
    Q_OBJECT

public:
    explicit TManagesetups(QWidget *parent = nullptr);

protected:
    // Every showing lists the setups as stored now.
    void showEvent(QShowEvent *event) override;

private:
    void RenamebuttonClick();
    void DeletebuttonClick();
    void ExportbuttonClick();
    void ImportbuttonClick();
    void SetuplistChange();
    // Lists the stored setups, the one of that name selected (else the first).
    void fillList(const QString &selected = {});
    // The selected setup's name, or empty.
    QString selectedName() const;

    QListWidget *Setuplist;
    QPushButton *Renamebutton;
    QPushButton *Deletebutton;
    QPushButton *Exportbutton;
    QPushButton *Importbutton;
    QPushButton *Closebutton;
};
