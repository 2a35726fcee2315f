// Lateral-torsional buckling of spans and cantilevers to BS 5950-1:2000 4.3.6 and Annex B.2,
// checked against hand calculations from the clauses (section properties from the SCI section
// tables) and against the worked example of the Steel Designers' Manual under the 2000 code.

#include "../shell/PrintedFormula.h"
#include "SteelTestSupport.h"

#include "core/Evaluator.h"
#include "core/NumberText.h"
#include "core/PlainText.h"
#include "project/StlSectionI.h"
#include "steelbeam/SteelBeamText.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

namespace vt
{
namespace
{

using test::LtbHarness;

constexpr std::size_t k1 = 1;

TRestraintInput Unrestrained(int r1 = 5, int r2 = 5)
{
    TRestraintInput in;
    in.RestCond = srcNone;
    in.RSup = {0, static_cast<std::uint8_t>(r1), static_cast<std::uint8_t>(r2)};
    return in;
}

// ---- spans ----------------------------------------------------------------------------------------

struct SpanCase {
    const char* source;
    const char* section;
    TStlGrade grade;
    double span, dead, live; // m, kN/m
    float lambda, v, betaW, lambdaLT, pb, mb;
    float percent; // 100 mLT M / Mb
};

class SpanBuckling : public ::testing::TestWithParam<SpanCase>
{
};

TEST_P(SpanBuckling, OneUnrestrainedSegmentEtoE)
{
    const SpanCase& c = GetParam();
    LtbHarness h(c.section, c.grade);
    test::UdlSpan(h.loads, c.span, c.dead, c.live);
    h.prepare(Unrestrained());
    h.span(false);
    EXPECT_NEAR(h.seg.LeRy[k1], c.lambda, 0.05) << c.source;
    EXPECT_NEAR(h.seg.v[k1], c.v, 0.00005) << c.source;
    EXPECT_NEAR(h.seg.Bw[k1], c.betaW, 0.00005) << c.source;
    EXPECT_NEAR(h.seg.gammaLT[k1], c.lambdaLT, 0.05) << c.source;
    EXPECT_NEAR(h.seg.BmPb[k1], c.pb, 0.1) << c.source;
    EXPECT_NEAR(h.seg.Mb[k1], c.mb, 0.05) << c.source;
    EXPECT_NEAR(h.seg.fQAMbRd[k1], c.mb, 0.05) << c.source;
    EXPECT_NEAR(h.seg.fQASegLen[k1], c.span, 1e-4) << c.source;
    if (c.percent > 0.0f) {
        const float pc = 100.0f * h.seg.mLT[k1] * h.seg.SegMaxBM[k1] / h.seg.Mb[k1];
        EXPECT_NEAR(pc, c.percent, 0.05) << c.source;
        EXPECT_EQ(h.fail.contains(fmBuckling), pc > 100.0f) << c.source;
        EXPECT_EQ(h.flag.contains(fmBuckling), pc > 99.0f && pc <= 100.0f) << c.source;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Annex_B2, SpanBuckling,
    ::testing::Values(
        // 457x191x67 UB, LE 6 m: lambda = 600/4.12 = 145.63; v = 1/(1 + 0.05(145.63/37.9)^2)^0.25 = 0.8709;
        // lambdaLT = 0.872 x 0.8709 x 145.63 = 110.60; B.2.1 pb = 108.15 (Table 16: 109 at 110, 102 at 115);
        // Mb = 108.15 x 1470/1000 = 158.99. w = 1.4 x 8 + 1.6 x 12 = 30.4, M = 136.8, mLT 0.925: 126.5 (79.6
        // %).
        SpanCase{"457x191x67 UB S275, G 8 + Q 12", test::k457x191x67, TStlGrade::S275, 6, 8, 12, 145.63f,
                 0.8709f, 1.0f, 110.60f, 108.15f, 158.99f, 79.6f},
        // py 355: pb 118.67, Mb 174.44.
        SpanCase{"457x191x67 UB S355", test::k457x191x67, TStlGrade::S355, 6, 8, 12, 145.63f, 0.8709f, 1.0f,
                 110.60f, 118.67f, 174.44f, 0.0f},
        // w = 38, M = 171, mLT M = 158.2 = 99.5 % of 158.99: passes, flagged above 99 %.
        SpanCase{"457x191x67 UB S275, G 10 + Q 15", test::k457x191x67, TStlGrade::S275, 6, 10, 15, 145.63f,
                 0.8709f, 1.0f, 110.60f, 108.15f, 158.99f, 99.5f},
        // Steel Designers' Manual, beam example 2 under BS 5950-1:2000: LE 7.2 m, py 265 (T 19.6 mm):
        // lambda 144.87, v 0.8515, lambdaLT 107.94, pE 173.66, lambdaL0 34.95, etaLT 0.5109, phiLT 263.69,
        // pb 110.35, Mb = 110.35 x 3680/1000 = 406.1 kNm (not the 427 of the 1990 code).
        SpanCase{"610x229x125 UB S275, SDM example", test::k610x229x125, TStlGrade::S275, 7.2, 5, 5, 144.87f,
                 0.8515f, 1.0f, 107.94f, 110.35f, 406.1f, 0.0f},
        // Class 3: betaW = Sx,eff/Sx = 176.25/182 = 0.9684; lambda = 300/3.70 = 81.08, v = 0.8664,
        // lambdaLT = 0.842 x 0.8664 x 81.08 x sqrt(0.9684) = 58.21; pb 217.7; Mb = 217.7 x 176.25/1000
        // = 38.37.
        SpanCase{"152x152x23 UC S275, class 3", test::k152x152x23, TStlGrade::S275, 3, 1, 1, 81.08f, 0.8664f,
                 0.9684f, 58.21f, 217.7f, 38.37f, 0.0f}));

TEST(SpanBucklingTest, ReportLinesOfASingleSegment)
{
    LtbHarness h(test::k457x191x67);
    test::UdlSpan(h.loads, 6, 8, 12);
    h.prepare(Unrestrained());
    h.span(true);
    EXPECT_NEAR(h.momentAsked, 136.8, 0.01);
    EXPECT_TRUE(h.printed(QStringLiteral("<e>Bending")));
    EXPECT_TRUE(h.printed(QStringLiteral("Maximum B.M. = 137 kNm <n>")));
    EXPECT_TRUE(h.printed(QStringLiteral("Beam is laterally restrained at supports only")));
    EXPECT_TRUE(h.printed(QStringLiteral("Effective length = 1.0L = 6.00 m.<r> [Table 13]")));
    // pb from the exact lambdaLT (Annex B at 110.597: 108.151), by its size; with one segment no
    // table prints the moment to one decimal.
    EXPECT_TRUE(h.printed(QStringLiteral("Bending strength, p<\\>b</> = 108 N/mm<2>")));
    EXPECT_TRUE(h.printed(QStringLiteral("Maximum moment within segment, M<\\>x</> = 137 kNm")));
    EXPECT_TRUE(
        h.printedStarting(QStringLiteral("Equivalent uniform moment factor, m<\\>LT</> = 0.925")).size() > 0);
    const QString mb = h.printedStarting(
        QStringLiteral("Buckling resistance moment, M<\\>b</> = p<\\>b</>.S<\\>x</> = 108 x "));
    EXPECT_TRUE(mb.endsWith(QStringLiteral("/1000 = 159 kNm OK"))) << mb.toStdString();
    EXPECT_TRUE(h.disp.contains(QStringLiteral("Buckling resistance moment = 159 kNm OK")));
    EXPECT_FALSE(h.fail.contains(fmBuckling));
}

TEST(SpanBucklingTest, SemiCompactAndTwinMembers)
{
    LtbHarness h(test::k152x152x23);
    h.members = 2;
    test::UdlSpan(h.loads, 3, 1, 1);
    h.prepare(Unrestrained());
    h.span(true);
    EXPECT_NEAR(h.seg.gammaLT[k1], 58.21, 0.05); // one member's slenderness
    EXPECT_NEAR(h.seg.Mb[k1], 2 * 38.37, 0.1);
    const QString mb = h.printedStarting(
        QStringLiteral("Buckling resistance moment, M<\\>b</> = p<\\>b</>.S<\\>x,eff</> = "));
    EXPECT_TRUE(mb.contains(QStringLiteral(" x 2 x 176/1000 = "))) << mb.toStdString();
}

TEST(SpanBucklingTest, FullRestraintChecksBendingOnly)
{
    LtbHarness h(test::k457x191x67);
    test::UdlSpan(h.loads, 6, 40, 40); // M = 1.4 x 40 x 4.5 + 1.6 x 40 x 4.5 = 540 kNm: buckling would fail
    TRestraintInput in = Unrestrained();
    in.RestCond = srcFull;
    h.prepare(in);
    h.span(true);
    EXPECT_TRUE(h.printed(QStringLiteral("Beam has full lateral restraint")));
    EXPECT_FALSE(h.printed(QString(QChar(31)) + QChar(5) + QStringLiteral("<e>Lateral-torsional buckling")));
    EXPECT_FALSE(h.fail.contains(fmBuckling));
    EXPECT_TRUE(h.fail.contains(fmBending)); // Mc = 275 x 1470/1000 = 404 kNm
}

TEST(SpanBucklingTest, ThreeSegmentsWithFullWorking)
{
    LtbHarness h(test::k457x191x67);
    h.printFullPbCalc = true;
    test::UdlSpan(h.loads, 6, 8, 12);
    TRestraintInput in = Unrestrained(1, 5);
    in.RestCond = srcSome;
    in.RestXP[1] = QStringLiteral("4");
    in.RestXP[2] = QStringLiteral("2");
    h.prepare(in);
    h.span(true);
    // mLT M: 0.6906 x 121.6 = 84.0, 0.9917 x 136.8 = 135.7, 0.6906 x 121.6 = 84.0; LE 1.70, 2.00, 2.00:
    // the middle segment is critical.
    EXPECT_EQ(h.seg.CritSeg, 2);
    EXPECT_TRUE(h.printed(QStringLiteral("Beam is laterally restrained at 2.00m and 4.00m from R1")));
    EXPECT_TRUE(h.printed(QStringLiteral("Critical segment for buckling lies between 2.00m and 4.00m")));
    EXPECT_TRUE(
        h.printed(QStringLiteral("Segment 0 - 2.00m    L<\\>E</> = (0.7L + L)/2 = 1.70m <r>[Table 13]")));
    EXPECT_TRUE(h.printed(QStringLiteral("Segment 4.00m - L    L<\\>E</> = (1.0L + L)/2 = 2.00m")));
    // Each row in the table's formats (Mx, pb, Mb and Mb/mLT to one decimal, the others to two),
    // the critical segment's figures in the more exact of those and its working's (u, v and betaW
    // to three decimals, the same u and betaW in every row): the moment 136.8 alike in the bending
    // line, the table and the working; pb from the exact lambdaLT 41.497 (Annex B: 258.3).
    EXPECT_TRUE(h.printed(QStringLiteral("Maximum B.M. = 136.8 kNm <n>")));
    EXPECT_TRUE(
        h.printed(QStringLiteral("<!>0.00-2.00<!>121.6<!>0.872<!>0.99<!>41.26<!>1.000<!>35.47<!>272.3<!>"
                                 "400.3<!>0.69<!>579.7<!> OK")));
    EXPECT_TRUE(
        h.printed(QStringLiteral("<!>2.00-4.00<!>136.8<!>0.872<!>0.980<!>48.54<!>1.000<!>41.50<!>258.3<!>"
                                 "379.7<!>0.992<!>382.9<!> OK")));
    EXPECT_TRUE(h.printed(QStringLiteral("Maximum moment within segment, M<\\>x</> = 136.8 kNm")));
    EXPECT_FALSE(h.printedStarting(QStringLiteral("Slenderness factor, v = ")).isEmpty());
    EXPECT_FALSE(
        h.printedStarting(QStringLiteral("Equivalent slenderness, <*>l<-><\\>LT</> = u.v.")).isEmpty());
    EXPECT_FALSE(h.printedStarting(QStringLiteral("Perry factor")).isEmpty()); // the B.2 working
    EXPECT_TRUE(h.disp.contains(QStringLiteral("Beam is laterally restrained at 2.00m and 4.00m from R1")));
}

// Every row of a segment table gives lambdaLT = u.v.lambda.sqrt(betaW) (4.3.6.7) and Mb/mLT from its
// own printed figures within their rounding (each figure anywhere within half a unit of its last
// digit reaches the printed result to within half a unit of its last digit), and its verdict from
// its Mx and Mb/mLT as printed, for sections of each class, spans and restraints.
TEST(SpanBucklingTest, EveryRowFollowsFromItsFiguresWithinTheirRounding)
{
    struct Case {
        const char* section;
        TStlGrade grade;
        double span, dead, live;
        const char* r1;
        const char* r2;
    } const cases[] = {
        {test::k457x191x67, TStlGrade::S275, 6, 8, 12, "4", "2"},
        {test::k457x191x67, TStlGrade::S355, 9, 5, 7, "3", "6.5"},
        {test::k305x165x40, TStlGrade::S275, 7.3, 3, 4, "1.1", "4.9"},
        {test::k152x152x23, TStlGrade::S275, 5, 1, 1.5, "1.7", "3.3"},
        {test::k610x229x125, TStlGrade::S355, 11, 20, 15, "2.75", "8.25"},
    };
    const auto number = [](const QString& t) { return ParseFloatStr(t); };
    const auto half = [](const QString& t) {
        const qsizetype dot = t.indexOf(QLatin1Char('.'));
        return dot < 0 ? 0.5 : 0.5 * std::pow(10.0, -double(t.size() - dot - 1));
    };
    int rows = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        LtbHarness h(c.section, c.grade);
        test::UdlSpan(h.loads, c.span, c.dead, c.live);
        TRestraintInput in = Unrestrained(1, 5);
        in.RestCond = srcSome;
        in.RestXP[1] = QString::fromLatin1(c.r1);
        in.RestXP[2] = QString::fromLatin1(c.r2);
        h.prepare(in);
        h.span(true);
        for (const QString& line : h.print) {
            const QStringList cell = line.split(QStringLiteral("<!>"));
            // "", segment, Mx, u, v, lambda, betaW, lambdaLT, pb, Mb, mLT, Mb/mLT, verdict
            if (cell.size() != 13 || !cell[1].contains(QLatin1Char('-')) ||
                cell[1].startsWith(QLatin1Char('S')))
                continue;
            ++rows;
            const auto lo = [&](int i) { return number(cell[i]) - half(cell[i]); };
            const auto hi = [&](int i) { return number(cell[i]) + half(cell[i]); };
            const auto reaches = [&](double least, double most, int i) {
                return least <= hi(i) * (1 + 1e-9) && most >= lo(i) * (1 - 1e-9);
            };
            EXPECT_TRUE(reaches(lo(3) * lo(4) * lo(5) * std::sqrt(lo(6)),
                                hi(3) * hi(4) * hi(5) * std::sqrt(hi(6)), 7))
                << qPrintable(line);
            EXPECT_TRUE(reaches(lo(9) / hi(10), hi(9) / lo(10), 11)) << qPrintable(line);
            const double mx = std::fabs(number(cell[2])), mbm = number(cell[11]);
            ASSERT_NE(mx, mbm) << qPrintable(line);
            EXPECT_EQ(cell[12] == QStringLiteral(" OK"), mx < mbm) << qPrintable(line);
        }
    }
    EXPECT_EQ(rows, 15);
}

// BS 5950-1:2000 Annex B.2.1 for a rolled section (alphaLT = 7.0, B.2.2), worked apart from the
// program: pE = pi^2 E/lambdaLT^2, lambdaL0 = 0.4 (pi^2 E/py)^0.5, etaLT = alphaLT (lambdaLT -
// lambdaL0)/1000 >= 0, phiLT = (py + (etaLT + 1) pE)/2, pb = pE py/(phiLT + (phiLT^2 - pE py)^0.5),
// E = 205 kN/mm2; pb = py at lambdaLT = 0.
double AnnexBRolledPb(double py, double lambdaLT)
{
    if (lambdaLT == 0.0)
        return py;
    const double pi2E = M_PI * M_PI * 205000.0;
    const double pE = pi2E / (lambdaLT * lambdaLT);
    const double eta = std::max(7.0 * (lambdaLT - 0.4 * std::sqrt(pi2E / py)) / 1000.0, 0.0);
    const double phi = (py + (eta + 1.0) * pE) / 2.0;
    return pE * py / (phi + std::sqrt(phi * phi - pE * py));
}

double HalfUnitOf(const QString& t)
{
    const qsizetype dot = t.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0.5 : 0.5 * std::pow(10.0, -double(t.size() - dot - 1));
}

// The modulus Mb is worked with by class (4.3.6.4): Sx, Sx,eff or Zx,eff; 0 for an unknown class.
double MbModulus(TStlSection& sec, TStlGrade grade)
{
    switch (sec.GetBeamClass(grade)) {
    case TSectClass::sePlastic:
    case TSectClass::seCompact:
        return sec.SMajor;
    case TSectClass::seSemiCompact:
        return sec.GetBeamSxxEff(grade);
    case TSectClass::seSlender:
        return sec.GetZxxEff(grade);
    default:
        return 0;
    }
}

// The catalogue's rolled I sections and channels (UB, UC, PFC), each as one data line.
std::vector<std::string> CatalogueRolledSections()
{
    std::vector<std::string> out;
    QFile f(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta"));
    if (!f.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith("UB,") || line.startsWith("UC,") || line.startsWith("PFC,"))
            out.push_back(line.toStdString());
    }
    return out;
}

// pb is worked from the exact lambdaLT (u.v.lambda.sqrt(betaW) of the check's own figures, never the
// one rounded to its printed digits), and Mb (so the verdict, mLT.Mx against Mb) is N.pb.modulus/1000
// with that pb; each row's printed pb follows from its printed lambdaLT by Annex B within the
// rounding of both (Annex B falls as lambdaLT grows: lambdaLT within half a unit of its last digit
// either way gives pb between the ends, which must reach the printed pb within half a unit of its
// last digit). Swept over every UB, UC and PFC of the catalogue in S275 and S355, at spans of 3, 7.5
// and 13.5 m in turn, restrained at the third points, with and without the full working (whose
// lambdaLT and Annex B lines print one figure of lambdaLT, and whose last line gives pb from its
// own figures within their rounding).
TEST(SpanBucklingTest, PbIsWorkedFromTheExactLambdaLT)
{
    const std::vector<std::string> sections = CatalogueRolledSections();
    ASSERT_GT(sections.size(), 150u);
    static const QRegularExpression fullLT(
        QStringLiteral("^Equivalent slenderness, <\\*>l<-><\\\\>LT</> = u\\.v\\..* = ([0-9.]+)   \\("));
    static const QRegularExpression pELine(QStringLiteral("^p<\\\\>E</> = .*/\\(([0-9.]+)<2>\\) = "));
    static const QRegularExpression pbLine(QStringLiteral("^Bending strength, p<\\\\>b</> = [0-9]"));
    int working = 0;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        for (const TStlGrade grade : {TStlGrade::S275, TStlGrade::S355}) {
            // Each section at one span in each grade, the spans in turn down the catalogue.
            const double spans[] = {3.0, 7.5, 13.5};
            const double span = spans[(i + (grade == TStlGrade::S355 ? 1 : 0)) % 3];
            SCOPED_TRACE(sections[i] + " span " + std::to_string(span));
            LtbHarness h(sections[i].c_str(), grade);
            h.printFullPbCalc = (i / 3) % 2 == 0;
            test::UdlSpan(h.loads, span, 2, 3);
            TRestraintInput in = Unrestrained(1, 5);
            in.RestCond = srcSome;
            in.RestXP[1] = QString::number(span / 3, 'f', 2);
            in.RestXP[2] = QString::number(2 * span / 3, 'f', 2);
            h.prepare(in);
            h.span(true);
            const double py = h.sec->GetPy(grade);
            const double modulus = MbModulus(*h.sec, grade);
            if (!(modulus > 0))
                continue;
            int row = 0;
            for (const QString& line : h.print) {
                const QStringList cell = line.split(QStringLiteral("<!>"));
                // "", segment, Mx, u, v, lambda, betaW, lambdaLT, pb, Mb, mLT, Mb/mLT, verdict
                if (cell.size() != 13 || !cell[1].contains(QLatin1Char('-')) ||
                    cell[1].startsWith(QLatin1Char('S')))
                    continue;
                const auto k = static_cast<std::size_t>(++row);
                // The check's own pb and Mb are those of the exact lambdaLT.
                const double exact = double(h.sec->BuckP) * double(h.seg.v[k]) * double(h.seg.LeRy[k]) *
                                     std::sqrt(double(h.seg.Bw[k]));
                const double pb = AnnexBRolledPb(py, exact);
                EXPECT_NEAR(h.seg.BmPb[k], pb, 2e-5 * pb) << qPrintable(line);
                const double mb = h.members * double(float(modulus)) * double(h.seg.BmPb[k]) / 1000.0;
                EXPECT_NEAR(h.seg.Mb[k], mb, 2e-6 * mb + 1e-6) << qPrintable(line);
                // The printed pb from the printed lambdaLT, within the rounding of both.
                const double lt = ParseFloatStr(cell[7]), ltHalf = HalfUnitOf(cell[7]);
                const double most = AnnexBRolledPb(py, lt - ltHalf), least = AnnexBRolledPb(py, lt + ltHalf);
                const double printedPb = ParseFloatStr(cell[8]), pbHalf = HalfUnitOf(cell[8]);
                EXPECT_LE(least, printedPb + pbHalf * (1 + 1e-9) + 2e-5) << qPrintable(line);
                EXPECT_GE(most, printedPb - pbHalf * (1 + 1e-9) - 2e-5) << qPrintable(line);
            }
            EXPECT_EQ(row, 3);
            if (!h.printFullPbCalc)
                continue;
            // The full working of the critical segment: one figure of lambdaLT in its own line and in
            // the pE line of Annex B, and the pb of the last line from its figures.
            QString lt;
            bool sawPE = false, sawPb = false;
            for (const QString& line : h.print) {
                if (const auto m = fullLT.match(line); m.hasMatch())
                    lt = m.captured(1);
                if (const auto m = pELine.match(line); m.hasMatch()) {
                    sawPE = true;
                    EXPECT_EQ(m.captured(1), lt) << qPrintable(line);
                }
                if (pbLine.match(line).hasMatch()) {
                    sawPb = true;
                    for (const test::PrintedFormula& f : test::PrintedFormulas(MarkupToPlainText(line)))
                        EXPECT_TRUE(f.followsFromFigures()) << qPrintable(line) << " gives " << f.value;
                }
            }
            EXPECT_FALSE(lt.isEmpty());
            working += sawPE && sawPb ? 1 : 0;
        }
    }
    EXPECT_GT(working, 0);
}

// At a bisected edge: a segment whose mLT.Mx lies between the Mb of the exact lambdaLT and the Mb of
// the lambdaLT rounded to its printed digits takes the verdict of the exact one, in the member's
// fail modes and the critical segment's resistance line, on both sides.
TEST(SpanBucklingTest, AVerdictBetweenThePbOfTheRoundedAndExactLambdaLTFollowsTheExactOne)
{
    int edges = 0;
    for (const double span : {7.0, 7.1, 7.2, 7.3, 7.4, 7.5, 7.6, 7.7}) {
        LtbHarness h(test::k457x191x67, TStlGrade::S275);
        test::UdlSpan(h.loads, span, 5, 7);
        h.prepare(Unrestrained());
        h.span(false);
        const auto k = k1;
        const double py = h.sec->GetPy(TStlGrade::S275);
        const double unrounded = double(h.sec->BuckP) * double(h.seg.v[k]) * double(h.seg.LeRy[k]);
        const double printed = ParseFloatStr(QString::number(double(h.seg.gammaLT[k]), 'f', 2));
        const double mbPrinted = 1470.0 * AnnexBRolledPb(py, printed) / 1000.0;
        const double mbUnrounded = 1470.0 * AnnexBRolledPb(py, unrounded) / 1000.0;
        if (std::fabs(mbPrinted - mbUnrounded) < 1e-4)
            continue; // no room between them in single precision
        ++edges;
        SCOPED_TRACE("span " + std::to_string(span));
        const float mLT = h.seg.mLT[k];
        // mLT.Mx half-way between the two resistances.
        const float mx = float((mbPrinted + mbUnrounded) / 2 / double(mLT));
        const bool holds = double(mLT) * double(mx) <= mbUnrounded;
        EXPECT_EQ(holds, mbUnrounded > mbPrinted);
        h.seg.SegMaxBM[k] = mx;
        h.seg.SegMaxBMd[k] = mx;
        h.print.clear();
        h.fail = {};
        h.flag = {};
        h.span(true);
        EXPECT_EQ(h.fail.contains(fmBuckling), !holds);
        const QString mb = h.printedStarting(
            QStringLiteral("Buckling resistance moment, M<\\>b</> = p<\\>b</>.S<\\>x</> = "));
        ASSERT_FALSE(mb.isEmpty());
        EXPECT_EQ(mb.endsWith(QStringLiteral(" OK")), holds) << qPrintable(mb);
    }
    EXPECT_GE(edges, 4);
}

// A segment whose mLT.Mx lies one single-precision step either side of Mb: its row prints Mx and
// Mb/mLT with no more digits than each carries (the shortest decimal that reads back as the same
// single-precision number: never 9 significant figures of binary rounding), as many as tell them
// apart where they can; the row's verdict agrees with the figures as printed, or, where they read
// the same, with the words that say which side it takes; and the member fails exactly where the
// row does.
TEST(SpanBucklingTest, ARowAtItsEdgeReadsAsItsVerdict)
{
    LtbHarness h(test::k457x191x67, TStlGrade::S275);
    test::UdlSpan(h.loads, 9, 5, 7);
    TRestraintInput in = Unrestrained(1, 5);
    in.RestCond = srcSome;
    in.RestXP[1] = QStringLiteral("3");
    in.RestXP[2] = QStringLiteral("6.5");
    h.prepare(in);
    h.span(true);
    const int c = h.seg.CritSeg;
    const auto k = static_cast<std::size_t>(c);
    const float mLT = h.seg.mLT[k], mb = h.seg.Mb[k];
    ASSERT_GT(mLT, 0.0f);
    ASSERT_GT(mb, 0.0f);
    // The largest Mx whose mLT.Mx (exact in double) is not above Mb, and the next one.
    float below = mb / mLT;
    while (double(mLT) * double(below) > double(mb))
        below = std::nextafter(below, 0.0f);
    while (double(mLT) * double(std::nextafter(below, 1e9f)) <= double(mb))
        below = std::nextafter(below, 1e9f);
    const float above = std::nextafter(below, 1e9f);
    const auto shortestDecimals = [](float v) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        const std::string t(buf, r.ptr);
        const std::size_t dot = t.find('.');
        return dot == std::string::npos ? 0 : int(t.size() - dot - 1);
    };
    const auto decimals = [](const QString& t) {
        const qsizetype dot = t.indexOf(QLatin1Char('.'));
        return dot < 0 ? 0 : int(t.size() - dot - 1);
    };
    for (const float mx : {below, above}) {
        const bool holds = mx == below;
        SCOPED_TRACE(holds ? "below" : "above");
        h.seg.SegMaxBM[k] = mx;
        h.print.clear();
        h.disp.clear();
        h.fail = {};
        h.flag = {};
        TLtbRun r = h.run(true);
        CheckSpanLTB(h.seg, r);
        EXPECT_EQ(h.seg.CritSeg, c);
        EXPECT_EQ(h.fail.contains(fmBuckling), !holds);
        QStringList rows;
        for (const QString& line : h.print) {
            const QStringList cell = line.split(QStringLiteral("<!>"));
            if (cell.size() == 13 && cell[1].contains(QLatin1Char('-')) &&
                !cell[1].startsWith(QLatin1Char('S')))
                rows << line;
        }
        ASSERT_EQ(rows.size(), 3);
        const QStringList cell = rows[c - 1].split(QStringLiteral("<!>"));
        // No figure of the row beyond the digits its single-precision value carries.
        const float values[] = {mx,
                                0,
                                h.seg.v[k],
                                h.seg.LeRy[k],
                                h.seg.Bw[k],
                                h.seg.gammaLT[k],
                                h.seg.BmPb[k],
                                mb,
                                mLT,
                                float(double(mb) / double(mLT))};
        // (Mx and Mb/mLT print alike, with the digits either carries.)
        const int pair = std::max(shortestDecimals(values[0]), shortestDecimals(values[9]));
        for (int i = 0; i < 10; ++i) {
            if (i != 1) {
                EXPECT_LE(decimals(cell[2 + i]),
                          std::max(i == 0 || i == 9 ? pair : shortestDecimals(values[i]), 3))
                    << qPrintable(cell[2 + i]);
            }
        }
        const double printedMx = ParseFloatStr(cell[2]), printedRatio = ParseFloatStr(cell[11]);
        EXPECT_EQ(cell[12] == QStringLiteral(" OK"), holds);
        const QString tie =
            QStringLiteral("Segment ") + cell[1] + QStringLiteral(": M<\\>x</> and M<\\>b</>/m<\\>LT</>");
        if (printedMx == printedRatio) {
            EXPECT_TRUE(
                h.print.contains(tie + (holds ? QStringLiteral(" (the same to the last digit printed; the "
                                                               "demand is not the larger, so it passes)")
                                              : QStringLiteral(" (the same to the last digit printed; the "
                                                               "demand is the larger, so it fails)"))));
        } else {
            EXPECT_EQ(printedMx < printedRatio, holds) << qPrintable(rows[c - 1]);
        }
    }
}

