#include "splices/BaseSplice.h"
#include "project/NotDesigned.h"

#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/NumberText.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "project/FileValues.h"
#include "project/ProjectReader.h"
#include "project/SteelCatalogue.h"
#include "splices/SpliceFormats.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace vt
{

// ---- the window port ----------------------------------------------------------------------------------

namespace
{
SpliceWindowPort gNullSplicePort;
SpliceWindowPort* gSplicePort = &gNullSplicePort;

// Counts a recalculation in progress and shows the notices collected once the outermost ends,
// also when it ends with an exception.
class RecalcScope
{
public:
    RecalcScope(int& depth, TBaseSplice& splice) : depth_(depth), splice_(splice) { ++depth_; }
    ~RecalcScope()
    {
        if (--depth_ == 0)
            splice_.ShowNotices();
    }
    RecalcScope(const RecalcScope&) = delete;
    RecalcScope& operator=(const RecalcScope&) = delete;

private:
    int& depth_;
    TBaseSplice& splice_;
};
} // namespace

SpliceWindowPort& SpliceWindows()
{
    return *gSplicePort;
}

void SetSpliceWindowPort(SpliceWindowPort* port)
{
    gSplicePort = port ? port : &gNullSplicePort;
}

// ---- TBaseSplice ----------------------------------------------------------------------------------

// The report window (window number) and the drawing window (+ 1) are closed by the item base.
TBaseSplice::~TBaseSplice() = default;

TSpliceType TBaseSplice::GetSpliceType() const
{
    throw TItemAssertion(QStringLiteral("TBaseSplice.GetSpliceType called"), "BaseSplice", __LINE__);
}

void TBaseSplice::SetEdited(bool value)
{
    TSpliceCalcItem::SetEdited(value);
}

void TBaseSplice::AddPrintOpsLine(QStringList& ts) const
{
    // A value refused when the file was read goes back as it was read.
    if (PrtPrjOps != DefPrint() || RefusedValueOf(QStringLiteral("cpo")))
        ts << QStringLiteral("cpo [print ops]=") +
                  AsReadText(*this, QStringLiteral("cpo"), QString::number(PrtPrjOps));
}

QString TBaseSplice::KindWord() const
{
    const TSpliceType t = GetSpliceType();
    return t == sptBeamEndPlate || t == sptEndPlate ? QStringLiteral("End plate")
                                                    : QStringLiteral("Flange plate");
}

QString TBaseSplice::FailPrefix() const
{
    if (MemberFails())
        return QStringLiteral("!!! ");
    if (MemberFlagged())
        return QStringLiteral("? ");
    return {};
}

QString TBaseSplice::SectionLongName()
{
    TStlSection* sec = StlSec();
    return sec ? sec->LongName() : QStringLiteral("(no section)");
}

void TBaseSplice::Notice(const QString& title, const QString& text, const QString& footer)
{
    TaskMessageArgs a;
    a.title = title;
    a.text = text;
    a.footer = footer;
    const auto same = [&](const TaskMessageArgs& n) {
        return n.title == title && n.text == text && n.footer == footer;
    };
    if (std::none_of(fNotices.begin(), fNotices.end(), same))
        fNotices.push_back(a);
    if (fRecalcDepth == 0)
        ShowNotices();
}

void TBaseSplice::ShowNotices()
{
    const std::vector<TaskMessageArgs> pending = std::move(fNotices);
    fNotices.clear();
    for (const TaskMessageArgs& a : pending)
        if (ProjectLoading())
            NoteReadNotice(a);
        else
            Prompts().taskMessage(a);
}

QString TBaseSplice::StlDimsLine()
{
    const TStlSection* s = SectionAt(GetStlIdx());
    if (!s)
        s = StlSec();
    if (!s)
        return QStringLiteral("Section dims: (no section)");
    const auto f = [](float v) { return splfmt::F1(v); };
    return QStringLiteral("Section dims: D = ") + f(s->Depth) + QStringLiteral("   B = ") + f(s->Width) +
           QStringLiteral("   T = ") + f(s->FlangeT) + QStringLiteral("   t = ") + f(s->WebT) +
           QStringLiteral("   d = ") + f(s->DBF) + QStringLiteral("   r = ") + f(s->RootRad);
}

bool TBaseSplice::Recalc(bool CheckAll)
{
    NoteItemWorked(*this);
    (void)CheckAll;
    IsNew = false;
    if (Id() == 0)
        return false;
    RecalcScope scope(fRecalcDepth, *this);
    ZapFailModes();
    fSagDemand = -1;
    fHogFailed = false;
    fSectionRefused = false;
    fLayoutProblem.clear();
    GetSpanBMSF();
    bool ok = false;
    const bool endPlate = GetSpliceType() == sptEndPlate || GetSpliceType() == sptBeamEndPlate;
    if (HasUnreadInput()) {
        // A dimension of the project file that could not be read: nothing is checked against it.
        PrintLines.clear();
        DispLines.clear();
        PrintLines << (endPlate ? QStringLiteral("<h>End plate splice calculation")
                                : QStringLiteral("<h>Flange plate splice calculation"));
        const QStringList unread = UnreadInputLines();
        for (qsizetype i = 0; i < unread.size(); ++i)
            i == 0 ? AddSpacedPrintLine(unread.at(i)) : void(PrintLines << unread.at(i));
        AddSpacedPrintLine(QStringLiteral("<e><@>") + FailMsg(0));
    } else if (IsBeamSplice() && GetStlIdx() < 0) {
        // The beam has no section (none chosen, or one the catalogue lacks): nothing to check.
        PrintLines.clear();
        DispLines.clear();
        PrintLines << (endPlate ? QStringLiteral("<h>End plate splice calculation")
                                : QStringLiteral("<h>Flange plate splice calculation"));
        AddSpacedPrintLine(QStringLiteral("Splice not checked: the beam has no section"));
        AddFailMode(fmNoSection);
    } else if (const QStringList bad = LayOutSizes() ? BoltDiameterProblems() : QStringList{};
               !bad.isEmpty()) {
        // A bolt diameter that is no bolt size: nothing is checked with it (no "M0" bolts).
        PrintLines.clear();
        DispLines.clear();
        PrintLines << (endPlate ? QStringLiteral("<h>End plate splice calculation")
                                : QStringLiteral("<h>Flange plate splice calculation"));
        for (const QString& line : bad)
            AddSpacedPrintLine(line);
        AddSpacedPrintLine(QStringLiteral("Splice fails for reasons shown above"));
        AddFailMode(fmSpliceDims);
    } else if (!fLayoutProblem.isEmpty()) {
        // Sizes left to the program that no layout within its limits passes: none is printed as
        // laid out, the sheet says what is needed and the limit.
        AddPrelimHead(endPlate ? QStringLiteral("<h>End plate splice calculation")
                               : QStringLiteral("<h>Flange plate splice calculation"),
                      endPlate ? sptBeamEndPlate : sptBeamFlangePlate);
        AddSpacedPrintLine(StlDimsLine());
        PrintLines << QString();
        for (const QString& line : fLayoutProblem)
            PrintLines << line;
        AddSpacedPrintLine(QStringLiteral("Splice fails for reasons shown above"));
        AddFailMode(fmSpliceDims);
    } else {
        // Sizes given as 0 were laid out (LayOutSizes) before the preliminaries print them, so that
        // the sheet prints the sizes checked.
        AddPrelims();
        if (CheckDetailingOK()) {
            AddSpacedPrintLine(QStringLiteral("All dimensional checks satisfied"));
            CheckSplice();
            ok = FailModes.empty();
        } else {
            AddSpacedPrintLine(QStringLiteral("Splice fails for reasons shown above"));
            AddFailMode(fSectionRefused ? fmCannotHandle : fmSpliceDims);
        }
    }
    // The engineer's notes close the sheet, as typed (a copy: the stored notes keep their lines).
    fNotesLine = -1;
    QStringList notes = GetNotes();
    TrimNotes(notes);
    if (!notes.isEmpty()) {
        PrintLines << QString();
        fNotesLine = PrintLines.size();
        MergeNotes(&notes, &PrintLines, 0, true);
    }
    SetEdited(false);
    // An open report window shows the new lines (a beam's splice recalculates with its beam).
    SpliceWindows().updateReport(*this);
    return ok;
}

SpliceActions TBaseSplice::LayoutActions()
{
    const TBaseSpliceData& d = SpliceData();
    SpliceActions a;
    a.beamOwned = IsBeamSplice();
    a.BM1 = d.BM1;
    a.SF1 = d.SF1;
    a.BM2 = d.BM2;
    a.SF2 = d.SF2;
    a.xPos1 = d.xPos1;
    a.xPos2 = d.xPos2;
    a.span = d.Span;
    // The layout carries the greatest sagging and the greatest hogging moment at each position.
    const MomentSenses s1 = SensesAt(d.xPos1, d.BM1);
    a.sag1 = s1.sag;
    a.hog1 = s1.hog;
    if (d.xPos2 > 0 && d.xPos2 != d.xPos1) {
        const MomentSenses s2 = SensesAt(d.xPos2, d.BM2);
        a.sag2 = s2.sag;
        a.hog2 = s2.hog;
    }
    return a;
}

TBaseSplice::MomentSenses TBaseSplice::SensesAt(float x, double checked) const
{
    MomentSenses s;
    if (!IsBeamSplice() || !(x > 0) || !std::isfinite(checked))
        return s;
    s.sag = std::max(0.0, checked);
    s.hog = std::min(0.0, checked);
    for (const MomentRange& r : fMomentRanges)
        if (r.x == x) {
            if (std::isfinite(r.greatest))
                s.sag = std::max(s.sag, r.greatest);
            if (std::isfinite(r.least))
                s.hog = std::min(s.hog, r.least);
        }
    return s;
}

QStringList TBaseSplice::BoltDiameterProblems()
{
    QStringList out;
    for (const auto& [name, diameter] : BoltDiameters())
        if (!IsBoltDiameter(diameter))
            out << QStringLiteral("The ") + name + QStringLiteral(" (") + QString::number(diameter) +
                       QStringLiteral(" mm) ") + BoltDiameterProblem() + QStringLiteral(" <e>FAIL<->");
    return out;
}

QStringList TBaseSplice::FailReasonLines() const
{
    QStringList out;
    if (!MemberFails())
        return out;
    auto& self = const_cast<TBaseSplice&>(*this);
    const TBaseSpliceData& d = self.SpliceData();
    const QString fail = QStringLiteral(" <e>FAIL<->");
    // The calculation's own lines, not the notes after them.
    const QStringList calcLines = fNotesLine >= 0 ? PrintLines.mid(0, fNotesLine) : PrintLines;
    // Dimensions refused or a section that cannot be spliced: the failed detailing checks.
    if (FailModes.contains(fmSpliceDims) || FailModes.contains(fmCannotHandle) ||
        FailModes.contains(fmNoSection))
        for (const QString& line : calcLines) {
            const QString plain = MarkupToPlainText(line).trimmed();
            if ((plain.contains(QLatin1String("FAIL")) ||
                 plain.startsWith(QLatin1String("Splice not checked")) ||
                 plain.startsWith(QLatin1String("Calculation not possible"))) &&
                !plain.startsWith(QLatin1String("Member fails")))
                out << QStringLiteral("Splice: ") + plain;
        }
    // Each capacity and its design action as the sheet prints them, with the digits that tell them
    // apart where those would not (the verdict's line alone). `capDecimals`: the decimals the sheet
    // prints the capacity with (-1: its own).
    const auto shortfall = [this](const QString& capacityWords, double capacity, int capDecimals,
                                  const QString& demandWords, double demand, const QString& unit) {
        return splfmt::ShortfallText(capacityWords, capacity,
                                     capDecimals >= 0 ? capDecimals : splfmt::ADecimals(capacity),
                                     demandWords, demand, Actions().decimals(demand), unit);
    };
    // A splice that fails for want of capacity says so with its figures; one that fails for another
    // reason (a hogging moment, actions not known) names its own failing line, the relation of its
    // capacity to the design action not being one that fails.
    // An end plate's capacity is checked against the greatest sagging moment (the hogging, turned
    // over, fails on its own lines).
    bool ownLines = fHogFailed;
    const double sagDemand = fSagDemand >= 0 ? fSagDemand : std::fabs(d.BMDes);
    if (FailModes.contains(fmSpliceBending)) {
        if (BMUlt < sagDemand)
            out << shortfall(QStringLiteral("Splice moment capacity"), BMUlt, BMUltDecimals,
                             QStringLiteral("design moment"), sagDemand, QStringLiteral(" kNm")) +
                       fail;
        else
            ownLines = true;
    }
    if (FailModes.contains(fmSpliceShear)) {
        if (SFUlt < std::fabs(d.SFDes))
            out << shortfall(QStringLiteral("Splice shear capacity"), SFUlt, SFUltDecimals,
                             QStringLiteral("design shear"), std::fabs(d.SFDes), QStringLiteral(" kN")) +
                       fail;
        else
            ownLines = true;
    }
    if (ownLines)
        for (const QString& line : calcLines) {
            const QString plain = MarkupToPlainText(line).trimmed();
            if (plain.contains(QLatin1String("FAIL")) && !plain.startsWith(QLatin1String("Member fails")) &&
                !out.contains(QStringLiteral("Splice: ") + plain))
                out << QStringLiteral("Splice: ") + plain;
        }
    return out;
}

QStringList TBaseSplice::GetPrintLines(int PrintWhat) const
{
    (void)PrintWhat;
    QStringList lines;
    try {
        auto* self = const_cast<TBaseSplice*>(this);
        if (PrintLines.isEmpty())
            self->Recalc(true);
        lines = PrintLines;
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Error"), QStringLiteral("Error copying splice printlines"),
                        QStringLiteral("Item ") + QString::number(Id()));
    }
    return lines;
}

