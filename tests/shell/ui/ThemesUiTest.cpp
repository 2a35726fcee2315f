// The colour themes on the offscreen platform: the 24 theme actions, their menu and the toolbar's
// "RGB" button; applying a theme (a new one closes and re-tiles the item windows and changes the
// application's palette; the one in use closes nothing but still re-captions, re-hints and
// re-tiles); a style that cannot be applied; and the configured theme at start-up.
#include "core/Colours.h"
#include "core/Config.h"
#include "core/MainFlags.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/ThemeStyles.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/ShippedSample.h"
#include "loads/Beam.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "shell/ConfigShellHooks.h"
#include "shell/ProjectSessionControl.h"
#include "shell/Themes.h"
#include "shell/ui/BeamViewerPort.h"
#include "shell/ui/MainActions.h"
#include "shell/ui/MainWin.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include "SectionsMainWin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace vt;

namespace
{

using test::SectionsMainWin;

QList<int> tickedThemes(const MainActions& actions)
{
    QList<int> ticked;
    for (int i = 0; i < kThemeCount; ++i)
        if (actions.Action(QStringLiteral("acTheme%1").arg(i))->isChecked())
            ticked << i;
    return ticked;
}

class ThemesUiTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        savedStyle = QApplication::style()->name();
        savedPalette = QApplication::palette();
        Settings() = SettingsStore{};
        Flags() = MainFlags{};
        SetSettingInt(cfgTileCount, 12);
        RegisterBeamKinds(ItemKinds());
        test::UseShippedSteelBeams(); // the steel beams read; no steel windows are installed
        ResetActiveThemeStyle();
        env.arguments = {QStringLiteral("/usr/bin/vantrose")};
    }

    void TearDown() override
    {
        if (win)
            SetBeamWindowPort(nullptr);
        beams.reset();
        win.reset();
        // A test's own configuration hooks are gone with its body: emptying the project (which
        // resets the new-item defaults to the configured grade) must not reach them.
        SetConfigHooks(nullptr);
        GetItemList().ZapItems();
        SetThemeBaseStyleMaker({});
        ResetActiveThemeStyle();
        QApplication::setStyle(QStyleFactory::create(savedStyle));
        QApplication::setPalette(savedPalette);
        Flags() = MainFlags{};
    }

    void makeWindow()
    {
        win = std::make_unique<SectionsMainWin>(env);
        beams = std::make_unique<BeamViewerPort>(win->MdiArea());
        SetBeamWindowPort(beams.get());
        win->resize(1200, 900);
        win->show();
    }

    // The shipped sample project (three loads-only beams, each with its report tiled in its own
    // window, and five steel beams, whose steel views this window does not install).
    void openSample()
    {
        ASSERT_TRUE(dir.isValid());
        const QString copy = dir.filePath(QStringLiteral("Sample.vt7"));
        ASSERT_TRUE(test::CopyShippedSample(copy));
        win->ProjectCtl().OpenFile(copy);
        QApplication::processEvents(); // the posted tiling
        ASSERT_EQ(GetItemList().ItemCount(), 8);
        ASSERT_EQ(win->MdiArea()->subWindowList().size(), 3);
    }

    QList<QPointer<QMdiSubWindow>> windows() const
    {
        QList<QPointer<QMdiSubWindow>> out;
        for (QMdiSubWindow* w : win->MdiArea()->subWindowList())
            out << QPointer<QMdiSubWindow>(w);
        return out;
    }

    QString themeHint() const { return win->Actions().ThemeButton()->toolTip(); }

    QString savedStyle;
    QPalette savedPalette;
    QTemporaryDir dir;
    test::FakeClock clock;
    test::RecordingPrompts prompts;
    MainWinEnv env;
    std::unique_ptr<SectionsMainWin> win;
    std::unique_ptr<BeamViewerPort> beams;
};

