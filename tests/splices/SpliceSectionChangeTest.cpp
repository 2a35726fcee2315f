// A splice whose section changes after its plates were laid out: dimensions the program laid out
// (never set by the engineer) are laid out again for the new section; dimensions the engineer or
// the project file gave are kept, and the detailing check fails naming the one that no longer
// fits. A plate narrower than the flange it is welded to fails its own line.
//
// Sections (data/UKSections.dta): 305x165x40 UB D 303.4, B 165.0, T 10.2, d 265.2;
// 356x171x51 UB D 355.0, B 171.5, t 7.4, T 11.5, d 311.6; 254x146x31 UB D 251.4, B 146.1, d 219.0.

#include "SpliceTestSupport.h"

namespace vt::test
{
namespace
{

class SpliceSectionChange : public SpliceFixture
{
protected:
    static QString detailing(const QStringList& ts) { return ts.join(QLatin1Char('\n')); }
    static void setSection(TBaseSplice& s, const char* name) { s.SpliceData().SetStlSecIdx(idx(name)); }
};

// The layout on 356x171x51 UB (t 7.4; welds 6 mm on the top flange, 7.4/1.4 -> 6 mm on the web,
// 11.5/1.4 -> 10 mm on the bottom flange; M20 bolts, washer 37 mm, holes 22 mm): height
// 5 x ceil(355.0/5) + 5 = 360 (projection 2.5), width 5 x ceil(171.5/5) + 5 = 180, thickness 15 (the
// least plate of the series not thinner than the 11.5 mm flange), 2 pairs (a stand-alone splice
// carries no actions), cross centres ceil(7.4 + 2 x 6 + 37) = 57 -> 60 on the 5 mm step, pitch 70,
// top row trunc(2.5 + 1 + 11.5 + 6 + 18.5) = 39 -> 40, second (lowest) row
// trunc(355 + 2.5 - (10 + 11.5 + 18.5)) = 317 -> 315.
TEST_F(SpliceSectionChange, StandAloneEndPlateNeverSetIsLaidOutAgain)
{
    TVTEPSpliceItem s(EPSplice, 3, 4, woSplice);
    ASSERT_EQ(s.Data().EPPlateHt, 310); // the item's own defaults for 305x165x40 UB
    ASSERT_EQ(s.Data().EPPlateWid, 165);
    setSection(s, "356x171x51 UB");
    s.Recalc(true);
    const TEPSpliceData& d = s.Data();
    EXPECT_EQ(d.EPPlateHt, 360);
    EXPECT_EQ(d.EPPlateWid, 180);
    EXPECT_EQ(d.EPPlateThk, 15);
    EXPECT_EQ(d.EPBoltPairs, 2);
    EXPECT_EQ(d.EPBoltHPitch, 60);
    EXPECT_EQ(d.EPBoltVPitch, 70);
    EXPECT_EQ(d.EPBolt1Down, 40);
    EXPECT_EQ(d.EPBolt2Down, 315);
    EXPECT_TRUE(
        hasLine(s.PrintLines, QStringLiteral("Check plate height (360 mm) >= section depth (355 mm)  OK")))
        << detailing(s.PrintLines).toStdString();
    EXPECT_FALSE(hasLine(s.PrintLines, QStringLiteral("Check plate width")));
    // Laid out once: the next calculation keeps the new layout.
    s.Recalc(true);
    EXPECT_EQ(s.Data().EPPlateHt, 360);
}

// The engineer's values (or the project file's) stay; the detailing check names what no longer
// fits: the height below the depth and the width below the flange (truncated, 171 mm).
TEST_F(SpliceSectionChange, EndPlateGivenByTheEngineerIsKeptAndFails)
{
    struct Case {
        const char* source;
        std::function<void(TVTEPSpliceItem&)> give;
        int height, width;
    } cases[] = {
        {"typed in the editor",
         [](TVTEPSpliceItem& s) { s.Data().EPPlateHt = 320, s.Data().EPPlateWid = 170; }, 320, 170},
        // Sizes that are not the program's for the section read (305x165x40 UB: 310 high, 165 or
        // 170 wide); the check after the read finds them so.
        {"read from a project file",
         [](TVTEPSpliceItem& s) {
             for (QString line :
                  {QStringLiteral("ceh [End plate ht]=320"), QStringLiteral("cew [End plate wid]=168")})
                 s.Data().Process(line);
             s.Recalc(true);
         },
         320, 168},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        TVTEPSpliceItem s(EPSplice, 3, 4, woSplice);
        c.give(s);
        setSection(s, "356x171x51 UB");
        s.Recalc(true);
        EXPECT_EQ(s.Data().EPPlateHt, c.height);
        EXPECT_EQ(s.Data().EPPlateWid, c.width);
        const QString h =
            QStringLiteral("Check plate height (%1 mm) < section depth (355 mm)  <e>FAIL<->").arg(c.height);
        const QString w =
            QStringLiteral(
                "Check plate width (%1 mm) < section width (171.5 mm taken down to the whole mm = 171 mm)  "
                "<e>FAIL<->")
                .arg(c.width);
        EXPECT_TRUE(hasLine(s.PrintLines, h)) << detailing(s.PrintLines).toStdString();
        EXPECT_TRUE(hasLine(s.PrintLines, w)) << detailing(s.PrintLines).toStdString();
        EXPECT_TRUE(hasLine(s.PrintLines, QStringLiteral("Splice fails for reasons shown above")));
        EXPECT_FALSE(hasLine(s.PrintLines, QStringLiteral("All dimensional checks satisfied")));
    }
}

// A plate as wide as the truncated flange passes; a millimetre less fails (305x165x40: B 165.0).
TEST_F(SpliceSectionChange, PlateWidthRuleAtTheFlangeWidth)
{
    for (const auto& [width, fails] : {std::pair{165, false}, std::pair{164, true}}) {
        TVTEPSpliceItem s(EPSplice, 3, 4, woSplice);
        s.Data().EPPlateWid = width;
        s.Data().EPBoltHPitch = 90;
        s.Recalc(true);
        EXPECT_EQ(hasLine(s.PrintLines,
                          QStringLiteral("Check plate width (164 mm) < section width (165 mm)  <e>FAIL<->")),
                  fails)
            << width;
        EXPECT_EQ(hasLine(s.PrintLines, QStringLiteral("Check plate width")), fails) << width;
    }
}

// A beam-owned end plate laid out by the detailing check (all dimensions 0) follows its beam's
// new section; one the engineer set keeps its value. 305x165x40 UB defaults: 310 x 170 plate.
TEST_F(SpliceSectionChange, BeamOwnedEndPlateFollowsItsBeamsSection)
{
    beam(7, "305x165x40 UB");
    TVTEPBeamSplice s(BeamEPSplice, 7, 8, woSplice);
    s.Data().EPBoltDiam = 20;
    s.Data().xPos1 = 3.0f;
    s.Recalc(true);
    ASSERT_EQ(s.Data().EPPlateHt, 310);
    ASSERT_EQ(s.Data().EPPlateWid, 170);
    s.Data().EPPlateThk = 25; // set by the engineer (the default was 20)
    beams[7].sectionIdx = idx("356x171x51 UB");
    s.SetEdited(true);
    s.Recalc(true);
    EXPECT_EQ(s.Data().EPPlateHt, 360);
    EXPECT_EQ(s.Data().EPPlateWid, 180);
    EXPECT_EQ(s.Data().EPPlateThk, 25);
    EXPECT_FALSE(hasLine(s.PrintLines, QStringLiteral("FAIL<->"))) << detailing(s.PrintLines).toStdString();
}

// The flange-plate layout on 305x165x40 UB: web plates 10 x trunc(265.2/10) = 260 high and, with the
// M16 bolt lines 65 mm apart, 190 wide (65 + 2 x 11te = 65 + 2 x 66 = 197 for 6 mm plates, BS 5950-1
// 6.2.2.5, on the 10 mm step); on 254x146x31 UB (d 219.0) 210 high, 190 wide. A web plate height the engineer
// gave (250) is kept; no web plate layout passes with it (it does not clear the roots, d = 219), so none is
// laid out and the sheet says why instead of printing a failing layout as the program's.
TEST_F(SpliceSectionChange, BeamOwnedFlangePlateWebPlates)
{
    for (const bool engineerSetHeight : {false, true}) {
        SCOPED_TRACE(engineerSetHeight ? "web plate height set" : "all laid out");
        beam(7, "305x165x40 UB");
        TVTFPBeamSplice s(BeamFPSplice, 7, 8, woSplice);
        TFPSpliceData& d = s.Data();
        for (int TFPSpliceData::*f : TFPSpliceData::LayoutFields())
            d.*f = 0;
        d.FPBoltDiam = 20;
        d.FPWPBoltDiam = 16;
        d.xPos1 = 3.0f;
        s.Recalc(true);
        ASSERT_EQ(d.FPWPHt, 260);
        ASSERT_EQ(d.FPWPWid, 190);
        if (engineerSetHeight)
            d.FPWPHt = 250;
        beams[7].sectionIdx = idx("254x146x31 UB");
        s.SetEdited(true);
        s.Recalc(true);
        EXPECT_EQ(d.FPWPHt, engineerSetHeight ? 250 : 210);
        if (engineerSetHeight) {
            EXPECT_EQ(d.FPWPWid, 0);
            EXPECT_TRUE(hasLine(s.LayoutProblem(), QStringLiteral("web plate height 250 mm > d = 219.0 mm")))
                << detailing(s.LayoutProblem()).toStdString();
            EXPECT_FALSE(hasLine(s.PrintLines, QStringLiteral("laid out by the program")));
            EXPECT_TRUE(s.FailModes.contains(fmSpliceDims));
            continue;
        }
        EXPECT_EQ(d.FPWPWid, 190);
        EXPECT_EQ(d.FPPlateWid, 140);
        QString roots;
        for (const QString& l : s.PrintLines)
            if (l.startsWith(QStringLiteral("Check web plate clears beam roots")))
                roots = l;
        EXPECT_TRUE(roots.contains(QStringLiteral("plate height, %1 mm").arg(d.FPWPHt)))
            << roots.toStdString();
        EXPECT_TRUE(roots.contains(QStringLiteral("d, 219.0 mm"))) << roots.toStdString();
        EXPECT_EQ(roots.endsWith(QStringLiteral("<e>FAIL<->")), engineerSetHeight) << roots.toStdString();
    }
}

// A re-lay after a section change says so once, for either kind of splice: one flash message
// naming the item and the new section. Laying out a new splice's missing dimensions, or
// recalculating on the same section, says nothing.
TEST_F(SpliceSectionChange, PlatesLaidOutAgainSaySoOnce)
{
    const auto flashes = [this] {
        std::vector<RecordingPrompts::Shown> f;
        for (const auto& m : prompts.shown)
            if (m.kind == RecordingPrompts::Shown::Flash)
                f.push_back(m);
        return f;
    };
    const auto run = [&](TBaseSplice& s) {
        s.Recalc(true);
        s.Recalc(true);
        EXPECT_TRUE(flashes().empty()) << "no notice before the section changes";
        beams[7].sectionIdx = idx("356x171x51 UB");
        s.SetEdited(true);
        s.Recalc(true);
        s.SetEdited(true);
        s.Recalc(true);
        const auto f = flashes();
        ASSERT_EQ(f.size(), 1u);
        EXPECT_EQ(f[0].title, QStringLiteral("Item 7: splice plates laid out again for 356x171x51 UB"));
        EXPECT_EQ(f[0].text, QStringLiteral("(sizes you type are kept)"));
        prompts.shown.clear();
    };
    {
        SCOPED_TRACE("end plate");
        beam(7, "305x165x40 UB");
        TVTEPBeamSplice s(BeamEPSplice, 7, 8, woSplice);
        s.Data().EPBoltDiam = 20;
        s.Data().xPos1 = 3.0f;
        run(s);
    }
    {
        SCOPED_TRACE("flange plate");
        beam(7, "305x165x40 UB");
        TVTFPBeamSplice s(BeamFPSplice, 7, 8, woSplice);
        for (int TFPSpliceData::*f : TFPSpliceData::LayoutFields())
            s.Data().*f = 0;
        s.Data().FPBoltDiam = 20;
        s.Data().FPWPBoltDiam = 16;
        s.Data().xPos1 = 3.0f;
        run(s);
    }
}

} // namespace
} // namespace vt::test
