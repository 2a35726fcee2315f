#pragma once

// The web openings page of the beam editor without widgets: the recommended limits of a
// rectangular web opening for a section (the maximum sizes, unstiffened and stiffened, and the
// distances from supports and point loads), and where the list's selection goes after a delete or
// a move.

#include "core/TypedNumber.h"

#include <QString>
#include <QStringList>

namespace vt
{

struct HoleLimits {
    QString SecDims;       // "D = 406.4   d = 360.4   t = 7.8"
    int UnstiffLen = 0;    // 1.5 D, mm (whole millimetres, truncated)
    int UnstiffHt = 0;     // the smaller of d and 0.6 D
    int StiffLen = 0;      // 2 D
    int StiffHt = 0;       // the smaller of d - 50 and 0.7 D
    int FromSupport = 0;   // mm: the larger of 2 D and L/10, in tens (L/10 rounded up, 2 D down)
    int FromPointLoad = 0; // mm: D rounded up to tens; 0 when the beam has no point loads
    QString UnstiffText;   // "609 x 243mm"
    QString StiffText;     // "812 x 284mm"
    QString WidthHint;     // "Max 609/812mm"
    QString HeightHint;    // "Max 243/284mm"
    int WidthMax() const { return StiffLen; }
    int HeightMax() const { return UnstiffHt > StiffHt ? UnstiffHt : StiffHt; }
    // "Openings should be positioned\rat least 1200mm from supports\rand 410mm from any point
    // load|" followed by the same text on one line.
    QString PositionHint;
};

// The openings page as its controls hold it: the list of openings (one line each) with its
// selection, the selected opening's inputs, the two print choices, the failure text and whether
// the picture is blanked (after an edit, until Apply).
struct OpeningPageFields {
    QStringList List;
    int Selected = -1;
    bool HasData = false;        // an opening's inputs are shown
    const void* Shown = nullptr; // the record shown (openings keep their records when reordered)
    double X1 = 0;               // m from R1 to the opening's edge
    double SpanMax = 0;          // the span X1 lies on (m, as applied; 0 while not known)
    int Len = 0;                 // width along the beam, mm
    int Ht = 0;                  // height, mm
    QString VPos;                // "=" (centred) or mm from the top of the beam
    int StiffThk = 0;            // 0 auto, 1..4 = 6, 8, 10, 12 mm
    bool Both = false;           // stiffeners on both sides
    int Weld = 6;                // 5, 6 or 8 mm
    bool PrintNotes = false;
    bool PrintDiag = true;
    QString FailMsg;
    bool PictureBlank = false;
    // A beam of two or three members: its openings can only be deleted.
    bool RemovalOnly = false;
    bool HasLimits = false;
    // The beam was not designed: it has no section to give limits or to draw the openings in.
    bool NotDesigned = false;
    QString SecName; // "Section: " + the long name; "Section: Not designed"
    QString SecDims;
    QString UnstiffText, StiffText, WidthHint, HeightHint, PositionHint;
    int WidthMax = 999, HeightMax = 999;
    // Where the two limits come from, for a message naming them ("2 D of 406x178x60 UB").
    QString WidthSource, HeightSource;
    // A beam whose section is fixed (checked, not chosen): its depth D, flange thickness T and root
    // radius r (mm) and name, for the level of an opening it can never take (web depths above and
    // below more than a factor of two apart, or an opening reaching into a root radius). 0 and empty
    // for a beam that chooses its section.
    double FixedD = 0, FixedT = 0, FixedR = 0;
    QString FixedName;
    // The number boxes as typed ("X1", "Len", "Ht").
    TypedTexts Typed;
};

// D, d, t in mm, the span in m.
HoleLimits OpeningLimits(double D, double d, double t, double spanM, int pointLoadCount);

// The size and place a new opening is offered at: as long as the section is deep and half as deep
// (each in whole tens of millimetres below, within what the section takes unstiffened), centred on
// the beam's depth at mid-span (its left end in whole tens of millimetres below, not before R1).
// D and d in mm, 0 when the beam has no section chosen (300 x 150 mm then); the span in m.
struct NewOpening {
    int Len = 0, Ht = 0;
    double X1 = 0;
};
NewOpening NewOpeningOffered(double D, double d, double spanM);

// The selection after deleting opening `index` of `countBefore`: the opening now at the same
// place, the last one when the last was deleted, -1 when none is left.
int SelectionAfterDelete(int index, int countBefore);

} // namespace vt
