#pragma once

// The modeless editor of a stand-alone end-plate splice item: the section, its grade, the location,
// the end plate and its bolts, a preview of the splice drawing and the notes (the frame shared with
// the flange-plate editor). Opening it on a record with missing plate or bolt values has the item lay
// them out (as its check does, a layout that passes it) and commits the result at once.

#include "splices/SpliceData.h"
#include "splices/ui/SpliceEditDlg.h"

#include <vector>

namespace vt
{

class TVTEPSpliceEditDlg : public TSpliceEditDlg
{
    Q_OBJECT
public:
    explicit TVTEPSpliceEditDlg(QWidget* parent = nullptr);

    EditorKind Kind() const override { return EditorKind::EPSplice; }

    // The controls, for tests.
    NumberBox* PlateHt() const { return aseSplEPHt; }
    NumberBox* PlateWid() const { return aseSplEPWid; }
    NumberBox* PlateThk() const { return aseSplEPThk; }
    NumberBox* HPitch() const { return aseSplEPBoltHPitch; }
    QComboBox* BoltDiam() const { return acoSplEPBoltDiam; }
    NumberBox* BoltPairs() const { return aseSplEPBoltPairs; }
    NumberBox* Bolt1Down() const { return aseSplEPBolt1Down; }
    NumberBox* Bolt2Down() const { return aseSplEPBolt2Down; }
    NumberBox* VPitch() const { return aseSplEPBoltVPitch; }
    QComboBox* BoltGrade() const { return acoSplBoltGrade; }

protected:
    TBaseSpliceData* fetchData() override;
    void gatherFields() override;
    void scatterFields() override;
    void afterGather() override;

private:
    // True when the record misses a value the item lays out (a bolt diameter is chosen here).
    bool complete();
    bool completing_ = false;

    TEPSpliceData* Data = nullptr;
    NumberBox* aseSplEPHt = nullptr;
    NumberBox* aseSplEPWid = nullptr;
    NumberBox* aseSplEPThk = nullptr;
    NumberBox* aseSplEPBoltHPitch = nullptr;
    QComboBox* acoSplEPBoltDiam = nullptr;
    NumberBox* aseSplEPBoltPairs = nullptr;
    NumberBox* aseSplEPBolt1Down = nullptr;
    NumberBox* aseSplEPBolt2Down = nullptr;
    NumberBox* aseSplEPBoltVPitch = nullptr;
    QComboBox* acoSplBoltGrade = nullptr;
};

// The open end-plate splice editor, or null.
TVTEPSpliceEditDlg* CurrentEPSpliceEditor();

// Opens the editor on end-plate splice item `item`: another kind of item editor closes first unless
// it holds unapplied changes (then it is brought forward with the warning); the item's report is
// shown; an open end-plate splice editor switches to the item.
TVTEPSpliceEditDlg* EditEPSplice(int item);

} // namespace vt
