// The settings store: typed id ranges, series rules, member-count prefixes, font descriptions and
// the start values of its three stages.
#include "core/Settings.h"

#include <QFont>

#include <gtest/gtest.h>

#include <functional>

using namespace vt;

namespace
{

// ---- id ranges ---------------------------------------------------------------------------

struct RangeCase {
    // Names the kind in the trace of a failed check.
    const char* kind;
    int first;
    int last;
    // The accessors differ in their value types, so they are wrapped to one signature taking just
    // the store and the id; the write supplies a value of its own.
    std::function<void(SettingsStore&, int)> read;
    std::function<void(SettingsStore&, int)> write;
};

// The five ranges follow each other without a gap: flags end at 4023 and colours start at 4024,
// and so on up to the texts. An id one step outside a range is therefore mostly a valid id of the
// neighbouring kind, and must still be refused; 3999 and 4294 belong to no kind.
std::vector<RangeCase> rangeCases()
{
    return {
        {"flag", 4000, 4023, [](SettingsStore& s, int id) { (void)s.flag(id); },
         [](SettingsStore& s, int id) { s.setFlag(id, true); }},
        {"colour", 4024, 4078, [](SettingsStore& s, int id) { (void)s.colour(id); },
         [](SettingsStore& s, int id) { s.setColour(id, 0x123456); }},
        {"font", 4079, 4094, [](SettingsStore& s, int id) { (void)s.fontStr(id); },
         [](SettingsStore& s, int id) { s.setFontStr(id, QStringLiteral("Arial,9,,0")); }},
        {"integer", 4095, 4184, [](SettingsStore& s, int id) { (void)s.integer(id); },
         [](SettingsStore& s, int id) { s.setInteger(id, 77); }},
        {"text", 4185, 4293, [](SettingsStore& s, int id) { (void)s.text(id); },
         [](SettingsStore& s, int id) { s.setText(id, QStringLiteral("t")); }},
    };
}

TEST(SettingsRanges, BothSidesOfEveryBoundaryForEveryAccessor)
{
    for (const RangeCase& c : rangeCases()) {
        SCOPED_TRACE(c.kind);
        SettingsStore s;
        for (int id : {c.first, c.last}) {
            EXPECT_NO_THROW(c.read(s, id)) << id;
            EXPECT_NO_THROW(c.write(s, id)) << id;
        }
        // One below and one above the range, for reading and writing alike. For colours these are
        // 4023, a flag, and 4079, a font.
        for (int id : {c.first - 1, c.last + 1}) {
            EXPECT_THROW(c.read(s, id), SettingRangeError) << id;
            EXPECT_THROW(c.write(s, id), SettingRangeError) << id;
        }
    }
}

TEST(SettingsRanges, ErrorTextAndIdOfTheRangeError)
{
    SettingsStore s;
    // Caught by hand because EXPECT_THROW checks the type but does not hand over the exception,
    // whose text and id are wanted here. 4094 is the last font id, one below the first integer.
    try {
        (void)s.integer(4094);
        // Reached only if the read did not throw; without it a missing error would pass unnoticed.
        FAIL() << "no range error";
    } catch (const SettingRangeError& e) {
        EXPECT_STREQ(e.what(), "Range check error");
        EXPECT_EQ(e.id(), 4094);
    }
    EXPECT_THROW((void)s.colour(4079), SettingRangeError);
    EXPECT_NO_THROW((void)s.colour(4078));
    EXPECT_NO_THROW((void)s.integer(4095));
    EXPECT_THROW((void)s.integer(0), SettingRangeError);
    EXPECT_THROW((void)s.text(-1), SettingRangeError);
}

// Colours and integers share one cell array, texts and fonts are neighbours: a refused write
// must not land in the neighbouring kind's cell.
TEST(SettingsRanges, RefusedWriteChangesNothing)
{
    SettingsStore s;
    // The four cells next to a boundary get known values first: 4078 is the last colour, 4095 the
    // first integer, 4094 the last font and 4185 the first text.
    s.setColour(4078, 0x00C0C0C0);
    s.setInteger(4095, 5);
    s.setFontStr(4094, QStringLiteral("Arial,11,B,0"));
    s.setText(4185, QStringLiteral("S355"));
    // Each refused write names an id that belongs to another kind. If the range were checked after
    // storing, or not at all, one of the values set above would be lost.
    EXPECT_THROW(s.setInteger(4078, 1), SettingRangeError);
    EXPECT_THROW(s.setColour(4095, 1), SettingRangeError);
    EXPECT_THROW(s.setText(4094, QStringLiteral("x")), SettingRangeError);
    EXPECT_THROW(s.setFontStr(4185, QStringLiteral("x")), SettingRangeError);
    EXPECT_THROW(s.setFlag(4024, true), SettingRangeError);
    EXPECT_EQ(s.colour(4078), 0x00C0C0C0);
    EXPECT_EQ(s.integer(4095), 5);
    EXPECT_EQ(s.fontStr(4094), QStringLiteral("Arial,11,B,0"));
    EXPECT_EQ(s.text(4185), QStringLiteral("S355"));
    // 4023 is the last flag and was never set: the refused write to 4024 must not have been pulled
    // back into the range.
    EXPECT_FALSE(s.flag(4023));
}

TEST(SettingsRanges, ColoursAndIntegersKeepTheirOwnCells)
{
    // Both ranges are filled completely before either is read, so a cell shared by two ids would
    // show the later value. Colours get positive numbers and integers negative ones (4024 gives
    // 12072, 4095 gives -4095), which also tells the two kinds apart.
    SettingsStore s;
    for (int id = kFirstColourId; id <= kLastColourId; ++id)
        s.setColour(id, id * 3);
    for (int id = kFirstIntId; id <= kLastIntId; ++id)
        s.setInteger(id, -id);
    for (int id = kFirstColourId; id <= kLastColourId; ++id)
        ASSERT_EQ(s.colour(id), id * 3) << id;
    for (int id = kFirstIntId; id <= kLastIntId; ++id)
        ASSERT_EQ(s.integer(id), -id) << id;
}

// ---- series --------------------------------------------------------------------------------

TEST(SettingsSeries, BaseIdPlusIndexAndTheirLimits)
{
    struct Row {
        const char* series;
        // The series function under test, turning an index into a setting id and throwing when the
        // index is outside the series.
        int (*id)(int);
        int firstIndex, firstId, lastIndex, lastId;
    };
    // The id is a base plus the index, and the first index need not be 0. Report-window colours
    // start at index 21: 4036 - 21 = 4015 is the base, and 4015 + 39 = 4054 is the last. Copy
    // allocations count from 1 on base 4186.
    const Row rows[] = {
        {"report-window colour", ViewerColourId, 21, 4036, 39, 4054},
        {"drawing colour", DrawingColourId, 1, 4055, 14, 4068},
        {"tab colour", TabColourId, 0, 4071, 7, 4078},
        {"copy allocation", CopyAllocId, 1, 4187, 8, 4194},
        {"load description", LoadDescId, 0, 4228, 39, 4267},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.series);
        EXPECT_EQ(r.id(r.firstIndex), r.firstId);
        EXPECT_EQ(r.id(r.lastIndex), r.lastId);
        // The limit is the series' own, not that of the id range: drawing colour 0 would be 4054,
        // a valid colour id, but it is the last report-window colour, so the index must be
        // refused.
        EXPECT_THROW(r.id(r.firstIndex - 1), SettingRangeError);
        EXPECT_THROW(r.id(r.lastIndex + 1), SettingRangeError);
    }
    // The named ids agree with the series: 4015 + 37 = 4052 and 4054 + 10 = 4064.
    EXPECT_EQ(ViewerColourId(37), cfgHintColour);
    EXPECT_EQ(DrawingColourId(10), cfgConnColBoltSection);
}

