#pragma once

// The modeless editor of a stand-alone flange-plate splice item: the section, its grade, the
// location, the flange plates and their bolts, the web plates and their bolts, a preview of the
// splice drawing and the notes (the frame shared with the end-plate editor). The bolt grade is the
// record's own and is not edited here.

#include "splices/ui/SpliceEditDlg.h"

namespace vt
{

class TFPSpliceData;

class TVTFPSpliceEditDlg : public TSpliceEditDlg
{
    Q_OBJECT
public:
    explicit TVTFPSpliceEditDlg(QWidget* parent = nullptr);

    EditorKind Kind() const override { return EditorKind::FPSplice; }

    // The controls, for tests.
    QSpinBox* PlateLen() const { return aseSplFPLen; }
    QSpinBox* PlateWid() const { return aseSplFPWid; }
    QSpinBox* PlateThk() const { return aseSplFPThk; }
    QComboBox* BoltDiam() const { return acoSplFPBoltDiam; }
    QSpinBox* BoltPairs() const { return aseSplFPBoltPairs; }
    QSpinBox* WebPlateThk() const { return aseSplFPWPThk; }
    QComboBox* WebBoltDiam() const { return acoSplFPWPBoltDiam; }

protected:
    TBaseSpliceData* fetchData() override;
    void gatherFields() override;
    void scatterFields() override;
    void clearTouched() override;
    void dataChangedShown(bool value) override;

private:
    TFPSpliceData* Data = nullptr;
    bool wpDiamTouched_ = false;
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
};

// The open flange-plate splice editor, or null.
TVTFPSpliceEditDlg* CurrentFPSpliceEditor();

// Opens the editor on flange-plate splice item `item`, as EditEPSplice does for end plates.
TVTFPSpliceEditDlg* EditFPSplice(int item);

} // namespace vt
