// Layout and painting of report markup on a QImage: line heights by kind, wrapped rows, the
// longest line, the content height, tab stops in force, and only the visible lines painted.
// Expected figures are worked out here from QFontMetrics by the rules of the report layout
// (line spacing = (tmHeight + external leading) x percent / 100 rounded half away from zero).
#include "core/MarkupLayout.h"
#include "core/MarkupPainter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace vt
{
namespace
{

// The report reduction of a line, as the plain-text helper of the text utilities gives it, for
// the lines of these tests: prefix dropped, tab-stop lines empty, "<2>"/"<3>" as superscripts,
// other digits as "^d", "<!>" as a blank, every other code removed.
QString ReportPlainText(const QString& line)
{
    if (line.isEmpty())
        return {};
    QString s = line;
    if (s.at(0).unicode() == 0x1F)
        s = s.mid(2);
    else if (s.at(0).unicode() == 0x20AC || s.at(0) == QLatin1Char('!'))
        return {};
    if (s.size() <= 2)
        return s;
    s.replace("<2>", QString(QChar(0x00B2)));
    s.replace("<3>", QString(QChar(0x00B3)));
    for (char d = '0'; d <= '9'; ++d)
        s.replace(QString("<") + d + ">", QString("^") + d);
    s.replace("<!>", " ");
    for (qsizetype i = s.size() - 3; i >= 0; --i)
        if (i + 2 < s.size() && s.at(i) == '<' && s.at(i + 2) == '>' &&
            IsMarkupCodeChar(s.at(i + 1), MarkupDialect::Viewer))
            s.remove(i, 3);
    return s;
}

MarkupStyle ReportStyle(int lineSpacePC = 120, int blankLinePC = 50)
{
    MarkupStyle st;
    st.dialect = MarkupDialect::Viewer;
    QFont normal("DejaVu Sans");
    normal.setPointSize(10);
    st.font(MarkupFontSlot::Normal) = {normal, Qt::black};
    QFont note = normal;
    note.setItalic(true);
    st.font(MarkupFontSlot::Note) = {note, QColor(0, 0, 128)};
    QFont emph = normal;
    emph.setBold(true);
    st.font(MarkupFontSlot::Emphasis) = {emph, Qt::black};
    QFont section = emph;
    section.setPointSize(12);
    st.font(MarkupFontSlot::Section) = {section, QColor(128, 0, 0)};
    QFont sub = emph;
    sub.setPointSize(16);
    st.font(MarkupFontSlot::Subhead) = {sub, QColor(0, 0, 160)};
    QFont ref = normal;
    ref.setPointSize(8);
    st.font(MarkupFontSlot::Reference) = {ref, QColor(96, 96, 96)};
    st.lineSpacePC = lineSpacePC;
    st.blankLinePC = blankLinePC;
    st.ground = QColor(0xF9, 0xE7, 0xF9);
    st.plainText = &ReportPlainText;
    return st;
}

int RoundHalfAway(double v)
{
    return static_cast<int>(v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5));
}

class MarkupLayoutFixture : public ::testing::Test
{
protected:
    QImage image{640, 480, QImage::Format_ARGB32_Premultiplied};
    MarkupStyle style = ReportStyle();
    QFontMetrics fm{style.font(MarkupFontSlot::Normal).font, &image};
    int full = fm.height() + fm.leading();
    int lineSpace = RoundHalfAway(full * 120 / 100.0);
    int blank = RoundHalfAway(full * 50 / 100.0);
    double charWidth = fm.horizontalAdvance("1234567890eettaaooiinshrl") / 25.0;
};

TEST_F(MarkupLayoutFixture, MetricsFollowTheNormalFont)
{
    MarkupLayout layout;
    layout.compute({"x"}, style, &image, 600);
    EXPECT_EQ(layout.metrics().lineSpace, lineSpace);
    EXPECT_EQ(layout.metrics().blankLine, blank);
    EXPECT_DOUBLE_EQ(layout.metrics().charWidth, charWidth);
    EXPECT_EQ(layout.lineY()[0], fm.height() + 2) << "the first baseline is TextHeight(X) + 2";
}

TEST_F(MarkupLayoutFixture, LineHeightsByKind)
{
    const QString half = "<" + QString(QChar(0x00BD)) + ">";
    struct Case {
        QString line;
        int height;
        const char* kind;
    } const cases[] = {
        {"", blank, "empty"},
        {"!10,-20", 0, "tab-stop line"},
        {QString(QChar(0x20AC)) + "*", 0, "coded tab-stop line"},
        {"#", 0, "directive"},
        {half, lineSpace / 2, "half line"},
        {QString(QChar(0x1F)) + QChar(0x03), blank, "prefix only: blank"},
        {QString(QChar(0x1F)) + QChar(0x03) + "Text", lineSpace, "prefixed"},
        {QString(QChar(0x15)) + "hidden", 0, "hidden"},
        {QString("ab") + QChar(0x16) + "cd", lineSpace, "masked"},
        {"<h>Heading in the subhead font", lineSpace, "text: one line spacing whatever its font"},
        {"Text", lineSpace, "text"},
    };
    QStringList lines;
    for (const Case& c : cases)
        lines << c.line;
    MarkupLayout layout;
    layout.compute(lines, style, &image, 600);
    int y = fm.height() + 2;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        EXPECT_EQ(layout.lineY()[i], y) << cases[i].kind;
        EXPECT_EQ(layout.lineHeight(i), cases[i].height) << cases[i].kind;
        y += cases[i].height;
    }
    EXPECT_EQ(layout.finalY(), y);
    EXPECT_EQ(layout.contentHeight(), y - blank) << "content height is the final y less one blank line";
}

