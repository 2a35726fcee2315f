// Connections at the edges of their verdicts, as a checker steps the load through them: for each
// connection below, the load is swept from 1 kN to beyond its capacity and, wherever a line's
// verdict (or its 0.75 P note) changes between two loads, the load at the edge is found by
// bisection to the neighbouring single-precision loads. At both, every printed formula's figures
// give its printed result to its last digit (the result is the figures' value rounded), every
// verdict follows from the figures printed (a capacity against the factored shear at the head of
// the sheet, a moment capacity against the moment printed above it) and every 0.75 P note is true
// of its own line's figures. Sections from data/UKSections.dta; bolts M20 8.8 unless said.

#include "../shell/PrintedFormula.h"
#include "ConnTestSupport.h"
#include "core/PlainText.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>
#include <iostream>
#include <map>
#include <set>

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

// The two examples, the first case of each kind, notched connections into a beam web (their
// load the R1 reaction of a restrained beam item) and S355 beams with larger bolts.
const EdgeCase kEdgeCases[] = {
    {"fin plate 240 x 90 x 8, 3 M20 at 70 on a 305x165x40 UB", FinPlate, "305x165x40 UB", "203x203x46 UC",
     cnStnFlange, 240, 90, 8, 3, 20, 70, 50, 30},
    {"cleats 220 long 90x90x10, 3 M20 at 70 on a 356x171x51 UB", WebCleat, "356x171x51 UB", "203x203x46 UC",
     cnStnFlange, 220, 90, 10, 3, 20, 70, 50, 40},
    {"cleats, first case", WebCleat, "254x146x31 UB", "203x203x46 UC", cnStnFlange, 160, 90, 10, 2, 20, 70, 50,
     20},
    {"fin plate, first case", FinPlate, "254x146x31 UB", "203x203x46 UC", cnStnFlange, 160, 90, 8, 2, 20, 70,
     50, 20},
    {"end plate, first case", EndPlate, "254x146x31 UB", "203x203x46 UC", cnStnFlange, 160, 150, 8, 2, 20, 70,
     90, 20},
    {"notched cleats into a 406x178x54 UB web", WebCleat, "254x146x31 UB", "406x178x54 UB", cnBeamWeb, 160, 90,
     10, 2, 20, 70, 50, 40},
    {"notched fin plate top and bottom into a 305x165x40 UB web", FinPlate, "305x165x40 UB", "305x165x40 UB",
     cnBeamWeb, 200, 100, 8, 3, 20, 60, 50, 40, TStlGrade::S275, TBoltGrade::bg88, 100, 30, 30},
    {"notched end plate into a 533x210x92 UB web", EndPlate, "457x191x67 UB", "533x210x92 UB", cnBeamWeb, 300,
     150, 8, 4, 20, 70, 90, 50},
    {"S355 cleats, 4 M24 10.9 at 80 on a 457x191x67 UB", WebCleat, "457x191x67 UB", "254x254x73 UC", cnStnWeb,
     320, 90, 10, 4, 24, 80, 50, 50, TStlGrade::S355, TBoltGrade::bg109},
    {"S355 fin plate, 4 M20 at 70 on a 406x178x60 UB", FinPlate, "406x178x60 UB", "254x254x73 UC", cnStnWeb,
     290, 100, 10, 4, 20, 70, 60, 40, TStlGrade::S355},
    {"S355 end plate, 3 M24 on a 356x171x51 UB", EndPlate, "356x171x51 UB", "305x305x97 UC", cnStnFlange, 220,
     180, 10, 3, 24, 70, 100, 40, TStlGrade::S355},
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
            out[key + QStringLiteral(" note")] = l.at(note - 1) == QLatin1Char('=') ? QStringLiteral("<=")
                                                                                  : QStringLiteral(">");
    }
    return out;
}

