#pragma once

// The flash message: a small frameless two-line notice above the main window that hides itself
// after its time. It takes no click and no key: a click where it shows goes to the window under
// it and the keys stay where they were (it is transparent for input and takes no focus); and it
// covers no field of any window (a text box, number box, list, choice or button): where its place
// above the splash window's top would, it moves to the nearest place up or down the screen that
// covers none, and again while it shows, as windows open or move under it. One form is made and reused: a
// second flash while one shows restarts its countdown with the new duration. The countdown runs in 100 ms
// ticks on a QTimer; a flash stays at least one second on screen (measured on the monotonic clock) however
// short its time, and the close waits for that on a single-shot timer, never in an event loop. tick() and
// finishClose() can be driven directly.

#include "core/Colours.h"

#include <QTimer>
#include <QWidget>

class QLabel;

namespace vt::ui
{

class FlashMessage : public QWidget
{
    Q_OBJECT
public:
    explicit FlashMessage(QWidget* owner);

    // Shows the two lines for durationMs (already resolved: > 0) in the blend from `from` to `to`.
    void showMessage(const QString& line1, const QString& line2, int durationMs, Colour from, Colour to);
    // Sizes and places the form: width from the longer line, height from the two labels, centred
    // on the main view's centre and above the splash window's top, or the nearest place up or down
    // from there that covers no field.
    void layoutMessage();
    // The fields of the program's visible windows, in screen coordinates, that the flash may not
    // cover.
    QList<QRect> fieldsOnScreen() const;

    bool isShowing() const { return showing_; }
    int ticksLeft() const { return ticksLeft_; }
    QTimer& tickTimer() { return tickTimer_; }
    QTimer& closeTimer() { return closeTimer_; }
    QLabel* line1() const { return line1_; }
    QLabel* line2() const { return line2_; }
    QColor textColour() const;

    static constexpr int kTopBar = 6;
    static constexpr int kBottomBar = 4;
    static constexpr int kPadTop = 2;
    static constexpr int kPadBottom = 3;
    static constexpr int kLine1Top = 0;
    static constexpr int kLine1Bottom = 4;
    static constexpr int kLine2Top = 0;

public slots:
    // One 100 ms step of the countdown.
    void tick();
    // Hides the flash once it has shown for at least a second.
    void finishClose();

signals:
    void flashClosed();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void requestClose();
    // Moves the flash off any field it covers now (a window opened or moved under it).
    void keepOffFields();

    QLabel* line1_ = nullptr;
    QLabel* line2_ = nullptr;
    QTimer tickTimer_;
    QTimer closeTimer_;
    QTimer placeTimer_;
    int ticksLeft_ = 0;
    bool showing_ = false;
    qint64 startMs_ = 0;
    Colour from_ = 0;
    Colour to_ = 0;
};

} // namespace vt::ui
