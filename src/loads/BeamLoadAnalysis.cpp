// The results of a load list: reactions under the load patterns, moments, shears, their maxima,
// cantilever root actions and deflections (BS 5950-1:2000 Table 2 factors 1.4 dead, 1.6 imposed).

#include "loads/BeamLoadList.h"

#include "core/NumberLocale.h"
#include "core/NumberText.h"

#include <algorithm>
#include <cmath>

namespace vt
{
namespace
{

double Factor(TCustomBeamLoad& ld, TEquation eq)
{
    if (eq != eqFactored)
        return ld.GivenShare(); // the load as given
    return ld.FullFactor();
}

// Where a position lies for the moment pattern of a beam's load, as the load decides it.
enum class PatternAt { Left, Span, Right };
PatternAt PatternPlace(double p, double span)
{
    if (p < 0.0 || std::isnan(p))
        return PatternAt::Left;
    if (p <= span || std::isnan(span))
        return PatternAt::Span;
    return PatternAt::Right;
}

} // namespace

// ---- reactions ------------------------------------------------------------------------------------------

double TBeamLoadList::ReactR1(TEquation eq)
{
    if (eq == eqFactored)
        return R1FactMax();
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        const double u = ld.GivenShare();
        const double l = ld.LdR1Part(pLH) * u, s = ld.LdR1Part(pSpan) * u, r = ld.LdR1Part(pRH) * u;
        if (ld.IsCantileverKind()) {
            sum += r; // the root carries all of it
            continue;
        }
        sum += eq == eqNoFactorAllLoads || ld.IsDead() ? l + s + r : l + s;
    }
    return sum;
}

double TBeamLoadList::ReactR2(TEquation eq)
{
    if (eq == eqFactored)
        return R2FactMax();
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        if (ld.IsCantileverKind())
            continue;
        const double u = ld.GivenShare();
        const double l = ld.LdR2Part(pLH) * u, s = ld.LdR2Part(pSpan) * u, r = ld.LdR2Part(pRH) * u;
        sum += eq == eqNoFactorAllLoads || ld.IsDead() ? l + s + r : s + r;
    }
    return sum;
}

// The envelope of the reaction: each load part at its full factor where it adds to the reaction
// and at its least (dead 1.0, imposed 0) where it lifts it. For loads acting down the maximum
// takes the dead load on the far cantilever (which lifts the support) at 1.0 and no imposed load
// there; the minimum (uplift) the far cantilever fully factored and the rest at its dead value.
double TBeamLoadList::R1FactMax()
{
    return ReactionEnvelope(1, EnvelopeSide::Max);
}

double TBeamLoadList::R1FactDead()
{
    return ReactionEnvelope(1, EnvelopeSide::Max, nullptr, ReactionLoads::Dead);
}

double TBeamLoadList::R2FactDead()
{
    return ReactionEnvelope(2, EnvelopeSide::Max, nullptr, ReactionLoads::Dead);
}

double TBeamLoadList::R1FactMin()
{
    return ReactionEnvelope(1, EnvelopeSide::Min);
}

double TBeamLoadList::R2FactMax()
{
    return ReactionEnvelope(2, EnvelopeSide::Max);
}

double TBeamLoadList::R2FactMin()
{
    return ReactionEnvelope(2, EnvelopeSide::Min);
}

// Sums of the reaction components of dead or live loads.
double TBeamLoadList::sumR(int reactNo, bool live)
{
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        if (ld.IsDead() == live)
            continue;
        const double u = ld.GivenShare();
        for (int k = 0; k < 3; ++k) {
            const double c = reactNo == 1 ? ld.LdR1Part(PartIdx(k)) : ld.LdR2Part(PartIdx(k));
            sum += c * u;
        }
    }
    return sum;
}

