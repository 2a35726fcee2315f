/*
 * Draws a beam splice to scale through a Canvas, with a side view of the joint on the left and the
 * beam's cross-section on the right. An item number leads to a record and a section fetched from
 * the main program. The record is then tested for a reason not to draw it, a SpliceFrame fixes the
 * scale and origins, and a SplicePainter supplies the parts common to both splice kinds. Later
 * shapes paint over earlier ones, so the order of the drawing steps is part of the result. The
 * returned margins let the caller place things against the picture, as the bitmap routine does
 * with its border.
 */
#include "splices/SpliceDraw.h"

#include "core/Canvas.h"
#include "core/DrawPrims.h"
#include "core/Fonts.h"
#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "platform/Jpeg.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"
#include "splices/BaseSplice.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vt
{

namespace
{

// Drawing colours by number (settings 4054 + k).
constexpr int kSupportSection = 1, kBeamFlangeEdge = 5, kBeamFace = 6, kWeld = 9;
constexpr Colour kGrey = 0x808080; // clGray

// Truncates toward zero rather than rounding, so 12.9 is written as "12". Lengths that can end in
// a half, such as edge distances, go through Trimmed1 instead.
QString Whole(double v)
{
    return QString::number(static_cast<long long>(std::trunc(v)));
}

// One decimal, trailing zeros and a trailing decimal point removed.
QString Trimmed1(double v)
{
    QString s = QString::number(v, 'f', 1);
    // The test for a decimal point keeps the loop from eating the zeros of a whole number: "100.0"
    // becomes "100." and stops there, and the point is removed below to give "100". A value such
    // as 37.5 passes unchanged.
    while (s.contains(QLatin1Char('.')) && s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    return s;
}

// Copies the values out, so the drawing code no longer needs the section object. The lower-case t
// is the web thickness and the capital T the flange thickness; the two differ only in case
// throughout this code.
SpliceSectionDims DimsOf(TBaseStlSection& sec)
{
    SpliceSectionDims d;
    d.D = sec.Depth;
    d.B = sec.Width;
    d.t = sec.WebT;
    d.T = sec.FlangeT;
    d.LongName = sec.LongName();
    return d;
}

bool TooSmall(const QRect& r)
{
    return r.width() < 10 || r.height() < 10;
}

// Extents and location height common to both frames; the rest by the caller.
SpliceFrame Frame(const TBaseSpliceData& d, const SpliceSectionDims& s, const QRect& rect, int border,
                  double E, double V)
{
    SpliceFrame f;
    // The returned frame has valid false and a scale of 0. Rejecting a depth of 0 or less here
    // also keeps a zero height out of the division H / V below.
    if (s.D <= 0 || TooSmall(rect))
        return f;
    // Room for the location is added to the height only: 0.05 D for a stand-alone splice, 0.15 D
    // in total for a beam-owned one, which has two lines. The callers measure Y0 from the bottom,
    // so the extra height opens up above the beam.
    if (d.ShowLocOnDwg) {
        V += 0.05 * s.D;
        if (d.IsBeamOwned())
            V += 0.1 * s.D;
    }
    const int W = rect.width(), H = rect.height();
    // Avoids a division by zero when no width extent is given; the horizontal scale is then
    // exactly 1.
    if (E == 0)
        E = W;
    f.E = E;
    f.V = V;
    const double Sx = W / E, Sy = H / V;
    // The smaller scale wins, so the drawing fits both ways and is centred along the axis with
    // room to spare. For D = 400, B = 200 and an end-plate splice without location, E is 1250 and
    // V is 520. In a 1000 x 600 rectangle Sx is 0.8 and Sy about 1.15, so S is 0.8, the drawing is
    // 416 pixels high and vMargin is 92.
    if (Sy > Sx) {
        f.S = Sx;
        f.hMargin = 0;
        f.vMargin = (H - f.px(V)) / 2;
    } else {
        f.S = Sy;
        f.vMargin = 0;
        f.hMargin = (W - f.px(E)) / 2;
    }
    f.border = border;
    f.valid = f.S > 0;
    return f;
}

// A rectangle's right and bottom in the sense of the drawings (one past the last pixel).
int RightOf(const QRect& r)
{
    // QRect::right() and bottom() give the last pixel inside the rectangle, one less than these
    // sums, so the two must not be mixed in the margin arithmetic.
    return r.left() + r.width();
}
int BottomOf(const QRect& r)
{
    return r.top() + r.height();
}

// Holds what both splice drawings share: the four flange levels in pixels, the pen width and the
// canvas state. It keeps references to the frame, section, rectangle and canvas, so all of them
// must outlive it. Start must run before any text is drawn or PenW is used.
class SplicePainter
{
public:
    SplicePainter(const SpliceFrame& f, const SpliceSectionDims& s, const QRect& r, Canvas& cnv)
        : F(f), Sec(s), R(r), C(cnv), SavedTextArea(cnv.givenTextArea())
    {
        // y grows downwards and is measured from the beam's centre line, so negative distances lie
        // above it. The four levels are the outer and inner faces of the top flange, then the
        // inner and outer faces of the bottom flange.
        yTop = F.Y(-s.D / 2);
        yTopIn = F.Y(-(s.D / 2 - s.T));
        yBotIn = F.Y(s.D / 2 - s.T);
        yBot = F.Y(s.D / 2);
        // Every label, dimension and caption stays inside the drawn frame (within the margins and
        // the border), in the window and in a saved picture alike.
        const int b = std::max(0, F.border);
        // A QRect built from two points includes both of them, hence the - 1 on the right and
        // bottom.
        QRect frame(QPoint(R.left() + F.hMargin + b, R.top() + F.vMargin + b),
                    QPoint(RightOf(R) - F.hMargin - b - 1, BottomOf(R) - F.vMargin - b - 1));
        // A text area already set on the canvas can only be narrowed here, never widened. If
        // nothing is left of the intersection, the earlier area stays in force.
        if (const QRect shown = cnv.textArea(); !shown.isEmpty())
            frame &= shown;
        if (!frame.isEmpty())
            C.setTextArea(frame);
    }
    // Restores the caller's text area however the drawing function is left, including by an
    // exception.
    ~SplicePainter() { C.setTextArea(SavedTextArea); }
    SplicePainter(const SplicePainter&) = delete;
    SplicePainter& operator=(const SplicePainter&) = delete;

    // Pen width of the dimension lines and the drawing font at |H| div 24.
    void Start()
    {
        // LabelBackColour is not a member of this class, so the value set here remains after the
        // painter is gone.
        LabelBackColour = clWhite;
        PenW = DrawingPenWidth(C.painter());
        QFont font = C.font();
        int colour = 0;
        ApplySettingFont(cfgConnDwgFont, &font, &colour);
        // Set after the setting's font has been applied, so the size follows the rectangle and not
        // the setting: a height of 600 gives 25 pixels. The minimum of 1 matters because Qt
        // accepts only pixel sizes above 0.
        font.setPixelSize(std::max(1, std::abs(R.height()) / 24));
        C.setFont(font);
        C.setFontColour(static_cast<Colour>(colour));
        C.setPenStyle(Qt::SolidLine);
        C.setBrushStyle(Qt::SolidPattern);
    }

    // One beam end between x1 and x2 with its break at the outer end; `bandsFromFlange` runs the
    // bands from the flange colour at the flange to the face colour.
    void BeamEnd(int x1, int x2, bool leftEnd, bool bandsFromFlange)
    {
        const Colour face = DrawingColour(kBeamFace);
        const Colour edge = DrawingColour(kBeamFlangeEdge);
        C.setPenWidth(2);
        C.setPenStyle(Qt::SolidLine);
        C.setBrushStyle(Qt::SolidPattern);
        C.setBrushColour(face);
        C.setPenColour(DarkenColor(face, 5));
        C.rectangle(x1, yTopIn, x2, yBotIn);
        C.setBrushColour(edge);
        C.setPenColour(DarkenColor(edge, 3));
        C.rectangle(x1, yTop, x2, yTopIn);
        C.rectangle(x1, yBotIn, x2, yBot);
        // Each shading band covers two thirds of the flange thickness, measured inwards from the
        // flange. With T = 15 at a scale of 0.8 that is 10 mm, or 8 pixels. The bands go over the
        // face rectangle, so they must come after it.
        const int band = F.px(2.0 * Sec.T / 3);
        const Colour lf = LightenColor(face, 2), le = LightenColor(edge, 2);
        const Colour atFlange = bandsFromFlange ? le : lf;
        const Colour away = bandsFromFlange ? lf : le;
        // The colours swap places between the two calls, so the bands at the top and bottom
        // flanges mirror each other about the centre line.
        FillGradientRect(C, x1, yTopIn, x2, yTopIn + band, atFlange, away, true);
        FillGradientRect(C, x1, yBotIn - band, x2, yBotIn, away, atFlange, true);
        if (leftEnd)
            DrawVertBreak(C, x1, yBot, yTop);
        else
            DrawVertBreak(C, x2, yTop, yBot);
    }

    void BeamSection(double B, double t)
    {
        DrawISection(C, F.Xs(-B / 2), F.Xs(-t / 2), F.Xs(t / 2), F.Xs(B / 2), yTop, yTopIn, yBotIn, yBot,
                     DrawingColour(kSupportSection), Qt::SolidPattern);
    }

    void LocationLines(int xLeft, int xRight, int w, const TBaseSpliceData& d, const QString& kind,
                       const QString& beamLocation, int yBeam1, int yBeam2, int yStandAlone)
    {
        if (!d.ShowLocOnDwg)
            return;
        // A stand-alone splice shows one line with its own Location, inset by w at both ends; the
        // beam location passed in is not used. A beam-owned splice takes two lines: the beam, then
        // the positions along it.
        if (!d.IsBeamOwned()) {
            // A control character of the text is drawn by its code, never raw.
            DrawFittedTitle(C, xLeft + w, xRight - w, yStandAlone,
                            kind + QStringLiteral(" splice: ") + ShowControlChars(d.Location), 100,
                            TA_BOTTOM);
            return;
        }
        DrawFittedTitle(C, xLeft, xRight, yBeam1, QStringLiteral("Beam: ") + ShowControlChars(beamLocation),
                        110, TA_BOTTOM);
        const QString x1 = QString::number(d.xPos1, 'f', 2);
        // A second position of 0 or less means there is only one splice. With xPos1 = 2.5 and
        // xPos2 = 0, an end plate reads "End plate splice at 2.50 m. from R1".
        const QString text = d.xPos2 > 0
                                 ? kind + QStringLiteral(" splices at ") + x1 + QStringLiteral(" and ") +
                                       QString::number(d.xPos2, 'f', 2) + QStringLiteral(" m. from R1")
                                 : kind + QStringLiteral(" splice at ") + x1 + QStringLiteral(" m. from R1");
        DrawFittedTitle(C, xLeft, xRight, yBeam2, text, 85, TA_BOTTOM);
    }

    void Border()
    {
        const int b = F.border;
        if (b <= 0)
            return;
        C.setBrushStyle(Qt::NoBrush);
        C.setPenColour(kGrey);
        C.setPenStyle(Qt::SolidLine);
        C.setPenWidth(b);
        C.rectangle(R.left() + F.hMargin + b / 2, R.top() + F.vMargin + b / 2, RightOf(R) - F.hMargin - b / 2,
                    BottomOf(R) - F.vMargin - b / 2);
        C.setBrushStyle(Qt::SolidPattern);
    }

    const SpliceFrame& F;
    const SpliceSectionDims& Sec;
    const QRect& R;
    Canvas& C;
    const QRect SavedTextArea;
    int PenW = 1;
    int yTop = 0, yTopIn = 0, yBotIn = 0, yBot = 0;
};

// Throws with the caller's text when the item yields no section, so the message tells which
// drawing failed.
SpliceSectionDims SectionOfItem(int itemNo, const char* error)
{
    auto* sec = ResultAsObject<TBaseStlSection>(SendToMain(Msg::wmGetItemSteelSection, itemNo));
    if (!sec)
        throw std::runtime_error(error);
    return DimsOf(*sec);
}

QString BeamLocationOf(const TBaseSpliceData& d)
{
    if (!d.IsBeamOwned())
        return {};
    QString loc;
    // A negative result means the beam gave no location, and the record's own text is used
    // instead. For a stand-alone splice the empty string above is enough, because LocationLines
    // reads d.Location itself.
    if (SendToMainStr(Msg::wmGetBeamLocation, d.Id, loc) >= 0)
        return loc;
    return d.Location;
}

} // namespace

int SpliceFrame::px(double v) const
{
    // Halves to even treats both signs alike, so px(-v) is -px(v) and parts placed at plus and
    // minus the same distance mirror exactly about their origin. An invalid frame has S = 0 and
    // gives 0 for ordinary distances.
    return static_cast<int>(std::nearbyint(v * S)); // halves to even
}

SpliceFrame ComputeEPSpliceFrame(const TEPSpliceData& d, const SpliceSectionDims& s, const QRect& rect,
                                 int border)
{
    // The width holds, from left to right, a gap of B / 5, the side view within 2 D, a gap, and
    // the section view around Xc. For D = 400 and B = 200, Xe lies 440 mm and Xc 1050 mm from the
    // left, out of 1250.
    SpliceFrame f = Frame(d, s, rect, border, 2 * s.D + 2.25 * s.B, 1.3 * s.D);
    if (!f.valid)
        return f;
    const int left = rect.left() + f.hMargin;
    f.Xe = left + f.px(s.B / 5 + s.D);
    f.Xc = left + f.px(s.B + 2 * s.D + s.B / 4);
    // Only 0.63 D is kept below the centre line. Half the beam takes 0.5 D of it; the rest is for
    // the width dimension and the description.
    f.Y0 = BottomOf(rect) - f.px(0.63 * s.D) - f.vMargin - border;
    return f;
}

SpliceFrame ComputeFPSpliceFrame(const TFPSpliceData& d, const SpliceSectionDims& s, const QRect& rect,
                                 int border)
{
    const double Lp = d.FPPlateLen;
    // For D = 400, a 10 mm plate and 20 mm bolts this is 480 + 20 + 120 = 620 mm. The distance
    // kept below the centre line further down is 240 + 10 + 60 = 310, exactly half, so without a
    // location line the beam sits in mid-height.
    const double V = std::nearbyint(1.2 * s.D + 2.0 * d.FPPlateThk + 6.0 * d.FPBoltDiam);
    SpliceFrame f = Frame(d, s, rect, border, 2.25 * s.B + std::min(2 * s.D, 1.2 * Lp), V);
    if (!f.valid)
        return f;
    const int left = rect.left() + f.hMargin;
    // The side view's half width follows the plate when that is short: for D = 400 and Lp = 500 it
    // is min(400, 300) = 300. Xc uses the doubled limits, so both must change together with the
    // width passed to Frame.
    f.Xe = left + f.px(s.B / 5 + std::min(s.D, 0.6 * Lp));
    f.Xc = left + f.px(s.B + s.B / 4 + std::min(2 * s.D, 1.2 * Lp));
    f.Y0 = BottomOf(rect) - f.px(0.6 * s.D + d.FPPlateThk + 3.0 * d.FPBoltDiam) - f.vMargin - border;
    return f;
}

// The tests run in order and the first reason found is returned. Refused input comes first because
// the record then holds substitute values, and testing those would give a misleading reason. A
// null Owner is allowed and skips the tests that need it.
QString SpliceNotDrawnReason(const TBaseSpliceData& d)
{
    // Values of the project file that were refused: the record holds others in their place.
    if (d.Owner && d.Owner->HasUnreadInput())
        return QStringLiteral("Not drawn: ") + MarkupToPlainText(d.Owner->UnreadInputText()) +
               QStringLiteral(". The splice is drawn once the value is corrected.");
    std::vector<int> sizes;
    if (const auto* ep = dynamic_cast<const TEPSpliceData*>(&d)) {
        if (!IsBoltDiameter(ep->EPBoltDiam))
            return QStringLiteral("Not drawn: the bolt diameter (%1 mm) %2.")
                .arg(ep->EPBoltDiam)
                .arg(BoltDiameterProblem());
        // Walks a list of pointers to int members, so a field added to LayoutFields is checked
        // here without further change.
        for (int TEPSpliceData::*f : TEPSpliceData::LayoutFields())
            sizes.push_back(ep->*f);
    } else if (const auto* fp = dynamic_cast<const TFPSpliceData*>(&d)) {
        for (auto [name, diam] : {std::pair{"flange bolt diameter", fp->FPBoltDiam},
                                  std::pair{"web bolt diameter", fp->FPWPBoltDiam}})
            if (!IsBoltDiameter(diam))
                return QStringLiteral("Not drawn: the %1 (%2 mm) %3.")
                    .arg(QLatin1String(name))
                    .arg(diam)
                    .arg(BoltDiameterProblem());
        for (int TFPSpliceData::*f : TFPSpliceData::LayoutFields())
            sizes.push_back(fp->*f);
    }
    // Sizes left to the program that it could not lay out.
    for (int v : sizes)
        if (v <= 0)
            return d.Owner && !d.Owner->LayoutProblem().isEmpty()
                       ? QStringLiteral("Not drawn: no layout of the sizes left to the program passes the "
                                        "splice's checks (the calculation says what is needed).")
                       : QStringLiteral("Not drawn: plate and bolt sizes of 0 are laid out by the "
                                        "program when the splice is checked.");
    return {};
}

namespace
{
// The reason a splice is not drawn, written in the rectangle in place of the drawing, in lines that
// fit its width, centred.
void DrawNotDrawn(Canvas& cnv, const QRect& rect, const QString& reason)
{
    QFont font = cnv.font();
    int colour = 0;
    ApplySettingFont(cfgConnDwgFont, &font, &colour);
    // Kept between 9 and 16 pixels so that a sentence stays readable: a height of 120 would give 5
    // and gets 9, a height of 600 would give 25 and gets 16.
    font.setPixelSize(std::clamp(rect.height() / 24, 9, 16));
    cnv.setFont(font);
    cnv.setFontColour(0x000080); // dark red
    cnv.setBrushStyle(Qt::NoBrush);
    cnv.setTextAlign(TA_CENTER | TA_TOP);
    const int width = std::max(40, rect.width() - 16);
    QStringList lines;
    QString line;
    for (const QString& word : reason.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        // Words are added until the next one would pass the width. The test for an empty line lets
        // a word wider than the whole line stand on its own, without an empty line before it.
        if (!line.isEmpty() && cnv.textWidth(longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.isEmpty())
        lines << line;
    const int h = cnv.textHeight(QStringLiteral("Xg"));
    // Centres the block of lines: three lines of 12 pixels in a height of 120 start 42 pixels
    // down.
    int y = rect.top() + (rect.height() - h * static_cast<int>(lines.size())) / 2;
    for (const QString& l : lines) {
        cnv.textOut(rect.left() + rect.width() / 2, y, l);
        y += h;
    }
}
} // namespace

void DrawEPSpliceData(const TEPSpliceData& d, const SpliceSectionDims& s, const QRect& Rect, Canvas& cnv,
                      int& HMargin, int& VMargin, const QString& beamLocation)
{
    // Must come before the frame and the layout below, which rely on positive plate and bolt
    // sizes. On this path, and for an invalid frame, HMargin and VMargin keep the caller's values.
    if (const QString why = SpliceNotDrawnReason(d); !why.isEmpty()) {
        if (!TooSmall(Rect))
            DrawNotDrawn(cnv, Rect, why);
        return;
    }
    const SpliceFrame F = ComputeEPSpliceFrame(d, s, Rect, SettingInt(cfgConnDwgBorder));
    if (!F.valid)
        return;
    HMargin = F.hMargin;
    VMargin = F.vMargin;
    SplicePainter P(F, s, Rect, cnv);
    P.Start();
    const double D = s.D, B = s.B, t = s.t;
    const double Hp = d.EPPlateHt, Wp = d.EPPlateWid, tp = d.EPPlateThk;
    const int n = d.EPBoltPairs;
    const int plateTop = F.Y(-Hp / 2), plateBottom = F.Y(Hp / 2);
    const int edgeL = F.Xs(-(d.EPPlateWid / 2)), edgeR = F.Xs(Wp / 2);
    std::vector<int> rows;
    // The bolt distances are measured down from the plate's top edge and turned into distances
    // from the centre line. With Hp = 460 and a first bolt 50 down, row 1 lies 180 mm above the
    // centre. This row is added whatever n is, so rows[0] and rows.back() exist below.
    rows.push_back(F.Y(-(Hp / 2 - d.EPBolt1Down)));
    const int row2 = F.Y(-(Hp / 2 - d.EPBolt2Down));
    if (n >= 2)
        rows.push_back(row2);
    // Each row is scaled from row 2 in one step, so rounding does not add up. At a scale of 0.8 a
    // 93 mm pitch is 74 pixels, but three pitches are 223, not 222.
    for (int k = 3; k <= n; ++k)
        rows.push_back(row2 + F.px((k - 2) * double(d.EPBoltVPitch)));

    // 1. The plate face-on in the section view.
    DrawConnectorFace(cnv, edgeL, plateTop, edgeR, plateBottom);
    // 2. The weld outline round the beam.
    const int pt = F.px(t);
    // When the flange is as wide as the plate or wider, the weld outline stops at the plate's
    // edges rather than running past them. Otherwise it stands out from the beam by pt. The beam
    // section painted next covers its middle and leaves a rim.
    const bool tipsAtPlate = B >= Wp;
    DrawISection(cnv, tipsAtPlate ? edgeL : F.Xs(-B / 2) - pt, F.Xs(-t / 2) - pt, F.Xs(t / 2) + pt,
                 tipsAtPlate ? edgeR : F.Xs(B / 2) + pt, P.yTop - pt, P.yTopIn + pt, P.yBotIn - pt,
                 P.yBot + pt, DrawingColour(kWeld), Qt::FDiagPattern);
    // 3. The beam's cross-section.
    P.BeamSection(B, t);
    // 4. The two beam ends.
    const int xFarL = F.X(-0.8 * D), xFarR = F.X(0.8 * D);
    // The beam ends stop at the outer plate faces, since the two plates fill the space from -tp to
    // tp about the splice line.
    P.BeamEnd(xFarL, F.X(-tp), true, true);
    P.BeamEnd(F.X(tp), xFarR, false, true);
    // 5. Web welds.
    const int w8 = F.px(8);
    DrawWeldHatch(cnv, F.X(-tp) - w8, P.yTopIn, F.X(-tp), P.yBotIn);
    DrawWeldHatch(cnv, F.X(tp), P.yTopIn, F.X(tp) + w8, P.yBotIn);
    // 6. The end plates edge-on.
    DrawConnectorEdge(cnv, F.X(-tp), plateTop, F.X(0) - 1, plateBottom);
    DrawConnectorEdge(cnv, F.X(0) + 1, plateTop, F.X(tp), plateBottom);
    // 7. Bolts.
    const int bs = F.px(d.EPBoltDiam);
    for (int y : rows) {
        DrawBoltSideH(cnv, F.X(-tp), F.X(tp), y, bs);
        DrawNutFace(cnv, F.Xs(-d.EPBoltHPitch / 2.0), y, bs);
        DrawNutFace(cnv, F.Xs(d.EPBoltHPitch / 2.0), y, bs);
    }
    // 8. Dimensions.
    const int xxx = cnv.textWidth(QStringLiteral("xxx"));
    const int c = edgeR + xxx;
    DrawVertDimension(cnv, c, plateTop, rows[0], P.PenW, Whole(d.EPBolt1Down), TA_CENTER);
    if (n >= 2)
        DrawVertDimension(cnv, c, rows[0], rows[1], P.PenW, Whole(d.EPBolt2Down - d.EPBolt1Down), TA_CENTER);
    for (int k = 3; k <= n; ++k)
        DrawVertDimension(cnv, c, rows[k - 2], rows[k - 1], P.PenW, Whole(d.EPBoltVPitch), TA_CENTER);
    // The last dimension is what remains below the bottom row. With Hp = 460, row 2 at 120 down, a
    // pitch of 90 and n = 4, it is 460 - 2 * 90 - 120 = 160. With one row only the first distance
    // is taken off.
    if (n >= 2)
        DrawVertDimension(cnv, c, rows.back(), plateBottom, P.PenW,
                          Whole(Hp - (n - 2) * double(d.EPBoltVPitch) - d.EPBolt2Down), TA_CENTER);
    else
        DrawVertDimension(cnv, c, rows.back(), plateBottom, P.PenW, Whole(Hp - d.EPBolt1Down), TA_CENTER);
    DrawVertDimension(cnv, edgeL - xxx, plateTop, plateBottom, P.PenW, Whole(Hp), TA_CENTER);
    DrawHorzDimension(cnv, edgeL, edgeR, F.Y(0.57 * D), P.PenW, Whole(Wp), TA_CENTER);
    const int colL = F.Xs(-d.EPBoltHPitch / 2.0), colR = F.Xs(d.EPBoltHPitch / 2.0);
    DrawHorzDimension(cnv, colL, colR, F.Y(-0.55 * D), P.PenW, Whole(d.EPBoltHPitch), TA_CENTER);
    DrawHorzDimension(cnv, colR, edgeR, F.Y(-0.55 * D), P.PenW, Trimmed1((Wp - d.EPBoltHPitch) / 2.0),
                      TA_CENTER);
    // 9. The section's name between rows 1 and 2 (row 2 from its distance for a single row).
    DrawLabelBox(cnv, (xFarL + F.X(-tp)) / 2, (rows[0] + row2) / 2,
                 QStringLiteral(" ") + s.LongName + QStringLiteral(" "), TA_CENTER, false);
    // 10. Description.
    const QString desc = QStringLiteral("End plates: ") + Whole(Wp) + QStringLiteral(" x ") + Whole(Hp) +
                         QStringLiteral(" x ") + Whole(tp) + QStringLiteral(",  M") + Whole(d.EPBoltDiam) +
                         QStringLiteral(" ") + d.BoltGradeName() + QStringLiteral(" bolts (") + Whole(2 * n) +
                         QStringLiteral(")");
    DrawFittedTitle(cnv, xFarL, xFarR, F.Y(0.53 * D), desc, 90, TA_TOP);
    // 11. Location lines.
    const int xsTip = F.Xs(B / 2);
    P.LocationLines(xFarL, xsTip, (xsTip - xFarL) / 10, d, QStringLiteral("End plate"), beamLocation,
                    F.Y(-0.64 * D), F.Y(-0.57 * D), F.Y(-0.6 * D));
    // 12. Border.
    P.Border();
}

void DrawFPSpliceData(const TFPSpliceData& d, const SpliceSectionDims& s, const QRect& Rect, Canvas& cnv,
                      int& HMargin, int& VMargin, const QString& beamLocation)
{
    if (const QString why = SpliceNotDrawnReason(d); !why.isEmpty()) {
        if (!TooSmall(Rect))
            DrawNotDrawn(cnv, Rect, why);
        return;
    }
    const SpliceFrame F = ComputeFPSpliceFrame(d, s, Rect, SettingInt(cfgConnDwgBorder));
    if (!F.valid)
        return;
    HMargin = F.hMargin;
    VMargin = F.vMargin;
    SplicePainter P(F, s, Rect, cnv);
    P.Start();
    const double D = s.D, B = s.B, t = s.t;
    const double Lp = d.FPPlateLen, Wp = d.FPPlateWid, tp = d.FPPlateThk, db = d.FPBoltDiam;
    const double Ww = d.FPWPWid, Hw = d.FPWPHt, tw = d.FPWPThk, pv = d.FPWPBoltVPitch, gw = d.FPWPBoltHPitch;
    const double g1 = d.FPBolt1Pitch, pl = d.FPBoltLPitch, gh = d.FPBoltHPitch;
    const int nf = d.FPBoltPairs, nw = d.FPWPBoltPairs;
    // The drawn beam length either side of the splice. For D = 400 and Lp = 500 it is min(320,
    // 300) = 300, which is 50 mm past the plate's end at 250.
    const double Fx = std::min(0.8 * D, 0.6 * Lp);
    const int xFar = F.X(-Fx);
    const int topPlate = F.Y(-(tp + D / 2)), botPlate = F.Y(tp + D / 2);
    const int wTop = F.Y(-Hw / 2), wBot = F.Y(Hw / 2);
    // The web rows are centred on the beam: three rows at a pitch of 70 lie at -70, 0 and 70. The
    // loop below makes at least one row, because rows.back() is used for the dimensions.
    const int row0 = F.Y(-((nw - 1) * pv) / 2);
    std::vector<int> rows;
    for (int k = 0; k < std::max(1, nw); ++k)
        rows.push_back(row0 + F.px(k * pv));

    // 1. Beam ends and the beam's cross-section.
    P.BeamEnd(xFar, F.X(0), true, false);
    // Starts 1 mm, not one pixel, to the right of the splice line, so the gap between the beam
    // ends depends on the scale.
    P.BeamEnd(F.X(1), F.X(Fx), false, false);
    P.BeamSection(B, t);
    // 2. Flange plates edge-on, elevation and section.
    DrawConnectorEdge(cnv, F.X(-Lp / 2), topPlate, F.X(Lp / 2), P.yTop - 1);
    DrawConnectorEdge(cnv, F.X(-Lp / 2), P.yBot + 1, F.X(Lp / 2), botPlate);
    DrawConnectorEdge(cnv, F.Xs(-Wp / 2), topPlate, F.Xs(Wp / 2), P.yTop - 1);
    DrawConnectorEdge(cnv, F.Xs(-Wp / 2), P.yBot + 1, F.Xs(Wp / 2), botPlate);
    // 3. Web plates: edge-on in the section, face-on in the elevation.
    const int wpOutL = F.Xs(-(tw + t / 2)), wpOutR = F.Xs(tw + t / 2);
    DrawConnectorEdge(cnv, wpOutL, wTop, F.Xs(-t / 2), wBot);
    DrawConnectorEdge(cnv, F.Xs(t / 2), wTop, wpOutR, wBot);
    DrawConnectorFace(cnv, F.X(-Ww / 2), wTop, F.X(Ww / 2), wBot);
    // 4. Web bolts.
    const int ws = F.px(d.FPWPBoltDiam);
    for (int y : rows) {
        DrawBoltSideH(cnv, wpOutL, wpOutR, y, ws);
        DrawBoltEnd(cnv, F.X(-gw / 2), y, ws);
        DrawBoltEnd(cnv, F.X(gw / 2), y, ws);
    }
    // 5. Flange bolts: nut on the inner face of the flange, head on the plate.
    const int fs = F.px(db);
    DrawBoltSideV(cnv, F.X(-g1 / 2), P.yTopIn, topPlate, fs);
    DrawBoltSideV(cnv, F.X(g1 / 2), P.yTopIn, topPlate, fs);
    for (double x : {-gh / 2, gh / 2}) {
        DrawBoltSideV(cnv, F.Xs(x), P.yTopIn, topPlate, fs);
        DrawBoltSideV(cnv, F.Xs(x), P.yBotIn, botPlate, fs);
    }
    for (int i = 0; i < nf; ++i) {
        for (double side : {-1.0, 1.0}) {
            // Bolts go outwards from the splice line, the first at half of g1. With g1 = 90, pl =
            // 70 and nf = 3 they lie at 45, 115 and 185 mm on each side.
            const int x = F.X(side * (g1 / 2 + i * pl));
            DrawBoltSideV(cnv, x, P.yTopIn, topPlate, fs);
            DrawBoltSideV(cnv, x, P.yBotIn, botPlate, fs);
        }
    }
    // 6. Dimensions.
    const int pw = P.PenW;
    DrawHorzDimension(cnv, F.X(-Ww / 2), F.X(Ww / 2), (wTop + row0) / 2, pw, Whole(Ww), TA_CENTER);
    DrawVertDimension(cnv, (F.X(Ww / 2) + F.X(gw / 2)) / 2, wTop, wBot, pw, Whole(Hw), TA_CENTER);
    // With one web row the cross-centres stand where a second row would be.
    DrawHorzDimension(cnv, F.X(-gw / 2), F.X(gw / 2), (row0 + row0 + F.px(pv)) / 2, pw, Whole(gw), TA_CENTER);
    const int xs = F.Xs(Wp / 2);
    for (std::size_t k = 1; k < rows.size(); ++k)
        DrawVertDimension(cnv, xs, rows[k - 1], rows[k], pw, Whole(pv), TA_CENTER);
    // The rows are centred, so the distances above and below them are equal and one text serves
    // both: with Hw = 230, three rows and a pitch of 70 it is (230 - 140) / 2 = 45.
    const QString wEnd = Trimmed1((Hw - (nw - 1) * pv) / 2);
    DrawVertDimension(cnv, xs, wTop, row0, pw, wEnd, TA_CENTER);
    DrawVertDimension(cnv, xs, rows.back(), wBot, pw, wEnd, TA_CENTER);
    const int yA = topPlate - F.px(2.2 * db);
    DrawHorzDimension(cnv, F.X(-g1 / 2), F.X(g1 / 2), yA, pw, Whole(g1), TA_CENTER);
    // Half a remainder is half a millimetre: the end distance as the detailing check prints it.
    const QString endDist = Trimmed1((Lp - pl * (2 * nf - 2) - g1) / 2.0);
    for (double side : {-1.0, 1.0}) {
        for (int i = 1; i < nf; ++i) {
            int a = F.X(side * (g1 / 2 + (i - 1) * pl)), b = F.X(side * (g1 / 2 + i * pl));
            // On the left side the point further out has the smaller x, so the ends are swapped to
            // run from left to right as on the other side.
            SortPair(a, b);
            DrawHorzDimension(cnv, a, b, yA, pw, Whole(pl), TA_CENTER);
        }
        int a = F.X(side * (g1 / 2 + std::max(0, nf - 1) * pl)), b = F.X(side * Lp / 2);
        SortPair(a, b);
        DrawHorzDimension(cnv, a, b, yA, pw, endDist, TA_CENTER);
    }
    DrawHorzDimension(cnv, F.Xs(-gh / 2), F.Xs(gh / 2), yA, pw, Whole(gh), TA_CENTER);
    const QString edgeDist = Trimmed1((Wp - gh) / 2);
    DrawHorzDimension(cnv, F.Xs(-Wp / 2), F.Xs(-gh / 2), yA, pw, edgeDist, TA_CENTER);
    DrawHorzDimension(cnv, F.Xs(gh / 2), F.Xs(Wp / 2), yA, pw, edgeDist, TA_CENTER);
    const int yB = botPlate + F.px(2 * db);
    DrawHorzDimension(cnv, F.X(-Lp / 2), F.X(Lp / 2), yB, pw, Whole(Lp), TA_CENTER);
    DrawHorzDimension(cnv, F.Xs(-Wp / 2), F.Xs(Wp / 2), yB, pw, Whole(Wp), TA_CENTER);
    // 7. The section's name.
    DrawLabelBox(cnv, (xFar + F.X(-Ww / 2)) / 2, (P.yTop + P.yBot) * 11 / 20,
                 QStringLiteral(" ") + s.LongName + QStringLiteral(" "), TA_CENTER, false);
    // 8. Description.
    const QString grade = d.BoltGradeName();
    // Each flange pair stands for eight bolts: two sides of the splice, two flanges and two bolts
    // across the flange. Three pairs therefore read as 24, while each web row counts two.
    const QString desc = QStringLiteral(" Flange plates: ") + Whole(Lp) + QStringLiteral(" x ") + Whole(Wp) +
                         QStringLiteral(" x ") + Whole(tp) + QStringLiteral(",  M") + Whole(db) +
                         QStringLiteral(" ") + grade + QStringLiteral(" bolts (") + Whole(8 * nf) +
                         QStringLiteral("), Web plates: ") + Whole(Ww) + QStringLiteral(" x ") + Whole(Hw) +
                         QStringLiteral(" x ") + Whole(tw) + QStringLiteral(",  M") + Whole(d.FPWPBoltDiam) +
                         QStringLiteral(" ") + grade + QStringLiteral(" bolts (") + Whole(2 * nw) +
                         QStringLiteral(") ");
    const int xsTip = F.Xs(B / 2);
    DrawFittedTitle(cnv, xFar, xsTip, F.Y(tp + D / 2 + 3 * db), desc, 80, TA_TOP);
    // 9. Location lines.
    P.LocationLines(xFar, xsTip, (xsTip - xFar) / 10, d, QStringLiteral("Flange plate"), beamLocation,
                    F.Y(-0.82 * D), F.Y(-0.72 * D), yA - F.px(2.5 * db));
    // 10. Border.
    P.Border();
}

void DrawEPSplice(int ItemNo, const QRect& Rect, Canvas& cnv, int& HMargin, int& VMargin)
{
    // Tested before any data is fetched, so a tiny rectangle returns quietly even for an item that
    // would otherwise cause an exception.
    if (TooSmall(Rect))
        return;
    auto* d = ResultAsObject<TEPSpliceData>(SendToMain(Msg::wmGetEPSpliceData, ItemNo));
    if (!d)
        throw std::runtime_error("DrawEPSplice get data error");
    // The record's own type must be one of the two end-plate kinds, beam-owned or stand-alone;
    // having an object of the right class is not enough.
    if (d->SplType != sptBeamEndPlate && d->SplType != sptEndPlate)
        throw std::runtime_error("DrawEPSplice data type error");
    const SpliceSectionDims s = SectionOfItem(ItemNo, "DrawEPSplice get StlSec error");
    DrawEPSpliceData(*d, s, Rect, cnv, HMargin, VMargin, BeamLocationOf(*d));
}

void DrawFPSplice(int ItemNo, const QRect& Rect, Canvas& cnv, int& HMargin, int& VMargin)
{
    if (TooSmall(Rect))
        return;
    auto* d = ResultAsObject<TFPSpliceData>(SendToMain(Msg::wmGetFPSpliceData, ItemNo));
    if (!d)
        throw std::runtime_error("DrawFPSplice get data error");
    if (d->SplType != sptBeamFlangePlate && d->SplType != sptFlangePlate)
        throw std::runtime_error("DrawFPSplice data type error");
    const SpliceSectionDims s = SectionOfItem(ItemNo, "DrawFPSplice error - no section?");
    DrawFPSpliceData(*d, s, Rect, cnv, HMargin, VMargin, BeamLocationOf(*d));
}

void DrawSpliceByType(int ItemNo, const QRect& Rect, Canvas& cnv, int& HMargin, int& VMargin)
{
    // Only the low seven bits select the drawing. A result of -1 becomes 127, matches neither pair
    // and draws nothing, without an exception.
    const int type = static_cast<int>(SendToMain(Msg::wmGetItemSpliceType, ItemNo)) & 0x7F;
    if (type == 1 || type == 3)
        DrawEPSplice(ItemNo, Rect, cnv, HMargin, VMargin);
    else if (type == 2 || type == 4)
        DrawFPSplice(ItemNo, Rect, cnv, HMargin, VMargin);
}

QImage SpliceDiagramBitmap(int ItemNo, int Width, int Height, QString* error)
{
    // The null image is the sign of a bad size. No message is shown and `error` is left untouched.
    if (Width <= 0 || Height <= 0)
        return {};
    LabelBackColour = clWhite;
    QImage img(Width, Height, QImage::Format_RGB888);
    img.fill(Qt::white);
    QPainter p(&img);
    Canvas cnv(p);
    int hm = 0, vm = 0;
    QString failure;
    try {
        DrawSpliceByType(ItemNo, QRect(0, 0, Width, Height), cnv, hm, vm);
        const int border = SettingInt(cfgConnDwgBorder);
        // Uses the margins the drawing returned, so this line follows the same rectangle as the
        // painter's border. When no splice was drawn they are still 0 and the border goes round
        // the whole picture. An exception skips this step.
        if (border > 0 && !TooSmall(QRect(0, 0, Width, Height))) {
            const int h = border / 2;
            cnv.setBrushStyle(Qt::NoBrush);
            cnv.setPenColour(kGrey);
            cnv.setPenStyle(Qt::SolidLine);
            // A border of 1 gives h = 0, so the pen is held at one pixel.
            cnv.setPenWidth(std::max(1, h));
            cnv.rectangle(hm + h, vm + h, Width - hm - h, Height - vm - h);
        }
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    // Painting ends before the message box appears and before the image is returned. The exception
    // is kept as text until then for that reason.
    p.end();
    if (!failure.isEmpty()) {
        // Written only on failure, so a caller has to pass in an empty string to tell success from
        // failure.
        if (error)
            *error = failure;
        ShowTaskMessage(
            QStringLiteral("Error"),
            QStringLiteral("An error occurred while trying to print the splice diagram for item ") +
                QString::number(ItemNo),
            failure);
    }
    return img;
}

std::unique_ptr<TJPEG> SpliceDiagramJPEG(int ItemNo, int Width, int Height)
{
    const QImage img = SpliceDiagramBitmap(ItemNo, Width, Height);
    // A failed drawing still gives a JPEG of whatever was painted, after the message box; null is
    // returned only when there is no image at all.
    if (img.isNull())
        return nullptr;
    return std::make_unique<TJPEG>(EncodeJpeg(img));
}

void SpliceDwgPrint(int ItemNo)
{
    (void)ItemNo;
}

} // namespace vt
