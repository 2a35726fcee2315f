// Diagram option defaults of the three output media and the diagram fonts made at start-up.
#include "loads/DiagramOptions.h"

#include <gtest/gtest.h>

using namespace vt;

namespace
{

TEST(DiagramOptions, DefaultsOfTheThreeMedia)
{
    InitChartOptions(96);
    struct Row {
        const char* medium;
        const ChartOptions& o;
        int fill, dead, live, sf, bm, loadBack, bmsfBack, mediumNo, sfW, bmW, extraW, resolution, wMm, hMm;
    };
    const Row rows[] = {
        {"screen", ScnChartOps(), 0x80FFFF, 0x804000, 0x0000FF, 0xFF80FF, 0x0000FF, 0xF3FEF5, 0xFBF2FA, 0, 1,
         1, 0, 96, 0, 0},
        {"printer", PtrChartOps(), 0xD8D8D8, 0x0000FF, 0xFF0000, 0x800000, 0x800080, 0xFFFFFF, 0xFFFFFF, 1, 3,
         5, 3, 600, 80, 60},
        {"PDF", PDFChartOps(), 0xC0C0C0, 0x0000FF, 0xFF0000, 0x800000, 0x800080, 0xFFFFFF, 0xFFFFFF, 2, 3, 5,
         3, 72, 80, 60},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.medium);
        EXPECT_EQ(r.o.TotalFillColour, r.fill);
        EXPECT_EQ(r.o.DeadHatchColour, r.dead);
        EXPECT_EQ(r.o.LiveHatchColour, r.live);
        EXPECT_EQ(r.o.SFLineColour, r.sf);
        EXPECT_EQ(r.o.BMLineColour, r.bm);
        EXPECT_EQ(r.o.LoadBackColour, r.loadBack);
        EXPECT_EQ(r.o.BMSFBackColour, r.bmsfBack);
        EXPECT_EQ(r.o.Medium, r.mediumNo);
        EXPECT_EQ(r.o.SFLineWidth, r.sfW);
        EXPECT_EQ(r.o.BMLineWidth, r.bmW);
        EXPECT_EQ(r.o.ExtraLineWidth, r.extraW);
        EXPECT_EQ(r.o.Resolution, r.resolution);
        EXPECT_EQ(r.o.WidthMm, r.wMm);
        EXPECT_EQ(r.o.HeightMm, r.hMm);
        EXPECT_FALSE(r.o.SideBySide);
        EXPECT_EQ(r.o.BorderWidth, 0);
        EXPECT_EQ(r.o.TitleFont.font.family(), QStringLiteral("Arial"));
        EXPECT_EQ(r.o.TitleFont.font.pointSize(), 12);
        EXPECT_TRUE(r.o.TitleFont.font.bold());
        EXPECT_EQ(r.o.LegendFont.font.pointSize(), 8);
        EXPECT_FALSE(r.o.LegendFont.font.bold());
    }
}

TEST(DiagramOptions, RecordInForceIsTheScreenRecord)
{
    InitChartOptions(144);
    EXPECT_EQ(ChartOps().Resolution, 144);
    EXPECT_EQ(ChartOps().Medium, 0);
    EXPECT_EQ(ChartOps().TotalFillColour, 0x80FFFF);
    EXPECT_EQ(ChartOps().TitleFont.font, ScnChartOps().TitleFont.font);
}

TEST(DiagramOptions, ChartFontsAreArial10_8_10_8)
{
    CreateChartFonts();
    const int sizes[4] = {10, 8, 10, 8};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(ChartFonts()[i].family(), QStringLiteral("Arial")) << i;
        EXPECT_EQ(ChartFonts()[i].pointSize(), sizes[i]) << i;
    }
    FreeChartFonts();
}

} // namespace

// A printed or pictured diagram takes the colours of its window (dead and live hatching were
// swapped on paper and the yellow fill was lost), with the medium's own sizes, widths and fonts.
TEST(DiagramOptions, PrintedDiagramsTakeTheScreenColours)
{
    InitChartOptions(96);
    ScnChartOps().DeadHatchColour = 0x123456; // a colour the user chose for the screen
    for (const ChartOptions* medium : {&PtrChartOps(), &PDFChartOps()}) {
        const ChartOptions o = PrintChartOptions(*medium);
        EXPECT_EQ(o.TotalFillColour, 0x80FFFF);
        EXPECT_EQ(o.DeadHatchColour, 0x123456);
        EXPECT_EQ(o.LiveHatchColour, 0x0000FF);
        EXPECT_EQ(o.SFLineColour, 0xFF80FF);
        EXPECT_EQ(o.BMLineColour, 0x0000FF);
        EXPECT_EQ(o.LoadBackColour, 0xF3FEF5);
        EXPECT_EQ(o.BMSFBackColour, 0xFBF2FA);
        EXPECT_TRUE(o.PrintColours);
        // The medium's own: sizes, line widths, resolution, arrangement, fonts.
        EXPECT_EQ(o.Medium, medium->Medium);
        EXPECT_EQ(o.WidthMm, 80);
        EXPECT_EQ(o.HeightMm, 60);
        EXPECT_EQ(o.SFLineWidth, 3);
        EXPECT_EQ(o.BMLineWidth, 5);
        EXPECT_EQ(o.Resolution, medium->Resolution);
        EXPECT_EQ(o.TitleFont.font, medium->TitleFont.font);
    }
    InitChartOptions(96);
}
