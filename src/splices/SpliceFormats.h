#pragma once

// The number formats of the splice sheets, in one table. Every form rounds to 15 significant
// digits first and uses the locale's decimal separator; "grouped" forms also its thousands
// separator.
//
// The marks the splice calculation prints its figures with:
//   [I]   integer text                                     I
//   [0]   fixed, no decimal                                F0
//   [1]   fixed, one decimal                               F1
//   [2]   fixed, two decimals                              F2
//   [N0]  no decimal, grouped where "." is the separator   N0
//   [N1]  one decimal, grouped likewise                    N1
//   [T]   one decimal, trailing zeros and point dropped    T
//   [A]   decimals by a reference magnitude: 3 below 0.5, 2 below 25, 1 below 100, none from 100
//         (the design actions and capacities: "fixed by magnitude")                  A
//   [B]   "0.00" for 0; grouped, 3 below 1, 2 below 10, 1 below 100, none from 100   B
//   [C]   "0.000" for 0; grouped, 4 below 1, 3 below 10, 2 below 100, 1 below 1000   C
//   [CM]  [C] without thousands separators from 1000 on                               CM
//   positions on the span and the span, m: FloatToStrMin1Dec                          Position
//
// The splice's own lines that no mark is given for print each kind of quantity in one format:
//   lengths on the plates and the section, mm (the turned-over T-stub and rows, the compression
//   centre, the plate's projection, edge distances against 11te): [1]                 Length
//   tensions and moments of the turned-over bolt rows, kN and kNm: [1], as the capacity
//   table's rows                                                                      RowFigure
//   design actions and capacities named in the splice's own lines (a moment that reverses, the
//   turned-over check, the layout's shortfall, a failure's reasons), kN and kNm: [A] by its own
//   magnitude                                                                         Action
//
// One quantity printed in several places of one sheet prints as one figure there: in the most
// exact of its places' formats, decided from the formats before the sheet is written
// (ActionFigures for the design actions). A comparison whose two figures, each as its format prints
// it, would read equal or in an order that hides its verdict prints on its verdict line alone the
// digits that show it (VerdictDigits, VerdictClause).

#include "core/NumberText.h"

#include <QString>

#include <vector>

