#pragma once

// The modeless editor of a stand-alone end-plate splice item: the section, its grade, the location,
// the end plate and its bolts, a preview of the splice drawing and the notes. Changes reach the
// item's record only through Apply (or the question when the editor closes or moves to another
// item). Opening it on a record with missing plate or bolt values completes them from the section
// and commits the result at once. One item editor is open at a time (the editor registry).

#include "shell/ui/WindowHandlers.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

namespace vt
{

class TEPSpliceData;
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

class TVTEPSpliceEditDlg : public QDialog, public ItemEditor
{
    Q_OBJECT
public:
    explicit TVTEPSpliceEditDlg(QWidget* parent = nullptr);
    ~TVTEPSpliceEditDlg() override;

    // --- ItemEditor ---
    EditorKind Kind() const override { return EditorKind::EPSplice; }
    QWidget* Form() override { return this; }
    void CloseEditor() override { close(); }
    bool CanClose() const override { return !FDataChanged; }
    void ItemIdChanged(int newId) override { SetItemId(newId); }

    int ItemId() const { return fItemId; }
    // Moves to another item: the close question for the old item's changes first, then the new
    // item's record is gathered before the editor takes input.
    void SetItemId(int item);
    void Gather();
    void Scatter();
    void Apply();
    void Undo() { Gather(); }
    void SelectSection();
    bool DataChanged() const { return FDataChanged; }
    void SetDataChanged(bool value);

    // The controls, for tests.
    QLineEdit* SectionEdit() const { return aebSecName; }
    QLabel* SectionDims() const { return stSecDims; }
    QComboBox* SteelGrade() const { return acoStlGrade; }
    QLineEdit* LocationEdit() const { return edLocation; }
    QSpinBox* PlateHt() const { return aseSplEPHt; }
    QSpinBox* PlateWid() const { return aseSplEPWid; }
    QSpinBox* PlateThk() const { return aseSplEPThk; }
    QSpinBox* HPitch() const { return aseSplEPBoltHPitch; }
    QComboBox* BoltDiam() const { return acoSplEPBoltDiam; }
    QSpinBox* BoltPairs() const { return aseSplEPBoltPairs; }
    QSpinBox* Bolt1Down() const { return aseSplEPBolt1Down; }
    QSpinBox* Bolt2Down() const { return aseSplEPBolt2Down; }
    QSpinBox* VPitch() const { return aseSplEPBoltVPitch; }
    QComboBox* BoltGrade() const { return acoSplBoltGrade; }
    QPlainTextEdit* NotesMemo() const { return memSplNotes; }
    QPushButton* ApplyButton() const { return btApply; }
    QPushButton* UndoButton() const { return btUndo; }
    QPushButton* SectionButton() const { return btSection; }
    QPushButton* EditorButton() const { return btEditor; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void guarded(const QString& title, const QString& context, const std::function<void()>& fn);
    void showDims();
    bool complete();
    bool askAndCommit(); // the close question; false on Cancel

    TEPSpliceData* Data = nullptr;
    TBaseStlSection* TSec = nullptr;
    int fItemId = -1;
    bool FDataChanged = false;
    bool gathering_ = false;
    bool diamTouched_ = false;

    QLineEdit* aebSecName = nullptr;
    QPushButton* btSection = nullptr;
    QLabel* stSecDims = nullptr;
    QComboBox* acoStlGrade = nullptr;
    QLineEdit* edLocation = nullptr;
    QSpinBox* aseSplEPHt = nullptr;
    QSpinBox* aseSplEPWid = nullptr;
    QSpinBox* aseSplEPThk = nullptr;
    QSpinBox* aseSplEPBoltHPitch = nullptr;
    QComboBox* acoSplEPBoltDiam = nullptr;
    QSpinBox* aseSplEPBoltPairs = nullptr;
    QSpinBox* aseSplEPBolt1Down = nullptr;
    QSpinBox* aseSplEPBolt2Down = nullptr;
    QSpinBox* aseSplEPBoltVPitch = nullptr;
    QComboBox* acoSplBoltGrade = nullptr;
    QTabWidget* pages_ = nullptr;
    SplicePreview* imgSplice = nullptr;
    QLabel* stSplUpdateDwg = nullptr;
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

// The open end-plate splice editor, or null.
TVTEPSpliceEditDlg* CurrentEPSpliceEditor();

// Opens the editor on end-plate splice item `item`: another kind of item editor closes first unless
// it holds unapplied changes (then it is brought forward with the warning); the item's report is
// shown; an open end-plate splice editor switches to the item.
TVTEPSpliceEditDlg* EditEPSplice(int item);

// The question asked when the editor closes with unapplied changes (caption, message): mrYes
// applies, mrNo abandons, mrCancel keeps the editor open. ConfirmChanges unless replaced (tests); an
// empty function restores it.
using SpliceEditConfirm = std::function<int(const QString& caption, const QString& message)>;
void SetSpliceEditConfirm(SpliceEditConfirm confirm);
// Asks that question (the replacement when one is installed).
int AskSpliceEditConfirm(const QString& caption, const QString& message, int helpContext);

// The bolt diameters offered, with `current` as an entry of its own when it is not one of them
// (and above 0).
QStringList SpliceBoltDiameters(int current);

} // namespace vt
