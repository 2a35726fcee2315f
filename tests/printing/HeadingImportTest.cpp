// The older grid headings of the settings file made into heading elements, and their one-time
// migration when the configuration is read from real settings files.
#include "printing/AdvHeading.h"
#include "printing/Headings.h"
#include "shell/ConfigShellHooks.h"

#include "core/IniFileNames.h"
#include "core/MessageBoxes.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "platform/NWQIniFile.h"

#include "HeadingFixture.h"

namespace vt
{
namespace
{

using test::HeadingFixture;

class HeadingImport : public HeadingFixture
{
protected:
    // A settings file holding the section [H_Old] with the given lines.
    TAdvHeading import(const QStringList& lines)
    {
        // Each call writes the same file over from the start, so no cell of an earlier table row
        // is left for the next one.
        const QString file = path(QStringLiteral("old.ini"));
        writeBytes(file, (QStringLiteral("[H_Old]\r\n") + lines.join(QStringLiteral("\r\n")) +
                          QStringLiteral("\r\n"))
                             .toLatin1());
        const TNWQIniFile ini(file);
        TAdvHeading h;
        h.ImportINI(ini, QStringLiteral("H_Old"));
        return h;
    }

    // The four font lines a grid needs, all of one size: name, size, style letters (none here) and
    // colour, so size 10 gives "Font 1=Arial,10,,0" to "Font 4=Arial,10,,0".
    static QStringList fonts(int size)
    {
        QStringList out;
        for (int n = 1; n <= 4; ++n)
            out << QStringLiteral("Font %1=Arial,%2,,0").arg(n).arg(size);
        return out;
    }

