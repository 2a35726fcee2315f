#include "core/Fonts.h"

#include "core/SettingIds.h"
#include "core/Settings.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

namespace vt
{

namespace
{

struct SharedFonts {
    std::optional<QFont> dialog;
    std::optional<StyledFont> style;
    std::optional<StyledFont> emphasis;
};

SharedFonts& shared()
{
    static SharedFonts fonts;
    return fonts;
}

// A whole number with optional sign and surrounding blanks, nothing else.
bool strictInt(const QString& text, int& value)
{
    const std::string s = text.trimmed().toStdString();
    if (s.empty())
        return false;
    const char* begin = s.data() + (s.front() == '+' ? 1 : 0);
    const char* end = s.data() + s.size();
    const auto res = std::from_chars(begin, end, value);
    return res.ec == std::errc() && res.ptr == end && begin != end;
}

// The field before the first comma; text loses it and the comma.
QString nextField(QString& text)
{
    const qsizetype p = text.indexOf(QLatin1Char(','));
    QString field = p < 0 ? text : text.left(p);
    text = p < 0 ? QString() : text.mid(p + 1);
    return field;
}

int pointSizeOf(const QFont& font)
{
    return font.pointSize();
}

} // namespace

QStringList InstalledFontFamilies()
{
    return QFontDatabase::families();
}

QFont DialogFontFor(const QStringList& installedFamilies)
{
    const FontChoice choice = DialogFontChoice(installedFamilies);
    QFont f;
    f.setFamily(choice.family);
    f.setPointSize(choice.pointSize);
    return f;
}

const QFont& DefaultUIFont()
{
    auto& fonts = shared();
    if (!fonts.dialog)
        fonts.dialog = DialogFontFor(InstalledFontFamilies());
    return *fonts.dialog;
}

const StyledFont& StyleUIFont(const QString& interfaceFontDescription)
{
    auto& fonts = shared();
    StyledFont f{DefaultUIFont(), clBlack};
    StrToFont(f, interfaceFontDescription);
    f.colour = ResolveColor(clWindowText);
    f.font.setPointSize(std::max(1, pointSizeOf(f.font) - 1));
    fonts.style = f;
    return *fonts.style;
}

const StyledFont& StyleUIFont()
{
    return StyleUIFont(GetSettingFontStr(cfgDialogFont));
}

QFont InterfaceFont()
{
    QFont f = DefaultUIFont();
    Colour ignored = clBlack;
    StrToFont(f, ignored, GetSettingFontStr(cfgDialogFont));
    return f;
}

const StyledFont& StyleEmphFont()
{
    auto& fonts = shared();
    StyledFont f = fonts.style ? *fonts.style : StyledFont{DefaultUIFont(), ResolveColor(clWindowText)};
    if (pointSizeOf(f.font) > 8)
        f.font.setPointSize(pointSizeOf(f.font) - 1);
    f.font.setBold(true);
    f.colour = IsLightColor(ResolveColor(clBtnFace)) ? clNavy : clYellow;
    fonts.emphasis = f;
    return *fonts.emphasis;
}

void FreeStyleFonts()
{
    shared() = SharedFonts{};
}

QString FontDescription(const QFont& font)
{
    QString s = QString::number(pointSizeOf(font)) + QStringLiteral("pt ") + font.family() + QLatin1Char(' ');
    if (font.bold())
        s += QStringLiteral("bold+");
    if (font.italic())
        s += QStringLiteral("italic+");
    if (font.underline())
        s += QStringLiteral("underline");
    while (s.endsWith(QLatin1Char('+')))
        s.chop(1);
    return s;
}

QString FontToStr(const QFont& font, Colour colour)
{
    QString styles;
    if (font.bold())
        styles += QLatin1Char('B');
    if (font.italic())
        styles += QLatin1Char('I');
    if (font.underline())
        styles += QLatin1Char('U');
    return font.family() + QLatin1Char(',') + QString::number(pointSizeOf(font)) + QLatin1Char(',') + styles +
           QLatin1Char(',') + QString::number(colour);
}

QString FontToStr(const StyledFont& f)
{
    return FontToStr(f.font, f.colour);
}

void StrToFont(QFont& font, Colour& colour, const QString& description)
{
    if (description.isEmpty())
        return;
    QString text = description;
    while (text.contains(QLatin1Char('=')))
        text.remove(0, text.indexOf(QLatin1Char('=')) + 1);
    text.truncate(255);

    font.setFamily(nextField(text));

    int size = 0;
    // A size of 0 or less cannot be drawn: it counts as no size.
    if (!strictInt(nextField(text), size) || size <= 0)
        size = 10;
    font.setPointSize(size);

    const QString styles = nextField(text);
    font.setBold(styles.contains(QLatin1Char('B')));
    font.setItalic(styles.contains(QLatin1Char('I')));
    font.setUnderline(styles.contains(QLatin1Char('U')));
    font.setStrikeOut(false);

    int c = 0;
    if (!strictInt(nextField(text), c) || c < 0)
        c = clBlack;
    colour = c;
}

void StrToFont(StyledFont& f, const QString& text)
{
    StrToFont(f.font, f.colour, text);
}

QString SVGFontStyle(const QFont& font)
{
    return font.italic() ? QStringLiteral("italic") : QStringLiteral("normal");
}

QString SVGFontWeight(const QFont& font)
{
    return font.bold() ? QStringLiteral("700") : QStringLiteral("500");
}

int DrawingPenWidth(QPainter& painter)
{
    const QFont saved = painter.font();
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(12);
    painter.setFont(arial);
    const int h = painter.device() ? QFontMetrics(painter.font(), painter.device()).height()
                                   : QFontMetrics(painter.font()).height();
    painter.setFont(saved);
    return std::min(h / 30 + 1, 5);
}

} // namespace vt
