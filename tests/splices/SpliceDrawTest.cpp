// The splice drawings: the frame (scale, margins, origins) against hand calculations, the drawn
// picture probed at positions worked out by hand, the failures raised to the picture's caller and a
// page of a 600 dpi PDF.
//
// Section 305x165x40 UB: D 303.4, B 165.0, t 6.0, T 10.2.
// End-plate item's default: plate 165 x 310 x 15, 3 rows of M20 at 90 cross centres, rows 60 and
// 200 below the plate top, pitch 50. Flange-plate item's default: flange plates 400 x 160 x 15,
// 4 pairs of M16, g1 80, pl 40; web plates 220 x 220 x 5, 2 rows at 110.

#include "SpliceTestSupport.h"

#include "core/Canvas.h"
#include "core/DrawPrims.h"
#include "core/Fonts.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "platform/Jpeg.h"
#include "project/StlSection.h"
#include "splices/SpliceDraw.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace vt::test
{
namespace
{

Colour At(const QImage& img, int x, int y)
{
    return FromQColor(img.pixelColor(x, y));
}

class SpliceDrawing : public SpliceFixture
{
protected:
    void SetUp() override
    {
        SpliceFixture::SetUp();
        SetSettingInt(cfgConnDwgBorder, 1);
        ep = std::make_unique<TVTEPSpliceItem>(EPSplice, 1, 0, woSplice);
        fp = std::make_unique<TVTFPSpliceItem>(FPSplice, 2, 0, woSplice);
        link.setHandler(Msg::wmGetItemSpliceType, [this](MsgParam w, MsgParam) -> MsgResult {
            TBaseSplice* s = splice(w);
            return s ? static_cast<MsgResult>(s->GetSpliceType()) : MsgResult{sptNone};
        });
        link.setHandler(Msg::wmGetEPSpliceData, [this](MsgParam w, MsgParam) -> MsgResult {
            auto* s = dynamic_cast<TBaseEPSplice*>(splice(w));
            return s ? ObjectResult(&s->Data()) : 0;
        });
        link.setHandler(Msg::wmGetFPSpliceData, [this](MsgParam w, MsgParam) -> MsgResult {
            auto* s = dynamic_cast<TBaseFPSplice*>(splice(w));
            return s ? ObjectResult(&s->Data()) : 0;
        });
        link.setHandler(Msg::wmGetItemSteelSection, [this](MsgParam w, MsgParam) -> MsgResult {
            TBaseSplice* s = splice(w);
            return s && !noSection ? ObjectResult(static_cast<TBaseStlSection*>(s->StlSec())) : 0;
        });
    }
    void TearDown() override
    {
        SetSettingInt(cfgConnDwgBorder, 0);
        SpliceFixture::TearDown();
    }

    TBaseSplice* splice(MsgParam w)
    {
        if (w == 1)
            return ep.get();
        if (w == 2)
            return fp.get();
        return nullptr;
    }

    static SpliceSectionDims Section()
    {
        const TStlSection* s = SectionAt(SectionIndexOf(QStringLiteral("305x165x40 UB")));
        EXPECT_NE(s, nullptr);
        SpliceSectionDims d;
        if (s) {
            d.D = s->Depth;
            d.B = s->Width;
            d.t = s->WebT;
            d.T = s->FlangeT;
            d.LongName = const_cast<TStlSection*>(s)->LongName();
        }
        return d;
    }

    struct Picture {
        QImage img;
        int hm = -1, vm = -1;
        QString error;
    };
    Picture draw(int itemNo, QSize size)
    {
        Picture p{QImage(size, QImage::Format_RGB888), -1, -1, {}};
        p.img.fill(Qt::white);
        QPainter painter(&p.img);
        Canvas cnv(painter);
        try {
            DrawSpliceByType(itemNo, QRect(QPoint(0, 0), size), cnv, p.hm, p.vm);
        } catch (const std::exception& e) {
            p.error = QString::fromUtf8(e.what());
        }
        return p;
    }

    std::unique_ptr<TVTEPSpliceItem> ep;
    std::unique_ptr<TVTFPSpliceItem> fp;
    bool noSection = false;
};

TEST_F(SpliceDrawing, DefaultItemsHaveTheDimensionsTheHandCalculationsUse)
{
    const TEPSpliceData& e = ep->Data();
    EXPECT_EQ(e.EPPlateHt, 310);
    EXPECT_EQ(e.EPBolt1Down, 60);
    EXPECT_EQ(e.EPBolt2Down, 200);
    EXPECT_EQ(e.EPBoltVPitch, 50);
    EXPECT_EQ(e.EPBoltPairs, 3);
    EXPECT_EQ(fp->Data().FPPlateLen, 400);
    EXPECT_EQ(fp->Data().FPBoltDiam, 16);
    EXPECT_EQ(fp->Data().FPPlateThk, 15);
}

// Frames by hand, border 1:
// end plate: E = 2 x 303.4 + 2.25 x 165 = 978.05, V = 1.3 x 303.4 = 394.42; S = 800/978.05;
//   my = (600 - round(394.42 S)) div 2 = 138; Xe = round(336.4 S) = 275; Xc = round(813.05 S) = 665;
//   Y0 = 600 - round(191.142 S) - 138 - 1 = 305. With the location: V + 15.17, my 132, Y0 311.
// flange plate: E = 371.25 + min(606.8, 480) = 851.25, V = round(364.08 + 30 + 96) = 490;
//   800 x 600: S = 800/851.25, my = (600 - 460) div 2 = 70, Xe = round(273 S) = 257,
//   Xc = round(686.25 S) = 645, Y0 = 600 - round(245.04 S) - 70 - 1 = 299;
//   1200 x 400: S = 400/490, mx = (1200 - 695) div 2 = 252, Xe 252 + round(273 S) = 475,
//   Xc = 252 + 560 = 812, Y0 = 400 - 200 - 0 - 1 = 199.
TEST_F(SpliceDrawing, FramesMatchHandCalculations)
{
    const SpliceSectionDims s = Section();
    struct Row {
        const char* source;
        bool endPlate;
        bool location;
        QSize size;
        double S;
        int hm, vm, Xe, Xc, Y0;
    } rows[] = {
        {"end plate 800 x 600", true, false, {800, 600}, 0.81795, 0, 138, 275, 665, 305},
        {"end plate with location", true, true, {800, 600}, 0.81795, 0, 132, 275, 665, 311},
        {"flange plate 800 x 600", false, false, {800, 600}, 0.93979, 0, 70, 257, 645, 299},
        {"flange plate 1200 x 400", false, false, {1200, 400}, 0.81633, 252, 0, 475, 812, 199},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.source);
        ep->Data().ShowLocOnDwg = r.location;
        const QRect rect(QPoint(0, 0), r.size);
        const SpliceFrame f = r.endPlate ? ComputeEPSpliceFrame(ep->Data(), s, rect, 1)
                                         : ComputeFPSpliceFrame(fp->Data(), s, rect, 1);
        ASSERT_TRUE(f.valid);
        EXPECT_NEAR(f.S, r.S, 0.00001);
        EXPECT_EQ(f.hMargin, r.hm);
        EXPECT_EQ(f.vMargin, r.vm);
        EXPECT_EQ(f.Xe, r.Xe);
        EXPECT_EQ(f.Xc, r.Xc);
        EXPECT_EQ(f.Y0, r.Y0);
        // The margins the drawing returns are the frame's.
        const Picture p = draw(r.endPlate ? 1 : 2, r.size);
        EXPECT_TRUE(p.error.isEmpty()) << p.error.toStdString();
        EXPECT_EQ(p.hm, r.hm);
        EXPECT_EQ(p.vm, r.vm);
    }
}

TEST_F(SpliceDrawing, EndPlatePictureProbedAtHandPositions)
{
    const Picture p = draw(1, {800, 600});
    ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();
    QDir().mkpath(QStringLiteral(VANTROSE_BINARY_DIR "/splice-drawings"));
    p.img.save(QStringLiteral(VANTROSE_BINARY_DIR "/splice-drawings/endplate.png"));
    // Plate top Y(-155) = 178, rows Y(-95) = 227, Y(45) = 342, 342 + round(50 S) = 383.
    const SpliceFrame f = ComputeEPSpliceFrame(ep->Data(), Section(), QRect(0, 0, 800, 600), 1);
    EXPECT_EQ(f.Y(-155), 178);
    EXPECT_EQ(f.Y(-95), 227);
    EXPECT_EQ(f.Y(45), 342);
    EXPECT_EQ(342 + f.px(50), 383);
    // Nut faces of the section view at Xs(+-45) = 665 +- 37 on each row.
    for (int y : {227, 342, 383}) {
        EXPECT_EQ(At(p.img, 628, y), DrawingColour(12)) << y;
        EXPECT_EQ(At(p.img, 702, y), DrawingColour(12)) << y;
    }
    // The beam's web in the section view at its centre, below the bolts: x 665, y 400.
    EXPECT_EQ(At(p.img, 665, 400), DrawingColour(1));
    // The left beam end's web face, X(-150) = 152, y 400 (web 181 + 9 .. 421 - 9).
    EXPECT_EQ(At(p.img, 152, 400), DrawingColour(6));
    // The grey border on the drawing's edge: left edge at x 0, y 300; nothing above the margin.
    EXPECT_EQ(At(p.img, 0, 300), Colour(0x808080));
    EXPECT_EQ(At(p.img, 400, 100), clWhite);
}

TEST_F(SpliceDrawing, FlangePlatePictureProbedAtHandPositions)
{
    const Picture p = draw(2, {800, 600});
    ASSERT_TRUE(p.error.isEmpty()) << p.error.toStdString();
    QDir().mkpath(QStringLiteral(VANTROSE_BINARY_DIR "/splice-drawings"));
    p.img.save(QStringLiteral(VANTROSE_BINARY_DIR "/splice-drawings/flangeplate.png"));
    const SpliceFrame f = ComputeFPSpliceFrame(fp->Data(), Section(), QRect(0, 0, 800, 600), 1);
    // Web plate face in the elevation, between its ends X(+-110) = 257 -+ 103 and bolt rows at
    // Y0 -+ px(55) = 247, 351: probed at X(-80) = 182, Y0 = 299.
    EXPECT_EQ(f.X(-80), 182);
    EXPECT_EQ(At(p.img, 182, 299), DrawingColour(8));
    // Top flange plate edge-on in the section view, Xc = 645, between Y(-166.7) = 142 and the beam
    // top Y(-151.7) = 156: y 149, x 580.
    EXPECT_EQ(f.Y(-(15 + 303.4 / 2)), 142);
    EXPECT_EQ(f.Y(-303.4 / 2), 156);
    EXPECT_EQ(At(p.img, 580, 149), DrawingColour(7)); // between the edge Xs(-80) = 570 and the bolt at 607
    EXPECT_EQ(At(p.img, 0, 300), Colour(0x808080));
}

// Every text of either drawing lies whole inside the drawn frame (within the margins and the
// border), in wide, narrow, short and tall windows (the flange-plate drawing's section label once lost
// its start in a narrow window and in the saved JPEG, and its label and caption once started
// outside the frame); the section label is among them, uncut.
TEST_F(SpliceDrawing, LabelsStayWholeInAnyWindowSize)
{
    const QSize sizes[] = {{800, 600}, {420, 600}, {300, 520}, {340, 760}, {900, 300}, {1280, 800}};
    for (const int itemNo : {1, 2}) {
        for (const bool location : {false, true}) {
            ep->Data().ShowLocOnDwg = location;
            fp->Data().ShowLocOnDwg = location;
            for (const QSize& size : sizes) {
                const QRect rect(QPoint(0, 0), size);
                const SpliceFrame f = itemNo == 1 ? ComputeEPSpliceFrame(ep->Data(), Section(), rect, 1)
                                                  : ComputeFPSpliceFrame(fp->Data(), Section(), rect, 1);
                const QRect frame(QPoint(f.hMargin + 1, f.vMargin + 1),
                                  QPoint(size.width() - f.hMargin - 2, size.height() - f.vMargin - 2));
                SCOPED_TRACE(QStringLiteral("item %1%4 at %2 x %3")
                                 .arg(itemNo)
                                 .arg(size.width())
                                 .arg(size.height())
                                 .arg(location ? QStringLiteral(" with its location") : QString())
                                 .toStdString());
                QImage img(size, QImage::Format_RGB888);
                img.fill(Qt::white);
                std::vector<Canvas::PlacedText> texts;
                {
                    QPainter painter(&img);
                    Canvas cnv(painter);
                    cnv.setTextLog(&texts);
                    int hm = -1, vm = -1;
                    DrawSpliceByType(itemNo, QRect(QPoint(0, 0), size), cnv, hm, vm);
                }
                bool label = false;
                for (const Canvas::PlacedText& t : texts) {
                    EXPECT_TRUE(frame.contains(t.cell))
                        << t.text.toStdString() << " at " << t.cell.x() << "," << t.cell.y() << " "
                        << t.cell.width() << "x" << t.cell.height();
                    label = label || t.text.trimmed() == Section().LongName;
                }
                EXPECT_TRUE(label) << Section().LongName.toStdString();
            }
        }
    }
}

// A plate's odd millimetre is shared by its two ends: the bolts stand (W - g)/2 from each edge and
// (L - 2(n - 1)p - g1)/2 from each end, a half millimetre where the remainder is odd, and the
// drawing dimensions that distance as the detailing check prints it (it printed 37 for 37.5 mm).
TEST_F(SpliceDrawing, HalfMillimetreEdgeAndEndDistancesAreDimensionedAsTheyAre)
{
    const auto texts = [&](int itemNo) {
        std::vector<Canvas::PlacedText> log;
        QImage img(QSize(1000, 800), QImage::Format_RGB888);
        img.fill(Qt::white);
        QPainter painter(&img);
        Canvas cnv(painter);
        cnv.setTextLog(&log);
        int hm = -1, vm = -1;
        DrawSpliceByType(itemNo, QRect(QPoint(0, 0), img.size()), cnv, hm, vm);
        QStringList out;
        for (const Canvas::PlacedText& t : log)
            out << t.text.trimmed();
        return out;
    };
    struct Case {
        int itemNo;
        int size;           // end plate width / flange plate length, mm
        const char* shown;  // the distance, mm
        const char* beside; // the whole millimetre either side, not drawn
    } const cases[] = {
        // End plate 90 mm cross centres: (W - 90)/2.
        {1, 164, "37", "36.5"},
        {1, 165, "37.5", "37"},
        {1, 166, "38", "37.5"},
        {1, 167, "38.5", "38"},
        // Flange plates, 4 pairs at 40 mm, inmost 80 mm apart: (L - 240 - 80)/2.
        // (The pitch is 40 as well: nothing is said of "40" beside 40.5.)
        {2, 400, "40", "40.5"},
        {2, 401, "40.5", ""},
        {2, 403, "41.5", "41"},
        {2, 405, "42.5", "42"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.itemNo) + " at " + std::to_string(c.size));
        if (c.itemNo == 1)
            ep->Data().EPPlateWid = c.size;
        else
            fp->Data().FPPlateLen = c.size;
        const QStringList shown = texts(c.itemNo);
        EXPECT_TRUE(shown.contains(QString::fromLatin1(c.shown))) << qPrintable(shown.join(QLatin1Char('|')));
        if (*c.beside) {
            EXPECT_FALSE(shown.contains(QString::fromLatin1(c.beside)))
                << qPrintable(shown.join(QLatin1Char('|')));
        }
    }
}

