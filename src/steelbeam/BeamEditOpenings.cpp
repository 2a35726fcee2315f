// The openings page of the beam editor's model: the beam's web openings read and written through
// the main window's messages, with the section's recommended limits.

#include "core/MainLink.h"
#include "core/UserPrompts.h"
#include "project/StlSection.h"
#include "steelbeam/BaseStlBeam.h"
#include "steelbeam/BeamEditChecks.h"
#include "steelbeam/BeamEditModel.h"
#include "steelbeam/BeamSteelData.h"
#include "steelbeam/WebOpening.h"
#include "steelbeam/WebOpeningLimits.h"

namespace vt
{

bool BeamEditModel::SingleSymmetricISection() const
{
    if (itemId_ < 1)
        return false;
    const MsgResult r = SendToMain(Msg::wmGetItemSteelSection, itemId_);
    if (r == 0 || r == -1)
        return false;
    const auto* sec = ResultAsObject<TBaseStlSection>(r);
    return sec && sec->IsIBeam() && !sec->IsASB() && steel_.Members == 1;
}

bool BeamEditModel::RemovalOnly(int page) const
{
    if (itemId_ < 1 || steel_.Members < 2)
        return false;
    if (page == bpSplices)
        return SendToMain(Msg::wmGetItemSplice, itemId_) != 0;
    if (page == bpOpenings)
        return SendToMain(Msg::wmGetOpeningCount, itemId_) > 0;
    return false;
}

void BeamEditModel::refuseOpenings()
{
    TaskMessageArgs a;
    a.title = QStringLiteral("Opening design not possible");
    a.text = QStringLiteral("Vantrose does not handle opening design in ") +
             (steel_.Members > 1 ? QStringLiteral("multi") : QStringLiteral("ASB, channel or hollow")) +
             QStringLiteral(" section beams");
    a.footer = QStringLiteral("Press OK to continue");
    a.buttons = pbOk;
    a.helpContext = 100068;
    a.timeToLiveSec = 8;
    a.icon = PromptIcon::Information;
    Prompts().taskMessage(a);
}

namespace
{

THolePosData* posData(int itemId, int index)
{
    const MsgResult r = index >= 0 ? SendToMain(Msg::wmGetOpeningPosData, itemId, index) : 0;
    return r == 0 || r == -1 ? nullptr : ResultAsObject<THolePosData>(r);
}

// The place of an opening in the list now: the beam's calculation orders its openings by position.
int indexOf(int itemId, const THolePosData* p, int count)
{
    for (int i = 0; p && i < count; ++i)
        if (posData(itemId, i) == p)
            return i;
    return -1;
}

// The shown VPosXP: a centred opening shows "=" (the calculation adds its position to the text).
QString shownVPos(const QString& xp)
{
    return xp.startsWith(QLatin1Char('=')) ? QStringLiteral("=") : xp;
}

} // namespace

void BeamEditModel::refillHoleList()
{
    hole_.List.clear();
    if (itemId_ >= 1)
        SendToMain(Msg::wmGetBeamOpenings, itemId_, reinterpret_cast<MsgParam>(&hole_.List));
}

bool BeamEditModel::HoleGather()
{
    const int remembered = hole_.Selected;
    refillHoleList();
    const int count = static_cast<int>(hole_.List.size());
    hole_.Selected = count == 0 ? -1 : remembered >= 0 && remembered < count ? remembered : 0;
    hole_.HasData = false;
    hole_.Shown = nullptr;
    hole_.Typed.clear();
    hole_.SpanMax = itemSpan();
    if (hole_.Selected >= 0) {
        const MsgResult r = SendToMain(Msg::wmGetOpeningPosData, itemId_, hole_.Selected);
        if (r != 0 && r != -1) {
            const auto* d = ResultAsObject<THolePosData>(r);
            hole_.X1 = d->x1;
            hole_.Len = d->Len;
            hole_.Ht = d->Ht;
            hole_.VPos = shownVPos(d->VPosXP);
            hole_.StiffThk = d->StiffThkCode >= 0 && d->StiffThkCode <= 4 ? d->StiffThkCode : 0;
            hole_.Both = d->Stiff2Sides;
            hole_.Weld = d->Weldsize == 5 || d->Weldsize == 8 ? d->Weldsize : 6;
            hole_.HasData = true;
            hole_.Shown = d;
        }
    }
    hole_.PrintNotes = SendToMain(Msg::wmGetOpeningsAddIntroNotes, itemId_) == 1;
    hole_.PrintDiag = SendToMain(Msg::wmGetOpeningsAddDiag, itemId_) == 1;
    // The failure text follows the opening shown, then names every other failure of the member's
    // sheet (its own checks, such as buckling, and the other openings'), so that the page never
    // reads as if the member passed where the sheet says it fails.
    hole_.FailMsg.clear();
    if (hole_.Selected >= 0)
        SendToMainStr(Msg::wmGetOpeningFailMsg, itemId_, hole_.FailMsg, hole_.Selected);
    {
        QString member;
        SendToMainStr(Msg::wmGetBeamFailMsg, itemId_, member);
        QStringList parts = hole_.FailMsg.isEmpty() ? QStringList() : QStringList{hole_.FailMsg};
        // The shown opening's own check (alone, or with the openings it leaves one hole with) is told
        // first; the rest after it.
        for (const QString& part : member.split(QStringLiteral("; "), Qt::SkipEmptyParts))
            if (!(hole_.Selected >= 0 && FailPartNamesOpening(part, hole_.Selected + 1)))
                parts << part;
        hole_.FailMsg = parts.join(QStringLiteral("; "));
    }
    hole_.PictureBlank = false;
    hole_.RemovalOnly = !SingleSymmetricISection() && RemovalOnly(bpOpenings);
    SetChanged(bpOpenings, false);
    return true;
}

bool BeamEditModel::HoleScatter()
{
    refusal_ = {};
    if (itemId_ < 1)
        return false;
    if (refuseField(bpOpenings, FirstOpeningFieldProblem(hole_, itemSpan())))
        return false;
    if (hole_.Selected >= 0 && hole_.HasData) {
        // The record shown, wherever a recalculation of the beam has put it since (none when it
        // was deleted).
        const int count = static_cast<int>(SendToMain(Msg::wmGetOpeningCount, itemId_));
        const int at = indexOf(itemId_, static_cast<const THolePosData*>(hole_.Shown), count);
        if (THolePosData* d = posData(itemId_, at)) {
            d->x1 = static_cast<float>(hole_.X1);
            d->Len = hole_.Len;
            d->Ht = hole_.Ht;
            if (hole_.VPos != shownVPos(d->VPosXP))
                d->VPosXP = hole_.VPos;
            d->StiffThkCode = hole_.StiffThk;
            d->Stiff2Sides = hole_.Both;
            d->Weldsize = hole_.Weld == 5 || hole_.Weld == 8 ? hole_.Weld : 6;
            d->Refused.Clear(); // the page's values replace any the file held that could not be read
        }
    }
    SendToMain(Msg::wmSetOpeningFullNotes, itemId_, hole_.PrintNotes ? 1 : 0);
    SendToMain(Msg::wmSetOpeningPrintDiag, itemId_, hole_.PrintDiag ? 1 : 0);
    SetChanged(bpOpenings, false);
    return true;
}

void BeamEditModel::ShowHoleLimits()
{
    hole_.HasLimits = false;
    hole_.NotDesigned = false;
    hole_.FixedD = hole_.FixedT = hole_.FixedR = 0;
    hole_.FixedName.clear();
    if (itemId_ < 1)
        return;
    // A beam set to choose its section that was not designed holds only the catalogue's
    // placeholder section: no limits are given from it and the openings are not drawn in it.
    // The beam's section as the beam names it, as every page names it.
    const QString name = itemSectionName();
    if (name == TBaseStlBeam::NotDesignedName()) {
        hole_.NotDesigned = true;
        hole_.SecName = QStringLiteral("Section: ") + name;
        hole_.SecDims.clear();
        hole_.UnstiffText.clear();
        hole_.StiffText.clear();
        return;
    }
    const MsgResult r = SendToMain(Msg::wmGetItemSteelSection, itemId_);
    if (r == 0 || r == -1)
        return;
    auto* sec = ResultAsObject<TBaseStlSection>(r);
    const double span = ResultAsFloat(SendToMain(Msg::wmGetBeamSpan, itemId_));
    const int points = static_cast<int>(SendToMain(Msg::wmGetBeamPointLoadCount, itemId_));
    const HoleLimits h = OpeningLimits(sec->Depth, sec->DBF, sec->WebT, span, points);
    hole_.SecName = QStringLiteral("Section: ") + SpacedSizeText(name); // as the sheet spaces it
    hole_.SecDims = h.SecDims;
    hole_.UnstiffText = h.UnstiffText;
    hole_.StiffText = h.StiffText;
    hole_.WidthHint = h.WidthHint;
    hole_.HeightHint = h.HeightHint;
    hole_.PositionHint = h.PositionHint;
    hole_.WidthMax = h.WidthMax();
    hole_.HeightMax = h.HeightMax();
    const QString secName = sec->Name();
    hole_.WidthSource = QStringLiteral("2 D of ") + secName + QStringLiteral(", stiffened");
    hole_.HeightSource =
        h.StiffHt >= h.UnstiffHt
            ? QStringLiteral("the smaller of d - 50 and 0.7 D of ") + secName + QStringLiteral(", stiffened")
            : QStringLiteral("the smaller of d and 0.6 D of ") + secName;
    // A beam that chooses its section takes a larger opening in a deeper section: the page refuses
    // only what no section it may be given takes, and Apply makes it choose again.
    const MsgResult dr = SendToMain(Msg::wmGetBeamSteelData, itemId_);
    const auto* data = dr == 0 || dr == -1 ? nullptr : ResultAsObject<TBeamSteelData>(dr);
    if (data && data->SSort == TStlOrder::soCheck) {
        // The section is the beam's for good: an opening it can never take is refused by the page.
        hole_.FixedD = sec->Depth;
        hole_.FixedT = sec->FlangeT;
        hole_.FixedR = sec->RootRad;
        hole_.FixedName = secName;
    } else if (data) {
        const LargestOpening big = LargestOpeningOfChoice(*data);
        if (big.found && big.Len > hole_.WidthMax) {
            hole_.WidthMax = big.Len;
            hole_.WidthSource = QStringLiteral("2 D of ") + big.LenSection +
                                QStringLiteral(", the deepest section the beam may be given, stiffened");
            hole_.WidthHint += QStringLiteral("; up to ") + QString::number(big.Len) +
                               QStringLiteral("mm in a deeper section");
        }
        if (big.found && big.Ht > hole_.HeightMax) {
            hole_.HeightMax = big.Ht;
            hole_.HeightSource = (big.HtStiffened ? QStringLiteral("the smaller of d - 50 and 0.7 D of ")
                                                  : QStringLiteral("the smaller of d and 0.6 D of ")) +
                                 big.HtSection +
                                 QStringLiteral(", the deepest section the beam may be given") +
                                 (big.HtStiffened ? QStringLiteral(", stiffened") : QString());
            hole_.HeightHint += QStringLiteral("; up to ") + QString::number(big.Ht) +
                                QStringLiteral("mm in a deeper section");
        }
    }
    hole_.HasLimits = true;
}

void BeamEditModel::HoleEdited()
{
    SetChanged(bpOpenings, true);
    hole_.FailMsg = QStringLiteral("Drawing will be updated when Apply is pressed");
    hole_.PictureBlank = true;
}

void BeamEditModel::HoleAdd()
{
    if (itemId_ < 1 || hole_.RemovalOnly)
        return;
    // The shown opening keeps its edits; edits that cannot be read keep it shown.
    if (Changed(bpOpenings) && !HoleScatter())
        return;
    const bool hadOpenings = SendToMain(Msg::wmGetOpeningCount, itemId_) > 0;
    SendToMain(Msg::wmAddBeamOpening, itemId_);
    refillHoleList();
    if (!hadOpenings && !hole_.List.isEmpty())
        addPrintOption(16);
    // The new opening is offered at a size the section takes, centred at mid-span (never 0 x 0),
    // and the beam is checked with it at once, as with any opening added.
    THolePosData* added = posData(itemId_, static_cast<int>(hole_.List.size()) - 1);
    if (added) {
        double D = 0, d = 0;
        if (!itemNotDesigned()) {
            const MsgResult r = SendToMain(Msg::wmGetItemSteelSection, itemId_);
            if (const auto* sec = r == 0 || r == -1 ? nullptr : ResultAsObject<TBaseStlSection>(r)) {
                D = sec->Depth;
                d = sec->DBF;
            }
        }
        const NewOpening n = NewOpeningOffered(D, d, itemSpan());
        added->Len = n.Len;
        added->Ht = n.Ht;
        added->x1 = static_cast<float>(n.X1);
        added->VPosXP = QStringLiteral("=");
    }
    SendToMain(Msg::wmItemChanged, itemId_);
    refillHoleList();
    const int at = indexOf(itemId_, added, static_cast<int>(hole_.List.size()));
    hole_.Selected = at >= 0 ? at : static_cast<int>(hole_.List.size()) - 1;
    HoleGather();
    ShowHoleLimits();
    if (added)
        hole_.FailMsg = QStringLiteral("New opening ") + QString::number(added->Len) + QStringLiteral(" x ") +
                        QString::number(added->Ht) +
                        QStringLiteral("mm, centred at mid-span: change its size and place, then Apply");
    PostToMain(Msg::wmProjectChanged);
}

bool BeamEditModel::HoleDelete()
{
    const int i = hole_.Selected;
    if (itemId_ < 1 || i < 0 || i >= hole_.List.size())
        return false;
    const int answer = Prompts().messageDlgCentred(QStringLiteral("About to delete web opening\r") +
                                                       hole_.List.at(i) + QStringLiteral(". CONTINUE"),
                                                   MsgDlgType::Warning, pbYes | pbNo, 0);
    if (answer != mrYes)
        return false;
    const int before = static_cast<int>(hole_.List.size());
    SendToMain(Msg::wmDeleteBeamOpening, itemId_, i);
    // The beam is checked without it at once (a beam that chooses its section may take another).
    SendToMain(Msg::wmItemChanged, itemId_);
    hole_.Selected = SelectionAfterDelete(i, before);
    HoleGather();
    ShowHoleLimits();
    PostToMain(Msg::wmProjectChanged);
    return true;
}

void BeamEditModel::HoleMove(bool up)
{
    const int i = hole_.Selected;
    const int count = static_cast<int>(hole_.List.size());
    if (itemId_ < 1 || count < 2 || i < 0 || (up && i == 0) || (!up && i >= count - 1))
        return;
    if (Changed(bpOpenings) && !HoleScatter())
        return;
    SendToMain(Msg::wmMoveBeamOpening, itemId_, up ? i : i + 1);
    hole_.Selected = up ? i - 1 : i + 1;
    HoleGather();
    PostToMain(Msg::wmProjectChanged);
}

void BeamEditModel::HoleSelect(int index)
{
    if (index == hole_.Selected || index < 0 || index >= hole_.List.size())
        return;
    const THolePosData* target = posData(itemId_, index);
    if (Changed(bpOpenings)) {
        // The opening shown so far keeps its edits, and the item follows them; its calculation
        // may reorder the openings by position, so the clicked one is found again. Edits that
        // cannot be read keep it shown, with the text typed.
        if (!HoleScatter())
            return;
        SendToMain(Msg::wmItemChanged, itemId_);
        PostToMain(Msg::wmProjectChanged);
        refillHoleList();
        const int i = indexOf(itemId_, target, static_cast<int>(hole_.List.size()));
        hole_.Selected = i < 0 ? 0 : i;
        HoleGather();
        ShowHoleLimits(); // a beam that chooses its section may have taken another
        return;
    }
    hole_.Selected = index;
    HoleGather();
}

bool BeamEditModel::HoleApply()
{
    const THolePosData* shown = posData(itemId_, hole_.Selected);
    if (!HoleScatter())
        return false;
    SendToMain(Msg::wmItemChanged, itemId_);
    refillHoleList();
    const int i = indexOf(itemId_, shown, static_cast<int>(hole_.List.size()));
    hole_.Selected = i < 0 ? 0 : i;
    HoleGather();
    // The beam as it is now: a beam that chooses its section may have taken another.
    ShowHoleLimits();
    return true;
}

} // namespace vt
