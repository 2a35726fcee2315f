// Every printed page names its item: a block that goes on to another page starts that page with
// its caption and "(continued)", a block that continues an item begun on an earlier sheet starts
// with it too, and the shipped sample's Print Project to a PDF file (the report tool's, page for
// page the program's) has no page that names no item, read back with pdftotext.

#include "printing/ProjectPrint.h"
#include "printing/ReportPaging.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace vt
{
namespace
{

QString Squashed(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s+")));
    return s;
}

// The first line of text of each page, by page.
std::map<int, QString> FirstTextOfPages(const std::vector<PagePlacement>& placed)
{
    std::map<int, QString> first;
    for (const PagePlacement& p : placed)
        if (p.kind == PagePlacement::Kind::Text && !p.text.trimmed().isEmpty() && !first.count(p.page))
            first[p.page] = p.text;
    return first;
}

TEST(PagesNameTheirItem, ABlockGoingOnToAnotherPageNamesItsItemThere)
{
    const QString caption = QStringLiteral("4: BEAM CHECK [457x191x67 UB S275]");
    QStringList lines{QStringLiteral("<h>") + caption, QString()};
    for (int i = 1; i <= 150; ++i)
        lines << QStringLiteral("Check line %1").arg(i);
    ReportBlock first;
    first.lines = lines;
    first.caption = caption;
    first.newPage = true;
    // The item's next sheet (its openings) starts a page of its own and continues the item.
    ReportBlock next;
    next.lines = QStringList{QStringLiteral("Web openings"), QStringLiteral("Opening 1: 300 x 200 mm")};
    next.caption = caption;
    next.newPage = true;
    next.continues = true;
    // A block of no item (a window's own lines) names nothing.
    ReportBlock plain;
    plain.lines = lines.mid(2);
    plain.newPage = true;

    std::vector<PagePlacement> placed;
    const std::vector<QImage> pages =
        ReportPageImages(QSize(600, 800), 100, {first, next, plain}, ChartOptions{}, nullptr, &placed);
    ASSERT_GE(pages.size(), 5u);
    const std::map<int, QString> firstText = FirstTextOfPages(placed);
    EXPECT_EQ(firstText.at(1), caption);
    // The pages of the first block and the sheet that continues it.
    int continued = 0, named = 0;
    for (const auto& [page, text] : firstText) {
        if (text == caption + QStringLiteral(" (continued)"))
            ++continued;
        if (text.startsWith(caption))
            ++named;
    }
    const int plainPages = static_cast<int>(pages.size()) - named;
    EXPECT_GE(continued, 2) << "a continued page of the first sheet, and the next sheet";
    EXPECT_GE(plainPages, 1);
    for (const auto& [page, text] : firstText) {
        if (page > named) {
            EXPECT_FALSE(text.contains(QStringLiteral("(continued)"))) << page << ": a block of no item";
        }
    }
    // The sheet's own lines follow the continued line on its page.
    bool openingsBelow = false;
    for (const PagePlacement& p : placed)
        openingsBelow = openingsBelow ||
                        (p.kind == PagePlacement::Kind::Text && p.text == QStringLiteral("Web openings"));
    EXPECT_TRUE(openingsBelow);
}

// The first page of a print is never "(continued)": the project summary starts Print Project (it
// continues no item), and a print whose first block is an item's later sheet starts it afresh; its
// own later pages are named "(continued)".
TEST(PagesNameTheirItem, TheFirstPageContinuesNothing)
{
    PrintSheet summary;
    summary.caption = QStringLiteral("Project Summary");
    summary.lines = QStringList{QStringLiteral("<h>Vantrose 7 Project Summary"), QString()};
    for (int i = 1; i <= 150; ++i)
        summary.lines << QStringLiteral("Summary line %1").arg(i);
    PrintSheet sheet;
    sheet.itemId = 4;
    sheet.option = 16;
    sheet.caption = QStringLiteral("4: BEAM CHECK");
    sheet.lines = QStringList{QStringLiteral("Web openings")};
    const std::vector<ReportBlock> blocks = PrintSheetBlocks({summary, sheet});
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_FALSE(blocks[0].continues) << "the summary continues nothing";
    EXPECT_TRUE(blocks[1].continues) << "an item's later sheet continues it";

    for (const std::vector<ReportBlock>& print : {blocks, std::vector<ReportBlock>{blocks[1], blocks[0]}}) {
        std::vector<PagePlacement> placed;
        const std::vector<QImage> pages =
            ReportPageImages(QSize(600, 800), 100, print, ChartOptions{}, nullptr, &placed);
        ASSERT_GE(pages.size(), 3u);
        const std::map<int, QString> firstText = FirstTextOfPages(placed);
        EXPECT_FALSE(firstText.at(1).contains(QStringLiteral("(continued)")))
            << firstText.at(1).toStdString();
        // The summary's second page names it.
        bool summaryContinued = false;
        for (const auto& [page, text] : firstText)
            summaryContinued =
                summaryContinued || (page > 1 && text == QStringLiteral("Project Summary (continued)"));
        EXPECT_TRUE(summaryContinued);
    }
}

// A single print of a window starts with its item's caption; a window that already starts with it
// is not given it twice.
TEST(PagesNameTheirItem, AWindowsPrintStartsWithItsCaption)
{
    const QStringList view{QStringLiteral("<h>End plate connection checks"), QStringLiteral("Check 1 ...")};
    std::vector<ReportBlock> blocks = WindowPrintBlocks(nullptr, 0, view, QStringLiteral("Project Summary"));
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].lines.value(0), QStringLiteral("<h>Project Summary"));
    EXPECT_EQ(blocks[0].lines.mid(2), view);
    EXPECT_EQ(blocks[0].caption, QStringLiteral("Project Summary"));
    blocks = WindowPrintBlocks(nullptr, 0, view, QStringLiteral("End plate connection checks"));
    EXPECT_EQ(blocks[0].lines, view);
}

