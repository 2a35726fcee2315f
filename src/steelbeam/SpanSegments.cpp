#include "steelbeam/SpanSegments.h"

#include "core/Evaluator.h"
#include "core/MessageBoxes.h"
#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "loads/BeamLoadList.h"
#include "steelbeam/RestraintTable.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace vt
{
namespace
{

// Runs one step of the restraint tidy-up; an exception leaves it with the step's own prefix in
// front, so that the one notice shown at the top names every step it passed through.
template <class F> void step(const char* prefix, F&& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(prefix) + e.what());
    }
}

// An effective-length text evaluated. Under the "no dialog" policy (the trial passes of a section
// selection) a text that evaluates without error gives the same value again with no notice, so
// each such text is evaluated once and its value kept (with the decimal separator it was read
// with); the candidates of a selection share their segments' texts unless the depth enters them.
// Where dialogs may open, and for a text in error, the evaluation runs as it always has.
struct EffLengthMemo {
    QString text;
    QChar separator;
    float value;
};

float evalEffLengthText(QString& t)
{
    if (CurrentExprCorrector() != nullptr)
        return static_cast<float>(EvaluateExpression(t, static_cast<int>(t.size()) + 10));
    thread_local std::vector<EffLengthMemo> memo;
    const QChar sep = CurrentNumberLocale().decimalSeparator;
    for (const EffLengthMemo& m : memo)
        if (m.separator == sep && m.text == t)
            return m.value;
    const EvalResult r = TryEvaluateExpression(t);
    if (!r.ok) // recorded as an error, as before
        return static_cast<float>(EvaluateExpression(t, static_cast<int>(t.size()) + 10));
    if (memo.size() >= 64)
        memo.clear();
    memo.push_back({t, sep, static_cast<float>(r.value)});
    return memo.back().value;
}

// Table 18: mLT = 0.2 + (0.15 M2 + 0.5 M3 + 0.15 M4)/Mmax, not less than 0.44.
float tableEighteen(float m2, float m3, float m4, float mMax)
{
    float m = 0.0f;
    if (mMax != 0.0f)
        m = 0.2f + (0.15f * std::fabs(m2) + 0.5f * std::fabs(m3) + 0.15f * std::fabs(m4)) / std::fabs(mMax);
    return m < 0.44f ? 0.44f : m;
}

} // namespace

void TSpanSegments::TidyRestraints(TRestraintInput& in, double span, int itemId)
{
    try {
        Destabilising = in.Destab;
        FullyRestrained = in.RestCond == srcFull;
        Restraint.fill(0.0f);
        SegLen.fill(0.0f);
        fSpan = static_cast<float>(span);
        if (FullyRestrained) {
            // A fully restrained span has no positions: they are erased from the data.
            for (int i = 1; i <= kMaxRestraints; ++i)
                in.RestXP[static_cast<std::size_t>(i)].clear();
            NoOfRestraints = 0;
        } else {
            if (in.RestCond == srcUser && in.UserEffLXP.isEmpty()) {
                in.RestCond = srcNone;
                WarningMsg(QStringLiteral("Item ") + QString::number(itemId) +
                           QStringLiteral(" no effective length entered: changed to unrestrained"));
            }
            EvalRestraints(in);
            CloseRestraints(in);
            DedupeRestraints(in);
            if (NoOfRestraints == 0 && in.RestCond != srcUser)
                in.RestCond = srcNone;
            if (NoOfRestraints > 1)
                SortRestraints(in);
        }
        Restraint[static_cast<std::size_t>(NoOfRestraints + 1)] = fSpan;
        for (int i = 1; i <= NoOfRestraints + 1; ++i) {
            const auto s = static_cast<std::size_t>(i);
            SegLen[s] = Restraint[s] - Restraint[s - 1];
        }
        SegCt = NoOfRestraints + 1;
        CritSeg = 1;
        M2.fill(0.0f);
        M3.fill(0.0f);
        M4.fill(0.0f);
        fRestCond = in.RestCond;
        fRSup = in.RSup;
        fUserEffLXP = in.UserEffLXP;
    } catch (const std::exception& e) {
        const QString msg = QStringLiteral("Steel beam EvalParams error: ") + QString::fromUtf8(e.what());
        TaskMessage(QStringLiteral("Error"), msg, QStringLiteral("Item ") + QString::number(itemId), pbOk,
                    PromptIcon::Error, 0, {}, 0);
        throw std::runtime_error(msg.toStdString());
    }
}