    struct LineSeg {
        int x1, y1, x2, y2;
        // Lets whole vectors of lines be compared, so a test fixes the order of the lines and the
        // direction of each as well as their places.
        bool operator==(const LineSeg&) const = default;
    };
    static std::vector<LineSeg> lines(const TAdvHeading& h)
    {
        std::vector<LineSeg> out;
        for (const auto& item : h.Items)
            if (item->ItemType() == hiLine)
                out.push_back({item->Data.x1, item->Data.y1, item->Data.x2, item->Data.y2});
        return out;
    }
    static int texts(const TAdvHeading& h)
    {
        int n = 0;
        for (const auto& item : h.Items)
            n += item->ItemType() == hiText ? 1 : 0;
        return n;
    }
};

// Four fonts of 10 points: row height h = ceil(10 x 1.79) = ceil(17.9) = 18; a row's baseline is
// round(1.1 h) = 20 below its top and the next row starts round(1.2 h) = 22 lower. Default column
// widths 70, 5, 20, 5 give edges 0, 700, 750, 950, 1000.
TEST_F(HeadingImport, GridCellsBecomeTextsAndLines)
{
    // A cell's key is its column letter and row number; its value is a code, a comma and the text.
    // The code adds up the alignment and font part and the lines: 256 top, 512 bottom, 1024 left,
    // 2048 right. So 32 = 16 x 2 + 0 is centred in font 1 without lines, and 1536 = 1024 + 512
    // draws a left and a bottom line.
    struct Row {
        const char* why;
        QStringList cells;
        int texts;
        std::vector<LineSeg> lines;
        int height1000;
    } rows[] = {
        {"a value without a comma is ignored", {QStringLiteral("A1=Title")}, 0, {}, 12},
        {"one centred title: x = (0 + 700) div 2, baseline 20, Height1000 = 36 div 3 + 22",
         {QStringLiteral("A1=32,Title")},
         1,
         {},
         34},
        {"top lines across all four cells make one line at the top of row 1",
         {QStringLiteral("A1=256,a"), QStringLiteral("B1=256,b"), QStringLiteral("C1=256,c"),
          QStringLiteral("D1=256,d")},
         4,
         {{0, 0, 1000, 0}},
         34},
        {"a right edge in column 2 is a line at the left edge of column 3",
         {QStringLiteral("A1=0,text"), QStringLiteral("B1=2048,")},
         1,
         {{750, 0, 750, 22}},
         34},
        {"a right edge in column 4 is a line at the grid's right edge",
         {QStringLiteral("A1=0,text"), QStringLiteral("D1=2048,")},
         1,
         {{1000, 0, 1000, 22}},
         34},
        {"rows below the last row with text produce nothing, lines included",
         {QStringLiteral("A1=0,text"), QStringLiteral("A3=256,"), QStringLiteral("B5=1024,")},
         1,
         {},
         34},
        {"left edges over consecutive rows make one line; a bottom line above the last row is the next row's "
         "top",
         {QStringLiteral("A1=1024,one"), QStringLiteral("A2=1536,two"), QStringLiteral("A3=0,three")},
         3,
         {{0, 0, 0, 44}, {0, 44, 700, 44}},
         78},
        {"bottom lines of the last row are drawn at its bottom",
         {QStringLiteral("A1=512,one"), QStringLiteral("B1=512,")},
         1,
         {{0, 22, 750, 22}},
         34},
    };
    // Every grid here has a fixed 36 div 3 = 12 in its height and adds 22 for each row up to the
    // last one with text: no text gives 12, one row 34, three rows 12 + 3 x 22 = 78. In the
    // three-row case the left edges of rows 1 and 2 join into one line from 0 to 44, and the
    // bottom line of row 2 lies at 44, from 0 to the end of column 1 at 700.
    for (const Row& r : rows) {
        const TAdvHeading h = import(fonts(10) + r.cells);
        EXPECT_EQ(texts(h), r.texts) << r.why;
        EXPECT_EQ(lines(h), r.lines) << r.why;
        EXPECT_EQ(h.Height1000, r.height1000) << r.why;
    }
    // The table above only counts texts, so the element made from a cell is looked at here: the
    // code's centring must reach HAlign, and y1 is the baseline and not the top of the row.
    const TAdvHeading title = import(fonts(10) << QStringLiteral("A1=32,Title"));
    ASSERT_EQ(title.Items.size(), 1u);
    const THeadData& d = title.Items[0]->Data;
    EXPECT_EQ(d.Caption, QStringLiteral("Title"));
    EXPECT_EQ(d.x1, 350);
    EXPECT_EQ(d.y1, 20);
    EXPECT_EQ(d.HAlign, kHAlignCentre);
    EXPECT_EQ(d.VAlign, kVAlignBaseline);
    EXPECT_EQ(d.Font.family(), QStringLiteral("Arial"));
}

// Checks that each cell's code picks its own font and alignment: 65 = 16 x 4 + 1 is right-aligned
// in font 2, 130 = 16 x 8 + 2 is centred on the page in font 3, and 0 is left-aligned in font 1.
// The column widths are percentages that add up to 100, so each counts ten times in thousandths.
TEST_F(HeadingImport, AlignmentsFontsAndColumnWidths)
{
    // Code 16 x alignment + font - 1: right (4) with font 2, page-centred (8) with font 3, left.
    const TAdvHeading h = import(QStringList{
        QStringLiteral("Font 1=Arial,10,,0"), QStringLiteral("Font 2=Verdana,20,BI,255"),
        QStringLiteral("Font 3=Times,10,I,0"), QStringLiteral("Font 4=Arial,10,,0"), QStringLiteral("A=50"),
        QStringLiteral("B=20"), QStringLiteral("C=20"), QStringLiteral("D=10"), QStringLiteral("A1=65,Right"),
        QStringLiteral("B1=130,Page"), QStringLiteral("C1=0,Left")});
    ASSERT_EQ(h.Items.size(), 3u);
    // Columns 500, 200, 200, 100: edges 0, 500, 700, 900, 1000.
    EXPECT_EQ(h.Items[0]->Data.x1, 480);
    // Right-aligned text ends 20 short of its column's right edge, 500 - 20 = 480; left-aligned
    // text starts 20 inside the left edge, 700 + 20 = 720 for column C.
    EXPECT_EQ(h.Items[0]->Data.HAlign, kHAlignRight);
    EXPECT_EQ(h.Items[0]->Data.Font.family(), QStringLiteral("Verdana"));
    EXPECT_TRUE(h.Items[0]->Data.Font.bold());
    EXPECT_TRUE(h.Items[0]->Data.Font.italic());
    // The last field of the font line arrives as the colour number unchanged.
    EXPECT_EQ(h.Items[0]->Data.FontColor, 255);
    // Page centring ignores the column: B runs from 500 to 700 and has its own middle at 600, yet
    // the text is placed at 500, half of the full 1000.
    EXPECT_EQ(h.Items[1]->Data.x1, 500);
    EXPECT_EQ(h.Items[1]->Data.HAlign, kHAlignCentre);
    EXPECT_TRUE(h.Items[1]->Data.Font.italic());
    EXPECT_EQ(h.Items[2]->Data.x1, 720);
    EXPECT_EQ(h.Items[2]->Data.HAlign, kHAlignLeft);
    // The row takes the tallest font of its cells: ceil(20 x 1.79) = 36; baseline round(39.6) = 40.
    EXPECT_EQ(h.Items[0]->Data.y1, 40);
    // Only the row's own part grows with the tall font: the fixed part is 12 as in the ten-point
    // grids, which gives 12 + 43 = 55.
    EXPECT_EQ(h.Height1000, (18 + 18) / 3 + 43); // round(1.2 x 36) = 43
}

TEST_F(HeadingImport, EmptySectionAndBadColumnWidths)
{
    // The section exists here but has no lines at all, neither fonts nor cells.
    EXPECT_TRUE(import({}).Items.empty());
    // Widths summing to 0, or a negative width, take the defaults 70, 5, 20, 5.
    for (const QStringList& widths : {QStringList{QStringLiteral("A=0"), QStringLiteral("B=0"),
                                                  QStringLiteral("C=0"), QStringLiteral("D=0")},
                                      QStringList{QStringLiteral("A=-50"), QStringLiteral("B=100"),
                                                  QStringLiteral("C=20"), QStringLiteral("D=30")}}) {
        // The second set adds up to -50 + 100 + 20 + 30 = 100, so it is the negative width alone
        // that brings in the defaults. With them the first column ends at 700 and the title is
        // centred at 350; the widths as written would have put that edge at -500.
        const TAdvHeading h = import(fonts(10) + widths << QStringLiteral("A1=32,Title"));
        ASSERT_EQ(h.Items.size(), 1u);
        EXPECT_EQ(h.Items[0]->Data.x1, 350);
    }
    // Bad widths are replaced without telling the user.
    EXPECT_TRUE(prompts.shown.empty());
}

// The older settings file: [Headings] lists the old headings, [H_<name>] holds each, and the main
// section's "Heading" names the current one. Read once, they become SVG files in the heading
// folder, are registered, and the allocations move to [Copy allocations].
TEST_F(HeadingImport, ConfigurationReadMigratesOlderHeadingsOnce)
{
    ConfigShellHooks hooks;
    SetConfigHooks(&hooks);
    struct Restore {
        // Declared after hooks, so it is destroyed first: the global pointer is cleared while the
        // hooks still exist, also when a failed ASSERT leaves the test early.
        ~Restore() { SetConfigHooks(nullptr); }
    } restore;
    // A fixed size, so the start values do not depend on the display of the machine running the
    // test.
    const ScreenSize screen{1920, 1080};
    Settings() = SettingsStore();
    Settings().setLoadTimeStartValues(screen);
    Settings().setUnitStartValues(screen);
    Settings().setViewerColourStartValues();
    CurrentConfigEnv().programDir = path(QStringLiteral("prog"));
    CurrentConfigEnv().screen = screen;
    InitConfig();
    const QString file = path(QStringLiteral("home/config/vt7.ini"));
    writeBytes(file,
               QByteArray("[Vantrose 7]\r\nHeading=Office\r\n"
                          "[Headings]\r\nOffice=1\r\nSite=1\r\n"
                          "[H_Office]\r\nFont 1=Arial,10,,0\r\nFont 2=Arial,10,,0\r\nFont 3=Arial,10,,0\r\n"
                          "Font 4=Arial,10,,0\r\nA1=32,Office heading\r\nCopy 1=Client\r\nCopy 2=File\r\n"
                          "[H_Site]\r\nFont 1=Arial,12,B,0\r\nA1=0,Site heading\r\n"));
    // Both names point to the one file written above, so reading and saving work on the same
    // settings.
    SetIniFileNames(file, file);
    ConfigRead();

    const QString office = HeadingFolder() + QStringLiteral("Office.svg");
    const QString site = HeadingFolder() + QStringLiteral("Site.svg");
    EXPECT_TRUE(QFileInfo::exists(office));
    EXPECT_TRUE(QFileInfo::exists(site));
    EXPECT_EQ(HeadingRegister().at(QStringLiteral("Office")), office);
    EXPECT_EQ(HeadingRegister().at(QStringLiteral("Site")), site);
    // Two headings were listed; the main section's "Heading=Office" decides which of them becomes
    // current.
    EXPECT_EQ(Config().currentHeadingFile, office);
    ASSERT_EQ(GetCurrentHeading().Items.size(), 1u);
    EXPECT_EQ(GetCurrentHeading().Items[0]->Data.Caption, QStringLiteral("Office heading"));
    // One ten-point row: 12 + 22 = 34, as in the grid tests, now after the trip through the SVG
    // file's migration.
    EXPECT_EQ(GetCurrentHeading().Height1000, 34);
    // "Copy 1" and "Copy 2" stood in the old heading's own section; they are now settings that do
    // not belong to a heading.
    EXPECT_EQ(GetSettingStr(CopyAllocId(1)), QStringLiteral("Client"));
    EXPECT_EQ(GetSettingStr(CopyAllocId(2)), QStringLiteral("File"));
    int flashes = 0;
    for (const auto& s : prompts.shown)
        if (s.kind == test::RecordingPrompts::Shown::Flash) {
            EXPECT_EQ(s.text, QStringLiteral("migrated to new format"));
            ++flashes;
        }
    // One short message for each heading migrated, Office and Site.
    EXPECT_EQ(flashes, 2);
    EXPECT_TRUE(taskTitles().contains(QStringLiteral("Please wait")));

    // Saved: the register and the current heading are written; read again, nothing migrates.
    ConfigSave();
    // Opened after the save, to look at the sections and keys written and not at the program's own
    // state.
    const TNWQIniFile ini(file);
    EXPECT_EQ(ini.ReadString(QStringLiteral("SVG headings"), QStringLiteral("Site"), {}), site);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Vantrose 7"), QStringLiteral("PageHeading"), {}), office);
    EXPECT_EQ(ini.ReadString(QStringLiteral("Copy allocations"), QStringLiteral("Alloc 1"), {}),
              QStringLiteral("Client"));
    // Messages of the first read are dropped, so the count below belongs to the second read alone.
    prompts.shown.clear();
    // The register and current heading are emptied first; what is found after the second read must
    // therefore come from the saved file and not from memory.
    FreeHeadings();
    InitHeadings();
    ConfigRead();
    EXPECT_EQ(prompts.count(test::RecordingPrompts::Shown::Flash), 0);
    EXPECT_EQ(HeadingRegister().at(QStringLiteral("Site")), site);
    EXPECT_EQ(GetCurrentHeading().FileName, office);
}

} // namespace
} // namespace vt
