// The window colour dialog driven offscreen: what opening, OK and Cancel leave in the settings,
// the light and dark sets and the messages they send, the tab colours and the picker menu.
#include "core/ui/WinColourDlg.h"

#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/ColourSelector.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "fakes/SavedSettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

namespace vt::ui
{
namespace
{

// Every colour setting the dialog may store, with the tabs-use-theme flag.
struct ColourSnapshot {
    // Keyed by setting id, so two snapshots can be compared whole and a colour changed by mistake
    // shows up even where a test does not name it.
    std::map<int, int> colours;
    bool tabsUseTheme = false;
    bool operator==(const ColourSnapshot&) const = default;
};

ColourSnapshot snapshot()
{
    ColourSnapshot s;
    // Both ends of the id range are included.
    for (int id = kFirstColourId; id <= kLastColourId; ++id)
        s.colours[id] = SettingColor(id);
    s.tabsUseTheme = SettingFlag(cfgTabsUseTheme);
    return s;
}

class WinColourDlgTest : public test::SavedSettingsTest
{
protected:
    // The base class goes first, and the start values are set after it, so every test begins from
    // the same colours. The link is made current last, before any dialog can send a message.
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        Settings().setLoadTimeStartValues({1600, 900});
        Settings().setUnitStartValues({1600, 900});
        Settings().setViewerColourStartValues();
        MainLink::setCurrent(&link_);
        // Both messages get a handler that only notes the number, so a test can tell which was
        // sent, how often and in what order. The message is captured by value because the loop
        // variable is gone by the time a handler runs.
        for (Msg m : {Msg::wmSetLightWindowColours, Msg::wmSetDarkWindowColours})
            link_.setHandler(m, [this, m](MsgParam, MsgParam) -> MsgResult {
                sent_.push_back(static_cast<int>(m));
                return 0;
            });
    }
    // The current link points at a member of this fixture, so it is cleared here, before the
    // fixture is destroyed and the pointer would dangle.
    void TearDown() override
    {
        MainLink::setCurrent(nullptr);
        SavedSettingsTest::TearDown();
    }

