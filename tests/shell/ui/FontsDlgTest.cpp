// The fonts dialog offscreen: the size keys on other pages, dropping a sample's name, the unit
// boxes, Cancel and OK, the Apply preview numbers of the screen buttons (the desktop's font dialog
// replaced by a driver) and pictures of its four pages.
#include "shell/ui/FontsDlg.h"

#include "core/MainLink.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/ColourTabBar.h"
#include "fakes/SavedSettings.h"
#include "fakes/SpinBoxKeys.h"
#include "printing/ReportFontSets.h"
#include "printing/ReportPaging.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QFontDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>

#include <gtest/gtest.h>

#include <vector>

namespace vt::ui
{
namespace
{

class FontsDlgTest : public test::SavedSettingsTest
{
protected:
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        Settings().setLoadTimeStartValues({1600, 900});
        Settings().setUnitStartValues({1600, 900});
        Settings().setViewerColourStartValues();
        Settings().setDefaultFonts({QStringLiteral("Tahoma")});
        printer_ = PrinterFonts();
        pdf_ = PdfFonts();
        rtf_ = RtfFonts();
        rtfValues_ = RtfExport();
        MainLink::setCurrent(&link_);
        // The main window's preview: the font number and the font, as wmScreenFontChanged gets them.
        link_.setHandler(Msg::wmScreenFontChanged, [this](MsgParam w, MsgParam l) -> MsgResult {
            const QFont* f = ResultAsObject<const QFont>(l);
            previews_.push_back({static_cast<int>(w), f ? f->family() : QString()});
            const int ids[] = {cfgNormalFont,  cfgNoteFont,    cfgEmphasisFont,
                               cfgSectionFont, cfgSubheadFont, cfgPrjMgrFont};
            if (w >= 0 && w <= 5 && f)
                SetSettingFont(ids[w], *f);
            return 0;
        });
    }
    void TearDown() override
    {
        MainLink::setCurrent(nullptr);
        PrinterFonts() = printer_;
        PdfFonts() = pdf_;
        RtfFonts() = rtf_;
        RtfExport() = rtfValues_;
        SavedSettingsTest::TearDown();
    }

    // Every font and spacing value the dialog can store.
    struct Snapshot {
        std::vector<QString> screen;
        std::vector<int> spacing;
        std::vector<QString> sets;
        float width, blank;
        bool cm;
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot Take()
    {
        Snapshot s;
        for (int c = 0; c < kFontColumnCount; ++c)
            s.screen.push_back(GetSettingFontStr(ScreenFontSettingId(c)));
        for (int id : {cfgLineSpacePC, cfgBlankLinePC, cfgPrinterLineSpacePC, cfgPrinterBlankLinePC,
                       cfgPDFLineSpacePC, cfgPDFBlankLinePC})
            s.spacing.push_back(SettingInt(id));
        for (const ReportFontSet* set : {&PrinterFonts(), &PdfFonts(), &RtfFonts()})
            for (const MarkupFont& f : *set)
                s.sets.push_back(f.font.toString() + f.colour.name());
        s.width = RtfExport().printWidth;
        s.blank = RtfExport().blankLine;
        s.cm = RtfExport().unitCm;
        return s;
    }

    static void KeypadKey(QWidget* target, Qt::Key key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier | Qt::KeypadModifier,
                        key == Qt::Key_Plus ? QStringLiteral("+") : QStringLiteral("-"));
        QApplication::sendEvent(target, &press);
    }

