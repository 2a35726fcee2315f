// The splice data records: actions fetched from the beam, defaults from the section, copying.

#include "SpliceTestSupport.h"

namespace vt::test
{
namespace
{

using SpliceData = SpliceFixture;

// The positions and actions a beam-owned splice is designed for (rows name the case).
TEST_F(SpliceData, ActionsAtThePositionsFromTheBeam)
{
    struct Row {
        const char* name;
        float x1, x2;
        std::map<int, std::pair<float, float>> actions; // position (mm) -> BM, SF
        float wantX1, wantX2, wantBM1, wantBM2, wantSF2, wantBMDes, wantSFDes;
    };
    const Row rows[] = {
        // Only a second position: it becomes the first.
        {"(0, 3.5) -> (3.5, 0)",
         0.0f,
         3.5f,
         {{3500, {80.0f, 12.0f}}},
         3.5f,
         0.0f,
         80.0f,
         0.0f,
         0.0f,
         80.0f,
         12.0f},
        // Equal positions: one splice, no second actions.
        {"(2.0, 2.0) -> one",
         2.0f,
         2.0f,
         {{2000, {50.0f, 20.0f}}},
         2.0f,
         0.0f,
         50.0f,
         0.0f,
         0.0f,
         50.0f,
         20.0f},
        // A hogging moment designs the splice by its magnitude.
        {"-120 and +80 kNm",
         1.0f,
         4.0f,
         {{1000, {-120.0f, 30.0f}}, {4000, {80.0f, -45.0f}}},
         1.0f,
         4.0f,
         -120.0f,
         80.0f,
         -45.0f,
         120.0f,
         45.0f},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FakeBeam& b = beam(7, "305x165x40 UB");
        b.actions = r.actions;
        TVTEPBeamSplice s(BeamEPSplice, 7, 8, woSplice);
        TEPSpliceData& d = s.Data();
        d.xPos1 = r.x1;
        d.xPos2 = r.x2;
        d.BM2 = d.SF2 = 99.0f; // stale values of an earlier calculation
        d.GetSpanBMSF();
        EXPECT_FLOAT_EQ(d.xPos1, r.wantX1);
        EXPECT_FLOAT_EQ(d.xPos2, r.wantX2);
        EXPECT_FLOAT_EQ(d.BM1, r.wantBM1);
        EXPECT_FLOAT_EQ(d.BM2, r.wantBM2);
        EXPECT_FLOAT_EQ(d.SF2, r.wantSF2);
        EXPECT_FLOAT_EQ(d.BMDes, r.wantBMDes);
        EXPECT_FLOAT_EQ(d.SFDes, r.wantSFDes);
        EXPECT_FLOAT_EQ(d.Span, 6.0f);
        EXPECT_EQ(d.Location, QStringLiteral("Grid 3"));
        EXPECT_EQ(d.GetStlSecIdx(), idx("305x165x40 UB"));
    }
}

TEST_F(SpliceData, StandAloneRecordZeroesOnlySpanPositionsAndActions)
{
    TVTEPSpliceItem s(EPSplice, 4, 12, woSplice);
    TEPSpliceData& d = s.Data();
    d.Location = QStringLiteral("Roof");
    d.BeamGrade = TStlGrade::S355;
    d.SetStlSecIdx(idx("406x178x60 UB"));
    d.Span = 5;
    d.xPos1 = 1;
    d.xPos2 = 2;
    d.BM1 = d.BM2 = d.SF1 = d.SF2 = d.BMDes = d.SFDes = 10;
    d.GetSpanBMSF();
    for (double v : {d.Span, double(d.xPos1), double(d.xPos2), d.BM1, d.BM2, d.SF1, d.SF2, d.BMDes, d.SFDes})
        EXPECT_EQ(v, 0.0);
    EXPECT_EQ(d.Location, QStringLiteral("Roof"));
    EXPECT_EQ(d.BeamGrade, TStlGrade::S355);
    EXPECT_EQ(d.GetStlSecIdx(), idx("406x178x60 UB"));
}

TEST_F(SpliceData, NewRecordGradesAndBeamGradeFromTheBeam)
{
    TVTEPSpliceItem item(EPSplice, 4, 12, woSplice);
    EXPECT_EQ(item.Data().BoltGradeName(), QStringLiteral("8.8"));
    EXPECT_EQ(item.Data().BeamGradeName(), QStringLiteral("S275"));
    item.Data().BoltGrade = TBoltGrade::bg109;
    EXPECT_EQ(item.Data().BoltGradeName(), QStringLiteral("10.9"));

    beam(9, "406x178x60 UB", 1);
    TVTFPBeamSplice s(BeamFPSplice, 9, 10, woSplice);
    EXPECT_EQ(s.Data().GetStlSecIdx(), idx("406x178x60 UB"));
    EXPECT_EQ(s.Data().BeamGrade, TStlGrade::S355);
}

// A beam-owned splice's section is a cache of the beam's: an edit or a renumbering reads it again.
TEST_F(SpliceData, BeamSectionReadAgainAfterEditAndRenumber)
{
    FakeBeam& b = beam(7, "305x165x40 UB");
    TVTEPBeamSplice s(BeamEPSplice, 7, 8, woSplice);
    EXPECT_EQ(s.GetStlIdx(), idx("305x165x40 UB"));
    b.sectionIdx = idx("406x178x60 UB");
    EXPECT_EQ(s.GetStlIdx(), idx("305x165x40 UB")); // cached
    s.SetEdited(true);
    EXPECT_EQ(s.GetStlIdx(), idx("406x178x60 UB"));

    beams[3] = beams[7];
    beams[3].sectionIdx = idx("305x165x40 UB");
    EXPECT_TRUE(s.Renumber(7, 3));
    EXPECT_EQ(s.Id(), 3);
    EXPECT_EQ(s.OwnerId, 3);
    EXPECT_EQ(s.Data().Id, 3);
    EXPECT_EQ(s.GetStlIdx(), idx("305x165x40 UB"));
    EXPECT_FALSE(s.Renumber(7, 5)); // not this splice's number
}

// Defaults from 305x165x40 UB (D 303.4, B 165.0, T 10.2, t 6.0, d 265.2), worked by hand from the
// default rules of a beam's new splice.
TEST_F(SpliceData, NormalizeOn305x165x40)
{
    beam(7, "305x165x40 UB");
    TVTEPBeamSplice ep(BeamEPSplice, 7, 8, woSplice);
    ep.Data().Normalize();
    const TEPSpliceData& e = ep.Data();
    // (303.4 + 15)/10 -> 310; (165 + 15)/10 -> 180; 10.2 -> 15 in the plate series.
    EXPECT_EQ(e.EPPlateHt, 310);
    EXPECT_EQ(e.EPPlateWid, 180);
    EXPECT_EQ(e.EPPlateThk, 15);
    // d < 300: M16 at 50 mm pitch, first row 50 down; width 180 > 160: 90 cross centres.
    EXPECT_EQ(e.EPBoltDiam, 16);
    EXPECT_EQ(e.EPBoltHPitch, 90);
    EXPECT_EQ(e.EPBoltVPitch, 50);
    EXPECT_EQ(e.EPBolt1Down, 50);
    // (310 - 100) div 50 + 1 = 5 pairs; 310 - 50 - 3 x 50 = 110.
    EXPECT_EQ(e.EPBoltPairs, 5);
    EXPECT_EQ(e.EPBolt2Down, 110);
    // A record that has a plate is left alone.
    ep.Data().EPBoltPairs = 3;
    ep.Data().Normalize();
    EXPECT_EQ(ep.Data().EPBoltPairs, 3);

    TVTFPBeamSplice fp(BeamFPSplice, 7, 8, woSplice);
    fp.Data().Normalize();
    const TFPSpliceData& f = fp.Data();
    // 20 x ceil(165/5) = 660 long; the width covers the flange: 10 x trunc(165/10) = 160.
    EXPECT_EQ(f.FPPlateLen, 660);
    EXPECT_EQ(f.FPPlateWid, 160);
    EXPECT_EQ(f.FPPlateThk, 15);
    EXPECT_EQ(f.FPBoltDiam, 16);
    EXPECT_EQ(f.FPBoltHPitch, 90);
    EXPECT_EQ(f.FPBolt1Pitch, 100);
    EXPECT_EQ(f.FPBoltLPitch, 70);
    // round((660 - 100 - 4 x 70)/70) = 4.
    EXPECT_EQ(f.FPBoltPairs, 4);
    EXPECT_EQ(f.FPWPWid, 150);
    EXPECT_EQ(f.FPWPHt, 150);
    EXPECT_EQ(f.FPWPThk, 5); // 6.0/2 = 3 -> 5
    EXPECT_EQ(f.FPWPBoltPairs, 2);
    EXPECT_EQ(f.FPWPBoltDiam, 16);
    EXPECT_EQ(f.FPWPBoltHPitch, 70);
    EXPECT_EQ(f.FPWPBoltVPitch, 70);
}

// Stand-alone defaults on 305x165x40 UB, by hand from the stand-alone rules.
TEST_F(SpliceData, StandAloneDefaults)
{
    TVTEPSpliceItem ep(EPSplice, 4, 12, woSplice);
    const TEPSpliceData& e = ep.Data();
    EXPECT_EQ(ep.Data().GetStlSecIdx(), idx("305x165x40 UB"));
    EXPECT_EQ(e.EPPlateHt, 310);
    EXPECT_EQ(e.EPPlateWid, 165);
    EXPECT_EQ(e.EPPlateThk, 15);
    EXPECT_EQ(e.EPBoltDiam, 20);
    EXPECT_EQ(e.EPBoltHPitch, 90);
    EXPECT_EQ(e.EPBoltVPitch, 50);
    EXPECT_EQ(e.EPBolt1Down, 60);
    // Rows start at 250 and step once to 200 (not above 155 + 50).
    EXPECT_EQ(e.EPBolt2Down, 200);
    EXPECT_EQ(e.EPBoltPairs, 3);
    EXPECT_TRUE(ep.IsNew);

    TVTFPSpliceItem fp(FPSplice, 5, 20, woSplice);
    const TFPSpliceData& f = fp.Data();
    EXPECT_EQ(f.FPPlateLen, 400);
    EXPECT_EQ(f.FPPlateWid, 160);
    EXPECT_EQ(f.FPPlateThk, 15);
    EXPECT_EQ(f.FPBoltPairs, 4);
    EXPECT_EQ(f.FPBoltDiam, 16);
    EXPECT_EQ(f.FPBoltHPitch, 80);
    EXPECT_EQ(f.FPBolt1Pitch, 80);
    EXPECT_EQ(f.FPBoltLPitch, 40);
    EXPECT_EQ(f.FPWPWid, 220);
    EXPECT_EQ(f.FPWPHt, 220);
    EXPECT_EQ(f.FPWPThk, 5);
    EXPECT_EQ(f.FPWPBoltPairs, 2);
    EXPECT_EQ(f.FPWPBoltDiam, 16);
    EXPECT_EQ(f.FPWPBoltHPitch, 110);
    EXPECT_EQ(f.FPWPBoltVPitch, 110);
}

TEST_F(SpliceData, AssignFlangePlateSectionOnlyFromAStandAloneRecord)
{
    beam(7, "406x178x60 UB");
    TVTFPBeamSplice owned(BeamFPSplice, 7, 8, woSplice);
    owned.Data().xPos1 = 2.5f;
    owned.Data().FPBoltPairs = 6;
    owned.Data().Notes << QStringLiteral("a; b");
    ASSERT_EQ(owned.Data().GetStlSecIdx(), idx("406x178x60 UB"));

    TVTFPSpliceItem target(FPSplice, 4, 12, woSplice);
    target.Data().Assign(owned.Data());
    EXPECT_EQ(target.Data().GetStlSecIdx(), idx("305x165x40 UB"));
    EXPECT_EQ(target.Data().FPBoltPairs, 6);
    EXPECT_FLOAT_EQ(target.Data().xPos1, 2.5f);
    EXPECT_EQ(target.Data().Notes, QStringList{QStringLiteral("a; b")});

    TVTFPSpliceItem other(FPSplice, 5, 20, woSplice);
    other.Data().SetStlSecIdx(idx("406x178x60 UB"));
    TVTFPSpliceItem target2(FPSplice, 6, 28, woSplice);
    target2.Data().Assign(other.Data());
    EXPECT_EQ(target2.Data().GetStlSecIdx(), idx("406x178x60 UB"));

    // The end-plate record always copies the section.
    TVTEPSpliceItem epSrc(EPSplice, 7, 36, woSplice);
    epSrc.Data().SetStlSecIdx(idx("406x178x60 UB"));
    TVTEPSpliceItem epDst(EPSplice, 8, 44, woSplice);
    epDst.Data().Assign(epSrc.Data());
    EXPECT_EQ(epDst.Data().GetStlSecIdx(), idx("406x178x60 UB"));
}

// A beam without a section: nothing asserts, the splice says it cannot be checked.
TEST_F(SpliceData, BeamWithoutSectionIsNotChecked)
{
    FakeBeam& b = beams[7];
    b.sectionIdx = -1;
    TVTEPBeamSplice s(BeamEPSplice, 7, 8, woSplice);
    s.Data().xPos1 = 2.0f;
    EXPECT_LT(s.Data().GetStlSecIdx(), 0);
    EXPECT_FALSE(s.Recalc(true));
    EXPECT_TRUE(hasLine(s.PrintLines, QStringLiteral("Splice not checked: the beam has no section")));
    EXPECT_TRUE(s.FailModes.contains(fmNoSection));
    EXPECT_TRUE(prompts.shown.empty());
}

} // namespace
} // namespace vt::test