TEST_F(SpliceDrawing, EdgeCasesDrawWithoutFailure)
{
    struct Row {
        const char* source;
        std::function<void(TEPSpliceData&, TFPSpliceData&)> change;
        int item;
    } rows[] = {
        {"single end-plate row", [](TEPSpliceData& e, TFPSpliceData&) { e.EPBoltPairs = 1; }, 1},
        {"flange plate nf = 1", [](TEPSpliceData&, TFPSpliceData& f) { f.FPBoltPairs = 1; }, 2},
        {"flange plate one web row", [](TEPSpliceData&, TFPSpliceData& f) { f.FPWPBoltPairs = 1; }, 2},
        {"location shown", [](TEPSpliceData& e, TFPSpliceData&) { e.ShowLocOnDwg = true; }, 1},
        {"location shown, flange plate", [](TEPSpliceData&, TFPSpliceData& f) { f.ShowLocOnDwg = true; }, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.source);
        r.change(ep->Data(), fp->Data());
        const Picture p = draw(r.item, {800, 600});
        EXPECT_TRUE(p.error.isEmpty()) << p.error.toStdString();
        EXPECT_GE(p.vm, 0);
    }
}

TEST_F(SpliceDrawing, BorderZeroDrawsNoRectangleInTheDrawingOrTheBitmap)
{
    SetSettingInt(cfgConnDwgBorder, 0);
    const Picture p = draw(1, {800, 600});
    EXPECT_EQ(At(p.img, 0, 300), clWhite);
    const QImage b = SpliceDiagramBitmap(1, 800, 600);
    EXPECT_EQ(At(b, 0, 300), clWhite);
    SetSettingInt(cfgConnDwgBorder, 4);
    const QImage b4 = SpliceDiagramBitmap(1, 800, 600);
    EXPECT_EQ(At(b4, 2, 300), Colour(0x808080));
}

