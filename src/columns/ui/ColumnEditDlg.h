#pragma once

// The column editor ("COLUMN"): one modeless window in which a column's location, lengths,
// loads, additional moments, notes, section choice and grade and its baseplate are edited on
// three pages (Loads, Section, Base). The controls are bound to a ColumnEditModel, which holds
// the edited copy and the rules of the load grid, Apply, Undo and closing; nothing typed reaches
// the item before Apply or a confirmed question, and nothing typed is dropped without one.
//
// The notes buttons and the standard-notes list stay disabled until the standard-notes library
// is available.

#include "columns/ColumnEditModel.h"
#include "project/ui/ItemEditorFrame.h"

#include <QElapsedTimer>

#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QToolButton;

namespace vt
{

class ColumnLoadGrid;
class GridEditKeys;
class TOVSteelCrossSection;

class TQXVTStanchEditDlg : public ui::ItemEditorFrame
{
    Q_OBJECT
public:
    explicit TQXVTStanchEditDlg(QWidget* parent = nullptr);
    ~TQXVTStanchEditDlg() override;

    // --- ItemEditor ---
    EditorKind Kind() const override { return EditorKind::Column; }
    bool CanClose() const override { return model_.CanClose(); }
    void RefreshSteelData() override;

    ColumnEditModel& Model() { return model_; }
    int ItemId() const override { return model_.ItemId(); }
    // Binds the editor to the item (asking about unapplied edits first).
    bool SetItemId(int id) override;
    int Page() const { return page_; }
    void ClickTab(int page) override;
    int ShownPage() const override { return page_; }
    // The help topic of the page shown, which the Help button opens.
    int HelpButtonContext() const override;
    // wmFocusControl and wmForceGridCellEdit, as queued calls.
    void FocusControl(QWidget* control);
    void ForceGridCellEdit(int col, int row);

    // Loads page.
    QLineEdit* LocationEdit() const { return edLocation_; }
    QLineEdit* LengthEdit() const { return aseLength_; }
    QComboBox* LexBox() const { return coLexXP_; }
    QComboBox* LeyBox() const { return coLeyXP_; }
    QCheckBox* AboveBox() const { return cbAbove_; }
    QLineEdit* LengthAboveEdit() const { return enLengthAbove_; }
    QTableWidget* Grid() const;
    QFrame* HintPanel() const { return pnLoadHints_; }
    QLabel* HintLabel() const { return lLoadHint_; }
    QToolButton* CopyButton() const { return btCopy_; }
    QToolButton* DeleteButton() const { return btDelete_; }
    QToolButton* PositionButton(int i) const { return btPos_.at(std::size_t(i)); } // 0 "A", 1..4
    QToolButton* BFButton() const { return btBFReact_; }
    QToolButton* AddDeadButton() const { return btAddDeadLoad_; }
    QToolButton* AddLiveButton() const { return btAddLiveLoad_; }
    QLineEdit* MxxEdit() const { return aeMxxXP_; }
    QLineEdit* MyyEdit() const { return aeMyyXP_; }
    TOVSteelCrossSection* XSec() const { return xsec_; }
    // Section page.
    QPlainTextEdit* NotesMemo() const { return memo1_; }
    QList<QCheckBox*> SectionTypeBoxes() const { return cbStlUse_; }
    QButtonGroup* GradeGroup() const { return rgStlGrade_; }
    QRadioButton* MinWeightRadio() const { return rbMinWeight_; }
    QRadioButton* MinDepthRadio() const { return rbMinDepth_; }
    QRadioButton* CheckRadio() const { return rbStlCheck_; }
    QPushButton* CheckButton() const { return btStlCheck_; }
    QLabel* StressPanelLabel() const { return pnSumStress_; }
    // Base page.
    QButtonGroup* BaseplateGroup() const { return rgAddBaseplate_; }
    QLineEdit* BaseEdit(int i) const { return enBase_.at(std::size_t(i)); } // B, D, T
    QLabel* BaseMinLabel(int i) const { return lMinBase_.at(std::size_t(i)); }
    QPushButton* BaseResetButton() const { return btBaseReset_; }
    QComboBox* ConcreteBox() const { return acoBaseConcfcu_; }
    TOVSteelCrossSection* BaseXSec() const { return baseXSec_; }

