#include "core/DrawPrims.h"

#include "core/Markup.h"

#include <cstdlib>
#include <utility>

namespace vt
{

Colour LabelBackColour = clWhite;

namespace
{

DrawingColourSource& Source()
{
    static DrawingColourSource source;
    return source;
}

void StartDrawing()
{
    LabelBackColour = clWhite;
}

// Integer percentage of a length, truncated.
int Pct(int length, int percent)
{
    return length * percent / 100;
}

} // namespace

void SetDrawingColourSource(DrawingColourSource source)
{
    Source() = std::move(source);
}

Colour DefaultDrawingColourSetting(int settingId)
{
    const Colour support = 0xC09070, beam = 0xC08090, connector = 0x32C8FA, bolt = 0x303080;
    switch (settingId) {
    case 4055:
        return support;
    case 4056:
        return DarkenColor(support, 1);
    case 4057:
        return LightenColor(support, 5);
    case 4058:
        return beam;
    case 4059:
        return DarkenColor(beam, 1);
    case 4060:
        return LightenColor(beam, 5);
    case 4061:
        return connector;
    case 4062:
        return LightenColor(connector, 3);
    case 4063:
        return 0xD870D8;
    case 4064:
        return bolt;
    case 4065:
        return DarkenColor(bolt, 3);
    case 4066:
        return LightenColor(bolt, 3);
    case 4067:
        return LightenColor(bolt, 5);
    case 4068:
        return LightenColor(bolt, 4);
    default:
        return 0;
    }
}

Colour DrawingColour(int k)
{
    const int id = 4054 + k;
    return Source() ? Source()(id) : DefaultDrawingColourSetting(id);
}

void UseDrawingColour(Canvas& cnv, int k)
{
    const Colour c = DrawingColour(k);
    cnv.setBrushColour(c);
    cnv.setPenColour(DarkenColor(c, 3));
}

void SortPair(int& a, int& b)
{
    if (b < a)
        std::swap(a, b);
}

std::array<QPoint, 20> ISectionPoints(int XLeft, int XWebLeft, int XWebRight, int XRight, int YTop,
                                      int YTopInner, int YBottomInner, int YBottom)
{
    SortPair(XWebLeft, XWebRight);
    SortPair(XLeft, XRight);
    const int T = std::abs(YTopInner - YTop);
    const int v = RoundPixel(0.1 * T);
    const int u = RoundPixel(0.6 * T);
    return {{{XLeft, YTop},
             {XLeft, YTopInner},
             {XWebLeft - u, YTopInner},
             {XWebLeft - v, YTopInner + v},
             {XWebLeft, YTopInner + u},
             {XWebLeft, YBottomInner - u},
             {XWebLeft - v, YBottomInner - v},
             {XWebLeft - u, YBottomInner},
             {XLeft, YBottomInner},
             {XLeft, YBottom},
             {XRight, YBottom},
             {XRight, YBottomInner},
             {XWebRight + u, YBottomInner},
             {XWebRight + v, YBottomInner - v},
             {XWebRight, YBottomInner - u},
             {XWebRight, YTopInner + u},
             {XWebRight + v, YTopInner + v},
             {XWebRight + u, YTopInner},
             {XRight, YTopInner},
             {XRight, YTop}}};
}

void DrawISection(Canvas& cnv, int XLeft, int XWebLeft, int XWebRight, int XRight, int YTop, int YTopInner,
                  int YBottomInner, int YBottom, Colour colour, Qt::BrushStyle brushStyle)
{
    StartDrawing();
    const auto pts =
        ISectionPoints(XLeft, XWebLeft, XWebRight, XRight, YTop, YTopInner, YBottomInner, YBottom);
    cnv.setBrushColour(colour);
    cnv.setBrushStyle(brushStyle);
    cnv.setPenColour(colour);
    cnv.setPenWidth(2);
    cnv.polygon({pts.begin(), pts.end()});
}

void DrawConnectorFace(Canvas& cnv, int X1, int Y1, int X2, int Y2)
{
    StartDrawing();
    UseDrawingColour(cnv, 8);
    cnv.rectangle(X1, Y1, X2, Y2);
}

void DrawConnectorEdge(Canvas& cnv, int X1, int Y1, int X2, int Y2)
{
    StartDrawing();
    UseDrawingColour(cnv, 7);
    cnv.rectangle(X1, Y1, X2, Y2);
}

void DrawWeldHatch(Canvas& cnv, int X1, int Y1, int X2, int Y2)
{
    StartDrawing();
    cnv.setPenWidth(1);
    UseDrawingColour(cnv, 9);
    cnv.setBrushStyle(Qt::FDiagPattern);
    cnv.rectangle(X1, Y1, X2, Y2);
    cnv.setBrushStyle(Qt::SolidPattern);
}

void DrawLabelBox(Canvas& cnv, int X, int Y, const QString& Text, int Align, bool DropHalfAscent)
{
    StartDrawing();
    const Qt::BrushStyle savedStyle = cnv.brushStyle();
    cnv.setBrushStyle(Qt::SolidPattern);
    cnv.setBrushColour(LabelBackColour);
    cnv.setPenColour(LabelBackColour);
    // A label wider than the picture is written smaller, so that it stays whole.
    const QRect area = cnv.textArea();
    const QFont savedFont = cnv.font();
    while (!area.isEmpty() && cnv.textWidth(Text) > area.width() && cnv.fontSize() > 4)
        cnv.setFontSize(cnv.fontSize() - 1);
    const int asc = cnv.ascent();
    const int desc = cnv.descent();
    const int w = cnv.textWidth(Text);
    if (DropHalfAscent)
        Y += asc / 2;
    cnv.setTextAlign(Align + TA_BASELINE);
    // The box and its text move together into the drawing's area when they would reach past it.
    int left = X;
    if (Align == TA_RIGHT)
        left = X - w;
    else if (Align == TA_CENTER)
        left = X - w / 2;
    const QRect box(QPoint(left, Y - asc), QPoint(left + w, Y + desc));
    const QPoint shift = cnv.keptInside(box).topLeft() - box.topLeft();
    X += shift.x();
    Y += shift.y();
    if (Align == TA_LEFT)
        cnv.rectangle(X, Y - asc, X + w, Y + desc);
    else if (Align == TA_RIGHT)
        cnv.rectangle(X - w, Y - asc, X, Y + desc);
    else if (Align == TA_CENTER)
        cnv.rectangle(X - w / 2, Y - asc, X + w / 2, Y + desc);
    cnv.textOut(X, Y, Text);
    cnv.setTextAlign(TA_BASELINE);
    cnv.setBrushStyle(savedStyle);
    cnv.setFont(savedFont);
}

int DrawFittedTitle(Canvas& cnv, int X1, int X2, int Y, const QString& Text, int Percent, int VAlign)
{
    StartDrawing();
    const QFont savedFont = cnv.font();
    const int savedAlign = cnv.textAlign();
    const Qt::BrushStyle savedStyle = cnv.brushStyle();
    QFont f = savedFont;
    f.setBold(true);
    cnv.setFont(f);
    cnv.setFontSize(std::abs(RoundPixel(cnv.fontSize() * Percent / 100.0)));
    cnv.setBrushStyle(Qt::NoBrush);
    const QString measured = Text + QStringLiteral("  ");
    while (cnv.textWidth(measured) > X2 - X1 && cnv.fontSize() > 7)
        cnv.setFontSize(cnv.fontSize() - 1);
    const int used = cnv.fontSize();
    cnv.setTextAlign(VAlign + TA_CENTER);
    // Still wider than the picture at the least size: two lines, broken at the comma nearest the
    // middle, so that the title stays whole.
    const QRect area = cnv.textArea();
    const qsizetype mid = Text.size() / 2;
    qsizetype cut = -1;
    for (qsizetype i = Text.indexOf(QLatin1Char(',')); i >= 0; i = Text.indexOf(QLatin1Char(','), i + 1))
        if (cut < 0 || std::abs(i - mid) < std::abs(cut - mid))
            cut = i;
    if (!area.isEmpty() && cnv.textWidth(Text) > area.width() && cut > 0) {
        const QString first = Text.left(cut + 1).trimmed();
        const QString second = Text.mid(cut + 1).trimmed();
        const int h = cnv.textHeight(Text);
        // The lines keep the title's alignment: below Y for a top-aligned title, above it otherwise.
        const int y1 = (VAlign & TA_BOTTOM) ? Y - h : Y;
        cnv.textOut((X1 + X2) / 2, y1, first);
        cnv.textOut((X1 + X2) / 2, y1 + h, second);
    } else {
        cnv.textOut((X1 + X2) / 2, Y, Text);
    }
    cnv.setTextAlign(savedAlign);
    QFont plain = savedFont;
    plain.setBold(false);
    plain.setItalic(false);
    plain.setUnderline(false);
    cnv.setFont(plain);
    cnv.setBrushStyle(savedStyle);
    return used;
}

std::array<QPoint, 6> HexagonPoints(int X, int Y, int R)
{
    const int r2 = R / 2;
    const int h = RoundPixel(0.866 * R);
    return {{{X - R, Y}, {X - r2, Y - h}, {X + r2, Y - h}, {X + R, Y}, {X + r2, Y + h}, {X - r2, Y + h}}};
}

void DrawHexagon(Canvas& cnv, int X, int Y, int R)
{
    StartDrawing();
    const auto pts = HexagonPoints(X, Y, R);
    cnv.polygon({pts.begin(), pts.end()});
}

void FillGradientRect(Canvas& cnv, int X1, int Y1, int X2, int Y2, Colour Colour1, Colour Colour2,
                      bool Vertical)
{
    StartDrawing();
    SortPair(X1, X2);
    SortPair(Y1, Y2);
    X1 += 2;
    X2 -= 2;
    const Colour c1 = LightenColor(ResolveColor(Colour1), 2);
    const Colour c2 = LightenColor(ResolveColor(Colour2), 2);
    if (X2 - 1 <= X1 + 1 || Y2 - 1 <= Y1 + 1)
        return; // nothing left to fill
    cnv.gradientFill(X1 + 1, Y1 + 1, X2 - 1, Y2 - 1, c1, c2, Vertical);
}

bool DrawHorzDimension(Canvas& cnv, int X1, int X2, int Y, int PenWidth, const QString& Text, int Align)
{
    StartDrawing();
    const int savedSize = cnv.fontSize();
    SortPair(X1, X2);
    cnv.setPenWidth(PenWidth);
    cnv.setPenColour(clBlack);
    cnv.setPenStyle(Qt::SolidLine);
    const int X2p = X2 - cnv.penWidth();
    cnv.line(X1, Y, X2p, Y);
    // A dimension too short for inward heads gets its left head reversed.
    const bool reversed = X2 - X1 < 13;
    const int d = reversed ? -5 : 5;
    cnv.line(X1, Y, X1 + d, Y + 5);
    cnv.line(X1, Y, X1 + d, Y - 5);
    cnv.line(X1, Y - 10, X1, Y + 10);
    cnv.line(X2p, Y, X2p - 5, Y + 5);
    cnv.line(X2p, Y, X2p - 5, Y - 5);
    cnv.line(X2p, Y - 10, X2p, Y + 10);

    int w = cnv.textWidth(Text);
    if (cnv.fontSize() > 6 && X2 - X1 < w + 5) {
        cnv.setFontSize(cnv.fontSize() - 1);
        w = cnv.textWidth(Text);
    }
    int x;
    if (X2 - X1 < w + 5)
        x = Align != TA_LEFT ? X1 - 5 : X2 + 5;
    else if (Align == TA_LEFT)
        x = X1 + 10;
    else if (Align == TA_RIGHT)
        x = X2 - 10;
    else
        x = (X1 + X2) / 2;
    DrawLabelBox(cnv, x, Y + cnv.textHeight(Text) / 4, Text, Align, false);
    cnv.setPenWidth(1);
    cnv.setFontSize(savedSize);
    return reversed;
}

void DrawVertDimension(Canvas& cnv, int X, int Y1, int Y2, int PenWidth, const QString& Text, int Align)
{
    StartDrawing();
    const int savedAlign = cnv.textAlign();
    cnv.setPenWidth(PenWidth);
    cnv.setPenColour(clBlack);
    cnv.setPenStyle(Qt::SolidLine);
    const int Y2p = Y2 - cnv.penWidth();
    cnv.line(X, Y1, X, Y2p);
    cnv.line(X, Y1, X - 5, Y1 + 5);
    cnv.line(X, Y1, X + 5, Y1 + 5);
    cnv.line(X - 10, Y1, X + 10, Y1);
    cnv.line(X, Y2p, X - 5, Y2p - 5);
    cnv.line(X, Y2p, X + 5, Y2p - 5);
    cnv.line(X - 10, Y2p, X + 10, Y2p);
    cnv.setTextAlign(TA_BASELINE + TA_CENTER);
    DrawLabelBox(cnv, X, (Y1 + Y2) / 2 + cnv.textHeight(Text) / 3, Text, Align, false);
    cnv.setPenWidth(1);
    cnv.setTextAlign(savedAlign);
}

BreakColours HorzBreakColours(const Canvas& cnv, int X1, int X2, int Y)
{
    const int L = X2 - X1;
    const int p0x = X1 + Pct(L, 45);
    const int p1y = Y - L / 20;
    const int p2y = Y + L / 20;
    BreakColours c{clWhite, DrawingColour(3)};
    if (cnv.printColours())
        return c;
    const PixelRead a = cnv.pixel(p0x, p1y);
    const PixelRead b = cnv.pixel(p0x, p2y);
    // Without a readable pixel (a printer, a picture device) the print colours stand in.
    if (a.available && b.available) {
        c.A = a.colour;
        c.B = b.colour;
    }
    return c;
}

void DrawHorzBreak(Canvas& cnv, int X1, int X2, int Y)
{
    StartDrawing();
    const int L = X2 - X1;
    const QPoint P0(X1 + Pct(L, 45), Y), P1(X1 + Pct(L, 47), Y - L / 20), P2(X1 + Pct(L, 53), Y + L / 20),
        P3(X1 + Pct(L, 55), Y);
    const BreakColours c = HorzBreakColours(cnv, X1, X2, Y);
    cnv.setPenWidth(cnv.screenDpi() > 96 ? 2 : 1);
    cnv.setBrushStyle(Qt::SolidPattern);
    cnv.setBrushColour(c.B);
    cnv.setPenColour(c.B);
    cnv.polygon({P0, P1, P2});
    cnv.setBrushColour(c.A);
    cnv.setPenColour(c.A);
    cnv.polygon({P1, P2, P3});
    cnv.setBrushColour(clWhite);
    cnv.setPenColour(X1 < X2 ? DarkenColor(c.B, 7) : DarkenColor(c.A, 7));
    cnv.polyline({QPoint(X1, Y), P0, P1, P2, P3, QPoint(X2, Y)});
}

void DrawVertBreak(Canvas& cnv, int X, int Y1, int Y2)
{
    StartDrawing();
    const int H = Y2 - Y1;
    const QPoint P0(X, Y1 + Pct(H, 46)), P1(X - Pct(H, 3), Y1 + Pct(H, 48)),
        P2(X + Pct(H, 3), Y1 + Pct(H, 52)), P3(X, Y1 + Pct(H, 54));
    const PixelRead a = cnv.pixel(P2.x(), P1.y());
    const Colour A = a.available ? a.colour : clWhite;
    const Colour B = DrawingColour(6);
    cnv.setBrushStyle(Qt::SolidPattern);
    cnv.setBrushColour(A);
    cnv.setPenColour(A);
    cnv.polygon({P0, P1, P2});
    cnv.setBrushColour(B);
    cnv.setPenColour(B);
    cnv.polygon({P1, P2, P3});
    cnv.setBrushColour(clWhite);
    cnv.setPenColour(clBlack);
    cnv.polyline({QPoint(X, Y1), P0, P1, P2, P3, QPoint(X, Y2)});
}

void DrawBoltEnd(Canvas& cnv, int X, int Y, int Size)
{
    StartDrawing();
    cnv.setPenWidth(1);
    UseDrawingColour(cnv, 12);
    DrawHexagon(cnv, X, Y, Size * 9 / 10);
    UseDrawingColour(cnv, 11);
    const int r = RoundPixel(Size / 2.0);
    cnv.ellipse(X - r, Y - r, X + r, Y + r);
}

void DrawNutFace(Canvas& cnv, int X, int Y, int Size)
{
    StartDrawing();
    cnv.setPenWidth(1);
    UseDrawingColour(cnv, 12);
    DrawHexagon(cnv, X, Y, Size * 3 / 4);
}

void DrawBoltSideH(Canvas& cnv, int XNut, int XHead, int Y, int Size)
{
    StartDrawing();
    const int v = RoundPixel(Size / 2.0);
    const int u = RoundPixel(Size * 10 / 12.0);
    const bool nutRight = XNut >= XHead;
    const int XEnd = nutRight ? XNut + u * 3 / 2 : XNut - u * 3 / 2;
    cnv.setBrushStyle(Qt::SolidPattern);
    cnv.setBrushColour(DrawingColour(10));
    cnv.setPenColour(0xD8D8D8);
    cnv.setPenWidth(1);
    cnv.rectangle(XHead, Y - v, XEnd, Y + v);
    cnv.setPenColour(DarkenColor(DrawingColour(10), 4));
    const int S = nutRight ? XHead : XEnd;
    for (int k = 0; k <= std::abs(XEnd - XHead) - 5; ++k)
        if (k % 3 == 0)
            cnv.line(S + k, Y - v, S + k + 3, Y + v);
    const int headOut = nutRight ? XHead - u : XHead + u;
    const int nutOut = nutRight ? XNut + u : XNut - u;
    UseDrawingColour(cnv, 13);
    cnv.setPenWidth(1);
    cnv.rectangle(XHead, Y - u, headOut, Y);
    cnv.rectangle(XNut, Y - u, nutOut, Y);
    UseDrawingColour(cnv, 14);
    cnv.rectangle(XHead, Y, headOut, Y + u);
    cnv.rectangle(XNut, Y, nutOut, Y + u);
}

void DrawBoltSideV(Canvas& cnv, int X, int YNut, int YHead, int Size)
{
    StartDrawing();
    const int v = RoundPixel(Size / 2.0);
    const int u = RoundPixel(Size * 10 / 12.0);
    const bool nutAbove = YNut < YHead;
    const int YEnd = nutAbove ? YNut - u * 5 / 3 : YNut + u * 3 / 2;
    cnv.setBrushStyle(Qt::SolidPattern);
    cnv.setBrushColour(DrawingColour(10));
    cnv.setPenColour(0xD8D8D8);
    cnv.setPenWidth(1);
    cnv.rectangle(X - v, YEnd, X + v, YHead);
    cnv.setPenColour(DarkenColor(DrawingColour(10), 4));
    const int n = std::abs(YEnd - YHead);
    for (int i = 2; i <= n; i += 2) {
        if (nutAbove)
            cnv.line(X - v, YEnd + i + 1, X + v, YEnd + i);
        else
            cnv.line(X - v, YHead + i, X + v, YHead + i - 1);
    }
    const int headOut = nutAbove ? YHead + u : YHead - u;
    const int nutOut = nutAbove ? YNut - u : YNut + u;
    UseDrawingColour(cnv, 13);
    cnv.rectangle(X - u, YHead, X, headOut);
    cnv.rectangle(X - u, nutOut, X, YNut);
    UseDrawingColour(cnv, 14);
    cnv.rectangle(X, YHead, X + u, headOut);
    cnv.rectangle(X, nutOut, X + u, YNut);
}

} // namespace vt
