#include "steelbeam/WebBearing.h"

#include "core/NumberLocale.h"

#include <gtest/gtest.h>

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
        tag5() + QStringLiteral("Check unstiffened web capacity with load of 114 kN"),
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
    // Twin members, R1 120 kN: 120/2 = 60.0 per member.
    WebCheckInput twin = input(k305x165x40, 120.0f, 120.0f);
    twin.members = 2;
    EXPECT_EQ(WebBearingBuckling(twin, true).lines[4],
              tag5() + QStringLiteral("Check unstiffened web capacity with load of 120/2 = 60.0 kN"));

    // Unequal reactions: both ends, labelled R1: and R2:, both C1 shown only when they differ.
    WebCheckInput both = input(k305x165x40, 60.0f, 150.0f);
    const WebCheckResult rb = WebBearingBuckling(both, true);
    EXPECT_EQ(rb.lines[4],
              tag5() + QStringLiteral("Check unstiffened web capacities with loads of 60.0 kN and 150 kN"));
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
    EXPECT_EQ(r1.lines[4], tag5() + QStringLiteral("Check unstiffened R1 web capacity with load of 60.0 kN"));

    WebCheckInput onlyR2 = both;
    onlyR2.checkR1 = false;
    const WebCheckResult r2 = WebBearingBuckling(onlyR2, true);
    EXPECT_EQ(r2.first, 2);
    EXPECT_EQ(r2.lines[4], tag5() + QStringLiteral("Check unstiffened R2 web capacity with load of 150 kN"));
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