TEST_F(ThemesUiTest, ActionsMenuAndTheToolbarButton)
{
    makeWindow();
    MainActions& actions = win->Actions();
    QMenu* menu = actions.ThemesMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), QStringLiteral("puThemes"));
    ASSERT_EQ(menu->actions().size(), kThemeCount);
    for (int i = 0; i < kThemeCount; ++i) {
        QAction* a = actions.Action(QStringLiteral("acTheme%1").arg(i));
        ASSERT_NE(a, nullptr) << i;
        EXPECT_EQ(menu->actions().at(i), a) << i;
        EXPECT_EQ(a->text(), ThemeActionCaption(i));
        EXPECT_EQ(a->property("Category").toString(), QStringLiteral("Theme"));
        EXPECT_TRUE(a->isCheckable());
    }
    EXPECT_EQ(actions.Action(QStringLiteral("acTheme9"))->text(), QStringLiteral("Glow Black"));

    // The last toolbar button, after the calculator and a separator, drops the theme list down.
    const QList<QAction*> bar = win->Toolbar()->actions();
    ASSERT_GE(bar.size(), 3);
    EXPECT_EQ(bar.at(bar.size() - 1)->objectName(), QStringLiteral("tbTheme"));
    EXPECT_TRUE(bar.at(bar.size() - 2)->isSeparator());
    EXPECT_EQ(bar.at(bar.size() - 3)->objectName(), QStringLiteral("acMiscCalc"));
    QToolButton* button = actions.ThemeButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), QStringLiteral("RGB"));
    EXPECT_EQ(button->menu(), menu);
    EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);
}

TEST_F(ThemesUiTest, ANewThemeClosesAndReTilesTheWindowsInItsColours)
{
    Flags().ThemeIndex = 11;
    makeWindow();
    openSample();
    const auto before = windows();

    win->ApplyTheme(6); // Cyan Night
    const ThemeStyle* night = FindThemeStyle(QStringLiteral("Cyan Night"));
    ASSERT_NE(night, nullptr);
    EXPECT_EQ(Flags().ThemeIndex, 6);
    EXPECT_FALSE(Flags().ThemeChanging);
    EXPECT_EQ(tickedThemes(win->Actions()), QList<int>{6});
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), night->palette.color(QPalette::Window));
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText),
              night->palette.color(QPalette::WindowText));
    // Fusion, behind the proxy that draws indicators every theme can see.
    const auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    EXPECT_EQ(proxy->baseStyle()->name(), QStringLiteral("fusion"));
    EXPECT_EQ(themeHint(), QStringLiteral("Change theme (currently Cyan Night)"));
    // The desk: the style's background lightened by 2 tenths; the autosave bar: its hot colour.
    EXPECT_EQ(win->MdiArea()->background().color(), ToQColor(LightenColor(night->background, 2)));
    EXPECT_EQ(win->ProjectCtl().Bar().colour, night->hotButton);
    // The old windows are gone and every item is tiled again in a new one.
    for (const auto& w : before)
        EXPECT_TRUE(w.isNull());
    EXPECT_EQ(win->MdiArea()->subWindowList().size(), 3);

    // Through the menu: the chosen entry, and only it, is ticked; choosing it again keeps it.
    win->Actions().Action(QStringLiteral("acTheme21"))->trigger();
    EXPECT_EQ(Flags().ThemeIndex, 21);
    EXPECT_EQ(tickedThemes(win->Actions()), QList<int>{21});
    win->Actions().Action(QStringLiteral("acTheme21"))->trigger();
    EXPECT_EQ(tickedThemes(win->Actions()), QList<int>{21});
    EXPECT_EQ(QApplication::palette().color(QPalette::Window),
              FindThemeStyle(QStringLiteral("Tablet Light"))->palette.color(QPalette::Window));
}

TEST_F(ThemesUiTest, TheThemeInUseClosesNothingButReCaptionsReHintsAndReTiles)
{
    Flags().ThemeIndex = 13;
    makeWindow();
    openSample();
    const QString caption = win->windowTitle();
    ASSERT_TRUE(caption.startsWith(QStringLiteral("Vantrose 7: "))) << caption.toStdString();
    const auto before = windows();
    const QRect tiled = before.at(0)->geometry();
    const QColor window = QApplication::palette().color(QPalette::Window);

    before.at(0)->setGeometry(5, 5, 50, 40);
    win->setWindowTitle(QStringLiteral("elsewhere"));
    win->Actions().SetThemeButtonHint(QStringLiteral("stale"));
    win->Actions().SetThemeTick(-1);
    win->MdiArea()->setBackground(Qt::red);

    win->ApplyTheme(13);
    EXPECT_EQ(windows(), before); // not one closed
    EXPECT_EQ(before.at(0)->geometry(), tiled);
    EXPECT_EQ(win->windowTitle(), caption);
    EXPECT_EQ(themeHint(), QStringLiteral("Change theme (currently Obsidian)"));
    EXPECT_EQ(win->MdiArea()->background().color(),
              ToQColor(LightenColor(FindThemeStyle(QStringLiteral("Obsidian"))->background, 2)));
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), window);
    EXPECT_TRUE(tickedThemes(win->Actions()).isEmpty()); // the ticks are left as they were
}

