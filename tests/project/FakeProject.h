#pragma once

// Small fake item kinds, a fake window port and a main link answering the data messages the
// project model sends, so that the item list can be driven headlessly.

#include "core/MainLink.h"
#include "fakes/RecordingPrompts.h"
#include "project/CalcItem.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace vt::test
{

// Every call of an item's Renumber, in order.
struct RenumberCall {
    int item; // item number before the call
    int oldId;
    int newId;
};

// A calculation item that takes data from the items listed in `refs`.
class FakeItem : public TCalcItem
{
public:
    FakeItem(TItemTypes kind, int id, int winNo, TWinOps wco) : TCalcItem(kind, id, winNo, wco) {}

    std::vector<int> refs;
    QString label;
    QStringList notes;
    int refreshCount = 0;
    int dispCount = 0;
    int defPrint = 0;
    bool failRefresh = false;
    std::vector<RenumberCall>* renumberLog = nullptr;
    std::vector<int>* refreshLog = nullptr;

    QStringList& GetNotes() override { return notes; }
    int DefPrint() const override { return defPrint; }
    std::unique_ptr<TBaseItem> CreateCopy() const override
    {
        auto copy = std::make_unique<FakeItem>(What(), 0, 0, woUnknown);
        copy->refs = refs;
        copy->label = label;
        copy->PrtPrjOps = PrtPrjOps;
        copy->renumberLog = renumberLog;
        copy->refreshLog = refreshLog;
        return copy;
    }
    bool UsesId(int xId) const override { return std::find(refs.begin(), refs.end(), xId) != refs.end(); }
    bool Renumber(int OldId, int NewId) override
    {
        if (renumberLog)
            renumberLog->push_back({Id(), OldId, NewId});
        const bool mine = TCalcItem::Renumber(OldId, NewId);
        if (OldId != NewId)
            std::replace(refs.begin(), refs.end(), OldId, NewId);
        return mine;
    }
    void Refresh(int) override
    {
        if (failRefresh)
            throw std::runtime_error("load 3 of item " + std::to_string(Id()) + " cannot be read");
        ++refreshCount;
        if (refreshLog)
            refreshLog->push_back(Id());
    }
    void Disp(bool) override { ++dispCount; }
    QString ItemName() const override { return QStringLiteral("Item %1: %2").arg(Id()).arg(label); }
    QString PrjMgrLine() const override { return QStringLiteral("!?  %1 %2").arg(Id()).arg(label); }
    QString PrintDesc(int op) const override { return QStringLiteral("Sheet %1").arg(op); }
    // The print options the item offers (all ten unless a test narrows them).
    int validPrtOps = 0x3FF;
    int ValidPrtOps() const override { return validPrtOps; }
    void AddSummaryLines(QStringList& ts) override { ts << QStringLiteral("%1 %2").arg(Id()).arg(label); }
};

// An embedded-document page.
class FakeDocItem : public FakeItem, public EmbeddedDocOps
{
public:
    using FakeItem::FakeItem;
    int saved = 0, prepared = 0, closed = 0;
    void SaveToStore() override { ++saved; }
    void PrepareToClose() override { ++prepared; }
    void ForceCloseWindow() override { ++closed; }
};

// The window side: which window numbers have a window open, and what was asked of them.
class FakeWindowPort : public ItemWindowPort
{
public:
    std::set<int> open;
    std::vector<std::pair<int, int>> retags; // old window number, new tag
    QStringList prtPrjLines;
    int prtPrjShown = 0;
    int viewersClosed = 0;
    std::vector<std::pair<int, QString>> captions;
    std::array<int, 4> nextViewerPos{};

    static MsgResult handleOf(int winNo) { return 100000 + winNo; }
    void setWindowTag(MsgResult window, int newTag) override
    {
        const int old = static_cast<int>(window - 100000);
        retags.push_back({old, newTag});
        open.erase(old);
        open.insert(std::abs(newTag));
    }
    void setWindowCaption(MsgResult window, const QString& caption) override
    {
        captions.push_back({static_cast<int>(window - 100000), caption});
    }
    // Every move of an item's block of windows: old window number, new window number, item number.
    struct BlockMove {
        int oldWinNo;
        int newWinNo;
        int itemId;
        bool operator==(const BlockMove&) const = default;
    };
    std::vector<BlockMove> blockMoves;
    void retagItemWindows(int oldWinNo, int newWinNo, int itemId) override
    {
        blockMoves.push_back({oldWinNo, newWinNo, itemId});
    }
    void setNextViewerPos(int left, int top, int width, int height) override
    {
        nextViewerPos = {left, top, width, height};
    }
    void closeAllReportViewers() override { ++viewersClosed; }
    void showPrtPrjList(const QStringList& lines) override
    {
        prtPrjLines = lines;
        ++prtPrjShown;
        open.insert(17);
    }
};

// Registers the fake kinds: beams, columns, text pages, stand-alone splices and embedded documents.
// Connections are left unregistered.
inline void RegisterFakeKinds(ItemKindRegistry& registry)
{
    const auto make = [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
        auto item = std::make_unique<FakeItem>(kind, id, winNo, wco);
        item->IsNew = true;
        return item;
    };
    for (TItemTypes kind : {whLdOnlyBeam, whStlBeam, whStlCol, UTP, PTP, EPSplice, FPSplice})
        registry.Register(kind, make);
    registry.Register(OLE, [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
        return std::make_unique<FakeDocItem>(kind, id, winNo, wco);
    });
}

// A main form that answers the work area, finds windows through the fake port and answers the
// reactions of items from a table (NaN for any item it does not know).
class ProjectFixture : public ::testing::Test
{
protected:
    struct Sent {
        Msg id;
        MsgParam wParam;
        MsgParam lParam;
    };

    void SetUp() override
    {
        ResetUniqueIdCounter();
        MainLink::setCurrent(&link);
        SetItemWindowPort(&port);
        RegisterFakeKinds(registry);
        link.setHandler(Msg::wmGetWorkAreaWidth, [](MsgParam, MsgParam) { return MsgResult{1000}; });
        link.setHandler(Msg::wmGetWorkAreaHeight, [](MsgParam, MsgParam) { return MsgResult{800}; });
        link.setHandler(Msg::wmFindItemWindow, [this](MsgParam, MsgParam l) {
            return port.open.count(std::abs(static_cast<int>(l)))
                       ? FakeWindowPort::handleOf(static_cast<int>(l))
                       : MsgResult{0};
        });
        for (Msg m : {Msg::wmCloseItemWindows, Msg::wmPrjMgrUpdate, Msg::wmProjectChanged})
            link.setHandler(m, [this, m](MsgParam w, MsgParam l) {
                sent.push_back({m, w, l});
                return MsgResult{-1};
            });
        const std::pair<Msg, int> reactions[] = {{Msg::wmGetItemR1Total, 0}, {Msg::wmGetItemR1Dead, 1},
                                                 {Msg::wmGetItemR1Live, 2},  {Msg::wmGetItemR2Total, 3},
                                                 {Msg::wmGetItemR2Dead, 4},  {Msg::wmGetItemR2Live, 5}};
        for (const auto& [m, slot] : reactions)
            link.setHandler(m, [this, m = m, slot = slot](MsgParam w, MsgParam) {
                asked.push_back({m, w, 0});
                auto it = reactionTable.find(static_cast<int>(w));
                if (it == reactionTable.end())
                    return FloatMissingResult();
                return FloatResult(it->second[static_cast<std::size_t>(slot)]);
            });
    }
    void TearDown() override
    {
        list.ZapItems();
        SetItemWindowPort(nullptr);
        MainLink::setCurrent(nullptr);
    }

    FakeItem* make(TItemTypes kind, const QString& label, std::vector<int> refs = {})
    {
        auto* item = dynamic_cast<FakeItem*>(list.CreateItem(kind));
        EXPECT_NE(item, nullptr);
        if (item) {
            item->label = label;
            item->refs = std::move(refs);
            item->renumberLog = &renumberLog;
            item->refreshLog = &refreshLog;
        }
        return item;
    }
    FakeItem* at(int index) { return dynamic_cast<FakeItem*>(list.GetItem(index)); }
    QStringList labels()
    {
        QStringList out;
        for (int i = 0; i < list.ItemCount(); ++i)
            out << QStringLiteral("%1:%2").arg(at(i)->Id()).arg(at(i)->label);
        return out;
    }
    int countSent(Msg id, MsgParam wParam) const
    {
        return static_cast<int>(std::count_if(
            sent.begin(), sent.end(), [&](const Sent& s) { return s.id == id && s.wParam == wParam; }));
    }

    // Reactions per item: R1 total, dead, live, R2 total, dead, live (kN).
    std::map<int, std::array<float, 6>> reactionTable;
    std::vector<Sent> asked;
    std::vector<Sent> sent;
    std::vector<RenumberCall> renumberLog;
    std::vector<int> refreshLog;

    MainLink link;
    RecordingPrompts prompts;
    FakeWindowPort port;
    ItemKindRegistry registry;
    TItemList list{registry};
};

} // namespace vt::test
