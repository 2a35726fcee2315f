// The expression form of a field's domain: one reading, and one reason, for a formula typed in an
// editor or read from a project file (its form, the evaluator's reading, its length, its range and
// what empty means), whatever declares it; and the item's own bound a domain may carry (a place on
// the span), named on every path.

#include "project/FieldDomain.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vt
{
namespace
{

// A load-like field: "L" stands for a length, a reaction may be the whole value, "kN" may follow a
// number, at most 10 characters, -100 to 100 kN; empty refused.
constexpr FieldDomain kLoadLike{.kind = "test",
                                .key = "t",
                                .field = "value",
                                .form = FieldForm::Expression,
                                .lo = -100,
                                .hi = 100,
                                .unit = "kN",
                                .symbols = "L",
                                .references = true,
                                .unitTyped = true,
                                .length = 10};
// A moment-like field: "W" its symbol, empty is 0.
constexpr FieldDomain kEmptyIsZero{.kind = "test",
                                   .key = "m",
                                   .field = "moment",
                                   .form = FieldForm::Expression,
                                   .lo = -5,
                                   .hi = 5,
                                   .unit = "kNm",
                                   .zero = "empty: no moment",
                                   .symbols = "W",
                                   .emptyIsZero = true};
// A position: its range is the caller's, with the member's length.
constexpr FieldDomain kPosition{.kind = "test",
                                .key = "x",
                                .field = "position",
                                .form = FieldForm::Expression,
                                .lo = -1000,
                                .hi = 1000,
                                .unit = "m",
                                .symbols = "L",
                                .length = 14,
                                .beyondSupports = true};

TEST(FieldExprDomain, OneReasonForEachTextTypedOrRead)
{
    const struct {
        const FieldDomain* d;
        const char* text;
        const char* reason; // the start of the reason; empty when taken
    } cases[] = {
        {&kLoadLike, "50", ""},
        {&kLoadLike, "-0", ""},
        {&kLoadLike, "100", ""},
        {&kLoadLike, "-100", ""},
        {&kLoadLike, "12.5 + 3", ""},
        {&kLoadLike, "50 kN", ""},
        {&kLoadLike, "2L/3", ""},  // "L" worked out as 1: its form and reading only
        {&kLoadLike, "#3R2D", ""}, // the caller reads a reaction from its source
        {&kLoadLike, "", "is empty (allowed: -100 to 100 kN)"},
        {&kLoadLike, "100.001", "is outside -100 to 100 kN"},
        {&kLoadLike, "-101", "is outside -100 to 100 kN"},
        {&kLoadLike, "12345678901", "is longer than 10 characters"},
        {&kLoadLike, "abc", "not a number"},
        {&kLoadLike, "W", "not a number"},
        {&kLoadLike, "1e3", "not a number"},
        {&kLoadLike, "nan", "not a number"},
        {&kLoadLike, "inf", "not a number"},
        {&kLoadLike, "1,5", "a decimal comma"},
        {&kEmptyIsZero, "", ""},
        {&kEmptyIsZero, "0.05W", ""},
        {&kEmptyIsZero, "6", "is outside -5 to 5 kNm"},
        {&kEmptyIsZero, "L", "not a number"},
        {&kEmptyIsZero, "#3R2D", "not a number (a reaction"},
        {&kPosition, "1500", ""}, // beyond 1000 m of R1, within 1000 m of R2 on a long span: the caller's
        {&kPosition, "L/2", ""},
        {&kPosition, "", "is empty (allowed: up to 1000 m beyond a support)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromUtf8(c.text);
        const QString typed = FieldTypedProblem(*c.d, text);
        if (*c.reason) {
            EXPECT_TRUE(typed.startsWith(QString::fromUtf8(c.reason))) << qPrintable(typed);
        } else {
            EXPECT_TRUE(typed.isEmpty()) << qPrintable(typed);
        }
        // The project file's reading gives the same words (its numbers are written with ".").
        double v = 0;
        EXPECT_EQ(FieldFileProblem(*c.d, text, v), typed);
    }
}

// The form refused gives the range allowed; the value of a text taken is stored.
TEST(FieldExprDomain, TheValueAndTheRangeAllowed)
{
    double v = -1;
    EXPECT_EQ(FieldExprProblem(kLoadLike, QStringLiteral("2L/3"), QStringLiteral("2*(6)/3"), &v), QString());
    EXPECT_DOUBLE_EQ(v, 4.0);
    // With the symbol's value put in, the range is asked.
    EXPECT_EQ(FieldExprProblem(kLoadLike, QStringLiteral("200L"), QStringLiteral("200*(6)")),
              QStringLiteral("is outside -100 to 100 kN"));
    EXPECT_TRUE(FieldExprProblem(kLoadLike, QStringLiteral("(2+3"))
                    .endsWith(QStringLiteral(" (allowed: -100 to 100 kN)")));
    v = -1;
    EXPECT_EQ(FieldExprProblem(kEmptyIsZero, QString(), QString(), &v), QString());
    EXPECT_EQ(v, 0.0);
    EXPECT_EQ(FieldRangeText(kPosition), QStringLiteral("up to 1000 m beyond a support"));
    EXPECT_EQ(FieldExprForm(kLoadLike).unit, QStringLiteral("kN"));
    EXPECT_TRUE(FieldExprForm(kLoadLike).references);
    EXPECT_EQ(FieldExprForm(kEmptyIsZero).unit, QString()); // no unit typed after a number
}

// A field whose item bounds it further (a place on the span): on the item at hand its range ends
// at the item's bound and every reason names it, on every path (typed, read from a file, a value
// held); where the bound is not known, or not narrower, the declared range holds.
TEST(FieldDomainItemBound, TheItemsOwnBoundEndsTheRangeAndIsNamed)
{
    constexpr FieldDomain kOnSpan{.kind = "test",
                                  .key = "p",
                                  .field = "place",
                                  .form = FieldForm::Number,
                                  .lo = 0,
                                  .hi = 1000,
                                  .unit = "m",
                                  .itemBound = "the span"};
    constexpr FieldDomain kOnSpanExpr{.kind = "test",
                                      .key = "q",
                                      .field = "place",
                                      .form = FieldForm::Expression,
                                      .lo = 0,
                                      .hi = 1000,
                                      .unit = "m",
                                      .unitTyped = true,
                                      .length = 6,
                                      .itemBound = "the span"};
    constexpr FieldDomain kNoBound{"test", "n", "size", FieldForm::Number, 0, 1000, "m"};
    const struct {
        const char* what;
        const FieldDomain& d;
        double bound;
        const char* range; // FieldRangeText on the item
    } cases[] = {
        {"a span of 6 m", kOnSpan, 6.0, "0 to 6 m, the span"},
        {"a span of 7.25 m", kOnSpan, 7.25, "0 to 7.25 m, the span"},
        // A span held in single precision (as the beam editor applies it: 6.0999999 m) is the span
        // the reason names and the file writes: a place at 6.1 m is on it, on every path.
        {"a span of 6.1 m held in single precision", kOnSpan, double(6.1f), "0 to 6.1 m, the span"},
        {"a span of 0.3 m held in single precision", kOnSpan, double(0.3f), "0 to 0.3 m, the span"},
        {"an expression on a span of 6 m", kOnSpanExpr, 6.0, "0 to 6 m, the span"},
        {"span not known", kOnSpan, 0.0, "0 to 1000 m"},
        {"span not a number", kOnSpan, std::nan(""), "0 to 1000 m"},
        {"a bound beyond the declared range", kOnSpan, 2000.0, "0 to 1000 m"},
        {"a field the item does not bound", kNoBound, 6.0, "0 to 1000 m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const FieldDomain b = ItemBounded(c.d, c.bound);
        EXPECT_EQ(FieldRangeText(b).toStdString(), c.range);
        const QString outside = QStringLiteral("is outside ") + QString::fromLatin1(c.range);
        const double hi = b.hi;
        // Either side of the range, typed, read and held alike.
        for (const double v : {-1.0, hi + 0.5}) {
            const QString text = QString::number(v);
            double read = 0;
            EXPECT_EQ(FieldTypedProblem(b, text), outside) << v;
            EXPECT_EQ(FieldFileProblem(b, text, read), outside) << v;
            if (b.form != FieldForm::Expression) {
                EXPECT_EQ(FieldValueProblem(b, v), outside) << v;
            }
        }
        // Its ends are taken, as named.
        for (const double v : {0.0, hi}) {
            double read = -1;
            EXPECT_EQ(FieldFileProblem(b, QString::number(v), read), QString()) << v;
            EXPECT_TRUE(FieldTypedProblem(b, QString::number(v)).isEmpty()) << v;
        }
        // A reason that gives the range names the bound too.
        EXPECT_TRUE(
            FieldTypedProblem(b, QStringLiteral("abc"))
                .endsWith(QStringLiteral("(allowed: ") + QString::fromLatin1(c.range) + QLatin1Char(')')));
    }
}

} // namespace
} // namespace vt
