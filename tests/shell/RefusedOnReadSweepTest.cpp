// A value refused on reading is never designed with, on every path, and the save writes back the
// bytes it read. The sweep takes the valued lines of every item of the shipped sample (every kind of
// item the program has) and gives each a mark ("12?") and a byte Windows-1252 does not define
// (0x81): a value is refused by name, its item is not designed (or, where the value takes no part
// in the design, designs as before), the items taking its reactions are not designed either, and
// the save, read and saved again, is the same save with the line as read byte for byte; a text is
// read whole, the byte named in the read's warning, and saved back byte for byte.
// Faults pinned: a beam load "ld2w1 [load]=12?" was refused in the warning yet designed with 12
// (beam 4 printed OK and connections 8 and 10 took its reaction); a load "3" + 0x81 was saved as
// "3?", which read back was designed; a text holding 0x81 was read as U+FFFD with no word and
// saved "?".
// By default one line of each key is swept (the first item that has it); VANTROSE_READ_SWEEP=all sweeps every
// valued line.
#include "SampleCopies.h"
#include "core/TextUtils.h"
#include "loads/Beam.h"
#include "project/CalcItem.h"
#include "project/FileKeys.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <set>

using namespace vt;
using namespace vt::test;

namespace refused_on_read_sweep
{

using sample_copies::IsRule;
using sample_copies::SampleLines;

// The lines of a save to compare: without the lines the save writes of itself.
QStringList Compared(const QStringList& lines)
{
    QStringList out;
    for (const QString& l : lines)
        if (!sample_copies::SaveOwnLine(l))
            out << l;
    return out;
}

// A line without its labels ("fs=0; ff=Beam web"): a label is a reminder for the file's reader,
// which the writer chooses by the value (a refused value's line may come back with another).
QString WithoutLabels(QString line)
{
    static const QRegularExpression label(QStringLiteral("\\s*\\[[^\\]=]*\\]"));
    return line.remove(label);
}

// A valued line of an item's block.
struct ValuedLine {
    int at = 0;   // index in the sample's lines
    int item = 0; // its item
};

// The key of a line with its numbers taken out ("ld2w1" and "ld3w1" are one key).
QString KeyKind(const QString& line)
{
    QString k = WholeFileKey(line);
    k.remove(QRegularExpression(QStringLiteral("[0-9]")));
    return k;
}

std::vector<ValuedLine> ValuedLines(bool all)
{
    const QStringList& lines = SampleLines();
    static const QRegularExpression header(QStringLiteral("^Item (\\d+)=(.)"));
    std::vector<ValuedLine> out;
    std::set<QString> seen; // keys swept
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = header.match(lines.at(i));
        if (!m.hasMatch())
            continue;
        for (int k = i + 1; k < lines.size() && !IsRule(lines.at(k)); ++k) {
            const QString& l = lines.at(k);
            if (l.startsWith(QLatin1Char('{')) || !l.contains(QLatin1Char('=')))
                continue;
            if (all || seen.insert(KeyKind(l)).second)
                out.push_back({k, m.captured(1).toInt()});
        }
    }
    return out;
}

class RefusedOnReadSweep : public sample_copies::SampleCopyTest
{
protected:
    // The item's caption as its sheet heads it ("!!! " in front: not designed, or failing).
    QString caption(int id)
    {
        TBaseItem* item = items.ItemId(id);
        if (!item)
            return {};
        auto* beam = dynamic_cast<TBeam*>(item);
        return beam && beam->What() == whStlBeam ? beam->StlBeam()->GetCaption() : item->GetCaption();
    }
    bool designed(int id) { return !caption(id).startsWith(QStringLiteral("!!! ")); }
    QStringList qaLines(int id)
    {
        QStringList ts;
        if (TBaseItem* item = items.ItemId(id))
            item->AddQALines(ts);
        return ts;
    }
};