// ---- member-count prefixes -----------------------------------------------------------------

TEST(SettingsMultSect, StoringTheWordRebuildsThePrefixes)
{
    struct Row {
        const char* word;
        const char* p2;
        const char* p3;
    };
    // A prefix is the count, the word as stored and one blank. An empty word gives "2 ", and a
    // leading blank in the word is kept, so " of" gives "2 of ".
    const Row rows[] = {
        {"x", "2x ", "3x "}, {"", "2 ", "3 "}, {"No", "2No ", "3No "}, {" of", "2 of ", "3 of "}};
    // One store serves all the rows, so a prefix left over from the row before would be found.
    SettingsStore s;
    for (const Row& r : rows) {
        s.setText(cfgMultSectDesc, QString::fromUtf8(r.word));
        // A single member has no prefix, whatever the word is.
        EXPECT_EQ(s.multSectPrefix(1), QString()) << r.word;
        EXPECT_EQ(s.multSectPrefix(2), QString::fromUtf8(r.p2)) << r.word;
        EXPECT_EQ(s.multSectPrefix(3), QString::fromUtf8(r.p3)) << r.word;
        EXPECT_EQ(s.text(cfgMultSectDesc), QString::fromUtf8(r.word));
    }
    // Prefixes exist for the counts 1 to 3; both neighbours are refused with the same error as a
    // wrong id.
    EXPECT_THROW((void)s.multSectPrefix(0), SettingRangeError);
    EXPECT_THROW((void)s.multSectPrefix(4), SettingRangeError);
}

