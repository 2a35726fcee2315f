/*
 * Turns a beam's load results into a picture in three stages. FillSeries copies the total, dead
 * and live points and the point loads out of the beam, RecalcPointXY converts them to pixel
 * outlines, and DrawSeries and DrawAfterAxes paint from those outlines and the point load list.
 * The series order 0 total, 1 dead, 2 live is shared by all stages, so a change to it must be made
 * in each. The reactions are not copied but read from the beam at drawing time.
 */
#include "loads/LoadDiag.h"

#include "core/MainLink.h"
#include "loads/BeamData.h"
#include "loads/CustomBeam.h"
#include "loads/DiagramOptions.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace vt
{

TLoadDiag::TLoadDiag(int xId, const QRect& rect, QPainter* canvas) : TBaseChart(canvas)
{
    DataList[0].Caption = QStringLiteral("Total kN");
    DataList[0].SeriesType = stFill;
    DataList[1].Caption = QStringLiteral("Dead");
    DataList[1].SeriesType = stRgnB;
    DataList[2].Caption = QStringLiteral("Live");
    DataList[2].SeriesType = stRgnF;
    Background = ChartOps().LoadBackColour;
    TopMarg = 2;
    BottomMarg = 3;
    Start(rect, xId);
}

// Called at the start of each DrawSeries, so the colours follow the options record in force at
// that moment, not the one the chart was built under.
void TLoadDiag::SetColors()
{
    const ChartOptions& ops = ChartOps();
    DataList[0].LineColor = ops.TotalFillColour;
    DataList[1].LineColor = ops.DeadHatchColour;
    DataList[2].LineColor = ops.LiveHatchColour;
    Background = ops.LoadBackColour;
}

// CantOnly is set by FillSeries, so the wording is right once the data have been read.
QString TLoadDiag::GetTitle()
{
    return (CantOnly ? QStringLiteral("Cantilever") : QStringLiteral("Beam")) +
           QStringLiteral(" loading (unfactored)");
}

bool TLoadDiag::GetPrintWithLoads()
{
    return SendToMain(Msg::wmGetBeamPrintLoadDiag, FId) != 0;
}

void TLoadDiag::SetPrintWithLoadsImpl(bool prt)
{
    SendToMain(Msg::wmSetPrintLoadDiagram, FId, prt ? 1 : 0);
}

// The lists are emptied before the item is looked up, so an id that is not a beam leaves no points
// of an earlier one.
void TLoadDiag::FillSeries()
{
    for (TChartList& l : DataList)
        l.ClearPoints();
    PLList.ClearPoints();
    auto* beam = dynamic_cast<TCustomBeam*>(GetItemById(FId));
    if (FId <= 0 || !beam)
        return;
    // An edited beam is redone before its point lists are read.
    if (beam->Edited())
        beam->RedoAll();
    TBeamLoadList& list = beam->Loads();
    Span = GetBeamSpanById(FId);
    CantR1Span = static_cast<float>(list.LHCantLen());
    CantR2Span = static_cast<float>(list.RHCantLen());
    // A NaN length fails every comparison, so it is tested by itself and gets the wider margin of
    // a right cantilever.
    RightMarg = (CantR2Span > 0.0f || std::isnan(CantR2Span)) ? 4 : 3;
    TSpan = Span + CantR1Span + CantR2Span;
    DeadLive = true;
    CantOnly = list.IsCantOnly();
    // Same order as DataList: the loop pairs them by index.
    const TChartDataList* sources[3] = {&beam->AllPoints(), &beam->DeadPoints(), &beam->LivePoints()};
    for (int s = 0; s < 3; ++s) {
        for (const auto& [key, p] : sources[s]->Points())
            DataList[static_cast<std::size_t>(s)].AddPoint(p->Dist, p->Value);
        DataList[static_cast<std::size_t>(s)].CalcMinMax();
    }
    for (const auto& [key, p] : beam->PLPoints().Points())
        if (const auto* m = dynamic_cast<const TChartPLPoint*>(p.get()))
            PLList.AddPLPoint(*m);
    RecalcPointXY();
}

void TLoadDiag::RecalcPointXY()
{
    ScaleY();
    TLPoints = PixelPoints(DataList[0]);
    DLPoints = PixelPoints(DataList[1]);
    // The imposed band: the total outline, back along the dead one.
    LLPoints = TLPoints;
    // The dead points go in backwards so that the outline runs round the band without crossing
    // itself: T1 T2 T3, then D3 D2 D1.
    LLPoints.insert(LLPoints.end(), DLPoints.rbegin(), DLPoints.rend());
}

void TLoadDiag::Hatch(const std::vector<QPoint>& outline, Colour colour, bool forward)
{
    const ChartOptions& ops = ChartOps();
    // At least 1, because the hatch step is a multiple of it: a step of 0 would divide by zero
    // below and leave the loop without an end.
    const int w = std::max(1, ops.SFLineWidth);
    const QPolygon poly(QList<QPoint>(outline.begin(), outline.end()));
    SetPen(colour, w, Qt::DotLine);
    Cnv->setBrush(Qt::NoBrush);
    Cnv->drawPolygon(poly);
    QPainterPath clip;
    clip.addPolygon(poly);
    clip.closeSubpath();
    clip.setFillRule(Qt::OddEvenFill);
    // The clip confines the slanted lines to the outline; restore() lifts it again for whatever is
    // drawn next.
    Cnv->save();
    Cnv->setClipPath(clip);
    SetPen(colour, w);
    const int base = Base();
    const int depth = base - Peak;
    // One line per step over the pixels the outline can touch inside the chart, never over the
    // whole (possibly far wider) extent of the loads: the work is bounded by the chart's width.
    const QRect box = poly.boundingRect();
    const int step = 10 * w;
    // Each line runs depth pixels to the right as it crosses the chart's height, so one that
    // starts up to depth left of the box can still pass through it.
    const long long lo = std::max<long long>({StartX, x1, box.left()}) - std::max(depth, 0);
    const long long hi = std::min<long long>({EndX, x2, box.right() + 1});
    // Keep the lines on the same 10-pixel grid from StartX - depth as an unclipped hatch.
    const long long first = StartX - depth;
    long long start = first;
    if (lo > first)
        start = first + (lo - first) / step * step;
    for (long long xl = start; xl < hi; xl += step) {
        const int x = static_cast<int>(xl);
        if (forward)
            Cnv->drawLine(x, base, x + depth, Peak); // "/"
        else
            Cnv->drawLine(x, Peak, x + depth, base); // "\"
    }
    Cnv->restore();
    SetPen(clBlack, 1);
}

void TLoadDiag::DrawSeries()
{
    SetColors();
    if (!Cnv->isActive())
        return;
    if (!TLPoints.empty()) {
        // The outline keeps the grid's pen: aqua, 1 pixel.
        QPen pen(QColor(0, 255, 255));
        pen.setWidth(1);
        Cnv->setPen(pen);
        Cnv->setBrush(ToQColor(DataList[0].LineColor));
        Cnv->drawPolygon(QPolygon(QList<QPoint>(TLPoints.begin(), TLPoints.end())));
    }
    if (!DLPoints.empty())
        Hatch(DLPoints, DataList[1].LineColor, false);
    // LLPoints is built from the other two outlines and can be filled without any live load, so
    // the live series itself is asked too.
    if (DataList[2].Count() > 0 && !LLPoints.empty())
        Hatch(LLPoints, DataList[2].LineColor, true);
}

void TLoadDiag::DrawAfterAxes()
{
    if (FId == 0 || !Cnv->isActive())
        return;
    DrawGrid();
    SetChartFont(0);
    SetSolidBrush(Background);
    const ChartOptions& ops = ChartOps();
    SetPen(clBlack, ops.SFLineWidth);
    const int h = TextHtLegend;
    // Point loads, standing on the distributed load under them.
    for (const auto& [key, p] : PLList.Points()) {
        const auto* m = dynamic_cast<const TChartPLPoint*>(p.get());
        if (!m)
            continue;
        // The foot of the arrow is raised by the distributed load at that point: with OrigY 300,
        // DLTot 10 and PixY 4 it stands at y 260.
        const QPoint at(OrigX + ChartRound(m->Dist * PixX), OrigY - ChartRound(m->DLTot * PixY));
        // Either a positive total or a positive dead and live sum points the arrow down, and so
        // does NaN; the rest point up.
        const bool down = m->PLTot > 0.0 || m->PLDead + m->PLLive > 0.0 || std::isnan(m->PLTot) ||
                          std::isnan(m->PLDead + m->PLLive);
        QPoint t = down ? DrawDownArrow(at) : DrawUpArrow(at);
        // Moves t one text line after each label, up for a positive value and down for a negative
        // one, so the next label does not overprint it. Zero values take no line.
        auto label = [&](double v, const QString& suffix) {
            if (v == 0.0)
                return;
            TextAt(t, 0, FixedText(2, v) + suffix);
            if (v > 0.0)
                t.ry() -= h;
            else if (v < 0.0)
                t.ry() += h;
        };
        label(m->PLTot, QString());
        label(m->PLLive, QStringLiteral(" (L)"));
        label(m->PLDead, QStringLiteral(" (D)"));
    }
    // The unfactored reactions.
    auto* beam = dynamic_cast<TCustomBeam*>(GetItemById(FId));
    if (!beam)
        return;
    TBeamLoadList& list = beam->Loads();
    const int wD = TextWidth(QStringLiteral("D"));
    const int wL = TextWidth(QStringLiteral("L"));
    const int wUnit = TextWidth(QStringLiteral(".99 (D)"));
    QPoint t = DrawUpArrow(QPoint(R1X, OrigY));
    t.rx() += wUnit;
    TextAt(t, 6, FixedText(2, list.R1UnfAllDeadLoads()) + QStringLiteral(" (D)"));
    // One line lower, shifted by the difference in width between "L" and "D" to make up for the
    // unequal suffixes.
    t += QPoint(wL - wD, h);
    TextAt(t, 6, FixedText(2, list.R1UnfAllLiveLoads()) + QStringLiteral(" (L)"));
    // A cantilever on its own has no second support, so R2 is left out.
    if (list.IsBeam()) {
        t = DrawUpArrow(QPoint(R2X, OrigY));
        t.rx() += wUnit;
        const int limit = x2 - TextWidth(QStringLiteral("x"));
        // Pulls the label back from the chart's right edge in steps of 5: with a limit of 394, an
        // x of 403 becomes 398, then 393.
        while (t.x() > limit)
            t.rx() -= 5;
        TextAt(t, 5, FixedText(2, list.R2UnfAllDeadLoads()) + QStringLiteral(" (D)"));
        t += QPoint(wL - wD, h);
        TextAt(t, 5, FixedText(2, list.R2UnfAllLiveLoads()) + QStringLiteral(" (L)"));
    }
}

} // namespace vt
