#pragma once

// An end-plate or flange-plate splice's sheet read back from its plain text, for tests, past its
// working (PrintedTable.h): the verdicts of its positions against the capacity table, the marks of
// its bolt rows, its turned-over (hogging) rows, and one figure for each quantity it names. Each is
// checked from the figures as printed, within their rounding.

#include "PrintedTable.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <cmath>
#include <map>
#include <vector>

namespace vt::test
{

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
