/*
 * Pads the date and clock texts with blanks around what DayMonthYearText and AmPmTimeText return.
 */
#include "shell/StatusTexts.h"

namespace vt
{

QString StatusDatePanelText(const QDate& date, const NumberLocale& locale)
{
    return QLatin1Char(' ') + DayMonthYearText(date, locale) + QLatin1Char(' ');
}

QString StatusClockPanelText(const QTime& time)
{
    return QLatin1Char(' ') + AmPmTimeText(time) + QStringLiteral("   ");
}

} // namespace vt
