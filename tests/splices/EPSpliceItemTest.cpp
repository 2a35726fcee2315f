// The end-plate splice check through the splice items: the stand-alone default splice, detailing
// failures, and a beam-owned splice checked against its beam's actions (a fake beam answers the
// messages). Capacities are the hand calculations of EPSpliceCalcTest: default splice (305x165x40
// UB, 310 x 165 x 15 plate, 3 pairs M20 8.8, g 90, p 50, rows 60/200) M_cap 83.547 kNm (printed
// 83.5), sum F_v 330.75 kN, lever arms 241.6/191.6/51.6 mm (printed 242/192/52), P_t 221.47/156.78 kN.

#include "../shell/SpliceSheetFaults.h"
#include "SpliceTestSupport.h"

#include "core/PlainText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vt::test
{
namespace
{

class EPSpliceItem : public SpliceFixture
{
protected:
    // A splice of beam 7 (305x165x40 UB, 6 m span) at x1 (and x2), with the beam's actions there.
    std::unique_ptr<TVTEPBeamSplice> beamSplice(float x1, std::pair<float, float> a1, float x2 = 0,
                                                std::pair<float, float> a2 = {},
                                                const char* section = "305x165x40 UB")
    {
        FakeBeam& b = beam(7, section);
        b.actions[static_cast<int>(std::lround(x1 * 1000))] = a1;
        if (x2 > 0)
            b.actions[static_cast<int>(std::lround(x2 * 1000))] = a2;
        auto s = std::make_unique<TVTEPBeamSplice>(BeamEPSplice, 7, 8, woSplice);
        ThreePairsOfM20(s->Data());
        s->Data().xPos1 = x1;
        s->Data().xPos2 = x2;
        return s;
    }

    // The end plate and bolt layout of a splice: plate height and width, bolt pairs, cross centres,
    // pitch, and the first and second rows below the plate's top (mm).
    static void layout(TEPSpliceData& d, int height, int width, int pairs, int cross, int pitch, int row1,
                       int row2)
    {
        d.EPPlateHt = height;
        d.EPPlateWid = width;
        d.EPBoltPairs = pairs;
        d.EPBoltHPitch = cross;
        d.EPBoltVPitch = pitch;
        d.EPBolt1Down = row1;
        d.EPBolt2Down = row2;
    }

    static int indexOf(const QStringList& lines, const QString& text)
    {
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i) == text)
                return i;
        return -1;
    }
};

// A verdict on a design action and a capacity printed apart (a position's actions against the
// capacity table's totals, a table's totals against the actions): the side the line shows, from
// the words it adds where the figures as printed would not show it ("(capacity 83.55 kNm >= demand
// 83.54 kNm)"), else from the two figures as printed. `tie`: the words say they read alike to the
// last digit printable.
bool ShownWithin(const QString& line, const QString& unit, double demand, double capacity, bool& words,
                 bool& tie)
{
    const std::map<QString, table_detail::VerdictWords> all = table_detail::VerdictWordsOf(line);
    const auto w = all.find(unit);
    words = w != all.end();
    tie = words && w->second.sign == QLatin1String("=");
    if (!words)
        return demand <= capacity;
    if (tie)
        return line.contains(QLatin1String("the demand is not the larger, so it passes"));
    return w->second.sign == QLatin1String(">=");
}

TEST_F(EPSpliceItem, StandAloneDefaultSpliceReport)
{
    TVTEPSpliceItem s(EPSplice, 3, 4, woSplice);
    EXPECT_TRUE(s.Recalc(true));
    const QStringList& ts = s.PrintLines;
    // Lines in report order, each checked exactly.
    const QString expected[] = {
        QStringLiteral(
            "Minimum fillet weld sizes: <>>Top (compression) flange: nominal 6 mm (bearing fit assumed)"),
        QStringLiteral("<!>Bottom (tension) flange: 10.2/(2 x 0.7) = 7.3 mm, say 8 mm (full strength)"),
        QStringLiteral("<!>Web: 6.0/(2 x 0.7) = 4.3 mm, say 5 mm (full strength)"),
        QStringLiteral("Using M20 bolts (22 mm holes), washer diameter 37 mm"),
        QStringLiteral("Bolt edge distance (37.5 mm) >= 1.25D<\\>h</> (27.5 mm)  OK"),
        QStringLiteral("All dimensional checks satisfied"),
        QStringLiteral("Bolt bearing capacity on plate = 20 x 15 x 460/1000 = 138 kN"),
        QStringLiteral("Bolt shear capacity = 245 x 375/1000 = 91.9 kN<*> ¬"),
        QStringLiteral(
            "<*>l<-><\\>1</> = m<\\>1</>/(m<\\>1</> + e) = 0.50    <*>l<-><\\>2</> = m<\\>2</>/(m<\\>1</> + "
            "e) = 0.53    <*>a<-> = 5.707 (P207 Appendix iii)"),
        QStringLiteral(
            "L<\\>eff</> for bolts acting alone (Table 2.5)<!>Bottom row:<!> = min{max([ii+iii]/2,ii),i} = "
            "207.9 mm<\\>eff</>L"),
        // A row's resistance to its tenth, as the capacity table prints its tension (one figure for
        // each row's P_t), and the mode it comes from as the same figure; a group's to the whole kN.
        QStringLiteral("<!>1<!>207.9<!>3,216<!>338<!>221.5<!>274<!><!><!><!>221.5 <!><*> ¬"),
        QStringLiteral("<!>2<!>198.9<!>3,076<!>324<!>217.8<!>274<!>156<!>257<!><!>217.8"),
        QStringLiteral("<!>[1+2]-1<!><!><!><!><!><!><!><!><!>156.8<!><*> ¬"),
        QStringLiteral("Compressive resistance of top flange = 1.4 x 275 x 165 x 10.2/1000 = 648 kN"),
        QStringLiteral("<!>1<!>242<!>221.5<-><!>53.5<!>0.40<!>73.5"),
        QStringLiteral("<!>3<!>52<!>0.0<-><!>0.0<!>1.00<!>183.8"),
        QStringLiteral("Totals<!><!><!><O>378.3<o><!><O>83.5<o><!><!><O><e>330.8<o><!>"),
        QStringLiteral(
            "Section ultimate moment capacity = p<\\>y</>S<\\>x</> = 171 kNm; Splice moment capacity =<e> "
            "83.5<-> kNm (48.8%)"),
    };
    int from = 0;
    for (const QString& line : expected) {
        const int at = indexOf(ts.mid(from), line);
        ASSERT_GE(at, 0) << line.toStdString() << "\n" << qPrintable(ts.join(QLatin1Char('\n')));
        from += at + 1;
    }
    // All ten detailing rules pass (the largest edge distance of 6.2.2.5 the tenth).
    const int rules = indexOf(ts, QStringLiteral("Using M20 bolts (22 mm holes), washer diameter 37 mm"));
    for (int i = rules + 2; i < rules + 12; ++i)
        EXPECT_TRUE(ts.at(i).endsWith(QStringLiteral(" OK"))) << ts.at(i).toStdString();
    // A stand-alone splice has no design actions: the report closes with the page mark.
    EXPECT_EQ(ts.last(), QStringLiteral("<½>"));
    EXPECT_FALSE(hasLine(ts, QStringLiteral("Splice 1")));
    EXPECT_NEAR(s.BMUlt, 221.4703 * 0.2416 + 156.7835 * 0.1916, 1e-3);
    EXPECT_NEAR(s.SFUlt, 330.75, 1e-3);
    EXPECT_EQ(s.fQASpliceBMCapac, QStringLiteral("83.55"));
    EXPECT_EQ(s.fQASpliceSFCapac, QStringLiteral("330.8"));
    EXPECT_TRUE(s.MemberOK());
    QStringList summary;
    s.AddSummaryLines(summary);
    // The summary prints both capacities by [A] of the larger (none from 100) and each as one figure
    // with the sheet's, the more exact: the table's 83.5 kNm and 330.8 kN.
    EXPECT_TRUE(summary.contains(
        QStringLiteral("<!>Splice moment capacity = 83.5 kNm; Splice shear capacity = 330.8 kN")))
        << qPrintable(summary.join(QLatin1Char('\n')));
    EXPECT_TRUE(prompts.shown.empty());
}

