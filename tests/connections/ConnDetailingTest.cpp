// Check 1 (detailing rules), the automatic corrections, the report frame's failure paths and the
// connection data record.

#include "ConnTestSupport.h"

#include "loads/LoadMessages.h"

namespace vt::test
{
namespace
{

TEST_F(ConnTest, BoltDiameterSnapsToStandardSizesWithTheirHoles)
{
    // Sizes M10 to M30 (M22 kept); clearance holes d + 2 up to M24, d + 3 above (Table 33).
    const struct {
        int entered, size, hole;
    } rows[] = {{0, 10, 12},  {11, 10, 12}, {12, 12, 14}, {15, 12, 14}, {16, 16, 18}, {19, 16, 18},
                {20, 20, 22}, {21, 20, 22}, {22, 22, 24}, {23, 22, 24}, {24, 24, 26}, {26, 24, 26},
                {27, 27, 30}, {29, 27, 30}, {30, 30, 33}, {36, 30, 33}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.entered);
        auto c = Cleats();
        c->Data.Bolt.Diam = static_cast<std::uint16_t>(r.entered);
        c->CheckBoltDiameter();
        EXPECT_EQ(c->Data.Bolt.Diam, r.size);
        EXPECT_EQ(c->Dh, r.hole);
    }
}

// A plate or cleats that no longer fit after the supported beam's section changes are kept as
// given and the detailing check fails naming why, for every kind (the 160 mm plate of the first
// case): 178x102x19 UB, d = 146.8 < 160; 457x191x67 UB, 0.6 x 453.4 = 272.04 > 160.
TEST_F(ConnTest, APlateThatNoLongerFitsTheNewSectionFailsNamingWhy)
{
    const struct {
        const char* section;
        const char* line;
    } cases[] = {
        {"178x102x19 UB",
         "Plate/cleats cannot be accommodated between beam fillets (limit = 146.8mm, the length of the "
         "flat web: at most 146mm long)"},
        {"457x191x67 UB", "Plate/cleat length (160mm) is less than 0.6 x beam depth = 0.6 x 453.4 = 272mm"},
    };
    std::vector<std::unique_ptr<TBaseConnect>> kinds;
    kinds.push_back(Cleats());
    kinds.push_back(Fin());
    kinds.push_back(EndPlateCase());
    for (auto& c : kinds) {
        ASSERT_TRUE(c->Check()) << int(c->Data.What);
        for (const auto& k : cases) {
            SCOPED_TRACE(std::to_string(int(c->Data.What)) + " " + k.section);
            c->Data.SupportedSecName = QString::fromLatin1(k.section);
            EXPECT_FALSE(c->Check());
            EXPECT_EQ(c->Data.PlateLen, 160);
            EXPECT_EQ(c->Ult[1], kUltDetailing);
            EXPECT_TRUE(c->DispLines.contains(QString::fromLatin1(k.line)))
                << c->DispLines.join(QLatin1Char('\n')).toStdString();
        }
        c->Data.SupportedSecName = QStringLiteral("254x146x31 UB");
        EXPECT_TRUE(c->Check());
    }
}

TEST_F(ConnTest, LeastNotchLengthIsEven)
{
    // I section B 146.1, t 6.3: Trunc(139.8/2 + 6) = 75; + 1 - 10 = 66; + 1 - 11 = 65 -> 66.
    auto s = CreateStlSection(QLatin1Char('B'));
    s->Width = 146.1f;
    s->WebT = 6.3f;
    auto c = Cleats();
    c->Data.EndCl = 10;
    EXPECT_EQ(c->NotchLength(s.get()), 66);
    c->Data.EndCl = 11;
    EXPECT_EQ(c->NotchLength(s.get()), 66);
    EXPECT_EQ(c->NotchLength(nullptr), 0);
}

TEST_F(ConnTest, EndDistanceAgainstTheHoleDiameter)
{
    // Three M20 rows at 70: cleats 194 long give e1 = 27 < 1.25 x 22 = 27.5 (Table 29); 196 give 28.
    auto c = Cleats();
    c->Data.Bolt.No = 3;
    c->Data.PlateLen = 194;
    EXPECT_FALSE(c->Check());
    EXPECT_EQ(c->Ult[1], kUltDetailing);
    EXPECT_EQ(c->UltLoad, 0);
    EXPECT_TRUE(c->DetailingFailed());
    EXPECT_TRUE(c->DispLines.contains(QStringLiteral(
        "Cleat/plate bolt top distance (27mm) is less than 1.25 x hole diameter (28mm) <r>[Table 29]")));
    EXPECT_TRUE(c->DispLines.contains(
        QStringLiteral("<e>Angle web cleat calculation cannot be done for reason(s) above")));
    c->Data.PlateLen = 196;
    EXPECT_TRUE(c->Check());
    EXPECT_EQ(c->Ult[1], kUltSatisfied);
    EXPECT_GT(c->UltLoad, 0);
}

// Each detailing limit prints in its style (the distances and their least in whole millimetres, the
// least length in the dimension style), and with the digits that show the failure where those would
// read alike: 2.5 x 27 = 67.5 as "68" beside a 67 mm pitch; 1.25 x 33 = 41.25 for an M30 bolt's hole
// as "41.3" beside a 41 mm end distance ("41" would read equal); 0.6 x 453.4 = 272.04 beside a
// 272 mm plate ("272" would read as meeting it).
TEST_F(ConnTest, DetailingLimitsPrintTheDigitsThatShowTheirFailure)
{
    const struct {
        const char* source;
        void (*change)(TBaseConnect&);
        const char* line;
    } rows[] = {
        {"M27 at 67 mm pitch",
         [](TBaseConnect& c) {
             c.Data.Bolt.Diam = 27;
             c.Data.Bolt.Pitch = 67;
         },
         "Bolt pitch (67mm) is less than 2.5d (68mm)"},
        {"M30, 3 rows at 80 on 242 mm cleats: (242 - 160)/2 = 41",
         [](TBaseConnect& c) {
             c.Data.Bolt.Diam = 30;
             c.Data.Bolt.No = 3;
             c.Data.Bolt.Pitch = 80;
             c.Data.PlateLen = 242;
         },
         "Cleat/plate bolt top distance (41mm) is less than 1.25 x hole diameter (41.3mm) <r>[Table 29]"},
        {"272 mm cleats on a 457x191x67 UB",
         [](TBaseConnect& c) {
             c.Data.SupportedSecName = QStringLiteral("457x191x67 UB");
             c.Data.PlateLen = 272;
         },
         "Plate/cleat length (272mm) is less than 0.6 x beam depth = 0.6 x 453.4 = 272.04mm"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        auto c = Cleats();
        r.change(*c);
        EXPECT_FALSE(c->Check());
        EXPECT_TRUE(c->DispLines.contains(QString::fromLatin1(r.line)))
            << c->DispLines.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(ConnTest, CleatRulesOfTheirOwn)
{
    // A 12 mm cleat passes with the thickness advice; the closing line speaks of all other rules.
    auto thick = Cleats();
    thick->Data.PlateThk = 12;
    EXPECT_TRUE(thick->Check());
    const int advice =
        int(thick->PrintLines.indexOf(QStringLiteral("Recommended angle thickness is 8-10mm")));
    ASSERT_GT(advice, 0);
    EXPECT_EQ(thick->PrintLines.at(advice + 1), QStringLiteral("All other requirements satisfied"));

    // Into a 203x203x46 UC web: d = 160.8 < 2 x 90 + 6.0 = 186.
    auto web = Cleats();
    web->Data.ConnTo = cnStnWeb;
    EXPECT_FALSE(web->Check());
    EXPECT_TRUE(web->DispLines.contains(
        QStringLiteral("Cleats cannot be accommodated between supporting column fillets: 2 x 90 + 6 = 186mm "
                       "across (limit = 160.8mm)")));

    // A beam cantilevering beyond the end carried.
    members[5] = FakeMember{QStringLiteral("254x146x31 UB"), TStlGrade::S275, 20, 20};
    members[5].cantL = 1.5f;
    auto cant = Cleats();
    cant->Data.BeamNo = 5;
    EXPECT_FALSE(cant->Check());
    EXPECT_TRUE(cant->DispLines.contains(
        QStringLiteral("You cannot include a connection as this beam cantilevers beyond R1")));
    cant->Data.ReactNo = 2;
    EXPECT_TRUE(cant->Check());
}

TEST_F(ConnTest, OneBoltCleatTakesTheSingleBoltsResistance)
{
    // n = 1: beta 1, no group reduction; e1 = 80, et = 100: no e/2 limit; the web's 6.0 x 20 x 460
    // = 55.2 kN governs (cleats 184.0, bolt in double shear 183.75).
    auto c = Cleats();
    c->Data.Bolt.No = 1;
    c->Check();
    EXPECT_DOUBLE_EQ(c->Check2.beta, 1.0);
    EXPECT_DOUBLE_EQ(c->Check2.eb, 100);
    EXPECT_DOUBLE_EQ(c->Check2.ec, 80);
    EXPECT_NEAR(c->Ult[2], 55.2, 1e-9);
    EXPECT_TRUE(c->DispLines.contains(
        QStringLiteral("<e>Use 2no 160mm long 90x90x10 angle cleats, 1no set of M20 8.8 bolts")));
}

TEST_F(ConnTest, FirstFailureIsPrecededByOneBlankLine)
{
    auto c = Cleats();
    c->Data.Bolt.Pitch = 40; // below 2.5d = 50
    c->Data.PlateLen = 140;  // below 0.6 x 251.4 = 150.8
    EXPECT_FALSE(c->Check());
    const int first = int(c->DispLines.indexOf(
        QStringLiteral("Plate/cleat length (140mm) is less than 0.6 x beam depth = 0.6 x 251.4 = 151mm")));
    ASSERT_GT(first, 0);
    EXPECT_TRUE(c->DispLines.at(first - 1).isEmpty());
    EXPECT_EQ(c->DispLines.at(first + 1), QStringLiteral("Bolt pitch (40mm) is less than 2.5d (50mm)"));
}

TEST_F(ConnTest, FinPlateDistanceAndThicknessRules)
{
    // e1 = (110 - 70)/2 = 20 = d: only the fin plate's 2d rule speaks.
    auto c = Fin();
    c->Data.PlateLen = 110;
    c->Check();
    EXPECT_TRUE(
        Contains(c->DispLines,
                 QStringLiteral("Fin plate bolt top distance, e<\\>1</> (20mm) is less than 2.0d (40mm)")));
    EXPECT_FALSE(Contains(c->DispLines, QStringLiteral("Cleat/plate bolt top distance")));

    const struct {
        const char* source;
        int plate, weld;
        TStlGrade beamGrade;
        bool fails;
        const char* text;
    } rows[] = {
        {"weld 6 on 8: 60 < 64", 8, 6, TStlGrade::S275, true, "Weld size does not satisfy Check 8 (s>=0.8t)"},
        {"weld 7 on 8: 70 >= 64", 8, 7, TStlGrade::S275, false, "Weld size does not satisfy"},
        // 12 > 0.5 x 20, but the web 6.0 < 0.42 x 20 = 8.4: only one need be thin.
        {"thick plate, thin S355 web", 12, 10, TStlGrade::S355, false, "0.50d/0.42d"},
        // py of a 20 mm plate is 265: t max = 11 x 410/265 = 17.0 mm.
        {"plate 20 > t max 17.0", 20, 16, TStlGrade::S275, true, "Plate thickness should not exceed 17.0mm"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        auto f = Fin();
        f->Data.PlateThk = r.plate;
        f->Data.WeldSize = r.weld;
        f->Data.SupportedSecGrade = r.beamGrade;
        f->Check();
        EXPECT_EQ(Contains(f->DispLines, QString::fromLatin1(r.text)), r.fails);
    }
}

// Fault pinned: a 9,999 mm wide fin plate on a 203x203x46 UC web passed "All requirements
// satisfied" with a block shear capacity of thousands of kN on an 8 mm plate. A plate (or cleat leg)
// may reach at most 11 t e beyond its bolt line (BS 5950-1 6.2.2.5, the largest edge distance; e =
// sqrt(275/py), py of the S275 plate: 275 up to 16 mm, 265 up to 40 mm): the detailing fails naming
// the width and the largest it may be. Hand figures: t 8, e 1: 88 mm; t 10: 110 mm; t 20:
// 11 x 20 x sqrt(275/265) = 224.1 mm. A fin plate or cleat leg reaches W - a beyond its bolts, an
// end plate (W - g)/2 each side.
TEST_F(ConnTest, PlateWiderThanItsBoltsHoldFailsNamingBothSizes)
{
    const struct {
        const char* source;
        TItemTypes kind;
        int width, thickness;
        const char* line; // empty: the width is within the limit
    } rows[] = {
        {"fin plate 9999 on a column web", FinPlate, 9999, 8,
         "Fin plate width (9999mm) exceeds bolt offset + 11t<*>e<-> = 50 + 88.0 = 138mm (largest edge "
         "distance) "
         "<r>[6.2.2.5]"},
        {"fin plate at the limit, 50 + 88", FinPlate, 138, 8, ""},
        {"fin plate 1 mm over", FinPlate, 139, 8,
         "Fin plate width (139mm) exceeds bolt offset + 11t<*>e<-> = 50 + 88.0 = 138mm"},
        {"fin plate 20 thick, py 265", FinPlate, 275, 20,
         "Fin plate width (275mm) exceeds bolt offset + 11t<*>e<-> = 50 + 224 = 274mm"},
        {"end plate at the limit, 90 + 2 x 88", EndPlate, 266, 8, ""},
        {"end plate 1 mm over", EndPlate, 267, 8,
         "End plate width (267mm) exceeds bolt cross centres + 2 x 11t<*>e<-> = 90 + 2 x 88.0 = 266mm"},
        {"cleat leg at the limit, 50 + 110", WebCleat, 160, 10, ""},
        {"cleat leg 1 mm over", WebCleat, 161, 10,
         "Cleat leg (161mm) exceeds bolt offset + 11t<*>e<-> = 50 + 110 = 160mm"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        std::unique_ptr<TBaseConnect> c;
        if (r.kind == FinPlate) {
            // The shipped sample's fin plate: 203x133x25 UB into the web of a 203x203x46 UC, a = 50.
            c = Fin();
            c->Data.SupportedSecName = QStringLiteral("203x133x25 UB");
            c->Data.ConnTo = cnStnWeb;
        } else {
            c = r.kind == EndPlate ? std::unique_ptr<TBaseConnect>(EndPlateCase()) : Cleats();
        }
        c->Data.PlateWid = r.width;
        c->Data.PlateThk = r.thickness;
        c->Check();
        const bool over = *r.line != 0;
        EXPECT_EQ(Contains(c->DispLines, QStringLiteral("(largest edge distance)")), over)
            << c->DispLines.join(QLatin1Char('\n')).toStdString();
        if (over) {
            EXPECT_TRUE(Contains(c->DispLines, QString::fromLatin1(r.line)))
                << c->DispLines.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(c->Ult[1], kUltDetailing);
            EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("requirements satisfied")));
            EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("Block shear")));
        }
    }
}

// The same limit along the plate: the top and bottom bolts at most 11 t e from the plate's (cleats')
// ends. Fault pinned: a 300 x 90 x 8 fin plate with 2 M20 bolts at 70 mm on a 457x191x67 UB passed
// detailing with its bolts (300 - 70)/2 = 115 mm from its top and bottom (11te = 88 mm), as did an
// end plate (88 mm) and 10 mm cleats (110 mm). The bolts stand centred with the top one e1 = (L - (n -
// 1)p) div 2 down, so an odd millimetre puts the bottom one 1 mm further: with 2 bolts at 70 an 8 mm
// plate is at most 70 + 2 x 88 = 246 mm long, 10 mm cleats 70 + 2 x 110 = 290 mm; a 20 mm fin plate
// (py 265) 70 + 2 x 224 = 518 mm (11 x 20 x sqrt(275/265) = 224.1). On a 406x178x54 UB (D 402.6, T
// 10.9, r 10.2, d 360.4; 0.6D = 241.6) 30 mm below the top, or the 457x191x67 UB and a
// 610x229x101 UB for the 20 mm plate, onto a 203x203x46 UC's flange.
TEST_F(ConnTest, PlateEndsBeyondTheirBoltsFailNamingTheDistanceAnd11te)
{
    const struct {
        const char* source;
        TItemTypes kind;
        const char* beam;
        int length, bolts, thickness;
        const char* line; // empty: the ends are within the limit
    } rows[] = {
        {"fin plate at 11te, (246 - 70)/2 = 88", FinPlate, "406x178x54 UB", 246, 2, 8, ""},
        {"fin plate 1 mm beyond: 88.5 at both bolts, the group centred", FinPlate, "406x178x54 UB", 247, 2, 8,
         "Fin plate bolt end distance, e<\\>1</> (88.5mm) exceeds 11t<*>e<-> = 88.0mm "
         "(largest end distance): fin plate at most 246mm long for 2 bolts at 70mm <r>[6.2.2.5]"},
        {"the issue's fin plate, 115 from both ends", FinPlate, "457x191x67 UB", 300, 2, 8,
         "Fin plate bolt end distance, e<\\>1</> (115mm) exceeds 11t<*>e<-> = 88.0mm (largest end distance): "
         "fin plate at most 246mm long for 2 bolts at 70mm <r>[6.2.2.5]"},
        {"fin plate with 3 bolts at 11te, 140 + 176", FinPlate, "406x178x54 UB", 316, 3, 8, ""},
        {"fin plate with 3 bolts, 1 mm beyond", FinPlate, "406x178x54 UB", 317, 3, 8,
         "Fin plate bolt end distance, e<\\>1</> (88.5mm) exceeds 11t<*>e<-> = 88.0mm "
         "(largest end distance): fin plate at most 316mm long for 3 bolts at 70mm <r>[6.2.2.5]"},
        {"20 mm fin plate at 11te, py 265: 70 + 2 x 224", FinPlate, "610x229x101 UB", 518, 2, 20, ""},
        {"20 mm fin plate 1 mm beyond: 224.5 > 224.1", FinPlate, "610x229x101 UB", 519, 2, 20,
         "Fin plate bolt end distance, e<\\>1</> (224.5mm) exceeds 11t<*>e<-> = 224mm "
         "(largest end distance): fin plate at most 518mm long for 2 bolts at 70mm <r>[6.2.2.5]"},
        {"end plate at 11te", EndPlate, "406x178x54 UB", 246, 2, 8, ""},
        {"end plate 1 mm beyond", EndPlate, "406x178x54 UB", 247, 2, 8,
         "End plate bolt end distance, e<\\>1</> (88.5mm) exceeds 11t<*>e<-> = 88.0mm "
         "(largest end distance): end plate at most 246mm long for 2 bolts at 70mm <r>[6.2.2.5]"},
        {"the issue's end plate, 115 from both ends", EndPlate, "457x191x67 UB", 300, 2, 8,
         "End plate bolt end distance, e<\\>1</> (115mm) exceeds 11t<*>e<-> = 88.0mm (largest end distance): "
         "end plate at most 246mm long for 2 bolts at 70mm <r>[6.2.2.5]"},
        // 11 x 17 x (275/265)^0.5 = 190.4956, in the dimension style 190: below the end distance
        // 190.5 it fails, as the figures show.
        {"17 mm fin plate at 11te, 70 + 2 x 190", FinPlate, "610x229x101 UB", 450, 2, 17, ""},
        {"17 mm fin plate 1 mm beyond: 190.5 > 190.4956", FinPlate, "610x229x101 UB", 451, 2, 17,
         "Fin plate bolt end distance, e<\\>1</> (190.5mm) exceeds 11t<*>e<-> = 190mm "
         "(largest end distance): fin plate at most 450mm long for 2 bolts at 70mm <r>[6.2.2.5]"},
        {"10 mm cleats at 11te, 70 + 2 x 110", WebCleat, "406x178x54 UB", 290, 2, 10, ""},
        {"10 mm cleats 1 mm beyond", WebCleat, "406x178x54 UB", 291, 2, 10,
         "Cleat bolt end distance, e<\\>1</> (110.5mm) exceeds 11t<*>e<-> = 110mm "
         "(largest end distance): cleats at most 290mm long for 2 bolts at 70mm <r>[6.2.2.5]"},
        {"the issue's 10 mm cleats, 115 from both ends", WebCleat, "457x191x67 UB", 300, 2, 10,
         "Cleat bolt end distance, e<\\>1</> (115mm) exceeds 11t<*>e<-> = 110mm (largest end distance): "
         "cleats at most 290mm long for 2 bolts at 70mm <r>[6.2.2.5]"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        std::unique_ptr<TBaseConnect> c = r.kind == FinPlate   ? std::unique_ptr<TBaseConnect>(Fin())
                                          : r.kind == EndPlate ? std::unique_ptr<TBaseConnect>(EndPlateCase())
                                                               : std::unique_ptr<TBaseConnect>(Cleats());
        c->Data.SupportedSecName = QString::fromLatin1(r.beam);
        c->Data.TopCl = 30;
        c->Data.PlateLen = r.length;
        c->Data.Bolt.No = static_cast<std::uint16_t>(r.bolts);
        c->Data.PlateThk = r.thickness;
        c->Check();
        const bool over = *r.line != 0;
        EXPECT_EQ(Contains(c->DispLines, QStringLiteral("(largest end distance)")), over)
            << c->DispLines.join(QLatin1Char('\n')).toStdString();
        if (over) {
            EXPECT_TRUE(c->DispLines.contains(QString::fromLatin1(r.line)))
                << c->DispLines.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(c->Ult[1], kUltDetailing);
        } else if (r.thickness <= 10) {
            // Every other rule holds for these plates: the plate passes.
            EXPECT_FALSE(c->DetailingFailed()) << c->DispLines.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// The bolts through a column's flange lie on it, each at least 1.25 x 22 = 27.5 mm from its edge
// (Table 29, a rolled edge). Fault pinned: cleats of any leg and gauge passed onto any column flange,
// their bolts at the flange's edge or beyond it. By hand, onto a 152x152x23 UC (B 152.2) from a
// 254x146x31 UB (t 6.0): cleats at a = 50 put their bolt lines g = 2 x 50 + 6 = 106 mm apart, (152.2 -
// 106)/2 = 23.1 mm from the edges; 120 mm cleats at a = 80, g = 166, fall 6.9 mm outside; an end
// plate at 90 mm cross-centres leaves 31.1 mm, at 100 mm 26.1 mm; onto the 203x203x46 UC (B 203.6)
// the cleats at a = 50 leave 48.8 mm.
TEST_F(ConnTest, BoltsThroughAColumnFlangeLieOnIt)
{
    const struct {
        const char* source;
        TItemTypes kind;
        const char* column;
        int leg, offset;
        const char* line; // empty: on the flange
    } rows[] = {
        {"cleats at a = 50 on the 152 UC: 23.1 mm", WebCleat, "152x152x23 UC", 90, 50,
         "Column flange bolt edge distance (23mm) is less than 1.25 x hole diameter (28mm) <r>[Table "
         "29]"},
        {"120 cleats at a = 80: 6.9 mm outside the flange", WebCleat, "152x152x23 UC", 120, 80,
         "Column flange bolt edge distance: the bolts fall outside the column flange by 6.90 mm (1.25 x hole "
         "diameter = 28mm required) <r>[Table 29]"},
        {"cleats at a = 50 on the 203 UC: 48.8 mm", WebCleat, "203x203x46 UC", 90, 50, ""},
        {"end plate at 90 on the 152 UC: 31.1 mm", EndPlate, "152x152x23 UC", 150, 90, ""},
        {"end plate at 100 on the 152 UC: 26.1 mm", EndPlate, "152x152x23 UC", 160, 100,
         "Column flange bolt edge distance (26mm) is less than 1.25 x hole diameter (28mm) <r>[Table "
         "29]"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        std::unique_ptr<TBaseConnect> c = r.kind == EndPlate ? std::unique_ptr<TBaseConnect>(EndPlateCase())
                                                             : std::unique_ptr<TBaseConnect>(Cleats());
        c->Data.SupportSecName = QString::fromLatin1(r.column);
        c->Data.PlateWid = r.leg;
        c->Data.Offset = r.offset;
        c->Check();
        const bool fails = *r.line != 0;
        EXPECT_EQ(Contains(c->DispLines, QStringLiteral("Column flange bolt edge distance")), fails)
            << c->DispLines.join(QLatin1Char('\n')).toStdString();
        if (fails) {
            EXPECT_TRUE(c->DispLines.contains(QString::fromLatin1(r.line)))
                << c->DispLines.join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(c->Ult[1], kUltDetailing);
        } else {
            EXPECT_FALSE(c->DetailingFailed()) << c->DispLines.join(QLatin1Char('\n')).toStdString();
        }
    }
}

TEST_F(ConnTest, OneBoltFinPlateHasNoCapacity)
{
    auto c = Fin();
    c->Data.Bolt.No = 1;
    EXPECT_FALSE(c->Check());
    EXPECT_EQ(c->Ult[2], kUltNotChecked);
    EXPECT_EQ(c->UltLoad, 0);
    EXPECT_TRUE(c->CapacityUndetermined());
    EXPECT_TRUE(
        c->DispLines.contains(QStringLiteral("Connection capacity not determined: check 2 (Shear and bearing "
                                             "capacity of bolt group) could not be made <e>FAIL<->")));
    EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("Connection capacity = ")));
}

TEST_F(ConnTest, EndPlateBoltHeadRoomAndThicknessAdvice)
{
    // 457x152x52 UB web 7.6: 1.8 x 20 + 7.6 + 2 x 6 = 55.6 mm needed.
    const struct {
        const char* source;
        int g;
        bool fails;
    } room[] = {{"90 mm centres", 90, false}, {"50 mm centres", 50, true}};
    for (const auto& r : room) {
        SCOPED_TRACE(r.source);
        auto c = EndPlateCase();
        c->Data.SupportedSecName = QStringLiteral("457x152x52 UB");
        c->Data.Offset = r.g;
        c->Check();
        EXPECT_EQ(Contains(c->DispLines,
                           QStringLiteral("Bolt cross spacing (50 mm) does not allow enough room for bolt "
                                          "heads (55 mm required)")),
                  r.fails);
    }
    const struct {
        const char* source;
        const char* beam;
        int tp;
        bool advice;
    } thickness[] = {{"8 mm plate", "254x146x31 UB", 8, false},
                     {"6 mm plate, 6.0 web", "254x146x31 UB", 6, false},
                     {"12 mm plate", "254x146x31 UB", 12, true}};
    for (const auto& r : thickness) {
        SCOPED_TRACE(r.source);
        auto c = EndPlateCase();
        c->Data.SupportedSecName = QString::fromLatin1(r.beam);
        c->Data.PlateThk = r.tp;
        c->Check();
        EXPECT_EQ(c->PrintLines.contains(QStringLiteral("Plate thickness should generally be 8mm or 10mm")),
                  r.advice);
    }
    // One row: "No pair" and the horizontal centres alone.
    auto one = EndPlateCase();
    one->Data.Bolt.No = 1;
    one->Check();
    EXPECT_TRUE(Contains(one->DispLines, QStringLiteral("mm end plate with 1No pair of M20 8.8 bolts")));
    EXPECT_TRUE(one->PrintLines.contains(QStringLiteral("Bolt centres: 90mm (h)")));
}

// A connection whose member item is no member it can take is refused by name, never checked on a
// stand-in: no item of that number, the connection itself, an item of another kind, a column as
// the supported beam, a beam as a column's support or a column as a supporting beam, a beam after
// the connection. The links and the names are kept and saved as read (the catalogue's first
// section was checked as the member, and the save wrote fb=0 with the stand-in's name).
TEST_F(ConnTest, LinksToNoMemberAreRefusedByName)
{
    members[3] = FakeMember{QString(), TStlGrade::S275, 0, 0, 4, 1, 0, 0, false, false, UTP};
    members[4] = FakeMember{QString(), TStlGrade::S275, 0, 0, 4, 1, 0, 0, false, false, FinPlate};
    members[6] = FakeMember{QString(), TStlGrade::S275, 0, 0, 4, 1, 0, 0, false, false, EPSplice};
    members[7] = FakeMember{
        QStringLiteral("203x203x46 UC"), TStlGrade::S275, 20, 20, 4, 1, 0, 0, false, false, whStlCol};
    members[5] = FakeMember{QStringLiteral("406x178x54 UB"), TStlGrade::S275, 30, 30};
    members[12] = FakeMember{QStringLiteral("406x178x54 UB"), TStlGrade::S275, 30, 30};
    const struct {
        const char* source;
        int beam, support;
        TConnTo to;
        const char* why;
    } rows[] = {
        {"no item 2", 2, 0, cnStnFlange, "supported beam: there is no item 2"},
        // A number of no item is none, after the connection or not (the project says how many it
        // holds, during a read as after it); a later item is refused as later (below).
        {"item 99, after the connection", 99, 0, cnStnFlange, "supported beam: there is no item 99"},
        {"the connection itself", kConnItem, 0, cnStnFlange, "supported beam: item 9 is this connection"},
        {"a text page", 3, 0, cnStnFlange, "supported beam: item 3 is a text page, not a steel beam"},
        {"another connection", 4, 0, cnStnFlange, "supported beam: item 4 is a connection, not a steel beam"},
        {"a splice", 6, 0, cnStnFlange, "supported beam: item 6 is a splice, not a steel beam"},
        {"a later beam", 12, 0, cnStnFlange, "supported beam: item 12 comes after item 9"},
        {"a column as the supported beam", 7, 0, cnStnFlange,
         "supported beam: item 7 is a steel column, not a steel beam"},
        {"a beam as a column's flange", 0, 5, cnStnFlange,
         "supporting member: item 5 is a steel beam, not a steel column"},
        {"a column as a supporting beam", 0, 7, cnBeamWeb,
         "supporting member: item 7 is a steel column, not a steel beam"},
        {"no supporting item 1", 0, 1, cnStnWeb, "supporting member: there is no item 1"},
        {"neither", 2, 1, cnStnWeb,
         "supported beam: there is no item 2; supporting member: there is no item 1"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        prompts.shown.clear();
        auto c = Cleats();
        c->Data.BeamNo = r.beam;
        c->Data.SupportNo = r.support;
        c->Data.ConnTo = r.to;
        c->Data.ConnLoad = 40;
        QStringList before;
        c->AddSaveLines(before);
        for (int pass = 0; pass < 2; ++pass) {
            EXPECT_FALSE(c->Check());
            EXPECT_TRUE(c->Fails());
            EXPECT_TRUE(c->GetCaption().startsWith(QStringLiteral("!!! ")));
            EXPECT_EQ(c->UltLoad, 0);
            EXPECT_TRUE(c->PrintLines.contains(QStringLiteral("<e>Input cannot be read:<-> ") +
                                               QString::fromLatin1(r.why)))
                << qPrintable(c->PrintLines.join(QLatin1Char('\n')));
            QString why = QString::fromLatin1(r.why);
            why[0] = why.at(0).toUpper();
            EXPECT_EQ(c->UnreadLoadFailMsg(), QStringLiteral("Member fails: ") + why);
            // No section stands in for the member: none is printed, none checked.
            EXPECT_FALSE(Contains(c->PrintLines, SteelCatalogue().FirstSec(TStlOrder::soTable)->Name()));
            EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("Check 2")));
        }
        // Nothing is changed: links, names and load saved as read; no box outside a read.
        QStringList after;
        c->AddSaveLines(after);
        EXPECT_EQ(after, before);
        EXPECT_EQ(c->Data.BeamNo, r.beam);
        EXPECT_EQ(c->Data.SupportNo, r.support);
        EXPECT_EQ(c->Data.SupportedSecName, QStringLiteral("254x146x31 UB"));
        EXPECT_TRUE(prompts.shown.empty());
    }

    // A support named but no longer in the catalogue is no other section: the connection is not
    // checked and says which section and why (it was checked against a stand-in before).
    auto s = Cleats();
    s->Data.SupportSecName = QStringLiteral("999x999x999 UC");
    s->Check();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.contains(QStringLiteral(
        "The support section \"999x999x999 UC\" in the project file is not in the section tables")))
        << qPrintable(prompts.shown[0].text);
    EXPECT_TRUE(s->IsRefused(QStringLiteral("fu2")));
    EXPECT_TRUE(Contains(s->PrintLines, QStringLiteral("Input cannot be read:")));
    EXPECT_EQ(
        s->UnreadLoadFailMsg(),
        QStringLiteral("Member fails: Support section \"999x999x999 UC\" is not in the section tables"));
}

TEST_F(ConnTest, CorrectedEntriesArePrinted)
{
    auto c = Cleats();
    c->Data.Bolt.Diam = 21;
    c->Check();
    EXPECT_EQ(c->Data.Bolt.Diam, 20);
    EXPECT_TRUE(c->PrintLines.contains(QStringLiteral("Bolt diameter reduced from 21 to 20mm")));
    c->Check();
    EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("Bolt diameter")));
}

TEST_F(ConnTest, LoadFollowsTheBeamReaction)
{
    members[5] = FakeMember{QStringLiteral("254x146x31 UB"), TStlGrade::S355, 40, 55};
    auto c = Cleats();
    c->Data.BeamNo = 5;
    c->Data.ReactNo = 2;
    EXPECT_TRUE(c->Check());
    EXPECT_DOUBLE_EQ(c->FactLoad, 55);
    EXPECT_FLOAT_EQ(c->Data.ConnLoad, 55);
    EXPECT_EQ(c->BeamGrade, TStlGrade::S355);
    EXPECT_EQ(c->BeamPbb, 550);

    // An entered load that is not a number is no load to check: the connection fails with the
    // reason instead of passing as if it carried 0 kN.
    auto entered = Cleats();
    entered->Data.ConnLoad = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(entered->Check());
    EXPECT_EQ(entered->FactLoad, 0);
    EXPECT_TRUE(entered->Fails());
    EXPECT_TRUE(entered->GetCaption().startsWith(QStringLiteral("!!! ")));
    EXPECT_FALSE(entered->DispLines.contains(QStringLiteral("Determine connection capacity")));
    EXPECT_TRUE(Contains(entered->DispLines, QStringLiteral("Member fails: Entered load")));
    // The same for a load read from a file as text.
    auto asRead = Cleats();
    asRead->Data.ConnLoadUnread = QStringLiteral("12kN.");
    EXPECT_FALSE(asRead->Check());
    EXPECT_TRUE(
        Contains(asRead->DispLines, QStringLiteral("Member fails: Entered load \"12kN.\": not a number")));
    // What the editor's Apply refuses (blank is no load entered, refused as the reader refuses it;
    // 0 determines the capacity; a negative load is upward, as the reader takes it).
    for (const char* bad : {"", " ", "abc", "1/0", "12..5", "1000001", "-1000001"})
        EXPECT_FALSE(ConnLoadEntryProblem(QString::fromLatin1(bad)).isEmpty()) << bad;
    for (const char* good : {"0", "55", "2*27.5", "55 kN", "-5", "1000000", "-1000000"})
        EXPECT_TRUE(ConnLoadEntryProblem(QString::fromLatin1(good)).isEmpty()) << good;
    // Each refused with its reason, never with the evaluator's inner form of the text.
    const struct {
        const char* text;
        const char* reason;
    } reasons[] = {{"9e+-1", "exponent"},
                   {"1,5", "decimal comma"},
                   {"5abc", "not a number"},
                   {"12..5", "more than one decimal point"}};
    for (const auto& r : reasons) {
        const QString why = ConnLoadEntryProblem(QString::fromLatin1(r.text));
        EXPECT_TRUE(why.contains(QLatin1String(r.reason))) << r.text << ": " << qPrintable(why);
        EXPECT_FALSE(why.contains(QLatin1String("Invalid character found"))) << qPrintable(why);
    }

    // A reaction that cannot be found fails the connection.
    members[5].r2 = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(c->Check());
    EXPECT_EQ(c->UltLoad, 0);
    EXPECT_TRUE(Contains(c->DispLines, QStringLiteral("Load from item 5 could not be found")));
    EXPECT_FLOAT_EQ(c->Data.ConnLoad, 55);
}

TEST_F(ConnTest, ErrorsFailTheConnectionWithAReportLine)
{
    // An error in a shared check leaves it not made: no capacity.
    auto c = NotchedCleats(1);
    members[5].throwOnRestraint = true;
    EXPECT_FALSE(c->Check());
    EXPECT_TRUE(c->CapacityUndetermined());
    EXPECT_TRUE(
        Contains(c->DispLines, QStringLiteral("check 6 (Local stability of notched beam), check 7 (Overall "
                                              "stability of notched beam) could not be made")));
    // An error of the recalculation itself: the box, a report line, false.
    members[5].throwOnRestraint = false;
    members[5].throwOnSecs = true;
    prompts.shown.clear();
    EXPECT_FALSE(c->Check());
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown.back().title, QStringLiteral("Angle cleat connection recalculation error"));
    EXPECT_EQ(prompts.shown.back().text, QStringLiteral("Error: member count lost"));
    EXPECT_TRUE(c->DispLines.contains(QStringLiteral("Recalculation error: member count lost")));
    EXPECT_EQ(c->UltLoad, 0);
}

