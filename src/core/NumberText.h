#pragma once

// Numbers to text and text to numbers, clamping and linear interpolation.
//
// Display texts use the decimal and thousands separators of the NumberLocale passed in (the
// locale captured at start-up by default). Texts written to files use "." as decimal separator
// and no thousands separators whatever the locale (FloatToDotStr, DotSeparatedStr).
//
// The readers are lenient: a text that does not start with a number reads as 0. Only
// SysSeparatedStr throws (std::runtime_error) on bad input.

#include "core/NumberLocale.h"

#include <QString>

namespace vt
{

// ---- Numbers to text ----

// Decimals to show for a value: 0 when |v| > 100, 1 when > 25, 2 when > 0.1, else 3. The value is
// single precision and is compared with 0.1 in double precision, so 0.1f (just above 0.1) gives 2.
// NaN gives 0.
int DecPlacesForValue(float v);

// Fixed-point text of value rounded first to 15 significant digits, then to exactly `decimals`
// decimals (0..18; half-way digits round away from zero), in the locale; with `thousands` set the
// integer part is grouped in threes with the locale's thousands separator. A value that rounds to
// zero has no minus sign. NaN and infinities give "NAN", "INF" and "-INF".
QString FloatToStrDP(int decimals, bool thousands, double value,
                     const NumberLocale& loc = CurrentNumberLocale());
// The value the text of FloatToStrDP(decimals, false, value) reads back as (any locale: the same
// figure), worked out without making the text: the figure a reader takes from the printed number.
// NaN and infinities are returned as they are.
double FloatToDPValue(int decimals, double value);
// As FloatToStrDP; when decimals > 0 trailing "0"s and then a trailing decimal separator are
// removed (2.50 -> 2.5, 3.000 -> 3).
QString FloatToStrTrim(int decimals, bool thousands, double value,
                       const NumberLocale& loc = CurrentNumberLocale());
// The decimals to print a demand and the capacity it is checked against with, on the lines of one
// check: `decimals`, or where both would then read the same though they differ, one more (and so
// on, at most three more), so that the reader sees which is the larger. Not-a-number values and
// values that are equal leave `decimals`.
int VerdictDecimals(double demand, double capacity, int decimals);
// The decimals to print a capacity and the demand it is checked against with, where each has
// decimals of its own (the demand perhaps printed once, at the head of the sheet): both as they
// are where the figures so printed compare as the values do, also when the demand is printed
// with more decimals later on; else both with VerdictDecimals of the two from the larger of their
// decimals. `shares`: the capacity printed is that of one of so many equal parts sharing the
// demand ("(x2)"), and is compared with demand/shares.
struct VerdictFigureDecimals {
    int demand = 0;
    int capacity = 0;
};
VerdictFigureDecimals VerdictFigures(double demand, int demandDecimals, double capacity, int capacityDecimals,
                                     double shares = 1);
// FloatToStrTrim with 3 decimals (no thousands separators); at least one decimal is kept (2 -> 2.0).
QString FloatToStrMin1Dec(double value, const NumberLocale& loc = CurrentNumberLocale());
// FloatToStrDP with 3 decimals (no thousands separators), the third dropped when it is "0"
// (1.230 -> 1.23, 1.200 -> 1.20).
QString FloatToStr2or3Dec(double value, const NumberLocale& loc = CurrentNumberLocale());
// FloatToStrDP without thousands separators, left-padded with blanks to width.
QString FloatToStrPadded(int width, int decimals, double value,
                         const NumberLocale& loc = CurrentNumberLocale());
// The file form of FloatToStrDP: "." as decimal separator, no thousands separators, any locale.
QString FloatToDotStr(int decimals, bool thousands, double value);
// A locale number text made file-ready: the decimal separator becomes ".", thousands separators
// are removed.
QString DotSeparatedStr(const QString& s, const NumberLocale& loc = CurrentNumberLocale());
// A "."-decimal text made locale-ready. Throws std::runtime_error
// "SysSeparatedStr invalid parameter: <text>" when the text holds a comma.
QString SysSeparatedStr(const QString& s, const NumberLocale& loc = CurrentNumberLocale());

// ---- Text to numbers ----

// Lenient reading of a locale number text: blanks trimmed; a leading decimal separator reads as
// "0." ; 0 when the text does not start with a digit or "-" (or is "-" alone). Digits are read
// up to the first character that is neither a digit, the first decimal separator nor a thousands
// separator (thousands separators are skipped anywhere): "1.2.3" reads 1.2, "12abc" reads 12.
double ParseFloatStr(const QString& s, const NumberLocale& loc = CurrentNumberLocale());
// ParseFloatStr of a "."-decimal text.
double ParseDotFloatStr(const QString& s, const NumberLocale& loc = CurrentNumberLocale());
// Lenient integer reading: trimmed; an optional "-" then digits, thousands separators skipped,
// reading stops at the first other character; 0 when the text does not start with a digit or
// "-". Values beyond the int range are held at its limits.
int ParseIntStr(const QString& s, const NumberLocale& loc = CurrentNumberLocale());
// All blanks removed, then a strict decimal integer conversion (optional sign, digits, within the
// int range); 0 for anything else.
int StrToIntOrZero(const QString& s);
// True when every character is 0-9 (true for an empty text).
bool IsAllDigits(const QString& s);

// Normalises and clamps a numeric entry when an edit field is left. The text is trimmed ("" ->
// "0"), a bare leading or trailing decimal separator gets a "0", then it is converted strictly in
// the locale (a text that does not convert counts as 0). The single-precision value is clamped
// into [minimum, maximum]; decimals > 0 rewrite the text as FloatToStrDP of the value with those
// decimals, decimals -1 as FloatToStrMin1Dec, other decimals leave the normalised text.
// Returns true when the entry was a number within the range.
bool CheckFloatEntry(QString& text, int decimals, float minimum, float maximum,
                     const NumberLocale& loc = CurrentNumberLocale());

// ---- Ranges and interpolation ----

bool ValueInRange(long double value, long double minimum, long double maximum);
// Moves v into [minimum, maximum]; true when it changed.
bool ClampInt(int& v, int minimum, int maximum);
bool ClampSingle(float& v, float minimum, float maximum);
// Linear interpolation between (x1, y1) and (x2, y2): y1 when x lies at or beyond x1 on the far
// side from x2, y2 when x lies at or beyond x2, the straight line strictly between. With x1 = x2
// the result is y1 (no division by zero).
float InterpolateSingle(float x1, float y1, float x2, float y2, float x);
double InterpolateDouble(double x1, double y1, double x2, double y2, double x);

} // namespace vt