    MainLink link_;
    // Message numbers in the order they arrived; the tests below expect 0x910 for the light set
    // and 0x911 for the dark one. It stays empty when OK sends neither.
    std::vector<int> sent_;
};

// Acts on the modal dialog once it is shown; closes whatever is modal when it is not there.
void WhenShown(std::function<void(TWinColorDialog*)> act)
{
    // ShowWindowColours does not return until the dialog is closed, so the action has to be queued
    // before that call and runs from the dialog's own event loop. It is copied into the timer
    // because this function has returned by then. What the action captures by reference must live
    // until the dialog closes.
    QTimer::singleShot(0, [act] {
        auto* dlg = qobject_cast<TWinColorDialog*>(QApplication::activeModalWidget());
        if (dlg == nullptr) {
            ADD_FAILURE() << "the dialog was not shown";
            // Without this close the modal loop would go on and the test would hang instead of
            // failing.
            if (auto* w = QApplication::activeModalWidget())
                w->close();
            return;
        }
        // The action itself has to end the dialog, by OK, Cancel or reject, or the call that
        // opened it never returns.
        act(dlg);
    });
}

TEST_F(WinColourDlgTest, BlackHintColourIsResetBeforeTheSelectorsAreFilled)
{
    // Black in the first hint colour is the trigger. The second colour is given an ordinary value
    // to show that it is replaced as well, although it was not black itself.
    SetSettingColor(cfgHintColour, 0);
    SetSettingColor(cfgHintColourTo, 0x123456);
    // -1 is none of the colours expected below, so an action that never ran cannot pass for a
    // right answer.
    Colour shown1 = -1;
    Colour shown2 = -1;
    WhenShown([&](TWinColorDialog* d) {
        shown1 = d->GetColor(QStringLiteral("acsHint1"));
        shown2 = d->GetColor(QStringLiteral("acsHint2"));
        d->cancelButton()->click();
    });
    EXPECT_EQ(ShowWindowColours(), QDialog::Rejected);
    EXPECT_EQ(shown1, 0xC0C0C0);
    EXPECT_EQ(shown2, 0xFFFFFF);
    // Stored as soon as the dialog opens, Cancel or not.
    EXPECT_EQ(SettingColor(cfgHintColour), 0xC0C0C0);
    EXPECT_EQ(SettingColor(cfgHintColourTo), 0xFFFFFF);

    // Any other hint colour, even a dark one, is left alone.
    SetSettingColor(cfgHintColour, 0x010101);
    WhenShown([](TWinColorDialog* d) { d->reject(); });
    ShowWindowColours();
    EXPECT_EQ(SettingColor(cfgHintColour), 0x010101);
}

// The flash pair comes from the flash-message colours, so OK with nothing touched keeps the orange
// and yellow flash messages instead of taking the report colours 33 and 34.
TEST_F(WinColourDlgTest, FirstOkWithNothingTouchedKeepsTheFlashColours)
{
    // Colours hold red in the lowest byte: 0x00A5FF is red FF, green A5, blue 00, which is orange,
    // and 0x00FFFF is yellow. These asserts fix the starting point, and report colour 33 must
    // differ from the flash colour or the checks after OK would prove nothing.
    ASSERT_EQ(SettingColor(cfgFlashColour), 0x00A5FF);
    ASSERT_EQ(SettingColor(cfgFlashColourTo), 0x00FFFF);
    ASSERT_EQ(SettingColor(cfgViewerColour33), 0xFFE0E0);
    const ColourSnapshot before = snapshot();
    WhenShown([](TWinColorDialog* d) {
        EXPECT_EQ(d->GetColor(QStringLiteral("acsFlash1")), 0x00A5FF);
        EXPECT_EQ(d->GetColor(QStringLiteral("acsFlash2")), 0x00FFFF);
        d->okButton()->click();
    });
    EXPECT_EQ(ShowWindowColours(), QDialog::Accepted);
    EXPECT_EQ(SettingColor(cfgFlashColour), 0x00A5FF);
    EXPECT_EQ(SettingColor(cfgFlashColourTo), 0x00FFFF);
    // OK still writes the report colours 33..35 from the flash pair.
    EXPECT_EQ(SettingColor(cfgViewerColour33), 0x00A5FF);
    EXPECT_EQ(SettingColor(cfgViewerColour34), 0x00FFFF);
    EXPECT_EQ(SettingColor(cfgViewerColour35), 0x00A5FF);
    // Nothing else moved, and no default set was taken.
    ColourSnapshot expected = before;
    // The expected state is the old one with three entries replaced, so a change to any other
    // colour or to the theme flag fails the comparison. Colour 35 repeats the first of the flash
    // pair, not the second.
    expected.colours[cfgViewerColour33] = 0x00A5FF;
    expected.colours[cfgViewerColour34] = 0x00FFFF;
    expected.colours[cfgViewerColour35] = 0x00A5FF;
    EXPECT_EQ(snapshot(), expected);
    EXPECT_TRUE(sent_.empty());
}

TEST_F(WinColourDlgTest, OkAfterDarkDefaultsSendsTheDarkMessageOnly)
{
    WhenShown([](TWinColorDialog* d) {
        // The button only fills the dialog and marks the dark set as taken. The message goes out
        // with OK, which is why the list is read after the dialog has closed.
        d->darkDefaultsButton()->click();
        EXPECT_TRUE(d->darkSet());
        EXPECT_FALSE(d->lightSet());
        d->okButton()->click();
    });
    EXPECT_EQ(ShowWindowColours(), QDialog::Accepted);
    // Comparing the whole list also rules out a second dark message and a light one.
    EXPECT_EQ(sent_, (std::vector<int>{0x911}));
    // The dark set, kind by kind.
    const std::pair<int, Colour> dark[] = {
        {cfgColourBeamLoads, 0x300018},     {cfgColourSteelBeams, 0x040018},
        {cfgColourSteelAnalysis, 0x281028}, {cfgColourSteelColumns, 0x300818},
        {cfgColourTextPages, 0x181010},     {cfgColourOther, 0x403030},
        {cfgColourBeamSplices, 0x480030},   {cfgColourConnections, 0x201830},
        {cfgColourWebOpenings, 0x4D0019},
    };
    for (const auto& [id, colour] : dark)
        EXPECT_EQ(SettingColor(id), colour) << id;
    // The dark set leaves the flash and hint colours as they were.
    EXPECT_EQ(SettingColor(cfgFlashColour), 0x00A5FF);
    EXPECT_EQ(SettingColor(cfgFlashColourTo), 0x00FFFF);
    EXPECT_EQ(SettingColor(cfgHintColour), 0xC0C0C0);
}

TEST_F(WinColourDlgTest, ChoosingAColourAfterADefaultSetSendsNeitherMessage)
{
    struct Case {
        const char* what;
        std::function<void(TWinColorDialog*)> change;
    };
    // Each change is made after the dark defaults were taken and must clear that mark, because the
    // colours are then no longer a pure default set. The cases cover an item kind, the flash pair,
    // the hint pair and a bare mouse press that chooses nothing.
    const Case cases[] = {
        {"item-kind colour from the palette",
         [](TWinColorDialog* d) { d->selector(QStringLiteral("acsText"))->chooseEntry(1); }},
        {"flash colour from the palette",
         [](TWinColorDialog* d) { d->selector(QStringLiteral("acsFlash2"))->chooseEntry(3); }},
        {"hint colour picked from the grid",
         [](TWinColorDialog* d) { d->selector(QStringLiteral("acsHint1"))->pickColour(0x0000FF); }},
        {"mouse press on an item-kind selector",
         [](TWinColorDialog* d) {
             ColourSelector* s = d->selector(QStringLiteral("acsOther"));
             QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), s->mapToGlobal(QPointF(2, 2)),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
             // The press opens the drop-down; close it again without choosing.
             QTimer::singleShot(0, [] {
                 // The close is queued before the press is sent, so it is already waiting when the
                 // drop-down opens. The check for null covers a press that opened no popup.
                 if (QWidget* popup = QApplication::activePopupWidget())
                     popup->close();
             });
             QApplication::sendEvent(s, &press);
         }},
    };
    for (const Case& c : cases) {
        // Only the messages are cleared between rounds. Colours stored by OK in one case are still
        // in the settings for the next, which does not matter here because each round takes the
        // dark defaults first.
        sent_.clear();
        WhenShown([&c](TWinColorDialog* d) {
            d->darkDefaultsButton()->click();
            c.change(d);
            EXPECT_FALSE(d->darkSet()) << c.what;
            EXPECT_FALSE(d->lightSet()) << c.what;
            d->okButton()->click();
        });
        EXPECT_EQ(ShowWindowColours(), QDialog::Accepted) << c.what;
        EXPECT_TRUE(sent_.empty()) << c.what;
    }
}

