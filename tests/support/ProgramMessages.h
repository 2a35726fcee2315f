#pragma once

// A project held in an item list answered as the program's main window answers it, for tests that
// read and recalculate whole projects in their own process: the program's item kinds registered,
// the link made current, the beam, section, column and splice messages, and items and their kinds
// asked for by number.

#include "columns/ColumnMessages.h"
#include "core/MainLink.h"
#include "loads/BeamMessages.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "shell/MainWindowPort.h"
#include "shell/ProgramKinds.h"
#include "shell/SectionMessages.h"
#include "splices/SpliceMessages.h"

namespace vt::test
{

inline void AnswerAsTheProgram(ItemKindRegistry& registry, MainLink& link, TItemList& items,
                               MainWindowPort& port)
{
    RegisterProgramKinds(registry);
    MainLink::setCurrent(&link);
    RegisterBeamMessages(link, items);
    RegisterSectionMessages(link, items, port);
    RegisterColumnMessages(link, items);
    RegisterSpliceMessages(link, items);
    link.setHandler(Msg::wmGetItem, [&items](MsgParam w, MsgParam) -> MsgResult {
        return w >= 1 && w <= INT_MAX ? ObjectResult(items.ItemId(static_cast<int>(w))) : 0;
    });
    link.setHandler(Msg::wmGetItemType, [&items](MsgParam w, MsgParam) -> MsgResult {
        const TBaseItem* it = w >= 1 && w <= INT_MAX ? items.ItemId(static_cast<int>(w)) : nullptr;
        return it ? it->What() : Nul;
    });
}

} // namespace vt::test
