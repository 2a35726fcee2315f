#pragma once

// The bolt-row tables of an end-plate splice report read back from their plain text, for tests: the
// moment and shear capacity table ("Bolt line  Bolt LA mm  Pr kN  Row RM kNm  Bolt Fv/Pv  Fv kN",
// rows "1  242  255.5  61.7  0.40  78.4", then "Totals  419.9  93.2  352.8") and the table of a
// design moment (rows "1  242  #207.0  50.0  0.8  0.40  73.5", then "Totals  207.0 kN  50.0 kNm
// OK  441.0 kN OK"). Every row's moment is its tension times its lever arm/1000, and every column
// of rows adds up to its total: both are checked from the figures as printed, within their rounding
// (worked again from each printed figure anywhere within half a unit of its last digit, the result
// reaches the printed one to within half a unit of its last digit).

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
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

// A figure as printed: its value and half a unit of its last digit (0 for a value taken as exact,
// such as a whole-millimetre dimension or a count).
struct Figure {
    double value = 0, half = 0;
};
inline Figure Printed(const QString& s)
{
    return {Number(s), 0.5 * Unit(s)};
}
inline Figure Exact(double v)
{
    return {v, 0};
}

// How far a result worked from figures may move while each figure moves within half a unit of its
// last digit: the moves of the figures taken one at a time, added (first order).
inline double Moves(const std::function<double(const std::vector<double>&)>& f,
                    const std::vector<Figure>& figures)
{
    std::vector<double> v;
    for (const Figure& x : figures)
        v.push_back(x.value);
    const double at = f(v);
    double moves = 0;
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (figures[i].half == 0)
            continue;
        double most = 0;
        for (const double by : {figures[i].half, -figures[i].half}) {
            std::vector<double> w = v;
            w[i] += by;
            most = std::max(most, std::fabs(f(w) - at));
        }
        moves += most;
    }
    return moves;
}

