#include "core/NumberTextFigures.h"

#include "core/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <utility>

namespace vt
{

double LambdaLTAsPrinted(double lambdaLT)
{
    return PrintedFigure(lambdaLT, kLambdaLTDecimals);
}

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

namespace
{

// FormulaFigureDecimals, and whether the figures then give the result.
// `mostEach`: each figure's own most decimals (where given), within `most`.
std::pair<std::vector<int>, bool>
FigureDecimalsFor(const std::vector<double>& values, std::vector<int> decimals,
                  const std::function<double(const std::vector<double>&)>& formula, double result,
                  int resultDecimals, int most, FigurePrinter printed,
                  const std::vector<int>* mostEach = nullptr)
{
    decimals.resize(values.size(), -1);
    most = std::clamp(most, 0, kMostFigureDecimals);
    const auto mostOf = [&](std::size_t i) {
        return mostEach && i < mostEach->size() ? std::min(most, (*mostEach)[i]) : most;
    };
    const double printedResult = printed(result, resultDecimals);
    const double half = 0.5 * std::pow(10.0, -double(std::clamp(resultDecimals, 0, kMostFigureDecimals)));
    if (!std::isfinite(printedResult))
        return {decimals, true};
    std::vector<double> figures(values.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        figures[i] = printed(values[i], decimals[i]);
    const auto gives = [&](double v) {
        return std::isfinite(v) && std::fabs(v - printedResult) <= half * (1 + 1e-9) + 1e-12;
    };
    double worked = formula(figures);
    std::vector<double> exact = figures; // the figures with one taken exact at a time
    for (; !gives(worked);) {
        // The figure whose rounding moves the result most: worked with that figure exact instead.
        std::size_t pick = values.size();
        double gain = -1;
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (decimals[i] < 0 || decimals[i] >= mostOf(i) || figures[i] == values[i])
                continue;
            exact[i] = values[i];
            const double w = formula(exact);
            exact[i] = figures[i];
            const double g =
                std::isfinite(w) ? (std::isfinite(worked) ? std::fabs(w - worked) : HUGE_VAL) : 0;
            if (g > gain) {
                gain = g;
                pick = i;
            }
        }
        if (pick == values.size())
            break; // every figure as exact as it may be printed
        figures[pick] = exact[pick] = printed(values[pick], ++decimals[pick]);
        worked = formula(figures);
    }
    return {decimals, gives(worked)};
}

} // namespace

std::vector<int> FormulaFigureDecimals(const std::vector<double>& values, std::vector<int> decimals,
                                       const std::function<double(const std::vector<double>&)>& formula,
                                       double result, int resultDecimals, int most, FigurePrinter printed)
{
    return FigureDecimalsFor(values, std::move(decimals), formula, result, resultDecimals, most, printed)
        .first;
}

int FigureSheet::add(double value, int decimals)
{
    values_.push_back(value);
    decimals_.push_back(decimals);
    most_.push_back(kMostFigureDecimals);
    return static_cast<int>(values_.size()) - 1;
}

void FigureSheet::most(int i, int decimals)
{
    most_.at(static_cast<std::size_t>(i)) = std::clamp(decimals, 0, kMostFigureDecimals);
}

void FigureSheet::formula(int result, std::vector<int> figures, Formula f)
{
    formulas_.push_back({result, std::move(figures), std::move(f)});
}

void FigureSheet::atLeast(int i, int decimals)
{
    int& d = decimals_.at(static_cast<std::size_t>(i));
    if (d >= 0)
        d = std::max(d, decimals);
}

void FigureSheet::settle(int most)
{
    // Decimals only rise, each to at most `most`: the passes end.
    for (bool changed = true; changed;) {
        changed = false;
        for (const Entry& e : formulas_) {
            std::vector<double> v;
            std::vector<int> d, m;
            for (int i : e.figures) {
                v.push_back(value(i));
                d.push_back(decimals(i));
                m.push_back(most_[static_cast<std::size_t>(i)]);
            }
            const auto [need, gives] = FigureDecimalsFor(v, d, e.f, value(e.result), decimals(e.result),
                                                         std::max(most, 0), printed_, &m);
            // Figures as exact as they may be printed that still miss (a result half-way between
            // two figures of its own decimals): the result takes one more decimal instead, and its
            // figures are looked at again on the next pass.
            int& own = decimals_[static_cast<std::size_t>(e.result)];
            if (!gives && own >= 0 && own < std::min(most, most_[static_cast<std::size_t>(e.result)])) {
                ++own;
                changed = true;
                continue;
            }
            for (std::size_t k = 0; k < e.figures.size(); ++k) {
                int& have = decimals_[static_cast<std::size_t>(e.figures[k])];
                if (need[k] > have) {
                    have = need[k];
                    changed = true;
                }
            }
        }
    }
}

int SumDecimals(const std::vector<double>& rows, double total, int decimals)
{
    const int from = std::clamp(decimals, 0, kMostFigureDecimals);
    if (!std::isfinite(total) ||
        std::any_of(rows.begin(), rows.end(), [](double v) { return !std::isfinite(v); }))
        return from;
    const int last = std::min(from + 3, kMostFigureDecimals);
    for (int d = from; d <= last; ++d) {
        double sum = 0;
        for (double r : rows)
            sum += PrintedFigure(r, d);
        // Sums of printed figures carry no more decimals than the figures: equal to a tenth of one.
        if (std::fabs(sum - PrintedFigure(total, d)) < 0.1 * std::pow(10.0, -d))
            return d;
    }
    return last;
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
