#pragma once

// The bolt-row tables of an end-plate splice report read back from their plain text, for tests: the
// moment and shear capacity table ("Bolt line  Bolt LA mm  Pr kN  Row RM kNm  Bolt Fv/Pv  Fv kN",
// rows "1  241.6  221.5  53.5  0.40  73.5", then "Totals  378.3  83.5  330.8") and the table of a
// design moment (rows "1  241.6  #207.0  50.0  0.8  0.40  73.50", then "Totals  207.0 kN  50.0 kNm
// OK  441.00 kN OK"). Every row's moment is its tension times its lever arm/1000, and every column
// of rows adds up to its total: both are checked from the figures as printed.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmath>
#include <vector>

namespace vt::test
{

struct PrintedRowTable {
    struct Row {
        QString line;
        QString la, fr, mr, fv; // lever arm mm, tension kN, moment kNm, shear capacity kN
    };
    std::vector<Row> rows;
    QString totals;                  // the totals line
    QString totalFr, totalMr, totalFv;
    QStringList verdicts;            // of the totals line, in order (moment, shear)
};

namespace table_detail
{

inline double Number(const QString& s)
{
    return QString(s).remove(QLatin1Char(',')).toDouble();
}

// One unit of the last printed digit of a figure.
inline double Unit(const QString& s)
{
    const qsizetype dot = s.indexOf(QLatin1Char('.'));
    return dot < 0 ? 1.0 : std::pow(10.0, -double(s.size() - dot - 1));
}

} // namespace table_detail

// The tables of plain report lines, in order.
inline std::vector<PrintedRowTable> PrintedRowTables(const QStringList& plainLines)
{
    std::vector<PrintedRowTable> out;
    static const QRegularExpression row(QStringLiteral(
        "^\\s*(\\d+)\\s+([0-9.]+)\\s+[#c*]*(-?[0-9][0-9,]*\\.?[0-9]*)\\s+(-?[0-9.]+)\\s+.*\\s(-?[0-9.]+)\\s*$"));
    static const QRegularExpression figure(QStringLiteral("-?[0-9][0-9,]*(?:\\.[0-9]+)?"));
    static const QRegularExpression verdict(QStringLiteral("\\b(OK|FAIL)\\b"));
    bool in = false;
    for (const QString& line : plainLines) {
        const QString t = line.trimmed();
        if (t.startsWith(QLatin1String("Bolt line"))) {
            out.emplace_back();
            in = true;
            continue;
        }
        if (!in)
            continue;
        if (t.startsWith(QLatin1String("Totals"))) {
            PrintedRowTable& table = out.back();
            table.totals = t;
            QStringList figures;
            for (auto it = figure.globalMatch(t); it.hasNext();)
                figures << it.next().captured(0);
            if (figures.size() >= 3) {
                table.totalFr = figures[0];
                table.totalMr = figures[1];
                table.totalFv = figures[2];
            }
            for (auto it = verdict.globalMatch(t); it.hasNext();)
                table.verdicts << it.next().captured(1);
            in = false;
            continue;
        }
        if (const QRegularExpressionMatch m = row.match(t); m.hasMatch())
            out.back().rows.push_back({t, m.captured(2), m.captured(3), m.captured(4), m.captured(5)});
    }
    return out;
}

// What is wrong with a table's figures as printed: a row moment its tension and lever arm do not
// give (to within half a unit of its last digit), a column whose rows do not add up to its total;
// empty when nothing is.
inline QStringList RowTableFaults(const PrintedRowTable& t)
{
    using namespace table_detail;
    QStringList faults;
    if (t.rows.empty() || t.totals.isEmpty())
        return {QStringLiteral("no rows or no totals")};
    double fr = 0, mr = 0, fv = 0;
    for (const PrintedRowTable::Row& r : t.rows) {
        const double product = Number(r.fr) * Number(r.la) / 1000.0;
        if (std::fabs(product - Number(r.mr)) > 0.5 * Unit(r.mr) * (1 + 1e-9) + 1e-12)
            faults << QStringLiteral("row \"%1\": %2 x %3/1000 = %4, not %5")
                          .arg(r.line, r.fr, r.la)
                          .arg(product, 0, 'f', 4)
                          .arg(r.mr);
        fr += Number(r.fr);
        mr += Number(r.mr);
        fv += Number(r.fv);
    }
    const auto sums = [&](const char* what, double sum, const QString& total) {
        if (std::fabs(sum - Number(total)) > 0.01 * Unit(total))
            faults << QStringLiteral("%1: the rows add up to %2, the total reads %3")
                          .arg(QString::fromLatin1(what))
                          .arg(sum, 0, 'f', 4)
                          .arg(total);
    };
    sums("tension", fr, t.totalFr);
    sums("moment", mr, t.totalMr);
    sums("shear capacity", fv, t.totalFv);
    return faults;
}

} // namespace vt::test
