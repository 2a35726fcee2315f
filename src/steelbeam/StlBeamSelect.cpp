// Section selection of a steel beam. Check mode: the chosen section with its own weight. Design
// mode: the catalogue walked in weight or depth order; the first section of the allowed types,
// flange widths and Advance rule that passes every check of the quick pass, each candidate tried
// with its own weight, is reported in full.
//
// Candidates are passed over without a calculation when their elastic modulus is below Zreq =
// M / (1.2 py) per member (4.2.5.2: Mc never exceeds 1.2 py Z, py the nominal strength of the
// grade). Before the walk M is the span moment without own weight, a lower bound for every
// section; once a candidate's own weight is on the beam, Zreq of that analysis rejects it at once.
//
// No dialog opens during the walk: the Advance flash messages, the S275 hollow section query and
// "No suitable section found" are collected and shown once after the report pass.

#include "steelbeam/StlBeam.h"

#include "steelbeam/BeamEditChecks.h"
#include "steelbeam/Bearings.h"
#include "steelbeam/WebOpening.h"
#include "steelbeam/WebOpeningLimits.h"

#include "core/Clock.h"
#include "core/Evaluator.h"
#include "core/MainLink.h"
#include "core/NumberText.h"
#include "core/TextUtils.h"
#include "loads/BeamData.h"
#include "loads/BeamLoadList.h"
#include "project/ProjectReader.h"
#include "project/SectionTypeStanding.h"
#include "project/SteelCatalogue.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vt
{

namespace
{

// The range of the factored moment at each splice position over every load pattern: the splice
// checks a moment that reverses there in both senses.
std::vector<TSpliceCalcItem::MomentRange> spliceMomentRanges(TBeamLoadList& loads,
                                                             std::initializer_list<float> positions)
{
    std::vector<TSpliceCalcItem::MomentRange> out;
    for (const float x : positions)
        if (x > 0.0f)
            out.push_back(
                {x, loads.EnvelopeBMat(x, EnvelopeSide::Max), loads.EnvelopeBMat(x, EnvelopeSide::Min)});
    return out;
}

} // namespace

namespace
{

// The S275 hollow section query is shown at most once in this time for one beam.
constexpr std::int64_t kHollowQueryIntervalMs = 20000;

const QString kNoSuitable = QStringLiteral("<e>No suitable section found");

// Nominal design strength of the grade for Zreq, N/mm2.
double nominalPy(TStlGrade grade)
{
    return grade == TStlGrade::S355 ? 355.0 : 275.0;
}

TStlSection* nextIn(const TStlSection* s, TStlOrder order)
{
    const TBaseStlSection* n = s->Next[std::size_t(order)];
    return n ? SectionAt(n->IdxNo()) : nullptr;
}

// Puts `lines` after the first line holding "<s>" (the section line); nothing when there is none.
void insertAfterSectionLine(QStringList& list, const QStringList& lines)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i).contains(QStringLiteral("<s>"))) {
            for (qsizetype k = lines.size(); k-- > 0;)
                list.insert(i + 1, lines.at(k));
            return;
        }
}

} // namespace

