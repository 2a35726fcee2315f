#pragma once

// One figure for each support reaction a beam's pages print: the worst (greatest) and least
// factored reactions and the unfactored dead and imposed reactions at R1 and R2, kN. The load
// sheet prints a reaction with two decimals; the member check's lines that print it again (the web
// check's load, the bearings' reaction, totals and stresses worked from it) print the same figure,
// with as many decimals as the most demanding of those places asks, each rounded once from the
// unrounded value. A pass of the report notes the decimals each place printed a reaction with;
// where two places differ, the pages are written again with the most (a count only rises).

#include <array>

namespace vt
{

class TBeamLoadList;

enum class SheetReaction { R1Worst, R2Worst, R1Least, R2Least, R1Dead, R2Dead, R1Live, R2Live, kCount };

// The decimals the load sheet prints every reaction with, the least any page prints one with.
inline constexpr int kSheetReactionDecimals = 2;

// The reaction quantity of support reactNo (1 or 2).
SheetReaction WorstReaction(int reactNo);
SheetReaction LeastReaction(int reactNo);
SheetReaction DeadReaction(int reactNo);
SheetReaction LiveReaction(int reactNo);

class ReactionFigureBook
{
public:
    static constexpr std::size_t kQuantities = static_cast<std::size_t>(SheetReaction::kCount);
    // The decimals to print q with at a place that asks `own` of it (noted as printed).
    int use(SheetReaction q, int own);
    // The same, not noted (a figure whose count a working may raise before it is printed).
    int at(SheetReaction q, int own) const;
    // A pass starts: what it prints is noted afresh (the count settled on before stays).
    void startPass();
    // Every reaction this pass printed was printed with one count.
    bool settled() const;
    // The most this pass printed each reaction with becomes the least the next pass prints it with.
    void settle();
    // New pages: no count settled on.
    void clear();
    // Each reaction printed with no fewer than floors[q] (-1: no floor), e.g. the counts later items
    // taking the reactions print them with (TBeamLoadList::TakerReactionFloors).
    void raiseFloors(const std::array<int, kQuantities>& floors);
    // The count this pass printed q with (-1: not printed).
    int printed(SheetReaction q) const { return most_[idx(q)]; }
    // The counts this pass printed every reaction with (the load sheet's floors).
    const std::array<int, kQuantities>& printedAll() const { return most_; }

private:
    static std::size_t idx(SheetReaction q) { return static_cast<std::size_t>(q); }
    std::array<int, kQuantities> floor_{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, kQuantities> most_{-1, -1, -1, -1, -1, -1, -1, -1};
    std::array<int, kQuantities> least_{-1, -1, -1, -1, -1, -1, -1, -1};
};

// The decimals a page prints reaction q with where it asks `own` of it: the load sheet's two, its
// own, or the count the beam's pages settled on (book; none: no count settled) where more.
int ReactionDecimals(const ReactionFigureBook* book, SheetReaction q, int own);
// The same, noted in the book as printed.
int UseReactionDecimals(ReactionFigureBook* book, SheetReaction q, int own);

// The decimals the load sheet prints reaction q with: two, or the count the member check printed
// it with (TBeamLoadList::SheetFigureFloors), or the count a later item taking it prints it with
// (TBeamLoadList::TakerReactionFloors), where more; a worst reaction that is the span's greatest
// shear (ShearReactionEnd) with the decimals the shear asks too.
int SheetReactionDecimals(TBeamLoadList& loads, SheetReaction q);

} // namespace vt