double TBeamLoadList::R1UnfAllDeadLoads()
{
    return sumR(1, false);
}
double TBeamLoadList::R1UnfAllLiveLoads()
{
    return sumR(1, true);
}
double TBeamLoadList::R2UnfAllDeadLoads()
{
    return sumR(2, false);
}
double TBeamLoadList::R2UnfAllLiveLoads()
{
    return sumR(2, true);
}
double TBeamLoadList::UnfLivePart(int reactNo, bool down)
{
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        if (ld.IsDead() || ld.IsInvalid())
            continue;
        // A reaction brought forward that pushes and lifts gives each part on apart.
        for (const double share : ld.SenseShares())
            for (int k = 0; k < 3; ++k) {
                const double c = share * (reactNo == 1 ? ld.LdR1Part(PartIdx(k)) : ld.LdR2Part(PartIdx(k)));
                if ((c > 0.0) == down && c != 0.0)
                    sum += c;
            }
    }
    return sum;
}

double TBeamLoadList::R1UnfAllLoads()
{
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        const double l = ld.LdR1Part(pLH), s = ld.LdR1Part(pSpan), r = ld.LdR1Part(pRH);
        sum += ((!ld.IsDead() && !ld.IsCantileverKind()) ? l + s : l + s + r) * ld.GivenShare();
    }
    return sum;
}

double TBeamLoadList::R2UnfAllLoads()
{
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        sum += (ld.LdR2Part(pSpan) + ld.LdR2Part(pRH) + (ld.IsDead() ? ld.LdR2Part(pLH) : 0.0)) *
               ld.GivenShare();
    }
    return sum;
}

void TBeamLoadList::FillReacts(int reactNo, TDurValueArray& byDur)
{
    for (auto& up : fLoads) {
        const double v = (reactNo == 1 ? up->LdR1comp() : up->LdR2comp()) * up->GivenShare();
        byDur.SetDurVal(up->Dur(), static_cast<float>(byDur.GetDurVal(up->Dur()) + v));
    }
}

// ---- moments ------------------------------------------------------------------------------------------

double TBeamLoadList::BMat(double p, TLiveOn ll, TLoadDurs durs, TEquation eq)
{
    if (eq == eqFactored) {
        // The envelope: in the span its sagging side (the span loaded), on a cantilever (or a
        // cantilever on its own) its side of greater magnitude.
        const double sag = EnvelopeBMat(p, EnvelopeSide::Max, nullptr, durs);
        if (!fIsCantOnly && p >= 0.0 && p <= fSpan)
            return sag;
        const double hog = EnvelopeBMat(p, EnvelopeSide::Min, nullptr, durs);
        return std::abs(hog) > std::abs(sag) ? hog : sag;
    }
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        if (!DurIn(ld.Dur(), durs))
            continue;
        const double u = ld.GivenShare();
        if (ld.IsCantileverKind()) {
            // A member without span is all cantilever: its loads act in full.
            sum += ld.RawBM(pRH, p) * u;
            continue;
        }
        // Unfactored: the whole load on the part where p lies, dead load alone beside it.
        const bool dead = ld.IsDead();
        const double onSpan = dead ? 1.0 : 0.0;
        double fl = 0.0, fs = 0.0, fr = 0.0;
        switch (PatternPlace(p, ld.Span())) {
        case PatternAt::Left:
            fl = 1.0;
            break;
        case PatternAt::Span:
            fl = onSpan;
            fs = 1.0;
            fr = onSpan;
            break;
        case PatternAt::Right:
            fr = 1.0;
            break;
        }
        const double e = ld.RawBM(pLH, p) * fl * u;
        const double g = ld.RawBM(pSpan, p) * fs * u;
        const double h = ld.RawBM(pRH, p) * fr * u;
        if (dead) {
            sum += e + g + h;
            continue;
        }
        switch (ll) {
        case loMax:
            if (std::abs(e + g + h) < std::abs(e + h))
                sum += e + h;
            else if (std::abs(e + g + h) < std::abs(g))
                sum += g;
            else
                sum += e + g + h;
            break;
        case loSpanOnly:
            sum += g;
            break;
        case loCantOnly:
            sum += e + h;
            break;
        case loAll:
            sum += e + g + h;
            break;
        }
    }
    return sum;
}

double TBeamLoadList::PatternBMat(double p, TEquation eq)
{
    if ((fMinFrom <= p && p < 0.0) || (fSpan < p && p <= fMaxThru))
        return BMat(p, loCantOnly, kAllDurs, eq);
    if (p >= 0.0 && p <= fSpan)
        return BMat(p, fIsCantOnly ? loAll : loSpanOnly, kAllDurs, eq);
    return 0.0;
}

