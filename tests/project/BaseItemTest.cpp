#include "FakeProject.h"
#include "core/TextUtils.h"

#include <functional>

namespace vt::test
{
namespace
{

using BaseItem = ProjectFixture;

TEST_F(BaseItem, DefaultWindowIsCascadedOverTheItemArea)
{
    // Work area 1000 x 800: columns of 1000 div 20 = 50 px from 1000 div 25 = 40, rows of 40 px from 32.
    struct Row {
        int id;
        TItemRect rect;
    };
    const Row rows[] = {
        {1, {90, 32, 590, 632}},  {4, {240, 152, 740, 752}},
        {8, {40, 152, 540, 752}}, // 8 mod 8 = 0: back to the first column
        {9, {90, 32, 590, 632}},  // column 1 of 8, row 0 of 4
        {0, {40, -8, 540, 592}},  // (0 - 1) mod 4 = -1: mod keeps the dividend's sign
    };
    for (const Row& r : rows) {
        TBaseItem item(whStlBeam, r.id, 120, woLoads);
        EXPECT_EQ(item.WinRect(), r.rect) << r.id;
        EXPECT_EQ(item.WinCloseOp, woLoads);
        EXPECT_EQ(item.Id(), r.id);
        EXPECT_EQ(item.WinNo(), 120);
        EXPECT_EQ(item.What(), whStlBeam);
    }
    // H x 3 / 4 = 601.5 rounds to the even 602.
    link.setHandler(Msg::wmGetWorkAreaHeight, [](MsgParam, MsgParam) { return MsgResult{802}; });
    TBaseItem odd(whStlBeam, 1, 120, woLoads);
    EXPECT_EQ(odd.WinRect().bottom - odd.WinRect().top, 602);

    TBaseItem item(whStlBeam, 1, 120, woLoads);
    item.SetViewerPos();
    EXPECT_EQ(port.nextViewerPos, (std::array<int, 4>{90, 32, 500, 602}));
}

TEST_F(BaseItem, OperationsEveryKindMustSupplyAssert)
{
    TBaseItem item(whStlBeam, 7, 120, woLoads);
    QStringList ts;
    QString line;
    struct Row {
        std::function<void()> call;
        const char* text;
    };
    const Row rows[] = {
        {[&] { item.GetNotes(); }, "TBaseItem.GetNotes called"},
        {[&] { (void)item.DefPrint(); }, "Item 7 TBaseItem.DefPrint called"},
        {[&] { item.AddQALines(ts); }, "TBaseItem.AddQALines called!"},
        {[&] { item.AddSaveLines(ts); }, "TBaseItem.AddSaveLines called"},
        {[&] { item.AddSummaryLines(ts); }, "TBaseItem.AddSummaryLines called"},
        {[&] { item.ClearNotes(); }, "Item 7: TBaseItem.ClearNotes called"},
        {[&] { item.CopyFrom(item); }, "Item 7: TBaseItem.CopyFrom called"},
        {[&] { item.CreatePDF(QStringLiteral("x.pdf")); }, "Item 7: TBaseItem.CreatePDF called"},
        {[&] { item.Disp(true); }, "Item 7: TBaseItem.Disp called ??"},
        {[&] { item.Edit(); }, "TBaseItem.Edit called"},
        {[&] { item.Process(line); }, "TBaseItem.Process called!"},
    };
    for (const Row& r : rows) {
        try {
            r.call();
            ADD_FAILURE() << "no assertion for " << r.text;
        } catch (const TItemAssertion& e) {
            EXPECT_EQ(e.text(), QString::fromLatin1(r.text));
            EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(QLatin1String(r.text) +
                                                               QLatin1String(" (ItemBase, line ")))
                << e.what();
        }
    }
    EXPECT_TRUE(ts.isEmpty());
}

TEST_F(BaseItem, BaseAnswers)
{
    TBaseItem item(whStlCol, 3, 140, woStanch);
    EXPECT_EQ(item.GetCaption(), QStringLiteral("ITEM 3"));
    EXPECT_EQ(item.ItemName(), QStringLiteral("Item 3"));
    EXPECT_EQ(item.PrjMgrLine(), QStringLiteral("Item 3"));
    EXPECT_EQ(item.ProgramCodeStr(), QStringLiteral("ZU100"));
    EXPECT_EQ(item.PrintDesc(4), QStringLiteral("N/A"));
    EXPECT_EQ(item.DefPrintLines(), QStringList{QStringLiteral("TBaseItem.DefPrintLines called")});
    EXPECT_EQ(item.GetPrintLines(1), QStringList{QStringLiteral("TBaseItem.GetPrintLines called")});
    EXPECT_FALSE(item.SetVal(1002, QStringLiteral("203x133x25 UB")));
    EXPECT_FALSE(item.UsesId(1));
    EXPECT_TRUE(item.DeadLive());
    EXPECT_EQ(item.ViewText(), nullptr);
    item.AddLine(QStringLiteral("a"));
    item.AddSpacedLine(QStringLiteral("b"));
    item.AddSpacedPrintLine(QStringLiteral("c"));
    EXPECT_EQ(item.DispLines, (QStringList{"a", "", "b"}));
    EXPECT_EQ(item.PrintLines, (QStringList{"a", "", "b", "", "c"}));
    item.Clear();
    EXPECT_TRUE(item.DispLines.isEmpty() && item.PrintLines.isEmpty());
    item.SetEdited(true);
    item.Touch();
    EXPECT_FALSE(item.Edited());
    item.SetLinks();
    EXPECT_TRUE(item.LinksSet());
}

TEST_F(BaseItem, UniqueIdMadeOnFirstRequestAndRaisesCounter)
{
    TBaseItem a(whStlBeam, 1, 120, woLoads);
    EXPECT_EQ(a.StoredUniqueId(), 0);
    EXPECT_EQ(a.UniqueId(), 2001);
    EXPECT_EQ(a.UniqueId(), 2001);
    TBaseItem b(whStlBeam, 2, 140, woLoads);
    b.SetUniqueId(7000); // read from a file
    EXPECT_EQ(b.UniqueId(), 7000);
    EXPECT_EQ(NextUniqueId(), 7001);
}

TEST_F(BaseItem, RenumberAndRetag)
{
    TBaseItem item(whStlBeam, 3, 160, woLoads);
    EXPECT_FALSE(item.Renumber(3, 3));
    EXPECT_FALSE(item.Edited());
    EXPECT_FALSE(item.Renumber(2, 7)); // not this item
    EXPECT_EQ(item.Id(), 3);
    EXPECT_TRUE(item.Renumber(3, 7));
    EXPECT_EQ(item.Id(), 7);
    EXPECT_TRUE(item.Edited());

    // The negative of the current window number changes nothing.
    item.RetagWin(-160);
    EXPECT_EQ(item.WinNo(), 160);
    EXPECT_TRUE(port.retags.empty());
    // Without a window only the number changes.
    item.RetagWin(200);
    EXPECT_EQ(item.WinNo(), 200);
    EXPECT_TRUE(port.retags.empty());
    // With a window, the window takes the new tag.
    port.open.insert(200);
    item.RetagWin(220);
    EXPECT_EQ(item.WinNo(), 220);
    ASSERT_EQ(port.retags.size(), 1u);
    EXPECT_EQ(port.retags[0], (std::pair<int, int>{200, 220}));

    item.UpdateCaption();
    ASSERT_EQ(port.captions.size(), 1u);
    EXPECT_EQ(port.captions[0], (std::pair<int, QString>{220, QStringLiteral("ITEM 7")}));
}

TEST_F(BaseItem, FreeingAnItemClosesItsTenWindows)
{
    {
        TBaseItem item(whStlBeam, 1, 120, woLoads);
    }
    ASSERT_EQ(sent.size(), 10u);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(sent[static_cast<std::size_t>(i)].id, Msg::wmCloseItemWindows);
        EXPECT_EQ(sent[static_cast<std::size_t>(i)].wParam, 973);
        EXPECT_EQ(sent[static_cast<std::size_t>(i)].lParam, 120 + i);
    }
}

