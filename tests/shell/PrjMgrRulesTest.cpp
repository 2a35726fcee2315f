// The project manager's button rules, selection after a rebuild and hint texts.
#include "shell/PrjMgrRules.h"

#include <gtest/gtest.h>

using namespace vt;

namespace
{

TEST(PrjMgrRules, ButtonsFollowTheLinesAndTheSelection)
{
    const struct {
        const char* name;
        int lines;
        int selection;
        PrjMgrButtonState expected; // copy, cut, up, down
    } rows[] = {
        {"empty list", 0, -1, {false, false, false, false}},
        {"one item: no moves", 1, 0, {true, true, false, false}},
        {"first of two: only down", 2, 0, {true, true, false, true}},
        {"last of two: only up", 2, 1, {true, true, true, false}},
        {"middle of three: both", 3, 1, {true, true, true, true}},
        {"nothing selected: no moves", 3, -1, {true, true, false, false}},
        {"selection beyond the list: no moves", 3, 7, {true, true, false, false}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(PrjMgrButtons(r.lines, r.selection), r.expected) << r.name;
}

TEST(PrjMgrRules, RowAfterRebuild)
{
    const struct {
        const char* name;
        int wanted, current, lines, expected;
    } rows[] = {
        {"no lines", 2, 1, 0, -1},
        {"wanted row kept", 2, 0, 5, 2},
        {"wanted row beyond the end lowered (last item cut)", 5, 0, 5, 4},
        {"no wanted row: the current one", -1, 3, 5, 3},
        {"no wanted row and none selected: the first", -1, -1, 5, 0},
    };
    for (const auto& r : rows)
        EXPECT_EQ(PrjMgrRowAfterRebuild(r.wanted, r.current, r.lines), r.expected) << r.name;
}

TEST(PrjMgrRules, ProjectDetailsHintSkipsEmptyFields)
{
    std::array<PrjField, 4> fields{{{"Job", ""}, {"Client", ""}, {"Site", "Leeds"}, {"Engineer", ""}}};
    EXPECT_EQ(PrjInfoHint(fields), QStringLiteral("Site: Leeds|Site: Leeds"));
    fields[0].value = QStringLiteral("J1024");
    fields[3].value = QStringLiteral("AB");
    EXPECT_EQ(PrjInfoHint(fields),
              QStringLiteral("Job: J1024\nSite: Leeds\nEngineer: AB|Job: J1024; Site: Leeds; Engineer: AB"));
    EXPECT_EQ(PrjInfoHint({}), QStringLiteral("|"));
}

TEST(PrjMgrRules, PasteHintNamesTheClipboardItem)
{
    EXPECT_EQ(PrjMgrPasteHint(QStringLiteral("  Item 3: Beam B1 ")),
              QStringLiteral("Adds a copy of 'Item 3: Beam B1' to project"));
    EXPECT_TRUE(PrjMgrPasteHint(QStringLiteral("   ")).isEmpty());
    EXPECT_EQ(PrjMgrButtonPanelHint(true), QStringLiteral("Show buttons"));
    EXPECT_EQ(PrjMgrButtonPanelHint(false), QStringLiteral("Hide buttons"));
    EXPECT_TRUE(PrjMgrButtonPanelCaption(true).contains(QStringLiteral("Show buttons")));
}

TEST(PrjMgrRules, RowIndexesFromMessagesAreChecked)
{
    EXPECT_TRUE(PrjMgrValidRow(0, 1));
    EXPECT_FALSE(PrjMgrValidRow(1, 1));
    EXPECT_FALSE(PrjMgrValidRow(-1, 3));
    EXPECT_FALSE(PrjMgrValidRow(0, 0));
}

} // namespace
