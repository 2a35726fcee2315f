// The results of a load list: reactions under the load patterns, moments, shears, their maxima,
// cantilever root actions and deflections (BS 5950-1:2000 Table 2 factors 1.4 dead, 1.6 imposed).

#include "loads/BeamLoadList.h"

#include "core/NumberLocale.h"

#include <algorithm>
#include <cmath>

namespace vt
{
namespace
{

double Factor(TCustomBeamLoad& ld, TEquation eq)
{
    if (eq != eqFactored)
        return 1.0;
    return ld.FullFactor();
}

double RoundHundredth(double v)
{
    return std::nearbyint(v * 100.0) / 100.0;
}

// The worst of the eight shear combinations of the three load parts: max-max-max first, then the
// others; a strictly greater magnitude replaces.
double WorstShear(const double mx[3], const double mn[3])
{
    static const int order[8][3] = {{1, 1, 1}, {0, 0, 0}, {0, 0, 1}, {0, 1, 0},
                                    {0, 1, 1}, {1, 0, 0}, {1, 0, 1}, {1, 1, 0}};
    double best = 0.0;
    for (int i = 0; i < 8; ++i) {
        double v = 0.0;
        for (int k = 0; k < 3; ++k)
            v += order[i][k] ? mx[k] : mn[k];
        if (i == 0 || std::abs(v) > std::abs(best))
            best = v;
    }
    return best;
}

// The raw moment of one part of a beam's load at x, the operations of TCustomBeamLoad::RawBM
// (span simply supported at R1 and R2), with the load's span L and the part's reaction at R1.
double PartRawBM(const LoadPart& pt, double r1, double L, double x)
{
    if (!pt.used)
        return 0.0;
    double w = 0.0, mx = 0.0;
    if (x < 0.0) {
        pt.leftOf(x, w, mx);
        return -mx;
    }
    if (x > L || L <= 0.0) {
        pt.rightOf(x, w, mx);
        return -mx;
    }
    pt.leftOf(x, w, mx);
    return r1 * x - mx;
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
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        const double l = ld.LdR1Part(pLH), s = ld.LdR1Part(pSpan), r = ld.LdR1Part(pRH);
        const bool dead = ld.IsDead();
        if (ld.IsCantileverKind()) {
            sum += Factor(ld, eq) * r; // the root carries all of it
            continue;
        }
        switch (eq) {
        case eqNoFactor:
            sum += dead ? l + s + r : l + s;
            break;
        case eqNoFactorAllLoads:
            sum += l + s + r;
            break;
        case eqFactored:
            sum += dead ? ld.DeadFactor() * (l + s) + r : kLiveFactor * (l + s);
            break;
        }
    }
    return sum;
}

double TBeamLoadList::ReactR2(TEquation eq)
{
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        if (ld.IsCantileverKind())
            continue;
        const double l = ld.LdR2Part(pLH), s = ld.LdR2Part(pSpan), r = ld.LdR2Part(pRH);
        const bool dead = ld.IsDead();
        switch (eq) {
        case eqNoFactor:
            sum += dead ? l + s + r : s + r;
            break;
        case eqNoFactorAllLoads:
            sum += l + s + r;
            break;
        case eqFactored:
            sum += dead ? ld.DeadFactor() * (s + r) + l : kLiveFactor * (s + r);
            break;
        }
    }
    return sum;
}

// Maximum: full factored load where it adds to the reaction, dead load x 1.0 on the far
// cantilever (which lifts the support), no imposed load there. Minimum (uplift): the far
// cantilever fully factored, the rest at its dead value only.
double TBeamLoadList::R1FactMax()
{
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        const double l = ld.LdR1Part(pLH), s = ld.LdR1Part(pSpan), r = ld.LdR1Part(pRH);
        if (ld.IsCantileverKind())
            sum += ld.FullFactor() * r;
        else
            sum += ld.IsDead() ? ld.DeadFactor() * (l + s) + r : kLiveFactor * (l + s);
    }
    return sum;
}

double TBeamLoadList::R1FactDead()
{
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        if (!ld.IsDead())
            continue;
        const double l = ld.LdR1Part(pLH), s = ld.LdR1Part(pSpan), r = ld.LdR1Part(pRH);
        sum += ld.IsCantileverKind() ? ld.DeadFactor() * r : ld.DeadFactor() * (l + s) + r;
    }
    return sum;
}

