// Checks 4 to 7 and 10 of a beam framing into a supporting beam's web, by hand calculation.
// Supported 254x146x31 UB (D 251.4, B 146.1, t 6.0, T 8.6, r 7.6); supporting 406x178x54 UB
// (D 402.6, B 177.7, t 7.7, T 10.9, r 10.2, d 360.4); S275 throughout.

#include "ConnTestSupport.h"

namespace vt::test
{
namespace
{

constexpr double kNotchTol = 0.05;

TEST_F(ConnTest, NotchedCleatsIntoABeamWebRestrained)
{
    auto c = NotchedCleats(1);
    c->Check();
    // Notch: length (177.7 - 7.7)/2 + 6 = 91 -> 91 + 1 - 10 = 82; depth Trunc(10.9 + 10.2 + 2) = 23.
    EXPECT_EQ(c->Data.NL, 82);
    EXPECT_EQ(c->Data.NDT, 23);
    EXPECT_EQ(c->Data.NDB, 0);
    EXPECT_TRUE(c->PrintLines.contains(QStringLiteral("Notch length raised from 0 to 82mm")));
    EXPECT_TRUE(c->PrintLines.contains(QStringLiteral("Notch depth (top) raised from 0 to 23mm")));
    // Check 4: Av = (251.4 - 23) x 6 = 1370.4; Pv = 226.12; Av,net = 1106.4, Pv,net = 255.58;
    // block shear Lv = 62 + 70 = 132, Lt = 40: (132 + 1.2 x (40 - 11)) x 0.99 = 165.13.
    EXPECT_NEAR(c->Check4.Pv, 226.12, 0.005);
    EXPECT_NEAR(c->Check4.Pvnet, 255.58, 0.005);
    EXPECT_NEAR(c->Check4.Pr, 165.13, 0.005);
    EXPECT_NEAR(c->Ult[4], 165.13, kNotchTol);
    // Check 5: tee of the bottom flange and 219.8 of web: Zn = 82.77 cm3, McN = 22.76 kNm; the
    // interaction 1.5 McN sqrt(1 - (q/226.12)^2) >= q x 0.092 holds first at 193.0 kN.
    EXPECT_NEAR(c->Zn, 82.77, 0.005);
    EXPECT_NEAR(c->Notch.McN, 22.76, 0.005);
    EXPECT_NEAR(c->Ult[5], 193.0, kNotchTol);
    // Check 6: D/t = 41.9 <= 54.3: limits D x D/2 = 251.4 x 125.7, notch 82 x 23 inside.
    EXPECT_NEAR(c->Notch.lengthLimit, 251.4, 1e-4);
    EXPECT_NEAR(c->Notch.depthLimit, 125.7, 1e-4);
    EXPECT_EQ(c->Ult[6], kUltSatisfied);
    EXPECT_EQ(c->Ult[7], kUltNA);
    EXPECT_FALSE(c->FlagModes.contains(fmFurtherCheck));
    // Check 10 in the supporting web: at = min(45 + 40, 100) = 85; ab = min(402.6 - 155, 106/2,
    // 100) = 53; Av = 208 x 7.7; 2 x min(264.26, 291.71, 2 x 7.7 x 20 x 460/1000 = 141.68).
    EXPECT_DOUBLE_EQ(c->Check10.at, 85);
    EXPECT_DOUBLE_EQ(c->Check10.ab, 53);
    EXPECT_NEAR(c->Ult[10], 283.36, kNotchTol);
    EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral("Further checking is needed if this web supports")));
    EXPECT_NEAR(c->UltLoad, 63.31, kNotchTol);
}

TEST_F(ConnTest, NotchStabilityOutsideTheSimpleRulesNeedsAFurtherCheck)
{
    // Not restrained: checks 6 and 7 cannot be cleared; flagged, never shown as OK, never governing.
    auto c = NotchedCleats(4);
    EXPECT_TRUE(c->Check());
    EXPECT_EQ(c->Ult[6], kUltFurtherCheck);
    EXPECT_EQ(c->Ult[7], kUltFurtherCheck);
    EXPECT_TRUE(c->FlagModes.contains(fmFurtherCheck));
    EXPECT_EQ(FailModeText(fmFurtherCheck), QStringLiteral("further check required"));
    EXPECT_TRUE(
        Contains(c->PrintLines, QStringLiteral("<!>6<!>Local stability of notched beam<!>Further check")));
    EXPECT_TRUE(
        c->PrintLines.contains(QStringLiteral("<e>Further check required:<-> check 6 (Local stability of "
                                              "notched beam), check 7 (Overall stability of notched beam)")));
    EXPECT_EQ(c->GovCheck, 2);

    // Restrained, notch 260 long: beyond the length limit D = 251.4.
    auto longNotch = NotchedCleats(1);
    longNotch->Data.NL = 260;
    longNotch->Check();
    EXPECT_EQ(longNotch->Ult[6], kUltFurtherCheck);
    EXPECT_EQ(longNotch->Ult[7], kUltNA);
    EXPECT_TRUE(Contains(longNotch->PrintLines,
                         QStringLiteral("Notch dimensions are outside Check 6 limits of 251 x 126mm")));
    // Check 5 with the lever arm 0.27 m: Vm = 22.76/0.27 = 84.30 < 0.75 PvN, so the search
    // stops at the first trial below 84.3: 84.2 kN.
    EXPECT_NEAR(longNotch->Ult[5], 84.2, 1e-9);
}

