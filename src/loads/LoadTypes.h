#pragma once

// Enumerations and plain records shared by the beam loads and the load list.
//
// Coordinates: positions in m from the left support R1, negative on the left-hand cantilever,
// greater than the span on the right-hand one; a member with span 0 is a cantilever on its own,
// reaching to the right of its root at 0. Point loads in kN, distributed loads in kN/m, moments
// in kNm (sagging positive), shears in kN (the sum of the upward forces left of the position),
// deflections as EI x deflection in kN m^3 (downward positive). Everything is computed in double.

#include <QString>

#include <array>
#include <limits>
#include <vector>

namespace vt {

// Load duration; codes "D", "L", "T", "-", "BF". Only dead counts as dead: every other duration
// is treated as imposed (live) load in factors and patterns.
enum TLoadDur { duDead, duLive, duTotal, duNone, duBF };

// A set of durations (bit per TLoadDur).
using TLoadDurs = unsigned;
constexpr TLoadDurs DurBit(TLoadDur d) { return 1u << static_cast<unsigned>(d); }
inline constexpr TLoadDurs kAllDurs = DurBit(duDead) | DurBit(duLive) | DurBit(duTotal) | DurBit(duBF);
inline bool DurIn(TLoadDur d, TLoadDurs set) { return (set & DurBit(d)) != 0; }

// Unfactored with the live-load pattern, unfactored with all loads, factored (1.4 dead, 1.6 imposed).
enum TEquation { eqNoFactor, eqNoFactorAllLoads, eqFactored };
inline constexpr int kEquationCount = 3;

// Where live load is taken to act.
enum TLiveOn { loMax, loSpanOnly, loCantOnly, loAll };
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

// The inputs of one load (one row of the editor's load grid).
struct TBeamLoadRec {
    QChar TypChr = QLatin1Char('-');
    TLoadDur Dur = duDead;
    QString LdName;
    QString Ld1XP;  // value, or the start intensity of a varying load
    QString FromXP; // start position; the position of a point load
    QString Ld2XP;  // end intensity of a varying load
    QString ThruXP; // end position
};

// Rows of load inputs; grows with the list (the 50-row limit belongs to the editor only).
using TBeamLoadBuffer = std::vector<TBeamLoadRec>;
inline constexpr int kEditorLoadRows = 51;

// One value per duration (dead, live, total, none, brought forward).
using LoadDurValues = std::array<double, 5>;

// Duration code text: "D", "L", "T", "-", "BF".
QString DurCode(TLoadDur d);
// "D" in any case is dead; every other text is live.
TLoadDur IsDeadCode(const QString& text);
// Kind letter: "O", "U", "R", "V", "P", "-".
QChar TypCharOf(TBeamLoadTyp t);

} // namespace vt
