#pragma once

// The modeless editor of a stand-alone flange-plate splice item: the section, its grade, the
// location, the flange plates and their bolts, the web plates and their bolts, a preview of the
// splice drawing and the notes. The bolt grade is the record's own and is not edited here. Changes
// reach the item's record only through Apply (or the question when the editor closes or moves to
// another item). One item editor is open at a time (the editor registry).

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

class TFPSpliceData;
class TBaseStlSection;
class SplicePreview;

class TVTFPSpliceEditDlg : public QDialog, public ItemEditor
{
    Q_OBJECT
public:
    explicit TVTFPSpliceEditDlg(QWidget* parent = nullptr);
    ~TVTFPSpliceEditDlg() override;

    // --- ItemEditor ---
    EditorKind Kind() const override { return EditorKind::FPSplice; }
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
    QComboBox* SteelGrade() const { return acoStlGrade; }
    QLineEdit* LocationEdit() const { return edLocation; }
    QSpinBox* PlateLen() const { return aseSplFPLen; }
    QSpinBox* PlateWid() const { return aseSplFPWid; }
    QSpinBox* PlateThk() const { return aseSplFPThk; }
    QComboBox* BoltDiam() const { return acoSplFPBoltDiam; }
    QSpinBox* BoltPairs() const { return aseSplFPBoltPairs; }
    QSpinBox* WebPlateThk() const { return aseSplFPWPThk; }
    QComboBox* WebBoltDiam() const { return acoSplFPWPBoltDiam; }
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
    bool askAndCommit(); // the close question; false on Cancel

    TFPSpliceData* Data = nullptr;
    TBaseStlSection* TSec = nullptr;
    int fItemId = -1;
    bool FDataChanged = false;
    bool gathering_ = false;
    bool diamTouched_ = false;
    bool wpDiamTouched_ = false;

    QLineEdit* aebSecName = nullptr;
    QPushButton* btSection = nullptr;
    QLabel* stSecDims = nullptr;
    QComboBox* acoStlGrade = nullptr;
    QLineEdit* edLocation = nullptr;
    QSpinBox* aseSplFPLen = nullptr;
    QSpinBox* aseSplFPWid = nullptr;
    QSpinBox* aseSplFPThk = nullptr;
    QComboBox* acoSplFPBoltDiam = nullptr;
    QSpinBox* aseSplFPBoltPairs = nullptr;
    QSpinBox* aseSplFPBoltHPitch = nullptr;
    QSpinBox* aseSplFPBolt1out = nullptr;
    QSpinBox* aseSplFPBoltLPitch = nullptr;
    QSpinBox* aseSplFPWPWid = nullptr;
    QSpinBox* aseSplFPWPHt = nullptr;
    QSpinBox* aseSplFPWPThk = nullptr;
    QComboBox* acoSplFPWPBoltDiam = nullptr;
    QSpinBox* aseSplFPWPBoltPairs = nullptr;
    QSpinBox* aseSplFPWPHPitch = nullptr;
    QSpinBox* aseSplFPWPVPitch = nullptr;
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

// The open flange-plate splice editor, or null.
TVTFPSpliceEditDlg* CurrentFPSpliceEditor();

// Opens the editor on flange-plate splice item `item`, as EditEPSplice does for end plates.
TVTFPSpliceEditDlg* EditFPSplice(int item);

} // namespace vt
