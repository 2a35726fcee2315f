// Report lines fitted to a page width: a line wider than the page is broken between words into rows
// that each fit (checked by the ink of the rows painted on a picture twice as wide), nothing of its
// text is lost, an indented line keeps its indent on every row, a row continues at the tab stop and
// in the font of the text it continues, a word wider than the page is broken between characters,
// a paragraph that wraps by its own code (a note) is broken into rows the same way, and lines that
// fit are kept as they are.
#include "core/MarkupFit.h"
#include "core/MarkupLayout.h"
#include "core/MarkupPainter.h"
#include "core/PlainText.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

constexpr int kWidth = 420; // the page's text width in the tests, pixels at 96 dots per inch

MarkupStyle TestStyle()
{
    MarkupStyle st;
    st.dialect = MarkupDialect::Viewer;
    QFont normal("DejaVu Sans");
    normal.setPointSize(10);
    QFont emph = normal;
    emph.setBold(true);
    for (MarkupFont& f : st.fonts)
        f = {normal, Qt::black};
    st.font(MarkupFontSlot::Emphasis) = {emph, Qt::black};
    st.ground = Qt::white;
    st.plainText = &MarkupToPlainText;
    return st;
}

QImage Picture(int width, int height)
{
    QImage img(width, height, QImage::Format_RGB32);
    const int dpm = static_cast<int>(96 / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    return img;
}

FittedMarkupLines Fit(const QStringList& lines, int width = kWidth)
{
    QImage img = Picture(width, 10);
    QPainter p(&img);
    return FitMarkupLines(p, lines, TestStyle(), width);
}

// The rightmost dark column of the lines painted unclipped on a picture twice the page's width.
int InkRight(const QStringList& lines)
{
    const MarkupStyle st = TestStyle();
    QImage img = Picture(2 * kWidth, 40 * (static_cast<int>(lines.size()) + 2));
    MarkupLayout layout;
    layout.compute(lines, st, &img, img.width());
    QPainter p(&img);
    PaintMarkup(p, lines, layout, st, {0, 0, img.width(), img.height(), true});
    p.end();
    int right = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                right = std::max(right, x);
    return right;
}

QString Words(const QStringList& lines)
{
    return MarkupLinesToPlainText(lines).join(QLatin1Char(' ')).simplified();
}

const QString kLongText = QStringLiteral(
    "Use 8 mm fillet welds both sides of the stiffener and grind the top flange weld flush where "
    "the deck sits on it; the fabricator is to submit the welding procedure for approval before "
    "work starts and to record the electrode batch used for every beam of the first floor grid");

TEST(MarkupFit, LongLinesBreakBetweenWordsIntoRowsThatFit)
{
    struct Case {
        const char* name;
        QString line;
        QString rowStart; // what every further row begins with
    };
    const Case cases[] = {
        {"plain", kLongText, QString()},
        {"indented (a hanging indent)", QStringLiteral("      ") + kLongText, QStringLiteral("      ")},
        {"emphasis carried", QStringLiteral("<e>") + kLongText, QStringLiteral("<e>")},
        {"italic note carried", QStringLiteral("<n><I>") + kLongText, QStringLiteral("<n><I>")},
        {"at a tab stop", QStringLiteral("<!>Note:<!>") + kLongText, QStringLiteral("<!><!>")},
    };
    for (const Case& c : cases) {
        const QStringList given{QStringLiteral("!2,12"), c.line};
        ASSERT_GT(InkRight(given), kWidth) << c.name << ": the line must be wider than the page";
        const FittedMarkupLines fitted = Fit(given);
        ASSERT_GT(fitted.lines.size(), 3) << c.name;
        EXPECT_EQ(fitted.lines.first(), given.first()) << c.name;
        EXPECT_LE(InkRight(fitted.lines), kWidth) << c.name << ": every row within the page";
        EXPECT_EQ(Words(fitted.lines), Words(given)) << c.name << ": no word lost or changed";
        EXPECT_TRUE(fitted.lines.last().endsWith(QStringLiteral("floor grid"))) << c.name;
        for (qsizetype i = 2; i < fitted.lines.size(); ++i) {
            EXPECT_TRUE(fitted.lines.at(i).startsWith(c.rowStart)) << c.name << " row " << i;
            EXPECT_FALSE(fitted.lines.at(i).mid(c.rowStart.size()).startsWith(QLatin1Char(' ')))
                << c.name << " row " << i;
        }
        std::vector<int> source(static_cast<std::size_t>(fitted.lines.size()), 1);
        source[0] = 0;
        EXPECT_EQ(fitted.source, source) << c.name;
    }
}

TEST(MarkupFit, RowsAtATabStopStartAtThatStop)
{
    const QStringList given{QStringLiteral("!2,12"), QStringLiteral("<!>Note:<!>") + kLongText};
    const FittedMarkupLines fitted = Fit(given);
    ASSERT_GT(fitted.lines.size(), 2);
    // The first row's text after the stop and a further row begin at the same column.
    const auto inkLeft = [](const QStringList& lines) {
        const MarkupStyle st = TestStyle();
        QImage img = Picture(2 * kWidth, 60);
        MarkupLayout layout;
        layout.compute(lines, st, &img, img.width());
        QPainter p(&img);
        PaintMarkup(p, lines, layout, st, {0, 0, img.width(), img.height(), true});
        p.end();
        int left = img.width();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    left = std::min(left, x);
        return left;
    };
    const int firstColumn = inkLeft({given.first(), QStringLiteral("<!><!>Use")});
    EXPECT_EQ(inkLeft({given.first(), fitted.lines.at(2)}), firstColumn);
    EXPECT_GT(firstColumn, inkLeft({given.first(), QStringLiteral("<!>Note:")}));
}

TEST(MarkupFit, AWordWiderThanThePageIsBrokenBetweenItsCharacters)
{
    const QString word =
        QStringLiteral("BS5950-1:2000/Table16/") + QString(QStringLiteral("0123456789")).repeated(12);
    const FittedMarkupLines fitted = Fit({QStringLiteral("See ") + word + QStringLiteral(" end")});
    ASSERT_GT(fitted.lines.size(), 2);
    EXPECT_LE(InkRight(fitted.lines), kWidth);
    EXPECT_EQ(fitted.lines.join(QString()).remove(QLatin1Char(' ')),
              (QStringLiteral("See") + word + QStringLiteral("end")));
}

TEST(MarkupFit, BlockPrefixStaysOnTheFirstRow)
{
    const QString prefix = QString(QChar(31)) + QChar(3);
    const FittedMarkupLines fitted = Fit({prefix + kLongText, QStringLiteral("next")});
    ASSERT_GT(fitted.lines.size(), 3);
    EXPECT_TRUE(fitted.lines.first().startsWith(prefix));
    for (qsizetype i = 1; i < fitted.lines.size(); ++i)
        EXPECT_FALSE(fitted.lines.at(i).startsWith(QChar(31))) << i;
    EXPECT_EQ(fitted.lines.last(), QStringLiteral("next"));
    EXPECT_EQ(fitted.source.back(), 1);
    EXPECT_EQ(fitted.source.front(), 0);
    EXPECT_EQ(fitted.source[fitted.source.size() - 2], 0);
}

TEST(MarkupFit, LinesThatFitAreKept)
{
    const QStringList given{QStringLiteral("!4,-30"),
                            QStringLiteral("Short line"),
                            QString(),
                            QStringLiteral("<!>Mx<!>= 12.5 kNm"),
                            QString(QChar(0x16)) + kLongText, // hidden: not drawn
                            QStringLiteral("<½>")};
    const FittedMarkupLines fitted = Fit(given);
    EXPECT_EQ(fitted.lines, given);
    std::vector<int> source(given.size());
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = static_cast<int>(i);
    EXPECT_EQ(fitted.source, source);
}

// Fault pinned: a note's paragraph (wrapped by its own code) printed only its first row when it
// was the last line of a sheet (the page's foot was taken at the paragraph's first baseline), and a
// word of it wider than the page ran past the margin. Its rows are now the page's lines: each fits,
// none keeps the wrap code, the indent code of a summary's note is on every row, and no character
// is lost.
TEST(MarkupFit, AParagraphThatWrapsByItsOwnCodeIsBrokenIntoRowsThatFit)
{
    const QString wide(300, QLatin1Char('W'));
    for (const QString& indent : {QString(), QStringLiteral("<]>")}) {
        SCOPED_TRACE(indent.toStdString());
        const QString line = indent + QStringLiteral("<n><@>") + kLongText + QLatin1Char(' ') + wide;
        const FittedMarkupLines fitted = Fit({line, QStringLiteral("next")});
        ASSERT_GT(fitted.lines.size(), 4);
        EXPECT_EQ(fitted.lines.last(), QStringLiteral("next"));
        for (qsizetype i = 0; i + 1 < fitted.lines.size(); ++i) {
            EXPECT_FALSE(fitted.lines.at(i).contains(QStringLiteral("<@>"))) << i;
            EXPECT_EQ(fitted.lines.at(i).contains(QStringLiteral("<]>")), !indent.isEmpty()) << i;
            EXPECT_EQ(fitted.source[static_cast<std::size_t>(i)], 0);
        }
        EXPECT_LE(InkRight(fitted.lines), kWidth);
        EXPECT_EQ(Words(fitted.lines).remove(QLatin1Char(' ')),
                  QString(kLongText + wide + QStringLiteral("next")).remove(QLatin1Char(' ')));
    }
}

// A wrapping row (the screen's notes) never runs past its width: a word wider than a row is broken
// between its characters, whole words stay whole, and every character is kept.
TEST(MarkupFit, WrappedWordsKeepToTheirWidth)
{
    QImage img = Picture(kWidth, 10);
    const QFont font = TestStyle().font(MarkupFontSlot::Normal).font;
    const QFontMetrics fm(font, &img);
    const QString wide(500, QLatin1Char('W'));
    const struct {
        const char* what;
        QString text;
    } cases[] = {
        {"words", kLongText},
        {"one word wider than five rows", wide},
        {"words around a wide word", QStringLiteral("Bolts ") + wide + QStringLiteral(" M20 8.8")},
        {"a wide word of one-byte and surrogate letters",
         QString(QStringLiteral("a\U0001D400")).repeated(150)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<QString> rows = WrapWords(c.text, font, &img, 200);
        ASSERT_FALSE(rows.empty());
        QString joined;
        for (const QString& r : rows) {
            EXPECT_LE(fm.horizontalAdvance(r), 200) << qPrintable(r);
            joined += QString(r).remove(QLatin1Char(' '));
        }
        EXPECT_EQ(joined, QString(c.text).remove(QLatin1Char(' ')));
    }
    // Whole words where they fit: the words of the text are the rows' words.
    QStringList words;
    for (const QString& r : WrapWords(kLongText, font, &img, 200))
        words << r.split(QLatin1Char(' '));
    EXPECT_EQ(words, kLongText.split(QLatin1Char(' '), Qt::SkipEmptyParts));
}

// Rows are filled word by word: a row ends only where its next word, after one blank, would run
// past the width, at every width from a few characters to the whole text, in a light and a bold
// font, with a word wider than a row, letters outside the basic plane and runs of blanks in the
// text. Every word, or the pieces of a word wider than a row, lands in order, and no row is empty.
TEST(MarkupFit, WrappedRowsTakeEveryWordThatFits)
{
    QImage img = Picture(kWidth, 10);
    QFont bold = TestStyle().font(MarkupFontSlot::Normal).font;
    bold.setBold(true);
    const QString texts[] = {
        kLongText,
        QStringLiteral("Bolts ") + QString(24, QLatin1Char('W')) + QStringLiteral(" M20  8.8   grade i l WW"),
        QStringLiteral("   a  bb ccc   dddd eeeee ffffff ggggggg  "),
        QString(QStringLiteral("a\U0001D400")).repeated(8) + QStringLiteral(" \U0001D400 x y"),
    };
    for (const QFont& font : {TestStyle().font(MarkupFontSlot::Normal).font, bold}) {
        const QFontMetrics fm(font, &img);
        for (const QString& text : texts) {
            const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            for (int width = 1; width <= 700; width += width < 30 ? 1 : 13) {
                SCOPED_TRACE(qPrintable(
                    QStringLiteral("width %1, bold %2: %3").arg(width).arg(font.bold()).arg(text.left(20))));
                const std::vector<QString> rows = WrapWords(text, font, &img, width);
                qsizetype word = 0;   // the word of the text the next piece comes from
                qsizetype offset = 0; // and the characters of it already placed
                for (std::size_t r = 0; r < rows.size(); ++r) {
                    const QStringList pieces = rows[r].split(QLatin1Char(' '));
                    ASSERT_FALSE(rows[r].isEmpty());
                    if (pieces.size() > 1 || rows[r].toUcs4().size() > 1) { // one letter is never cut
                        EXPECT_LE(fm.horizontalAdvance(rows[r]), width) << qPrintable(rows[r]);
                    }
                    if (r > 0 && offset == 0 && pieces.first() == words.value(word)) {
                        // The row before ended between words: this row's first word did not fit it.
                        EXPECT_GT(fm.horizontalAdvance(rows[r - 1] + QLatin1Char(' ') + pieces.first()),
                                  width)
                            << qPrintable(rows[r - 1]) << " | " << qPrintable(pieces.first());
                    }
                    for (const QString& piece : pieces) {
                        ASSERT_LT(word, words.size()) << qPrintable(piece);
                        ASSERT_EQ(words[word].mid(offset, piece.size()), piece);
                        offset += piece.size();
                        if (offset == words[word].size()) {
                            ++word;
                            offset = 0;
                        }
                    }
                }
                EXPECT_EQ(word, words.size());
            }
        }
    }
}

} // namespace
} // namespace vt
