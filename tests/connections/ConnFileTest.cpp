// The connection's block of the project file read back through the program's own reader byte for
// byte, single lines of older and odd files, the old angle-cleat codes, the XML element of each
// kind against a golden file, and the QA lines.

#include "ConnTestSupport.h"

#include "core/NumberLocale.h"
#include "fakes/FakeClock.h"
#include "fakes/ReadProject.h"
#include "fakes/SampleDetails.h"
#include "platform/Xml.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <stdexcept>

namespace vt::test
{
namespace
{

class ConnProject : public ConnTest
{
protected:
    void SetUp() override
    {
        ConnTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The moment, no initials and the project field names the report tool has: a fixture this
        // writes reads and saves back byte for byte in the program too.
        SetSampleNames(clock);
        SetNumberLocale(NumberLocale::english());
        PRJInfo() = TPRJInfo();
        ResetUniqueIdCounter();
        ClearPrjLines();
        RegisterConnectionKinds(registry);
        link.setHandler(Msg::wmGetItemType, [this](MsgParam w, MsgParam) -> MsgResult {
            TBaseItem* it = items.ItemId(static_cast<int>(w));
            return it ? it->What() : 0;
        });
    }
    void TearDown() override
    {
        items.ZapItems();
        ClearPrjLines();
        SetUserInitialsReader({});
        SetTextSettingReader({});
        ConnTest::TearDown();
    }

    TBaseConnect* conn(int index) const { return dynamic_cast<TBaseConnect*>(items.GetItem(index)); }

    // Three connections holding every key between them. The first takes its beam from item 5 and
    // the second its support from item 6, which are no items before them: both are refused by
    // name and kept as read (with the names and the load the file gives), so that the file reads
    // back and saves again byte for byte also in the program (a stand-in was checked and saved).
    void everyKey()
    {
        PRJInfo().SetProjectId(QStringLiteral("VT-20261213-00029"));
        auto* a = dynamic_cast<TBaseConnect*>(items.CreateItem(WebCleat));
        ASSERT_NE(a, nullptr) << qPrintable(items.LastCreateError());
        a->Data.Location = QStringLiteral("Bay 2; grid C");
        a->Data.SupportedSecName = QStringLiteral("254x146x31 UB");
        a->Data.ConnLoad = 85.25f;
        a->Data.BeamNo = 5;
        a->Data.ReactNo = 2;
        a->Data.SupportNo = 0;
        a->Data.SupportSecName = QStringLiteral("254x146x31 UB"); // as deep: top and bottom notches
        a->Data.SupportSecGrade = TStlGrade::S355;
        a->Data.ConnTo = cnBeamWeb;
        a->Data.Bolt = BoltBlock{3, 22, 70, TBoltGrade::bg109};
        a->Data.PlateLen = 230;
        a->Data.TopCl = 40;
        a->Data.NL = 120;
        a->Data.NDT = 40;
        a->Data.NDB = 35;
        a->Data.ShowDetails = false;
        a->Data.PrintOp = cpLHBeam;
        a->Data.Notes =
            QStringList{QStringLiteral("Bolts; galvanised"), QString(), QStringLiteral("Last line")};
        a->PrtPrjOps = 129;
        auto* b = dynamic_cast<TBaseConnect*>(items.CreateItem(FinPlate));
        ASSERT_NE(b, nullptr);
        b->Data.Location = QStringLiteral("Grid 4");
        b->Data.SupportNo = 6;
        b->Data.SupportSecName = QStringLiteral("203x203x46 UC");
        b->Data.SupportSecGrade = TStlGrade::S355;
        b->Data.ConnTo = cnStnWeb;
        b->Data.ConnLoad = 152.5f;
        b->Data.SupportedSecName = QStringLiteral("305x165x40 UB");
        b->Data.SupportedSecGrade = TStlGrade::S355;
        b->Data.WeldSize = 10;
        b->Data.Offset = 60;
        b->Data.ShowDetails = true;
        b->Data.PrintOp = cpNo;
        b->Data.Notes.clear();
        auto* c = dynamic_cast<TBaseConnect*>(items.CreateItem(EndPlate));
        ASSERT_NE(c, nullptr);
        c->Data.Location = QStringLiteral("Grid 5");
        c->Data.ConnTo = cnStnFlange;
        c->Data.ConnLoad = 60;
        c->Data.PrintOp = cpRHBeam;
        c->Data.Notes = QStringList{longNote};
        // The sizes are the fixture's own, as a project file gives them: never laid out again.
        for (TBaseConnect* k : {a, b, c})
            k->Data.ForgetLayout();
        items.RefreshAll();
    }

    bool readInto(const QString& path) { return vt::test::ReadProjectInto(items, path); }
    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Writes the file to `committed` when VANTROSE_WRITE_PROJECTS is set, so that the committed
    // fixture is always written by the program; then compares.
    void expectCommitted(const QByteArray& fresh, const QString& committed)
    {
        if (qEnvironmentVariableIsSet("VANTROSE_WRITE_PROJECTS")) {
            QFile f(committed);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(fresh);
        }
        EXPECT_EQ(fresh, bytes(committed)) << qPrintable(committed);
    }

