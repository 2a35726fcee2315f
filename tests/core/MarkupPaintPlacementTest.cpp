// Where the painter puts text on a line: a centred line with several codes stands as one piece
// (its segments side by side, centred together, each drawn once), the first text at a tab stop
// never runs into the text before it, and the lines the codes draw (the square-root sign) are as
// thick on a printer's fine dots as on the screen. Measured from the ink of lines painted black on
// white pictures.
#include "core/MarkupLayout.h"
#include "core/MarkupPainter.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

MarkupStyle BlackStyle(int pointSize = 10)
{
    MarkupStyle st;
    st.dialect = MarkupDialect::Viewer;
    QFont normal("DejaVu Sans");
    normal.setPointSize(pointSize);
    QFont emph = normal;
    emph.setBold(true);
    for (MarkupFont& f : st.fonts)
        f = {normal, Qt::black};
    st.font(MarkupFontSlot::Emphasis) = {emph, Qt::black};
    st.lineSpacePC = 100;
    st.blankLinePC = 50;
    st.ground = Qt::white;
    return st;
}

struct Ink {
    int left = -1, right = -1, count = 0;
};

// The dark pixels of a picture: their count and the columns of the leftmost and rightmost.
Ink InkOf(const QImage& img)
{
    Ink ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                ++ink.count;
                ink.left = ink.left < 0 ? x : std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
            }
    return ink;
}