double TBeamLoadList::R2FactDead()
{
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        if (ld.IsCantileverKind() || !ld.IsDead())
            continue;
        const double l = ld.LdR2Part(pLH), s = ld.LdR2Part(pSpan), r = ld.LdR2Part(pRH);
        sum += ld.DeadFactor() * (s + r) + l;
    }
    return sum;
}

double TBeamLoadList::R1FactMin()
{
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        const double l = ld.LdR1Part(pLH), s = ld.LdR1Part(pSpan), r = ld.LdR1Part(pRH);
        if (ld.IsCantileverKind())
            sum += ld.IsDead() ? r : 0.0;
        else
            sum += ld.IsDead() ? (l + s) + ld.DeadFactor() * r : kLiveFactor * r;
    }
    return sum;
}

double TBeamLoadList::R2FactMax()
{
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        if (ld.IsCantileverKind())
            continue;
        const double l = ld.LdR2Part(pLH), s = ld.LdR2Part(pSpan), r = ld.LdR2Part(pRH);
        sum += ld.IsDead() ? ld.DeadFactor() * (s + r) + l : kLiveFactor * (s + r);
    }
    return sum;
}

double TBeamLoadList::R2FactMin()
{
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        if (ld.IsCantileverKind())
            continue;
        const double l = ld.LdR2Part(pLH), s = ld.LdR2Part(pSpan), r = ld.LdR2Part(pRH);
        sum += ld.IsDead() ? (s + r) + ld.DeadFactor() * l : kLiveFactor * l;
    }
    return sum;
}

// Sums of the reaction components of dead or live loads; `worst` keeps only the live parts that
// increase the reaction.
double TBeamLoadList::sumR(int reactNo, bool live, bool worst)
{
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        if (ld.IsDead() == live)
            continue;
        for (int k = 0; k < 3; ++k) {
            const double c = reactNo == 1 ? ld.LdR1Part(PartIdx(k)) : ld.LdR2Part(PartIdx(k));
            sum += worst ? std::max(0.0, c) : c;
        }
    }
    return sum;
}

double TBeamLoadList::R1UnfAllDeadLoads()
{
    return sumR(1, false, false);
}
double TBeamLoadList::R1UnfAllLiveLoads()
{
    return sumR(1, true, false);
}
double TBeamLoadList::R2UnfAllDeadLoads()
{
    return sumR(2, false, false);
}
double TBeamLoadList::R2UnfAllLiveLoads()
{
    return sumR(2, true, false);
}
double TBeamLoadList::R1UnfLiveBroughtForward()
{
    return sumR(1, true, true);
}
double TBeamLoadList::R2UnfLiveBroughtForward()
{
    return sumR(2, true, true);
}

double TBeamLoadList::R1UnfAllLoads()
{
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        const double l = ld.LdR1Part(pLH), s = ld.LdR1Part(pSpan), r = ld.LdR1Part(pRH);
        sum += (!ld.IsDead() && !ld.IsCantileverKind()) ? l + s : l + s + r;
    }
    return sum;
}

double TBeamLoadList::R2UnfAllLoads()
{
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        sum += ld.LdR2Part(pSpan) + ld.LdR2Part(pRH) + (ld.IsDead() ? ld.LdR2Part(pLH) : 0.0);
    }
    return sum;
}

void TBeamLoadList::FillReacts(int reactNo, TDurValueArray& byDur)
{
    for (auto& up : fLoads) {
        const double v = reactNo == 1 ? up->LdR1comp() : up->LdR2comp();
        byDur.SetDurVal(up->Dur(), static_cast<float>(byDur.GetDurVal(up->Dur()) + v));
    }
}

// ---- moments ------------------------------------------------------------------------------------------

double TBeamLoadList::BMat(double p, TLiveOn ll, TLoadDurs durs, TEquation eq)
{
    double sum = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        if (!DurIn(ld.Dur(), durs))
            continue;
        if (ld.IsCantileverKind()) {
            // A member without span is all cantilever: its loads act in full.
            sum += Factor(ld, eq) * ld.RawBM(pRH, p);
            continue;
        }
        // RawBM and the pattern factors of the load, worked here with the same operations.
        const LoadPart& lp = ld.Part(pLH);
        const LoadPart& sp = ld.Part(pSpan);
        const LoadPart& rp = ld.Part(pRH);
        const double L = ld.Span();
        const bool dead = ld.IsDead();
        const double full = eq == eqFactored ? ld.FullFactor() : 1.0;
        const double onSpan = dead ? 1.0 : 0.0; // the dead load alone beside a loaded place
        double fl = 0.0, fs = 0.0, fr = 0.0;
        switch (PatternPlace(p, L)) {
        case PatternAt::Left:
            fl = full;
            break;
        case PatternAt::Span:
            fl = onSpan;
            fs = full;
            fr = onSpan;
            break;
        case PatternAt::Right:
            fr = full;
            break;
        }
        const double e = PartRawBM(lp, ld.LdR1Part(pLH), L, p) * fl;
        const double g = PartRawBM(sp, ld.LdR1Part(pSpan), L, p) * fs;
        const double h = PartRawBM(rp, ld.LdR1Part(pRH), L, p) * fr;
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
    double sum = 0.0;
    for (auto& up : fLoads)
        if (DurIn(up->Dur(), durs))
            sum += up->HoggingSpanBMat(p, eq);
    return sum;
}

