#include "loads/BeamLoadList.h"
#include "loads/SpanEnvelope.h"

#include "core/NumberText.h"
#include "core/TextUtils.h"

#include "loads/CantileverLoads.h"
#include "loads/LoadExpr.h"
#include "loads/LoadMessages.h"
#include "loads/PointLoads.h"
#include "loads/ReactionSource.h"
#include "loads/UniformLoads.h"
#include "loads/VaryingLoads.h"
#include "project/BaseItem.h"
#include "project/ProjectReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vt
{

TBeamLoadList::TBeamLoadList() = default;
TBeamLoadList::~TBeamLoadList() = default;

TCustomBeamLoad* TBeamLoadList::Load(int x) const
{
    Q_ASSERT_X(x >= 0 && x < Count(), "TBeamLoadList::Load",
               qPrintable(QStringLiteral("Cannot get beam %1 load %2").arg(fOwnerId).arg(x)));
    if (x < 0 || x >= Count())
        return nullptr;
    return fLoads[static_cast<size_t>(x)].get();
}

TCustomBeamLoad* TBeamLoadList::makeLoad(const TBeamLoadRec& rec, bool cantOnly, bool entered)
{
    const QChar c = rec.TypChr.toUpper();
    if (c == QLatin1Char('O')) {
        TBeamLoadRec r = rec;
        r.Dur = duDead;
        if (cantOnly)
            return new TCantLoadOW(r, this);
        return new TBeamLoadOW(r, this);
    }
    if (!cantOnly) {
        if (c == QLatin1Char('P'))
            return new TBeamLoadPL(rec, this);
        if (c == QLatin1Char('R'))
            return new TBeamLoadRL(rec, this);
        if (c == QLatin1Char('U'))
            return new TBeamLoadUDL(rec, this);
        if (c == QLatin1Char('V'))
            return new TBeamLoadVL(rec, this);
        return nullptr;
    }
    if (c == QLatin1Char('P'))
        return new TCantLoadPL(rec, this);
    if (c == QLatin1Char('R'))
        return new TCantLoadRL(rec, this);
    if (c == QLatin1Char('V'))
        return new TCantLoadVL(rec, this);
    if (c == QLatin1Char('U')) {
        // "L" is 0 on a cantilever: the load is kept as entered, and fails, until it is entered
        // as a part UDL or the member has a span again.
        if (entered)
            LoadFlash(QStringLiteral("Please enter UDL on cantilever as a part UDL"));
        return new TCantLoadRL(rec, this);
    }
    return nullptr;
}

TCustomBeamLoad* TBeamLoadList::AddLoad(const TBeamLoadRec& rec)
{
    TCustomBeamLoad* ld = makeLoad(rec, !(fSpan > 0.0) && !std::isnan(fSpan), true);
    if (!ld)
        return nullptr;
    ld->SetEdited(true);
    fLoads.emplace_back(ld);
    fEdited = true;
    return ld;
}

void TBeamLoadList::ZapLoads()
{
    fLoads.clear();
    fKept.clear();
    fReadNumber.clear();
    fReadingKept = false;
    fReadLoads.clear();
    fHeldLines.clear();
    PositionHeldAsRead = false;
}

void TBeamLoadList::SetSpanUnknown()
{
    fSpan = std::numeric_limits<double>::quiet_NaN();
    fEdited = true;
}

bool TBeamLoadList::SetSpan(double spanM)
{
    if (spanM < 0.0 || std::isnan(spanM)) {
        LoadTaskMessage(QStringLiteral("Invalid span"),
                        QStringLiteral("The span cannot be negative: %1 m was not accepted").arg(spanM),
                        QStringLiteral("Item %1").arg(fOwnerId));
        return false;
    }
    if (spanM == fSpan)
        return true;
    const bool isCant = !(spanM > 0.0);
    fSpan = spanM;
    fEdited = true;
    // The kinds differ between a beam and a cantilever on its own: a load of the other kind is made
    // again (whatever span it was made for: one read while the span was not known is a beam's).
    for (std::size_t i = 0; i < fLoads.size();) {
        TCustomBeamLoad* ld = fLoads[i].get();
        if (ld->IsCantileverKind() != isCant && !remakeForSpan(ld, isCant))
            continue; // (taken out)
        ++i;
    }
    for (auto& ld : fLoads)
        ld->SetSpans(fSpan, fLHCantLen, fRHCantLen);
    return true;
}

TCustomBeamLoad* TBeamLoadList::remakeForSpan(TCustomBeamLoad* ld, bool cantOnly)
{
    if (ld->IsCantileverKind() == cantOnly)
        return ld;
    const auto at =
        std::find_if(fLoads.begin(), fLoads.end(), [ld](const auto& up) { return up.get() == ld; });
    if (at == fLoads.end())
        return nullptr;
    TBeamLoadRec r = ld->Data();
    if (ld->GetIsOWLoad())
        r.TypChr = QLatin1Char('O');
    TCustomBeamLoad* n = makeLoad(r, cantOnly);
    if (n) {
        n->PositionReadFromFile = ld->PositionReadFromFile;
        n->SetEdited(true);
    }
    // A load read from the block being read is known by its number still.
    for (ReadLoad& read : fReadLoads)
        if (read.load == ld)
            read.load = n;
    fReadLoads.erase(std::remove_if(fReadLoads.begin(), fReadLoads.end(),
                                    [](const ReadLoad& read) { return read.load == nullptr; }),
                     fReadLoads.end());
    if (n)
        at->reset(n);
    else
        fLoads.erase(at);
    return n;
}

void TBeamLoadList::Assign(const TBeamLoadList& src)
{
    if (&src == this)
        return;
    ZapLoads();
    fLocation = src.fLocation;
    SetSpan(src.fSpan);
    fOwnerId = src.fOwnerId;
    fPrintLoadDiagram = src.fPrintLoadDiagram;
    fPrintBMSFDiagram = src.fPrintBMSFDiagram;
    fAutoOW = src.fAutoOW;
    for (const auto& ld : src.fLoads) {
        TBeamLoadRec r = ld->DataRec();
        if (ld->GetIsOWLoad())
            r.TypChr = QLatin1Char('O');
        AddLoad(r);
    }
    fKept = src.fKept;
    fNotes = src.fNotes;
    fNoteFormatChosen = src.fNoteFormatChosen;
}

std::unique_ptr<TBeamLoadList> TBeamLoadList::CopyOfLoadList() const
{
    auto copy = std::make_unique<TBeamLoadList>();
    copy->Assign(*this);
    return copy;
}

void TBeamLoadList::FillBuffer(TBeamLoadBuffer& buf, int start)
{
    start = std::max(0, start);
    TBeamLoadRec empty;
    empty.TypChr = QLatin1Char('-');
    for (size_t i = static_cast<size_t>(std::min<int>(start, static_cast<int>(buf.size()))); i < buf.size();
         ++i) {
        const int x = static_cast<int>(i) - start;
        buf[i] = x < Count() ? fLoads[static_cast<size_t>(x)]->DataRec() : empty;
    }
}

void TBeamLoadList::FillRows(LoadRecRows& buf, int start)
{
    start = std::max(0, start);
    const size_t need = std::max<size_t>(kEditorLoadRows, static_cast<size_t>(start + Count()));
    if (buf.size() < need)
        buf.resize(need);
    for (int i = 0; i < Count(); ++i)
        buf[static_cast<size_t>(start + i)] = fLoads[static_cast<size_t>(i)]->DataRec();
    TBeamLoadRec emptyRow;
    emptyRow.TypChr = QLatin1Char('-');
    emptyRow.Dur = duDead;
    for (size_t i = static_cast<size_t>(start + Count()); i < buf.size(); ++i)
        buf[i] = emptyRow;
}

QString NoteFormatFileText(TNoteFormat f)
{
    return f == nfPascal ? QStringLiteral("Pascal") : QStringLiteral("Text");
}

std::optional<TNoteFormat> NoteFormatFromFileText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("Pascal"), Qt::CaseInsensitive) == 0)
        return nfPascal;
    if (t.compare(QLatin1String("Text"), Qt::CaseInsensitive) == 0)
        return nfText;
    return std::nullopt;
}

