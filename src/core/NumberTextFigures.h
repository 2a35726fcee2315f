#pragma once

// The digits a comparison line prints to show its verdict (demand against capacity, a value against
// 0), and the figures of single-precision values.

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

} // namespace vt
