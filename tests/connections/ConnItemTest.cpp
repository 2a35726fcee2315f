// The connection as a project item: the caption and project-manager marks, the project summary,
// references to the supported beam and the support when items move or go, the load following
// the beam's reaction, and what the report window is asked to show.

#include "ConnTestSupport.h"

#include "core/NumberLocale.h"
#include "loads/Beam.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"

namespace vt::test
{
namespace
{

// Marks by capacity and load. Capacity 100 kN: the caption warns above 0.98 of it, the project
// manager above 0.99; a failure is marked in both; a further check is marked in both whatever the
// load.
struct MarkRow {
    const char* source;
    double load;
    bool flagged;
    const char* caption;
    const char* prjMgr;
};

TEST_F(ConnTest, CaptionAndProjectManagerMarks)
{
    const MarkRow rows[] = {
        {"load 97: below both margins", 97, false, "", ""},
        {"load 98.5: above 0.98, below 0.99", 98.5, false, "??? ", ""},
        {"load 99.5: above both margins", 99.5, false, "??? ", "? "},
        {"load 101: fails, the same mark in both", 101, false, "!!! ", "!!! "},
        {"load 50 with a further check", 50, true, "??? ", "? "},
    };
    for (const MarkRow& row : rows) {
        auto c = Fin();
        c->SetEdited(false);
        c->UltLoad = 100;
        c->FactLoad = row.load;
        if (row.flagged)
            c->FlagModes.include(fmFurtherCheck);
        EXPECT_EQ(c->GetCaption(),
                  QString::fromLatin1(row.caption) + QStringLiteral("9: FIN PLATE CONNECTION [0-0]"))
            << row.source;
        EXPECT_EQ(c->PrjMgrLine(),
                  QString::fromLatin1(row.prjMgr) + QStringLiteral("  9: Fin plate connection [0-0]"))
            << row.source;
    }
    // One bolt fails the detailing rules: marked as failing though it carries no load.
    auto one = Fin();
    one->Data.Bolt.No = 1;
    EXPECT_FALSE(one->Check());
    EXPECT_EQ(one->FactLoad, 0.0);
    EXPECT_TRUE(one->GetCaption().startsWith(QStringLiteral("!!! ")));
    EXPECT_TRUE(one->PrjMgrLine().startsWith(QStringLiteral("!!! ")));

    auto cleats = Cleats();
    cleats->Data.BeamNo = 5;
    cleats->Data.SupportNo = 6;
    members[5] = FakeMember{QStringLiteral("254x146x31 UB")};
    members[6] = FakeMember{QStringLiteral("203x203x46 UC")};
    members[6].kind = whStlCol; // a column's flange
    cleats->Check();
    EXPECT_EQ(cleats->GetCaption(), QStringLiteral("9: ANGLE CLEAT CONNECTION [5-6]"));
    EXPECT_EQ(cleats->ItemName(), QStringLiteral("Web cleat connection [5-6]"));
    auto end = EndPlateCase();
    end->Check();
    EXPECT_EQ(end->GetCaption(), QStringLiteral("9: END PLATE CONNECTION [0-0]"));
}

// The first case's cleats at 50 kN (capacity 63.31 kN, hand calculation in ConnCapacityTest). The
// load and the capacity read as the sheet prints them ("Fv = 50.0 kN", "Connection capacity =
// 63.3 kN"); the summary printed "50.00" of its own.
TEST_F(ConnTest, ProjectSummaryBlocks)
{
    SetNumberLocale(NumberLocale::english());
    auto c = Cleats();
    c->Data.ConnLoad = 50;
    ASSERT_TRUE(c->Check());
    QStringList ts{QStringLiteral("before")};
    c->AddSummaryLines(ts);
    const QStringList expected = {
        QStringLiteral("before"),
        BlockStart(5) + QStringLiteral("  9:<!>Web cleat connection"),
        QStringLiteral("<]><@>Beam: 254x146x31 UB connects to flange of column: 203x203x46 UC"),
        // The project summary's own styles: the load in the load style, the capacity in the force style.
        QStringLiteral("<!>Factored load carried by connection = 50.00 kN"),
        QStringLiteral("<!>Use 160mm long S275 angle cleats with 2 rows of M20 8.8 bolts at 70 c/s"),
        QStringLiteral("<!>Connection capacity: 63.3 kN<->  OK"),
    };
    EXPECT_EQ(ts, expected);

    // Overloaded: "Consider" and FAIL; the notes follow when the project asks for them.
    c->Data.ConnLoad = 70;
    c->Data.Notes = QStringList{QStringLiteral("Check with fabricator")};
    EXPECT_FALSE(c->Check());
    PRJInfo().SummaryNotes = true;
    ts.clear();
    c->AddSummaryLines(ts);
    PRJInfo().SummaryNotes = false;
    ASSERT_GE(ts.size(), 6);
    EXPECT_TRUE(ts[3].startsWith(QStringLiteral("<!>Consider 160mm long")));
    EXPECT_EQ(ts[4], QStringLiteral("<!>Connection capacity: 63.3 kN<->  <e> FAIL"));
    EXPECT_TRUE(ts.last().contains(QStringLiteral("Check with fabricator")));
    EXPECT_TRUE(ts[0].startsWith(BlockStart(static_cast<int>(ts.size()))));

    auto f = Fin();
    f->Data.ConnLoad = 40;
    ASSERT_TRUE(f->Check());
    ts.clear();
    f->AddSummaryLines(ts);
    EXPECT_EQ(ts[3], QStringLiteral("<!>Use 160mm long S275 8mm fin plate with 2 M20 8.8 bolts at 70 c/s"));
    auto e = EndPlateCase();
    e->Data.ConnLoad = 40;
    ASSERT_TRUE(e->Check());
    ts.clear();
    e->AddSummaryLines(ts);
    EXPECT_EQ(ts[3], QStringLiteral(
                         "<!>Use 160mm long 8mm S275 end plate with 2No pairs of M20 8.8 bolts at 70 c/s"));

    // A flagged connection is never a plain "OK"; no capacity at all is unsuitable.
    QStringList flagged;
    f->FlagModes.include(fmFurtherCheck);
    f->AddConnCapacLines(flagged);
    EXPECT_EQ(flagged,
              QStringList{QStringLiteral("<!>Connection capacity: 63.3 kN<->  OK - further check required")});
    QStringList none;
    f->UltLoad = 0;
    f->AddConnCapacLines(none);
    EXPECT_EQ(none, QStringList{QStringLiteral("<!><e>Connection design unsuitable")});
}

TEST_F(ConnTest, RenumberAndUsesMoveOnlyTheirOwnReferences)
{
    auto c = Cleats();
    c->Data.BeamNo = 5;
    c->Data.SupportNo = 6;
    c->SetEdited(false);
    EXPECT_FALSE(c->Renumber(7, 2));
    EXPECT_FALSE(c->Edited());
    EXPECT_TRUE(c->Renumber(5, 2));
    EXPECT_EQ(c->Data.BeamNo, 2);
    EXPECT_EQ(c->Data.SupportNo, 6);
    EXPECT_TRUE(c->Edited());
    EXPECT_TRUE(c->Renumber(6, 3));
    EXPECT_EQ(c->Data.SupportNo, 3);
    c->SetEdited(false);
    EXPECT_FALSE(c->UsesId(4));
    EXPECT_FALSE(c->Edited());
    EXPECT_TRUE(c->UsesId(3));
    EXPECT_TRUE(c->Edited());
    // A connection by section name (number 0) refers to no item.
    auto byName = Fin();
    EXPECT_FALSE(byName->Renumber(0, 1));
    EXPECT_EQ(byName->Data.BeamNo, 0);
}

// Items in a list: two beams and a connection between them. The fake main window answers the
// steel section and reactions of the list's beams by their numbers.
class ConnInList : public ConnTest
{
protected:
    void SetUp() override
    {
        ConnTest::SetUp();
        ClearPrjLines();
        RegisterBeamKinds(registry);
        RegisterConnectionKinds(registry);
    }
    void TearDown() override
    {
        items.ZapItems();
        ConnTest::TearDown();
    }
    ItemKindRegistry registry;
    TItemList items{registry};
};

TEST_F(ConnInList, MovingAndDeletingTheSupportedBeam)
{
    ASSERT_NE(items.CreateItem(whLdOnlyBeam), nullptr);
    ASSERT_NE(items.CreateItem(whLdOnlyBeam), nullptr);
    auto* c = dynamic_cast<TBaseConnect*>(items.CreateItem(WebCleat));
    ASSERT_NE(c, nullptr);
    members[1] = FakeMember{QStringLiteral("406x178x54 UB"), TStlGrade::S355};
    members[2] = FakeMember{QStringLiteral("254x146x31 UB"), TStlGrade::S275, 45.0f, 55.0f, 1};
    c->Data.BeamNo = 2;
    c->Data.SupportNo = 1;
    c->Data.ConnTo = cnBeamWeb;
    c->Data.TopCl = 40;
    c->Check();
    EXPECT_FLOAT_EQ(c->FactLoad, 45.0f);

    // Move the supported beam up: the references follow the renumbering.
    ASSERT_TRUE(items.Exchange(0, 1));
    items.Renumber();
    EXPECT_EQ(c->Data.BeamNo, 1);
    EXPECT_EQ(c->Data.SupportNo, 2);
    std::swap(members[1], members[2]);

    // A change of the beam's loads reaches the connection on refresh.
    members[1].r1 = 60.0f;
    c->Refresh(0);
    EXPECT_FLOAT_EQ(c->FactLoad, 60.0f);
    EXPECT_FLOAT_EQ(c->Data.ConnLoad, 60.0f);

    // Deleting the supported beam is refused while the connection carries its reaction.
    EXPECT_FALSE(items.FreeAndDelete(0));
    EXPECT_EQ(items.ItemCount(), 3);
    // A supported beam that no longer answers (a damaged project) is refused by name, its link kept:
    // no section stands in for it (the catalogue's first section was checked in its place).
    members.erase(1);
    prompts.shown.clear();
    EXPECT_FALSE(c->Check());
    EXPECT_TRUE(prompts.shown.empty());
    EXPECT_EQ(c->Data.BeamNo, 1);
    EXPECT_EQ(c->UnreadLoadFailMsg(), QStringLiteral("Member fails: Supported beam: there is no item 1"));
    EXPECT_NE(c->Data.SupportedSecName, SteelCatalogue().FirstSec(TStlOrder::soTable)->Name());
}

// What the report window is asked to show.
class RecordingConnPort : public ConnWindowPort
{
public:
    void showReport(TBaseConnect& conn, bool btf, bool) override
    {
        shown.push_back(*conn.ViewText());
        fronts.push_back(btf);
    }
    void updateReport(TBaseConnect& conn) override { updated.push_back(*conn.ViewText()); }
    std::vector<QStringList> shown, updated;
    std::vector<bool> fronts;
};

TEST_F(ConnTest, DetailsOrSummaryInTheReportWindow)
{
    RecordingConnPort port;
    SetConnWindowPort(&port);
    auto c = Cleats();
    c->Data.ConnLoad = 50;
    c->Disp(true); // edited: recalculated first, then shown with its details
    ASSERT_EQ(port.shown.size(), 1u);
    EXPECT_FALSE(c->Edited());
    EXPECT_EQ(port.shown[0], c->PrintLines);
    EXPECT_TRUE(port.fronts[0]);
    c->StlDisp(doOpp);
    EXPECT_FALSE(c->Data.ShowDetails);
    EXPECT_EQ(port.shown[1], c->DispLines);
    EXPECT_LT(c->DispLines.size(), c->PrintLines.size());
    c->StlDisp(doDetails);
    EXPECT_EQ(port.shown[2], c->PrintLines);
    c->Refresh(0);
    ASSERT_EQ(port.updated.size(), 1u);
    EXPECT_EQ(c->GetPrintLines(0), c->PrintLines);
    SetConnWindowPort(nullptr);
    // The editor is not built yet: it says so.
    prompts.shown.clear();
    c->Edit();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Connection editor"));
}

// A check's title starts a block kept on one page: "<e>Check ", digits 0-9 and ":" at the start of
// the line (after a block start's two characters); nothing else is a title.
TEST_F(ConnTest, CheckTitlesKeptWithTheirBodies)
{
    struct Row {
        const char* line;
        bool title;
    } const rows[] = {
        {"<e>Check 1: Bolt group shear", true},
        {"<e>Check 10:", true},
        {"\x1F\x05<e>Check 3: Cleat shear", true}, // block start already given
        {"\x1F", false},
        {"<e>Check : no number", false},
        {"<e>Check 1 no colon", false},
        {"<e>Check 1", false},
        {"<e>Check x1:", false},
        {"<e>Check 1x:", false},
        {" <e>Check 1:", false},
        {"<e>check 1:", false},
        {"Check 1:", false},
        {"<e>Check \xD9\xA1:", false}, // an Arabic-Indic digit is no digit 0-9
        {"\x1F\x05\x1F\x05<e>Check 1:", false},
    };
    for (const Row& r : rows)
        EXPECT_EQ(IsCheckTitleLine(QString::fromUtf8(r.line)), r.title) << r.line;

    // In a report a title with a body opens a block that runs to the body's end, short of the
    // next title.
    auto c = Cleats();
    c->Data.ConnLoad = 50;
    ASSERT_TRUE(c->Check());
    const QStringList& lines = c->PrintLines;
    int blocks = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!IsCheckTitleLine(lines[i]) || lines[i].at(0).unicode() != 0x1F)
            continue;
        ++blocks;
        const qsizetype n = lines[i].at(1).unicode();
        ASSERT_GT(n, 1) << lines[i].toStdString();
        ASSERT_LE(i + n, lines.size());
        for (qsizetype k = i + 1; k < i + n; ++k)
            EXPECT_FALSE(IsCheckTitleLine(lines[k])) << lines[k].toStdString();
    }
    EXPECT_GE(blocks, 5);
}

} // namespace
} // namespace vt::test
