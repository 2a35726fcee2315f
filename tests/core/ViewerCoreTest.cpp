// The report window's headless rules: contents, default rectangle, ground colours by number,
// scroll-bar ranges, fitting, report font sizes and the PDF options.
#include "core/ViewerCore.h"

#include "core/Markup.h"
#include "core/Settings.h"

#include <QFont>

#include <gtest/gtest.h>

using namespace vt;

namespace
{

class ViewerCoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings() = SettingsStore{};
        Settings().setLoadTimeStartValues({1024, 768});
    }
};

TEST(ViewerContent, ThirtyFiveValuesInTheirFixedOrder)
{
    EXPECT_EQ(kViewerContentCount, 35);
    const struct {
        TViewerContent vc;
        int ordinal;
    } rows[] = {{vcUnknown, 0},    {vcReport, 2},   {vcSummary, 6}, {vcPrtPrj, 8}, {vcStlAnalysis, 15},
                {vcStanchion, 20}, {vcPrjText, 28}, {vcUTP, 29},    {vcOLE, 31},   {vcBMSFDiagram, 34}};
    for (const auto& r : rows)
        EXPECT_EQ(static_cast<int>(r.vc), r.ordinal);
}

TEST_F(ViewerCoreTest, InitViewWinSetsTheDefaultRectangleColoursAndPdfOptions)
{
    ViewerDefaultRect() = ViewerRect{-5, 900, 10, 10};
    PDFOptions().OwnerPassword = QStringLiteral("secret");
    InitViewWin();
    EXPECT_EQ(ViewerDefaultRect(), (ViewerRect{50, 40, 400, 300}));
    EXPECT_TRUE(PDFOptions().OwnerPassword.isEmpty());
    EXPECT_EQ(SettingColor(cfgColourBeamLoads), 0xF9E7F9);
}

// Ground colours of numbers 21..39 as the start values give them (0xBBGGRR).
TEST_F(ViewerCoreTest, GroundColourByNumberFollowsTheColourSettings)
{
    InitViewWin();
    const struct {
        int no;
        Colour colour;
    } rows[] = {{21, 0xF9E7F9}, {22, 0xF5EED9}, {23, 0xF4F7F5}, {24, 0xC9F3EE}, {25, 0xFFFFE1},
                {26, 0xDAD8F1}, {27, 0xEAEEF4}, {28, 0xFCEEE9}, {29, 0xE3F8E2}, {30, 0xE0FEFE},
                {31, 0xFADBBE}, {32, 0xFFF0F0}, {33, 0xFFE0E0}, {34, 0xFEB4C2}, {35, 0xFADBBE},
                {36, 0xF4F7F5}, {37, 0xC0C0C0}, {38, 0xFFFFFF}, {39, 0xFFFFFF}};
    for (const auto& r : rows) {
        EXPECT_EQ(CheckedViewerColourId(r.no), 4015 + r.no);
        EXPECT_EQ(ViewerGroundColour(r.no), r.colour) << r.no;
    }
    // A changed setting is what the next lookup gives.
    SetSettingColor(cfgColourOther, 0x123456);
    EXPECT_EQ(ViewerGroundColour(32), 0x123456);
}

TEST_F(ViewerCoreTest, ColourNumberOutsideTheRangeIsAProgrammingError)
{
    for (int bad : {20, 40, 0, -21, 1000}) {
        try {
            CheckedViewerColourId(bad);
            ADD_FAILURE() << "no assertion for " << bad;
        } catch (const ViewerAssertion& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid Viewer colour " + std::to_string(bad));
        }
    }
}