TEST_F(MarkupLayoutFixture, WrappedLinesTakeOneLineSpacingPerRow)
{
    // Twenty words "abcd": a width that holds exactly three of them per row.
    QString words;
    for (int i = 0; i < 20; ++i)
        words += (i ? " abcd" : "abcd");
    const int three = fm.horizontalAdvance("abcd abcd abcd");
    const int four = fm.horizontalAdvance("abcd abcd abcd abcd");
    ASSERT_LT(three, four);
    const int client = three + 5; // wrap width is client width - 5 - indent

    MarkupLayout layout;
    layout.compute({"<@>" + words}, style, &image, client);
    EXPECT_EQ(layout.wrapRows(0), 7); // ceil(20 / 3)
    EXPECT_EQ(layout.lineHeight(0), 7 * lineSpace);

    // An indent from stop 0 ("<]>") narrows the rows: two words fit.
    const int two = fm.horizontalAdvance("abcd abcd");
    const int indentChars = static_cast<int>(std::ceil((three - two) / charWidth));
    const int indentPx = RoundHalfAway(indentChars * charWidth); // ties do not occur here
    ASSERT_GT(indentPx, three - two - 1);
    ASSERT_LE(two, three - indentPx);
    layout.compute({"!" + QString::number(indentChars), "<]><@>" + words}, style, &image, client);
    EXPECT_EQ(layout.wrapRows(1), 10);
    EXPECT_EQ(layout.lineHeight(1), 10 * lineSpace);

    // "<h>" measures the rows in the larger subhead font.
    const QFontMetrics hm(style.font(MarkupFontSlot::Subhead).font, &image);
    int perRow = 1;
    QString row = "abcd";
    while (hm.horizontalAdvance(row + " abcd") <= client - 5) {
        row += " abcd";
        ++perRow;
    }
    ASSERT_LT(perRow, 3);
    layout.compute({"<h><@>" + words}, style, &image, client);
    EXPECT_EQ(layout.wrapRows(0), (20 + perRow - 1) / perRow);

    // A CR LF pair starts a new paragraph; an empty wrapped line takes a blank line.
    layout.compute({"<@>abcd\r\nabcd", "<@>", "<@><e>"}, style, &image, 600);
    EXPECT_EQ(layout.lineHeight(0), 2 * lineSpace);
    EXPECT_EQ(layout.lineHeight(1), blank);
    EXPECT_EQ(layout.lineHeight(2), blank);
}

