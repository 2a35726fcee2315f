// Enabling of the item actions per active content, recent-files captions and the small rules of
// the window messages.
#include "shell/ActionRules.h"

#include <gtest/gtest.h>

#include <string>

using namespace vt;

namespace
{

// One letter per item action, upper case when enabled:
// L loads, S steel, O openings, K steel check, D load diagram, B BM/SF diagram, E edit,
// C connection toggle, P splice.
std::string enabledLetters(const ItemActionStates& s)
{
    const std::pair<bool, char> flags[] = {{s.showLoads, 'L'},  {s.showStl, 'S'},    {s.showOpenings, 'O'},
                                           {s.steelCheck, 'K'}, {s.loadDiag, 'D'},   {s.bmsfDiag, 'B'},
                                           {s.edit, 'E'},       {s.connToggle, 'C'}, {s.splice, 'P'}};
    std::string out;
    for (const auto& [on, ch] : flags)
        out += on ? ch : '.';
    return out;
}

// Every content with an active beam that has openings but no splice, sections loaded.
TEST(ActionRules, ItemActionsPerContent)
{
    struct Row {
        TViewerContent content;
        const char* letters;
    };
    const Row rows[] = {
        {vcUnknown, "........."},      {vcData, "........."},         {vcReport, "........."},
        {vcGroup, "........."},        {vcMAP, "........."},          {vcErrorMsg, "........."},
        {vcSummary, "........."},      {vcCatalogue, "........."},    {vcPrtPrj, "......E.."},
        {vcLoads, "..O.DBE.."},        {vcStlBeam, "..OKDBE.."},      {vcTimBeam, "....DBE.."},
        {vcStlABeam, "..OKDBE.."},     {vcTimABeam, ".S..DBE.."},     {vcRCBeam, "....DBE.."},
        {vcStlAnalysis, "L.O.DBE.."},  {vcTimAnalysis, "L...DBE.."},  {vcRCAnalysis, "........."},
        {vcBeamSplice, "LSO...E.."},   {vcSpliceDwg, "..O...E.."},    {vcStanchion, "...K..E.."},
        {vcTimPost, "......E.."},      {vcWebHoles, "LS....E.."},     {vcConnection, "......EC."},
        {vcEPBeamSplice, "........."}, {vcFPBeamSplice, "........."}, {vcEPSplice, "......E.P"},
        {vcFPSplice, "......E.P"},     {vcPrjText, "......E.."},      {vcUTP, "......E.."},
        {vcScriptPage, "......E.."},   {vcOLE, "......E.."},          {vcConnDwg, "......EC."},
        {vcLoadDiagram, "L.O..BE.."},  {vcBMSFDiagram, "L.O.D.E.."},
    };
    ASSERT_EQ(std::size(rows), static_cast<std::size_t>(kViewerContentCount));
    for (const Row& r : rows) {
        ActionContext ctx;
        ctx.content = r.content;
        ctx.hasActiveItem = true;
        ctx.activeIsBeam = true;
        ctx.activeHasOpenings = true;
        ctx.sectionsLoaded = true;
        EXPECT_EQ(enabledLetters(ItemActionRules(ctx)), r.letters) << "content " << r.content;
    }
}

// A steel beam's loads, analysis and diagram windows offer its steel report: their menus' "Show
// steel" clicks the Steel button, which stayed greyed on every steel beam. Its splice window
// offers the steel check (the splice pop-up's "Check"). A loads-only beam keeps them off.
TEST(ActionRules, SteelBeamWindowsOfferSteelAndCheck)
{
    struct Row {
        TViewerContent content;
        bool steelBeam;
        const char* letters;
    };
    const Row rows[] = {
        {vcLoads, true, ".S..DBE.."},        {vcLoads, false, "....DBE.."},
        {vcStlAnalysis, true, "LS..DBE.."},  {vcStlAnalysis, false, "L...DBE.."},
        {vcLoadDiagram, true, "LS...BE.."},  {vcBMSFDiagram, true, "LS..D.E.."},
        {vcLoadDiagram, false, "L....BE.."}, {vcBeamSplice, true, "LS.K..E.."},
        {vcBeamSplice, false, "LS....E.."},  {vcStlBeam, true, "...KDBE.."},
        {vcConnection, true, "......EC."},
    };
    for (const Row& r : rows) {
        ActionContext ctx;
        ctx.content = r.content;
        ctx.hasActiveItem = true;
        ctx.activeIsBeam = true;
        ctx.activeIsSteelBeam = r.steelBeam;
        ctx.sectionsLoaded = true;
        EXPECT_EQ(enabledLetters(ItemActionRules(ctx)), r.letters) << "content " << r.content;
    }
    // Without an item behind the window nothing is offered for it.
    ActionContext none;
    none.content = vcStlAnalysis;
    none.activeIsSteelBeam = true;
    EXPECT_FALSE(ItemActionRules(none).showStl);
}

// A column's section drawing has no content of its own: Edit (and Alt+E there) edits the column
// the drawing belongs to, and nothing else is offered for it.
TEST(ActionRules, ItemDrawingOffersEditOnly)
{
    ActionContext ctx;
    ctx.content = vcUnknown;
    ctx.activeIsItemDrawing = true;
    ctx.sectionsLoaded = true;
    EXPECT_EQ(enabledLetters(ItemActionRules(ctx)), ".........") << "no item behind the drawing";
    ctx.hasActiveItem = true;
    EXPECT_EQ(enabledLetters(ItemActionRules(ctx)), "......E..");
}

TEST(ActionRules, OpeningsNeedABeamWithAnOpening)
{
    ActionContext ctx;
    ctx.content = vcStlBeam;
    ctx.hasActiveItem = true;
    ctx.activeIsBeam = true;
    EXPECT_FALSE(ItemActionRules(ctx).showOpenings); // no opening
    ctx.activeHasOpenings = true;
    EXPECT_TRUE(ItemActionRules(ctx).showOpenings);
    ctx.hasActiveItem = false;
    EXPECT_FALSE(ItemActionRules(ctx).showOpenings); // no item behind the window
}

TEST(ActionRules, SpliceFollowsTheItemAndTheSections)
{
    ActionContext ctx;
    ctx.content = vcStlBeam;
    ctx.hasActiveItem = true;
    ctx.sectionsLoaded = true;
    EXPECT_FALSE(ItemActionRules(ctx).splice);
    ctx.activeIsSpliced = true;
    EXPECT_TRUE(ItemActionRules(ctx).splice);
    ctx.sectionsLoaded = false;
    EXPECT_FALSE(ItemActionRules(ctx).splice);
    EXPECT_FALSE(ItemActionRules(ctx).steelCheck);
}

TEST(ActionRules, ToggleCaptionsAndHints)
{
    struct Row {
        TViewerContent content;
        const char* conn;
        const char* splice;
        const char* hint;
    };
    const Row rows[] = {
        {vcConnection, "Dwg", "Splice", "Splice calculation"},
        {vcConnDwg, "Conn", "Splice", "Splice calculation"},
        {vcBeamSplice, "Conn", "Dwg", "Splice drawing"},
        {vcEPSplice, "Conn", "Dwg", "Splice calculation"},
        {vcFPSplice, "Conn", "Dwg", "Splice calculation"},
        {vcSpliceDwg, "Conn", "Splice", "Splice calculation"},
        {vcUnknown, "Conn", "Splice", "Splice calculation"},
    };
    for (const Row& r : rows) {
        ActionContext ctx;
        ctx.content = r.content;
        const ItemActionStates s = ItemActionRules(ctx);
        EXPECT_EQ(s.connCaption, QString::fromUtf8(r.conn)) << r.content;
        EXPECT_EQ(s.spliceCaption, QString::fromUtf8(r.splice)) << r.content;
        EXPECT_EQ(s.spliceHint, QString::fromUtf8(r.hint)) << r.content;
    }
}

TEST(ActionRules, ProjectActionsNeedItemsAndPrintNeedsAReport)
{
    ActionContext ctx;
    ItemActionStates s = ItemActionRules(ctx);
    EXPECT_FALSE(s.summary || s.printProject || s.tileAll || s.print);
    ctx.projectHasItems = true;
    s = ItemActionRules(ctx);
    EXPECT_TRUE(s.summary && s.printProject && s.tileAll);
    EXPECT_FALSE(s.print);
    ctx.activeIsPrintable = true;
    EXPECT_TRUE(ItemActionRules(ctx).print);
    EXPECT_FALSE(SectionActionEnabled(false));
    EXPECT_TRUE(SectionActionEnabled(true));
}

TEST(ActionRules, ReopenCaptionsNumberThenLetter)
{
    QStringList history;
    for (int i = 1; i <= 13; ++i)
        history << QStringLiteral("/home/eng/jobs/job%1.prj").arg(i);
    const std::vector<ReopenEntry> e = ReopenEntries(history, 13, false);
    ASSERT_EQ(e.size(), 13u);
    EXPECT_EQ(e[0].caption, QStringLiteral("&1. job1.prj"));
    EXPECT_EQ(e[8].caption, QStringLiteral("&9. job9.prj"));
    EXPECT_EQ(e[9].caption, QStringLiteral("&A. job10.prj"));
    EXPECT_EQ(e[10].caption, QStringLiteral("&B. job11.prj"));
    EXPECT_EQ(e[11].caption, QStringLiteral("&C. job12.prj"));
    EXPECT_EQ(e[12].caption, QStringLiteral("&D. job13.prj"));
    EXPECT_EQ(e[9].hint, QStringLiteral("/home/eng/jobs/job10.prj"));
    EXPECT_EQ(e[9].path, e[9].hint);

    const std::vector<ReopenEntry> full = ReopenEntries(history.mid(0, 1), 10, true);
    ASSERT_EQ(full.size(), 1u);
    EXPECT_EQ(full[0].caption, QStringLiteral("&1. /home/eng/jobs/job1.prj"));

    EXPECT_TRUE(ReopenEntries(history, 0, false).empty()); // history switched off
    EXPECT_TRUE(ReopenEntries({}, 10, false).empty());
}

// Entries of the same file name in different folders show as many of their last folders as tell
// them apart ("Sample.vt7" four times with no folder could not be told apart); other entries
// show the name alone; an ampersand in a name shows as itself.
TEST(ActionRules, ReopenCaptionsTellSameNamesApart)
{
    const QStringList history = {
        QStringLiteral("/home/eng/jobs/A/Sample.vt7"),
        QStringLiteral("/home/eng/jobs/B/Sample.vt7"),
        QStringLiteral("/tmp/B/sample.VT7"),
        QStringLiteral("/home/eng/Beams & Cols.vt7"),
        QStringLiteral("/Sample.vt7"),
        QStringLiteral("/home/eng/jobs/other.vt7"),
    };
    const QStringList expected = {
        QStringLiteral("&1. Sample.vt7  (.../A)"),      // A alone tells it apart
        QStringLiteral("&2. Sample.vt7  (.../jobs/B)"), // B is also the last folder of entry 3
        QStringLiteral("&3. sample.VT7  (/tmp/B)"),     // its whole folder
        QStringLiteral("&4. Beams && Cols.vt7"),
        QStringLiteral("&5. Sample.vt7  (/)"), // in the root folder
        QStringLiteral("&6. other.vt7"),
    };
    const std::vector<ReopenEntry> e = ReopenEntries(history, 10, false);
    ASSERT_EQ(e.size(), expected.size());
    for (std::size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].caption, expected[static_cast<qsizetype>(i)]);
        EXPECT_EQ(e[i].path, history[static_cast<qsizetype>(i)]);
    }
    // Windows paths of an older settings file split at backslashes.
    const std::vector<ReopenEntry> w = ReopenEntries(
        {QStringLiteral("C:\\jobs\\A\\Sample.vt7"), QStringLiteral("C:\\jobs\\B\\Sample.vt7")}, 10, false);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0].caption, QStringLiteral("&1. Sample.vt7  (.../A)"));
    EXPECT_EQ(w[1].caption, QStringLiteral("&2. Sample.vt7  (.../B)"));
}

