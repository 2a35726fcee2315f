// The end-plate splice report lines: texts, number formats and markers, on the hand-calculated
// default splice (305x165x40 UB, 310 x 165 x 15 plate, 3 pairs M20 8.8, g 90, p 50, rows 60/200)
// and the 457x191x67 UB case with five pairs.

#include "splices/EPSpliceLines.h"
#include "SpliceTestSupport.h"
#include "core/NumberLocale.h"
#include "project/SteelCatalogue.h"
#include "project/StlSection.h"
#include "splices/SpliceFormats.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace vt::test
{
namespace
{

EPSpliceInput defaultLinesSplice()
{
    EPSpliceInput in;
    in.D = 303.4f;
    in.B = 165.0f;
    in.t = 6.0f;
    in.T = 10.2f;
    in.plateHt = 310;
    in.plateWid = 165;
    in.plateThk = 15;
    in.boltDiam = 20;
    in.hPitch = 90;
    in.vPitch = 50;
    in.pairs = 3;
    in.bolt1Down = 60;
    in.bolt2Down = 200;
    in.tfWeld = 6;
    in.bfWeld = 8;
    in.webWeld = 5;
    return in;
}

QString plainLabel(int j, int k)
{
    if (j == k)
        return QString::number(k);
    return QStringLiteral("[%1%2%3]")
        .arg(j)
        .arg(k == j + 1 ? QStringLiteral("+") : QStringLiteral(".."))
        .arg(k);
}

class EPSpliceLines : public ::testing::Test
{
protected:
    void SetUp() override { SetNumberLocale(NumberLocale::english()); }
    void TearDown() override { SetNumberLocale(NumberLocale::english()); }
};

TEST_F(EPSpliceLines, BoltCapacityLinesOfTheDefaultSplice)
{
    const EPSpliceInput in = defaultLinesSplice();
    const QStringList ts = EPBoltLines(in, EPBoltCapacities(in));
    // Bearing 138 does not govern; shear 91.875 shows as 91.9 with the marker ([A]); Pt' = 137.2 kN
    // by [A] of its magnitude, 137 (the row table's modes follow from it within its rounding).
    EXPECT_EQ(ts.at(0), QStringLiteral("Bolt bearing capacity on plate = 20 x 15 x 460/1000 = 138 kN"));
    EXPECT_EQ(ts.at(1), QStringLiteral("Bolt shear capacity = 245 x 375/1000 = 91.9 kN<*> ¬"));
    EXPECT_EQ(ts.at(2),
              QStringLiteral("Enhanced bolt tension capacity, P<\\>t</>' = 245 x 560/1000 = 137 kN"));
    EXPECT_EQ(ts.at(3), QString());
    EXPECT_EQ(ts.at(4), QString(QChar(31)) + QChar(3));
    EXPECT_EQ(ts.at(5), QStringLiteral("Max tensile length of web per bolt row, L<\\>t</> = (90/2) x tan 60 "
                                       "= 77.9 mm above and below each row"));
    EXPECT_EQ(ts.at(8), QStringLiteral("Web tensile capacity per mm = 6.0 x 275/1000 = 1.65 kN/mm"));
}

TEST_F(EPSpliceLines, EqualBearingAndShearMarkBothLines)
{
    const QStringList ts = EPBoltBearingShearLines(20, 15, 91.875f, 245.0f, 375, 91.875f);
    ASSERT_EQ(ts.size(), 2);
    EXPECT_TRUE(ts.at(0).endsWith(QStringLiteral(" kN<*> ¬")));
    EXPECT_TRUE(ts.at(1).endsWith(QStringLiteral(" kN<*> ¬")));
    // Bearing below shear (M20 in a 6 mm plate: 55.2 kN) marks the bearing line only.
    const QStringList thin = EPBoltBearingShearLines(20, 6, 55.2f, 245.0f, 375, 91.875f);
    EXPECT_TRUE(thin.at(0).endsWith(QStringLiteral("= 55.2 kN<*> ¬")));
    EXPECT_TRUE(thin.at(1).endsWith(QStringLiteral(" kN")));
}

TEST_F(EPSpliceLines, DetailingLinesNameTheHoleAndItsEndDistance)
{
    const EPSpliceInput in = defaultLinesSplice();
    const QStringList ts = EPDetailingLines(in, EPCheckDetailing(in));
    ASSERT_EQ(ts.size(), 14);
    EXPECT_EQ(ts.at(0), QStringLiteral("<h>Basic detailing checks"));
    EXPECT_EQ(ts.at(2), QStringLiteral("Using M20 bolts (22 mm holes), washer diameter 37 mm"));
    EXPECT_EQ(ts.at(4),
              QStringLiteral("Check plate height (310 mm) >= section depth (303.4 mm taken down to the "
                             "whole mm = 303 mm)  OK"));
    EXPECT_EQ(
        ts.at(5),
        QStringLiteral(
            "Check top bolt washer clears top flange weld: top of plate to top bolt (60 mm) >= 39 mm  OK"));
    EXPECT_EQ(ts.at(6), QStringLiteral("Check bottom bolt washer clears bottom flange weld: top of plate to "
                                       "bottom bolt (250 mm) <= 270 mm  OK"));
    EXPECT_EQ(ts.at(7),
              QStringLiteral("Check bolt washers clear web welds: bolt cross centres (90 mm) >= 53 mm OK"));
    // 2.5d one figure in both lines, to its tenth.
    EXPECT_EQ(ts.at(8), QStringLiteral("Check bolt cross centres >= 2.5D (50.0 mm)  OK"));
    EXPECT_EQ(ts.at(9), QStringLiteral("Check bolt vertical centres (50 mm) >= 2.5D (50.0 mm)  OK"));
    EXPECT_EQ(ts.at(10), QStringLiteral("Bolt edge distance (37.5 mm) >= 1.25D<\\>h</> (27.5 mm)  OK"));
    EXPECT_EQ(ts.at(11), QStringLiteral("Top bolt end distance  (60 mm) >= 1.25D<\\>h</> (27.5 mm)  OK"));
    EXPECT_EQ(ts.at(12), QStringLiteral("Bottom bolt end distance  (60 mm) >= 1.25D<\\>h</> (27.5 mm)  OK"));
    // BS 5950-1 6.2.2.5: the largest of 37.5, 60 and 60 mm within 11te = 11 x 15 = 165 mm.
    EXPECT_EQ(ts.at(13),
              QStringLiteral("End plate bolts: largest edge/end distance (60 mm) <= 11t<*>e<-> (t = 15 mm "
                             "end plate, p<\\>y</> = 275 N/mm<2>) = 165 mm [§6.2.2.5] OK"));

    EPSpliceInput narrow = in;
    narrow.plateWid = 140; // 25 < 27.5; and narrower than the 165 mm flange, whose line follows the height's
    const QStringList nt = EPDetailingLines(narrow, EPCheckDetailing(narrow));
    ASSERT_EQ(nt.size(), 15);
    EXPECT_EQ(nt.at(5), QStringLiteral("Check plate width (140 mm) < section width (165 mm)  <e>FAIL<->"));
    EXPECT_EQ(nt.at(11),
              QStringLiteral("Bolt edge distance (25.0 mm) < 1.25D<\\>h</> (27.5 mm)  <e>FAIL<->"));

    // Bolts beyond the plate are said in words, never as a negative distance: a 60 mm plate under
    // 90 mm cross centres puts the bolt centres (90 - 60)/2 = 15 mm outside each edge; a first row
    // 20 mm above the top of the plate.
    EPSpliceInput outside = in;
    outside.plateWid = 60;
    outside.bolt1Down = -20;
    const QStringList ot = EPDetailingLines(outside, EPCheckDetailing(outside));
    EXPECT_TRUE(ot.contains(QStringLiteral("Bolt edge distance: the bolts fall outside the plate by 15.0 mm "
                                           "(1.25D<\\>h</> = 27.5 mm required)  <e>FAIL<->")))
        << ot.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(ot.contains(QStringLiteral("Top bolt end distance: the top bolts fall above the plate by 20 "
                                           "mm (1.25D<\\>h</> = 27.5 mm required)  <e>FAIL<->")));
    EXPECT_TRUE(ot.contains(QStringLiteral("Check top bolt washer clears top flange weld: the top bolts fall "
                                           "above the plate by 20 mm (39 mm required)  <e>FAIL<->")));
    for (const QString& line : ot)
        EXPECT_FALSE(line.contains(QStringLiteral("(-"))) << line.toStdString();
}

// The washer clearances at their edges, each taken to the whole mm in its safe sense and named so:
// a top row's least distance up, the bottom row's greatest position down. By hand (305x165x40 UB,
// 310 plate, e_p = (310 - 303.4)/2 = 3.3, M20: washer 37): r_1 = 3.3 + 1 + T + 6 + 18.5, r_2 =
// 303.4 + 3.3 - (8 + T + 18.5). With T = 10.9, r_1 = 39.7: a top row at 39 mm was passed as
// clearing "39 mm" (39.7 taken down); it is 0.7 mm short. r_2 = 269.3: a bottom row at 269 clears.
TEST_F(EPSpliceLines, WasherClearancesAreTakenToTheWholeMmInTheirSafeSense)
{
    struct Row {
        const char* source;
        float T;
        int top, bottom; // the top and bottom rows, mm below the plate's top
        bool topOK, botOK;
        const char* topLine;
        const char* botLine;
    } rows[] = {
        {"whole: T 10.2, r_1 39, r_2 270", 10.2f, 39, 270, true, true, "(39 mm) >= 39 mm  OK",
         "(270 mm) <= 270 mm  OK"},
        {"r_1 39.7 against a row at 39", 10.9f, 39, 269, false, true,
         "(39 mm) < 39.7 mm taken up to the whole mm = 40 mm  <e>FAIL<->",
         "(269 mm) <= 269.3 mm taken down to the whole mm = 269 mm  OK"},
        {"r_1 39.7 against a row at 40", 10.9f, 40, 270, true, false,
         "(40 mm) >= 39.7 mm taken up to the whole mm = 40 mm  OK",
         "(270 mm) > 269.3 mm taken down to the whole mm = 269 mm  <e>FAIL<->"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.source);
        EPSpliceInput in = defaultLinesSplice();
        in.T = r.T;
        in.bolt1Down = r.top;
        in.pairs = 3; // rows at bolt1Down, bolt2Down and bolt2Down + 50
        in.bolt2Down = r.bottom - 50;
        const EPDetailing d = EPCheckDetailing(in);
        EXPECT_EQ(d.topOK, r.topOK);
        EXPECT_EQ(d.botOK, r.botOK);
        const QStringList ts = EPDetailingLines(in, d);
        EXPECT_TRUE(ts.filter(QStringLiteral("top flange weld")).join("").contains(QLatin1String(r.topLine)))
            << ts.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(
            ts.filter(QStringLiteral("bottom flange weld")).join("").contains(QLatin1String(r.botLine)))
            << ts.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(EPSpliceLines, SpacingTextsOfLargeAndSmallBolts)
{
    struct Row {
        const char* source;
        int d, g, p;
        const char* cross;
        const char* vertical;
    } rows[] = {
        {"M27: 2.5 x 27 = 67.5 in both lines", 27, 140, 90, "(67.5 mm)", "2.5D (67.5 mm)"},
        // One quantity, one figure: 2.5d prints to its tenth in both lines, the more exact of the two
        // marks the lines give it (the cross centres' would drop the ".0": "(40 mm)" above "2.5D (40.0 mm)").
        {"M16: 2.5 x 16 = 40, one figure in both lines", 16, 90, 50, "(40.0 mm)", "2.5D (40.0 mm)"},
    };
    for (const Row& r : rows) {
        EPSpliceInput in = defaultLinesSplice();
        in.boltDiam = r.d;
        in.hPitch = r.g;
        in.vPitch = r.p;
        const QStringList ts = EPDetailingLines(in, EPCheckDetailing(in));
        EXPECT_TRUE(ts.at(8).contains(QLatin1String(r.cross))) << r.source << " " << ts.at(8).toStdString();
        EXPECT_TRUE(ts.at(9).contains(QLatin1String(r.vertical)))
            << r.source << " " << ts.at(9).toStdString();
    }
}

// A detailing line that prints a relation between two figures (a dimension taken down to the whole
// millimetre read as the figure compared): the relation holds for the figures as printed, and the verdict is
// " OK" exactly when the relation is the rule's own (">=" or "<=").
struct LineRelation {
    bool found = false;
    double left = 0, right = 0;
    QString rel;
    bool ok = false;
};

LineRelation RelationOf(const QString& line)
{
    static const QRegularExpression re(
        QStringLiteral("\\((-?[0-9.]+) mm\\)\\s*(>=|<=|<|>)\\s*(?:[^()]*\\()?"
                       "(?:[0-9.]+ mm taken down to the whole mm = )?(-?[0-9.]+) mm"));
    LineRelation r;
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch())
        return r;
    r.found = true;
    r.left = m.captured(1).toDouble();
    r.rel = m.captured(2);
    r.right = m.captured(3).toDouble();
    r.ok = line.endsWith(QStringLiteral(" OK"));
    return r;
}

bool Holds(const LineRelation& r)
{
    if (r.rel == QLatin1String(">="))
        return r.left >= r.right;
    if (r.rel == QLatin1String("<="))
        return r.left <= r.right;
    if (r.rel == QLatin1String("<"))
        return r.left < r.right;
    return r.left > r.right;
}

// Every relation printed with a verdict is true as printed, over plates, bolts and pitches that
// pass and fail each rule; a plate shorter than the section never passes a flange weld clearance.
TEST_F(EPSpliceLines, EveryPrintedRelationIsTrue)
{
    int relations = 0;
    for (int d : {16, 20, 24, 30})
        for (int g : {50, 60, 90})
            for (int p : {40, 50, 70})
                for (int pairs : {1, 2, 3, 4})
                    for (int top : {20, 40, 60})
                        for (int ht : {200, 300, 303, 310, 330}) {
                            EPSpliceInput in = defaultLinesSplice();
                            in.boltDiam = d;
                            in.hPitch = g;
                            in.vPitch = p;
                            in.pairs = pairs;
                            in.bolt1Down = top;
                            in.plateHt = ht;
                            in.bolt2Down = ht - top;
                            const QStringList ts = EPDetailingLines(in, EPCheckDetailing(in));
                            const QString where = QStringLiteral("M%1 g %2 p %3 pairs %4 top %5 plate %6: ")
                                                      .arg(d)
                                                      .arg(g)
                                                      .arg(p)
                                                      .arg(pairs)
                                                      .arg(top)
                                                      .arg(ht);
                            for (const QString& line : ts) {
                                const LineRelation r = RelationOf(line);
                                if (!r.found)
                                    continue;
                                ++relations;
                                ASSERT_TRUE(Holds(r)) << (where + line).toStdString();
                                ASSERT_EQ(r.ok, r.rel == QLatin1String(">=") || r.rel == QLatin1String("<="))
                                    << (where + line).toStdString();
                            }
                            if (ht < 303) {
                                for (const QString& line : ts) {
                                    if (line.contains(QStringLiteral("flange weld"))) {
                                        ASSERT_TRUE(line.endsWith(QStringLiteral("<e>FAIL<->")))
                                            << (where + line).toStdString();
                                    }
                                }
                            }
                        }
    EXPECT_GT(relations, 0);
}

// The plate-height rule takes the depth down to the whole millimetre, and says so: a plate 0.4 mm
// shorter than a 457x191x67 UB (D = 453.4 mm) passes against 453, one a millimetre shorter fails; a
// whole-millimetre depth (355.0 mm) is printed as it is.
TEST_F(EPSpliceLines, PlateHeightPrintsTheDepthItIsComparedWith)
{
    struct Row {
        float D;
        int plate;
        const char* text;
    } const rows[] = {
        {453.4f, 453,
         "Check plate height (453 mm) >= section depth (453.4 mm taken down to the whole mm = 453 mm)  OK"},
        {453.4f, 452,
         "Check plate height (452 mm) < section depth (453.4 mm taken down to the whole mm = 453 mm)  "
         "<e>FAIL<->"},
        {355.0f, 355, "Check plate height (355 mm) >= section depth (355 mm)  OK"},
        {355.0f, 354, "Check plate height (354 mm) < section depth (355 mm)  <e>FAIL<->"},
    };
    for (const Row& r : rows) {
        EPSpliceInput in = defaultLinesSplice();
        in.D = r.D;
        in.plateHt = r.plate;
        in.bolt2Down = r.plate - in.bolt1Down;
        const QStringList ts = EPDetailingLines(in, EPCheckDetailing(in));
        EXPECT_EQ(ts.at(4), QString::fromLatin1(r.text)) << r.D << " " << r.plate;
    }
}

// An M30 bolt's 33 mm hole limits its distances to 1.25 x 33 = 41.25 mm, printed to its tenth ("41.3",
// one figure in the three lines); the distances are whole or half millimetres, so the limit printed so
// never hides a verdict: an edge of (172 - 90)/2 = 41 mm and an end distance of 41 mm read below it,
// an edge of 41.5 mm above it.
TEST_F(EPSpliceLines, AHoleLimitOfHundredthsPrintsToItsTenthAndKeepsItsVerdicts)
{
    EPSpliceInput in = defaultLinesSplice();
    in.boltDiam = 30;
    in.plateWid = 172;
    in.bolt1Down = 41;
    const QStringList ts = EPDetailingLines(in, EPCheckDetailing(in));
    EXPECT_TRUE(
        ts.contains(QStringLiteral("Bolt edge distance (41.0 mm) < 1.25D<\\>h</> (41.3 mm)  <e>FAIL<->")))
        << ts.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(
        ts.contains(QStringLiteral("Top bolt end distance  (41 mm) < 1.25D<\\>h</> (41.3 mm)  <e>FAIL<->")))
        << ts.join(QLatin1Char('\n')).toStdString();
    in.plateWid = 173;
    const QStringList wide = EPDetailingLines(in, EPCheckDetailing(in));
    EXPECT_TRUE(wide.contains(QStringLiteral("Bolt edge distance (41.5 mm) >= 1.25D<\\>h</> (41.3 mm)  OK")))
        << wide.join(QLatin1Char('\n')).toStdString();
}

// The rules that fail, as printed (305x165x40 UB, D = 303.4 mm, flange 10.2 mm, 6 mm top weld).
TEST_F(EPSpliceLines, FailingRulesPrintTheOppositeRelation)
{
    struct Row {
        const char* source;
        void (*change)(EPSpliceInput&);
        int line;
        const char* text;
    } rows[] = {
        {"plate 300 mm on a 303 mm section", [](EPSpliceInput& in) { in.plateHt = 300; }, 4,
         "Check plate height (300 mm) < section depth (303.4 mm taken down to the whole mm = 303 mm)  "
         "<e>FAIL<->"},
        {"M24 at 50 mm vertical centres: 2.5 x 24 = 60", [](EPSpliceInput& in) { in.boltDiam = 24; }, 9,
         "Check bolt vertical centres (50 mm) < 2.5D (60.0 mm)  <e>FAIL<->"},
        {"M24 at 55 mm cross centres: 2.5 x 24 = 60",
         [](EPSpliceInput& in) {
             in.boltDiam = 24;
             in.hPitch = 55;
         },
         8, "Check bolt cross centres < 2.5D (60.0 mm)  <e>FAIL<->"},
        {"top row 30 mm down: (310 - 303.4)/2 + 1 + 10.2 + 6 + 37/2 = 39.0",
         [](EPSpliceInput& in) { in.bolt1Down = 30; }, 5,
         "Check top bolt washer clears top flange weld: top of plate to top bolt (30 mm) < 39 mm  "
         "<e>FAIL<->"},
        {"plate 200 mm on a 303 mm section: no flange weld to clear",
         [](EPSpliceInput& in) {
             in.plateHt = 200;
             in.bolt2Down = 140;
         },
         5,
         "Check top bolt washer clears top flange weld: cannot be met, the plate (200 mm) is shorter than "
         "the section depth (303.4 mm taken down to the whole mm = 303 mm)  <e>FAIL<->"},
        {"plate 200 mm on a 303 mm section: bottom weld",
         [](EPSpliceInput& in) {
             in.plateHt = 200;
             in.bolt2Down = 140;
         },
         6,
         "Check bottom bolt washer clears bottom flange weld: cannot be met, the plate (200 mm) is shorter "
         "than the section depth (303.4 mm taken down to the whole mm = 303 mm)  <e>FAIL<->"},
    };
    for (const Row& r : rows) {
        EPSpliceInput in = defaultLinesSplice();
        r.change(in);
        const EPDetailing det = EPCheckDetailing(in);
        EXPECT_FALSE(det.allOK()) << r.source;
        const QStringList ts = EPDetailingLines(in, det);
        ASSERT_GT(ts.size(), r.line) << r.source;
        EXPECT_EQ(ts.at(r.line), QString::fromUtf8(r.text)) << r.source;
    }
}

TEST_F(EPSpliceLines, TooManyPairsFailWithTheirOwnLine)
{
    EPSpliceInput in = defaultLinesSplice();
    in.pairs = 11;
    const QStringList ts = EPDetailingLines(in, EPCheckDetailing(in));
    EXPECT_EQ(ts.last(), QStringLiteral("Bolt pairs (11) > 10 <e>FAIL<->"));
}

TEST_F(EPSpliceLines, TStubLinesOfTheDefaultSplice)
{
    const EPSpliceInput in = defaultLinesSplice();
    const EPTStub ts = EPTStubGeometry(in);
    const EPEffLengths len = EPEffectiveLengths(in, ts, 5.70737f);
    const QStringList out = EPTStubLines(in, ts, len, 38.0f / 75.5f, 40.1f / 75.5f, 5.70737f);
    EXPECT_EQ(
        out.at(2),
        QStringLiteral("m<\\>1</>, bolt centre to 20% into web weld = 38.0 mm (5mm fillet welds assumed)"));
    EXPECT_EQ(
        out.at(3),
        QStringLiteral(
            "m<\\>2</>, bolt centre to 20% into bottom flange weld = 40.1 mm (8mm fillet welds assumed)"));
    EXPECT_EQ(out.at(4),
              QStringLiteral("<*>l<-><\\>1</> = m<\\>1</>/(m<\\>1</> + e) = 0.50    <*>l<-><\\>2</> = "
                             "m<\\>2</>/(m<\\>1</> + e) = 0.53    <*>a<-> = 5.707 (P207 Appendix iii)"));
    EXPECT_EQ(out.at(5), QStringLiteral("n, effective edge distance = min {edge distance, 1.25m} = 37.5 mm"));
    // Each effective length to its tenth, worked from exact values: 2 pi x 38.0 = 238.76; 4 x 38.0 +
    // 1.25 x 37.5 = 198.875; 5.70737 x 38.0 = 216.88 (alpha [C], 5.707); (198.875 + 216.88)/2 = 207.88.
    EXPECT_EQ(
        out.at(7),
        QStringLiteral("L<\\>eff</>(i) = 2<*>p<->m = 238.8mm     L<\\>eff</>(ii) = 4m + 1.25e = 198.9mm     "
                       "L<\\>eff</>(iii) = <*>a<->m = 216.9mm (Table 2.4, <*>a<-> = 5.707)"));
    EXPECT_EQ(out.at(9), QStringLiteral("L<\\>eff</> for bolts acting alone (Table 2.5)<!>Bottom row:<!> = "
                                        "min{max([ii+iii]/2,ii),i} = 207.9 mm<\\>eff</>L"));
    EXPECT_EQ(out.at(10), QStringLiteral("<!>Other rows:<!> = min{ii,i} = 198.9 mm<\\>eff</>L"));
    // Three pairs: control code 2 and no intermediate rows.
    EXPECT_EQ(out.at(11), QString(QChar(31)) + QChar(2));
    EXPECT_EQ(out.at(12), QStringLiteral("L<\\>eff</> for bolts acting as a group (Table 2.6)<!>Bottom "
                                         "row:<!> = max{ii/2,iii/2} + p/2 = 133.4 mm<\\>eff</>L"));
    EXPECT_EQ(out.at(13), QStringLiteral("<!>Non-bottom end row:<!> = ii/2+ p/2 = 124.4 mm<\\>eff</>L"));
    // The plastic moment's line names the plate's thickness and design strength (S275, 15 mm: 275).
    EXPECT_EQ(out.at(14), QStringLiteral("M<\\>p</>, end plate T-stub plastic moment capacity = L<\\>eff</> "
                                         "x t<2> x p<\\>y</>/4 (t = 15 mm, p<\\>y</> = 275 N/mm<2>)"));
    EXPECT_EQ(out.size(), 15);
    EXPECT_FALSE(out.join(QLatin1Char('\n')).contains(QLatin1String("Intermediate rows")));

    EPSpliceInput four = in;
    four.pairs = 4;
    const QStringList o4 = EPTStubLines(four, ts, len, 0.5f, 0.4f, 6.2831855f);
    EXPECT_EQ(o4.at(11), QString(QChar(31)) + QChar(3));
    EXPECT_EQ(o4.at(13), QStringLiteral("<!>Intermediate rows:<!> = p = 50.0 mm<\\>eff</>L"));
    // At its cap alpha prints as 2 pi in both lines.
    EXPECT_TRUE(o4.at(4).endsWith(QStringLiteral("<*>a<-> = 2<*>p<-> (P207 Appendix iii)")));
    EXPECT_TRUE(o4.at(7).endsWith(QStringLiteral("(Table 2.4, <*>a<-> = 2<*>p<->)")));
}

// Where alpha reaches 2 pi, Leff(iii) = alpha m is Leff(i) = 2 pi m: it prints alike in both places,
// and the bottom row's min{max(ii,iii),i} follows from them as printed. Fault pinned: with m1 = 34.35
// mm, "Leff(i) = 2 pi m = 215.83mm" stood beside "Leff(iii) = alpha m = 215.8mm", and the bottom row
// printed 215.83, which min{max(211.8, 215.8), 215.83} does not give.
TEST_F(EPSpliceLines, LeffIiiPrintsAsLeffIWhereAlphaIsTwoPi)
{
    // A 457x191x67 UB with a 207 x 12 mm plate, M20 at 90 mm cross centres, 8 mm web welds: m1 =
    // (90 - (8.5 + 1.6 x 8))/2 = 34.35 mm, e = (207 - 90)/2 = 58.5 mm; lambda1 = 0.37 puts alpha at 2 pi.
    EPSpliceInput in = defaultLinesSplice();
    in.D = 453.4f;
    in.B = 189.9f;
    in.t = 8.5f;
    in.T = 12.7f;
    in.plateHt = 470;
    in.plateWid = 207;
    in.plateThk = 12;
    in.pairs = 2;
    in.bolt1Down = 70;
    in.bolt2Down = 383;
    in.tfWeld = 8;
    in.bfWeld = 10;
    in.webWeld = 8;
    const EPTStub ts = EPTStubGeometry(in);
    ASSERT_FLOAT_EQ(ts.m1, 34.35f);
    float lambda1 = 0, lambda2 = 0;
    const float alpha = EPAlphaCoefficient(ts.m1, ts.m2, ts.e, lambda1, lambda2);
    ASSERT_TRUE(EPAlphaAtCap(alpha));
    const EPEffLengths len = EPEffectiveLengths(in, ts, alpha);
    ASSERT_EQ(len.Li, len.Liii); // 2 pi x 34.35 = 215.827 mm
    ASSERT_FALSE(len.caseX);
    const QStringList out = EPTStubLines(in, ts, len, lambda1, lambda2, alpha);
    static const QRegularExpression lengths(
        QStringLiteral("^L<\\\\>eff</>\\(i\\) = 2<\\*>p<->m = ([0-9.]+)mm .* = <\\*>a<->m = ([0-9.]+)mm"));
    const QRegularExpressionMatch m = lengths.match(out.at(7));
    ASSERT_TRUE(m.hasMatch()) << qPrintable(out.at(7));
    EXPECT_EQ(m.captured(2), m.captured(1));
    // The bottom row: min{max(ii, iii), i} of the figures printed.
    static const QRegularExpression bottom(QStringLiteral("min\\{max\\(ii,iii\\),i\\} = ([0-9.]+) mm"));
    const QRegularExpressionMatch b = bottom.match(out.at(9));
    ASSERT_TRUE(b.hasMatch()) << qPrintable(out.at(9));
    EXPECT_EQ(b.captured(1), m.captured(1));
}

// A row held to the elastic limit takes row 1's tension x its lever arm/row 1's, from the exact
// values: on the default splice (lever arms 241.6, 191.6, 51.6 mm) with a bottom row's P_t of 238.84
// kN and a second row's far above it, row 2 takes 238.84 x 191.6/241.6 = 189.411 kN, moment 189.411 x
// 191.6/1000 = 36.291 kNm; row 1 238.84 x 241.6/1000 = 57.704 kNm; the capacity 93.995 kNm (not the
// 93.99 of moments rounded first). The table prints each by its mark: lever arms [0], tensions [N1],
// moments and shears [1].
TEST_F(EPSpliceLines, AnElasticRowIsWorkedFromTheExactValues)
{
    const EPSpliceInput in = defaultLinesSplice();
    const EPBoltCaps caps = EPBoltCapacities(in);
    const EPTStub ts = EPTStubGeometry(in);
    EPRowTables rt;
    rt.rows = 2;
    rt.Pt[1] = 238.84;
    rt.Pt[2] = 400.0;
    const EPCapacity cap = EPMomentShearCapacity(in, caps, ts, rt);
    ASSERT_EQ(cap.rows.size(), 3u);
    EXPECT_FALSE(cap.rows[0].elastic);
    EXPECT_TRUE(cap.rows[1].elastic);
    EXPECT_NEAR(cap.rows[1].Fr, 238.84 * 191.6 / 241.6, 1e-9);
    EXPECT_NEAR(cap.rows[0].Mr, 238.84 * 241.6 / 1000, 1e-9);
    EXPECT_NEAR(cap.rows[1].Mr, 238.84 * 191.6 / 241.6 * 191.6 / 1000, 1e-9);
    EXPECT_NEAR(cap.Mcap, 57.70374 + 36.29117, 1e-4);
    const QStringList out = EPCapacityLines(in, cap);
    EXPECT_EQ(out.at(11), QStringLiteral("<!>1<!>242<!>238.8<-><!>57.7<!>0.40<!>73.5"));
    EXPECT_EQ(out.at(12), QStringLiteral("<!>2<!>192<!>*189.4<-><!>36.3<!>0.40<!>73.5"));
}

TEST_F(EPSpliceLines, RowTableOfTheDefaultSplice)
{
    const EPSpliceInput in = defaultLinesSplice();
    const EPBoltCaps caps = EPBoltCapacities(in);
    const EPTStub ts = EPTStubGeometry(in);
    const EPRowTables rt = EPRowResistances(in, caps, ts, EPEffectiveLengths(in, ts, 5.70737f));
    const QStringList out = EPRowTableLines(in, rt, plainLabel);
    const int first = out.indexOf(QStringLiteral("!1005,-20,-30,-40,-50,-60,-70,-80,-90,-100,-104"));
    ASSERT_GT(first, 0);
    EXPECT_TRUE(out.contains(
        QStringLiteral("<n>Bolt rows are numbered from the bottom (bottom pair = 1; top pair = 3)")));
    // Row 1, by hand: L 207.88 (the bottom row's length, printed to its tenth as the line above prints
    // it), Mp = 207.88 x 15² x 275/4000 = 3,215.6 ([N0] 3,216), mode 1 = 4 x 3,215.6/38.0 = 338, mode 2
    // = (2 x 3,215.6 + 2 x 37.5 x 137.2)/(38.0 + 37.5) = 221.47, mode 3 = 2 x 137.2 = 274; the
    // resistance, mode 2, to a tenth ([1]), and mode 2 printed as the resistance it is (one figure).
    EXPECT_EQ(out.at(first + 3),
              QStringLiteral("<!>1<!>207.9<!>3,216<!>338<!>221.5<!>274<!><!><!><!>221.5 <!><*> ¬"));
    EXPECT_EQ(out.at(first + 5), QStringLiteral("<¨>"));
    // Row 2 alone: 198.875 x 15.46875 = 3,076; (6,152.7 + 10,290)/75.5 = 217.8, governing; its web 2 x
    // 77.94 = 156 mm and 155.88 x 1.65 = 257 kN.
    EXPECT_EQ(out.at(first + 7),
              QStringLiteral("<!>2<!>198.9<!>3,076<!>324<!>217.8<!>274<!>156<!>257<!><!>217.8"));
    // Rows 1 and 2 ([0] for a group): 133.44 + 124.44 = 257.9 -> 258; 3,989; 4 x 3,989/38.0 = 420;
    // (7,978 + 4 x 37.5 x 137.2)/75.5 = 378.25 -> 378, the resistance; 4 x 137.2 = 549; and 378.25 -
    // 221.47 = 156.78 -> 156.8 below it, row 2's potential resistance (marked).
    EXPECT_EQ(out.at(first + 9), QStringLiteral("<!>[1+2]<!>258<!>3,989<!>420<!>378<!>549<!><!><!>378"));
    EXPECT_EQ(out.at(first + 10), QStringLiteral("<!>[1+2]-1<!><!><!><!><!><!><!><!><!>156.8<!><*> ¬"));
    EXPECT_EQ(out.last(), QStringLiteral("<¨>"));
    // Each row's block stays on one printed page: a blank control line keeps together the row, its
    // groups with the rows below and the rule after them (row 1: 3 lines; row 2: 6 lines).
    EXPECT_EQ(out.at(first + 2), QString(QChar(31)) + QChar(3));
    EXPECT_EQ(out.at(first + 6), QString(QChar(31)) + QChar(6));
    EXPECT_EQ(out.at(first + 6 + 6), QStringLiteral("<¨>"));

    EPSpliceInput two = in;
    two.pairs = 2;
    two.bolt2Down = 250;
    const EPTStub ts2 = EPTStubGeometry(two);
    const QStringList o2 = EPRowTableLines(
        two, EPRowResistances(two, caps, ts2, EPEffectiveLengths(two, ts2, 5.7f)), plainLabel);
    EXPECT_FALSE(o2.contains(QStringLiteral("<¨>")));
}

TEST_F(EPSpliceLines, CapacityTableOfTheDefaultSplice)
{
    const EPSpliceInput in = defaultLinesSplice();
    const EPBoltCaps caps = EPBoltCapacities(in);
    const EPTStub ts = EPTStubGeometry(in);
    const EPRowTables rt = EPRowResistances(in, caps, ts, EPEffectiveLengths(in, ts, 5.70737f));
    const EPCapacity cap = EPMomentShearCapacity(in, caps, ts, rt);
    const QStringList out = EPCapacityLines(in, cap);
    // 1.4 x 275 x 165 x 10.2/1000 = 647.96 by [A]: 648.
    EXPECT_EQ(out.at(7),
              QStringLiteral("Compressive resistance of top flange = 1.4 x 275 x 165 x 10.2/1000 = 648 kN"));
    EXPECT_EQ(out.at(9), QString(QChar(31)) + QChar(6) +
                             QStringLiteral("<!>Bolt line<!>Bolt LA mm<!> kN<\\>r</>P<!>Row RM "
                                            "kNm<!><\\>v</>/P<\\>v</>Bolt F<!> kN<\\>v</>F"));
    // Lever arms 241.6, 191.6 and 51.6 mm ([0]); tensions 221.47 and 156.78 kN ([N1], as the row table
    // prints them); moments 221.47 x 241.6/1000 = 53.507 and 156.78 x 191.6/1000 = 30.039 kNm ([1]);
    // the capacity their sum 83.547 kNm, the shear 2 x 0.4 x 91.875 = 73.5 a tension row and 2 x 91.875
    // = 183.75 the top pair, 330.75 in all.
    EXPECT_EQ(out.at(11), QStringLiteral("<!>1<!>242<!>221.5<-><!>53.5<!>0.40<!>73.5"));
    EXPECT_EQ(out.at(12), QStringLiteral("<!>2<!>192<!>156.8<-><!>30.0<!>0.40<!>73.5"));
    EXPECT_EQ(out.at(13), QStringLiteral("<!>3<!>52<!>0.0<-><!>0.0<!>1.00<!>183.8"));
    EXPECT_EQ(out.at(14), QStringLiteral("Totals<!><!><!><O>378.3<o><!><O>83.5<o><!><!><O><e>330.8<o><!>"));
    EXPECT_NEAR(cap.Mcap, 221.4703 * 0.2416 + 156.7835 * 0.1916, 1e-3);
    EXPECT_EQ(out.size(), 15); // no marks, no note
    // 305x165x40 UB is plastic: 275 x min(1.2 x 560, 623)/1000 = 171.3 kNm ([A]: 171); 83.547/171.325 =
    // 48.8%; the splice's capacity as the table's total prints it (one figure).
    EXPECT_EQ(EPSectionComparisonLine(TSectClass::sePlastic, 275, 560.0f, 623.0f, 0.0f, cap.Mcap, 1),
              QStringLiteral("Section ultimate moment capacity = p<\\>y</>S<\\>x</> = 171 kNm; Splice moment "
                             "capacity =<e> 83.5<-> kNm (48.8%)"));
    EXPECT_EQ(EPSectionComparisonLine(TSectClass::seSemiCompact, 275, 560.0f, 623.0f, 600.0f, 83.5f, 1),
              QStringLiteral("Section ultimate moment capacity = p<\\>y</>S<\\>x,eff</> = 165 kNm; Splice "
                             "moment capacity = <e>83.5 kNm<-> (50.6%)"));
    EXPECT_TRUE(
        EPSectionComparisonLine(TSectClass::seNonSlender, 275, 560.0f, 623.0f, 0.0f, 83.5f, 1).isEmpty());
    EXPECT_TRUE(
        EPSectionComparisonLine(TSectClass::seUnknown, 275, 560.0f, 623.0f, 0.0f, 83.5f, 1).isEmpty());
}

TEST_F(EPSpliceLines, NotesOfMarkedRows)
{
    EPCapacity cap;
    cap.rows.resize(1);
    cap.anyCompression = true;
    cap.anyElastic = true;
    EXPECT_EQ(EPCapacityLines(defaultLinesSplice(), cap).last(),
              QStringLiteral("<n># tension limited by compressive resistance of beam flange;<n> * tension "
                             "reduced to be within elastic limit"));
    EPActionTable t;
    t.anyRequired = true;
    t.anyElastic = true;
    EXPECT_EQ(
        EPActionTableLines(defaultLinesSplice(), t, 1).last(),
        QStringLiteral(
            "<n># tension reduced to required figure; <n> * tension reduced to keep within elastic limit"));
    t.anyElastic = false;
    t.anyFlange = true;
    EXPECT_EQ(EPActionTableLines(defaultLinesSplice(), t, 1).last(),
              QStringLiteral("<n># tension reduced to required figure; <n>c tension limited by compressive "
                             "resistance of beam flange"));
}

TEST_F(EPSpliceLines, NumberFormatsFollowTheLocale)
{
    NumberLocale de;
    de.decimalSeparator = QLatin1Char(',');
    de.thousandSeparator = QLatin1Char('.');
    SetNumberLocale(de);
    EXPECT_EQ(epfmt::T(40.0), QStringLiteral("40"));
    EXPECT_EQ(epfmt::T(67.5), QStringLiteral("67,5"));
    EXPECT_EQ(epfmt::N(3215.6, 0), QStringLiteral("3216")); // fixed when the separator is not "."
    EXPECT_EQ(epfmt::C(5.70737), QStringLiteral("5,707"));
    EXPECT_EQ(epfmt::A(91.875), QStringLiteral("91,9"));
    SetNumberLocale(NumberLocale::english());
    EXPECT_EQ(epfmt::N(3215.6, 0), QStringLiteral("3,216"));
    EXPECT_EQ(epfmt::C(0.0), QStringLiteral("0.000"));
    EXPECT_EQ(epfmt::C(330.75), QStringLiteral("330.8"));
    EXPECT_EQ(epfmt::C(83.547), QStringLiteral("83.55"));
    EXPECT_EQ(epfmt::B(0.0), QStringLiteral("0.00"));
    EXPECT_EQ(epfmt::A(31.2, 15.6), QStringLiteral("31.20"));
}

// The splice's share of the section's moment capacity (a plastic or compact section: py min(1.2Z,
// S)) is the splice's own, worked from the exact capacities, and follows from the two capacities as
// printed within their rounding: the sample's 93.23 kNm against 275 x 623.1/1000 = 171.35 kNm prints
// "171 kNm; ... 93.2 kNm (54.4%)" (93.2/171 gives 54.5 within the rounding of 171). Swept over every
// I-section of the catalogue at shares from a tenth to the whole.
class EPSectionShare : public SpliceFixture
{
};

TEST_F(EPSectionShare, TheSharePrintedIsTheSplicesOwnAndFollowsFromThePrintedCapacities)
{
    static const QRegularExpression line(QStringLiteral(
        "= ([0-9.]+) kNm; Splice moment capacity =(?:<e>)? ([0-9.]+)(?:<->)? kNm \\(([0-9.]+)%\\)$"));
    int lines = 0;
    for (int i = 0; i < SectionCount(); ++i) {
        TStlSection* sec = SectionAt(i);
        if (!sec->IsIBeam())
            continue;
        for (const int py : {275, 355})
            for (const double part : {0.1, 0.2468, 0.3333, 0.4537, 0.5441, 0.6789, 0.77777, 0.9, 0.999}) {
                const double Mult = py * std::min(1.2 * sec->ZMajor, double(sec->SMajor)) / 1000.0;
                const double Mcap = part * Mult;
                const QString text =
                    EPSectionComparisonLine(TSectClass::sePlastic, py, sec->ZMajor, sec->SMajor, 0.0f, Mcap,
                                            std::max(1, splfmt::ADecimals(Mcap)));
                const QRegularExpressionMatch m = line.match(text);
                ASSERT_TRUE(m.hasMatch()) << qPrintable(text);
                ++lines;
                // The splice's own share, to its tenth.
                EXPECT_EQ(m.captured(3), QString::number(100.0 * part, 'f', 1)) << qPrintable(text);
                // And from the printed figures within their rounding.
                const double mult = m.captured(1).toDouble(), mcap = m.captured(2).toDouble();
                const double halfMult = m.captured(1).contains('.') ? 0.05 : 0.5;
                const double halfMcap =
                    m.captured(2).contains('.')
                        ? 0.5 * std::pow(10.0, -double(m.captured(2).size() - m.captured(2).indexOf('.') - 1))
                        : 0.5;
                const double moves = 100.0 * halfMcap / mult + 100.0 * mcap * halfMult / (mult * mult);
                EXPECT_LE(std::fabs(100.0 * mcap / mult - m.captured(3).toDouble()), 0.05 + moves + 1e-9)
                    << qPrintable(text);
            }
    }
    EXPECT_GT(lines, 100);
    // The sample's splice by hand.
    EXPECT_EQ(EPSectionComparisonLine(TSectClass::sePlastic, 275, 560.0f, 623.1f, 0.0f, 93.23, 1),
              QStringLiteral("Section ultimate moment capacity = p<\\>y</>S<\\>x</> = 171 kNm; Splice moment "
                             "capacity =<e> 93.2<-> kNm (54.4%)"));
}

} // namespace
} // namespace vt::test
