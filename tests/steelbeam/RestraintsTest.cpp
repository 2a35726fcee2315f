// Restraint conditions of BS 5950-1:2000 Table 13, the tidy-up of entered restraint positions,
// segment effective lengths (Table 13, 4.3.5.2) and the equivalent uniform moment factor mLT
// (Table 18), each row checked by hand from the clause it names.

#include "SteelTestSupport.h"

#include "core/Evaluator.h"
#include "core/NumberLocale.h"
#include "steelbeam/RestraintTable.h"

#include <stdexcept>

namespace vt
{
namespace
{

using test::RecordingPrompts;

TEST(RestraintTableTest, ConditionTextsOfTable13)
{
    EXPECT_EQ(EndRestraintText(1, false, false),
              QStringLiteral(
                  "Compression flange laterally restrained. Nominal torsional restraint. Both flanges fully "
                  "restrained against rotation on plan (0.7L)"));
    EXPECT_EQ(EndRestraintText(7, false, true),
              QStringLiteral(
                  "Compression flange laterally unrestrained; both flanges free to rotate on plan. Partial "
                  "torsional restraint by dead bearing of bottom flange to support (1.4L+2D)"));
    // A code outside 1..7 reads as E.
    const QString e =
        QStringLiteral("Compression flange laterally restrained. Nominal torsional restraint. Both "
                       "flanges free to rotate on plan (1.0L)");
    EXPECT_EQ(EndRestraintText(9, true, false), QStringLiteral("E: ") + e);
    EXPECT_EQ(EndRestraintText(0, false, false), e);
    EXPECT_EQ(EndRestraintText(6, true, true).left(3), QStringLiteral("F: "));
    EXPECT_TRUE(EndRestraintText(6, true, true)
                    .endsWith(QStringLiteral("fixing of bottom flange to support (1.2L+2D)")));

    // Table 13 factors, normal and destabilising.
    const char* normal[] = {"?", "0.7L", "0.75L", "0.8L", "0.85L", "1.0L", "1.0L+2D", "1.2L+2D"};
    const char* destab[] = {"?", "0.85L", "0.9L", "0.95L", "1.0L", "1.2L", "1.2L+2D", "1.4L+2D"};
    for (int code = 0; code < kRestraintCodeCount; ++code) {
        EXPECT_EQ(RestraintFactorText(code, false), QLatin1String(normal[code])) << code;
        EXPECT_EQ(RestraintFactorText(code, true), QLatin1String(destab[code])) << code;
        EXPECT_EQ(RestraintCodeFromLetter(RestraintCodeLetter(code)), code == 0 ? 0 : code) << code;
    }
    EXPECT_EQ(RestraintCodeFromLetter(QChar(u'@')), 0);
    EXPECT_EQ(RestraintCodeFromLetter(QChar(u'G')), 7);
    EXPECT_EQ(RestraintCodeFromLetter(QChar(u'H')), 0);
}

// ---- tidy-up of the entered positions --------------------------------------------------------------

struct TidyCase {
    const char* source;
    TRestraintConditions cond;
    std::array<const char*, 5> texts;
    std::vector<float> restraints; // surviving positions, ascending
    std::vector<const char*> keptTexts;
    TRestraintConditions condAfter;
};

class TidyRestraints : public ::testing::TestWithParam<TidyCase>
{
};

TEST_P(TidyRestraints, PositionsInsideTheSpanSortedOnce)
{
    const TidyCase& c = GetParam();
    RecordingPrompts prompts;
    TRestraintInput in;
    in.RestCond = c.cond;
    for (int i = 0; i < 5; ++i)
        in.RestXP[static_cast<std::size_t>(i + 1)] =
            QString::fromLatin1(c.texts[static_cast<std::size_t>(i)]);
    TSpanSegments s;
    ClearLastEvalError();
    s.TidyRestraints(in, 6.0, 7);
    EXPECT_TRUE(LastEvalError().ok) << c.source; // "N/A" and empty texts read as 0 without an error
    const int n = static_cast<int>(c.restraints.size());
    ASSERT_EQ(s.NoOfRestraints, n) << c.source;
    EXPECT_EQ(s.SegCt, n + 1) << c.source;
    float last = 0;
    for (int i = 1; i <= n; ++i) {
        EXPECT_FLOAT_EQ(s.Restraint[static_cast<std::size_t>(i)],
                        c.restraints[static_cast<std::size_t>(i - 1)])
            << c.source;
        EXPECT_EQ(in.RestXP[static_cast<std::size_t>(i)],
                  QLatin1String(c.keptTexts[static_cast<std::size_t>(i - 1)]))
            << c.source;
        EXPECT_FLOAT_EQ(s.SegLen[static_cast<std::size_t>(i)],
                        s.Restraint[static_cast<std::size_t>(i)] - last);
        last = s.Restraint[static_cast<std::size_t>(i)];
    }
    EXPECT_FLOAT_EQ(s.Restraint[static_cast<std::size_t>(n + 1)], 6.0f);
    EXPECT_FLOAT_EQ(s.SegLen[static_cast<std::size_t>(n + 1)], 6.0f - last);
    EXPECT_EQ(in.RestCond, c.condAfter) << c.source;
    EXPECT_TRUE(prompts.shown.empty()) << c.source;
}

INSTANTIATE_TEST_SUITE_P(
    Positions, TidyRestraints,
    ::testing::Values(
        // 0 and -1 cleared by the evaluation, 6 (= the span) dropped: 1.5 and 3 m, three segments.
        TidyCase{"zero, negative and span positions",
                 srcSome,
                 {"1.5", "3", "0", "-1", "6"},
                 {1.5f, 3.0f},
                 {"1.5", "3"},
                 srcSome},
        // A position beyond the span is dropped also after moving down into an empty slot.
        TidyCase{"beyond the span after a gap", srcSome, {"", "7", "", "", ""}, {}, {}, srcNone},
        // Duplicates that are not neighbours go after sorting: one segment per gap.
        TidyCase{"4, 2, 4", srcSome, {"4", "2", "4", "", ""}, {2.0f, 4.0f}, {"2", "4"}, srcSome},
        TidyCase{"sorted from any order",
                 srcSome,
                 {"5", "1", "3", "2", "4"},
                 {1, 2, 3, 4, 5},
                 {"1", "2", "3", "4", "5"},
                 srcSome},
        TidyCase{"expressions evaluated",
                 srcSome,
                 {"6/4", "", "2+1", "", ""},
                 {1.5f, 3.0f},
                 {"6/4", "2+1"},
                 srcSome},
        // The editor stores "N/A" with any other choice: no restraint.
        TidyCase{"N/A texts of an unrestrained beam",
                 srcNone,
                 {"N/A", "N/A", "N/A", "N/A", "N/A"},
                 {},
                 {},
                 srcNone},
        TidyCase{"restrained at, nothing entered", srcSome, {"", "", "", "", ""}, {}, {}, srcNone}));

TEST(TidyRestraintsTest, FullRestraintErasesThePositions)
{
    RecordingPrompts prompts;
    TRestraintInput in;
    in.RestCond = srcFull;
    in.RestXP = {QString(), "1", "2", "3", "4", "5", QString()};
    TSpanSegments s;
    s.TidyRestraints(in, 6.0, 7);
    EXPECT_TRUE(s.FullyRestrained);
    EXPECT_EQ(s.NoOfRestraints, 0);
    EXPECT_EQ(s.SegCt, 1);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(in.RestXP[static_cast<std::size_t>(i)].isEmpty()) << i;
    EXPECT_EQ(in.RestCond, srcFull);
}

TEST(TidyRestraintsTest, UserLengthMissingBecomesUnrestrainedWithAWarning)
{
    RecordingPrompts prompts;
    TRestraintInput in;
    in.RestCond = srcUser;
    TSpanSegments s;
    s.TidyRestraints(in, 6.0, 3);
    EXPECT_EQ(in.RestCond, srcNone);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].text,
              QStringLiteral("Item 3 no effective length entered: changed to unrestrained"));

