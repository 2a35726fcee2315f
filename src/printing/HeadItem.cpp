#include "printing/HeadItem.h"

#include "core/Fonts.h"
#include "core/Markup.h"
#include "core/NumberText.h"
#include "printing/Headings.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace vt
{

namespace
{

int attrInt(const QString& line, const char* name)
{
    return HeadFileInt(SVGAttr(line, QString::fromLatin1(name)));
}

Colour attrColour(const QString& line, const char* name)
{
    return RGBStrToColor(SVGAttr(line, QString::fromLatin1(name)));
}

QString q(const QString& name, const QString& value)
{
    return QLatin1Char(' ') + name + QStringLiteral("=\"") + value + QLatin1Char('"');
}

QString q(const QString& name, int value)
{
    return q(name, QString::number(value));
}

// ceil(width x thickness / 1000), at least 0.
int penWidth(int width, int thk)
{
    if (thk <= 0 || width <= 0)
        return 0;
    return static_cast<int>((static_cast<long long>(width) * thk + 999) / 1000);
}

QPen solidPen(Colour c, int width)
{
    QPen pen(ToQColor(c));
    pen.setWidth(width);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// fill, stroke and stroke-width, shared by the closed shapes.
QString fillStroke(const THeadData& d)
{
    return q(QStringLiteral("fill"), ColorToRGBStr(d.Color)) +
           q(QStringLiteral("stroke"), ColorToRGBStr(d.BorderColor)) +
           q(QStringLiteral("stroke-width"), d.BorderThk);
}

void readFillStroke(THeadData& d, const QString& line)
{
    d.Color = attrColour(line, "fill");
    d.BorderColor = attrColour(line, "stroke");
    d.BorderThk = attrInt(line, "stroke-width");
}

// Every comma-separated field of a point list, read leniently.
std::vector<int> pointFields(const QString& list)
{
    std::vector<int> out;
    for (const QString& f : list.split(QLatin1Char(',')))
        out.push_back(ParseIntStr(f, NumberLocale{}));
    return out;
}

} // namespace

int HeadFileInt(const QString& text)
{
    return std::clamp(ParseIntStr(text, NumberLocale{}), -kHeadFileIntLimit, kHeadFileIntLimit);
}

int HeadScale(int v, int width)
{
    return MarkupMulDiv(v, width, 1000);
}

QString SVGAttr(const QString& line, const QString& name)
{
    // The name must start the line or follow white space, outside any quoted value: "style" is
    // not found inside "font-style", nor "width" inside "stroke-width", nor a name inside the
    // value of another attribute.
    const QString key = name + QStringLiteral("=\"");
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (!quoted && (i == 0 || line.at(i - 1).isSpace()) && QStringView(line).mid(i).startsWith(key)) {
            const qsizetype start = i + key.size();
            const qsizetype end = line.indexOf(QLatin1Char('"'), start);
            return end < 0 ? line.mid(start) : line.mid(start, end - start);
        }
        if (line.at(i) == QLatin1Char('"'))
            quoted = !quoted;
    }
    return {};
}

QString EscapeHeadCaption(const QString& caption)
{
    QString s = caption;
    s.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    s.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    s.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    s.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    s.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return s;
}

QString UnescapeHeadCaption(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("&apos;"), QStringLiteral("'"));
    s.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    s.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    s.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return s;
}

THeadItem::THeadItem(THeadItemType type) : fItemType(type) {}

QString THeadItem::HAlignStr(int a)
{
    if (a == kHAlignCentre)
        return QStringLiteral("center");
    if (a == kHAlignRight)
        return QStringLiteral("right");
    return QStringLiteral("left");
}

QString THeadItem::VAlignStr(int a)
{
    if (a == kVAlignMiddle)
        return QStringLiteral("middle");
    if (a == kVAlignTop)
        return QStringLiteral("top");
    return QStringLiteral("baseline");
}

// ---- text ----

THeadItemText::THeadItemText() : THeadItem(hiText)
{
    Data.Font = QFont(QStringLiteral("Arial"));
    Data.Font.setPointSize(8);
}

