// The printed steel beam calculation read back line by line: every formula's figures give its
// printed result (re-evaluated from the figures as printed), the figures of multi-member beams name
// the members, a slender web prints its shear buckling working, a hollow section's shear buckling
// counts both its webs, every "Member fails" reason has its failing line above it, and a capacity
// that would read the same as its demand is printed with the digits that tell them apart. Figures
// by hand from BS 5950-1:2000 and the section tables.

#include "../shell/PrintedFormula.h"
#include "SteelBeamTestSupport.h"

#include <QRegularExpression>

namespace vt
{
namespace
{

using test::PrintedFormula;
using test::PrintedFormulas;
using test::SteelRec;

class PrintedWorking : public test::SteelBeamProject
{
protected:
    // The program's own section tables (the beams of the audit are not among the test sections).
    void SetUp() override
    {
        test::SteelBeamProject::SetUp();
        SteelCatalogue().Clear();
        QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(path);
        ASSERT_TRUE(SteelCatalogue().SteelLoaded());
    }
    // A checked beam of the section with the loads (positions in m from R1; beyond the span a
    // right-hand cantilever), lateral restraint as asked.
    TStlBeam* beam(double span, const char* section, TStlGrade grade, int members,
                   std::initializer_list<test::SteelLoad> loads, bool restrained = true, bool fullPb = false)
    {
        TBeam* b = addBeam(span, QString::fromLatin1(section), grade, members);
        test::AddSteelLoads(b, loads);
        TStlBeam* s = steel(b);
        if (!restrained)
            s->Data->RestCond = srcNone;
        s->Data->PrintFullPbCalc = fullPb;
        return run(b);
    }
    // Every printed formula that its figures do not give, with what they give.
    static QStringList wrongFormulas(TStlBeam* s)
    {
        QStringList wrong;
        for (const QString& line : plain(s->PrintLines))
            for (const PrintedFormula& f : PrintedFormulas(line))
                if (!f.followsFromFigures())
                    wrong << line + QStringLiteral("   [figures give %1, allowed %2]")
                                        .arg(f.value, 0, 'g', 8)
                                        .arg(f.allowance(), 0, 'g', 3);
        return wrong;
    }
    static QString failLine(TStlBeam* s)
    {
        for (const QString& l : plain(s->PrintLines))
            if (l.startsWith(QLatin1String("Member fails: ")))
                return l;
        return {};
    }
};

// The beams of the audit, each line's figures re-evaluated: twin and triple beams in high shear,
// a slender web, single and twin hollow sections whose webs buckle in shear, hollow sections with
// a cantilever, twin beams with the full buckling working of span and cantilever.
TEST_F(PrintedWorking, EveryFormulaFollowsFromItsFigures)
{
    const TStlGrade S275 = TStlGrade::S275, S355 = TStlGrade::S355;
    struct Case {
        const char* name;
        TStlBeam* s;
    };
    const Case cases[] = {
        {"2No 203x133x25 UB, high shear",
         beam(1.0, "203x133x25 UB", S355, 2,
              {{'P', duDead, "300", "0.5", nullptr}, {'P', duLive, "140", "0.5", nullptr}})},
        {"3No 203x133x25 UB, high shear",
         beam(1.0, "203x133x25 UB", S355, 3,
              {{'P', duDead, "450", "0.5", nullptr}, {'P', duLive, "210", "0.5", nullptr}})},
        {"2No 127x76x13 UB, high shear with a small capacity",
         beam(0.6, "127x76x13 UB", S355, 2, {{'P', duLive, "80", "0.3", nullptr}})},
        {"406x140x39 UB S355, slender web",
         beam(6.0, "406x140x39 UB", S355, 1,
              {{'U', duDead, "20", nullptr, nullptr}, {'U', duLive, "15", nullptr, nullptr}})},
        {"300x200x5 RHS S355",
         beam(4.0, "300x200x5 RHS", S355, 1,
              {{'U', duDead, "20", nullptr, nullptr}, {'U', duLive, "15", nullptr, nullptr}})},
        {"2No 500x200x8 RHS S355",
         beam(6.0, "500x200x8 RHS", S355, 2,
              {{'U', duDead, "40", nullptr, nullptr}, {'U', duLive, "30", nullptr, nullptr}})},
        {"200x100x6.3 RHS with a cantilever",
         beam(4.0, "200x100x6.3 RHS", S355, 1,
              {{'U', duDead, "4", "0", "6"}, {'P', duLive, "40", "6", nullptr}})},
        {"2No 254x146x31 UB, cantilever in high shear",
         beam(4.0, "254x146x31 UB", S275, 2,
              {{'U', duDead, "4", "0", "4.5"}, {'P', duLive, "250", "4.5", nullptr}}, false)},
        {"2No 305x165x40 UB unrestrained, full pb working",
         beam(6.0, "305x165x40 UB", S355, 2,
              {{'U', duDead, "12", nullptr, nullptr}, {'U', duLive, "8", nullptr, nullptr}}, false, true)},
        {"2No 254x146x31 UB cantilever, full pb working",
         beam(4.0, "254x146x31 UB", S275, 2, {{'U', duDead, "4", "0", "6"}, {'P', duLive, "8", "6", nullptr}},
              false, true)},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.s, nullptr) << c.name;
        int formulas = 0;
        for (const QString& line : plain(c.s->PrintLines))
            formulas += static_cast<int>(PrintedFormulas(line).size());
        EXPECT_GT(formulas, 3) << c.name << ": the report prints its working";
        const QStringList wrong = wrongFormulas(c.s);
        EXPECT_TRUE(wrong.isEmpty()) << c.name << "\n" << qPrintable(wrong.join(QLatin1Char('\n')));
    }
}

// 4.2.5.3 for two and three members: the members stand among the figures of the reduced capacity,
// spaced as for one member ("Mc = 2 x py(", never "Mc =2 x  py(").
// 2No 203x133x25 UB S355 over 1 m, point loads 300 dead + 140 live at midspan: F = 644/2 = 322 kN;
// Pv = 2 x 0.6 x 355 x 5.7 x 203.2/1000 = 493.4 kN; rho = (2 x 322/493.4 - 1)^2 = 0.0932;
// Sv = 5.7 x 203.2^2/4000 = 58.84 cm3; Mc = 355 x 2 x (257.73 - 0.0932 x 58.84)/1000 = 179.1 kNm.
TEST_F(PrintedWorking, MultiMemberHighShearNamesTheMembersAmongTheFigures)
{
    struct Case {
        int members;
        const char* dead;
        const char* live;
        double Mc;
        const char* figures;
    } const cases[] = {
        {2, "300", "140", 179.1,
         "Mc = 2 x py(Sx - \u03C1Sv) = 355 x 2 x (258 - 0.093 x 58.8)/1000 = 179 kNm"},
        {3, "450", "210", 268.7,
         "Mc = 3 x py(Sx - \u03C1Sv) = 355 x 3 x (258 - 0.093 x 58.8)/1000 = 269 kNm"},
    };
    for (const Case& c : cases) {
        TStlBeam* s = beam(1.0, "203x133x25 UB", TStlGrade::S355, c.members,
                           {{'P', duDead, c.dead, "0.5", nullptr}, {'P', duLive, c.live, "0.5", nullptr}});
        EXPECT_NEAR(s->fQAMomCap, c.Mc, 0.1) << c.members;
        EXPECT_EQ(printLine(s, QStringLiteral("Mc =")), QString::fromUtf8(c.figures));
        EXPECT_TRUE(wrongFormulas(s).isEmpty()) << qPrintable(wrongFormulas(s).join(QLatin1Char('\n')));
    }
}

// 4.4.5 for a web with d/t above 63 epsilon: the capacity line is the shear buckling resistance
// with its figures, after the working of qw; a rectangular hollow section has two webs.
//   406x140x39 UB S355: d/t = 360.4/6.4 = 56.313 > 63 x 0.8801 = 55.45; lambda_w = 56.31 x
//     (0.6 x 355)^0.5/1000 = 0.822 <= 0.9, qw = 213; Vb = 213 x 360.4 x 6.4/1000 = 491.3 kN
//     (the gross 0.6 x 355 x 6.4 x 398/1000 = 542.6 kN).
//   300x200x5 RHS S355: d = 300 - 3 x 5 = 285, d/t = 57.0; lambda_w = 57 x 14.595/1000 = 0.832,
//     qw = 213; Vb = 2 x 213 x 285 x 5/1000 = 607.1 kN (one web alone would be 303.5 kN; the gross
//     0.6 x 355 x 4873.2 x 300/500/1000 = 622.8 kN).
//   2No 500x200x8 RHS S355: d = 476, d/t = 59.5, lambda_w = 0.868, qw = 213;
//     Vb = 2 x 2 x 213 x 476 x 8/1000 = 3244.4 kN (the gross 2 x 0.6 x 355 x 7767.9/1000 = 3309 kN).
TEST_F(PrintedWorking, SlenderWebsPrintTheirShearBucklingAndHollowSectionsCountBothWebs)
{
    struct Case {
        const char* section;
        int members;
        double Pv;
        const char* dtLine;
        const char* capacityLine;
    } const cases[] = {
        {"406x140x39 UB", 1, 491.3,
         "d/t = 360.4/6.4 = 56.3 > 63\u03B5 = 63 x 0.88 = 55.4: check the web for shear buckling [4.4.5]",
         "Shear capacity = qw.d.t = 213.0 x 360.4 x 6.4/1000 = 491 kN OK"},
        {"300x200x5 RHS", 1, 607.1,
         "d/t = 285.0/5.0 = 57.0 > 63\u03B5 = 63 x 0.88 = 55.4: check the web for shear buckling [4.4.5]",
         "Shear capacity (two webs a member) = 2 x qw.d.t = 2 x 213.0 x 285.0 x 5.0/1000 = 607 kN OK"},
        {"500x200x8 RHS", 2, 3244.4,
         "d/t = 476.0/8.0 = 59.5 > 63\u03B5 = 63 x 0.88 = 55.4: check the web for shear buckling [4.4.5]",
         "Shear capacity (two webs a member) = 2 x 2 x qw.d.t = 2 x 2 x 213.0 x 476.0 x 8.0/1000 = 3244 kN "
         "OK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        TStlBeam* s =
            beam(6.0, c.section, TStlGrade::S355, c.members, {{'U', duDead, "10", nullptr, nullptr}});
        EXPECT_NEAR(s->fQAShearCap, c.Pv, 0.1);
        const QStringList lines = plain(s->PrintLines);
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.dtLine))) << qPrintable(lines.join(QLatin1Char('\n')));
        EXPECT_TRUE(lines.contains(QString::fromUtf8(c.capacityLine)))
            << qPrintable(lines.join(QLatin1Char('\n')));
        EXPECT_NE(printLine(s, QStringLiteral("qw = 0.6pyw = 0.6 x 355 = 213.0 N/mm\u00B2")), QString());
        EXPECT_TRUE(wrongFormulas(s).isEmpty()) << qPrintable(wrongFormulas(s).join(QLatin1Char('\n')));
    }
    // S275: d/t = 56.31 < 63, no buckling working; the gross capacity 0.6 x 275 x 6.4 x 398/1000.
    TStlBeam* s275 = beam(6.0, "406x140x39 UB", TStlGrade::S275, 1, {{'U', duDead, "10", nullptr, nullptr}});
    EXPECT_NEAR(s275->fQAShearCap, 420.3, 0.05);
    EXPECT_EQ(printLine(s275, QStringLiteral("check the web for shear buckling")), QString());
}

