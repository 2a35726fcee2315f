// The points where the steel beam calculation meets its bearings and its web checks at the
// supports: the bearings recalculated in the report pass (steelbeam/Bearings.h), the web bearing
// and buckling check of BS 5950-1:2000 4.5.2/4.5.3 (steelbeam/WebBearing.h) in every pass, and the
// references of the bearings' additional loads to other items.

#include "core/Evaluator.h"
#include "core/TextUtils.h"
#include "loads/BeamLoadList.h"
#include "loads/ReactionSource.h"
#include "project/StlSection.h"
#include "steelbeam/BeamEditChecks.h"
#include "steelbeam/Bearings.h"
#include "steelbeam/StlBeam.h"
#include "steelbeam/WebBearing.h"

#include <cmath>

namespace vt
{

namespace
{

// The four additional-load expressions of the bearings.
std::array<QString*, 4> addLoadExprs(TBearingData& d)
{
    return {&d.AddLoadDeadXP[0], &d.AddLoadLiveXP[0], &d.AddLoadDeadXP[1], &d.AddLoadLiveXP[1]};
}

} // namespace

void TBaseStlBeam::NoteUnreadBearingLoads()
{
    TBearingData& d = Bearings().Data;
    for (int end = 1; end <= 2; ++end) {
        const std::size_t i = TBearingData::idx(end);
        // (A masonry code that is not valid gives no masonry strength: only its bearing depends on it,
        // and that bearing alone is not designed, TBearings::Redo; the beam's own checks are made.)
        if (d.BTyp[i] == kBearNone || !d.IncAddLoad[i])
            continue;
        for (const bool dead : {true, false}) {
            const QString xp = (dead ? d.AddLoadDeadXP[i] : d.AddLoadLiveXP[i]).trimmed();
            QString reason;
            if (xp.isEmpty()) {
                continue;
            } else if (xp.startsWith(QLatin1Char('?'))) {
                reason = QStringLiteral("value marked \"?\" is not read: correct it");
                if (const QString refProblem = MarkedReactionRefProblem(xp); !refProblem.isEmpty())
                    reason += QStringLiteral(" (") + refProblem + QLatin1Char(')');
            } else if (const QString why =
                           xp.startsWith(QLatin1Char('#')) ? ReactionDurationProblem(xp, dead) : QString();
                       !why.isEmpty()) {
                reason = why;
            } else if (xp.startsWith(QLatin1Char('#'))) {
                QString ref = xp;
                const ReactionRefResult r = vt::ReactionRefValue(ref, OwnerId);
                if (!r.ok)
                    reason = QStringLiteral("not a reaction reference: ") + r.missing;
                else if (!std::isfinite(r.value))
                    reason = ReactionMissingText(xp, r.missing);
            } else {
                // Read as the bearings page reads it: its form, the evaluator, its range.
                reason = BearingAddLoadProblem(xp);
            }
            if (!reason.isEmpty())
                NoteUnreadInput(QStringLiteral("bearing R%1 additional %2 load \"%3\"")
                                    .arg(end)
                                    .arg(dead ? QStringLiteral("dead") : QStringLiteral("live"), xp),
                                reason);
        }
    }
}

void TBaseStlBeam::RedoBearings()
{
    TBearings& b = Bearings();
    // (A circular hollow section's padstone or plate is worked as the user's: TBearings::WorkedTypes.)
    b.Redo();
    if (!b.PrintLines.isEmpty() || !b.DispLines.isEmpty()) {
        DispLines += b.DispLines;
        PrintLines += b.PrintLines;
    }
    // Each failure by what failed on the sheet: a stress above the masonry's strength, or an end
    // not designed.
    if (b.fStressExceeded)
        AddFailMode(fmBearing);
    if (b.fNotDesigned)
        AddFailMode(fmBearingNotDesigned);
    // Not a failure of the member, but the engineer must see it: the beam is flagged.
    if (b.fEndLifts)
        AddFlagMode(fmUplift);
    // A check the program leaves undone (a reinforced padstone lower than its projection) flags
    // the beam too.
    if (b.fReinforcementUnchecked[0] || b.fReinforcementUnchecked[1])
        AddFlagMode(fmFurtherCheck);
}

bool TBaseStlBeam::RenumberBearingRefs(int OldId, int NewId)
{
    const QString oldRef = QStringLiteral("#") + QString::number(OldId) + QStringLiteral("R");
    const QString newRef = QStringLiteral("#") + QString::number(NewId) + QStringLiteral("R");
    auto exprs = addLoadExprs(Bearings().Data);
    bool found = false;
    for (QString* x : exprs)
        found = found || x->contains(oldRef);
    if (!found)
        return false;
    for (QString* x : exprs)
        *x = ReplaceAllStr(oldRef, newRef, *x);
    return true;
}

bool TBaseStlBeam::BearingsUseId(int OtherId)
{
    const QString ref = QStringLiteral("#") + QString::number(OtherId) + QStringLiteral("R");
    for (QString* x : addLoadExprs(Bearings().Data))
        if (x->contains(ref))
            return true;
    return false;
}

QString TBaseStlBeam::BearingSummaryLine(int BearNo)
{
    return fBearings ? fBearings->SummaryLine(BearNo) : QString();
}

void TStlBeam::WebBearingBuckling()
{
    // The stiff bearing the web needs, for a bearing width the program lays out; none until checked.
    Bearings().Data.WebStiffBearing = {0.0f, 0.0f};
    Bearings().Data.WebBearingWidth = {0.0f, 0.0f};
    TStlSection* sec = ThisStl();
    if (!sec || !Loads)
        return;
    WebCheckInput in;
    // The worst factored reactions of the load patterns.
    in.R1 = Loads->R1FactMax();
    in.R2 = Loads->R2FactMax();
    in.R1Least = Loads->R1FactMin();
    in.R2Least = Loads->R2FactMin();
    // Each reaction as its one figure on the beam's pages.
    const BeamFigureDecimals fig = BeamFiguresOf(*Loads, figurePages());
    in.reactDecimals = fig.worst;
    in.leastDecimals = fig.least;
    in.members = NoOfSecs();
    in.checkR1 = Data->WebCheckR1;
    in.checkR2 = Data->WebCheckR2;
    in.cantAtR1 = Loads->IsLHCantBeam();
    in.cantAtR2 = Loads->IsRHCantBeam();
    // How far the beam runs on past each support (mm): the web beyond a short cantilever's stiff
    // bearing is all the web there is.
    in.cantLen = {in.cantAtR1 ? static_cast<float>(Loads->LHCantLen() * 1000.0) : 0.0f,
                  in.cantAtR2 ? static_cast<float>(Loads->RHCantLen() * 1000.0) : 0.0f};
    in.isBeam = Loads->IsBeam();
    in.channelOrHollow = sec->IsChannel() || sec->IsHollow();
    in.t = sec->WebT;
    in.T = sec->FlangeT;
    in.r = sec->RootRad;
    in.d = sec->DBF;
    in.dOverT = sec->WebSR();
    in.pyw = static_cast<float>(sec->GetPy(Data->StlGrade));
    // A padstone or plate provides the part of its width along the beam under the beam's flange as
    // stiff bearing; a width the program lays out is made what the web needs (the bearings take b1
    // and that width from here).
    in.bearingProvided = {Bearings().ProvidedBearingWidth(1), Bearings().ProvidedBearingWidth(2)};
    const WebCheckResult r = vt::WebBearingBuckling(in, CheckAllRun());
    Bearings().Data.WebStiffBearing = r.b1At;
    Bearings().Data.WebBearingWidth = r.widthFor;
    if (r.checked) {
        fQAWebCapR1 = r.qaCapR1;
        fQAWebCapR2 = r.qaCapR2;
    }
    if (r.fails)
        AddFailMode(fmWebCapac);
    PrintLines += r.lines;
}

} // namespace vt
