// Dates and times of the script library: Pascal date-times (days since 30/12/1899, the time of
// day as the fraction; before that day the fraction still counts forward from midnight).

#include "platform/script/ScriptRuntime.h"

#include "platform/script/ScriptRuntimeInternal.h"

#include <QDate>

#include <cmath>
#include <mutex>

namespace vt::script::rt
{

using detail::Fail;

namespace
{

constexpr qint64 kMsPerDay = 86'400'000;
// The date-times of 01/01/0001 and of the day after 31/12/9999.
constexpr double kMinDateTime = -693593.0;
constexpr double kMaxDateTime = 2958466.0;

const char* const kShortMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kLongMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const kShortDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kLongDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                 "Thursday", "Friday", "Saturday"};

qint64 BaseJulianDay()
{
    static const qint64 base = QDate(1899, 12, 30).toJulianDay();
    return base;
}

std::mutex& ClockMutex()
{
    static std::mutex m;
    return m;
}

std::function<QDateTime()>& ClockFunction()
{
    static std::function<QDateTime()> clock;
    return clock;
}

// A date-time split into its calendar day and the milliseconds since that day's midnight.
struct DayAndTime {
    QDate date;
    qint64 ms = 0;
};

DayAndTime Split(double dateTime)
{
    if (!(dateTime > kMinDateTime - 1 && dateTime < kMaxDateTime))
        Fail(QStringLiteral("Invalid argument to date decode"));
    double day = std::trunc(dateTime);
    qint64 ms = std::llround(std::fabs(dateTime - day) * static_cast<double>(kMsPerDay));
    if (ms >= kMsPerDay) {
        ms -= kMsPerDay;
        day += dateTime < 0 ? -1 : 1;
    }
    DayAndTime r;
    r.date = QDate::fromJulianDay(BaseJulianDay() + static_cast<qint64>(day));
    r.ms = ms;
    return r;
}

double FromQDateTime(const QDateTime& dt)
{
    const double day = static_cast<double>(dt.date().toJulianDay() - BaseJulianDay());
    return day + static_cast<double>(dt.time().msecsSinceStartOfDay()) / static_cast<double>(kMsPerDay);
}

QString Two(int v)
{
    return QString::number(v).rightJustified(2, QLatin1Char('0'));
}

QString ShortDate(const QDate& d)
{
    return Two(d.day()) + QLatin1Char('/') + Two(d.month()) + QLatin1Char('/') +
           QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
}

QString LongTime(qint64 ms)
{
    const int s = static_cast<int>(ms / 1000);
    return Two(s / 3600) + QLatin1Char(':') + Two(s / 60 % 60) + QLatin1Char(':') + Two(s % 60);
}

QString ShortTime(qint64 ms)
{
    const int s = static_cast<int>(ms / 1000);
    return Two(s / 3600) + QLatin1Char(':') + Two(s / 60 % 60);
}

// Day of the week of a QDate as Pascal counts: 1 = Sunday ... 7 = Saturday.
int PascalDayOfWeek(const QDate& d)
{
    return d.dayOfWeek() % 7 + 1;
}

bool AllDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (const QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

// The date of a "d/m/y" or "d/m" text; false when it is none.
bool ParseDate(const QString& text, double& result)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('/'));
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    for (const QString& p : parts)
        if (!AllDigits(p) || p.size() > 4)
            return false;
    const int day = parts[0].toInt();
    const int month = parts[1].toInt();
    const QDate today = Split(Date()).date;
    int year = today.year();
    if (parts.size() == 3) {
        year = parts[2].toInt();
        if (parts[2].size() <= 2) {
            // Two-digit years fall within fifty years of the current year.
            const int window = today.year() - 50;
            year += window / 100 * 100;
            if (year < window)
                year += 100;
        }
    }
    try {
        result = EncodeDate(year, month, day);
    } catch (const RuntimeError&) {
        return false;
    }
    return true;
}

// The time of an "h:n", "h:n:s" or "h:n:s.zzz" text with an optional "AM"/"PM"; false when it
// is none.
bool ParseTime(const QString& text, double& result)
{
    QString t = text.trimmed();
    int pm = -1; // -1: 24-hour clock, 0: AM, 1: PM
    const QString upper = t.toUpper();
    for (const auto& [suffix, value] : {std::pair{"AM", 0}, {"PM", 1}, {"A", 0}, {"P", 1}}) {
        if (upper.endsWith(QLatin1String(suffix))) {
            pm = value;
            t = t.left(t.size() - static_cast<qsizetype>(qstrlen(suffix))).trimmed();
            break;
        }
    }
    QString msText;
    if (const qsizetype dot = t.indexOf(QLatin1Char('.')); dot >= 0) {
        msText = t.mid(dot + 1);
        t = t.left(dot);
        if (!AllDigits(msText) || msText.size() > 3)
            return false;
    }
    const QStringList parts = t.split(QLatin1Char(':'));
    if (parts.size() < 2 || parts.size() > 3)
        return false;
    for (const QString& p : parts)
        if (!AllDigits(p) || p.size() > 2)
            return false;
    if (!msText.isEmpty() && parts.size() != 3)
        return false;
    int hour = parts[0].toInt();
    if (pm >= 0) {
        if (hour < 1 || hour > 12)
            return false;
        hour = hour % 12 + (pm == 1 ? 12 : 0);
    }
    try {
        result = EncodeTime(hour, parts[1].toInt(), parts.size() == 3 ? parts[2].toInt() : 0,
                            msText.isEmpty() ? 0 : msText.leftJustified(3, QLatin1Char('0')).toInt());
    } catch (const RuntimeError&) {
        return false;
    }
    return true;
}

} // namespace

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

double EncodeDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > QDate(year, month, 1).daysInMonth())
        Fail(QStringLiteral("Invalid argument to date encode"));
    return static_cast<double>(QDate(year, month, day).toJulianDay() - BaseJulianDay());
}

double EncodeTime(int hour, int minute, int second, int msec)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || msec < 0 ||
        msec > 999)
        Fail(QStringLiteral("Invalid argument to time encode"));
    const qint64 ms = ((static_cast<qint64>(hour) * 60 + minute) * 60 + second) * 1000 + msec;
    return static_cast<double>(ms) / static_cast<double>(kMsPerDay);
}

void DecodeDate(double dateTime, int& year, int& month, int& day)
{
    const QDate d = Split(dateTime).date;
    year = d.year();
    month = d.month();
    day = d.day();
}

void DecodeTime(double dateTime, int& hour, int& minute, int& second, int& msec)
{
    const qint64 ms = Split(dateTime).ms;
    hour = static_cast<int>(ms / 3'600'000);
    minute = static_cast<int>(ms / 60'000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

int DayOfWeek(double dateTime)
{
    return PascalDayOfWeek(Split(dateTime).date);
}

double IncMonth(double dateTime, int months)
{
    const QDate d = Split(dateTime).date;
    const qint64 index = static_cast<qint64>(d.year()) * 12 + (d.month() - 1) + months;
    if (index < 12 || index >= 12 * 10000)
        Fail(QStringLiteral("Invalid argument to date encode"));
    const int year = static_cast<int>(index / 12);
    const int month = static_cast<int>(index % 12) + 1;
    const int day = std::min(d.day(), QDate(year, month, 1).daysInMonth());
    const double date = EncodeDate(year, month, day);
    const double time = std::fabs(dateTime - std::trunc(dateTime));
    return date >= 0 ? date + time : date - time;
}

QString DateToStr(double dateTime)
{
    return ShortDate(Split(dateTime).date);
}

QString TimeToStr(double dateTime)
{
    return LongTime(Split(dateTime).ms);
}

QString DateTimeToStr(double dateTime)
{
    const DayAndTime s = Split(dateTime);
    return s.ms == 0 ? ShortDate(s.date) : ShortDate(s.date) + QLatin1Char(' ') + LongTime(s.ms);
}

QString FormatDateTime(const QString& format, double dateTime)
{
    const DayAndTime s = Split(dateTime);
    const QString fmt = format.isEmpty() ? QStringLiteral("c") : format;
    const QString lower = fmt.toLower();
    const int hour = static_cast<int>(s.ms / 3'600'000);
    const int minute = static_cast<int>(s.ms / 60'000 % 60);
    const int second = static_cast<int>(s.ms / 1000 % 60);
    const int msec = static_cast<int>(s.ms % 1000);
    const bool twelveHour = lower.contains(QLatin1String("am/pm")) || lower.contains(QLatin1String("a/p")) ||
                            lower.contains(QLatin1String("ampm"));
    QString out;
    bool lastWasHour = false;
    qsizetype i = 0;
    const auto run = [&](QChar c) {
        qsizetype n = 0;
        while (i + n < lower.size() && lower[i + n] == c)
            ++n;
        return n;
    };
    while (i < fmt.size()) {
        const QChar c = lower[i];
        if (fmt[i] == QLatin1Char('\'') || fmt[i] == QLatin1Char('"')) {
            const qsizetype end = fmt.indexOf(fmt[i], i + 1);
            const qsizetype stop = end < 0 ? fmt.size() : end;
            out += fmt.mid(i + 1, stop - i - 1);
            i = stop + 1;
            continue;
        }
        const qsizetype n = run(c);
        bool hourToken = false;
        switch (c.unicode()) {
        case 'c':
            out += s.ms == 0 ? ShortDate(s.date) : ShortDate(s.date) + QLatin1Char(' ') + LongTime(s.ms);
            i += 1;
            break;
        case 'd':
            if (n == 1)
                out += QString::number(s.date.day());
            else if (n == 2)
                out += Two(s.date.day());
            else if (n == 3)
                out += QLatin1String(kShortDays[PascalDayOfWeek(s.date) - 1]);
            else if (n == 4)
                out += QLatin1String(kLongDays[PascalDayOfWeek(s.date) - 1]);
            else if (n == 5)
                out += ShortDate(s.date);
            else
                out += Two(s.date.day()) + QLatin1Char(' ') + QLatin1String(kLongMonths[s.date.month() - 1]) +
                       QLatin1Char(' ') + QString::number(s.date.year());
            i += std::min<qsizetype>(n, 6);
            break;
        case 'm':
            if (lastWasHour && n <= 2) {
                out += n == 1 ? QString::number(minute) : Two(minute);
            } else if (n == 1) {
                out += QString::number(s.date.month());
            } else if (n == 2) {
                out += Two(s.date.month());
            } else if (n == 3) {
                out += QLatin1String(kShortMonths[s.date.month() - 1]);
            } else {
                out += QLatin1String(kLongMonths[s.date.month() - 1]);
            }
            i += std::min<qsizetype>(n, 4);
            break;
        case 'y':
            out += n <= 2 ? Two(s.date.year() % 100)
                          : QString::number(s.date.year()).rightJustified(4, QLatin1Char('0'));
            i += std::min<qsizetype>(n, 4);
            break;
        case 'h': {
            int h = hour;
            if (twelveHour)
                h = hour % 12 == 0 ? 12 : hour % 12;
            out += n == 1 ? QString::number(h) : Two(h);
            i += std::min<qsizetype>(n, 2);
            hourToken = true;
            break;
        }
        case 'n':
            out += n == 1 ? QString::number(minute) : Two(minute);
            i += std::min<qsizetype>(n, 2);
            break;
        case 's':
            out += n == 1 ? QString::number(second) : Two(second);
            i += std::min<qsizetype>(n, 2);
            break;
        case 'z':
            out += n == 1 ? QString::number(msec) : QString::number(msec).rightJustified(3, QLatin1Char('0'));
            i += std::min<qsizetype>(n, 3);
            break;
        case 't':
            out += n == 1 ? ShortTime(s.ms) : LongTime(s.ms);
            i += std::min<qsizetype>(n, 2);
            break;
        case 'a': {
            const bool afternoon = hour >= 12;
            if (lower.mid(i, 5) == QLatin1String("am/pm")) {
                // The case of the format's own letters: "am/pm" gives "pm", "AM/PM" "PM".
                out += afternoon ? fmt.mid(i + 3, 2) : fmt.mid(i, 2);
                i += 5;
            } else if (lower.mid(i, 3) == QLatin1String("a/p")) {
                out += afternoon ? fmt.mid(i + 2, 1) : fmt.mid(i, 1);
                i += 3;
            } else if (lower.mid(i, 4) == QLatin1String("ampm")) {
                out += afternoon ? QStringLiteral("PM") : QStringLiteral("AM");
                i += 4;
            } else {
                out += fmt[i];
                i += 1;
            }
            break;
        }
        default:
            out += fmt[i]; // "/" and ":" are themselves
            i += 1;
            break;
        }
        if (hourToken)
            lastWasHour = true;
        else if (c.isLetter())
            lastWasHour = false;
    }
    return out;
}

double StrToDate(const QString& text)
{
    double d = 0;
    if (!ParseDate(text, d))
        Fail(QStringLiteral("'%1' is not a valid date").arg(text));
    return d;
}

double StrToTime(const QString& text)
{
    double t = 0;
    if (!ParseTime(text, t))
        Fail(QStringLiteral("'%1' is not a valid time").arg(text));
    return t;
}

double StrToDateTime(const QString& text)
{
    const QString t = text.trimmed();
    double date = 0;
    double time = 0;
    bool ok = false;
    if (!t.contains(QLatin1Char('/'))) {
        ok = ParseTime(t, time);
    } else {
        const qsizetype blank = t.indexOf(QLatin1Char(' '));
        if (blank < 0)
            ok = ParseDate(t, date);
        else
            ok = ParseDate(t.left(blank), date) && ParseTime(t.mid(blank + 1), time);
    }
    if (!ok)
        Fail(QStringLiteral("'%1' is not a valid date and time").arg(text));
    return date >= 0 ? date + time : date - time;
}

double Now()
{
    std::function<QDateTime()> clock;
    {
        std::lock_guard lock(ClockMutex());
        clock = ClockFunction();
    }
    return FromQDateTime(clock ? clock() : QDateTime::currentDateTime());
}

double Date()
{
    return std::trunc(Now());
}

double Time()
{
    const double now = Now();
    return now - std::trunc(now);
}

void SetClockForTests(std::function<QDateTime()> clock)
{
    std::lock_guard lock(ClockMutex());
    ClockFunction() = std::move(clock);
}

} // namespace vt::script::rt
