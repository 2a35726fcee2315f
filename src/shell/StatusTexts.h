#pragma once

// Texts of the main window's status bar: the date panel and the clock panel.

#include "core/NumberLocale.h"

#include <QDateTime>
#include <QString>

namespace vt
{

// Day without leading zero, blank, the locale's short month name, blank, four-digit year.
QString DayMonthYearText(const QDate& date, const NumberLocale& locale);
// Hours (no leading zero up to 12; 13..23 less 12 with a leading blank for one digit), ":",
// two-digit minutes, ":", two-digit seconds, " a.m." or " p.m." (" p.m." from 12:00).
QString AmPmTimeText(const QTime& time);

// Panel 5: " " + today's date + " ".
QString StatusDatePanelText(const QDate& date, const NumberLocale& locale);
// Panel 6 while the clock runs: " " + the time + "   ".
QString StatusClockPanelText(const QTime& time);

} // namespace vt