void TSpanSegments::EvalRestraints(TRestraintInput& in)
{
    step("Steel beam EvalRestraints error: ", [&] {
        for (int i = 1; i <= kMaxRestraints; ++i) {
            const auto s = static_cast<std::size_t>(i);
            // The evaluator writes a corrected text back into the data.
            const double x = EvaluateExpression(in.RestXP[s], 6);
            Restraint[s] = static_cast<float>(x);
            if (!(Restraint[s] > 0.0f)) {
                in.RestXP[s].clear();
                Restraint[s] = 0.0f;
            }
        }
        DedupeRestraints(in);
    });
}

void TSpanSegments::CloseRestraints(TRestraintInput& in)
{
    step("Steel beam CloseRestraints error: ", [&] {
        for (int i = 1; i <= kMaxRestraints; ++i) {
            // A position at or beyond the support R2 is no intermediate restraint.
            if (!(Restraint[static_cast<std::size_t>(i)] < fSpan))
                Restraint[static_cast<std::size_t>(i)] = 0.0f;
        }
        for (int i = 1; i <= kMaxRestraints - 1; ++i) {
            const auto s = static_cast<std::size_t>(i);
            if (Restraint[s] != 0.0f)
                continue;
            int j = i + 1;
            while (j <= kMaxRestraints && !(Restraint[static_cast<std::size_t>(j)] > 0.0f))
                ++j;
            if (j > kMaxRestraints)
                break;
            const auto t = static_cast<std::size_t>(j);
            in.RestXP[s] = in.RestXP[t];
            in.RestXP[t].clear();
            Restraint[s] = Restraint[t];
            Restraint[t] = 0.0f;
        }
        NoOfRestraints = kMaxRestraints;
        while (NoOfRestraints > 0 && Restraint[static_cast<std::size_t>(NoOfRestraints)] == 0.0f)
            --NoOfRestraints;
    });
}

void TSpanSegments::DedupeRestraints(TRestraintInput& in)
{
    step("Steel beam edit Dedupe error: ", [&] {
        bool cleared = false;
        for (int i = 1; i <= kMaxRestraints - 1; ++i) {
            const auto s = static_cast<std::size_t>(i);
            if (Restraint[s] == Restraint[s + 1]) {
                // The later of two equal neighbours survives.
                in.RestXP[s].clear();
                Restraint[s] = 0.0f;
                cleared = true;
            }
        }
        if (cleared)
            CloseRestraints(in);
    });
}

void TSpanSegments::SortRestraints(TRestraintInput& in)
{
    step("Steel beam SortRestraints error: ", [&] {
        bool exchanged = false;
        for (int hi = NoOfRestraints; hi >= 2; --hi) {
            const auto h = static_cast<std::size_t>(hi);
            for (int i = 1; i <= hi; ++i) {
                const auto s = static_cast<std::size_t>(i);
                if (Restraint[s] > Restraint[h]) {
                    std::swap(Restraint[s], Restraint[h]);
                    std::swap(in.RestXP[s], in.RestXP[h]);
                    exchanged = true;
                }
            }
        }
        if (exchanged)
            DedupeRestraints(in);
    });
}

