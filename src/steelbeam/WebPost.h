#pragma once

// The web post between two web openings closer than the spacing the openings are checked at apart
// (WebOpeningLayout.h), checked by the Vierendeel tee method the opening checks follow (CIRIA
// Special Publication 51 / SCI P068; for closely spaced rectangular openings SCI P355 as given in SCI
// Advisory Desk AD 418, "Web-post buckling in composite beams with rectangular and elongated web
// openings", NSC May 2018), in BS 5950-1 terms:
//
// - Horizontal shear. Between the centres of the two openings (where the tees' Vierendeel moments
//   change sign) the axial force in each tee changes from M1/h1 to M2/h2 (M the factored moment at
//   the opening's centre, h the distance between its tees' centroids, as its check works them out at
//   its end beside the post); the web post carries the change: Vh = |M2 x 1000/h2 - M1 x 1000/h1|
//   kN, the greatest over every load pattern. Its shear capacity is 0.6 py t s (BS 5950-1 4.2.3 on
//   the post's horizontal section, s its width).
// - Buckling (AD 418): the post is an inclined strut of length le = 0.7 sqrt(ho^2 + s^2), ho the
//   depth of the openings beside it, its compressive strength pc by BS 5950-1 Annex C on strut curve
//   c at lambda = le/r, r = t/sqrt(12); its resistance pc t s against Vh.
// - Bending (AD 418 asks a further check of the in-plane moment of a post between rectangular
//   openings): Vh acts along the post with no moment at the level where the tees' shears balance it
//   (the upper tee's centroid plus h x its share of the shear; mid-depth for centred openings), so
//   the post's section at the edge of the openings carries Vh x a, a the distance from that level to
//   the farther edge; its elastic moment capacity is py t s^2/6 (the post's section at the corner of
//   the opening is s wide).
//
// The method takes posts at least half as wide as the longer opening beside it (AD 418): a narrower
// one is not checked beyond its shear and fails the member ("outside program limits"), the sheet
// saying why; so does one beside an opening whose tees were not worked out (an opening outside the
// section's limits). Openings at different levels are taken conservatively: the post s
// wide over the whole depth from the higher top to the lower bottom, and the greater distance a.
//
// Units: positions m from R1; sizes mm; forces kN; moments kNm; stresses N/mm2.

#include "project/ItemTypes.h"

#include <QString>
#include <QStringList>

namespace vt
{

class TBaseHole;
class TBeamLoadList;

// What the post check reads of the opening on one side: its check at its end beside the post.
struct TWebPostSide {
    bool checked = false;       // its tees were worked out there
    int number = 0;             // the opening the sheet names (whose edge bounds the post)
    double centre = 0;          // m from R1
    int Len = 0;                // mm
    double top = 0, bottom = 0; // mm from the top of the beam
    double lever = 0;           // h: mm between the tees' centroids
    double zeroLevel = 0;       // mm from the top of the beam: no moment in the post there
};

struct TWebPost {
    TWebPostSide left, right;
    double x1 = 0; // the post's left edge, m from R1
    int width = 0; // s, mm
    double D = 0, t = 0, py = 0;
    // Results.
    bool narrow = false;   // narrower than half the longer opening: not checked
    double M1 = 0, M2 = 0; // kNm at the two centres, under the pattern giving the greatest Vh
    double Vh = 0, Pv = 0; // kN
    double ho = 0, le = 0, lambda = 0, pc = 0, Pc = 0;
    double a = 0, Mwp = 0, Mc = 0; // mm, kNm, kNm
    TFailModes FailModes;          // fmWebPost; fmCannotHandle when not checked
    QStringList Lines;             // the sheet's lines
    QStringList FailLines;         // each failure with its figures, for the member's report
    // "Web post between openings 1 and 2".
    QString Name() const;
};

// Checks the post (its sides, place, width and the beam's D, t, py set) on the beam's loads and
// writes its lines.
void CheckWebPost(TWebPost& post, TBeamLoadList& loads);

} // namespace vt
