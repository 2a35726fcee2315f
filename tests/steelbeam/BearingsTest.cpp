#include "BearingsFixture.h"

#include "loads/ReactionSource.h"
#include "project/ProjectReader.h"
#include "project/SteelUtils.h"
#include "steelbeam/Bearings.h"
#include "steelbeam/Masonry.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace vt
{
namespace
{

using test::BearingsFixture;
using test::RecordingPrompts;

class BearingsTest : public BearingsFixture
{
protected:
    TBearings bearings{btSteel, kItem};

    void padstone(int end, int len, int wid, int ht, bool unreinforced, const QString& code = {})
    {
        const std::size_t i = TBearingData::idx(end);
        bearings.Data.BTyp[i] = kBearPadstone;
        bearings.Data.BearLen[i] = len;
        bearings.Data.BearWid[i] = wid;
        bearings.Data.BearHt[i] = ht;
        bearings.Data.UnreinfPS[i] = unreinforced;
        bearings.Data.MasRef[i] = code;
    }
    void plate(int end, int len, int wid, int thk, const QString& code = {})
    {
        padstone(end, len, wid, thk, false, code);
        bearings.Data.BTyp[TBearingData::idx(end)] = kBearPlate;
    }
    int count(RecordingPrompts::Shown::Kind kind) const
    {
        return static_cast<int>(std::count_if(prompts.shown.begin(), prompts.shown.end(),
                                              [kind](const auto& s) { return s.kind == kind; }));
    }
    bool printHas(const QString& line) const { return bearings.PrintLines.contains(line); }
};

TEST_F(BearingsTest, PadstoneSizedForTheMasonry)
{
    // 305x165x40 UB, dead 20 + live 20 kN: 1.4 x 20 + 1.6 x 20 = 60 kN. Width 100 mm on masonry of
    // 0.7 N/mm2: required length 60000/(100 x 0.7) = 857.1 mm, 858 whole (857 would give 0.7001) ->
    // 900 mm; stress 60000/(900 x 100) = 0.67 N/mm2; b1 = t + 1.6r + 2T = 6 + 14.24 + 20.4 = 40.64
    // mm; c = (900 - 40.64)/2 = 429.68 mm; an unreinforced padstone needs 25 x ceil(429.68/25) = 450
    // mm. The sizes typed (440 long, 0 high) stay the record's: they are what is saved.
    padstone(1, 440, 100, 0, true);
    bearings.Redo();
    const TBearingData& d = bearings.Data;
    EXPECT_EQ(d.ReqdLen[0], 858);
    EXPECT_EQ(d.UsedLen[0], 900);
    EXPECT_EQ(d.BearLen[0], 440);
    EXPECT_NEAR(d.ReqdThk[0], 429.68f, 0.005f);
    EXPECT_EQ(d.UsedHt[0], 450);
    EXPECT_EQ(d.BearHt[0], 0);
    EXPECT_EQ(
        d.SizeNotes[0],
        (QStringList{QStringLiteral("Length: typed 440 mm, 900 mm used: the least the masonry takes"),
                     QStringLiteral("Padstone height: typed 0 mm, 450 mm used: the least that spreads the "
                                    "load at 45 degrees over the projection (430 mm)")}));
    EXPECT_FLOAT_EQ(d.FactReact[0], 60.0f);
    EXPECT_FLOAT_EQ(d.UFReact[0], 40.0f);
    EXPECT_EQ(d.MinLen, 165);
    EXPECT_TRUE(bearings.fOK);
    EXPECT_TRUE(printHas(
        QStringLiteral("Factored stress under padstone = 60.00 x 1000/(900 x 100) = 0.67 N/mm<2> OK")));
    EXPECT_TRUE(printHas(QStringLiteral("Factored reaction = 1.4 x 20.00 + 1.6 x 20.00 = 60.00 kN")));
    // The strength typed, in the report number format.
    EXPECT_TRUE(printHas(
        QStringLiteral("Local design strength of masonry (factored) = 0.700 N/mm<2> (User-entered value)")));
    EXPECT_TRUE(printHas(
        QStringLiteral("305 x 165 x 40 UB stiff bearing length, b<\\>1</> = t + 1.6r + 2T = 40.6 mm")));
    EXPECT_TRUE(printHas(tag(5) + QStringLiteral("<e>R1: 900 x 100 x 450 mm Padstone ")));
    // The sizes taken otherwise than typed, said under the head.
    const qsizetype head =
        bearings.PrintLines.indexOf(tag(5) + QStringLiteral("<e>R1: 900 x 100 x 450 mm Padstone "));
    ASSERT_GE(head, 0);
    EXPECT_EQ(bearings.PrintLines.mid(head + 1, 3), (QStringList{QString()} + d.SizeNotes[0]));
    EXPECT_TRUE(bearings.DispLines.contains(d.SizeNotes[0].at(0)));
    // The summary gives the sizes taken.
    EXPECT_EQ(bearings.SummaryLine(1), QStringLiteral("900 x 100 x 450h mm padstone"));
    EXPECT_EQ(bearings.SummaryLine(2), QStringLiteral("Not specified"));
    EXPECT_EQ(bearings.BearDesc(1), QStringLiteral("900 x 100 x 450 mm Padstone "));
    EXPECT_EQ(bearings.ProvidedBearingWidth(1), 100);
    EXPECT_EQ(bearings.ProvidedBearingWidth(2), 0);
}

TEST_F(BearingsTest, PlateSizedForTheMasonryAndBending)
{
    // 60 kN, width 215 mm, default masonry 2.86/3.5 = 0.8171 N/mm2: required length
    // 60000/(215 x 0.8171) = 342 mm -> 350 mm; stress 60000/(350 x 215) = 0.797 N/mm2;
    // c = (350 - 40.64)/2 = 154.68 mm; m = 0.797 x 154.68^2/2 = 9538 Nmm/mm;
    // t = sqrt(6m/275) = 14.43 -> 15 mm; fb = 6m/15^2 = 254.4 N/mm2 <= 275.
    plate(1, 0, 215, 0, QString::fromLatin1(kDefaultMasonryCode));
    bearings.Redo();
    const TBearingData& d = bearings.Data;
    EXPECT_EQ(d.ReqdLen[0], 342);
    EXPECT_EQ(d.UsedLen[0], 350);
    EXPECT_NEAR(d.MasonryStress[0], 0.8171f, 0.0001f);
    EXPECT_NEAR(d.ReqdThk[0], 14.43f, 0.01f);
    EXPECT_EQ(d.UsedHt[0], 15);
    // Both sized from 0, said on the sheet (not in a passing message at every calculation).
    EXPECT_EQ(d.SizeNotes[0],
              (QStringList{QStringLiteral("Length: typed 0 mm, 350 mm used: the least the masonry takes"),
                           QStringLiteral("Plate thickness: typed 0 mm, 15 mm used: the least standard "
                                          "thickness that carries the plate's bending")}));
    EXPECT_TRUE(prompts.shown.empty());
    // The stress (two decimals) and the projection (the report number format) printed alike in
    // every line; the thickness and the bending stress worked from their exact values, following from
    // the figures printed within their rounding (0.80 x 155 x 77.5/37.5 = 256.3 against 254).
    EXPECT_TRUE(printHas(
        tag(3) + QStringLiteral("Factored stress under plate = 60.00 x 1000/(350 x 215) = 0.80 N/mm<2> OK")))
        << qPrintable(bearings.PrintLines.join(QLatin1Char('\n')));
    EXPECT_TRUE(printHas(
        QStringLiteral("Bearing plate projection beyond stiff bearing length = (350-40.6)/2 = 155mm")));
    EXPECT_TRUE(printHas(
        QStringLiteral("Required plate thickness = <`>(3 x 0.80 x 155 x 155/275) = 14.4 mm: use 15mm")));
    EXPECT_TRUE(
        printHas(QStringLiteral("Factored bending stress in plate = 0.80 x 155 x (155/2)/(15 x 15/6) = 254 "
                                "N/mm<2> (p<\\>y</>=275 N/mm<2>) OK")));
    EXPECT_EQ(bearings.SummaryLine(1), QStringLiteral("15 mm m.s. bearing plate, size 350 x 215 mm"));
    EXPECT_EQ(bearings.BearDesc(1), QStringLiteral("350 x 215 x 15 mm S275 bearing plate"));
}

TEST_F(BearingsTest, PlateThicknessEnteredTooThinIsReplaced)
{
    // A light load: 10 kN on 165 x 215 mm (0.28 N/mm2); c = 62.2 mm; t = sqrt(3 x 0.28 x 62.2^2/275)
    // = 3.4 mm; 3 mm entered is below the 5 mm minimum and replaced by 5 mm.
    beam.dead1 = 5.0f;
    beam.live1 = 1.875f; // 7 + 3 = 10 kN
    plate(1, 165, 215, 3);
    bearings.Redo();
    EXPECT_EQ(bearings.Data.UsedHt[0], 5);
    EXPECT_EQ(bearings.Data.BearHt[0], 3);
    EXPECT_NEAR(bearings.Data.ReqdThk[0], 3.44f, 0.02f);
    EXPECT_EQ(
        bearings.Data.SizeNotes[0],
        QStringList{QStringLiteral("Plate thickness: typed 3 mm, 5 mm used: the thinnest plate taken")});
}

// The stress under a bearing against the masonry strength at its edge: a stress a hair below the
// strength passes with the digits that tell it from the strength as printed (the strength as typed,
// in the report number format; the stress with two decimals elsewhere); a length typed that
// leaves the stress a hair above the strength is not kept failing but raised to the next step the
// masonry takes, and the sheet says so. By hand: the stress is the load x 1000/(200 x 100); the
// length needed is the load x 1000/(100 x strength): 14.008 kN on 0.7 N/mm2 needs 200.11 mm ->
// 201 -> 225 mm (25 mm steps below 230), where 14.008 x 1000/(225 x 100) = 0.623 N/mm2.
TEST_F(BearingsTest, StressVerdictAtTheStrength)
{
    struct Case {
        float load, strength; // kN, N/mm2
        int length;           // mm taken
        const char* stress;   // the stress line
        const char* typed;    // the strength as printed
    } const cases[] = {
        // 13992/20000 = 0.6996 < 0.7: "0.70" would read as the strength's "0.700", so the stress
        // takes the digits that show it below.
        {13.992f, 0.7f, 200, "13.99 x 1000/(200 x 100) = 0.6996 N/mm<2> OK", "0.700"},
        // 14008/20000 = 0.7004 > 0.7: the length is raised; 14.008/22.5 = 0.6226.
        {14.008f, 0.7f, 225, "14.01 x 1000/(225 x 100) = 0.62 N/mm<2> OK", "0.700"},
        // 14028/20000 = 0.7014 > 0.7: raised; 14.028/22.5 = 0.6235.
        {14.028f, 0.7f, 225, "14.03 x 1000/(225 x 100) = 0.62 N/mm<2> OK", "0.700"},
        // A strength typed to three decimals: 0.7014 < 0.702, "0.70" reads below "0.702".
        {14.028f, 0.702f, 200, "14.03 x 1000/(200 x 100) = 0.70 N/mm<2> OK", "0.702"},
        // 0.7014 against 0.701: raised; 0.6235.
        {14.028f, 0.701f, 225, "14.03 x 1000/(225 x 100) = 0.62 N/mm<2> OK", "0.701"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stress);
        beam.worst1 = c.load;
        padstone(1, 200, 100, 300, false);
        bearings.Data.MasonryStress[0] = c.strength;
        bearings.Redo();
        EXPECT_EQ(bearings.Data.UsedLen[0], c.length);
        EXPECT_EQ(bearings.Data.BearLen[0], 200);
        EXPECT_EQ(bearings.Data.SizeNotes[0].contains(
                      QStringLiteral("Length: typed 200 mm, 225 mm used: the least the masonry takes")),
                  c.length == 225);
        EXPECT_TRUE(
            printHas(QStringLiteral("Factored stress under padstone = ") + QString::fromLatin1(c.stress)))
            << bearings.PrintLines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(printHas(QStringLiteral("Local design strength of masonry (factored) = ") +
                             QString::fromLatin1(c.typed) + QStringLiteral(" N/mm<2> (User-entered value)")))
            << bearings.PrintLines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(bearings.fOK);
    }
}

TEST_F(BearingsTest, RequiredLengthRoundedUpToASize)
{
    // Width 100 mm on 0.7 N/mm2: 19.25 kN needs 275 mm, a multiple of 25, kept; 16.17 kN needs
    // 231 mm, which from 230 mm goes up to the next multiple of 50: 250 mm.
    struct Case {
        float load;
        int required, length;
    };
    for (const Case& c : {Case{19.25f, 275, 275}, Case{16.17f, 231, 250}}) {
        beam.worst1 = c.load;
        padstone(1, 200, 100, 300, false);
        bearings.Redo();
        EXPECT_EQ(bearings.Data.ReqdLen[0], c.required) << c.load;
        EXPECT_EQ(bearings.Data.UsedLen[0], c.length) << c.load;
    }
}

TEST_F(BearingsTest, WorstFactoredReactionIsTheForceOnTheBearing)
{
    // 6 m span with a 2 m right cantilever, dead 5 and live 3 kN/m over all 8 m: R1 dead 13.33,
    // live 8.0 (1.4 x 13.33 + 1.6 x 8 = 31.47), but the worst pattern (live on the span only, dead
    // 1.0 on the cantilever) gives 21.0 - 1.67 + 14.4 = 33.73 kN.
    beam.rhCant = 2.0f;
    beam.dead1 = 13.3333f;
    beam.live1 = 8.0f;
    beam.worst1 = 33.73f;
    padstone(1, 440, 100, 0, true);
    bearings.Redo();
    EXPECT_FLOAT_EQ(bearings.Data.FactReact[0], 33.73f);
    EXPECT_NEAR(bearings.Data.UFReact[0], 21.3333f, 1e-4f);
    EXPECT_TRUE(printHas(QStringLiteral("Worst case factored reaction = 33.73 kN")));
    EXPECT_TRUE(printHas(tag(5) + QStringLiteral("<h><c>- Bearings -")));
    EXPECT_EQ(bearings.Data.ReqdLen[0], 482); // 33730/70 = 481.9

    // Above the formula's by 0.004 kN: the formula does not give it (31.4666 + 0.004 = 31.4706), so
    // the worst case's (before, "1.4 x 13.33 + 1.6 x 8.00 = 31.5" was printed within 0.005 kN of it),
    // as the reaction's figure on the beam's pages (two decimals).
    beam.worst1 = 1.4f * 13.3333f + 1.6f * 8.0f + 0.004f;
    bearings.Redo();
    EXPECT_TRUE(printHas(QStringLiteral("Worst case factored reaction = 31.47 kN")))
        << qPrintable(bearings.PrintLines.join(QLatin1Char('\n')));
    EXPECT_FALSE(printHas(QStringLiteral("Factored reaction = 1.4 x 13.33 + 1.6 x 8.00 = 31.5 kN")));
    // The formula's own: the split form, the reactions with two decimals, the factored reaction as
    // its figure on the beam's pages (1.4 x 13.3333 + 1.6 x 8.00 = 31.4666 -> 31.47).
    beam.worst1 = 1.4f * 13.3333f + 1.6f * 8.0f;
    bearings.Redo();
    EXPECT_TRUE(printHas(QStringLiteral("Factored reaction = 1.4 x 13.33 + 1.6 x 8.00 = 31.47 kN")))
        << qPrintable(bearings.PrintLines.join(QLatin1Char('\n')));
}

TEST_F(BearingsTest, AdditionalLoads)
{
    // A wall on the padstone bringing R1 of item 3 (50 kN) as dead load.
    otherTotals[3] = 50.0f;
    padstone(1, 440, 100, 0, true);
    bearings.Data.IncAddLoad[0] = true;
    bearings.Data.AddLoadDesc[0] = QStringLiteral("Wall");
    bearings.Data.AddLoadDeadXP[0] = QStringLiteral("#3R1");
    bearings.Data.AddLoadLiveXP[0] = QString();
    bearings.Redo();
    EXPECT_FLOAT_EQ(bearings.Data.AddLoadDead[0], 50.0f);
    EXPECT_EQ(bearings.Data.AddLoadLiveXP[0], QStringLiteral("0"));
    // A reference without its duration takes the dead reaction in a dead load, and says so. The
    // reaction prints as this sheet prints an additional load (the report number format).
    EXPECT_TRUE(
        printHas(QStringLiteral("Additional load on bearing: Wall: Dead: 50.0 kN   Live: 0.00 kN  (#3R1: "
                                "no D or L given, taken as #3R1D, the dead reaction of item 3 (the "
                                "load's duration))")));
    EXPECT_TRUE(printHas(QStringLiteral("Factored additional load = 50.0 x 1.4 + 0.00 x 1.6 = 70.00 kN")));
    // The reaction as its own line prints it ("... = 60.00 kN", as the load sheet prints it): one value, one
    // print.
    EXPECT_TRUE(printHas(QStringLiteral("Total factored load on bearing = 60.00 + 70.00 = 130 kN")))
        << qPrintable(bearings.PrintLines.join(QLatin1Char('\n')));
    // 130000/(100 x 0.7) = 1857 mm -> 1900 mm
    EXPECT_EQ(bearings.Data.UsedLen[0], 1900);

    // A formula is evaluated and shown with its expression.
    bearings.Data.AddLoadDeadXP[0] = QStringLiteral("2x5");
    bearings.Redo();
    EXPECT_TRUE(
        printHas(QStringLiteral("Additional load on bearing: Wall: Dead: 2x5 = 10.0 kN   Live: 0.00 kN")));

    // Item 12 comes after this beam (item 7) and is not there: the message names the expression,
    // which is kept as entered and counts nothing.
    prompts.shown.clear();
    bearings.Data.AddLoadDeadXP[0] = QStringLiteral("#12R1");
    bearings.Redo();
    EXPECT_EQ(bearings.Data.AddLoadDeadXP[0], QStringLiteral("#12R1"));
    EXPECT_EQ(bearings.Data.AddLoadDead[0], 0.0f);
    ASSERT_EQ(count(RecordingPrompts::Shown::Task), 1);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("B/F load error"));
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Item 7 invalid load expression"));
    EXPECT_EQ(prompts.shown[0].footer, QStringLiteral("#12R1"));
    // Told once in one recalculation pass, however many times the bearings are worked out in it.
    {
        const NoticePass pass;
        bearings.Redo();
        bearings.Redo();
    }
    EXPECT_EQ(count(RecordingPrompts::Shown::Task), 2);
    EXPECT_EQ(bearings.Data.AddLoadDeadXP[0], QStringLiteral("#12R1"));

    // R in the wrong place: not a reference; counts 0 without a message, the beam failing names
    // it. Its text is kept as entered (never marked "?"), so the save writes it back unchanged.
    bearings.Data.AddLoadLiveXP[0] = QStringLiteral("#R1");
    bearings.Redo();
    EXPECT_EQ(bearings.Data.AddLoadLiveXP[0], QStringLiteral("#R1"));
    EXPECT_EQ(bearings.Data.AddLoadLive[0], 0.0f);
    EXPECT_EQ(count(RecordingPrompts::Shown::Task), 3); // the #12R1 above again
    bearings.Data.AddLoadLiveXP[0] = QStringLiteral("#1234R1");
    bearings.Data.AddLoadDeadXP[0] = QStringLiteral("0");
    prompts.shown.clear();
    bearings.Redo();
    EXPECT_EQ(bearings.Data.AddLoadLiveXP[0], QStringLiteral("#1234R1")); // a reference; nothing cut
    EXPECT_EQ(count(RecordingPrompts::Shown::Task), 1);

    // An earlier beam that is not designed gives no reaction: no message (it tells its own), the
    // text kept, nothing counted; its reaction is taken as soon as it gives one.
    notDesigned.insert(5);
    prompts.shown.clear();
    bearings.Data.AddLoadLiveXP[0] = QStringLiteral("0");
    bearings.Data.AddLoadDeadXP[0] = QStringLiteral("#5R2");
    bearings.Redo();
    EXPECT_EQ(bearings.Data.AddLoadDeadXP[0], QStringLiteral("#5R2"));
    EXPECT_EQ(bearings.Data.AddLoadDead[0], 0.0f);
    EXPECT_TRUE(prompts.shown.empty());
    otherTotals[5] = 30.0f;
    bearings.Redo();
    EXPECT_FLOAT_EQ(bearings.Data.AddLoadDead[0], 15.0f); // R2 is half of R1 here
    EXPECT_EQ(bearings.Data.AddLoadDeadXP[0], QStringLiteral("#5R2"));
}

// A wall bringing R1 of a beam whose dead load on a cantilever lifts that support: item 3 gives its
// dead R1 as 2.00 kN and counts it as 1.4 x 12.00 - 1.0 x 10.00 = 6.80 kN in its worst case; its
// live R1 is 10.00 kN. The bearing takes 6.80 + 1.6 x 10.00 = 22.80 kN as the beam does, not
// 1.4 x 2.00 + 16.00 = 18.80 kN; on top of this beam's 60.00 kN, 82.80 kN. A live reaction typed
// in the dead field is refused (the beam fails naming it), its text kept.
TEST_F(BearingsTest, AdditionalDeadReactionAsItsBeamFactorsIt)
{
    struct Cantilevered : ReactionSource {
        Cantilevered() { SetReactions(this); }
        ~Cantilevered() override { SetReactions(nullptr); }
        double reaction(int item, int, ReactionKind k) override
        {
            return item != 3                 ? std::nan("")
                   : k == ReactionKind::Dead ? 2.0
                   : k == ReactionKind::Live ? 10.0
                                             : 22.8;
        }
        double factoredReaction(int item, int, ReactionKind k) override
        {
            return item != 3                 ? std::nan("")
                   : k == ReactionKind::Dead ? 6.8
                   : k == ReactionKind::Live ? 16.0
                                             : 22.8;
        }
    } source;
    padstone(1, 440, 100, 0, true);
    bearings.Data.IncAddLoad[0] = true;
    bearings.Data.AddLoadDesc[0] = QStringLiteral("Wall");
    bearings.Data.AddLoadDeadXP[0] = QStringLiteral("#3R1D");
    bearings.Data.AddLoadLiveXP[0] = QStringLiteral("#3R1L");
    bearings.Redo();
    EXPECT_FLOAT_EQ(bearings.Data.AddLoadDead[0], 2.0f);
    EXPECT_FLOAT_EQ(bearings.Data.AddLoadLive[0], 10.0f);
    EXPECT_TRUE(printHas(QStringLiteral(
        "Factored additional load = 6.80 + 10.0 x 1.6 = 22.80 kN  (dead #3R1D: factored as item 3 takes it "
        "= "
        "1.4 x 12.00 - 1.0 x 10.00 = 6.80 kN: its dead load beyond the other support, which lifts this one, "
        "at 1.0)")))
        << qPrintable(bearings.PrintLines.join(QLatin1Char('\n')));
    EXPECT_TRUE(printHas(QStringLiteral("Total factored load on bearing = 60.00 + 22.80 = 82.8 kN")))
        << qPrintable(bearings.PrintLines.join(QLatin1Char('\n')));

    bearings.Data.AddLoadDeadXP[0] = QStringLiteral("#3R1L");
    bearings.Redo();
    EXPECT_EQ(bearings.Data.AddLoadDeadXP[0], QStringLiteral("#3R1L"));
    EXPECT_EQ(bearings.Data.AddLoadDead[0], 0.0f);
}

// An additional load brought forward whose parts cancel (a canopy's snow +30 kN and wind up -30 kN
// at its tip: imposed 0 kN as given, 1.6 x 30 = 48 kN where it adds, -48 kN where it relieves): the
// bearing takes it as given, 0, and factored as its item counts it, 48 kN where it adds to the load
// on the bearing; never a stand-in of 48/1.6 = 30 kN as its value.
TEST_F(BearingsTest, AdditionalReactionWhosePartsCancel)
{
    struct Canopy : ReactionSource {
        Canopy() { SetReactions(this); }
        ~Canopy() override { SetReactions(nullptr); }
        double reaction(int item, int, ReactionKind k) override
        {
            return item != 3 ? std::nan("") : k == ReactionKind::Live ? 0.0 : 9.0;
        }
        double factoredReaction(int item, int, ReactionKind k) override
        {
            return item != 3 ? std::nan("") : k == ReactionKind::Live ? 48.0 : 12.6;
        }
        double leastFactoredReaction(int item, int, ReactionKind k) override
        {
            return item != 3 ? std::nan("") : k == ReactionKind::Live ? -48.0 : 9.0;
        }
    } source;
    padstone(1, 440, 100, 0, true);
    bearings.Data.IncAddLoad[0] = true;
    bearings.Data.AddLoadDesc[0] = QStringLiteral("Canopy");
    bearings.Data.AddLoadDeadXP[0] = QStringLiteral("#3R2D");
    bearings.Data.AddLoadLiveXP[0] = QStringLiteral("#3R2L");
    bearings.Redo();
    EXPECT_FLOAT_EQ(bearings.Data.AddLoadDead[0], 9.0f);
    EXPECT_FLOAT_EQ(bearings.Data.AddLoadLive[0], 0.0f);
    // 60 from the beam (1.4 x 20 + 1.6 x 20) and 12.6 + 48 = 60.6 added.
    EXPECT_TRUE(printHas(QStringLiteral("Total factored load on bearing = 60.00 + 60.60 = 121 kN")))
        << qPrintable(bearings.PrintLines.join(QLatin1Char('\n')));
    EXPECT_FALSE(bearings.PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("30.00")))
        << qPrintable(bearings.PrintLines.join(QLatin1Char('\n')));
}

