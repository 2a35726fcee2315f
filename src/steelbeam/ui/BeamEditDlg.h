#pragma once

// The beam editor ("Beam Edit"): one modeless window in which a beam's loads, span, kind, print
// options and notes are edited (Loads page), and a steel beam's design choices and restraints
// (Steel page). The controls are bound to a BeamEditModel, which holds the edited copy of each
// page and the rules of Apply, Undo, page changes and closing; nothing typed reaches the item
// before Apply or a confirmed question, and nothing typed is dropped without one.
//
// Bearings page: each end's padstone or bearing plate on masonry, with the masonry strength
// calculator. Openings page: the beam's web openings with their limits and drawing. Splices page:
// the beam's end-plate or flange-plate splice with its positions, actions and drawing.

#include "core/ui/NumberBox.h"
#include "platform/script/ScriptEngine.h"
#include "project/ui/DomainBox.h"
#include "project/ui/ItemEditorFrame.h"
#include "steelbeam/BeamEditModel.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSplitter;
class QStackedWidget;
class QTableWidget;
class QTabWidget;
class QToolButton;

namespace vt
{

class TBeam;
class TOVViewPane;
class GridEditKeys;

class TVTBeamEditDlg : public ui::ItemEditorFrame
{
    Q_OBJECT
public:
    // The editor's fixed width: its design width, or the least width of its widest page when that
    // is more (every page whole across), within the work area of its screen.
    int DesignWidth();
    static constexpr int kHelpContext = 1300;

    explicit TVTBeamEditDlg(QWidget* parent = nullptr);
    ~TVTBeamEditDlg() override;

    // --- ItemEditor ---
    EditorKind Kind() const override { return EditorKind::Beam; }
    bool CanClose() const override { return model_.CanClose(); }
    void RefreshSteelData() override;

    BeamEditModel& Model() { return model_; }
    int ItemId() const override { return model_.ItemId(); }
    // Binds the editor to the item (asking about unapplied pages first); false when cancelled.
    bool SetItemId(int id) override;
    // The opener's page: shown when the item has a span.
    void ShowInitialPage(int page);
    // A tab click as the user makes it.
    void ClickTab(int page) override;
    int ShownPage() const override { return model_.Page(); }
    // The help topic of the page shown (F1 finds it as the page's "HelpContext"), and the one the
    // Help button opens.
    int PageHelpContext() const;
    int HelpButtonContext() const override;
    // The control that takes the focus when the page is shown: the location box, the least
    // weight, R1's bearing type, the opening list or the splice type (the location box when the
    // section cannot be spliced).
    QWidget* PageFocusControl(int page);

    // Loads page controls.
    QLineEdit* LocationEdit() const { return edBeamLocation_; }
    QLineEdit* SpanEdit() const { return edSpan_; }
    QRadioButton* LoadsOnlyButton() const { return rbIsLoadsOnly_; }
    QRadioButton* SteelBeamButton() const { return rbIsSteelBeam_; }
    QCheckBox* AutoOWBox() const { return cbAutoOW_; }
    QTableWidget* Grid() const { return grid_; }
    QPushButton* AddButton(QChar letter) const;
    QPushButton* CopyButton() const { return btCopy_; }
    QPushButton* DeleteButton() const { return btDelete_; }
    QPushButton* BFButton() const { return btBF_; }
    QLineEdit* LoadHint() const { return memoLoadHint_; }
    QPlainTextEdit* LoadNotes() const { return memLoadNotes_; }
    QTabWidget* NotesTabs() const { return pcLoadNotes_; }
    TOVViewPane* NotesOutput() const { return vpLoadNoteOutput_; }
    QComboBox* NotesFormatBox() const { return acoBeamNoteFormat_; }
    QPushButton* NotesEditorButton() const { return btLoadEditor_; }

    // Steel page controls.
    NumberBox* MinWBox() const { return enStlMinW_; }
    NumberBox* MaxWBox() const { return enStlMaxW_; }
    QGroupBox* ConsiderGroup() const { return gbConsider_; }
    QPushButton* SectionButton() const { return btStlCheck_; }
    QRadioButton* CheckRadio() const { return rbStlCheck_; }
    QRadioButton* ByWeightRadio() const { return rbStlByWeight_; }
    QRadioButton* RestraintRadio(TRestraintConditions c) const;
    QLineEdit* RestPosEdit(int i) const;
    QLineEdit* UserEffLEdit() const { return aeStlEffL_; }
    QPlainTextEdit* SupportMemo(int end) const { return end == 1 ? memStlSupR1_ : memStlSupR2_; }
    QCheckBox* DestabBox() const { return cbStlDestab_; }
    QLineEdit* CantEffLEdit(int end) const { return end == 1 ? aeStlCantR1EffL_ : aeStlCantR2EffL_; }
    QComboBox* SpanMaxDefBox() const { return coStlSpanMaxDef_; }
    QButtonGroup* MembersGroup() const { return rgMembers_; }
    QButtonGroup* GradeGroup() const { return rgStlGrade_; }
    QList<QCheckBox*> SectionTypeBoxes() const { return cbStlUse_; }

