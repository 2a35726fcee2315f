#pragma once

// The report lines of the end-plate splice check, built from the results of EPSpliceCalc: the
// detailing block, the bolt capacities, the T-stub lengths, the row capacity table, the moment and
// shear capacity table and the table that carries a design moment. Numbers follow the locale in
// use (NumberLocale); markup codes are those of the report lines.

#include "splices/EPSpliceCalc.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

namespace vt
{

// Number texts of the end-plate report.
namespace epfmt
{
// Fixed with n decimals ([0], [1], [2]).
QString F(double v, int n);
// 0 or 1 decimals, grouped when the locale's decimal separator is ".", else fixed ([N0], [N1]).
QString N(double v, int n);
// One decimal, then trailing "0"s and a trailing separator removed ([T]).
QString T(double v);
// Fixed, decimals by the magnitude of ref: 3 below 0.5, 2 below 25, 1 below 100, else none ([A]).
QString A(double v, double ref);
inline QString A(double v)
{
    return A(v, v);
}
// "0.00" for zero; else grouped, 3 decimals below 1, 2 below 10, 1 below 100, else none ([B]).
QString B(double v);
// "0.000" for zero; else grouped, 4 decimals below 1, 3 below 10, 2 below 100, 1 below 1000 ([C]).
QString C(double v);
// The governing-value marker.
QString Marker();
// " OK" or " <e>FAIL<->".
QString Verdict(bool ok);
} // namespace epfmt

// A row or group label: "3", "[2+3]", "[1..4]".
using EPRowLabelFn = std::function<QString(int first, int last)>;

// The decimals of the figures of the working from the bolt capacities to the row capacity table,
// chosen so that every formula worked from its figures as printed gives its result as printed (a
// FigureSheet over the whole working): the enhanced tension capacity, the web's tensile length and
// capacity per mm, the T-stub dimensions, alpha and the effective lengths, and in the row table
// each group's effective length, plastic moment, mode resistances, web length and resistance, and
// the differences of the groups' resistances, each the difference of its two resistances as
// printed. A quantity printed twice (a row's effective length, a group's resistance and the mode
// that gives it) prints with the same decimals in both places. Tables are indexed [j][k].
struct EPWorkingDigits {
    using Table = std::array<std::array<int, kEPMaxPairs + 1>, kEPMaxPairs + 1>;
    int PtPrime = 0, Lt = 1, Ptw = 2;
    int m1 = 1, m2 = 1, n = 1, lambda1 = 2, lambda2 = 2;
    int Li = 1, Lii = 1, Liii = 1, Lbot = 1, Lother = 1, Gbot = 1, Gend = 1;
    Table Leff{}, Mp{}, P1{}, P2{}, P3{}, Lweb{}, Pweb{}, Pr{}, diff{};
    // The most decimals of a row's potential resistance as the row table prints it (its row's
    // resistance or the difference that governs): the capacity table's tensions print with as many.
    int Pt = 1;
    // Each row's potential resistance as the table prints it (index k from 1), and its decimals.
    std::array<double, kEPMaxPairs + 1> PtFigure{};
    std::array<int, kEPMaxPairs + 1> PtDecimals{};
    // Where the table gives it (marked): 0, the row's own line; j, the difference [j..k] - [j..k-1]
    // (the first that gives it, where several do: one figure, marked once).
    std::array<int, kEPMaxPairs + 1> PtSource{};
};
// `ptDecimals`: each row's potential resistance prints with at least so many decimals.
EPWorkingDigits EPWorkingDigitsFor(const EPSpliceInput& in, const EPBoltCaps& caps, const EPTStub& ts,
                                   const EPEffLengths& len, float lambda1, float lambda2, float alpha,
                                   const EPRowTables& rt, int ptDecimals = 0);
// The rows' potential resistances as the row table prints them.
EPRowFigures EPRowFiguresOf(const EPRowTables& rt, const EPWorkingDigits& digits);
// The moment and shear capacity as the sheet prints it: a row whose tension is its potential
// resistance takes the figure the row table prints for it (one quantity, one figure). The design
// check and the layout both ask this.
EPCapacity EPCapacityAsPrinted(const EPSpliceInput& in, const EPBoltCaps& caps, const EPTStub& ts,
                               const EPRowTables& rt, const EPWorkingDigits& digits);
EPCapacity EPCapacityAsPrinted(const EPSpliceInput& in, const EPBoltCaps& caps, const EPTStub& ts,
                               const EPEffLengths& len, float lambda1, float lambda2, float alpha,
                               const EPRowTables& rt);
// The same for the whole working of `in` (for callers holding only part of it).
EPWorkingDigits EPWorkingDigitsOf(const EPSpliceInput& in);

// A section dimension as the plate rules compare it, taken down to the whole millimetre: "406 mm"
// where it is whole, else "406.4 mm taken down to the whole mm = 406 mm".
QString EPWholeMmBelowText(float dim, int whole);
// A figure taken to the whole mm, up or down: "57.3 mm taken up to the whole mm = 58 mm" (the whole
// figure alone where the figure is whole).
QString EPWholeMmText(float dim, int whole);
// Detailing block: heading, the bolt line and one line per rule (without the position rules).
QStringList EPDetailingLines(const EPSpliceInput& in, const EPDetailing& d);

// The bearing and shear lines of one bolt, each marked when it governs (both when equal).
QStringList EPBoltBearingShearLines(int d, int tp, float Pbb, float At, int ps, float Ps);
// Bolt bearing, shear, enhanced tension, tensile length of web and web capacity lines.
QStringList EPBoltLines(const EPSpliceInput& in, const EPBoltCaps& caps, const EPWorkingDigits& digits);
QStringList EPBoltLines(const EPSpliceInput& in, const EPBoltCaps& caps);

// The alpha text: "2<*>p<->" at its cap of 2 pi, else the figure the effective lengths take, to
// kEPAlphaDecimals: one figure wherever a sheet prints the coefficient.
QString EPAlphaText(float alpha);
// True when alpha is at its cap of 2 pi (and prints as 2 pi).
bool EPAlphaAtCap(float alpha);
// T-stub dimensions and effective lengths; the plastic moment's line names the plate's thickness
// and design strength.
QStringList EPTStubLines(const EPSpliceInput& in, const EPTStub& ts, const EPEffLengths& len, float lambda1,
                         float lambda2, float alpha, const EPWorkingDigits& digits);
QStringList EPTStubLines(const EPSpliceInput& in, const EPTStub& ts, const EPEffLengths& len, float lambda1,
                         float lambda2, float alpha);
// The "Row capacity" block and table.
QStringList EPRowTableLines(const EPSpliceInput& in, const EPRowTables& rt, const EPRowLabelFn& label,
                            const EPWorkingDigits& digits);
QStringList EPRowTableLines(const EPSpliceInput& in, const EPRowTables& rt, const EPRowLabelFn& label);

// The decimals of the columns of the capacity and action tables, each column's rows and its total
// alike: the row tensions and moments as the tables hold them (kEPRowDecimals, and the tension of a
// design-moment table's row that reaches its moment with what it needs), and the row shear
// capacities.
struct EPColumnDigits {
    int Fr = kEPRowDecimals, Mr = kEPRowDecimals, Fv = 1;
};
// The lever arm as printed: up to two decimals, trailing zeros dropped.
QString EPLeverArmText(float LA);
// The shear capacities with at least `sumFvDecimals` (`shearDecimals`), and more where the rows as
// printed would not add up to their printed total.
EPColumnDigits EPCapacityDigits(const EPCapacity& cap, int sumFvDecimals = 1);
EPColumnDigits EPActionDigits(const EPActionTable& t, int shearDecimals = 2);

// The moment and shear capacity block up to the totals and the notes (the section comparison is
// EPSectionComparisonLine). The heading stays on one page with its first line of working, the
// table's heading and its first row.
// `digits`: the decimals of its columns (EPCapacityDigits).
QStringList EPCapacityLines(const EPSpliceInput& in, const EPCapacity& cap, const EPColumnDigits& digits);
inline QStringList EPCapacityLines(const EPSpliceInput& in, const EPCapacity& cap)
{
    return EPCapacityLines(in, cap, EPCapacityDigits(cap));
}
// "Section ultimate moment capacity = ..." for a section class; empty for a class without a
// comparison. Moduli in cm3.
// `mcapDecimals`: the decimals of the splice moment capacity (-1: the capacity table's, kEPRowDecimals).
QString EPSectionComparisonLine(TSectClass cls, int pyb, float Zx, float Sx, float SxEff, double Mcap,
                                int mcapDecimals = -1);

// The detailed table of a design moment (rows, totals and note), its columns with `digits`
// (EPActionDigits of the decimals its verdicts ask of the totals).
// `momentNote`, `shearNote`: words after the totals' verdicts (where a total reads the same as its
// design action to the last digit printed).
QStringList EPActionTableLines(const EPSpliceInput& in, const EPActionTable& t, const EPColumnDigits& digits,
                               const QString& momentNote = {}, const QString& shearNote = {});
inline QStringList EPActionTableLines(const EPSpliceInput& in, const EPActionTable& t)
{
    return EPActionTableLines(in, t, EPActionDigits(t));
}

// The heading of a splice position's design actions; moments and shears by their mean magnitudes.
// `bmDecimals`, `sfDecimals`: more decimals than the mean magnitudes give, where a capacity checked
// against them asks for them (-1: none).
QString EPDesignActionLine(int position, double BM, double SF, double momentRef, double shearRef,
                           int bmDecimals = -1, int sfDecimals = -1);

} // namespace vt