TEST_F(BearingsTest, InputCorrections)
{
    // A width below 25 mm (read from a file) is taken at 100 mm, said on the sheet with both; the
    // record keeps the 20 mm read.
    padstone(1, 440, 20, 0, true);
    bearings.Redo();
    EXPECT_EQ(bearings.Data.UsedWid[0], 100);
    EXPECT_EQ(bearings.Data.BearWid[0], 20);
    EXPECT_TRUE(bearings.Data.SizeNotes[0].contains(
        QStringLiteral("Width: typed 20 mm, 100 mm used: the width the program takes for one below 25 mm")));
}

// A masonry strength below the least taken (0.01 N/mm2) is never replaced by another (0.7 N/mm2):
// the end is not designed, says why, and the strength stays as it was.
TEST_F(BearingsTest, StrengthBelowTheLeastIsNotReplaced)
{
    const struct {
        float strength;
        const char* shown;
    } rows[] = {{0.0f, "0.000"}, {0.009f, "0.009"}, {-1.0f, "-1.000"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.shown);
        prompts.shown.clear();
        padstone(1, 440, 100, 0, true);
        bearings.Data.MasonryStress[0] = r.strength;
        bearings.Redo();
        EXPECT_FLOAT_EQ(bearings.Data.MasonryStress[0], r.strength);
        EXPECT_TRUE(bearings.fNotDesigned);
        EXPECT_FALSE(bearings.fOK);
        EXPECT_TRUE(bearings.Data.NotDesigned[0]);
        EXPECT_EQ(count(RecordingPrompts::Shown::Flash), 0);
        const QString line = QStringLiteral("Local design strength of masonry (factored) = ") +
                             QString::fromLatin1(r.shown) +
                             QStringLiteral(" N/mm<2>: below the least taken (0.01 N/mm<2>) - not designed "
                                            "<e>FAIL<->");
        EXPECT_TRUE(bearings.DispLines.contains(line))
            << qPrintable(bearings.DispLines.join(QLatin1Char('\n')));
        EXPECT_FALSE(bearings.DispLines.join(QLatin1Char('\n')).contains(QStringLiteral("0.700")));
        EXPECT_EQ(bearings.SummaryLine(1),
                  QStringLiteral("padstone not designed: masonry strength below the least taken"));
    }
    // At the least it is worked from (60 kN on 100 mm of 0.01 N/mm2 needs 60000 mm: longer than any
    // bearing taken, which the sheet then says).
    padstone(1, 440, 100, 0, true);
    bearings.Data.MasonryStress[0] = 0.01f;
    bearings.Redo();
    const QString sheet = bearings.DispLines.join(QLatin1Char('\n'));
    EXPECT_FALSE(sheet.contains(QStringLiteral("below the least taken"))) << qPrintable(sheet);
    EXPECT_TRUE(sheet.contains(
        QStringLiteral("Required bearing length = 60.00 x 1000/(100 x 0.010) = 60000 mm: longer than")))
        << qPrintable(sheet);
}

