// A ";" inside a value of a project file of the current form. The writer writes one only between
// a connection's "fs" and its "ff"; anywhere else the ";" is the value's own: a key that takes
// text reads it whole, any other key refuses the whole line by name (the read warning, exit 3)
// and the save writes it back as read. Nothing after the ";" is ever read as another line.
// The sweep takes every valued line of every item of the shipped sample (every kind of item the
// program has) and puts "; <another key of its block>=7" after its value.
#include "SampleCopies.h"
#include "fakes/ShippedSample.h"
#include "loads/Beam.h"
#include "project/FileKeys.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

using namespace vt;
using namespace vt::test;

namespace semicolon_in_value
{

using sample_copies::IsRule;
using sample_copies::Joined;
using sample_copies::SampleLines;
using sample_copies::SaveOwnLine;

// The lines of a save to compare, in order: without the lines the save writes of itself, the item
// headers (written from the items' locations) and the own weight's value (worked out from the
// beam's section). The own weight's header, description and positions are compared.
QStringList WithoutOwnLines(const QStringList& lines)
{
    QStringList out;
    QString ownWeight; // "ld1": the own-weight load's lines
    for (const QString& l : lines) {
        const bool ownWeightValue = sample_copies::OwnWeightValueLine(l, ownWeight);
        if (SaveOwnLine(l) || l.startsWith(QStringLiteral("Item ")) || ownWeightValue)
            continue;
        out << l;
    }
    return out;
}

// The same, in no order: a refused value may change which lines follow from it, never lose one.
QStringList SortedLines(const QStringList& lines)
{
    QStringList out = WithoutOwnLines(lines);
    out.sort();
    return out;
}

// A valued line of an item's block, with a line of another key of the same block.
struct ValuedLine {
    int at = 0;   // index in the sample's lines
    int item = 0; // its item
    QString sibling;
};

std::vector<ValuedLine> ValuedLines()
{
    const QStringList& lines = SampleLines();
    static const QRegularExpression header(QStringLiteral("^Item (\\d+)="));
    std::vector<ValuedLine> out;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = header.match(lines.at(i));
        if (!m.hasMatch())
            continue;
        int end = i + 1;
        while (end < lines.size() && !IsRule(lines.at(end)))
            ++end;
        std::vector<int> valued;
        for (int k = i + 1; k < end; ++k)
            if (const QString& l = lines.at(k);
                !l.startsWith(QLatin1Char('{')) && l.contains(QLatin1Char('=')))
                valued.push_back(k);
        for (std::size_t v = 0; v < valued.size(); ++v) {
            const QString key = WholeFileKey(lines.at(valued[v]));
            // The next valued line of another key, round the block.
            QString sibling;
            for (std::size_t s = 1; s < valued.size() && sibling.isEmpty(); ++s) {
                const QString other = WholeFileKey(lines.at(valued[(v + s) % valued.size()]));
                if (other != key)
                    sibling = other + QStringLiteral(" [x]=7");
            }
            if (sibling.isEmpty())
                sibling = QStringLiteral("zz [x]=7");
            out.push_back({valued[v], m.captured(1).toInt(), sibling});
        }
    }
    return out;
}

class SemicolonInValue : public sample_copies::SampleCopyTest
{
protected:
    // Its lines read, its items not refreshed.
    Outcome readCopy(const QStringList& lines) { return SampleCopyTest::readCopy(lines, false); }
};

// The save's line of the item's block that reads the sample's line `at` of `item`: the line equal
// to it after the item's header that is as many such lines on as the sample's (two loads of a
// column may have the same name or position).
qsizetype SavedLineOf(const QStringList& saved, int item, int at)
{
    const QString& line = SampleLines().at(at);
    const QRegularExpression header(QStringLiteral("Item %1=.*").arg(item));
    int nth = 0;
    for (qsizetype k = SampleLines().indexOf(header); k >= 0 && k < at; ++k)
        nth += SampleLines().at(k) == line ? 1 : 0;
    qsizetype found = saved.indexOf(header);
    for (int n = 0; found >= 0 && n <= nth; ++n)
        found = saved.indexOf(line, found + 1);
    return found;
}

