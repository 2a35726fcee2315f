#include "core/NumberText.h"

#include "core/NumberTextFigures.h"

#include <QByteArray>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vt
{

namespace
{

constexpr QChar kNumberBlank = QLatin1Char(' ');
constexpr int kSignificantDigits = 15;
constexpr int kMaxDecimals = 18;

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

QString trimNumberBlanks(const QString& s)
{
    qsizetype b = 0;
    qsizetype e = s.size();
    while (b < e && s[b] == kNumberBlank)
        ++b;
    while (e > b && s[e - 1] == kNumberBlank)
        --e;
    return s.mid(b, e - b);
}

// round(|value| * 10^decimals) as a decimal digit string, after first rounding |value| to 15
// significant digits; half-way digits round away from zero.
std::string scaledDigits(double magnitude, int decimals)
{
    if (magnitude == 0.0)
        return "0";
    // "d.dddddddddddddde[+-]XX", read in place (every printed figure of a report comes through here).
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific,
                                   kSignificantDigits - 1);
    char digits[kSignificantDigits];
    int count = 0;
    const char* p = buf;
    for (; p < res.ptr && *p != 'e'; ++p)
        if (*p != '.' && count < kSignificantDigits)
            digits[count++] = *p;
    int exponent = 0;
    const char* expBegin = p < res.ptr ? p + 1 : res.ptr;
    if (expBegin < res.ptr && *expBegin == '+')
        ++expBegin;
    std::from_chars(expBegin, res.ptr, exponent);

    // Number of digits that stand at or above the place of the last decimal.
    const long kept = static_cast<long>(exponent) + decimals + 1;
    if (kept >= count) {
        std::string n(digits, static_cast<std::size_t>(count));
        n.append(static_cast<std::size_t>(kept - count), '0');
        return n;
    }
    if (kept < 0)
        return "0";
    std::string n(digits, static_cast<std::size_t>(kept));
    if (digits[kept] >= '5') {
        int i = static_cast<int>(n.size()) - 1;
        while (i >= 0 && n[static_cast<std::size_t>(i)] == '9') {
            n[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0)
            n.insert(n.begin(), '1');
        else
            ++n[static_cast<std::size_t>(i)];
    }
    return n.empty() ? "0" : n;
}

constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8, 1e9,
                            1e10, 1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18};

// round(|value| x 10^decimals) as scaledDigits gives it, worked out without its digits for most
// figures: |value| x 10^decimals below 1e9 and not within a millionth of a half. Its rounding to
// 15 significant digits then moves it by less than 5e-7 and the product is good to 1e-7, so
// neither can carry it across the half: it rounds as its digits do. Empty for any other figure.
std::optional<std::uint64_t> quickUnits(double magnitude, int decimals)
{
    const double scaled = magnitude * kTens[decimals];
    if (!(scaled < 1e9))
        return std::nullopt;
    const double units = std::floor(scaled);
    if (!(std::fabs(scaled - units - 0.5) > 1e-6))
        return std::nullopt;
    return static_cast<std::uint64_t>(scaled - units > 0.5 ? units + 1.0 : units);
}

// scaledDigits for decimals in [0, kMaxDecimals], through quickUnits where it answers.
std::string unitDigits(double magnitude, int decimals)
{
    if (const std::optional<std::uint64_t> n = quickUnits(magnitude, decimals)) {
        char buf[24];
        const auto res = std::to_chars(buf, buf + sizeof buf, *n);
        return std::string(buf, res.ptr);
    }
    return scaledDigits(magnitude, decimals);
}

// The fixed-point text of value with the given separators (thousands 0 for none).
QString fixedText(int decimals, double value, QChar decimalSep, QChar thousandSep)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    std::string n = unitDigits(std::fabs(value), decimals);
    if (n.size() < static_cast<std::size_t>(decimals) + 1)
        n.insert(0, static_cast<std::size_t>(decimals) + 1 - n.size(), '0');
    const bool allZero = n.find_first_not_of('0') == std::string::npos;
    const std::size_t intLen = n.size() - static_cast<std::size_t>(decimals);

    // The text's length is known before it is written: it is written in one piece.
    const bool negative = std::signbit(value) && !allZero;
    const bool grouped = thousandSep != QChar(0);
    const std::size_t groups = grouped && intLen > 0 ? (intLen - 1) / 3 : 0;
    const std::size_t length =
        (negative ? 1 : 0) + intLen + groups + (decimals > 0 ? 1 : 0) + static_cast<std::size_t>(decimals);
    QString r(static_cast<qsizetype>(length), Qt::Uninitialized);
    QChar* out = r.data();
    if (negative)
        *out++ = QLatin1Char('-');
    for (std::size_t i = 0; i < intLen; ++i) {
        if (grouped && i > 0 && (intLen - i) % 3 == 0)
            *out++ = thousandSep;
        *out++ = QLatin1Char(n[i]);
    }
    if (decimals > 0) {
        *out++ = decimalSep;
        for (std::size_t i = intLen; i < n.size(); ++i)
            *out++ = QLatin1Char(n[i]);
    }
    return r;
}