TEST(SpanBucklingTest, ConditionLinesOfTheSupports)
{
    // Codes A and G on one segment: both conditions, LE the mean of 0.7L and 1.2L+2D (6.153 m).
    LtbHarness ag(test::k457x191x67);
    test::UdlSpan(ag.loads, 6, 8, 12);
    ag.prepare(Unrestrained(1, 7));
    ag.span(true);
    EXPECT_FALSE(
        ag.printedStarting(QStringLiteral("<n><@>Restraint condition at R1: Compression flange laterally "
                                          "restrained."))
            .isEmpty());
    EXPECT_TRUE(ag.printedStarting(QStringLiteral("<n><@>Restraint condition at R2: "))
                    .endsWith(QStringLiteral("(1.2L+2D)")));
    EXPECT_TRUE(ag.printed(
        QStringLiteral("Effective length (L<\\>E</>) = (0.7L + 1.2L+2D)/2 = 6.15 m.<r> [Table 13]")));

    // Three segments with E at both ends ("1.0L"): no condition lines, only positions and the table.
    LtbHarness ee(test::k457x191x67);
    test::UdlSpan(ee.loads, 6, 8, 12);
    TRestraintInput in = Unrestrained();
    in.RestCond = srcSome;
    in.RestXP[1] = QStringLiteral("2");
    in.RestXP[2] = QStringLiteral("4");
    ee.prepare(in);
    ee.span(true);
    EXPECT_TRUE(ee.printedStarting(QStringLiteral("<n><@>Restraint condition")).isEmpty());
    EXPECT_TRUE(ee.printedStarting(QStringLiteral("Segment 0 - ")).isEmpty());
    EXPECT_TRUE(ee.printed(QStringLiteral("Critical segment for buckling lies between 2.00m and 4.00m")));
}