    // A note line of the longest length a line takes (kNoteLineDomain: 255 characters).
    const QString longNote = QStringLiteral("A note line of the longest length taken: ") +
                             QString(210, QLatin1Char('x')) + QStringLiteral(" end");
    QTemporaryDir dir;
    FakeClock clock;
    ItemKindRegistry registry;
    TItemList items{registry};
};

// Fault pinned: reading a project forgot which sizes were the program's, so after a save and Reopen
// an untouched plate no longer followed a new beam (a new fin plate's 160 mm failed "cannot be
// done" on 305x165x40 UB, 0.6 D = 0.6 x 303.4 = 182 mm). A new connection's own sizes on its default
// beam are known as the program's without a word in the file; a length the program laid out again
// for a new beam is saved with a comment that says for which, and so follows the next beam too. The
// layout: the least length on the 10 mm step that passes every check, with the most bolt rows of
// M20 at 70 mm that fit it (a fin plate's end distance 2d = 40 mm): 305x165x40 UB, 190 mm with 2
// bolts; 457x191x67 UB (0.6 D = 272.0 mm), 280 mm with 3 bolts (e1 = 70 mm). Four bolts typed on
// 305x165x40 UB need 3 x 70 + 2 x 40 = 290 mm, more than the 303.4 - 10.2 - 8.9 - 20 = 264.3 mm
// its lower root leaves below the 20 mm top clearance: none fits, and the longest, 260 mm, is
// checked (and fails, "cannot be done").
TEST_F(ConnProject, ReopenedProgramSizesFollowANewBeam)
{
    const struct {
        const char* source;
        void (*before)(TBaseConnect&);
        const char* next;
        int length, bolts;
        bool worked;
    } cases[] = {
        {"a new fin plate on the default beam", [](TBaseConnect&) {}, "305x165x40 UB", 190, 2, true},
        {"laid out for 305x165x40 UB, then 457x191x67 UB (190 < 0.6 D = 272.0), 30 mm below the top (on "
         "its flat web, T + r = 22.9)",
         [](TBaseConnect& c) {
             c.Data.SupportedSecName = QStringLiteral("305x165x40 UB");
             c.Data.TopCl = 30;
             c.SetEdited(true);
             c.Check();
         },
         "457x191x67 UB", 280, 3, true},
        {"a length typed stays", [](TBaseConnect& c) { c.Data.PlateLen = 200; }, "305x165x40 UB", 200, 2,
         true},
        {"a bolt count typed stays with the length laid out again: none fits, the longest is checked",
         [](TBaseConnect& c) { c.Data.Bolt.No = 4; }, "305x165x40 UB", 260, 4, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.source);
        items.ZapItems();
        auto* c = dynamic_cast<TBaseConnect*>(items.CreateItem(FinPlate));
        ASSERT_NE(c, nullptr);
        c->Check();
        row.before(*c);
        items.RefreshAll();
        const QString first = dir.filePath(QStringLiteral("first.vt7"));
        const QString second = dir.filePath(QStringLiteral("second.vt7"));
        ASSERT_TRUE(items.SaveFile(first));
        ASSERT_TRUE(readInto(first));
        items.RefreshAll();
        ASSERT_TRUE(items.SaveFile(second));
        // Nothing new is written: the file names the sizes only.
        const QByteArray a = bytes(first), b = bytes(second);
        EXPECT_EQ(a.mid(a.indexOf("{ ITEMS }")), b.mid(b.indexOf("{ ITEMS }")));
        TBaseConnect* r = conn(0);
        ASSERT_NE(r, nullptr);
        r->Data.SupportedSecName = QString::fromLatin1(row.next); // as the editor's Apply stores it
        r->SetEdited(true);
        r->Check();
        EXPECT_EQ(r->Data.PlateLen, row.length);
        EXPECT_EQ(r->Data.Bolt.No, row.bolts);
        EXPECT_EQ(Contains(r->PrintLines, QStringLiteral("cannot be done")), !row.worked)
            << r->PrintLines.join(QLatin1Char('\n')).toStdString();
        // A layout none of whose lengths fits says so on the sheet, with the limit.
        EXPECT_EQ(
            r->PrintLines.contains(QStringLiteral(
                "Fin plate length laid out again for 305x165x40 UB: no length from 190 to 260 mm passes "
                "every check (at most 264 mm possible: clear of the beam's lower root below the 20 mm top "
                "clearance); 260 mm with 4 bolts checked below")),
            !row.worked)
            << r->PrintLines.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(ConnProject, EveryKeyWrittenAndReadBackByteIdentical)
{
    everyKey();
    const QString first = dir.filePath(QStringLiteral("first.vt7"));
    const QString second = dir.filePath(QStringLiteral("second.vt7"));
    ASSERT_TRUE(items.SaveFile(first));
    const QString text = QString::fromLatin1(bytes(first));
    // The free text is escaped; the header line has a blank for the ";".
    EXPECT_TRUE(text.contains(QStringLiteral("Item 1=Web cleat connection: Bay 2  grid C\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("fj [location]=Bay 2` grid C\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("f(Bolts` galvanised\r\nf)\r\nf)Last line\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("fs [supporting beam]=0; ff=Beam web\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("fs [supporting column]=6; ff=Web\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("fdg [bolt grade]=10.9\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("ful[load]=85.25\r\n")));           // as given
    EXPECT_TRUE(text.contains(QStringLiteral("ful[load]=152.5\r\n")));           // entered
    EXPECT_TRUE(text.contains(QStringLiteral("fw [weld size]=10\r\nf(\r\nfv"))); // no notes

    ASSERT_TRUE(readInto(first));
    ASSERT_EQ(items.ItemCount(), 3);
    const TConnData& a = conn(0)->Data;
    EXPECT_EQ(conn(0)->What(), WebCleat);
    EXPECT_EQ(a.Location, QStringLiteral("Bay 2; grid C"));
    EXPECT_EQ(a.BeamNo, 5);
    EXPECT_EQ(a.ReactNo, 2);
    EXPECT_EQ(a.SupportSecName, QStringLiteral("254x146x31 UB"));
    EXPECT_EQ(a.SupportSecGrade, TStlGrade::S355);
    EXPECT_EQ(a.ConnTo, cnBeamWeb);
    EXPECT_EQ(a.Bolt.No, 3);
    EXPECT_EQ(a.Bolt.Diam, 22);
    EXPECT_EQ(a.Bolt.Grade, TBoltGrade::bg109);
    EXPECT_EQ(a.NL, 120);
    EXPECT_EQ(a.NDT, 40);
    EXPECT_EQ(a.NDB, 35);
    EXPECT_EQ(a.SupportedSecName, QStringLiteral("254x146x31 UB"));
    EXPECT_EQ(conn(0)->UnreadLoadFailMsg(),
              QStringLiteral("Member fails: Supported beam: there is no item 5"));
    EXPECT_EQ(conn(1)->UnreadLoadFailMsg(),
              QStringLiteral("Member fails: Supporting member: there is no item 6"));
    EXPECT_FALSE(a.ShowDetails);
    EXPECT_EQ(a.PrintOp, cpLHBeam);
    EXPECT_EQ(a.Notes, (QStringList{"Bolts; galvanised", "", "Last line"}));
    EXPECT_EQ(conn(0)->PrtPrjOps, 129);
    EXPECT_FALSE(conn(0)->IsNew); // read with a supported-beam line
    const TConnData& b = conn(1)->Data;
    EXPECT_EQ(b.SupportNo, 6);
    EXPECT_EQ(b.ConnTo, cnStnWeb);
    EXPECT_FLOAT_EQ(b.ConnLoad, 152.5f);
    EXPECT_EQ(b.SupportedSecName, QStringLiteral("305x165x40 UB"));
    EXPECT_EQ(b.SupportedSecGrade, TStlGrade::S355);
    EXPECT_EQ(b.SupportSecGrade, TStlGrade::S355);
    EXPECT_EQ(b.WeldSize, 10);
    EXPECT_EQ(b.Offset, 60);
    EXPECT_TRUE(b.ShowDetails);
    EXPECT_EQ(b.PrintOp, cpNo);
    EXPECT_EQ(b.Notes, QStringList{QString()}); // "f(" alone: one empty note line
    const TConnData& c = conn(2)->Data;
    EXPECT_EQ(c.ConnTo, cnStnFlange);
    EXPECT_EQ(c.PrintOp, cpRHBeam);
    ASSERT_EQ(c.Notes.size(), 1);
    EXPECT_EQ(c.Notes.front(), longNote); // read whole
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(conn(i)->Edited()) << i; // "fv" recalculated each

    ASSERT_TRUE(items.SaveFile(second));
    EXPECT_EQ(bytes(first), bytes(second));
    expectCommitted(bytes(second), QStringLiteral(VANTROSE_TEST_DATA_DIR "/connections/every-key.vt7"));
}

// Single lines as the reader hands them to a connection.
struct ReaderRow {
    const char* source;
    const char* line;
    std::function<bool(const TConnData&)> holds;
};

TEST_F(ConnProject, ReaderRows)
{
    const ReaderRow rows[] = {
        {"reaction: R2 in either case", "fr [reaction]=r2",
         [](const TConnData& d) { return d.ReactNo == 2 && d.Refused.empty(); }},
        {"reaction R2", "fr [reaction]=R2", [](const TConnData& d) { return d.ReactNo == 2; }},
        // Read from the codes only: "1x" was 10.9 by its first character.
        {"bolt grade that is no grade is refused", "fdg [bolt grade]=1x",
         [](const TConnData& d) {
             return d.Bolt.Grade == TBoltGrade::bg88 && d.Refused.size() == 1 &&
                    d.Refused[0].key == QLatin1String("fdg") && d.Refused[0].text == QLatin1String("1x");
         }},
        {"bolt grade 10.9", "fdg [bolt grade]=10.9",
         [](const TConnData& d) { return d.Bolt.Grade == TBoltGrade::bg109 && d.Refused.empty(); }},
        {"show details: third character +", "fq+", [](const TConnData& d) { return d.ShowDetails; }},
        {"show details: y in either case", "fq [show details]=yes",
         [](const TConnData& d) { return d.ShowDetails; }},
        {"show details: short line", "fq", [](const TConnData& d) { return !d.ShowDetails; }},
        {"connects to beam by f>", "f> [connects to]=beam",
         [](const TConnData& d) { return d.ConnTo == cnBeamWeb && d.Refused.empty(); }},
        {"f> B in either case", "f> [connects to]=b",
         [](const TConnData& d) { return d.ConnTo == cnBeamWeb && d.Refused.empty(); }},
        {"f> Beam web", "f>=Beam web",
         [](const TConnData& d) { return d.ConnTo == cnBeamWeb && d.Refused.empty(); }},
        // Never read by its first letter, nor ignored: refused under its own label.
        {"f> by its first letter only is refused", "f> [connects to]=Bolted",
         [](const TConnData& d) {
             return d.ConnTo == cnStnFlange && d.Refused.size() == 1 &&
                    d.Refused[0].key == QLatin1String("f> [connects to]") &&
                    d.Refused[0].text == QLatin1String("Bolted");
         }},
        {"f> any other value is refused", "f> [connects to]=Column",
         [](const TConnData& d) { return d.ConnTo == cnStnFlange && d.Refused.size() == 1; }},
        {"ff by first letter, either case", "ff=flange",
         [](const TConnData& d) { return d.ConnTo == cnStnFlange; }},
        {"ff anything else is refused", "ff=x",
         [](const TConnData& d) { return d.ConnTo == cnStnFlange && d.Refused.size() == 1; }},
        {"grade S355 in either case", "fug [beam grade]=s355",
         [](const TConnData& d) { return d.SupportedSecGrade == TStlGrade::S355; }},
        {"grade that is no grade is refused", "fug [beam grade]=S460",
         [](const TConnData& d) { return d.SupportedSecGrade == TStlGrade::S275 && d.Refused.size() == 1; }},
        {"print drawing LH beam", "fi [printdiag]=LH beam",
         [](const TConnData& d) { return d.PrintOp == cpLHBeam; }},
        {"print drawing in either case", "fi [printdiag]=rH beam",
         [](const TConnData& d) { return d.PrintOp == cpRHBeam; }},
        {"print drawing by its first letter only is refused", "fi [printdiag]=Right",
         [](const TConnData& d) { return d.Refused.size() == 1 && d.Refused[0].key == QLatin1String("fi"); }},
        {"load with a decimal point", "ful[load]=12.75",
         [](const TConnData& d) { return d.ConnLoad == 12.75f; }},
        {"note with a backquote", "f(a` b",
         [](const TConnData& d) { return d.Notes == QStringList{"a; b"}; }},
        // What the editor refuses is refused here too, kept as read and named.
        {"plate thickness 0 is none: refused", "fk [plate/cleat thickness]=0",
         [](const TConnData& d) {
             return d.PlateThk == 8 && d.Refused.size() == 1 && d.Refused[0].key == QLatin1String("fk");
         }},
        {"weld size 0 of a fin plate is none: refused", "fw [weld size]=0",
         [](const TConnData& d) {
             return d.WeldSize == 8 && d.Refused.size() == 1 && d.Refused[0].key == QLatin1String("fw");
         }},
        {"bolt diameter that is no bolt size: refused, not checked as M20", "fd [diam]=21",
         [](const TConnData& d) {
             return d.Bolt.Diam == 20 && d.Refused.size() == 1 && d.Refused[0].key == QLatin1String("fd") &&
                    d.Refused[0].why.startsWith(QLatin1String("is not a bolt size"));
         }},
        {"bolt diameter M22", "fd [diam]=22",
         [](const TConnData& d) { return d.Bolt.Diam == 22 && d.Refused.empty(); }},
        {"a negative load is upward, read as the editor takes it", "ful[load]=-100",
         [](const TConnData& d) { return d.ConnLoad == -100.0f && d.ConnLoadUnread.isEmpty(); }},
        {"a load beyond 1000000 kN is kept as read", "ful[load]=2000000",
         [](const TConnData& d) { return d.ConnLoadUnread == QLatin1String("2000000"); }},
    };
    for (const ReaderRow& row : rows) {
        TVTFinPlateConn c(FinPlate, 1, 1, woConn);
        c.Data.ConnTo = cnStnFlange;
        QString line = QString::fromLatin1(row.line);
        if (line.startsWith(QLatin1String("ff=f")))
            c.Data.ConnTo = cnBeamWeb;
        c.Process(line);
        EXPECT_TRUE(line.isEmpty()) << row.source;
        EXPECT_TRUE(row.holds(c.Data)) << row.source;
    }
}

TEST_F(ConnProject, UnknownAndBadLines)
{
    TVTEndPlateConn c(EndPlate, 1, 1, woConn);
    QString unknown = QStringLiteral("fz [what]=1");
    c.Process(unknown);
    EXPECT_EQ(unknown, QStringLiteral("fz [what]=1")); // handed back
    QString other = QStringLiteral("lz");
    c.Process(other);
    EXPECT_EQ(other, QStringLiteral("lz"));
    QString oldSize = QStringLiteral("fa [angle]=3"); // only the cleat knows "fa"
    c.Process(oldSize);
    EXPECT_FALSE(oldSize.isEmpty());
    for (const char* bad : {"fd", "fu"}) {
        QString line = QString::fromLatin1(bad);
        EXPECT_THROW(c.Process(line), std::out_of_range) << bad;
    }
    // A 16-bit field out of its range is no read error that loses the line: the value is refused
    // (kept as read and saved back), the field keeps what it had, and the connection fails.
    for (const char* bad : {"fn [bolts]=70000", "fp [pitch]=-1", "f> [connects to]=Column"}) {
        TVTEndPlateConn r(EndPlate, 1, 1, woConn);
        const TConnData before = r.Data;
        QString line = QString::fromLatin1(bad);
        EXPECT_NO_THROW(r.Process(line)) << bad;
        EXPECT_TRUE(line.isEmpty()) << bad;
        EXPECT_TRUE(r.HasRefusedValues()) << bad;
        EXPECT_EQ(r.Data.Bolt.No, before.Bolt.No) << bad;
        EXPECT_EQ(r.Data.Bolt.Pitch, before.Bolt.Pitch) << bad;
        QStringList saved;
        r.AddSaveLines(saved);
        EXPECT_TRUE(saved.contains(QString::fromLatin1(bad))) << bad;
    }
    // Through the reader: the rest is read, and the connection fails naming the value.
    AppendPrjLine(QStringLiteral("Item 1=End plate connection: x"));
    AppendPrjLine(QStringLiteral("fn [bolts]=70000"));
    AppendPrjLine(QStringLiteral("fs [supporting column]=3; ff=Web"));
    ProcessCommandLines(items);
    ASSERT_EQ(items.ItemCount(), 1);
    EXPECT_EQ(conn(0)->Data.SupportNo, 3);
    EXPECT_EQ(conn(0)->Data.ConnTo, cnStnWeb); // the rest after ";" read as a line of its own
    EXPECT_FALSE(items.ReadWithErrors);
    EXPECT_TRUE(conn(0)->LoadUnread());
    EXPECT_EQ(conn(0)->UnreadLoadFailMsg(),
              QStringLiteral("Member fails: Number of bolts \"70000\" is outside 1 to 15"));
}

// A value refused in the file is given in the QA lines as the file holds it, never as the figure
// the connection kept meanwhile ("2 x M20" for a file's 99999999 bolts).
TEST_F(ConnProject, QaLinesGiveARefusedValueAsTheFileHoldsIt)
{
    const struct {
        const char* line;
        const char* qa; // the QA line's text after the item's id
    } cases[] = {
        {"fn [bolts]=99999999", "Conn bolts,99999999 x M20 8.8 70"},
        {"fn [bolts]=0", "Conn bolts,0 x M20 8.8 70"},
        {"fd [diam]=21", "Conn bolts,2 x M21 8.8 70"},
        {"fp [pitch]=0", "Conn bolts,2 x M20 8.8 0"},
        {"fo [offset]=abc", "Conn offset,abc"},
        {"fk [plate/cleat thickness]=-3", "Conn end plate,160x150x-3"},
    };
    for (const auto& c : cases) {
        TVTEndPlateConn r(EndPlate, 1, 1, woConn);
        r.Data.PlateLen = 160;
        r.Data.PlateWid = 150;
        r.Data.PlateThk = 10;
        QString line = QString::fromLatin1(c.line);
        r.Process(line);
        ASSERT_TRUE(r.HasRefusedValues()) << c.line;
        QStringList qa;
        r.AddQALines(qa);
        const QString want = QString::fromLatin1(c.qa);
        EXPECT_TRUE(std::any_of(qa.begin(), qa.end(), [&](const QString& l) { return l.endsWith(want); }))
            << c.line << ": " << qPrintable(qa.join(QLatin1Char('\n')));
    }
}

// A cleat has no weld: a weld size of 0 read for one is kept (its plates' rule is not its own).
TEST_F(ConnProject, ACleatsWeldSizeOfZeroIsRead)
{
    TVTWebCleatConn c(WebCleat, 1, 1, woConn);
    QString line = QStringLiteral("fw [weld size]=0");
    c.Process(line);
    EXPECT_EQ(c.Data.WeldSize, 0);
    EXPECT_FALSE(c.HasRefusedValues());
}

// A cleat leg of 0 is no angle: refused by name as a thickness of 0 is (kept as read, saved back,
// the connection not checked). It was read and printed "0x0x10 angle cleats", failing on bolts
// outside the cleats without naming the 0. A plate's width of 0 is an older file's, replaced at the
// check (its own test).
TEST_F(ConnProject, ACleatLegOfZeroIsRefusedByName)
{
    auto c = Cleats();
    QString line = QStringLiteral("fm [width]=0");
    c->Process(line);
    EXPECT_TRUE(line.isEmpty());
    ASSERT_EQ(c->Data.Refused.size(), 1u);
    EXPECT_EQ(c->Data.Refused[0].key, QStringLiteral("fm"));
    EXPECT_EQ(c->Data.PlateWid, 90);
    EXPECT_FALSE(c->Check());
    EXPECT_EQ(c->UnreadLoadFailMsg(),
              QStringLiteral("Member fails: Cleat leg \"0\" is outside 1 to 9999 mm"));
    QStringList saved;
    c->AddSaveLines(saved);
    EXPECT_TRUE(saved.contains(QStringLiteral("fm [width]=0")));
    // A fin plate's width of 0 is read (the check replaces it, saying so).
    auto fin = Fin();
    QString finLine = QStringLiteral("fm [width]=0");
    fin->Process(finLine);
    EXPECT_TRUE(fin->Data.Refused.empty());
    EXPECT_EQ(fin->Data.PlateWid, 0);
    // Set by other means than the file, the check names it.
    auto set = Cleats();
    set->Data.PlateWid = 0;
    EXPECT_FALSE(set->Check());
    EXPECT_TRUE(set->DispLines.contains(QStringLiteral("Cleat leg (0mm) must be more than 0mm")));
}

// A load beyond the editor's range is named by it, never as "not a number".
TEST_F(ConnProject, ALoadBeyondTheRangeIsNamedByIt)
{
    auto c = Fin();
    QString line = QStringLiteral("ful[load]=2000000");
    c->Process(line);
    EXPECT_FALSE(c->Check());
    EXPECT_EQ(c->UnreadLoadFailMsg(),
              QStringLiteral("Member fails: Entered load \"2000000\": outside -1000000 to 1000000 kN"));
}

// A load that is no number is kept as read and the connection fails; an empty load was saved back
// with a blank after the "=" that the file did not hold.
TEST_F(ConnProject, LoadThatIsNoNumberIsSavedExactlyAsRead)
{
    for (const char* text : {"", "abc", "1e308", "12 kN"}) {
        TVTFinPlateConn c(FinPlate, 1, 1, woConn);
        const QString line = QStringLiteral("ful[load]=") + QString::fromLatin1(text);
        QString fed = line;
        c.Process(fed);
        EXPECT_TRUE(fed.isEmpty()) << text;
        EXPECT_FALSE(c.Data.ConnLoadUnread.isEmpty()) << text; // kept, never read as 0 kN
        QStringList saved;
        c.AddSaveLines(saved);
        EXPECT_TRUE(saved.contains(line)) << text << "\n"
                                          << saved.filter(QStringLiteral("ful")).join('|').toStdString();
    }
}

// The entered load is asked of its one declared domain by the editor's Apply and by the project
// file's reader: a probe is taken by both, as the same value, or refused by both in the same words.
// An empty load is no load entered on both paths (0 asks for the capacity). A formula the editor
// works out is not the file's form: the writer writes a number.
TEST_F(ConnProject, TheEnteredLoadIsReadInTheDomainTheEditorTakes)
{
    const struct {
        const char* text;
        bool taken;
        float value;
    } probes[] = {{"0", true, 0.0f},        {"-0", true, 0.0f},        {"55.5", true, 55.5f},
                  {"-100", true, -100.0f},  {"1000000", true, 1.0e6f}, {"-1000000", true, -1.0e6f},
                  {"", false, 0},           {" ", false, 0},           {"1000001", false, 0},
                  {"-1000000.5", false, 0}, {"1e308", false, 0},       {"nan", false, 0},
                  {"inf", false, 0},        {"1,5", false, 0},         {"abc", false, 0}};
    for (const auto& p : probes) {
        SCOPED_TRACE(p.text);
        items.ZapItems();
        ClearPrjLines();
        AppendPrjLine(QStringLiteral("Item 1=Fin plate connection: x"));
        AppendPrjLine(QStringLiteral("ful[load]=") + QString::fromLatin1(p.text));
        AppendPrjLine(QStringLiteral("fv [recalculate]"));
        ProcessCommandLines(items);
        ASSERT_EQ(items.ItemCount(), 1);
        const TConnData& d = conn(0)->Data;
        const QString typed = ConnLoadEntryProblem(QString::fromLatin1(p.text));
        EXPECT_EQ(typed.isEmpty(), p.taken) << qPrintable(typed);
        // Kept as read (never read as 0 kN), refused on the sheet in the editor's words.
        EXPECT_EQ(d.ConnLoadUnread.isEmpty(), p.taken) << qPrintable(d.ConnLoadUnread);
        if (p.taken) {
            EXPECT_EQ(d.ConnLoad, p.value);
            continue;
        }
        EXPECT_EQ(ConnLoadFileProblem(QString::fromLatin1(p.text)), typed);
        EXPECT_TRUE(typed.endsWith(conn(0)->UnreadLoadWhy()))
            << qPrintable(typed) << " | " << qPrintable(conn(0)->UnreadLoadWhy());
    }
    // Worked out by the editor; the file writes the number it gives.
    EXPECT_EQ(ConnLoadEntryProblem(QStringLiteral("2*50")), QString());
    EXPECT_EQ(ConnLoadFileProblem(QStringLiteral("2*50")),
              QStringLiteral("is not a number (allowed: -1000000 to 1000000 kN)"));
}

// Sections the connection names itself that the tables do not hold were replaced by the default
// beam section, checked and saved in their place. They are refused by name: the connection is not
// checked, no stand-in is printed, and the save writes both names back as read.
TEST_F(ConnProject, MissingSectionsAreRefusedByNameWithOneNoticeAndSavedAsRead)
{
    AppendPrjLine(QStringLiteral("Item 1=Fin plate connection: x"));
    AppendPrjLine(QStringLiteral("fu1 [beam]=999x999x1 UB"));
    AppendPrjLine(QStringLiteral("fu2 [support]=888x888x1 UC"));
    AppendPrjLine(QStringLiteral("fv [recalculate]"));
    ProcessCommandLines(items);
    ASSERT_EQ(items.ItemCount(), 1);
    EXPECT_TRUE(conn(0)->IsRefused(QStringLiteral("fu1")));
    EXPECT_TRUE(conn(0)->IsRefused(QStringLiteral("fu2")));
    ASSERT_EQ(prompts.shown.size(), 1u); // one box after reading
    const QString shown = prompts.shown[0].text + QLatin1Char('\n') + prompts.shown[0].expandedText;
    EXPECT_TRUE(shown.contains(QStringLiteral("The beam section \"999x999x1 UB\" in the project file is not "
                                              "in the section tables")))
        << qPrintable(shown);
    const QString report = conn(0)->PrintLines.join(QLatin1Char('\n'));
    EXPECT_TRUE(report.contains(QStringLiteral("\"999x999x1 UB\" connects to"))) << qPrintable(report);
    EXPECT_FALSE(report.contains(DefaultBeamSection()->Name())) << qPrintable(report);
    QStringList saved;
    conn(0)->AddSaveLines(saved);
    EXPECT_TRUE(saved.contains(QStringLiteral("fu1 [beam]=999x999x1 UB")));
    EXPECT_TRUE(saved.contains(QStringLiteral("fu2 [support]=888x888x1 UC")));
}

// A web cleat read from older angle-code lines (every line taken), after a block that had set no
// width and a 10 mm thickness.
void ReadOldCleat(TVTWebCleatConn& c, const std::vector<const char*>& lines, const char* source)
{
    c.Data.PlateWid = 0;
    c.Data.PlateThk = 10;
    for (const char* l : lines) {
        QString line = QString::fromLatin1(l);
        c.Process(line);
        EXPECT_TRUE(line.isEmpty()) << source;
    }
}

// Old angle codes: "fa" the size, "fk" after it a thickness code of that size.
struct OldCodeRow {
    const char* source;
    std::vector<const char*> lines;
    int width, thickness;
    const char* warning; // "" none
};

TEST_F(ConnProject, OldCleatCodes)
{
    const OldCodeRow rows[] = {
        {"size 90, code 0: 8 mm with a warning",
         {"fa=3", "fk=0"},
         90,
         8,
         "Connection 1 angle thickness has been changed to 8mm"},
        {"size 70, code 2: 7 mm with a warning",
         {"fa=1", "fk=2"},
         70,
         7,
         "Connection 1 angle thickness has been changed to 7mm"},
        {"size 100, code 2: 15 mm", {"fa=4", "fk=2"}, 100, 15, ""},
        {"size 60, any other code: 8 mm with a warning",
         {"fa=0", "fk=9"},
         60,
         8,
         "Connection 1 angle thickness has been changed to 8mm"},
        {"unknown size code: 90 with a warning",
         {"fa=9"},
         90,
         10,
         "Connection 1 angle size has been changed to 90x90mm"},
        {"fk before any fa is the thickness", {"fk=12"}, 0, 12, ""},
    };
    for (const OldCodeRow& row : rows) {
        prompts.shown.clear();
        TVTWebCleatConn c(WebCleat, 1, 1, woConn);
        ReadOldCleat(c, row.lines, row.source);
        EXPECT_EQ(c.Data.PlateWid, row.width) << row.source;
        EXPECT_EQ(c.Data.PlateThk, row.thickness) << row.source;
        if (*row.warning) {
            ASSERT_EQ(prompts.shown.size(), 1u) << row.source;
            EXPECT_EQ(prompts.shown[0].text, QString::fromLatin1(row.warning)) << row.source;
        } else {
            EXPECT_TRUE(prompts.shown.empty()) << row.source;
        }
    }
}

// An old angle code that is no whole number was read as code 0 (a 60 x 60 cleat) without a word.
// It is refused by name, the connection is not checked, and saving writes the older lines back as
// read (the size line before the thickness line that depends on it); saved again after a read, the
// lines are the same.
TEST_F(ConnProject, OldCleatCodesThatAreNoWholeNumbersAreRefusedAndKept)
{
    const struct {
        std::vector<const char*> lines;
        int width; // as read (0: as before)
        const char* refused;
        std::vector<const char*> saved; // in this order
    } rows[] = {
        {{"fa [angle size]=abc", "fk [plate/cleat thickness]=2"},
         0,
         "angle size code \"abc\" is not a whole number; angle thickness code \"2\" cannot be read while "
         "the angle size code is refused",
         {"fa [angle size]=abc", "fk [plate/cleat thickness]=2"}},
        {{"fa=1.5"}, 0, "angle size code \"1.5\" is not a whole number", {"fa=1.5"}},
        {{"fa=3", "fk=x"},
         90,
         "angle thickness code \"x\" is not a whole number",
         {"fk [plate/cleat thickness]=x"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lines.front());
        TVTWebCleatConn c(WebCleat, 1, 1, woConn);
        ReadOldCleat(c, row.lines, row.lines.front());
        EXPECT_EQ(c.Data.PlateWid, row.width);
        EXPECT_EQ(c.Data.PlateThk, 10);
        EXPECT_EQ(c.RefusedValuesText().toStdString(), row.refused);
        QStringList saved;
        c.AddSaveLines(saved);
        qsizetype at = -1;
        for (const char* l : row.saved) {
            const qsizetype i = saved.indexOf(QString::fromLatin1(l));
            EXPECT_GT(i, at) << l;
            at = i;
        }
        // Read again as the project reader hands the lines over (cut at ";").
        TVTWebCleatConn again(WebCleat, 1, 1, woConn);
        for (const QString& whole : saved)
            for (QString line : whole.split(QLatin1Char(';')))
                if (line = line.trimmed(); line.startsWith(QLatin1Char('f')))
                    again.Process(line);
        // (Read without the older size line, the thickness is refused as the thickness it then is.)
        EXPECT_TRUE(again.HasRefusedValues());
        QStringList savedAgain;
        again.AddSaveLines(savedAgain);
        EXPECT_EQ(savedAgain.join(QLatin1Char('\n')).toStdString(),
                  saved.join(QLatin1Char('\n')).toStdString());
    }
}

// One connection of each kind (the first case of the capacity tests) as XML elements.
TEST_F(ConnProject, XmlOfEachKindMatchesTheGoldenFileAndIsWellFormed)
{
    XmlDoc doc;
    TXmlNode root = doc.SetRoot(QStringLiteral("CONNECTIONS"));
    auto a = Cleats();
    a->Data.Location = QStringLiteral("Bay 2; grid C");
    a->Data.ConnLoad = 234.5f;
    a->Data.Notes = QStringList{QStringLiteral("Galvanised & <painted>"), QStringLiteral("second")};
    auto b = Fin();
    b->Data.ConnLoad = 0.5f;
    b->Data.SupportNo = 6;
    auto c = EndPlateCase();
    c->Data.BeamNo = 5;
    c->Data.ConnLoad = 60;
    c->Data.Bolt.Grade = TBoltGrade::bg109;
    c->Data.PrintOp = cpNo;
    for (TBaseConnect* conn : {static_cast<TBaseConnect*>(a.get()), static_cast<TBaseConnect*>(b.get()),
                               static_cast<TBaseConnect*>(c.get())}) {
        TXmlNode node = root.AddChild(QStringLiteral("ITEM"));
        conn->XMLSaveToNode(node);
    }
    const QByteArray text = doc.ToBytes();
    EXPECT_TRUE(text.contains("ConnLoad=\"234.5\""));
    EXPECT_TRUE(text.contains("ConnLoad=\"0.5000\""));
    EXPECT_TRUE(text.contains("Plate_CleatThk=\"10\""));
    XmlDoc back;
    QString error;
    EXPECT_TRUE(back.Parse(doc.ToText(), &error)) << qPrintable(error);
    EXPECT_EQ(back.Root().Children().front().Child(QStringLiteral("NOTES")).Attr(QStringLiteral("Line_1")),
              QStringLiteral("Galvanised & <painted>"));
    expectCommitted(text, QStringLiteral(VANTROSE_TEST_DATA_DIR "/connections/three-kinds.xml"));
}

TEST_F(ConnProject, XmlLayerRefusesAnInvalidName)
{
    XmlDoc doc;
    TXmlNode root = doc.SetRoot(QStringLiteral("R"));
    EXPECT_THROW(root.SetAttr(QStringLiteral("Plate/CleatThk"), QStringLiteral("8")), std::invalid_argument);
    EXPECT_THROW(root.AddChild(QStringLiteral("1st")), std::invalid_argument);
    EXPECT_TRUE(root.AttrNames().isEmpty());
}

// QA lines of the first case of each kind (capacities of ConnCapacityTest's hand calculations).
TEST_F(ConnProject, QaLinesOfTheFirstCase)
{
    auto a = Cleats();
    a->SetUniqueId(3001);
    a->Data.Location = QStringLiteral("Grid 1");
    ASSERT_TRUE(a->Check());
    QStringList ts;
    a->AddQALines(ts);
    const QStringList expected = {
        QString(),
        "3001,ItemType,Angle cleat connection",
        "3001,ItemNo,9",
        "3001,Conn desc,Grid 1",
        "3001,Conn type,Beam-column flange",
        "3001,Conn cleats,160x90x10",
        "3001,Conn beam,254x146x31 UB",
        "3001,Conn support,203x203x46 UC",
        "3001,Conn bolts,2 x M20 8.8 70",
        "3001,Conn offset,50",
        "3001,Conn VRd1,OK",
        "3001,Conn VRd2,63.3",
        "3001,Conn VRd3,462",
        "3001,Conn VRd4,249",
        "3001,Conn VRd5,N/A",
        "3001,Conn VRd6,N/A",
        "3001,Conn VRd7,N/A",
        "3001,Conn VRd8,368",
        "3001,Conn VRd9,462",
        "3001,Conn VRd10,405",
    };
    EXPECT_EQ(ts, expected);

    auto b = Fin();
    b->SetUniqueId(3002);
    ASSERT_TRUE(b->Check());
    ts.clear();
    b->AddQALines(ts);
    EXPECT_TRUE(ts.contains(QStringLiteral("3002,Conn fin plate,160x90x8")));
    EXPECT_TRUE(ts.contains(QStringLiteral("3002,Conn weld size,8 mm")));
    EXPECT_TRUE(ts.contains(QStringLiteral("3002,Conn VRd3,158")));
    EXPECT_TRUE(ts.contains(QStringLiteral("3002,Conn VRd8,OK")));

    auto c = EndPlateCase();
    c->SetUniqueId(3003);
    ASSERT_TRUE(c->Check());
    ts.clear();
    c->AddQALines(ts);
    EXPECT_TRUE(ts.contains(QStringLiteral("3003,Conn end plate,160x150x8")));
    EXPECT_TRUE(ts.contains(QStringLiteral("3003,Conn VRd4,143")));
    EXPECT_TRUE(ts.contains(QStringLiteral("3003,Conn VRd9,364")));
}

// A detailing failure and a further check read as words in the QA file, not as capacities.
TEST_F(ConnProject, QaStatusWords)
{
    auto a = Cleats();
    a->SetUniqueId(1);
    a->Ult[1] = kUltDetailing;
    a->Ult[6] = kUltFurtherCheck;
    a->Ult[7] = kUltNotChecked;
    a->Data.NDT = 40;
    a->Data.NDB = 35;
    QStringList ts;
    a->AddQALines(ts);
    EXPECT_TRUE(ts.contains(QStringLiteral("1,Conn notch T,40")));
    EXPECT_TRUE(ts.contains(QStringLiteral("1,Conn notch B,35")));
    EXPECT_TRUE(ts.contains(QStringLiteral("1,Conn VRd1,Detailing not satisfied")));
    EXPECT_TRUE(ts.contains(QStringLiteral("1,Conn VRd6,Further check required")));
    EXPECT_TRUE(ts.contains(QStringLiteral("1,Conn VRd7,Not checked")));
}

} // namespace
} // namespace vt::test

namespace vt::test
{
namespace
{

// The report tool's fixture (tests/data/connections/report.vt7, its printed reports in
// report.txt): the first case of each kind by section name with an entered load. Capacities by
// hand (ConnCapacityTest): cleats 63.31 kN (check 2) at 50 kN, fin plate 63.31 kN (check 2) at
// 60 kN, end plate 142.56 kN (check 4) at 100 kN; all pass. The fin plate shows its summary.
TEST_F(ConnProject, ReportFixtureIsWrittenByTheProgram)
{
    PRJInfo().SetProjectId(QStringLiteral("VT-20261213-00030"));
    const struct {
        TItemTypes kind;
        const char* location;
        float load;
        bool details;
    } rows[] = {
        {WebCleat, "Grid 1", 50, true},
        {FinPlate, "Grid 2", 60, false},
        {EndPlate, "Grid 3", 100, true},
    };
    for (const auto& row : rows) {
        auto* c = dynamic_cast<TBaseConnect*>(items.CreateItem(row.kind));
        ASSERT_NE(c, nullptr);
        c->Data.Location = QString::fromLatin1(row.location);
        c->Data.SupportedSecName = QStringLiteral("254x146x31 UB");
        c->Data.SupportSecName = QStringLiteral("203x203x46 UC");
        c->Data.ConnTo = cnStnFlange;
        c->Data.ConnLoad = row.load;
        c->Data.Bolt = BoltBlock{};
        c->Data.PlateLen = 160;
        c->Data.TopCl = 20;
        c->Data.EndCl = 10;
        c->Data.PlateThk = row.kind == WebCleat ? 10 : 8;
        c->Data.ShowDetails = row.details;
        c->Data.Notes.clear();
        c->Data.ForgetLayout(); // the sizes given are the engineer's
    }
    items.RefreshAll();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(conn(i)->Fails()) << i;
    EXPECT_NEAR(conn(0)->UltLoad, 63.31, 0.05);
    EXPECT_NEAR(conn(1)->UltLoad, 63.31, 0.05);
    EXPECT_NEAR(conn(2)->UltLoad, 142.56, 0.05);
    const QString fresh = dir.filePath(QStringLiteral("report.vt7"));
    ASSERT_TRUE(items.SaveFile(fresh));
    expectCommitted(bytes(fresh), QStringLiteral(VANTROSE_TEST_DATA_DIR "/connections/report.vt7"));
}

} // namespace
} // namespace vt::test
