#pragma once

// A straight line across the control's rectangle at a given angle (degrees, counter-clockwise from
// the positive x axis), with an arrowhead at either end and an optional caption in the middle,
// rotated by its own angle. The beam editor shows dimensions and directions with it. The control
// is transparent: only the line, the heads and the caption are painted.

#include <QColor>
#include <QPoint>
#include <QWidget>

namespace vt::ui
{

class TOVArrow : public QWidget
{
    Q_OBJECT
public:
    explicit TOVArrow(QWidget* parent = nullptr);

    bool arrow1() const { return arrow1_; }
    bool arrow2() const { return arrow2_; }
    int angle() const { return angle_; }
    int lineWidth() const { return lineWidth_; }
    int textAngle() const { return textAngle_; }
    QColor textBackground() const { return textBackground_; }
    QColor color() const { return color_; }
    QString caption() const { return caption_; }

    void setArrow1(bool on);
    void setArrow2(bool on);
    // Any whole number of degrees; kept as 0..359 (-90 is 270).
    void setAngle(int degrees);
    void setLineWidth(int pixels);
    void setTextAngle(int degrees);
    void setTextBackground(const QColor& c);
    void setColor(const QColor& c);
    void setCaption(const QString& text);

    // Half the line's vertical and horizontal extent, signed (pixels).
    int vOffset() const;
    int hOffset() const;
    // The line's ends and the barbs of the two heads (client pixels).
    QPoint end1() const { return {x1_, y1_}; }
    QPoint end2() const { return {x2_, y2_}; }
    QPoint barb1a() const { return {ax1_, ay1_}; }
    QPoint barb1b() const { return {cx1_, cy1_}; }
    QPoint barb2a() const { return {ax2_, ay2_}; }
    QPoint barb2b() const { return {cx2_, cy2_}; }

    static double TanDeg(double degrees);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Works out the ends and heads again and repaints.
    void recompute();

    bool arrow1_ = true;
    bool arrow2_ = true;
    int angle_ = 0;
    double angleRad_ = 0;
    int lineWidth_ = 1;
    int textAngle_ = 0;
    QColor textBackground_;
    QColor color_;
    QString caption_;
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int ax1_ = 0, ay1_ = 0, cx1_ = 0, cy1_ = 0;
    int ax2_ = 0, ay2_ = 0, cx2_ = 0, cy2_ = 0;
};

} // namespace vt::ui