TEST_F(BaseItem, RefreshDisplaysOnlyWhenTheWindowIsOpen)
{
    FakeItem item(whStlBeam, 1, 120, woLoads);
    item.TBaseItem::Refresh(0);
    EXPECT_EQ(item.dispCount, 0);
    port.open.insert(120);
    item.TBaseItem::Refresh(0);
    EXPECT_EQ(item.dispCount, 1);
}

// A reaction reference names an earlier item: "#" + item number + "R1" or "R2" + optional "D" or "L".
TEST_F(BaseItem, ReactionReferences)
{
    reactionTable[12] = {40.5f, 15.25f, 25.25f, 38.0f, 14.0f, 24.0f};
    reactionTable[3] = {-2.5f, -1.0f, -1.5f, 0.0f, 0.0f, 0.0f}; // uplift is a real value
    reactionTable[20] = {1, 2, 3, 4, 5, 6};                     // this item: must not be read
    reactionTable[25] = {1, 2, 3, 4, 5, 6};                     // a later item: must not be read
    TBaseItem item(whStlBeam, 20, 500, woLoads);

    struct Row {
        const char* ref;
        float value;
        bool valid;
        Msg asked; // meaningful for valid rows and for rows that reach the main window
    };
    const Row rows[] = {
        {"#12R1", 40.5f, true, Msg::wmGetItemR1Total},
        {"#12R2D", 14.0f, true, Msg::wmGetItemR2Dead},
        {"#12R1L", 25.25f, true, Msg::wmGetItemR1Live},
        {"#12R2", 38.0f, true, Msg::wmGetItemR2Total},
        {"#12R1X", 40.5f, true, Msg::wmGetItemR1Total}, // only a last D or L counts
        {"#3R1", -2.5f, true, Msg::wmGetItemR1Total},
        // Malformed references.
        {"", 0, false, {}},
        {"#R1", 0, false, {}},
        {"12R1", 0, false, {}},
        {"#12R", 0, false, {}},
        {"#12R3", 0, false, {}},
        {"#1xR1", 0, false, {}},
        {"# 12R1", 0, false, {}},
        {"#12r1", 0, false, {}},
        // Items that cannot give a reaction to this one: none, itself, later ones, unknown.
        {"#0R1", 0, false, {}},
        {"#-3R1", 0, false, {}},
        {"#20R1", 0, false, {}},
        {"#25R2D", 0, false, {}},
        {"#7R1", 0, false, Msg::wmGetItemR1Total}, // the main window answers NaN: no such item
    };
    for (const Row& r : rows) {
        asked.clear();
        QString ref = QString::fromLatin1(r.ref);
        const float v = item.ReactionRefValue(ref);
        EXPECT_FALSE(std::isnan(v)) << r.ref;
        EXPECT_EQ(v, r.value) << r.ref;
        EXPECT_EQ(ref, QString::fromLatin1(r.ref) + (r.valid ? "" : "?")) << r.ref;
        if (r.valid || r.asked != Msg{}) {
            ASSERT_EQ(asked.size(), 1u) << r.ref;
            EXPECT_EQ(asked[0].id, r.asked) << r.ref;
        } else {
            EXPECT_TRUE(asked.empty()) << r.ref;
        }
    }
}

