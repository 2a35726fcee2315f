#include "core/GridColours.h"

namespace vt
{

Colour GridBandColor()
{
    return BlendColors(ResolveColor(clWindow), ResolveColor(SysColour(COLOR_MENU)), 95);
}

Colour GridAltBandColor()
{
    const Colour band = GridBandColor();
    return IsLightColor(band) ? DarkenColor(band, 1) : LightenColor(band, 1);
}

Colour GridCellColor(int row, bool banding)
{
    if (banding && row != 0)
        return row % 2 != 0 ? GridBandColor() : GridAltBandColor();
    const Colour band = GridBandColor();
    return IsLightColor(band) ? DarkenColor(band, 3) : LightenColor(band, 3);
}

} // namespace vt
