#include "core/ui/ThemeStyles.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace vt
{

namespace
{

// One scheme: grounds and their text, the selection colours and the hot-button colour, as
// "#rrggbb". Text on every ground keeps a contrast a report reader can work with.
struct Scheme {
    const char* name;
    bool dark;
    const char* window; // forms, menus, toolbar
    const char* windowText;
    const char* base; // lists, edits
    const char* text;
    const char* button;
    const char* buttonText;
    const char* highlight; // selection
    const char* highlightedText;
    const char* hot; // hot-button colour
    const char* link;
};

constexpr std::array<Scheme, 24> kSchemes{{
    // Charcoal with amber.
    {"Amakrits", true, "#2d2d30", "#e8e8e8", "#1e1e1e", "#e8e8e8", "#3c3c41", "#ececec", "#e08a2e", "#000000",
     "#f0a040", "#f5b062"},
    // Pale violet with deep purple.
    {"Amethyst Kamri", false, "#e9e1f1", "#1e1030", "#ffffff", "#1e1030", "#dccdea", "#1e1030", "#6b3fa0",
     "#ffffff", "#9a6bc4", "#5a2d91"},
    // Light blue-grey slate with aqua.
    {"Aqua Light Slate", false, "#dde3e8", "#18232c", "#f8fbfc", "#18232c", "#cbd5de", "#18232c", "#187f8e",
     "#ffffff", "#36c2d4", "#126f7c"},
    // Dark bronze with gold.
    {"Auric", true, "#2a2723", "#f0e6d2", "#1e1b18", "#f0e6d2", "#3b352d", "#f3ead8", "#c9a227", "#000000",
     "#d4af37", "#e6c65c"},
    // Deep cobalt blue.
    {"Cobalt XEMedia", true, "#1f2a44", "#e6ecf8", "#152039", "#e6ecf8", "#2b3b5f", "#eef2fb", "#2f67c0",
     "#ffffff", "#4a8fe7", "#8ab8ff"},
    // Dusky teal with cyan.
    {"Cyan Dusk", true, "#243238", "#e0f2f4", "#1a262b", "#e0f2f4", "#304349", "#e6f6f8", "#1fa5b5",
     "#000000", "#26c6da", "#6fdcea"},
    // Near black with bright cyan.
    {"Cyan Night", true, "#14181c", "#d6f4f8", "#0c0f12", "#d6f4f8", "#1f262d", "#def7fa", "#00b8d4",
     "#000000", "#00e5ff", "#5ceeff"},
    // White and silver-blue.
    {"Diamond", false, "#f2f4f7", "#1a1a1a", "#ffffff", "#1a1a1a", "#e4e9f0", "#1a1a1a", "#3f73d8", "#ffffff",
     "#7fa7f5", "#2a5bc0"},
    // Light green-grey slate with emerald.
    {"Emerald Light Slate", false, "#dde4e1", "#17251e", "#f8fbf9", "#17251e", "#cad7d1", "#17251e",
     "#1e8055", "#ffffff", "#2ead6f", "#176b46"},
    // Black with a warm glow.
    {"Glow", true, "#1a1a1a", "#eaeaea", "#101010", "#eaeaea", "#272727", "#f0f0f0", "#ff9a2e", "#000000",
     "#ffb347", "#ffb866"},
    // Icy blue.
    {"Iceberg Classico", false, "#e4eef5", "#102030", "#ffffff", "#102030", "#d1e2ee", "#102030", "#2f77b8",
     "#ffffff", "#6fb3e8", "#1f63a3"},
    // Lavender with slate blue.
    {"Lavender Classico", false, "#e6e6f5", "#1c1c33", "#ffffff", "#1c1c33", "#d7d7ee", "#1c1c33", "#5a4bc0",
     "#ffffff", "#8c7fe0", "#4a3cb0"},
    // Warm beige with blue selection and orange hot buttons.
    {"Luna", false, "#ece9d8", "#000000", "#ffffff", "#000000", "#e2ddc8", "#000000", "#316ac5", "#ffffff",
     "#f0a030", "#0b4fb5"},
    // Volcanic glass: near-black grey with steel blue.
    {"Obsidian", true, "#232629", "#dcdcdc", "#1a1c1f", "#dcdcdc", "#2f3337", "#e2e2e2", "#56709a", "#ffffff",
     "#7a8fb0", "#9ab4dc"},
    // Sapphire blue.
    {"Sapphire Kamri", true, "#1d2d4d", "#e8eefa", "#152340", "#e8eefa", "#2a3f68", "#eef3fc", "#2f6fd6",
     "#ffffff", "#4f8cf0", "#8fb6ff"},
    // Silver grey.
    {"Silver", false, "#e8e8e8", "#1a1a1a", "#ffffff", "#1a1a1a", "#d9d9d9", "#1a1a1a", "#5f6f80", "#ffffff",
     "#a0b0c0", "#3a5a7a"},
    // Night sky navy with star blue.
    {"Stellar Dark", true, "#161b2e", "#e2e6f5", "#0f1322", "#e2e6f5", "#232a45", "#e8ecf8", "#3a56d8",
     "#ffffff", "#6d8bff", "#9bb0ff"},
    // Sky blue.
    {"Sky", false, "#e3f1fb", "#0e2233", "#ffffff", "#0e2233", "#cee5f6", "#0e2233", "#2170b5", "#ffffff",
     "#5cb3f0", "#1b6cb3"},
    // Dark blue-grey slate.
    {"Slate Classico", true, "#3b4450", "#e6eaf0", "#2f3640", "#e6eaf0", "#48525f", "#eef1f5", "#86a6c6",
     "#000000", "#90b4d8", "#a9c8e8"},
    // Smoky brown quartz.
    {"Smokey Quartz Kamri", true, "#3e3733", "#ede4dc", "#322c29", "#ede4dc", "#4d4540", "#f1e9e2", "#b08a6e",
     "#000000", "#c9a286", "#dcb89c"},
    // Cool sterling silver with steel blue.
    {"Sterling", false, "#eef0f2", "#202428", "#ffffff", "#202428", "#dfe3e8", "#202428", "#4b6a88",
     "#ffffff", "#7896b4", "#34587c"},
    // Flat white.
    {"Tablet Light", false, "#f7f7f7", "#202020", "#ffffff", "#202020", "#ececec", "#202020", "#0067c0",
     "#ffffff", "#3393df", "#0058a8"},
    // Flat dark.
    {"Tablet Dark", true, "#202020", "#f0f0f0", "#2b2b2b", "#f0f0f0", "#333333", "#f3f3f3", "#0067c0",
     "#ffffff", "#3393df", "#6cb4f0"},
    // The plain light grey look.
    {"Windows", false, "#f0f0f0", "#000000", "#ffffff", "#000000", "#e1e1e1", "#000000", "#0067c0", "#ffffff",
     "#3393df", "#0066cc"},
}};

QColor c(const char* hex)
{
    return QColor(QString::fromLatin1(hex));
}

// A colour part of the way from a to b (t from 0 to 1).
QColor mix(const QColor& a, const QColor& b, double t)
{
    auto ch = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
}

QPalette paletteOf(const Scheme& s)
{
    const QColor window = c(s.window), windowText = c(s.windowText), base = c(s.base), text = c(s.text);
    const QColor button = c(s.button), buttonText = c(s.buttonText);
    QPalette p;
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, windowText);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, mix(base, window, 0.5));
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, buttonText);
    p.setColor(QPalette::BrightText, s.dark ? QColor(Qt::white) : QColor(Qt::red));
    p.setColor(QPalette::Highlight, c(s.highlight));
    p.setColor(QPalette::HighlightedText, c(s.highlightedText));
    p.setColor(QPalette::Link, c(s.link));
    p.setColor(QPalette::LinkVisited, mix(c(s.link), windowText, 0.35));
    p.setColor(QPalette::PlaceholderText, mix(text, base, 0.45));
    // Bevels: lighter and darker shades of the button face.
    p.setColor(QPalette::Light, s.dark ? button.lighter(150) : QColor(Qt::white));
    p.setColor(QPalette::Midlight, s.dark ? button.lighter(125) : mix(button, QColor(Qt::white), 0.5));
    p.setColor(QPalette::Mid, s.dark ? button.darker(125) : button.darker(130));
    p.setColor(QPalette::Dark, s.dark ? button.darker(160) : button.darker(170));
    p.setColor(QPalette::Shadow, QColor(Qt::black));
    // Hints: a pale yellow note on light styles, a dark card on dark ones.
    p.setColor(QPalette::ToolTipBase, s.dark ? button : QColor(0xff, 0xff, 0xe1));
    p.setColor(QPalette::ToolTipText, s.dark ? buttonText : QColor(Qt::black));
    // Disabled text fades towards its ground.
    p.setColor(QPalette::Disabled, QPalette::WindowText, mix(windowText, window, 0.55));
    p.setColor(QPalette::Disabled, QPalette::Text, mix(text, base, 0.55));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, mix(buttonText, button, 0.55));
    p.setColor(QPalette::Disabled, QPalette::Highlight, mix(c(s.highlight), window, 0.5));
    p.setColor(QPalette::Disabled, QPalette::Light, p.color(QPalette::Light));
    return p;
}