// Reads an ASCII decimal text ("123.45", no sign) to the nearest double.
double readDecimal(const std::string& text)
{
    double v = 0.0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large (more digits than a double holds) or too small to be other than 0.
        const bool large = text.find_first_of("123456789") < text.find('.');
        return large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return v;
}

} // namespace

// ---- Numbers to text ----

int DecPlacesForValue(float v)
{
    if (std::isnan(v))
        return 0;
    const double a = std::fabs(static_cast<double>(v));
    if (a > 100.0)
        return 0;
    if (a > 25.0)
        return 1;
    if (a > 0.1)
        return 2;
    return 3;
}

double FloatToDPValue(int decimals, double value)
{
    if (!std::isfinite(value))
        return value;
    decimals = std::clamp(decimals, 0, kMaxDecimals);
    // The whole number of units over the exact power of ten is the nearest double to the text, as
    // reading the text gives it.
    if (const std::optional<std::uint64_t> units = quickUnits(std::fabs(value), decimals)) {
        if (*units == 0)
            return 0.0;
        const double v = static_cast<double>(*units) / kTens[decimals];
        return std::signbit(value) ? -v : v;
    }
    // The digits of fixedText, read back with "." before the last `decimals` of them.
    std::string n = scaledDigits(std::fabs(value), decimals);
    if (n.size() < static_cast<std::size_t>(decimals) + 1)
        n.insert(0, static_cast<std::size_t>(decimals) + 1 - n.size(), '0');
    if (decimals > 0)
        n.insert(n.size() - static_cast<std::size_t>(decimals), 1, '.');
    const double v = readDecimal(n);
    return std::signbit(value) && v != 0.0 ? -v : v;
}

QString FloatToStrDP(int decimals, bool thousands, double value, const NumberLocale& loc)
{
    return fixedText(decimals, value, loc.decimalSeparator, thousands ? loc.thousandSeparator : QChar(0));
}

int VerdictDecimals(double demand, double capacity, int decimals)
{
    return VerdictDecimalsUpTo(demand, capacity, decimals, 3);
}

int VerdictDecimalsUpTo(double demand, double capacity, int decimals, int most, FigurePrinter printed)
{
    if (!std::isfinite(demand) || !std::isfinite(capacity) || demand == capacity)
        return decimals;
    int d = std::clamp(decimals, 0, 18);
    for (const int last = std::min(d + std::max(most, 0), 18); d < last; ++d)
        if (printed(demand, d) != printed(capacity, d))
            break;
    return d;
}

VerdictFigureDecimals VerdictFigures(double demand, int demandDecimals, double capacity, int capacityDecimals,
                                     double shares)
{
    return VerdictFiguresUpTo(demand, demandDecimals, capacity, capacityDecimals, shares, 3);
}

VerdictFigureDecimals VerdictFiguresUpTo(double demand, int demandDecimals, double capacity,
                                         int capacityDecimals, double shares, int most, FigurePrinter printed)
{
    const VerdictFigureDecimals own{demandDecimals, capacityDecimals};
    if (!(shares > 0))
        shares = 1;
    if (!std::isfinite(demand) || !std::isfinite(capacity) || capacity * shares == demand)
        return own;
    const bool larger = capacity * shares > demand;
    // The figures as printed compare as the values do, with the demand printed at its own decimals
    // or at any of the few more a later line may ask of it.
    const auto readRight = [&](int demandDec, int capacityDec) {
        const double c = printed(capacity, capacityDec) * shares;
        for (int d = demandDec; d <= std::min(demandDec + 6, 18); ++d) {
            const double f = printed(demand, d);
            if (larger ? !(c > f) : !(c < f))
                return false;
        }
        return true;
    };
    if (readRight(demandDecimals, capacityDecimals))
        return own;
    int d = VerdictDecimalsUpTo(demand / shares, capacity, std::max(demandDecimals, capacityDecimals), most,
                                printed);
    // The share of the demand may read apart from the capacity while the demand itself does not
    // read apart from the capacity's multiple: one more decimal each until they do.
    const int last = std::min(std::max(demandDecimals, capacityDecimals) + std::max(most, 0), 18);
    while (d < last && !readRight(std::max(demandDecimals, d), std::max(capacityDecimals, d)))
        ++d;
    return {std::max(demandDecimals, d), std::max(capacityDecimals, d)};
}