double TBeamLoadList::ChartBMat(double p)
{
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        sum += (ld.RawBM(pLH, p) + ld.RawBM(pSpan, p) + ld.RawBM(pRH, p)) * Factor(ld, eqFactored);
    }
    return sum;
}

double TBeamLoadList::HoggingSpanBMat(double p, TLoadDurs durs, TEquation eq)
{
    CheckListStatus();
    if (eq == eqFactored)
        return fIsCantOnly || p < 0.0 || p > fSpan ? 0.0 : EnvelopeBMat(p, EnvelopeSide::Min, nullptr, durs);
    double sum = 0.0;
    for (auto& up : fLoads)
        if (DurIn(up->Dur(), durs))
            sum += up->HoggingSpanBMat(p, eq);
    return sum;
}

// ---- shear ---------------------------------------------------------------------------------------------

// The factored worst shear at p: each part of each load at its greatest (1.4 dead, 1.6 imposed)
// or least (1.0 dead, 0 imposed) factor as its contribution asks, the side of greater magnitude.
double TBeamLoadList::SFat(double p, TLiveOn, TEquation, TLoadPattern* pattern)
{
    if (!pattern) {
        double mx = 0.0, mn = 0.0;
        EnvelopeSFatBoth(p, mx, mn);
        return std::abs(mn) > std::abs(mx) ? mn : mx;
    }
    TLoadPattern pats[2];
    const double mx = EnvelopeSFat(p, EnvelopeSide::Max, &pats[0]);
    const double mn = EnvelopeSFat(p, EnvelopeSide::Min, &pats[1]);
    const bool least = std::abs(mn) > std::abs(mx);
    *pattern = std::move(pats[least ? 1 : 0]);
    return least ? mn : mx;
}

// ---- maxima (the searches are in BeamEnvelope.cpp) ----------------------------------------------------

TValPos TBeamLoadList::SpanMaxBM()
{
    if (!fMaxBMValid) {
        fSpanMaxBMUnf = CalcSpanMaxBM(false);
        fSpanMaxBM = CalcSpanMaxBM(true);
        fMaxBMValid = true;
        fSFatMaxBM = SFatMaxBMRec();
    }
    return fSpanMaxBM;
}

TValPos TBeamLoadList::SpanMaxBMunf()
{
    SpanMaxBM();
    return fSpanMaxBMUnf;
}

TValPos TBeamLoadList::SFatMaxBMRec()
{
    const double x = SpanMaxBM().LdPos;
    return {SFatNear(x), x, eqFactored};
}

double TBeamLoadList::SFatNear(double x)
{
    const double left =
        std::abs(x > 0.001 ? SFat(x - 0.001, loSpanOnly, eqFactored) : SFat(x, loSpanOnly, eqFactored));
    const double right = std::abs(x <= fSpan - 0.001 ? SFat(x + 0.001, loSpanOnly, eqFactored)
                                                     : SFat(x, loSpanOnly, eqFactored));
    return left > right ? left : right;
}

double TBeamLoadList::SFatMaxBM()
{
    SpanMaxBM();
    return fSFatMaxBM.LdValue;
}

// The shear does not depend on the selector or the equation (always the factored worst), so one
// search fills every record; the records keep the equation each stands for.
TValPos TBeamLoadList::SpanMaxSF(TLiveOn ll)
{
    if (!fMaxSFValid) {
        const TValPos s = CalcSpanMaxSF(loSpanOnly, eqFactored);
        const bool cant = fIsLHCantBeam || fIsRHCantBeam;
        for (int i = 0; i < kLiveOnCount; ++i) {
            fSpanMaxSF[i] = s;
            fSpanMaxSFUnf[i] = {s.LdValue, s.LdPos, eqNoFactor};
        }
        if (cant) {
            fSpanMaxSFUnf[loAll].Eqn = eqNoFactorAllLoads;
        } else {
            fSpanMaxSF[loCantOnly] = {0.0, 0.0, eqFactored};
            fSpanMaxSFUnf[loCantOnly] = {0.0, 0.0, eqNoFactor};
        }
        fMaxSFValid = true;
    }
    return fSpanMaxSF[ll];
}

