#pragma once

// The number texts of the column reports, chosen by magnitude. Every form uses the locale's
// decimal separator; "grouped" forms also its thousands separator.

#include <QString>

namespace vt::colfmt
{

// Exactly 0: "0.00"; |v| below 1: 3 decimals, below 10: 2, below 100: 1, else none; grouped.
QString M(double v);
// Exactly 0: "0.000"; below 1: 4 decimals, below 10: 3, below 100: 2, below 1000: 1; grouped.
QString M4(double v);
// Decimals of DecPlacesForValue (above 100 none, above 25 one, above 0.1 two, else three); fixed.
QString D(double v);
// As D, grouped when the locale's decimal separator is ".".
QString DL(double v);
// Decimals from |ref| (from |v| when ref is not a number): below 0.5 three, below 25 two,
// below 100 one, else none; fixed.
QString R(double v, double ref);
inline QString R(double v)
{
    return R(v, v);
}
// Exactly n decimals, fixed.
QString Fixed(double v, int n);
// n decimals, trailing zeros and a trailing separator removed.
QString Trimmed(double v, int n);
// Decimals for |v| as D (used by the load table and the baseplate load line).
int DecimalsByMagnitude(double v);
// A sum of stress ratios checked against 1: `decimals`, or as many more (up to six) as tell it
// from 1, grouped where `grouped`; where it still reads as 1 the words that say which side of 1
// it lies ("1.000000 (the same to the last digit printed; the demand is the larger, so it fails)"),
// none for exactly 1.
QString SumAgainstOne(double sum, int decimals, bool grouped = false);

} // namespace vt::colfmt