TEST_F(EPSpliceItem, GradeTenNineBoltsAndTheirNote)
{
    TVTEPSpliceItem s(EPSplice, 3, 4, woSplice);
    s.Data().BoltGrade = TBoltGrade::bg109;
    s.Recalc(true);
    const QStringList& ts = s.PrintLines;
    // 400 x 245 = 98.0 kN; 700 x 245 = 171.5 kN by [A]: 172 (mode 3 of a row, 343, follows from it
    // within its rounding).
    EXPECT_TRUE(hasLine(ts, QStringLiteral("Bolt shear capacity = 245 x 400/1000 = 98.0 kN<*> ¬")));
    EXPECT_TRUE(hasLine(ts, QStringLiteral("P<\\>t</>' = 245 x 700/1000 = 172 kN")));
    EXPECT_EQ(ts.last(),
              QStringLiteral(
                  "<e>N.B. This splice has been designed using 10.9 bolts; lower strength bolts must not "
                  "be substituted"));
    EXPECT_NEAR(s.SFUlt, 2 * 0.4 * 98.0 * 2 + 2 * 98.0, 1e-3);
}

TEST_F(EPSpliceItem, OneAndTwoPairs)
{
    // One pair is the top pair, 60 mm down a 310 mm plate: 250 mm above the plate's bottom edge, more
    // than 11te of a 15 mm plate (165 mm, BS 5950-1 6.2.2.5), so the splice fails its detailing; in a
    // 25 mm plate (11 x 25 x sqrt(275/265) = 280.1 mm) it passes.
    TVTEPSpliceItem one(EPSplice, 3, 4, woSplice);
    one.Data().EPBoltPairs = 1;
    EXPECT_FALSE(one.Recalc(true));
    EXPECT_TRUE(
        hasLine(one.PrintLines, QStringLiteral("Bottom bolt end distance (250 mm) > 11t<*>e<-> (t = 15 mm "
                                               "end plate, p<\\>y</> = 275 N/mm<2>) = 165 mm")));
    // No tension row: M_cap 0, shear 2 x 91.875 = 183.75 (bearing on the plate, 20 x 25 x 460 = 230 kN,
    // does not govern).
    one.Data().EPPlateThk = 25;
    EXPECT_TRUE(one.Recalc(true));
    EXPECT_FLOAT_EQ(one.BMUlt, 0.0f);
    EXPECT_NEAR(one.SFUlt, 183.75, 1e-3);
    EXPECT_FALSE(hasLine(one.PrintLines, QStringLiteral("<¨>")));
    // Two pairs (rows 60 and 250): row 1 in tension at 0.40, the top pair at 1.00; no group lines.
    TVTEPSpliceItem two(EPSplice, 3, 4, woSplice);
    two.Data().EPBoltPairs = 2;
    two.Data().EPBolt2Down = 250;
    EXPECT_TRUE(two.Recalc(true));
    EXPECT_NEAR(two.SFUlt, 73.5 + 183.75, 1e-3);
    EXPECT_TRUE(hasLine(two.PrintLines, QStringLiteral("<!>2<!>52<!>0.0<-><!>0.0<!>1.00<!>183.8")));
    EXPECT_FALSE(hasLine(two.PrintLines, QStringLiteral("<!>[1+2]")));
    EXPECT_FALSE(hasLine(two.PrintLines, QStringLiteral("Intermediate rows")));
}

