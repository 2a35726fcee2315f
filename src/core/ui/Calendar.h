#pragma once

// A small month calendar the engineer can keep open beside the work. Every ShowCalendar opens
// another, modeless window, centred on the main window. Page Up / Page Down step a month,
// with Ctrl held a year.

#include <QDialog>
#include <QFont>

class QCalendarWidget;
class QToolButton;
class QPushButton;

namespace vt::ui
{

class TCal : public QDialog
{
    Q_OBJECT
public:
    explicit TCal(QWidget* mainWindow, const QFont& dialogFont = QFont());

    QCalendarWidget* calendar() const { return calendar_; }
    QToolButton* previousYearButton() const { return prevYear_; }
    QToolButton* previousMonthButton() const { return prevMonth_; }
    QToolButton* nextMonthButton() const { return nextMonth_; }
    QToolButton* nextYearButton() const { return nextYear_; }
    QPushButton* closeButton() const { return close_; }

    // Steps the shown date by months and years.
    void step(int months, int years);
    // The caption: the month's long name, a blank and the year (upper case on activation).
    QString captionText(bool upper) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool event(QEvent* event) override;

private:
    QCalendarWidget* calendar_ = nullptr;
    QToolButton* prevYear_ = nullptr;
    QToolButton* prevMonth_ = nullptr;
    QToolButton* nextMonth_ = nullptr;
    QToolButton* nextYear_ = nullptr;
    QPushButton* close_ = nullptr;
    QWidget* main_ = nullptr;
    bool fitting_ = false;
};

// Opens a new calendar window owned by the main window and returns it (it frees itself on close).
TCal* ShowCalendar(QWidget* mainWindow, const QFont& dialogFont = QFont());

} // namespace vt::ui
