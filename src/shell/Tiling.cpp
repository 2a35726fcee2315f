/*
 * Plans which items a tile command shows and where their windows go. PlanTileGroup picks the group
 * and advances the caller's TileState, ChooseTileColumns splits the group's size into columns, and
 * TileLayout turns that split into rectangles; CascadeRect works on its own.
 */
#include "shell/Tiling.h"

#include <algorithm>
#include <cmath>

namespace vt
{

int ClampTileCount(int n)
{
    return std::clamp(n, kMinTileCount, kMaxTileCount);
}

int HundredthsSince(int from, int now)
{
    // A negative difference means midnight has passed, so one day is added.
    const int d = now - from;
    return d >= 0 ? d : d + kHundredthsPerDay;
}

TileGroup PlanTileGroup(TileState& state, int now, int tileCount, int itemCount)
{
    const int n = ClampTileCount(tileCount);
    TileGroup g;
    g.fresh = state.LastTileTime == 0 || HundredthsSince(state.LastTileTime, now) > kTileFreshAfter;
    // Stored before the early returns, so every call restarts the freshness interval.
    state.LastTileTime = now;
    if (itemCount <= 0) {
        state.TileStart = 1;
        return g; // empty
    }
    if (n >= itemCount) {
        state.TileStart = 1;
        g.first = 0;
        g.last = itemCount - 1;
        return g;
    }
    // With 10 items and n = 4, repeated calls start at 1, 5 and 9, then 13 is past the end and
    // wraps to 1. The group from 9 is cut to indexes 8..9.
    state.TileStart = g.fresh ? 1 : state.TileStart + n;
    if (state.TileStart > itemCount || state.TileStart < 1)
        state.TileStart = 1;
    g.first = state.TileStart - 1;
    g.last = std::min(g.first + n - 1, itemCount - 1);
    return g;
}

TileColumns ChooseTileColumns(int m, bool fresh)
{
    TileColumns c;
    if (m < 1)
        return c;
    const double root = std::sqrt(static_cast<double>(m));
    // Up to 10 windows the root is cut off, above that it is rounded: 8 gives 2 columns, 13 gives
    // 4.
    c.columns = static_cast<int>(m > 10 ? root + 0.5 : root);
    if (c.columns < 1)
        c.columns = 1;
    // Only 2 or 3 windows get here with one column: a fresh call stacks them, a repeated one sets
    // them side by side.
    if (m > 1 && c.columns < 2 && !fresh) {
        c.columns = m;
        c.resetsCycle = true;
    }
    c.perColumn = m / c.columns;
    // The last column takes the remainder: 7 windows in 2 columns split into 3 and 4.
    c.lastColumn = m - (c.columns - 1) * c.perColumn;
    return c;
}

std::vector<TileRect> TileLayout(const TileColumns& cols, int m, int W, int H)
{
    std::vector<TileRect> rects;
    if (m < 1 || cols.columns < 1 || cols.perColumn < 1)
        return rects;
    rects.reserve(static_cast<std::size_t>(m));
    const int columns = cols.columns;
    const int per = cols.perColumn;
    for (int i = 0; i < m; ++i) {
        // The cap keeps the extra windows in the last column: for that split, window 6 gives 6 / 3
        // = 2, capped to 1.
        const int c = std::min(i / per, columns - 1);
        TileRect r;
        r.left = c * W / columns;
        if (c == columns - 1) {
            const int k = i - (columns - 1) * per;
            const int q = cols.lastColumn;
            r.right = W;
            r.top = (H / q) * k;
            // The bottom tile ends at H to absorb the division remainder: H = 100 with 3 tiles
            // gives bottoms 33, 66 and 100.
            r.bottom = k == q - 1 ? H : r.top + H / q;
        } else {
            const int k = i % per;
            r.right = r.left + W / columns;
            r.top = (H / per) * k;
            r.bottom = k == per - 1 ? H : r.top + H / per;
        }
        rects.push_back(r);
    }
    return rects;
}

TileRect CascadeRect(int i, int W, int H, int minW, int minH)
{
    TileRect r;
    // The horizontal offset repeats after 8 windows and the vertical after 4: at W = 1000, window
    // 9 starts at 50 * 1 + 40 = 90.
    r.left = (W / 20) * (i % 8) + W / 25;
    r.top = (H / 20) * (i % 4) + H / 25;
    const int width = std::max(W / 2, minW);
    const int height = std::max(static_cast<int>(std::lround(H * 3.0 / 4.0)), minH);
    r.right = r.left + width;
    r.bottom = r.top + height;
    return r;
}

} // namespace vt
