// Printed reports with diagrams: the sample project's three beams printed page after page, the
// balcony beam (both print flags set) followed by its two diagrams drawn with the PDF options. The
// pages are drawn on pictures kept under the build folder to be looked at, and printed to a PDF.

#include "printing/ReportPaging.h"

#include "connections/ConnData.h"
#include "core/DrawPrims.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "platform/Jpeg.h"
#include "project/SteelCatalogue.h"

#include <QBuffer>
#include <QDir>
#include <QPdfWriter>

#include "../loads/DiagramTestSupport.h"
#include "PdfText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace vt
{
namespace
{

int CountColour(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            n += (line[x] & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
    }
    return n;
}

class ReportPaging : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = Settings();
        SetSettingInt(cfgPrinterLineSpacePC, 100); // the store's start values
        SetSettingInt(cfgPrinterBlankLinePC, 30);
        sample.beam(2)->SetPrintLoadDiagram(true);
        sample.beam(2)->SetPrintBMSFDiagram(true);
        for (int id : {1, 2, 3})
            blocks.push_back(ItemReportBlock(id, sample.beam(id)->DispLines));
    }
    void TearDown() override { Settings() = saved; }
    SettingsStore saved;
    test::SampleBeams sample;
    std::vector<ReportBlock> blocks;
};

TEST_F(ReportPaging, FlagsChooseTheDiagramsOfEachBeam)
{
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_FALSE(blocks[0].loadDiagram || blocks[0].bmsfDiagram);
    EXPECT_TRUE(blocks[1].loadDiagram && blocks[1].bmsfDiagram);
    EXPECT_EQ(blocks[1].itemId, 2);
    EXPECT_FALSE(ItemReportBlock(99, {}).loadDiagram); // no such item
}

// The diagrams print in the colours of their windows (the screen record's yellow load fill, red
// moment line), with the PDF record's sizes and line widths; the PDF record's own grey fill and
// purple line are not used.
TEST_F(ReportPaging, BalconyDiagramsFollowItsReport)
{
    ChartOptions ops = PDFChartOps(); // grey fill $C0C0C0, purple moment line $800080
    const std::vector<QImage> pages = ReportPageImages(QSize(1240, 1754), 150, blocks, ops);
    ASSERT_GE(pages.size(), 1u);
    QDir().mkpath(QStringLiteral(VANTROSE_BINARY_DIR "/report-pages"));
    const QRgb screenFill = ToQColor(ScnChartOps().TotalFillColour).rgb(); // $80FFFF
    const QRgb screenMoment = ToQColor(ScnChartOps().BMLineColour).rgb();  // $0000FF
    int fill = 0, moment = 0, grey = 0, purple = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_TRUE(
            pages[i].save(QStringLiteral(VANTROSE_BINARY_DIR "/report-pages/sample-%1.png").arg(i + 1)));
        fill += CountColour(pages[i], screenFill);
        moment += CountColour(pages[i], screenMoment);
        grey += CountColour(pages[i], qRgb(0xC0, 0xC0, 0xC0));
        purple += CountColour(pages[i], qRgb(0x80, 0x00, 0x80));
    }
    // The loading diagram's fill: 80 x 60 mm at 150 dpi is 472 x 354 pixels, the load over 4 m of
    // 5.5 m: many thousand yellow pixels. The moment line is 5 pixels wide.
    EXPECT_GT(fill, 5000);
    EXPECT_GT(moment, 500);
    EXPECT_LT(grey, 1000); // a few edge pixels of grey report text at most
    EXPECT_EQ(purple, 0);

    // Without the flags there is no diagram at all.
    std::vector<ReportBlock> plain = blocks;
    for (ReportBlock& b : plain)
        b.loadDiagram = b.bmsfDiagram = false;
    int plainFill = 0;
    for (const QImage& p : ReportPageImages(QSize(1240, 1754), 150, plain, ops))
        plainFill += CountColour(p, screenFill);
    EXPECT_EQ(plainFill, 0);
}

TEST_F(ReportPaging, ShortPageStartsANewPageForEachDiagram)
{
    // A page 80 mm high at 100 dpi holds one 60 mm diagram: each diagram goes on a page of its own.
    ChartOptions ops = PDFChartOps();
    std::vector<ReportBlock> one{blocks[1]};
    one[0].lines.clear();
    const std::vector<QImage> pages = ReportPageImages(QSize(600, 315), 100, one, ops);
    EXPECT_EQ(pages.size(), 2u);
    // Side by side when asked and both fit across: one page.
    ops.SideBySide = true;
    EXPECT_EQ(ReportPageImages(QSize(700, 315), 100, one, ops).size(), 1u);
    // Side by side asked but the page too narrow for two: one under the other again.
    EXPECT_EQ(ReportPageImages(QSize(600, 315), 100, one, ops).size(), 2u);
}