TValPos TBeamLoadList::SpanMaxSFUnf(TLiveOn ll)
{
    SpanMaxSF(ll);
    return fSpanMaxSFUnf[ll];
}

// ---- cantilever root actions ------------------------------------------------------------------------------

// Factored: the root actions of greatest magnitude of the envelope (the moment hogging negative,
// the shear as SFat gives it beside the root).
double TBeamLoadList::RootBMLHCant(TEquation eq)
{
    if (eq == eqFactored)
        return CantMaxOf(true, true, true, false).value;
    double s = 0.0;
    for (auto& up : fLoads)
        s += up->LdRootBMUnfLHCant() * up->GivenShare();
    return s;
}

double TBeamLoadList::RootBMRHCant(TEquation eq)
{
    if (eq == eqFactored)
        return CantMaxOf(false, true, true, false).value;
    double s = 0.0;
    for (auto& up : fLoads)
        s += up->LdRootBMUnfRHCant() * up->GivenShare();
    return s;
}

double TBeamLoadList::RootSFLHCant(TEquation eq)
{
    if (eq == eqFactored)
        return -CantMaxOf(true, false, true, false).value;
    double s = 0.0;
    for (auto& up : fLoads)
        s += up->LdRootSFUnfLHCant() * up->GivenShare();
    return s;
}

double TBeamLoadList::RootSFRHCant(TEquation eq)
{
    if (eq == eqFactored)
        return CantMaxOf(false, false, true, false).value;
    double s = 0.0;
    for (auto& up : fLoads)
        s += up->LdRootSFUnfRHCant() * up->GivenShare();
    return s;
}

TValPos TBeamLoadList::cantMax(bool left, bool moment, bool factored)
{
    if (factored) {
        const TPatternValue v = CantMax(left, moment);
        return {v.value, v.pos, eqFactored};
    }
    double s = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        const double u = ld.GivenShare();
        if (left)
            s += (moment ? ld.LdRootBMUnfLHCant() : ld.WebShearUnf(pLH)) * u;
        else
            s += (moment ? ld.LdRootBMUnfRHCant() : ld.WebShearUnf(pRH)) * u;
    }
    return {s, left ? 0.0 : fSpan, eqNoFactor};
}

// ---- deflections ---------------------------------------------------------------------------------------

namespace
{

// The imposed-load deflection of one place (EI x, downward positive) from the contributions of
// each imposed load part, each present or absent as it harms (BS 5950-1 2.5.2, Table 8, which
// limits the deflection under imposed load whichever way it goes): the parts that push the place
// down together; where an imposed load acts up, also the parts that lift it together. Loads that
// all act down are taken as they always were: the parts that push the place down.
void AddLivePart(PlaceDeflections& d, double c, bool actsUp, unsigned region)
{
    (c > 0.0 ? d.liveDown : d.liveUp) += c;
    if (c != 0.0)
        (c > 0.0 ? d.downFrom : d.upFrom) |= region;
    d.liftingSense = d.liftingSense || actsUp;
}

bool PartActsUp(TCustomBeamLoad& ld, PartIdx k)
{
    const LoadPart& p = ld.Part(k);
    return p.used && (p.ws < 0.0 || p.we < 0.0);
}

// What of one contribution c the worst takes once its way is known: c where it moves the place
// that way, else nothing (a figure that is not a number stays one).
double TakenBy(bool upGoverns, double c)
{
    return (std::isnan(c) || (upGoverns ? c < 0.0 : c > 0.0)) ? c : 0.0;
}

// A load's contributions to one place's deflection: its part on the left cantilever, on the span
// and on the right cantilever.
using Contributions = std::array<double, 3>;
constexpr std::array<unsigned, 3> kRegionOf{kOnLHCant, kOnSpan, kOnRHCant};

// One place's deflection: a dead load's contributions all, a live load's parts each a sense's.
template <class Of>
PlaceDeflections DeflectionAt(const std::vector<std::unique_ptr<TCustomBeamLoad>>& loads, Of of)
{
    PlaceDeflections d;
    for (const auto& up : loads) {
        TCustomBeamLoad& ld = *up;
        const Contributions c = of(ld);
        if (ld.IsDead()) {
            // Dead load is always there: its parts act together, the load as given.
            d.dead += (c[0] + c[1] + c[2]) * ld.GivenShare();
            continue;
        }
        // A reaction brought forward whose item pushes and lifts: each part a load of its own, the
        // part that lifts a load acting up.
        const std::array<double, 2> s = ld.SenseShares();
        if (s[1] == 0.0) {
            for (int k = 0; k < 3; ++k)
                AddLivePart(d, c[static_cast<std::size_t>(k)] * s[0], PartActsUp(ld, PartIdx(k)),
                            kRegionOf[static_cast<std::size_t>(k)]);
            continue;
        }
        const double v = ld.Ld1Val();
        for (const double share : s)
            for (int k = 0; k < 3; ++k)
                if (ld.Part(PartIdx(k)).used)
                    AddLivePart(d, c[static_cast<std::size_t>(k)] * share, v * share < 0.0,
                                kRegionOf[static_cast<std::size_t>(k)]);
    }
    return d;
}

} // namespace

