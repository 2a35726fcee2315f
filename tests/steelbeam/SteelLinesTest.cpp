// The steel beam's lines in the project file: a full round trip through a saved project, the
// reader line by line (older files, cuts, defaults, errors), the XML element and the QA lines.

#include "SteelBeamTestSupport.h"

#include "fakes/FakeClock.h"
#include "loads/BeamLoadList.h"
#include "platform/Xml.h"
#include "project/ProjectReader.h"
#include "steelbeam/Bearings.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace vt
{
namespace
{

using test::SteelRec;

class SteelLines : public test::SteelBeamFileProject
{
protected:
    void SetUp() override
    {
        test::SteelBeamFileProject::SetUp();
        ResetBearingDefaults();
    }

    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    TBeam* beam(int index) const { return dynamic_cast<TBeam*>(items.GetItem(index)); }

    // Lines fed to a beam's reader; what it leaves of the last one.
    static QString feed(TBeam* b, const QString& text)
    {
        QString l = text;
        b->Process(l);
        return l;
    }

    // Item 1, a loads-only beam whose R2 item 2's padstone takes; item 2, the twin S355 beam.
    TBeam* twinBeam()
    {
        auto* first = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
        first->Loads().SetSpan(4);
        first->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("10")));
        TBeam* b = addBeam(6, QStringLiteral("305x165x40 UB"), TStlGrade::S355, 2);
        b->SetLocation(QStringLiteral("Grid 3; first floor"));
        b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("8")));
        b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("6")));
        TBeamSteelData& d = *steel(b)->Data;
        d.RestCond = srcSome;
        d.RestXP[1] = QStringLiteral("2");
        d.RestXP[2] = QStringLiteral("4");
        d.RSup[1] = 1; // A
        d.RSup[2] = 7; // G
        d.CantR1EffLXP = QStringLiteral("1.2L");
        d.CantR2EffLXP = QStringLiteral("0.9L");
        d.CantR1MaxDefXP = QStringLiteral("L/180");
        d.CantR2MaxDefXP = QStringLiteral("L/150");
        d.SpanMaxDefXP = QStringLiteral("L/360");
        d.Notes = QStringList{QStringLiteral("Bolts M20; grade 8.8"), QString(),
                              QStringLiteral("See drawing 12; rev B")};
        TBearingData& bd = steel(b)->Bearings().Data;
        bd.BTyp[0] = kBearPadstone;
        bd.MasRef[0] = QStringLiteral("12101_10.4_140");
        bd.BearWid[0] = 100;
        bd.BearLen[0] = 900;
        bd.BearHt[0] = 450;
        bd.UnreinfPS[0] = true;
        bd.IncAddLoad[0] = true;
        bd.AddLoadDesc[0] = QStringLiteral("Beam 1 R2");
        bd.AddLoadDeadXP[0] = QStringLiteral("#1R2D");
        bd.AddLoadLiveXP[0] = QStringLiteral("2.5");
        bd.BTyp[1] = kBearPlate;
        bd.MasRef[1].clear();
        bd.MasonryStress[1] = 0.7f;
        bd.BearWid[1] = 215;
        bd.BearLen[1] = 350;
        bd.BearHt[1] = 15;
        b->SetEdited(true);
        items.RefreshAll();
        return b;
    }

    test::FakeClock clock;
};

