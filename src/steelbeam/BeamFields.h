#pragma once

// The domain of each number field of a steel beam, the one the beam editor's pages (their number
// boxes and Apply) and the project-file reader both take: a value outside it is refused by name on
// each path, with the same reason, kept as typed or as read and never cut to fit or replaced.
// Limits that follow from the beam at hand (an opening no deeper than its section allows, a
// position on the span, a bearing no shorter than the beam is wide) are the pages' and the
// calculation's, asked after the domain.

#include "loads/SpanField.h"
#include "project/FieldDomain.h"

#include <array>
#include <limits>

namespace vt
{

// Section widths the beam is chosen within (the widest rolled section is under 500 mm; a member
// set side by side stays under 10 m).
inline constexpr FieldDomain kBeamMinWidth{
    "beam", "b\xF2", "minimum section width", FieldForm::WholeNumber, 0, 10000, "mm"};
inline constexpr FieldDomain kBeamMaxWidth{
    "beam", "b\xF3", "maximum section width", FieldForm::WholeNumber, 0, 10000, "mm"};
// A check is flagged once its unity factor passes this share of its capacity.
inline constexpr FieldDomain kBeamFlagPercent{"beam", "b?", "flag percentage", FieldForm::WholeNumber, 0,
                                              100,    "%"};

// Bearings ("bb1", "bb2"): sizes in whole mm to 5 m. A width or length of 0 (or one the
// calculation cannot use as typed) is laid out by the calculation, which says so; a padstone
// height or plate thickness of 0 is worked out.
inline constexpr FieldDomain kBeamBearingWidth{
    "beam", "bb#w", "bearing width", FieldForm::WholeNumber, 0, 5000, "mm", "0: laid out by the calculation"};
inline constexpr FieldDomain kBeamBearingLength{
    "beam", "bb#l", "bearing length", FieldForm::WholeNumber, 0, 5000, "mm", "0: the least length needed"};
inline constexpr FieldDomain kBeamBearingHeight{
    "beam", "bb#p", "padstone height or plate thickness", FieldForm::WholeNumber, 0,
    5000,   "mm",   "0: worked out by the calculation"};
// A bearing's additional load: its description (typed, or a reaction's brought forward, which may
// hold a ";" of the item's location), printed on the sheet's bearing line; free text, written with
// "`" for ";" as a location is.
inline constexpr FieldDomain kBeamBearingLoadDesc{
    "beam", "bb#+", "additional load description", FieldForm::Text, 0, 60, "", "", "", FileTextForm::Free};
// The masonry's design strength typed (without a masonry code): below 0.01 N/mm2 no bearing can
// be sized on it; above 20 N/mm2 is more than any masonry of BS 5628-1 Table 2 gives locally.
inline constexpr FieldDomain kBeamMasonryStrength{.kind = "beam",
                                                  .key = "bb#s",
                                                  .field = "masonry strength",
                                                  .form = FieldForm::Number,
                                                  .lo = 0.01,
                                                  .hi = 20,
                                                  .unit = "N/mm2",
                                                  .decimals = 3};

// Web openings: the position of the opening's left edge from R1 (the whole opening on the span: up
// to the span less the opening's width, the beam's own bound where its span is known; see
// OpeningPositionDomain), and its sizes (an opening of
// 0 mm is none: refused, never left out of the check). Sizes the section can take are the page's
// and the check's limit.
inline constexpr FieldDomain kBeamOpeningPosition{.kind = "beam",
                                                  .key = "ox",
                                                  .field = "opening position",
                                                  .form = FieldForm::Number,
                                                  .lo = 0,
                                                  .hi = 1000,
                                                  .unit = "m",
                                                  .itemBound = "the span less the opening's width",
                                                  .decimals = 2};
inline constexpr FieldDomain kBeamOpeningLength{
    "beam", "ol", "opening width", FieldForm::WholeNumber, 1, 10000, "mm", "an opening needs a size"};
inline constexpr FieldDomain kBeamOpeningDepth{
    "beam", "od", "opening height", FieldForm::WholeNumber, 1, 10000, "mm", "an opening needs a size"};

// ---- expressions: read as every expression is (FieldExprForm), on the steel, bearings and openings
// pages, by the project-file reader and the calculation alike. Lengths are the most characters the
// project file keeps. Empty where a page defaults it ("2.5L", "L/360", "1.0L") takes the default
// only where it was read empty (SteelExprNeededReason). ----
// A cantilever's effective length ("2.5L", m; "L" the cantilever's length): 0 is full restraint.
inline constexpr FieldDomain kBeamCantEffLength{.kind = "beam",
                                                .key = "bf#",
                                                .field = "cantilever effective length",
                                                .form = FieldForm::Expression,
                                                .lo = 0,
                                                .hi = kMaxLoadReach_m,
                                                .unit = "m",
                                                .symbols = "L",
                                                .unitTyped = true,
                                                .length = 14};
// A restraint position from R1 (m): a number or formula without "L"; on the span (0 to L, the
// beam's own bound where its span is known).
inline constexpr FieldDomain kBeamRestraintPosition{.kind = "beam",
                                                    .key = "bi#",
                                                    .field = "restraint position",
                                                    .form = FieldForm::Expression,
                                                    .lo = 0,
                                                    .hi = kMaxLoadReach_m,
                                                    .unit = "m",
                                                    .unitTyped = true,
                                                    .length = 6,
                                                    .itemBound = "the span"};
// The user's effective length ("1.0L", "0.9L+2D", m; "L" the span, "D" the section's depth): more
// than 0. (An older file's "be", the span's effective length, is read and copied only.)
inline constexpr FieldDomain kBeamUserEffLength{.kind = "beam",
                                                .key = "bil",
                                                .field = "effective length",
                                                .form = FieldForm::Expression,
                                                .lo = 0,
                                                .hi = kMaxLoadReach_m,
                                                .unit = "m",
                                                .zero = "no effective length (1.0L is the span)",
                                                .symbols = "LD",
                                                .unitTyped = true};
// A deflection limit ("L/360", "20" mm): more than 0, and no more than the longest span a beam
// takes (L/1 of it).
inline constexpr FieldDomain kBeamDeflectionLimit{.kind = "beam",
                                                  .key = "bl|bm#",
                                                  .field = "deflection limit",
                                                  .form = FieldForm::Expression,
                                                  .lo = 0,
                                                  .hi = kMaxLoadReach_m * 1000.0,
                                                  .unit = "mm",
                                                  .zero = "no deflection limit (L/360, 20 mm, ...)",
                                                  .symbols = "L",
                                                  .unitTyped = true,
                                                  .length = 8};
// A bearing's additional load (kN), dead or imposed: a number or formula, or a reaction brought
// forward whole ("#3R2D"); empty is no load of that duration ("N/A" is refused).
inline constexpr FieldDomain kBeamBearingAddLoad{.kind = "beam",
                                                 .key = "bb#+",
                                                 .field = "additional load",
                                                 .form = FieldForm::Expression,
                                                 .lo = -kMaxLoadValue,
                                                 .hi = kMaxLoadValue,
                                                 .unit = "kN",
                                                 .zero = "empty: no load of that duration",
                                                 .references = true,
                                                 .unitTyped = true,
                                                 .emptyIsZero = true};
// An opening's level, mm from the top of the beam: a number or formula ("=" centred, the page's).
inline constexpr FieldDomain kBeamOpeningLevel{.kind = "beam",
                                               .key = "oy",
                                               .field = "opening level",
                                               .form = FieldForm::Expression,
                                               .lo = 0,
                                               .hi = 10000,
                                               .unit = "mm",
                                               .unitTyped = true};

// The expression fields of a steel beam (the loads' are every beam's, in loads/LoadExpr.h).
inline constexpr std::array<const FieldDomain*, 8> kBeamExprDomains{
    &kBeamLoadValue,     &kBeamLoadPosition,    &kBeamCantEffLength,  &kBeamRestraintPosition,
    &kBeamUserEffLength, &kBeamDeflectionLimit, &kBeamBearingAddLoad, &kBeamOpeningLevel};

// Every declared field, for the checks that sweep them (the span, kBeamSpan, is every beam's: a
// loads-only beam's as well).
inline constexpr std::array<const FieldDomain*, 12> kBeamFieldDomains{&kBeamSpan,
                                                                      &kBeamBearingLoadDesc,
                                                                      &kBeamMinWidth,
                                                                      &kBeamMaxWidth,
                                                                      &kBeamFlagPercent,
                                                                      &kBeamBearingWidth,
                                                                      &kBeamBearingLength,
                                                                      &kBeamBearingHeight,
                                                                      &kBeamMasonryStrength,
                                                                      &kBeamOpeningPosition,
                                                                      &kBeamOpeningLength,
                                                                      &kBeamOpeningDepth};

} // namespace vt