void TStlBeam::AutoSelect()
{
    NoteItemWorked(*this);
    SetEdited(false);
    IsNew = false;
    fNoneSuitable = false;
    fNoneSuitableWhy.clear();
    fNoneSuitableTypes.clear();
    fDesignRefused = false;
    if (auto* list = ResultAsObject<TBeamLoadList>(SendToMain(Msg::wmGetBeamLoadList, OwnerId, 0)))
        Loads = list;
    if (!Loads)
        throw TItemAssertion(QStringLiteral("TStlBeam.AutoSelect No loads!"), "VTSteelBeam", __LINE__);
    Chk = Data->SSort == TStlOrder::soCheck && Data->StlSecIdx() >= 0;
    if (Loads->Edited())
        Loads->RedoAll();
    // No section is tried against loads that are not all there.
    if (stopOnUnreadInputs() || stopOnMultiMemberRefusals()) {
        showNotices();
        return;
    }
    EvalParams();
    QString advNote;
    if (Chk) {
        TStlSection* sec = ThisStl();
        if (!sec) {
            // An index beyond the catalogue: nothing to check.
            ClearFailModes();
            DispLines.clear();
            PrintLines.clear();
            AddSpacedLine(QStringLiteral("<h>STEEL BEAM CALCULATION"));
            AddSpacedLine(QStringLiteral("<e>No section assigned"));
            AddFailMode(fmNoSection);
            AddLine(QStringLiteral("<\u00BD>"));
            AddLine(QStringLiteral("<e>") + FailMsg(0));
            showNotices();
            return;
        }
        // The own weight of the chosen section (only ever raised in a check).
        if (Loads->AutoOW())
            ownWeightOf(*sec, false);
    } else if (!selectSection(advNote)) {
        showNotices();
        return;
    }
    Recalc(true);
    if (!advNote.isEmpty()) {
        const QStringList lines{QString(), advNote};
        insertAfterSectionLine(PrintLines, lines);
        insertAfterSectionLine(DispLines, lines);
    }
    if (Splice && GetIfSpliced()) {
        // The splice's verdict is the beam's too: its caption, project-manager line and failure
        // text show a failing or flagged splice.
        Splice->SetMomentRanges(spliceMomentRanges(*Loads, {Splice->GetxPos1(), Splice->GetxPos2()}));
        Splice->Recalc(true);
        FailModes = TFailModes::fromBits(FailModes.bits() | Splice->FailModes.bits());
        FlagModes = TFailModes::fromBits(FlagModes.bits() | Splice->FlagModes.bits());
    } else if (!fKeptSpliceLines.isEmpty())
        AddSpacedLine(QStringLiteral("Splice not checked yet")); // kept as read, saved back
    // The report closes with every reason the member fails for, the splice's too.
    CloseWithFailLine();
}

namespace
{

// Flange widths: one member between MinW and MaxW; n members side by side span at least B (2n - 1)
// with their gaps and take B n of the width available.
bool WithinWidths(const TBeamSteelData& d, int members, const TStlSection& sec)
{
    const int n = members;
    const float b = sec.Width;
    if (n <= 1)
        return !(b < static_cast<float>(d.MinW) || b > static_cast<float>(d.MaxW));
    return !(b * static_cast<float>(2 * n - 1) < static_cast<float>(d.MinW) ||
             b * static_cast<float>(n) > static_cast<float>(d.MaxW));
}

// The widths as the reasons name them: " 0-140mm wide" (" ... wide for 2 members side by side").
QString WidthsText(const TBeamSteelData& d, int members)
{
    return QStringLiteral(" ") + QString::number(d.MinW) + QStringLiteral("-") + QString::number(d.MaxW) +
           QStringLiteral("mm wide") +
           (members > 1
                ? QStringLiteral(" for ") + QString::number(members) + QStringLiteral(" members side by side")
                : QString());
}

} // namespace

bool SectionAllowedFor(const TBeamSteelData& d, int members, const TStlSection& sec)
{
    if (!d.UseWhat.contains(sec.SecCode()) || !WithinWidths(d, members, sec))
        return false;
    if (sec.IsAdvance() && PRJInfo().UseAdvSteel == uAdvIgnore)
        return false;
    if (sec.NotMadeIn(d.StlGrade))
        return false;
    return true;
}

void TStlBeam::ownWeightOf(const TStlSection& sec, bool lowerToo, bool trial)
{
    // Only the own weight changes between sections: the other loads keep their evaluation.
    if (Loads->SetOWkgm(static_cast<double>(NoOfSecs()) * sec.Wt, lowerToo))
        Loads->RedoOwnWeight(!trial);
    // The buckling check works the segment moments of the section tried when it runs
    // (CheckSpanLTB), not for a section that fails before it.
}