// "Member fails" names only checks whose failing line stands above it. A hollow section's
// cantilever within the slenderness limit of Table 15 needs no buckling check and says why with
// its figures (200x100x6.3 RHS S355, 2 m cantilever, LE = 2.5 x 2 = 5 m, LE/ry = 500/4.14 = 121);
// beyond it the cantilever fails for buckling with the line that says so.
TEST_F(PrintedWorking, HollowCantileverFailsOnlyForChecksItPrints)
{
    // A 40 kN imposed tip load on the 2 m cantilever: root moment 1.6 x 40 x 2 = 128 kNm > Mc =
    // 1.2 x 355 x 182.89/1000 = 77.9 kNm.
    TStlBeam* s = beam(4.0, "200x100x6.3 RHS", TStlGrade::S355, 1,
                       {{'U', duDead, "4", "0", "6"}, {'P', duLive, "40", "6", nullptr}});
    EXPECT_TRUE(s->FailModes.contains(fmBending));
    EXPECT_FALSE(s->FailModes.contains(fmBuckling));
    EXPECT_EQ(failLine(s), QStringLiteral("Member fails: Bending and deflection (cantilever)"));
    EXPECT_NE(printLine(s, QStringLiteral("Effective length (LE) = 2.5L = 5.00m")), QString());
    EXPECT_NE(printLine(s, QStringLiteral("Slenderness (LE/ry) = 5.00 x 100/4.14 = 121")), QString());
    EXPECT_NE(
        printLine(s, QStringLiteral("Check for lateral torsional buckling not required when LE/ry <= ")),
        QString());

    // Every reason the verdict names has a FAIL line above it, in each of these beams.
    const std::pair<QString, QRegularExpression> reasons[] = {
        {QStringLiteral("Bending"), QRegularExpression(QStringLiteral("^Moment capacity.* FAIL$"))},
        {QStringLiteral("buckling"),
         QRegularExpression(QStringLiteral(
             "^(Buckling resistance moment.*|Lateral torsional buckling not checked.*) FAIL$"))},
        {QStringLiteral("deflection"), QRegularExpression(QStringLiteral("^LL deflection.* FAIL$"))},
    };
    // A cantilever of 8 m with an effective length of 3L: LE/ry = 2400/4.14 = 580, beyond the limit.
    TBeam* far = addBeam(4.0, QStringLiteral("200x100x6.3 RHS"), TStlGrade::S355);
    far->Loads().AddLoad(SteelRec('P', duDead, QStringLiteral("1"), QStringLiteral("12")));
    steel(far)->Data->CantR2EffLXP = QStringLiteral("3L");
    TStlBeam* f = run(far);
    EXPECT_TRUE(f->FailModes.contains(fmBuckling));
    for (TStlBeam* b : {s, f}) {
        const QStringList lines = plain(b->PrintLines);
        const QString verdict = failLine(b);
        ASSERT_FALSE(verdict.isEmpty());
        const qsizetype at = lines.indexOf(verdict);
        for (const auto& [word, line] : reasons) {
            if (!verdict.contains(word))
                continue;
            bool shown = false;
            for (qsizetype i = 0; i < at && !shown; ++i)
                shown = line.match(lines[i]).hasMatch();
            EXPECT_TRUE(shown) << qPrintable(verdict) << ": no failing line for " << qPrintable(word) << "\n"
                               << qPrintable(lines.join(QLatin1Char('\n')));
        }
    }
}

