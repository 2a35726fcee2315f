#pragma once

// A view pane for dialogs: a scroll box showing marked-up report lines in the view-pane dialect,
// with its own six fonts (normal, note, emphasis, section, heading, reference), margins and line
// spacing. The paint box inside sizes itself to its lines (never smaller than the pane less one
// scroll-bar width) and is laid out again at every paint, so a change shows at the next paint.

#include "core/MarkupLayout.h"
#include "core/MarkupPainter.h"

#include <QScrollArea>
#include <QStringList>

#include <array>

namespace vt
{

class TViewPaintBox : public QWidget
{
    Q_OBJECT
public:
    explicit TViewPaintBox(QWidget* parent = nullptr);

    QStringList& TextLines() { return lines_; }
    const QStringList& TextLines() const { return lines_; }
    // Lays the lines out and sizes the box (run by every paint).
    void CalcLayout();

    int LMargin = 10;
    int RMargin = 10;
    int MinHt = 0;
    int MinWid = 0;
    int LineSpacePC = 100;
    int BlankLinePC = 20;
    QColor DefColor = Qt::white;
    // Fonts 1..5 (note, emphasis, section, heading, reference); font 0 is the box's own font.
    std::array<QFont, 6> VPFont;
    std::array<QColor, 6> VPFontColour;

    int BlockHt() const { return blockHt_; }
    int BlockWid() const { return blockWid_; }
    const MarkupLayout& Layout() const { return layout_; }
    const MarkupPaintResult& LastPaint() const { return lastPaint_; }
    // Makes fonts 1..5 from the box's font: italic, bold, bold +1, bold +1, silver -2 points.
    void MakeDefaultFonts();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    MarkupStyle style() const;

    QStringList lines_;
    MarkupLayout layout_;
    MarkupPaintResult lastPaint_;
    int blockHt_ = 0;
    int blockWid_ = 0;
};

class TOVViewPane : public QScrollArea
{
    Q_OBJECT
public:
    explicit TOVViewPane(QWidget* parent = nullptr);

    void AddLine(const QString& q1);
    void Clear();
    // A copy of T, or one line " " when T is null.
    void SetLines(const QStringList* T);
    // Lays the lines out again and repaints them (after Clear, AddLine or SetLines).
    void Refresh();
    // Every line in the pane's plain form followed by CR LF.
    QString TextAsString() const;

    QString ContentDesc;
    int LMargin() const { return box_->LMargin; }
    void SetLMargin(int v);
    int RMargin() const { return box_->RMargin; }
    void SetRMargin(int v);
    int LineSpacePC() const { return box_->LineSpacePC; }
    void SetLineSpacePC(int v);
    int BlankLinePC() const { return box_->BlankLinePC; }
    void SetBlankLinePC(int v);
    QColor Background() const { return box_->DefColor; }
    void SetBackground(const QColor& c);
    void SetNoteFont(const QFont& f) { setFontSlot(1, f); }
    void SetEmpFont(const QFont& f) { setFontSlot(2, f); }
    void SetSecFont(const QFont& f) { setFontSlot(3, f); }
    void SetHeadFont(const QFont& f) { setFontSlot(4, f); }
    void SetRefFont(const QFont& f) { setFontSlot(5, f); }
    const QStringList& TextLines() const { return box_->TextLines(); }
    TViewPaintBox* PaintBox() const { return box_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void setFontSlot(int k, const QFont& f);
    void scrollBy(int dx, int dy);

    TViewPaintBox* box_ = nullptr;
};

} // namespace vt