TEST_F(SpliceDrawing, FailuresDrawNothingAndReachTheBitmapsCaller)
{
    // Type 0 (no splice): nothing drawn, no error.
    const Picture none = draw(9, {800, 600});
    EXPECT_TRUE(none.error.isEmpty());
    EXPECT_EQ(none.hm, -1);
    // A record of the other kind.
    ep->Data().SplType = sptFlangePlate;
    QString error;
    int hm = 0, vm = 0;
    QImage img(800, 600, QImage::Format_RGB888);
    img.fill(Qt::white);
    {
        QPainter painter(&img);
        Canvas cnv(painter);
        EXPECT_THROW(DrawEPSplice(1, QRect(0, 0, 800, 600), cnv, hm, vm), std::runtime_error);
        try {
            DrawEPSplice(1, QRect(0, 0, 800, 600), cnv, hm, vm);
        } catch (const std::exception& e) {
            error = QString::fromUtf8(e.what());
        }
    }
    EXPECT_EQ(error, QStringLiteral("DrawEPSplice data type error"));
    EXPECT_EQ(img.pixelColor(400, 300), QColor(Qt::white));
    ep->Data().SplType = sptEndPlate;
    // Missing section: the bitmap's caller sees the standard message.
    noSection = true;
    prompts.shown.clear();
    QString bitmapError;
    SpliceDiagramBitmap(2, 400, 300, &bitmapError);
    EXPECT_EQ(bitmapError, QStringLiteral("DrawFPSplice error - no section?"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Error"));
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("An error occurred while trying to print the splice diagram for item 2"));
    EXPECT_EQ(prompts.shown[0].footer, QStringLiteral("DrawFPSplice error - no section?"));
    // A rectangle under 10 pixels draws nothing and raises nothing.
    noSection = false;
    const Picture tiny = draw(1, {9, 600});
    EXPECT_TRUE(tiny.error.isEmpty());
    EXPECT_EQ(tiny.hm, -1);
}

TEST_F(SpliceDrawing, JpegHasTheSizeAsked)
{
    const std::unique_ptr<TJPEG> j = SpliceDiagramJPEG(2, 640, 480);
    ASSERT_TRUE(j);
    EXPECT_EQ(j->Width(), 640);
    EXPECT_EQ(j->Height(), 480);
    EXPECT_FALSE(j->Empty());
}

TEST_F(SpliceDrawing, PdfPageAt600DpiKeepsThePenWidthCapped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("splice.pdf"));
    {
        QPdfWriter pdf(path);
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        QPainter painter(&pdf);
        // 12 pt Arial is about 100 pixels high at 600 dpi: 100 div 30 + 1 = 4, below the cap of 5.
        EXPECT_GE(DrawingPenWidth(painter), 4);
        EXPECT_LE(DrawingPenWidth(painter), 5);
        Canvas cnv(painter);
        int hm = 0, vm = 0;
        const QRect rect(0, 0, pdf.width(), pdf.height() / 2);
        EXPECT_NO_THROW(DrawSpliceByType(1, rect, cnv, hm, vm));
        EXPECT_NO_THROW(DrawSpliceByType(2, rect.translated(0, rect.height()), cnv, hm, vm));
    }
    EXPECT_GT(QFileInfo(path).size(), 1000);
}

} // namespace
} // namespace vt::test
