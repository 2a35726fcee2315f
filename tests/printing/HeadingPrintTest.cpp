// The page heading drawn: the sample on a picture the heading's own size (pixel probes), its
// placeholders filled in, and on every printed page of a report, in copies with their allocations.
#include "printing/HeadingPrint.h"
#include "printing/ReportPaging.h"

#include "core/SettingIds.h"
#include "core/Settings.h"

#include "../loads/DiagramTestSupport.h"
#include "HeadingFixture.h"
#include "PdfText.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace vt
{
namespace
{

using test::HeadingFixture;

class HeadingPrint : public HeadingFixture
{
protected:
    void SetUp() override
    {
        HeadingFixture::SetUp();
        saved = Settings();
        SetSettingInt(cfgPrinterLineSpacePC, 100);
        SetSettingInt(cfgPrinterBlankLinePC, 30);
        SetSettingStr(CopyAllocId(1), QStringLiteral("Client copy"));
        SetSettingStr(CopyAllocId(2), QStringLiteral("File copy"));
        fields.initials = QStringLiteral("JB");
        fields.fields = {QStringLiteral("12 High St"), QStringLiteral("Extension"),
                         QStringLiteral("Ms Green"), QStringLiteral("J-4711")};
        fields.date = QStringLiteral("13 Dec 2026");
        fields.time = QStringLiteral("15:04");
        fields.fileName = QStringLiteral("/projects/Sample.vt7");
    }
    void TearDown() override
    {
        Settings() = saved;
        HeadingFixture::TearDown();
    }
    SettingsStore saved;
    HeadingFields fields;
};

TEST_F(HeadingPrint, PlaceholdersAreFilledIn)
{
    fields.page = 3;
    fields.allocation = QStringLiteral("Client copy");
    struct Row {
        const char* caption;
        const char* text;
    } rows[] = {
        {"Made by: %I", "Made by: JB"},
        {"Page: %N", "Page: 3"},
        {"%A", "Client copy"},
        {"Site address: %1 / %2 / %3 / %4", "Site address: 12 High St / Extension / Ms Green / J-4711"},
        {"Printed %D %T", "Printed 13 Dec 2026 15:04"},
        {"%F", "/projects/Sample.vt7"},
        {"100% sure, %X and %", "100% sure, %X and %"}, // not a placeholder: as written
    };
    for (const Row& r : rows)
        EXPECT_EQ(FillHeadingText(QString::fromLatin1(r.caption), fields), QString::fromLatin1(r.text))
            << r.caption;
    EXPECT_EQ(CopyAllocation(2), QStringLiteral("File copy"));
    EXPECT_EQ(CopyAllocation(9), QString());
}

// The sample drawn 1000 pixels wide: one pixel per thousandth. Rectangle 2 runs from (15, 16),
// 970 x 136, filled RGB(249,247,235); the rule at y 150 is RGB(197,228,241), 2 pixels wide; the
// page border of stroke width 10 runs at x 10; the ellipse about (82, 40) is RGB(255,255,204).
TEST_F(HeadingPrint, SampleRendersIntoItsRectangle)
{
    const TAdvHeading& sample = GetCurrentHeading();
    QImage img(1000, 183, QImage::Format_RGB32);
    img.fill(Qt::white);
    HeadingFields none; // no texts to cover the probes
    {
        QPainter p(&img);
        const QRect area = PaintPageHeading(p, sample, img.rect(), none);
        EXPECT_EQ(area.top(), 183 + 5);
    }
    const struct Probe {
        QPoint at;
        QRgb colour;
        const char* what;
    } probes[] = {
        {{600, 135}, qRgb(249, 247, 235), "inside rectangle 2"},
        {{30, 20}, qRgb(249, 247, 235), "rectangle 2 near its corner"},
        {{500, 150}, qRgb(197, 228, 241), "on the rule at y 150"},
        {{700, 150}, qRgb(197, 228, 241), "on the rule at y 150"},
        {{10, 100}, qRgb(197, 228, 241), "on the page border"},
        {{60, 40}, qRgb(255, 255, 204), "inside the ellipse"},
        {{960, 128}, qRgb(249, 247, 235), "inside rectangle 5"},
        {{500, 160}, qRgb(255, 255, 255), "below rectangle 2"},
        {{500, 172}, qRgb(197, 228, 241), "on the border's foot at 183 - 1 - 10"},
    };
    for (const Probe& pr : probes)
        EXPECT_EQ(img.pixel(pr.at) & 0xFFFFFF, pr.colour & 0xFFFFFF) << pr.what;
    // Rectangle 5's one-thousandth border: ceil(1000 x 1 / 1000) = 1 pixel at x 835.
    EXPECT_EQ(img.pixel(835, 100) & 0xFFFFFF, qRgb(197, 228, 241) & 0xFFFFFF);
    QDir().mkpath(QStringLiteral(VANTROSE_BINARY_DIR "/report-pages"));
    img.save(QStringLiteral(VANTROSE_BINARY_DIR "/report-pages/sample-heading.png"));
}

TEST_F(HeadingPrint, EveryPrintedPageCarriesTheHeadingAndEachCopyItsAllocation)
{
    test::SampleBeams sample;
    std::vector<ReportBlock> blocks;
    for (int id : {1, 2, 3})
        blocks.push_back(ItemReportBlock(id, sample.beam(id)->DispLines));
    PageHeadingJob job;
    job.heading = &GetCurrentHeading();
    job.fields = fields;
    job.copies = 2;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    int pages = 0;
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        pages = PrintReportPages(writer, blocks, PDFChartOps(), &job);
    }
    job.copies = 1;
    QBuffer single;
    single.open(QIODevice::WriteOnly);
    int singlePages = 0;
    {
        QPdfWriter writer(&single);
        writer.setResolution(300);
        singlePages = PrintReportPages(writer, blocks, PDFChartOps(), &job);
    }
    ASSERT_GE(singlePages, 1);
    EXPECT_EQ(pages, 2 * singlePages);
    const QString all = test::TextsOfPdf(buffer.data()).join(QLatin1Char('\n'));
    for (const char* t : {"Page:1", "Madeby:JB", "Siteaddress:12HighSt", "Job:Extension", "Client:MsGreen",
                          "Jobnumber:J-4711", "Printed13Dec202615:04", "/projects/Sample.vt7", "Clientcopy",
                          "Filecopy", "Substituteyournamehere", "GridBbalcony"})
        EXPECT_TRUE(all.contains(QString::fromLatin1(t))) << t;

    // On pictures: the heading's panel at the top of every page, the report below it.
    const std::vector<QImage> images = ReportPageImages(QSize(1240, 1754), 150, blocks, PDFChartOps(), &job);
    ASSERT_EQ(static_cast<int>(images.size()), singlePages);
    const int headingH = HeadingHeightPx(GetCurrentHeading(), 1240); // 183 x 1240 / 1000 = 227
    EXPECT_EQ(headingH, 227);
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QImage& page = images[i];
        EXPECT_EQ(page.pixel(620, 160) & 0xFFFFFF, qRgb(249, 247, 235) & 0xFFFFFF) << "page " << i + 1;
        images[i].save(QStringLiteral(VANTROSE_BINARY_DIR "/report-pages/headed-%1.png").arg(i + 1));
    }
}

