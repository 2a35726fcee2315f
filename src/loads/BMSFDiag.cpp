#include "loads/BMSFDiag.h"

#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "loads/BeamData.h"
#include "loads/BeamLoadList.h"
#include "loads/CustomBeam.h"
#include "loads/DiagramOptions.h"
#include "loads/UnreadLoads.h"

#include <QPainter>
#include <QPolygon>

#include <cmath>

namespace vt
{

namespace
{

float AskFloat(Msg id, int item, float x)
{
    return SendToMainFloat(id, item, FloatResult(x));
}

void DrawPolyline(QPainter& p, const std::vector<QPoint>& pts)
{
    if (pts.size() >= 2)
        p.drawPolyline(pts.data(), static_cast<int>(pts.size()));
}

} // namespace

TBMSFDiag::TBMSFDiag(int xId, const QRect& rect, QPainter* canvas) : TBaseChart(canvas)
{
    DataList[0].Caption = QStringLiteral("S.F. kN");
    DataList[0].SeriesType = stLine;
    DataList[1].Caption = QStringLiteral("B.M. kNm");
    DataList[1].SeriesType = stLine;
    Background = ChartOps().BMSFBackColour;
    TopMarg = 1;
    BottomMarg = 3;
    Start(rect, xId);
}

void TBMSFDiag::SetColors()
{
    const ChartOptions& ops = ChartOps();
    DataList[0].LineColor = ops.SFLineColour;
    DataList[1].LineColor = ops.BMLineColour;
    Background = ops.BMSFBackColour;
}

bool TBMSFDiag::GetPrintWithLoads()
{
    return SendToMain(Msg::wmGetBeamPrintBMSFDiag, FId) != 0;
}

void TBMSFDiag::SetPrintWithLoadsImpl(bool prt)
{
    SendToMain(Msg::wmSetPrintBMSFDiagram, FId, prt ? 1 : 0);
}

void TBMSFDiag::FillSeries()
{
    if (FId <= 0)
        return;
    Span = GetBeamSpanById(FId);
    CantR1Span = SendToMainFloat(Msg::wmGetBeamLHCantLen, FId);
    CantR2Span = SendToMainFloat(Msg::wmGetBeamRHCantLen, FId);
    TSpan = Span + CantR1Span + CantR2Span;
    for (TChartList& l : DataList)
        l.ClearPoints();
    DataList[0].SeriesType = stLine;
    DataList[1].SeriesType = stLine;
    // No moment or shear is drawn from the inputs that could be read when one could not.
    if (auto* beam = dynamic_cast<TCustomBeam*>(GetItemById(FId))) {
        if (beam->Edited())
            beam->RedoAll();
        if (beam->HasUnreadInput() || HasUnreadLoads(beam->Loads())) {
            for (TChartList& l : DataList)
                l.CalcMinMax();
            ScaleY();
            return;
        }
    }

    const int n = static_cast<int>(SendToMain(Msg::wmGetBeamPointLoadCount, FId));
    std::vector<float> plPos;
    for (int i = 1; i <= n && i <= 10000; ++i)
        plPos.push_back(SendToMainFloat(Msg::wmGetBeamPointLoadPos, FId, i));

    // Shear: either side of each support and point load, so the jumps stand upright.
    TChartList& sf = DataList[0];
    auto addSF = [&](float x) { sf.AddPoint(x, AskFloat(Msg::wmGetChartSFat, FId, x)); };
    if (Span > 0.0f) {
        addSF(0.001f);
        for (int i = 0; i <= 50; ++i)
            addSF(i * Span / 50.0f);
        addSF(Span - 0.0001f);
    }
    if (CantR1Span > 0.0f) {
        for (int i = 0; i <= 25; ++i)
            addSF(-i * CantR1Span / 25.0f);
        addSF(-0.0001f);
    }
    if (CantR2Span > 0.0f) {
        for (int i = 0; i <= 25; ++i)
            addSF(Span + i * CantR2Span / 25.0f);
        addSF(Span + 0.0001f);
    }
    sf.AddPoint(Span + CantR2Span + 0.0002f, 0.0);
    for (float p : plPos) {
        addSF(p - 0.0001f);
        addSF(p + 0.0001f);
    }
    sf.CalcMinMax();

    // Moment.
    TChartList& bm = DataList[1];
    auto addBM = [&](float x) { bm.AddPoint(x, AskFloat(Msg::wmGetChartBMat, FId, x)); };
    if (Span > 0.0f) {
        addBM(0.001f);
        for (int i = 0; i <= 50; ++i)
            addBM(i * Span / 50.0f);
        addBM(Span - 0.001f);
    }
    if (CantR1Span > 0.0f) {
        for (int i = 0; i <= 25; ++i)
            addBM(-i * CantR1Span / 25.0f);
        addBM(-0.001f);
    }
    if (CantR2Span > 0.0f) {
        for (int i = 0; i <= 25; ++i)
            addBM(Span + i * CantR2Span / 25.0f);
        addBM(Span + 0.001f);
    }
    for (float p : plPos) {
        addBM(p);
        addBM(p - 0.01f);
        addBM(p + 0.01f);
    }
    if (SettingFlag(cfgInvertBMDiag))
        for (const auto& [key, p] : bm.Points())
            p->Value = -p->Value;
    bm.CalcMinMax();
    ScaleY();
}

void TBMSFDiag::RecalcPointXY()
{
    SFPoints = PixelPoints(DataList[0]);
    BMPoints = PixelPoints(DataList[1]);
}

void TBMSFDiag::DrawSeries()
{
    SetColors();
    if (!Cnv->isActive())
        return;
    const ChartOptions& ops = ChartOps();
    Cnv->setBrush(Qt::NoBrush);
    SetPen(DataList[0].LineColor, ops.SFLineWidth);
    DrawPolyline(*Cnv, SFPoints);
    SetPen(DataList[1].LineColor, ops.BMLineWidth);
    DrawPolyline(*Cnv, BMPoints);
    SetPen(clBlack, 1);
}

void TBMSFDiag::DrawAfterAxes()
{
    DrawSeries();
    if (!Cnv->isActive())
        return;
    SetPen(clBlack, ChartOps().SFLineWidth);
    DrawUpArrow(QPoint(R1X, OrigY));
    DrawUpArrow(QPoint(R2X, OrigY));
}

} // namespace vt