    // With a length the choice stands, also without positions.
    TRestraintInput user;
    user.RestCond = srcUser;
    user.UserEffLXP = QStringLiteral("1.2L");
    s.TidyRestraints(user, 6.0, 3);
    EXPECT_EQ(user.RestCond, srcUser);
    EXPECT_EQ(prompts.shown.size(), 1u);
}

// Raises from inside the evaluation of a position, as a failing service would.
class ThrowingCorrector : public ExprCorrector
{
public:
    QString correct(int, const QString&, const QString&, int) override { throw std::runtime_error("boom"); }
};

TEST(TidyRestraintsTest, OneErrorNoticeCarriesTheNestedPrefixes)
{
    RecordingPrompts prompts;
    ThrowingCorrector corrector;
    SetExprCorrector(&corrector);
    TRestraintInput in;
    in.RestCond = srcSome;
    in.RestXP[1] = QStringLiteral("2+");
    TSpanSegments s;
    const QString expected =
        QStringLiteral("Steel beam EvalParams error: Steel beam EvalRestraints error: boom");
    try {
        s.TidyRestraints(in, 6.0, 4);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), expected);
    }
    SetExprCorrector(nullptr);
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("Error"));
    EXPECT_EQ(prompts.shown[0].text, expected);
    EXPECT_EQ(prompts.shown[0].footer, QStringLiteral("Item 4"));
}

