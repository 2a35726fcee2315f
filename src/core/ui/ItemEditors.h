#pragma once

// The open item editors (beam, column, connection, splice, text editor and the steel-check
// picker): only one is open at a time, and the main window's messages reach the open one through
// the small interface below.

#include <QList>

class QWidget;

namespace vt
{

enum class EditorKind { Beam, Post, Column, Conn, SteelCheck, Text, EPSplice, FPSplice };

// An open item editor (beam, column, connection, splice, text editor or the steel-check picker).
class ItemEditor
{
public:
    virtual ~ItemEditor();
    virtual EditorKind Kind() const = 0;
    // The editor's form on the screen (the reply of its find message).
    virtual QWidget* Form() = 0;
    // Closes the form (the close messages); the editor leaves the open list when it goes.
    virtual void CloseEditor() = 0;
    // wmGetCanClose: true when the editor holds no unsaved change.
    virtual bool CanClose() const { return true; }
    // The number of the item edited; 0 when the editor edits none.
    virtual int ItemId() const { return 0; }
    // wmItemIdChanged: the editor switches to the item now numbered newId.
    virtual void ItemIdChanged(int newId) { (void)newId; }
    // wmRefreshSteelData: re-read the steel data into the controls.
    virtual void RefreshSteelData() {}
};

// The open editors in the order they were opened; the last of a kind is "the open one".
class OpenEditors
{
public:
    // Registers an editor being opened; any other open editor is closed first (one at a time).
    void Open(ItemEditor* editor);
    // Registers a dialog opened over another editor (the section picker): nothing is closed.
    void Add(ItemEditor* editor);
    // Forgets an editor (its form is closing).
    void Closed(ItemEditor* editor);
    ItemEditor* Find(EditorKind kind) const;
    // The last open editor; null when none.
    ItemEditor* Last() const;
    bool AnyOpen() const { return !open_.isEmpty(); }
    // True while the editor is open: false from the moment its close was accepted (its window,
    // deleted when closed, may still exist until the event loop deletes it).
    bool Holds(const ItemEditor* editor) const;
    // Closes the editor of the kind when one is open. An editor the user keeps open (it holds
    // changes and the question about them was cancelled) stays in the list.
    void Close(EditorKind kind);
    // One item editor at a time: closes the open editors of every kind but `keep`. An editor
    // holding unapplied changes asks its question as it closes; one kept open (Cancel, or a field
    // its Apply refused) is brought forward with its item shown, and the answer is false.
    bool CloseOtherKinds(EditorKind keep);

private:
    QList<ItemEditor*> open_;
};

// The program's open editors.
OpenEditors& Editors();

// An editor asked for item `asked` that stays on its own item instead (Cancel at the question
// about its unapplied changes, a field refused on Apply, another kind's editor holding changes):
// the main window shows the item still edited again, its window active, its row current in the
// project manager and its name in the status bar, so that the screen never names another item
// than the one the editor's Apply goes to. Posted, as the main window is still in the request
// that asked for the other item; the editor asked for its own item again does not ask anything.
void ShowItemStillEdited(const ItemEditor& editor, int asked);

// Brings an editor's window forward and active with the keys on the control the editor chose for
// them (its focus widget: the text of a text page, the first field of a page), not on the window
// itself, where keys typed before a click would be lost.
void FocusEditorForm(QWidget* form);

// The editor's focus field after the editor was shown: a text box whose text the showing
// selected (a dialog gives its focus field the focus as by the Tab key) has the caret put at the
// end of the text instead, so that the first key typed adds to the text rather than replaces it.
void KeepOpeningTextUnselected(QWidget* form);

// An editor opened by a key (Alt+E, Edit, the key of a new item) becomes the active window only
// when the window system has moved the keyboard to it: keys typed at once arrive at the window
// they were typed in before that. From the call until the editor has the keys itself, every key
// without Ctrl, Alt or Meta that arrives at another window is handed to the editor's focus field,
// in the order typed. It ends at the first key the editor takes itself, a mouse press, a modal
// dialog, the editor hidden, or after 1.5 s.
void CatchKeysTypedAsEditorOpens(QWidget* form);

} // namespace vt
