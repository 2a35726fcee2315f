#pragma once

// Lateral restraints of a steel beam's span and the segments between them (BS 5950-1:2000
// 4.3.5): the tidy-up of the entered restraint positions, the factored moments of every segment
// with its equivalent uniform moment factor mLT (Table 18), and the effective length of every
// segment (Table 13 at the supports, 4.3.5.2 at intermediate restraints) as an expression text
// evaluated for the section's depth.
//
// Units: lengths m, moments kNm (sagging positive), section depth mm; single precision like the
// rest of the steel calculation. Per-segment arrays are indexed 1 to SegCt (at most 6); index 0
// is unused except in Restraint, SegLen and SegBM.

#include "project/ItemTypes.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace vt
{

class TBeamLoadList;

inline constexpr int kMaxRestraints = 5;
inline constexpr int kMaxSegments = kMaxRestraints + 1;

// The restraint input of the steel data that the tidy-up reads and rewrites. RestXP and RestCond
// come back changed (positions cleared, moved and sorted; srcUser without a length or srcSome
// without positions become srcNone), to be stored back into the beam's data.
struct TRestraintInput {
    TRestraintConditions RestCond = srcNone;
    std::array<QString, 7> RestXP;             // positions in m from R1; slots 1..5 used
    std::array<std::uint8_t, 3> RSup{0, 5, 5}; // Table 13 code at R1 ([1]) and R2 ([2])
    bool Destab = false;
    QString UserEffLXP; // effective length of the span; "L" is the span
};

using TSegFloats = std::array<float, kMaxSegments + 1>;

// The working fields of the span's restraints, segments and lateral-torsional buckling, as the
// steel beam calculation keeps them between runs (never saved).
struct TSpanSegments {
    // Restraints and segments (set by TidyRestraints).
    bool Destabilising = false;
    bool FullyRestrained = false;
    int NoOfRestraints = 0;
    int SegCt = 1;
    int CritSeg = 1;
    TSegFloats Restraint{}; // [0] = 0 (R1), [1..n] ascending, [n+1] = span
    TSegFloats SegLen{};    // [s] = Restraint[s] - Restraint[s-1]
    // Copies of the input used by the effective lengths.
    TRestraintConditions fRestCond = srcNone;
    std::array<std::uint8_t, 3> fRSup{0, 5, 5};
    QString fUserEffLXP;
    float fSpan = 0;

    // Segment moments (set by SegmentMoments, after every change of the own weight), each under
    // the pattern that governs its segment (the greater of mLT.Mx with the span loaded and, where
    // the span is checked hogging, with the span unloaded and the cantilevers loaded).
    TSegFloats SegBM{};          // factored moment at Restraint[s], the span loaded
    TSegFloats M2{}, M3{}, M4{}; // at the quarter points of each segment
    TSegFloats SegMaxBM{};       // design moment of each segment, signed
    // The same moment as the analysis gives it (double precision), so that it prints as the load
    // sheet prints the moment it shares.
    std::array<double, kMaxSegments + 1> SegMaxBMd{};
    TSegFloats mLT{};                                // Table 18
    bool HoggingChecked = false;                     // the span's hogging side is checked
    std::array<bool, kMaxSegments + 1> SegHogging{}; // the segment's moments are the hogging side's
    // The name of the pattern that governs each segment, empty where it is the one the sheet
    // names in its "Maximum B.M." line (loads acting down, the span loaded).
    std::array<QString, kMaxSegments + 1> SegPattern;

    // Buckling results of the current section (set by the span check).
    float Mcx = 0; // moment capacity at the largest span moment, kNm
    TSegFloats LeRy{}, v{}, Bw{}, gammaLT{}, BmPb{}, Mb{};
    TSegFloats fQASegLen{}; // effective length of each segment as last evaluated, m
    TSegFloats fQAMbRd{};   // buckling resistance moment of each segment, kNm

    // Sorts the restraints of `in` into segments of a span (m) and rewrites `in` as the data
    // should keep it. itemId names the beam in the warning for srcUser without a length and in
    // the error notice. Throws std::runtime_error "Steel beam EvalParams error: ..." after one
    // error notice (title "Error", footer "Item n") carrying the prefixes of the inner steps.
    void TidyRestraints(TRestraintInput& in, double span, int itemId);

    // The moments of every segment from the load list's envelope of load patterns (BS 5950-1
    // 4.3.6.2, Table 18): Mx the largest within the segment (its ends, every point load and every
    // zero of the shear within it) on the sagging side and, where the span is checked hogging, on
    // the hogging side; the quarter-point moments M2, M3, M4 under the pattern that gives Mx; mLT;
    // and per segment the side and pattern of greater mLT.Mx. Run again whenever the loads change
    // (own weight).
    void SegmentMoments(TBeamLoadList& loads);

    // The Table 13 factor text of support end (1 R1, 2 R2) for the loading; a code outside 1..7
    // reads as E.
    QString EndLeffText(int end) const;
    // The effective-length expression of segment seg (1..SegCt) for a section depth (mm), ready
    // for the evaluator.
    QString SegEffLengthText(int seg, float depthMm) const;
    // The effective length of segment seg (m) for a section depth (mm); also kept in fQASegLen.
    // A text the evaluator's correction dialog changes is not kept.
    float SegEffLength(int seg, float depthMm);

    // The unfactored moment of each load part at each place the segment search looks at, kept
    // between runs: a section tried changes only the own weight, so the other parts' moments are
    // taken again as they were. A part's row is keyed by the exact inputs its moment is worked
    // from (its extent, intensities and reaction at R1, bit for bit), so a changed load is worked
    // afresh; a place is found by its exact value.
    struct PartMomentMemo {
        std::vector<double> xs; // the places of the columns
        struct Row {
            std::array<std::uint64_t, 6> key{};
            std::vector<double> m; // the moment per column (a NaN of its own bits where not yet worked)
        };
        std::vector<Row> rows; // per load (3 rows each: left cantilever, span, right cantilever)
    };
    PartMomentMemo fPartMoments;

private:
    void EvalRestraints(TRestraintInput& in);
    void CloseRestraints(TRestraintInput& in);
    void DedupeRestraints(TRestraintInput& in);
    void SortRestraints(TRestraintInput& in);
};

} // namespace vt