ThemeStyle styleOf(const Scheme& s)
{
    ThemeStyle t;
    t.name = QString::fromLatin1(s.name);
    t.dark = s.dark;
    t.palette = paletteOf(s);
    t.background = FromQColor(c(s.window));
    t.hotButton = FromQColor(c(s.hot));
    return t;
}

// The base style with indicators every theme can see: check boxes and radio buttons get a frame
// in IndicatorFrameColour, which Fusion draws too faint on dark grounds.
class ContrastStyle : public QProxyStyle
{
public:
    explicit ContrastStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                       const QWidget* w) const override
    {
        QProxyStyle::drawPrimitive(pe, opt, p, w);
        if (pe != PE_IndicatorCheckBox && pe != PE_IndicatorRadioButton &&
            pe != PE_IndicatorItemViewItemCheck)
            return;
        p->save();
        p->setRenderHint(QPainter::Antialiasing, pe == PE_IndicatorRadioButton);
        p->setPen(QPen(IndicatorFrameColour(opt->palette), 1));
        p->setBrush(Qt::NoBrush);
        const QRectF r = QRectF(opt->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (pe == PE_IndicatorRadioButton)
            p->drawEllipse(r);
        else
            p->drawRect(r);
        p->restore();
    }
};

std::function<QStyle*()>& baseStyleMaker()
{
    static std::function<QStyle*()> maker;
    return maker;
}

