#pragma once

// Uniform loads on a member with a span (span > 0), possibly with cantilevers:
//  - TBeamLoadUDL "U": w kN/m over the whole span, R1 to R2; its positions are always "0" and "L".
//  - TBeamLoadRL  "R": w kN/m from From to Thru, on any run of left cantilever, span, right cantilever.
//  - TBeamLoadOW  "O": the member's own weight, a part load the list keeps over the whole member.

#include "loads/BeamLoad.h"

namespace vt
{

class TBeamLoadUDL : public TCustomBeamLoad
{
public:
    using TCustomBeamLoad::TCustomBeamLoad;
    double GetFrom() override { return 0.0; }
    void SetFromXP(const QString&) override;
    void SetThruXP(const QString&) override;
    double BMat(double p, TEquation eq) override;

protected:
    void EvalInputs() override;
    void CalcParts() override;
    void CalcWhereActs() override { fLdWhereActs = waSpanOnly; }
    bool DistIncludesEnd() const override { return true; }
};

class TBeamLoadRL : public TCustomBeamLoad
{
public:
    using TCustomBeamLoad::TCustomBeamLoad;

protected:
    void EvalInputs() override;
    void CalcParts() override;
};

class TBeamLoadOW : public TBeamLoadRL
{
public:
    TBeamLoadOW(const TBeamLoadRec& source, TCustomBeamLoadList* owner);
    bool GetIsOWLoad() const override { return true; }
};

// The parts of a load from `from` to `thru` with the linear law w(x) = w1 + (x - from) roc,
// cut at the supports 0 and span.
void SplitLinearLoad(std::array<LoadPart, 3>& parts, TWhereActs wa, double from, double thru, double w1,
                     double roc, double span);

} // namespace vt
