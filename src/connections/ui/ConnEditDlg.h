#pragma once

// The modeless editor of one connection item: on "Members" the supported beam (an earlier steel
// beam, or a section by name with its grade and load), what it connects to and the support, the
// location, the print option and the notes; on "Details" the clearances, notches, bolts and the
// cleats, end plate or fin plate, with the limits that follow from the two sections and a preview
// of the drawing. Changes reach the item only through Apply (or the question when the editor
// closes or moves to another item); the preview follows the data, so it shows an edit after Apply.
// One item editor is open at a time (the editor registry).

#include "core/ui/ItemEditors.h"
#include "core/ui/NumberBox.h"
#include "project/ItemTypes.h"

#include <QDialog>

#include <functional>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabWidget;

namespace vt
{

class TConnData;
struct FieldDomain;

// A spin edit of whole millimetres (or a count): what is typed stays until Apply checks it; a click
// on its arrows leaves the value on the nearest multiple of its step (halves to even) unless it
// sits at a limit; a value of 0 can be marked red on yellow.
class ConnSpin : public NumberBox
{
    Q_OBJECT
public:
    // A box whose range and unit are the field's domain, as the project file's reader takes it.
    ConnSpin(int step, const FieldDomain& domain, QWidget* parent = nullptr);
    void setZeroMark(bool on) { zeroMark_ = on; }
    bool zeroMark() const { return zeroMark_; }
    bool zeroMarked() const { return marked_; }
    void checkNotZero();

private:
    bool zeroMark_ = false;
    bool marked_ = false;
};

// The preview of the editor: the item's drawing at the widget's size on a cream ground, drawn from
// the item's data (which changes only at Apply).
class ConnPreview : public QWidget
{
    Q_OBJECT
public:
    explicit ConnPreview(QWidget* parent = nullptr) : QWidget(parent) {}
    void setItem(int item) { item_ = item; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int item_ = -1;
    QStringList shownErrors_;
};

class TConnEditDlg : public QDialog, public ItemEditor
{
    Q_OBJECT
public:
    explicit TConnEditDlg(QWidget* parent = nullptr);
    ~TConnEditDlg() override;

    // --- ItemEditor ---
    EditorKind Kind() const override { return EditorKind::Conn; }
    QWidget* Form() override { return this; }
    void CloseEditor() override { close(); }
    bool CanClose() const override { return !fChanged; }
    void ItemIdChanged(int newId) override { SetItemId(newId); }

    int ItemId() const override { return fItemId; }
    void SetItemId(int item);
    void Gather();
    void Scatter();
    // Apply: nothing is applied while a field holds a value that cannot be used (the field is
    // named with its allowed range, keeps its text and takes the focus). False when refused.
    bool Apply();
    // The first field Apply would refuse, as the message names it; empty when there is none.
    QString FirstFieldProblem();
    // The whole-number fields of the item's pages, in page order: the name Apply refuses each by,
    // its box.
    std::vector<std::pair<QString, ConnSpin*>> NumberFields() const;
    void Undo() { Gather(); }
    void UpdateDataLabels();
    void RedrawPreview();
    bool Changed() const { return fChanged; }
    void SetChanged(bool flag);

