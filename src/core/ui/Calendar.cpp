#include "core/ui/Calendar.h"

#include "core/ui/FormPlacement.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace vt::ui
{

TCal::TCal(QWidget* mainWindow, const QFont& dialogFont) : QDialog(mainWindow), main_(mainWindow)
{
    setObjectName(QStringLiteral("CALENDAR"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(false);
    SetStyleFormFont(this, dialogFont);

    auto* layout = new QVBoxLayout(this);
    calendar_ = new QCalendarWidget(this);
    QFont f(QStringLiteral("Tahoma"), 18);
    f.setBold(true);
    calendar_->setFont(f);
    calendar_->setAutoFillBackground(true);
    QPalette pal = calendar_->palette();
    pal.setColor(QPalette::Base, QColor(0xF0, 0xFB, 0xFF)); // pale blue ground
    pal.setColor(QPalette::Window, QColor(0xF0, 0xFB, 0xFF));
    calendar_->setPalette(pal);
    layout->addWidget(calendar_);

    auto* panel = new QHBoxLayout;
    layout->addLayout(panel);
    auto makeStep = [this, panel](const char* name, const char* hint, Qt::ArrowType arrow, int months,
                                  int years) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setToolTip(QString::fromLatin1(hint));
        b->setArrowType(arrow);
        b->setAutoRaise(true);
        if (years != 0)
            b->setText(years < 0 ? QStringLiteral("<<") : QStringLiteral(">>"));
        b->setToolButtonStyle(years != 0 ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
        connect(b, &QToolButton::clicked, this, [this, months, years] { step(months, years); });
        panel->addWidget(b);
        return b;
    };
    prevYear_ = makeStep("sbPrevYear", "Previous year [Ctrl+PgUp]", Qt::LeftArrow, 0, -1);
    prevMonth_ = makeStep("sbPrevMonth", "Previous month [PgUp]", Qt::LeftArrow, -1, 0);
    nextMonth_ = makeStep("sbNextMonth", "Next month [PgDn]", Qt::RightArrow, 1, 0);
    nextYear_ = makeStep("sbNextYear", "Next year [Ctrl+PgDn]", Qt::RightArrow, 0, 1);
    panel->addStretch(1);
    close_ =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Close"), this);
    close_->setObjectName(QStringLiteral("btClose"));
    close_->setAutoDefault(false);
    connect(close_, &QPushButton::clicked, this, &QDialog::close);
    panel->addWidget(close_);

    // The form sees the page keys before the calendar grid does.
    calendar_->installEventFilter(this);
    for (QWidget* w : calendar_->findChildren<QWidget*>())
        w->installEventFilter(this);

    connect(calendar_, &QCalendarWidget::selectionChanged, this,
            [this] { setWindowTitle(captionText(false)); });
    connect(calendar_, &QCalendarWidget::currentPageChanged, this,
            [this](int, int) { setWindowTitle(captionText(false)); });
    setWindowTitle(captionText(true));
}

QString TCal::captionText(bool upper) const
{
    const QString month = QLocale().standaloneMonthName(calendar_->monthShown(), QLocale::LongFormat);
    const QString text = month + QLatin1Char(' ') + QString::number(calendar_->yearShown());
    return upper ? text.toUpper() : text;
}

void TCal::step(int months, int years)
{
    const QDate d = calendar_->selectedDate().addMonths(months).addYears(years);
    calendar_->setSelectedDate(d);
    calendar_->setCurrentPage(d.year(), d.month());
}

bool TCal::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* ke = static_cast<QKeyEvent*>(event);
        if (ke->key() == Qt::Key_PageUp || ke->key() == Qt::Key_PageDown) {
            const int dir = ke->key() == Qt::Key_PageUp ? -1 : 1;
            const bool ctrlOnly = (ke->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
            if (ctrlOnly)
                step(0, dir);
            else
                step(dir, 0);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TCal::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        setWindowTitle(captionText(true));
    return QDialog::event(event);
}

void TCal::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (main_) {
        adjustSize();
        const QRect m = main_->frameGeometry();
        move(m.left() + (m.width() - frameGeometry().width()) / 2,
             m.top() + (m.height() - frameGeometry().height()) / 2);
    }
}

void TCal::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    if (fitting_ || !isVisible())
        return;
    fitting_ = true;
    PlaceWindow(this, std::nullopt, main_);
    fitting_ = false;
}

TCal* ShowCalendar(QWidget* mainWindow, const QFont& dialogFont)
{
    auto* cal = new TCal(mainWindow, dialogFont);
    cal->setAttribute(Qt::WA_DeleteOnClose);
    cal->show();
    return cal;
}

} // namespace vt::ui
