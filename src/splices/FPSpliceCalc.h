#pragma once

// The engineering of the bolted flange-plate (cover-plate) beam splice, as plain functions over
// plain numbers, to BS 5950-1:2000 with the plate stiffness comparison of SCI AD243:
// - flange force and the axial capacity of beam flange and flange plate, gross and net (4.6.1,
//   3.4.3 effective net area with Ke), plate block shear (6.2.4), strut action moduli;
// - the second moments of area of the two flange plates about the beam's axes (AD243);
// - the flange bolt group on one side of the joint: single shear (Table 30, 6.3.2.1), bearing on
//   the beam flange and on the plate (Table 32, 6.3.3.2/6.3.3.3 with the end-distance limit
//   0.5.e.t.pbs below 2d) and the long-joint factor on the shear group (6.3.2.5);
// - the two web plates in shear, gross or net (4.2.3 and 6.2.3), and their block shear (6.2.4,
//   one line of bolts);
// - the web bolt line on one side of the joint: double shear, bearing on the plates and on the
//   beam web, and the eccentric group (shear V/n plus the moment V.e about the line's centre).
//
// Units: mm, mm2, N/mm2, kN, cm3 and cm4 where named. Values are held in single precision, the
// way the splice report prints them. Holes are d + 2 mm, d + 3 mm above M24 (BS 5950-1 Table 33).
// Nothing here sends messages, shows boxes or writes report lines: the splice item does that.

#include <QString>

