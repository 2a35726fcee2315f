#pragma once

// A list box that shows the full text of the item under the mouse as a hint laid exactly over that
// item, so that items wider than the list can be read. Moving to another row removes the hint.

#include <QColor>
#include <QListWidget>

namespace vt::ui
{

class THintList : public QListWidget
{
    Q_OBJECT
public:
    explicit THintList(QWidget* parent = nullptr);

    QColor hintColor() const { return hintColor_; }
    void setHintColor(const QColor& c) { hintColor_ = c; }
    // "1.4.0.0": the four bytes of versionNumber(), highest first.
    QString version() const;
    virtual quint32 versionNumber() const { return 0x01040000u; }

    struct Hint {
        QString text;  // the item's text, empty below the last item
        QPoint global; // where the hint's top-left goes
        int row = -1;  // counted from the top visible row
    };
    // The hint for a mouse position in the list's viewport.
    Hint hintAt(const QPoint& viewportPos) const;
    // (-1, -1) while no hint shows, else (0, row).
    QPoint lastHintPos() const { return lastHintPos_; }
    int itemHeight() const;

protected:
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QColor hintColor_ = QColor(0xFF, 0xFF, 0xFF);
    QPoint lastHintPos_{-1, -1};
};

} // namespace vt::ui
