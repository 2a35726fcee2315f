#include "loads/Beam.h"

#include "core/MainLink.h"
#include "core/NumberText.h"
#include "core/TextUtils.h"
#include "loads/LoadMessages.h"
#include "loads/LoadReport.h"
#include "loads/SpanField.h"
#include "loads/UnreadLoads.h"
#include "project/FieldDomain.h"
#include "project/FileValues.h"
#include "project/ItemKindRegistry.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <utility>

namespace vt
{

namespace
{

BeamWindowPort& nullPort()
{
    static BeamWindowPort port;
    return port;
}
BeamWindowPort* g_port = nullptr;

SteelCalcFactory& steelFactory()
{
    static SteelCalcFactory factory;
    return factory;
}

QString ErrorText(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// The steel side's section selection. An error stops the steel calculation with the error as its
// reason: its view says so and closes with the failing line (its caption carries "!!! "), so no
// earlier result stands for the new input, and the error goes on to the caller, which fails the beam.
void selectSteelOrFail(TBeamSteelSide& side, TCalcItem* stl, const QStringList* beamLines)
{
    try {
        side.AutoSelect();
        return;
    } catch (const std::exception& e) {
        if (stl) {
            NoteCalculationError(*stl, QString::fromUtf8(e.what()));
            QStringList lines{QString()};
            lines << stl->UnreadInputLines() << QStringLiteral("<\u00BD>")
                  << QStringLiteral("<e>") + stl->FailMsg(0);
            stl->DispLines = lines;
            stl->PrintLines = lines;
            if (beamLines)
                side.UpdateView(*beamLines);
        }
        throw;
    }
}

QString BeamTitle(int id)
{
    return QStringLiteral("Beam ") + QString::number(id) + QStringLiteral(" error");
}

// Shows an error of a long operation in the standard message box and raises it again with the
// operation's context in front, so the caller's own handler sees where it came from.
[[noreturn]] void ShowAndRaise(const QString& title, const QString& prefix, const QString& message)
{
    LoadTaskMessage(title, prefix + message, QString());
    throw std::runtime_error((prefix + message).toStdString());
}

bool IsSteelKind(TItemTypes k)
{
    return k == whStlBeam || k == whStlTimBeam;
}

} // namespace

BeamWindowPort& BeamWindows()
{
    return g_port ? *g_port : nullPort();
}

void SetBeamWindowPort(BeamWindowPort* port)
{
    g_port = port;
}

void SetSteelCalcFactory(SteelCalcFactory factory)
{
    steelFactory() = std::move(factory);
}

// ---- construction ----------------------------------------------------------------------------------

TBeam::TBeam(TItemTypes What, int Id, int WinNo, TWinOps WinOp) : TCustomBeam(What, Id, WinNo, WinOp)
{
    ClearNotes();
}

TBeam::~TBeam()
{
    fSteelSide = nullptr;
    fStlBeam.reset();
}

// ---- steel calculation ---------------------------------------------------------------------------

TCalcItem* TBeam::StlBeam()
{
    if (!fStlBeam && IsSteelKind(What()) && steelFactory()) {
        SteelCalcMade made = steelFactory()(*this);
        fSteelSide = made.side;
        fStlBeam = std::move(made.calc);
    }
    return fStlBeam.get();
}

TBeamSteelSide* TBeam::SteelSide()
{
    return StlBeam() ? fSteelSide : nullptr;
}

bool TBeam::GetIfSpliced() const
{
    return IsSteelKind(What()) && fStlBeam && fStlBeam->IsSpliced();
}

bool TBeam::CanShowStl() const
{
    return IsSteelKind(What()) && fStlBeam != nullptr;
}

int TBeam::GetStlGrade() const
{
    return fStlBeam ? fStlBeam->GetStlGrade() : 0;
}

void TBeam::StlDisp(TDispOps Opt)
{
    if (Edited()) {
        RedoAndNotify();
        if (fStlBeam)
            fStlBeam->SetEdited(true);
    }
    TBeamSteelSide* side = fStlBeam ? fSteelSide : nullptr;
    if (!side)
        return;
    switch (Opt) {
    case doSummary:
        side->SetShowDetails(false);
        break;
    case doDetails:
        side->SetShowDetails(true);
        break;
    case doOpp:
        side->SetShowDetails(!side->ShowDetails());
        break;
    default:
        break;
    }
    fStlBeam->Disp(true);
}

std::unique_ptr<TBaseItem> TBeam::CreateCopy() const
{
    try {
        auto& self = const_cast<TBeam&>(*this); // the beam data is made on first use
        auto copy = std::make_unique<TBeam>(What(), 0, 0, woLoads);
        copy->SetLinks();
        copy->GetBeamData().Assign(self.GetBeamData());
        if (TBeamSteelSide* side = self.SteelSide(); side && copy->SteelSide())
            side->CopySteelInto(*copy->SteelSide());
        copy->PrtPrjOps = PrtPrjOps;
        return copy;
    } catch (const std::exception& e) {
        ShowAndRaise(BeamTitle(Id()), QStringLiteral("TBeam.CreateCopy error: "), ErrorText(e));
    }
}

// ---- web openings ----------------------------------------------------------------------------------------

TVTHoleList* TBeam::HoleList()
{
    TBeamSteelSide* side = What() == whStlBeam ? SteelSide() : nullptr;
    return side ? side->Holes(true) : nullptr;
}

int TBeam::HoleCount() const
{
    TBeamSteelSide* side = holeSide();
    return side ? side->HoleCount() : 0;
}

bool TBeam::GetAddIntroNotes() const
{
    TBeamSteelSide* side = holeSide();
    return side && side->HolesAddIntroNotes();
}

void TBeam::SetAddIntroNotes(bool value)
{
    if (TBeamSteelSide* side = holeSide())
        side->SetHolesAddIntroNotes(value);
}

bool TBeam::GetAddDiag() const
{
    TBeamSteelSide* side = holeSide();
    return side && side->HolesAddDiag();
}

void TBeam::SetAddDiag(bool value)
{
    if (TBeamSteelSide* side = holeSide())
        side->SetHolesAddDiag(value);
}

THolePosData* TBeam::HolePosData(int Index)
{
    TBeamSteelSide* side = holeSide();
    return side ? side->HolePosData(Index) : nullptr;
}

void* TBeam::AddHole()
{
    TBeamSteelSide* side = What() == whStlBeam ? SteelSide() : nullptr;
    return side ? side->AddHole() : nullptr;
}

void TBeam::CopyHoleList(QStringList& ts)
{
    if (TBeamSteelSide* side = holeSide())
        side->CopyHoleList(ts);
    else
        ts.clear();
}

void TBeam::DeleteHole(int Index)
{
    if (TBeamSteelSide* side = holeSide())
        side->DeleteHole(Index);
}

void TBeam::MoveHoleUp(int Index)
{
    if (TBeamSteelSide* side = holeSide())
        side->MoveHoleUp(Index);
}

void TBeam::DispHoles()
{
    if (TBeamSteelSide* side = holeSide())
        side->DispHoles();
}

QString TBeam::GetHoleFailMsg(int openingNo) const
{
    TBeamSteelSide* side = holeSide();
    return side ? side->HoleFailMsg(openingNo) : QString();
}

void TBeam::CopyFrom(const TBaseItem& other)
{
    // Beams are copied through CreateCopy only; the inherited operation stops with its assertion.
    TCustomBeam::CopyFrom(other);
}

void TBeam::ClearNotes()
{
    GetBeamData().DeleteNotes();
    if (What() == whStlBeam)
        if (TBeamSteelSide* side = SteelSide())
            side->ClearSteelNotes();
}

// ---- identity ------------------------------------------------------------------------------------------

void TBeam::SetWhat(TItemTypes value)
{
    if (value == What())
        return;
    TCustomBeam::SetWhat(value);
    PostToMain(Msg::wmProjectChanged, 0, 0);
    PrtPrjOps = DefPrint();
    if (IsSteelKind(value) && !fStlBeam && StlBeam())
        fStlBeam->SetWinRect(WinRect());
    if (value == whStlBeam && fStlBeam)
        fStlBeam->SetWhat(whStlBeam);
    const auto isOpen = [this](int offset) {
        return SendToMain(Msg::wmFindItemWindow, 0, WinNo() + offset) != 0;
    };
    const auto close = [this](int offset) { PostToMain(Msg::wmCloseItemWindows, 0, WinNo() + offset); };
    // The view that applies now is shown and the one it replaces is closed (the close requests
    // are posted, so they take effect after this returns).
    if (value >= whStlBeam && value <= whRCBeam && isOpen(0)) {
        Disp(true);
        close(0);
    }
    const auto replace = [&](int offset) {
        if (isOpen(offset)) {
            Disp(true);
            close(offset);
        } else {
            Disp(false);
        }
    };
    if (value != whStlBeam && value != whStlTimBeam) {
        replace(1);
        close(2);
    }
    if (value != whTimBeam && value != whStlTimBeam) {
        replace(3);
        Disp(false);
        close(4);
    }
    if (value != whRCBeam) {
        replace(10);
        Disp(false);
    }
    PostToMain(Msg::wmProjectChanged, 0, 0);
    Disp(false);
}

void TBeam::SetEdited(bool value)
{
    if (value)
        fSettledByRead = false;
    // TCustomBeam marks every load changed when value is true, so that the next recalculation
    // evaluates every load (and asks brought-forward reactions) again.
    if (value && IsSteelKind(What()) && fStlBeam)
        fStlBeam->SetEdited(true);
    TCustomBeam::SetEdited(value);
}

void TBeam::SetId(int value)
{
    TCustomBeam::SetId(value); // the beam data and the load list's owner number follow
    if (fStlBeam)
        fStlBeam->SetId(value);
}

void TBeam::SetWinNo(int value)
{
    TCustomBeam::SetWinNo(value);
    if (fStlBeam)
        fStlBeam->SetWinNo(value + 1);
}

void TBeam::SetWinRect(const TItemRect& value)
{
    if (fStlBeam)
        fStlBeam->SetWinRect(value);
    TCustomBeam::SetWinRect(value);
}

void TBeam::SetStlWinRect(const TItemRect& r)
{
    if (fStlBeam)
        fStlBeam->SetWinRect(r);
}

void TBeam::RetagWin(int NewTag)
{
    TCustomBeam::RetagWin(NewTag);
    if (fStlBeam)
        fStlBeam->RetagWin(NewTag + 1);
}

QString TBeam::GetCaption() const
{
    const QString base = TCustomBeam::GetCaption();
    if (What() == whLdOnlyBeam && !ScriptCaption.isEmpty())
        return base + QStringLiteral(": ") + ScriptCaption;
    return base;
}

QString TBeam::ItemName() const
{
    QString kind;
    switch (What()) {
    case whLdOnlyBeam:
        kind = QStringLiteral("Beam: ");
        break;
    case whStlBeam:
        kind = QStringLiteral("Steel beam: ");
        break;
    case whTimBeam:
        kind = QStringLiteral("Timber beam: ");
        break;
    case whStlTimBeam:
        kind = QStringLiteral("Steel/Timber beam: ");
        break;
    case whRCBeam:
        kind = QStringLiteral("RC beam: ");
        break;
    default:
        throw TItemAssertion(QStringLiteral("Beam.ItemName invalid What"), "Beam", __LINE__);
    }
    auto& self = const_cast<TBeam&>(*this);
    return kind + self.GetLocation();
}

QString TBeam::PrjMgrLine() const
{
    auto& self = const_cast<TBeam&>(*this); // the line shows the current results
    try {
        if (Edited())
            self.RedoAll();
        const RefusedValue* refusedSpan = RefusedValueOf(QStringLiteral("L:"));
        QString s = QStringLiteral("%1").arg(Id(), 3) + QStringLiteral(": Beam: ") + self.GetLocation() +
                    QStringLiteral(" [") +
                    (refusedSpan ? refusedSpan->text : FloatToStrMin1Dec(self.Loads().Span()));
        if (self.Loads().RHCantLen() > 0.0)
            s += QStringLiteral("+") + FloatToStrMin1Dec(self.Loads().RHCantLen());
        s += QStringLiteral(" m.]");
        // A steel beam's section, failure and flags come from its steel calculation; a beam's own
        // flags (uplift at a support) show the same "? " so that the engineer sees them.
        TBeamSteelSide* side = IsSteelKind(What()) ? self.SteelSide() : nullptr;
        // A beam left without a section (no allowed section is a candidate) fails as its caption
        // says.
        if (side) {
            if (side->ThisStl())
                s += QStringLiteral(" ") + fStlBeam->ShortSectName();
            if (!self.StlFailMsg().isEmpty())
                return QStringLiteral("!!! ") + s;
            if (side->ThisStl() && fStlBeam->MemberFlagged())
                return QStringLiteral("? ") + s;
        }
        if (MemberFails())
            return QStringLiteral("!!! ") + s;
        if (MemberFlagged())
            s = QStringLiteral("? ") + s;
        return s;
    } catch (const std::exception& e) {
        LoadTaskMessage(BeamTitle(Id()), QStringLiteral("Project Manager get line error: ") + ErrorText(e),
                        QString());
        throw std::runtime_error((QStringLiteral("Beam GetPrjMgrLine error: ") + ErrorText(e)).toStdString());
    }
}

bool TBeam::UsesId(int OtherId) const
{
    auto& self = const_cast<TBeam&>(*this);
    TBeamSteelSide* side = What() == whStlBeam && fStlBeam ? fSteelSide : nullptr;
    const bool uses =
        OtherId == Id() || self.Loads().UsesId(OtherId) || (side && side->BearingsUseId(OtherId));
    if (uses)
        self.SetEdited(true); // the loads are evaluated again with the other item's reactions
    return uses;
}

bool TBeam::Renumber(int OldId, int NewId)
{
    if (OldId == NewId)
        return false;
    // The inherited renumber sets the number through SetId, which moves the beam data along.
    bool changed = TCustomBeam::Renumber(OldId, NewId);
    if (changed && What() == whStlBeam && fStlBeam)
        fStlBeam->SetId(NewId);
    if (Loads().Renumber(OldId, NewId))
        changed = true;
    if (What() == whStlBeam && fStlBeam && fStlBeam->Renumber(OldId, NewId))
        changed = true;
    if (changed) {
        SetEdited(true);
        UpdateCaption();
    }
    return changed;
}

int TBeam::ValidPrtOps() const
{
    switch (What()) {
    case whLdOnlyBeam:
        return 3;
    case whStlBeam:
        return (GetIfSpliced() ? 47 : 15) | (HoleCount() > 0 ? 16 : 0);
    default:
        return 2;
    }
}

// ---- recalculation ---------------------------------------------------------------------------------------

namespace
{
// A load's position line held as read (refused whole): the beam's extents are unknown.
bool IsLoadPositionKey(const QString& key)
{
    static const QRegularExpression position(QStringLiteral("^ld[0-9]+x[12]$"));
    return position.match(key).hasMatch();
}

// The diagrams' point lists emptied: no diagram of a load set that is not the beam's.
void clearBeamChartData(TCustomBeam& beam)
{
    for (TChartDataList* list : {&beam.DeadPoints(), &beam.LivePoints(), &beam.PLPoints(), &beam.AllPoints()})
        list->Clear();
}
} // namespace

void TBeam::RedoAll()
{
    if (fInRedo)
        return; // a recalculation is running: it will show the current state
    struct Guard {
        bool& flag;
        explicit Guard(bool& f) : flag(f) { flag = true; }
        ~Guard() { flag = false; }
    } guard(fInRedo);
    TCalcItem::SetEdited(false);
    NoteItemWorked(*this);
    ClearUnreadInputs();
    // (Until a position held as read is given again, the own weight keeps its positions.)
    Loads().PositionHeldAsRead =
        std::any_of(LinesHeldAsRead.begin(), LinesHeldAsRead.end(), [this](const HeldLine& h) {
            return IsLoadPositionKey(h.key) && HoldsFileValueAsRead(h.key);
        });
    if (HasRefusedValues()) {
        // Nothing is designed from a value that was not read: the report names it instead.
        clearBeamChartData(*this);
        DispLines = RefusedValueLines();
        DispLines << QStringLiteral("<\u00BD>") << QStringLiteral("<e>") + FailMsg(0);
        PrintLines = DispLines;
        return;
    }
    // The pages the load sheet's figures are shared with (a steel beam's check follows it).
    TBeamSteelSide* side = What() == whStlBeam ? SteelSide() : nullptr;
    Loads().SetPages(side ? side->Pages() : BeamPages{});
    writeLoadSheet();
    if (fStlBeam && fStlBeam->Edited())
        fStlBeam->Refresh(0);
}

void TBeam::writeLoadSheet()
{
    LoadReportBeam beam;
    beam.itemId = Id();
    beam.rcBeam = What() == whRCBeam;
    if (Loads().Location().contains(QStringLiteral("$QAId")))
        beam.uniqueId = UniqueId();
    beam.positionText = [this](double x) { return PositionText(x); };
    LoadReportSteps steps;
    steps.recalcLoads = [this] {
        // Load lines kept as read (a header that could not be read, an own weight's among them)
        // stop the analysis: no own-weight load is added beside them, which a save would write
        // as a second one.
        // (Laid out by RedoAll, over the extents the loads give once worked out.)
        if (GetAutoOW() && What() != whLdOnlyBeam && Loads().KeptLines().empty())
            Loads().OWLoad(true, false);
        Loads().RedoAll();
    };
    steps.fillChartData = [this] { FillChartData(); };
    steps.runNotesScript = [this](const QStringList& source) {
        return RunNotesScript(*this, source, &fNotesScript);
    };
    // No result is computed without a load or span that could not be read: neither reactions,
    // moments, shears, deflections nor the diagrams' data, on a loads-only or a steel beam.
    steps.stopResults = [this] { return HasUnreadLoads(Loads()); };
    const LoadReportOutcome out = RunLoadReport(Loads(), beam, DispLines, PrintLines, steps);
    // A load that could not be read fails the beam: its reactions are not given to later items.
    // A loads-only beam's report closes with the reason; a steel beam's view and print go on with
    // its steel calculation, which closes with it (GetPrintLines adds it to a print of the loads
    // alone).
    if (NoteInvalidLoads(Loads(), *this)) {
        clearBeamChartData(*this); // no diagram of the loads that could be read
        const QString notAnalysed = QStringLiteral("Not analysed: no reaction, moment, shear or deflection "
                                                   "is given until the input above is corrected.");
        for (QStringList* lines : {&DispLines, &PrintLines}) {
            *lines << QStringLiteral("<\u00BD>") << notAnalysed;
            if (What() != whStlBeam)
                *lines << QStringLiteral("<\u00BD>") << QStringLiteral("<e>") + FailMsg(0);
        }
    }
    // Uplift at a support is not a failure of the member but the engineer must see it.
    if (out.uplift)
        AddFlagMode(fmUplift);
    else
        FlagModes.exclude(fmUplift);
}

void TBeam::RedoAndNotify()
{
    // Refresh below recalculates every load from scratch; a loads-only beam has nothing that needs
    // the results before it (a steel beam's section selection does), so it recalculates once and
    // an error in its report is shown once.
    if (What() != whLdOnlyBeam)
        RedoAll();
    if (TBeamSteelSide* side = IsSteelKind(What()) ? SteelSide() : nullptr)
        selectSteelOrFail(*side, fStlBeam.get(), nullptr);
    PostToMain(Msg::wmProjectChanged, 0, 0);
    Refresh(0);
    BeamWindows().noteLoadsChanged(*this);
    PostToMain(Msg::wmPrjMgrUpdate, 0, 0);
}

void TBeam::Refresh(int)
{
    // Right after a read, a steel beam whose inputs are all as its read-time recalculation left
    // them would only repeat it.
    if (refreshWouldRepeatRead()) {
        if (TBeamSteelSide* side = SteelSide())
            side->UpdateView(DispLines);
        return;
    }
    Loads().MarkAllChanged();
    Loads().ResetFields();
    RedoAll();
    if (What() == whLdOnlyBeam)
        BeamWindows().updateLoads(*this);
    if (What() == whStlBeam) {
        if (TBeamSteelSide* side = SteelSide()) {
            fStlBeam->SetEdited(true);
            selectSteelOrFail(*side, fStlBeam.get(), &DispLines);
            side->UpdateView(DispLines);
        }
    }
}

void TBeam::RefreshForChange(int DebugTrack)
{
    if (What() != whStlBeam || !SteelSide()) {
        Refresh(DebugTrack);
        return;
    }
    const RecalcInputs before = RecalcInputState();
    Refresh(DebugTrack);
    if (!SameInputs(RecalcInputState(), before))
        Refresh(DebugTrack);
}

void TBeam::recalcAsRead()
{
    // RedoAndNotify's first pass (the loads, then the section selection) only sets where its
    // Refresh starts from: the section, the own weight and the order of the walk. The loads of a
    // block just read are all new, so that pass is the Refresh's own work done once more. When the
    // Refresh leaves its inputs as it found them, it started where the first pass would have put
    // it and the result is the same; otherwise it runs once more from where it ended.
    fSettledByRead = false;
    fSettledInputs.reset();
    RecalcInputs before = RecalcInputState();
    std::vector<ReactionAsked> asked;
    {
        ReactionRecorder recorder(asked);
        Refresh(0);
    }
    PostToMain(Msg::wmProjectChanged, 0, 0);
    RecalcInputs after = RecalcInputState();
    bool settled = SameInputs(after, before);
    if (!settled) {
        before = std::move(after);
        asked.clear();
        {
            ReactionRecorder recorder(asked);
            Refresh(0);
        }
        after = RecalcInputState();
        settled = SameInputs(after, before);
    }
    // Notes that are a script run under the project's script budgets: such a beam is refreshed as
    // before. Plain notes are merged the same way every time.
    fSettledByRead = settled && !Edited() && !(fStlBeam && fStlBeam->Edited()) &&
                     (Loads().Notes().isEmpty() || Loads().NoteFormat() != nfPascal);
    if (fSettledByRead) {
        fSettledInputs = std::move(after);
        fSettledReactions = std::move(asked);
    }
    BeamWindows().noteLoadsChanged(*this);
    PostToMain(Msg::wmPrjMgrUpdate, 0, 0);
}

bool TBeam::refreshWouldRepeatRead()
{
    if (!fSettledByRead)
        return false;
    fSettledByRead = false; // once: only the refresh that follows the read
    const bool repeat = What() == whStlBeam && ReadNoticesOpen() && !Edited() &&
                        !(fStlBeam && fStlBeam->Edited()) && fSettledInputs &&
                        SameInputs(RecalcInputState(), *fSettledInputs) &&
                        ReactionsAsAsked(fSettledReactions);
    fSettledInputs.reset();
    fSettledReactions.clear();
    return repeat;
}

TBeam::RecalcInputs TBeam::RecalcInputState()
{
    RecalcInputs in;
    in.loads = Loads().SaveInputs();
    in.uniqueId = UniqueId();
    in.refused = RefusedValues();
    in.printLoadDiagram = GetPrintLoadDiagram();
    in.printBMSFDiagram = GetPrintBMSFDiagram();
    in.autoOW = GetAutoOW();
    in.printOps = PrtPrjOps;
    if (TCalcItem* steel = StlBeam()) {
        in.steel = steel->SaveInputs();
        if (!in.steel)
            steel->AddSaveLines(in.steelLines);
    }
    if (TBeamSteelSide* side = holeSide(); side && HoleCount() >= 1)
        side->AddHoleSaveLines(in.holeLines);
#ifndef NDEBUG
    in.lines = recalcInputLines();
#endif
    return in;
}

bool TBeam::SameInputs(const RecalcInputs& a, const RecalcInputs& b)
{
    const bool steelSame = a.steel && b.steel ? a.steel->Same(*b.steel) : !a.steel && !b.steel;
    const bool same = steelSame && a.loads == b.loads && a.uniqueId == b.uniqueId && a.refused == b.refused &&
                      a.printLoadDiagram == b.printLoadDiagram && a.printBMSFDiagram == b.printBMSFDiagram &&
                      a.autoOW == b.autoOW && a.printOps == b.printOps && a.steelLines == b.steelLines &&
                      a.holeLines == b.holeLines;
#ifndef NDEBUG
    // Every input the lines are written from is among the fields: the same fields, the same lines.
    Q_ASSERT_X(!same || a.lines == b.lines, "TBeam::SameInputs",
               "the inputs compare the same but their save lines differ");
#endif
    return same;
}

QStringList TBeam::recalcInputLines()
{
    QStringList ts;
    Loads().AddSaveLines(ts);
    ts << QString::number(GetAutoOW());
    // A checked beam's steel lines name its section. A designed beam's hold none: its selection
    // walks the catalogue from the first section, trying each with its own weight, and so does not
    // depend on the section it held before.
    if (TCalcItem* steel = StlBeam())
        steel->AddSaveLines(ts);
    if (TBeamSteelSide* side = holeSide(); side && HoleCount() >= 1)
        side->AddHoleSaveLines(ts);
    if (!Loads().Notes().isEmpty()) {
        ts += Loads().Notes();
        ts << QString::number(Loads().NoteFormat());
    }
    return ts;
}

QStringList TBeam::StlAnalysisLines()
{
    TCalcItem* calc = StlBeam();
    if (HasUnreadInput()) {
        // No moment, shear or deflection computed without an input that could not be read.
        QString loc = Loads().Location();
        loc.replace(QLatin1String("$QAId"), QString::number(UniqueId()));
        return {QStringLiteral("Beam: ") + ReportQuoted(loc),
                QString(),
                QStringLiteral("<e>Section<-> : <s>") + (calc ? calc->ExtSectName() : ExtSectName()),
                QString(),
                QStringLiteral("Not analysed: no reaction, moment, shear or deflection is given until the "
                               "loads are corrected."),
                QStringLiteral("<\u00BD>"),
                QStringLiteral("<e>") + FailMsg(0)};
    }
    QStringList lines = AnalysisLines(calc ? calc->CBV : CBV);
    lines.insert(std::min<qsizetype>(4, lines.size()),
                 QStringLiteral("<e>Section<-> : <s>") + (calc ? calc->ExtSectName() : ExtSectName()));
    return lines;
}

void TBeam::ShowStlAnalysis()
{
    // A beam without a steel calculation has no steel analysis to show.
    try {
        TBeamSteelSide* side = SteelSide();
        if (!side)
            return;
        side->ShowAnalysis(*this, StlAnalysisLines());
    } catch (const std::exception& e) {
        ShowAndRaise(QStringLiteral("Error"), QStringLiteral("Beam ShowStlAnalysis error: "), ErrorText(e));
    }
}

// ---- displays ------------------------------------------------------------------------------------------

void TBeam::Disp(bool Show)
{
    if (ProjectLoading())
        return;
    if (Edited())
        RedoAndNotify();
    if (What() == whStlBeam && CanShowStl()) {
        if (SendToMain(Msg::wmFindItemWindow, 0, WinNo()) != 0)
            PostToMain(Msg::wmCloseItemWindows, 0, WinNo());
        fStlBeam->Disp(true);
        return;
    }
    BeamWindows().showLoads(*this, Show);
}

void TBeam::Edit()
{
    IsNew = false;
    if (Edited())
        RedoAndNotify();
    BeamWindows().editBeam(*this);
}

// ---- project-file block ----------------------------------------------------------------------------

void TBeam::AddSaveLines(QStringList& ts)
{
    // The saved section is the one the present loads give.
    if (isSteel() && Edited())
        if (TBeamSteelSide* side = SteelSide())
            side->AutoSelect();
    QString kind;
    if (What() == whLdOnlyBeam)
        kind = QStringLiteral("Loads only beam: ");
    else if (What() == whStlBeam)
        kind = QStringLiteral("Steel beam: ");
    else if (What() == whStlTimBeam)
        kind = QStringLiteral("Beam steel/timber: ");
    QString header = Loads().Location();
    header.replace(QLatin1Char(';'), QLatin1Char(' '));
    ts << QStringLiteral("Item ") + QString::number(Id()) + QLatin1Char('=') + kind + header;
    ts << QStringLiteral("lz");
    // A value refused when the file was read goes back as it was read: nothing is lost.
    const auto asRead = [this](const char* key, const QString& value) {
        const RefusedValue* r = RefusedValueOf(QString::fromLatin1(key));
        return r ? r->text : value;
    };
    ts << QStringLiteral("l# [Unique ID]=") + asRead("l#", QString::number(UniqueId()));
    ts << QStringLiteral("lj [location]=") + PrjEscapeText(Loads().Location());
    ts << QStringLiteral("L: [span]=") + asRead("L:", FloatToDotStr(3, false, Loads().Span()));
    ts << QString();
    ts << QStringLiteral("{*** LOADS ***}");
    Loads().AddSaveLines(ts);
    QString flags;
    if (GetPrintLoadDiagram())
        flags += QStringLiteral("Loads/");
    if (GetPrintBMSFDiagram())
        flags += QStringLiteral("BM+SF/");
    if (GetAutoOW())
        flags += QStringLiteral("OW");
    ts << QStringLiteral("lg [options]=") + asRead("lg", flags);
    if (isSteel())
        if (TCalcItem* steel = StlBeam())
            steel->AddSaveLines(ts);
    if (What() == whStlBeam && HoleCount() >= 1)
        holeSide()->AddHoleSaveLines(ts);
    // Only a steel beam with openings keeps the openings' print option.
    if (!(What() == whStlBeam && HoleCount() >= 1))
        PrtPrjOps &= ~16;
    ts << QStringLiteral("{load notes}");
    for (const QString& note : Loads().Notes())
        ts << QStringLiteral("l/=") + PrjEscapeText(note);
    // Only a choice the text would not suggest is written, so a file without it reads as before.
    if (const RefusedValue* r = RefusedValueOf(QStringLiteral("ln")))
        ts << QStringLiteral("ln [notes format]=") + r->text;
    else if (const std::optional<TNoteFormat> f = Loads().NoteFormatToSave())
        ts << QStringLiteral("ln [notes format]=") + NoteFormatFileText(*f);
    ts << QString();
    ts << QStringLiteral("lp [print ops]=") + asRead("lp", QString::number(PrtPrjOps));
    ts << QStringLiteral("lv [recalculate]");
}

void TBeam::Process(QString& Line)
{
    if (Line.isEmpty())
        throw TItemAssertion(QStringLiteral("TBeam.Process nul string?"), "Beam", __LINE__);

    if (Line.left(2).toLower() == QLatin1String("l:")) {
        fSpanRead = true;
        const QString text = PrjValueText(Line);
        // Read in the span's declared domain, with the reason the loads page gives for the same
        // text typed (an empty or negative span is never read as 0, a cantilever, which would make
        // every load of the beam a cantilever's). The writer's own "0.000" is a cantilever's or a
        // new beam's span and reads without a word; a span of 0 typed by hand ("0", "-0", "0.0")
        // in a file of the current form is named and kept as read, as a column's length of 0 is:
        // never designed as a cantilever of no length with its beam loads moved onto it.
        double span = 0;
        QString why = FieldFileProblem(kBeamSpan, text, span);
        if (why.isEmpty() && ReadingCurrentFormFile())
            why = SpanFileZeroProblem(text, span);
        if (why.isEmpty()) {
            Loads().SetSpan(span);
        } else {
            RefuseFileValue(QStringLiteral("L:"), QString::fromLatin1(kBeamSpan.field), text, why);
            // Not known: the loads that follow are read and kept as a beam's, as written.
            Loads().SetSpanUnknown();
        }
        Line.clear();
        return;
    }
    if (Line.startsWith(QLatin1String("ld"))) {
        // Loads read before the span line of their block (its lines in another order) are a beam's
        // until the span is read: never made a cantilever's by the new beam's span of 0.
        if (!fSpanRead && ReadingCurrentFormFile() && !std::isnan(Loads().Span()))
            Loads().SetSpanUnknown();
        Loads().Process(Line);
    }
    if (!Line.isEmpty() && Line.at(0) == QLatin1Char('l')) {
        const QString line = Line;
        try {
            processLoadLine(Line);
        } catch (const std::exception& e) {
            LoadTaskMessage(QStringLiteral("Error reading project file beam data, loads section"),
                            QStringLiteral("The command shown below could not be processed"),
                            QLatin1Char('>') + line + QLatin1Char('<'));
            throw std::runtime_error(
                (QStringLiteral("Beam invalid command ") + line + QStringLiteral(" : ") + ErrorText(e))
                    .toStdString());
        }
    }
    if (Line.isEmpty())
        return;
    // A steel beam's steel lines go to its steel calculation, made by the steel beam's own code.
    if (TCalcItem* steel = isSteel() ? StlBeam() : nullptr) {
        const QString line = Line;
        try {
            steel->Process(Line);
        } catch (const std::exception& e) {
            LoadTaskMessage(QStringLiteral("Error reading project file beam data, steel section"),
                            QStringLiteral("The command shown below could not be processed"),
                            QLatin1Char('>') + line + QLatin1Char('<'));
            throw std::runtime_error(
                (QStringLiteral("Beam invalid command ") + line + QStringLiteral(" : ") + ErrorText(e))
                    .toStdString());
        }
        if (Line.isEmpty())
            return;
    }
    if (Line.at(0) != QLatin1Char('o'))
        return;
    TBeamSteelSide* side = IsSteelKind(What()) ? SteelSide() : nullptr;
    if (!side) {
        // A loads-only beam has no web openings: in a file of the current form an opening's line is
        // left to the project reader, which names it and keeps it as read.
        if (!ReadingCurrentFormFile())
            Line.clear();
        return;
    }
    const QString line = Line;
    try {
        side->ProcessHoleLine(Line);
    } catch (const std::exception& e) {
        Line.clear();
        LoadTaskMessage(QStringLiteral("Error reading project file beam data, beam web opening section"),
                        QStringLiteral("The command shown below could not be processed"),
                        QLatin1Char('"') + line + QLatin1Char('"'));
    }
}

// One line beginning with "l"; it is consumed unless its second character is not a beam key.
void TBeam::processLoadLine(QString& Line)
{
    const QString line = Line;
    Line.clear();
    const QChar key = line.size() > 1 ? line.at(1) : QChar();
    switch (key.unicode()) {
    case u'#': {
        int id = 0;
        if (const QString why = FileUniqueIdProblem(PrjValueText(line), id); why.isEmpty())
            SetUniqueId(id);
        else
            RefuseFileValue(QStringLiteral("l#"), QStringLiteral("unique ID"), PrjValueText(line), why);
        break;
    }
    case u'/': {
        const QString t = PrjValueNoteText(line); // an indent is the note's own
        // Leading empty notes are dropped; empty notes between others stay.
        if (!(t.isEmpty() && Loads().Notes().isEmpty())) {
            Loads().Notes().append(t);
            CheckNoteLineRead(QStringLiteral("l/"), Loads().Notes().size(), t);
        }
        break;
    }
    case u'b': {
        // An older file's steel line: read again as the steel reader's "bb" line.
        const QString v = PrjValueText(line);
        if (!v.isEmpty() && line.size() > 2)
            PushPrjLine(QStringLiteral("bb") + line.at(2) + QStringLiteral("t=") + v);
        break;
    }
    case u'c':
        RedoAll();
        break;
    case u'd': {
        QString again = line;
        Loads().Process(again); // a load line the load list did not take is dropped
        break;
    }
    case u'e':
    case u'i':
    case u'w':
        // Older files' lines, read as nothing; no file of the current form holds them.
        if (ReadingCurrentFormFile())
            Line = line;
        break;
    case u'g': {
        // The options as written: "Loads/", then "BM+SF/", then "OW", each left out when off. Any
        // other text is refused (kept as read and saved back) and the beam is not designed.
        const QString v = PrjValueText(line);
        QString rest = v.trimmed();
        bool flags[3] = {false, false, false};
        const QLatin1String parts[3] = {QLatin1String("Loads/"), QLatin1String("BM+SF/"),
                                        QLatin1String("OW")};
        for (int i = 0; i < 3; ++i)
            if (rest.startsWith(parts[i], Qt::CaseInsensitive)) {
                flags[i] = true;
                rest = rest.mid(parts[i].size());
            }
        if (rest.isEmpty()) {
            SetPrintLoadDiagram(flags[0]);
            SetPrintBMSFDiagram(flags[1]);
            SetAutoOW(flags[2]);
        } else {
            RefuseFileValue(QStringLiteral("lg"), QStringLiteral("options"), v,
                            QStringLiteral("is not made of Loads/, BM+SF/ and OW"));
        }
        Loads().RedoAll();
        fOptionsRead = true;
        break;
    }
    case u'j': {
        const QString location = PrjValueFreeText(line);
        SetLocation(location);
        if (const QString why = FieldTextProblem(kLocationDomain, location); !why.isEmpty())
            RefuseFileValue(QStringLiteral("lj"), QStringLiteral("location"), PrjValueText(line), why);
        else
            AcceptFileValue(QStringLiteral("lj"));
        IsNew = false;
        // Older files without an options line print no diagrams; one read already stands.
        if (!(ProjectLoading() && fOptionsRead)) {
            SetPrintLoadDiagram(false);
            SetPrintBMSFDiagram(false);
        }
        break;
    }
    case u'l': {
        // An older file's line for the reader: read again beginning with "s".
        QString s = line;
        s[0] = QLatin1Char('s');
        PushPrjLine(s);
        break;
    }
    case u'n':
        // Read only from the two words written; any other is refused (kept as read and saved
        // back), never left to the text to decide.
        if (const std::optional<TNoteFormat> f = NoteFormatFromFileText(PrjValueText(line)))
            Loads().SetNoteFormat(*f);
        else
            RefuseFileValue(QStringLiteral("ln"), QStringLiteral("notes format"), PrjValueText(line),
                            FileCodeProblem({QStringLiteral("Text"), QStringLiteral("Pascal")}));
        break;
    case u'p': {
        int v = 0;
        if (const QString why = FileIntProblem(PrjValueText(line), v); why.isEmpty())
            PrtPrjOps = v;
        else
            RefuseFileValue(QStringLiteral("lp"), QStringLiteral("print options"), PrjValueText(line), why);
        break;
    }
    case u'v':
        IsNew = false;
        // In a file of the current form the block may hold lines after this one: the beam is
        // worked out once its block is read.
        if (ReadingCurrentFormFile()) {
            fRecalcAtBlockEnd = true;
            break;
        }
        if (What() == whStlBeam && SteelSide())
            recalcAsRead();
        else
            RedoAndNotify();
        break;
    case u'z':
        // The block's reset: after other lines of the block (its lines in another order) it
        // leaves what they gave.
        if (!ProjectLoading() || FileBlockLinesRead == 0) {
            Loads().ZapLoads();
            Loads().Notes().clear();
            Loads().ClearNoteFormat();
        }
        SetEdited(true);
        break;
    default:
        Line = line; // not a beam key: left to the steel reader and the project-file reader
        break;
    }
}

void TBeam::FileBlockRead(const QStringList& lines, bool currentForm)
{
    // (The writer writes no note line for no notes.)
    KeepLeadingEmptyNotes(Loads().Notes(), lines, QStringLiteral("l/"), false);
    if (currentForm) {
        const QSet<QString> keys = FileLineKeys(lines);
        // Without its span the beam is not analysed: the line is refused as missing (saved back
        // empty, so that it is named again until a span is given).
        if (!keys.contains(QStringLiteral("L:")) && !keys.contains(QStringLiteral("l:"))) {
            RefuseFileValue(QStringLiteral("L:"), QStringLiteral("span"), QString(), kMissingFromFile);
            Loads().SetSpanUnknown();
        }
        if (!keys.contains(QStringLiteral("l#")))
            NoteMissingFileLine(Id(), QStringLiteral("l#"), QStringLiteral("unique ID"),
                                QStringLiteral("the beam is given a new one"));
        if (!keys.contains(QStringLiteral("lj")))
            NoteMissingFileLine(Id(), QStringLiteral("lj"), QStringLiteral("location"),
                                QStringLiteral("the beam has no location"));
        if (!keys.contains(QStringLiteral("lg")))
            NoteMissingFileLine(Id(), QStringLiteral("lg"), QStringLiteral("options"),
                                QStringLiteral("no diagram is printed and the own weight is as shown"));
        if (!keys.contains(QStringLiteral("lp")))
            NoteMissingFileLine(Id(), QStringLiteral("lp"), QStringLiteral("print options"),
                                QStringLiteral("the beam prints its default pages"));
    }
    Loads().FileBlockRead(currentForm);
    if (isSteel())
        if (TCalcItem* steel = StlBeam())
            steel->FileBlockRead(lines, currentForm);
    fOptionsRead = false;
    fSpanRead = false;
    if (std::exchange(fRecalcAtBlockEnd, false)) {
        if (What() == whStlBeam && SteelSide())
            recalcAsRead();
        else
            RedoAndNotify();
    }
}

int TBeam::FileLineDecides(const QString& line) const
{
    // The block's reset line stays before the lines read first: it resets only what no line
    // before it gave.
    // (Asked of every line of the block: the first letter sorts out nearly every line.)
    if (line.size() < 2)
        return 0;
    const QChar first = line.at(0);
    if (first == QLatin1Char('l'))
        return line.at(1) == QLatin1Char('z') && WholeFileKey(line) == QLatin1String("lz") ? 1 : 0;
    if (first != QLatin1Char('b') && first != QLatin1Char('c'))
        return 0;
    if (isSteel())
        if (const TCalcItem* steel = const_cast<TBeam*>(this)->StlBeam())
            if (const int r = steel->FileLineDecides(line); r > 0)
                return r + 1;
    return 0;
}

bool TBeam::FileLineRefusedWhole(const QString& line, const QString& key)
{
    if (IsLoadPositionKey(key))
        Loads().PositionHeldAsRead = true;
    if (isSteel())
        if (TCalcItem* steel = StlBeam())
            return steel->FileLineRefusedWhole(line, key);
    return false;
}

FileKeyOfLine TBeam::FileKeyOf(const QString& line) const
{
    // The keys the beam's block and its load list write: each load's lines carry its number (from
    // 1), its header "ld<n>" with the load's letter and duration.
    static const FileKeyTable beamKeys(QStringLiteral("lL"),
                                       {{.key = "lz", .noValue = true},
                                        {"l#"},
                                        {.key = "lj", .text = true},
                                        {"L:"},
                                        {"lg"},
                                        {.key = "l/", .use = FileKeyUse::Repeats, .text = true},
                                        {"ln"},
                                        {"lp"},
                                        {.key = "lv", .noValue = true},
                                        {.key = "ld#de", .text = true, .numbered = true},
                                        {.key = "ld#w1", .numbered = true},
                                        {.key = "ld#w2", .numbered = true},
                                        {.key = "ld#x1", .numbered = true},
                                        {.key = "ld#x2", .numbered = true},
                                        // A header of any letter (one of no kind is refused by the load list,
                                        // failing the beam), never a value key with letters added ("ld1dex").
                                        {.key = "ld#", .onceKey = "ld#*", .numbered = true}});
    if (beamKeys.Owns(line)) {
        // A load's value keys are "de", "w1", "w2", "x1" and "x2" after its number: another
        // position or load number ("ld4x3") is no key of the beam's, never a second header of the
        // load (a header's letters, whatever their case, are the load list's to refuse).
        // (A key starting "ld" is a line starting "ld": most lines, a note's among them, are let
        // by without their key being copied.)
        if (line.startsWith(QLatin1String("ld"))) {
            const QString key = WholeFileKey(line);
            qsizetype i = 2;
            while (i < key.size() && key.at(i).isDigit())
                ++i;
            if (i > 2 && key.size() == i + 2 &&
                (key.at(i) == QLatin1Char('x') || key.at(i) == QLatin1Char('w')) && key.at(i + 1).isDigit() &&
                key.at(i + 1) != QLatin1Char('1') && key.at(i + 1) != QLatin1Char('2'))
                return {FileKeyUse::NotOwn, key, false};
        }
        return beamKeys.Of(line);
    }
    if (isSteel())
        if (const TCalcItem* steel = const_cast<TBeam*>(this)->StlBeam())
            return steel->FileKeyOf(line);
    return {};
}

// ---- kinds ---------------------------------------------------------------------------------------------

void RegisterBeamKinds(ItemKindRegistry& registry)
{
    registry.Register(whLdOnlyBeam,
                      [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
                          return std::make_unique<TBeam>(kind, id, winNo, wco);
                      });
}

} // namespace vt
