#pragma once

// The number texts of the column reports, chosen by magnitude: the one table of them. Every form
// uses the locale's decimal separator; "grouped" forms also its thousands separator. Each form
// has its text and its count of decimals for a value (a figure printed in two places of one
// column's pages prints in the more exact of their forms, ColumnFigures.h).

#include <QString>

namespace vt::colfmt
{

// --- The forms of the column calculation ---------------------------------------------------------

// format M: exactly 0 "0.00"; |v| below 1: 3 decimals, below 10: 2, below 100: 1, else none; grouped.
QString M(double v);
int MDecimals(double v);
// format M4: exactly 0 "0.000"; below 1: 4 decimals, below 10: 3, below 100: 2, below 1000: 1,
// else none; grouped.
QString M4(double v);
int M4Decimals(double v);
// format D: the decimals of DecPlacesForValue (above 100 none, above 25 one, above 0.1 two, else
// three); fixed.
QString D(double v);
int DDecimals(double v);
// format DL: as D, grouped when the locale's decimal separator is ".".
QString DL(double v);
bool DLGrouped();
// format R(ref): decimals from |ref| (from |v| when ref is not a number): below 0.5 three, below 25
// two, below 100 one, else none; fixed.
QString R(double v, double ref);
inline QString R(double v)
{
    return R(v, v);
}
int RDecimals(double v, double ref);
// fixed n: exactly n decimals.
QString Fixed(double v, int n);
// trimmed n: n decimals, then trailing zeros and a trailing separator removed.
QString Trimmed(double v, int n);
// The column's length in its heading: trimmed 3 with one decimal kept (3.6, 3.0, 3.125).

// The load table: loads (and the totals, dead and live rows) with the decimals of format D of the
// mean factored load |DesTotLoad / number of loads|; moments with those of the mean design moment
// (|Mx| + |My|)/2.
int LoadTableDecimals(double desTotLoad, int loads);
int MomentTableDecimals(double desMomentMajor, double desMomentMinor);
// The net moments and the design moments they come from in the moment-share lines: format R of the
// mean design moment |(Mx + My)/2| (of the value itself where the mean is not a number).
int ShareMomentDecimals(double desMomentMajor, double desMomentMinor);
// The baseplate's factored load line: dead, live and the factored load with the decimals of
// format D of the factored load.
int BaseLoadDecimals(double factoredLoad);

// --- Lines with no form of their own (added to the calculation): each takes the form of its kind ---
// The least axial load and its dead and live parts, a load that can act up at its least factor,
// and a reaction brought forward at its item's own factors: loads of the load table, in its form
// (LoadTableDecimals).
// A section's slenderness against the limit of BS 5950-1 4.7.3.2: the slenderness in format M,
// the limit in fixed 0.
// An offset raised to the face distance of BS 5950-1 4.7.6: trimmed 1 (mm).

// --- Comparisons -----------------------------------------------------------------------------
// A demand against the capacity or limit it is checked with, on one line: each with its own
// decimals, or where their figures would read the same or in an order that hides the verdict,
// both with the digits that show it (VerdictFigures, at most three more); where they still read
// the same, the words that say which side the verdict takes (VerdictTieNote).
struct Compared {
    QString demand, capacity;
    bool widened = false; // printed with more decimals than asked, to show the verdict
    bool tie = false;     // the figures still read the same
    QString tieWords;     // the words for a tie; empty where they read apart
};
Compared Compare(double demand, int demandDecimals, bool demandGrouped, double capacity, int capacityDecimals,
                 bool capacityGrouped);
// A sum of stress ratios checked against 1: fixed `decimals`, or as many more (up to three) as tell
// it from 1, grouped where `grouped`; where it still reads as 1, the words that say which side of 1
// it lies, none for exactly 1.
QString SumAgainstOne(double sum, int decimals, bool grouped = false);

} // namespace vt::colfmt