TEST_F(MarkupLayoutFixture, LongestLineAndHorizontalExtent)
{
    struct Case {
        QString line;
        int chars;
        const char* why;
    } const cases[] = {
        {"!10,-20,-35", 35, "tab-stop line: its last stop"},
        {"!1005,1036", 36, "a centred last stop counts at its position, not value 1036"},
        {"#abc", 4, "directive: its length"},
        {"<@>a bbbbbb cc", 6, "wrapped line: its longest word"},
        {"Mx<2> = 12<n>", 8, "plain text length"},
        {QString(QChar(0x15)) + "abcdefghi", 10, "hidden lines count too"},
        {"<e>Totals<!><!><O>12.5<o><!>kN", 15, "codes removed, tabs as blanks"},
    };
    for (const Case& c : cases) {
        MarkupLayout layout;
        layout.compute({"x", c.line}, style, &image, 600);
        EXPECT_EQ(layout.longestLine(), c.chars) << c.why;
        EXPECT_EQ(layout.horizontalExtent(), static_cast<int>(std::nearbyint(c.chars * charWidth))) << c.why;
    }
}

// A line of wide letters reaches further than its characters at the average width: the extent the
// window scrolls over is then the line's own width, so its end can be brought into view; in the
// bold font of "<e>" the bold width counts.
TEST_F(MarkupLayoutFixture, WideLettersWidenTheExtentToTheLinesWidth)
{
    const QString capitals = QString(QStringLiteral("WIDE MEMBERS ")).repeated(12);
    struct Case {
        QString line;
        QFont font;
    } const cases[] = {
        {capitals, style.font(MarkupFontSlot::Normal).font},
        {"<e>" + capitals, style.font(MarkupFontSlot::Emphasis).font},
    };
    for (const Case& c : cases) {
        const int width = QFontMetrics(c.font, &image).horizontalAdvance(capitals);
        ASSERT_GT(width, std::nearbyint(capitals.size() * charWidth) + charWidth) << "wide letters";
        MarkupLayout layout;
        layout.compute({"x", c.line, "short"}, style, &image, 600);
        EXPECT_EQ(layout.longestLine(), capitals.size());
        EXPECT_EQ(layout.horizontalExtent(), width) << qPrintable(c.line.left(8));
    }
}

TEST_F(MarkupLayoutFixture, TabStopsBeforeAnyLineFollowTheLinesAbove)
{
    QStringList lines;
    for (int i = 0; i < 300; ++i) {
        if (i == 70)
            lines << "!-40,50";
        else if (i == 200)
            lines << "#";
        else
            lines << QString("line %1").arg(i);
    }
    MarkupLayout layout;
    layout.compute(lines, style, &image, 600);
    EXPECT_EQ(layout.tabsBefore(70, lines)[0].TabX, 0);
    const TArrayTabs after = layout.tabsBefore(71, lines);
    EXPECT_EQ(after[0], (TTabInfo{RoundPixel(40 * charWidth), TTabAlign::TabRight}));
    EXPECT_EQ(layout.tabsBefore(199, lines), after);
    EXPECT_EQ(layout.tabsBefore(250, lines)[0], (TTabInfo{0, TTabAlign::TabRight}));
    EXPECT_EQ(layout.finalTabs(), layout.tabsBefore(300, lines));
    EXPECT_EQ(layout.firstLineFrom(layout.lineY()[150]), 150);
    EXPECT_EQ(layout.firstLineFrom(layout.lineY()[150] + 1), 151);
}

// A pass down the lines that carries the stops from each line to the next has, before every line,
// the stops a paint starting there begins with: across checkpoints, after tab-stop and directive
// lines at and beside the checkpoint lines, in both dialects, and with a layout worked for fewer
// lines than the pass reads.
TEST_F(MarkupLayoutFixture, StopsCarriedDownTheLinesAreTheStopsBeforeEachLine)
{
    QStringList lines;
    for (int i = 0; i < 300; ++i) {
        if (i % 64 == 0 || i % 64 == 63 || i % 37 == 5)
            lines << QString("!%1,-%2,1020").arg(4 + i % 11).arg(20 + i % 7);
        else if (i % 64 == 1 || i % 53 == 9)
            lines << "#";
        else
            lines << QString("Check %1<!>= %2<!>kN").arg(i).arg(i * 1.5);
    }
    for (const MarkupDialect d : {MarkupDialect::Viewer, MarkupDialect::ViewPane}) {
        MarkupStyle st = style;
        st.dialect = d;
        for (const int laidOut : {300, 100, 0}) {
            MarkupLayout layout;
            layout.compute(lines.mid(0, laidOut), st, &image, 600);
            TArrayTabs tabs{};
            for (int i = 0; i < lines.size(); ++i) {
                ASSERT_EQ(tabs, layout.tabsBefore(i, lines)) << "line " << i << ", laid out " << laidOut;
                layout.tabsPast(i, lines, tabs);
            }
            EXPECT_EQ(tabs, layout.tabsBefore(static_cast<int>(lines.size()), lines));
        }
    }
}