// Numbers beyond any page are held to a thousand page widths when read, so that no sum of a
// position and a size overflows, and such a heading still draws.
TEST_F(HeadingPrint, OutlandishNumbersAreHeldAndDrawWithoutHarm)
{
    TAdvHeading h;
    h.ReadFromStringList(
        {QStringLiteral("<svg width=\"1000\" height=\"99999999999\">"),
         QStringLiteral("<rect id=\"PageBorder\" x=\"2147483647\" y=\"-2147483648\" width=\"2147483647\" "
                        "height=\"2147483647\" rx=\"9999999999\" stroke-width=\"2147483647\" />"),
         QStringLiteral("<rect x=\"2147483647\" y=\"1\" width=\"2147483647\" height=\"5\" rx=\"1\" "
                        "stroke-width=\"99999999\" />"),
         QStringLiteral("<ellipse cx=\"-2147483648\" cy=\"1\" rx=\"2147483647\" ry=\"2147483647\" />"),
         QStringLiteral("<polygon points=\"2147483647,2147483647,-2147483648,0,5\" stroke-width=\"3\" />")});
    EXPECT_EQ(h.Height1000, kHeadFileIntLimit);
    ASSERT_EQ(h.Items.size(), 4u);
    EXPECT_EQ(h.Items[0]->Data.x2, 2 * kHeadFileIntLimit);
    QImage img(300, 400, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    const QRect area = PaintPageHeading(p, h, img.rect(), fields);
    EXPECT_TRUE(area.isEmpty() || area.top() >= img.height()) << "nothing is left for the report lines";
    p.end();
    // Printed, such a heading is left out: the report keeps its page.
    PageHeadingJob job;
    job.heading = &h;
    job.fields = fields;
    ReportBlock b;
    b.lines << QStringLiteral("Beam 1") << QStringLiteral("Span 6.0 m");
    const std::vector<QImage> pages = ReportPageImages(QSize(600, 800), 100, {b}, PDFChartOps(), &job);
    EXPECT_EQ(pages.size(), 1u);
}

TEST_F(HeadingPrint, AnEmptyHeadingTakesNoRoom)
{
    TAdvHeading empty;
    EXPECT_EQ(HeadingHeightPx(empty, 1000), 0);
    QImage img(200, 200, QImage::Format_RGB32);
    QPainter p(&img);
    EXPECT_EQ(PaintPageHeading(p, empty, img.rect(), fields), img.rect());
}

} // namespace
} // namespace vt
