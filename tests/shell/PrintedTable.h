#pragma once

// The bolt-row tables of an end-plate splice report read back from their plain text, for tests: the
// moment and shear capacity table ("Bolt line  Bolt LA mm  Pr kN  Row RM kNm  Bolt Fv/Pv  Fv kN",
// rows "1  241.6  221.5  53.5  0.40  73.5", then "Totals  378.3  83.5  330.8") and the table of a
// design moment (rows "1  241.6  #207.0  50.0  0.8  0.40  73.50", then "Totals  207.0 kN  50.0 kNm
// OK  441.00 kN OK"). Every row's moment is its tension times its lever arm/1000, and every column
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

namespace table_detail
{

// The figures of the words a verdict line adds where the figures printed elsewhere would not show
// it: "(capacity 93.23 kNm >= demand 93.22 kNm)", by unit ("kNm", "kN"): capacity, sign, demand.
struct VerdictWords {
    double capacity = 0, demand = 0;
    QString sign;
};
inline std::map<QString, VerdictWords> VerdictWordsOf(const QString& line)
{
    static const QRegularExpression words(QStringLiteral(
        "\\(capacity (-?[0-9,.]+) (kNm|kN) (>=|<|=) demand (-?[0-9,.]+) (?:kNm|kN)(?:;[^)]*)?\\)"));
    std::map<QString, VerdictWords> out;
    for (auto it = words.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out[m.captured(2)] = {Number(m.captured(1)), Number(m.captured(4)), m.captured(3)};
    }
    return out;
}

} // namespace table_detail

