// The splices page of the beam editor: the positions as they are stored, the moment and shear
// texts, the bolt diameters offered, and the model on the shipped sample's spliced beam 16
// (406x178x60 UB, end-plate splice at 2.5 m and 5.5 m on an 8 m span).

#include "SampleEditFixture.h"

#include "core/MainLink.h"
#include "core/NumberLocale.h"
#include "core/PlainText.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/SpliceEditPage.h"

#include <QFileInfo>
#include <QProcess>

namespace vt
{
namespace
{

TEST(SpliceEditPage, PositionsAsStored)
{
    struct Case {
        const char* source;
        int type;
        double p1, p2;
        int typeOut;
        double q1, q2;
    } cases[] = {
        {"a lone second position becomes the first", spEndPlate, 0, 4.5, spEndPlate, 4.5, 0},
        {"positions are ordered", spEndPlate, 6.0, 2.0, spEndPlate, 2.0, 6.0},
        {"an equal second is dropped", spFlangePlate, 3.0, 3.0, spFlangePlate, 3.0, 0},
        {"no position drops the splice", spEndPlate, 0, 0, spNone, 0, 0},
        {"type None stores no positions", spNone, 2.0, 5.0, spNone, 0, 0},
        {"one position stays", spEndPlate, 2.5, 0, spEndPlate, 2.5, 0},
    };
    for (const Case& c : cases) {
        int type = c.type;
        double p1 = c.p1, p2 = c.p2;
        NormaliseSplicePositions(type, p1, p2);
        EXPECT_EQ(type, c.typeOut) << c.source;
        EXPECT_EQ(p1, c.q1) << c.source;
        EXPECT_EQ(p2, c.q2) << c.source;
    }
}

TEST(SpliceEditPage, ActionTextsDiametersAndMarker)
{
    SetNumberLocale(NumberLocale::english());
    EXPECT_EQ(SpliceActionText(0), QStringLiteral("0.00"));
    EXPECT_EQ(SpliceActionText(0.1234), QStringLiteral("0.123"));
    EXPECT_EQ(SpliceActionText(-5.678), QStringLiteral("-5.68"));
    EXPECT_EQ(SpliceActionText(27.96), QStringLiteral("28.0"));
    EXPECT_EQ(SpliceActionText(1234.4), QStringLiteral("1,234"));
    EXPECT_EQ(SpliceBMSFText(0, 10, 5), QStringLiteral("N/A"));
    EXPECT_EQ(SpliceBMSFText(2.0, 128.15, 27.96), QStringLiteral("BM: 128 kNm; SF: 28.0 kN"));
    // Both senses where the moment reverses; the one sense (sagging or hogging) where it does not.
    EXPECT_EQ(SpliceBMSFText(2.0, 73.15, -79.75, 27.96),
              QStringLiteral("BM: 73.2 kNm sagging, -79.8 kNm hogging; SF: 28.0 kN"));
    EXPECT_EQ(SpliceBMSFText(2.0, 128.15, 0, 27.96), QStringLiteral("BM: 128 kNm; SF: 28.0 kN"));
    EXPECT_EQ(SpliceBMSFText(2.0, 0, -79.75, 27.96), QStringLiteral("BM: -79.8 kNm; SF: 28.0 kN"));
    EXPECT_EQ(SpliceBMSFText(0, 73.15, -79.75, 27.96), QStringLiteral("N/A"));
    // Every bolt size the project file takes is offered (M22 was shown, and applied, as M16).
    EXPECT_EQ(SpliceListDiam(22), 22);
    EXPECT_EQ(SpliceListDiam(27), 27);
    EXPECT_EQ(SpliceListDiam(25), 16) << "no bolt size";
    SplicePageFields f;
    f.Type = spEndPlate;
    EXPECT_TRUE(f.MarkerRed()) << "a type and position 1 at 0";
    f.Pos1 = 2.5;
    EXPECT_FALSE(f.MarkerRed());
    f.Type = spNone;
    f.Pos1 = 0;
    EXPECT_FALSE(f.MarkerRed());
}

class SpliceEditModelTest : public test::SampleEditProject
{
protected:
    // The beam's saved splice lines "cx1", "cx2" and "ct" as key=value.
    QStringList spliceLines(int id)
    {
        QStringList ts;
        beam(id)->AddSaveLines(ts);
        QStringList out;
        for (const QString& l : ts)
            if (l.startsWith(QStringLiteral("cx")) || l.startsWith(QStringLiteral("ct")))
                out << l.left(3).trimmed() + QLatin1Char('=') + l.mid(l.indexOf(QLatin1Char('=')) + 1);
        return out;
    }
    bool apply(double p1, double p2)
    {
        SplicePageFields& f = model.Splices();
        f.Pos1 = p1;
        f.Pos2 = p2;
        model.SpliceEdited();
        return model.Apply();
    }
    BeamEditModel model;
};

// Beam 16 with an imposed uplift of 17 kN/m added to its loads (dead 7.6, imposed 5 kN/m down): at
// 2.5 m on 8 m, M = w x 2.5 x 5.5/2 = 6.875 w. Sagging, uplift off: w = 1.4 x 7.6 + 1.6 x 5 = 18.64,
// M = 128.15 kNm; hogging, dead x1.0, imposed down off, uplift x1.6: w = 7.6 - 27.2 = -19.6,
// M = -134.75 kNm, the larger. The hint names both senses, as the splice checks them.
TEST_F(SpliceEditModelTest, HintGivesBothSensesWhereTheMomentReverses)
{
    TBeamLoadRec up;
    up.TypChr = QLatin1Char('U');
    up.Dur = duLive;
    up.LdName = QStringLiteral("wind up");
    up.Ld1XP = QStringLiteral("-17");
    beam(16)->Loads().AddLoad(up);
    beam(16)->RedoAll();
    ASSERT_TRUE(model.SetItemId(16));
    ASSERT_TRUE(model.ChangePage(bpSplices));
    const SplicePageFields& f = model.Splices();
    EXPECT_TRUE(f.BMSF1.startsWith(QStringLiteral("BM: 128 kNm sagging, -135 kNm hogging; SF: ")))
        << f.BMSF1.toStdString();
    EXPECT_TRUE(f.BMSF2.startsWith(QStringLiteral("BM: 128 kNm sagging, -135 kNm hogging; SF: ")))
        << f.BMSF2.toStdString();
}

TEST_F(SpliceEditModelTest, GatherAndScatterOnTheSplicedBeam)
{
    ASSERT_TRUE(model.SetItemId(16));
    ASSERT_TRUE(model.ChangePage(bpSplices));
    SplicePageFields& f = model.Splices();
    EXPECT_EQ(f.Type, spEndPlate);
    EXPECT_EQ(f.Pos1, 2.5f);
    EXPECT_EQ(f.Pos2, 5.5f);
    EXPECT_FALSE(f.Grade109);
    EXPECT_EQ(f.EPPlateHt, 420);
    EXPECT_EQ(f.EPPlateWid, 190);
    EXPECT_EQ(f.EPPlateThk, 15);
    EXPECT_EQ(f.EPBoltPairs, 4);
    EXPECT_EQ(f.EPBoltDiam, 20);
    EXPECT_EQ(f.EPBolt1Down, 70);
    EXPECT_EQ(f.EPBolt2Down, 170);
    EXPECT_EQ(f.SecName, QStringLiteral("Section: 406x178x60 UB"));
    EXPECT_TRUE(f.SecDims.startsWith(QStringLiteral("B = "))) << f.SecDims.toStdString();
    EXPECT_TRUE(f.SecDims.contains(QStringLiteral("D = 406.4"))) << f.SecDims.toStdString();
    // Factored UDL about 1.4 x 7.6 + 1.6 x 5 = 18.6 kN/m on 8 m: M(2.5) = w x 2.5 x 5.5 / 2 = 128
    // kNm, V(2.5) = w x 1.5 = 28 kN; symmetric at 5.5 m.
    EXPECT_TRUE(f.BMSF1.startsWith(QStringLiteral("BM: 128 kNm; SF: "))) << f.BMSF1.toStdString();
    EXPECT_TRUE(f.BMSF2.startsWith(QStringLiteral("BM: 128 kNm; SF: -"))) << f.BMSF2.toStdString();
    EXPECT_FALSE(f.MarkerRed());
    EXPECT_DOUBLE_EQ(f.SpanMax, 8.0);
    EXPECT_FALSE(model.Changed(bpSplices));

    // The positions are stored normalised.
    ASSERT_TRUE(apply(0, 4.5));
    EXPECT_EQ(spliceLines(16), (QStringList{"ct=End plate", "cx1=4.500", "cx2=0.000"}));
    EXPECT_EQ(f.Pos1, 4.5);
    EXPECT_EQ(f.BMSF2, QStringLiteral("N/A"));
    ASSERT_TRUE(apply(6.0, 2.0));
    EXPECT_EQ(f.Pos1, 2.0);
    EXPECT_EQ(f.Pos2, 6.0);
    ASSERT_TRUE(apply(3.0, 3.0));
    EXPECT_EQ(f.Pos1, 3.0);
    EXPECT_EQ(f.Pos2, 0.0);
    EXPECT_EQ(f.EPPlateHt, 420) << "the plate kept through the edits";

    // Position edits wait for Apply and show the drawing note; the marker follows position 1.
    f.Pos1 = 0;
    model.SplicePositionEdited(1);
    EXPECT_TRUE(f.BMSF1.isEmpty());
    EXPECT_TRUE(f.MarkerRed());
    EXPECT_EQ(f.DrawNote, QStringLiteral(" Drawing will be updated when you press 'Apply' "));
    EXPECT_TRUE(model.Changed(bpSplices));
    model.SplicePositionLeft(1);
    EXPECT_EQ(f.BMSF1, QStringLiteral("N/A"));
    model.Undo();
    EXPECT_EQ(f.Pos1, 3.0);

    // Both positions 0: the beam drops its splice.
    ASSERT_TRUE(apply(0, 0));
    EXPECT_EQ(f.Type, spNone);
    EXPECT_EQ(SendToMain(Msg::wmGetItemSplice, 16), 0);
    EXPECT_EQ(f.NoSpliceNote, QStringLiteral("Splice type not selected"));

    // A flange-plate splice is made with its dimensions from the section; M22 is kept.
    model.SpliceTypeChosen(spFlangePlate);
    EXPECT_EQ(f.Type, spFlangePlate);
    ASSERT_TRUE(apply(2.0, 0));
    EXPECT_EQ(f.Type, spFlangePlate);
    EXPECT_GT(f.FPPlateWid, 0);
    EXPECT_EQ(spliceLines(16).first(), QStringLiteral("ct=Flange plate"));
    f.FPBoltDiam = 22;
    model.SpliceEdited();
    ASSERT_TRUE(model.Apply());
    EXPECT_EQ(f.FPBoltDiam, 22);
}

// Fault pinned: on the Splices page, end-plate sizes of 0 were replaced by 415 and 20 after Apply with
// no word. The sizes the program lays out show in their boxes and the page says they were given as 0
// and what was used: the least layout that carries the 128 kNm at 2.5 and 5.5 m (3 pairs of M20 in a
// 415 x 185 x 15 plate; worked by hand in SpliceProjectTest). With M10 bolts no layout within the
// program's limits carries it: the boxes keep their 0 and the page says why.
TEST_F(SpliceEditModelTest, SizesOfZeroAppliedAreLaidOutAndThePageSaysSo)
{
    ASSERT_TRUE(model.SetItemId(16));
    ASSERT_TRUE(model.ChangePage(bpSplices));
    SplicePageFields& f = model.Splices();
    EXPECT_TRUE(f.LaidOutNote.isEmpty()) << "the sample's sizes are the engineer's";
    int SplicePageFields::*const sizes[] = {&SplicePageFields::EPPlateHt,    &SplicePageFields::EPPlateWid,
                                            &SplicePageFields::EPPlateThk,   &SplicePageFields::EPBolt1Down,
                                            &SplicePageFields::EPBolt2Down,  &SplicePageFields::EPBoltPairs,
                                            &SplicePageFields::EPBoltHPitch, &SplicePageFields::EPBoltVPitch};
    for (int SplicePageFields::*m : sizes)
        f.*m = 0;
    model.SpliceEdited();
    ASSERT_TRUE(model.Apply());
    EXPECT_EQ(f.EPPlateHt, 415);
    EXPECT_EQ(f.EPPlateWid, 185);
    EXPECT_EQ(f.EPPlateThk, 15);
    EXPECT_EQ(f.EPBoltPairs, 3);
    EXPECT_EQ(f.EPBolt1Down, 45);
    EXPECT_EQ(f.EPBolt2Down, 295);
    EXPECT_EQ(
        f.LaidOutNote,
        QStringLiteral("Sizes given as 0, laid out by the program: plate height 415 mm, plate width 185 mm, "
                       "plate thickness 15 mm, bolt pairs 3, cross centres 60 mm, top of plate to top row "
                       "45 mm, top of plate to second row 295 mm, pitch of rows 3- 70 mm"));
    auto* steel = dynamic_cast<TCalcItem*>(beam(16)->StlBeam());
    ASSERT_NE(steel, nullptr);
    EXPECT_FALSE(steel->MemberFails());

    // M10: the sizes laid out for M20 are the program's, laid out again for M10; none passes.
    f.EPBoltDiam = 10;
    model.SpliceEdited();
    ASSERT_TRUE(model.Apply());
    EXPECT_EQ(f.EPPlateHt, 0);
    EXPECT_EQ(f.EPBoltPairs, 0);
    EXPECT_TRUE(f.LaidOutNote.startsWith(
        QStringLiteral("No end plate layout within the program's limits carries the design actions: the "
                       "strongest, 10 pairs of M10 bolts")))
        << f.LaidOutNote.toStdString();
    EXPECT_TRUE(steel->MemberFails());
}

// A beam that becomes spliced in the editor gains the splices print option, so Print Project prints
// its splice; a beam already spliced keeps the options the engineer left it.
TEST_F(SpliceEditModelTest, BecomingSplicedAddsTheSplicesPrintOption)
{
    ASSERT_TRUE(model.SetItemId(16));
    ASSERT_TRUE(model.ChangePage(bpSplices));
    ASSERT_TRUE(apply(0, 0));
    ASSERT_EQ(SendToMain(Msg::wmGetItemSplice, 16), 0);
    beam(16)->PrtPrjOps = 4;
    model.SpliceTypeChosen(spEndPlate);
    ASSERT_TRUE(apply(2.5, 5.5));
    ASSERT_NE(SendToMain(Msg::wmGetItemSplice, 16), 0);
    EXPECT_EQ(beam(16)->PrtPrjOps, 4 | 32);
    EXPECT_TRUE(beam(16)->ValidPrtOps() & 32);

    // Spliced already: moving the splice adds nothing.
    beam(16)->PrtPrjOps = 4;
    ASSERT_TRUE(apply(3.0, 0));
    EXPECT_EQ(beam(16)->PrtPrjOps, 4);
}

// A beam that fails only in its splice closes its report with the splice's reason, however the
// splice came in: applied on the editor's Splices page, read back from the project file, or
// recalculated along the chain after an earlier item changed; the report tool prints the same.
TEST_F(SpliceEditModelTest, FailingSpliceClosesTheBeamReport)
{
    const QString failLine = QStringLiteral("Member fails: Splice moment resistance inadequate");
    auto* steel = dynamic_cast<TCalcItem*>(beam(16)->StlBeam());
    ASSERT_NE(steel, nullptr);
    ASSERT_FALSE(steel->MemberFails()) << "the sample's spliced beam passes";
    // Plain lines of the beam's steel sheet and of its steel view.
    const auto closing = [&](const QStringList& lines) {
        const QStringList plain = MarkupLinesToPlainText(lines);
        return plain.isEmpty() ? QString() : plain.last();
    };
    const auto failLines = [&](const QStringList& lines) {
        return MarkupLinesToPlainText(lines).filter(QStringLiteral("Member fails")).size();
    };

    // M12 bolts in a 10 mm plate cannot carry the 128 kNm at the splice.
    ASSERT_TRUE(model.SetItemId(16));
    ASSERT_TRUE(model.ChangePage(bpSplices));
    SplicePageFields& f = model.Splices();
    f.EPBoltDiam = 12;
    f.EPPlateThk = 10;
    model.SpliceEdited();
    ASSERT_TRUE(model.Apply());
    steel = dynamic_cast<TCalcItem*>(beam(16)->StlBeam());
    ASSERT_TRUE(steel->FailModes.contains(fmSpliceBending));
    EXPECT_EQ(closing(beam(16)->GetPrintLines(4)), failLine);
    EXPECT_EQ(closing(steel->DispLines), failLine);
    EXPECT_EQ(failLines(beam(16)->GetPrintLines(4)), 1) << "one closing line, not one per pass";
    EXPECT_TRUE(beam(16)->GetCaption().startsWith(QStringLiteral("!!!")) ||
                steel->GetCaption().startsWith(QStringLiteral("!!!")));

    // Recalculated again along the chain: the same single closing line.
    items.NoteLoadChange(1);
    items.RefreshAll();
    EXPECT_EQ(closing(beam(16)->GetPrintLines(4)), failLine);
    EXPECT_EQ(failLines(beam(16)->GetPrintLines(4)), 1);

    // Saved and read back as the program opens a project.
    const QString path = home.path() + QStringLiteral("/failing-splice.vt7");
    ASSERT_TRUE(items.SaveFile(path));
    ASSERT_TRUE(open(path));
    EXPECT_EQ(closing(beam(16)->GetPrintLines(4)), failLine);
    EXPECT_EQ(closing(dynamic_cast<TCalcItem*>(beam(16)->StlBeam())->DispLines), failLine);

    // The report tool prints the beam's sheets with the same closing line.
    const QString tool = QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report");
    if (!QFileInfo::exists(tool))
        GTEST_SKIP() << "the report tool is not built";
    // (The sample's embedded document beside it, as the program ships the two.)
    if (!QFileInfo::exists(home.path() + QStringLiteral("/failing-splice.OLE")))
        QFile::copy(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.OLE"),
                    home.path() + QStringLiteral("/failing-splice.OLE"));
    QProcess run;
    run.start(tool, {path, QStringLiteral("--item"), QStringLiteral("16")});
    ASSERT_TRUE(run.waitForFinished(120000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    EXPECT_TRUE(out.contains(failLine + QLatin1Char('\n'))) << qPrintable(out);
}

} // namespace
} // namespace vt
