#pragma once

// The load bring-forward picker ("SELECT LOAD TO BRING FORWARD"): a load is taken from a supporting
// item placed earlier in the project, a beam's reaction R1 or R2 or the load of a steel column or
// timber post. The dialog lists those items (wmListLoadSourcesBefore), lets the user choose one,
// the reaction and, where the caller uses one, the position at which the load acts on the
// supporting member (m).

#include <QDialog>
#include <QString>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace vt
{

// The short description of a source from its project-manager line (its text cut before its last
// "[" when it has one): "Beam: ..." cut at a blank to at most 20 characters (beginning "Bm:" when
// longer) + ": R" + the reaction; "Column: ..." and "post/stud: ..." cut to their own lengths;
// empty for any other line.
QString BringForwardDesc(const QString& rowText, int reactNo);

// The position text after a key: Up +0.1, Down -0.1, Page Up +1, Page Down -1, the result with 2
// decimals in the locale; `handled` false (and the text unchanged) for other keys.
QString StepPositionByKey(const QString& text, int key, bool* handled);
// The position text after a click on the up-down buttons (+0.1 or -0.1), with 1 decimal.
QString StepPositionByArrow(const QString& text, bool up);

class TBFBeamDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 100020;

    explicit TBFBeamDialog(QWidget* parent = nullptr);

    // The number of the item being edited: only items placed before it are listed.
    void SetStopAt(int itemNo) { stopAt_ = itemNo; }
    // Position "N/A" hides the position box and its buttons; anything else shows "0.00".
    void SetPositionUse(bool used);
    // Fills the list from the main window (the "Showing" step); runs once, from the first show or
    // from a caller that drives the dialog without showing it.
    void Prepare();
    // A click on a row as the user makes it (the reaction buttons follow the item's kind).
    void ClickRow(int row);

    int SelectedItemNo() const;
    QString SelectedRowText() const;
    int ReactNo() const;

    QListWidget* List() const { return listBox_; }
    QGroupBox* ReactionGroup() const { return rgReact_; }
    QRadioButton* R1Button() const { return rbR1_; }
    QRadioButton* R2Button() const { return rbR2_; }
    QLineEdit* PositionBox() const { return aeFrom_; }
    QToolButton* UpButton() const { return btUp_; }
    QToolButton* DownButton() const { return btDown_; }
    QPushButton* HelpButton() const { return btHelp_; }
    QPushButton* OkButton() const { return btOK_; }
    QPushButton* CancelButton() const { return btCancel_; }

signals:
    void helpRequested(int helpContext);

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int stopAt_ = 0;
    bool prepared_ = false;
    QListWidget* listBox_ = nullptr;
    QGroupBox* rgReact_ = nullptr;
    QRadioButton* rbR1_ = nullptr;
    QRadioButton* rbR2_ = nullptr;
    QLabel* lbAt_ = nullptr;
    QLineEdit* aeFrom_ = nullptr;
    QToolButton* btUp_ = nullptr;
    QToolButton* btDown_ = nullptr;
    QPushButton* btHelp_ = nullptr;
    QPushButton* btOK_ = nullptr;
    QPushButton* btCancel_ = nullptr;
};

// Runs the picker for the item numbered stopAt. After OK with a row selected: itemId and reactNo
// (1 or 2) name the source, desc its short description and position the position box's text.
// Otherwise itemId and reactNo are 0 and desc and position are left as they were. Pass position
// "N/A" when the caller has no use for one.
void BringForwardLoad(int stopAt, int& itemId, int& reactNo, QString& desc, QString& position);

// Tests drive the picker without its modal loop (see SetSectionPickerDriver).
using BringForwardDriver = std::function<void(TBFBeamDialog&)>;
void SetBringForwardDriver(BringForwardDriver driver);

} // namespace vt
