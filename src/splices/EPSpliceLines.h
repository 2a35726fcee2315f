#pragma once

// The report lines of the end-plate splice check, built from the results of EPSpliceCalc: the
// detailing block, the bolt capacities, the T-stub lengths, the row capacity table, the moment and
// shear capacity table and the table that carries a design moment. Numbers follow the locale in
// use (NumberLocale) and the marks of SpliceFormats; markup codes are those of the report lines.

#include "splices/EPSpliceCalc.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <functional>

namespace vt
{

// Number texts of the end-plate report (SpliceFormats' marks).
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
QStringList EPBoltLines(const EPSpliceInput& in, const EPBoltCaps& caps);

// The alpha text: "2<*>p<->" at its cap of 2 pi, else [C]: one figure wherever a sheet prints the
// coefficient.
QString EPAlphaText(float alpha);
// T-stub dimensions and effective lengths; the plastic moment's line names the plate's thickness
// and design strength.
QStringList EPTStubLines(const EPSpliceInput& in, const EPTStub& ts, const EPEffLengths& len, float lambda1,
                         float lambda2, float alpha);
// Where each row's potential resistance is given in the row table (index k from 1): 0, the row's
// own line; j, the difference [j..k] - [j..k-1] (the first that gives it, where several do: one
// figure, marked once).
std::array<int, kEPMaxPairs + 1> EPPotentialSources(const EPRowTables& rt);
// The "Row capacity" block and table. A row acting alone prints its effective length as the T-stub
// lines print it ([1]) and its resistance with one decimal, as does the mode or web resistance that
// gives it: one figure for each of those quantities.
QStringList EPRowTableLines(const EPSpliceInput& in, const EPRowTables& rt, const EPRowLabelFn& label);

// The decimals of the capacity table's figures that are one quantity with a figure printed
// elsewhere on the sheet: the top flange's compressive resistance ([A], and [1] where it holds
// rows, whose tensions it is), the rows' shear capacities ([1], and [2] where the table of a design
// moment prints them too) and the totals that are the splice's capacities ([1], and the decimals of
// [A] where the comparison with the section or the summary prints them so).
struct EPCapacityFigures {
    int Pc = 0, Fv = 1, Mcap = 1, sumFv = 1;
};
// `actionTable`: the table of a design moment is printed; `summaryRef`: the magnitude the summary
// prints both capacities by (NaN: no summary prints them).
EPCapacityFigures EPCapacityFiguresOf(const EPCapacity& cap, bool actionTable, double summaryRef);
// The width of the flange in compression, the lesser of the section's and the plate's: the
// section's to its tenth (as its dimensions print it), the plate's by [T].
QString EPFlangeWidthText(const EPSpliceInput& in, double bc);
// The lever arm as the tables print it ([0]).
QString EPLeverArmText(double LA);

// The moment and shear capacity block up to the totals and the notes (the section comparison is
// EPSectionComparisonLine). The heading stays on one page with its first line of working, the
// table's heading and its first row.
QStringList EPCapacityLines(const EPSpliceInput& in, const EPCapacity& cap, const EPCapacityFigures& figures);
inline QStringList EPCapacityLines(const EPSpliceInput& in, const EPCapacity& cap)
{
    return EPCapacityLines(in, cap, EPCapacityFiguresOf(cap, false, std::nan("")));
}
// "Section ultimate moment capacity = ..." for a section class; empty for a class without a
// comparison. Moduli in cm3. `mcapDecimals`: the decimals the splice moment capacity prints with.
QString EPSectionComparisonLine(TSectClass cls, int pyb, float Zx, float Sx, float SxEff, double Mcap,
                                int mcapDecimals);

// The detailed table of a design moment (rows, totals and note). `musedDecimals`: the decimals of
// its moment total (the design moment's where the rows carry it, one figure with it);
// `momentClause`, `shearClause`: the words after the totals' verdicts that show them where the
// figures printed elsewhere would not (VerdictClause).
QStringList EPActionTableLines(const EPSpliceInput& in, const EPActionTable& t, int musedDecimals,
                               const QString& momentClause = {}, const QString& shearClause = {});

// The heading of a splice position's design actions, each as the sheet's figures print it.
QString EPDesignActionLine(int position, const QString& BM, const QString& SF);

} // namespace vt