QString THeadItemText::SVGLine() const
{
    const THeadData& d = Data;
    return QStringLiteral("<text") + q(QStringLiteral("x"), d.x1) + q(QStringLiteral("y"), d.y1) +
           q(QStringLiteral("font-family"), d.Font.family()) +
           q(QStringLiteral("font-size"), QString::number(d.Font.pointSize()) + QStringLiteral("pt")) +
           q(QStringLiteral("font-weight"), SVGFontWeight(d.Font)) +
           q(QStringLiteral("font-style"), SVGFontStyle(d.Font)) +
           q(QStringLiteral("fill"), ColorToRGBStr(d.FontColor)) +
           q(QStringLiteral("style"), QStringLiteral("text-align:") + HAlignStr(d.HAlign) +
                                          QStringLiteral(";vertical-align:") + VAlignStr(d.VAlign) +
                                          QLatin1Char(';')) +
           QLatin1Char('>') + EscapeHeadCaption(d.Caption) + QStringLiteral("</text>");
}

void THeadItemText::ProcessSVGLine(const QString& qSVG)
{
    THeadData& d = Data;
    d.x1 = attrInt(qSVG, "x");
    d.y1 = attrInt(qSVG, "y");
    d.Font.setFamily(SVGAttr(qSVG, QStringLiteral("font-family")));
    d.Font.setBold(attrInt(qSVG, "font-weight") > 500);
    d.Font.setItalic(SVGAttr(qSVG, QStringLiteral("font-style")) == QLatin1String("italic"));
    d.Font.setPointSize(std::clamp(attrInt(qSVG, "font-size"), 4, 120));
    d.FontColor = attrColour(qSVG, "fill");
    d.HAlign = kHAlignLeft;
    d.VAlign = kVAlignBaseline;
    for (const QString& entry : SVGAttr(qSVG, QStringLiteral("style")).split(QLatin1Char(';'))) {
        const qsizetype colon = entry.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString key = entry.left(colon).trimmed();
        const QString value = entry.mid(colon + 1).trimmed();
        if (key == QLatin1String("text-align"))
            d.HAlign = value == QLatin1String("center")  ? kHAlignCentre
                       : value == QLatin1String("right") ? kHAlignRight
                                                         : kHAlignLeft;
        else if (key == QLatin1String("vertical-align"))
            d.VAlign = value == QLatin1String("middle") ? kVAlignMiddle
                       : value == QLatin1String("top")  ? kVAlignTop
                                                        : kVAlignBaseline;
    }
    // The caption follows the first ">" outside the quoted values.
    qsizetype gt = -1;
    bool quoted = false;
    for (qsizetype i = 0; i < qSVG.size() && gt < 0; ++i) {
        if (qSVG.at(i) == QLatin1Char('"'))
            quoted = !quoted;
        else if (!quoted && qSVG.at(i) == QLatin1Char('>'))
            gt = i;
    }
    if (gt >= 0) {
        const qsizetype lt = qSVG.indexOf(QLatin1Char('<'), gt + 1);
        d.Caption = UnescapeHeadCaption(lt < 0 ? qSVG.mid(gt + 1) : qSVG.mid(gt + 1, lt - gt - 1));
    }
}

// ---- line ----

QString THeadItemLine::SVGLine() const
{
    const THeadData& d = Data;
    return QStringLiteral("<line") + q(QStringLiteral("x1"), d.x1) + q(QStringLiteral("y1"), d.y1) +
           q(QStringLiteral("x2"), d.x2) + q(QStringLiteral("y2"), d.y2) +
           q(QStringLiteral("fill"), QStringLiteral("none")) +
           q(QStringLiteral("stroke"), ColorToRGBStr(d.Color)) +
           q(QStringLiteral("stroke-width"), d.BorderThk) + QStringLiteral(" />");
}

void THeadItemLine::ProcessSVGLine(const QString& qSVG)
{
    THeadData& d = Data;
    d.x1 = attrInt(qSVG, "x1");
    d.y1 = attrInt(qSVG, "y1");
    d.x2 = attrInt(qSVG, "x2");
    d.y2 = attrInt(qSVG, "y2");
    d.Color = attrColour(qSVG, "stroke");
    d.BorderThk = attrInt(qSVG, "stroke-width");
}

