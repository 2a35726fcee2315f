#include "loads/Chart.h"

#include "core/SettingIds.h"
#include "core/Settings.h"
#include "loads/DiagramOptions.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace vt
{

int ChartRound(double v)
{
    if (std::isnan(v))
        return 0;
    constexpr double lim = 1.0e9;
    v = std::clamp(v, -lim, lim);
    return static_cast<int>(std::nearbyint(v)); // default rounding: nearest, ties to even
}

namespace
{

// Integer division truncated toward zero, as "div".
int Div(int a, int b)
{
    return b == 0 ? 0 : a / b;
}

// Position ticks stop here (m): a member length typed far too large would otherwise ask for
// millions of ticks.
constexpr int kMaxTickPos = 10000;

int PointsToPixels(int points)
{
    return std::max(1, ChartRound(points * 4.0 / 3.0));
}

// A value as the program writes it on the axes: a whole number.
QString IntText(int v)
{
    return QString::number(v);
}

} // namespace

// ---- TChartList ---------------------------------------------------------------------------------------

void TChartList::AddPoint(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    const ChartPointKey key(x);
    auto it = fPoints.find(key);
    if (it != fPoints.end()) {
        it->second->Dist = x;
        it->second->Value = y;
        return;
    }
    auto p = std::make_unique<TChartPoint>();
    p->Dist = x;
    p->Value = y;
    fPoints.emplace(key, std::move(p));
}

void TChartList::AddPLPoint(const TChartPLPoint& p)
{
    if (!std::isfinite(p.Dist))
        return;
    const ChartPointKey key(p.Dist);
    auto it = fPoints.find(key);
    TChartPLPoint* m = nullptr;
    if (it != fPoints.end()) {
        m = dynamic_cast<TChartPLPoint*>(it->second.get());
        if (!m) {
            it->second = std::make_unique<TChartPLPoint>();
            m = static_cast<TChartPLPoint*>(it->second.get());
        }
    } else {
        auto n = std::make_unique<TChartPLPoint>();
        m = n.get();
        fPoints.emplace(key, std::move(n));
    }
    m->Dist = p.Dist;
    m->Value = p.Value;
    m->PLDead = p.PLDead;
    m->PLLive = p.PLLive;
    m->PLTot = p.PLTot;
    m->DLTot = p.DLTot;
}

void TChartList::CalcMinMax()
{
    MinV = 0.0f;
    MaxV = 0.0f;
    for (const auto& [key, p] : fPoints) {
        const float v = static_cast<float>(p->Value);
        if (!std::isfinite(v))
            continue;
        MaxV = std::max(MaxV, v);
        MinV = std::min(MinV, v);
    }
}

void TChartList::ClearPoints()
{
    fPoints.clear();
    MinV = 0.0f;
    MaxV = 0.0f;
}

// ---- TBaseChart: construction and properties
// ---------------------------------------------------------------

TBaseChart::TBaseChart(QPainter* canvas) : Cnv(canvas)
{
    if (!canvas)
        throw std::logic_error("Chart canvas not assigned");
}

void TBaseChart::Start(const QRect& rect, int id)
{
    x1 = rect.left();
    y1 = rect.top();
    SetWidth(rect.width());
    SetHeight(rect.height());
    SetId(id);
}

TBaseChart::~TBaseChart() = default;

void TBaseChart::SetCanvas(QPainter* canvas)
{
    if (!canvas)
        throw std::logic_error("Chart canvas not assigned");
    Cnv = canvas;
}

void TBaseChart::SetId(int id)
{
    if (id == FId)
        return;
    FId = id;
    FillSeries();
    RecalcPointXY();
    RecalcPointXY();
}

int TBaseChart::Base()
{
    if (fBase == 0)
        fBase = GetBase();
    return fBase;
}

int TBaseChart::NextStep(int s)
{
    int m = s;
    int c = 1;
    while (m >= 10) {
        c *= 10;
        m /= 10;
    }
    if (m <= 0)
        return c;
    if (m == 1)
        return 2 * c;
    if (m <= 4)
        return 5 * c;
    return 10 * c;
}

// ---- fonts and text ---------------------------------------------------------------------------------------

QFontMetrics TBaseChart::Metrics() const
{
    if (Cnv && Cnv->isActive() && Cnv->device())
        return QFontMetrics(fFont, Cnv->device());
    return QFontMetrics(fFont);
}

int TBaseChart::TextWidth(const QString& text) const
{
    return Metrics().horizontalAdvance(text);
}

int TBaseChart::TextHeight(const QString&) const
{
    return Metrics().height();
}

void TBaseChart::SetChartFont(int kind)
{
    const ChartOptions& ops = ChartOps();
    const DiagramFont& df = kind == 0 ? ops.LegendFont : ops.TitleFont;
    fFont = df.font;
    fFontColour = df.colour;
    auto avgWidth = [this](int size) {
        fFont.setPixelSize(PointsToPixels(size));
        return Metrics().averageCharWidth();
    };
    int size = 0;
    if (kind == 0) {
        size = std::max(Div(FWidth, 80), 10);
        while (avgWidth(size) > Div(FWidth, 80) && size > 6)
            --size;
    } else {
        size = std::max(Div(FWidth, 50), 14);
        while (avgWidth(size) > Div(FWidth, 52) && size > 6)
            --size;
        const int limit = ChartRound(FWidth * 2.0 / 3.0);
        const QString widest = QStringLiteral("Bending moment and shear force (factored)");
        fFont.setPixelSize(PointsToPixels(size));
        while (TextWidth(widest) > limit && size > 6) {
            --size;
            fFont.setPixelSize(PointsToPixels(size));
        }
    }
    fFont.setPixelSize(PointsToPixels(size));
    if (Cnv->isActive())
        Cnv->setFont(fFont);
}

void TBaseChart::TextAt(QPoint p, int placement, const QString& text)
{
    p.setX(std::max(0, p.x()));
    p.setY(std::max(0, p.y()));
    const QFontMetrics fm = Metrics();
    const int w = fm.horizontalAdvance(text);
    const int h = fm.height();
    int left = p.x();
    int top = p.y();
    const int half = Div(TextHtLegend, 2);
    switch (placement) {
    case 0:
        left = p.x() - w / 2;
        top = p.y() - h;
        break;
    case 1:
        top = p.y() - h;
        break;
    case 2:
        top = p.y() + half - h;
        break;
    case 3:
        break;
    case 4:
        left = p.x() - w / 2;
        break;
    case 5:
        left = p.x() - w;
        break;
    case 6:
        left = p.x() - w;
        top = p.y() + half - h;
        break;
    default:
        left = p.x() - w;
        top = p.y() - h;
        break;
    }
    if (!Cnv->isActive())
        return;
    if (fSolidBrush)
        Cnv->fillRect(QRect(left, top, w, h), ToQColor(fBrushColour));
    const QPen keep = Cnv->pen();
    Cnv->setFont(fFont);
    Cnv->setPen(ToQColor(fFontColour));
    Cnv->drawText(QPoint(left, top + fm.ascent()), text);
    Cnv->setPen(keep);
}

// ---- pens and brushes -------------------------------------------------------------------------------------

void TBaseChart::SetPen(Colour c, int width, Qt::PenStyle style)
{
    QPen pen(ToQColor(c));
    pen.setWidth(std::max(1, width));
    pen.setStyle(style);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (Cnv->isActive())
        Cnv->setPen(pen);
}

void TBaseChart::SetSolidBrush(Colour c)
{
    fSolidBrush = true;
    fBrushColour = c;
    if (Cnv->isActive())
        Cnv->setBrush(ToQColor(c));
}

// ---- layout ---------------------------------------------------------------------------------------------

void TBaseChart::SetWidth(int v)
{
    FWidth = v;
    x2 = x1 + v;
    StartX = x1 + TXW * LeftMarg;
    EndX = x2 - TXW * RightMarg;
    PixX = (TSpan > 0.0f || std::isnan(TSpan)) ? static_cast<float>(EndX - StartX) / TSpan : 0.0f;
    if (!std::isfinite(PixX) || PixX < 0.02f)
        PixX = 0.02f;
    OrigX = StartX + ChartRound(CantR1Span * PixX);
    // The plot never runs past the chart's right edge (the floor on PixX could take it there).
    EndX = std::min(x2, OrigX + ChartRound((Span + CantR2Span) * PixX));
    R1X = OrigX;
    R2X = OrigX + ChartRound(Span * PixX);
    const double c = std::isfinite(TSpan) ? std::ceil(TSpan) : 0.0;
    XStep = c <= 10.0 ? 1 : c <= 20.0 ? 2 : 5;
}

void TBaseChart::SetHeight(int v)
{
    FHeight = v;
    y2 = y1 + v;
    SetChartFont(0);
    TextHtLegend = TextHeight(QStringLiteral("Xy"));
    TXW = TextWidth(QStringLiteral("9"));
    SetChartFont(1);
    TextHtTitle = TextHeight(QStringLiteral("Xy"));
    SetChartFont(0);
    const int h = TextHtLegend;
    fBase = 0;
    Peak = y1 + h * TopMarg;
    PixY = MinY < MaxY ? static_cast<float>(Base() - Peak) / static_cast<float>(MaxY - MinY) : 5.0f;
    OrigY = Base() + ChartRound(MinY * PixY);
    ArrOffset = Div(3 * h, 5);
    TextVOff = Div(h, 2);
}

void TBaseChart::ScaleY()
{
    // 1. The value range over the three series (all finite: see TChartList::AddPoint).
    float hi = 0.0f, lo = 0.0f;
    for (const TChartList& l : DataList) {
        hi = std::max(hi, l.MaxV);
        lo = std::min(lo, l.MinV);
    }
    constexpr float lim = 1.0e8f;
    MaxY = static_cast<int>(std::ceil(std::clamp(hi, 0.0f, lim)));
    MinY = static_cast<int>(std::floor(std::clamp(lo, -lim, 0.0f)));
    // 2.
    SetHeight(FHeight);
    // 3. At most nine steps over the range.
    YStep = 0;
    do
        YStep = NextStep(YStep);
    while ((std::abs(MinY) + std::abs(MaxY)) / YStep > 9);
    // 4. The ends on whole steps.
    if (MinY % YStep != 0)
        MinY = -static_cast<int>(std::ceil(std::abs(MinY) / static_cast<double>(YStep))) * YStep;
    if (MaxY % YStep != 0)
        MaxY = static_cast<int>(std::ceil(MaxY / static_cast<double>(YStep))) * YStep;
    // 5. Room on the left for the value labels.
    SetChartFont(0);
    const int wl = std::max(TextWidth(IntText(MaxY)), TextWidth(IntText(MinY)));
    LeftMarg = TXW > 0 ? (wl + Div(TXW, 2)) / TXW + 2 : 4;
    SetWidth(FWidth);
    // 6. Lower the plot's top in 10-pixel steps until the legend and the point-load labels clear it.
    LayoutLegend();
    const int h = TextHtLegend;
    const int base = Base();
    int top = Peak - 10;
    for (int guard = 0; guard < 100000; ++guard) {
        top += 10;
        PixY = MinY < MaxY ? static_cast<float>(base - top) / static_cast<float>(MaxY - MinY)
                           : static_cast<float>(base - top);
        if (!(PixY >= 0.05f))
            PixY = 0.05f;
        OrigY = base + ChartRound(MinY * PixY);
        if (top >= OrigY - 50)
            break;
        bool meets = false;
        for (const auto& [key, p] : DataList[0].Points()) {
            const int col = OrigX + ChartRound(p->Dist * PixX);
            if (col > LegendTL.x() && OrigY - ChartRound(p->Value * PixY) < LegendBR.y() + Div(h, 2)) {
                meets = true;
                break;
            }
        }
        for (const auto& [key, p] : PLList.Points()) {
            if (meets)
                break;
            const auto* m = dynamic_cast<const TChartPLPoint*>(p.get());
            if (!m)
                continue;
            int y = OrigY - ChartRound(m->DLTot * PixY) - ArrOffset;
            for (double v : {m->PLDead, m->PLLive, m->PLTot})
                if (v != 0.0)
                    y -= h;
            if (y < y1 + Div(h, 3)) {
                meets = true;
            } else if (y < LegendBR.y() + h) {
                const QString t = FixedText(2, m->PLTot + m->PLDead + m->PLLive) + QStringLiteral(" (D)");
                const int col = OrigX + ChartRound(m->Dist * PixX);
                if (col + TextWidth(t) / 2 > LegendTL.x())
                    meets = true;
            }
        }
        if (!meets)
            break;
    }
    // 7. Value labels at least two text heights apart.
    while (2 * h > YStep * PixY && YStep < 1000000000 / 10)
        YStep = NextStep(YStep);
}

QPoint TBaseChart::PixelOf(double dist, double value) const
{
    return QPoint(OrigX + ChartRound(PixX * dist), OrigY - ChartRound(PixY * value));
}

std::vector<QPoint> TBaseChart::PixelPoints(const TChartList& list) const
{
    std::vector<QPoint> pts;
    pts.reserve(list.Points().size());
    for (const auto& [key, p] : list.Points())
        pts.push_back(PixelOf(p->Dist, p->Value));
    return pts;
}

// ---- arrows, legend, grid, axes, border
// ---------------------------------------------------------------------

QPoint TBaseChart::DrawUpArrow(QPoint p)
{
    const int a = ArrOffset;
    const QPoint tail(p.x(), p.y() + 3 * a);
    if (Cnv->isActive()) {
        Cnv->drawLine(p, tail);
        Cnv->drawLine(p, QPoint(p.x() - a / 3, p.y() + a));
        Cnv->drawLine(p, QPoint(p.x() + a / 3, p.y() + a));
    }
    return tail;
}

QPoint TBaseChart::DrawDownArrow(QPoint p)
{
    const int a = ArrOffset;
    const QPoint tail(p.x(), p.y() - 2 * a);
    if (Cnv->isActive()) {
        Cnv->drawLine(p, tail);
        Cnv->drawLine(p, QPoint(p.x() - a / 3, p.y() - a));
        Cnv->drawLine(p, QPoint(p.x() + a / 3, p.y() - a));
    }
    return tail;
}

void TBaseChart::LayoutLegend()
{
    SetChartFont(0);
    const int h = TextHtLegend;
    CaptionCount = 0;
    MaxCaptionWidth = 0;
    for (const TChartList& l : DataList)
        if (l.Count() > 0) {
            ++CaptionCount;
            MaxCaptionWidth = std::max(MaxCaptionWidth, TextWidth(l.Caption));
        }
    LegendTL = QPoint(x2 - MaxCaptionWidth - Div(11 * h, 4), y1 + Div(h, 3));
    LegendBR = QPoint(x2 - Div(h, 2), LegendTL.y() + Div(9 * h, 5) + Div(h * (CaptionCount - 1) * 5, 4));
    CaptionTL = QPoint(LegendTL.x() + Div(h, 2), LegendTL.y() + Div(4 * h, 10));
}

void TBaseChart::DrawLegend()
{
    LayoutLegend();
    const ChartOptions& ops = ChartOps();
    const int h = TextHtLegend;
    SetPen(clBlack, 1);
    SetSolidBrush(Background);
    Cnv->drawRect(QRect(LegendTL, LegendBR - QPoint(1, 1)));
    const Colour legendColour = ops.LegendFont.colour;
    int k = 0;
    for (const TChartList& l : DataList) {
        if (l.Count() == 0)
            continue;
        const int y = CaptionTL.y() + Div(k * h * 5, 4);
        const QPoint capAt(CaptionTL.x() + Div(3 * h, 2), y + Div(h, 2));
        SetPen(l.LineColor, ops.SFLineWidth);
        const QRect square(CaptionTL.x(), y, h, h);
        const int d = Div(h, 6);
        auto X = [&](int i) { return CaptionTL.x() + i * d; };
        auto Y = [&](int i) { return y + i * d; };
        switch (l.SeriesType) {
        case stFill:
            SetFontColour(legendColour);
            TextAt(capAt, 2, l.Caption);
            Cnv->fillRect(square, ToQColor(l.LineColor));
            break;
        case stLine:
            SetFontColour(l.LineColor);
            TextAt(capAt, 2, l.Caption);
            Cnv->drawLine(QPoint(CaptionTL.x(), y + Div(h, 2)), QPoint(CaptionTL.x() + h, y + Div(h, 2)));
            SetPen(clBlack, 1);
            break;
        default:
            SetFontColour(legendColour);
            TextAt(capAt, 2, l.Caption);
            Cnv->setBrush(Qt::NoBrush);
            Cnv->drawRect(square.adjusted(0, 0, -1, -1));
            Cnv->setBrush(ToQColor(Background));
            if (l.SeriesType == stRgnF) {
                for (int kk : {2, 4, 6})
                    Cnv->drawLine(QPoint(X(0), Y(kk)), QPoint(X(kk), Y(0)));
                for (int kk : {2, 4})
                    Cnv->drawLine(QPoint(X(kk), Y(6)), QPoint(X(6), Y(kk)));
            } else if (l.SeriesType == stRgnB) {
                for (int kk : {0, 2, 4})
                    Cnv->drawLine(QPoint(X(0), Y(kk)), QPoint(X(6 - kk), Y(6)));
                for (int kk : {2, 4})
                    Cnv->drawLine(QPoint(X(6 - kk), Y(0)), QPoint(X(6), Y(kk)));
            }
            break;
        }
        ++k;
    }
    SetFontColour(legendColour);
}

void TBaseChart::DrawGrid()
{
    if (!Cnv->isActive())
        return;
    QPen pen(QColor(0, 255, 255));
    pen.setWidth(1);
    pen.setStyle(Qt::DotLine);
    Cnv->setPen(pen);
    const int step = ChartRound(YStep * PixY);
    if (step > 0) {
        int row = OrigY;
        for (int v = YStep; v <= MaxY; v += YStep) {
            row -= step;
            Cnv->drawLine(StartX, row, EndX, row);
        }
        row = OrigY;
        for (int v = -YStep; v >= MinY; v -= YStep) {
            row += step;
            Cnv->drawLine(StartX, row, EndX, row);
        }
    }
    const int top = OrigY - ChartRound(MaxY * PixY);
    const int bottom = OrigY + std::abs(ChartRound(MinY * PixY));
    if (XStep <= 0)
        return;
    for (int p = XStep; p <= Span + CantR2Span + 0.2f && p <= kMaxTickPos; p += XStep) {
        const int col = ChartRound(OrigX + p * PixX);
        Cnv->drawLine(col, top, col, bottom);
    }
    for (int p = XStep; p <= CantR1Span + 0.2f && p <= kMaxTickPos; p += XStep) {
        const int col = ChartRound(OrigX - p * PixX);
        Cnv->drawLine(col, top, col, bottom);
    }
}

void TBaseChart::DrawAxes()
{
    const ChartOptions& ops = ChartOps();
    const int h = TextHtLegend;
    SetPen(clBlack, ops.SFLineWidth);
    SetSolidBrush(Background);
    if (!Cnv->isActive())
        return;
    // 1. The axes.
    Cnv->drawLine(StartX, OrigY, EndX, OrigY);
    const int axisBottom = ChartRound(OrigY - MinY * PixY);
    const int axisTop = ChartRound(OrigY - MaxY * PixY);
    Cnv->drawLine(R1X, axisBottom, R1X, axisTop);
    // 2. Value ticks and labels.
    const int step = ChartRound(YStep * PixY);
    const bool invert = SettingFlag(cfgInvertBMDiag);
    int row = OrigY;
    for (int v = 0; v <= MaxY; v += YStep) {
        Cnv->drawLine(R1X, row, R1X - TXW, row);
        TextAt(QPoint(R1X - TXW, row), 6, IntText(v));
        row -= step;
        if (step <= 0)
            break;
    }
    row = OrigY;
    for (int v = -YStep; v >= MinY && step > 0; v -= YStep) {
        row += step;
        Cnv->drawLine(R1X, row, R1X - TXW, row);
        TextAt(QPoint(R1X - TXW, row), 6, IntText(invert ? std::abs(v) : v));
    }
    // 3. The right-hand support of a beam with a right cantilever.
    if (CantR2Span > 0.0f || std::isnan(CantR2Span)) {
        SetPen(0x808080, Div(ops.SFLineWidth, 3) + 1);
        Cnv->drawLine(R2X, axisBottom, R2X, axisTop);
        SetPen(clBlack, ops.SFLineWidth);
    }
    // 4. Position ticks and labels; none at R1.
    if (XStep <= 0)
        return;
    for (int p = XStep; p <= Span + CantR2Span + 0.2f && p <= kMaxTickPos; p += XStep) {
        const int col = ChartRound(OrigX + p * PixX);
        Cnv->drawLine(col, OrigY, col, OrigY + Div(h, 2));
        TextAt(QPoint(col, OrigY + Div(h, 2)), 4, IntText(p));
    }
    if (CantR1Span > 0.0f || std::isnan(CantR1Span))
        for (int p = XStep; p <= CantR1Span + 0.2f && p <= kMaxTickPos; p += XStep) {
            const int col = ChartRound(OrigX - p * PixX);
            Cnv->drawLine(col, OrigY, col, OrigY + Div(h, 2));
            TextAt(QPoint(col, OrigY + Div(h, 2)), 4, IntText(-p));
        }
}

void TBaseChart::DrawBorder()
{
    const int w = ChartOps().BorderWidth;
    if (w <= 0 || !Cnv->isActive())
        return;
    SetPen(0x808080, w);
    Cnv->setBrush(Qt::NoBrush);
    fSolidBrush = false;
    Cnv->drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TBaseChart::DrawTitle()
{
    SetChartFont(1);
    fSolidBrush = false;
    TextAt(QPoint((x1 + x2) / 2, y2 - Div(TextHtLegend, 2)), 0, GetTitle());
    SetChartFont(0);
}

void TBaseChart::Draw()
{
    if (!Cnv || !Cnv->isActive())
        return;
    Cnv->save();
    Cnv->setRenderHint(QPainter::Antialiasing, false);
    SetChartFont(0);
    fSolidBrush = false;
    SetColors(); // the options in force now, so a change of options shows at the next paint
    Cnv->fillRect(QRect(x1, y1, x2 - x1, y2 - y1), ToQColor(Background));
    DrawGrid();
    DrawSeries();
    DrawAxes();
    DrawAfterAxes();
    DrawLegend();
    fSolidBrush = false;
    DrawAfterLegend();
    DrawBorder();
    Cnv->restore();
}

} // namespace vt