bool TBeamLoadList::NotesLookLikeScript() const
{
    // "OUTPUT.ADD" in any case: found by the places of its ".", a character search (no other
    // character folds to "."), far quicker than a case-blind search of every line.
    const auto hasOutputAdd = [](QStringView t) {
        for (qsizetype dot = t.indexOf(u'.', 6); dot >= 0 && dot + 3 < t.size();
             dot = t.indexOf(u'.', dot + 1))
            if (t.sliced(dot - 6, 6).compare(u"OUTPUT", Qt::CaseInsensitive) == 0 &&
                t.sliced(dot + 1, 3).compare(u"ADD", Qt::CaseInsensitive) == 0)
                return true;
        return false;
    };
    return fLookLikeScript.Get(fNotes, [this, &hasOutputAdd] {
        for (const QString& line : fNotes) {
            const QStringView t = QStringView(line).trimmed();
            if (t.isEmpty())
                continue;
            if (t.startsWith(u"//") || t.indexOf(u":=") > 0 || hasOutputAdd(t))
                return true;
        }
        return false;
    });
}

const QStringList& TBeamLoadList::MergedNotes() const
{
    return fMerged.Get(fNotes, [this] {
        QStringList notes = fNotes;
        QStringList merged;
        MergeNotes(&notes, &merged, 0, false);
        return merged;
    });
}