TEST_F(EPSpliceItem, FourPairsLabelRowsAndGroups)
{
    TVTEPSpliceItem s(EPSplice, 3, 4, woSplice);
    TEPSpliceData& d = s.Data();
    d.EPPlateHt = 370;
    d.EPBoltPairs = 4;
    d.EPBolt1Down = 70;
    d.EPBolt2Down = 190;
    s.Recalc(true);
    const QStringList& ts = s.PrintLines;
    ASSERT_TRUE(hasLine(ts, QStringLiteral("All dimensional checks satisfied")));
    // Row 3: group [1..3] (next to the flange, no web): 139.94 + 124.44 + 50 = 314.4 mm, 314.4 x
    // 15.46875 = 4,863 kNmm, 4 x 4,863/38.0 = 511.9 kN governing, printed as the group's resistance
    // to the whole kN ([0]); [2+3] limited by its web: 2 x 124.44 = 248.9 mm, its mode 2 374.6 (375)
    // -> web 50 + 2 x 77.94 = 205.9 mm, 205.9 x 1.65 = 339.7 kN, both to the whole mm and kN, the
    // web's resistance one figure with the group's.
    EXPECT_GE(indexOf(ts, QStringLiteral("<!>[1..3]<!>314<!>4,863<!>512<!>538<!>823<!><!><!>512")), 0)
        << qPrintable(ts.join(QLatin1Char('\n')));
    EXPECT_GE(indexOf(ts, QStringLiteral("<!>[2+3]<!>249<!>3,850<!>405<!>375<!>549<!>206<!>340<!>340")), 0);
    EXPECT_TRUE(hasLine(ts, QStringLiteral("(90/2) x tan 60 = 77.9 mm")));
    EXPECT_TRUE(hasLine(ts, QStringLiteral("<!>[1..3]-[1+2]<!>")));
    EXPECT_TRUE(hasLine(ts, QStringLiteral("<!>[2+3]-2<!>")));
    EXPECT_TRUE(hasLine(ts, QStringLiteral("<!>Intermediate rows:<!> = p = 50.0 mm<\\>eff</>L")));
}

TEST_F(EPSpliceItem, DetailingFailuresStopBeforeTheDesignCheck)
{
    struct Row {
        const char* source;
        int plateWid, pairs;
        const char* line;
    } rows[] = {
        {"edge 25 < 1.25 x 22 = 27.5 (1.25d = 25 would pass)", 140, 3,
         "Bolt edge distance (25.0 mm) < 1.25D<\\>h</> (27.5 mm)  <e>FAIL<->"},
        {"eleven pairs exceed the row tables", 165, 11, "Bolt pairs (11) > 10 <e>FAIL<->"},
    };
    for (const Row& r : rows) {
        TVTEPSpliceItem s(EPSplice, 3, 4, woSplice);
        s.Data().EPPlateWid = r.plateWid;
        s.Data().EPBoltPairs = r.pairs;
        EXPECT_FALSE(s.Recalc(true)) << r.source;
        EXPECT_TRUE(hasLine(s.PrintLines, QString::fromUtf8(r.line))) << r.source;
        EXPECT_EQ(s.PrintLines.last(), QStringLiteral("Splice fails for reasons shown above")) << r.source;
        EXPECT_FALSE(hasLine(s.PrintLines, QStringLiteral("Basis of design"))) << r.source;
    }
    EXPECT_TRUE(prompts.shown.empty());

    // A splice that passed, then fails its detailing, keeps no capacity of the earlier check.
    TVTEPSpliceItem s(EPSplice, 3, 4, woSplice);
    ASSERT_TRUE(s.Recalc(true));
    EXPECT_NEAR(s.BMUlt, 83.547, 0.001);
    s.Data().EPPlateWid = 140;
    EXPECT_FALSE(s.Recalc(true));
    EXPECT_FLOAT_EQ(s.BMUlt, 0.0f);
    EXPECT_FLOAT_EQ(s.SFUlt, 0.0f);
    EXPECT_TRUE(s.fQASpliceBMCapac.isEmpty());
}

TEST_F(EPSpliceItem, AnErrorInTheCheckIsShownAndKeepsTheLinesSoFar)
{
    // Eleven pairs never reach the design check through Recalc (detailing refuses them); called
    // directly, the row tables refuse them inside the guard.
    auto s = beamSplice(3.0f, {70.2f, 31.2f});
    s->Recalc(true);
    s->Data().EPBoltPairs = 11;
    s->PrintLines.clear();
    s->CheckSplice();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Error"));
    EXPECT_TRUE(prompts.shown[0].text.startsWith(QStringLiteral("Endplate splice recalc error: ")));
    EXPECT_TRUE(hasLine(s->PrintLines, QStringLiteral("Bolt shear capacity = 245 x 375/1000 = 91.9 kN")));
    EXPECT_FALSE(hasLine(s->PrintLines, QStringLiteral("<h>Row capacity")));
    EXPECT_FLOAT_EQ(s->BMUlt, 0.0f);
    // A beam-owned splice whose check did not finish does not pass its beam.
    EXPECT_TRUE(s->FailModes.contains(fmSpliceBending));
}

TEST_F(EPSpliceItem, TwinMemberBeamGetsNoDetailingLines)
{
    auto s = beamSplice(3.0f, {70.2f, 31.2f});
    beams[7].members = 2;
    EXPECT_FALSE(s->Recalc(true));
    EXPECT_FALSE(hasLine(s->PrintLines, QStringLiteral("Basic detailing checks")));
}

TEST_F(EPSpliceItem, ZeroDimensionsGetDefaultsAndTheProjectIsChanged)
{
    int changed = 0;
    link.setHandler(Msg::wmProjectChanged, [&changed](MsgParam, MsgParam) -> MsgResult {
        ++changed;
        return 0;
    });
    TVTEPSpliceItem s(EPSplice, 3, 4, woSplice);
    s.Data().EPPlateHt = 0;
    s.Recalc(true);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(s.Data().EPPlateHt, 310); // 5 x ceil(303.4/5) + 5
    EXPECT_EQ(changed, 1);
    // Nothing to fill: nothing posted.
    s.Recalc(true);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(changed, 1);
}

TEST_F(EPSpliceItem, PositionsWithinATenthOfTheSpan)
{
    // 6 m span: 0.6 m is exactly L/10 and passes; 0.59 m fails.
    auto ok = beamSplice(0.6f, {10.0f, 5.0f});
    ok->Recalc(true);
    EXPECT_FALSE(hasLine(ok->PrintLines, QStringLiteral("cannot be within L/10")));
    EXPECT_TRUE(hasLine(ok->PrintLines, QStringLiteral("All dimensional checks satisfied")));
    auto near = beamSplice(0.59f, {10.0f, 5.0f}, 5.5f, {10.0f, 5.0f});
    EXPECT_FALSE(near->Recalc(true));
    EXPECT_TRUE(hasLine(near->PrintLines, QStringLiteral("Splice 1 cannot be within L/10 of either end")));
    EXPECT_TRUE(hasLine(near->PrintLines, QStringLiteral("Splice 2 cannot be within L/10 of either end")));
}