// The sample's Print Project to a PDF file by the report tool: every page names an item (its
// caption, on a page that continues it with "(continued)"), and the HTML page prints its text.
TEST(PagesNameTheirItem, EverySampleProjectPageNamesItsItem)
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    ASSERT_FALSE(pdftotext.isEmpty()) << "pdftotext (poppler-utils) is installed by scripts/lib/setup.sh";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString pdf = out.filePath(QStringLiteral("sample.pdf"));
    QProcess tool;
    tool.start(QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report"),
               {QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"), QStringLiteral("--pdf"), pdf});
    ASSERT_TRUE(tool.waitForFinished(300000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().constData();
    const QString report = QString::fromUtf8(tool.readAllStandardOutput());
    // The captions as the tool names its items ("=== Item 4: 4: BEAM CHECK [...]").
    QStringList captions{QStringLiteral("Project Summary")};
    static const QRegularExpression item(QStringLiteral("^=== Item \\d+: (.*)$"),
                                         QRegularExpression::MultilineOption);
    for (auto it = item.globalMatch(report); it.hasNext();)
        captions << it.next().captured(1).trimmed();
    ASSERT_GT(captions.size(), 10);
    // The HTML page's text, not its tags.
    EXPECT_FALSE(report.contains(QStringLiteral("<html>"), Qt::CaseInsensitive));
    EXPECT_TRUE(report.contains(QStringLiteral("Engineer: engineer@example.com")));

    QProcess text;
    text.start(pdftotext, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(120000));
    ASSERT_EQ(text.exitCode(), 0);
    QStringList pages = QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    ASSERT_GT(pages.size(), 10);
    int continued = 0;
    for (int p = 0; p < pages.size(); ++p) {
        const QString page = Squashed(pages[p]);
        QStringList named;
        for (const QString& c : captions)
            if (page.contains(Squashed(c), Qt::CaseInsensitive))
                named << c;
        EXPECT_FALSE(named.isEmpty()) << "page " << (p + 1) << " names no item:\n"
                                      << pages[p].left(400).toStdString();
        continued += page.contains(QStringLiteral("(continued)")) ? 1 : 0;
    }
    EXPECT_FALSE(pages.value(0).contains(QStringLiteral("(continued)")))
        << pages.value(0).left(400).toStdString();
    EXPECT_GT(continued, 0) << "the sample has items over more than one page";
}

} // namespace
} // namespace vt
