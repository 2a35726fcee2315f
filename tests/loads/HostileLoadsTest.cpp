// Loads from a file somebody else sent: a load that cannot be analysed counts nowhere, positions
// and values have a physical range, a value marked "?" for correction is never used, and no
// number that is not finite reaches a report line.

#include "LoadRecSupport.h"
#include "fakes/RecordingPrompts.h"
#include "loads/BeamLoadList.h"
#include "loads/LoadExpr.h"
#include "loads/LoadLines.h"
#include "loads/LoadMessages.h"
#include "loads/LoadReport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vt
{
namespace
{

using test::LoadRow;

struct Beam {
    explicit Beam(double span)
    {
        list.SetOwnerId(5);
        list.SetSpan(span);
    }
    TBeamLoadList list;
    test::RecordingPrompts prompts;
};

// The fault: a 5 kN point load whose position could not be read stood at 0 (R1), so R1 took its
// 5 kN (35.00 instead of 30.00) while the maximum moment left it out. Hand calculation for the
// valid loads alone: 10 kN/m dead over 6 m: R1 = R2 = 30 kN, M = wL^2/8 = 45 kNm, factored x 1.4.
struct InvalidLoadCase {
    const char* why;
    TBeamLoadRec load;
    const char* reason = nullptr; // what the load says, where the row checks it
};

class InvalidLoadCountsNowhere : public ::testing::TestWithParam<InvalidLoadCase>
{
};

TEST_P(InvalidLoadCountsNowhere, NoReactionMomentShearOrDeflection)
{
    const InvalidLoadCase& c = GetParam();
    Beam b(6);
    QuietLoadMessages quiet;
    b.list.AddLoad(LoadRow('U', duDead, QStringLiteral("10")));
    TCustomBeamLoad* bad = b.list.AddLoad(c.load);
    b.list.RedoAll();
    ASSERT_TRUE(bad->IsInvalid()) << c.why;
    if (c.reason) {
        EXPECT_EQ(bad->InvalidReason(), QString::fromLatin1(c.reason));
    }
    EXPECT_NEAR(b.list.ReactR1(eqNoFactorAllLoads), 30.0, 1e-9) << c.why;
    EXPECT_NEAR(b.list.ReactR2(eqNoFactorAllLoads), 30.0, 1e-9) << c.why;
    EXPECT_NEAR(b.list.ReactR1(eqFactored), 42.0, 1e-9) << c.why;
    EXPECT_NEAR(b.list.SpanMaxBM().LdValue, 1.4 * 45.0, 1e-9) << c.why;
    EXPECT_NEAR(std::abs(b.list.SpanMaxSF(loMax).LdValue), 42.0, 1e-6) << c.why;
    EXPECT_NEAR(b.list.SpanDefTotal(), 5.0 * 10 * 1296 / 384, 1e-6) << c.why; // 5wL^4/384
    EXPECT_EQ(b.list.LHCantLen(), 0.0) << c.why;
    EXPECT_EQ(b.list.RHCantLen(), 0.0) << c.why;
    EXPECT_EQ(bad->LdR1comp(), 0.0) << c.why;
    EXPECT_EQ(b.list.DistLoadAt(3.0, kAllDurs, eqNoFactor), 10.0) << c.why;
    EXPECT_EQ(b.list.PLDeadAt(bad->From()) + b.list.PLLiveAt(bad->From()), 0.0) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Table, InvalidLoadCountsNowhere,
    ::testing::Values(
        InvalidLoadCase{"position not an expression", LoadRow('P', duDead, "5", "3m")},
        InvalidLoadCase{"position marked ? for correction", LoadRow('P', duDead, "5", "? 3")},
        InvalidLoadCase{"position 1e10 m", LoadRow('P', duDead, "5", "10000000000")},
        InvalidLoadCase{"2^999: a five-character position", LoadRow('P', duDead, "5", "2^999")},
        InvalidLoadCase{"just over 1000 m past R2", LoadRow('P', duLive, "5", "L+1000.5")},
        InvalidLoadCase{"just over 1000 m before R1", LoadRow('P', duDead, "5", "-1000.01")},
        InvalidLoadCase{"value marked ?", LoadRow('P', duDead, "? 5", "2")},
        InvalidLoadCase{"point value over 1,000,000 kN", LoadRow('P', duDead, "1000001", "2")},
        InvalidLoadCase{"part UDL end beyond the range", LoadRow('R', duDead, "5", "0", "2000")},
        InvalidLoadCase{"part UDL start marked ?", LoadRow('R', duLive, "5", "? 1", "2")},
        InvalidLoadCase{"varying end value over the range", LoadRow('V', duDead, "1", "0", "3", "2e6")},
        InvalidLoadCase{"UDL value not a number", LoadRow('U', duDead, "10x")},
        // Letters alone read as 0 kN (the evaluator drops letters as units): the load was gone
        // from the beam without a word while its text still showed in the load table.
        InvalidLoadCase{"UDL value letters alone", LoadRow('U', duDead, "X"),
                        "invalid load expression: not a number"},
        InvalidLoadCase{"point value a unit alone", LoadRow('P', duLive, "kN", "2"),
                        "invalid load expression: not a number"},
        // A load made a part UDL or varying load in the file without its position
        // lines lay from 0 to 0 and carried nothing without a word.
        InvalidLoadCase{"part UDL with no position lines", LoadRow('R', duDead, "5"),
                        "no start or end position"},
        InvalidLoadCase{"varying load with no end position", LoadRow('V', duLive, "1", "0", "", "2"),
                        "no end position"},
        InvalidLoadCase{"part UDL with no start position", LoadRow('R', duLive, "5", "", "3"),
                        "no start position"}));

// The range is inclusive: 1000 m beyond either support is still a (long) cantilever.
TEST(LoadRange, EdgesOfTheRangeAreAccepted)
{
    struct Row {
        double x, span;
        bool in;
    } rows[] = {{-1000.0, 6.0, true},   {1006.0, 6.0, true}, {-1000.001, 6.0, false},
                {1006.001, 6.0, false}, {1000.0, 0.0, true}, {1000.001, 0.0, false},
                {2000.0, 1000.0, true}, {NAN, 6.0, false},   {INFINITY, 6.0, false},
                {500.0, NAN, true}};
    for (const Row& r : rows)
        EXPECT_EQ(LoadPositionInRange(r.x, r.span), r.in) << r.x << " on " << r.span;
    EXPECT_TRUE(LoadValueInRange(-1.0e6));
    EXPECT_FALSE(LoadValueInRange(1.000001e6));
    EXPECT_FALSE(LoadValueInRange(NAN));

    Beam b(6);
    QuietLoadMessages quiet;
    TCustomBeamLoad* far = b.list.AddLoad(LoadRow('P', duDead, "5", "L+1000"));
    b.list.RedoAll();
    EXPECT_FALSE(far->IsInvalid());
    EXPECT_NEAR(b.list.RHCantLen(), 1000.0, 1e-9);
}

// "L/2 ?" is an input the program filled in and announced: it is read. A "?" anywhere else is not
// dropped to make a different number ("3?5" is not 35); a leading "?" is never evaluated.
TEST(QuestionMarks, TrailingMarkReadLeadingMarkNeverUsed)
{
    struct Row {
        const char* text;
        bool failed, notRead;
        double value;
    } rows[] = {{"L/2 ?", false, false, 3.0},
                {"? 3", true, true, 0.0},
                {"?", true, true, 0.0},
                {" ?1+1", true, true, 0.0},
                {"3?5", true, false, 0.0}};
    QuietLoadMessages quiet;
    for (const Row& r : rows) {
        QString t = QString::fromLatin1(r.text);
        const LoadExprResult res = EvaluateLoadText(t, kLoadPosMaxLength, 6.0);
        EXPECT_EQ(res.failed, r.failed) << r.text;
        EXPECT_EQ(res.notRead, r.notRead) << r.text;
        EXPECT_EQ(res.value, r.value) << r.text;
        EXPECT_EQ(t, QString::fromLatin1(r.text)) << "the text is kept for the engineer to correct";
    }
}

// The reader refuses a plain number beyond the range, or a value longer than its field, with its
// reason, like a number text it cannot read, and keeps the text as read: never marked, so that the
// save writes the file's text back. In-range numbers and expressions go through unchanged. (Lines
// given outside the read of a file, as here, tell the refusal in the load's own notice.)
TEST(LoadFileValues, OutOfRangeNumbersAreRefusedAndKeptAsRead)
{
    struct Row {
        const char* text;
        LoadFileField field;
        const char* refusal; // empty when read
    } rows[] = {
        {"10000000000", LoadFileField::Position, "the value is more than 1000 m beyond a support"},
        {"-1000.5", LoadFileField::Position, "the value is more than 1000 m beyond a support"},
        {"1006", LoadFileField::Position, ""},
        {"2^999", LoadFileField::Position, ""}, // an expression: refused when evaluated
        {"1000001", LoadFileField::Value, "the value is outside -1000000 to 1000000 kN (kN/m)"},
        {"1234567890123456789012345", LoadFileField::Value,
         "the value is longer than 24 characters"},
        // Not a number in the file's form ("1e7" was read as 10,000,000 kN and held): kept as read,
        // refused as an exponent form when evaluated.
        {"1e7", LoadFileField::Value, ""},
        {"50000", LoadFileField::Value, ""},
        {"? 9e99", LoadFileField::Value, ""}, // a mark of an older save: kept, refused when evaluated
    };
    for (const Row& r : rows) {
        QuietLoadMessages quiet;
        const LoadFileValue v = LoadValueFromFile(QString::fromLatin1(r.text), 24, 3, 1, r.field, 6.0);
        EXPECT_EQ(v.text, QString::fromLatin1(r.text));
        EXPECT_EQ(v.refusal, QString::fromLatin1(r.refusal)) << r.text;
        QString notices;
        for (const LoadNotice& n : quiet.notices())
            notices += n.text + QLatin1Char('\n');
        if (*r.refusal)
            EXPECT_TRUE(notices.contains(QString::fromLatin1(r.refusal).mid(10)))
                << r.text << ": " << notices.toStdString();
        else
            EXPECT_TRUE(notices.isEmpty()) << r.text << ": " << notices.toStdString();
    }
}

// The report of a beam with a 300-digit position printed "Live = NAN x 10^8/EI": the position is
// now refused, and nothing the loads report prints is "NAN" or "INF".
TEST(LoadReportNumbers, HugePositionLeavesNoNonFiniteNumberInTheReport)
{
    Beam b(6);
    QuietLoadMessages quiet;
    b.list.AddLoad(LoadRow('U', duDead, QStringLiteral("10")));
    b.list.AddLoad(LoadRow('P', duLive, QStringLiteral("5"), QString(300, QLatin1Char('9'))));
    b.list.AddLoad(LoadRow('P', duLive, QStringLiteral("5"), QStringLiteral("2^999")));
    b.list.RedoAll();
    QStringList display, print;
    LoadReportBeam beam;
    beam.itemId = 5;
    LoadReportWriter w(b.list, beam, display, print);
    w.AddHeadingAndTable();
    w.AddResultLines();
    const QString all = display.join(QLatin1Char('\n')) + print.join(QLatin1Char('\n'));
    EXPECT_FALSE(all.contains(QLatin1String("NAN"), Qt::CaseInsensitive)) << all.toStdString();
    EXPECT_FALSE(all.contains(QLatin1String("INF"), Qt::CaseInsensitive)) << all.toStdString();
    EXPECT_NEAR(b.list.ReactR1(eqNoFactorAllLoads), 30.0, 1e-9);
    EXPECT_EQ(b.list.InvalidLoadLines().size(), 2);
}

} // namespace
} // namespace vt