// A beam of no span is worked with no bearing at R2 and no padstone or plate at R1, its only
// support; the bearings as typed (types and notes) are input, kept as they were for the save.
TEST_F(BearingsTest, SpanZeroLeavesOnlyAUserDefinedR1)
{
    beam.span = 0.0f;
    padstone(1, 440, 100, 0, true);
    plate(2, 440, 100, 10);
    bearings.Data.DetailLines(2) << QStringLiteral("note");
    bearings.Redo();
    const std::array<std::uint8_t, 2> none{kBearNone, kBearNone};
    EXPECT_EQ(bearings.WorkedTypes(), none);
    EXPECT_EQ(bearings.Data.BTyp[0], kBearPadstone);
    EXPECT_EQ(bearings.Data.BTyp[1], kBearPlate);
    EXPECT_EQ(bearings.Data.DetailLinesOrEmpty(2), QStringList{QStringLiteral("note")});
    EXPECT_TRUE(bearings.ShownDetailLines(2).isEmpty());
    EXPECT_TRUE(bearings.PrintLines.isEmpty());
    EXPECT_TRUE(bearings.SummaryLine(1).isEmpty());
    EXPECT_TRUE(bearings.SummaryLine(2).isEmpty());
    EXPECT_EQ(bearings.BearDesc(2), QStringLiteral("None"));
    // Worked again: the same (nothing the first calculation did is taken as input).
    bearings.Redo();
    EXPECT_EQ(bearings.Data.BTyp[1], kBearPlate);
    EXPECT_TRUE(bearings.PrintLines.isEmpty());

    bearings.Data.BTyp[0] = kBearUser;
    bearings.Data.DetailLines(1) << QStringLiteral("Cantilever built in to wall");
    bearings.Redo();
    EXPECT_EQ(bearings.Data.BTyp[0], kBearUser);
    EXPECT_EQ(bearings.WorkedTypes()[0], kBearUser);
    EXPECT_EQ(bearings.WorkedTypes()[1], kBearNone);
    EXPECT_FALSE(bearings.DispLines.join(QLatin1Char('\n')).contains(QStringLiteral("note")));
    EXPECT_TRUE(bearings.DispLines.contains(tag(4) + QStringLiteral("<e>R1: User-defined")));
    EXPECT_EQ(bearings.SummaryLine(1), QStringLiteral("Cantilever built in to wall"));
}

