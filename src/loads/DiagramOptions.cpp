#include "loads/DiagramOptions.h"

namespace vt
{

namespace
{

ChartOptions g_screen;
ChartOptions g_printer;
ChartOptions g_pdf;
ChartOptions g_inForce;
std::array<QFont, 4> g_chartFonts;

DiagramFont arialFont(int points, bool bold)
{
    DiagramFont f;
    f.font = QFont(QStringLiteral("Arial"), points);
    f.font.setBold(bold);
    return f;
}

// The defaults shared by all three media: Arial 12 bold titles, Arial 8 legends, no border,
// one diagram above the other.
ChartOptions mediumDefaults(int medium)
{
    ChartOptions o;
    o.Medium = medium;
    o.TitleFont = arialFont(12, true);
    o.LegendFont = arialFont(8, false);
    o.SideBySide = false;
    o.BorderWidth = 0;
    return o;
}

} // namespace

ChartOptions& ScnChartOps()
{
    return g_screen;
}
ChartOptions& PtrChartOps()
{
    return g_printer;
}
ChartOptions& PDFChartOps()
{
    return g_pdf;
}
ChartOptions& ChartOps()
{
    return g_inForce;
}

ChartOptions PrintChartOptions(const ChartOptions& medium)
{
    ChartOptions o = medium;
    const ChartOptions& screen = ScnChartOps();
    o.TotalFillColour = screen.TotalFillColour;
    o.DeadHatchColour = screen.DeadHatchColour;
    o.LiveHatchColour = screen.LiveHatchColour;
    o.SFLineColour = screen.SFLineColour;
    o.BMLineColour = screen.BMLineColour;
    o.LoadBackColour = screen.LoadBackColour;
    o.BMSFBackColour = screen.BMSFBackColour;
    o.PrintColours = true;
    return o;
}

void InitChartOptions(int screenPixelsPerInch)
{
    ChartOptions s = mediumDefaults(0);
    s.TotalFillColour = 0x80FFFF;
    s.DeadHatchColour = 0x804000;
    s.LiveHatchColour = 0x0000FF;
    s.SFLineColour = 0xFF80FF;
    s.BMLineColour = 0x0000FF;
    s.LoadBackColour = 0xF3FEF5;
    s.BMSFBackColour = 0xFBF2FA;
    s.SFLineWidth = 1;
    s.BMLineWidth = 1;
    s.ExtraLineWidth = 0;
    s.Resolution = screenPixelsPerInch;
    s.WidthMm = 0;
    s.HeightMm = 0;
    g_screen = s;

    // Printer and PDF: grey fill, red dead and blue live hatching, navy SF and purple BM lines
    // on white.
    auto paper = [](int medium, int fill, int resolution) {
        ChartOptions p = mediumDefaults(medium);
        p.TotalFillColour = fill;
        p.DeadHatchColour = 0x0000FF;
        p.LiveHatchColour = 0xFF0000;
        p.SFLineColour = 0x800000;
        p.BMLineColour = 0x800080;
        p.LoadBackColour = 0xFFFFFF;
        p.BMSFBackColour = 0xFFFFFF;
        p.SFLineWidth = 3;
        p.BMLineWidth = 5;
        p.ExtraLineWidth = 3;
        p.Resolution = resolution;
        p.WidthMm = 80;
        p.HeightMm = 60;
        return p;
    };
    g_printer = paper(1, 0xD8D8D8, 600);
    g_pdf = paper(2, 0xC0C0C0, 72);

    g_inForce = g_screen;
}

void FreeChartOptions()
{
    for (ChartOptions* o : {&g_screen, &g_printer, &g_pdf}) {
        o->TitleFont = DiagramFont{};
        o->LegendFont = DiagramFont{};
    }
}

void CreateChartFonts()
{
    const int sizes[4] = {10, 8, 10, 8};
    for (int i = 0; i < 4; ++i)
        g_chartFonts[i] = QFont(QStringLiteral("Arial"), sizes[i]);
}

void FreeChartFonts()
{
    g_chartFonts = {};
}

const std::array<QFont, 4>& ChartFonts()
{
    return g_chartFonts;
}

} // namespace vt
