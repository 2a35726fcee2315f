// Checks 4 to 7 and 10 of a beam framing into a supporting beam's web, by hand calculation.
// Supported 254x146x31 UB (D 251.4, B 146.1, t 6.0, T 8.6, r 7.6); supporting 406x178x54 UB
// (D 402.6, B 177.7, t 7.7, T 10.9, r 10.2, d 360.4); S275 throughout.

#include "ConnTestSupport.h"

#include <QRegularExpression>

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
    EXPECT_TRUE(c->PrintLines.contains(QStringLiteral(
        "Notch length: 0 mm typed, 82 mm used (the least that clears the supporting beam's flange)")));
    EXPECT_TRUE(c->PrintLines.contains(QStringLiteral("Notch depth (top): 0 mm typed, 23 mm used (the least "
                                                      "that clears the supporting beam's flange and root)")));
    // Check 4: Av = (251.4 - 23) x 6 = 1370.4; Pv = 226.12; Av,net = 1106.4, Pv,net = 255.58;
    // block shear Lv = 62 + 70 = 132, Lt = 40: (132 + 1.2 x (40 - 11)) x 0.99 = 165.13.
    EXPECT_NEAR(c->Check4.Pv, 226.12, 0.005);
    EXPECT_NEAR(c->Check4.Pvnet, 255.58, 0.005);
    EXPECT_NEAR(c->Check4.Pr, 165.13, 0.005);
    EXPECT_NEAR(c->Ult[4], 165.13, kNotchTol);
    // Check 5: tee of the bottom flange and 219.8 of web: Zn = 82.773 cm3, McN = 22.763 kNm; McN/a =
    // 22.763/0.092 = 247.4 kN > 0.75 PvN = 169.59 kN, so the capacity is where q a = 1.5 McN sqrt(1 -
    // (q/PvN)^2): q = 1.5 x 22.763 x 226.116/sqrt((226.116 x 0.092)^2 + (1.5 x 22.763)^2) = 193.099 kN
    // (1.5 x 22.763 x sqrt(1 - (193.099/226.116)^2) = 17.765 kNm = 193.099 x 0.092).
    EXPECT_NEAR(c->Zn, 82.77, 0.005);
    EXPECT_NEAR(c->Notch.McN, 22.76, 0.005);
    EXPECT_NEAR(c->Ult[5], 193.099, 0.001);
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