// ---- shear ---------------------------------------------------------------------------------------------

// The factored worst shear at p: each part of each load at its greatest (1.4 dead, 1.6 imposed)
// or least (1.0 dead, 0 imposed) value, the combination of greatest magnitude.
double TBeamLoadList::SFat(double p, TLiveOn, TEquation)
{
    double mx[3] = {0, 0, 0}, mn[3] = {0, 0, 0};
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        const double fmax = ld.SFMaxFactor(eqFactored), fmin = ld.SFMinFactor();
        for (int k = 0; k < 3; ++k) {
            const double v = ld.RawSF(PartIdx(k), p);
            mx[k] += v * fmax;
            mn[k] += v * fmin;
        }
    }
    return WorstShear(mx, mn);
}

// ---- maxima ----------------------------------------------------------------------------------------------

namespace
{

// The moment and shear of the span (0 <= x <= L) are sums over the load parts of polynomials in x:
// each part's own reaction at R1 times x less the moment about x of its load to the left of x.
// Between two consecutive load points or part ends the moment is a cubic (linear intensity), the
// shear its derivative, so the greatest magnitudes lie at those points or where the shear (for
// the moment) or the intensity (for the shear) is zero. The searches below take every such place.

// One load's three parts with the factors they carry at a span position.
struct FactoredLoad {
    std::array<const LoadPart*, 3> part{};
    std::array<double, 3> r1{};
    std::array<double, 3> c{};    // moment factors, or the greatest shear factors
    std::array<double, 3> cMin{}; // least shear factors
};

// Load of the part to the left of x (with `inclusive`, a point load at x too): total and moment
// about x.
void LoadLeftOf(const LoadPart& p, double x, bool inclusive, double& w, double& mx)
{
    if (inclusive && p.point && p.used && p.from == x) {
        w = p.ws;
        mx = 0.0;
        return;
    }
    p.leftOf(x, w, mx);
}

// Valid loads only: a load that cannot be analysed counts nowhere.
std::vector<FactoredLoad> MomentLoads(std::vector<std::unique_ptr<TCustomBeamLoad>>& loads, TEquation e)
{
    std::vector<FactoredLoad> out;
    out.reserve(loads.size());
    for (auto& up : loads) {
        TCustomBeamLoad& ld = *up;
        if (ld.IsInvalid())
            continue;
        FactoredLoad f;
        // In the span: the span part fully factored, cantilever dead load x 1.0, no cantilever
        // imposed load (the factors of BMat with loAll).
        const double cant = ld.IsDead() ? 1.0 : 0.0;
        f.c = {cant, Factor(ld, e), cant};
        for (int k = 0; k < 3; ++k) {
            f.part[k] = &ld.Part(PartIdx(k));
            f.r1[k] = ld.LdR1Part(PartIdx(k));
        }
        out.push_back(f);
    }
    return out;
}

std::vector<FactoredLoad> ShearLoads(std::vector<std::unique_ptr<TCustomBeamLoad>>& loads)
{
    std::vector<FactoredLoad> out;
    out.reserve(loads.size());
    for (auto& up : loads) {
        TCustomBeamLoad& ld = *up;
        if (ld.IsInvalid())
            continue;
        FactoredLoad f;
        const double fmax = ld.SFMaxFactor(eqFactored), fmin = ld.SFMinFactor();
        for (int k = 0; k < 3; ++k) {
            f.part[k] = &ld.Part(PartIdx(k));
            f.r1[k] = ld.LdR1Part(PartIdx(k));
            f.c[k] = fmax;
            f.cMin[k] = fmin;
        }
        out.push_back(f);
    }
    return out;
}

// The span moment at 0 <= x <= L, summed as BMat sums it.
double SpanMoment(const std::vector<FactoredLoad>& loads, double x)
{
    double sum = 0.0;
    for (const FactoredLoad& f : loads) {
        double t = 0.0;
        for (int k = 0; k < 3; ++k) {
            const LoadPart& p = *f.part[k];
            double raw = 0.0;
            if (p.used) {
                double w = 0.0, mx = 0.0;
                p.leftOf(x, w, mx);
                raw = f.r1[k] * x - mx;
            }
            t += raw * f.c[k];
        }
        sum += t;
    }
    return sum;
}

// Where a shear is taken: at x as SFat takes it, just right of x (a point load at x counts as
// left of x), just left of the support R1 (x = 0) or just right of the support R2 (x = L).
enum class ShearSide { At, RightOf, LeftOfR1, RightOfR2 };

// The factored worst shear as SFat gives it.
double WorstShearAt(const std::vector<FactoredLoad>& loads, double L, double x, ShearSide side)
{
    const bool inclusive = side == ShearSide::RightOf;
    double mx[3] = {0, 0, 0}, mn[3] = {0, 0, 0};
    for (const FactoredLoad& f : loads) {
        for (int k = 0; k < 3; ++k) {
            const LoadPart& p = *f.part[k];
            double v = 0.0;
            if (p.used) {
                double w = 0.0, m = 0.0;
                if (x < 0.0 || side == ShearSide::LeftOfR1) {
                    LoadLeftOf(p, x, inclusive, w, m);
                    v = -w;
                } else if (x > L || side == ShearSide::RightOfR2) {
                    // (A point load at the support itself goes into the support.)
                    if (!(p.point && p.from == x))
                        p.rightOf(x, w, m);
                    v = w;
                } else {
                    LoadLeftOf(p, x, inclusive, w, m);
                    v = f.r1[k] - w;
                }
            }
            mx[k] += v * f.c[k];
            mn[k] += v * f.cMin[k];
        }
    }
    return WorstShear(mx, mn);
}

// The ends of the load parts within [0, L], with 0 and L, in order.
std::vector<double> SpanBreakpoints(const std::vector<FactoredLoad>& loads, double L)
{
    std::vector<double> xs{0.0, L};
    for (const FactoredLoad& f : loads)
        for (const LoadPart* p : f.part)
            if (p->used)
                for (double x : {p->from, p->thru})
                    if (x > 0.0 && x < L)
                        xs.push_back(x);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

// The span swept from R1 to R2 between consecutive breakpoints: on each piece the distributed
// intensity of a sum of parts is linear, q(x) = alpha + beta x, and a point load steps the shear.
// A sweep event changes one sum (`slot`) where it passes x: alpha and beta where a distributed
// part begins or ends, the shear by -c P at a point load.
struct SweepEvent {
    double x;
    int slot;
    double dAlpha, dBeta, dV;
};

// A part's events inside (0, L) with factor c; a distributed part already running at 0+ goes into
// the sums the sweep starts with.
void AddPartEvents(const LoadPart& p, double c, int slot, double L, std::vector<SweepEvent>& events,
                   double& alpha0, double& beta0)
{
    if (!p.used || c == 0.0)
        return;
    if (p.point) {
        if (p.from > 0.0 && p.from < L)
            events.push_back({p.from, slot, 0.0, 0.0, -c * p.ws});
        return;
    }
    if (!(p.thru > p.from) || p.thru <= 0.0 || p.from >= L)
        return;
    const double g = (p.we - p.ws) / (p.thru - p.from);
    const double da = c * (p.ws - g * p.from), db = c * g;
    if (p.from <= 0.0) {
        alpha0 += da;
        beta0 += db;
    } else {
        events.push_back({p.from, slot, da, db, 0.0});
    }
    if (p.thru < L)
        events.push_back({p.thru, slot, -da, -db, 0.0});
}

void SortEvents(std::vector<SweepEvent>& events)
{
    std::sort(events.begin(), events.end(),
              [](const SweepEvent& a, const SweepEvent& b) { return a.x < b.x; });
}

// The shear of the parts with factors c just right of x (a point load at x included).
double ShearRightOf(const std::vector<FactoredLoad>& loads, double x)
{
    double v = 0.0;
    for (const FactoredLoad& f : loads)
        for (int k = 0; k < 3; ++k) {
            const LoadPart& p = *f.part[k];
            if (!p.used || f.c[k] == 0.0)
                continue;
            double w = 0.0, mx = 0.0;
            LoadLeftOf(p, x, true, w, mx);
            v += f.c[k] * (f.r1[k] - w);
        }
    return v;
}

// One piece [a, a + len] of the span moment in Taylor form about a:
// M(a + t) = m + v t - q t^2 / 2 - s t^3 / 6, with the shear V(a + t) = v - q t - s t^2 / 2
// (v just right of a, q the intensity there, s its slope).
struct MomentPiece {
    double a, len, m, v, q, s;
    double momentAfter(double t) const { return m + t * (v - t * (q / 2.0 + t * s / 6.0)); }
    double momentAt(double x) const { return momentAfter(x - a); }
};

// Roots t in (0, len) of s/2 t^2 + q t - v = 0, added as a + t.
void AddRoots(double a, double len, double s, double q, double v, std::vector<double>& out)
{
    auto add = [&](double t) {
        if (t > 0.0 && t < len && std::isfinite(t))
            out.push_back(a + t);
    };
    const double tiny = 1e-12 * (std::abs(q) + std::abs(s) * len + 1e-300);
    if (std::abs(s) * len <= tiny) {
        if (q != 0.0)
            add(v / q);
        return;
    }
    const double disc = q * q + 2.0 * s * v;
    if (disc < 0.0)
        return;
    // The root formula without cancellation.
    const double r = -(q + std::copysign(std::sqrt(disc), q));
    if (r != 0.0) {
        add(r / s);
        add(-2.0 * v / r);
    } else {
        add(std::sqrt(std::max(0.0, 2.0 * v / s)));
        add(-std::sqrt(std::max(0.0, 2.0 * v / s)));
    }
}

// A magnitude greater than the best by more than rounding: equal maxima (a flat moment between
// two point loads, equal shears at both supports) keep the earlier place.
bool Greater(double v, double best)
{
    return std::abs(v) > std::abs(best) + 1e-9 * std::abs(best) + 1e-12;
}

// The sampled searches, for a member without a positive, known span (all positions are then 0,
// or the span is not a number).
TValPos SampledSpanMaxBM(TBeamLoadList& list, TEquation e)
{
    const double L = list.Span();
    auto M = [&](double x) { return list.BMat(x, loAll, kAllDurs, e); };
    TValPos best{M(L / 2.0), L / 2.0, e};
    auto consider = [&](double x) {
        const double m = M(x);
        if (std::abs(m) > std::abs(best.LdValue))
            best = {m, x, e};
    };
    if (list.IsLHCantBeam())
        consider(0.0);
    if (list.IsRHCantBeam())
        consider(L);
    for (int i = 0; i <= 120; ++i)
        consider(i * L / 120.0);
    return best;
}

TValPos SampledSpanMaxSF(TBeamLoadList& list, TLiveOn ll, TEquation eq)
{
    const double L = list.Span();
    TValPos best{list.SFat(0.0, ll, eq), 0.0, eq};
    auto consider = [&](double x) {
        const double v = list.SFat(x, ll, eq);
        if (std::abs(v) > std::abs(best.LdValue))
            best = {v, x, eq};
    };
    if (list.IsRHCantBeam())
        consider(L + 0.00001);
    consider(L - 0.00001);
    consider(0.00001);
    if (list.IsLHCantBeam())
        consider(-0.00001);
    for (int i = 1; i <= 119; ++i)
        consider(i * L / 120.0);
    return best;
}

} // namespace

// The greatest span moment: at midspan first, then the point loads, the supports of a beam with
// cantilevers, and every load point, part end and zero of the shear in the span. A place takes
// over only with a greater magnitude (beyond rounding), so equal maxima keep the earlier place.
//
// One sweep from R1 to R2 gives the moment's cubic on every piece between breakpoints, so each
// place costs a few operations whatever the number of loads; the moment reported is summed over
// the loads again at the place chosen (as BMat sums it).
TValPos TBeamLoadList::CalcSpanMaxBM(bool factored)
{
    const TEquation e = factored ? eqFactored : eqNoFactor;
    const double L = fSpan;
    if (!(L > 0.0) || !std::isfinite(L))
        return SampledSpanMaxBM(*this, e);
    const std::vector<FactoredLoad> loads = MomentLoads(fLoads, e);
    const std::vector<double> xs = SpanBreakpoints(loads, L);

    std::vector<SweepEvent> events;
    events.reserve(loads.size() * 6);
    double alpha = 0.0, beta = 0.0;
    for (const FactoredLoad& f : loads)
        for (int k = 0; k < 3; ++k)
            AddPartEvents(*f.part[k], f.c[k], 0, L, events, alpha, beta);
    SortEvents(events);

    std::vector<MomentPiece> pieces;
    pieces.reserve(xs.size());
    double m = SpanMoment(loads, 0.0), v = ShearRightOf(loads, 0.0);
    size_t next = 0;
    for (size_t i = 0; i < xs.size(); ++i) {
        const double a = xs[i];
        for (; next < events.size() && events[next].x <= a; ++next) {
            alpha += events[next].dAlpha;
            beta += events[next].dBeta;
            v += events[next].dV;
        }
        const double len = i + 1 < xs.size() ? xs[i + 1] - a : 0.0;
        const MomentPiece piece{a, len, m, v, alpha + beta * a, beta};
        pieces.push_back(piece);
        m = piece.momentAfter(len);
        v -= len * (piece.q + len * piece.s / 2.0);
    }
    // The moment at x in [0, L] from its piece (a breakpoint from the piece it begins).
    auto momentAt = [&](double x) {
        auto it = std::upper_bound(xs.begin(), xs.end(), x);
        const size_t i = it == xs.begin() ? 0 : static_cast<size_t>(it - xs.begin()) - 1;
        return x == xs[i] ? pieces[i].m : pieces[i].momentAt(x);
    };

    TValPos best{momentAt(L / 2.0), L / 2.0, e};
    auto consider = [&](double x, double mx) {
        if (Greater(mx, best.LdValue))
            best = {mx, x, e};
    };
    for (auto& up : fLoads)
        if (up->Typ() == aPL && !up->IsInvalid()) {
            const double a = up->From();
            if (a > 0.0 && a < L)
                consider(a, momentAt(a));
        }
    if (fIsLHCantBeam)
        consider(0.0, pieces.front().m);
    if (fIsRHCantBeam)
        consider(L, pieces.back().m);
    std::vector<double> roots;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const MomentPiece& p = pieces[i];
        consider(p.a, p.m);
        if (i + 1 == pieces.size())
            break;
        // The zeros of the shear V(a + t) = v - q t - s t^2 / 2 inside the piece.
        roots.clear();
        AddRoots(p.a, p.len, p.s, p.q, p.v, roots);
        for (double x : roots)
            consider(x, p.momentAt(x));
    }
    best.LdValue = SpanMoment(loads, best.LdPos);
    return best;
}