TEST_F(WinColourDlgTest, LightDefaultsTakeTheLightSetAndSendTheLightMessage)
{
    // Values outside the light set, so that the checks after OK can tell a restored colour from
    // one that was never touched.
    SetSettingColor(cfgColourSteelBeams, 0x010203);
    SetSettingColor(cfgHintColour, 0x111111);
    SetSettingColor(cfgHintColourTo, 0x222222);
    WhenShown([](TWinColorDialog* d) {
        // Dark is taken first to show that the sets exclude each other: the later click wins, its
        // mark replaces the dark one and a single message is sent.
        d->darkDefaultsButton()->click();
        d->lightDefaultsButton()->click();
        EXPECT_TRUE(d->lightSet());
        EXPECT_FALSE(d->darkSet());
        d->okButton()->click();
    });
    EXPECT_EQ(ShowWindowColours(), QDialog::Accepted);
    EXPECT_EQ(sent_, (std::vector<int>{0x910}));
    // Colour n of the light set is setting 4015 + n: 4037 is colour 22, $F5EED9; 4042 colour 27,
    // $EAEEF4; 4047 colour 32, $FFF0F0.
    EXPECT_EQ(SettingColor(cfgColourSteelBeams), 0xF5EED9);
    EXPECT_EQ(SettingColor(cfgColourWebOpenings), 0xEAEEF4);
    EXPECT_EQ(SettingColor(cfgColourOther), 0xFFF0F0);
    // The flash pair takes the flash messages' defaults, orange and yellow (not the pink report
    // colours 33 and 34); the hints the light values of colours 37 and 38.
    EXPECT_EQ(SettingColor(cfgFlashColour), 0x00A5FF);
    EXPECT_EQ(SettingColor(cfgFlashColourTo), 0x00FFFF);
    // OK copies the first flash colour here as well, so report colour 35 ends orange like the
    // flash messages.
    EXPECT_EQ(SettingColor(cfgViewerColour35), 0x00A5FF);
    EXPECT_EQ(SettingColor(cfgHintColour), 0xC0C0C0);
    EXPECT_EQ(SettingColor(cfgHintColourTo), 0xFFFFFF);
}

