#pragma once

// "Tile All": which items' windows one press arranges and where each window goes. A press
// arranges a group of at most cfgTileCount item windows in columns filled top to bottom, columns
// left to right. Presses within 10 seconds of each other step through the project group by group
// (items 1-12, 13-24, ...) and wrap to the first group; a press after a pause starts again at 1.
//
// Times are hundredths of a second since midnight; rectangles are pixels of the work area beside
// the project-manager pane (right and bottom are the far edges).

#include <vector>

namespace vt
{

inline constexpr int kMinTileCount = 1;
inline constexpr int kMaxTileCount = 50;
inline constexpr int kHundredthsPerDay = 24 * 60 * 60 * 100;
// A press more than this long after the last one starts again with the first group.
inline constexpr int kTileFreshAfter = 1000;
// Presses closer than this wait until this much has passed since the last one.
inline constexpr int kTileMinGap = 10;

// cfgTileCount kept to 1..50.
int ClampTileCount(int n);

// Hundredths from `from` to `now` on the clock of the day; a time earlier than `from` has passed
// midnight (the clock of the day starts again at 0).
int HundredthsSince(int from, int now);

// What the main window keeps between presses.
struct TileState {
    int LastTileTime = 0; // hundredths since midnight of the last press; 0 = long ago
    int TileStart = 1;    // 1-based position of the first item of the last group
};

// One press's group: list positions first..last (0-based, inclusive).
struct TileGroup {
    int first = 0;
    int last = -1;
    bool fresh = true; // more than 10 seconds since the last press
    int size() const { return last - first + 1; }
};

// Chooses the group of a press at time `now` for itemCount items, tileCount windows a press
// (clamped to 1..50), and records the press in the state. No items: an empty group.
TileGroup PlanTileGroup(TileState& state, int now, int tileCount, int itemCount);

// Columns of a group of m windows: the integer part of sqrt(m) + 0.5 above 10 windows, else of
// sqrt(m). A repeated (not fresh) press of 2 or 3 windows lays them out in one row and makes the
// next press start again from the first group (resetsCycle).
struct TileColumns {
    int columns = 1;
    int perColumn = 1;  // windows in each column but the last
    int lastColumn = 1; // windows in the last column (it takes the remainder)
    bool resetsCycle = false;
};
TileColumns ChooseTileColumns(int m, bool fresh);

struct TileRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const TileRect&) const = default;
};

// The rectangle of each of the m windows in a work area W x H: column c spans c*W/cols to
// (c+1)*W/cols (the last column to W); each column is split evenly from the top, its last window
// taking the remainder down to H.
std::vector<TileRect> TileLayout(const TileColumns& cols, int m, int W, int H);

// Cascade: window i (0-based, in stacking order) of a work area W x H takes the items' default
// report-window rectangle with i in place of the item number: left (W div 20)(i mod 8) + W div 25,
// top (H div 20)(i mod 4) + H div 25, W div 2 wide and 3H/4 (rounded) high, and never less than
// the window's minimum size (minW x minH).
TileRect CascadeRect(int i, int W, int H, int minW, int minH);

} // namespace vt
