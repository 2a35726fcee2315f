// Splices in a project: a steel beam's splice made, read, saved, copied and renumbered with its
// beam; the splice's verdict on its beam; the main window's splice messages; the project file
// written and read back, also by the report tool.

#include "SplicedBeamProject.h"

#include "columns/ColumnMessages.h"
#include "core/Canvas.h"
#include "core/PlainText.h"
#include "fakes/ReadProject.h"
#include "fakes/SavedSettings.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "loads/DiagramPictures.h"
#include "pages/TextPage.h"
#include "platform/Jpeg.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "shell/MainWindowPort.h"
#include "shell/ProgramKinds.h"
#include "shell/SectionMessages.h"
#include "splices/EPSpliceCheck.h"
#include "splices/SpliceDraw.h"
#include "splices/SpliceKinds.h"
#include "splices/SpliceLayout.h"
#include "splices/SpliceMessages.h"
#include "steelbeam/StlBeam.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace vt::test
{
namespace
{

QByteArray bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The lines of a project file from its list of items on (the header, the moment of saving and the
// project fields' names depend on who saves).
QList<QByteArray> itemLines(const QByteArray& b)
{
    QList<QByteArray> lines = b.split('\n');
    while (!lines.isEmpty() && !lines.first().startsWith("{ ITEMS }"))
        lines.removeFirst();
    return lines;
}

class SpliceProject : public SplicedBeamProject
{
protected:
    void SetUp() override
    {
        SplicedBeamProject::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        items.ZapItems();
        ClearPrjLines();
        RegisterSpliceKinds(registry); // the splice factory back, should a test have replaced it
        SplicedBeamProject::TearDown();
    }

    // A steel beam checking 406x178x60 UB over 8 m with 8 dead and 6 live kN/m.
    TBeam* addBeam(const char* section = "406x178x60 UB")
    {
        TBeam* b = newSteelBeam(8, section);
        b->SetLocation(QStringLiteral("Grid G"));
        for (auto [dur, value] : {std::pair{duDead, "8"}, std::pair{duLive, "6"}})
            addUdl(b, dur, QStringLiteral("Roof"), QString::fromLatin1(value));
        b->SetEdited(true);
        return b;
    }
    static TBaseSplice* spliceOf(TBeam* b) { return dynamic_cast<TBaseSplice*>(steel(b)->Splice.get()); }

    bool readInto(const QString& path) { return ReadProjectInto(items, path, true); }

    QTemporaryDir dir;
};

// Fault pinned: reading a project forgot which splice dimensions were the program's, so after a
// save and Reopen plates laid out for one section were kept (and failed) on the next. Dimensions
// equal to what the program lays out for the section read count as its own again; nothing new is
// written for them. Stand-alone splices start on 305x165x40 UB and move to 356x171x51 UB (D 355.0,
// B 171.5, T 11.5, d 311.6): end plate 5 x ceil(355.0/5) + 5 = 360 high, 5 x ceil(171.5/5) + 5 =
// 180 wide; flange plates 10 x trunc(171.5/10) = 170 wide, web plates 10 x trunc(311.6/10) = 310.
// The beam's end plate is laid out on 406x178x60 UB (D 406.4) and the beam made 457x191x67 UB
// (D 453.4): 5 x ceil(453.4/5) + 5 = 460 high.
TEST_F(SpliceProject, ReopenedProgramDimensionsFollowANewSection)
{
    auto* ep = dynamic_cast<TVTEPSpliceItem*>(items.CreateItem(EPSplice));
    auto* fp = dynamic_cast<TVTFPSpliceItem*>(items.CreateItem(FPSplice));
    ASSERT_NE(ep, nullptr);
    ASSERT_NE(fp, nullptr);
    TBeam* b = addBeam();
    steel(b)->SetSpliceType(sptBeamEndPlate);
    spliceOf(b)->SpliceData().xPos1 = 2.5f;
    b->SetEdited(true);
    // A dimension the engineer set stays: the stand-alone end plate's thickness.
    ep->Data().EPPlateThk = 25;
    items.RefreshAll();
    const QString first = dir.filePath(QStringLiteral("first.vt7"));
    const QString second = dir.filePath(QStringLiteral("second.vt7"));
    ASSERT_TRUE(items.SaveFile(first));
    ASSERT_TRUE(readInto(first));
    items.SetListRefreshSuspended(false);
    items.RefreshAll();
    ASSERT_TRUE(items.SaveFile(second));
    EXPECT_EQ(itemLines(bytes(first)), itemLines(bytes(second))) << "nothing new is written";

    auto* rep = dynamic_cast<TVTEPSpliceItem*>(items.GetItem(0));
    auto* rfp = dynamic_cast<TVTFPSpliceItem*>(items.GetItem(1));
    auto* rb = dynamic_cast<TBeam*>(items.GetItem(2));
    ASSERT_NE(rep, nullptr);
    ASSERT_NE(rfp, nullptr);
    ASSERT_NE(rb, nullptr);
    for (TBaseSplice* s : std::initializer_list<TBaseSplice*>{rep, rfp}) {
        s->SpliceData().SetStlSecIdx(SectionIndexOf(QStringLiteral("356x171x51 UB")));
        s->Recalc(true);
    }
    EXPECT_EQ(rep->Data().EPPlateHt, 360);
    EXPECT_EQ(rep->Data().EPPlateWid, 180);
    EXPECT_EQ(rep->Data().EPPlateThk, 25);
    EXPECT_EQ(rfp->Data().FPPlateWid, 170);
    EXPECT_EQ(rfp->Data().FPWPHt, 310);
    steel(rb)->Data->SetStlSecIdx(SectionIndexOf(QStringLiteral("457x191x67 UB")));
    rb->SetEdited(true);
    items.RefreshAll();
    auto* beamEP = dynamic_cast<TVTEPBeamSplice*>(spliceOf(rb));
    ASSERT_NE(beamEP, nullptr);
    EXPECT_EQ(beamEP->Data().EPPlateHt, 460);
}

TEST_F(SpliceProject, BeamSpliceMadeByTypeWithDefaultsFromTheBeam)
{
    TBeam* b = addBeam();
    TStlBeam* s = steel(b);
    EXPECT_FALSE(b->IsSpliced());
    s->SetSpliceType(sptBeamFlangePlate);
    auto* fp = dynamic_cast<TVTFPBeamSplice*>(s->Splice.get());
    ASSERT_NE(fp, nullptr);
    EXPECT_EQ(fp->What(), BeamFPSplice);
    EXPECT_EQ(fp->WinNo(), b->WinNo() + 8);
    EXPECT_EQ(fp->OwnerId, b->Id());
    // 406x178x60 UB (d 360.4 >= 300): M20 flange bolts, 140 apart at the joint, three web pairs.
    EXPECT_EQ(fp->Data().FPPlateWid, 170);
    EXPECT_EQ(fp->Data().FPBoltDiam, 20);
    EXPECT_EQ(fp->Data().FPWPBoltPairs, 3);
    // No position yet: not spliced.
    EXPECT_FALSE(b->IsSpliced());
    fp->Data().xPos1 = 3;
    EXPECT_TRUE(b->IsSpliced());
    EXPECT_EQ(b->ValidPrtOps(), 47);
    // The same type again keeps the splice; another type replaces it; none removes it.
    s->SetSpliceType(sptBeamFlangePlate);
    EXPECT_EQ(s->Splice.get(), fp);
    s->SetSpliceType(sptBeamEndPlate);
    ASSERT_NE(dynamic_cast<TVTEPBeamSplice*>(s->Splice.get()), nullptr);
    EXPECT_EQ(s->Splice->What(), BeamEPSplice);
    EXPECT_EQ(s->SpliceType(), sptBeamEndPlate);
    s->SetSpliceType(sptNone);
    EXPECT_EQ(s->Splice, nullptr);
    EXPECT_FALSE(b->IsSpliced());
}

// The spliced beam's picture 3 and wmGetSpliceJPEG: the splice drawing at the size asked; a beam
// without a splice has none.
TEST_F(SpliceProject, SpliceDrawingIsTheBeamsThirdPicture)
{
    TBeam* b = addBeam();
    const TBMPRect size{480, 320};
    EXPECT_EQ(b->JPEG(3, size), nullptr);
    EXPECT_EQ(SendToMain(Msg::wmGetSpliceJPEG, b->Id(), PictureSizeParam(size)), 0);
    steel(b)->SetSpliceType(sptBeamFlangePlate);
    spliceOf(b)->SpliceData().xPos1 = 3;
    const std::unique_ptr<TJPEG> j = b->JPEG(3, size);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->Width(), 480);
    EXPECT_EQ(j->Height(), 320);
    const QImage img = QImage::fromData(j->Bytes(), "JPEG");
    ASSERT_FALSE(img.isNull());
    // Something is drawn: the picture is not all white.
    bool drawn = false;
    for (int y = 0; y < img.height() && !drawn; y += 4)
        for (int x = 0; x < img.width() && !drawn; x += 4)
            drawn = img.pixelColor(x, y).lightness() < 128;
    EXPECT_TRUE(drawn);
    EXPECT_TRUE(prompts.shown.empty());
}

// Fault pinned: the splice drawing showed M20 bolts for a splice whose file says 25 (no bolt size,
// refused when the file is read: the record kept the new item's M20). A drawing draws what the file
// holds, or says what it refuses: M24 read from the file is drawn as M24 bolts (not the default
// M20); 25 is not drawn, the drawing says why, as does a flange-plate splice whose web bolts the
// file gives as 25.
TEST_F(SpliceProject, TheDrawingShowsTheBoltsOfTheFileOrSaysWhatItRefuses)
{
    auto* ep = dynamic_cast<TVTEPSpliceItem*>(items.CreateItem(EPSplice));
    auto* fp = dynamic_cast<TVTFPSpliceItem*>(items.CreateItem(FPSplice));
    ASSERT_NE(ep, nullptr);
    ASSERT_NE(fp, nullptr);
    ASSERT_EQ(ep->Data().EPBoltDiam, 20) << "the new item's bolts";
    const QString path = dir.filePath(QStringLiteral("bolts.vt7"));
    ASSERT_TRUE(items.SaveFile(path));
    const QByteArray saved = bytes(path);
    ASSERT_TRUE(saved.contains("cde [Bolt diam] =20\r\n"));
    ASSERT_TRUE(saved.contains("cdw [Web bolt diam]=16\r\n"));
    // The texts of the drawing of item `id`, one string.
    const auto drawn = [](int id) {
        QImage img(900, 600, QImage::Format_RGB888);
        img.fill(Qt::white);
        std::vector<Canvas::PlacedText> texts;
        {
            QPainter painter(&img);
            Canvas cnv(painter);
            cnv.setTextLog(&texts);
            int hm = 0, vm = 0;
            DrawSpliceByType(id, QRect(0, 0, 900, 600), cnv, hm, vm);
        }
        QStringList out;
        for (const Canvas::PlacedText& t : texts)
            out << t.text;
        return out.join(QLatin1Char(' '));
    };
    const struct {
        const char* from;
        const char* to;
        int item;
        const char* shows;
        const char* notShows;
    } rows[] = {
        {"cde [Bolt diam] =20", "cde [Bolt diam] =24", 1, "M24 8.8 bolts", "M20"},
        {"cde [Bolt diam] =20", "cde [Bolt diam] =25", 1,
         "Not drawn: bolt diameter \"25\" is not a bolt size (8, 10, 12, 16, 20, 22, 24, 27 or 30 mm)",
         "M20"},
        {"cdw [Web bolt diam]=16", "cdw [Web bolt diam]=25", 2,
         "Not drawn: web bolt diameter \"25\" is not a bolt size", "M16"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.to);
        QByteArray changed = saved;
        changed.replace(r.from, r.to);
        const QString file = dir.filePath(QStringLiteral("changed.vt7"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(changed);
        f.close();
        ASSERT_TRUE(readInto(file));
        items.SetListRefreshSuspended(false);
        items.RefreshAll();
        const QString texts = drawn(r.item);
        EXPECT_TRUE(texts.contains(QString::fromLatin1(r.shows))) << texts.toStdString();
        EXPECT_FALSE(texts.contains(QString::fromLatin1(r.notShows))) << texts.toStdString();
    }
}

TEST_F(SpliceProject, BeamCalculationRunsTheSpliceAndCopiesCarryIt)
{
    TBeam* b = addBeam();
    steel(b)->SetSpliceType(sptBeamEndPlate);
    auto* ep = dynamic_cast<TVTEPBeamSplice*>(spliceOf(b));
    ASSERT_NE(ep, nullptr);
    ep->Data().xPos1 = 2.5f;
    ep->Data().BoltGrade = TBoltGrade::bg109;
    items.RefreshAll();
    // 8 m, factored w = 1.4 x 8 + 1.6 x 6 = 20.8 kN/m: M(2.5) = 20.8 x 2.5 x 5.5/2 = 143.0 kNm,
    // V(2.5) = 20.8 x 1.5 = 31.2 kN. Each is one figure on the sheet: by [A] of 143.0 + 31.2 in the
    // preliminaries (none), of the mean magnitudes 71.5 and 15.6 in the position's line (one, two).
    EXPECT_NEAR(ep->Data().BM1, 143.0f, 0.05f);
    EXPECT_NEAR(ep->Data().SF1, 31.2f, 0.05f);
    EXPECT_TRUE(ep->PrintLines.join(QLatin1Char('\n'))
                    .contains(QStringLiteral(
                        "Splice 1: 2.5 m. from R1. B.M.: 143.0 kNm   S.F.: 31.20 kN (factored)")))
        << qPrintable(ep->PrintLines.join(QLatin1Char('\n')));
    EXPECT_EQ(b->GetPrintLines(32), ep->PrintLines);

    std::unique_ptr<TBaseItem> copy = b->CreateCopy();
    auto* cb = dynamic_cast<TBeam*>(copy.get());
    ASSERT_NE(cb, nullptr);
    auto* cs = dynamic_cast<TVTEPBeamSplice*>(spliceOf(cb));
    ASSERT_NE(cs, nullptr);
    EXPECT_FLOAT_EQ(cs->Data().xPos1, 2.5f);
    EXPECT_EQ(cs->Data().BoltGrade, TBoltGrade::bg109);
    EXPECT_EQ(cs->Data().EPBoltPairs, ep->Data().EPBoltPairs);
}

// A splice that fails its design check makes its beam fail: caption, project-manager line and
// failure text show it.
class ShearFailingSplice : public TVTEPBeamSplice
{
public:
    using TVTEPBeamSplice::TVTEPBeamSplice;
    bool CheckDetailingOK() override { return true; }
    void CheckSplice() override { AddFailMode(fmSpliceShear); }
};

TEST_F(SpliceProject, SpliceVerdictReachesTheBeam)
{
    SetBeamSpliceFactory([](TSpliceType type, int winNo, int id) -> std::unique_ptr<TSpliceCalcItem> {
        if (type != sptBeamEndPlate)
            return nullptr;
        return std::make_unique<ShearFailingSplice>(BeamEPSplice, id, winNo, woSplice);
    });
    TBeam* b = addBeam();
    steel(b)->SetSpliceType(sptBeamEndPlate);
    spliceOf(b)->SpliceData().xPos1 = 2.5f;
    items.RefreshAll();
    EXPECT_TRUE(spliceOf(b)->FailModes.contains(fmSpliceShear));
    EXPECT_TRUE(b->PrjMgrLine().startsWith(QStringLiteral("!!! "))) << b->PrjMgrLine().toStdString();
    EXPECT_TRUE(steel(b)->GetCaption().startsWith(QStringLiteral("!!! ")));
    EXPECT_TRUE(steel(b)->FailMsg(0).contains(QStringLiteral("Splice shear resistance inadequate")));
}

TEST_F(SpliceProject, MessagesAnswerNoneWithoutASplice)
{
    TBeam* plain = addBeam();
    auto* page = dynamic_cast<TTextPage*>(items.CreateItem(PTP));
    ASSERT_NE(page, nullptr);
    auto* ep = dynamic_cast<TVTEPSpliceItem*>(items.CreateItem(EPSplice));
    ASSERT_NE(ep, nullptr);
    TBeam* spliced = addBeam();
    steel(spliced)->SetSpliceType(sptBeamFlangePlate);
    spliceOf(spliced)->SpliceData().xPos1 = 2;

    for (int id : {plain->Id(), page->Id(), 99, 0, -1}) {
        SCOPED_TRACE(id);
        for (Msg m :
             {Msg::wmGetEPSpliceData, Msg::wmGetFPSpliceData, Msg::wmGetItemSplice, Msg::wmGetItemSpliceType})
            EXPECT_EQ(SendToMain(m, id, 0), 0);
    }
    EXPECT_EQ(SendToMain(Msg::wmGetEPSpliceData, ep->Id(), 0), ObjectResult(&ep->Data()));
    EXPECT_EQ(SendToMain(Msg::wmGetFPSpliceData, ep->Id(), 0), 0);
    EXPECT_EQ(SendToMain(Msg::wmGetItemSplice, ep->Id(), 0), ObjectResult(static_cast<TBaseItem*>(ep)));
    EXPECT_EQ(SendToMain(Msg::wmGetItemSpliceType, ep->Id(), 0), sptEndPlate);
    auto* fp = dynamic_cast<TVTFPBeamSplice*>(spliceOf(spliced));
    EXPECT_EQ(SendToMain(Msg::wmGetFPSpliceData, spliced->Id(), 0), ObjectResult(&fp->Data()));
    EXPECT_EQ(SendToMain(Msg::wmGetEPSpliceData, spliced->Id(), 0), 0);
    EXPECT_EQ(SendToMain(Msg::wmGetItemSpliceType, spliced->Id(), 0), sptBeamFlangePlate);

    // The section of a splice item, asked and set; a beam's still answered as before.
    EXPECT_EQ(SendToMain(Msg::wmGetItemSteelSection, ep->Id(), 0),
              ObjectResult(SectionAt(SectionIndexOf(QStringLiteral("305x165x40 UB")))));
    const std::int32_t record[2] = {0, SectionIndexOf(QStringLiteral("406x178x60 UB"))};
    SendToMain(Msg::wmSetItemSection, ep->Id(), ObjectResult(record));
    EXPECT_EQ(ep->Data().GetStlSecIdx(), record[1]);
    EXPECT_EQ(SendToMain(Msg::wmGetItemSteelSection, plain->Id(), 0),
              ObjectResult(SectionAt(SectionIndexOf(QStringLiteral("406x178x60 UB")))));
    EXPECT_EQ(SendToMain(Msg::wmGetItemSteelGrade, ep->Id(), 0), 0);
}

// A renumbered beam's splice follows its number and reads the beam's section again.
TEST_F(SpliceProject, RenumberedBeamSplice)
{
    TBeam* first = addBeam();
    TBeam* b = addBeam("305x165x40 UB");
    steel(b)->SetSpliceType(sptBeamEndPlate);
    TBaseSplice* s = spliceOf(b);
    s->SpliceData().xPos1 = 2;
    EXPECT_EQ(s->GetStlIdx(), SectionIndexOf(QStringLiteral("305x165x40 UB")));
    items.FreeAndDelete(0);
    (void)first;
    items.Renumber();
    EXPECT_EQ(b->Id(), 1);
    EXPECT_EQ(s->Id(), 1);
    EXPECT_EQ(s->OwnerId, 1);
    EXPECT_EQ(s->SpliceData().Id, 1);
    steel(b)->Data->SetStlSecIdx(SectionIndexOf(QStringLiteral("457x191x67 UB")));
    b->SetEdited(true);
    items.RefreshAll();
    EXPECT_EQ(s->GetStlIdx(), SectionIndexOf(QStringLiteral("457x191x67 UB")));
}

// Written, read back and written again: the same bytes; the report tool saves the same project.
TEST_F(SpliceProject, ProjectFileRoundTrip)
{
    auto* ep = dynamic_cast<TVTEPSpliceItem*>(items.CreateItem(EPSplice));
    ep->Data().Location = QStringLiteral("Ridge; east");
    ep->Data().BoltGrade = TBoltGrade::bg109;
    ep->Data().BeamGrade = TStlGrade::S355;
    ep->Data().Notes = QStringList{QStringLiteral("Note one; with a semicolon"), QStringLiteral("Note two")};
    auto* fp = dynamic_cast<TVTFPSpliceItem*>(items.CreateItem(FPSplice));
    fp->Data().SetStlSecIdx(SectionIndexOf(QStringLiteral("457x191x67 UB")));
    fp->Data().FPBoltPairs = 5;
    TBeam* b = addBeam();
    steel(b)->SetSpliceType(sptBeamFlangePlate);
    auto* bs = dynamic_cast<TVTFPBeamSplice*>(spliceOf(b));
    bs->Data().xPos1 = 3.25f; // one position: the second is written as 0.000
    bs->Data().Notes = QStringList{QStringLiteral("Beam splice; site bolted")};
    TBeam* b2 = addBeam("305x165x40 UB");
    steel(b2)->SetSpliceType(sptBeamEndPlate);
    spliceOf(b2)->SpliceData().xPos1 = 2;
    spliceOf(b2)->SpliceData().xPos2 = 6;
    items.RefreshAll();

    const QString first = dir.filePath(QStringLiteral("first.vt7"));
    ASSERT_TRUE(items.SaveFile(first));
    const QString text = QString::fromUtf8(bytes(first)).remove(QLatin1Char('\r'));
    EXPECT_TRUE(text.contains(QStringLiteral("cx2 [Splice position]=0.000\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("cbg [Bolt grade]=10.9\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("c/ [note]=Note one` with a semicolon\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("cl [Location]=Ridge` east\n")));

    ASSERT_TRUE(readInto(first));
    ASSERT_EQ(items.ItemCount(), 4);
    auto* ep2 = dynamic_cast<TVTEPSpliceItem*>(items.GetItem(0));
    ASSERT_NE(ep2, nullptr);
    EXPECT_EQ(ep2->Data().Location, QStringLiteral("Ridge; east"));
    EXPECT_EQ(ep2->Data().BoltGrade, TBoltGrade::bg109);
    EXPECT_EQ(ep2->Data().BeamGrade, TStlGrade::S355);
    EXPECT_EQ(ep2->Data().Notes.size(), 2);
    auto* fp2 = dynamic_cast<TVTFPSpliceItem*>(items.GetItem(1));
    ASSERT_NE(fp2, nullptr);
    EXPECT_EQ(fp2->GetStlSecName(), QStringLiteral("457x191x67 UB"));
    EXPECT_EQ(fp2->Data().FPBoltPairs, 5);
    auto* beam2 = dynamic_cast<TBeam*>(items.GetItem(2));
    ASSERT_NE(beam2, nullptr);
    auto* bs2 = dynamic_cast<TVTFPBeamSplice*>(spliceOf(beam2));
    ASSERT_NE(bs2, nullptr);
    EXPECT_FLOAT_EQ(bs2->Data().xPos1, 3.25f);
    EXPECT_EQ(bs2->Data().Notes, QStringList{QStringLiteral("Beam splice; site bolted")});
    const QString second = dir.filePath(QStringLiteral("second.vt7"));
    ASSERT_TRUE(items.SaveFile(second));
    EXPECT_EQ(bytes(second).size(), bytes(first).size());
    EXPECT_EQ(itemLines(bytes(second)), itemLines(bytes(first)));

    // The report tool reads it, prints the splices' reports and saves the same bytes.
    const QString tool = QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report");
    const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
    QProcess run;
    run.start(tool, {first, QStringLiteral("--save"), saved});
    ASSERT_TRUE(run.waitForFinished(120000)) << qPrintable(tool);
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("Flange plate splice calculation\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("End plate splice calculation\n")));
    ASSERT_GT(itemLines(bytes(first)).size(), 100);
    EXPECT_EQ(itemLines(bytes(saved)), itemLines(bytes(first)));
}

// Fault pinned: stand-alone splices whose sizes are 0 in the file were checked with the sizes the
// program lays out but printed with the zeros ("Use S275 end plates 0 x 0 x 0 mm, 0 pairs of M24
// 8.8 bolts", "-1 further sets of bolts at 0 mm pitch"). A 0 means "laid out by the program": the
// sheet prints the sizes checked and names those laid out, and the save writes them. Fault pinned
// too: a layout of 2 pairs named a "pitch of rows 3- 70 mm", rows that do not exist.
// By hand, for 305x165x40 UB (D 303.4, B 165.0, t 6.0, T 10.2, r 8.9, d 265.2), the least layout
// that passes every rule: end plate 5 x ceil(303.4/5) + 5 = 310 high (projection 3.3), 5 x ceil(165/5)
// + 5 = 170 wide, 15 thick (the least plate not thinner than the flange), 2 pairs of the M24 given
// (washer 44, holes 26, 1.25 x 26 = 32.5) at ceil(6.0 + 2 x 5 + 44) = 60 mm cross centres (web weld
// 6.0/1.4 -> 5), the top row trunc(3.3 + 1 + 10.2 + 6 + 22) = 42 -> 45 mm down, the second
// trunc(303.4 + 3.3 - (8 + 10.2 + 22)) = 266 -> 265 mm (flange weld 10.2/1.4 -> 8); flange plates
// 320 x 10 x trunc(165/10) = 160 x 12 with 2 pairs of M16 at ceil(6.0 + 2 x 8.9 + 30) = 54 -> 55 mm
// cross centres, 80 mm apart at the joint and 80 mm pitch, web plates 10 x trunc(265.2/10) = 260
// square and 6 thick with 2 pairs of M16 at 4 x 16 = 64 -> 65 mm across the joint and
// 260 - 4 x 16 = 196 -> 195 mm apart.
TEST_F(SpliceProject, SizesOfZeroInTheFileArePrintedAsLaidOutAndSavedSo)
{
    auto* ep = dynamic_cast<TVTEPSpliceItem*>(items.CreateItem(EPSplice));
    auto* fp = dynamic_cast<TVTFPSpliceItem*>(items.CreateItem(FPSplice));
    ASSERT_NE(ep, nullptr);
    ASSERT_NE(fp, nullptr);
    TEPSpliceData& e = ep->Data();
    for (int TEPSpliceData::*f : TEPSpliceData::LayoutFields())
        e.*f = 0;
    e.EPBoltDiam = 24;
    TFPSpliceData& f = fp->Data();
    for (int TFPSpliceData::*m : TFPSpliceData::LayoutFields())
        f.*m = 0;
    const QString zeros = dir.filePath(QStringLiteral("zeros.vt7"));
    ASSERT_TRUE(items.SaveFile(zeros));
    ASSERT_TRUE(QString::fromLatin1(bytes(zeros)).contains(QStringLiteral("ceh [End plate ht]=0\r\n")));
    ASSERT_TRUE(QString::fromLatin1(bytes(zeros)).contains(QStringLiteral("cnf [Bolt pairs]=0\r\n")));

    ASSERT_TRUE(readInto(zeros));
    items.SetListRefreshSuspended(false);
    items.RefreshAll();
    auto* ep2 = dynamic_cast<TVTEPSpliceItem*>(items.GetItem(0));
    auto* fp2 = dynamic_cast<TVTFPSpliceItem*>(items.GetItem(1));
    ASSERT_NE(ep2, nullptr);
    ASSERT_NE(fp2, nullptr);
    // Twice: the sheet names the laid-out sizes as long as they hold.
    ep2->Recalc(true);
    fp2->Recalc(true);
    const auto simplified = [](const QStringList& lines) {
        QStringList out;
        for (const QString& l : MarkupLinesToPlainText(lines))
            out << l.simplified();
        return out;
    };
    const QStringList epSheet = simplified(ep2->PrintLines);
    const QStringList fpSheet = simplified(fp2->PrintLines);
    for (const char* line :
         {"Use S275 end plates 310 x 170 x 15 mm, 2 pairs of M24 8.8 bolts",
          "Bolts are at 60 mm cross centres; top of plate to top row of bolts: 45 mm; second row: 265 mm",
          "Sizes given as 0, laid out by the program: plate height 310 mm, plate width 170 mm, plate "
          "thickness 15 mm, bolt pairs 2, cross centres 60 mm, top of plate to top row 45 mm, top of plate "
          "to second row 265 mm",
          "Check bolt cross centres >= 2.5D (60.0 mm) OK", "All dimensional checks satisfied"})
        EXPECT_TRUE(epSheet.contains(QString::fromLatin1(line))) << line << "\n"
                                                                 << qPrintable(epSheet.join('\n'));
    for (const char* line :
         // The web plates as wide as their bolts hold: 65 + 2 x 11te = 65 + 2 x 66 = 197, 190 mm on the
         // step (BS 5950-1 6.2.2.5), where the 260 mm of the web's depth put the edge 97.5 mm out.
         {"Use 320 x 160 x 12 mm S275 flange plates + 190 x 260 x 6 mm S275 web plates",
          "Flange plates resist bending: Use 2 pairs of M16 8.8 bolts at 55 mm cross centres; inmost pairs "
          "of bolts 80 mm apart, 1 further sets of bolts at 80 mm pitch",
          "Web plates resist shear: Use 2 pairs of M16 8.8 bolts at 65 mm (H) and 195 mm (V)",
          "Sizes given as 0, laid out by the program: flange plate length 320 mm, flange plate width 160 "
          "mm, flange plate thickness 12 mm, flange bolt pairs 2, flange bolt cross centres 55 mm, inmost "
          "flange bolts apart 80 mm, flange bolt pitch 80 mm, web plate width 190 mm, web plate height 260 "
          "mm, web plate thickness 6 mm, web bolt pairs 2, web bolt pitch (H) 65 mm, web bolt pitch (V) "
          "195 mm"})
        EXPECT_TRUE(fpSheet.contains(QString::fromLatin1(line))) << line << "\n"
                                                                 << qPrintable(fpSheet.join('\n'));
    // No pitch of rows 3- where there are two rows, and nothing fails.
    EXPECT_FALSE(epSheet.join('\n').contains(QStringLiteral("rows 3-")));
    EXPECT_FALSE((epSheet + fpSheet).join('\n').contains(QStringLiteral("FAIL")));
    // No size of 0 is printed.
    static const QRegularExpression zeroSize(
        QStringLiteral("\\bM0\\b|\\b0 x 0\\b|-1 further|\\b0 pairs|at 0 mm|\\(0 mm\\)|: 0 mm"));
    for (const QString& l : epSheet + fpSheet)
        EXPECT_FALSE(zeroSize.match(l).hasMatch()) << qPrintable(l);

    // The save writes the sizes checked, each line's comment saying it was 0 typed and laid out by
    // the program; read again they are still named as laid out (and laid out again), and a second
    // save writes the same lines.
    const QString laid = dir.filePath(QStringLiteral("laid.vt7"));
    ASSERT_TRUE(items.SaveFile(laid));
    const QByteArray laidBytes = bytes(laid);
    const QString text = QString::fromLatin1(laidBytes);
    for (const char* line :
         {"ceh [End plate ht: 0 typed, laid out by the program]=310\r\n",
          "cew [End plate wid: 0 typed, laid out by the program]=170\r\n",
          "cet [End plate thk: 0 typed, laid out by the program]=15\r\n",
          "cne [Bolt pairs: 0 typed, laid out by the program]=2\r\n",
          "co2 [Bolt 2 down: 0 typed, laid out by the program]=265\r\n", "cde [Bolt diam] =24\r\n",
          "cfl [FP length: 0 typed, laid out by the program]=320\r\n",
          "cnf [Bolt pairs: 0 typed, laid out by the program]=2\r\n",
          "cwh [Web plate ht: 0 typed, laid out by the program]=260\r\n",
          "chw [Web bolt Hpitch: 0 typed, laid out by the program]=65\r\n"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(line))) << line << "\n" << qPrintable(text);
    ASSERT_TRUE(readInto(laid));
    items.SetListRefreshSuspended(false);
    items.RefreshAll();
    const QStringList epAgain = simplified(dynamic_cast<TBaseSplice*>(items.GetItem(0))->PrintLines);
    const QStringList fpAgain = simplified(dynamic_cast<TBaseSplice*>(items.GetItem(1))->PrintLines);
    EXPECT_TRUE(
        epAgain.contains(QStringLiteral("Use S275 end plates 310 x 170 x 15 mm, 2 pairs of M24 8.8 bolts")));
    const auto laidOutLine = [](const QStringList& sheet) {
        for (const QString& l : sheet)
            if (l.startsWith(QStringLiteral("Sizes given as 0, laid out by the program:")))
                return l;
        return QString();
    };
    EXPECT_FALSE(laidOutLine(epSheet).isEmpty());
    EXPECT_FALSE(laidOutLine(fpSheet).isEmpty());
    EXPECT_EQ(laidOutLine(epAgain), laidOutLine(epSheet)) << qPrintable(epAgain.join('\n'));
    EXPECT_EQ(laidOutLine(fpAgain), laidOutLine(fpSheet)) << qPrintable(fpAgain.join('\n'));
    const QString again = dir.filePath(QStringLiteral("again.vt7"));
    ASSERT_TRUE(items.SaveFile(again));
    EXPECT_EQ(itemLines(bytes(again)), itemLines(laidBytes));
}

// Fault pinned: a beam's splice with its sizes given as 0 was saved with the sizes laid out, and
// read again they were the engineer's: the sheet no longer named them as laid out from 0, and a
// beam made heavier kept them. Now the saved lines say so, and a read lays them out again.
TEST_F(SpliceProject, ABeamSpliceLaidOutFromZeroKeepsItsAccountThroughASave)
{
    ASSERT_TRUE(readInto(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7")));
    items.SetListRefreshSuspended(false);
    const auto splice16 = [this] {
        auto* b = dynamic_cast<TBeam*>(items.GetItem(15));
        return std::pair{b, b ? dynamic_cast<TVTEPBeamSplice*>(spliceOf(b)) : nullptr};
    };
    auto [b, sp] = splice16();
    ASSERT_NE(sp, nullptr);
    for (int TEPSpliceData::*f : TEPSpliceData::LayoutFields())
        sp->Data().*f = 0;
    b->SetEdited(true);
    items.RefreshAll();
    const QString laidOut = QStringLiteral(
        "Sizes given as 0, laid out by the program: plate height 415 mm, plate width 185 mm, plate "
        "thickness 15 mm, bolt pairs 3, cross centres 60 mm, top of plate to top row 45 mm, top of plate to "
        "second row 295 mm, pitch of rows 3- 70 mm");
    ASSERT_TRUE(MarkupLinesToPlainText(sp->PrintLines).contains(laidOut))
        << qPrintable(MarkupLinesToPlainText(sp->PrintLines).join('\n'));

    const QString first = dir.filePath(QStringLiteral("first.vt7"));
    ASSERT_TRUE(items.SaveFile(first));
    const QByteArray firstBytes = bytes(first);
    for (const char* line : {"ceh [End plate ht: 0 typed, laid out by the program]=415\r\n",
                             "cne [Bolt pairs: 0 typed, laid out by the program]=3\r\n",
                             "cve [Bolt Vpitch: 0 typed, laid out by the program]=70\r\n",
                             "co2 [Bolt 2 down: 0 typed, laid out by the program]=295\r\n"})
        EXPECT_TRUE(firstBytes.contains(line)) << line;

    ASSERT_TRUE(readInto(first));
    items.SetListRefreshSuspended(false);
    items.RefreshAll();
    std::tie(b, sp) = splice16();
    ASSERT_NE(sp, nullptr);
    EXPECT_TRUE(MarkupLinesToPlainText(sp->PrintLines).contains(laidOut))
        << qPrintable(MarkupLinesToPlainText(sp->PrintLines).join('\n'));
    const QString second = dir.filePath(QStringLiteral("second.vt7"));
    ASSERT_TRUE(items.SaveFile(second));
    EXPECT_EQ(itemLines(bytes(second)), itemLines(firstBytes));

    // Still the program's: a heavier load lays them out again (no longer 3 pairs in 415 x 185 x 15).
    TBeamLoadRec r;
    r.TypChr = QLatin1Char('U');
    r.Dur = duLive;
    r.LdName = QStringLiteral("Plant");
    r.Ld1XP = QStringLiteral("3");
    b->Loads().AddLoad(r);
    b->SetEdited(true);
    items.RefreshAll();
    const QStringList heavier = MarkupLinesToPlainText(sp->PrintLines);
    EXPECT_FALSE(heavier.contains(laidOut)) << qPrintable(heavier.join('\n'));
    EXPECT_TRUE(heavier.join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Sizes given as 0, laid out by the program:")))
        << qPrintable(heavier.join(QLatin1Char('\n')));
}

// Fault pinned: the sample's item 16 with every plate and bolt size 0 was laid out with 2 pairs of
// M20 bolts and printed "Splice moment capacity = 91.7 kNm < design moment = 128 kNm FAIL", where the
// sample's own 4 pairs pass. Now the least layout that carries the moment is laid out.
// By hand (SCI P207, BS 5950-1), 406x178x60 UB S275 (D 406.4, B 177.9, t 7.9, T 12.8), 8 m, splices
// at 2.5 and 5.5 m, w = 1.4 x 7.6 + 1.6 x 5 = 18.64 kN/m: M = 18.64 x 2.5 x 5.5/2 = 128.2 kNm.
// Welds: top flange 8 (T > 12), bottom 12.8/1.4 -> 10, web 7.9/1.4 -> 6. Plate 5 x ceil(406.4/5) + 5 =
// 415 high (projection 4.3), 15 thick (least plate not thinner than T); M20 (washer 37, holes 22):
// cross centres ceil(7.9 + 12 + 37) = 57 -> 60, width max(185, 60 + 2 x 27.5) = 185; top row
// 4.3 + 1 + 12.8 + 8 + 18.5 = 44.6, up to 45; lowest row 410.7 - (10 + 12.8 + 18.5) = 369.4, down to
// 369 -> 365.
// T-stub: m1 = (60 - (7.9 + 1.6 x 6))/2 = 21.25, e = (185 - 60)/2 = 62.5, n = 1.25 m1 = 26.56,
// m2 = 410.7 - (12.8 + 8) - 365 = 24.9; lambda1 = 0.254 <= L(0.297) = 0.488 so alpha = 2 pi;
// Leff = min(2 pi m1 = 133.5, max(4 m1 + 1.25 e = 163.1, 133.5)) = 133.5 mm;
// Mp = 133.5 x 15^2 x 275/4 = 2,065 kNmm; mode 2 (2 x 2065 + 2 x 26.56 x 137.2)/(21.25 + 26.56) =
// 238.8 kN governs the bottom row (mode 1 389, mode 3 274.4). Lever arm 365 - (4.3 + 6.4) = 354.3 mm:
// 2 pairs carry 238.8 x 0.3543 = 84.6 kNm, and at most 274.4 x 0.3543 = 97.2 kNm in any plate: too
// little. 3 pairs, the second row 70 mm above: alone min(238.8, web 2 x 30 tan 60 x 2.17 = 225.8),
// with row 1 455.7 - 238.8 = 216.9, held to the elastic 238.8 x 284.3/354.3 = 191.7 kN:
// M = 84.6 + 191.7 x 0.2843 = 139.1 kNm >= 128.2 OK, shear 2 x 36.75 + 183.75 = 330.8 kN >= 28.0 OK.
TEST_F(SpliceProject, SampleItem16FromZeroIsLaidOutToCarryItsMoment)
{
    ASSERT_TRUE(readInto(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7")));
    items.SetListRefreshSuspended(false);
    auto* b = dynamic_cast<TBeam*>(items.GetItem(15));
    ASSERT_NE(b, nullptr);
    auto* sp = dynamic_cast<TVTEPBeamSplice*>(spliceOf(b));
    ASSERT_NE(sp, nullptr);
    for (int TEPSpliceData::*f : TEPSpliceData::LayoutFields())
        sp->Data().*f = 0;
    b->SetEdited(true);
    items.RefreshAll();
    const TEPSpliceData& d = sp->Data();
    EXPECT_NEAR(d.BM1, 128.15f, 0.05f);
    const QStringList sheet = MarkupLinesToPlainText(sp->PrintLines);
    const QString text = sheet.join(QLatin1Char('\n'));
    for (const char* line :
         {"Use S275 end plates 415 x 185 x 15 mm, 3 pairs of M20 8.8 bolts",
          "Bolts are at 60 mm cross centres; top of plate to top row of bolts: 45 mm; second row: 295 mm; "
          "rows "
          "3- spaced at 70 mm",
          "Check top bolt washer clears top flange weld: top of plate to top bolt (45 mm) >= 44.6 mm taken "
          "up "
          "to the whole mm = 45 mm  OK",
          "Check bottom bolt washer clears bottom flange weld: top of plate to bottom bolt (365 mm) <= 369.4 "
          "mm taken down to the whole mm = 369 mm  OK",
          "All dimensional checks satisfied"})
        EXPECT_TRUE(sheet.contains(QString::fromLatin1(line))) << line << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Splice moment capacity = 139.1 kNm"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("No further checking necessary")), 2);
    EXPECT_FALSE(text.contains(QStringLiteral("FAIL"))) << text.toStdString();
    EXPECT_TRUE(sp->MemberOK());
    EXPECT_TRUE(b->MemberOK());
    EXPECT_NEAR(sp->BMUlt, 139.1f, 0.05f);
    // The least: two pairs in the thickest plate carry less than the moment.
    EPSpliceInput two = EPSpliceInputOf(sp->Data(), *sp->StlSec(), TStlGrade::S275);
    two.pairs = 2;
    two.bolt2Down = 365;
    two.plateThk = 50;
    const EPLayoutStrength s2 = EPStrengthAtPositions(two, sp->LayoutActions());
    EXPECT_FALSE(s2.ok);
    EXPECT_NEAR(s2.Mcap, 97.2f, 0.1f);
}

// Fault pinned: a bolt diameter that is no bolt size ("0", "5") was read, warned about as "Unknown
// bolt size" and then checked as M0 bolts with 2 mm holes ("All dimensional checks satisfied"). It is
// refused by name (kept as read and saved back); the splice is not designed until a bolt size is
// given. A size of the bolt table (M8 to M30, M27 among them) is read.
TEST_F(SpliceProject, ABoltDiameterThatIsNoBoltSizeIsRefusedByName)
{
    const struct {
        bool endPlate;
        const char* line;
        bool refused;
        const char* field;
    } rows[] = {
        {true, "cde [Bolt diam] =0", true, "bolt diameter"},
        {true, "cde [Bolt diam] =5", true, "bolt diameter"},
        {true, "cde [Bolt diam] =14", true, "bolt diameter"},
        {true, "cde [Bolt diam] =36", true, "bolt diameter"},
        {true, "cde [Bolt diam] =27", false, ""},
        {true, "cde [Bolt diam] =8", false, ""},
        {false, "cdf [Bolt diam]=0", true, "flange bolt diameter"},
        {false, "cdf [Bolt diam]=22", false, ""},
        {false, "cdw [Web bolt diam]=5", true, "web bolt diameter"},
        {false, "cdw [Web bolt diam]=30", false, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.line);
        std::unique_ptr<TBaseSplice> s;
        if (r.endPlate)
            s = std::make_unique<TVTEPSpliceItem>(EPSplice, 4, 12, woSplice);
        else
            s = std::make_unique<TVTFPSpliceItem>(FPSplice, 4, 12, woSplice);
        QString line = QString::fromLatin1(r.line);
        const QString key = line.left(3);
        s->Process(line);
        EXPECT_TRUE(line.isEmpty());
        s->Recalc(true);
        const QString sheet = MarkupLinesToPlainText(s->PrintLines).join('\n');
        if (!r.refused) {
            EXPECT_FALSE(s->HasRefusedValues());
            continue;
        }
        const QString value = QString::fromLatin1(r.line).section(QLatin1Char('='), 1);
        const TCalcItem::RefusedValue* refused = s->RefusedValueOf(key);
        ASSERT_NE(refused, nullptr);
        EXPECT_EQ(refused->text, value);
        EXPECT_TRUE(
            sheet.contains(QStringLiteral("Input cannot be read: the %1 \"%2\" is not a bolt size (8, 10, "
                                          "12, 16, 20, 22, 24, 27 or 30 mm)")
                               .arg(QString::fromLatin1(r.field), value)))
            << qPrintable(sheet);
        EXPECT_FALSE(sheet.contains(QStringLiteral("M") + value + QStringLiteral(" ")));
        EXPECT_FALSE(sheet.contains(QStringLiteral("All dimensional checks satisfied")));
        EXPECT_TRUE(s->MemberFails());
        QStringList saved;
        s->AddSaveLines(saved);
        EXPECT_TRUE(saved.contains(QString::fromLatin1(r.line))) << qPrintable(saved.join('\n'));
    }
    // No "Unknown bolt size" box was shown: nothing was checked with such a bolt.
    EXPECT_TRUE(
        std::none_of(prompts.shown.begin(), prompts.shown.end(), [](const RecordingPrompts::Shown& a) {
            return a.text.contains(QStringLiteral("Unknown bolt size"));
        }));
}

// Fault pinned: a splice whose bolt diameter reaches the check without being read from a file (a
// record set by other means) was checked with it; such a splice names the diameter and fails.
TEST_F(SpliceProject, ASpliceWithNoBoltSizeIsNotChecked)
{
    TVTEPSpliceItem ep(EPSplice, 4, 12, woSplice);
    ep.Data().EPBoltDiam = 0;
    EXPECT_FALSE(ep.Recalc(true));
    const QStringList sheet = MarkupLinesToPlainText(ep.PrintLines);
    EXPECT_TRUE(sheet.contains(QStringLiteral(
        "The bolt diameter (0 mm) is not a bolt size (8, 10, 12, 16, 20, 22, 24, 27 or 30 mm) FAIL")))
        << qPrintable(sheet.join('\n'));
    EXPECT_FALSE(sheet.join('\n').contains(QStringLiteral("M0")));
    EXPECT_TRUE(ep.FailModes.contains(fmSpliceDims));
    TVTFPSpliceItem fp(FPSplice, 4, 12, woSplice);
    fp.Data().FPWPBoltDiam = 5;
    EXPECT_FALSE(fp.Recalc(true));
    EXPECT_TRUE(
        MarkupLinesToPlainText(fp.PrintLines)
            .contains(QStringLiteral("The web bolt diameter (5 mm) is not a bolt size (8, 10, 12, 16, 20, "
                                     "22, 24, 27 or 30 mm) FAIL")));
}

// Fault pinned: a Desc/Location typed "Bay <2> & <b>north</b> x<y" printed as "Bay ² & north</b> x<y"
// (its "<2>" and "<b>" read as markup), and a control character from the file printed raw. The
// sheet and the summary print it as typed, a control character by its code.
TEST_F(SpliceProject, ALocationPrintsAsTyped)
{
    const QString typed = QStringLiteral("Bay <2> & <b>north</b> x<y");
    for (bool endPlate : {true, false}) {
        std::unique_ptr<TBaseSplice> s;
        if (endPlate)
            s = std::make_unique<TVTEPSpliceItem>(EPSplice, 4, 12, woSplice);
        else
            s = std::make_unique<TVTFPSpliceItem>(FPSplice, 4, 12, woSplice);
        s->SpliceData().Location = typed + QChar(7);
        s->Recalc(true);
        EXPECT_TRUE(MarkupLinesToPlainText(s->PrintLines)
                        .contains(QStringLiteral("Desc/Location: ") + typed + QStringLiteral("#7")))
            << qPrintable(MarkupLinesToPlainText(s->PrintLines).join('\n'));
        QStringList summary;
        s->AddSummaryLines(summary);
        EXPECT_TRUE(MarkupLinesToPlainText(summary).join('\n').contains(typed + QStringLiteral("#7")));
    }
}

// Lines as older or hand-edited files hold them.
TEST_F(SpliceProject, ReadingLines)
{
    TVTEPSpliceItem s(EPSplice, 4, 12, woSplice);
    TEPSpliceData& d = s.Data();
    struct Row {
        const char* line;
        bool consumed;
    };
    const Row rows[] = {
        {"cbg [Bolt grade]=1", true},      // no bolt grade: refused, kept as read
        {"cg [Section grade]=s355", true}, // S355 in either case
        {"czz [Something new]=42", true},  // an unknown "c" key is consumed
        {"cet [End plate thk]=20", true},
        {"c/ [note]=Site; weld` check", true}, // a note with its ";" escaped
        {"cx", false},                         // too short to be a splice line
        {"ax [other]=1", false},
    };
    for (const Row& r : rows) {
        QString line = QString::fromLatin1(r.line);
        s.Process(line);
        EXPECT_EQ(line.isEmpty(), r.consumed) << r.line;
    }
    EXPECT_EQ(d.BoltGrade, TBoltGrade::bg88);
    ASSERT_NE(s.RefusedValueOf(QStringLiteral("cbg")), nullptr);
    EXPECT_EQ(s.RefusedValueOf(QStringLiteral("cbg"))->text, QStringLiteral("1"));
    EXPECT_EQ(d.BeamGrade, TStlGrade::S355);
    EXPECT_EQ(d.EPPlateThk, 20);
    EXPECT_EQ(d.Notes, QStringList{QStringLiteral("Site; weld; check")});
    QString line = QStringLiteral("cbg [Bolt grade]=10.9");
    s.Process(line);
    EXPECT_EQ(d.BoltGrade, TBoltGrade::bg109);
    // Until a value is given for it (as the editor does), the refused grade stops every check.
    s.AcceptFileValue(QStringLiteral("cbg"));
    EXPECT_FALSE(s.HasRefusedValues());

    // An unknown section was replaced by the default beam section and checked as the engineer's.
    // It is refused by name: the splice is not designed, names no section, and saves it as read.
    line = QStringLiteral("cns [Section name]=999x999x999 UB");
    s.Process(line);
    ASSERT_NE(s.RefusedValueOf(QStringLiteral("cns")), nullptr);
    EXPECT_EQ(s.RefusedValueOf(QStringLiteral("cns"))->text, QStringLiteral("999x999x999 UB"));
    s.Recalc(true);
    EXPECT_EQ(s.GetStlSecName(), QStringLiteral("Not designed"));
    EXPECT_TRUE(
        s.PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("is not in the section tables")));
    EXPECT_FALSE(s.PrintLines.join(QLatin1Char('\n')).contains(DefaultBeamSection()->Name()));
    QStringList saved;
    s.AddSaveLines(saved);
    EXPECT_TRUE(saved.contains(QStringLiteral("cns [Section name]=999x999x999 UB")))
        << qPrintable(saved.join('\n'));
}

} // namespace
} // namespace vt::test