void TBaseSplice::Refresh(int DebugTrack)
{
    (void)DebugTrack;
    Recalc(true); // refills an open report window
}

SpliceReportContent TBaseSplice::ReportContent()
{
    SpliceReportContent c;
    c.tag = WinNo();
    c.itemId = Id();
    c.menuName = QStringLiteral("Splice");
    c.colorNo = 26;
    c.helpContext = 100068;
    c.spliceType = GetSpliceType();
    QString kind;
    switch (c.spliceType) {
    case sptBeamEndPlate:
        kind = QStringLiteral("END PLATE BEAM");
        break;
    case sptBeamFlangePlate:
        kind = QStringLiteral("FLANGE PLATE BEAM");
        break;
    case sptEndPlate:
        kind = QStringLiteral("END PLATE");
        break;
    default:
        kind = QStringLiteral("FLANGE PLATE");
        break;
    }
    c.caption = QString::number(OwnerId) + QStringLiteral(": ") + kind + QStringLiteral(" SPLICE");
    if (!IsBeamSplice())
        c.caption = FailPrefix() + c.caption;
    c.lines = PrintLines;
    return c;
}

void TBaseSplice::Draw()
{
    SpliceWindows().drawSplice(*this);
}

QString TBaseSplice::DrawingCaption() const
{
    QString kind;
    switch (GetSpliceType()) {
    case sptBeamEndPlate:
        kind = QStringLiteral(": END PLATE BEAM SPLICE");
        break;
    case sptBeamFlangePlate:
        kind = QStringLiteral(": FLANGE PLATE BEAM SPLICE");
        break;
    case sptEndPlate:
        kind = QStringLiteral(": END PLATE SPLICE");
        break;
    case sptFlangePlate:
        kind = QStringLiteral(": FLANGE PLATE SPLICE");
        break;
    default:
        break;
    }
    return (IsBeamSplice() ? QString() : FailPrefix()) + QString::number(OwnerId) + kind;
}

