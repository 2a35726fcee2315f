#include "loads/VaryingLoads.h"

#include "loads/UniformLoads.h"

namespace vt
{

void TBeamLoadVL::EvalInputs()
{
    fLdRoC = 0.0;
    if (!RefuseBlankPositions())
        return;
    fFrom = EvalFromXP();
    fThru = EvalThruXP();
    SwapPositionsIfReversed();
    fLd1Val = EvalValue(fData.Ld1XP);
    fLd2Val = EvalValue(fData.Ld2XP);
    fLdRoC = fThru == fFrom ? 0.0 : (fLd2Val - fLd1Val) / (fThru - fFrom);
}

void TBeamLoadVL::CalcParts()
{
    SplitLinearLoad(fParts, fLdWhereActs, fFrom, fThru, fLd1Val, fLdRoC, fSpan);
}

} // namespace vt
