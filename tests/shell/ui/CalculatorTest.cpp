// The calculator window on the offscreen platform: F11 (Misc > Calculator) opens its one
// instance, the letter keys press their buttons, closing only hides it, its place and decimal
// places go back into the configuration, and a PNG of it (screenshots/calculator.png under the
// build folder) shows the arrangement.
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

TEST_F(CalculatorWindow, LetterKeysPressTheirButtons)
{
    MainWin win(env);
    ui::TCalculator* calc = ui::ShowCalculator(&win);
    QLineEdit* edit = calc->expressionEdit();
    // "s" presses Sin and is consumed, so "sin" typed by hand gives "sinin"; other letters and
    // digits are typed normally.
    TypeText(edit, QStringLiteral("sin"));
    EXPECT_EQ(edit->text(), QStringLiteral("sinin"));
    calc->button(QStringLiteral("C"))->click();
    TypeText(edit, QStringLiteral("2x"));
    TypeText(edit, QStringLiteral("S"));
    TypeText(edit, QStringLiteral("30"));
    EXPECT_EQ(edit->text(), QStringLiteral("2xsin30"));
    // "=" typed in the expression presses "=": 2 x sin 30 degrees = 1.
    TypeText(edit, QStringLiteral("="));
    ASSERT_EQ(calc->registerList()->count(), 1);
    EXPECT_EQ(calc->registerList()->item(0)->text(), QStringLiteral("2xsin30 = 1.00"));
    EXPECT_TRUE(edit->text().isEmpty());
    // A toggles Arc (the caption turns bold), then T gives the inverse tangent.
    TypeText(edit, QStringLiteral("a"));
    EXPECT_TRUE(calc->core().arcDown());
    EXPECT_TRUE(calc->button(QStringLiteral("Arc"))->font().bold());
    TypeText(edit, QStringLiteral("t1"));
    EXPECT_EQ(edit->text(), QStringLiteral("Arctan1"));
    EXPECT_FALSE(calc->button(QStringLiteral("Arc"))->font().bold());
    Type(edit, Qt::Key_Return, QStringLiteral("\r"));
    ASSERT_EQ(calc->registerList()->count(), 2);
    EXPECT_EQ(calc->registerList()->item(1)->text(), QStringLiteral("Arctan1 = 45.00"));
    // Up, then R recalls that line's result and "#" its expression.
    Type(edit, Qt::Key_Up, QString());
    EXPECT_EQ(calc->registerList()->currentRow(), 0);
    TypeText(edit, QStringLiteral("r"));
    EXPECT_EQ(edit->text(), QStringLiteral("1.00"));
    TypeText(edit, QStringLiteral("#"));
    EXPECT_EQ(edit->text(), QStringLiteral("2xsin30"));
    // V adds VAT on 100: 100, VAT 20.00, total 120.00.
    edit->setText(QStringLiteral("100"));
    TypeText(edit, QStringLiteral("v"));
    ASSERT_EQ(calc->registerList()->count(), 5);
    EXPECT_EQ(calc->registerList()->item(4)->text(), QStringLiteral("Total 100+20.00 = 120.00"));
    // M clears the register; F11 says what the keys do; Esc closes.
    TypeText(edit, QStringLiteral("m"));
    EXPECT_EQ(calc->registerList()->count(), 0);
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
