#pragma once

// A small beam item kind for the beam tests: the item base with a recalculation that runs the load
// list, an opening list of plain texts and an optional steel side, plus a text-page item and a
// project (item list, main link with the beam message handlers, recording prompts).

#include "core/MainLink.h"
#include "fakes/RecordingPrompts.h"
#include "loads/BeamMessages.h"
#include "loads/CustomBeam.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"

#include <vector>

namespace vt::test
{

class FakeSteelSide : public TBeamSteelSide
{
public:
    TBeamSteelData* SteelData() override { return reinterpret_cast<TBeamSteelData*>(&steelData); }
    int RestCond() override { return 4; }
    int NoOfSecs() override { return noOfSecs; }
    void SetNoOfSecs(int n) override { noOfSecs = n; }
    const TBaseStlSection* ThisStl() override { return nullptr; }
    // Stand-ins whose addresses the tests compare; never used as the objects they name.
    TBearings* Bearings() override { return reinterpret_cast<TBearings*>(&bearings); }
    void* Splice() override { return nullptr; }
    TStlBeam* AutoSelect() override { return reinterpret_cast<TStlBeam*>(&steelData); }
    void* SetSpliceType(TSpliceType t) override
    {
        spliceType = t;
        return t == sptNone ? nullptr : &bearings;
    }
    QString FailMsg() override { return QStringLiteral("Member fails: Bending"); }

    int steelData = 0, bearings = 0, noOfSecs = 2;
    TSpliceType spliceType = sptNone;
};

class TestBeam : public TCustomBeam
{
public:
    TestBeam(TItemTypes kind, int id, int winNo, TWinOps wco) : TCustomBeam(kind, id, winNo, wco) {}

    QStringList StlAnalysisLines() override { return {}; }
    void RedoAndNotify() override { RedoAll(); }
    void RedoAll() override
    {
        ++redoCount;
        Loads().RedoAll();
        TCalcItem::SetEdited(false);
    }
    void ShowStlAnalysis() override {}
    // Takes from the items its loads name, as a beam of the program does.
    bool UsesId(int other) const override
    {
        return other == Id() || const_cast<TestBeam*>(this)->Loads().UsesId(other);
    }
    TBeamSteelSide* SteelSide() override { return What() == whStlBeam ? &steel : nullptr; }
    void Disp(bool) override {}

    int HoleCount() const override { return static_cast<int>(holes.size()); }
    THolePosData* HolePosData(int i) override
    {
        return reinterpret_cast<THolePosData*>(&holes.at(static_cast<size_t>(i)));
    }
    TVTHoleList* HoleList() override { return reinterpret_cast<TVTHoleList*>(&holes); }
    void* AddHole() override
    {
        holes.push_back(QStringLiteral("opening %1").arg(holes.size() + 1));
        return &holes.back();
    }
    void CopyHoleList(QStringList& lines) override
    {
        for (const QString& h : holes)
            lines << h;
    }
    void DeleteHole(int i) override { holes.erase(holes.begin() + i); }
    void MoveHoleUp(int i) override
    {
        std::swap(holes[static_cast<size_t>(i)], holes[static_cast<size_t>(i - 1)]);
    }
    QString GetHoleFailMsg(int i) const override
    {
        return QStringLiteral("fails ") + holes.at(static_cast<size_t>(i));
    }
    bool GetAddDiag() const override { return addDiag; }
    void SetAddDiag(bool v) override { addDiag = v; }
    bool GetAddIntroNotes() const override { return introNotes; }
    void SetAddIntroNotes(bool v) override { introNotes = v; }

    std::vector<QString> holes;
    bool addDiag = true, introNotes = true;
    int redoCount = 0;
    FakeSteelSide steel;
};

// A text page: an item that is not a beam.
class TextPage : public TBaseItem
{
public:
    using TBaseItem::TBaseItem;
    QStringList& GetNotes() override { return notes; }
    int DefPrint() const override { return 1; }
    void Disp(bool) override {}
    QStringList notes;
};

inline TBeamLoadRec Rec(char typ, TLoadDur dur, const QString& name, const QString& v1,
                        const QString& from = {}, const QString& thru = {}, const QString& v2 = {})
{
    TBeamLoadRec r;
    r.TypChr = QLatin1Char(typ);
    r.Dur = dur;
    r.LdName = name;
    r.Ld1XP = v1;
    r.FromXP = from;
    r.ThruXP = thru;
    r.Ld2XP = v2;
    return r;
}

// A project with beams and text pages, answering the beam messages through its main link.
struct BeamProject {
    BeamProject() : items(registry)
    {
        auto beam = [](TItemTypes k, int id, int wn, TWinOps w) -> std::unique_ptr<TBaseItem> {
            return std::make_unique<TestBeam>(k, id, wn, w);
        };
        registry.Register(whLdOnlyBeam, beam);
        registry.Register(whStlBeam, beam);
        registry.Register(UTP, [](TItemTypes k, int id, int wn, TWinOps w) -> std::unique_ptr<TBaseItem> {
            return std::make_unique<TextPage>(k, id, wn, w);
        });
        MainLink::setCurrent(&link);
        RegisterBeamMessages(link, items);
        link.setHandler(Msg::wmGetItemType, [this](MsgParam w, MsgParam) -> MsgResult {
            TBaseItem* it = items.ItemId(static_cast<int>(w));
            return it ? it->What() : 0;
        });
        link.setHandler(Msg::wmGetItem, [this](MsgParam w, MsgParam) -> MsgResult {
            return ObjectResult(items.ItemId(static_cast<int>(w)));
        });
    }
    ~BeamProject()
    {
        items.ZapItems();
        MainLink::setCurrent(nullptr);
    }
    TestBeam* addBeam(double span, TItemTypes kind = whLdOnlyBeam)
    {
        auto* b = dynamic_cast<TestBeam*>(items.CreateItem(kind));
        b->Loads().SetSpan(span);
        return b;
    }
    TBaseItem* addTextPage() { return items.CreateItem(UTP); }

    RecordingPrompts prompts;
    ItemKindRegistry registry;
    MainLink link;
    TItemList items;
};

} // namespace vt::test