void TBaseSplice::Disp(bool BTF)
{
    const bool wasNew = IsNew;
    Recalc(true);
    SpliceWindows().showReport(*this, BTF, wasNew && SettingFlag(cfgExpandLock));
}

void TBaseSplice::AddSummaryLines(QStringList& ts)
{
    const QString kind = KindWord();
    if (IsBeamSplice()) {
        const float x2 = GetxPos2();
        QString s = QStringLiteral("<!>") + kind + QStringLiteral(" splice") +
                    (x2 > 0 ? QStringLiteral("s") : QString()) + QStringLiteral(" at ") +
                    FloatToStrDP(2, false, GetxPos1()) + QStringLiteral(" m.");
        if (x2 > 0)
            s += QStringLiteral(" and ") + FloatToStrDP(DecPlacesForValue(x2), false, x2) +
                 QStringLiteral(" m.");
        ts << QString() << s;
        // A splice holding a value refused in its file is not designed.
        if (HasUnreadInput())
            ts << NotDesignedSummaryLine(UnreadInputText());
    } else {
        ts << QString();
        ts << QString::number(Id()) + QStringLiteral("<!>") + kind + QStringLiteral(" splice in ") +
                  SectionLongName();
        const QString loc = GetLocation();
        if (!loc.isEmpty())
            ts << QStringLiteral("<!>") + ReportQuoted(loc);
        // Both capacities by [A] of the larger, each one figure with the sheet's (the more exact of
        // the two marks); a failing splice says so, with the reasons its sheet gives (a capacity of 0
        // is none worked). One holding an input that cannot be read is not designed.
        const double larger = std::max(std::fabs(BMUlt), std::fabs(double(SFUlt)));
        const auto figure = [&](double v, int sheetDecimals) {
            return splfmt::Fn(v, std::max(sheetDecimals >= 0 ? sheetDecimals : splfmt::ADecimals(v),
                                          splfmt::ADecimals(larger)));
        };
        const QString bmText = figure(BMUlt, BMUltDecimals);
        if (HasUnreadInput()) {
            ts << NotDesignedSummaryLine(UnreadInputText());
        } else if (MemberFails()) {
            const QStringList reasons = FailReasonLines();
            ts << QStringLiteral("<!><e>Splice fails<->") +
                      (reasons.isEmpty() ? QStringLiteral(": ") + FailMsg(0) + QStringLiteral(" <e>FAIL<->")
                                         : QStringLiteral(":"));
            for (const QString& r : reasons)
                ts << QStringLiteral("<!>") + (r.startsWith(QLatin1String("Splice: ")) ? r.mid(8) : r);
        } else {
            ts << QStringLiteral("<!>Splice moment capacity = ") + bmText +
                      QStringLiteral(" kNm; Splice shear capacity = ") + figure(SFUlt, SFUltDecimals) +
                      QStringLiteral(" kN");
        }
        fQASpliceSFCapac = splfmt::A(SFUlt);
        fQASpliceBMCapac = splfmt::A(BMUlt);
    }
    if (PRJInfo().SummaryNotes)
        MergeNotes(&GetNotes(), &ts, 2, false);
}