// A capacity that would print as its demand, printed on a line of its own, gets on its verdict's
// line the digit that shows it above the demand as printed (the demand keeps its figure), and the
// figures of its formula give it within their rounding. The loads are set from a first run so
// that the demand falls 0.02 kNm below the capacity (the moment is proportional to the load).
TEST_F(PrintedWorking, BorderlineChecksPrintTheDigitsThatTellDemandFromCapacity)
{
    const auto number = [](const QString& line, const QString& after) {
        const QRegularExpression re(QRegularExpression::escape(after) + QStringLiteral(" ([0-9.,]+) kNm"));
        return re.match(line).captured(1);
    };
    // Lateral-torsional buckling of an unrestrained 305x165x40 UB S355 over 6 m (dead UDL only).
    {
        TStlBeam* first =
            beam(6.0, "305x165x40 UB", TStlGrade::S355, 1, {{'U', duDead, "10", nullptr, nullptr}}, false);
        const float meq = first->mLT[1] * first->SegMaxBM[1];
        const float mb = first->Mb[1];
        ASSERT_GT(mb, meq);
        const QString w = QString::number(10.0 * (mb - 0.02) / meq, 'f', 6);
        TStlBeam* s = beam(6.0, "305x165x40 UB", TStlGrade::S355, 1,
                           {{'U', duDead, w.toLatin1().constData(), nullptr, nullptr}}, false);
        const QString demand =
            number(printLine(s, QStringLiteral("Equivalent uniform moment = ")), QStringLiteral(" ="));
        const QString capacity =
            number(printLine(s, QStringLiteral("Buckling resistance moment")), QStringLiteral("/1000 ="));
        EXPECT_NE(demand, capacity);
        EXPECT_EQ(demand.section(QLatin1Char('.'), 1).size(), 1) << qPrintable(demand);     // 71.7
        EXPECT_EQ(capacity.section(QLatin1Char('.'), 1).size(), 2) << qPrintable(capacity); // 71.72
        EXPECT_LT(demand.toDouble(), capacity.toDouble());
        EXPECT_TRUE(s->MemberOK());
        EXPECT_TRUE(wrongFormulas(s).isEmpty()) << qPrintable(wrongFormulas(s).join(QLatin1Char('\n')));
    }
    // The moment capacity of a restrained 305x165x40 UB S355: Mc = 355 x 623.08/1000 = 221.2 kNm.
    {
        TStlBeam* first =
            beam(6.0, "305x165x40 UB", TStlGrade::S355, 1, {{'U', duDead, "10", nullptr, nullptr}});
        const double m = 1.4 * 10 * 36 / 8.0;
        const QString w = QString::number(10.0 * (first->fQAMomCap - 0.3) / m, 'f', 6);
        TStlBeam* s = beam(6.0, "305x165x40 UB", TStlGrade::S355, 1,
                           {{'U', duDead, w.toLatin1().constData(), nullptr, nullptr}});
        EXPECT_EQ(printLine(s, QStringLiteral("Maximum B.M. = ")), QStringLiteral("Maximum B.M. = 221 kNm "));
        EXPECT_EQ(printLine(s, QStringLiteral("Moment capacity, Mc")),
                  QStringLiteral("Moment capacity, Mc = py.Sx = 355 x 623/1000 = 221.2 kNm OK"));
    }
}

