#include "steelbeam/WebBearing.h"

#include "core/NumberLocale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace vt
{
namespace
{

// Section dimensions (SCI tables), S275 (T <= 16 mm: p_y = 275 N/mm2).
struct Web {
    float t, T, r, d;
};
constexpr Web k457x191x67{8.5f, 12.7f, 10.2f, 407.6f};
constexpr Web k305x165x40{6.0f, 10.2f, 8.9f, 265.2f};

WebCheckInput input(const Web& w, float R1, float R2)
{
    WebCheckInput in;
    in.R1 = R1;
    in.R2 = R2;
    in.checkR1 = in.checkR2 = true;
    in.t = w.t;
    in.T = w.T;
    in.r = w.r;
    in.d = w.d;
    in.dOverT = w.d / w.t;
    in.pyw = 275.0f;
    return in;
}

QString tag5()
{
    return QString(QChar(31)) + QChar(5);
}

class WebBearingTest : public ::testing::Test
{
protected:
    void SetUp() override { SetNumberLocale(NumberLocale::english()); }
};

// The load checked and printed is the beam's reaction as it worked it, printed as its one figure
// on the beam's pages (the decimals the beam gives, reactDecimals): 20.05 kN prints 20.05, where its
// single-precision copy (20.0499992...) would round to 20.0 at one decimal; twin members share 40.1
// kN: the reaction 40.10 and each member's share in the report number format, 40.10/2 = 20.1 kN.
TEST_F(WebBearingTest, TheLoadIsTheReactionAsWorked)
{
    const struct {
        double R;
        int members;
        int decimals; // the reaction's figure on the beam's pages
        const char* line;
    } rows[] = {
        {20.05, 1, 2, "Check unstiffened web capacity with load of 20.05 kN"},
        {-20.05, 1, 2, "Load -20.05 kN is upward"},
        {40.1, 2, 2, "Check unstiffened web capacity with load of 40.10/2 = 20.1 kN"},
        {0.8, 1, 3, "Check unstiffened web capacity with load of 0.800 kN"},
        {40.1234, 2, 2, "Check unstiffened web capacity with load of 40.12/2 = 20.1 kN"},
    };
    for (const auto& row : rows) {
        WebCheckInput in = input(k457x191x67, 0.0f, 0.0f);
        in.R1 = in.R2 = in.R1Least = in.R2Least = row.R;
        in.members = row.members;
        in.reactDecimals = {row.decimals, row.decimals};
        const WebCheckResult r = WebBearingBuckling(in, true);
        EXPECT_TRUE(r.lines.join(QLatin1Char('\n')).contains(QString::fromLatin1(row.line)))
            << qPrintable(r.lines.join(QLatin1Char('\n')));
    }
}

TEST_F(WebBearingTest, ConstantsAndStiffBearingOf457UB)
{
    // C2 = 275 x 8.5/1000 = 2.3375; C1 = 2 x (12.7 + 10.2) x 2.3375 = 107.06;
    // C4 = 171.875 x 8.5^3/407.6 = 258.96. F = 114 kN: b1 = 32 mm (31 mm gives Px = 113.7):
    // Pw = 107.06 + 32 x 2.3375 = 181.86; K = 16/(1.4 x 407.6) + 0.5 = 0.528; Px = 0.528 sqrt(258.96 x
    // 181.86) = 114.6
    const WebCheckResult r = WebBearingBuckling(input(k457x191x67, 114.0f, 114.0f), true);
    ASSERT_TRUE(r.checked);
    EXPECT_NEAR(r.C2, 2.3375f, 1e-5f);
    EXPECT_NEAR(r.C4, 258.96f, 0.01f);
    EXPECT_EQ(r.first, 1);
    EXPECT_EQ(r.last, 1); // equal reactions on a simple span: R1 stands for both
    const WebEndResult& e = r.ends[0];
    EXPECT_NEAR(e.C1, 107.06f, 0.01f);
    EXPECT_EQ(e.b1, 32.0f);
    EXPECT_NEAR(e.Pw, 181.86f, 0.01f);
    EXPECT_NEAR(e.K, 0.528f, 0.0005f);
    EXPECT_NEAR(e.Px, 114.6f, 0.05f);
    EXPECT_NEAR(r.qaCapR1, e.Px, 1e-4f);
    EXPECT_EQ(r.qaCapR2, r.qaCapR1);
    EXPECT_FALSE(r.fails);

    const QStringList expected{
        QStringLiteral("<\u00BD>"),
        tag5() + QStringLiteral("<e>Web capacity"),
        QString(),
        QStringLiteral("!2"),
        tag5() + QStringLiteral("Check unstiffened web capacity with load of 114.00 kN"),
        QStringLiteral("<!>C1 = 107 kN;  C2 = 2.34 kN/mm;  C4 = 259;  K = min{0.5+(a<\\>e</>/1.4d),1.0};  "
                       "p<\\>yw</> = 275N/mm<2>"),
        QStringLiteral("<!><I>For derivation of C factors see SCI Steelwork Design Guide to BS5950-1:2000 "
                       "6th ed. (P325)"),
        QString(),
        tag5() +
            QStringLiteral("<!>Minimum required stiff bearing length, b<\\>1</> = 32mm:  a<\\>e</> = 16mm; "
                           "d = 407.6mm ; K = 0.528"),
        QStringLiteral("<!>Bearing capacity, P<\\>w</> = C1 + b<\\>1</>.C2 = 107 + 32 x 2.34 = 182 kN"),
        QStringLiteral(
            "<!>Buckling capacity, P<\\>x</>  = K<`>(C4.P<\\>w</>) = 0.528<`>(259 x 182) = 115 kN<*> \u00AC"),
        QStringLiteral("!0,0"),
    };
    EXPECT_EQ(r.lines, expected);
}

TEST_F(WebBearingTest, StiffBearingLengthsOf305UB)
{
    // 305x165x40 UB: C2 = 1.65, C1 = 2 x 19.1 x 1.65 = 63.03 (k = 5 at a cantilever: 157.6),
    // C4 = 171.875 x 6^3/265.2 = 139.99.
    struct Case {
        const char* source;
        float R;
        bool cantAtR1;
        float b1;
    };
    const Case cases[] = {
        // b = 19: Pw = 94.38, K = 0.5256, Px = 60.4 (b = 18: 59.7)
        {"60 kN, end support", 60.0f, false, 19.0f},
        // b = 156: Pw = 320.4, K = 0.7101, Px = 150.4 (b = 155: 149.7)
        {"150 kN, end support", 150.0f, false, 156.0f},
        // k = 5, K = 1.0: b = 2: Px = sqrt(139.99 x 160.9) = 150.1 (b = 1: 149.3)
        {"150 kN, cantilever support", 150.0f, true, 2.0f},
        // C1 alone carries the load: b1 = 0 when Px(0) = 0.5 sqrt(139.99 x 63.03) = 46.97 suffices
        {"40 kN, end support", 40.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        WebCheckInput in = input(k305x165x40, c.R, c.R);
        in.cantAtR1 = c.cantAtR1;
        const WebCheckResult r = WebBearingBuckling(in, true);
        EXPECT_EQ(r.ends[0].b1, c.b1) << c.source;
        if (c.cantAtR1) {
            EXPECT_EQ(r.ends[0].K, 1.0f) << c.source;
            EXPECT_EQ(r.last, 2) << c.source; // a cantilever: both ends checked
            EXPECT_TRUE(r.lines.contains(QStringLiteral("!14,18"))) << c.source;
        }
    }
    // b1 = 0: the bearing line shows Pw = C1 without the expansion.
    const WebCheckResult small = WebBearingBuckling(input(k305x165x40, 40.0f, 40.0f), true);
    EXPECT_TRUE(
        small.lines.contains(QStringLiteral("<!>Bearing capacity, P<\\>w</> = C1 + b<\\>1</>.C2 = 63.0 kN")));
}

TEST_F(WebBearingTest, SearchMatchesTryingEveryMillimetre)
{
    const float C2 = 1.65f, C1 = 63.03f, C4 = 139.99f, d = 265.2f;
    for (float F = 0.0f; F <= 400.0f; F += 7.3f) {
        for (bool cont : {false, true}) {
            int b = 0;
            for (;; ++b) {
                const float Pw = C1 + static_cast<float>(b) * C2;
                const float K =
                    cont ? 1.0f : std::min(static_cast<float>(b) / 2.0f / (1.4f * d) + 0.5f, 1.0f);
                if (!(F > K * std::sqrt(C4 * Pw)))
                    break;
            }
            EXPECT_EQ(MinStiffBearing(F, C1, C2, C4, d, cont, 0), b) << F;
        }
    }
    // A load that is not a number ends the search at once.
    EXPECT_EQ(MinStiffBearing(std::numeric_limits<float>::quiet_NaN(), C1, C2, C4, d, false, 0), 0);
}

TEST_F(WebBearingTest, LoadLineVariants)
{
    // Twin members, R1 120 kN: 120.00/2 = 60.0 per member (the reaction as the load sheet prints it).
    WebCheckInput twin = input(k305x165x40, 120.0f, 120.0f);
    twin.members = 2;
    EXPECT_EQ(WebBearingBuckling(twin, true).lines[4],
              tag5() + QStringLiteral("Check unstiffened web capacity with load of 120.00/2 = 60.0 kN"));

    // Unequal reactions: both ends, labelled R1: and R2:, both C1 shown only when they differ.
    WebCheckInput both = input(k305x165x40, 60.0f, 150.0f);
    const WebCheckResult rb = WebBearingBuckling(both, true);
    EXPECT_EQ(rb.lines[4],
              tag5() +
                  QStringLiteral("Check unstiffened web capacities with loads of 60.00 kN and 150.00 kN"));
    EXPECT_TRUE(rb.lines[5].startsWith(QStringLiteral("<!>C1 = 63.0 kN;  C2 = 1.65 kN/mm;")));
    EXPECT_TRUE(rb.lines[8].startsWith(
        tag5() + QStringLiteral("R1: Minimum required stiff bearing length, b<\\>1</> = 19mm")));
    EXPECT_TRUE(rb.lines[12].startsWith(
        tag5() + QStringLiteral("R2: Minimum required stiff bearing length, b<\\>1</> = 156mm")));
    EXPECT_NEAR(rb.qaCapR2, std::min(rb.ends[1].Pw, rb.ends[1].Px), 1e-4f);

    WebCheckInput lh = both;
    lh.cantAtR1 = true;
    EXPECT_TRUE(WebBearingBuckling(lh, true).lines[5].startsWith(QStringLiteral("<!>C1 = 158/63.0 kN;")));

    WebCheckInput onlyR1 = both;
    onlyR1.checkR2 = false;
    const WebCheckResult r1 = WebBearingBuckling(onlyR1, true);
    EXPECT_EQ(r1.last, 1);
    EXPECT_EQ(r1.lines[4],
              tag5() + QStringLiteral("Check unstiffened R1 web capacity with load of 60.00 kN"));

    WebCheckInput onlyR2 = both;
    onlyR2.checkR1 = false;
    const WebCheckResult r2 = WebBearingBuckling(onlyR2, true);
    EXPECT_EQ(r2.first, 2);
    EXPECT_EQ(r2.lines[4],
              tag5() + QStringLiteral("Check unstiffened R2 web capacity with load of 150.00 kN"));
    EXPECT_EQ(r2.qaCapR1, 0.0f);
}

TEST_F(WebBearingTest, OnlyR2AskedWithEqualReactionsChecksR2)
{
    // Equal reactions would let R1 stand for both; with only R2 asked for, R2 itself is checked
    // rather than nothing at all.
    WebCheckInput in = input(k305x165x40, 150.0f, 150.0f);
    in.checkR1 = false;
    const WebCheckResult r = WebBearingBuckling(in, true);
    EXPECT_EQ(r.first, 2);
    EXPECT_EQ(r.last, 2);
    EXPECT_EQ(r.ends[1].b1, 156.0f);
    EXPECT_GT(r.qaCapR2, 149.9f);
    EXPECT_TRUE(
        r.lines.contains(tag5() + QStringLiteral("<!>Minimum required stiff bearing length, b<\\>1</> = "
                                                 "156mm:  a<\\>e</> = 78mm; d = 265.2mm ; K = 0.710")));
}

TEST_F(WebBearingTest, BearingProvidedShorterThanB1FailsTheWeb)
{
    // 305x165x40, 150 kN at each end: b1 = 156 mm. A padstone 100 mm wide under R1 is too short,
    // 215 mm is enough.
    WebCheckInput in = input(k305x165x40, 150.0f, 150.0f);
    in.bearingProvided = {100, 0};
    const WebCheckResult shortPad = WebBearingBuckling(in, true);
    EXPECT_TRUE(shortPad.fails);
    EXPECT_TRUE(shortPad.lines.contains(QStringLiteral(
        "Stiff bearing provided at R1 = 100mm < b<\\>1</> = 156mm: web capacity inadequate <e>FAIL<->")));
    // The trial passes of the selection see the failure as well.
    EXPECT_TRUE(WebBearingBuckling(in, false).fails);
    EXPECT_TRUE(WebBearingBuckling(in, false).lines.isEmpty());

    in.bearingProvided = {215, 0};
    EXPECT_FALSE(WebBearingBuckling(in, true).fails);

    // R1 stands for both ends: the plate under R2 is compared too.
    in.bearingProvided = {215, 100};
    const WebCheckResult r2Short = WebBearingBuckling(in, true);
    EXPECT_TRUE(r2Short.fails);
    EXPECT_TRUE(r2Short.lines.contains(QStringLiteral(
        "Stiff bearing provided at R2 = 100mm < b<\\>1</> = 156mm: web capacity inadequate <e>FAIL<->")));

    // An end whose web check is off stays advisory.
    in.checkR2 = false;
    EXPECT_FALSE(WebBearingBuckling(in, true).fails);
}

// A cantilever beyond the support is credited with the web it has (BS 5950-1 4.5.2.1: n = 2 +
// 0.6 be/k, at most 5, k = T + r; 4.5.3.1: K = (ae + 0.7d)/1.4d, at most 1.0, ae the run-on past the
// reaction). 305x165x40 UB S275 at 150 kN: k = 19.1, C2 = 1.65, C4 = 139.99, 0.7d = 185.6 mm.
// Fault pinned: every cantilever, however short, took P325's n = 5 and K = 1.0 (b1 = 2 mm).
TEST_F(WebBearingTest, ShortCantileverIsCreditedWithTheWebItHas)
{
    struct Case {
        const char* source;
        float runOn; // mm; 0: not given
        float b1, n, K;
        bool working; // the clause's working is printed
    };
    const Case cases[] = {
        // be = 1000 - 1 = 999 -> n = 5, ae > 0.7d -> K = 1: Px(2) = sqrt(139.99 x 160.88) = 150.07
        {"1000 mm: as P325", 1000.0f, 2.0f, 5.0f, 1.0f, false},
        {"length not given: as P325", 0.0f, 2.0f, 5.0f, 1.0f, false},
        // K = 0.5 + 150/371.28 = 0.9040; n = 5 (be 138); b = 24: Pw = 157.58 + 39.6 = 197.18,
        // Px = 0.904 sqrt(139.99 x 197.18) = 150.19 (b = 23: 149.56)
        {"150 mm: K = 0.904", 150.0f, 24.0f, 5.0f, 0.904f, true},
        // K = 0.7693; b = 95: be = 52.5, n = 2 + 0.6 x 52.5/19.1 = 3.649, C1 = 115.0, Pw = 271.76,
        // Px = 0.7693 sqrt(139.99 x 271.76) = 150.06 (b = 94: 149.74)
        {"100 mm: n = 3.65, K = 0.769", 100.0f, 95.0f, 3.649f, 0.769f, true},
        // K = 0.5808; past b = 60 the stiff bearing reaches the end: n = 2; b = 251: Pw = 63.03 +
        // 414.15 = 477.18, Px = 0.5808 sqrt(139.99 x 477.18) = 150.11 (b = 250: 149.85)
        {"30 mm: n = 2, K = 0.581", 30.0f, 251.0f, 2.0f, 0.581f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        WebCheckInput in = input(k305x165x40, 150.0f, 150.0f);
        in.cantAtR1 = true;
        in.cantLen = {c.runOn, 0.0f};
        const WebCheckResult r = WebBearingBuckling(in, true);
        const WebEndResult& e = r.ends[0];
        EXPECT_EQ(e.b1, c.b1);
        EXPECT_NEAR(e.n, c.n, 0.001f);
        EXPECT_NEAR(e.K, c.K, 0.0005f);
        EXPECT_GE(std::min(e.Pw, e.Px), 150.0f);
        EXPECT_EQ(e.shortRunOn, c.working);
        const bool printed = std::any_of(r.lines.begin(), r.lines.end(), [](const QString& l) {
            return l.startsWith(QStringLiteral("<!>The beam runs on"));
        });
        EXPECT_EQ(printed, c.working);
        // R2, an end support, is as before: b1 = 156 mm.
        EXPECT_EQ(r.ends[1].b1, 156.0f);
    }
    WebCheckInput in = input(k305x165x40, 150.0f, 150.0f);
    in.cantAtR1 = true;
    in.cantLen = {100.0f, 0.0f};
    EXPECT_TRUE(WebBearingBuckling(in, true).lines.contains(QStringLiteral(
        "<!>The beam runs on 100mm past R1: b<\\>e</> = 100 - 95/2 = 52.5mm; n = 2 + 0.6 x "
        "52.5/19.1 = 3.65 (BS 5950-1 4.5.2.1, k = T + r); a<\\>e</> = 100mm < 0.7d = 185.6mm: K = "
        "0.5 + 100/(1.4 x 265.2) = 0.769 (4.5.3.1)")));
}

// The run-on and the 0.7d it is compared with are printed with the digits that tell them apart
// (0.7 x 265.2 = 185.64 mm), the run-on with the same digits wherever the line prints it.
TEST_F(WebBearingTest, RunOnIsPrintedBesideTheLimitItIsComparedWith)
{
    struct Case {
        float runOn;
        const char* relation;
    };
    const Case cases[] = {
        {100.0f, "; a<\\>e</> = 100mm < 0.7d = 185.6mm: K = 0.5 + 100/(1.4 x 265.2)"},
        {185.0f, "; a<\\>e</> = 185mm < 0.7d = 185.6mm: K = 0.5 + 185/(1.4 x 265.2)"},
        // 185.6 and 185.64 read alike to one decimal.
        {185.6f, "; a<\\>e</> = 185.6mm < 0.7d = 185.64mm: K = 0.5 + 185.6/(1.4 x 265.2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runOn);
        WebCheckInput in = input(k305x165x40, 150.0f, 150.0f);
        in.cantAtR1 = true;
        in.cantLen = {c.runOn, 0.0f};
        const QStringList lines = WebBearingBuckling(in, true).lines;
        const auto at = std::find_if(lines.begin(), lines.end(), [](const QString& l) {
            return l.startsWith(QStringLiteral("<!>The beam runs on"));
        });
        ASSERT_NE(at, lines.end());
        EXPECT_TRUE(at->contains(QString::fromUtf8(c.relation))) << qPrintable(*at);
    }
    // At 0.7d and beyond, K = 1.0 and no relation is printed.
    WebCheckInput in = input(k305x165x40, 150.0f, 150.0f);
    in.cantAtR1 = true;
    in.cantLen = {185.7f, 0.0f};
    for (const QString& l : WebBearingBuckling(in, true).lines)
        EXPECT_FALSE(l.contains(QStringLiteral("0.7d"))) << qPrintable(l);
}

// A bearing under a cantilever support shorter than half its width: the beam's end stops on it and
// only half the width and the run-on bear.
// 305x165x40 UB, 150 kN, 30 mm cantilever beyond R1: b1 = 251 mm (above); a padstone w wide gives
// w/2 + 30 under the flange, so 2 x (251 - 30) = 442 mm is the least that serves.
// 203x203x46 UC (t 7.2, T 11, r 10.2, d 160.8; C2 = 1.98, C4 = 171.875 x 7.2^3/160.8 = 398.96), 200 kN,
// 40 mm cantilever: K = 0.5 + 40/(1.4 x 160.8) = 0.6777; b = 63: be = 40 - 31.5 = 8.5, n = 2 + 0.6 x
// 8.5/21.2 = 2.241, Pw = 94.05 + 124.74 = 218.79, Px = 0.6777 sqrt(398.96 x 218.79) = 200.2 (b = 62:
// 199.6); the run-on covers half of 63 mm, so 63 mm serves. (P325's n = 5 and K = 1.0 needed none.)
TEST_F(WebBearingTest, StiffBearingIsWhatTheBeamsEndCovers)
{
    constexpr Web k203x203x46{7.2f, 11.0f, 10.2f, 160.8f};
    struct Case {
        const char* source;
        Web web;
        float R, runOn;
        int width;
        float b1, widthFor;
        bool fails;
    };
    const Case cases[] = {
        {"305 UB, 500 mm: 250 + 30 = 280 under the flange", k305x165x40, 150.0f, 30.0f, 500, 251.0f, 442.0f,
         false},
        {"305 UB, 442 mm: 221 + 30 = 251, at the limit", k305x165x40, 150.0f, 30.0f, 442, 251.0f, 442.0f,
         false},
        {"305 UB, 441 mm: 220.5 + 30 = 250.5 < 251", k305x165x40, 150.0f, 30.0f, 441, 251.0f, 442.0f, true},
        {"305 UB, 260 mm: 130 + 30 = 160; credited as 260 before", k305x165x40, 150.0f, 30.0f, 260, 251.0f,
         442.0f, true},
        {"203 UC, 100 mm: 50 + 40 = 90", k203x203x46, 200.0f, 40.0f, 100, 63.0f, 63.0f, false},
        {"203 UC, 63 mm: all of it, at the limit", k203x203x46, 200.0f, 40.0f, 63, 63.0f, 63.0f, false},
        {"203 UC, 62 mm < 63", k203x203x46, 200.0f, 40.0f, 62, 63.0f, 63.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        WebCheckInput in = input(c.web, c.R, c.R);
        in.cantAtR1 = true;
        in.cantLen = {c.runOn, 0.0f};
        in.bearingProvided = {c.width, 0};
        const WebCheckResult r = WebBearingBuckling(in, true);
        EXPECT_EQ(r.ends[0].b1, c.b1);
        EXPECT_EQ(r.fails, c.fails);
        EXPECT_EQ(r.widthFor[0], c.widthFor);
    }
    WebCheckInput in = input(k305x165x40, 150.0f, 150.0f);
    in.cantAtR1 = true;
    in.cantLen = {30.0f, 0.0f};
    in.bearingProvided = {441, 0};
    EXPECT_TRUE(WebBearingBuckling(in, true).lines.contains(
        QStringLiteral("Stiff bearing provided at R1 = 250.5mm (the beam runs on 30mm past R1: its flange "
                       "covers 220.5 + 30 = 250.5mm of the 441mm bearing) < b<\\>1</> = 251mm: web capacity "
                       "inadequate <e>FAIL<->")));
    // A cantilever longer than half the width: the whole width is under the flange.
    in.cantLen = {400.0f, 0.0f};
    in.bearingProvided = {100, 0};
    const WebCheckResult longer = WebBearingBuckling(in, true);
    EXPECT_EQ(StiffBearingCovered(WebEndGeometry{true, 400.0f, 19.1f, 265.2f}, 100.0f), 100.0f);
    EXPECT_FALSE(longer.fails) << longer.ends[0].b1;
}

TEST_F(WebBearingTest, NotCheckedAndNotANumber)
{
    WebCheckInput channel = input(k305x165x40, 60.0f, 60.0f);
    channel.channelOrHollow = true;
    const WebCheckResult rc = WebBearingBuckling(channel, false);
    EXPECT_FALSE(rc.checked);
    EXPECT_EQ(rc.lines,
              (QStringList{QString(), QStringLiteral("Web buckling and crushing have not been checked")}));

    WebCheckInput none = input(k305x165x40, 60.0f, 60.0f);
    none.checkR1 = none.checkR2 = false;
    EXPECT_EQ(WebBearingBuckling(none, true).lines.size(), 2);

    // A reaction that is not a number fails the web with a line of its own.
    WebCheckInput nan = input(k305x165x40, std::numeric_limits<float>::quiet_NaN(), 60.0f);
    const WebCheckResult rn = WebBearingBuckling(nan, true);
    EXPECT_TRUE(rn.fails);
    EXPECT_TRUE(
        rn.lines.contains(tag5() + QStringLiteral("R1: Reaction at R1 is not a number: web capacity not "
                                                  "checked <e>FAIL<->")))
        << rn.lines.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace vt
