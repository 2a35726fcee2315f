#include "steelbeam/WebOpeningDrawing.h"

#include "core/Canvas.h"
#include "core/DrawPrims.h"
#include "core/Fonts.h"
#include "core/MessageBoxes.h"
#include "core/NumberText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "loads/BeamLoadList.h"
#include "project/StlSection.h"
#include "steelbeam/WebOpening.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <exception>

namespace vt
{

namespace
{

QString errorText(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// Rounds to the nearest integer, halves to even; held within +-2^30 (far beyond any picture), a
// value that is not a number giving 0.
int roundEven(double x)
{
    constexpr double kMost = 1 << 30;
    if (!(std::fabs(x) <= kMost))
        return std::isnan(x) ? 0 : (x < 0 ? -(1 << 30) : 1 << 30);
    return static_cast<int>(std::nearbyint(x));
}

// True when the beam can be drawn: a span and a section depth that are numbers above 0 (a span
// that could not be read is not a number, and nothing is drawn from it).
bool drawable(double span, double D)
{
    return std::isfinite(span) && span > 0 && std::isfinite(D) && D > 0;
}

struct Scale {
    double s = 1;
    int x0 = 0, y0 = 0;
    int X(double mm) const { return roundEven(mm * s) + x0; }
    int Y(double mm) const { return roundEven(mm * s) + y0; }
};

// Below the beam stand a row of labels (the openings' sizes, R1 and R2) one text height down, then
// one dimension line per opening: rows of (space − h) / (Count + 1). A dimension's label is
// centred on its line, so a row must be at least two text heights for the labels above it and the
// rows of the labels to stay apart: the space takes 2·Count + 3 text heights.
int LabelRowsNeeded(int count)
{
    return 2 * count + 3;
}

// The labels' font at the pixel size the beam's depth gives (a quarter of it), made smaller when
// the rows under the beam would not hold its text height.
QFont LabelFont(const QFont& base, QPaintDevice* device, int beamDepthPx, int spaceBelow, int count)
{
    QFont f = base;
    int px = std::max(1, beamDepthPx / 4);
    f.setPixelSize(px);
    const int most = spaceBelow / LabelRowsNeeded(count);
    while (px > 6 && QFontMetrics(f, device).height() > most)
        f.setPixelSize(--px);
    return f;
}

} // namespace

void DrawOpenings(TBaseHoleList& list, QPainter& painter, const QRect& rect, bool)
{
    try {
        Canvas cnv(painter);
        const TStlSection& sec = list.StlSec();
        const double D = sec.Depth, T = sec.FlangeT, r = sec.RootRad;
        const double span = list.Loads ? list.Loads->Span() : 0;
        const int count = list.Count();
        if (!drawable(span, D) || rect.width() <= 0 || rect.height() <= 0)
            return;
        Scale sc;
        const double sx = rect.width() / (span * 1000 + 400);
        const double sy = rect.height() / ((0.15 * count + 1) * D + 100);
        if (!(sy <= sx)) {
            sc.s = sx;
            sc.x0 = rect.left() + roundEven(200 * sc.s);
        } else {
            sc.s = sy;
            sc.x0 = rect.left() + roundEven((rect.width() - sc.s * span * 1000) / 2);
        }
        sc.y0 = rect.top() + roundEven(0.25 * D * sc.s);

        QFont font = painter.font();
        ApplySettingFont(cfgConnDwgFont, &font);
        const int dimPen = DrawingPenWidth(painter);
        cnv.setFont(font);
        cnv.setPenWidth(1);
        const Colour E = DrawingColour(5); // beam flange edge
        const Colour F = DrawingColour(6); // beam face
        int h = 0;
        int rowH = 0;
        try {
            cnv.setBrushColour(F);
            cnv.setPenColour(DarkenColor(F, 5));
            const QFont labels = LabelFont(font, painter.device(), std::abs(sc.Y(D) - sc.Y(0)),
                                           rect.bottom() - sc.Y(D), count);
            cnv.setFont(labels);
            cnv.rectangle(sc.X(-100), sc.Y(T), sc.X(span * 1000 + 100), sc.Y(D - T));
            cnv.setPenStyle(Qt::DashDotLine);
            cnv.line(sc.X(0), sc.Y(T), sc.X(0), sc.Y(D - T));
            cnv.line(sc.X(span * 1000), sc.Y(T), sc.X(span * 1000), sc.Y(D - T));
            cnv.setPenStyle(Qt::SolidLine);
            cnv.setBrushColour(E);
            cnv.setPenColour(DarkenColor(E, 3));
            cnv.rectangle(sc.X(-100), sc.Y(0), sc.X(span * 1000 + 100), sc.Y(T));
            cnv.rectangle(sc.X(-100), sc.Y(D - T), sc.X(span * 1000 + 100), sc.Y(D));
            FillGradientRect(cnv, sc.X(-100), sc.Y(T) - 1, sc.X(span * 1000 + 100), sc.Y(T + r), E, F, true);
            FillGradientRect(cnv, sc.X(-100), sc.Y(D - T - r), sc.X(span * 1000 + 100), sc.Y(D - T), F, E,
                             true);
            h = cnv.textHeight(QStringLiteral("X"));
            cnv.setBrushStyle(Qt::NoBrush);
            cnv.setTextAlign(TA_CENTER | TA_TOP);
            const int labelY = sc.Y(D) + h + h / 4;
            cnv.textOut(sc.X(0), labelY, QStringLiteral("R1"));
            cnv.textOut(sc.X(span * 1000), labelY, QStringLiteral("R2"));
            rowH = (rect.bottom() - (sc.Y(D) + h)) / (count + 1);
        } catch (const std::exception& e) {
            ShowTaskMessage(QStringLiteral("Error"), QStringLiteral("Error drawing steel beam openings"),
                            errorText(e));
        }
        for (int i = 0; i < count; ++i) {
            try {
                const TBaseHole& o = *list.GetHole(i);
                // Openings that leave one hole in the web are drawn once, as that hole, by the first.
                if (!o.Leads())
                    continue;
                const THolePosData& p = o.DrawnData(); // as checked, with the tee depths of the check
                const int a = roundEven(1000.0 * p.x1);
                const int b = a + p.Len;
                const int top = roundEven(T + o.TeeStemLenAct.t);
                const int bottom = top + p.Ht;
                cnv.setBrushStyle(Qt::SolidPattern);
                cnv.setBrushColour(LightenColor(E, 8));
                cnv.setPenColour(DarkenColor(F, 5));
                cnv.rectangle(sc.X(a), sc.Y(top), sc.X(b), sc.Y(bottom));
                cnv.setBrushColour(clWhite);
                cnv.setTextAlign(TA_CENTER | TA_TOP);
                const int cx = (sc.X(a) + sc.X(b)) / 2;
                const int cy = (sc.Y(top) + sc.Y(bottom)) / 2;
                QString number = QString::number(i + 1);
                if (!o.Together.empty()) {
                    // "1+2": the numbers of the openings it holds, by number.
                    number = o.TogetherNumbers();
                    number.replace(QStringLiteral(" and "), QStringLiteral("+"));
                    number.replace(QStringLiteral(", "), QStringLiteral("+"));
                }
                cnv.textOut(cx, cy - cnv.ascent() / 2, number);
                cnv.textOut(cx, sc.Y(D) + h,
                            QString::number(p.Len) + QLatin1Char('x') + QString::number(p.Ht));
                DrawHorzDimension(cnv, sc.X(0), sc.X(a), sc.Y(D) + h + roundEven((i + 1) * rowH), dimPen,
                                  FloatToStrDP(0, false, 1000.0 * p.x1) + QLatin1Char(' '), TA_CENTER);
                if (o.fStiffCount > 0) {
                    cnv.setBrushColour(E);
                    cnv.setPenColour(DarkenColor(E, 3));
                    const auto stiffener = [&](int y1, int y2) {
                        int Y1 = sc.Y(y1), Y2 = sc.Y(y2);
                        if (Y1 == Y2)
                            ++Y2;
                        cnv.rectangle(sc.X(a - o.lweld), Y1, sc.X(b + o.lweld), Y2);
                    };
                    stiffener(top - 8 - o.fStiffThk, top - 8);
                    stiffener(bottom + 8, bottom + 8 + o.fStiffThk);
                }
            } catch (const std::exception& e) {
                ShowTaskMessage(QStringLiteral("Error"), QStringLiteral("Error drawing steel beam opening"),
                                errorText(e));
            }
        }
        cnv.setFont(font);
        cnv.setBrushStyle(Qt::NoBrush);
        cnv.setPenStyle(Qt::SolidLine);
        cnv.setPenWidth(2);
        cnv.setPenColour(RGBColour(192, 192, 192));
        cnv.rectangle(rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1);
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Error"), QStringLiteral("Error drawing steel beam openings"),
                        errorText(e));
    }
}

int DiagramHeight(TBaseHoleList& list, QPainter& painter, int width, double factor)
{
    Canvas cnv(painter);
    const double D = list.StlSec().Depth;
    const double span = list.Loads ? list.Loads->Span() : 0;
    const int h = cnv.textHeight(QStringLiteral("X"));
    const int count = list.Count();
    if (!drawable(span, D))
        return 1; // nothing is drawn
    const int least = roundEven(width * 1.5 * D / (span * 1000 + 400) + h * (count + 1) * factor);
    // Room for the label rows at the size the drawing gives them: the beam and the space above it
    // take 1.25 D at the scale of the width, the rows below it LabelRowsNeeded text heights.
    const double s = width / (span * 1000 + 400);
    if (!(s > 0) || !std::isfinite(s))
        return least;
    QFont font = painter.font();
    ApplySettingFont(cfgConnDwgFont, &font);
    font.setPixelSize(std::max(1, roundEven(D * s) / 4));
    const int labelH = QFontMetrics(font, painter.device()).height();
    const int needed = roundEven(0.25 * D * s) + roundEven(D * s) + LabelRowsNeeded(count) * labelH + 2;
    return std::max(least, needed);
}

std::unique_ptr<TJPEG> BeamOpeningJPEG(TBaseHoleList& list, TBMPRect r)
{
    auto jpeg = std::make_unique<TJPEG>();
    if (!drawable(list.Loads ? list.Loads->Span() : 0, list.StlSec().Depth))
        return jpeg; // empty: no picture
    try {
        const int w = std::max<int>(1, r.Width);
        QImage probe(w, 1, QImage::Format_RGB32);
        int height = 1;
        {
            QPainter p(&probe);
            QFont f = p.font();
            f.setPointSize(10);
            p.setFont(f);
            height = std::max(1, DiagramHeight(list, p, w, 1.5));
        }
        QImage img(w, height, QImage::Format_RGB32);
        img.fill(Qt::white);
        {
            QPainter p(&img);
            QFont f = p.font();
            f.setPointSize(10);
            p.setFont(f);
            DrawOpenings(list, p, QRect(0, 0, w, height), true);
        }
        *jpeg = EncodeJpeg(img);
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Error"), QStringLiteral("Beam opening JPEG error: ") + errorText(e));
    }
    return jpeg;
}

} // namespace vt
