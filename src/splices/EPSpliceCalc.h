#pragma once

// The engineering of a bolted end-plate beam splice, after SCI P207 "Design of Moment Connections"
// with the strengths of BS 5950-1:2000: detailing rules, bolt capacities (6.3), the T-stub
// geometry and effective lengths of the end plate (P207 Tables 2.4 to 2.6), the tension
// resistance of each bolt row in modes 1 to 3 with the web limit, the moment and shear capacity
// of the splice with the compression at the centre of the top flange, and the distribution of a
// design moment on the rows (position 1 of a beam-owned splice).
//
// Sagging moments only: the bottom flange is in tension. Rows are numbered from the bottom (row 1
// is the lowest pair); the top pair takes shear only. Vertical positions on the plate are measured
// down from its top edge. Units: mm, N/mm2, kN, kNm. The T-stub lengths and the row tables are
// worked in double from the section's catalogue decimals and the plate's whole millimetres, every
// result from the exact values of its inputs.
// The calculation supports 1 to kEPMaxPairs bolt pairs; outside that range the row stages throw
// std::out_of_range (the detailing rules fail such a splice first).

#include "project/SteelUtils.h"
#include "splices/SpliceEdges.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vt
{

inline constexpr int kEPMaxPairs = 10;

// Everything the end-plate calculation reads: the section, its design strength and the record's
// plate, bolt and weld dimensions.
struct EPSpliceInput {
    float D = 0, B = 0, t = 0, T = 0; // section depth, width, web and flange thickness, mm
    float r = 0;                      // root radius, mm
    int pyb = 275;                    // design strength of the beam, N/mm2
    int plateHt = 0, plateWid = 0, plateThk = 0;
    int boltDiam = 0, hPitch = 0, vPitch = 0, pairs = 0, bolt1Down = 0, bolt2Down = 0;
    int tfWeld = 0, bfWeld = 0, webWeld = 0; // fillet weld legs: top flange, bottom flange, web
    TBoltGrade boltGrade = TBoltGrade::bg88;
};

// Projection of the (centred) plate beyond each flange, mm.
float EPPlateProjection(const EPSpliceInput& in);
// Position of the lowest bolt row from the top of the plate, mm.
int EPLowestRow(const EPSpliceInput& in);
// Hole diameter D_h for a bolt of diameter d (BS 5950-1 Table 33 clearances): d + 2 up to M24,
// d + 3 above.
int EPHoleDiameter(int boltDiam);

// The nine detailing rules with their numbers and verdicts.
struct EPDetailing {
    int washer = 0;        // d_w, mm
    int hole = 0;          // D_h, mm
    float ep = 0;          // plate projection, mm
    int yBot = 0;          // lowest row, mm
    int depth0 = 0;        // section depth truncated, mm
    bool heightOK = false; // D_0 <= plate height
    // The plate takes the whole flange and its welds: a plate narrower than the flange (a section
    // changed after the plate was given) does not fit.
    int width0 = 0;       // flange width truncated, mm
    bool widthOK = false; // B_0 <= plate width
    // The plate covers the section depth, so that the flanges are welded to it and the washer
    // clearances below are measured from their welds; a shorter plate fails both clearances.
    bool flangeWeldsReached = false;
    // Each washer clearance as worked (in single precision) and taken to the whole mm in its safe
    // sense: a least distance up, a greatest position down. The bolt positions are whole mm, so each
    // verdict is the one the unrounded clearance gives.
    float topClearAt = 0; // r_1 as worked
    int topClear = 0;     // r_1 taken up: top of plate to the top bolt clear of the top flange weld
    bool topOK = false;
    float botClearAt = 0; // r_2 as worked
    int botClear = 0;     // r_2 taken down: lowest bolt position clear of the bottom flange weld
    bool botOK = false;
    float webClearAt = 0; // r_3 as worked
    int webClear = 0;     // r_3 taken up: cross centres clear of the web welds
    bool webOK = false;
    float cross = 0;      // 2.5d
    bool crossOK = false; // 2.5d <= g
    int vCentres = 0;     // the smallest vertical centres
    bool vertOK = false;  // v >= 2.5d
    float edge = 0;       // (plate width - g)/2
    float endLimit = 0;   // 1.25 D_h (BS 5950-1 Table 29)
    bool edgeOK = false;
    int topEnd = 0; // top row to the top of the plate
    bool topEndOK = false;
    int botEnd = 0; // lowest row to the bottom of the plate
    bool botEndOK = false;
    // BS 5950-1 6.2.2.5: the edge and both end distances at most 11te of the end plate (the two
    // plates bolted together are alike, the outer parts of the joint).
    SpliceMaxEdge maxEdge;
    bool maxEdgeOK = false;
    bool pairsOK = false; // at most kEPMaxPairs pairs
    bool allOK() const
    {
        return heightOK && widthOK && topOK && botOK && webOK && crossOK && vertOK && edgeOK && topEndOK &&
               botEndOK && maxEdgeOK && pairsOK;
    }
};

// A clearance worked in single precision as the figure it is, to the hundredth of a mm its
// dimensions are given to (a sum of 39 read in single precision as 39.000004 is 39), and taken to
// the whole mm from that figure: a least distance up, a greatest position down.
double HundredthsMm(float mm);
int WholeMmUp(float mm);
int WholeMmDown(float mm);

// Default plate and bolt dimensions of a record whose entries are 0, from the section (mm). Each
// zero entry of `in` is replaced; answers whether any was.
bool EPFillDefaults(EPSpliceInput& in);
// The detailing rules for dimensions that already carry their defaults.
EPDetailing EPCheckDetailing(const EPSpliceInput& in);
// The distances of the end plate's bolts from its edges that 6.2.2.5 limits: the edge distance
// and the top and bottom end distances, as the detailing lines name them.
std::vector<SpliceEdgeDistance> EPEdgeDistances(const EPDetailing& d);

// Bolt and web capacities (BS 5950-1 6.3; Tables 30, 31 and 34).
struct EPBoltCaps {
    double At = 0;      // tensile stress area, mm2
    int ps = 0, pt = 0; // shear and tension strength, N/mm2
    double Ps = 0;      // shear capacity of one bolt, kN
    double Pbb = 0;     // bearing capacity of one bolt on the plate (pbs 460 for S275), kN
    int pyp = 0;        // design strength of the plate, N/mm2
    double PtPrime = 0; // enhanced tension capacity of one bolt, kN
    double Lt = 0;      // tensile length of web either side of a row, (g/2) tan 60, mm
    double Ptw = 0;     // tensile capacity of the web per mm, kN/mm
};
EPBoltCaps EPBoltCapacities(const EPSpliceInput& in);

// T-stub dimensions of the rows next to the tension flange (P207).
struct EPTStub {
    double ep = 0;   // plate projection, mm
    double yBot = 0; // lowest row, mm
    double m1 = 0;   // bolt centre to 20% into the web weld, mm
    double m2 = 0;   // lowest row to 20% into the bottom flange weld, mm
    double e = 0;    // edge distance, mm
    double n = 0;    // effective edge distance, min(e, 1.25 m1), mm
};
EPTStub EPTStubGeometry(const EPSpliceInput& in);

// Coefficient alpha of a bolt row next to the flange (the SCI P207 chart, by curve fits), with
// lambda1 = m1/(m1 + e) and lambda2 = m2/(m1 + e) stored in the two out places.
float EPAlphaCoefficient(float m1, float m2, float e, float& lambda1, float& lambda2);
// True when alpha is at its cap of 2 pi (and Leff(iii) is Leff(i)).
bool EPAlphaAtCap(float alpha);

// Effective lengths of P207 Tables 2.4 to 2.6 for the coefficient alpha of the bottom row.
struct EPEffLengths {
    double Li = 0, Lii = 0, Liii = 0;    // 2 pi m, 4m + 1.25e, alpha m
    bool caseX = false;                  // g > 0.7B or T < 0.8tp
    double Lbot = 0;                     // bottom row acting alone
    double Lother = 0;                   // any other row acting alone
    double Gbot = 0, Gint = 0, Gend = 0; // shares in a group: bottom row, intermediate row, other end row
};
EPEffLengths EPEffectiveLengths(const EPSpliceInput& in, const EPTStub& ts, float alpha);

// Row and group resistances. Tables are indexed [j][k] from 1 for the group of rows j to k.
struct EPRowTables {
    using Table = std::array<std::array<double, kEPMaxPairs + 1>, kEPMaxPairs + 1>;
    int rows = 0;  // rows in tension, pairs - 1
    double fM = 0; // plastic moment per mm of effective length, tp^2 pyp/4000, kNmm/mm
    Table Leff{}, Mp{}, P1{}, P2{}, P3{}, Lweb{}, Pweb{}, Pr{};
    std::array<double, kEPMaxPairs + 1> Pt{}; // potential tension resistance of each row, kN
};
EPRowTables EPRowResistances(const EPSpliceInput& in, const EPBoltCaps& caps, const EPTStub& ts,
                             const EPEffLengths& len);

// One bolt row of the moment and shear capacity table.
struct EPCapacityRow {
    double LA = 0;            // lever arm about the centre of the compression flange, mm
    double Fr = 0;            // tension, kN
    bool elastic = false;     // "*": limited to the triangular distribution from the bottom row
    bool compression = false; // "#": limited by the compressive resistance of the flange left
    double Mr = 0;            // row moment, Fr x LA/1000, kNm
    bool bearing = false;     // shear governed by bearing on the plate
    double factor = 0;        // 0.4 for a row in tension, else 1.0
    double Fv = 0;            // shear capacity of the row, kN
};
// The rows are loaded from row 1: a row's tension is its potential resistance P_t, or (above row
// 1) the elastic limit P_t of row 1 x LA/LA of row 1 where that is less, or what the limit on the
// total tension leaves of it where that is less; its moment F_r x LA/1000. The moment capacity is
// the sum of the rows' moments.
struct EPCapacity {
    double yc = 0;                   // compression centre from the top of the plate, mm
    double bc = 0;                   // flange width in compression, min(B, plate width), mm
    double Pc = 0;                   // the limit on the total tension (1.4 pyb bc T/1000), kN
    std::vector<EPCapacityRow> rows; // index 0 is row 1
    double sumFr = 0, Mcap = 0;      // sums of the rows' tensions and moments
    double sumFv = 0;
    bool anyElastic = false, anyCompression = false;
};
// Lever arms of rows 1 to pairs (index 0 is row 1).
std::vector<double> EPLeverArms(const EPSpliceInput& in, const EPTStub& ts);
EPCapacity EPMomentShearCapacity(const EPSpliceInput& in, const EPBoltCaps& caps, const EPTStub& ts,
                                 const EPRowTables& rt);

// One row of the table that carries a design moment: rows are loaded from the bottom only as far
// as the moment needs, from the capacity table's rows.
struct EPActionRow {
    double LA = 0, Fr = 0, Mr = 0;
    bool required = false; // "#": tension reduced to what the moment still needs
    bool flange = false;   // "c": limited by the compressive resistance of the flange left
    bool elastic = false;  // "*"
    double util = 0;       // Fr/(2 Pt'), tension utilisation of one bolt
    bool bearing = false;
    double factor = 0, Fv = 0;
};
struct EPActionTable {
    std::vector<EPActionRow> rows;
    double sumFr = 0, Mused = 0, Mrem = 0;
    double sumFv = 0;
    bool momentOK = false, shearOK = false;
    bool anyRequired = false, anyFlange = false, anyElastic = false;
};
// The rows loaded for a design moment M (kNm, not negative) and shear V (kN, any sign), from the
// capacity table's rows: each row carries its moment until the rows have carried M; the row that
// reaches it carries what is left of M, with the tension that gives that moment at its lever arm.
// Where the rows carry M, the moment they carry is M itself and nothing is left.
EPActionTable EPDesignActionTable(const EPSpliceInput& in, const EPBoltCaps& caps, const EPRowTables& rt,
                                  const EPCapacity& cap, double M, double V);

// The splice under a hogging moment: the same plates and bolts with the top flange in tension and
// the compression at the centre of the bottom flange (P207 as for sagging, turned over). Rows are
// numbered from the top: row 1 is the top pair, next to the tension flange, and the lowest pair
// takes shear only. The top flange's weld is the nominal one of a bearing fit: where its leg is
// below T/1.4 (not full strength) its resistance limits the total bolt tension, as the compression
// flange's does.
inline constexpr double kEPWeldPw = 220.0; // BS 5950-1 Table 37, S275 plates, N/mm2
// A fillet weld's leg (whole mm) against the leg a full-strength weld needs, T/1.4 (mm) of a flange
// thickness given to a tenth: the leg reaches it where it is at least T/1.4 as the figures give it
// (8.4/1.4 is 6 exactly, though worked in binary it reads a hair above 6).
inline bool EPWeldLegReaches(int leg, double fullLeg)
{
    return double(leg) >= fullLeg - 1e-9 * std::max(1.0, fullLeg);
}
struct EPHogging {
    std::vector<double> y; // row positions from the top of the plate, row 1 first, mm
    EPTStub ts;            // the top row's T-stub (m2 to 20% into the top flange weld)
    float lambda1 = 0, lambda2 = 0, alpha = 0;
    EPEffLengths len; // Gbot, Gend with the top two rows' spacing
    EPRowTables rt;
    double Pc = 0;                 // compressive resistance of the bottom flange, kN
    double weldFull = 0;           // T/1.4, mm (EPWeldLegReaches)
    bool weldFullStrength = false; // top flange weld leg >= T/1.4
    double Lw = 0;                 // top flange weld length, 2B - t - 2r, mm
    double Fw = 0;                 // its resistance, pw 0.7 s Lw/1000, kN
    EPCapacity cap;                // cap.Pc: the limit on the total tension, min(Pc, Fw)
};
EPHogging EPHoggingCapacity(const EPSpliceInput& in, const EPBoltCaps& caps);
// The turned-over splice under a hogging moment of magnitude M (kNm) with the shear V (kN, any sign):
// the moment within the hogging capacity and carried by the rows, the shear by the bolts left with
// the rows in tension the moment needs.
struct EPHoggingVerdict {
    EPActionTable t;
    bool momentOK = false, shearOK = false;
};
EPHoggingVerdict EPCheckHogging(const EPSpliceInput& in, const EPBoltCaps& caps, const EPHogging& h, double M,
                                double V);

// Shear capacity of one row (both bolts): a row in tension keeps 0.4 Ps a bolt (P207; with full
// tension BS 5950-1 6.3.4.4, Fs/Ps + Ft/Pnom <= 1.4, leaves 0.4), a row without tension Ps; bearing
// on the plate, 2 Pbb, when Pbb is below that share of Ps.
struct EPRowShear {
    bool bearing = false;
    double factor = 0, Fv = 0;
};
EPRowShear EPRowShearCapacity(const EPBoltCaps& caps, double Fr);

} // namespace vt