TEST(ActionRules, ProgressIsKeptOnThePanel)
{
    struct Row {
        long long pos, max;
        int wantPos, wantMax;
    };
    const Row rows[] = {
        {5, 10, 5, 10},
        {10, 10, 10, 10},
        {11, 10, 10, 10}, // above the maximum: clamped
        {-3, 10, 0, 10},
        {4, 0, 1, 1},
        {0, -7, 0, 1}, // no maximum: 1
        {1LL << 40, 1LL << 40, 0x7FFFFFFF, 0x7FFFFFFF},
    };
    for (const Row& r : rows) {
        const ProgressValues v = ClampProgress(r.pos, r.max);
        EXPECT_EQ(v.position, r.wantPos) << r.pos << "/" << r.max;
        EXPECT_EQ(v.maximum, r.wantMax) << r.pos << "/" << r.max;
    }
}

TEST(ActionRules, NextItemWraps)
{
    struct Row {
        int active, n;
        bool next;
        int want;
    };
    const Row rows[] = {
        {-1, 2, true, 0}, {-1, 2, false, 0}, // no active item: the first both ways
        {0, 1, true, 0},  {0, 1, false, 0},  // one item stays
        {2, 3, true, 0},  {0, 3, false, 2},  {1, 3, true, 2},
        {0, 0, true, -1}, {7, 3, true, 0}, // no items; a stale position counts as none
    };
    for (const Row& r : rows)
        EXPECT_EQ(NextItemPosition(r.active, r.n, r.next), r.want) << r.active << " of " << r.n;
}

