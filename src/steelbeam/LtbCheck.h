#pragma once

// Bending and lateral-torsional buckling of a steel beam's span (segments between lateral
// restraints) and of its cantilevers to BS 5950-1:2000 4.3.6 and Annex B.2: slenderness
// lambda = LE/ry, slenderness factor v (4.3.6.7), ratio betaW by section class (4.3.6.9),
// equivalent slenderness lambdaLT = u.v.lambda.sqrt(betaW), bending strength pb (B.2.1) and
// buckling resistance Mb = pb.Sx (class 1/2), pb.Sx,eff (class 3) or pb.Zx,eff (class 4),
// against mLT.Mx (4.3.6.2); hollow sections against their Table 15 limit of LE/ry.
//
// Units: lengths m, moments kNm, pb and py N/mm2, moduli cm3, ry cm. Resistances are for all
// members side by side (N), slendernesses for one. A segment is judged by the magnitude of its
// moment, sagging or hogging. A section of unknown class gets no Mb and fails in buckling.

#include "loads/BeamFigures.h"
#include "project/ItemTypes.h"
#include "project/SteelUtils.h"
#include "steelbeam/SpanSegments.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

namespace vt
{

class TBeamLoadList;
class TStlSection;

// What one check of the current section needs from the steel beam calculation.
struct TLtbRun {
    TStlSection& Sec;
    TStlGrade Grade;
    int Members; // N, 1 to 3
    TBeamLoadList& Loads;
    bool CheckAll; // report pass: lines are written
    int FlagIf;    // percent
    bool PrintFullPbCalc;
    QStringList& PrintLines;
    QStringList& DispLines;
    TFailModes& FailModes;
    TFailModes& FlagModes;
    // 4.2.5 moment capacity (kNm) for the design moment M with the coexisting shear F
    // (magnitudes), M printed with `demandDecimals`; writes its own lines and its bending failure.
    std::function<float(float F, double M, int demandDecimals)> MomCapacity;
    // The pages the beam's figures are shared over (BeamFigures.h).
    BeamPages Pages;
};

// lambdaLT of segment seg for the current section; sets LeRy (and for sections that are not
// hollow v and Bw) of the segment. 0 for a hollow section.
float SegLambdaLT(TSpanSegments& s, TLtbRun& r, int seg);

// Bending and buckling of the span (after TidyRestraints and SegmentMoments): sets Mcx, the
// per-segment results, CritSeg and the fail and flag modes fmBending and fmBuckling; in the
// report pass writes the bending and buckling lines.
void CheckSpanLTB(TSpanSegments& s, TLtbRun& r);

// Bending and buckling of cantilever cant (1 beyond R1, 2 beyond R2 or a cantilever alone) with
// its effective-length expression ("L" its length), which is stored back in capitals. Sets Mcx.
void CheckCantLTB(TSpanSegments& s, TLtbRun& r, int cant, QString& cantR1EffLXP, QString& cantR2EffLXP);

} // namespace vt