// The calculation changes none of the bearings' input, whatever it works: an additional load
// turned off keeps its description and expressions (ticked on again, they are there), a user
// bearing with no text stays user-defined in the record, and a second calculation works the same.
// R2 with its additional load off is "as R1" whatever texts it keeps.
TEST_F(BearingsTest, TheCalculationLeavesTheBearingInputAsItWas)
{
    padstone(1, 440, 100, 0, true);
    padstone(2, 440, 100, 0, true);
    for (const std::size_t i : {std::size_t(0), std::size_t(1)}) {
        bearings.Data.IncAddLoad[i] = false;
        bearings.Data.AddLoadDesc[i] = QStringLiteral("Wall over, end %1").arg(i + 1);
        bearings.Data.AddLoadDeadXP[i] = QStringLiteral("%1").arg(5 + i);
        bearings.Data.AddLoadLiveXP[i] = QStringLiteral("2");
    }
    const TBearingData before = bearings.Data;
    bearings.Redo();
    const QStringList first = bearings.PrintLines;
    for (const std::size_t i : {std::size_t(0), std::size_t(1)}) {
        EXPECT_EQ(bearings.Data.AddLoadDesc[i], before.AddLoadDesc[i]);
        EXPECT_EQ(bearings.Data.AddLoadDeadXP[i], before.AddLoadDeadXP[i]);
        EXPECT_EQ(bearings.Data.AddLoadLiveXP[i], before.AddLoadLiveXP[i]);
        EXPECT_EQ(bearings.Data.BTyp[i], before.BTyp[i]);
    }
    EXPECT_TRUE(bearings.R2SameAsR1());
    EXPECT_FALSE(bearings.PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("Wall over")));
    bearings.Redo();
    EXPECT_EQ(bearings.PrintLines, first);

    // A user bearing with no text is worked as none, and kept user-defined.
    bearings.Data.BTyp[1] = kBearUser;
    bearings.Redo();
    EXPECT_EQ(bearings.Data.BTyp[1], kBearUser);
    EXPECT_EQ(bearings.WorkedTypes()[1], kBearNone);
    EXPECT_EQ(bearings.SummaryLine(2), QStringLiteral("Not specified"));
}