namespace vt::fpsplice
{

// Standard clearance hole for a bolt of `boltDiam` mm: d + 2, or d + 3 above M24.
int HoleDiameter(int boltDiam);

// ---- Flange and flange plate, axial capacities ----

struct FlangeInput {
    float depth = 0;   // beam depth Db, mm
    float width = 0;   // flange width B, mm
    float flangeT = 0; // flange thickness T, mm
    bool beamS355 = false;
    int plateLen = 0; // flange plate Lp, Bp, tp, mm
    int plateWid = 0;
    int plateThk = 0;
    int boltDiam = 0;       // flange bolt diameter D, mm
    int boltHPitch = 0;     // cross centres ph, mm
    int bolt1Pitch = 0;     // inmost rows p1 apart, mm
    float edgeClrPlate = 0; // (Bp - ph)/2, mm
};

enum class FlangeGov { Flange, FlangeNet, Plate, PlateNet, BlockShear };

struct FlangeCapacities {
    float LA = 0;         // lever arm Db - T, mm
    float AFlange = 0;    // B.T, mm2
    float AFlangeNet = 0; // B.T - 2.Dh.T, mm2
    int Ap = 0;           // Bp.tp, mm2
    int Apn = 0;          // Bp.tp - 2.Dh.tp, mm2
    int pyf = 0;          // beam flange design strength (Table 9), N/mm2
    int pyp = 0;          // S275 plate design strength, N/mm2
    float Ke = 0;         // beam's effective net area coefficient (3.4.3): 1.2 S275, 1.1 S355
    int Dh = 0;           // hole diameter, mm
    float Cf = 0;         // AFlange.pyf
    float Cfn = 0;        // Ke.AFlangeNet.pyf
    float Cp = 0;         // Ap.pyp
    float Cpn = 0;        // 1.2.Apn.pyp
    float Lv = 0;         // block shear: plate end to the inmost row, (Lp - p1)/2
    float Lt = 0;         // block shear: Bp - edge clearance
    float Pr = 0;         // plate block shear, two lines of bolts (k = 2.5), kN
    float Pax = 0;        // smallest of Cf, Cfn, Cp, Cpn, then Pr
    FlangeGov governs = FlangeGov::Flange;
    // The smallest of the four tension capacities and which it is (before the block shear).
    float PaxTension = 0;
    FlangeGov tensionGoverns = FlangeGov::Flange;
};

FlangeCapacities FlangeCapacity(const FlangeInput& in);

// Axial force in each flange from the design moment: M.1000/(Db - T), kN; in double, as the beam's
// design moment is, so that the force is checked against the flange capacities as it is.
double FlangeForce(double momentKNm, float depth, float flangeT);

// ---- Web plates on the flat web ----

// Where web plates hw deep, centred on the depth of a section D deep with flanges T thick and root
// radii r (mm), leave the flat web: empty where they lie on it, else where their edges lie ("the
// plate leaves the flat web, its top edge on the top root radius, its bottom edge on the bottom root
// radius").
QString WebPlateOffFlatWeb(double D, double T, double r, double hw);

// ---- Strut action (minor-axis moduli with two holes) ----

struct StrutAction {
    float Afe = 0;                // Ke.AFlangeNet when not above AFlange, else AFlange
    float Ape = 0;                // 1.2.Apn when not above Ap, else Ap
    bool flangeEffective = false; // AFlange > Afe
    bool plateEffective = false;  // Ap > Ape
    float Zf = 0;                 // (B^2 + (ph - Dh)^2 - (ph + Dh)^2).T/6000, cm3
    float Zp = 0;                 // tp.(Bp^2 + (ph - Dh)^2 - (ph + Dh)^2)/6000, cm3
    bool checkNeeded = false;     // Afe >= Ape or Zf > Zp
};

StrutAction StrutActionCheck(const FlangeInput& in, const FlangeCapacities& caps);

// ---- Plate stiffness (SCI AD243) ----

struct PlateStiffness {
    float Iyp = 0; // the two flange plates about the beam's major axis, cm4
    float Izp = 0; // about the minor axis, cm4
};

// Plates Bp x tp on a beam of depth Db (mm): Iyp = ((Db + 2tp)^3 - Db^3).Bp/12, Izp = 2tp.Bp^3/12.
PlateStiffness FlangePlateStiffness(int plateWid, int plateThk, float depth);

// ---- Flange bolts on one side of the joint ----

struct FlangeBoltInput {
    int boltDiam = 0;
    float At = 0; // tensile stress area, mm2
    bool bolt109 = false;
    bool beamS355 = false;
    float flangeT = 0;      // T, mm
    int plateThk = 0;       // tp, mm
    int pairs = 0;          // n rows of two bolts
    int lPitch = 0;         // pL, mm
    float endClrFlange = 0; // end distance on the beam flange, mm
    float endClrPlate = 0;  // end distance on the plate, mm
};

// How a bearing group resistance is made up.
enum class BearingCase {
    Full,   // end distance >= 2d: 2n.Pb
    AllEnd, // reduced end bolts, Pb >= Ps: 2n.Pe
    Mixed,  // reduced end bolts, Pb < Ps: 2(n - 1).Pb + 2.Pe
};

struct FlangeBoltGroup {
    int ps = 0;    // bolt shear strength, Table 30
    int pbs = 0;   // bearing strength of the beam, Table 32
    float Ps = 0;  // ps.At, kN
    float Pbf = 0; // d.T.pbs, kN
    float Pef = 0; // end bolt on the flange, kN
    float Pbp = 0; // d.tp.460, kN
    float Pep = 0; // end bolt on the plate, kN
    float Gs = 0;  // 2n.Ps (before any long-joint reduction)
    float Gf = 0;
    float Gp = 0;
    BearingCase caseF = BearingCase::Full;
    BearingCase caseP = BearingCase::Full;
    int Lj = 0;               // (n - 1).pL, mm
    bool longJoint = false;   // Lj > 500
    float beta = 1;           // (5500 - Lj)/5000 within 0.75 to 1.0
    bool betaAtLimit = false; // the 0.75 lower limit applies
    float GsReduced = 0;      // beta.Gs (= Gs for a short joint)
};

FlangeBoltGroup FlangeBolts(const FlangeBoltInput& in);

// ---- Web plates ----

struct WebPlateInput {
    int wid = 0; // w_w, mm
    int ht = 0;  // h_w, mm
    int thk = 0; // t_w, mm
    int boltDiam = 0;
    int pairs = 0;  // n_w bolts in each vertical line
    int vPitch = 0; // p_v
    int hPitch = 0; // p_hw, the two lines either side of the joint
};

struct WebPlateShear {
    int pyw = 0;             // S275 plate design strength
    float Av = 0;            // 2 x 0.9.hw.tw
    float Avn = 0;           // Av - 2.nw.Dh.tw
    float Alim = 0;          // 0.85.Av/Ke, Ke = 1.2
    bool netGoverns = false; // Avn < Alim (6.2.3)
    float Vc = 0;            // 0.7.py.Ke.Avn or 0.6.py.Av, kN
    int Dh = 0;
    float endClr = 0;  // (hw - (nw - 1).pv)/2
    float edgeClr = 0; // (ww - phw)/2
    float Lv = 0;      // hw - endClr
    float Lt = 0;      // edgeClr
    float Pr = 0;      // 2 x 0.6.py.tw.[Lv + 1.2(Lt - 0.5.Dh)], kN
};

WebPlateShear WebPlates(const WebPlateInput& in);

// ---- Web bolts (eccentric line) ----

struct WebBoltInput {
    int boltDiam = 0;
    float At = 0;
    bool bolt109 = false;
    bool beamS355 = false;
    float webT = 0; // beam web t, mm
    int plateThk = 0;
    int pairs = 0;
    int vPitch = 0;
    int hPitch = 0;
    double shear = 0; // V, kN (0 gives the per-kN form)
};

enum class WebBoltGov { Shear, PlateBearing, WebBearing };

struct WebBoltGroup {
    int ps = 0;
    int pbs = 0;
    float Psw = 0;  // 2.At.ps, kN
    float Pbwp = 0; // d.2.tw.460, kN
    float Pbw = 0;  // d.t.pbs, kN
    float Pw = 0;   // smallest of the three
    WebBoltGov governs = WebBoltGov::Shear;
    // The bolt line's loads in double from the shear as the beam worked it: the outermost bolt's
    // load is compared with its capacity as it is, not rounded to single precision at the edge.
    double e = 0;        // phw/2, mm
    double Zb = 0;       // n(n + 1)p/6, mm
    double r1 = 0;       // sqrt((e/Zb)^2 + (1/n)^2), per kN of shear
    double v = 0;        // V/n (or 1/n)
    double w = 0;        // V.e/Zb (or e/Zb)
    double u = 0;        // sqrt(v^2 + w^2), kN (or per kN)
    double capacity = 0; // Pw/r1, kN
};

WebBoltGroup WebBolts(const WebBoltInput& in);

} // namespace vt::fpsplice
