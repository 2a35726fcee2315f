#pragma once

// The window side of the main window's messages: the open item editors, the project manager as
// the main window sees it, and the handlers of the window, editor and main-window messages that
// act on child windows, editors, the bars and the main window itself.
//
// Only one item editor is open at a time: opening one closes any other first. Messages addressed
// to an editor or to the project manager are calls of the small interfaces below.

#include "core/MainLink.h"
#include "core/ui/ItemEditors.h"

#include <QList>
#include <QPointer>
#include <QString>

class QWidget;

namespace vt
{

class ChildWindows;
class MainActions;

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
    // The panel as wide as the item lines need while its width is the start value.
    virtual void FitPanelToItems() {}
};

// Registers the window handlers on the main window's link.
void RegisterWindowHandlers(MainLink& link, ChildWindows& children, MainActions& actions);

} // namespace vt
