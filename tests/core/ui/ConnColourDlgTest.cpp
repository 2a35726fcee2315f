// The drawing colour dialog and its colour selectors, driven offscreen: what opening, OK and
// Cancel leave in the settings, the defaults by hand, the picker styles and the drop-down entries.
#include "core/ui/ConnColourDlg.h"

#include "core/ConnColours.h"
#include "core/Fonts.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/ColourSelector.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "fakes/SavedSettings.h"
#include "fakes/SpinBoxKeys.h"

#include <gtest/gtest.h>

#include <functional>

namespace vt::ui
{
namespace
{

class ConnColourDlgTest : public test::SavedSettingsTest
{
protected:
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        Settings().setLoadTimeStartValues({1600, 900});
        Settings().setUnitStartValues({1600, 900});
    }
};

// Acts on the modal dialog once it is shown; closes whatever is modal when it is not there.
template <class Dialog> void WhenShown(std::function<void(Dialog*)> act)
{
    QTimer::singleShot(0, [act] {
        auto* dlg = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dlg == nullptr) {
            ADD_FAILURE() << "the dialog was not shown";
            if (auto* w = QApplication::activeModalWidget())
                w->close();
            return;
        }
        act(dlg);
    });
}

StyledFont storedDrawingFont()
{
    StyledFont f;
    StrToFont(f, GetSettingFontStr(cfgConnDwgFont));
    return f;
}

TEST_F(ConnColourDlgTest, SixteenPointFontIsStoredAsFourteenEvenWhenCancelled)
{
    SetSettingFontStr(cfgConnDwgFont, QStringLiteral("Arial,16,B,255"));
    QString shown;
    WhenShown<TConnColorDialog>([&](TConnColorDialog* d) {
        shown = d->fontText()->text();
        d->cancelButton()->click();
    });
    EXPECT_EQ(ShowConnColours(), QDialog::Rejected);
    EXPECT_EQ(shown, QStringLiteral("Arial 14"));
    // Bold and the red text colour stay.
    EXPECT_EQ(GetSettingFontStr(cfgConnDwgFont), QStringLiteral("Arial,14,B,255"));
}

TEST_F(ConnColourDlgTest, CancelStoresNothingButTheChosenPickerStyle)
{
    const ConnColourSet colours = ConnColoursFromSettings();
    const QString font = GetSettingFontStr(cfgConnDwgFont);
    const int border = SettingInt(cfgConnDwgBorder);
    ASSERT_EQ(border, 1);
    ASSERT_EQ(SettingInt(cfgColourPicker), 0);

    WhenShown<TConnColorDialog>([&](TConnColorDialog* d) {
        d->monoDefaultsButton()->click();
        d->selector(9)->chooseEntry(1); // black from the palette
        d->borderWidth()->setValue(5);
        d->setDrawingFont(StyledFont{QFont(QStringLiteral("Courier New"), 9), clBlack});
        d->pickerAction(2)->trigger();
        EXPECT_EQ(SettingInt(cfgColourPicker), 2) << "stored at once";
        EXPECT_EQ(d->selector(14)->pickerStyle(), ColourSelector::Spectrum);
        d->reject();
    });
    EXPECT_EQ(ShowConnColours(), QDialog::Rejected);
    EXPECT_EQ(ConnColoursFromSettings(), colours);
    EXPECT_EQ(GetSettingFontStr(cfgConnDwgFont), font);
    EXPECT_EQ(SettingInt(cfgConnDwgBorder), 1);
    EXPECT_EQ(SettingInt(cfgColourPicker), 2);
}