// Written, read and written again: the same bytes, and every choice, restraint, bearing and note
// back as entered (semicolons and the empty middle note line included).
TEST_F(SteelLines, TwinBeamRoundTripIsByteIdentical)
{
    clock.setNow(QDateTime(QDate(2021, 3, 12), QTime(15, 30, 12)));
    // The bearings calculation may lengthen a plate the masonry needs longer: the sizes saved are
    // those after the first recalculation.
    const TBearingData saved = steel(twinBeam())->Bearings().Data;
    const QString first = dir.filePath(QStringLiteral("first.vt7"));
    const QString second = dir.filePath(QStringLiteral("second.vt7"));
    const QString third = dir.filePath(QStringLiteral("third.vt7"));
    ASSERT_TRUE(items.SaveFile(first));
    const QByteArray a = bytes(first);
    EXPECT_TRUE(a.contains("bn [use section]=305x165x40 UB\r\n"));
    EXPECT_TRUE(a.contains("bi1[restraint 1]=2\r\nbi2[restraint 2]=4\r\n"));
    EXPECT_TRUE(a.contains("b\xF2 [min width]=")); // the key's "ò" as one Windows-1252 byte
    EXPECT_TRUE(a.contains("b\xF3 [max width]="));
    EXPECT_TRUE(a.contains("bb2s [masonry strength]=0.700\r\n"));
    EXPECT_TRUE(a.contains("b/=Bolts M20` grade 8.8\r\nb/=\r\nb/=See drawing 12` rev B\r\n"));

    ASSERT_TRUE(readInto(first));
    ASSERT_EQ(items.ItemCount(), 2);
    TStlBeam* s = steel(beam(1));
    ASSERT_NE(s, nullptr);
    const TBeamSteelData& d = *s->Data;
    EXPECT_EQ(d.StlGrade, TStlGrade::S355);
    EXPECT_EQ(d.NoOfSecs(), 2);
    EXPECT_EQ(d.StlSecIdx(), SectionIndexOf(QStringLiteral("305x165x40 UB")));
    EXPECT_EQ(d.SSort, TStlOrder::soCheck);
    EXPECT_EQ(d.RestCond, srcSome);
    EXPECT_EQ(d.RestXP[1], QStringLiteral("2"));
    EXPECT_EQ(d.RestXP[2], QStringLiteral("4"));
    EXPECT_EQ(d.RSup[1], 1);
    EXPECT_EQ(d.RSup[2], 7);
    EXPECT_EQ(d.CantR1EffLXP, QStringLiteral("1.2L"));
    EXPECT_EQ(d.CantR2EffLXP, QStringLiteral("0.9L"));
    EXPECT_EQ(d.CantR1MaxDefXP, QStringLiteral("L/180"));
    EXPECT_EQ(d.CantR2MaxDefXP, QStringLiteral("L/150"));
    EXPECT_EQ(d.SpanMaxDefXP, QStringLiteral("L/360"));
    EXPECT_EQ(d.Notes, (QStringList{"Bolts M20; grade 8.8", "", "See drawing 12; rev B"}));
    const TBearingData& bd = s->Bearings().Data;
    EXPECT_EQ(bd.BTyp[0], kBearPadstone);
    EXPECT_EQ(bd.MasRef[0], QStringLiteral("12101_10.4_140"));
    EXPECT_EQ(bd.BearWid[0], 100);
    EXPECT_EQ(bd.BearLen[0], 900);
    EXPECT_EQ(bd.BearHt[0], 450);
    EXPECT_TRUE(bd.UnreinfPS[0]);
    EXPECT_TRUE(bd.IncAddLoad[0]);
    EXPECT_EQ(bd.AddLoadDesc[0], QStringLiteral("Beam 1 R2"));
    EXPECT_EQ(bd.AddLoadDeadXP[0], QStringLiteral("#1R2D"));
    EXPECT_EQ(bd.AddLoadLiveXP[0], QStringLiteral("2.5"));
    EXPECT_EQ(bd.BTyp[1], kBearPlate);
    EXPECT_EQ(bd.BearWid[1], 215);
    EXPECT_EQ(bd.BearLen[1], saved.BearLen[1]);
    EXPECT_GE(bd.BearLen[1], 350);
    EXPECT_EQ(bd.BearHt[1], 15);
    EXPECT_FLOAT_EQ(bd.MasonryStress[1], 0.7f);
    EXPECT_FALSE(bd.IncAddLoad[1]);

    ASSERT_TRUE(items.SaveFile(second));
    EXPECT_EQ(bytes(second), a);
    ASSERT_TRUE(readInto(second));
    ASSERT_TRUE(items.SaveFile(third));
    EXPECT_EQ(bytes(third), a);
}