void THeadItemLine::Render(QPainter& cnv, const QRect& r) const
{
    const THeadData& d = Data;
    if (d.x1 == d.x2 && d.y1 == d.y2)
        return;
    const int w = r.width();
    cnv.save();
    QPen pen = solidPen(d.Color, penWidth(w, d.BorderThk));
    pen.setCapStyle(Qt::FlatCap);
    cnv.setPen(pen);
    cnv.drawLine(r.left() + HeadScale(d.x1, w), r.top() + HeadScale(d.y1, w), r.left() + HeadScale(d.x2, w),
                 r.top() + HeadScale(d.y2, w));
    cnv.restore();
}

// ---- rectangle ----

QString THeadItemRect::SVGLine() const
{
    const THeadData& d = Data;
    return QStringLiteral("<rect") + q(QStringLiteral("x"), d.x1) + q(QStringLiteral("y"), d.y1) +
           q(QStringLiteral("width"), d.x2) + q(QStringLiteral("height"), d.y2) +
           q(QStringLiteral("rx"), d.BorderRad) + q(QStringLiteral("ry"), d.BorderRad) + fillStroke(d) +
           QStringLiteral(" />");
}

void THeadItemRect::ProcessSVGLine(const QString& qSVG)
{
    THeadData& d = Data;
    d.x1 = attrInt(qSVG, "x");
    d.y1 = attrInt(qSVG, "y");
    d.x2 = attrInt(qSVG, "width");
    d.y2 = attrInt(qSVG, "height");
    d.BorderRad = attrInt(qSVG, "rx");
    readFillStroke(d, qSVG);
}

void THeadItemRect::Render(QPainter& cnv, const QRect& r) const
{
    const THeadData& d = Data;
    if (d.x2 < 1 && d.y2 < 1)
        return;
    const int w = r.width();
    const QRect box(
        QPoint(r.left() + HeadScale(d.x1, w), r.top() + HeadScale(d.y1, w)),
        QPoint(r.left() + HeadScale(d.x1 + d.x2, w) - 1, r.top() + HeadScale(d.y1 + d.y2, w) - 1));
    cnv.save();
    cnv.setBrush(ToQColor(d.Color));
    if (d.BorderThk < 1)
        cnv.setPen(Qt::NoPen);
    else
        cnv.setPen(solidPen(d.BorderColor, penWidth(w, d.BorderThk)));
    if (d.BorderRad != 0) {
        const int rad = HeadScale(d.BorderRad, w);
        cnv.drawRoundedRect(box, rad, rad);
    } else if (d.BorderThk < 1) {
        cnv.fillRect(box, ToQColor(d.Color));
    } else {
        cnv.drawRect(box);
    }
    cnv.restore();
}

// ---- circle ----

QString THeadItemCircle::SVGLine() const
{
    const THeadData& d = Data;
    return QStringLiteral("<circle") + q(QStringLiteral("cx"), d.x1) + q(QStringLiteral("cy"), d.y1) +
           q(QStringLiteral("r"), d.x2) + fillStroke(d) + QStringLiteral(" />");
}

void THeadItemCircle::ProcessSVGLine(const QString& qSVG)
{
    THeadData& d = Data;
    d.x1 = attrInt(qSVG, "cx");
    d.y1 = attrInt(qSVG, "cy");
    d.x2 = attrInt(qSVG, "r");
    readFillStroke(d, qSVG);
}

void THeadItemCircle::Render(QPainter& cnv, const QRect& r) const
{
    const THeadData& d = Data;
    if (d.x2 < 1)
        return;
    const int w = r.width();
    const int cx = r.left() + HeadScale(d.x1, w), cy = r.top() + HeadScale(d.y1, w), rad = HeadScale(d.x2, w);
    cnv.save();
    cnv.setBrush(ToQColor(d.Color));
    cnv.setPen(solidPen(d.BorderColor, penWidth(w, d.BorderThk)));
    cnv.drawEllipse(QRect(QPoint(cx - rad, cy - rad), QPoint(cx + rad - 1, cy + rad - 1)));
    cnv.restore();
}

// ---- ellipse ----

QString THeadItemEllipse::SVGLine() const
{
    const THeadData& d = Data;
    return QStringLiteral("<ellipse") + q(QStringLiteral("cx"), d.x1) + q(QStringLiteral("cy"), d.y1) +
           q(QStringLiteral("rx"), d.x2) + q(QStringLiteral("ry"), d.y2) + fillStroke(d) +
           QStringLiteral(" />");
}

