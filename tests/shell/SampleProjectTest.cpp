// The shipped sample project (data/Sample.vt7): its beams, column and connections (written by the
// steel beam tests), its two text pages and its splices (a stand-alone end-plate splice, a
// stand-alone flange-plate splice and a steel beam with an end-plate splice at two positions) and
// an embedded-document page holding a site plan picture (kept in the side file Sample.OLE), written
// here by the program. Read and saved again it gives the same bytes.

#include "SampleReadFixture.h"

#include "columns/ColumnMessages.h"
#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SampleDetails.h"
#include "fakes/SavedSettings.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "pages/OLEItem.h"
#include "pages/TextPage.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "project/SteelCatalogue.h"
#include "shell/MainWindowPort.h"
#include "shell/ProgramKinds.h"
#include "shell/SectionMessages.h"
#include "splices/SpliceMessages.h"
#include "splices/VTEPSplice.h"
#include "splices/VTFPSplice.h"
#include "steelbeam/StlBeam.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vt;
using namespace vt::test;

namespace
{

const QString kShipped = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7");
const QString kShippedSide = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.OLE");

// The embedded page's document: a small site plan with the sample's grid lines, as a PNG file.
QByteArray SitePlanPng()
{
    QImage img(320, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(QColor(160, 160, 160), 1, Qt::DashLine));
    const char* letters = "ABCDEFG";
    for (int i = 0; i < 7; ++i)
        p.drawLine(30 + i * 43, 20, 30 + i * 43, 180);
    for (int j = 0; j < 3; ++j)
        p.drawLine(20, 40 + j * 60, 300, 40 + j * 60);
    p.setPen(QPen(QColor(0, 0, 128), 3));
    p.drawRect(30, 40, 258, 120);
    p.setPen(Qt::black);
    for (int i = 0; i < 7; ++i)
        p.drawText(QRect(22 + i * 43, 2, 16, 16), Qt::AlignCenter, QString(QLatin1Char(letters[i])));
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    img.save(&buffer, "PNG");
    return bytes;
}

// The sample's project text: a heading, a tab-stop line with two columns, a paragraph of two lines
// joined when shown, a line holding ";" and one beginning with "#".
QStringList DesignNotes()
{
    return {QStringLiteral("<s>Design notes"),
            QString(),
            QStringLiteral("!4,-40"),
            QStringLiteral("<!>Floor dead load<!>10 kN/m"),
            QStringLiteral("<!>Floor imposed load<!>5 kN/m"),
            QString(),
            QStringLiteral("Loads are characteristic values; the report factors them by 1.4 (dead)"),
            QStringLiteral("and 1.6 (imposed) to BS 5950-1:2000 Table 2."),
            QString(),
            QStringLiteral("#1R2D and #1R2L: the trimmer (item 3) carries beam 1's right reaction.")};
}

// The sample's HTML page (a project text whose first line is "<html>").
QStringList SiteContacts()
{
    return {
        QStringLiteral("<html>"),
        QStringLiteral("<head><title>Site contacts</title></head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<h2>Site contacts</h2>"),
        QStringLiteral("<p>Engineer: <a href=\"mailto:engineer@example.com\">engineer@example.com</a></p>"),
        QStringLiteral("<p>Drawings: <a href=\"https://www.example.com/drawings\">project extranet</a></p>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>")};
}

QByteArray Bytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SampleProject : public SampleReadTest
{
protected:
    void SetUp() override
    {
        SampleReadTest::SetUp();
        // The project's path, as the main window answers it: embedded-document pages find their
        // side file beside it.
        link.setHandler(Msg::wmGetProjectFilePath, [this](MsgParam, MsgParam) -> MsgResult {
            SetMsgStr(projectPath);
            return 0;
        });
    }
    bool readInto(const QString& path)
    {
        projectPath = path;
        return readFile(path);
    }
    TTextPage* page(int index) const { return dynamic_cast<TTextPage*>(items.GetItem(index)); }

    // 14: a stand-alone end-plate splice with 10.9 bolts and two notes; 15: a stand-alone
    // flange-plate splice in an S355 305x165x40 UB; 16: a 406x178x60 UB beam of 8 m with an end-plate
    // splice at 2.5 and 5.5 m.
    void addSplices()
    {
        const auto uid = [this](TBaseItem* item) { item->SetUniqueId(2001 + items.ItemCount() - 1); };
        auto* ep = dynamic_cast<TVTEPSpliceItem*>(items.CreateItem(EPSplice));
        ASSERT_NE(ep, nullptr) << qPrintable(items.LastCreateError());
        uid(ep);
        ep->Data().Location = QStringLiteral("Roof ridge; grid C");
        ep->Data().BoltGrade = TBoltGrade::bg109;
        ep->Data().Notes = QStringList{QStringLiteral("Splice made on site; see method statement"),
                                       QStringLiteral("Bolts pretensioned")};
        ep->IsNew = false;

        auto* fp = dynamic_cast<TVTFPSpliceItem*>(items.CreateItem(FPSplice));
        ASSERT_NE(fp, nullptr) << qPrintable(items.LastCreateError());
        uid(fp);
        fp->Data().Location = QStringLiteral("Gable rafter");
        fp->Data().BeamGrade = TStlGrade::S355;
        fp->IsNew = false;

        auto* b = dynamic_cast<TBeam*>(items.CreateItem(whStlBeam));
        ASSERT_NE(b, nullptr) << qPrintable(items.LastCreateError());
        uid(b);
        b->SetLocation(QStringLiteral("Grid G spliced"));
        b->Loads().SetSpan(8);
        b->SetAutoOW(true);
        for (auto [dur, value, name] :
             {std::tuple{duDead, "7", "Roof dead"}, std::tuple{duLive, "5", "Roof live"}}) {
            TBeamLoadRec r;
            r.TypChr = QLatin1Char('U');
            r.Dur = dur;
            r.LdName = QString::fromLatin1(name);
            r.Ld1XP = QString::fromLatin1(value);
            b->Loads().AddLoad(r);
        }
        auto* steel = dynamic_cast<TStlBeam*>(b->StlBeam());
        ASSERT_NE(steel, nullptr);
        steel->Data->SetStlSecIdx(SectionIndexOf(QStringLiteral("406x178x60 UB")));
        steel->Data->SSort = TStlOrder::soCheck;
        steel->Data->RestCond = srcFull;
        steel->SetSpliceType(sptBeamEndPlate);
        auto* splice = dynamic_cast<TVTEPBeamSplice*>(steel->Splice.get());
        ASSERT_NE(splice, nullptr);
        splice->Data().xPos1 = 2.5f;
        splice->Data().xPos2 = 5.5f;
        b->PrtPrjOps = 4 | 32; // Print Project prints its steel check and its splice
        b->SetEdited(true);
        b->IsNew = false;
        items.RefreshAll();
        ASSERT_TRUE(b->IsSpliced());
    }

    QString projectPath;
};

// The sample is the beams as shipped followed by the two pages as made here. With
// VANTROSE_WRITE_PROJECTS set the sample is written anew (so that it is always the program's); the
// steel beam tests' sample test writes the beams, the column and the connections first (run it before this
// one).
TEST_F(SampleProject, ShippedSampleIsWrittenByTheProgram)
{
    ASSERT_TRUE(readInto(kShipped));
    // The steel beam tests' eleven items stay; what this test adds is made again.
    for (int i = items.ItemCount() - 1; i >= 11; --i)
        items.FreeAndDelete(i);
    ASSERT_EQ(items.ItemCount(), 11);
    ResetOLEObjectNo(); // no page is left: the site plan takes the numbers it was written with
    for (const QStringList& lines : {DesignNotes(), SiteContacts()}) {
        auto* p = dynamic_cast<TTextPage*>(items.CreateItem(PTP));
        ASSERT_NE(p, nullptr);
        p->CoreText() = lines;
        p->SetLinkLines(lines == DesignNotes());
        p->SetUniqueId(2001 + items.ItemCount() - 1);
        p->IsNew = false;
    }
    addSplices();
    // 17: an embedded-document page holding the site plan.
    auto* plan = dynamic_cast<TOLEItem*>(items.CreateItem(OLE));
    ASSERT_NE(plan, nullptr) << qPrintable(items.LastCreateError());
    plan->SetUniqueId(2001 + items.ItemCount() - 1);
    plan->EmbedBytes(QStringLiteral("Site plan.png"), SitePlanPng());
    plan->SetObjDesc(QStringLiteral("Site plan"));
    plan->IsNew = false;
    ASSERT_EQ(items.ItemCount(), 17);
    const QString fresh = dir.filePath(QStringLiteral("fresh.vt7"));
    ASSERT_TRUE(items.SaveFile(fresh));
    ASSERT_TRUE(QFile::exists(dir.filePath(QStringLiteral("fresh.OLE"))));
    if (qEnvironmentVariableIsSet("VANTROSE_WRITE_PROJECTS")) {
        QFile::remove(kShipped);
        ASSERT_TRUE(QFile::copy(fresh, kShipped));
        QFile::remove(kShippedSide);
        ASSERT_TRUE(QFile::copy(dir.filePath(QStringLiteral("fresh.OLE")), kShippedSide));
    }
    EXPECT_EQ(Bytes(fresh), Bytes(kShipped));
}

// Read and saved again, the sample gives its own bytes; its pages read back as made.
TEST_F(SampleProject, ReadAndSavedGivesTheSameBytes)
{
    ASSERT_TRUE(readInto(kShipped));
    ASSERT_EQ(items.ItemCount(), 17);
    ASSERT_NE(page(11), nullptr);
    ASSERT_NE(page(12), nullptr);
    EXPECT_EQ(page(11)->What(), PTP);
    EXPECT_EQ(page(11)->Lines(), DesignNotes());
    EXPECT_TRUE(page(11)->LinkLines());
    EXPECT_FALSE(page(11)->IsHTML());
    EXPECT_EQ(page(12)->Lines(), SiteContacts());
    EXPECT_TRUE(page(12)->IsHTML());
    // Shown with linked lines: the two paragraph lines are one.
    EXPECT_TRUE(page(11)->ViewLines().contains(
        QStringLiteral("<@>Loads are characteristic values; the report factors them by 1.4 (dead) and 1.6 "
                       "(imposed) to BS 5950-1:2000 Table 2.")));
    // The splices read back as made, the notes of the end-plate splice with their ";".
    auto* ep = dynamic_cast<TVTEPSpliceItem*>(items.GetItem(13));
    ASSERT_NE(ep, nullptr);
    EXPECT_EQ(ep->Data().BoltGrade, TBoltGrade::bg109);
    EXPECT_EQ(ep->Data().Location, QStringLiteral("Roof ridge; grid C"));
    EXPECT_EQ(ep->Data().Notes.size(), 2);
    auto* fp = dynamic_cast<TVTFPSpliceItem*>(items.GetItem(14));
    ASSERT_NE(fp, nullptr);
    EXPECT_EQ(fp->Data().BeamGrade, TStlGrade::S355);
    EXPECT_EQ(fp->GetStlSecName(), QStringLiteral("305x165x40 UB"));
    auto* spliced = dynamic_cast<TBeam*>(items.GetItem(15));
    ASSERT_NE(spliced, nullptr);
    EXPECT_TRUE(spliced->IsSpliced());
    auto* bs = dynamic_cast<TVTEPBeamSplice*>(dynamic_cast<TStlBeam*>(spliced->StlBeam())->Splice.get());
    ASSERT_NE(bs, nullptr);
    EXPECT_FLOAT_EQ(bs->Data().xPos1, 2.5f);
    EXPECT_FLOAT_EQ(bs->Data().xPos2, 5.5f);
    // The site plan comes back from the side file byte for byte.
    auto* plan = dynamic_cast<TOLEItem*>(items.GetItem(16));
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->GetObjDesc(), QStringLiteral("Site plan"));
    EXPECT_EQ(plan->Kind(), DocKind::Embedded);
    EXPECT_EQ(plan->DocBytes(), SitePlanPng());
    const QString again = dir.filePath(QStringLiteral("again.vt7"));
    ASSERT_TRUE(items.SaveFile(again));
    EXPECT_EQ(Bytes(again), Bytes(kShipped));
}

