#pragma once

// Web bearing and buckling of an unstiffened web at the supports of a steel beam, BS 5950-1:2000
// 4.5.2 (bearing) and 4.5.3 (buckling) in the form of the SCI Steelwork Design Guide to
// BS 5950-1:2000 (P325):
//   bearing   Pw = C1 + b1.C2,         C1 = k (T + r) C2,  C2 = p_yw t / 1000,
//             k = 2 at an end support, 5 where the beam continues as a cantilever
//   buckling  Px = K sqrt(C4 Pw),      C4 = (25 sqrt(275) t)^2 / (d/t) / 1000 = 171.875 t^3 / d,
//             K = min(0.5 + a_e / (1.4 d), 1.0) with a_e = b1 / 2; K = 1.0 at a continuous support
// For each support checked, the smallest whole-millimetre stiff bearing length b1 for which both
// capacities reach the load per member is found. Units: kN, mm, N/mm2; single precision.
//
// Where the beam runs on past a support as a cantilever, BS 5950-1 4.5.2.1 and 4.5.3.1 take the web
// beyond the stiff bearing as far as it goes: n = 2 + 0.6 be/k (at most 5, k = T + r), be the length of
// the member beyond the stiff bearing, and K = 0.5 + ae/(1.4d) (at most 1.0), ae the length of the
// member beyond the reaction. A cantilever long enough gives P325's n = 5 and K = 1.0; a short one
// is credited with no more web than it has.
//
// The required b1 is advice, except where a padstone or steel bearing plate sits under the end:
// there the part of the bearing width the beam's flange covers is the stiff bearing length
// available, and a b1 larger than it fails the web (fmWebCapac). The reaction acts at the middle of
// the bearing; at an end support the beam's end is taken at the bearing's outer edge (P325's
// ae = b1/2), so the beam covers the whole width; where it runs on as a cantilever shorter than half
// the width, its end stops on the bearing and it covers half the width and the cantilever.

#include <QStringList>

#include <array>

namespace vt
{

struct WebCheckInput {
    // Maximum factored reactions, kN, as the beam worked them (double precision: the load printed
    // and checked is the loads sheet's figure, never a single-precision copy).
    double R1 = 0, R2 = 0;
    // Least factored reactions (the uplift patterns), kN: an end that lifts names its greatest lift.
    double R1Least = 0, R2Least = 0;
    // The decimals of each reaction's one figure on the beam's pages (BeamFiguresOf): R1 and R2's
    // worst, then their least. The lines below print a reaction so.
    std::array<int, 2> reactDecimals{2, 2}, leastDecimals{2, 2};
    int members = 1; // identical members side by side (1..3)
    bool checkR1 = false, checkR2 = false;
    bool cantAtR1 = false, cantAtR2 = false; // the beam continues as a cantilever beyond R1 / R2
    // How far the cantilever beyond R1 / R2 runs past its support, mm; 0 where it is not given (a
    // cantilever then counts as long enough for n = 5 and K = 1.0).
    std::array<float, 2> cantLen{};
    bool isBeam = true;               // the load list has a span (for the closing tab line)
    bool channelOrHollow = false;     // the web of these sections is not checked here
    float t = 0, T = 0, r = 0, d = 0; // web and flange thickness, root radius, depth between fillets
    float dOverT = 0;                 // web slenderness d/t of the section
    float pyw = 0;                    // design strength of the web, N/mm2
    // Width (along the beam) of the padstone or plate at each end, mm; 0 where there is none.
    std::array<int, 2> bearingProvided{};
    bool operator==(const WebCheckInput&) const = default;
};

struct WebEndResult {
    double F = 0; // load per member, kN (the reaction's share, in double precision)
    float C1 = 0; // kN
    float b1 = 0; // minimum stiff bearing length, whole mm
    float Pw = 0, ae = 0, K = 0, Px = 0;
    float n = 0;  // BS 5950-1 4.5.2.1: 2 at an end support, up to 5 where the member runs on
    float be = 0; // length of the member beyond the stiff bearing at a cantilever support, mm
    // The cantilever beyond this end is too short for P325's n = 5 and K = 1.0: its working is said.
    bool shortRunOn = false;
};

struct WebCheckResult {
    bool checked = false; // false: channel, hollow section, or neither check asked for
    int first = 1, last = 0;
    float C2 = 0, C4 = 0;
    std::array<WebEndResult, 2> ends{};
    // Web capacities for the QA lines (set only when checked).
    float qaCapR1 = 0, qaCapR2 = 0;
    // The stiff bearing length b1 the web needs at R1 and R2 (the checked end's where one end stands
    // for both); 0 where the web is not checked at that end.
    std::array<float, 2> b1At{};
    // The bearing width along the beam that puts b1 under the beam's flange at R1 and R2: b1, or
    // 2 (b1 - a) where the beam runs on only a past the support (a < b1/2); 0 where not checked.
    std::array<float, 2> widthFor{};
    // A bearing provided is shorter than b1, or a reaction is not a number.
    bool fails = false;
    // Print lines: the report lines when asked for; the two "not checked" lines in every run.
    QStringList lines;
};

// The check; report lines are written when `reportLines` is set.
WebCheckResult WebBearingBuckling(const WebCheckInput& in, bool reportLines);

// The smallest whole-millimetre b at or above bMin with F <= K(b) sqrt(C4 (C1 + b C2)); the same
// result as trying bMin, bMin + 1, ... in turn. A load that is not a number gives bMin.
int MinStiffBearing(double F, float C1, float C2, float C4, float d, bool continuous, int bMin);

// The web at one support: an end support, or one the member runs on past by `runOn` mm (infinite: a
// cantilever of any length long enough for n = 5 and K = 1.0).
struct WebEndGeometry {
    bool continuous = false;
    float runOn = 0;
    float k = 0; // T + r, mm
    float d = 0; // depth between fillets, mm
};
// The figures of the web over a stiff bearing b mm long (centred on the reaction as far as the
// member reaches): n, be, C1 = n k C2, ae, K, Pw = C1 + b C2 and Px = K sqrt(C4 Pw).
WebEndResult WebOverStiffBearing(const WebEndGeometry& g, float C2, float C4, int b);
// The stiff bearing a bearing `width` mm wide along the beam, centred on the reaction, gives under
// the beam's flange: all of it at an end support, half of it and the run-on at a cantilever support.
float StiffBearingCovered(const WebEndGeometry& g, float width);
// The smallest whole-millimetre b at or above bMin whose web carries F (WebOverStiffBearing).
int MinStiffBearingAt(double F, float C2, float C4, const WebEndGeometry& g, int bMin);

} // namespace vt