namespace
{

// One load part as a segment's patterns take it: which load and part, its two factors, its
// unfactored moment at each place the search looks at, and whether any of those is not 0.
struct SegPart {
    int load = 0, k = 0;
    double lo = 1.0, hi = 1.0;
    const double* m = nullptr; // moment per place (SegSearch::xs), in SegSearch::moments
    bool acts = false;
};

// The candidates of one segment's search: the places where Mx may lie (its ends, the point loads
// within it, the envelope's extremes within it) followed by its quarter points.
struct SegSearch {
    std::vector<double> xs; // places; the last three are the quarter points
    std::vector<SegPart> parts;
    std::vector<double> moments; // every part's moments, one row of xs.size() per part
    size_t quarter = 0;          // index of the first quarter point in xs
};

double PartMomentAt(TCustomBeamLoad& ld, PartIdx k, double x)
{
    const LoadPart& p = ld.Part(k);
    if (!p.used)
        return 0.0;
    double w = 0.0, mx = 0.0;
    p.leftOf(x, w, mx);
    return ld.LdR1Part(k) * x - mx;
}

// A memo entry not yet worked: a NaN whose bits no arithmetic gives (a moment worked as NaN is
// kept as worked, with the bits it has).
constexpr std::uint64_t kUnworked = 0x7ff4dead0000beefull;

// The inputs PartMomentAt works a part's moment from, bit for bit.
std::array<std::uint64_t, 6> PartMomentKey(TCustomBeamLoad& ld, PartIdx k)
{
    const LoadPart& p = ld.Part(k);
    return {static_cast<std::uint64_t>(p.used) | static_cast<std::uint64_t>(p.point) << 1,
            std::bit_cast<std::uint64_t>(p.from),
            std::bit_cast<std::uint64_t>(p.thru),
            std::bit_cast<std::uint64_t>(p.ws),
            std::bit_cast<std::uint64_t>(p.we),
            std::bit_cast<std::uint64_t>(ld.LdR1Part(k))};
}

// The column of each place in the memo, places not seen before added. The memo starts again
// before it would grow beyond a few dozen places (each section tried may add the places of its
// envelope's extremes), so a beam keeps little.
std::vector<size_t> MemoColumns(TSpanSegments::PartMomentMemo& memo, const std::vector<double>& xs)
{
    constexpr size_t kMaxColumns = 64;
    if (memo.xs.size() + xs.size() > kMaxColumns) {
        memo.xs.clear();
        memo.rows.clear();
    }
    std::vector<size_t> cols(xs.size());
    for (size_t i = 0; i < xs.size(); ++i) {
        const std::uint64_t bits = std::bit_cast<std::uint64_t>(xs[i]);
        auto it = std::find_if(memo.xs.begin(), memo.xs.end(),
                               [&](double m) { return std::bit_cast<std::uint64_t>(m) == bits; });
        if (it == memo.xs.end()) {
            memo.xs.push_back(xs[i]);
            it = memo.xs.end() - 1;
        }
        cols[i] = static_cast<size_t>(it - memo.xs.begin());
    }
    return cols;
}

// The signs (1 or -1) a moment can take at a place, in the order found.
struct Signs {
    std::array<double, 2> v{};
    size_t n = 0;
    void push(double s) { v[n++] = s; }
    const double* begin() const { return v.data(); }
    const double* end() const { return v.data() + n; }
};

// The least and greatest factored moment over every pattern at place i.
void EnvelopeAt(const SegSearch& g, size_t i, double& lo, double& hi)
{
    lo = hi = 0.0;
    for (const SegPart& p : g.parts) {
        const double a = p.lo * p.m[i], b = p.hi * p.m[i];
        lo += std::min(a, b);
        hi += std::max(a, b);
    }
}

} // namespace

