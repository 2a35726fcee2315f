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
    WholeNumberBox* PlateLen() const { return aseSplFPLen; }
    WholeNumberBox* PlateWid() const { return aseSplFPWid; }
    WholeNumberBox* PlateThk() const { return aseSplFPThk; }
    QComboBox* BoltDiam() const { return acoSplFPBoltDiam; }
    WholeNumberBox* BoltPairs() const { return aseSplFPBoltPairs; }
    WholeNumberBox* CrossPitch() const { return aseSplFPBoltHPitch; }
    WholeNumberBox* InnerPitch() const { return aseSplFPBolt1out; }
    WholeNumberBox* LongPitch() const { return aseSplFPBoltLPitch; }
    WholeNumberBox* WebPlateWid() const { return aseSplFPWPWid; }
    WholeNumberBox* WebPlateHt() const { return aseSplFPWPHt; }
    WholeNumberBox* WebPlateThk() const { return aseSplFPWPThk; }
    WholeNumberBox* WebBoltPairs() const { return aseSplFPWPBoltPairs; }
    WholeNumberBox* WebHPitch() const { return aseSplFPWPHPitch; }
    WholeNumberBox* WebVPitch() const { return aseSplFPWPVPitch; }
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
    WholeNumberBox* aseSplFPLen = nullptr;
    WholeNumberBox* aseSplFPWid = nullptr;
    WholeNumberBox* aseSplFPThk = nullptr;
    QComboBox* acoSplFPBoltDiam = nullptr;
    WholeNumberBox* aseSplFPBoltPairs = nullptr;
    WholeNumberBox* aseSplFPBoltHPitch = nullptr;
    WholeNumberBox* aseSplFPBolt1out = nullptr;
    WholeNumberBox* aseSplFPBoltLPitch = nullptr;
    WholeNumberBox* aseSplFPWPWid = nullptr;
    WholeNumberBox* aseSplFPWPHt = nullptr;
    WholeNumberBox* aseSplFPWPThk = nullptr;
    QComboBox* acoSplFPWPBoltDiam = nullptr;
    WholeNumberBox* aseSplFPWPBoltPairs = nullptr;
    WholeNumberBox* aseSplFPWPHPitch = nullptr;
    WholeNumberBox* aseSplFPWPVPitch = nullptr;
};

// The open flange-plate splice editor, or null.
TVTFPSpliceEditDlg* CurrentFPSpliceEditor();

// Opens the editor on flange-plate splice item `item`, as EditEPSplice does for end plates.
TVTFPSpliceEditDlg* EditFPSplice(int item);

} // namespace vt