// An end shear that acts up pushes the web down on the bolts: the block of check 4 then tears to the
// bottom edge. The beam above with a bottom notch of 40 (2 M20 at 70, plate 160 from 40 below the
// top, e1 = 45; Dh 22, Lt = 40, Ke 1.2, py 275, t 6.0), by hand (BS 5950-1 6.2.4):
//   top edge 45 + 40 - 23 = 62: Pr = (62 + 70 + 1.2 x (40 - 11)) x 0.6 x 275 x 6/1000 = 165.13 kN;
//   bottom edge 45 + 251.4 - (40 + 160 + 40) = 56.4: Pr,up = (126.4 + 34.8) x 0.99 = 159.59 kN;
//   Pv = 0.6 x 275 x 0.9 x (251.4 - 23 - 40) x 6/1000 = 167.86, Pv,net = 0.7 x 275 x 1.2 x (1017.36
//   - 264)/1000 = 174.03 kN: the upward block governs at 159.59 kN.
// Rows: the beam's greatest and least factored reactions; the capacity of check 4 for the end shear
// checked (an upward shear beyond 159.59 kN lowers it in proportion: 159.59 x 162/161 = 160.58).
TEST_F(ConnTest, AnUpwardEndShearTearsTheBlockToTheBottomEdge)
{
    const struct {
        const char* source;
        float greatest, least;
        int ndb;
        double ult4;
        const char* upLine; // the upward block's verdict line, or none
    } rows[] = {
        // (The upward block's capacity in the force style; where it is the check's capacity, as the
        // summary prints that, with one decimal.)
        {"upward 162 the greater: its own block governs", 50, -162, 40, 159.588, "159.6 kN <e>FAIL<->"},
        {"downward 162, upward 161 beyond its block", 162, -161, 40, 159.588 * 162 / 161,
         "160 kN <e>FAIL<->"},
        {"upward 100 within its block", 162, -100, 40, 165.132, "160 kN OK"},
        {"no bottom notch: the bottom edge 96.4 is the farther", 50, -162, 0, 165.132, nullptr},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        auto c = NotchedCleats(1, r.greatest);
        members[5].least1 = r.least;
        c->Data.NDB = static_cast<std::uint16_t>(r.ndb);
        c->Check();
        EXPECT_NEAR(c->Check4.Pr, 165.132, 0.005);
        EXPECT_NEAR(c->Ult[4], r.ult4, 0.005);
        const QString all = c->PrintLines.join(QLatin1Char('\n'));
        if (r.upLine) {
            EXPECT_TRUE(
                Contains(c->PrintLines, QStringLiteral("kN: block from the lowest bolt to the bottom edge, "
                                                       "L<\\>v</> = 56.4 + 1 x 70 = 126.4 mm")))
                << qPrintable(all);
            EXPECT_TRUE(
                Contains(c->PrintLines, QStringLiteral("  P<\\>r</> = 0.6 x 275 x 6.0 x (126.4 + 1.2 x (40 - "
                                                       "0.5 x 22))/1000 = ") +
                                            QString::fromLatin1(r.upLine)))
                << qPrintable(all);
            // Where the downward shear is the one checked, the capacity for it in proportion.
            EXPECT_EQ(all.contains(QStringLiteral("  Capacity at bolt line for the end shear checked: 160 x "
                                                  "162/161 = 160.6 kN")),
                      r.greatest == 162 && r.least == -161)
                << qPrintable(all);
        } else {
            EXPECT_FALSE(all.contains(QStringLiteral("Upward end shear"))) << qPrintable(all);
        }
    }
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
    // Check 5 with the lever arm 0.27 m: Vm = 22.763/0.27 = 84.306 kN < 0.75 PvN = 169.59 kN, so the
    // unreduced moment capacity governs: 84.306 kN (it was stepped down in tenths to 84.2).
    EXPECT_NEAR(longNotch->Ult[5], 84.306, 0.001);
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
    EXPECT_TRUE(c->PrintLines.contains(QStringLiteral(
        "Notch depth (top): 30 mm typed, none used (a beam connecting to a column is not notched)")));
    EXPECT_EQ(c->Ult[5], kUltNA);
    EXPECT_EQ(c->Ult[6], kUltNA);
    EXPECT_EQ(c->Ult[7], kUltNA);
    EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("Block shear capacity of beam web")));
}

