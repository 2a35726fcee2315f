// The project manager pane on the offscreen platform, against a main form that keeps a small
// project: rebuilding, selection, moves refused when the next item uses this one, the full-line
// hint, paste, the expand lock and the remembered button panel.
#include "shell/ui/PrjMgr.h"

#include "ViewerTestSupport.h"
#include "core/ui/HintList.h"
#include "fakes/RecordingPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include "core/MsgStringList.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vt;

namespace
{

struct FakeItem {
    int id;
    QString name;
    std::vector<int> uses; // numbers of the items whose data this one takes
};

// A main form answering the pane's messages from a list of items, as the item list would:
// a move is refused when the item below uses the one above.
class FakeProjectMain : public test::RecordingMain
{
public:
    FakeProjectMain()
    {
        record({Msg::wmOpenItemAt, Msg::wmRestoreActiveChild, Msg::wmExpandActiveWindow, Msg::wmCutItem,
                Msg::wmShowProjectDetails, Msg::wmUnused92B, Msg::wmToggleActiveExpanded});
        link.setHandler(Msg::wmFillPrjMgrList, [this](MsgParam, MsgParam l) {
            auto* lines = ResultAsObject<MsgStringList>(l);
            if (!lines)
                return MsgResult{0};
            lines->Clear();
            for (std::size_t k = 0; k < items.size(); ++k) {
                items[k].id = static_cast<int>(k) + 1; // renumbered in list order
                lines->AddObject(QStringLiteral("%1  %2").arg(items[k].id).arg(items[k].name), items[k].id);
            }
            return MsgResult{0};
        });
        link.setHandler(Msg::wmMoveItemDown, [this](MsgParam p, MsgParam) { return move(p, p + 1); });
        link.setHandler(Msg::wmMoveItemUp, [this](MsgParam p, MsgParam) { return move(p - 1, p); });
        link.setHandler(Msg::wmCopyItem, [this](MsgParam p, MsgParam) {
            if (p >= 0 && p < static_cast<MsgParam>(items.size()))
                clipboard = items[static_cast<std::size_t>(p)];
            return MsgResult{0};
        });
        link.setHandler(Msg::wmPasteItem, [this](MsgParam, MsgParam) {
            if (!clipboard.name.isEmpty())
                items.push_back({0, clipboard.name, {}});
            return MsgResult{0};
        });
        link.setHandler(Msg::wmGetClipboardItemName, [this](MsgParam, MsgParam) {
            SetMsgStr(clipboard.name.isEmpty() ? QString() : QStringLiteral(" ") + clipboard.name + " ");
            return MsgResult{0};
        });
        const char* names[] = {"", "Job", "Client", "Site", "Engineer"};
        link.setHandler(Msg::wmGetProjectFieldName, [names](MsgParam w, MsgParam) {
            SetMsgStr(w >= 1 && w <= 4 ? QString::fromLatin1(names[w]) : QString());
            return MsgResult{0};
        });
        link.setHandler(Msg::wmGetProjectFieldValue, [this](MsgParam w, MsgParam) {
            SetMsgStr(w >= 1 && w <= 4 ? fields[static_cast<std::size_t>(w - 1)] : QString());
            return w;
        });
    }

    // Upper item a, lower item b: refused when b uses a.
    MsgResult move(MsgParam a, MsgParam b)
    {
        sent.push_back({Msg::wmMoveItemDown, a, b});
        const auto& lower = items[static_cast<std::size_t>(b)];
        const int upperId = items[static_cast<std::size_t>(a)].id;
        if (std::find(lower.uses.begin(), lower.uses.end(), upperId) != lower.uses.end())
            return 0;
        std::swap(items[static_cast<std::size_t>(a)], items[static_cast<std::size_t>(b)]);
        return 1;
    }

