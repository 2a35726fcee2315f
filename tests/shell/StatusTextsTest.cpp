// Date and clock texts of the status bar.
#include "shell/StatusTexts.h"

#include <gtest/gtest.h>

using namespace vt;

namespace
{

TEST(StatusTexts, DatePanel)
{
    NumberLocale english;
    EXPECT_EQ(StatusDatePanelText(QDate(2026, 12, 5), english), QStringLiteral(" 5 Dec 2026 "));
    EXPECT_EQ(StatusDatePanelText(QDate(2024, 3, 15), english), QStringLiteral(" 15 Mar 2024 "));
    NumberLocale french = english;
    french.shortMonthNames[0] = QStringLiteral("janv.");
    EXPECT_EQ(DayMonthYearText(QDate(999, 1, 1), french), QStringLiteral("1 janv. 0999"));
}

TEST(StatusTexts, ClockTimes)
{
    const std::pair<QTime, const char*> rows[] = {
        {QTime(0, 5, 9), "0:05:09 a.m."}, // midnight hour shows as 0
        {QTime(9, 0, 0), "9:00:00 a.m."},
        {QTime(11, 59, 59), "11:59:59 a.m."},
        {QTime(12, 0, 0), "12:00:00 p.m."},
        {QTime(13, 5, 9), " 1:05:09 p.m."}, // one leading blank for a one-digit afternoon hour
        {QTime(22, 30, 0), "10:30:00 p.m."},
    };
    for (const auto& [t, text] : rows)
        EXPECT_EQ(AmPmTimeText(t), QString::fromUtf8(text)) << text;
    EXPECT_EQ(StatusClockPanelText(QTime(12, 0, 0)), QStringLiteral(" 12:00:00 p.m.   "));
}

} // namespace