// The greatest span shear (the factored worst pattern): at R1 first, then just beside each
// support, then on both sides of every load point and part end in the span and where the factored
// intensity is zero.
//
// The worst shear combines six sums (each of the three parts of every load at its greatest and at
// its least factor); one sweep from R1 to R2 carries each sum as a quadratic over the pieces
// between breakpoints. The shear reported is summed over the loads again at the place chosen.
TValPos TBeamLoadList::CalcSpanMaxSF(TLiveOn ll, TEquation eq)
{
    const double L = fSpan;
    if (!(L > 0.0) || !std::isfinite(L))
        return SampledSpanMaxSF(*this, ll, eq);
    const std::vector<FactoredLoad> loads = ShearLoads(fLoads);
    TValPos best{WorstShearAt(loads, L, 0.0, ShearSide::At), 0.0, eq};
    double bestX = 0.0;
    ShearSide bestSide = ShearSide::At;
    auto take = [&](double v, double x, double at, ShearSide side) {
        if (Greater(v, best.LdValue)) {
            best = {v, at, eq};
            bestX = x;
            bestSide = side;
        }
    };
    auto consider = [&](double x, double at, ShearSide side) {
        take(WorstShearAt(loads, L, x, side), x, at, side);
    };
    // Beside the supports the shear is taken in the limit; the places keep the labels 0.00001 m
    // either side of the support that the reports print ("at R2", "-0.00 m. from R1").
    if (fIsRHCantBeam)
        consider(L, L + 0.00001, ShearSide::RightOfR2);
    consider(L, L - 0.00001, ShearSide::At);
    consider(0.00001, 0.00001, ShearSide::At);
    if (fIsLHCantBeam)
        consider(0.0, -0.00001, ShearSide::LeftOfR1);

    // Slots 0-2: the parts at their greatest factors; 3-5: at their least.
    constexpr int kSlots = 6;
    double v[kSlots] = {}, alpha[kSlots] = {}, beta[kSlots] = {};
    std::vector<SweepEvent> events;
    events.reserve(loads.size() * 12);
    for (const FactoredLoad& f : loads)
        for (int k = 0; k < 3; ++k) {
            const LoadPart& p = *f.part[k];
            if (!p.used)
                continue;
            double w = 0.0, mx = 0.0;
            LoadLeftOf(p, 0.0, true, w, mx);
            v[k] += (f.r1[k] - w) * f.c[k];
            v[3 + k] += (f.r1[k] - w) * f.cMin[k];
            AddPartEvents(p, f.c[k], k, L, events, alpha[k], beta[k]);
            AddPartEvents(p, f.cMin[k], 3 + k, L, events, alpha[3 + k], beta[3 + k]);
        }
    SortEvents(events);
    auto worstOf = [](const double(&s)[kSlots]) {
        const double mx[3] = {s[0], s[1], s[2]}, mn[3] = {s[3], s[4], s[5]};
        return WorstShear(mx, mn);
    };

    const std::vector<double> xs = SpanBreakpoints(loads, L);
    size_t next = 0;
    for (size_t i = 0; i + 1 < xs.size(); ++i) {
        const double a = xs[i], b = xs[i + 1], len = b - a;
        if (i > 0)
            take(worstOf(v), a, a, ShearSide::At); // just left of a point load there
        for (; next < events.size() && events[next].x <= a; ++next) {
            const SweepEvent& ev = events[next];
            alpha[ev.slot] += ev.dAlpha;
            beta[ev.slot] += ev.dBeta;
            v[ev.slot] += ev.dV;
        }
        if (i > 0)
            take(worstOf(v), a, a, ShearSide::RightOf); // just right of it
        double q[kSlots];
        for (int j = 0; j < kSlots; ++j)
            q[j] = alpha[j] + beta[j] * a;
        // A worst shear changes direction where the intensity of its pattern is zero.
        for (const int set : {0, 3}) {
            const double qa = q[set] + q[set + 1] + q[set + 2];
            const double qb = qa + (beta[set] + beta[set + 1] + beta[set + 2]) * len;
            if ((qa < 0.0 && qb > 0.0) || (qa > 0.0 && qb < 0.0)) {
                const double x = a + len * qa / (qa - qb);
                if (x > a && x < b) {
                    const double t = x - a;
                    double vx[kSlots];
                    for (int j = 0; j < kSlots; ++j)
                        vx[j] = v[j] - t * (q[j] + t * beta[j] / 2.0);
                    take(worstOf(vx), x, x, ShearSide::At);
                }
            }
        }
        for (int j = 0; j < kSlots; ++j)
            v[j] -= len * (q[j] + len * beta[j] / 2.0);
    }
    best.LdValue = WorstShearAt(loads, L, bestX, bestSide);
    return best;
}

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
    const double left =
        std::abs(x > 0.001 ? SFat(x - 0.001, loSpanOnly, eqFactored) : SFat(x, loSpanOnly, eqFactored));
    const double right = std::abs(x <= fSpan - 0.001 ? SFat(x + 0.001, loSpanOnly, eqFactored)
                                                     : SFat(x, loSpanOnly, eqFactored));
    return {left > right ? left : right, x, eqFactored};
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

