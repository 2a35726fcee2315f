#include "core/NumberTextFigures.h"

#include "core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace vt
{

namespace
{

constexpr int kMostFigureDecimals = 18;

} // namespace

double PrintedFigure(double value, int decimals)
{
    if (!std::isfinite(value) || decimals < 0)
        return value;
    return FloatToDPValue(std::min(decimals, kMostFigureDecimals), value);
}

QString VerdictTieNote(double demand, double capacity, int decimals, double shares, FigurePrinter printed)
{
    if (!(shares > 0))
        shares = 1;
    if (!std::isfinite(demand) || !std::isfinite(capacity))
        return {};
    const int d = std::clamp(decimals, 0, 18);
    if (printed(demand / shares, d) != printed(capacity, d))
        return {};
    return VerdictTieWords(demand > capacity * shares);
}

int SingleFigureDecimals(double v)
{
    if (!std::isfinite(v))
        return 0;
    const float f = static_cast<float>(v);
    if (!std::isfinite(f) || f == 0.0f)
        return 0;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, f, std::chars_format::fixed);
    if (r.ec != std::errc())
        return 0;
    const std::string_view t(buf, static_cast<std::size_t>(r.ptr - buf));
    const std::size_t point = t.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(t.size() - point - 1);
}

double SingleFigureValue(double v)
{
    const float f = static_cast<float>(v);
    if (!std::isfinite(f))
        return v;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, f);
    double d = v;
    if (r.ec != std::errc() || std::from_chars(buf, r.ptr, d).ec != std::errc())
        return v;
    return d;
}

QString VerdictTieWords(bool fails)
{
    return fails ? QStringLiteral(
                       " (the same to the last digit printed; the demand is the larger, so it fails)")
                 : QStringLiteral(
                       " (the same to the last digit printed; the demand is not the larger, so it passes)");
}

QString EdgeOfZeroText(double v, int decimals, int most)
{
    if (!std::isfinite(v))
        return FloatToStrDP(std::clamp(decimals, 0, 18), false, v);
    const int d = VerdictDecimalsUpTo(v, 0.0, decimals, most);
    QString text = FloatToStrDP(d, false, v);
    if (v != 0.0 && PrintedFigure(v, d) == 0.0)
        text += v > 0.0 ? QStringLiteral(" (above 0 by less than the last digit printed)")
                        : QStringLiteral(" (below 0 by less than the last digit printed)");
    return text;
}

} // namespace vt