// The printed result follows from the printed figures within their rounding: the result worked
// from the figures lies within half a unit of the printed result's last digit and the figures'
// moves.
inline bool WithinRounding(const std::function<double(const std::vector<double>&)>& f,
                           const std::vector<Figure>& figures, const QString& printed,
                           double* worked = nullptr)
{
    std::vector<double> v;
    for (const Figure& x : figures)
        v.push_back(x.value);
    const double w = f(v);
    if (worked)
        *worked = w;
    return std::isfinite(w) &&
           std::fabs(w - Number(printed)) <= (0.5 * Unit(printed) + Moves(f, figures)) * (1 + 1e-9) + 1e-9;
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
            // The words a verdict adds where the figures printed apart would not show it are not
            // the table's figures.
            static const QRegularExpression words(QStringLiteral("\\(capacity [^)]*\\)"));
            const QString figures_ = QString(t).remove(words);
            QStringList figures;
            for (auto it = figure.globalMatch(figures_); it.hasNext();)
                figures << it.next().captured(0);
            if (figures.size() >= 3) {
                table.totalFr = figures[0];
                table.totalMr = figures[1];
                table.totalFv = figures[2];
            }
            for (auto it = verdict.globalMatch(figures_); it.hasNext();)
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
// give within their rounding, a column whose rows do not add up to its total within theirs; empty
// when nothing is.
inline QStringList RowTableFaults(const PrintedRowTable& t)
{
    using namespace table_detail;
    QStringList faults;
    if (t.rows.empty() || t.totals.isEmpty())
        return {QStringLiteral("no rows or no totals")};
    std::vector<Figure> fr, mr, fv;
    for (const PrintedRowTable::Row& r : t.rows) {
        double product = 0;
        if (!WithinRounding([](const std::vector<double>& x) { return x[0] * x[1] / 1000.0; },
                            {Printed(r.fr), Printed(r.la)}, r.mr, &product))
            faults << QStringLiteral("row \"%1\": %2 x %3/1000 = %4, not %5")
                          .arg(r.line, r.fr, r.la)
                          .arg(product, 0, 'f', 4)
                          .arg(r.mr);
        fr.push_back(Printed(r.fr));
        mr.push_back(Printed(r.mr));
        fv.push_back(Printed(r.fv));
    }
    const auto sum = [](const std::vector<double>& x) {
        double s = 0;
        for (double v : x)
            s += v;
        return s;
    };
    const auto sums = [&](const char* what, const std::vector<Figure>& rows, const QString& total) {
        double worked = 0;
        if (!WithinRounding(sum, rows, total, &worked))
            faults << QStringLiteral("%1: the rows add up to %2, the total reads %3")
                          .arg(QString::fromLatin1(what))
                          .arg(worked, 0, 'f', 4)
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
// of the T-stub lines (lambda, n, the effective lengths), of the row capacity table (each group's
// effective length, plastic moment, three modes, web length and resistance, its resistance the least
// of them, each difference the difference of its two resistances) and the splice's share of the
// section's capacity is worked from the figures printed for it and compared with its printed result
// within their rounding; a row's effective length is the one printed above for it, and a row's
// tension in the capacity table that is its potential resistance is the figure the row table marks.
// Empty when the sheet holds no such working or all of it follows.
inline QStringList EPWorkingFaults(const QStringList& plainLines)
{
    using namespace table_detail;
    using F = std::vector<double>;
    QStringList faults;
    const double pi = std::acos(-1.0);
    QString Ptp, Lt, Ptw, e, m1, m2, n, l1, l2, alpha, Li, Lii, Liii, Lbot, Lother, Gbot, Gend, t, py, p;
    bool caseX = false, groupX = false, haveWorking = false;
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
    const auto check = [&](const QString& what, const std::function<double(const F&)>& f,
                           const std::vector<Figure>& figures, const QString& printed) {
        double worked = 0;
        if (!printed.isEmpty() && !WithinRounding(f, figures, printed, &worked))
            faults << QStringLiteral("%1: the figures give %2, printed %3")
                          .arg(what)
                          .arg(worked, 0, 'g', 10)
                          .arg(printed);
    };
    // The splice's share of the section's capacity, from the two as printed.
    for (const QString& raw : plainLines) {
        static const QRegularExpression share(
            QStringLiteral("^Section ultimate moment capacity = .* = ([0-9,.]+) kNm; Splice moment capacity "
                           "= ([0-9,.]+) kNm \\(([0-9.]+)%\\)$"));
        if (const QRegularExpressionMatch m = share.match(raw.simplified()); m.hasMatch())
            check(
                raw.simplified(), [](const F& x) { return 100 * x[0] / x[1]; },
                {Printed(m.captured(2)), Printed(m.captured(1))}, m.captured(3));
    }
    const auto need = [&](const QString& what, const QString& v) {
        if (v.isEmpty())
            faults << QStringLiteral("%1 not printed").arg(what);
        return !v.isEmpty();
    };
    if (!(need(QStringLiteral("m1"), m1) && need(QStringLiteral("e"), e) &&
          need(QStringLiteral("alpha"), alpha) && need(QStringLiteral("Leff(i)"), Li) &&
          need(QStringLiteral("Leff(ii)"), Lii) && need(QStringLiteral("Leff(iii)"), Liii) &&
          need(QStringLiteral("Pt'"), Ptp)))
        return faults;
    const Figure M1 = Printed(m1), E = Printed(e);
    const Figure A = alpha == QStringLiteral("2π") ? Exact(2 * pi) : Printed(alpha);
    check(
        QStringLiteral("lambda1 = m1/(m1 + e)"), [](const F& x) { return x[0] / (x[0] + x[1]); }, {M1, E},
        l1);
    if (!m2.isEmpty())
        check(
            QStringLiteral("lambda2 = m2/(m1 + e)"), [](const F& x) { return x[0] / (x[1] + x[2]); },
            {Printed(m2), M1, E}, l2);
    if (!n.isEmpty() && Number(n) != E.value)
        check(
            QStringLiteral("n = 1.25m"), [](const F& x) { return 1.25 * x[0]; }, {M1}, n);
    check(
        QStringLiteral("Leff(i) = 2 pi m"), [pi](const F& x) { return 2 * pi * x[0]; }, {M1}, Li);
    check(
        QStringLiteral("Leff(ii) = 4m + 1.25e"), [](const F& x) { return 4 * x[0] + 1.25 * x[1]; }, {M1, E},
        Lii);
    // At its cap alpha m is 2 pi m: the same length, one figure.
    if (alpha == QStringLiteral("2π") && Liii != Li)
        faults << QStringLiteral("Leff(iii) %1 at alpha's cap, Leff(i) %2").arg(Liii, Li);
    check(
        QStringLiteral("Leff(iii) = alpha m"), [](const F& x) { return x[0] * x[1]; }, {A, M1}, Liii);
    const std::vector<Figure> L3{Printed(Li), Printed(Lii), Printed(Liii)};
    check(
        QStringLiteral("bottom row alone"),
        [caseX](const F& x) {
            return caseX ? std::min(x[0], std::max(x[1], (x[1] + x[2]) / 2))
                         : std::min(x[0], std::max(x[1], x[2]));
        },
        L3, Lbot);
    check(
        QStringLiteral("other rows alone"), [](const F& x) { return std::min(x[0], x[1]); }, L3, Lother);
    // The pitch of rows 3- is printed where there are such rows (and so groups of rows).
    const double P = Number(p);
    if (!Gbot.isEmpty() && !p.isEmpty())
        check(
            QStringLiteral("bottom row in a group"),
            [groupX, P](const F& x) {
                return (groupX ? std::max(x[0] / 2, x[1] / 2) : std::max(x[0] / 2, x[1] - x[0] / 2)) + P / 2;
            },
            {Printed(Lii), Printed(Liii)}, Gbot);
    if (!Gend.isEmpty() && !p.isEmpty())
        check(
            QStringLiteral("end row in a group"), [P](const F& x) { return x[0] / 2 + P / 2; },
            {Printed(Lii)}, Gend);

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
                Number(r.fr) != Number(pt->second))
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
    const double fM = Number(t) * Number(t) * Number(py) / 4000.0;
    const Figure N_ = Printed(n), PT = Printed(Ptp);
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
            check(
                where + QStringLiteral("Leff"),
                [j, k, P](const F& x) { return (j == 1 ? x[0] + x[1] : 2 * x[1]) + (k - j - 1) * P; },
                {Printed(Gbot), Printed(Gend)}, leff);
        }
        check(
            where + QStringLiteral("Mp = Leff x t² x py/4"), [fM](const F& x) { return x[0] * fM; },
            {Printed(leff)}, mp);
        check(
            where + QStringLiteral("mode 1"), [](const F& x) { return 4 * x[0] / x[1]; }, {Printed(mp), M1},
            g.f[2]);
        check(
            where + QStringLiteral("mode 2"),
            [N](const F& x) { return (2 * x[0] + 2 * x[1] * N * x[2]) / (x[3] + x[1]); },
            {Printed(mp), N_, PT, M1}, g.f[3]);
        check(
            where + QStringLiteral("mode 3"), [N](const F& x) { return 2.0 * N * x[0]; }, {PT}, g.f[4]);
        QStringList candidates{g.f[2], g.f[3], g.f[4]};
        if (web) {
            check(
                where + QStringLiteral("Lt,web"), [j, k, P](const F& x) { return (k - j) * P + 2 * x[0]; },
                {Printed(Lt)}, g.f[5]);
            check(
                where + QStringLiteral("Pt,web"), [](const F& x) { return x[0] * x[1]; },
                {Printed(g.f[5]), Printed(Ptw)}, g.f[6]);
            if (j > 1)
                candidates << g.f[6];
        }
        // The group's resistance is the least of them: the same quantity, one figure.
        const QString least =
            *std::min_element(candidates.begin(), candidates.end(),
                              [](const QString& a, const QString& b) { return Number(a) < Number(b); });
        if (Number(g.f.last()) != Number(least))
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
        check(
            QStringLiteral("difference %1").arg(lab), [](const F& x) { return x[0] - x[1]; },
            {Printed(ga->second.f.last()), Printed(gb->second.f.last())}, value);
    }
    return faults;
}

} // namespace vt::test
