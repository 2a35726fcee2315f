#pragma once

// The modeless editor of a stand-alone end-plate splice item: the section, its grade, the location,
// the end plate and its bolts, a preview of the splice drawing and the notes (the frame shared with
// the flange-plate editor). Opening it on a record with missing plate or bolt values completes them
// from the section and commits the result at once.

#include "splices/ui/SpliceEditDlg.h"

namespace vt
{

class TEPSpliceData;

class TVTEPSpliceEditDlg : public TSpliceEditDlg
{
    Q_OBJECT
public:
    explicit TVTEPSpliceEditDlg(QWidget* parent = nullptr);

    EditorKind Kind() const override { return EditorKind::EPSplice; }

    // The controls, for tests.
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

protected:
    TBaseSpliceData* fetchData() override;
    void gatherFields() override;
    void scatterFields() override;
    void afterGather() override;

private:
    bool complete();

    TEPSpliceData* Data = nullptr;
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
};

// The open end-plate splice editor, or null.
TVTEPSpliceEditDlg* CurrentEPSpliceEditor();

// Opens the editor on end-plate splice item `item`: another kind of item editor closes first unless
// it holds unapplied changes (then it is brought forward with the warning); the item's report is
// shown; an open end-plate splice editor switches to the item.
TVTEPSpliceEditDlg* EditEPSplice(int item);

} // namespace vt