bool TBaseSplice::AddPrelimHead(const QString& heading, TSpliceType beamType)
{
    // The figures of the design actions, from the sizes laid out and the actions, before any line.
    DecideActionFigures();
    PrintLines.clear();
    DispLines.clear();
    PrintLines << heading;
    if (GetSpliceType() == beamType) {
        // Texts typed by the engineer print as typed (ReportQuoted): "<b>" is no markup here.
        AddSpacedPrintLine(QStringLiteral("Beam: ") + ReportQuoted(GetLocation()) + QStringLiteral("    ") +
                           FloatToStrMin1Dec(BeamSpan()) + QStringLiteral(" m."));
    } else if (!GetLocation().isEmpty()) {
        AddSpacedPrintLine(QStringLiteral("Desc/Location: ") + ReportQuoted(GetLocation()));
    }
    TStlSection* sec = StlSec();
    AddSpacedPrintLine(QStringLiteral("Section: <s>") + (sec ? sec->ExtendedName(BeamGrade()) : QString()));
    const int members = static_cast<int>(SendToMain(Msg::wmGetBeamNoOfSecs, OwnerId, 0));
    if (members > 1 || !sec || sec->IsASB() || !sec->IsIBeam()) {
        fSectionRefused = true;
        AddSpacedPrintLine(QStringLiteral(
            "Calculation not possible: Vantrose only checks splices in single I-section beams"));
        return false;
    }
    if (GetSpliceType() == beamType) {
        const TBaseSpliceData& d = SpliceData();
        const splfmt::ActionFigures& f = Actions();
        if (d.xPos2 > 0) {
            AddSpacedPrintLine(QStringLiteral("Splice 1: ") + FloatToStrMin1Dec(d.xPos1) +
                               QStringLiteral(" m. from R1. B.M.: ") + f.text(d.BM1) +
                               QStringLiteral(" kNm   S.F.: ") + f.text(d.SF1) +
                               QStringLiteral(" kN (factored)"));
            AddSpacedPrintLine(QStringLiteral("Splice 2: ") + FloatToStrMin1Dec(d.xPos2) +
                               QStringLiteral(" m. from R1. B.M.: ") + f.text(d.BM2) +
                               QStringLiteral(" kNm   S.F.: ") + f.text(d.SF2) + QStringLiteral(" kN (do.)"));
            AddSpacedPrintLine(QStringLiteral("<e>Design splices for a B.M. of ") + f.text(d.BMDes) +
                               QStringLiteral(" kNm and S.F. of ") + f.text(d.SFDes) + QStringLiteral(" kN"));
        } else {
            AddSpacedPrintLine(QStringLiteral("Splice 1: ") + FloatToStrMin1Dec(d.xPos1) +
                               QStringLiteral(" m. from R1. B.M.: ") + f.text(d.BM1) +
                               QStringLiteral(" kNm   S.F.: ") + f.text(d.SF1) +
                               QStringLiteral(" kN (factored)"));
        }
    }
    return true;
}