// A single-member beam without notes writes "b/=" once; read back the notes stay empty.
TEST_F(SteelLines, EmptyNotesAndBlockOrder)
{
    TBeam* b = addBeam(5, QStringLiteral("254x146x31 UB"));
    b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("5")));
    steel(b)->Data->Notes.clear();
    b->SetEdited(true);
    QStringList ts;
    b->AddSaveLines(ts);
    const qsizetype g = ts.indexOf(QStringLiteral("{steel}"));
    ASSERT_GT(g, 0);
    EXPECT_EQ(ts.at(g - 1), QString());
    EXPECT_EQ(ts.at(g + 2), QStringLiteral("bg [steel grade]=43"));
    EXPECT_EQ(ts.at(g + 3), QStringLiteral("b1 [single section]"));
    EXPECT_EQ(ts.at(g + 19), QStringLiteral("br1[end restraint]=E"));
    EXPECT_EQ(ts.at(g + 21), QStringLiteral("bif[fully restrained]"));
    EXPECT_EQ(ts.at(g + 22), QStringLiteral("bn [use section]=254x146x31 UB"));
    const qsizetype n = ts.indexOf(QStringLiteral("{steel notes}"));
    ASSERT_GT(n, g);
    EXPECT_EQ(ts.at(n + 1), QStringLiteral("b/="));
    EXPECT_EQ(ts.at(n + 2), QStringLiteral("{load notes}"));
    EXPECT_EQ(ts.mid(g + 23, 3), (QStringList{QString(), "{bearings}", QString()}));
    EXPECT_EQ(ts.at(g + 26), QStringLiteral("bb1t [bearing type]=0"));
    EXPECT_EQ(ts.at(g + 27), QStringLiteral("bb1/="));

    steel(b)->Data->Notes << QStringLiteral("x");
    EXPECT_EQ(feed(b, QStringLiteral("bg [steel grade]=43")), QString());
    EXPECT_TRUE(steel(b)->Data->Notes.isEmpty()); // "bg" clears the notes
    feed(b, QStringLiteral("b/="));
    EXPECT_TRUE(steel(b)->Data->Notes.isEmpty());
}

// Each row: the lines fed in order, and what the steel data holds afterwards.
struct ReadCase {
    const char* why;
    std::vector<const char*> lines;
    std::function<void(const TBeamSteelData&, const TBearingData&)> check;
};

