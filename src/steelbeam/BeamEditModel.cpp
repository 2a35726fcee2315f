/*
 * Moves a beam's data between the project item and the editor's page fields, and decides when
 * unapplied edits are written, dropped or kept. Data comes from the item by messages to the main
 * program: a gather fills a page's fields from the item, a scatter checks the fields and writes
 * them back. Both work on the current itemId_, and the page's changed flag is cleared once the two
 * sides agree. Leaving a page, switching item and closing go through askPages, which asks about
 * the changed pages in a given order and stops at the first Cancel or refusal. After a write the
 * item is told it has changed, and Apply then gathers the loads, steel or bearings page again, so
 * the boxes show what the item now holds.
 */
#include "steelbeam/BeamEditModel.h"

#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/TypedNumber.h"
#include "core/UserPrompts.h"
#include "loads/BeamData.h"
#include "loads/BeamLoadList.h"
#include "project/CalcItem.h"
#include "project/FieldDomain.h"
#include "project/ItemList.h"
#include "project/MsgCalls.h"
#include "project/ProjectReader.h"
#include "steelbeam/BaseStlBeam.h"
#include "steelbeam/BeamEditChecks.h"
#include "steelbeam/BeamSteelData.h"
#include "steelbeam/Bearings.h"

#include <cmath>
#include <exception>