TEST_F(ConnTest, NewItemsCarryTheirDefaults)
{
    TVTWebCleatConn cl(WebCleat, 3, 3, woConn);
    EXPECT_EQ(cl.What(), WebCleat);
    EXPECT_EQ(cl.Data.Bolt.No, 2);
    EXPECT_EQ(cl.Data.Bolt.Diam, 20);
    EXPECT_EQ(cl.Data.Bolt.Pitch, 70);
    EXPECT_EQ(cl.Data.PlateLen, 160);
    EXPECT_EQ(cl.Data.TopCl, 20);
    EXPECT_FLOAT_EQ(cl.Data.ConnLoad, 10);
    EXPECT_EQ(cl.Data.ConnTo, cnStnFlange);
    EXPECT_EQ(cl.Data.PlateWid, 90);
    EXPECT_EQ(cl.Data.PlateThk, 10);
    EXPECT_FALSE(cl.Data.SupportedSecName.isEmpty());
    EXPECT_TRUE(cl.IsNew);
    TVTFinPlateConn fin(FinPlate, 4, 4, woConn);
    EXPECT_EQ(fin.Data.PlateWid, 90); // a + 2d
    EXPECT_EQ(fin.Data.PlateThk, 8);
    TVTEndPlateConn ep(EndPlate, 5, 5, woConn);
    EXPECT_EQ(ep.Data.Offset, 90);
    EXPECT_EQ(ep.Data.PlateWid, 150);
    EXPECT_EQ(ep.Data.WeldSize, 6);
    // A new end plate passes its own bolt-head rule and its detailing.
    EXPECT_TRUE(ep.Check());
    EXPECT_EQ(ep.Ult[1], kUltSatisfied);

    auto copy = cl.CreateCopy();
    auto* cc = dynamic_cast<TVTWebCleatConn*>(copy.get());
    ASSERT_NE(cc, nullptr);
    EXPECT_EQ(cc->Id(), 0);
    EXPECT_EQ(cc->Data.PlateThk, 10);
}

