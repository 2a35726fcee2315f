// The splice report: preliminary lines, weld sizes, basis of design, the recalculation frame,
// summary and QA lines, captions.

#include "SpliceTestSupport.h"

#include "core/PlainText.h"
#include "platform/Xml.h"
#include "project/ItemTypes.h"

namespace vt::test
{
namespace
{

using SpliceReport = SpliceFixture;

// Full-strength fillet welds, worked by hand: S275 thk/1.4; S355 py thk/(2 x 0.7 x 1.25 x 220);
// rounded up in the series 4, 5, 6, 8, 10, then whole millimetres.
TEST_F(SpliceReport, FullStrengthWeldSizes)
{
    struct Row {
        TStlGrade grade;
        float thk;
        const char* working;
        int size;
    };
    const Row rows[] = {
        {TStlGrade::S275, 12.0f, "12.0/(2 x 0.7) = 8.6", 10},
        {TStlGrade::S275, 17.0f, "17.0/(2 x 0.7) = 12.1", 13},
        {TStlGrade::S275, 6.0f, "6.0/(2 x 0.7) = 4.3", 5},
        // 406x178x60 UB in S355: T 12.8 and t 7.9, py 355 (up to 16 mm).
        {TStlGrade::S355, 12.8f, "12.8 x 355/(2 x 0.7 x 1.25 x 220) = 11.8", 12},
        {TStlGrade::S355, 7.9f, "7.9 x 355/(2 x 0.7 x 1.25 x 220) = 7.3", 8},
        // Above 16 mm py drops to 345 (BS 5950-1 Table 9): 17.0 x 345/385 = 15.2.
        {TStlGrade::S355, 17.0f, "17.0 x 345/(2 x 0.7 x 1.25 x 220) = 15.2", 16},
    };
    for (const Row& r : rows) {
        const SpliceWeld w = FullStrengthWeld(r.grade, r.thk);
        EXPECT_EQ(w.working, QString::fromLatin1(r.working));
        EXPECT_EQ(w.size, r.size) << r.working;
    }
}

TEST_F(SpliceReport, EndPlatePrelimsOfABeamSplice)
{
    FakeBeam& b = beam(7, "305x165x40 UB");
    b.actions[2000] = {45.2f, 30.1f};
    TVTEPBeamSplice s(BeamEPSplice, 7, 8, woSplice);
    s.Data().Normalize();
    s.Data().xPos1 = 2.0f;
    s.GetSpanBMSF();
    s.AddPrelims();
    const QStringList& p = s.PrintLines;
    EXPECT_EQ(p.first(), QStringLiteral("<h>End plate splice calculation"));
    EXPECT_TRUE(p.contains(QStringLiteral("Beam: Grid 3    6.0 m.")));
    // The reference 45.2 + 30.1 = 75.3 gives both numbers 1 decimal here; the position's design-action
    // line of the check prints them by [A] of their mean magnitudes (22.6 and 15.05: 2 decimals), and
    // each is one figure on the sheet, in the more exact of the two: 45.20 and 30.10.
    EXPECT_TRUE(
        p.contains(QStringLiteral("Splice 1: 2.0 m. from R1. B.M.: 45.20 kNm   S.F.: 30.10 kN (factored)")))
        << qPrintable(p.join(QLatin1Char('\n')));
    // One position: no second splice and no design line.
    EXPECT_FALSE(hasLine(p, QStringLiteral("Splice 2:")));
    EXPECT_FALSE(hasLine(p, QStringLiteral("Design splices")));
    EXPECT_TRUE(p.contains(
        QStringLiteral("Section dims: D = 303.4   B = 165.0   T = 10.2   t = 6.0   d = 265.2   r = 8.9")));
    EXPECT_TRUE(
        p.contains(QStringLiteral("<e>Use S275 end plates 310 x 180 x 15 mm, 5 pairs of M16 8.8 bolts")));
    EXPECT_TRUE(p.contains(QStringLiteral("<@>Bolts are at 90 mm cross centres; top of plate to top row of "
                                          "bolts: 50 mm; second row: 110 mm; rows 3- spaced at 50 mm")));
    EXPECT_TRUE(p.contains(QStringLiteral("8.8 bolt strength:  Shear, p<\\>s</> = 375 N/mm<2>, tension  "
                                          "p<\\>t</> = 560 N/mm<2>  <r>[Tables 30/34]")));
    // T 10.2: nominal 6 mm top weld; 10.2/1.4 = 7.3 -> 8; 6.0/1.4 = 4.3 -> 5.
    EXPECT_TRUE(p.contains(QStringLiteral(
        "Minimum fillet weld sizes: <>>Top (compression) flange: nominal 6 mm (bearing fit assumed)")));
    EXPECT_TRUE(p.contains(
        QStringLiteral("<!>Bottom (tension) flange: 10.2/(2 x 0.7) = 7.3 mm, say 8 mm (full strength)")));
    EXPECT_TRUE(p.contains(QStringLiteral("<!>Web: 6.0/(2 x 0.7) = 4.3 mm, say 5 mm (full strength)")));
    EXPECT_FALSE(hasLine(p, QStringLiteral("N.B.")));
    EXPECT_EQ(s.Data().EPTFWeldSize, 6);
    EXPECT_EQ(s.Data().EPBFWeldSize, 8);
    EXPECT_EQ(s.Data().EPWebWeldSize, 5);

    // Two positions: the second splice and the design line, in the first's decimals (75.3: one), or
    // the positions' lines' where those are more (the shears' mean 20.05: two); the design moment and
    // shear the magnitudes of the second moment and the first shear, one figure with them.
    b.actions[4000] = {-60.0f, 10.0f};
    s.Data().xPos2 = 4.0f;
    s.GetSpanBMSF();
    s.AddPrelims();
    EXPECT_TRUE(s.PrintLines.contains(
        QStringLiteral("Splice 1: 2.0 m. from R1. B.M.: 45.2 kNm   S.F.: 30.10 kN (factored)")));
    EXPECT_TRUE(s.PrintLines.contains(
        QStringLiteral("Splice 2: 4.0 m. from R1. B.M.: -60.0 kNm   S.F.: 10.00 kN (do.)")));
    EXPECT_TRUE(s.PrintLines.contains(
        QStringLiteral("<e>Design splices for a B.M. of 60.0 kNm and S.F. of 30.10 kN")));
}

TEST_F(SpliceReport, WeldLinesByGradeAndThickness)
{
    struct Row {
        const char* section;
        int grade;
        int top;
        const char* bottom;
        const char* web;
        const char* nb; // empty: no N.B. line
    };
    const Row rows[] = {
        {"305x127x42 UB", 0, 8,
         "<!>Bottom (tension) flange: 12.1/(2 x 0.7) = 8.6 mm, say 10 mm (full strength)",
         "<!>Web: 8.0/(2 x 0.7) = 5.7 mm, say 6 mm (full strength)", ""},
        {"457x152x74 UB", 0, 8,
         "<!>Bottom (tension) flange: 17.0/(2 x 0.7) = 12.1 mm, say 13 mm (full strength)",
         "<!>Web: 9.6/(2 x 0.7) = 6.9 mm, say 8 mm (full strength)",
         "<c>N.B. 13mm welds may not be practicable"},
        {"406x178x60 UB", 1, 8,
         "<!>Bottom (tension) flange: 12.8 x 355/(2 x 0.7 x 1.25 x 220) = 11.8 mm, say 12 mm (full strength)",
         "<!>Web: 7.9 x 355/(2 x 0.7 x 1.25 x 220) = 7.3 mm, say 8 mm (full strength)", ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.section);
        TVTEPSpliceItem s(EPSplice, 4, 12, woSplice);
        s.Data().SetStlSecIdx(idx(r.section));
        s.Data().BeamGrade = r.grade ? TStlGrade::S355 : TStlGrade::S275;
        s.AddPrelims();
        EXPECT_EQ(s.Data().EPTFWeldSize, r.top);
        EXPECT_TRUE(s.PrintLines.contains(QString::fromLatin1(r.bottom)));
        EXPECT_TRUE(s.PrintLines.contains(QString::fromLatin1(r.web)));
        if (*r.nb)
            EXPECT_TRUE(s.PrintLines.contains(QString::fromLatin1(r.nb)));
        else
            EXPECT_FALSE(hasLine(s.PrintLines, QStringLiteral("N.B.")));
    }
}

TEST_F(SpliceReport, StandAlonePrelimsHaveNoPositions)
{
    TVTFPSpliceItem s(FPSplice, 4, 12, woSplice);
    s.Data().Location = QStringLiteral("Ridge");
    s.Recalc(true);
    const QStringList& p = s.PrintLines;
    EXPECT_EQ(p.first(), QStringLiteral("<h>Flange plate splice calculation"));
    EXPECT_TRUE(p.contains(QStringLiteral("Desc/Location: Ridge")));
    EXPECT_FALSE(hasLine(p, QStringLiteral("Splice 1:")));
    EXPECT_TRUE(
        p.contains(QStringLiteral("<s>Use 400 x 160 x 15 mm S275 flange plates + 220 x 220 x 5 mm S275 "
                                  "web plates")));
    EXPECT_TRUE(p.contains(QStringLiteral(
        "<@>Flange plates resist bending: Use 4 pairs of M16 8.8 bolts at 80 mm cross centres; inmost pairs "
        "of bolts 80 mm apart, 3 further sets of bolts at 40 mm pitch")));
    EXPECT_TRUE(p.contains(QStringLiteral(
        "Web plates resist shear: Use 2 pairs of M16 8.8 bolts at 110 mm (H) and 110 mm (V)")));
}

TEST_F(SpliceReport, BasisOfDesignByBoltPairs)
{
    TVTEPSpliceItem s(EPSplice, 4, 12, woSplice);
    s.Data().EPBoltPairs = 2;
    s.PrintLines.clear();
    s.AddBasisOfDesign();
    ASSERT_FALSE(s.PrintLines.isEmpty());
    EXPECT_TRUE(s.PrintLines.last().endsWith(
        QStringLiteral("resisted by the other bolt row which may also be able to resist shear.")));
    s.Data().EPBoltPairs = 3;
    s.PrintLines.clear();
    s.AddBasisOfDesign();
    EXPECT_TRUE(hasLine(s.PrintLines, QStringLiteral("other bolt rows which may")));
    EXPECT_TRUE(
        s.PrintLines.contains(QStringLiteral("     less the combined resistance of the row(s) below it")));
    EXPECT_EQ(s.PrintLines.last(),
              QStringLiteral(" * The tensile resistance of the beam web (row(s) above bottom row)"));
}

// The recalculation frame: item 0 does nothing; a refused section and a failed detailing check
// close the report and set the fail modes; captions and project-manager lines show them.
TEST_F(SpliceReport, RecalcFrameAndVerdict)
{
    TVTEPSpliceItem zero(EPSplice, 0, 0, woSplice);
    zero.PrintLines = QStringList{QStringLiteral("kept")};
    EXPECT_FALSE(zero.Recalc(true));
    EXPECT_EQ(zero.PrintLines, QStringList{QStringLiteral("kept")});

    TVTEPSpliceItem s(EPSplice, 4, 12, woSplice);
    s.Data().EPPlateWid = 140; // edge distance 25 mm < 1.25 x 22 mm: the detailing check fails
    EXPECT_FALSE(s.Recalc(true));
    EXPECT_TRUE(s.PrintLines.contains(
        QStringLiteral("Bolt edge distance (25.0 mm) < 1.25D<\\>h</> (27.5 mm)  <e>FAIL<->")));
    EXPECT_EQ(s.PrintLines.last(), QStringLiteral("Splice fails for reasons shown above"));
    EXPECT_TRUE(s.FailModes.contains(fmSpliceDims));
    EXPECT_EQ(s.GetCaption(), QStringLiteral("!!! 4: END PLATE SPLICE: 305x165x40 UB"));
    EXPECT_EQ(s.PrjMgrLine(), QStringLiteral("!!!   4: End plate splice: 305x165x40 UB"));
    EXPECT_EQ(s.ItemName(), QStringLiteral("305x165x40 UB end plate splice"));

    // A twin-member beam is refused before any detailing line.
    FakeBeam& b = beam(7, "305x165x40 UB");
    b.members = 2;
    b.actions[2000] = {40.0f, 20.0f};
    TVTFPBeamSplice fp(BeamFPSplice, 7, 8, woSplice);
    fp.Data().xPos1 = 2.0f;
    EXPECT_FALSE(fp.Recalc(true));
    EXPECT_TRUE(fp.PrintLines.contains(
        QStringLiteral("Calculation not possible: Vantrose only checks splices in single I-section beams")));
    EXPECT_FALSE(hasLine(fp.PrintLines, QStringLiteral("Splice 1:")));
    EXPECT_TRUE(fp.FailModes.contains(fmCannotHandle));
    EXPECT_FALSE(fp.FailModes.contains(fmSpliceDims));

    // A hollow section is not an I-section.
    TVTEPSpliceItem hollow(EPSplice, 5, 20, woSplice);
    int notI = -1;
    for (int i = 0; i < SectionCount() && notI < 0; ++i)
        if (!SectionAt(i)->IsIBeam())
            notI = i;
    ASSERT_GE(notI, 0);
    hollow.Data().SetStlSecIdx(notI);
    EXPECT_FALSE(hollow.Recalc(true));
    EXPECT_TRUE(hollow.FailModes.contains(fmCannotHandle));
}

TEST_F(SpliceReport, SummaryLines)
{
    beam(7, "305x165x40 UB");
    TVTEPBeamSplice s(BeamEPSplice, 7, 8, woSplice);
    s.Data().xPos1 = 2.5f;
    s.Data().xPos2 = 5.5f;
    QStringList ts;
    s.AddSummaryLines(ts);
    EXPECT_EQ(ts, (QStringList{QString(), QStringLiteral("<!>End plate splices at 2.50 m. and 5.50 m.")}));
    s.Data().xPos2 = 0;
    ts.clear();
    s.AddSummaryLines(ts);
    EXPECT_EQ(ts.last(), QStringLiteral("<!>End plate splice at 2.50 m."));

    TVTFPSpliceItem item(FPSplice, 4, 12, woSplice);
    item.Data().Location = QStringLiteral("Ridge");
    // Capacities given by hand, printed on the sheet by [A] of their own magnitudes.
    item.BMUlt = 152.3f;
    item.SFUlt = 212.7f;
    item.BMUltDecimals = item.SFUltDecimals = -1;
    ts.clear();
    item.AddSummaryLines(ts);
    EXPECT_EQ(
        ts,
        (QStringList{QString(), QStringLiteral("4<!>Flange plate splice in 305 x 165 x 40 UB"),
                     QStringLiteral("<!>Ridge"),
                     QStringLiteral("<!>Splice moment capacity = 152 kNm; Splice shear capacity = 213 kN")}));
    EXPECT_EQ(item.fQASpliceBMCapac, QStringLiteral("152"));
    EXPECT_EQ(item.fQASpliceSFCapac, QStringLiteral("213"));
}

TEST_F(SpliceReport, QALinesOfAStandAloneSpliceEachOnce)
{
    TVTEPSpliceItem s(EPSplice, 4, 12, woSplice);
    s.SetUniqueId(77);
    s.Data().Location = QStringLiteral("Bay 2");
    QStringList ts;
    s.AddQALines(ts);
    const QStringList want{
        QString(),
        QStringLiteral("77,ItemNo,4"),
        QStringLiteral("77,Splice type,End plate"),
        QStringLiteral("77,Location,Bay 2"),
        QStringLiteral("77,Section,") +
            MarkupToPlainText(SectionAt(idx("305x165x40 UB"))->ExtendedName(TStlGrade::S275)),
        QStringLiteral("77,End plates,310x165x15"),
        QStringLiteral("77,Weld size,5"),
        QStringLiteral("77,End plate bolts,3pr x M20: 90H 50V y1 60 y2 200"),
        QStringLiteral("77,Splice moment cap,83.55"),
        QStringLiteral("77,Splice shear cap,330.8")};
    EXPECT_EQ(ts, want);

    // A beam-owned flange-plate splice: its positions and actions.
    FakeBeam& b = beam(7, "305x165x40 UB");
    b.actions[2500] = {45.2f, 30.1f};
    b.actions[5500] = {-12.0f, 0.25f};
    TVTFPBeamSplice fp(BeamFPSplice, 7, 8, woSplice);
    fp.SetUniqueId(90);
    fp.Data().Normalize();
    fp.Data().xPos1 = 2.5f;
    fp.Data().xPos2 = 5.5f;
    ts.clear();
    fp.AddQALines(ts);
    EXPECT_EQ(ts.mid(0, 8),
              (QStringList{QString(), QStringLiteral("90,Splice type,Beam flange plate"),
                           QStringLiteral("90,Splice 1 pos,2.50"), QStringLiteral("90,Splice 1 BM,45.2"),
                           QStringLiteral("90,Splice 1 SF,30.1"), QStringLiteral("90,Splice 2 pos,5.50"),
                           QStringLiteral("90,Splice 2 BM,-12.00"), QStringLiteral("90,Splice 2 SF,0.250")}));
    EXPECT_TRUE(ts.contains(QStringLiteral("90,Flange plates,660x160x15")));
    EXPECT_TRUE(ts.contains(QStringLiteral("90,Flange plate bolts,4pr x M16: 90H 100i 70s")));
    EXPECT_TRUE(ts.contains(QStringLiteral("90,Web plates,150x150x5")));
    EXPECT_TRUE(ts.contains(QStringLiteral("90,Web plate bolts,2pr x M16: 70H 70V")));
}

TEST_F(SpliceReport, UnknownSectionSubstitutedWithOneNotice)
{
    TVTFPSpliceItem s(FPSplice, 4, 12, woSplice);
    prompts.shown.clear();
    s.Data().SetStlSecIdx(-1);
    s.Data().Id = 4; // a numbered item keeps -1 until its section is looked at
    s.Recalc(true);
    // A flash message may follow: the plates laid out again for the substitute.
    std::erase_if(prompts.shown, [](const auto& m) { return m.kind == RecordingPrompts::Shown::Flash; });
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Item 4 splice error"));
    EXPECT_TRUE(prompts.shown[0].text.startsWith(QStringLiteral("Section not found. ")));
    EXPECT_TRUE(prompts.shown[0].text.endsWith(QStringLiteral(" will be substituted")));
    EXPECT_EQ(s.Data().GetStlSecIdx(), DefaultBeamSection()->IdxNo());
}

TEST_F(SpliceReport, CopiesOfStandAloneSplices)
{
    ResetUniqueIdCounter();
    TVTEPSpliceItem s(EPSplice, 4, 12, woSplice);
    s.SetUniqueId(5);
    s.Data().EPBoltPairs = 4;
    s.Data().Location = QStringLiteral("Gable");
    std::unique_ptr<TBaseItem> copy = s.CreateCopy();
    auto* c = dynamic_cast<TVTEPSpliceItem*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c->UniqueId(), 5);
    EXPECT_EQ(c->Data().EPBoltPairs, 4);
    EXPECT_EQ(c->Data().Location, QStringLiteral("Gable"));

