#pragma once

// Which requests the main window drops while it is busy, loading a project or closing.
//   Busy or Loading: project-manager rebuild requests (wmPrjMgrUpdate) are dropped, and Busy
//     stops the active-window change from being followed.
//   Loading, or the item list renumbering: text pages and embedded-document pages do not show
//     themselves.
//   ExitPending: wmFillPrjMgrList and wmSpliceDwgClosed do nothing.
//   EditRequested (the Edit action runs an editor): wmShowItem is ignored.

#include "core/MainFlags.h"
#include "project/ItemList.h"

namespace vt
{

inline bool PrjMgrUpdateAllowed(const MainFlags& f)
{
    return !f.Busy && !f.Loading;
}
inline bool ActiveFormChangeFollowed(const MainFlags& f)
{
    return !f.Busy;
}
inline bool PageMayShowItself(const MainFlags& f, const TItemList& items)
{
    return !f.Loading && !items.Renumbering();
}
inline bool ExitPendingBlocks(const MainFlags& f)
{
    return f.ExitPending;
}
inline bool ShowItemAllowed(bool editRequested)
{
    return !editRequested;
}

// Sets Busy for the duration of a step and puts back the value it had before (a nested step
// does not clear the flag of the step around it).
class BusyScope
{
public:
    explicit BusyScope(MainFlags& f) : flags_(f), before_(f.Busy) { flags_.Busy = true; }
    ~BusyScope() { flags_.Busy = before_; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    MainFlags& flags_;
    bool before_;
};

} // namespace vt
