// The column as a project item: the messages the main window answers for it (one table over a
// column, a beam, a text page and a missing number), reactions handed to later items, renumbering
// and references, caption and project-manager prefixes, the hint, the XML element and QA lines.

#include "ColumnProjectSupport.h"

#include "columns/ColumnFormats.h"
#include "columns/ColumnMessages.h"
#include "core/PlainText.h"
#include "platform/Jpeg.h"
#include "platform/Xml.h"
#include "project/SteelCatalogue.h"
#include "project/StlSection.h"

#include <QDir>
#include <QImage>

#include <cmath>

namespace vt::test
{
namespace
{

// A text page stands in for a page item: an item that is neither beam nor column.
class PageStandIn : public TBaseItem
{
public:
    using TBaseItem::TBaseItem;
    int DefPrint() const override { return 1; }
};

class ColumnItem : public ColumnProject
{
protected:
    void SetUp() override
    {
        ColumnProject::SetUp();
        registry.Register(UTP,
                          [](TItemTypes kind, int id, int winNo, TWinOps wco) -> std::unique_ptr<TBaseItem> {
                              return std::make_unique<PageStandIn>(kind, id, winNo, wco);
                          });
    }

    // Item 1 the sample's beam "Grid A" (6 m, 10 dead + 5 live kN/m: R1 30 dead, 15 live), item 2
    // the sample's column (3.6 m, 0.85L, loads 150 dead + 90 live from above and beam 1's R1 at
    // face 1, offset 100 mm, selected by weight among "C" in S275).
    TVTStanchion* sampleColumn()
    {
        addBeam(6, QStringLiteral("Grid A; first floor"), "10", "5");
        TVTStanchion* c = addColumn(QStringLiteral("Grid A1"), 3.6f, "0.85L");
        if (!c)
            return nullptr;
        c->Data->SetUseWhat(QStringLiteral("C"));
        c->Data->SetStlGrade(TStlGrade::S275);
        c->Data->SetStlSort(TStlOrder::soWeight);
        addLoad(*c, "From above", 'A', duDead, "150");
        addLoad(*c, "From above", 'A', duLive, "90");
        addLoad(*c, "Beam Grid A R1", '1', duDead, "#1R1D", "100");
        addLoad(*c, "Beam Grid A R1", '1', duLive, "#1R1L", "100");
        items.RefreshAll();
        return c;
    }
};

float AsFloat(MsgResult r)
{
    return ResultAsFloat(r);
}

// The sample column checked by hand (BS 5950-1:2000, 152x152x30 UC S275: A = 38.3 cm2, ry =
// 3.83 cm, py = 275): F = 1.4 x (150 + 30) + 1.6 x (90 + 15) = 420 kN; Mx = 66 kN x (157.6/2 +
// 100) mm = 11.80 kNm; the selection passes over 152x152x23 UC. Caption and project-manager line.
TEST_F(ColumnItem, SampleColumnReportAndNames)
{
    TVTStanchion* c = sampleColumn();
    ASSERT_NE(c, nullptr);
    EXPECT_NEAR(c->TotLoadFact(), 420.0f, 1e-3f);
    EXPECT_NEAR(c->NetMomentMaj(), 11.80f, 0.005f);
    EXPECT_EQ(c->GetStlSecName(), QStringLiteral("152 x 152 x 30 UC"));
    EXPECT_NEAR(c->SumStress, 0.875f, 0.0015f);
    EXPECT_EQ(c->GetCaption(), QStringLiteral("2: COLUMN DESIGN [152 x 152 x 30 UC S275]"));
    EXPECT_EQ(c->PrjMgrLine(), QStringLiteral("  2: Column: Grid A1 [3.6 m.] 152 x 152 x 30 UC"));
    EXPECT_EQ(c->ItemName(), QStringLiteral("Column: Grid A1"));
    EXPECT_EQ(c->DefPrint(), 64);
    EXPECT_EQ(c->ValidPrtOps(), 65);
    EXPECT_EQ(c->PrintDesc(64), QStringLiteral("Steel column calculation"));
    EXPECT_EQ(c->PrintDesc(1), QStringLiteral("Page heading only"));
    EXPECT_EQ(c->PrintDesc(2), QStringLiteral("N/A"));
    EXPECT_EQ(c->GetPrintLines(64), c->PrintLines);
    EXPECT_TRUE(c->GetPrintLines(1).isEmpty());
}

// A flag level of 80 on the sample column (sum 0.875): "? " in the project manager, "??? " in the
// caption, the hint's "N.B: Sum of stresses > 0.80" line, whether or not a window was shown.
TEST_F(ColumnItem, FlagLevelMarksCaptionProjectManagerAndHint)
{
    TVTStanchion* c = sampleColumn();
    ASSERT_NE(c, nullptr);
    c->Data->FlagIf = 80;
    c->SetEdited(true);
    c->AutoSelect();
    EXPECT_TRUE(c->PrjMgrLine().startsWith(QStringLiteral("? ")));
    EXPECT_TRUE(c->GetCaption().startsWith(QStringLiteral("??? 2: COLUMN DESIGN")));
    const QString hint = c->WindowHint();
    const QString use = MarkupToPlainText(c->GetSection()->ExtendedName(TStlGrade::S275));
    EXPECT_TRUE(use.startsWith(QStringLiteral("152 x 152 x 30 UC"))) << qPrintable(use);
    EXPECT_EQ(hint, QStringLiteral("Grid A1\nUse ") + use + QStringLiteral("\nN.B: Sum of stresses > 0.80|") +
                        c->PrjMgrLine());
    c->Data->FlagIf = 90;
    c->AutoSelect();
    EXPECT_FALSE(c->MemberFlagged());
    EXPECT_TRUE(c->PrjMgrLine().startsWith(QStringLiteral("  2:")));
}

// A failing column (the sample's loads on a fixed 152x152x23 UC) is marked "!!! " and its hint
// carries the failure.
TEST_F(ColumnItem, FailingColumnIsMarked)
{
    TVTStanchion* c = sampleColumn();
    ASSERT_NE(c, nullptr);
    c->Data->SetStlSort(TStlOrder::soCheck);
    c->Data->SetStlSecIdx(SectionIndexOf(QStringLiteral("152x152x23 UC")));
    c->AutoSelect();
    ASSERT_GT(c->SumStress, 1.0f);
    EXPECT_TRUE(c->GetCaption().startsWith(QStringLiteral("!!! 2: COLUMN CHECK [152 x 152 x 23 UC S275]")));
    EXPECT_TRUE(c->PrjMgrLine().startsWith(QStringLiteral("!!!   2: Column: ")));
    EXPECT_TRUE(c->WindowHint().contains(QStringLiteral("\nMember fails: ")));
}

// The messages answered for a column, a beam, a text page and a number no item has.
TEST_F(ColumnItem, MessagesTable)
{
    TVTStanchion* c = sampleColumn(); // items 1 (beam) and 2 (column)
    ASSERT_NE(c, nullptr);
    ASSERT_NE(items.CreateItem(UTP), nullptr); // item 3
    const MsgParam column = 2, beam = 1, page = 3, missing = 9;
    const auto ptr = [](const void* p) { return reinterpret_cast<MsgResult>(p); };
    struct Row {
        Msg id;
        MsgParam item;
        MsgResult expected;
    } rows[] = {
        {Msg::wmGetStanchionData, column, ptr(c->Data.get())},
        {Msg::wmGetStanchionData, beam, 0},
        {Msg::wmGetStanchionLoads, column, ptr(c->Loads.get())},
        {Msg::wmGetStanchionLoads, missing, 0},
        {Msg::wmGetStlColData, column, ptr(c->Data.get())},
        {Msg::wmGetStlColData, page, 0},
        {Msg::wmGetColumnData, column, ptr(c->Data.get())},
        {Msg::wmGetColumnData, page, -1},
        {Msg::wmGetColumnData, missing, -1},
        {Msg::wmGetColLoadCount, column, 4},
        {Msg::wmGetColLoadCount, beam, 0},
        {Msg::wmGetColumnStressSum, column, FloatResult(c->SumStress)},
        {Msg::wmGetColumnStressSum, beam, -1},
        {Msg::wmGetColumnStressSum, page, -1},
        {Msg::wmGetColumnJPEG, beam, 0},
        {Msg::wmGetColumnJPEG, page, 0},
        {Msg::wmGetColumnJPEG, missing, 0},
        {Msg::wmGetItemSteelGrade, column, 0},
        {Msg::wmGetItemSteelSection, column, ptr(SectionAt(c->Data->GetStlSecIdx()))},
        {Msg::wmGetItemSteelSection, page, 0},
        {Msg::wmGetItemSectionIndex, column, c->Data->GetStlSecIdx()},
        {Msg::wmGetItemSectionIndex, beam, -1},
        {Msg::wmGetItemSectionIndex, missing, -1},
    };
    for (const Row& r : rows)
        EXPECT_EQ(SendToMain(r.id, r.item), r.expected) << static_cast<int>(r.id) << " item " << r.item;

    QString text;
    EXPECT_EQ(SendToMainStr(Msg::wmGetItemSectionName, column, text), 0);
    EXPECT_EQ(text, QStringLiteral("152 x 152 x 30 UC"));
    EXPECT_EQ(SendToMainStr(Msg::wmGetItemSectionName, beam, text), 0);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(SendToMainStr(Msg::wmGetItemSectionName, page, text), -1);

    // Reactions: a column gives its unfactored totals for both reactions.
    EXPECT_FLOAT_EQ(AsFloat(SendToMain(Msg::wmGetItemR1Total, column)), 285.0f); // 150 + 90 + 30 + 15
    EXPECT_FLOAT_EQ(AsFloat(SendToMain(Msg::wmGetItemR2Total, column)), 285.0f);
    EXPECT_FLOAT_EQ(AsFloat(SendToMain(Msg::wmGetItemR1Dead, column)), 180.0f);
    EXPECT_FLOAT_EQ(AsFloat(SendToMain(Msg::wmGetItemR2Live, column)), 105.0f);
    EXPECT_TRUE(std::isnan(AsFloat(SendToMain(Msg::wmGetItemR1Dead, page))));
    EXPECT_TRUE(std::isnan(AsFloat(SendToMain(Msg::wmGetItemR1Dead, missing))));
    ItemListReactionSource source(items);
    EXPECT_DOUBLE_EQ(source.reaction(2, 1, ReactionKind::Live), 105.0);

    // Setting the section: index stored, checked, marked edited.
    const int idx = SectionIndexOf(QStringLiteral("203x203x46 UC"));
    const std::int32_t record[2] = {0, idx};
    c->Data->SetStlSort(TStlOrder::soWeight);
    c->SetEdited(false);
    SendToMain(Msg::wmSetItemSection, column, reinterpret_cast<MsgParam>(record));
    EXPECT_EQ(c->Data->GetStlSecIdx(), idx);
    EXPECT_EQ(c->Data->GetStlSort(), TStlOrder::soCheck);
    EXPECT_TRUE(c->Edited());
    // The typed helpers answer null for "none".
    EXPECT_EQ(ColumnDataOf(items, 3), nullptr);
    EXPECT_EQ(ColumnDataOf(items, 2), c->Data.get());
}

// The column's picture is its section to scale: the sample's 152x152x30 UC (D 157.6, B 152.9,
// t 6.5, T 9.4) on 300 x 200 fits the height: margin 10 px, 180/157.6 = 1.142 px/mm, flanges
// 10.7 px thick from y = 10, 174.6 px wide about x = 150.
TEST_F(ColumnItem, PictureIsTheSectionOutline)
{
    ASSERT_NE(sampleColumn(), nullptr);
    const std::unique_ptr<TJPEG> jpeg = GetColumnJPEG(2, TBMPRect{300, 200});
    ASSERT_TRUE(jpeg && !jpeg->Empty());
    const QImage img = DecodeJpeg(jpeg->Bytes());
    ASSERT_EQ(img.size(), QSize(300, 200));
    const auto dark = [&](int x, int y) { return qGray(img.pixel(x, y)) < 128; };
    EXPECT_TRUE(dark(150, 100));  // web
    EXPECT_TRUE(dark(80, 15));    // top flange
    EXPECT_TRUE(dark(220, 185));  // bottom flange
    EXPECT_FALSE(dark(100, 100)); // between the flanges
    EXPECT_FALSE(dark(40, 15));   // beside the flange
    EXPECT_FALSE(dark(150, 4));   // margin
    QDir().mkpath(QStringLiteral(VANTROSE_BINARY_DIR "/screenshots"));
    EXPECT_TRUE(img.save(QStringLiteral(VANTROSE_BINARY_DIR "/screenshots/column-picture.png")));
    EXPECT_EQ(GetColumnJPEG(1, TBMPRect{300, 200}), nullptr); // the beam
    EXPECT_EQ(GetColumnJPEG(9, TBMPRect{300, 200}), nullptr);
}

// A beam after the column taking "#2R1D" carries the column's unfactored dead total (180 kN).
TEST_F(ColumnItem, LaterBeamTakesTheColumnsDeadTotal)
{
    ASSERT_NE(sampleColumn(), nullptr);
    TBeam* b = addBeam(4, QStringLiteral("Transfer"), "0", "0");
    ASSERT_NE(b, nullptr);
    addDeadPointLoad(*b, "Column 2", "#2R1D", "2");
    items.RefreshAll();
    // A point load of 180 kN at midspan: R1 dead = 90 kN.
    EXPECT_NEAR(b->R1UnfAllDeadLoads(), 90.0f, 1e-3f);
}

// References: "#12R1D" is used by item 12 only; renumbering 12 to 11 rewrites "#12R2" and leaves
// "#120R2".
TEST_F(ColumnItem, ReferencesAndRenumbering)
{
    TVTStanchion* c = addColumn(QStringLiteral("x"), 3.0f, "1.0L");
    ASSERT_NE(c, nullptr);
    TBaseColLoad* a = addLoad(*c, "a", '1', duDead, "#12R1D", "0");
    EXPECT_TRUE(c->UsesId(12));
    EXPECT_FALSE(c->UsesId(1));
    EXPECT_FALSE(c->UsesId(2));
    a->SetLoadXP(QStringLiteral("#12R2"));
    TBaseColLoad* b = addLoad(*c, "b", '2', duDead, "#120R2", "0");
    c->Renumber(12, 11);
    EXPECT_EQ(a->LoadXP(), QStringLiteral("#11R2"));
    EXPECT_EQ(b->LoadXP(), QStringLiteral("#120R2"));
}

// Section by name (key 1002), check mode (key 1001), and the display toggle.
TEST_F(ColumnItem, SetValAndDisplayToggle)
{
    TVTStanchion* c = addColumn(QStringLiteral("x"), 3.0f, "1.0L");
    ASSERT_NE(c, nullptr);
    c->SetEdited(false);
    EXPECT_TRUE(c->SetVal(1002, QStringLiteral("203x203x46 UC")));
    EXPECT_EQ(c->GetStlSecName(), QStringLiteral("203 x 203 x 46 UC"));
    EXPECT_TRUE(c->Edited());
    EXPECT_TRUE(c->SetVal(1002, QStringLiteral("nothing")));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Item 1"));
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Could not set steel section to nothing"));
    EXPECT_EQ(c->GetStlSecName(), QStringLiteral("203 x 203 x 46 UC"));
    EXPECT_FALSE(c->SetVal(1003, QStringLiteral("x")));
    EXPECT_TRUE(c->SetVal(1001, true));
    EXPECT_EQ(c->Data->GetStlSort(), TStlOrder::soCheck);
    EXPECT_FALSE(c->SetVal(1000, true));
    c->IsNew = false;
    const bool first = c->Data->ShowDetails;
    c->StlDisp(doOpp);
    EXPECT_NE(c->Data->ShowDetails, first);
    c->StlDisp(doOpp);
    EXPECT_EQ(c->Data->ShowDetails, first);
}

// XML of a column with a base, notes and one load that evaluates to 0: the golden element; the
// "Loads" count takes only the loads written.
TEST_F(ColumnItem, XmlElement)
{
    TVTStanchion* c = addColumn(QStringLiteral("Bay 2; grid C"), 3.6f, "0.85L");
    ASSERT_NE(c, nullptr);
    addLoad(*c, "From above", 'A', duDead, "150");
    addLoad(*c, "Nothing", 'A', duLive, "0");
    addLoad(*c, "Plant", '2', duLive, "12.5", "50");
    c->Data->SetStlSort(TStlOrder::soCheck);
    c->Data->SetStlSecIdx(SectionIndexOf(QStringLiteral("203x203x46 UC")));
    c->Data->SetBase(true);
    c->Data->Basefcu = C2530;
    c->Data->SetBaseB(300);
    c->Data->SetBaseD(325);
    c->Data->SetBaseT(20);
    c->Data->Notes << QStringLiteral("Cap; plate") << QStringLiteral("Line 2");
    XmlDoc doc;
    TXmlNode e = doc.SetRoot(QStringLiteral("ITEM_1"));
    c->XMLSaveToNode(e);
    const QString golden = QStringLiteral(VANTROSE_TEST_DATA_DIR "/columns/column.xml");
    QFile f(golden);
    if (qEnvironmentVariableIsSet("VANTROSE_WRITE_PROJECTS") && f.open(QIODevice::WriteOnly)) {
        f.write(doc.ToText().toUtf8());
        f.close();
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(doc.ToText(), QString::fromUtf8(f.readAll()));
    EXPECT_EQ(e.Attr(QStringLiteral("Loads")), QStringLiteral("2"));
    EXPECT_EQ(e.Child(QStringLiteral("LOAD_2")).Attr(QStringLiteral("LoadName")), QStringLiteral("Plant"));
}

// QA lines of the sample column.
TEST_F(ColumnItem, QaLines)
{
    TVTStanchion* c = sampleColumn();
    ASSERT_NE(c, nullptr);
    QStringList ts;
    c->AddQALines(ts);
    const QString P = QString::number(c->UniqueId()) + QLatin1Char(',');
    ASSERT_GE(ts.size(), 22);
    EXPECT_EQ(ts[0], QString());
    EXPECT_EQ(ts[1], P + QStringLiteral("ItemType,Steel column"));
    EXPECT_EQ(ts[2], P + QStringLiteral("Col itemNo,2"));
    EXPECT_EQ(ts[3], P + QStringLiteral("Col desc,Grid A1"));
    EXPECT_EQ(ts[4], P + QStringLiteral("Col length,3.600"));
    EXPECT_EQ(ts[5], P + QStringLiteral("Col eff len major,0.85L"));
    EXPECT_EQ(ts[7], P + QStringLiteral("Col section,") +
                         MarkupToPlainText(c->GetSection()->ExtendedName(TStlGrade::S275)));
    EXPECT_EQ(ts[8], P + QStringLiteral("Col load dead,180"));
    EXPECT_EQ(ts[9], P + QStringLiteral("Col load live,105"));
    EXPECT_EQ(ts[10], P + QStringLiteral("Col load total,285"));
    EXPECT_EQ(ts[12], P + QStringLiteral("Col react moment x,11.80"));
    EXPECT_EQ(ts[21], P + QStringLiteral("Col sumStress,") + colfmt::R(c->SumStress));
    EXPECT_EQ(ts.size(), 22);
}

} // namespace
} // namespace vt::test