// A notch is checked as typed where the members need no more: a bottom notch typed where none is
// needed is kept, and the section checked has both notches (it was dropped, the sheet checking
// the top notch alone and the save writing 0). A smaller one is raised to the least, and a
// connection to a column takes none: the sheet says so with both at every check (the correction
// was noted once and never printed), and the notch checked is the notch saved. Cleats of a
// 254x146x31 UB (D 251.4, t 6.0, T + r = 16.2) into the web of a 406x178x54 UB (D 402.6, B
// 177.7, t 7.7, T 10.9, r 10.2): least length (177.7 - 7.7)/2 + 6 = 91, + 1 - 10 = 82; a top
// notch kept from Trunc(T + r + 2) = Trunc(21.1 + 2) = 23 up, a smaller one raised to it (one
// figure: a 22 was kept, being above T + r, where a 21 was raised past it to 23); no bottom notch
// needed (251.4 <= 402.6 - 21.1 = 381.5). A 457x152x52 UB (D 449.8) needs one of
// Trunc(449.8 - 402.6 + 2 + 21.1) = 70.
TEST_F(ConnTest, NotchKeptAsTypedOrRaisedWithBothSaid)
{
    const QString lengthWhy = QStringLiteral("the least that clears the supporting beam's flange");
    const QString topWhy = QStringLiteral("the least that clears the supporting beam's flange and root");
    const QString bottomWhy =
        QStringLiteral("the least that clears the supporting beam's bottom flange and root");
    const QString columnWhy = QStringLiteral("a beam connecting to a column is not notched");
    const struct {
        const char* source;
        bool column;
        const char* beam;
        int nl, ndt, ndb;             // typed
        int usedNl, usedNdt, usedNdb; // checked and saved
        QStringList notes;
    } rows[] = {
        {"nothing typed: length and top raised",
         false,
         "254x146x31 UB",
         0,
         0,
         0,
         82,
         23,
         0,
         {QStringLiteral("Notch length: 0 mm typed, 82 mm used (") + lengthWhy + QLatin1Char(')'),
          QStringLiteral("Notch depth (top): 0 mm typed, 23 mm used (") + topWhy + QLatin1Char(')')}},
        {"top and bottom as typed, none needed below", false, "254x146x31 UB", 100, 30, 40, 100, 30, 40, {}},
        {"top 23, the least: kept", false, "254x146x31 UB", 100, 23, 0, 100, 23, 0, {}},
        {"top 22 > T + r = 21.1, below the least: raised to 23",
         false,
         "254x146x31 UB",
         100,
         22,
         0,
         100,
         23,
         0,
         {QStringLiteral("Notch depth (top): 22 mm typed, 23 mm used (") + topWhy + QLatin1Char(')')}},
        {"top 21 < 21.1: raised to 23",
         false,
         "254x146x31 UB",
         100,
         21,
         0,
         100,
         23,
         0,
         {QStringLiteral("Notch depth (top): 21 mm typed, 23 mm used (") + topWhy + QLatin1Char(')')}},
        {"length 80 < 82: raised",
         false,
         "254x146x31 UB",
         80,
         30,
         0,
         82,
         30,
         0,
         {QStringLiteral("Notch length: 80 mm typed, 82 mm used (") + lengthWhy + QLatin1Char(')')}},
        {"deeper beam: bottom 10 raised to 70",
         false,
         "457x152x52 UB",
         100,
         30,
         10,
         100,
         30,
         70,
         {QStringLiteral("Notch depth (bottom): 10 mm typed, 70 mm used (") + bottomWhy + QLatin1Char(')')}},
        {"deeper beam: bottom 80 kept", false, "457x152x52 UB", 100, 30, 80, 100, 30, 80, {}},
        {"to a column flange: none",
         true,
         "254x146x31 UB",
         100,
         30,
         40,
         0,
         0,
         0,
         {QStringLiteral("Notch length: 100 mm typed, none used (") + columnWhy + QLatin1Char(')'),
          QStringLiteral("Notch depth (top): 30 mm typed, none used (") + columnWhy + QLatin1Char(')'),
          QStringLiteral("Notch depth (bottom): 40 mm typed, none used (") + columnWhy + QLatin1Char(')')}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        auto c = NotchedCleats(1);
        members[5].section = QString::fromLatin1(r.beam);
        if (r.column) {
            c->Data.ConnTo = cnStnFlange;
            c->Data.SupportSecName = QStringLiteral("203x203x46 UC");
        }
        c->Data.NL = r.nl;
        c->Data.NDT = r.ndt;
        c->Data.NDB = r.ndb;
        // Every recalculation says it, not the first one only.
        for (int pass = 0; pass < 2; ++pass) {
            c->SetEdited(true);
            c->Check();
            EXPECT_EQ(c->Data.NL, r.usedNl) << "pass " << pass;
            EXPECT_EQ(c->Data.NDT, r.usedNdt) << "pass " << pass;
            EXPECT_EQ(c->Data.NDB, r.usedNdb) << "pass " << pass;
            EXPECT_EQ(c->Data.NotchAsTyped.notes, r.notes) << "pass " << pass;
            for (const QString& note : r.notes) {
                EXPECT_TRUE(c->PrintLines.contains(note)) << qPrintable(note);
                EXPECT_TRUE(c->DispLines.contains(note)) << qPrintable(note);
            }
            EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("raised from")));
        }
        if (!r.column) {
            EXPECT_TRUE(c->PrintLines.contains(
                QStringLiteral("Notch dimensions: Top: %1 x %2 mm").arg(r.usedNl).arg(r.usedNdt) +
                (r.usedNdb > 0 ? QStringLiteral("   Bottom: %1 x %2mm").arg(r.usedNl).arg(r.usedNdb)
                               : QString())));
        }
        // The notch checked is the notch saved.
        QStringList saved;
        c->AddSaveLines(saved);
        EXPECT_TRUE(saved.contains(QStringLiteral("f* [notch length]=%1").arg(r.usedNl)));
        EXPECT_TRUE(saved.contains(QStringLiteral("f+ [notch depth top]=%1").arg(r.usedNdt)));
        EXPECT_TRUE(saved.contains(QStringLiteral("f- [notch depth bottom]=%1").arg(r.usedNdb)));
    }
}