int TBaseSplice::DesignActionDecimals() const
{
    // Every number of these lines takes its decimals from the first moment and shear.
    const TBaseSpliceData& d = const_cast<TBaseSplice&>(*this).SpliceData();
    const double ref = double(d.BM1) + std::fabs(double(d.SF1));
    return std::isnan(ref) ? -1 : splfmt::ADecimals(ref);
}

void TBaseSplice::DecideActionFigures()
{
    fActions.clear();
    if (!IsBeamSplice())
        return;
    const TBaseSpliceData& d = SpliceData();
    // The preliminaries: each by [A] of the first position's moment and shear (its own where those
    // are not numbers).
    const int dec = DesignActionDecimals();
    const auto prelim = [&](double v) { dec < 0 ? fActions.addA(v, v) : fActions.add(v, dec); };
    prelim(d.BM1);
    prelim(d.SF1);
    if (d.xPos2 > 0) {
        prelim(d.BM2);
        prelim(d.SF2);
        prelim(d.BMDes);
        prelim(d.SFDes);
    }
    AddActionPlaces(fActions);
}

TStlSection* SubstituteSpliceSection(TBaseSplice& splice, TBaseSpliceData& data)
{
    TStlSection* sec = DefaultBeamSection();
    if (!sec)
        return nullptr;
    data.SetStlSecIdx(sec->IdxNo());
    splice.Notice(QStringLiteral("Item ") + QString::number(splice.Id()) + QStringLiteral(" splice error"),
                  QStringLiteral("Section not found. ") + sec->LongName() +
                      QStringLiteral(" will be substituted"));
    return sec;
}

