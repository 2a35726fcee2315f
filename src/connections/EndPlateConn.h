#pragma once

// Flexible (partial depth) end plate connection: an S275 plate welded to both sides of the
// supported beam's web and bolted to the support by n rows of two bolts. Its own checks: 2 (the
// welds to the beam web), 3 (not applicable) and 4 (shear of the beam web along the plate);
// checks 1 and 5 to 10 are the shared ones.

#include "connections/BaseConnect.h"

namespace vt
{

class TVTEndPlateConn : public TBaseConnect
{
public:
    TVTEndPlateConn(TItemTypes Wht, int xId, int wn, TWinOps wco);

    std::unique_ptr<TBaseItem> CreateCopy() const override;
    QString PrintDesc(int Op) const override;
    QString DescriptionLine() const override;
    QString HintLine() const override;
    QString CheckName(int x) const override;
    void AddSummaryLines(QStringList& ts) override;

    void CheckWelds();
    void CheckBeamWebAtPlate();

protected:
    bool RunCheck() override;
    bool CheckSizes() override;
    QString RecalcErrorTitle() const override;
};

} // namespace vt