TEST_F(SteelLines, ReaderTable)
{
    const std::vector<ReadCase> cases{
        {"bw N: both web checks off",
         {"bw [check web]=N"},
         [](const TBeamSteelData& d, const TBearingData&) {
             EXPECT_FALSE(d.WebCheckR1);
             EXPECT_FALSE(d.WebCheckR2);
         }},
        {"bw YN: R1 on, R2 off",
         {"bw [check web]=YN"},
         [](const TBeamSteelData& d, const TBearingData&) {
             EXPECT_TRUE(d.WebCheckR1);
             EXPECT_FALSE(d.WebCheckR2);
         }},
        {"bw empty: both on",
         {"bw [check web]=N", "bw [check web]="},
         [](const TBeamSteelData& d, const TBearingData&) {
             EXPECT_TRUE(d.WebCheckR1);
             EXPECT_TRUE(d.WebCheckR2);
         }},
        {"br1 ? and br2 empty read as condition E",
         {"br1[end restraint]=?", "br2[end restraint]="},
         [](const TBeamSteelData& d, const TBearingData&) {
             EXPECT_EQ(d.RSup[1], 5);
             EXPECT_EQ(d.RSup[2], 5);
         }},
        {"br older digits: 0 is A, 4 is G",
         {"br1[end restraint]=0", "br2[end restraint]=4"},
         [](const TBeamSteelData& d, const TBearingData&) {
             EXPECT_EQ(d.RSup[1], 1);
             EXPECT_EQ(d.RSup[2], 7);
         }},
        {"bg 50 sets S355 and clears the notes",
         {"b/=a note", "bg [steel grade]=50"},
         [](const TBeamSteelData& d, const TBearingData&) {
             EXPECT_EQ(d.StlGrade, TStlGrade::S355);
             EXPECT_TRUE(d.Notes.isEmpty());
         }},
        {"older so 2 sets the depth order",
         {"so2"},
         [](const TBeamSteelData& d, const TBearingData&) { EXPECT_EQ(d.SSort, TStlOrder::soDepth); }},
        {"bo value 1 sets the weight order",
         {"bo [check order]=1"},
         [](const TBeamSteelData& d, const TBearingData&) { EXPECT_EQ(d.SSort, TStlOrder::soWeight); }},
        {"older sc1 sets the R1 cantilever effective length",
         {"sc1 [x]=1.5L"},
         [](const TBeamSteelData& d, const TBearingData&) {
             EXPECT_EQ(d.CantR1EffLXP, QStringLiteral("1.5L"));
         }},
        // Longer than the file keeps (8, 14 and 6 characters): kept whole, never cut to a text of
        // another value; the beam refuses them when it is designed (UnreadInput's table).
        {"bl, bf1 and bi3 longer than the file keeps are kept whole",
         {"bl [span max def]=L/360+123456", "bf1 [x]=1234567890ABCDEFG", "bi3[x]=123456789"},
         [](const TBeamSteelData& d, const TBearingData&) {
             EXPECT_EQ(d.SpanMaxDefXP, QStringLiteral("L/360+123456"));
             EXPECT_EQ(d.CantR1EffLXP, QStringLiteral("1234567890ABCDEFG"));
             EXPECT_EQ(d.RestXP[3], QStringLiteral("123456789"));
             EXPECT_EQ(d.RestCond, srcSome);
         }},
        {"bi1 into a beam with two restraints empties the second",
         {"bi1[x]=2", "bi2[x]=4", "bi1[x]=3"},
         [](const TBeamSteelData& d, const TBearingData&) {
             EXPECT_EQ(d.RestXP[1], QStringLiteral("3"));
             EXPECT_TRUE(d.RestXP[2].isEmpty());
         }},
        {"bm1 and bm2 set the cantilever limits",
         {"bm1 [x]=L/180", "bm2 [x]=L/90"},
         [](const TBeamSteelData& d, const TBearingData&) {
             EXPECT_EQ(d.CantR1MaxDefXP, QStringLiteral("L/180"));
             EXPECT_EQ(d.CantR2MaxDefXP, QStringLiteral("L/90"));
         }},
        {"bbl 6000 is out of range: refused, kept as read and the old value left",
         {"bb1t [x]=2", "bb1l [length]=900", "bb1l [length]=6000"},
         [](const TBeamSteelData&, const TBearingData& b) {
             EXPECT_EQ(b.BearLen[0], 900);
             ASSERT_NE(b.Refused.Find(QStringLiteral("bb1l")), nullptr);
             EXPECT_EQ(b.Refused.Find(QStringLiteral("bb1l"))->text, QStringLiteral("6000"));
         }},
        {"b/= on empty notes adds nothing; later empty lines stay",
         {"b/=", "b/=a", "b/=", "b/=b"},
         [](const TBeamSteelData& d, const TBearingData&) {
             EXPECT_EQ(d.Notes, (QStringList{"a", "", "b"}));
         }},
        {"bb2 detail line makes an unspecified bearing user-defined",
         {"bb2t [x]=0", "bb2/=On steel`column"},
         [](const TBeamSteelData&, const TBearingData& b) {
             EXPECT_EQ(b.BTyp[1], kBearUser);
             EXPECT_EQ(b.DetailLinesOrEmpty(2), QStringList{"On steel;column"});
         }},
        {"b? and the widths read as whole numbers; others refused and kept as read",
         {"b? [flag %]=9 5", "b\u00F2 [min width]=120", "b\u00F3 [max width]=x"},
         [](const TBeamSteelData& d, const TBearingData&) {
             EXPECT_EQ(d.MinW, 120);
             ASSERT_NE(d.Refused.Find(QStringLiteral("b?")), nullptr);
             EXPECT_EQ(d.Refused.Find(QStringLiteral("b?"))->text, QStringLiteral("9 5"));
             ASSERT_NE(d.Refused.Find(QStringLiteral("b\u00F3")), nullptr);
             EXPECT_EQ(d.Refused.Find(QStringLiteral("b\u00F2")), nullptr);
         }},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.why);
        TBeam* b = addBeam(6, QStringLiteral("305x165x40 UB"));
        for (const char* line : c.lines)
            EXPECT_EQ(feed(b, QString::fromUtf8(line)), QString()) << line;
        c.check(*steel(b)->Data, steel(b)->Bearings().Data);
        items.ZapItems();
    }
}

