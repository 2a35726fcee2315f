#include "loads/ReactionFigures.h"

#include "loads/BeamLoadList.h"
#include "loads/LoadReport.h"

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

void ReactionFigureBook::raiseFloors(const std::array<int, kQuantities>& floors)
{
    for (std::size_t q = 0; q < kQuantities; ++q)
        floor_[q] = std::max(floor_[q], floors[q]);
}

int ReactionDecimals(const ReactionFigureBook* book, SheetReaction q, int own)
{
    return book ? book->at(q, own) : std::max(own, kSheetReactionDecimals);
}

int UseReactionDecimals(ReactionFigureBook* book, SheetReaction q, int own)
{
    return book ? book->use(q, own) : std::max(own, kSheetReactionDecimals);
}

int SheetReactionDecimals(TBeamLoadList& loads, SheetReaction q)
{
    const std::size_t i = static_cast<std::size_t>(q);
    int d = std::max(
        {kSheetReactionDecimals, loads.SheetFigureFloors().reactions[i], loads.TakerReactionFloors()[i]});
    // The span's greatest shear where it is this reaction: printed as one figure, with the decimals
    // the shear asks where more.
    if ((q == SheetReaction::R1Worst || q == SheetReaction::R2Worst) &&
        ShearReactionEnd(loads, 0) == (q == SheetReaction::R1Worst ? 1 : 2))
        d = std::max(d, SpanResultDecimalsOf(loads).shear);
    return d;
}

} // namespace vt
