// The worst cases of beams with loads acting up and down, against every load pattern: generated
// projects (ProjectGenerator.h, with imposed uplift at the cantilever tips, imposed loads acting up
// on the span and loads varying from down to up) are read and recalculated as the program opens
// them; for each beam every pattern is worked (every load part, on each cantilever and on the span,
// at each of its two factors: dead 1.4 or 1.0, imposed 1.6 or 0) from the loads' own statics,
// worked here independently of the program's, and the greatest and least moment at each place
// and reaction taken over them all. The program's envelope at every place, its greatest span moment
// on either side, each cantilever's greatest moment, each buckling segment's moments and the
// reactions must be those.
//
// The size of the run: VANTROSE_AUDIT_PROJECTS projects (6 when not set) of VANTROSE_AUDIT_ITEMS
// items each (12 when not set), seeded by VANTROSE_AUDIT_SEED (1 when not set); VANTROSE_AUDIT_KEEP
// names a folder to keep the generated projects in.

#include "ProgramMessages.h"
#include "ProjectGenerator.h"

#include "core/NumberLocale.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/ReadProject.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SavedSettings.h"
#include "loads/Beam.h"
#include "loads/BeamLoadList.h"
#include "platform/Cp1252.h"
#include "project/ItemList.h"
#include "project/SteelCatalogue.h"
#include "steelbeam/StlBeam.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <iostream>