double TBeamLoadList::RootBMLHCant(TEquation eq)
{
    double s = 0.0;
    for (auto& up : fLoads)
        s += up->LdRootBMUnfLHCant() * Factor(*up, eq);
    return s;
}

double TBeamLoadList::RootBMRHCant(TEquation eq)
{
    double s = 0.0;
    for (auto& up : fLoads)
        s += up->LdRootBMUnfRHCant() * Factor(*up, eq);
    return s;
}

double TBeamLoadList::RootSFLHCant(TEquation eq)
{
    double s = 0.0;
    for (auto& up : fLoads)
        s += up->LdRootSFUnfLHCant() * Factor(*up, eq);
    return s;
}

double TBeamLoadList::RootSFRHCant(TEquation eq)
{
    double s = 0.0;
    for (auto& up : fLoads)
        s += up->LdRootSFUnfRHCant() * Factor(*up, eq);
    return s;
}

TValPos TBeamLoadList::cantMax(bool left, bool moment, bool factored)
{
    const TEquation eq = factored ? eqFactored : eqNoFactor;
    double s = 0.0;
    for (auto& up : fLoads) {
        TCustomBeamLoad& ld = *up;
        const double f = Factor(ld, eq);
        if (left)
            s += f * (moment ? ld.LdRootBMUnfLHCant() : ld.LdLHCantLoadUnf());
        else
            s += f * (moment ? ld.LdRootBMUnfRHCant() : ld.LdRHCantLoadUnf());
    }
    return {s, left ? 0.0 : fSpan, eq};
}