bool TStlBeam::selectSection(QString& advNote)
{
    TBeamSteelData& d = *Data;
    TBeamLoadList& L = *Loads;
    if (d.SSort == TStlOrder::soCheck)
        d.SSort = TStlOrder::soWeight;
    const TStlOrder order = d.SSort;
    if (d.UseWhat.isEmpty())
        d.UseWhat = QStringLiteral("BC");
    const bool autoOW = L.AutoOW();
    const TUseAdvSteel adv = PRJInfo().UseAdvSteel;
    // The member count does not change during the search: asked once, not for every section.
    const int members = NoOfSecs();
    // What each allowed type gives in the grade, asked before any section is tried: where none gives
    // a section to try, that is said and nothing is tried.
    const std::vector<SectionTypeStanding> types =
        SectionTypeStandings(d.UseWhat, d.StlGrade, order, adv,
                             [&d, members](const TStlSection& s) { return WithinWidths(d, members, s); });
    if (!AnySectionsToTry(types)) {
        TaskMessageArgs box;
        box.title = QStringLiteral("No suitable section found");
        box.text = NoSectionTypeToTryLine(types, d.StlGrade) + QStringLiteral(" \n") +
                   SectionTypeReasonLines(types, d.StlGrade, order,
                                          QStringLiteral("no section") + WidthsText(d, members))
                       .join(QLatin1Char('\n'));
        box.footer = QStringLiteral("Item ") + QString::number(Id()) + QStringLiteral(": ") + L.Location();
        NoteNotice(box);
        // No section, so no own weight.
        if (autoOW)
            L.SetOWkgm(0.0, true);
        L.RedoOwnWeight();
        d.SetStlSecIdx(-1);
        noSectionReport(box.text);
        return false;
    }
    const double perZ = 1000.0 / (1.2 * nominalPy(d.StlGrade)) / members; // cm3 per kNm

    // Zreq of the span moment without own weight: no section below it can pass.
    // (The loads were evaluated by this recalculation; only the own weight's value changes here,
    // and anything else edited since makes this a full recalculation of the loads.)
    if (autoOW)
        L.SetOWkgm(0.0, true);
    L.RedoOwnWeight();
    // The span moment the bending check takes: its greatest sagging moment, or its greatest hogging
    // moment where the span is checked hogging and that is the larger.
    const auto spanCheckedBM = [&L] {
        const double sag = std::fabs(L.SpanMaxBM().LdValue);
        return L.SpanHoggingChecked() ? std::max(sag, std::fabs(L.SpanMaxHogBM().LdValue)) : sag;
    };
    const double zLow = spanCheckedBM() * perZ;

    // A lower bound of the span moment with a section's own weight w (kN/m, dead, over the whole
    // member): the moment at the place x0 of the greatest moment without it, M0 + w m(x0), where
    // m(x) = 1.4 x (L - x) / 2 - (c1^2 / 2)(1 - x / L) - (c2^2 / 2)(x / L) is the factored moment of
    // 1 kN/m on the span with the cantilevers' (lengths c1, c2) dead load at 1.0. A section whose
    // Z is below that bound fails Zreq once analysed and is passed over before.
    const TValPos m0 = L.SpanMaxBM();
    const double spanL = L.Span();
    const bool boundOW = autoOW && L.IsBeam() && spanL > 0.0 && std::isfinite(m0.LdValue);
    double mUnit = 0.0;
    if (boundOW) {
        const double x = m0.LdPos, c1 = L.LHCantLen(), c2 = L.RHCantLen();
        mUnit = 1.4 * x * (spanL - x) / 2.0 - c1 * c1 / 2.0 * (1.0 - x / spanL) - c2 * c2 / 2.0 * (x / spanL);
    }
    const auto failsZreqWithOwnWeight = [&](const TStlSection& s) {
        if (!boundOW)
            return false;
        const double w = TBeamLoadList::OWkNmOf(static_cast<double>(members) * s.Wt);
        // Less the most that the own weight's ends, placed to the millimetre, can change.
        const double slack = w * 0.002 * (L.LHCantLen() + L.RHCantLen() + 1.0);
        const double low = (std::fabs(m0.LdValue + w * mUnit) - slack) * perZ;
        return low > s.ZMajor * (1.0 + 1e-9);
    };

    // The imposed-load deflection of the span does not change with the own weight (a dead load),
    // but for the rounding to 0.01 that a dead-load deflection above 1 brings: a section that
    // fails the span's limit even with the imposed deflection 0.006 smaller fails whatever else
    // it does, and is passed over without an analysis.
    float liveMin = 0;
    double spanLimit = 0;
    if ((L.IsBeam() && !L.IsLHCantBeam() && !L.IsRHCantBeam()) ||
        (!L.IsCantOnly() && L.IsBeam() && L.IsCantBeam())) {
        const std::optional<double> a = DeflectionLimitMm(d.SpanMaxDefXP, static_cast<float>(L.Span()));
        liveMin = static_cast<float>(std::fabs(L.SpanDefLive()) - 0.006);
        if (a && *a > 0 && liveMin > 0)
            spanLimit = *a;
    }
    const auto tooFlexible = [&](const TStlSection& s) {
        if (spanLimit <= 0)
            return false;
        const float EI = static_cast<float>(members) * s.IMajor * 205000.0f / 100000.0f;
        const float dL = 1000.0f * liveMin / EI;
        return std::isfinite(dL) && !(spanLimit >= static_cast<double>(dL));
    };

    TStlSection* passed = nullptr;
    TStlSection* advSkipped = nullptr; // the last passing Advance section skipped
    // The sections of the walk that pass every check of the member but not the web openings (the
    // openings, not the criteria, then stop the search): opening by opening, why the first of them
    // does not take it, kept while no later one takes it either; and the first one's reasons for
    // every opening it does not take.
    std::vector<QString> openingsStop;
    std::vector<QString> firstStop;
    {
        EvalNoDialogScope noDialog;
        for (TStlSection* s = SteelCatalogue().FirstSec(order); s; s = nextIn(s, order)) {
            if (zLow > s->ZMajor || !SectionAllowedFor(d, members, *s) || tooFlexible(*s) ||
                failsZreqWithOwnWeight(*s))
                continue;
            d.SetStlSecIdx(s->IdxNo());
            if (autoOW) {
                ownWeightOf(*s, true, true);
                if (!(spanCheckedBM() * perZ <= s->ZMajor))
                    continue;
            }
            // A section that cannot take the web openings as typed fails with them, and is passed over.
            if (!Recalc(false)) {
                const std::vector<QString> why = openingsAloneFail(*s);
                if (!why.empty() && firstStop.empty()) {
                    firstStop = why;
                    openingsStop = why;
                } else if (why.size() == openingsStop.size()) {
                    for (std::size_t i = 0; i < why.size(); ++i)
                        if (why[i].isEmpty())
                            openingsStop[i].clear(); // a section that carries the loads takes it
                }
                continue;
            }
            if (s->IsAdvance() && adv == uAdvFlag) {
                advNote = QStringLiteral("<n>Non BS4 Advance section ") + s->LongName() +
                          QStringLiteral(" would also be suitable");
                NoteFlash(QStringLiteral("Beam ") + QString::number(Id()),
                          QStringLiteral("Advance section ") + s->LongName() + QStringLiteral(" skipped"),
                          1000);
                advSkipped = s;
                continue;
            }
            passed = s;
            break;
        }
    }

    TStlSection* chosen = passed ? passed : advSkipped;
    if (!chosen) {
        // Nothing passes: the heaviest section allowed is reported with its failures.
        for (TStlSection* s = SteelCatalogue().FirstSec(order); s; s = nextIn(s, order))
            if (SectionAllowedFor(d, members, *s) && (!chosen || s->Wt >= chosen->Wt))
                chosen = s;
        TaskMessageArgs box;
        box.title = QStringLiteral("No suitable section found");
        // An opening no beam takes (one that runs past a support), or openings that stop every
        // section carrying the loads, are named; otherwise the criteria are.
        const QStringList outside = openingsOutsideSpan();
        if (!outside.isEmpty()) {
            fNoneSuitableWhy = outside;
            box.text = QStringLiteral("No section can take ") +
                       (outside.size() > 1 ? QStringLiteral("these web openings")
                                           : QStringLiteral("this web opening")) +
                       QStringLiteral(": \n") + outside.join(QLatin1Char('\n'));
        } else if (!firstStop.empty()) {
            // The openings no section that carries the loads takes; where each is taken by one of
            // them, those the lightest of them does not take.
            QStringList named;
            for (const QString& w : openingsStop)
                if (!w.isEmpty())
                    named << w;
            const bool everyOne = !named.isEmpty();
            if (!everyOne)
                for (const QString& w : firstStop)
                    if (!w.isEmpty())
                        named << w;
            fNoneSuitableWhy = named;
            box.text = (everyOne ? QStringLiteral("No section that carries the loads takes ") +
                                       (named.size() > 1 ? QStringLiteral("these web openings")
                                                         : QStringLiteral("this web opening")) +
                                       QStringLiteral(" as typed: \n")
                                 : QStringLiteral("The sections that carry the loads do not take the web "
                                                  "openings as typed: \n")) +
                       named.join(QLatin1Char('\n'));
        } else {
            // The types tried, each with why it gives no section.
            fNoneSuitableTypes = SectionTypeReasonLines(types, d.StlGrade, order,
                                                        QStringLiteral("no section") + WidthsText(d, members),
                                                        WidthsText(d, members));
            box.text = QStringLiteral("No section of the types allowed passes every check: \n") +
                       fNoneSuitableTypes.join(QLatin1Char('\n')) +
                       QStringLiteral("\nYou might want to consider changing the selection criteria.");
        }
        box.footer = QStringLiteral("Item ") + QString::number(Id()) + QStringLiteral(": ") + L.Location();
        NoteNotice(box);
        if (!chosen) {
            d.SetStlSecIdx(-1);
            noSectionReport(box.text);
            return false;
        }
        fNoneSuitable = true;
    }
    d.SetStlSecIdx(chosen->IdxNo());
    if (autoOW) {
        ownWeightOf(*chosen, true);
        // The report's load table: deflection texts with the chosen section's own weight.
        L.RedoOwnWeight();
    }
    s275HollowWarning();
    return true;
}