    std::vector<FakeItem> items;
    FakeItem clipboard{0, {}, {}};
    std::array<QString, 4> fields;
};

class PrjMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        test::ResetViewerSettings();
        host.resize(200, 600);
        SetProjectManagerHost(&host);
        main.items = {{0, QStringLiteral("Loads: roof beam RB1"), {}},
                      {0, QStringLiteral("Steel beam B1 takes RB1's reactions"), {1}},
                      {0, QStringLiteral("Column C1"), {}}};
        pane = GetProjectManager();
        host.show();
        pane->Perform(Msg::wmPrjMgrUpdate);
    }
    void TearDown() override
    {
        FreeProjectManager();
        SetProjectManagerHost(nullptr);
    }

    QStringList rows() const
    {
        QStringList out;
        for (int i = 0; i < pane->ListBox1()->count(); ++i)
            out << pane->ListBox1()->item(i)->text();
        return out;
    }
    QPushButton* button(const char* name) const { return pane->Button(QString::fromLatin1(name)); }

    test::RecordingPrompts prompts;
    FakeProjectMain main;
    QWidget host;
    TProjectManager* pane = nullptr;
};

TEST_F(PrjMgrTest, RebuildListsEveryItemAndSelectsTheFirst)
{
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(rows()[1], QStringLiteral("2  Steel beam B1 takes RB1's reactions"));
    EXPECT_EQ(pane->SelIndex(), 0);
    EXPECT_EQ(pane->ListBox1()->toolTip(), QStringLiteral("Click item to select"));
    EXPECT_TRUE(button("btCopy")->isEnabled());
    EXPECT_TRUE(button("btCut")->isEnabled());
    EXPECT_FALSE(button("btMoveUp")->isEnabled());
    EXPECT_TRUE(button("btMoveDown")->isEnabled());
    EXPECT_FALSE(button("btPaste")->isEnabled()); // empty clipboard

    main.items.clear();
    pane->Perform(Msg::wmPrjMgrUpdate);
    EXPECT_EQ(rows().size(), 0);
    EXPECT_EQ(pane->SelIndex(), -1);
    EXPECT_TRUE(pane->ListBox1()->toolTip().isEmpty());
    EXPECT_FALSE(button("btCopy")->isEnabled());
    EXPECT_FALSE(button("btMoveDown")->isEnabled());
}

