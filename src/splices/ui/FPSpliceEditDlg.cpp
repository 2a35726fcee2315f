#include "splices/ui/FPSpliceEditDlg.h"

#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/ui/FormPlacement.h"
#include "splices/SpliceData.h"
#include "splices/SpliceFields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

namespace vt
{

namespace
{

QPointer<TVTFPSpliceEditDlg>& currentFPEditor()
{
    static QPointer<TVTFPSpliceEditDlg> editor;
    return editor;
}

void FillDiameters(QComboBox* combo, int diam)
{
    combo->clear();
    combo->addItems(SpliceBoltDiameters(diam));
    combo->setCurrentIndex(combo->findText(QString::number(diam)));
}

} // namespace

TVTFPSpliceEditDlg::TVTFPSpliceEditDlg(QWidget* parent)
    : TSpliceEditDlg(parent, QStringLiteral("TVTFPSpliceEditDlg"), QStringLiteral("FLANGE PLATE SPLICE"),
                     cfgFPSpliceEditHeight, 0)
{
    addLabel(QStringLiteral("Flange plates: Length mm:"), row_, 0);
    aseSplFPLen = SpliceSpin(this, kSpliceFPPlateLen, 10);
    grid_->addWidget(aseSplFPLen, row_, 1);
    addLabel(QStringLiteral("x width:"), row_, 2);
    aseSplFPWid = SpliceSpin(this, kSpliceFPPlateWid, 10);
    grid_->addWidget(aseSplFPWid, row_++, 3);
    addLabel(QStringLiteral("x thickness:"), row_, 2);
    aseSplFPThk = SpliceSpin(this, kSpliceFPPlateThk, 1);
    grid_->addWidget(aseSplFPThk, row_++, 3);
    addLabel(QStringLiteral("Flange plate bolts dia. M"), row_, 0);
    acoSplFPBoltDiam = new QComboBox(this);
    grid_->addWidget(acoSplFPBoltDiam, row_, 1);
    addLabel(QStringLiteral("Pairs per flange:"), row_, 2);
    aseSplFPBoltPairs = SpliceSpin(this, kSpliceFPBoltPairs, 1);
    grid_->addWidget(aseSplFPBoltPairs, row_++, 3);
    addLabel(QStringLiteral("Cross pitch:"), row_, 0);
    aseSplFPBoltHPitch = SpliceSpin(this, kSpliceFPBoltHPitch, 10);
    grid_->addWidget(aseSplFPBoltHPitch, row_++, 1);
    addLabel(QStringLiteral("Dist between bolt pairs nearest splice:"), row_, 0);
    aseSplFPBolt1out = SpliceSpin(this, kSpliceFPBolt1Pitch, 5);
    grid_->addWidget(aseSplFPBolt1out, row_++, 1);
    addLabel(QStringLiteral("Other bolts longtitudinal pitch:"), row_, 0);
    aseSplFPBoltLPitch = SpliceSpin(this, kSpliceFPBoltLPitch, 5);
    grid_->addWidget(aseSplFPBoltLPitch, row_++, 1);
    addLabel(QStringLiteral("Web plates: Width mm:"), row_, 0);
    aseSplFPWPWid = SpliceSpin(this, kSpliceFPWPWid, 10);
    grid_->addWidget(aseSplFPWPWid, row_, 1);
    addLabel(QStringLiteral("x height:"), row_, 2);
    aseSplFPWPHt = SpliceSpin(this, kSpliceFPWPHt, 10);
    grid_->addWidget(aseSplFPWPHt, row_++, 3);
    addLabel(QStringLiteral("x thickness:"), row_, 2);
    aseSplFPWPThk = SpliceSpin(this, kSpliceFPWPThk, 1);
    grid_->addWidget(aseSplFPWPThk, row_++, 3);
    addLabel(QStringLiteral("Web plate bolts dia. M"), row_, 0);
    acoSplFPWPBoltDiam = new QComboBox(this);
    grid_->addWidget(acoSplFPWPBoltDiam, row_, 1);
    addLabel(QStringLiteral("Bolt pairs:"), row_, 2);
    aseSplFPWPBoltPairs = SpliceSpin(this, kSpliceFPWPBoltPairs, 1);
    grid_->addWidget(aseSplFPWPBoltPairs, row_++, 3);
    addLabel(QStringLiteral("Pitch H:"), row_, 0);
    aseSplFPWPHPitch = SpliceSpin(this, kSpliceFPWPBoltHPitch, 5);
    grid_->addWidget(aseSplFPWPHPitch, row_, 1);
    addLabel(QStringLiteral("V:"), row_, 2);
    aseSplFPWPVPitch = SpliceSpin(this, kSpliceFPWPBoltVPitch, 5);
    grid_->addWidget(aseSplFPWPVPitch, row_++, 3);
    // In the order of the editor.
    addNumberField(aseSplFPLen, "Flange plate length", kSpliceFPPlateLen, &TFPSpliceData::FPPlateLen, Data);
    addNumberField(aseSplFPWid, "Flange plate width", kSpliceFPPlateWid, &TFPSpliceData::FPPlateWid, Data);
    addNumberField(aseSplFPThk, "Flange plate thickness", kSpliceFPPlateThk, &TFPSpliceData::FPPlateThk,
                   Data);
    addNumberField(aseSplFPBoltPairs, "Bolt pairs per flange", kSpliceFPBoltPairs,
                   &TFPSpliceData::FPBoltPairs, Data);
    addNumberField(aseSplFPBoltHPitch, "Flange plate cross pitch", kSpliceFPBoltHPitch,
                   &TFPSpliceData::FPBoltHPitch, Data);
    addNumberField(aseSplFPBolt1out, "Distance between the bolt pairs nearest the splice",
                   kSpliceFPBolt1Pitch, &TFPSpliceData::FPBolt1Pitch, Data);
    addNumberField(aseSplFPBoltLPitch, "Flange plate longitudinal pitch", kSpliceFPBoltLPitch,
                   &TFPSpliceData::FPBoltLPitch, Data);
    addNumberField(aseSplFPWPWid, "Web plate width", kSpliceFPWPWid, &TFPSpliceData::FPWPWid, Data);
    addNumberField(aseSplFPWPHt, "Web plate height", kSpliceFPWPHt, &TFPSpliceData::FPWPHt, Data);
    addNumberField(aseSplFPWPThk, "Web plate thickness", kSpliceFPWPThk, &TFPSpliceData::FPWPThk, Data);
    addNumberField(aseSplFPWPBoltPairs, "Web plate bolt pairs", kSpliceFPWPBoltPairs,
                   &TFPSpliceData::FPWPBoltPairs, Data);
    addNumberField(aseSplFPWPHPitch, "Web plate horizontal bolt pitch", kSpliceFPWPBoltHPitch,
                   &TFPSpliceData::FPWPBoltHPitch, Data);
    addNumberField(aseSplFPWPVPitch, "Web plate vertical bolt pitch", kSpliceFPWPBoltVPitch,
                   &TFPSpliceData::FPWPBoltVPitch, Data);
    finishFrame({});
    connectDiameter(acoSplFPBoltDiam, &diamTouched_, "cdf", QStringLiteral("Flange plate bolt diameter"));
    connectDiameter(acoSplFPWPBoltDiam, &wpDiamTouched_, "cdw", QStringLiteral("Web plate bolt diameter"));
    currentFPEditor() = this;
}

TBaseSpliceData* TVTFPSpliceEditDlg::fetchData()
{
    Data = ResultAsObject<TFPSpliceData>(SendToMain(Msg::wmGetFPSpliceData, fItemId));
    return Data;
}

void TVTFPSpliceEditDlg::gatherFields()
{
    const TFPSpliceData& d = *Data;
    FillDiameters(acoSplFPBoltDiam, d.FPBoltDiam);
    FillDiameters(acoSplFPWPBoltDiam, d.FPWPBoltDiam);
}

void TVTFPSpliceEditDlg::scatterFields()
{
    TFPSpliceData& d = *Data;
    // A diameter the user did not touch stays as it is.
    if (diamTouched_ && acoSplFPBoltDiam->currentIndex() >= 0)
        d.FPBoltDiam = acoSplFPBoltDiam->currentText().toInt();
    if (wpDiamTouched_ && acoSplFPWPBoltDiam->currentIndex() >= 0)
        d.FPWPBoltDiam = acoSplFPWPBoltDiam->currentText().toInt();
}

void TVTFPSpliceEditDlg::clearTouched()
{
    diamTouched_ = wpDiamTouched_ = false;
}

void TVTFPSpliceEditDlg::dataChangedShown(bool value)
{
    // A changed record no longer matches the section hint.
    if (value)
        stSecDims->setToolTip(QString());
}

TVTFPSpliceEditDlg* CurrentFPSpliceEditor()
{
    // A closed editor waits for the event loop to delete it: never shown again for another item.
    TVTFPSpliceEditDlg* dlg = currentFPEditor().data();
    return Editors().Holds(dlg) ? dlg : nullptr;
}

TVTFPSpliceEditDlg* EditFPSplice(int item)
{
    return static_cast<TVTFPSpliceEditDlg*>(OpenSpliceEditor(
        EditorKind::FPSplice, item, CurrentFPSpliceEditor(),
        [] { return new TVTFPSpliceEditDlg(ui::ProgramMainWindow()); },
        QStringLiteral("EditFPSplice error: ")));
}

} // namespace vt
