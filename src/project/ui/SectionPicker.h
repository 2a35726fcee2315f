#pragma once

// The section picker ("SELECT SECTION TO CHECK"): one section of the loaded steel catalogue chosen
// by section type, listed in weight, depth or table order, and for a beam the number of members
// (x1, x2, x3) in the same click. Beams pass their member count (1 to 3); columns, connections
// and splices pass -1 and get OK and Cancel, without the types F, G, Y and Z.
//
// The sections come from the main window's check-list messages (wmGetSectionsByWeight, ByDepth,
// ByTable); a line holds the long name (with " #" for an Advance section), B and D in mm and the
// catalogue index. The order chosen last is shared by every picker while the program runs.

#include "core/ui/ItemEditors.h"
#include "project/SteelUtils.h"

#include <QDialog>
#include <QMap>
#include <QString>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace vt
{

// The list order shared by the pickers while the program runs (soTable at start; not saved).
TStlOrder& SharedStlListOrder();

class TStlCheckDlg : public QDialog, public ItemEditor
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 100024;

    explicit TStlCheckDlg(QWidget* parent = nullptr);
    ~TStlCheckDlg() override;

    // --- ItemEditor (wmFindSteelCheckDlg, wmCloseSteelCheckDlg) ---
    EditorKind Kind() const override { return EditorKind::SteelCheck; }
    QWidget* Form() override { return this; }
    void CloseEditor() override { reject(); }

    // Before showing: the member buttons (true) or OK (false, which also drops F, G, Y and Z).
    void SetShow3Buttons(bool value);
    void SetCount(int count) { fCount_ = count; }
    int Count() const { return fCount_; }
    void SetInitSecName(const QString& name) { initSecName_ = name; }
    // The "Showing" steps: the initial section's type and the lists filled. Runs once, from the
    // first show or from a caller that drives the dialog without showing it.
    void Prepare();

    // The selected section's caption without its trailing "#" marks, trimmed; empty when none.
    QString SelectedSectionName() const;
    QString SecList() const { return lbSecList_; }
    QChar CurSel() const { return chCurSel_; }
    TStlOrder ListOrder() const { return listOrder_; }

    // Selecting a type row as a click on it does; -1 for a click on no row.
    void ClickTypeRow(int row);
    // Selecting a section row as a click on it does.
    void ClickSectionRow(int row);

    QListWidget* TypeList() const { return lbSecTypes_; }
    QTreeWidget* SectionList() const { return lvSections_; }
    QPushButton* ShowButton() const { return btShow_; }
    QRadioButton* WeightButton() const { return rbWeight_; }
    QRadioButton* DepthButton() const { return rbDepth_; }
    QRadioButton* TableButton() const { return rbTable_; }
    QLabel* Notice() const { return stAdvance_; }
    QPushButton* HelpButton() const { return btHelp_; }
    QPushButton* OkButton() const { return btApply_; }
    QPushButton* X1Button() const { return btx1_; }
    QPushButton* X2Button() const { return btx2_; }
    QPushButton* X3Button() const { return btx3_; }
    QPushButton* CancelButton() const { return btClose_; }

    void done(int r) override;

signals:
    void helpRequested(int helpContext);

protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fillTypeList();
    void fillSections(QChar letter, const QString& target);
    void orderChosen(TStlOrder order);
    void showAllOrSelected();
    void sectionClicked();
    void memberButton(int count);
    void exitSizeMove();
    QChar selectedTypeLetter() const;

    QString lbSecList_;
    QChar chCurSel_;
    QString initSecName_;
    TStlOrder listOrder_ = TStlOrder::soCheck;
    QMap<QChar, QString> remembered_;
    int fCount_ = 1;
    bool fShow3Buttons_ = true;
    int fLastMonitorNo_ = -1;
    bool prepared_ = false;
    bool placed_ = false;

    QListWidget* lbSecTypes_ = nullptr;
    QPushButton* btShow_ = nullptr;
    QTreeWidget* lvSections_ = nullptr;
    QRadioButton* rbWeight_ = nullptr;
    QRadioButton* rbDepth_ = nullptr;
    QRadioButton* rbTable_ = nullptr;
    QLabel* stAdvance_ = nullptr;
    QPushButton* btHelp_ = nullptr;
    QPushButton* btApply_ = nullptr;
    QPushButton* btx1_ = nullptr;
    QPushButton* btx2_ = nullptr;
    QPushButton* btx3_ = nullptr;
    QPushButton* btClose_ = nullptr;
};

// Runs the picker on name and count and returns its modal result (mrOk or mrCancel). After OK,
// count (when it was above 0) is the members chosen and name the chosen section without leading
// "!" marks, trimmed. Callers compare name and count with what they passed.
int SelectSectionToCheck(QString& name, int& count);

// Tests drive a picker without its modal loop: with a driver installed, SelectSectionToCheck
// prepares the dialog, calls the driver (which clicks and closes it) and takes its result. An
// empty driver restores the modal dialog.
using SectionPickerDriver = std::function<void(TStlCheckDlg&)>;
void SetSectionPickerDriver(SectionPickerDriver driver);

// What the Help buttons of the steel beam dialogs open (a help context); without one the buttons
// are disabled.
void SetSteelDialogHelp(std::function<void(int)> openHelp);
const std::function<void(int)>& SteelDialogHelp();

} // namespace vt