// A typed bottom notch is part of the section checked (BS 5950-1 4.2.3: the web left between the
// notches is a plate, Av = 0.9 h t; its elastic modulus t h^2/6; P212 check 6 with a bottom notch:
// depth limit D/5). The cleats above notched 100 x 30 top and 100 x 40 bottom, restrained:
// h = 251.4 - 30 - 40 = 181.4; check 4: Av = 0.9 x 181.4 x 6.0 = 979.56, Pv = 0.6 x 275 x
// 979.56/1000 = 161.63; Av,net = 979.56 - 2 x 22 x 6 = 715.56, Pv,net = 0.7 x 275 x 1.2 x 715.56
// /1000 = 165.29; block shear Lv = (45 + 40 - 30) + 70 = 125, Lt = 50 - 10 = 40: (125 + 1.2 x
// (40 - 11)) x 0.6 x 275 x 6/1000 = 158.20. Check 5: PvN = 161.63, Zn = 6.0 x 181.4^2/6000 =
// 32.906 cm3, McN = 275 x 32.906/1000 = 9.049 kNm, lever arm (100 + 10)/1000: Vm = 82.265 kN, below
// 0.75 PvN = 121.2, so the moment governs unreduced: 82.265 kN (it was stepped down in tenths to
// 82.1 kN). Check 6: limits D x D/5 = 251.4 x 50.28;
// 100 x 30 and 40 inside.
TEST_F(ConnTest, TopAndBottomNotchesCheckedAsTyped)
{
    auto c = NotchedCleats(1);
    c->Data.NL = 100;
    c->Data.NDT = 30;
    c->Data.NDB = 40;
    c->Check();
    EXPECT_NEAR(c->Check4.Av, 979.56, 1e-6);
    EXPECT_NEAR(c->Check4.Pv, 161.63, 0.005);
    EXPECT_NEAR(c->Check4.Pvnet, 165.29, 0.005);
    EXPECT_NEAR(c->Check4.Pr, 158.20, 0.005);
    EXPECT_NEAR(c->Ult[4], 158.20, 0.005);
    EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral("  A<\\>v</> = 0.9 x (251.4 - 30 - 40) x 6.0 = ")));
    EXPECT_NEAR(c->Notch.PvN, 161.63, 0.005);
    EXPECT_NEAR(c->Zn, 32.906, 0.0005);
    EXPECT_NEAR(c->Notch.McN, 9.049, 0.0005);
    EXPECT_NEAR(c->Notch.Vm, 82.265, 0.001);
    EXPECT_NEAR(c->Ult[5], 82.265, 0.001);
    EXPECT_NEAR(c->Notch.depthLimit, 50.28, 1e-4);
    EXPECT_EQ(c->Ult[6], kUltSatisfied);
}

// The notch's capacity in check 5 is the notch's whatever load is entered: the same at every load
// up to and beyond PvN, its moment capacity the one that capacity leaves. It fell to 0 at a load of
// PvN or more, and the sheet printed "M<cN> = 0 kNm" twice, not the capacity it used. The
// notched cleats above: PvN = 226.12, McN = 22.76 kNm, lever arm 0.092 m: the capacity 193.099 kN
// (above 0.75 PvN = 169.6: 1.5 x 22.763 x sqrt(1 - (193.099/226.116)^2) = 17.765 kNm = 193.099 x
// 0.092).
TEST_F(ConnTest, NotchCapacityIsTheSameAtEveryLoad)
{
    for (float load : {0.0f, 50.0f, 169.6f, 193.0f, 193.1f, 226.12f, 230.0f, 248.7f}) {
        SCOPED_TRACE(load);
        auto c = NotchedCleats(1, load);
        c->Check();
        EXPECT_NEAR(c->Ult[5], 193.0992, 1e-4);
        EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("M<\\>cN</> = 0 kNm")));
        EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral(" M<\\>cN</> = 1.5 x 275 x ")));
        const bool beyond = load >= 226.12f;
        EXPECT_EQ(Contains(c->PrintLines, QStringLiteral("no moment capacity remains at the notch")), beyond);
        EXPECT_NE(c->UltLoad, 0.0);
    }
}

