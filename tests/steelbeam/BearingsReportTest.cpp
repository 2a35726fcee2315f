// The whole bearings report of one beam, the XML elements and the error wrapper.

#include "BearingsFixture.h"

#include "core/PlainText.h"
#include "platform/Xml.h"
#include "steelbeam/Bearings.h"

#include <stdexcept>

namespace vt
{
namespace
{

using test::BearingsFixture;
using test::RecordingPrompts;

class BearingsReportTest : public BearingsFixture
{
protected:
    TBearings bearings{btSteel, kItem};
};

TEST_F(BearingsReportTest, PadstoneAtR1PlateAtR2Under356UB)
{
    // 356x171x51 UB: b1 = t + 1.6r + 2T = 7.4 + 16.32 + 23 = 46.72 mm; B = 171.5 -> MinLen 172.
    auto sec = test::MakeSection(test::k356x171x51);
    beam.section = sec.get();
    beam.dead1 = 30.0f; // 1.4 x 30 + 1.6 x 20 = 74 kN
    beam.live1 = 20.0f;
    beam.dead2 = 25.0f; // 1.4 x 25 + 1.6 x 15 = 59 kN
    beam.live2 = 15.0f;
    TBearingData& d = bearings.Data;
    // R1: reinforced padstone 440 x 215 x 150 on 7 N/mm2 bricks (0.8171 N/mm2):
    //   required 74000/(215 x 0.8171) = 421 mm <= 440; stress 74000/(440 x 215) = 0.78 OK;
    //   c = (440 - 46.72)/2 = 196.6 mm > 150 mm: reinforcement note.
    d.BTyp = {kBearPadstone, kBearPlate};
    d.BearLen = {440, 200};
    d.BearWid = {215, 100};
    d.BearHt = {150, 0};
    d.UnreinfPS = {false, false};
    // R2: plate 200 x 100 on 140 mm solid blocks, 10.4 N/mm2, Class 1, special mfr (2.8255 N/mm2):
    //   required 59000/(100 x 2.8255) = 208.8 -> 209 mm -> 225 mm; stress 59000/(225 x 100) = 2.62 OK;
    //   c = (225 - 46.72)/2 = 89.14 mm; m = 2.622 x 89.14^2/2 = 10418; t = sqrt(6m/275) = 15.08 -> 20 mm,
    //   p_y(20 mm) = 265: t = sqrt(6m/265) = 15.36, 20 mm kept; fb = 6m/400 = 156.3 <= 265.
    //   b1 prints with one decimal (46.7) and c in the report number format (89.1) alike in all
    //   three lines; sqrt(3 x 2.62 x 89.1^2/265) = 15.33 reaches the printed 15.4 within the rounding
    //   of 2.62 and 89.1 (2.625 and 89.15 give 15.37).
    d.MasRef = {QStringLiteral("20000_7.00_000"), QStringLiteral("12101_10.4_140")};
    bearings.Redo();

    const QString t5 = tag(5);
    const QString half = QStringLiteral("<\u00BD>");
    const QString e1 = QStringLiteral("Factored reaction = 1.4 x 30.00 + 1.6 x 20.00 = 74.00 kN");
    const QString f1 = QStringLiteral("Masonry: 7N/mm<2> brick, class (iii) mortar, normal const/normal mfr");
    const QString g1 = QStringLiteral(
        "Local design strength (factored) = 2.86/3.5 = 0.82N/mm<2> <r>(BS5628-1:2005 Table 2a)");
    const QString h1 =
        QStringLiteral("Factored stress under padstone = 74.00 x 1000/(440 x 215) = 0.78 N/mm<2> OK");
    const QString i1 = QStringLiteral(
        "N.B. Padstone height is less than projection (197mm): reinforcement required - not checked");
    const QString e2 = QStringLiteral("Factored reaction = 1.4 x 25.00 + 1.6 x 15.00 = 59.00 kN");
    const QString f2 =
        QStringLiteral("Masonry: 140mm 10.4N/mm<2> solid block (SF=1.54), class (ii) mortar, normal "
                       "const/special mfr, Class 1 bearing");
    const QString g2 = QStringLiteral("Local design strength (factored) = 7.007 x 1.25/3.1 = 2.83N/mm<2> "
                                      "<r>(BS5628-1:2005 Tables 2bc/2d)");
    const QString h2 =
        tag(3) + QStringLiteral("Factored stress under plate = 59.00 x 1000/(225 x 100) = 2.62 N/mm<2> OK");
    const QString j2 =
        QStringLiteral("Bearing plate projection beyond stiff bearing length = (225-46.7)/2 = 89.1mm");
    const QString k2 =
        QStringLiteral("Required plate thickness = <`>(3 x 2.62 x 89.1 x 89.1/265) = 15.4 mm: use 20mm");
    const QString m2 =
        QStringLiteral("Factored bending stress in plate = 2.62 x 89.1 x (89.1/2)/(20 x 20/6) = 156 "
                       "N/mm<2> (p<\\>y</>=265 N/mm<2>) OK");
    const QString head1 = t5 + QStringLiteral("<e>R1: 440 x 215 x 150 mm Padstone ");
    const QString head2 = tag(8) + QStringLiteral("<e>R2: 225 x 100 x 20 mm S275 bearing plate");
    // R2's sizes taken otherwise than typed, said under its head.
    const QString n2a = QStringLiteral("Length: typed 200 mm, 225 mm used: the least the masonry takes");
    const QString n2b = QStringLiteral("Plate thickness: typed 0 mm, 20 mm used: the least standard "
                                       "thickness that carries the plate's bending");

    const QStringList print{
        half,
        t5 + QStringLiteral("<h>Bearings"),
        half,
        QStringLiteral("356 x 171 x 51 UB stiff bearing length, b<\\>1</> = t + 1.6r + 2T = 46.7 mm"),
        half,
        head1,
        QString(),
        e1,
        QString(),
        f1,
        QString(),
        g1,
        QString(),
        h1,
        QString(),
        i1,
        half,
        head2,
        QString(),
        n2a,
        n2b,
        QString(),
        e2,
        QString(),
        f2,
        QString(),
        g2,
        QString(),
        h2,
        QString(),
        j2,
        k2,
        m2};
    EXPECT_EQ(bearings.PrintLines, print);
    const QStringList disp{QString(), QStringLiteral("<e>Bearings"),
                           head1,     QString(),
                           e1,        QString(),
                           f1,        QString(),
                           g1,        QString(),
                           h1,        QString(),
                           i1,        head2,
                           QString(), n2a,
                           n2b,       QString(),
                           e2,        QString(),
                           f2,        QString(),
                           g2,        QString(),
                           h2,        QString(),
                           m2};
    EXPECT_EQ(bearings.DispLines, disp);

    // The same report as plain text.
    EXPECT_EQ(MarkupToPlainText(h1),
              QStringLiteral("Factored stress under padstone = 74.00 x 1000/(440 x 215) = 0.78 "
                             "N/mm\u00B2 OK"));
    EXPECT_TRUE(bearings.fOK);
    EXPECT_EQ(d.UsedHt[1], 20);
    EXPECT_EQ(d.BearHt[1], 0);
    EXPECT_NEAR(d.ReqdThk[1], 15.36f, 0.01f);
    EXPECT_EQ(bearings.SummaryLine(1), QStringLiteral("440 x 215 x 150h mm padstone"));
    EXPECT_EQ(bearings.SummaryLine(2), QStringLiteral("20 mm m.s. bearing plate, size 225 x 100 mm"));
}

TEST_F(BearingsReportTest, XmlOfAPadstoneEndAndAPlateEnd)
{
    TBearingData& d = bearings.Data;
    d.BTyp = {kBearPadstone, kBearPlate};
    d.IncAddLoad[0] = true;
    d.AddLoadDesc[0] = QStringLiteral("Wall");
    d.AddLoadDeadXP[0] = QStringLiteral("#3R1");
    d.AddLoadLiveXP[0] = QStringLiteral("2");
    d.MasRef = {QStringLiteral("20000_7.00_000"), QString()};
    d.MasonryStress = {0.8171428f, 0.7f};
    d.BearWid = {215, 100};
    d.BearLen = {440, 350};
    d.BearHt = {150, 15};
    d.UnreinfPS = {true, false};
    d.DetailLines(1) << QStringLiteral("Padstone C25/30") << QStringLiteral("Bed in 10 mm mortar");

    XmlDoc doc;
    TXmlNode steel = doc.SetRoot(QStringLiteral("STEEL"));
    bearings.XMLSaveToNode(steel);
    const auto ends = steel.Children();
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].Name(), QStringLiteral("BEARING_R1"));
    EXPECT_EQ(ends[1].Name(), QStringLiteral("BEARING_R2"));

