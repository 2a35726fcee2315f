// Every deflection and total a beam prints is the worst of its own sense: the imposed load parts
// that push a place down act together, and those that lift it act together, each sense with the
// whole dead load (BS 5950-1:2000 2.5.2 and Table 8: the deflection under imposed load whichever
// way it goes). A total is never dead load with the favourable part only. The figures are held
// against a brute force over every pattern of imposed load parts, worked by the classical formulas
// for a beam with overhangs, and the labels against the loads each figure takes.

#include "BeamChainItems.h"
#include "ShippedBeamFixture.h"

#include "core/NumberText.h"
#include "core/PlainText.h"
#include "loads/LoadReport.h"
#include "loads/ReactionSource.h"
#include "steelbeam/SteelBeamText.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <random>
#include <vector>

namespace vt
{
namespace
{

using test::LoadRec;
using DsItems = test::BeamChainItems;

QString DsNum(double v)
{
    return QString::number(v, 'g', 17);
}

// A point load P (kN) at x (m from R1; negative on the left overhang, beyond L on the right) on a
// span L with overhangs: EI x deflection (kN m3, downward positive) at mid-span and at the tips,
// by the classical formulas (a simply supported span; an overhang's load hogs its support).
struct DsPlaces {
    double mid = 0, lhTip = 0, rhTip = 0;
};
DsPlaces DsPointLoad(double P, double x, double L, double lh, double rh)
{
    DsPlaces d;
    if (x >= 0 && x <= L) {
        const double a = std::min(x, L - x);
        d.mid = P * a * (3 * L * L - 4 * a * a) / 48;
        // End slopes of the span (the span sagging lifts each overhang).
        const double b = L - x;
        const double thetaR1 = P * x * b * (L + b) / (6 * L);
        const double thetaR2 = P * x * b * (L + x) / (6 * L);
        d.lhTip = -thetaR1 * lh;
        d.rhTip = -thetaR2 * rh;
    } else if (x < 0) {
        const double c = -x, M = P * c;
        d.mid = -M * L * L / 16;
        d.lhTip = P * c * c * (3 * lh - c) / 6 + M * L / 3 * lh;
        d.rhTip = M * L / 6 * rh;
    } else {
        const double c = x - L, M = P * c;
        d.mid = -M * L * L / 16;
        d.rhTip = P * c * c * (3 * rh - c) / 6 + M * L / 3 * rh;
        d.lhTip = M * L / 6 * lh;
    }
    return d;
}

// A place's figures by brute force over every pattern of imposed loads (each present or absent),
// the dead load always there.
struct DsBrute {
    double dead = 0;
    double liveDown = 0, liveUp = 0; // the worst imposed deflection down and up over every pattern
    double totalMax = 0, totalMin = 0;
    std::vector<std::size_t> downLoads, upLoads; // the imposed loads of each worst
};
DsBrute DsBruteForce(double dead, const std::vector<double>& live)
{
    DsBrute b;
    b.dead = dead;
    const std::size_t n = live.size();
    EXPECT_LE(n, 18u);
    b.totalMax = b.totalMin = dead;
    unsigned downMask = 0, upMask = 0;
    for (unsigned mask = 0; mask < (1u << n); ++mask) {
        double s = 0;
        for (std::size_t j = 0; j < n; ++j)
            if ((mask >> j) & 1u)
                s += live[j];
        if (s > b.liveDown) {
            b.liveDown = s;
            downMask = mask;
        }
        if (s < b.liveUp) {
            b.liveUp = s;
            upMask = mask;
        }
        b.totalMax = std::max(b.totalMax, dead + s);
        b.totalMin = std::min(b.totalMin, dead + s);
    }
    for (std::size_t j = 0; j < n; ++j) {
        if ((downMask >> j) & 1u)
            b.downLoads.push_back(j);
        if ((upMask >> j) & 1u)
            b.upLoads.push_back(j);
    }
    return b;
}

// A beam whose loads are typed: point loads and a dead load spread over its whole length.
struct DsTypedBeam {
    double span = 6, lh = 0, rh = 0, udl = 0;
    struct Point {
        double P, x;
        bool dead;
    };
    std::vector<Point> points;