Contributions TBeamLoadList::spanDefsOf(TCustomBeamLoad& ld) const
{
    if (fSpan == 0.0)
        return {};
    return {ld.LdLHCantLoadSpanDef(), ld.LdSpanLoadSpanDef(), ld.LdRHCantLoadSpanDef()};
}

// Each figure is kept as worked and rounded once, where it is printed.
void TBeamLoadList::calcSpanDefs()
{
    fSpanDef = DeflectionAt(fLoads, [this](TCustomBeamLoad& ld) { return spanDefsOf(ld); });
    fSpanDefValid = true;
}

const PlaceDeflections& TBeamLoadList::SpanDefs()
{
    if (!fSpanDefValid)
        calcSpanDefs();
    return fSpanDef;
}

double TBeamLoadList::SpanDefDead()
{
    return SpanDefs().dead;
}

double TBeamLoadList::SpanDefLive()
{
    return SpanDefs().live();
}

SpanLiveDeflectionLoads TBeamLoadList::SpanDefLiveTakes()
{
    const PlaceDeflections& d = SpanDefs();
    if ((d.liveFrom() & (kOnLHCant | kOnRHCant)) == 0)
        return SpanLiveDeflectionLoads::SpanOnly;
    return d.liveUpGoverns() ? SpanLiveDeflectionLoads::WhereTheyLift
                             : SpanLiveDeflectionLoads::WhereTheyPushDown;
}

double TBeamLoadList::SpanDefTotal()
{
    return SpanDefs().total();
}

// Left tip (p = MinFrom): a dead load counts with all three parts; a live load's parts as
// PlaceDeflections takes them (live load on the span lifts the tip; where all act down, the
// cantilevers' parts push it down).
void TBeamLoadList::calcLHCantDefs()
{
    fLHDef = {};
    if (fIsLHCantBeam) {
        const double p = fMinFrom;
        fLHDef = DeflectionAt(fLoads, [p](TCustomBeamLoad& ld) {
            return Contributions{ld.LdLHCantLoadLHCantDef(p), ld.LdSpanLoadLHCantDef(p),
                                 ld.LdRHCantLoadLHCantDef(p)};
        });
    }
    fLHDefValid = true;
}

const PlaceDeflections& TBeamLoadList::LHCantDefs()
{
    if (!fLHDefValid)
        calcLHCantDefs();
    return fLHDef;
}

double TBeamLoadList::LHCantDefDead()
{
    return LHCantDefs().dead;
}

double TBeamLoadList::LHCantDefLive()
{
    return LHCantDefs().live();
}

Contributions TBeamLoadList::rhTipDefsOf(TCustomBeamLoad& ld, double p) const
{
    if (fIsCantOnly)
        return {0.0, 0.0, ld.LdRHCantLoadRHCantDef(p)};
    return {ld.LdLHCantLoadRHCantDef(p), ld.LdSpanLoadRHCantDef(p), ld.LdRHCantLoadRHCantDef(p)};
}