// A line of the character 24 and an item number prints that item's picture 4 across the text width.
TEST_F(ReportPaging, PictureLinePrintsTheItemsOpeningsDrawingAcrossThePage)
{
    int asked = 0;
    sample.link.setHandler(Msg::wmGetBeamOpeningsJPEG, [&asked](MsgParam w, MsgParam) -> MsgResult {
        if (w != 2)
            return 0;
        ++asked;
        QImage red(300, 100, QImage::Format_RGB32);
        red.fill(QColor(255, 0, 0));
        return ObjectResult(new TJPEG(EncodeJpeg(red)));
    });
    ReportBlock b;
    b.lines << QStringLiteral("Openings") << QString(QChar(24)) + QStringLiteral("2")
            << QStringLiteral("After");
    const std::vector<QImage> pages = ReportPageImages(QSize(600, 800), 100, {b}, PDFChartOps());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(asked, 1);
    // 300 x 100 scaled to the 600-pixel text width: 600 x 200, red within the JPEG's loss.
    int red = 0;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 600; ++x) {
            const QColor c = pages[0].pixelColor(x, y);
            red += c.red() > 200 && c.green() < 60 && c.blue() < 60 ? 1 : 0;
        }
    EXPECT_GT(red, 600 * 190);
    EXPECT_LT(red, 600 * 210);
    // No picture for an item without one: nothing drawn, no failure.
    b.lines[1] = QString(QChar(24)) + QStringLiteral("3");
    EXPECT_EQ(ReportPageImages(QSize(600, 800), 100, {b}, PDFChartOps()).size(), 1u);
}

// An embedded-document page prints its picture: a line of the character 14 and the item number
// within the text width, of the character 15 across the whole sheet; a page without a picture
// prints nothing and does not fail.
TEST_F(ReportPaging, DocumentPagePrintsItsPictureInProportion)
{
    sample.link.setHandler(Msg::wmGetOLEItemJPEG, [](MsgParam w, MsgParam) -> MsgResult {
        if (w != 5)
            return 0;
        QImage blue(200, 100, QImage::Format_RGB32);
        blue.fill(QColor(0, 0, 255));
        return ObjectResult(new TJPEG(EncodeJpeg(blue)));
    });
    const auto bluePixels = [](const QImage& page, int* maxX) {
        int n = 0;
        *maxX = -1;
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x) {
                const QColor c = page.pixelColor(x, y);
                if (c.blue() > 200 && c.red() < 60 && c.green() < 60) {
                    ++n;
                    *maxX = std::max(*maxX, x);
                }
            }
        return n;
    };
    ReportBlock b;
    b.lines << QString(QChar(14)) + QStringLiteral("5");
    std::vector<QImage> pages = ReportPageImages(QSize(600, 800), 100, {b}, PDFChartOps());
    ASSERT_EQ(pages.size(), 1u);
    int maxX = 0;
    // 200 x 100 across 600 pixels: 600 x 300, within the JPEG's loss at the edges.
    int n = bluePixels(pages[0], &maxX);
    EXPECT_GT(n, 600 * 290);
    EXPECT_LT(n, 600 * 310);
    // Taller than the page: the height limits it and the proportion holds (800 x 400 on 800 wide,
    // the page 300 high: 600 x 300).
    b.lines[0] = QString(QChar(15)) + QStringLiteral("5");
    pages = ReportPageImages(QSize(800, 300), 100, {b}, PDFChartOps());
    ASSERT_EQ(pages.size(), 1u);
    n = bluePixels(pages[0], &maxX);
    EXPECT_GT(n, 590 * 290);
    EXPECT_LT(maxX, 610);
    // No picture: nothing drawn, no failure.
    b.lines[0] = QString(QChar(14)) + QStringLiteral("6");
    pages = ReportPageImages(QSize(600, 800), 100, {b}, PDFChartOps());
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(bluePixels(pages[0], &maxX), 0);
}