TEST_F(BaseItem, ReactionReferenceWithoutMainWindowIsInvalid)
{
    TBaseItem item(whStlBeam, 5, 200, woLoads);
    MainLink::setCurrent(nullptr);
    QString ref = QStringLiteral("#2R1");
    EXPECT_EQ(item.ReactionRefValue(ref), 0.0f);
    EXPECT_EQ(ref, QStringLiteral("#2R1?"));
}

TEST(Notes, TrimNotes)
{
    struct Row {
        QStringList in;
        QStringList out;
    };
    const Row rows[] = {
        {{}, {}},
        {{"a  ", "b \t", "", "   "}, {"a  ", "b"}}, // only trailing lines are trimmed
        {{"", "  "}, {}},
        {{" x"}, {" x"}},
    };
    for (const Row& r : rows) {
        QStringList n = r.in;
        TrimNotes(n);
        EXPECT_EQ(n, r.out) << r.in.join('|').toStdString();
    }
}

TEST(Notes, MergeNotes)
{
    struct Row {
        QStringList notes;
        int prefixKind;
        bool blankFirst;
        QStringList out;
    };
    const Row rows[] = {
        // A line break inside a note is a blank; a blank line starts a new paragraph.
        {{"a", "b", "", "c"}, 0, false, {"<n><@>a b", "<n><@>c"}},
        // Two blank lines leave one empty line between paragraphs.
        {{"a", "", "", "b"}, 0, true, {"", "<n><@>a", "", "<n><@>b"}},
        {{"one line  ", "", ""}, 1, false, {"<]><n><@>one line"}},
        {{"x ", "y"}, 2, false, {"<}><n><@>x y"}},
        {{"x", " y"}, 0, false, {"<n><@>x y"}},
        // Notes that look like markup keep their lines, and print as typed: "<" is text.
        {{"<e>Heading", "", "plain"},
         0,
         true,
         {QString("<") + QChar(kMarkupBreak) + "e>Heading", "", "plain"}},
        {{"Note one; <b>bold</b> & caf\u00e9"},
         1,
         false,
         {QString("Note one; <") + QChar(kMarkupBreak) + "b>bold<" + QChar(kMarkupBreak) +
          "/b> & caf\u00e9"}},
        // A "<" in a re-flowed note is text too.
        {{"x<y;", "z & w"}, 0, false, {QString("<n><@>x<") + QChar(kMarkupBreak) + "y; z & w"}},
        // Angle brackets around a non-code character are text.
        {{"a <P> b", "c"}, 0, false, {QString("<n><@>a <") + QChar(kMarkupBreak) + "P> b c"}},
        {{"", " "}, 0, true, {}},
    };
    for (const Row& r : rows) {
        QStringList notes = r.notes;
        QStringList list{QStringLiteral("existing")};
        MergeNotes(&notes, &list, r.prefixKind, r.blankFirst);
        EXPECT_EQ(list, QStringList{QStringLiteral("existing")} + r.out) << r.notes.join('|').toStdString();
        // Laying the notes out left empty lines at their end out of the notes themselves, so that
        // a save after a recalculation dropped a last empty note line the file held.
        EXPECT_EQ(notes, r.notes) << r.notes.join('|').toStdString();
    }
    QStringList notes{QStringLiteral("a")};
    MergeNotes(&notes, nullptr, 0, true); // no list: nothing happens
    MergeNotes(nullptr, &notes, 0, true);
    EXPECT_EQ(notes, QStringList{QStringLiteral("a")});
}

