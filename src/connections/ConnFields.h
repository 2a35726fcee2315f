#pragma once

// The domain of each whole-number field of a connection, the one the editor's boxes, its Apply and
// the project-file reader all take (a value outside it is refused by name on each path, kept as
// typed or as read, never cut to fit or laid out in its place). All lengths in whole mm.

#include "project/FieldDomain.h"

#include <array>

namespace vt
{

// Plate and cleat dimensions to 9999 mm; clearances, notches and bolt centres 0 to 999 mm (the
// plate or cleat of a simple connection stands within the beam's depth, below its top). A plate
// length of 0 is laid out by the program for the supported beam. A plate, a cleat leg or a weld
// of 0 mm is none: refused, never checked as one too thin for its rules.
inline constexpr FieldDomain kConnTopCl{
    "connection", "ft", "top of beam to top of connection", FieldForm::WholeNumber, 0, 999, "mm"};
inline constexpr FieldDomain kConnNotchTop{"connection", "f+", "notch depth top", FieldForm::WholeNumber, 0,
                                           999,          "mm"};
inline constexpr FieldDomain kConnNotchBottom{
    "connection", "f-", "notch depth bottom", FieldForm::WholeNumber, 0, 999, "mm"};
inline constexpr FieldDomain kConnNotchLen{"connection", "f*", "notch length", FieldForm::WholeNumber, 0,
                                           999,          "mm"};
// 1 to 15 rows of bolts: 0 is no bolt group.
inline constexpr FieldDomain kConnBolts{"connection", "fn", "number of bolts", FieldForm::WholeNumber, 1,
                                        15,           ""};
// A pitch of 0 puts every row in one place: no bolt group either.
inline constexpr FieldDomain kConnPitch{"connection", "fp", "bolt pitch", FieldForm::WholeNumber, 1,
                                        990,          "mm"};
inline constexpr FieldDomain kConnOffset{"connection", "fo", "bolt offset", FieldForm::WholeNumber, 0,
                                         999,          "mm"};
inline constexpr FieldDomain kConnEndCl{"connection", "fe", "end clearance", FieldForm::WholeNumber, 0,
                                        999,          "mm"};
inline constexpr FieldDomain kConnPlateLen{"connection",
                                           "fl",
                                           "plate/cleat length",
                                           FieldForm::WholeNumber,
                                           0,
                                           9999,
                                           "mm",
                                           "0: laid out by the program for the supported beam"};
inline constexpr FieldDomain kConnPlateWid{"connection", "fm", "plate/cleat width", FieldForm::WholeNumber, 0,
                                           9999,         "mm"};
inline constexpr FieldDomain kConnCleatLeg{"connection", "fm", "cleat leg", FieldForm::WholeNumber, 1,
                                           9999,         "mm"};
inline constexpr FieldDomain kConnPlateThk{
    "connection", "fk", "plate/cleat thickness", FieldForm::WholeNumber, 1, 100, "mm"};
inline constexpr FieldDomain kConnPlateWeld{"connection", "fw", "weld size", FieldForm::WholeNumber, 1,
                                            100,          "mm"};
// A cleat is bolted: its weld size is not used.
inline constexpr FieldDomain kConnCleatWeld{"connection", "fw", "weld size", FieldForm::WholeNumber, 0,
                                            100,          "mm"};
// The diameter is one of the bolt sizes; the range only bounds the text read.
inline constexpr FieldDomain kConnBoltDiam{"connection", "fd", "bolt diameter", FieldForm::WholeNumber, 0,
                                           100,          "mm"};

// The factored end shear entered for a supported beam given by section name (kN): a number or a
// formula, with "kN" after it where typed; a negative load is an upward end shear, checked for its
// magnitude. 0 asks for the connection's capacity; an empty text is no load entered, refused on
// every path (never taken as the 0 that asks for the capacity). The project file writes a number.
inline constexpr FieldDomain kConnLoad{.kind = "connection",
                                       .key = "ful",
                                       .field = "entered load",
                                       .form = FieldForm::Expression,
                                       .lo = -1.0e6,
                                       .hi = 1.0e6,
                                       .unit = "kN",
                                       .zero = "no load is entered (0 determines the capacity)",
                                       .unitTyped = true};

// Every declared field, for the checks that sweep them.
inline constexpr std::array<const FieldDomain*, 15> kConnFieldDomains{
    &kConnTopCl,    &kConnNotchTop, &kConnNotchBottom, &kConnNotchLen,  &kConnBolts,
    &kConnPitch,    &kConnOffset,   &kConnEndCl,       &kConnPlateLen,  &kConnPlateWid,
    &kConnCleatLeg, &kConnPlateThk, &kConnPlateWeld,   &kConnCleatWeld, &kConnBoltDiam};

} // namespace vt
