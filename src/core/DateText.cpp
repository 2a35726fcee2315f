#include "core/DateText.h"

#include <QTime>

namespace vt
{

namespace
{
QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}
} // namespace

QString DayMonthYearText(const QDate& d, const NumberLocale& loc)
{
    return QString::number(d.day()) + QLatin1Char(' ') +
           loc.shortMonthNames[static_cast<std::size_t>(d.month() - 1)] + QLatin1Char(' ') +
           QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'));
}

QString TodayStr(const Clock& clock, const NumberLocale& loc)
{
    return DayMonthYearText(clock.now().date(), loc);
}

int MonthFromName(const QString& s, const NumberLocale& loc)
{
    const QString first = s.left(3);
    int month = 0;
    for (int m = 1; m <= 12; ++m)
        if (loc.shortMonthNames[static_cast<std::size_t>(m - 1)] == first)
            month = m;
    return month;
}

int DateToYMDInt(const QDate& date)
{
    return date.year() * 10000 + date.month() * 100 + date.day();
}

QString TimeStrHMS(const Clock& clock)
{
    const QTime t = clock.now().time();
    return twoDigits(t.hour()) + twoDigits(t.minute()) + twoDigits(t.second());
}

QString AmPmTimeText(const QTime& t)
{
    const int h = t.hour();
    QString hour;
    QString suffix;
    if (h <= 12) {
        hour = QString::number(h);
        suffix = h == 12 ? QStringLiteral(" p.m.") : QStringLiteral(" a.m.");
    } else {
        hour = QStringLiteral("%1").arg(h - 12, 2, 10, QLatin1Char(' '));
        suffix = QStringLiteral(" p.m.");
    }
    return hour + QLatin1Char(':') + twoDigits(t.minute()) + QLatin1Char(':') + twoDigits(t.second()) +
           suffix;
}

QString TimeStrAmPm(const Clock& clock)
{
    return AmPmTimeText(clock.now().time());
}

int ClockHundredths(const Clock& clock)
{
    const QTime t = clock.now().time();
    return t.msec() / 10 + t.second() * 100 + t.minute() * 6000 + t.hour() * 360000;
}

} // namespace vt