TEST_F(EPSpliceItem, ActionsWithinTheCapacitiesNeedNoFurtherCheck)
{
    auto s = beamSplice(3.0f, {70.2f, 31.2f});
    EXPECT_TRUE(s->Recalc(true));
    const QStringList& ts = s->PrintLines;
    // References: moments (70.2 + 0)/2 = 35.1 -> 1 decimal; shears 15.6 -> 2 decimals.
    EXPECT_GE(indexOf(ts, QStringLiteral("<e>Splice 1: <->Design moment:  70.2 kNm   Design SF: 31.20 kN")),
              0);
    EXPECT_TRUE(hasLine(ts, QStringLiteral("No further checking necessary")));
    EXPECT_EQ(s->fQASpliceBMCapac, QStringLiteral("83.55"));
    EXPECT_TRUE(s->MemberOK());
    EXPECT_EQ(s->FailPrefix(), QString());
}

TEST_F(EPSpliceItem, SecondPositionVerdictsAndFailModes)
{
    struct Row {
        const char* source;
        std::pair<float, float> a2;
        const char* line;
        TFailMode mode;
        const char* failMsg;
    } rows[] = {
        {"93.6 kNm > M_cap 83.547",
         {93.6f, 31.2f},
         "Moment capacity insufficient: splice moment capacity = 83.5 kNm < design moment = 93.6 kNm - "
         "<e>FAIL",
         fmSpliceBending,
         "<e><@>Member fails: Splice moment resistance inadequate"},
        {"50 kNm within, 340 kN > 330.75",
         {50.0f, 340.0f},
         "Shear capacity insufficient: splice shear capacity = 330.8 kN < design shear = 340 kN - <e>FAIL",
         fmSpliceShear,
         "<e><@>Member fails: Splice shear resistance inadequate"},
    };
    for (const Row& r : rows) {
        auto s = beamSplice(2.0f, {70.2f, 31.2f}, 4.0f, r.a2);
        EXPECT_FALSE(s->Recalc(true)) << r.source;
        const QStringList& ts = s->PrintLines;
        const int at = indexOf(ts, QString::fromUtf8(r.line));
        ASSERT_GT(at, 0) << r.source;
        EXPECT_EQ(ts.at(at - 1), QString()) << r.source; // spaced
        EXPECT_TRUE(s->FailModes.contains(r.mode)) << r.source;
        EXPECT_EQ(ts.last(), QString::fromUtf8(r.failMsg)) << r.source;
        EXPECT_EQ(s->FailPrefix(), QStringLiteral("!!! ")) << r.source;
    }
}

// Design actions a hair either side of the splice's capacities (M_cap 83.547 kNm, sum F_v 330.75
// kN), which read the same as them at their own decimals (the shear of 330.7 kN even reads above the
// 330.8 of the table): each verdict follows from the figures printed, or the verdict's line prints
// the digits that show it, at the first position (the capacities, or the table of the actions) and
// at the second (the shortfall lines).
TEST_F(EPSpliceItem, BorderlineActionsPrintTheDigitsThatGiveTheVerdict)
{
    auto probe = beamSplice(3.0f, {10.0f, 5.0f});
    probe->Recalc(true);
    const double Mcap = probe->BMUlt, Vcap = probe->SFUlt;
    ASSERT_NEAR(Mcap, 83.547, 0.001);
    ASSERT_NEAR(Vcap, 330.75, 0.01);
    static const QRegularExpression design(
        QStringLiteral("^Splice (\\d): Design moment: +([0-9.]+) kNm +Design SF: +(-?[0-9.]+) kN$"));
    static const QRegularExpression capTotals(
        QStringLiteral("^Totals\\s+([0-9.]+)\\s+([0-9.]+)\\s+([0-9.]+)$"));
    static const QRegularExpression actTotals(
        QStringLiteral("^Totals\\s+[0-9.]+\\s*kN\\s+([0-9.]+)\\s*kNm\\s*(OK|FAIL)(.*?)\\s+([0-9.]+)\\s*kN\\s*"
                       "(OK|FAIL)(.*)$"));
    static const QRegularExpression shortfall(QStringLiteral(
        "capacity insufficient: splice \\w+ capacity = ([0-9.]+) kNm? < design \\w+ = ([0-9.]+) kNm?"));
    const struct {
        const char* what;
        std::pair<float, float> a1, a2; // a2 none: one position
    } cases[] = {
        {"moment just below", {float(Mcap - 0.02), 5.0f}, {}},
        {"moment just above", {float(Mcap + 0.02), 5.0f}, {}},
        {"shear just below", {10.0f, float(Vcap - 0.04)}, {}},
        {"shear just above", {10.0f, float(Vcap + 0.04)}, {}},
        {"second position, moment just above", {10.0f, 5.0f}, {float(Mcap + 0.02), 5.0f}},
        {"second position, shear just above", {10.0f, 5.0f}, {10.0f, float(Vcap + 0.04)}},
    };
    int verdicts = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = c.a2.first > 0 ? beamSplice(2.0f, c.a1, 4.0f, c.a2) : beamSplice(3.0f, c.a1);
        s->Recalc(true);
        double M = -1, V = -1, mcap = -1, vcap = -1;
        bool words = false, tie = false;
        for (const QString& raw : s->PrintLines) {
            const QString l = MarkupToPlainText(raw).simplified();
            if (const auto m = capTotals.match(l); m.hasMatch() && mcap < 0) {
                mcap = m.captured(2).toDouble();
                vcap = m.captured(3).toDouble();
            }
            if (const auto m = design.match(l); m.hasMatch()) {
                M = m.captured(2).toDouble();
                V = std::fabs(m.captured(3).toDouble());
            }
            if (l.startsWith(QLatin1String("No further checking necessary"))) {
                ++verdicts;
                EXPECT_TRUE(ShownWithin(l, QStringLiteral("kNm"), M, mcap, words, tie)) << l.toStdString();
                EXPECT_TRUE(ShownWithin(l, QStringLiteral("kN"), V, vcap, words, tie)) << l.toStdString();
            }
            if (const auto m = actTotals.match(l); m.hasMatch()) {
                ++verdicts;
                const double used = m.captured(1).toDouble(), fv = m.captured(4).toDouble();
                EXPECT_EQ(ShownWithin(m.captured(3), QStringLiteral("kNm"), M, used, words, tie),
                          m.captured(2) == QLatin1String("OK"))
                    << l.toStdString();
                EXPECT_EQ(ShownWithin(m.captured(6), QStringLiteral("kN"), V, fv, words, tie),
                          m.captured(5) == QLatin1String("OK"))
                    << l.toStdString();
            }
            if (const auto m = shortfall.match(l); m.hasMatch()) {
                ++verdicts;
                EXPECT_LT(m.captured(1).toDouble(), m.captured(2).toDouble()) << l.toStdString();
            }
        }
    }
    EXPECT_EQ(verdicts, 8); // the six, and the first position of the two-position cases
}

