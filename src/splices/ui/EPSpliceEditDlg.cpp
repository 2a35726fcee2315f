#include "splices/ui/EPSpliceEditDlg.h"

#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/ui/FormPlacement.h"
#include "project/SteelUtils.h"
#include "project/StlSection.h"
#include "splices/SpliceData.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>

#include <algorithm>
#include <cmath>

namespace vt
{

namespace
{

QPointer<TVTEPSpliceEditDlg>& currentEditor()
{
    static QPointer<TVTEPSpliceEditDlg> editor;
    return editor;
}

// Ceil(v / m) x m for the whole-millimetre rounding of the completion rules.
int CeilTo(double v, int m)
{
    return static_cast<int>(std::ceil(v / m - 1e-9)) * m;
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
    aseSplEPHt = SpliceSpin(this, 999, 10);
    grid_->addWidget(aseSplEPHt, row_, 1);
    addLabel(QStringLiteral("x width:"), row_, 2);
    aseSplEPWid = SpliceSpin(this, 999, 10);
    grid_->addWidget(aseSplEPWid, row_++, 3);
    addLabel(QStringLiteral("x thickness:"), row_, 2);
    aseSplEPThk = SpliceSpin(this, 99, 1);
    grid_->addWidget(aseSplEPThk, row_++, 3);
    addLabel(QStringLiteral("Horizontal pitch:"), row_, 0);
    aseSplEPBoltHPitch = SpliceSpin(this, 999, 10);
    grid_->addWidget(aseSplEPBoltHPitch, row_, 1);
    addLabel(QStringLiteral("Dia M"), row_, 2);
    acoSplEPBoltDiam = new QComboBox(this);
    grid_->addWidget(acoSplEPBoltDiam, row_++, 3);
    addLabel(QStringLiteral("Bolt pairs:"), row_, 0);
    aseSplEPBoltPairs = SpliceSpin(this, 10, 1); // the detailing rule allows up to 10 pairs
    grid_->addWidget(aseSplEPBoltPairs, row_, 1);
    addLabel(QStringLiteral("Bolt grade:"), row_, 2);
    acoSplBoltGrade = new QComboBox(this);
    acoSplBoltGrade->addItems({QStringLiteral("8.8"), QStringLiteral("10.9")});
    grid_->addWidget(acoSplBoltGrade, row_++, 3);
    addLabel(QStringLiteral("Top of plate to first pair:"), row_, 0);
    aseSplEPBolt1Down = SpliceSpin(this, 999, 10);
    grid_->addWidget(aseSplEPBolt1Down, row_, 1);
    addLabel(QStringLiteral("to second pair:"), row_, 2);
    aseSplEPBolt2Down = SpliceSpin(this, 999, 10);
    grid_->addWidget(aseSplEPBolt2Down, row_++, 3);
    addLabel(QStringLiteral("Vertical pitch:"), row_, 0);
    aseSplEPBoltVPitch = SpliceSpin(this, 999, 10);
    grid_->addWidget(aseSplEPBoltVPitch, row_++, 1);
    finishFrame({aseSplEPHt, aseSplEPWid, aseSplEPThk, aseSplEPBoltHPitch, aseSplEPBoltPairs,
                 aseSplEPBolt1Down, aseSplEPBolt2Down, aseSplEPBoltVPitch},
                {acoSplBoltGrade});
    connectDiameter(acoSplEPBoltDiam, &diamTouched_);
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
    aseSplEPHt->setValue(d.EPPlateHt);
    aseSplEPWid->setValue(d.EPPlateWid);
    aseSplEPThk->setValue(d.EPPlateThk);
    aseSplEPBoltHPitch->setValue(d.EPBoltHPitch);
    aseSplEPBoltPairs->setValue(d.EPBoltPairs);
    aseSplEPBolt1Down->setValue(d.EPBolt1Down);
    aseSplEPBolt2Down->setValue(d.EPBolt2Down);
    aseSplEPBoltVPitch->setValue(d.EPBoltVPitch);
    acoSplEPBoltDiam->clear();
    acoSplEPBoltDiam->addItems(SpliceBoltDiameters(d.EPBoltDiam));
    SelectText(acoSplEPBoltDiam, QString::number(d.EPBoltDiam));
}

void TVTEPSpliceEditDlg::afterGather()
{
    if (Data && complete()) {
        Scatter();
        SendToMain(Msg::wmItemChanged, fItemId);
        Gather();
        return;
    }
    stSplUpdateDwg->clear();
}

// The missing end-plate values from the section; true when any was filled.
bool TVTEPSpliceEditDlg::complete()
{
    if (!TSec || !Data)
        return false;
    bool changed = false;
    const double D = TSec->Depth, B = TSec->Width, T = TSec->FlangeT;
    gathering_ = true;
    const auto raise = [&changed](QSpinBox* s, int value) {
        if (s->value() != value) {
            s->setValue(value);
            changed = true;
        }
    };
    if (aseSplEPHt->value() < CeilTo(D, 10))
        raise(aseSplEPHt, CeilTo(D, 10));
    if (aseSplEPWid->value() < CeilTo(B, 5))
        raise(aseSplEPWid, CeilTo(B, 5));
    if (aseSplEPThk->value() == 0)
        raise(aseSplEPThk, RoundUpPlateThickness(static_cast<float>(T)));
    if (acoSplEPBoltDiam->currentIndex() < 0) {
        Data->EPBoltDiam = D >= 300 ? 20 : 16;
        SelectText(acoSplEPBoltDiam, QString::number(Data->EPBoltDiam));
        diamTouched_ = true;
        changed = true;
    }
    const int diam = Data->EPBoltDiam;
    if (aseSplEPBoltHPitch->value() <= 0)
        raise(aseSplEPBoltHPitch, CeilTo(aseSplEPWid->value() / 2.0, 10));
    if (aseSplEPBolt1Down->value() <= 0)
        raise(aseSplEPBolt1Down, CeilTo(2.0 * diam + T, 10));
    if (aseSplEPBoltVPitch->value() <= 0)
        raise(aseSplEPBoltVPitch, CeilTo(diam / 4.0 * 10.0, 10));
    int n = 2;
    if (aseSplEPBolt2Down->value() <= 0) {
        const int height = aseSplEPHt->value();
        const int pitch = aseSplEPBoltVPitch->value();
        int y = height - aseSplEPBolt1Down->value();
        while (pitch > 0 && y > height / 2 + pitch) {
            y -= pitch;
            ++n;
        }
        raise(aseSplEPBolt2Down, y);
    }
    if (Data->EPBoltPairs < n)
        raise(aseSplEPBoltPairs, std::min(n, aseSplEPBoltPairs->maximum()));
    gathering_ = false;
    return changed;
}

void TVTEPSpliceEditDlg::scatterFields()
{
    TEPSpliceData& d = *Data;
    d.BoltGrade = acoSplBoltGrade->currentIndex() == 1 ? TBoltGrade::bg109 : TBoltGrade::bg88;
    d.EPPlateHt = aseSplEPHt->value();
    d.EPPlateWid = aseSplEPWid->value();
    d.EPPlateThk = aseSplEPThk->value();
    d.EPBoltHPitch = aseSplEPBoltHPitch->value();
    d.EPBoltPairs = aseSplEPBoltPairs->value();
    d.EPBolt1Down = aseSplEPBolt1Down->value();
    d.EPBolt2Down = aseSplEPBolt2Down->value();
    d.EPBoltVPitch = aseSplEPBoltVPitch->value();
    // A diameter the user did not touch stays as it is.
    if (diamTouched_ && acoSplEPBoltDiam->currentIndex() >= 0)
        d.EPBoltDiam = acoSplEPBoltDiam->currentText().toInt();
}

TVTEPSpliceEditDlg* CurrentEPSpliceEditor()
{
    return currentEditor().data();
}

TVTEPSpliceEditDlg* EditEPSplice(int item)
{
    return static_cast<TVTEPSpliceEditDlg*>(OpenSpliceEditor(
        EditorKind::EPSplice, item, CurrentEPSpliceEditor(),
        [] { return new TVTEPSpliceEditDlg(ui::ProgramMainWindow()); },
        QStringLiteral("EditEPSplice error: ")));
}

} // namespace vt
