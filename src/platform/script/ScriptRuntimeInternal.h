#pragma once

// Helpers shared by the files of the script run-time library: a double as decimal digits (at
// most 15 significant, as the reports round) and the texts built from them.

#include <QString>

#include <string>

namespace vt::script::rt::detail
{

// value = 0.d1d2d3... x 10^exponent; `digits` has no trailing zeros and is empty for zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int exponent = 0;
    bool isZero() const { return digits.empty(); }
};

// The value to 15 significant digits (correctly rounded). Not for NaN or infinities.
Decimal ToDecimal(double value);
// Keeps the first `keep` significant digits, half-way digits away from zero; keep <= 0 may round
// up to one digit at the next higher place or down to zero.
void RoundDigits(Decimal& d, int keep);
// Rounds to `decimals` places after the point (half away from zero).
void RoundDecimals(Decimal& d, int decimals);
// Digit i (0-based) of the significand, '0' beyond the stored digits.
char DigitAt(const Decimal& d, int i);

// "NAN", "INF", "-INF" for a value that is not finite; an empty text otherwise.
QString NonFiniteText(double value);
// The integer part's digits of a rounded decimal ("" when below 1) and `decimals` fraction
// digits.
std::string IntegerDigits(const Decimal& d);
std::string FractionDigits(const Decimal& d, int decimals);
// Groups an integer digit string in threes with ",".
std::string GroupThousands(const std::string& digits);
// The general format: `precision` significant digits, scientific when the exponent exceeds
// the precision or the value is below 0.0001; at least `expDigits` exponent digits.
QString GeneralText(double value, int precision, int expDigits);
// d.ddd...E+xx with `precision` significant digits and at least `expDigits` exponent digits.
QString ExponentText(double value, int precision, int expDigits);
// Fixed point with `decimals` decimals, rounded to `precision` significant digits first; with
// `thousands` the integer part is grouped with ",". Scientific (general) when the value has more
// integer digits than the precision.
QString FixedText(double value, int precision, int decimals, bool thousands);

[[noreturn]] void Fail(const QString& message);

} // namespace vt::script::rt::detail
