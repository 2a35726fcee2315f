// The calculator window on the offscreen platform: F11 (Misc > Calculator) opens its one
// instance, letters typed spell function names (others are ignored), closing only hides it, its place and
// decimal places go back into the configuration, and a PNG of it (screenshots/calculator.png under the build
// folder) shows the arrangement.
#include "shell/ui/Calculator.h"

#include "core/Config.h"
#include "core/MainFlags.h"
#include "core/Settings.h"
#include "core/ui/HintList.h"
#include "fakes/RecordingPrompts.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/MainWin.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

// One key typed into the widget as the keyboard delivers it.
void Type(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QCoreApplication::sendEvent(w, &release);
}

void TypeText(QWidget* w, const QString& text)
{
    for (QChar c : text) {
        const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - u'A') : c.unicode();
        Type(w, key, QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    }
}

class CalculatorWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings() = SettingsStore{};
        Flags() = MainFlags{};
        Config() = ConfigValues{};
        Settings().setLoadTimeStartValues(screen);
        Settings().setUnitStartValues(screen);
        env.arguments = {QStringLiteral("/usr/bin/vantrose")};
        env.screen = screen;
        Config().calcLeft = 40;
        Config().calcTop = 30;
    }
    void TearDown() override { Config() = ConfigValues{}; }

    const ScreenSize screen{1024, 768};
    MainWinEnv env;
    test::RecordingPrompts prompts;
};

TEST_F(CalculatorWindow, F11OpensTheOneInstanceAndCloseOnlyHidesIt)
{
    MainWin win(env);
    QAction* act = win.Actions().Action(QStringLiteral("acMiscCalc"));
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->shortcut(), QKeySequence(Qt::Key_F11));
    act->trigger();
    auto* calc = win.findChild<ui::TCalculator*>(QStringLiteral("CALCULATOR"));
    ASSERT_NE(calc, nullptr);
    EXPECT_TRUE(calc->isVisible());
    EXPECT_FALSE(calc->isModal());
    EXPECT_TRUE(prompts.shown.empty()); // no "not built" message any more
    // Decimal places from the configuration (2), the VAT hint from the rate (0.20).
    EXPECT_TRUE(calc->decPlButton(3)->isChecked());
    EXPECT_EQ(calc->button(QStringLiteral("VAT"))->toolTip(), QStringLiteral("20%"));
    // The remembered place and height (330 fits 90 % of the 768-pixel screen); the width is fixed.
    EXPECT_EQ(calc->pos(), QPoint(40, 30));
    EXPECT_EQ(calc->height(), 330);
    EXPECT_EQ(calc->minimumWidth(), calc->maximumWidth());
    EXPECT_GE(calc->maximumHeight(), calc->minimumHeight());

    calc->expressionEdit()->setText(QStringLiteral("1/4"));
    calc->button(QStringLiteral("="))->click();
    ASSERT_EQ(calc->registerList()->count(), 1);
    EXPECT_EQ(calc->registerList()->item(0)->text(), QStringLiteral("1/4 = 0.25"));
    EXPECT_EQ(calc->registerList()->currentRow(), 0);

    // " F" then Close: hidden, not destroyed; the decimal places and place are remembered.
    calc->decPlButton(0)->click();
    EXPECT_EQ(calc->core().decPl(), kCalcFreeDecPl);
    calc->move(60, 70);
    calc->button(QStringLiteral("Close"))->click();
    EXPECT_FALSE(calc->isVisible());
    EXPECT_EQ(Config().calcDP, kCalcFreeDecPl);
    EXPECT_EQ(Config().calcLeft, 60);
    EXPECT_EQ(Config().calcTop, 70);
    EXPECT_EQ(Config().calcHeight, calc->height());

    act->trigger();
    EXPECT_EQ(win.findChildren<ui::TCalculator*>().size(), 1);
    EXPECT_EQ(win.findChild<ui::TCalculator*>(QStringLiteral("CALCULATOR")), calc);
    EXPECT_TRUE(calc->isVisible());
    EXPECT_EQ(calc->registerList()->count(), 1); // the register survives
    EXPECT_TRUE(calc->decPlButton(0)->isChecked());
    calc->close();
}

