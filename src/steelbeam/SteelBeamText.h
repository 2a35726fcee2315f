#pragma once

// Number texts of the steel beam reports (locale decimal separator), the formats of the steel
// check's lines in one table beside those the beam's pages share (loads/BeamFigures.h):
//   FloatToStrMag(x): fixed-point, 3 decimals when |x| < 0.5, 2 below 25, 1 below 100, else none;
//     FloatToStrMagBy(x, r) takes the decimals from |r| (from |x| when r is not a number).
//   FloatToStrProp(x): "0.00" for 0; else with thousands separators and 3 decimals below 1, 2
//     below 10, 1 below 100, else none.
//   FloatToStrDec(x): fixed-point with DecPlacesForValue(x) decimals.
//   FloatToStrFix(n, x): fixed-point with n decimals, no thousands separators.
//   PassMark(ok): " OK" or " <e>FAIL<->", the verdict that ends a check line.
// The quantities a working prints that have no format of their own, one format for each kind:
//   kWorkingStressDecimals  a stress of a working, N/mm2 (qe and qw of a web's shear buckling).
//   kFactorDecimals         a dimensionless factor of a working (lambda_w).
//   kEpsilonDecimals        epsilon = (275/py)^0.5, as the section classification line prints it.
//   kRatioDecimals          a slenderness ratio of a section and the limit it is held to (d/t,
//                           63 epsilon), as the classification lines print the ratio.

#include "loads/BeamFigures.h"

#include <QString>

namespace vt
{

inline constexpr int kWorkingStressDecimals = 1;
inline constexpr int kFactorDecimals = 3;
inline constexpr int kEpsilonDecimals = 2;
inline constexpr int kRatioDecimals = 1;

// The most digits a capacity takes beyond its own on its verdict's line to read apart from the
// demand it is checked against (two loads either side of a verdict's edge, a millionth apart, need
// six).
inline constexpr int kBeamVerdictDigits = 6;

QString FloatToStrMag(double x);
QString FloatToStrMagBy(double x, double r);
QString FloatToStrProp(double x);
QString FloatToStrDec(double x);
QString FloatToStrFix(int decimals, double x);
QString PassMark(bool ok);

// A capacity on the line that gives its verdict, against a demand printed with `demandDecimals`:
// its own figure (`own` decimals), or where the two so printed would read the same or in an order
// that hides the verdict, the digits that show it (as many more as it takes, at most
// kBeamVerdictDigits and never beyond the digits the two carry in single precision). With the
// demand on another line its figure stays; with it on the same line (`sameLine`) it prints with
// the capacity's decimals where more. `note`: where no such digits show it, the words that say
// which side the verdict takes (the figure then its own); else empty.
struct VerdictFigure {
    int decimals = 0;
    QString note;
    bool widened = false; // more digits than its own
    // The decimals of the other figure of a comparison on the same line, its own `own` or the
    // digits this figure was widened to where more.
    int other(int own) const { return widened && decimals > own ? decimals : own; }
};
VerdictFigure CapacityFigure(double demand, int demandDecimals, double capacity, int own,
                             bool sameLine = false);
// The same for a demand on its verdict's line against a capacity printed with `capacityDecimals`.
VerdictFigure DemandFigure(double demand, int own, double capacity, int capacityDecimals,
                           bool sameLine = false);

} // namespace vt
