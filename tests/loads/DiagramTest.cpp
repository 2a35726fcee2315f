// The beam diagrams: scale and step search, point keys, the balcony beam's moment and shear
// ordinates and labels (checked by hand below), and the diagrams as pictures.
//
// The sample's balcony beam, by statics: span 4 m with a 1.5 m right cantilever; dead 6 kN/m on
// the span (factored 1.4 x 6 = 8.4 kN/m), live 3 kN at the tip (factored 1.6 x 3 = 4.8 kN).
//   Unfactored reactions: dead 6 x 4 / 2 = 12.00 at R1 and R2; live R2 = 3 x 5.5 / 4 = 4.125,
//   R1 = -3 x 1.5 / 4 = -1.125.
//   Root moment at R2 = -4.8 x 1.5 = -7.20 kNm; shear right of R2 = +4.80 kN.
//   With the tip load: R1 = 8.4 x 4 / 2 - 7.2 / 4 = 15.0, M(2 m) = 15 x 2 - 8.4 x 2 x 1 = 13.20 kNm.
//   Largest shear at R1 (tip load left off): 16.8 - 8.4 x 0.001 = 16.79 kN just right of R1;
//   shear just left of R2 with the tip load: -(16.8 + 1.8) = -18.60 kN.

#include "core/Colours.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "loads/BMSFDiag.h"
#include "loads/DiagramPictures.h"
#include "loads/LoadDiag.h"
#include "platform/Jpeg.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include "DiagramTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