TEST_F(ThemesUiTest, AStyleThatCannotBeAppliedLeavesThePreviousOne)
{
    Flags().ThemeIndex = 17; // Sky
    makeWindow();
    const QColor sky = QApplication::palette().color(QPalette::Window);
    ASSERT_EQ(sky, FindThemeStyle(QStringLiteral("Sky"))->palette.color(QPalette::Window));

    SetThemeBaseStyleMaker([]() -> QStyle* { return nullptr; });
    win->ApplyTheme(3);
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), sky);
    EXPECT_TRUE(tickedThemes(win->Actions()).isEmpty());
    EXPECT_EQ(Flags().ThemeIndex, 3); // taken all the same
    EXPECT_EQ(themeHint(), QStringLiteral("Change theme (currently Auric)"));
    // The desk keeps the colours of the style still in use.
    EXPECT_EQ(win->MdiArea()->background().color(),
              ToQColor(LightenColor(FindThemeStyle(QStringLiteral("Sky"))->background, 2)));
}

TEST_F(ThemesUiTest, AnIndexOutsideTheTableGivesTheWindowsLook)
{
    Flags().ThemeIndex = 0;
    makeWindow();
    for (int index : {24, 99}) {
        SCOPED_TRACE(index);
        win->ApplyTheme(0);
        win->ApplyTheme(index);
        EXPECT_EQ(Flags().ThemeIndex, kWindowsThemeIndex);
        EXPECT_EQ(tickedThemes(win->Actions()), QList<int>{kWindowsThemeIndex});
        EXPECT_EQ(QApplication::palette().color(QPalette::Window),
                  FindThemeStyle(QStringLiteral("Windows"))->palette.color(QPalette::Window));
        EXPECT_EQ(themeHint(), QStringLiteral("Change theme (currently Windows Grey)"));
    }
}

TEST_F(ThemesUiTest, StartUpAppliesTheConfiguredThemeEvenWhenItIsTheDefault)
{
    // The program's entry style is Lavender Classico already; the configured name is unknown,
    // which gives Lavender: it is applied all the same, and its entry ticked.
    ASSERT_TRUE(ApplyThemeStyle(DefaultThemeStyleName()));
    ResetActiveThemeStyle();
    ConfigShellHooks hooks;
    SetConfigHooks(&hooks);
    CurrentConfigHooks().ApplyThemeByName(QStringLiteral("Carbon"));
    EXPECT_EQ(Flags().ThemeIndex, kDefaultThemeIndex);

    makeWindow();
    EXPECT_EQ(Flags().ThemeIndex, kDefaultThemeIndex);
    EXPECT_EQ(tickedThemes(win->Actions()), QList<int>{kDefaultThemeIndex});
    EXPECT_EQ(ActiveThemeStyle().name, QStringLiteral("Lavender Classico"));
    EXPECT_EQ(themeHint(), QStringLiteral("Change theme (currently Lavender)"));
    EXPECT_EQ(CurrentConfigHooks().CurrentThemeName(), QStringLiteral("Lavender"));
}

TEST_F(ThemesUiTest, EveryStyleHasReadableText)
{
    // Text against its own ground in every style: a contrast ratio of at least 4.5 (the usual
    // reading threshold) for window, edit and button text and for selected text.
    auto luminance = [](const QColor& c) {
        auto lin = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    auto ratio = [&](const QColor& a, const QColor& b) {
        const double la = luminance(a), lb = luminance(b);
        return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
    };
    const QPalette::ColorRole pairs[][2] = {{QPalette::WindowText, QPalette::Window},
                                            {QPalette::Text, QPalette::Base},
                                            {QPalette::ButtonText, QPalette::Button},
                                            {QPalette::HighlightedText, QPalette::Highlight},
                                            {QPalette::ToolTipText, QPalette::ToolTipBase}};
    for (int i = 0; i < kThemeCount; ++i) {
        const ThemeStyle* s = FindThemeStyle(ThemeStyleName(i));
        ASSERT_NE(s, nullptr) << i;
        for (const auto& p : pairs)
            EXPECT_GE(ratio(s->palette.color(p[0]), s->palette.color(p[1])), 4.5)
                << s->name.toStdString() << " role " << p[0];
    }
}

} // namespace