QImage Paint(const QStringList& lines, const MarkupStyle& st, int width = 900, int dpi = 96)
{
    QImage img(width, 60 * dpi / 96, QImage::Format_RGB32);
    const int dpm = static_cast<int>(dpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    MarkupLayout layout;
    layout.compute(lines, st, &img, img.width());
    QPainter p(&img);
    PaintMarkup(p, lines, layout, st, {0, 0, img.width(), img.height(), true});
    p.end();
    return img;
}

// The flange-plate splice's verdict: before, each segment was centred on its own and the pieces
// were drawn over each other ("F below beam; strut action moment· I").
TEST(MarkupPaintPlacement, CentredLineStandsAsOnePieceDrawnOnce)
{
    const MarkupStyle st = BlackStyle();
    struct Case {
        const char* centred;
        const char* plain; // the same line left-aligned
    };
    const Case cases[] = {
        {"<e><c>Further check required: flange plate I<\\>y</> below beam; flange plate I<\\>z</> below "
         "beam; "
         "strut action moment",
         "<e>Further check required: flange plate I<\\>y</> below beam; flange plate I<\\>z</> below beam; "
         "strut action moment"},
        {"<c><n>Factored reactions<e> in kN<n> at R1 and R2",
         "<n>Factored reactions<e> in kN<n> at R1 and R2"},
        {"<h><c>- Cantilever at R2 -", "<h>- Cantilever at R2 -"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.centred);
        // A wide tab line sets the horizontal extent to the picture's width.
        const QStringList pad{QStringLiteral("!300")};
        const Ink centred = InkOf(Paint(pad + QStringList{QString::fromLatin1(c.centred)}, st));
        const Ink plain = InkOf(Paint(pad + QStringList{QString::fromLatin1(c.plain)}, st));
        ASSERT_GT(plain.count, 100);
        // The same glyphs, shifted: as much ink and as wide.
        EXPECT_NEAR(centred.count, plain.count, plain.count / 50);
        EXPECT_NEAR(centred.right - centred.left, plain.right - plain.left, 3);
        // Centred on the 900-pixel line.
        EXPECT_NEAR((centred.left + centred.right) / 2.0, 450.0, 6.0);
    }
}

// The end-plate summary row: a check name longer than its column runs past the value's stop; the
// value then starts one blank after the name instead of over it.
TEST(MarkupPaintPlacement, TextAtATabStopNeverRunsIntoTheTextBeforeIt)
{
    const MarkupStyle st = BlackStyle();
    const QString tabs = QStringLiteral("!-3,5,-40,-52");
    const QString name = QStringLiteral("Capacity of welds connecting end plate to supported beam web");
    const Ink nameOnly = InkOf(Paint({tabs, QStringLiteral("<!>2<!>") + name + QStringLiteral("<!>")}, st));
    const Ink valueOnly = InkOf(Paint({tabs, QStringLiteral("<!><!><!>389.3")}, st));
    const Ink row = InkOf(Paint({tabs, QStringLiteral("<!>2<!>") + name + QStringLiteral("<!>389.3")}, st));
    ASSERT_GT(nameOnly.right, valueOnly.left) << "the name reaches past the value's stop";
    // Nothing drawn over anything: the ink adds up, and the value stands right of the name.
    EXPECT_NEAR(row.count, nameOnly.count + valueOnly.count, (nameOnly.count + valueOnly.count) / 100);
    const int blank = QFontMetrics(st.fonts[0].font).horizontalAdvance(QLatin1Char(' '));
    EXPECT_GE(row.right - (valueOnly.right - valueOnly.left), nameOnly.right + blank / 2);

    // A short name leaves the value at its stop, as before.
    const Ink shortRow = InkOf(Paint({tabs, QStringLiteral("<!>2<!>N/A<!>389.3")}, st));
    EXPECT_EQ(shortRow.right, valueOnly.right);
}

// The end-plate splice's capacity table heading: "Bolt line" at a right-aligned stop 7 characters in
// once started left of the margin and lost its first letters, in the window and on the page. The
// first text of a line starts at the line's origin at the earliest, whole; the columns after it
// keep their stops.
TEST(MarkupPaintPlacement, FirstTextOfALineIsNeverCutAtTheLeftMargin)
{
    const MarkupStyle st = BlackStyle();
    const QString tabs = QStringLiteral("!-5,-22,-36"); // narrower here: wider than its column in any font
    const Ink heading = InkOf(Paint({tabs, QStringLiteral("<!>Bolt line")}, st));
    const Ink alone = InkOf(Paint({tabs, QStringLiteral("<!><!><!>Bolt line")}, st)); // whole, at -36
    const Ink next = InkOf(Paint({tabs, QStringLiteral("<!><!>Bolt LA mm")}, st));
    const Ink row = InkOf(Paint({tabs, QStringLiteral("<!>Bolt line<!>Bolt LA mm")}, st));
    ASSERT_GT(alone.count, 50);
    // Whole: as much ink as the same words drawn clear of the margin, from the origin on.
    EXPECT_NEAR(heading.count, alone.count, alone.count / 50);
    EXPECT_GE(heading.left, 4);
    EXPECT_EQ(heading.right - heading.left, alone.right - alone.left);
    // The next column is where it was.
    EXPECT_EQ(row.right, next.right);
}

// The steel analysis sheet's unit row: at a right-aligned stop "<2>N/mm" is drawn right to left,
// the power at the stop and the unit before it ("N/mm²"); the unit is not pushed past the power as
// if it ran into the text before it ("² N/mm" under the next column).
TEST(MarkupPaintPlacement, PowerAtARightAlignedStopStaysAfterItsUnit)
{
    const MarkupStyle st = BlackStyle();
    const QString tabs = QStringLiteral("!-10,-30,-40");
    const Ink before = InkOf(Paint({tabs, QStringLiteral("<!>kNm<!><!>")}, st));
    const Ink unit = InkOf(Paint({tabs, QStringLiteral("<!><!><2>N/mm<!>")}, st));
    const Ink row = InkOf(Paint({tabs, QStringLiteral("<!>kNm<!><2>N/mm<!>kN")}, st));
    const Ink next = InkOf(Paint({tabs, QStringLiteral("<!><!><!>kN")}, st));
    ASSERT_GT(unit.count, 20);
    ASSERT_LT(before.right, unit.left) << "room enough: the unit does not reach the text before it";
    // The unit with its power ends at its own stop, as it does alone, and leaves the next column
    // as it is: nothing drawn over anything.
    EXPECT_NEAR(row.count, before.count + unit.count + next.count,
                (before.count + unit.count + next.count) / 100);
    EXPECT_EQ(row.right, next.right);
    const Ink rowWithoutNext = InkOf(Paint({tabs, QStringLiteral("<!>kNm<!><2>N/mm<!>")}, st));
    EXPECT_EQ(rowWithoutNext.right, unit.right);
    EXPECT_EQ(rowWithoutNext.left, before.left);
}

// The square-root sign on a 600 dots-per-inch page: its strokes keep the screen's weight (several
// dots wide), not a single dot that reads as "./".
TEST(MarkupPaintPlacement, RootSignKeepsItsWeightOnFineDots)
{
    const MarkupStyle st = BlackStyle(9);
    const QStringList sign{QStringLiteral("<`>")}; // the sign alone, no text
    const int screen = InkOf(Paint(sign, st, 200, 96)).count;
    const int paper = InkOf(Paint(sign, st, 1250, 600)).count;
    ASSERT_GT(screen, 10);
    // 600 / 96 = 6.25 times the size each way: a hairline would have about 6 times the screen's
    // ink, a stroke of the screen's weight about 39 times.
    EXPECT_GT(paper, 15 * screen);
}

} // namespace
} // namespace vt