    const QStringList r1Names{"Type",         "AddLoad",         "Data.AddLoadDesc",    "AddLoadDead",
                              "AddLoadLive",  "MasonryRef",      "CalcMasonryStrength", "MortarClass",
                              "UnitType",     "UnitThk",         "UnitStrength",        "BearingClass",
                              "SpecialConst", "SpecialMfr",      "MasonryStrength",     "Width",
                              "Length",       "UnreinfPadstone", "PadstoneHt",          "NoteLines"};
    EXPECT_EQ(ends[0].AttrNames(), r1Names);
    const QStringList r1Values{"Padstone", "Y",  "Wall",  "#3R1", "2",    "20000_7.00_000",
                               "Y",        "M4", "Brick", "000",  "7.00", "Normal",
                               "N",        "N",  "0.817", "215",  "440",  "Y",
                               "150",      "2"};
    QStringList values;
    for (const QString& n : r1Names)
        values << ends[0].Attr(n);
    EXPECT_EQ(values, r1Values);
    const TXmlNode notes = ends[0].Child(QStringLiteral("NOTES"));
    ASSERT_FALSE(notes.IsNull());
    EXPECT_EQ(notes.AttrNames(), (QStringList{"Line_1", "Line_2"}));
    EXPECT_EQ(notes.Attr(QStringLiteral("Line_2")), QStringLiteral("Bed in 10 mm mortar"));