std::vector<QString> TStlBeam::openingsAloneFail(TStlSection& sec) const
{
    std::vector<QString> out;
    const TFailModes openings = OpeningModes();
    const TFailModes steel = TFailModes::fromBits(FailModes.bits() & ~openings.bits());
    const TVTHoleList* holes = const_cast<TStlBeam*>(this)->Holes(false);
    if (!steel.empty() || openings.empty() || !holes)
        return out;
    out.resize(static_cast<std::size_t>(holes->Count()));
    for (int i = 0; i < holes->Count(); ++i) {
        const TBaseHole* h = holes->GetHole(i);
        QString why = holes->FailMsg(i);
        if (!h || why.isEmpty())
            continue;
        why.remove(0, QStringLiteral("Member fails: ").size());
        // Named by its size and place (the openings sheet numbers the openings by position when
        // it is written, which may be after this).
        out[static_cast<std::size_t>(i)] =
            QStringLiteral("Web opening ") + h->SummaryLine() + QStringLiteral(" (in ") + sec.Name() +
            QStringLiteral(", the first section tried that carries the loads): ") + why;
    }
    // The web posts after them, each in the place of the opening on its left (the same pair of
    // openings in every section tried).
    out.resize(static_cast<std::size_t>(2 * holes->Count()));
    for (const TWebPost& p : holes->WebPosts()) {
        const QString why = FailModeList(p.FailModes);
        if (why.isEmpty() || p.left.number < 1 || p.left.number > holes->Count())
            continue;
        out[static_cast<std::size_t>(holes->Count() + p.left.number - 1)] =
            p.Name() + QStringLiteral(" (") + QString::number(p.width) + QStringLiteral("mm wide, in ") +
            sec.Name() + QStringLiteral(", the first section tried that carries the loads): ") +
            why.toLower();
    }
    return out;
}