// A bearing type refused in the file was saved back with every padstone line after it, six lines
// the file did not hold (and a plate's thickness relabelled as a padstone height). The lines of
// the bearing go back as the file held them, no more and no fewer.
TEST_F(SteelLines, RefusedBearingTypeKeepsTheBearingLinesAsTheFileHeldThem)
{
    const std::vector<QStringList> blocks = {
        {"bb1t [bearing type]=abc", "bb1/="},
        {"bb2t [bearing type]=abc", "bb2m [masonry desc]=", "bb2s [masonry strength]=0.700",
         "bb2w [width[=215", "bb2l [length]=650", "bb2p [plate thk]=20", "bb2/="},
        {"bb1t [bearing type]=9", "bb1m [masonry desc]=12101_10.4_140", "bb1s [masonry strength]=2.825",
         "bb1w [width[=100", "bb1l [length]=900", "bb1p [pad ht]=450", "bb1u [unreinf]=1", "bb1/="},
        {"bb2t [bearing type]=", "bb2/="}, // empty: no bearing check (older files), written as 0
    };
    for (const QStringList& block : blocks) {
        SCOPED_TRACE(block.first().toStdString());
        TBeam* b = addBeam(6, QStringLiteral("305x165x40 UB"));
        for (const QString& line : block)
            EXPECT_EQ(feed(b, line), QString()) << line.toStdString();
        QStringList ts;
        b->AddSaveLines(ts);
        const QString key = block.first().left(4);
        const qsizetype from =
            ts.indexOf(QRegularExpression(QRegularExpression::escape(key) + QStringLiteral(" .*")));
        const qsizetype to = ts.indexOf(key.left(3) + QStringLiteral("/="), from);
        ASSERT_GE(from, 0);
        ASSERT_GT(to, from);
        QStringList expected = block;
        if (block.first().endsWith(QLatin1Char('=')))
            expected.first() += QLatin1Char('0');
        EXPECT_EQ(ts.mid(from, to - from + 1), expected) << ts.join(QLatin1Char('\n')).toStdString();
        items.ZapItems();
    }
}

TEST_F(SteelLines, MasonryStrengthReadsWithDotInACommaLocale)
{
    TBeam* b = addBeam(6, QStringLiteral("305x165x40 UB"));
    NumberLocale comma;
    comma.decimalSeparator = QLatin1Char(',');
    comma.thousandSeparator = QLatin1Char('.');
    SetNumberLocale(comma);
    feed(b, QStringLiteral("bb2s [masonry strength]=0.700"));
    EXPECT_FLOAT_EQ(steel(b)->Bearings().Data.MasonryStress[1], 0.7f);
}

TEST_F(SteelLines, LinesTooShortForTheirKeyAreReportedByTheBeam)
{
    TBeam* b = addBeam(6, QStringLiteral("305x165x40 UB"));
    for (const char* line : {"b", "bb", "bi", "br"}) {
        QString l = QString::fromUtf8(line);
        EXPECT_THROW(b->Process(l), std::runtime_error) << line;
    }
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().title,
              QStringLiteral("Error reading project file beam data, steel section"));
    // Lines that are not steel lines are left to the project-file reader.
    EXPECT_EQ(feed(b, QStringLiteral("bz [unknown]=1")), QStringLiteral("bz [unknown]=1"));
    EXPECT_EQ(feed(b, QStringLiteral("q [unknown]")), QStringLiteral("q [unknown]"));
}

// A section the catalogue lacks was replaced by 305x165x40 UB, checked and saved as the engineer's.
// It is refused by name: the beam is not designed, names no section, and saves the name as read.
TEST_F(SteelLines, MissingSectionIsRefusedByNameAndSavedAsRead)
{
    TBeam* b = addBeam(6, QStringLiteral("127x76x13 UB"));
    steel(b)->Data->SSort = TStlOrder::soWeight;
    prompts.shown.clear();
    EXPECT_EQ(feed(b, QStringLiteral("bn [use section]=999x999x999 UB")), QString());
    EXPECT_EQ(steel(b)->Data->SSort, TStlOrder::soCheck);
    ASSERT_NE(steel(b)->Data->Refused.Find(QStringLiteral("bn")), nullptr);
    EXPECT_EQ(steel(b)->Data->Refused.Find(QStringLiteral("bn"))->text, QStringLiteral("999x999x999 UB"));
    b->Refresh(0);
    EXPECT_EQ(steel(b)->ShortSectName(), QStringLiteral("Not designed"));
    EXPECT_TRUE(steel(b)->FailMsg(0).contains(QStringLiteral("is not in the section tables")))
        << qPrintable(steel(b)->FailMsg(0));
    EXPECT_FALSE(steel(b)->PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("305 x 165 x 40")));
    QStringList saved;
    b->AddSaveLines(saved);
    EXPECT_TRUE(saved.contains(QStringLiteral("bn [use section]=999x999x999 UB")))
        << qPrintable(saved.join('\n'));
}