TEST(SettingsMultSect, OtherTextsLeaveThePrefixesAlone)
{
    SettingsStore s;
    // The prefixes follow this one text. Storing "y" and "z" under other ids must neither rebuild
    // them nor clear them.
    s.setText(cfgMultSectDesc, QStringLiteral("x"));
    s.setText(4267, QStringLiteral("y"));
    s.setText(4269, QStringLiteral("z"));
    EXPECT_EQ(s.multSectPrefix(2), QStringLiteral("2x "));
}

// ---- fonts -----------------------------------------------------------------------------------

TEST(SettingsFonts, ApplyWithoutAFontDoesNothingWhateverTheId)
{
    // Id 1 is no font id, yet nothing is thrown: without a font the call returns before the id is
    // checked. With a font given, as below, 4095 is refused because it is the first integer.
    EXPECT_NO_THROW(ApplySettingFont(1, nullptr));
    EXPECT_NO_THROW(ApplySettingFont(cfgNormalFont, nullptr));
    QFont f;
    EXPECT_THROW(ApplySettingFont(4095, &f), SettingRangeError);
}

TEST(SettingsFonts, ApplyTakesTheDescriptionWithItsFallbacks)
{
    struct Row {
        const char* description;
        const char* family;
        int size;
        bool bold, italic, underline;
        int colour;
    };
    // The fields are family, size, styles and colour, separated by commas. Text up to "=" is
    // dropped, a size that is no number or is missing becomes 10, and a negative or missing colour
    // becomes 0. The colour is a decimal number: 16711680 is 0xFF0000.
    const Row rows[] = {
        {"Arial,x,,-5", "Arial", 10, false, false, false, 0}, // bad size and negative colour
        {"Tahoma,9,BI,255", "Tahoma", 9, true, true, false, 255},
        {"Normal font=Verdana,11,U,16711680", "Verdana", 11, false, false, true, 0xFF0000},
        {"Courier New,10,B", "Courier New", 10, true, false, false, 0}, // missing colour: black
        {"Arial,12,bi,0", "Arial", 12, false, false, false, 0},         // styles are upper case only
        {"Arial 10", "Arial 10", 10, false, false, false, 0},           // one field only
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.description);
        // The setting functions used here take no store, so a description stays in force for later
        // calls. Each row writes its own before applying it and does not depend on the row before.
        SetSettingFontStr(cfgNoteFont, QString::fromUtf8(r.description));
        // Family, size and colour start with values that no row expects, so a field the call left
        // untouched would fail the checks.
        QFont f(QStringLiteral("Times"), 20);
        int colour = 0x123456;
        ApplySettingFont(cfgNoteFont, &f, &colour);
        EXPECT_EQ(f.family(), QString::fromUtf8(r.family));
        EXPECT_EQ(f.pointSize(), r.size);
        EXPECT_EQ(f.bold(), r.bold);
        EXPECT_EQ(f.italic(), r.italic);
        EXPECT_EQ(f.underline(), r.underline);
        EXPECT_EQ(colour, r.colour);
    }
}

TEST(SettingsFonts, AnEmptyDescriptionLeavesTheFont)
{
    // An empty description is not the same as one with bad fields: no fallback is applied, and
    // both the font and the colour keep what the caller had.
    SetSettingFontStr(cfgECRefFont, QString());
    QFont f(QStringLiteral("Times"), 20);
    int colour = 7;
    ApplySettingFont(cfgECRefFont, &f, &colour);
    EXPECT_EQ(f.pointSize(), 20);
    EXPECT_EQ(colour, 7);
}

