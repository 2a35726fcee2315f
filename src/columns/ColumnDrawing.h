#pragma once

// The schematic cross-section of a steel column: an I-section, a channel (web on the left), a
// rectangular hollow section or a circular hollow section, filled in a section colour on a
// background colour, scaled to the drawing's width and height in whole pixels. No loads and no
// dimensions are drawn. Rectangles stop one pixel short of their right and bottom coordinates.

#include "core/Colours.h"

namespace vt
{

class Canvas;
class TStlSection;

enum class TSteelCrossSectionType { xsIBeam, xsChannel, xsRHS, xsCHS };

// Draws the shape over the whole rectangle (0, 0, w, h) of the canvas.
void DrawSteelCrossSection(Canvas& canvas, TSteelCrossSectionType shape, int w, int h, Colour background,
                           Colour sectionColour);

// The picture's shape for a catalogue section: a channel, a rectangular or square hollow
// section, a circular hollow section, else (and without a section) an I-section.
TSteelCrossSectionType CrossSectionShapeOf(const TStlSection* section);

} // namespace vt