TEST(SpanBucklingTest, EqualRatiosTheFirstSegmentIsCritical)
{
    LtbHarness h(test::k457x191x67);
    test::UdlSpan(h.loads, 6, 8, 12);
    TRestraintInput in = Unrestrained();
    in.RestCond = srcSome;
    in.RestXP[1] = QStringLiteral("3");
    h.prepare(in);
    h.span(false);
    EXPECT_FLOAT_EQ(h.seg.mLT[1], h.seg.mLT[2]);
    EXPECT_EQ(h.seg.CritSeg, 1);
}

// One value prints alike: 0.85L of a 3.5 m span (Table 13, both ends code 4) is 2.975 m, printed to
// two decimals in the Table 13 line and in the working (the Table 13 line once printed 2.97 m and
// the slenderness working 2.975 m on one sheet); the slenderness follows from it within its
// rounding (297.5/4.12 = 72.2; 2.97 and 2.98 give 72.1 and 72.3).
TEST(SpanBucklingTest, TheEffectiveLengthPrintsAlikeInEveryLine)
{
    LtbHarness h(test::k457x191x67);
    h.printFullPbCalc = true;
    test::UdlSpan(h.loads, 3.5, 8, 12);
    h.prepare(Unrestrained(4, 4));
    h.span(true);
    const QString table = h.printedStarting(QStringLiteral("Effective length = 0.85L = "));
    static const QRegularExpression figure(QStringLiteral("= (2\\.9[0-9]+) m\\.<r> \\[Table 13\\]$"));
    const QRegularExpressionMatch m = figure.match(table);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(table);
    const QString le = m.captured(1);
    EXPECT_EQ(le.size(), 4) << qPrintable(le);
    const QString working = h.printedStarting(QStringLiteral("Effective length, L<\\>E</> = "));
    EXPECT_TRUE(
        working.startsWith(QStringLiteral("Effective length, L<\\>E</> = ") + le + QStringLiteral("m")))
        << qPrintable(working);
    EXPECT_TRUE(working.contains(QStringLiteral(" = ") + le + QStringLiteral(" x 100/")))
        << qPrintable(working);
    for (const test::PrintedFormula& f : test::PrintedFormulas(MarkupToPlainText(working)))
        EXPECT_TRUE(f.followsFromFigures()) << qPrintable(working);
}

