#pragma once

// Fitting the toolbar to the main window's width: short button captions when the buttons do not
// fit, long ones when there is room for them.

#include <QString>

#include <functional>
#include <vector>

namespace vt
{

struct ToolbarCaption {
    QString action;  // the action whose button takes the caption
    QString caption;
};

// The short captions, taken when the spare width is below 2 pixels.
const std::vector<ToolbarCaption>& ShortToolbarCaptions();

// The long captions, each with the fragment whose text width must be below the spare width.
struct LongToolbarCaption {
    QString fragment;
    ToolbarCaption caption;
};
const std::vector<LongToolbarCaption>& LongToolbarCaptions();

// Applies both rules in order; spare() is measured again before every decision (a caption just
// set changes it), textWidth() measures a fragment in the toolbar's font, set() sets a caption.
void FitToolbarCaptions(const std::function<int()>& spare, const std::function<int(const QString&)>& textWidth,
                        const std::function<void(const ToolbarCaption&)>& set);

// The toolbar font size after the room rules: grown a point at a time while below 11 points and
// the spare width exceeds a third of the toolbar's width; then (not while starting up) shrunk a
// point at a time while the spare width is negative and the size is above 6. spare(size) measures
// the spare width at a size.
struct ToolbarFontFit {
    int size = 0;
    bool shrunk = false; // the font was made smaller: store it and fit again later
};
ToolbarFontFit FitToolbarFontSize(int size, int toolbarWidth, bool startingUp,
                                  const std::function<int(int)>& spareAtSize);

// The status bar's own font: 12 points, a point smaller at a time, never below 6, until the
// text height of "X" (a whole line) is no more than three quarters (integer) of the bar's client
// height.
int StatusBarFontSize(int clientHeight, const std::function<int(int)>& heightOfXAtSize);

} // namespace vt
