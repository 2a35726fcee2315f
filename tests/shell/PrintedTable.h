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

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace vt::test
{

struct PrintedRowTable {
    struct Row {
        QString line;
        QString la, fr, mr, fv; // lever arm mm, tension kN, moment kNm, shear capacity kN
    };
    std::vector<Row> rows;
    QString totals; // the totals line
    QString totalFr, totalMr, totalFv;
    QStringList verdicts; // of the totals line, in order (moment, shear)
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
    static const QRegularExpression row(QStringLiteral("^\\s*(\\d+)\\s+([0-9.]+)\\s+[#c*]*(-?[0-9][0-9,]*\\.?"
                                                       "[0-9]*)\\s+(-?[0-9.]+)\\s+.*\\s(-?[0-9.]+)\\s*$"));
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

// ---- the end-plate splice's working, from the bolts to the row capacity table ----------------------

namespace table_detail
{

// The printed result follows from the figures: within half a unit of its last printed digit.
inline bool Follows(double worked, const QString& printed)
{
    return std::fabs(worked - Number(printed)) <= 0.5 * Unit(printed) * (1 + 1e-6) + 1e-9 * std::fabs(worked);
}

inline QString Captured(const QString& line, const char* pattern)
{
    const QRegularExpressionMatch m = QRegularExpression(QString::fromUtf8(pattern)).match(line);
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace table_detail

// The sheet holds an end-plate splice's T-stub working (its lambda and alpha line).
inline bool HasEPWorking(const QStringList& plainLines)
{
    for (const QString& l : plainLines)
        if (l.simplified().startsWith(QStringLiteral("λ1 = ")))
            return true;
    return false;
}

// What is wrong with the working of an end-plate splice sheet as printed (plain lines): every figure
// of the T-stub lines (m1, m2, e, n, lambda, alpha, the effective lengths), of the row capacity table
// (each group's effective length, plastic moment, three modes, web length and resistance, its
// resistance the least of them, each difference the difference of its two resistances as printed)
// is worked from the figures printed for it and compared with its printed result to half a unit of
// its last digit; a row's effective length is the one printed above for it. And "No further
// checking necessary" stands under design actions no larger, as printed, than the capacity table's
// totals. Empty when the sheet holds no such working or all of it follows.
inline QStringList EPWorkingFaults(const QStringList& plainLines)
{
    using namespace table_detail;
    QStringList faults;
    const double pi = std::acos(-1.0);
    QString Ptp, Lt, Ptw, e, m1, m2, n, l1, l2, alpha, Li, Lii, Liii, Lbot, Lother, Gbot, Gend, t, py, p;
    bool caseX = false, groupX = false, haveWorking = false;
    const QString num = QStringLiteral("(-?[0-9][0-9,]*(?:\\.[0-9]+)?)");
    for (const QString& raw : plainLines) {
        const QString l = raw.simplified();
        const auto grab = [&](const char* pattern, QString& into) {
            const QString v = Captured(l, pattern);
            if (!v.isEmpty())
                into = v;
        };
        grab("^Enhanced bolt tension capacity, Pt' = .* = ([0-9,.]+) kN", Ptp);
        grab("^Max tensile length of web per bolt row, Lt = .* = ([0-9,.]+) mm", Lt);
        grab("^Web tensile capacity per mm = .* = ([0-9,.]+) kN/mm", Ptw);
        grab("^Bolt edge distance \\(([0-9.]+) mm\\)", e);
        grab("rows 3- spaced at ([0-9]+) mm", p);
        grab("^m1, bolt centre to 20% into web weld = ([0-9.]+) mm", m1);
        grab("^m2, bolt centre to 20% into bottom flange weld = ([0-9.]+) mm", m2);
        if (l.startsWith(QStringLiteral("λ1 = "))) {
            haveWorking = true;
            l1 = Captured(l, "λ1 = m1/\\(m1 \\+ e\\) = ([0-9.]+)");
            l2 = Captured(l, "λ2 = m2/\\(m1 \\+ e\\) = ([0-9.]+)");
            alpha =
                l.contains(QStringLiteral("α = 2π")) ? QStringLiteral("2π") : Captured(l, "α = ([0-9.]+)");
        }
        grab("^n, effective edge distance = .* = ([0-9.]+) mm", n);
        if (l.startsWith(QLatin1String("Leff(i) = "))) {
            Li = Captured(l, "Leff\\(i\\) = 2πm = ([0-9.]+)mm");
            Lii = Captured(l, "Leff\\(ii\\) = 4m \\+ 1.25e = ([0-9.]+)mm");
            Liii = Captured(l, "Leff\\(iii\\) = αm = ([0-9.]+)mm");
        }
        if (l.contains(QLatin1String("(Table 2.5) Bottom row:"))) {
            caseX = l.contains(QLatin1String("[ii+iii]/2"));
            Lbot = Captured(l, ",i\\} = ([0-9.]+) mm");
        }
        grab("^Other rows: Leff = min\\{ii,i\\} = ([0-9.]+) mm", Lother);
        if (l.contains(QLatin1String("(Table 2.6) Bottom row:"))) {
            groupX = l.contains(QLatin1String("iii/2}"));
            Gbot = Captured(l, "\\+ p/2 = ([0-9.]+) mm");
        }
        grab("^Non-bottom end row: Leff = ii/2\\+ p/2 = ([0-9.]+) mm", Gend);
        if (l.startsWith(QLatin1String("Mp, end plate T-stub"))) {
            t = Captured(l, "\\(t = ([0-9]+) mm");
            py = Captured(l, "py = ([0-9]+) N/mm");
        }
    }
    if (!haveWorking)
        return {};
    // The splice's share of the section's capacity, from the two as printed.
    for (const QString& raw : plainLines) {
        static const QRegularExpression share(
            QStringLiteral("^Section ultimate moment capacity = .* = ([0-9,.]+) kNm; Splice moment capacity "
                           "= ([0-9,.]+) kNm \\(([0-9.]+)%\\)$"));
        if (const QRegularExpressionMatch m = share.match(raw.simplified());
            m.hasMatch() && !Follows(100 * Number(m.captured(2)) / Number(m.captured(1)), m.captured(3)))
            faults << QStringLiteral("%1: 100 x %2/%3 = %4")
                          .arg(raw.simplified(), m.captured(2), m.captured(1))
                          .arg(100 * Number(m.captured(2)) / Number(m.captured(1)));
    }
    const auto need = [&](const QString& what, const QString& v) {
        if (v.isEmpty())
            faults << QStringLiteral("%1 not printed").arg(what);
        return !v.isEmpty();
    };
    const auto check = [&](const QString& what, double worked, const QString& printed) {
        if (!printed.isEmpty() && !Follows(worked, printed))
            faults << QStringLiteral("%1: the figures give %2, printed %3")
                          .arg(what)
                          .arg(worked, 0, 'g', 10)
                          .arg(printed);
    };
    if (!(need(QStringLiteral("m1"), m1) && need(QStringLiteral("e"), e) &&
          need(QStringLiteral("alpha"), alpha) && need(QStringLiteral("Leff(i)"), Li) &&
          need(QStringLiteral("Leff(ii)"), Lii) && need(QStringLiteral("Leff(iii)"), Liii) &&
          need(QStringLiteral("Pt'"), Ptp)))
        return faults;
    const double M1 = Number(m1), E = Number(e), A = alpha == QStringLiteral("2π") ? 2 * pi : Number(alpha);
    check(QStringLiteral("lambda1 = m1/(m1 + e)"), M1 / (M1 + E), l1);
    if (!m2.isEmpty())
        check(QStringLiteral("lambda2 = m2/(m1 + e)"), Number(m2) / (M1 + E), l2);
    if (!n.isEmpty() && Number(n) != E)
        check(QStringLiteral("n = 1.25m"), 1.25 * M1, n);
    check(QStringLiteral("Leff(i) = 2 pi m"), 2 * pi * M1, Li);
    check(QStringLiteral("Leff(ii) = 4m + 1.25e"), 4 * M1 + 1.25 * E, Lii);
    check(QStringLiteral("Leff(iii) = alpha m"), A * M1, Liii);
    const double LI = Number(Li), LII = Number(Lii), LIII = Number(Liii);
    check(QStringLiteral("bottom row alone"),
          caseX ? std::min(LI, std::max(LII, (LII + LIII) / 2)) : std::min(LI, std::max(LII, LIII)), Lbot);
    check(QStringLiteral("other rows alone"), std::min(LI, LII), Lother);
    // The pitch of rows 3- is printed where there are such rows (and so groups of rows).
    const double P = Number(p);
    if (!Gbot.isEmpty() && !p.isEmpty())
        check(QStringLiteral("bottom row in a group"),
              (groupX ? std::max(LII / 2, LIII / 2) : std::max(LII / 2, LIII - LII / 2)) + P / 2, Gbot);
    if (!Gend.isEmpty() && !p.isEmpty())
        check(QStringLiteral("end row in a group"), LII / 2 + P / 2, Gend);

    // The row table: rows after its heading up to the capacity table's heading.
    struct Group {
        int j = 0, k = 0;
        QStringList f; // Leff, Mp, P1, P2, P3, [Lweb, Pweb], Pr
    };
    std::map<std::pair<int, int>, Group> groups;
    std::vector<std::pair<QString, QString>> diffs; // label, value
    std::map<int, QString> potential;               // each row's potential resistance ("←"), from row 1
    bool inTable = false;
    static const QRegularExpression label(QStringLiteral("^(\\d+|\\[(\\d+)(?:\\+|\\.\\.)(\\d+)\\])$"));
    const auto range = [](const QString& lab) {
        const QRegularExpressionMatch m = label.match(lab);
        if (!m.hasMatch())
            return std::pair{0, 0};
        if (m.captured(2).isEmpty())
            return std::pair{m.captured(1).toInt(), m.captured(1).toInt()};
        return std::pair{m.captured(2).toInt(), m.captured(3).toInt()};
    };
    for (const QString& raw : plainLines) {
        const QString l = raw.simplified();
        if (l.startsWith(QLatin1String("Row Leff Mp Mode 1"))) {
            inTable = true;
            continue;
        }
        if (!inTable)
            continue;
        if (l.startsWith(QLatin1String("Check moment and shear capacity")) ||
            l.startsWith(QLatin1String("Bolt line")))
            break;
        QStringList tok = l.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const bool governs = !tok.isEmpty() && tok.last() == QStringLiteral("←");
        if (governs)
            tok.removeLast();
        if (tok.size() == 2 && tok[0].contains(QLatin1Char('-'))) {
            diffs.emplace_back(tok[0], tok[1]);
            if (governs) {
                const qsizetype dash = tok[0].indexOf(QStringLiteral("]-"));
                potential[range(dash >= 0 ? tok[0].left(dash + 1) : tok[0].section(QLatin1Char('-'), 0, 0))
                              .second] = tok[1];
            }
            continue;
        }
        if (tok.size() < 7 || range(tok[0]).first == 0)
            continue;
        const auto [j, k] = range(tok[0]);
        groups[{j, k}] = {j, k, tok.mid(1)};
        if (governs && j == k)
            potential[k] = tok.last();
    }
    // A row whose tension in the capacity table is its potential resistance (no mark) prints it as the
    // row table does: one quantity, one figure.
    if (const std::vector<PrintedRowTable> tables = PrintedRowTables(plainLines); !tables.empty())
        for (std::size_t i = 0; i < tables.front().rows.size(); ++i) {
            const PrintedRowTable::Row& r = tables.front().rows[i];
            const auto pt = potential.find(int(i) + 1);
            if (pt != potential.end() && !r.line.contains(QRegularExpression(QStringLiteral("[#*]"))) &&
                r.fr != pt->second)
                faults << QStringLiteral(
                              "row %1: potential resistance %2 in the row table, tension %3 in the "
                              "capacity table")
                              .arg(i + 1)
                              .arg(pt->second, r.fr);
        }
    if (groups.empty())
        return faults;
    if (!(need(QStringLiteral("t and py"), t) && need(QStringLiteral("Lt"), Lt) &&
          need(QStringLiteral("Ptw"), Ptw) && need(QStringLiteral("n"), n)))
        return faults;
    const double fM = Number(t) * Number(t) * Number(py) / 4000.0, N_ = Number(n), PT = Number(Ptp);
    for (const auto& [jk, g] : groups) {
        const auto [j, k] = jk;
        const QString where = QStringLiteral("row table %1..%2: ").arg(j).arg(k);
        const bool web = g.f.size() >= 8;
        const QString& leff = g.f[0];
        const QString& mp = g.f[1];
        const int N = k - j + 1;
        if (j == k) {
            if (leff != (k == 1 ? Lbot : Lother))
                faults << where +
                              QStringLiteral("Leff %1 printed above as %2").arg(leff, k == 1 ? Lbot : Lother);
        } else {
            check(where + QStringLiteral("Leff"),
                  (j == 1 ? Number(Gbot) + Number(Gend) : 2 * Number(Gend)) + (k - j - 1) * P, leff);
        }
        check(where + QStringLiteral("Mp = Leff x t² x py/4"), Number(leff) * fM, mp);
        check(where + QStringLiteral("mode 1"), 4 * Number(mp) / M1, g.f[2]);
        check(where + QStringLiteral("mode 2"), (2 * Number(mp) + 2 * N_ * N * PT) / (M1 + N_), g.f[3]);
        check(where + QStringLiteral("mode 3"), 2.0 * N * PT, g.f[4]);
        QStringList candidates{g.f[2], g.f[3], g.f[4]};
        if (web) {
            check(where + QStringLiteral("Lt,web"), (k - j) * P + 2 * Number(Lt), g.f[5]);
            check(where + QStringLiteral("Pt,web"), Number(g.f[5]) * Number(Ptw), g.f[6]);
            if (j > 1)
                candidates << g.f[6];
        }
        // The group's resistance is the least of them, printed to as many decimals or more.
        const QString least =
            *std::min_element(candidates.begin(), candidates.end(),
                              [](const QString& a, const QString& b) { return Number(a) < Number(b); });
        if (!Follows(Number(g.f.last()), least))
            faults << where + QStringLiteral("resistance %1 is not the least printed (%2)")
                                  .arg(g.f.last(), least);
    }
    for (const auto& [lab, value] : diffs) {
        const qsizetype dash = lab.indexOf(QStringLiteral("]-"));
        const QString a = dash >= 0 ? lab.left(dash + 1) : lab.section(QLatin1Char('-'), 0, 0);
        const QString b = dash >= 0 ? lab.mid(dash + 2) : lab.section(QLatin1Char('-'), 1);
        const auto ga = groups.find(range(a)), gb = groups.find(range(b));
        if (ga == groups.end() || gb == groups.end()) {
            faults << QStringLiteral("difference %1: no rows %2 and %3").arg(lab, a, b);
            continue;
        }
        const double worked = Number(ga->second.f.last()) - Number(gb->second.f.last());
        if (std::fabs(worked - Number(value)) > 1e-9 * std::max(1.0, std::fabs(worked)))
            faults << QStringLiteral("difference %1: %2 - %3 = %4, printed %5")
                          .arg(lab, ga->second.f.last(), gb->second.f.last())
                          .arg(worked, 0, 'g', 10)
                          .arg(value);
    }
    return faults;
}

// What is wrong with the verdicts of an end-plate splice's positions as printed (plain lines): a
// position that needs "No further checking" has a design moment and shear no larger, as printed,
// than the capacity table's totals; where one reads the same as its capacity the line says which
// side the verdict takes. Empty when all follow.
inline QStringList EPPositionFaults(const QStringList& plainLines)
{
    using namespace table_detail;
    QStringList faults;
    static const QRegularExpression design(
        QStringLiteral("^Splice \\d: Design moment: (-?[0-9,.]+) kNm Design SF: (-?[0-9,.]+) kN$"));
    static const QRegularExpression totals(QStringLiteral("^Totals ([0-9,.]+) ([0-9,.]+) ([0-9,.]+)$"));
    QString mcap, fv, M, V;
    for (const QString& raw : plainLines) {
        const QString l = raw.simplified();
        if (const QRegularExpressionMatch m = totals.match(l); m.hasMatch() && mcap.isEmpty()) {
            mcap = m.captured(2);
            fv = m.captured(3);
        }
        if (const QRegularExpressionMatch m = design.match(l); m.hasMatch()) {
            M = m.captured(1);
            V = m.captured(2);
        }
        if (!l.startsWith(QLatin1String("No further checking necessary")) || M.isEmpty() || mcap.isEmpty())
            continue;
        const double m = Number(M), v = std::fabs(Number(V)), c = Number(mcap), f = Number(fv);
        if (m > c || v > f)
            faults << QStringLiteral("\"%1\" under a design moment %2 and shear %3 against %4 kNm and %5 kN")
                          .arg(l, M, V, mcap, fv);
        const bool tie = m == c || v == f;
        if (tie != l.contains(QLatin1String("the same to the last digit printed")))
            faults << QStringLiteral("\"%1\": design moment %2 against %3, shear %4 against %5, %6")
                          .arg(l, M, mcap, V, fv,
                               tie ? QStringLiteral("alike without a note")
                                   : QStringLiteral("a note where they read apart"));
    }
    return faults;
}

// What is wrong with the marks of an end-plate splice's bolt rows as printed (plain lines): a mark
// ("#", "c", "*") on a row's tension that no line of the sheet explains ("# tension ..."), and a limit
// that holds rows ("#": the compression flange, or turned over the top flange weld) printed as a
// figure other than the total of the rows' tensions it holds. Empty when all follow.
inline QStringList EPRowMarkFaults(const QStringList& plainLines)
{
    using namespace table_detail;
    QStringList faults;
    static const QRegularExpression tableRow(QStringLiteral("^\\s*\\d+\\s+[0-9.]+\\s+([#c*]+)-?[0-9]"));
    static const QRegularExpression turnedRow(
        QStringLiteral("^Row \\d+: LA = .* mm, Fr = ([#*]*)([0-9.,]+) kN, moment = .* kNm$"));
    static const QRegularExpression topFlange(
        QStringLiteral("^Compressive resistance of top flange = .* = ([0-9.,]+) kN$"));
    static const QRegularExpression bottomFlange(
        QStringLiteral("^Compressive resistance of bottom flange = .* = ([0-9.,]+) kN$"));
    static const QRegularExpression weld(QStringLiteral("^Top flange weld .* = ([0-9.,]+) kN \\(BS 5950-1"));
    static const QRegularExpression totals(QStringLiteral("^Totals ([0-9,.]+) "));
    QString marks, sagLimit, hogFlange, hogWeld, hogNote, firstTotal;
    bool sagHeld = false, inCapacity = false, capacityDone = false;
    double turnedSum = 0;
    QStringList turnedFigures;
    bool turnedHeld = false;
    const auto sumDecimals = [](const QStringList& figures) {
        int d = 0;
        for (const QString& f : figures)
            d = std::max(d,
                         f.contains(QLatin1Char('.')) ? int(f.size() - f.indexOf(QLatin1Char('.')) - 1) : 0);
        return d;
    };
    // The rows of a turned-over block held by a limit add up to it.
    const auto closeTurned = [&] {
        if (!turnedHeld)
            return;
        const QString limit = hogNote.contains(QLatin1String("weld")) ? hogWeld : hogFlange;
        const QString sum = QString::number(turnedSum, 'f', sumDecimals(turnedFigures));
        if (limit.isEmpty() || Number(limit) != Number(sum))
            faults << QStringLiteral("the turned-over rows held by a limit add up to %1, the limit reads %2")
                          .arg(sum, limit);
    };
    for (const QString& raw : plainLines) {
        const QString l = raw.simplified();
        if (const QRegularExpressionMatch m = topFlange.match(l); m.hasMatch())
            sagLimit = m.captured(1);
        if (const QRegularExpressionMatch m = bottomFlange.match(l); m.hasMatch())
            hogFlange = m.captured(1);
        if (const QRegularExpressionMatch m = weld.match(l); m.hasMatch())
            hogWeld = m.captured(1);
        if (l.startsWith(QLatin1String("Bolt line")) && !capacityDone)
            inCapacity = true;
        if (const QRegularExpressionMatch m = tableRow.match(raw); m.hasMatch()) {
            marks += m.captured(1);
            sagHeld = sagHeld || (inCapacity && m.captured(1).contains(QLatin1Char('#')));
        }
        if (const QRegularExpressionMatch m = totals.match(l); m.hasMatch() && inCapacity) {
            firstTotal = m.captured(1);
            inCapacity = false;
            capacityDone = true;
        }
        if (const QRegularExpressionMatch m = turnedRow.match(l); m.hasMatch()) {
            marks += m.captured(1);
            turnedHeld = turnedHeld || m.captured(1).contains(QLatin1Char('#'));
            turnedSum += Number(m.captured(2));
            turnedFigures << m.captured(2);
        }
        if (l.startsWith(QLatin1String("# tension limited by the ")))
            hogNote = l;
        // Each turned-over block (one for each position a load pattern hogs) holds its own rows.
        if (l.startsWith(QLatin1String("Hogging: tension in the top flange"))) {
            closeTurned();
            turnedSum = 0;
            turnedFigures.clear();
            turnedHeld = false;
        }
    }
    closeTurned();
    for (const QChar mark : {QLatin1Char('#'), QLatin1Char('c'), QLatin1Char('*')})
        if (marks.contains(mark) &&
            !plainLines.join(QLatin1Char('\n')).contains(QString(mark) + QStringLiteral(" tension ")))
            faults << QStringLiteral("a row marked \"%1\" and no line that explains the mark").arg(mark);
    // The capacity table's rows held by the top flange add up to its compressive resistance.
    if (sagHeld && !sagLimit.isEmpty() && !firstTotal.isEmpty() && Number(sagLimit) != Number(firstTotal))
        faults << QStringLiteral("the rows held by the top flange add up to %1, its resistance reads %2")
                      .arg(firstTotal, sagLimit);
    return faults;
}

// What is wrong with an end-plate splice's turned-over (hogging) rows as printed (plain lines): the
// compression centre not worked from its printed figures (e_p + D - T/2; e_p below 0 where the plate
// is shorter than the section by less than the millimetre the plate-height rule truncates), a row's
// lever arm not that centre less the row's depth, a row's moment not its tension x lever arm/1000 to
// the last digit, a tension or moment with other than two decimals, a row held to the elastic limit ("*"
// alone) not row 1's tension x its lever arm/row 1's, the hogging moment capacity not the sum of the rows'
// moments as printed, and its verdict against the figures printed. A block without rows is a fault.
// Empty when the sheet turns nothing over or all of it follows.
inline QStringList EPTurnedOverFaults(const QStringList& plainLines)
{
    using namespace table_detail;
    QStringList faults;
    static const QRegularExpression centre(QStringLiteral(
        "^Compression centre at the centre of the bottom flange, yc = ep \\+ D - T/2 = "
        "(-?[0-9.]+) \\+ ([0-9.]+) - ([0-9.]+)/2 = ([0-9.]+) mm below the top of the plate; for "
        "each row: LA, its lever arm, yc - its depth below the top of the plate; Fr, its "
        "tension, .*; its moment = Fr x LA/1000; the hogging moment capacity, the sum of the "
        "rows' moments$"));
    static const QRegularExpression row(QStringLiteral(
        "^Row (\\d+): LA = ([0-9.]+) - (\\d+) = ([0-9.]+) mm, Fr = ([#*]*)([0-9.]+) kN, moment = "
        "([0-9.]+) x ([0-9.]+)/1000 = ([0-9.]+) kNm$"));
    static const QRegularExpression capacity(
        QStringLiteral("^Hogging moment capacity = ([0-9.]+) kNm (>=|<) ([0-9.]+) kNm(.*) (OK|FAIL)$"));
    const auto decimals = [](const QString& f) {
        return f.contains(QLatin1Char('.')) ? int(f.size() - f.indexOf(QLatin1Char('.')) - 1) : 0;
    };
    bool inBlock = false;
    QString yc;
    struct Row {
        double la = 0, fr = 0;
        QString marks;
    };
    std::vector<Row> rows;
    double sum = 0;
    for (const QString& raw : plainLines) {
        const QString l = raw.simplified();
        if (l.startsWith(QLatin1String("Hogging: tension in the top flange"))) {
            inBlock = true;
            yc.clear();
            rows.clear();
            sum = 0;
            continue;
        }
        if (!inBlock)
            continue;
        if (const QRegularExpressionMatch m = centre.match(l); m.hasMatch()) {
            yc = m.captured(4);
            const double worked = Number(m.captured(1)) + Number(m.captured(2)) - Number(m.captured(3)) / 2;
            if (!Follows(worked, yc) || std::fabs(worked - Number(yc)) > 1e-9)
                faults << QStringLiteral("%1: the figures give %2").arg(l).arg(worked, 0, 'g', 10);
            continue;
        }
        if (const QRegularExpressionMatch m = row.match(l); m.hasMatch()) {
            const QString fr = m.captured(6), mr = m.captured(9);
            if (m.captured(2) != yc)
                faults << QStringLiteral("%1: lever arm from %2, the centre printed %3")
                              .arg(l, m.captured(2), yc);
            if (std::fabs(Number(m.captured(2)) - Number(m.captured(3)) - Number(m.captured(4))) > 1e-9)
                faults << QStringLiteral("%1: the lever arm does not follow").arg(l);
            if (m.captured(7) != fr || m.captured(8) != m.captured(4))
                faults << QStringLiteral("%1: the moment's figures are not the row's").arg(l);
            if (decimals(fr) != 2 || decimals(mr) != 2)
                faults << QStringLiteral("%1: tension and moment to other than 0.01").arg(l);
            const double product = Number(fr) * Number(m.captured(4)) / 1000.0;
            if (!Follows(product, mr))
                faults << QStringLiteral("%1: %2 x %3/1000 = %4")
                              .arg(l, fr, m.captured(4))
                              .arg(product, 0, 'g', 10);
            rows.push_back({Number(m.captured(4)), Number(fr), m.captured(5)});
            if (rows.size() > 1 && rows.back().marks == QStringLiteral("*") && !rows[0].marks.contains('#') &&
                rows[0].la > 0 && !Follows(rows[0].fr * rows.back().la / rows[0].la, fr))
                faults << QStringLiteral("%1: row 1's %2 x %3/%4 = %5 at the elastic limit")
                              .arg(l)
                              .arg(rows[0].fr)
                              .arg(rows.back().la)
                              .arg(rows[0].la)
                              .arg(rows[0].fr * rows.back().la / rows[0].la, 0, 'g', 10);
            sum += Number(mr);
            continue;
        }
        if (l.startsWith(QLatin1String("Row ")) && l.contains(QLatin1String(": LA = ")))
            faults << QStringLiteral("%1: a row without its working").arg(l);
        if (const QRegularExpressionMatch m = capacity.match(l); m.hasMatch()) {
            inBlock = false;
            if (rows.empty())
                faults << QStringLiteral("%1: no rows above it").arg(l);
            if (std::fabs(sum - Number(m.captured(1))) > 1e-6)
                faults << QStringLiteral("%1: the rows' moments add up to %2").arg(l).arg(sum, 0, 'f', 4);
            const double cap = Number(m.captured(1)), demand = Number(m.captured(3));
            const bool ok = m.captured(5) == QLatin1String("OK");
            const bool holds = m.captured(2) == QLatin1String(">=");
            if (holds != (cap >= demand))
                faults << QStringLiteral("%1: the relation against its figures").arg(l);
            const bool tie = m.captured(4).contains(QLatin1String("the same to the last digit printed"));
            if (cap == demand ? !tie : tie)
                faults << QStringLiteral("%1: a tie note where the figures read apart, or none where alike")
                              .arg(l);
            if (!tie && ok != (cap >= demand))
                faults << QStringLiteral("%1: the verdict against its figures").arg(l);
        }
    }
    if (inBlock)
        faults << QStringLiteral("a turned-over block without its capacity line");
    return faults;
}

// One quantity, one figure, on a splice sheet (plain lines): every quantity a line names and gives a
// figure for, "Pt' = 245 x 700/1000 = 171.5 kN" (named by the label before its first "=", its
// figure the last "= figure unit" of its statement; statements on one line stand apart by two
// spaces or more, or by "; ") or "2.5D (50 mm)" (a multiple of a bolt or hole diameter and its figure), is
// printed alike wherever it appears. Two figures of one name and unit that are two roundings of one
// value (within the coarser of their half units, yet not the same figure: "2.5D (50 mm)" above
// "2.5D (50.0 mm)", "171.5" beside "171") are faults; figures of one name that are plainly
// different values (the effective lengths of two rows) are not. Each fault names the quantity and
// both figures with their lines.
inline QStringList SpliceOneFigureFaults(const QStringList& plainLines)
{
    using table_detail::Number;
    using table_detail::Unit;
    static const QRegularExpression statements(QStringLiteral("\\s{2,}|;\\s"));
    static const QRegularExpression label(QStringLiteral("^(\\pL[^=]*?) = "));
    static const QRegularExpression result(QStringLiteral(
        "= (-?[0-9][0-9,]*(?:\\.[0-9]+)?)\\s?(kNmm|kNm|kN/mm|kN|N/mm²|mm²|mm)?(?=$|[\\s;,)])"));
    static const QRegularExpression diameters(
        QStringLiteral("(?:^|[\\s(])([0-9.]+Dh?) \\(([0-9][0-9,]*(?:\\.[0-9]+)?) mm\\)"));
    struct Seen {
        QString figure, line;
    };
    std::map<QString, std::vector<Seen>> byName;
    const auto note = [&byName](const QString& name, const QString& figure, const QString& line) {
        byName[name].push_back({figure, line});
    };
    for (const QString& raw : plainLines) {
        const QString line = raw.trimmed();
        for (const QString& st : line.split(statements, Qt::SkipEmptyParts)) {
            const QRegularExpressionMatch l = label.match(st);
            if (!l.hasMatch())
                continue;
            QRegularExpressionMatch last;
            for (QRegularExpressionMatchIterator it = result.globalMatch(st, l.capturedStart(1));
                 it.hasNext();)
                last = it.next();
            // The turned-over check names the T-stub's m1 (the same web and welds) by its symbol alone.
            QString name = l.captured(1);
            if (name == QStringLiteral("m1, bolt centre to 20% into web weld"))
                name = QStringLiteral("m1");
            if (last.hasMatch())
                note(name + QLatin1Char(' ') + last.captured(2), last.captured(1), line);
        }
        for (QRegularExpressionMatchIterator it = diameters.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            note(m.captured(1) + QStringLiteral(" mm"), m.captured(2), line);
        }
    }
    QStringList faults;
    for (const auto& [name, seen] : byName)
        for (std::size_t i = 0; i < seen.size(); ++i)
            for (std::size_t k = i + 1; k < seen.size(); ++k) {
                const QString& a = seen[i].figure;
                const QString& b = seen[k].figure;
                if (a == b)
                    continue;
                const double half = 0.5 * std::max(Unit(a), Unit(b));
                if (std::fabs(Number(a) - Number(b)) <= half * (1 + 1e-9))
                    faults << QStringLiteral("%1 printed %2 in \"%3\" and %4 in \"%5\"")
                                  .arg(name, a, seen[i].line, b, seen[k].line);
            }
    return faults;
}

} // namespace vt::test
