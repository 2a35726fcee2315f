// A steel beam's web openings in the project file, the XML export, the summary and the report.

#include "WebOpeningTestSupport.h"

#include "fakes/FakeClock.h"
#include "loads/BeamLoadList.h"
#include "platform/Xml.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "steelbeam/WebOpeningDrawing.h"
#include "steelbeam/WebOpeningView.h"

#include <QImage>
#include <QPainter>

#include <QFile>
#include <QTemporaryDir>

namespace vt::test
{
namespace
{

class OpeningBeamLines : public OpeningsProject
{
protected:
    void SetUp() override
    {
        OpeningsProject::SetUp();
        ASSERT_TRUE(dir.isValid());
        ClearPrjLines();
        // Saved projects do not depend on this machine's initials or project field names.
        SetUserInitialsReader([] { return QString(); });
        SetTextSettingReader([](int) { return QString(); });
    }
    void TearDown() override
    {
        SetUserInitialsReader({});
        SetTextSettingReader({});
        ClearPrjLines();
        OpeningsProject::TearDown();
    }
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The beam of hand calculations A and E with both openings, full notes on.
    TBeam* beamWithOpenings()
    {
        TBeam* b = udlBeam(7.0, QStringLiteral("406x178x60 UB"), 12, 10);
        b->SetLocation(QStringLiteral("Grid B"));
        auto* a = static_cast<TBaseHole*>(b->AddHole());
        a->PosData.Len = 400;
        a->PosData.Ht = 180;
        a->PosData.x1 = 2.5f;
        auto* e = static_cast<TBaseHole*>(b->AddHole());
        e->PosData.Len = 300;
        e->PosData.Ht = 150;
        e->PosData.x1 = 4.5f;
        e->PosData.VPosXP = QStringLiteral("100");
        e->PosData.Stiff2Sides = true;
        b->SetAddIntroNotes(true);
        b->PrtPrjOps = 4 | 16; // printed: the steel calculation and the web openings
        b->SetEdited(true);
        items.RefreshAll();
        return b;
    }