// The lines of a project file without the two that carry the moment of saving (the header line
// and "[last saved]").
QList<QByteArray> WithoutSaveTime(const QByteArray& bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    if (!lines.isEmpty())
        lines.removeFirst();
    lines.removeIf([](const QByteArray& l) { return l.contains("  [last saved]="); });
    return lines;
}

// The headless report tool prints the pages' lines and, with --save, writes the sample back.
TEST_F(SampleProject, ReportToolPrintsThePagesAndSavesTheSameProject)
{
    const QString tool = QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report");
    const QString saved = dir.filePath(QStringLiteral("saved.vt7"));
    QProcess run;
    run.start(tool, {kShipped, QStringLiteral("--save"), saved});
    ASSERT_TRUE(run.waitForFinished(120000)) << qPrintable(tool);
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
    const QString out = QString::fromUtf8(run.readAllStandardOutput());
    // The tab-stop line prints nothing; the two columns read in their screen order, each in its
    // column ("!4,-40": the label from 4, the value up to 40).
    EXPECT_TRUE(out.contains(QStringLiteral(
        "=== Item 12: 12: PROJECT TEXT\nDesign notes\n\n    Floor dead load              10 kN/m\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("Loads are characteristic values; the report factors them by 1.4 "
                                            "(dead) and 1.6 (imposed) to BS 5950-1:2000 Table 2.\n")));
    // An HTML page prints its text, as Print Project renders it, not its source.
    EXPECT_TRUE(out.contains(QStringLiteral("=== Item 13: 13: PROJECT TEXT\nSite contacts\n")));
    EXPECT_FALSE(out.contains(QStringLiteral("<html>")));
    // The splices' reports; the spliced beam prints its whole steel check (its print options ask
    // for no splice sheet).
    EXPECT_TRUE(out.contains(QStringLiteral("End plate splice calculation\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("Flange plate splice calculation\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("=== Item 16: 16: BEAM CHECK [406 x 178 x 60 UB  S275]\n")));
    EXPECT_TRUE(out.contains(QStringLiteral("SECTION SIZE : 406 x 178 x 60 UB  S275 (compact)\n")));
    const QByteArray expected = Bytes(kShipped);
    EXPECT_EQ(WithoutSaveTime(Bytes(saved)), WithoutSaveTime(expected));
}

} // namespace
