#pragma once

// The domain of each field of a steel column, the one the column editor's fields and its Apply,
// the load grid, the values brought forward and the project-file reader all take: a value outside
// it is refused by name on each path (at Apply with the field named and focused; in the read's one
// warning with the text kept and saved back as read, the column not designed), never cut to fit or
// replaced by a default. A value beyond these ranges is a slip of the keyboard or a damaged file,
// never a column anybody builds; within them every sum, product and ratio of the calculation is a
// finite float, and every whole number it forms fits an int.
//
// The numbers of the loads page are expressions ("0.85L", "12.5 + 3"): their value, worked out as
// the calculation works it ("L" the column's length, "W" 1), lies in the field's range. The coded
// fields (section types, grade, load positions and durations, base plate flag, selection order,
// details flag) are read from their codes; the section types by SectionTypesFromFile.

#include "project/FieldDomain.h"

#include <QString>
#include <QStringList>

#include <array>

namespace vt
{

// ---- lengths, m ----
// The writer's own "0.000" is a new column whose length is not entered yet: its sheet asks for it.
// A 0 written by hand is named on reading (the column is not designed).
inline constexpr FieldDomain kColumnLength{
    "column", "alb", "length", FieldForm::Number,
    0,        100,   "m",      "0.000: a new column, its length not entered yet"};
inline constexpr FieldDomain kColumnLengthAbove{
    "column", "ala", "length above", FieldForm::Number, 0, 100, "m", "0: the column stops at this level"};
// An effective length: an expression in "L", the column's length ("0.85L", "1.0L", "6.0 m"), worked
// out above 0: 0 or less is no effective length (EffectiveLengthProblem). Empty is refused (the
// editor keeps an empty one the file gave until it is typed).
inline constexpr FieldDomain kColumnEffLengthMajor{.kind = "column",
                                                   .key = "aex",
                                                   .field = "major axis effective length",
                                                   .form = FieldForm::Expression,
                                                   .lo = 0,
                                                   .hi = 500,
                                                   .unit = "m",
                                                   .zero = "no effective length (0.85L, 1.0L, ...)",
                                                   .symbols = "L",
                                                   .unitTyped = true};
inline constexpr FieldDomain kColumnEffLengthMinor{.kind = "column",
                                                   .key = "aey",
                                                   .field = "minor axis effective length",
                                                   .form = FieldForm::Expression,
                                                   .lo = 0,
                                                   .hi = 500,
                                                   .unit = "m",
                                                   .zero = "no effective length (0.85L, 1.0L, ...)",
                                                   .symbols = "L",
                                                   .unitTyped = true};

// ---- loads: a value (entered or brought forward) and the offset from the face of the member ----
// Expressions with no symbol ("150", "12.5 + 3", "150 kN"); a load's value may be a reaction brought
// forward ("#1R1D", whole). An empty value is no load's (refused); an empty offset is an axial
// load's (a load at a face needs its offset, which the column asks).
inline constexpr FieldDomain kColumnLoad{.kind = "column",
                                         .key = "ald",
                                         .field = "value of load",
                                         .form = FieldForm::Expression,
                                         .lo = -1.0e6,
                                         .hi = 1.0e6,
                                         .unit = "kN",
                                         .references = true,
                                         .unitTyped = true};
inline constexpr FieldDomain kColumnOffset{.kind = "column",
                                           .key = "alo",
                                           .field = "offset of load",
                                           .form = FieldForm::Expression,
                                           .lo = -10000,
                                           .hi = 10000,
                                           .unit = "mm",
                                           .zero = "empty: an axial load's offset (a load at a face needs one)",
                                           .unitTyped = true,
                                           .emptyIsZero = true};
// Additional factored moments about each axis: expressions in "W", the design load ("0.05W"). Empty
// is no additional moment, 0 kNm, as the editor's boxes show a new column's and the file writes
// it (empty, saved back empty).
inline constexpr FieldDomain kColumnMomentMajor{.kind = "column",
                                                .key = "ampx",
                                                .field = "additional moment Mxx",
                                                .form = FieldForm::Expression,
                                                .lo = -1.0e6,
                                                .hi = 1.0e6,
                                                .unit = "kNm",
                                                .zero = "empty: no additional moment (0 kNm)",
                                                .symbols = "W",
                                                .unitTyped = true,
                                                .emptyIsZero = true};
inline constexpr FieldDomain kColumnMomentMinor{.kind = "column",
                                                .key = "ampy",
                                                .field = "additional moment Myy",
                                                .form = FieldForm::Expression,
                                                .lo = -1.0e6,
                                                .hi = 1.0e6,
                                                .unit = "kNm",
                                                .zero = "empty: no additional moment (0 kNm)",
                                                .symbols = "W",
                                                .unitTyped = true,
                                                .emptyIsZero = true};

// ---- whole numbers ----
// The stress sum flagged from this percentage of its limit.
inline constexpr FieldDomain kColumnFlagPercent{"column", "a?", "flag percentage", FieldForm::WholeNumber, 0,
                                                100,      "%"};
// The concrete's cube strength under the base plate: one of the grades' (ColumnConcreteCodes); the
// range bounds the text read.
inline constexpr FieldDomain kColumnConcreteFcu{
    "column", "af", "concrete cube strength", FieldForm::WholeNumber, 0, 100, "N/mm2"};
// Base plate sizes; 0 asks the calculation for the least size needed.
inline constexpr FieldDomain kColumnBaseT{
    "column", "at", "base plate thickness",         FieldForm::WholeNumber, 0,
    200,      "mm", "0: the least thickness needed"};
inline constexpr FieldDomain kColumnBaseB{
    "column", "ax", "base plate dimension B",  FieldForm::WholeNumber, 0,
    10000,    "mm", "0: the least size needed"};
inline constexpr FieldDomain kColumnBaseD{
    "column", "ay", "base plate dimension D",  FieldForm::WholeNumber, 0,
    10000,    "mm", "0: the least size needed"};

// Every declared number field of a column (the location is kLocationDomain).
inline constexpr std::array<const FieldDomain*, 13> kColumnFieldDomains{
    &kColumnLength, &kColumnLengthAbove, &kColumnEffLengthMajor, &kColumnEffLengthMinor, &kColumnLoad,
    &kColumnOffset, &kColumnMomentMajor, &kColumnMomentMinor,    &kColumnFlagPercent,    &kColumnConcreteFcu,
    &kColumnBaseT,  &kColumnBaseB,       &kColumnBaseD};

// ---- texts ----
// A load's description (the grid's "Desc" cell, the file's "aln"): the load table prints it in a
// column of its own. 25 characters: the longest the program itself gives one, for a reaction
// brought forward from another item (BringForwardDesc), so that every file it wrote reads back;
// the grid's cell takes as many typed.
inline constexpr FieldDomain kColumnLoadName{"column", "aln", "load description", FieldForm::Text, 0, 25};
// The description of the additional moments (the file's "amj"): one line, as a location.
inline constexpr FieldDomain kColumnMomentDesc{"column",        "amj", "additional moment description",
                                               FieldForm::Text, 0,     60};

// Every declared text field of a column (the location's domain is every item's).
inline constexpr std::array<const FieldDomain*, 3> kColumnTextDomains{&kLocationDomain, &kColumnLoadName,
                                                                      &kColumnMomentDesc};

// The description a load brought forward takes from its source's (BringForwardDesc): "React B/F"
// when the source gives none; one longer than kColumnLoadName takes (none the program gives) cut to
// it with a mark ("\u2026"), as BringForwardDesc cuts a long source's. A text the program makes,
// never one typed: a typed one is refused, not cut.
QString BroughtForwardLoadName(const QString& desc);

// Why a load at a face cannot take an empty offset (an axial load's is empty): the same words in
// the load grid and the project file's reader.
QString FaceOffsetNeededReason();

// The cube strengths of the concrete grades a base plate stands on, as the file writes them.
const QStringList& ColumnConcreteCodes();

// The quantities of the loads page's expressions, each read in its field's domain.
enum class ColumnQuantity { Length, EffectiveLength, Load, Offset, Moment };

// The declared domain a quantity's value lies in (the effective lengths share theirs).
const FieldDomain& DomainOf(ColumnQuantity q);

// Why a value cannot be taken for the quantity, in its declaration's words (FieldValueProblem: "is
// outside 0 to 100 m", "is not a number (allowed: ...)"); empty when it lies in its domain.
QString ColumnRangeProblem(ColumnQuantity q, double value);

} // namespace vt
