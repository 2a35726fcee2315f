// Copy (or Cut) and Paste in the project manager make a whole copy of an item: the pasted item's
// block in the saved project file is the original's but for its item number and unique id, print
// choices included, so that Print Project lists and prints the copy as it does the original.
// Every item kind of the shipped sample is copied, pasted and saved; the embedded document is
// refused with its message and nothing is pasted for it.

#include "../steelbeam/SampleEditFixture.h"

#include "platform/Cp1252.h"

#include <QMap>
#include <QRegularExpression>

using namespace vt;
using namespace vt::test;

namespace
{

// The item blocks of a project text by item number: the lines from "Item n=" up to the rule that
// closes the block.
QMap<int, QStringList> SavedItemBlocks(const QString& text)
{
    QMap<int, QStringList> blocks;
    int current = 0;
    for (const QString& line : text.split(QStringLiteral("\r\n"))) {
        if (line.startsWith(QStringLiteral("Item ")) && line.contains(QLatin1Char('=')))
            current = line.mid(5, line.indexOf(QLatin1Char('=')) - 5).toInt();
        else if (line.startsWith(QStringLiteral("{=====")) ||
                 line.startsWith(QStringLiteral("- END OF FILE")))
            current = 0;
        if (current > 0)
            blocks[current] << line;
    }
    return blocks;
}

// A block without what a copy may change: the item number of its first line and its unique id.
QStringList WithoutIdentity(QStringList block)
{
    static const QRegularExpression uniqueId(QStringLiteral("^\\S+ \\[Unique ID\\]="));
    if (!block.isEmpty())
        block.first().remove(QRegularExpression(QStringLiteral("^Item \\d+=")));
    block.removeIf([](const QString& l) { return uniqueId.match(l).hasMatch(); });
    return block;
}

// The print-project list's entries of one item: its line, then its options, without the number.
QStringList ListedEntries(const QStringList& list, const QString& itemLine)
{
    QStringList out;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (!list.at(i).contains(itemLine))
            continue;
        for (qsizetype k = i + 1; k < list.size() && list.at(k).startsWith(QStringLiteral("    ")); ++k)
            out << list.at(k);
    }
    return out;
}

class ItemPaste : public SampleEditProject
{
protected:
    QMap<int, QStringList> savedBlocks() { return SavedItemBlocks(DecodeCp1252(savedProjectBytes())); }
};

TEST_F(ItemPaste, EveryKindPastesAsAWholeCopy)
{
    const int count = items.ItemCount();
    ASSERT_EQ(count, 17);
    const QMap<int, QStringList> before = savedBlocks();
    ASSERT_EQ(before.size(), count);

    for (int id = 1; id <= count; ++id) {
        TBaseItem* original = items.ItemId(id);
        ASSERT_NE(original, nullptr);
        const TItemTypes kind = original->What();
        const int itemsBefore = items.ItemCount();
        const bool copied = items.CopyItem(id - 1);
        if (kind == OLE) {
            // The one kind that is not copied, and says so.
            EXPECT_FALSE(copied);
            ASSERT_FALSE(prompts.shown.empty());
            EXPECT_EQ(prompts.shown.back().title, QStringLiteral("Sorry"));
            items.PasteItem(); // the clipboard still holds the item copied before it
            EXPECT_EQ(items.ItemCount(), itemsBefore + 1);
            EXPECT_NE(items.GetItem(itemsBefore)->What(), OLE);
            continue;
        }
        ASSERT_TRUE(copied) << "item " << id;
        items.PasteItem();
        ASSERT_EQ(items.ItemCount(), itemsBefore + 1) << "item " << id;
        TBaseItem* pasted = items.GetItem(itemsBefore);
        ASSERT_NE(pasted, nullptr);
        EXPECT_EQ(pasted->What(), kind);
        EXPECT_NE(pasted->UniqueId(), original->UniqueId()) << "item " << id;
        EXPECT_EQ(pasted->PrtPrjOps, original->PrtPrjOps) << "item " << id;

        const QMap<int, QStringList> after = savedBlocks();
        ASSERT_TRUE(after.contains(pasted->Id()));
        EXPECT_EQ(WithoutIdentity(after.value(pasted->Id())).join(u'\n').toStdString(),
                  WithoutIdentity(before.value(id)).join(u'\n').toStdString())
            << "item " << id << " pasted as item " << pasted->Id();
        // The original's block is untouched by the copy.
        EXPECT_EQ(after.value(id), before.value(id)) << "item " << id;

        // Print Project lists the copy with the original's sheets.
        const QStringList list = items.PrtPrjListLines();
        auto lineOf = [](TBaseItem* item) {
            QString l = item->PrjMgrLine();
            while (l.startsWith(QLatin1Char('!')) || l.startsWith(QLatin1Char('?')))
                l.remove(0, 1);
            return l.trimmed();
        };
        EXPECT_EQ(ListedEntries(list, lineOf(pasted)), ListedEntries(list, lineOf(original)))
            << "item " << id;
    }
}

// Cut takes the item out whole: pasted back, it saves the block it had, print choices included.
TEST_F(ItemPaste, CutThenPasteKeepsTheBlock)
{
    const QMap<int, QStringList> before = savedBlocks();
    for (int id : {10, 9, 8}) { // the three connections, each used by no other item
        TBaseItem* item = items.ItemId(id);
        ASSERT_NE(item, nullptr);
        const int printOptions = item->PrtPrjOps;
        ASSERT_NE(printOptions, 0);
        const int count = items.ItemCount();
        items.CutItem(id - 1);
        ASSERT_EQ(items.ItemCount(), count - 1) << "item " << id;
        items.PasteItem();
        ASSERT_EQ(items.ItemCount(), count);
        TBaseItem* pasted = items.GetItem(count - 1);
        EXPECT_EQ(pasted->PrtPrjOps, printOptions) << "item " << id;
        const QMap<int, QStringList> after = savedBlocks();
        EXPECT_EQ(WithoutIdentity(after.value(pasted->Id())).join(u'\n').toStdString(),
                  WithoutIdentity(before.value(id)).join(u'\n').toStdString())
            << "item " << id;
    }
}

} // namespace
