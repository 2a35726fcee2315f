// The report window's plain text of a line (its clipboard form and the measure of its longest
// line) is the report reduction, not the view pane's.

#include "core/ViewerText.h"
#include "project/ProjectReader.h"

#include "core/Markup.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

QString U(const char* s)
{
    return QString::fromUtf8(s);
}

TEST(ViewerText, PlainTextIsTheReportReduction)
{
    struct Case {
        const char* line;
        const char* plain; // the report window's form
        const char* pane;  // the view pane's form, where it differs
    } const cases[] = {
        {"<e>Moment<->: 12 kNm", "Moment: 12 kNm", nullptr},
        {"Mx<2> = 12", "Mx² = 12", nullptr},
        {"<5>", "^5", "5"}, // powers other than 2 and 3 keep their caret
        {"cm<4>", "cm^4", "cm4"},
        {"<g>z", "z", "<g>z"},                  // "g" is a report code, not a pane one
        {"a<\xC2\xA8>b", "ab", "a<\xC2\xA8>b"}, // so is the diaeresis
        {"\x0C\x02"
         "abc",
         "\x0C\x02"
         "abc",
         "abc"}, // only the pane drops the prefix of a U+000C line
        {"\x1F\x02"
         "a<!>b",
         "a b", nullptr},
        {"!10,20", "", nullptr},
        {"", "", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ViewerPlainText(U(c.line)), U(c.plain)) << c.line;
        EXPECT_EQ(ViewPanePlainText(U(c.line)), U(c.pane ? c.pane : c.plain)) << c.line;
    }
}

TEST(ViewerText, VisibleLengthAndFileLines)
{
    EXPECT_EQ(VisibleLength(QStringLiteral("<e>Moment<->: 12")), 10);
    EXPECT_EQ(SplitFileLines(QStringLiteral("a\r\nb\rc\nd\n")), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(SplitFileLines(QStringLiteral("a\n\n")), (QStringList{"a", ""}));
}

} // namespace
} // namespace vt