TEST_F(WinColourDlgTest, TabColoursAutomaticAndDefaults)
{
    // Tab ids count from 0 while the captions count from 1, so index 6 is tab 7 and index 7 is tab
    // 8. The two odd values show which tab the selector is reading and writing.
    SetSettingColor(TabColourId(6), 0x000001);
    SetSettingColor(TabColourId(7), 0x000002);
    WhenShown([](TWinColorDialog* d) {
        ColourSelector* s = d->tabSelector();
        d->tabBar()->setCurrentIndex(7);
        EXPECT_EQ(s->colour(), 0x000002);
        // The selector stands under the active tab: 7 × tab width + 14.
        EXPECT_EQ(s->x(), 7 * WinColourTabBar::kTabWidth + 14);
        // On tab 8 Automatic gives 0x807D80, which is not its entry in the default table; Use
        // defaults further down gives 0xC0C0C0 for the same tab.
        s->chooseEntry(ColourSelector::kAutomaticEntry);
        EXPECT_EQ(d->tabColours()[7], 0x807D80);
        EXPECT_EQ(d->tabColours()[6], 0x000001) << "tab 7 unchanged";
        // Automatic on tab 7 gives its entry of the default table.
        d->tabBar()->setCurrentIndex(6);
        EXPECT_EQ(s->x(), 6 * WinColourTabBar::kTabWidth + 14);
        s->chooseEntry(ColourSelector::kAutomaticEntry);
        EXPECT_EQ(d->tabColours()[6], 0xFF0000);
        // A palette colour goes to the active tab only.
        d->tabBar()->setCurrentIndex(0);
        // Entry 40 of the palette is white, as the next check shows.
        s->chooseEntry(40);
        EXPECT_EQ(d->tabColours()[0], 0xFFFFFF);
        d->okButton()->click();
    });
    EXPECT_EQ(ShowWindowColours(), QDialog::Accepted);
    // Tab 1 holds the palette white, and tabs 7 and 8 hold what Automatic gave them. Tabs 2 to 6
    // were not touched and keep their defaults.
    const Colour stored[8] = {0xFFFFFF, 0xFFFF60, 0x80FF00, 0x00FFFF, 0xFC89E2, 0x3399FF, 0xFF0000, 0x807D80};
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(SettingColor(TabColourId(t)), stored[t]) << "tab " << t + 1;

    // "Use defaults" restores the whole table, tab 8 to $C0C0C0.
    WhenShown([](TWinColorDialog* d) {
        // The dialog is opened anew, so it first loads the colours stored above and the button has
        // something to undo. It starts on tab 1, whose default the selector must show at once.
        d->useDefaultsButton()->click();
        EXPECT_EQ(d->tabSelector()->colour(), 0x2020FF) << "the active tab 1 shows its default";
        d->okButton()->click();
    });
    ShowWindowColours();
    const Colour defaults[8] = {0x2020FF, 0xFFFF60, 0x80FF00, 0x00FFFF,
                                0xFC89E2, 0x3399FF, 0xFF0000, 0xC0C0C0};
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(SettingColor(TabColourId(t)), defaults[t]) << "tab " << t + 1;
    EXPECT_TRUE(sent_.empty()) << "tab colours take no default set";
}