    // The controls, for the main window's tests.
    QTabWidget* Pages() const { return tabs_; }
    QListWidget* SupportedList() const { return lbSupported; }
    QListWidget* SupportList() const { return lbSupport; }
    QLineEdit* LoadEdit() const { return aeUserLoad; }
    QLineEdit* LocationEdit() const { return edLocation; }
    QRadioButton* R1Button() const { return rbR1; }
    QRadioButton* R2Button() const { return rbR2; }
    QRadioButton* BeamWebButton() const { return rbBeamWeb; }
    QRadioButton* FlangeButton() const { return rbStnFlange; }
    QRadioButton* ColumnWebButton() const { return rbStnWeb; }
    QPushButton* Select1Button() const { return btSelect1; }
    QPushButton* Select2Button() const { return btSelect2; }
    QComboBox* Grade1() const { return coUserSec1Grade; }
    QComboBox* Grade2() const { return coUserSec2Grade; }
    QComboBox* BoltDiam() const { return coBoltDiam; }
    QComboBox* AngleSize() const { return coAngleSize; }
    QComboBox* AngleThk() const { return coAngleThk; }
    ConnSpin* TopClearance() const { return aseTopCl; }
    ConnSpin* NotchDepthTop() const { return aseNDT; }
    ConnSpin* NotchDepthBottom() const { return aseNDB; }
    ConnSpin* NotchLength() const { return aseNotchLen; }
    ConnSpin* BoltOffset() const { return aseBoltOffset; }
    ConnSpin* CleatLength() const { return aseCleatLen; }
    ConnSpin* EndPlateLength() const { return aseEndPlateLen; }
    ConnSpin* EndPlateWidth() const { return aseEndPlateWid; }
    ConnSpin* EndPlateThickness() const { return aseEndPlateThk; }
    ConnSpin* EndPlateWeld() const { return aseEndPlateWeldSize; }
    ConnSpin* FinPlateLength() const { return aseFinPlateLen; }
    ConnSpin* FinPlateWidth() const { return aseFinPlateWid; }
    ConnSpin* FinPlateThickness() const { return aseFinPlateThk; }
    ConnSpin* FinPlateWeld() const { return aseFinPlateWeldSize; }
    ConnSpin* EndClearance() const { return aseEndCl; }
    ConnSpin* BoltNo() const { return aseBoltNo; }
    ConnSpin* BoltPitch() const { return aseBoltPitch; }
    QLabel* MaxCleatLabel() const { return lMaxCleat; }
    // The notch and the length the check took otherwise than typed (hidden when none).
    QLabel* NotchTakenLabel() const { return lNotchTaken; }
    // Why the notch boxes are disabled (shown while they are).
    QLabel* NotchNoneLabel() const { return lNotchNone; }
    QLabel* LengthTakenLabel() const { return lLengthTaken; }
    QLabel* SupportedNameLabel() const { return lSupportedName; }
    QLabel* SupportNameLabel() const { return lSupportName; }
    QWidget* Preview() const { return imgConn; }
    QPushButton* ApplyButton() const { return btApply; }
    QPushButton* UndoButton() const { return btUndo; }
    // The beam's own notch depth m1 and the support's clearance depth m2 of the last labels, mm.
    int M1() const { return m1_; }
    int M2() const { return m2_; }

protected:
    // Escape closes as Close does, with the question when something is unapplied.
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    // Shown with the location ready for the keys, its text not selected.
    void setVisible(bool visible) override;

private:
    void buildMembersPage(QWidget* page);
    void buildDetailsPage(QWidget* page);
    void wireChanges();
    void guarded(const QString& context, const std::function<void()>& fn);
    void fillMemberLists();
    void refillSupportList();
    // The notch boxes for the option chosen: enabled into a beam's web; disabled at 0 with the reason
    // beside them to a column (whose beam the check never notches), their texts kept for a beam's
    // web chosen again.
    void notchBoxesFollowSupport();
    // The plate (cleat) length box of the item's kind.
    ConnSpin* lengthBox() const;
    // The length box was typed in since Gather (the same value typed again included).
    bool lengthTyped_ = false;
    void supportedClick();
    void supportClick();
    void selectSection(QListWidget* list);
    void angleSizeChange();
    // The angle thicknesses offered for a size: the tables', and the thickness held where the size
    // held or its thickness is none of theirs.
    QStringList thicknessesOffered(const QString& size) const;
    // The angle sizes the tables offer (the first entries of the size list).
    static constexpr int kAngleSizes = 6;
    void loadChange();
    void notesLibrary(bool replace);
    void largeNotes();
    // The question about unapplied changes, alike on closing and on another item: mrYes, mrNo
    // or mrCancel.
    int askChanges();
    // The whole-number fields: each with the name Apply refuses it by, the project-file key a
    // refused value is kept under, the kind whose page holds it (Nul: every kind) and its value in
    // the data. A field whose text is as gathered keeps the data's value (a value the project
    // file gave outside the box's range stays as it is); a field showing a value refused in the
    // project file must be corrected before Apply.
    struct NumberField {
        ConnSpin* box = nullptr;
        QString name;
        QString key;
        TItemTypes kind = Nul;
        std::function<int(const TConnData&)> get;
        std::function<void(TConnData&, int)> set;
        QString gathered;
        bool refused = false;
    };
    void buildNumberFields();
    bool fieldInUse(const NumberField& f) const;
    static bool fieldTouched(const NumberField& f);
    // True when the box of a field in use holds another text than gathered.
    bool boxTouched(const ConnSpin* box) const;
    QString fieldName(const NumberField& f) const;
    void gatherNumberFields();
    void scatterNumberFields();
    // The first refusal: the message, and the widget to focus (null: none).
    QString firstRefusal(QWidget*& field);
    bool refuseFields();