TEST_F(BearingsTest, NoneAtR1PadstoneAtR2)
{
    padstone(2, 440, 100, 0, true);
    bearings.Redo();
    EXPECT_EQ(bearings.SummaryLine(1), QStringLiteral("Not specified"));
    EXPECT_TRUE(bearings.DispLines.contains(QStringLiteral("<e>R1: None")));
    EXPECT_TRUE(bearings.DispLines.contains(tag(5) + QStringLiteral("<e>R2: 900 x 100 x 450 mm Padstone ")));

    // Nothing at either end: no lines, empty summaries.
    TBearings none(btSteel, kItem);
    none.Redo();
    EXPECT_TRUE(none.PrintLines.isEmpty());
    EXPECT_TRUE(none.DispLines.isEmpty());
    EXPECT_TRUE(none.SummaryLine(1).isEmpty());
}

TEST_F(BearingsTest, SameMasonryDescribedOnceBeforeR1)
{
    const QString code = QString::fromLatin1(kDefaultMasonryCode);
    padstone(1, 440, 100, 0, true, code);
    padstone(2, 600, 100, 0, true, code);
    beam.dead2 = 30.0f;
    bearings.Redo();
    const QString masonry =
        QStringLiteral("Masonry: 7N/mm<2> brick, class (iii) mortar, normal const/normal mfr");
    EXPECT_EQ(bearings.DispLines.count(masonry), 1);
    EXPECT_EQ(bearings.PrintLines.count(masonry), 1);
    const qsizetype m = bearings.DispLines.indexOf(masonry);
    const qsizetype head =
        bearings.DispLines.indexOf(tag(5) + QStringLiteral("<e>R1: ") + bearings.BearDesc(1));
    ASSERT_GE(head, 0);
    EXPECT_LT(m, head);
    EXPECT_EQ(bearings.DispLines[m + 1], LocalStrengthLine(code));
}

TEST_F(BearingsTest, R2AsR1OnlyOnTheSameMasonry)
{
    padstone(1, 440, 100, 0, true);
    padstone(2, 440, 100, 0, true);
    bearings.Redo();
    EXPECT_TRUE(bearings.DispLines.contains(QStringLiteral("<e>R2 as R1")));
    EXPECT_EQ(bearings.SummaryLine(2), QStringLiteral("As R1"));

    // Weaker masonry under R2 is reported in full.
    bearings.Data.MasRef[1] = QStringLiteral("20000_5.00_000");
    bearings.Redo();
    EXPECT_FALSE(bearings.DispLines.contains(QStringLiteral("<e>R2 as R1")));
    EXPECT_NE(bearings.SummaryLine(2), QStringLiteral("As R1"));
}

TEST_F(BearingsTest, MasonryCodeNotValid)
{
    const QString bad = QStringLiteral("40000_7.00_000");
    padstone(1, 440, 100, 0, true, bad);
    padstone(2, 600, 100, 0, true, bad);
    bearings.Redo();
    EXPECT_FALSE(bearings.fOK);
    EXPECT_TRUE(bearings.DispLines.contains(QStringLiteral(
        "Masonry code 40000_7.00_000 is not valid: its mortar designation \"4\" is not one of 0 "
        "to 3 for (i) to (iv) - not designed <e>FAIL<->")))
        << qPrintable(bearings.DispLines.join(QLatin1Char('\n')));
    EXPECT_EQ(count(RecordingPrompts::Shown::Dialog), 1);
    // Not designed: the length stays as entered.
    EXPECT_EQ(bearings.Data.BearLen[0], 440);
}

TEST_F(BearingsTest, StiffBearingOfSeveralMembers)
{
    // Twin 305x165x40: MinLen 2 x 165 = 330 mm; b1 = 40.64 + 165 = 205.64 mm.
    beam.members = 2;
    padstone(1, 440, 100, 0, true);
    bearings.Redo();
    EXPECT_EQ(bearings.Data.MinLen, 330);
    EXPECT_TRUE(printHas(
        QStringLiteral("305 x 165 x 40 UB stiff bearing length, b<\\>1</> = t + 1.6r + 2T = 40.6 mm; "
                       "O/A b<\\>1</> taken as 205.6 mm")));

    // Twin 200x90 PFC: b1 = 2 x (t + 0.8r + T) = 2 x (7 + 9.6 + 14) = 61.2 mm.
    auto pfc = test::MakeSection(test::k200x90PFC);
    beam.section = pfc.get();
    bearings.Redo();
    EXPECT_TRUE(
        printHas(QStringLiteral("200 x 90 x 30 PFC stiff bearing length, b<\\>1</> = t + 0.8r + T = 30.6 mm; "
                                "O/A b<\\>1</> taken as 61.2 mm")))
        << bearings.PrintLines.join(QLatin1Char('\n')).toStdString();
    beam.section = section.get();
}

TEST_F(BearingsTest, ReinforcedPadstoneLowerThanItsProjection)
{
    padstone(1, 900, 100, 300, false);
    bearings.Redo();
    EXPECT_EQ(bearings.Data.UsedHt[0], 300);
    EXPECT_TRUE(printHas(QStringLiteral(
        "N.B. Padstone height is less than projection (430mm): reinforcement required - not checked")));
    // The check left undone is told to the beam (which is flagged for it).
    EXPECT_TRUE(bearings.fReinforcementUnchecked[0]);
    EXPECT_FALSE(bearings.fReinforcementUnchecked[1]);
    padstone(1, 900, 100, 450, false);
    bearings.Redo();
    EXPECT_FALSE(bearings.fReinforcementUnchecked[0]);
}