// Where the moment capacity limits the notch's capacity q, the moment at q is that capacity by
// definition: the sheet prints the two as one figure, and q to the digits that figure needs. Fault
// pinned: the two were told apart as a demand from its capacity, which they never are, so McN
// printed with every decimal it happened to have exactly (57.26702025 kNm on a 457 UB) and q to
// seven decimals (184.7323234 kN) at a load of 100 kN; above 0.75 PvN the moment at q read
// 44.04 kNm against a reduced capacity of 44.0 kNm. The cases: the notches above, unreduced (q =
// McN/a = 82.265 kN, M = McN = 9.049 kNm), and the notched cleats, reduced (q = 193.099 kN, M =
// 17.7655 kNm), each at a load well below q.
TEST_F(ConnTest, TheMomentAtTheNotchCapacityPrintsAsTheCapacityItMeets)
{
    static const QRegularExpression resulting(
        QStringLiteral("^Resulting moment at notch = ([0-9.]+) x \\([0-9+]+\\)/1000 = ([0-9.]+) kNm"));
    static const QRegularExpression capacity(QStringLiteral("= ([0-9.]+) kNm\\s*(OK)?$"));
    const struct {
        int nl, ndt, ndb;
        float load;
        const char* moment;
    } cases[] = {{100, 30, 40, 50.0f, "9.05"}, {0, 0, 0, 100.0f, "17.77"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.moment);
        auto c = NotchedCleats(1, k.load);
        if (k.nl > 0) {
            c->Data.NL = k.nl;
            c->Data.NDT = k.ndt;
            c->Data.NDB = k.ndb;
        }
        c->Check();
        qsizetype at = -1;
        for (qsizetype i = 0; i < c->PrintLines.size(); ++i)
            if (c->PrintLines[i].startsWith(QStringLiteral("Resulting moment at notch")))
                at = i;
        ASSERT_GE(at, 0);
        const QRegularExpressionMatch m = resulting.match(c->PrintLines[at]);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(c->PrintLines[at]);
        // The capacity line after it (the unreduced one, or the reduced working's second line).
        const QString capLine = c->PrintLines[at + 1].contains(QStringLiteral("1.5p<\\>y</>"))
                                    ? c->PrintLines[at + 2]
                                    : c->PrintLines[at + 1];
        const QRegularExpressionMatch cm = capacity.match(capLine.trimmed());
        ASSERT_TRUE(cm.hasMatch()) << qPrintable(capLine);
        EXPECT_EQ(m.captured(2), QString::fromLatin1(k.moment));
        EXPECT_EQ(cm.captured(1), m.captured(2)) << qPrintable(capLine);
        EXPECT_FALSE(cm.captured(2).isEmpty()) << qPrintable(capLine);
        // q to no more than the thousandths the moment's two decimals need.
        const QString q = m.captured(1);
        EXPECT_LE(q.size() - q.indexOf(QLatin1Char('.')) - 1, 3) << qPrintable(q);
    }
}