    TConnData* Data = nullptr;
    std::vector<NumberField> numberFields_;
    int fItemId = -1;
    bool fChanged = false;
    bool gathering_ = false;
    int m1_ = 0, m2_ = 0;

    QTabWidget* tabs_ = nullptr;
    // Members.
    QListWidget* lbSupported = nullptr;
    QPushButton* btSelect1 = nullptr;
    QComboBox* coUserSec1Grade = nullptr;
    QRadioButton* rbR1 = nullptr;
    QRadioButton* rbR2 = nullptr;
    QLineEdit* aeUserLoad = nullptr;
    QRadioButton* rbBeamWeb = nullptr;
    QRadioButton* rbStnFlange = nullptr;
    QRadioButton* rbStnWeb = nullptr;
    QListWidget* lbSupport = nullptr;
    QPushButton* btSelect2 = nullptr;
    QComboBox* coUserSec2Grade = nullptr;
    QLineEdit* edLocation = nullptr;
    QCheckBox* cbShowDetails = nullptr;
    QButtonGroup* rgPrintOp = nullptr;
    QPlainTextEdit* memNotes = nullptr;
    QComboBox* coStdNotes = nullptr;
    QPushButton* sbUseNote = nullptr;
    QPushButton* sbAddNote = nullptr;
    QPushButton* sbLargeEditor = nullptr;
    // Details.
    ConnSpin* aseTopCl = nullptr;
    ConnSpin* aseNDT = nullptr;
    ConnSpin* aseNDB = nullptr;
    ConnSpin* aseNotchLen = nullptr;
    ConnSpin* aseBoltNo = nullptr;
    QComboBox* coBoltDiam = nullptr;
    QComboBox* acoBoltGrade = nullptr;
    ConnSpin* aseBoltPitch = nullptr;
    ConnSpin* aseBoltOffset = nullptr;
    QLabel* lBoltOffset = nullptr;
    ConnSpin* aseEndCl = nullptr;
    QStackedWidget* Notebook1 = nullptr;
    QComboBox* coAngleSize = nullptr;
    QComboBox* coAngleThk = nullptr;
    ConnSpin* aseCleatLen = nullptr;
    ConnSpin* aseEndPlateLen = nullptr;
    ConnSpin* aseEndPlateWid = nullptr;
    ConnSpin* aseEndPlateThk = nullptr;
    ConnSpin* aseEndPlateWeldSize = nullptr;
    ConnSpin* aseFinPlateLen = nullptr;
    ConnSpin* aseFinPlateWid = nullptr;
    ConnSpin* aseFinPlateThk = nullptr;
    ConnSpin* aseFinPlateWeldSize = nullptr;
    QLabel* lReaction2 = nullptr;
    QLabel* lLocation2 = nullptr;
    QLabel* lSupportedName = nullptr;
    QLabel* lSupportName = nullptr;
    QLabel* lMaxCleat = nullptr;
    QLabel* lNotchTaken = nullptr;
    // Beside the notch boxes while they are disabled (the beam connects to a column).
    QLabel* lNotchNone = nullptr;
    // The notch boxes' texts when they were disabled, given back when a beam's web is chosen again.
    QStringList notchKept_;
    QLabel* lLengthTaken = nullptr;
    QWidget* imgConn = nullptr;
    QLabel* stUpdateDwg = nullptr;
    // Buttons.
    QPushButton* btUndo = nullptr;
    QPushButton* btClose = nullptr;
    QPushButton* btApply = nullptr;
    QPushButton* btHelp = nullptr;
};

// The open connection editor, or null.
TConnEditDlg* CurrentConnEditor();

// Opens the editor on connection item `item`: another kind of item editor closes first unless it
// holds unapplied changes (then it is brought forward with the warning); the item's report is
// shown; an open connection editor switches to the item.
TConnEditDlg* EditConn(int item);

// The question asked when the editor closes or goes to another item with unapplied changes
// (caption, message): mrYes applies, mrNo abandons, mrCancel keeps the editor as it is.
// ConfirmChanges unless replaced (tests); an empty function restores it.
using ConnEditConfirm = std::function<int(const QString& caption, const QString& message)>;
void SetConnEditConfirm(ConnEditConfirm confirm);

// The text a load is shown with: up to three decimals, trailing zeros removed, so Apply never
// rounds a load that was not touched.
QString ConnLoadText(double load);

// The angle thicknesses offered for an angle size ("60 x 60" .. "120 x 120").
QStringList AngleThicknesses(const QString& size);

} // namespace vt