// A line of the character 22 and an item number prints that connection's drawing across the text
// width and 60 % as high, on a new page when it does not fit below the text.
TEST_F(ReportPaging, ConnectionLinePrintsTheDrawingAcrossThePage)
{
    if (!SteelCatalogue().SteelLoaded()) {
        QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        LoadSteelDataFile(path);
    }
    TConnData d; // 254x146x31 UB to the flange of a 203x203x46 UC, 2 M20 in 160 long 90 x 90 x 10 cleats
    d.What = WebCleat;
    d.ConnTo = cnStnFlange;
    d.SupportedSecName = QStringLiteral("254x146x31 UB");
    d.SupportSecName = QStringLiteral("203x203x46 UC");
    d.PlateLen = 160;
    d.PlateWid = 90;
    d.PlateThk = 10;
    d.TopCl = 20;
    sample.link.setHandler(Msg::wmGetConnData,
                           [&d](MsgParam w, MsgParam) -> MsgResult { return w == 7 ? ObjectResult(&d) : 0; });
    ReportBlock b;
    b.lines << QStringLiteral("Connection") << QString(QChar(22)) + QStringLiteral("7")
            << QStringLiteral("After");
    const std::vector<QImage> pages = ReportPageImages(QSize(600, 800), 100, {b}, PDFChartOps());
    ASSERT_EQ(pages.size(), 1u);
    pages[0].save(QStringLiteral(VANTROSE_BINARY_DIR "/report-pages/connection.png"));
    // The cleats' face colour over a good part of the 600 x 360 drawing; none above the first line.
    const QRgb cleat = ToQColor(DrawingColour(8)).rgb();
    EXPECT_GT(CountColour(pages[0].copy(0, 0, 600, 420), cleat), 1000);
    EXPECT_EQ(CountColour(pages[0].copy(0, 430, 600, 370), cleat), 0);
    // On a page too short for the text and the drawing, the drawing starts a new page.
    EXPECT_EQ(ReportPageImages(QSize(600, 400), 100, {b}, PDFChartOps()).size(), 2u);
}

TEST_F(ReportPaging, PrintsToAPdf)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        EXPECT_GE(PrintReportPages(writer, blocks, PDFChartOps()), 1);
    }
    EXPECT_TRUE(buffer.data().startsWith("%PDF"));
    // The text read back holds the report's lines and both diagram titles.
    const QString all = test::TextsOfPdf(buffer.data()).join(QLatin1Char('\n'));
    // (The balcony's cantilever: the moments drawn are the envelope of the load patterns.)
    for (const char* t :
         {"Beam loading (unfactored)", "Bending moment and shear force (envelope of factored load patterns)",
          "12.00 (D)", "Grid B balcony"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(t).remove(QLatin1Char(' ')))) << t;
}

// An HTML page longer than a page breaks between its rows: every row prints whole, on one page,
// inside the page; the tags print nowhere (the words are the page's text).
TEST_F(ReportPaging, LongHtmlPageBreaksBetweenRows)
{
    ReportBlock b;
    b.lines << QStringLiteral("<HTML><body>");
    for (int i = 1; i <= 60; ++i)
        b.lines << QStringLiteral("<p>Paragraph %1 of the site notes</p>").arg(i);
    b.lines << QStringLiteral("</body></html>");
    ASSERT_TRUE(IsHtmlSource(b.lines));
    EXPECT_FALSE(IsHtmlSource({QStringLiteral("Beam 1"), QStringLiteral("<html>")}));
    std::vector<PagePlacement> placed;
    const std::vector<QImage> pages =
        ReportPageImages(QSize(600, 400), 100, {b}, PDFChartOps(), nullptr, &placed);
    ASSERT_GT(pages.size(), 2u);
    std::vector<PagePlacement> rows;
    for (const PagePlacement& p : placed)
        if (p.kind == PagePlacement::Kind::Text)
            rows.push_back(p);
    EXPECT_EQ(rows.size(), 60u) << "each paragraph's row once, none split over two pages";
    int lastPage = 0;
    for (const PagePlacement& r : rows) {
        EXPECT_GE(r.rect.top(), 0);
        EXPECT_LE(r.rect.bottom(), 400);
        EXPECT_GE(r.page, lastPage);
        lastPage = r.page;
    }
    EXPECT_EQ(lastPage, static_cast<int>(pages.size())) << "no page for the document's bottom margin alone";
}

