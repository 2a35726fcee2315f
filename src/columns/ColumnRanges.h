#pragma once

// The physical ranges of a steel column's numbers. A value beyond them is a slip of the keyboard
// or a damaged file, never a column anybody builds; it is refused like a text that is not a
// number, wherever it is read: the project file (the column fails naming the field and the
// reason, and the text is kept and saved back as read), the editor's Apply (the field is named
// and takes the focus) and a reaction brought forward from another item (the column fails).
//
//   length, length of the member above            0 .. 100 m
//   effective lengths (worked out from "L")       above 0 .. 500 m (0 or less: EffectiveLengthProblem)
//   loads, entered or brought forward (kN)        at most 1,000,000 kN in size, as any load
//   load offsets from the face of the member      at most 10,000 mm in size
//   additional moments (kNm, factored)            at most 1,000,000 kNm in size
//   flag percentage                               0 .. 100 %
//   concrete cube strength under the base plate   0 .. 100 N/mm2 (whole number)
//   base plate thickness 0 .. 200 mm and plan dimensions 0 .. 10,000 mm (kMaxBasePlateThk,
//   kMaxBasePlateDim in ColumnData.h)
//
// Within these ranges every sum, product and ratio of the calculation is a finite float, and
// every whole number it forms fits an int.

#include <QString>

namespace vt
{

enum class ColumnQuantity { Length, EffectiveLength, Load, Offset, Moment };

inline constexpr double kMaxColumnLength_m = 100.0;
inline constexpr double kMaxColumnEffLength_m = 500.0;
inline constexpr double kMaxColumnLoad_kN = 1.0e6;
inline constexpr double kMaxColumnOffset_mm = 10000.0;
inline constexpr double kMaxColumnMoment_kNm = 1.0e6;
inline constexpr int kMaxColumnFlagPercent = 100;
inline constexpr int kMaxColumnConcreteFcu = 100;

// The bounds of a quantity and its unit.
struct ColumnRange {
    double lo;
    double hi;
    const char* unit;
};
ColumnRange RangeOf(ColumnQuantity q);

// Why a value cannot be taken for the quantity ("outside 0 to 100 m"; "not a finite number"
// for NaN or infinity); empty when it lies in the range.
QString ColumnRangeProblem(ColumnQuantity q, double value);

} // namespace vt
