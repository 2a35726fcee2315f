// The number texts of the splice reports.

#include "splices/SpliceFormats.h"
#include "core/NumberLocale.h"

#include <gtest/gtest.h>

namespace vt::test
{
namespace
{

class SpliceFormats : public ::testing::Test
{
protected:
    void SetUp() override { SetNumberLocale(NumberLocale::english()); }
    void TearDown() override { SetNumberLocale(NumberLocale::english()); }
};

TEST_F(SpliceFormats, EachMarkByItsRule)
{
    using namespace splfmt;
    struct Row {
        QString got, want;
    };
    const Row rows[] = {
        {I(42), "42"},
        {F0(67.5), "68"}, // half away from zero
        {F0(-0.4), "0"},  // no minus sign on a zero
        {F1(40.0), "40.0"},
        {F1(12.25), "12.3"},
        // [T]: 2.5d for M16 and M27.
        {T(40.0), "40"},
        {T(67.5), "67.5"},
        {T(37.5), "37.5"},
        // [A]: 3 decimals below 0.5, 2 below 25, 1 below 100, none from 100.
        {A(0.4567), "0.457"},
        {A(24.999), "25.00"},
        {A(45.2), "45.2"},
        {A(152.3), "152"},
        {A(-120.0), "-120"},
        // With a reference: the decimals follow the reference (45.2 kNm with 30.1 kN: ref 75.3).
        {A(30.1, 75.3), "30.1"},
        {A(212.7, 212.7), "213"},
        {A(152.3, 212.7), "152"},
        // [B]
        {B(0), "0.00"},
        {B(0.5), "0.500"},
        {B(5.25), "5.25"},
        {B(55.55), "55.6"},
        {B(12345.6), "12,346"},
        // [C]
        {C(0), "0.000"},
        {C(0.12345), "0.1235"},
        {C(5.5), "5.500"},
        {C(55.5), "55.50"},
        {C(555.55), "555.6"},
        {C(12345.4), "12,345"},
        // [CM]
        {CM(0), "0.000"},
        {CM(555.55), "555.6"},
        {CM(12345.4), "12345"},
        // [N0]
        {N0(12345.4), "12,345"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.got, r.want);
}

TEST_F(SpliceFormats, CommaLocale)
{
    NumberLocale loc;
    loc.decimalSeparator = QLatin1Char(',');
    loc.thousandSeparator = QLatin1Char('.');
    SetNumberLocale(loc);
    EXPECT_EQ(splfmt::T(67.5), QStringLiteral("67,5"));
    EXPECT_EQ(splfmt::T(40.0), QStringLiteral("40"));
    EXPECT_EQ(splfmt::N0(12345.4), QStringLiteral("12345")); // not grouped with a "," separator
    EXPECT_EQ(splfmt::C(12345.4), QStringLiteral("12.345"));
    EXPECT_EQ(splfmt::CM(12345.4), QStringLiteral("12345"));
}

} // namespace
} // namespace vt::test