    // Bearings page controls of an end (1 or 2).
    struct BearEndControls {
        QButtonGroup* Type = nullptr;
        NumberBox* Masonry = nullptr;
        QToolButton* MasonryCalc = nullptr;
        NumberBox* Wid = nullptr;
        NumberBox* Len = nullptr;
        NumberBox* Plate = nullptr;
        QLabel* PlateLabel = nullptr;
        QCheckBox* Unreinf = nullptr;
        QLabel* MinLen = nullptr;
        QLabel* MinThk = nullptr;
        // What 0 in the length and the height or thickness does: the program sizes them.
        QLabel* SizedNote = nullptr;
        // The sizes the calculation took otherwise than typed, with both ("Length: typed 200 mm,
        // 400 mm used: the least the masonry takes").
        QLabel* TakenNote = nullptr;
        QPlainTextEdit* Details = nullptr;
        QComboBox* StdNotes = nullptr;
        QPushButton* UseNote = nullptr;
        QPushButton* AddNote = nullptr;
        QToolButton* LargeEditor = nullptr;
        QCheckBox* IncAdd = nullptr;
        QLineEdit* AddDesc = nullptr;
        QLineEdit* AddDead = nullptr;
        QLineEdit* AddLive = nullptr;
        QPushButton* BF = nullptr;
        QPushButton* Recalc = nullptr;
    };
    const BearEndControls& BearEnd(int end) const { return bearEnd_[end == 2 ? 1 : 0]; }
    QPushButton* CopyToR2Button() const { return btCopyToR2_; }
    QLabel* ReactionsLabel() const { return lReactStr_; }
    // The masonry calculator the "..." buttons open (tests install a fake); the default is
    // EditMasonryCode.
    using MasonryCalculator = std::function<int(QString& code)>;
    void SetMasonryCalculator(MasonryCalculator fn) { masonryCalc_ = std::move(fn); }
    // A double click on an end's length (plate false) or plate box, as the event filter routes it.
    void BearBoxDoubleClicked(int end, bool plate);

    // Openings page controls.
    QListWidget* HoleList() const { return lbHoleList_; }
    QPushButton* HoleButton(int i) const
    {
        return btHole_[static_cast<std::size_t>(i)];
    } // Add, Delete, Up, Down
    NumberBox* HoleX1Box() const { return enHoleX1_; }
    NumberBox* HoleWidthBox() const { return enHoleWidth_; }
    NumberBox* HoleHeightBox() const { return enHoleHeight_; }
    QLineEdit* HoleVPosEdit() const { return edHoleVPos_; }
    QLabel* HoleFailLabel() const { return stHoleFailMsg_; }
    QLabel* HolePicture() const { return imgHoles_; }
    QLabel* HoleLimitLabel(bool stiffened) const { return stiffened ? lHoleMaxStiff_ : lHoleMaxUnstiff_; }
    // Splices page controls.
    QButtonGroup* SpliceTypeGroup() const { return rgSplType_; }
    NumberBox* SplicePosBox(int i) const { return aseSplPos_[static_cast<std::size_t>(i)]; }
    QLabel* SpliceBMSFLabel(int i) const { return stSplBMSF_[static_cast<std::size_t>(i)]; }
    QLabel* SpliceMarker() const { return shSplicePos_; }
    QComboBox* SpliceEPDiamBox() const { return acoSplEPBoltDiam_; }
    QLabel* SplicePicture() const { return imgSplice_; }
    QLabel* SpliceDrawNote() const { return stSplUpdateDwg_; }
    QLabel* SpliceLaidOutNote() const { return stSplLaidOut_; }