TNoteFormat TBeamLoadList::NoteFormat() const
{
    if (fNoteFormatChosen)
        return *fNoteFormatChosen;
    return NotesLookLikeScript() ? nfPascal : nfText;
}

std::optional<TNoteFormat> TBeamLoadList::NoteFormatToSave() const
{
    if (!fNoteFormatChosen || fNotes.isEmpty())
        return std::nullopt;
    const TNoteFormat suggested = NotesLookLikeScript() ? nfPascal : nfText;
    if (*fNoteFormatChosen == suggested)
        return std::nullopt;
    return fNoteFormatChosen;
}

// ---- recalculation --------------------------------------------------------------------------------------

void TBeamLoadList::ResetFields()
{
    fMaxBMValid = fMaxSFValid = false;
    fSpanDefValid = fLHDefValid = fRHDefValid = false;
    fHogValid = false;
    fDownKnown = false;
    fHogChecked = -1;
    fSpanMaxBMPattern = {};
    fSpanMaxBMRegion = -1;
    fSpanMaxHogPattern = {};
    fSpanEnv = {};
    fCantMaxValid = {};
}

void TBeamLoadList::MarkAllChanged()
{
    ResetFields();
    for (auto& ld : fLoads)
        ld->SetEdited(true);
}

void TBeamLoadList::CheckListStatus()
{
    for (auto& ld : fLoads)
        ld->CheckStatus();
}

void TBeamLoadList::RedoAll()
{
    fEdited = false;
    ResetFields();
    CheckListStatus();
    for (auto& ld : fLoads) {
        ld->SetSpans(fSpan, fLHCantLen, fRHCantLen);
        ld->Redo();
    }
    CalcLoadCount();
    CalcExtents();
    // The own weight runs over the member as this recalculation finds it.
    placeOWLoad();
    for (auto& ld : fLoads)
        ld->SetSpans(fSpan, fLHCantLen, fRHCantLen);
    calcResults();
}

void TBeamLoadList::calcResults(bool tableTexts)
{
    fSpanMaxBMUnf = CalcSpanMaxBM(false);
    fSpanMaxBM = CalcSpanMaxBM(true);
    fMaxBMValid = true;
    fSFatMaxBM = SFatMaxBMRec();
    SpanMaxSF(loMax);
    if (tableTexts)
        formatLoadDefs();
}

void TBeamLoadList::RedoOwnWeight(bool tableTexts)
{
    // Anything else edited since the last recalculation (or a changed span) needs the full one.
    bool onlyOW = !fEdited;
    for (auto& ld : fLoads)
        if (ld->Edited() && !ld->GetIsOWLoad())
            onlyOW = false;
    if (!onlyOW) {
        RedoAll();
        return;
    }
    ResetFields();
    for (auto& ld : fLoads)
        if (ld->GetIsOWLoad() && ld->Edited())
            ld->Redo();
    calcResults(tableTexts);
}

void TBeamLoadList::sortByType()
{
    std::stable_sort(fLoads.begin(), fLoads.end(),
                     [](const auto& a, const auto& b) { return a->Typ() < b->Typ(); });
}

void TBeamLoadList::CalcLoadCount()
{
    std::array<int, 6> counts{};
    for (auto& ld : fLoads)
        counts[ld->Typ()] += ld->Typ() == aUndefined ? 0 : 1;
    sortByType();
    int first = 0;
    for (int t = aOW; t <= aPL; ++t) {
        fFirst[t] = first;
        fLast[t] = first + counts[t] - 1;
        first += counts[t];
    }
    fPLCount = counts[aPL];
}

