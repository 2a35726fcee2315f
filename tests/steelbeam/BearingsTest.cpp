#include "BearingsFixture.h"

#include "loads/ReactionSource.h"
#include "project/ProjectReader.h"
#include "steelbeam/Bearings.h"
#include "steelbeam/Masonry.h"

#include <algorithm>
#include <cmath>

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
    // 0.7 N/mm2: required length 60000/(100 x 0.7) = 857 mm -> 900 mm; stress 60000/(900 x 100) =
    // 0.67 N/mm2; b1 = t + 1.6r + 2T = 6 + 14.24 + 20.4 = 40.64 mm; c = (900 - 40.64)/2 = 429.68 mm;
    // an unreinforced padstone needs 25 x ceil(429.68/25) = 450 mm.
    padstone(1, 440, 100, 0, true);
    bearings.Redo();
    const TBearingData& d = bearings.Data;
    EXPECT_EQ(d.ReqdLen[0], 857);
    EXPECT_EQ(d.BearLen[0], 900);
    EXPECT_NEAR(d.ReqdThk[0], 429.68f, 0.005f);
    EXPECT_EQ(d.BearHt[0], 450);
    EXPECT_FLOAT_EQ(d.FactReact[0], 60.0f);
    EXPECT_FLOAT_EQ(d.UFReact[0], 40.0f);
    EXPECT_EQ(d.MinLen, 165);
    EXPECT_TRUE(bearings.fOK);
    EXPECT_TRUE(printHas(
        QStringLiteral("Factored stress under padstone = 60.0 x 1000/(900 x 100) = 0.67 N/mm<2> OK")));
    EXPECT_TRUE(printHas(QStringLiteral("Factored reaction = 1.4 x 20.00 + 1.6 x 20.00 = 60.0 kN")));
    // The strength with the digits of the stress it is checked against.
    EXPECT_TRUE(printHas(
        QStringLiteral("Local design strength of masonry (factored) = 0.70 N/mm<2> (User-entered value)")));
    EXPECT_TRUE(printHas(
        QStringLiteral("305 x 165 x 40 UB stiff bearing length, b<\\>1</> = t + 1.6r + 2T = 40.6 mm")));
    EXPECT_TRUE(printHas(tag(5) + QStringLiteral("<e>R1: 900 x 100 x 450 mm Padstone ")));
    // Summary lines are made before the design, the heads after it.
    EXPECT_EQ(bearings.SummaryLine(1), QStringLiteral("440 x 100 mm padstone"));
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
    EXPECT_EQ(d.BearLen[0], 350);
    EXPECT_NEAR(d.MasonryStress[0], 0.8171f, 0.0001f);
    EXPECT_NEAR(d.ReqdThk[0], 14.43f, 0.01f);
    EXPECT_EQ(d.BearHt[0], 15);
    // The length first went up to the width of the beam.
    ASSERT_FALSE(prompts.shown.empty());
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Min bearing length changed from 0mm to 165mm"));
    EXPECT_TRUE(printHas(
        tag(3) + QStringLiteral("Factored stress under plate = 60.0 x 1000/(350 x 215) = 0.80 N/mm<2> OK")));
    EXPECT_TRUE(printHas(
        QStringLiteral("Bearing plate projection beyond stiff bearing length = (350-40.6)/2 = 155mm")));
    // The stress and the projection as the lines above print them would give 14.5 mm and 256 N/mm2
    // (0.80 x 155 x 77.5/37.5 = 256.3): these lines print them with the digits their results need.
    EXPECT_TRUE(printHas(
        QStringLiteral("Required plate thickness = <`>(3 x 0.797 x 154.7 x 154.7/275) = 14.4 mm: use 15mm")));
    EXPECT_TRUE(printHas(
        QStringLiteral("Factored bending stress in plate = 0.797 x 154.7 x (154.7/2)/(15 x 15/6) = 254 "
                       "N/mm<2> (p<\\>y</>=275 N/mm<2>)")));
    EXPECT_EQ(bearings.SummaryLine(1), QStringLiteral("0 mm m.s. bearing plate, size 0 x 215 mm"));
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
    EXPECT_EQ(bearings.Data.BearHt[0], 5);
    EXPECT_NEAR(bearings.Data.ReqdThk[0], 3.44f, 0.02f);
}

