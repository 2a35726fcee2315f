// The fonts dialog's values without its widgets: filling from the settings and font sets, the
// size keys, dropping a font name, Reset, the rich-text unit and storing on OK.
#include "shell/FontDialogData.h"

#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/SavedSettings.h"
#include "printing/ReportFontSets.h"
#include "printing/ReportPaging.h"

#include <gtest/gtest.h>

using namespace vt;

namespace
{

// Runs on fresh settings with the start fonts and gives the program-wide font sets back after.
class FontDialogDataTest : public test::SavedSettingsTest
{
protected:
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        Settings().setLoadTimeStartValues({1600, 900});
        Settings().setDefaultFonts({QStringLiteral("Tahoma")});
        printer_ = PrinterFonts();
        pdf_ = PdfFonts();
        rtf_ = RtfFonts();
        rtfValues_ = RtfExport();
    }
    void TearDown() override
    {
        PrinterFonts() = printer_;
        PdfFonts() = pdf_;
        RtfFonts() = rtf_;
        RtfExport() = rtfValues_;
        SavedSettingsTest::TearDown();
    }

    static std::array<int, kReportFontColumns> ScreenSizes(const FontDialogData& d)
    {
        std::array<int, kReportFontColumns> sizes{};
        for (int c = 0; c < kReportFontColumns; ++c)
            sizes[static_cast<std::size_t>(c)] = d.font(fmScreen, c).font.pointSize();
        return sizes;
    }

private:
    ReportFontSet printer_, pdf_, rtf_;
    RtfExportValues rtfValues_;
};

TEST_F(FontDialogDataTest, FilledFromTheScreenSettingsAndTheThreeSets)
{
    const FontDialogData d = FontDialogData::FromSettings();
    // Start values of the report fonts: Tahoma 10, 9 italic, 9 bold, 10 bold, 11 bold, 8.
    EXPECT_EQ(d.font(fmScreen, 0).font.family(), QStringLiteral("Tahoma"));
    EXPECT_EQ(ScreenSizes(d), (std::array<int, 6>{10, 9, 9, 10, 11, 8}));
    EXPECT_TRUE(d.font(fmScreen, 1).font.italic());
    EXPECT_TRUE(d.font(fmScreen, 4).font.bold());
    // The printer and PDF sets start alike, the rich-text set a point smaller; Code Ref is grey.
    for (int c = 0; c < kReportFontColumns; ++c) {
        EXPECT_EQ(d.font(fmPrinter, c).font.family(), QStringLiteral("Arial"));
        EXPECT_EQ(d.font(fmPDF, c).font.pointSize(), d.font(fmPrinter, c).font.pointSize());
        EXPECT_EQ(d.font(fmRTF, c).font.pointSize(), d.font(fmPrinter, c).font.pointSize() - 1);
    }
    EXPECT_EQ(d.font(fmPrinter, 0).font.pointSize(), 9);
    EXPECT_EQ(d.font(fmPrinter, 5).colour, RGBColour(0xA0, 0xA0, 0xA4));
    EXPECT_FALSE(d.rtfUnitCm);
    EXPECT_DOUBLE_EQ(d.rtfPrintWidth, 6.5);
    EXPECT_DOUBLE_EQ(d.rtfBlankLine, 0.1);
    EXPECT_EQ(d.lineSpacePC, (std::array<int, 3>{100, 100, 100}));
    EXPECT_EQ(d.blankLinePC, (std::array<int, 3>{30, 30, 30}));
}

