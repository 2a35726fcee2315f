// The layout of splice sizes left to the program: the least layout, on each size's step, that passes
// the splice's detailing rules and carries its design actions.

#include "splices/SpliceLayout.h"

#include "core/NumberTextFigures.h"
#include "project/SteelUtils.h"
#include "splices/EPSpliceLines.h"
#include "splices/FPSpliceCalc.h"
#include "splices/SpliceEdges.h"
#include "splices/SpliceFormats.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vt
{

namespace
{

// Every named quantity of the checks is held in single precision; expressions formed in double.
inline float ToSingle(double v)
{
    return static_cast<float>(v);
}

// The least multiple of `step` not below `v`; the greatest not above it.
int ceilTo(double v, int step)
{
    return static_cast<int>(std::ceil(v / step - 1e-9)) * step;
}
int floorTo(double v, int step)
{
    return static_cast<int>(std::floor(v / step + 1e-9)) * step;
}

// The plates from `first` up the plate series to the thickest laid out; a first plate beyond the
// series (a flange thicker than 50 mm) is its own only size.
std::vector<int> plateSeriesFrom(int first)
{
    std::vector<int> out{first};
    for (int s : {5, 6, 8, 10, 15, 20, 25, 30, 40, 50})
        if (s > out.front() && s <= kLayoutMaxPlate)
            out.push_back(s);
    return out;
}

const QString kFail = QStringLiteral(" <e>FAIL<->");

bool usable(double bm, double sf)
{
    return std::isfinite(bm) && std::isfinite(sf);
}

// The design moment and shear the layout carries (magnitudes, both senses; a value that is not a
// number is not the layout's to carry).
double designMoment(const SpliceActions& a)
{
    double m = 0;
    for (double v : {a.BM1, a.sag1, a.hog1, a.xPos2 > 0 ? a.BM2 : 0.0, a.xPos2 > 0 ? a.sag2 : 0.0,
                     a.xPos2 > 0 ? a.hog2 : 0.0})
        if (std::isfinite(v))
            m = std::max(m, std::fabs(v));
    return a.beamOwned ? m : 0.0;
}
// The greatest sagging moment of the positions, which the splice carries as designed.
double designSagging(const SpliceActions& a)
{
    double m = 0;
    for (double v : {usable(a.BM1, a.SF1) ? a.sag1 : 0.0, a.xPos2 > 0 && usable(a.BM2, a.SF2) ? a.sag2 : 0.0})
        m = std::max(m, v);
    return a.beamOwned ? m : 0.0;
}
double designShear(const SpliceActions& a)
{
    double v = 0;
    for (double s : {a.SF1, a.xPos2 > 0 ? a.SF2 : 0.0})
        if (std::isfinite(s))
            v = std::max(v, std::fabs(s));
    return a.beamOwned ? v : 0.0;
}

// A position that a load pattern hogs: the greatest hogging moment (kNm, below 0) and the
// position's shear, which the splice turned over must carry; `larger` where the hogging is the
// design moment the beam gives there.
struct ReversedAction {
    double hog = 0, sf = 0;
    bool larger = false;
};
std::vector<ReversedAction> reversedActions(const SpliceActions& a)
{
    std::vector<ReversedAction> out;
    if (!a.beamOwned)
        return out;
    if (a.hog1 < 0 && usable(a.BM1, a.SF1))
        out.push_back({a.hog1, a.SF1, a.BM1 < 0});
    if (a.xPos2 > 0 && a.xPos2 != a.xPos1 && a.hog2 < 0 && usable(a.BM2, a.SF2))
        out.push_back({a.hog2, a.SF2, a.BM2 < 0});
    return out;
}

// "capacity < design = demand" with the digits that tell them apart (at least `decimals`; -1: each
// its own [A] decimals).
QString shortfall(double capacity, double demand, const char* unit, int decimals = -1)
{
    const splfmt::ComparedFigures c =
        splfmt::CompareFigures(capacity, decimals < 0 ? splfmt::ADecimals(capacity) : decimals, demand,
                               decimals < 0 ? splfmt::ADecimals(demand) : decimals);
    return c.capacity + QLatin1String(unit) + QStringLiteral(" < ") + c.demand + QLatin1String(unit);
}

// The moment a flange-plate layout falls short of, named by sense: the plates are alike top and
// bottom, so the one capacity meets the greatest sagging and the greatest hogging moment of the
// positions, and the words name each that occurs with its verdict ("150.20 kNm < 180.50 kNm sagging
// and < 160.00 kNm hogging"; "< 180.50 kNm sagging (>= 95.00 kNm hogging)"; "(nothing hogs it)").
QString momentShortfallBySense(double capacity, const SpliceActions& a)
{
    const double sag = designSagging(a);
    double hog = 0;
    for (const ReversedAction& ra : reversedActions(a))
        hog = std::max(hog, std::fabs(ra.hog));
    if (!(sag > 0) && !(hog > 0))
        return shortfall(capacity, designMoment(a), " kNm");
    struct Sense {
        double demand;
        const char* name;
    };
    std::vector<Sense> senses;
    if (sag > 0)
        senses.push_back({sag, "sagging"});
    if (hog > 0)
        senses.push_back({hog, "hogging"});
    // The capacity once, with the most digits either comparison needs.
    int capDecimals = splfmt::ADecimals(capacity);
    std::vector<int> demandDecimals;
    for (const Sense& s : senses) {
        const VerdictFigureDecimals g = splfmt::VerdictDigits(s.demand, splfmt::ADecimals(s.demand), capacity,
                                                              splfmt::ADecimals(capacity));
        capDecimals = std::max(capDecimals, g.capacity);
        demandDecimals.push_back(g.demand);
    }
    QString shortText, heldText;
    for (std::size_t i = 0; i < senses.size(); ++i) {
        const Sense& s = senses[i];
        const bool short_ = capacity < s.demand;
        const QString figure = (short_ ? QStringLiteral("< ") : QStringLiteral(">= ")) +
                               splfmt::Fn(s.demand, demandDecimals[i]) + QStringLiteral(" kNm ") +
                               QLatin1String(s.name);
        QString& into = short_ ? shortText : heldText;
        into += (into.isEmpty() ? QString() : QStringLiteral(" and ")) + figure;
    }
    QString out = splfmt::Fn(capacity, capDecimals) + QStringLiteral(" kNm ") + shortText;
    if (!heldText.isEmpty())
        out += QStringLiteral(" (") + heldText + QStringLiteral(")");
    else if (senses.size() == 1)
        out += sag > 0 ? QStringLiteral(" (nothing hogs it)") : QStringLiteral(" (nothing sags it)");
    return out;
}

} // namespace

// ---- End plate ------------------------------------------------------------------------------------

EPLayoutStrength EPStrengthAtPositions(const EPSpliceInput& in, const SpliceActions& a)
{
    EPLayoutStrength s;
    if (in.pairs < 1 || in.pairs > kEPMaxPairs)
        return s;
    const EPBoltCaps caps = EPBoltCapacities(in);
    const EPTStub ts = EPTStubGeometry(in);
    float lambda1 = 0, lambda2 = 0;
    const float alpha = EPAlphaCoefficient(ts.m1, ts.m2, ts.e, lambda1, lambda2);
    const EPEffLengths len = EPEffectiveLengths(in, ts, alpha);
    const EPRowTables rt = EPRowResistances(in, caps, ts, len);
    const EPCapacity cap = EPMomentShearCapacity(in, caps, ts, rt);
    s.Mcap = cap.Mcap;
    s.sumFv = cap.sumFv;
    s.ok = s.sagOK = true;
    if (!a.beamOwned)
        return s;
    // Position 1: the capacities, or the rows loaded only as far as the sagging moment needs (where
    // nothing sags it, its shear is the hogging check's).
    if (usable(a.BM1, a.SF1) && !(a.sag1 == 0 && a.hog1 < 0) &&
        !(cap.Mcap >= a.sag1 && cap.sumFv >= std::fabs(a.SF1))) {
        const EPActionTable t = EPDesignActionTable(in, caps, rt, cap, a.sag1, a.SF1);
        s.sagOK = t.momentOK && t.shearOK;
    }
    // Position 2, where its actions differ from the first.
    if (a.xPos2 > 0 && !(a.BM2 == a.BM1 && a.SF2 == a.SF1) && usable(a.BM2, a.SF2))
        s.sagOK =
            s.sagOK && cap.Mcap >= a.sag2 && (cap.sumFv >= std::fabs(a.SF2) || (a.sag2 == 0 && a.hog2 < 0));
    // A moment that reverses: the same plates and bolts turned over carry the hogging moment with
    // the position's shear, as the design check checks them.
    const std::vector<ReversedAction> reversed = reversedActions(a);
    if (!reversed.empty()) {
        const EPHogging h = EPHoggingCapacity(in, caps);
        s.reverses = true;
        s.McapHog = h.cap.Mcap;
        for (const ReversedAction& r : reversed) {
            const EPHoggingVerdict v = EPCheckHogging(in, caps, h, std::fabs(r.hog), r.sf);
            s.hogOK = s.hogOK && v.momentOK && v.shearOK;
        }
    }
    s.ok = s.sagOK && s.hogOK;
    return s;
}

EPLayoutResult EPLayOut(const EPSpliceInput& given, const SpliceActions& act)
{
    EPLayoutResult r;
    EPSpliceInput c = given;
    const int d = given.boltDiam;
    const double washer = WasherDiameter(d);
    const float endLimit = ToSingle(1.25 * EPHoleDiameter(d)); // BS 5950-1 Table 29, as the check takes it
    const auto ceilf32 = [](float v) { return static_cast<int>(std::ceil(v)); };

    // The plate a little deeper than the section, centred on it.
    if (given.plateHt == 0)
        c.plateHt = 5 * ceilf32(c.D / 5.0f) + 5;
    const double ep = EPPlateProjection(c);
    // Cross centres: the washers clear of the web welds, and 2.5d.
    const int webClear = static_cast<int>(std::ceil(ToSingle(double(c.t) + 2.0 * c.webWeld + washer)));
    const int leastCross = ceilTo(std::max<double>(webClear, 2.5 * d), 5);
    // The plate covers the flange and its welds, with the edge distance outside the bolts.
    const int flangeWide = 5 * ceilf32(c.B / 5.0f) + 5;
    // The top row as close under the top flange's weld as its washer lets it be.
    const double topRow =
        std::max<double>(WholeMmUp(ToSingle(ep + 1.0 + c.T + c.tfWeld + washer / 2.0)), double(endLimit));
    // Rows 3- at 70 mm, or closer (not under 2.5d) where more rows must fit between the flanges.
    std::vector<int> pitches;
    const int leastPitch = ceilTo(2.5 * d, 5);
    if (given.vPitch == 0)
        for (int p = std::max(70, leastPitch); p >= leastPitch; p -= 5)
            pitches.push_back(p);
    else
        pitches.push_back(given.vPitch);
    // The bottom row as close over the bottom flange's weld as its washer lets it be.
    const int botClear =
        static_cast<int>(std::trunc(ToSingle(double(c.D) + ep - (c.bfWeld + double(c.T) + washer / 2.0))));
    const double lowestRow = std::min<double>(botClear, std::floor(c.plateHt - double(endLimit)));

    const std::vector<int> thicknesses =
        given.plateThk == 0 ? plateSeriesFrom(RoundUpPlateThickness(c.T)) : std::vector<int>{given.plateThk};
    std::vector<int> pairs;
    if (given.pairs == 0)
        for (int n = 2; n <= kEPMaxPairs; ++n)
            pairs.push_back(n);
    else
        pairs.push_back(given.pairs);

    bool detailed = false; // some candidate passed the detailing rules
    EPSpliceInput least{}, strongest{}, strongestHog{};
    bool haveLeast = false;
    EPLayoutStrength best, bestHog; // bestHog: of the layouts that carry the sagging actions
    bool sagCarried = false;
    int mostPairsFitting = 0, closestPitch = pitches.front();
    for (int thk : thicknesses) {
        // BS 5950-1 6.2.2.5: no bolt further than 11te from an edge of the plate. The bolts spread
        // across the plate as far as that needs; the outer rows on the 5 mm step, or to the whole
        // millimetre where the step would take them too far from the plate's ends.
        const float maxEdge = MaxEdgeOf(float(thk), TStlGrade::S275, QString()).limit;
        if (given.hPitch == 0) {
            const int wide = given.plateWid > 0 ? given.plateWid : flangeWide;
            c.hPitch = std::max(leastCross, ceilTo(wide - 2.0 * double(maxEdge), 5));
        }
        if (given.plateWid == 0)
            c.plateWid = std::max(flangeWide, ceilTo(c.hPitch + 2.0 * endLimit, 5));
        if (given.bolt1Down == 0) {
            c.bolt1Down = ceilTo(topRow, 5);
            if (float(c.bolt1Down) > maxEdge)
                c.bolt1Down = static_cast<int>(std::ceil(topRow - 1e-9));
        }
        int lowest = floorTo(lowestRow, 5);
        if (float(c.plateHt - lowest) > maxEdge)
            lowest = static_cast<int>(std::floor(lowestRow + 1e-9));
        for (int n : pairs) {
            // With two pairs or fewer there are no rows 3-: the pitch is the first candidate's.
            for (std::size_t k = 0; k < (n > 2 ? pitches.size() : 1); ++k) {
                c.plateThk = thk;
                c.pairs = n;
                c.vPitch = pitches[k];
                if (given.bolt2Down == 0)
                    c.bolt2Down = n >= 2 ? lowest - (n - 2) * c.vPitch : lowest;
                if (!haveLeast) {
                    least = c;
                    haveLeast = true;
                }
                if (!EPCheckDetailing(c).allOK())
                    continue;
                detailed = true;
                if (n >= mostPairsFitting) {
                    closestPitch = n > mostPairsFitting ? c.vPitch : std::min(closestPitch, c.vPitch);
                    mostPairsFitting = n;
                }
                const EPLayoutStrength s = EPStrengthAtPositions(c, act);
                if (s.ok) {
                    r.ok = true;
                    r.in = c;
                    return r;
                }
                if (s.Mcap > best.Mcap || (s.Mcap == best.Mcap && s.sumFv > best.sumFv)) {
                    best = s;
                    strongest = c;
                }
                // Carries the sagging actions but not the hogging moment turned over.
                if (s.sagOK && (!sagCarried || s.McapHog > bestHog.McapHog)) {
                    bestHog = s;
                    strongestHog = c;
                }
                sagCarried = sagCarried || s.sagOK;
            }
        }
    }

    if (!detailed) {
        // The least layout fails a detailing rule no more rows or plate mends: the rule, with the
        // size it needs and the size there is.
        r.why << QStringLiteral("No end plate layout within the program's limits passes the detailing "
                                "rules with M") +
                     QString::number(d) + QStringLiteral(" bolts") +
                     (given.pairs > 0
                          ? QStringLiteral(" in ") + QString::number(given.pairs) + QStringLiteral(" pairs")
                          : QString()) +
                     QStringLiteral("; the least layout (plate ") + QString::number(least.plateHt) +
                     QStringLiteral(" high x ") + QString::number(least.plateWid) +
                     QStringLiteral(" wide, bolts at ") + QString::number(least.hPitch) +
                     QStringLiteral(" mm cross centres, rows ") + QString::number(least.bolt1Down) +
                     QStringLiteral(" and ") + QString::number(EPLowestRow(least)) +
                     QStringLiteral(" mm down) fails:") + kFail;
        for (const QString& line : EPDetailingLines(least, EPCheckDetailing(least)))
            if (line.contains(QLatin1String("FAIL")))
                r.why << QStringLiteral("<!>") + line;
        return r;
    }
    if (sagCarried) {
        // Layouts carry the sagging actions, none of them the hogging moment of another load pattern
        // as well: a layout sized for one sense only is not laid out. The strongest turned over.
        double hog = 0, hogShear = 0;
        bool larger = false;
        for (const ReversedAction& ra : reversedActions(act)) {
            hog = std::max(hog, std::fabs(ra.hog));
            hogShear = std::max(hogShear, std::fabs(ra.sf));
            larger = larger || ra.larger;
        }
        const double sag = designSagging(act);
        const EPBoltCaps hogCaps = EPBoltCapacities(strongestHog);
        const EPHogging h = EPHoggingCapacity(strongestHog, hogCaps);
        r.why << QStringLiteral("No end plate layout within the program's limits carries the hogging moment "
                                "of ") +
                     splfmt::Action(hog) +
                     (larger
                          ? QStringLiteral(" kNm at the splice") +
                                (sag > 0
                                     ? QStringLiteral(" as well as the sagging of ") + splfmt::Action(sag) +
                                           QStringLiteral(" kNm another load pattern puts on it")
                                     : QString()) +
                                QStringLiteral(": the strongest turned over, ")
                          : QStringLiteral(" kNm that another load pattern puts on the splice as well as the "
                                           "sagging actions: the strongest turned over, ")) +
                     QString::number(strongestHog.pairs) + QStringLiteral(" pairs of M") +
                     QString::number(d) + QStringLiteral(" bolts in a ") +
                     QString::number(strongestHog.plateThk) + QStringLiteral(" mm plate, has ") +
                     (double(bestHog.McapHog) < hog
                          ? QStringLiteral("a hogging moment capacity of ") +
                                shortfall(bestHog.McapHog, hog, " kNm")
                          : QStringLiteral("too little shear (") + splfmt::Action(hogShear) +
                                QStringLiteral(" kN) with its rows loaded as the hogging moment needs")) +
                     kFail;
        // Turned over, the top flange's nominal weld may cap the bolt tension whatever the rows.
        if (!h.weldFullStrength && h.Fw < h.Pc)
            r.why << QStringLiteral("<!>Turned over, the top flange's ") +
                         QString::number(strongestHog.tfWeld) +
                         QStringLiteral(" mm fillet weld (below T/1.4 = ") + splfmt::F1(h.weldFull) +
                         QStringLiteral(" mm, not full strength) limits the total bolt tension to ") +
                         splfmt::A(h.Fw) + QStringLiteral(" kN, whatever the rows and plate");
    } else {
        // Every layout that fits falls short of the sagging actions: the strongest of them.
        const double M = designSagging(act), V = designShear(act);
        QString carries;
        if (best.Mcap < M)
            carries = QStringLiteral("a sagging moment capacity of ") + shortfall(best.Mcap, M, " kNm");
        if (best.sumFv < V)
            carries += (carries.isEmpty() ? QString() : QStringLiteral(" and ")) +
                       QStringLiteral("a shear capacity of ") + shortfall(best.sumFv, V, " kN");
        if (carries.isEmpty()) // the rows loaded as far as the moment needs leave too little shear
            carries = QStringLiteral("too little shear with its rows loaded as the moment needs");
        r.why << QStringLiteral("No end plate layout within the program's limits carries the design actions: "
                                "the strongest, ") +
                     QString::number(strongest.pairs) + QStringLiteral(" pairs of M") + QString::number(d) +
                     QStringLiteral(" bolts in a ") + QString::number(strongest.plateThk) +
                     QStringLiteral(" mm plate, has ") + carries + kFail;
        // The other sense, where a load pattern hogs the splice: named, though no layout reaches
        // its check.
        double hog = 0;
        for (const ReversedAction& ra : reversedActions(act))
            hog = std::max(hog, std::fabs(ra.hog));
        if (hog > 0)
            r.why << QStringLiteral("<!>Another load pattern hogs the splice as well: a hogging moment of ") +
                         splfmt::Action(hog) + QStringLiteral(" kNm, for the plates turned over to carry");
    }
    const int thickest = given.plateThk > 0 ? given.plateThk : thicknesses.back();
    r.why << QStringLiteral("<!>Limits: ") +
                 (given.pairs > 0 ? QString::number(given.pairs) + QStringLiteral(" pairs as given")
                  : mostPairsFitting >= kEPMaxPairs
                      ? QString::number(kEPMaxPairs) + QStringLiteral(" pairs, the most the row tables take")
                      : QString::number(mostPairsFitting) +
                            QStringLiteral(" pairs, as many as fit between the flange welds at ") +
                            QString::number(closestPitch) +
                            QStringLiteral(" mm pitch (the row tables take ") + QString::number(kEPMaxPairs) +
                            QStringLiteral(")")) +
                 QStringLiteral("; ") +
                 (given.plateThk > 0 ? QString::number(given.plateThk) + QStringLiteral(" mm plate as given")
                                     : QStringLiteral("plates up to ") + QString::number(thickest) +
                                           QStringLiteral(" mm thick"));
    return r;
}

// ---- Flange plate ---------------------------------------------------------------------------------

SpliceMaxEdge FPFlangeMaxEdge(const FPSizes& s, const FPLayoutSection& sec)
{
    return ThinnerOuterPart(
        MaxEdgeOf(float(s.PlateThk), TStlGrade::S275, QStringLiteral("flange plate")),
        MaxEdgeOf(sec.T, sec.s355 ? TStlGrade::S355 : TStlGrade::S275, QStringLiteral("beam flange")));
}

SpliceMaxEdge FPWebMaxEdge(const FPSizes& s)
{
    return MaxEdgeOf(float(s.WPThk), TStlGrade::S275, QStringLiteral("web plates"));
}

std::vector<SpliceEdgeDistance> FPFlangeEdgeDistances(const FPSizes& s, const FPLayoutSection& sec)
{
    const int n = s.BoltPairs;
    return {{QStringLiteral("Flange plate bolt edge distance"),
             ToSingle((double(s.PlateWid) - s.BoltHPitch) / 2.0)},
            {QStringLiteral("Flange bolt edge distance"),
             ToSingle((SingleFigureValue(sec.B) - s.BoltHPitch) / 2.0)},
            {QStringLiteral("Flange plate bolt end distance"),
             ToSingle((double(s.PlateLen) - 2.0 * (n - 1) * s.BoltLPitch - s.Bolt1Pitch) / 2.0)},
            {QStringLiteral("Flange bolt end distance"), static_cast<float>(s.Bolt1Pitch) / 2.0f}};
}

std::vector<SpliceEdgeDistance> FPWebEdgeDistances(const FPSizes& s)
{
    return {{QStringLiteral("Web plate bolt end distance H"),
             static_cast<float>(s.WPWid - s.WPBoltHPitch) / 2.0f},
            {QStringLiteral("Web plate bolt end distance V"),
             ToSingle((double(s.WPHt) - (s.WPBoltPairs - 1.0) * s.WPBoltVPitch) / 2.0)},
            {QStringLiteral("Web bolt end clearance"), static_cast<float>(s.WPBoltHPitch) / 2.0f}};
}

QStringList FPDetailingFailures(const FPSizes& s, const FPLayoutSection& sec, const SpliceActions& act)
{
    QStringList out;
    const auto mm = [](double v) { return splfmt::T(v) + QStringLiteral(" mm"); };
    const auto rule = [&](bool pass, const QString& what, double v, double limit, const QString& limitName) {
        if (!pass)
            out << what + QStringLiteral(" ") + mm(v) + QStringLiteral(" < ") + limitName +
                       QStringLiteral(" = ") + mm(limit);
    };
    const int hole = fpsplice::HoleDiameter(s.BoltDiam);
    const float minEdge = 1.25f * static_cast<float>(hole);
    const int washer = WasherDiameter(s.BoltDiam);
    const int n = s.BoltPairs;
    const float endPlate =
        static_cast<float>(double(s.PlateLen) - 2.0 * (n - 1) * s.BoltLPitch - s.Bolt1Pitch) / 2.0f;
    const float endFlange = static_cast<float>(s.Bolt1Pitch) / 2.0f;
    const float edgePlate = static_cast<float>(double(s.PlateWid) - s.BoltHPitch) / 2.0f;
    const float edgeFlange = ToSingle((SingleFigureValue(sec.B) - s.BoltHPitch) / 2.0);
    const QString edge = QStringLiteral("1.25D<\\>h</>");

    const float lw = std::ceil(sec.t + 2.0f * sec.r + static_cast<float>(washer));
    rule(static_cast<float>(s.BoltHPitch) >= lw, QStringLiteral("flange bolt cross centres"), s.BoltHPitch,
         lw, QStringLiteral("the washers clear of the web's roots"));
    rule(edgePlate >= minEdge, QStringLiteral("flange plate bolt edge distance"), edgePlate, minEdge, edge);
    rule(edgeFlange >= minEdge, QStringLiteral("flange bolt edge distance"), edgeFlange, minEdge, edge);
    rule(endPlate >= minEdge, QStringLiteral("flange plate bolt end distance"), endPlate, minEdge, edge);
    rule(endFlange >= minEdge, QStringLiteral("flange bolt end distance"), endFlange, minEdge, edge);
    rule(static_cast<float>(s.BoltLPitch) >= 2.5f * s.BoltDiam, QStringLiteral("flange bolt spacing"),
         s.BoltLPitch, 2.5f * s.BoltDiam, QStringLiteral("2.5D"));
    out << MaxEdgeFailures(FPFlangeEdgeDistances(s, sec), FPFlangeMaxEdge(s, sec));

    const float Dw = static_cast<float>(s.WPBoltDiam);
    if (!(sec.d >= static_cast<float>(s.WPHt))) {
        const QString off = fpsplice::WebPlateOffFlatWeb(sec.D, sec.T, sec.r, s.WPHt);
        out << QStringLiteral("web plate height ") + mm(s.WPHt) + QStringLiteral(" > d = ") +
                   splfmt::F1(sec.d) + QStringLiteral(" mm") +
                   (off.isEmpty() ? QString() : QStringLiteral(": ") + off);
    }
    rule(static_cast<float>(s.WPWid - s.WPBoltHPitch) / 2.0f >= 2.0f * Dw,
         QStringLiteral("web plate bolt end distance H"), (s.WPWid - s.WPBoltHPitch) / 2.0, 2.0f * Dw,
         QStringLiteral("2.0D"));
    const float endV = static_cast<float>(double(s.WPHt) - (s.WPBoltPairs - 1.0) * s.WPBoltVPitch) / 2.0f;
    rule(endV >= 2.0f * Dw, QStringLiteral("web plate bolt end distance V"), endV, 2.0f * Dw,
         QStringLiteral("2.0D"));
    rule(static_cast<float>(s.WPBoltVPitch) >= 2.5f * Dw, QStringLiteral("web plate bolt pitch"),
         s.WPBoltVPitch, 2.5f * Dw, QStringLiteral("2.5D"));
    rule(static_cast<float>(s.WPBoltHPitch) / 2.0f >= 2.0f * Dw, QStringLiteral("web bolt end clearance"),
         s.WPBoltHPitch / 2.0, 2.0f * Dw, QStringLiteral("2.0D"));
    out << MaxEdgeFailures(FPWebEdgeDistances(s), FPWebMaxEdge(s));

    if (act.beamOwned) {
        const float l = static_cast<float>(s.PlateLen) / 1000.0f;
        const auto within = [&](float x) { return !(l > x || act.span - l < x); };
        const auto position = [&](float x) {
            if (!within(x))
                out << QStringLiteral("flange plate length ") + mm(s.PlateLen) +
                           QStringLiteral(" reaches past a support from the splice at ") +
                           splfmt::Position(x) + QStringLiteral(" m");
        };
        position(act.xPos1);
        if (act.xPos2 > 0)
            position(act.xPos2);
    }
    return out;
}

bool FPFlangeStrengthOK(const FPSizes& s, const FPLayoutSection& sec, const SpliceActions& act, float* Mcap)
{
    using namespace fpsplice;
    FlangeInput fi;
    fi.depth = sec.D;
    fi.width = sec.B;
    fi.flangeT = sec.T;
    fi.beamS355 = sec.s355;
    fi.plateLen = s.PlateLen;
    fi.plateWid = s.PlateWid;
    fi.plateThk = s.PlateThk;
    fi.boltDiam = s.BoltDiam;
    fi.boltHPitch = s.BoltHPitch;
    fi.bolt1Pitch = s.Bolt1Pitch;
    fi.edgeClrPlate = static_cast<float>(double(s.PlateWid) - s.BoltHPitch) / 2.0f;
    const FlangeCapacities c = FlangeCapacity(fi);

    FlangeBoltInput bi;
    bi.boltDiam = s.BoltDiam;
    bi.At = BoltTensileArea(s.BoltDiam);
    bi.bolt109 = s.bolt109;
    bi.beamS355 = sec.s355;
    bi.flangeT = sec.T;
    bi.plateThk = s.PlateThk;
    bi.pairs = s.BoltPairs;
    bi.lPitch = s.BoltLPitch;
    bi.endClrFlange = static_cast<float>(s.Bolt1Pitch) / 2.0f;
    bi.endClrPlate =
        static_cast<float>(double(s.PlateLen) - 2.0 * (s.BoltPairs - 1) * s.BoltLPitch - s.Bolt1Pitch) / 2.0f;
    const FlangeBoltGroup g = FlangeBolts(bi);

    // As the design check: the four tension capacities, the plate's block shear, the bolt groups.
    float Pax = c.PaxTension;
    if (c.governs == FlangeGov::BlockShear)
        Pax = c.Pr;
    for (float G : {g.GsReduced, g.Gf, g.Gp})
        if (!(G >= Pax))
            Pax = G;
    const float BMUlt = Pax * c.LA / 1000.0f;
    if (Mcap)
        *Mcap = BMUlt;
    if (!act.beamOwned)
        return true;
    const double M = designMoment(act);
    const double force = FlangeForce(M, sec.D, sec.T);
    return c.PaxTension >= force && force <= c.Pr && BMUlt >= M;
}

bool FPWebStrengthOK(const FPSizes& s, const FPLayoutSection& sec, const SpliceActions& act, float* Vcap)
{
    using namespace fpsplice;
    const double V = designShear(act);
    WebPlateInput wi;
    wi.wid = s.WPWid;
    wi.ht = s.WPHt;
    wi.thk = s.WPThk;
    wi.boltDiam = s.WPBoltDiam;
    wi.pairs = s.WPBoltPairs;
    wi.vPitch = s.WPBoltVPitch;
    wi.hPitch = s.WPBoltHPitch;
    const WebPlateShear p = WebPlates(wi);
    WebBoltInput bi;
    bi.boltDiam = s.WPBoltDiam;
    bi.At = BoltTensileArea(s.WPBoltDiam);
    bi.bolt109 = s.bolt109;
    bi.beamS355 = sec.s355;
    bi.webT = sec.t;
    bi.plateThk = s.WPThk;
    bi.pairs = s.WPBoltPairs;
    bi.vPitch = s.WPBoltVPitch;
    bi.hPitch = s.WPBoltHPitch;
    bi.shear = V;
    const WebBoltGroup g = WebBolts(bi);
    if (Vcap)
        *Vcap = std::min({p.Vc, p.Pr, static_cast<float>(g.capacity)});
    if (!act.beamOwned)
        return true;
    return p.Vc >= V && p.Pr >= V && g.Pw >= g.u;
}

namespace
{

// The flange detailing failures only (rules of the flange, its bolts and the plate's length).
QStringList flangeFailures(const FPSizes& s, const FPLayoutSection& sec, const SpliceActions& act)
{
    QStringList out;
    for (const QString& f : FPDetailingFailures(s, sec, act))
        if (!f.startsWith(QLatin1String("web")))
            out << f;
    return out;
}
QStringList webFailures(const FPSizes& s, const FPLayoutSection& sec)
{
    QStringList out;
    for (const QString& f : FPDetailingFailures(s, sec, SpliceActions{}))
        if (f.startsWith(QLatin1String("web")))
            out << f;
    return out;
}

// The moment the beam flanges carry across the joint at most (the smaller of their gross and net
// tension capacities, 4.6.1 and 3.4.3, over the lever arm D - T), kNm.
float beamFlangeMoment(const FPLayoutSection& sec, int boltDiam)
{
    fpsplice::FlangeInput fi;
    fi.depth = sec.D;
    fi.width = sec.B;
    fi.flangeT = sec.T;
    fi.beamS355 = sec.s355;
    fi.boltDiam = boltDiam;
    const fpsplice::FlangeCapacities c = fpsplice::FlangeCapacity(fi);
    return std::min(c.Cf, c.Cfn) * c.LA / 1000.0f;
}

QString boltsText(int pairs, int diam, const char* where)
{
    return QString::number(pairs) + QStringLiteral(" pairs of M") + QString::number(diam) +
           QStringLiteral(" bolts ") + QLatin1String(where);
}

} // namespace

FPLayoutResult FPLayOut(const FPSizes& given, const FPLayoutSection& sec, const SpliceActions& act)
{
    FPLayoutResult r;
    FPSizes c = given;

    // ---- The flange plates and their bolts.
    const int hole = fpsplice::HoleDiameter(given.BoltDiam);
    const float minEdge = 1.25f * static_cast<float>(hole);
    // Cross centres as close as the washers clear the web's roots, on the 5 mm step, or to the whole
    // millimetre where the step would leave the flange too narrow for the edge distances.
    const float lw = std::ceil(sec.t + 2.0f * sec.r + static_cast<float>(WasherDiameter(given.BoltDiam)));
    // On the step where it fits the flange with its edge distances, else to the whole millimetre.
    const auto crossCentres = [&](double least) {
        const int stepped = ceilTo(least, 5);
        return static_cast<float>(stepped) + 2.0f * minEdge > sec.B
                   ? static_cast<int>(std::ceil(least - 1e-9))
                   : stepped;
    };
    if (given.BoltHPitch == 0)
        c.BoltHPitch = crossCentres(lw);
    // The plate as wide as the flange (to 10 mm below), with the edge distance outside the bolts.
    const auto plateWidth = [&] {
        return std::max(10 * static_cast<int>(sec.B / 10.0f), ceilTo(c.BoltHPitch + 2.0 * minEdge, 10));
    };
    if (given.PlateWid == 0)
        c.PlateWid = plateWidth();
    if (given.Bolt1Pitch == 0)
        c.Bolt1Pitch = std::max(80, ceilTo(2.0 * minEdge, 5));
    if (given.BoltLPitch == 0)
        c.BoltLPitch = std::max(80, ceilTo(2.5 * given.BoltDiam, 5));
    const std::vector<int> thicknesses =
        given.PlateThk == 0 ? plateSeriesFrom(12) : std::vector<int>{given.PlateThk};
    std::vector<int> pairs;
    if (given.BoltPairs == 0)
        for (int n = 2; n <= kFPMaxPairs; ++n)
            pairs.push_back(n);
    else
        pairs.push_back(given.BoltPairs);
    const auto lengthFor = [&](int n) {
        return std::max(320, ceilTo(c.Bolt1Pitch + 2.0 * (n - 1) * c.BoltLPitch + 2.0 * minEdge, 10));
    };

    // A flange too narrow for the bolts: their washers clear of the web's roots and their edge
    // distances need more than its width.
    if (given.BoltHPitch == 0 && static_cast<float>(c.BoltHPitch) + 2.0f * minEdge > sec.B) {
        r.why << QStringLiteral("No flange plate layout within the program's limits passes the detailing "
                                "rules: the flange, ") +
                     splfmt::F1(sec.B) + QStringLiteral(" mm wide, is too narrow for M") +
                     QString::number(given.BoltDiam) + QStringLiteral(" flange bolts") + kFail;
        r.why << QStringLiteral("<!>Their washers need cross centres of at least ") +
                     QString::number(c.BoltHPitch) +
                     QStringLiteral(" mm, clear of the web's roots, and edge distances of 1.25D<\\>h</> = ") +
                     splfmt::T(minEdge) + QStringLiteral(" mm: ") + splfmt::T(c.BoltHPitch + 2.0 * minEdge) +
                     QStringLiteral(" mm in all");
    }
    bool flangeDone = !r.why.isEmpty(), flangeDetailed = false;
    FPSizes flangeLeast{}, flangeBest{};
    bool haveLeast = false;
    float bestM = -1;
    int mostPairsFitting = 0;
    for (int thk : flangeDone ? std::vector<int>{} : thicknesses) {
        c.PlateThk = thk;
        // BS 5950-1 6.2.2.5: the bolts no further than 11te from the edges of the plate and the
        // flange: cross centres wide enough for the flange, the plate no wider than its bolts hold.
        if (given.BoltHPitch == 0) {
            const double wide = given.PlateWid > 0 ? std::max<double>(sec.B, given.PlateWid) : sec.B;
            c.BoltHPitch = crossCentres(std::max<double>(lw, wide - 2.0 * FPFlangeMaxEdge(c, sec).limit));
        }
        if (given.PlateWid == 0)
            c.PlateWid = plateWidth();
        for (int n : pairs) {
            c.PlateThk = thk;
            c.BoltPairs = n;
            if (given.PlateLen == 0)
                c.PlateLen = lengthFor(n);
            if (!haveLeast) {
                flangeLeast = c;
                haveLeast = true;
            }
            if (!flangeFailures(c, sec, act).isEmpty())
                continue;
            flangeDetailed = true;
            mostPairsFitting = std::max(mostPairsFitting, n);
            float M = 0;
            if (FPFlangeStrengthOK(c, sec, act, &M)) {
                flangeDone = true;
                break;
            }
            if (M > bestM) {
                bestM = M;
                flangeBest = c;
            }
        }
        if (flangeDone)
            break;
    }
    if (!flangeDone) {
        if (!flangeDetailed) {
            r.why << QStringLiteral("No flange plate layout within the program's limits passes the detailing "
                                    "rules with M") +
                         QString::number(given.BoltDiam) + QStringLiteral(" flange bolts; the least, ") +
                         QString::number(flangeLeast.PlateLen) + QStringLiteral(" x ") +
                         QString::number(flangeLeast.PlateWid) + QStringLiteral(" mm plates with ") +
                         boltsText(flangeLeast.BoltPairs, given.BoltDiam, "at ") +
                         QString::number(flangeLeast.BoltHPitch) + QStringLiteral(" mm cross centres, has:") +
                         kFail;
            for (const QString& f : flangeFailures(flangeLeast, sec, act))
                r.why << QStringLiteral("<!>") + f;
        } else {
            r.why << QStringLiteral("No flange plate layout within the program's limits carries the design "
                                    "moment: the strongest, ") +
                         QString::number(flangeBest.PlateLen) + QStringLiteral(" x ") +
                         QString::number(flangeBest.PlateWid) + QStringLiteral(" x ") +
                         QString::number(flangeBest.PlateThk) + QStringLiteral(" mm plates with ") +
                         boltsText(flangeBest.BoltPairs, given.BoltDiam, "a side,") +
                         QStringLiteral(" has a moment capacity of ") + momentShortfallBySense(bestM, act) +
                         kFail;
            r.why << QStringLiteral("<!>Limits: ") +
                         (given.BoltPairs > 0
                              ? QString::number(given.BoltPairs) + QStringLiteral(" pairs a side as given")
                              : QString::number(mostPairsFitting) +
                                    QStringLiteral(" pairs a side, as many as fit in a plate "
                                                   "within the span (at most ") +
                                    QString::number(kFPMaxPairs) + QStringLiteral(")")) +
                         QStringLiteral("; ") +
                         (given.PlateThk > 0
                              ? QString::number(given.PlateThk) + QStringLiteral(" mm plates as given")
                              : QStringLiteral("plates up to ") + QString::number(thicknesses.back()) +
                                    QStringLiteral(" mm thick")) +
                         QStringLiteral("; the beam flange itself carries at most ") +
                         splfmt::A(beamFlangeMoment(sec, given.BoltDiam)) + QStringLiteral(" kNm");
        }
    }

    // ---- The web plates and their bolts.
    const float Dw = static_cast<float>(given.WPBoltDiam);
    if (given.WPHt == 0)
        c.WPHt = 10 * static_cast<int>(sec.d / 10.0f);
    const int widthFrom = given.WPWid == 0 ? 10 * static_cast<int>(sec.d / 10.0f) : given.WPWid;
    // The two lines of web bolts as close to the joint as their end clearance lets them be (the
    // least eccentricity on each line).
    if (given.WPBoltHPitch == 0)
        c.WPBoltHPitch = ceilTo(4.0 * Dw, 5);
    const int heightFrom = c.WPHt;
    const std::vector<int> webThicknesses =
        given.WPThk == 0 ? plateSeriesFrom(6) : std::vector<int>{given.WPThk};
    std::vector<int> rows;
    if (given.WPBoltPairs == 0) {
        for (int n = 2; n <= kFPMaxPairs; ++n)
            rows.push_back(n);
        rows.push_back(1); // a web too shallow for two rows takes one
    } else {
        rows.push_back(given.WPBoltPairs);
    }
    bool webDone = false, webDetailed = false;
    FPSizes webLeast{}, webBest{};
    bool haveWebLeast = false;
    float bestV = -1;
    for (int thk : webThicknesses) {
        // BS 5950-1 6.2.2.5: the plate reaches no further than 11te beyond its bolts: as wide as the
        // web is deep where that holds, else as wide as the bolts hold (and not under 2d outside
        // them); one row of bolts in a plate no deeper than it holds.
        c.WPThk = thk;
        const double maxEdge = FPWebMaxEdge(c).limit;
        if (given.WPWid == 0)
            c.WPWid = std::max(ceilTo(c.WPBoltHPitch + 4.0 * Dw, 10),
                               std::min(widthFrom, floorTo(c.WPBoltHPitch + 2.0 * maxEdge, 10)));
        for (int n : rows) {
            c.WPThk = thk;
            c.WPBoltPairs = n;
            if (given.WPHt == 0)
                c.WPHt =
                    n == 1 ? std::min(heightFrom, std::max(ceilTo(4.0 * Dw, 10), floorTo(2.0 * maxEdge, 10)))
                           : heightFrom;
            // The rows spread over the plate, the outer ones at the least end distance (2d): the
            // stiffest bolt group the plate takes; one row at the middle.
            if (given.WPBoltVPitch == 0)
                c.WPBoltVPitch = n >= 2 ? floorTo((c.WPHt - 4.0 * Dw) / (n - 1), 5) : 5 * (c.WPHt / 10);
            if (!haveWebLeast) {
                webLeast = c;
                haveWebLeast = true;
            }
            if (!webFailures(c, sec).isEmpty())
                continue;
            webDetailed = true;
            float V = 0;
            if (FPWebStrengthOK(c, sec, act, &V)) {
                webDone = true;
                break;
            }
            if (V > bestV) {
                bestV = V;
                webBest = c;
            }
        }
        if (webDone)
            break;
    }
    if (!webDone) {
        if (!webDetailed) {
            r.why << QStringLiteral("No web plate layout within the program's limits passes the detailing "
                                    "rules with M") +
                         QString::number(given.WPBoltDiam) + QStringLiteral(" web bolts; the least, ") +
                         QString::number(webLeast.WPWid) + QStringLiteral(" x ") +
                         QString::number(webLeast.WPHt) + QStringLiteral(" mm plates with ") +
                         QString::number(webLeast.WPBoltPairs) +
                         (webLeast.WPBoltPairs == 1 ? QStringLiteral(" row") : QStringLiteral(" rows")) +
                         QStringLiteral(" of bolts, has:") + kFail;
            for (const QString& f : webFailures(webLeast, sec))
                r.why << QStringLiteral("<!>") + f;
        } else {
            r.why << QStringLiteral("No web plate layout within the program's limits carries the design "
                                    "shear: the strongest, ") +
                         QString::number(webBest.WPWid) + QStringLiteral(" x ") +
                         QString::number(webBest.WPHt) + QStringLiteral(" x ") +
                         QString::number(webBest.WPThk) + QStringLiteral(" mm plates with ") +
                         QString::number(webBest.WPBoltPairs) +
                         (webBest.WPBoltPairs == 1 ? QStringLiteral(" row of M")
                                                   : QStringLiteral(" rows of M")) +
                         QString::number(given.WPBoltDiam) +
                         QStringLiteral(" bolts, has a shear capacity of ") +
                         shortfall(bestV, designShear(act), " kN") + kFail;
            r.why << QStringLiteral("<!>Limits: the web plate no deeper than d = ") + splfmt::F1(sec.d) +
                         QStringLiteral(" mm; ") +
                         (given.WPThk > 0
                              ? QString::number(given.WPThk) + QStringLiteral(" mm plates as given")
                              : QStringLiteral("plates up to ") + QString::number(kLayoutMaxPlate) +
                                    QStringLiteral(" mm thick"));
        }
    }
    if (!r.why.isEmpty())
        return r;
    // The flange and the web laid out each on its own: together they pass as they did apart.
    const QStringList together = FPDetailingFailures(c, sec, act);
    r.ok = together.isEmpty();
    r.sizes = c;
    if (!r.ok) {
        r.why << QStringLiteral(
                     "No flange plate layout within the program's limits passes the detailing rules:") +
                     kFail;
        for (const QString& f : together)
            r.why << QStringLiteral("<!>") + f;
    }
    return r;
}

} // namespace vt