// A formula's text names what its figures do, and its figures give its result within their
// rounding: the slender hollow section's reduced capacity divides rho.Sv by 1.5 in its text as in
// its figures (the text once lacked it); a short cantilever's effective length 2.5 x 1.235 = 3.0875
// m prints to two decimals and its slenderness follows from it (3.09 x 100/4.14 = 74.6, with 3.085
// and 4.145 giving 74.4); the equivalent uniform moment's factor and moment give its product.
//   300x200x5 RHS S355, Zx,eff = 411.16 cm3, Sv = Av.D/4 with both webs; 200x100x6.3 RHS S355,
//   ry = 4.1372 cm.
TEST_F(PrintedWorking, FormulaTextsAndFiguresMatchTheirResults)
{
    struct Case {
        const char* name;
        TStlBeam* s;
        const char* line; // the line's start, as printed
    } const cases[] = {
        {"slender RHS in high shear",
         beam(1.5, "300x200x5 RHS", TStlGrade::S355, 1,
              {{'P', duDead, "225", "0.4", nullptr}, {'P', duLive, "135", "0.4", nullptr}}),
         "Mc = py(Zx,eff - \u03C1Sv/1.5) = 355 x (411 - "},
        {"short hollow cantilever",
         beam(4.0, "200x100x6.3 RHS", TStlGrade::S355, 1,
              {{'U', duDead, "2", "0", "5.235"}, {'P', duDead, "20", "5.235", nullptr}}),
         "Slenderness (LE/ry) = 3.09 x 100/4.14 = 74.6"},
        {"short hollow cantilever's length", nullptr, "Effective length (LE) = 2.5L = 3.09m"},
    };
    TStlBeam* last = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TStlBeam* s = c.s ? c.s : last;
        last = s;
        ASSERT_NE(s, nullptr);
        const QString line = printLine(s, QString::fromUtf8(c.line));
        EXPECT_TRUE(line.startsWith(QString::fromUtf8(c.line)))
            << qPrintable(plain(s->PrintLines).join(QLatin1Char('\n')));
        const QStringList wrong = wrongFormulas(s);
        EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(QLatin1Char('\n')));
    }
}

