#pragma once

// The main window's data handlers of the column messages: column data and loads, the load
// count, the stress sum, the column picture and the list of earlier columns, and the section and
// grade messages for columns. Item n is the item whose number is wParam. A missing item or an
// item of another kind gets the message's "none" answer and nothing changes. The reaction
// messages of columns are answered through the beam messages (ColumnReaction).

#include "core/MainLink.h"
#include "loads/ReactionSource.h"
#include "project/BaseItem.h"

#include <memory>

#include <vector>

namespace vt
{

class TBaseItem;
class TJPEG;
class TBaseStanchion;
class TColumnData;
class TItemList;

// The messages answered here, in the order registered.
const std::vector<Msg>& ColumnMessageIds();

// Answers one column message from the item list (0 for an id that is not one of them).
MsgResult ColumnMessage(TItemList& items, Msg id, MsgParam wParam, MsgParam lParam);

// Registers a handler for every message of ColumnMessageIds on the link, answering from
// `items` (which must outlive the registration).
void RegisterColumnMessages(MainLink& link, TItemList& items);

// A column's reaction (wmGetItemR1Total .. wmGetItemR2Live): the unfactored total, dead or live
// load of its loads, for both reactions. False for an item that is not a column.
bool ColumnReaction(TBaseItem& item, Msg id, double& value);
// The factored value a column counts for the reaction an item takes of it (its factored dead,
// live or total load; with `least`, those loads at the factors that lower them); NaN for an item that is not
// a column or stopped at an input it could not read.
double ColumnFactoredReaction(TBaseItem& item, int reactionNo, ReactionKind kind, bool least);

// The typed forms callers use: the column of item n, its data; null when there is none.
TBaseStanchion* ColumnOf(TItemList& items, int itemNo);
TColumnData* ColumnDataOf(TItemList& items, int itemNo);
// wmGetColumnJPEG through the main window: the column's section picture, owned by the caller; null
// when item n is not a column.
std::unique_ptr<TJPEG> GetColumnJPEG(int itemId, TBMPRect size);

} // namespace vt
