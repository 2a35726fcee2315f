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

// A section dimension as the catalogue gives it: the decimal its single-precision value was read as
// (12.8, not 12.8000002), so that the T-stub's figures worked from it are the decimals printed.
inline double dim(float v)
{
    return SingleFigureValue(v);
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

double HundredthsMm(float mm)
{
    return std::round(double(mm) * 100.0) / 100.0;
}

int WholeMmUp(float mm)
{
    return static_cast<int>(std::ceil(HundredthsMm(mm) - 1e-9));
}

int WholeMmDown(float mm)
{
    return static_cast<int>(std::floor(HundredthsMm(mm) + 1e-9));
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
    // The top row's least distance is taken up to the whole mm (taken down, a row 0.8 mm short of it
    // passed); the bottom row's greatest position down.
    r.topClearAt = f32(double(r.ep) + 1.0 + in.T + in.tfWeld + halfWasher);
    r.topClear = WholeMmUp(r.topClearAt);
    r.flangeWeldsReached = r.heightOK;
    r.topOK = r.flangeWeldsReached && r.topClear <= in.bolt1Down;
    r.botClearAt = f32(double(in.D) + r.ep - (in.bfWeld + double(in.T) + halfWasher));
    r.botClear = WholeMmDown(r.botClearAt);
    r.botOK = r.flangeWeldsReached && r.yBot <= r.botClear;
    r.webClearAt = f32(double(in.t) + 2.0 * in.webWeld + r.washer);
    r.webClear = WholeMmUp(r.webClearAt);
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
    return {{QStringLiteral("Bolt edge distance"), d.edge, true},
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
    c.Ps = (c.ps * double(c.At) / 1000.0);
    // 6.3.3.3: bearing on the S275 plate, pbs = 460 N/mm2 (Table 32).
    const long long dtp = static_cast<long long>(in.boltDiam) * in.plateThk * 460;
    c.Pbb = (double(dtp) / 1000.0);
    c.pyp = SteelFy(TStlGrade::S275, double(in.plateThk));
    c.PtPrime = (c.pt * double(c.At) / 1000.0);
    c.Lt = (in.hPitch / 2.0 * std::tan(std::numbers::pi / 3.0));
    c.Ptw = ((dim(in.t)) * in.pyb / 1000.0);
    return c;
}

EPTStub EPTStubGeometry(const EPSpliceInput& in)
{
    EPTStub s;
    s.ep = (in.plateHt - dim(in.D)) / 2.0; // the plate's projection, as the catalogue's depth gives it
    s.yBot = double(EPLowestRow(in));
    s.m2 = ((double(s.ep) + dim(in.D)) - ((dim(in.T)) + 0.8 * in.bfWeld) - s.yBot);
    s.m1 = ((in.hPitch - ((dim(in.t)) + 1.6 * in.webWeld)) / 2.0);
    s.e = ((double(in.plateWid) - in.hPitch) / 2.0);
    const double m125 = (1.25 * s.m1);
    s.n = s.e < m125 ? s.e : m125;
    return s;
}

bool EPAlphaAtCap(float alpha)
{
    return std::fabs(double(alpha) - 2.0 * std::numbers::pi) < 0.0001;
}

EPEffLengths EPEffectiveLengths(const EPSpliceInput& in, const EPTStub& ts, float alpha)
{
    EPEffLengths L;
    L.Li = (2.0 * std::numbers::pi * ts.m1);
    L.Lii = (4.0 * ts.m1 + 1.25 * ts.e);
    // At its cap of 2 pi, Leff(iii) is Leff(i).
    L.Liii = EPAlphaAtCap(alpha) ? L.Li : double(alpha) * ts.m1;
    // Flange condition of P207 Table 2.5: case X when g > 0.7B or T < 0.8tp (the bottom row then
    // takes the mean of patterns (ii) and (iii)), case Y otherwise.
    const double g07 = 0.7 * dim(in.B);
    const double tp08 = (0.8 * in.plateThk);
    L.caseX = double(in.hPitch) > g07 || dim(in.T) < tp08;
    const double p = double(in.vPitch);
    if (L.caseX) {
        L.Lbot = std::min(L.Li, std::max(L.Lii, ((double(L.Lii) + L.Liii) / 2.0)));
        L.Gbot = (std::max(L.Lii / 2.0, L.Liii / 2.0) + p / 2.0);
    } else {
        L.Lbot = std::min(L.Li, std::max(L.Lii, L.Liii));
        L.Gbot = (std::max(L.Lii / 2.0, double(L.Liii) - L.Lii / 2.0) + p / 2.0);
    }
    L.Lother = std::min(L.Li, L.Lii);
    L.Gint = p;
    L.Gend = (L.Lii / 2.0 + p / 2.0);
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
    t.fM = (double(in.plateThk) * double(in.plateThk) * caps.pyp / 4000.0);
    const double m = ts.m1, n = ts.n, Pt = caps.PtPrime;
    // P207 T-stub modes: 1 plate yield, 2 plate yield with bolt failure, 3 bolt failure; the
    // web in tension over the rows' spacing + 2 Lt.
    auto group = [&](int j, int k) {
        const int N = k - j + 1;
        t.Leff[j][k] = leff(j, k);
        t.Mp[j][k] = (double(t.Leff[j][k]) * t.fM);
        t.P1[j][k] = (4.0 * t.Mp[j][k] / m);
        t.P2[j][k] = ((2.0 * t.Mp[j][k] + 2.0 * n * N * Pt) / (m + n));
        t.P3[j][k] = (2.0 * N * Pt);
        t.Lweb[j][k] = webLen(j, k);
        t.Pweb[j][k] = (double(t.Lweb[j][k]) * caps.Ptw);
    };
    for (int k = 1; k <= t.rows; ++k)
        for (int j = k; j >= 1; --j)
            group(j, k);
    for (int k = 1; k <= t.rows; ++k)
        for (int j = 1; j <= k; ++j) {
            double r = std::min({t.P1[j][k], t.P2[j][k], t.P3[j][k]});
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
            t.Pt[k] = std::min(t.Pt[k], (double(t.Pr[j][k]) - t.Pr[j][k - 1]));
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
        return (j == 1 ? len.Gbot + double(len.Gend) + inner : 2.0 * len.Gend + inner);
    };
    const auto web = [&](int j, int k) { return ((k - j) * p + 2.0 * caps.Lt); };
    return rowResistances(in, caps, ts, leff, web);
}

std::vector<double> EPLeverArms(const EPSpliceInput& in, const EPTStub& ts)
{
    checkPairs(in);
    const double yc = (double(ts.ep) + dim(in.T) / 2.0);
    std::vector<double> la(static_cast<std::size_t>(in.pairs));
    for (int k = 1; k <= in.pairs; ++k)
        la[static_cast<std::size_t>(k - 1)] =
            k == in.pairs ? (double(in.bolt1Down) - yc)
                          : (double(in.bolt2Down) - yc + double(in.pairs - k - 1) * in.vPitch);
    return la;
}

EPRowShear EPRowShearCapacity(const EPBoltCaps& caps, double Fr)
{
    EPRowShear s;
    s.factor = Fr > 0 ? 0.4f : 1.0f;
    if (caps.Pbb < (double(s.factor) * caps.Ps)) {
        s.bearing = true;
        s.Fv = (2.0 * caps.Pbb);
    } else {
        s.Fv = (2.0 * s.factor * caps.Ps);
    }
    return s;
}

namespace
{

// The rows of the capacity table, loaded from row 1 with the lever arms `la` (index 0 is row 1),
// each within what is left of c.Pc (EPCapacity).
void capacityRows(EPCapacity& c, const std::vector<double>& la, const EPBoltCaps& caps, const EPRowTables& rt,
                  int pairs)
{
    c.rows.clear();
    c.sumFr = c.Mcap = c.sumFv = 0;
    for (int k = 1; k <= pairs; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        EPCapacityRow row;
        row.LA = la[i];
        // P_t of the row (0 for the top pair, which takes shear only).
        double Fr = rt.Pt.at(static_cast<std::size_t>(k));
        // P207: above the bottom row, within the triangular distribution from it.
        if (k > 1 && la[0] > 0) {
            const double limit = rt.Pt[1] * row.LA / la[0];
            if (Fr > limit) {
                Fr = limit;
                row.elastic = true;
            }
        }
        // The flange's compressive resistance left by the rows below.
        const double left = std::max(0.0, c.Pc - c.sumFr);
        if (Fr > left) {
            Fr = left;
            row.compression = true;
        }
        row.Fr = Fr;
        row.Mr = Fr * row.LA / 1000.0;
        c.sumFr += Fr;
        c.Mcap += row.Mr;
        const EPRowShear s = EPRowShearCapacity(caps, Fr);
        row.bearing = s.bearing;
        row.factor = s.factor;
        row.Fv = s.Fv;
        c.sumFv += row.Fv;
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
    c.yc = (double(ts.ep) + dim(in.T) / 2.0);
    c.bc = std::min(dim(in.B), double(in.plateWid));
    // P207: the compression flange, 1.4 py b T, allowing for strain hardening and dispersion.
    c.Pc = (1.4 * in.pyb * double(c.bc) * dim(in.T) / 1000.0);
    capacityRows(c, EPLeverArms(in, ts), caps, rt, in.pairs);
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
            k == 1 ? double(in.bolt1Down) : double(in.bolt2Down) + double(k - 2) * double(in.vPitch);
    // The T-stub of the top row: m2 to 20% into the top flange weld.
    EPTStub& ts = h.ts;
    ts.ep = (in.plateHt - dim(in.D)) / 2.0;
    ts.yBot = h.y[0];
    ts.m2 = (double(h.y[0]) - (double(ts.ep) + dim(in.T) + 0.8 * in.tfWeld));
    ts.m1 = ((in.hPitch - ((dim(in.t)) + 1.6 * in.webWeld)) / 2.0);
    ts.e = ((double(in.plateWid) - in.hPitch) / 2.0);
    const double m125 = (1.25 * ts.m1);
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
        return ((j == 1 ? firstEnd : L.Lii / 2.0) + L.Lii / 2.0 + spacing(j, k));
    };
    const auto web = [&](int j, int k) { return (spacing(j, k) + 2.0 * caps.Lt); };
    h.rt = rowResistances(in, caps, ts, leff, web);

    // Compression at the centre of the bottom flange.
    EPCapacity& c = h.cap;
    c.yc = (double(ts.ep) + dim(in.D) - dim(in.T) / 2.0);
    c.bc = std::min(dim(in.B), double(in.plateWid));
    h.Pc = (1.4 * in.pyb * double(c.bc) * dim(in.T) / 1000.0);
    // The top flange's weld: full strength where its leg is at least T/1.4 (two fillets of throat
    // 0.7s matching the flange), else BS 5950-1 6.8.7.3 with pw = 220 N/mm2 (Table 37, S275 plate)
    // along both faces of the flange, 2B - t - 2r.
    h.weldFull = (dim(in.T) / 1.4);
    h.weldFullStrength = EPWeldLegReaches(in.tfWeld, h.weldFull);
    h.Lw = (2.0 * dim(in.B) - dim(in.t) - 2.0 * dim(in.r));
    h.Fw = (kEPWeldPw * 0.7 * in.tfWeld * double(h.Lw) / 1000.0);
    c.Pc = h.weldFullStrength ? h.Pc : std::min(h.Pc, h.Fw);
    // Each row's lever arm from the compression centre.
    std::vector<double> la;
    for (const double y : h.y)
        la.push_back(c.yc - y);
    capacityRows(c, la, caps, h.rt, in.pairs);
    return h;
}

EPActionTable EPDesignActionTable(const EPSpliceInput& in, const EPBoltCaps& caps, const EPRowTables& rt,
                                  const EPCapacity& cap, double M, double V)
{
    (void)rt;
    checkPairs(in);
    EPActionTable t;
    if (cap.rows.size() != static_cast<std::size_t>(in.pairs))
        throw std::out_of_range("lever arms do not match the bolt pairs");
    double left = M;
    bool reached = !(left > 0);
    for (const EPCapacityRow& c : cap.rows) {
        EPActionRow row;
        row.LA = c.LA;
        row.Fr = c.Fr;
        row.Mr = c.Mr;
        row.flange = c.compression;
        row.elastic = c.elastic;
        if (reached) {
            // The rows above the one that reaches the moment carry none of it.
            if (row.Mr > 0) {
                row.required = true;
                row.Fr = 0;
                row.Mr = 0;
            }
        } else if (row.Mr >= left) {
            // The row that reaches it carries what is left of M, with the tension that gives it.
            if (row.Mr > left) {
                row.required = true;
                row.Mr = left;
                row.Fr = row.LA > 0 ? left * 1000.0 / row.LA : 0.0;
            }
            reached = true;
        }
        left = reached ? 0.0 : left - row.Mr;
        t.Mused += row.Mr;
        t.sumFr += row.Fr;
        row.util = row.Fr / (2.0 * caps.PtPrime);
        const EPRowShear s = EPRowShearCapacity(caps, row.Fr);
        row.bearing = s.bearing;
        row.factor = s.factor;
        row.Fv = s.Fv;
        t.sumFv += row.Fv;
        t.anyRequired = t.anyRequired || row.required;
        t.anyFlange = t.anyFlange || row.flange;
        t.anyElastic = t.anyElastic || row.elastic;
        t.rows.push_back(row);
    }
    // Carried: the rows' moments are M itself (the last row took what the others left of it).
    if (reached && M > 0)
        t.Mused = M;
    t.Mrem = reached ? 0.0 : M - t.Mused;
    t.momentOK = reached;
    t.shearOK = t.sumFv >= std::fabs(V);
    return t;
}

EPHoggingVerdict EPCheckHogging(const EPSpliceInput& in, const EPBoltCaps& caps, const EPHogging& h, double M,
                                double V)
{
    EPHoggingVerdict v;
    v.t = EPDesignActionTable(in, caps, h.rt, h.cap, M, V);
    v.momentOK = h.cap.Mcap >= M;
    v.shearOK = v.t.shearOK;
    return v;
}

} // namespace vt
