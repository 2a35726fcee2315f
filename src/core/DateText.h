#pragma once

// Date and clock-time texts. The time of day comes from the Clock (the system clock unless a test
// installs one); month names from the NumberLocale captured at start-up.

#include "core/Clock.h"
#include "core/NumberLocale.h"

#include <QDate>
#include <QString>
#include <QTime>

namespace vt
{

// A date as "5 Dec 2026": day without leading zero, the locale's short month name, four-digit year.
QString DayMonthYearText(const QDate& date, const NumberLocale& loc);
// Today in that form.
QString TodayStr(const Clock& clock = CurrentClock(), const NumberLocale& loc = CurrentNumberLocale());
// The month 1..12 whose short name equals the first three characters of the text (exact case; of
// equal names the last wins); 0 when none.
int MonthFromName(const QString& s, const NumberLocale& loc = CurrentNumberLocale());
// year * 10000 + month * 100 + day.
int DateToYMDInt(const QDate& date);
// The time of day as six digits "hhmmss".
QString TimeStrHMS(const Clock& clock = CurrentClock());
// A time of day on a 12-hour clock: "0:05:09 a.m." at 00:05:09, "12:00:00 p.m." at noon,
// " 1:05:09 p.m." at 13:05:09 (one-digit afternoon hours get a leading blank).
QString AmPmTimeText(const QTime& time);
// The time of day now in that form.
QString TimeStrAmPm(const Clock& clock = CurrentClock());
// The time of day in hundredths of a second since midnight.
int ClockHundredths(const Clock& clock = CurrentClock());

} // namespace vt
