#pragma once

// The loading diagram of a beam item: the unfactored distributed loads as a filled area (all loads)
// with the dead loads hatched "\" and the imposed loads hatched "/" over it, the point loads as
// labelled arrows standing on the distributed load, and the unfactored reactions (dead "(D)" and
// imposed "(L)", kN) under the supports. The data are the beam's diagram point lists (FillChartData).

#include "loads/Chart.h"

namespace vt
{

class TLoadDiag : public TBaseChart
{
public:
    TLoadDiag(int xId, const QRect& rect, QPainter* canvas);

    void FillSeries() override;
    void RecalcPointXY() override;
    // "Beam loading (unfactored)", or "Cantilever loading (unfactored)" for a cantilever on its own.
    QString GetTitle() override;

    // Pixel outlines of all loads, the dead loads and the imposed loads (the band between them).
    std::vector<QPoint> TLPoints, DLPoints, LLPoints;

protected:
    int GetBase() override { return y2 - 4 * TextHtLegend; }
    void DrawSeries() override;
    void DrawAfterAxes() override;
    void DrawAfterLegend() override { DrawTitle(); }
    void SetColors() override;
    bool GetPrintWithLoads() override;
    void SetPrintWithLoadsImpl(bool prt) override;

private:
    void Hatch(const std::vector<QPoint>& outline, Colour colour, bool forward);
};

} // namespace vt
