#pragma once

// How the main window finds what a message names: an open form of one class, an item's window by
// its window number, the report viewer to bring forward, the active item, and the lists of the
// items before a given one. The window side hands these functions a snapshot of its forms or
// child windows in their list order; the rules live here so that they are the same everywhere.
//
// Window numbers (a child window's Tag) are compared by absolute value: a negative Tag still
// names its item's window. Tag 0 marks a window about to be freed and is never found.

#include "core/MainLink.h"
#include "core/MsgStringList.h"
#include "project/ItemList.h"

#include <QString>

#include <functional>
#include <vector>

namespace vt
{

class MainWindowPort;

// One open form of the application, in the application's form order.
struct FormRef {
    MsgResult handle = 0;
    QString className; // e.g. "TVTBeamEditDlg"
};

enum class ChildKind { ReportViewer, ConnDrawing, SpliceDrawing, OLEPage, HTMLPage, Diagram, Other };

// One child window of the main window, in the child-window order.
struct ChildRef {
    MsgResult handle = 0;
    int tag = 0;
    ChildKind kind = ChildKind::Other;
};

// The open form of the class: the last one in the form list wins; 0 when there is none.
MsgResult FindLastForm(const std::vector<FormRef>& forms, const QString& className);
// The first form of the class in the form list (the project manager is found this way); 0 if none.
MsgResult FindFirstForm(const std::vector<FormRef>& forms, const QString& className);

// wmFindItemWindow: the last report viewer, connection drawing or embedded-document page window
// whose Tag equals winNo in absolute value; 0 when none (and for winNo 0).
MsgResult FindItemWindow(const std::vector<ChildRef>& children, int winNo);

// wmFindViewer: walking from the last child to the first, the first whose Tag equals winNo in
// absolute value; that window when it is a report viewer, else null (the search stops there).
const ChildRef* FindViewerToFront(const std::vector<ChildRef>& children, int winNo);

// The item whose number is the message argument; null for 0, a negative number, a number beyond
// the int range or one that no item has.
TBaseItem* ItemByNumberParam(const TItemList& items, MsgParam itemNo);
// The item at a 0-based list position given as a message argument; null when out of range.
TBaseItem* ItemAtParam(const TItemList& items, MsgParam position);
// True when the item is a beam (loads-only, steel or steel/timber beam).
bool IsBeamItem(const TBaseItem* item);

// The item of the active child window: with at least one child and one item, the item owning
// the block of window numbers that holds the active Tag; else null.
TBaseItem* ActiveItem(const TItemList& items, const MainWindowPort& port);

// The lists of earlier items (wmListLoadSourcesBefore, wmListBeamsBefore, wmListColumnsBefore,
// wmListSteelBeamsBefore). Clears `out`, then walks the items in list order adding the
// project-manager line of each wanted item whose number is not itemNo (and, with belowOnly, is
// below itemNo) with its item number as the line's object; stops after the item numbered itemNo,
// or after the last item when none has that number.
void ListItemsBefore(const TItemList& items, int itemNo, const std::function<bool(const TBaseItem&)>& wanted,
                     bool belowOnly, MsgStringList& out);

} // namespace vt