// A splice's lines are kept as read and written back after the steel notes.
TEST_F(SteelLines, SpliceLinesAreKept)
{
    TBeam* b = addBeam(6, QStringLiteral("305x165x40 UB"));
    b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("5")));
    EXPECT_EQ(feed(b, QStringLiteral("ct [splice type]=F")), QString());
    EXPECT_EQ(feed(b, QStringLiteral("cp [plate]=200")), QString());
    QStringList ts;
    b->AddSaveLines(ts);
    const qsizetype n = ts.indexOf(QStringLiteral("ct [splice type]=F"));
    ASSERT_GT(n, 0);
    EXPECT_EQ(ts.at(n - 1), QStringLiteral("b/="));
    EXPECT_EQ(ts.at(n + 1), QStringLiteral("cp [plate]=200"));
    EXPECT_EQ(ts.at(n + 2), QStringLiteral("{load notes}"));
    // The report says the splice is not checked.
    TStlBeam* s = run(b);
    EXPECT_TRUE(plain(s->DispLines).contains(QStringLiteral("Splice not checked yet")));
}

// ---- XML -----------------------------------------------------------------------------------------

QStringList SteelAttrs(TBeam* b, XmlDoc& doc)
{
    TXmlNode root = doc.SetRoot(QStringLiteral("ITEM"));
    b->XMLSaveToNode(root);
    return root.Child(QStringLiteral("STEEL")).AttrNames();
}

TEST_F(SteelLines, SteelElementAttributesInOrder)
{
    TBeam* b = addBeam(6, QStringLiteral("305x165x40 UB"));
    const QStringList head{"Grade", "Sections", "MinW", "MaxW", "MaxDefSpan", "MaxDefCantR1", "MaxDefCantR2"};
    const QStringList tail{"EndRestraint1", "EndRestraint2", "LeffCantR1",  "LeffCantR2",
                           "Destabilising", "CheckOrder",    "Section",     "ConsiderSecTypes",
                           "WebCheckR1",    "WebCheckR2",    "PrintPrjOps", "Flag",
                           "ShowDetails",   "Spliced",       "NoteLines"};
    {
        XmlDoc doc;
        EXPECT_EQ(SteelAttrs(b, doc), (head + QStringList{"Restrained", "Restraints"} + tail));
        EXPECT_EQ(doc.Root().Child("STEEL").Attr("Restrained"), QStringLiteral("Full"));
        EXPECT_EQ(doc.Root().Child("STEEL").Attr("Section"), QStringLiteral("305x165x40 UB"));
    }
    TBeamSteelData& d = *steel(b)->Data;
    d.RestCond = srcUser;
    d.UserEffLXP = QStringLiteral("4.5");
    {
        XmlDoc doc;
        EXPECT_EQ(SteelAttrs(b, doc), (head + QStringList{"Restrained", "Restraints", "Leff"} + tail));
        EXPECT_EQ(doc.Root().Child("STEEL").Attr("Restrained"), QStringLiteral("User-entered Leff"));
    }
    d.RestCond = srcSome;
    d.RestXP[1] = QStringLiteral("2");
    d.RestXP[2] = QStringLiteral("4");
    d.Notes = QStringList{QStringLiteral("Caf\u00E9 floor"), QStringLiteral("\u03BB limit")};
    {
        XmlDoc doc;
        EXPECT_EQ(SteelAttrs(b, doc),
                  (head + QStringList{"Restrained", "Restraints", "Restraint_1", "Restraint_2"} + tail));
        const TXmlNode steelNode = doc.Root().Child("STEEL");
        EXPECT_EQ(steelNode.Attr("Restrained"), QStringLiteral("Part"));
        EXPECT_EQ(steelNode.Attr("Restraints"), QStringLiteral("2"));
        EXPECT_EQ(steelNode.Attr("NoteLines"), QStringLiteral("2"));
        EXPECT_FALSE(steelNode.Child("BEARING_R1").IsNull());
        EXPECT_EQ(steelNode.Child("NOTES").AttrNames(), (QStringList{"Line_1", "Line_2"}));
        const QByteArray xml = doc.ToBytes();
        EXPECT_TRUE(xml.contains("Line_1=\"Caf\xE9 floor\""));
        EXPECT_TRUE(xml.contains("Line_2=\"&#955; limit\""));
    }
}

