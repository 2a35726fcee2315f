#pragma once

// The web openings of a beam as the web has them: the one account of which part of the web each
// opening takes, asked by the opening checks, the web-post checks, the sheet, the drawing, the
// summary and QA lines and the section search.
//
// - Openings that overlap or touch along the beam leave one hole in the web, whatever was typed:
//   they are one opening, from the first's start to the last's end, and from the highest top to the
//   lowest bottom of them (the strip of web between two openings one above the other is not counted:
//   the tees of the Vierendeel method span the whole hole), checked as that one opening.
// - The web left between two neighbouring holes is a web post. One narrower than one section depth
//   D (the spacing the openings are checked at apart), or than the longer of the two openings beside
//   it (the edge-to-edge spacing below which SCI's method for rectangular openings, SCI P355 as
//   given in SCI Advisory Desk AD 418, takes openings as closely spaced), is checked as a web post
//   (WebPost.h).
//
// Places along the beam are whole millimetres from R1 (a position held in metres, rounded to the
// millimetre, and a length of whole millimetres), so openings typed to touch touch and a gap of a
// few hundredths of a millimetre in single precision is none. Levels are mm from the top of the
// beam. An opening of no length or no depth is no opening and takes no part of the web.

#include <vector>

namespace vt
{

// What the account reads of one typed opening.
struct TTypedHole {
    int index = 0;       // its place in the opening list, from 0
    double x1 = 0;       // its left end, m from R1
    int Len = 0, Ht = 0; // mm
    double top = 0;      // mm from the top of the beam to its top; not a number when its level is not
                         // one (the hole it joins then has no level either)
};

// One hole of the web: one opening, or several that overlap or touch.
struct TWebHole {
    std::vector<int> members; // the indices of its typed openings, by position (then list order)
    int start = 0, end = 0;   // mm from R1
    double top = 0, bottom = 0;
    bool Merged() const { return members.size() > 1; }
    int Len() const { return end - start; }
};

// The web between two neighbouring holes.
struct TWebPostPlace {
    int left = 0, right = 0; // indices into TWebLayout::holes
    int width = 0;           // mm of web between them, above 0
};

struct TWebLayout {
    std::vector<TWebHole> holes;      // by position
    std::vector<TWebPostPlace> posts; // each pair of neighbouring holes
    // The hole holding typed opening `index`; -1 when it takes no part of the web.
    int HoleOf(int index) const;
};

// A position held in metres as the whole millimetre from R1 it stands at.
int PlaceMm(double xM);

// The holes of the web from the typed openings, in any order.
TWebLayout WebLayoutOf(const std::vector<TTypedHole>& typed);

// Whether the web post `width` mm wide between holes `leftLen` and `rightLen` mm long, in a section
// of depth D mm, is checked as a web post: narrower than D or than the longer of the two.
bool WebPostChecked(int width, double D, int leftLen, int rightLen);

} // namespace vt
