// The script editor's reference panes as text. Expected lines are written out by hand from the
// pane's rules: columns = client width div 150 (at most 7), filled column by column.

#include "notes/ScriptPanes.h"

#include <gtest/gtest.h>

#include <QHash>

namespace vt
{
namespace
{

TEST(ScriptPanes, LibraryColumnsFollowTheWidth)
{
    struct Case {
        int width, columns;
    } const cases[] = {
        {525, 3},  // the form's least width
        {699, 4},  // 699 div 150
        {700, 4},  // the editor's test value
        {1049, 6}, // just short of 7
        {1050, 7}, // the editor's test value
        {2000, 7}, // never more than 7
        {0, 1},    // no division by zero below the form's least width
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptLibraryColumns(c.width), c.columns) << c.width;
    EXPECT_EQ(ScriptTypeNames().size(), 16);
    EXPECT_EQ(ScriptRoutineNames().size(), 62);
    EXPECT_EQ(ScriptRoutineNames().count(QStringLiteral("MessageBox")), 0);
}

TEST(ScriptPanes, LibraryPaneAt700HasFourColumns)
{
    const QStringList lines = ScriptLibraryPaneLines(700);
    // 16 types: 4 rows of 4.
    const QStringList head = {
        "!1,21,41,61,81,101,121",
        "<e>Standard variable types",
        "",
        "<!>Boolean<!>Byte<!>Integer<!>Single",
        "<!>Char<!>Shortint<!>Longint<!>Double",
        "<!>String<!>Word<!>Cardinal<!>Extended",
        "<!>DateTime<!>Smallint<!>Longword<!>Currency",
        "",
        "<n>In most cases you will only need boolean (true or false), string (text), integer and single "
        "(floating "
        "point numbers)",
        "",
        "",
        "!1,21,41,61,81,101,121",
        "<e>Standard library functions and procedures",
        "",
    };
    ASSERT_GE(lines.size(), head.size() + 16 + 2);
    EXPECT_EQ(lines.mid(0, head.size()), head);
    // 62 routines padded to 64: 16 rows; the two padding entries end the last column.
    const QStringList routines = lines.mid(head.size(), 16);
    EXPECT_EQ(routines.first(), "<!>Abs<!>FloatToStr<!>Low<!>StrToDateTime");
    EXPECT_EQ(routines[1], "<!>ArcTan<!>Format<!>LowerCase<!>StrToFloat");
    EXPECT_EQ(routines.last(), "<!>Exp<!>Ln<!>StrToDate<!>");
    EXPECT_EQ(lines[head.size() + 16], "");
    EXPECT_TRUE(lines.last().contains("web")) << lines.last().toStdString();
    EXPECT_EQ(lines.size(), head.size() + 16 + 2);
}

TEST(ScriptPanes, LibraryPaneAt1050HasSevenColumns)
{
    const QStringList lines = ScriptLibraryPaneLines(1050);
    // 16 types in 7 columns: 3 rows, the last row shorter.
    EXPECT_EQ(lines[3], "<!>Boolean<!>DateTime<!>Word<!>Longint<!>Single<!>Currency");
    EXPECT_EQ(lines[5], "<!>String<!>Shortint<!>Integer<!>Longword<!>Extended");
    EXPECT_EQ(lines[6], "");
    // 62 routines padded to 63: 9 rows.
    const int first = 13; // the first row of routines
    EXPECT_EQ(lines[first - 2], "<e>Standard library functions and procedures");
    EXPECT_EQ(lines[first], "<!>Abs<!>Dec<!>FormatDateTime<!>IntToHex<!>Ord<!>Sqr<!>TimeToStr");
    EXPECT_EQ(lines[first + 8], "<!>DayOfWeek<!>Format<!>Int<!>Odd<!>Sin<!>Time<!>");
    EXPECT_EQ(lines[first + 9], "");
    EXPECT_EQ(lines.size(), first + 11);
}

TEST(ScriptPanes, ColumnLinesPadOnlyWhenAsked)
{
    const QStringList names = {"a", "b", "c", "d", "e"};
    EXPECT_EQ(ScriptColumnLines(names, 2, false), (QStringList{"<!>a<!>d", "<!>b<!>e", "<!>c"}));
    EXPECT_EQ(ScriptColumnLines(names, 2, true), (QStringList{"<!>a<!>d", "<!>b<!>e", "<!>c<!>"}));
}

TEST(ScriptPanes, BeamVariablesShowTheirValues)
{
    const QHash<QString, QVariant> values = {
        {"Span", 6.0},         {"CantLenR1", 0.0},  {"CantLenR2", 1.5},   {"TotLoadu", 123.456},
        {"TotLoad", 88.126},   {"R1u", 61.728},     {"R1", 44.0625},      {"R2u", 61.728},
        {"R2", 44.0625},       {"MaxBMu", 92.592},  {"MaxBM", 66.09375},  {"MaxSFu", 61.728},
        {"MaxSF", 44.0625},    {"MaxDefDead", 3.5}, {"MaxDefLive", 7.25}, {"MaxDefTot", 10.75},
        {"ProductCode", "VT"},
    };
    const ScriptValueLookup lookup = [&values](const QString& name) { return values.value(name); };
    // Each name, a blank and its value at the precision the report prints it: lengths (m) to 3
    // decimals, loads, moments and deflections to 2; no bare markup line the pane would show as
    // text.
    const QStringList expected = {
        "!1,22,43,64",
        "<e>Variables that can be used in user scripts <n>(case immaterial)",
        "<n> The values shown are updated on each recalculation",
        "",
        "<!><e>Span<n> 6.000<!><e>CantLenR1<n> 0.000<!><e>CantLenR2<n> 1.500",
        "<!><e>TotLoadu<n> 123.46<!><e>TotLoad<n> 88.13",
        "<!><e>R1u<n> 61.73<!><e>R1<n> 44.06<!><e>R2u<n> 61.73<!><e>R2<n> 44.06",
        "<!><e>MaxBMu<n> 92.59<!><e>MaxBM<n> 66.09<!><e>MaxSFu<n> 61.73<!><e>MaxSF<n> 44.06",
        "<!><e>MaxDefDead<n> 3.50<!><e>MaxDefLive<n> 7.25<!><e>MaxDefTot<n> 10.75",
        "<!><e>ProductCode<n> VT",
    };
    EXPECT_EQ(ScriptVariablesPaneLines(whStlBeam, lookup), expected);
    EXPECT_EQ(ScriptVariablesPaneLines(whLdOnlyBeam, lookup), expected);
}

TEST(ScriptPanes, UnknownBeamValuesShowEmptyOrZero)
{
    // An engine without the beam's values: names without a number, never a made-up 0.
    const QStringList lines = ScriptVariablesPaneLines(whLdOnlyBeam, {});
    EXPECT_EQ(lines[4], "<!><e>Span<n> <!><e>CantLenR1<n> <!><e>CantLenR2<n> ");
}

TEST(ScriptPanes, NonBeamShowsOnlyTheProductCode)
{
    for (const TItemTypes kind : {whStlCol, whTimBeam, ScriptPage, Nul}) {
        const QStringList lines =
            ScriptVariablesPaneLines(kind, [](const QString&) { return QVariant(1.0); });
        EXPECT_EQ(lines, (QStringList{"!1,22,43,64", "<!><e>ProductCode<n> VT"})) << int(kind);
    }
}

TEST(ScriptPanes, UsefulFunctionsHaveNoExternalDeclaration)
{
    const QStringList lines = ScriptUsefulFunctionsLines();
    EXPECT_EQ(lines.first(), "You can copy these functions and paste them into your own scripts");
    const QString text = lines.join('\n');
    // The external message box and its four usage lines are gone.
    for (const char* gone : {"MessageBox", "external", "User32", "stdcall", "Example Usage", "mrYes"})
        EXPECT_FALSE(text.contains(QLatin1String(gone), Qt::CaseInsensitive)) << gone;
    EXPECT_EQ(lines.mid(1, 5),
              (QStringList{"", "function Str0DP(x:single):string; // returns a single as a 0DP string",
                           "begin", " result:=FormatFloat('#0',x);", "end;"}));
    for (const char* present : {"Str1DP", "'#0.0'", "Str2DP", "'#0.00'", "Str3DP", "'#0.000'", "' OK'",
                                "' FAIL'", "result:=exp(y*ln(x));"})
        EXPECT_TRUE(text.contains(QLatin1String(present))) << present;
}

} // namespace
} // namespace vt