// A position whose design moment hogs (no load pattern sags it) is checked with the same plates and
// bolts turned over: 59.72 kNm, printed 59.7 (EPSpliceBeamTest's hand working), against the hogging
// moment, where it was "Splice cannot be checked ... not designed for a hogging moment: FAIL"
// whatever the figures. The moment prints as the preliminaries print it, by [A] of the moment and
// shear (-31.4 + 20 = -11.4: two decimals; -64 + 20 = -44: one).
TEST_F(EPSpliceItem, AHoggingMomentIsCheckedTurnedOver)
{
    struct Row {
        float moment;
        const char* figure;
        bool passes;
        const char* line;
    } const rows[] = {
        {-31.4f, "-31.40", true, "Hogging moment capacity = 59.7 kNm >= 31.40 kNm OK"},
        {-64.0f, "-64.0", false, "Hogging moment capacity = 59.7 kNm < 64.0 kNm <e>FAIL<->"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.moment);
        auto s = beamSplice(3.0f, {r.moment, 20.0f});
        EXPECT_EQ(s->Recalc(true), r.passes);
        const QStringList& ts = s->PrintLines;
        const QString all = ts.join(QLatin1Char('\n'));
        EXPECT_FALSE(all.contains(QLatin1String("cannot be checked"))) << qPrintable(all);
        EXPECT_GE(indexOf(ts, QStringLiteral("No load pattern sags the beam here: the hogging moment ") +
                                  QString::fromLatin1(r.figure) +
                                  QStringLiteral(" kNm is checked below, the plates turned over")),
                  0)
            << qPrintable(all);
        EXPECT_GE(
            indexOf(ts, QStringLiteral("<e>Splice 1: the moment hogs under every load pattern<->: hogging ") +
                            QString::fromLatin1(r.figure) + QStringLiteral(" kNm at 3.0 m. from R1")),
            0)
            << qPrintable(all);
        EXPECT_GE(indexOf(ts, QString::fromLatin1(r.line)), 0) << qPrintable(all);
        EXPECT_EQ(s->FailModes.contains(fmSpliceBending), !r.passes);
        // The sagging capacities are still reported.
        EXPECT_TRUE(hasLine(ts, QStringLiteral("Totals<!><!><!><O>378.3<o><!><O>83.5<o>")));
        EXPECT_NEAR(s->BMUlt, 83.547, 0.001);
        // The failure names the turned-over line, not the sagging capacity against the hogging.
        const QStringList reasons = s->FailReasonLines();
        EXPECT_EQ(reasons, r.passes ? QStringList{}
                                    : QStringList{QStringLiteral(
                                          "Splice: Hogging moment capacity = 59.7 kNm < 64.0 kNm FAIL")});
    }
}

TEST_F(EPSpliceItem, DetailedTableWhenTheShearIsAboveTheQuickCheck)
{
    // 50 kNm with -400 kN (> 330.75): row 1 carries 50 x 1000/241.6 = 206.95 kN, the rows above
    // carry no tension and take the full shear: 73.5 + 2 x 183.75 = 441.0 >= 400. The moment total is
    // the design moment (the rows carry it), one figure with it: [1] of the table and [A] of the mean
    // magnitude 25, the more exact, 50.0. The row shear capacities to the hundredth ([2]), in this
    // table and in the capacity table above it.
    auto s = beamSplice(3.0f, {50.0f, -400.0f});
    EXPECT_TRUE(s->Recalc(true));
    const QStringList& ts = s->PrintLines;
    EXPECT_GE(indexOf(ts, QStringLiteral("<e>Splice 1: <->Design moment:  50.0 kNm   Design SF: -400 kN")), 0)
        << qPrintable(ts.join(QLatin1Char('\n')));
    EXPECT_GE(indexOf(ts, QStringLiteral("<!>1<!>242<!>#207.0<-><!><!>50.0<!><!>0.8<!>0.40<!>73.50")), 0);
    EXPECT_GE(indexOf(ts, QStringLiteral("<!>2<!>192<!>#0.0<-><!><!>0.0<!><!>0.0<!>1.00<!>183.75")), 0);
    EXPECT_GE(indexOf(ts, QStringLiteral("<!>3<!>52<!>0.0<-><!><!>0.0<!><!>0.0<!>1.00<!>183.75")), 0);
    EXPECT_GE(indexOf(ts, QStringLiteral("<!>1<!>242<!>221.5<-><!>53.5<!>0.40<!>73.50")), 0);
    EXPECT_GE(
        indexOf(ts, QStringLiteral(
                        "Totals<!><!><!><O>207.0<o><!>kN<!><O>50.0<o><!>kNm OK<!><!><!><O>441.0<o><!>kN OK")),
        0);
    EXPECT_GE(indexOf(ts, QStringLiteral("<n># tension reduced to required figure")), 0);
    EXPECT_EQ(s->fQASpliceBMCapac, QStringLiteral("50.00"));
    EXPECT_EQ(s->fQASpliceSFCapac, QStringLiteral("441.0"));
    EXPECT_TRUE(s->MemberOK());
}

