#include "shell/ui/ScriptEditorPanes.h"

#include <algorithm>

namespace vt
{

namespace
{

const QString kLibraryTabs = QStringLiteral("!1,21,41,61,81,101,121");

// Entries in columns, filled column by column; each entry preceded by "<!>".
void AddColumns(QStringList& out, const QStringList& entries, int columns)
{
    const int count = static_cast<int>(entries.size());
    const int rows = (count + columns - 1) / columns;
    for (int r = 0; r < rows; ++r) {
        QString line;
        for (int c = 0; c < columns; ++c) {
            const int k = c * rows + r;
            line += QStringLiteral("<!>") + (k < count ? entries.at(k) : QString());
        }
        out << line;
    }
}

QString PlainValue(const QVariant& v)
{
    if (!v.isValid())
        return {};
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

QString FixedValue(const QVariant& v)
{
    return QString::number(v.isValid() ? v.toDouble() : 0.0, 'f', 2);
}

} // namespace

int ScriptLibraryColumns(int clientWidth)
{
    return std::clamp(clientWidth / 150, 1, 7);
}

QStringList ScriptLibraryPaneLines(int columns)
{
    columns = std::clamp(columns, 1, 7);
    const QStringList types{"Boolean", "Char",     "String",   "DateTime", "Byte",     "Shortint",
                            "Word",    "Smallint", "Integer",  "Longint",  "Cardinal", "Longword",
                            "Single",  "Double",   "Extended", "Currency"};
    QStringList routines{"Abs",
                         "ArcTan",
                         "Chr",
                         "Copy",
                         "Cos",
                         "Date",
                         "DateTimeToStr",
                         "DateToStr",
                         "DayOfWeek",
                         "Dec",
                         "DecodeDate",
                         "DecodeTime",
                         "Delete",
                         "EncodeDate",
                         "EncodeTime",
                         "Exp",
                         "FloatToStr",
                         "Format",
                         "FormatDateTime",
                         "FormatFloat",
                         "Frac",
                         "High",
                         "Inc",
                         "IncMonth",
                         "InputQuery",
                         "Insert",
                         "Int",
                         "IntToHex",
                         "IntToStr",
                         "IsLeapYear",
                         "Length",
                         "Ln",
                         "Low",
                         "LowerCase",
                         "Now",
                         "Odd",
                         "Ord",
                         "Pos",
                         "Random",
                         "ReadLn",
                         "Reset",
                         "Rewrite",
                         "Round",
                         "ShowMessage",
                         "Sin",
                         "Sqr",
                         "Sqrt",
                         "StrToDate",
                         "StrToDateTime",
                         "StrToFloat",
                         "StrToInt",
                         "StrToIntDef",
                         "StrToTime",
                         "Time",
                         "TimeToStr",
                         "Trim",
                         "TrimLeft",
                         "TrimRight",
                         "Trunc",
                         "UpperCase",
                         "Write",
                         "WriteLn"};
    // 62 routines (High with Low for array bounds); padded to a multiple of the column count.
    while (routines.size() % columns != 0)
        routines << QString();

    QStringList out;
    out << kLibraryTabs << QStringLiteral("<e>Standard variable types") << QString();
    AddColumns(out, types, columns);
    out << QString()
        << QStringLiteral("<n>In most cases you will only need boolean (true or false), string (text), "
                          "integer and single (floating point numbers)");
    out << QString() << QString() << kLibraryTabs
        << QStringLiteral("<e>Standard library functions and procedures") << QString();
    AddColumns(out, routines, columns);
    out << QString()
        << QStringLiteral("<n>To see how a routine is used, search the web for \"Pascal\" and its name, "
                          "e.g. Pascal FormatFloat");
    return out;
}

QStringList ScriptVariablesPaneLines(TItemTypes what, const std::function<QVariant(const QString&)>& value)
{
    const auto get = [&value](const QString& name) { return value ? value(name) : QVariant(); };
    const auto pair = [](const QString& name, const QString& text) {
        return QStringLiteral("<!><e>") + name + QStringLiteral("<n><!>") + text;
    };
    QStringList out{QStringLiteral("!-15,-22,-35,-42,-55,-62,-75,-82, 90")};
    if (what == whLdOnlyBeam || what == whStlBeam) {
        out << QStringLiteral("<e>Variables that can be used in user scripts <n>(case immaterial)")
            << QStringLiteral("<n> The values shown are updated on each recalculation") << QString();
        // Span, TotLoadu, R1 and MaxBMu with two decimals; the others as they are.
        const QList<QStringList> rows{{"Span", "CantLenR1", "CantLenR2"},
                                      {"TotLoadu", "TotLoad"},
                                      {"R1u", "R1", "R2u", "R2"},
                                      {"MaxBMu", "MaxBM", "MaxSFu", "MaxSF"},
                                      {"MaxDefDead", "MaxDefLive", "MaxDefTot"}};
        const QStringList fixed{"Span", "TotLoadu", "R1", "MaxBMu"};
        for (const QStringList& row : rows) {
            QString line;
            for (const QString& name : row)
                line += pair(name, fixed.contains(name) ? FixedValue(get(name)) : PlainValue(get(name)));
            out << line;
        }
    }
    const QVariant code = get(QStringLiteral("ProductCode"));
    out << pair(QStringLiteral("ProductCode"), code.isValid() ? code.toString() : QStringLiteral("VT"));
    out << QStringLiteral("<\u00A8>");
    return out;
}

QStringList ScriptUsefulFunctionsLines()
{
    QStringList out{QStringLiteral("You can copy these functions and paste them into your own scripts"),
                    QString()};
    const char* masks[] = {"#0", "#0.0", "#0.00", "#0.000"};
    for (int dp = 0; dp < 4; ++dp) {
        out << QStringLiteral("function Str%1DP(x:single):string; // returns a single as a %1DP string")
                   .arg(dp)
            << QStringLiteral("begin")
            << QStringLiteral(" result:=FormatFloat('%1',x);").arg(QString::fromLatin1(masks[dp]))
            << QStringLiteral("end;") << QString();
    }
    out << QStringLiteral("function OKif(b:boolean):string; // returns ' OK' if b is true, else ' FAIL'")
        << QStringLiteral("begin") << QStringLiteral(" if b then result:=' OK' else result:=' FAIL';")
        << QStringLiteral("end;") << QString();
    out << QStringLiteral("function Power(x,y:single):single; // returns x to the power y")
        << QStringLiteral("begin") << QStringLiteral(" result:=exp(y*ln(x));") << QStringLiteral("end;");
    return out;
}

} // namespace vt