// Widths kept for a pass are the widths measured afresh: each font has its own (a bold run is
// wider than the same run in the normal font), each device its own, and a line's reach measured
// with the kept widths is the reach measured without them, for lines of every kind of run.
TEST_F(MarkupLayoutFixture, WidthsKeptForAPassAreTheWidthsMeasured)
{
    MarkupWidthCache widths;
    const QFont& normal = style.font(MarkupFontSlot::Normal).font;
    const QFont& bold = style.font(MarkupFontSlot::Emphasis).font;
    QImage fine(400, 300, QImage::Format_ARGB32_Premultiplied);
    fine.setDotsPerMeterX(600 * 10000 / 254);
    fine.setDotsPerMeterY(600 * 10000 / 254);
    const QString run = "Moment capacity";
    for (int pass = 0; pass < 2; ++pass) {
        for (QPaintDevice* device : {static_cast<QPaintDevice*>(&image), static_cast<QPaintDevice*>(&fine)})
            for (const QFont* font : {&normal, &bold})
                EXPECT_EQ(widths.width(*font, device, run),
                          QFontMetrics(*font, device).horizontalAdvance(run));
    }
    EXPECT_GT(widths.width(bold, &image, run), widths.width(normal, &image, run));
    EXPECT_GT(widths.width(normal, &fine, run), widths.width(normal, &image, run));

    const QStringList lines = {
        "!20,-40,46",
        "<e>Moment capacity<!>M<\\>cx</><!>= 125.25<!>kNm",
        "Design strength<!>p<\\>y</><!>= 275<!>N/mm<2>",
        "Totals<!><!><O>251.0<o><!>kN",
        "Slenderness<!><*>l<-><!>= 87<!><B>OK<b>",
        "<s>Item 7<n>  (BS 5950-1:2000 4.2.5)<!>x",
        "<c>Centred<!>line",
        "Root<!><`>A<!>= 12<3><!>mm",
        "<h>Heading<!><e>bold<!><n>note<!>end   ",
        "Moment capacity<!>Moment capacity<!>M",
    };
    MarkupLayout layout;
    layout.compute(lines, style, &image, 600);
    const TArrayTabs tabs = layout.tabsBefore(1, lines);
    QPainter p(&image);
    MarkupWidthCache kept;
    for (int pass = 0; pass < 2; ++pass)
        for (const TArrayTabs& stops : {tabs, TArrayTabs{}})
            for (const QString& line : lines.mid(1))
                EXPECT_EQ(MarkupLineRight(p, line, layout, style, stops, &kept),
                          MarkupLineRight(p, line, layout, style, stops))
                    << qPrintable(line) << ", pass " << pass;
}