TEST_F(EPSpliceItem, DetailedTableWithElasticAndRequiredMarks)
{
    // 457x191x67 UB, 470 x 190 x 15 plate, 5 pairs M20, g 100, p 80, rows 55/125; 125.5 kNm with
    // 482.8 kN. Quick check: M_cap 158.29, sum F_v 477.75 < 482.8. Table: row 1 227.06 x 0.35035 =
    // 79.55, row 2 (125.5 - 79.55) = 45.95 kNm at 45.95 x 1000/270.35 = 169.96 kN "#*" (the
    // compression centre is 8.3 + 12.7/2 = 14.65 mm down), rows 3 to 5 at 1.00: 698.25. Printed by
    // the table's marks: lever arms [0], tensions, moments and the utilisation [1], shears [2].
    auto s = beamSplice(3.0f, {125.5f, 482.8f}, 0, {}, "457x191x67 UB");
    layout(s->Data(), 470, 190, 5, 100, 80, 55, 125);
    EXPECT_TRUE(s->Recalc(true));
    const QStringList& ts = s->PrintLines;
    EXPECT_NEAR(s->BMUlt, 158.29, 0.01);
    EXPECT_NEAR(s->SFUlt, 477.75, 1e-3);
    EXPECT_TRUE(hasLine(ts, QStringLiteral("<!>1<!>350<!>227.1<-><!><!>79.6<!><!>0.8<!>0.40<!>73.50")))
        << qPrintable(ts.join(QLatin1Char('\n')));
    EXPECT_TRUE(hasLine(ts, QStringLiteral("<!>2<!>270<!>#*170.0<-><!><!>45.9<!><!>0.6<!>0.40<!>73.50")));
    EXPECT_TRUE(hasLine(ts, QStringLiteral("<O>125.5<o><!>kNm OK<!><!><!><O>698.3<o><!>kN OK")));
    EXPECT_TRUE(
        hasLine(ts, QStringLiteral("<n># tension reduced to required figure; <n> * tension reduced to keep "
                                   "within elastic limit")));
    EXPECT_TRUE(s->MemberOK());
}

TEST_F(EPSpliceItem, DetailedTableLimitedByTheCompressionFlange)
{
    // 406x140x39 UB, 420 x 150 x 20 plate, 4 pairs M24 8.8, g 80, p 80, rows 50/150, 150 kNm:
    // P_c = 1.4 x 275 x 141.8 x 8.6/1000 = 469.50 kN (to its tenth, the rows it holds being its
    // tensions): row 1 341.90 kN x 294.7/1000 = 100.76 kNm, row 2 what is left, 127.60 kN x
    // 214.7/1000 = 27.40 kNm: the rows carry 128.16 kNm only, so it fails.
    auto s = beamSplice(3.0f, {150.0f, 10.0f}, 0, {}, "406x140x39 UB");
    TEPSpliceData& d = s->Data();
    d.EPPlateHt = 420;
    d.EPPlateWid = 150;
    d.EPPlateThk = 20;
    d.EPBoltDiam = 24;
    d.EPBoltPairs = 4;
    d.EPBoltHPitch = 80;
    d.EPBoltVPitch = 80;
    d.EPBolt1Down = 50;
    d.EPBolt2Down = 150;
    EXPECT_FALSE(s->Recalc(true));
    const QStringList& ts = s->PrintLines;
    ASSERT_TRUE(hasLine(ts, QStringLiteral("All dimensional checks satisfied")));
    EXPECT_NEAR(s->BMUlt, 128.16, 0.01);
    EXPECT_TRUE(hasLine(ts, QStringLiteral("<!>2<!>215<!>c127.6<->")))
        << qPrintable(ts.join(QLatin1Char('\n')));
    EXPECT_TRUE(hasLine(ts, QStringLiteral("<O>128.2<o><!>kNm <e>FAIL<->")));
    EXPECT_TRUE(hasLine(ts, QStringLiteral("<n>c tension limited by compressive resistance of beam flange")));
    EXPECT_TRUE(s->FailModes.contains(fmSpliceBending));
    EXPECT_FALSE(s->FailModes.contains(fmSpliceShear));
}