TEST(SpanBucklingTest, DestabilisingEndSegmentsReadFactorPlus1_2L)
{
    LtbHarness h(test::k457x191x67);
    test::UdlSpan(h.loads, 6, 8, 12);
    TRestraintInput in = Unrestrained(1, 5);
    in.RestCond = srcSome;
    in.Destab = true;
    in.RestXP[1] = QStringLiteral("2");
    in.RestXP[2] = QStringLiteral("4");
    h.prepare(in);
    h.span(true);
    EXPECT_TRUE(
        h.printed(QStringLiteral("Segment 0 - 2.00m    L<\\>E</> = (0.85L + 1.2L)/2 = 2.05m <r>[Table 13]")));
    EXPECT_TRUE(h.printed(QStringLiteral("Segment 4.00m - L    L<\\>E</> = (1.2L + 1.2L)/2 = 2.40m")));
    EXPECT_TRUE(h.printed(
        QStringLiteral("Equivalent uniform moment factor, m<\\>LT</> = 1.0 (loads are destabilizing)")));
    EXPECT_NEAR(h.seg.fQASegLen[3], 2.40, 1e-4);
}

// A hogging segment is judged by its magnitude in both passes: the quick pass fails exactly when
// the report fails.
TEST(SpanBucklingTest, HoggingSegmentFailsInBothPasses)
{
    for (const char* tip : {"60", "2"}) {
        LtbHarness quick(test::k152x152x23), report(test::k152x152x23);
        for (LtbHarness* h : {&quick, &report}) {
            h->loads.SetOwnerId(1);
            h->loads.SetSpan(6);
            h->loads.AddLoad(test::LoadRec('U', duDead, "1"));
            h->loads.AddLoad(test::LoadRec('P', duDead, QString::fromLatin1(tip), "8"));
            h->loads.RedoAll();
            TRestraintInput in = Unrestrained();
            in.RestCond = srcSome;
            in.RestXP[1] = QStringLiteral("4");
            h->prepare(in);
        }
        ASSERT_LT(quick.seg.SegMaxBM[2], 0.0f) << tip;
        quick.span(false);
        report.span(true);
        EXPECT_EQ(quick.fail.contains(fmBuckling), report.fail.contains(fmBuckling)) << tip;
        EXPECT_EQ(quick.fail.contains(fmBuckling), std::string(tip) == "60") << tip;
    }
}

