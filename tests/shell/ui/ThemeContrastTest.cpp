// Every one of the 24 themes against the contrast a reader needs (WCAG 2): text at least 4.5:1 on
// its ground, check-box and radio indicators and disabled toolbar pictures at least 3:1, in the
// main window, the project manager pane and the report windows. Three dark themes are drawn to
// PNG files under the build folder (screenshots/theme-*.png) so that they can be looked at.
#include "core/Colours.h"
#include "core/MainFlags.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ViewerCore.h"
#include "core/ui/HintList.h"
#include "core/ui/ThemeStyles.h"
#include "fakes/FakeClock.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/ShippedSample.h"
#include "loads/Beam.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "shell/ProjectSessionControl.h"
#include "shell/Themes.h"
#include "shell/ui/BeamViewerPort.h"
#include "shell/ui/MainWin.h"
#include "shell/ui/PrjMgr.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QToolTip>

#include "SectionsMainWin.h"
#include "ViewerTestSupport.h"

#include <gtest/gtest.h>

using namespace vt;

namespace
{

struct SavedLook {
    SavedLook() : style(QApplication::style()->name()), palette(QApplication::palette()) {}
    ~SavedLook()
    {
        ResetActiveThemeStyle();
        if (QStyle* s = QStyleFactory::create(style.isEmpty() ? QStringLiteral("Fusion") : style))
            QApplication::setStyle(s);
        QApplication::setPalette(palette);
    }
    QString style;
    QPalette palette;
};

TEST(ThemeContrast, EveryThemeReadsAndShowsItsIndicatorsAndDisabledPictures)
{
    SavedLook saved;
    test::ResetViewerSettings(); // the report windows' own start values
    for (int i = 0; i < kThemeCount; ++i) {
        const QString name = ThemeStyleName(i);
        SCOPED_TRACE(qPrintable(QStringLiteral("%1 %2").arg(i).arg(name)));
        const ThemeStyle* style = FindThemeStyle(name);
        ASSERT_NE(style, nullptr);
        const QPalette& p = style->palette;
        const auto atLeast = [](const QColor& fg, const QColor& bg, double ratio, const char* what) {
            EXPECT_GE(ContrastRatio(fg, bg), ratio)
                << what << ": " << qPrintable(fg.name()) << " on " << qPrintable(bg.name());
        };
        // Main window: menus, toolbar, forms, lists, buttons, selections, hints, links.
        atLeast(p.color(QPalette::WindowText), p.color(QPalette::Window), 4.5, "window text");
        atLeast(p.color(QPalette::Text), p.color(QPalette::Base), 4.5, "list text");
        atLeast(p.color(QPalette::ButtonText), p.color(QPalette::Button), 4.5, "button text");
        atLeast(p.color(QPalette::HighlightedText), p.color(QPalette::Highlight), 4.5, "selection");
        atLeast(p.color(QPalette::ToolTipText), p.color(QPalette::ToolTipBase), 4.5, "hint");
        atLeast(p.color(QPalette::Link), p.color(QPalette::Window), 4.5, "link on window");
        atLeast(p.color(QPalette::Link), p.color(QPalette::Base), 4.5, "link on list");
        // Indicators and disabled pictures.
        atLeast(IndicatorFrameColour(p), p.color(QPalette::Window), 3.0, "indicator on window");
        atLeast(IndicatorFrameColour(p), p.color(QPalette::Base), 3.0, "indicator on list");
        atLeast(DisabledImageInk(p), p.color(QPalette::Window), 3.0, "disabled picture on toolbar");
        atLeast(DisabledImageInk(p), p.color(QPalette::Button), 3.0, "disabled picture on button");
        // Project manager pane: its button-panel link and its list in the list font's colour.
        atLeast(PanelCaptionColour(false, p), p.color(QPalette::Window), 4.5, "\"Hide buttons\"");
        atLeast(PanelCaptionColour(true, p), p.color(QPalette::Window), 4.5, "\"Show buttons\"");
        int listColour = 0;
        QFont listFont;
        ApplySettingFont(cfgPrjMgrFont, &listFont, &listColour);
        atLeast(ListTextColour(listColour, p.color(QPalette::Base)), p.color(QPalette::Base), 4.5,
                "project manager line");
        // Report windows: the report font's colour on the report ground, with the theme applied
        // (system colours resolve through its palette).
        ASSERT_TRUE(ApplyThemeStyle(name));
        const QColor ground = ToQColor(ViewerGroundColour(32));
        for (int id : {cfgNormalFont, cfgNoteFont, cfgEmphasisFont, cfgSectionFont, cfgSubheadFont}) {
            QFont f;
            int colour = 0;
            ApplySettingFont(id, &f, &colour);
            atLeast(ToQColor(ResolveColor(colour)), ground, 4.5, "report text");
        }
    }
}

// The project manager's hint (the whole line of an item under the pointer, on the white hint
// colour) reads on every theme: the dark themes' light hint text vanished on it.
TEST(ThemeContrast, ProjectManagerHintReadsOnEveryTheme)
{
    SavedLook saved;
    ui::THintList list;
    list.addItem(QStringLiteral("  1: Beam: Grid A; first floor [6.0 m.]"));
    list.resize(120, 100);
    list.show();
    QCoreApplication::processEvents();
    const QRect row = list.visualItemRect(list.item(0));
    for (int i = 0; i < kThemeCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(ApplyThemeStyle(ThemeStyleName(i)));
        QHelpEvent help(QEvent::ToolTip, row.center(), list.viewport()->mapToGlobal(row.center()));
        QApplication::sendEvent(list.viewport(), &help);
        const QPalette tip = QToolTip::palette();
        EXPECT_GE(ContrastRatio(tip.color(QPalette::ToolTipText), tip.color(QPalette::ToolTipBase)), 4.5);
    }
    QToolTip::hideText();
}

// The contrast arithmetic against WCAG 2's own figures: black on white 21:1, white on white 1:1,
// #777777 on white 4.48:1 (the well-known "just fails 4.5" grey).
TEST(ThemeContrast, ContrastRatioMatchesTheStandardsFigures)
{
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    // Navy on black (the old "Hide buttons") fails; moved, it reads.
    EXPECT_LT(ContrastRatio(QColor(0, 0, 0x80), QColor(0x1a, 0x1a, 0x1a)), 2.0);
    EXPECT_GE(ContrastRatio(ReadableOn(QColor(0, 0, 0x80), QColor(0x1a, 0x1a, 0x1a), 4.5),
                            QColor(0x1a, 0x1a, 0x1a)),
              4.5);
    // A colour that already reads is left as it is.
    EXPECT_EQ(ReadableOn(Qt::black, Qt::white, 4.5), QColor(Qt::black));
}

// The main window with the sample project under three dark themes, drawn to PNG files.
TEST(ThemeContrast, DarkThemesDrawnForLooking)
{
    SavedLook saved;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("Sample.vt7"));
    ASSERT_TRUE(test::CopyShippedSample(copy));
    Settings() = SettingsStore{};
    Flags() = MainFlags{};
    Settings().setLoadTimeStartValues(ScreenSize{1280, 1024});
    Settings().setUnitStartValues(ScreenSize{1280, 1024});
    test::FakeClock clock;
    test::RecordingPrompts prompts;
    RegisterBeamKinds(ItemKinds());
    MainWinEnv env;
    env.arguments = {QStringLiteral("/usr/bin/vantrose")};
    test::SectionsMainWin win(env);
    BeamViewerPort beams(win.MdiArea());
    SetBeamWindowPort(&beams);
    win.resize(1200, 800);
    win.show();
    win.ProjectCtl().OpenFile(copy);
    QApplication::processEvents();
    QApplication::processEvents();
    QDir().mkpath(QStringLiteral(VANTROSE_BINARY_DIR "/screenshots"));
    for (const char* theme : {"Glow Black", "Cyan Night", "Tablet Dark"}) {
        int index = -1;
        for (int i = 0; i < kThemeCount; ++i)
            if (ThemeActionCaption(i) == QLatin1String(theme) || ThemeStyleName(i) == QLatin1String(theme))
                index = i;
        ASSERT_GE(index, 0) << theme;
        win.ApplyTheme(index);
        QApplication::processEvents();
        QApplication::processEvents();
        const QString file = QStringLiteral(VANTROSE_BINARY_DIR "/screenshots/theme-%1.png")
                                 .arg(QString::fromLatin1(theme).replace(QLatin1Char(' '), QLatin1Char('-')));
        EXPECT_TRUE(win.grab().save(file)) << qPrintable(file);
    }
    SetBeamWindowPort(nullptr);
    GetItemList().ZapItems();
}

} // namespace
