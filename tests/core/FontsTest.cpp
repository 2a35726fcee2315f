// Font-description texts, the shared interface fonts, SVG font words and the drawing pen width.

#include "core/Fonts.h"

#include "core/SettingIds.h"
#include "core/Settings.h"

#include <QImage>
#include <QPainter>

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>

namespace vt
{
namespace
{

QFont makeFont(const char* family, int size, bool bold = false, bool italic = false, bool underline = false)
{
    QFont f;
    f.setFamily(QString::fromLatin1(family));
    f.setPointSize(size);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}

TEST(FontText, FontToStrAndDescription)
{
    struct Case {
        QFont font;
        Colour colour;
        const char* text;
        const char* description;
    } const cases[] = {
        {makeFont("Arial", 10, true, true), clBlack, "Arial,10,BI,0", "10pt Arial bold+italic"},
        {makeFont("Tahoma", 9), clBlack, "Tahoma,9,,0", "9pt Tahoma "}, // the blank after the name stays
        {makeFont("Arial", 12, false, false, true), clRed, "Arial,12,U,255", "12pt Arial underline"},
        {makeFont("Arial", 8, true, false, true), clNavy, "Arial,8,BU,8388608", "8pt Arial bold+underline"},
        {makeFont("Courier New", 11, false, true), clWindowText, "Courier New,11,I,-2147483640",
         "11pt Courier New italic"},
        {makeFont("Arial", 10, true, true, true), clWhite, "Arial,10,BIU,16777215",
         "10pt Arial bold+italic+underline"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FontToStr(c.font, c.colour), QString::fromLatin1(c.text));
        EXPECT_EQ(FontDescription(c.font), QString::fromLatin1(c.description));
    }
}

TEST(FontText, StrToFontFallbacks)
{
    struct Case {
        const char* text;
        const char* family;
        int size;
        bool bold, italic, underline;
        Colour colour;
    } const cases[] = {
        {"Arial,10,BI,0", "Arial", 10, true, true, false, 0},
        {"Arial,x,,-5", "Arial", 10, false, false, false, clBlack},
        {"Normal font=Arial,11,B,255", "Arial", 11, true, false, false, 255},
        {"a=b=Tahoma,9,U,16711680", "Tahoma", 9, false, false, true, 0xFF0000},
        {"Arial", "Arial", 10, false, false, false, clBlack}, // missing fields
        {"Arial,12", "Arial", 12, false, false, false, clBlack},
        {"Arial,12,bi,7", "Arial", 12, false, false, false, 7},   // style letters upper case only
        {"Arial,12,UIB", "Arial", 12, true, true, true, clBlack}, // any order of letters
        {"Arial,12.5,B,1", "Arial", 10, true, false, false, 1},   // not a whole number
        {"Arial,0,,0", "Arial", 10, false, false, false, 0},      // no drawable size
        {"Arial,-3,,0", "Arial", 10, false, false, false, 0},
        {"Arial,14,,red", "Arial", 14, false, false, false, clBlack},
        {"Arial,14,,99999999999", "Arial", 14, false, false, false, clBlack}, // beyond 32 bits
        {"Arial, 9 ,B, 65280 ,extra", "Arial", 9, true, false, false, 0x00FF00},
        {"Segoe UI,9,,0", "Segoe UI", 9, false, false, false, 0},
    };
    for (const auto& c : cases) {
        QFont f = makeFont("Courier", 20, true, true, true);
        f.setStrikeOut(true);
        Colour colour = 12345;
        StrToFont(f, colour, QString::fromLatin1(c.text));
        EXPECT_EQ(f.family(), QString::fromLatin1(c.family)) << c.text;
        EXPECT_EQ(f.pointSize(), c.size) << c.text;
        EXPECT_EQ(f.bold(), c.bold) << c.text;
        EXPECT_EQ(f.italic(), c.italic) << c.text;
        EXPECT_EQ(f.underline(), c.underline) << c.text;
        EXPECT_FALSE(f.strikeOut()) << c.text;
        EXPECT_EQ(colour, c.colour) << c.text;
    }

    // An empty text changes nothing.
    QFont f = makeFont("Courier", 20, true);
    Colour colour = 42;
    StrToFont(f, colour, QString());
    EXPECT_EQ(f.family(), QStringLiteral("Courier"));
    EXPECT_EQ(f.pointSize(), 20);
    EXPECT_EQ(colour, 42);

    // Only the first 255 characters after the "=" are read.
    const QString longName = QString(255, QLatin1Char('N'));
    StrToFont(f, colour, QStringLiteral("x=") + longName + QStringLiteral(",14,B,255"));
    EXPECT_EQ(f.family(), longName);
    EXPECT_EQ(f.pointSize(), 10);
    EXPECT_FALSE(f.bold());
}

TEST(FontText, RoundTripOfPlainColours)
{
    const StyledFont fonts[] = {{makeFont("Arial", 10, true, true), 0},
                                {makeFont("DejaVu Sans", 7, false, false, true), 0x123456},
                                {makeFont("Courier New", 24), clWhite}};
    for (const auto& original : fonts) {
        StyledFont back;
        StrToFont(back, FontToStr(original));
        EXPECT_EQ(FontToStr(back), FontToStr(original));
    }
}

TEST(SharedFonts, DialogFontByInstalledFamilies)
{
    struct Case {
        QStringList families;
        const char* family;
        int size;
    } const cases[] = {
        {{QStringLiteral("Segoe UI"), QStringLiteral("Tahoma")}, "Segoe UI", 9},
        {{QStringLiteral("Tahoma"), QStringLiteral("Arial")}, "Tahoma", 8},
        {{QStringLiteral("DejaVu Sans")}, "Arial", 8},
        {{}, "Arial", 8},
    };
    for (const auto& c : cases) {
        const QFont f = DialogFontFor(c.families);
        EXPECT_EQ(f.family(), QString::fromLatin1(c.family));
        EXPECT_EQ(f.pointSize(), c.size);
    }
}

TEST(SharedFonts, StyleAndEmphasisFonts)
{
    FreeStyleFonts();
    const StyledFont& style = StyleUIFont(QStringLiteral("Arial,10,I,255"));
    EXPECT_EQ(style.font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(style.font.pointSize(), 9); // one point smaller
    EXPECT_TRUE(style.font.italic());
    EXPECT_EQ(style.colour, ResolveColor(clWindowText)); // the described colour gives way

    // Rebuilt on every call: no creeping size.
    EXPECT_EQ(StyleUIFont(QStringLiteral("Arial,10,I,255")).font.pointSize(), 9);

    const StyledFont& emph = StyleEmphFont();
    EXPECT_EQ(emph.font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(emph.font.pointSize(), 8); // 9 is above 8: one smaller
    EXPECT_TRUE(emph.font.bold());
    EXPECT_TRUE(emph.font.italic());
    EXPECT_EQ(emph.colour, IsLightColor(ResolveColor(clBtnFace)) ? clNavy : clYellow);

    StyleUIFont(QStringLiteral("Arial,9,,0")); // style font 8 pt: the emphasis keeps 8
    EXPECT_EQ(StyleEmphFont().font.pointSize(), 8);

    FreeStyleFonts();
    const StyledFont& fresh = StyleEmphFont(); // made from the dialog font when no style font exists
    EXPECT_EQ(fresh.font.family(), DefaultUIFont().family());
    EXPECT_TRUE(fresh.font.bold());
    EXPECT_EQ(&DefaultUIFont(), &DefaultUIFont()); // kept for the run
    FreeStyleFonts();
}

TEST(SharedFonts, StyleFontFollowsTheInterfaceFontSetting)
{
    const SettingsStore saved = Settings();
    FreeStyleFonts();
    SetSettingFontStr(cfgDialogFont, QStringLiteral("Tahoma,11,B,255"));
    const StyledFont& style = StyleUIFont();
    EXPECT_EQ(style.font.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(style.font.pointSize(), 10);
    EXPECT_TRUE(style.font.bold());
    EXPECT_EQ(style.colour, ResolveColor(clWindowText));

    const QFont ui = InterfaceFont();
    EXPECT_EQ(ui.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(ui.pointSize(), 11);

    SetSettingFontStr(cfgDialogFont, QString()); // no description: the dialog font
    EXPECT_EQ(InterfaceFont().family(), DefaultUIFont().family());
    EXPECT_EQ(InterfaceFont().pointSize(), DefaultUIFont().pointSize());
    FreeStyleFonts();
    Settings() = saved;
}

TEST(SvgWords, StyleAndWeight)
{
    EXPECT_EQ(SVGFontStyle(makeFont("Arial", 10, false, true)), QStringLiteral("italic"));
    EXPECT_EQ(SVGFontStyle(makeFont("Arial", 10, true, false)), QStringLiteral("normal"));
    EXPECT_EQ(SVGFontWeight(makeFont("Arial", 10, true)), QStringLiteral("700"));
    EXPECT_EQ(SVGFontWeight(makeFont("Arial", 10)), QStringLiteral("500"));
}

TEST(DrawingPen, WidthFollowsTheDeviceResolution)
{
    // The width is the 12-point character height in device pixels div 30, plus 1, at most 5.
    // The height depends on the fonts installed, so the middle rows compare with the metrics of
    // the same device; the ends hold whatever the fonts: about 16 px at 96 dpi gives 1, and at
    // 2400 dpi and above the cap of 5 applies.
    struct Case {
        int dpi;
        int expectedOrZero; // 0: worked out from the device's metrics
    } const cases[] = {{96, 1}, {300, 0}, {600, 0}, {2400, 5}, {9600, 5}};
    int previous = 0;
    for (const auto& c : cases) {
        QImage image(8, 8, QImage::Format_RGB32);
        const int dpm = static_cast<int>(c.dpi / 0.0254 + 0.5);
        image.setDotsPerMeterX(dpm);
        image.setDotsPerMeterY(dpm);
        QPainter painter(&image);
        const QFont before = makeFont("Courier New", 7, true);
        painter.setFont(before);
        const int w = DrawingPenWidth(painter);
        QFont arial(QStringLiteral("Arial"));
        arial.setPointSize(12);
        const int h = QFontMetrics(arial, &image).height();
        const int expected = c.expectedOrZero ? c.expectedOrZero : std::min(5, h / 30 + 1);
        EXPECT_EQ(w, expected) << c.dpi;
        EXPECT_GE(w, previous) << c.dpi;
        previous = w;
        EXPECT_EQ(painter.font(), before) << "the font is put back";
    }
}

} // namespace
} // namespace vt