TEST(SpanBucklingTest, HollowSectionAgainstTable15)
{
    // 200x100x6.3 RHS S355, D/B = 2: limit 340 x 275/355 = 263.4. ry 4.14 cm.
    struct Case {
        double span;
        bool fails;
    };
    for (const Case c : {Case{11.0, true}, Case{10.5, false}}) {
        LtbHarness h(test::k200x100x6_3RHS, TStlGrade::S355);
        test::UdlSpan(h.loads, c.span, 0.5, 0.5);
        h.prepare(Unrestrained());
        h.span(false);
        EXPECT_EQ(h.fail.contains(fmBuckling), c.fails) << c.span;
        h.fail.clear();
        h.span(true);
        EXPECT_EQ(h.fail.contains(fmBuckling), c.fails) << c.span;
        if (c.fails) {
            // 1100/4.14 = 265.7, by its size, against the limit as the line below it prints it.
            EXPECT_TRUE(h.printed(
                QStringLiteral("Lateral torsional buckling not checked: L<\\>E</>/r<\\>y</> = 266 is "
                               "not below the limit of 263 (Table 15) <e>FAIL<->")))
                << qPrintable(h.print.join(QLatin1Char('\n')));
        } else {
            EXPECT_TRUE(h.printed(QStringLiteral("Check for lateral torsional buckling not required when "
                                                 "L<\\>E</>/r<\\>y</> <= 263 (Table 15)")));
        }
    }
}