namespace vt::test
{
namespace
{

int AuditNumber(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// One load part as statics sees it: a point load or a linearly varying load, its factors.
struct Part {
    bool point = false;
    double s = 0, e = 0, ws = 0, we = 0; // from, to; intensities (a point load: ws = P at s)
    double lo = 0, hi = 0;
    double r1 = 0; // its reaction at R1 (the root of a cantilever on its own)
    int load = 0, region = 0;
    double w(double t) const { return point ? 0.0 : ws + (t - s) * (we - ws) / (e - s); }
    // The integral of w(t) f(t) over [a, b] within the load: Simpson's rule, exact for the
    // quadratic integrands below.
    template <class F> double integral(double a, double b, F f) const
    {
        a = std::max(a, s);
        b = std::min(b, e);
        if (!(b > a))
            return 0.0;
        const double m = 0.5 * (a + b);
        return (b - a) / 6.0 * (w(a) * f(a) + 4.0 * w(m) * f(m) + w(b) * f(b));
    }
    // The moment about x of the load left of x (sum of w (x - t)), and of the load right of x.
    double leftMoment(double x) const
    {
        if (point)
            return s < x ? ws * (x - s) : 0.0;
        return integral(-1e9, x, [x](double t) { return x - t; });
    }
    double rightMoment(double x) const
    {
        if (point)
            return s > x ? ws * (s - x) : 0.0;
        return integral(x, 1e9, [x](double t) { return t - x; });
    }
    double total() const { return point ? ws : 0.5 * (ws + we) * (e - s); }
    // The moment at x: a span on supports at 0 and L (hogging negative), or a cantilever fixed at
    // 0 reaching right (L = 0).
    double moment(double x, double L) const
    {
        if (L <= 0.0)
            return x < 0.0 ? 0.0 : -rightMoment(x);
        if (x < 0.0)
            return -leftMoment(x);
        if (x > L)
            return -rightMoment(x);
        return r1 * x - leftMoment(x);
    }
};

// A beam's load parts, from the loads as the program read them (kind, duration, place and value:
// the geometry of each part, not the program's moments).
std::vector<Part> PartsOf(TBeamLoadList& l)
{
    std::vector<Part> parts;
    const double L = l.Span();
    for (int i = 0; i < l.Count(); ++i) {
        TCustomBeamLoad& ld = *l.Load(i);
        if (ld.IsInvalid())
            continue;
        for (int k = 0; k < 3; ++k) {
            const LoadPart& lp = ld.Part(PartIdx(k));
            if (!lp.used)
                continue;
            Part p;
            p.point = lp.point;
            p.s = lp.from;
            p.e = lp.point ? lp.from : lp.thru;
            p.ws = lp.ws;
            p.we = lp.we;
            if (!p.point && !(p.e > p.s))
                continue;
            p.lo = ld.LoFactor();
            p.hi = ld.FullFactor();
            p.load = i;
            p.region = k;
            if (L > 0.0) {
                // Moments about R2: R1 L = the load's moment about R2 (loads beyond R2 lift R1).
                const double aboutR2 =
                    p.point ? p.ws * (L - p.s) : p.integral(-1e9, 1e9, [L](double t) { return L - t; });
                p.r1 = aboutR2 / L;
            } else {
                p.r1 = p.total();
            }
            parts.push_back(p);
        }
    }
    return parts;
}

struct Deviation {
    double worst = 0.0;
    int compared = 0;
    void add(double program, double brute)
    {
        ++compared;
        worst = std::max(worst, std::abs(program - brute) / (1.0 + std::abs(brute)));
    }
};

class PatternAudit : public SavedSettingsTest
{
protected:
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        SetNumberLocale(NumberLocale::english());
        Settings().setLoadTimeStartValues(ScreenSize{});
        SetSettingStr(cfgMultSectDesc, QStringLiteral("No"));
        AnswerAsTheProgram(registry, link, items, noWindow);
        SteelCatalogue().Clear();
        QString sections = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(sections);
        ASSERT_TRUE(SteelCatalogue().SteelLoaded());
    }
    void TearDown() override
    {
        items.ZapItems();
        ClearPrjLines();
        MainLink::setCurrent(nullptr);
        SteelCatalogue().Clear();
        SavedSettingsTest::TearDown();
    }

    QTemporaryDir dir;
    FakeClock clock;
    RecordingPrompts prompts;
    MainWindowPort noWindow;
    MainLink link;
    ItemKindRegistry registry;
    TItemList items{registry};
};

TEST_F(PatternAudit, EveryWorstMomentAndReactionIsTheWorstOfEveryPattern)
{
    const int projects = AuditNumber("VANTROSE_AUDIT_PROJECTS", 6);
    const int itemsPerProject = AuditNumber("VANTROSE_AUDIT_ITEMS", 12);
    const auto seed = static_cast<std::uint32_t>(AuditNumber("VANTROSE_AUDIT_SEED", 1));

    QFile sampleFile(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
    ASSERT_TRUE(sampleFile.open(QIODevice::ReadOnly));
    ProjectGenerator generator(
        QString::fromLatin1(sampleFile.readAll()),
        CatalogueSections(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta")));
    ASSERT_EQ(generator.Problem(), QString());
    generator.SetUpwardLoads(true);

    QStringList findings;
    int beams = 0, upward = 0, skipped = 0, segments = 0, hogChecked = 0;
    double patterns = 0;
    Deviation envelope, spanMax, cantMax, segs, segRows, reactions;
    QElapsedTimer clockRun;
    clockRun.start();
    for (int pj = 1; pj <= projects; ++pj) {
        const GeneratedProject project = generator.Make(seed, pj, itemsPerProject);
        const QString keep = qEnvironmentVariable("VANTROSE_AUDIT_KEEP");
        const QString path =
            (keep.isEmpty() ? dir.path() : keep) + QStringLiteral("/pattern-%1-%2.vt7").arg(seed).arg(pj);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(project.text.toLatin1());
        }
        ASSERT_TRUE(ReadProjectInto(items, path, true)) << qPrintable(path);
        items.SetListRefreshSuspended(false);
        items.RefreshAll();
        for (size_t n = 0; n < project.items.size(); ++n) {
            const GeneratedItem& g = project.items[n];
            if (g.kind != QLatin1String("beam"))
                continue;
            auto* beam = dynamic_cast<TBeam*>(items.GetItem(static_cast<int>(n)));
            if (!beam)
                continue;
            TBeamLoadList& l = beam->Loads();
            const QString where = QStringLiteral("seed %1 project %2 item %3 (%4)")
                                      .arg(seed)
                                      .arg(pj)
                                      .arg(g.number)
                                      .arg(g.traits);
            const std::vector<Part> parts = PartsOf(l);
            const int K = static_cast<int>(parts.size());
            if (K > 18 || !(l.Span() > 0.0)) {
                ++skipped;
                continue;
            }
            ++beams;
            upward += AllLoadsActDown(l) ? 0 : 1;
            const double L = l.Span();

            // The places: a fine grid over the span and the cantilevers, every load point and part
            // end, and every place the program names for a greatest value.
            std::vector<double> xs;
            for (int i = 0; i <= 400; ++i)
                xs.push_back(L * i / 400.0);
            const double lh = l.LHCantLen(), rh = l.RHCantLen();
            for (int i = 1; i <= 60; ++i) {
                if (lh > 0)
                    xs.push_back(-lh * i / 60.0);
                if (rh > 0)
                    xs.push_back(L + rh * i / 60.0);
            }
            for (const Part& p : parts)
                for (double x : {p.s, p.e})
                    if (x >= -lh && x <= L + rh)
                        xs.push_back(x);
            const TValPos sag = l.SpanMaxBM(), hog = l.SpanMaxHogBM();
            xs.push_back(sag.LdPos);
            xs.push_back(hog.LdPos);
            const TPatternValue cantL = l.IsLHCantBeam() ? l.CantMax(true, true) : TPatternValue{};
            const TPatternValue cantR = l.IsRHCantBeam() ? l.CantMax(false, true) : TPatternValue{};
            if (l.IsLHCantBeam())
                xs.push_back(cantL.pos);
            if (l.IsRHCantBeam())
                xs.push_back(cantR.pos);
            auto* calc = dynamic_cast<TStlBeam*>(beam->StlBeam());
            // Segments only where the span's buckling check ran (a member that failed before it,
            // or one whose check stopped early, has none of this beam).
            if (calc && (calc->FullyRestrained || calc->SegCt < 1 ||
                         std::abs(calc->Restraint[static_cast<size_t>(calc->SegCt)] - L) > 1e-4))
                calc = nullptr;
            std::vector<std::array<TPatternValue, 2>> segSides;
            if (calc && !calc->FullyRestrained) {
                for (int s = 1; s <= calc->SegCt; ++s) {
                    const double a = calc->Restraint[static_cast<size_t>(s - 1)];
                    const double b = calc->Restraint[static_cast<size_t>(s)];
                    segSides.push_back(
                        {l.SpanExtreme(a, b, EnvelopeSide::Max), l.SpanExtreme(a, b, EnvelopeSide::Min)});
                    xs.push_back(segSides.back()[0].pos);
                    xs.push_back(segSides.back()[1].pos);
                    for (int q = 1; q <= 3; ++q)
                        xs.push_back(a + (b - a) * q / 4.0);
                }
            }
            std::sort(xs.begin(), xs.end());
            xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
            // Each segment's places (first and one past the last) and its quarter points, and the
            // greatest mLT.Mx over every pattern (Table 18; mLT 1.0 with destabilising loads).
            struct SegPlaces {
                size_t first = 0, last = 0;
                std::array<size_t, 3> quarter{};
                double worst = 0.0;
            };
            std::vector<SegPlaces> segPlaces;
            const auto indexOf = [&xs](double x) {
                return static_cast<size_t>(std::lower_bound(xs.begin(), xs.end(), x) - xs.begin());
            };
            for (size_t s = 0; s < segSides.size(); ++s) {
                const double a = calc->Restraint[s], b = calc->Restraint[s + 1];
                SegPlaces sp;
                sp.first = indexOf(a);
                sp.last = static_cast<size_t>(std::upper_bound(xs.begin(), xs.end(), b) - xs.begin());
                for (int q = 1; q <= 3; ++q)
                    sp.quarter[static_cast<size_t>(q - 1)] = indexOf(a + (b - a) * q / 4.0);
                segPlaces.push_back(sp);
            }
            const bool destabilising = calc && calc->Destabilising;
            const auto segWorst = [&](const std::vector<double>& m) {
                for (SegPlaces& sp : segPlaces) {
                    double mx = 0.0;
                    for (size_t i = sp.first; i < sp.last; ++i)
                        mx = std::max(mx, std::abs(m[i]));
                    double meq = mx;
                    if (!destabilising && mx > 0.0) {
                        const double mlt =
                            0.2 + (0.15 * std::abs(m[sp.quarter[0]]) + 0.5 * std::abs(m[sp.quarter[1]]) +
                                   0.15 * std::abs(m[sp.quarter[2]])) /
                                      mx;
                        meq = std::max(mlt, 0.44) * mx;
                    }
                    sp.worst = std::max(sp.worst, meq);
                }
            };

            // Every pattern, one factor changing at a time (Gray code order).
            const size_t P = xs.size();
            std::vector<std::vector<double>> c(static_cast<size_t>(K), std::vector<double>(P));
            for (int k = 0; k < K; ++k)
                for (size_t i = 0; i < P; ++i)
                    c[static_cast<size_t>(k)][i] = parts[static_cast<size_t>(k)].moment(xs[i], L);
            std::vector<double> m(P, 0.0), mx(P), mn(P);
            std::vector<double> f(static_cast<size_t>(K));
            double r1 = 0, r2 = 0;
            for (int k = 0; k < K; ++k) {
                const Part& p = parts[static_cast<size_t>(k)];
                f[static_cast<size_t>(k)] = p.lo;
                for (size_t i = 0; i < P; ++i)
                    m[i] += p.lo * c[static_cast<size_t>(k)][i];
                r1 += p.lo * p.r1;
                r2 += p.lo * (p.total() - p.r1);
            }
            mx = m;
            mn = m;
            segWorst(m);
            double r1Max = r1, r1Min = r1, r2Max = r2, r2Min = r2;
            const std::uint64_t count = std::uint64_t(1) << K;
            for (std::uint64_t it = 1; it < count; ++it) {
                const int k = std::countr_zero(it);
                const Part& p = parts[static_cast<size_t>(k)];
                const double nf = f[static_cast<size_t>(k)] == p.lo ? p.hi : p.lo;
                const double d = nf - f[static_cast<size_t>(k)];
                f[static_cast<size_t>(k)] = nf;
                const std::vector<double>& ck = c[static_cast<size_t>(k)];
                for (size_t i = 0; i < P; ++i) {
                    m[i] += d * ck[i];
                    mx[i] = std::max(mx[i], m[i]);
                    mn[i] = std::min(mn[i], m[i]);
                }
                segWorst(m);
                r1 += d * p.r1;
                r2 += d * (p.total() - p.r1);
                r1Max = std::max(r1Max, r1);
                r1Min = std::min(r1Min, r1);
                r2Max = std::max(r2Max, r2);
                r2Min = std::min(r2Min, r2);
            }
            patterns += static_cast<double>(count);

            const auto check = [&](Deviation& dev, const QString& what, double program, double brute) {
                dev.add(program, brute);
                if (std::abs(program - brute) > 1e-6 * (1.0 + std::abs(brute)))
                    findings << where + QStringLiteral(": ") + what +
                                    QStringLiteral(" %1, every pattern %2")
                                        .arg(program, 0, 'g', 10)
                                        .arg(brute, 0, 'g', 10);
            };
            // The envelope at every place, on the span and on the cantilevers.
            for (size_t i = 0; i < P; ++i) {
                check(envelope, QStringLiteral("greatest moment at %1").arg(xs[i]),
                      l.EnvelopeBMat(xs[i], EnvelopeSide::Max), mx[i]);
                check(envelope, QStringLiteral("least moment at %1").arg(xs[i]),
                      l.EnvelopeBMat(xs[i], EnvelopeSide::Min), mn[i]);
            }
            // The greatest magnitude of a side over [a, b] (the earlier place of equal magnitudes).
            const auto extreme = [&](const std::vector<double>& side, double a, double b) {
                double best = 0.0;
                bool any = false;
                for (size_t i = 0; i < P; ++i)
                    if (xs[i] >= a && xs[i] <= b &&
                        (!any || std::abs(side[i]) > std::abs(best) * (1 + 1e-12))) {
                        best = side[i];
                        any = true;
                    }
                return best;
            };
            // The span's greatest sagging moment and its greatest hogging moment (signed: a support's
            // hogging moment is never the span's "Maximum B.M." while the span sags).
            double greatest = -1e300, least = 1e300;
            for (size_t i = 0; i < P; ++i)
                if (xs[i] >= 0.0 && xs[i] <= L) {
                    greatest = std::max(greatest, mx[i]);
                    least = std::min(least, mn[i]);
                }
            check(spanMax, QStringLiteral("span's greatest moment"), sag.LdValue, greatest);
            check(spanMax, QStringLiteral("span's greatest hogging moment"), hog.LdValue, least);
            const auto both = [&](double a, double b) {
                const double p = extreme(mx, a, b), q = extreme(mn, a, b);
                return std::abs(q) > std::abs(p) ? q : p;
            };
            if (l.IsLHCantBeam())
                check(cantMax, QStringLiteral("left cantilever's greatest moment"), cantL.value,
                      both(-lh, 0.0));
            if (l.IsRHCantBeam())
                check(cantMax, QStringLiteral("right cantilever's greatest moment"), cantR.value,
                      both(L, L + rh));
            check(reactions, QStringLiteral("greatest R1"), l.R1FactMax(), r1Max);
            check(reactions, QStringLiteral("least R1"), l.R1FactMin(), r1Min);
            check(reactions, QStringLiteral("greatest R2"), l.R2FactMax(), r2Max);
            check(reactions, QStringLiteral("least R2"), l.R2FactMin(), r2Min);
            // Each buckling segment: its moments on either side, and the row the check took: its
            // mLT.Mx is the greatest over every pattern (never below it; above it only by what lies
            // between the places sampled here), and its Mx has the side its pattern gives.
            if (calc && !calc->FullyRestrained) {
                hogChecked += calc->HoggingChecked ? 1 : 0;
                for (int s = 1; s <= calc->SegCt; ++s) {
                    ++segments;
                    const double a = calc->Restraint[static_cast<size_t>(s - 1)];
                    const double b = calc->Restraint[static_cast<size_t>(s)];
                    const QString seg = QStringLiteral("segment %1-%2").arg(a).arg(b);
                    const double sagSeg = extreme(mx, a, b), hogSeg = extreme(mn, a, b);
                    const auto& sides = segSides[static_cast<size_t>(s - 1)];
                    check(segs, seg + QStringLiteral(" greatest moment"), sides[0].value, sagSeg);
                    check(segs, seg + QStringLiteral(" greatest hogging moment"), sides[1].value, hogSeg);
                    const auto k = static_cast<size_t>(s);
                    const double taken = static_cast<double>(calc->mLT[k]) * std::abs(calc->SegMaxBM[k]);
                    const double worst = segPlaces[static_cast<size_t>(s - 1)].worst;
                    segRows.add(taken, worst);
                    if (taken < worst - 1e-4 * (1.0 + worst) || taken > worst + 2e-3 * (1.0 + worst))
                        findings
                            << where + QStringLiteral(": ") + seg +
                                   QStringLiteral(" takes mLT.Mx %1, every pattern %2").arg(taken).arg(worst);
                    if (calc->SegHogging[k] != (calc->SegMaxBM[k] < 0.0f))
                        findings
                            << where + QStringLiteral(": ") + seg +
                                   QStringLiteral(" hogging flag against its Mx %1").arg(calc->SegMaxBM[k]);
                }
            }
        }
    }
    std::cout << "Pattern audit: " << projects << " projects, " << beams << " beams (" << upward
              << " with a load acting up, " << skipped << " left out), " << patterns << " patterns, "
              << segments << " segments (" << hogChecked
              << " beams checked hogging); largest relative differences: envelope " << envelope.worst << " ("
              << envelope.compared << " places), span " << spanMax.worst << ", cantilevers " << cantMax.worst
              << ", segments " << segs.worst << ", segment rows " << segRows.worst << ", reactions "
              << reactions.worst << "; " << clockRun.elapsed() / 1000.0 << " s\n";
    EXPECT_GT(beams, 0);
    EXPECT_GT(upward, 0) << "the generated beams carry loads acting up";
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " faults:\n"
                                    << qPrintable(findings.mid(0, 60).join(QLatin1Char('\n')));
}

} // namespace
} // namespace vt::test