// A load just above the notch's capacity (the notched cleats above: q = 193.099 kN; 193.11 kN): the
// head prints Fv in its style (193), the moment line takes the load as the head prints it, and the
// capacity's line alone prints the digits that show it fails: q as the summary prints it, 193.1,
// beside Fv named to the hundredths (193 would read below it). The moment capacity line under it
// compares the moment at q, which q meets by definition, so it carries no "OK" under the "FAIL" (it
// printed "... kNm OK" there).
TEST_F(ConnTest, ALoadAboveTheNotchCapacityReadsTheSameOnEveryLine)
{
    auto c = NotchedCleats(1, 193.11f);
    c->Check();
    ASSERT_NEAR(c->Ult[5], 193.0992, 1e-4);
    const QString head = QStringLiteral("Factored shear at support, F<\\>v</> = 193 kN");
    EXPECT_TRUE(c->PrintLines.contains(head)) << c->PrintLines.join(QLatin1Char('\n')).toStdString();
    qsizetype moment = -1, reduce = -1, resulting = -1;
    for (qsizetype i = 0; i < c->PrintLines.size(); ++i) {
        const QString& l = c->PrintLines[i];
        if (l.startsWith(QStringLiteral("Moment at notch = ")))
            moment = i;
        else if (l.startsWith(QStringLiteral("Reduce load capacity to ")))
            reduce = i;
        else if (l.startsWith(QStringLiteral("Resulting moment at notch")))
            resulting = i;
    }
    ASSERT_GE(moment, 0);
    ASSERT_GT(reduce, moment);
    ASSERT_EQ(resulting, reduce + 1);
    EXPECT_TRUE(c->PrintLines[moment].startsWith(QStringLiteral("Moment at notch = 193 x (")))
        << qPrintable(c->PrintLines[moment]);
    EXPECT_TRUE(c->PrintLines[reduce].startsWith(
        QStringLiteral("Reduce load capacity to 193.1 kN <e>FAIL<-> (F<\\>v</> = 193.11 kN)")))
        << qPrintable(c->PrintLines[reduce]);
    // Every line after it to the end of the check: no pass mark.
    for (qsizetype i = resulting; i < c->PrintLines.size() && !c->PrintLines[i].startsWith(QChar(0x1F));
         ++i) {
        if (c->PrintLines[i] == SpacerLine())
            break;
        EXPECT_FALSE(c->PrintLines[i].endsWith(QStringLiteral(" OK"))) << qPrintable(c->PrintLines[i]);
    }
    // At a load it carries, the mark stands.
    auto carried = NotchedCleats(1, 193.0f);
    carried->Check();
    EXPECT_TRUE(Contains(carried->PrintLines, QStringLiteral(" kNm OK")));
}

// The least notches are whole millimetres of the dimensions as given (BS 4-1), not of their
// single-precision sums: D - Ds + 2 + Ts + rs that is a whole number is that number. Worked in
// single precision each of these came out a hair below it (19.99999 mm) and was cut to one
// millimetre less, a bottom notch shallower than the supporting beam's flange and root need.
TEST_F(ConnTest, LeastNotchesAreWholeMillimetresOfTheDimensionsAsGiven)
{
    const struct {
        const char* source;
        const char* beam;
        const char* support;
        int ndt, ndb; // least top (Trunc of the larger T + r + 2) and bottom notch, mm
    } rows[] = {
        {"203.2 - 209.6 + 2 + 14.2 + 10.2 = 20.0; top Trunc(24.4 + 2) = 26", "203x133x25 UB", "203x203x60 UC",
         26, 20},
        {"453.4 - 469.2 + 2 + 20.6 + 10.2 = 17.0; top Trunc(30.8 + 2) = 32", "457x191x67 UB",
         "457x191x106 UB", 32, 17},
        {"412.8 - 417.2 + 2 + 18.2 + 10.2 = 26.0; top Trunc(28.4 + 2) = 30", "406x178x74 UB", "406x178x85 UB",
         30, 26},
        {"449.8 - 402.6 + 2 + 10.9 + 10.2 = 70.3 -> 70; top Trunc(21.1 + 2) = 23", "457x152x52 UB",
         "406x178x54 UB", 23, 70},
        {"254x146x31 UB stays above 406x178x54 UB's bottom flange: no bottom notch", "254x146x31 UB",
         "406x178x54 UB", 23, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        const TStlSection* beam = FindSection(QString::fromLatin1(r.beam));
        const TStlSection* support = FindSection(QString::fromLatin1(r.support));
        ASSERT_TRUE(beam && support);
        const TNotchLeast least = LeastNotch(*beam, *support, 10);
        EXPECT_EQ(least.NDT, r.ndt);
        EXPECT_EQ(least.NDB, r.ndb);
        // Checked as typed, raised to the least: none typed takes the least notch above.
        const TNotchLeast taken = NotchTaken(*beam, *support, 10, 0, 0, 0);
        EXPECT_EQ(taken.NDT, r.ndt);
        EXPECT_EQ(taken.NDB, r.ndb);
    }
}

} // namespace
} // namespace vt::test