// The bolt-row tables print figures that give their own results: each row moment is its tension
// times its lever arm as printed, every column adds up to its total, and the moment total stands
// beside a design moment it is told from, within the rounding of their figures. The lever arm of
// the top row of a 305x165x40 UB splice is 250 - ((310 - 303.4)/2 + 10.2/2) = 241.6 mm, printed 242
// ([0]): 255.5 x 0.242 = 61.8 gives the row moment 61.7 within the rounding of 242. The sample's
// spliced 406x178x60 UB (plate 420 x 190 x 15, 4 pairs M20, rows 70/170, p 90) under a design moment
// of 140.41 kNm carries 140.39 kNm, printed 140.4 like the design moment: row 1 at its potential
// resistance, 237.69 x 336.8/1000 = 80.06; rows 2 and 3 at the elastic limit 237.69 x 246.8/336.8
// = 174.18 and x 156.8/336.8 = 110.66 (42.99 and 17.35 kNm); rows of 80.1 + 43.0 + 17.4 = 140.5 add
// up to 140.4 within their rounding, and the verdict's line prints the two with the digits that
// show it fails.
TEST_F(EPSpliceItem, TableRowsAddUpToTheirTotalsAndFollowFromTheirFigures)
{
    const auto tables = [](const QStringList& lines) {
        QStringList plain;
        for (const QString& l : lines)
            plain << MarkupToPlainText(l);
        return PrintedRowTables(plain);
    };
    const auto expectSound = [](const std::vector<PrintedRowTable>& ts, std::size_t count) {
        ASSERT_EQ(ts.size(), count);
        for (const PrintedRowTable& t : ts) {
            const QStringList faults = RowTableFaults(t);
            QStringList rows;
            for (const PrintedRowTable::Row& r : t.rows)
                rows << r.line;
            EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n'))) << "\n"
                                          << qPrintable(rows.join(QLatin1Char('\n'))) << "\n"
                                          << qPrintable(t.totals);
        }
    };

    // The sample's stand-alone splice with grade 10.9 bolts: row 1 at 255.55 kN, 255.55 x 241.6/1000 =
    // 61.74 kNm: 242, 255.5, 61.7.
    TVTEPSpliceItem tenNine(EPSplice, 3, 4, woSplice);
    tenNine.Data().BoltGrade = TBoltGrade::bg109;
    tenNine.Recalc(true);
    const std::vector<PrintedRowTable> own = tables(tenNine.PrintLines);
    expectSound(own, 1);
    ASSERT_FALSE(own.front().rows.empty());
    EXPECT_EQ(own.front().rows.front().la, QStringLiteral("242"));
    EXPECT_EQ(own.front().rows.front().fr, QStringLiteral("255.5"));
    EXPECT_EQ(own.front().rows.front().mr, QStringLiteral("61.7"));

    // The sample's spliced beam a hundredth of a kNm beyond its splice.
    auto s = beamSplice(3.0f, {140.41f, 30.6f}, 0, {}, "406x178x60 UB");
    layout(s->Data(), 420, 190, 4, 90, 90, 70, 170);
    s->Recalc(true);
    EXPECT_NEAR(s->BMUlt, 140.39, 0.005);
    EXPECT_TRUE(s->FailModes.contains(fmSpliceBending));
    const std::vector<PrintedRowTable> beam = tables(s->PrintLines);
    expectSound(beam, 2);
    // 336.8 mm to the bottom row: (170 + 90 + 90) - ((420 - 406.4)/2 + 12.8/2), printed 337.
    EXPECT_EQ(beam.front().rows.front().la, QStringLiteral("337"));
    EXPECT_EQ(beam.back().totalMr, QStringLiteral("140.4"));
    EXPECT_EQ(beam.front().rows.front().fr, QStringLiteral("237.7"));
    EXPECT_EQ(beam.front().totalFr, QStringLiteral("522.5"));
    // The capacity and the design moment read alike as the sheet prints them (140.4, 140.4): the
    // verdict's line prints them with the digits that show it fails; the section comparison prints
    // the table's total.
    QStringList plain;
    for (const QString& l : s->PrintLines)
        plain << MarkupToPlainText(l).simplified();
    const QString design = plain.filter(QStringLiteral("Splice 1: Design moment:")).value(0);
    EXPECT_EQ(design, QStringLiteral("Splice 1: Design moment: 140.4 kNm Design SF: 30.60 kN"));
    EXPECT_TRUE(beam.back().totals.contains(QStringLiteral("FAIL (capacity 140.39 kNm < demand 140.41 kNm)")))
        << qPrintable(beam.back().totals);
    EXPECT_EQ(beam.back().verdicts, (QStringList{QStringLiteral("FAIL"), QStringLiteral("OK")}));
    EXPECT_EQ(plain
                  .filter(QStringLiteral("Splice moment capacity = ") + beam.front().totalMr +
                          QStringLiteral(" kNm"))
                  .size(),
              1);
}

// Fault pinned: the working of the T-stub and of the row table printed figures that did not give
// their results: "m1 = 33.8 mm" above "Leff(iii) = αm = 210.1mm (α = 6.205)" (6.205 x 33.8 = 209.7),
// a row's plastic moment worked from another effective length than the one printed, and groups
// printed to whole kN above differences printed to tenths. Across sections, plates, bolts, grades and
// pairs, every figure of that working follows from the figures printed for it within their rounding
// (worked again from each figure anywhere within half a unit of its last digit, it reaches the
// printed result to within half a unit of the result's), every difference from its two groups so.
TEST_F(EPSpliceItem, WorkingFollowsFromItsPrintedFiguresWithinTheirRounding)
{
    const struct {
        const char* section;
        int height, width, thickness, diameter, pairs, cross, pitch, row1, row2;
        bool tenNine;
    } cases[] = {
        {"305x165x40 UB", 310, 165, 15, 20, 3, 90, 50, 60, 200, true}, // the sample's: 420 - 255.5
        {"305x165x40 UB", 310, 165, 15, 20, 3, 90, 50, 60, 200, false},
        {"305x165x40 UB", 370, 165, 15, 20, 4, 90, 50, 70, 190, false},
        {"254x146x31 UB", 270, 150, 12, 16, 3, 80, 45, 50, 175, false},
        {"406x178x60 UB", 420, 190, 15, 20, 4, 90, 90, 70, 170, false},
        {"457x191x67 UB", 470, 200, 20, 24, 5, 100, 70, 70, 200, true},
        {"533x210x92 UB", 550, 220, 25, 24, 6, 110, 70, 75, 190, false},
        {"356x171x51 UB", 370, 180, 12, 20, 3, 85, 60, 55, 230, false},
        {"610x229x125 UB", 630, 240, 25, 27, 5, 120, 90, 80, 280, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1, %2 pairs of M%3")
                         .arg(QString::fromLatin1(c.section))
                         .arg(c.pairs)
                         .arg(c.diameter)
                         .toStdString());
        TVTEPSpliceItem s(EPSplice, 3, 4, woSplice);
        TEPSpliceData& d = s.Data();
        d.SetStlSecIdx(idx(c.section));
        d.ForgetLayout(); // every size below is given
        layout(d, c.height, c.width, c.pairs, c.cross, c.pitch, c.row1, c.row2);
        d.EPPlateThk = c.thickness;
        d.EPBoltDiam = c.diameter;
        d.BoltGrade = c.tenNine ? TBoltGrade::bg109 : TBoltGrade::bg88;
        s.Recalc(true);
        const QStringList plain = MarkupLinesToPlainText(s.PrintLines);
        if (!plain.join('\n').contains(QStringLiteral("Row capacity"))) {
            ADD_FAILURE() << "not checked:\n" << qPrintable(plain.join('\n'));
            continue;
        }
        ASSERT_TRUE(HasEPWorking(plain));
        const QStringList faults = EPWorkingFaults(plain);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
    }

    // The reader finds what it is given: figures that do not follow are named.
    const QStringList wrong{
        QStringLiteral("Enhanced bolt tension capacity, Pt' = 245 x 560/1000 = 137 kN"),
        QStringLiteral("Bolt edge distance (37.5 mm) >= 1.25Dh (27.5 mm) OK"),
        QStringLiteral("m1, bolt centre to 20% into web weld = 33.8 mm (5mm fillet welds assumed)"),
        QStringLiteral("λ1 = m1/(m1 + e) = 0.47 λ2 = m2/(m1 + e) = 0.53 α = 6.205 (P207 Appendix iii)"),
        QStringLiteral(
            "Leff(i) = 2πm = 212.4mm Leff(ii) = 4m + 1.25e = 182.1mm Leff(iii) = αm = 210.5mm (Table "
            "2.4, α = 6.205)")};
    const QStringList found = EPWorkingFaults(wrong);
    EXPECT_TRUE(found.join('\n').contains(QStringLiteral("Leff(iii) = alpha m: the figures give 209.729")))
        << qPrintable(found.join('\n'));
}