    struct Preview {
        int number;
        QString family;
    };
    MainLink link_;
    std::vector<Preview> previews_;

private:
    ReportFontSet printer_, pdf_, rtf_;
    RtfExportValues rtfValues_;
};

TEST_F(FontsDlgTest, PagesButtonsAndCaptions)
{
    TChangeFontDlg dlg(FontDialogData::FromSettings());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("SCREEN, PRINTER, PDF AND RTF FONTS"));
    ASSERT_EQ(dlg.tabs()->count(), 4);
    EXPECT_EQ(dlg.tabs()->tabText(3), QStringLiteral("RTF export"));
    EXPECT_EQ(dlg.caption(fmScreen)->caption(), QStringLiteral("Screen"));
    EXPECT_EQ(dlg.caption(fmRTF)->caption(), QStringLiteral("RTF"));
    EXPECT_TRUE(dlg.caption(fmPrinter)->caption().startsWith(QStringLiteral("Printer")));
    EXPECT_TRUE(dlg.printerLabel()->text().startsWith(QStringLiteral("Printer: ")));
    EXPECT_EQ(dlg.caption(fmPDF)->colour(), SettingColor(cfgTabColourBase + 2));
    for (int m = 0; m < kFontMediumCount; ++m) {
        EXPECT_EQ(dlg.fontButton(m, 5)->text(), QStringLiteral("Code Ref"));
        EXPECT_EQ(dlg.fontButton(m, kColToolbar) != nullptr, m == fmScreen);
    }
    EXPECT_EQ(dlg.fontButton(fmScreen, kColDialogs)->text(), QStringLiteral("Dialogs"));
    // Samples: the font's name, a blank, the size and a blank, drawn in the font.
    EXPECT_EQ(dlg.sample(fmScreen, 0)->text(), QStringLiteral("Tahoma 10 "));
    EXPECT_EQ(dlg.sample(fmPrinter, 4)->text(), QStringLiteral("Arial 11 "));
    EXPECT_EQ(dlg.sample(fmRTF, 4)->font().pointSize(), 10);
    EXPECT_EQ(dlg.lineSpaceBox(fmScreen)->singleStep(), 5);
    EXPECT_EQ(dlg.lineSpaceBox(fmPrinter)->minimum(), 50);
    EXPECT_EQ(dlg.blankLineBox(fmPDF)->maximum(), 100);
    EXPECT_EQ(dlg.rtfWidthBox()->decimals(), 2);
    EXPECT_EQ(dlg.rtfWidthBox()->toolTip(), QStringLiteral("Actual width of output excluding margins"));
    EXPECT_EQ(dlg.hintLabel()->text(),
              QStringLiteral("You can change font sizes using the Ctrl+Plus/Minus keys"));
}

// Ctrl + numeric-pad minus on the Printer page still makes the screen report fonts a point
// smaller; Ctrl + numeric-pad plus there does nothing.
TEST_F(FontsDlgTest, KeypadMinusOnThePrinterPageShrinksTheScreenFonts)
{
    TChangeFontDlg dlg(FontDialogData::FromSettings());
    dlg.setMedium(fmPrinter);
    KeypadKey(&dlg, Qt::Key_Minus);
    EXPECT_EQ(dlg.data().font(fmScreen, 0).font.pointSize(), 9);
    EXPECT_EQ(dlg.data().font(fmScreen, 4).font.pointSize(), 10);
    EXPECT_EQ(dlg.sample(fmScreen, 0)->text(), QStringLiteral("Tahoma 9 "));
    EXPECT_EQ(dlg.data().font(fmPrinter, 0).font.pointSize(), 9);
    // A key pressed in one of the page's boxes reaches the dialog as well.
    KeypadKey(dlg.lineSpaceBox(fmPrinter), Qt::Key_Plus);
    KeypadKey(&dlg, Qt::Key_Plus);
    EXPECT_EQ(dlg.data().font(fmScreen, 0).font.pointSize(), 9);
    dlg.setMedium(fmScreen);
    KeypadKey(&dlg, Qt::Key_Plus);
    EXPECT_EQ(dlg.data().font(fmScreen, 0).font.pointSize(), 10);
    // The main keyboard's minus is not the numeric pad's.
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_Minus, Qt::ControlModifier, QStringLiteral("-"));
    QApplication::sendEvent(&dlg, &plain);
    EXPECT_EQ(dlg.data().font(fmScreen, 0).font.pointSize(), 10);
}