TEST_F(SemicolonInValue, EveryValuedLineOfEveryKindIsReadWholeOrRefusedByNameAndSavedAsRead)
{
    const Outcome base = readCopy(SampleLines());
    ASSERT_TRUE(base.read);
    ASSERT_TRUE(base.check.Problem().isEmpty()) << qPrintable(base.check.Problem());
    const std::vector<ValuedLine> valued = ValuedLines();
    // What each line's key is to its item (its value free text or not), from the sample as read.
    std::vector<bool> textKey;
    for (const ValuedLine& v : valued) {
        TBaseItem* item = items.ItemId(v.item);
        ASSERT_NE(item, nullptr);
        textKey.push_back(item->FileKeyOf(SampleLines().at(v.at)).text);
    }
    ASSERT_GT(valued.size(), 200u);
    int refused = 0, whole = 0;
    QStringList faults;
    for (std::size_t n = 0; n < valued.size(); ++n) {
        const ValuedLine& v = valued[n];
        const QString& line = SampleLines().at(v.at);
        const QString changed = line + QStringLiteral("; ") + v.sibling;
        QStringList copy = SampleLines();
        copy[v.at] = changed;
        const Outcome o = readCopy(copy);
        const QString where = QStringLiteral("item %1 \"%2\"").arg(v.item).arg(changed);
        if (!o.read) {
            faults << where + QStringLiteral(": not read");
            continue;
        }
        // The key the value belongs to: the line's own, or the key the writer joins to it ("ff"
        // after "fs ...;").
        const qsizetype joined = line.indexOf(QLatin1Char(';'));
        const QString key = WholeFileKey(joined < 0 ? line : line.mid(joined + 1).trimmed());
        QStringList expected = base.saved;
        const qsizetype at = SavedLineOf(expected, v.item, v.at);
        if (at < 0) {
            faults << where + QStringLiteral(": the sample's save has no such line");
            continue;
        }
        if (textKey[n] && joined < 0) {
            ++whole;
            // Read whole, the text may now be longer than its field takes: then it alone is named,
            // by its key and its length, and kept whole (a note line's or a description's length
            // is the editor's too). Any other warning is a fault.
            const QString head = QStringLiteral("item %1 \"%2\" ").arg(v.item).arg(key);
            ProjectReadCheck others = o.check;
            others.textsKept.removeIf([&](const QString& e) {
                return e.startsWith(head) && e.contains(QStringLiteral("is longer than"));
            });
            if (!others.Problem().isEmpty())
                faults << where + QStringLiteral(": a text read with a warning: ") + o.check.Problem();
            // The text is saved with its ";" as the writer stores it in a text.
            QString stored = changed;
            const qsizetype eq = stored.indexOf(QLatin1Char('='));
            stored = stored.left(eq + 1) + stored.mid(eq + 1).replace(QLatin1Char(';'), QLatin1Char('`'));
            const QStringList saved = WithoutOwnLines(o.saved);
            expected[at] = changed;
            const QStringList asTyped = WithoutOwnLines(expected);
            expected[at] = stored;
            const QStringList escaped = WithoutOwnLines(expected);
            // A text page's line without its closing quote is saved with one.
            expected[at] = changed + QLatin1Char('"');
            if (saved != asTyped && saved != escaped &&
                !(changed.startsWith(QLatin1Char('"')) && saved == WithoutOwnLines(expected))) {
                QString diff;
                for (qsizetype i = 0; i < std::max(saved.size(), asTyped.size()) && diff.isEmpty(); ++i)
                    if (i >= saved.size() || i >= asTyped.size() || saved.at(i) != asTyped.at(i))
                        diff = QStringLiteral(" (saved \"%1\" for \"%2\")")
                                   .arg(i < saved.size() ? saved.at(i) : QString(),
                                        i < asTyped.size() ? asTyped.at(i) : QString());
                faults << where + QStringLiteral(": the text's save differs from the file") + diff;
            }
            continue;
        }
        ++refused;
        const QString head = QStringLiteral("item %1 \"%2\" ").arg(v.item).arg(key);
        const bool named = std::any_of(o.check.refused.begin(), o.check.refused.end(), [&](const QString& e) {
            return e.startsWith(head) && e.contains(QStringLiteral("holds a \";\""));
        });
        if (!named)
            faults << where + QStringLiteral(": not refused by name (") +
                          o.check.refused.join(QStringLiteral("; ")) + QLatin1Char(')');
        if (o.check.Problem().isEmpty())
            faults << where + QStringLiteral(": read without a warning");
        expected[at] = changed;
        // A value that decides which lines its item writes (a bearing's or a splice's type, a
        // column load's value or position) refused: the item writes the block's lines as read,
        // none lost and none of its own added.
        if (SortedLines(o.saved) != SortedLines(expected)) {
            const QStringList a = SortedLines(o.saved), b = SortedLines(expected);
            QString diff;
            for (qsizetype i = 0; i < std::max(a.size(), b.size()) && diff.isEmpty(); ++i)
                if (i >= a.size() || i >= b.size() || a.at(i) != b.at(i))
                    diff = QStringLiteral(" (saved \"%1\" for \"%2\")")
                               .arg(i < a.size() ? a.at(i) : QString(), i < b.size() ? b.at(i) : QString());
            faults << where + QStringLiteral(": the save is not the file as read") + diff;
        }
    }
    EXPECT_GT(refused, 150);
    EXPECT_GT(whole, 5);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << valued.size() << ":\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
}