// ---- deflections ---------------------------------------------------------------------------------------

void TBeamLoadList::calcSpanDefs()
{
    double dead = 0.0, live = 0.0;
    for (auto& up : fLoads) {
        if (up->IsDead())
            dead += up->LdSpanDefDead();
        else
            live += up->LdSpanDefLive();
    }
    if (dead > 1.0 && live > 1.0) {
        dead = RoundHundredth(dead);
        live = RoundHundredth(live);
    }
    fSpanDef[0] = dead;
    fSpanDef[1] = live;
    fSpanDef[2] = dead + live;
    fSpanDefValid = true;
}

double TBeamLoadList::SpanDefDead()
{
    if (!fSpanDefValid)
        calcSpanDefs();
    return fSpanDef[0];
}

double TBeamLoadList::SpanDefLive()
{
    if (!fSpanDefValid)
        calcSpanDefs();
    return fSpanDef[1];
}

double TBeamLoadList::SpanDefTotal()
{
    if (!fSpanDefValid)
        calcSpanDefs();
    return fSpanDef[2];
}

// Left tip (p = MinFrom): a live load counts with its cantilever parts only (live load on the
// span lifts the tip), a dead load with all three.
void TBeamLoadList::calcLHCantDefs()
{
    fLHDef[0] = fLHDef[1] = 0.0;
    if (fIsLHCantBeam) {
        const double p = fMinFrom;
        for (auto& up : fLoads) {
            TCustomBeamLoad& ld = *up;
            const double c = ld.LdLHCantLoadLHCantDef(p) + ld.LdRHCantLoadLHCantDef(p);
            if (ld.IsDead())
                fLHDef[0] += c + ld.LdSpanLoadLHCantDef(p);
            else
                fLHDef[1] += c;
        }
    }
    fLHDefValid = true;
}