    QTemporaryDir dir;
    FakeClock clock;
};

TEST_F(OpeningBeamLines, ProjectFileRoundTripIsByteIdentical)
{
    clock.setNow(QDateTime(QDate(2021, 3, 12), QTime(15, 30, 12)));
    PRJInfo().SetProjectId(QStringLiteral("VT-20210312-00001"));
    beamWithOpenings();
    const QString first = dir.filePath(QStringLiteral("first.vt7"));
    const QString second = dir.filePath(QStringLiteral("second.vt7"));
    ASSERT_TRUE(items.SaveFile(first));
    const QByteArray a = bytes(first);
    // The project the report tool's golden opening report reads is this one, written by the program.
    const QString kept = QStringLiteral(VANTROSE_TEST_DATA_DIR "/steelbeam/openings.vt7");
    if (qEnvironmentVariableIsSet("VANTROSE_WRITE_PROJECTS")) {
        QFile::remove(kept);
        ASSERT_TRUE(QFile::copy(first, kept));
    }
    EXPECT_EQ(bytes(kept), a);
    EXPECT_TRUE(a.contains("\r\n{Openings}\r\n\r\n{New opening}\r\nox [xpos]=2.500\r\nol [length]=400\r\n"
                           "od [depth]=180\r\noy [ypos]==\r\n"))
        << a.constData();
    EXPECT_TRUE(a.contains("oy [ypos]=100\r\nos [stiffeners both sides]=1\r\n"));
    EXPECT_TRUE(a.contains("on [full notes]=1\r\nop [print diag]=1\r\n"));

    items.ZapItems();
    PRJInfo() = TPRJInfo();
    ResetUniqueIdCounter();
    ClearPrjLines();
    ASSERT_TRUE(items.ReadProjectFile(first));
    ProcessCommandLines(items);
    auto* b = dynamic_cast<TBeam*>(items.GetItem(0));
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->HoleCount(), 2);
    EXPECT_TRUE(b->GetAddIntroNotes());
    EXPECT_TRUE(b->GetAddDiag());
    ASSERT_TRUE(items.SaveFile(second));
    EXPECT_EQ(bytes(second), a);
}

TEST_F(OpeningBeamLines, OpeningLinesOfALoadsOnlyBeamAreDropped)
{
    auto* b = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
    QString l = QStringLiteral("ox [xpos]=1.000");
    b->Process(l);
    EXPECT_TRUE(l.isEmpty());
    EXPECT_EQ(b->HoleCount(), 0);
}

TEST_F(OpeningBeamLines, SteelElementHoldsTheOpenings)
{
    TBeam* b = beamWithOpenings();
    XmlDoc doc;
    TXmlNode root = doc.SetRoot(QStringLiteral("ITEM"));
    b->XMLSaveToNode(root);
    TXmlNode steelNode = root.Child(QStringLiteral("STEEL"));
    ASSERT_FALSE(steelNode.IsNull());
    TXmlNode openings = steelNode.Child(QStringLiteral("OPENINGS"));
    ASSERT_FALSE(openings.IsNull());
    EXPECT_EQ(openings.Attr(QStringLiteral("Count")), QStringLiteral("2"));
    EXPECT_EQ(openings.Child(QStringLiteral("OPENING_2")).Attr(QStringLiteral("VPos")),
              QStringLiteral("100"));
    EXPECT_EQ(root.Attr(QStringLiteral("WebOpenings")), QStringLiteral("2"));
}

TEST_F(OpeningBeamLines, SummaryQaAndReportOfTheOpenings)
{
    TBeam* b = beamWithOpenings();
    QStringList summary;
    b->AddSummaryLines(summary);
    const qsizetype at = summary.indexOf(QStringLiteral("<!>Openings in beam web:"));
    ASSERT_GE(at, 1) << qPrintable(summary.join(QLatin1Char('\n')));
    EXPECT_EQ(summary.at(at + 1), QStringLiteral("<!>1: 400 x 180mm at 2.500m. from R1"));
    EXPECT_EQ(summary.at(at + 2), QStringLiteral("<!>2: 300 x 150mm at 4.500m. from R1"));

    QStringList qa;
    b->AddQALines(qa);
    EXPECT_TRUE(qa.contains(QString::number(b->UniqueId()) +
                            QStringLiteral(",Opening 1 Tee Vierendeel capacity,32.52")))
        << qPrintable(qa.join(QLatin1Char('\n')));

    EXPECT_EQ(b->ValidPrtOps() & 16, 16);
    const QStringList report = b->GetPrintLines(16);
    ASSERT_FALSE(report.isEmpty());
    EXPECT_EQ(report.first(), QStringLiteral("<h>Web Opening Analysis"));
    EXPECT_TRUE(report.contains(QStringLiteral("<e>Beam<->: <e>Grid B<!>Span: 7.00m.")));
    EXPECT_TRUE(
        report.contains(QStringLiteral("Dimensions (mm):  D: 406.4  B: 177.9  T: 12.8  t: 7.9  d: 360.4")));
    EXPECT_TRUE(steel(b)->MemberOK()) << qPrintable(b->StlFailMsg());
}

// A window port that records what the openings window is given.
struct RecordingViews : SteelViewPort {
    std::vector<SteelViewContent> shown;
    std::vector<std::pair<int, QStringList>> updated;
    std::vector<int> closed;
    void showSteelView(const SteelViewContent& c) override { shown.push_back(c); }
    void updateSteelView(int tag, const QStringList& lines, const QString&) override
    {
        updated.emplace_back(tag, lines);
    }
    void closeSteelView(int tag) override { closed.push_back(tag); }
};

TEST_F(OpeningBeamLines, OpeningsWindowShownRefreshedAndClosed)
{
    RecordingViews views;
    SetSteelViewPort(&views);
    TBeam* b = beamWithOpenings();
    b->DispHoles();
    ASSERT_EQ(views.shown.size(), 1u);
    const SteelViewContent& c = views.shown.front();
    EXPECT_EQ(c.tag, b->WinNo() + 5);
    EXPECT_EQ(c.caption, QString::number(b->Id()) + QStringLiteral(": BEAM WEB OPENINGS"));
    EXPECT_EQ(c.menuName, QStringLiteral("&Opening"));
    EXPECT_EQ(c.colorNo, 27);
    EXPECT_EQ(c.helpContext, 100025);
    EXPECT_TRUE(c.webOpenings);
    EXPECT_EQ(c.hint, QStringLiteral(
                          "Beam: Grid B\rWeb opening(s):\r1. 400 x 180mm at 2.500m. from R1\r2. 300 x 150mm "
                          "at 4.500m.|") +
                          QString::number(b->Id()) + QStringLiteral(": Beam ") + QString::number(b->Id()) +
                          QStringLiteral(" web opening(s):"));
    EXPECT_EQ(c.itemMenu.at(1), (SteelMenuEntry{QStringLiteral("&Edit"), QStringLiteral("Alt+E"), 15, 2084}));

    // A load change refills the open window with results after the change: w = 1.4 x 12 + 1.6 x 30
    // = 64.8 kN/m, M(2.5) = 64.8 x 2.5 x 4.5/2 = 364.5 kNm, V = 64.8 kN.
    views.updated.clear();
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("20")));
    b->SetEdited(true);
    items.RefreshAll();
    const QStringList* refilled = nullptr;
    for (const auto& [tag, lines] : views.updated)
        if (tag == b->WinNo() + 5)
            refilled = &lines;
    ASSERT_NE(refilled, nullptr);
    EXPECT_TRUE(
        refilled->contains(QStringLiteral("Moment at end of opening nearest R1 = 365 kNm   Shear = 64.8 kN")))
        << qPrintable(refilled->join(QLatin1Char('\n')));

    // Deleting the last opening closes the window.
    b->DeleteHole(1);
    b->DeleteHole(0);
    EXPECT_EQ(views.closed, std::vector<int>{b->WinNo() + 5});
    EXPECT_EQ(b->HoleCount(), 0);
    SetSteelViewPort(nullptr);
}