QString FloatToStrTrim(int decimals, bool thousands, double value, const NumberLocale& loc)
{
    QString s = FloatToStrDP(decimals, thousands, value, loc);
    if (decimals > 0 && s.contains(loc.decimalSeparator)) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(loc.decimalSeparator))
            s.chop(1);
    }
    return s;
}

QString FloatToStrMin1Dec(double value, const NumberLocale& loc)
{
    QString s = FloatToStrTrim(3, false, value, loc);
    if (!s.contains(loc.decimalSeparator) && std::isfinite(value))
        s += loc.decimalSeparator + QStringLiteral("0");
    return s;
}

QString FloatToStr2or3Dec(double value, const NumberLocale& loc)
{
    QString s = FloatToStrDP(3, false, value, loc);
    if (std::isfinite(value) && s.endsWith(QLatin1Char('0')))
        s.chop(1);
    return s;
}

QString FloatToStrPadded(int width, int decimals, double value, const NumberLocale& loc)
{
    const QString s = FloatToStrDP(decimals, false, value, loc);
    return s.size() >= width ? s : QString(width - s.size(), kNumberBlank) + s;
}

QString FloatToDotStr(int decimals, bool thousands, double value)
{
    // Thousands separators would be removed again: the file form never has them.
    (void)thousands;
    return fixedText(decimals, value, QLatin1Char('.'), QChar(0));
}

QString DotSeparatedStr(const QString& s, const NumberLocale& loc)
{
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        if (c == loc.decimalSeparator)
            r += QLatin1Char('.');
        else if (c != loc.thousandSeparator)
            r += c;
    }
    return r;
}

QString SysSeparatedStr(const QString& s, const NumberLocale& loc)
{
    if (s.contains(QLatin1Char(',')))
        throw std::runtime_error(("SysSeparatedStr invalid parameter: " + s).toStdString());
    QString r = s;
    r.replace(QLatin1Char('.'), loc.decimalSeparator);
    return r;
}

// ---- Text to numbers ----

double ParseFloatStr(const QString& text, const NumberLocale& loc)
{
    QString s = trimNumberBlanks(text);
    if (s.isEmpty())
        return 0.0;
    if (s.front() == loc.decimalSeparator)
        s.prepend(QLatin1Char('0'));
    if (s == QLatin1String("-") || !(isDigit(s.front()) || s.front() == QLatin1Char('-')))
        return 0.0;
    const bool negative = s.front() == QLatin1Char('-');
    if (negative)
        s.remove(0, 1);

    // Collect the digits read, then convert them once (the nearest double to the decimal read).
    std::string digits = "0";
    bool inDecimals = false;
    for (QChar c : s) {
        if (isDigit(c)) {
            digits += static_cast<char>(c.unicode());
        } else if (c == loc.decimalSeparator) {
            if (inDecimals)
                break;
            inDecimals = true;
            digits += '.';
        } else if (c == loc.thousandSeparator) {
            continue;
        } else {
            break;
        }
    }
    if (digits.back() == '.')
        digits.pop_back();
    const double v = readDecimal(digits);
    if (v == 0.0)
        return 0.0;
    return negative ? -v : v;
}

double ParseDotFloatStr(const QString& s, const NumberLocale& loc)
{
    QString t = s;
    t.replace(QLatin1Char('.'), loc.decimalSeparator);
    return ParseFloatStr(t, loc);
}

int ParseIntStr(const QString& text, const NumberLocale& loc)
{
    const QString s = trimNumberBlanks(text);
    if (s.isEmpty() || s == QLatin1String("-") || !(isDigit(s.front()) || s.front() == QLatin1Char('-')))
        return 0;
    const bool negative = s.front() == QLatin1Char('-');
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<int>::max()} + 1;
    std::int64_t v = 0;
    for (qsizetype i = negative ? 1 : 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (isDigit(c))
            v = std::min(v * 10 + (c.unicode() - '0'), kLimit);
        else if (c != loc.thousandSeparator)
            break;
    }
    if (negative)
        v = -v;
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int StrToIntOrZero(const QString& text)
{
    QString s = text;
    s.remove(kNumberBlank);
    if (s.isEmpty())
        return 0;
    qsizetype i = 0;
    if (s.front() == QLatin1Char('+') || s.front() == QLatin1Char('-'))
        ++i;
    if (i == s.size())
        return 0;
    for (qsizetype k = i; k < s.size(); ++k)
        if (!isDigit(s[k]))
            return 0;
    const std::string ascii = s.toStdString();
    const char* begin = ascii.data() + (s.front() == QLatin1Char('+') ? 1 : 0);
    int v = 0;
    const auto res = std::from_chars(begin, ascii.data() + ascii.size(), v);
    if (res.ec != std::errc() || res.ptr != ascii.data() + ascii.size())
        return 0;
    return v;
}

