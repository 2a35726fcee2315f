#pragma once

// The two number locales the text tests run under: English ("." decimals, "," thousands) and a
// German-style one ("," decimals, "." thousands, its own month names). Expected texts are written
// in the English form and carried over with InLocale.

#include "core/NumberLocale.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace vt::test
{

inline NumberLocale dotLocale()
{
    return NumberLocale::english();
}

inline NumberLocale commaLocale()
{
    NumberLocale nl;
    nl.decimalSeparator = QLatin1Char(',');
    nl.thousandSeparator = QLatin1Char('.');
    nl.shortMonthNames = {QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mär"),
                          QStringLiteral("Apr"), QStringLiteral("Mai"), QStringLiteral("Jun"),
                          QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"),
                          QStringLiteral("Okt"), QStringLiteral("Nov"), QStringLiteral("Dez")};
    return nl;
}

// An English-form number text in the given locale: "." becomes its decimal separator and ","
// its thousands separator.
inline QString InLocale(const QString& english, const NumberLocale& loc)
{
    QString r;
    for (QChar c : english) {
        if (c == QLatin1Char('.'))
            r += loc.decimalSeparator;
        else if (c == QLatin1Char(','))
            r += loc.thousandSeparator;
        else
            r += c;
    }
    return r;
}

struct LocaleParam {
    const char* name;
    NumberLocale (*make)();
};

inline void PrintTo(const LocaleParam& p, std::ostream* os)
{
    *os << p.name;
}

inline std::string LocaleParamName(const ::testing::TestParamInfo<LocaleParam>& info)
{
    return info.param.name;
}

// A fixture that installs the locale under test as the current one for the test's duration, so
// both the explicit and the default locale arguments are exercised.
class LocaleTest : public ::testing::TestWithParam<LocaleParam>
{
protected:
    void SetUp() override
    {
        saved_ = CurrentNumberLocale();
        loc = GetParam().make();
        SetNumberLocale(loc);
    }
    void TearDown() override { SetNumberLocale(saved_); }
    QString L(const char* english) const { return InLocale(QString::fromUtf8(english), loc); }

    NumberLocale loc;

private:
    NumberLocale saved_;
};

#define VT_INSTANTIATE_LOCALES(Suite)                                                                        \
    INSTANTIATE_TEST_SUITE_P(                                                                                \
        Locales, Suite,                                                                                      \
        ::testing::Values(::vt::test::LocaleParam{"DotDecimal", &::vt::test::dotLocale},                     \
                          ::vt::test::LocaleParam{"CommaDecimal", &::vt::test::commaLocale}),                \
        ::vt::test::LocaleParamName)

} // namespace vt::test
