#include "loads/ReactionFigures.h"

#include "loads/BeamLoadList.h"

#include <algorithm>

namespace vt
{

SheetReaction WorstReaction(int reactNo)
{
    return reactNo == 1 ? SheetReaction::R1Worst : SheetReaction::R2Worst;
}

SheetReaction LeastReaction(int reactNo)
{
    return reactNo == 1 ? SheetReaction::R1Least : SheetReaction::R2Least;
}

SheetReaction DeadReaction(int reactNo)
{
    return reactNo == 1 ? SheetReaction::R1Dead : SheetReaction::R2Dead;
}

SheetReaction LiveReaction(int reactNo)
{
    return reactNo == 1 ? SheetReaction::R1Live : SheetReaction::R2Live;
}

int ReactionFigureBook::at(SheetReaction q, int own) const
{
    return std::max({own, kSheetReactionDecimals, floor_[idx(q)]});
}

int ReactionFigureBook::use(SheetReaction q, int own)
{
    const int d = at(q, own);
    int& least = least_[idx(q)];
    least = least < 0 ? d : std::min(least, d);
    most_[idx(q)] = std::max(most_[idx(q)], d);
    return d;
}

void ReactionFigureBook::startPass()
{
    most_.fill(-1);
    least_.fill(-1);
}

bool ReactionFigureBook::settled() const
{
    return least_ == most_;
}

void ReactionFigureBook::settle()
{
    for (std::size_t q = 0; q < kQuantities; ++q)
        floor_[q] = std::max(floor_[q], most_[q]);
}

void ReactionFigureBook::clear()
{
    floor_.fill(-1);
    startPass();
}

int ReactionDecimals(const ReactionFigureBook* book, SheetReaction q, int own)
{
    return book ? book->at(q, own) : std::max(own, kSheetReactionDecimals);
}

int UseReactionDecimals(ReactionFigureBook* book, SheetReaction q, int own)
{
    return book ? book->use(q, own) : std::max(own, kSheetReactionDecimals);
}

int SheetReactionDecimals(const TBeamLoadList& loads, SheetReaction q)
{
    const auto& floors = loads.SheetFigureFloors().reactions;
    return std::max(kSheetReactionDecimals, floors[static_cast<std::size_t>(q)]);
}

} // namespace vt