TEST(SettingsFonts, StoreAFontAndReadItBack)
{
    // Bold and italic together must be written as "BI", in the order the expected text gives.
    QFont f(QStringLiteral("Arial"), 10);
    f.setBold(true);
    f.setItalic(true);
    SetSettingFont(cfgSubheadFont, f, 0);
    EXPECT_EQ(GetSettingFontStr(cfgSubheadFont), QStringLiteral("Arial,10,BI,0"));
    QFont g;
    // Starts at -1, so the 0 in the text compared below must have come from the stored
    // description.
    int colour = -1;
    ApplySettingFont(cfgSubheadFont, &g, &colour);
    EXPECT_EQ(FontDescriptionText(g, colour), QStringLiteral("Arial,10,BI,0"));
}

TEST(SettingsFonts, DefaultFontsFromTheInstalledFamilies)
{
    struct Row {
        QStringList installed;
        const char* normal;
        const char* toolbar;
        const char* prjMgr;
        const char* dialog;
    };
    // Each font has its own order of preference, and the order of the installed list does not
    // count. In the last row Trebuchet MS is listed first, but the normal font is Tahoma and the
    // toolbar takes QuickType II Condensed. The dialog font takes Segoe UI at size 9, otherwise
    // size 8, and does not take Trebuchet MS: with that family but no Tahoma it falls back to
    // Arial.
    const Row rows[] = {
        {{}, "Arial,10,,0", "Arial,11,B,0", "Arial,10,,0", "Arial,8,,0"},
        // Tahoma first in the list still counts as installed.
        {{"Tahoma", "Arial"}, "Tahoma,10,,0", "Tahoma,11,B,0", "Tahoma,10,,0", "Tahoma,8,,0"},
        {{"DejaVu Sans", "Trebuchet MS"},
         "Trebuchet MS,10,,0",
         "Trebuchet MS,11,B,0",
         "Trebuchet MS,10,,0",
         "Arial,8,,0"},
        {{"Trebuchet MS", "Tahoma", "Segoe UI", "QuickType II Condensed"},
         "Tahoma,10,,0",
         "QuickType II Condensed,11,B,0",
         "QuickType II Condensed,10,,0",
         "Segoe UI,9,,0"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.installed.join(QLatin1Char('|')).toStdString());
        SettingsStore s;
        s.setDefaultFonts(r.installed);
        EXPECT_EQ(s.fontStr(cfgNormalFont), QString::fromUtf8(r.normal));
        EXPECT_EQ(s.fontStr(cfgToolbarFont), QString::fromUtf8(r.toolbar));
        EXPECT_EQ(s.fontStr(cfgPrjMgrFont), QString::fromUtf8(r.prjMgr));
        EXPECT_EQ(s.fontStr(cfgDialogFont), QString::fromUtf8(r.dialog));
        // The editor font is the same in all the rows, whatever is installed.
        EXPECT_EQ(s.fontStr(cfgEditorFont), QStringLiteral("Courier New,10,B,0"));
    }
    // The remaining report fonts take the family of the normal font, here Tahoma, and differ from
    // it in size and style.
    SettingsStore s;
    s.setDefaultFonts({QStringLiteral("Tahoma")});
    EXPECT_EQ(s.fontStr(cfgNoteFont), QStringLiteral("Tahoma,9,I,0"));
    EXPECT_EQ(s.fontStr(cfgEmphasisFont), QStringLiteral("Tahoma,9,B,0"));
    EXPECT_EQ(s.fontStr(cfgSectionFont), QStringLiteral("Tahoma,10,B,0"));
    EXPECT_EQ(s.fontStr(cfgSubheadFont), QStringLiteral("Tahoma,11,B,0"));
    EXPECT_EQ(s.fontStr(cfgECRefFont), QStringLiteral("Tahoma,8,,0"));
}

// ---- start values --------------------------------------------------------------------------

// All three stages as the program runs them, on a given screen.
SettingsStore startedStore(ScreenSize screen)
{
    // The store is returned by value, so each test has one of its own. The empty family list makes
    // the fonts fall back to Arial, independent of what the test machine has installed.
    SettingsStore s;
    s.setLoadTimeStartValues(screen);
    s.setUnitStartValues(screen);
    // The folder is given without a trailing slash; the steel data file's path must get one
    // between folder and name.
    s.setInitConfigStartValues(screen, QStringLiteral("/opt/vantrose"));
    s.setViewerColourStartValues();
    s.setDefaultFonts({});
    return s;
}

