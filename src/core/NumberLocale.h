#pragma once

// The decimal and thousands separators and the short month names of the user's locale,
// captured once at start-up. Locale-dependent texts (numbers shown to the user, dates) take
// them from here; numbers in files and XML always use "." whatever this says.

#include <QString>

#include <array>

namespace vt {

struct NumberLocale {
    QChar decimalSeparator = QLatin1Char('.');
    QChar thousandSeparator = QLatin1Char(',');
    std::array<QString, 12> shortMonthNames{
        QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
        QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
        QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};

    // The English "." locale that files use.
    static NumberLocale english();
    // The system's locale as Qt reports it.
    static NumberLocale fromSystem();
};

// The locale in use (English until start-up captures the system's).
const NumberLocale& CurrentNumberLocale();
void SetNumberLocale(const NumberLocale& locale);

} // namespace vt
