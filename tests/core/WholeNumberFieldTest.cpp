// A whole-number field's text checked as typed: taken only as a plain whole number within the
// range; anything else refused with a reason that names the range.

#include "core/WholeNumberField.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace vt
{
namespace
{

TEST(WholeNumberField, TextsTakenAndRefused)
{
    const WholeNumberRange mm{0, 999, QStringLiteral("mm"), {}};
    const WholeNumberRange rows{1, 15, QString(), {}};
    const WholeNumberRange notch{18, 999, QStringLiteral("mm"), QStringLiteral("the least notch depth")};
    const struct {
        const char* text;
        const WholeNumberRange& range;
        const char* problem; // empty: taken
    } cases[] = {
        {"120", mm, ""},
        {" 120 ", mm, ""},
        {"0", mm, ""},
        {"999", mm, ""},
        {"+5", mm, ""},
        {"", mm, "a value is needed (allowed: 0 to 999 mm)"},
        {"   ", mm, "a value is needed (allowed: 0 to 999 mm)"},
        {"abc", mm, "not a whole number (allowed: 0 to 999 mm)"},
        {"12.5", mm, "not a whole number (allowed: 0 to 999 mm)"},
        {"1 000", mm, "not a whole number (allowed: 0 to 999 mm)"},
        {"-", mm, "not a whole number (allowed: 0 to 999 mm)"},
        {"-5", mm, "less than 0 mm (allowed: 0 to 999 mm)"},
        {"1000", mm, "more than 999 mm (allowed: 0 to 999 mm)"},
        {"99999", mm, "more than 999 mm (allowed: 0 to 999 mm)"},
        // Digits beyond any int are a number past the limit, not "not a number".
        {"99999999999999999999", mm, "more than 999 mm (allowed: 0 to 999 mm)"},
        {"-99999999999999999999", mm, "less than 0 mm (allowed: 0 to 999 mm)"},
        {"0", rows, "less than 1 (allowed: 1 to 15)"},
        {"16", rows, "more than 15 (allowed: 1 to 15)"},
        {"10", notch, "less than 18 mm (allowed: 18 to 999 mm, the least notch depth)"},
        {"18", notch, ""},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(WholeNumberProblem(text, c.range), QString::fromLatin1(c.problem)) << c.text;
        EXPECT_EQ(PlainWholeNumber(text).has_value() && WholeNumberProblem(text, c.range).isEmpty(),
                  QString::fromLatin1(c.problem).isEmpty())
            << c.text;
    }
    EXPECT_EQ(PlainWholeNumber(QStringLiteral(" 120 ")), 120);
    EXPECT_EQ(PlainWholeNumber(QStringLiteral("-7")), -7);
    EXPECT_FALSE(PlainWholeNumber(QStringLiteral("7mm")).has_value());
    EXPECT_EQ(
        WholeNumberMessage(QStringLiteral("Fin plate width"), QStringLiteral(" 99999 "),
                           WholeNumberProblem(QStringLiteral("99999"), {0, 9999, QStringLiteral("mm"), {}})),
        QStringLiteral("Fin plate width \"99999\": more than 9999 mm (allowed: 0 to 9999 mm)"));
}

} // namespace
} // namespace vt
