#pragma once

// The number formats of a beam's pages in one table: the load sheet (the load analysis report)
// and, for a steel beam, the steel check, its web bearing check and its bearings.
//
// Formats the sheets print with (the locale's decimal separator):
//   fixed n                exactly n decimals.
//   DecPlacesForValue      none above 100, 1 above 25, 2 above 0.1, else 3 (core/NumberText.h).
//   FloatToStrMag          3 decimals below 0.5, 2 below 25, 1 below 100, else none (MagDecimals).
//   FloatToStrProp         "0.00" for 0; else 3 decimals below 1, 2 below 10, 1 below 100, else
//                          none, with thousands separators (PropDecimals).
//   MeanMagnitudeDecimals  FloatToStrMag's decimals of the mean magnitude of a moment and the
//                          shear printed beside it (the load sheet's result lines).
//
// One quantity, one figure: a quantity that several lines of one beam's pages print (a support
// reaction, the greatest shear, a factored moment, a place's deflections) prints in every one of
// them with the most exact of those lines' formats, decided here from the formats alone before any
// page is written. The places, with their formats:
//   reactions      the load sheet's columns and worst-case lines (fixed 2); on a steel beam also
//                  the web check's load (FloatToStrProp) and the bearings' factored reaction
//                  (DecPlacesForValue; the unfactored dead and live reactions fixed 2 there too).
//   shears         the load sheet's greatest shear and each cantilever's root shear (with its
//                  moment, MeanMagnitudeDecimals); on a steel beam the shear check's demand
//                  (FloatToStrMag by the shear capacity Pv, BS 5950-1 4.2.3) at the place it takes.
//                  A greatest shear at a support that is that support's worst reaction is the
//                  reaction: one figure of both.
//   moments        the load sheet's greatest span moments and each cantilever's root moment
//                  (MeanMagnitudeDecimals); on a steel beam the bending check's demand
//                  (DecPlacesForValue), and where the span's buckling is checked the segment rows'
//                  Mx (fixed 1) and the critical segment's Mx (DecPlacesForValue, and FloatToStrMag
//                  in the equivalent uniform moment); a cantilever's root moment (FloatToStrMag)
//                  and its segment's moment (DecPlacesForValue).
//   deflections    each place's dead, imposed and total EI x deflection on the load sheet
//                  (DecPlacesForValue of the place's total, the load table's column too); on a
//                  steel beam the deflection check's figures (FloatToStrMag of the mean of the
//                  imposed and total figures).

#include <array>
#include <cmath>

namespace vt
{

class TBeamLoadList;
struct PlaceDeflections;

// FloatToStrMag's decimals of x (3 for a value that is not a number).
int MagDecimals(double x);
// FloatToStrProp's decimals of x (2 for 0 and for a value that is not a number).
int PropDecimals(double x);
// FloatToStrMag's decimals of the mean magnitude of a and b (of |a| alone when b is not a number).
int MeanMagnitudeDecimals(double a, double b);
// The load sheet's reaction columns.
inline constexpr int kReactionDecimals = 2;

// What a beam's pages hold beyond its load sheet, as known before they are written: the owner sets
// it on the load list before its recalculation.
struct BeamPages {
    bool steel = false; // a steel check follows the load sheet
    // The steel check's lateral-torsional buckling lines print the span's critical segment moment
    // (DecPlacesForValue and FloatToStrMag), and in a table of segments (more than one) each
    // segment's moment to one decimal.
    bool spanBuckling = false;
    bool segmentTable = false;
    // The shear capacity Pv (kN) of the section the steel check works with; NaN when not known.
    double shearCapacity = std::nan("");
    bool operator==(const BeamPages&) const = default;
};

// The place of a beam a shear or moment stands at: the span, the left-hand cantilever's root, the
// right-hand cantilever's root (or a cantilever alone's).
enum class BeamPlace { Span = 0, LHRoot = 1, RHRoot = 2 };

// The decimals each shared quantity of a beam's pages prints with (see above). Index 0 is R1 or the
// left-hand cantilever, 1 R2 or the right-hand cantilever (a cantilever alone's).
struct BeamFigureDecimals {
    std::array<int, 2> worst{}, least{}, dead{}, live{};
    int spanMoment = 0, spanHogging = 0, spanShear = 0;
    std::array<int, 2> rootMoment{}, rootShear{};
    // Mid-span, left-hand tip, right-hand tip (a cantilever alone's).
    std::array<int, 3> deflection{};
    // The place whose shear the steel check takes (the greatest).
    BeamPlace shearChecked = BeamPlace::Span;
    // The support (1 or 2) whose worst reaction the span's greatest shear is; 0 when it is none.
    int shearIsReaction = 0;
};

// The decimals of a support reaction's one figure on pages of that kind (a steel beam's, or the load
// sheet alone); BeamFiguresOf gives a worst reaction that is also the greatest shear more.
int ReactionFigureDecimals(double reaction, const BeamPages& pages);
// Of the load list as it stands (after RedoAll), with the pages its owner gave it, or with `pages`.
BeamFigureDecimals BeamFiguresOf(TBeamLoadList& loads);
BeamFigureDecimals BeamFiguresOf(TBeamLoadList& loads, const BeamPages& pages);
// The decimals of one place's deflections (dead, imposed and total EI x deflection).
int DeflectionDecimals(const PlaceDeflections& d, const BeamPages& pages);

// The support (1 or 2) whose worst factored reaction the span's greatest shear is: the shear acts
// at that support and equals its worst factored reaction (no cantilever beyond it, no load standing
// on it between them). 0 where the shear is a quantity of its own.
int ShearReactionEnd(TBeamLoadList& loads);
// True where a and b are one value worked two ways (a shear beside its support and the support's
// reaction, a diagram's peak and the sheet's figure): alike in magnitude to within the arithmetic's
// rounding, the sign aside. False where either is not a number.
bool SameMagnitude(double a, double b);

} // namespace vt
