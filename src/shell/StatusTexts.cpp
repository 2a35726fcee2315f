#include "shell/StatusTexts.h"

namespace vt
{

QString DayMonthYearText(const QDate& date, const NumberLocale& locale)
{
    return QStringLiteral("%1 %2 %3")
        .arg(date.day())
        .arg(locale.shortMonthNames[static_cast<std::size_t>(date.month() - 1)])
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

QString AmPmTimeText(const QTime& time)
{
    const int h = time.hour();
    QString hours;
    QString suffix;
    if (h <= 12) {
        hours = QString::number(h);
        suffix = h == 12 ? QStringLiteral(" p.m.") : QStringLiteral(" a.m.");
    } else {
        hours = QStringLiteral("%1").arg(h - 12, 2, 10, QLatin1Char(' '));
        suffix = QStringLiteral(" p.m.");
    }
    return QStringLiteral("%1:%2:%3%4")
        .arg(hours)
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'))
        .arg(suffix);
}

QString StatusDatePanelText(const QDate& date, const NumberLocale& locale)
{
    return QLatin1Char(' ') + DayMonthYearText(date, locale) + QLatin1Char(' ');
}

QString StatusClockPanelText(const QTime& time)
{
    return QLatin1Char(' ') + AmPmTimeText(time) + QStringLiteral("   ");
}

} // namespace vt
