#pragma once

// The splices page of the beam editor without widgets: the beam's optional splice (end plate or
// flange plate, at one or two positions on the span) as the page's controls hold it. The splice
// records belong to the splices library, above this one: it installs the pair of functions that
// copy a beam's splice record into the fields and back (SetSplicePageIO).

#include "core/TypedNumber.h"

#include <QString>

#include <array>
#include <functional>

namespace vt
{

// The choices of the "Splice type" group.
enum SplicePageType : int { spNone = 0, spEndPlate = 1, spFlangePlate = 2 };

// A diameter of the bolt sizes offered (every size of the bolt table, as the project-file reader and
// the stand-alone splice editors take), else 16.
int SpliceListDiam(int diam);

struct SplicePageFields {
    int Type = spNone;
    double Pos1 = 0; // m from R1
    double Pos2 = 0; // m from R1; 0 = none
    bool Grade109 = false;
    // End plate, mm.
    int EPPlateHt = 0, EPPlateWid = 0, EPPlateThk = 0;
    int EPBolt1Down = 0, EPBolt2Down = 0, EPBoltPairs = 0;
    int EPBoltHPitch = 0, EPBoltVPitch = 0, EPBoltDiam = 16;
    // Flange plate, mm.
    int FPPlateLen = 0, FPPlateWid = 0, FPPlateThk = 0, FPBoltPairs = 0, FPBoltDiam = 16;
    int FPBolt1Pitch = 0, FPBoltHPitch = 0, FPBoltLPitch = 0;
    int FPWPWid = 0, FPWPHt = 0, FPWPThk = 0, FPWPBoltPairs = 0, FPWPBoltDiam = 16;
    int FPWPBoltHPitch = 0, FPWPBoltVPitch = 0;
    // Shown only.
    QString BMSF1, BMSF2; // "BM: 12.3 kNm; SF: 4.56 kN" or "N/A"
    QString SecName;      // "Section: " + the short name
    QString SecDims;      // "B = ..  D = ..  T = ..  t = ..  dbf = .."
    QString NoSpliceNote;
    QString DrawNote;
    // The sizes given as 0 and the sizes the program laid out for them ("Sizes given as 0, laid out
    // by the program: plate height 415 mm, ..."), or why none could be; empty when none was given
    // as 0. Read from the beam's splice as last checked.
    QString LaidOutNote;
    // The number boxes as typed ("Pos1", "Pos2" and the keys of SpliceFieldDefs).
    TypedTexts Typed;
    bool Offered = true; // the section is a single symmetric I-section
    // A beam of two or three members holding a splice: the page shows it so that "None" and Apply
    // remove it; no other type or value can be chosen.
    bool RemovalOnly = false;
    // The span the positions lie on (m, as applied; 0 while not known): the position boxes' bound.
    double SpanMax = 0;
    // The red marker: a type chosen and the first position exactly 0.
    bool MarkerRed() const { return Type != spNone && Pos1 == 0.0; }
};

// The two positions as they are stored: a lone second position becomes the first, the two are
// ordered, an equal second is dropped; no position left drops the splice (type None). Type None
// stores both as 0.
void NormaliseSplicePositions(int& type, double& p1, double& p2);

// "0.00" at 0, else with thousands separators and 3, 2, 1 or 0 decimals by magnitude (below 1,
// 10, 100, above).
QString SpliceActionText(double v);
// "BM: " + moment + " kNm; SF: " + shear + " kN"; "N/A" for a position of 0 or less.
QString SpliceBMSFText(double pos, double bm, double sf);
// The same with the greatest sagging (>= 0) and greatest hogging (<= 0) moment over every load
// pattern, as the splice checks them: where the moment reverses, "BM: 73.2 kNm sagging, -79.8 kNm
// hogging; SF: ..."; else the one sense as above.
QString SpliceBMSFText(double pos, double sag, double hog, double sf);

// Copies the beam's splice into the fields (false when it has none) and the fields into the beam's
// splice of the fields' type (made or dropped through wmSetSpliceType).
struct SplicePageIO {
    std::function<bool(int itemId, SplicePageFields&)> gather;
    std::function<bool(int itemId, const SplicePageFields&)> scatter;
};
void SetSplicePageIO(SplicePageIO io);
const SplicePageIO& SplicePageAccess();

} // namespace vt