TEST_F(PrjMgrTest, SelectItemMessageIsRangeCheckedAndIgnoredWhileTiling)
{
    pane->Perform(Msg::wmPrjMgrSelectItem, 2);
    EXPECT_EQ(pane->SelIndex(), 2);
    EXPECT_EQ(pane->NextSel, 2);
    EXPECT_TRUE(button("btMoveUp")->isEnabled());
    EXPECT_FALSE(button("btMoveDown")->isEnabled());
    for (MsgParam bad : {MsgParam{3}, MsgParam{-1}, MsgParam{1} << 40}) {
        pane->Perform(Msg::wmPrjMgrSelectItem, bad);
        EXPECT_EQ(pane->SelIndex(), 2) << bad;
    }
    pane->BusyTiling = true;
    pane->Perform(Msg::wmPrjMgrSelectItem, 1);
    EXPECT_EQ(pane->SelIndex(), 2);
    pane->BusyTiling = false;
    // Posted messages arrive after the current event.
    pane->Post(Msg::wmPrjMgrSelectItem, 1);
    EXPECT_EQ(pane->SelIndex(), 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(pane->SelIndex(), 1);
}

TEST_F(PrjMgrTest, ClickOnALineOpensItsItemAtOnce)
{
    QListWidget* list = pane->ListBox1();
    const QPoint at = list->visualItemRect(list->item(1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    EXPECT_EQ(pane->SelIndex(), 1);
    const auto opened = main.of(Msg::wmOpenItemAt);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].wParam, 1);
    EXPECT_TRUE(main.of(Msg::wmExpandActiveWindow).empty());
    EXPECT_TRUE(button("btMoveUp")->isEnabled());
    EXPECT_TRUE(button("btMoveDown")->isEnabled());

    // A click below the last line opens nothing; with the expand lock the window is expanded.
    pane->SetExpandChecked(true);
    QCoreApplication::processEvents();
    main.sent.clear();
    pane->ListMouseDown(-1);
    QCoreApplication::processEvents();
    EXPECT_TRUE(main.of(Msg::wmOpenItemAt).empty());
    EXPECT_EQ(main.of(Msg::wmExpandActiveWindow).size(), 1u);
    EXPECT_EQ(pane->SelIndex(), 1);
}

TEST_F(PrjMgrTest, MovesAreRefusedWhenTheNextItemUsesThisOne)
{
    const QStringList before = rows();
    // Item 1 down: item 2 takes its reactions, so the main form refuses.
    pane->Perform(Msg::wmPrjMgrSelectItem, 0);
    button("btMoveDown")->click();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(pane->SelIndex(), 0);
    EXPECT_TRUE(button("btMoveDown")->isEnabled()); // buttons back by the rules
    EXPECT_FALSE(button("btMoveUp")->isEnabled());

    // Item 2 up: refused the same way.
    pane->Perform(Msg::wmPrjMgrSelectItem, 1);
    button("btMoveUp")->click();
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(pane->SelIndex(), 1);

    // Item 3 up: nothing uses it, so it moves and stays selected.
    pane->Perform(Msg::wmPrjMgrSelectItem, 2);
    button("btMoveUp")->click();
    EXPECT_EQ(rows()[1], QStringLiteral("2  Column C1"));
    EXPECT_EQ(pane->SelIndex(), 1);
    EXPECT_TRUE(button("btMoveUp")->isEnabled());
    EXPECT_TRUE(button("btMoveDown")->isEnabled());

    // With one item no move is offered and none is sent.
    main.items.resize(1);
    pane->Perform(Msg::wmPrjMgrUpdate);
    main.sent.clear();
    EXPECT_FALSE(button("btMoveUp")->isEnabled());
    EXPECT_FALSE(button("btMoveDown")->isEnabled());
    pane->MoveDownClick();
    pane->MoveUpClick();
    EXPECT_TRUE(main.sent.empty());
}

TEST_F(PrjMgrTest, HintShowsTheFullLine)
{
    main.items[1].name =
        QStringLiteral("Steel beam B1, 533x210x92 UB in S355, spanning 9.6 m between columns C1 and C2");
    pane->Perform(Msg::wmPrjMgrUpdate);
    ui::THintList* list = pane->ListBox1();
    const QRect r = list->visualItemRect(list->item(1));
    ASSERT_LT(list->viewport()->width(), list->fontMetrics().horizontalAdvance(list->item(1)->text()));
    const ui::THintList::Hint hint = list->hintAt(QPoint(5, r.center().y()));
    EXPECT_EQ(hint.text, QStringLiteral("2  ") + main.items[1].name);
    EXPECT_EQ(hint.row, 1);
}

TEST_F(PrjMgrTest, CopyNamesTheItemInThePasteHintAndPasteOpensTheNewLastItem)
{
    pane->Perform(Msg::wmPrjMgrSelectItem, 2);
    button("btCopy")->click();
    EXPECT_TRUE(button("btPaste")->isEnabled());
    EXPECT_EQ(button("btPaste")->toolTip(), QStringLiteral("Adds a copy of 'Column C1' to project"));
    EXPECT_EQ(pane->SelIndex(), 2);

    button("btPaste")->click();
    EXPECT_EQ(rows().size(), 4);
    EXPECT_EQ(pane->SelIndex(), 3);
    QCoreApplication::processEvents();
    const auto opened = main.of(Msg::wmOpenItemAt);
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().wParam, 3);
    EXPECT_FALSE(main.of(Msg::wmRestoreActiveChild).empty());
}

TEST_F(PrjMgrTest, CutSendsTheSelectionAndTheListFollowsTheUpdate)
{
    pane->Perform(Msg::wmPrjMgrSelectItem, 2);
    button("btCut")->click();
    ASSERT_EQ(main.of(Msg::wmCutItem).size(), 1u);
    EXPECT_EQ(main.of(Msg::wmCutItem)[0].wParam, 2);
    main.items.pop_back(); // what the main form's cut does
    pane->Perform(Msg::wmPrjMgrUpdate);
    EXPECT_EQ(rows().size(), 2);
    EXPECT_EQ(pane->SelIndex(), 1); // the row wanted is lowered below the number of lines
}