double TBeamLoadList::LHCantDefDead()
{
    if (!fLHDefValid)
        calcLHCantDefs();
    return fLHDef[0];
}

double TBeamLoadList::LHCantDefLive()
{
    if (!fLHDefValid)
        calcLHCantDefs();
    return fLHDef[1];
}

void TBeamLoadList::calcRHCantDefs()
{
    fRHDef[0] = fRHDef[1] = 0.0;
    const double p = fMaxThru;
    if (fIsRHCantBeam) {
        for (auto& up : fLoads) {
            TCustomBeamLoad& ld = *up;
            const double c = ld.LdLHCantLoadRHCantDef(p) + ld.LdRHCantLoadRHCantDef(p);
            if (ld.IsDead())
                fRHDef[0] += c + ld.LdSpanLoadRHCantDef(p);
            else
                fRHDef[1] += c;
        }
    } else if (fIsCantOnly) {
        for (auto& up : fLoads)
            fRHDef[up->IsDead() ? 0 : 1] += up->LdRHCantLoadRHCantDef(p);
    }
    fRHDefValid = true;
}

double TBeamLoadList::RHCantDefDead()
{
    if (!fRHDefValid)
        calcRHCantDefs();
    return fRHDef[0];
}

double TBeamLoadList::RHCantDefLive()
{
    if (!fRHDefValid)
        calcRHCantDefs();
    return fRHDef[1];
}

