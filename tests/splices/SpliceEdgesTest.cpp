// The greatest edge and end distance of a splice's bolts, BS 5950-1:2000 6.2.2.5: 11te, with t the
// thinner outer part joined and e = sqrt(275/py) of its design strength (Table 9). The limit worked
// by hand; typed plates at the limit pass and 1 mm more fails naming the distance and 11te; the
// layout of sizes left to the program keeps within it where the least layout would not.

#include "SpliceTestSupport.h"

#include "core/PlainText.h"
#include "project/StlSection.h"
#include "splices/SpliceEdges.h"
#include "splices/SpliceLayout.h"

#include <cmath>

namespace vt::test
{
namespace
{

// ---------------------------------------------------------------- the limit

// 11 t sqrt(275/py), py of BS 5950-1 Table 9 by grade and thickness.
TEST(SpliceMaxEdge, ElevenTEpsilonByGradeAndThickness)
{
    const struct {
        const char* source;
        float t;
        TStlGrade grade;
        int py;
        double limit;
    } rows[] = {
        {"S275 t <= 16: py 275, e = 1: 11 x 6", 6, TStlGrade::S275, 275, 66.0},
        {"S275 t <= 16: 11 x 16", 16, TStlGrade::S275, 275, 176.0},
        {"S275 16 < t <= 40: py 265, 11 x 20 x sqrt(275/265) = 220 x 1.018693", 20, TStlGrade::S275, 265,
         224.112},
        {"S275 40 < t <= 63: py 255, 11 x 50 x sqrt(275/255) = 550 x 1.038476", 50, TStlGrade::S275, 255,
         571.162},
        {"S355 t <= 16: py 355, 11 x 12 x sqrt(275/355) = 132 x 0.880148", 12, TStlGrade::S355, 355, 116.180},
        {"S355 beam flange 10.2: 112.2 x 0.880148", 10.2f, TStlGrade::S355, 355, 98.753},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        const SpliceMaxEdge m = MaxEdgeOf(r.t, r.grade, QStringLiteral("plate"));
        EXPECT_TRUE(m.valid);
        EXPECT_EQ(m.py, r.py);
        EXPECT_NEAR(m.limit, r.limit, 0.002);
    }
    EXPECT_FALSE(MaxEdgeOf(0, TStlGrade::S275, QString()).valid) << "no plate, no limit";
    EXPECT_TRUE(WithinMaxEdge(1e6f, MaxEdgeOf(0, TStlGrade::S275, QString())));
}

// The thinner outer part sets the limit; of two alike, the one of higher strength (less room).
TEST(SpliceMaxEdge, TheThinnerOuterPartGoverns)
{
    const SpliceMaxEdge plate = MaxEdgeOf(12, TStlGrade::S275, QStringLiteral("flange plate"));
    const SpliceMaxEdge flange = MaxEdgeOf(7.6f, TStlGrade::S275, QStringLiteral("beam flange"));
    EXPECT_EQ(ThinnerOuterPart(plate, flange).part, QStringLiteral("beam flange"));
    EXPECT_NEAR(ThinnerOuterPart(plate, flange).limit, 83.6, 1e-4) << "11 x 7.6";
    EXPECT_EQ(ThinnerOuterPart(flange, plate).part, QStringLiteral("beam flange"));
    const SpliceMaxEdge s355 = MaxEdgeOf(12, TStlGrade::S355, QStringLiteral("beam flange"));
    EXPECT_EQ(ThinnerOuterPart(plate, s355).part, QStringLiteral("beam flange")) << "116.2 < 132";
}

// ---------------------------------------------------------------- typed sizes

class SpliceEdges : public SpliceFixture
{
protected:
    // A stand-alone flange-plate splice on `section` with the sizes given (none left to the
    // program), checked.
    static void check(TBaseSplice& s)
    {
        s.SpliceData().ForgetLayout();
        s.Recalc(true);
    }
    static QString sheet(TBaseSplice& s) { return s.PrintLines.join(QLatin1Char('\n')); }

