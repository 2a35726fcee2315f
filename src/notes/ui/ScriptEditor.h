#pragma once

// The script editor ("SCRIPT EDITOR"): modal editing and test runs of an item's Pascal script
// (the load notes of a beam when they hold script). EditScriptBuffer opens it on a copy of the
// lines; OK (or "Apply changes" at the close question) hands the edited lines back.
//
// Test script runs the editor's text in the program's script interpreter with the item's script
// values (wmSetScripterVars), "Output" and "Summary" as the script's lists, and "WindowTitle" and
// "PrjMgrLine" bound to scratch texts so a test run never changes the item. The output is shown
// as report markup; an error goes to the "Script error" box and the caret to its position.

#include "platform/script/ScriptEngine.h"
#include "project/ItemTypes.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace vt
{

class TOVViewPane;
class TScriptFindDialog;
class TScriptMemo;

class TScriptEditor : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 100071;
    enum Page { pgOutput = 0, pgVariables = 1, pgUseful = 2, pgLibrary = 3 };

    explicit TScriptEditor(QWidget* parent = nullptr);
    ~TScriptEditor() override;

    // The item whose script values a run receives (0: the project's first beam) and its kind.
    int ItemId() const { return itemId_; }
    TItemTypes What() const { return fWhat_; }
    // Binds the editor to lines of item `id`; a caption makes the form caption "Editing <caption>".
    void Start(const QString& caption, const QStringList& lines, int id, TItemTypes what);

    // The lines handed in, and the editor's lines once the close question has run.
    const QStringList& Buffer() const { return buffer_; }
    bool TextChanged() const { return fTextChanged_; }
    QString CoreCaption() const { return coreCaption_; }
    QStringList EditorLines() const;
    // The form's modal result (mrOk or mrCancel).
    int ModalResult() const { return modalResult_; }

    // Rebuilds the variables page.
    void ShowVars();
    // Rebuilds the library and useful-functions pages for the form's width.
    void BuildReferencePanes();
    int LibraryColumns() const { return libraryColumns_; }
    // "Test script"; false when the script failed.
    bool TestScript();
    // Moves the caret to the "position <row>,<col>" a message names; false when it names none.
    bool GoToMessagePosition(const QString& message);
    void LoadFromDisk();
    void SaveToDisk();
    void UseNote(bool append);
    void ChooseFont();
    void ShowFindDialog();
    // The outline tree as it is now (rebuilt after every change).
    void RebuildOutline();

    TScriptMemo* Memo() const { return memo_; }
    QTreeWidget* Outline() const { return outline_; }
    QTabWidget* Pages() const { return pages_; }
    TOVViewPane* OutputPane() const { return vpOutput_; }
    TOVViewPane* VariablesPane() const { return vpVars_; }
    TOVViewPane* LibraryPane() const { return vpLibrary_; }
    QPlainTextEdit* UsefulPane() const { return memUseful_; }
    QPushButton* OKButton() const { return btOK_; }
    QPushButton* CloseButton() const { return btClose_; }
    QPushButton* TestButton() const { return btTest_; }
    QPushButton* HelpButton() const { return btHelp_; }
    QToolButton* UndoButton() const { return sbUndo_; }
    QToolButton* RedoButton() const { return sbRedo_; }
    QToolButton* FontButton() const { return btFont_; }
    QComboBox* NoteBox() const { return cbNotes_; }
    QToolButton* UseNoteButton() const { return sbUseNote_; }
    QToolButton* AddNoteButton() const { return sbAddNote_; }
    QLabel* CursorLabel() const { return lbCursor_; }
    TScriptFindDialog* FindDialog() const { return findDlg_; }
    // The script's "Summary" list (kept between test runs, never shown).
    const QStringList& Summary() const { return tsScriptSummary_; }
    const QStringList& Output() const { return tsScriptOut_; }

    void reject() override;

signals:
    void helpRequested(int helpContext);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildTopBar(QWidget* bar);
    void buildPages();
    void setTextChanged(bool value);
    void textEdited();
    void showCursor();
    void setFontHint();
    void setMemoLines(const QStringList& lines);
    void setOutputFonts();

    int itemId_ = 0;
    TItemTypes fWhat_ = Nul;
    QStringList buffer_;
    bool fTextChanged_ = false;
    bool loading_ = false;
    QString coreCaption_ = QStringLiteral("SCRIPT EDITOR");
    int modalResult_ = 2; // mrCancel
    int libraryColumns_ = 0;
    QStringList tsScriptOut_;
    QStringList tsScriptSummary_;
    script::ScriptEngine engine_;

    TScriptMemo* memo_ = nullptr;
    QTreeWidget* outline_ = nullptr;
    QSplitter* hSplit_ = nullptr;
    QSplitter* vSplit_ = nullptr;
    QTabWidget* pages_ = nullptr;
    TOVViewPane* vpOutput_ = nullptr;
    TOVViewPane* vpVars_ = nullptr;
    TOVViewPane* vpLibrary_ = nullptr;
    QPlainTextEdit* memUseful_ = nullptr;
    QPushButton* btOK_ = nullptr;
    QPushButton* btClose_ = nullptr;
    QPushButton* btTest_ = nullptr;
    QPushButton* btHelp_ = nullptr;
    QToolButton* btFont_ = nullptr;
    QToolButton* sbFont_ = nullptr;
    QToolButton* sbUndo_ = nullptr;
    QToolButton* sbRedo_ = nullptr;
    QToolButton* sbUseNote_ = nullptr;
    QToolButton* sbAddNote_ = nullptr;
    QComboBox* cbNotes_ = nullptr;
    QLabel* lbCursor_ = nullptr;
    TScriptFindDialog* findDlg_ = nullptr;
};

// The open script editor; null when none.
TScriptEditor* CurrentScriptEditor();

// Modal editing of a script: caption may be empty; on mrOk the lines are replaced by the edited
// script. `id` is the item whose script values test runs receive (0: the first beam), `what` its kind.
int EditScriptBuffer(const QString& caption, QStringList& lines, int id, TItemTypes what);

// The question asked when the editor closes with unsaved edits (caption, message): mrYes takes
// the script, mrNo abandons it, mrCancel keeps the editor open. ConfirmChanges unless replaced
// (tests); an empty function restores it.
using ScriptEditorConfirm = std::function<int(const QString& caption, const QString& message)>;
void SetScriptEditorConfirm(ScriptEditorConfirm confirm);

} // namespace vt
