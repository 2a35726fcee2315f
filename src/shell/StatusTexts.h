#pragma once

// Texts of the main window's status bar: the date panel and the clock panel.

#include "core/DateText.h" // DayMonthYearText, AmPmTimeText
#include "core/NumberLocale.h"

#include <QDateTime>
#include <QString>

namespace vt
{

// Panel 5: " " + today's date (DayMonthYearText) + " ".
QString StatusDatePanelText(const QDate& date, const NumberLocale& locale);
// Panel 6 while the clock runs: " " + the time (AmPmTimeText) + "   ".
QString StatusClockPanelText(const QTime& time);

} // namespace vt
