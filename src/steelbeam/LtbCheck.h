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

// One figure for each factored moment the beam's sheet prints: the span's greatest sagging and
// hogging moments and each cantilever's root (or greatest) moment, each printed with one count of
// decimals wherever it stands (the load sheet, the bending check and its verdict, a segment's row,
// the critical segment's Mx and the equivalent uniform moment's product): the most any of those
// places asks. A pass notes what each place asks, and a place prints at least what the places
// before it in the pass printed; where two printed different counts, the sheet is written again
// from the most (the values are the same; only their digits change). A check's demand line,
// printed before its verdict and the places that may ask its moment more digits, is held: written
// again with the count they settle on and noted once, with the digits it is left with.
class MomentFigureBook
{
public:
    // (CriticalMx: the critical segment's Mx where it is none of the span's greatest moments; its
    // row, its line and its product print it alike.)
    enum Quantity { Sagging, Hogging, LHRoot, RHRoot, CriticalMx, kQuantities };
    // The decimals to print quantity q with at a place that asks `own` of it.
    int use(Quantity q, int own);
    // The same, not noted (a figure whose count a working may raise before it is printed).
    int at(Quantity q, int own) const { return std::max({own, floor_[q], pass_[q]}); }
    // The decimals a held line prints q with for now (the places after it print at least them).
    int hold(Quantity q, int own);
    // The decimals the held line first printed with `first` keeps (the most since asked), noted.
    int release(Quantity q, int first);
    // A held line was left with more digits than it was first printed with this pass.
    bool raisedThisPass() const { return raised_; }
    // A pass starts: what it prints is noted afresh (the count settled on before stays).
    void startPass();
    // Every quantity this pass printed was printed with one count.
    bool settled() const;
    // The most this pass printed each quantity with becomes the least the next pass prints it with.
    void settle();
    // A new sheet: no count settled on.
    void clear();
    // The count this pass printed q with (-1: not printed).
    int printed(Quantity q) const { return most_[q]; }

private:
    std::array<int, kQuantities> floor_{-1, -1, -1, -1, -1};
    std::array<int, kQuantities> pass_{-1, -1, -1, -1, -1}; // the most this pass printed so far
    std::array<int, kQuantities> most_{-1, -1, -1, -1, -1};
    std::array<int, kQuantities> least_{-1, -1, -1, -1, -1};
    bool raised_ = false;
};

// A bending strength pb worked with its lines (TStlSection::PbValue) for a section, py and lambdaLT.
struct TKeptPb {
    const TStlSection* sec = nullptr;
    float py = 0, lamLT = 0, pb = 0;
    QStringList lines;
};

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
    // (magnitudes); writes its own lines and its bending failure.
    // The moment capacity check (F, M, the decimals M was printed with, and out: the decimals to
    // print M with again so that it and the capacity read apart, or -1).
    std::function<float(float F, double M, int demandDecimals, int* verdictDecimals)> MomCapacity;
    // Where the report pass notes the decimals it prints each moment with (none: each place's own).
    MomentFigureBook* Moments = nullptr;
    // Where a report pass keeps each cantilever's pb with its lines for the passes written again
    // (none: each pass works its own).
    std::vector<TKeptPb>* KeptPbs = nullptr;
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
