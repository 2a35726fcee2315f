#pragma once

// Load patterns of a beam or cantilever and their envelope (BS 5950-1:2000 2.4.1, Table 2): dead
// load x1.4 where it is adverse and x1.0 where it relieves, imposed load x1.6 where it is adverse
// and absent where it relieves.
//
// The member is statically determinate (a span on two supports with a cantilever beyond either, or
// a cantilever on its own), so every moment, shear and reaction is the sum of the contributions of
// the load parts (each load's part on the left-hand cantilever, on the span and on the right-hand
// cantilever), each in proportion to its factor. The greatest value of an effect takes every part
// whose contribution is positive at its greater factor and every part whose contribution is
// negative at its smaller; the least value the other way round. Loads acting up and down, on the
// span and on the cantilevers, are taken alike (the sign of the contribution decides), so this one
// envelope gives every worst case the analysis and the design checks take, with its pattern.
//
// A point load brought forward at its item's own factored values keeps them as its factors
// (TCustomBeamLoad::FullFactor and LoFactor; the lesser may be below 0, where the item can lift the
// support it gives). Signs and units: LoadTypes.h.

#include "loads/BeamLoad.h"

#include <QString>

#include <array>
#include <vector>

namespace vt
{

class TBeamLoadList;

// The greatest or the least value of an effect (for a moment: the sagging and the hogging side).
enum class EnvelopeSide { Max, Min };

// The loads an envelope of a reaction takes: all, the dead loads or the imposed loads.
enum class ReactionLoads { All, Dead, Imposed };

// The two factors of a load: the smaller where it relieves an effect, the greater where it adds.
struct TLoadFactors {
    double lo = 1.0, hi = kDeadFactor;
};
TLoadFactors LoadFactors(TCustomBeamLoad& ld);

// The factor on a part whose contribution to an effect is c, for the side sought (the greater
// factor for a contribution of 0).
inline double SideFactor(double c, EnvelopeSide side, const TLoadFactors& f)
{
    if (c == 0.0)
        return f.hi;
    return (c > 0.0) == (side == EnvelopeSide::Max) ? f.hi : f.lo;
}

// A load pattern: the factor on each part (left-hand cantilever, span, right-hand cantilever) of
// each load of a list, in list order, and which parts act in the effect it was found for (a part
// of no load, or of a load left out, has factor 0 and does not act).
struct TLoadPattern {
    std::vector<std::array<double, 3>> f;
    std::vector<std::array<bool, 3>> acts;
    bool operator==(const TLoadPattern& o) const { return f == o.f && acts == o.acts; }
    bool empty() const { return f.empty(); }
};

// The value of an effect, where it is and the pattern that gives it.
struct TPatternValue {
    double value = 0.0;
    double pos = 0.0;
    TLoadPattern pattern;
    int region = -1; // a span moment's: the part of the span whose pattern it is (SpanRegionMoment)
};

// Every valid load part acts downward under every pattern (no intensity or point load below 0, and
// no reaction brought forward that its item can turn into a lift, or that carries a part that lifts
// its item's support, a load acting up however the parts add up): today's
// patterns (span loaded, dead load alone at x1.0 on the cantilevers) are then the envelope's.
bool AllLoadsActDown(TBeamLoadList& list);

// The span has no sagging moment under any pattern (its greatest factored moment is 0 or less and
// it hogs): a beam whose cantilevers outweigh a short span. Its "Maximum B.M." says so rather than
// print a hogging moment, or the 0 at a pinned support, as the span's maximum.
bool SpanHasNoSagging(TBeamLoadList& list);
// The line that stands for the span's "Maximum B.M." then, `gap` between its name and its words.
QString NoSaggingLine(const QString& gap = QStringLiteral(" "));

// The pattern as the sheets name it, region by region and dead before imposed load, with the
// factors of the parts that act: "LH cant DL x1.0, LL x1.6; span DL x1.4". Where loads of one group
// take both factors, those acting down and up are told apart ("LL x1.6 down, x0 up"), or both
// factors are given ("DL x1.4/x1.0"). A cantilever on its own is "cantilever".
QString PatternText(TBeamLoadList& list, const TLoadPattern& pattern);

// The pattern that takes every load fully factored (x1.4 dead or its own brought-forward factor,
// x1.6 imposed) on every part.
TLoadPattern AllFactoredPattern(TBeamLoadList& list);

} // namespace vt
