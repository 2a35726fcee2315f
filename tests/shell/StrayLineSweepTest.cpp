// Every line belongs where it stands. A line of an item's block moved after the block's last line
// is read by its own key as it was (the project reads, and saves, as before), or it belongs to no
// entry of the block there (a column load's value after the column's other lines, a text line after
// the page's end line): then it is named in the read's warning and kept where it stood, saved back
// after the item's lines, never joined to another entry. Either way the save read and saved again
// is the same save, and no line read is lost.
// Faults pinned: an "ald [dead]=5" after a column's other lines was taken without a word as the
// dead part of its last load (a live load at face 1), and the save wrote a load block the file did
// not hold; a text line after a page's end line was added to its text; a beam load's header after
// the other loads' lines put the load last, and the save numbered the loads otherwise.
// By default one line of each key of the shipped sample is moved (the first item that has it);
// VANTROSE_READ_SWEEP =all moves every line of every block.
#include "SampleCopies.h"
#include "columns/BaseColumn.h"
#include "core/TextUtils.h"
#include "project/FileKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace vt;
using namespace vt::test;

namespace stray_line_sweep
{

using sample_copies::IsRule;
using sample_copies::SampleLines;

// The lines of a save to compare, in no order: without the lines the save writes of itself.
QStringList Sorted(const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines)
        if (!sample_copies::SaveOwnLine(l))
            out << l;
    out.sort();
    return out;
}

// A line of a block and where its block ends (the index of its last line).
struct BlockLine {
    int at = 0;
    int last = 0;
    int item = 0;
};

std::vector<BlockLine> BlockLines(bool all)
{
    const QStringList& lines = SampleLines();
    static const QRegularExpression header(QStringLiteral("^Item (\\d+)=(.)"));
    std::vector<BlockLine> out;
    std::set<QString> seen;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = header.match(lines.at(i));
        if (!m.hasMatch())
            continue;
        int last = i + 1;
        while (last + 1 < lines.size() && !IsRule(lines.at(last + 1)))
            ++last;
        while (last > i && lines.at(last).isEmpty())
            --last;
        for (int k = i + 1; k < last; ++k) {
            const QString& l = lines.at(k);
            if (l.isEmpty() || l.startsWith(QLatin1Char('{')))
                continue;
            QString kind = WholeFileKey(l).left(l.startsWith(QLatin1Char('"')) ? 1 : 8);
            kind.remove(QRegularExpression(QStringLiteral("[0-9]")));
            if (all || seen.insert(kind).second)
                out.push_back({k, last, m.captured(1).toInt()});
        }
    }
    return out;
}

using StrayLineSweep = sample_copies::SampleCopyTest;

TEST_F(StrayLineSweep, EveryLineMovedAfterItsBlockIsReadAsBeforeOrNamedAndKeptWhereItStood)
{
    const bool all = qgetenv("VANTROSE_READ_SWEEP") == "all";
    const Outcome base = readCopy(SampleLines());
    ASSERT_TRUE(base.read);
    ASSERT_TRUE(base.check.Problem().isEmpty()) << qPrintable(base.check.Problem());
    const std::vector<BlockLine> moved = BlockLines(all);
    ASSERT_GT(moved.size(), all ? 400u : 50u);
    QStringList faults;
    int named = 0, asBefore = 0;
    for (const BlockLine& m : moved) {
        QStringList copy = SampleLines();
        const QString line = copy.takeAt(m.at);
        copy.insert(m.last, line);
        const QString where = QStringLiteral("item %1 \"%2\"").arg(m.item).arg(ShowControlChars(line));
        const Outcome o = readCopy(copy);
        if (!o.read) {
            faults << where + QStringLiteral(": not read");
            continue;
        }
        if (o.check.Problem().isEmpty()) {
            ++asBefore;
            // Read by its own key: the project as before, however the save orders the lines.
            if (Sorted(o.saved) != Sorted(base.saved))
                faults << where + QStringLiteral(": read without a word into another project");
        } else {
            ++named;
            if (!o.saved.contains(line))
                faults << where + QStringLiteral(": not saved where it stood: ") + o.check.Problem();
        }
        const QStringList first = o.saved;
        const Outcome again = readCopy(first);
        if (!again.read || Sorted(again.saved) != Sorted(first))
            faults << where + QStringLiteral(": the save of the save differs from the save");
    }
    EXPECT_GT(named, 3);
    EXPECT_GT(asBefore, 30);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
}

// Column 7 of the sample: a dead load line after its other lines is named and kept, never the
// dead part of its last load; the loads and their total are as before; the save writes it back
// after the column's lines, where it stood.
TEST_F(StrayLineSweep, ALoadLineAfterAColumnsLinesJoinsNoLoad)
{
    const Outcome base = readCopy(SampleLines());
    ASSERT_TRUE(base.read);
    auto* column = dynamic_cast<TBaseStanchion*>(items.ItemId(7));
    ASSERT_NE(column, nullptr);
    const double total = column->TotLoadUnf();
    QStringList copy = SampleLines();
    const qsizetype recalc = copy.indexOf(QStringLiteral("ac [recalc now]"));
    ASSERT_GT(recalc, 0);
    copy.insert(recalc + 1, QStringLiteral("ald [dead]=5"));
    const Outcome o = readCopy(copy);
    ASSERT_TRUE(o.read);
    EXPECT_TRUE(o.check.Problem().contains(QStringLiteral("item 7 \"ald [dead]=5\"")))
        << qPrintable(o.check.Problem());
    column = dynamic_cast<TBaseStanchion*>(items.ItemId(7));
    ASSERT_NE(column, nullptr);
    EXPECT_DOUBLE_EQ(column->TotLoadUnf(), total);
    const qsizetype at = o.saved.indexOf(QStringLiteral("ald [dead]=5"));
    ASSERT_GT(at, 0);
    EXPECT_EQ(o.saved.at(at - 1), QStringLiteral("ac [recalc now]"));
    EXPECT_EQ(o.saved.count(QStringLiteral("ald [dead]=5")), 1);
}

// A project line of the current form holds its value after an "=": one without it is named and
// kept as read (the note's text "j/No equals" was saved as "j/=", lost without a word).
TEST_F(StrayLineSweep, AProjectLineWithoutItsEqualsIsNamedAndSavedAsRead)
{
    // A note line added after the QA line; the project's started line in place of the sample's own.
    for (const QString& line :
         {QStringLiteral("j/No equals"), QStringLiteral("\u00E0  project started 1 Mar 2026")}) {
        SCOPED_TRACE(qPrintable(line));
        QStringList copy = SampleLines();
        if (line.startsWith(QChar(0x00E0))) {
            const auto at = std::find_if(copy.begin(), copy.end(),
                                         [](const QString& l) { return l.startsWith(QChar(0x00E0)); });
            ASSERT_NE(at, copy.end());
            *at = line;
        } else {
            const qsizetype at = copy.indexOf(QStringLiteral("jqa [QA file]=N"));
            ASSERT_GT(at, 0);
            copy.insert(at + 1, line);
        }
        const Outcome o = readCopy(copy);
        ASSERT_TRUE(o.read);
        EXPECT_TRUE(o.check.Problem().contains(QStringLiteral("it holds no \"=\"")))
            << qPrintable(o.check.Problem());
        EXPECT_TRUE(o.saved.contains(line));
        EXPECT_FALSE(o.saved.contains(QStringLiteral("j/=")));
        const Outcome again = readCopy(o.saved);
        EXPECT_EQ(Sorted(again.saved), Sorted(o.saved));
    }
}

} // namespace stray_line_sweep
