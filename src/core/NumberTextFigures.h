#pragma once

// The figures of printed formulas: the digits each figure needs so that a formula worked from its
// figures as printed gives its result as printed (the one-more-digit rule of VerdictDecimals and
// VerdictFigures, NumberText.h, carried to the inputs of each formula).

#include <QString>

#include <cstddef>
#include <functional>
#include <vector>

namespace vt
{

struct VerdictFigureDecimals;

// A value as it reads when printed with `decimals` by FloatToStrDP (any locale: the same figure).
double PrintedFigure(double value, int decimals);
// How a report prints its figures: the value as it reads printed with so many decimals.
using FigurePrinter = double (*)(double value, int decimals);

// VerdictDecimals and VerdictFigures (NumberText.h) with at most `most` more decimals than asked
// (they take 3; a demand and a capacity as close as two single-precision loads either side of a
// verdict's edge need up to 6), the figures read as `printed` prints them.
int VerdictDecimalsUpTo(double demand, double capacity, int decimals, int most,
                        FigurePrinter printed = PrintedFigure);
VerdictFigureDecimals VerdictFiguresUpTo(double demand, int demandDecimals, double capacity,
                                         int capacityDecimals, double shares, int most,
                                         FigurePrinter printed = PrintedFigure);

// Where a demand and the capacity it is checked against read the same as printed with `decimals`
// (the most the check can print), the words that say which side the verdict takes and why:
// " (the same to the last digit printed; the demand is the larger, so it fails)" or
// " (the same to the last digit printed; the demand is not the larger, so it passes)". Empty where
// they read apart, or where either is not a number. `shares` as for VerdictFiguresUpTo: the
// capacity printed is that of one of so many equal parts sharing the demand.
QString VerdictTieNote(double demand, double capacity, int decimals, double shares = 1,
                       FigurePrinter printed = PrintedFigure);
// The words of VerdictTieNote for a verdict decided elsewhere: `fails`, the demand is the larger.
QString VerdictTieWords(bool fails);

// The most decimals a figure worked in single precision carries: those of the shortest decimal that
// reads back as the same single-precision number (58.731f: 3, never 58.7309989929). More digits
// than that show only the binary rounding of the number, not the engineering. 0 for 0 and for
// values that are not finite.
int SingleFigureDecimals(double v);
// The decimal a single-precision number was read as: its shortest text that reads back as the same
// number, in double precision (58.731f, whose exact value is 58.7309989929..., gives 58.731).
double SingleFigureValue(double v);

// A value whose verdict is its side of 0 (a support's least reaction: at 0 or less the support must
// hold the beam down), printed with `decimals`, or as many more (at most `most`) as tell it from 0:
// "0.003" and "-0.004", never "0.00" on both sides of the edge. A value nearer 0 than the last digit
// of those says which side it lies on.
QString EdgeOfZeroText(double v, int decimals, int most = 6);

// BS 5950-1 4.3.6.7 and 4.7.7: the equivalent slenderness lambdaLT as every sheet prints it, with
// kLambdaLTDecimals decimals, and the value from which the bending strength pb (Annex B.2) and the
// buckling resistance moment are worked. pb printed then follows from lambdaLT printed to its last
// digit, and a verdict at its edge agrees with the figures printed for it. Rounding moves lambdaLT
// by at most half a unit of its last decimal (pb by less than 0.02 N/mm2). Values that are not
// finite are returned as they are.
inline constexpr int kLambdaLTDecimals = 2;
double LambdaLTAsPrinted(double lambdaLT);

// The decimals to print the figures of a formula with, so that the formula worked from its figures
// as printed gives its result as printed: within half a unit of the result's last digit, so that
// the figures round to the result whatever the load, also where the result decides a verdict.
// `values`: the figures' values; `decimals`: the decimals each prints with by its own style (a
// negative entry marks a figure printed as it is, such as a count or a constant of the code: it is
// used at its value and never changes); `formula`: the result worked from figures; `result`: the
// value printed with `resultDecimals`. While the figures miss, the figure whose rounding moves the
// result most takes one more decimal, each at most `most`. Returns the decimals of each figure.
std::vector<int> FormulaFigureDecimals(const std::vector<double>& values, std::vector<int> decimals,
                                       const std::function<double(const std::vector<double>&)>& formula,
                                       double result, int resultDecimals, int most = 6,
                                       FigurePrinter printed = PrintedFigure);

// The decimals with which the rows of a table's column, each printed with them, add up to their
// total printed with them: `decimals`, or one more (at most three more) where the rows as printed
// would not add up to the total as printed; not-a-number rows or total leave `decimals`.
int SumDecimals(const std::vector<double>& rows, double total, int decimals);

// The figures of the formulas of one printed calculation, each value printed the same in every
// formula that uses it (as a figure, or as a result), and each with the digits that the results of
// those formulas need (FormulaFigureDecimals): a result that is the figure of a later formula may
// ask more digits of its own figures in turn.
class FigureSheet
{
public:
    using Formula = std::function<double(const std::vector<double>&)>;
    // `printed`: how the report prints the sheet's figures.
    explicit FigureSheet(FigurePrinter printed = PrintedFigure) : printed_(printed) {}
    // A value printed with `decimals` by its own style (negative: printed as it is, a count or a
    // constant of the code); its index in the sheet.
    int add(double value, int decimals);
    // The formula that gives value `result` from the values `figures`, as printed.
    void formula(int result, std::vector<int> figures, Formula f);
    // Raises the figures' decimals until every formula's figures give its result as printed (each
    // figure at most `most` decimals); a result the most exact figures still miss (half-way between
    // two of its own figures) takes more decimals itself.
    void settle(int most = 6);
    double value(int i) const { return values_.at(static_cast<std::size_t>(i)); }
    int decimals(int i) const { return decimals_.at(static_cast<std::size_t>(i)); }
    // A value's decimals raised to at least `decimals` (a result printed to tell it from a demand).
    void atLeast(int i, int decimals);
    // A value never printed with more than `decimals` (a figure worked in single precision, beyond
    // whose own digits settle() raises none).
    void most(int i, int decimals);

private:
    struct Entry {
        int result;
        std::vector<int> figures;
        Formula f;
    };
    std::vector<double> values_;
    std::vector<int> decimals_;
    std::vector<int> most_;
    std::vector<Entry> formulas_;
    FigurePrinter printed_;
};

} // namespace vt