// Every fault of the printed working at one load, as "line   [why]".
QStringList EdgeFaults(const QStringList& printLines)
{
    static const QRegularExpression fvLine(QStringLiteral("^Factored shear at support, Fv = ([0-9.,]+) kN$"));
    static const QRegularExpression kNVerdict(
        QStringLiteral("(?:=|to) ([0-9.,]+) kN( \\(x2\\))?(?: \\([^)]*\\))*\\s*(OK|FAIL)\\b"));
    static const QRegularExpression momentLine(
        QStringLiteral("^(?:Resulting )?[Mm]oment at (?:notch|bolt line) = .* = ([0-9.,]+) kNm\\s*$"));
    static const QRegularExpression kNmVerdict(QStringLiteral("= ([0-9.,]+) kNm\\s*(OK|FAIL)\\b"));
    static const QRegularExpression note(QStringLiteral("\\(Fv(<=|>)0\\.75[A-Za-z,]+\\)"));
    static const QRegularExpression reducedMc(QStringLiteral("\\(([0-9.,]+)/([0-9.,]+)\\)²"));
    static const QRegularExpression lineResult(QStringLiteral("= ([0-9.,]+) kN\\b(?!m)"));
    QStringList faults;
    double fv = -1, moment = -1;
    for (const QString& raw : printLines) {
        const QString l = EdgePlain(raw);
        const auto fault = [&](const QString& why) { faults << l + QStringLiteral("   [") + why + QLatin1Char(']'); };
        if (const auto m = fvLine.match(l); m.hasMatch())
            fv = EdgeFigure(m.captured(1));
        // The figures give the result as printed: their value rounds to it.
        for (const PrintedFormula& f : PrintedFormulas(l)) {
            if (!f.readable)
                fault(QStringLiteral("formula not readable: ") + f.formula);
            else if (std::fabs(f.value - f.resultValue()) > 0.5 * f.lastDigit() * (1 + 1e-9) + 1e-12)
                fault(QStringLiteral("figures give %1").arg(f.value, 0, 'g', 10));
        }
        if (const auto m = momentLine.match(l); m.hasMatch())
            moment = EdgeFigure(m.captured(1));
        if (const auto m = kNmVerdict.match(l); m.hasMatch() && moment >= 0) {
            // A moment capacity against the moment printed above it (its figures give it, above).
            const double cap = EdgeFigure(m.captured(1));
            if ((cap >= moment) != (m.captured(2) == QLatin1String("OK")))
                fault(QStringLiteral("moment %1: the figures give the other verdict").arg(moment));
        } else if (const auto m = kNVerdict.match(l); m.hasMatch() && !l.contains(QLatin1String("kNm"))) {
            // A capacity against the factored shear at the head of the sheet (one of two parts
            // against half of it).
            if (fv <= 0) {
                fault(QStringLiteral("a verdict with no factored shear above it"));
                continue;
            }
            const double parts = m.captured(2).isEmpty() ? 1 : 2;
            const double cap = EdgeFigure(m.captured(1)) * parts;
            if ((cap >= fv) != (m.captured(3) == QLatin1String("OK")))
                fault(QStringLiteral("Fv %1: the figures give the other verdict").arg(fv));
        }
        // The reduced moment capacity's figures show Fv > 0.75 Pv, as its line says.
        if (const auto m = reducedMc.match(l); m.hasMatch() && l.contains(QLatin1String("reduced as Fv > 0.75Pv")) &&
                                              !(EdgeFigure(m.captured(1)) > 0.75 * EdgeFigure(m.captured(2))))
            fault(QStringLiteral("the figures do not give Fv > 0.75Pv"));
        // A 0.75 P note is true of the capacity of its own line.
        if (const auto m = note.match(l); m.hasMatch()) {
            const auto r = lineResult.match(l);
            if (!r.hasMatch()) {
                fault(QStringLiteral("a note on a line without a capacity"));
            } else {
                const double p = EdgeFigure(r.captured(1));
                const bool within = fv <= 0.75 * p * (1 + 1e-12); // equal figures: "<="
                if (within != (m.captured(1) == QLatin1String("<=")))
                    fault(QStringLiteral("Fv %1 against 0.75 x %2").arg(fv).arg(p));
            }
        }
    }
    return faults;
}

