#include "shell/ProgramInfo.h"
#include "shell/DataHandlers.h"
#include "shell/ExeInfo.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

namespace vt
{
namespace
{

TEST(FileVersionInt, PartsCutOrPaddedToTwoDigits)
{
    struct {
        const char* version;
        int expected;
    } const cases[] = {
        {"7.21.0.5", 7210005},  // each part two digits: 07 21 00 05
        {"", -1},               // no version
        {"7.21", 721},          // 07 21
        {"7.215.1.0", 7210100}, // a longer part is cut to its first two characters
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileVersionInt(QString::fromLatin1(c.version)), c.expected) << c.version;
}

TEST(ExeInfo, TheReleaseDataAreCompiledIn)
{
    const TExeInfo info;
    EXPECT_EQ(info.FileVersion, "7.21");
    EXPECT_STREQ(kProgramBuildDateText, "30 Sept 2021");
    EXPECT_EQ(info.FileVersionInt(), 721);
    EXPECT_EQ(TExeInfo::Version(), "1.6.0.1");
    EXPECT_FALSE(TExeInfo::GetOperatingSystem().isEmpty());
}

ProgramInfoEnv OneMonitorEnv()
{
    ProgramInfoEnv env;
    env.date = "13 Dec 2026";
    env.time = "6:10 pm";
    env.operatingSystem = "Debian GNU/Linux 12 (bookworm)";
    env.computerName = "drawing-office";
    env.current = {1920, 1080, 0, 0, 96};
    env.monitors = {env.current};
    env.mainWidth = 1400;
    env.mainHeight = 900;
    env.release = "7.21";
    env.programFileDate = "30 Sept 2021";
    env.runCounter = 12345;
    env.locale = NumberLocale::english();
    env.initials = "JS";
    env.currentHeadingFile = "/home/js/Headings/Office.vth";
    env.headings = {{"Office", "/home/js/Headings/Office.vth"}, {"Site", "/home/js/Headings/Site.vth"}};
    env.sharedLocator = "/etc/xdg/Orvandell/Locations.ini";
    env.userLocator = "/home/js/.config/Orvandell/Locations.ini";
    return env;
}

int IndexStartingWith(const QStringList& lines, const QString& start)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith(start))
            return i;
    return -1;
}

TEST(ProgramInfo, OneMonitorGivesScreenResolutionAndOneMonitorLine)
{
    const QStringList lines = ProgramInfoLines(OneMonitorEnv());
    EXPECT_EQ(lines[0], "<h>Vantrose 7 program information");
    const int screen = IndexStartingWith(lines, "Screen resolution: ");
    ASSERT_GE(screen, 0);
    EXPECT_EQ(lines[screen], "Screen resolution: 1920x1080 96 dpi   Application window: 1400 x 900");
    EXPECT_EQ(IndexStartingWith(lines, "Current monitor"), -1);
    EXPECT_EQ(lines.filter(QRegularExpression("^Monitor \\d+: ")).size(), 1);
    EXPECT_EQ(lines[screen + 2], "Monitor 1: 1920 x 1080, x/y: 0/0   96 dpi ");
    EXPECT_EQ(lines[IndexStartingWith(lines, "Vantrose 7 release ")],
              "Vantrose 7 release 7.21 (30 Sept 2021)");
}

TEST(ProgramInfo, TwoMonitorsNameTheCurrentOneAndListBoth)
{
    ProgramInfoEnv env = OneMonitorEnv();
    env.monitors.push_back({2560, 1440, 1920, 0, 109});
    env.mainMaximized = true;
    const QStringList lines = ProgramInfoLines(env);
    EXPECT_EQ(lines[IndexStartingWith(lines, "Current monitor resolution: ")],
              "Current monitor resolution: 1920x1080 96 dpi   Application window:  Maximized");
    EXPECT_EQ(lines.filter(QRegularExpression("^Monitor \\d+: ")).size(), 2);
    EXPECT_GE(lines.indexOf("Monitor 2: 2560 x 1440, x/y: 1920/0   109 dpi "), 0);
}

