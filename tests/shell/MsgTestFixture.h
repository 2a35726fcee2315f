/*
 * Carries a message from SendToMain through the fixture's link to the registered data handlers,
 * which work on an item list of fakes and a session, while requests to the window side end as
 * strings in the port. SetUp makes the link current and registers the kinds and handlers, and only
 * then can make() create items. The items made that way write to one shared log and read one
 * shared set of flags, so a test can check the order of work across items. TearDown empties the
 * list while the link is still current, then resets the state that outlives a test.
 */
#pragma once

// A project of small fake items with the data handlers registered on a main link and a recording
// window port, so that every project and item message can be driven without a window.

#include "core/MainFlags.h"
#include "core/MainLink.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "pages/MsgItemOps.h"
#include "platform/Jpeg.h"
#include "project/CalcItem.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "shell/MainWindowPort.h"
#include "shell/MessageHandlers.h"
#include "shell/ProjectSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace vt::test
{

// A calculation item taking data from the items in `refs`; it counts what is asked of it.
class MsgFakeItem : public TCalcItem
{
public:
    MsgFakeItem(TItemTypes kind, int id, int winNo, TWinOps wco) : TCalcItem(kind, id, winNo, wco) {}

    // Item ids, not list positions; UsesId searches them and Renumber rewrites them.
    std::vector<int> refs;
    QString label;
    int disps = 0;
    int stlDisps = 0;
    int refreshes = 0;
    bool failCopy = false;
    bool failRefresh = false; // its calculation throws
    // Borrowed from the fixture and null until make() sets it, so work done inside CreateItem is
    // counted but not logged.
    std::vector<QString>* log = nullptr;
    // The Busy flag as it stood at each refresh and kind change.
    const MainFlags* flags = nullptr;
    // Refresh and SetWhat share this list, so its entries stand in call order, and it stays empty
    // while flags is null.
    std::vector<bool> busySeen;

    int DefPrint() const override { return 0; }
    std::unique_ptr<TBaseItem> CreateCopy() const override
    {
        if (failCopy)
            throw std::runtime_error("copy failed");
        // The copy starts with id 0 and window number 0, so the caller has to number it. Its
        // counters start at 0, and flags and the two fail switches are not carried over. A text
        // page's copy is a plain MsgFakeItem too.
        auto copy = std::make_unique<MsgFakeItem>(What(), 0, 0, woUnknown);
        copy->refs = refs;
        copy->label = label + QStringLiteral(" copy");
        copy->log = log;
        return copy;
    }
    bool UsesId(int xId) const override { return std::find(refs.begin(), refs.end(), xId) != refs.end(); }
    bool Renumber(int OldId, int NewId) override
    {
        const bool mine = TCalcItem::Renumber(OldId, NewId);
        // Each matching entry changes: refs {2, 3, 2} renumbered from 2 to 5 become {5, 3, 5}. The
        // result is the base class's alone, so a change in refs does not show in it.
        std::replace(refs.begin(), refs.end(), OldId, NewId);
        return mine;
    }
    void Refresh(int) override
    {
        // Counting and logging come before the throw below, so a failed refresh still shows in
        // refreshes, busySeen and log.
        ++refreshes;
        if (flags)
            busySeen.push_back(flags->Busy);
        if (log)
            log->push_back(QStringLiteral("refresh %1").arg(label));
        ClearUnreadInputs(); // a calculation starts from its inputs
        if (failRefresh)
            throw std::runtime_error("refresh of " + label.toStdString() + " failed");
    }
    void SetWhat(TItemTypes value) override
    {
        // Taken before the base class acts, so the entry is the flag as it stood when the change
        // was asked for.
        if (flags)
            busySeen.push_back(flags->Busy);
        TCalcItem::SetWhat(value);
    }
    void RetagWin(int) override {}
    void Disp(bool) override
    {
        ++disps;
        if (log)
            log->push_back(QStringLiteral("disp %1").arg(label));
    }
    // Counted only; unlike Disp it leaves no entry in log.
    void StlDisp(TDispOps) override { ++stlDisps; }
    QString GetCaption() const override { return QStringLiteral("Caption of ") + label; }
    QString ItemName() const override { return QStringLiteral("Item %1: %2").arg(Id()).arg(label); }
    QString PrjMgrLine() const override { return QStringLiteral("%1 %2").arg(Id()).arg(label); }
};

// A text page.
class MsgFakeTextPage : public MsgFakeItem, public TextPageOps
{
public:
    using MsgFakeItem::MsgFakeItem;
    QStringList text{QStringLiteral("first line"), QStringLiteral("second line")};
    bool link = false;
    int saved = 0, savedAs = 0, converted = 0, reread = 0;

    // Hands out the list itself, so a caller's edits land in text, where a test can read them.
    QStringList& CoreText() override { return text; }
    bool LinkLines() const override { return link; }
    void SetLinkLines(bool value) override { link = value; }
    void SaveText() override { ++saved; }
    void SaveTextAs() override { ++savedAs; }
    void Convert() override { ++converted; }
    void ReadUTP(const QString&) override { ++reread; }
};

// A plain item that is not a calculation item (an embedded-document page).
class MsgFakePlainItem : public TBaseItem
{
public:
    using TBaseItem::TBaseItem;
    int DefPrint() const override { return 0; }
    // This kind yields no copy, so code that copies items meets a null result here.
    std::unique_ptr<TBaseItem> CreateCopy() const override { return nullptr; }
    void Refresh(int) override {}
    void RetagWin(int) override {}
    void Disp(bool) override {}
    QString PrjMgrLine() const override { return QStringLiteral("%1 document").arg(Id()); }
    // A stand-in picture of the size asked for.
    std::unique_ptr<TJPEG> JPEG(int, TBMPRect Sz) override
    {
        // The bytes are no real image; only the width and height mean anything to a test.
        return std::make_unique<TJPEG>(QByteArray("picture"), Sz.Width, Sz.Height);
    }
};

// The window side: records every request in `calls`, answers the active window from its fields.
class RecordingPort : public MainWindowPort
{
public:
    std::vector<QString> calls;
    bool hasChildren = false;
    int activeTag = 0;
    TBaseItem* activeUserText = nullptr;
    bool editRequested = false;
    QStringList recent;

    int count(const QString& call) const
    {
        // Compares whole strings, arguments included: "closeTag 140" does not count "closeTag
        // 141".
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    bool HasChildWindows() const override { return hasChildren; }
    int ActiveWindowTag() const override { return activeTag; }
    TBaseItem* ActiveUserTextItem() const override { return activeUserText; }
    void MarkActiveViewerContentChanged() override { calls.push_back(QStringLiteral("contentChanged")); }
    bool EditRequested() const override { return editRequested; }
    void CloseEditors() override { calls.push_back(QStringLiteral("closeEditors")); }
    void CloseWindowsWithTag(int winNo) override
    {
        calls.push_back(QStringLiteral("closeTag %1").arg(winNo));
    }
    void ForwardPrjMgrUpdate(int code) override
    {
        calls.push_back(QStringLiteral("prjMgrUpdate %1").arg(code));
    }
    // The bool is written as a number, giving "modified 1" or "modified 0".
    void ProjectModifiedChanged(bool m) override { calls.push_back(QStringLiteral("modified %1").arg(m)); }
    void ProjectFileNameChanged(const QString& f) override
    {
        calls.push_back(QStringLiteral("fileName ") + f);
    }
    void RunFileNew() override { calls.push_back(QStringLiteral("fileNew")); }
    void RunFileSave() override { calls.push_back(QStringLiteral("fileSave")); }
    void OpenProjectFile(const QString& path) override { calls.push_back(QStringLiteral("open ") + path); }
    QStringList RecentFiles() const override { return recent; }
    void RunProjectDetails() override { calls.push_back(QStringLiteral("projectDetails")); }
    void RunProjectFileCatalogue() override { calls.push_back(QStringLiteral("catalogue")); }
    void RunAddItemAction(TItemTypes kind) override { calls.push_back(QStringLiteral("add %1").arg(kind)); }
    void RunEditAction() override { calls.push_back(QStringLiteral("edit")); }
    void RunSpliceAction() override { calls.push_back(QStringLiteral("splice")); }
    void ClickToolButton(ToolButton b) override
    {
        // Recorded by the button's numeric value, so reordering ToolButton changes the expected
        // strings; Print is "click 0".
        calls.push_back(QStringLiteral("click %1").arg(static_cast<int>(b)));
    }
};

inline void RegisterMsgFakeKinds(ItemKindRegistry& registry)
{
    for (TItemTypes kind : {whLdOnlyBeam, whStlBeam, whStlCol, EPSplice})
        registry.Register(kind,
                          [](TItemTypes k, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
                              return std::make_unique<MsgFakeItem>(k, id, winNo, wco);
                          });
    for (TItemTypes kind : {UTP, PTP})
        registry.Register(kind,
                          [](TItemTypes k, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
                              return std::make_unique<MsgFakeTextPage>(k, id, winNo, wco);
                          });
    // Not a MsgFakeItem, so make() cannot be used for this kind: its cast gives null and the test
    // fails.
    registry.Register(OLE, [](TItemTypes k, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
        return std::make_unique<MsgFakePlainItem>(k, id, winNo, wco);
    });
}

class MsgFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Tests name items by literal id, the first one made being 1, so the count must start
        // afresh for each test.
        ResetUniqueIdCounter();
        flags = MainFlags{};
        MainLink::setCurrent(&link);
        RegisterMsgFakeKinds(registry);
        RegisterDataHandlers(link, ctx);
    }
    void TearDown() override
    {
        // Items post as they are made; drop what is queued before the link goes.
        link.removeHandler(Msg::wmProjectChanged);
        items.ZapItems();
        MainLink::setCurrent(nullptr);
        ClearMsgStr();
        // PRJInfo() gives a reference to state shared between tests, and ctx is built on it, so it
        // is put back to its defaults.
        PRJInfo() = TPRJInfo{};
    }

    // The list owns the item; the pointer returned is good only while the item stays in it. Label,
    // refs, log and flags are set after CreateItem returns, so anything run during creation sees
    // an empty label and no refs.
    MsgFakeItem* make(TItemTypes kind, const QString& label, std::vector<int> refs = {})
    {
        auto* item = dynamic_cast<MsgFakeItem*>(items.CreateItem(kind));
        EXPECT_NE(item, nullptr);
        if (item) {
            item->label = label;
            item->refs = std::move(refs);
            item->log = &log;
            item->flags = &flags;
        }
        return item;
    }
    // Takes a position counted from 0, not an id, and gives null for an item that is no
    // MsgFakeItem.
    MsgFakeItem* at(int index) { return dynamic_cast<MsgFakeItem*>(items.GetItem(index)); }
    QStringList labels()
    {
        QStringList out;
        // One "id:label" entry per item in list order, such as "1:B1"; a plain item has nothing
        // after the colon.
        for (int i = 0; i < items.ItemCount(); ++i)
            out << QStringLiteral("%1:%2").arg(items.GetItem(i)->Id()).arg(at(i) ? at(i)->label : QString());
        return out;
    }
    QString sendStr(Msg id, MsgParam w = 0, MsgParam l = 0, MsgResult* result = nullptr)
    {
        QString text;
        // The text goes in empty and is returned as the handler left it; the numeric answer is
        // kept only when result is given.
        const MsgResult r = SendToMainStr(id, w, text, l);
        if (result)
            *result = r;
        return text;
    }

    MainFlags flags;
    MainLink link;
    FakeClock clock;
    RecordingPrompts prompts;
    RecordingPort port;
    ProjectSession session;
    ItemKindRegistry registry;
    TItemList items{registry};
    // Members are built in the order declared, so registry must stand before items, and items,
    // session, port and flags before ctx.
    DataContext ctx{items, nullptr, PRJInfo(), session, port, flags};
    std::vector<QString> log;
};

} // namespace vt::test