// ---- QA ------------------------------------------------------------------------------------------

TEST_F(SteelLines, QALinesOfASpanAndOfACantileverAlone)
{
    TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("15")));
    steel(b)->Data->WebCheckR1 = true;
    steel(b)->Data->WebCheckR2 = false;
    items.RefreshAll();
    QStringList ts;
    b->AddQALines(ts);
    const QString P = QString::number(b->UniqueId()) + QStringLiteral(",Stl ");
    const qsizetype s =
        ts.indexOf(P + QStringLiteral("section,") + MarkupToPlainText(steel(b)->ExtSectName()));
    ASSERT_GT(s, 0);
    // 457x191x67 UB S275: Pv = 0.6 x 275 x 8.5 x 453.4 / 1000 = 635.9 kN; Mc = 275 x 1470 / 1000 =
    // 404.25 kNm; imposed deflection 5 x 15 x 6^4 / 384 / (205 x 29400 / 100) = 4.20 mm.
    EXPECT_EQ(ts.at(s + 1), P + QStringLiteral("shear cap,636"));
    EXPECT_EQ(ts.at(s + 2), P + QStringLiteral("mom cap,404"));
    const QStringList rest = ts.mid(s + 3);
    EXPECT_TRUE(rest.contains(P + QStringLiteral("span LL def,4.20")));
    EXPECT_TRUE(rest.contains(P + QStringLiteral("span TL def,4.20")));
    bool webR1 = false, webR2 = false;
    for (const QString& l : rest) {
        webR1 = webR1 || l.startsWith(P + QStringLiteral("web cap R1,"));
        webR2 = webR2 || l.startsWith(P + QStringLiteral("web cap R2,"));
    }
    EXPECT_TRUE(webR1);
    EXPECT_FALSE(webR2);
    // A fully restrained span is one segment of the span's length.
    EXPECT_TRUE(rest.contains(P + QStringLiteral("segLen1,6.00")));
    // The beam's own lines come first: factored reactions 1.6 x 45 = 72.
    EXPECT_TRUE(ts.contains(QString::number(b->UniqueId()) + QStringLiteral(",Beam R1 fact total,72.00")));

    // Restrained at 2 and 4 m: three segments, each 2 m between restraints (Table 13, LE = 1.0 L
    // between intermediate restraints under normal loads), each with its buckling resistance.
    TStlBeam* sb = steel(b);
    sb->Data->RestCond = srcSome;
    sb->Data->RestXP[1] = QStringLiteral("2");
    sb->Data->RestXP[2] = QStringLiteral("4");
    b->SetEdited(true);
    items.RefreshAll();
    QStringList tr;
    b->AddQALines(tr);
    QStringList segs;
    for (const QString& l : tr)
        if (l.startsWith(P + QStringLiteral("segLen")) || l.startsWith(P + QStringLiteral("buckCap")))
            segs << l.mid(P.size()).section(QLatin1Char(','), 0, 0);
    EXPECT_EQ(segs, (QStringList{"segLen1", "buckCap1", "segLen2", "buckCap2", "segLen3", "buckCap3"}));
    EXPECT_TRUE(tr.contains(P + QStringLiteral("segLen2,2.00")));

    TBeam* c = addBeam(0, QStringLiteral("457x191x67 UB"));
    c->Loads().AddLoad(SteelRec('R', duLive, QStringLiteral("5"), QStringLiteral("0"), QStringLiteral("2")));
    steel(c)->Data->WebCheckR1 = true;
    items.RefreshAll();
    QStringList tc;
    c->AddQALines(tc);
    const QString Pc = QString::number(c->UniqueId()) + QStringLiteral(",Stl ");
    ASSERT_GE(tc.size(), 2);
    EXPECT_TRUE(tc.at(tc.size() - 2).startsWith(Pc + QStringLiteral("Cant LL def,")));
    EXPECT_TRUE(tc.at(tc.size() - 1).startsWith(Pc + QStringLiteral("Cant TL def,")));
    for (const QString& l : tc) {
        EXPECT_FALSE(l.startsWith(Pc + QStringLiteral("span"))) << qPrintable(l);
        EXPECT_FALSE(l.startsWith(Pc + QStringLiteral("web cap"))) << qPrintable(l);
    }
}

} // namespace
} // namespace vt
