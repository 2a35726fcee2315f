#pragma once

// Reads a project file into an item list as the program opens one: the list emptied, the project
// details and unique ids started afresh, the file's lines read, then the commands they hold run.

#include "project/ItemList.h"
#include "project/ItemTypes.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"

#include <QString>

namespace vt::test
{

// False when the reader refuses the file. `suspendListRefresh`: as the program opens a project,
// no item refreshes as it is read (the caller refreshes them in list order afterwards).
inline bool ReadProjectInto(TItemList& items, const QString& path, bool suspendListRefresh = false)
{
    items.ZapItems();
    PRJInfo() = TPRJInfo();
    ResetUniqueIdCounter();
    ClearPrjLines();
    if (suspendListRefresh)
        items.SetListRefreshSuspended(true);
    if (!items.ReadProjectFile(path))
        return false;
    ProcessCommandLines(items);
    return true;
}

} // namespace vt::test
