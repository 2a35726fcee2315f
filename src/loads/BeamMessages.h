#pragma once

// The main window's data handlers of the beam messages: load list, span, location and flags;
// point loads, moments, shears and reactions; web openings; steel data, section, bearings and
// splice; diagram pictures and printing. Each is answered from the project's item list: item n is
// the item whose number is wParam. For a missing item or an item that is not a beam (or not a
// steel beam, for the steel messages) every message gives its "none" answer and changes nothing:
// 0, -1, the quiet NaN 0xFFC00000, or an empty shared reply string. Float arguments and replies
// are the 32 bits of a single-precision number; lengths and positions in m from R1, forces in kN,
// moments in kNm. Index arguments (openings, point loads) are range-checked.
//
// Window-side beam messages (showing the openings, splice and steel-analysis windows of the
// active item, the splice drawing's bounds) are the main window's own.

#include "core/MainLink.h"
#include "loads/ReactionSource.h"

#include <functional>
#include <vector>

namespace vt
{

class TBaseItem;
class TItemList;

// The messages answered here, in the order registered.
const std::vector<Msg>& BeamMessageIds();

// Answers one beam message from the item list (0 for an id that is not one of them).
MsgResult BeamMessage(TItemList& items, Msg id, MsgParam wParam, MsgParam lParam);

// Registers a handler for every message of BeamMessageIds on the link, answering from `items`
// (which must outlive the registration).
void RegisterBeamMessages(MainLink& link, TItemList& items);

// The reaction answers (wmGetItemR1Total .. wmGetItemR2Live) of item kinds other than beams: the
// column code installs its own when it registers its kind. True with the value (kN) when the item
// answers; an empty answer leaves every other kind with the "none" reply.
// The value is carried in double precision (ItemReaction gives it to the items that take it); the
// message replies are its single-precision copy.
using OtherItemReaction = std::function<bool(TBaseItem& item, Msg id, double& value)>;
void SetOtherItemReaction(OtherItemReaction answer);

// Reactions brought forward answered directly from an item list, for runs without a main window
// (the headless report tool). The same answers as the reaction messages: NaN when the item is
// missing or is not a beam.
class ItemListReactionSource : public ReactionSource
{
public:
    explicit ItemListReactionSource(TItemList& items) : fItems(items) {}
    double reaction(int item, int reactionNo, ReactionKind kind) override;
    double factoredReaction(int item, int reactionNo, ReactionKind kind) override;
    double leastFactoredReaction(int item, int reactionNo, ReactionKind kind) override;
    ReactionItem itemKind(int item) override;

private:
    TItemList& fItems;
};

} // namespace vt