// Every letter typed goes into the expression (in lower case) and no letter presses a button
// ("abc" once became "bArccos": A toggled Arc, C pressed Cos; later it became "a").
TEST_F(CalculatorWindow, LettersGoInAsTypedAndNeverPressButtons)
{
    MainWin win(env);
    ui::TCalculator* calc = ui::ShowCalculator(&win);
    QLineEdit* edit = calc->expressionEdit();
    const struct {
        const char* typed;
        const char* shown;
    } cases[] = {
        {"abc", "abc"},   {"abs(-3)", "abs(-3)"},
        {"sin", "sin"},   {"2xSIN30", "2xsin30"}, // capitals go in as lower case
        {"3mv4", "3mv4"},
    };
    for (const auto& c : cases) {
        calc->button(QStringLiteral("C"))->click();
        TypeText(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_FALSE(calc->core().arcDown()) << c.typed;
        EXPECT_EQ(calc->registerList()->count(), 0) << c.typed;
    }
    // A letter typed in the middle goes in at the caret.
    edit->setText(QStringLiteral("2x30"));
    edit->setCursorPosition(2);
    TypeText(edit, QStringLiteral("tan"));
    EXPECT_EQ(edit->text(), QStringLiteral("2xtan30"));

    // "=" typed in the expression presses "=": 2 x sin 30 degrees = 1.
    calc->button(QStringLiteral("C"))->click();
    TypeText(edit, QStringLiteral("2xsin30="));
    ASSERT_EQ(calc->registerList()->count(), 1);
    EXPECT_EQ(calc->registerList()->item(0)->text(), QStringLiteral("2xsin30 = 1.00"));
    EXPECT_TRUE(edit->text().isEmpty());
    // The Arc button still gives the inverse function.
    calc->button(QStringLiteral("Arc"))->click();
    calc->button(QStringLiteral("Tan"))->click();
    TypeText(edit, QStringLiteral("1"));
    EXPECT_EQ(edit->text(), QStringLiteral("Arctan1"));
    Type(edit, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(calc->registerList()->count(), 2);
    EXPECT_EQ(calc->registerList()->item(1)->text(), QStringLiteral("Arctan1 = 45.00"));
    // Up, then "#" recalls that line's expression.
    Type(edit, Qt::Key_Up, QString());
    EXPECT_EQ(calc->registerList()->currentRow(), 0);
    TypeText(edit, QStringLiteral("#"));
    EXPECT_EQ(edit->text(), QStringLiteral("2xsin30"));
    // F11 says what the keys do; Esc closes.
    Type(edit, Qt::Key_F11, QString());
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].helpContext, ui::kCalculatorHelpContext);
    Type(edit, Qt::Key_Escape, QString());
    EXPECT_FALSE(calc->isVisible());
}

TEST_F(CalculatorWindow, Screenshot)
{
    MainWin win(env);
    ui::TCalculator* calc = ui::ShowCalculator(&win);
    for (const char* entry : {"~0,10,10,20,5", "1/4", "++0.175"}) {
        calc->expressionEdit()->setText(QString::fromLatin1(entry));
        calc->button(QStringLiteral("="))->click();
    }
    calc->expressionEdit()->setText(QStringLiteral("100"));
    calc->button(QStringLiteral("VAT"))->click();
    calc->expressionEdit()->setText(QStringLiteral("2.5x"));
    calc->button(QStringLiteral("Arc"))->click();
    QCoreApplication::processEvents();
    const QString dir = QStringLiteral(VANTROSE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    const QImage shot = calc->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(dir + QStringLiteral("/calculator.png")));
    calc->close();
}

} // namespace