    // The grid's typed keys as the event handler routes them (tests drive these).
    void GridKey(const QString& text);
    void AddLoadClicked(bool live);
    void PositionClicked(const QString& pos);
    void CopyClicked();
    void DeleteClicked();
    void BringForwardClicked();
    void ApplyClicked();
    void UndoClicked();
    void CheckButtonClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame();
    QWidget* buildLoadsPage();
    QWidget* buildSectionPage();
    QWidget* buildBasePage();
    void fillControls();
    void fillGrid();
    void fillGridRow(int row);
    void colourGrid();
    void gridCellEdited(int row, int col);
    void gridCurrentChanged(int row, int col);
    void gridFocusChanged();
    void autosizeColumns(bool force = false);
    void updateHint();
    void updateButtons();
    void updateSelectControls();
    void showPanel();
    void markChanged();
    // The field the model refused last: its page shown, the focus on it, the text as typed.
    void focusRefusedField();
    void commitCellEdit();
    // A key or value the grid does not take: the reason on the hint line and a flash.
    void refuseGridKey(const QString& reason);
    void exitSizeMove();

    ColumnEditModel model_;
    bool filling_ = false;
    int page_ = cpLoads;
    int lastMonitorNo_ = -1;
    bool gridFocused_ = false;
    QElapsedTimer gridLastResize_;
    QTimer* sizeMoveTimer_ = nullptr;

    QLineEdit* edLocation_ = nullptr;
    QLineEdit* aseLength_ = nullptr;
    QComboBox* coLexXP_ = nullptr;
    QComboBox* coLeyXP_ = nullptr;
    QCheckBox* cbAbove_ = nullptr;
    QLineEdit* enLengthAbove_ = nullptr;
    ColumnLoadGrid* grid_ = nullptr;
    GridEditKeys* gridKeys_ = nullptr;
    QFrame* pnLoadHints_ = nullptr;
    QLabel* lLoadHint_ = nullptr;
    QToolButton* btCopy_ = nullptr;
    QToolButton* btDelete_ = nullptr;
    QLineEdit* aeMxxXP_ = nullptr;
    QLineEdit* aeMyyXP_ = nullptr;
    QLineEdit* edAddMomentDesc_ = nullptr;
    std::array<QToolButton*, 5> btPos_{};
    QToolButton* btBFReact_ = nullptr;
    QToolButton* btAddDeadLoad_ = nullptr;
    QToolButton* btAddLiveLoad_ = nullptr;
    TOVSteelCrossSection* xsec_ = nullptr;

    QLabel* lCopyOfLocation1_ = nullptr;
    QPlainTextEdit* memo1_ = nullptr;
    QComboBox* coStdNotes_ = nullptr;
    std::array<QToolButton*, 3> btNotes_{};
    QGroupBox* gbSections_ = nullptr;
    QList<QCheckBox*> cbStlUse_;
    QButtonGroup* rgStlGrade_ = nullptr;
    QGroupBox* gbSelect_ = nullptr;
    QRadioButton* rbMinWeight_ = nullptr;
    QRadioButton* rbMinDepth_ = nullptr;
    QRadioButton* rbStlCheck_ = nullptr;
    QPushButton* btStlCheck_ = nullptr;
    QCheckBox* cbDetails_ = nullptr;
    QLabel* pnSumStress_ = nullptr;

    QLabel* lCopyOfLocation2_ = nullptr;
    QLabel* lCopyOfSectionName_ = nullptr;
    QButtonGroup* rgAddBaseplate_ = nullptr;
    QWidget* pnBaseFields_ = nullptr;
    TOVSteelCrossSection* baseXSec_ = nullptr;
    std::array<QLineEdit*, 3> enBase_{};
    std::array<QLabel*, 3> lMinBase_{};
    QComboBox* acoBaseConcfcu_ = nullptr;
    QPushButton* btBaseReset_ = nullptr;
    QWidget* pnBaseFactors_ = nullptr;
};

// Opens the column editor on item id: another kind of editor closes first unless it holds
// unapplied changes (then the warning, that editor in front, and false). True when a new editor
// window was made.
bool EditColumn(int id);
// The open column editor; null when none.
TQXVTStanchEditDlg* CurrentColumnEditor();
// The owner of the editor windows (the main window).
void RegisterColumnEditor(QWidget* owner);

} // namespace vt
