#pragma once

// Laying out the plate and bolt sizes of a splice that the engineer left to the program (given as
// 0): each size starts at the program's least for the section and is raised, on its step, until
// the layout passes every check the splice then makes of it: the detailing rules (edge and end
// distances, bolt spacing, washers clear of welds and root radii, rows between the flanges) and,
// for a splice in a beam, its strength at the splice positions (enough bolt pairs and plate for the
// design moment and shear). Sizes the engineer gave are kept as given.
//
// End plate: bolt rows from 2 pairs up to the most that fit between the flange welds (at most
// kEPMaxPairs), plates from the flange's thickness up the plate series (5 ... 50 mm). Flange plate:
// flange bolt pairs from 2 up to kFPMaxPairs a side, flange plates from 12 mm and web plates from
// 6 mm up the plate series, web bolt rows from 2 up to what the web plate takes. Where no layout
// within these limits passes, nothing is laid out: the result names what is needed and the limit.
//
// Units: mm, kN, kNm. The bolt diameters are given (and are sizes of the bolt table); nothing here
// shows a message, sends one or writes report lines.

#include "splices/EPSpliceCalc.h"
#include "splices/SpliceEdges.h"

#include <QString>
#include <QStringList>

namespace vt
{

// The design actions a beam splice's layout must carry: the positions the design check checks. A
// stand-alone splice carries none.
struct SpliceActions {
    bool beamOwned = false;
    double BM1 = 0, SF1 = 0; // kNm, kN at the first position
    double BM2 = 0, SF2 = 0; // at the second, when xPos2 > 0
    // The greatest sagging moment (kNm, >= 0) and the greatest hogging moment (kNm, <= 0) at each
    // position over every load pattern: an end plate carries the sagging one as designed and the
    // hogging one turned over, each with the position's shear; 0 where the sense does not occur.
    double sag1 = 0, sag2 = 0;
    double hog1 = 0, hog2 = 0;
    float xPos2 = 0;
    // Flange-plate plates lie within the span: the positions (m from R1) and the span (m).
    float xPos1 = 0;
    double span = 0;
};

// Where the layout search stops.
inline constexpr int kFPMaxPairs = 20;     // flange bolt pairs a side
inline constexpr int kLayoutMaxPlate = 50; // the thickest plate of the series laid out, mm

// ---- End plate ----

struct EPLayoutResult {
    bool ok = false;
    EPSpliceInput in; // the given sizes with those given as 0 laid out (when ok)
    QStringList why;  // when not ok: what is needed and the limit, each line ending in FAIL
};

// `given`: the section, its design strength, the weld sizes, the bolt diameter and grade, and the
// sizes (0: to be laid out).
EPLayoutResult EPLayOut(const EPSpliceInput& given, const SpliceActions& act);

// The strength of an end-plate splice at its positions as the design check finds it: ok when every
// position's actions are carried, in both senses where the moment reverses (a position whose
// checked moment hogs, or whose actions are not numbers, is not the layout's to carry). Mcap and
// sumFv are the splice's moment and shear capacities; hogOK and McapHog the turned-over check's
// verdict and moment capacity (hogOK true where no moment reverses).
struct EPLayoutStrength {
    bool ok = false;
    double Mcap = 0; // the sum of the rows' moments as printed (EPCapacity)
    float sumFv = 0;
    bool sagOK = false, hogOK = true, reverses = false;
    double McapHog = 0;
};
EPLayoutStrength EPStrengthAtPositions(const EPSpliceInput& in, const SpliceActions& act);

// ---- Flange plate ----

// The section as the flange-plate splice reads it, mm.
struct FPLayoutSection {
    float D = 0, B = 0, t = 0, T = 0, r = 0, d = 0; // depth, width, web, flange, root radius, between fillets
    bool s355 = false;
};

// The record's sizes and bolts, mm (0: to be laid out; the diameters are given).
struct FPSizes {
    int PlateLen = 0, PlateWid = 0, PlateThk = 0, BoltPairs = 0, Bolt1Pitch = 0, BoltLPitch = 0,
        BoltHPitch = 0;
    int WPWid = 0, WPHt = 0, WPThk = 0, WPBoltPairs = 0, WPBoltHPitch = 0, WPBoltVPitch = 0;
    int BoltDiam = 0, WPBoltDiam = 0;
    bool bolt109 = false;
};

struct FPLayoutResult {
    bool ok = false;
    FPSizes sizes;   // the given sizes with those given as 0 laid out (when ok)
    QStringList why; // when not ok: what is needed and the limit, each line ending in FAIL
};
FPLayoutResult FPLayOut(const FPSizes& given, const FPLayoutSection& sec, const SpliceActions& act);

// The detailing rules of the flange-plate splice (BS 5950-1 6.2.1, 6.2.2 with the greatest edge
// distances of 6.2.2.5, Tables 29 and 33, the
// washers clear of the web's roots, the web plate between them, the plate within the span): one
// text per rule that fails, "<what> <value> mm < <limit> mm"; empty when all pass.
QStringList FPDetailingFailures(const FPSizes& s, const FPLayoutSection& sec, const SpliceActions& act);
// BS 5950-1 6.2.2.5 for the flange-plate splice: the distances of the flange bolts from the edges
// and ends of the flange plate and the beam flange, at most 11te of the thinner of the two (the
// outer parts the bolts join); those of the web bolts from the edges of the web plates and the end
// of the beam web, at most 11te of the web plates (the outer parts, the web between them).
SpliceMaxEdge FPFlangeMaxEdge(const FPSizes& s, const FPLayoutSection& sec);
SpliceMaxEdge FPWebMaxEdge(const FPSizes& s);
// The distances, named as the detailing lines name them.
std::vector<SpliceEdgeDistance> FPFlangeEdgeDistances(const FPSizes& s, const FPLayoutSection& sec);
std::vector<SpliceEdgeDistance> FPWebEdgeDistances(const FPSizes& s);

// Whether the flange connection carries the design moment and the web connection the design shear
// (the verdicts of the design check; a stand-alone splice carries none). `Mcap` and `Vcap`, when
// given, receive the moment and shear capacities.
bool FPFlangeStrengthOK(const FPSizes& s, const FPLayoutSection& sec, const SpliceActions& act,
                        float* Mcap = nullptr);
bool FPWebStrengthOK(const FPSizes& s, const FPLayoutSection& sec, const SpliceActions& act,
                     float* Vcap = nullptr);

} // namespace vt
