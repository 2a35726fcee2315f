// A connection's report on paper, wherever the page breaks: no page ends with a check's title (its
// body on the next page), the verdict "Connection capacity = ..." never stands alone at the head of
// a page, and the notes print on the page of the capacity above them. The connection is the
// sample's angle cleats (457x191x67 UB to the flange of a 203x203x46 UC, 300 long, 4 M20 at 70,
// 107.03 kN) with two lines of notes; lines of filler before it move the page breaks through
// every line of its report. The page breaks' own rules (a heading goes over with its body, a block's
// closing lines with the section they close) keep the report whole even without its keep marks.

#include "../connections/ConnTestSupport.h"
#include "loads/DiagramOptions.h"
#include "printing/ReportPaging.h"

#include <QRegularExpression>

namespace vt::test
{
namespace
{

using Kind = PagePlacement::Kind;

class ConnPages : public ConnTest
{
protected:
    std::unique_ptr<TBaseConnect> SampleCleats()
    {
        auto c = Cleats();
        c->Data.SupportedSecName = QStringLiteral("457x191x67 UB");
        c->Data.PlateLen = 300;
        c->Data.Bolt.No = 4;
        c->Data.TopCl = 50;
        c->Data.ConnLoad = 107.03f;
        c->Data.Notes = QStringList{QStringLiteral("Cleats to be drilled, not punched"),
                                    QStringLiteral("Bolts fully tightened")};
        c->Check();
        return c;
    }

    // What each page's text lines were, for n lines of filler and the report's lines (its keep
    // marks taken out when `unmarked`).
    static std::vector<QStringList> Pages(const QStringList& lines, int n, bool unmarked)
    {
        ReportBlock b;
        for (int i = 0; i < n; ++i)
            b.lines << QStringLiteral("Filler line %1").arg(i + 1);
        for (const QString& l : lines)
            b.lines << (unmarked && l.size() >= 2 && l.at(0).unicode() == 31 ? l.mid(2) : l);
        std::vector<PagePlacement> placed;
        // Pages of about 35 lines (A4 wide, two thirds as tall, at 50 dots per inch): the report
        // breaks four times, and filler of up to a page moves every break through every line.
        ReportPageImages(QSize(354, 350), 50, {b}, PDFChartOps(), nullptr, &placed);
        std::vector<QStringList> pages;
        for (const PagePlacement& p : placed) {
            if (p.kind != Kind::Text)
                continue;
            if (int(pages.size()) < p.page)
                pages.resize(size_t(p.page));
            pages[size_t(p.page - 1)] << p.text;
        }
        return pages;
    }

    // The faults of a print: a page that ends with a check's title, a page whose first report line
    // is the connection's capacity, notes on a page without the capacity.
    static QStringList Faults(const std::vector<QStringList>& pages)
    {
        static const QRegularExpression title(QStringLiteral("^Check \\d+:"));
        QStringList faults;
        for (size_t i = 0; i < pages.size(); ++i) {
            const QStringList& p = pages[i];
            if (p.isEmpty())
                continue;
            if (i + 1 < pages.size() && title.match(p.last()).hasMatch())
                faults << QStringLiteral("page %1 ends with \"%2\"").arg(i + 1).arg(p.last());
            if (p.first().startsWith(QLatin1String("Connection capacity")))
                faults << QStringLiteral("page %1 opens with the verdict alone").arg(i + 1);
            const bool notes = std::any_of(p.begin(), p.end(), [](const QString& l) {
                return l.contains(QLatin1String("Bolts fully tightened"));
            });
            const bool capacity = std::any_of(p.begin(), p.end(), [](const QString& l) {
                return l.startsWith(QLatin1String("Connection capacity"));
            });
            if (notes && !capacity)
                faults << QStringLiteral("page %1: the notes without the capacity").arg(i + 1);
        }
        return faults;
    }
};

TEST_F(ConnPages, ChecksVerdictAndNotesKeepTheirPlaceWhereverThePageBreaks)
{
    const std::unique_ptr<TBaseConnect> c = SampleCleats();
    ASSERT_FALSE(c->DetailingFailed());
    for (int n = 0; n <= 36; ++n) {
        for (const bool unmarked : {false, true}) {
            const QStringList faults = Faults(Pages(c->PrintLines, n, unmarked));
            EXPECT_TRUE(faults.isEmpty())
                << n << " filler lines" << (unmarked ? ", without keep marks" : "") << ":\n"
                << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
}

} // namespace
} // namespace vt::test