TEST_F(ConnTest, MomentCapacityAtANotch)
{
    // 305x165x40 UB: D 303.4, B 165.0, t 6.0, T 10.2. Top notch 40: a tee of the flange and
    // 253.2 of web, Zn = 112.25 cm3. Notched 40 top and bottom: 6.0 x 223.4^2/6000 = 49.91 cm3.
    const struct {
        const char* source;
        int ndt, ndb;
        double zn;
    } rows[] = {{"tee, hand calculation", 40, 0, 112.25},
                {"web rectangle t h^2/6", 40, 40, 49.91},
                {"no notch: Zx of the section", 0, 0, 560.49}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        auto c = Cleats();
        c->BeamStlSec = FindSection(QStringLiteral("305x165x40 UB"));
        ASSERT_NE(c->BeamStlSec, nullptr);
        c->BeamPy = 275;
        c->Data.NDT = r.ndt;
        c->Data.NDB = r.ndb;
        const double mc = c->MomCapAtNotch();
        EXPECT_NEAR(c->Zn, r.zn, 0.01);
        EXPECT_NEAR(mc, 275 * r.zn / 1000, 0.005);
    }
}

TEST_F(ConnTest, SupportWebLengthBelowTheBoltGroup)
{
    // Supporting beam web D 300: ab = min(300 - (20 + 40 + (n - 1) x 70), g/2, 5d), g/2 >= 100.
    auto sup = CreateStlSection(QLatin1Char('B'));
    sup->Depth = 300;
    sup->WebT = 8;
    sup->FlangeT = 12;
    const struct {
        const char* source;
        int n;
        double ab;
    } rows[] = {{"n 3: 300 - 200 = 100", 3, 100}, {"n 4: 300 - 270 = 30", 4, 30}, {"n 5: none left", 5, 0}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        auto c = Cleats();
        c->Check(); // sections and strengths
        c->SupStlSec = sup.get();
        c->Data.ConnTo = cnBeamWeb;
        c->Data.Bolt.No = static_cast<std::uint16_t>(r.n);
        c->Data.PlateLen = 80 + (r.n - 1) * 70; // e1 = 40
        c->Data.Offset = 100;                   // g/2 = 100 + t/2
        c->CheckSupportLocalCapacity();
        EXPECT_DOUBLE_EQ(c->Check10.at, 60);
        EXPECT_DOUBLE_EQ(c->Check10.ab, r.ab);
    }
    // A column web: 5d above and below, as for a flange.
    auto c = Cleats();
    c->Check();
    c->Data.ConnTo = cnStnWeb;
    c->CheckSupportLocalCapacity();
    EXPECT_DOUBLE_EQ(c->Check10.at, 100);
    EXPECT_DOUBLE_EQ(c->Check10.ab, 100);
    EXPECT_NEAR(c->Check10.ts, 7.2, 1e-5);
}

TEST_F(ConnTest, BeamToColumnReportsNotchChecksNotApplicable)
{
    auto c = Cleats();
    c->Data.NL = 100;
    c->Data.NDT = 30;
    c->Check();
    EXPECT_EQ(c->Data.NL, 0);
    EXPECT_EQ(c->Data.NDT, 0);
    EXPECT_EQ(c->Data.NDB, 0);
    EXPECT_TRUE(c->PrintLines.contains(QStringLiteral("Notch depth (top) reduced from 30 to 0mm")));
    EXPECT_EQ(c->Ult[5], kUltNA);
    EXPECT_EQ(c->Ult[6], kUltNA);
    EXPECT_EQ(c->Ult[7], kUltNA);
    EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("Block shear capacity of beam web")));
}

TEST_F(ConnTest, ShallowBeamKeepsNoBottomNotch)
{
    // 254x146x31 (251.4) into 406x178x54 (402.6 - 21.1 = 381.5): the bottom notch goes.
    auto c = NotchedCleats(1);
    c->Data.NDB = 30;
    c->Check();
    EXPECT_EQ(c->Data.NDB, 0);
    // A 457x152x52 UB (449.8) into the same beam needs Trunc(449.8 - 402.6 + 2 + 21.1) = 70.
    auto deep = NotchedCleats(1);
    members[5].section = QStringLiteral("457x152x52 UB");
    deep->Data.NDB = 10;
    deep->Check();
    EXPECT_EQ(deep->Data.NDB, 70);
}

} // namespace
} // namespace vt::test
