#pragma once

// The number texts of the splice reports. Every form rounds to 15 significant digits first and
// uses the locale's decimal separator; "grouped" forms also its thousands separator.

#include "core/NumberText.h"

#include <QString>

namespace vt::splfmt
{

// [I] integer text.
QString I(long long v);
// [0], [1]: fixed-point with 0 or 1 decimal.
QString F0(double v);
QString F1(double v);
// [N0]: 0 decimals, grouped when the locale's decimal separator is ".", else plain fixed-point.
QString N0(double v);
// [T]: one decimal, then trailing "0"s and a trailing separator removed (40.0 -> "40").
QString T(double v);
// A distance of a detailing rule: [T], or to two decimals (trailing zeros dropped) where one
// decimal does not give it (half of 177.9 - 70 is 53.95, not 53.9).
QString D(double v);
// The distance as [D] prints it, read back (53.95 for 53.95f).
double DValue(double v);
// [A]: fixed-point with 3 decimals when |ref| < 0.5, 2 below 25, 1 below 100, else none; the
// reference is the value itself when none is given or it is not a number.
QString A(double v, double ref);
QString A(double v);
// The decimals of [A] for a reference magnitude.
int ADecimals(double ref);
// Fixed-point with n decimals, not grouped (a figure printed with the digits its verdict needs).
QString Fn(double v, int n);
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
// A figure of a product "figure x factor = result" as `text` prints it where it gives the printed
// result, else with the decimals the result needs (ProductFigure). `factor`: the other figures as
// printed, multiplied out.
QString ProductText(const QString& text, double value, double factor, const QString& resultText);
// A minimum distance of a detailing rule (BS 5950-1 6.2.2): "<label>(40 mm) >= <limitName> (27.5
// mm) " when it holds and "<label>(20 mm) < <limitName> (27.5 mm) " when it does not, spaced alike.
// A negative distance, bolt centres beyond the edge they are measured to, is said in words: "<label
// without its blanks>: <outside> by 15 mm (<limitName> = 27.5 mm required) ". `fmt` prints the
// distance and the limit; the caller adds the verdict.
QString MinDistanceText(const QString& label, double value, double limit, bool holds,
                        const QString& limitName, QString (*fmt)(double), const QString& outside);
// The decimals that tell a demand from the capacity it is checked against, as printed (each with
// its own decimals where the figures so printed compare as the values do, else both with as many
// more as tell them apart, VerdictFiguresUpTo): up to kVerdictDigits more, and no more than
// kVerdictSignificant significant digits in all. The splice's quantities are held in single
// precision, and its tables add and multiply their printed figures to their totals: six figures
// is the most they print true to the last digit. Demands and capacities still alike then are
// printed alike, with the note that says which side the verdict takes (TieNote).
inline constexpr int kVerdictDigits = 6;
inline constexpr int kVerdictSignificant = 6;
// The most decimals a demand and capacity of these magnitudes print with (six figures).
int VerdictMostDecimals(double demand, double capacity);
VerdictFigureDecimals VerdictDigits(double demand, int demandDecimals, double capacity, int capacityDecimals);
// Where the demand and the capacity, each printed with its decimals of `d`, read the same, the words
// that say which side the verdict takes (VerdictTieNote, " (the same to the last digit printed;
// ...)"); empty where they read apart.
QString TieNote(double demand, double capacity, const VerdictFigureDecimals& d);
// Plain integer text (QString::number), for the working lines of the file and preliminary sizes.
inline QString n(int v)
{
    return QString::number(v);
}

} // namespace vt::splfmt
