// Garbled and random sources through the interpreter with the fuzz target's budget (100,000
// steps): every one either runs or fails with one ScriptError whose position is inside the text.
// The sources are made from a fixed seed, so a failure here repeats. Inputs the fuzz target finds
// crashing belong in kEdges.

#include "platform/script/ScriptEngine.h"

#include <gtest/gtest.h>

#include <random>

using vt::script::ScriptEngine;
using vt::script::ScriptError;
using vt::script::ScriptLimits;

namespace
{

const char* const kSeeds[] = {
    "function Str2DP(x:single):string;\nbegin\n result:=FormatFloat('#0.00',x);\nend;\n"
    "function Power(x,y:double):double;\nbegin\n result:=exp(y*ln(x));\nend;\n"
    "var i: integer; L: TStringList; a: array[1..3] of integer;\nbegin\n  L := TStringList.Create;\n"
    "  try\n    for i := 1 to 3 do begin a[i] := i * i; L.Add(IntToStr(a[i])) end;\n"
    "    L.Sorted := true;\n    case i of 1..2: WriteLn('low') else WriteLn(Str2DP(Power(2, 0.5))) end;\n"
    "    Output.Add(Format('%d-%s', [L.Count, L.Text]));\n  finally\n    L.Free\n  end;\n"
    "  while i > 0 do begin Dec(i); if i = 1 then break else continue end;\n"
    "  repeat Inc(i) until i >= 10;\n"
    "  try raise Exception.Create('x') except on E: Exception do WriteLn(E.Message) end;\nend.\n",
    "const N = 10; S = 'a'#13#10'b''c';\nvar x: double; s: string; c: char; b: byte; w: word; v: variant;\n"
    "begin\n  x := 0; s := S;\n  for b := 1 to N do x := x + b / 3 * (b mod 4) - (b shl 2) xor 5;\n"
    "  c := s[1]; v := x; v := 'text';\n"
    "  if (c in ['a'..'z']) and not (x < 0) or false then WriteLn(x:8:3, ' ', Length(s));\n"
    "  w := Ord(c) + Round(2.5) + Trunc(-1.5);\n"
    "  Write(UpperCase(Copy(s, 2, 5)), Pos('b', s), IntToHex(255, 4));\n"
    "  WindowTitle := WindowTitle + ' ' + DateToStr(EncodeDate(2026, 12, 13));\nend.\n",
    "function F(n: integer): integer; forward;\nprocedure P(var a: integer); begin a := F(a) end;\n"
    "function F(n: integer): integer; begin if n > 0 then Result := F(n - 1) + 1 else exit(0) end;\n"
    "var k: integer; begin k := 20; P(k); WriteLn(k, Sqr(k), Abs(-k), Odd(k)); Exit; WriteLn('no') end.\n",
};

// Inputs at the edges: the widest bounds, the lowest integer, an array replaced while a var
// parameter holds one of its elements, deep nesting, unterminated text, huge widths.
const char* const kEdges[] = {
    "var a: array[-9223372036854775807..9223372036854775807] of integer; begin end.",
    "begin WriteLn(-9223372036854775807 - 1 div -1) end.",
    "var i: integer; begin i := -9223372036854775807 - 1; i := i mod -1; i := Abs(i) end.",
    "var a: array[1..2] of array[1..2] of integer; procedure P(var x: integer); begin a := a; x := 1 end;"
    " begin P(a[1][2]) end.",
    "((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((("
    "((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((("
    "(((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((((",
    "begin begin begin begin begin begin begin begin begin begin begin begin begin begin begin begin begin",
    "{$INCLUDE x}",
    nullptr, // a chain of 5,000 additions, made below

    "'unterminated",
    "(* open comment",
    "#99999999999",
    "begin WriteLn(1.5:100000000000:3) end.",
    "begin WriteLn(1:-5, Chr(65):3, 2.5:0:99) end.",
};

void RunOne(const QString& text)
{
    ScriptLimits limits;
    limits.maxSteps = 100'000;
    limits.maxStringLength = 100'000;
    limits.maxListLines = 10'000;
    ScriptEngine engine;
    engine.setLimits(limits);
    QStringList output, summary;
    QString title = QStringLiteral("B1");
    engine.addStandardClasses();
    engine.addVariable(QStringLiteral("WindowTitle"), &title);
    engine.addObject(QStringLiteral("Output"), &output);
    engine.addObject(QStringLiteral("Summary"), &summary);
    const QStringList lines = text.split(QLatin1Char('\n'));
    engine.setSource(lines);
    try {
        engine.execute();
    } catch (const ScriptError& e) {
        EXPECT_FALSE(e.message().isEmpty()) << text.toStdString();
        EXPECT_GE(e.row(), 1) << text.toStdString();
        EXPECT_LE(e.row(), lines.size()) << text.toStdString();
        EXPECT_GE(e.col(), 1) << text.toStdString();
    }
    EXPECT_LE(engine.stepsUsed(), limits.maxSteps + 1);
    vt::script::ScriptOutline(lines);
}

TEST(ScriptGarble, EdgeInputsFailCleanly)
{
    QString chain = QStringLiteral("WriteLn(1");
    for (int n = 0; n < 5000; ++n)
        chain += QStringLiteral(" + 1");
    chain += QLatin1Char(')');
    for (const char* r : kEdges)
        RunOne(r ? QString::fromLatin1(r) : chain);
}

TEST(ScriptGarble, MutatedSourcesRunOrFailWithOneError)
{
    std::mt19937 rng(20261213);
    static const char alphabet[] = " \n;:=.,()[]{}'#$+-*/<>0123456789abcdefghijklmnopqrstuvwxyzBEGINEND";
    static const char* const words[] = {
        "begin",     "end",  "if", "then", "else",   "while",   "do",    "for",   "to",    "repeat",
        "until",     "case", "of", "try",  "except", "finally", "raise", "var",   "const", "function",
        "procedure", ":=",   ";",  "(",    ")",      "[",       "]",     "break", "exit",  "div",
        "mod",       "and",  "or", "not",  "'x'",    "1",       "1.5"};
    for (const char* seed : kSeeds) {
        const QString base = QString::fromLatin1(seed);
        for (int round = 0; round < 150; ++round) {
            QString s = base;
            const int edits = 1 + int(rng() % 6);
            for (int k = 0; k < edits && !s.isEmpty(); ++k) {
                const qsizetype at = qsizetype(rng() % quint32(s.size()));
                switch (rng() % 4) {
                case 0:
                    s[at] = QLatin1Char(alphabet[rng() % (sizeof(alphabet) - 1)]);
                    break;
                case 1:
                    s.remove(at, qsizetype(rng() % 12));
                    break;
                case 2:
                    s.insert(at, QLatin1String(words[rng() % std::size(words)]));
                    break;
                default:
                    s.truncate(at);
                    break;
                }
            }
            RunOne(s);
        }
    }
    // Random text with no seed at all.
    for (int round = 0; round < 200; ++round) {
        QString s;
        const int len = int(rng() % 200);
        for (int k = 0; k < len; ++k)
            s += QLatin1Char(alphabet[rng() % (sizeof(alphabet) - 1)]);
        RunOne(s);
    }
}

} // namespace