// ---- TBaseEPSplice ----------------------------------------------------------------------------------

TBaseEPSplice::~TBaseEPSplice()
{
    fData.reset();
}

TEPSpliceData& TBaseEPSplice::Data()
{
    if (!fData)
        fData = std::make_unique<TEPSpliceData>(this, GetSpliceType());
    return *fData;
}

void TBaseEPSplice::GetSpanBMSF()
{
    TEPSpliceData& d = Data();
    d.GetSpanBMSF();
    fQASpliceBM1 = splfmt::A(d.BM1);
    fQASpliceBM2 = splfmt::A(d.BM2);
    fQASpliceSF1 = splfmt::A(d.SF1);
    fQASpliceSF2 = splfmt::A(d.SF2);
}

std::vector<std::pair<QString, int>> TBaseEPSplice::BoltDiameters()
{
    return {{QStringLiteral("bolt diameter"), Data().EPBoltDiam}};
}

TStlSection* TBaseEPSplice::StlSec()
{
    const int idx = Data().GetStlSecIdx();
    if (TStlSection* sec = idx >= 0 ? SectionAt(idx) : nullptr)
        return sec;
    // A beam-owned splice of a beam without a section has none to substitute: Recalc says so.
    if (IsBeamSplice())
        return nullptr;
    return SubstituteSpliceSection(*this, Data());
}