// Dropping the Normal sample on the Notes sample gives Notes the Normal font's name and keeps
// its size.
TEST_F(FontsDlgTest, NormalDroppedOnNotes)
{
    SetSettingFont(cfgNormalFont, QFont(QStringLiteral("Courier New"), 13));
    TChangeFontDlg dlg(FontDialogData::FromSettings());
    FontSampleLabel* notes = dlg.sample(fmScreen, 1);
    const auto drop = [notes](const QByteArray& from) {
        QMimeData data;
        data.setData(QString::fromLatin1(kFontSampleMime), from);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(notes, &enter);
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(notes, &dropped);
        return enter.isAccepted() && dropped.isAccepted();
    };
    // A sample of another page is refused.
    EXPECT_FALSE(drop("1,0"));
    EXPECT_EQ(dlg.data().font(fmScreen, 1).font.family(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(drop("0,0"));
    const StyledFont& f = dlg.data().font(fmScreen, 1);
    EXPECT_EQ(f.font.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(f.font.pointSize(), 9);
    EXPECT_TRUE(f.font.italic());
    EXPECT_EQ(notes->text(), QStringLiteral("Courier New 9 "));
}

// Switching either unit box from inches to centimetres turns a print width of 6.50 into 16.5 and
// sets the other box to the same unit.
TEST_F(FontsDlgTest, UnitBoxesConvertAndFollowEachOther)
{
    TChangeFontDlg dlg(FontDialogData::FromSettings());
    dlg.rtfWidthBox()->setValue(6.50);
    dlg.rtfBlankBox()->setValue(0.25);
    dlg.rtfUnitBox(1)->setCurrentIndex(1);
    EXPECT_EQ(dlg.rtfUnitBox(0)->currentIndex(), 1);
    EXPECT_EQ(dlg.rtfWidthBox()->decimals(), 1);
    EXPECT_DOUBLE_EQ(dlg.rtfWidthBox()->value(), 16.5);
    EXPECT_DOUBLE_EQ(dlg.rtfBlankBox()->value(), 0.6); // 0.25 x 2.54 = 0.635
    EXPECT_EQ(dlg.rtfWidthBox()->text(), QStringLiteral("16.5"));
    dlg.rtfUnitBox(0)->setCurrentIndex(0);
    EXPECT_EQ(dlg.rtfUnitBox(1)->currentIndex(), 0);
    EXPECT_DOUBLE_EQ(dlg.rtfWidthBox()->value(), 6.50);
    EXPECT_EQ(dlg.rtfWidthBox()->text(), QStringLiteral("6.50"));
    EXPECT_FALSE(dlg.data().rtfUnitCm);
}

// Cancel leaves every font, spacing and rich-text value as it was, whatever was changed.
TEST_F(FontsDlgTest, CancelChangesNothing)
{
    const Snapshot before = Take();
    FontsDialogHooks hooks;
    bool repainted = false;
    hooks.refreshViewers = [&] { repainted = true; };
    hooks.chooser = [](const FontChoiceRequest&) { return QFont(QStringLiteral("Courier New"), 20); };
    hooks.run = [](TChangeFontDlg& dlg) {
        for (int m = 0; m < kFontMediumCount; ++m) {
            dlg.setMedium(m);
            dlg.chooseFont(0);
        }
        dlg.setMedium(fmScreen);
        dlg.chooseFont(kColDialogs);
        KeypadKey(&dlg, Qt::Key_Minus);
        dlg.resetFonts();
        dlg.lineSpaceBox(fmPrinter)->setValue(140);
        dlg.blankLineBox(fmScreen)->setValue(70);
        dlg.rtfUnitBox(0)->setCurrentIndex(1);
        dlg.cancelButton()->click();
        return dlg.result();
    };
    EXPECT_EQ(ShowFontsDialog(hooks), QDialog::Rejected);
    EXPECT_TRUE(Take() == before);
    EXPECT_FALSE(repainted);
}

TEST_F(FontsDlgTest, OkStoresEveryMediumAndRepaints)
{
    FontsDialogHooks hooks;
    bool repainted = false;
    hooks.refreshViewers = [&] { repainted = true; };
    hooks.chooser = [](const FontChoiceRequest& r) {
        QFont f = r.start;
        f.setFamily(QStringLiteral("Courier New"));
        return f;
    };
    hooks.run = [](TChangeFontDlg& dlg) {
        dlg.setMedium(fmPDF);
        dlg.chooseFont(3);
        dlg.setMedium(fmScreen);
        dlg.chooseFont(kColToolbar);
        dlg.lineSpaceBox(fmPDF)->setValue(125);
        dlg.rtfUnitBox(0)->setCurrentIndex(1);
        dlg.okButton()->click();
        return dlg.result();
    };
    const QString notes = GetSettingFontStr(cfgNoteFont);
    EXPECT_EQ(ShowFontsDialog(hooks), QDialog::Accepted);
    EXPECT_TRUE(repainted);
    EXPECT_EQ(PdfFonts()[3].font.family(), QStringLiteral("Courier New"));
    EXPECT_TRUE(PdfFonts()[3].font.bold());
    EXPECT_EQ(PrinterFonts()[3].font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(SettingInt(cfgPDFLineSpacePC), 125);
    EXPECT_TRUE(RtfExport().unitCm);
    EXPECT_FLOAT_EQ(RtfExport().printWidth, 16.5f);
    // The toolbar font takes the style's window-text colour.
    QFont toolbar;
    int colour = -1;
    ApplySettingFont(cfgToolbarFont, &toolbar, &colour);
    EXPECT_EQ(toolbar.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(colour, FromQColor(QApplication::palette().color(QPalette::WindowText)));
    EXPECT_EQ(GetSettingFontStr(cfgNoteFont), notes);
}

// Apply in the screen's font dialog previews the font as the button's own screen font: Normal 0,
// Notes 1, Emphasis 2, Section 3, Subhead 4, Toolbar 6, Project mgr 5. Code Ref, Dialogs and the
// other pages have no Apply. Cancel takes the previews back.
TEST_F(FontsDlgTest, ApplyPreviewsAsTheButtonsOwnFont)
{
    const Snapshot before = Take();
    std::vector<std::pair<int, bool>> offered; // column, Apply offered
    FontsDialogHooks hooks;
    hooks.chooser = [&](const FontChoiceRequest& r) -> std::optional<QFont> {
        offered.push_back({r.parent->property("column").toInt(), r.apply});
        if (r.apply) {
            EXPECT_TRUE(static_cast<bool>(r.onApply));
            r.onApply(QFont(QStringLiteral("Courier New"), 16));
        }
        return std::nullopt; // the font dialog cancelled after Apply
    };
    hooks.run = [](TChangeFontDlg& dlg) {
        for (int c = 0; c < kFontColumnCount; ++c) {
            dlg.setProperty("column", c);
            dlg.fontButton(fmScreen, c)->click();
        }
        dlg.setMedium(fmPrinter);
        dlg.setProperty("column", 100);
        dlg.fontButton(fmPrinter, 0)->click();
        EXPECT_TRUE(dlg.previewed());
        return static_cast<int>(QDialog::Rejected);
    };
    ShowFontsDialog(hooks);

    const std::vector<std::pair<int, bool>> wantOffered{{0, true},  {1, true},   {2, true}, {3, true},
                                                        {4, true},  {5, false},  {6, true}, {7, true},
                                                        {8, false}, {100, false}};
    EXPECT_EQ(offered, wantOffered);
    // Seven previews, then the project manager's font given back and a repaint-only message.
    std::vector<int> numbers;
    for (const Preview& p : previews_)
        numbers.push_back(p.number);
    EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, 3, 4, 6, 5, 5, 7}));
    EXPECT_EQ(previews_[0].family, QStringLiteral("Courier New"));
    EXPECT_EQ(previews_[7].family, QStringLiteral("Tahoma"));
    EXPECT_TRUE(Take() == before);
}

// After OK the dialog's fonts stand, also where a preview put another font in the setting.
TEST_F(FontsDlgTest, OkAfterAPreviewKeepsTheDialogsFont)
{
    const QString emphasis = GetSettingFontStr(cfgEmphasisFont);
    FontsDialogHooks hooks;
    hooks.chooser = [](const FontChoiceRequest& r) -> std::optional<QFont> {
        r.onApply(QFont(QStringLiteral("Courier New"), 16));
        return std::nullopt;
    };
    hooks.run = [](TChangeFontDlg& dlg) {
        dlg.chooseFont(2);
        return static_cast<int>(QDialog::Accepted);
    };
    ShowFontsDialog(hooks);
    ASSERT_EQ(previews_.size(), 1u);
    EXPECT_EQ(previews_[0].number, 2);
    EXPECT_EQ(GetSettingFontStr(cfgEmphasisFont), emphasis);
}

// "Reset" gives the six screen report fonts the base family at their reset sizes; the Help button
// asks for context 100046, and ShowFontsDialog disables it when no help is offered.
TEST_F(FontsDlgTest, ResetAndHelp)
{
    TChangeFontDlg dlg(FontDialogData::FromSettings());
    int context = 0;
    QObject::connect(&dlg, &TChangeFontDlg::helpRequested, [&](int c) { context = c; });
    dlg.helpButton()->click();
    EXPECT_EQ(context, kFontsDlgHelpContext);
    EXPECT_EQ(context, 100046);
    dlg.resetButton()->click();
    EXPECT_EQ(dlg.data().font(fmScreen, 4).font.pointSize(), 14);
    EXPECT_EQ(dlg.sample(fmScreen, 5)->font().pointSize(), 8);
    EXPECT_TRUE(dlg.sample(fmScreen, 5)->font().bold());
    EXPECT_EQ(dlg.resetButton()->toolTip(),
              QStringLiteral("Resets all fonts to default exceot PM and Toolbar"));

    FontsDialogHooks hooks;
    bool helpEnabled = true;
    hooks.run = [&](TChangeFontDlg& shown) {
        helpEnabled = shown.helpButton()->isEnabled();
        return static_cast<int>(QDialog::Rejected);
    };
    ShowFontsDialog(hooks);
    EXPECT_FALSE(helpEnabled);
}

TEST_F(FontsDlgTest, PicturesOfTheFourPages)
{
    TChangeFontDlg dlg(FontDialogData::FromSettings());
    dlg.show();
    QCoreApplication::processEvents();
    const QString dir = QStringLiteral(VANTROSE_BINARY_DIR "/screenshots");
    QDir().mkpath(dir);
    const char* names[] = {"screen", "printer", "pdf", "rtf"};
    for (int m = 0; m < kFontMediumCount; ++m) {
        dlg.setMedium(m);
        QCoreApplication::processEvents();
        const QImage shot = dlg.grab().toImage();
        ASSERT_FALSE(shot.isNull());
        EXPECT_TRUE(
            shot.save(dir + QStringLiteral("/fonts-dialog-%1.png").arg(QString::fromLatin1(names[m]))));
    }
    // The hint fits the page at 7 to 9 points.
    EXPECT_GE(dlg.hintLabel()->font().pointSize(), 7);
    EXPECT_LE(dlg.hintLabel()->font().pointSize(), 9);
}

} // namespace
} // namespace vt::ui

