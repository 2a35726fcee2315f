// The diagram windows and the diagram options dialog, offscreen: both windows open on the sample's
// balcony beam (pictures kept under the build folder to be looked at), captions, the print flag
// shared by the two menus and saved with the beam, copy and save as JPEG, and the options dialog's
// clamping, defaults and effect on an open window.

#include "loads/ui/ChartForm.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "core/ui/ColourSelector.h"
#include "core/ui/DialogGlyphs.h"
#include "loads/ui/ChartOpsDlg.h"
#include "platform/Jpeg.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPrinterInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "../DiagramTestSupport.h"

#include "fakes/SpinBoxKeys.h"
#include <gtest/gtest.h>

namespace vt
{
namespace
{

class ChartWindows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        savedSettings = Settings();
        area.resize(1200, 800);
        area.show();
    }
    void TearDown() override
    {
        for (TChartForm* f : ChartForms(&area))
            delete f;
        Settings() = savedSettings;
        InitChartOptions(96);
    }
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    QTemporaryDir dir;
    SettingsStore savedSettings;
    test::SampleBeams sample;
    QMdiArea area;
};

TEST_F(ChartWindows, BothDiagramsOpenOnTheBalconyBeam)
{
    TBeam* b = sample.beam(2);
    TChartForm* load = OpenLoadDiagramForm(&area, 2, b->WinNo() + 6);
    TChartForm* bmsf = OpenBMSFDiagramForm(&area, 2, b->WinNo() + 7);
    load->resize(800, 500);
    bmsf->resize(800, 500);
    Settle();
    load->Refit();
    bmsf->Refit();
    EXPECT_EQ(load->windowTitle(), QStringLiteral("2: BEAM LOADING DIAGRAM"));
    EXPECT_EQ(bmsf->windowTitle(), QStringLiteral("2: B.M. AND S.F. DIAGRAM"));
    EXPECT_EQ(load->ShowOtherChartCommand(), 2339);
    EXPECT_EQ(bmsf->ShowOtherChartCommand(), 2345);
    QDir().mkpath(QStringLiteral(VANTROSE_BINARY_DIR "/diagrams"));
    EXPECT_TRUE(load->grab().save(QStringLiteral(VANTROSE_BINARY_DIR "/diagrams/window-loading.png")));
    EXPECT_TRUE(bmsf->grab().save(QStringLiteral(VANTROSE_BINARY_DIR "/diagrams/window-bmsf.png")));

    // Opening again replaces the window of that kind.
    TChartForm* again = OpenLoadDiagramForm(&area, 2, b->WinNo() + 6);
    Settle();
    int loadWindows = 0;
    for (TChartForm* f : ChartForms(&area))
        loadWindows += f->Tag() == b->WinNo() + 6 ? 1 : 0;
    EXPECT_EQ(loadWindows, 1);
    EXPECT_EQ(again->ChartId(), 2);
}

TEST_F(ChartWindows, PrintFlagIsSharedByBothMenusAndSavedWithTheBeam)
{
    TBeam* b = sample.beam(1);
    TChartForm* f = OpenLoadDiagramForm(&area, 1, b->WinNo() + 6);
    Settle();
    EXPECT_FALSE(f->MainPrintAction()->isChecked()); // both start unchecked
    EXPECT_FALSE(f->PopupPrintAction()->isChecked());
    f->MainPrintAction()->trigger();
    EXPECT_TRUE(f->PopupPrintAction()->isChecked());
    EXPECT_TRUE(b->GetPrintLoadDiagram());
    QStringList lines;
    b->AddSaveLines(lines);
    EXPECT_TRUE(lines.contains(QStringLiteral("lg [options]=Loads/"))) << qPrintable(lines.join('\n'));
    f->PopupPrintAction()->trigger();
    EXPECT_FALSE(f->MainPrintAction()->isChecked());
    EXPECT_FALSE(b->GetPrintLoadDiagram());
}

