// The check of one rectangular web opening (CIRIA SP51 tee and Vierendeel method).

#include "core/Evaluator.h"
#include "core/MainLink.h"
#include "core/NumberText.h"
#include "loads/BeamLoadList.h"
#include "project/BaseItem.h"
#include "project/StlSection.h"
#include "steelbeam/SteelBeamText.h"
#include "steelbeam/WebOpening.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace vt
{

namespace
{

bool openingIsCompact(TSectClass c)
{
    return c == TSectClass::sePlastic || c == TSectClass::seCompact;
}

// SP51 tee classification by the stem's effective thickness te (already times epsilon), the tee
// depth dT and the opening length L; `semiFactor` is 18 for the upper tee and 15 for the lower.
TSectClass classifyTee(double te, double dT, double L, double semiFactor)
{
    if (te <= 0 || dT / te <= 9 || L <= 36 * te || L < 9 * te / (1 - std::sqrt(36 * te / L)))
        return TSectClass::seCompact;
    if (dT / te <= 18 || L <= 72 * te || L < semiFactor * te / (1 - std::sqrt(72 * te / L)))
        return TSectClass::seSemiCompact;
    return TSectClass::seSlender;
}

} // namespace

void TVTHole::SetWebDepths()
{
    THolePosData& p = Checked;
    if (p.VPosXP.startsWith(QLatin1Char('='))) {
        dw.t = dw.b = (D - 2 * T - p.Ht) / 2;
        p.VPosXP = QStringLiteral("= (") + FloatToStrDP(0, false, (D - p.Ht) / 2) + QLatin1Char(')');
        return;
    }
    QString text = p.VPosXP;
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    const QString typed = text;
    const double y = EvaluateExpression(text, 7);
    dw.t = y - T;
    dw.b = D - 2 * T - dw.t - p.Ht;
    p.VPosXP = text;
    // A position the engineer corrected in the evaluator's dialog is the opening's own from now on
    // (not that of a hole of several openings, whose level is worked out from theirs).
    if (text != typed && Together.empty())
        PosData.VPosXP = text;
}

void TVTHole::CalcTeeShearAxial()
{
    Py = py;
    if (dw.t == dw.b) {
        va.t = va.b = Shear / 2;
    } else {
        const double ht = T + dw.t, hb = T + dw.b;
        const double sum = ht * ht + hb * hb;
        va.t = sum > 0 ? Shear * ht * ht / sum : Shear / 2;
        va.b = sum > 0 ? Shear * hb * hb / sum : Shear / 2;
    }
    vc.t = 0.6 * py * 0.9 * t * (T + dw.t) / 1000;
    vc.b = 0.6 * py * 0.9 * t * (T + dw.b) / 1000;
    const auto effT = [this](double v, double c) {
        if (v < 0.5 * c)
            return t;
        if (v < c)
            return t * std::sqrt(1 - (v / c) * (v / c));
        return 0.0;
    };
    Te.t = effT(va.t, vc.t);
    Te.b = effT(va.b, vc.b);
    Af = B * T;
    const auto tee = [this](double dwx, double tex, double& awx, double& xux, double& fyx) {
        awx = dwx * tex;
        xux = ((dwx / 2 + T) * awx + T * Af / 2) / (Af + awx);
        fyx = (awx + Af) * py / 1000;
    };
    tee(dw.t, Te.t, aw.t, xu.t, Fy.t);
    tee(dw.b, Te.b, aw.b, xu.b, Fy.b);
    const double lever = D - xu.t - xu.b;
    Tax = lever > 0 ? Mmax * 1000 / lever : 0;
    fQAAxialLoad = FloatToStr4Fig(Tax);
    fQAAxialCapT = FloatToStr4Fig(Fy.t);
    fQAAxialCapB = FloatToStr4Fig(Fy.b);
}

void TVTHole::ClassifyTees()
{
    const double dT = T + dw.t;
    const double L = Checked.Len;
    TSec.t = classifyTee(Te.t * eps, dT, L, 18);
    if (dw.t == dw.b) {
        TSec.b = TSec.t;
        return;
    }
    double te = 0;
    if (Tax <= Fy.b && Fy.b > 0) {
        const double r = 1 - Tax / Fy.b;
        te = r > 0 ? t * eps / std::sqrt(r) : 0;
    }
    TSec.b = classifyTee(te, dT, L, 15);
}

void TVTHole::CalcPlasticModuli()
{
    ast = static_cast<double>(fStiffThk) * fStiffWid * fStiffCount;
    const auto plastic = [this](double dwx, double tex, double& awx, double& sx) {
        awx = dwx * tex;
        const double s = dwx + T - 8 - fStiffThk / 2.0;
        if (Af > awx + ast) {
            const double xp = (Af + awx + ast) / (2 * B);
            sx = (Af * T * (0.5 - xp / T + (xp / T) * (xp / T)) + (dwx / 2 + T - xp) * awx + (s - xp) * ast) /
                 1000;
        } else if (tex > 0 && dwx > 0) {
            const double xp = (awx + ast - Af) / (2 * tex) + T;
            sx = ((s - xp) * ast + (xp - T / 2) * Af +
                  (dwx / 2 - (xp - T) + (xp - T) * (xp - T) / dwx) * awx) /
                 1000;
        } else {
            // No effective web and stiffeners larger than the flange: the neutral axis is taken at
            // the underside of the flange (the stiffener's excess area is ignored).
            sx = (Af * T / 2 + (s - T) * std::min(ast, Af)) / 1000;
        }
    };
    plastic(dw.t, Te.t, aw.t, TSx.t);
    Mp.t = TSx.t * Py / 1000;
    if (dw.t == dw.b && Te.t == Te.b) {
        TSx.b = TSx.t;
        Mp.b = Mp.t;
        return;
    }
    ds.b = T + dw.b - fStiffThk / 2.0 - 8;
    plastic(dw.b, Te.b, aw.b, TSx.b);
    Mp.b = TSx.b * Py / 1000;
}

void TVTHole::CalcElasticModuli(const TopBottom<double>& p)
{
    const auto elastic = [this](double dwx, double tex, double px, double& awx, double& xex, double& zx,
                                double& me) {
        awx = dwx * tex;
        xex = (0.5 * Af * T + (0.5 * dwx + T) * awx) / (Af + awx);
        const double I = B * T * T * T / 12 + Af * (xex - T / 2) * (xex - T / 2) +
                         tex * dwx * dwx * dwx / 12 + awx * (dwx / 2 + T - xex) * (dwx / 2 + T - xex);
        const double y = dwx + T - xex;
        zx = y > 0 ? I / y / 1000 : 0;
        me = zx * px / 1000;
    };
    elastic(dw.t, Te.t, p.t, aw.t, xe.t, TZx.t, Me.t);
    elastic(dw.b, Te.b, p.b, aw.b, xe.b, TZx.b, Me.b);
}

void TVTHole::CalcVierendeelCapacity()
{
    const double T0 = Tax;
    if (T0 > Fy.t || T0 > Fy.b) {
        VmCapac = 0;
        return;
    }
    const bool compact = openingIsCompact(TSec.t) && openingIsCompact(TSec.b);
    const TopBottom<double>& M = compact ? Mp : Me;
    double Mt = 0, Mb = 0;
    if (fStiffCount == 0) {
        if (compact) {
            Mt = 2 * Mp.t * (1 - (T0 / Fy.t) * (T0 / Fy.t));
            Mb = 2 * Mp.b * (1 - (T0 / Fy.b) * (T0 / Fy.b));
        } else {
            Mt = 2 * Me.t * (1 - T0 / Fy.t);
            Mb = 2 * Me.b * (1 - T0 / Fy.b);
        }
        VmCapac = 0.9 * (Mt + Mb);
    } else {
        Mt = 2 * M.t * (1 - T0 / Fy.t);
        Mb = 2 * M.b * (1 - T0 / Fy.b);
        VmCapac = Mt + Mb;
    }
    fQAVRdTeeT = FloatToStr4Fig(Mt);
    fQAVRdTeeB = FloatToStr4Fig(Mb);
    fQAVierCap = FloatToStr4Fig(VmCapac);
}

TOpeningEnd TVTHole::saveEnd() const
{
    TOpeningEnd e;
    e.checked = true; // saved after its check
    e.atR1 = atR1;
    e.effpos = effpos;
    e.Mmax = Mmax;
    e.MHogging = MHogging;
    e.Shear = Shear;
    e.Tax = Tax;
    e.VmActual = VmActual;
    e.VmCapac = VmCapac;
    e.va = va;
    e.vc = vc;
    e.Te = Te;
    e.aw = aw;
    e.xu = xu;
    e.xe = xe;
    e.Fy = Fy;
    e.TZx = TZx;
    e.TSx = TSx;
    e.Me = Me;
    e.Mp = Mp;
    e.TSec = TSec;
    e.FailModes = FaiLModes;
    e.fQAAxialLoad = fQAAxialLoad;
    e.fQAAxialCapT = fQAAxialCapT;
    e.fQAAxialCapB = fQAAxialCapB;
    e.fQADesBM = fQADesBM;
    e.fQADesSF = fQADesSF;
    e.fQAVRdTeeT = fQAVRdTeeT;
    e.fQAVRdTeeB = fQAVRdTeeB;
    e.fQAVierCap = fQAVierCap;
    e.fQAVierMom = fQAVierMom;
    return e;
}

void TVTHole::loadEnd(const TOpeningEnd& e)
{
    atR1 = e.atR1;
    effpos = e.effpos;
    Mmax = e.Mmax;
    MHogging = e.MHogging;
    Shear = e.Shear;
    Tax = e.Tax;
    VmActual = e.VmActual;
    VmCapac = e.VmCapac;
    va = e.va;
    vc = e.vc;
    Te = e.Te;
    aw = e.aw;
    xu = e.xu;
    xe = e.xe;
    Fy = e.Fy;
    TZx = e.TZx;
    TSx = e.TSx;
    Me = e.Me;
    Mp = e.Mp;
    TSec = e.TSec;
    FaiLModes = e.FailModes;
    fQAAxialLoad = e.fQAAxialLoad;
    fQAAxialCapT = e.fQAAxialCapT;
    fQAAxialCapB = e.fQAAxialCapB;
    fQADesBM = e.fQADesBM;
    fQADesSF = e.fQADesSF;
    fQAVRdTeeT = e.fQAVRdTeeT;
    fQAVRdTeeB = e.fQAVRdTeeB;
    fQAVierCap = e.fQAVierCap;
    fQAVierMom = e.fQAVierMom;
}

double TOpeningEnd::Ratio() const
{
    if (!(VmActual > 0))
        return 0;
    if (!(VmCapac > 0))
        return std::numeric_limits<double>::infinity();
    return VmActual / VmCapac;
}

void TVTHole::designStiffeners(double pyUnreduced, double epsilon)
{
    // One pair of stiffeners serves both ends of the opening: it is widened until it is adequate
    // at both (each end with its own tee webs, T0 and Fy).
    const THolePosData& p = Checked;
    static const int kThk[5] = {0, 6, 8, 10, 12};
    if (p.StiffThkCode >= 1 && p.StiffThkCode <= 4)
        fStiffThk = kThk[p.StiffThkCode];
    else
        fStiffThk = t <= 6 ? 6 : t <= 8 ? 8 : t <= 10 ? 10 : 12;
    for (TOpeningEnd& e : Ends)
        e.TSec.t = e.TSec.b = TSectClass::seCompact;
    ds.t = dw.t + T - fStiffThk / 2.0 - 8;
    ds.b = dw.b + T - fStiffThk / 2.0 - 8;
    const double wmax = std::min(std::floor((B - t) / 10) * 5, 8.5 * epsilon * fStiffThk);
    fStiffCount = p.Stiff2Sides ? 1 : 0;
    const auto short_ = [this] {
        return std::any_of(std::begin(Ends), std::end(Ends),
                           [](const TOpeningEnd& e) { return e.VmActual > e.VmCapac; });
    };
    bool adequate = false;
    for (;;) {
        fStiffCount = std::min(fStiffCount + 1, 2);
        fStiffWid = fStiffThk == 6 ? 25 : 35;
        for (TOpeningEnd& e : Ends)
            e.VmCapac = 0;
        // A stiffener is widened only while the wider one stays within the width limit.
        while (short_() && wmax >= fStiffWid + 5) {
            fStiffWid += 5;
            ast = static_cast<double>(fStiffThk) * fStiffWid * fStiffCount;
            adequate = true;
            for (TOpeningEnd& e : Ends) {
                loadEnd(e);
                CalcPlasticModuli();
                // CIRIA SP51, stiffened tees: Mv = 2 Mpt (1 - T0/Fyt) + 2 Mpb (1 - T0/Fyb).
                VmCapac = 2 * Mp.t * (1 - Tax / Fy.t) + 2 * Mp.b * (1 - Tax / Fy.b);
                if (!(VmCapac >= 0))
                    VmCapac = 0;
                adequate = adequate && VmCapac >= VmActual;
                fQAVierCap = FloatToStr4Fig(VmCapac);
                e = saveEnd();
            }
        }
        if (adequate || fStiffCount == 2)
            break;
    }
    // Fillet welds: pw 220 N/mm2 (S275) or 250 N/mm2 (S355), BS 5950-1 Table 37; throat 0.7 s.
    const double pw = StlGrade == TStlGrade::S355 ? 250 : 220;
    const double perMm = p.Weldsize * pw * 0.7 / 1000;
    const double F = static_cast<double>(fStiffWid) * fStiffThk * fStiffCount * pyUnreduced / 1000;
    int lw = perMm > 0 ? static_cast<int>(F / (2 * perMm)) : 0;
    lw = (lw / 10 + 1) * 10;
    lweld = static_cast<unsigned short>(std::max(lw, 150));
}

void TVTHole::checkEnd(bool nearR1, double M, bool hogging)
{
    const THolePosData& p = Checked;
    FaiLModes.clear();
    atR1 = nearR1;
    effpos = nearR1 ? p.x1 : X2;
    Mmax = M;
    MHogging = hogging;
    Shear = std::abs(Loads()->SFat(effpos, loSpanOnly, eqFactored));
    fQADesSF = FloatToStr4Fig(Shear);
    fQADesBM = FloatToStr4Fig(Mmax);
    VmActual = p.Len * Shear / 1000;
    fQAVierMom = FloatToStr4Fig(VmActual);
    fStiffCount = 0;
    fStiffWid = 0;
    ast = 0;
    // Nothing of the other end's check is carried over.
    xe = TZx = Me = TSx = Mp = TopBottom<double>{};
    CalcTeeShearAxial();
    ClassifyTees();
    const double T0 = Tax;
    if (!(va.t <= vc.t) || !(va.b <= vc.b))
        FaiLModes.include(fmTeeShear);
    if (!(Fy.b >= T0) || !(Fy.t >= T0))
        FaiLModes.include(fmTeeAxial);
    const bool compactT = openingIsCompact(TSec.t), compactB = openingIsCompact(TSec.b);
    if (compactT || compactB)
        CalcPlasticModuli();
    if (!(compactT && compactB)) {
        // Design strength of a slender tee: py while dw/(eps T) <= 19, then py x 14/(dw/(eps T) - 5).
        const auto teeP = [this](TSectClass c, double dwx) {
            if (c != TSectClass::seSlender)
                return py;
            const double ratio = dwx / (eps * T);
            if (!(ratio > 19))
                return py;
            return std::max(0.0, std::min(py, py * 14 / (ratio - 5)));
        };
        CalcElasticModuli({teeP(TSec.t, dw.t), teeP(TSec.b, dw.b)});
    }
    Py = py;
    // Tees that cannot carry T0 have no Vierendeel capacity (and no tee terms).
    fQAVRdTeeT = fQAVRdTeeB = fQAVierCap = FloatToStr4Fig(0);
    CalcVierendeelCapacity();
    if (!(VmCapac >= 0))
        VmCapac = 0;
}

void TVTHole::Recalc()
{
    if (Owner)
        Owner->RecalcAll();
}

void TVTHole::CheckInWeb(const THolePosData* asChecked)
{
    if (!Owner || Owner->fId == 0)
        return;
    FaiLModes.clear();
    Ends[0] = Ends[1] = TOpeningEnd{};
    LimitProblem.clear();
    fDp = TPrintedDp{};
    if (!Leads()) {
        // Checked with the first opening of its hole, whose results are this one's: nothing of its
        // own is worked out, printed or failed.
        Checked = PosData;
        fChecked = false;
        Lines.clear();
        fStiffCount = fStiffThk = fStiffWid = 0;
        lweld = 0;
        ast = Tax = VmActual = VmCapac = Mmax = Shear = 0;
        return;
    }
    Checked = asChecked ? *asChecked : PosData;
    fChecked = true;
    checkOpening();
}

void TVTHole::checkOpening()
{
    THolePosData& p = Checked;
    // A beam of two or three members is not designed with its openings: no section of its to
    // check them in, and nothing of them changes.
    if (SendToMain(Msg::wmGetBeamNoOfSecs, Owner->fId) >= 2) {
        refuseMultiMember();
        return;
    }
    TStlSection& sec = StlSec();
    QString refusal;
    if (sec.IsHollow())
        refusal = QStringLiteral("Openings in hollow sections are not handled by Vantrose");
    else if (sec.IsASB())
        refusal = QStringLiteral("Openings in ASB sections are not handled by Vantrose");
    else if (sec.IsChannel())
        refusal = QStringLiteral("Openings in channels are not handled by Vantrose");
    if (!refusal.isEmpty()) {
        Lines = QStringList{QString(), refusal};
        FaiLModes.include(fmCannotHandle);
        return;
    }
    D = sec.Depth;
    B = sec.Width;
    T = sec.FlangeT;
    t = sec.WebT;
    d = sec.DBF;
    StlGrade = Owner->BeamGrade();
    Owner->StlGrade = StlGrade;
    py = SteelFy(StlGrade, static_cast<float>(T));
    eps = std::sqrt(275.0 / py);

    Limits = OpeningSizeLimitsOf(D, d);
    SetWebDepths();
    TeeStemLenAct = dw;
    Centered = std::abs(dw.t - dw.b) < 0.01;
    X2 = p.x1 + p.Len / 1000.0;
    TBeamLoadList* loads = Loads();
    if (!loads)
        throw TItemAssertion(QStringLiteral("Openings Loads not initialised"), "VTOpen", __LINE__);

    // Factored moments at both ends of the opening over every load pattern: the greater magnitude
    // of the envelope's sagging and hogging sides. The tees take T0 = M/lever in tension and in
    // compression alike, so the greater magnitude, with the greatest shear there, is never below any
    // one pattern's pair of moment and shear.
    bool hog1 = false, hog2 = false;
    const auto endMoment = [loads](double x, bool& hogging) {
        const double sag = std::max(0.0, loads->EnvelopeBMat(x, EnvelopeSide::Max));
        const double hog = std::max(0.0, -loads->EnvelopeBMat(x, EnvelopeSide::Min));
        hogging = hog > sag;
        return hogging ? hog : sag;
    };
    const double M1 = endMoment(p.x1, hog1);
    const double M2 = endMoment(X2, hog2);
    // The end with the lower moment (the right end on a tie) decides ties of the ratios below.
    const bool lowAtR1 = M2 > M1;
    fStiffWid = 0;
    fStiffThk = 0;
    ds.t = ds.b = 0;
    fStiffCount = 0;
    // The forces at the end with the lower moment, for the QA lines of an opening not checked.
    const auto lowerEndForces = [&] {
        atR1 = lowAtR1;
        effpos = lowAtR1 ? p.x1 : X2;
        Mmax = lowAtR1 ? M1 : M2;
        MHogging = lowAtR1 ? hog1 : hog2;
        Shear = std::abs(loads->SFat(effpos, loSpanOnly, eqFactored));
        fQADesSF = FloatToStr4Fig(Shear);
        fQADesBM = FloatToStr4Fig(Mmax);
    };

    if (p.Len == 0 || p.Ht == 0) {
        // Nothing to check: no report lines and no failure.
        lowerEndForces();
        fQAVierMom = FloatToStr4Fig(p.Len * Shear / 1000);
        ast = Tax = VmActual = VmCapac = 0;
        atR1 = true;
        Lines.clear();
        return;
    }
    const auto refused = [&] {
        lowerEndForces();
        VmActual = p.Len * Shear / 1000;
        fQAVierMom = FloatToStr4Fig(VmActual);
        ast = Tax = VmCapac = 0;
        fQAAxialLoad = fQAAxialCapT = fQAAxialCapB = fQAVRdTeeT = fQAVRdTeeB = fQAVierCap = FloatToStr4Fig(0);
    };
    // An opening (or a hole of several) that does not lie on the span is refused by that first, as
    // no section takes it whatever its size: its lines say so (MakeLines), nothing is worked out at
    // a place of the beam that is not there.
    if (!OpeningPositionOnSpanProblem(p.x1, p.Len, loads->Span()).isEmpty() ||
        !OpeningSpanProblem(p.x1, p.Len, loads->Span()).isEmpty()) {
        refused();
        MakeLines();
        return;
    }
    // An opening the section cannot take as typed is not checked as any other opening: it fails,
    // with its size or position and the limit.
    LimitProblem = OpeningSizeProblem(Limits, sec.Name(), p.Len, p.Ht);
    if (LimitProblem.isEmpty())
        LimitProblem = OpeningPositionProblem(p.VPosXP, p.Ht, dw.t, dw.b, T, sec.RootRad);
    if (!LimitProblem.isEmpty()) {
        refused();
        FaiLModes.include(fmOpeningLimits);
        refuseOutsideLimits();
        return;
    }
    checkEnd(true, M1, hog1);
    Ends[0] = saveEnd();
    checkEnd(false, M2, hog2);
    Ends[1] = saveEnd();

    // Stiffeners where the opening is longer or deeper than an unstiffened one may be, or where
    // its Vierendeel capacity falls short without them; an opening deeper than a stiffened one
    // may be cannot have them, and its unstiffened check stands.
    const auto adequate = [](const TOpeningEnd& e) { return e.VmCapac >= e.VmActual; };
    const bool unstiffened = adequate(Ends[0]) && adequate(Ends[1]) && Limits.TakesUnstiffened(p.Len, p.Ht);
    if (!unstiffened)
        LimitProblem = OpeningStiffenerProblem(Limits, sec.Name(), p.Ht);
    if (unstiffened || !LimitProblem.isEmpty()) {
        fStiffWid = fStiffThk = fStiffCount = 0;
        ast = 0;
    } else {
        designStiffeners(py, eps);
    }
    for (TOpeningEnd& e : Ends)
        if (!adequate(e))
            e.FailModes.include(fmVierendeel);

    // The governing end: the higher ratio of Vierendeel moment to capacity, after stiffening.
    const double r1 = Ends[0].Ratio(), r2 = Ends[1].Ratio();
    const bool govR1 = r1 > r2 || (!(r2 > r1) && lowAtR1);
    loadEnd(Ends[govR1 ? 0 : 1]);
    FaiLModes = TFailModes::fromBits(Ends[0].FailModes.bits() | Ends[1].FailModes.bits());
    if (!LimitProblem.isEmpty())
        FaiLModes.include(fmOpeningLimits);
    MakeLines();
}

} // namespace vt
