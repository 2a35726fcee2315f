// The editors' number box keeps what is typed: more digits than its range holds, letters and an
// empty text stay as typed (Apply reads and names them) where a spin box cut "9000" to "90" or set
// an empty box back to its last value; the arrows and step keys keep to the range.

#include "core/ui/NumberBox.h"
#include "core/NumberLocale.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace vt
{
namespace
{

void type(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

void key(QWidget* w, int k)
{
    QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

class NumberBoxTest : public ::testing::Test
{
protected:
    void SetUp() override { SetNumberLocale(NumberLocale::english()); }
};

TEST_F(NumberBoxTest, TypedTextStaysAsTyped)
{
    const struct {
        const char* typed;
        double value; // NaN: not a number
    } cases[] = {{"9000", 9000}, {"400", 400}, {"150", 150}, {"12345678", 12345678},
                 {"abc", NAN},   {"-5", -5},   {"", NAN}};
    for (const auto& c : cases) {
        NumberBox box;
        box.setRange(0, 99); // the arrows' range: typing is not held to it
        box.show();
        box.setFocus();
        box.setValue(12);
        box.selectAll();
        if (*c.typed)
            type(&box, QString::fromLatin1(c.typed));
        else
            key(&box, Qt::Key_Delete);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.typed)) << c.typed;
        // Leaving the box keeps the text (a spin box set it back to its last value).
        box.clearFocus();
        QApplication::processEvents();
        EXPECT_EQ(box.text(), QString::fromLatin1(c.typed)) << c.typed;
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(box.value())) << c.typed;
        } else {
            EXPECT_DOUBLE_EQ(box.value(), c.value) << c.typed;
        }
    }
}

TEST_F(NumberBoxTest, StepsKeepToTheRange)
{
    NumberBox box;
    box.setRange(0, 50);
    box.setSingleStep(5);
    box.setPageStep(25);
    box.setValue(45);
    box.stepBy(1);
    EXPECT_EQ(box.text(), QStringLiteral("50"));
    box.stepBy(1);
    EXPECT_EQ(box.text(), QStringLiteral("50"));
    box.stepBy(-10); // Page Down
    EXPECT_EQ(box.text(), QStringLiteral("25"));
    box.setText(QStringLiteral("150")); // typed beyond the range: the arrows bring it back into it
    box.stepBy(-1);
    EXPECT_EQ(box.text(), QStringLiteral("50"));
}

// Rounded steps (the connection editor's spin edits): a click leaves the value on the nearest
// multiple of the step, halves to even, unless it sits at a limit of the range.
TEST_F(NumberBoxTest, RoundedStepsLandOnTheStep)
{
    const struct {
        double lo, hi, step;
        const char* from;
        int steps;
        const char* to;
    } cases[] = {
        {0, 999, 10, "23", 1, "30"},   // 33 -> 30
        {0, 999, 10, "27", 1, "40"},   // 37 -> 40
        {0, 999, 10, "15", 1, "20"},   // 25: halves to even, 20
        {0, 999, 10, "25", 1, "40"},   // 35: halves to even, 40
        {0, 999, 25, "40", -1, "25"},  // 15: 0.6 steps -> 25
        {0, 999, 10, "995", 1, "999"}, // at the upper limit: kept there, not rounded to 1000
        {18, 999, 10, "25", -1, "18"}, // at the lower limit
        {0, 999, 10, "abc", 1, "10"},  // a text that is no number steps from the lower limit
    };
    for (const auto& c : cases) {
        NumberBox box;
        box.setRange(c.lo, c.hi);
        box.setSingleStep(c.step);
        box.setRoundSteps(true);
        box.setText(QString::fromLatin1(c.from));
        box.stepBy(c.steps);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.to)) << c.from << " by " << c.steps;
    }
    // Without rounding a step is added as it is.
    NumberBox plain;
    plain.setRange(0, 999);
    plain.setSingleStep(10);
    plain.setText(QStringLiteral("23"));
    plain.stepBy(1);
    EXPECT_EQ(plain.text(), QStringLiteral("33"));
}