TEST_F(WinColourDlgTest, TabsUseThemeDisablesTheOwnColours)
{
    // The dialog is used without being shown, so loadSettings has to be called by hand to fill the
    // controls from the settings.
    TWinColorDialog d;
    d.loadSettings();
    EXPECT_FALSE(d.useThemeBox()->isChecked());
    EXPECT_TRUE(d.useDefaultsButton()->isEnabled());
    EXPECT_EQ(d.useThemeBox()->toolTip(), QStringLiteral("Check to choose use theme tab colours"));
    EXPECT_EQ(d.tabSelector()->colour(), 0x2020FF);

    d.useThemeBox()->setChecked(true);
    EXPECT_TRUE(d.tabBar()->useTheme());
    EXPECT_FALSE(d.useDefaultsButton()->isEnabled());
    EXPECT_FALSE(d.tabSelector()->isEnabled());
    // While the theme is used the selector shows the system window colour in place of the tab's
    // own. That is display only: the table behind it must not take this colour, or unticking the
    // box could not bring the old one back.
    EXPECT_EQ(d.tabSelector()->colour(), ResolveColor(clWindow));
    EXPECT_EQ(d.useThemeBox()->toolTip(), QStringLiteral("Uncheck to choose your own tab colours"));
    // The table itself is kept and stored with the flag.
    EXPECT_EQ(d.tabColours()[0], 0x2020FF);
    d.storeSettings();
    EXPECT_TRUE(SettingFlag(cfgTabsUseTheme));
    EXPECT_EQ(SettingColor(TabColourId(0)), 0x2020FF);

    // The own colour comes back from the kept table, without loading the settings again.
    d.useThemeBox()->setChecked(false);
    EXPECT_FALSE(d.tabBar()->useTheme());
    EXPECT_TRUE(d.tabSelector()->isEnabled());
    EXPECT_EQ(d.tabSelector()->colour(), 0x2020FF);
}

TEST_F(WinColourDlgTest, CancelStoresNothingButTheChosenPickerStyle)
{
    // The style must start at 0, or choosing style 1 below would not show as a change.
    ASSERT_EQ(SettingInt(cfgColourPicker), 0);
    const ColourSnapshot before = snapshot();
    WhenShown([](TWinColorDialog* d) {
        // One change is made in each group: a default set, the flash and hint pairs, a tab colour
        // and the theme flag. The snapshot taken before can then show that Cancel dropped them
        // all.
        d->darkDefaultsButton()->click();
        d->selector(QStringLiteral("acsFlash1"))->chooseEntry(1);
        d->selector(QStringLiteral("acsHint2"))->chooseEntry(2);
        d->tabBar()->setCurrentIndex(3);
        d->tabSelector()->chooseEntry(5);
        d->useThemeBox()->setChecked(true);
        // The picker style is the one choice that does not wait for OK. It is written to the
        // settings by the menu action and passed on to the selectors while the dialog is still
        // open, so it survives the Cancel below.
        d->pickerAction(1)->trigger();
        EXPECT_EQ(SettingInt(cfgColourPicker), 1) << "stored at once";
        EXPECT_EQ(d->tabSelector()->pickerStyle(), ColourSelector::HexPicker);
        EXPECT_EQ(d->selector(QStringLiteral("acsOther"))->pickerStyle(), ColourSelector::HexPicker);
        d->cancelButton()->click();
    });
    EXPECT_EQ(ShowWindowColours(), QDialog::Rejected);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(SettingInt(cfgColourPicker), 1);
    EXPECT_TRUE(sent_.empty());
}