    // 305x165x40 UB (B 165.0, T 10.2, d 265.2): flange plates 320 x 160 x 15 with 2 pairs of M20 at
    // 90 mm cross centres, web plates of `webWidth` x 220 x 6 with 2 M16 a side at 65 mm and 130 mm.
    static void sizeFP(TFPSpliceData& d, int plateWidth, int webWidth)
    {
        d.SetStlSecIdx(SectionIndexOf(QStringLiteral("305x165x40 UB")));
        d.FPPlateLen = 320;
        d.FPPlateWid = plateWidth;
        d.FPPlateThk = 15;
        d.FPBoltDiam = 20;
        d.FPBoltPairs = 2;
        d.FPBolt1Pitch = 80;
        d.FPBoltLPitch = 80;
        d.FPBoltHPitch = 90;
        d.FPWPWid = webWidth;
        d.FPWPHt = 220;
        d.FPWPThk = 6;
        d.FPWPBoltDiam = 16;
        d.FPWPBoltPairs = 2;
        d.FPWPBoltVPitch = 130;
        d.FPWPBoltHPitch = 65;
    }
};

// Web plates 6 mm S275: 11te = 66 mm, so with bolt lines 65 mm apart the plate is at most 65 + 2 x
// 66 = 197 mm wide. 197 mm passes ((197 - 65)/2 = 66 mm); 198 mm fails at 66.5 mm, naming the
// distance, 11te and the part that sets it. The 400 mm plate of the trial, 167.5 mm, fails the same.
TEST_F(SpliceEdges, AWebPlateOneMillimetreTooWideFailsNamingTheDistanceAndElevenTEpsilon)
{
    const struct {
        int width;
        bool passes;
        const char* line;
    } rows[] = {
        {197, true,
         "Web bolts: largest edge/end distance (66 mm) <= 11t<*>e<-> (t = 6 mm web plates, p<\\>y</> = 275 "
         "N/mm<2>) = 66 mm [§6.2.2.5] OK"},
        {198, false,
         "Web plate bolt end distance H (66.5 mm) > 11t<*>e<-> (t = 6 mm web plates, p<\\>y</> = 275 "
         "N/mm<2>) = 66 mm [§6.2.2.5] <e>FAIL<->"},
        {400, false,
         "Web plate bolt end distance H (167.5 mm) > 11t<*>e<-> (t = 6 mm web plates, p<\\>y</> = 275 "
         "N/mm<2>) = 66 mm [§6.2.2.5] <e>FAIL<->"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.width);
        TVTFPSpliceItem s(FPSplice, 1, 0, woSplice);
        sizeFP(s.Data(), 160, r.width);
        check(s);
        const QString text = sheet(s);
        EXPECT_TRUE(s.PrintLines.contains(QString::fromUtf8(r.line))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("All dimensional checks satisfied")), r.passes);
        EXPECT_EQ(text.contains(QStringLiteral("Splice fails for reasons shown above")), !r.passes);
        EXPECT_EQ(s.MemberOK(), r.passes);
    }
}

// The flange bolts join the flange plate (15 mm) and the beam flange (10.2 mm): the flange is the
// thinner outer part, 11te = 11 x 10.2 = 112.2 mm in S275 (98.75 mm in S355, py 355). With cross
// centres of 90 mm the plate is at most 90 + 2 x 112.2 = 314.4 mm wide: 314 mm passes (112 mm),
// 315 mm fails (112.5 mm). In S355, 287 mm passes (98.5 mm) and 288 mm fails (99 mm).
TEST_F(SpliceEdges, AFlangePlateTooWideFailsAgainstTheThinnerBeamFlange)
{
    const struct {
        int grade, width;
        bool passes;
        const char* line;
    } rows[] = {
        {0, 314, true,
         "Flange bolts: largest edge/end distance (112 mm) <= 11t<*>e<-> (t = 10.2 mm beam flange, p<\\>y</> "
         "= 275 N/mm<2>) = 112.2 mm [§6.2.2.5] OK"},
        {0, 315, false,
         "Flange plate bolt edge distance (112.5 mm) > 11t<*>e<-> (t = 10.2 mm beam flange, p<\\>y</> = 275 "
         "N/mm<2>) = 112.2 mm [§6.2.2.5] <e>FAIL<->"},
        {1, 287, true,
         "Flange bolts: largest edge/end distance (98.5 mm) <= 11t<*>e<-> (t = 10.2 mm beam flange, "
         "p<\\>y</> = 355 N/mm<2>) = 98.8 mm [§6.2.2.5] OK"},
        {1, 288, false,
         "Flange plate bolt edge distance (99 mm) > 11t<*>e<-> (t = 10.2 mm beam flange, p<\\>y</> = 355 "
         "N/mm<2>) = 98.8 mm [§6.2.2.5] <e>FAIL<->"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.width);
        TVTFPSpliceItem s(FPSplice, 1, 0, woSplice);
        sizeFP(s.Data(), r.width, 190);
        s.Data().BeamGrade = r.grade == 1 ? TStlGrade::S355 : TStlGrade::S275;
        check(s);
        const QString text = sheet(s);
        EXPECT_TRUE(s.PrintLines.contains(QString::fromUtf8(r.line))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("All dimensional checks satisfied")), r.passes)
            << text.toStdString();
    }
}

