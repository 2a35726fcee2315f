// The masonry strength calculator offscreen: opening on codes, the unit-type rule and its
// reminder flash, the refused unit strength, and OK and Cancel through EditMasonryCode.

#include "steelbeam/ui/BrickDialog.h"
#include "core/NumberLocale.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/TempHome.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

using Shown = test::RecordingPrompts::Shown;

// The fixture swaps the program-wide settings for fresh ones holding a known masonry default, and
// records prompts instead of showing them, so a test can count what the dialog would have told the
// user.
class BrickDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Copied before the store is replaced on the next line; TearDown puts this copy back so
        // that later tests see the settings they had.
        saved_ = Settings();
        Settings() = SettingsStore{};
        SetNumberLocale(NumberLocale::english());
        // Dialogs opened without a usable code start from this value. Its leading 2 selects mortar
        // button 2 and its middle field is the unit strength 7.00.
        SetSettingStr(cfgDefMasonry, QStringLiteral("20000_7.00_000"));
    }
    void TearDown() override
    {
        Settings() = saved_;
        SetNumberLocale(NumberLocale::english());
    }
    // Counts flashes whose title equals the text exactly. The record is not cleared in between, so
    // a result of 1 means one such flash since the test began.
    int flashes(const QString& text) const
    {
        int n = 0;
        for (const Shown& s : prompts.shown)
            n += s.kind == Shown::Flash && s.title == text ? 1 : 0;
        return n;
    }
    test::TempHome home;
    test::RecordingPrompts prompts;
    SettingsStore saved_;
};

TEST_F(BrickDialogTest, OpensOnTheDefaultAndFollowsTheUnitType)
{
    TBrickDialog dlg;
    dlg.SetCode(QString());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Masonry Strength Calculator"));
    EXPECT_TRUE(dlg.UnitRadio(0)->isChecked());
    EXPECT_EQ(dlg.MortarGroup()->checkedId(), 2);
    EXPECT_EQ(dlg.StrengthBox()->currentText(), QStringLiteral("7.00"));
    EXPECT_EQ(dlg.Result()->text(), QStringLiteral("0.817"));
    EXPECT_FALSE(dlg.ThicknessBox()->isEnabled());
    EXPECT_EQ(flashes(QStringLiteral("Please check unit strength")), 1);

    // click() emits clicked as a user's press does, which setChecked() would not.
    dlg.UnitRadio(1)->click();
    EXPECT_EQ(dlg.StrengthBox()->currentText(), QStringLiteral("7.00"));
    EXPECT_TRUE(dlg.ThicknessBox()->isEnabled());
    EXPECT_EQ(flashes(QStringLiteral("Please check unit strength and thickness")), 1);

    // 2.9 is the lowest strength for hollow blocks, but standard format bricks start at 5, so
    // going back to type 0 replaces it with 5.0.
    dlg.StrengthBox()->setEditText(QStringLiteral("2.9"));
    dlg.UnitRadio(0)->click();
    EXPECT_EQ(dlg.StrengthBox()->currentText(), QStringLiteral("5.0"));

    // 1000 N/mm2 would not fit the code: refused, the last value stays.
    dlg.StrengthBox()->setEditText(QStringLiteral("150"));
    // The strength field is four characters wide, so 150 gets a leading blank. The thickness reads
    // 100 although the stored default ended in 000.
    EXPECT_EQ(dlg.MasonryCode(), QStringLiteral("20000_ 150_100"));
    dlg.StrengthBox()->setEditText(QStringLiteral("1000"));
    EXPECT_EQ(dlg.StrengthBox()->currentText(), QStringLiteral("150"));
    EXPECT_EQ(dlg.MasonryCode(), QStringLiteral("20000_ 150_100"));
}