// The cases worked by hand: the value after the ";" never reaches the item, the item is not
// designed with the line's default, and the report tool names the line and exits with 3.
TEST_F(SemicolonInValue, HandCasesAreRefusedAndTheItemIsNotDesigned)
{
    struct Case {
        int item;
        const char* from;
        const char* to;
        const char* key;
    };
    const Case cases[] = {
        // Beam 5: a third restraint at 5 m would cut the 4-6 m segment (Mb 59.58 kNm to 70.9 kNm).
        {5, "bd [destabilising]=N", "bd [destabilising]=N; bi3[restraint 3]=5", "bd"},
        // Column 7: a length above of 1 m would design a lighter column.
        {7, "alb [length]=3.600", "alb [length]=3.600; ala [x]=1", "alb"},
        // A number cut by the ";": never read as 2 m.
        {5, "bi1[restraint 1]=2", "bi1[restraint 1]=2;5", "bi1"},
        // A load cut by the ";": never read as 12 kN/m.
        {4, "ld2w1 [load]=12", "ld2w1 [load]=12;5", "ld2w1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        QStringList copy = SampleLines();
        const QRegularExpression header(QStringLiteral("Item %1=.*").arg(c.item));
        const qsizetype head = copy.indexOf(header);
        ASSERT_GE(head, 0);
        const qsizetype at = copy.indexOf(QString::fromLatin1(c.from), head);
        ASSERT_GT(at, head);
        copy[at] = QString::fromLatin1(c.to);
        const QString path = readText(copy.join(QStringLiteral("\r\n")));
        ASSERT_FALSE(path.isEmpty());
        const QString problem = LastProjectReadCheck().Problem();
        EXPECT_TRUE(problem.contains(QStringLiteral("item %1 \"%2\"").arg(c.item).arg(c.key)))
            << qPrintable(problem);
        // Not designed: its sheet names the value as read.
        TBaseItem* item = items.ItemId(c.item);
        ASSERT_NE(item, nullptr);
        auto* beam = dynamic_cast<TBeam*>(item);
        const QString caption =
            beam && beam->What() == whStlBeam ? beam->StlBeam()->GetCaption() : item->GetCaption();
        EXPECT_TRUE(caption.startsWith(QStringLiteral("!!! "))) << qPrintable(caption);
        QStringList saved;
        items.AddSaveLines(saved);
        EXPECT_TRUE(saved.contains(QString::fromLatin1(c.to)));
        EXPECT_EQ(saved.count(QString::fromLatin1(c.from)), copy.count(QString::fromLatin1(c.from)));
        // The report tool: the line named, exit 3, and its save writes the line as read.
        const QString out = dir.filePath(QStringLiteral("saved.vt7"));
        const ReportToolRun run = RunReportTool(
            {path, QStringLiteral("--item"), QString::number(c.item), QStringLiteral("--save"), out});
        EXPECT_EQ(run.exitCode, 3);
        EXPECT_TRUE(QString::fromLocal8Bit(run.err).contains(QStringLiteral("\"%1\"").arg(c.key)))
            << run.err.constData();
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(
            DecodeCp1252(f.readAll()).split(QStringLiteral("\r\n")).contains(QString::fromLatin1(c.to)));
    }
}

// The writer's own ";" (a connection's supporting item and what it is connected to) still splits
// its line, and both values are read.
TEST_F(SemicolonInValue, TheWritersOwnSemicolonSplitsItsLine)
{
    const QString path = readText(SampleLines().join(QStringLiteral("\r\n")));
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(LastProjectReadCheck().Problem().isEmpty()) << qPrintable(LastProjectReadCheck().Problem());
    QStringList saved;
    items.AddSaveLines(saved);
    for (const QString& l : SampleLines()) {
        if (l.startsWith(QStringLiteral("fs "))) {
            EXPECT_TRUE(saved.contains(l)) << qPrintable(l);
        }
    }
}

// A line of the project's in an item's block is named and kept with that item, never read as the
// project's; a project line missing from the file is named.
TEST_F(SemicolonInValue, ProjectLinesAreReadOnlyInTheProjectsOwnBlock)
{
    struct Case {
        const char* line; // put at the end of the item's block
        int item;
        bool removeOwn; // the project's own line of the key removed
    };
    const Case cases[] = {
        {"jt1 [Site address]=Moved", 17, true},
        {"jt1 [Site address]=Moved", 17, false},
        {"jid [ProjectId]=VT-20000101-00001", 4, false},
        {"jqa [QA file]=Y", 9, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        QStringList copy = SampleLines();
        const QString line = QString::fromLatin1(c.line);
        const QString key = WholeFileKey(line);
        if (c.removeOwn)
            copy.removeAt(copy.indexOf(QRegularExpression(QStringLiteral("%1 .*").arg(key))));
        qsizetype end = copy.indexOf(QRegularExpression(QStringLiteral("Item %1=.*").arg(c.item)));
        ASSERT_GE(end, 0);
        while (end + 1 < copy.size() && !IsRule(copy.at(end + 1)) &&
               !copy.at(end + 1).startsWith(QLatin1Char('{')))
            ++end;
        copy.insert(end + 1, line);
        const QString path = readText(Joined(copy, c.removeOwn ? 0 : 1));
        ASSERT_FALSE(path.isEmpty());
        const ProjectReadCheck& check = LastProjectReadCheck();
        EXPECT_TRUE(std::any_of(check.unread.begin(), check.unread.end(), [&](const QString& u) {
            return u.startsWith(QStringLiteral("item %1 \"%2\"").arg(c.item).arg(line)) &&
                   u.contains(QStringLiteral("a line of the project's, in an item's block"));
        })) << qPrintable(check.unread.join(QLatin1Char('\n')));
        EXPECT_EQ(check.missing.contains(QStringLiteral("the project's \"%1\"").arg(key)), c.removeOwn)
            << qPrintable(check.missing.join(QLatin1Char('\n')));
        // The project keeps its own value (none, where its line is missing).
        if (key == QStringLiteral("jt1")) {
            EXPECT_NE(PRJInfo().Field[1], QStringLiteral("Moved"));
        }
        if (key == QStringLiteral("jqa")) {
            EXPECT_FALSE(PRJInfo().MakeQAFile);
        }
        // Saved with the item whose block held it.
        QStringList saved;
        items.AddSaveLines(saved);
        const qsizetype head = saved.indexOf(QRegularExpression(QStringLiteral("Item %1=.*").arg(c.item)));
        const qsizetype kept = saved.indexOf(line);
        EXPECT_GT(kept, head);
        EXPECT_GE(head, 0);
    }
}

// Every line of the project's the writer writes, deleted, is named with what the project takes.
TEST_F(SemicolonInValue, EveryProjectLineMissingIsNamed)
{
    for (const char* key : {"jt1", "jt2", "jt3", "jt4", "jid", "js", "jl", "jqa"}) {
        SCOPED_TRACE(key);
        QStringList copy = SampleLines();
        const qsizetype at =
            copy.indexOf(QRegularExpression(QStringLiteral("%1 .*").arg(QLatin1String(key))));
        ASSERT_GE(at, 0);
        copy.removeAt(at);
        ASSERT_FALSE(readText(Joined(copy, -1)).isEmpty());
        const ProjectReadCheck& check = LastProjectReadCheck();
        EXPECT_EQ(check.missing, QStringList{QStringLiteral("the project's \"%1\"").arg(QLatin1String(key))});
        EXPECT_FALSE(check.Problem().isEmpty());
    }
    // The embedded document's description too.
    QStringList copy = SampleLines();
    copy.removeAt(copy.indexOf(QRegularExpression(QStringLiteral("xj .*"))));
    ASSERT_FALSE(readText(Joined(copy, -1)).isEmpty());
    EXPECT_EQ(LastProjectReadCheck().missing, QStringList{QStringLiteral("item 17 \"xj\"")});
}

} // namespace semicolon_in_value

namespace semicolon_in_value
{

// A block copied whole keeps the unique id of the item it was copied from: the read says that the
// save gives the copy a new one.
TEST_F(SemicolonInValue, ACopiedUniqueIdIsNamed)
{
    QStringList copy = SampleLines();
    const qsizetype at = copy.indexOf(QStringLiteral("x# [Unique ID]=2017"));
    ASSERT_GE(at, 0);
    copy[at] = QStringLiteral("x# [Unique ID]=2016");
    ASSERT_FALSE(readText(copy.join(QStringLiteral("\r\n"))).isEmpty());
    const QString problem = LastProjectReadCheck().Problem();
    EXPECT_TRUE(problem.contains(QStringLiteral("item 17 holds the unique id 2016 of item 16")))
        << qPrintable(problem);
}

} // namespace semicolon_in_value

namespace semicolon_in_value
{

// Read and saved by the report tool: a ";" in a note on a bearing of no type, in a column load's
// name, and in a value that decides other lines of its block (a bearing's or a beam splice's type,
// a column load's value or position). The save is the file byte for byte, apart from the lines a
// save writes of itself; a refused value exits with 3, a text with 0.
TEST_F(SemicolonInValue, TheReportToolSavesEachDecidingValueAndTextAsRead)
{
    // Each copy's item, the line as shipped and as changed; the texts first (read whole, exit 0).
    const std::vector<std::tuple<int, const char*, const char*>> copies = {
        {4, "bb1/=", "bb1/=Other; bb1t [x]=1"},
        {7, "aln [load name]=From above", "aln [load name]=From above; all [x]=7"},
        {7, "alp [position]=A", "alp [position]=A; alb [x]=7"},
        // (A later load's position: the load keeps its place among the others.)
        {7, "alp [position]=1", "alp [position]=1; alb [x]=7"},
        {7, "all [live]=90", "all [live]=90; alo [x]=7"},
        {7, "ald [dead]=#1R1D", "ald [dead]=#1R1D; alp [x]=7"},
        {7, "alo [offset]=100", "alo [offset]=100; alp [x]=7"},
        {6, "bb2t [bearing type]=3", "bb2t [bearing type]=3; bb2m [x]=7"},
        {16, "ct [Type]=End plate", "ct [Type]=End plate; cx1 [x]=7"},
    };
    const auto own = [](const QString& l) {
        return l.startsWith(QChar(0xA1)) || l.startsWith(QChar(0xE1)) || l.startsWith(QLatin1Char('{')) ||
               l.startsWith(QStringLiteral("- END OF FILE"));
    };
    const QString sample = SampleLines().join(QStringLiteral("\r\n"));
    for (std::size_t n = 0; n < copies.size(); ++n) {
        const auto& [item, from, to] = copies[n];
        SCOPED_TRACE(to);
        const bool text = n < 2;
        const QString changed = QString::fromLatin1(to);
        const QString path = dir.filePath(QStringLiteral("case.vt7"));
        ASSERT_TRUE(WriteProjectText(path, WithItemLine(sample, item, QString::fromLatin1(from), changed)));
        const QString out = dir.filePath(QStringLiteral("saved.vt7"));
        QFile::remove(out);
        const ReportToolRun run = RunReportTool({path, QStringLiteral("--save"), out});
        EXPECT_EQ(run.exitCode, text ? 0 : 3) << run.err.constData();
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList saved = DecodeCp1252(f.readAll()).split(QStringLiteral("\r\n"));
        // A text's ";" is stored as the writer stores it (a note gains the notes' heading).
        const qsizetype eq = changed.indexOf(QLatin1Char('='));
        const QString stored =
            text ? changed.left(eq + 1) + changed.mid(eq + 1).replace(QLatin1Char(';'), QLatin1Char('`'))
                 : changed;
        QStringList expected =
            WithItemLine(sample, item, QString::fromLatin1(from), stored).split(QStringLiteral("\r\n"));
        saved.erase(std::remove_if(saved.begin(), saved.end(), own), saved.end());
        expected.erase(std::remove_if(expected.begin(), expected.end(), own), expected.end());
        EXPECT_EQ(saved.join(QLatin1Char('\n')).toStdString(),
                  expected.join(QLatin1Char('\n')).toStdString());
    }
}

} // namespace semicolon_in_value