QStringList TStlBeam::openingsOutsideSpan() const
{
    QStringList out;
    const TVTHoleList* holes = const_cast<TStlBeam*>(this)->Holes(false);
    if (!holes || !Loads)
        return out;
    for (int i = 0; i < holes->Count(); ++i)
        if (const TBaseHole* h = holes->GetHole(i))
            if (const QString why = OpeningSpanProblem(h->PosData.x1, h->PosData.Len, Loads->Span());
                !why.isEmpty() && h->PosData.Len > 0 && h->PosData.Ht > 0)
                out << QStringLiteral("Web opening ") + h->SummaryLine() + QStringLiteral(": ") + why;
    return out;
}

void TStlBeam::noSectionReport(const QString& boxText)
{
    ClearFailModes();
    PrintLines.clear();
    DispLines.clear();
    PrintLines << QStringLiteral("<\u00BD>")
               << QStringLiteral("<I>Beam calculation to BS5950-1:2000") + UsingGradeText()
               << QStringLiteral("<\u00BD>") << kNoSuitable;
    DispLines << QString() << kNoSuitable;
    // The box's head, then its reasons, one a type.
    const QStringList lines = boxText.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i)
        i == 0 ? AddSpacedLine(lines.at(i).trimmed()) : AddLine(QStringLiteral("  ") + lines.at(i).trimmed());
    AddFailMode(fmNoSection);
    AddLine(QStringLiteral("<\u00BD>"));
    AddLine(QStringLiteral("<e>") + FailMsg(0));
}

