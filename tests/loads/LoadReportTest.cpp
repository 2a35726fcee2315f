// The load analysis report: texts, column widths and tab stops, decimals, totals, worst
// reactions, uplift checks, keys and notes, and the guarded groups. The numbers are checked by
// hand from the textbook formulas (each case says how); the report text itself is the program's.

#include "loads/LoadReport.h"
#include "core/NumberText.h"
#include "fakes/RecordingPrompts.h"
#include "loads/BeamFigures.h"
#include "loads/BeamLoadList.h"

#include "BeamTestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace vt
{
namespace
{

using test::Rec;

struct Report {
    explicit Report(double span, QString location = QStringLiteral("Grid A"))
    {
        list.SetOwnerId(7);
        list.SetSpan(span);
        list.SetLocation(location);
    }
    Report& add(const TBeamLoadRec& r)
    {
        list.AddLoad(r);
        return *this;
    }
    LoadReportOutcome run(const LoadReportSteps& steps = {})
    {
        beam.itemId = 7;
        beam.uniqueId = 1234;
        return RunLoadReport(list, beam, display, print, steps);
    }
    TBeamLoadList list;
    LoadReportBeam beam;
    QStringList display, print;
    test::RecordingPrompts prompts;
};

// 6 m simple span, dead UDL 10 kN/m and live UDL 5 kN/m. By hand: R = wL/2 gives 30 dead and
// 15 live at each support (sums 60, 30, total 90); factored 1.4 x 30 + 1.6 x 15 = 66 each, 132 in
// all; M = 22 x 6^2 / 8 = 99 kNm at 3 m, V = 66 kN at R1; EI x midspan deflection 5wL^4/384 =
// 168.75 dead, 84.375 live, 253.125 total. Decimals: reaction sums by the greater factored
// reaction (66 > 25: 1), the pair 99/66 by its mean (82.5: 1), deflections by 253 (0).
// Columns: W3 = name length 10 + 2; W8 one wider (8); the others at the room their headings need
// (14, 12, 14, 9, 9, 11); so c = 2,6,18,32,44,58, b1 = 58+9+8+2 = 77, b2 = 77+9+1 = 87,
// b3 = 87+11 = 98.
TEST(LoadReport, SimpleSpanLinesByHand)
{
    Report r(6);
    r.add(Rec('U', duDead, "Floor dead", "10")).add(Rec('U', duLive, "Floor live", "5"));
    const LoadReportOutcome out = r.run();
    EXPECT_FALSE(out.uplift);
    EXPECT_TRUE(out.errors.isEmpty());
    const QString t = QStringLiteral("!2,6,18,32,44,58,-77,-87,-98");
    const QStringList display = {
        "!-98",
        "<e>Beam<->: <e>Grid A<-><!><e>Span: 6.0 m.",
        "",
        t,
        "<!><!>Load name<!>Loading w1<!>Start x1<!>Loading w2<!>End x2<!>R1comp<!>R2comp<!>Defl.",
        t,
        "U<!>D<!>Floor dead<!>10<!>0<!><!>L<!>30.00<!>30.00<!>169",
        "U<!>L<!>Floor live<!>5<!>0<!><!>L<!>15.00<!>15.00<!>84",
        "!-57,-67,-77,-87,-98",
        "<!><!><e>90.0 kN<->Total load (unfactored): <!><e><O>45.00<o><!><O>45.00<o><!><-><O>253<o>",
        "",
        "<!>Dead/Permanent (unfactored):<!>60.0 kN<!>30.00<!>30.00<!><->169",
        "<!>Live/Variable (unfactored):<!>30.0 kN<!>15.00<!>15.00<!><->84",
        "<!>Total load (factored): <!><e>132.0 kN<!>66.00<!>66.00",
        "",
        "<c><n>Load types: U:UDL;   Load positions: m. from R1;  Load durations: D: Dead; L: Live",
        "",
        "Maximum B.M. = 99.0 kNm (factored) at 3.00 m. from R1",
        "Maximum S.F. = 66.00 kN (factored) at R1",
        "Mid-span deflections: Dead:<<> <>>169 x 10<8>/EI <n>(E in N/mm<2>, I in cm<4>)",
        "<!>Live:<!>84 x 10<8>/EI",
        "<!>Total:<!>253 x 10<8>/EI",
    };
    EXPECT_EQ(r.display, display);
    // The print lines: a blank line before the heading, "<I>" before the column heading, blank
    // lines around the shear line.
    QStringList print = display;
    print.insert(1, QString());
    print[5] = QStringLiteral("<I>") + print[5];
    print.insert(print.indexOf(QStringLiteral("Maximum S.F. = 66.00 kN (factored) at R1")), QString());
    print.insert(print.indexOf(QStringLiteral(
                     "Mid-span deflections: Dead:<<> <>>169 x 10<8>/EI <n>(E in N/mm<2>, I in cm<4>)")),
                 QString());
    EXPECT_EQ(r.print, print);
}

// Span 4 m with a right cantilever to 6 m: dead UDL 2 kN/m on the span, live point load 5 kN at
// the tip. By hand: dead R1 = R2 = 4; live R1 = -5 x 2/4 = -2.5, R2 = 5 x 6/4 = 7.5. Worst R1 =
// 1.4 x 4 = 5.6 (no live on the span); worst R2 = 5.6 + 1.6 x 7.5 = 17.6. Uplift at R1: 4 - 1.6 x
// 2.5 = 0 exactly: flagged. Span M = 1.4 x 2 x 4^2/8 = 5.6 at 2 m; span shear at R2 with the
// factored tip load: (5.6 - 4) - 11.2 = -9.6. Root: M = -1.6 x 5 x 2 = -16, V = 8. Tip EI x
// deflection: dead -(wL^3/24) x 2 = -10.67, live Pa^2(a + L)/3 = 40.
TEST(LoadReport, RightCantileverByHand)
{
    Report r(4);
    r.add(Rec('U', duDead, "Roof", "2", "0", "4")).add(Rec('P', duLive, "Tip", "5", "6"));
    const LoadReportOutcome out = r.run();
    EXPECT_TRUE(out.uplift);
    const QStringList& d = r.display;
    const auto has = [&d](const char* line) { return d.contains(QString::fromUtf8(line)); };
    EXPECT_TRUE(has("<!><e> + RH Cantilever: 2.0 m."));
    EXPECT_TRUE(has("<!><!><e>13.00 kN<->Total load (unfactored, all loads applied): "
                    "<!><e><O>1.50<o><!><O>11.50<o><!><-><O>6.67<o>"));
    EXPECT_TRUE(has("<!>Live/Variable (unfactored):<!>5.00 kN<!>-2.50<!>7.50<!><->0.00"));
    // The live reactions given to other items carry the uplift from the tip load as their part that
    // lifts R1, which the item taking them takes at 1.6 only where lifting harms.
    EXPECT_TRUE(has("<!>Live/Variable brought forward, pushing down:<!><!>0.00<!>7.50"));
    EXPECT_TRUE(has("<!>Live/Variable brought forward, lifting:<!><!>-2.50<!>0.00"));
    EXPECT_TRUE(has("  R1: factored DL+LL on span, unfactored DL on RH cant<!><!><!><e>5.60"));
    EXPECT_TRUE(has("  R2: factored DL+LL on span and RH cant<!><!><!><!><e>17.60"));
    EXPECT_TRUE(has("<c><n>Factored reaction R1 calculated applying factors of 1.0/0.0 to dead/live loads on "
                    "RH cantilever"));
    EXPECT_TRUE(has("  Unfactored DL on span; factored DL+LL on RH cantilever<!><!><!>0.00<!><- N.B."));
    EXPECT_FALSE(d.join('\n').contains("Check for uplift at R2"));
    EXPECT_TRUE(has("<e>Span:<-><!>Maximum B.M. =<!>5.60 kNm at 2.00 m. from R1 (factored)<n> (Cant DLs "
                    "factored by 1.0, Cant LLs ignored)"));
    // The span unloaded and the cantilever loaded hog the span more (once a note, now a figure):
    // 2 x 4 x 0 (x1.0) - 1.6 x 5 x 2 = -16 at R2.
    EXPECT_FALSE(d.join('\n').contains("N.B. Span B.M."));
    EXPECT_TRUE(has("<!>Hogging B.M. =<!>-16.00 kNm at R2 (factored)<n> (span DL x1.0; RH cant LL x1.6)"));
    EXPECT_TRUE(has("<!>Maximum S.F. =<!>-9.60 kN at R2 (factored) <n>"));
    EXPECT_TRUE(has("<e>RH cantilever:<-><!>B.M. at root =<!>-16.00 kNm (factored)"));
    EXPECT_TRUE(has("<!>S.F. at root =<!>8.00 kN (factored)"));
    EXPECT_TRUE(has("<!>End deflections: Dead =<!>-10.7 x 10<8>/EI <n>(E in N/mm<2>, I in cm<4>)"));
    EXPECT_TRUE(has("<!>Live =<!>40.0 x 10<8>/EI<n> (Live loads on cantilever only)"));
    EXPECT_TRUE(has("<!>Total =<!>29.3 x 10<8>/EI"));
    EXPECT_EQ(d.indexOf(QStringLiteral("!-32,33,42,52")) + 1,
              d.indexOf(QStringLiteral("<e>Span:<-><!>Maximum B.M. =<!>5.60 kNm at 2.00 m. from R1 "
                                       "(factored)<n> (Cant DLs factored by 1.0, Cant LLs ignored)")) -
                  1);
}

// A cantilever on its own, 2 m, with dead 10 kN and live 5 kN at the tip. By hand: total 15
// unfactored, 1.4 x 10 + 1.6 x 5 = 22 factored; root M = -22 x 2 = -44, V = 22 (decimals of the
// mean 33: 1); tip EI x deflection Pa^3/3: 26.67 dead, 13.33 live.
TEST(LoadReport, CantileverAloneByHand)
{
    Report r(0);
    r.add(Rec('P', duDead, "Tip dead", "10", "2")).add(Rec('P', duLive, "Tip live", "5", "2"));
    r.run();
    const QStringList tail = r.display.mid(r.display.size() - 15);
    const QStringList expected = {
        "!-56,-66,-76,-76,-87",
        "<!><!><e>15.00 kN<->Total load (unfactored): <!><e><O>15.00<o><!><!><-><O>40.0<o>",
        "",
        "<!>Dead/Permanent (unfactored):<!>10.00 kN<!>10.00<!><!><->26.7",
        "<!>Live/Variable (unfactored):<!>5.00 kN<!>5.00<!><!><->13.3",
        "<!>Total load (factored): <!><e>22.00 kN<!>22.00<!>",
        "",
        "<c><n>Load types: P:Point load;   Load positions: m. from R1;  Load durations: D: Dead; L: Live",
        "B.M. at cantilever root = -44.0 kNm (factored)",
        "S.F. at cantilever root = 22.0 kN (factored)",
        "!-22,23",
        "End deflections:<!>Dead:<!>26.7 x 1E8/EI <n>(E in N/mm<2>, I in cm<4>)",
        "<!>Live:<!>13.3 x 1E8/EI",
        "<!>Total:<!>40.0 x 1E8/EI",
    };
    EXPECT_EQ(tail.mid(1), expected);
    EXPECT_EQ(r.display.at(1), QStringLiteral("<e>Cantilever: Grid A<-><!><e>Length: 2.0 m."));
    EXPECT_EQ(r.print.mid(1, 2), (QStringList{"", "<e>Cantilever: Grid A<-><!><e>Length: 2.0 m."}));
    EXPECT_TRUE(r.display.contains(
        "<!><!>Load name<!>Loading w1<!>Start x1<!>Loading w2<!>End x2<!>Total kN<!><!>Defl"));
}

// Uplift at R1 of a 4 m span with a 2 m right cantilever: dead 2 kN/m on the span (R1 = 4) and a
// live point load P at the tip (R1 = -P/2, factored 1.6): v = 4 - 0.8 P.
struct UpliftCase {
    const char* p;
    const char* line; // the value and verdict
    bool flagged;
};

class Uplift : public ::testing::TestWithParam<UpliftCase>
{
};

TEST_P(Uplift, MarksAndFlags)
{
    const UpliftCase& c = GetParam();
    Report r(4);
    r.add(Rec('U', duDead, "Roof", "2", "0", "4")).add(Rec('P', duLive, "Tip", c.p, "6"));
    const LoadReportOutcome out = r.run();
    EXPECT_EQ(out.uplift, c.flagged) << c.p;
    EXPECT_TRUE(r.display.contains(
        QStringLiteral("  Unfactored DL on span; factored DL+LL on RH cantilever<!><!><!>") +
        QString::fromUtf8(c.line)))
        << c.p << "\n"
        << qPrintable(r.display.join('\n'));
}

INSTANTIATE_TEST_SUITE_P(ReactionAtZero, Uplift,
                         ::testing::Values(UpliftCase{"5", "0.00<!><- N.B.", true},          // 4 - 4 = 0
                                           UpliftCase{"5.0125", "<e>-0.01<!><- N.B.", true}, // 4 - 4.01
                                           UpliftCase{"4.9875", "0.01<!>OK", false},         // 4 - 3.99
                                           UpliftCase{"1", "3.20<!>OK", false}));            // 4 - 0.8

// Both cantilevers: span 4 m, dead point loads 2 kN at -1 m and at 5 m, dead UDL 1 kN/m on the
// span and live point loads 10 kN at each tip. Uplift by hand at R1: span dead 2 + left tip dead
// 2 x 5/4 = 2.5 (1.0), right tip (1.4 x 2 + 1.6 x 10) x (-1/4) = -4.7: -0.2; R2 likewise -0.2.
TEST(LoadReport, BothCantileversTextsAndChecks)
{
    Report r(4);
    r.add(Rec('U', duDead, "Span", "1", "0", "4"))
        .add(Rec('P', duDead, "LH dead", "2", "-1"))
        .add(Rec('P', duDead, "RH dead", "2", "5"))
        .add(Rec('P', duLive, "LH live", "10", "-1"))
        .add(Rec('P', duLive, "RH live", "10", "5"));
    const LoadReportOutcome out = r.run();
    EXPECT_TRUE(out.uplift);
    const QString all = r.display.join('\n');
    EXPECT_TRUE(all.contains("<!><e> + LH Cantilever: 1.0 m. + RH Cantilever: 1.0 m."));
    EXPECT_TRUE(all.contains("<->Total load (unfactored, all loads applied): "));
    EXPECT_TRUE(
        all.contains("  R1: factored DL+LL on LH cant and span, unfactored DL on RH cant<!><!><!><e>  "));
    EXPECT_TRUE(
        all.contains("  R2: factored DL+LL on span and RH cant, unfactored DL on LH cant<!><!><!><!><e>  "));
    EXPECT_TRUE(
        all.contains("<c><n>Factored reactions are calculated applying factors of 1.0/0.0 to dead/live "
                     "loads on opposing cantilevers"));
    EXPECT_TRUE(all.contains(
        "  Unfactored DL on span + LH cant; factored DL+LL on RH cantilever<!><!><!><e>-0.20<!><- N.B."));
    EXPECT_TRUE(all.contains(
        "  Unfactored DL on span + RH cant; factored DL+LL on LH cantilever<!><!><!><!><e>-0.20<!><-N.B."));
    // The units stand once, in the left cantilever's lines; each tip's imposed deflection names the
    // loads it takes (each tip is pushed down by the imposed loads on both cantilevers). Regression:
    // the right tip's line named none where the left's named the same loads.
    EXPECT_EQ(r.display.filter(QRegularExpression("^<!>Live =<!>.*<n> \\(Live loads on cantilevers only\\)$"))
                  .size(),
              2)
        << qPrintable(all);
    EXPECT_EQ(r.display.filter(QRegularExpression("^<!>Live =<!>")).size(),
              r.display.filter(QRegularExpression("^<!>Live =<!>.*<n> \\(Live loads ")).size())
        << "every imposed deflection names its loads";
    EXPECT_EQ(all.count("(E in N/mm<2>, I in cm<4>)"), 2); // span and left cantilever
    EXPECT_EQ(r.display.filter("RH cantilever:<-><!>B.M. at root =").size(), 1);
}

// Mid-span deflections where imposed loads act both ways (wind up, snow down): the imposed deflection
// printed is the greater sense's, and a total whose imposed part is the other sense's says what it
// adds, so that the lines add up. Regression: "Dead: 57.8, Live: -39.1, Total: 75.4 (dead with live
// loads pushing down)" took a pushing part printed nowhere. 5 m span; dead 2.35 kN/m and 14.85 kN at
// mid-span; imposed +6.75 kN and -15 kN (or -100 kN) at mid-span. By hand (EI x deflection, PL^3/48
// and 5wL^4/384): dead 14.85 x 125/48 + 5 x 2.35 x 625/384 = 38.672 + 19.124 = 57.796; pushing
// 6.75 x 125/48 = 17.578; lifting -15 x 125/48 = -39.063 (governs the imposed deflection, the greater
// in size); totals 57.796 + 17.578 = 75.374 and 57.796 - 39.063 = 18.733, both down: the greater is
// printed. With -100 kN: lifting -260.417, totals 75.374 and -202.621, both printed.
TEST(LoadReport, DeflectionTotalsSayWhatTheyAdd)
{
    struct Row {
        const char* up;
        QStringList lines;
    };
    const Row rows[] = {
        {"-15",
         {"Mid-span deflections: Dead:<<> <>>57.8 x 10<8>/EI <n>(E in N/mm<2>, I in cm<4>)",
          "<!>Live:<!>-39.1 x 10<8>/EI",
          "<!>Total:<!>75.4 x 10<8>/EI<n> (dead with live loads pushing down: 57.8 + 17.6)"}},
        // (Printed with the decimals of the greater total, none above 100.)
        {"-100",
         {"Mid-span deflections: Dead:<<> <>>58 x 10<8>/EI <n>(E in N/mm<2>, I in cm<4>)",
          "<!>Live:<!>-260 x 10<8>/EI",
          "<!>Total:<!>75 x 10<8>/EI<n> (dead with live loads pushing down: 58 + 18)",
          "<!>Total:<!>-203 x 10<8>/EI<n> (dead with live loads lifting)"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.up);
        Report r(5);
        r.add(Rec('U', duDead, "Own", "2.35"))
            .add(Rec('P', duDead, "Beam", "14.85", "2.5"))
            .add(Rec('P', duLive, "Snow", "6.75", "2.5"))
            .add(Rec('P', duLive, "Wind", QString::fromLatin1(row.up), "2.5"));
        r.run();
        const qsizetype at = r.display.indexOf(row.lines.first());
        ASSERT_GE(at, 0) << qPrintable(r.display.join('\n'));
        EXPECT_EQ(r.display.mid(at, row.lines.size()), row.lines) << qPrintable(r.display.join('\n'));
    }
}

// A left cantilever whose root moment exceeds the span moment: the span unloaded and the cantilever
// loaded, its hogging moment (once a warning that it "may be greater"): -1.4 x 20 x 2 = -56 at R1.
TEST(LoadReport, LeftCantileverSpanMomentWarning)
{
    Report r(4);
    r.add(Rec('U', duDead, "Span", "1", "0", "4")).add(Rec('P', duDead, "LH tip", "20", "-2"));
    r.run();
    EXPECT_FALSE(r.display.join('\n').contains("N.B. Span B.M."));
    EXPECT_TRUE(r.display.contains(
        "<!>Hogging B.M. =<!>-56.0 kNm at R1 (factored)<n> (LH cant DL x1.4; span DL x1.0)"))
        << qPrintable(r.display.join('\n'));
    EXPECT_TRUE(r.display.join('\n').contains("Check for uplift at R2 with worst case loading"));
    EXPECT_TRUE(r.display.contains("<c><n>Factored reaction R2 calculated applying factors of 1.0/0.0 to "
                                   "dead/live loads on LH cantilever"));
}

// Each maximum of a span with a long cantilever named for what it is: the span's "Maximum B.M." is
// its greatest sagging moment inside the span, the support's moment its hogging moment at R2, the
// span's "Maximum S.F." the span's own and the cantilever's root shear under the cantilever. By hand
// (dead x1.4 or x1.0, imposed x1.6 or 0, BS 5950-1 Table 2):
struct LongCantileverCase {
    const char* what;
    double span;
    std::vector<TBeamLoadRec> loads;
    double sag, sagAt;              // span loaded, cantilever dead load x1.0
    double hog;                     // at R2: cantilever dead load x1.4
    double shear, shearAt;          // the span's own
    double root;                    // the cantilever's root shear
    std::vector<const char*> lines; // as the sheet prints them
};

TEST(LoadReport, LongCantileverMaximaNamedForWhatTheyAre)
{
    const LongCantileverCase cases[] = {
        // 6 m span, dead 4 kN/m, imposed 100 kN at 1.1 m; cantilever 2 m, dead 4 kN/m and 100 kN at
        // its tip. R1 = (1.4 x 24 x 3 + 1.6 x 100 x 4.9 - 1.0 x (8 x 1 + 100 x 2))/6 = 112.8 kN;
        // M(1.1) = 112.8 x 1.1 - 5.6 x 1.1^2/2 = 120.69 kNm (the shear changes sign at the load);
        // M(R2) = -1.4 x (8 x 1 + 100 x 2) = -291.2 kNm; V(R1) = 112.8 kN, V(R2-) = -(1.4 x 12 + 1.6 x
        // 100 x 1.1/6 + 291.2/6) = -94.67 kN; root shear 1.4 x (8 + 100) = 151.2 kN.
        {"457x191x67 UB, 6 m + 2 m cantilever",
         6.0,
         {Rec('U', duDead, "Span", "4"), Rec('P', duLive, "Point", "100", "1.1"),
          Rec('R', duDead, "Cant", "4", "6", "8"), Rec('P', duDead, "Tip", "100", "8")},
         120.692,
         1.1,
         -291.2,
         112.8,
         0.0,
         151.2,
         {"<e>Span:<-><!>Maximum B.M. =<!>121 kNm at 1.10 m. from R1 (factored)<n> (Cant DLs factored by "
          "1.0, "
          "Cant LLs ignored)",
          "<!>Hogging B.M. =<!>-291 kNm at R2 (factored)<n> (span DL x1.0, LL x0; RH cant DL x1.4)",
          "<!>Maximum S.F. =<!>112.80 kN at R1 (factored) <n>", "<!>S.F. at root =<!>151 kN (factored)"}},
        // 3.0 m span, dead 5.4 kN/m on span and cantilever, imposed 5.0 kN/m on the span; cantilever
        // 2.5 m. w = 1.4 x 5.4 + 1.6 x 5.0 = 15.56 kN/m; R1 = 15.56 x 1.5 - 5.4 x 2.5^2/2/3 = 17.715 kN;
        // x = 17.715/15.56 = 1.1385 m, M = 17.715^2/(2 x 15.56) = 10.084 kNm; M(R2) = -1.4 x 16.875 =
        // -23.625 kNm; V(R2-) = -(15.56 x 1.5 + 23.625/3) = -31.215 kN; root shear 1.4 x 5.4 x 2.5 =
        // 18.9 kN.
        {"3.0 m span + 2.5 m cantilever",
         3.0,
         {Rec('U', duDead, "Span", "5.4"), Rec('U', duLive, "Span", "5"),
          Rec('R', duDead, "Cant", "5.4", "3", "5.5")},
         10.0842,
         1.13850,
         -23.625,
         -31.215,
         3.0,
         18.9,
         {"<e>Span:<-><!>Maximum B.M. =<!>10.08 kNm at 1.14 m. from R1 (factored)<n> (Cant DLs factored by "
          "1.0, Cant LLs ignored)",
          "<!>Hogging B.M. =<!>-23.6 kNm at R2 (factored)<n> (span DL x1.0, LL x0; RH cant DL x1.4)",
          "<!>Maximum S.F. =<!>-31.22 kN at R2 (factored) <n>", "<!>S.F. at root =<!>18.90 kN (factored)"}},
        // No sagging anywhere: 3.0 m span, dead 4 kN/m over span and a 2.5 m cantilever with 10 kN at
        // its tip. Span loaded (x1.4), cantilever x1.0: R1 = 5.6 x 1.5 - (10 x 1.25 + 10 x 2.5)/3 =
        // 8.4 - 12.5 = -4.1 kN, so M(x) = -4.1x - 2.8x^2 <= 0: the greatest is the 0 at R1, no sagging
        // moment, and the line says so. M(R2) = -1.4 x 37.5 = -52.5 kNm; V(R2-) with both at 1.4 =
        // 8.4 - 52.5/3 - 16.8 = -25.9 kN; root shear 1.4 x (10 + 10) = 28.0 kN.
        {"3.0 m span + 2.5 m cantilever that outweighs it",
         3.0,
         {Rec('R', duDead, "Dead", "4", "0", "5.5"), Rec('P', duDead, "Tip", "10", "5.5")},
         0.0,
         0.0,
         -52.5,
         -25.9,
         3.0,
         28.0,
         {"<e>Span:<-><!>Maximum B.M. =<!>none: no sagging moment in the span (it hogs under every load "
          "pattern)",
          "<!>Hogging B.M. =<!>-52.5 kNm at R2 (factored)<n> (span DL x1.0; RH cant DL x1.4)",
          "<!>Maximum S.F. =<!>-25.90 kN at R2 (factored) <n>", "<!>S.F. at root =<!>28.0 kN (factored)"}},
    };
    for (const LongCantileverCase& c : cases) {
        SCOPED_TRACE(c.what);
        Report r(c.span);
        for (const TBeamLoadRec& l : c.loads)
            r.add(l);
        r.run();
        const TValPos sag = r.list.SpanMaxBM();
        EXPECT_NEAR(sag.LdValue, c.sag, 1e-3);
        EXPECT_NEAR(sag.LdPos, c.sagAt, 1e-4);
        const TValPos hog = r.list.SpanMaxHogBM();
        EXPECT_NEAR(hog.LdValue, c.hog, 1e-6);
        EXPECT_NEAR(hog.LdPos, c.span, 1e-9);
        EXPECT_TRUE(r.list.SpanHoggingChecked());
        const TValPos v = r.list.SpanMaxSF(loMax);
        EXPECT_NEAR(v.LdValue, c.shear, 1e-6);
        EXPECT_NEAR(v.LdPos, c.shearAt, 1e-4);
        EXPECT_NEAR(r.list.RHCantMaxSF().LdValue, c.root, 1e-6);
        // The lines: the span's sagging maximum where it is, the support's hogging moment at R2, the
        // span's own shear, and the root shear under the cantilever.
        for (const char* line : c.lines)
            EXPECT_TRUE(r.display.contains(QString::fromUtf8(line))) << line << "\n"
                                                                     << qPrintable(r.display.join('\n'));
    }
}

// Column widths: a wide text widens its column to one more than the text; a long location widens
// the columns from the last backwards until they hold the location, the span and 14 more.
// A place a few millimetres from a support is printed with the digits that tell it from the
// support ("at 0.003 m. from R1", never "at 0.00 m. from R1" beside a moment that a pinned support
// cannot carry); the supports themselves and every other place as before.
TEST(LoadReport, PlaceNearASupportPrintedAsItLies)
{
    struct Case {
        double x, span;
        const char* text;
    } const cases[] = {
        {0.0, 6.0, " at R1"},
        {6.0, 6.0, " at R2"},
        {5.9996, 6.0, " at R2"}, // within half a millimetre of R2
        {2.35, 6.0, " at 2.35 m. from R1"},
        {0.006, 6.0, " at 0.01 m. from R1"},
        {0.003, 6.0, " at 0.003 m. from R1"},
        {0.0004, 6.0, " at 0.0004 m. from R1"},
        {5.997, 6.0, " at 5.997 m. from R1"},
        {5.994, 6.0, " at 5.99 m. from R1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StandardPositionText(c.x, c.span), QString::fromLatin1(c.text)) << c.x;
    // A sweep of places from a tenth of a millimetre to 10 mm from each support: never printed as
    // the support's place, always within half a unit of its last digit.
    for (const double span : {1.0, 4.5, 12.0})
        for (double d = 0.0001; d < 0.01; d += 0.00037)
            for (const double x : {d, span - d}) {
                if (std::fabs(x - span) < 0.0005)
                    continue;
                const QString t = StandardPositionText(x, span);
                const QString n = t.section(QLatin1Char(' '), 2, 2);
                const double v = n.toDouble();
                EXPECT_NE(v, 0.0) << qPrintable(t);
                EXPECT_NE(n, QString::number(span, 'f', n.size() - n.indexOf(QLatin1Char('.')) - 1))
                    << qPrintable(t);
                EXPECT_LE(std::fabs(v - x),
                          0.5 * std::pow(10.0, -(n.size() - n.indexOf(QLatin1Char('.')) - 1)) + 1e-12)
                    << qPrintable(t);
            }
}

TEST(LoadReport, ColumnWidthsAndTabStops)
{
    {
        Report r(6);
        r.add(Rec('U', duDead, "A rather long load name", "10*2+3.5/7-1"));
        r.run();
        QStringList d, p;
        LoadReportWriter w2(r.list, r.beam, d, p);
        w2.AddHeadingLines();
        // name 23 + 2; value text 12 chars -> 13, raised to the 14 "Loading w1" needs; the other
        // columns at the room their proportional headings need: "Start x1" 12, "Loading w2" 14,
        // "End x2" 9, R1 7 + 1, "R2comp" 9, "SpanDef" 11.
        EXPECT_EQ(w2.Widths(), (std::array<int, 10>{2, 4, 25, 14, 12, 14, 9, 8, 9, 11}));
        EXPECT_EQ(w2.TabLine(), QStringLiteral("!2,6,31,45,57,71,-90,-100,-111"));
    }
    {
        // location 80 + "6.000" + " m." + 14 = 102; the columns give 94 (W3 = 9 + 2 for the
        // shortest name column, the others at their headings' room): 8 more, one each to W10 down
        // to W3.
        Report r(6, QString(80, QLatin1Char('x')));
        r.add(Rec('U', duDead, "Floor", "10"));
        r.run();
        QStringList d, p;
        LoadReportWriter w(r.list, r.beam, d, p);
        w.AddHeadingLines();
        EXPECT_EQ(w.Widths(), (std::array<int, 10>{2, 4, 12, 15, 13, 15, 10, 9, 10, 12}));
        int sum = 0;
        for (int v : w.Widths())
            sum += v;
        EXPECT_EQ(sum, 102);
    }
}

// The keys stand on one line up to 95 characters together; longer, the display lines keep only
// the durations key and the print lines carry both.
TEST(LoadReport, KeysSplitWhenLong)
{
    Report shortKeys(6);
    shortKeys.add(Rec('U', duDead, "a", "1")).add(Rec('P', duDead, "b", "1", "2"));
    shortKeys.run();
    EXPECT_TRUE(
        shortKeys.display.contains("<c><n>Load types: U:UDL; P:Point load;   Load positions: m. from R1;  "
                                   "Load durations: D: Dead; L: Live"));

    Report longKeys(6);
    longKeys.add(Rec('U', duDead, "a", "1"))
        .add(Rec('R', duDead, "b", "1", "1", "2"))
        .add(Rec('P', duDead, "c", "1", "2"));
    longKeys.run();
    const QString types = "<c><n>Load types: U:UDL; R:Part UDL; P:Point load;   Load positions: m. from R1";
    EXPECT_FALSE(longKeys.display.contains(types));
    EXPECT_TRUE(longKeys.display.contains("<c><n>Load durations: D: Dead; L: Live"));
    const qsizetype at = longKeys.print.indexOf(types);
    ASSERT_GT(at, 0);
    EXPECT_EQ(longKeys.print.at(at - 1), QString());
    EXPECT_EQ(longKeys.print.at(at + 1), QStringLiteral("<c><n>Load durations: D: Dead; L: Live"));
}

TEST(LoadReport, NoLoadsShowsSpanResultsOnly)
{
    Report r(5);
    bool chart = false;
    LoadReportSteps steps;
    steps.fillChartData = [&chart] { chart = true; };
    r.run(steps);
    // Nothing loads the span: every result is 0 (3 decimals below 0.5); no tab lines, table or keys.
    const QStringList expected = {
        "NO LOAD ENTERED",
        "",
        "Maximum B.M. = 0.000 kNm (factored) at 2.50 m. from R1",
        "Maximum S.F. = 0.000 kN (factored) at R1",
        "Mid-span deflections: Dead:<<> <>>0.000 x 10<8>/EI <n>(E in N/mm<2>, I in cm<4>)",
        "<!>Live:<!>0.000 x 10<8>/EI",
        "<!>Total:<!>0.000 x 10<8>/EI",
    };
    EXPECT_EQ(r.display, expected);
    EXPECT_FALSE(chart);
}

TEST(LoadReport, NotesAndQaIdAndInvalidLoads)
{
    Report r(6, QStringLiteral("Beam B$QAId"));
    r.add(Rec('U', duDead, "Floor", "10"));
    r.list.Notes() << "First note"
                   << ""
                   << "Second note";
    r.run();
    EXPECT_EQ(r.display.at(1), QStringLiteral("<e>Beam<->: <e>Beam B1234<-><!><e>Span: 6.0 m."));
    // Plain notes are merged as paragraphs (MergeNotes): an empty note starts a new one.
    const qsizetype d = r.display.indexOf(QStringLiteral("<n><@>First note"));
    const qsizetype p = r.print.indexOf(QStringLiteral("<n><@>First note"));
    ASSERT_GT(d, 0);
    ASSERT_GT(p, 0);
    EXPECT_EQ(r.display.at(d - 1), QString());
    EXPECT_EQ(r.print.at(p - 1), QString());
    EXPECT_TRUE(r.display.mid(d).contains(QStringLiteral("<n><@>Second note")));

    // A full-span UDL on a member without span cannot be analysed: the report says so.
    Report c(0);
    c.add(Rec('P', duDead, "Tip", "10", "2")).add(Rec('U', duDead, "Unplaced", "5"));
    c.run();
    const QStringList bad = c.display.filter(QStringLiteral("invalid"));
    ASSERT_EQ(bad.size(), 1) << qPrintable(c.display.join('\n'));
    // (the list keeps its loads sorted by kind: the UDL comes first)
    EXPECT_EQ(bad.first(),
              QStringLiteral("<e>Load 1 (Unplaced): invalid - enter a UDL on a cantilever as a part UDL<->"));
}

// Decimals of a moment printed with its shear: the mean magnitude decides.
TEST(LoadReport, MeanMagnitudeDecimalsTable)
{
    struct Row {
        double a, b;
        int decimals;
    } rows[] = {
        {30, 15, 2},    // mean 22.5
        {150, 60, 0},   // mean 105
        {-30, 40, 1},   // magnitudes: mean 35
        {0.4, kNaN, 3}, // b not a number: |a|
        {30, kNaN, 1},  // |a| = 30
        {kNaN, 1, 3},   // not a number
        {25, 25, 1},    // 25 is not below 25
        {0.5, 0.49, 3}, // mean 0.495
        {100, 100, 0},  // 100 is not below 100
    };
    for (const Row& r : rows)
        EXPECT_EQ(MeanMagnitudeDecimals(r.a, r.b), r.decimals) << r.a << " " << r.b;
}

// One quantity, one figure, on a beam's pages: the load sheet prints a figure it shares with the
// steel check in the more exact of the two formats, decided from the formats (BeamFiguresOf), and a
// loads-only beam's sheet in its own. 1.2 m span, dead point load 150 kN at 0.2 m; by hand,
// factored 1.4 x 150 = 210 kN: R1 = 210 x 1.0/1.2 = 175 kN, M = 175 x 0.2 = 35.0 kNm under the load.
// The load sheet's pair (35 + 175)/2 = 105 gives no decimals; the bending check's DecPlacesForValue
// one, and the segment rows' fixed 1 one. The shear at R1 is R1 itself: the reaction's 175.00.
TEST(LoadReport, ASharedFigurePrintsInTheMoreExactFormatOfItsPages)
{
    struct Case {
        const char* pages;
        BeamPages given;
        const char* moment;
    };
    BeamPages steel;
    steel.steel = true;
    BeamPages buckling = steel;
    buckling.spanBuckling = true;
    BeamPages segments = buckling;
    segments.segmentTable = true;
    const Case cases[] = {
        {"the load sheet alone", BeamPages{}, "Maximum B.M. = 35 kNm (factored) at 0.20 m. from R1"},
        {"a steel check, fully restrained", steel, "Maximum B.M. = 35.0 kNm (factored) at 0.20 m. from R1"},
        {"a steel check with the span's buckling", buckling,
         "Maximum B.M. = 35.0 kNm (factored) at 0.20 m. from R1"},
    };
    for (const Case& c : cases) {
        Report r(1.2);
        r.list.SetPages(c.given);
        r.add(Rec('P', duDead, "Plant", "150", "0.2"));
        r.run();
        EXPECT_TRUE(r.display.contains(QString::fromLatin1(c.moment))) << c.pages << "\n"
                                                                       << qPrintable(r.display.join('\n'));
        EXPECT_TRUE(r.display.contains(QStringLiteral("Maximum S.F. = 175.00 kN (factored) at R1")))
            << c.pages << "\n"
            << qPrintable(r.display.join('\n'));
    }
    // The rule by itself: a moment of 30 kNm beside a shear of 15 kN (the pair's mean 22.5 gives
    // two decimals), and 150 kNm beside 60 kN (mean 105, none; the bending check's and the buckling
    // working's none; a table of segments' rows one).
    const auto moment = [](double span, double w, const BeamPages& pages) {
        TBeamLoadList l;
        l.SetSpan(span);
        l.SetPages(pages);
        l.AddLoad(Rec('U', duDead, "Dead", QString::number(w / 1.4).toLatin1().constData()));
        l.RedoAll();
        return BeamFiguresOf(l).spanMoment;
    };
    // M = wL^2/8 and V = wL/2 factored: L = 8 m, w = 3.75 gives 30 and 15; L = 10 m, w = 12 gives
    // 150 and 60.
    EXPECT_EQ(moment(8, 3.75, BeamPages{}), 2);
    EXPECT_EQ(moment(10, 12, BeamPages{}), 0);
    EXPECT_EQ(moment(10, 12, steel), 0);
    EXPECT_EQ(moment(10, 12, buckling), 0);
    EXPECT_EQ(moment(10, 12, segments), 1);
}

// A failing group is shown once with its group and item; the others still run and the report
// says at its top that it is incomplete.
struct GroupCase {
    int group; // 1, 4 or 6: the item's own steps
    const char* title;
    const char* text;
};

class FailingGroup : public ::testing::TestWithParam<GroupCase>
{
};

TEST_P(FailingGroup, ShownOnceOthersRun)
{
    const GroupCase& c = GetParam();
    Report r(6);
    r.add(Rec('U', duDead, "Floor", "10"));
    r.list.Notes() << "A note";
    int steel = 0;
    LoadReportSteps steps;
    const auto boom = [] { throw std::runtime_error("boom"); };
    steps.recalcLoads = [&] {
        if (c.group == 1)
            boom();
        r.list.RedoAll();
    };
    steps.fillChartData = [&] {
        if (c.group == 4)
            boom();
    };
    steps.refreshSteel = [&] {
        ++steel;
        if (c.group == 6)
            boom();
    };
    const LoadReportOutcome out = r.run(steps);
    ASSERT_EQ(r.prompts.shown.size(), 1u);
    EXPECT_EQ(r.prompts.shown[0].title, QString::fromUtf8(c.title));
    EXPECT_EQ(r.prompts.shown[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(out.errors, QStringList{QString::fromUtf8(c.text)});
    EXPECT_EQ(r.display.first(),
              QStringLiteral("<e>Beam 7: ") + QString::fromUtf8(c.text) + QStringLiteral("<->"));
    EXPECT_EQ(r.print.first(), r.display.first());
    // The other groups ran: the results, the notes and the steel step.
    EXPECT_TRUE(r.display.contains("Maximum S.F. = 42.00 kN (factored) at R1"))
        << qPrintable(r.display.join('\n'));
    EXPECT_TRUE(r.display.contains("<n><@>A note"));
    EXPECT_EQ(steel, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Groups, FailingGroup,
    ::testing::Values(GroupCase{1, "Beam 7 error", "Loads RedoAll error: boom"},
                      GroupCase{4, "Beam 7 error", "Beam RedoAll diagram setup error : boom"},
                      GroupCase{6, "Beam 7 error", "Beam RedoAll steel calculation error : boom"}));

TEST(LoadReport, GroupPrefixesAndTitles)
{
    EXPECT_EQ(LoadReportGroupPrefix(LoadReportGroup::Table),
              QStringLiteral("RedoAll span calculation error: "));
    EXPECT_EQ(LoadReportGroupPrefix(LoadReportGroup::Results),
              QStringLiteral("RedoAll output assembly error : "));
    EXPECT_EQ(LoadReportGroupPrefix(LoadReportGroup::Notes),
              QStringLiteral("Beam RedoAll note processing error : "));
    EXPECT_EQ(LoadReportGroupTitle(LoadReportGroup::Notes, 3), QStringLiteral("Error"));
    EXPECT_EQ(LoadReportGroupTitle(LoadReportGroup::Results, 3), QStringLiteral("Beam 3 error"));
}

// Span 4.0 m, left cantilever 1.5 m, dead 10 kN/m over both, live -40 kN (wind uplift) at the tip.
// Parts: dead LH 15 kN at -0.75 (R1 = 15 x 4.75/4 = 17.8125, R2 = -2.8125), dead span 40 kN (R1 =
// R2 = 20), live -40 kN at -1.5 (R1 = -40 x 5.5/4 = -55, R2 = 15). In the span: dead LH 2.8125x -
// 11.25 (hogging), dead span 20x - 5x^2, live 60 - 15x (sagging). Sagging with the uplift x1.6,
// span dead x1.4 and cantilever dead x1.0: M = 84.75 + 6.8125x - 7x^2, greatest 86.41 kNm at
// x = 6.8125/14 = 0.49 m. Hogging: -1.4 x 11.25 = -15.75 at R1. Shear beside R2: 2.8125 - 28 - 24
// = -49.19. Root: 1.6 x 40 x 1.5 - 1.0 x 10 x 1.5^2/2 = 84.75; shear at the tip 1.6 x 40 = 64.
// R1: greatest 1.4 x (17.8125 + 20) = 52.94, least 17.8125 + 20 - 1.6 x 55 = -50.19 (uplift);
// R2: greatest -2.8125 + 28 + 1.6 x 15 = 49.19, least -1.4 x 2.8125 + 20 = 16.06.
TEST(LoadReport, UpliftAtTheLeftTipByHand)
{
    Report r(4);
    r.add(Rec('R', duDead, "Dead", "10", "-1.5", "4")).add(Rec('P', duLive, "Uplift", "-40", "-1.5"));
    const LoadReportOutcome out = r.run();
    EXPECT_TRUE(out.uplift);
    const QString all = r.display.join('\n');
    for (const char* line : {
             "<e>Span:<-><!>Maximum B.M. =<!>86.4 kNm at 0.49 m. from R1 (factored)<n> (LH cant DL x1.0, "
             "LL x1.6; span DL x1.4)",
             "<!>Hogging B.M. =<!>-15.8 kNm at R1 (factored)<n> (LH cant DL x1.4, LL x0; span DL x1.0)",
             "<!>Maximum S.F. =<!>-49.19 kN at R2 (factored) <n>(LH cant DL x1.0, LL x1.6; span DL x1.4)",
             "<e>LH cantilever:<-><!>B.M. at root =<!>84.8 kNm (factored)<n> (LH cant DL x1.0, LL x1.6)",
             "<!>Maximum S.F. =<!>64.0 kN at -1.50 m. from R1 (factored)<n> (LH cant DL x1.0, LL x1.6)",
             "  R1: LH cant DL x1.4, LL x0; span DL x1.4<!><!><!><e>52.94",
             "  R2: LH cant DL x1.0, LL x1.6; span DL x1.4<!><!><!><!><e>49.19",
             "  LH cant DL x1.0, LL x1.6; span DL x1.0<!><!><!><e>-50.19<!><- N.B.",
             "  LH cant DL x1.4, LL x0; span DL x1.0<!><!><!><!>16.06<!>OK",
         })
        EXPECT_TRUE(r.display.contains(QString::fromUtf8(line))) << line << "\n" << qPrintable(all);
}

} // namespace
} // namespace vt

namespace vt
{
namespace
{

// The span's greatest shear acting at a support and equal to that support's worst factored
// reaction is that reaction: the load sheet prints it with the reaction's figure. 4 m span; by
// hand: a dead UDL of 10 kN/m gives R1 = R2 = 1.4 x 10 x 4/2 = 28.00 = V at R1; a dead point load
// of 20 kN at 1 m gives R1 = 1.4 x 20 x 3/4 = 21.00 = V at R1, at 3 m R2 = 21.00 = -V at R2; with a
// 1 m cantilever carrying 10 kN dead at its tip the span's greatest shear is at R2, -(28 + 1.4 x
// 10 x 1/4) = -31.5 (its own digits), and R2 = 31.50 + 14.00 = 45.50 is another quantity; a load on
// R1 goes into the support. Each case: the support it ties to (0 none), and where it ties, the
// shear's figure is the reaction's.
TEST(LoadReport, TheGreatestShearAtASupportPrintsAsItsReaction)
{
    struct Case {
        const char* name;
        std::vector<TBeamLoadRec> loads;
        int end; // -1: by the rule (the shear's value against the reaction's)
        const char* shear;
    } const cases[] = {
        {"a UDL", {Rec('U', duDead, "Floor", "10", "0", "4")}, 1, "28.00"},
        {"a point load near R1", {Rec('P', duDead, "Plant", "20", "1")}, 1, "21.00"},
        {"a point load near R2", {Rec('P', duDead, "Plant", "20", "3")}, 2, "-21.00"},
        {"a cantilever beyond R2",
         {Rec('U', duDead, "Floor", "10", "0", "4"), Rec('P', duDead, "Tip", "10", "5")},
         0,
         "-31.5"},
        {"a load standing on R1",
         {Rec('U', duDead, "Floor", "10", "0", "4"), Rec('P', duDead, "On R1", "20", "0")},
         -1,
         nullptr},
        {"an imposed load acting up",
         {Rec('U', duDead, "Floor", "10", "0", "4"), Rec('U', duLive, "Wind", "-3", "0", "4")},
         1,
         "28.00"},
    };
    static const QRegularExpression shearLine(QStringLiteral("Maximum S\\.F\\. =(?:<!>)? ?(-?[0-9.]+) kN"));
    for (const Case& c : cases) {
        Report r(4);
        for (const TBeamLoadRec& l : c.loads)
            r.add(l);
        r.run();
        const int end = ShearReactionEnd(r.list);
        const TValPos v = r.list.SpanMaxSF(loMax);
        const double reaction =
            end == 2 || (end == 0 && v.LdPos > 0.0) ? r.list.R2FactMax() : r.list.R1FactMax();
        if (c.end >= 0) {
            EXPECT_EQ(end, c.end) << c.name;
        } else {
            EXPECT_EQ(end != 0, std::fabs(std::fabs(v.LdValue) - reaction) < 1e-6) << c.name;
        }
        QString printed;
        for (const QString& l : r.display)
            if (const QRegularExpressionMatch m = shearLine.match(l); m.hasMatch())
                printed = m.captured(1);
        if (c.shear) {
            EXPECT_EQ(printed, QLatin1String(c.shear)) << c.name;
        }
        if (end != 0) {
            EXPECT_EQ(QString(printed).remove(QLatin1Char('-')),
                      FloatToStrDP(BeamFiguresOf(r.list).worst[std::size_t(end - 1)], false, reaction))
                << c.name;
        }
    }
}

} // namespace
} // namespace vt
