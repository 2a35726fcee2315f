#pragma once

// The flat of a rolled I-section's web: the web between the root radii, from T + r below the top of
// the section to T + r above its bottom (the section's dimensions D, T and r, mm). Whatever is fixed
// to the web or cut in it (a plate, a cleat, the weld along it, the edges of an opening) lies on
// steel that is there only within the flat web: above and below it lie the root radii and the
// flanges, where no plate lies flat, no fillet weld is laid and no flat web shears. A notch (the
// depth cut from the top or the bottom of a beam's end) takes the flange and root away with it: the
// web that is left ends at the notch's cut where that lies further in than T + r.
//
// Levels are mm below the top of the section. Every check, layout, hint and drawing that places a
// part on a web asks this account of where the web it counts is.

#include <QString>

namespace vt
{

// What a level of a section's depth holds, from the top down.
enum class TWebPart {
    aboveSection, // above the top of the section
    topNotch,     // cut away by the top notch
    topFlange,    // in the top flange (0 to T)
    topRoot,      // on the top root radius (T to T + r)
    flat,         // on the flat web
    bottomRoot,   // on the bottom root radius
    bottomFlange, // in the bottom flange
    bottomNotch,  // cut away by the bottom notch
    belowSection, // below the bottom of the section
};

// True for the parts above the flat web (the top flange, its root radius, the top notch, above the
// section).
inline bool IsAboveFlatWeb(TWebPart part)
{
    return part == TWebPart::aboveSection || part == TWebPart::topNotch || part == TWebPart::topFlange ||
           part == TWebPart::topRoot;
}

struct TFlatWeb {
    double D = 0, T = 0, r = 0;        // the section, mm
    int topNotch = 0, bottomNotch = 0; // notch depths, mm (0: none)
    double top = 0;                    // where the flat web begins, mm below the top
    double bottom = 0;                 // where it ends, mm below the top

    // The length of the flat web, mm (0 where the notches leave none).
    double Length() const { return bottom > top ? bottom - top : 0.0; }
    // The length of a part from `from` to `to` (mm below the top) that lies on the flat web.
    double Alongside(double from, double to) const;
    // What the level y holds. A level on the edge of the flat web is on it.
    TWebPart PartAt(double y) const;
    // True when the part from `from` to `to` lies on the flat web (to a hair of rounding).
    bool Holds(double from, double to) const;
    // The edge of the flat web above (below) it ends at: the top (bottom) notch where that cut is
    // further in than the flange and root, else T + r from the face.
    bool TopIsNotch() const { return topNotch > 0 && topNotch >= T + r; }
    bool BottomIsNotch() const { return bottomNotch > 0 && bottomNotch >= T + r; }
};

// The flat web of a section D deep with flanges T thick and root radii r (mm), notched topNotch at
// the top and bottomNotch at the bottom (0: not notched).
TFlatWeb FlatWebOf(double D, double T, double r, int topNotch = 0, int bottomNotch = 0);

// What a part of the section is called in a report: "top flange", "top root radius", "top notch",
// "flat web", ... ("the top of the beam" / "the bottom of the beam" beyond the section).
QString WebPartName(TWebPart part);

} // namespace vt
