/*
 * Builds the text lines of the script editor's reference panes. The library pane turns a client
 * width into a column count, then lays the type and routine names out through ScriptColumnLines
 * between headings and hints. The variables pane asks the caller's lookup for each beam value and
 * formats the answer with FixedValue. The tab-stop lines and the "<!>" marks have to agree, so a
 * row should not hold more marks than its tab line has stops.
 */
#include "notes/ScriptPanes.h"

#include "platform/script/ScriptRuntime.h"

#include <algorithm>
#include <cmath>

namespace vt
{

namespace
{

// Seven stops, matching the limit of 7 columns in ScriptLibraryColumns; change the two together.
const QString kColumnTabs = QStringLiteral("!1,21,41,61,81,101,121");
// Four stops, enough for the longest rows of beam values, which hold four names.
const QString kVariableTabs = QStringLiteral("!1,22,43,64");

// A number with `decimals` fixed decimals; "" when unknown or not a number.
QString FixedValue(const QVariant& v, int decimals)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    // An invalid variant, text that is not a number, infinity and NaN all end here, so the pane
    // shows the name with nothing after it.
    if (!v.isValid() || !ok || !std::isfinite(d))
        return {};
    return script::rt::FloatToStrF(d, script::rt::FloatFormat::Fixed, 15, decimals);
}

} // namespace

const QStringList& ScriptTypeNames()
{
    static const QStringList names = {
        QStringLiteral("Boolean"),  QStringLiteral("Char"),     QStringLiteral("String"),
        QStringLiteral("DateTime"), QStringLiteral("Byte"),     QStringLiteral("Shortint"),
        QStringLiteral("Word"),     QStringLiteral("Smallint"), QStringLiteral("Integer"),
        QStringLiteral("Longint"),  QStringLiteral("Cardinal"), QStringLiteral("Longword"),
        QStringLiteral("Single"),   QStringLiteral("Double"),   QStringLiteral("Extended"),
        QStringLiteral("Currency"),
    };
    return names;
}

// One string split at its blanks on first use and kept. Names must stay separated by a single
// blank, since a double one would give an empty entry.
const QStringList& ScriptRoutineNames()
{
    static const QStringList names =
        QStringLiteral("Abs ArcTan Chr Copy Cos Date DateTimeToStr DateToStr DayOfWeek Dec "
                       "DecodeDate DecodeTime Delete EncodeDate EncodeTime Exp FloatToStr Format "
                       "FormatDateTime FormatFloat Frac High Inc IncMonth InputQuery Insert Int "
                       "IntToHex IntToStr IsLeapYear Length Ln Low LowerCase Now Odd Ord Pos "
                       "Random ReadLn Reset Rewrite Round ShowMessage Sin Sqr Sqrt StrToDate "
                       "StrToDateTime StrToFloat StrToInt StrToIntDef StrToTime Time TimeToStr "
                       "Trim TrimLeft TrimRight Trunc UpperCase Write WriteLn")
            .split(QLatin1Char(' '));
    return names;
}

int ScriptLibraryColumns(int clientWidth)
{
    // Integer division: 149 gives 0 and is raised to 1, 1000 gives 6, and 2000 gives 13 and is cut
    // to 7.
    return std::clamp(clientWidth / 150, 1, 7);
}

// Row r, column c takes entry c * rows + r. Seven unpadded names in 3 columns need 3 rows: row 0
// takes entries 0, 3 and 6, while row 1 takes 1 and 4 and ends short because there is no entry 7.
QStringList ScriptColumnLines(const QStringList& names, int columns, bool pad)
{
    // Keeps the remainder and the division below from dividing by zero.
    columns = std::max(columns, 1);
    QStringList entries = names;
    // Padding leaves the row count unchanged and gives each row a mark in every column: the 62
    // routine names in 7 columns become 63 entries and still take 9 rows.
    if (pad)
        while (entries.size() % columns != 0)
            entries << QString();
    const qsizetype rows = (entries.size() + columns - 1) / columns;
    QStringList lines;
    for (qsizetype r = 0; r < rows; ++r) {
        QString line;
        for (qsizetype c = 0; c < columns; ++c) {
            const qsizetype i = c * rows + r;
            if (i < entries.size())
                line += QStringLiteral("<!>") + entries[i];
        }
        lines << line;
    }
    return lines;
}

