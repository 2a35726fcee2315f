#pragma once

// TBeamLoadPL "P": a point load of Ld1Val kN at From on a member with a span. Its value may be a
// reaction brought forward from an earlier item ("#3R1", with "D" or "L" matched to the load's
// duration), asked of the ReactionSource.

#include "loads/BeamLoad.h"

namespace vt
{

class TBeamLoadPL : public TCustomBeamLoad
{
public:
    using TCustomBeamLoad::TCustomBeamLoad;
    void CheckStatus() override;
    void SetLd2XP(const QString&) override;
    double BMat(double p, TEquation eq) override { return BMatEx(p, loAll, eq); }
    double BMatEx(double p, TLiveOn ll, TEquation eq) override;

protected:
    void EvalInputs() override;
    void CalcParts() override;
    void CalcWhereActs() override;
};

} // namespace vt
