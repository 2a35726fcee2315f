// Date and clock-time texts from a fake clock, under the English and a German-style locale.

#include "core/DateText.h"

#include "LocaleCases.h"
#include "fakes/FakeClock.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

using test::FakeClock;
using test::LocaleTest;

class DateText : public LocaleTest
{
};

QDateTime at(int h, int m, int s, int ms = 0)
{
    return QDateTime(QDate(2026, 12, 5), QTime(h, m, s, ms));
}

TEST_P(DateText, ClockTexts)
{
    FakeClock clock;
    struct Case {
        int h, m, s;
        const char* ampm;
        const char* hms;
    } const cases[] = {
        {0, 5, 9, "0:05:09 a.m.", "000509"},     {9, 0, 0, "9:00:00 a.m.", "090000"},
        {11, 59, 59, "11:59:59 a.m.", "115959"}, {12, 0, 0, "12:00:00 p.m.", "120000"},
        {13, 5, 9, " 1:05:09 p.m.", "130509"},   {22, 10, 0, "10:10:00 p.m.", "221000"},
        {23, 59, 59, "11:59:59 p.m.", "235959"},
    };
    for (const auto& c : cases) {
        clock.setNow(at(c.h, c.m, c.s));
        EXPECT_EQ(TimeStrAmPm(), QString::fromUtf8(c.ampm)) << c.h << ":" << c.m;
        EXPECT_EQ(TimeStrHMS(), QString::fromUtf8(c.hms)) << c.h << ":" << c.m;
    }

    struct Hundredths {
        int h, m, s, ms, value;
    } const ticks[] = {
        {0, 0, 0, 0, 0},
        {0, 0, 0, 9, 0},
        {0, 0, 0, 19, 1},
        {1, 2, 3, 456, 45 + 300 + 12000 + 360000},
        {23, 59, 59, 999, 99 + 5900 + 354000 + 8280000},
    };
    for (const auto& t : ticks) {
        clock.setNow(at(t.h, t.m, t.s, t.ms));
        EXPECT_EQ(ClockHundredths(), t.value) << t.h << ":" << t.m << ":" << t.s << "." << t.ms;
    }
}

TEST_P(DateText, DatesAndMonths)
{
    FakeClock clock;
    clock.setNow(at(10, 0, 0));
    EXPECT_EQ(TodayStr(), QStringLiteral("5 ") + loc.shortMonthNames[11] + QStringLiteral(" 2026"));
    clock.setNow(QDateTime(QDate(2031, 1, 31), QTime(0, 0)));
    EXPECT_EQ(TodayStr(clock, test::dotLocale()), QStringLiteral("31 Jan 2031"));
    EXPECT_EQ(TodayStr(clock, test::commaLocale()), QStringLiteral("31 Jan 2031"));
    clock.setNow(QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
    EXPECT_EQ(TodayStr(clock, test::commaLocale()), QString::fromUtf8("1 Mär 2026"));

    EXPECT_EQ(DateToYMDInt(QDate(2026, 12, 5)), 20261205);
    EXPECT_EQ(DateToYMDInt(QDate(1999, 1, 31)), 19990131);

    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(MonthFromName(loc.shortMonthNames[static_cast<std::size_t>(m - 1)] + QStringLiteral("xyz")),
                  m);
    EXPECT_EQ(MonthFromName(QStringLiteral("Decimal"), test::dotLocale()), 12);
    EXPECT_EQ(MonthFromName(QStringLiteral("dec"), test::dotLocale()), 0);
    EXPECT_EQ(MonthFromName(QStringLiteral("De"), test::dotLocale()), 0);
    EXPECT_EQ(MonthFromName(QString(), test::dotLocale()), 0);
    EXPECT_EQ(MonthFromName(QStringLiteral("Dezember"), test::commaLocale()), 12);
    EXPECT_EQ(MonthFromName(QStringLiteral("Dec"), test::commaLocale()), 0);

    NumberLocale twice = test::dotLocale();
    twice.shortMonthNames[5] = QStringLiteral("Jul"); // a locale with two equal names: the last wins
    EXPECT_EQ(MonthFromName(QStringLiteral("Jul"), twice), 7);
}

VT_INSTANTIATE_LOCALES(DateText);

} // namespace
} // namespace vt