void TBeamLoadList::calcRHCantDefs()
{
    fRHDef = {};
    if (fIsRHCantBeam || fIsCantOnly) {
        const double p = fMaxThru;
        fRHDef = DeflectionAt(fLoads, [this, p](TCustomBeamLoad& ld) { return rhTipDefsOf(ld, p); });
    }
    fRHDefValid = true;
}

const PlaceDeflections& TBeamLoadList::RHCantDefs()
{
    if (!fRHDefValid)
        calcRHCantDefs();
    return fRHDef;
}

double TBeamLoadList::RHCantDefDead()
{
    return RHCantDefs().dead;
}

double TBeamLoadList::RHCantDefLive()
{
    return RHCantDefs().live();
}

void TBeamLoadList::formatLoadDefs()
{
    // The governing place's deflection figure (DecPlacesForValue of its total, or the steel check's
    // where more exact): its totals are the figures under the column.
    fDefDP = DeflectionDecimals(fSpan > 0.0 ? SpanDefs() : RHCantDefs(), fPages);
    // A load's row: a dead load's deflection; a live load's parts that the live total takes (those
    // moving the place the way the worst moves it), so that the rows add up to the totals under
    // them. A figure that is not a number stays one, and prints "?".
    const bool spanRows = fSpan > 0.0;
    const bool upGoverns = (spanRows ? SpanDefs() : RHCantDefs()).liveUpGoverns();
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        const Contributions c = spanRows ? spanDefsOf(ld) : rhTipDefsOf(ld, fRHCantLen);
        double v = 0.0;
        if (ld.IsDead()) {
            v = (c[0] + c[1] + c[2]) * ld.GivenShare();
        } else {
            for (const double share : ld.SenseShares())
                if (share != 0.0)
                    v += TakenBy(upGoverns, c[0] * share) + TakenBy(upGoverns, c[1] * share) +
                         TakenBy(upGoverns, c[2] * share);
        }
        up->Txt(); // evaluated texts first
        // As the totals under the table print theirs (the sheets' writer).
        up->SetDeflectionText(std::isfinite(v) ? FloatToStrDP(fDefDP, false, v) : QStringLiteral("?"));
    }
}

// ---- loads and positions ----------------------------------------------------------------------------------

double TBeamLoadList::TotLoad(TEquation eq)
{
    double s = 0.0;
    for (auto& up : fLoads)
        s += (up->LdLHCantLoadUnf() + up->LdSpanLoadUnf() + up->LdRHCantLoadUnf()) * Factor(*up, eq);
    return s;
}

double TBeamLoadList::DistLoadAt(double p, TLoadDurs durs, TEquation eq)
{
    double s = 0.0;
    for (auto& up : fLoads)
        s += up->DistLoadAt(p, durs, eq);
    return s;
}

double TBeamLoadList::LoadBetweenUnf(double p1, double p2)
{
    double s = 0.0;
    for (auto& up : fLoads)
        s += up->LdUnfLoadBetween(p1, p2);
    return s;
}

double TBeamLoadList::PLDeadAt(double p)
{
    double s = 0.0;
    for (auto& up : fLoads)
        if (up->Typ() == aPL && !up->IsInvalid() && up->IsDead() && std::abs(up->From() - p) <= 0.0005)
            s += up->GivenVal();
    return s;
}

double TBeamLoadList::PLLiveAt(double p)
{
    double s = 0.0;
    for (auto& up : fLoads)
        if (up->Typ() == aPL && !up->IsInvalid() && !up->IsDead() && std::abs(up->From() - p) <= 0.0005)
            s += up->GivenVal();
    return s;
}

bool TBeamLoadList::HasPLBetween(double x1, double x2)
{
    for (auto& up : fLoads)
        if (up->Typ() == aPL && !up->IsInvalid() && x1 <= up->From() && up->From() <= x2)
            return true;
    return false;
}

double TBeamLoadList::PLpercent()
{
    double pl = 0.0, all = 0.0;
    for (auto& up : fLoads) {
        const double v = std::abs(up->LdSpanLoadUnf() * up->GivenShare());
        all += v;
        if (up->Typ() == aPL)
            pl += v;
    }
    return all == 0.0 ? 0.0 : std::abs(100.0 * pl / all);
}

} // namespace vt