TEST_F(ConnColourDlgTest, OkWithoutTouchingTheFontKeepsIt)
{
    ASSERT_EQ(GetSettingFontStr(cfgConnDwgFont), QStringLiteral("Arial,12,,"));
    SetSettingColor(cfgConnColWeld, 0x123456);
    const ConnColourSet colours = ConnColoursFromSettings();
    WhenShown<TConnColorDialog>([](TConnColorDialog* d) {
        EXPECT_EQ(d->fontText()->text(), QStringLiteral("Arial 12"));
        EXPECT_EQ(d->borderWidth()->value(), 1);
        d->okButton()->click();
    });
    EXPECT_EQ(ShowConnColours(), QDialog::Accepted);
    EXPECT_EQ(GetSettingFontStr(cfgConnDwgFont), QStringLiteral("Arial,12,,"));
    EXPECT_EQ(ConnColoursFromSettings(), colours);
    EXPECT_EQ(SettingInt(cfgConnDwgBorder), 1);
}

TEST_F(ConnColourDlgTest, OkStoresColoursFontAndBorder)
{
    // Colours far from their defaults, so "Colour defaults" shows in every derived shade.
    StoreConnColours(ConnMonoColours());
    SetSettingInt(cfgColourPicker, 1);
    WhenShown<TConnColorDialog>([](TConnColorDialog* d) {
        EXPECT_TRUE(d->pickerAction(1)->isChecked());
        EXPECT_EQ(d->selector(1)->pickerStyle(), ColourSelector::HexPicker);
        EXPECT_EQ(d->selector(3)->colour(), 0xE0E0E0); // the stored grey
        d->colourDefaultsButton()->click();
        d->borderWidth()->setValue(0);
        QFont times(QStringLiteral("Times New Roman"), 20);
        times.setItalic(true);
        d->setDrawingFont(StyledFont{times, 0x0000FF});
        EXPECT_EQ(d->fontText()->text(), QStringLiteral("Times New Roman 14"));
        d->okButton()->click();
    });
    EXPECT_EQ(ShowConnColours(), QDialog::Accepted);

    const ConnColourSet c = ConnColoursFromSettings();
    // Colour 2: $C09070 (R112 G144 B192) x0.9: 100.8->101, 129.6->130, 172.8->173 = $AD8265.
    EXPECT_EQ(c[1], 0xAD8265);
    // Colour 13: $303080 (R128 G48 B48) + (255-c)/2: 191.5->192, 151.5->152, 151.5->152 = $9898C0.
    EXPECT_EQ(c[12], 0x9898C0);
    // Colour 6: $C08090 (R144 G128 B192) + (255-c)/2: 199.5->200, 191.5->192, 223.5->224 = $E0C0C8.
    EXPECT_EQ(c[5], 0xE0C0C8);
    EXPECT_EQ(c[0], 0xC09070);
    EXPECT_EQ(c[9], 0x303080);

    const StyledFont f = storedDrawingFont();
    EXPECT_EQ(f.font.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(f.font.pointSize(), 14);
    EXPECT_TRUE(f.font.italic());
    EXPECT_EQ(f.colour, 0x0000FF);
    EXPECT_EQ(SettingInt(cfgConnDwgBorder), 0);
    EXPECT_EQ(SettingInt(cfgColourPicker), 1);
}

TEST_F(ConnColourDlgTest, LayoutNamesAndTexts)
{
    TConnColorDialog d;
    d.loadSettings();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Splice/Connection Diagram Colours"));
    for (int n = 1; n <= kConnColourCount; ++n) {
        auto* s = d.findChild<ColourSelector*>(QStringLiteral("acs%1").arg(n));
        ASSERT_NE(s, nullptr) << n;
        EXPECT_EQ(s, d.selector(n));
        EXPECT_EQ(s->property("tag").toInt(), n);
        EXPECT_EQ(s->colour(), SettingColor(DrawingColourId(n))) << n;
        // Right-clicking a selector does not reach the form's picker menu.
        EXPECT_EQ(s->contextMenuPolicy(), Qt::PreventContextMenu);
    }
    EXPECT_EQ(d.selector(0), nullptr);
    EXPECT_EQ(d.selector(15), nullptr);
    auto* spin = d.findChild<QSpinBox*>(QStringLiteral("asePtrBorderWidth"));
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->toolTip(), QStringLiteral("Border width in pixels (0=none)"));
    EXPECT_EQ(spin->minimum(), 0);
    QStringList menu;
    for (QAction* a : d.pickerMenu()->actions())
        menu << a->text();
    EXPECT_EQ(menu, (QStringList{"Palette", "Hex Picker", "Spectrum"}));
    EXPECT_TRUE(d.pickerAction(0)->isChecked());
    EXPECT_EQ(d.fontButton()->text(), QStringLiteral("Text and dimension font"));
}

