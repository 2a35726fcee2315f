// A steel beam's flange-plate splice checked with the beam's actions, and its verdict on the beam's
// project-manager line: a failing splice marks the beam "!!! ", a splice that needs a further
// check marks it "? ".
//
// Beam: 406x178x60 UB S275 (D 406.4, B 177.9, t 7.9, T 12.8, r 10.2, d 360.4) over 8 m with a
// factored UDL w; splice at 1.0 m: V = w x 3, M = w x 1 x 7/2.

#include "SplicedBeamProject.h"

#include "fakes/SavedSettings.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "shell/MainWindowPort.h"
#include "shell/ProgramKinds.h"
#include "shell/SectionMessages.h"
#include "splices/SpliceKinds.h"
#include "splices/SpliceMessages.h"
#include "steelbeam/StlBeam.h"

namespace vt::test
{
namespace
{

class FPSpliceBeam : public SplicedBeamProject
{
protected:
    // The beam with dead and live UDLs (kN/m) and a flange-plate splice at 1.0 m: flange plates
    // 480 x 170 x tp with 3 pairs of M20 8.8 at 90 cross centres, 80 apart and 80 pitch; web plates
    // 150 x 140 x 5 with 2 M16 each side at 70 (V) and 70 (H), the bolts 40 and 35 mm from the plate's
    // edges, within 11te = 55 mm (BS 5950-1 6.2.2.5).
    TBeam* splicedBeam(const char* dead, const char* live, TRestraintConditions rest, int tp)
    {
        TBeam* b = newSteelBeam(8, "406x178x60 UB", rest);
        b->SetLocation(QStringLiteral("Grid S"));
        for (auto [dur, value] : {std::pair{duDead, dead}, std::pair{duLive, live}})
            addUdl(b, dur, QStringLiteral("Floor"), QString::fromLatin1(value));
        steel(b)->SetSpliceType(sptBeamFlangePlate);
        TFPSpliceData& d = splice(b)->Data();
        d.xPos1 = 1.0f;
        d.FPPlateLen = 480;
        d.FPPlateWid = 170;
        d.FPPlateThk = tp;
        d.FPBoltDiam = 20;
        d.FPBoltPairs = 3;
        d.FPBolt1Pitch = 80;
        d.FPBoltLPitch = 80;
        d.FPBoltHPitch = 90;
        d.FPWPWid = 150;
        d.FPWPHt = 140;
        d.FPWPThk = 5;
        d.FPWPBoltDiam = 16;
        d.FPWPBoltPairs = 2;
        d.FPWPBoltVPitch = 70;
        d.FPWPBoltHPitch = 70;
        b->SetEdited(true);
        return b;
    }
    static TVTFPBeamSplice* splice(TBeam* b)
    {
        return dynamic_cast<TVTFPBeamSplice*>(steel(b)->Splice.get());
    }
};

TEST_F(FPSpliceBeam, AShearFailureOfTheSpliceFailsItsBeam)
{
    // w = 1.4 x 16 + 1.6 x 11 = 40 kN/m: V = 120 kN, M = 140 kNm at the splice. Web bolts: bearing
    // on the 7.9 mm web 16 x 7.9 x 460 = 58.14 kN; Zb = 2 x 3 x 70/6 = 70, e = 35: v = 60,
    // w = 120 x 35/70 = 60, u = 84.9 kN > 58.14: the splice fails in shear.
    TBeam* b = splicedBeam("16", "11", srcFull, 15);
    items.RefreshAll();
    TVTFPBeamSplice* s = splice(b);
    ASSERT_NE(s, nullptr);
    EXPECT_NEAR(s->Data().SFDes, 120.0f, 0.05f);
    EXPECT_NEAR(s->Data().BMDes, 140.0f, 0.05f);
    EXPECT_TRUE(
        s->PrintLines.contains(QStringLiteral("<!>Load on outermost bolts = <`>(60.0<2> + 60.0<2>) = 84.9 kN "
                                              "<e>FAIL<->")));
    EXPECT_TRUE(s->FailModes.contains(fmSpliceShear));
    EXPECT_FALSE(s->FailModes.contains(fmSpliceBending));
    EXPECT_TRUE(b->PrjMgrLine().startsWith(QStringLiteral("!!! "))) << b->PrjMgrLine().toStdString();
}

TEST_F(FPSpliceBeam, ThinPlatesOnAnUnrestrainedBeamFlagTheBeam)
{
    // A light load (w = 1.4 x 2 + 1.6 x 1 = 4.4 kN/m) and 12 mm plates on a beam without full
    // restraint: Iyp = (43.04^3 - 40.64^3) x 17/12 = 17,864 cm4 below the beam's Ix, and
    // Izp = 2.4 x 17^3/12 = 983 cm4 below its Iy: a further check, not a failure.
    TBeam* b = splicedBeam("2", "1", srcNone, 12);
    items.RefreshAll();
    TVTFPBeamSplice* s = splice(b);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->MemberOK()) << s->FailMsg(0).toStdString();
    EXPECT_TRUE(s->FlagModes.contains(fmFurtherCheck));
    EXPECT_TRUE(s->PrintLines.last().startsWith(QStringLiteral("<e><c>Further check required: flange plate "
                                                               "I<\\>y</> below beam; flange plate I<\\>z</> "
                                                               "below beam")));
    EXPECT_TRUE(dynamic_cast<TStlBeam*>(b->StlBeam())->MemberOK());
    EXPECT_TRUE(b->PrjMgrLine().startsWith(QStringLiteral("? "))) << b->PrjMgrLine().toStdString();
}

// A moment that reverses at the splice: one flange plate size and one bolt layout top and bottom on
// a doubly symmetric section resist either sense alike, so the check of the greater magnitude covers
// the other, and the sheet says so with both figures. Dead 2 kN/m, imposed 11 kN/m and an imposed
// uplift u, splice 1 m from R1 (M = w x 1 x 7/2): sagging (1.4 x 2 + 1.6 x 11) x 3.5 = 71.40 kNm,
// hogging (1.0 x 2 + 1.6 u) x 3.5. By hand (BS 5950-1 as the sheet works it): flange net
// 1.2 x (177.9 - 2 x 22) x 12.8 x 275/1000 = 565.6 kN, plate net 1.2 x 1890 x 275/1000 = 623.7 kN,
// bolt shear 6 x 245 x 375/1000 = 551.25 kN (bearing 6 x 117.76 and 6 x 138 kN): Pax = 551.25 kN,
// moment capacity 551.25 x (406.4 - 12.8)/1000 = 216.97 kNm in either sense.
TEST_F(FPSpliceBeam, AReversingMomentIsCoveredBySymmetryWithItsFigures)
{
    struct Row {
        const char* uplift; // kN/m imposed, or none
        double checked;     // kNm, the greater magnitude
        const char* line;   // the sheet's line, or none where nothing reverses
    } const rows[] = {
        {nullptr, 71.4, nullptr},
        // Each moment by [A] of its magnitude, one figure with the same moment elsewhere on the sheet
        // (the hogging -82.60 of the second as the preliminaries print it, by [A] of -82.60 + 70.80).
        {"-6", 71.4,
         "N.B. The moment at splice 1 (1.0 m. from R1) reverses: sagging 71.4 kNm, hogging -26.6 kNm under "
         "different load patterns. The flange plates and their bolts are alike top and bottom, so the splice "
         "resists either sense alike: the moment capacity 217 kNm checked against 71.4 kNm covers 26.6 kNm "
         "by "
         "symmetry"},
        {"-16", 82.6,
         "N.B. The moment at splice 1 (1.0 m. from R1) reverses: sagging 71.4 kNm, hogging -82.60 kNm under "
         "different load patterns. The flange plates and their bolts are alike top and bottom, so the splice "
         "resists either sense alike: the moment capacity 217 kNm checked against 82.60 kNm covers 71.4 kNm "
         "by "
         "symmetry"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.uplift ? r.uplift : "no uplift");
        items.ZapItems();
        TBeam* b = splicedBeam("2", "11", srcFull, 15);
        if (r.uplift) {
            TBeamLoadRec up;
            up.TypChr = QLatin1Char('U');
            up.Dur = duLive;
            up.LdName = QStringLiteral("Uplift");
            up.Ld1XP = QString::fromLatin1(r.uplift);
            b->Loads().AddLoad(up);
        }
        items.RefreshAll();
        TVTFPBeamSplice* s = splice(b);
        ASSERT_NE(s, nullptr);
        EXPECT_NEAR(s->Data().BMDes, r.checked, 0.05);
        EXPECT_NEAR(s->BMUlt, 216.97, 0.05);
        EXPECT_TRUE(s->MemberOK()) << s->FailMsg(0).toStdString();
        bool any = false;
        for (const QString& l : s->PrintLines)
            any = any || l.contains(QLatin1String("reverses"));
        EXPECT_EQ(any, r.line != nullptr);
        if (r.line) {
            EXPECT_TRUE(s->PrintLines.contains(QString::fromLatin1(r.line)))
                << qPrintable(s->PrintLines.join(QLatin1Char('\n')));
        }
    }
}

} // namespace
} // namespace vt::test