// A padstone height not given (0, as "Recalc" leaves it) is proposed as the length is, reinforced
// or not: the beam of PadstoneSizedForTheMasonry, c = 429.68 mm, gives 25 x ceil(429.68/25) = 450
// mm (hand calculation), and no reinforcement note; a height given stays as given.
TEST_F(BearingsTest, PadstoneHeightNotGivenIsProposed)
{
    for (const bool unreinforced : {true, false}) {
        SCOPED_TRACE(unreinforced ? "unreinforced" : "reinforced");
        bearings.PrintLines.clear();
        padstone(1, 440, 100, 0, unreinforced);
        bearings.Redo();
        EXPECT_EQ(bearings.Data.UsedLen[0], 900);
        EXPECT_EQ(bearings.Data.UsedHt[0], 450);
        EXPECT_FALSE(bearings.fReinforcementUnchecked[0]);
        EXPECT_FALSE(
            bearings.PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("reinforcement required")));
        EXPECT_EQ(bearings.BearDesc(1), QStringLiteral("900 x 100 x 450 mm Padstone "));
    }
}

// Sizes typed below the least each check takes are taken at the least that passes, and said with
// both: the record keeps what was typed (it is what is saved), so a second calculation, or one for
// other loads, starts again from the typed sizes. By hand (305x165x40 UB, b1 = 40.64 mm):
// - 26 kN on 100 mm of 0.7 N/mm2 needs 26000/70 = 371.4 mm -> 400 mm; c = (400 - 40.64)/2 =
//   179.7 mm -> an unreinforced padstone 200 mm high;
// - 60 kN on 215 mm of 0.8171 N/mm2 needs 341.5 mm -> 350 mm; a plate 5 mm thick is replaced by
//   15 mm (PlateSizedForTheMasonryAndBending);
// - 10 kN needs 10000/70 = 142.9 mm: a length of 100 mm is taken at the beam's width, 165 mm.
TEST_F(BearingsTest, TypedSizesBelowTheLeastAreSaidWithBoth)
{
    beam.worst1 = 26.0f;
    padstone(1, 300, 100, 0, true);
    for (int run = 0; run < 2; ++run) {
        bearings.Redo();
        EXPECT_EQ(bearings.Data.BearLen[0], 300);
        EXPECT_EQ(bearings.Data.BearHt[0], 0);
        EXPECT_EQ(bearings.BearDesc(1), QStringLiteral("400 x 100 x 200 mm Padstone "));
        EXPECT_EQ(
            bearings.Data.SizeNotes[0],
            (QStringList{QStringLiteral("Length: typed 300 mm, 400 mm used: the least the masonry takes"),
                         QStringLiteral("Padstone height: typed 0 mm, 200 mm used: the least that spreads "
                                        "the load at 45 degrees over the projection (180 mm)")}));
        EXPECT_TRUE(bearings.DispLines.contains(bearings.Data.SizeNotes[0].at(0)));
        EXPECT_TRUE(printHas(bearings.Data.SizeNotes[0].at(1)));
    }

    // A plate typed 300 x 5.
    beam.worst1 = std::nanf("");
    plate(1, 300, 215, 5, QString::fromLatin1(kDefaultMasonryCode));
    bearings.Redo();
    EXPECT_EQ(bearings.BearDesc(1), QStringLiteral("350 x 215 x 15 mm S275 bearing plate"));
    EXPECT_EQ(
        bearings.Data.SizeNotes[0],
        (QStringList{QStringLiteral("Length: typed 300 mm, 350 mm used: the least the masonry takes"),
                     QStringLiteral("Plate thickness: typed 5 mm, 15 mm used: the least standard thickness "
                                    "that carries the plate's bending")}));
    EXPECT_EQ(bearings.Data.BearLen[0], 300);
    EXPECT_EQ(bearings.Data.BearHt[0], 5);

    // Shorter than the beam is wide: one member, then two side by side (2 x 165 mm).
    beam.worst1 = 10.0f;
    padstone(1, 100, 100, 300, false);
    bearings.Redo();
    EXPECT_EQ(bearings.Data.SizeNotes[0],
              QStringList{QStringLiteral("Length: typed 100 mm, 165 mm used: the width of the beam")});
    beam.members = 2;
    bearings.Redo();
    EXPECT_EQ(
        bearings.Data.SizeNotes[0],
        QStringList{QStringLiteral("Length: typed 100 mm, 330 mm used: the overall width of the members")});
    beam.members = 1;

    // Sizes that suffice as typed: nothing said.
    padstone(1, 450, 100, 300, false);
    bearings.Redo();
    EXPECT_TRUE(bearings.Data.SizeNotes[0].isEmpty());
    EXPECT_EQ(bearings.BearDesc(1), QStringLiteral("450 x 100 x 300 mm Padstone "));
}

// A padstone height left to the program (0) follows the loads: the height worked out for one load
// is not kept as if typed (it stayed at 75 mm for a heavier load, "reinforcement required - not
// checked" beside a projection of 184 mm, the beam not flagged). By hand: 10 kN on 100 mm of 0.7
// N/mm2 takes the beam's width, 165 mm: c = (165 - 40.64)/2 = 62.2 mm -> 75 mm; 60 kN needs 900 mm:
// c = 429.7 mm -> 450 mm.
TEST_F(BearingsTest, PadstoneHeightLeftToTheProgramFollowsTheLoads)
{
    for (const bool unreinforced : {false, true}) {
        SCOPED_TRACE(unreinforced ? "unreinforced" : "reinforced");
        padstone(1, 0, 100, 0, unreinforced);
        beam.worst1 = 10.0f;
        bearings.Redo();
        EXPECT_EQ(bearings.Data.UsedLen[0], 165);
        EXPECT_EQ(bearings.Data.UsedHt[0], 75);
        beam.worst1 = std::nanf("");
        bearings.Redo();
        EXPECT_EQ(bearings.Data.UsedLen[0], 900);
        EXPECT_EQ(bearings.Data.UsedHt[0], 450);
        EXPECT_FALSE(bearings.fReinforcementUnchecked[0]);
        EXPECT_EQ(bearings.Data.BearHt[0], 0);
    }
}

// Where no size within the program's limits passes, the end is not designed: the sheet gives the
// size needed and the limit, and shows no layout. By hand: 150 kN on 25 mm of 0.7 N/mm2 needs
// 150000/(25 x 0.7) = 8571 mm, longer than 5000 mm.
TEST_F(BearingsTest, NoLengthWithinTheLimitIsNotALayout)
{
    beam.worst1 = 150.0f;
    padstone(1, 0, 25, 0, true);
    plate(2, 0, 25, 0);
    beam.worst2 = 150.0f;
    bearings.Redo();
    EXPECT_FALSE(bearings.fOK);
    EXPECT_EQ(bearings.BearDesc(1), QStringLiteral("Padstone - not designed"));
    EXPECT_EQ(bearings.BearDesc(2), QStringLiteral("S275 bearing plate - not designed"));
    EXPECT_TRUE(printHas(tag(5) + QStringLiteral("<e>R1: Padstone - not designed")));
    EXPECT_TRUE(
        printHas(QStringLiteral("Required bearing length = 150.00 x 1000/(25 x 0.700) = 8571 mm: longer "
                                "than the longest bearing taken (5000 mm) - not designed <e>FAIL<->")))
        << qPrintable(bearings.PrintLines.join(u'\n'));
    EXPECT_TRUE(bearings.Data.SizeNotes[0].isEmpty());
    EXPECT_EQ(bearings.SummaryLine(1),
              QStringLiteral("padstone not designed: no size within the program's limits"));
    EXPECT_EQ(bearings.Data.BearLen[0], 0);
}

