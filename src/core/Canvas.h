#pragma once

// A small drawing surface over QPainter with the behaviour the engineering drawings were written
// for: pen and brush in 0x00BBGGRR colours, rectangles that stop one pixel short of their right and
// bottom coordinates, text placed by the text-alignment flags (left 0, right 2, centre 6; top 0,
// bottom 8, baseline 24), text drawn on a solid ground while the brush is solid, two-colour
// gradient fills, and pixel reads from image targets. Coordinates are integer pixels.

#include "core/Colours.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QPainter;
class QImage;

namespace vt
{

inline constexpr int TA_LEFT = 0;
inline constexpr int TA_RIGHT = 2;
inline constexpr int TA_CENTER = 6;
inline constexpr int TA_TOP = 0;
inline constexpr int TA_BOTTOM = 8;
inline constexpr int TA_BASELINE = 24;

// A pixel read: available only on an image target inside its bounds. Black is a colour like any
// other; "no pixel" is told apart by available.
struct PixelRead {
    bool available = false;
    Colour colour = 0;
};

class Canvas
{
public:
    // The painter must be active. Pixel reads work when it paints on a QImage.
    explicit Canvas(QPainter& painter);

    QPainter& painter() { return m_p; }

    void setPenColour(Colour c);
    Colour penColour() const { return m_penColour; }
    void setPenWidth(int w);
    int penWidth() const { return m_penWidth; }
    void setPenStyle(Qt::PenStyle s);
    void setBrushColour(Colour c);
    Colour brushColour() const { return m_brushColour; }
    void setBrushStyle(Qt::BrushStyle s);
    Qt::BrushStyle brushStyle() const { return m_brushStyle; }

    void setFont(const QFont& f);
    const QFont& font() const { return m_font; }
    void setFontColour(Colour c) { m_fontColour = c; }
    Colour fontColour() const { return m_fontColour; }
    // Font size in points (rounded), and setting it; the pixel height follows the device.
    int fontSize() const;
    void setFontSize(int points);

    int textAlign() const { return m_align; }
    void setTextAlign(int flags) { m_align = flags; }

    int textWidth(const QString& text) const;
    int textHeight(const QString& text) const; // the font's cell height
    int ascent() const;
    int descent() const;
    // Text at (x, y) placed by the text alignment; a solid brush fills the text cell first. Text
    // that would reach past the drawing's area (textArea) is moved in, so that a label stays whole
    // in any window size and in a saved picture.
    void textOut(int x, int y, const QString& text);
    // The area text is kept inside: the one set, else what the painter's device shows (in the
    // painter's coordinates, within its clip); empty when not known (nothing is moved then).
    QRect textArea() const;
    void setTextArea(const QRect& area) { m_textArea = area; }
    QRect givenTextArea() const { return m_textArea; } // the area set (empty: none)
    // The rectangle `r` moved (not resized) to lie inside the text area; one larger than the area
    // keeps its left or top edge on the area's.
    QRect keptInside(const QRect& r) const;
    // Every text drawn, with its cell, is added to `log` while it is set (nullptr: none).
    struct PlacedText {
        QString text;
        QRect cell;
    };
    void setTextLog(std::vector<PlacedText>* log) { m_textLog = log; }

    void moveTo(int x, int y) { m_cur = QPoint(x, y); }
    void lineTo(int x, int y);
    void line(int x1, int y1, int x2, int y2);
    // Filled with the brush and outlined with the pen, from (x1, y1) to (x2 - 1, y2 - 1).
    void rectangle(int x1, int y1, int x2, int y2);
    void ellipse(int x1, int y1, int x2, int y2);
    void polygon(const std::vector<QPoint>& points);
    void polyline(const std::vector<QPoint>& points);
    // A two-colour linear fill of the rectangle, top to bottom when vertical, else left to right.
    void gradientFill(int x1, int y1, int x2, int y2, Colour c1, Colour c2, bool vertical);

    PixelRead pixel(int x, int y) const;

    // Pixels per inch of the screen the drawing is shown on (96 when no screen is known).
    int screenDpi() const { return m_screenDpi; }
    void setScreenDpi(int dpi) { m_screenDpi = dpi; }
    // Set while a drawing is made for print or picture output.
    bool printColours() const { return m_printColours; }
    void setPrintColours(bool on) { m_printColours = on; }

private:
    void applyPen();
    void applyBrush();

    QPainter& m_p;
    const QImage* m_image = nullptr;
    Colour m_penColour = clBlack;
    int m_penWidth = 1;
    Qt::PenStyle m_penStyle = Qt::SolidLine;
    Colour m_brushColour = clWhite;
    Qt::BrushStyle m_brushStyle = Qt::SolidPattern;
    QFont m_font;
    Colour m_fontColour = clBlack;
    int m_align = TA_LEFT | TA_TOP;
    QPoint m_cur;
    int m_screenDpi = 96;
    bool m_printColours = false;
    QRect m_textArea;
    std::vector<PlacedText>* m_textLog = nullptr;
};

} // namespace vt
