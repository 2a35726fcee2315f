// Connections at the edges of their verdicts, as a checker steps the load through them: for each
// connection below, the load is swept from 1 kN to beyond its capacity and, wherever a line's
// verdict (or its 0.75 P note) changes between two loads, the load at the edge is found by
// bisection to the neighbouring single-precision loads. At both, every printed formula's result
// follows from its printed figures within their rounding, every verdict follows from the figures
// printed (a capacity against the factored shear at the head of the sheet, or against the factored
// shear its line names with the digits that show it; a moment capacity against the moment printed
// above it, or named on its line) and every 0.75 P note is true of its own line's figures. Sections
// from data/UKSections.dta; bolts M20 8.8 unless said.

#include "../shell/PrintedFormula.h"
#include "../shell/ProjectGenerator.h"
#include "ConnTestSupport.h"
#include "core/PlainText.h"

#include <QRegularExpression>

#include <cmath>
#include <deque>
#include <iostream>
#include <limits>
#include <map>
#include <set>
#include <string>

namespace vt::test
{
namespace
{

struct EdgeCase {
    const char* name;
    TItemTypes kind;
    const char* beam;
    const char* support;
    TConnTo to;
    int length, width, thickness, bolts, diameter, pitch, offset, top;
    TStlGrade grade = TStlGrade::S275;
    TBoltGrade boltGrade = TBoltGrade::bg88;
    int notchLength = 0, notchTop = 0, notchBottom = 0;
};

// The two examples, the first case's end plate, notched connections of each kind into a beam
// web (their load the R1 reaction of a restrained beam item) and S355 beams with larger bolts; the
// generated connections below add the variety of the generated projects.
const EdgeCase kEdgeCases[] = {
    {"fin plate 240 x 90 x 8, 3 M20 at 70 on a 305x165x40 UB", FinPlate, "305x165x40 UB", "203x203x46 UC",
     cnStnFlange, 240, 90, 8, 3, 20, 70, 50, 30},
    {"cleats 220 long 90x90x10, 3 M20 at 70 on a 356x171x51 UB", WebCleat, "356x171x51 UB", "203x203x46 UC",
     cnStnFlange, 220, 90, 10, 3, 20, 70, 50, 40},
    {"end plate, first case", EndPlate, "254x146x31 UB", "203x203x46 UC", cnStnFlange, 160, 150, 8, 2, 20, 70,
     90, 20},
    {"notched cleats into a 406x178x54 UB web", WebCleat, "254x146x31 UB", "406x178x54 UB", cnBeamWeb, 160,
     90, 10, 2, 20, 70, 50, 40},
    {"notched fin plate top and bottom into a 305x165x40 UB web", FinPlate, "305x165x40 UB", "305x165x40 UB",
     cnBeamWeb, 200, 100, 8, 3, 20, 60, 50, 40, TStlGrade::S275, TBoltGrade::bg88, 100, 30, 30},
    {"notched end plate into a 533x210x92 UB web", EndPlate, "457x191x67 UB", "533x210x92 UB", cnBeamWeb, 300,
     150, 8, 4, 20, 70, 90, 50},
    {"S355 cleats, 4 M24 10.9 at 80 on a 457x191x67 UB", WebCleat, "457x191x67 UB", "254x254x73 UC", cnStnWeb,
     320, 90, 10, 4, 24, 80, 50, 50, TStlGrade::S355, TBoltGrade::bg109},
    {"S355 fin plate, 4 M20 at 70 on a 406x178x60 UB", FinPlate, "406x178x60 UB", "254x254x73 UC", cnStnWeb,
     290, 100, 10, 4, 20, 70, 60, 40, TStlGrade::S355},
};

QString EdgePlain(const QString& line)
{
    return MarkupToPlainText(line).trimmed();
}

double EdgeFigure(const QString& text)
{
    return QString(text).remove(QLatin1Char(',')).toDouble();
}

// The verdicts of a report, each line's by its label (the text before its first figure) and its
// place among the lines of that label; a 0.75 P note counts as a verdict of its own. Read from the
// marked-up lines as they are (the sweep reads thousands of reports).
std::map<QString, QString> Verdicts(const QStringList& printLines)
{
    std::map<QString, QString> out;
    std::map<QString, int> seen;
    for (const QString& l : printLines) {
        const bool ok = l.contains(QLatin1String(" OK")), fail = l.contains(QLatin1String("FAIL"));
        const qsizetype note = l.indexOf(QLatin1String("0.75P"));
        if (!ok && !fail && note < 0)
            continue;
        qsizetype digit = 0;
        while (digit < l.size() && !l.at(digit).isDigit())
            ++digit;
        const QString head = l.left(digit);
        const QString key = head + QLatin1Char('#') + QString::number(seen[head]++);
        if (ok || fail)
            out[key] = fail ? QStringLiteral("FAIL") : QStringLiteral("OK");
        if (note > 0)
            out[key + QStringLiteral(" note")] =
                l.at(note - 1) == QLatin1Char('=') ? QStringLiteral("<=") : QStringLiteral(">");
    }
    return out;
}

// Every fault of the printed working at one load, as "line   [why]".
QStringList EdgeFaults(const QStringList& printLines)
{
    static const QRegularExpression fvLine(QStringLiteral("^Factored shear at support, Fv = ([0-9.,]+) kN$"));
    static const QRegularExpression kNVerdict(QStringLiteral(
        "(?:=|to) ([0-9.,]+) kN( \\(x2\\))?(?: \\([^)]*\\))*\\s*(OK|FAIL)\\b(?: \\(Fv = ([0-9.,]+) kN\\))?"));
    static const QRegularExpression momentLine(
        QStringLiteral("^(?:Resulting )?[Mm]oment at (?:notch|bolt line) = .* = ([0-9.,]+) kNm\\s*$"));
    static const QRegularExpression kNmVerdict(
        QStringLiteral("= ([0-9.,]+) kNm\\s*(OK|FAIL)\\b(?: \\(M = ([0-9.,]+) kNm\\))?"));
    static const QRegularExpression note(QStringLiteral("\\(Fv(<=|>)0\\.75[A-Za-z,]+\\)"));
    static const QRegularExpression reducedMc(QStringLiteral("\\(([0-9.,]+)/([0-9.,]+)\\)²"));
    static const QRegularExpression lineResult(QStringLiteral("= ([0-9.,]+) kN\\b(?!m)"));
    static const QRegularExpression namedFv(QStringLiteral("\\(Fv = ([0-9.,]+) kN\\)"));
    const auto halfUnit = [](const QString& f) {
        const qsizetype dot = f.indexOf(QLatin1Char('.'));
        return 0.5 * std::pow(10.0, dot < 0 ? 0.0 : -double(f.size() - dot - 1));
    };
    QStringList faults;
    double fv = -1, moment = -1;
    for (const QString& raw : printLines) {
        const QString l = EdgePlain(raw);
        const auto fault = [&](const QString& why) {
            faults << l + QStringLiteral("   [") + why + QLatin1Char(']');
        };
        if (const auto m = fvLine.match(l); m.hasMatch())
            fv = EdgeFigure(m.captured(1));
        // The result follows from the figures within their rounding.
        for (const PrintedFormula& f : PrintedFormulas(l)) {
            if (!f.readable)
                fault(QStringLiteral("formula not readable: ") + f.formula);
            else if (!f.followsFromFigures())
                fault(QStringLiteral("figures give %1, allowed %2")
                          .arg(f.value, 0, 'g', 10)
                          .arg(f.allowance()));
        }
        if (const auto m = momentLine.match(l); m.hasMatch())
            moment = EdgeFigure(m.captured(1));
        // The factored shear a verdict's line names, where Fv at the head cannot show it.
        const auto named = namedFv.match(l);
        const double demandFv = named.hasMatch() ? EdgeFigure(named.captured(1)) : fv;
        if (const auto m = kNmVerdict.match(l); m.hasMatch() && moment >= 0) {
            // A moment capacity against the moment printed above it (or named on its line).
            const double cap = EdgeFigure(m.captured(1));
            const double demand = m.captured(3).isEmpty() ? moment : EdgeFigure(m.captured(3));
            if ((cap >= demand) != (m.captured(2) == QLatin1String("OK")))
                fault(QStringLiteral("moment %1: the figures give the other verdict").arg(demand));
        } else if (const auto m = kNVerdict.match(l); m.hasMatch() && !l.contains(QLatin1String("kNm"))) {
            // A capacity against the factored shear at the head of the sheet (one of two parts
            // against half of it), or against the one its line names.
            if (fv <= 0) {
                fault(QStringLiteral("a verdict with no factored shear above it"));
                continue;
            }
            const double parts = m.captured(2).isEmpty() ? 1 : 2;
            const double cap = EdgeFigure(m.captured(1)) * parts;
            const double demand = m.captured(4).isEmpty() ? fv : EdgeFigure(m.captured(4));
            if ((cap >= demand) != (m.captured(3) == QLatin1String("OK")))
                fault(QStringLiteral("Fv %1: the figures give the other verdict").arg(demand));
        }
        // The reduced moment capacity's figures allow Fv > 0.75 Pv, as its line says, within their
        // rounding.
        if (const auto m = reducedMc.match(l);
            m.hasMatch() && l.contains(QLatin1String("reduced as Fv > 0.75Pv")) &&
            !(EdgeFigure(m.captured(1)) + halfUnit(m.captured(1)) >
              0.75 * (EdgeFigure(m.captured(2)) - halfUnit(m.captured(2)))))
            fault(QStringLiteral("the figures do not allow Fv > 0.75Pv"));
        // A 0.75 P note is true of the capacity of its own line.
        if (const auto m = note.match(l); m.hasMatch()) {
            const auto r = lineResult.match(l);
            if (!r.hasMatch()) {
                fault(QStringLiteral("a note on a line without a capacity"));
            } else {
                const double p = EdgeFigure(r.captured(1));
                const bool within = demandFv <= 0.75 * p * (1 + 1e-12); // equal figures: "<="
                if (within != (m.captured(1) == QLatin1String("<=")))
                    fault(QStringLiteral("Fv %1 against 0.75 x %2").arg(demandFv).arg(p));
            }
        }
    }
    return faults;
}

// Edges crossed and reports audited.
struct EdgeCount {
    int edges = 0, reports = 0;
};

class ConnEdge : public ConnTest
{
protected:
    std::unique_ptr<TBaseConnect> Make(const EdgeCase& e) { return MakeDrawn(e); }
    bool SweepEdges(const EdgeCase& e, EdgeCount& count);
};

// The sweep and the bisections of one connection (see the head of this file); false when its
// detailing fails (nothing to sweep).
bool ConnEdge::SweepEdges(const EdgeCase& e, EdgeCount& count)
{
    std::unique_ptr<TBaseConnect> c = Make(e);
    Load(*c, 0);
    if (c->DetailingFailed())
        return false;
    double top = 0;
    for (int i = 2; i <= 10; ++i)
        top = std::max(top, c->Ult[size_t(i)]);
    // The verdicts at each load, worked out once (the edges of several lines share their first
    // bisection steps, or all of them where they fall at one load).
    std::map<float, std::map<QString, QString>> verdictsAt;
    const auto verdicts = [&](float f) -> const std::map<QString, QString>& {
        auto it = verdictsAt.find(f);
        if (it == verdictsAt.end()) {
            Load(*c, f);
            it = verdictsAt.emplace(f, Verdicts(c->PrintLines)).first;
        }
        return it->second;
    };
    // The sweep: loads 8 % apart from 1 kN to beyond every capacity.
    std::vector<float> loads;
    for (double f = 1; f < 1.3 * top; f *= 1.08)
        loads.push_back(float(f));
    std::set<QString> crossed;
    std::set<float> audited;
    for (size_t k = 1; k < loads.size(); ++k) {
        const std::map<QString, QString> below = verdicts(loads[k - 1]), above = verdicts(loads[k]);
        for (const auto& [key, before] : below) {
            const auto after = above.find(key);
            if (after == above.end() || after->second == before)
                continue;
            // Bisection to the two neighbouring loads either side of the edge.
            float lo = loads[k - 1], hi = loads[k];
            while (std::nextafter(lo, hi) < hi) {
                const float mid = lo + (hi - lo) / 2;
                if (mid <= lo || mid >= hi)
                    break;
                const auto& v = verdicts(mid);
                const auto it = v.find(key);
                if (it == v.end())
                    break;
                (it->second == before ? lo : hi) = mid;
            }
            crossed.insert(key);
            ++count.edges;
            for (float f : {lo, hi}) {
                if (!audited.insert(f).second)
                    continue;
                Load(*c, f);
                ++count.reports;
                const QStringList faults = EdgeFaults(c->PrintLines);
                EXPECT_TRUE(faults.isEmpty())
                    << "edge of \"" << key.toStdString() << "\" at " << f << " kN:\n"
                    << faults.join(QLatin1Char('\n')).toStdString();
            }
        }
    }
    EXPECT_FALSE(crossed.empty()) << c->PrintLines.join(QLatin1Char('\n')).toStdString();
    return true;
}

TEST_F(ConnEdge, EveryVerdictsEdgePrintsWorkingThatGivesIt)
{
    EdgeCount count;
    for (const EdgeCase& e : kEdgeCases) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(SweepEdges(e, count)) << "the detailing passes";
    }
    EXPECT_GT(count.edges, 80);
}

// Connections drawn as the generated projects draw theirs (ProjectGenerator.h: kinds, sections,
// grades, supports, bolts, plates and notches), those whose detailing passes swept the same way.
TEST_F(ConnEdge, GeneratedConnectionsPrintWorkingThatGivesEachVerdictAtItsEdge)
{
    const GeneratorTables tables;
    GeneratorDraw draw(76);
    std::deque<std::string> names; // the texts the cases point into
    EdgeCount count;
    std::map<int, int> swept; // kind -> connections swept
    // Two of each kind (a drawn fin plate often fails its 2d distances and is drawn again).
    for (int tries = 0; tries < 1000 && std::min({swept[WebCleat], swept[FinPlate], swept[EndPlate]}) < 2;
         ++tries) {
        EdgeCase e{};
        const int kind = draw.below(3);
        e.kind = kind == 0 ? WebCleat : kind == 1 ? FinPlate : EndPlate;
        names.push_back(draw.of(tables.connectedBeams).toStdString());
        e.beam = names.back().c_str();
        const int support = draw.below(3);
        names.push_back(support == 2 ? std::string("533x210x92 UB") : draw.of(tables.supports).toStdString());
        e.support = names.back().c_str();
        e.to = support == 0 ? cnStnFlange : support == 1 ? cnStnWeb : cnBeamWeb;
        e.grade = draw.chance(50) ? TStlGrade::S355 : TStlGrade::S275;
        e.thickness = draw.of(tables.plateThk);
        e.pitch = draw.of(tables.pitches);
        e.bolts = 2 + draw.below(5);
        e.length = (e.bolts - 1) * e.pitch + 2 * (30 + 10 * draw.below(3));
        static const std::vector<int> cleats{60, 70, 80, 90, 100, 120}, fins{80, 90, 100, 120},
            ends{120, 150, 180, 200}, gauges{40, 50, 60}, crossCentres{70, 90, 100, 140},
            tops{20, 40, 50, 80};
        e.width = draw.of(kind == 0 ? cleats : kind == 1 ? fins : ends);
        e.diameter = draw.of(tables.boltDiams);
        e.boltGrade = draw.chance(30) ? TBoltGrade::bg109 : TBoltGrade::bg88;
        e.offset = draw.of(kind == 2 ? crossCentres : gauges);
        e.top = draw.of(tops);
        if (support == 2 && draw.chance(60)) {
            e.notchLength = 80 + 20 * draw.below(3);
            e.notchTop = 25 + 10 * draw.below(3);
            e.notchBottom = draw.chance(30) ? 30 : 0;
        }
        names.push_back(DrawnName(e));
        e.name = names.back().c_str();
        if (swept[e.kind] >= 2)
            continue;
        SCOPED_TRACE(e.name);
        if (SweepEdges(e, count))
            ++swept[e.kind];
    }
    EXPECT_GT(swept[WebCleat], 0);
    EXPECT_GT(swept[FinPlate], 0);
    EXPECT_GT(swept[EndPlate], 0);
    EXPECT_GT(count.edges, 30);
}

} // namespace
} // namespace vt::test