// An empty note line read first, which the readers pass over while no note is read (the writers
// write one for no notes), is put back once the block is read; one empty line alone stays none
// where the writer writes it for none.
TEST(Notes, KeepLeadingEmptyNotes)
{
    struct Row {
        QStringList block;
        bool emptyLineForNone;
        QStringList read; // the notes as the reader left them
        QStringList kept;
    };
    const Row rows[] = {
        {{"b/=", "b/=Second"}, true, {"Second"}, {"", "Second"}},
        {{"b/=", "b/=", "b/=Third", "b/="}, true, {"Third", ""}, {"", "", "Third", ""}},
        {{"b/="}, true, {}, {}},              // the writer's line for no notes
        {{"b/=", "b/="}, true, {}, {"", ""}}, // two empty lines are two notes
        {{"l/="}, false, {}, {""}},           // a writer that writes no line for none
        {{"b/=First", "b/="}, true, {"First", ""}, {"First", ""}},
        {{"bb1/=", "bb1/=Wall", "b/=x"}, true, {"Wall"}, {"", "Wall"}}, // "bb1/" alone
        {{"b/=x", "bb1/="}, true, {"x"}, {"x"}},
        // Lines shorter than the key, a blank before "=", a longer key beginning with it.
        {{"b", "", "b/ =", "b/=Second"}, true, {"Second"}, {"", "Second"}},
        {{"b/x=", "b/=", "b/=Second"}, true, {"Second"}, {"", "Second"}},
    };
    for (const Row& r : rows) {
        QStringList notes = r.read;
        const QString key = r.block.value(0).startsWith(QStringLiteral("bb1/")) ? QStringLiteral("bb1/")
                            : r.block.value(0).startsWith(QStringLiteral("l/")) ? QStringLiteral("l/")
                                                                                : QStringLiteral("b/");
        KeepLeadingEmptyNotes(notes, r.block, key, r.emptyLineForNone);
        EXPECT_EQ(notes, r.kept) << r.block.join('|').toStdString();
    }
}