namespace vt
{
namespace
{

using test::RecordingDevice;
using test::SampleBeams;

// A diagram fed directly with points.
class FakeChart : public TBaseChart
{
public:
    FakeChart(const QRect& r, QPainter* p) : TBaseChart(p) { Start(r, 0); }
    void FillSeries() override {}
    void RecalcPointXY() override {}
    QString GetTitle() override { return QStringLiteral("Fake"); }
    void SetSpans(float span, float left, float right)
    {
        Span = span;
        CantR1Span = left;
        CantR2Span = right;
        TSpan = span + left + right;
        SetWidth(Width());
    }

protected:
    int GetBase() override { return y2 - 2 * TextHtTitle; }
    void DrawSeries() override {}
    void DrawAfterLegend() override { DrawTitle(); }
    void SetColors() override {}
    bool GetPrintWithLoads() override { return false; }
    void SetPrintWithLoadsImpl(bool) override {}
};

TEST(ChartSteps, NextStepRunsOneTwoFive)
{
    struct Row {
        int from, step;
    } rows[] = {
        {0, 1}, {1, 2}, {2, 5}, {3, 5}, {5, 10}, {7, 10}, {10, 20}, {20, 50}, {50, 100}, {-3, 1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(TBaseChart::NextStep(r.from), r.step) << r.from;
}

TEST(ChartSteps, PositionStepFollowsTheTotalLength)
{
    QImage img(900, 500, QImage::Format_RGB32);
    QPainter p(&img);
    FakeChart c(img.rect(), &p);
    struct Row {
        float span, left, right;
        int step;
    } rows[] = {{6, 0, 0, 1},     {10, 0, 0, 1}, {11, 1.5f, 0, 2},
                {12.5f, 0, 0, 2}, {20, 0, 0, 2}, {25, 0, 0, 5}};
    for (const Row& r : rows) {
        c.SetSpans(r.span, r.left, r.right);
        EXPECT_EQ(c.XStep, r.step) << r.span;
    }
}

// 0 to 37.4: MaxY 38; nine steps at most gives step 5 (38 div 5 = 7), and MaxY moves up to 40.
TEST(ChartSteps, ValueScaleSnapsToWholeSteps)
{
    QImage img(900, 500, QImage::Format_RGB32);
    QPainter p(&img);
    FakeChart c(img.rect(), &p);
    c.SetSpans(6, 0, 0);
    c.DataList[0].AddPoint(0.0, 0.0);
    c.DataList[0].AddPoint(3.0, 37.4);
    c.DataList[0].AddPoint(6.0, 0.0);
    c.DataList[0].CalcMinMax();
    c.ScaleY();
    EXPECT_EQ(c.MinY, 0);
    EXPECT_EQ(c.MaxY, 40);
    EXPECT_EQ(c.YStep, 5);
    EXPECT_GE(c.YStep * c.PixY, 2.0f * c.TextHtLegend);

    // Negative values: -13 to 7 gives a range of 20, step 5, ends -15 and 10.
    c.DataList[0].ClearPoints();
    c.DataList[0].AddPoint(1.0, -13.0);
    c.DataList[0].AddPoint(2.0, 7.0);
    c.DataList[0].CalcMinMax();
    c.ScaleY();
    EXPECT_EQ(c.MinY, -15);
    EXPECT_EQ(c.MaxY, 10);
    EXPECT_EQ(c.YStep, 5);
}

TEST(ChartList, PointsSharingAKeyKeepTheLaterValueAndNonFiniteValuesAreLeftOut)
{
    TChartList l;
    l.AddPoint(2.50001, 1.0);
    l.AddPoint(2.50004, 7.0); // the same key "502.5000"
    l.AddPoint(-1.0, std::numeric_limits<double>::quiet_NaN());
    l.AddPoint(3.0, std::numeric_limits<double>::infinity());
    l.AddPoint(1.0, -2.0);
    ASSERT_EQ(l.Count(), 2);
    EXPECT_DOUBLE_EQ(l.Points().begin()->second->Value, -2.0); // position order: 1.0 first
    EXPECT_DOUBLE_EQ(std::next(l.Points().begin())->second->Value, 7.0);
    l.CalcMinMax();
    EXPECT_FLOAT_EQ(l.MinV, -2.0f);
    EXPECT_FLOAT_EQ(l.MaxV, 7.0f);
}

// With no usable point at all the diagram still draws its frame, axes and title.
TEST(ChartList, DiagramWithoutUsablePointsDrawsFrameAxesAndTitle)
{
    RecordingDevice dev(800, 500);
    QPainter p(&dev);
    FakeChart c(QRect(0, 0, 800, 500), &p);
    c.SetSpans(5, 0, 0);
    c.DataList[0].AddPoint(1.0, std::numeric_limits<double>::quiet_NaN());
    c.DataList[0].CalcMinMax();
    c.ScaleY();
    c.Draw();
    p.end();
    EXPECT_TRUE(dev.engine.Texts().contains(QStringLiteral("Fake")));
    EXPECT_TRUE(dev.engine.Texts().contains(QStringLiteral("5")));
}

// A length typed far too large draws at once: the position ticks stop at 10 km.
TEST(ChartList, HugeLengthDrawsWithoutMillionsOfTicks)
{
    RecordingDevice dev(800, 500);
    QPainter p(&dev);
    FakeChart c(QRect(0, 0, 800, 500), &p);
    c.SetSpans(1.0e9f, 0, 0);
    c.ScaleY();
    c.Draw();
    p.end();
    EXPECT_EQ(c.XStep, 5);
    EXPECT_LE(dev.engine.lines.size(), 20000u);
}

class BalconyDiagrams : public ::testing::Test
{
protected:
    void TearDown() override { SetSettingFlag(cfgInvertBMDiag, false); }
    static double ValueAt(const TChartList& l, double x)
    {
        for (const auto& [k, p] : l.Points())
            if (std::abs(p->Dist - x) < 0.00005)
                return p->Value;
        ADD_FAILURE() << "no point at " << x;
        return 0.0;
    }
    // The texts the loading diagram of an item draws on a 1000 x 600 page.
    static QStringList LoadingDiagramTexts(int item)
    {
        RecordingDevice dev(1000, 600);
        QPainter p(&dev);
        TLoadDiag d(item, QRect(0, 0, 1000, 600), &p);
        d.ScaleY();
        d.RecalcPointXY();
        d.Draw();
        p.end();
        return dev.engine.Texts();
    }
    SampleBeams sample;
};

TEST_F(BalconyDiagrams, MomentAndShearOrdinates)
{
    QImage img(1000, 600, QImage::Format_RGB32);
    QPainter p(&img);
    TBMSFDiag d(2, img.rect(), &p);
    const TChartList& sf = d.DataList[0];
    const TChartList& bm = d.DataList[1];
    const TChartList& least = d.DataList[2];
    // A cantilever: the envelope of the load patterns. Slab 6 kN/m dead on 4 m, balustrade 3 kN
    // imposed at the 1.5 m tip. At 2 m: greatest 1.4 x 6 x 4^2/8 = 16.8 (the tip load left off),
    // least 12 - 1.6 x 3 x 1.5 / 2 = 8.4; at R2: 0 and -1.6 x 3 x 1.5 = -7.2 (all loads factored
    // together gave 13.2 at 2 m, neither pattern's).
    EXPECT_TRUE(d.Envelope);
    EXPECT_NEAR(ValueAt(bm, 2.0), 16.80, 0.005);
    EXPECT_NEAR(ValueAt(least, 2.0), 8.40, 0.005);
    EXPECT_NEAR(ValueAt(bm, 4.0), 0.0, 0.005);
    EXPECT_NEAR(ValueAt(least, 4.0), -7.20, 0.005);
    EXPECT_NEAR(ValueAt(sf, 0.001), 16.79, 0.005);
    EXPECT_NEAR(ValueAt(sf, 4.0 - 0.0001), -18.60, 0.005);
    EXPECT_NEAR(ValueAt(sf, 4.0 + 0.0001), 4.80, 0.005);
    EXPECT_NEAR(ValueAt(sf, 5.5002), 0.0, 1e-9); // the closing point
    EXPECT_FLOAT_EQ(d.Span, 4.0f);
    EXPECT_FLOAT_EQ(d.CantR2Span, 1.5f);
    // 5.5 m in all: position step 1; the value range -19..17 needs step 5.
    EXPECT_EQ(d.XStep, 1);
    EXPECT_EQ(d.YStep % 5, 0);
    EXPECT_LE(d.MinY, -19);
    EXPECT_GE(d.MaxY, 17);
    EXPECT_EQ(d.SFPoints.size(), sf.Points().size());
    EXPECT_EQ(d.R2X - d.R1X, ChartRound(4.0 * d.PixX));
}

// A column standing over R1 of a loads-only beam (6 m, 5 kN/m dead, 200 kN dead at x = 0): its
// load goes into the support, and the shear diagram draws the web's shear, stepping up at R1 to
// 1.4 x 5 x 6/2 = 21.0 kN (the sheet's "Maximum S.F."), never the 301 kN of the reaction.
TEST_F(BalconyDiagrams, ALoadOverASupportDrawsTheWebsShear)
{
    TBeam* col = sample.add(6, "Column over R1");
    col->Loads().AddLoad(Rec('U', duDead, "Floor", "5"));
    col->Loads().AddLoad(Rec('P', duDead, "Column", "200", "0"));
    sample.items.RefreshAll();
    QImage img(1000, 600, QImage::Format_RGB32);
    QPainter p(&img);
    TBMSFDiag d(col->Id(), img.rect(), &p);
    const TChartList& sf = d.DataList[0];
    double greatest = 0;
    for (const auto& [k, pt] : sf.Points())
        greatest = std::max(greatest, std::abs(pt->Value));
    EXPECT_NEAR(greatest, 21.0, 1e-6);
    EXPECT_NEAR(ValueAt(sf, 0.0), 21.0, 1e-6);
    EXPECT_NEAR(ValueAt(sf, 6.0), -21.0, 1e-6);
    EXPECT_NEAR(col->Loads().R1FactMax(), 301.0, 1e-9);
    EXPECT_TRUE(col->DispLines.contains(QStringLiteral("Maximum S.F. = 21.0 kN (factored) at R1")))
        << qPrintable(col->DispLines.join(QLatin1Char('\n')));
}

TEST_F(BalconyDiagrams, InvertedMomentsDrawSaggingBelowTheAxis)
{
    SetSettingFlag(cfgInvertBMDiag, true);
    QImage img(1000, 600, QImage::Format_RGB32);
    QPainter p(&img);
    TBMSFDiag d(2, img.rect(), &p);
    EXPECT_NEAR(ValueAt(d.DataList[1], 2.0), -16.80, 0.005);
    EXPECT_NEAR(ValueAt(d.DataList[2], 4.0), 7.20, 0.005);
    // The sagging peak's pixel lies below the zero line.
    const QPoint px = QPoint(d.OrigX + ChartRound(2.0 * d.PixX), d.OrigY + ChartRound(16.8 * d.PixY));
    EXPECT_GT(px.y(), d.OrigY);
}

TEST_F(BalconyDiagrams, LoadingDiagramLabels)
{
    const QStringList t = LoadingDiagramTexts(2);
    EXPECT_EQ(t.count(QStringLiteral("12.00 (D)")), 2) << qPrintable(t.join(QLatin1Char('|')));
    TBeamLoadList& l = sample.beam(2)->Loads();
    const QString r1Live = FixedText(2, l.R1UnfAllLiveLoads()) + QStringLiteral(" (L)");
    const QString r2Live = FixedText(2, l.R2UnfAllLiveLoads()) + QStringLiteral(" (L)");
    EXPECT_EQ(r1Live, QStringLiteral("-1.13 (L)"));
    EXPECT_EQ(r2Live, QStringLiteral("4.13 (L)"));
    EXPECT_TRUE(t.contains(r1Live));
    EXPECT_TRUE(t.contains(r2Live));
    // The tip load: its total and its live part.
    EXPECT_TRUE(t.contains(QStringLiteral("3.00")));
    EXPECT_TRUE(t.contains(QStringLiteral("3.00 (L)")));
    EXPECT_TRUE(t.contains(QStringLiteral("Beam loading (unfactored)")));
    EXPECT_TRUE(t.contains(QStringLiteral("Total kN")));
    EXPECT_TRUE(t.contains(QStringLiteral("Dead")));
    EXPECT_TRUE(t.contains(QStringLiteral("Live"))); // a series of zero ordinates still has points
    // The live reactions equal the load report's unfactored live reactions.
    const QString report = sample.beam(2)->DispLines.join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains(QStringLiteral("-1.13"))) << qPrintable(report);
    EXPECT_TRUE(report.contains(QStringLiteral("4.13")));
}

TEST_F(BalconyDiagrams, GreyLineAtR2OnlyWithARightCantilever)
{
    for (int item : {1, 2}) {
        RecordingDevice dev(1000, 600);
        QPainter p(&dev);
        TBMSFDiag d(item, QRect(0, 0, 1000, 600), &p);
        d.Draw();
        p.end();
        bool grey = false;
        for (const test::DrawnLine& l : dev.engine.lines)
            if (l.colour == QColor(0x80, 0x80, 0x80) && ChartRound(l.line.x1()) == d.R2X &&
                ChartRound(l.line.x2()) == d.R2X)
                grey = true;
        EXPECT_EQ(grey, item == 2) << item;
        const QStringList t = dev.engine.Texts();
        // A span whose loads all act down: one pattern, all loads factored; with a cantilever the
        // envelope of the patterns.
        // The peaks are labelled with their values as the sheet gives them: the balcony's greatest
        // span moment 16.80 at 2 m, its hogging -7.20 at R2 and its shears 16.80 and -18.60.
        if (item == 2) {
            for (const char* peak : {"16.80", "-7.20", "-18.60"})
                EXPECT_TRUE(t.contains(QString::fromLatin1(peak))) << peak << ": " << qPrintable(t.join('|'));
        }
        EXPECT_TRUE(t.contains(item == 1 ? QStringLiteral("Bending moment and shear force (factored)")
                                         : QStringLiteral("Bending moment and shear force (envelope of "
                                                          "factored load patterns)")))
            << qPrintable(t.join('|'));
        if (item == 1) {
            // 6 m: position labels 1 to 6 and none at 0.
            for (int k = 1; k <= 6; ++k)
                EXPECT_TRUE(t.contains(QString::number(k))) << k;
            EXPECT_FALSE(t.contains(QStringLiteral("7")));
        }
    }
}

// A value prints on the diagrams as the loads sheet prints it, half-way digits included. A 4 m span
// with a live UDL of 6.2515625 kN/m, by hand: unfactored R = 6.2515625 x 4/2 = 12.503125 kN
// (12.50); factored 1.6 x 12.503125 = 20.005 kN, and the moment 1.6 x 6.2515625 x 4^2/8 = 20.005
// kNm: half-way figures, 20.01 on the sheet (the diagram's single-precision copy, 20.0049991...,
// printed 20.00). A 10 m span with a live UDL of 4.001 kN/m: R = 20.005 kN unfactored (20.01; its
// R1 works out at 20.004999999999995 in double, its R2 at 20.005000000000006).
TEST_F(BalconyDiagrams, HalfWayFiguresPrintAsOnTheSheet)
{
    TBeam* factored = sample.add(4, "Half-way factored");
    factored->Loads().AddLoad(Rec('U', duLive, "Floor live", "6.2515625"));
    TBeam* reactions = sample.add(10, "Half-way reactions");
    reactions->Loads().AddLoad(Rec('U', duLive, "Floor live", "4.001"));
    sample.items.RefreshAll();
    const QString sheet = factored->DispLines.join(QLatin1Char('\n'));
    EXPECT_TRUE(sheet.contains(QStringLiteral("20.01 kNm"))) << qPrintable(sheet);
    EXPECT_TRUE(sheet.contains(QStringLiteral("20.01 kN "))) << qPrintable(sheet);
    {
        RecordingDevice dev(1000, 600);
        QPainter p(&dev);
        TBMSFDiag d(4, QRect(0, 0, 1000, 600), &p);
        d.Draw();
        p.end();
        const QStringList t = dev.engine.Texts();
        // The shear at R1 and R2 and the moment at mid-span.
        EXPECT_EQ(t.count(QStringLiteral("20.01")), 2) << qPrintable(t.join('|'));
        EXPECT_EQ(t.count(QStringLiteral("-20.01")), 1) << qPrintable(t.join('|'));
        EXPECT_FALSE(t.contains(QStringLiteral("20.00"))) << qPrintable(t.join('|'));
    }
    {
        const QStringList t = LoadingDiagramTexts(5);
        EXPECT_EQ(t.count(QStringLiteral("20.01 (L)")), 2) << qPrintable(t.join('|'));
        EXPECT_FALSE(t.contains(QStringLiteral("20.00 (L)"))) << qPrintable(t.join('|'));
    }
}

TEST_F(BalconyDiagrams, PicturesOfTheBeam)
{
    TBMPRect size;
    size.Width = 600;
    size.Height = 400;
    for (int image : {1, 2}) {
        std::unique_ptr<TJPEG> jpeg = sample.beam(2)->JPEG(image, size);
        ASSERT_TRUE(jpeg);
        ASSERT_FALSE(jpeg->Empty());
        QString error;
        const QImage img = DecodeJpeg(jpeg->Bytes(), &error);
        ASSERT_FALSE(img.isNull()) << qPrintable(error);
        EXPECT_EQ(img.size(), QSize(600, 400));
        // The window's background (the screen record's, as every printed diagram takes the colours
        // of its window), within the JPEG's loss.
        const QColor corner = img.pixelColor(2, 2);
        const QColor back =
            ToQColor(image == 1 ? ScnChartOps().LoadBackColour : ScnChartOps().BMSFBackColour);
        EXPECT_NEAR(corner.red(), back.red(), 4);
        EXPECT_NEAR(corner.green(), back.green(), 4);
        EXPECT_NEAR(corner.blue(), back.blue(), 4);
    }
    EXPECT_FALSE(sample.beam(2)->JPEG(4, size)); // no openings
    const std::unique_ptr<TJPEG> bad = sample.beam(2)->JPEG(5, size);
    ASSERT_TRUE(bad);
    EXPECT_TRUE(bad->Empty());
    ASSERT_FALSE(sample.prompts.shown.empty());
    EXPECT_TRUE(sample.prompts.shown.back().text.contains(QStringLiteral("Invalid beam JPEG request 5")));

    // By message: a new picture owned by the caller; none for an item that does not exist.
    std::unique_ptr<TJPEG> byMsg = GetBMSFDiagJPEG(2, size);
    ASSERT_TRUE(byMsg);
    EXPECT_EQ(byMsg->Width(), 600);
    EXPECT_FALSE(GetLoadDiagJPEG(9, size));
    EXPECT_FALSE(GetBeamOpeningsJPEG(2, size));
    // Both diagrams of the balcony with the screen options, kept under the build folder to be looked at.
    QDir().mkpath(QStringLiteral(VANTROSE_BINARY_DIR "/diagrams"));
    for (BeamDiagram which : {BeamDiagram::Loading, BeamDiagram::BMSF}) {
        const QImage img = BeamDiagramImage(2, which, QSize(1000, 600), ScnChartOps());
        EXPECT_TRUE(img.save(QStringLiteral(VANTROSE_BINARY_DIR "/diagrams/balcony-%1.png")
                                 .arg(which == BeamDiagram::Loading ? "loading" : "bmsf")));
    }
    // The screen record in force is given back after a picture.
    EXPECT_EQ(ChartOps().LoadBackColour, ScnChartOps().LoadBackColour);
}

TEST_F(BalconyDiagrams, CantileverOnItsOwn)
{
    TBeam* c = sample.add(0, "Canopy");
    c->Loads().AddLoad(test::Rec('P', duDead, "Edge", "2", "1.2"));
    sample.items.RefreshAll();
    RecordingDevice dev(800, 500);
    QPainter p(&dev);
    TLoadDiag d(c->Id(), QRect(0, 0, 800, 500), &p);
    d.Draw();
    p.end();
    EXPECT_TRUE(d.CantOnly);
    const QStringList t = dev.engine.Texts();
    EXPECT_TRUE(t.contains(QStringLiteral("Cantilever loading (unfactored)"))) << qPrintable(t.join('|'));
    // "2.00 (D)" twice: the tip load's dead part and R1; a cantilever on its own has no R2.
    EXPECT_EQ(t.count(QStringLiteral("2.00 (D)")), 2) << qPrintable(t.join('|'));
    EXPECT_EQ(t.count(QStringLiteral("0.00 (L)")), 1);
}

} // namespace
} // namespace vt

namespace vt
{
namespace
{

// "Save as JPEG" of a diagram window: a name per item and diagram, a size from the options.
TEST(DiagramJpeg, NameAndSizeOfASavedDiagram)
{
    struct Row {
        const char* project;
        int item;
        BeamDiagram which;
        const char* name;
    };
    const Row rows[] = {
        {"/projects/Sample.vt7", 4, BeamDiagram::BMSF, "Sample-4-BMSF.jpg"},
        {"/projects/Sample.vt7", 4, BeamDiagram::Loading, "Sample-4-Loading.jpg"},
        {"C:/Jobs/Unit 4.rear.vt7", 12, BeamDiagram::BMSF, "Unit 4.rear-12-BMSF.jpg"},
        {"", 3, BeamDiagram::Loading, "noname-3-Loading.jpg"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(DiagramJpegName(QString::fromUtf8(r.project), r.item, r.which), QString::fromUtf8(r.name));

    ChartOptions ops;
    ops.WidthMm = 80;
    ops.HeightMm = 60;
    EXPECT_EQ(DiagramPictureSize(ops, 200), QSize(630, 472)); // 80 x 200 / 25.4 = 629.9
    EXPECT_EQ(DiagramPictureSize(ops, 254), QSize(800, 600));
    ops.WidthMm = 0; // the screen record has no size
    EXPECT_TRUE(DiagramPictureSize(ops, 200).isEmpty());
}

using test::Rec;

// A 6 m beam with a point load at 1e12 m became a span with a 1e12 m cantilever whose loading
// diagram hatched one line per 10 pixels of an uncapped chart: 71 s, 2.38 GB and a 316 MB PDF.
// Every diagram of these beams prints to PDF in well under a second and a small file: the far
// positions are refused, and the longest member the reader accepts (a 1000 m span with 1000 m
// cantilevers both sides) hatches only the chart's own width.
TEST(HostileDiagrams, FarPositionsPrintAtOnce)
{
    struct Row {
        const char* why;
        int beam;
        double span; // 0: as the sample has it
        const char* position;
    } rows[] = {{"point load at 1e12 m", 2, 0, "1000000000000"},
                {"point load at 2^999 m", 2, 0, "2^999"},
                {"1000 m span, load 1000 m beyond R2", 1, 1000.0, "L+1000"},
                {"1000 m span, load 1000 m before R1", 1, 1000.0, "-1000"}};
    for (const Row& r : rows) {
        SampleBeams sample;
        TBeam* b = sample.beam(r.beam);
        if (r.span > 0)
            b->Loads().SetSpan(r.span);
        if (r.position)
            b->Loads().AddLoad(Rec('P', duLive, "Far", "5", r.position));
        b->SetEdited(true);
        sample.items.RefreshAll();
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        const auto t0 = std::chrono::steady_clock::now();
        {
            QPdfWriter writer(&pdf);
            writer.setResolution(600);
            QPainter p(&writer);
            const QRect area(0, 0, writer.width(), writer.height() / 3);
            TLoadDiag load(r.beam, area, &p);
            load.Draw();
            TBMSFDiag bmsf(r.beam, area.translated(0, area.height()), &p);
            bmsf.Draw();
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // Unbounded, these took 12 s to 108 s and up to 2.4 GB; the time bound leaves room for a
        // sanitizer build on a loaded 2-core machine, the size bound is exact.
        EXPECT_LT(seconds, 5.0) << r.why;
        EXPECT_LT(pdf.size(), 2 * 1024 * 1024) << r.why;
    }
}

} // namespace
} // namespace vt