TEST_F(WinColourDlgTest, SelectorsByNameLabelsAndHints)
{
    // Set before the dialog is made, so that loading has to tick menu entry 2 and give the
    // selectors the Spectrum style.
    SetSettingInt(cfgColourPicker, 2);
    TWinColorDialog d;
    d.loadSettings();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Window Colours"));
    EXPECT_EQ(d.toolTip(), QStringLiteral("Right-click for colour picker options"));
    EXPECT_TRUE(d.pickerAction(2)->isChecked());
    QStringList labels;
    for (int k = 0; k < kWinColourKindCount; ++k) {
        const WinColourKind& kind = WinColourKinds()[static_cast<size_t>(k)];
        // The object name of a selector is the name in the table of kinds, the same string that
        // GetColor and SetColor are called with. Renaming one side only breaks this lookup.
        ColourSelector* s = d.findChild<ColourSelector*>(QString::fromLatin1(kind.name));
        ASSERT_NE(s, nullptr) << kind.name;
        EXPECT_EQ(s, d.kindSelector(k));
        EXPECT_EQ(s->toolTip(), QString::fromLatin1(kind.label));
        EXPECT_EQ(s->colour(), SettingColor(kind.settingId)) << kind.name;
        EXPECT_EQ(s->pickerStyle(), ColourSelector::Spectrum);
        // With this policy a right click on a selector is not handed on to the dialog, so it does
        // not bring up the picker menu there.
        EXPECT_EQ(s->contextMenuPolicy(), Qt::PreventContextMenu);
        EXPECT_EQ(s->width(), 48);
    }
    for (QLabel* l : d.findChildren<QLabel*>())
        labels << l->text();
    // Every selector of the flash and hint pairs has its own label beside it and a hint saying
    // what it colours.
    for (ColourSelector* s : d.findChildren<ColourSelector*>()) {
        // The tab selector moves along under the tabs and has no label of its own, so it is left
        // out.
        if (s == d.tabSelector())
            continue;
        bool labelled = false;
        // The buddy link ties a label to its selector, so a label that merely stands near it does
        // not count.
        for (QLabel* l : d.findChildren<QLabel*>())
            labelled = labelled || l->buddy() == s;
        EXPECT_TRUE(labelled) << qPrintable(s->objectName());
        EXPECT_FALSE(s->toolTip().isEmpty()) << qPrintable(s->objectName());
    }
    // One for the flash pair and one for the hint pair.
    EXPECT_EQ(labels.count(QStringLiteral("shaded to:")), 2);
    for (const char* text :
         {"Beam loads: ", "Steel beams: ", "Steel analysis: ", "Web openings: ", "Beam splices: ",
          "Steel columns: ", "Connections: ", "Text pages: ", "Other: ", "Flash messages:", "Hints:"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
    EXPECT_EQ(d.tabSelector()->toolTip(), QStringLiteral("Click to change colour"));
    QStringList tabs;
    for (int t = 0; t < d.tabBar()->count(); ++t)
        tabs << d.tabBar()->tabText(t);
    EXPECT_EQ(tabs, (QStringList{"-1-", "-2-", "-3-", "-4-", "-5-", "-6-", "-7-", "-8-"}));
    EXPECT_EQ(d.okButton()->text(), QStringLiteral("O&K"));
    EXPECT_EQ(d.cancelButton()->text(), QStringLiteral("Ca&ncel"));

    d.SetColor(QStringLiteral("acsSplice"), 0x123456);
    EXPECT_EQ(d.GetColor(QStringLiteral("acsSplice")), 0x123456);
    EXPECT_FALSE(d.lightSet() || d.darkSet());
    try {
        // An unknown name is a programming error and throws, with the method and the name in the
        // message. The failure on the next line is reached only when nothing was thrown.
        d.GetColor(QStringLiteral("acsNone"));
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "TWinColorDialog.GetColor: acsNone not found");
    }
    try {
        d.SetColor(QStringLiteral("acsHint3"), 0);
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "TWinColorDialog.SetColor: acsHint3 not found");
    }
    EXPECT_EQ(TWinColorDialog::RowHeight(96), 28);
    // The height does not grow in plain proportion: from 96 to 144 is half as much again, but 28
    // becomes 40, not 42.
    EXPECT_EQ(TWinColorDialog::RowHeight(144), 40);
}

