#pragma once

// The window side of the main window's messages: the open item editors, the project manager as
// the main window sees it, and the handlers of the window, editor and main-window messages that
// act on child windows, editors, the bars and the main window itself.
//
// Only one item editor is open at a time: opening one closes any other first. Messages addressed
// to an editor or to the project manager are calls of the small interfaces below.

#include "core/MainLink.h"

#include <QList>
#include <QPointer>
#include <QString>

class QWidget;

namespace vt
{

class ChildWindows;
class MainActions;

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
    // Closes the editor of the kind when one is open.
    void Close(EditorKind kind);
    // One item editor at a time: closes the open editors of every kind but `keep`. An editor
    // holding unapplied changes is not closed: the user is warned, it is brought forward, and the
    // answer is false.
    bool CloseOtherKinds(EditorKind keep);

private:
    QList<ItemEditor*> open_;
};

// The program's open editors.
OpenEditors& Editors();

// The project manager pane as the main window reaches it.
class ProjectManagerView
{
public:
    virtual ~ProjectManagerView();
    virtual bool Exists() const { return false; }
    virtual QWidget* Widget() const { return nullptr; }
    // wmPrjMgrSelectItem: select that row (range-checked by the pane).
    virtual void SelectItem(int row) { (void)row; }
    // wmPrjMgrUpdate, posted: rebuild the list.
    virtual void Update(int code) { (void)code; }
    // wmPrjMgrChangeFont: re-read the fonts.
    virtual void ChangeFont() {}
    virtual bool ExpandLocked() const { return false; }
    virtual void SetExpandLocked(bool on) { (void)on; }
    virtual void SetBusyTiling(bool on) { (void)on; }
    // Cream ground while it follows the active window.
    virtual void SetCream() {}
};

// Registers the window handlers on the main window's link.
void RegisterWindowHandlers(MainLink& link, ChildWindows& children, MainActions& actions);

} // namespace vt
