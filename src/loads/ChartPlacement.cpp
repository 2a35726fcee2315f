#include "loads/ChartPlacement.h"

#include <algorithm>

namespace vt
{

ChartPlacementResult PlaceChartWindow(int left, int top, int width, int height, int areaWidth, int areaHeight)
{
    ChartPlacementResult r;
    r.leftStoredBack = left < 0;
    r.topStoredBack = top < 0;
    int x = std::max(0, left);
    int y = std::max(0, top);
    int w = std::max(width, 300);
    if (x + w + 30 > areaWidth) {
        const int f = x + w + 30 - areaWidth;
        if (f < x)
            x -= f;
        else
            w = std::max(areaWidth - (x + 30), 200);
    }
    int h = std::max(height, 200);
    if (y + h + 30 > areaHeight) {
        const int g = y + h + 30 - areaHeight;
        if (g < y)
            y -= g;
        else
            h = std::max(areaHeight - (y + 30), 120);
    }
    r.rect = QRect(x, y, w, h);
    return r;
}

} // namespace vt
