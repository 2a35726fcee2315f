#pragma once

// The text editor ("TEXT EDITOR"): the plain-text editor of the program, used two ways.
//  - Modeless, as the one editor of a text page item (EditTextPage): it edits the page's own list
//    of lines and, on Apply, shows and saves the page through the main window's messages. It counts
//    as an item editor (EditorKind::Text): the main window asks it whether it may close.
//  - Modal, for any text a dialog holds (EditTextModal): "Link lines" is checked and disabled and
//    the Apply button reads "OK".
// Apply removes trailing blank lines (never the first line) and the blanks at the ends of lines.

#include "core/ui/ItemEditors.h"

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace vt
{

// The lines as Apply keeps them: trailing blank lines removed (the first line stays), every line
// right-trimmed.
QStringList TrimEditorLines(const QStringList& lines);

class TTextEditor : public QDialog, public ItemEditor
{
    Q_OBJECT
public:
    explicit TTextEditor(QWidget* parent = nullptr);
    ~TTextEditor() override;

    // --- ItemEditor ---
    EditorKind Kind() const override { return EditorKind::Text; }
    QWidget* Form() override { return this; }
    void CloseEditor() override { close(); }
    bool CanClose() const override { return !fTextChanged_; }
    void ItemIdChanged(int newId) override { SetItemId(newId); }

    int ItemId() const override { return fItemId_; }
    // Switches to item v, asking first about edits not applied ("Text has changed": Apply, Abandon
    // or Cancel); -1 edits the private lines of modal use. False when Cancel kept the page shown
    // and its edits.
    bool SetItemId(int v);
    bool TextChanged() const { return fTextChanged_; }
    void SetTextChanged(bool value);
    // Apply: the memo's lines trimmed into the edited list, then (for an item) shown and saved.
    // Text bound for the project file (project text, and the notes of modal use) that holds a
    // character the file cannot hold is refused, naming it, with the first such character selected:
    // nothing is applied and false is the answer. A user text page's own file holds any character.
    bool Apply();
    // The text edited is stored in the project file (project text, notes), not in a file of its own:
    // a character the file cannot hold is then refused where it is typed or pasted, as in every
    // other text box (a project text page's lines are written whole, in quotes, and hold any
    // Windows-1252 character); a user text page's own file takes any.
    void SetProjectFileText(bool value);
    // Undo: the memo reloaded from the edited list.
    void Reload();
    // The memo's lines.
    QStringList MemoLines() const;
    void SetMemoLines(const QStringList& lines);
    // "Use this note" (replace) and "Add this note" (append) with the chosen library note.
    void UseNote(bool append);

    QPlainTextEdit* Memo() const { return memo_; }
    QCheckBox* LinkLinesBox() const { return cbLinkLines_; }
    QComboBox* NoteBox() const { return cbNotes_; }
    QPushButton* UseNoteButton() const { return btUseNote_; }
    QPushButton* AddNoteButton() const { return btAddNote_; }
    QPushButton* ApplyButton() const { return btApply_; }
    QPushButton* UndoButton() const { return btUndo_; }
    QPushButton* CloseButton() const { return btClose_; }
    QLabel* CursorLabel() const { return lbCursor_; }

    // The editor of modal use: its own list of lines.
    void StartModal(const QString& caption, const QString& text);
    // Each line of the text held to `chars` characters (0: no hold) where typed, pasted or put in
    // from the library (a library note with a longer line is not put in, and it says so).
    void HoldLineLength(int chars);
    QStringList* EditedLines() const { return tsTextPtr_; }

    // Escape is Close: the question about changed text comes first.
    void reject() override;

signals:
    void helpRequested(int helpContext);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void fillNotes();
    void showCursor();
    void chooseFont();
    void applyClicked();

    int fItemId_ = 0;
    bool fTextChanged_ = false;
    bool loading_ = false;
    int lineChars_ = 0; // HoldLineLength
    bool modal_ = false;
    bool projectFileText_ = true;
    bool closing_ = false; // inside closeEvent: reject() closes the dialog itself
    QStringList* tsTextPtr_ = nullptr;
    QStringList privateLines_;
    QList<int> noteIndexes_;

    QPlainTextEdit* memo_ = nullptr;
    QCheckBox* cbLinkLines_ = nullptr;
    QComboBox* cbNotes_ = nullptr;
    QPushButton* btUseNote_ = nullptr;
    QPushButton* btAddNote_ = nullptr;
    QPushButton* btApply_ = nullptr;
    QPushButton* btUndo_ = nullptr;
    QPushButton* btClose_ = nullptr;
    QPushButton* btHelp_ = nullptr;
    QToolButton* btFont_ = nullptr;
    QLabel* lbCursor_ = nullptr;
};

// The modeless editor now open; null when none.
TTextEditor* CurrentTextEditor();

// Modal editing of a text (lines joined with CR LF); returns the modal result (mrOk when OK was
// pressed, and the text is then replaced by the edited lines). With `lineChars` above 0 (an item's
// notes: kNoteLineDomain) each line is held to that many characters where typed, pasted or put in
// from the library, as the item's own notes box holds it.
int EditTextModal(const QString& caption, QString& text, int lineChars = 0);
// Opens (or reuses) the modeless editor on text page item `id` (fileName empty for project text).
// Nothing opens for an item that is not a text page, nor while another item editor refuses to close.
TTextEditor* EditTextPage(const QString& fileName, int id);

} // namespace vt
