#pragma once

// The project dialogs as the project session asks them: the save-changes question, the project
// details and options, the project field names, the "Start here" choice and its add-items hint,
// and the exit question. The Qt dialogs implement this in shell/ui/ProjectDlgs; tests answer from
// a script. The default answers never lose work: the save-changes question answers Cancel.

#include <QString>
#include <QStringList>

namespace vt
{

class TPRJInfo;

// Results of the "Start here" dialog.
enum StartHereChoice : int {
    shOpenSaved = 100,  // open a saved project (the open dialog)
    shNewProject = 101, // start a new project
    shReload = 102,     // reload the newest recent file
    shClose = 103,      // close the dialog
};

class ProjectSessionPrompts
{
public:
    virtual ~ProjectSessionPrompts() = default;
    // "Do you want to save your changes?": 6 (Yes), 7 (No) or 2 (Cancel).
    virtual int QuerySaveChanges(const QString& fileName);
    // The project details and options. For a new project (fileName empty) the dialog proposes a
    // name in the project folder and returns it in fileName. True after OK.
    virtual bool EditProjectDetails(TPRJInfo& info, QStringList& notes, QString& fileName);
    // The names of the four project fields (settings 4273-4276); the modal result.
    virtual int ShowPrjFieldNames();
    // The start-up choice, offering to reload reloadName when it is not empty; a StartHereChoice.
    virtual int ShowStartHereDialog(const QString& reloadName);
    // The hint after File New on adding items.
    virtual void ShowAddItemsHint() {}
    // "Exit Vantrose 7?": 6 (Yes) or another answer; askAgain in and out (the dialog's check box).
    virtual int ConfirmExit(const QString& caption, bool& askAgain);
};

// The project dialogs in use (never null: the default answers until the program installs its own).
ProjectSessionPrompts& ProjectPrompts();
// Installs the project dialogs in use; nullptr restores the defaults. Not owned.
void SetProjectPrompts(ProjectSessionPrompts* prompts);

} // namespace vt
