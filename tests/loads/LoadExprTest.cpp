// Position and value texts with "L" for the span.

#include "loads/LoadExpr.h"
#include "loads/BeamLoadList.h"
#include "loads/LoadMessages.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

struct ExprCase {
    const char* text;
    double span;
    bool ok;
    double value;
};

class PositionTexts : public ::testing::TestWithParam<ExprCase>
{
};

TEST_P(PositionTexts, SpanSubstitutedTokenByToken)
{
    const ExprCase& c = GetParam();
    QString t = QString::fromUtf8(c.text);
    const QString before = t;
    QuietLoadMessages quiet;
    const LoadExprResult r = EvaluateLoadText(t, kLoadPosMaxLength, c.span);
    EXPECT_EQ(!r.failed, c.ok) << c.text;
    if (c.ok) {
        EXPECT_NEAR(r.value, c.value, 1e-12) << c.text;
    }
    EXPECT_EQ(t, before) << "the engineer's text is never rewritten by the substitution";
}

INSTANTIATE_TEST_SUITE_P(Table, PositionTexts,
                         ::testing::Values(ExprCase{"2L/3+L/6", 6, true, 5}, ExprCase{"l-0.5", 6, true, 5.5},
                                           ExprCase{"0.5l", 6, true, 3}, ExprCase{"L/2", 6, true, 3},
                                           ExprCase{"L", 5.25, true, 5.25}, ExprCase{"(1+1)L", 6, true, 12},
                                           ExprCase{"L/2 ?", 6, true, 3},
                                           ExprCase{"0 {! changed}", 6, true, 0},
                                           ExprCase{"2.5", 6, true, 2.5}, ExprCase{"ELSE", 6, false, 0},
                                           ExprCase{"2LL", 6, false, 0}, ExprCase{"3m", 6, false, 0},
                                           ExprCase{"", 6, true, 0}));

TEST(SpanText, TrailingZerosRemoved)
{
    EXPECT_EQ(SpanText(6.0), QStringLiteral("6"));
    EXPECT_EQ(SpanText(5.25), QStringLiteral("5.25"));
    EXPECT_EQ(SubstituteSpan(QStringLiteral("2L/3+L/6"), 6).text, QStringLiteral("2*6/3+6/6"));
}

TEST(SpanText, LongExpressionIsNotCut)
{
    // A 14-character position whose substitution is longer than 14 characters.
    QString t = QStringLiteral("2L/3+L/6");
    QuietLoadMessages quiet;
    EXPECT_NEAR(EvaluateLoadText(t, kLoadPosMaxLength, 12.3456).value, 2 * 12.3456 / 3 + 12.3456 / 6, 1e-9);
}

} // namespace
} // namespace vt
