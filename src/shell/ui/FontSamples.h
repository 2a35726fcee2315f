#pragma once

// The parts of the fonts dialog that draw: the sample label of one font (its text the font's name
// and size, drawn in the font, draggable onto another sample of the same page to hand over the
// font's name), the vertical gradient caption standing at the right of each page, and the
// desktop's font dialog as the fonts dialog uses it.

#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QString>

#include <functional>
#include <optional>

class QFontDialog;
class QMimeData;
class QWidget;

namespace vt::ui
{

// The drag format of a sample: "<medium>,<column>".
inline constexpr char kFontSampleMime[] = "application/x-vantrose-font-sample";

class FontSampleLabel : public QLabel
{
    Q_OBJECT
public:
    FontSampleLabel(int medium, int column, QWidget* parent = nullptr);

    int medium() const { return medium_; }
    int column() const { return column_; }
    // Shows the font: "<name> <size> " in the font, the text colour on the ground.
    void showFont(const QFont& font, const QColor& text, const QColor& ground);

signals:
    // Another sample of the same medium was dropped here.
    void fontNameDropped(int fromColumn, int toColumn);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The column of a sample of this medium in the drag data; nothing for anything else.
    std::optional<int> droppedColumn(const QMimeData* data) const;

    int medium_;
    int column_;
    QPoint pressPos_;
    bool pressed_ = false;
};

// A caption strip: a vertical gradient in the page's tab colour, its text turned to read upwards,
// 14-point bold, black or white by the colour's brightness, made smaller (not below 6 points) until
// it fits the strip's length less 10.
class GradientCaption : public QWidget
{
    Q_OBJECT
public:
    explicit GradientCaption(QWidget* parent = nullptr);

    void setCaption(const QString& text);
    QString caption() const { return text_; }
    void setColour(int colour);
    int colour() const { return colour_; }
    // The font the caption is drawn in at the present length.
    QFont fittedFont() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    int colour_ = 0;
};

// What the fonts dialog asks of the desktop's font dialog.
struct FontChoiceRequest {
    QFont start;
    bool effects = true; // underline and strike-out offered
    bool apply = false;  // an Apply button, calling onApply with the font chosen so far
    std::function<void(const QFont&)> onApply;
    QWidget* parent = nullptr;
};
// The chosen font, nothing when the engineer cancelled.
using FontChooser = std::function<std::optional<QFont>(const FontChoiceRequest&)>;

// Readies Qt's own font dialog for a request: scalable fonts only, the effects hidden when not
// asked for, and an Apply button (calling the request's onApply with the dialog's current font)
// when asked for. The request must outlive the dialog.
void PrepareFontDialog(QFontDialog& dialog, const FontChoiceRequest& request);
// Qt's own font dialog, made ready by PrepareFontDialog and shown modally.
std::optional<QFont> ChooseFontWithDialog(const FontChoiceRequest& request);

} // namespace vt::ui
