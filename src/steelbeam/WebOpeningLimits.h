#pragma once

// The rectangular web openings a rolled I-section takes, one set of limits for the opening check,
// the section search and the beam editor's Openings page (CIRIA Special Publication 51's
// recommendations, the stricter where two are given):
// - unstiffened: at most 1.5D long and the smaller of d and 0.6D deep;
// - stiffened: at most 2D long and the smaller of d - 50 and 0.7D deep (the stiffeners stand 8 mm
//   off the opening's edges and need room clear of the root radii);
// - placed so that the web depths above and below the opening differ by a factor of two at most;
// - lying within the flat web between the root radii (project/FlatWeb.h): its top at least T + r
//   below the top of the section and its bottom at least T + r above the bottom (an opening cut
//   into a root radius or a flange cuts away the fillet and flange that its tees are worked out
//   with); one that does not is refused by that, naming the flange or root it cuts into, before
//   the web depths it would leave are compared.
// An opening longer or deeper than the unstiffened limits must be stiffened, and so must one whose
// Vierendeel capacity falls short without stiffeners. Sizes are whole millimetres; each limit is
// the whole part of its value, so an opening of whole millimetres is within it exactly when it is
// within the value.

#include "project/FieldDomain.h"

#include <QString>

namespace vt
{

class TBeamSteelData;
class TStlSection;

struct OpeningSizeLimits {
    int UnstiffLen = 0; // 1.5D, mm
    int UnstiffHt = 0;  // the smaller of d and 0.6D
    int StiffLen = 0;   // 2D
    int StiffHt = 0;    // the smaller of d - 50 and 0.7D
    int MaxLen() const { return UnstiffLen > StiffLen ? UnstiffLen : StiffLen; }
    int MaxHt() const { return UnstiffHt > StiffHt ? UnstiffHt : StiffHt; }
    bool TakesUnstiffened(int len, int ht) const { return len <= UnstiffLen && ht <= UnstiffHt; }
    bool TakesStiffened(int len, int ht) const { return len <= StiffLen && ht <= StiffHt; }
    bool Takes(int len, int ht) const { return TakesUnstiffened(len, ht) || TakesStiffened(len, ht); }
};

// The limits of a section of depth D and depth between fillets d (mm).
OpeningSizeLimits OpeningSizeLimitsOf(double D, double d);

// Why a section (named `section`) with limits `lim` cannot take an opening len x ht mm, naming
// both sets of limits; empty when it takes it, stiffened or not.
QString OpeningSizeProblem(const OpeningSizeLimits& lim, const QString& section, int len, int ht);
// Why an opening that needs stiffeners (its Vierendeel capacity falls short without them) cannot
// have them: deeper than a stiffened opening may be; empty when it can.
QString OpeningStiffenerProblem(const OpeningSizeLimits& lim, const QString& section, int ht);
// Why an opening `ht` mm deep whose clear web depths above (`above`) and below (`below`) it, mm,
// flanges excluded, reach into a flange or the root radius `r` of the section (flange thickness `T`),
// or are not within a factor of two of each other; `top` the typed distance from the top of the beam
// to the top of the opening. Empty when it lies where the section takes it.
QString OpeningPositionProblem(const QString& top, int ht, double above, double below, double T, double r);

// Why an opening from x1 m from R1, len mm long, does not lie within a span of spanM m: it starts
// before R1, or ends past R2 (by more than a hundredth of a millimetre, so that an opening typed to
// end at R2 ends there); empty when it lies within the span. No section of any beam takes it.
QString OpeningSpanProblem(double x1, int len, double spanM);

// The domain of the position of an opening `len` mm wide on a span of spanM m: 0 to the span less
// the opening's width, so that the whole opening lies on the span. One limit on every path: the
// openings page's position box (its arrows) and its Apply, the project-file reader and the check
// all ask this ("is outside 0 to 5.55 m, the span less the opening's width"). A width not above 0
// (one refused on reading) leaves the span ("is outside 0 to 7 m, the span"); an opening no shorter
// than the span leaves the declared range, and OpeningSpanProblem refuses the opening.
FieldDomain OpeningPositionDomain(double spanM, int len);
// The greatest position of that domain on the item (m), as the position box's arrows reach it.
double OpeningPositionLimit(double spanM, int len);

// Why the position x1 an opening holds (m from R1, in the opening's single precision) does not lie
// in its domain (OpeningPositionDomain) for the position as the project file writes it ("9.000":
// "is outside 0 to 6.55 m, the span less the opening's width"), the words the openings page and
// the project-file reader give; empty when it lies in it. `written` receives the position as
// written. Asked before OpeningSpanProblem, which holds the whole opening to the span.
QString OpeningPositionOnSpanProblem(float x1, int len, double spanM, QString* written = nullptr);

// The position of opening `number` (from 1) as the read's warning and the beam's sheet name it:
// "opening 2 position (m from R1)".
QString OpeningPositionFieldName(int number);
// The distances from the top of a beam of depth D, flange thickness T and root radius r (mm) to the
// top of an opening ht mm deep that keep the web depths above and below it within a factor of two of
// each other and the opening between the root radii, in whole millimetres (lo > hi when there is
// none).
struct OpeningLevelRange {
    int lo = 0, hi = -1;
};
OpeningLevelRange OpeningLevelsTaken(double D, double T, double r, int ht);

// The sections a beam choosing its own section may be given (its types, flange widths, grade and
// the project's Advance option, as the search takes them) that take web openings (single
// symmetric I-sections): the longest and the deepest opening any of them takes, each with the
// section that takes it. Nothing found (found false) when none may be given.
struct LargestOpening {
    bool found = false;
    int Len = 0, Ht = 0;
    QString LenSection, HtSection; // the section names
    bool HtStiffened = true;       // the depth is a stiffened opening's
};
LargestOpening LargestOpeningOfChoice(const TBeamSteelData& data);

} // namespace vt
