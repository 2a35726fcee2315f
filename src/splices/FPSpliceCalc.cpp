#include "splices/FPSpliceCalc.h"

#include "core/NumberTextFigures.h"
#include "project/FlatWeb.h"
#include "project/SteelUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vt::fpsplice
{
namespace
{

int ClampedInt(long long v)
{
    return static_cast<int>(
        std::clamp<long long>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

constexpr int kPlatePbs = 460;   // S275 plates, BS 5950-1 Table 32
constexpr float kPlateKe = 1.2f; // S275 plates, 3.4.3

TStlGrade beamGrade(bool s355)
{
    return s355 ? TStlGrade::S355 : TStlGrade::S275;
}

int shearStrength(bool bolt109)
{
    return BoltPs[bolt109 ? 1 : 0];
}
int bearingStrength(bool s355)
{
    return GradePbs[s355 ? 1 : 0];
}

// "Strictly smaller" for the governing choices; a NaN always replaces, so that it reaches the
// verdicts (which then fail) instead of hiding behind a finite capacity.
bool lowers(float candidate, float current)
{
    return !(candidate >= current);
}

// The lever arm between the flange centres, D - T (mm), from the dimensions as given: the nearest
// single-precision number to their difference (850.9 - 26.8 = 824.1, where the single-precision
// dimensions differ by 824.10004).
float LeverArm(float depth, float flangeT)
{
    return static_cast<float>(SingleFigureValue(depth) - SingleFigureValue(flangeT));
}

} // namespace

int HoleDiameter(int boltDiam)
{
    return boltDiam > 24 ? boltDiam + 3 : boltDiam + 2;
}

double FlangeForce(double momentKNm, float depth, float flangeT)
{
    return momentKNm * 1000.0 / double(LeverArm(depth, flangeT));
}

FlangeCapacities FlangeCapacity(const FlangeInput& in)
{
    FlangeCapacities c;
    c.Dh = HoleDiameter(in.boltDiam);
    c.LA = LeverArm(in.depth, in.flangeT);
    c.AFlange = in.width * in.flangeT;
    c.AFlangeNet = c.AFlange - static_cast<float>(2 * c.Dh) * in.flangeT;
    // Areas in 64 bits, held to the int range: each dimension may be up to a file field's range.
    c.Ap = ClampedInt(static_cast<long long>(in.plateWid) * in.plateThk);
    c.Apn = ClampedInt(static_cast<long long>(c.Ap) - 2LL * c.Dh * in.plateThk);
    c.pyf = SteelFy(beamGrade(in.beamS355), in.flangeT);
    c.pyp = SteelFy(TStlGrade::S275, static_cast<float>(in.plateThk));
    c.Ke = GradeKe[in.beamS355 ? 1 : 0];

    // Tension capacities, 4.6.1 with the effective net area of 3.4.3.
    c.Cf = c.AFlange * static_cast<float>(c.pyf) / 1000.0f;
    c.Cfn = c.Ke * c.AFlangeNet * static_cast<float>(c.pyf) / 1000.0f;
    c.Cp = static_cast<float>(c.Ap) * static_cast<float>(c.pyp) / 1000.0f;
    c.Cpn = static_cast<float>(c.Apn) * kPlateKe * static_cast<float>(c.pyp) / 1000.0f;

    c.Pax = c.Cf;
    c.governs = FlangeGov::Flange;
    const struct {
        float value;
        FlangeGov gov;
    } order[] = {{c.Cfn, FlangeGov::FlangeNet}, {c.Cp, FlangeGov::Plate}, {c.Cpn, FlangeGov::PlateNet}};
    for (const auto& o : order)
        if (lowers(o.value, c.Pax)) {
            c.Pax = o.value;
            c.governs = o.gov;
        }
    c.PaxTension = c.Pax;
    c.tensionGoverns = c.governs;

    // Block shear of the plate, 6.2.4, two lines of bolts (k = 2.5): one shear face from the plate
    // end to the inmost row, the tension face from the far edge across both lines.
    c.Lv = static_cast<float>(in.plateLen - in.bolt1Pitch) / 2.0f;
    c.Lt = static_cast<float>(in.plateWid) - in.edgeClrPlate;
    c.Pr = 0.6f * static_cast<float>(c.pyp) * static_cast<float>(in.plateThk) *
           (c.Lv + kPlateKe * (c.Lt - 2.5f * static_cast<float>(c.Dh))) / 1000.0f;
    if (lowers(c.Pr, c.Pax)) {
        c.Pax = c.Pr;
        c.governs = FlangeGov::BlockShear;
    }
    return c;
}

QString WebPlateOffFlatWeb(double D, double T, double r, double hw)
{
    const TFlatWeb web = FlatWebOf(D, T, r);
    const double top = (D - hw) / 2.0, bottom = (D + hw) / 2.0;
    if (web.Holds(top, bottom))
        return {};
    const auto at = [](TWebPart part) {
        const QString name = WebPartName(part);
        return part == TWebPart::aboveSection || part == TWebPart::belowSection
                   ? name
                   : QStringLiteral("on the ") + name;
    };
    return QStringLiteral("the plate leaves the flat web, its top edge ") + at(web.PartAt(top)) +
           QStringLiteral(", its bottom edge ") + at(web.PartAt(bottom));
}

StrutAction StrutActionCheck(const FlangeInput& in, const FlangeCapacities& caps)
{
    StrutAction s;
    const float fe = caps.Ke * caps.AFlangeNet;
    s.Afe = fe <= caps.AFlange ? fe : caps.AFlange;
    const float pe = kPlateKe * static_cast<float>(caps.Apn);
    s.Ape = pe <= static_cast<float>(caps.Ap) ? pe : static_cast<float>(caps.Ap);
    s.flangeEffective = caps.AFlange > s.Afe;
    s.plateEffective = static_cast<float>(caps.Ap) > s.Ape;

    // Minor-axis moduli with the two holes at +/- ph/2: (B^2 - 4.ph.Dh).t/6, written as the
    // difference of the squares to the holes' outer and inner edges.
    const float ph = static_cast<float>(in.boltHPitch);
    const float dh = static_cast<float>(caps.Dh);
    const float holes = (ph - dh) * (ph - dh) - (ph + dh) * (ph + dh);
    const float bp = static_cast<float>(in.plateWid);
    s.Zp = static_cast<float>(in.plateThk) * (bp * bp + holes) / 6000.0f;
    s.Zf = (in.width * in.width + holes) * in.flangeT / 6000.0f;
    s.checkNeeded = s.Afe >= s.Ape || s.Zf > s.Zp;
    return s;
}

PlateStiffness FlangePlateStiffness(int plateWid, int plateThk, float depth)
{
    // In cm: the two plates as a hollow rectangle Bp wide, Db + 2tp deep outside, Db inside.
    const float bc = static_cast<float>(plateWid) / 10.0f;
    const float dc = depth / 10.0f;
    const float tc = 2.0f * static_cast<float>(plateThk) / 10.0f;
    const float d0 = dc + tc;
    PlateStiffness s;
    s.Iyp = (d0 * d0 * d0 - dc * dc * dc) * bc / 12.0f;
    s.Izp = tc * bc * bc * bc / 12.0f;
    return s;
}

namespace
{

struct BearingGroup {
    float G;
    BearingCase kase;
};

// Bearing group of 2n bolts, two of them end bolts with the end-distance resistance pe.
BearingGroup bearingGroup(int n, float pb, float pe, float ps, bool reduced)
{
    const float bolts = static_cast<float>(2 * n);
    if (!reduced)
        return {bolts * pb, BearingCase::Full};
    if (pb >= ps)
        return {bolts * pe, BearingCase::AllEnd};
    return {2.0f * static_cast<float>(n - 1) * pb + 2.0f * pe, BearingCase::Mixed};
}

} // namespace

FlangeBoltGroup FlangeBolts(const FlangeBoltInput& in)
{
    FlangeBoltGroup g;
    const float d = static_cast<float>(in.boltDiam);
    g.ps = shearStrength(in.bolt109);
    g.pbs = bearingStrength(in.beamS355);
    // Single shear, 6.3.2.1 (threads in the shear plane: the tensile stress area).
    g.Ps = static_cast<float>(g.ps) * in.At / 1000.0f;
    // Bearing of the connected parts, 6.3.3.3: d.t.pbs, at most 0.5.e.t.pbs for an end bolt.
    g.Pbf = d * in.flangeT * static_cast<float>(g.pbs) / 1000.0f;
    const bool flangeReduced = in.endClrFlange < 2.0f * d;
    g.Pef = flangeReduced ? 0.5f * in.endClrFlange * in.flangeT * static_cast<float>(g.pbs) / 1000.0f : g.Pbf;
    g.Pbp = static_cast<float>(in.boltDiam * in.plateThk * kPlatePbs) / 1000.0f;
    const bool plateReduced = in.endClrPlate < 2.0f * d;
    g.Pep = plateReduced ? 0.5f * in.endClrPlate * static_cast<float>(in.plateThk) *
                               static_cast<float>(kPlatePbs) / 1000.0f
                         : g.Pbp;

    g.Gs = static_cast<float>(2 * in.pairs) * g.Ps;
    const BearingGroup f = bearingGroup(in.pairs, g.Pbf, g.Pef, g.Ps, flangeReduced);
    const BearingGroup p = bearingGroup(in.pairs, g.Pbp, g.Pep, g.Ps, plateReduced);
    g.Gf = f.G;
    g.caseF = f.kase;
    g.Gp = p.G;
    g.caseP = p.kase;

    // Long joints, 6.3.2.5: the bolt shear capacity is reduced by beta_Lj = (5500 - Lj)/5000,
    // 0.75 <= beta_Lj <= 1.0, when Lj exceeds 500 mm. Bearing is not reduced.
    g.Lj = (in.pairs - 1) * in.lPitch;
    g.longJoint = g.Lj > 500;
    g.beta = 1.0f;
    if (g.longJoint) {
        g.beta = static_cast<float>(5500 - g.Lj) / 5000.0f;
        if (g.beta < 0.75f) {
            g.beta = 0.75f;
            g.betaAtLimit = true;
        }
        g.beta = std::min(g.beta, 1.0f);
    }
    g.GsReduced = g.longJoint ? g.beta * g.Gs : g.Gs;
    return g;
}

WebPlateShear WebPlates(const WebPlateInput& in)
{
    WebPlateShear s;
    s.pyw = SteelFy(TStlGrade::S275, static_cast<float>(in.thk));
    s.Dh = HoleDiameter(in.boltDiam);
    const float tw = static_cast<float>(in.thk);
    s.Av = static_cast<float>(in.ht) * 1.8f * tw;
    s.Avn = s.Av - static_cast<float>(2.0 * in.pairs * s.Dh * in.thk);
    s.Alim = 0.85f * s.Av / kPlateKe;
    s.netGoverns = s.Avn < s.Alim;
    // 6.2.3: holes are ignored while Av,net >= 0.85.Av/Ke; otherwise 0.7.py.Ke.Av,net. The gross
    // capacity is 0.6.py.Av (4.2.3).
    if (s.netGoverns)
        s.Vc = static_cast<float>(s.pyw) * s.Avn * (kPlateKe * 0.7f) / 1000.0f;
    else
        s.Vc = static_cast<float>(s.pyw) * (s.Av * 0.6f) / 1000.0f;

    // Block shear, 6.2.4, one line of bolts (k = 0.5), both plates: the shear face runs along the
    // bolt line from the plate's top edge to the bottom bolt, Lv = hw - end clearance; the
    // tension face from that bolt to the plate's vertical edge, Lt = (ww - phw)/2.
    s.endClr = static_cast<float>(in.ht - (in.pairs - 1) * in.vPitch) / 2.0f;
    s.edgeClr = static_cast<float>(in.wid - in.hPitch) / 2.0f;
    s.Lv = static_cast<float>(in.ht) - s.endClr;
    s.Lt = s.edgeClr;
    s.Pr = tw * (static_cast<float>(s.pyw) * 1.2f) *
           (s.Lv + kPlateKe * (s.Lt - 0.5f * static_cast<float>(s.Dh))) / 1000.0f;
    return s;
}

WebBoltGroup WebBolts(const WebBoltInput& in)
{
    WebBoltGroup g;
    g.ps = shearStrength(in.bolt109);
    g.pbs = bearingStrength(in.beamS355);
    // Double shear through the two plates; bearing on both plates together, and on the beam web.
    g.Psw = static_cast<float>(g.ps) * (2.0f * in.At) / 1000.0f;
    g.Pbwp = static_cast<float>(in.boltDiam * 2 * in.plateThk * kPlatePbs) / 1000.0f;
    g.Pbw = static_cast<float>(in.boltDiam) * in.webT * static_cast<float>(g.pbs) / 1000.0f;
    g.Pw = g.Psw;
    g.governs = WebBoltGov::Shear;
    if (lowers(g.Pbwp, g.Pw)) {
        g.Pw = g.Pbwp;
        g.governs = WebBoltGov::PlateBearing;
    }
    if (lowers(g.Pbw, g.Pw)) {
        g.Pw = g.Pbw;
        g.governs = WebBoltGov::WebBearing;
    }

    // The line of n bolts at pitch p, e = phw/2 from the joint: elastic modulus n(n + 1)p/6.
    const double n = in.pairs;
    g.e = in.hPitch / 2.0;
    g.Zb = n * (n + 1.0) * in.vPitch / 6.0;
    g.r1 = std::sqrt((g.e / g.Zb) * (g.e / g.Zb) + (1.0 / n) * (1.0 / n));
    if (in.shear > 0) {
        g.v = in.shear / n;
        g.w = in.shear * g.e / g.Zb;
    } else {
        g.v = 1.0 / n;
        g.w = g.e / g.Zb;
    }
    g.u = std::sqrt(g.v * g.v + g.w * g.w);
    g.capacity = g.Pw / g.r1;
    return g;
}

} // namespace vt::fpsplice