QStringList ScriptLibraryPaneLines(int clientWidth)
{
    const int columns = ScriptLibraryColumns(clientWidth);
    QStringList lines;
    lines << kColumnTabs << QStringLiteral("<e>Standard variable types") << QString();
    // Unpadded, so at 7 columns the 16 types take 3 rows and reach only the sixth column.
    lines << ScriptColumnLines(ScriptTypeNames(), columns, false);
    lines << QString()
          << QStringLiteral(
                 "<n>In most cases you will only need boolean (true or false), string (text), integer "
                 "and single (floating point numbers)");
    lines << QString() << QString() << kColumnTabs
          << QStringLiteral("<e>Standard library functions and procedures") << QString();
    lines << ScriptColumnLines(ScriptRoutineNames(), columns, true);
    lines << QString()
          << QStringLiteral(
                 "<n>For a full description of a routine, look up its name on the web together with "
                 "the word Pascal");
    return lines;
}

QStringList ScriptVariablesPaneLines(TItemTypes kind, const ScriptValueLookup& value)
{
    // Name, a blank and the value, one pair per tab stop: "<!><e>MaxBM<n> 126.79".
    const auto pair = [&value](const QString& name, int decimals) {
        // Calling an empty std::function throws, so a missing lookup is treated like an unknown
        // name.
        const QVariant v = value ? value(name) : QVariant();
        return QStringLiteral("<!><e>") + name + QStringLiteral("<n> ") + FixedValue(v, decimals);
    };
    QStringList lines;
    lines << kVariableTabs;
    // Other item kinds get just the tab stops and the product-code line.
    if (kind == whLdOnlyBeam || kind == whStlBeam) {
        lines << QStringLiteral("<e>Variables that can be used in user scripts <n>(case immaterial)")
              << QStringLiteral("<n> The values shown are updated on each recalculation") << QString();
        struct Entry {
            const char* name;
            int decimals;
        };
        // Lengths in m as the report's span (3 decimals); kN, kNm and EI x deflection to 2.
        const std::initializer_list<Entry> rows[] = {
            {{"Span", 3}, {"CantLenR1", 3}, {"CantLenR2", 3}},
            {{"TotLoadu", 2}, {"TotLoad", 2}},
            {{"R1u", 2}, {"R1", 2}, {"R2u", 2}, {"R2", 2}},
            {{"MaxBMu", 2}, {"MaxBM", 2}, {"MaxSFu", 2}, {"MaxSF", 2}},
            {{"MaxDefDead", 2}, {"MaxDefLive", 2}, {"MaxDefTot", 2}},
        };
        for (const auto& row : rows) {
            QString line;
            for (const Entry& e : row)
                line += pair(QString::fromLatin1(e.name), e.decimals);
            lines << line;
        }
    }
    lines << QStringLiteral("<!><e>ProductCode<n> VT");
    return lines;
}

QStringList ScriptUsefulFunctionsLines()
{
    QStringList lines;
    lines << QStringLiteral("You can copy these functions and paste them into your own scripts");
    const char* const masks[] = {"#0", "#0.0", "#0.00", "#0.000"};
    // dp picks both the name and the mask, so 2 gives Str2DP with '#0.00'. arg() puts the same
    // number in both %1 places of the heading line.
    for (int dp = 0; dp < 4; ++dp) {
        lines << QString()
              << QStringLiteral("function Str%1DP(x:single):string; // returns a single as a %1DP string")
                     .arg(dp)
              << QStringLiteral("begin")
              << QStringLiteral(" result:=FormatFloat('%1',x);").arg(QLatin1String(masks[dp]))
              << QStringLiteral("end;");
    }
    lines << QString()
          << QStringLiteral(
                 "function OKif(ok:boolean):string; // returns ' OK' when ok is true, else ' FAIL'")
          << QStringLiteral("begin") << QStringLiteral(" if ok then result:=' OK' else result:=' FAIL';")
          << QStringLiteral("end;");
    lines << QString() << QStringLiteral("function Power(x,y:single):single; // returns x to the power y")
          << QStringLiteral("begin") << QStringLiteral(" result:=exp(y*ln(x));") << QStringLiteral("end;");
    return lines;
}

} // namespace vt