// Horizontal bar: client 400 wide, character width 7.4 (rounds to 7), average width 6.
TEST(ViewerBars, HorizontalBarHidesForANarrowReportAndAddsOneCharacterForAWideOne)
{
    const struct {
        const char* name;
        int extent;
        int position;
        ViewerBar expected;
    } rows[] = {
        {"narrow: hidden, scrolled to 0", 300, 120, {300, 0, 0, 1, 1, false}},
        {"exactly the client width: shown at 0", 400, 50, {400, 0, 394, 6, 394, true}},
        {"wide: maximum + one character", 1000, 200, {1007, 200, 394, 6, 394, true}},
        {"wide, position beyond the extent cut back", 1000, 5000, {1007, 613, 394, 6, 394, true}},
        {"empty report", 0, 0, {0, 0, 0, 1, 1, false}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(HorzViewerBar(r.extent, 7.4, 400, 6, r.position), r.expected) << r.name;
}

// Vertical bar: client 300 tall, line spacing 16, font cell height 15.
TEST(ViewerBars, VerticalBarAddsOneLineSpacingForATallReport)
{
    const struct {
        const char* name;
        int height;
        int position;
        ViewerBar expected;
    } rows[] = {
        {"short: hidden, scrolled to 0", 200, 40, {200, 0, 0, 1, 1, false}},
        {"exactly the client height: shown", 300, 0, {300, 0, 285, 15, 285, true}},
        {"tall: maximum + one line", 2000, 100, {2016, 100, 285, 15, 285, true}},
        {"tall, scrolled past the end: cut to maximum - page", 2000, 99999, {2016, 1731, 285, 15, 285, true}},
    };
    for (const auto& r : rows)
        EXPECT_EQ(VertViewerBar(r.height, 16, 300, 15, r.position), r.expected) << r.name;
    // A client shorter than the cell keeps a large change of one cell.
    EXPECT_EQ(VertViewerBar(100, 16, 10, 15, 0).largeChange, 15);
}

TEST(ViewerShrink, FitsTheWindowToItsReportButNeverBelow100Pixels)
{
    const struct {
        const char* name;
        ShrinkInput in;
        ShrinkResult expected;
    } rows[] = {
        // frame 10 wide and 30 tall; report 200 x 150 in a 390 x 270 client.
        {"fits both ways", {400, 300, 390, 270, 200, 150, 15, 700}, {211, 195, true}},
        {"one short line: both at least 100", {400, 300, 390, 270, 20, 30, 15, 700}, {100, 100, true}},
        {"wide and tall report: unchanged", {400, 300, 390, 270, 900, 2000, 15, 700}, {400, 300, false}},
        // 30 + 15 + 290 = 335 is taller than a main client area of 320: 320 - 30.
        {"taller than the main window", {400, 400, 390, 370, 900, 290, 15, 320}, {400, 290, true}},
    };
    for (const auto& r : rows) {
        const ShrinkResult got = ShrinkViewerSize(r.in);
        EXPECT_EQ(got.width, r.expected.width) << r.name;
        EXPECT_EQ(got.height, r.expected.height) << r.name;
        EXPECT_EQ(got.changed, r.expected.changed) << r.name;
    }
}

TEST_F(ViewerCoreTest, ReportFontSizesChangeTogetherAndStopAboveFourPoints)
{
    const int ids[] = {cfgNormalFont, cfgNoteFont, cfgEmphasisFont, cfgSectionFont, cfgSubheadFont};
    SetSettingFontStr(cfgNormalFont, QStringLiteral("Arial,10,,0"));
    SetSettingFontStr(cfgNoteFont, QStringLiteral("Arial,9,I,255"));
    SetSettingFontStr(cfgEmphasisFont, QStringLiteral("Arial,10,B,0"));
    SetSettingFontStr(cfgSectionFont, QStringLiteral("Arial,5,B,0"));
    SetSettingFontStr(cfgSubheadFont, QStringLiteral("Arial,12,BU,128"));
    SetSettingFontStr(cfgECRefFont, QStringLiteral("Arial,8,,0"));
    auto size = [](int id) {
        QFont f;
        ApplySettingFont(id, &f);
        return f.pointSize();
    };

    ChangeReportFontSizes(0);
    EXPECT_EQ(GetSettingFontStr(cfgNoteFont), QStringLiteral("Arial,9,I,255"));

    ChangeReportFontSizes(-1);
    const int afterSmaller[] = {9, 8, 9, 5, 11}; // 5 - 1 = 4 is not above 4: kept at 5
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(size(ids[k]), afterSmaller[k]) << ids[k];
    EXPECT_EQ(size(cfgECRefFont), 8); // the reference font is not a report size font
    EXPECT_EQ(GetSettingFontStr(cfgNoteFont), QStringLiteral("Arial,8,I,255")); // style and colour kept

    ChangeReportFontSizes(+2);
    const int afterLarger[] = {11, 10, 11, 7, 13};
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(size(ids[k]), afterLarger[k]) << ids[k];
}

TEST(ViewerPdfOptions, DefaultsAllowEverythingButEncryptionAndHoldNoPasswords)
{
    const TPDFOptions o = DefaultPDFOptions();
    EXPECT_FALSE(o.Title.isEmpty());
    EXPECT_TRUE(o.Subject.isEmpty());
    EXPECT_TRUE(o.Keywords.isEmpty());
    EXPECT_TRUE(o.OpenOnCreate);
    EXPECT_EQ(o.EmbedFonts, PdfFontEmbedding::None);
    EXPECT_TRUE(o.OwnerPassword.isEmpty());
    EXPECT_TRUE(o.UserPassword.isEmpty());
    EXPECT_FALSE(o.Encrypt);
    EXPECT_TRUE(o.CanCopy && o.CanModify && o.CanPrint && o.CanAnnotate && o.CanAccess && o.CanAssemble &&
                o.CanHiResPrint);
    EXPECT_FALSE(o.CanFillFields);
    EXPECT_EQ(o.JPEGQuality, 100);
}

} // namespace