void TBeamLoadList::CalcExtents()
{
    bool any = false;
    fMinFrom = fMaxFrom = fMinThru = fMaxThru = 0.0;
    for (auto& ld : fLoads) {
        if (ld->GetIsOWLoad() || ld->Typ() == aUndefined || ld->IsInvalid())
            continue;
        const double f = ld->GetFrom(), t = ld->GetThru();
        if (!any) {
            fMinFrom = fMaxFrom = f;
            fMinThru = fMaxThru = t;
            any = true;
        } else {
            fMinFrom = std::min(fMinFrom, f);
            fMaxFrom = std::max(fMaxFrom, f);
            fMinThru = std::min(fMinThru, t);
            fMaxThru = std::max(fMaxThru, t);
        }
    }
    fLHCantLen = fMinFrom < 0.0 ? -fMinFrom : 0.0;
    fRHCantLen = fMaxThru > fSpan ? fMaxThru - fSpan : 0.0;
    if (fSpan > 0.0)
        fIsBeam = true;
    else if (fSpan == 0.0)
        fIsBeam = fLoads.empty() || (Count() == 1 && fLoads[0]->GetIsOWLoad());
    else
        fIsBeam = false;
    fIsCantOnly = fSpan == 0.0 && !fLoads.empty() && !fIsBeam;
    fIsLHCantBeam = fIsBeam && fLHCantLen > 0.0;
    fIsRHCantBeam = fIsBeam && fRHCantLen > 0.0;
    fIsCantBeam = fIsLHCantBeam || fIsRHCantBeam;
    fIsBeamNoCants = fIsBeam && !fIsCantBeam;
}

// ---- own weight -------------------------------------------------------------------------------------------

namespace
{
// A field of the load ('1' its value, 'f' and 't' its positions) still holds a text the read of a
// project file refused: the text is kept as read, and the load is not counted, until it is given
// anew. The own weight's placing and its value from the section leave such a field alone.
bool HoldsTextRefusedOnRead(const TCustomBeamLoad& ld, char field)
{
    const TBeamLoadRec& r = ld.Data();
    const QString& held = field == '1' ? r.Ld1XP : field == 'f' ? r.FromXP : r.ThruXP;
    return std::any_of(
        r.RefusedOnRead.begin(), r.RefusedOnRead.end(),
        [&](const TBeamLoadRec::RefusedText& t) { return t.field == field && t.text == held; });
}
} // namespace

TCustomBeamLoad* TBeamLoadList::OWLoad(bool create, bool place)
{
    const bool cantOnly = fSpan == 0.0;
    // The own weight is the list's own-weight load whatever kind it was made as (a file's header
    // letter, a span not known when it was read): one of the other kind is made again as the span
    // gives, never passed over and a second one added.
    TCustomBeamLoad* ow = nullptr;
    for (int i = Count() - 1; i >= 0; --i) {
        TCustomBeamLoad* ld = fLoads[static_cast<size_t>(i)].get();
        if (ld->GetIsOWLoad()) {
            ow = std::isnan(fSpan) ? ld : remakeForSpan(ld, cantOnly);
            break;
        }
    }
    const bool made = !ow && create;
    if (made) {
        TBeamLoadRec r;
        r.TypChr = QLatin1Char('O');
        r.Dur = duDead;
        r.LdName = QStringLiteral("o.w.");
        r.Ld1XP = QStringLiteral("0.1");
        ow = makeLoad(r, cantOnly);
        if (cantOnly)
            fLoads.emplace(fLoads.begin(), ow);
        else
            fLoads.emplace_back(ow);
    }
    if (ow) {
        if (ow->Dur() != duDead)
            ow->SetDur(duDead);
        // (Its description is "o.w." from its making; one a file gave it is kept as read.)
        if (ow->Ld1XP().trimmed().isEmpty())
            ow->SetLd1XP(QStringLiteral("0.1"));
        ow->SetLd2XP(QString());
        if (place || made)
            placeOWLoad();
    }
    return ow;
}

