#pragma once

// Everything the program says to the user outside its own forms goes through this interface:
// the standard message box, the message dialogs centred on the main window, the flash message
// and the file dialogs. Headless code (calculations, file code, configuration) calls only this;
// the Qt implementation lives in core/ui, tests use a recording fake, and the headless report
// tool answers every question with its default and writes the text to standard error.

#include <QString>
#include <QStringList>

namespace vt
{

// Modal results, numbered as the program's stored answers expect.
enum ModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
    mrClose = 8,
    mrHelp = 9,
    mrAll = 12,
    mrNoToAll = 13,
    mrYesToAll = 14,
};

// Common buttons of the standard message box and the message dialogs (a set).
enum PromptButton : unsigned {
    pbOk = 1u << 0,
    pbYes = 1u << 1,
    pbNo = 1u << 2,
    pbCancel = 1u << 3,
    pbRetry = 1u << 4,
    pbClose = 1u << 5,
    pbAbort = 1u << 6,
    pbIgnore = 1u << 7,
    pbHelp = 1u << 8,
    pbAll = 1u << 9,
    pbNoToAll = 1u << 10,
    pbYesToAll = 1u << 11,
};
using PromptButtons = unsigned;

enum class PromptIcon { None, Warning, Information, Question, Error };

// Dialog types of the centred message dialogs.
enum class MsgDlgType { Warning, Error, Information, Confirmation, Custom };

struct TaskMessageArgs {
    QString title;
    QString text;
    QString footer; // empty: none
    PromptButtons buttons = pbOk;
    PromptIcon icon = PromptIcon::Warning;
    int helpContext = 0;   // 0: no help
    QString expandedText;  // empty: none ("More" expands it)
    int timeToLiveSec = 0; // > 0: answers itself with the default button after this many seconds
};

// The open and save dialogs. filter: the program's comma-separated pairs, each a display name
// followed by its masks ("Vantrose projects,*.vt7,All files,*.*").
struct FileDialogArgs {
    QString title;
    QString defaultFolder;    // the folder the dialog opens in (empty: the dialog's own choice)
    QString fileName;         // the name proposed (may carry a folder)
    QString defaultExtension; // without the dot; added to a typed name that has none
    QString filter;
    bool mustExist = true;    // open dialog: the chosen file (and its folder) must exist
    bool multiSelect = false; // open dialog: several files may be chosen
};

class UserPrompts
{
public:
    virtual ~UserPrompts() = default;

    // The standard message box; returns the modal result, 0 when it could not be shown.
    virtual int taskMessage(const TaskMessageArgs& args) = 0;
    // A message dialog centred on the main window; returns the modal result.
    virtual int messageDlgCentred(const QString& text, MsgDlgType type, PromptButtons buttons,
                                  int helpContext) = 0;
    // The one question every item editor asks about changes it has not applied (on its Close and
    // Escape, another page or item, File > Exit, New, Open and Close): mrYes "Apply changes", mrNo
    // "Abandon changes", mrCancel "Cancel" (the editor stays as it is, nothing applied or lost).
    // The base class asks it as a centred confirmation with Yes, No and Cancel.
    virtual int confirmChanges(const QString& caption, const QString& message, int helpContext);
    // The two-line flash message; durationMs <= 0 takes the flash time setting.
    virtual void flashMessage(const QString& line1, const QString& line2, int durationMs) = 0;
    // Removes any flash message on screen; true when one was removed.
    virtual bool killFlashMessages() = 0;
    // File dialogs. filter: the program's comma-separated pairs "Description,*.ext,...".
    // An empty result (or list) means the user cancelled.
    virtual QString askOpenFileName(const QString& title, const QString& filter,
                                    const QString& initialPath) = 0;
    virtual QStringList askOpenFileNames(const QString& title, const QString& filter,
                                         const QString& initialPath) = 0;
    virtual QString askSaveFileName(const QString& title, const QString& filter,
                                    const QString& initialPath) = 0;

    // The full open dialog: every chosen file, in order (empty: cancelled). The base class maps
    // it onto askOpenFileName(s) with the default folder and proposed name as the initial path.
    virtual QStringList openFileDialog(const FileDialogArgs& args);
    // The full save dialog: the chosen file (empty: cancelled).
    virtual QString saveFileDialog(const FileDialogArgs& args);
    // A one-line text question (a script's InputQuery and ReadLn): true with `value` changed when
    // the user answered OK; false, `value` unchanged, when cancelled. Without a user: cancelled.
    virtual bool inputQuery(const QString& caption, const QString& prompt, QString& value) { return false; }
    // True while a flash message is on screen.
    virtual bool flashShowing() const { return false; }
    // Returns when no flash message is on screen any more. User input is not processed while it
    // waits (timers and paints are). Nothing to wait for without a screen.
    virtual void waitFlashMessage() {}
};

// The initial path of a file dialog: the proposed name inside the default folder (a name that
// carries its own folder is kept as it is).
QString FileDialogInitialPath(const FileDialogArgs& args);

// The answering policy of a run without a user (the headless report tool, start-up before the
// main window): every question gets its default, every text goes to standard error (a message
// box's expanded text too, each of its lines indented under the box's line).
class DefaultAnswerPrompts : public UserPrompts
{
public:
    int taskMessage(const TaskMessageArgs& args) override;
    int messageDlgCentred(const QString& text, MsgDlgType type, PromptButtons buttons,
                          int helpContext) override;
    void flashMessage(const QString& line1, const QString& line2, int durationMs) override;
    bool killFlashMessages() override { return false; }
    QString askOpenFileName(const QString&, const QString&, const QString&) override { return {}; }
    QStringList askOpenFileNames(const QString&, const QString&, const QString&) override { return {}; }
    QString askSaveFileName(const QString&, const QString&, const QString&) override { return {}; }

    // The default button of a button set: OK, else Yes, else Close, else the first given.
    static int defaultAnswer(PromptButtons buttons);
};

// The prompts in use (never null: DefaultAnswerPrompts until the program installs its own).
UserPrompts& Prompts();
// Installs the prompts in use; nullptr restores the default-answer policy. Not owned.
void SetPrompts(UserPrompts* prompts);

} // namespace vt