namespace vt::splfmt
{

// [I] integer text.
QString I(long long v);
// [0], [1], [2]: fixed-point with 0, 1 or 2 decimals.
QString F0(double v);
QString F1(double v);
QString F2(double v);
// [N0], [N1]: 0 or 1 decimal, grouped when the locale's decimal separator is ".", else plain.
QString N0(double v);
QString N1(double v);
// [T]: one decimal, then trailing "0"s and a trailing separator removed (40.0 -> "40").
QString T(double v);
// [A]: fixed-point with 3 decimals when |ref| < 0.5, 2 below 25, 1 below 100, else none; the
// reference is the value itself when none is given or it is not a number.
QString A(double v, double ref);
QString A(double v);
// The decimals of [A] for a reference magnitude.
int ADecimals(double ref);
// [B]: "0.00" for 0; grouped, 3 decimals below 1, 2 below 10, 1 below 100, else none.
QString B(double v);
// The decimals of [B] for a value.
int BDecimals(double v);
// [C]: "0.000" for 0; grouped, 4 decimals below 1, 3 below 10, 2 below 100, 1 below 1000, else none.
QString C(double v);
// The decimals of [C] for a value.
int CDecimals(double v);
// [CM]: as [C], without thousands separators from 1000 on.
QString CM(double v);
// A position on the span or the span, m.
QString Position(double v);

// The splice's own kinds of quantity.
QString Length(double v);
inline constexpr int kLengthDecimals = 1;
QString RowFigure(double v);
inline constexpr int kRowFigureDecimals = 1;
QString Action(double v);

// Fixed-point with n decimals, not grouped: a figure printed as one with another place's format
// (the more exact of two), or with the digits its verdict needs.
QString Fn(double v, int n);
// As Fn, grouped where the locale's decimal separator is "." (a figure of a grouped column).
QString Gn(double v, int n);

// The design actions of a beam splice's sheet, each one figure wherever the sheet prints it: the
// most decimals of the formats of the places that print it, keyed by magnitude (a moment printed
// with its sign and as the design magnitude is one figure). A value no place named prints by [A]
// of its own magnitude.
class ActionFigures
{
public:
    void clear() { entries_.clear(); }
    // `v` prints, in one place, with `decimals`.
    void add(double v, int decimals);
    // `v` prints, in one place, by [A] of `ref` (of itself where `ref` is not a number).
    void addA(double v, double ref);
    int decimals(double v) const;
    QString text(double v) const;

private:
    struct Entry {
        double magnitude;
        int decimals;
    };
    std::vector<Entry> entries_;
};

// The decimals that tell a demand from the capacity it is checked against, as printed (each with
// its own decimals where the figures so printed compare as the values do, else both with as many
// more as tell them apart, VerdictFiguresUpTo): up to kVerdictDigits more, and no more than
// kVerdictSignificant significant digits in all. Demands and capacities still alike then are
// printed alike, with the words that say which side the verdict takes (TieNote).
inline constexpr int kVerdictDigits = 6;
inline constexpr int kVerdictSignificant = 6;
// The most decimals a demand and capacity of these magnitudes print with (six figures).
int VerdictMostDecimals(double demand, double capacity);
VerdictFigureDecimals VerdictDigits(double demand, int demandDecimals, double capacity, int capacityDecimals);
// Where the demand and the capacity, each printed with its decimals of `d`, read the same, the words
// that say which side the verdict takes (VerdictTieNote, " (the same to the last digit printed;
// ...)"); empty where they read apart.
QString TieNote(double demand, double capacity, const VerdictFigureDecimals& d);
// A capacity and the demand it is checked against as a verdict's line prints them: each figure with
// its decimals, or both with the digits that tell them apart (VerdictDigits); `tie`, the words where
// they read alike to the last digit printable (TieNote), else empty.
struct ComparedFigures {
    QString capacity;
    QString demand;
    QString tie;
};
ComparedFigures CompareFigures(double capacity, int capacityDecimals, double demand, int demandDecimals);
// "<capacityWords> = X unit < <demandWords> = Y unit", the two as CompareFigures prints them; alike
// to the last digit printable, "," in place of " <" and the words that say which side it takes.
// `unit` with its leading blank (" kN").
QString ShortfallText(const QString& capacityWords, double capacity, int capacityDecimals,
                      const QString& demandWords, double demand, int demandDecimals, const QString& unit);
// A verdict on a capacity and a demand printed apart from it, each with its decimals there: empty
// where the two figures so printed show the verdict (the capacity reads above the demand where it
// is the larger, below where it is the smaller); otherwise the two with the digits that tell them
// apart, for the verdict's line: " (capacity 514.03 kN >= demand 513.98 kN)", and where they read
// alike to the last digit printable, "=" and the words that say which side the verdict takes.
// `unit` with its leading blank (" kN").
QString VerdictClause(double demand, int demandDecimals, double capacity, int capacityDecimals,
                      const QString& unit);
// A minimum distance of a detailing rule (BS 5950-1 6.2.2): "<label>(40 mm) >= <limitName> (27.5
// mm) " when it holds and "<label>(20 mm) < <limitName> (27.5 mm) " when it does not, spaced alike;
// the distance by `fmt` and the limit by `limitFmt`, or both with the digits that show the relation
// where so printed they would not. A negative distance, bolt centres beyond the edge they are
// measured to, is said in words: "<label without its blanks>: <outside> by 15 mm (<limitName> =
// 27.5 mm required) ". The caller adds the verdict.
QString MinDistanceText(const QString& label, double value, double limit, bool holds,
                        const QString& limitName, QString (*fmt)(double), QString (*limitFmt)(double),
                        const QString& outside);
// Plain integer text (QString::number), for the working lines of the file and preliminary sizes.
inline QString n(int v)
{
    return QString::number(v);
}

} // namespace vt::splfmt
