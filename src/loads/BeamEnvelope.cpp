// The greatest values of the envelope of the load patterns (LoadPatterns.h): the span moment of
// either side with the place and pattern of its greatest magnitude (for the span and for a segment
// of it), the greatest span shear, and the greatest moment and shear on each cantilever.
//
// The moment and shear of the span (0 <= x <= L) are sums over the load parts of polynomials in x:
// each part's own reaction at R1 times x less the moment about x of its load to the left of x.
// Between two consecutive load points or part ends the moment is a cubic (linear intensity), the
// shear its derivative, so the greatest magnitudes lie at those points or where the shear (for the
// moment) or the intensity (for the shear) is zero. The searches take every such place; one sweep
// from R1 to R2 gives the pieces, so each place costs a few operations whatever the number of
// loads, and the value reported is summed over the loads again at the place chosen.

#include "loads/BeamLoadList.h"
#include "loads/SpanEnvelope.h"

#include <algorithm>
#include <cmath>

namespace vt
{

const SpanRegion& TSpanEnvelope::at(double x) const
{
    return regions[static_cast<size_t>(indexAt(x))];
}

int TSpanEnvelope::indexAt(double x) const
{
    for (size_t i = 0; i < regions.size(); ++i)
        if (x <= regions[i].b)
            return static_cast<int>(i);
    return static_cast<int>(regions.size()) - 1;
}

double SpanCurve::momentAt(double x) const
{
    auto it = std::upper_bound(xs.begin(), xs.end(), x);
    const size_t i = it == xs.begin() ? 0 : static_cast<size_t>(it - xs.begin()) - 1;
    return x == xs[i] ? pieces[i].m : pieces[i].momentAt(x);
}

namespace
{

// One load's three parts with the factors a pattern gives them.
struct FactoredLoad {
    std::array<const LoadPart*, 3> part{};
    std::array<double, 3> r1{};
    std::array<double, 3> c{};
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

// The loads that can be analysed, each part with its factor under `pattern`.
std::vector<FactoredLoad> PatternLoads(TBeamLoadList& list, const TLoadPattern& pattern)
{
    std::vector<FactoredLoad> out;
    out.reserve(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        TCustomBeamLoad& ld = *list.Load(i);
        if (ld.IsInvalid())
            continue;
        FactoredLoad f;
        for (int k = 0; k < 3; ++k) {
            f.part[static_cast<size_t>(k)] = &ld.Part(PartIdx(k));
            f.r1[static_cast<size_t>(k)] = ld.LdR1Part(PartIdx(k));
            f.c[static_cast<size_t>(k)] = pattern.f[static_cast<size_t>(i)][static_cast<size_t>(k)];
        }
        out.push_back(f);
    }
    return out;
}

// The span moment at 0 <= x <= L, summed load by load as BMat sums it.
double SpanMoment(const std::vector<FactoredLoad>& loads, double x)
{
    double sum = 0.0;
    for (const FactoredLoad& f : loads) {
        double t = 0.0;
        for (int k = 0; k < 3; ++k) {
            const LoadPart& p = *f.part[static_cast<size_t>(k)];
            double raw = 0.0;
            if (p.used) {
                double w = 0.0, mx = 0.0;
                p.leftOf(x, w, mx);
                raw = f.r1[static_cast<size_t>(k)] * x - mx;
            }
            t += raw * f.c[static_cast<size_t>(k)];
        }
        sum += t;
    }
    return sum;
}

// SpanMoment of the loads under a pattern, summed the same way, without building them.
double SpanMomentUnder(TBeamLoadList& list, const TLoadPattern& pattern, double x)
{
    double sum = 0.0;
    for (int i = 0; i < list.Count(); ++i) {
        TCustomBeamLoad& ld = *list.Load(i);
        if (ld.IsInvalid())
            continue;
        double t = 0.0;
        for (int k = 0; k < 3; ++k) {
            const LoadPart& p = ld.Part(PartIdx(k));
            double raw = 0.0;
            if (p.used) {
                double w = 0.0, mx = 0.0;
                p.leftOf(x, w, mx);
                raw = ld.LdR1Part(PartIdx(k)) * x - mx;
            }
            t += raw * pattern.f[static_cast<size_t>(i)][static_cast<size_t>(k)];
        }
        sum += t;
    }
    return sum;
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
// part begins or ends (or changes its factor), the shear at a point load.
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
            const LoadPart& p = *f.part[static_cast<size_t>(k)];
            const double c = f.c[static_cast<size_t>(k)];
            if (!p.used || c == 0.0)
                continue;
            double w = 0.0, mx = 0.0;
            LoadLeftOf(p, x, true, w, mx);
            v += c * (f.r1[static_cast<size_t>(k)] - w);
        }
    return v;
}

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

// The span moment under the factors of `loads` as cubic pieces.
SpanCurve BuildSpanCurve(const std::vector<FactoredLoad>& loads, double L)
{
    SpanCurve curve;
    curve.xs = SpanBreakpoints(loads, L);
    std::vector<SweepEvent> events;
    events.reserve(loads.size() * 6);
    double alpha = 0.0, beta = 0.0;
    for (const FactoredLoad& f : loads)
        for (int k = 0; k < 3; ++k)
            AddPartEvents(*f.part[static_cast<size_t>(k)], f.c[static_cast<size_t>(k)], 0, L, events, alpha,
                          beta);
    SortEvents(events);
    curve.pieces.reserve(curve.xs.size());
    double m = SpanMoment(loads, 0.0), v = ShearRightOf(loads, 0.0);
    size_t next = 0;
    for (size_t i = 0; i < curve.xs.size(); ++i) {
        const double a = curve.xs[i];
        for (; next < events.size() && events[next].x <= a; ++next) {
            alpha += events[next].dAlpha;
            beta += events[next].dBeta;
            v += events[next].dV;
        }
        const double len = i + 1 < curve.xs.size() ? curve.xs[i + 1] - a : 0.0;
        const MomentPiece piece{a, len, m, v, alpha + beta * a, beta};
        curve.pieces.push_back(piece);
        m = piece.momentAfter(len);
        v -= len * (piece.q + len * piece.s / 2.0);
    }
    return curve;
}

// The zeros in (a, b) of f, a polynomial of at most the third degree there whose derivative is df:
// the derivative's zeros split [a, b] into pieces on which f is monotonic, and each piece whose
// ends differ in sign holds one zero, found by bisection.
template <class F, class D> void CubicZeros(F f, D df, double a, double b, std::vector<double>& out)
{
    if (!(b > a))
        return;
    const double h = b - a;
    // The derivative through its values at the quarter points: A t^2 + B t + C, t = (x - a) / h.
    const double y1 = df(a + 0.25 * h), y2 = df(a + 0.5 * h), y3 = df(a + 0.75 * h);
    const double A = 8.0 * (y1 - 2.0 * y2 + y3);
    const double B = 2.0 * (y3 - y1) - A;
    const double C = y2 - A * 0.25 - B * 0.5;
    std::vector<double> cuts{a};
    auto cutAt = [&](double t) {
        if (t > 0.0 && t < 1.0 && std::isfinite(t))
            cuts.push_back(a + t * h);
    };
    if (std::abs(A) <= 1e-14 * (std::abs(B) + std::abs(C))) {
        if (B != 0.0)
            cutAt(-C / B);
    } else {
        const double disc = B * B - 4.0 * A * C;
        if (disc >= 0.0) {
            const double r = -(B + std::copysign(std::sqrt(disc), B)) / 2.0;
            cutAt(r / A);
            if (r != 0.0)
                cutAt(C / r);
        }
    }
    cuts.push_back(b);
    std::sort(cuts.begin(), cuts.end());
    for (size_t i = 0; i + 1 < cuts.size(); ++i) {
        double lo = cuts[i], hi = cuts[i + 1];
        double flo = f(lo);
        const double fhi = f(hi);
        if (!(flo < 0.0 && fhi > 0.0) && !(flo > 0.0 && fhi < 0.0))
            continue;
        for (int it = 0; it < 200 && hi - lo > 1e-13 * (1.0 + std::abs(lo)); ++it) {
            const double mid = 0.5 * (lo + hi);
            const double fm = f(mid);
            if ((fm < 0.0) == (flo < 0.0)) {
                lo = mid;
                flo = fm;
            } else {
                hi = mid;
            }
        }
        out.push_back(0.5 * (lo + hi));
    }
}

// Where the contribution to the span moment of a load whose intensities have both signs changes
// sign: within its span part (a cubic there); outside the part it is the part's reaction times the
// distance to the support, of one sign.
std::vector<double> SpanSignChanges(TBeamLoadList& list)
{
    std::vector<double> zs;
    for (int i = 0; i < list.Count(); ++i) {
        TCustomBeamLoad& ld = *list.Load(i);
        if (ld.IsInvalid() || ld.IsCantileverKind())
            continue;
        const LoadPart& p = ld.Part(pSpan);
        if (!p.used || p.point || !((p.ws < 0.0 && p.we > 0.0) || (p.ws > 0.0 && p.we < 0.0)))
            continue;
        CubicZeros([&](double x) { return ld.RawBM(pSpan, x); }, [&](double x) { return ld.RawSF(pSpan, x); },
                   std::max(0.0, p.from), std::min(list.Span(), p.thru), zs);
    }
    std::sort(zs.begin(), zs.end());
    zs.erase(std::unique(zs.begin(), zs.end()), zs.end());
    return zs;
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

// The pattern of a side over the whole span where no load's contribution changes sign along it:
// each part's moment in the span has the sign of its load on the span and the opposite sign on a
// cantilever (a load whose intensities have both signs takes the sign of its moment at midspan);
// with the loads so factored for the span's pieces. True where a load on the span does change
// sign (its pattern then varies along the span).
bool SpanSignPattern(TBeamLoadList& list, EnvelopeSide side, TLoadPattern& pattern,
                     std::vector<FactoredLoad>* loads)
{
    pattern.f.assign(static_cast<size_t>(list.Count()), {0.0, 0.0, 0.0});
    pattern.acts.assign(static_cast<size_t>(list.Count()), {false, false, false});
    if (loads)
        loads->reserve(static_cast<size_t>(list.Count()));
    const double mid = 0.5 * list.Span();
    bool mixedSpan = false;
    for (int i = 0; i < list.Count(); ++i) {
        TCustomBeamLoad& ld = *list.Load(i);
        if (ld.IsInvalid())
            continue;
        const TLoadFactors fac = LoadFactors(ld);
        const bool cantKind = ld.IsCantileverKind();
        FactoredLoad fl;
        for (int k = 0; k < 3; ++k) {
            const LoadPart& p = ld.Part(PartIdx(k));
            double c = 0.0;
            if (p.used) {
                const bool mixed = !p.point && ((p.ws < 0.0 && p.we > 0.0) || (p.ws > 0.0 && p.we < 0.0));
                mixedSpan = mixedSpan || (mixed && k == pSpan && !cantKind);
                c = mixed || cantKind ? ld.RawBM(PartIdx(k), mid) : (k == pSpan ? p.unf : -p.unf);
            }
            const double f = SideFactor(c, side, fac);
            pattern.f[static_cast<size_t>(i)][static_cast<size_t>(k)] = f;
            pattern.acts[static_cast<size_t>(i)][static_cast<size_t>(k)] = c != 0.0;
            fl.part[static_cast<size_t>(k)] = &p;
            fl.r1[static_cast<size_t>(k)] = ld.LdR1Part(PartIdx(k));
            fl.c[static_cast<size_t>(k)] = f;
        }
        if (loads)
            loads->push_back(fl);
    }
    return mixedSpan;
}

// The loads of the unfactored moment: every load at 1.0, except imposed load on the cantilevers,
// which is left off (the unfactored equation with the imposed-load pattern).
std::vector<FactoredLoad> UnfactoredLoads(TBeamLoadList& list)
{
    std::vector<FactoredLoad> out;
    out.reserve(static_cast<size_t>(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        TCustomBeamLoad& ld = *list.Load(i);
        if (ld.IsInvalid())
            continue;
        const double cant = ld.IsDead() ? 1.0 : 0.0;
        FactoredLoad f;
        for (int k = 0; k < 3; ++k) {
            f.part[static_cast<size_t>(k)] = &ld.Part(PartIdx(k));
            f.r1[static_cast<size_t>(k)] = ld.LdR1Part(PartIdx(k));
        }
        // The load as given (a reaction brought forward whose parts cancel gives none).
        const double u = ld.GivenShare();
        f.c = {cant * u, u, cant * u};
        out.push_back(f);
    }
    return out;
}

// The moments of a curve's pieces inside (lo, hi), given to `consider`: each piece's start (a load's
// place) and each point of zero shear, where a moment between two loads is greatest or least.
template <class Consider>
void ConsiderInside(const SpanCurve& curve, double lo, double hi, std::vector<double>& roots,
                    Consider&& consider)
{
    for (const MomentPiece& p : curve.pieces) {
        if (p.a > lo && p.a < hi)
            consider(p.a, p.m);
        if (p.len <= 0.0 || p.a + p.len <= lo || p.a >= hi)
            continue;
        roots.clear();
        AddRoots(p.a, p.len, p.s, p.q, p.v, roots);
        for (double x : roots)
            if (x > lo && x < hi)
                consider(x, p.momentAt(x));
    }
}

} // namespace

// ---- the span moment ------------------------------------------------------------------------------

std::shared_ptr<const TSpanEnvelope> TBeamLoadList::SpanEnvelopeOf(EnvelopeSide side)
{
    auto& cached = fSpanEnv[side == EnvelopeSide::Max ? 0 : 1];
    if (cached)
        return cached;
    auto env = std::make_shared<TSpanEnvelope>();
    const double L = fSpan;
    // One pattern over the whole span unless a load's contribution changes sign along it.
    SpanRegion whole;
    whole.a = 0.0;
    whole.b = L;
    std::vector<FactoredLoad> loads;
    if (!SpanSignPattern(*this, side, whole.pattern, &loads)) {
        whole.curve = BuildSpanCurve(loads, L);
        env->regions.push_back(std::move(whole));
        cached = env;
        return cached;
    }
    std::vector<double> bounds{0.0};
    for (double z : SpanSignChanges(*this))
        if (z > 0.0 && z < L)
            bounds.push_back(z);
    bounds.push_back(L);
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        TLoadPattern pattern;
        EnvelopeBMat(0.5 * (bounds[i] + bounds[i + 1]), side, &pattern);
        if (!env->regions.empty() && env->regions.back().pattern.f == pattern.f) {
            env->regions.back().b = bounds[i + 1];
            continue;
        }
        SpanRegion r;
        r.a = bounds[i];
        r.b = bounds[i + 1];
        r.pattern = std::move(pattern);
        env->regions.push_back(std::move(r));
    }
    for (SpanRegion& r : env->regions)
        r.curve = BuildSpanCurve(PatternLoads(*this, r.pattern), L);
    cached = env;
    return cached;
}

// The greatest moment of the sagging side (the greatest sagging moment of the span) or the least
// of the hogging side (its greatest hogging moment): at midspan first, then the point loads, the
// supports of a beam with cantilevers, and every load point, part end and zero of the shear in the
// span. A support's hogging moment is never the sagging side's maximum while the span sags
// anywhere. A place takes over only with a greater value (beyond rounding), so equal maxima keep
// the earlier place. The moment reported is summed over the loads again at the place chosen.
TPatternValue TBeamLoadList::SpanMaxOf(EnvelopeSide side)
{
    const double L = fSpan;
    const std::shared_ptr<const TSpanEnvelope> env = SpanEnvelopeOf(side);
    auto momentAt = [&](double x) { return env->at(x).curve.momentAt(x); };
    double bestV = momentAt(L / 2.0), bestX = L / 2.0;
    const double sign = side == EnvelopeSide::Max ? 1.0 : -1.0;
    auto consider = [&](double x, double m) {
        if (sign * m > sign * bestV + 1e-9 * std::abs(bestV) + 1e-12) {
            bestV = m;
            bestX = x;
        }
    };
    for (auto& up : fLoads)
        if (up->Typ() == aPL && !up->IsInvalid()) {
            const double a = up->From();
            if (a > 0.0 && a < L)
                consider(a, momentAt(a));
        }
    if (fIsLHCantBeam)
        consider(0.0, momentAt(0.0));
    if (fIsRHCantBeam)
        consider(L, momentAt(L));
    std::vector<double> roots;
    for (const SpanRegion& r : env->regions) {
        const auto& pieces = r.curve.pieces;
        if (r.a > 0.0)
            consider(r.a, momentAt(r.a));
        for (size_t i = 0; i < pieces.size(); ++i) {
            const MomentPiece& p = pieces[i];
            if (p.a >= r.a && p.a <= r.b)
                consider(p.a, p.m);
            if (i + 1 == pieces.size())
                break;
            if (p.a + p.len < r.a || p.a > r.b)
                continue;
            // The zeros of the shear V(a + t) = v - q t - s t^2 / 2 inside the piece.
            roots.clear();
            AddRoots(p.a, p.len, p.s, p.q, p.v, roots);
            for (double x : roots)
                if (x >= r.a && x <= r.b)
                    consider(x, p.momentAt(x));
        }
    }
    TPatternValue out;
    out.region = env->indexAt(bestX);
    out.value = SpanMomentUnder(*this, env->regions[static_cast<size_t>(out.region)].pattern, bestX);
    out.pos = bestX;
    return out; // (its pattern: the region's)
}

TPatternValue TBeamLoadList::SpanExtreme(double a, double b, EnvelopeSide side)
{
    const double L = fSpan;
    if (!(L > 0.0) || !std::isfinite(L)) {
        TPatternValue out;
        out.pos = a;
        out.value = EnvelopeBMat(a, side, &out.pattern);
        return out;
    }
    a = std::clamp(a, 0.0, L);
    b = std::clamp(b, a, L);
    const std::shared_ptr<const TSpanEnvelope> env = SpanEnvelopeOf(side);
    auto momentAt = [&](double x) { return env->at(x).curve.momentAt(x); };
    double bestV = momentAt(a), bestX = a;
    auto consider = [&](double x, double m) {
        if (Greater(m, bestV)) {
            bestV = m;
            bestX = x;
        }
    };
    consider(b, momentAt(b));
    std::vector<double> roots;
    for (const SpanRegion& r : env->regions) {
        const double lo = std::max(a, r.a), hi = std::min(b, r.b);
        if (lo > hi)
            continue;
        consider(lo, momentAt(lo));
        consider(hi, momentAt(hi));
        ConsiderInside(r.curve, lo, hi, roots, consider);
    }
    TPatternValue out;
    out.pos = bestX;
    out.region = env->indexAt(bestX);
    out.pattern = env->regions[static_cast<size_t>(out.region)].pattern;
    out.value = bestV;
    return out;
}

TPatternValue TBeamLoadList::SpanExtremeUnder(const TLoadPattern& pattern, double a, double b)
{
    TPatternValue out;
    out.pattern = pattern;
    const double L = fSpan;
    if (!(L > 0.0) || !std::isfinite(L)) {
        out.pos = a;
        out.value = BMatUnder(a, pattern);
        return out;
    }
    a = std::clamp(a, 0.0, L);
    b = std::clamp(b, a, L);
    const SpanCurve curve = BuildSpanCurve(PatternLoads(*this, pattern), L);
    double bestV = curve.momentAt(a), bestX = a;
    auto consider = [&](double x, double m) {
        if (Greater(m, bestV)) {
            bestV = m;
            bestX = x;
        }
    };
    consider(b, curve.momentAt(b));
    std::vector<double> roots;
    ConsiderInside(curve, a, b, roots, consider);
    out.pos = bestX;
    out.value = bestV;
    return out;
}

double TBeamLoadList::SpanRegionMoment(EnvelopeSide side, int region, double x)
{
    const std::shared_ptr<const TSpanEnvelope> env = SpanEnvelopeOf(side);
    if (region < 0 || region >= static_cast<int>(env->regions.size()))
        return env->at(x).curve.momentAt(x);
    return env->regions[static_cast<size_t>(region)].curve.momentAt(x);
}

int TBeamLoadList::SpanRegionAt(EnvelopeSide side, double x)
{
    return SpanEnvelopeOf(side)->indexAt(x);
}

TValPos TBeamLoadList::CalcSpanMaxBM(bool factored)
{
    const TEquation e = factored ? eqFactored : eqNoFactor;
    const double L = fSpan;
    if (!(L > 0.0) || !std::isfinite(L))
        return SampledSpanMaxBM(*this, e);
    if (factored) {
        const TPatternValue v = SpanMaxOf(EnvelopeSide::Max);
        fSpanMaxBMRegion = v.region;
        return {v.value, v.pos, e};
    }
    // Unfactored: one fixed pattern over the span, searched as the factored one (its greatest
    // sagging moment: a support's hogging moment is not the span's maximum).
    const std::vector<FactoredLoad> loads = UnfactoredLoads(*this);
    const SpanCurve curve = BuildSpanCurve(loads, L);
    TValPos best{curve.momentAt(L / 2.0), L / 2.0, e};
    auto consider = [&](double x, double mx) {
        if (mx > best.LdValue + 1e-9 * std::abs(best.LdValue) + 1e-12)
            best = {mx, x, e};
    };
    for (auto& up : fLoads)
        if (up->Typ() == aPL && !up->IsInvalid()) {
            const double a = up->From();
            if (a > 0.0 && a < L)
                consider(a, curve.momentAt(a));
        }
    if (fIsLHCantBeam)
        consider(0.0, curve.pieces.front().m);
    if (fIsRHCantBeam)
        consider(L, curve.pieces.back().m);
    std::vector<double> roots;
    for (size_t i = 0; i < curve.pieces.size(); ++i) {
        const MomentPiece& p = curve.pieces[i];
        consider(p.a, p.m);
        if (i + 1 == curve.pieces.size())
            break;
        roots.clear();
        AddRoots(p.a, p.len, p.s, p.q, p.v, roots);
        for (double x : roots)
            consider(x, p.momentAt(x));
    }
    best.LdValue = SpanMoment(loads, best.LdPos);
    return best;
}

TValPos TBeamLoadList::SpanMaxHogBM()
{
    if (!fHogValid) {
        const double L = fSpan;
        if (!(L > 0.0) || !std::isfinite(L)) {
            fSpanMaxHog = {EnvelopeBMat(0.0, EnvelopeSide::Min, &fSpanMaxHogPattern), 0.0, eqFactored};
        } else {
            const TPatternValue v = SpanMaxOf(EnvelopeSide::Min);
            fSpanMaxHog = {v.value, v.pos, eqFactored};
            fSpanMaxHogPattern =
                SpanEnvelopeOf(EnvelopeSide::Min)->regions[static_cast<size_t>(v.region)].pattern;
        }
        fHogValid = true;
    }
    return fSpanMaxHog;
}

TLoadPattern TBeamLoadList::SpanMaxBMPattern()
{
    SpanMaxBM();
    if (fSpanMaxBMPattern.empty()) {
        if (fSpanMaxBMRegion >= 0 && fSpan > 0.0 && std::isfinite(fSpan))
            fSpanMaxBMPattern =
                SpanEnvelopeOf(EnvelopeSide::Max)->regions[static_cast<size_t>(fSpanMaxBMRegion)].pattern;
        else
            EnvelopeBMat(fSpanMaxBM.LdPos, EnvelopeSide::Max, &fSpanMaxBMPattern);
    }
    return fSpanMaxBMPattern;
}

TLoadPattern TBeamLoadList::SpanMaxHogPattern()
{
    SpanMaxHogBM();
    return fSpanMaxHogPattern;
}

bool TBeamLoadList::SpanHoggingChecked()
{
    if (fHogChecked < 0)
        fHogChecked = hoggingChecked() ? 1 : 0;
    return fHogChecked == 1;
}

bool TBeamLoadList::hoggingChecked()
{
    if (!fIsBeam || !(fSpan > 0.0))
        return false;
    if (AllLoadsActDown(*this)) {
        // Loads acting down hog the span only through the cantilevers: where a cantilever's root
        // moment exceeds the span's greatest moment with the span loaded.
        if (!fIsLHCantBeam && !fIsRHCantBeam)
            return false;
        const double m = std::abs(SpanMaxBM().LdValue);
        return m < std::abs(RootBMLHCant(eqFactored)) || m < std::abs(RootBMRHCant(eqFactored));
    }
    // A load acting up: wherever some pattern hogs the span.
    return SpanMaxHogBM().LdValue < 0.0;
}

// ---- the span shear ---------------------------------------------------------------------------------

namespace
{

// Where a shear is taken: at x as SFat takes it, just right of x (a point load at x counts as
// left of x), just left of the support R1 (x = 0) or just right of the support R2 (x = L).
enum class ShearSide { At, RightOf, LeftOfR1, RightOfR2 };

// The unfactored shear of one part at x, taken at `side` (none of a part on a support, which goes
// into the support: PartStandsOnSupport).
double PartShearAt(const LoadPart& p, double r1, double L, double x, ShearSide side)
{
    if (!p.used || PartStandsOnSupport(p, L, false))
        return 0.0;
    const bool inclusive = side == ShearSide::RightOf;
    double w = 0.0, m = 0.0;
    if (x < 0.0 || side == ShearSide::LeftOfR1) {
        LoadLeftOf(p, x, inclusive, w, m);
        return -w;
    }
    if (x > L || side == ShearSide::RightOfR2) {
        // (A point load at the support itself goes into the support.)
        if (!(p.point && p.from == x))
            p.rightOf(x, w, m);
        return w;
    }
    LoadLeftOf(p, x, inclusive, w, m);
    return r1 - w;
}

// A load part as the shear sweep and its places take it.
struct ShearPart {
    const LoadPart* p;
    double r1, lo, hi;
};

std::vector<ShearPart> ShearParts(TBeamLoadList& list)
{
    std::vector<ShearPart> out;
    out.reserve(static_cast<size_t>(list.Count()) * 3);
    for (int i = 0; i < list.Count(); ++i) {
        TCustomBeamLoad& ld = *list.Load(i);
        if (ld.IsInvalid())
            continue;
        const TLoadFactors f = LoadFactors(ld);
        for (int k = 0; k < 3; ++k)
            out.push_back({&ld.Part(PartIdx(k)), ld.LdR1Part(PartIdx(k)), f.lo, f.hi});
    }
    return out;
}

// WorstShearAt over the parts (three to a load, in list order).
double WorstShearOf(const std::vector<ShearPart>& parts, double L, double x, ShearSide side)
{
    double a[3] = {0.0, 0.0, 0.0}, b[3] = {0.0, 0.0, 0.0};
    int k = 0;
    for (const ShearPart& sp : parts) {
        const double v = PartShearAt(*sp.p, sp.r1, L, x, side);
        // The greatest takes a positive contribution at its greater factor, the least at its
        // smaller (SideFactor).
        if (v > 0.0) {
            a[k] += v * sp.hi;
            b[k] += v * sp.lo;
        } else if (v < 0.0) {
            a[k] += v * sp.lo;
            b[k] += v * sp.hi;
        } else {
            a[k] += v * sp.hi;
            b[k] += v * sp.hi;
        }
        k = k == 2 ? 0 : k + 1;
    }
    double mx = 0.0, mn = 0.0;
    for (int k = 0; k < 3; ++k) {
        mx += a[k];
        mn += b[k];
    }
    return std::abs(mn) > std::abs(mx) ? mn : mx;
}

} // namespace

// The greatest and least factored shear at x (each part at the factor that makes it so), summed
// region by region in list order; the one of greater magnitude (the greatest on a tie).
double TBeamLoadList::WorstShearAt(double x, int side, TLoadPattern* pattern)
{
    const double L = fSpan;
    double acc[2][3] = {{0.0, 0.0, 0.0}, {0.0, 0.0, 0.0}};
    TLoadPattern pats[2];
    if (pattern)
        for (TLoadPattern& p : pats) {
            p.f.assign(static_cast<size_t>(Count()), {0.0, 0.0, 0.0});
            p.acts.assign(static_cast<size_t>(Count()), {false, false, false});
        }
    for (int i = 0; i < Count(); ++i) {
        TCustomBeamLoad& ld = *fLoads[static_cast<size_t>(i)];
        if (ld.IsInvalid())
            continue;
        const TLoadFactors fac = LoadFactors(ld);
        for (int k = 0; k < 3; ++k) {
            const double v = PartShearAt(ld.Part(PartIdx(k)), ld.LdR1Part(PartIdx(k)), L, x, ShearSide(side));
            for (int s = 0; s < 2; ++s) {
                const double f = SideFactor(v, s == 0 ? EnvelopeSide::Max : EnvelopeSide::Min, fac);
                acc[s][k] += v * f;
                if (pattern) {
                    pats[s].f[static_cast<size_t>(i)][static_cast<size_t>(k)] = f;
                    pats[s].acts[static_cast<size_t>(i)][static_cast<size_t>(k)] = v != 0.0;
                }
            }
        }
    }
    double v[2];
    for (int s = 0; s < 2; ++s) {
        v[s] = 0.0;
        for (int k = 0; k < 3; ++k)
            v[s] += acc[s][k];
    }
    const int w = std::abs(v[1]) > std::abs(v[0]) ? 1 : 0;
    if (pattern)
        *pattern = std::move(pats[w]);
    return v[w];
}

// The greatest span shear (the factored worst of every pattern), the span's own (a cantilever's
// root shear is its cantilever's): at R1 first, then just inside each support, then on both sides of every
// load point and part end in the span, and where the intensity of the greatest or least shear is zero.
//
// Each side of the envelope takes each part at the factor its shear contribution asks: a span
// part's contribution is its reaction at R1 left of its load and less its load beyond, so it
// changes sign within the load; one sweep from R1 to R2 carries each side as a quadratic over the
// pieces between those places. The shear reported is summed over the loads again at the place
// chosen.
TValPos TBeamLoadList::CalcSpanMaxSF(TLiveOn ll, TEquation eq)
{
    const double L = fSpan;
    if (!(L > 0.0) || !std::isfinite(L))
        return SampledSpanMaxSF(*this, ll, eq);
    const std::vector<ShearPart> parts = ShearParts(*this);
    TValPos best{WorstShearOf(parts, L, 0.0, ShearSide::At), 0.0, eq};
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
        take(WorstShearOf(parts, L, x, side), x, at, side);
    };
    // Beside the supports the shear is taken in the limit; the places keep the labels 0.00001 m
    // either side of the support that the reports print ("at R2", "-0.00 m. from R1").
    // The span's own shear: a cantilever's root shear is its cantilever's (CantMax).
    consider(L, L - 0.00001, ShearSide::At);
    consider(0.00001, 0.00001, ShearSide::At);

