#pragma once

// The pop-up calculator of Misc > Calculator (F11): the engineer types or clicks an expression,
// "=" evaluates it with the program's own evaluator, and every result goes into a register of
// earlier lines from which results (RM) and expressions (#) are recalled. It also interpolates
// ("~x1,y1,x2,y2,x"), takes a new VAT rate ("++0.175") and adds VAT to an amount. The rules live
// in CalculatorCore; this window forwards its buttons and keys and shows the outcome.
//
// One instance per run, owned by the main window and shown modeless; closing hides it, so the
// register and the decimal places stay until the program ends. Its place, height, decimal places
// and the VAT rate are the program-wide values of the configuration (Config()).

#include "core/ui/EvalErrDlg.h"
#include "shell/CalculatorCore.h"

#include <QDialog>

#include <array>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vt::ui
{

class THintList;

inline constexpr int kCalculatorHelpContext = 100053;

class TCalculator : public QDialog
{
    Q_OBJECT
public:
    explicit TCalculator(QWidget* mainWindow);

    CalculatorCore& core() { return core_; }
    QLineEdit* expressionEdit() const { return edExpression_; }
    THintList* registerList() const { return lbRegister_; }
    // A button by its caption without "&" ("Sin", "=", "VAT", "RM"); the pi button is "pi".
    QPushButton* button(const QString& caption) const;
    // The decimal-places buttons " F", "0".."5" in that order.
    QToolButton* decPlButton(int index) const { return dpButtons_.at(static_cast<size_t>(index)); }

    // Selects the decimal places as a number: 0..5 their button, anything else " F".
    void setDecPl(int decimals);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPushButton* addButton(const QString& caption, int row, int column, int columnSpan = 1);
    // Runs a command of the core on the expression as typed, then shows the outcome.
    template <typename Fn> void run(Fn&& command);
    void showState();
    void storePlace() const;
    void fitToMonitor();
    void decPlClicked(int id);
    void showKeysMessage();

    CalculatorCore core_;
    EvalErrDlgCorrector corrector_;
    QWidget* main_ = nullptr;
    QWidget* buttonPanel_ = nullptr;
    QWidget* dpPanel_ = nullptr;
    THintList* lbRegister_ = nullptr;
    QLineEdit* edExpression_ = nullptr;
    QButtonGroup* dpGroup_ = nullptr;
    std::array<QToolButton*, 7> dpButtons_{};
    QList<QPushButton*> buttons_;
    int fLastMonitorNo = -1;
    bool fitting_ = false; // moving the form itself
    bool syncing_ = false; // showing the core's register in the list
};

// Creates the calculator once for the run (a child of the main window) and shows it.
TCalculator* ShowCalculator(QWidget* mainWindow);

} // namespace vt::ui
