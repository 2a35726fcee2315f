#include "core/ui/ViewPane.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace vt
{

TViewPaintBox::TViewPaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(300, 400);
    MakeDefaultFonts();
}

void TViewPaintBox::MakeDefaultFonts()
{
    const QFont base = font();
    VPFont.fill(base);
    VPFontColour.fill(palette().color(QPalette::WindowText));
    VPFont[1].setItalic(true);
    VPFont[2].setBold(true);
    for (int k : {3, 4}) {
        VPFont[static_cast<std::size_t>(k)].setBold(true);
        if (base.pointSize() > 0)
            VPFont[static_cast<std::size_t>(k)].setPointSize(base.pointSize() + 1);
    }
    if (base.pointSize() > 2)
        VPFont[5].setPointSize(base.pointSize() - 2);
    VPFontColour[5] = QColor(0xC0, 0xC0, 0xC0);
}

MarkupStyle TViewPaintBox::style() const
{
    MarkupStyle st;
    st.dialect = MarkupDialect::ViewPane;
    st.fonts[0] = {font(), VPFontColour[0]};
    for (std::size_t k = 1; k < 6; ++k)
        st.fonts[k] = {VPFont[k], VPFontColour[k]};
    st.lineSpacePC = LineSpacePC;
    st.blankLinePC = BlankLinePC;
    st.ground = DefColor;
    st.leftMargin = LMargin;
    st.rightMargin = RMargin;
    return st;
}

void TViewPaintBox::CalcLayout()
{
    // The ground is the pane's colour.
    if (parentWidget())
        DefColor = parentWidget()->palette().color(QPalette::Window);
    const MarkupStyle st = style();
    layout_.compute(lines_, st, this, width());
    blockHt_ = std::max(layout_.finalY(), MinHt);
    blockWid_ = std::max(static_cast<int>(layout_.longestLine() * layout_.metrics().charWidth), MinWid);
    if (size() != QSize(blockWid_, blockHt_))
        resize(blockWid_, blockHt_);
}

void TViewPaintBox::paintEvent(QPaintEvent* event)
{
    CalcLayout();
    const QRect r = event->rect();
    QPainter p(this);
    p.fillRect(r, DefColor);
    p.translate(0, r.top());
    MarkupViewport vp;
    vp.hScroll = 0;
    vp.vScroll = r.top();
    vp.clientWidth = width();
    vp.clientHeight = r.height();
    vp.fillGround = false;
    lastPaint_ = PaintMarkup(p, lines_, layout_, style(), vp);
}

// ---- pane --------------------------------------------------------------------------------------

TOVViewPane::TOVViewPane(QWidget* parent) : QScrollArea(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xA6, 0xCA, 0xF0)); // sky blue
    setPalette(pal);
    viewport()->setPalette(pal);
    viewport()->setAutoFillBackground(true);
    box_ = new TViewPaintBox(viewport());
    box_->DefColor = pal.color(QPalette::Window);
    setWidget(box_);
    setWidgetResizable(false);
    setFocusPolicy(Qt::StrongFocus);
}

void TOVViewPane::AddLine(const QString& q1)
{
    box_->TextLines() << q1;
}

void TOVViewPane::Clear()
{
    box_->TextLines().clear();
}

void TOVViewPane::SetLines(const QStringList* T)
{
    box_->TextLines() = T ? *T : QStringList{QStringLiteral(" ")};
}

void TOVViewPane::Refresh()
{
    box_->CalcLayout();
    box_->update();
    viewport()->update();
}

QString TOVViewPane::TextAsString() const
{
    QString out;
    for (const QString& line : box_->TextLines())
        out += ViewPanePlainText(line) + QStringLiteral("\r\n");
    return out;
}

void TOVViewPane::SetLMargin(int v)
{
    if (v != box_->LMargin) {
        box_->LMargin = v;
        box_->update();
    }
}

void TOVViewPane::SetRMargin(int v)
{
    if (v != box_->RMargin) {
        box_->RMargin = v;
        box_->update();
    }
}

void TOVViewPane::SetLineSpacePC(int v)
{
    if (v != box_->LineSpacePC) {
        box_->LineSpacePC = v;
        viewport()->update();
        box_->update();
    }
}

void TOVViewPane::SetBlankLinePC(int v)
{
    if (v != box_->BlankLinePC) {
        box_->BlankLinePC = v;
        viewport()->update();
        box_->update();
    }
}

void TOVViewPane::SetBackground(const QColor& c)
{
    if (c == box_->DefColor && palette().color(QPalette::Window) == c)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, c);
    setPalette(pal);
    viewport()->setPalette(pal);
    box_->DefColor = c;
    viewport()->update();
    box_->update();
}

void TOVViewPane::setFontSlot(int k, const QFont& f)
{
    box_->VPFont[static_cast<std::size_t>(k)] = f;
    box_->update();
}

void TOVViewPane::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    const int arrow = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QSize client = contentsRect().size();
    box_->MinHt = client.height() - arrow;
    box_->MinWid = client.width() - arrow;
    box_->resize(std::max(box_->BlockWid(), box_->MinWid), std::max(box_->BlockHt(), box_->MinHt));
}

// Moves the content by (dx, dy) pixels: positive dy shows what lies above.
void TOVViewPane::scrollBy(int dx, int dy)
{
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - dx);
    verticalScrollBar()->setValue(verticalScrollBar()->value() - dy);
}

void TOVViewPane::keyPressEvent(QKeyEvent* event)
{
    const int h = viewport()->height();
    switch (event->key()) {
    case Qt::Key_PageUp:
        scrollBy(0, h - 20);
        break;
    case Qt::Key_PageDown:
        scrollBy(0, 20 - h);
        break;
    // The arrows move the view the way their Page keys do: Up and Left show what lies above and
    // to the left.
    case Qt::Key_Up:
        scrollBy(0, 20);
        break;
    case Qt::Key_Down:
        scrollBy(0, -20);
        break;
    case Qt::Key_Left:
        scrollBy(20, 0);
        break;
    case Qt::Key_Right:
        scrollBy(-20, 0);
        break;
    case Qt::Key_Home:
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
        break;
    case Qt::Key_End:
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        horizontalScrollBar()->setValue(
            (event->modifiers() & Qt::ControlModifier) ? horizontalScrollBar()->maximum() : 0);
        break;
    default:
        QScrollArea::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace vt
