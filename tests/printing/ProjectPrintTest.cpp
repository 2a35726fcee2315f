// What Print Project prints for the shipped sample: the sheets the print-project list counts, each
// from the item's print lines for its option, and the same sheets on the pages of a PDF file.

#include "../steelbeam/SampleEditFixture.h"
#include "PdfText.h"

#include "core/PlainText.h"
#include "core/ViewerCore.h"
#include "printing/ProjectPrint.h"

#include "core/TextUtils.h"
#include "printing/ReportPaging.h"

#include <QFile>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

namespace vt
{
namespace
{

class ProjectPrint : public test::SampleEditProject
{
protected:
    // The number of sheets the print-project list says it prints.
    int listedSheets()
    {
        const QStringList lines = items.PrtPrjListLines();
        static const QRegularExpression count(QStringLiteral("^The (\\d+ sheets|sheet) listed below"));
        const auto m = count.match(lines.value(0));
        if (!m.hasMatch())
            return 0;
        return m.captured(1) == QLatin1String("sheet") ? 1 : m.captured(1).section(' ', 0, 0).toInt();
    }
    static QString plain(const QStringList& lines) { return MarkupLinesToPlainText(lines).join('\n'); }
};

// Every steel beam's calculation sheet is the whole check, not only its loads: the section, its
// capacities, the buckling and deflection checks and the bearings.
TEST_F(ProjectPrint, SheetsAreWhatTheListCounts)
{
    const std::vector<PrintSheet> sheets = ProjectPrintSheets(items);
    ASSERT_GT(listedSheets(), 0);
    EXPECT_EQ(static_cast<int>(sheets.size()), listedSheets());
    int steelSheets = 0;
    QString all;
    for (const PrintSheet& s : sheets) {
        if (s.itemId == 0)
            continue;
        TBaseItem* item = items.ItemId(s.itemId);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(s.lines, item->GetPrintLines(s.option)) << s.itemId << " option " << s.option;
        EXPECT_TRUE(item->PrtPrjOps & item->ValidPrtOps() & s.option);
        if (item->What() != whStlBeam || s.option != 4)
            continue;
        ++steelSheets;
        // The loads report, then every line of the steel check.
        auto* steel = dynamic_cast<TCalcItem*>(dynamic_cast<TBeam*>(item)->StlBeam());
        ASSERT_NE(steel, nullptr);
        for (const QString& line : steel->PrintLines)
            EXPECT_TRUE(s.lines.contains(line)) << "beam " << s.itemId << " lacks " << qPrintable(line);
        const QString text = plain(s.lines);
        for (const char* needle :
             {"Total load (unfactored", "SECTION SIZE", "Moment capacity", "LL deflection", "TL deflection"})
            EXPECT_TRUE(text.contains(QString::fromLatin1(needle)))
                << "beam " << s.itemId << " lacks " << needle;
        all += text;
    }
    EXPECT_EQ(steelSheets, 5) << "the sample's steel beams 4, 5, 6, 11 and 16 print their checks";
    // Beams 5 and 6 are not fully restrained, beam 6 sits on masonry.
    EXPECT_TRUE(all.contains(QStringLiteral("Buckling resistance moment, Mb = ")));
    EXPECT_TRUE(all.contains(QStringLiteral("\nBearings\n")));
    EXPECT_TRUE(all.contains(QStringLiteral("Total factored load on bearing")));
}

// The sheets on the pages of a PDF file: each item's caption heads its first sheet, and every
// sheet's lines are on the pages.
TEST_F(ProjectPrint, PdfPagesHoldEverySheet)
{
    const std::vector<PrintSheet> sheets = ProjectPrintSheets(items);
    const std::vector<ReportBlock> blocks = PrintSheetBlocks(sheets);
    ASSERT_EQ(blocks.size(), sheets.size());
    const QString path = home.path() + QStringLiteral("/project.pdf");
    int pages = 0;
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setResolution(300);
        pages = PrintReportPages(writer, blocks, PDFChartOps());
    }
    EXPECT_GE(pages, static_cast<int>(sheets.size())) << "each sheet from a new page";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList texts = test::TextsOfPdf(f.readAll());
    ASSERT_FALSE(texts.isEmpty());
    const auto onPages = [&texts](QString needle) {
        needle.remove(QLatin1Char(' ')).remove(QLatin1Char('\t'));
        for (const QString& t : texts)
            if (t.contains(needle))
                return true;
        return false;
    };
    for (const PrintSheet& s : sheets) {
        if (s.firstOfItem) {
            EXPECT_TRUE(onPages(s.caption)) << qPrintable(s.caption);
        }
        // An HTML page prints rendered: its words, not its tags.
        if (IsHtmlSource(s.lines)) {
            QTextDocument doc;
            doc.setHtml(s.lines.join(QLatin1Char('\n')));
            const QStringList words = doc.toPlainText().simplified().split(QLatin1Char(' '));
            ASSERT_FALSE(words.isEmpty());
            EXPECT_TRUE(onPages(words.first())) << "item " << s.itemId << ": " << qPrintable(words.first());
            EXPECT_FALSE(onPages(s.lines.first().trimmed())) << "item " << s.itemId << " prints its tags";
            continue;
        }
        // The first text run of the first lines that hold one, in one font.
        int found = 0;
        for (const QString& line : s.lines) {
            if (found == 3)
                break;
            for (const MarkupToken& t : TokenizeMarkup(line, MarkupDialect::Viewer)) {
                const QString run = t.text.trimmed();
                if (t.isCode || run.size() < 6 || line.startsWith(QLatin1Char('!')) ||
                    line.at(0).unicode() < 32)
                    continue;
                EXPECT_TRUE(onPages(run))
                    << "item " << s.itemId << " option " << s.option << ": " << qPrintable(run);
                ++found;
                break;
            }
        }
        if (!s.lines.isEmpty() && s.option != 256) {
            EXPECT_GT(found, 0) << "item " << s.itemId << " option " << s.option;
        }
    }
}

// A beam window's Print: the window's lines with the beam's diagrams, then its openings and splice
// sheets when its print options include them; other windows print their lines alone.
TEST_F(ProjectPrint, BeamWindowPrintAddsItsSpliceSheet)
{
    TBeam* spliced = beam(16);
    ASSERT_NE(spliced, nullptr);
    ASSERT_TRUE(spliced->IsSpliced());
    const QStringList view{QStringLiteral("the window's lines")};
    struct Case {
        int options;
        int content;
        std::size_t blocks;
    } const cases[] = {
        {4 | 32, vcStlBeam, 2}, {4 | 32, vcLoads, 2},
        {4, vcStlBeam, 1},      {2 | 16, vcStlBeam, 1}, // no openings: nothing to add
        {4 | 32, vcReport, 1},
    };
    for (const Case& c : cases) {
        spliced->PrtPrjOps = c.options;
        const std::vector<ReportBlock> blocks = WindowPrintBlocks(spliced, c.content, view);
        ASSERT_EQ(blocks.size(), c.blocks) << c.options << " " << c.content;
        // The print starts with the beam's caption, which every page goes on naming.
        const QString caption = PrintCaption(*spliced);
        EXPECT_EQ(blocks[0].lines,
                  QStringList({QStringLiteral("<h>") + ReportQuoted(caption), QString()}) + view);
        EXPECT_EQ(blocks[0].caption, caption);
        EXPECT_FALSE(blocks[0].newPage);
        if (c.blocks == 2) {
            EXPECT_TRUE(blocks[1].newPage);
            EXPECT_TRUE(blocks[1].continues);
            EXPECT_EQ(blocks[1].caption, caption);
            EXPECT_EQ(blocks[1].lines, spliced->GetPrintLines(32));
            EXPECT_TRUE(plain(blocks[1].lines).contains(QStringLiteral("End plate splice")));
        }
    }
}

} // namespace
} // namespace vt