std::optional<ThemeStyle>& activeStyle()
{
    static std::optional<ThemeStyle> active;
    return active;
}

} // namespace

const ThemeStyle* FindThemeStyle(const QString& name)
{
    static const std::array<ThemeStyle, kSchemes.size()> styles = [] {
        std::array<ThemeStyle, kSchemes.size()> out;
        for (std::size_t i = 0; i < kSchemes.size(); ++i)
            out[i] = styleOf(kSchemes[i]);
        return out;
    }();
    for (const ThemeStyle& s : styles)
        if (s.name == name)
            return &s;
    return nullptr;
}

bool ApplyThemeStyle(const QString& name)
{
    const ThemeStyle* style = FindThemeStyle(name);
    if (!style || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    const auto& maker = baseStyleMaker();
    QStyle* base = maker ? maker() : QStyleFactory::create(QStringLiteral("Fusion"));
    if (!base)
        return false;
    // A new style resets the application's palette: the style's own comes after it.
    QApplication::setStyle(new ContrastStyle(base));
    QApplication::setPalette(style->palette);
    activeStyle() = *style;
    return true;
}

ThemeStyle ActiveThemeStyle()
{
    if (activeStyle())
        return *activeStyle();
    ThemeStyle t;
    t.name = QStringLiteral("(platform)");
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        t.palette = QApplication::palette();
    t.dark = t.palette.color(QPalette::Window).lightness() < 128;
    t.background = FromQColor(t.palette.color(QPalette::Window));
    t.hotButton = FromQColor(t.palette.color(QPalette::Highlight));
    return t;
}

void ResetActiveThemeStyle()
{
    activeStyle().reset();
}

void SetThemeBaseStyleMaker(std::function<QStyle*()> maker)
{
    baseStyleMaker() = std::move(maker);
}

namespace
{

double channel(int v)
{
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& c)
{
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ReadableOn(const QColor& fg, const QColor& bg, double ratio)
{
    const QColor target = luminance(bg) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    QColor c = fg;
    for (int step = 1; step <= 20 && ContrastRatio(c, bg) < ratio; ++step)
        c = mix(fg, target, step / 20.0);
    return c;
}

QColor IndicatorFrameColour(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor base = palette.color(QPalette::Base);
    QColor c = ReadableOn(mix(palette.color(QPalette::WindowText), window, 0.4), window, 3.0);
    return ReadableOn(c, base, 3.0);
}

QColor DisabledImageInk(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    QColor c = ReadableOn(mix(palette.color(QPalette::WindowText), window, 0.5), window, 3.0);
    return ReadableOn(c, palette.color(QPalette::Button), 3.0);
}

} // namespace vt