TEST_F(ConnTest, HintAndDescriptions)
{
    auto c = Cleats();
    c->Check();
    const QChar cr(13);
    EXPECT_EQ(c->HintLine(), QStringLiteral("Web cleat connection") + cr +
                                 QStringLiteral("Load carried by connection = 0.000 kN") + cr +
                                 QStringLiteral("Use 2 No 160mm long 90x90x10 angle cleats") + cr +
                                 QStringLiteral("with 2 rows of M20 bolts at 70mm c/s") + cr +
                                 QStringLiteral("Connection capacity = 63.3 kN"));
    EXPECT_TRUE(c->DispLines.contains(QStringLiteral(
        "<e>Use 2no 160mm long 90x90x10 angle cleats, 2no sets of M20 8.8 bolts at 70 mm centres")));
    EXPECT_EQ(c->PrintDesc(0), QStringLiteral("Angle cleat connection"));
    auto f = Fin();
    f->Check();
    EXPECT_TRUE(f->DispLines.contains(
        QStringLiteral("<e>Use 160 x 90 x 8mm fin plate with 2No M20 8.8 bolts at 70 mm centres")));
    // Check 4 is the least of the gross and net shear capacities: its row is named for the check.
    EXPECT_EQ(f->CheckName(4), QStringLiteral("Capacity of supported beam at bolt line"));
    EXPECT_TRUE(f->PrintLines.contains(QStringLiteral("<e>Check 9: <->N/A")));
}