namespace vt
{
namespace
{

void warn(const QString& text)
{
    Prompts().messageDlgCentred(text, MsgDlgType::Warning, pbOk, 0);
}

// Used for exceptions and for a load the list will not take. Input the engineer can correct goes
// through warn instead.
void errorBox(const QString& text)
{
    TaskMessageArgs a;
    a.title = QStringLiteral("Error");
    a.text = text;
    a.icon = PromptIcon::Error;
    Prompts().taskMessage(a);
}

} // namespace

BeamEditModel::BeamEditModel()
{
    // The question every item editor asks about its unapplied changes.
    confirm_ = [](const QString& caption, const QString& message, int help) {
        return ConfirmChanges(caption, message, help);
    };
}

QString BeamEditModel::PageTitle(int page)
{
    switch (page) {
    case bpLoads:
        return QStringLiteral("BEAM LOADING");
    case bpSteel:
        return QStringLiteral("STEEL DESIGN PARAMETERS");
    case bpBearings:
        return QStringLiteral("STEEL BEARING DETAILS");
    case bpOpenings:
        return QStringLiteral("BEAM WEB OPENINGS");
    case bpSplices:
        return QStringLiteral("BEAM SPLICES");
    default:
        return {};
    }
}

QString BeamEditModel::ConfirmText(int page)
{
    switch (page) {
    case bpLoads:
        return QStringLiteral("Load data has changed");
    case bpSteel:
        return QStringLiteral("Steel design data has changed");
    case bpBearings:
        return QStringLiteral("Bearing data has changed");
    case bpOpenings:
        return QStringLiteral("Opening data has changed");
    case bpSplices:
        return QStringLiteral("Splice data has changed");
    default:
        return {};
    }
}

QString BeamEditModel::Caption() const
{
    return QStringLiteral("ITEM ") + QString::number(itemId_);
}

// For item 3 on the loads page this gives "ITEM 3: BEAM LOADING"; a page without a title leaves
// "ITEM 3: ".
QString BeamEditModel::PageCaption() const
{
    const QString title = PageTitle(page_);
    return title.isEmpty() ? Caption() + QStringLiteral(": ") : Caption() + QStringLiteral(": ") + title;
}

// A page number outside 0 .. kBeamEditPageCount - 1 counts as unchanged. The range is tested
// before the cast, since a negative number would become a huge index.
bool BeamEditModel::Changed(int page) const
{
    return page >= 0 && page < kBeamEditPageCount && changed_[static_cast<std::size_t>(page)];
}

void BeamEditModel::SetChanged(int page, bool value)
{
    if (page >= 0 && page < kBeamEditPageCount)
        changed_[static_cast<std::size_t>(page)] = value;
}

// With no confirm_ set the answer is No, so nothing is written without a question having been
// asked.
int BeamEditModel::confirmPage(int page)
{
    return confirm_ ? confirm_(Caption(), ConfirmText(page), 0) : mrNo;
}

// A page number that is none of the five gives false, which askPages takes as a page that could
// not be written, and so it stops.
bool BeamEditModel::scatter(int page)
{
    return page == bpLoads      ? LoadScatter()
           : page == bpSteel    ? StlScatter()
           : page == bpBearings ? StlBearScatter()
           : page == bpOpenings ? HoleScatter()
           : page == bpSplices  ? SpliceScatter()
                                : false;
}

bool BeamEditModel::gather(int page)
{
    return page == bpLoads      ? LoadGather()
           : page == bpSteel    ? StlGather()
           : page == bpBearings ? StlBearGather()
           : page == bpOpenings ? HoleGather()
           : page == bpSplices  ? SpliceGather()
                                : false;
}

// ---- loads page -------------------------------------------------------------------------------

bool BeamEditModel::LoadGather()
{
    SetChanged(bpLoads, false);
    if (itemId_ < 1)
        return false;
    // The fields are collected in a local f and moved into loads_ only at the end, so a missing
    // load list or an exception leaves the page's earlier contents whole rather than half
    // replaced.
    try {
        LoadPageFields f;
        f.Span = SpanBoxText(SendToMainFloat(Msg::wmGetBeamSpan, itemId_));
        SendToMainStr(Msg::wmGetBeamLocation, itemId_, f.Location);
        const auto kind = static_cast<TItemTypes>(SendToMain(Msg::wmGetItemType, itemId_));
        // The page knows two kinds only: a steel and timber beam is shown as a steel beam, and any
        // other type as loads only. The item's own type is not altered here.
        f.What = kind == whStlBeam || kind == whStlTimBeam ? whStlBeam : whLdOnlyBeam;
        f.PrintBMSFDiagram = SendToMain(Msg::wmGetBeamPrintBMSFDiag, itemId_) != 0;
        f.PrintLoadDiagram = SendToMain(Msg::wmGetBeamPrintLoadDiag, itemId_) != 0;
        f.AutoOW = SendToMain(Msg::wmGetBeamAutoOW, itemId_) != 0;
        const MsgResult notes = SendToMain(Msg::wmGetBeamLoadNotes, itemId_);
        // A reply of 0 or -1 means there is no object behind it. It must be tested before
        // ResultAsObject, whose pointer is dereferenced at once; the other gathers and scatters
        // follow the same rule.
        if (notes != 0 && notes != -1)
            f.Notes = *ResultAsObject<QStringList>(notes);
        TBeamLoadList* list = GetBeamLoadListById(itemId_);
        if (!list) {
            warn(QStringLiteral("Cannot find beam load buffer [%1]").arg(itemId_));
            if (closeRequest_)
                closeRequest_();
            return false;
        }
        f.Grid.Fill(*list);
        f.NoteFormat = list->NoteFormat();
        loads_ = std::move(f);
    } catch (const std::exception& e) {
        errorBox(QStringLiteral("Beam edit LoadGather error: ") + QString::fromUtf8(e.what()));
        return false;
    }
    SetChanged(bpLoads, false);
    return true;
}

// Works in two halves. First come the checks of span, location and load cells, then the trial
// list, and all of these can return without touching the item. Only after them are the span,
// texts, options and loads sent. Keep any new check that can refuse above the first wmSetBeamSpan,
// or a refused page would be partly applied.
bool BeamEditModel::LoadScatter()
{
    refusal_ = {};
    if (itemId_ < 1)
        return false;
    try {
        // The span is read strictly: a negative or unreadable span writes nothing.
        QString spanText = loads_.Span;
        double span = 0;
        // The check works on the copy spanText, so the warning can quote the text exactly as it
        // stands in loads_.Span. The span it yields is needed next, because the load cells are
        // checked against it.
        if (!CheckSpanText(spanText, &span)) {
            refusal_ = {bpLoads, QStringLiteral("span"), 0, 0, QStringLiteral("Span")};
            warn(SpanRefusalText(loads_.Span));
            return false;
        }
        // A location longer than its box takes is refused as the project file's reader refuses it.
        if (const QString why = FieldTextProblem(kLocationDomain, loads_.Location); !why.isEmpty()) {
            refusal_ = {bpLoads, QStringLiteral("location"), 0, 0, QStringLiteral("Location")};
            warn(QStringLiteral("Invalid value entered. ") +
                 TypedFieldMessage(QStringLiteral("Location"), loads_.Location, why));
            return false;
        }
        // A load cell that cannot be read applies nothing of the page: the message names its
        // row and column, and the editor puts the focus on it with the text kept.
        if (const LoadCellProblem p = loads_.Grid.FirstUnreadableCell(span, itemId_); p.row > 0) {
            refusal_ = {bpLoads, p.field, p.row, p.col, {}};
            warn(QStringLiteral("Invalid load entered. ") + p.Message());
            return false;
        }
        TBeamLoadList* list = GetBeamLoadListById(itemId_);
        const MsgResult notesReply = SendToMain(Msg::wmGetBeamLoadNotes, itemId_);
        if (!list) {
            warn(QStringLiteral("Cannot find beam load buffer [%1]").arg(itemId_));
            if (closeRequest_)
                closeRequest_();
            return false;
        }
        // The new loads are built first, on a list of the same span; the item's loads are replaced
        // only when every one of them was made.
        const std::vector<TBeamLoadRec> records = loads_.Grid.Records();
        {
            // The trial list has the owner and span the real loads will have, so that AddLoad
            // judges the records under the same conditions. It is discarded at the end of the
            // block; the records are added again to the item's list after ZapLoads.
            TBeamLoadList trial;
            trial.SetOwnerId(itemId_);
            trial.SetSpan(span);
            for (const TBeamLoadRec& rec : records)
                if (!trial.AddLoad(rec)) {
                    errorBox(QStringLiteral("LoadScatter error: load type ") + QString(rec.TypChr) +
                             QStringLiteral(" not known"));
                    return false;
                }
        }
        // Own weight counts as on when either the box is ticked or the grid has a row for it.
        // loads_.AutoOW is set to the result further down, so the box agrees with the item after a
        // write.
        const bool autoOW = loads_.AutoOW || loads_.Grid.HasOwnWeightRow();
        SendToMain(Msg::wmSetBeamSpan, itemId_, FloatResult(static_cast<float>(span)));
        SendStrToMain(Msg::wmSetBeamLocation, itemId_, loads_.Location);
        if (notesReply != 0 && notesReply != -1)
            *ResultAsObject<QStringList>(notesReply) = loads_.Notes;
        list->SetNoteFormat(loads_.NoteFormat);
        // The notes format given here replaces one refused in the project file.
        if (auto* item = dynamic_cast<TCalcItem*>(GetItemList().ItemId(itemId_)))
            item->AcceptFileValue(QStringLiteral("ln"));
        SendToMain(Msg::wmSetPrintLoadDiagram, itemId_, loads_.PrintLoadDiagram ? 1 : 0);
        SendToMain(Msg::wmSetPrintBMSFDiagram, itemId_, loads_.PrintBMSFDiagram ? 1 : 0);
        // Load lines of the project file that could not be read are replaced by the loads
        // entered: said once, so that they are not lost unseen.
        int unread = 0;
        // Two sources are added up: lines kept on the list itself and unread lines attached to
        // single loads. Kept groups of 3 and 1 lines and one load with 2 give 3 + 1 + 2 = 6. The
        // count has to come before ZapLoads, which removes the loads that carry the second kind.
        for (const TKeptLoadLines& k : list->KeptLines())
            unread += static_cast<int>(k.lines.size());
        for (int i = 0; i < list->Count(); ++i)
            unread += static_cast<int>(list->Load(i)->Data().UnreadLines.size());
        if (unread > 0)
            warn(QStringLiteral("%1 load line(s) of the project file that could not be read are replaced by "
                                "the loads entered.")
                     .arg(unread));
        list->ZapLoads();
        for (const TBeamLoadRec& rec : records)
            list->AddLoad(rec);
        list->SetEdited(true);
        loads_.AutoOW = autoOW;
        SendToMain(Msg::wmSetBeamAutoOW, itemId_, autoOW ? 1 : 0);
        SetChanged(bpLoads, false);
        PostToMain(Msg::wmPrjMgrUpdate);
        return true;
    } catch (const std::exception& e) {
        errorBox(QStringLiteral("LoadScatter error: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

// ---- steel page -------------------------------------------------------------------------------

bool BeamEditModel::StlGather()
{
    // hasSteel_ stays false unless the whole gather succeeds. StlScatter tests it, so fields that
    // were never filled from this item cannot be written over its steel data.
    hasSteel_ = false;
    SetChanged(bpSteel, false);
    if (itemId_ < 1)
        return false;
    try {
        const MsgResult r = SendToMain(Msg::wmGetBeamSteelData, itemId_);
        if (r == 0 || r == -1) {
            Prompts().messageDlgCentred(QStringLiteral("Could not collect steel data ") +
                                            QString::number(itemId_),
                                        MsgDlgType::Information, pbOk, 0);
            return false;
        }
        StlGatherFields(*ResultAsObject<TBeamSteelData>(r), steel_);
        steel_.NotDesigned = itemNotDesigned();
        hasSteel_ = true;
    } catch (const std::exception& e) {
        errorBox(QStringLiteral("Beam edit StlGather error: ") + QString::fromUtf8(e.what()));
        return false;
    }
    SetChanged(bpSteel, false);
    return true;
}

// Returns true when the field is refused, the opposite sense to the scatters, so callers write "if
// (refuseField(...)) return false". It also records the page and field in refusal_, which the
// scatters empty on entry so that an earlier refusal does not linger.
bool BeamEditModel::refuseField(int page, const PageFieldProblem& p)
{
    if (!p.Refused())
        return false;
    refusal_ = {page, p.field, 0, 0, p.key};
    warn(QStringLiteral("Invalid value entered. ") + p.Message());
    return true;
}

QString BeamEditModel::itemSectionName() const
{
    QString name;
    if (itemId_ >= 1)
        SendToMainStr(Msg::wmGetItemSectionName, itemId_, name);
    return name;
}

// Whether the beam is designed is read from its section name, which equals NotDesignedName() when
// it is not. No separate flag is consulted.
bool BeamEditModel::itemNotDesigned() const
{
    return itemSectionName() == TBaseStlBeam::NotDesignedName();
}

// Returns 0 for no item or for a span that is not a finite number. The steel page's checks take 0
// as "span not known" and then do not test positions against it.
double BeamEditModel::itemSpan() const
{
    const double span = itemId_ >= 1 ? SendToMainFloat(Msg::wmGetBeamSpan, itemId_) : 0.0;
    return std::isfinite(span) ? span : 0.0;
}

bool BeamEditModel::StlScatter()
{
    refusal_ = {};
    // A field that cannot be read applies nothing of the page.
    if (refuseField(bpSteel, FirstSteelFieldProblem(steel_, itemSpan())))
        return false;
    const MsgResult r = itemId_ >= 1 && hasSteel_ ? SendToMain(Msg::wmGetBeamSteelData, itemId_) : 0;
    if (r == 0 || r == -1) {
        Prompts().messageDlgCentred(QStringLiteral("Cannot scatter"), MsgDlgType::Information, pbOk, 0);
        return false;
    }
    try {
        auto* data = ResultAsObject<TBeamSteelData>(r);
        // The fields are written to a copy first. If StlScatterFields throws, the item's data is
        // still as it was, because it is assigned only from a finished copy.
        TBeamSteelData copy;
        copy.Assign(*data);
        QString flash;
        StlScatterFields(steel_, copy, &flash);
        data->Assign(copy);
        data->Refused.Clear(); // the page's values replace any the file held that could not be read
        data->MakeDefault();
        // The notice is shown only after the data has been stored. An empty flash means
        // StlScatterFields had nothing to tell.
        if (!flash.isEmpty())
            Prompts().flashMessage(QStringLiteral("Effective length"), flash, 0);
    } catch (const std::exception& e) {
        errorBox(QStringLiteral("Beam edit StlScatter error: ") + QString::fromUtf8(e.what()));
        return false;
    }
    SetChanged(bpSteel, false);
    return true;
}

// ---- bearings page ----------------------------------------------------------------------------

bool BeamEditModel::StlBearGather()
{
    SetChanged(bpBearings, false);
    if (itemId_ < 1)
        return false;
    // Only a steel beam has bearings; with none the page shows nothing more.
    const MsgResult r = SendToMain(Msg::wmGetBeamBearings, itemId_);
    if (r == 0 || r == -1)
        return false;
    // SectionText is carried across the reset, which would otherwise blank it; the other fields
    // start from their defaults before the item's values are put in.
    const QString section = bear_.SectionText;
    bear_ = BearingPageFields{};
    bear_.SectionText = section;
    BearGatherFields(ResultAsObject<TBearings>(r)->Data, bear_);
    SetChanged(bpBearings, false);
    return true;
}

bool BeamEditModel::StlBearScatter()
{
    refusal_ = {};
    if (refuseField(bpBearings, FirstBearingFieldProblem(bear_, itemId_)))
        return false;
    const MsgResult r = itemId_ >= 1 ? SendToMain(Msg::wmGetBeamBearings, itemId_) : 0;
    if (r == 0 || r == -1)
        return false;
    auto* b = ResultAsObject<TBearings>(r);
    BearScatterFields(bear_, b->Data);
    b->Data.Refused.Clear(); // the page's values replace any the file held that could not be read
    b->Data.MakeDefault();
    SetChanged(bpBearings, false);
    return true;
}

// Resets one end (1 or 2), runs the bearing calculation with the page's values and puts the sizes
// found into the boxes. The beam's own bearings are only read, so the result reaches the item
// through a later Apply. The page is marked changed as soon as the end is reset, because the boxes
// already differ from the item even if a field is then refused.
bool BeamEditModel::RecalcBearingEnd(int end)
{
    refusal_ = {};
    ResetBearingEnd(bear_, end);
    SetChanged(bpBearings, true);
    if (refuseField(bpBearings, FirstBearingFieldProblem(bear_, itemId_)))
        return false;
    const MsgResult r = itemId_ >= 1 ? SendToMain(Msg::wmGetBeamBearings, itemId_) : 0;
    if (r == 0 || r == -1)
        return false;
    // The calculation on a copy of the beam's bearings with the page's values.
    const auto* beamBearings = ResultAsObject<TBearings>(r);
    // A full copy is needed, not just the page's fields: Redo runs on the beam's bearing data with
    // the page's values laid over it.
    TBearings trial(btSteel, itemId_);
    trial.Assign(*beamBearings);
    BearScatterFields(bear_, trial.Data);
    trial.Data.Refused.Clear();
    trial.Redo();
    BearingPageFields found;
    BearGatherFields(trial.Data, found);
    BearingEndFields& e = bear_.at(end);
    const BearingEndFields& f = found.at(end);
    // The boxes take the sizes the calculation laid out (an end it could not lay out keeps 0, and
    // its sheet says why after Apply).
    const std::size_t i = end == 2 ? 1 : 0;
    e.Len = trial.Data.UsedLen[i];
    e.LenMin = f.LenMin;
    // The hint appears only when the length differs from the least one. With a least length of
    // 100, a length of 150 shows the hint and a length of 100 clears it.
    e.LenHint = e.Len != e.LenMin ? LengthResetHint(e.LenMin) : QString();
    e.Plate = trial.Data.UsedHt[i];
    if (e.Wid != trial.Data.UsedWid[i]) { // a width below the least the calculation takes is raised
        e.Wid = trial.Data.UsedWid[i];
        // The typed text belongs to the width just replaced. Left in place it would disagree with
        // Wid, and the page's checks read the text as typed.
        bear_.Typed.remove(BearingKey(end, "Wid"));
    }
    e.MinLenText = f.MinLenText;
    e.MinThkText = f.MinThkText;
    // What the boxes now hold is what the calculation took: nothing is taken otherwise.
    e.Taken.clear();
    // The other end's boxes keep what is typed in them; its least length follows the section.
    const int otherEnd = end == 1 ? 2 : 1;
    BearingEndFields& other = bear_.at(otherEnd);
    other.LenMin = found.at(otherEnd).LenMin;
    other.LenHint = other.Len != other.LenMin ? LengthResetHint(other.LenMin) : QString();
    SetChanged(bpBearings, true);
    return true;
}

// ---- frame rules ------------------------------------------------------------------------------

bool BeamEditModel::SetItemId(int id)
{
    const NoticePass notices; // one Apply tells each notice once
    if (id == itemId_)
        return true;
    if (itemId_ > 0) {
        // Every page with unapplied changes, in the closing order; Cancel, or a page that cannot
        // be written, keeps this item and its edits.
        bool written = false;
        // Answering No here only clears the page's flag without reading the page again, since the
        // fields are about to be filled from the new item.
        const bool asked = askPages({bpSteel, bpBearings, bpLoads, bpOpenings, bpSplices}, false, written);
        // Pages already written before a Cancel or a refusal stay written, so the old item is told
        // of them even when the switch itself is abandoned. This must also happen while itemId_ is
        // still the old number.
        if (written)
            SendToMain(Msg::wmItemChanged, itemId_);
        if (!asked)
            return false;
    }
    // The new number is set before the gathers because they all read itemId_. LoadGather comes
    // first since it sets loads_.What, which decides whether the steel pages are gathered at all.
    itemId_ = id;
    hole_ = OpeningPageFields{};
    splice_ = SplicePageFields{};
    hasSteel_ = false;
    failMsg_.clear();
    changed_ = {};
    LoadGather();
    if (loads_.What != whLdOnlyBeam) {
        StlGather();
        StlBearGather();
        SpliceGather();
    }
    SetChanged(bpLoads, false);
    // A beam whose span is zero or unreadable opens on the loads page, where the span is entered,
    // whatever initialPage_ asks for.
    const bool spanZero = ParseFloatSpan(loads_.Span) == 0.0;
    ShowPage(spanZero || loads_.What == whLdOnlyBeam ? bpLoads : initialPage_);
    return true;
}

// Zero stands for both a zero span and a text CheckSpanText refuses. That is enough to choose a
// page but not to validate input, which is why LoadScatter calls CheckSpanText itself.
double BeamEditModel::ParseFloatSpan(const QString& text)
{
    QString t = text;
    double v = 0;
    return CheckSpanText(t, &v) ? v : 0.0;
}

// Sets the page without asking about changes; ChangePage is the route that asks. A page not built,
// or a steel page of a loads-only beam, becomes the loads page, and openings or splices not
// offered become the steel page. Openings and splices are gathered on being shown, as their
// contents must be current at that moment.
void BeamEditModel::ShowPage(int page)
{
    page_ = PageBuilt(page) && (page == bpLoads || loads_.What != whLdOnlyBeam) ? page : bpLoads;
    if (page_ == bpOpenings) {
        if (!PageOffered(bpOpenings)) {
            page_ = bpSteel;
        } else {
            HoleGather();
            ShowHoleLimits();
        }
    } else if (page_ == bpSplices) {
        if (!PageOffered(bpSplices))
            page_ = bpSteel;
        else
            SpliceGather();
    }
}

bool BeamEditModel::ChangePage(int page)
{
    const NoticePass notices; // one Apply tells each notice once
    if (page == page_)
        return true;
    if (loads_.What == whLdOnlyBeam && page != bpLoads) {
        Prompts().flashMessage(QStringLiteral("Change 'Loads only' to 'Steel beam'"),
                               QStringLiteral("to access other tabs"), 0);
        return false;
    }
    if (!PageBuilt(page))
        return false;
    // Openings and splices are designed only in a single symmetric I-section: the steel page
    // instead, unless a beam of two or three members holds what the page removes.
    const int asked = page;
    const bool refused = (page == bpOpenings || page == bpSplices) && !PageOffered(page);
    if (refused)
        page = bpSteel;
    auto refuse = [this, asked] { asked == bpSplices ? refuseSplices() : refuseOpenings(); };
    // Already on the steel page, the redirect leads nowhere: the message is given and the engineer
    // is not asked about unapplied changes.
    if (page == page_) {
        refuse();
        return false;
    }
    bool written = false;
    const bool left = askPages({bpLoads, bpSteel, bpBearings, bpOpenings, bpSplices}, true, written);
    if (written)
        SendToMain(Msg::wmItemChanged, itemId_);
    if (!left)
        return false;
    page_ = page;
    gather(page);
    if (page == bpOpenings || page == bpSplices)
        ShowHoleLimits();
    SendToMain(Msg::wmShowItem, itemId_, page);
    // The editor has moved to the steel page by now, yet the answer is false because the page
    // asked for was not reached. From the bearings page, openings not offered means: changes asked
    // about, steel page shown, message given, false returned.
    if (refused) {
        refuse();
        return false;
    }
    return true;
}

bool BeamEditModel::Apply()
{
    const NoticePass notices; // one Apply tells each notice once
    if (itemId_ < 1 || !PageBuilt(page_))
        return false;
    if (page_ == bpLoads) {
        if (!LoadScatter())
            return false;
        // The order matters: the item is told of the change first, then the page is gathered, so
        // the boxes show values after recalculation. The steel and bearings branches do the same
        // and then fetch the fail message, which would otherwise belong to the previous state.
        SendToMain(Msg::wmItemChanged, itemId_);
        LoadGather();
    } else if (page_ == bpOpenings) {
        if (!HoleApply())
            return false;
    } else if (page_ == bpSplices) {
        if (!SpliceApply())
            return false;
    } else if (page_ == bpBearings) {
        if (!StlBearScatter())
            return false;
        SendToMain(Msg::wmItemChanged, itemId_);
        StlBearGather();
        SendToMainStr(Msg::wmGetBeamFailMsg, itemId_, failMsg_);
    } else {
        if (!StlScatter())
            return false;
        SendToMain(Msg::wmItemChanged, itemId_);
        StlGather();
        SendToMainStr(Msg::wmGetBeamFailMsg, itemId_, failMsg_);
    }
    PostToMain(Msg::wmProjectChanged);
    PostToMain(Msg::wmPrjMgrUpdate);
    return true;
}

// Options are bits in one number. With 5 set, adding 2 stores 7; adding 4 stores nothing, as that
// bit is already there.
void BeamEditModel::addPrintOption(int option)
{
    const int options = ItemPrtPrjOps(itemId_);
    if (!(options & option))
        SetItemPrtPrjOps(itemId_, options | option);
}

// Drops the edits of the current page only, by reading it again from the item. Other pages with
// unapplied changes keep them.
void BeamEditModel::Undo()
{
    gather(page_);
}

// Asks about the changed pages in the order given; unchanged ones are passed over. Returns false
// at the first Cancel or failed write, leaving that page and the later ones flagged. written tells
// the caller that at least one page reached the item, which can be true along with a false result:
// Yes to steel and then Cancel on bearings gives written true and false returned.
bool BeamEditModel::askPages(std::initializer_list<int> order, bool regather, bool& written)
{
    for (int page : order) {
        if (!Changed(page))
            continue;
        const int answer = confirmPage(page);
        if (answer == mrCancel)
            return false;
        if (answer == mrYes) {
            // A page that cannot be written stops here: its refusal names the field.
            if (!scatter(page))
                return false;
            written = true;
        } else if (regather) {
            // When the editor stays on the same item, No must also take the rejected edits out of
            // the fields. Clearing the flag alone would leave them on the page, looking as if they
            // had been applied.
            gather(page);
        }
        SetChanged(page, false);
    }
    return true;
}

bool BeamEditModel::CloseQuery()
{
    const NoticePass notices; // one Apply tells each notice once
    bool written = false;
    const bool asked = askPages({bpSteel, bpBearings, bpLoads, bpOpenings, bpSplices}, false, written);
    // The pages written are recalculated even when a later one keeps the editor open.
    if (written)
        PostToMain(Msg::wmItemChanged, itemId_);
    return asked;
}

// Only looks at the flags: unlike CloseQuery it asks nothing and writes nothing.
bool BeamEditModel::CanClose() const
{
    return !Changed(bpLoads) && !Changed(bpSteel) && !Changed(bpBearings) && !Changed(bpOpenings) &&
           !Changed(bpSplices);
}

// Takes effect on the item at once, without waiting for Apply. The comparison is with the kind
// shown, so for a steel and timber beam, shown as steel, choosing steel beam returns early and
// leaves the item's type alone.
void BeamEditModel::SetKind(TItemTypes kind)
{
    if (itemId_ < 1 || kind == loads_.What)
        return;
    loads_.What = kind;
    SendToMain(Msg::wmSetItemType, itemId_, kind);
    SendToMain(Msg::wmShowItem, itemId_, kind == whStlBeam ? 2 : 0);
    if (kind == whStlBeam) {
        StlGather();
        StlBearGather();
        SpliceGather();
    } else {
        // Turning to loads only drops unapplied edits of the steel pages without a question. Their
        // flags have to be cleared, or CanClose would report changes on pages that ChangePage no
        // longer lets the engineer open.
        hasSteel_ = false;
        SetChanged(bpSteel, false);
        SetChanged(bpBearings, false);
        SetChanged(bpOpenings, false);
        SetChanged(bpSplices, false);
        page_ = bpLoads;
    }
}

} // namespace vt