bool TStlBeam::stopOnUnreadInputs()
{
    ClearFailModes();
    NoteInvalidLoads(*Loads, *this);
    NoteUnreadBearingLoads();
    // Values of the file that could not be read (flag %, widths, bearing sizes, masonry).
    std::vector<const FileRefusals*> refused{&Data->Refused, &Bearings().Data.Refused};
    if (TVTHoleList* holes = Holes(false))
        for (int i = 0; i < holes->Count(); ++i)
            if (TBaseHole* h = holes->GetHole(i))
                refused.push_back(&h->PosData.Refused);
    for (const FileRefusals* list : refused)
        for (const FileRefusal& r : list->All()) {
            // A line missing from the file is named in the words of the read's warning.
            if (r.why == kMissingFromFile)
                NoteMissingLine(r.field, kNotDesignedUntilGiven);
            else
                NoteUnreadInput(QStringLiteral("the %1 \"%2\"").arg(r.field, r.text), r.why);
        }
    // Each opening's position held (typed on the openings page or read) lies on the span, in the words
    // of its domain on the span that the page and the reader give: a span made shorter since leaves
    // the opening at a place of the beam that is not there, and the beam is not designed until one
    // of them is corrected. (A position refused as the file was read is named above.)
    if (TVTHoleList* holes = Holes(false))
        for (int i = 0; i < holes->Count(); ++i)
            if (const TBaseHole* h = holes->GetHole(i); h && !h->PosData.Refused.Find(QStringLiteral("ox"))) {
                QString written;
                if (const QString why =
                        OpeningPositionOnSpanProblem(h->PosData.x1, h->PosData.Len, Loads->Span(), &written);
                    !why.isEmpty())
                    NoteUnreadInput(
                        QStringLiteral("the %1 \"%2\"").arg(OpeningPositionFieldName(i + 1), written), why);
            }
    // The expression fields (effective lengths, restraint positions, deflection limits) are held to
    // the editor's ranges before any is evaluated: a text that cannot be read, a "?" left for
    // correction or a value outside its range stops the beam instead of being read as another.
    for (const PageFieldProblem& p : fExprProblems.Problems(*Data, Loads->Span())) {
        QString field = p.field;
        if (field.size() > 1 && field.at(1).isLower())
            field[0] = field.at(0).toLower();
        const QString input = QStringLiteral("the %1 \"%2\"").arg(field, p.text);
        NoteUnreadInput(input, p.reason);
        // A value refused as the file was read is told by the read's warning (and the sheet).
        const auto refusedOnRead = [&](const FileRefusal& r) { return r.field == field && r.text == p.text; };
        const bool told = std::any_of(Data->Refused.All().begin(), Data->Refused.All().end(), refusedOnRead);
        if (!told && ReadNoticesOpen() && FirstNoticeOfRead(OwnerId, QStringLiteral("file value")))
            NoteReadNotice(
                QStringLiteral("Item %1: %2 in the project file cannot be used (%3). The item is not "
                               "designed until the value is corrected.")
                    .arg(OwnerId)
                    .arg(ShowControlChars(input), p.reason));
    }
    // A line of the beam's block that could not be read (the beam's own refusal) stops the steel
    // calculation too.
    if (auto* owner = dynamic_cast<TCalcItem*>(GetItemById(OwnerId)); owner && owner->HasRefusedValues())
        NoteUnreadInput(QStringLiteral("beam input"), owner->UnreadInputText());
    // A dimension of the beam's splice that could not be read stops the beam too; the splice's
    // own sheet names it.
    const bool spliceUnread = Splice && GetIfSpliced() && Splice->HasRefusedValues();
    if (spliceUnread)
        NoteUnreadInput(QStringLiteral("splice"), Splice->UnreadInputText());
    if (!HasUnreadInput())
        return false;
    startStoppedDesignLines();
    const QStringList unread = UnreadInputLines();
    for (qsizetype i = 0; i < unread.size(); ++i)
        i == 0 ? AddSpacedLine(unread.at(i)) : AddLine(unread.at(i));
    AddLine(QStringLiteral("<\u00BD>"));
    AddLine(QStringLiteral("<e>") + FailMsg(0));
    if (spliceUnread) {
        Splice->SetMomentRanges({}); // the loads are not analysed
        Splice->Recalc(true);
    }
    IsNew = false;
    SetEdited(false);
    return true;
}

