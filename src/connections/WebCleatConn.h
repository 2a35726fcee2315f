#pragma once

// Angle web cleat connection: two equal-leg S275 angles bolted through the supported beam's web
// (one line of bolts in double shear) and to the supporting member (two lines of bolts). Checks 2
// (bolt group in the beam web, with the eccentricity a of the bolt line) and 3 (shear of the cleat
// legs at the bolt line) are its own; check 1 and checks 4 to 10 are the shared ones.

#include "connections/BaseConnect.h"

namespace vt
{

// Working values of check 2: theta in radians, distances mm, resistances per bolt kN.
struct TCleatBoltValues {
    double beta = 0, theta = 0, eb = 0, ec = 0, bb = 0, bc = 0, Pbsc = 0, Pbsw = 0, Ps = 0;
};

class TVTWebCleatConn : public TBaseConnect
{
public:
    TVTWebCleatConn(TItemTypes Wht, int xId, int wn, TWinOps wco);

    std::unique_ptr<TBaseItem> CreateCopy() const override;
    QString PrintDesc(int Op) const override;
    QString DescriptionLine() const override;
    QString HintLine() const override;
    QString CheckName(int x) const override;
    void AddSummaryLines(QStringList& ts) override;
    // Reads the old angle codes ("fa", then "fk" as a code), then the shared keys.
    void Process(QString& lcm) override;

    bool OldFile = false;
    QString AngleName;
    TCleatBoltValues Check2;

    // Checks 2 and 3 (set Ult[2] and Ult[3]).
    void CheckBoltGroupInWeb();
    void CheckCleatLegShear();

protected:
    bool RunCheck() override;
    bool CheckSizes() override;
    QString RecalcErrorTitle() const override;
};

} // namespace vt