// The stress under a bearing against the masonry strength, either side of it: never taken as equal
// to it when near it (a stress 0.0004 N/mm2 above 0.7 fails, and the beam with it), both printed
// with the same digits, as many as tell them apart. By hand: the stress is the load x 1000/(200 x
// 100); the required length load x 1000/(100 x strength) rounds to 200 mm, so the padstone keeps
// its 200 mm.
TEST_F(BearingsTest, StressVerdictAndFailure)
{
    struct Case {
        float load, strength; // kN, N/mm2
        const char* stress;   // the stress line
        const char* typed;    // the strength as printed
        bool ok;
    } const cases[] = {
        // 13992/20000 = 0.6996 < 0.7 (13.99 x 1000/20000 would give 0.6995).
        {13.992f, 0.7f, "13.992 x 1000/(200 x 100) = 0.6996 N/mm<2> OK", "0.7000", true},
        // 14008/20000 = 0.7004 > 0.7: no longer taken as 0.7.
        {14.008f, 0.7f, "14.008 x 1000/(200 x 100) = 0.7004 N/mm<2> <e>FAIL<->", "0.7000", false},
        // 14028/20000 = 0.7014 > 0.7.
        {14.028f, 0.7f, "14.028 x 1000/(200 x 100) = 0.701 N/mm<2> <e>FAIL<->", "0.700", false},
        // A strength typed to three decimals: 0.7014 < 0.702, printed to three as typed.
        {14.028f, 0.702f, "14.028 x 1000/(200 x 100) = 0.701 N/mm<2> OK", "0.702", true},
        // 0.7014 against 0.701: the fourth decimal tells them apart.
        {14.028f, 0.701f, "14.028 x 1000/(200 x 100) = 0.7014 N/mm<2> <e>FAIL<->", "0.7010", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stress);
        beam.worst1 = c.load;
        padstone(1, 200, 100, 300, false);
        bearings.Data.MasonryStress[0] = c.strength;
        bearings.Redo();
        EXPECT_EQ(bearings.Data.BearLen[0], 200);
        EXPECT_TRUE(
            printHas(QStringLiteral("Factored stress under padstone = ") + QString::fromLatin1(c.stress)))
            << bearings.PrintLines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(printHas(QStringLiteral("Local design strength of masonry (factored) = ") +
                             QString::fromLatin1(c.typed) + QStringLiteral(" N/mm<2> (User-entered value)")))
            << bearings.PrintLines.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(bearings.fOK, c.ok);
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
        EXPECT_EQ(bearings.Data.BearLen[0], c.length) << c.load;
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
    EXPECT_TRUE(printHas(QStringLiteral("Worst case factored reaction = 33.7 kN")));
    EXPECT_TRUE(printHas(tag(5) + QStringLiteral("<h><c>- Bearings -")));
    EXPECT_EQ(bearings.Data.ReqdLen[0], 482); // 33730/70 = 481.9

    // Equal within 0.005 kN: the split form.
    beam.worst1 = 1.4f * 13.3333f + 1.6f * 8.0f + 0.004f;
    bearings.Redo();
    EXPECT_TRUE(printHas(QStringLiteral("Factored reaction = 1.4 x 13.33 + 1.6 x 8.00 = 31.5 kN")));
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
    // A reference without its duration takes the dead reaction in a dead load, and says so.
    EXPECT_TRUE(
        printHas(QStringLiteral("Additional load on bearing: Wall: Dead: 50.0 kN   Live: 0.00 kN  (#3R1: "
                                "no D or L given, taken as #3R1D, the dead reaction of item 3 (the "
                                "load's duration))")));
    EXPECT_TRUE(printHas(QStringLiteral("Factored additional load = 50.0 x 1.4 + 0.00 x 1.6 = 70.00 kN")));
    EXPECT_TRUE(printHas(QStringLiteral("Total factored load on bearing = 60.00 + 70.00 = 130 kN")));
    // 130000/(100 x 0.7) = 1857 mm -> 1900 mm
    EXPECT_EQ(bearings.Data.BearLen[0], 1900);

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

    // R in the wrong place: not a reference; marked (kept whole) without a message, the beam
    // failing names it.
    bearings.Data.AddLoadLiveXP[0] = QStringLiteral("#R1");
    bearings.Redo();
    EXPECT_EQ(bearings.Data.AddLoadLiveXP[0], QStringLiteral("?#R1"));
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
        "Factored additional load = 6.80 + 10.0 x 1.6 = 22.80 kN  (dead #3R1D: factored as item 3 takes it = "
        "1.4 x 12.00 - 1.0 x 10.00 = 6.80 kN: its dead load beyond the other support, which lifts this one, "
        "at 1.0)")))
        << qPrintable(bearings.PrintLines.join(QLatin1Char('\n')));
    EXPECT_TRUE(printHas(QStringLiteral("Total factored load on bearing = 60.00 + 22.80 = 82.8 kN")));

    bearings.Data.AddLoadDeadXP[0] = QStringLiteral("#3R1L");
    bearings.Redo();
    EXPECT_EQ(bearings.Data.AddLoadDeadXP[0], QStringLiteral("#3R1L"));
    EXPECT_EQ(bearings.Data.AddLoadDead[0], 0.0f);
}

