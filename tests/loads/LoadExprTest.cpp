// Position and value texts with "L" for the span.

#include "loads/LoadExpr.h"
#include "core/NumberLocale.h"
#include "loads/BeamLoadList.h"
#include "loads/LoadMessages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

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

TEST(SpanText, EachSpanGivesItsOwnTextInAnyOrder)
{
    // The last span's text is kept between calls: a change of span, and a span of -0 after 0,
    // must still give each its own text.
    const struct {
        double span;
        const char* text;
    } cases[] = {{6.0, "6"},  {6.0, "6"}, {5.25, "5.25"},          {6.0, "6"},    {0.0, "0"},
                 {-0.0, "0"}, {0.0, "0"}, {1.0 / 3.0, "0.333333"}, {12.5, "12.5"}};
    for (const auto& c : cases)
        EXPECT_EQ(SpanText(c.span), QString::fromLatin1(c.text)) << c.span;
    EXPECT_EQ(SubstituteSpan(QStringLiteral("L/2"), 7.5).text, QStringLiteral("7.5/2"));
    EXPECT_EQ(SubstituteSpan(QStringLiteral("L/2"), 4.0).text, QStringLiteral("4/2"));
}

// A plain number is read without the evaluator: the value must be the one QString::toDouble gives
// for the same digits, to the last bit (a load value read from a file must not move).
TEST(PlainNumbers, ReadToTheLastBitAsQStringReadsThem)
{
    QuietLoadMessages quiet;
    QStringList texts{QStringLiteral("0.1"),
                      QStringLiteral("-12.5"),
                      QStringLiteral(".5"),
                      QStringLiteral("5."),
                      QStringLiteral("-0"),
                      QStringLiteral("0.30000000000000004"),
                      QStringLiteral("123456789.123456789"),
                      QStringLiteral("2.2250738585072014"),
                      QStringLiteral("9007199254740993"),
                      QStringLiteral("0.000000000000000000001"),
                      QStringLiteral("1234567890123456789012345678901234567890.5")};
    std::mt19937 rng(53);
    for (int i = 0; i < 3000; ++i) {
        const int whole = std::uniform_int_distribution<int>(0, 999999)(rng);
        const int decimals = std::uniform_int_distribution<int>(0, 12)(rng);
        QString t = QString::number(whole);
        if (decimals > 0) {
            t += QLatin1Char('.');
            for (int d = 0; d < decimals; ++d)
                t += QLatin1Char(char('0' + std::uniform_int_distribution<int>(0, 9)(rng)));
        }
        if (i % 3 == 0)
            t.prepend(QLatin1Char('-'));
        texts << t;
    }
    for (const QString& text : texts) {
        QString t = text;
        const LoadExprResult r = EvaluateLoadText(t, 100, 6.0);
        bool ok = false;
        const double expected = text.toDouble(&ok);
        ASSERT_TRUE(ok) << text.toStdString();
        ASSERT_FALSE(r.failed) << text.toStdString();
        EXPECT_EQ(r.value, expected) << text.toStdString();
        EXPECT_EQ(std::signbit(r.value), std::signbit(expected)) << text.toStdString();
    }
}

// A formula's value is kept by its text: a text met again must give its own value under every
// span and decimal separator, and a formula in error must fail every time.
TEST(FormulaTexts, SameTextAgainGivesItsOwnValueAndAnErrorEachTime)
{
    QuietLoadMessages quiet;
    const NumberLocale saved = CurrentNumberLocale();
    NumberLocale comma = saved;
    comma.decimalSeparator = QLatin1Char(',');
    comma.thousandSeparator = QLatin1Char('.');
    struct Step {
        const char* text;
        double span;
        bool commaLocale;
        bool ok;
        double value;
    } steps[] = {{"L/3", 6, false, true, 2},     {"L/3", 9, false, true, 3},   {"L/3", 6, false, true, 2},
                 {"1.5*2", 6, false, true, 3},   {"1,5*2", 6, true, true, 3},  {"1,5*2", 6, false, false, 0},
                 {"1.5*2", 6, false, true, 3},   {"(2+", 6, false, false, 0},  {"(2+", 6, false, false, 0},
                 {"L/4+0.5", 6, false, true, 2}, {"L/4+0,5", 6, true, true, 2}};
    for (const Step& st : steps) {
        SetNumberLocale(st.commaLocale ? comma : saved);
        QString t = QString::fromLatin1(st.text);
        const LoadExprResult r = EvaluateLoadText(t, kLoadValueMaxLength, st.span);
        EXPECT_EQ(!r.failed, st.ok) << st.text << " span " << st.span << (st.commaLocale ? " (comma)" : "");
        if (st.ok) {
            EXPECT_DOUBLE_EQ(r.value, st.value) << st.text << " span " << st.span;
        }
    }
    SetNumberLocale(saved);
}

// The own weight's placing ("0" to "L") is a position on every span from 0 to the greatest a load
// reaches, under either decimal separator: the beam's own-weight placing relies on it and does not
// evaluate those two texts at each design step.
TEST(PositionTexts, OwnWeightPlacingIsAPositionOnEverySpan)
{
    QuietLoadMessages quiet;
    const NumberLocale saved = CurrentNumberLocale();
    NumberLocale comma = saved;
    comma.decimalSeparator = QLatin1Char(',');
    comma.thousandSeparator = QLatin1Char('.');
    std::vector<double> spans{0.0,
                              1e-12,
                              1e-9,
                              0.0004,
                              0.0005,
                              0.0015,
                              1.0 / 3.0,
                              5.0,
                              12.3456,
                              999.9995,
                              kMaxLoadReach_m - 1e-9,
                              kMaxLoadReach_m};
    std::mt19937 rng(116);
    std::uniform_real_distribution<double> anySpan(0.0, kMaxLoadReach_m);
    for (int i = 0; i < 300; ++i)
        spans.push_back(anySpan(rng));
    for (const NumberLocale& locale : {saved, comma}) {
        SetNumberLocale(locale);
        for (const double span : spans)
            for (const char* text : {"0", "L"}) {
                QString t = QString::fromLatin1(text);
                const LoadExprResult r = EvaluateLoadText(t, kLoadPosMaxLength, span);
                EXPECT_FALSE(r.failed) << text << " span " << span;
                EXPECT_TRUE(LoadPositionInRange(r.value, span)) << text << " span " << span;
                EXPECT_FALSE(t.trimmed().isEmpty());
            }
    }
    SetNumberLocale(saved);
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
