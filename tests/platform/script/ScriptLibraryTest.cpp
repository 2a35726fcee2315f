// The library routines as scripts call them, against values a Pascal program gives, and the
// useful functions of the script editor's page pasted and run.

#include "platform/script/ScriptEngine.h"
#include "platform/script/ScriptRuntime.h"

#include <gtest/gtest.h>

using vt::script::ScriptEngine;
using vt::script::ScriptError;

namespace
{

QStringList RunScript(const QStringList& source)
{
    ScriptEngine e;
    QStringList out;
    e.addStandardClasses();
    e.addObject(QStringLiteral("Output"), &out);
    e.setSource(source);
    e.execute();
    return out;
}

struct RoutineCase {
    const char* expr;
    const char* expected;
    const char* source; // where the value comes from
};

const RoutineCase kRoutines[] = {
    {"IntToHex(255, 4)", "00FF", "hex digits padded to 4"},
    {"Copy('abc', 2, 5)", "bc", "Copy stops at the end of the text"},
    {"Format('%d-%s', [3, 'a'])", "3-a", "Format with an open array"},
    {"Format('%.2f', [2.5])", "2.50", "Format %f"},
    {"FormatFloat('#0.00', 2.005)", "2.01", "15 significant digits, then half away from zero"},
    {"FormatFloat('#0', 2.5)", "3", "half away from zero"},
    {"FloatToStr(1E20)", "1E20", "general format, 15 digits"},
    {"FloatToStr(0.1)", "0.1", "general format"},
    {"FloatToStrF(1234.5678, ffFixed, 15, 2)", "1234.57", "fixed format"},
    {"Round(2.5)", "2", "Round is half to even"},
    {"Round(3.5)", "4", "Round is half to even"},
    {"Trunc(-2.7)", "-2", "Trunc toward zero"},
    {"Int(2.7)", "2", "Int"},
    {"IntToStr(-42)", "-42", "IntToStr"},
    {"StrToInt(' 12 ') + 1", "13", "StrToInt trims blanks"},
    {"StrToIntDef('x', 7)", "7", "StrToIntDef falls back"},
    {"StrToFloat('2.5') * 2", "5", "StrToFloat reads '.'"},
    {"Pos('b', 'abc')", "2", "Pos is 1-based"},
    {"UpperCase('aB') + LowerCase('Cd')", "ABcd", "case conversions"},
    {"'[' + Trim('  x ') + '][' + TrimLeft(' y') + '][' + TrimRight('z ') + ']'", "[x][y][z]", "trims"},
    {"DateToStr(EncodeDate(2026, 12, 13))", "13/12/2026", "dates are dd/mm/yyyy"},
    {"TimeToStr(EncodeTime(9, 5, 3, 0))", "09:05:03", "times are hh:nn:ss"},
    {"DayOfWeek(EncodeDate(2026, 12, 13))", "1", "13 December 2026 is a Sunday"},
    {"DateToStr(IncMonth(EncodeDate(2026, 1, 31), 1))", "28/02/2026", "IncMonth keeps to the month's end"},
    {"IsLeapYear(2000) and not IsLeapYear(1900)", "TRUE", "Gregorian leap years"},
    {"FormatDateTime('yyyy-mm-dd', EncodeDate(2026, 3, 4))", "2026-03-04", "FormatDateTime"},
    {"Frac(2.25)", "0.25", "Frac"},
    {"Ln(Exp(2))", "2", "Ln and Exp"},
    {"Round(ArcTan(1) * 4 * 1000)", "3142", "ArcTan"},
    {"Round(Sin(0) + Cos(0))", "1", "Sin and Cos"},
};

TEST(ScriptLibrary, RoutinesGiveThePascalValues)
{
    for (const RoutineCase& c : kRoutines) {
        QStringList out;
        try {
            out = RunScript({QStringLiteral("WriteLn(%1)").arg(QLatin1String(c.expr))});
        } catch (const ScriptError& e) {
            ADD_FAILURE() << c.expr << ": " << e.what();
            continue;
        }
        EXPECT_EQ(out, QStringList({QLatin1String(c.expected)})) << c.expr << " (" << c.source << ")";
    }
}

TEST(ScriptLibrary, VarParameterRoutines)
{
    const QStringList out = RunScript({
        QStringLiteral("var s: string; y, m, d: word; h, n, sec, ms: word; i: integer;"),
        QStringLiteral("begin"),
        QStringLiteral("  s := 'abcdef'; Delete(s, 2, 3); Insert('XY', s, 2); WriteLn(s);"),
        QStringLiteral("  DecodeDate(EncodeDate(2024, 2, 29), y, m, d); WriteLn(y, '/', m, '/', d);"),
        QStringLiteral(
            "  DecodeTime(EncodeTime(23, 59, 58, 7), h, n, sec, ms); WriteLn(h, ':', n, ':', sec, '.', ms);"),
        QStringLiteral("  i := 5; Inc(i); Inc(i, 10); Dec(i, 2); WriteLn(i);"),
        QStringLiteral("end."),
    });
    EXPECT_EQ(out, QStringList({QStringLiteral("aXYef"), QStringLiteral("2024/2/29"),
                                QStringLiteral("23:59:58.7"), QStringLiteral("14")}));
}

TEST(ScriptLibrary, RoutineFailuresAreScriptExceptionsAtTheCall)
{
    EXPECT_EQ(
        RunScript({QStringLiteral("try StrToInt('abc') except on E: Exception do WriteLn(E.Message) end")}),
        QStringList({QStringLiteral("'abc' is not a valid integer value")}));
    try {
        RunScript({QStringLiteral("var d: double;"), QStringLiteral("begin"),
                   QStringLiteral("  d := EncodeDate(2026, 2, 30)"), QStringLiteral("end.")});
        FAIL() << "no error";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Invalid argument to date encode at position 3,8"));
    }
}

// Every routine the library pane lists is known to the engine (High and FloatToStrF besides).
TEST(ScriptLibrary, EveryListedRoutineIsKnown)
{
    const QString names = QStringLiteral(
        "Abs ArcTan Chr Copy Cos Date DateTimeToStr DateToStr DayOfWeek Dec DecodeDate DecodeTime Delete "
        "EncodeDate EncodeTime Exp FloatToStr Format FormatDateTime FormatFloat Frac Inc IncMonth InputQuery "
        "Insert Int IntToHex IntToStr IsLeapYear Length Ln Low LowerCase Now Odd Ord Pos Random ReadLn Reset "
        "Rewrite Round ShowMessage Sin Sqr Sqrt StrToDate StrToDateTime StrToFloat StrToInt StrToIntDef "
        "StrToTime Time TimeToStr Trim TrimLeft TrimRight Trunc UpperCase Write WriteLn High FloatToStrF");
    for (const QString& name : names.split(QLatin1Char(' '))) {
        QString error;
        try {
            RunScript({QStringLiteral("begin %1 end.").arg(name)});
        } catch (const ScriptError& e) {
            error = e.message();
        }
        EXPECT_FALSE(error.startsWith(QLatin1String("Unknown identifier"))) << name.toStdString();
    }
}

// The useful functions of the script editor's page, pasted as they stand there.
TEST(ScriptLibrary, UsefulFunctionsRun)
{
    const QStringList out = RunScript({
        QStringLiteral("function Str0DP(x:single):string; // returns a single as a 0DP string"),
        QStringLiteral("begin"),
        QStringLiteral(" result:=FormatFloat('#0',x);"),
        QStringLiteral("end;"),
        QString(),
        QStringLiteral("function Str1DP(x:single):string; // returns a single as a 1DP string"),
        QStringLiteral("begin"),
        QStringLiteral(" result:=FormatFloat('#0.0',x);"),
        QStringLiteral("end;"),
        QString(),
        QStringLiteral("function Str2DP(x:single):string; // returns a single as a 2DP string"),
        QStringLiteral("begin"),
        QStringLiteral(" result:=FormatFloat('#0.00',x);"),
        QStringLiteral("end;"),
        QString(),
        QStringLiteral("function Str3DP(x:single):string; // returns a single as a 3DP string"),
        QStringLiteral("begin"),
        QStringLiteral(" result:=FormatFloat('#0.000',x);"),
        QStringLiteral("end;"),
        QString(),
        QStringLiteral("function OKif(ok:boolean):string; // returns ' OK' if true else ' FAIL'"),
        QStringLiteral("begin"),
        QStringLiteral(" if ok then result:=' OK' else result:=' FAIL';"),
        QStringLiteral("end;"),
        QString(),
        QStringLiteral("function Power(x,y:single):single; // returns x to the power y"),
        QStringLiteral("begin"),
        QStringLiteral(" result:=exp(y*ln(x));"),
        QStringLiteral("end;"),
        QString(),
        QStringLiteral("begin"),
        QStringLiteral("  WriteLn(Str0DP(2.5), ' ', Str1DP(0.25), ' ', Str2DP(2.005), ' ', Str3DP(1/3));"),
        QStringLiteral("  WriteLn('Span' + OKif(6.5 < 7) + OKif(false));"),
        QStringLiteral("  WriteLn(Str2DP(Power(2, 10)), ' ', Str3DP(Power(9, 0.5)));"),
        QStringLiteral("end."),
    });
    // 2.5 and 0.25 are exact in single precision and round half away from zero; 2.005 in single
    // precision is 2.00500011..., so 2.01.
    EXPECT_EQ(out, QStringList({QStringLiteral("3 0.3 2.01 0.333"), QStringLiteral("Span OK FAIL"),
                                QStringLiteral("1024.00 3.000")}));
}

} // namespace
