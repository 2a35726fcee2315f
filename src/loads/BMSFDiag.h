#pragma once

// The bending-moment and shear-force diagram of a beam item: the factored shear (kN) and moment (kNm)
// along the member as polylines, sampled from the beam's load list: 51 points over the span, 26
// over each cantilever, points either side of each support and each point load so that the jumps
// are drawn upright, and the places of the greatest values the sheet prints. With the setting
// "invert BM diagram" sagging moments are drawn below the axis.
//
// A span without cantilevers whose loads all act down has its every greatest value with all loads
// fully factored (dead x1.4, imposed x1.6): that one pattern is drawn. Any other member draws the
// envelope of the load patterns (LoadPatterns.h), from which the sheet takes each of its greatest
// values: the greatest and the least moment at each place (the least dashed) and the shear of
// greatest magnitude. The title says which; the peaks are labelled with their values. An item that
// is not a beam of this program is drawn from the main window's answers (wmGetChartSFat,
// wmGetChartBMat).

#include "loads/Chart.h"

namespace vt
{

class TBMSFDiag : public TBaseChart
{
public:
    TBMSFDiag(int xId, const QRect& rect, QPainter* canvas);

    void FillSeries() override;
    void RecalcPointXY() override;
    QString GetTitle() override;

    std::vector<QPoint> SFPoints, BMPoints, BMLeastPoints;
    // The envelope of the load patterns is drawn (else one pattern, all loads factored).
    bool Envelope = false;
    // The peaks labelled: the series (0 shear, 1 moment, 2 least moment), place and value as the
    // sheet gives it (before any inversion of the moment diagram), and the label's text.
    struct Peak {
        int series = 0;
        double x = 0.0, value = 0.0;
        QString text;
    };
    std::vector<Peak> Peaks;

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
