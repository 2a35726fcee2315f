#pragma once

// Colours of banded data grids: alternate rows in a band colour and a slightly darker (or, on a
// dark style, lighter) second band colour; fixed cells stand out by three tenths.

#include "core/Colours.h"

namespace vt
{

// The style's window colour blended with its menu colour, 95 percent window.
Colour GridBandColor();
// The band colour darkened by one tenth when it is light, else lightened by one tenth.
Colour GridAltBandColor();
// With banding on and row not 0: odd rows GridBandColor, even rows GridAltBandColor. Otherwise
// (banding off, or the title row 0) the band colour darkened by three tenths when it is light,
// else lightened by three tenths.
Colour GridCellColor(int row, bool banding);

} // namespace vt