// Ctrl + numeric-pad minus shrinks the screen report fonts from any page; plus grows them only
// while the Screen page is shown. The other media and the screen's toolbar font never change.
TEST_F(FontDialogDataTest, KeypadSizesActOnTheScreenReportFonts)
{
    FontDialogData d = FontDialogData::FromSettings();
    const int toolbar = d.font(fmScreen, kColToolbar).font.pointSize();
    EXPECT_TRUE(d.KeypadSizeChange(fmPrinter, -1));
    EXPECT_EQ(ScreenSizes(d), (std::array<int, 6>{9, 8, 8, 9, 10, 7}));
    EXPECT_FALSE(d.KeypadSizeChange(fmPrinter, +1));
    EXPECT_FALSE(d.KeypadSizeChange(fmRTF, +1));
    EXPECT_EQ(ScreenSizes(d), (std::array<int, 6>{9, 8, 8, 9, 10, 7}));
    EXPECT_TRUE(d.KeypadSizeChange(fmScreen, +1));
    EXPECT_EQ(ScreenSizes(d), (std::array<int, 6>{10, 9, 9, 10, 11, 8}));
    EXPECT_EQ(d.font(fmPrinter, 0).font.pointSize(), 9);
    EXPECT_EQ(d.font(fmScreen, kColToolbar).font.pointSize(), toolbar);
    // Never below one point.
    for (int i = 0; i < 20; ++i)
        d.KeypadSizeChange(fmScreen, -1);
    EXPECT_EQ(ScreenSizes(d), (std::array<int, 6>{1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(d.KeypadSizeChange(fmScreen, -1));
}

TEST_F(FontDialogDataTest, DroppedSampleGivesItsNameOnly)
{
    FontDialogData d = FontDialogData::FromSettings();
    d.font(fmScreen, 0).font.setFamily(QStringLiteral("Courier New"));
    d.font(fmScreen, 1).colour = 0x501010;
    ASSERT_TRUE(d.DropFontName(fmScreen, 0, 1));
    const StyledFont& notes = d.font(fmScreen, 1);
    EXPECT_EQ(notes.font.family(), QStringLiteral("Courier New"));
    EXPECT_EQ(notes.font.pointSize(), 9);
    EXPECT_TRUE(notes.font.italic());
    EXPECT_EQ(notes.colour, 0x501010);
    // Columns 6..8 belong to the screen only.
    EXPECT_FALSE(d.DropFontName(fmPrinter, kColDialogs, 0));
    EXPECT_FALSE(d.DropFontName(fmPrinter, 0, kColToolbar));
    EXPECT_TRUE(d.DropFontName(fmScreen, kColDialogs, kColToolbar));
}

TEST_F(FontDialogDataTest, ResetLeavesToolbarAndProjectManagerAlone)
{
    FontDialogData d = FontDialogData::FromSettings();
    d.font(fmScreen, 0).colour = 0xFFD8D8;
    const StyledFont toolbar = d.font(fmScreen, kColToolbar);
    const StyledFont prjMgr = d.font(fmScreen, kColPrjMgr);
    d.ResetScreenFonts(QStringLiteral("Arial"), QFont(QStringLiteral("Segoe UI"), 9));
    const struct {
        int size;
        bool bold;
        bool italic;
    } want[] = {{11, false, false}, {11, false, true}, {11, true, false},
                {12, true, false},  {14, true, false}, {8, true, false}};
    for (int c = 0; c < kReportFontColumns; ++c) {
        const QFont& f = d.font(fmScreen, c).font;
        EXPECT_EQ(f.family(), QStringLiteral("Arial")) << c;
        EXPECT_EQ(f.pointSize(), want[c].size) << c;
        EXPECT_EQ(f.bold(), want[c].bold) << c;
        EXPECT_EQ(f.italic(), want[c].italic) << c;
    }
    EXPECT_EQ(d.font(fmScreen, 0).colour, 0xFFD8D8);
    EXPECT_EQ(d.font(fmScreen, kColDialogs).font.family(), QStringLiteral("Segoe UI"));
    EXPECT_EQ(d.font(fmScreen, kColToolbar).font, toolbar.font);
    EXPECT_EQ(d.font(fmScreen, kColPrjMgr).font, prjMgr.font);
}

// Inches to centimetres multiplies by 2.54 and shows 1 decimal; back divides and shows 2.
TEST_F(FontDialogDataTest, RichTextUnitConvertsBothValues)
{
    FontDialogData d = FontDialogData::FromSettings();
    d.rtfPrintWidth = 6.50;
    d.rtfBlankLine = 0.10;
    d.SetRtfUnit(true);
    EXPECT_TRUE(d.rtfUnitCm);
    EXPECT_DOUBLE_EQ(d.rtfPrintWidth, 16.5); // 6.50 x 2.54 = 16.51
    EXPECT_DOUBLE_EQ(d.rtfBlankLine, 0.3);   // 0.10 x 2.54 = 0.254
    d.SetRtfUnit(true);                      // the unit shown: nothing converts
    EXPECT_DOUBLE_EQ(d.rtfPrintWidth, 16.5);
    d.SetRtfUnit(false);
    EXPECT_DOUBLE_EQ(d.rtfPrintWidth, 6.5); // 16.5 / 2.54 = 6.496
    EXPECT_DOUBLE_EQ(d.rtfBlankLine, 0.12); // 0.3 / 2.54 = 0.118
    EXPECT_EQ(RtfDecimals(true), 1);
    EXPECT_EQ(RtfDecimals(false), 2);
    // The width box holds 4.0 .. 60.0 in either unit.
    d.rtfPrintWidth = 30.0;
    d.SetRtfUnit(true);
    EXPECT_DOUBLE_EQ(d.rtfPrintWidth, 60.0);
}

// The Apply button previews as the button's own screen font; Code Ref and Dialogs have no number.
TEST_F(FontDialogDataTest, ApplyNumbersOfTheScreenButtons)
{
    const struct {
        int column;
        std::optional<int> number;
        int setting;
    } rows[] = {
        {0, 0, cfgNormalFont},  {1, 1, cfgNoteFont},    {2, 2, cfgEmphasisFont},
        {3, 3, cfgSectionFont}, {4, 4, cfgSubheadFont}, {5, std::nullopt, cfgECRefFont},
        {6, 6, cfgToolbarFont}, {7, 5, cfgPrjMgrFont},  {8, std::nullopt, cfgDialogFont},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(ScreenFontNumber(r.column), r.number) << FontColumnCaption(r.column).toStdString();
        EXPECT_EQ(ScreenFontSettingId(r.column), r.setting) << r.column;
    }
    EXPECT_EQ(ScreenFontNumber(9), std::nullopt);
    EXPECT_EQ(FontColumnCaption(5), QStringLiteral("Code Ref"));
    EXPECT_EQ(FontColumnCaption(7), QStringLiteral("Project mgr"));
}

TEST_F(FontDialogDataTest, StoreWritesWhatChangedAndKeepsTheRest)
{
    // A description in the settings file's own spelling survives an OK with nothing touched.
    SetSettingFontStr(cfgNoteFont, QStringLiteral("Tahoma,9,I,0"));
    SetSettingFontStr(cfgSubheadFont, QStringLiteral("Tahoma,11,Bx,0"));
    FontDialogData d = FontDialogData::FromSettings();
    d.Store();
    EXPECT_EQ(GetSettingFontStr(cfgSubheadFont), QStringLiteral("Tahoma,11,Bx,0"));

    d.font(fmScreen, 1).font.setPointSize(12);
    d.font(fmScreen, 1).colour = 0x501010;
    d.font(fmPrinter, 0).font.setFamily(QStringLiteral("Times New Roman"));
    d.font(fmPDF, 2).font.setPointSize(15);
    d.font(fmRTF, 3).colour = 0x0000FF;
    d.lineSpacePC = {120, 90, 75};
    d.blankLinePC = {40, 55, 0};
    d.rtfPrintWidth = 16.5;
    d.rtfBlankLine = 0.3;
    d.rtfUnitCm = true;
    d.Store();
    EXPECT_EQ(GetSettingFontStr(cfgNoteFont), QStringLiteral("Tahoma,12,I,5246992"));
    EXPECT_EQ(GetSettingFontStr(cfgSubheadFont), QStringLiteral("Tahoma,11,Bx,0"));
    EXPECT_EQ(SettingInt(cfgLineSpacePC), 120);
    EXPECT_EQ(SettingInt(cfgBlankLinePC), 40);
    EXPECT_EQ(SettingInt(cfgPrinterLineSpacePC), 90);
    EXPECT_EQ(SettingInt(cfgPrinterBlankLinePC), 55);
    EXPECT_EQ(SettingInt(cfgPDFLineSpacePC), 75);
    EXPECT_EQ(SettingInt(cfgPDFBlankLinePC), 0);
    EXPECT_EQ(PrinterFonts()[0].font.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(PdfFonts()[2].font.pointSize(), 15);
    EXPECT_EQ(RtfFonts()[3].colour, QColor(Qt::red));
    EXPECT_TRUE(RtfExport().unitCm);
    EXPECT_FLOAT_EQ(RtfExport().printWidth, 16.5f);
    EXPECT_FLOAT_EQ(RtfExport().blankLine, 0.3f);

    // Read back as the next opening of the dialog sees it.
    const FontDialogData again = FontDialogData::FromSettings();
    EXPECT_TRUE(again.rtfUnitCm);
    EXPECT_DOUBLE_EQ(again.rtfPrintWidth, 16.5);
    EXPECT_EQ(again.font(fmScreen, 1).font.pointSize(), 12);
    EXPECT_EQ(again.font(fmPDF, 2).font.pointSize(), 15);
}

} // namespace