bool TBeamLoadList::OWKeepsPositionsAsRead(TCustomBeamLoad& ow) const
{
    // A span that could not be read gives no extents: the own weight keeps its positions as read.
    if (std::isnan(fSpan))
        return true;
    // Nor does a load that cannot be counted (its value or position cannot be read, or lines of
    // the list are kept as read): the own weight keeps the positions it has (as read).
    const bool extentsUnknown =
        PositionHeldAsRead || !fKept.empty() || std::any_of(fLoads.begin(), fLoads.end(), [](const auto& ld) {
            return !ld->GetIsOWLoad() && ld->IsInvalid();
        });
    if (extentsUnknown && !ow.FromXP().trimmed().isEmpty() && !ow.ThruXP().trimmed().isEmpty())
        return true;
    // Its own positions as the file gave them, refused or no positions, or lines of it that
    // could not be read: kept as read (the beam is not analysed until they are corrected),
    // never replaced.
    const auto noPosition = [&](const QString& xp) {
        // The placing's own "0" and "L" are positions on any span a beam can have (asked at
        // every step of a design, so not evaluated again).
        if (xp == QLatin1String("0") ||
            (xp == QLatin1String("L") && std::isfinite(fSpan) && fSpan >= 0.0 && fSpan <= kMaxLoadReach_m))
            return false;
        QString text = xp;
        const LoadExprResult r = EvaluateLoadText(text, kLoadPosMaxLength, fSpan);
        return text.trimmed().isEmpty() || r.failed || !LoadPositionInRange(r.value, fSpan);
    };
    return HoldsTextRefusedOnRead(ow, 'f') || HoldsTextRefusedOnRead(ow, 't') ||
           !ow.Data().UnreadLines.isEmpty() ||
           (ow.PositionReadFromFile && (noPosition(ow.FromXP()) || noPosition(ow.ThruXP())));
}

// Puts the own-weight load over the whole member: from the left tip (or 0) to the right tip (or L).
void TBeamLoadList::placeOWLoad()
{
    // Not while a project file is read: a block is not whole until its end (a load's missing line
    // is marked only there), so the own weight keeps its positions as read until the project is
    // worked out.
    if (ReadingProjectFile() && fBlockOpen)
        return;
    for (auto& ld : fLoads) {
        if (!ld->GetIsOWLoad() || OWKeepsPositionsAsRead(*ld))
            continue;
        const QString from = fLHCantLen > 0.0 ? QString::number(fMinFrom, 'f', 3) : QStringLiteral("0");
        const QString thru = fRHCantLen > 0.0 ? QString::number(fMaxThru, 'f', 3) : QStringLiteral("L");
        // Laid out as its block is worked out at the end of its read, as on every recalculation
        // after (never analysed over the positions read where they do not reach the member's
        // ends: "0" to "L" on a cantilever is no length). The header and positions as read are
        // what a save writes back until the own weight is laid out anew.
        ld->SetFromXP(from);
        ld->SetThruXP(thru);
        if (ld->Edited())
            ld->Redo();
    }
}

double TBeamLoadList::OWkNmOf(double kgPerM)
{
    return std::ceil(kgPerM * 20.0 * 9.81 / 1000.0 - 1e-9) / 20.0;
}

bool TBeamLoadList::SetOWkgm(double kgPerM, bool lowerToo)
{
    const double v = OWkNmOf(kgPerM);
    TCustomBeamLoad* ow = OWLoad(true);
    // A value the file gave that was refused is kept as read until it is given anew.
    if (HoldsTextRefusedOnRead(*ow, '1'))
        return false;
    const double now = ow->Ld1Val();
    if (now < v - 1e-12 || std::isnan(now) || (lowerToo && now > v + 1e-12)) {
        QString t = QString::number(v, 'f', 2);
        while (t.endsWith(QLatin1Char('0')) && !t.endsWith(QLatin1String(".0")))
            t.chop(1);
        ow->SetLd1XP(t);
        ow->Redo();
        return true;
    }
    return false;
}

double TBeamLoadList::OWLoadkNm()
{
    return OWLoad(true)->Ld1Val();
}

bool TBeamLoadList::RemoveCants()
{
    bool changed = false;
    for (auto& ld : fLoads) {
        if (ld->From() < 0.0) {
            ld->SetFromXP(QStringLiteral("0 {! changed}"));
            changed = true;
        }
        if (ld->GetThru() > fSpan) {
            ld->SetThruXP(QStringLiteral("L {! changed}"));
            changed = true;
        }
        if (changed)
            ld->Redo();
    }
    return changed;
}

// ---- references -------------------------------------------------------------------------------------------

