#include "shell/ui/FontSamples.h"

#include "core/Colours.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontDialog>
#include <QGroupBox>
#include <QLinearGradient>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace vt::ui
{

// ---- samples --------------------------------------------------------------------------------------

FontSampleLabel::FontSampleLabel(int medium, int column, QWidget* parent)
    : QLabel(parent), medium_(medium), column_(column)
{
    setObjectName(QStringLiteral("sample%1_%2").arg(medium).arg(column));
    setAcceptDrops(true);
    setAutoFillBackground(true);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setMargin(2);
    setToolTip(QStringLiteral("Drag onto another sample to give it this font's name"));
}

void FontSampleLabel::showFont(const QFont& font, const QColor& text, const QColor& ground)
{
    setFont(font);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Window, ground);
    setPalette(p);
    setText(font.family() + QLatin1Char(' ') + QString::number(font.pointSize()) + QLatin1Char(' '));
}

void FontSampleLabel::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        pressPos_ = event->position().toPoint();
    }
    QLabel::mousePressEvent(event);
}

void FontSampleLabel::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_ || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressPos_).manhattanLength() < QApplication::startDragDistance()) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    pressed_ = false;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(kFontSampleMime),
                  QStringLiteral("%1,%2").arg(medium_).arg(column_).toLatin1());
    data->setText(font().family());
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(Qt::CopyAction);
}

std::optional<int> FontSampleLabel::droppedColumn(const QMimeData* data) const
{
    if (!data || !data->hasFormat(QString::fromLatin1(kFontSampleMime)))
        return std::nullopt;
    const QList<QByteArray> parts = data->data(QString::fromLatin1(kFontSampleMime)).split(',');
    if (parts.size() != 2)
        return std::nullopt;
    bool okMedium = false;
    bool okColumn = false;
    const int medium = parts[0].toInt(&okMedium);
    const int column = parts[1].toInt(&okColumn);
    if (!okMedium || !okColumn || medium != medium_ || column == column_ || column < 0)
        return std::nullopt;
    return column;
}

void FontSampleLabel::dragEnterEvent(QDragEnterEvent* event)
{
    if (droppedColumn(event->mimeData())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void FontSampleLabel::dropEvent(QDropEvent* event)
{
    const std::optional<int> from = droppedColumn(event->mimeData());
    if (!from) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    emit fontNameDropped(*from, column_);
}

// ---- caption --------------------------------------------------------------------------------------

namespace
{

constexpr int kCaptionPoints = 14;
constexpr int kMinCaptionPoints = 6;

} // namespace

GradientCaption::GradientCaption(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
}

void GradientCaption::setCaption(const QString& text)
{
    text_ = text;
    update();
}

void GradientCaption::setColour(int colour)
{
    colour_ = colour;
    update();
}

QFont GradientCaption::fittedFont() const
{
    QFont f = font();
    f.setBold(true);
    f.setPointSize(kCaptionPoints);
    const int room = height() - 10;
    while (f.pointSize() > kMinCaptionPoints && QFontMetrics(f).horizontalAdvance(text_) > room)
        f.setPointSize(f.pointSize() - 1);
    return f;
}

QSize GradientCaption::sizeHint() const
{
    QFont f = font();
    f.setBold(true);
    f.setPointSize(kCaptionPoints);
    const QFontMetrics fm(f);
    return {fm.height() + 10, fm.horizontalAdvance(text_) + 10};
}

QSize GradientCaption::minimumSizeHint() const
{
    return {sizeHint().width(), 40};
}

void GradientCaption::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const Colour base = ResolveColor(colour_);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, ToQColor(LightenColor(base, 5)));
    g.setColorAt(1, ToQColor(base));
    p.fillRect(rect(), g);
    p.setPen(ToQColor(IsLightColor(base) ? clBlack : clWhite));
    p.setFont(fittedFont());
    // Turned a quarter anticlockwise: the text reads from the bottom up, centred on the strip.
    p.translate(0, height());
    p.rotate(-90);
    p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text_);
}

// ---- the desktop's font dialog ---------------------------------------------------------------------

void PrepareFontDialog(QFontDialog& dialog, const FontChoiceRequest& request)
{
    dialog.setOptions(QFontDialog::ScalableFonts | QFontDialog::DontUseNativeDialog);
    dialog.setCurrentFont(request.start);
    if (!request.effects)
        for (QGroupBox* box : dialog.findChildren<QGroupBox*>())
            if (box->title()
                    .remove(QLatin1Char('&'))
                    .compare(QStringLiteral("Effects"), Qt::CaseInsensitive) == 0)
                box->hide();
    if (request.apply && request.onApply)
        if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
            QPushButton* apply = buttons->addButton(QDialogButtonBox::Apply);
            QObject::connect(apply, &QPushButton::clicked, &dialog,
                             [&dialog, &request] { request.onApply(dialog.currentFont()); });
        }
}

std::optional<QFont> ChooseFontWithDialog(const FontChoiceRequest& request)
{
    QFontDialog dialog(request.parent);
    PrepareFontDialog(dialog, request);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

} // namespace vt::ui