void TBaseEPSplice::SetId(int value)
{
    TBaseSplice::SetId(value);
    OwnerId = value;
    Data().SetId(value);
}

bool TBaseEPSplice::Renumber(int OldId, int NewId)
{
    // The base renumbering sets the new number through SetId (owner number and record too).
    if (!TBaseSplice::Renumber(OldId, NewId))
        return false;
    if (GetSpliceType() == sptBeamEndPlate)
        Data().SetStlSecIdx(-1);
    return true;
}

void TBaseEPSplice::AssignSplice(TSpliceCalcItem& src)
{
    if (auto* other = dynamic_cast<TBaseEPSplice*>(&src))
        Data().Assign(other->Data());
}

// ---- TBaseFPSplice ----------------------------------------------------------------------------------

TBaseFPSplice::~TBaseFPSplice()
{
    fData.reset();
}

TFPSpliceData& TBaseFPSplice::Data()
{
    if (!fData)
        fData = std::make_unique<TFPSpliceData>(this, GetSpliceType());
    return *fData;
}

void TBaseFPSplice::GetSpanBMSF()
{
    TFPSpliceData& d = Data();
    d.GetSpanBMSF();
    fQASpliceBM1 = splfmt::A(d.BM1);
    fQASpliceBM2 = splfmt::A(d.BM2);
    fQASpliceSF1 = splfmt::A(d.SF1);
    fQASpliceSF2 = splfmt::A(d.SF2);
}

std::vector<std::pair<QString, int>> TBaseFPSplice::BoltDiameters()
{
    return {{QStringLiteral("flange bolt diameter"), Data().FPBoltDiam},
            {QStringLiteral("web bolt diameter"), Data().FPWPBoltDiam}};
}

TStlSection* TBaseFPSplice::StlSec()
{
    const int idx = Data().GetStlSecIdx();
    if (TStlSection* sec = idx >= 0 ? SectionAt(idx) : nullptr)
        return sec;
    if (IsBeamSplice())
        return nullptr;
    return SubstituteSpliceSection(*this, Data());
}

void TBaseFPSplice::SetId(int value)
{
    TBaseSplice::SetId(value);
    OwnerId = value;
    Data().SetId(value);
}

bool TBaseFPSplice::Renumber(int OldId, int NewId)
{
    try {
        if (!TBaseSplice::Renumber(OldId, NewId))
            return false;
        if (GetSpliceType() == sptBeamFlangePlate)
            Data().SetStlSecIdx(-1);
        return true;
    } catch (const std::exception& e) {
        ShowTaskMessage(QStringLiteral("Flange plate splice renumber error"),
                        QStringLiteral("Error: ") + QString::fromUtf8(e.what()),
                        QStringLiteral("Renumber ") + QString::number(OldId) + QStringLiteral("-") +
                            QString::number(NewId));
        return false;
    }
}

void TBaseFPSplice::AssignSplice(TSpliceCalcItem& src)
{
    if (auto* other = dynamic_cast<TBaseFPSplice*>(&src))
        Data().Assign(other->Data());
}

} // namespace vt