// Columns of the image that hold any pixel darker than the ground, between rows y0 and y1.
std::pair<int, int> InkColumns(const QImage& img, int y0, int y1)
{
    int lo = img.width(), hi = -1;
    for (int y = std::max(0, y0); y < std::min(img.height(), y1); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 140) {
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
    return {lo, hi};
}

TEST_F(MarkupLayoutFixture, RightAlignedAndCentredStopsPlaceTheText)
{
    const QStringList lines = {"!-30", "<!>1234", "!1030", "<!>8888"};
    MarkupLayout layout;
    layout.compute(lines, style, &image, image.width());
    MarkupPaintResult r;
    {
        QPainter p(&image);
        r = PaintMarkup(p, lines, layout, style, {0, 0, image.width(), image.height(), true});
    }
    EXPECT_EQ(r.linesDrawn, 2);
    const int stopX = 5 + RoundPixel(30 * charWidth);
    const int y1 = layout.lineY()[1];
    const auto [lo1, hi1] = InkColumns(image, y1 - fm.ascent(), y1 + 1);
    EXPECT_NEAR(hi1, stopX - 1, 2) << "a right-aligned number ends at its stop";
    EXPECT_NEAR(lo1, stopX - fm.horizontalAdvance("1234"), 2);
    const int y3 = layout.lineY()[3];
    const auto [lo3, hi3] = InkColumns(image, y3 - fm.ascent(), y3 + 1);
    EXPECT_NEAR((lo3 + hi3) / 2.0, stopX, 2.0) << "a centred stop centres the text on it";
}

TEST_F(MarkupLayoutFixture, MoreTabCodesThanStopsNeverIndexBeyondTheLast)
{
    QString many = "!";
    for (int i = 0; i < 25; ++i)
        many += QString::number(2 + i * 2) + (i < 24 ? "," : "");
    QString bangs, defs;
    for (int i = 0; i < 24; ++i) {
        bangs += "<!>x";
        defs += "y<>>";
    }
    const QStringList lines = {many, bangs, defs};
    MarkupLayout layout;
    layout.compute(lines, style, &image, image.width());
    QPainter p(&image);
    const MarkupPaintResult r =
        PaintMarkup(p, lines, layout, style, {0, 0, image.width(), image.height(), true});
    // 24 tab-defining codes: the 22nd, 23rd and 24th are reported, not applied.
    ASSERT_EQ(r.notices.size(), 3u);
    EXPECT_EQ(r.notices[0].title, "ViewerPaint error");
    EXPECT_EQ(r.notices[0].text, "HandleTag > error");
}

TEST_F(MarkupLayoutFixture, PaintsOnlyTheVisibleLinesOfALongReport)
{
    QStringList lines;
    for (int i = 0; i < 2000; ++i)
        lines << (i == 1000 ? QString("!-30") : QString("<!>%1<!>kN").arg(i));
    MarkupLayout layout;
    layout.compute(lines, style, &image, image.width());
    const int top = layout.lineY()[1500] - fm.height();
    QPainter p(&image);
    const MarkupPaintResult r =
        PaintMarkup(p, lines, layout, style, {0, top, image.width(), image.height(), true});
    p.end();
    EXPECT_EQ(r.firstLine, layout.firstLineFrom(top - lineSpace));
    EXPECT_GE(r.firstLine, 1498);
    EXPECT_LE(r.linesDrawn, image.height() / lineSpace + 3);
    // The stop set at line 1000 is in force: the first number ends at it.
    const int y = layout.lineY()[1500] - top;
    const auto [lo, hi] = InkColumns(image, y - fm.ascent(), y + 1);
    (void)lo;
    EXPECT_LT(hi, image.width() / 2);
    EXPECT_GT(hi, 5 + RoundPixel(30 * charWidth) - 4);
}

TEST(MarkupPaneLayout, PaneMetricsAndLineKinds)
{
    QImage image(400, 300, QImage::Format_ARGB32_Premultiplied);
    MarkupStyle st;
    st.dialect = MarkupDialect::ViewPane;
    QFont f("DejaVu Sans");
    f.setPointSize(9);
    for (MarkupFont& mf : st.fonts)
        mf.font = f;
    st.lineSpacePC = 100;
    st.blankLinePC = 20;
    const QFontMetrics fm(f, &image);
    const int full = fm.height() + fm.leading();
    const int cw = std::max(fm.horizontalAdvance('0'), fm.averageCharWidth());

    MarkupLayout layout;
    const QStringList lines = {"!10",
                               "#not drawn",
                               "",
                               QString(QChar(0x0C)) + QChar(2) + "ab",
                               QString(QChar(0x11)) + "x",
                               "<" + QString(QChar(0x00A8)) + ">",
                               "<@>"};
    layout.compute(lines, st, &image, 400);
    EXPECT_EQ(layout.metrics().charWidth, cw);
    EXPECT_EQ(layout.lineY()[0], fm.height()) << "the pane starts at TextHeight(X)";
    const int expected[] = {0, full, full * 20 / 100, full, full, full, full * 20 / 100};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(layout.lineHeight(i), expected[i]) << i;
    EXPECT_EQ(layout.contentHeight(), layout.finalY());
    EXPECT_EQ(layout.longestLine(), 10) << "'#not drawn' is the longest plain form";
}

} // namespace
} // namespace vt
