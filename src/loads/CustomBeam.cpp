#include "loads/CustomBeam.h"
#include "loads/UnreadLoads.h"

#include "core/MainLink.h"
#include "loads/BeamLoadList.h"
#include "loads/LoadReport.h"

#include <cmath>

namespace vt
{

TCustomBeam::TCustomBeam(TItemTypes What, int Id, int WinNo, TWinOps WinOp)
    : TCalcItem(What, Id, WinNo, WinOp)
{
    GetBeamData();
    IsNew = true;
    SetEdited(true);
    TBeamLoadList& l = Loads();
    l.SetPrintLoadDiagram(PRJInfo().PrtLoadDiagram);
    l.SetPrintBMSFDiagram(PRJInfo().PrtBMSFDiagram);
    l.SetAutoOW(PRJInfo().NewBeamAutoOW);
    AddSpacedLine(QStringLiteral("Press [Alt+E] to enter loads"));
}

TCustomBeam::~TCustomBeam() = default;

TBeamData& TCustomBeam::GetBeamData()
{
    if (!fBeamData)
        fBeamData = std::make_unique<TBeamData>(Id());
    return *fBeamData;
}

QStringList& TCustomBeam::GetNotes()
{
    return Loads().Notes();
}

int TCustomBeam::NoteLines() const
{
    return fBeamData ? static_cast<int>(fBeamData->Loads().Notes().size()) : 0;
}

int TCustomBeam::DefPrint() const
{
    return What() == whStlBeam ? 4 : 2;
}

QStringList TCustomBeam::DefPrintLines() const
{
    if (What() == whLdOnlyBeam)
        return GetPrintLines(2);
    if (What() == whStlBeam || What() == whStlTimBeam)
        return GetPrintLines(4);
    return {};
}

bool HasUnreadLoads(TBeamLoadList& loads)
{
    if (std::isnan(loads.Span()) || !loads.KeptLines().empty())
        return true;
    for (int i = 0; i < loads.Count(); ++i)
        if (TCustomBeamLoad* ld = loads.Load(i); ld && ld->IsInvalid())
            return true;
    return false;
}

bool NoteInvalidLoads(TBeamLoadList& loads, TCalcItem& item)
{
    bool any = false;
    if (std::isnan(loads.Span()) && !item.HasRefusedValues()) {
        item.NoteUnreadInput(QStringLiteral("Span"), QStringLiteral("could not be read"));
        any = true;
    }
    for (int i = 0; i < loads.Count(); ++i) {
        TCustomBeamLoad* ld = loads.Load(i);
        if (!ld || !ld->IsInvalid())
            continue;
        const QString name = ld->LdName().trimmed();
        item.NoteUnreadInput(QStringLiteral("Load %1").arg(i + 1) +
                                 (name.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(name)),
                             ld->InvalidReason());
        any = true;
    }
    // Load lines of the file that could not be read: no result is given without them.
    for (const TKeptLoadLines& k : loads.KeptLines()) {
        item.NoteUnreadInput(QStringLiteral("Load line \"%1\"").arg(k.lines.value(0)), k.why);
        any = true;
    }
    return any;
}

QString TCustomBeam::GetCaption() const
{
    if (MemberFails())
        return QStringLiteral("!!! ITEM ") + QString::number(Id()) + QStringLiteral(": BEAM LOADS");
    return QStringLiteral("ITEM ") + QString::number(Id()) + QStringLiteral(": BEAM LOADS");
}

void TCustomBeam::SetEdited(bool value)
{
    TCalcItem::SetEdited(value);
    if (value && fBeamData) {
        // Loads may take reactions of earlier items: evaluate every one again.
        fBeamData->Loads().MarkAllChanged();
        fBeamData->Loads().SetEdited(true);
    }
}

void TCustomBeam::SetId(int value)
{
    TCalcItem::SetId(value);
    GetBeamData().SetId(value);
}

void TCustomBeam::EnsureCalc()
{
    if (fInRecalc)
        return;
    fInRecalc = true;
    try {
        if (Edited())
            RedoAll();
        if (Loads().Edited())
            Loads().RedoAll();
    } catch (...) {
        fInRecalc = false;
        throw;
    }
    fInRecalc = false;
}

// ---- beam data and flags --------------------------------------------------------------------------

float TCustomBeam::GetSpan()
{
    return static_cast<float>(Loads().Span());
}

QString TCustomBeam::GetLocation()
{
    return Loads().Location();
}

void TCustomBeam::SetLocation(const QString& text)
{
    if (text == Loads().Location())
        return;
    Loads().SetLocation(text);
    PostToMain(Msg::wmProjectChanged, 0, 0);
}

bool TCustomBeam::GetPrintLoadDiagram() const
{
    return fBeamData && fBeamData->Loads().PrintLoadDiagram();
}

void TCustomBeam::SetPrintLoadDiagram(bool value)
{
    if (value == GetPrintLoadDiagram())
        return;
    Loads().SetPrintLoadDiagram(value);
    PostToMain(Msg::wmProjectChanged, 0, 0);
}

bool TCustomBeam::GetPrintBMSFDiagram() const
{
    return fBeamData && fBeamData->Loads().PrintBMSFDiagram();
}

void TCustomBeam::SetPrintBMSFDiagram(bool value)
{
    if (value == GetPrintBMSFDiagram())
        return;
    Loads().SetPrintBMSFDiagram(value);
    PostToMain(Msg::wmProjectChanged, 0, 0);
}

bool TCustomBeam::GetAutoOW() const
{
    return fBeamData && fBeamData->Loads().AutoOW();
}

void TCustomBeam::SetAutoOW(bool value)
{
    if (value == GetAutoOW())
        return;
    Loads().SetAutoOW(value);
    PostToMain(Msg::wmProjectChanged, 0, 0);
}

bool TCustomBeam::InputUnread()
{
    if (HasUnreadInput())
        return true;
    TBeamSteelSide* s = SteelSide();
    return s && s->InputUnread();
}

QString TCustomBeam::StlFailMsg()
{
    TBeamSteelSide* s = SteelSide();
    return s ? s->FailMsg() : QString();
}

// ---- reactions and actions ----------------------------------------------------------------------------

namespace
{
float F(double v)
{
    return static_cast<float>(v);
}
} // namespace

float TCustomBeam::R1FactMax()
{
    EnsureCalc();
    return F(Loads().R1FactMax());
}
float TCustomBeam::R2FactMax()
{
    EnsureCalc();
    return F(Loads().R2FactMax());
}
float TCustomBeam::R1FactMin()
{
    EnsureCalc();
    return F(Loads().R1FactMin());
}
float TCustomBeam::R2FactMin()
{
    EnsureCalc();
    return F(Loads().R2FactMin());
}
float TCustomBeam::R1UnfAllDeadLoads()
{
    EnsureCalc();
    return F(Loads().R1UnfAllDeadLoads());
}
float TCustomBeam::R2UnfAllDeadLoads()
{
    EnsureCalc();
    return F(Loads().R2UnfAllDeadLoads());
}
float TCustomBeam::R1UnfAllLiveLoads()
{
    EnsureCalc();
    return F(Loads().R1UnfAllLiveLoads());
}
float TCustomBeam::R2UnfAllLiveLoads()
{
    EnsureCalc();
    return F(Loads().R2UnfAllLiveLoads());
}
float TCustomBeam::FactoredReactionOf(int reactNo, ReactionLoads which, EnvelopeSide side)
{
    return F(FactoredReactionValue(reactNo, which, side));
}
double TCustomBeam::FactoredReactionValue(int reactNo, ReactionLoads which, EnvelopeSide side)
{
    EnsureCalc();
    return Loads().ReactionEnvelope(reactNo, side, nullptr, which);
}
double TCustomBeam::ReactionGiven(int reactNo, ReactionLoads which)
{
    EnsureCalc();
    TBeamLoadList& l = Loads();
    const bool r1 = reactNo == 1;
    switch (which) {
    case ReactionLoads::Dead:
        return r1 ? l.R1UnfAllDeadLoads() : l.R2UnfAllDeadLoads();
    case ReactionLoads::Imposed:
        return r1 ? l.R1UnfAllLiveLoads() : l.R2UnfAllLiveLoads();
    case ReactionLoads::All:
        break;
    }
    return r1 ? l.R1FactMax() : l.R2FactMax();
}
float TCustomBeam::R1FactDead()
{
    EnsureCalc();
    return F(Loads().R1FactDead());
}
float TCustomBeam::R2FactDead()
{
    EnsureCalc();
    return F(Loads().R2FactDead());
}
float TCustomBeam::LHCantLen()
{
    EnsureCalc();
    return F(Loads().LHCantLen());
}
float TCustomBeam::RHCantLen()
{
    EnsureCalc();
    return F(Loads().RHCantLen());
}

void TCustomBeam::FillReacts(int ReactNo, TDurValueArray& values)
{
    EnsureCalc();
    Loads().FillReacts(ReactNo, values);
}

float TCustomBeam::BMat(TLiveOn part, TLoadDurs durs, TEquation eqn, float x)
{
    EnsureCalc();
    return F(Loads().BMat(x, part, durs, eqn));
}

float TCustomBeam::ChartBMat(float x)
{
    EnsureCalc();
    return F(Loads().ChartBMat(x));
}

float TCustomBeam::ChartSFat(float x)
{
    EnsureCalc();
    return F(Loads().ChartSFat(x));
}

float TCustomBeam::SFat(float x)
{
    return F(SFValueAt(x));
}

float TCustomBeam::DesignBMat(float x)
{
    return F(DesignBMValueAt(x));
}

double TCustomBeam::SpanValue()
{
    return Loads().Span();
}

double TCustomBeam::SFValueAt(double x)
{
    EnsureCalc();
    return Loads().SFat(x, loAll, eqFactored);
}

double TCustomBeam::DesignBMValueAt(double x)
{
    EnsureCalc();
    TBeamLoadList& l = Loads();
    const double m1 = l.PatternBMat(x, eqFactored);
    const double m2 = l.HoggingSpanBMat(x, kAllDurs, l.SpanMaxBM().Eqn);
    return std::abs(m2) >= std::abs(m1) ? m2 : m1;
}

float TCustomBeam::PLpercent()
{
    EnsureCalc();
    return F(Loads().PLpercent());
}

int TCustomBeam::PLCount()
{
    EnsureCalc();
    return Loads().PLCount();
}

float TCustomBeam::PLPosition(int n)
{
    EnsureCalc();
    TBeamLoadList& l = Loads();
    if (n < 1 || n > l.PLCount())
        return 0.0f;
    const int x = l.FirstPL() + n - 1;
    if (x < 0 || x >= l.Count())
        return 0.0f;
    return F(l.Load(x)->GetFrom());
}

QString TCustomBeam::PositionText(double x)
{
    return StandardPositionText(x, Loads().Span());
}

} // namespace vt
