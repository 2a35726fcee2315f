#pragma once

// The domain of each field of a splice, the one the stand-alone splice editors' boxes and their
// Apply, the beam editor's splices page and the project-file reader all take: a value outside it is
// refused by name on each path, kept as typed or as read, never cut to fit or replaced. Plate and
// bolt dimensions are whole mm.
//
// A plate or bolt dimension of 0 (bolt pairs included) is left to the program, which lays it out
// for the section and the actions. Plate sizes and bolt positions reach 9999 mm: a flange plate
// laid out for the widest rolled sections is longer than 1.6 m, an end plate for the deepest
// deeper than 1 m. Plate thicknesses to 100 mm, as a connection's plates; up to 99 bolt pairs.

#include "project/FieldDomain.h"

#include <array>

namespace vt
{

inline constexpr const char* kSpliceLaidOut = "0: laid out by the program for the section";

// ---- end-plate splice ----
inline constexpr FieldDomain kSpliceEPPlateHt{"splice", "ceh", "end plate height", FieldForm::WholeNumber, 0,
                                              9999,     "mm",  kSpliceLaidOut};
inline constexpr FieldDomain kSpliceEPPlateWid{"splice", "cew", "end plate width", FieldForm::WholeNumber, 0,
                                               9999,     "mm",  kSpliceLaidOut};
inline constexpr FieldDomain kSpliceEPPlateThk{
    "splice", "cet", "end plate thickness", FieldForm::WholeNumber, 0, 100, "mm", kSpliceLaidOut};
inline constexpr FieldDomain kSpliceEPBoltPairs{"splice", "cne", "bolt pairs", FieldForm::WholeNumber,
                                                0,        99,    "",           kSpliceLaidOut};
// A bolt diameter is one of the bolt sizes (BoltDiameters, IsBoltDiameter); the range only bounds
// the text read.
inline constexpr FieldDomain kSpliceEPBoltDiam{"splice", "cde", "bolt diameter", FieldForm::WholeNumber, 0,
                                               100,      "mm"};
inline constexpr FieldDomain kSpliceEPBoltHPitch{
    "splice", "che", "bolt cross centres", FieldForm::WholeNumber, 0, 9999, "mm", kSpliceLaidOut};
inline constexpr FieldDomain kSpliceEPBoltVPitch{"splice", "cve", "bolt pitch", FieldForm::WholeNumber,
                                                 0,        9999,  "mm",         kSpliceLaidOut};
inline constexpr FieldDomain kSpliceEPBolt1Down{
    "splice", "co1", "top of plate to bolt 1", FieldForm::WholeNumber, 0, 9999, "mm", kSpliceLaidOut};
inline constexpr FieldDomain kSpliceEPBolt2Down{
    "splice", "co2", "top of plate to bolt 2", FieldForm::WholeNumber, 0, 9999, "mm", kSpliceLaidOut};

// ---- flange-plate splice ----
inline constexpr FieldDomain kSpliceFPPlateLen{
    "splice", "cfl", "flange plate length", FieldForm::WholeNumber, 0, 9999, "mm", kSpliceLaidOut};
inline constexpr FieldDomain kSpliceFPPlateWid{
    "splice", "cfb", "flange plate width", FieldForm::WholeNumber, 0, 9999, "mm", kSpliceLaidOut};
inline constexpr FieldDomain kSpliceFPPlateThk{
    "splice", "cft", "flange plate thickness", FieldForm::WholeNumber, 0, 100, "mm", kSpliceLaidOut};
inline constexpr FieldDomain kSpliceFPBoltPairs{
    "splice", "cnf", "flange bolt pairs", FieldForm::WholeNumber, 0, 99, "", kSpliceLaidOut};
inline constexpr FieldDomain kSpliceFPBoltDiam{
    "splice", "cdf", "flange bolt diameter", FieldForm::WholeNumber, 0, 100, "mm"};
inline constexpr FieldDomain kSpliceFPBolt1Pitch{
    "splice", "cof", "flange bolt 1 spacing", FieldForm::WholeNumber, 0, 9999, "mm", kSpliceLaidOut};
inline constexpr FieldDomain kSpliceFPBoltLPitch{
    "splice", "cvf", "flange bolt pitch", FieldForm::WholeNumber, 0, 9999, "mm", kSpliceLaidOut};
inline constexpr FieldDomain kSpliceFPBoltHPitch{
    "splice", "chf", "flange bolt cross centres", FieldForm::WholeNumber, 0, 9999, "mm", kSpliceLaidOut};
inline constexpr FieldDomain kSpliceFPWPWid{"splice", "cwb", "web plate width", FieldForm::WholeNumber, 0,
                                            9999,     "mm",  kSpliceLaidOut};
inline constexpr FieldDomain kSpliceFPWPHt{"splice", "cwh", "web plate height", FieldForm::WholeNumber, 0,
                                           9999,     "mm",  kSpliceLaidOut};
inline constexpr FieldDomain kSpliceFPWPThk{"splice", "cwt", "web plate thickness", FieldForm::WholeNumber, 0,
                                            100,      "mm",  kSpliceLaidOut};
inline constexpr FieldDomain kSpliceFPWPBoltPairs{
    "splice", "cnw", "web bolt pairs", FieldForm::WholeNumber, 0, 99, "", kSpliceLaidOut};
inline constexpr FieldDomain kSpliceFPWPBoltDiam{
    "splice", "cdw", "web bolt diameter", FieldForm::WholeNumber, 0, 100, "mm"};
inline constexpr FieldDomain kSpliceFPWPBoltVPitch{
    "splice", "cvw", "web bolt pitch", FieldForm::WholeNumber, 0, 9999, "mm", kSpliceLaidOut};
inline constexpr FieldDomain kSpliceFPWPBoltHPitch{
    "splice", "chw", "web bolt cross centres", FieldForm::WholeNumber, 0, 9999, "mm", kSpliceLaidOut};

// ---- a beam's splice: its positions on the span, m from R1 (the span, the beam's own bound) ----
inline constexpr FieldDomain kSplicePos1{.kind = "splice",
                                         .key = "cx1",
                                         .field = "splice 1 position",
                                         .form = FieldForm::Number,
                                         .lo = 0,
                                         .hi = 1000,
                                         .unit = "m",
                                         .itemBound = "the span",
                                         .decimals = 2};
inline constexpr FieldDomain kSplicePos2{.kind = "splice",
                                         .key = "cx2",
                                         .field = "splice 2 position",
                                         .form = FieldForm::Number,
                                         .lo = 0,
                                         .hi = 1000,
                                         .unit = "m",
                                         .zero = "0: no second splice",
                                         .itemBound = "the span",
                                         .decimals = 2};

// Every declared whole-number field of each kind, in the editors' order of the project file.
inline constexpr std::array<const FieldDomain*, 9> kSpliceEPFieldDomains{
    &kSpliceEPPlateHt,    &kSpliceEPPlateWid,   &kSpliceEPPlateThk,  &kSpliceEPBoltPairs, &kSpliceEPBoltDiam,
    &kSpliceEPBoltHPitch, &kSpliceEPBoltVPitch, &kSpliceEPBolt1Down, &kSpliceEPBolt2Down};
inline constexpr std::array<const FieldDomain*, 15> kSpliceFPFieldDomains{
    &kSpliceFPPlateLen,   &kSpliceFPPlateWid,     &kSpliceFPPlateThk,    &kSpliceFPBoltPairs,
    &kSpliceFPBoltDiam,   &kSpliceFPBolt1Pitch,   &kSpliceFPBoltLPitch,  &kSpliceFPBoltHPitch,
    &kSpliceFPWPWid,      &kSpliceFPWPHt,         &kSpliceFPWPThk,       &kSpliceFPWPBoltPairs,
    &kSpliceFPWPBoltDiam, &kSpliceFPWPBoltVPitch, &kSpliceFPWPBoltHPitch};

// True for the fields whose value is a bolt diameter.
constexpr bool IsSpliceBoltDiameterField(const FieldDomain& d)
{
    return d.key[0] == 'c' && d.key[1] == 'd';
}

} // namespace vt
