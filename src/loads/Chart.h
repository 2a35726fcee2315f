#pragma once

// The base of the beam diagrams: up to three data series and a list of point-load markers drawn on a
// caller's painter inside a rectangle, with a value scale fitted to the data, a dotted grid, axes
// with value and position ticks, a legend box, a title and a border. TLoadDiag and TBMSFDiag
// (LoadDiag.h, BMSFDiag.h) supply the data, the colours, the series drawing and the title.
//
// Coordinates: positions in m from R1 (negative on the left cantilever, beyond the span on the right
// one); pixels are integers on the painter with y growing downwards; values are kN/m, kN or kNm.
// Fonts are sized in pixels (1 point = 4/3 pixel), so a diagram keeps its proportions on the screen,
// on a picture and on a printed page whatever the device's resolution. Colours, pen widths and fonts
// come from the record in force, ChartOps() (DiagramOptions.h).
//
// Points whose value is not finite are left out of their series, so the scale and step search see
// finite numbers only; a diagram with no usable points draws its frame, axes and title.

#include "core/Colours.h"
#include "loads/AnalysisTable.h"

#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <vector>

class QPainter;

namespace vt
{

enum TSeriesType { stFill, stLine, stRgnH, stRgnV, stRgnF, stRgnB, stRgnCross, stRgnDiagCross };

// One series: points kept in position order by the key of TChartDataList (x + 500 with 4 decimals),
// so two points closer than 0.0001 m share one entry (the later value wins).
class TChartList
{
public:
    TSeriesType SeriesType = stLine;
    float MinV = 0.0f;
    float MaxV = 0.0f;
    Colour LineColor = clBlack;
    QString Caption;

    // A point at x: replaces the value of a point with the same key, else adds one. A position or
    // value that is not finite is not added.
    void AddPoint(double x, double y);
    // Copies the marker's six values into the marker with the key of its Dist, or into a new one.
    void AddPLPoint(const TChartPLPoint& p);
    // MinV <= 0 <= MaxV over the points.
    void CalcMinMax();
    void ClearPoints();

    int Count() const { return static_cast<int>(fPoints.size()); }
    // The points in position order.
    const std::map<ChartPointKey, std::unique_ptr<TChartPoint>>& Points() const { return fPoints; }

private:
    std::map<ChartPointKey, std::unique_ptr<TChartPoint>> fPoints;
};

class TBaseChart
{
public:
    // Draws on `canvas` (not owned; a null canvas is a programming error "Chart canvas not
    // assigned"). The kinds finish their construction with Start.
    explicit TBaseChart(QPainter* canvas);
    virtual ~TBaseChart();
    TBaseChart(const TBaseChart&) = delete;
    TBaseChart& operator=(const TBaseChart&) = delete;

    // Paints the whole diagram from the series and pixel points as they stand.
    void Draw();
    // A new item: refills the series and recomputes the pixel points.
    void SetId(int id);
    int Id() const { return FId; }
    // Fits the value scale, the margins and the plot height to the data.
    void ScaleY();
    // The painter the diagram draws on from now on (not owned, not null).
    void SetCanvas(QPainter* canvas);

    int Width() const { return FWidth; }
    void SetWidth(int v); // recomputes the horizontal layout
    int Height() const { return FHeight; }
    void SetHeight(int v); // recomputes the vertical layout
    int Base();
    bool PrintWithLoads() { return GetPrintWithLoads(); }
    void SetPrintWithLoads(bool prt) { SetPrintWithLoadsImpl(prt); }

    virtual void FillSeries() = 0;
    virtual void RecalcPointXY() = 0;
    virtual QString GetTitle() = 0;

    // 1, 2, 5, 10, 20, 50, ... : the step after s (1 from 0 or less).
    static int NextStep(int s);

    // --- layout as computed (read by tests and the windows) ---
    bool CantOnly = false;
    int TextHtLegend = 0, TextHtTitle = 0, TXW = 0;
    int MaxY = 0, MinY = 0, XStep = 0, YStep = 0;
    int OrigX = 0, OrigY = 0, R1X = 0, R2X = 0, StartX = 0, EndX = 0, Peak = 0;
    float PixX = 0.0f, PixY = 0.0f;
    float Span = 0.0f, CantR1Span = 0.0f, CantR2Span = 0.0f, TSpan = 0.0f;
    int LeftMarg = 4, RightMarg = 3, TopMarg = 2, BottomMarg = 3;
    QPoint LegendTL, LegendBR, CaptionTL;
    int CaptionCount = 0, MaxCaptionWidth = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int ArrOffset = 0, TextVOff = 0;
    Colour Background = clWhite;
    bool DeadLive = false;
    // Series 1 to 3 are DataList[0..2].
    std::array<TChartList, 3> DataList;
    TChartList PLList;

protected:
    virtual int GetBase() = 0;
    virtual void DrawSeries() = 0;
    virtual void DrawAfterAxes() {}
    virtual void DrawAfterLegend() {}
    virtual void SetColors() = 0;
    virtual bool GetPrintWithLoads() = 0;
    virtual void SetPrintWithLoadsImpl(bool prt) = 0;

    // The rectangle and the item: the layout, then SetId (called last by each kind's constructor).
    void Start(const QRect& rect, int id);
    // 0 legend font, 1 title font: the painter's font for the diagram's width.
    void SetChartFont(int kind);
    // Text with P as the reference point of `placement` 0..7 (bottom centre, bottom left, bottom
    // left half a line lower, top left, top centre, top right, bottom right half a line lower,
    // bottom right); negative coordinates become 0. With a solid brush the text stands on it.
    void TextAt(QPoint p, int placement, const QString& text);
    QPoint DrawUpArrow(QPoint p);
    QPoint DrawDownArrow(QPoint p);
    void LayoutLegend();
    void DrawLegend();
    void DrawGrid();
    void DrawAxes();
    void DrawBorder();
    void DrawTitle();

    // The pixel point of a chart point.
    QPoint PixelOf(double dist, double value) const;
    std::vector<QPoint> PixelPoints(const TChartList& list) const;

    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    void SetPen(Colour c, int width, Qt::PenStyle style = Qt::SolidLine);
    void SetSolidBrush(Colour c);
    void SetFontColour(Colour c) { fFontColour = c; }

    QPainter* Cnv = nullptr;
    int FId = 0;
    int FHeight = 0, FWidth = 0;

private:
    QFontMetrics Metrics() const;
    int fBase = 0;
    QFont fFont;
    Colour fFontColour = clBlack;
    bool fSolidBrush = false;
    Colour fBrushColour = clWhite;
};

// Rnd of the diagrams: nearest integer, halves to the even neighbour; values beyond the int range
// are held at its ends and a value that is not a number gives 0.
int ChartRound(double v);

} // namespace vt
