// The script library's routines against the values a Pascal run-time library gives. Each row
// names its source: "RTL" for the behaviour the Pascal run-time library documents, "hand" for a
// value worked out by hand (decimal digits of the double, to 15 significant digits, then half-way
// digits away from zero), "issue" for a value fixed by the script-engine issue.

#include "platform/script/ScriptRuntime.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace vt::script::rt
{
namespace
{

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The message of the RuntimeError that `f` throws; "(no error)" when it returns.
template <typename F> QString ErrorOf(F&& f)
{
    try {
        f();
    } catch (const RuntimeError& e) {
        return e.message();
    }
    return QStringLiteral("(no error)");
}

TEST(ScriptRuntimeNumbers, RoundIsHalfToEvenTruncTowardsZero)
{
    struct Case {
        double v;
        qint64 round, trunc;
        const char* source;
    } const cases[] = {
        {2.5, 2, 2, "issue: Round(2.5) = 2"},
        {3.5, 4, 3, "RTL: half to the even neighbour"},
        {-2.5, -2, -2, "RTL: half to even, negative"},
        {-3.5, -4, -3, "RTL"},
        {0.5, 0, 0, "RTL"},
        {1.5, 2, 1, "RTL"},
        {2.4999999, 2, 2, "hand: below half"},
        {-2.6, -3, -2, "hand: Trunc towards zero"},
        {9.0e15, 9'000'000'000'000'000, 9'000'000'000'000'000, "hand: large but within 64 bits"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Round(c.v), c.round) << c.source << " " << c.v;
        EXPECT_EQ(Trunc(c.v), c.trunc) << c.source << " " << c.v;
    }
    // RTL: a value beyond 64 bits, or no number, is an invalid operation.
    for (const double bad : {1e19, -1e19, kNaN, kInf}) {
        EXPECT_EQ(ErrorOf([&] { Round(bad); }), "Invalid floating point operation") << bad;
        EXPECT_EQ(ErrorOf([&] { Trunc(bad); }), "Invalid floating point operation") << bad;
    }
    EXPECT_EQ(Int(-2.7), -2.0);    // RTL: the integer part, towards zero
    EXPECT_EQ(Frac(2.75), 0.75);   // RTL
    EXPECT_EQ(Frac(-2.75), -0.75); // RTL: keeps the sign
}

TEST(ScriptRuntimeNumbers, IntegerTexts)
{
    EXPECT_EQ(IntToHex(255, 4), "00FF");            // issue
    EXPECT_EQ(IntToHex(255, 1), "FF");              // RTL: digits is a minimum
    EXPECT_EQ(IntToHex(4096, 2), "1000");           // hand
    EXPECT_EQ(IntToHex(0, 0), "0");                 // hand
    EXPECT_EQ(IntToHex(-1, 2), "FFFFFFFFFFFFFFFF"); // RTL: two's complement of a 64-bit integer
    EXPECT_EQ(IntToStr(-9223372036854775807LL - 1), "-9223372036854775808");

    struct Case {
        const char* text;
        qint64 value;
        const char* source;
    } const good[] = {
        {" 42 ", 42, "RTL: blanks ignored"},
        {"-17", -17, "RTL"},
        {"+5", 5, "RTL"},
        {"$FF", 255, "RTL: \"$\" hexadecimal"},
        {"0x1A", 26, "RTL: \"0x\" hexadecimal"},
        {"-$10", -16, "RTL"},
        {"9223372036854775807", 9223372036854775807LL, "hand: largest 64-bit"},
        {"-9223372036854775808", -9223372036854775807LL - 1, "hand: smallest 64-bit"},
    };
    for (const Case& c : good)
        EXPECT_EQ(StrToInt(QString::fromUtf8(c.text)), c.value) << c.source << " " << c.text;
    // RTL: anything else is the conversion error naming the text as given.
    for (const char* bad : {"abc", "", "1.5", "12a", "9223372036854775808", "$", "- 1", "1 2"}) {
        const QString text = QString::fromUtf8(bad);
        EXPECT_EQ(ErrorOf([&] { StrToInt(text); }),
                  QStringLiteral("'%1' is not a valid integer value").arg(text));
        EXPECT_EQ(StrToIntDef(text, 7), 7) << bad;
    }
    EXPECT_EQ(StrToIntDef("12", 7), 12);
}

TEST(ScriptRuntimeNumbers, StrToFloatUsesThePointWhateverTheLocale)
{
    struct Case {
        const char* text;
        double value;
    } const good[] = {
        {"1.5", 1.5}, {" -2.25e3 ", -2250.0}, {".5", 0.5}, {"5.", 5.0}, {"+7", 7.0}, {"1E-400", 0.0},
    };
    for (const Case& c : good)
        EXPECT_EQ(StrToFloat(QString::fromUtf8(c.text)), c.value) << c.text;
    // RTL: a comma is no decimal separator here; overflow and non-numbers are errors.
    for (const char* bad : {"1,5", "abc", "", "1e", "1e400", "--1", "1.2.3", "inf", "nan", "."}) {
        const QString text = QString::fromUtf8(bad);
        EXPECT_EQ(ErrorOf([&] { StrToFloat(text); }),
                  QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
}

TEST(ScriptRuntimeNumbers, FloatToStrIsTheGeneralFormatWith15Digits)
{
    struct Case {
        double v;
        const char* text;
        const char* source;
    } const cases[] = {
        {1e20, "1E20", "issue"},
        {0.1, "0.1", "RTL"},
        {1.5e-7, "1.5E-7", "RTL: scientific below 0.0001"},
        {0.0001, "0.0001", "RTL: the smallest fixed value"},
        {0.00001, "1E-5", "RTL"},
        {1e14, "100000000000000", "RTL: 15 integer digits stay fixed"},
        {1e15, "1E15", "RTL: 16 integer digits go scientific"},
        {100.0, "100", "RTL: no trailing zeros or point"},
        {-2.5, "-2.5", "RTL"},
        {1.0 / 3.0, "0.333333333333333", "hand: 15 significant digits"},
        {2.0 / 3.0, "0.666666666666667", "hand: last digit rounded up"},
        {0.1 + 0.2, "0.3", "hand: 0.30000000000000004 to 15 digits"},
        {123456789012345678.0, "1.23456789012346E17", "hand"},
        {0.0, "0", "RTL"},
        {kNaN, "NAN", "RTL"},
        {-kInf, "-INF", "RTL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStr(c.v), QString::fromUtf8(c.text)) << c.source;
}

TEST(ScriptRuntimeNumbers, FloatToStrFFormats)
{
    struct Case {
        double v;
        FloatFormat f;
        int precision, digits;
        const char* text;
        const char* source;
    } const cases[] = {
        {1234.5678, FloatFormat::Fixed, 15, 2, "1234.57", "hand"},
        {2.005, FloatFormat::Fixed, 15, 2, "2.01", "issue: 2.00499999999999989 is 2.005 to 15 digits"},
        {1.23456, FloatFormat::Fixed, 3, 4, "1.2300", "RTL: precision digits, then zeros"},
        {12345.6, FloatFormat::Fixed, 3, 2, "1.23E4", "RTL: more integer digits than precision"},
        {-0.001, FloatFormat::Fixed, 15, 2, "0.00", "hand: rounds to zero, no minus"},
        {1234.5678, FloatFormat::Number, 15, 2, "1,234.57", "RTL: thousands with \",\""},
        {-1234567.891, FloatFormat::Number, 15, 1, "-1,234,567.9", "hand"},
        {1234.5, FloatFormat::Exponent, 4, 2, "1.235E+03", "RTL: 4 digits, exponent sign always"},
        {0.000123, FloatFormat::Exponent, 3, 0, "1.23E-4", "RTL"},
        {0.0, FloatFormat::Exponent, 3, 2, "0.00E+00", "hand"},
        {123.456, FloatFormat::General, 4, 0, "123.5", "RTL"},
        {1e20, FloatFormat::General, 15, 3, "1E020", "RTL: Digits is the exponent's minimum"},
        {2.5, FloatFormat::Currency, 15, 2, "\u00A32.50", "UK currency format"},
        {-1234.5, FloatFormat::Currency, 15, 2, "-\u00A31,234.50", "UK currency format"},
        {kNaN, FloatFormat::Fixed, 15, 2, "NAN", "RTL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FloatToStrF(c.v, c.f, c.precision, c.digits), QString::fromUtf8(c.text)) << c.source;
}

TEST(ScriptRuntimeNumbers, FormatFloatMasks)
{
    struct Case {
        const char* mask;
        double v;
        const char* text;
        const char* source;
    } const cases[] = {
        {"#0.00", 2.005, "2.01", "issue"},
        {"0.00", 0.125, "0.13", "hand: exact half, away from zero"},
        {"0.00", 0.115, "0.12", "hand: 0.115000000000000005 to 15 digits is a half"},
        {"0", 2.5, "3", "hand: masks round half away from zero, not to even"},
        {"0", -2.5, "-3", "hand"},
        {"#,##0.00", 1234567.891, "1,234,567.89", "RTL: \",\" groups thousands"},
        {"#,##0", -1234.5, "-1,235", "RTL"},
        {"#.##", 1.0, "1", "RTL: no point without decimals"},
        {"0.###", 1.5, "1.5", "RTL: \"#\" drops trailing zeros"},
        {"0.0#", 1.0, "1.0", "RTL: \"0\" keeps its zero"},
        {"000", 7.0, "007", "RTL"},
        {"#0", 0.4, "0", "hand"},
        {"#0", -0.4, "0", "hand: rounds to zero, no minus"},
        {"00-00", 1234.0, "12-34", "RTL: literals between digits"},
        {"0", 123456.0, "123456", "RTL: extra integer digits before the first placeholder"},
        {"#0.00", 1e20, "100000000000000000000.00", "hand"},
        {"\"L=\" 0.0 \"m\"", 6.25, "L= 6.3 m", "RTL: quoted text"},
        {"0.00;(0.00)", -5.5, "(5.50)", "RTL: the negative section has no minus"},
        {"0.00;(0.00)", 5.5, "5.50", "RTL"},
        {"0.00;(0.00);'zero'", 0.0, "zero", "RTL: the zero section"},
        {"0.00;;'zero'", 0.001, "zero", "RTL: rounds to zero"},
        {"0.00;;'zero'", -5.0, "-5.00", "RTL: an empty negative section uses the first"},
        {"0.00E+00", 1234.5, "1.23E+03", "RTL: scientific"},
        {"0.0E-0", 0.000123, "1.2E-4", "RTL"},
        {"0.0E-0", 12300.0, "1.2E4", "RTL: \"E-\" writes no plus"},
        {"0.00E+00", 0.0, "0.00E+00", "hand"},
        {"", 1.5, "1.5", "RTL: an empty mask is FloatToStr"},
        {"0.00", kNaN, "NAN", "RTL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatFloat(QString::fromUtf8(c.mask), c.v), QString::fromUtf8(c.text))
            << c.source << " mask " << c.mask;
}

FormatArg I(qint64 v)
{
    FormatArg a;
    a.kind = FormatArg::Kind::Integer;
    a.i = v;
    return a;
}
FormatArg F(double v)
{
    FormatArg a;
    a.kind = FormatArg::Kind::Float;
    a.d = v;
    return a;
}
FormatArg S(const char* v)
{
    FormatArg a;
    a.kind = FormatArg::Kind::String;
    a.s = QString::fromUtf8(v);
    return a;
}
FormatArg B(bool v)
{
    FormatArg a;
    a.kind = FormatArg::Kind::Boolean;
    a.i = v;
    return a;
}

TEST(ScriptRuntimeFormat, Specifiers)
{
    struct Case {
        const char* fmt;
        std::vector<FormatArg> args;
        const char* text;
        const char* source;
    } const cases[] = {
        {"%d-%s", {I(3), S("a")}, "3-a", "issue"},
        {"%5d|", {I(42)}, "   42|", "RTL: width pads on the left"},
        {"%-5d|", {I(42)}, "42   |", "RTL: \"-\" pads on the right"},
        {"%.3d", {I(7)}, "007", "RTL: precision is the minimum digits"},
        {"%.3d", {I(-7)}, "-007", "RTL"},
        {"%x", {I(255)}, "FF", "RTL"},
        {"%.4x", {I(255)}, "00FF", "RTL"},
        {"%u", {I(5)}, "5", "RTL"},
        {"%.2f", {F(2.005)}, "2.01", "issue: rounds as the reports"},
        {"%f", {F(1.0)}, "1.00", "RTL: 2 decimals by default"},
        {"%n", {F(1234567.5)}, "1,234,567.50", "RTL"},
        {"%.0n", {F(1234.5)}, "1,235", "hand"},
        {"%e", {F(1.5)}, "1.50000000000000E+000", "RTL: 15 digits, 3-digit exponent"},
        {"%.3e", {F(1234.5)}, "1.23E+003", "RTL"},
        {"%g", {F(0.5)}, "0.5", "RTL"},
        {"%.2g", {F(123456789.123456789)}, "1.2E008", "RTL documentation example"},
        {"%.15g", {F(2.0)}, "2", "RTL documentation example"},
        {"%m", {F(-1234.5)}, "-\u00A31,234.50", "UK currency format"},
        {"%s", {S("abc")}, "abc", "RTL"},
        {"%.2s", {S("abc")}, "ab", "RTL: precision cuts strings"},
        {"%5s|", {S("ab")}, "   ab|", "RTL"},
        {"%1:s %0:s", {S("a"), S("b")}, "b a", "RTL: argument index"},
        {"%1:s %s", {S("a"), S("b"), S("c")}, "b c", "RTL: the index moves the next argument"},
        {"%*d", {I(5), I(42)}, "   42", "RTL: width from the arguments"},
        {"%.*f", {I(1), F(2.25)}, "2.3", "hand: 2.25 exact, half away"},
        {"100%%", {}, "100%", "RTL"},
        {"%f", {I(3)}, "3.00", "an integer where a number is asked"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(QString::fromUtf8(c.fmt), c.args), QString::fromUtf8(c.text))
            << c.source << " " << c.fmt;
}

TEST(ScriptRuntimeFormat, ErrorsNameTheFormat)
{
    struct Case {
        const char* fmt;
        std::vector<FormatArg> args;
    } const incompatible[] = {
        {"%d", {F(1.5)}},        {"%s", {I(3)}},
        {"%d", {B(true)}},       {"%f", {S("x")}},
        {"%q", {I(1)}},          {"%", {I(1)}},
        {"%x", {S("1")}},        {"%*d", {I(2'000'000'000), I(1)}}, // a width no script string can hold
        {"%.*d", {I(-1), I(1)}}, {"%99999999999d", {I(1)}},
    };
    for (const Case& c : incompatible) {
        const QString fmt = QString::fromUtf8(c.fmt);
        EXPECT_EQ(ErrorOf([&] { Format(fmt, c.args); }),
                  QStringLiteral("Format '%1' invalid or incompatible with argument").arg(fmt));
    }
    // RTL: too few arguments.
    EXPECT_EQ(ErrorOf([] { Format("%d %d", {I(1)}); }), "No argument for format '%d %d'");
    EXPECT_EQ(ErrorOf([] { Format("%2:d", {I(1)}); }), "No argument for format '%2:d'");
}

TEST(ScriptRuntimeText, OneBasedRoutines)
{
    EXPECT_EQ(Copy("abc", 2, 5), "bc"); // issue
    EXPECT_EQ(Copy("abc", 0, 2), "ab"); // RTL: an index below 1 counts as 1
    EXPECT_EQ(Copy("abc", 4, 1), "");   // RTL
    EXPECT_EQ(Copy("abc", 2, -1), "");  // RTL
    EXPECT_EQ(Pos("c", "abc"), 3);
    EXPECT_EQ(Pos("x", "abc"), 0);
    EXPECT_EQ(Pos("", "abc"), 0); // RTL: an empty text is never found

    struct DeleteCase {
        const char* s;
        qint64 index, count;
        const char* result;
    } const deletes[] = {
        {"abcdef", 2, 3, "aef"}, {"abc", 0, 1, "abc"}, {"abc", 3, 10, "ab"},
        {"abc", 4, 1, "abc"},    {"abc", 1, 0, "abc"},
    };
    for (const DeleteCase& c : deletes) {
        QString s = QString::fromUtf8(c.s);
        Delete(s, c.index, c.count);
        EXPECT_EQ(s, QString::fromUtf8(c.result)) << c.s << " " << c.index << " " << c.count;
    }
    struct InsertCase {
        const char* source;
        const char* dest;
        qint64 index;
        const char* result;
    } const inserts[] = {
        {"XY", "abc", 2, "aXYbc"},
        {"X", "abc", 10, "abcX"},
        {"X", "abc", 0, "Xabc"},
        {"X", "", 1, "X"},
    };
    for (const InsertCase& c : inserts) {
        QString d = QString::fromUtf8(c.dest);
        Insert(QString::fromUtf8(c.source), d, c.index);
        EXPECT_EQ(d, QString::fromUtf8(c.result));
    }
    // RTL: Trim removes blanks and control characters; the case routines change only A-Z.
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(TrimLeft("  a "), "a ");
    EXPECT_EQ(TrimRight("  a "), "  a");
    EXPECT_EQ(UpperCase(QString::fromUtf8("straße ab")), QString::fromUtf8("STRAßE AB"));
    EXPECT_EQ(LowerCase(QString::fromUtf8("ÀBC")), QString::fromUtf8("Àbc"));
}

class ScriptRuntimeDates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetClockForTests([] { return QDateTime(QDate(2026, 3, 5), QTime(18, 0, 0)); });
    }
    void TearDown() override { SetClockForTests({}); }
};

TEST_F(ScriptRuntimeDates, EncodeAndDecodeRoundTrip)
{
    struct Case {
        int y, m, d;
        double serial;
        const char* source;
    } const cases[] = {
        {1899, 12, 30, 0, "RTL: day zero"},
        {1900, 1, 1, 2, "hand"},
        {2000, 1, 1, 36526, "hand: days from 30/12/1899"},
        {2000, 2, 29, 36585, "hand: leap day of a 400-year"},
        {2026, 3, 5, 46086, "hand"},
        {1, 1, 1, -693593, "RTL: the first date"},
        {9999, 12, 31, 2958465, "RTL: the last date"},
        {1899, 12, 29, -1, "hand"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EncodeDate(c.y, c.m, c.d), c.serial) << c.source;
        int y = 0, m = 0, d = 0;
        DecodeDate(c.serial, y, m, d);
        EXPECT_EQ((std::array{y, m, d}), (std::array{c.y, c.m, c.d})) << c.source;
    }
    // Every day of a leap year and of a common year round-trips.
    for (double serial = EncodeDate(2023, 1, 1); serial < EncodeDate(2025, 1, 1); serial += 1) {
        int y = 0, m = 0, d = 0;
        DecodeDate(serial + 0.75, y, m, d);
        EXPECT_EQ(EncodeDate(y, m, d), serial);
    }
    for (const std::array<int, 3>& ymd :
         {std::array{2023, 2, 29}, std::array{2024, 13, 1}, std::array{0, 1, 1}, std::array{10000, 1, 1},
          std::array{2024, 4, 31}, std::array{2024, 1, 0}})
        EXPECT_EQ(ErrorOf([&] { EncodeDate(ymd[0], ymd[1], ymd[2]); }), "Invalid argument to date encode")
            << ymd[0] << "-" << ymd[1] << "-" << ymd[2];

    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_FALSE(IsLeapYear(2026));
}

TEST_F(ScriptRuntimeDates, TimesAndWeekdays)
{
    EXPECT_EQ(EncodeTime(12, 0, 0, 0), 0.5);
    EXPECT_EQ(EncodeTime(6, 0, 0, 0), 0.25);
    for (const auto& t : {std::array{24, 0, 0, 0}, std::array{0, 60, 0, 0}, std::array{0, 0, 60, 0},
                          std::array{0, 0, 0, 1000}, std::array{-1, 0, 0, 0}})
        EXPECT_EQ(ErrorOf([&] { EncodeTime(t[0], t[1], t[2], t[3]); }), "Invalid argument to time encode");
    int h = 0, n = 0, s = 0, ms = 0;
    DecodeTime(EncodeDate(2026, 3, 5) + EncodeTime(13, 5, 7, 8), h, n, s, ms);
    EXPECT_EQ((std::array{h, n, s, ms}), (std::array{13, 5, 7, 8}));
    // RTL: before 30/12/1899 the fraction still counts from midnight: -1.25 is 29/12/1899 06:00.
    DecodeTime(-1.25, h, n, s, ms);
    EXPECT_EQ((std::array{h, n, s, ms}), (std::array{6, 0, 0, 0}));
    // A time a hair before midnight rounds to the next day's midnight, not to 24:00:00.
    EXPECT_EQ(DateTimeToStr(EncodeDate(2026, 3, 5) + 0.9999999999), "06/03/2026");

    EXPECT_EQ(DayOfWeek(EncodeDate(2000, 1, 1)), 7); // a Saturday; 1 is Sunday
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 3, 5)), 5); // a Thursday
    EXPECT_EQ(DayOfWeek(EncodeDate(2026, 3, 8)), 1); // a Sunday

    // RTL: IncMonth keeps the day when it can, else the month's last day, and keeps the time.
    EXPECT_EQ(IncMonth(EncodeDate(2024, 1, 31), 1), EncodeDate(2024, 2, 29));
    EXPECT_EQ(IncMonth(EncodeDate(2023, 3, 31), -1), EncodeDate(2023, 2, 28));
    EXPECT_EQ(IncMonth(EncodeDate(2026, 11, 15) + 0.5, 3), EncodeDate(2027, 2, 15) + 0.5);
    EXPECT_EQ(ErrorOf([] { IncMonth(EncodeDate(9999, 12, 1), 1); }), "Invalid argument to date encode");
}

TEST_F(ScriptRuntimeDates, Texts)
{
    const double day = EncodeDate(2026, 3, 5);
    const double when = day + EncodeTime(13, 5, 7, 8);
    EXPECT_EQ(DateToStr(when), "05/03/2026");
    EXPECT_EQ(TimeToStr(when), "13:05:07");
    EXPECT_EQ(DateTimeToStr(when), "05/03/2026 13:05:07");
    EXPECT_EQ(DateTimeToStr(day), "05/03/2026"); // RTL: no time at midnight

    struct Case {
        const char* format;
        double value;
        const char* text;
    } const cases[] = {
        {"dd/mm/yyyy hh:nn:ss", when, "05/03/2026 13:05:07"},
        {"d mmm yy", when, "5 Mar 26"},
        {"dddd d mmmm yyyy", when, "Thursday 5 March 2026"},
        {"ddd", when, "Thu"},
        {"yyyy-mm-dd", when, "2026-03-05"},
        {"hh:mm", when, "13:05"}, // RTL: "m" after an hour is the minute
        {"h:mm am/pm", when, "1:05 pm"},
        {"h:nn AM/PM", day, "12:00 AM"},
        {"h:nn a/p", when, "1:05 p"},
        {"hh:nn:ss.zzz", when, "13:05:07.008"},
        {"s.z", when, "7.8"},
        {"\"Date:\" dd", when, "Date: 05"},
        {"c", when, "05/03/2026 13:05:07"},
        {"", day, "05/03/2026"},
        {"t", when, "13:05"},
        {"tt", when, "13:05:07"},
        {"ddddd", when, "05/03/2026"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDateTime(QString::fromUtf8(c.format), c.value), QString::fromUtf8(c.text))
            << c.format;
}

TEST_F(ScriptRuntimeDates, ReadingTexts)
{
    struct Case {
        const char* text;
        double value;
        const char* source;
    } const dates[] = {
        {"05/03/2026", EncodeDate(2026, 3, 5), "RTL: day/month/year"},
        {" 5/3/2026 ", EncodeDate(2026, 3, 5), "RTL"},
        {"5/3/26", EncodeDate(2026, 3, 5), "RTL: two-digit year near today"},
        {"1/1/80", EncodeDate(1980, 1, 1), "RTL: within 50 years before 2026"},
        {"1/1/75", EncodeDate(2075, 1, 1), "RTL: 1975 is more than 50 years back"},
        {"5/3", EncodeDate(2026, 3, 5), "RTL: this year"},
    };
    for (const Case& c : dates)
        EXPECT_EQ(StrToDate(QString::fromUtf8(c.text)), c.value) << c.source << " " << c.text;
    for (const char* bad : {"31/02/2026", "abc", "2026-03-05", "", "1/2/3/4", "a/b/c"}) {
        const QString text = QString::fromUtf8(bad);
        EXPECT_EQ(ErrorOf([&] { StrToDate(text); }), QStringLiteral("'%1' is not a valid date").arg(text));
    }

    const Case times[] = {
        {"9:05", EncodeTime(9, 5, 0, 0), "RTL"},
        {"09:05:07", EncodeTime(9, 5, 7, 0), "RTL"},
        {"1:05 PM", EncodeTime(13, 5, 0, 0), "RTL"},
        {"12:00 am", 0.0, "RTL: midnight"},
        {"13:05:07.5", EncodeTime(13, 5, 7, 500), "RTL: fraction of a second"},
    };
    for (const Case& c : times)
        EXPECT_EQ(StrToTime(QString::fromUtf8(c.text)), c.value) << c.source << " " << c.text;
    for (const char* bad : {"25:00", "9", "ab:cd", "1:05 XM", "13:00 PM", ""}) {
        const QString text = QString::fromUtf8(bad);
        EXPECT_EQ(ErrorOf([&] { StrToTime(text); }), QStringLiteral("'%1' is not a valid time").arg(text));
    }

    EXPECT_EQ(StrToDateTime("05/03/2026 13:05:07"), EncodeDate(2026, 3, 5) + EncodeTime(13, 5, 7, 0));
    EXPECT_EQ(StrToDateTime("05/03/2026"), EncodeDate(2026, 3, 5));
    EXPECT_EQ(StrToDateTime("13:05"), EncodeTime(13, 5, 0, 0));
    EXPECT_EQ(ErrorOf([] { StrToDateTime("05/03/2026 x"); }), "'05/03/2026 x' is not a valid date and time");
}

TEST_F(ScriptRuntimeDates, ClockForTests)
{
    EXPECT_EQ(Now(), EncodeDate(2026, 3, 5) + 0.75);
    EXPECT_EQ(Date(), EncodeDate(2026, 3, 5));
    EXPECT_EQ(Time(), 0.75);
    SetClockForTests({});
    EXPECT_GT(Now(), EncodeDate(2020, 1, 1)); // the system clock again
}

TEST(ScriptRuntimeRandom, StaysInItsRange)
{
    for (int i = 0; i < 1000; ++i) {
        const double x = Random();
        EXPECT_TRUE(x >= 0.0 && x < 1.0) << x;
        const qint64 n = Random(6);
        EXPECT_TRUE(n >= 0 && n < 6) << n;
    }
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-3), 0);
}

} // namespace
} // namespace vt::script::rt