TEST_F(BaseItem, AddNoteLines)
{
    TBaseItem item(whStlBeam, 1, 120, woLoads);
    QStringList empty{QStringLiteral(""), QStringLiteral("  ")};
    item.AddNoteLines(&empty);
    EXPECT_TRUE(item.DispLines.isEmpty());
    QStringList notes{QStringLiteral("Check"), QStringLiteral("bearing"), QString()};
    item.AddNoteLines(&notes);
    const QStringList expected{"", "", "<n><@>Check bearing"};
    EXPECT_EQ(item.DispLines, expected);
    EXPECT_EQ(item.PrintLines, expected);
}

TEST_F(BaseItem, CrossItemQueries)
{
    int loadList = 0, steelData = 0, section = 0;
    link.setHandler(Msg::wmGetBeamLoadList,
                    [&](MsgParam w, MsgParam) { return w == 4 ? ObjectResult(&loadList) : MsgResult{0}; });
    link.setHandler(Msg::wmGetBeamSteelData,
                    [&](MsgParam w, MsgParam) { return w == 4 ? ObjectResult(&steelData) : MsgResult{0}; });
    link.setHandler(Msg::wmGetItemSteelSection, [&](MsgParam w, MsgParam l) {
        return w == 4 && l == 79 ? ObjectResult(&section) : MsgResult{0};
    });
    link.setHandler(Msg::wmGetItemSteelGrade, [](MsgParam w, MsgParam) { return MsgResult{w == 4 ? 1 : 0}; });

    EXPECT_EQ(static_cast<void*>(GetBeamLoads(4)), static_cast<void*>(&loadList));
    EXPECT_EQ(static_cast<void*>(GetBeamSteelData(4)), static_cast<void*>(&steelData));
    EXPECT_EQ(static_cast<void*>(GetStlSec(4)), static_cast<void*>(&section));
    EXPECT_TRUE(ItemIsS355(4));
    EXPECT_FALSE(ItemIsS355(5));
    EXPECT_TRUE(prompts.shown.empty());

    EXPECT_EQ(GetBeamLoads(5), nullptr);
    EXPECT_EQ(GetBeamSteelData(5), nullptr);
    ASSERT_EQ(prompts.shown.size(), 2u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Error"));
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Could not find beam load list for item 5"));
    EXPECT_EQ(prompts.shown[1].text, QStringLiteral("Could not find beam steel data for item 5"));
    try {
        GetStlSec(5);
        ADD_FAILURE();
    } catch (const TItemAssertion& e) {
        EXPECT_EQ(e.text(), QStringLiteral("GetStlSec item 5 failed"));
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String("DataShortcuts")));
    }
}

class RecordingScope : public ScriptScope
{
public:
    std::map<QString, QVariant> constants;
    std::map<QString, QString*> variables;
    void addConstant(const QString& name, const QVariant& value) override { constants[name] = value; }
    void addVariable(const QString& name, QString* bound) override { variables[name] = bound; }
};

TEST_F(BaseItem, ScriptRegistration)
{
    TBaseItem item(whStlBeam, 1, 120, woLoads);
    RecordingScope scope;
    item.SetScripterVars(scope);
    EXPECT_EQ(scope.constants.at("ProductCode").toString(), QStringLiteral("VT"));
    EXPECT_DOUBLE_EQ(scope.constants.at("pi").toDouble(), 3.14159265358979323846);
    const std::pair<const char*, int> ints[] = {
        {"mrOK", 1},    {"mrCancel", 2},      {"mrYes", 6},          {"mrNo", 7},  {"mtWarning", 0},
        {"mtError", 1}, {"mtInformation", 2}, {"mtConfirmation", 3}, {"mbYes", 0}, {"mbNo", 1},
        {"mbOK", 2},    {"mbCancel", 3},      {"mbYesNo", 13}};
    for (const auto& [name, value] : ints)
        EXPECT_EQ(scope.constants.at(QString::fromLatin1(name)).toInt(), value) << name;
    EXPECT_EQ(scope.constants.size(), 15u);
    EXPECT_EQ(scope.variables.at("WindowTitle"), &item.ScriptCaption);
    EXPECT_EQ(scope.variables.at("PrjMgrLine"), &item.ScriptPrjMgrLine);
}

} // namespace
} // namespace vt::test
