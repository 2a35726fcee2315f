#include "shell/MsgFinders.h"

#include "core/TextUtils.h"
#include "shell/MainWindowPort.h"

#include <cstdlib>
#include <limits>

namespace vt
{

MsgResult FindLastForm(const std::vector<FormRef>& forms, const QString& className)
{
    MsgResult found = 0;
    for (const FormRef& f : forms)
        if (f.className == className)
            found = f.handle;
    return found;
}

MsgResult FindFirstForm(const std::vector<FormRef>& forms, const QString& className)
{
    for (const FormRef& f : forms)
        if (f.className == className)
            return f.handle;
    return 0;
}

MsgResult FindItemWindow(const std::vector<ChildRef>& children, int winNo)
{
    const int wanted = std::abs(winNo);
    if (wanted == 0)
        return 0;
    MsgResult found = 0;
    for (const ChildRef& c : children) {
        const bool itemWindow = c.kind == ChildKind::ReportViewer || c.kind == ChildKind::ConnDrawing ||
                                c.kind == ChildKind::SpliceDrawing || c.kind == ChildKind::OLEPage;
        if (itemWindow && std::abs(c.tag) == wanted)
            found = c.handle;
    }
    return found;
}

const ChildRef* FindViewerToFront(const std::vector<ChildRef>& children, int winNo)
{
    const int wanted = std::abs(winNo);
    if (wanted == 0)
        return nullptr;
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (std::abs(it->tag) == wanted)
            return it->kind == ChildKind::ReportViewer ? &*it : nullptr;
    return nullptr;
}

TBaseItem* ItemByNumberParam(const TItemList& items, MsgParam itemNo)
{
    if (itemNo < 1 || itemNo > std::numeric_limits<int>::max())
        return nullptr;
    return items.ItemId(static_cast<int>(itemNo));
}

TBaseItem* ItemAtParam(const TItemList& items, MsgParam position)
{
    if (position < 0 || position >= items.ItemCount())
        return nullptr;
    return items.GetItem(static_cast<int>(position));
}

bool IsBeamItem(const TBaseItem* item)
{
    if (!item)
        return false;
    const TItemTypes kind = item->What();
    return kind == whLdOnlyBeam || kind == whStlBeam || kind == whStlTimBeam;
}

TBaseItem* ActiveItem(const TItemList& items, const MainWindowPort& port)
{
    if (!port.HasChildWindows() || items.ItemCount() == 0)
        return nullptr;
    return items.ItemWithWinNo(port.ActiveWindowTag());
}

void ListItemsBefore(const TItemList& items, int itemNo, const std::function<bool(const TBaseItem&)>& wanted,
                     bool belowOnly, MsgStringList& out)
{
    out.Clear();
    for (int i = 0; i < items.ItemCount(); ++i) {
        const TBaseItem* item = items.GetItem(i);
        const int n = item->Id();
        if (n != itemNo && (!belowOnly || n < itemNo) && wanted(*item))
            out.AddObject(ShowControlChars(item->PrjMgrLine()), n);
        if (n == itemNo)
            break;
    }
}

} // namespace vt