// The head of the report of a design that stops before its selection: the code line and the
// section line, which names no section for a beam set to choose its own ("NOT DESIGNED"). Its
// index holds the catalogue's default beam section as a placeholder (as the same beam read from its
// saved file has, its lines naming no section; never one a trial or an earlier design left).
void TStlBeam::startStoppedDesignLines()
{
    if (Data->SSort != TStlOrder::soCheck)
        Data->SetStlSecIdx(SteelCatalogue().DefBeamSecIdx());
    PrintLines.clear();
    DispLines.clear();
    PrintLines << QStringLiteral("<\u00BD>")
               << QStringLiteral("<I>Beam calculation to BS5950-1:2000") + UsingGradeText()
               << QStringLiteral("<\u00BD>");
    DispLines << QString();
    AddLine(QStringLiteral("<e>SECTION SIZE<-> : <s>") + ExtSectName());
}

QStringList TStlBeam::MultiMemberRefusals() const
{
    QStringList reasons;
    if (NoOfSecs() < 2)
        return reasons;
    if (Splice && GetIfSpliced())
        reasons << QStringLiteral("Vantrose does not handle splice design in multi section beams");
    if (const TVTHoleList* holes = const_cast<TStlBeam*>(this)->Holes(false); holes && holes->Count() > 0)
        reasons << QStringLiteral("Vantrose does not handle openings in multi-section beams");
    return reasons;
}

bool TStlBeam::stopOnMultiMemberRefusals()
{
    fDesignRefused = false;
    const QStringList reasons = MultiMemberRefusals();
    if (reasons.isEmpty())
        return false;
    fDesignRefused = true;
    ClearFailModes();
    AddFailMode(fmCannotHandle);
    startStoppedDesignLines();
    for (qsizetype i = 0; i < reasons.size(); ++i)
        i == 0 ? AddSpacedLine(QStringLiteral("<e>") + reasons.at(i))
               : AddLine(QStringLiteral("<e>") + reasons.at(i));
    AddLine(QStringLiteral("Not designed: no capacity is checked and no reaction is given to other items "
                           "until the beam has one member, or its ") +
            (reasons.size() > 1                    ? QStringLiteral("splice and openings are")
             : reasons.first().contains(u"splice") ? QStringLiteral("splice is")
                                                   : QStringLiteral("openings are")) +
            QStringLiteral(" removed."));
    AddLine(QStringLiteral("<\u00BD>"));
    AddLine(QStringLiteral("<e>") + FailMsg(0));
    // The splice and opening sheets say, each in its own words, why they are not checked (the
    // openings are neither checked nor changed).
    if (Splice && GetIfSpliced()) {
        Splice->SetMomentRanges({}); // the beam is not checked
        Splice->Recalc(true);
    }
    CheckOpenings();
    IsNew = false;
    SetEdited(false);
    return true;
}

bool TStlBeam::GradeRefused()
{
    const TStlSection* s = ThisStl();
    return s && s->NotMadeIn(Data->StlGrade);
}

void TStlBeam::s275HollowWarning()
{
    const TStlSection* s = ThisStl();
    if (Data->StlGrade != TStlGrade::S275 || !s || !s->IsHollow())
        return;
    const std::int64_t now = CurrentClock().monotonicMs();
    if (S275HollowWarnTime && now - *S275HollowWarnTime <= kHollowQueryIntervalMs)
        return;
    TaskMessageArgs a;
    a.title = QStringLiteral("Item ") + QString::number(Id()) + QStringLiteral(" steel grade query");
    a.text = QStringLiteral("You have selected a S275 hollow section: hollow sections are generally only "
                            "available in S355 steel. Changing the steel grade to S355 is advised");
    a.timeToLiveSec = 10;
    NoteNotice(a);
    S275HollowWarnTime = now;
}

} // namespace vt