TEST_F(ChartWindows, CopyAndSaveAsJpeg)
{
    TChartForm* f = OpenBMSFDiagramForm(&area, 2, sample.beam(2)->WinNo() + 7);
    f->resize(700, 450);
    Settle();
    f->Refit();
    f->CopyToClipboard();
    const QImage copied = QApplication::clipboard()->image();
    EXPECT_FALSE(copied.isNull());

    const QString path = dir.filePath(QStringLiteral("bmsf.jpg"));
    sample.prompts.files.push_back(path);
    sample.link.setHandler(Msg::wmGetProjectFilePath, [](MsgParam, MsgParam) -> MsgResult {
        SetMsgStr(QStringLiteral("/projects/Sample.vt7"));
        return 0;
    });
    f->SaveAsJpeg();
    ASSERT_TRUE(QFile::exists(path));
    // Proposed after the project, the item and the diagram, not the project alone.
    ASSERT_FALSE(sample.prompts.fileDialogs.empty());
    EXPECT_EQ(QFileInfo(sample.prompts.fileDialogs.back().fileName).fileName(),
              QStringLiteral("Sample-2-BMSF.jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QImage img = DecodeJpeg(file.readAll());
    // The diagram size of the PDF options (80 x 60 mm) at 200 dots per inch, whatever the window's.
    EXPECT_EQ(img.size(), QSize(630, 472));
    EXPECT_NE(img.size(), copied.size());
    ASSERT_FALSE(sample.prompts.shown.empty());
    EXPECT_EQ(sample.prompts.shown.back().title, QStringLiteral("Drawing saved to"));
    EXPECT_EQ(sample.prompts.shown.back().text, path);

    // A folder that does not exist: nothing written and the failure said.
    sample.prompts.files.push_back(dir.filePath(QStringLiteral("no/such/folder/x.jpg")));
    f->SaveAsJpeg();
    EXPECT_EQ(sample.prompts.shown.back().title, QStringLiteral("SAVE FAILED !!!"));
}

TEST_F(ChartWindows, CantileverCaption)
{
    TBeam* c = sample.add(0, "Canopy");
    c->Loads().AddLoad(test::Rec('P', duDead, "Edge", "2", "-1.2"));
    sample.items.RefreshAll();
    TChartForm* f = OpenLoadDiagramForm(&area, c->Id(), c->WinNo() + 6);
    Settle();
    EXPECT_EQ(f->CaptionText(), QString::number(c->Id()) + QStringLiteral(": CANTILEVER LOADING DIAGRAM"));
}

TEST_F(ChartWindows, OptionsDialogClampsDefaultsAndRedrawsAnOpenWindow)
{
    ScnChartOps().SFLineWidth = 12;
    {
        TChartOpsDlg dlg;
        EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Loading and BM/SF diagram options"));
        EXPECT_EQ(dlg.LineWidth(0, 0)->currentText(), QStringLiteral("9"));
        EXPECT_EQ(ScnChartOps().SFLineWidth, 9); // clamped when the dialog opens, kept on Cancel
        // "Default" on the printer and on the PDF page's total fill gives $D8D8D8.
        for (int page : {1, 2}) {
            ui::ColourSelector* s = dlg.Selector(page, 6);
            ASSERT_NE(s, nullptr);
            s->setColour(0x123456);
            s->chooseEntry(ui::ColourSelector::kAutomaticEntry);
            EXPECT_EQ(s->colour(), 0xD8D8D8) << page;
        }
        EXPECT_EQ(dlg.Selector(0, 6), nullptr);
        // The pop-up's picker style is stored at once and given to every selector.
        dlg.PickerMenu()->actions().at(1)->trigger();
        EXPECT_EQ(SettingInt(cfgColourPicker), 1);
        EXPECT_EQ(dlg.Selector(0, 1)->pickerStyle(), ui::ColourSelector::HexPicker);
        EXPECT_EQ(dlg.Selector(2, 10)->pickerStyle(), ui::ColourSelector::HexPicker);
        EXPECT_TRUE(dlg.PickerMenu()->actions().at(1)->isChecked());
        // Without a printer the heading is the page name alone.
        if (QPrinterInfo::defaultPrinter().isNull()) {
            EXPECT_EQ(dlg.Heading(1)->text(), QStringLiteral("Printer"));
            EXPECT_TRUE(dlg.Pages()->widget(1)->toolTip().isEmpty());
        }
        QDir().mkpath(QStringLiteral(VANTROSE_BINARY_DIR "/diagrams"));
        for (int page : {0, 1}) {
            dlg.ShowPage(page);
            dlg.adjustSize();
            EXPECT_TRUE(
                dlg.grab().save(QStringLiteral(VANTROSE_BINARY_DIR "/diagrams/options-%1.png").arg(page)));
        }
        EXPECT_EQ(dlg.WidthMm(1)->value(), 80);
        EXPECT_EQ(dlg.HeightMm(2)->value(), 60);
    }

    TChartForm* f = OpenBMSFDiagramForm(&area, 2, sample.beam(2)->WinNo() + 7);
    f->resize(700, 450);
    Settle();
    f->Refit();
    const QImage before = f->Picture();
    const QPoint probe(before.width() - 5, before.height() / 2); // right margin: background only
    EXPECT_EQ(before.pixel(probe), ToQColor(ScnChartOps().BMSFBackColour).rgb());
    {
        TChartOpsDlg dlg;
        dlg.Selector(0, 12)->setColour(0x00C0FF); // orange background
        dlg.StoreOptions();
    }
    EXPECT_EQ(ScnChartOps().BMSFBackColour, 0x00C0FF);
    f->Refit(); // as the options action does after OK
    const QImage after = f->Picture();
    EXPECT_EQ(after.pixel(probe), QColor(0xFF, 0xC0, 0x00).rgb());
}

// The options dialog's layout rules: each page's heading is a strip up its right-hand side, the
// client width ends 10 pixels after the Screen page's sample and heading, a long printer name
// shrinks the printer heading's font (never below 6 points), and the buttons carry their glyphs.
TEST_F(ChartWindows, OptionsDialogHeadingsWidthAndButtons)
{
    int helpAsked = 0;
    TChartOpsDlg dlg(nullptr, [&helpAsked](int context) { helpAsked = context; });
    dlg.SetPrinterName(QStringLiteral("HP"));
    dlg.show();
    Settle();
    QLabel* screen = dlg.Heading(0);
    EXPECT_GT(screen->height(), 2 * screen->width()); // upright strip
    const int headingRight = screen->mapTo(&dlg, QPoint(screen->width(), 0)).x();
    EXPECT_EQ(headingRight + 10, dlg.width());
    EXPECT_EQ(dlg.Heading(1)->text(), QStringLiteral("Printer (HP)"));
    EXPECT_EQ(dlg.Heading(1)->font().pointSize(), 15); // a short caption keeps 15 points

    const QString longName =
        QStringLiteral("Office laser printer, second floor, north wing (PCL-6 driver) on "
                       "print-server-02.example.com");
    dlg.SetPrinterName(longName);
    dlg.ShowPage(1);
    Settle();
    const QFont f = dlg.Heading(1)->font();
    EXPECT_LT(f.pointSize(), 15);
    EXPECT_GE(f.pointSize(), 6);
    if (f.pointSize() > 6) {
        EXPECT_LE(QFontMetrics(f).horizontalAdvance(dlg.Heading(1)->text()), dlg.Pages()->height() - 30);
    }
    EXPECT_EQ(dlg.Pages()->widget(1)->toolTip(), QStringLiteral("Settings apply to ") + longName);

    // Glyphs by button height, Help with the dialog's help context.
    for (QPushButton* b : {dlg.OkButton(), dlg.HelpButton()}) {
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_EQ(b->iconSize().height(), GlyphsForButtonHeight(b->height()));
    }
    EXPECT_EQ(dlg.HelpButton()->text(), QStringLiteral("\u00A0   Help"));
    dlg.HelpButton()->click();
    EXPECT_EQ(helpAsked, 100048);
    QDir().mkpath(QStringLiteral(VANTROSE_BINARY_DIR "/diagrams"));
    EXPECT_TRUE(dlg.grab().save(QStringLiteral(VANTROSE_BINARY_DIR "/diagrams/options-printer-heading.png")));

    TChartOpsDlg noHelp;
    EXPECT_FALSE(noHelp.HelpButton()->isEnabled());
}

TEST_F(ChartWindows, DiagramSizeBoxesSayWhichKeysTheyDoNotTake)
{
    test::RecordingPrompts prompts;
    TChartOpsDlg dlg;
    dlg.show();
    // Width, height and border on the printer and PDF pages.
    EXPECT_EQ(test::TypeIntoEverySpinBox(&dlg, prompts), 6);
}

} // namespace
} // namespace vt