// A plate is laid out in the standard thicknesses within BS 5950-1 Table 9 (5 to 50 mm, then 10 mm
// steps to 150 mm); one that needs more, or is typed thicker, has no design strength there and is
// not designed, saying why (before: any whole millimetre above 50 mm, and p_y = 225 past 150 mm).
// By hand, 305x165x40 UB (b1 = 40.64 mm), plates 215 wide on typed masonry of 0.7 N/mm2, sized from
// 0: length = least of 1000 F/(215 x 0.7) on the 50 mm steps above 230 mm; f = 1000 F/(L x 215);
// c = (L - 40.64)/2; m = f c^2/2; T the least standard thickness with 6 m/T^2 <= p_y(T).
//   250 kN: 1661.1 -> 1700; f = 0.6840; c = 829.68; m = 235,420; 70 mm: 288.3 > 245;
//           80 mm: 220.7 <= 245 (63 < t <= 80) -> 80 mm (the next whole mm would have been 76).
//   400 kN: 2657.8 -> 2700; f = 0.6891; c = 1329.68; m = 609,147; 120 mm: 253.8 > 225;
//           130 mm: 216.3 <= 225 (100 < t <= 150) -> 130 mm.
//   600 kN: 3986.7 -> 4000; f = 0.6977; c = 1979.68; m = 1,367,133; 150 mm: 364.6 > 225:
//           sqrt(6m/225) = 190.9 mm (printed 191), thicker than any within Table 9 -> not designed.
TEST_F(BearingsTest, PlateThicknessesStayWithinTable9)
{
    const struct {
        float load; // kN, the worst factored reaction
        int typedT; // mm
        int length; // mm laid out
        int T;      // mm; 0: not designed
    } rows[] = {
        {250.0f, 0, 1700, 80},    {400.0f, 0, 2700, 130}, {600.0f, 0, 4000, 0},
        {250.0f, 200, 1700, 0}, // typed beyond Table 9: not designed, even though it would carry
        {250.0f, 150, 1700, 150},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.load) + " kN, typed " + std::to_string(r.typedT) + " mm");
        beam.worst1 = r.load;
        plate(1, 0, 215, r.typedT);
        bearings.Data.MasonryStress[0] = 0.7f;
        bearings.Redo();
        const TBearingData& d = bearings.Data;
        EXPECT_EQ(d.NotDesigned[0], r.T == 0);
        EXPECT_EQ(bearings.fOK, r.T != 0);
        if (r.T != 0) {
            EXPECT_EQ(d.UsedLen[0], r.length);
            EXPECT_EQ(d.UsedHt[0], r.T);
            EXPECT_LE(r.T, 150);
            continue;
        }
        EXPECT_EQ(bearings.BearDesc(1), QStringLiteral("S275 bearing plate - not designed"));
        const QString all = bearings.PrintLines.join(u'\n');
        EXPECT_TRUE(
            all.contains(QStringLiteral("the thickest BS 5950-1 Table 9 gives a design strength for")))
            << qPrintable(all);
        if (r.typedT > 0) {
            EXPECT_TRUE(all.contains(QStringLiteral("Bearing plate thickness 200 mm: thicker than 150 mm")))
                << qPrintable(all);
        } else {
            EXPECT_TRUE(all.contains(
                QStringLiteral("= 191 mm: thicker than the thickest bearing plate taken (150 mm")))
                << qPrintable(all);
        }
    }
}

// The limit line shows which side of 5000 mm the length needed lies on, with the digits that show
// it. By hand, 100 mm wide on 0.7 N/mm2: 350.021 kN needs 350021/70 = 5000.3 mm ("5000" before,
// beside "(5000 mm)"); 350 kN needs 5000 mm to the float the check compares (its stress at 5000 mm,
// 0.7, is within the strength) and is laid out at 5000 mm.
TEST_F(BearingsTest, TheLimitLineSaysWhichSideOfTheLimit)
{
    beam.worst1 = 350.021f;
    padstone(1, 0, 100, 0, true);
    bearings.Data.MasonryStress[0] = 0.7f;
    bearings.Redo();
    EXPECT_FALSE(bearings.fOK);
    EXPECT_TRUE(printHas(QStringLiteral("Required bearing length = 350.02 x 1000/(100 x 0.700) = 5000.3 mm: "
                                        "longer than the longest bearing taken (5000 mm) - not designed "
                                        "<e>FAIL<->")))
        << qPrintable(bearings.PrintLines.join(u'\n'));
    // The reaction prints as the limit line works it.
    EXPECT_TRUE(printHas(QStringLiteral("Worst case factored reaction = 350.02 kN")));

    beam.worst1 = 350.0f;
    padstone(1, 0, 100, 0, true);
    bearings.Redo();
    EXPECT_TRUE(bearings.fOK);
    EXPECT_EQ(bearings.Data.UsedLen[0], 5000);
}

// One value prints alike wherever it stands: the reaction in its own line and in the total, the
// total in its line and in the stress worked from it. By hand: 1.4 x 30 + 1.6 x 24.075 = 80.52 kN;
// additional 10 x 1.4 + 5 x 1.6 = 22.00 kN; total 102.52 kN. Where the stress needs the total to a
// tenth (102.52 x 1000/(1500 x 100) = 0.6835 prints 0.68, but 103 x 1000/150000 = 0.687 would print
// 0.69), the total line gives it to a tenth too: "80.5 + 22.00 = 102.5 kN" and "102.5 x 1000/..."
// (before: "80.52 + 22.00 = 103 kN" then "102.5 x 1000/...", and "80.5" in the reaction's own line).
// A reaction taken from another pattern that the formula 1.4 D + 1.6 L does not give (11.68 from
// 1.4 x 4.99408 + 1.6 x 2.92466 = 11.6712) is printed as the worst case's, not as that formula's.
TEST_F(BearingsTest, OneValuePrintsAlikeInEveryLine)
{
    const struct {
        float dead, live, worst; // kN; worst NaN: 1.4 dead + 1.6 live
        int len;                 // mm typed
        float fm;                // N/mm2
    } rows[] = {
        {30.0f, 24.075f, std::nanf(""), 1250, 0.9f}, {30.0f, 24.075f, std::nanf(""), 215, 0.7f},
        {30.0f, 24.075f, std::nanf(""), 2000, 0.3f}, {4.99408f, 2.92466f, 11.68f, 440, 0.7f},
        {123.4f, 56.7f, std::nanf(""), 1100, 1.2f},
    };
    // The line that starts with `start`: its first figure, and the figure after its last " = ".
    const auto lineOf = [this](const QString& start) {
        for (const QString& l : bearings.PrintLines)
            if (l.startsWith(start))
                return l;
        return QString();
    };
    const auto first = [&](const QString& start) {
        return lineOf(start).mid(start.size()).section(QLatin1Char(' '), 0, 0);
    };
    const auto last = [&](const QString& start) {
        return lineOf(start).section(QStringLiteral(" = "), -1).section(QLatin1Char(' '), 0, 0);
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.dead) + " + " + std::to_string(r.live) + ", " + std::to_string(r.len));
        beam.dead1 = r.dead;
        beam.live1 = r.live;
        beam.worst1 = r.worst;
        padstone(1, r.len, 100, 500, true);
        bearings.Data.MasonryStress[0] = r.fm;
        bearings.Data.IncAddLoad[0] = true;
        bearings.Data.AddLoadDesc[0] = QStringLiteral("Wall");
        bearings.Data.AddLoadDeadXP[0] = QStringLiteral("10");
        bearings.Data.AddLoadLiveXP[0] = QStringLiteral("5");
        bearings.Redo();
        const QString all = bearings.PrintLines.join(u'\n');
        const bool worst = !std::isnan(r.worst);
        const QString reaction = last(worst ? QStringLiteral("Worst case factored reaction = ")
                                            : QStringLiteral("Factored reaction = "));
        const QString totalLine = QStringLiteral("Total factored load on bearing = ");
        ASSERT_FALSE(reaction.isEmpty()) << qPrintable(all);
        EXPECT_EQ(reaction, first(totalLine)) << qPrintable(all);
        // The total at the end of its line and at the head of the stress worked from it.
        ASSERT_FALSE(last(totalLine).isEmpty()) << qPrintable(all);
        EXPECT_EQ(last(totalLine), first(QStringLiteral("Factored stress under padstone = ")))
            << qPrintable(all);
        if (worst) {
            EXPECT_FALSE(all.contains(QStringLiteral("1.4 x 4.99"))) << qPrintable(all);
        }
    }
}

