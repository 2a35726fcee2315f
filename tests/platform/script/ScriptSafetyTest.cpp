// What a script from a downloaded project may not do: call external routines, touch files, or run
// past the limits on steps, call depth, string length and list size. Also the host's names.

#include "platform/script/ScriptEngine.h"

#include <gtest/gtest.h>

#include <chrono>

using vt::script::OutlineEntry;
using vt::script::ScriptEngine;
using vt::script::ScriptError;
using vt::script::ScriptLimits;

namespace
{

QString ErrorOf(const QString& source, const ScriptLimits& limits = {}, QStringList* outLines = nullptr)
{
    ScriptEngine e;
    e.setLimits(limits);
    QStringList out;
    e.addStandardClasses();
    e.addObject(QStringLiteral("Output"), outLines ? outLines : &out);
    e.setSource(source.split(QLatin1Char('\n')));
    try {
        e.execute();
    } catch (const ScriptError& err) {
        return err.text();
    }
    return {};
}

struct Refused {
    const char* source;
    const char* expected;
    const char* why;
};

// Compile errors, before anything runs: the position is the refused token's.
const Refused kRefused[] = {
    {"function MessageBox(hwnd: pointer; text, caption: AnsiString; msgtype: integer):\n"
     " integer; stdcall; external 'User32.dll' name 'MessageBoxA';\nbegin end.",
     "External routines are not supported at position 2,20", "the Windows message box declaration"},
    {"function Beep(f, d: integer): integer; stdcall; external 'kernel32.dll';\nbegin end.",
     "External routines are not supported at position 1,49", "external after a calling convention"},
    {"procedure P; external 'x.dll';\nbegin end.", "External routines are not supported at position 1,14",
     "external procedure"},
    {"var f: TextFile;\nbegin end.", "File access is not available to scripts at position 1,8", "TextFile"},
    {"var f: file of integer;\nbegin end.", "File access is not available to scripts at position 1,8",
     "typed file"},
    {"begin\n  Reset(f)\nend.", "File access is not available to scripts at position 2,3", "Reset"},
    {"begin\n  Rewrite(f)\nend.", "File access is not available to scripts at position 2,3", "Rewrite"},
    {"var L: TStringList;\nbegin L := TStringList.Create; L.LoadFromFile('/etc/passwd') end.",
     "File access is not available to scripts at position 2,34", "string lists have no file methods"},
    {"{$I other.pas}\nbegin end.", "File access is not available to scripts at position 1,1",
     "no include files"},
};

TEST(ScriptSafety, ExternalRoutinesAndFileAccessAreRefused)
{
    for (const Refused& r : kRefused)
        EXPECT_EQ(ErrorOf(QString::fromLatin1(r.source)), QLatin1String(r.expected)) << r.why;
}

TEST(ScriptSafety, WriteAndWriteLnAppendToOutput)
{
    QStringList out = {QStringLiteral("before")};
    EXPECT_EQ(ErrorOf(QStringLiteral("Write('a', 1); WriteLn(' b'); WriteLn; Write('c')"), {}, &out),
              QString());
    EXPECT_EQ(
        out, QStringList({QStringLiteral("before"), QStringLiteral("a1 b"), QString(), QStringLiteral("c")}));
}

struct LimitCase {
    const char* source;
    ScriptLimits limits;
    const char* expected;
    const char* why;
};

ScriptLimits Small()
{
    ScriptLimits l;
    l.maxSteps = 10'000;
    l.maxCallDepth = 50;
    l.maxStringLength = 1'000;
    l.maxListLines = 100;
    return l;
}

const LimitCase kLimits[] = {
    {"begin\n  while true do ;\nend.", Small(), "Script stopped: step limit reached at position 2,3",
     "a runaway loop stops at its test"},
    {"var i: integer;\nbegin\n  repeat i := i + 1 until false\nend.", Small(),
     "Script stopped: step limit reached at position 3,12", "repeat counts its statements too"},
    {"function F(n: integer): integer;\nbegin\n  Result := F(n + 1)\nend;\nbegin F(0) end.", Small(),
     "Script stopped: call depth limit reached at position 3,13", "runaway recursion"},
    {"var s: string;\nbegin\n  s := 'x';\n  while true do s := s + s\nend.", Small(),
     "Script stopped: string length limit reached at position 4,24", "a doubling string"},
    {"var L: TStringList;\nbegin\n  L := TStringList.Create;\n  while true do L.Add('x')\nend.", Small(),
     "Script stopped: list size limit reached at position 4,19", "a growing list"},
    {"begin\n  while true do WriteLn('x')\nend.", Small(),
     "Script stopped: list size limit reached at position 2,17", "WriteLn into Output"},
    {"begin\n  try\n    while true do ;\n  except\n    WriteLn('caught')\n  end\nend.", Small(),
     "Script stopped: step limit reached at position 3,5", "an except block does not catch the stop"},
};

TEST(ScriptSafety, LimitsStopTheScriptThroughTheNormalErrorPath)
{
    for (const LimitCase& c : kLimits)
        EXPECT_EQ(ErrorOf(QString::fromLatin1(c.source), c.limits), QLatin1String(c.expected)) << c.why;
}

TEST(ScriptSafety, DefaultLimitsAreTheProgramsOwn)
{
    const ScriptLimits l;
    EXPECT_EQ(l.maxSteps, 10'000'000);
    EXPECT_EQ(l.maxCallDepth, 1000);
    EXPECT_EQ(l.maxStringLength, 1'000'000);
    EXPECT_EQ(l.maxListLines, 100'000);
    EXPECT_EQ(l.maxMilliseconds, 3'000);
    EXPECT_EQ(l.maxMemoryBytes, 64 * 1024 * 1024);
    // The default call depth is reachable without exhausting the interpreter's own stack.
    EXPECT_EQ(ErrorOf(QStringLiteral("function F(n: integer): integer;\nbegin\n  Result := F(n + 1)\nend;\n"
                                     "begin F(0) end.")),
              QStringLiteral("Script stopped: call depth limit reached at position 3,13"));
}

// A script whose steps are each a long string operation: 524,288 characters upper-cased over and
// over would run for over an hour on the step limit alone. The wall-clock budget stops it.
TEST(ScriptBudgets, LongStringOperationsStopAtTheTimeLimit)
{
    ScriptLimits limits;
    limits.maxMilliseconds = 500;
    const auto t0 = std::chrono::steady_clock::now();
    const QString error =
        ErrorOf(QStringLiteral("var s, t: string; i: integer;\nbegin\n  s := 'x';\n"
                               "  while Length(s) < 524288 do s := s + s;\n"
                               "  while true do begin t := UpperCase(s); i := i + 1 end\nend."),
                limits);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_TRUE(error.startsWith(QLatin1String("Script stopped: time limit (0.5 s) reached at position 5,")))
        << error.toStdString();
    // Without the budget this runs for over an hour; the bound leaves room for a loaded 2-core machine.
    EXPECT_LT(seconds, 10.0) << "stopped within its budget (plus one operation and the set-up)";
}

// Each string and each list line is within its own limit; what they hold together is not.
const LimitCase kMemory[] = {
    {"var s: string; L: TStringList; i: integer;\nbegin\n  s := 'x';\n"
     "  while Length(s) < 262144 do s := s + s;\n  L := TStringList.Create;\n"
     "  for i := 1 to 100000 do L.Add(s + IntToStr(i));\n  s := L.Text\nend.",
     {},
     "Script stopped: memory limit (64 MB) reached at position 6,",
     "a list of long lines (about 100 GB asked)"},
    {"var s: string; a: array[1..1000] of string; i: integer;\nbegin\n  s := 'x';\n"
     "  while Length(s) < 262144 do s := s + s;\n  for i := 1 to 1000 do a[i] := s + IntToStr(i)\nend.",
     {},
     "Script stopped: memory limit (64 MB) reached at position 5,",
     "strings held in array elements"},
    {"var s: string;\nprocedure P(n: integer);\nvar t: string;\nbegin\n  t := s + IntToStr(n);\n"
     "  if n < 900 then P(n + 1)\nend;\nbegin\n  s := 'x';\n  while Length(s) < 262144 do s := s + s;\n"
     "  P(1)\nend.",
     {},
     "Script stopped: memory limit (64 MB) reached at position 5,",
     "strings held by nested calls' locals"},
    {"var s: string; L: TStringList;\nbegin\n  s := 'x';\n  while Length(s) < 262144 do s := s + s;\n"
     "  L := TStringList.Create;\n  while true do WriteLn(s)\nend.",
     {},
     "Script stopped: memory limit (64 MB) reached at position 6,",
     "lines written to Output"},
};

TEST(ScriptBudgets, WhatAScriptHoldsInAllStopsAtTheMemoryLimit)
{
    for (const LimitCase& c : kMemory) {
        // The memory budget alone: on a slow or loaded machine the time budget would stop these first.
        ScriptLimits limits = c.limits;
        limits.maxMilliseconds = 0;
        const QString error = ErrorOf(QString::fromLatin1(c.source), limits);
        EXPECT_TRUE(error.startsWith(QLatin1String(c.expected))) << c.why << ": " << error.toStdString();
    }
}

// Memory given back is no longer counted: strings replaced, lines deleted, locals of returned calls.
TEST(ScriptBudgets, MemoryGivenBackIsNotCounted)
{
    const char* source = "var s, t: string; L: TStringList; i: integer;\n"
                         "procedure P;\nvar u: string;\nbegin\n  u := s + 'y'\nend;\n"
                         "begin\n  s := 'x';\n  while Length(s) < 262144 do s := s + s;\n"
                         "  L := TStringList.Create;\n"
                         "  for i := 1 to 60 do begin\n    t := s + IntToStr(i);\n    P;\n"
                         "    L.Add(t);\n    L.Delete(0);\n    L.Add(t);\n    L.Clear;\n"
                         "    L.Text := t;\n    L.Strings[0] := 'short'\n  end;\n  WriteLn(L.Count)\nend.";
    // About 2.5 MB made and given back each time round: 150 MB in all, never 64 MB at once.
    ScriptLimits noTimeLimit;
    noTimeLimit.maxMilliseconds = 0;
    QStringList out;
    EXPECT_EQ(ErrorOf(QString::fromLatin1(source), noTimeLimit, &out), QString());
    EXPECT_EQ(out, QStringList({QStringLiteral("1")}));
}

TEST(ScriptHostNames, ConstantsAreReadOnlyAndVariablesBound)
{
    ScriptEngine e;
    QString title = QStringLiteral("B1");
    QStringList out;
    e.addConstant(QStringLiteral("Span"), 6.5);
    e.addConstant(QStringLiteral("ProductCode"), QStringLiteral("VT"));
    e.addConstant(QStringLiteral("mrYes"), 6);
    e.addVariable(QStringLiteral("WindowTitle"), &title);
    e.addObject(QStringLiteral("Output"), &out);
    e.setSource({QStringLiteral("begin"),
                 QStringLiteral("  WriteLn(SPAN * 2, ' ', productcode, ' ', MrYes + 1);"),
                 QStringLiteral("  WindowTitle := WindowTitle + ' edited'"), QStringLiteral("end.")});
    e.execute();
    EXPECT_EQ(out, QStringList({QStringLiteral("13 VT 7")}));
    EXPECT_EQ(title, QStringLiteral("B1 edited"));
    EXPECT_EQ(e.hostNames(),
              QStringList({QStringLiteral("Span"), QStringLiteral("ProductCode"), QStringLiteral("mrYes"),
                           QStringLiteral("WindowTitle"), QStringLiteral("Output")}));
    EXPECT_EQ(e.hostValue(QStringLiteral("windowtitle")).toString(), QStringLiteral("B1 edited"));
    EXPECT_DOUBLE_EQ(e.hostValue(QStringLiteral("SPAN")).toDouble(), 6.5);
    EXPECT_FALSE(e.hostValue(QStringLiteral("Nothing")).isValid());

    e.setSource({QStringLiteral("begin"), QStringLiteral("  Span := 1"), QStringLiteral("end.")});
    try {
        e.execute();
        FAIL() << "a constant was assigned";
    } catch (const ScriptError& err) {
        EXPECT_EQ(err.text(), QStringLiteral("Left side cannot be assigned to at position 2,3"));
    }
}

TEST(ScriptOutline, SectionsRoutinesAndTheMainBlock)
{
    const QStringList src = {
        QStringLiteral("const K = 2;"),                            // 1
        QStringLiteral("var a, b: integer;"),                      // 2
        QStringLiteral("    s: string;"),                          // 3
        QStringLiteral("function Str2DP(x:single):string;"),       // 4
        QStringLiteral("var t: string;"),                          // 5
        QStringLiteral("begin"),                                   // 6
        QStringLiteral("  case 1 of 1: ; end; result := '' end;"), // 7
        QStringLiteral("procedure Show;"),                         // 8
        QStringLiteral("begin end;"),                              // 9
        QStringLiteral("begin"),                                   // 10
        QStringLiteral("  Show"),                                  // 11
        QStringLiteral("end."),                                    // 12
    };
    const std::vector<OutlineEntry> o = vt::script::ScriptOutline(src);
    ASSERT_EQ(o.size(), 5u);
    EXPECT_EQ(o[0].kind, OutlineEntry::Kind::Constants);
    ASSERT_EQ(o[0].children.size(), 1u);
    EXPECT_EQ(o[0].children[0].text, QStringLiteral("K"));
    EXPECT_EQ(o[1].kind, OutlineEntry::Kind::Variables);
    ASSERT_EQ(o[1].children.size(), 3u);
    EXPECT_EQ(o[1].children[2].text, QStringLiteral("s"));
    EXPECT_EQ(o[1].children[2].row, 3);
    EXPECT_EQ(o[2].kind, OutlineEntry::Kind::Function);
    EXPECT_EQ(o[2].text, QStringLiteral("function Str2DP(x: single): string"));
    EXPECT_EQ(o[2].row, 4);
    ASSERT_EQ(o[2].children.size(), 1u);
    EXPECT_EQ(o[2].children[0].text, QStringLiteral("t"));
    EXPECT_EQ(o[3].kind, OutlineEntry::Kind::Procedure);
    EXPECT_EQ(o[3].text, QStringLiteral("procedure Show"));
    EXPECT_EQ(o[4].kind, OutlineEntry::Kind::MainBlock);
    EXPECT_EQ(o[4].row, 10);

    // Text it cannot read ends the outline there instead of failing.
    const std::vector<OutlineEntry> broken =
        vt::script::ScriptOutline({QStringLiteral("var a: integer;"), QStringLiteral("const s = 'open")});
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_EQ(broken[0].children.size(), 1u);
}

} // namespace