    // Typed keys and clicks of the grid, as the event handlers route them (tests drive these).
    void GridKey(int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier);
    void AddLoadClicked(QChar letter, bool live);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Frame.
    void buildFrame();
    void commitCellEdit();
    // The shown page's controls into the model (the others are read when they are left).
    void readPageControls();
    void exitSizeMove();
    void showModelPage();
    void updateButtons();
    void markChanged(int page);
    void applyClicked();
    // The field the model refused last: its page's inner tab shown and the focus on it, with the
    // text as typed.
    void focusRefusedField();
    QWidget* refusedFieldWidget(const BeamEditModel::FieldRefusal& f) const;
    void undoClicked();
    void updateTabs();
    void focusPageControl();
    // The restraint memos' text is 2/5 of their client height.
    static void fitSupportMemoFont(QPlainTextEdit* memo, int outerHeight);
    // Loads page (BeamEditLoads.cpp).
    QWidget* buildLoadsPage();
    void fillLoadControls();
    void fillGridRow(int row);
    // A value typed where the row's load takes none: the reason on the hint line and a flash.
    void loadRefused(const QString& reason);
    void colourGrid();
    void gridCellEdited(int row, int col);
    void gridCurrentChanged(int row, int col, int prevRow, int prevCol);
    // The cell's editor opened (the cursor moved there); `standardValue`: a standard load's value
    // just put there, opened with its "!" selected, or whole when it has none, so that what is
    // typed replaces the factor or the value and is never run into the formula.
    void forceCellEdit(int col, int row, bool standardValue = false);
    // A standard load's name that the description cell took (picked, typed or completed): the
    // row filled with what it lacks and its value opened.
    void applyStandardLoad(int row, const QString& name);
    // A key on the type or duration cell that the row does not take: said on the hint line.
    void gridKeyRefused(int row, int col, const QString& text);
    void copyClicked();
    void deleteClicked();
    void bringForwardClicked();
    void spanLeft();
    void kindClicked();
    void showNotesOutput();
    void notesEditorClicked();
    // The format drop-down and the page's notes format from what the text suggests (after Use,
    // Add and the large editor, and while the engineer types until a format is chosen).
    void setNotesFormat();
    void autosizeLoadColumns();
    void gridFocusChanged();
    // Steel page (BeamEditSteel.cpp).
    QWidget* buildSteelPage();
    void fillSteelControls();
    void readSteelControls();
    void steelEdited();
    void restraintClicked(TRestraintConditions c);
    void sectionButtonClicked();
    void refreshSectionButton();
    void memoStep(int end, int key);
    void showFailMessage();
    // Bearings page (BeamEditBearings.cpp).
    QWidget* buildBearingsPage();
    QWidget* buildBearEnd(int end);
    void fillBearControls();
    void readBearControls();
    void showBearEnd(int end);
    void bearTypeClicked(int end, int type);
    void bearEdited();
    void masonryCalcClicked(int end);
    void bearNotesChanged(int end);
    void bearBFClicked(int end);
    void bearRecalcClicked(int end);
    bool bearEventFilter(QObject* watched, QEvent* event);
    // Openings page (BeamEditOpenings.cpp).
    QWidget* buildOpeningsPage();
    void fillHoleControls();
    void readHoleControls();
    void updateHoleButtons();
    void drawHolePicture();
    // The position box ends at the span less the width typed.
    void boundHolePosition();
    void holeEdited();
    // Splices page (BeamEditSplices.cpp).
    QWidget* buildSplicesPage();
    void fillSpliceControls();
    void readSpliceControls();
    void showSpliceType();
    void drawSplicePicture();
    void spliceEdited();

    BeamEditModel model_;
    bool filling_ = false;
    // The notes format follows the text as it is typed: until the engineer chooses a format in
    // the drop-down, or while the stored choice is what the text suggests.
    bool formatFollowsText_ = true;
    qint64 lastAutosizeMs_ = -1;
    int lastMonitorNo_ = -1;
    bool gridFocused_ = false;
    // The description the current description cell held when it became current (its row from 1;
    // 0 when the current cell is not a description).
    int descRow_ = 0;
    QString descOnEnter_;
    bool firstShown_ = false;

    QLineEdit* edBeamLocation_ = nullptr;
    QLineEdit* edSpan_ = nullptr;
    QToolButton* udSpanUp_ = nullptr;
    QToolButton* udSpanDown_ = nullptr;
    QRadioButton* rbIsLoadsOnly_ = nullptr;
    QRadioButton* rbIsSteelBeam_ = nullptr;
    QCheckBox* cbPrintLoadingDiagram_ = nullptr;
    QCheckBox* cbPrintBMdiagram_ = nullptr;
    QCheckBox* cbAutoOW_ = nullptr;
    QTableWidget* grid_ = nullptr;
    GridEditKeys* gridKeys_ = nullptr;
    std::array<QPushButton*, 4> btAdd_{};
    QPushButton* btCopy_ = nullptr;
    QPushButton* btDelete_ = nullptr;
    QPushButton* btBF_ = nullptr;
    QLineEdit* memoLoadHint_ = nullptr;
    QSplitter* loadSplitter_ = nullptr;
    QTabWidget* pcLoadNotes_ = nullptr;
    QPlainTextEdit* memLoadNotes_ = nullptr;
    TOVViewPane* vpLoadNoteOutput_ = nullptr;
    // The notes Output tab's script engine.
    script::ScriptEngine notesEngine_;
    QComboBox* acoBeamNoteFormat_ = nullptr;
    QComboBox* acoLoadStdNotes_ = nullptr;
    QPushButton* btLoadEditor_ = nullptr;