    // Slot 0: the greatest shear, slot 1: the least. Each part contributes a constant, its
    // reaction at R1 (r1), left of its load and r1 less its load beyond it; within a distributed
    // load it changes sign once (or, with intensities of both signs, up to twice), and its factor
    // with it.
    double v[2] = {0.0, 0.0}, alpha[2] = {0.0, 0.0}, beta[2] = {0.0, 0.0};
    std::vector<SweepEvent> events;
    std::vector<double> xs{0.0, L}, zs;
    events.reserve(static_cast<size_t>(Count()) * 8);
    xs.reserve(static_cast<size_t>(Count()) * 4 + 2);
    for (const ShearPart& part : parts) {
        {
            const LoadPart& p = *part.p;
            if (!p.used || PartStandsOnSupport(p, L, false))
                continue;
            const TLoadFactors fac{part.lo, part.hi};
            const double r1 = part.r1;
            double w = 0.0, mx = 0.0;
            LoadLeftOf(p, 0.0, true, w, mx);
            const double c0 = r1 - w; // just right of R1
            for (int s = 0; s < 2; ++s) {
                const EnvelopeSide side = s == 0 ? EnvelopeSide::Max : EnvelopeSide::Min;
                v[s] += c0 * SideFactor(c0, side, fac);
            }
            if (p.point) {
                if (p.from > 0.0 && p.from < L) {
                    xs.push_back(p.from);
                    const double after = r1 - p.ws;
                    for (int s = 0; s < 2; ++s) {
                        const EnvelopeSide side = s == 0 ? EnvelopeSide::Max : EnvelopeSide::Min;
                        events.push_back(
                            {p.from, s, 0.0, 0.0,
                             after * SideFactor(after, side, fac) - r1 * SideFactor(r1, side, fac)});
                    }
                }
                continue;
            }
            if (!(p.thru > p.from) || p.thru <= 0.0 || p.from >= L)
                continue;
            // The places within the load where its contribution r1 - W(x) is zero:
            // W(from + t) = ws t + g t^2 / 2.
            const double len = p.thru - p.from;
            const double g = (p.we - p.ws) / len;
            const double end = std::min(L, p.thru);
            double cuts[4] = {std::max(0.0, p.from), 0.0, 0.0, 0.0};
            size_t nCuts = 1;
            zs.clear();
            AddRoots(p.from, len, g, p.ws, r1, zs);
            if (zs.size() == 2 && zs[1] < zs[0])
                std::swap(zs[0], zs[1]);
            for (double z : zs)
                if (z > cuts[nCuts - 1] && z < end && nCuts < 3)
                    cuts[nCuts++] = z;
            cuts[nCuts++] = end;
            const double da = p.ws - g * p.from, db = g;
            // The part's contribution within each piece between those places (of one sign there).
            double within[3] = {0.0, 0.0, 0.0};
            for (size_t j = 0; j + 1 < nCuts; ++j) {
                const double mid = 0.5 * (cuts[j] + cuts[j + 1]);
                const double t = mid - p.from;
                within[j] = r1 - t * (p.ws + t * g / 2.0);
            }
            for (int s = 0; s < 2; ++s) {
                const EnvelopeSide side = s == 0 ? EnvelopeSide::Max : EnvelopeSide::Min;
                double fPrev = 0.0;
                for (size_t j = 0; j + 1 < nCuts; ++j) {
                    const double f = SideFactor(within[j], side, fac);
                    if (j == 0 && cuts[0] <= 0.0) {
                        alpha[s] += f * da;
                        beta[s] += f * db;
                    } else if (f != fPrev) {
                        events.push_back({cuts[j], s, (f - fPrev) * da, (f - fPrev) * db, 0.0});
                    }
                    fPrev = f;
                }
                if (end < L)
                    events.push_back({end, s, -fPrev * da, -fPrev * db, 0.0});
            }
            for (size_t j = 0; j < nCuts; ++j)
                if (cuts[j] > 0.0 && cuts[j] < L)
                    xs.push_back(cuts[j]);
        }
    }
    SortEvents(events);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    auto worstOf = [](const double(&s)[2]) { return std::abs(s[1]) > std::abs(s[0]) ? s[1] : s[0]; };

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
        double q[2];
        for (int j = 0; j < 2; ++j)
            q[j] = alpha[j] + beta[j] * a;
        // A side's shear turns where its intensity is zero.
        for (int s = 0; s < 2; ++s) {
            const double qa = q[s], qb = qa + beta[s] * len;
            if ((qa < 0.0 && qb > 0.0) || (qa > 0.0 && qb < 0.0)) {
                const double x = a + len * qa / (qa - qb);
                if (x > a && x < b) {
                    const double t = x - a;
                    const double vx[2] = {v[0] - t * (q[0] + t * beta[0] / 2.0),
                                          v[1] - t * (q[1] + t * beta[1] / 2.0)};
                    take(worstOf(vx), x, x, ShearSide::At);
                }
            }
        }
        for (int j = 0; j < 2; ++j)
            v[j] -= len * (q[j] + len * beta[j] / 2.0);
    }
    best.LdValue = WorstShearOf(parts, L, bestX, bestSide);
    fSpanMaxSFX = bestX;
    fSpanMaxSFSide = int(bestSide);
    return best;
}