// The segment's governing pattern. mLT.Mx = max(0.44 Mx, 0.2 Mx + 0.15 |M2| + 0.5 |M3| + 0.15 |M4|)
// (Table 18) is convex in the factors of the load parts, each of which lies between its smaller and
// greater factor, so its greatest value over every pattern is at a pattern taking each part at one
// of its two factors. Written with the signs of the moments made explicit, that value is the
// greatest over the signs s, s2, s3, s4 and the place x of Mx of a sum linear in the factors,
// 0.2 s M(x) + 0.15 s2 M2 + 0.5 s3 M3 + 0.15 s4 M4, whose greatest value takes each part at its
// greater factor where its coefficient is positive and at its smaller where negative. Each place
// where Mx can lie for some pattern (the segment's ends and point loads, and the envelope's
// extremes) and each sign a moment can take there gives one candidate pattern; each candidate is
// then worked in full (its own Mx, at a zero of its own shear too), and the greatest mLT.Mx among
// them governs the segment. The patterns of the envelope's extremes (the 0.44 floor, and mLT = 1
// for destabilising loads) are candidates too.
void TSpanSegments::SegmentMoments(TBeamLoadList& loads)
{
    const float span = static_cast<float>(loads.Span());
    const bool down = AllLoadsActDown(loads);
    HoggingChecked = loads.SpanHoggingChecked();
    SegBM.fill(0.0f);
    SegMaxBM.fill(0.0f);
    SegMaxBMd.fill(0.0);
    mLT.fill(0.0f);
    M2.fill(0.0f);
    M3.fill(0.0f);
    M4.fill(0.0f);
    SegHogging.fill(false);
    SegPattern.fill(QString());

    const bool one = NoOfRestraints == 0;
    // Loads acting down on a span without cantilevers sag it everywhere under every pattern: each
    // moment then grows with every factor, and the span loaded (the envelope's greatest side)
    // governs every segment.
    const bool spanLoadedGoverns = down && !loads.IsLHCantBeam() && !loads.IsRHCantBeam();
    const TLoadPattern sagPattern = spanLoadedGoverns ? TLoadPattern{} : loads.SpanMaxBMPattern();

    // The moment at R1 is that of a left-hand cantilever's loads (0 without one).
    if (!one)
        SegBM[0] = static_cast<float>(loads.SpanRegionMoment(EnvelopeSide::Max, -1, 0.0));
    for (int i = 1; i <= SegCt; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const double x0 = one ? 0.0 : Restraint[s - 1];
        const double x1 = one ? static_cast<double>(span) : static_cast<double>(Restraint[s]);
        if (!one)
            SegBM[s] = static_cast<float>(loads.SpanRegionMoment(EnvelopeSide::Max, -1, x1));
        const double len = x1 - x0;
        const std::array<double, 3> quarter{x0 + len / 4.0, x0 + len / 2.0, x0 + 3.0 * len / 4.0};

        // mLT (Table 18, or 1.0 for destabilising loads) and mLT.Mx of moments of one pattern.
        const auto factor = [&](double mx, double m2, double m3, double m4) {
            if (Destabilising || (one && mx == 0.0))
                return 1.0f;
            return tableEighteen(static_cast<float>(m2), static_cast<float>(m3), static_cast<float>(m4),
                                 static_cast<float>(mx));
        };
        struct Worked {
            TLoadPattern pattern;
            double mx = 0, m2 = 0, m3 = 0, m4 = 0;
            float mlt = 0;
            double meq() const { return static_cast<double>(mlt) * std::abs(mx); }
        };
        // The extreme of either side of the envelope within the segment, and the moments of its
        // pattern: the quarter-point moments of the part of the span whose pattern gives Mx, and
        // where a load acts up (the side's pattern may then vary along the span) that pattern's
        // own Mx.
        const auto extreme = [&](EnvelopeSide which) { return loads.SpanExtreme(x0, x1, which); };
        const auto sideWorked = [&](EnvelopeSide which, const TPatternValue& v) {
            Worked w;
            w.mx = down ? v.value : loads.SpanExtremeUnder(v.pattern, x0, x1).value;
            const auto bm = [&](double x) { return loads.SpanRegionMoment(which, v.region, x); };
            w.m2 = bm(quarter[0]);
            w.m3 = bm(quarter[1]);
            w.m4 = bm(quarter[2]);
            w.mlt = factor(w.mx, w.m2, w.m3, w.m4);
            w.pattern = v.pattern;
            return w;
        };
        const TPatternValue sagSide = extreme(EnvelopeSide::Max);
        Worked best = sideWorked(EnvelopeSide::Max, sagSide);
        const auto better = [&](const Worked& w) { return w.meq() > best.meq() + 1e-9 * best.meq() + 1e-12; };
        const TPatternValue hogSide = spanLoadedGoverns ? TPatternValue{} : extreme(EnvelopeSide::Min);
        if (!spanLoadedGoverns)
            if (Worked h = sideWorked(EnvelopeSide::Min, hogSide); better(h))
                best = std::move(h);
        // With destabilising loads (mLT = 1) the greater extreme governs. Loads acting down make
        // every pattern's span moment concave (its second derivative is minus the intensity), the
        // least moments' too: where those are not negative at the segment's ends, no pattern hogs
        // the segment, each moment grows with every factor on the span and falls with every
        // factor on a cantilever, and the span loaded governs.
        const bool sagsThroughout = down && loads.SpanRegionMoment(EnvelopeSide::Min, -1, x0) >= 0.0 &&
                                    loads.SpanRegionMoment(EnvelopeSide::Min, -1, x1) >= 0.0;
        if (!spanLoadedGoverns && !Destabilising && !sagsThroughout) {
            // The places and parts of the search.
            SegSearch g;
            g.xs = {x0, x1, sagSide.pos, hogSide.pos};
            for (int li = 0; li < loads.Count(); ++li) {
                TCustomBeamLoad& ld = *loads.Load(li);
                if (ld.IsInvalid())
                    continue;
                const LoadPart& sp = ld.Part(pSpan);
                if (sp.used && sp.point && sp.from > x0 && sp.from < x1)
                    g.xs.push_back(sp.from);
            }
            std::sort(g.xs.begin(), g.xs.end());
            g.xs.erase(std::unique(g.xs.begin(), g.xs.end()), g.xs.end());
            g.quarter = g.xs.size();
            g.xs.insert(g.xs.end(), quarter.begin(), quarter.end());
            // Rows for every part of every load, reserved once: the parts point into them.
            g.moments.reserve(static_cast<size_t>(loads.Count()) * 3 * g.xs.size());
            g.parts.reserve(static_cast<size_t>(loads.Count()) * 3);
            const std::vector<size_t> cols = MemoColumns(fPartMoments, g.xs);
            if (fPartMoments.rows.size() < static_cast<size_t>(loads.Count()) * 3)
                fPartMoments.rows.resize(static_cast<size_t>(loads.Count()) * 3);
            for (int li = 0; li < loads.Count(); ++li) {
                TCustomBeamLoad& ld = *loads.Load(li);
                if (ld.IsInvalid())
                    continue;
                const TLoadFactors fac = LoadFactors(ld);
                for (int k = 0; k < 3; ++k) {
                    if (!ld.Part(PartIdx(k)).used)
                        continue;
                    SegPart p;
                    p.load = li;
                    p.k = k;
                    p.lo = fac.lo;
                    p.hi = fac.hi;
                    const size_t row = g.moments.size();
                    PartMomentMemo::Row& memo =
                        fPartMoments.rows[static_cast<size_t>(li) * 3 + static_cast<size_t>(k)];
                    const double unworked = std::bit_cast<double>(kUnworked);
                    if (const auto key = PartMomentKey(ld, PartIdx(k)); memo.key != key) {
                        memo.key = key;
                        memo.m.assign(memo.m.size(), unworked);
                    }
                    if (memo.m.size() < fPartMoments.xs.size())
                        memo.m.resize(fPartMoments.xs.size(), unworked);
                    for (size_t i = 0; i < g.xs.size(); ++i) {
                        double& m = memo.m[cols[i]];
                        if (std::bit_cast<std::uint64_t>(m) == kUnworked)
                            m = PartMomentAt(ld, PartIdx(k), g.xs[i]);
                        g.moments.push_back(m);
                        p.acts = p.acts || m != 0.0;
                    }
                    p.m = g.moments.data() + row;
                    g.parts.push_back(p);
                }
            }
            // The signs a moment can take at place i over every pattern.
            const auto signsAt = [&](size_t i) {
                double lo = 0.0, hi = 0.0;
                EnvelopeAt(g, i, lo, hi);
                Signs out;
                if (hi > 0.0)
                    out.push(1.0);
                if (lo < 0.0)
                    out.push(-1.0);
                if (out.n == 0)
                    out.push(1.0);
                return out;
            };
            const size_t q = g.quarter;
            const std::array<Signs, 3> qSigns{signsAt(q), signsAt(q + 1), signsAt(q + 2)};
            // Each candidate's quarter-point moment is summed from one of the two terms of each part
            // whose least and greatest the envelope sums, in the same order, so it lies between the
            // envelope's two sides there (rounding keeps that order); Table 18 grows with each
            // quarter-point moment's magnitude, so no candidate's bound below exceeds the bound of
            // the envelope's magnitudes. Where that cannot govern, no candidate can.
            const double bound = std::max(std::abs(sagSide.value), std::abs(hogSide.value));
            std::array<double, 3> qMag{};
            for (size_t j = 0; j < 3; ++j) {
                double lo = 0.0, hi = 0.0;
                EnvelopeAt(g, q + j, lo, hi);
                qMag[j] = std::max(std::abs(lo), std::abs(hi));
            }
            const double upperAll = static_cast<double>(factor(bound, qMag[0], qMag[1], qMag[2])) * bound;
            const bool mayGovern = !std::isfinite(upperAll) || !std::isfinite(qMag[0]) ||
                                   !std::isfinite(qMag[1]) || !std::isfinite(qMag[2]) ||
                                   upperAll > best.meq() + 1e-9 * best.meq() + 1e-12;
            const std::array<double, 3> weight{0.15, 0.5, 0.15};
            // The candidates, each once (by its factors; a hash of them finds one seen before).
            const size_t nParts = g.parts.size();
            std::vector<std::uint64_t> seenHash;
            std::vector<double> seenF; // the factors of each candidate seen, nParts to a row
            std::vector<double> f(nParts), quarterTerm(nParts);
            const auto candidate = [&](double sx, size_t ix) {
                std::uint64_t hash = 1469598103934665603ull;
                for (size_t pi = 0; pi < g.parts.size(); ++pi) {
                    const SegPart& p = g.parts[pi];
                    const double c = 0.2 * sx * p.m[ix] + quarterTerm[pi];
                    const bool lo = c < 0.0;
                    f[pi] = lo ? p.lo : p.hi;
                    hash =
                        (hash ^ (lo ? 0x9e3779b97f4a7c15ull : 0x7f4a7c159e3779b9ull) ^ pi) * 1099511628211ull;
                }
                for (size_t c = 0; c < seenHash.size(); ++c)
                    if (seenHash[c] == hash &&
                        std::equal(f.begin(), f.end(),
                                   seenF.begin() + static_cast<std::ptrdiff_t>(c * nParts)))
                        return;
                seenHash.push_back(hash);
                seenF.insert(seenF.end(), f.begin(), f.end());
                // Its moments at the quarter points; the envelope's extremes bound its Mx.
                const auto at = [&](size_t i) {
                    double m = 0.0;
                    for (size_t pi = 0; pi < g.parts.size(); ++pi)
                        m += f[pi] * g.parts[pi].m[i];
                    return m;
                };
                Worked w;
                w.m2 = at(q);
                w.m3 = at(q + 1);
                w.m4 = at(q + 2);
                const double upper = static_cast<double>(factor(bound, w.m2, w.m3, w.m4)) * bound;
                if (!(upper > best.meq() + 1e-9 * best.meq() + 1e-12))
                    return; // cannot govern
                w.pattern.f.assign(static_cast<size_t>(loads.Count()), {0.0, 0.0, 0.0});
                w.pattern.acts.assign(static_cast<size_t>(loads.Count()), {false, false, false});
                for (size_t pi = 0; pi < g.parts.size(); ++pi) {
                    const SegPart& p = g.parts[pi];
                    w.pattern.f[static_cast<size_t>(p.load)][static_cast<size_t>(p.k)] = f[pi];
                    w.pattern.acts[static_cast<size_t>(p.load)][static_cast<size_t>(p.k)] = p.acts;
                }
                // Its own Mx: at the places, or at a zero of its own shear.
                w.mx = loads.SpanExtremeUnder(w.pattern, x0, x1).value;
                w.mlt = factor(w.mx, w.m2, w.m3, w.m4);
                if (better(w))
                    best = std::move(w);
            };
            std::vector<Signs> placeSigns;
            placeSigns.reserve(q);
            for (size_t ix = 0; ix < q && mayGovern; ++ix)
                placeSigns.push_back(signsAt(ix));
            for (double s2 : qSigns[0])
                for (double s3 : qSigns[1])
                    for (double s4 : qSigns[2]) {
                        const std::array<double, 3> sq{s2, s3, s4};
                        for (size_t pi = 0; pi < g.parts.size(); ++pi) {
                            double t = 0.0;
                            for (size_t j = 0; j < 3; ++j)
                                t += weight[j] * sq[j] * g.parts[pi].m[q + j];
                            quarterTerm[pi] = t;
                        }
                        for (size_t ix = 0; ix < placeSigns.size(); ++ix)
                            for (double sx : placeSigns[ix])
                                candidate(sx, ix);
                    }
        }
        SegMaxBM[s] = static_cast<float>(best.mx);
        SegMaxBMd[s] = best.mx;
        M2[s] = static_cast<float>(best.m2);
        M3[s] = static_cast<float>(best.m3);
        M4[s] = static_cast<float>(best.m4);
        mLT[s] = best.mlt;
        SegHogging[s] = best.mx < 0.0;
        // The pattern is named unless it is the span loaded as the "Maximum B.M." line names it
        // (loads acting down).
        if (!down || (!spanLoadedGoverns && best.pattern.f != sagPattern.f))
            SegPattern[s] = PatternText(loads, best.pattern);
    }
    if (one)
        CritSeg = 1;
}