// Fault pinned: at the edge of the verdict a splice said "No further checking necessary" under a
// design moment of 136.4 against a capacity printed 136.395 (the capacity's digits were raised for
// its table after the design moment's were chosen). Design actions a ten-thousandth either side of
// the capacities, where each as the sheet prints it reads alike, have the verdict's line print the
// two with the digits that tell them apart; a single-precision step either side of them, or equal,
// they are alike to the last of the six figures printable, and the line says which side the verdict
// takes.
TEST_F(EPSpliceItem, ActionsAtTheCapacitiesReadOnTheirSideOrSaySo)
{
    auto probe = beamSplice(3.0f, {10.0f, 5.0f});
    probe->Recalc(true);
    // The design moment, held in single precision, lies a step either side of the capacity.
    const double Mcap = probe->BMUlt;
    const float Vcap = probe->SFUlt;
    const float nearest = static_cast<float>(Mcap);
    const float below = double(nearest) <= Mcap ? nearest : std::nextafter(nearest, 0.0f);
    const float above = double(nearest) > Mcap ? nearest : std::nextafter(nearest, 1e9f);
    static const QRegularExpression design(
        QStringLiteral("^Splice 1: Design moment: ([0-9.]+) kNm Design SF: (-?[0-9.]+) kN$"));
    static const QRegularExpression capTotals(QStringLiteral("^Totals ([0-9.]+) ([0-9.]+) ([0-9.]+)$"));
    static const QRegularExpression actTotals(
        QStringLiteral("^Totals [0-9.]+ kN ([0-9.]+) kNm (OK|FAIL)(.*?) ([0-9.]+) kN (OK|FAIL)(.*)$"));
    enum Tie { none, passing, failing };
    const struct {
        const char* what;
        float M, V;
        bool further; // "No further checking necessary"
        bool words;   // the verdict's line prints the figures that show it
        Tie tie;      // alike to the last digit printable, with the words that say which side
    } cases[] = {
        // 83.5 against the capacity's 83.5: the line prints 83.54 and 83.55.
        {"moment a ten-thousandth below", float(Mcap * (1 - 1e-4)), 5.0f, true, true, none},
        {"moment a step below", std::nextafter(below, 0.0f), 5.0f, true, true, passing},
        {"moment the nearest below", below, 5.0f, true, true, passing},
        {"moment the nearest above", above, 5.0f, false, true, failing},
        // 83.6 against the table's 83.5: the figures show it.
        {"moment a ten-thousandth above", float(Mcap * (1 + 1e-4)), 5.0f, false, false, none},
        // 331 (the shear's own decimals) against the table's 330.8: alike to the tenth, and equal.
        {"shear equal", 10.0f, Vcap, true, true, passing},
        // Above the quick check's shear capacity the table of the actions runs, whose rows above
        // the moment's carry no tension and the full shear: it passes, read apart.
        {"shear a step above", 10.0f, std::nextafter(Vcap, 1e9f), false, false, none},
        // The table printed for the shear alone, the moment within 0.005 kNm of the capacity: the
        // rows carry it, and the moment total is the design moment, one figure with it.
        {"moment 0.003 below, shear above", float(Mcap - 0.003), Vcap + 1.0f, false, false, none},
        {"moment a step below, shear above", std::nextafter(below, 0.0f), Vcap + 1.0f, false, false, none},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = beamSplice(3.0f, {c.M, c.V});
        s->Recalc(true);
        double M = -1, V = -1, mcap = -1, vcap = -1;
        bool further = false, table = false, anyWords = false;
        Tie tie = none;
        // A verdict's demand and capacity as `text` shows them: they read on the verdict's side (or
        // its words say which), the words and a tie noted.
        const auto shown = [&](const QString& text, const QString& unit, double demand, double capacity,
                               bool holds, const QString& line) {
            bool words = false, alike = false;
            EXPECT_EQ(ShownWithin(text, unit, demand, capacity, words, alike), holds) << line.toStdString();
            anyWords = anyWords || words;
            if (alike)
                tie = holds ? passing : failing;
        };
        for (const QString& raw : s->PrintLines) {
            const QString l = MarkupToPlainText(raw).simplified();
            if (const auto m = capTotals.match(l); m.hasMatch() && mcap < 0) {
                mcap = m.captured(2).toDouble();
                vcap = m.captured(3).toDouble();
            }
            if (const auto m = design.match(l); m.hasMatch()) {
                M = m.captured(1).toDouble();
                V = std::fabs(m.captured(2).toDouble());
            }
            if (l.startsWith(QLatin1String("No further checking necessary"))) {
                further = true;
                shown(l, QStringLiteral("kNm"), M, mcap, true, l);
                shown(l, QStringLiteral("kN"), V, vcap, true, l);
            }
            if (const auto m = actTotals.match(l); m.hasMatch()) {
                table = true;
                shown(m.captured(3), QStringLiteral("kNm"), M, m.captured(1).toDouble(),
                      m.captured(2) == QLatin1String("OK"), l);
                shown(m.captured(6), QStringLiteral("kN"), V, m.captured(4).toDouble(),
                      m.captured(5) == QLatin1String("OK"), l);
            }
        }
        EXPECT_EQ(further, c.further);
        EXPECT_EQ(table, !c.further);
        EXPECT_EQ(anyWords, c.words);
        EXPECT_EQ(tie, c.tie);
        EXPECT_GT(M, 0);
    }
}

} // namespace
} // namespace vt::test