// A length the program lays out passes the stress check it then makes: the needed length just
// above a step (by two parts in a million) is taken at the next step, never rounded down to the
// step it misses. Before, the needed length was rounded to the nearest millimetre and then to its
// step, which kept the step itself: "1700 x 215 x 850 mm Padstone ... = 0.685003 N/mm2 FAIL"
// against 0.685 (all 11 bearing failures of 300 generated projects were such).
//
// Rows, each for every step of RoundUpTo25 from 175 to 2000 mm (the 305x165x40 UB is 165 mm wide),
// a padstone and a plate, both sized from 0. By hand (BS 5628-1:2005 Table 2a, Table 4 gamma_m,
// 27.3 bearing classes):
// - typed 0.685 N/mm2, width 215: at the 1700 mm step the load is 0.685 x 215 x 1700.0034 / 1000 =
//   250.368 kN; needed 250368 / (215 x 0.685) = 1700.003 mm -> 1701 -> the next step, 1750 mm;
//   stress 250368 / (1750 x 215) = 0.665 N/mm2 <= 0.685 OK.
// - code 20000_7.00_000: bricks of 7 N/mm2 in mortar (iii), fk = 2.5 + (7 - 5)/(10 - 5) x
//   (3.4 - 2.5) = 2.86, / 3.5 = 0.8171 N/mm2; width 100, step 400: needed 400.0008 -> 450 mm
//   (from 230 mm up the steps are 50 mm); stress 32.686 / (450 x 100) x 1000 = 0.726 OK.
// - code 20100_10.0_000: 10 N/mm2 bricks, mortar (iii), fk = 3.4, Class 1 bearing x 1.25 = 4.25,
//   / 3.5 = 1.2143 N/mm2; width 100, step 200: needed 200.0004 -> 225 mm (25 mm steps below 230);
//   stress 24.286 x 1000 / (225 x 100) = 1.079 OK.
// - code 20211_15.0_000: 15 N/mm2 bricks, mortar (iii), fk = 4.3, Class 2 bearing x 1.5 = 6.45,
//   special construction and manufacture 2.5: 2.58 N/mm2; width 215, step 250: needed 250.0005 ->
//   300 mm; stress 138.675 x 1000 / (300 x 215) = 2.150 OK.
TEST_F(BearingsTest, LaidOutLengthPassesItsStressCheckAtEveryStep)
{
    struct Row {
        const char* code; // masonry code, or null for the strength typed
        float typed;      // N/mm2, when no code
        int width;        // mm
        float fm;         // the local design strength by hand, N/mm2
    } const rows[] = {
        {nullptr, 0.685f, 215, 0.685f},
        {"20000_7.00_000", 0, 100, 0.8171f},
        {"20100_10.0_000", 0, 100, 1.2143f},
        {"20211_15.0_000", 0, 215, 2.58f},
    };
    // The stress as the program works it out and compares it (single precision).
    const auto stressOf = [](float load, int len, int wid) {
        return static_cast<float>(static_cast<double>(load) * 1000.0 / (static_cast<double>(len) * wid));
    };
    for (const Row& r : rows) {
        const QString code = r.code ? QString::fromLatin1(r.code) : QString();
        const float fm = r.code ? LocalDesignStrength(code) : r.typed;
        ASSERT_NEAR(fm, r.fm, 0.0001f) << r.code;
        for (int step = 175; step <= 2000; step += 25) {
            SCOPED_TRACE(QStringLiteral("%1 at %2 mm")
                             .arg(code.isEmpty() ? QStringLiteral("typed") : code)
                             .arg(step)
                             .toStdString());
            const float load =
                static_cast<float>(static_cast<double>(fm) * r.width * step * (1.0 + 2e-6) / 1000.0);
            // The step itself does not take the load: the length needed is just above it.
            ASSERT_GT(stressOf(load, step, r.width), fm);
            const int expected = RoundUpTo25(step + 1);
            beam.worst1 = load;
            for (const bool isPlate : {false, true}) {
                isPlate ? plate(1, 0, r.width, 0, code) : padstone(1, 0, r.width, 0, true, code);
                bearings.Data.MasonryStress[0] = fm;
                bearings.Redo();
                const TBearingData& d = bearings.Data;
                // A plate whose bending even 150 mm does not carry (6 m/150^2 > 225, BS 5950-1 Table
                // 9's thickest) is not designed, saying why: strong masonry under long plates.
                if (isPlate) {
                    const float f = stressOf(load, expected, r.width);
                    const float c = (static_cast<float>(expected) - 40.64f) / 2.0f;
                    const double m = static_cast<double>(f) * c * c / 2.0;
                    if (6.0 * m / (150.0 * 150.0) > 225.0 * (1 + 1e-5)) {
                        EXPECT_TRUE(d.NotDesigned[0]);
                        EXPECT_FALSE(bearings.fOK);
                        EXPECT_TRUE(bearings.PrintLines.join(u'\n').contains(
                            QStringLiteral(": thicker than the thickest bearing plate taken (150 mm")));
                        continue;
                    }
                }
                EXPECT_EQ(d.ReqdLen[0], step + 1);
                EXPECT_EQ(d.UsedLen[0], expected) << (isPlate ? "plate" : "padstone");
                EXPECT_LE(stressOf(load, d.UsedLen[0], r.width), fm);
                EXPECT_TRUE(bearings.fOK);
                const QString stressLine =
                    (isPlate ? tag(3) + QStringLiteral("Factored stress under plate = ")
                             : QStringLiteral("Factored stress under padstone = "));
                const auto line = std::find_if(bearings.PrintLines.begin(), bearings.PrintLines.end(),
                                               [&](const QString& l) { return l.startsWith(stressLine); });
                ASSERT_NE(line, bearings.PrintLines.end());
                EXPECT_TRUE(line->endsWith(QStringLiteral(" OK"))) << qPrintable(*line);
                EXPECT_TRUE(
                    d.SizeNotes[0].contains(QStringLiteral("Length: typed 0 mm, %1 mm used: the least the "
                                                           "masonry takes")
                                                .arg(expected)))
                    << qPrintable(d.SizeNotes[0].join(u'|'));
                if (isPlate) {
                    // The plate: the least standard thickness whose bending stress 6m/T^2 is within
                    // its design strength, m = f c^2 / 2 (by hand from the printed figures' values).
                    const float f = stressOf(load, d.UsedLen[0], r.width);
                    const float c = (static_cast<float>(d.UsedLen[0]) - 40.64f) / 2.0f;
                    const double m = static_cast<double>(f) * c * c / 2.0;
                    const int T = d.UsedHt[0];
                    EXPECT_LE(6.0 * m / (double(T) * T), SteelFy(TStlGrade::S275, float(T)) * (1 + 1e-5));
                    // The standard thicknesses: 5 to 50 mm, then 10 mm steps to 150 mm (the
                    // thickest BS 5950-1 Table 9 gives p_y for).
                    static constexpr int kPlates[] = {5,  6,  8,  10, 15,  20,  25,  30,  40,  50,
                                                      60, 70, 80, 90, 100, 110, 120, 130, 140, 150};
                    const auto* at = std::find(std::begin(kPlates), std::end(kPlates), T);
                    ASSERT_TRUE(at != std::end(kPlates)) << T;
                    const int thinner = at == std::begin(kPlates) ? 0 : *(at - 1);
                    if (thinner > 0) {
                        EXPECT_GT(6.0 * m / (double(thinner) * thinner),
                                  SteelFy(TStlGrade::S275, float(thinner)) * (1 - 1e-5))
                            << T;
                    }
                }
            }
        }
    }
}

} // namespace
} // namespace vt