// Wherever a page's foot falls, no page ends with a heading whose body is on the next page (an
// end-plate splice's "Check moment and shear capacity of splice" once ended a page, its table on
// the next; so did a cleat's "Check 3" title), with a table's heading row, and no block's last line
// (a note, a verdict) stands alone on a page. Filler lines before each heading move the foot over
// it and its body line by line.
TEST_F(ReportPaging, NoPageEndsWithAHeadingAndNoLastLineStandsAlone)
{
    struct Case {
        const char* kind;
        QStringList lines; // the heading first, then its body
    } const cases[] = {
        {"sub-heading",
         {QStringLiteral("<h>Check moment and shear capacity of splice"), QString(),
          QStringLiteral("Compressive resistance of top flange = 1.4 x 275 x 165 x 10.2/1000 = 648 kN"),
          QStringLiteral("Row 1 tension = 221.5 kN"), QStringLiteral("Row 2 tension = 156.8 kN")}},
        {"check title",
         {QStringLiteral("<e>Check 3: Shear capacity of cleat legs at bolt line"),
          QStringLiteral("Plain shear capacity of each cleat, Pv = 0.6 x 275 x 1,152/1000 = 190 kN"),
          QStringLiteral("Block shear capacity of each cleat = 173 kN"),
          QStringLiteral("Capacity = 346 kN OK")}},
        {"table heading",
         {QStringLiteral("<!>Bolt line<!>Bolt LA mm<!>Pr kN"), QStringLiteral("!-3,-18,-36"),
          QStringLiteral("<!>1<!>241.6<!>221.5"), QStringLiteral("<!>2<!>191.6<!>156.8"),
          QStringLiteral("<!>3<!>51.6<!>0.0")}},
    };
    const QString note = QStringLiteral("<n>* tension reduced to be within elastic limit");
    const auto fillerLine = [](int i) {
        return QStringLiteral("Working line %1 = %1 x 2 = %2").arg(i).arg(2 * i);
    };
    // How many filler lines the first page holds: the foot falls on each heading and body line for
    // a few less.
    int perPage = 0;
    {
        ReportBlock b;
        for (int i = 1; i <= 80; ++i)
            b.lines << fillerLine(i);
        std::vector<PagePlacement> placed;
        ReportPageImages(QSize(600, 400), 100, {b}, PDFChartOps(), nullptr, &placed);
        for (const PagePlacement& p : placed)
            perPage += p.kind == PagePlacement::Kind::Text && p.page == 1 ? 1 : 0;
        ASSERT_GT(perPage, 10);
    }
    for (const Case& c : cases) {
        for (int filler = perPage - 8; filler <= perPage + 1; ++filler) {
            SCOPED_TRACE(std::string(c.kind) + ", filler " + std::to_string(filler));
            ReportBlock b;
            b.lines << QStringLiteral("!-7,-22,-36");
            for (int i = 1; i <= filler; ++i)
                b.lines << fillerLine(i);
            b.lines << c.lines << QString() << note;
            std::vector<PagePlacement> placed;
            const std::vector<QImage> pages =
                ReportPageImages(QSize(600, 400), 100, {b}, PDFChartOps(), nullptr, &placed);
            std::map<int, QStringList> byPage;
            for (const PagePlacement& p : placed)
                if (p.kind == PagePlacement::Kind::Text)
                    byPage[p.page] << p.text;
            const QString heading = MarkupToPlainText(c.lines.front()).trimmed();
            for (const auto& [page, texts] : byPage) {
                if (page < static_cast<int>(pages.size())) {
                    EXPECT_NE(texts.last(), heading) << "page " << page << " ends with the heading";
                }
                if (page > 1) {
                    EXPECT_GE(texts.size(), 2)
                        << "page " << page << " holds " << qPrintable(texts.join(" | "));
                }
            }
            // Every line printed once.
            int count = 0;
            for (const auto& [page, texts] : byPage)
                count += static_cast<int>(texts.size());
            int text = filler + 1; // the filler and the note
            for (const QString& l : c.lines)
                text += l.isEmpty() || l.startsWith(QLatin1Char('!')) ? 0 : 1;
            EXPECT_EQ(count, text);
        }
    }
}

// The PDF name the print dialog proposes: after what is printed, never the last file written.
TEST(PrintFileNames, NamedAfterTheProjectAndWhatIsPrinted)
{
    struct Row {
        const char* project;
        int item;
        const char* caption;
        const char* name;
    };
    const Row rows[] = {
        {"/projects/Sample.vt7", 9, "9: FIN PLATE CONNECTION [5-0]", "Sample-9.pdf"}, // an item's window
        {"/projects/Sample.vt7", 0, "", "Sample.pdf"},                                // Print Project
        {"/projects/Sample.vt7", 0, "Project Summary", "Sample-Project-Summary.pdf"},
        {"/projects/Sample.vt7", 0, "  --  ", "Sample.pdf"}, // nothing usable in the caption
        {"C:/Jobs/Unit 4.rear.vt7", 12, "x", "Unit 4.rear-12.pdf"},
        {"", 3, "3: BEAM", "noname-3.pdf"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(PrintFileName(QString::fromUtf8(r.project), r.item, QString::fromUtf8(r.caption)),
                  QString::fromUtf8(r.name))
            << r.name;
}

} // namespace
} // namespace vt
