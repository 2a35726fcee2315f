#include "splices/ui/FPSpliceEditDlg.h"

#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/ui/FormPlacement.h"
#include "splices/SpliceData.h"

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
    const QString pairs; // a count, no unit
    addLabel(QStringLiteral("Flange plates: Length mm:"), row_, 0);
    aseSplFPLen = SpliceSpin(this, 999, 10);
    grid_->addWidget(aseSplFPLen, row_, 1);
    addLabel(QStringLiteral("x width:"), row_, 2);
    aseSplFPWid = SpliceSpin(this, 999, 10);
    grid_->addWidget(aseSplFPWid, row_++, 3);
    addLabel(QStringLiteral("x thickness:"), row_, 2);
    aseSplFPThk = SpliceSpin(this, 99, 1);
    grid_->addWidget(aseSplFPThk, row_++, 3);
    addLabel(QStringLiteral("Flange plate bolts dia. M"), row_, 0);
    acoSplFPBoltDiam = new QComboBox(this);
    grid_->addWidget(acoSplFPBoltDiam, row_, 1);
    addLabel(QStringLiteral("Pairs per flange:"), row_, 2);
    aseSplFPBoltPairs = SpliceSpin(this, 99, 1, pairs);
    grid_->addWidget(aseSplFPBoltPairs, row_++, 3);
    addLabel(QStringLiteral("Cross pitch:"), row_, 0);
    aseSplFPBoltHPitch = SpliceSpin(this, 999, 10);
    grid_->addWidget(aseSplFPBoltHPitch, row_++, 1);
    addLabel(QStringLiteral("Dist between bolt pairs nearest splice:"), row_, 0);
    aseSplFPBolt1out = SpliceSpin(this, 999, 5);
    grid_->addWidget(aseSplFPBolt1out, row_++, 1);
    addLabel(QStringLiteral("Other bolts longtitudinal pitch:"), row_, 0);
    aseSplFPBoltLPitch = SpliceSpin(this, 999, 5);
    grid_->addWidget(aseSplFPBoltLPitch, row_++, 1);
    addLabel(QStringLiteral("Web plates: Width mm:"), row_, 0);
    aseSplFPWPWid = SpliceSpin(this, 999, 10);
    grid_->addWidget(aseSplFPWPWid, row_, 1);
    addLabel(QStringLiteral("x height:"), row_, 2);
    aseSplFPWPHt = SpliceSpin(this, 999, 10);
    grid_->addWidget(aseSplFPWPHt, row_++, 3);
    addLabel(QStringLiteral("x thickness:"), row_, 2);
    aseSplFPWPThk = SpliceSpin(this, 99, 1);
    grid_->addWidget(aseSplFPWPThk, row_++, 3);
    addLabel(QStringLiteral("Web plate bolts dia. M"), row_, 0);
    acoSplFPWPBoltDiam = new QComboBox(this);
    grid_->addWidget(acoSplFPWPBoltDiam, row_, 1);
    addLabel(QStringLiteral("Bolt pairs:"), row_, 2);
    aseSplFPWPBoltPairs = SpliceSpin(this, 99, 1, pairs);
    grid_->addWidget(aseSplFPWPBoltPairs, row_++, 3);
    addLabel(QStringLiteral("Pitch H:"), row_, 0);
    aseSplFPWPHPitch = SpliceSpin(this, 999, 5);
    grid_->addWidget(aseSplFPWPHPitch, row_, 1);
    addLabel(QStringLiteral("V:"), row_, 2);
    aseSplFPWPVPitch = SpliceSpin(this, 999, 5);
    grid_->addWidget(aseSplFPWPVPitch, row_++, 3);
    // In the order of the editor.
    addNumberField(aseSplFPLen, "Flange plate length", "cfl", &TFPSpliceData::FPPlateLen, Data);
    addNumberField(aseSplFPWid, "Flange plate width", "cfb", &TFPSpliceData::FPPlateWid, Data);
    addNumberField(aseSplFPThk, "Flange plate thickness", "cft", &TFPSpliceData::FPPlateThk, Data);
    addNumberField(aseSplFPBoltPairs, "Bolt pairs per flange", "cnf", &TFPSpliceData::FPBoltPairs, Data);
    addNumberField(aseSplFPBoltHPitch, "Flange plate cross pitch", "chf", &TFPSpliceData::FPBoltHPitch, Data);
    addNumberField(aseSplFPBolt1out, "Distance between the bolt pairs nearest the splice", "cof",
                   &TFPSpliceData::FPBolt1Pitch, Data);
    addNumberField(aseSplFPBoltLPitch, "Flange plate longitudinal pitch", "cvf", &TFPSpliceData::FPBoltLPitch,
                   Data);
    addNumberField(aseSplFPWPWid, "Web plate width", "cwb", &TFPSpliceData::FPWPWid, Data);
    addNumberField(aseSplFPWPHt, "Web plate height", "cwh", &TFPSpliceData::FPWPHt, Data);
    addNumberField(aseSplFPWPThk, "Web plate thickness", "cwt", &TFPSpliceData::FPWPThk, Data);
    addNumberField(aseSplFPWPBoltPairs, "Web plate bolt pairs", "cnw", &TFPSpliceData::FPWPBoltPairs, Data);
    addNumberField(aseSplFPWPHPitch, "Web plate horizontal bolt pitch", "chw", &TFPSpliceData::FPWPBoltHPitch,
                   Data);
    addNumberField(aseSplFPWPVPitch, "Web plate vertical bolt pitch", "cvw", &TFPSpliceData::FPWPBoltVPitch,
                   Data);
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