TEST_F(ConnColourDlgTest, MonoDefaultsAndAutomaticFromTheCurrentBase)
{
    TConnColorDialog d;
    d.loadSettings();
    d.monoDefaultsButton()->click();
    EXPECT_EQ(d.colours(), ConnMonoColours());

    // "Automatic" on one selector derives from its base as it now stands.
    d.selector(1)->setColour(0x0A1464); // R100 G20 B10
    d.selector(2)->chooseEntry(ColourSelector::kAutomaticEntry);
    EXPECT_EQ(d.selector(2)->colour(), 0x09125A); // one tenth darker: 90, 18, 9
    d.selector(3)->chooseEntry(ColourSelector::kAutomaticEntry);
    // Five tenths lighter, ties to even: 177.5->178, 137.5->138, 132.5->132 = $848AB2.
    EXPECT_EQ(d.selector(3)->colour(), 0x848AB2);
}

TEST_F(ConnColourDlgTest, RightClickOnTheFormOpensThePickerMenuAndClosesADropDown)
{
    TConnColorDialog d;
    d.loadSettings();
    d.show();
    ColourSelector* s = d.selector(5);
    s->dropDown()->popup(s->mapToGlobal(QPoint(0, s->height())));
    ASSERT_TRUE(s->dropDown()->isVisible());
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), d.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&d, &event);
    EXPECT_TRUE(d.pickerMenu()->isVisible());
    EXPECT_FALSE(s->dropDown()->isVisible());
    d.pickerMenu()->hide();
    // Choosing from the menu stores the style at once and re-makes every drop-down.
    d.pickerAction(1)->trigger();
    EXPECT_EQ(SettingInt(cfgColourPicker), 1);
    for (int n = 1; n <= kConnColourCount; ++n)
        EXPECT_EQ(static_cast<int>(d.selector(n)->grid()->colours().size()), 216) << n;
}

TEST_F(ConnColourDlgTest, HelpButtonOnlyWithAHelpOpener)
{
    bool enabled = true;
    WhenShown<TConnColorDialog>([&](TConnColorDialog* d) {
        enabled = d->helpButton()->isEnabled();
        d->reject();
    });
    ShowConnColours();
    EXPECT_FALSE(enabled);

    int asked = 0;
    WhenShown<TConnColorDialog>([](TConnColorDialog* d) {
        d->helpButton()->click();
        d->reject();
    });
    ShowConnColours([&](int context) { asked = context; });
    EXPECT_EQ(asked, 100047);
}