class ConnEdge : public ConnTest
{
protected:
    std::unique_ptr<TBaseConnect> Make(const EdgeCase& e)
    {
        std::unique_ptr<TBaseConnect> c;
        if (e.kind == WebCleat)
            c = FirstCase<TVTWebCleatConn>(WebCleat);
        else if (e.kind == FinPlate)
            c = FirstCase<TVTFinPlateConn>(FinPlate);
        else
            c = FirstCase<TVTEndPlateConn>(EndPlate);
        c->Data.SupportedSecName = QString::fromLatin1(e.beam);
        c->Data.SupportedSecGrade = e.grade;
        c->Data.SupportSecName = QString::fromLatin1(e.support);
        c->Data.SupportSecGrade = e.grade;
        c->Data.ConnTo = e.to;
        c->Data.PlateLen = e.length;
        c->Data.PlateWid = e.width;
        c->Data.PlateThk = e.thickness;
        c->Data.Bolt.No = static_cast<std::uint16_t>(e.bolts);
        c->Data.Bolt.Diam = static_cast<std::uint16_t>(e.diameter);
        c->Data.Bolt.Pitch = static_cast<std::uint16_t>(e.pitch);
        c->Data.Bolt.Grade = e.boltGrade;
        c->Data.Offset = e.offset;
        c->Data.TopCl = e.top;
        c->Data.WeldSize = static_cast<std::uint16_t>(std::max(6, (8 * e.thickness + 9) / 10));
        c->Data.NL = e.notchLength;
        c->Data.NDT = e.notchTop;
        c->Data.NDB = e.notchBottom;
        if (e.to == cnBeamWeb) {
            // A notched beam takes its load from a restrained beam item.
            members[5] = FakeMember{QString::fromLatin1(e.beam), e.grade, 0, 0, 1};
            c->Data.BeamNo = 5;
        }
        return c;
    }
    void Load(TBaseConnect& c, float kN)
    {
        if (c.Data.BeamNo > 0)
            members[c.Data.BeamNo].r1 = kN;
        else
            c.Data.ConnLoad = kN;
        c.Check();
    }
};

TEST_F(ConnEdge, EveryVerdictsEdgePrintsWorkingThatGivesIt)
{
    int edges = 0, reports = 0;
    for (const EdgeCase& e : kEdgeCases) {
        SCOPED_TRACE(e.name);
        std::unique_ptr<TBaseConnect> c = Make(e);
        Load(*c, 0);
        ASSERT_FALSE(c->DetailingFailed()) << c->PrintLines.join(QLatin1Char('\n')).toStdString();
        double top = 0;
        for (int i = 2; i <= 10; ++i)
            top = std::max(top, c->Ult[size_t(i)]);
        // The sweep: loads 5 % apart from 1 kN to beyond every capacity.
        std::vector<float> loads;
        for (double f = 1; f < 1.3 * top; f *= 1.05)
            loads.push_back(float(f));
        std::vector<std::map<QString, QString>> seen;
        for (float f : loads) {
            Load(*c, f);
            seen.push_back(Verdicts(c->PrintLines));
        }
        std::set<QString> crossed;
        for (size_t k = 1; k < loads.size(); ++k) {
            for (const auto& [key, before] : seen[k - 1]) {
                const auto after = seen[k].find(key);
                if (after == seen[k].end() || after->second == before)
                    continue;
                // Bisection to the two neighbouring loads either side of the edge.
                float lo = loads[k - 1], hi = loads[k];
                while (std::nextafter(lo, hi) < hi) {
                    const float mid = lo + (hi - lo) / 2;
                    if (mid <= lo || mid >= hi)
                        break;
                    Load(*c, mid);
                    const auto v = Verdicts(c->PrintLines);
                    const auto it = v.find(key);
                    if (it == v.end())
                        break;
                    (it->second == before ? lo : hi) = mid;
                }
                crossed.insert(key);
                ++edges;
                for (float f : {lo, hi}) {
                    Load(*c, f);
                    ++reports;
                    const QStringList faults = EdgeFaults(c->PrintLines);
                    EXPECT_TRUE(faults.isEmpty())
                        << "edge of \"" << key.toStdString() << "\" at " << f << " kN:\n"
                        << faults.join(QLatin1Char('\n')).toStdString();
                }
            }
        }
        EXPECT_FALSE(crossed.empty()) << c->PrintLines.join(QLatin1Char('\n')).toStdString();
    }
    EXPECT_GT(edges, 40);
    std::cout << edges << " edges, " << reports << " reports\n";
}

} // namespace
} // namespace vt::test