bool IsAllDigits(const QString& s)
{
    return std::all_of(s.begin(), s.end(), isDigit);
}

namespace
{
// Strict conversion of a locale number text: optional sign, digits with at most one decimal
// separator (at least one digit), optional exponent; nothing else.
bool strictLocaleFloat(const QString& s, const NumberLocale& loc, double& out)
{
    std::string ascii;
    qsizetype i = 0;
    if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+'))) {
        if (s[i] == QLatin1Char('-'))
            ascii += '-';
        ++i;
    }
    bool anyDigit = false;
    bool seenSep = false;
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (isDigit(c)) {
            anyDigit = true;
            ascii += static_cast<char>(c.unicode());
        } else if (c == loc.decimalSeparator && !seenSep) {
            seenSep = true;
            ascii += '.';
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    if (i < s.size() && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        if (i < s.size() && (s[i] == QLatin1Char('-') || s[i] == QLatin1Char('+')))
            ascii += static_cast<char>(s[i++].unicode());
        bool expDigit = false;
        for (; i < s.size() && isDigit(s[i]); ++i) {
            expDigit = true;
            ascii += static_cast<char>(s[i].unicode());
        }
        if (!expDigit)
            return false;
    }
    if (i != s.size())
        return false;
    const auto res = std::from_chars(ascii.data(), ascii.data() + ascii.size(), out);
    return res.ec == std::errc() && res.ptr == ascii.data() + ascii.size();
}
} // namespace

bool CheckFloatEntry(QString& text, int decimals, float minimum, float maximum, const NumberLocale& loc)
{
    const QChar sep = loc.decimalSeparator;
    QString s = trimNumberBlanks(text);
    if (s.isEmpty())
        s = QStringLiteral("0");
    if (s.front() == sep)
        s.prepend(QLatin1Char('0'));
    else if (s.size() >= 2 && s[0] == QLatin1Char('-') && s[1] == sep)
        s.insert(1, QLatin1Char('0'));
    if (s.back() == sep)
        s += QLatin1Char('0');

    double d = 0.0;
    const bool converted = strictLocaleFloat(s, loc, d);
    float v = 0.0f;
    if (converted) {
        constexpr double kMax = std::numeric_limits<float>::max();
        if (d > kMax)
            v = std::numeric_limits<float>::infinity();
        else if (d < -kMax)
            v = -std::numeric_limits<float>::infinity();
        else
            v = static_cast<float>(d);
    }
    const bool ok = converted && minimum <= v && v <= maximum;
    ClampSingle(v, minimum, maximum);
    if (decimals > 0)
        s = FloatToStrDP(decimals, false, v, loc);
    else if (decimals == -1)
        s = FloatToStrMin1Dec(v, loc);
    text = s;
    return ok;
}

// ---- Ranges and interpolation ----

bool ValueInRange(long double value, long double minimum, long double maximum)
{
    return minimum <= value && value <= maximum;
}

bool ClampInt(int& v, int minimum, int maximum)
{
    const int old = v;
    if (v < minimum)
        v = minimum;
    else if (v > maximum)
        v = maximum;
    return v != old;
}

bool ClampSingle(float& v, float minimum, float maximum)
{
    if (v < minimum) {
        v = minimum;
        return true;
    }
    if (v > maximum) {
        v = maximum;
        return true;
    }
    return false;
}

namespace
{
template <typename T> T interpolate(T x1, T y1, T x2, T y2, T x)
{
    if ((x <= x1 && x1 <= x2) || (x2 <= x1 && x1 <= x))
        return y1;
    if ((x1 < x && x < x2) || (x2 < x && x < x1))
        return y1 + (x - x1) / (x2 - x1) * (y2 - y1);
    return y2;
}
} // namespace

float InterpolateSingle(float x1, float y1, float x2, float y2, float x)
{
    return interpolate(x1, y1, x2, y2, x);
}

double InterpolateDouble(double x1, double y1, double x2, double y2, double x)
{
    return interpolate(x1, y1, x2, y2, x);
}

} // namespace vt
