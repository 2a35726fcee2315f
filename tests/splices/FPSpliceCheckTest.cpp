// The flange-plate splice check as the engineer reads it: detailing lines, the design stages' lines
// and verdicts, the capacities and their QA texts. Numbers are hand calculations to BS 5950-1:2000
// (see FPSpliceCalcTest.cpp for the arithmetic); texts with "." decimals and "," thousands.
//
// Test section "300x150" (not in the catalogue): D 300, B 150, t 7.0, T 10, r 10.2, d 259.6,
// Ix 8000, Iy 600 cm4, S275. Its splice: flange plates 320 x 150 x 12 with 2 pairs of M20 8.8 at
// 70 mm cross centres, 80 apart and 80 pitch; web plates 180 x 220 x 8 with 3 M20 each side at
// 70 (V) and 80 (H); M = 100 kNm, V = 150 kN at 2 m on a 6 m span.

#include "../shell/PrintedFormula.h"
#include "../shell/SpliceSheetFaults.h"
#include "FPSpliceCheckFixture.h"
#include "core/PlainText.h"

#include "project/StlSection.h"
#include "splices/FPSpliceCalc.h"
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <memory>
#include <stdexcept>
#include <vector>

namespace vt::test
{
namespace
{

// ---------------------------------------------------------------- detailing

TEST_F(FPSpliceCheck, ZeroDimensionsTakeTheirDefaultsAndTheClearancesFollow)
{
    auto sec = MakeSection(k290x173);
    TestBeamSplice s(sec.get());
    TFPSpliceData& d = s.Data();
    d.FPBoltDiam = 20;
    d.FPWPBoltDiam = 20;
    d.Span = 6;
    d.xPos1 = 2;
    EXPECT_TRUE(Run(s));
    // The least layout that passes (no actions to carry): cross centres as close as the M20 washers
    // (37 mm) clear the web and roots, ceil(7.0 + 2 x 10.2 + 37) = 65; plate 320 x 10.Trunc(17.3) x 12
    // with 2 pairs 80 apart at the joint and 80 pitch; web plates 240 high (10.Trunc(24.73)) and 6 mm
    // thick, 2 rows 4 x 20 = 80 across the joint and 240 - 4 x 20 = 160 apart; the plates 210 wide, as
    // far as the bolt lines 80 mm apart hold them: 80 + 2 x 11te = 80 + 2 x 66 = 212, on the 10 mm step
    // (BS 5950-1 6.2.2.5; the web's 240 would put the edges 80 mm from the bolts).
    EXPECT_EQ(d.FPPlateLen, 320);
    EXPECT_EQ(d.FPPlateWid, 170);
    EXPECT_EQ(d.FPPlateThk, 12);
    EXPECT_EQ(d.FPBoltPairs, 2);
    EXPECT_EQ(d.FPBolt1Pitch, 80);
    EXPECT_EQ(d.FPBoltLPitch, 80);
    EXPECT_EQ(d.FPBoltHPitch, 65);
    EXPECT_EQ(d.FPWPWid, 210);
    EXPECT_EQ(d.FPWPHt, 240);
    EXPECT_EQ(d.FPWPThk, 6);
    EXPECT_EQ(d.FPWPBoltPairs, 2);
    EXPECT_EQ(d.FPWPBoltHPitch, 80);
    EXPECT_EQ(d.FPWPBoltVPitch, 160);
    // (320 - 160 - 80)/2 = 40; 80/2 = 40; (170 - 65)/2 = 52.5; (173 - 65)/2 = 54
    EXPECT_FLOAT_EQ(s.EndClrPlate, 40);
    EXPECT_FLOAT_EQ(s.EndClrFlange, 40);
    EXPECT_FLOAT_EQ(s.EdgeClrPlate, 52.5f);
    EXPECT_FLOAT_EQ(s.EdgeClrFlange, 54);
    // t + 2r + washer = 7.0 + 2 x 10.2 + 37 = 64.4, taken up to the whole mm of the pitch.
    EXPECT_TRUE(Has(s.PrintLines,
                    "Check flange bolt washer clear beam web: pitch (65 mm) >= 64.4 mm taken up "
                    "to the whole mm = 65 mm  OK"));
    EXPECT_TRUE(
        Has(s.PrintLines, "Flange/Flange Plates: Using M20 bolts (22 mm holes), washer diameter 37 mm"));
    EXPECT_TRUE(Has(s.PrintLines, "Flange bolt edge distance (54 mm) >= 1.25D<\\>h</> (27.5 mm)  OK"));
    // The defaults are kept with the project, which is now changed.
    QCoreApplication::processEvents();
    EXPECT_EQ(projectChanged, 1);
    Run(s);
    QCoreApplication::processEvents();
    EXPECT_EQ(projectChanged, 1) << "nothing defaulted the second time";
}

TEST_F(FPSpliceCheck, EdgeAndEndDistancesAgainstTheHoleDiameter)
{
    // Table 29: 1.25 x hole; holes d + 2, d + 3 above M24.
    {
        auto s = BeamCase();
        s->Data().FPPlateWid = 122; // edge (122 - 70)/2 = 26 < 1.25 x 22 = 27.5
        EXPECT_FALSE(Run(*s));
        EXPECT_TRUE(Has(s->PrintLines,
                        "Flange plate bolt edge distance (26 mm) < 1.25D<\\>h</> (27.5 mm)  <e>FAIL<->"));
    }
    {
        // Bolts beyond the plate's edges are said in words: a 40 mm plate under 70 mm cross centres
        // leaves the bolt centres (70 - 40)/2 = 15 mm outside it; a 60 mm web plate under 100 mm
        // cross centres 20 mm.
        auto s = BeamCase();
        s->Data().FPPlateWid = 40;
        s->Data().FPWPWid = 60;
        s->Data().FPWPBoltHPitch = 100;
        EXPECT_FALSE(Run(*s));
        EXPECT_TRUE(Has(s->PrintLines,
                        "Flange plate bolt edge distance: the bolts fall outside the flange plate "
                        "by 15 mm (1.25D<\\>h</> = 27.5 mm required)  <e>FAIL<->"));
        EXPECT_TRUE(Has(s->PrintLines,
                        "Web plate bolt end distance H: the bolts fall outside the web plate by "
                        "20 mm (2.0D = 40 mm required)  <e>FAIL<->"));
        for (const QString& line : s->PrintLines)
            EXPECT_FALSE(line.contains(QStringLiteral("(-"))) << line.toStdString();
    }
    {
        // M24: 26 mm holes, 32.5 mm; end distance 40 passes, below 2d = 48 with the bearing note.
        // (Cross centres 80 for the 44 mm washer: Ceil(7.0 + 20.4 + 44) = 72.)
        auto s = BeamCase();
        s->Data().FPBoltDiam = 24;
        s->Data().FPBoltHPitch = 80;
        EXPECT_TRUE(Run(*s));
        EXPECT_TRUE(Has(s->PrintLines, "Flange bolt end distance (40 mm) >= 1.25D<\\>h</> (32.5 mm)  OK"
                                       " (n.b. bearing capacity is reduced as <2.0d)"));
        EXPECT_TRUE(Has(s->PrintLines, "Flange plate bolt end distance (40 mm) >= 1.25D<\\>h</> (32.5 mm)  OK"
                                       " (n.b. bearing capacity is reduced as <2.0d)"));
    }
    {
        // M20: 2d = 40, no note.
        auto s = BeamCase();
        EXPECT_TRUE(Run(*s));
        EXPECT_TRUE(Has(s->PrintLines, "Flange bolt end distance (40 mm) >= 1.25D<\\>h</> (27.5 mm)  OK"));
    }
    {
        // M27: 30 mm holes, 37.5 mm edge distance needed.
        auto s = BeamCase();
        s->Data().FPBoltDiam = 27;
        Run(*s);
        EXPECT_TRUE(HasPart(s->PrintLines, "Using M27 bolts (30 mm holes)"));
        EXPECT_TRUE(Has(s->PrintLines, "Flange bolt edge distance (40 mm) >= 1.25D<\\>h</> (37.5 mm)  OK"));
    }
}

// A bolt group whose plate leaves a remainder is placed with half of it at each end: for every
// count of rows on every plate length (or depth) about the limit, the sheet prints one end distance,
// (L - 2(n - 1)p - g1)/2 for the flange plate and (H - (n - 1)p)/2 for the web plate, to its half
// millimetre, and it passes exactly where that half reaches the limit (1.25 x 22 = 27.5 mm for M20
// flange bolts, 2 x 20 = 40 mm for M20 web bolts): never a millimetre short at one end.
TEST_F(FPSpliceCheck, EveryRowCountOnEveryLengthHasItsEndDistancesEqual)
{
    const auto lineOf = [](const QStringList& lines, const char* start) {
        for (const QString& l : lines)
            if (l.startsWith(QLatin1String(start)))
                return l;
        return QString();
    };
    const auto half = [](int twice) {
        return twice % 2 == 0 ? QString::number(twice / 2)
                              : QString::number(twice / 2) + QStringLiteral(".5");
    };
    int cases = 0;
    for (int n = 2; n <= 6; ++n) {
        // Flange plates: pitch 80, inmost pairs 80 apart.
        const int least = 2 * (n - 1) * 80 + 80 + 55; // both ends at 27.5
        for (int L = least - 3; L <= least + 3; ++L) {
            SCOPED_TRACE("flange plate " + std::to_string(n) + " pairs, " + std::to_string(L) + " mm");
            auto s = BeamCase();
            s->Data().FPBoltPairs = n;
            s->Data().FPPlateLen = L;
            Run(*s);
            const QString line = lineOf(s->PrintLines, "Flange plate bolt end distance ");
            const int twice = L - 2 * (n - 1) * 80 - 80;
            const bool holds = L >= least;
            EXPECT_EQ(line, QStringLiteral("Flange plate bolt end distance (") + half(twice) +
                                QStringLiteral(" mm) ") +
                                (holds ? QStringLiteral(">= ") : QStringLiteral("< ")) +
                                QStringLiteral("1.25D<\\>h</> (27.5 mm)  ") +
                                (holds ? QStringLiteral("OK") : QStringLiteral("<e>FAIL<->")) +
                                (twice < 80 ? QStringLiteral(" (n.b. bearing capacity is reduced as <2.0d)")
                                            : QString()));
            ++cases;
        }
    }
    for (int n = 1; n <= 4; ++n) {
        // Web plates: rows 50 apart.
        const int least = (n - 1) * 50 + 80; // both ends at 40
        for (int H = least - 3; H <= least + 3; ++H) {
            SCOPED_TRACE("web plate " + std::to_string(n) + " rows, " + std::to_string(H) + " mm");
            auto s = BeamCase();
            s->Data().FPWPBoltPairs = n;
            s->Data().FPWPBoltVPitch = 50;
            s->Data().FPWPHt = H;
            Run(*s);
            const QString line = lineOf(s->PrintLines, "Web plate bolt end distance V ");
            const int twice = H - (n - 1) * 50;
            const bool holds = H >= least;
            EXPECT_EQ(line, QStringLiteral("Web plate bolt end distance V (") + half(twice) +
                                QStringLiteral(" mm) ") +
                                (holds ? QStringLiteral(">= ") : QStringLiteral("< ")) +
                                QStringLiteral("2.0D (40 mm)  ") +
                                (holds ? QStringLiteral("OK") : QStringLiteral("<e>FAIL<->")));
            ++cases;
        }
    }
    EXPECT_EQ(cases, 5 * 7 + 4 * 7);
}

TEST_F(FPSpliceCheck, WebRulesAtTheirLimitsPass)
{
    auto s = BeamCase(k260x150);
    s->Data().FPWPBoltVPitch = 50; // 2.5 x 20
    EXPECT_TRUE(Run(*s));
    // d as the section's dimensions print it, to its tenth: one figure for it.
    EXPECT_TRUE(
        Has(s->PrintLines, "Check web plate clears beam roots: plate height, 220 mm <= d, 220.0 mm  OK"));
    EXPECT_TRUE(Has(s->PrintLines, "Web plate bolt pitch (50 mm) >= 2.5D (50 mm)  OK"));
    EXPECT_TRUE(Has(s->PrintLines, "Web bolt end clearance (40 mm) >= 2.0D (40 mm)  OK"));
    // A plate deeper than d fails, and says where it leaves the flat web.
    s->Data().FPWPHt = 230;
    EXPECT_FALSE(Run(*s));
    EXPECT_TRUE(Has(s->PrintLines,
                    "Check web plate clears beam roots: plate height, 230 mm > d, 220.0 mm: the "
                    "plate leaves the flat web, its top edge on the top root radius, its "
                    "bottom edge on the bottom root radius  <e>FAIL<->"));
}

// A web plate deeper than the flat web (d = D - 2(T + r)) is named for where its edges lie, the
// plate centred on the depth: 260x150 test section, D 260, T 10, r 10, so the flat web runs from 20
// to 240 mm down, the root radii from 10 to 20 and 240 to 250. A plate h deep has its edges at
// (260 - h)/2 and (260 + h)/2.
TEST_F(FPSpliceCheck, AWebPlateOffTheFlatWebIsNamedForWhereItsEdgesLie)
{
    struct Case {
        int height;
        const char* where; // nothing: on the flat web
    } const cases[] = {
        {219, ""},
        {220, ""}, // edges at 20 and 240: on the flat web's edges
        {221, "its top edge on the top root radius, its bottom edge on the bottom root radius"},
        {239, "its top edge on the top root radius, its bottom edge on the bottom root radius"},
        {240, "its top edge on the top root radius, its bottom edge on the bottom root radius"}, // at 10: T
        {241, "its top edge on the top flange, its bottom edge on the bottom flange"},
        {260, "its top edge on the top flange, its bottom edge on the bottom flange"},
        {262, "its top edge above the top of the beam, its bottom edge below the bottom of the beam"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        auto s = BeamCase(k260x150);
        s->Data().FPWPBoltVPitch = 50;
        s->Data().FPWPHt = c.height;
        Run(*s);
        const bool on = *c.where == 0;
        QString line;
        for (const QString& l : s->PrintLines)
            if (l.startsWith(QLatin1String("Check web plate clears beam roots")))
                line = l;
        EXPECT_EQ(line.endsWith(QLatin1String(" OK")), on) << qPrintable(line);
        EXPECT_EQ(line.contains(QLatin1String("flat web")), !on) << qPrintable(line);
        if (!on) {
            EXPECT_TRUE(line.contains(QStringLiteral("the plate leaves the flat web, ") +
                                      QLatin1String(c.where) + QStringLiteral("  <e>FAIL<->")))
                << qPrintable(line);
        }
        // The layout's account of the same failure names it alike.
        EXPECT_EQ(fpsplice::WebPlateOffFlatWeb(260, 10, 10, c.height).isEmpty(), on);
    }
}

TEST_F(FPSpliceCheck, SplicePositionsMustLeaveRoomForThePlate)
{
    auto s = BeamCase();
    s->Data().xPos1 = 0.25f; // 0.32 m plate
    EXPECT_FALSE(Run(*s));
    EXPECT_TRUE(Has(s->PrintLines, "Splice 1 cannot be within flange plate length of either end"));
    s->Data().xPos1 = 2;
    s->Data().xPos2 = 5.8f; // 6 - 0.32 < 5.8
    EXPECT_FALSE(Run(*s));
    EXPECT_TRUE(Has(s->PrintLines, "Splice 2 cannot be within flange plate length of either end"));
    EXPECT_FALSE(HasPart(s->PrintLines, "Splice 1 cannot"));
}

TEST_F(FPSpliceCheck, OnlySingleISectionsAreChecked)
{
    auto s = BeamCase();
    noOfSecs = 2;
    EXPECT_FALSE(Run(*s));
    EXPECT_TRUE(s->PrintLines.isEmpty());
}

// ---------------------------------------------------------------- design check

TEST_F(FPSpliceCheck, BeamOwnedSpliceReport)
{
    auto s = BeamCase();
    ASSERT_TRUE(Run(*s));
    const QStringList& p = s->PrintLines;
    // Flange force 100 x 1000/290 = 344.83 kN.
    EXPECT_FLOAT_EQ(s->LA, 290);
    EXPECT_NEAR(s->TensTot, 344.83, 0.01);
    EXPECT_TRUE(Has(p, "Axial force in beam flanges =  100 x 1000/(300.0-10.0) = 345 kN"));
    EXPECT_TRUE(Has(p, "Beam flange area, gross = 1,500 mm<2>, net = 1,060 mm<2>; Flange plate area: gross = "
                       "1,800 mm<2>, net = 1,272 mm<2>"));
    // Only the governing flange net line carries the mark and the verdict.
    EXPECT_TRUE(
        Has(p, QString(QChar(31)) + QChar(4) + "Axial capacities:   <!>Plate: 1,800 x 275/1000 = 495 kN"));
    EXPECT_TRUE(Has(p, "<!>Plate net: 1.2 x 1,272 x 275/1000 = 420 kN"));
    EXPECT_TRUE(Has(p, "<!>Beam flange: 1,500 x 275/1000 = 413 kN"));
    EXPECT_TRUE(
        Has(p, QString::fromUtf8("<!>Beam flange net: 1.2 x 1,060 x 275/1000 = 350 kN <*> \u00AC<->  OK")));
    EXPECT_TRUE(Has(p,
                    "Plate block shear:<!>0.6 x 275 x 12 x [120 + 1.2 x (110 - 2.5 x 22)]/1000 = 368 kN OK   "
                    "(K<\\>e</> = 1.2; k = 2.5) <r>[6.2.4]"));
    EXPECT_TRUE(Has(
        p, "Strut action moment:<!>Flange effective area: 1,272 mm<2>   Plate effective area: 1,526 mm<2>"));
    EXPECT_TRUE(Has(p, "<!>Flange modulus, Z<\\>y</>: 27.2cm<3>   Plate modulus, Z<\\>y</>: 32.7 cm<3>"));
    EXPECT_TRUE(Has(p, "<!>Check for strut action moment not required"));
    // Bolts (2 pairs): 367.5, 368 and 441.6 kN, none below 349.8. The governing flange net capacity is
    // one figure in its own line and in the moment capacity's, [A]: 350 x 290.0/1000 = 101.5 gives the
    // 101 of 349.8 x 290 = 101.44 within the rounding of 350.
    EXPECT_TRUE(Has(p, "<!>Moment capacity<-> = 350 x 290.0/1000 = 101 kNm"));
    EXPECT_TRUE(Has(p, "<!><e>Splice moment capacity = 101 kNm <->(flange net tensile capacity governs) OK"));
    EXPECT_NEAR(s->BMUlt, 101.44, 0.01);
    EXPECT_EQ(s->fQASpliceBMCapac, "101.4");
    // Web plates: net section 487.87, block shear 598.75.
    EXPECT_TRUE(Has(p, "Check splice with SF = 150 kN"));
    EXPECT_TRUE(Has(p, "Shear:<!>Gross area, A<\\>v</> = 2 x 0.9 x 220 x 8 = 3,168 mm<2> <r>[\u00A74.2.3]"));
    EXPECT_TRUE(Has(p, " (2 plates)<!>Net area, A<\\>v,net</> = 3,168 - (2 x 3 x 22 x 8) = 2,112 mm<2>"));
    EXPECT_TRUE(Has(p, "<!>As A<\\>v,net</> < 0.85A<\\>v</>/K<\\>e</> (2,244 , K<\\>e</> = 1.2), net area, "
                       "A<\\>v</> must be used <r>[\u00A76.2.3]"));
    EXPECT_TRUE(
        Has(p, "<!>Shear capacity = 0.7.p<\\>y</>.K<\\>e</>.A<\\>v,net</> = 0.7 x 275 x 1.2 x 2,112/1000 = "
               "488 kN OK <r>[\u00A76.2.3]"));
    EXPECT_TRUE(
        Has(p, "Plate block shear:<!>2 x 0.6 x 275 x 8 x [180 + 1.2 x (50.0 - 0.5 x 22)]/1000 = 599 kN OK   "
               "(K<\\>e</> = 1.2; k = 0.5)"));
    EXPECT_FLOAT_EQ(s->EndClrWebPlate, 40);
    EXPECT_FLOAT_EQ(s->EdgeClrWebPlate, 50);
    // Web bolts: bearing on the 7 mm web governs, 64.4 kN < 65.85 kN on the outermost bolt.
    EXPECT_TRUE(Has(p,
                    "Bolts:<!>M20 8.8, net CSA 245 mm<2>, p<\\>s</> = 375 N/mm<2>, p<\\>bs</> = 460 N/mm<2> "
                    "(S275) <r>[Tables 30/32]"));
    EXPECT_TRUE(Has(p, "<!>Shear capacity per bolt = 2 x 245 x 375/1000 = 184 kN (double shear)"));
    EXPECT_TRUE(Has(p, "<!>Web plate bearing capacity per bolt: 2 x 8 x 20 x 460/1000 = 147 kN"));
    EXPECT_TRUE(Has(
        p,
        QString::fromUtf8("<!>Beam web bearing capacity per bolt: 20 x 7.0 x 460/1000 = 64.4 kN<*> \u00AC")));
    EXPECT_TRUE(Has(p, "Load per bolt<!>Shear on each bolt = 150/3 = 50.0 kN"));
    EXPECT_TRUE(Has(p, "<!>Modulus of web bolt group = n(n + 1)p/6 = 3 x 4 x 70/6 = 140 mm"));
    EXPECT_TRUE(Has(p, "<!>Moment load on outermost bolts = 150 x 40/140 = 42.9 kN"));
    EXPECT_TRUE(Has(p, "<!>Load on outermost bolts = <`>(50.0<2> + 42.9<2>) = 65.9 kN <e>FAIL<->"));
    // Shear capacity 64.4/0.439 = 146.7 kN: the bolt group governs.
    EXPECT_NEAR(s->SFUlt, 146.69, 0.01);
    EXPECT_EQ(s->fQASpliceSFCapac, "146.7");
    EXPECT_TRUE(Has(p, "<!><e>Splice shear capacity = 147 kN <->(bolt bearing on beam web governs)"));
    EXPECT_TRUE(
        s->DispLines.contains("<!><e>Splice shear capacity = 147 kN <->(bolt bearing on beam web governs)"));
    // The verdict: shear fails, bending does not; no "Splice design OK".
    EXPECT_TRUE(s->FailModes.contains(fmSpliceShear));
    EXPECT_FALSE(s->FailModes.contains(fmSpliceBending));
    EXPECT_EQ(p.last(), "<e><@>Member fails: Splice shear resistance inadequate");
    EXPECT_FALSE(Has(p, "<e><c>Splice design OK"));
    EXPECT_EQ(s->FailPrefix(), "!!! ");
    // Unrestrained beam: stiffness shown, plates stiffer than the beam, no flag.
    EXPECT_TRUE(Has(p, "Beam/plate I<\\>y</>: 8,000/8,765 cm<4>; I<\\>z</>: 600/675 cm<4>"));
    EXPECT_FALSE(s->MemberFlagged());
}

// The block shear lines print their shear face to the whole millimetre ([0]) and their tension face
// to its tenth ([1] on the web plates, [T] on the flange plates), and the capacity follows from them
// within their rounding. By hand: web plates 265 x 250 x 8 (8 mm: the bolts 77.5 mm from the plate's
// ends, within 11te = 88 mm) with 2 M16 at 135 mm: end clearance (250 - 135)/2 = 57.5, L_v = 250 -
// 57.5 = 192.5 (printed 193), L_t = (265 - 110)/2 = 77.5, P_r = 2 x 0.6 x 275 x 8 x [192.5 + 1.2 x
// (77.5 - 9)]/1000 = 725.2 kN (193 gives 726.5, within 2640 x 0.5/1000 of it); flange plates 325 long
// with the inmost pairs 80 apart: L_v = (325 - 80)/2 = 122.5 (123), L_t = 150 - 40 = 110, P_r = 0.6 x
// 275 x 12 x [122.5 + 1.2 x (110 - 2.5 x 22)]/1000 = 373.2 kN.
TEST_F(FPSpliceCheck, BlockShearFacesPrintInTheirMarksAndTheCapacityFollowsWithinTheirRounding)
{
    auto s = BeamCase();
    TFPSpliceData& d = s->Data();
    d.FPPlateLen = 325;
    d.FPWPWid = 265;
    d.FPWPHt = 250;
    d.FPWPThk = 8;
    d.FPWPBoltDiam = 16;
    d.FPWPBoltPairs = 2;
    d.FPWPBoltVPitch = 135;
    d.FPWPBoltHPitch = 110;
    ASSERT_TRUE(Run(*s)) << qPrintable(s->PrintLines.join('\n'));
    const QStringList& p = s->PrintLines;
    EXPECT_TRUE(HasPart(
        p, "Plate block shear:<!>2 x 0.6 x 275 x 8 x [193 + 1.2 x (77.5 - 0.5 x 18)]/1000 = 725 kN OK"))
        << qPrintable(p.join('\n'));
    EXPECT_TRUE(
        HasPart(p, "Plate block shear:<!>0.6 x 275 x 12 x [123 + 1.2 x (110 - 2.5 x 22)]/1000 = 373 kN"))
        << qPrintable(p.join('\n'));
    for (const QString& l : p)
        for (const PrintedFormula& f : PrintedFormulas(MarkupToPlainText(l), true))
            EXPECT_TRUE(f.followsFromFigures()) << qPrintable(l);
}

TEST_F(FPSpliceCheck, S355BeamTakesItsStrengthsAndTheBoltShearGroupGoverns)
{
    // S355 beam (py 355, pbs 550, Ke 1.1), S275 plates: Cf = 532.5, Cfn = 1.1 x 1060 x 355 = 413.93,
    // Cp 495, Cpn 419.76, block shear 368.28, then bolts: shear 4 x 91.875 = 367.5 governs
    // (flange bearing 4 x 20 x 10 x 550 = 440, plate 441.6); 367.5 x 290 = 106.58 kNm.
    auto s = BeamCase();
    s->Data().BeamGrade = TStlGrade::S355;
    ASSERT_TRUE(Run(*s));
    const QStringList& p = s->PrintLines;
    EXPECT_TRUE(Has(p, "<!>Beam flange: 1,500 x 355/1000 = 533 kN"));
    EXPECT_TRUE(
        Has(p, QString::fromUtf8("<!>Beam flange net: 1.1 x 1,060 x 355/1000 = 414 kN <*> \u00AC<->  OK")));
    EXPECT_TRUE(Has(p, "Bolts:<!>M20 8.8, net CSA 245 mm<2>, p<\\>s</> = 375 N/mm<2>, p<\\>bs</> = 460/550 "
                       "N/mm<2> (S275/S355) <r>[Tables 30/32]"));
    // Each bolt's resistance by [B]: 91.875 is 91.9, 110.0 and 110.4 are 110.
    EXPECT_TRUE(Has(p, "<!>Beam flange bearing resistance per bolt: 20 x 10.0 x 550/1000 = 110 kN"));
    EXPECT_TRUE(Has(p, "<!>Beam flange bolt shear group resistance = 2 x 2 x 91.9 = 368 kN"));
    EXPECT_TRUE(Has(p, "<!>Bolt bearing on flange group resistance = 2 x 2 x 110 = 440 kN"));
    EXPECT_TRUE(Has(p, "<!>Flange plate bolt group resistance = 2 x 2 x 110 = 442 kN"));
    // The governing group's resistance as its own line prints it: 368 x 290/1000 = 106.7, 107.
    EXPECT_TRUE(Has(p, "<!>Moment capacity<-> = 368 x 290.0/1000 = 107 kNm"));
    EXPECT_TRUE(Has(p, "<!><e>Splice moment capacity = 107 kNm <->(bolt group (shear) governs) OK"));
    EXPECT_NEAR(s->BMUlt, 106.575, 0.01);
    // Web bearing 20 x 7 x 550 = 77 kN governs the bolts: 77/0.43902 = 175.39 kN >= u = 65.85.
    EXPECT_TRUE(Has(
        p,
        QString::fromUtf8("<!>Beam web bearing capacity per bolt: 20 x 7.0 x 550/1000 = 77.0 kN<*> \u00AC")));
    EXPECT_NEAR(s->SFUlt, 175.39, 0.01);
    EXPECT_EQ(s->fQASpliceSFCapac, "175.4");
    EXPECT_EQ(p.last(), "<e><c>Splice design OK");
}

TEST_F(FPSpliceCheck, PassingBeamSpliceSaysSoAndTenNineBoltsAddTheirNote)
{
    auto s = BeamCase();
    s->Data().SF1 = s->Data().SFDes = 100; // u = sqrt(33.3^2 + 28.6^2) = 43.9 <= 64.4
    ASSERT_TRUE(Run(*s));
    EXPECT_TRUE(s->MemberOK());
    EXPECT_EQ(s->PrintLines.last(), "<e><c>Splice design OK");
    EXPECT_EQ(s->FailPrefix(), "");
    s->Data().BoltGrade = TBoltGrade::bg109;
    ASSERT_TRUE(Run(*s));
    const QStringList& p = s->PrintLines;
    EXPECT_EQ(p.at(p.size() - 3), "<e><c>Splice design OK");
    EXPECT_EQ(p.last(),
              "<e>N.B. This splice design uses 10.9 bolts; lower strength bolts must not be substituted");
}

TEST_F(FPSpliceCheck, MomentFailure)
{
    auto s = BeamCase();
    s->Data().BM1 = s->Data().BMDes = 120; // 101.44 kNm < 120
    s->Data().SF1 = s->Data().SFDes = 100;
    ASSERT_TRUE(Run(*s));
    EXPECT_TRUE(
        Has(s->PrintLines,
            "<!><e>Splice moment capacity = 101 kNm <->(flange net tensile capacity governs) <e>FAIL<->"));
    EXPECT_TRUE(s->FailModes.contains(fmSpliceBending));
    EXPECT_FALSE(s->FailModes.contains(fmSpliceShear));
}

TEST_F(FPSpliceCheck, FlangeBoltGroupLines)
{
    // Three pairs: plate 2 x 40 + 80 + 2 x 2 x 80 = 480 long.
    auto s = BeamCase();
    s->Data().FPBoltPairs = 3;
    s->Data().FPPlateLen = 480;
    ASSERT_TRUE(Run(*s));
    const QStringList& p = s->PrintLines;
    // By [B]: P_s = 91.875 is 91.9, P_bf = 92 is 92.0, P_bp = 110.4 is 110; the groups by [A]: 551, 552,
    // 662, each within the rounding of its bolt's figure (2 x 3 x 110 = 660).
    EXPECT_TRUE(Has(p, "<!>Shear resistance per bolt: 245 x 375/1000 = 91.9 kN "));
    EXPECT_TRUE(Has(p, "<!>Beam flange bearing resistance per bolt: 20 x 10.0 x 460/1000 = 92.0 kN"));
    EXPECT_TRUE(Has(p, "<!>Flange plate bearing resistance per bolt: 20 x 12 x 460/1000 = 110 kN"));
    EXPECT_FALSE(HasPart(p, "reduced as e<2d"));
    EXPECT_TRUE(Has(p, "<!>Beam flange bolt shear group resistance = 2 x 3 x 91.9 = 551 kN"));
    EXPECT_TRUE(Has(p, "<!>Bolt bearing on flange group resistance = 2 x 3 x 92.0 = 552 kN"));
    EXPECT_TRUE(Has(p, "<!>Flange plate bolt group resistance = 2 x 3 x 110 = 662 kN"));
    EXPECT_FALSE(HasPart(p, "Long joint"));

    // End distance 30 on the flange (inmost rows 60 apart): 0.5 x 30 x 10 x 460 = 69 kN.
    s->Data().FPBolt1Pitch = 60;
    s->Data().FPPlateLen = 460;
    ASSERT_TRUE(Run(*s));
    EXPECT_TRUE(Has(s->PrintLines,
                    "<!>Beam flange end bolt bearing resistance (reduced as e<2d) = 0.5 x 30 x 10.0 "
                    "x 460/1000 = 69.0 kN <r>[\u00A76.3.3.3]"));
    EXPECT_TRUE(Has(s->PrintLines, "<!>Beam flange bolt group resistance = 2 x 3 x 69.0 = 414 kN"));
    s->Data().BoltGrade = TBoltGrade::bg109;
    ASSERT_TRUE(Run(*s));
    EXPECT_TRUE(Has(s->PrintLines,
                    "<!>Bolt bearing on flange group resistance = 2 x (3 - 1) x 92.0 + 2 x 69.0 = 506 kN"));
}

TEST_F(FPSpliceCheck, LongJointsReduceTheBoltShearGroup)
{
    // M20 8.8, 10 pairs at 100: Lj = 900, beta = 0.92; 1837.5 -> 1690.5 kN. The plate is
    // 2 x 40 + 80 + 2 x 9 x 100 = 1960 long on a 20 m span.
    auto s = BeamCase();
    TFPSpliceData& d = s->Data();
    d.FPBoltPairs = 10;
    d.FPBoltLPitch = 100;
    d.FPPlateLen = 1960;
    d.Span = 20;
    d.xPos1 = 10;
    ASSERT_TRUE(Run(*s));
    EXPECT_TRUE(Has(s->PrintLines,
                    "<!>Long joint: bolt shear reduced by (5500 - 900)/5000 = 0.920 <r>[\u00A76.3.2.5]"));
    EXPECT_TRUE(Has(s->PrintLines, "<!>Reduced bolt shear group resistance = 0.920 x 1838 = 1691 kN"));
    // Bearing groups keep their full values: 20 x 92 = 1840, 20 x 110.4 = 2208.
    EXPECT_TRUE(Has(s->PrintLines, "<!>Bolt bearing on flange group resistance = 2 x 10 x 92.0 = 1840 kN"));
    EXPECT_TRUE(Has(s->PrintLines, "<!>Flange plate bolt group resistance = 2 x 10 x 110 = 2208 kN"));

    // 4 pairs at 600: beta = 0.74, held at 0.75.
    d.FPBoltPairs = 4;
    d.FPBoltLPitch = 600;
    d.FPPlateLen = 2 * 40 + 80 + 2 * 3 * 600;
    ASSERT_TRUE(Run(*s));
    EXPECT_TRUE(Has(
        s->PrintLines,
        "<!>Long joint: bolt shear reduced by (5500 - 1800)/5000 = 0.750 (lower limit) <r>[\u00A76.3.2.5]"));
    // 8 x 91.875 = 735 x 0.75 = 551.25
    EXPECT_TRUE(Has(s->PrintLines, "<!>Reduced bolt shear group resistance = 0.750 x 735 = 551 kN"));
}

TEST_F(FPSpliceCheck, AnErrorEndsTheCheckWithAMessageAndTheSpliceCannotPass)
{
    auto s = BeamCase();
    s->Data().SF1 = s->Data().SFDes = 100;
    ASSERT_TRUE(Run(*s));
    ASSERT_TRUE(s->MemberOK());
    ASSERT_GT(s->BMUlt, 100);

    // The restraint question fails before any capacity is found.
    throwOnRestraint = true;
    ASSERT_TRUE(Run(*s));
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().title, "Error");
    EXPECT_EQ(prompts.shown.back().text, "Flange plate splice recalc error: restraint lost");
    // The closing lines are written, but an unfinished check is no pass, and no capacity of the
    // earlier calculation survives.
    EXPECT_TRUE(Has(s->PrintLines, "<!><e>Splice shear capacity = 0.000 kN <->( governs)"));
    EXPECT_EQ(s->PrintLines.last(), "<e><@>Member fails: Outside program limits");
    EXPECT_FALSE(Has(s->PrintLines, "<e><c>Splice design OK"));
    EXPECT_FALSE(s->MemberOK());
    EXPECT_EQ(s->BMUlt, 0.0f);
    EXPECT_EQ(s->SFUlt, 0.0f);
    EXPECT_EQ(s->fQASpliceBMCapac, "0.000");
    EXPECT_EQ(s->fQASpliceSFCapac, "0.000");
}

// ---------------------------------------------------------------- stiffness and strut action

TEST_F(FPSpliceCheck, ThinPlatesOnAnUnrestrainedBeamNeedAFurtherCheck)
{
    // 305x165x40 UB with 400 x 140 x 10 plates, 4 pairs of M16 at 80 cross centres: Iyp 6878 and
    // Izp 457 cm4 below the beam's, Afe 1579 >= Ape 1248 and Zf 36.5 > Zp 23.1.
    TStlSection* sec = FindSection(QStringLiteral("305x165x40 UB"));
    ASSERT_TRUE(sec);
    TestBeamSplice s(sec);
    TFPSpliceData& d = s.Data();
    d.FPPlateLen = 400;
    d.FPPlateWid = 140;
    d.FPPlateThk = 10;
    d.FPBoltDiam = 16;
    d.FPBoltPairs = 4;
    d.FPBolt1Pitch = 80;
    d.FPBoltLPitch = 40;
    d.FPBoltHPitch = 80;
    d.FPWPWid = 220;
    d.FPWPHt = 220;
    d.FPWPThk = 5;
    d.FPWPBoltDiam = 16;
    d.FPWPBoltPairs = 2;
    d.FPWPBoltVPitch = 110;
    d.FPWPBoltHPitch = 110;
    d.Span = 6;
    d.xPos1 = 2;
    d.BM1 = d.BMDes = 50;
    d.SF1 = d.SFDes = 20;
    ASSERT_TRUE(Run(s));
    const QString further = "<e><c>Further check required: flange plate I<\\>y</> below beam; flange plate "
                            "I<\\>z</> below beam; strut action moment";
    EXPECT_TRUE(Has(s.PrintLines, further));
    EXPECT_FALSE(Has(s.PrintLines, "<e><c>Splice design OK"));
    EXPECT_TRUE(HasPart(s.PrintLines, "/6,878 cm<4>; I<\\>z</>: "));
    EXPECT_TRUE(Has(s.PrintLines, "<!>Moment from strut action should be checked if beam is not restrained"));
    EXPECT_TRUE(s.MemberOK());
    EXPECT_TRUE(s.FlagModes.contains(fmFurtherCheck));
    EXPECT_EQ(s.FailPrefix(), "? ");

    // Fully restrained: no stiffness section and no flag.
    restCond = 1;
    ASSERT_TRUE(Run(s));
    EXPECT_FALSE(HasPart(s.PrintLines, "Stiffness check"));
    EXPECT_FALSE(HasPart(s.PrintLines, "Further check required"));
    EXPECT_EQ(s.PrintLines.last(), "<e><c>Splice design OK");
    EXPECT_FALSE(s.MemberFlagged());

    // A failure takes precedence over the flag.
    restCond = 4;
    d.BM1 = d.BMDes = 500;
    ASSERT_TRUE(Run(s));
    EXPECT_TRUE(s.FlagModes.contains(fmFurtherCheck));
    EXPECT_FALSE(HasPart(s.PrintLines, "Further check required"));
    EXPECT_TRUE(s.PrintLines.last().startsWith("<e><@>Member fails: "));
    EXPECT_EQ(s.FailPrefix(), "!!! ");
}

// ---------------------------------------------------------------- stand-alone

TEST_F(FPSpliceCheck, DefaultStandAloneSplice)
{
    // 305x165x40 UB (B 165.0, T 10.2, t 6.0): plates 400 x 160 x 15, 4 pairs M16 at 80/80/40;
    // web 220 x 220 x 5 with 2 pairs of M16 at 110/110.
    TVTFPSpliceItem s(FPSplice, 3, 1, woSplice);
    const QStringList& p = s.PrintLines;
    EXPECT_TRUE(Has(p, "Flange plate bolt edge distance (40 mm) >= 1.25D<\\>h</> (22.5 mm)  OK"));
    EXPECT_TRUE(Has(p, "Flange bolt edge distance (42.5 mm) >= 1.25D<\\>h</> (22.5 mm)  OK"));
    EXPECT_TRUE(Has(p, "All dimensional checks satisfied"));
    // Cfn = 1.2 x 1315.8 x 275 = 434.2 kN governs; 434.2 x 293.2 = 127.3 kNm.
    EXPECT_TRUE(Has(p, "<!>Beam flange net: 1.2 x 1,316 x 275/1000 = 434 kN"));
    EXPECT_TRUE(Has(p, "<!><e>Splice moment capacity = 127 kNm <->(flange net tensile capacity governs)"));
    EXPECT_NEAR(s.BMUlt, 127.31, 0.01);
    // Block shear without a verdict: 0.6 x 275 x 15 x (160 + 1.2 x (120 - 45)) = 618.75 kN.
    EXPECT_TRUE(Has(p, "Plate block shear:<!>0.6 x 275 x 15 x [160 + 1.2 x (120 - 2.5 x 18)]/1000 = 619 kN   "
                       "(K<\\>e</> = 1.2; k = 2.5) <r>[6.2.4]"));
    EXPECT_EQ(s.fQASpliceBMCapac, "127.3");
    // Web bolts per kN: 44.16/0.7071 = 62.45 kN by [A] (0.50, 0.71, 62.5); no fail mode and no verdict
    // line.
    EXPECT_TRUE(Has(p, "<!>Shear on outermost bolts per kN SF = 1.00/2 = 0.50 kN"));
    EXPECT_TRUE(Has(p, "<!>Bolt group shear capacity = 44.2/0.71 = 62.5 kN"));
    EXPECT_NEAR(s.SFUlt, 62.45, 0.01);
    EXPECT_EQ(s.fQASpliceSFCapac, "62.45");
    EXPECT_FALSE(HasPart(p, "Axial force in beam flanges"));
    EXPECT_FALSE(HasPart(p, "<e>FAIL<->"));
    EXPECT_TRUE(s.MemberOK());
    // Stiffness is shown (no beam to restrain it) and passes: Iyp 12174, Izp 1024 cm4.
    EXPECT_TRUE(HasPart(p, "/12,174 cm<4>; I<\\>z</>: "));
    EXPECT_FALSE(s.MemberFlagged());
    EXPECT_EQ(p.last(), "<!><e>Splice shear capacity = 62.5 kN <->(bolt bearing on beam web governs)");
    // The project summary's row gives the two capacities as these lines print them.
    QStringList summary;
    s.AddSummaryLines(summary);
    EXPECT_EQ(summary.last(), "<!>Splice moment capacity = 127 kNm; Splice shear capacity = 62.5 kN");
}

TEST_F(FPSpliceCheck, StandAloneWithThinPlatesIsFlaggedNotFailed)
{
    TVTFPSpliceItem s(FPSplice, 3, 1, woSplice);
    s.Data().FPPlateWid = 140;
    s.Data().FPPlateThk = 10;
    ASSERT_TRUE(Run(s));
    EXPECT_EQ(s.PrintLines.last(),
              "<e><c>Further check required: flange plate I<\\>y</> below beam; flange plate "
              "I<\\>z</> below beam; strut action moment");
    EXPECT_TRUE(s.MemberOK());
    EXPECT_EQ(s.FailPrefix(), "? ");
}

TEST_F(FPSpliceCheck, StandAloneWebLinesPerKilonewton)
{
    // The 300x150 web arrangement without actions: 1/3 = 0.333, 40/140 = 0.286, r1 = 0.439;
    // 64.4/0.439 = 146.7 kN, by [A] 147.
    auto s = BeamCase();
    s->Data().SF1 = s->Data().SFDes = 0;
    ASSERT_TRUE(Run(*s));
    const QStringList& p = s->PrintLines;
    EXPECT_TRUE(Has(p, "<!>Shear on outermost bolts per kN SF = 1.00/3 = 0.333 kN"));
    EXPECT_TRUE(Has(p, "<!>Moment load on outermost bolts per kN SF = 1.00 x 40/140 = 0.286 kN"));
    EXPECT_TRUE(Has(p, "<!>Net load per bolt per kN shear = <`>(0.333<2> + 0.286<2>) = 0.439 kN"));
    EXPECT_TRUE(Has(p, "<!>Bolt group shear capacity = 64.4/0.439 = 147 kN"));
    EXPECT_FALSE(s->FailModes.contains(fmSpliceShear));
}

} // namespace
} // namespace vt::test