// ---- effective lengths -----------------------------------------------------------------------------

TSpanSegments Segments(TRestraintConditions cond, int r1, int r2, bool destab,
                       std::vector<const char*> positions, const char* userLength = "", double span = 6.0)
{
    TRestraintInput in;
    in.UserEffLXP = QString::fromLatin1(userLength);
    in.RestCond = cond;
    in.RSup = {0, static_cast<std::uint8_t>(r1), static_cast<std::uint8_t>(r2)};
    in.Destab = destab;
    for (std::size_t i = 0; i < positions.size(); ++i)
        in.RestXP[i + 1] = QString::fromLatin1(positions[i]);
    TSpanSegments s;
    s.TidyRestraints(in, span, 1);
    return s;
}

TEST(SegEffLengthTest, Table13WithoutIntermediateRestraints)
{
    RecordingPrompts prompts;
    // A and G, 6 m, D 453.4 mm: (0.7 x 6 + 1.2 x 6 + 2 x 0.4534)/2 = 6.1534 m.
    TSpanSegments ag = Segments(srcNone, 1, 7, false, {});
    EXPECT_NEAR(ag.SegEffLength(1, 453.4f), 6.153, 0.0005);
    EXPECT_NEAR(ag.fQASegLen[1], 6.153, 0.0005);
    // E and F, D 457.2 mm: (6 + 6 + 0.9144)/2 = 6.457 m.
    TSpanSegments ef = Segments(srcNone, 5, 6, false, {});
    EXPECT_EQ(ef.SegEffLengthText(1, 457.2f), QStringLiteral("(1.0x6.000+1.0x6.000+2*457.20/1000)/2"));
    EXPECT_NEAR(ef.SegEffLength(1, 457.2f), 6.457, 0.0005);
    // A code 0 reads as E: (1.0L + 1.0L)/2.
    TSpanSegments unknown = Segments(srcNone, 0, 0, false, {});
    EXPECT_NEAR(unknown.SegEffLength(1, 300.0f), 6.0, 1e-5);
    // An entered length: "L" is the span.
    TSpanSegments user = Segments(srcUser, 5, 5, false, {}, "1.2L");
    EXPECT_EQ(user.SegEffLengthText(1, 300.0f), QStringLiteral("1.2x6.000"));
    EXPECT_NEAR(user.SegEffLength(1, 300.0f), 7.2, 1e-5);
    EXPECT_EQ(Segments(srcUser, 5, 5, false, {}, "L").SegEffLengthText(1, 300.0f), QStringLiteral("6.000"));
}

struct SegLeCase {
    const char* source;
    int r1, r2;
    bool destab;
    std::array<float, 3> le;
};

class SegEffLengthSegments : public ::testing::TestWithParam<SegLeCase>
{
};