    const QStringList r2Names{"Type",
                              "AddLoad",
                              "MasonryRef",
                              "CalcMasonryStrength",
                              "MasonryStrength",
                              "Width",
                              "Length",
                              "UnreinfPadstone",
                              "PlateThk",
                              "NoteLines"};
    EXPECT_EQ(ends[1].AttrNames(), r2Names);
    EXPECT_EQ(ends[1].Attr(QStringLiteral("Type")), QStringLiteral("Bearing plate"));
    EXPECT_EQ(ends[1].Attr(QStringLiteral("CalcMasonryStrength")), QStringLiteral("N"));
    EXPECT_EQ(ends[1].Attr(QStringLiteral("MasonryStrength")), QStringLiteral("0.700"));
    EXPECT_EQ(ends[1].Attr(QStringLiteral("PlateThk")), QStringLiteral("15"));
    EXPECT_EQ(ends[1].Attr(QStringLiteral("NoteLines")), QStringLiteral("0"));
    EXPECT_TRUE(ends[1].Child(QStringLiteral("NOTES")).IsNull());

    // A masonry code that is not valid is exported as held, with none of its parts read as another
    // designation (mortar "9" is no M2) and no strength worked from it.
    d.MasRef[0] = QStringLiteral("99999_10.4_140");
    XmlDoc doc3;
    TXmlNode s3 = doc3.SetRoot(QStringLiteral("STEEL"));
    bearings.XMLSaveToNode(s3);
    const TXmlNode refused = s3.Children()[0];
    EXPECT_EQ(refused.Attr(QStringLiteral("MasonryRef")), QStringLiteral("99999_10.4_140"));
    EXPECT_EQ(refused.Attr(QStringLiteral("CalcMasonryStrength")), QStringLiteral("N"));
    EXPECT_FALSE(refused.AttrNames().contains(QStringLiteral("MortarClass")));
    EXPECT_FALSE(refused.AttrNames().contains(QStringLiteral("UnitStrength")));

    // No bearing: the type and counts only.
    TBearings none(btSteel, kItem);
    XmlDoc doc2;
    TXmlNode s2 = doc2.SetRoot(QStringLiteral("STEEL"));
    none.XMLSaveToNode(s2);
    EXPECT_EQ(s2.Children()[0].AttrNames(), (QStringList{"Type", "AddLoad", "NoteLines"}));
    EXPECT_EQ(s2.Children()[0].Attr(QStringLiteral("Type")), QStringLiteral("None"));
}

TEST_F(BearingsReportTest, AnErrorIsShownWithItsStage)
{
    bearings.Data.BTyp[0] = kBearPadstone;
    link.setHandler(Msg::wmGetBeamNoOfSecs,
                    [](MsgParam, MsgParam) -> MsgResult { throw std::runtime_error("no members"); });
    bearings.Redo();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Bearing Redo error"));
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Steel bearing redo error: no members"));
    EXPECT_EQ(prompts.shown[0].footer, QStringLiteral("Error 4"));
    // The summary lines made before the error stay.
    EXPECT_EQ(bearings.SummaryLine(1), QStringLiteral("0 x 100 mm padstone"));
}

} // namespace
} // namespace vt