QString TSpanSegments::EndLeffText(int end) const
{
    const int code = end == 1 || end == 2 ? fRSup[static_cast<std::size_t>(end)] : 0;
    return RestraintFactorText(UsableRestraintCode(code), Destabilising);
}

QString TSpanSegments::SegEffLengthText(int seg, float depthMm) const
{
    QString t;
    if (fRestCond == srcUser) {
        t = fUserEffLXP;
        t.replace(QLatin1Char('L'), QStringLiteral("x") + FloatToStrDP(3, false, fSpan));
    } else if (NoOfRestraints == 0) {
        t = QStringLiteral("(") + EndLeffText(1) + QStringLiteral("+") + EndLeffText(2) +
            QStringLiteral(")/2");
        t.replace(QLatin1Char('L'), QStringLiteral("x") + FloatToStrDP(3, false, fSpan));
    } else {
        // 4.3.5.2: an end segment takes the mean of its support's factor and that of an
        // intermediate restraint (1.0, or 1.2 with destabilising loads).
        const QString inner = Destabilising ? QStringLiteral("1.2L") : QStringLiteral("L");
        if (seg == 1)
            t = QStringLiteral("(") + EndLeffText(1) + QStringLiteral("+") + inner + QStringLiteral(")/2");
        else if (seg == SegCt)
            t = QStringLiteral("(") + EndLeffText(2) + QStringLiteral("+") + inner + QStringLiteral(")/2");
        else
            t = inner;
        const int s = seg < 1 ? 1 : (seg > kMaxSegments ? kMaxSegments : seg);
        const float len = Restraint[static_cast<std::size_t>(s)] - Restraint[static_cast<std::size_t>(s - 1)];
        t.replace(QLatin1Char('L'), QStringLiteral("*") + FloatToStrDP(3, false, len));
    }
    t.replace(QLatin1Char('D'),
              QStringLiteral("*") + FloatToStrDP(2, false, depthMm) + QStringLiteral("/1000"));
    t.replace(QStringLiteral("+*"), QStringLiteral("+"));
    if (t.startsWith(QLatin1Char('x')))
        t.remove(0, 1);
    return t;
}

