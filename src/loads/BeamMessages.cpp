#include "loads/BeamMessages.h"

#include "core/MessageBoxes.h"
#include "loads/CustomBeam.h"
#include "loads/DiagramPictures.h"
#include "project/ItemList.h"

#include <QStringList>

#include <cmath>
#include <exception>
#include <utility>

namespace vt
{

float BeamSectionDimension(const TBaseStlSection* section, bool depth); // BeamMessagesSection.cpp

namespace
{

TCustomBeam* BeamOf(TItemList& items, MsgParam wParam)
{
    if (wParam < 0 || wParam > INT32_MAX)
        return nullptr;
    return dynamic_cast<TCustomBeam*>(items.ItemId(static_cast<int>(wParam)));
}

// The steel side of a steel beam (kinds whStlBeam and whStlTimBeam); null otherwise.
TBeamSteelSide* SteelOf(TItemList& items, MsgParam wParam)
{
    TCustomBeam* b = BeamOf(items, wParam);
    if (!b || (b->What() != whStlBeam && b->What() != whStlTimBeam))
        return nullptr;
    return b->SteelSide();
}

float ArgFloat(MsgParam lParam)
{
    return ResultAsFloat(static_cast<MsgResult>(lParam));
}

bool ValidIndex(TCustomBeam* b, MsgParam index)
{
    return index >= 0 && index < b->HoleCount();
}

MsgResult Ptr(const void* p)
{
    return reinterpret_cast<MsgResult>(p);
}

// A single-precision reply or the missing value.
MsgResult FloatOrMissing(TCustomBeam* b, float (TCustomBeam::*get)())
{
    // A beam that fails for an input it could not read (a value of its file refused, a load that
    // does not evaluate) has no reactions to give: the items taking them fail in turn.
    if (!b)
        return FloatMissingResult();
    const float v = (b->*get)(); // recalculates an edited beam first
    return b->InputUnread() ? FloatMissingResult() : FloatResult(v);
}

OtherItemReaction& otherReaction()
{
    static OtherItemReaction answer;
    return answer;
}

// A reaction of an item that is not a beam, or the missing value.
MsgResult OtherReaction(TItemList& items, Msg id, MsgParam wParam)
{
    TBaseItem* item = wParam >= 0 && wParam <= INT32_MAX ? items.ItemId(static_cast<int>(wParam)) : nullptr;
    double v = 0;
    if (item && otherReaction() && otherReaction()(*item, id, v))
        return FloatResult(static_cast<float>(v));
    return FloatMissingResult();
}

} // namespace

void SetOtherItemReaction(OtherItemReaction answer)
{
    otherReaction() = std::move(answer);
}

const std::vector<Msg>& BeamMessageIds()
{
    static const std::vector<Msg> ids{
        Msg::wmGetBeamData,
        Msg::wmGetItemSteelSection,
        Msg::wmGetBeamLoadList,
        Msg::wmGetBeamLoadNotes,
        Msg::wmGetBeamLoadCount,
        Msg::wmGetBeamSpan,
        Msg::wmSetBeamSpan,
        Msg::wmGetBeamLHCantLen,
        Msg::wmGetBeamRHCantLen,
        Msg::wmGetBeamLocation,
        Msg::wmSetBeamLocation,
        Msg::wmGetBeamAutoOW,
        Msg::wmSetBeamAutoOW,
        Msg::wmGetBeamPrintBMSFDiag,
        Msg::wmSetPrintBMSFDiagram,
        Msg::wmGetBeamPrintLoadDiag,
        Msg::wmSetPrintLoadDiagram,
        Msg::wmInsertBeamDispLines,
        Msg::wmGetBeamPointLoadCount,
        Msg::wmGetBeamPointLoadPercent,
        Msg::wmGetBeamPointLoadPos,
        Msg::wmGetBMat,
        Msg::wmGetDesignBMat,
        Msg::wmGetDesignSFat,
        Msg::wmGetChartBMat,
        Msg::wmGetChartSFat,
        Msg::wmGetItemR1Total,
        Msg::wmGetItemR1Dead,
        Msg::wmGetItemR1Live,
        Msg::wmGetItemR2Total,
        Msg::wmGetItemR2Dead,
        Msg::wmGetItemR2Live,
        Msg::wmGetBeamR1FactMin,
        Msg::wmGetBeamR2FactMin,
        Msg::wmGetItemR1ByDur,
        Msg::wmGetItemR2ByDur,
        Msg::wmGetBearingDeadLive,
        Msg::wmGetOpeningCount,
        Msg::wmGetOpeningList,
        Msg::wmGetOpeningPosData,
        Msg::wmGetOpeningFailMsg,
        Msg::wmGetBeamOpenings,
        Msg::wmAddBeamOpening,
        Msg::wmDeleteBeamOpening,
        Msg::wmMoveBeamOpening,
        Msg::wmGetOpeningsAddDiag,
        Msg::wmGetOpeningsAddIntroNotes,
        Msg::wmSetOpeningPrintDiag,
        Msg::wmSetOpeningFullNotes,
        Msg::wmGetBeamSteelData,
        Msg::wmGetBeamRestCond,
        Msg::wmGetBeamNoOfSecs,
        Msg::wmSetNoOfSecs,
        Msg::wmGetBeamSectionDepth,
        Msg::wmGetBeamSectionWidth,
        Msg::wmGetBeamBearings,
        Msg::wmBeamAutoSelect,
        Msg::wmSetSpliceType,
        Msg::wmGetBeamFailMsg,
        Msg::wmPrintBMSFDiagram,
        Msg::wmPrintOpeningDiagram,
        Msg::wmGetLoadDiagJPEG,
        Msg::wmGetBMSFDiagJPEG,
        Msg::wmGetBeamOpeningsJPEG,
    };
    return ids;
}

MsgResult BeamMessage(TItemList& items, Msg id, MsgParam wParam, MsgParam lParam)
{
    TCustomBeam* b = BeamOf(items, wParam);
    switch (id) {
    // ---- load list, span, location and flags ----
    case Msg::wmGetBeamData:
        return b ? Ptr(&b->GetBeamData()) : 0;
    case Msg::wmGetBeamLoadList:
        return b ? Ptr(&b->Loads()) : 0;
    case Msg::wmGetBeamLoadNotes:
        return b ? Ptr(&b->Loads().Notes()) : 0;
    case Msg::wmGetBeamLoadCount:
        return b ? b->Loads().Count() : 0;
    case Msg::wmGetBeamSpan:
        return b ? FloatResult(b->GetSpan()) : 0;
    case Msg::wmSetBeamSpan:
        if (!b)
            return -1;
        b->Loads().SetSpan(ArgFloat(lParam));
        b->AcceptFileValue(QStringLiteral("L:")); // a span given now replaces one refused in the file
        return lParam;
    case Msg::wmGetBeamLHCantLen:
        return b ? FloatResult(b->LHCantLen()) : -1;
    case Msg::wmGetBeamRHCantLen:
        return b ? FloatResult(b->RHCantLen()) : -1;
    case Msg::wmGetBeamLocation:
        if (!b)
            return -1;
        SetMsgStr(b->GetLocation());
        return 0;
    case Msg::wmSetBeamLocation: {
        if (!b)
            return -1;
        QString text;
        TakeMsgStr(text);
        b->SetLocation(text);
        b->AcceptFileValue(QStringLiteral("lj")); // a location given now replaces one refused in the file
        return 0;
    }
    case Msg::wmGetBeamAutoOW:
        return b && b->GetAutoOW() ? 1 : 0;
    case Msg::wmGetBeamPrintBMSFDiag:
        return b && b->GetPrintBMSFDiagram() ? 1 : 0;
    case Msg::wmGetBeamPrintLoadDiag:
        return b && b->GetPrintLoadDiagram() ? 1 : 0;
    case Msg::wmSetBeamAutoOW:
    case Msg::wmSetPrintBMSFDiagram:
    case Msg::wmSetPrintLoadDiagram: {
        if (!b)
            return 0;
        const bool v = lParam != 0;
        bool changed = false;
        if (id == Msg::wmSetBeamAutoOW) {
            changed = b->GetAutoOW() != v;
            b->SetAutoOW(v);
            b->AcceptFileValue(QStringLiteral("lg")); // options given now replace any refused in the file
        } else if (id == Msg::wmSetPrintBMSFDiagram) {
            changed = b->GetPrintBMSFDiagram() != v;
            b->SetPrintBMSFDiagram(v);
        } else {
            changed = b->GetPrintLoadDiagram() != v;
            b->SetPrintLoadDiagram(v);
        }
        if (changed)
            b->SetEdited(true);
        return 0;
    }
    case Msg::wmInsertBeamDispLines: {
        auto* list = reinterpret_cast<QStringList*>(lParam);
        if (!b || !list)
            return 0;
        for (qsizetype i = b->DispLines.size() - 1; i >= 0; --i)
            list->insert(0, b->DispLines[i]);
        return 0;
    }

    // ---- point loads, moments, shears and reactions ----
    case Msg::wmGetBeamPointLoadCount:
        return b ? b->PLCount() : 0;
    case Msg::wmGetBeamPointLoadPercent:
        return b ? FloatResult(b->PLpercent()) : 0;
    case Msg::wmGetBeamPointLoadPos:
        if (!b || lParam < 1 || lParam > INT32_MAX)
            return 0;
        return FloatResult(b->PLPosition(static_cast<int>(lParam)));
    case Msg::wmGetBMat:
        if (!b)
            return 0;
        try {
            return FloatResult(b->BMat(loAll, kAllDurs, eqNoFactor, ArgFloat(lParam)));
        } catch (const std::exception& e) {
            ShowTaskMessage(QStringLiteral("Error"),
                            QStringLiteral("MainWin wmGetBMat error: ") + QString::fromUtf8(e.what()));
            return 0;
        }
    case Msg::wmGetDesignBMat:
        return b ? FloatResult(b->DesignBMat(ArgFloat(lParam))) : 0;
    case Msg::wmGetDesignSFat:
        return b ? FloatResult(b->SFat(ArgFloat(lParam))) : 0;
    case Msg::wmGetChartBMat:
        return b ? FloatResult(b->ChartBMat(ArgFloat(lParam))) : 0;
    case Msg::wmGetChartSFat:
        return b ? FloatResult(b->ChartSFat(ArgFloat(lParam))) : 0;

    // ---- pictures: a new picture owned by the caller ----
    case Msg::wmGetLoadDiagJPEG:
    case Msg::wmGetBMSFDiagJPEG:
    case Msg::wmGetBeamOpeningsJPEG: {
        if (!b)
            return 0;
        const int image = id == Msg::wmGetLoadDiagJPEG ? 1 : id == Msg::wmGetBMSFDiagJPEG ? 2 : 4;
        return ObjectResult(b->JPEG(image, PictureSizeOf(lParam)).release());
    }
    case Msg::wmGetItemR1Total:
        return b ? FloatOrMissing(b, &TCustomBeam::R1FactMax) : OtherReaction(items, id, wParam);
    case Msg::wmGetItemR2Total:
        return b ? FloatOrMissing(b, &TCustomBeam::R2FactMax) : OtherReaction(items, id, wParam);
    case Msg::wmGetItemR1Dead:
        return b ? FloatOrMissing(b, &TCustomBeam::R1UnfAllDeadLoads) : OtherReaction(items, id, wParam);
    case Msg::wmGetItemR2Dead:
        return b ? FloatOrMissing(b, &TCustomBeam::R2UnfAllDeadLoads) : OtherReaction(items, id, wParam);
    case Msg::wmGetItemR1Live:
        return b ? FloatOrMissing(b, &TCustomBeam::R1UnfAllLiveLoads) : OtherReaction(items, id, wParam);
    case Msg::wmGetItemR2Live:
        return b ? FloatOrMissing(b, &TCustomBeam::R2UnfAllLiveLoads) : OtherReaction(items, id, wParam);
    case Msg::wmGetBeamR1FactMin:
        return FloatOrMissing(b, &TCustomBeam::R1FactMin);
    case Msg::wmGetBeamR2FactMin:
        return FloatOrMissing(b, &TCustomBeam::R2FactMin);
    case Msg::wmGetItemR1ByDur:
    case Msg::wmGetItemR2ByDur: {
        auto* values = reinterpret_cast<TDurValueArray*>(lParam);
        TBaseItem* item =
            wParam >= 0 && wParam <= INT32_MAX ? items.ItemId(static_cast<int>(wParam)) : nullptr;
        if (!item || !values)
            return 0;
        for (TLoadDur d : {duDead, duLive, duTotal, duBF})
            values->SetDurVal(d, 0.0f);
        const int reactNo = id == Msg::wmGetItemR1ByDur ? 1 : 2;
        if (b)
            b->FillReacts(reactNo, *values);
        else if (reactNo == 1 && item->What() == whStlCol)
            if (auto* calc = dynamic_cast<TCalcItem*>(item))
                calc->FillReacts(1, *values);
        return 0;
    }
    case Msg::wmGetBearingDeadLive:
        return 1;

    // ---- web openings ----
    case Msg::wmGetOpeningCount:
        return b ? b->HoleCount() : 0;
    case Msg::wmGetOpeningList:
        return b && b->HoleCount() > 0 ? Ptr(b->HoleList()) : 0;
    case Msg::wmGetOpeningPosData:
        return b && ValidIndex(b, lParam) ? Ptr(b->HolePosData(static_cast<int>(lParam))) : 0;
    case Msg::wmGetOpeningFailMsg:
        SetMsgStr(b && ValidIndex(b, lParam) ? b->GetHoleFailMsg(static_cast<int>(lParam)) : QString());
        return 0;
    case Msg::wmGetBeamOpenings: {
        auto* list = reinterpret_cast<QStringList*>(lParam);
        if (b && list) {
            list->clear();
            b->CopyHoleList(*list);
        }
        return 0;
    }
    case Msg::wmAddBeamOpening:
        if (b)
            b->AddHole();
        return 0;
    case Msg::wmDeleteBeamOpening:
        if (b && ValidIndex(b, lParam))
            b->DeleteHole(static_cast<int>(lParam));
        return 0;
    case Msg::wmMoveBeamOpening:
        if (b && lParam > 0 && b->HoleCount() >= 2 && ValidIndex(b, lParam))
            b->MoveHoleUp(static_cast<int>(lParam));
        return 0;
    case Msg::wmGetOpeningsAddDiag:
        return b && b->HoleCount() > 0 && b->GetAddDiag() ? 1 : 0;
    case Msg::wmGetOpeningsAddIntroNotes:
        return b && b->HoleCount() > 0 && b->GetAddIntroNotes() ? 1 : 0;
    case Msg::wmSetOpeningPrintDiag:
        if (b && b->HoleCount() > 0)
            b->SetAddDiag(lParam != 0);
        return 0;
    case Msg::wmSetOpeningFullNotes:
        if (b && b->HoleCount() > 0)
            b->SetAddIntroNotes(lParam != 0);
        return 0;

    // ---- printing ----
    case Msg::wmPrintBMSFDiagram:
        if (b) {
            try {
                b->PrintDiag(2);
            } catch (const std::exception& e) {
                ShowTaskMessage(QStringLiteral("Error"),
                                QStringLiteral("Error encountered when printing bending moment diagram\n") +
                                    QString::fromUtf8(e.what()));
            }
        }
        return 0;
    case Msg::wmPrintOpeningDiagram:
        if (b && (b->What() == whStlBeam || b->What() == whStlTimBeam)) {
            try {
                b->PrintDiag(3);
            } catch (const std::exception& e) {
                ShowTaskMessage(QStringLiteral("Error"),
                                QStringLiteral("Error encountered when printing beam opening diagram\n") +
                                    QString::fromUtf8(e.what()));
            }
        }
        return 0;

    // ---- steel beam data, section, bearings and splice ----
    case Msg::wmGetBeamFailMsg:
        SetMsgStr(b ? b->StlFailMsg() : QString());
        return 0;
    default:
        break;
    }
    TBeamSteelSide* s = SteelOf(items, wParam);
    switch (id) {
    case Msg::wmGetBeamSteelData:
        return s ? Ptr(s->SteelData()) : 0;
    case Msg::wmGetBeamRestCond:
        return s ? s->RestCond() : 0;
    case Msg::wmGetBeamNoOfSecs:
        return s ? s->NoOfSecs() : 0;
    case Msg::wmSetNoOfSecs:
        if (s && lParam >= 1 && lParam <= 3)
            s->SetNoOfSecs(static_cast<int>(lParam));
        return 0;
    case Msg::wmGetBeamSectionDepth:
    case Msg::wmGetBeamSectionWidth: {
        const TBaseStlSection* sec = s ? s->ThisStl() : nullptr;
        if (!sec)
            return 0;
        return FloatResult(BeamSectionDimension(sec, id == Msg::wmGetBeamSectionDepth));
    }
    case Msg::wmGetBeamBearings:
        return s ? Ptr(s->Bearings()) : 0;
    case Msg::wmGetItemSteelSection: // a steel beam's current section (null without one)
        return s ? Ptr(s->ThisStl()) : 0;
    case Msg::wmBeamAutoSelect:
        return s ? Ptr(s->AutoSelect()) : 0;
    case Msg::wmSetSpliceType:
        return s ? Ptr(s->SetSpliceType(static_cast<TSpliceType>(lParam & 0xFF))) : 0;
    default:
        return 0;
    }
}

void RegisterBeamMessages(MainLink& link, TItemList& items)
{
    for (Msg id : BeamMessageIds())
        link.setHandler(id, [&items, id](MsgParam w, MsgParam l) { return BeamMessage(items, id, w, l); });
}

double ItemListReactionSource::reaction(int item, int reactionNo, ReactionKind kind)
{
    TBaseItem* it = fItems.ItemId(item);
    return it ? ItemReaction(*it, reactionNo, kind) : std::nan("");
}

double ItemListReactionSource::factoredReaction(int item, int reactionNo, ReactionKind kind)
{
    TBaseItem* it = fItems.ItemId(item);
    return it ? ItemFactoredReaction(*it, reactionNo, kind) : std::nan("");
}

double ItemListReactionSource::leastFactoredReaction(int item, int reactionNo, ReactionKind kind)
{
    TBaseItem* it = fItems.ItemId(item);
    return it ? ItemFactoredReaction(*it, reactionNo, kind, true) : std::nan("");
}

namespace
{
OtherItemFactoredReaction g_otherFactored = nullptr;
}

void SetOtherItemFactoredReaction(OtherItemFactoredReaction answer)
{
    g_otherFactored = answer;
}

double ItemReaction(TBaseItem& item, int reactionNo, ReactionKind kind)
{
    auto* b = dynamic_cast<TCustomBeam*>(&item);
    if (!b) {
        const Msg id = ReactionMessage(reactionNo, kind);
        double v = 0;
        return otherReaction() && otherReaction()(item, id, v) ? v : std::nan("");
    }
    const ReactionLoads which = kind == ReactionKind::Dead   ? ReactionLoads::Dead
                                : kind == ReactionKind::Live ? ReactionLoads::Imposed
                                                             : ReactionLoads::All;
    const double v = b->ReactionGiven(reactionNo == 1 ? 1 : 2, which); // recalculates an edited beam
    // A beam that stopped at an input it could not read gives no reactions (as FloatOrMissing).
    return b->InputUnread() ? std::nan("") : v;
}

double ItemFactoredReaction(TBaseItem& item, int reactionNo, ReactionKind kind, bool least)
{
    auto* b = dynamic_cast<TCustomBeam*>(&item);
    if (!b)
        return g_otherFactored ? g_otherFactored(item, reactionNo, kind, least) : std::nan("");
    // Each part of the beam's loads at the factor that raises the reaction (lowers it, `least`):
    // recalculates an edited beam first.
    const ReactionLoads which = kind == ReactionKind::Dead   ? ReactionLoads::Dead
                                : kind == ReactionKind::Live ? ReactionLoads::Imposed
                                                             : ReactionLoads::All;
    const double v = b->FactoredReactionValue(reactionNo == 1 ? 1 : 2, which,
                                              least ? EnvelopeSide::Min : EnvelopeSide::Max);
    // A beam that stopped at an input it could not read gives no reactions (as FloatOrMissing).
    return b->InputUnread() ? std::nan("") : v;
}

ReactionItem ItemListReactionSource::itemKind(int item)
{
    const TBaseItem* it = fItems.ItemId(item);
    return it ? ReactionItemOfType(it->What()) : ReactionItem::None;
}

} // namespace vt
