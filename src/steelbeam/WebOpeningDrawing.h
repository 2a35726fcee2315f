#pragma once

// The elevation of a steel beam with its web openings: the beam between its supports, the flanges
// with their root fillets, each opening with its number, size and stiffeners, and a dimension
// from R1 to each opening. One scale for both directions, fitted to the rectangle.

#include "platform/Jpeg.h"
#include "project/BaseItem.h"

#include <QRect>

#include <memory>

class QPainter;

namespace vt
{

class TBaseHoleList;

// Draws the openings of the list into rect (uses the openings' current results). The labels
// under the beam (sizes, R1, R2, the dimension from R1 to each opening) take a quarter of the
// beam's drawn depth as their font height, smaller when the rows under the beam would not hold
// them apart. Nothing is drawn when the span or the section's depth is not a number above 0 (a
// span that could not be read).
void DrawOpenings(TBaseHoleList& list, QPainter& painter, const QRect& rect, bool Printing);
// The height the drawing needs at this width: the beam at 1.5 D and a row of text per opening,
// and at least the room its label rows take at their full size, so none is squeezed or cut off.
int DiagramHeight(TBaseHoleList& list, QPainter& painter, int width, double factor);
// The drawing as a JPEG picture of r's width, as high as DiagramHeight with factor 1.5; an empty
// picture when nothing can be drawn.
std::unique_ptr<TJPEG> BeamOpeningJPEG(TBaseHoleList& list, TBMPRect r);

} // namespace vt