TEST_F(BearingsTest, InputCorrections)
{
    padstone(1, 440, 20, 0, true);
    bearings.Data.MasonryStress[0] = 0.0f;
    bearings.Redo();
    EXPECT_EQ(bearings.Data.BearWid[0], 100);
    EXPECT_FLOAT_EQ(bearings.Data.MasonryStress[0], 0.7f);
    ASSERT_EQ(count(RecordingPrompts::Shown::Flash), 2);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Bearing width changed from 20mm to 100mm"));
    EXPECT_EQ(prompts.shown[1].title,
              QStringLiteral("Bearing masonry strength changed from 0.00N/mm\u00B2 to 0.7N/mm\u00B2"));
}

TEST_F(BearingsTest, SpanZeroLeavesOnlyAUserDefinedR1)
{
    beam.span = 0.0f;
    padstone(1, 440, 100, 0, true);
    plate(2, 440, 100, 10);
    bearings.Data.DetailLines(2) << QStringLiteral("note");
    bearings.Redo();
    EXPECT_EQ(bearings.Data.BTyp[0], kBearNone);
    EXPECT_EQ(bearings.Data.BTyp[1], kBearNone);
    EXPECT_TRUE(bearings.Data.DetailLinesOrEmpty(2).isEmpty());
    EXPECT_TRUE(bearings.PrintLines.isEmpty());
    EXPECT_TRUE(bearings.SummaryLine(1).isEmpty());
    EXPECT_TRUE(bearings.SummaryLine(2).isEmpty());

    bearings.Data.BTyp[0] = kBearUser;
    bearings.Data.DetailLines(1) << QStringLiteral("Cantilever built in to wall");
    bearings.Redo();
    EXPECT_EQ(bearings.Data.BTyp[0], kBearUser);
    EXPECT_TRUE(bearings.DispLines.contains(tag(4) + QStringLiteral("<e>R1: User-defined")));
    EXPECT_EQ(bearings.SummaryLine(1), QStringLiteral("Cantilever built in to wall"));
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
    EXPECT_TRUE(bearings.DispLines.contains(QStringLiteral("Masonry code 40000_7.00_000 is not valid")));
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
    EXPECT_EQ(bearings.Data.BearHt[0], 300);
    EXPECT_TRUE(printHas(QStringLiteral(
        "N.B. Padstone height is less than projection (430mm): reinforcement required - not checked")));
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
        EXPECT_EQ(bearings.Data.BearLen[0], 900);
        EXPECT_EQ(bearings.Data.BearHt[0], 450);
        EXPECT_FALSE(
            bearings.PrintLines.join(QLatin1Char('\n')).contains(QStringLiteral("reinforcement required")));
        EXPECT_EQ(bearings.BearDesc(1), QStringLiteral("900 x 100 x 450 mm Padstone "));
    }
}

} // namespace
} // namespace vt
