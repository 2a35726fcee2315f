#pragma once

// Number texts of the steel beam reports (locale decimal separator):
//   FloatToStrMag(x): fixed-point, 3 decimals when |x| < 0.5, 2 below 25, 1 below 100, else none;
//     FloatToStrMagBy(x, r) takes the decimals from |r| (from |x| when r is not a number).
//   FloatToStrProp(x): "0.00" for 0; else with thousands separators and 3 decimals below 1, 2
//     below 10, 1 below 100, else none.
//   FloatToStrDec(x): fixed-point with DecPlacesForValue(x) decimals.
//   FloatToStrFix(n, x): fixed-point with n decimals, no thousands separators.
//   PassMark(ok): " OK" or " <e>FAIL<->", the verdict that ends a check line.
// A figure with the digits its product's printed result needs: ProductFigure (core/NumberText.h).

#include <QString>

namespace vt
{

// The most digits a demand and the capacity it is checked against take beyond their own to read
// apart (VerdictDecimalsUpTo): two loads either side of a verdict's edge, a millionth apart, need six.
inline constexpr int kBeamVerdictDigits = 6;

int MagDecimals(double r);
QString FloatToStrMag(double x);
QString FloatToStrMagBy(double x, double r);
QString FloatToStrProp(double x);
QString FloatToStrDec(double x);
QString FloatToStrFix(int decimals, double x);
QString PassMark(bool ok);

} // namespace vt