    // Each place's dead deflection (the spread load in 4000 slices) and each imposed load's part.
    DsPlaces dead() const
    {
        DsPlaces d;
        const double from = -lh, to = span + rh;
        const int n = 4000;
        for (int i = 0; i < n; ++i) {
            const double x = from + (to - from) * (i + 0.5) / n;
            const DsPlaces p = DsPointLoad(udl * (to - from) / n, x, span, lh, rh);
            d.mid += p.mid;
            d.lhTip += p.lhTip;
            d.rhTip += p.rhTip;
        }
        for (const Point& pt : points)
            if (pt.dead) {
                const DsPlaces p = DsPointLoad(pt.P, pt.x, span, lh, rh);
                d.mid += p.mid;
                d.lhTip += p.lhTip;
                d.rhTip += p.rhTip;
            }
        return d;
    }
    std::vector<DsPlaces> live() const
    {
        std::vector<DsPlaces> out;
        for (const Point& pt : points)
            if (!pt.dead)
                out.push_back(DsPointLoad(pt.P, pt.x, span, lh, rh));
        return out;
    }
    std::vector<double> livePositions() const
    {
        std::vector<double> out;
        for (const Point& pt : points)
            if (!pt.dead)
                out.push_back(pt.x);
        return out;
    }
    bool someLiveActsUp() const
    {
        for (const Point& pt : points)
            if (!pt.dead && pt.P < 0)
                return true;
        return false;
    }
    void fill(TBeamLoadList& l, int owner) const
    {
        l.SetOwnerId(owner);
        l.SetSpan(span);
        if (udl != 0)
            l.AddLoad(LoadRec('R', duDead, DsNum(udl), DsNum(-lh), DsNum(span + rh)));
        for (const Point& pt : points)
            l.AddLoad(LoadRec('P', pt.dead ? duDead : duLive, DsNum(pt.P), DsNum(pt.x)));
        l.RedoAll();
    }
};

// What the program holds of a place against the brute force: the dead deflection, the imposed one
// (the greater of the two senses, where a load acts up; else the pushing sense), and the totals
// (the greatest down and the greatest up where they are real, each dead with one sense).
void DsExpectPlace(const PlaceDeflections& d, double dead, const std::vector<double>& live, bool someUp,
                   const char* what)
{
    SCOPED_TRACE(what);
    const DsBrute b = DsBruteForce(dead, live);
    const double tol = 1e-6 * (1 + std::fabs(b.totalMax) + std::fabs(b.totalMin));
    EXPECT_NEAR(d.dead, dead, tol);
    EXPECT_NEAR(d.liveDown, b.liveDown, tol);
    if (someUp) {
        EXPECT_NEAR(d.liveUp, b.liveUp, tol);
        EXPECT_NEAR(std::fabs(d.live()), std::max(b.liveDown, -b.liveUp), tol);
        // The totals over every pattern, each sense where it is real.
        EXPECT_EQ(d.hasDownTotal(), b.totalMax > tol) << b.totalMax;
        EXPECT_EQ(d.hasUpTotal(), b.totalMin < -tol) << b.totalMin;
        if (b.totalMax > tol) {
            EXPECT_NEAR(d.downTotal(), b.totalMax, tol);
        }
        if (b.totalMin < -tol) {
            EXPECT_NEAR(d.upTotal(), b.totalMin, tol);
        }
        // The one total printed alone is the greater in size, never the lesser.
        EXPECT_NEAR(std::fabs(d.total()), std::max(b.totalMax, -b.totalMin), tol);
    } else {
        // Every load acting down: the parts that push the place down, with the dead load.
        EXPECT_NEAR(d.live(), b.liveDown, tol);
        EXPECT_NEAR(d.total(), dead + b.liveDown, tol);
    }
}

// The case by hand: a canopy (span 4 m, right overhang 2 m, dead 3.3 kN/m over 6 m, snow
// 4.5 kN and wind up -10 kN at its tip) gives R2 = 6/4 of a tip load and 4.5 w of the dead: dead
// 14.85 kN, imposed +6.75 and -15.00 kN. A 5 m 254x146x31 UB (Ix 4,413.4 cm4) takes it at mid-span
// with 2.35 kN/m dead of its own:
//   dead  14.85 x 125/48 + 5 x 2.35 x 625/384 = 38.672 + 19.124 = 57.796 kNm3
//   snow   6.75 x 125/48 = 17.578;  wind  -15.00 x 125/48 = -39.063
//   total with the snow (57.796 + 17.578) x 1e8/(205,000 x 4,413.4) = 8.3 mm down; dead with the
//   wind up, 18.73 = 2.1 mm, is the favourable figure and is never the total printed.
TEST(DeflectionSenses, TotalWithTheSnowNotTheWindUpByHand)
{
    DsItems items;
    TBeamLoadList canopy;
    canopy.SetOwnerId(1);
    canopy.SetSpan(4);
    canopy.AddLoad(LoadRec('R', duDead, "3.3", "0", "6"));
    canopy.AddLoad(LoadRec('P', duLive, "4.5", "6"));
    canopy.AddLoad(LoadRec('P', duLive, "-10", "6"));
    canopy.RedoAll();
    items.items = {&canopy};
    EXPECT_NEAR(canopy.R2UnfAllDeadLoads(), 14.85, 1e-9);
    EXPECT_NEAR(canopy.UnfLivePart(2, true), 6.75, 1e-9);
    EXPECT_NEAR(canopy.UnfLivePart(2, false), -15.0, 1e-9);

    test::ShippedCatalogueBeam b("254x146x31 UB", 5);
    b.loads.SetOwnerId(2);
    b.loads.AddLoad(LoadRec('U', duDead, "2.35"));
    b.loads.AddLoad(LoadRec('P', duDead, "#1R2D", "2.5"));
    b.loads.AddLoad(LoadRec('P', duLive, "#1R2L", "2.5"));
    b.loads.RedoAll();
    b.calc->Data->RestCond = srcFull;
    b.calc->AutoSelect();

    const PlaceDeflections& mid = b.loads.SpanDefs();
    EXPECT_NEAR(mid.dead, 14.85 * 125 / 48 + 5 * 2.35 * 625 / 384, 1e-9);
    EXPECT_NEAR(mid.liveDown, 6.75 * 125 / 48, 1e-9);
    EXPECT_NEAR(mid.liveUp, -15.0 * 125 / 48, 1e-9);
    EXPECT_NEAR(b.loads.SpanDefTotal(), 57.796 + 17.578, 0.001);
    EXPECT_FALSE(mid.hasUpTotal()); // dead with the wind up still pushes the beam down

    const QString tl = b.lineStarting(QStringLiteral("TL deflection"));
    EXPECT_TRUE(tl.startsWith(QStringLiteral("TL deflection (dead with live loads pushing down) = 75.4 x")) &&
                tl.contains(QStringLiteral("= 8.3 mm")))
        << qPrintable(tl);
    for (const QString& l : b.plain())
        EXPECT_FALSE(l.contains(QStringLiteral("= 2.1 mm"))) << qPrintable(l);
    // The imposed deflection is the wind's, upward, the greater of the two senses.
    const QString ll = b.lineStarting(QStringLiteral("LL deflection"));
    EXPECT_TRUE(ll.contains(QStringLiteral("= -4.3 mm"))) << qPrintable(ll);
    EXPECT_NEAR(b.calc->fQASpanDefTL, 8.33, 0.005);
}

// "LL deflection = c x 1e8/(205,000 x I) = d mm ...": d follows from c and I as printed within
// their rounding (each figure anywhere within half a unit of its last digit reaches d to within
// half a unit of its last digit). I prints with no decimals, so a section of a few cm4 allows a
// wide range.
void ExpectDeflectionFollowsWithinRounding(const QString& line)
{
    static const QRegularExpression figures(
        QStringLiteral("= (-?[0-9.,]+) x 1e8/\\(205,000 x ([0-9.,]+)\\) = "
                       "(-?[0-9.,]+) mm"));
    const QRegularExpressionMatch m = figures.match(line);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(line);
    const auto value = [&m](int i) { return QString(m.captured(i)).remove(QLatin1Char(',')).toDouble(); };
    const auto half = [&m](int i) {
        const QString t = m.captured(i);
        const qsizetype dot = t.indexOf(QLatin1Char('.'));
        return 0.5 * (dot < 0 ? 1.0 : std::pow(10.0, -double(t.size() - dot - 1)));
    };
    const double c = std::fabs(value(1)), I = value(2), d = std::fabs(value(3));
    const double lo = (c - half(1)) * 1e8 / (205000.0 * (I + half(2)));
    const double hi = (c + half(1)) * 1e8 / (205000.0 * (I - half(2)));
    EXPECT_LE(lo, d + half(3) * (1 + 1e-9)) << qPrintable(line);
    EXPECT_GE(hi, d - half(3) * (1 + 1e-9)) << qPrintable(line);
    // The coefficient holds no more than eight figures (single precision printed "31582.7969").
    QString digits = m.captured(1);
    digits.remove(QLatin1Char(',')).remove(QLatin1Char('.')).remove(QLatin1Char('-'));
    EXPECT_LE(digits.size(), 8) << qPrintable(line);
}

// A deflection of metres (a 42.4x3.2 CHS over 14 m under 400 kN): the coefficient and the result
// are rounded once from the double-precision EI x deflection, and print no digits beyond their
// formats. 400 x 14^3/48 = 22,866.7 kN m3 from the point load at mid-span alone.
TEST(DeflectionSenses, AHugeDeflectionPrintsNoSinglePrecisionDigits)
{
    test::ShippedCatalogueBeam b("42.4x3.2 CHS", 14);
    b.loads.AddLoad(LoadRec('P', duLive, "400", "7"));
    b.loads.RedoAll();
    b.calc->AutoSelect();
    EXPECT_NEAR(b.loads.SpanDefLive(), 400.0 * 14 * 14 * 14 / 48, 1.0);
    ExpectDeflectionFollowsWithinRounding(b.lineStarting(QStringLiteral("LL deflection")));
}

// A section far too light for its span truly deflects metres: the figure stands (it is what was
// asked), printed to one decimal as every deflection, and it fails. By hand: 42.4x3.2 CHS, Ix =
// 7.62 cm4, so 1e8/EI = 1e8/(205,000 x 7.62) = 64.0164 mm per kNm3; 14 m under imposed 5 kN/m:
// 5 x 5 x 14^4/384 = 2501.0417 kNm3, 160,107.7 mm = L/0.087 against L/360 = 38.9 mm; with dead
// 30 kN/m the total is 17,507.2917 kNm3, 1,120,753.6 mm = L/0.012.
TEST(DeflectionSenses, AMetreScaleDeflectionPrintsItsFigureAndFails)
{
    test::ShippedCatalogueBeam b("42.4x3.2 CHS", 14);
    b.calc->Data->RestCond = srcFull;
    b.loads.AddLoad(LoadRec('U', duLive, "5"));
    b.loads.AddLoad(LoadRec('U', duDead, "30"));
    b.loads.RedoAll();
    b.calc->AutoSelect();
    EXPECT_NEAR(b.loads.SpanDefLive(), 2501.0417, 1e-3);
    EXPECT_NEAR(b.loads.SpanDefTotal(), 17507.2917, 1e-3);
    EXPECT_NEAR(b.calc->fQASpanDefLL, 160107.7, 0.5);
    EXPECT_TRUE(b.calc->FailModes.contains(fmDeflection));
    const QString ll = b.lineStarting(QStringLiteral("LL deflection"));
    const QString tl = b.lineStarting(QStringLiteral("TL deflection"));
    EXPECT_TRUE(ll.endsWith(QStringLiteral(" = 160107.7 mm (L/0.09) > L/360 = 38.9 mm FAIL")))
        << qPrintable(ll);
    EXPECT_TRUE(tl.endsWith(QStringLiteral(" = 1120753.6 mm (L/0.01)"))) << qPrintable(tl);
    for (const QString& line : {ll, tl})
        ExpectDeflectionFollowsWithinRounding(line);
}

// The canopy's own tip: dead 2 kN/m, snow +40 kN and wind -80 kN at the tip (span 4 m, overhang 2 m):
// the tip goes down with dead and snow and up with dead and wind; both are printed, each named.
TEST(DeflectionSenses, ACantileverTipThatGoesBothWaysPrintsBoth)
{
    test::ShippedCatalogueBeam b("305x165x40 UB", 4);
    b.loads.AddLoad(LoadRec('R', duDead, "2", "0", "6"));
    b.loads.AddLoad(LoadRec('P', duLive, "40", "6"));
    b.loads.AddLoad(LoadRec('P', duLive, "-80", "6"));
    b.loads.RedoAll();
    b.calc->Data->RestCond = srcFull;
    b.calc->Data->CantR2EffLXP = QStringLiteral("0.8L");
    b.calc->AutoSelect();
    const PlaceDeflections& tip = b.loads.RHCantDefs();
    ASSERT_TRUE(tip.bothSensesReal());
    // By hand: a tip load P gives P c^2 (3c - c)/6 + P c L c/3 = P (8/3 + 16/3) = 8P.
    EXPECT_NEAR(tip.liveDown, 8 * 40, 1e-6);
    EXPECT_NEAR(tip.liveUp, -8 * 80, 1e-6);
    QStringList tl;
    for (const QString& l : b.plain())
        if (l.simplified().startsWith(QStringLiteral("TL deflection")))
            tl << l.simplified();
    // The span's two (the wind at the tip hogs it, the snow too; the span's dead sags it), then the
    // tip's two: dead with the snow (4 + 320 = 324) and with the wind (4 - 640 = -636).
    ASSERT_EQ(tl.size(), 4) << qPrintable(tl.join('\n'));
    for (const int i : {0, 2})
        EXPECT_TRUE(tl[i].startsWith(QStringLiteral("TL deflection (dead with live loads pushing down) = ")))
            << qPrintable(tl[i]);
    for (const int i : {1, 3})
        EXPECT_TRUE(tl[i].startsWith(QStringLiteral("TL deflection (dead with live loads lifting) = -")))
            << qPrintable(tl[i]);
    EXPECT_TRUE(tl[2].contains(QStringLiteral("= 324 x"))) << qPrintable(tl[2]);
    EXPECT_TRUE(tl[3].contains(QStringLiteral("= -636 x"))) << qPrintable(tl[3]);

    QStringList display, print;
    LoadReportBeam beam;
    RunLoadReport(b.loads, beam, display, print);
    int totals = 0;
    for (const QString& l : print) {
        const QString p = MarkupToPlainText(l).simplified();
        if (p.startsWith(QStringLiteral("Total =")) && p.contains(QStringLiteral("(dead with live loads")))
            ++totals;
    }
    EXPECT_EQ(totals, 4); // the span's two and the tip's two
}

// The load table's "Total load (unfactored)" row adds its columns up, the deflection column too:
// the rows above it (dead, and each imposed load where it moves the place the way the imposed
// deflection goes), never one sense's total of the two printed below the table. A span with dead
// and a snow load down and a wind load up, and the tip of a cantilever taking both ways.
TEST(DeflectionSenses, TheLoadTablesTotalRowAddsUpItsRows)
{
    struct Case {
        double cant_m;   // 0: a simple span (a load beyond R2 makes the overhang)
        const char* at;  // the loads' place
        double down, up; // kN
    } cases[] = {
        {0, "2", 13.5, -15.0}, // lifting governs the span
        {0, "2", 15.0, -13.5}, // pushing down governs
        {1, "5", 13.5, -15.0}, // the tip goes both ways
    };
    for (const Case& c : cases) {
        test::ShippedCatalogueBeam b("203x133x25 UB", 4);
        b.loads.AddLoad(LoadRec('P', duDead, "13.5", c.at));
        b.loads.AddLoad(LoadRec('P', duLive, QString::number(c.down), c.at));
        b.loads.AddLoad(LoadRec('P', duLive, QString::number(c.up), c.at));
        b.loads.RedoAll();
        QStringList display, print;
        LoadReportBeam beam;
        RunLoadReport(b.loads, beam, display, print);
        double rows = 0.0, total = std::nan("");
        int counted = 0;
        for (const QString& l : print) {
            const QStringList w = MarkupToPlainText(l).simplified().split(QLatin1Char(' '));
            if (w.size() >= 3 && w[0] == QStringLiteral("P") &&
                (w[1] == QStringLiteral("D") || w[1] == QStringLiteral("L"))) {
                rows += w.last().toDouble();
                ++counted;
            } else if (MarkupToPlainText(l).contains(QStringLiteral("Total load (unfactored"))) {
                total = w.last().toDouble();
            }
        }
        ASSERT_EQ(counted, 3) << c.at;
        EXPECT_NEAR(total, rows, 0.011) << c.cant_m << " " << c.down;
    }
}

// A chain of a canopy and the beams taking its reactions, at random: loads up, down, cancelling,
// on the span and the overhangs. Every place's deflections against the brute force, worked from
// the loads typed (each reaction's parts as loads of their own); every printed total and label
// against them.
TEST(DeflectionSenses, EveryPlaceOfRandomChainsAgainstEveryPattern)
{
    std::mt19937 rng(117);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    const auto pick = [&](double a, double b) { return std::round((a + (b - a) * u(rng)) * 20.0) / 20.0; };
    int upTotals = 0, downTotals = 0, both = 0, spanInTip = 0;
    for (int run = 0; run < 60; ++run) {
        SCOPED_TRACE(run);
        // The giving item: typed loads.
        DsTypedBeam giver;
        giver.span = pick(3, 7);
        giver.lh = u(rng) < 0.4 ? pick(0.5, 2.5) : 0.0;
        giver.rh = u(rng) < 0.7 ? pick(0.5, 2.5) : 0.0;
        giver.udl = pick(0.5, 4);
        for (int k = 0; k < 3; ++k)
            giver.points.push_back(
                {pick(k == 2 ? -40 : 0, k == 2 ? -5 : 50), pick(-giver.lh, giver.span + giver.rh), false});
        if (giver.rh > 0)
            giver.points.push_back({pick(-30, 30), giver.span + giver.rh, false});
        if (u(rng) < 0.3) // a load and its opposite at one place: a reaction part that cancels
            giver.points.push_back({-giver.points[0].P, giver.points[0].x, false});
        // The taking beam: its own loads and both reactions of the giver.
        DsTypedBeam taker;
        taker.span = pick(3, 8);
        taker.lh = u(rng) < 0.4 ? pick(0.5, 2.5) : 0.0;
        taker.rh = u(rng) < 0.6 ? pick(0.5, 2.5) : 0.0;
        taker.udl = pick(0.2, 3);
        const double at1 = pick(-taker.lh, taker.span + taker.rh),
                     at2 = pick(-taker.lh, taker.span + taker.rh);
        if (u(rng) < 0.5)
            taker.points.push_back({pick(-20, 40), pick(-taker.lh, taker.span + taker.rh), false});

        DsItems items;
        TBeamLoadList given;
        giver.fill(given, 1);
        items.items = {&given};
        // The taker as the project holds it: the reactions brought forward.
        test::ShippedCatalogueBeam b("305x165x40 UB", taker.span);
        b.loads.SetOwnerId(2);
        if (taker.udl != 0)
            b.loads.AddLoad(
                LoadRec('R', duDead, DsNum(taker.udl), DsNum(-taker.lh), DsNum(taker.span + taker.rh)));
        for (const DsTypedBeam::Point& pt : taker.points)
            b.loads.AddLoad(LoadRec('P', pt.dead ? duDead : duLive, DsNum(pt.P), DsNum(pt.x)));
        for (const auto& [r, at] : {std::pair{1, at1}, std::pair{2, at2}}) {
            b.loads.AddLoad(LoadRec('P', duDead, QStringLiteral("#1R%1D").arg(r), DsNum(at)));
            b.loads.AddLoad(LoadRec('P', duLive, QStringLiteral("#1R%1L").arg(r), DsNum(at)));
        }
        b.loads.RedoAll();
        // The same taker typed: each reaction's parts by statics from the giver's typed loads.
        DsTypedBeam typed = taker;
        const auto reactionPart = [&](const DsTypedBeam::Point& pt, int r) {
            // R2 = P x / L, R1 = P - R2 (a load beyond a support levers the other one up).
            const double r2 = pt.P * pt.x / giver.span;
            return r == 1 ? pt.P - r2 : r2;
        };
        for (const auto& [r, at] : {std::pair{1, at1}, std::pair{2, at2}}) {
            double dead = giver.udl * (giver.span + giver.rh + giver.lh) *
                          (r == 2 ? (giver.span + giver.rh - giver.lh) / 2 / giver.span
                                  : 1 - (giver.span + giver.rh - giver.lh) / 2 / giver.span);
            typed.points.push_back({dead, at, true});
            double down = 0, up = 0;
            for (const DsTypedBeam::Point& pt : giver.points) {
                const double c = reactionPart(pt, r);
                (c > 0 ? down : up) += c;
            }
            for (const double v : {down, up})
                if (std::fabs(v) > 1e-9)
                    typed.points.push_back({v, at, false});
        }
        const double lh = taker.lh, rh = taker.rh, L = taker.span;
        const DsPlaces dead = typed.dead();
        const std::vector<DsPlaces> live = typed.live();
        const std::vector<double> where = typed.livePositions();
        const bool someUp = typed.someLiveActsUp();
        std::vector<double> mid, lhTip, rhTip;
        for (const DsPlaces& p : live) {
            mid.push_back(p.mid);
            lhTip.push_back(p.lhTip);
            rhTip.push_back(p.rhTip);
        }
        DsExpectPlace(b.loads.SpanDefs(), dead.mid, mid, someUp, "mid-span");
        if (b.loads.IsLHCantBeam())
            DsExpectPlace(b.loads.LHCantDefs(), dead.lhTip, lhTip, someUp, "left tip");
        if (b.loads.IsRHCantBeam())
            DsExpectPlace(b.loads.RHCantDefs(), dead.rhTip, rhTip, someUp, "right tip");

        // The labels: a tip's imposed deflection "on cantilever only" takes loads on that overhang
        // only; where it takes a load on the span, the label says so.
        for (const bool left : {true, false}) {
            if (!(left ? b.loads.IsLHCantBeam() : b.loads.IsRHCantBeam()))
                continue;
            const PlaceDeflections& tip = left ? b.loads.LHCantDefs() : b.loads.RHCantDefs();
            const DsBrute br = DsBruteForce(left ? dead.lhTip : dead.rhTip, left ? lhTip : rhTip);
            const std::vector<std::size_t>& takes = tip.liveUpGoverns() ? br.upLoads : br.downLoads;
            bool onSpan = false, onOther = false;
            for (const std::size_t j : takes) {
                const double x = where[j];
                onSpan = onSpan || (x > 1e-9 && x < L - 1e-9);
                onOther = onOther || (left ? x >= L - 1e-9 : x <= 1e-9);
            }
            const QString label =
                LiveDeflectionTakesText(tip, left ? DeflectionPlace::LHTip : DeflectionPlace::RHTip,
                                        b.loads.IsLHCantBeam() && b.loads.IsRHCantBeam());
            if (onSpan) {
                ++spanInTip;
                EXPECT_TRUE(label.contains(QStringLiteral("on the span"))) << qPrintable(label);
            } else if (onOther) {
                EXPECT_EQ(label, QStringLiteral("Live loads on cantilevers only"));
            } else if (!takes.empty()) {
                EXPECT_EQ(label, QStringLiteral("Live loads on cantilever only"));
            }
        }
        (void)lh;
        (void)rh;

        // The steel check prints each total that is real, each in its sense, to the digit.
        b.calc->Data->RestCond = srcFull;
        b.calc->Data->CantR1EffLXP = QStringLiteral("0.8L");
        b.calc->Data->CantR2EffLXP = QStringLiteral("0.8L");
        b.calc->AutoSelect();
        const float EI = b.calc->CBV.EI; // kNm2
        QStringList tlLines;
        for (const QString& l : b.plain())
            if (l.simplified().startsWith(QStringLiteral("TL deflection")))
                tlLines << l.simplified();
        std::vector<const PlaceDeflections*> places{&b.loads.SpanDefs()};
        if (b.loads.IsLHCantBeam())
            places.push_back(&b.loads.LHCantDefs());
        if (b.loads.IsRHCantBeam())
            places.push_back(&b.loads.RHCantDefs());
        QStringList expected;
        for (const PlaceDeflections* p : places)
            for (const PrintedTotal& t : PrintedDeflectionTotals(*p)) {
                const QString mm = FloatToStrFix(1, 1000.0f * static_cast<float>(t.value) / EI);
                expected << mm;
                (t.pushingDown ? downTotals : upTotals) += 1;
                if (p->bothSensesReal())
                    ++both;
            }
        ASSERT_EQ(tlLines.size(), expected.size()) << qPrintable(tlLines.join('\n'));
        for (qsizetype i = 0; i < tlLines.size(); ++i)
            EXPECT_TRUE(tlLines[i].contains(QStringLiteral(") = ") + expected[i] + QStringLiteral(" mm")) ||
                        tlLines[i].contains(QStringLiteral(" = ") + expected[i] + QStringLiteral(" mm")))
                << qPrintable(tlLines[i]) << " expected " << qPrintable(expected[i]);
    }
    // The sweep reached every kind of case.
    EXPECT_GT(upTotals, 0);
    EXPECT_GT(downTotals, 0);
    EXPECT_GT(both, 0);
    EXPECT_GT(spanInTip, 0);
}

// Each deflection figure of the load sheet is rounded once, from the value worked: a dead
// deflection of 34.946 prints 34.9 wherever it stands (never 35.0 from a figure first rounded to
// 34.95), and the steel check prints the same imposed figure the load sheet prints.
TEST(DeflectionSenses, DeflectionTotalsAreRoundedOnce)
{
    // A 6 m span with a central point load P: P x 216/48 = 4.5 P. Dead 7.7658 kN gives 34.946;
    // imposed 12.5662 kN gives 56.548.
    test::ShippedCatalogueBeam b("305x165x40 UB", 6);
    b.loads.AddLoad(LoadRec('P', duDead, "7.7658", "3"));
    b.loads.AddLoad(LoadRec('P', duLive, "12.5662", "3"));
    b.loads.RedoAll();
    EXPECT_NEAR(b.loads.SpanDefDead(), 34.9461, 1e-9);
    EXPECT_NEAR(b.loads.SpanDefLive(), 56.5479, 1e-9);
    QStringList display, print;
    LoadReportBeam beam;
    RunLoadReport(b.loads, beam, display, print);
    const QString text = [&] {
        QStringList all;
        for (const QString& l : print)
            all << MarkupToPlainText(l).simplified();
        return all.join('\n');
    }();
    EXPECT_TRUE(text.contains(QStringLiteral("Dead: 34.9 x 10"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Live: 56.5 x 10"))) << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Total: 91.5 x 10"))) << qPrintable(text);
    b.calc->Data->RestCond = srcFull;
    b.calc->AutoSelect();
    const QString ll = b.lineStarting(QStringLiteral("LL deflection"));
    EXPECT_TRUE(ll.startsWith(QStringLiteral("LL deflection = 56.5"))) << qPrintable(ll);
}

} // namespace
} // namespace vt