TEST_F(BrickDialogTest, OkSetsTheDefaultAndCancelNormalises)
{
    QString code = QStringLiteral("21000_7.30_120");
    // EditMasonryCode blocks in its modal loop, so the steps are queued beforehand and run once
    // that loop is processing events. The lambda returns void, as ASSERT_NE requires.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<TBrickDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        // The 120 in the code is not kept: the box comes up on 100.
        EXPECT_EQ(dlg->ThicknessBox()->currentText(), QStringLiteral("100"));
        dlg->ThicknessBox()->setCurrentIndex(6); // 190
        dlg->ConstructionGroup()->button(1)->click();
        const QString path = QStringLiteral(VANTROSE_BINARY_DIR "/brick-dialog.png");
        // The picture has to be taken before OK closes the dialog.
        EXPECT_TRUE(dlg->grab().save(path)) << qPrintable(path);
        dlg->OkButton()->click();
    });
    EXPECT_EQ(EditMasonryCode(code), QDialog::Accepted);
    // From 21000_7.30_120, construction button 1 changes the fourth digit to 1 and the thickness
    // choice gives 190.
    EXPECT_EQ(code, QStringLiteral("21010_7.30_190"));
    EXPECT_EQ(GetSettingStr(cfgDefMasonry), QStringLiteral("21010_7.30_190"));

    // Too short to be a code. What comes back is the default stored by OK above, so this half
    // depends on the first.
    QString shortCode = QStringLiteral("2000");
    // Closing a visible QDialog rejects it, so this takes the same path as Cancel.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(EditMasonryCode(shortCode), QDialog::Rejected);
    EXPECT_EQ(shortCode, QStringLiteral("21010_7.30_190")) << "the default setting, normalised";
}

TEST_F(BrickDialogTest, InvalidCodeWarnsAndOpensOnTheDefault)
{
    TBrickDialog dlg;
    dlg.SetCode(QStringLiteral("40000_7.00_000"));
    bool warned = false;
    // The warning must quote the refused code; the rest of its wording is left free.
    for (const Shown& s : prompts.shown)
        warned = warned || (s.kind == Shown::Dialog && s.text.contains(QStringLiteral("40000_7.00_000")));
    EXPECT_TRUE(warned);
    EXPECT_EQ(dlg.MortarGroup()->checkedId(), 2) << "never read as mortar (i)";
    EXPECT_EQ(dlg.OpenedCode(), QStringLiteral("20000_7.00_100"));
}

// A unit strength below (or above) the unit strengths BS 5628-1 Table 2 gives for the unit type has
// no fk: the calculator shows no strength for it, and OK refuses it saying why, the dialog staying
// open; never a code whose strength the Bearings page would then refuse as 0.000.
TEST_F(BrickDialogTest, OkRefusesAUnitStrengthOutsideItsTable)
{
    const struct {
        int unitType;
        const char* strength;
        const char* why;
    } rows[] = {
        {2, "2.0",
         "The unit strength \"2.0\" is outside 2.9 to 40 N/mm2, the unit strengths BS 5628-1 Table 2 gives "
         "for solid blocks."},
        {1, "0",
         "The unit strength \"0\" is outside 2.9 to 40 N/mm2, the unit strengths BS 5628-1 Table 2 gives "
         "for hollow blocks."},
        {0, "160",
         "The unit strength \"160\" is outside 5 to 150 N/mm2, the unit strengths BS 5628-1 Table 2 "
         "gives for standard format bricks."},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.strength);
        // The recorder outlives the loop pass, so a warning from the previous row would otherwise
        // be counted again.
        prompts.shown.clear();
        TBrickDialog dlg;
        dlg.SetCode(QStringLiteral("12101_10.4_140"));
        // The type is chosen before the strength is typed, because a change of type can replace
        // the strength.
        dlg.UnitRadio(r.unitType)->click();
        dlg.StrengthBox()->setEditText(QString::fromLatin1(r.strength));
        EXPECT_EQ(dlg.Result()->text(), QStringLiteral("-"));
        EXPECT_TRUE(dlg.MasonryCode().isEmpty());
        // show() instead of exec() returns at once, letting the test press OK twice on the same
        // dialog.
        dlg.show();
        dlg.OkButton()->click();
        EXPECT_TRUE(dlg.isVisible()) << "OK refused";
        // A new QDialog already has the result Rejected, so it is the visibility check above that
        // tells a refusal from a closed dialog.
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        int warned = 0;
        for (const Shown& s : prompts.shown)
            warned += s.kind == Shown::Dialog && s.text == QString::fromLatin1(r.why) ? 1 : 0;
        EXPECT_EQ(warned, 1);
        // Within the table it is taken.
        dlg.StrengthBox()->setEditText(r.unitType == 0 ? QStringLiteral("150") : QStringLiteral("2.9"));
        // 150 is the upper limit for type 0 and 2.9 the lower limit for types 1 and 2, so the
        // limits themselves are accepted.
        dlg.OkButton()->click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
}

} // namespace
} // namespace vt
