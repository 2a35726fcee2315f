// The interpreter's statements and expressions, run through the engine's public interface.

#include "platform/script/ScriptEngine.h"

#include <gtest/gtest.h>

using vt::script::ScriptEngine;
using vt::script::ScriptError;

namespace
{

// Runs `source` with "Output" and the standard classes; answers the Output lines.
QStringList EngineRunScript(const QString& source, ScriptEngine* engine = nullptr)
{
    ScriptEngine local;
    ScriptEngine& e = engine ? *engine : local;
    QStringList out;
    e.addStandardClasses();
    e.addObject(QStringLiteral("Output"), &out);
    e.setSource(source.split(QLatin1Char('\n')));
    e.execute();
    return out;
}

// The error text of running `source`; empty when it runs.
QString EngineErrorOf(const QString& source, ScriptEngine* engine = nullptr)
{
    try {
        EngineRunScript(source, engine);
    } catch (const ScriptError& e) {
        return e.text();
    }
    return {};
}

struct ExprCase {
    const char* source; // an expression
    const char* expected;
    const char* why;
};

// Each expression is written to Output through WriteLn; the expected text is Pascal's value.
const ExprCase kExpressions[] = {
    {"1 + 2 * 3", "7", "precedence: * before +"},
    {"(1 + 2) * 3", "9", "brackets"},
    {"7 div 2", "3", "integer division truncates"},
    {"-7 div 2", "-3", "integer division truncates toward zero"},
    {"-7 mod 2", "-1", "mod takes the dividend's sign"},
    {"7 / 2", "3.5", "/ always gives a real"},
    {"1 shl 4", "16", "shl"},
    {"256 shr 4", "16", "shr"},
    {"5 and 3", "1", "bitwise and of integers"},
    {"5 or 3", "7", "bitwise or of integers"},
    {"5 xor 3", "6", "bitwise xor of integers"},
    {"not 0", "-1", "bitwise not of an integer"},
    {"true and not false", "TRUE", "Boolean and/not"},
    {"true xor true", "FALSE", "Boolean xor"},
    {"3 < 4", "TRUE", "comparison"},
    {"'abc' < 'abd'", "TRUE", "strings compare by character"},
    {"2 = 2.0", "TRUE", "integer and real compare as numbers"},
    {"'ab' + 'cd'", "abcd", "string +"},
    {"'it''s'", "it's", "'' in a literal is a quote"},
    {"Length('a'#13#10'b')", "4", "#13#10 joins the literal"},
    {"#65#$42", "AB", "decimal and hex character codes"},
    {"$FF", "255", "hex literal"},
    {"1.5e2", "150", "exponent literal"},
    {"3 in [1, 3..5]", "TRUE", "set membership with a range"},
    {"Ord('A')", "65", "Ord of a Char"},
    {"Chr(66)", "B", "Chr"},
    {"Abs(-3)", "3", "Abs of an integer"},
    {"Sqr(1.5)", "2.25", "Sqr of a real"},
    {"Odd(3)", "TRUE", "Odd"},
    {"Length('hello')", "5", "Length"},
    {"Sqrt(16)", "4", "Sqrt"},
    {"1.5e-7", "1.5E-7", "Write shows a real as FloatToStr does"},
    {"1e20", "1E20", "Write shows a real as FloatToStr does"},
};

TEST(ScriptExpressions, ValuesAsPascalGivesThem)
{
    for (const ExprCase& c : kExpressions) {
        const QStringList out = EngineRunScript(QStringLiteral("WriteLn(%1);").arg(QLatin1String(c.source)));
        ASSERT_EQ(out.size(), 1) << c.source;
        EXPECT_EQ(out[0], QLatin1String(c.expected)) << c.source << " (" << c.why << ")";
    }
}

TEST(ScriptExpressions, AndOrShortCircuit)
{
    // The right operand would divide by zero: it must not be evaluated.
    EXPECT_EQ(
        EngineRunScript(QStringLiteral("var x: integer; begin x := 0; "
                                       "if (x <> 0) and (10 div x > 1) then WriteLn('y') else WriteLn('n'); "
                                       "if (x = 0) or (10 div x > 1) then WriteLn('y') end.")),
        QStringList({QStringLiteral("n"), QStringLiteral("y")}));
}

struct StmtCase {
    const char* source;
    const char* expected; // Output lines joined by "|"
    const char* why;
};

const StmtCase kStatements[] = {
    {"var i, s: integer; begin s := 0; for i := 1 to 10 do s := s + i; WriteLn(s) end.", "55", "for to"},
    {"var i: integer; begin for i := 3 downto 1 do Write(i); WriteLn end.", "321", "for downto, Write"},
    {"var i: integer; begin for i := 5 to 1 do WriteLn(i); WriteLn('none') end.", "none",
     "for with an empty range runs nothing"},
    {"var i: integer; begin i := 0; while i < 3 do i := i + 1; WriteLn(i) end.", "3", "while"},
    {"var i: integer; begin i := 10; repeat i := i + 1 until i > 3; WriteLn(i) end.", "11",
     "repeat runs at least once"},
    {"var i: integer; begin for i := 1 to 10 do begin if i = 4 then break; Write(i) end; WriteLn end.", "123",
     "break"},
    {"var i: integer; begin for i := 1 to 5 do begin if Odd(i) then continue; Write(i) end; WriteLn end.",
     "24", "continue"},
    {"var c: char; begin c := 'q'; case c of 'a'..'m': WriteLn('low'); 'n'..'z': WriteLn('high') end end.",
     "high", "case with character ranges"},
    {"var i: integer; begin i := 7; case i of 1, 2: WriteLn('a'); 3..6: WriteLn('b') else WriteLn('c'); "
     "WriteLn('d') end end.",
     "c|d", "case else takes a statement list"},
    {"begin try raise Exception.Create('boom'); WriteLn('no') except WriteLn('caught') end end.", "caught",
     "raise and except"},
    {"begin try try WriteLn('a') finally WriteLn('f') end except WriteLn('x') end end.", "a|f",
     "finally after normal completion"},
    {"begin try try raise Exception.Create('e') finally WriteLn('f') end except on E: Exception do "
     "WriteLn(E.Message) end end.",
     "f|e", "finally runs on an exception, the message reaches the handler"},
    {"var x: integer; begin try x := 0; x := 1 div x except WriteLn('div') end end.", "div",
     "division by zero is catchable"},
    {"function F(n: integer): integer; begin if n <= 1 then Result := 1 else Result := n * F(n - 1) end;\n"
     "begin WriteLn(F(10)) end.",
     "3628800", "recursion and Result"},
    {"procedure P(var a: integer; b: integer); begin a := a + b; b := 0 end;\n"
     "var x, y: integer; begin x := 1; y := 2; P(x, y); WriteLn(x, ' ', y) end.",
     "3 2", "var and value parameters"},
    {"function F: integer; begin F := 4; exit; F := 5 end; begin WriteLn(F) end.", "4",
     "assignment to the function's name, exit"},
    {"var a: array[2..4] of integer; i: integer; begin for i := Low(a) to High(a) do a[i] := i * i; "
     "WriteLn(a[2] + a[3] + a[4], ' ', Length(a)) end.",
     "29 3", "array bounds, Low, High"},
    {"const K = 3; S = 'x' + 'y'; begin WriteLn(K * 2, S) end.", "6xy", "constant expressions"},
    {"var s: string; begin s := 'abc'; s[2] := 'X'; WriteLn(s) end.", "aXc", "s[i] assignment"},
    {"var s: string; begin s := 'abc'; WriteLn(s[2]) end.", "b", "s[i] is 1-based"},
    {"WriteLn(1); WriteLn(2)", "1|2", "a bare statement list runs"},
    {"var L: TStringList; begin L := TStringList.Create; L.Add('b'); L.Add('a'); L.Sort; "
     "WriteLn(L[0], L.Strings[1], L.Count, L.IndexOf('b')); L.Free end.",
     "ab21", "string list basics"},
    {"var L: TStringList; begin L := TStringList.Create; L.Sorted := true; L.Add('c'); L.Add('a'); "
     "L.Insert(0, 'z'); L.Delete(1); WriteLn(L.Text) end.",
     "z\r\nc\r\n", "sorted list, Insert, Delete, Text"},
    {"BEGIN wRiTeLn(LENGTH('ab')) END.", "2", "names ignore case"},
    {"function F(n: integer): integer; forward;\nfunction G: integer; begin G := F(3) end;\n"
     "function F(n: integer): integer; begin Result := n * 2 end;\nbegin WriteLn(G) end.",
     "6", "forward declaration"},
    {"function F: integer; begin Exit(7); Result := 1 end; begin WriteLn(F) end.", "7", "Exit with a value"},
    {"type TRow = array[1..2] of string; var r: TRow; begin r[1] := 'a'; r[2] := 'b'; WriteLn(r[1] + r[2]) "
     "end.",
     "ab", "a named array type"},
    {"var a, b: array[1..2] of integer; begin a[1] := 5; b := a; a[1] := 6; WriteLn(b[1], a[1]) end.", "56",
     "arrays are values: assignment copies"},
    {"var v: variant; begin v := 3; v := v * 2; WriteLn(v); v := 'x'; WriteLn(v + 'y') end.", "6|xy",
     "a Variant takes any value"},
    {"var s: single; begin s := 0.1; WriteLn(s = 0.1) end.", "FALSE", "Single is rounded on assignment"},
    {"{ a } (* b *) // c\nWriteLn('ok')", "ok", "the three comment forms"},
    {"var b: byte; begin b := 255; Inc(b, 0); WriteLn(b) end.", "255", "byte upper bound"},
    {"Output.Add('x'); WriteLn('y')", "x|y", "Output is the host's list"},
    {"var s: string; begin Write('a'); Write('b'); WriteLn('c'); WriteLn; s := 'z'; WriteLn(s:3, 1.5:6:2) "
     "end.",
     "abc||  z  1.50", "Write continues the line, widths and decimals"},
};

TEST(ScriptStatements, RunAsPascalRunsThem)
{
    for (const StmtCase& c : kStatements) {
        QStringList out;
        try {
            out = EngineRunScript(QString::fromLatin1(c.source));
        } catch (const ScriptError& e) {
            ADD_FAILURE() << c.why << ": " << e.what();
            continue;
        }
        EXPECT_EQ(out.join(QLatin1Char('|')), QLatin1String(c.expected)) << c.why;
    }
}

struct ErrorCase {
    const char* source;
    const char* expected; // the full error text
    const char* why;
};

const ErrorCase kErrors[] = {
    {"var b: byte;\nbegin\n  b := 256\nend.", "Range check error at position 3,8",
     "byte range on assignment"},
    {"var i: integer;\nbegin\n  i := 2147483647;\n  Inc(i)\nend.", "Range check error at position 4,7",
     "Integer range"},
    {"var a: array[1..3] of integer;\nbegin a[4] := 1 end.", "Range check error at position 2,8",
     "array index"},
    {"begin\n  WriteLn(1);\n  Foo := 2\nend.", "Unknown identifier 'Foo' at position 3,3",
     "an unknown name on line 3"},
    {"var x: integer;\nbegin x := 1 div 0 end.", "Division by zero at position 2,14", "div by zero"},
    {"begin\n  raise Exception.Create('stop here')\nend.", "stop here at position 2,3", "raise"},
    {"begin WriteLn(1 end.", "')' expected but 'end' found at position 1,17", "compile error at the end"},
    {"procedure A;\n  procedure B; begin end;\nbegin end;\nbegin end.",
     "Nested routines are not supported at position 2,3", "nested routines"},
    {"function F: integer; forward;\nbegin WriteLn(F) end.",
     "Unsatisfied forward declaration 'F' at position 1,10", "a forward routine never defined"},
    {"var i: integer; begin i := 'a' end.", "Incompatible types: 'Integer' and 'String' at position 1,28",
     "incompatible assignment"},
    // A raise always says something, whatever is raised.
    {"var L: TStringList;\nbegin\n  L := TStringList.Create;\n  try\n    L.Add('a')\n  finally\n"
     "    raise L.Free\n  end\nend.",
     "Exception raised with no value at position 7,5", "raise of a procedure call in a finally block"},
    {"begin\n  raise '';\nend.", "Exception raised with an empty text at position 2,3",
     "raise of an empty text"},
    {"begin raise '   ' end.", "Exception raised with a blank text of 3 characters at position 1,7",
     "raise of blanks"},
    {"begin raise Exception.Create('') end.", "Exception raised with an empty text at position 1,7",
     "an exception made with an empty message"},
    {"begin raise 42 end.", "Exception raised with the Integer value 42 at position 1,7",
     "raise of a number"},
    {"begin raise 2.5 end.", "Exception raised with the Extended value 2.5 at position 1,7",
     "raise of a real"},
    {"begin raise false end.", "Exception raised with the Boolean value FALSE at position 1,7",
     "raise of a Boolean"},
    {"var L: TStringList; begin L := TStringList.Create; L.Add('x'); raise L end.",
     "Exception raised with a TStringList of 1 lines at position 1,64", "raise of a list"},
    {"var L: TStringList; begin L := TStringList.Create; L.Free; raise L end.",
     "Exception raised with a freed TStringList at position 1,60", "raise of a freed list"},
    {"var a: array[1..3] of integer; begin raise a end.",
     "Exception raised with an array of 3 elements at position 1,38", "raise of an array"},
    {"begin try raise '' except raise end end.", "Exception raised with an empty text at position 1,27",
     "raised again from the handler, the message stays"},
};

TEST(ScriptErrors, OneErrorWithThePositionOfTheOffendingToken)
{
    for (const ErrorCase& c : kErrors)
        EXPECT_EQ(EngineErrorOf(QString::fromLatin1(c.source)), QLatin1String(c.expected)) << c.why;
}

} // namespace