TEST(ActionRules, PrintOptionTexts)
{
    const QString cap = QStringLiteral("BEAM 3");
    EXPECT_EQ(PrintOptionText(0, vcReport, cap, {}), cap);
    EXPECT_EQ(PrintOptionText(0, vcSummary, cap, {}), QStringLiteral("Project summary"));
    EXPECT_EQ(PrintOptionText(0, vcCatalogue, cap, {}), QStringLiteral("Catalogue"));
    EXPECT_EQ(PrintOptionText(0, vcPrtPrj, cap, {}), QStringLiteral("Project"));
    EXPECT_EQ(PrintOptionText(0, vcLoads, cap, {}), QStringLiteral("Page heading only"));
    EXPECT_EQ(PrintOptionText(1, vcLoads, cap, {}), QStringLiteral("Loads only"));
    EXPECT_EQ(PrintOptionText(1, vcLoads, cap, QStringLiteral("Loads: 2 spans")),
              QStringLiteral("Loads: 2 spans"));
    EXPECT_EQ(PrintOptionText(5, vcEPSplice, cap, {}), QStringLiteral("End plate splice"));
    EXPECT_EQ(PrintOptionText(5, vcFPSplice, cap, {}), QStringLiteral("Flange plate splice"));
    EXPECT_EQ(PrintOptionText(5, vcLoads, cap, {}), QStringLiteral("Splice(s)"));
    EXPECT_EQ(PrintOptionText(9, vcLoads, cap, {}), QStringLiteral("N/A"));
    EXPECT_FALSE(PrintOptionText(12, vcLoads, cap, {}).has_value());
    EXPECT_FALSE(PrintOptionText(-1, vcLoads, cap, {}).has_value());
}

} // namespace
