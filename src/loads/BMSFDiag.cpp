#include "loads/BMSFDiag.h"

#include "core/MainLink.h"
#include "core/NumberText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "loads/BeamData.h"
#include "loads/BeamLoadList.h"
#include "loads/CustomBeam.h"
#include "loads/DiagramOptions.h"
#include "loads/LoadReport.h"
#include "loads/UnreadLoads.h"

#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vt
{

namespace
{

float AskFloat(Msg id, int item, float x)
{
    return SendToMainFloat(id, item, FloatResult(x));
}

// The label of a peak: where the sheet prints the same moment or shear (its span maxima, its
// cantilevers' root actions), that figure as the sheet prints it; else by its magnitude.
QString PeakText(TBeamLoadList* loads, bool shear, double v)
{
    struct SheetFigure {
        double value;
        int decimals;
    };
    std::vector<SheetFigure> sheet;
    if (loads) {
        const BeamFigureDecimals fig = BeamFiguresOf(*loads);
        if (loads->IsBeam() && loads->Span() > 0.0) {
            if (shear) {
                sheet.push_back({loads->SpanMaxSF(loMax).LdValue, fig.spanShear});
            } else {
                sheet.push_back({loads->SpanMaxBM().LdValue, fig.spanMoment});
                if (loads->SpanHoggingChecked())
                    sheet.push_back({loads->SpanMaxHogBM().LdValue, fig.spanHogging});
            }
        }
        const auto cantilever = [&](bool left) {
            const CantRootActions root = CantRoot(*loads, left);
            const std::size_t i = left ? 0 : 1;
            sheet.push_back({shear ? root.shear : root.moment, shear ? fig.rootShear[i] : fig.rootMoment[i]});
        };
        if (loads->IsLHCantBeam())
            cantilever(true);
        if (loads->IsRHCantBeam() || loads->IsCantOnly())
            cantilever(false);
    }
    for (const SheetFigure& f : sheet)
        if (SameMagnitude(v, f.value))
            return FloatToStrDP(f.decimals, false, std::copysign(std::fabs(f.value), v));
    return FloatToStrDP(DecPlacesForValue(static_cast<float>(v)), false, v);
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
    DataList[2].SeriesType = stLine;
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
    DataList[2].LineColor = ops.BMLineColour;
    Background = ops.BMSFBackColour;
}

QString TBMSFDiag::GetTitle()
{
    return Envelope ? QStringLiteral("Bending moment and shear force (envelope of factored load patterns)")
                    : QStringLiteral("Bending moment and shear force (factored)");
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
    Peaks.clear();
    Envelope = false;
    for (TChartList& l : DataList)
        l.SeriesType = stLine;
    DataList[0].Caption = QStringLiteral("S.F. kN");
    DataList[1].Caption = QStringLiteral("B.M. kNm");
    DataList[2].Caption.clear();
    // No moment or shear is drawn from the inputs that could be read when one could not.
    auto* beam = dynamic_cast<TCustomBeam*>(GetItemById(FId));
    if (beam) {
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

    // The ordinates: from the beam's load list (one pattern or the envelope), else by message.
    TBeamLoadList* loads = beam ? &beam->Loads() : nullptr;
    TLoadPattern all;
    if (loads) {
        Envelope = !(loads->IsBeamNoCants() && AllLoadsActDown(*loads));
        if (!Envelope)
            all = AllFactoredPattern(*loads);
        else {
            DataList[0].Caption = QStringLiteral("S.F. kN (worst)");
            DataList[1].Caption = QStringLiteral("B.M. kNm (greatest)");
            DataList[2].Caption = QStringLiteral("B.M. kNm (least, dashed)");
        }
    }
    // The beam's own double-precision ordinates (a peak prints as the sheet prints the value); the
    // messages' single-precision replies only where there is no load list.
    const auto sfAt = [&](double x) -> double {
        if (!loads)
            return AskFloat(Msg::wmGetChartSFat, FId, static_cast<float>(x));
        return Envelope ? loads->SFat(x) : loads->SFatUnder(x, all);
    };
    const auto bmAt = [&](double x, EnvelopeSide side) -> double {
        if (!loads)
            return AskFloat(Msg::wmGetChartBMat, FId, static_cast<float>(x));
        return Envelope ? loads->EnvelopeBMat(x, side) : loads->BMatUnder(x, all);
    };

    // Shear: either side of each support and point load, so the jumps stand upright.
    TChartList& sf = DataList[0];
    auto addSF = [&](double x) { sf.AddPoint(x, sfAt(x)); };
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

    // Moment: the greatest (one pattern: its only) and, for the envelope, the least.
    std::vector<double> bmAtX;
    auto addBM = [&](double x) { bmAtX.push_back(x); };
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
    // The places of the greatest values the sheet prints, so that the peaks drawn are those.
    if (loads) {
        const auto place = [&](double x) {
            if (std::isfinite(x))
                addBM(x);
        };
        if (loads->IsBeam() && loads->Span() > 0.0) {
            place(loads->SpanMaxBM().LdPos);
            if (Envelope)
                place(loads->SpanMaxHogBM().LdPos);
        }
        if (loads->IsLHCantBeam())
            place(loads->CantMax(true, true).pos);
        if (loads->IsRHCantBeam() || loads->IsCantOnly())
            place(loads->CantMax(false, true).pos);
    }
    TChartList& bm = DataList[1];
    TChartList& least = DataList[2];
    for (double x : bmAtX) {
        bm.AddPoint(x, bmAt(x, EnvelopeSide::Max));
        if (Envelope)
            least.AddPoint(x, bmAt(x, EnvelopeSide::Min));
    }

    // The peaks, as the sheet gives them (before the inversion of the moment diagram).
    const auto peakOf = [&](int series, bool greatest) {
        const TChartList& l = DataList[static_cast<std::size_t>(series)];
        const TChartPoint* best = nullptr;
        for (const auto& [key, p] : l.Points())
            if (!best || (greatest ? p->Value > best->Value : p->Value < best->Value))
                best = p.get();
        if (!best || best->Value == 0.0 || (greatest ? best->Value < 0.0 : best->Value > 0.0))
            return;
        const double v = best->Value;
        Peaks.push_back({series, best->Dist, v, PeakText(loads, series == 0, v)});
    };
    peakOf(0, true);
    peakOf(0, false);
    peakOf(1, true);
    peakOf(Envelope ? 2 : 1, false);

    if (SettingFlag(cfgInvertBMDiag))
        for (TChartList* l : {&bm, &least})
            for (const auto& [key, p] : l->Points())
                p->Value = -p->Value;
    sf.CalcMinMax();
    bm.CalcMinMax();
    least.CalcMinMax();
    ScaleY();
}

void TBMSFDiag::RecalcPointXY()
{
    SFPoints = PixelPoints(DataList[0]);
    BMPoints = PixelPoints(DataList[1]);
    BMLeastPoints = PixelPoints(DataList[2]);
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
    SetPen(DataList[2].LineColor, ops.BMLineWidth, Qt::DashLine);
    DrawPolyline(*Cnv, BMLeastPoints);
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
    // The peaks' values beside them: above a positive ordinate as drawn, below a negative one.
    const bool inverted = SettingFlag(cfgInvertBMDiag);
    SetSolidBrush(Background);
    for (const Peak& pk : Peaks) {
        const double drawn = pk.series == 0 || !inverted ? pk.value : -pk.value;
        SetFontColour(DataList[static_cast<std::size_t>(pk.series)].LineColor);
        const QPoint at = PixelOf(pk.x, drawn);
        TextAt(at + QPoint(0, drawn >= 0.0 ? -2 : 2), drawn >= 0.0 ? 0 : 4, pk.text);
    }
    SetFontColour(ChartOps().LegendFont.colour);
}

} // namespace vt