TEST(ColourSelector, PickerStylesAndEntries)
{
    ColourSelector s;
    struct Case {
        int style;
        int expectedStyle;
        int gridCells; // 0: no grid
    };
    const Case cases[] = {
        {0, 0, 40},  {1, 1, 216}, {2, 2, 0}, {3, 0, 40}, // outside 0..2: palette
        {-1, 0, 40},
    };
    for (const Case& c : cases) {
        s.setPickerStyle(c.style);
        EXPECT_EQ(s.pickerStyle(), c.expectedStyle) << c.style;
        if (c.gridCells == 0) {
            EXPECT_EQ(s.grid(), nullptr) << c.style;
        } else {
            ASSERT_NE(s.grid(), nullptr) << c.style;
            EXPECT_EQ(static_cast<int>(s.grid()->colours().size()), c.gridCells) << c.style;
        }
        // Every style keeps "Automatic" first and "Custom colour..." last.
        const QList<QAction*> actions = s.dropDown()->actions();
        ASSERT_GE(actions.size(), 2);
        EXPECT_EQ(actions.first()->text(), QStringLiteral("Automatic"));
        EXPECT_EQ(actions.last()->text(), QStringLiteral("Custom colour..."));
    }

    // The cube runs 0, 51, ..., 255 in each channel: white last, $3300 (G51) second row start.
    const auto cube = ColourSelector::GridColours(ColourSelector::HexPicker);
    EXPECT_EQ(cube.front(), clBlack);
    EXPECT_EQ(cube.back(), clWhite);
    EXPECT_EQ(cube[6], RGBColour(0, 51, 0));

    // Palette entries 1..40; a click on a grid cell picks its colour.
    int changes = 0;
    QObject::connect(&s, &ColourSelector::colourChanged, [&](Colour) { ++changes; });
    s.setPickerStyle(0);
    s.chooseEntry(40);
    EXPECT_EQ(s.colour(), clWhite);
    s.chooseEntry(1);
    EXPECT_EQ(s.colour(), clBlack);
    s.chooseEntry(42); // no such entry
    EXPECT_EQ(s.colour(), clBlack);
    emit s.grid()->colourPicked(0x0000FF);
    EXPECT_EQ(s.colour(), 0x0000FF);
    // A mouse click on the third palette cell ($003333, olive green).
    const QPointF at = s.grid()->cellRect(2).center();
    QMouseEvent release(QEvent::MouseButtonRelease, at, s.grid()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(s.grid(), &release);
    EXPECT_EQ(s.colour(), 0x003333);
    EXPECT_EQ(changes, 4);
    s.setColour(0x00FF00); // from the program: no signal
    EXPECT_EQ(changes, 4);
    // Without a default source "Automatic" leaves the colour.
    s.chooseEntry(ColourSelector::kAutomaticEntry);
    EXPECT_EQ(s.colour(), 0x00FF00);
}

TEST(ColourSelector, GridCellsUnderTheMouse)
{
    ColourGrid g(ColourSelector::PaletteColours(), 8, 18, nullptr);
    EXPECT_EQ(g.cellAt(g.cellRect(0).center()), 0);
    EXPECT_EQ(g.cellAt(g.cellRect(9).center()), 9);
    EXPECT_EQ(g.cellAt(g.cellRect(39).center()), 39);
    EXPECT_EQ(g.cellAt(QPoint(0, 0)), -1); // the gap before the first cell
    EXPECT_EQ(g.sizeHint(), QSize(2 + 8 * 20, 2 + 5 * 20));
}

TEST(ColourSelector, CustomColourOnlyWhenConfirmed)
{
    ColourSelector s;
    s.setColour(0x102030);
    WhenShown<QColorDialog>([](QColorDialog* d) {
        d->setCurrentColor(QColor(1, 2, 3));
        d->reject();
    });
    s.chooseEntry(ColourSelector::kCustomEntry);
    EXPECT_EQ(s.colour(), 0x102030);

    WhenShown<QColorDialog>([](QColorDialog* d) {
        d->setCurrentColor(QColor(1, 2, 3));
        d->accept();
    });
    s.chooseEntry(ColourSelector::kCustomEntry);
    EXPECT_EQ(s.colour(), RGBColour(1, 2, 3));
}

TEST_F(ConnColourDlgTest, BorderWidthSaysWhichKeysItDoesNotTake)
{
    test::RecordingPrompts prompts;
    TConnColorDialog dlg;
    dlg.show();
    EXPECT_EQ(test::TypeIntoEverySpinBox(&dlg, prompts), 1);
}

} // namespace
} // namespace vt::ui
