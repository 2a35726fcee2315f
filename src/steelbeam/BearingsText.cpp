#include "steelbeam/BearingsText.h"

#include <algorithm>
#include <cmath>

namespace vt
{

namespace
{

constexpr int kMostExtraDecimals = 6;

// The value a reader takes from v printed with `decimals` decimals (worked out without the text
// for a finite v).
double printedValue(double v, int decimals)
{
    if (!std::isfinite(v))
        return FloatToDotStr(decimals, false, v).toDouble();
    return FloatToDPValue(decimals, v);
}

} // namespace

int PropDecimals(double v)
{
    if (v == 0.0 || !std::isfinite(v))
        return 2;
    const double a = std::fabs(v);
    return a < 1.0 ? 3 : a < 10.0 ? 2 : a < 100.0 ? 1 : 0;
}

int StressDecimals(double v)
{
    if (v == 0.0 || !std::isfinite(v))
        return 2;
    const int lead = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    return std::clamp(1 - lead, 2, 6);
}

QString DecimalsText(double v, int decimals, bool thousands)
{
    return FloatToStrDP(decimals, thousands, v);
}

QStringList FormulaFigureTexts(const std::vector<FormulaFigure>& figures,
                               const std::function<double(const std::vector<double>&)>& eval, double result,
                               int resultDecimals)
{
    // A figure stops gaining decimals once it is printed exactly (to single precision, as the
    // values are held): 7.891 is not printed 7.89100.
    const auto exactAt = [](const FormulaFigure& f) {
        const double tolerance = 1e-6 * std::max(std::fabs(f.value), 1e-6);
        int d = f.decimals;
        while (d < f.decimals + kMostExtraDecimals &&
               std::fabs(printedValue(f.value, d) - f.value) > tolerance)
            ++d;
        return d;
    };
    std::vector<int> most;
    for (const FormulaFigure& f : figures)
        most.push_back(exactAt(f));
    const auto decimalsOf = [&](std::size_t i, int extra) {
        return std::min(figures[i].decimals + extra, most[i]);
    };
    int extra = 0;
    if (std::isfinite(result)) {
        const double printed = printedValue(result, resultDecimals);
        const double half = 0.5 * std::pow(10.0, -resultDecimals);
        for (; extra < kMostExtraDecimals; ++extra) {
            std::vector<double> values;
            values.reserve(figures.size());
            for (std::size_t i = 0; i < figures.size(); ++i)
                values.push_back(printedValue(figures[i].value, decimalsOf(i, extra)));
            const double worked = eval(values);
            if (std::isfinite(worked) && std::fabs(worked - printed) < half * (1.0 - 1e-9))
                break;
        }
    }
    QStringList texts;
    for (std::size_t i = 0; i < figures.size(); ++i)
        texts << DecimalsText(figures[i].value, decimalsOf(i, extra), figures[i].thousands);
    return texts;
}

} // namespace vt
