#pragma once

// The bearings of one steel beam: a concrete padstone or mild steel (S275) bearing plate on
// masonry at R1 and R2, sized to BS 5628-1:2005 for the local design strength of the masonry
// (steelbeam/Masonry.h), with the report lines of the calculation and the beam's XML elements.
//
// Redo takes everything from the main window by the owning beam's item number: span, cantilever
// lengths, unfactored dead and live reactions, the worst factored reactions, member count, section
// width and section. The force on a bearing is the beam's worst factored reaction at that support
// plus the factored additional load (1.4 dead + 1.6 live) on the bearing. Then:
//   required length  = force / (width x local design strength), raised to a size that suits;
//   projection c     = (length - b1) / 2, b1 the stiff bearing length of the member(s); or, where
//                      the beam runs on past the support by a < width/2 - c (a short cantilever
//                      whose end stops on the bearing), width/2 - a beyond its end along the beam;
//   padstone         an unreinforced padstone is at least c high (a 45 degree spread);
//   plate            t = sqrt(3 f c^2 / p_y), f the bearing stress, p_y of the plate (S275).
// Units: kN, mm, N/mm2.
//
// The record's sizes are the engineer's, as typed and saved; the calculation takes each where it
// passes every check made of it, and otherwise (too small, or 0 to leave it to the program) the least
// size on its step that passes them: the length on the steps of RoundUpTo25, a padstone height in
// 25 mm steps (at least 50 mm), a plate thickness of the standard ones up to 150 mm (BS 5950-1
// Table 9's limit), a width (typed below 25 mm)
// of 100 mm or the web's stiff bearing in 5 mm steps. The sizes taken are results (UsedLen, UsedWid,
// UsedHt), and each taken otherwise than typed is said with both (SizeNotes), on the sheet and in
// the editor.
//
// A bearing stress above the masonry strength sets fStressExceeded: the beam fails "bearing stress
// on masonry exceeded". A masonry code that is not valid, a load on the bearing that is not a
// number, or a bearing that would have to be larger than any the program takes (longer or wider
// than 5,000 mm, a padstone higher than 5,000 mm, as the project file and the editor hold them, or
// a plate thicker than 150 mm, beyond which Table 9 gives no design strength) sets fNotDesigned:
// the beam fails "bearing not designed". Each names only the check that failed on the sheet (a
// plate too thick over a stress that is OK is not a stress exceeded). An end that cannot be made is
// not designed: its sheet says what it would need and the limit, and shows no sizes as laid out.
// fOK is false when either is set.

#include "project/BaseItem.h"
#include "steelbeam/BearingData.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace vt
{

class TXmlNode;

class TBearings
{
public:
    // A new bearings object for beam item `id`: a copy of the program's default record (for a
    // steel beam) with no bearing at either end.
    TBearings(TBeamType beamType, int id);

    // Copies the other's record (not its lines or item number).
    void Assign(const TBearings& other);
    void SetId(int id) { fId = id; }
    int Id() const { return fId; }

    // "None", "User-defined", "900 x 100 x 450 mm Padstone ", "350 x 215 x 15 mm S275 bearing plate".
    QString BearDesc(int end) const;
    // R2 is reported as "R2 as R1": same type and, for a designed bearing, the same reaction,
    // sizes, details, additional loads, masonry and required height or thickness (a bearing beyond a
    // short cantilever's end is worked from its projection along the beam); for a user-defined one
    // the same text.
    bool R2SameAsR1() const;
    // The bearing width a padstone or plate provides to the web at an end: its width along the beam
    // as typed (the web check takes the part of it under the beam's flange); 0 where the end has neither, or
    // where its width is left to the program (WidthLaidOut), which makes it what the web needs.
    int ProvidedBearingWidth(int end) const;
    // The width of the padstone or plate at an end is the program's to lay out: typed below 25 mm
    // (0 in a file). It is 100 mm, or the width that puts the stiff bearing the web needs under the
    // beam's flange (Data.WebStiffBearing, Data.WebBearingWidth) where that is more.
    bool WidthLaidOut(int end) const;
    // The bearing summary line of an end; empty for another end number.
    QString SummaryLine(int end) const;
    // The type each end is worked, printed and summarised as. The type typed (Data.BTyp) is input
    // and saved as typed; the calculation takes it, except that a beam with no span (a cantilever
    // alone) has no bearing at R2 and no padstone or plate at R1, its only support; a circular
    // hollow section has no flat face to bear on a padstone or plate, so the bearing is the
    // user's; and a user-defined bearing with no text is none.
    std::array<std::uint8_t, 2> WorkedTypes() const;
    // The detail lines the sheet and the summary print for an end: none for an end worked as no
    // bearing, whose notes are kept (and saved) as the engineer wrote them but belong to no
    // bearing shown.
    QStringList ShownDetailLines(int end) const;

    // Recalculates both bearings and rebuilds DispLines and PrintLines. An error is shown in the
    // standard message box with the stage reached; the lines made so far stay.
    void Redo();
    // One element "BEARING_R1" / "BEARING_R2" per end under `node`.
    void XMLSaveToNode(TXmlNode& node) const;

    int fId = 0;
    bool fOK = true;
    // Why fOK is false (set by Redo): a bearing stress above the masonry's strength; an end not
    // designed (no size within the program's limits, a masonry code not valid, a load not a number).
    bool fStressExceeded = false;
    bool fNotDesigned = false;
    // A padstone or plate is under an end that lifts under its worst or its least loads: the bearing
    // there is not checked for it and the hold-down it needs is not designed (set by Redo).
    bool fEndLifts = false;
    // A reinforced padstone lower than its projection at R1 / R2: its reinforcement is not checked
    // (set by Redo); the beam is flagged for it.
    std::array<bool, 2> fReinforcementUnchecked{};
    TBearingData Data;
    QStringList DispLines;
    QStringList PrintLines;

private:
    struct EndLines;
    void redoStages(int& stage);
};

} // namespace vt
