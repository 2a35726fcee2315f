#include "splices/ui/EPSpliceEditDlg.h"

#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/ui/FormPlacement.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"
#include "splices/BaseSplice.h"
#include "splices/SpliceData.h"
#include "splices/SpliceFields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace vt
{

namespace
{

QPointer<TVTEPSpliceEditDlg>& currentEditor()
{
    static QPointer<TVTEPSpliceEditDlg> editor;
    return editor;
}

void SelectText(QComboBox* combo, const QString& text)
{
    combo->setCurrentIndex(combo->findText(text));
}

} // namespace

TVTEPSpliceEditDlg::TVTEPSpliceEditDlg(QWidget* parent)
    : TSpliceEditDlg(parent, QStringLiteral("TVTEPSpliceEditDlg"), QStringLiteral("END PLATE SPLICE"),
                     cfgEPSpliceEditHeight, 520)
{
    addLabel(QStringLiteral("End plate height mm:"), row_, 0);
    aseSplEPHt = SpliceSpin(this, kSpliceEPPlateHt, 10);
    grid_->addWidget(aseSplEPHt, row_, 1);
    addLabel(QStringLiteral("x width:"), row_, 2);
    aseSplEPWid = SpliceSpin(this, kSpliceEPPlateWid, 10);
    grid_->addWidget(aseSplEPWid, row_++, 3);
    addLabel(QStringLiteral("x thickness:"), row_, 2);
    aseSplEPThk = SpliceSpin(this, kSpliceEPPlateThk, 1);
    grid_->addWidget(aseSplEPThk, row_++, 3);
    addLabel(QStringLiteral("Horizontal pitch:"), row_, 0);
    aseSplEPBoltHPitch = SpliceSpin(this, kSpliceEPBoltHPitch, 10);
    grid_->addWidget(aseSplEPBoltHPitch, row_, 1);
    addLabel(QStringLiteral("Dia M"), row_, 2);
    acoSplEPBoltDiam = new QComboBox(this);
    grid_->addWidget(acoSplEPBoltDiam, row_++, 3);
    addLabel(QStringLiteral("Bolt pairs:"), row_, 0);
    aseSplEPBoltPairs = SpliceSpin(this, kSpliceEPBoltPairs, 1);
    grid_->addWidget(aseSplEPBoltPairs, row_, 1);
    addLabel(QStringLiteral("Bolt grade:"), row_, 2);
    acoSplBoltGrade = new QComboBox(this);
    acoSplBoltGrade->addItems({QStringLiteral("8.8"), QStringLiteral("10.9")});
    grid_->addWidget(acoSplBoltGrade, row_++, 3);
    addLabel(QStringLiteral("Top of plate to first pair:"), row_, 0);
    aseSplEPBolt1Down = SpliceSpin(this, kSpliceEPBolt1Down, 10);
    grid_->addWidget(aseSplEPBolt1Down, row_, 1);
    addLabel(QStringLiteral("to second pair:"), row_, 2);
    aseSplEPBolt2Down = SpliceSpin(this, kSpliceEPBolt2Down, 10);
    grid_->addWidget(aseSplEPBolt2Down, row_++, 3);
    addLabel(QStringLiteral("Vertical pitch:"), row_, 0);
    aseSplEPBoltVPitch = SpliceSpin(this, kSpliceEPBoltVPitch, 10);
    grid_->addWidget(aseSplEPBoltVPitch, row_++, 1);
    // In the order of the editor.
    addNumberField(aseSplEPHt, "End plate height", kSpliceEPPlateHt, &TEPSpliceData::EPPlateHt, Data);
    addNumberField(aseSplEPWid, "End plate width", kSpliceEPPlateWid, &TEPSpliceData::EPPlateWid, Data);
    addNumberField(aseSplEPThk, "End plate thickness", kSpliceEPPlateThk, &TEPSpliceData::EPPlateThk, Data);
    addNumberField(aseSplEPBoltHPitch, "End plate horizontal bolt pitch", kSpliceEPBoltHPitch,
                   &TEPSpliceData::EPBoltHPitch, Data);
    addNumberField(aseSplEPBoltPairs, "End plate bolt pairs", kSpliceEPBoltPairs, &TEPSpliceData::EPBoltPairs,
                   Data);
    addNumberField(aseSplEPBolt1Down, "Top of plate to first bolt pair", kSpliceEPBolt1Down,
                   &TEPSpliceData::EPBolt1Down, Data);
    addNumberField(aseSplEPBolt2Down, "Top of plate to second bolt pair", kSpliceEPBolt2Down,
                   &TEPSpliceData::EPBolt2Down, Data);
    addNumberField(aseSplEPBoltVPitch, "End plate vertical bolt pitch", kSpliceEPBoltVPitch,
                   &TEPSpliceData::EPBoltVPitch, Data);
    finishFrame({acoSplBoltGrade});
    connectDiameter(acoSplEPBoltDiam, &diamTouched_, "cde", QStringLiteral("End plate bolt diameter"));
    currentEditor() = this;
}

TBaseSpliceData* TVTEPSpliceEditDlg::fetchData()
{
    Data = ResultAsObject<TEPSpliceData>(SendToMain(Msg::wmGetEPSpliceData, fItemId));
    return Data;
}

void TVTEPSpliceEditDlg::gatherFields()
{
    const TEPSpliceData& d = *Data;
    acoSplBoltGrade->setCurrentIndex(d.BoltGrade == TBoltGrade::bg109 ? 1 : 0);
    acoSplEPBoltDiam->clear();
    acoSplEPBoltDiam->addItems(SpliceBoltDiameters(d.EPBoltDiam));
    SelectText(acoSplEPBoltDiam, QString::number(d.EPBoltDiam));
}

void TVTEPSpliceEditDlg::afterGather()
{
    if (Data && TSec && !completing_ && complete()) {
        // The item lays out the missing sizes (the same layout its check makes, which passes the
        // check or is not made) and the editor shows them: committed without Apply.
        completing_ = true;
        SendToMain(Msg::wmItemChanged, fItemId);
        Gather();
        completing_ = false;
        return;
    }
    stSplUpdateDwg->clear();
}

// Whether the record misses a value the item lays out: a plate or bolt size of 0 (none that the
// engineer gave is changed), or no bolt diameter chosen, which takes M20 on a section 300 mm deep or
// more, else M16. Sizes the item has already found no layout for (its report says why) are not
// missing anew: opening the editor on them changes nothing, and leaves the project as it was.
bool TVTEPSpliceEditDlg::complete()
{
    bool missing = false;
    const bool noLayoutFits = Data->Owner && !Data->Owner->LayoutProblem().isEmpty();
    for (int TEPSpliceData::*f : TEPSpliceData::LayoutFields())
        missing = missing || (Data->*f == 0 && !noLayoutFits);
    if (acoSplEPBoltDiam->currentIndex() < 0) {
        Data->EPBoltDiam = TSec->Depth >= 300 ? 20 : 16;
        missing = true;
    }
    return missing;
}

void TVTEPSpliceEditDlg::scatterFields()
{
    TEPSpliceData& d = *Data;
    d.BoltGrade = acoSplBoltGrade->currentIndex() == 1 ? TBoltGrade::bg109 : TBoltGrade::bg88;
    // A diameter the user did not touch stays as it is.
    if (diamTouched_ && acoSplEPBoltDiam->currentIndex() >= 0)
        d.EPBoltDiam = acoSplEPBoltDiam->currentText().toInt();
}

TVTEPSpliceEditDlg* CurrentEPSpliceEditor()
{
    // A closed editor waits for the event loop to delete it: never shown again for another item.
    TVTEPSpliceEditDlg* dlg = currentEditor().data();
    return Editors().Holds(dlg) ? dlg : nullptr;
}

TVTEPSpliceEditDlg* EditEPSplice(int item)
{
    return static_cast<TVTEPSpliceEditDlg*>(OpenSpliceEditor(
        EditorKind::EPSplice, item, CurrentEPSpliceEditor(),
        [] { return new TVTEPSpliceEditDlg(ui::ProgramMainWindow()); },
        QStringLiteral("EditEPSplice error: ")));
}

} // namespace vt