    NumberBox* enStlMinW_ = nullptr;
    NumberBox* enStlMaxW_ = nullptr;
    QGroupBox* gbSecTypes_ = nullptr;
    QList<QCheckBox*> cbStlUse_;
    QGroupBox* gbConsider_ = nullptr;
    QRadioButton* rbStlCheck_ = nullptr;
    QRadioButton* rbStlByWeight_ = nullptr;
    QRadioButton* rbStlByDepth_ = nullptr;
    QPushButton* btStlCheck_ = nullptr;
    QButtonGroup* rgMembers_ = nullptr;
    QButtonGroup* rgStlGrade_ = nullptr;
    std::array<QRadioButton*, 5> rbRestraint_{}; // by TRestraintConditions 1..4
    std::array<QLineEdit*, 6> esStlRestPos_{};
    QLineEdit* aeStlEffL_ = nullptr;
    QPlainTextEdit* memStlSupR1_ = nullptr;
    QPlainTextEdit* memStlSupR2_ = nullptr;
    QToolButton* udR1Up_ = nullptr;
    QToolButton* udR1Down_ = nullptr;
    QToolButton* udR2Up_ = nullptr;
    QToolButton* udR2Down_ = nullptr;
    QCheckBox* cbStlDestab_ = nullptr;
    QLineEdit* aeStlCantR1EffL_ = nullptr;
    QLineEdit* aeStlCantR2EffL_ = nullptr;
    QComboBox* coStlSpanMaxDef_ = nullptr;
    QComboBox* coStlCantR1MaxDef_ = nullptr;
    QComboBox* coStlCantR2MaxDef_ = nullptr;
    QCheckBox* cbCheckWebR1_ = nullptr;
    QCheckBox* cbCheckWebR2_ = nullptr;
    NumberBox* enStlFlag_ = nullptr;
    QCheckBox* cbStlFullPb_ = nullptr;
    QCheckBox* cbStlDetails_ = nullptr;
    QPlainTextEdit* memStlNotes_ = nullptr;
    QPushButton* btStlNotesEditor_ = nullptr;

    std::array<BearEndControls, 2> bearEnd_{};
    QPushButton* btCopyToR2_ = nullptr;
    QLabel* lReactStr_ = nullptr;
    QLabel* lBearSecName_ = nullptr;
    MasonryCalculator masonryCalc_;

    QListWidget* lbHoleList_ = nullptr;
    std::array<QPushButton*, 4> btHole_{};
    NumberBox* enHoleX1_ = nullptr;
    NumberBox* enHoleWidth_ = nullptr;
    NumberBox* enHoleHeight_ = nullptr;
    QLineEdit* edHoleVPos_ = nullptr;
    QGroupBox* gbOpenStiff_ = nullptr;
    QCheckBox* cbStiffBothSides_ = nullptr;
    QButtonGroup* rgHoleStiffThk_ = nullptr;
    QButtonGroup* rgHoleWeldSize_ = nullptr;
    QCheckBox* cbOpenPrintNotes_ = nullptr;
    QCheckBox* cbOpenPrintDiag_ = nullptr;
    QLabel* stHoleFailMsg_ = nullptr;
    QLabel* imgHoles_ = nullptr;
    QLabel* lHoleSecName_ = nullptr;
    QLabel* lHoleSecDims_ = nullptr;
    QLabel* lHoleMaxUnstiff_ = nullptr;
    QLabel* lHoleMaxStiff_ = nullptr;
    QButtonGroup* rgSplType_ = nullptr;
    std::array<NumberBox*, 2> aseSplPos_{};
    std::array<QLabel*, 2> stSplBMSF_{};
    QLabel* shSplicePos_ = nullptr;
    QLabel* stSplSecName_ = nullptr;
    QLabel* stSplSecDims1_ = nullptr;
    QComboBox* acoSplBoltGrade_ = nullptr;
    QStackedWidget* pcSpliceData_ = nullptr;
    QLabel* stNoSplice_ = nullptr;
    QLabel* stSplUpdateDwg_ = nullptr;
    QLabel* stSplLaidOut_ = nullptr; // the sizes given as 0 and those laid out for them
    QLabel* imgSplice_ = nullptr;
    QComboBox* acoSplEPBoltDiam_ = nullptr;
    std::vector<std::pair<NumberBox*, int SplicePageFields::*>> splSpins_;
    std::vector<std::pair<QComboBox*, int SplicePageFields::*>> splDiams_;
    int lastSpliceDrawHeight_ = 0;
};

// Opens the beam editor on item id at page (mod 5). Refused, with the warning that an edit dialog
// is open, while another kind of editor holds unapplied changes.
TVTBeamEditDlg* EditBeam(int id, int page);
// The open beam editor; null when none.
TVTBeamEditDlg* CurrentBeamEditor();
// Beams open this editor from their Edit command; the editor's owner is the main window.
void RegisterBeamEditor(QWidget* owner);

} // namespace vt