// W = SW*2 div 5, H = SH div 5; other window places (SW - n) div k, truncated towards zero.
TEST(SettingsStart, ScreenDerivedIntegers)
{
    struct Row {
        ScreenSize screen;
        int W, H, library, splice, viewerLeft, viewerTop, mainW, mainH, prjInf;
    };
    // For 1920 x 1080: W = 3840 div 5 = 768, H = 1080 div 5 = 216, and the main window is 100
    // smaller both ways. The library agrees with (SW - 520) div 2 = 700 and the splice editor with
    // (SW - 530) div 2 = 695. The narrow screen gives negative places, which are kept and not
    // raised to 0: (500 - 520) div 2 = -10.
    const Row rows[] = {
        {{1920, 1080}, 768, 216, 700, 695, 660, 226, 1820, 980, 722},
        {{1366, 768}, 546, 153, 423, 418, 383, 122, 1266, 668, 445}, // 546.4, 153.6, 122.67 truncated
        {{500, 300}, 200, 60, -10, -15, -50, -33, 400, 200, 12},     // narrow screen: -33.3 -> -33
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.screen.width);
        const SettingsStore s = startedStore(r.screen);
        // These windows share one left edge, and the group below shares one top edge.
        for (int id : {cfgBeamEditLeft, cfgConnEditLeft, cfgEditorLeft, cfgLoadDiagLeft, cfgPostEditLeft,
                       cfgStanchionEditLeft, cfgStlChkLeft, 4127})
            EXPECT_EQ(s.integer(id), r.W) << id;
        for (int id : {cfgBeamEditTop, cfgConnEditTop, cfgEditorTop, cfgLoadDiagTop, cfgPostEditTop,
                       cfgStanchionEditTop, cfgStlChkTop, 4128})
            EXPECT_EQ(s.integer(id), r.H) << id;
        EXPECT_EQ(s.integer(cfgLibraryLeft), r.library);
        EXPECT_EQ(s.integer(cfgSpliceEditLeft), r.splice);
        EXPECT_EQ(s.integer(cfgStlDataViewerLeft), r.viewerLeft);
        EXPECT_EQ(s.integer(cfgStlDataViewerTop), r.viewerTop);
        EXPECT_EQ(s.integer(cfgMainWidth), r.mainW);
        EXPECT_EQ(s.integer(cfgMainHeight), r.mainH);
        EXPECT_EQ(s.integer(cfgPrjInfLeft), r.prjInf);
    }
}

TEST(SettingsStart, FixedIntegers)
{
    const SettingsStore s = startedStore({1280, 1024});
    // Sizes and places that are plain numbers, not worked out from the screen. A window can mix
    // both: cfgPrjInfTop is 200 here, while cfgPrjInfLeft follows the screen width in the test
    // above.
    const std::pair<int, int> rows[] = {
        {cfgAutoSaveMinutes, 0},
        {cfgBMSFDiagHeight, 400},
        {cfgBMSFDiagLeft, 140},
        {cfgBMSFDiagTop, 120},
        {cfgBMSFDiagWidth, 500},
        {cfgBeamEditHeight, 475},
        {cfgBeamEditSplit, 400},
        {4105, 330},
        {4109, 2},
        {4113, 80},
        {cfgConnDwgBorder, 1},
        {cfgEPSpliceEditHeight, 600},
        {cfgFPSpliceEditHeight, 600},
        {4125, 1000},
        {4129, 5},
        {4130, 5},
        {cfgHistoryCount, 10},
        {cfgLoadDiagHeight, 300},
        {cfgLoadDiagWidth, 400},
        {cfgMainLeft, 50},
        {cfgMainTop, 40},
        {cfgPostEditHeight, 440},
        {4148, 400},
        {4149, 400},
        {cfgPrjMgrDockWidth, 0},
        {cfgPrjInfTop, 200},
        {cfgBlankLinePC, 30},
        {cfgLineSpacePC, 100},
        {cfgScriptEditorLeftPanelWidth, 160},
        {cfgScriptEditorWidth, 800},
        {cfgScriptPageEditorHeight, 700},
        {cfgSpliceEditTop, 200},
        {cfgStanchionEditHeight, 550},
        {cfgStlDataViewerHeight, 400},
        {cfgStlDataViewerWidth, 750},
        {cfgTileCount, 12},
        {cfgUserStatus, 0},
    };
    for (const auto& [id, value] : rows)
        EXPECT_EQ(s.integer(id), value) << id;
}