// What is wrong with the verdicts of an end-plate splice's positions as printed (plain lines): a
// position that needs "No further checking" has a design moment and shear no larger than the
// capacity table's totals, as printed, or as the words the line adds show them where those figures
// would not. Empty when all follow.
inline QStringList EPPositionFaults(const QStringList& plainLines)
{
    using namespace table_detail;
    QStringList faults;
    static const QRegularExpression design(
        QStringLiteral("^Splice \\d: Design moment: (-?[0-9,.]+) kNm Design SF: (-?[0-9,.]+) kN$"));
    static const QRegularExpression sagging(QStringLiteral("^Sagging moment checked = (-?[0-9,.]+) kNm"));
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
        if (const QRegularExpressionMatch m = sagging.match(l); m.hasMatch())
            M = m.captured(1);
        if (!l.startsWith(QLatin1String("No further checking necessary")) || M.isEmpty() || mcap.isEmpty())
            continue;
        const std::map<QString, VerdictWords> words = VerdictWordsOf(l);
        const auto within = [&](const QString& unit, double demand, double capacity) {
            const auto w = words.find(unit);
            if (w == words.end())
                return !(demand > capacity);
            return w->second.sign != QLatin1String("<") && !(w->second.demand > w->second.capacity);
        };
        if (!within(QStringLiteral("kNm"), Number(M), Number(mcap)) ||
            !within(QStringLiteral("kN"), std::fabs(Number(V)), Number(fv)))
            faults << QStringLiteral("\"%1\" under a design moment %2 and shear %3 against %4 kNm and %5 kN")
                          .arg(l, M, V, mcap, fv);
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
    // The rows' tensions add up to the limit that holds them, within their rounding.
    const auto addsUp = [](const QStringList& rows, const QString& total) {
        double half = 0.5 * Unit(total), sum = 0;
        for (const QString& f : rows) {
            sum += Number(f);
            half += 0.5 * Unit(f);
        }
        return std::fabs(sum - Number(total)) <= half * (1 + 1e-9);
    };
    // The rows of a turned-over block held by a limit add up to it.
    const auto closeTurned = [&] {
        if (!turnedHeld)
            return;
        const QString limit = hogNote.contains(QLatin1String("weld")) ? hogWeld : hogFlange;
        if (limit.isEmpty() || !addsUp(turnedFigures, limit))
            faults << QStringLiteral("the turned-over rows held by a limit add up to %1, the limit reads %2")
                          .arg(turnedSum)
                          .arg(limit);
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
    // The capacity table's rows held by the top flange add up to its compressive resistance (their
    // total is the sum of the rows, so the two read alike within the rounding of the two figures).
    if (sagHeld && !sagLimit.isEmpty() && !firstTotal.isEmpty() &&
        std::fabs(Number(sagLimit) - Number(firstTotal)) >
            0.5 * (Unit(sagLimit) + Unit(firstTotal)) * (1 + 1e-9))
        faults << QStringLiteral("the rows held by the top flange add up to %1, its resistance reads %2")
                      .arg(firstTotal, sagLimit);
    return faults;
}

// What is wrong with an end-plate splice's turned-over (hogging) rows as printed (plain lines): the
// compression centre not worked from its printed figures (e_p + D - T/2; e_p below 0 where the plate
// is shorter than the section by less than the millimetre the plate-height rule truncates), a row's
// lever arm not that centre less the row's depth, a row's moment not its tension x lever arm/1000, a
// row held to the elastic limit ("*" alone) not row 1's tension x its lever arm/row 1's, the hogging
// moment capacity not the sum of the rows' moments, each within the rounding of its figures; the
// capacity's relation and verdict against the figures printed. A block without rows is a fault.
// Empty when the sheet turns nothing over or all of it follows.
inline QStringList EPTurnedOverFaults(const QStringList& plainLines)
{
    using namespace table_detail;
    using F = std::vector<double>;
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
    bool inBlock = false;
    QString yc;
    struct Row {
        QString la, fr;
        QString marks;
    };
    std::vector<Row> rows;
    std::vector<Figure> moments;
    const auto follows = [&](const QString& l, const std::function<double(const F&)>& f,
                             const std::vector<Figure>& figures, const QString& printed) {
        double worked = 0;
        if (!WithinRounding(f, figures, printed, &worked))
            faults << QStringLiteral("%1: the figures give %2").arg(l).arg(worked, 0, 'g', 10);
    };
    for (const QString& raw : plainLines) {
        const QString l = raw.simplified();
        if (l.startsWith(QLatin1String("Hogging: tension in the top flange"))) {
            inBlock = true;
            yc.clear();
            rows.clear();
            moments.clear();
            continue;
        }
        if (!inBlock)
            continue;
        if (const QRegularExpressionMatch m = centre.match(l); m.hasMatch()) {
            yc = m.captured(4);
            follows(
                l, [](const F& x) { return x[0] + x[1] - x[2] / 2; },
                {Printed(m.captured(1)), Printed(m.captured(2)), Printed(m.captured(3))}, yc);
            continue;
        }
        if (const QRegularExpressionMatch m = row.match(l); m.hasMatch()) {
            const QString fr = m.captured(6), mr = m.captured(9), la = m.captured(4);
            if (m.captured(2) != yc)
                faults << QStringLiteral("%1: lever arm from %2, the centre printed %3")
                              .arg(l, m.captured(2), yc);
            follows(
                l, [](const F& x) { return x[0] - x[1]; },
                {Printed(m.captured(2)), Exact(Number(m.captured(3)))}, la);
            if (m.captured(7) != fr || m.captured(8) != la)
                faults << QStringLiteral("%1: the moment's figures are not the row's").arg(l);
            follows(
                l, [](const F& x) { return x[0] * x[1] / 1000.0; }, {Printed(fr), Printed(la)}, mr);
            rows.push_back({la, fr, m.captured(5)});
            if (rows.size() > 1 && rows.back().marks == QStringLiteral("*") && !rows[0].marks.contains('#') &&
                Number(rows[0].la) > 0)
                follows(
                    l, [](const F& x) { return x[0] * x[1] / x[2]; },
                    {Printed(rows[0].fr), Printed(la), Printed(rows[0].la)}, fr);
            moments.push_back(Printed(mr));
            continue;
        }
        if (l.startsWith(QLatin1String("Row ")) && l.contains(QLatin1String(": LA = ")))
            faults << QStringLiteral("%1: a row without its working").arg(l);
        if (const QRegularExpressionMatch m = capacity.match(l); m.hasMatch()) {
            inBlock = false;
            if (rows.empty())
                faults << QStringLiteral("%1: no rows above it").arg(l);
            else
                follows(
                    l,
                    [](const F& x) {
                        double sum = 0;
                        for (double v : x)
                            sum += v;
                        return sum;
                    },
                    moments, m.captured(1));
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