namespace
{
// What a segment's effective-length text is made from (SegEffLengthText): the text is made once for
// each and kept for the last few asked (every trial section and every pass of a report asks its
// segments again; most give texts made before).
struct EffLengthTextKey {
    int restCond = 0, restraints = 0, seg = 0, segCt = 0;
    std::uint8_t rsup1 = 0, rsup2 = 0;
    bool destabilising = false;
    std::uint32_t span = 0, len = 0, depth = 0; // the float figures bit for bit
    char16_t separator = 0;
    QString userText;
    bool operator==(const EffLengthTextKey&) const = default;
};
} // namespace

float TSpanSegments::SegEffLength(int seg, float depthMm)
{
    const int s = seg < 1 ? 1 : (seg > kMaxSegments ? kMaxSegments : seg);
    const EffLengthTextKey key{
        .restCond = static_cast<int>(fRestCond),
        .restraints = NoOfRestraints,
        .seg = seg,
        .segCt = SegCt,
        .rsup1 = fRSup[1],
        .rsup2 = fRSup[2],
        .destabilising = Destabilising,
        .span = std::bit_cast<std::uint32_t>(fSpan),
        .len = std::bit_cast<std::uint32_t>(Restraint[static_cast<std::size_t>(s)] -
                                            Restraint[static_cast<std::size_t>(s - 1)]),
        .depth = std::bit_cast<std::uint32_t>(depthMm),
        .separator = CurrentNumberLocale().decimalSeparator.unicode(),
        .userText = fRestCond == srcUser ? fUserEffLXP : QString()};
    struct Made {
        EffLengthTextKey key;
        QString text;
    };
    thread_local std::vector<Made> made;
    const auto at = std::find_if(made.begin(), made.end(), [&](const Made& m) { return m.key == key; });
    QString t;
    if (at != made.end()) {
        t = at->text;
    } else {
        t = SegEffLengthText(seg, depthMm);
        if (made.size() >= 64)
            made.erase(made.begin());
        made.push_back({key, t});
    }
    const float value = evalEffLengthText(t);
    if (seg >= 1 && seg <= kMaxSegments)
        fQASegLen[static_cast<std::size_t>(seg)] = value;
    return value;
}

} // namespace vt
