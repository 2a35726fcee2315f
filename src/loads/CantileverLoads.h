#pragma once

// Loads on a member with no span: a cantilever fixed at its root (position 0) reaching to the
// right; its length is the farthest load end. Each load is wholly the right-hand cantilever part:
// the root reaction R1 carries all of it, R2 is 0, every moment is hogging (<= 0 for downward
// load) and the shear at x is the load beyond x.
//  - TCantLoadRL "R", TCantLoadOW "O" (own weight),
//  - TCantLoadVL "V" (linearly varying), TCantLoadPL "P" (point load, may be brought forward).
// A load with a blank end position is kept as entered and reported invalid ("enter positions for
// cantilever loads"): "L" is 0 on this member, so it would silently become a zero-length load.
// A full-span UDL ("U", 0 to L) has no length here either: it is held by a TCantLoadRL as it was
// entered, letter and all, and reported invalid ("enter a UDL on a cantilever as a part UDL"), so
// that it is the full-span UDL again, unchanged, once the member has a span.

#include "loads/BeamLoad.h"

namespace vt
{

class TCantLoadBase : public TCustomBeamLoad
{
public:
    using TCustomBeamLoad::TCustomBeamLoad;
    bool IsCantileverKind() const override { return true; }
    double BMat(double p, TEquation eq) override;
    double LdRHCantLoadRHCantDef(double x) override;
    double ReactR1(TEquation eq) override;
    double ReactR2(TEquation) override { return 0.0; }

protected:
    void CalcWhereActs() override {}
    bool DistIncludesEnd() const override { return true; }
    // Blank start taken as 0 with a message; a blank end makes the load invalid. False when invalid.
    bool CheckBlankPositions(const QString& kindText);
    void RefuseNegativePositions();
};

class TCantLoadRL : public TCantLoadBase
{
public:
    using TCantLoadBase::TCantLoadBase;

protected:
    void EvalInputs() override;
    void CalcParts() override;
};

class TCantLoadOW : public TCantLoadRL
{
public:
    TCantLoadOW(const TBeamLoadRec& source, TCustomBeamLoadList* owner);
    bool GetIsOWLoad() const override { return true; }
};

class TCantLoadVL : public TCantLoadBase
{
public:
    using TCantLoadBase::TCantLoadBase;

protected:
    void EvalInputs() override;
    void CalcParts() override;
};

class TCantLoadPL : public TCantLoadBase
{
public:
    using TCantLoadBase::TCantLoadBase;
    void CheckStatus() override;
    void SetLd2XP(const QString&) override {}

protected:
    void EvalInputs() override;
    void CalcParts() override;
};

// The reason shown for a cantilever load without positions.
QString CantileverPositionsReason();
// The reason shown for a load with a negative position on a member without span.
QString NegativeCantileverPositionReason();
// The reason shown for a full-span UDL on a member without span.
QString CantileverUdlReason();

} // namespace vt
