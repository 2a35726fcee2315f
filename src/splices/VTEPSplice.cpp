#include "splices/VTEPSplice.h"

#include "core/MainLink.h"
#include "core/NumberText.h"
#include "project/ProjectValues.h"
#include "project/SteelCatalogue.h"

#include <cmath>

namespace vt
{

namespace
{
// The drawing window of a splice: the main window's work area less 100 pixels each side.
TItemRect drawingRect()
{
    const int w = static_cast<int>(SendToMain(Msg::wmGetWorkAreaWidth));
    const int h = static_cast<int>(SendToMain(Msg::wmGetWorkAreaHeight));
    return TItemRect{100, 100, w - 200, h - 200};
}
} // namespace

// ---- the end-plate splice calculation ----------------------------------------------------------------

int TVTEPSplice::BoltShearStrength() const
{
    return BoltPs[static_cast<std::size_t>(const_cast<TVTEPSplice*>(this)->Data().BoltGrade)];
}

int TVTEPSplice::BoltTensionStrength() const
{
    return BoltPt[static_cast<std::size_t>(const_cast<TVTEPSplice*>(this)->Data().BoltGrade)];
}

void TVTEPSplice::AddSaveLines(QStringList& ts)
{
    TEPSpliceData& d = Data();
    const TSpliceType type = GetSpliceType();
    const auto n = [](int v) { return QString::number(v); };
    if (type == sptEndPlate) {
        ts << QStringLiteral("Item ") + n(Id()) + QStringLiteral("=G. End plate splice");
        ts << QStringLiteral("c# [Unique ID]=") + d.AsReadCode(QStringLiteral("c#"), n(UniqueId()));
        ts << QStringLiteral("cl [Location]=") + PrjEscapeText(d.Location);
        TStlSection* sec = SectionAt(d.GetStlSecIdx());
        ts << QStringLiteral("cns [Section name]=") +
                  d.AsReadCode(QStringLiteral("cns"), sec ? sec->Name() : QString());
        ts << QStringLiteral("cg [Section grade]=") + d.AsReadCode(QStringLiteral("cg"), d.BeamGradeName());
        AddPrintOpsLine(ts);
    }
    ts << QStringLiteral("ct [Type]=") + d.AsReadCode(QStringLiteral("ct"), QStringLiteral("End plate"));
    if (type == sptBeamEndPlate) {
        ts << QStringLiteral("cx1 [Splice position]=") +
                  d.AsReadCode(QStringLiteral("cx1"), FloatToDotStr(3, false, d.xPos1));
        ts << QStringLiteral("cx2 [Splice position]=") +
                  d.AsReadCode(QStringLiteral("cx2"), FloatToDotStr(3, false, d.xPos2));
    }
    ts << QStringLiteral("cbg [Bolt grade]=") + d.AsReadCode(QStringLiteral("cbg"), d.BoltGradeName());
    ts << d.SizeLineHead("ceh", "End plate ht", d.EPPlateHt) + d.AsReadText('e', 'h', d.EPPlateHt);
    ts << d.SizeLineHead("cew", "End plate wid", d.EPPlateWid) + d.AsReadText('e', 'w', d.EPPlateWid);
    ts << d.SizeLineHead("cet", "End plate thk", d.EPPlateThk) + d.AsReadText('e', 't', d.EPPlateThk);
    ts << d.SizeLineHead("cne", "Bolt pairs", d.EPBoltPairs) + d.AsReadText('n', 'e', d.EPBoltPairs);
    ts << QStringLiteral("cde [Bolt diam] =") + d.AsReadText('d', 'e', d.EPBoltDiam);
    ts << d.SizeLineHead("che", "Bolt Hpitch", d.EPBoltHPitch) + d.AsReadText('h', 'e', d.EPBoltHPitch);
    ts << d.SizeLineHead("cve", "Bolt Vpitch", d.EPBoltVPitch) + d.AsReadText('v', 'e', d.EPBoltVPitch);
    ts << d.SizeLineHead("co1", "Bolt 1 down", d.EPBolt1Down) + d.AsReadText('o', '1', d.EPBolt1Down);
    ts << d.SizeLineHead("co2", "Bolt 2 down", d.EPBolt2Down) + d.AsReadText('o', '2', d.EPBolt2Down);
    // The notes, one line each; a reader without them consumes the "c" lines silently.
    for (const QString& note : d.Notes)
        ts << QStringLiteral("c/ [note]=") + PrjEscapeText(note);
}

// ---- beam-owned ------------------------------------------------------------------------------------

TVTEPBeamSplice::TVTEPBeamSplice(TItemTypes kind, int id, int winNo, TWinOps wco)
    : TVTEPSplice(kind, id, winNo, wco)
{
    OwnerId = id;
    OwnerItem = ResultAsObject<TCalcItem>(SendToMain(Msg::wmGetCalcItem, id, 0));
    // The section is the beam's, read on first use.
    Data().StlSecIdx = -1;
    SetDwgWinRect(drawingRect());
}

void TVTEPBeamSplice::SetEdited(bool value)
{
    TVTEPSplice::SetEdited(value);
    if (value)
        Data().SetStlSecIdx(-1);
}

// ---- stand-alone -----------------------------------------------------------------------------------

TVTEPSpliceItem::TVTEPSpliceItem(TItemTypes kind, int id, int winNo, TWinOps wco)
    : TVTEPSplice(kind, id, winNo, wco)
{
    Data().Owner = this;
    OwnerId = id;
    IsNew = true;
    Data().StlSecIdx = SectionIndexOf(QStringLiteral("305x165x40 UB"));
    SetDefaultDimensions();
    SetDwgWinRect(drawingRect());
}

void TVTEPSpliceItem::SetDefaultDimensions()
{
    if (TStlSection* sec = StlSec())
        Data().LayOutNewItem(*sec);
}

std::unique_ptr<TBaseItem> TVTEPSpliceItem::CreateCopy() const
{
    auto copy = std::make_unique<TVTEPSpliceItem>(EPSplice, 0, 0, woSplice);
    copy->SetUniqueId(NextUniqueId());
    copy->Data().Assign(const_cast<TVTEPSpliceItem*>(this)->Data());
    return copy;
}

QString TVTEPSpliceItem::GetStlSecName() const
{
    // A section named in the file that the tables do not hold: none is named in its place.
    if (RefusedValueOf(QStringLiteral("cns")))
        return NotDesignedSectionName();
    TStlSection* sec = const_cast<TVTEPSpliceItem*>(this)->StlSec();
    return sec ? sec->Name() : QString();
}

QString TVTEPSpliceItem::GetCaption() const
{
    return FailPrefix() + QString::number(Id()) + QStringLiteral(": END PLATE SPLICE: ") + GetStlSecName();
}

QString TVTEPSpliceItem::ItemName() const
{
    return GetStlSecName() + QStringLiteral(" end plate splice");
}

QString TVTEPSpliceItem::PrjMgrLine() const
{
    return FailPrefix() + FloatToStrPadded(3, 0, Id()) + QStringLiteral(": End plate splice: ") +
           GetStlSecName();
}

void TVTEPSpliceItem::CopyFrom(const TBaseItem& other)
{
    if (auto* o = dynamic_cast<const TVTEPSpliceItem*>(&other))
        Data().Assign(const_cast<TVTEPSpliceItem*>(o)->Data());
}

void TVTEPSpliceItem::Edit()
{
    IsNew = false;
    SpliceWindows().editSplice(*this);
}

} // namespace vt