TEST_P(SegEffLengthSegments, EndSegmentsTakeTheMeanOfTheirSupportAndRestraint)
{
    const SegLeCase& c = GetParam();
    RecordingPrompts prompts;
    TSpanSegments s = Segments(srcSome, c.r1, c.r2, c.destab, {"4", "2", "4"});
    ASSERT_EQ(s.SegCt, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(s.SegLen[static_cast<std::size_t>(i)], 2.0f);
        EXPECT_NEAR(s.SegEffLength(i, 453.4f), c.le[static_cast<std::size_t>(i - 1)], 0.0005)
            << c.source << " " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Table13, SegEffLengthSegments,
                         ::testing::Values(
                             // (0.7 x 2 + 2)/2 = 1.70; inner 2.00; (1.0 x 2 + 2)/2 = 2.00.
                             SegLeCase{"A at R1, E at R2, normal loads", 1, 5, false, {1.70f, 2.00f, 2.00f}},
                             // 4.3.5.2 destabilising: (0.85 x 2 + 1.2 x 2)/2 = 2.05; inner 1.2 x 2 = 2.40;
                             // (1.2 x 2 + 2.4)/2 = 2.40.
                             SegLeCase{"A at R1, E at R2, destabilising", 1, 5, true, {2.05f, 2.40f, 2.40f}},
                             // G at R2: (1.2 x 2 + 2 x 0.4534 + 2)/2 = 2.6534.
                             SegLeCase{"G at R2 adds 2D", 5, 7, false, {2.00f, 2.00f, 2.6534f}}));

TEST(SegEffLengthTest, TextOfARestrainedEndSegment)
{
    RecordingPrompts prompts;
    TSpanSegments s = Segments(srcSome, 1, 5, false, {"2", "4"});
    EXPECT_EQ(s.SegEffLengthText(1, 400.0f), QStringLiteral("(0.7*2.000+2.000)/2"));
    EXPECT_EQ(s.SegEffLengthText(2, 400.0f), QStringLiteral("*2.000"));
    EXPECT_EQ(s.EndLeffText(1), QStringLiteral("0.7L"));
}

// A segment's effective length is its own text evaluated, whatever was asked before it: each
// configuration is asked right after each of its neighbours that differ from it in one thing the
// text is made from (restraint conditions, either end's code, destabilising loads, the span, the
// restraint positions and so the segment lengths and count, an entered length, the depth and the
// decimal separator), so that a text kept for one is never given for another.
struct EffLengthConfig {
    TRestraintConditions cond = srcNone;
    int r1 = 1, r2 = 5;
    bool destab = false;
    double span = 6.0;
    std::vector<const char*> positions;
    const char* user = "1.2L";
    float depth = 453.4f;
    bool comma = false;
};

TEST(SegEffLengthTest, EachSegmentsLengthIsItsOwnTextWhateverWasAskedBefore)
{
    RecordingPrompts prompts;
    const NumberLocale saved = CurrentNumberLocale();
    NumberLocale commaLocale = NumberLocale::english();
    commaLocale.decimalSeparator = QLatin1Char(',');
    commaLocale.thousandSeparator = QLatin1Char('.');
    const auto ask = [&](const EffLengthConfig& c) {
        SetNumberLocale(c.comma ? commaLocale : NumberLocale::english());
        TSpanSegments s = Segments(c.cond, c.r1, c.r2, c.destab, c.positions, c.user, c.span);
        for (int i = 1; i <= s.SegCt; ++i) {
            const QString text = s.SegEffLengthText(i, c.depth);
            const EvalResult own = TryEvaluateExpression(text);
            ASSERT_TRUE(own.ok) << text.toStdString();
            EXPECT_EQ(s.SegEffLength(i, c.depth), static_cast<float>(own.value))
                << "segment " << i << " of " << s.SegCt << ": " << text.toStdString();
        }
    };
    const std::vector<std::vector<const char*>> layouts{{}, {"2", "4"}, {"2", "3.5"}, {"3"}};
    std::vector<EffLengthConfig> bases;
    for (TRestraintConditions cond : {srcNone, srcSome, srcUser})
        for (int r = 0; r <= 7; ++r)
            for (const auto& positions : layouts)
                bases.push_back({.cond = cond,
                                 .r1 = r,
                                 .r2 = 7 - r,
                                 .destab = r % 2 == 1,
                                 .positions = cond == srcSome ? positions : std::vector<const char*>{}});
    for (const EffLengthConfig& base : bases) {
        std::vector<EffLengthConfig> neighbours(9, base);
        neighbours[0].cond = base.cond == srcNone ? srcSome : base.cond == srcSome ? srcUser : srcNone;
        if (neighbours[0].cond == srcSome && neighbours[0].positions.empty())
            neighbours[0].positions = {"2", "4"};
        neighbours[1].r1 = (base.r1 + 1) % 8;
        neighbours[2].r2 = (base.r2 + 1) % 8;
        neighbours[3].destab = !base.destab;
        neighbours[4].span = 6.5;
        neighbours[5].positions = base.positions.size() == 2 ? std::vector<const char*>{"2", "3.5"}
                                                             : std::vector<const char*>{"2", "4"};
        neighbours[6].user = "1.2L+D";
        neighbours[7].depth = 457.2f;
        neighbours[8].comma = !base.comma;
        for (const EffLengthConfig& n : neighbours) {
            ask(n);
            ask(base);
        }
    }
    SetNumberLocale(saved);
}

// ---- segment moments and mLT -----------------------------------------------------------------------

struct MltCase {
    const char* source;
    std::vector<TBeamLoadRec> loads;
    std::vector<const char*> positions;
    std::vector<float> mLT;
};

class SegmentMlt : public ::testing::TestWithParam<MltCase>
{
};

TEST_P(SegmentMlt, Table18)
{
    const MltCase& c = GetParam();
    RecordingPrompts prompts;
    TBeamLoadList list;
    list.SetOwnerId(1);
    list.SetSpan(6.0);
    for (const TBeamLoadRec& r : c.loads)
        list.AddLoad(r);
    list.RedoAll();
    TSpanSegments s = Segments(srcSome, 5, 5, false, c.positions);
    s.SegmentMoments(list);
    ASSERT_EQ(s.SegCt, static_cast<int>(c.mLT.size())) << c.source;
    for (int i = 1; i <= s.SegCt; ++i)
        EXPECT_NEAR(s.mLT[static_cast<std::size_t>(i)], c.mLT[static_cast<std::size_t>(i - 1)], 0.00005)
            << c.source << " segment " << i;
}

INSTANTIATE_TEST_SUITE_P(
    Table18, SegmentMlt,
    ::testing::Values(
        // UDL: M2 = M4 = 0.75 Mmax, M3 = Mmax: 0.2 + 0.15 x 0.75 x 2 + 0.5 = 0.925.
        MltCase{"UDL", {test::LoadRec('U', duDead, "10")}, {}, {0.925f}},
        // Central point load: M2 = M4 = Mmax/2: 0.2 + 0.15 + 0.5 = 0.85.
        MltCase{"central point load", {test::LoadRec('P', duDead, "10", "3")}, {}, {0.85f}},
        // UDL, restraints at 2 and 4 m: M = wx(6 - x)/2. End segments: Mmax 4w, M2..M4
        // = 1.375w, 2.5w, 3.375w: 0.2 + (0.20625 + 1.25 + 0.50625)/4 = 0.6906. Middle:
        // Mmax 4.5w, 4.375w, 4.5w, 4.375w: 0.9917.
        MltCase{"UDL, restraints at 2 and 4 m",
                {test::LoadRec('U', duDead, "10")},
                {"2", "4"},
                {0.690625f, 0.991667f, 0.690625f}},
        // No moment at all: 0.44 for every restrained segment, 1.0 for a single one.
        MltCase{"restrained, no moment", {test::LoadRec('U', duDead, "0")}, {"3"}, {0.44f, 0.44f}},
        MltCase{"single segment, no moment", {test::LoadRec('U', duDead, "0")}, {}, {1.0f}}));

TEST(SegmentMomentsTest, DesignMomentsAndDestabilisingLoads)
{
    RecordingPrompts prompts;
    TBeamLoadList list;
    test::UdlSpan(list, 6.0, 10.0, 0.0); // factored 14 kN/m: M(x) = 7x(6 - x)
    TSpanSegments s = Segments(srcSome, 5, 5, false, {"2", "4"});
    s.SegmentMoments(list);
    EXPECT_NEAR(s.SegBM[1], 56.0, 1e-3);
    EXPECT_NEAR(s.SegMaxBM[1], 56.0, 1e-3);
    EXPECT_NEAR(s.SegMaxBM[2], 63.0, 1e-3); // the span maximum lies inside
    EXPECT_NEAR(s.M3[2], 63.0, 1e-3);
    TSpanSegments d = Segments(srcSome, 5, 5, true, {"2", "4"});
    d.SegmentMoments(list);
    for (int i = 1; i <= 3; ++i)
        EXPECT_FLOAT_EQ(d.mLT[static_cast<std::size_t>(i)], 1.0f) << i;
}

// A left-hand cantilever puts a hogging moment on R1: the first segment's design moment is that
// moment when it is the largest in the segment, not 0 (an unsafe underestimate otherwise). With the
// span loaded the cantilever's dead load is taken at 1.0 (-80 kNm at R1); its root moment fully
// factored, 1.4 x 40 x 2 = 112 kNm, exceeds the span's greatest moment, so the span unloaded and
// the cantilever loaded is checked too and governs the segment: -112 kNm.
TEST(SegmentMomentsTest, HoggingAtR1FromALeftCantilever)
{
    RecordingPrompts prompts;
    TBeamLoadList list;
    list.SetOwnerId(1);
    list.SetSpan(6.0);
    list.AddLoad(test::LoadRec('U', duDead, "1"));
    list.AddLoad(test::LoadRec('P', duDead, "40", "-2"));
    list.RedoAll();
    TSpanSegments s = Segments(srcSome, 5, 5, false, {"2"});
    s.SegmentMoments(list);
    const float atR1 = static_cast<float>(list.BMat(0.0, loSpanOnly, kAllDurs, eqFactored));
    ASSERT_LT(atR1, -60.0f); // 40 kN at 2 m: -80 kNm unfactored
    EXPECT_FLOAT_EQ(s.SegBM[0], atR1);
    EXPECT_TRUE(s.HoggingChecked);
    EXPECT_TRUE(s.SegHogging[1]);
    EXPECT_NEAR(s.SegMaxBM[1], -112.0f, 1e-4);
    EXPECT_GT(std::fabs(s.SegMaxBM[1]), std::fabs(s.M2[1]));
}

// Each segment's Mx is its largest moment: its ends, every point load and every zero of the shear
// within it (BS 5950-1 4.3.6.2); mLT from its quarter points (Table 18).
TEST(SegmentMomentsTest, PointLoadBetweenTheQuarterPoints)
{
    // 8 m, restraints at 2 and 6 m, dead 100 kN at 0.3 m (140 factored): R1 = 140 x 7.7/8 =
    // 134.75; M = 134.75x to 40.425 at 0.3 m, then 42 - 5.25x.
    // Segment 0-2: ends 0 and 31.5, quarter points 39.375, 36.75, 34.125 (which missed the peak,
    // 2.6 % low); Mx = 40.425, mLT = 0.2 + (5.90625 + 18.375 + 5.11875)/40.425 = 0.927273.
    // Segment 2-6: 31.5 to 10.5, linear: mLT = 0.2 + (3.9375 + 10.5 + 2.3625)/31.5 = 0.733333.
    // Segment 6-8: 10.5 to 0: mLT = 0.2 + (1.18125 + 2.625 + 0.39375)/10.5 = 0.6.
    RecordingPrompts prompts;
    TBeamLoadList list;
    list.SetOwnerId(1);
    list.SetSpan(8.0);
    list.AddLoad(test::LoadRec('P', duDead, "100", "0.3"));
    list.RedoAll();
    TSpanSegments s = Segments(srcSome, 5, 5, false, {"2", "6"}, "", 8.0);
    s.SegmentMoments(list);
    ASSERT_EQ(s.SegCt, 3);
    const float mx[] = {40.425f, 31.5f, 10.5f}, mlt[] = {0.927273f, 0.733333f, 0.6f};
    for (int i = 1; i <= 3; ++i) {
        const auto k = static_cast<std::size_t>(i);
        EXPECT_NEAR(s.SegMaxBM[k], mx[k - 1], 1e-4) << i;
        EXPECT_NEAR(s.mLT[k], mlt[k - 1], 1e-5) << i;
        EXPECT_FALSE(s.SegHogging[k]) << i;
        EXPECT_TRUE(s.SegPattern[k].isEmpty()) << i; // loads acting down, the span loaded
    }
    EXPECT_FALSE(s.HoggingChecked);
    EXPECT_NEAR(s.M2[1], 39.375f, 1e-4);
}

// Span 4 m with a 2 m right cantilever, dead 5 kN/m on the span, dead 20 kN and imposed 10 kN at
// the tip, a restraint at 2 m. Span loaded: 4x - 3.5x^2; span unloaded, cantilever loaded: -12x -
// 2.5x^2 (root moment 88 > 40, the span is checked hogging).
// Segment 0-2 sagging: Mx -6 at 2 m, quarter points 1.125, 0.5, -1.875, mLT 0.3167 -> 0.44,
// 2.64; hogging: Mx -34, quarter points -6.625, -14.5, -23.625, mLT = 0.2 + (0.99375 + 7.25 +
// 3.54375)/34 = 0.546691, 18.59: hogging governs.
// Segment 2-4 sagging: -40, -11.875, -19.5, -28.875, mLT 0.596563, 23.86; hogging: -88, -45.625,
// -58.5, -72.625, mLT = 0.2 + (6.84375 + 29.25 + 10.89375)/88 = 0.733949, 64.59: hogging governs.
void SpanWithLoadedCantilever(TBeamLoadList& list)
{
    list.SetOwnerId(1);
    list.SetSpan(4.0);
    list.AddLoad(test::LoadRec('U', duDead, "5"));
    list.AddLoad(test::LoadRec('P', duDead, "20", "6"));
    list.AddLoad(test::LoadRec('P', duLive, "10", "6"));
    list.RedoAll();
}

TEST(SegmentMomentsTest, HoggingGovernsTheSegmentsNextToACantilever)
{
    RecordingPrompts prompts;
    TBeamLoadList list;
    SpanWithLoadedCantilever(list);
    TSpanSegments s = Segments(srcSome, 5, 5, false, {"2"}, "", 4.0);
    s.SegmentMoments(list);
    ASSERT_EQ(s.SegCt, 2);
    EXPECT_TRUE(s.HoggingChecked);
    EXPECT_TRUE(s.SegHogging[1]);
    EXPECT_TRUE(s.SegHogging[2]);
    EXPECT_NEAR(s.SegMaxBM[1], -34.0f, 1e-4);
    EXPECT_NEAR(s.mLT[1], 0.546691f, 1e-5);
    EXPECT_NEAR(s.SegMaxBM[2], -88.0f, 1e-4);
    EXPECT_NEAR(s.mLT[2], 0.733949f, 1e-5);
    EXPECT_NEAR(s.M3[2], -58.5f, 1e-4);
    EXPECT_EQ(s.SegPattern[2], QStringLiteral("span DL x1.0; RH cant DL x1.4, LL x1.6"));
}

// A segment working kept by the beam between runs (a section selection works the segments once per
// section tried, with only the own weight changed) follows every change of the loads: after a
// load's value or place changes, the same working gives what a new one gives, field for field.
// By hand for the cantilever's dead tip load raised from 20 to 30 kN (the span of the test above):
// span unloaded, cantilever loaded, 1.4 x 30 + 1.6 x 10 = 58 kN at 2 m, root -116 kNm; R1 = 10 - 29
// = -19 kN, M = -19x - 2.5x^2: -63.125, -79.5, -97.125 at 2.5, 3, 3.5 m; mLT = 0.2 + (9.46875 +
// 39.75 + 14.56875)/116 = 0.749892.
TEST(SegmentMomentsTest, AWorkingKeptBetweenRunsFollowsTheLoads)
{
    RecordingPrompts prompts;
    struct Edit {
        const char* what;
        int load;
        const char* value;
        const char* from;
    };
    const Edit edits[] = {
        {"tip dead load 20 -> 30 kN", 1, "30", "6"},
        {"tip dead load moved to 5 m", 1, "20", "5"},
        {"span dead load 5 -> 8 kN/m", 0, "8", ""},
        {"tip imposed load taken off", 2, "0", "6"},
    };
    for (const Edit& e : edits) {
        TBeamLoadList list;
        SpanWithLoadedCantilever(list);
        TSpanSegments kept = Segments(srcSome, 5, 5, false, {"2"}, "", 4.0);
        kept.SegmentMoments(list);
        ASSERT_NEAR(kept.SegMaxBM[2], -88.0f, 1e-4) << e.what;
        const float before = kept.M3[2];

        TBeamLoadRec r = list.Load(e.load)->Data();
        r.Ld1XP = QString::fromLatin1(e.value);
        r.FromXP = QString::fromLatin1(e.from);
        list.Load(e.load)->SetData(r);
        list.MarkAllChanged();
        list.RedoAll();
        kept.SegmentMoments(list);
        TSpanSegments fresh = Segments(srcSome, 5, 5, false, {"2"}, "", 4.0);
        fresh.SegmentMoments(list);
        for (std::size_t i = 0; i <= 2; ++i) {
            EXPECT_EQ(kept.SegBM[i], fresh.SegBM[i]) << e.what << " segment " << i;
            EXPECT_EQ(kept.SegMaxBM[i], fresh.SegMaxBM[i]) << e.what << " segment " << i;
            EXPECT_EQ(kept.M2[i], fresh.M2[i]) << e.what << " segment " << i;
            EXPECT_EQ(kept.M3[i], fresh.M3[i]) << e.what << " segment " << i;
            EXPECT_EQ(kept.M4[i], fresh.M4[i]) << e.what << " segment " << i;
            EXPECT_EQ(kept.mLT[i], fresh.mLT[i]) << e.what << " segment " << i;
            EXPECT_EQ(kept.SegHogging[i], fresh.SegHogging[i]) << e.what << " segment " << i;
            EXPECT_EQ(kept.SegPattern[i], fresh.SegPattern[i]) << e.what << " segment " << i;
        }
        if (e.load == 1 && QByteArray(e.value) == "30") {
            EXPECT_NEAR(kept.SegMaxBM[2], -116.0f, 1e-4);
            EXPECT_NEAR(kept.M2[2], -63.125f, 1e-4);
            EXPECT_NEAR(kept.M3[2], -79.5f, 1e-4);
            EXPECT_NEAR(kept.M4[2], -97.125f, 1e-4);
            EXPECT_NEAR(kept.mLT[2], 0.749892f, 1e-5);
        } else {
            EXPECT_NE(kept.M3[2], before) << e.what; // every edit changes the segment's moments
        }
    }
}

// Wind uplift on a 5 m span without restraints: dead 2 kN/m, imposed -5 kN/m. Sagging 8.75 kNm
// (dead x1.4, uplift off), hogging (2 - 1.6 x 5) x 25/8 = -18.75 (dead x1.0, uplift x1.6), both
// parabolic (mLT 0.925): the hogging pattern governs the segment and is named.
TEST(SegmentMomentsTest, UpliftOnTheSpanHogsTheWholeSegment)
{
    RecordingPrompts prompts;
    TBeamLoadList list;
    list.SetOwnerId(1);
    list.SetSpan(5.0);
    list.AddLoad(test::LoadRec('U', duDead, "2"));
    list.AddLoad(test::LoadRec('U', duLive, "-5"));
    list.RedoAll();
    TSpanSegments s = Segments(srcNone, 5, 5, false, {}, "", 5.0);
    s.SegmentMoments(list);
    EXPECT_TRUE(s.SegHogging[1]);
    EXPECT_NEAR(s.SegMaxBM[1], -18.75f, 1e-4);
    EXPECT_NEAR(s.mLT[1], 0.925f, 1e-5);
    EXPECT_EQ(s.SegPattern[1], QStringLiteral("span DL x1.0, LL x1.6"));
}

} // namespace
} // namespace vt