void TBeamLoadList::formatLoadDefs()
{
    const double gov = fSpan > 0.0 ? SpanDefTotal() : RHCantDefTotal();
    const double a = std::abs(gov);
    fDefDP = a > 100.0 ? 0 : a > 25.0 ? 1 : a > 0.1 ? 2 : 3;
    for (auto& up : fLoads) {
        const double v = fSpan > 0.0 ? up->LdSpanDefTotal() : up->LdRHCantLoadRHCantDef(fRHCantLen);
        up->Txt(); // evaluated texts first
        QString s = std::isfinite(v) ? QString::number(v, 'f', fDefDP) : QStringLiteral("?");
        s.replace(QLatin1Char('.'), CurrentNumberLocale().decimalSeparator);
        up->SetDeflectionText(s);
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
            s += up->Ld1Val();
    return s;
}

double TBeamLoadList::PLLiveAt(double p)
{
    double s = 0.0;
    for (auto& up : fLoads)
        if (up->Typ() == aPL && !up->IsInvalid() && !up->IsDead() && std::abs(up->From() - p) <= 0.0005)
            s += up->Ld1Val();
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
        const double v = std::abs(up->LdSpanLoadUnf());
        all += v;
        if (up->Typ() == aPL)
            pl += v;
    }
    return all == 0.0 ? 0.0 : std::abs(100.0 * pl / all);
}

} // namespace vt
