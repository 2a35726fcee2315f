#pragma once

// The elements of a page heading: text, line, rectangle, circle, ellipse, polygon, image and the
// page border. Positions and lengths are in thousandths of the heading's width on both axes; drawn
// into a rectangle R a value v becomes MulDiv(v, width of R, 1000) device pixels, and pen widths
// are ceil(width of R x thickness / 1000).
//
// Each element writes itself as one line of the heading file (a small SVG subset, see
// AdvHeading.h) and reads itself back from that line, cut after the tag and without its closing
// "/>" or ">". Attribute values are found leniently: the first name="..." that starts the line or
// follows white space, outside any quoted value, wins (so "style" is never read out of
// "font-style"); a text's caption follows the first ">" outside quoted values; whole numbers read
// leniently (leading digits, 0 for none; "18pt" reads 18) and colours as
// "RGB(r,g,b)" (anything else reads black).

#include "core/Colours.h"

#include <QFont>
#include <QRect>
#include <QString>

#include <memory>

class QPainter;

namespace vt
{

enum THeadItemType { hiNone, hiText, hiLine, hiRect, hiCircle, hiEllipse, hiPolygon, hiImage, hiBorder };

// Text alignment flags of a text element.
inline constexpr int kHAlignLeft = 0, kHAlignRight = 2, kHAlignCentre = 6;
inline constexpr int kVAlignTop = 0, kVAlignMiddle = 6, kVAlignBaseline = 24;

struct THeadData {
    int x1 = 0, y1 = 0; // text anchor, line start, top-left, centre
    int x2 = 0, y2 = 0; // line end, or width and height, or radii, or the border's right and bottom
    Colour Color = 0xC0C0C0;
    int BorderThk = 0;
    Colour BorderColor = 0x808080;
    int BorderRad = 0;
    QString Caption;            // a text's caption; a polygon's point list
    QFont Font;                 // a text's font ...
    Colour FontColor = clBlack; // ... and its colour
    int HAlign = kHAlignLeft;
    int VAlign = kVAlignTop;
    QString ImgSrc;
    float ImgAspectRatio = 1.0f;
    bool ImgTransparent = false;
};

class THeadItem
{
public:
    explicit THeadItem(THeadItemType type);
    virtual ~THeadItem() = default;

    THeadItemType ItemType() const { return fItemType; }
    THeadData Data;

    // The element's line of the heading file.
    virtual QString SVGLine() const = 0;
    // Reads the element's attributes from its line (cut after the tag, without the closing "/>").
    virtual void ProcessSVGLine(const QString& qSVG) = 0;
    // Draws the element into R. Text elements draw nothing here: the page printing fills in their
    // placeholders and draws them.
    virtual void Render(QPainter& cnv, const QRect& r) const = 0;

    static QString HAlignStr(int a);
    static QString VAlignStr(int a);

protected:
    THeadItemType fItemType;
};

class THeadItemText : public THeadItem
{
public:
    THeadItemText();
    QString SVGLine() const override;
    void ProcessSVGLine(const QString& qSVG) override;
    void Render(QPainter&, const QRect&) const override {}
};

class THeadItemLine : public THeadItem
{
public:
    THeadItemLine() : THeadItem(hiLine) {}
    QString SVGLine() const override;
    void ProcessSVGLine(const QString& qSVG) override;
    void Render(QPainter& cnv, const QRect& r) const override;
};

class THeadItemRect : public THeadItem
{
public:
    THeadItemRect() : THeadItem(hiRect) {}
    QString SVGLine() const override;
    void ProcessSVGLine(const QString& qSVG) override;
    void Render(QPainter& cnv, const QRect& r) const override;
};

class THeadItemCircle : public THeadItem
{
public:
    THeadItemCircle() : THeadItem(hiCircle) {}
    QString SVGLine() const override;
    void ProcessSVGLine(const QString& qSVG) override;
    void Render(QPainter& cnv, const QRect& r) const override;
};

class THeadItemEllipse : public THeadItem
{
public:
    THeadItemEllipse() : THeadItem(hiEllipse) {}
    QString SVGLine() const override;
    void ProcessSVGLine(const QString& qSVG) override;
    void Render(QPainter& cnv, const QRect& r) const override;
};

class THeadItemPolygon : public THeadItem
{
public:
    THeadItemPolygon() : THeadItem(hiPolygon) {}
    QString SVGLine() const override;
    void ProcessSVGLine(const QString& qSVG) override;
    void Render(QPainter& cnv, const QRect& r) const override;
};

// A picture from a file (PNG, JPEG, GIF, BMP) through the heading image cache. Its width follows
// the picture's aspect ratio and its written height. Written with fill-opacity "0.0", the pixels
// equal to the picture's bottom-left pixel are drawn transparent.
class THeadItemImage : public THeadItem
{
public:
    THeadItemImage() : THeadItem(hiImage) {}
    QString SVGLine() const override;
    void ProcessSVGLine(const QString& qSVG) override;
    void Render(QPainter& cnv, const QRect& r) const override;
};

// The page border: x1, y1 top-left; x2, y2 right and bottom, all in thousandths of the page width
// (the bottom counted from the foot of the page: s(1000 - y2) above it). Rendered into the page's
// rectangle R: from (R.left + s(x1), R.top + s(y1)) to (R.right - s(1000 - x2), R.bottom - s(1000 - y2)).
class THeadItemBorder : public THeadItem
{
public:
    THeadItemBorder() : THeadItem(hiBorder) {}
    QString SVGLine() const override;
    void ProcessSVGLine(const QString& qSVG) override;
    void Render(QPainter& cnv, const QRect& r) const override;
    // The border's rectangle on a page rectangle R.
    QRect PageRect(const QRect& r) const;
};

// The element for a heading-file line, by its first five characters (nullptr for other lines;
// "<svg " is the heading's own line, not an element).
std::unique_ptr<THeadItem> NewHeadItemForLine(const QString& line);

// The value of attribute `name` in a line: the text after the first name=" that starts the line
// or follows white space outside quoted values, up to the next double quote; empty when absent.
QString SVGAttr(const QString& line, const QString& name);
// Caption escaping: "&" first, then the apostrophe, the double quote, "<" and ">"; reading turns
// the four back and "&amp;" last (older files, which did not escape "&", read the same).
QString EscapeHeadCaption(const QString& caption);
QString UnescapeHeadCaption(const QString& text);

// A whole number of a heading file, read leniently and held to +-kHeadFileIntLimit (a thousand
// page widths), so that sums of positions and sizes stay far inside the int range.
inline constexpr int kHeadFileIntLimit = 1000000;
int HeadFileInt(const QString& text);

// MulDiv(v, width, 1000), rounded as the platform rounds it.
int HeadScale(int v, int width);

} // namespace vt
