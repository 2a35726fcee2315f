#pragma once

// Enumerations and plain records shared by the beam loads and the load list.
//
// Coordinates: positions in m from the left support R1, negative on the left-hand cantilever,
// greater than the span on the right-hand one; a member with span 0 is a cantilever on its own,
// reaching to the right of its root at 0. Point loads in kN, distributed loads in kN/m, moments
// in kNm (sagging positive), shears in kN (the sum of the upward forces left of the position),
// deflections as EI x deflection in kN m^3 (downward positive). Everything is computed in double.

#include "project/ItemTypes.h"

#include <QString>

#include <array>
#include <limits>
#include <vector>

namespace vt
{

// Load durations (TLoadDur, TLoadDurs) and the load input record (TBeamLoadRec) are the
// project model's. Only dead counts as dead: every other duration is treated as imposed (live)
// load in factors and patterns.
inline constexpr TLoadDurs kAllDurs{duDead, duLive, duTotal, duBF};
inline bool DurIn(TLoadDur d, TLoadDurs set)
{
    return set.contains(d);
}

// TEquation (unfactored with the live-load pattern, unfactored with all loads, factored) and
// TLiveOn (where live load is taken to act) are the project model's too.
inline constexpr int kEquationCount = 3;
inline constexpr int kLiveOnCount = 4;

enum TBeamLoadTyp { aOW, aUDL, aRL, aVL, aPL, aUndefined };

enum TWhereActs {
    waUnknown,
    waLHCant,
    waLHCantSpan,
    waSpanOnly,
    waSpanRHCant,
    waRHCant,
    waSpanBothCants,
    waOnCant
};

// BS 5950-1:2000 Table 2 partial factors for dead and imposed load.
inline constexpr double kDeadFactor = 1.4;
inline constexpr double kLiveFactor = 1.6;

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A maximum action, where it occurs and under which equation.
struct TValPos {
    double LdValue = 0.0;
    double LdPos = 0.0;
    TEquation Eqn = eqNoFactor;
};

// Rows of load inputs that grow with the list (the 51 rows of TBeamLoadBuffer are the editor's).
using LoadRecRows = std::vector<TBeamLoadRec>;
inline constexpr int kEditorLoadRows = 51;

// Duration code text: "D", "L", "T", "-", "BF".
inline QString DurCode(TLoadDur d)
{
    return LoadDurCode(d);
}
// Kind letter: "O", "U", "R", "V", "P", "-".
QChar TypCharOf(TBeamLoadTyp t);

} // namespace vt
