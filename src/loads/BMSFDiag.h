#pragma once

// The bending-moment and shear-force diagram of a beam item: the factored shear (kN) and moment (kNm)
// along the member as two polylines, sampled from the beam's load list through the main window
// (wmGetChartSFat, wmGetChartBMat): 51 points over the span, 26 over each cantilever, and points
// either side of each support and each point load so that the jumps are drawn upright. With the
// setting "invert BM diagram" sagging moments are drawn below the axis.

#include "loads/Chart.h"

namespace vt
{

class TBMSFDiag : public TBaseChart
{
public:
    TBMSFDiag(int xId, const QRect& rect, QPainter* canvas);

    void FillSeries() override;
    void RecalcPointXY() override;
    QString GetTitle() override { return QStringLiteral("Bending moment and shear force (factored)"); }

    std::vector<QPoint> SFPoints, BMPoints;

protected:
    int GetBase() override { return y2 - 2 * TextHtTitle; }
    void DrawSeries() override;
    void DrawAfterAxes() override;
    void DrawAfterLegend() override { DrawTitle(); }
    void SetColors() override;
    bool GetPrintWithLoads() override;
    void SetPrintWithLoadsImpl(bool prt) override;
};

} // namespace vt
