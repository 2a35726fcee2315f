#pragma once

// The routines of the script library that do more than one line of work: number, date and text
// conversions as a Pascal program expects them. Plain types in and out; the interpreter binds
// them to the script's names. Numbers use "." and "," whatever the locale. A routine that fails
// throws RuntimeError with the message a Pascal run-time library gives (for example
// "'abc' is not a valid integer value"); the interpreter adds the position.
//
// Dates are Pascal date-times: days since 30/12/1899 with the time of day as the fraction.

#include <QDateTime>
#include <QString>

#include <functional>
#include <stdexcept>
#include <vector>

namespace vt::script::rt
{

class RuntimeError : public std::runtime_error
{
public:
    explicit RuntimeError(const QString& message);
    QString message() const;
};

// --- numbers ---
// Half to even, as Pascal's Round (Round(2.5) = 2, Round(3.5) = 4). Throws outside 64 bits.
qint64 Round(double value);
qint64 Trunc(double value);
double Int(double value);
double Frac(double value);
// Upper-case hex digits, at least `digits` of them (IntToHex(255, 4) = "00FF").
QString IntToHex(qint64 value, int digits);
QString IntToStr(qint64 value);
// Blanks trimmed; decimal or "$" hex. Throws "'<text>' is not a valid integer value".
qint64 StrToInt(const QString& text);
qint64 StrToIntDef(const QString& text, qint64 fallback);
// "." decimal separator. Throws "'<text>' is not a valid floating point value".
double StrToFloat(const QString& text);

// The general format with 15 significant digits ("1E20", "0.1", "1.5E-7").
QString FloatToStr(double value);
enum class FloatFormat { General, Exponent, Fixed, Number, Currency };
QString FloatToStrF(double value, FloatFormat format, int precision, int digits);
// Masks "0", "#", ".", ",", "E+", "E-", quoted text and ";" sections. Rounds as the reports
// do: to 15 significant digits, then half away from zero (FormatFloat('#0.00', 2.005) = "2.01").
QString FormatFloat(const QString& mask, double value);

// One argument of Format's open array.
struct FormatArg {
    enum class Kind { Integer, Float, String, Boolean, Char };
    Kind kind = Kind::Integer;
    qint64 i = 0;
    double d = 0;
    QString s;
};
// %d %u %e %f %g %n %m %p %s %x with index, "-", width and precision ("%*d" takes the width from
// the arguments). Throws "Format '<fmt>' invalid or incompatible with argument".
QString Format(const QString& fmt, const std::vector<FormatArg>& args);

// --- text (1-based indices, as Pascal) ---
QString Trim(const QString& s);
QString TrimLeft(const QString& s);
QString TrimRight(const QString& s);
QString UpperCase(const QString& s);
QString LowerCase(const QString& s);
int Pos(const QString& sub, const QString& s); // 0 when absent
QString Copy(const QString& s, qint64 index, qint64 count);
void Delete(QString& s, qint64 index, qint64 count);
void Insert(const QString& source, QString& dest, qint64 index);

// --- dates and times ---
bool IsLeapYear(int year);
// Throws "Invalid argument to date encode" / "Invalid argument to time encode".
double EncodeDate(int year, int month, int day);
double EncodeTime(int hour, int minute, int second, int msec);
void DecodeDate(double dateTime, int& year, int& month, int& day);
void DecodeTime(double dateTime, int& hour, int& minute, int& second, int& msec);
int DayOfWeek(double dateTime); // 1 = Sunday ... 7 = Saturday
double IncMonth(double dateTime, int months);
// "dd/mm/yyyy", "hh:nn:ss", and the two joined by a blank (the time left out at midnight).
QString DateToStr(double dateTime);
QString TimeToStr(double dateTime);
QString DateTimeToStr(double dateTime);
// d dd ddd dddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz am/pm a/p c t tt "/" ":" and quoted text.
QString FormatDateTime(const QString& format, double dateTime);
// Throw "'<text>' is not a valid date" / "... time" / "... date and time".
double StrToDate(const QString& text);
double StrToTime(const QString& text);
double StrToDateTime(const QString& text);
double Now();
double Date();
double Time();
// Tests fix the clock; an empty function returns to the system clock.
void SetClockForTests(std::function<QDateTime()> clock);

// --- random numbers ---
double Random();             // 0 <= x < 1
qint64 Random(qint64 range); // 0 <= n < range; 0 when range <= 0

} // namespace vt::script::rt