TEST(SpanBucklingTest, SlendernessAbove250IsNoted)
{
    LtbHarness h(test::k152x152x23);
    test::UdlSpan(h.loads, 10, 0.1, 0.1);
    TRestraintInput in = Unrestrained();
    in.RestCond = srcUser;
    in.UserEffLXP = QStringLiteral("9.62"); // 962/3.70 = 260.0
    h.prepare(in);
    h.span(true);
    EXPECT_TRUE(h.printed(QStringLiteral("User-entered effective length = 9.62")));
    EXPECT_FALSE(
        h.printedStarting(QStringLiteral("<n><@>Slenderness, 260, exceeds 250: stability")).isEmpty());
}

// A user's effective length is worked with the beam's own span and depth; one worked to 0 m or
// less is no effective length (lambda = 0 would give pb = py, no buckling check at all): the span
// is not checked and fails in both passes, the line saying why. 305x165x40 UB, D = 303.4 mm, span
// 6.0 m (by hand):
TEST(SpanBucklingTest, UserEffectiveLengthOfNoLengthFails)
{
    const struct {
        const char* le;
        const char* worked; // "" where the length is a length (the segment is checked)
    } rows[] = {
        {"6-1L", "0.00"},      // 6 - 1 x 6.000 = 0
        {"0.5-0.1L", "-0.10"}, // 0.5 - 0.1 x 6.000 = -0.10
        {"0.2-1D", "-0.10"},   // 0.2 - 303.40/1000 = -0.1034
        {"0.9L", ""},          // 5.40 m, Table 13 territory: checked as usual
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.le);
        for (const bool checkAll : {false, true}) {
            LtbHarness h(test::k305x165x40);
            test::UdlSpan(h.loads, 6, 5, 5);
            TRestraintInput in = Unrestrained();
            in.RestCond = srcUser;
            in.UserEffLXP = QString::fromLatin1(row.le);
            h.prepare(in);
            h.span(checkAll);
            const bool refused = *row.worked != 0;
            EXPECT_EQ(h.fail.contains(fmBuckling), refused) << checkAll;
            if (!checkAll)
                continue;
            const QString line = QStringLiteral("User-entered effective length = ") +
                                 QString::fromLatin1(row.le) + QStringLiteral(" = ") +
                                 QString::fromLatin1(row.worked) +
                                 QStringLiteral(" m: 0 m or less is no effective length - lateral-torsional "
                                                "buckling not checked <e>FAIL<->");
            EXPECT_EQ(h.printed(line), refused) << qPrintable(h.print.join(QLatin1Char('\n')));
            // No segment is worked from a length that is none.
            EXPECT_EQ(h.printedStarting(QStringLiteral("Buckling resistance moment")).isEmpty(), refused);
        }
    }
}

// A span that hogs under every pattern prints no sagging maximum: 2.0 m span between two 2.0 m
// cantilevers, dead 1 kN/m over all 6 m and 20 kN at each tip. Span x1.4, cantilevers x1.0: each root
// -(20 x 2 + 1 x 2 x 1) = -42 kNm, M(1.0) = -42 + 1.4 x 1 x 2^2/8 = -41.3 kNm, the
// greatest moment and a hogging one. The hogging maximum at a root with that cantilever at 1.4:
// -1.4 x 42 = -58.8 kNm governs, and the sagging line does not print 41.3 as a sagging moment.
TEST(SpanBucklingTest, SpanThatHogsUnderEveryPatternHasNoSaggingLine)
{
    LtbHarness h(test::k305x165x40);
    h.loads.SetOwnerId(1);
    h.loads.SetSpan(2);
    h.loads.AddLoad(test::LoadRec('R', duDead, "1", "-2", "4"));
    h.loads.AddLoad(test::LoadRec('P', duDead, "20", "-2"));
    h.loads.AddLoad(test::LoadRec('P', duDead, "20", "4"));
    h.loads.RedoAll();
    EXPECT_NEAR(h.loads.SpanMaxBM().LdValue, -41.3, 1e-6);
    EXPECT_NEAR(h.loads.SpanMaxHogBM().LdValue, -58.8, 1e-6);
    h.prepare(Unrestrained());
    h.span(true);
    EXPECT_TRUE(h.printed(QStringLiteral(
        "Maximum B.M. = none: no sagging moment in the span (it hogs under every load pattern)")))
        << qPrintable(h.print.join(QLatin1Char('\n')));
    EXPECT_FALSE(h.printedStarting(QStringLiteral("Maximum B.M. = 58.8 kNm hogging")).isEmpty());
    EXPECT_TRUE(h.printedStarting(QStringLiteral("Maximum B.M. = 41.3")).isEmpty());
}