TEST_F(PrjMgrTest, ExpandLockHoldsTheExpandButtonDown)
{
    EXPECT_FALSE(PrjMgrExpandLocked());
    pane->cbExpand()->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(PrjMgrExpandLocked());
    EXPECT_TRUE(pane->sbExpand()->isChecked());
    EXPECT_FALSE(pane->sbExpand()->isEnabled());
    EXPECT_TRUE(pane->sbExpand()->font().bold());
    EXPECT_EQ(pane->sbExpand()->text(), QStringLiteral("+     Expand"));
    EXPECT_EQ(pane->cbExpand()->toolTip(), QStringLiteral("Uncheck to release button"));
    EXPECT_EQ(main.of(Msg::wmExpandActiveWindow).size(), 1u);

    pane->cbExpand()->click();
    EXPECT_FALSE(PrjMgrExpandLocked());
    EXPECT_FALSE(pane->sbExpand()->isChecked());
    EXPECT_TRUE(pane->sbExpand()->isEnabled());
    EXPECT_EQ(pane->sbExpand()->text(), QStringLiteral("-     Expand"));
    EXPECT_EQ(pane->sbExpand()->toolTip(), QStringLiteral("Press to expand selected window"));

    // Setting the lock from outside ticks the box.
    SetPrjMgrExpandLock(true);
    EXPECT_TRUE(pane->IsExpandChecked());
    EXPECT_TRUE(SettingFlag(cfgExpandLock));
}

TEST_F(PrjMgrTest, ButtonPanelStateSurvivesClosingAndReopening)
{
    EXPECT_TRUE(pane->ShowButtons());
    pane->SetShowButtons(false);
    EXPECT_EQ(pane->pnButtons()->toolTip(), QStringLiteral("Show buttons"));
    button("btClose")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ProjectManagerExists());
    EXPECT_FALSE(PrjMgrShowButtonsRemembered());

    pane = GetProjectManager();
    EXPECT_FALSE(pane->ShowButtons());
    pane->SetShowButtons(true);
    EXPECT_EQ(pane->pnButtons()->toolTip(), QStringLiteral("Hide buttons"));
}

TEST_F(PrjMgrTest, ProjectDetailsHintListsTheFilledFields)
{
    main.fields = {QString(), QString(), QStringLiteral("Leeds"), QString()};
    pane->UpdatePrjInfoHint();
    EXPECT_EQ(button("btPrjInfo")->property("hint").toString(), QStringLiteral("Site: Leeds|Site: Leeds"));
    button("btPrjInfo")->click();
    EXPECT_EQ(main.of(Msg::wmShowProjectDetails).size(), 1u);
}

TEST_F(PrjMgrTest, CtrlCCopiesTheSelectedItemAndOpensIt)
{
    pane->Perform(Msg::wmPrjMgrSelectItem, 1);
    pane->ListCtrlC();
    QCoreApplication::processEvents();
    EXPECT_EQ(main.clipboard.name, main.items[1].name);
    EXPECT_EQ(main.of(Msg::wmUnused92B).size(), 1u);
    ASSERT_FALSE(main.of(Msg::wmOpenItemAt).empty());
    EXPECT_EQ(main.of(Msg::wmOpenItemAt).back().wParam, 1);
}

TEST(PrjMgrStart, ListFontIsTrebuchetWhenInstalledElseArial)
{
    test::ResetViewerSettings();
    InitProjectManager({QStringLiteral("DejaVu Sans"), QStringLiteral("Trebuchet MS")});
    EXPECT_EQ(GetSettingFontStr(cfgPrjMgrFont), QStringLiteral("Trebuchet MS,10,,0"));
    InitProjectManager({QStringLiteral("DejaVu Sans")});
    EXPECT_EQ(GetSettingFontStr(cfgPrjMgrFont), QStringLiteral("Arial,10,,0"));
    EXPECT_FALSE(ProjectManagerExists());
}

} // namespace