    TVTFPSpliceItem other(FPSplice, 6, 28, woSplice);
    const int len = other.Data().FPPlateLen;
    other.CopyFrom(s); // another kind: nothing changes
    EXPECT_EQ(other.Data().FPPlateLen, len);
    EXPECT_EQ(other.Data().Location, QString());
}

// SCI P207 alpha by its curve fits: the bounds and each of the four fits, at points whose region
// is plain (L and U evaluated by hand at y).
TEST_F(SpliceReport, AlphaCoefficient)
{
    TVTEPSpliceItem s(EPSplice, 4, 12, woSplice);
    const float twoPi = 6.2831855f;
    struct Row {
        float l1, l2, alpha;
    };
    const Row rows[] = {
        {0.6f, 0.2f, twoPi},    // below L(0.2) = 0.612
        {0.9f, 0.3f, 4.45f},    // above U(0.3) = 0.869
        {0.6f, 0.6f, 5.137f},   // fit a
        {0.75f, 0.35f, 4.861f}, // fit b
        {0.7f, 0.3f, 5.317f},   // fit c
        {0.8f, 0.2f, 5.148f},   // fit d
        {0.9f, 0.05f, twoPi},   // fit d gives 6.344, capped at 2 pi
        {0.5f, 0.375f, 6.127f},
    };
    for (const Row& r : rows) {
        // m1 + e = 100 mm.
        float l1 = 0, l2 = 0;
        const float a = s.AlphaCoefficient(100 * r.l1, 100 * r.l2, 100 - 100 * r.l1, l1, l2);
        EXPECT_NEAR(l1, r.l1, 1e-6f);
        EXPECT_NEAR(l2, r.l2, 1e-6f);
        EXPECT_NEAR(a, r.alpha, 0.0015f) << r.l1 << "/" << r.l2;
    }
    // Over the chart's range alpha is finite and between 4.43 and 2 pi (the fits do not meet at
    // the region borders, so nothing is asserted about smoothness).
    for (int i = 0; i <= 100; ++i)
        for (int j = 0; j <= 120; ++j) {
            float l1 = 0, l2 = 0;
            const float a = s.AlphaCoefficient(float(i), float(j), float(100 - i), l1, l2);
            ASSERT_TRUE(std::isfinite(a)) << i << "/" << j;
            ASSERT_GE(a, 4.43f) << i << "/" << j;
            ASSERT_LE(a, twoPi) << i << "/" << j;
        }
    // No comparison decides on a NaN: alpha is 2 pi.
    float l1 = 0, l2 = 0;
    EXPECT_EQ(s.AlphaCoefficient(0, 0, 0, l1, l2), twoPi);
}

TEST_F(SpliceReport, BoltRowLabels)
{
    EXPECT_EQ(TBaseEPSplice::BoltRowLabel(4, 4), QStringLiteral("4"));
    EXPECT_EQ(TBaseEPSplice::BoltRowLabel(1, 2), QStringLiteral("[1+2]"));
    EXPECT_EQ(TBaseEPSplice::BoltRowLabel(1, 3), QStringLiteral("[1..3]"));
    EXPECT_EQ(TBaseEPSplice::BoltRowLabel(1, 4), QStringLiteral("[1..4]"));
}

TEST_F(SpliceReport, XmlElements)
{
    TVTEPSpliceItem ep(EPSplice, 4, 12, woSplice);
    ep.SetUniqueId(31);
    ep.Data().Location = QStringLiteral("Ridge");
    ep.Data().Notes = QStringList{QStringLiteral("First; note"), QStringLiteral("Second")};
    XmlDoc doc;
    TXmlNode item = doc.SetRoot(QStringLiteral("ITEM"));
    ep.XMLSaveToNode(item);
    EXPECT_EQ(item.AttrNames(),
              (QStringList{"ItemType", "UniqueId", "Location", "Section", "BeamGrade", "BoltGrade",
                           "ShowLocOnDwg", "EndPlateHt", "EndPlateWidth", "EndPlateThk", "EndPlateBoltPairs",
                           "EndPlateBoltDiam", "EndPlateBoltHPitch", "EndPlateBoltVPitch",
                           "EndPlateBolt1Down", "EndPlateBolt2Down", "NoteLines"}));
    EXPECT_EQ(item.Attr(QStringLiteral("ItemType")), QStringLiteral("End plate splice"));
    EXPECT_EQ(item.Attr(QStringLiteral("UniqueId")), QStringLiteral("31"));
    EXPECT_EQ(item.Attr(QStringLiteral("Section")), QStringLiteral("305x165x40 UB"));
    EXPECT_EQ(item.Attr(QStringLiteral("ShowLocOnDwg")), QStringLiteral("N"));
    EXPECT_EQ(item.Attr(QStringLiteral("EndPlateBolt2Down")), QStringLiteral("200"));
    EXPECT_EQ(item.Attr(QStringLiteral("NoteLines")), QStringLiteral("2"));
    EXPECT_EQ(item.Child(QStringLiteral("NOTES")).Attr(QStringLiteral("Line_1")),
              QStringLiteral("First; note"));

    beam(7, "305x165x40 UB");
    TVTFPBeamSplice fp(BeamFPSplice, 7, 8, woSplice);
    fp.Data().Normalize();
    fp.Data().xPos1 = 3.25f;
    XmlDoc doc2;
    TXmlNode splices = doc2.SetRoot(QStringLiteral("SPLICES"));
    fp.XMLSaveToNode(splices);
    const QStringList names = splices.AttrNames();
    EXPECT_EQ(names.mid(0, 5),
              (QStringList{"Type", "Splice1Pos", "Splice2Pos", "BoltGrade", "ShowLocOnDwg"}));
    EXPECT_EQ(names.size(), 21);
    EXPECT_EQ(splices.Attr(QStringLiteral("Type")), QStringLiteral("Flange plate"));
    EXPECT_EQ(splices.Attr(QStringLiteral("Splice1Pos")), QStringLiteral("3.250"));
    EXPECT_EQ(splices.Attr(QStringLiteral("Splice2Pos")), QStringLiteral("0.000"));
    EXPECT_EQ(splices.Attr(QStringLiteral("FlangePlateLength")), QStringLiteral("660"));
    EXPECT_EQ(splices.Attr(QStringLiteral("NoteLines")), QStringLiteral("0"));
    EXPECT_TRUE(splices.Child(QStringLiteral("NOTES")).IsNull());
}

// Index 0 is a section like any other: the QA block names it.
TEST_F(SpliceReport, QASectionLineForTheFirstSection)
{
    TVTFPSpliceItem s(FPSplice, 4, 12, woSplice);
    s.Data().SetStlSecIdx(0);
    QStringList ts;
    s.AddQALines(ts);
    const QString P = QString::number(s.UniqueId()) + QStringLiteral(",Section,");
    EXPECT_EQ(ts.filter(P).size(), 1);
    EXPECT_EQ(s.Data().GetStlSecIdx(), 0);
}

} // namespace
} // namespace vt::test
