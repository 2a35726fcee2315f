#pragma once

// What the two stand-alone splice editors (end plate, flange plate) share: the section, its grade
// and the location above the splice's own fields; the drawing preview and the notes below them;
// Undo, Close, Apply and Help; the close question; and moving between items. Changes reach the
// item's record only through Apply (or the question when the editor closes or moves to another
// item). One item editor is open at a time (the editor registry).

#include "core/ui/ItemEditors.h"
#include "core/ui/NumberBox.h"

#include <QDialog>

#include <functional>
#include <initializer_list>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace vt
{

class TBaseSpliceData;
struct FieldDomain;
class TBaseStlSection;

// The preview: the item's splice drawing at the widget's size on a cream ground.
class SplicePreview : public QWidget
{
    Q_OBJECT
public:
    explicit SplicePreview(QWidget* parent = nullptr) : QWidget(parent) {}
    void setItem(int item)
    {
        item_ = item;
        update();
    }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    int item_ = -1;
};

class TSpliceEditDlg : public QDialog, public ItemEditor
{
    Q_OBJECT
public:
    ~TSpliceEditDlg() override;

    // --- ItemEditor ---
    QWidget* Form() override { return this; }
    void CloseEditor() override { close(); }
    bool CanClose() const override { return !FDataChanged; }
    void ItemIdChanged(int newId) override { SetItemId(newId); }

    int ItemId() const override { return fItemId; }
    // Moves to another item: the close question for the old item's changes first, then the new
    // item's record is gathered before the editor takes input.
    void SetItemId(int item);
    void Gather();
    void Scatter();
    // Apply: nothing is applied while a field holds a value that cannot be used (the field is
    // named with its allowed range, keeps its text and takes the focus). False when refused.
    bool Apply();
    // The first field Apply would refuse, as the message names it; empty when there is none.
    QString FirstFieldProblem() const;
    void Undo() { Gather(); }
    void SelectSection();
    bool DataChanged() const { return FDataChanged; }
    void SetDataChanged(bool value);

    // The controls, for tests.
    QLineEdit* SectionEdit() const { return aebSecName; }
    QLabel* SectionDims() const { return stSecDims; }
    QComboBox* SteelGrade() const { return acoStlGrade; }
    QLineEdit* LocationEdit() const { return edLocation; }
    QPlainTextEdit* NotesMemo() const { return memSplNotes; }
    QPushButton* ApplyButton() const { return btApply; }
    QPushButton* UndoButton() const { return btUndo; }
    QPushButton* SectionButton() const { return btSection; }
    QPushButton* EditorButton() const { return btEditor; }
    // The sizes the program laid out for those given as 0, or why none could be (hidden when none).
    QLabel* LaidOutNote() const { return lLaidOut_; }
    // The whole-number fields in the order of the editor: the name Apply refuses each by, its box.
    std::vector<std::pair<QString, NumberBox*>> NumberFields() const;
    // The declared domain of a whole-number field's box (SpliceFields.h); null for another widget.
    const FieldDomain* DomainOf(const NumberBox* box) const;

protected:
    // Builds the section, grade and location rows; the editor then adds its own rows to grid_ from
    // row_ on and calls finishFrame. `kindCaption` follows "ITEM n: " in the caption; the height
    // is kept in `heightSetting`, at least `minHeight` (0: the laid-out height).
    TSpliceEditDlg(QWidget* parent, const QString& objectName, const QString& kindCaption, int heightSetting,
                   int minHeight);
    // The preview, notes and buttons under the fields; the number fields and `combos` mark the
    // data changed.
    void finishFrame(std::initializer_list<QComboBox*> combos);
    // A whole-number field of the record: the name Apply refuses it by, the project-file key a
    // refused value is kept under, and the record's value. A field whose text is as gathered keeps
    // the record's value (a value the project file gave beyond the box's range stays as it is); a
    // field showing a value refused in the project file must be corrected before Apply.
    // The field's domain (SpliceFields.h) is the one its box and Apply take and the project-file
    // reader reads it in.
    void addNumberField(NumberBox* box, const QString& name, const FieldDomain& domain,
                        std::function<int&()> value);
    // The same for a whole-number member of the record the editor's `data` points at when the field
    // is read or stored.
    template <class D>
    void addNumberField(NumberBox* box, const char* name, const FieldDomain& domain, int D::*member,
                        D* const& data)
    {
        addNumberField(box, QString::fromLatin1(name), domain,
                       [&data, member]() -> int& { return data->*member; });
    }
    // A right-aligned label in the field grid.
    void addLabel(const QString& text, int r, int c);
    // A bolt-diameter box: a change the user makes sets `touched` (a diameter not touched is kept);
    // `key` is the project-file key of the diameter, accepted again when the user gives one; `name`
    // names it where Apply refuses a diameter that is no bolt size (one refused in the project
    // file, shown as read).
    void connectDiameter(QComboBox* combo, bool* touched, const char* key, const QString& name);
    // Shows a number in a field as if gathered (the completion of missing values).
    void completeField(NumberBox* box, int value);
    void guarded(const QString& title, const QString& context, const std::function<void()>& fn);
    // Escape closes as Close does, with the question when something is unapplied.
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    // Shown, activated or moved: fitted to its monitor when that is another than last time.
    void showEvent(QShowEvent* e) override;
    // Shown with the location ready for the keys, its text not selected.
    void setVisible(bool visible) override;
    void changeEvent(QEvent* e) override;
    void moveEvent(QMoveEvent* e) override;

    // The item's record (null when there is none), remembered by the editor in its own type.
    virtual TBaseSpliceData* fetchData() = 0;
    // The editor's own fields from and to the record; the common ones are done here.
    virtual void gatherFields() = 0;
    virtual void scatterFields() = 0;
    // After the fields: a diameter the user did not touch is kept again.
    virtual void clearTouched() { diamTouched_ = false; }
    // At the end of Gather (the end plate completes a record from the section here).
    virtual void afterGather() {}
    // After the data-changed state changed.
    virtual void dataChangedShown(bool value) {}

    TBaseSpliceData* data_ = nullptr;
    TBaseStlSection* TSec = nullptr;
    bool secRefused_ = false; // the section shown is the one the file named, not in the tables
    int fItemId = -1;
    bool FDataChanged = false;
    bool gathering_ = false;
    bool diamTouched_ = false;

    QGridLayout* grid_ = nullptr;
    int row_ = 0;
    QLabel* stSecDims = nullptr;
    QLabel* stSplUpdateDwg = nullptr;
    QLabel* lLaidOut_ = nullptr;
    SplicePreview* imgSplice = nullptr;

private:
    struct NumberField {
        NumberBox* box = nullptr;
        QString name;
        const FieldDomain* domain = nullptr;
        QString key;
        std::function<int&()> value;
        QString gathered;
        bool refused = false;
    };
    struct DiameterField {
        QComboBox* combo = nullptr;
        bool* touched = nullptr;
        QString key;
        QString name;
    };
    void gatherDiameters();
    static bool fieldTouched(const NumberField& f);
    void gatherNumberFields();
    void scatterNumberFields();
    // The first field Apply refuses (its box, or a bolt-diameter list) and why; null when none.
    QWidget* firstRefused(QString& message) const;
    bool refuseFields();
    void showDims();
    bool askAndCommit(); // the close question; false on Cancel
    void exitSizeMove();
    int fLastMonitorNo = -1;

    std::vector<NumberField> numberFields_;
    std::vector<DiameterField> diameters_;
    QString kindCaption_;
    int heightSetting_;
    int minHeight_;
    QVBoxLayout* frame_ = nullptr;
    QLineEdit* aebSecName = nullptr;
    QPushButton* btSection = nullptr;
    QComboBox* acoStlGrade = nullptr;
    QLineEdit* edLocation = nullptr;
    QTabWidget* pages_ = nullptr;
    QComboBox* acoSplStdNotes = nullptr;
    QPushButton* sbUseNote = nullptr;
    QPushButton* sbAddNote = nullptr;
    QPushButton* btEditor = nullptr;
    QPlainTextEdit* memSplNotes = nullptr;
    QPushButton* btUndo = nullptr;
    QPushButton* btClose = nullptr;
    QPushButton* btApply = nullptr;
    QPushButton* btHelp = nullptr;
};

// Opens `current` (made by `make` when there is none) on splice item `item`: another kind of item
// editor closes first unless it holds unapplied changes (then it is brought forward with the
// warning); the item's report is shown. Errors are shown with `context`.
TSpliceEditDlg* OpenSpliceEditor(EditorKind kind, int item, TSpliceEditDlg* current,
                                 const std::function<TSpliceEditDlg*()>& make, const QString& context);

// The question asked when the editor closes with unapplied changes (caption, message): mrYes
// applies, mrNo abandons, mrCancel keeps the editor open. ConfirmChanges unless replaced (tests); an
// empty function restores it.
using SpliceEditConfirm = std::function<int(const QString& caption, const QString& message)>;
void SetSpliceEditConfirm(SpliceEditConfirm confirm);
// Asks that question (the replacement when one is installed).
int AskSpliceEditConfirm(const QString& caption, const QString& message, int helpContext);

// A whole-number box of the field's domain (its range and unit), in steps of `step`: a 0 leaves
// the size to the program, which lays it out for the section and the actions (as the beam editor's
// splice page and the project file take a 0).
NumberBox* SpliceSpin(QWidget* parent, const FieldDomain& domain, int step);

// The bolt diameters offered (every bolt size the reader takes), with `current` as an entry of its
// own when it is not one of them (and above 0).
QStringList SpliceBoltDiameters(int current);

} // namespace vt