namespace vt::ui
{
namespace
{

// Qt's font dialog as the fonts dialog prepares it (never shown): Apply hands over the font
// chosen so far; the toolbar, project-manager and dialog fonts are offered without effects.
TEST(FontDialogDriver, ApplyButtonAndEffects)
{
    QFont applied;
    FontChoiceRequest request;
    request.start = QFont(QStringLiteral("Courier New"), 14);
    request.apply = true;
    request.effects = false;
    request.onApply = [&](const QFont& f) { applied = f; };
    QFontDialog dialog;
    PrepareFontDialog(dialog, request);
    EXPECT_TRUE(dialog.testOption(QFontDialog::ScalableFonts));
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QPushButton* apply = buttons->button(QDialogButtonBox::Apply);
    ASSERT_NE(apply, nullptr);
    apply->click();
    EXPECT_EQ(applied.pointSize(), 14);
    bool effectsFound = false;
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
        if (box->title().remove(QLatin1Char('&')) == QStringLiteral("Effects")) {
            effectsFound = true;
            EXPECT_TRUE(box->isHidden());
        }
    }
    EXPECT_TRUE(effectsFound);

    FontChoiceRequest printer;
    QFontDialog plain;
    PrepareFontDialog(plain, printer);
    EXPECT_EQ(plain.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply), nullptr);
}

TEST_F(FontsDlgTest, SpacingBoxesSayWhichKeysTheyDoNotTake)
{
    test::RecordingPrompts prompts;
    TChangeFontDlg dlg(FontDialogData::FromSettings());
    dlg.show();
    // Line spacing and blank line on the screen, printer and PDF pages, print width and blank line
    // on the RTF page.
    EXPECT_EQ(test::TypeIntoEverySpinBox(&dlg, prompts), 8);
}

} // namespace
} // namespace vt::ui
