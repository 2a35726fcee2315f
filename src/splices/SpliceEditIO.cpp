// The beam editor's splices page reads and writes a steel beam's splice record here: the records
// belong to this library, the page to the steel beam library below it.

#include "core/MainLink.h"
#include "splices/BaseSplice.h"
#include "splices/SpliceData.h"
#include "splices/SpliceKinds.h"
#include "steelbeam/SpliceEditPage.h"

namespace vt
{

namespace
{

template <class Data> Data* spliceData(int itemId, Msg id)
{
    const MsgResult r = SendToMain(id, itemId);
    return r == 0 || r == -1 ? nullptr : ResultAsObject<Data>(r);
}

bool gatherSplice(int itemId, SplicePageFields& f)
{
    const MsgResult item = SendToMain(Msg::wmGetItemSplice, itemId);
    if (item == 0 || item == -1)
        return false;
    if (auto* d = spliceData<TEPSpliceData>(itemId, Msg::wmGetEPSpliceData)) {
        f.Type = spEndPlate;
        f.Grade109 = d->BoltGrade == TBoltGrade::bg109;
        f.Pos1 = d->xPos1;
        f.Pos2 = d->xPos2;
        f.EPPlateHt = d->EPPlateHt;
        f.EPPlateWid = d->EPPlateWid;
        f.EPPlateThk = d->EPPlateThk;
        f.EPBoltPairs = d->EPBoltPairs;
        f.EPBoltDiam = d->EPBoltDiam;
        f.EPBoltHPitch = d->EPBoltHPitch;
        f.EPBoltVPitch = d->EPBoltVPitch;
        f.EPBolt1Down = d->EPBolt1Down;
        f.EPBolt2Down = d->EPBolt2Down;
        f.LaidOutNote = d->Owner ? d->Owner->LayoutAccount() : QString();
        return true;
    }
    if (auto* d = spliceData<TFPSpliceData>(itemId, Msg::wmGetFPSpliceData)) {
        f.Type = spFlangePlate;
        f.Pos1 = d->xPos1;
        f.Pos2 = d->xPos2;
        f.Grade109 = d->BoltGrade == TBoltGrade::bg109;
        f.FPPlateLen = d->FPPlateLen;
        f.FPPlateWid = d->FPPlateWid;
        f.FPPlateThk = d->FPPlateThk;
        f.FPBoltPairs = d->FPBoltPairs;
        f.FPBoltDiam = d->FPBoltDiam;
        f.FPBolt1Pitch = d->FPBolt1Pitch;
        f.FPBoltHPitch = d->FPBoltHPitch;
        f.FPBoltLPitch = d->FPBoltLPitch;
        f.FPWPWid = d->FPWPWid;
        f.FPWPHt = d->FPWPHt;
        f.FPWPThk = d->FPWPThk;
        f.FPWPBoltPairs = d->FPWPBoltPairs;
        f.FPWPBoltDiam = d->FPWPBoltDiam;
        f.FPWPBoltHPitch = d->FPWPBoltHPitch;
        f.FPWPBoltVPitch = d->FPWPBoltVPitch;
        f.LaidOutNote = d->Owner ? d->Owner->LayoutAccount() : QString();
        return true;
    }
    return false;
}

bool scatterSplice(int itemId, const SplicePageFields& f)
{
    const TSpliceType type = f.Type == spEndPlate      ? sptBeamEndPlate
                             : f.Type == spFlangePlate ? sptBeamFlangePlate
                                                       : sptNone;
    SendToMain(Msg::wmSetSpliceType, itemId, type);
    const TBoltGrade grade = f.Grade109 ? TBoltGrade::bg109 : TBoltGrade::bg88;
    if (type == sptBeamEndPlate) {
        auto* d = spliceData<TEPSpliceData>(itemId, Msg::wmGetEPSpliceData);
        if (!d)
            return false;
        d->xPos1 = static_cast<float>(f.Pos1);
        d->xPos2 = static_cast<float>(f.Pos2);
        d->BoltGrade = grade;
        d->AcceptGiven({"cx1", "cx2", "cbg"}); // given here: any refused in the file is replaced
        d->EPPlateHt = f.EPPlateHt;
        d->EPPlateWid = f.EPPlateWid;
        d->EPPlateThk = f.EPPlateThk;
        d->EPBoltPairs = f.EPBoltPairs;
        d->EPBoltDiam = f.EPBoltDiam;
        d->EPBoltHPitch = f.EPBoltHPitch;
        d->EPBoltVPitch = f.EPBoltVPitch;
        d->EPBolt1Down = f.EPBolt1Down;
        d->EPBolt2Down = f.EPBolt2Down;
    } else if (type == sptBeamFlangePlate) {
        auto* d = spliceData<TFPSpliceData>(itemId, Msg::wmGetFPSpliceData);
        if (!d)
            return false;
        d->xPos1 = static_cast<float>(f.Pos1);
        d->xPos2 = static_cast<float>(f.Pos2);
        d->BoltGrade = grade;
        d->AcceptGiven({"cx1", "cx2", "cbg"}); // given here: any refused in the file is replaced
        d->FPPlateLen = f.FPPlateLen;
        d->FPPlateWid = f.FPPlateWid;
        d->FPPlateThk = f.FPPlateThk;
        d->FPBoltPairs = f.FPBoltPairs;
        d->FPBoltDiam = f.FPBoltDiam;
        d->FPBolt1Pitch = f.FPBolt1Pitch;
        d->FPBoltHPitch = f.FPBoltHPitch;
        d->FPBoltLPitch = f.FPBoltLPitch;
        d->FPWPWid = f.FPWPWid;
        d->FPWPHt = f.FPWPHt;
        d->FPWPThk = f.FPWPThk;
        d->FPWPBoltPairs = f.FPWPBoltPairs;
        d->FPWPBoltDiam = f.FPWPBoltDiam;
        d->FPWPBoltHPitch = f.FPWPBoltHPitch;
        d->FPWPBoltVPitch = f.FPWPBoltVPitch;
    }
    return true;
}

} // namespace

void RegisterSplicePageIO()
{
    SetSplicePageIO(SplicePageIO{gatherSplice, scatterSplice});
}

} // namespace vt