// The drawing of a 4.0 m beam with a plain and a stiffened opening (hand calculation C), written
// under the build folder to be looked at; the openings are left light and the stiffeners drawn.
TEST_F(OpeningBeamLines, DrawingAndPicture)
{
    TBeam* b = udlBeam(4.0, QStringLiteral("406x178x60 UB"), 40, 52.5);
    auto* c = static_cast<TBaseHole*>(b->AddHole());
    c->PosData.Len = 80;
    c->PosData.Ht = 280;
    c->PosData.x1 = 0.85f;
    auto* p = static_cast<TBaseHole*>(b->AddHole());
    p->PosData.Len = 300;
    p->PosData.Ht = 150;
    p->PosData.x1 = 2.0f;
    run(b);
    TVTHoleList& list = *b->HoleList();
    ASSERT_EQ(list.GetHole(0)->fStiffCount, 2);
    QImage img(800, 10, QImage::Format_RGB32);
    int height = 0;
    {
        QPainter painter(&img);
        height = DiagramHeight(list, painter, 800, 1.5);
    }
    // 800 x 1.5 x 406.4/4400 + rows of text for two openings.
    EXPECT_GT(height, 111);
    img = QImage(800, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    prompts.shown.clear();
    {
        QPainter painter(&img);
        DrawOpenings(list, painter, QRect(0, 0, 800, height), false);
    }
    EXPECT_TRUE(img.save(QStringLiteral(VANTROSE_BINARY_DIR "/tests/steelbeam/beam-openings.png")));
    for (const auto& shown : prompts.shown)
        ADD_FAILURE() << qPrintable(shown.text) << " " << qPrintable(shown.footer);
    // The middle of the plain opening (2.15 m, mid-depth) is lighter than the web beside it (1.5 m).
    const double s = 800.0 / 4400.0;
    const int x0 = static_cast<int>(200 * s);
    const int y = static_cast<int>(0.25 * 406.4 * s + 203 * s);
    const QColor hole = img.pixelColor(x0 + static_cast<int>(2150 * s), y);
    const QColor web = img.pixelColor(x0 + static_cast<int>(1500 * s), y);
    EXPECT_GT(hole.lightness(), web.lightness());

    const std::unique_ptr<TJPEG> jpeg = BeamOpeningJPEG(list, TBMPRect{640, 0});
    ASSERT_NE(jpeg, nullptr);
    EXPECT_EQ(jpeg->Width(), 640);
    EXPECT_GT(jpeg->Height(), 0);
    // The beam answers it as its picture 4.
    const std::unique_ptr<TJPEG> picture = b->JPEG(4, TBMPRect{640, 0});
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Width(), 640);
}

} // namespace
} // namespace vt::test
