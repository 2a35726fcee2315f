#pragma once

// Options of the loading and bending-moment/shear-force diagrams: one record per output medium
// (screen, printer, PDF) and the record in force, a copy of the screen record taken before a
// diagram or connection drawing is drawn. Colours are $00BBGGRR; line widths are pixels 1..9.
// The settings files read and write the screen and PDF records after InitChartOptions.

#include <QFont>

#include <array>

namespace vt
{

// A diagram font: face, size and styles, and its colour.
struct DiagramFont {
    QFont font;
    int colour = 0;
};

struct ChartOptions {
    int TotalFillColour = 0;
    int DeadHatchColour = 0;
    int LiveHatchColour = 0;
    int SFLineColour = 0;
    int BMLineColour = 0;
    int LoadBackColour = 0;
    int BMSFBackColour = 0;
    int Medium = 0; // 0 screen, 1 printer, 2 PDF
    DiagramFont TitleFont;
    DiagramFont LegendFont;
    int SFLineWidth = 0; // on screen, of both lines
    int BMLineWidth = 0;
    int ExtraLineWidth = 0;    // kept with the others; no drawing reads it
    bool SideBySide = false;   // print both diagrams side by side, else one above the other
    bool PrintColours = false; // output is being made for print or a picture
    int BorderWidth = 0;       // pixels, 0 for none
    int Resolution = 0;        // dots per inch of the medium
    int WidthMm = 0;           // printed diagram size
    int HeightMm = 0;
};

// The program-wide records.
ChartOptions& ScnChartOps();
ChartOptions& PtrChartOps();
ChartOptions& PDFChartOps();
// The record in force while a diagram is drawn.
ChartOptions& ChartOps();

// The options a printed or pictured diagram is drawn with: the medium's fonts, line widths,
// border, arrangement and size with the screen record's seven colours, so that a diagram on paper
// or in a picture shows its loads, lines and grounds in the colours of its window.
ChartOptions PrintChartOptions(const ChartOptions& medium);

// Sets the three media records to their defaults (the screen record takes the screen's pixels
// per inch) and copies the screen record into the record in force.
void InitChartOptions(int screenPixelsPerInch);
// Releases the fonts of the three media records (back to Qt's default font).
void FreeChartOptions();

// The four diagram fonts: Arial 10, 8, 10 and 8 points.
void CreateChartFonts();
void FreeChartFonts();
// The diagram fonts as they stand (all default fonts before CreateChartFonts).
const std::array<QFont, 4>& ChartFonts();

} // namespace vt
