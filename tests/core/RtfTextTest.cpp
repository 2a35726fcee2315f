// A report copied as rich text: fonts by code, tab columns from the tab-stop lines, escapes.
#include "core/RtfText.h"

#include <gtest/gtest.h>

using namespace vt;

namespace
{

std::array<MarkupFont, 6> reportFonts()
{
    std::array<MarkupFont, 6> f;
    f[0].font = QFont(QStringLiteral("Tahoma"), 11);
    f[1].font = QFont(QStringLiteral("Tahoma"), 11);
    f[1].font.setItalic(true);
    f[2].font = QFont(QStringLiteral("Tahoma"), 11);
    f[2].font.setBold(true);
    f[3].font = QFont(QStringLiteral("Tahoma"), 12);
    f[3].font.setBold(true);
    f[4].font = QFont(QStringLiteral("Tahoma"), 14);
    f[4].font.setBold(true);
    f[5].font = QFont(QStringLiteral("Courier New"), 8);
    return f;
}

std::string rtf(const QStringList& lines)
{
    return MarkupLinesToRtf(lines, reportFonts()).toStdString();
}

TEST(RtfText, DocumentFontsAndHeadings)
{
    const std::string r = rtf({QStringLiteral("<s>BEAM 1"), QStringLiteral("<r>BS 5950-1 4.2.3")});
    EXPECT_EQ(r.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
    EXPECT_NE(r.find("{\\fonttbl{\\f0\\fswiss Tahoma;}{\\f1\\fswiss Courier New;}}"), std::string::npos);
    // Section font: Tahoma 12 pt bold; the code reference: Courier New 8 pt.
    EXPECT_NE(r.find("\\plain\\f0\\fs24\\b BEAM 1\\par"), std::string::npos) << r;
    EXPECT_NE(r.find("\\plain\\f1\\fs16 BS 5950-1 4.2.3\\par"), std::string::npos) << r;
    EXPECT_EQ(r.substr(r.size() - 3), "}\r\n");
}

// One character of the 11 pt normal font is 0.55 x 11 pt = 6.05 pt = 121 twips: stops at 10 and
// 30 characters are 1210 and 3630 twips; a negative field is a right-aligned stop; "#" clears.
TEST(RtfText, TabStopLinesBecomeParagraphTabs)
{
    EXPECT_EQ(RtfCharWidthTwips(QFont(QStringLiteral("Tahoma"), 11)), 121);
    const std::string r = rtf({QStringLiteral("!10,-30"), QStringLiteral("Span<!>6.00<!>m"), QStringLiteral("#"),
                               QStringLiteral("End")});
    EXPECT_NE(r.find("\\pard\\tx1210\\tqr\\tx3630\\plain\\f0\\fs22 Span\\tab 6.00\\tab m\\par"), std::string::npos)
        << r;
    EXPECT_NE(r.find("\\pard\\plain\\f0\\fs22 End\\par"), std::string::npos) << r;
}

TEST(RtfText, CharactersAndInlineCodes)
{
    struct Case {
        QString line;
        const char* expected; // the paragraph's text after the font
    };
    const Case cases[] = {
        {QStringLiteral("{x}\\y"), "\\{x\\}\\\\y"},
        {QStringLiteral("f = 275 N/mm<2>"), "f = 275 N/mm{\\super 2}"},
        {QString::fromUtf8("\xCF\x83 = 20 \xE2\x82\xAC"), "\\u963? = 20 \\u8364?"},
        {QString(QChar(0xFB01)), "\\u-1279?"},
        {QStringLiteral("<*>a<->b"), "\\u945?\\plain\\f0\\fs22 b"},
        {QStringLiteral("M<\\>x</> <I>see<i> <U>note<u>"), "M\\sub x\\nosupersub  \\i see\\i0  \\ul note\\ulnone "},
        {QStringLiteral("<B>boxed<b>"), "boxed"},
    };
    for (const Case& c : cases) {
        const std::string r = rtf({c.line});
        const std::string para = std::string("\\pard\\plain\\f0\\fs22 ") + c.expected + "\\par";
        EXPECT_NE(r.find(para), std::string::npos) << c.line.toStdString() << "\n" << r;
    }
    // A centring code centres the paragraph; hidden lines are left out; blank lines stay.
    const std::string r = rtf({QStringLiteral("<c>TITLE"), QString(QChar(0x15)) + QStringLiteral("hidden"), QString()});
    EXPECT_NE(r.find("\\pard\\qc\\plain\\f0\\fs22 TITLE\\par"), std::string::npos) << r;
    EXPECT_EQ(r.find("hidden"), std::string::npos);
    EXPECT_NE(r.find("\\pard\\plain\\f0\\fs22 \\par"), std::string::npos) << r;
}

} // namespace