TEST_F(ConnTest, WithoutSteelDataNothingIsChecked)
{
    auto c = Cleats();
    SteelCatalogue().Clear();
    EXPECT_FALSE(c->Check());
    EXPECT_EQ(c->PrintLines, QStringList{QStringLiteral("No steel section data: connection not checked")});
    EXPECT_EQ(c->UltLoad, 0);
    QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
    LoadSteelDataFile(path);
    ASSERT_GT(SectionCount(), 0);
}

TEST(ConnDataTest, AssignCopiesNotesByText)
{
    TConnData a, b;
    EXPECT_EQ(a.BoltGradeName(), QStringLiteral("8.8"));
    b.Notes << QStringLiteral("old");
    b.Assign(a);
    EXPECT_TRUE(b.Notes.isEmpty());
    a.Notes << QStringLiteral("first") << QString() << QStringLiteral("third");
    a.Bolt.Grade = TBoltGrade::bg109;
    a.Location = QStringLiteral("Bay 2");
    b.Assign(a);
    EXPECT_EQ(b.Notes, a.Notes);
    EXPECT_EQ(b.BoltGradeName(), QStringLiteral("10.9"));
    EXPECT_EQ(b.Location, QStringLiteral("Bay 2"));
    b.Notes[0] = QStringLiteral("changed");
    EXPECT_EQ(a.Notes[0], QStringLiteral("first"));
}

TEST(ConnTextTest, NumberStyles)
{
    const struct {
        double v;
        const char *force, *dim, *load, *trim;
    } rows[] = {{0, "0.000", "0.00", "0.000", "0"},       {0.25, "0.250", "0.250", "0.2500", "0.3"},
                {8, "8.00", "8.00", "8.000", "8"},        {32.5, "32.5", "32.5", "32.50", "32.5"},
                {142.56, "143", "143", "142.6", "142.6"}, {2970, "2970", "2,970", "2,970", "2970"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.v);
        EXPECT_EQ(ConnForceStr(r.v), QString::fromLatin1(r.force));
        EXPECT_EQ(ConnDimStr(r.v), QString::fromLatin1(r.dim));
        EXPECT_EQ(ConnLoadStr(r.v), QString::fromLatin1(r.load));
        EXPECT_EQ(ConnTrimStr(r.v), QString::fromLatin1(r.trim));
    }
}

} // namespace
} // namespace vt::test
