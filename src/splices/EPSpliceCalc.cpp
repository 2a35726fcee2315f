#include "splices/EPSpliceCalc.h"

#include "core/NumberTextFigures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace vt
{

namespace
{

// Every named quantity is held in single precision; expressions are formed in double first.
inline float f32(double v)
{
    return static_cast<float>(v);
}

void checkPairs(const EPSpliceInput& in)
{
    if (in.pairs < 1 || in.pairs > kEPMaxPairs)
        throw std::out_of_range("bolt pairs " + std::to_string(in.pairs) + " outside 1 to " +
                                std::to_string(kEPMaxPairs));
}

} // namespace

float EPPlateProjection(const EPSpliceInput& in)
{
    return f32((double(in.plateHt) - double(in.D)) / 2.0);
}

int EPLowestRow(const EPSpliceInput& in)
{
    if (in.pairs > 2) // in 64 bits: rows and pitch may each be up to a file field's range
        return static_cast<int>(std::clamp<long long>(in.bolt2Down + (in.pairs - 2LL) * in.vPitch,
                                                      std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    if (in.pairs == 2)
        return in.bolt2Down;
    return in.bolt1Down;
}

int EPHoleDiameter(int boltDiam)
{
    return boltDiam <= 24 ? boltDiam + 2 : boltDiam + 3;
}

bool EPFillDefaults(EPSpliceInput& in)
{
    bool changed = false;
    auto fill = [&changed](int& field, int value) {
        if (field == 0) {
            field = value;
            changed = true;
        }
    };
    const auto ceilf32 = [](float v) { return static_cast<int>(std::ceil(v)); };
    fill(in.plateHt, 5 * ceilf32(in.D / 5.0f) + 5);
    fill(in.plateWid, 5 * ceilf32(in.B / 5.0f) + 5);
    fill(in.plateThk, 10 * ceilf32(in.T / 10.0f));
    fill(in.pairs, 2);
    fill(in.hPitch, 10 * ceilf32(in.B / 20.0f));
    fill(in.vPitch, 70);
    fill(in.bolt1Down, 10 * ceilf32(in.D / 60.0f));
    fill(in.bolt2Down, in.plateHt - in.bolt1Down);
    return changed;
}

EPDetailing EPCheckDetailing(const EPSpliceInput& in)
{
    EPDetailing r;
    r.washer = WasherDiameter(in.boltDiam);
    r.hole = EPHoleDiameter(in.boltDiam);
    r.ep = EPPlateProjection(in);
    r.yBot = EPLowestRow(in);
    const double halfWasher = r.washer / 2.0;

    r.depth0 = static_cast<int>(std::trunc(in.D));
    r.heightOK = r.depth0 <= in.plateHt;
    r.width0 = static_cast<int>(std::trunc(in.B));
    r.widthOK = r.width0 <= in.plateWid;

    // The washers of the outer rows must clear the flange welds.
    r.topClear = static_cast<int>(std::trunc(f32(double(r.ep) + 1.0 + in.T + in.tfWeld + halfWasher)));
    r.flangeWeldsReached = r.heightOK;
    r.topOK = r.flangeWeldsReached && r.topClear <= in.bolt1Down;
    r.botClear =
        static_cast<int>(std::trunc(f32(double(in.D) + r.ep - (in.bfWeld + double(in.T) + halfWasher))));
    r.botOK = r.flangeWeldsReached && r.yBot <= r.botClear;
    r.webClear = static_cast<int>(std::ceil(f32(double(in.t) + 2.0 * in.webWeld + r.washer)));
    r.webOK = r.webClear <= in.hPitch;

    // BS 5950-1 6.2.1.1: spacing at least 2.5d.
    r.cross = f32(2.5 * in.boltDiam);
    r.crossOK = r.cross <= float(in.hPitch);
    r.vCentres = in.bolt2Down - in.bolt1Down;
    if (in.pairs > 2)
        r.vCentres = std::min(r.vCentres, in.vPitch);
    r.vertOK = float(r.vCentres) >= r.cross;

    // BS 5950-1 6.2.2.4 and Table 29: edge and end distances at least 1.25 D_h (rolled,
    // machine-flame cut or planed edges).
    r.endLimit = f32(1.25 * r.hole);
    r.edge = f32((double(in.plateWid) - in.hPitch) / 2.0);
    r.edgeOK = r.edge >= r.endLimit;
    r.topEnd = in.bolt1Down;
    r.topEndOK = float(r.topEnd) >= r.endLimit;
    r.botEnd = in.plateHt - r.yBot;
    r.botEndOK = float(r.botEnd) >= r.endLimit;
    // BS 5950-1 6.2.2.5: and at most 11te of the (S275) end plate.
    r.maxEdge = MaxEdgeOf(float(in.plateThk), TStlGrade::S275, QStringLiteral("end plate"));
    r.maxEdgeOK = true;
    for (const SpliceEdgeDistance& e : EPEdgeDistances(r))
        r.maxEdgeOK = r.maxEdgeOK && WithinMaxEdge(e.value, r.maxEdge);

    r.pairsOK = in.pairs <= kEPMaxPairs;
    return r;
}

std::vector<SpliceEdgeDistance> EPEdgeDistances(const EPDetailing& d)
{
    return {{QStringLiteral("Bolt edge distance"), d.edge},
            {QStringLiteral("Top bolt end distance"), float(d.topEnd)},
            {QStringLiteral("Bottom bolt end distance"), float(d.botEnd)}};
}

EPBoltCaps EPBoltCapacities(const EPSpliceInput& in)
{
    EPBoltCaps c;
    const auto g = static_cast<std::size_t>(in.boltGrade);
    c.At = BoltTensileArea(in.boltDiam);
    c.ps = BoltPs.at(g); // Table 30
    c.pt = BoltPt.at(g); // Table 34
    c.Ps = f32(c.ps * double(c.At) / 1000.0);
    // 6.3.3.3: bearing on the S275 plate, pbs = 460 N/mm2 (Table 32).
    const long long dtp = static_cast<long long>(in.boltDiam) * in.plateThk * 460;
    c.Pbb = f32(double(dtp) / 1000.0);
    c.pyp = SteelFy(TStlGrade::S275, float(in.plateThk));
    c.PtPrime = f32(c.pt * double(c.At) / 1000.0);
    c.Lt = f32(in.hPitch / 2.0 * std::tan(std::numbers::pi / 3.0));
    c.Ptw = f32(double(in.t) * in.pyb / 1000.0);
    return c;
}

EPTStub EPTStubGeometry(const EPSpliceInput& in)
{
    EPTStub s;
    s.ep = EPPlateProjection(in);
    s.yBot = float(EPLowestRow(in));
    s.m2 = f32((double(s.ep) + in.D) - (double(in.T) + 0.8 * in.bfWeld) - s.yBot);
    s.m1 = f32((in.hPitch - (double(in.t) + 1.6 * in.webWeld)) / 2.0);
    s.e = f32((double(in.plateWid) - in.hPitch) / 2.0);
    const float m125 = f32(1.25 * s.m1);
    s.n = s.e < m125 ? s.e : m125;
    return s;
}

EPEffLengths EPEffectiveLengths(const EPSpliceInput& in, const EPTStub& ts, float alpha)
{
    EPEffLengths L;
    L.Li = f32(2.0 * std::numbers::pi * ts.m1);
    L.Lii = f32(4.0 * ts.m1 + 1.25 * ts.e);
    L.Liii = f32(double(alpha) * ts.m1);
    // Flange condition of P207 Table 2.5: case X when g > 0.7B or T < 0.8tp (the bottom row then
    // takes the mean of patterns (ii) and (iii)), case Y otherwise.
    const float g07 = 0.7f * in.B;
    const float tp08 = f32(0.8 * in.plateThk);
    L.caseX = float(in.hPitch) > g07 || in.T < tp08;
    const float p = float(in.vPitch);
    if (L.caseX) {
        L.Lbot = std::min(L.Li, std::max(L.Lii, f32((double(L.Lii) + L.Liii) / 2.0)));
        L.Gbot = f32(std::max(L.Lii / 2.0, L.Liii / 2.0) + p / 2.0);
    } else {
        L.Lbot = std::min(L.Li, std::max(L.Lii, L.Liii));
        L.Gbot = f32(std::max(L.Lii / 2.0, double(L.Liii) - L.Lii / 2.0) + p / 2.0);
    }
    L.Lother = std::min(L.Li, L.Lii);
    L.Gint = p;
    L.Gend = f32(L.Lii / 2.0 + p / 2.0);
    return L;
}

namespace
{

// The row and group resistances of P207 for the tension rows 1 to pairs - 1, with the effective
// length `leff(j, k)` and the web length `webLen(j, k)` of the group of rows j to k.
template <class Leff, class WebLen>
EPRowTables rowResistances(const EPSpliceInput& in, const EPBoltCaps& caps, const EPTStub& ts, Leff leff,
                           WebLen webLen)
{
    checkPairs(in);
    EPRowTables t;
    t.rows = in.pairs - 1;
    t.fM = f32(double(in.plateThk) * double(in.plateThk) * caps.pyp / 4000.0);
    const double m = ts.m1, n = ts.n, Pt = caps.PtPrime;
    // P207 T-stub modes: 1 plate yield, 2 plate yield with bolt failure, 3 bolt failure; the
    // web in tension over the rows' spacing + 2 Lt.
    auto group = [&](int j, int k) {
        const int N = k - j + 1;
        t.Leff[j][k] = leff(j, k);
        t.Mp[j][k] = f32(double(t.Leff[j][k]) * t.fM);
        t.P1[j][k] = f32(4.0 * t.Mp[j][k] / m);
        t.P2[j][k] = f32((2.0 * t.Mp[j][k] + 2.0 * n * N * Pt) / (m + n));
        t.P3[j][k] = f32(2.0 * N * Pt);
        t.Lweb[j][k] = webLen(j, k);
        t.Pweb[j][k] = f32(double(t.Lweb[j][k]) * caps.Ptw);
    };
    for (int k = 1; k <= t.rows; ++k)
        for (int j = k; j >= 1; --j)
            group(j, k);
    for (int k = 1; k <= t.rows; ++k)
        for (int j = 1; j <= k; ++j) {
            float r = std::min({t.P1[j][k], t.P2[j][k], t.P3[j][k]});
            // The web next to the tension flange (groups with row 1) is not checked.
            if (j > 1)
                r = std::min(r, t.Pweb[j][k]);
            t.Pr[j][k] = r;
        }
    // P207: a row's potential resistance is the least of the row alone and of every group
    // ending at it less the same group without it.
    for (int k = 1; k <= t.rows; ++k)
        t.Pt[k] = t.Pr[k][k];
    for (int k = 2; k <= t.rows; ++k)
        for (int j = 1; j < k; ++j)
            t.Pt[k] = std::min(t.Pt[k], f32(double(t.Pr[j][k]) - t.Pr[j][k - 1]));
    return t;
}

} // namespace

EPRowTables EPRowResistances(const EPSpliceInput& in, const EPBoltCaps& caps, const EPTStub& ts,
                             const EPEffLengths& len)
{
    const double p = in.vPitch;
    const auto leff = [&](int j, int k) {
        if (j == k)
            return k == 1 ? len.Lbot : len.Lother;
        const double inner = (k - j - 1) * p;
        return f32(j == 1 ? len.Gbot + double(len.Gend) + inner : 2.0 * len.Gend + inner);
    };
    const auto web = [&](int j, int k) { return f32((k - j) * p + 2.0 * caps.Lt); };
    return rowResistances(in, caps, ts, leff, web);
}

std::vector<float> EPLeverArms(const EPSpliceInput& in, const EPTStub& ts)
{
    checkPairs(in);
    const float yc = f32(double(ts.ep) + in.T / 2.0);
    std::vector<float> la(static_cast<std::size_t>(in.pairs));
    for (int k = 1; k <= in.pairs; ++k)
        la[static_cast<std::size_t>(k - 1)] =
            k == in.pairs ? f32(double(in.bolt1Down) - yc)
                          : f32(double(in.bolt2Down) - yc + double(in.pairs - k - 1) * in.vPitch);
    return la;
}

EPRowShear EPRowShearCapacity(const EPBoltCaps& caps, float Fr)
{
    EPRowShear s;
    s.factor = Fr > 0 ? 0.4f : 1.0f;
    if (caps.Pbb < f32(double(s.factor) * caps.Ps)) {
        s.bearing = true;
        s.Fv = f32(2.0 * caps.Pbb);
    } else {
        s.Fv = f32(2.0 * s.factor * caps.Ps);
    }
    return s;
}

namespace
{

// Row tension before the compression and moment limits: P_t[1] for the bottom row, the smaller of
// P_t[k] and the triangular limit P_t[1] LA_k/LA_1 above it.
float rowTension(const EPRowTables& rt, const std::vector<float>& la, int k, bool& elastic)
{
    elastic = false;
    const auto at = [](int i) { return static_cast<std::size_t>(i); };
    if (k == 1)
        return rt.Pt.at(1);
    const float limit = f32(double(rt.Pt.at(1)) * la[at(k - 1)] / la[0]);
    const float ptk = rt.Pt.at(at(k));
    if (ptk > limit) {
        elastic = true;
        return limit;
    }
    return ptk;
}

} // namespace

namespace
{

// The rows of the capacity table, loaded from row 1 with the lever arms `la` (index 0 is row 1),
// each within what is left of c.Pc.
void capacityRows(EPCapacity& c, const std::vector<float>& la, const EPBoltCaps& caps, const EPRowTables& rt,
                  int pairs)
{
    c.elasticBase = rt.Pt.at(1);
    float C = c.Pc;
    for (int k = 1; k <= pairs; ++k) {
        EPCapacityRow row;
        row.LA = la[static_cast<std::size_t>(k - 1)];
        row.Fr = rowTension(rt, la, k, row.elastic);
        if (row.Fr > C) {
            row.Fr = C;
            row.compression = true;
        }
        c.sumFr = f32(double(c.sumFr) + row.Fr);
        row.Mr = f32(double(row.LA) * row.Fr / 1000.0);
        c.Mcap = f32(double(c.Mcap) + row.Mr);
        const EPRowShear s = EPRowShearCapacity(caps, row.Fr);
        row.bearing = s.bearing;
        row.factor = s.factor;
        row.Fv = s.Fv;
        c.sumFv = f32(double(c.sumFv) + row.Fv);
        C = f32(double(C) - row.Fr);
        c.anyElastic = c.anyElastic || row.elastic;
        c.anyCompression = c.anyCompression || row.compression;
        c.rows.push_back(row);
    }
}

} // namespace

EPCapacity EPMomentShearCapacity(const EPSpliceInput& in, const EPBoltCaps& caps, const EPTStub& ts,
                                 const EPRowTables& rt)
{
    EPCapacity c;
    const std::vector<float> la = EPLeverArms(in, ts);
    c.yc = f32(double(ts.ep) + in.T / 2.0);
    c.bc = std::min(in.B, float(in.plateWid));
    // P207: the compression flange, 1.4 py b T, allowing for strain hardening and dispersion.
    c.Pc = f32(1.4 * in.pyb * double(c.bc) * in.T / 1000.0);
    capacityRows(c, la, caps, rt, in.pairs);
    return c;
}

EPHogging EPHoggingCapacity(const EPSpliceInput& in, const EPBoltCaps& caps)
{
    checkPairs(in);
    EPHogging h;
    // Row positions from the top of the plate, row 1 the top pair.
    h.y.resize(static_cast<std::size_t>(in.pairs));
    for (int k = 1; k <= in.pairs; ++k)
        h.y[static_cast<std::size_t>(k - 1)] =
            k == 1 ? float(in.bolt1Down) : float(in.bolt2Down) + float(k - 2) * float(in.vPitch);
    // The T-stub of the top row: m2 to 20% into the top flange weld.
    EPTStub& ts = h.ts;
    ts.ep = EPPlateProjection(in);
    ts.yBot = h.y[0];
    ts.m2 = f32(double(h.y[0]) - (double(ts.ep) + in.T + 0.8 * in.tfWeld));
    ts.m1 = f32((in.hPitch - (double(in.t) + 1.6 * in.webWeld)) / 2.0);
    ts.e = f32((double(in.plateWid) - in.hPitch) / 2.0);
    const float m125 = f32(1.25 * ts.m1);
    ts.n = ts.e < m125 ? ts.e : m125;
    h.alpha = EPAlphaCoefficient(ts.m1, ts.m2, ts.e, h.lambda1, h.lambda2);
    // P207 Tables 2.4 to 2.6 with the spacing of the rows in each group (the top two rows are
    // bolt2Down - bolt1Down apart, the others the pitch).
    EPSpliceInput turned = in;
    turned.vPitch = in.bolt2Down - in.bolt1Down;
    h.len = EPEffectiveLengths(turned, ts, h.alpha);
    const EPEffLengths& L = h.len;
    const auto spacing = [&](int j, int k) {
        double s = 0.0;
        for (int i = j; i < k; ++i)
            s += double(h.y[static_cast<std::size_t>(i)]) - h.y[static_cast<std::size_t>(i - 1)];
        return s;
    };
    // A group's effective length: its end rows' shares (the top row's next to the flange) and the
    // spacing of its rows between them.
    const double firstEnd =
        L.caseX ? std::max(L.Lii / 2.0, L.Liii / 2.0) : std::max(L.Lii / 2.0, double(L.Liii) - L.Lii / 2.0);
    const auto leff = [&](int j, int k) {
        if (j == k)
            return k == 1 ? L.Lbot : L.Lother;
        return f32((j == 1 ? firstEnd : L.Lii / 2.0) + L.Lii / 2.0 + spacing(j, k));
    };
    const auto web = [&](int j, int k) { return f32(spacing(j, k) + 2.0 * caps.Lt); };
    h.rt = rowResistances(in, caps, ts, leff, web);

    // Compression at the centre of the bottom flange.
    EPCapacity& c = h.cap;
    c.yc = f32(double(ts.ep) + in.D - in.T / 2.0);
    c.bc = std::min(in.B, float(in.plateWid));
    h.Pc = f32(1.4 * in.pyb * double(c.bc) * in.T / 1000.0);
    // The top flange's weld: full strength where its leg is at least T/1.4 (two fillets of throat
    // 0.7s matching the flange), else BS 5950-1 6.8.7.3 with pw = 220 N/mm2 (Table 37, S275 plate)
    // along both faces of the flange, 2B - t - 2r.
    h.weldFull = f32(in.T / 1.4);
    h.weldFullStrength = float(in.tfWeld) >= h.weldFull;
    h.Lw = f32(2.0 * in.B - in.t - 2.0 * in.r);
    h.Fw = f32(kEPWeldPw * 0.7 * in.tfWeld * double(h.Lw) / 1000.0);
    c.Pc = h.weldFullStrength ? h.Pc : std::min(h.Pc, h.Fw);
    std::vector<float> la;
    for (const float y : h.y)
        la.push_back(f32(double(c.yc) - y));
    capacityRows(c, la, caps, h.rt, in.pairs);

    // The rows as printed (kEPHogDecimals): each figure rounded once, each working from its printed
    // figures.
    const auto printed = [](double v, int decimals) { return PrintedFigure(v, decimals); };
    h.ycPrinted = printed(c.yc, 2);
    h.limitPrinted = printed(c.Pc, kEPHogDecimals);
    double held = 0; // the tensions printed above the row
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        const EPCapacityRow& r = c.rows[i];
        const double LA = printed(h.ycPrinted - h.y[i], 2);
        double Fr = printed(r.Fr, kEPHogDecimals);
        if (r.compression)
            Fr = std::max(0.0, printed(h.limitPrinted - held, kEPHogDecimals));
        else if (r.elastic && i > 0 && !c.rows[0].compression && h.LAPrinted[0] > 0)
            Fr = printed(h.FrPrinted[0] * LA / h.LAPrinted[0], kEPHogDecimals);
        const double Mr = printed(Fr * LA / 1000.0, kEPHogDecimals);
        held = printed(held + Fr, kEPHogDecimals);
        h.LAPrinted.push_back(LA);
        h.FrPrinted.push_back(Fr);
        h.MrPrinted.push_back(Mr);
        h.McapPrinted = printed(h.McapPrinted + Mr, kEPHogDecimals);
    }
    return h;
}

EPActionTable EPDesignActionTable(const EPSpliceInput& in, const EPBoltCaps& caps, const EPRowTables& rt,
                                  const EPCapacity& cap, double M, double V)
{
    checkPairs(in);
    EPActionTable t;
    std::vector<float> la;
    for (const EPCapacityRow& r : cap.rows)
        la.push_back(r.LA);
    if (la.size() != static_cast<std::size_t>(in.pairs))
        throw std::out_of_range("lever arms do not match the bolt pairs");
    t.elasticBase = rt.Pt.at(1);
    // The rows' full moments summed as the capacity table sums them: the moment is carried where
    // that sum reaches it, so that the table and the capacity give one verdict.
    float carried = 0;
    bool reached = false;
    float C = cap.Pc;
    for (int k = 1; k <= in.pairs; ++k) {
        EPActionRow row;
        row.LA = la[static_cast<std::size_t>(k - 1)];
        row.Fr = rowTension(rt, la, k, row.elastic);
        // The flange's compressive resistance left limits the rows as in the capacity table.
        if (row.Fr > C) {
            row.Fr = C;
            row.flange = true;
        }
        row.Mr = f32(double(row.LA) * row.Fr / 1000.0);
        // The row that reaches the moment carries what is left of it; the rows above it none.
        const float upTo = f32(double(carried) + row.Mr);
        const bool beyond = reached ? row.Mr > 0.0f : double(upTo) > M;
        if (beyond) {
            const double left = reached ? 0.0 : M - double(t.Mused);
            row.required = true;
            row.Fr = f32(left * 1000.0 / row.LA);
            row.Mr = f32(left);
        }
        reached = reached || double(upTo) >= M;
        carried = upTo;
        t.Mused = f32(double(t.Mused) + row.Mr);
        t.sumFr = f32(double(t.sumFr) + row.Fr);
        C = f32(double(C) - row.Fr);
        row.util = f32(row.Fr / (2.0 * caps.PtPrime));
        const EPRowShear s = EPRowShearCapacity(caps, row.Fr);
        row.bearing = s.bearing;
        row.factor = s.factor;
        row.Fv = s.Fv;
        t.sumFv = f32(double(t.sumFv) + row.Fv);
        t.anyRequired = t.anyRequired || row.required;
        t.anyFlange = t.anyFlange || row.flange;
        t.anyElastic = t.anyElastic || row.elastic;
        t.rows.push_back(row);
    }
    t.Mrem = reached ? 0.0f : f32(M - double(carried));
    t.momentOK = reached;
    t.shearOK = double(t.sumFv) >= std::fabs(V);
    return t;
}

EPHoggingVerdict EPCheckHogging(const EPSpliceInput& in, const EPBoltCaps& caps, const EPHogging& h, double M,
                                double V)
{
    EPHoggingVerdict v;
    v.t = EPDesignActionTable(in, caps, h.rt, h.cap, M, V);
    // The capacity as its rows print it (the rows loaded for M carry it where that sum reaches it).
    v.momentOK = h.McapPrinted >= M;
    v.shearOK = v.t.shearOK;
    return v;
}

} // namespace vt