void THeadItemEllipse::ProcessSVGLine(const QString& qSVG)
{
    THeadData& d = Data;
    d.x1 = attrInt(qSVG, "cx");
    d.y1 = attrInt(qSVG, "cy");
    d.x2 = attrInt(qSVG, "rx");
    d.y2 = attrInt(qSVG, "ry");
    readFillStroke(d, qSVG);
}

void THeadItemEllipse::Render(QPainter& cnv, const QRect& r) const
{
    const THeadData& d = Data;
    const int w = r.width();
    cnv.save();
    cnv.setBrush(ToQColor(d.Color));
    cnv.setPen(solidPen(d.BorderColor, penWidth(w, d.BorderThk)));
    cnv.drawEllipse(
        QRect(QPoint(r.left() + HeadScale(d.x1 - d.x2, w), r.top() + HeadScale(d.y1 - d.y2, w)),
              QPoint(r.left() + HeadScale(d.x1 + d.x2, w) - 1, r.top() + HeadScale(d.y1 + d.y2, w) - 1)));
    cnv.restore();
}

// ---- polygon ----

QString THeadItemPolygon::SVGLine() const
{
    return QStringLiteral("<polygon") + q(QStringLiteral("points"), Data.Caption) + fillStroke(Data) +
           QStringLiteral(" />");
}

void THeadItemPolygon::ProcessSVGLine(const QString& qSVG)
{
    Data.Caption = SVGAttr(qSVG, QStringLiteral("points"));
    readFillStroke(Data, qSVG);
}

void THeadItemPolygon::Render(QPainter& cnv, const QRect& r) const
{
    const THeadData& d = Data;
    if (d.Caption.isEmpty())
        return;
    const int w = r.width();
    const std::vector<int> f = pointFields(d.Caption);
    QPolygon poly;
    for (std::size_t i = 0; i + 1 < f.size(); i += 2)
        poly << QPoint(r.left() + HeadScale(f[i], w), r.top() + HeadScale(f[i + 1], w));
    cnv.save();
    cnv.setBrush(ToQColor(d.Color));
    if (d.BorderThk < 1)
        cnv.setPen(Qt::NoPen);
    else
        cnv.setPen(solidPen(d.BorderColor, penWidth(w, d.BorderThk)));
    cnv.drawPolygon(poly);
    cnv.restore();
}

// ---- image ----

QString THeadItemImage::SVGLine() const
{
    const THeadData& d = Data;
    return QStringLiteral("<image") + q(QStringLiteral("xlink:href"), d.ImgSrc) +
           q(QStringLiteral("x"), d.x1) + q(QStringLiteral("y"), d.y1) + q(QStringLiteral("width"), d.x2) +
           q(QStringLiteral("height"), d.y2) +
           q(QStringLiteral("fill-opacity"),
             d.ImgTransparent ? QStringLiteral("0.0") : QStringLiteral("1.0")) +
           QStringLiteral(" />");
}

void THeadItemImage::ProcessSVGLine(const QString& qSVG)
{
    THeadData& d = Data;
    d.x1 = attrInt(qSVG, "x");
    d.y1 = attrInt(qSVG, "y");
    d.y2 = attrInt(qSVG, "height");
    d.ImgSrc = SVGAttr(qSVG, QStringLiteral("xlink:href"));
    d.ImgTransparent = SVGAttr(qSVG, QStringLiteral("fill-opacity")) == QLatin1String("0.0");
    d.x2 = 0;
    d.ImgAspectRatio = 1.0f;
    const QImage* picture = GetHeadingImage(d.ImgSrc);
    if (!picture || picture->isNull())
        return;
    if (picture->height() > 0)
        d.ImgAspectRatio = static_cast<float>(picture->width()) / static_cast<float>(picture->height());
    d.x2 = static_cast<int>(std::lround(static_cast<double>(d.y2) * d.ImgAspectRatio));
}

