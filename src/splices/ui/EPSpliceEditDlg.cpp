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
    aseSplEPBoltPairs = SpliceSpin(this, 99, 1, QString());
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
    // In the order of the editor.
    addNumberField(aseSplEPHt, "End plate height", "ceh", &TEPSpliceData::EPPlateHt, Data);
    addNumberField(aseSplEPWid, "End plate width", "cew", &TEPSpliceData::EPPlateWid, Data);
    addNumberField(aseSplEPThk, "End plate thickness", "cet", &TEPSpliceData::EPPlateThk, Data);
    addNumberField(aseSplEPBoltHPitch, "End plate horizontal bolt pitch", "che", &TEPSpliceData::EPBoltHPitch,
                   Data);
    addNumberField(aseSplEPBoltPairs, "End plate bolt pairs", "cne", &TEPSpliceData::EPBoltPairs, Data);
    addNumberField(aseSplEPBolt1Down, "Top of plate to first bolt pair", "co1", &TEPSpliceData::EPBolt1Down,
                   Data);
    addNumberField(aseSplEPBolt2Down, "Top of plate to second bolt pair", "co2", &TEPSpliceData::EPBolt2Down,
                   Data);
    addNumberField(aseSplEPBoltVPitch, "End plate vertical bolt pitch", "cve", &TEPSpliceData::EPBoltVPitch,
                   Data);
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
    std::vector<int TEPSpliceData::*> filled;
    if (Data && complete(filled)) {
        Scatter();
        // Laid out by the program: a new section lays them out again until the engineer sets them.
        for (int TEPSpliceData::*f : filled)
            Data->NoteLaidOut(Data->*f, TSec->Name());
        SendToMain(Msg::wmItemChanged, fItemId);
        Gather();
        return;
    }
    stSplUpdateDwg->clear();
}

// The missing end-plate values from the section; true when any was filled. Only a value that is
// missing (0, or no diameter) is filled: a value the engineer gave is designed as given, and the
// detailing check reports it when it does not suit the section.
bool TVTEPSpliceEditDlg::complete(std::vector<int TEPSpliceData::*>& filled)
{
    if (!TSec || !Data)
        return false;
    bool changed = false;
    const double D = TSec->Depth, B = TSec->Width, T = TSec->FlangeT;
    gathering_ = true;
    const auto missing = [](const NumberBox* s) {
        const std::optional<int> v = s->wholeNumber();
        return v && *v <= 0;
    };
    const auto fill = [this, &changed, &filled](NumberBox* s, int value) {
        completeField(s, value);
        changed = true;
        const std::pair<NumberBox*, int TEPSpliceData::*> members[] = {
            {aseSplEPHt, &TEPSpliceData::EPPlateHt},
            {aseSplEPWid, &TEPSpliceData::EPPlateWid},
            {aseSplEPThk, &TEPSpliceData::EPPlateThk},
            {aseSplEPBoltHPitch, &TEPSpliceData::EPBoltHPitch},
            {aseSplEPBoltPairs, &TEPSpliceData::EPBoltPairs},
            {aseSplEPBolt1Down, &TEPSpliceData::EPBolt1Down},
            {aseSplEPBolt2Down, &TEPSpliceData::EPBolt2Down},
            {aseSplEPBoltVPitch, &TEPSpliceData::EPBoltVPitch}};
        for (const auto& [box, member] : members)
            if (box == s)
                filled.push_back(member);
    };
    if (missing(aseSplEPHt))
        fill(aseSplEPHt, CeilTo(D, 10));
    if (missing(aseSplEPWid))
        fill(aseSplEPWid, CeilTo(B, 5));
    if (missing(aseSplEPThk))
        fill(aseSplEPThk, RoundUpPlateThickness(static_cast<float>(T)));
    if (acoSplEPBoltDiam->currentIndex() < 0) {
        Data->EPBoltDiam = D >= 300 ? 20 : 16;
        SelectText(acoSplEPBoltDiam, QString::number(Data->EPBoltDiam));
        diamTouched_ = true;
        changed = true;
    }
    const int diam = Data->EPBoltDiam;
    if (missing(aseSplEPBoltHPitch))
        fill(aseSplEPBoltHPitch, CeilTo(aseSplEPWid->wholeNumber().value_or(0) / 2.0, 10));
    if (missing(aseSplEPBolt1Down))
        fill(aseSplEPBolt1Down, CeilTo(2.0 * diam + T, 10));
    if (missing(aseSplEPBoltVPitch))
        fill(aseSplEPBoltVPitch, CeilTo(diam / 4.0 * 10.0, 10));
    // The second row and the rows below it: the pairs follow a second row that was missing.
    if (missing(aseSplEPBolt2Down)) {
        const int height = aseSplEPHt->wholeNumber().value_or(0);
        const int pitch = aseSplEPBoltVPitch->wholeNumber().value_or(0);
        int n = 2;
        int y = height - aseSplEPBolt1Down->wholeNumber().value_or(0);
        while (pitch > 0 && y > height / 2 + pitch) {
            y -= pitch;
            ++n;
        }
        fill(aseSplEPBolt2Down, y);
        if (aseSplEPBoltPairs->wholeNumber().value_or(n) < n)
            fill(aseSplEPBoltPairs, n);
    } else if (missing(aseSplEPBoltPairs)) {
        fill(aseSplEPBoltPairs, 2);
    }
    gathering_ = false;
    return changed;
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