// The box's own check: the text against its range and unit, with where a lower limit comes from;
// a new range or a minimum without a source is the box's own again.
TEST_F(NumberBoxTest, ProblemNamesTheRangeAndTheSourceOfItsLimit)
{
    NumberBox box;
    box.setRange(0, 999);
    box.setUnit(QStringLiteral("mm"));
    box.setMinimum(18, QStringLiteral("the least notch depth for these members"));
    box.setText(QStringLiteral("10"));
    EXPECT_EQ(
        box.problem(),
        QStringLiteral("less than 18 mm (allowed: 18 to 999 mm, the least notch depth for these members)"));
    box.setMaximum(500); // the lower limit and its source stay
    EXPECT_EQ(
        box.problem(),
        QStringLiteral("less than 18 mm (allowed: 18 to 500 mm, the least notch depth for these members)"));
    box.setText(QStringLiteral("18"));
    EXPECT_EQ(box.problem(), QString());
    box.setText(QStringLiteral("12.5"));
    EXPECT_EQ(box.problem(),
              QStringLiteral(
                  "not a whole number (allowed: 18 to 500 mm, the least notch depth for these members)"));
    box.setMinimum(0);
    box.setText(QStringLiteral("-1"));
    EXPECT_EQ(box.problem(), QStringLiteral("less than 0 mm (allowed: 0 to 500 mm)"));
    box.setMinimum(5, QStringLiteral("a source"));
    box.setRange(0, 99);
    EXPECT_EQ(box.problem(), QStringLiteral("less than 0 mm (allowed: 0 to 99 mm)"));
    // A box with decimals takes them.
    box.setDecimals(2);
    box.setText(QStringLiteral("12.5"));
    EXPECT_EQ(box.problem(), QString());
}

TEST_F(NumberBoxTest, WholeNumberOfTheText)
{
    const struct {
        const char* text;
        std::optional<int> whole;
    } cases[] = {
        {"120", 120},
        {" -7 ", -7},
        {"+5", 5},
        {"12.0", 12},
        {"12.5", std::nullopt},
        {"7mm", std::nullopt},
        {"", std::nullopt},
        {"99999999999", std::nullopt}}; // beyond int: no whole number to take, only a value past any limit
    NumberBox box;
    for (const auto& c : cases) {
        box.setText(QString::fromLatin1(c.text));
        EXPECT_EQ(box.wholeNumber(), c.whole) << c.text;
    }
}

TEST_F(NumberBoxTest, ValuesShownAsHeld)
{
    NumberBox box;
    box.setDecimals(2);
    box.setValue(5.6f); // a float as the items hold it: shown "5.60"
    EXPECT_EQ(box.text(), QStringLiteral("5.60"));
    box.setValue(5.625); // more decimals than the box's: all of them, never rounded to 5.63
    EXPECT_EQ(box.text(), QStringLiteral("5.625"));
    box.setDecimals(0);
    box.setValue(812);
    EXPECT_EQ(box.text(), QStringLiteral("812"));
}

TEST_F(NumberBoxTest, TakenIntoThePageAsTyped)
{
    NumberBox box;
    TypedTexts typed;
    int whole = 77;
    double real = 1.5;
    const struct {
        const char* text;
        int whole;
        double real;
    } cases[] = {{"150", 150, 150},
                 {"abc", 150, 150},
                 {"12.5", 150, 12.5},
                 {"", 150, 12.5},
                 {"99999999999", 150, 99999999999.0}};
    for (const auto& c : cases) {
        box.setText(QString::fromLatin1(c.text));
        TakeBoxText(&box, typed, QStringLiteral("Len"), whole);
        TakeBoxText(&box, typed, QStringLiteral("X1"), real);
        EXPECT_EQ(typed.value(QStringLiteral("Len")), QString::fromLatin1(c.text));
        EXPECT_EQ(whole, c.whole) << c.text << ": a text the field cannot hold leaves it";
        EXPECT_DOUBLE_EQ(real, c.real) << c.text;
    }
    // A text typed for the field is shown in place of the value.
    ShowBoxValue(&box, typed, QStringLiteral("Len"), 300);
    EXPECT_EQ(box.text(), QStringLiteral("99999999999"));
    ShowBoxValue(&box, typed, QStringLiteral("Ht"), 300);
    EXPECT_EQ(box.text(), QStringLiteral("300"));
}

} // namespace
} // namespace vt
