// The print choices of the "Print Project" list's Add/remove items on the shipped sample: what each
// item offers (its print options, named by the item), that a choice made reaches Print Project's
// sheets, the list and the saved project, and that bits not offered are kept.

#include "../steelbeam/SampleEditFixture.h"

#include "core/PlainText.h"
#include "printing/PrintChoices.h"
#include "printing/ProjectPrint.h"

#include <QFile>

namespace vt
{
namespace
{

class PrintChoicesTest : public test::SampleEditProject
{
protected:
    static const PrintChoiceItem* itemOf(const PrintChoices& c, int id)
    {
        for (const PrintChoiceItem& i : c.items)
            if (i.itemId == id)
                return &i;
        return nullptr;
    }
    static PrintChoiceOption* optionOf(PrintChoices& c, int id, int option)
    {
        for (PrintChoiceItem& i : c.items)
            if (i.itemId == id)
                for (PrintChoiceOption& o : i.options)
                    if (o.option == option)
                        return &o;
        return nullptr;
    }
    bool printsSheet(int id, int option)
    {
        for (const PrintSheet& s : ProjectPrintSheets(items))
            if (s.itemId == id && s.option == option)
                return true;
        return false;
    }
};

// What each kind offers: every option it can print, named by the item, once.
TEST_F(PrintChoicesTest, EachItemOffersTheOptionsItCanPrint)
{
    const PrintChoices c = GatherPrintChoices(items);
    ASSERT_EQ(c.items.size(), static_cast<std::size_t>(items.ItemCount()));
    struct Case {
        int id;
        std::vector<std::pair<int, const char*>> options; // option, name
    };
    const Case cases[] = {
        {1, {{1, "Page heading only"}, {2, "Beam loads only"}}}, // loads-only beam
        {11, {{1, "Page heading only"}, {2, "Beam loads only"}, {4, ""}, {8, ""}, {16, ""}}},
        {16, {{1, "Page heading only"}, {2, "Beam loads only"}, {4, ""}, {8, ""}, {32, ""}}},
        {7, {{1, "Page heading only"}, {64, "Steel column calculation"}}},
        // A connection names both its options after itself: one box, its calculation (128).
        {8, {{128, "Angle cleat connection"}}},
        {9, {{128, "Fin plate connection"}}},
        // Text and document pages offer their page; option 1 is "N/A" to them.
        {12, {{256, "Text page"}}},
        {13, {{256, "Text page"}}},
        {14, {{32, "End plate splice"}}},
        {15, {{32, "Flange plate splice"}}},
        {17, {{256, "Embedded document"}}},
    };
    for (const Case& k : cases) {
        const PrintChoiceItem* item = itemOf(c, k.id);
        ASSERT_NE(item, nullptr) << k.id;
        TBaseItem* it = items.ItemId(k.id);
        ASSERT_EQ(item->options.size(), k.options.size()) << "item " << k.id;
        for (std::size_t i = 0; i < k.options.size(); ++i) {
            const PrintChoiceOption& o = item->options[i];
            EXPECT_EQ(o.option, k.options[i].first) << "item " << k.id;
            EXPECT_EQ(o.desc, it->PrintDesc(o.option)) << "item " << k.id;
            if (*k.options[i].second) {
                EXPECT_EQ(o.desc, QString::fromLatin1(k.options[i].second)) << "item " << k.id;
            }
            EXPECT_EQ(o.marked, (it->PrtPrjOps & o.option) != 0) << "item " << k.id << " option " << o.option;
        }
        EXPECT_EQ(item->line, PrtPrjItemLine(*it));
    }
}

// The openings sheet of beam 11, marked in the choices: Print Project prints it, the list counts
// it, the project is changed and the saved file keeps the choice; unmarked, none of it.
TEST_F(PrintChoicesTest, MarkingOpeningsPrintsTheOpeningsSheetAndSurvivesSaveAndRead)
{
    beam(11)->PrtPrjOps = 4; // the steel calculation only
    PrintChoices c = GatherPrintChoices(items);
    PrintChoiceOption* openings = optionOf(c, 11, 16);
    ASSERT_NE(openings, nullptr);
    EXPECT_FALSE(openings->marked);
    EXPECT_FALSE(printsSheet(11, 16));
    const int listed = items.PrtPrjListLines().size();

    session.Modified = false;
    openings->marked = true;
    ASSERT_TRUE(StorePrintChoices(items, c));
    EXPECT_EQ(beam(11)->PrtPrjOps, 4 | 16);
    EXPECT_TRUE(session.Modified) << "the project is changed";
    EXPECT_TRUE(printsSheet(11, 16));
    const QStringList list = items.PrtPrjListLines();
    EXPECT_EQ(list.size(), listed + 1);
    EXPECT_TRUE(list.contains(QStringLiteral("    <e>") + beam(11)->PrintDesc(16)));
    for (const PrintSheet& s : ItemPrintSheets(*beam(11), 16)) {
        const QString text = MarkupLinesToPlainText(s.lines).join(QLatin1Char('\n'));
        EXPECT_TRUE(text.contains(QStringLiteral("300 x 150"), Qt::CaseInsensitive) ||
                    text.contains(QStringLiteral("opening"), Qt::CaseInsensitive))
            << qPrintable(text);
    }

    // Saved and read again: the beam keeps its choice.
    const QString path = home.path() + QStringLiteral("/choices.vt7");
    ASSERT_TRUE(items.SaveFile(path));
    ASSERT_TRUE(open(path));
    ASSERT_NE(beam(11), nullptr);
    EXPECT_EQ(beam(11)->PrtPrjOps, 4 | 16);
    EXPECT_TRUE(printsSheet(11, 16));

    // Unmarked again: no openings sheet.
    c = GatherPrintChoices(items);
    optionOf(c, 11, 16)->marked = false;
    ASSERT_TRUE(StorePrintChoices(items, c));
    EXPECT_EQ(beam(11)->PrtPrjOps, 4);
    EXPECT_FALSE(printsSheet(11, 16));
}

// The summary flag, every kind's own option, and the bits an item is not offered.
TEST_F(PrintChoicesTest, StoringSetsOnlyTheOfferedOptionsAndTheSummary)
{
    auto* conn = items.ItemId(8);
    conn->PrtPrjOps = 1 | 128; // a file may hold both: the hidden option 1 stays
    items.ItemId(12)->PrtPrjOps = 1 | 256;
    PrintChoices c = GatherPrintChoices(items);
    c.includeSummary = true;
    optionOf(c, 8, 128)->marked = false;
    optionOf(c, 12, 256)->marked = false;
    optionOf(c, 7, 1)->marked = true;
    optionOf(c, 7, 64)->marked = false;
    optionOf(c, 14, 32)->marked = false;
    // The stand-alone flange-plate splice and the embedded-document page: their blocks keep the
    // choice on a line of their own when it is not their default.
    ASSERT_NE(optionOf(c, 15, 32), nullptr);
    optionOf(c, 15, 32)->marked = false;
    ASSERT_NE(optionOf(c, 17, 256), nullptr);
    optionOf(c, 17, 256)->marked = false;
    session.Modified = false;
    ASSERT_TRUE(StorePrintChoices(items, c));
    EXPECT_TRUE(PRJInfo().PrtPrjIncSummary);
    EXPECT_EQ(conn->PrtPrjOps, 1);
    EXPECT_EQ(items.ItemId(12)->PrtPrjOps, 1);
    EXPECT_EQ(items.ItemId(7)->PrtPrjOps, 1);
    EXPECT_EQ(items.ItemId(14)->PrtPrjOps, 0);
    EXPECT_TRUE(session.Modified);
    const std::vector<PrintSheet> sheets = ProjectPrintSheets(items);
    ASSERT_FALSE(sheets.empty());
    EXPECT_EQ(sheets.front().itemId, 0) << "the summary first";
    for (const PrintSheet& s : sheets)
        EXPECT_FALSE(s.itemId == 14) << "the splice is not printed";

    // Nothing changed: nothing stored, the project stays as it was.
    session.Modified = false;
    EXPECT_FALSE(StorePrintChoices(items, GatherPrintChoices(items)));
    EXPECT_FALSE(session.Modified);

    // Saved and read: the summary flag and every item's choice, the splices' and the page's too.
    const QString path = home.path() + QStringLiteral("/summary.vt7");
    ASSERT_TRUE(items.SaveFile(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_EQ(bytes.count("cpo [print ops]=0\r\n"), 2) << "one line for each splice left out";
    EXPECT_EQ(bytes.count("xo [print ops]=0\r\n"), 1);
    ASSERT_TRUE(open(path));
    EXPECT_TRUE(PRJInfo().PrtPrjIncSummary);
    EXPECT_EQ(items.ItemId(7)->PrtPrjOps, 1);
    EXPECT_EQ(items.ItemId(8)->PrtPrjOps, 1);
    EXPECT_EQ(items.ItemId(14)->PrtPrjOps, 0);
    EXPECT_EQ(items.ItemId(15)->PrtPrjOps, 0);
    EXPECT_EQ(items.ItemId(17)->PrtPrjOps, 0);
    for (const PrintSheet& s : ProjectPrintSheets(items))
        EXPECT_TRUE(s.itemId != 14 && s.itemId != 15 && s.itemId != 17) << "item " << s.itemId;
}

} // namespace
} // namespace vt
