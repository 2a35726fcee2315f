#pragma once

// Shared routines of the engineering drawings (beam connections, splices, web openings): the
// I-section outline, plates and welds, bolts end-on and from the side, nuts, break symbols,
// dimension lines with arrow heads, boxed labels and a title that shrinks to fit. Coordinates are
// pixels; the calling drawing has already scaled the geometry.
//
// Drawing colour k (1..14) is colour setting 4054 + k (cfgConnColSupportSection 4055 ..
// cfgConnColNutFacet2 4068); using it sets the brush to that colour and the pen to the same colour
// darkened by 3 tenths.

#include "core/Canvas.h"

#include <QString>

#include <array>
#include <functional>

namespace vt
{

// Where drawing colour k comes from: a function of the setting id 4054 + k. The program installs
// the settings store's accessor at start-up (UseDrawingColourSettings, Settings.h); until then the
// start values of the fourteen settings answer.
using DrawingColourSource = std::function<Colour(int settingId)>;
void SetDrawingColourSource(DrawingColourSource source);
// The start value of drawing-colour setting id 4055..4068 (0 for any other id).
Colour DefaultDrawingColourSetting(int settingId);
Colour DrawingColour(int k);
void UseDrawingColour(Canvas& cnv, int k);

// The ground of labels; every drawing routine sets it to white before it draws.
extern Colour LabelBackColour;

void SortPair(int& a, int& b);

// The 20 corners of an I-section outline, the root fillets shown as chamfers (v = 0.1 T and
// u = 0.6 T of the flange thickness T, halves to even), after sorting the left/right pairs.
std::array<QPoint, 20> ISectionPoints(int XLeft, int XWebLeft, int XWebRight, int XRight, int YTop,
                                      int YTopInner, int YBottomInner, int YBottom);
void DrawISection(Canvas& cnv, int XLeft, int XWebLeft, int XWebRight, int XRight, int YTop, int YTopInner,
                  int YBottomInner, int YBottom, Colour colour, Qt::BrushStyle brushStyle);

void DrawConnectorFace(Canvas& cnv, int X1, int Y1, int X2, int Y2);
void DrawConnectorEdge(Canvas& cnv, int X1, int Y1, int X2, int Y2);
void DrawWeldHatch(Canvas& cnv, int X1, int Y1, int X2, int Y2);
void DrawLabelBox(Canvas& cnv, int X, int Y, const QString& Text, int Align, bool DropHalfAscent);
// Returns the font size in points the title was written in (never below 7 once shrinking).
int DrawFittedTitle(Canvas& cnv, int X1, int X2, int Y, const QString& Text, int Percent, int VAlign);
// The six corners of a hexagon of radius R about (X, Y), flat top and bottom.
std::array<QPoint, 6> HexagonPoints(int X, int Y, int R);
void DrawHexagon(Canvas& cnv, int X, int Y, int R);
void FillGradientRect(Canvas& cnv, int X1, int Y1, int X2, int Y2, Colour Colour1, Colour Colour2,
                      bool Vertical);
// Returns true when the arrow head at X1 was drawn reversed (a dimension under 13 pixels).
bool DrawHorzDimension(Canvas& cnv, int X1, int X2, int Y, int PenWidth, const QString& Text, int Align);
void DrawVertDimension(Canvas& cnv, int X, int Y1, int Y2, int PenWidth, const QString& Text, int Align);

// The colours of a break symbol: the fill of the two triangles.
struct BreakColours {
    Colour A = clWhite;
    Colour B = clWhite;
};
// Horizontal break: with print colours, or when no pixel can be read, A is white and B drawing
// colour 3; otherwise A and B are the canvas pixels above and below the axis.
BreakColours HorzBreakColours(const Canvas& cnv, int X1, int X2, int Y);
void DrawHorzBreak(Canvas& cnv, int X1, int X2, int Y);
void DrawVertBreak(Canvas& cnv, int X, int Y1, int Y2);

void DrawBoltEnd(Canvas& cnv, int X, int Y, int Size);
void DrawNutFace(Canvas& cnv, int X, int Y, int Size);
void DrawBoltSideH(Canvas& cnv, int XNut, int XHead, int Y, int Size);
void DrawBoltSideV(Canvas& cnv, int X, int YNut, int YHead, int Size);

} // namespace vt