TEST(SettingsStart, Flags)
{
    const SettingsStore s = startedStore({1280, 1024});
    // The flags that are on after all the stages have run; the second list holds flags that must
    // still be off.
    for (int id : {4001, cfgExitPrompt, cfgShowPrjMgrButtons, cfgShowUpdateOption, cfgWebSiteAccess})
        EXPECT_TRUE(s.flag(id)) << id;
    // "on when absent" in the settings files, but off at start.
    for (int id : {4000, 4002, 4003, 4005, cfgReloadLastProject, cfgShowStartupDlg, cfgToolbarCaptions,
                   cfgExpandLock, cfgMainMaximized, cfgAdvanceNames, 4021})
        EXPECT_FALSE(s.flag(id)) << id;
}

TEST(SettingsStart, Texts)
{
    const SettingsStore s = startedStore({1280, 1024});
    // The series are filled from their start and the rest stays empty: load description 14 has a
    // text, 15 and the last one, 39, have none. A load description holds its fields in one text,
    // separated by "|".
    const std::pair<int, const char*> rows[] = {
        {4185, "S355"},
        {CopyAllocId(1), "File copy"},
        {CopyAllocId(3), "L.A. copy"},
        {CopyAllocId(4), ""},
        {CopyAllocId(8), ""},
        {cfgDefMasonry, "20000_7.00_000"},
        {LoadDescId(0), "o.w.|U|G|0.5"},
        {LoadDescId(4), "Floor live|U|QA|1.5x!/2"},
        {LoadDescId(14), "CONFIG, LIBRARY"},
        {LoadDescId(15), ""},
        {LoadDescId(39), ""},
        {cfgMultSectDesc, ""},
        {cfgPDFDir, ""},
        {cfgPrjDir, ""},
        {cfgPrjExtensions, "vt7;vt5;vtw"},
        {cfgProjectField1, "Site address"},
        {cfgProjectField4, "Job number"},
        {cfgSteelDataFile, "/opt/vantrose/UKSections.dta"},
        {cfgSteelSecTypes, "BCPRSTUVWYZ"},
        {cfgTimberDataFile, "DEFAULT"},
        {cfgTimPostWidths, "?,38,45,47,50,63,75,100,2no 47,3no 47"},
        {cfgWebSiteCaption, "Orvandell website"},
        {4291, "0.20"},
        {4270, "qvxv;vt7;vtw"},
    };
    for (const auto& [id, value] : rows)
        EXPECT_EQ(s.text(id), QString::fromUtf8(value)) << id;
    // The two depth lists are compared with each other, so a change to one must be made to the
    // other as well.
    EXPECT_EQ(s.text(cfgTimDepths), s.text(cfgTimPostDepths));
    EXPECT_FALSE(s.text(cfgWebSite).isEmpty());
    // A description is stored as written: the empty style and colour fields keep their commas, and
    // no default is filled in.
    EXPECT_EQ(s.fontStr(cfgConnDwgFont), QStringLiteral("Arial,12,,"));
    EXPECT_EQ(s.fontStr(4079), QStringLiteral("Arial 10"));
    EXPECT_EQ(s.fontStr(4080), QString());
}

TEST(SettingsStart, TabFlashAndReportColours)
{
    const SettingsStore s = startedStore({1280, 1024});
    // Red is in the lowest byte and blue in the highest, the reverse of the usual web notation:
    // 0x2020FF is red 255, green 32, blue 32.
    const int tabs[8] = {0x2020FF, 0xFFFF60, 0x80FF00, 0x00FFFF, 0xFC89E2, 0x3399FF, 0xFF0000, 0xC0C0C0};
    for (int t = 0; t < 8; ++t)
        EXPECT_EQ(s.colour(TabColourId(t)), tabs[t]) << t;
    EXPECT_EQ(s.colour(cfgFlashColour), 0x00A5FF);
    EXPECT_EQ(s.colour(cfgFlashColourTo), 0x00FFFF);
    EXPECT_EQ(s.colour(cfgColourBeamLoads), 0xF9E7F9);
    EXPECT_EQ(s.colour(cfgColourConnections), 0xE0FEFE);
    EXPECT_EQ(s.colour(cfgViewerColour35), 0xFADBBE);
    EXPECT_EQ(s.colour(cfgHintColour), 0xC0C0C0);
    EXPECT_EQ(s.colour(cfgViewerColour39), 0xFFFFFF);
    // These are the colour ids before the first report-window colour, 4036; the start stages leave
    // them at 0.
    for (int id = 4024; id <= 4035; ++id)
        EXPECT_EQ(s.colour(id), 0) << id;
}

