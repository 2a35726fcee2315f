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
    NumberBox* PlateLen() const { return aseSplFPLen; }
    NumberBox* PlateWid() const { return aseSplFPWid; }
    NumberBox* PlateThk() const { return aseSplFPThk; }
    QComboBox* BoltDiam() const { return acoSplFPBoltDiam; }
    NumberBox* BoltPairs() const { return aseSplFPBoltPairs; }
    NumberBox* CrossPitch() const { return aseSplFPBoltHPitch; }
    NumberBox* InnerPitch() const { return aseSplFPBolt1out; }
    NumberBox* LongPitch() const { return aseSplFPBoltLPitch; }
    NumberBox* WebPlateWid() const { return aseSplFPWPWid; }
    NumberBox* WebPlateHt() const { return aseSplFPWPHt; }
    NumberBox* WebPlateThk() const { return aseSplFPWPThk; }
    NumberBox* WebBoltPairs() const { return aseSplFPWPBoltPairs; }
    NumberBox* WebHPitch() const { return aseSplFPWPHPitch; }
    NumberBox* WebVPitch() const { return aseSplFPWPVPitch; }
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
    NumberBox* aseSplFPLen = nullptr;
    NumberBox* aseSplFPWid = nullptr;
    NumberBox* aseSplFPThk = nullptr;
    QComboBox* acoSplFPBoltDiam = nullptr;
    NumberBox* aseSplFPBoltPairs = nullptr;
    NumberBox* aseSplFPBoltHPitch = nullptr;
    NumberBox* aseSplFPBolt1out = nullptr;
    NumberBox* aseSplFPBoltLPitch = nullptr;
    NumberBox* aseSplFPWPWid = nullptr;
    NumberBox* aseSplFPWPHt = nullptr;
    NumberBox* aseSplFPWPThk = nullptr;
    QComboBox* acoSplFPWPBoltDiam = nullptr;
    NumberBox* aseSplFPWPBoltPairs = nullptr;
    NumberBox* aseSplFPWPHPitch = nullptr;
    NumberBox* aseSplFPWPVPitch = nullptr;
};

// The open flange-plate splice editor, or null.
TVTFPSpliceEditDlg* CurrentFPSpliceEditor();

// Opens the editor on flange-plate splice item `item`, as EditEPSplice does for end plates.
TVTFPSpliceEditDlg* EditFPSplice(int item);

} // namespace vt
