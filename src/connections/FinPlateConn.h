#pragma once

// Fin plate connection: one S275 plate welded to the support and bolted to the supported beam's
// web by one line of bolts in single shear. Its own checks: 2 (bolt group with the eccentricity
// a), 3 (shear and bending of the plate at the bolt line, its bending capacity solved for the
// largest load whose moment the moment capacity that load leaves carries), 8 (weld size), 9 (not applicable)
// and 10 (local shear and punching shear of the support); checks 1 and 4 to 7 are the shared ones.

#include "connections/BaseConnect.h"

namespace vt
{

// Working values of check 3: areas mm2, capacities kN, moments kNm. Mc is the moment capacity at
// the entered load F (Mc0 with no load); Vm the largest load the plate carries in bending.
struct TFinPlateValues {
    double Av = 0, Avnet = 0, Pv = 0, Pvnet = 0, Pr = 0, Mc0 = 0, Mc = 0, F = 0, Vm = 0;
};

class TVTFinPlateConn : public TBaseConnect
{
public:
    TVTFinPlateConn(TItemTypes Wht, int xId, int wn, TWinOps wco);

    std::unique_ptr<TBaseItem> CreateCopy() const override;
    QString PrintDesc(int Op) const override;
    QString DescriptionLine() const override;
    QString HintLine() const override;
    QString CheckName(int x) const override;
    void AddSummaryLines(QStringList& ts) override;

    void CheckFinBoltGroup();
    void CheckFinPlateShearBending();
    void CheckFinSupport(double x);
    // Thickest plate the support can take in punching shear: x Us / py (mm), x the thickness of
    // the supporting flange or web.
    double MaxPlateForPunching(double x) const;

    TFinPlateValues Check3;

protected:
    bool RunCheck() override;
    bool CheckSizes() override;
    QString RecalcErrorTitle() const override;
};

} // namespace vt