void THeadItemImage::Render(QPainter& cnv, const QRect& r) const
{
    const THeadData& d = Data;
    if (d.x2 < 1 || d.y2 < 1)
        return;
    // Never loads (or reports) while drawing: the picture was fetched when the line was read.
    const QImage* picture = CachedHeadingImage(d.ImgSrc);
    if (!picture || picture->isNull())
        return;
    const int w = r.width();
    const QRect target(r.left() + HeadScale(d.x1, w), r.top() + HeadScale(d.y1, w), HeadScale(d.x2, w),
                       HeadScale(d.y2, w));
    if (target.width() < 1 || target.height() < 1)
        return;
    if (!d.ImgTransparent) {
        cnv.drawImage(target, *picture);
        return;
    }
    // The picture's bottom-left colour is its transparent colour.
    QImage masked = picture->convertToFormat(QImage::Format_ARGB32);
    const QRgb key = masked.pixel(0, masked.height() - 1);
    for (int y = 0; y < masked.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
        for (int x = 0; x < masked.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    cnv.drawImage(target, masked);
}

// ---- page border ----

QString THeadItemBorder::SVGLine() const
{
    const THeadData& d = Data;
    return QStringLiteral("<rect") + q(QStringLiteral("id"), QStringLiteral("PageBorder")) +
           q(QStringLiteral("x"), d.x1) + q(QStringLiteral("y"), d.y1) +
           q(QStringLiteral("width"), d.x2 - d.x1) + q(QStringLiteral("height"), d.y2 - d.y1) +
           q(QStringLiteral("rx"), d.BorderRad) + q(QStringLiteral("ry"), d.BorderRad) +
           q(QStringLiteral("fill"), QStringLiteral("RGB(255,255,255)")) +
           q(QStringLiteral("stroke"), ColorToRGBStr(d.BorderColor)) +
           q(QStringLiteral("stroke-width"), d.BorderThk) + QStringLiteral(" />");
}

void THeadItemBorder::ProcessSVGLine(const QString& qSVG)
{
    THeadData& d = Data;
    d.x1 = attrInt(qSVG, "x");
    d.y1 = attrInt(qSVG, "y");
    d.x2 = d.x1 + attrInt(qSVG, "width");
    d.y2 = d.y1 + attrInt(qSVG, "height");
    d.BorderRad = attrInt(qSVG, "rx");
    d.BorderColor = attrColour(qSVG, "stroke");
    d.BorderThk = attrInt(qSVG, "stroke-width");
}

QRect THeadItemBorder::PageRect(const QRect& r) const
{
    const THeadData& d = Data;
    const int w = r.width();
    return QRect(QPoint(r.left() + HeadScale(d.x1, w), r.top() + HeadScale(d.y1, w)),
                 QPoint(r.right() - HeadScale(1000 - d.x2, w), r.bottom() - HeadScale(1000 - d.y2, w)));
}

void THeadItemBorder::Render(QPainter& cnv, const QRect& r) const
{
    const THeadData& d = Data;
    const QRect box = PageRect(r);
    if (box.width() < 1 || box.height() < 1)
        return;
    cnv.save();
    cnv.setBrush(Qt::NoBrush);
    cnv.setPen(solidPen(d.BorderColor, penWidth(r.width(), d.BorderThk)));
    if (d.BorderRad != 0) {
        const int rad = HeadScale(d.BorderRad, r.width());
        cnv.drawRoundedRect(box, rad, rad);
    } else {
        cnv.drawRect(box);
    }
    cnv.restore();
}

std::unique_ptr<THeadItem> NewHeadItemForLine(const QString& line)
{
    const QString head = line.left(5);
    if (head == QLatin1String("<text"))
        return std::make_unique<THeadItemText>();
    if (head == QLatin1String("<line"))
        return std::make_unique<THeadItemLine>();
    if (head == QLatin1String("<rect")) {
        if (SVGAttr(line, QStringLiteral("id")) == QLatin1String("PageBorder"))
            return std::make_unique<THeadItemBorder>();
        return std::make_unique<THeadItemRect>();
    }
    if (head == QLatin1String("<circ"))
        return std::make_unique<THeadItemCircle>();
    if (head == QLatin1String("<elli"))
        return std::make_unique<THeadItemEllipse>();
    if (head == QLatin1String("<poly"))
        return std::make_unique<THeadItemPolygon>();
    if (head == QLatin1String("<imag"))
        return std::make_unique<THeadItemImage>();
    return nullptr;
}

} // namespace vt
