#pragma once

// Where a new diagram window opens: from its stored left, top, width and height and the main
// window's work area, kept on the work area with a 30-pixel margin at the right and the bottom.

#include <QRect>

namespace vt
{

struct ChartPlacementResult {
    QRect rect;                  // the window's bounds in the work area
    bool leftStoredBack = false; // the stored left was negative and is stored back as 0
    bool topStoredBack = false;
};

// Left and top below 0 become 0. Width at least 300: when it runs past the work area (x + width + 30
// > areaWidth) by f, the window moves left by f when f is less than its left, else the width becomes
// areaWidth - (x + 30), at least 200. Height likewise: at least 200, moved up by g when g is less
// than its top, else areaHeight - (y + 30), at least 120.
ChartPlacementResult PlaceChartWindow(int left, int top, int width, int height, int areaWidth,
                                      int areaHeight);

} // namespace vt
