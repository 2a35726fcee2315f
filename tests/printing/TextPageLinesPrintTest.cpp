// A text page prints every line its window shows, whatever the line's first character. The page's
// own directive lines are its tab-stop lines ("!" and the stops) and its half lines ("<½>"); every
// other line is a line of text. The sample's item 12 ends with "#1R2D and #1R2L: ..." and was
// missing from Print Project and the report tool's PDF: its paragraph, once the printer took off its
// "<@>" to break it into rows, began with "#" and was taken for a directive line (so was a row of
// any long line that began with "#" after a break, and a page line beginning with "#", "€", "!"
// and a word, or a control character, in the window too).
// The sweep: a line of text beginning with a character of every class the report lines give a
// meaning to, alone and as the word a long line breaks before, linked into paragraphs and not.

#include "core/Markup.h"
#include "core/PlainText.h"
#include "loads/DiagramOptions.h"
#include "pages/TextPage.h"
#include "printing/ReportPaging.h"

#include "platform/Cp1252.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace vt
{
namespace
{

// The first characters the report lines give a meaning to, each with what it would make of a line
// (here the first character of a line of text): tab-stop, coded tab-stop, directive, prefixed,
// hidden and picture-mark lines, a code's start, and characters with no meaning.
struct FirstChar {
    QString text;
    const char* what;
};
std::vector<FirstChar> FirstChars()
{
    std::vector<FirstChar> out = {
        {QStringLiteral("#"), "a directive line's"},
        {QStringLiteral("!"), "a tab-stop line's (with words, no stops)"},
        {QString(QChar(0x20AC)), "a coded tab-stop line's"},
        {QString(QChar(0x1F)), "a prefixed line's"},
        {QString(QChar(0x0C)), "the view pane's prefix"},
        {QStringLiteral("<"), "a code's"},
        {QStringLiteral("\""), "a quote"},
        {QStringLiteral(" "), "a blank"},
        {QStringLiteral("A"), "a letter"},
        {QStringLiteral("7"), "a digit"},
    };
    for (char16_t c = 0x0E; c <= 0x0F; ++c)
        out.push_back({QString(QChar(c)), "a document picture's mark"});
    for (char16_t c = 0x15; c <= 0x19; ++c)
        out.push_back({QString(QChar(c)), "a hidden line's (and a drawing's mark)"});
    return out;
}

// What a line's words print as (rows joined by a blank, blanks run together).
QString Words(const QString& s)
{
    return s.simplified();
}

// The printed rows of the lines, under no heading, in order, joined by blanks.
QString PrintedWords(const QStringList& lines)
{
    ReportBlock b;
    b.lines = lines;
    b.newPage = true;
    std::vector<PagePlacement> placed;
    ReportPageImages(QSize(709, 1051), 100, {b}, PDFChartOps(), nullptr, &placed);
    QStringList rows;
    for (const PagePlacement& p : placed)
        if (p.kind == PagePlacement::Kind::Text)
            rows << p.text;
    return Words(rows.join(QLatin1Char(' ')));
}

// True when the window draws the line as a line of its text (or as the page's own directive).
bool DrawnAsItsText(const QString& shown)
{
    if (shown.isEmpty() || IsBangNumber(shown) || shown == QStringLiteral("<\u00BD>"))
        return true;
    const MarkupLineKind kind = ClassifyMarkupLine(shown, MarkupDialect::Viewer);
    return (kind == MarkupLineKind::Text && !IsPictureMarkChar(shown.front())) ||
           kind == MarkupLineKind::Prefixed;
}

TEST(TextPageLinesPrint, EveryLineOfTextIsShownAndPrintedWhateverItBeginsWith)
{
    const QString filler = QStringLiteral("Loads are characteristic values and the report factors them by "
                                          "1.4 for dead load and 1.6 for imposed load, as Table 2 asks, "
                                          "before the beam is checked against its capacities");
    for (const bool linked : {false, true}) {
        for (const FirstChar& f : FirstChars()) {
            SCOPED_TRACE(testing::Message()
                         << "first character U+" << std::hex << int(f.text.front().unicode()) << " ("
                         << f.what << "), linked " << linked);
            // Alone; after a blank line (a paragraph of its own); as the word a long line breaks
            // before (the row that begins with it); with the character also inside the line.
            const QString word = f.text + QStringLiteral("1R2D");
            const QStringList lines = {QStringLiteral("!4,-40"),
                                       word + QStringLiteral(" and #1R2L: the trimmer carries it."),
                                       QString(),
                                       filler + QLatin1Char(' ') + word + QLatin1Char(' ') + filler,
                                       QStringLiteral("Inside ") + word + QStringLiteral(" the line."),
                                       QStringLiteral("Last line")};
            TTextPage page(PTP, 12, 12, woText);
            page.CoreText() = lines;
            page.SetLinkLines(linked);
            const QStringList shown = page.ViewLines();
            for (const QString& l : shown)
                EXPECT_TRUE(DrawnAsItsText(l)) << "shown as no text: " << qPrintable(ShowControlChars(l));
            EXPECT_EQ(page.GetPrintLines(256), shown);
            // Every word of every line of text reaches the paper, in order; the window's plain text
            // (the clipboard's and the report tool's) says the same.
            QString expected;
            for (const QString& l : lines)
                if (!TextPageDirectiveLine(l))
                    expected += QLatin1Char(' ') + MarkupToPlainText(MarkupTextLine(l));
            EXPECT_EQ(PrintedWords(shown), Words(expected));
            EXPECT_EQ(Words(MarkupLinesToPlainText(shown).join(QLatin1Char(' '))), Words(expected));
        }
    }
}

// The page's own directive lines stay directives: its tab-stop line sets the stops of the lines
// after it (and prints nothing); its half line prints nothing.
TEST(TextPageLinesPrint, ThePagesOwnDirectiveLinesStayDirectives)
{
    TTextPage page(PTP, 12, 12, woText);
    page.CoreText() = {QStringLiteral("!4,-40"), QStringLiteral("<!>Floor dead load<!>10 kN/m"),
                       QStringLiteral("<\u00BD>"), QStringLiteral("#  >   <")};
    const QStringList shown = page.ViewLines();
    EXPECT_EQ(shown.at(0), QStringLiteral("!4,-40"));
    EXPECT_EQ(shown.at(2), QStringLiteral("<\u00BD>"));
    const QStringList plain = MarkupLinesToPlainText(shown);
    ASSERT_EQ(plain.size(), 3) << qPrintable(plain.join(QLatin1Char('|')));
    EXPECT_EQ(plain.at(0), QStringLiteral("    Floor dead load              10 kN/m"));
    EXPECT_EQ(plain.at(2), QStringLiteral("#  >   <")) << "a literal line, printed as it stands";
}

// A long report line of any item broken to the page's width: the row after the break prints even
// when its first word begins with "#" (a reaction named in a note: "#1R2D").
TEST(TextPageLinesPrint, ARowAfterABreakPrintsWhateverItBeginsWith)
{
    const QString note = QStringLiteral("<@>N.B. The trimmer takes beam 1's right reaction, both parts of "
                                        "it, through the cleats on grid B; its load line names them as "
                                        "#1R2D and #1R2L, and its check takes them at their own factors");
    EXPECT_EQ(PrintedWords({note}), Words(MarkupToPlainText(note)));
}

// Through the report tool: the sample's project text (item 12) given a line of text of every first
// character and blank lines first and last is saved with its lines as they are, and its PDF prints
// the words of every line.
TEST(TextPageLinesPrint, TheReportToolSavesAndPrintsEveryLine)
{
    QFile sample(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QStringList project = DecodeCp1252(sample.readAll()).split(QStringLiteral("\r\n"));
    const qsizetype start = project.indexOf(QStringLiteral("\u00AE [start over]"));
    const qsizetype end = project.indexOf(QString(QChar(0x00AF)), start);
    ASSERT_GT(start, 0);
    ASSERT_GT(end, start);
    QStringList lines = {QString()};
    QStringList words;
    for (const FirstChar& f : FirstChars()) {
        const QString text = QStringLiteral("Line %1 of the page").arg(lines.size());
        lines << f.text + text;
        words << text;
    }
    lines << QString() << QString();
    QStringList block;
    for (const QString& l : lines)
        block << QLatin1Char('"') + l + QLatin1Char('"');
    project.remove(start + 1, end - start - 1);
    for (qsizetype k = 0; k < block.size(); ++k)
        project.insert(start + 1 + k, block.at(k));
    // The file's line count follows the lines it now holds.
    static const QRegularExpression count(QStringLiteral("^- END OF FILE - \\[\\d+ lines written\\]$"));
    const qsizetype last = project.indexOf(count);
    ASSERT_GT(last, 0);
    project[last] = QStringLiteral("- END OF FILE - [%1 lines written]").arg(last + 1);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("lines.vt7"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EncodeCp1252(project.join(QStringLiteral("\r\n"))).bytes);
    }
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.OLE"),
                            dir.filePath(QStringLiteral("lines.OLE"))));
    const QString pdf = dir.filePath(QStringLiteral("lines.pdf")),
                  saved = dir.filePath(QStringLiteral("saved.vt7"));
    QProcess run;
    run.start(QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report"),
              {path, QStringLiteral("--item"), QStringLiteral("12"), QStringLiteral("--pdf"), pdf,
               QStringLiteral("--save"), saved});
    ASSERT_TRUE(run.waitForFinished(300000));
    ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().constData();
    QFile back(saved);
    ASSERT_TRUE(back.open(QIODevice::ReadOnly));
    const QStringList savedLines = DecodeCp1252(back.readAll()).split(QStringLiteral("\r\n"));
    const qsizetype from = savedLines.indexOf(QStringLiteral("\u00AE [start over]"));
    ASSERT_GT(from, 0);
    EXPECT_EQ(savedLines.mid(from + 1, block.size()), block) << "the page's lines saved as they are";
    EXPECT_EQ(savedLines.value(from + 1 + block.size()), QString(QChar(0x00AF)));

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QProcess text;
    text.start(pdftotext, {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(60000));
    const QString paper = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    for (const QString& w : words)
        EXPECT_TRUE(paper.contains(w)) << qPrintable(w);
}

} // namespace
} // namespace vt