// A class the section cannot give: no Mb, a failure with its line, and no NaN anywhere.
class UnknownClassSection : public TStlSectionI
{
public:
    TSectClass GetBeamClass(TStlGrade) override { return TSectClass::seUnknown; }
};

TEST(SpanBucklingTest, UnknownClassFailsWithALine)
{
    LtbHarness h(test::k457x191x67);
    auto sec = std::make_unique<UnknownClassSection>();
    QString line = QString::fromLatin1(test::k457x191x67);
    ASSERT_TRUE(sec->ProcessFileDataLine(TSteelDataFileFormat::SDF20, line));
    h.sec = std::move(sec);
    test::UdlSpan(h.loads, 6, 1, 1);
    h.prepare(Unrestrained());
    h.span(false);
    EXPECT_TRUE(h.fail.contains(fmBuckling));
    EXPECT_FLOAT_EQ(h.seg.Mb[k1], 0.0f);
    h.fail.clear();
    h.span(true);
    EXPECT_TRUE(h.fail.contains(fmBuckling));
    EXPECT_TRUE(h.printed(QStringLiteral(
        "Buckling resistance moment not calculated: section classification unknown <e>FAIL<->")));
}

// A slender (class 4) section: betaW = Zx,eff/Sx and Mb = pb Zx,eff, and line 16 names Zx,eff.
class SlenderSection : public TStlSectionI
{
public:
    TSectClass GetBeamClass(TStlGrade) override { return TSectClass::seSlender; }
    float GetZxxEff(TStlGrade) override { return 1200.0f; }
};

TEST(SpanBucklingTest, SlenderSectionUsesZxEff)
{
    LtbHarness h(test::k457x191x67);
    auto sec = std::make_unique<SlenderSection>();
    QString line = QString::fromLatin1(test::k457x191x67);
    ASSERT_TRUE(sec->ProcessFileDataLine(TSteelDataFileFormat::SDF20, line));
    h.sec = std::move(sec);
    test::UdlSpan(h.loads, 6, 1, 1);
    h.prepare(Unrestrained());
    h.span(true);
    // betaW = 1200/1470 = 0.8163; lambdaLT = 110.60 x sqrt(0.8163) = 99.93.
    EXPECT_NEAR(h.seg.Bw[k1], 0.8163, 0.00005);
    EXPECT_NEAR(h.seg.gammaLT[k1], 99.93, 0.05);
    EXPECT_NEAR(h.seg.Mb[k1], h.seg.BmPb[k1] * 1.2, 0.01);
    const QString mb = h.printedStarting(
        QStringLiteral("Buckling resistance moment, M<\\>b</> = p<\\>b</>.Z<\\>x,eff</> = "));
    EXPECT_TRUE(mb.contains(QStringLiteral("/1000 = "))) << mb.toStdString();
}

// Counts the correction dialogs asked for and answers with a valid text.
class CountingCorrector : public ExprCorrector
{
public:
    QString correct(int, const QString&, const QString&, int) override
    {
        ++calls;
        return QStringLiteral("3");
    }
    int calls = 0;
};

// The quick pass of a selection never opens the evaluator's correction dialog; the report pass does.
TEST(SpanBucklingTest, NoCorrectionDialogInTheQuickPass)
{
    CountingCorrector corrector;
    SetExprCorrector(&corrector);
    LtbHarness h(test::k457x191x67);
    test::UdlSpan(h.loads, 6, 1, 1);
    TRestraintInput in = Unrestrained();
    in.RestCond = srcUser;
    in.UserEffLXP = QStringLiteral("1.2L+");
    h.prepare(in);
    h.span(false);
    h.cantR2 = QStringLiteral("2.5L+");
    h.cant(2, false);
    EXPECT_EQ(corrector.calls, 0);
    h.span(true);
    EXPECT_GT(corrector.calls, 0);
    SetExprCorrector(nullptr);
}

// ---- cantilevers ----------------------------------------------------------------------------------

struct CantileverAlone : LtbHarness {
    explicit CantileverAlone(const char* section) : LtbHarness(section)
    {
        loads.SetOwnerId(1);
        loads.SetSpan(0);
        loads.AddLoad(test::LoadRec('P', duDead, "10", "2"));
        loads.AddLoad(test::LoadRec('P', duLive, "10", "2"));
        loads.RedoAll();
    }
};

TEST(CantileverBucklingTest, TipLoadOn305UB)
{
    // 305x165x40 UB S275, 2 m, tip G 10 + Q 10: M = 30 x 2 = 60.0 kNm at the root, as the analysis
    // gives it. LE = 2.5 x 2 = 5.0 m: lambda = 500/3.86 = 129.5; v = 0.8548; lambdaLT = 0.889 x 0.8548
    // x 129.5 = 98.44; pb 127.6; Mb = 623 x 127.6/1000 = 79.5 kNm (75 %).
    CantileverAlone h(test::k305x165x40);
    h.cant(2, true);
    EXPECT_NEAR(h.momentAsked, 60.0, 0.005);
    EXPECT_NEAR(h.shearAsked, 30.0, 0.005);
    EXPECT_TRUE(h.printed(QStringLiteral("Root moment = 60.0 kNm")));
    const QString mb = h.printedStarting(QStringLiteral("Buckling resistance moment, M<\\>b</> = 623 x "));
    ASSERT_FALSE(mb.isEmpty());
    EXPECT_TRUE(mb.endsWith(QStringLiteral("/1000 = 79.5 kNm (p<\\>b</> = 127.6) OK"))) << mb.toStdString();
    EXPECT_FALSE(h.fail.contains(fmBuckling));
    EXPECT_FALSE(h.flag.contains(fmBuckling));
    // A cantilever alone has no cantilever heading.
    EXPECT_TRUE(
        h.printedStarting(QString(QChar(31)) + QChar(5) + QStringLiteral("<h><c>- Cantilever")).isEmpty());

    h.printFullPbCalc = true;
    h.print.clear();
    h.cant(2, true);
    // Each figure in its line's format: the slenderness and lambdaLT by their size (130, 98.4), u and
    // v to three decimals; pb is worked from the exact lambdaLT (Annex B at 98.437: 127.63), and the
    // pE line follows from the printed 98.4 within its rounding (208.8, printed 209).
    EXPECT_TRUE(h.printed(QStringLiteral(
        "Effective length (L<\\>E</>) = 2.5L = 5.00m<!>Slenderness (L<\\>E</>/r<\\>y</>) = 130")))
        << qPrintable(h.print.join(QLatin1Char('\n')));
    EXPECT_FALSE(
        h.printedStarting(QStringLiteral("Buckling parameter (u) = 0.889<!>Slenderness factor (v) = 0.855 ("))
            .isEmpty());
    EXPECT_TRUE(h.printed(QStringLiteral("Equivalent slenderness = 98.4<!><*>b<-><\\>w</> = 1.000")));
    EXPECT_TRUE(h.printed(QStringLiteral(
        "p<\\>E</> =  <*>p<-><2>E/<*>l<-><\\>LT</><2> = <*>p<-><2> x 205,000/(98.4<2>) = 209  (B2.1)")))
        << qPrintable(h.print.join(QLatin1Char('\n')));
    for (const QString& line : h.print)
        for (const test::PrintedFormula& f : test::PrintedFormulas(MarkupToPlainText(line)))
            EXPECT_TRUE(f.followsFromFigures()) << qPrintable(line);
}

