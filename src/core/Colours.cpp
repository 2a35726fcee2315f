#include "core/Colours.h"

#include "core/NumberText.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vt {

namespace {

// Nearest integer, ties to even (the default floating-point rounding mode).
int roundChannel(double v)
{
    const double r = std::nearbyint(v);
    return static_cast<int>(std::clamp(r, 0.0, 255.0));
}

void checkTenths(int tenths, const char* what)
{
    if (tenths > 10)
        throw std::logic_error(what);
}

// Tenths factor as a single-precision value, used in double arithmetic.
double tenthsFactor(int n) { return static_cast<double>(static_cast<float>(n) / 10.0f); }

Colour fixedSystemColour(int index)
{
    switch (index) {
    case COLOR_WINDOW: case COLOR_INFOBK: case COLOR_BTNHIGHLIGHT: case COLOR_HIGHLIGHTTEXT:
        return clWhite;
    case COLOR_WINDOWTEXT: case COLOR_MENUTEXT: case COLOR_BTNTEXT: case COLOR_CAPTIONTEXT:
    case COLOR_INFOTEXT: case COLOR_WINDOWFRAME: case COLOR_3DDKSHADOW:
        return clBlack;
    case COLOR_HIGHLIGHT: case COLOR_HOTLIGHT: case COLOR_MENUHILIGHT:
        return RGBColour(0, 120, 215);
    case COLOR_BTNSHADOW: case COLOR_GRAYTEXT:
        return RGBColour(160, 160, 160);
    case COLOR_APPWORKSPACE:
        return RGBColour(171, 171, 171);
    case COLOR_3DLIGHT:
        return RGBColour(227, 227, 227);
    default:
        return RGBColour(240, 240, 240);
    }
}

} // namespace

Colour ResolveColor(Colour c)
{
    if (c >= 0)
        return c & 0xFFFFFF;
    const int index = c & 0xFF;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QPalette pal = QGuiApplication::palette();
        QPalette::ColorRole role;
        switch (index) {
        case COLOR_WINDOW: role = QPalette::Base; break;
        case COLOR_WINDOWTEXT: case COLOR_MENUTEXT: case COLOR_CAPTIONTEXT: role = QPalette::WindowText; break;
        case COLOR_BTNFACE: case COLOR_MENU: case COLOR_MENUBAR: role = QPalette::Button; break;
        case COLOR_BTNTEXT: role = QPalette::ButtonText; break;
        case COLOR_HIGHLIGHT: case COLOR_MENUHILIGHT: role = QPalette::Highlight; break;
        case COLOR_HIGHLIGHTTEXT: role = QPalette::HighlightedText; break;
        case COLOR_BTNSHADOW: role = QPalette::Mid; break;
        case COLOR_3DDKSHADOW: role = QPalette::Shadow; break;
        case COLOR_BTNHIGHLIGHT: role = QPalette::Light; break;
        case COLOR_3DLIGHT: role = QPalette::Midlight; break;
        case COLOR_INFOBK: role = QPalette::ToolTipBase; break;
        case COLOR_INFOTEXT: role = QPalette::ToolTipText; break;
        case COLOR_HOTLIGHT: role = QPalette::Link; break;
        case COLOR_GRAYTEXT: return FromQColor(pal.color(QPalette::Disabled, QPalette::Text));
        default: return fixedSystemColour(index);
        }
        return FromQColor(pal.color(QPalette::Active, role));
    }
    return fixedSystemColour(index);
}

QColor ToQColor(Colour c)
{
    const Colour rgb = ResolveColor(c);
    return QColor(RValue(rgb), GValue(rgb), BValue(rgb));
}

Colour FromQColor(const QColor& c) { return RGBColour(c.red(), c.green(), c.blue()); }

Colour AverageColor(Colour c1, Colour c2)
{
    c1 = ResolveColor(c1);
    c2 = ResolveColor(c2);
    return RGBColour((RValue(c1) + RValue(c2)) / 2, (GValue(c1) + GValue(c2)) / 2, (BValue(c1) + BValue(c2)) / 2);
}

Colour BlendColors(Colour c1, Colour c2, int percent)
{
    c1 = ResolveColor(c1);
    c2 = ResolveColor(c2);
    if (percent < 0 || percent > 100)
        percent = 100;
    auto mix = [percent](int a, int b) { return (percent * a + (100 - percent) * b) / 100; };
    return RGBColour(mix(RValue(c1), RValue(c2)), mix(GValue(c1), GValue(c2)), mix(BValue(c1), BValue(c2)));
}