namespace vt::test
{
namespace
{

struct HandRow {
    const char* source;
    int edgeCase; // index in kEdgeCases
    float load;
    std::vector<const char*> lines; // print lines, each found whole or as the end of a line
    std::vector<const char*> absent;
};

// Worked by hand (sections from data/UKSections.dta):
//  fin plate 240 x 90 x 8, 3 M20 at 70, a = 50, e1 = 50, e2 = 40 on a 305x165x40 UB (t 6.0):
//    Av = 0.9 x 8 x 240 = 1,728 mm2, Pv = 0.6 x 275 x 1,728/1000 = 285.12 kN (force style: 285);
//    Av,net = 1,728 - 3 x 8 x 22 = 1,200, Pv,net = 0.7 x 275 x 1.2 x 1,200/1000 = 277.2 kN, the
//    lesser: the note stands on its line; Mc0 = 275 x 8 x 240^2/6e6 = 21.12 kNm (21.1).
//    260.0 kN (260 on every line): M = 260 x 50/1000 = 13.000 kNm (13.0); Mc = 1.5 x 21.12 x
//    sqrt(1 - (260/285.12)^2) = 13.0021 kNm > M, OK: 13.0 beside 13.0 would read equal, so the
//    capacity's line prints 13.002; from the figures 1.5 x 21.1 x sqrt(1 - (260/285)^2) = 12.963,
//    within their rounding; 260 > 0.75 x 277.2 = 207.9.
//    285.1 kN (285): Pv = 285.12 carries it, but 285 beside 285 reads equal: its line prints 285.1.
//    Mc = 31.68 x sqrt(1 - (285.1/285.12)^2) = 0.375 kNm against M = 14.3: FAIL (285/285 is
//    within the rounding of the two figures).
//    285.12 kN = Pv: no moment capacity remains (285 >= 285: equal values read equal).
//  cleats 220 long 90x90x10, 3 M20 at 70, a = 50 on a 356x171x51 UB (t 7.4): beta = 6 x 50/(3 x 4
//    x 70) = 0.357143 (0.357); web bearing 7.4 x 20 x 460/1000 = 68.08 kN (one decimal: 68.1)
//    governs; 3 x 68.08/sqrt(1 + (0.357143 x 3)^2) = 139.357 kN < 139.40 kN, FAIL: at the summary's
//    one decimal 139.4 would read as carrying Fv 139 (the head's figure), so the line names Fv to
//    the tenth and prints the capacity to the hundredth, 139.36 < 139.4.
const HandRow kHandRows[] = {
    {"fin plate at 260.0 kN: the reduced moment capacity",
     0,
     260.0f,
     {"Moment at bolt line = 260 x 50/1000 = 13.0 kNm",
      "= 1.5 x 21.1 x <`>(1 - (260/285)<2>) = 13.002 kNm OK",
      "  P<\\>v</> = 0.6 x 275 x 1,728/1000 = 285 kN OK",
      // The plate's capacity is its moment limit, 260.01 kN: the governing mark stands on that line.
      "  P<\\>v,net</> = 0.7 x 275 x 1.2 x 1,200/1000 = 277 kN OK (F<\\>v</>>0.75P<\\>v,net</>)"},
     {"285.12 kN OK (F"}},
    {"fin plate at 285.1 kN: a root of nearly zero",
     0,
     285.1f,
     {"(285/285)<2>) = 0.375 kNm <e>FAIL<->", "  P<\\>v</> = 0.6 x 275 x 1,728/1000 = 285.1 kN OK"},
     {}},
    {"fin plate at Pv",
     0,
     285.12f,
     {"Moment capacity of plate, M<\\>c</> = 0 kNm (F<\\>v</> = 285 kN >= P<\\>v</> = 285 kN: no moment "
      "capacity remains) <e>FAIL<->"},
     {"(285.12/285.12)", "(285/285)"}},
    {"cleats at 139.40 kN: the bolt group",
     1,
     139.40f,
     {"Factored shear at support, F<\\>v</> = 139 kN",
      "Bearing capacity of beam web, P<\\>bs</>, per bolt = 7.40 x 20 x 460/1000 = 68.1 kN",
      "Bolt capacity = P<\\>bs</> = 68.1 kN/bolt (bearing capacity of beam web governs)",
      "= 3 x 68.1/<`>(1 + (0.357 x 3)<2>) = 139.36 kN <e>FAIL<-> (F<\\>v</> = 139.4 kN)",
      "Connection capacity = <e>139.36 kN<-> <e>FAIL<-> (F<\\>v</> = 139.4 kN)"},
     {}},
};

// The two examples and the fin plate at and just below its plain shear capacity, worked by
// hand: each figure in its style, the result following from the figures within their rounding, and
// the verdict from the figures its line prints.
TEST_F(ConnEdge, HandWorkedExamplesPrintFiguresThatGiveTheirVerdicts)
{
    for (const HandRow& r : kHandRows) {
        SCOPED_TRACE(r.source);
        std::unique_ptr<TBaseConnect> c = Make(kEdgeCases[r.edgeCase]);
        Load(*c, r.load);
        const QString all = c->PrintLines.join(QLatin1Char('\n'));
        for (const char* line : r.lines)
            EXPECT_TRUE(all.contains(QString::fromUtf8(line) + QLatin1Char('\n')) ||
                        all.endsWith(QString::fromUtf8(line)))
                << line << "\n"
                << all.toStdString();
        for (const char* text : r.absent)
            EXPECT_FALSE(all.contains(QString::fromUtf8(text))) << text;
        EXPECT_TRUE(EdgeFaults(c->PrintLines).isEmpty())
            << EdgeFaults(c->PrintLines).join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace
} // namespace vt::test