// A 254x146x31 UB, span 4.0 m with a 1.5 m left cantilever, dead 10 kN/m over both and a live
// -40 kN (wind uplift) at the tip. The worst span moment takes the uplift at 1.6, the span's dead
// load at 1.4 and the cantilever's at 1.0: R1 = 17.8125 + 28 - 88 = -42.1875 and M(x) = 84.75 +
// 6.8125x - 7x^2, greatest 84.75 + 6.8125^2/28 = 86.41 kNm at 0.49 m from R1 (the span loaded
// with loads acting down gave 22.7). Its hogging side: the cantilever dead load at 1.4, the uplift
// off, -1.4 x 10 x 1.5^2/2 = -15.75 at R1. Root moment 1.6 x 40 x 1.5 - 10 x 1.5^2/2 = 84.75 (the
// cantilever's dead load at 1.4 gave 80.3); the greatest shear is at the tip, 1.6 x 40 = 64 kN.
// Mc = 275 x 393.06/1000 = 108.1 kNm.
TEST_F(PrintedWorking, UpliftAtACantileverTipTakesEachLoadWhereItDoesHarm)
{
    TStlBeam* s = beam(4.0, "254x146x31 UB", TStlGrade::S275, 1,
                       {{'R', duDead, "10", "-1.5", "4"}, {'P', duLive, "-40", "-1.5", nullptr}});
    const QStringList lines = plain(s->PrintLines);
    for (const char* line : {
             "Maximum S.F. = 64.0 kN",
             "Maximum B.M. = 15.75 kNm hogging (LH cant DL x1.4, LL x0; span DL x1.0)",
             "Maximum B.M. = 86.4 kNm (LH cant DL x1.0, LL x1.6; span DL x1.4)",
             "Root moment = 84.8 kNm (LH cant DL x1.0, LL x1.6)",
             "Maximum moment within segment = 84.8 kNm",
         })
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << "\n" << qPrintable(lines.join('\n'));
    // The span's check stands on the greater moment, printed last above its capacity.
    const int mc = static_cast<int>(
        lines.indexOf(QStringLiteral("Moment capacity, Mc = py.Sx = 275 x 393/1000 = 108 kNm OK")));
    ASSERT_GT(mc, 0);
    EXPECT_GT(mc, static_cast<int>(lines.indexOf(
                      QStringLiteral("Maximum B.M. = 86.4 kNm (LH cant DL x1.0, LL x1.6; span DL x1.4)"))));
    EXPECT_TRUE(wrongFormulas(s).isEmpty()) << qPrintable(wrongFormulas(s).join('\n'));
}

