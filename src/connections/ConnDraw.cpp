#include "connections/ConnDraw.h"

#include "connections/BaseConnect.h"
#include "core/Canvas.h"
#include "core/DrawPrims.h"
#include "core/Fonts.h"
#include "core/MainLink.h"
#include "core/Markup.h"
#include "core/MessageBoxes.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "project/SteelCatalogue.h"
#include "project/StlSection.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace vt
{

bool DwgPrinting = false;

namespace
{

// Drawing colours by number (settings 4054 + k).
constexpr int kSupportSection = 1, kSupportEdge = 2, kSupportFace = 3, kBeamSection = 4, kBeamFlangeEdge = 5,
              kBeamFace = 6;

QString Whole(int v)
{
    return QString::number(v);
}

class ConnPainter
{
public:
    ConnPainter(const TConnData& d, const ConnSectionDims& beam, const ConnSectionDims& sup,
                const ConnLayout& l, Canvas& cnv, bool printing)
        : D(d), Beam(beam), Sup(sup), L(l), C(cnv), Printing(printing), LH(d.PrintOp == cpLHBeam)
    {
    }

    QStringList Run();

private:
    // Every horizontal position goes through M: the mirror image for the left-hand end.
    int M(int x) const { return LH ? L.Left + L.Right - x : x; }
    // Alignment of a label beside a point: it stands on the other side in the mirror image.
    int Side(int align) const
    {
        if (!LH)
            return align;
        return align == TA_LEFT ? TA_RIGHT : align == TA_RIGHT ? TA_LEFT : align;
    }
    int TextH() const { return C.textHeight(QStringLiteral("X")); }
    // The left edge of the section view (before mirroring): labels of the elevation end short of it.
    int SectionViewLeft() const { return std::min({L.supOuterL, L.tipL, L.dimColumn}); }
    // Makes the font smaller (not below 6 pixels) until text fits in `room` pixels; the caller
    // restores the font.
    void FitText(const QString& text, int room)
    {
        QFont f = C.font();
        int px = f.pixelSize() > 0 ? f.pixelSize() : C.textHeight(QStringLiteral("X"));
        while (px > 6 && C.textWidth(text) > room) {
            f.setPixelSize(--px);
            C.setFont(f);
        }
    }
    int PenW() { return DrawingPenWidth(C.painter()); }
    void Rect(int x1, int y1, int x2, int y2) { C.rectangle(M(x1), y1, M(x2), y2); }
    // A horizontal gradient with colour ca at xa and cb at xb (before mirroring).
    void GradH(int xa, int xb, int y1, int y2, Colour ca, Colour cb)
    {
        int a = M(xa), b = M(xb);
        if (a > b) {
            std::swap(a, b);
            std::swap(ca, cb);
        }
        FillGradientRect(C, a, y1, b, y2, ca, cb, false);
    }
    void Step(const char* name, void (ConnPainter::*fn)());
    void Fonts();

    void Support();
    void Connector();
    void ElevationDims();
    void SectionSupport();
    void SectionConnector();
    void DimensionColumn();

    void DrawBoltDims(int x);
    void DrawBeamBolts();
    void DrawboltHeads(int x);
    void DrawSectionedBolts(int nutX, int headX);
    void DrawBeamFace();
    void DrawColumnFace();
    void DrawColumnSection();
    void AddCaption(int line, const QString& text);

    const TConnData& D;
    const ConnSectionDims& Beam;
    const ConnSectionDims& Sup;
    const ConnLayout& L;
    Canvas& C;
    bool Printing;
    bool LH;
    QStringList errors_;
};

void ConnPainter::Step(const char* name, void (ConnPainter::*fn)())
{
    try {
        (this->*fn)();
    } catch (const std::exception& e) {
        errors_ << QStringLiteral("ConnDraw ") + QLatin1String(name) + QStringLiteral(" error: ") +
                       QString::fromUtf8(e.what());
    }
}

void ConnPainter::Fonts()
{
    QFont font = C.font();
    int colour = 0;
    ApplySettingFont(cfgConnDwgFont, &font, &colour);
    font.setPixelSize(std::max(1, L.textFont));
    C.setFont(font);
    C.setFontColour(static_cast<Colour>(colour));
}

QStringList ConnPainter::Run()
{
    try {
        Fonts();
        // 1. Pen and brush.
        C.setPenColour(clBlack);
        C.setPenWidth(3);
        C.setPenStyle(Qt::SolidLine);
        C.setBrushColour(clWhite);
        C.setBrushStyle(Qt::SolidPattern);
        // 2. The border of a printed drawing.
        if (L.border > 0 && Printing) {
            C.setPenColour(0x808080);
            C.setPenWidth(L.border);
            C.setBrushStyle(Qt::NoBrush);
            const int h = L.border / 2;
            C.rectangle(L.Left + L.mx + h - L.widen, L.Top + L.my + h, L.Right - L.mx - h + L.widen,
                        L.Bottom - L.my - h);
            C.setBrushStyle(Qt::SolidPattern);
        }
        // 3. The support in elevation with its label.
        C.setPenColour(clBlack);
        Support();
        // 4. The beam.
        Step("DrawBeamFace", &ConnPainter::DrawBeamFace);
        // 5. The connector, its bolts and the captions.
        Connector();
        // 6. The dimensions of the elevation.
        ElevationDims();
        // 7, 8. The section view.
        SectionSupport();
        SectionConnector();
        // 9. Top clearance and plate length on the dimension column.
        DimensionColumn();
    } catch (const std::exception& e) {
        errors_ << QStringLiteral("ConnDraw error: ") + QString::fromUtf8(e.what());
    }
    return errors_;
}

void ConnPainter::Support()
{
    const int th = TextH();
    switch (D.ConnTo) {
    case cnStnFlange:
    case cnStnWeb: {
        if (D.ConnTo == cnStnFlange)
            Step("DrawColumnFace", &ConnPainter::DrawColumnFace);
        else
            Step("DrawColumnSection", &ConnPainter::DrawColumnSection);
        const int farX = D.ConnTo == cnStnFlange ? L.supFar : L.farTip;
        const int nearX = D.ConnTo == cnStnFlange ? L.supNear : L.nearTip;
        DrawLabelBox(C, M((farX + nearX) / 2), L.botNotchTop + MarkupMulDiv(th, 3, 2), Sup.LongName,
                     TA_CENTER, false);
        break;
    }
    case cnBeamWeb: {
        DrawISection(C, M(L.farTip), M(L.farWeb), M(L.nearWeb), M(L.nearTip), L.supTop, L.supTopInner,
                     L.supBotInner, L.supBottom, DrawingColour(kSupportSection), Qt::SolidPattern);
        const QString text = QStringLiteral(" ") + Sup.LongName + QStringLiteral(" ");
        if (2 * th < L.supBottom - L.beamBottom) {
            const int x = LH ? M(L.nearTip) - th : L.nearTip + th;
            DrawLabelBox(C, x, L.supBotInner, text, Side(TA_LEFT), false);
        } else {
            DrawLabelBox(C, M((L.farTip + L.nearTip) / 2), L.supTop - th / 2, text, TA_CENTER, false);
        }
        break;
    }
    }
}

void ConnPainter::Connector()
{
    const int th = TextH();
    (void)th;
    const int face = L.b;
    const int nutX = D.ConnTo == cnStnFlange ? L.supInnerNear : L.farWeb;
    // A beam into a column's web whose flanges do not pass between the column's flanges: the
    // caption says they are to be cut back, as the sheet's detailing check does.
    QString cut;
    if (D.ConnTo == cnStnWeb && !Beam.hollow && !Sup.hollow)
        if (const TColumnWebFit fit = ColumnWebFit(Beam.B, Sup.D, Sup.T); !fit.fits)
            cut = QStringLiteral("; beam flanges (B = ") + ConnMmStr(fit.B) +
                  QStringLiteral("mm) to be cut back to fit between the column flanges (D - 2T = ") +
                  fit.ClearText() + QStringLiteral("mm)");
    switch (D.What) {
    case WebCleat:
        DrawConnectorFace(C, M(face + 2), L.plateTop + 1, M(L.plateEnd), L.plateBottom);
        DrawConnectorEdge(C, M(face + 2), L.plateTop + 1, M(L.outerFace), L.plateBottom);
        Step("DrawBeamBolts", &ConnPainter::DrawBeamBolts);
        DrawSectionedBolts(nutX, L.beamEnd);
        DrawBoltDims(L.boltDimLine);
        AddCaption(1, QStringLiteral("ANGLE CLEAT CONNECTION"));
        AddCaption(2, Whole(D.PlateLen) + QStringLiteral("mm long ") + Whole(D.PlateWid) +
                          QStringLiteral(" x ") + Whole(D.PlateWid) + QStringLiteral(" x ") +
                          Whole(D.PlateThk) + QStringLiteral("mm angle cleats") + cut);
        break;
    case EndPlate:
        DrawConnectorEdge(C, M(face + 2), L.plateTop, M(L.beamEnd), L.plateBottom);
        if (L.weldBottom > L.weldTop)
            DrawWeldHatch(C, M(L.outerFace + 2), L.weldTop, M(L.outerFace + L.px(D.WeldSize)), L.weldBottom);
        DrawSectionedBolts(nutX, L.beamEnd);
        DrawBoltDims(L.boltDimLine);
        AddCaption(1, QStringLiteral("END PLATE CONNECTION"));
        AddCaption(2, Whole(D.PlateLen) + QStringLiteral(" x ") + Whole(D.PlateWid) + QStringLiteral(" x ") +
                          Whole(D.PlateThk) + QStringLiteral("mm flexible end plate, ") + Whole(D.WeldSize) +
                          QStringLiteral("mm fillet welds to supported beam") + cut);
        break;
    case FinPlate:
        DrawConnectorFace(C, M(face + 2), L.plateTop + 1, M(L.plateEnd), L.plateBottom);
        Step("DrawBeamBolts", &ConnPainter::DrawBeamBolts);
        DrawBoltDims(L.boltDimLine);
        DrawWeldHatch(C, M(face + 1), L.plateTop, M(L.outerFace), L.plateBottom);
        C.setPenWidth(1);
        C.setBrushColour(clWhite);
        AddCaption(1, QStringLiteral("FIN PLATE CONNECTION"));
        AddCaption(2, Whole(D.PlateLen) + QStringLiteral(" x ") + Whole(D.PlateWid) + QStringLiteral(" x ") +
                          Whole(D.PlateThk) + QStringLiteral("mm fin plate, ") + Whole(D.WeldSize) +
                          QStringLiteral("mm fillet weld to supporting member") + cut);
        break;
    default:
        break;
    }
}

void ConnPainter::ElevationDims()
{
    const int pw = PenW();
    const int th = TextH();
    const int face = M(L.b);
    if (D.What == EndPlate) {
        DrawHorzDimension(C, face, M(L.beamEnd), L.beamBotInner - th, pw, Whole(D.PlateThk), Side(TA_LEFT));
    } else {
        DrawHorzDimension(C, face, M(L.boltLine), L.offsetDimY, pw, Whole(D.Offset), TA_CENTER);
        DrawHorzDimension(C, face, M(L.beamEnd), L.beamBotInner - th, pw, Whole(D.EndCl), Side(TA_LEFT));
    }
    if (D.NDT > 0) {
        DrawHorzDimension(C, M(L.beamEnd), M(L.topNotchEnd), (L.beamTopInner + L.topNotchBottom) / 2, pw,
                          Whole(D.NL), TA_CENTER);
        const int ref = D.ConnTo == cnStnFlange ? L.supNear : L.nearTip;
        DrawVertDimension(C, M(2 * L.topNotchEnd - ref), L.beamTop, L.topNotchBottom, pw, Whole(D.NDT),
                          Side(TA_LEFT));
    }
    if (D.NDB > 0)
        DrawVertDimension(C, M(L.boltDimLine), L.botNotchTop, L.beamBottom, pw, Whole(D.NDB), Side(TA_LEFT));
}

void ConnPainter::SectionSupport()
{
    const Colour edge = DrawingColour(kSupportEdge);
    const Colour faceC = DrawingColour(kSupportFace);
    const int pxTs = L.px(Sup.T);
    C.setPenWidth(1);
    switch (D.ConnTo) {
    case cnStnFlange:
        C.setPenColour(clBlack);
        C.setBrushStyle(Qt::SolidPattern);
        C.setBrushColour(faceC);
        Rect(L.supOuterL, L.supTop, L.supOuterR, L.supBottom);
        DrawHorzBreak(C, M(L.supOuterL), M(L.supOuterR), L.supTop);
        DrawHorzBreak(C, M(L.supOuterL), M(L.supOuterR), L.supBottom);
        break;
    case cnStnWeb:
        C.setPenColour(clBlack);
        C.setBrushStyle(Qt::SolidPattern);
        C.setBrushColour(edge);
        Rect(L.supOuterL, L.supTop, L.supOuterR, L.supBottom);
        C.setBrushColour(faceC);
        Rect(L.supInnerL, L.supTop, L.supInnerR, L.supBottom);
        GradH(L.supInnerL, L.supInnerL + pxTs, L.supTop, L.supBottom, edge, faceC);
        GradH(L.supInnerR - pxTs, L.supInnerR, L.supTop, L.supBottom, faceC, edge);
        DrawHorzBreak(C, M(L.supOuterL), M(L.supOuterR), L.supTop);
        DrawHorzBreak(C, M(L.supOuterL), M(L.supOuterR), L.supBottom);
        break;
    case cnBeamWeb: {
        C.setPenColour(DarkenColor(edge, 3));
        C.setBrushStyle(Qt::SolidPattern);
        C.setBrushColour(edge);
        Rect(L.supOuterL, L.supTop, L.supOuterR, L.supTopInner);
        Rect(L.supOuterL, L.supBotInner, L.supOuterR, L.supBottom);
        C.setBrushColour(faceC);
        C.setPenColour(DarkenColor(faceC, 5));
        Rect(L.supInnerL, L.supTopInner, L.supInnerR, L.supBotInner);
        FillGradientRect(C, M(L.supInnerL), L.supTopInner, M(L.supInnerR), L.supTopInner + pxTs, edge, faceC,
                         true);
        FillGradientRect(C, M(L.supInnerL), L.supBotInner - pxTs, M(L.supInnerR), L.supBotInner, faceC, edge,
                         true);
        DrawVertBreak(C, M(L.supOuterL), LH ? L.supTop : L.supBottom, LH ? L.supBottom : L.supTop);
        DrawVertBreak(C, M(L.supOuterR), LH ? L.supBottom : L.supTop, LH ? L.supTop : L.supBottom);
        break;
    }
    }
}

void ConnPainter::SectionConnector()
{
    const int pw = PenW();
    const auto beamSection = [this] {
        DrawISection(C, M(L.tipL), M(L.webL), M(L.webR), M(L.tipR), L.beamTop + 1, L.beamTopInner,
                     L.beamBotInner, L.beamBottom, DrawingColour(kBeamSection), Qt::SolidPattern);
    };
    switch (D.What) {
    case WebCleat:
        beamSection();
        DrawConnectorFace(C, M(L.legEndL), L.plateTop, M(L.webL), L.plateBottom);
        DrawConnectorFace(C, M(L.webR), L.plateTop, M(L.legEndR), L.plateBottom);
        DrawConnectorEdge(C, M(L.legFaceL), L.plateTop, M(L.webL), L.plateBottom);
        DrawConnectorEdge(C, M(L.webR), L.plateTop, M(L.legFaceR), L.plateBottom);
        DrawboltHeads(L.boltColL);
        DrawboltHeads(L.boltColR);
        DrawSectionedBolts(L.legFaceL, L.legFaceR);
        DrawHorzDimension(C, M(L.boltColL), M(L.boltColR), L.offsetDimY, pw,
                          ConnTrimStr(2.0 * D.Offset + Beam.t), TA_CENTER);
        break;
    case EndPlate: {
        DrawConnectorFace(C, M(L.plateEdgeL), L.plateTop, M(L.weldFaceL), L.plateBottom);
        DrawConnectorFace(C, M(L.weldFaceR), L.plateTop, M(L.plateEdgeR), L.plateBottom);
        beamSection();
        if (L.weldBottom > L.weldTop) {
            DrawWeldHatch(C, M(L.weldFaceL), L.weldTop, M(L.webL), L.weldBottom);
            DrawWeldHatch(C, M(L.webR), L.weldTop, M(L.weldFaceR), L.weldBottom);
        }
        DrawboltHeads(L.boltColL);
        DrawboltHeads(L.boltColR);
        // With one row the cross-centres stand midway between the plate top and the row.
        int y = L.plateTop;
        if (L.rows.size() >= 2)
            y = (L.rows[0] + L.rows[1]) / 2;
        else if (L.rows.size() == 1)
            y = (L.plateTop + L.rows[0]) / 2;
        DrawHorzDimension(C, M(L.boltColL), M(L.boltColR), y, pw, Whole(D.Offset), TA_CENTER);
        DrawHorzDimension(C, M(L.plateEdgeL), M(L.plateEdgeR), (L.beamBotInner + L.plateBottom) / 2, pw,
                          Whole(D.PlateWid), TA_CENTER);
        break;
    }
    case FinPlate: {
        DrawConnectorEdge(C, M(L.finPlateFace), L.plateTop, M(L.webL), L.plateBottom);
        beamSection();
        DrawWeldHatch(C, M(L.finWeldFace), L.plateTop, M(L.finPlateFace), L.plateBottom);
        DrawSectionedBolts(L.finPlateFace, L.webR);
        const int last = L.rows.empty() ? L.plateTop : L.rows.back();
        DrawHorzDimension(C, M(L.b), M(L.plateEnd), (last + 2 * L.plateBottom) / 3, pw, Whole(D.PlateWid),
                          TA_CENTER);
        break;
    }
    default:
        break;
    }
}

void ConnPainter::DimensionColumn()
{
    const int pw = PenW();
    DrawVertDimension(C, M(L.dimColumn), L.beamTop, L.plateTop, pw, Whole(D.TopCl), TA_CENTER);
    DrawVertDimension(C, M(L.dimColumn), L.plateTop, L.plateBottom, pw, Whole(D.PlateLen), TA_CENTER);
}

// ---- the step routines ----------------------------------------------------------------------------

void ConnPainter::DrawBoltDims(int x)
{
    try {
        const int n = D.Bolt.No;
        QString text = QStringLiteral(" ") + Whole(n) + QStringLiteral(" No ");
        if (D.What == WebCleat)
            text += QStringLiteral("set") + PluralS(n);
        else if (D.What == EndPlate)
            text += QStringLiteral("pair") + PluralS(n);
        text += QStringLiteral(" M") + Whole(D.Bolt.Diam) + QStringLiteral(" ") + D.BoltGradeName() +
                QStringLiteral(" bolts ");
        if (L.rows.empty())
            return;
        const int y = L.rows.size() >= 2 ? (L.rows[0] + L.rows[1]) / 2 : (L.plateTop + L.rows[0]) / 2;
        const int th = TextH();
        LabelBackColour = clWhite;
        C.setBrushColour(clWhite);
        // The label ends before the section view, in a smaller font when it must.
        const QFont saved = C.font();
        FitText(text, SectionViewLeft() - th / 2 - (x + th));
        DrawLabelBox(C, LH ? M(x) - th : x + th, y, text, Side(TA_LEFT), false);
        C.setFont(saved);
        const int pw = PenW();
        for (std::size_t i = 0; i + 1 < L.rows.size(); ++i)
            DrawVertDimension(C, M(x), L.rows[i], L.rows[i + 1], pw, Whole(D.Bolt.Pitch), TA_CENTER);
    } catch (const std::exception& e) {
        errors_ << QStringLiteral("ConnDraw DrawBoltDims error: ") + QString::fromUtf8(e.what());
    }
}

void ConnPainter::DrawBeamBolts()
{
    for (int y : L.rows)
        DrawBoltEnd(C, M(L.boltLine), y, L.px(D.Bolt.Diam));
}

void ConnPainter::DrawboltHeads(int x)
{
    try {
        for (int y : L.rows)
            DrawNutFace(C, M(x), y, L.px(D.Bolt.Diam));
    } catch (const std::exception& e) {
        errors_ << QStringLiteral("ConnDraw DrawboltHeads error: ") + QString::fromUtf8(e.what());
    }
}

void ConnPainter::DrawSectionedBolts(int nutX, int headX)
{
    try {
        for (int y : L.rows)
            DrawBoltSideH(C, M(nutX), M(headX), y, L.px(D.Bolt.Diam));
    } catch (const std::exception& e) {
        errors_ << QStringLiteral("ConnDraw DrawSectionedBolts error: ") + QString::fromUtf8(e.what());
    }
}

void ConnPainter::DrawBeamFace()
{
    const int f = (L.beamTopInner - L.beamTop) * 2 / 3;
    const Colour faceC = DrawingColour(kBeamFace);
    const Colour flange = DrawingColour(kBeamFlangeEdge);
    C.setPenWidth(2);
    C.setBrushStyle(Qt::SolidPattern);
    C.setBrushColour(faceC);
    C.setPenColour(DarkenColor(faceC, 5));
    C.polygon({{M(L.farEnd), L.beamTopInner},
               {M(L.topNotchEnd), L.beamTopInner},
               {M(L.topNotchEnd), L.topNotchBottom},
               {M(L.beamEnd), L.topNotchBottom},
               {M(L.beamEnd), L.botNotchTop},
               {M(L.botNotchEnd), L.botNotchTop},
               {M(L.botNotchEnd), L.beamBotInner},
               {M(L.farEnd), L.beamBotInner}});
    C.setBrushColour(flange);
    C.setPenColour(DarkenColor(flange, 3));
    Rect(L.topNotchEnd, L.beamTop, L.farEnd, L.beamTopInner);
    FillGradientRect(C, M(L.topNotchEnd), L.beamTopInner, M(L.farEnd), L.beamTopInner + f, flange, faceC,
                     true);
    C.setBrushColour(flange);
    C.setPenColour(DarkenColor(flange, 3));
    Rect(L.botNotchEnd, L.beamBotInner, L.farEnd, L.beamBottom);
    FillGradientRect(C, M(L.botNotchEnd), L.beamBotInner - f, M(L.farEnd), L.beamBotInner, faceC, flange,
                     true);
    if (LH)
        DrawVertBreak(C, M(L.farEnd), L.beamBottom, L.beamTop);
    else
        DrawVertBreak(C, M(L.farEnd), L.beamTop, L.beamBottom);
    // The beam's name on the white label ground, no frame.
    const int th = TextH();
    int x, y;
    if (D.NDB > 0) {
        x = (L.botNotchEnd + L.plateEnd) / 2;
        y = L.beamBotInner - th / 2;
    } else {
        x = L.beamLabelX;
        y = L.beamBottom - MarkupMulDiv(th, 2, 3);
    }
    C.setBrushStyle(Qt::SolidPattern);
    C.setBrushColour(clWhite);
    C.setTextAlign(Side(TA_LEFT) | TA_BASELINE);
    const QString name = QStringLiteral(" ") + Beam.LongName + QStringLiteral(" ");
    const QFont saved = C.font();
    FitText(name, SectionViewLeft() - th / 2 - x);
    C.textOut(M(x), y, name);
    C.setFont(saved);
    C.setTextAlign(TA_BASELINE);
}

void ConnPainter::DrawColumnFace()
{
    const Colour edge = DrawingColour(kSupportEdge);
    const Colour faceC = DrawingColour(kSupportFace);
    const int pxTs = L.px(Sup.T);
    C.setPenWidth(1);
    C.setPenColour(clBlack);
    C.setBrushStyle(Qt::SolidPattern);
    C.setBrushColour(edge);
    Rect(L.supFar, L.supTop, L.supNear, L.supBottom);
    C.setBrushColour(faceC);
    Rect(L.supInnerFar, L.supTop, L.supInnerNear, L.supBottom);
    GradH(L.supInnerFar, L.supInnerFar + pxTs, L.supTop, L.supBottom, edge, faceC);
    GradH(L.supInnerNear - pxTs, L.supInnerNear, L.supTop, L.supBottom, faceC, edge);
    DrawHorzBreak(C, M(L.supFar), M(L.supNear), L.supTop);
    DrawHorzBreak(C, M(L.supFar), M(L.supNear), L.supBottom - 1);
}

void ConnPainter::DrawColumnSection()
{
    const Colour edge = DrawingColour(kSupportEdge);
    const Colour faceC = DrawingColour(kSupportFace);
    const int pxTs = L.px(Sup.T);
    C.setPenWidth(1);
    C.setPenColour(clBlack);
    C.setBrushStyle(Qt::SolidPattern);
    C.setBrushColour(faceC);
    Rect(L.farTip, L.supTop, L.nearTip, L.supBottom);
    C.setBrushColour(edge);
    Rect(L.farWeb, L.supTop, L.nearWeb, L.supBottom);
    GradH(L.farWeb - pxTs, L.farWeb, L.supTop, L.supBottom, faceC, edge);
    GradH(L.nearWeb, L.nearWeb + pxTs, L.supTop, L.supBottom, edge, faceC);
    for (int y : {L.supTop, L.supBottom}) {
        DrawHorzBreak(C, M(L.farTip), M(L.farWeb), y);
        DrawHorzBreak(C, M(L.nearWeb), M(L.nearTip), y);
    }
}

void ConnPainter::AddCaption(int line, const QString& text)
{
    try {
        const QFont saved = C.font();
        const Qt::BrushStyle savedStyle = C.brushStyle();
        // The captions keep inside the drawing's border (the margins either side of the picture
        // and the border's width), not merely inside the rectangle.
        // Never wider than the picture the drawing is made in, so that a caption stays whole.
        const QRect area = C.textArea();
        int W = L.Right - L.Left - 2 * (L.mx + L.border) + 2 * L.widen;
        if (!area.isEmpty())
            W = std::min(W, area.width());
        C.setBrushStyle(Qt::NoBrush);
        C.setTextAlign(TA_BASELINE | TA_CENTER);
        const int x = (L.Left + L.Right) / 2;
        QFont f = saved;
        f.setBold(line == 1);
        int h = std::max(1, line == 1 ? L.titleFont : L.descFont);
        f.setPixelSize(h);
        C.setFont(f);
        const int before = TextH();
        while (C.textWidth(text) > W && h > 7) {
            f.setPixelSize(--h);
            C.setFont(f);
        }
        const int y = line == 1 ? L.Top + L.my + MarkupMulDiv(TextH(), 21, 20)
                                : L.Top + L.my + MarkupMulDiv(before, 52, 20);
        C.textOut(x, y, text);
        C.setTextAlign(TA_BASELINE);
        C.setFont(saved);
        C.setBrushStyle(savedStyle);
    } catch (const std::exception& e) {
        errors_ << QStringLiteral("ConnDraw AddCaption error: ") + QString::fromUtf8(e.what());
    }
}

int AverageCharWidth(int pixelHeight)
{
    QFont f;
    ApplySettingFont(cfgConnDwgFont, &f);
    f.setPixelSize(std::max(1, pixelHeight));
    return QFontMetrics(f).averageCharWidth();
}

} // namespace

QStringList ConnDrawData(const TConnData& data, const ConnSectionDims& beam, const ConnSectionDims& sup,
                         const QRect& rect, Canvas& cnv, int border, bool printing)
{
    const ConnLayout L = ComputeConnLayout(data, beam, sup, rect, border, &AverageCharWidth);
    if (!L.valid)
        return {};
    LabelBackColour = clWhite;
    ConnPainter p(data, beam, sup, L, cnv, printing);
    return p.Run();
}

QStringList ConnDraw(int itemNo, int left, int top, int right, int bottom, Canvas& cnv, int printFlag)
{
    (void)printFlag;
    if (itemNo < 0)
        return {};
    try {
        const auto* data = ResultAsObject<TConnData>(SendToMain(Msg::wmGetConnData, itemNo));
        if (!data)
            return {};
        const auto section = [](int no, const QString& name) -> TBaseStlSection* {
            if (no >= 1)
                return ResultAsObject<TBaseStlSection>(SendToMain(Msg::wmGetItemSteelSection, no));
            return FindSection(name);
        };
        TBaseStlSection* beam = section(data->BeamNo, data->SupportedSecName);
        TBaseStlSection* sup = section(data->SupportNo, data->SupportSecName);
        if (!beam || !sup)
            return {};
        return ConnDrawData(*data, DimsOf(*beam), DimsOf(*sup), QRect(left, top, right - left, bottom - top),
                            cnv, SettingInt(cfgConnDwgBorder), DwgPrinting);
    } catch (const std::exception& e) {
        return {QStringLiteral("ConnDraw error: ") + QString::fromUtf8(e.what())};
    }
}

void ShowConnDrawErrors(const QStringList& errors)
{
    if (!errors.isEmpty())
        ShowTaskMessage(QStringLiteral("Error"), errors.join(QLatin1Char('\n')));
}

QImage ConnDrawingImage(int itemNo, QSize size, QStringList* errors)
{
    if (size.width() <= 0 || size.height() <= 0)
        return {};
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    Canvas cnv(p);
    const QStringList e = ConnDraw(itemNo, 0, 0, size.width(), size.height(), cnv, 0);
    p.end();
    if (errors)
        *errors = e;
    return img;
}

} // namespace vt
