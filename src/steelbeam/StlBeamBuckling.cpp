// Restraints, bending and lateral-torsional buckling (BS 5950-1:2000 4.3, Annex B) of the span and
// the cantilevers of the steel beam: the working itself is in SpanSegments and LtbCheck.

#include "loads/BeamLoadList.h"
#include "steelbeam/LtbCheck.h"
#include "steelbeam/StlBeam.h"

namespace vt
{

void TStlBeam::EvalParams()
{
    TRestraintInput in;
    in.RestCond = Data->RestCond;
    in.RestXP = Data->RestXP;
    in.RSup = Data->RSup;
    in.Destab = Data->Destab;
    in.UserEffLXP = Data->UserEffLXP;
    try {
        TidyRestraints(in, Loads ? Loads->Span() : 0.0, Id());
    } catch (...) {
        Data->RestXP = in.RestXP;
        Data->RestCond = in.RestCond;
        throw;
    }
    // The tidied positions and choice are kept with the beam.
    Data->RestXP = in.RestXP;
    Data->RestCond = in.RestCond;
    fRestraintsReady = true;
}

void TStlBeam::EvalSegmentMoments()
{
    if (!fRestraintsReady)
        EvalParams();
    if (Loads)
        SegmentMoments(*Loads);
}

TLtbRun TStlBeam::ltbRun()
{
    return TLtbRun{*ThisStl(),
                   Data->StlGrade,
                   NoOfSecs(),
                   *Loads,
                   fCheckAll,
                   Data->FlagIf,
                   Data->PrintFullPbCalc,
                   PrintLines,
                   DispLines,
                   FailModes,
                   FlagModes,
                   [this](float F, double M, int dd) { return MomCapacity(F, M, dd); },
                   figurePages()};
}

void TStlBeam::CheckSpanLTB()
{
    // The segment moments follow the loads as they stand, own weight included.
    EvalSegmentMoments();
    TLtbRun run = ltbRun();
    vt::CheckSpanLTB(*this, run);
}

void TStlBeam::CheckCantLTB(int Cant)
{
    TLtbRun run = ltbRun();
    vt::CheckCantLTB(*this, run, Cant, Data->CantR1EffLXP, Data->CantR2EffLXP);
}

} // namespace vt