// The reduced moment capacity (4.2.5.3) at its verdict's edge, over the section families (a plastic
// rolled I-section alone and in twins, a column section, a compact and a slender hollow section):
// a dead point load at a from R1 puts the greatest moment M = F.a beside the shear F = P(L - a)/L,
// with 0.6Pv < F < Pv at the edge (a = 0.9Mc/(0.8Pv)); the load is halved in on the edge where M
// meets Mv = py(Sx - rho.Sv), each side of it checked. The working of Mv prints the capacity in its
// format and the verdict that takes it the same value (the same figure, or on the verdict's line
// alone the digits that show it against the demand: never 154 above a verdict of 153.8462 that is
// not 153.8462 rounded), its figures give it within their rounding, and the demand and the capacity
// as printed give the verdict printed.
TEST_F(PrintedWorking, ReducedMomentCapacityWorkingGivesTheVerdictsFigure)
{
    const TStlGrade S275 = TStlGrade::S275, S355 = TStlGrade::S355;
    struct Case {
        const char* section;
        TStlGrade grade;
        int members;
    } const cases[] = {
        {"305x165x40 UB", S275, 1},   {"203x133x25 UB", S355, 2}, {"203x203x46 UC", S275, 1},
        {"200x100x6.3 RHS", S355, 1}, {"300x200x5 RHS", S355, 1},
    };
    static const QRegularExpression working(QStringLiteral("^Mc =.*p\\S*y.*\\)/1000 = ([0-9.,]+) kNm$"));
    static const QRegularExpression verdict(QStringLiteral(
        "reduced to allow for shear(?: at max B\\.M\\.\\))? = ([0-9.,]+) kNm(?: .*)? (OK|FAIL)$"));
    static const QRegularExpression demand(
        QStringLiteral("^(?:Maximum B\\.M\\.|Moment (?!capacity)[^=]*) = ([0-9.,]+) kNm"));
    const auto number = [](const QString& t) { return QString(t).remove(QLatin1Char(',')).toDouble(); };
    const double span = 4.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        TStlBeam* first = beam(span, c.section, c.grade, c.members, {{'P', duDead, "1", "1", nullptr}});
        const double mc = first->fQAMomCap, pv = first->Pv();
        ASSERT_GT(mc, 0.0);
        ASSERT_GT(pv, 0.0);
        const double a = std::round(0.9 * mc / (0.8 * pv) * 1000.0) / 1000.0;
        const QByteArray at = QByteArray::number(a, 'f', 3);
        // The factored load P = 1.4 x the dead load typed.
        const auto run = [&](double p) {
            const QByteArray v = QByteArray::number(p / 1.4, 'f', 9);
            return beam(span, c.section, c.grade, c.members,
                        {{'P', duDead, v.constData(), at.constData(), nullptr}});
        };
        const auto fails = [](TStlBeam* s) {
            return s->FailModes.contains(fmBending) || s->FailModes.contains(fmBendShear);
        };
        double lo = 0.6 * pv * span / (span - a) * 1.01, hi = pv * span / (span - a) * 0.99;
        ASSERT_FALSE(fails(run(lo)));
        ASSERT_TRUE(fails(run(hi)));
        for (int k = 0; k < 40 && hi - lo > 1e-7 * hi; ++k) {
            const double mid = (lo + hi) / 2.0;
            (fails(run(mid)) ? hi : lo) = mid;
        }
        for (const double p : {lo, hi}) {
            TStlBeam* s = run(p);
            const QStringList lines = plain(s->PrintLines);
            QString result, shown;
            int pairs = 0;
            for (const QString& line : lines) {
                if (const QRegularExpressionMatch d = demand.match(line); d.hasMatch())
                    shown = d.captured(1);
                if (const QRegularExpressionMatch w = working.match(line); w.hasMatch()) {
                    result = w.captured(1);
                } else if (line.contains(QLatin1String("is the lesser"))) {
                    result.clear();
                } else if (const QRegularExpressionMatch v = verdict.match(line);
                           v.hasMatch() && !result.isEmpty()) {
                    ++pairs;
                    const auto halfUnit = [](const QString& t) {
                        const qsizetype dot = t.indexOf(QLatin1Char('.'));
                        return 0.5 * (dot < 0 ? 1.0 : std::pow(10.0, -double(t.size() - dot - 1)));
                    };
                    EXPECT_LE(std::fabs(number(result) - number(v.captured(1))),
                              (halfUnit(result) + halfUnit(v.captured(1))) * (1 + 1e-9))
                        << qPrintable(lines.join(QLatin1Char('\n')));
                    EXPECT_GE(v.captured(1).size(), result.size()) << qPrintable(line);
                    // The verdict as its printed figures give it (where they read the same to the
                    // last digit the capacity carries, the words say which side it takes).
                    const bool ok = v.captured(2) == QLatin1String("OK");
                    if (line.contains(QLatin1String("the same to the last digit printed")))
                        EXPECT_EQ(number(shown), number(v.captured(1))) << qPrintable(line);
                    else
                        EXPECT_EQ(ok, number(shown) <= number(v.captured(1)))
                            << qPrintable(shown) << " against " << qPrintable(line);
                    EXPECT_EQ(ok, !fails(s));
                    result.clear();
                }
            }
            EXPECT_GE(pairs, 1) << qPrintable(lines.join(QLatin1Char('\n')));
            const QStringList wrong = wrongFormulas(s);
            EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(QLatin1Char('\n')));
        }
    }
}

} // namespace
} // namespace vt