TEST(ProgramInfo, RunCounterHasThousandsSeparatorsOnlyWithADecimalPoint)
{
    ProgramInfoEnv env = OneMonitorEnv();
    EXPECT_GE(ProgramInfoLines(env).indexOf("This program has been used 12,345 times"), 0);
    env.locale.decimalSeparator = QLatin1Char(',');
    env.locale.thousandSeparator = QLatin1Char('.');
    EXPECT_GE(ProgramInfoLines(env).indexOf("This program has been used 12345 times"), 0);
    struct {
        int count;
        const char* text;
    } const cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {1234567, "1,234,567"}};
    for (const auto& c : cases)
        EXPECT_EQ(RunCounterText(c.count, NumberLocale::english()), c.text) << c.count;
}

TEST(ProgramInfo, HeadingsNotCurrentAreMarked)
{
    const QStringList lines = ProgramInfoLines(OneMonitorEnv());
    EXPECT_GE(lines.indexOf("<!>Office:<!>/home/js/Headings/Office.vth"), 0);
    EXPECT_GE(lines.indexOf("<!>Site:<!>/home/js/Headings/Site.vth *"), 0);
}

TEST(ProgramInfo, SettingsLinesNameTheLocatorFilesAndFontsSayTheDesktopSetsThem)
{
    ProgramInfoEnv env = OneMonitorEnv();
    env.captionFont = "10pt Cantarell bold";
    env.installLog = "/tmp/install.log";
    const QStringList lines = ProgramInfoLines(env);
    EXPECT_EQ(lines.filter("Locations.ini").size(), 2);
    EXPECT_TRUE(lines.filter("HKLM").isEmpty());
    EXPECT_GE(lines.indexOf("<!>Window captions:<!>10pt Cantarell bold (set by the desktop)"), 0);
    EXPECT_GE(lines.indexOf("<!>Last install log file:<!>/tmp/install.log"), 0);
    EXPECT_EQ(lines.last(), "<½>");
    // Three font sets of six after their titles.
    for (const char* title : {"Printer fonts for current printer (",
                              "Fonts for internally generated PDF files:", "Fonts for RTF copy option:"}) {
        const int at = IndexStartingWith(lines, title);
        ASSERT_GE(at, 0) << title;
        EXPECT_TRUE(lines[at + 1].startsWith("<!>Normal:<!>")) << title;
        EXPECT_TRUE(lines[at + 6].startsWith("<!>Code reference:<!>")) << title;
    }
}

// The printer is named, or the page says there is none; the heading lines say which file the
// current heading comes from, or that it is the built-in sample.
TEST(ProgramInfo, PrinterAndCurrentHeadingAreNamed)
{
    const struct {
        const char* printer;
        const char* heading;
        const char* printerLine;
        const char* headingLine;
    } cases[] = {
        {"HP LaserJet 4", "/home/js/Headings/SampleHeading1.svg",
         "Printer fonts for current printer (HP LaserJet 4):",
         "<!>Current heading file:<!>/home/js/Headings/SampleHeading1.svg"},
        {"", "", "Printer fonts for current printer (no printer installed):",
         "<!>Current heading file:<!>none (the built-in sample heading)"},
        {"  ", "", "Printer fonts for current printer (no printer installed):",
         "<!>Current heading file:<!>none (the built-in sample heading)"},
    };
    for (const auto& c : cases) {
        ProgramInfoEnv env = OneMonitorEnv();
        env.printerName = QString::fromUtf8(c.printer);
        env.currentHeadingFile = QString::fromUtf8(c.heading);
        const QStringList lines = ProgramInfoLines(env);
        EXPECT_GE(lines.indexOf(QString::fromUtf8(c.printerLine)), 0) << c.printer;
        EXPECT_GE(lines.indexOf(QString::fromUtf8(c.headingLine)), 0) << c.heading;
    }
}

} // namespace
} // namespace vt
