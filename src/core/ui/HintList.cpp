/*
 * Answers a tooltip request by turning the mouse position into a visible row and showing that
 * row's text at its top edge. viewportEvent takes text and place from hintAt and records the row
 * in lastHintPos_; mouseMoveEvent hides the tooltip once the mouse is in another row. Both rely on
 * itemHeight to divide the viewport into rows.
 */
#include "core/ui/HintList.h"

#include "core/ui/TypedText.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

namespace vt::ui
{

THintList::THintList(QWidget* parent) : QListWidget(parent)
{
    // Without tracking, moves arrive only while a button is held, and the hint would stay when the
    // row changes.
    setMouseTracking(true);
    setUniformItemSizes(true);
}

QString THintList::version() const
{
    const quint32 v = versionNumber();
    return QStringLiteral("%1.%2.%3.%4")
        .arg(v >> 24)
        .arg((v >> 16) & 0xFF)
        .arg((v >> 8) & 0xFF)
        .arg(v & 0xFF);
}

int THintList::itemHeight() const
{
    // Row 0 can stand for every row because sizes are uniform; the result is at least 1, as
    // callers divide by it.
    const int h = count() > 0 ? sizeHintForRow(0) : fontMetrics().height();
    return h > 0 ? h : 1;
}

THintList::Hint THintList::hintAt(const QPoint& pos) const
{
    Hint hint;
    const int ih = itemHeight();
    hint.row = pos.y() / ih;
    // With rows 16 high, y 37 and item 5 on top: row 2, item 7, hint at y 30.
    const QModelIndex top = indexAt(QPoint(0, 0));
    const int topIndex = top.isValid() ? top.row() : 0;
    if (const QListWidgetItem* it = item(hint.row + topIndex))
        hint.text = it->text();
    hint.global = viewport()->mapToGlobal(QPoint(0, hint.row * ih - 2));
    return hint;
}

bool THintList::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto* he = static_cast<QHelpEvent*>(event);
        const Hint hint = hintAt(he->pos());
        QPalette pal = QToolTip::palette();
        pal.setColor(QPalette::ToolTipBase, hintColor_);
        // The hint's text reads on the hint colour whatever the theme: a dark theme's light hint
        // text vanished on the white hint.
        pal.setColor(QPalette::ToolTipText,
                     hintColor_.lightness() >= 128 ? QColor(Qt::black) : QColor(Qt::white));
        QToolTip::setPalette(pal);
        QToolTip::showText(hint.global, PlainToolTip(hint.text), viewport()); // the row as typed
        lastHintPos_ = QPoint(0, hint.row);
        // Handled here, so the base view shows no tooltip of its own.
        return true;
    }
    return QListWidget::viewportEvent(event);
}

void THintList::mouseMoveEvent(QMouseEvent* event)
{
    if (lastHintPos_.y() >= 0 && event->position().toPoint().y() / itemHeight() != lastHintPos_.y()) {
        QToolTip::hideText();
        lastHintPos_ = QPoint(-1, -1);
    }
    QListWidget::mouseMoveEvent(event);
}

} // namespace vt::ui
