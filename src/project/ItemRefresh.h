#pragma once

// The recalculation of one item at the item boundary: an error ends that item's calculation only.
// The item fails with the error as its reason (its caption and project-manager line carry "!!! ",
// its reactions answer as missing, so the items taking them fail in turn) and nothing it half
// computed is passed on as a result.

#include "project/ProjectReader.h"

#include <QString>

namespace vt
{

class TBaseItem;

// Refreshes the item; an error is caught, the item fails with it and the error is shown (titled
// errorTitle + "Item n: "), once per item and error while a RefreshErrorScope is open. `change`:
// the working after a change (TBaseItem::RefreshForChange).
void RefreshItemCatchingErrors(TBaseItem& item, int track, const QString& errorTitle, bool change = false);

// While one is open (an editor's Apply and the chain recalculation it starts, a whole refresh),
// the same error of the same item is shown once however many passes meet it, and so is every
// other notice the items tell through FirstNoticeOfRead (it holds a NoticePass).
class RefreshErrorScope
{
public:
    RefreshErrorScope();
    ~RefreshErrorScope();
    RefreshErrorScope(const RefreshErrorScope&) = delete;
    RefreshErrorScope& operator=(const RefreshErrorScope&) = delete;

private:
    NoticePass notices_;
};

} // namespace vt
