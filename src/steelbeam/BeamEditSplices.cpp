// The splices page of the beam editor's model: the beam's splice read and written through the
// main window's messages and the splice library's record access.

#include "core/MainLink.h"
#include "core/NumberText.h"
#include "core/UserPrompts.h"
#include "loads/BeamLoadList.h"
#include "loads/CustomBeam.h"
#include "loads/LoadPatterns.h"
#include "project/StlSection.h"
#include "steelbeam/BaseStlBeam.h"
#include "steelbeam/BeamEditChecks.h"
#include "steelbeam/BeamEditModel.h"

#include <algorithm>
#include <cstdint>

namespace vt
{

namespace
{

const QString kOnlySymmetric =
    QStringLiteral("Splice design is only possible with single symmetrical I-sections");

MsgParam floatBits(float v)
{
    return static_cast<MsgParam>(static_cast<std::uint32_t>(FloatResult(v)));
}

QString bmsfAt(int itemId, double pos)
{
    if (!(pos > 0))
        return SpliceBMSFText(pos, 0, 0);
    // The position as the splice stores it (single precision); the beam's own doubles at it, as the
    // splice's sheet takes them, the messages' single-precision copies only without a beam object.
    const float p = static_cast<float>(pos);
    if (auto* beam =
            dynamic_cast<TCustomBeam*>(ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, itemId, 0)))) {
        // Both senses as the splice checks them: the beam's design moment there with the greatest
        // sagging and hogging moments over every load pattern.
        const double checked = beam->DesignBMValueAt(p);
        const double sf = beam->SFValueAt(p);
        TBeamLoadList& loads = beam->Loads();
        const double sag = std::max({0.0, checked, loads.EnvelopeBMat(p, EnvelopeSide::Max)});
        const double hog = std::min({0.0, checked, loads.EnvelopeBMat(p, EnvelopeSide::Min)});
        return SpliceBMSFText(pos, sag, hog, sf);
    }
    const double bm = ResultAsFloat(SendToMain(Msg::wmGetDesignBMat, itemId, floatBits(p)));
    const double sf = ResultAsFloat(SendToMain(Msg::wmGetDesignSFat, itemId, floatBits(p)));
    return SpliceBMSFText(pos, bm, sf);
}

} // namespace

void BeamEditModel::refuseSplices()
{
    TaskMessageArgs a;
    a.title = QStringLiteral("Splice design not possible");
    a.text = QStringLiteral("Vantrose does not handle splice design in ") +
             (steel_.Members > 1 ? QStringLiteral("multi") : QStringLiteral("ASB, channel or hollow")) +
             QStringLiteral(" section beams");
    a.footer = QStringLiteral("Press OK to continue");
    a.buttons = pbOk;
    a.helpContext = 100068;
    a.timeToLiveSec = 8;
    a.icon = PromptIcon::Information;
    Prompts().taskMessage(a);
}

bool BeamEditModel::SpliceGather()
{
    splice_ = SplicePageFields{};
    splice_.SpanMax = itemSpan();
    if (itemId_ < 1)
        return false;
    const QString name = itemSectionName();
    if (!name.isEmpty())
        splice_.SecName = QStringLiteral("Section: ") + name;
    // A beam that was not designed holds only a placeholder section: no dimensions are shown.
    const MsgResult r =
        name == TBaseStlBeam::NotDesignedName() ? 0 : SendToMain(Msg::wmGetItemSteelSection, itemId_);
    if (r != 0 && r != -1) {
        const auto* s = ResultAsObject<TBaseStlSection>(r);
        auto one = [](float v) { return FloatToStrDP(1, false, v); };
        splice_.SecDims = QStringLiteral("B = ") + one(s->Width) + QStringLiteral("  D = ") + one(s->Depth) +
                          QStringLiteral("  T = ") + one(s->FlangeT) + QStringLiteral("  t = ") +
                          one(s->WebT) + QStringLiteral("  dbf = ") + one(s->DBF);
    }
    splice_.Offered = SingleSymmetricISection();
    splice_.RemovalOnly = !splice_.Offered && RemovalOnly(bpSplices);
    const SplicePageIO& access = SplicePageAccess();
    if ((splice_.Offered || splice_.RemovalOnly) && access.gather && access.gather(itemId_, splice_)) {
        splice_.EPBoltDiam = SpliceListDiam(splice_.EPBoltDiam);
        splice_.FPBoltDiam = SpliceListDiam(splice_.FPBoltDiam);
        splice_.FPWPBoltDiam = SpliceListDiam(splice_.FPWPBoltDiam);
        splice_.BMSF1 = bmsfAt(itemId_, splice_.Pos1);
        splice_.BMSF2 = bmsfAt(itemId_, splice_.Pos2);
    } else {
        splice_.Type = spNone;
    }
    splice_.NoSpliceNote = splice_.Offered ? QStringLiteral("Splice type not selected") : kOnlySymmetric;
    splice_.DrawNote = splice_.RemovalOnly ? kOnlySymmetric + QStringLiteral(": choose None and press "
                                                                             "'Apply' to remove the splice")
                                           : QString();
    SetChanged(bpSplices, false);
    return true;
}

bool BeamEditModel::SpliceScatter()
{
    const SplicePageIO& access = SplicePageAccess();
    refusal_ = {};
    if (itemId_ < 1 || !access.scatter)
        return false;
    if (refuseField(bpSplices, FirstSpliceFieldProblem(splice_, itemSpan())))
        return false;
    NormaliseSplicePositions(splice_.Type, splice_.Pos1, splice_.Pos2);
    const bool wasSpliced = SendToMain(Msg::wmGetItemSplice, itemId_) != 0;
    if (!access.scatter(itemId_, splice_))
        return false;
    if (!wasSpliced && SendToMain(Msg::wmGetItemSplice, itemId_) != 0)
        addPrintOption(32);
    SetChanged(bpSplices, false);
    return true;
}

bool BeamEditModel::SpliceApply()
{
    if (!SpliceScatter())
        return false;
    SendToMain(Msg::wmItemChanged, itemId_);
    SendToMain(Msg::wmShowItem, itemId_, 4);
    return SpliceGather();
}

void BeamEditModel::SpliceTypeChosen(int type)
{
    if (type == splice_.Type)
        return;
    // A splice that cannot be designed can only be removed.
    if (splice_.RemovalOnly && type != spNone)
        return;
    splice_.Type = type >= spNone && type <= spFlangePlate ? type : spNone;
    splice_.NoSpliceNote = splice_.Offered ? QStringLiteral("Splice type not selected") : kOnlySymmetric;
    SpliceEdited();
}

void BeamEditModel::SplicePositionEdited(int which)
{
    (which == 1 ? splice_.BMSF1 : splice_.BMSF2).clear();
    SpliceEdited();
}

void BeamEditModel::SplicePositionLeft(int which)
{
    QString& text = which == 1 ? splice_.BMSF1 : splice_.BMSF2;
    text = bmsfAt(itemId_, which == 1 ? splice_.Pos1 : splice_.Pos2);
}

void BeamEditModel::SpliceEdited()
{
    SetChanged(bpSplices, true);
    splice_.DrawNote =
        splice_.Type == spNone
            ? QStringLiteral(" Drawing will be displayed once splice type and position(s) entered ")
            : QStringLiteral(" Drawing will be updated when you press 'Apply' ");
}

} // namespace vt
