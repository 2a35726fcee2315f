#include "steelbeam/BaseStlBeam.h"
#include "project/NotDesigned.h"

#include "core/MainLink.h"
#include "core/MessageBoxes.h"
#include "core/NumberText.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/TextUtils.h"
#include "loads/BeamFigures.h"
#include "loads/BeamLoadList.h"
#include "project/SteelCatalogue.h"
#include "steelbeam/Bearings.h"
#include "steelbeam/StlBeam.h"

#include <algorithm>

namespace vt
{

// ---- the side the beam item and the main window see ----------------------------------------------

TBeamSteelData* TStlBeamSide::SteelData()
{
    return calc_.Data.get();
}
int TStlBeamSide::RestCond()
{
    return static_cast<int>(calc_.Data->RestCond);
}
BeamPages TBaseStlBeam::OwnPages() const
{
    BeamPages p;
    p.steel = true;
    TStlSection* sec = ThisStl();
    // A hollow section's buckling lines, and a slim-floor section's whose Iy exceeds Ix, end
    // before the segment moments.
    const bool momentLines = !sec || !(sec->IsHollow() || (sec->IsSFB() && sec->IMinor > sec->IMajor));
    p.spanBuckling = Data->RestCond != srcFull && momentLines;
    p.segmentTable = p.spanBuckling && Data->RestCond == srcSome &&
                     std::any_of(Data->RestXP.begin() + 1, Data->RestXP.end(),
                                 [](const QString& x) { return !x.trimmed().isEmpty(); });
    if (sec)
        p.shearCapacity = ShearCapacityOf(*sec, Data->StlGrade, NoOfSecs());
    return p;
}

BeamPages TStlBeamSide::Pages()
{
    return calc_.OwnPages();
}
int TStlBeamSide::NoOfSecs()
{
    return calc_.NoOfSecs();
}
void TStlBeamSide::SetNoOfSecs(int n)
{
    calc_.SetNoOfSecs(n);
}
const TBaseStlSection* TStlBeamSide::ThisStl()
{
    return calc_.ThisStl();
}
bool TStlBeamSide::BearingsUseId(int otherId)
{
    return calc_.BearingsUseId(otherId);
}
TBearings* TStlBeamSide::Bearings()
{
    return &calc_.Bearings();
}
void* TStlBeamSide::Splice()
{
    // Handed out as a calculation item, which callers cast it back to.
    return static_cast<TCalcItem*>(calc_.Splice.get());
}
TStlBeam* TStlBeamSide::AutoSelect()
{
    calc_.AutoSelect();
    return dynamic_cast<TStlBeam*>(&calc_);
}
int TStlBeamSide::StlGrade()
{
    return static_cast<int>(calc_.Data->StlGrade);
}
QString TStlBeamSide::ShortSectName()
{
    return calc_.ShortSectName();
}
void TStlBeamSide::SetItemSection(int idx)
{
    TBeamSteelData& d = *calc_.Data;
    // The grade as it was before the checks decides both.
    const bool wasS275 = d.StlGrade == TStlGrade::S275;
    d.SetStlSecIdx(idx);
    const TStlSection* sec = SectionAt(idx);
    if (sec && wasS275 && sec->NotMadeIn(TStlGrade::S275)) {
        ShowTaskMessage(
            QStringLiteral("Steel grade changed"),
            QStringLiteral("The steel grade has been changed to S355 (Zembrick only supports S355 "
                           "cold-formed sections)"));
        d.StlGrade = TStlGrade::S355;
    }
    if (sec && wasS275 && sec->IsASB()) {
        ShowTaskMessage(
            QStringLiteral("Steel grade changed"),
            QStringLiteral("The steel grade has been changed to S355 (ASB sections are not rolled "
                           "in S275 steel)"));
        d.StlGrade = TStlGrade::S355;
    }
    d.SSort = TStlOrder::soCheck;
}
void* TStlBeamSide::SetSpliceType(TSpliceType type)
{
    calc_.SetSpliceType(type);
    return static_cast<TCalcItem*>(calc_.Splice.get());
}
bool TStlBeamSide::InputUnread()
{
    // A beam that is not designed gives no reactions: its own weight is not known.
    return calc_.HasUnreadInput() || calc_.DesignRefused();
}

QString TStlBeamSide::FailMsg()
{
    return calc_.SteelAndOpeningFailMsg();
}
bool TStlBeamSide::ShowDetails()
{
    return calc_.Data->ShowDetails;
}
void TStlBeamSide::SetShowDetails(bool value)
{
    calc_.Data->ShowDetails = value;
}
void TStlBeamSide::ClearSteelNotes()
{
    calc_.Data->Notes.clear();
}
void TStlBeamSide::CopySteelInto(TBeamSteelSide& copy)
{
    auto* other = dynamic_cast<TStlBeamSide*>(&copy);
    if (!other)
        return;
    // The source's choices become the defaults, which the copy takes.
    calc_.Data->MakeDefault();
    other->calc_.Data->CopyDefaults();
    other->calc_.Data->Notes = calc_.Data->Notes;
    // A spliced source gives the copy a splice of its type with the same inputs.
    if (calc_.GetIfSpliced()) {
        other->calc_.SetSpliceType(calc_.SpliceType());
        if (other->calc_.Splice)
            other->calc_.Splice->AssignSplice(*calc_.Splice);
    }
    other->calc_.Bearings().Assign(calc_.Bearings());
    // The copy gets openings of its own, each assigned from the source's, on its own loads.
    if (TVTHoleList* src = calc_.Holes(false); src && src->Count() > 0) {
        TVTHoleList* dst = other->calc_.Holes(true);
        for (int i = 0; i < src->Count(); ++i)
            dst->AddHole()->Assign(src->GetHole(i));
        dst->AddIntroNotes = src->AddIntroNotes;
        dst->AddDiag = src->AddDiag;
    }
}
void TStlBeamSide::ShowAnalysis(TCustomBeam& beam, const QStringList& lines)
{
    SteelAnalysisContent c;
    c.tag = beam.WinNo() + 2;
    c.itemId = beam.Id();
    c.menuName = QStringLiteral("&Analysis");
    c.itemMenu = {{QStringLiteral("-"), {}, -1, 0},
                  {QStringLiteral("&Print ..."), QStringLiteral("Alt+P"), 17, 2290},
                  {QStringLiteral("-"), {}, -1, 0},
                  {QStringLiteral("Show loads"), QStringLiteral("Alt+L"), -1, 2346},
                  {QStringLiteral("Loading diagram"), {}, -1, 2345},
                  {QStringLiteral("BM && SF diagram"), QStringLiteral("Alt+G"), -1, 2339}};
    c.popupMenu = {{QStringLiteral("-"), {}, -1, 0},
                   {QStringLiteral("Show loads"), {}, -1, 2346},
                   {QStringLiteral("-"), {}, -1, 0},
                   {QStringLiteral("Loading diagram"), {}, 13, 2345},
                   {QStringLiteral("BM && SF diagram"), {}, 14, 2339}};
    const TItemTypes kind = beam.What();
    if (kind == whStlBeam || kind == whStlTimBeam) {
        c.itemMenu.push_back({QStringLiteral("Show steel"), QStringLiteral("Alt+S"), -1, 2350});
        c.popupMenu.push_back({QStringLiteral("Show steel"), {}, -1, 2350});
    }
    if (kind == whTimBeam || kind == whStlTimBeam) {
        c.itemMenu.push_back({QStringLiteral("Show timber"), QStringLiteral("Alt+T"), -1, 2357});
        c.popupMenu.push_back({QStringLiteral("Show timber"), {}, -1, 2357});
    }
    c.colorNo = 23;
    c.caption = QString::number(beam.Id()) + QStringLiteral(": STEEL ANALYSIS");
    c.lines = lines;
    SteelViews().showSteelAnalysis(c);
}
void TStlBeamSide::UpdateView(const QStringList& beamDispLines)
{
    // After a recalculation the view shows what opening it would show (a flagged member's flag
    // line included).
    SteelViews().updateSteelView(calc_.WinNo(), calc_.SteelViewLines(beamDispLines), calc_.GetCaption());
}

// ---- construction --------------------------------------------------------------------------------------

TBaseStlBeam::TBaseStlBeam(TItemTypes Wht, int xId, int wn, TWinOps wco) : TCalcItem(Wht, xId, wn, wco)
{
    IsNew = true;
    OwnerId = xId;
    Data = std::make_unique<TBeamSteelData>();
    fBearings = std::make_unique<TBearings>(btSteel, OwnerId);
    CBV.IsTimber = false;
}

TBaseStlBeam::~TBaseStlBeam()
{
    fBearings.reset();
    Splice.reset();
    Data.reset();
}

// ---- properties ------------------------------------------------------------------------------------------

TBearings& TBaseStlBeam::Bearings()
{
    if (!fBearings)
        fBearings = std::make_unique<TBearings>(btSteel, OwnerId);
    return *fBearings;
}

TSpliceType TBaseStlBeam::SpliceType() const
{
    if (!Splice)
        return sptNone;
    const TSpliceType t = Splice->GetSpliceType();
    return t == sptBeamEndPlate || t == sptBeamFlangePlate ? t : sptNone;
}

void TBaseStlBeam::SetSpliceType(TSpliceType value)
{
    if (Splice && SpliceType() == value)
        return;
    Splice.reset();
    if (value != sptBeamEndPlate && value != sptBeamFlangePlate)
        return;
    Splice = MakeBeamSplice(value, WinNo() + 7, Id());
    if (Splice)
        Splice->NormalizeData();
}

void TBaseStlBeam::SetId(int value)
{
    TCalcItem::SetId(value);
    OwnerId = value;
    Bearings().SetId(value);
    if (Splice)
        Splice->SetId(value);
    if (fHoles) {
        fHoles->fId = value;
        for (int i = 0; i < fHoles->Count(); ++i)
            fHoles->GetHole(i)->PosData.fId = value;
    }
}

bool TBaseStlBeam::GetIfSpliced() const
{
    // A splice whose position (or any value) was refused in the file is the beam's still: it
    // stops the beam's design and is saved back as read.
    return SpliceType() != sptNone && (Splice->GetxPos1() > 0 || Splice->HasRefusedValues());
}

TStlSection* TBaseStlBeam::ThisStl() const
{
    return SectionAt(Data->StlSecIdx());
}

void TBaseStlBeam::SetThisStl(const TStlSection* sec)
{
    if (sec)
        Data->SetStlSecIdx(sec->IdxNo());
}

void TBaseStlBeam::SetNoOfSecs(int value)
{
    if (value < 1 || value > 3 || value == NoOfSecs())
        return;
    Data->Multi = value - 1;
    SetEdited(true);
}

void TBaseStlBeam::SetStlGrade(int Gr)
{
    Data->StlGrade = Gr == 1 ? TStlGrade::S355 : TStlGrade::S275;
}

QString TBaseStlBeam::GradeName() const
{
    return Data->StlGrade == TStlGrade::S355 ? QStringLiteral("S355") : QStringLiteral("S275");
}

QString TBaseStlBeam::UsingGradeText() const
{
    return Data->Refused.Find(QStringLiteral("bg"))
               ? QString()
               : QStringLiteral(" using ") + GradeName() + QStringLiteral(" steel");
}

// ---- names ---------------------------------------------------------------------------------------------

bool TBaseStlBeam::SectionNotChosen() const
{
    // A section named in the file that the tables do not hold is no section chosen either.
    // Nor is the section of a beam with no span yet: the design has not run (a new beam holds the
    // catalogue's stand-in, or the lightest section of a selection over no load).
    return (Data->SSort != TStlOrder::soCheck || Data->Refused.Find(QStringLiteral("bn"))) &&
           (HasUnreadInput() || fDesignRefused || SpanNotEntered());
}

bool TBaseStlBeam::SpanNotEntered() const
{
    return !Loads || Loads->Span() + Loads->RHCantLen() <= 0.0;
}

QString TBaseStlBeam::NotDesignedName()
{
    return NotDesignedSectionName();
}

QString TBaseStlBeam::ExtSectName() const
{
    if (SectionNotChosen())
        return QStringLiteral("NOT DESIGNED");
    TStlSection* sec = ThisStl();
    if (!sec)
        return QStringLiteral("SECTION NOT FOUND");
    QString name = sec->ExtendedName(Data->StlGrade);
    // A grade refused in the project file is not named as the one taken meanwhile.
    if (Data->Refused.Find(QStringLiteral("bg")))
        name = name.left(name.lastIndexOf(QLatin1String("<->")) + 3);
    return MultSectPrefix(NoOfSecs()) + name;
}

QString TBaseStlBeam::ShortSectName() const
{
    if (SectionNotChosen())
        return NotDesignedName();
    TStlSection* sec = ThisStl();
    if (!sec)
        return QStringLiteral("No section assigned");
    return MultSectPrefix(NoOfSecs()) + sec->Name();
}

QString TBaseStlBeam::GetStlSecName() const
{
    TStlSection* sec = ThisStl();
    return sec ? sec->Name() : QString();
}

QString TBaseStlBeam::GetCaption() const
{
    QString s;
    if (MemberFails())
        s = QStringLiteral("!!! ");
    else if (MemberFlagged())
        s = QStringLiteral("??? ");
    const int owner = Loads ? Loads->OwnerId() : OwnerId;
    s += QString::number(owner) + QStringLiteral(": BEAM ");
    s += Chk ? QStringLiteral("CHECK [") : QStringLiteral("DESIGN [");
    return s + MarkupToPlainText(ExtSectName()) + QStringLiteral("]");
}

QString TBaseStlBeam::ConsiderSecs()
{
    if (Data->UseWhat.isEmpty())
        Data->UseWhat = QStringLiteral("BC");
    QStringList codes;
    for (QChar c : Data->UseWhat)
        codes << SectionTypeCode(c);
    return codes.join(QStringLiteral(", "));
}

// ---- operations ----------------------------------------------------------------------------------------

bool TBaseStlBeam::Check()
{
    (void)ThisStl();
    Chk = true;
    return Recalc(true);
}

void TBaseStlBeam::AutoSelect()
{
    throw TItemAssertion(QStringLiteral("TBaseStlBeam.AutoSelect;"), "BaseSteelBeam", __LINE__);
}

void TBaseStlBeam::AddQALines(QStringList& ts)
{
    throw TItemAssertion(QStringLiteral("TBaseStlBeam.AddQALines called"), "BaseSteelBeam", __LINE__);
}

void TBaseStlBeam::EditMessage()
{
    DispLines.clear();
    PrintLines.clear();
    AddSpacedLine(QStringLiteral("<h>STEEL BEAM CALCULATION"));
    AddSpacedLine(QStringLiteral("<e>Beam loads and/or span not yet entered"));
}

bool TBaseStlBeam::Renumber(int OldId, int NewId)
{
    const bool own = TCalcItem::Renumber(OldId, NewId);
    if (own)
        Bearings().SetId(NewId);
    bool result = own;
    if (RenumberBearingRefs(OldId, NewId))
        result = true;
    if (Splice)
        Splice->Renumber(OldId, NewId);
    return result;
}

void TBaseStlBeam::AddSummaryLines(QStringList& ts)
{
    const bool notes = PRJInfo().SummaryNotes;
    // A beam holding an input that cannot be read (a value refused in its steel, bearing or
    // opening lines) is not designed: it names no section, bearing or verdict.
    if (HasUnreadInput()) {
        ts << NotDesignedSummaryLine(UnreadInputText());
        if (notes)
            MergeNotes(&Data->Notes, &ts, 2, false);
        if (GetIfSpliced())
            Splice->AddSummaryLines(ts);
        return;
    }
    ts << (SectionNotChosen() ? QStringLiteral("<!>Not designed: no section chosen")
                              : QStringLiteral("<!>Use ") + ExtSectName());
    for (int b = 1; b <= 2; ++b) {
        const QString line = BearingSummaryLine(b);
        if (line.isEmpty())
            continue;
        ts << QStringLiteral("<!>Bearing R") + QString::number(b) + QStringLiteral(": ") + line;
        if (notes) {
            QStringList details = Bearings().ShownDetailLines(b);
            MergeNotes(&details, &ts, 2, false);
        }
    }
    if (MemberFails()) {
        ts << QString();
        ts << QStringLiteral("<!><e>") + FailMsg(0);
    }
    if (notes)
        MergeNotes(&Data->Notes, &ts, 2, false);
    if (GetIfSpliced())
        Splice->AddSummaryLines(ts);
}

// ---- the steel view ----------------------------------------------------------------------------------

std::vector<SteelMenuEntry> TBaseStlBeam::SteelViewItemMenu() const
{
    std::vector<SteelMenuEntry> m{
        {QStringLiteral("-"), {}, -1, 0},
        {QStringLiteral("&Edit ..."), QStringLiteral("Alt+E"), 15, 2084},
        {QStringLiteral("&Check"), QStringLiteral("Alt+C"), 12, 2361},
        {QStringLiteral("&Print ..."), QStringLiteral("Alt+P"), 17, 2290},
        {QStringLiteral("-"), {}, -1, 0},
        {QStringLiteral("Toggle details/summary"), QStringLiteral("Alt+V"), -1, 2353},
        {QStringLiteral("Show anal&ysis"), QStringLiteral("Alt+Y"), -1, 2351},
        {QStringLiteral("Loading diagram"), {}, 13, 2345},
        {QStringLiteral("BM && SF diagram"), QStringLiteral("Alt+G"), 14, 2339},
        {QStringLiteral("-"), {}, -1, 0},
    };
    if (SendToMain(Msg::wmGetOpeningCount, OwnerId, 0) > 0)
        m.push_back({QStringLiteral("Show openings"), QStringLiteral("Alt+H"), 11, 2342});
    if (GetIfSpliced())
        m.push_back({QStringLiteral("Show splices"), {}, 21, 2349});
    return m;
}

std::vector<SteelMenuEntry> TBaseStlBeam::SteelViewPopupMenu() const
{
    std::vector<SteelMenuEntry> m{
        {QStringLiteral("-"), {}, -1, 0},
        {QStringLiteral("&Edit"), {}, 15, 2084},
        {QStringLiteral("&Check"), {}, 12, 2361},
        {QStringLiteral("-"), {}, -1, 0},
        {QStringLiteral("Toggle details/summary"), {}, -1, 2353},
        {QStringLiteral("-"), {}, -1, 0},
        {QStringLiteral("Show anal&ysis"), {}, -1, 2351},
        {QStringLiteral("-"), {}, -1, 0},
        {QStringLiteral("Loading diagram"), {}, 13, 2345},
        {QStringLiteral("BM && SF diagram"), {}, 14, 2339},
        {QStringLiteral("-"), {}, -1, 0},
    };
    if (SendToMain(Msg::wmGetOpeningCount, OwnerId, 0) > 0)
        m.push_back({QStringLiteral("Show openings"), {}, 11, 2342});
    if (GetIfSpliced())
        m.push_back({QStringLiteral("Show splices"), {}, -1, 2349});
    return m;
}

QStringList TBaseStlBeam::SteelViewLines()
{
    QStringList beamLines;
    SendToMain(Msg::wmInsertBeamDispLines, OwnerId, reinterpret_cast<MsgParam>(&beamLines));
    return SteelViewLines(beamLines);
}

QStringList TBaseStlBeam::SteelViewLines(const QStringList& beamDispLines)
{
    QStringList lines = beamDispLines;
    lines << QString();
    lines += Data->ShowDetails ? PrintLines : DispLines;
    if (MemberFlagged()) {
        lines.insert(0, QString());
        lines.insert(0, QStringLiteral("<n>") + SteelFlagText());
    }
    return lines;
}

QString TBaseStlBeam::SteelFlagText() const
{
    // Flags that are words, not capacities near their limit (no percentage): an end that lifts off
    // its padstone or plate (the bearing is not checked there and what holds the end down is not
    // designed), a reinforced padstone lower than its projection (its reinforcement is not
    // checked), a splice that asks for a further check.
    QStringList said;
    TFailModes others = FlagModes;
    if (others.contains(fmUplift)) {
        said << QStringLiteral("End lifts at a bearing: hold-down required (not designed)");
        others.exclude(fmUplift);
    }
    if (others.contains(fmFurtherCheck)) {
        bool fromBearings = false;
        if (fBearings)
            for (int end = 1; end <= 2; ++end)
                if (fBearings->fReinforcementUnchecked[static_cast<std::size_t>(end - 1)]) {
                    said << QStringLiteral("Padstone at R%1 lower than its projection: reinforcement "
                                           "required (not checked)")
                                .arg(end);
                    fromBearings = true;
                }
        if (!fromBearings || (Splice && Splice->FlagModes.contains(fmFurtherCheck)))
            said << QStringLiteral("Further check required");
        others.exclude(fmFurtherCheck);
    }
    if (said.isEmpty())
        return FlagMsg(Data->FlagIf);
    if (others.empty())
        return said.join(QStringLiteral("; "));
    // The other flags as FlagMsg words them.
    const QString rest = FailModeList(others);
    const bool several = rest.contains(QLatin1String(" and "));
    return said.join(QStringLiteral("; ")) + QStringLiteral("; ") + rest +
           (several ? QStringLiteral(" exceed ") : QStringLiteral(" exceeds ")) +
           QString::number(Data->FlagIf) +
           (several ? QStringLiteral("% of allowable values") : QStringLiteral("% of allowable value"));
}

QString TBaseStlBeam::SteelViewHint()
{
    QString h;
    if (MemberFails())
        h = FailMsg(0);
    else if (MemberFlagged())
        h = SteelFlagText();
    QString hint;
    if (Loads)
        hint = Loads->Location() + QStringLiteral("\rSpan: ") + FloatToStrMin1Dec(Loads->Span()) +
               QStringLiteral("m");
    hint += SectionNotChosen() ? QStringLiteral("\rNot designed: no section chosen")
                               : QStringLiteral("\rUse ") + MarkupToPlainText(ExtSectName());
    if (!h.isEmpty())
        hint += QStringLiteral("\r") + h;
    hint += QStringLiteral("|");
    if (auto* item = ResultAsObject<TBaseItem>(SendToMain(Msg::wmGetItem, OwnerId, 0)))
        hint += item->PrjMgrLine();
    return hint;
}

void TBaseStlBeam::Disp(bool BringToFront)
{
    const bool wasNew = IsNew;
    if (SpanNotEntered())
        EditMessage();
    else if (Edited() || !ThisStl() || LastWinId != Id() || IsNew)
        AutoSelect();

    SteelViewContent c;
    c.tag = WinNo();
    c.itemId = OwnerId;
    c.menuName = QStringLiteral("&Loads/Steel");
    c.helpContext = 100017;
    if (SendToMain(Msg::wmFindItemWindow, 0, WinNo()) == 0) {
        SetViewerPos();
        c.itemMenu = SteelViewItemMenu();
        c.popupMenu = SteelViewPopupMenu();
    }
    c.rect = WinRect();
    c.colorNo = 22;
    c.steelTimberView = SendToMain(Msg::wmGetItemType, OwnerId, 0) == whStlTimBeam;
    c.caption = GetCaption();
    c.lines = SteelViewLines();
    c.hint = SteelViewHint();
    c.bringToFront = BringToFront;
    c.expandNew = wasNew && SettingFlag(cfgExpandLock);
    SteelViews().showSteelView(c);
    LastWinId = Id();
}

} // namespace vt