TLoadPattern TBeamLoadList::SpanMaxSFPattern()
{
    SpanMaxSF(loMax);
    TLoadPattern p;
    if (fSpan > 0.0 && std::isfinite(fSpan))
        WorstShearAt(fSpanMaxSFX, fSpanMaxSFSide, &p);
    else
        SFat(fSpanMaxSF[loMax].LdPos, loAll, eqFactored, &p);
    return p;
}

// ---- the cantilevers ------------------------------------------------------------------------------

// The greatest magnitude of the moment (or shear) of either side of the envelope over a cantilever
// (left: beyond R1; else beyond R2, or a cantilever on its own): at the root first, as the root
// actions are summed, then (unless rootOnly) at every load point and part end on the cantilever,
// where a load whose intensities have both signs changes the sign of its contribution, and between
// those where the moment's shear (or the shear's intensity) is zero. The shear is given as the
// sheets give it: the load beyond the section (positive for load acting down).
TPatternValue TBeamLoadList::CantMaxOf(bool left, bool moment, bool rootOnly, bool withPattern)
{
    const double L = fSpan;
    const double root = left ? 0.0 : (fIsCantOnly ? 0.0 : L);
    const PartIdx part = left ? pLH : pRH;

    // At the root, as the root actions have always been summed (the moment hogging negative).
    TPatternValue best;
    {
        TLoadPattern pats[2];
        double sums[2] = {0.0, 0.0};
        for (int s = 0; s < 2; ++s) {
            const EnvelopeSide side = s == 0 ? EnvelopeSide::Max : EnvelopeSide::Min;
            if (withPattern) {
                pats[s].f.assign(static_cast<size_t>(Count()), {0.0, 0.0, 0.0});
                pats[s].acts.assign(static_cast<size_t>(Count()), {false, false, false});
            }
            for (int i = 0; i < Count(); ++i) {
                TCustomBeamLoad& ld = *fLoads[static_cast<size_t>(i)];
                if (ld.IsInvalid())
                    continue;
                const double c =
                    moment ? (left ? ld.LdRootBMUnfLHCant() : ld.LdRootBMUnfRHCant()) : ld.WebShearUnf(part);
                const double f = SideFactor(c, side, LoadFactors(ld));
                sums[s] += c * f;
                if (withPattern) {
                    pats[s].f[static_cast<size_t>(i)][static_cast<size_t>(part)] = f;
                    pats[s].acts[static_cast<size_t>(i)][static_cast<size_t>(part)] = c != 0.0;
                }
            }
        }
        const int w = std::abs(sums[1]) > std::abs(sums[0]) ? 1 : 0;
        best = {sums[w], root, std::move(pats[w])};
    }
    // Loads acting down: every part's contribution on the cantilever has one sign and grows toward
    // the root, where the greatest moment and shear therefore are.
    if (rootOnly || LoadsActDown())
        return best;

    const double tip = left ? (std::isnan(fMinFrom) ? 0.0 : std::min(0.0, fMinFrom))
                            : std::max(root, std::isnan(fMaxThru) ? root : fMaxThru);
    const double lo = std::min(root, tip), hi = std::max(root, tip);
    if (!(hi > lo))
        return best;
    // The load points, part ends and sign changes on the cantilever.
    std::vector<double> xs{lo, hi};
    for (int i = 0; i < Count(); ++i) {
        TCustomBeamLoad& ld = *fLoads[static_cast<size_t>(i)];
        if (ld.IsInvalid())
            continue;
        const LoadPart& p = ld.Part(part);
        if (!p.used)
            continue;
        for (double x : {p.from, p.thru})
            if (x > lo && x < hi)
                xs.push_back(x);
        if (!p.point && ((p.ws < 0.0 && p.we > 0.0) || (p.ws > 0.0 && p.we < 0.0))) {
            auto bm = [&](double x) { return ld.RawBM(part, x); };
            auto sf = [&](double x) { return ld.RawSF(part, x); };
            if (moment) {
                CubicZeros(bm, sf, lo, hi, xs);
            } else {
                // The shear is a quadratic within the load; its slope the intensity.
                auto w = [&](double x) { return -p.intensityAt(x); };
                CubicZeros(sf, w, std::max(lo, p.from), std::min(hi, p.thru), xs);
            }
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());

    // The shear as the sheets give it (the load beyond), and the place just beside x on the side
    // of the root (a point load at x then counts beyond the section) or of the tip.
    const double toLoadBeyond = left ? -1.0 : 1.0;
    auto shearPlace = [&](double x, bool rootSide) {
        const double eps = 1e-9 * (1.0 + std::abs(x));
        return left == rootSide ? x + eps : x - eps;
    };
    auto take = [&](double shown, double x, const TLoadPattern& pat) {
        if (Greater(shown, best.value))
            best = {shown, x, pat};
    };
    for (size_t i = 0; i < xs.size(); ++i) {
        const double x = xs[i];
        for (EnvelopeSide side : {EnvelopeSide::Max, EnvelopeSide::Min}) {
            TLoadPattern pat;
            if (moment) {
                if (x != root) {
                    const double m = EnvelopeBMat(x, side, &pat);
                    take(m, x, pat);
                }
            } else {
                for (bool rootSide : {true, false}) {
                    if (x == root && rootSide)
                        continue;
                    const double v = EnvelopeSFat(shearPlace(x, rootSide), side, &pat);
                    take(toLoadBeyond * v, x, pat);
                }
            }
        }
        if (i + 1 == xs.size())
            break;
        // Within a piece each side keeps one pattern: its shear is a quadratic there, the
        // moment's turning points its zeros, the shear's own turning point its vertex.
        const double a = x, b = xs[i + 1], h = b - a;
        for (EnvelopeSide side : {EnvelopeSide::Max, EnvelopeSide::Min}) {
            TLoadPattern pat;
            if (moment)
                EnvelopeBMat(0.5 * (a + b), side, &pat);
            else
                EnvelopeSFat(0.5 * (a + b), side, &pat);
            const double y1 = SFatUnder(a + 0.25 * h, pat), y2 = SFatUnder(a + 0.5 * h, pat),
                         y3 = SFatUnder(a + 0.75 * h, pat);
            // V(a + t h) = A t^2 + B t + C.
            const double A = 8.0 * (y1 - 2.0 * y2 + y3), B = 2.0 * (y3 - y1) - A, C = y2 - A * 0.25 - B * 0.5;
            if (moment) {
                std::vector<double> ts;
                AddRoots(0.0, 1.0, 2.0 * A, B, -C, ts);
                for (double t : ts)
                    take(BMatUnder(a + t * h, pat), a + t * h, pat);
            } else if (A != 0.0) {
                const double t = -B / (2.0 * A);
                if (t > 0.0 && t < 1.0)
                    take(toLoadBeyond * SFatUnder(a + t * h, pat), a + t * h, pat);
            }
        }
    }
    return best;
}

TPatternValue TBeamLoadList::CantMax(bool left, bool moment)
{
    const int k = (left ? 0 : 2) + (moment ? 0 : 1);
    if (!fCantMaxValid[k]) {
        fCantMax[k] = CantMaxOf(left, moment, false);
        fCantMaxValid[k] = true;
    }
    return fCantMax[k];
}

} // namespace vt