int ColorBrightness(Colour c)
{
    c = ResolveColor(c);
    const double r = RValue(c), g = GValue(c), b = BValue(c);
    const float v = static_cast<float>(std::sqrt(0.241 * r * r + 0.691 * g * g + 0.068 * b * b));
    return static_cast<int>(std::nearbyint(static_cast<double>(v)));
}

bool IsLightColor(Colour c) { return ColorBrightness(c) > 129; }

Colour ContrastTextColor(Colour c1, Colour c2) { return IsLightColor(AverageColor(c1, c2)) ? clBlack : clWhite; }

Colour DarkenColor(Colour c, int tenths)
{
    checkTenths(tenths, "DarkTenths cannot exceed 10");
    c = ResolveColor(c);
    const double f = tenthsFactor(10 - tenths);
    return RGBColour(roundChannel(RValue(c) * f), roundChannel(GValue(c) * f), roundChannel(BValue(c) * f));
}

Colour LightenColor(Colour c, int tenths)
{
    checkTenths(tenths, "LightTenths cannot exceed 10");
    c = ResolveColor(c);
    const double f = tenthsFactor(tenths);
    auto up = [f](int ch) { return roundChannel(ch + (255 - ch) * f); };
    return RGBColour(up(RValue(c)), up(GValue(c)), up(BValue(c)));
}

Colour GreyColor(Colour c, int tenths)
{
    if (tenths > 10 || tenths < -10)
        throw std::logic_error("Greyscale tenths cannot exceed 10");
    c = ResolveColor(c);
    const int grey = (RValue(c) + GValue(c) + BValue(c)) / 3;
    const Colour g = RGBColour(grey, grey, grey);
    return tenths >= 0 ? LightenColor(g, tenths) : DarkenColor(g, -tenths);
}

Colour NearGreyColor(Colour c, int tenths)
{
    checkTenths(tenths, "NearGreyScale tenths cannot exceed 10");
    return BlendColors(GreyColor(c, 0), c, tenths * 10);
}

Colour EmphColor(Colour c, int tenths)
{
    checkTenths(tenths, "EmphTenths cannot exceed 10");
    c = ResolveColor(c);
    const double t = tenthsFactor(tenths);
    const double R = RValue(c), G = GValue(c), B = BValue(c);
    const double s = R + G + B + 1;
    double fR, fG, fB;
    if (IsLightColor(c)) {
        fR = 1 - t * 2.5 * R / s;
        fG = 1 - t * 4 * G / s;
        fB = 1 - t * 2.5 * B / s;
    } else {
        fR = 1 + t * 3.5 * R / s;
        fG = 1 + t * 2 * G / s;
        fB = 1 + t * 3.5 * B / s;
    }
    const double r = std::max(std::nearbyint(R * fR), 25.0);
    const double g = std::nearbyint(G * fG);
    const double b = std::max(std::nearbyint(B * fB), 50.0);
    return RGBColour(roundChannel(r), roundChannel(g), roundChannel(b));
}

Colour DominantPrimaryColor(Colour c)
{
    c = ResolveColor(c);
    const int r = RValue(c), g = GValue(c), b = BValue(c);
    if (r >= g && r >= b)
        return clRed;
    if (g < r || g < b)
        return clBlue;
    return clGreen;
}

bool ColorsClose(Colour c1, Colour c2, int limit)
{
    c1 = ResolveColor(c1);
    c2 = ResolveColor(c2);
    const long long dr = RValue(c1) - RValue(c2), dg = GValue(c1) - GValue(c2), db = BValue(c1) - BValue(c2);
    return dr * dr + dg * dg + db * db <= limit;
}

QString ColorToRGBStr(Colour c)
{
    c = ResolveColor(c);
    return QStringLiteral("RGB(%1,%2,%3)").arg(RValue(c)).arg(GValue(c)).arg(BValue(c));
}

Colour RGBStrToColor(const QString& text)
{
    if (!text.startsWith(QLatin1String("RGB(")))
        return clBlack;
    QString rest = text.mid(4);
    if (rest.endsWith(QLatin1Char(')')))
        rest.chop(1);
    const int c1 = rest.indexOf(QLatin1Char(','));
    const int c2 = c1 < 0 ? -1 : rest.indexOf(QLatin1Char(','), c1 + 1);
    const QString rs = c1 < 0 ? rest : rest.left(c1);
    const QString gs = c1 < 0 ? QString() : (c2 < 0 ? rest.mid(c1 + 1) : rest.mid(c1 + 1, c2 - c1 - 1));
    const QString bs = c2 < 0 ? QString() : rest.mid(c2 + 1);
    return RGBColour(static_cast<int>(ParseIntStr(rs) & 0xFF), static_cast<int>(ParseIntStr(gs) & 0xFF),
                     static_cast<int>(ParseIntStr(bs) & 0xFF));
}

} // namespace vt
