#pragma once

// The reactions of a chain of beams' load lists, for tests that bring them forward.

#include "loads/BeamLoadList.h"
#include "loads/ReactionSource.h"

#include <cmath>
#include <vector>

namespace vt::test
{

// Items 1, 2, ... of a project: the load lists of its beams, giving their reactions as a beam does
// (the unfactored dead and imposed reactions; the factored ones each load part at the factor that
// raises or lowers the reaction). Made, it answers the reactions brought forward; gone, no more.
class BeamChainItems : public ReactionSource
{
public:
    BeamChainItems() { SetReactions(this); }
    ~BeamChainItems() override { SetReactions(nullptr); }
    BeamChainItems(const BeamChainItems&) = delete;
    BeamChainItems& operator=(const BeamChainItems&) = delete;
    std::vector<TBeamLoadList*> items;

    double reaction(int item, int r, ReactionKind k) override
    {
        TBeamLoadList* l = at(item);
        if (!l)
            return std::nan("");
        switch (k) {
        case ReactionKind::Dead:
            return r == 1 ? l->R1UnfAllDeadLoads() : l->R2UnfAllDeadLoads();
        case ReactionKind::Live:
            return r == 1 ? l->R1UnfAllLiveLoads() : l->R2UnfAllLiveLoads();
        case ReactionKind::Total:
            break;
        }
        return r == 1 ? l->R1FactMax() : l->R2FactMax();
    }
    double factoredReaction(int item, int r, ReactionKind k) override
    {
        return factored(item, r, k, EnvelopeSide::Max);
    }
    double leastFactoredReaction(int item, int r, ReactionKind k) override
    {
        return factored(item, r, k, EnvelopeSide::Min);
    }
    ReactionItem itemKind(int item) override
    {
        return at(item) ? ReactionItem::BeamOrColumn : ReactionItem::None;
    }

private:
    TBeamLoadList* at(int item)
    {
        return item >= 1 && item <= static_cast<int>(items.size()) ? items[static_cast<std::size_t>(item - 1)]
                                                                   : nullptr;
    }
    double factored(int item, int r, ReactionKind k, EnvelopeSide side)
    {
        TBeamLoadList* l = at(item);
        if (!l)
            return std::nan("");
        const ReactionLoads which = k == ReactionKind::Dead   ? ReactionLoads::Dead
                                    : k == ReactionKind::Live ? ReactionLoads::Imposed
                                                              : ReactionLoads::All;
        return l->ReactionEnvelope(r, side, nullptr, which);
    }
};

} // namespace vt::test