// Drawing colours: the lighter and darker shades are tenth steps on each channel. Hand
// calculation: darken c*(10-n)/10, lighten c+(255-c)*n/10 with the tenths factor in single
// precision (0.3 -> 0.30000001, 0.4 -> 0.40000001, 0.7 -> 0.69999999, 0.9 -> 0.89999998),
// rounded to nearest, ties to even.
TEST(SettingsStart, DerivedDrawingColoursByHand)
{
    const SettingsStore s = startedStore({1280, 1024});
    struct Row {
        int id;
        int expected;
        // The hand calculation, printed with the id when a row fails.
        const char* working;
    };
    // The working lists red, green, blue, but the number holds them the other way round: R112 G144
    // B192 is 0x70, 0x90, 0xC0 and reads 0xC09070. The single-precision factor decides some ties:
    // 200 + 55 x 0.3 is exactly 216.5 and would round to the even 216, but with 0.30000001 it lies
    // just above and gives 217. The plain halves such as 183.5 go to the even 184.
    const Row rows[] = {
        {cfgConnColSupportSection, 0xC09070, "R112 G144 B192"},
        {cfgConnColSupportEdge, 0xAD8265, "x0.9: 100.8->101, 129.6->130, 172.8->173"},
        {cfgConnColSupportFace, 0xE0C8B8, "+(255-c)/2: 183.5->184, 199.5->200, 223.5->224"},
        {cfgConnColBeamSection, 0xC08090, "R144 G128 B192"},
        {cfgConnColBeamFlangeEdge, 0xAD7382, "x0.9: 129.6->130, 115.2->115, 172.8->173"},
        {cfgConnColBeamFace, 0xE0C0C8, "+(255-c)/2: 199.5->200, 191.5->192, 223.5->224"},
        {cfgConnColConnectorEdge, 0x32C8FA, "R250 G200 B50"},
        {cfgConnColConnectorFace, 0x70D9FC,
         "+0.3(255-c): 251.5000001->252, 216.5000007->217, 111.5000002->112"},
        {cfgConnColWeld, 0xD870D8, "as given"},
        {cfgConnColBoltSection, 0x303080, "R128 G48 B48"},
        {cfgConnColBoltEnd, 0x22225A, "x0.7: 89.6->90, 33.6->34"},
        {cfgConnColNutFace, 0x6E6EA6, "+0.3(255-c): 166.1->166, 110.1->110"},
        {cfgConnColNutFacet1, 0x9898C0, "+0.5(255-c): 191.5->192, 151.5->152"},
        {cfgConnColNutFacet2, 0x8383B3, "+0.4(255-c): 178.8->179, 130.8->131"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(s.colour(r.id), r.expected) << r.id << " " << r.working;
}

TEST(SettingsStart, LaterStagesDoNotDisturbEarlierValues)
{
    // The stages run in the same order as in startedStore, but the values are read after the last
    // one, so a stage that overwrote a value set before it would show here.
    SettingsStore s;
    s.setLoadTimeStartValues({1600, 900});
    s.setUnitStartValues({1600, 900});
    // This folder ends in a slash, unlike the one in startedStore; the path below must still have
    // a single slash before the file name.
    s.setInitConfigStartValues({1600, 900}, QStringLiteral("/usr/lib/vantrose/"));
    s.setViewerColourStartValues();
    s.setDefaultFonts({});
    EXPECT_EQ(s.text(cfgSteelDataFile), QStringLiteral("/usr/lib/vantrose/UKSections.dta"));
    // 1600 x 2 div 5 = 640.
    EXPECT_EQ(s.integer(cfgBeamEditLeft), 640);
    EXPECT_EQ(s.colour(cfgConnColNutFacet2), 0x8383B3);
    // Choosing the default fonts must leave the drawing font alone, although it is a font setting
    // too.
    EXPECT_EQ(s.fontStr(cfgConnDwgFont), QStringLiteral("Arial,12,,"));
    EXPECT_EQ(s.colour(TabColourId(7)), 0xC0C0C0);
}

} // namespace