TEST(CantileverBucklingTest, FullRestraintAndCapitals)
{
    for (const char* le : {"0", ""}) {
        CantileverAlone h(test::k305x165x40);
        h.cantR2 = QString::fromLatin1(le);
        h.cant(2, true);
        EXPECT_TRUE(h.printed(QStringLiteral("Cantilever has full lateral restraint"))) << le;
        EXPECT_FALSE(
            h.printed(QString(QChar(31)) + QChar(5) + QStringLiteral("<e>Lateral-torsional buckling")));
    }
    CantileverAlone h(test::k305x165x40);
    h.cantR1 = QStringLiteral("1.5l");
    h.cantR2 = QStringLiteral("2.5l");
    h.cant(2, false);
    EXPECT_EQ(h.cantR1, QStringLiteral("1.5L"));
    EXPECT_EQ(h.cantR2, QStringLiteral("2.5L"));
}

// A cantilever's effective length worked with its own length: 0 is full restraint, as typed;
// below 0 it is no effective length, not checked, and the cantilever fails (2.0 m, by hand).
TEST(CantileverBucklingTest, EffectiveLengthBelowZeroFails)
{
    {
        CantileverAlone h(test::k305x165x40);
        h.cantR2 = QStringLiteral("0.5-0.5L"); // 0.5 - 0.5 x 2.0000 = -0.50 m
        h.cant(2, true);
        EXPECT_TRUE(h.fail.contains(fmBuckling));
        EXPECT_TRUE(
            h.printed(QStringLiteral("Effective length (L<\\>E</>) = 0.5-0.5L = -0.50m: less than 0 m is "
                                     "no effective length - lateral-torsional buckling not checked "
                                     "<e>FAIL<->")))
            << qPrintable(h.print.join(QLatin1Char('\n')));
        EXPECT_FALSE(h.printed(QStringLiteral("Cantilever has full lateral restraint")));
        CantileverAlone quick(test::k305x165x40);
        quick.cantR2 = h.cantR2;
        quick.cant(2, false);
        EXPECT_TRUE(quick.fail.contains(fmBuckling));
    }
    CantileverAlone h(test::k305x165x40);
    h.cantR2 = QStringLiteral("1-0.5L"); // 1 - 0.5 x 2.0000 = 0: full restraint
    h.cant(2, true);
    EXPECT_FALSE(h.fail.contains(fmBuckling));
    EXPECT_TRUE(h.printed(QStringLiteral("Cantilever has full lateral restraint")));
}

TEST(CantileverBucklingTest, ClassThreeTakesBetaWAndSxEff)
{
    // 152x152x23 UC S275, 1.2 m, "2.5L": LE 3.0 m as the class 3 span above: Mb 38.37 kNm.
    CantileverAlone h(test::k152x152x23);
    h.loads.SetSpan(0);
    h.loads.ZapLoads();
    h.loads.AddLoad(test::LoadRec('P', duDead, "1", "1.2"));
    h.loads.RedoAll();
    h.printFullPbCalc = true;
    h.cant(2, true);
    EXPECT_FALSE(h.printedStarting(QStringLiteral("Equivalent slenderness = 58.2<!><*>b<-><\\>w</> = 0.968"))
                     .isEmpty())
        << qPrintable(h.print.join(QLatin1Char('\n')));
    const QString mb = h.printedStarting(
        QStringLiteral("Buckling resistance moment, M<\\>b</> = 176 x 217.7/1000 = 38.4 kNm"));
    EXPECT_FALSE(mb.isEmpty());
}

TEST(CantileverBucklingTest, TwinMembersAndCantileverOfASpan)
{
    LtbHarness h(test::k305x165x40);
    h.members = 2;
    h.loads.SetOwnerId(1);
    h.loads.SetSpan(6);
    h.loads.AddLoad(test::LoadRec('U', duDead, "1"));
    h.loads.AddLoad(test::LoadRec('P', duDead, "10", "-2"));
    h.loads.RedoAll();
    h.cant(1, true);
    EXPECT_TRUE(h.printed(QString(QChar(31)) + QChar(5) + QStringLiteral("<h><c>- Cantilever at R1 -")));
    EXPECT_TRUE(h.disp.contains(QStringLiteral("<h><c>- Cantilever at R1 -")));
    // Root moment 1.4 x 10 x 2 + 1.4 x 1 x 2^2/2 = 30.8 kNm; Mb of two members 2 x 79.5.
    EXPECT_FALSE(
        h.printedStarting(QStringLiteral("Buckling resistance moment, M<\\>b</> = 2 x 623 x ")).isEmpty());
    EXPECT_FALSE(
        h.printedStarting(
             QStringLiteral("Buckling resistance moment, M<\\>b</> = 2 x 623 x 127.6/1000 = 159 kNm"))
            .isEmpty());
}

TEST(CantileverBucklingTest, HollowCantileverBeyondItsLimitFails)
{
    // 200x100x6.3 RHS S355, 1.2 m with "9.2L": LE 11.04 m, 1104/4.14 = 266.7 >= 263.4.
    LtbHarness h(test::k200x100x6_3RHS, TStlGrade::S355);
    h.loads.SetOwnerId(1);
    h.loads.SetSpan(0);
    h.loads.AddLoad(test::LoadRec('P', duDead, "1", "1.2"));
    h.loads.RedoAll();
    h.cantR2 = QStringLiteral("9.2L");
    h.cant(2, false);
    EXPECT_TRUE(h.fail.contains(fmBuckling));
    h.fail.clear();
    h.cant(2, true);
    EXPECT_TRUE(h.fail.contains(fmBuckling));
    EXPECT_FALSE(
        h.printedStarting(QStringLiteral("Lateral torsional buckling not checked: L<\\>E</>/r<\\>y</> = 267"))
            .isEmpty())
        << qPrintable(h.print.join(QLatin1Char('\n')));
    // Within the limit nothing fails, and the buckling part says why no check is needed (with the
    // slenderness it rests on), with or without the full working.
    LtbHarness ok(test::k200x100x6_3RHS, TStlGrade::S355);
    ok.loads.SetOwnerId(1);
    ok.loads.SetSpan(0);
    ok.loads.AddLoad(test::LoadRec('P', duDead, "1", "1.2"));
    ok.loads.RedoAll();
    ok.cant(2, true);
    EXPECT_FALSE(ok.fail.contains(fmBuckling));
    EXPECT_EQ(
        ok.print.last(),
        QStringLiteral("<n>Check for lateral torsional buckling not required when L<\\>E</>/r<\\>y</> <= 263 "
                       "(Table 15)"));
}

} // namespace
} // namespace vt