TEST_F(RefusedOnReadSweep, AValueRefusedIsNeverDesignedWithAndEveryLineIsSavedAsRead)
{
    const bool all = qgetenv("VANTROSE_READ_SWEEP") == "all";
    const Outcome base = readCopy(SampleLines());
    ASSERT_TRUE(base.read);
    ASSERT_TRUE(base.check.Problem().isEmpty()) << qPrintable(base.check.Problem());
    const std::vector<ValuedLine> valued = ValuedLines(all);
    ASSERT_GT(valued.size(), all ? 300u : 50u);
    // Each item as the sample designs it: designed or not, its QA lines, and what it takes from.
    std::map<int, bool> baseDesigned;
    std::map<int, QStringList> baseQa;
    std::map<int, bool> textKey; // by the line's index
    for (int id = 1; id <= items.ItemCount(); ++id) {
        baseDesigned[id] = designed(id);
        baseQa[id] = qaLines(id);
    }
    for (const ValuedLine& v : valued)
        textKey[v.at] = items.ItemId(v.item)->FileKeyOf(SampleLines().at(v.at)).text;

    QStringList faults;
    int refused = 0, texts = 0;
    for (const ValuedLine& v : valued) {
        for (const QChar mark : {QChar(u'?'), QChar(0x81)}) {
            const QString line = SampleLines().at(v.at) + mark;
            const QString where = QStringLiteral("item %1 \"%2\"").arg(v.item).arg(ShowControlChars(line));
            QStringList copy = SampleLines();
            copy[v.at] = line;
            const Outcome o = readCopy(copy);
            if (!o.read) {
                faults << where + QStringLiteral(": not read");
                continue;
            }
            const QString head = QStringLiteral("item %1 ").arg(v.item);
            const auto names = [&](const QStringList& list) {
                return std::any_of(list.begin(), list.end(),
                                   [&](const QString& e) { return e.startsWith(head); });
            };
            // A line the program writes from another item's values (a connection's beam section
            // and load where a member item gives them) is its work, not read: it takes no part in
            // the design and the save writes it again, the save as the sample's.
            if (o.check.Problem().isEmpty() && Compared(o.saved) == Compared(base.saved))
                continue;
            // A text page's line marked after its closing quote reads with the mark inside the
            // text, and is saved with a closing quote of its own.
            const bool savedAsRead =
                std::any_of(o.saved.begin(), o.saved.end(),
                            [&](const QString& l) { return WithoutLabels(l) == WithoutLabels(line); }) ||
                (line.startsWith(QLatin1Char('"')) && o.saved.contains(line + QLatin1Char('"')));
            if (!savedAsRead)
                faults << where + QStringLiteral(": not saved as read");
            if (textKey[v.at]) {
                ++texts;
                if (mark.unicode() == 0x81 && !names(o.check.foreignBytes))
                    faults << where + QStringLiteral(": the byte is not named");
                if (mark.unicode() == u'?' && !o.check.refused.isEmpty())
                    faults << where + QStringLiteral(": a text refused: ") +
                                  o.check.refused.join(QLatin1Char(';'));
            } else {
                ++refused;
                // (A value a part of its item alone depends on, such as a bearing's masonry code,
                // leaves that part not designed.)
                if (!names(o.check.refused) && !names(o.check.refusedParts) && !names(o.check.unread))
                    faults << where + QStringLiteral(": not refused by name: ") + o.check.Problem();
                // Not designed; or designed as before where the value takes no part in the design
                // (a page designs nothing).
                const TItemTypes kind = items.ItemId(v.item)->What();
                const bool page = kind == PTP || kind == UTP || kind == OLE;
                if (!page && baseDesigned[v.item] && designed(v.item) && qaLines(v.item) != baseQa[v.item])
                    faults << where + QStringLiteral(": designed with the value refused");
                // The items taking its reactions (or its section) say they cannot.
                if (!designed(v.item))
                    for (int id = v.item + 1; id <= items.ItemCount(); ++id)
                        if (items.ItemId(id)->UsesId(v.item) && designed(id))
                            faults << where + QStringLiteral(": item %1 designed with its reactions").arg(id);
            }
            // The save read and saved again is the same save.
            const QStringList first = o.saved;
            const Outcome again = readCopy(first);
            if (!again.read || Compared(again.saved) != Compared(first))
                faults << where + QStringLiteral(": the save of the save differs from the save");
        }
    }
    EXPECT_GT(refused, 30);
    EXPECT_GT(texts, 5);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
}

// Marked values and foreign bytes worked by hand on the sample.
TEST_F(RefusedOnReadSweep, HandCases)
{
    const auto replaced = [](const QString& from, const QString& to) {
        QStringList copy = SampleLines();
        const qsizetype at = copy.indexOf(from);
        EXPECT_GE(at, 0) << qPrintable(from);
        if (at >= 0)
            copy[at] = to;
        return copy;
    };
    // Beam 4's dead load marked: not designed, and neither are the connections on its reactions.
    Outcome o = readCopy(replaced(QStringLiteral("ld2w1 [load]=12"), QStringLiteral("ld2w1 [load]=12?")));
    ASSERT_TRUE(o.read);
    EXPECT_TRUE(o.check.Problem().contains(QStringLiteral("item 4 \"load 2\" \"12?\"")));
    EXPECT_FALSE(designed(4)) << qPrintable(caption(4));
    EXPECT_FALSE(designed(8)) << qPrintable(caption(8));
    EXPECT_FALSE(designed(10)) << qPrintable(caption(10));
    EXPECT_TRUE(o.saved.contains(QStringLiteral("ld2w1 [load]=12?")));

    // A load holding 0x81: refused, saved as read (never "3?"), and so refused again.
    const QString foreign = QStringLiteral("ld2w1 [load]=3") + QChar(0x81);
    o = readCopy(replaced(QStringLiteral("ld2w1 [load]=3"), foreign));
    ASSERT_TRUE(o.read);
    EXPECT_FALSE(designed(2));
    EXPECT_TRUE(o.saved.contains(foreign));
    EXPECT_FALSE(o.saved.contains(QStringLiteral("ld2w1 [load]=3?")));
    const QStringList first = o.saved;
    o = readCopy(first);
    EXPECT_FALSE(designed(2));
    EXPECT_EQ(Compared(o.saved), Compared(first));

    // A location holding 0x81: named, shown by its code, saved byte for byte.
    const QString location =
        QStringLiteral("lj [location]=Grid B") + QChar(0x81) + QStringLiteral(" balcony");
    o = readCopy(replaced(QStringLiteral("lj [location]=Grid B balcony"), location));
    ASSERT_TRUE(o.read);
    EXPECT_TRUE(o.check.Problem().contains(
        QStringLiteral("item 2 \"lj\" \"Grid B#129 balcony\": holds the byte 0x81, which Windows-1252 does "
                       "not define")))
        << qPrintable(o.check.Problem());
    EXPECT_TRUE(designed(2));
    EXPECT_TRUE(o.saved.contains(location));
    // The report tool writes the bytes as read.
    const QString path = dir.filePath(QStringLiteral("case.vt7"));
    const QString out = dir.filePath(QStringLiteral("saved.vt7"));
    ASSERT_TRUE(WriteProjectText(
        path,
        replaced(QStringLiteral("lj [location]=Grid B balcony"), location).join(QStringLiteral("\r\n"))));
    const ReportToolRun run =
        RunReportTool({path, QStringLiteral("--item"), QStringLiteral("2"), QStringLiteral("--save"), out});
    EXPECT_EQ(run.exitCode, 3) << run.err.constData();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("lj [location]=Grid B\x81 balcony"));
}

} // namespace refused_on_read_sweep
