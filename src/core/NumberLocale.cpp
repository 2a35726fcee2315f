#include "core/NumberLocale.h"

#include <QLocale>

namespace vt {

namespace {
NumberLocale& stored()
{
    static NumberLocale locale;
    return locale;
}
} // namespace

NumberLocale NumberLocale::english() { return NumberLocale{}; }

NumberLocale NumberLocale::fromSystem()
{
    const QLocale sys = QLocale::system();
    NumberLocale nl;
    const QString dec = sys.decimalPoint();
    const QString grp = sys.groupSeparator();
    if (!dec.isEmpty()) nl.decimalSeparator = dec.at(0);
    if (!grp.isEmpty()) nl.thousandSeparator = grp.at(0);
    for (int m = 1; m <= 12; ++m)
        nl.shortMonthNames[static_cast<size_t>(m - 1)] = sys.monthName(m, QLocale::ShortFormat);
    return nl;
}

const NumberLocale& CurrentNumberLocale() { return stored(); }

void SetNumberLocale(const NumberLocale& locale) { stored() = locale; }

} // namespace vt