TEST_F(WinColourDlgTest, RightClickOpensThePickerMenuAndClosesADropDown)
{
    TWinColorDialog d;
    d.loadSettings();
    d.show();
    ColourSelector* s = d.selector(QStringLiteral("acsHint1"));
    // The drop-down is opened directly, and the assert makes sure it really was open, since
    // otherwise finding it closed later would prove nothing.
    s->dropDown()->popup(s->mapToGlobal(QPoint(0, s->height())));
    ASSERT_TRUE(s->dropDown()->isVisible());
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), d.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&d, &event);
    // The call above has returned with the menu still open, so the menu does not block and can be
    // checked and hidden from here.
    EXPECT_TRUE(d.pickerMenu()->isVisible());
    EXPECT_FALSE(s->dropDown()->isVisible());
    d.pickerMenu()->hide();
    d.pickerAction(1)->trigger();
    EXPECT_EQ(SettingInt(cfgColourPicker), 1);
    // Picker style 1 also refills the grid of the tab selector, which then offers 216 colours.
    EXPECT_EQ(static_cast<int>(d.tabSelector()->grid()->colours().size()), 216);
    EXPECT_EQ(d.focusWidget(), d.kindSelector(0)) << "the first selector takes the focus";
}

TEST_F(WinColourDlgTest, HelpButtonOnlyWithAHelpOpener)
{
    // Starts as true, so the false expected below can only come from the dialog's own button.
    bool enabled = true;
    WhenShown([&](TWinColorDialog* d) {
        enabled = d->helpButton()->isEnabled();
        d->reject();
    });
    ShowWindowColours();
    EXPECT_FALSE(enabled);

    int asked = 0;
    WhenShown([](TWinColorDialog* d) {
        // Help leaves the dialog open, so the action still has to reject it.
        d->helpButton()->click();
        d->reject();
    });
    // With an opener given, the button works and passes the help context number of this dialog to
    // it.
    ShowWindowColours([&](int context) { asked = context; });
    EXPECT_EQ(asked, 100047);
}

TEST_F(WinColourDlgTest, RendersToPng)
{
    TWinColorDialog d;
    d.loadSettings();
    d.tabBar()->setCurrentIndex(2);
    d.show();
    // Lets the pending show and layout events run first, so that the picture and the geometry
    // checks see the final positions.
    QCoreApplication::processEvents();
    const QString dir = QStringLiteral(VANTROSE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    const QImage light = d.grab().toImage();
    EXPECT_TRUE(light.save(dir + QStringLiteral("/window-colours.png")));
    // Every widget lies inside the client.
    for (QWidget* w : d.findChildren<QWidget*>()) {
        // A geometry is relative to the widget's parent, so only direct children can be compared
        // with the dialog's own rectangle. Hidden widgets are skipped because they take no space
        // on screen.
        if (w->isVisible() && w->parentWidget() == &d) {
            EXPECT_TRUE(d.rect().contains(w->geometry())) << w->objectName().toStdString();
        }
    }
    // The second picture shows the dark set together with the tab controls disabled by the theme
    // box.
    d.darkDefaultsButton()->click();
    d.useThemeBox()->setChecked(true);
    EXPECT_TRUE(d.grab().toImage().save(dir + QStringLiteral("/window-colours-dark-theme.png")));
}

} // namespace
} // namespace vt::ui