bool TBeamLoadList::UsesId(int x)
{
    bool uses = false;
    for (auto& ld : fLoads)
        uses = ld->UsesId(x) || uses;
    if (uses)
        MarkAllChanged();
    return uses;
}

bool TBeamLoadList::CheckHash(int chId) const
{
    const QString key = QStringLiteral("#%1").arg(chId);
    for (const auto& ld : fLoads)
        if (ld->Ld1XP().contains(key) || ld->Ld2XP().contains(key))
            return true;
    return false;
}

bool TBeamLoadList::Renumber(int oldId, int newId)
{
    bool changed = false;
    for (auto& ld : fLoads)
        changed = ld->Renumber(oldId, newId) || changed;
    if (fOwnerId == oldId) {
        fOwnerId = newId;
        changed = true;
    }
    return changed;
}

// ---- table --------------------------------------------------------------------------------------------

void TBeamLoadList::AddTableLines(QStringList& ts)
{
    for (auto& ld : fLoads)
        ts << ld->TableLine();
}

QString TBeamLoadList::LoadTypesKey() const
{
    std::array<bool, 6> present{};
    for (const auto& ld : fLoads)
        present[ld->Typ()] = true;
    QString s;
    if (!fLoads.empty()) {
        s = QStringLiteral("Load types: ");
        const char* names[] = {"O:Beam o.w.; ", "U:UDL; ", "R:Part UDL; ", "V:Variable load; ",
                               "P:Point load; "};
        for (int t = aOW; t <= aPL; ++t)
            if (present[t])
                s += QLatin1String(names[t]);
    }
    return s + QStringLiteral("  Load positions: m. from R1");
}

QStringList TBeamLoadList::InvalidLoadLines()
{
    QStringList out;
    for (int i = 0; i < Count(); ++i) {
        TCustomBeamLoad* ld = fLoads[static_cast<size_t>(i)].get();
        if (ld->IsInvalid())
            out << QStringLiteral("Load %1 (%2): invalid - %3")
                       .arg(i + 1)
                       .arg(ReportQuoted(ld->LdName()), ReportQuoted(ld->InvalidReason()));
    }
    for (const TKeptLoadLines& k : fKept)
        out << QStringLiteral("Load line \"%1\": cannot be read - %2")
                   .arg(ReportQuoted(k.lines.value(0)), ReportQuoted(k.why));
    return out;
}

QStringList TBeamLoadList::BroughtForwardLines()
{
    QStringList out;
    for (int i = 0; i < Count(); ++i) {
        TCustomBeamLoad* ld = fLoads[static_cast<size_t>(i)].get();
        // A reference given without its duration: how it was taken.
        if (ld->TypChar() == QLatin1Char('P'))
            if (const QString note = DurationTakenNote(ld->Ld1XP(), ld->Dur() == duDead); !note.isEmpty())
                out << QStringLiteral("Load %1 (%2), ").arg(i + 1).arg(ReportQuoted(ld->LdName())) + note;
        const BroughtForwardFactors* bf = ld->IsInvalid() ? nullptr : ld->BroughtForward();
        if (!bf)
            continue;
        const QString ref = ReferenceOfDuration(ld->Ld1XP(), ld->Dur() == duDead);
        QString line = QStringLiteral("Load %1 (%2), ").arg(i + 1).arg(ReportQuoted(ld->LdName())) +
                       (bf->leastSpecial ? BroughtForwardRangeNote(ref, *bf, 2)
                                         : BroughtForwardFactoredNote(ref, bf->given, bf->greatest, 2));
        if (bf->value != bf->given && bf->twoSenses())
            // Parts that cancel: each is a load of its own (the factored values above); the
            // unfactored figures take the reaction as given.
            line += QStringLiteral("; its parts, %1 and %2 kN, cancel: unfactored it is %3 kN")
                        .arg(FloatToStrDP(2, false, bf->down), FloatToStrDP(2, false, bf->up),
                             FloatToStrDP(2, false, bf->given));
        out << line;
    }
    return out;
}

int TBeamLoadList::LoadNameMaxLength() const
{
    int n = 9;
    for (const auto& ld : fLoads) {
        // A name without control characters is printed as it is: measured without a copy.
        const QString& name = ld->LdName();
        const bool plain = std::none_of(name.cbegin(), name.cend(),
                                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
        n = std::max(n, PrintedWidthInChars(plain ? QStringView(name) : QStringView(ShowControlChars(name))));
    }
    return n;
}

} // namespace vt
