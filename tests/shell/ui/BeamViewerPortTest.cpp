// A loads-only beam shown in its report window: the window is found by the beam's window
// number, carries the beam's caption, lines and menus, and follows the beam's recalculation.

#include "shell/ui/BeamViewerPort.h"
#include "core/MainLink.h"
#include "core/PlainText.h"
#include "fakes/RecordingPrompts.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ui/Viewer.h"

#include <QMdiArea>
#include <QMenu>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

TBeamLoadRec Rec(char typ, TLoadDur dur, QString name, QString v1, QString from = {})
{
    TBeamLoadRec r;
    r.TypChr = QLatin1Char(typ);
    r.Dur = dur;
    r.LdName = std::move(name);
    r.Ld1XP = std::move(v1);
    r.FromXP = std::move(from);
    return r;
}

struct Shown : ::testing::Test {
    Shown() : items(registry), port(&area)
    {
        RegisterBeamKinds(registry);
        MainLink::setCurrent(&link);
        RegisterBeamMessages(link, items);
        link.setHandler(Msg::wmGetItem, [this](MsgParam w, MsgParam) -> MsgResult {
            return ObjectResult(items.ItemId(static_cast<int>(w)));
        });
        SetBeamWindowPort(&port);
        area.resize(900, 700);
    }
    ~Shown() override
    {
        SetBeamWindowPort(nullptr);
        items.ZapItems();
        MainLink::setCurrent(nullptr);
    }
    test::RecordingPrompts prompts;
    ItemKindRegistry registry;
    MainLink link;
    TItemList items;
    QMdiArea area;
    BeamViewerPort port;
};

TEST_F(Shown, LoadsWindowShowsTheReportAndFollowsChanges)
{
    auto* a = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
    ASSERT_NE(a, nullptr);
    a->Loads().SetSpan(6);
    a->SetLocation(QStringLiteral("Grid A"));
    a->Loads().AddLoad(Rec('U', duDead, "Floor", "10"));
    a->Disp(true);
    TViewer* v = port.findViewer(a->WinNo());
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->windowTitle(), QStringLiteral("ITEM 1: BEAM LOADS"));
    EXPECT_EQ(v->Content, vcLoads);
    EXPECT_EQ(v->AssocObj, a);
    EXPECT_EQ(v->ColorNo(), 21);
    EXPECT_EQ(v->Lines(), a->DispLines);
    EXPECT_EQ(MarkupToPlainText(v->Lines().at(1)), QStringLiteral("Beam: Grid A Span: 6.0 m."));
    QStringList entries;
    for (QAction* act : v->ItemMenu()->actions())
        entries << act->text();
    EXPECT_TRUE(entries.contains(QStringLiteral("&Edit ...")));
    EXPECT_TRUE(entries.contains(QStringLiteral("BM && SF diagram")));
    EXPECT_FALSE(entries.contains(QStringLiteral("Show steel")));

    // Showing again keeps one window; a change reaches it through the recalculation.
    a->Disp(true);
    EXPECT_EQ(area.subWindowList().size(), 1);
    TBeamLoadRec r = a->Loads().Load(0)->Data();
    r.Ld1XP = QStringLiteral("20");
    a->Loads().Load(0)->SetData(r);
    a->SetEdited(true);
    a->RedoAndNotify();
    EXPECT_TRUE(v->Lines().join('\n').contains(QStringLiteral("<!>Total load (factored): <!><e>168.0 kN")))
        << qPrintable(v->Lines().join('\n'));
}

} // namespace
} // namespace vt
