#include "splices/VTFPSplice.h"

#include "core/MainLink.h"
#include "core/NumberText.h"
#include "project/ProjectValues.h"
#include "project/SteelCatalogue.h"

#include <cmath>

namespace vt
{

namespace
{
TItemRect fpDrawingRect()
{
    const int w = static_cast<int>(SendToMain(Msg::wmGetWorkAreaWidth));
    const int h = static_cast<int>(SendToMain(Msg::wmGetWorkAreaHeight));
    return TItemRect{100, 100, w - 200, h - 200};
}
} // namespace

// ---- the flange-plate splice calculation -------------------------------------------------------------

int TVTFPSplice::BoltShearStrength() const
{
    return BoltPs[static_cast<std::size_t>(const_cast<TVTFPSplice*>(this)->Data().BoltGrade)];
}

int TVTFPSplice::BoltTensionStrength() const
{
    return BoltPt[static_cast<std::size_t>(const_cast<TVTFPSplice*>(this)->Data().BoltGrade)];
}

void TVTFPSplice::AddSaveLines(QStringList& ts)
{
    TFPSpliceData& d = Data();
    const TSpliceType type = GetSpliceType();
    const auto n = [](int v) { return QString::number(v); };
    if (type == sptFlangePlate) {
        ts << QStringLiteral("Item ") + n(Id()) + QStringLiteral("=H. Flange plate splice");
        ts << QStringLiteral("c# [Unique ID]=") + d.AsReadCode(QStringLiteral("c#"), n(UniqueId()));
        ts << QStringLiteral("cl [Location]=") + PrjEscapeText(d.Location);
        TStlSection* sec = SectionAt(d.GetStlSecIdx());
        ts << QStringLiteral("cns [Section name]=") +
                  d.AsReadCode(QStringLiteral("cns"), sec ? sec->Name() : QString());
        ts << QStringLiteral("cg [Section grade]=") + d.AsReadCode(QStringLiteral("cg"), d.BeamGradeName());
        AddPrintOpsLine(ts);
    }
    ts << QStringLiteral("ct [Type]=") + d.AsReadCode(QStringLiteral("ct"), QStringLiteral("Flange plate"));
    if (type == sptBeamFlangePlate) {
        ts << QStringLiteral("cx1 [Splice position]=") +
                  d.AsReadCode(QStringLiteral("cx1"), FloatToDotStr(3, false, d.xPos1));
        ts << QStringLiteral("cx2 [Splice position]=") +
                  d.AsReadCode(QStringLiteral("cx2"), FloatToDotStr(3, false, d.xPos2));
    }
    ts << QStringLiteral("cbg [Bolt grade]=") + d.AsReadCode(QStringLiteral("cbg"), d.BoltGradeName());
    ts << d.SizeLineHead("cfl", "FP length", d.FPPlateLen) + d.AsReadText('f', 'l', d.FPPlateLen);
    ts << d.SizeLineHead("cfb", "FP width", d.FPPlateWid) + d.AsReadText('f', 'b', d.FPPlateWid);
    ts << d.SizeLineHead("cft", "FP thick", d.FPPlateThk) + d.AsReadText('f', 't', d.FPPlateThk);
    ts << d.SizeLineHead("cnf", "Bolt pairs", d.FPBoltPairs) + d.AsReadText('n', 'f', d.FPBoltPairs);
    ts << QStringLiteral("cdf [Bolt diam]=") + d.AsReadText('d', 'f', d.FPBoltDiam);
    ts << d.SizeLineHead("cof", "Bolt 1 spacing", d.FPBolt1Pitch) + d.AsReadText('o', 'f', d.FPBolt1Pitch);
    ts << d.SizeLineHead("cvf", "Bolt Lpitch", d.FPBoltLPitch) + d.AsReadText('v', 'f', d.FPBoltLPitch);
    ts << d.SizeLineHead("chf", "Bolt Hpitch", d.FPBoltHPitch) + d.AsReadText('h', 'f', d.FPBoltHPitch);
    ts << d.SizeLineHead("cwb", "Web plate wid", d.FPWPWid) + d.AsReadText('w', 'b', d.FPWPWid);
    ts << d.SizeLineHead("cwh", "Web plate ht", d.FPWPHt) + d.AsReadText('w', 'h', d.FPWPHt);
    ts << d.SizeLineHead("cwt", "Web plate thk", d.FPWPThk) + d.AsReadText('w', 't', d.FPWPThk);
    ts << d.SizeLineHead("cnw", "Web bolt pairs", d.FPWPBoltPairs) + d.AsReadText('n', 'w', d.FPWPBoltPairs);
    ts << QStringLiteral("cdw [Web bolt diam]=") + d.AsReadText('d', 'w', d.FPWPBoltDiam);
    ts << d.SizeLineHead("cvw", "Web bolt VPitch", d.FPWPBoltVPitch) +
              d.AsReadText('v', 'w', d.FPWPBoltVPitch);
    ts << d.SizeLineHead("chw", "Web bolt Hpitch", d.FPWPBoltHPitch) +
              d.AsReadText('h', 'w', d.FPWPBoltHPitch);
    for (const QString& note : d.Notes)
        ts << QStringLiteral("c/ [note]=") + PrjEscapeText(note);
}

// ---- beam-owned ------------------------------------------------------------------------------------

TVTFPBeamSplice::TVTFPBeamSplice(TItemTypes kind, int id, int winNo, TWinOps wco)
    : TVTFPSplice(kind, id, winNo, wco)
{
    OwnerId = id;
    OwnerItem = ResultAsObject<TCalcItem>(SendToMain(Msg::wmGetCalcItem, id, 0));
    Data().StlSecIdx = -1;
    SetDwgWinRect(fpDrawingRect());
}

void TVTFPBeamSplice::SetEdited(bool value)
{
    TVTFPSplice::SetEdited(value);
    if (value)
        Data().SetStlSecIdx(-1);
}

// ---- stand-alone -----------------------------------------------------------------------------------

TVTFPSpliceItem::TVTFPSpliceItem(TItemTypes kind, int id, int winNo, TWinOps wco)
    : TVTFPSplice(kind, id, winNo, wco)
{
    Data().Owner = this;
    OwnerId = id;
    IsNew = true;
    Data().StlSecIdx = SectionIndexOf(QStringLiteral("305x165x40 UB"));
    SetDefaultDimensions();
    Recalc(true);
    SetDwgWinRect(fpDrawingRect());
}

void TVTFPSpliceItem::SetDefaultDimensions()
{
    if (TStlSection* sec = StlSec())
        Data().LayOutNewItem(*sec);
}

std::unique_ptr<TBaseItem> TVTFPSpliceItem::CreateCopy() const
{
    auto copy = std::make_unique<TVTFPSpliceItem>(FPSplice, 0, 0, woSplice);
    copy->SetUniqueId(NextUniqueId());
    copy->Data().Assign(const_cast<TVTFPSpliceItem*>(this)->Data());
    return copy;
}

QString TVTFPSpliceItem::GetStlSecName() const
{
    // A section named in the file that the tables do not hold: none is named in its place.
    if (RefusedValueOf(QStringLiteral("cns")))
        return NotDesignedSectionName();
    TStlSection* sec = const_cast<TVTFPSpliceItem*>(this)->StlSec();
    return sec ? sec->Name() : QString();
}

QString TVTFPSpliceItem::GetCaption() const
{
    return FailPrefix() + QString::number(Id()) + QStringLiteral(": FLANGE PLATE SPLICE: ") + GetStlSecName();
}

QString TVTFPSpliceItem::ItemName() const
{
    return GetStlSecName() + QStringLiteral(" flange plate splice");
}

QString TVTFPSpliceItem::PrjMgrLine() const
{
    return FailPrefix() + FloatToStrPadded(3, 0, Id()) + QStringLiteral(": Flange plate splice: ") +
           GetStlSecName();
}

void TVTFPSpliceItem::CopyFrom(const TBaseItem& other)
{
    if (auto* o = dynamic_cast<const TVTFPSpliceItem*>(&other))
        Data().Assign(const_cast<TVTFPSpliceItem*>(o)->Data());
}

void TVTFPSpliceItem::Edit()
{
    IsNew = false;
    SpliceWindows().editSplice(*this);
}

} // namespace vt