// End plates 12 mm S275: 11te = 132 mm. On 305x165x40 UB with the bolts 90 mm apart a plate 354 mm
// wide passes ((354 - 90)/2 = 132 mm, printed to its tenth as the edge distance's own line prints it),
// 355 mm fails (132.5 mm); a top row 133 mm below the plate's
// top fails the same rule as the top end distance (only the rule of 6.2.2.5 fails: the row is
// clear of the flange's weld).
TEST_F(SpliceEdges, AnEndPlateTooWideOrARowTooLowFailsNamingTheDistance)
{
    const struct {
        int width, bolt1Down;
        bool passes;
        const char* line;
    } rows[] = {
        {354, 60, true,
         "End plate bolts: largest edge/end distance (132.0 mm) <= 11t<*>e<-> (t = 12 mm end plate, "
         "p<\\>y</> "
         "= 275 N/mm<2>) = 132 mm [§6.2.2.5] OK"},
        {355, 60, false,
         "Bolt edge distance (132.5 mm) > 11t<*>e<-> (t = 12 mm end plate, p<\\>y</> = 275 N/mm<2>) = 132 mm "
         "[§6.2.2.5] <e>FAIL<->"},
        {170, 133, false,
         "Top bolt end distance (133 mm) > 11t<*>e<-> (t = 12 mm end plate, p<\\>y</> = 275 N/mm<2>) = 132 "
         "mm [§6.2.2.5] <e>FAIL<->"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.width);
        TVTEPSpliceItem s(EPSplice, 1, 0, woSplice);
        TEPSpliceData& d = s.Data();
        d.SetStlSecIdx(SectionIndexOf(QStringLiteral("305x165x40 UB")));
        d.EPPlateHt = 310;
        d.EPPlateWid = r.width;
        d.EPPlateThk = 12;
        d.EPBoltDiam = 20;
        d.EPBoltPairs = 2;
        d.EPBoltHPitch = 90;
        d.EPBoltVPitch = 70;
        d.EPBolt1Down = r.bolt1Down;
        d.EPBolt2Down = 250;
        check(s);
        const QString text = sheet(s);
        EXPECT_TRUE(s.PrintLines.contains(QString::fromUtf8(r.line))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("All dimensional checks satisfied")), r.passes)
            << text.toStdString();
        // No other rule fails.
        EXPECT_EQ(s.PrintLines.filter(QStringLiteral("FAIL")).size(), r.passes ? 0 : 1) << text.toStdString();
    }
}

// ---------------------------------------------------------------- the layout

// An end plate given as 8 mm on 254x254x73 UC (B 254.6) with the other sizes left to the program: the
// plate is 260 mm wide, and 11te = 88 mm, so the bolts go at least 260 - 2 x 88 = 84 mm apart (85 on
// the 5 mm step), not at the least cross centres the web welds allow. Given 12 mm (132 mm) they stay
// at those.
TEST_F(SpliceEdges, TheEndPlateLayoutSpreadsTheBoltsAsFarAsAThinPlateNeeds)
{
    for (const int thk : {8, 12}) {
        SCOPED_TRACE(thk);
        TVTEPSpliceItem s(EPSplice, 1, 0, woSplice);
        TEPSpliceData& d = s.Data();
        d.SetStlSecIdx(SectionIndexOf(QStringLiteral("254x254x73 UC")));
        for (int TEPSpliceData::*f : TEPSpliceData::LayoutFields())
            d.*f = 0;
        d.EPPlateThk = thk;
        d.EPBoltDiam = 20;
        check(s);
        EXPECT_TRUE(s.LayoutProblem().isEmpty()) << s.LayoutProblem().join('\n').toStdString();
        EXPECT_EQ(d.EPPlateWid, 260);
        const double limit = 11.0 * thk; // py 275 for t <= 16
        EXPECT_LE((d.EPPlateWid - d.EPBoltHPitch) / 2.0, limit);
        if (thk == 8)
            EXPECT_EQ(d.EPBoltHPitch, 85);
        else
            EXPECT_LT(d.EPBoltHPitch, 85) << "the least cross centres, as before";
        EXPECT_TRUE(sheet(s).contains(QStringLiteral("All dimensional checks satisfied")))
            << sheet(s).toStdString();
    }
}

// The web plates the program lays out on 305x165x40 UB with M16 (the trial's 260 x 260 x 6 mm with the
// bolt lines 65 mm apart, 97.5 mm outside them): 6 mm plates reach at most 66 mm beyond their bolts,
// so the plate is 65 + 2 x 66 = 197, on the 10 mm step 190 mm wide, 62.5 mm outside the bolts.
TEST_F(SpliceEdges, TheWebPlateLayoutKeepsThePlateWithinElevenTEpsilonOfItsBolts)
{
    TVTFPSpliceItem s(FPSplice, 1, 0, woSplice);
    TFPSpliceData& d = s.Data();
    d.SetStlSecIdx(SectionIndexOf(QStringLiteral("305x165x40 UB")));
    for (int TFPSpliceData::*f : TFPSpliceData::LayoutFields())
        d.*f = 0;
    d.FPBoltDiam = 20;
    d.FPWPBoltDiam = 16;
    check(s);
    ASSERT_TRUE(s.LayoutProblem().isEmpty()) << s.LayoutProblem().join('\n').toStdString();
    EXPECT_EQ(d.FPWPThk, 6);
    EXPECT_EQ(d.FPWPBoltHPitch, 65);
    EXPECT_EQ(d.FPWPWid, 190);
    EXPECT_TRUE(s.PrintLines.contains(
        QString::fromUtf8("Web bolts: largest edge/end distance (62.5 mm) <= 11t<*>e<-> (t = 6 mm web "
                          "plates, p<\\>y</> = 275 N/mm<2>) = 66 mm [§6.2.2.5] OK")))
        << sheet(s).toStdString();
}

} // namespace
} // namespace vt::test
