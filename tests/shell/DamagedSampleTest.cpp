// Damaged copies of the shipped sample: each valued line of an item deleted (the file's counts
// made to agree), each such line commented out with "#" and each prefixed with "-", each moved to
// the start and to the end of its item's block. Every copy either reads as the sample (its save
// gives the sample's lines) or is named when it is read (a notice, or the read warning); and its
// save keeps every line that was read. The default run takes a spread of the lines; with
// VANTROSE_DAMAGED_SWEEP=all every line is taken.
#include "SampleCopies.h"
#include "core/NumberLocale.h"
#include "core/PlainText.h"
#include "fakes/ShippedSample.h"
#include "loads/Beam.h"
#include "platform/Cp1252.h"
#include "project/FileKeys.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>

using namespace vt;
using namespace vt::test;

namespace
{

using sample_copies::IsRule;
using sample_copies::Joined;
using sample_copies::LoadNumberOf;
using sample_copies::OwnWeightValueLine;
using sample_copies::SampleLines;
using sample_copies::SaveOwnLine;

// A line's place in an item's block: the item and the block's first and last line (the header
// and the line before the rule that follows it).
struct BlockLine {
    int at = 0; // index in the sample's lines
    int item = 0;
    int first = 0, last = 0;
};

// The lines of the items' blocks that `take` keeps (never the item header), each with its item
// and block.
template <typename Take> std::vector<BlockLine> BlockLinesWhere(Take take)
{
    const QStringList& lines = SampleLines();
    std::vector<BlockLine> out;
    static const QRegularExpression header(QStringLiteral("^Item (\\d+)="));
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = header.match(lines.at(i));
        if (!m.hasMatch())
            continue;
        int end = i + 1;
        while (end < lines.size() && !IsRule(lines.at(end)))
            ++end;
        for (int k = i + 1; k < end; ++k)
            if (const QString& l = lines.at(k); !l.isEmpty() && !l.startsWith(QLatin1Char('{')) && take(l))
                out.push_back({k, m.captured(1).toInt(), i, end - 1});
    }
    return out;
}

// The valued lines of the items' blocks: every line with a "=" that is not the item header and
// not a comment.
std::vector<BlockLine> ValuedLines()
{
    return BlockLinesWhere([](const QString& l) { return l.contains(QLatin1Char('=')); });
}

class DamagedSample : public sample_copies::SampleCopyTest
{
protected:
    struct Outcome {
        bool read = false;
        QStringList told;  // what the read said: the prompts shown and the read warning
        QStringList saved; // the project as a save writes it
    };

    Outcome readCopy(const QString& text)
    {
        Outcome o;
        prompts.shown.clear();
        o.read = !readText(text).isEmpty();
        for (const auto& s : prompts.shown)
            o.told << s.title + QStringLiteral(": ") + s.text + QLatin1Char(' ') + s.expandedText;
        if (const QString p = LastProjectReadCheck().Problem(); !p.isEmpty())
            o.told << p;
        if (o.read)
            items.AddSaveLines(o.saved);
        return o;
    }

    // Every line of the copy that was read is in its save (as often as it was in the copy).
    static QStringList LostLines(const QString& text, const QStringList& saved)
    {
        std::map<QString, int> have;
        for (const QString& l : saved)
            ++have[l];
        QStringList lost;
        QString ownWeight; // "ld1": the own-weight load's lines
        static const QRegularExpression derived(QStringLiteral("^fu[12gh] |^ful\\["));
        for (const QString& l : text.split(QStringLiteral("\r\n"))) {
            // What the program works out from a design follows the design as read: a beam's own
            // weight's value, a connection's sections, grades and load taken from its member items.
            const bool ownWeightValue = OwnWeightValueLine(l, ownWeight);
            // (An item header is written from the item's kind and location, which its lines give.)
            if (SaveOwnLine(l) || l.startsWith(QStringLiteral("Item ")))
                continue;
            if (derived.match(l).hasMatch() || ownWeightValue)
                continue;
            if (--have[l] < 0)
                lost << l;
        }
        return lost;
    }

    // Checks one damaged copy; a description of what went wrong, or empty. With `loadsByContent` a
    // beam's loads are compared by their lines, not their numbers: the writer numbers the loads
    // afresh (a load read under "ld12" is saved as the beam's next), and the own weight's lines
    // follow the beam as read.
    QString check(const QString& what, const QString& text, bool loadsByContent = false)
    {
        const Outcome o = readCopy(text);
        if (!o.read)
            return o.told.isEmpty() ? what + QStringLiteral(": refused without a word") : QString();
        if (o.told.isEmpty()) {
            QStringList a = o.saved, b = baseline;
            a.erase(std::remove_if(a.begin(), a.end(), SaveOwnLine), a.end());
            b.erase(std::remove_if(b.begin(), b.end(), SaveOwnLine), b.end());
            if (a != b) {
                QString diff;
                for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
                    if (i >= a.size() || i >= b.size() || a.at(i) != b.at(i)) {
                        diff =
                            QStringLiteral(" (saved \"%1\" for \"%2\")")
                                .arg(i < a.size() ? a.at(i) : QString(), i < b.size() ? b.at(i) : QString());
                        break;
                    }
                return what + QStringLiteral(": read as another project without a word") + diff;
            }
        }
        const QStringList lost =
            loadsByContent
                ? LostLines(LoadsByContent(text.split(QStringLiteral("\r\n"))).join(QStringLiteral("\r\n")),
                            LoadsByContent(o.saved))
                : LostLines(text, o.saved);
        if (!lost.isEmpty())
            return what + QStringLiteral(": the save lost \"") + lost.join(QStringLiteral("\", \"")) +
                   QLatin1Char('"');
        return {};
    }

    // The lines with each load's number taken out ("ld#w1 [load]=5"), the own weight's numbered 0
    // ("ld0UD [ow load]"): its lines are compared as any other's, its value as LostLines says.
    static QStringList LoadsByContent(const QStringList& lines)
    {
        static const QRegularExpression number(QStringLiteral("^ld[0-9]+"));
        QStringList out;
        QString ownWeight;
        for (const QString& l : lines) {
            OwnWeightValueLine(l, ownWeight);
            QString t = l;
            const bool own =
                !ownWeight.isEmpty() && l.startsWith(QStringLiteral("ld")) && LoadNumberOf(l) == ownWeight;
            out << t.replace(number, own ? QStringLiteral("ld0") : QStringLiteral("ld#"));
        }
        return out;
    }

    void SetUp() override
    {
        sample_copies::SampleCopyTest::SetUp();
        // The sample as read and saved, once for every copy.
        static QStringList saved;
        if (saved.isEmpty()) {
            const Outcome o = readCopy(SampleLines().join(QStringLiteral("\r\n")));
            ASSERT_TRUE(o.read);
            ASSERT_TRUE(o.told.isEmpty()) << qPrintable(o.told.join(QLatin1Char('\n')));
            saved = o.saved;
        }
        baseline = saved;
    }

    // Item n's report in plain text (a steel beam's steel calculation; a splice's print lines).
    QStringList reportOf(int n)
    {
        TBaseItem* it = items.ItemId(n);
        if (!it)
            return {};
        auto* b = dynamic_cast<TBeam*>(it);
        QStringList lines = b && b->What() == whStlBeam ? b->StlBeam()->DispLines : it->DispLines;
        if (lines.isEmpty())
            lines = it->PrintLines;
        QStringList plain;
        for (const QString& l : lines)
            plain << MarkupToPlainText(l).trimmed();
        return plain;
    }
    // Item n is marked failing: not designed, or failing a check.
    bool failing(int n)
    {
        TBaseItem* it = items.ItemId(n);
        if (!it)
            return false;
        auto* b = dynamic_cast<TBeam*>(it);
        const QString caption = b && b->What() == whStlBeam ? b->StlBeam()->GetCaption() : it->GetCaption();
        return caption.startsWith(QStringLiteral("!!! "));
    }

    QStringList baseline;
};

// Lines whose deletion leaves a block the writer could have written: a note or text line (the
// block holds one line of text fewer), a line written only when it holds something (an embedded
// document's description) and the last of a beam's restraint positions (a beam with one fewer).
// Nothing in the file tells such a copy from one written so; every other valued line is needed.
bool DeletionLeavesAWholeBlock(const QString& line, const QStringList& lines, const BlockLine& b)
{
    static const QRegularExpression text(QStringLiteral("^(\"|[labc]/|bb[12]/|f[()]|xj )"));
    if (text.match(line).hasMatch())
        return true;
    static const QRegularExpression restraint(QStringLiteral("^bi(\\d)\\["));
    if (const QRegularExpressionMatch m = restraint.match(line); m.hasMatch()) {
        const QString next = QStringLiteral("bi%1[").arg(m.captured(1).toInt() + 1);
        for (int k = b.first; k <= b.last; ++k)
            if (lines.at(k).startsWith(next))
                return false;
        return true;
    }
    return false;
}

// The valued lines the sweep takes: all of them when VANTROSE_DAMAGED_SWEEP=all, else a spread
// of one in `stride`, across every kind of item.
std::vector<BlockLine> SweptLines(int stride)
{
    const std::vector<BlockLine> valued = ValuedLines();
    if (qEnvironmentVariable("VANTROSE_DAMAGED_SWEEP") == QLatin1String("all"))
        return valued;
    std::vector<BlockLine> out;
    for (std::size_t n = 0; n < valued.size(); n += static_cast<std::size_t>(stride))
        out.push_back(valued[n]);
    return out;
}

TEST_F(DamagedSample, EachValuedLineDeletedCommentedOrCutIsNamedOrReadsAsTheSample)
{
    QStringList faults;
    int copies = 0;
    for (const BlockLine& b : SweptLines(73)) {
        const QString line = SampleLines().at(b.at);
        const QString where = QStringLiteral("item %1 \"%2\"").arg(b.item).arg(line);
        QStringList hashed = SampleLines(), dashed = SampleLines(), deleted = SampleLines();
        hashed[b.at] = QLatin1Char('#') + line;
        dashed[b.at] = QLatin1Char('-') + line;
        deleted.removeAt(b.at);
        std::vector<std::pair<QString, QString>> variants = {{QStringLiteral("#"), Joined(hashed, 0)},
                                                             {QStringLiteral("-"), Joined(dashed, 0)}};
        if (!DeletionLeavesAWholeBlock(line, SampleLines(), b))
            variants.emplace_back(QStringLiteral("deleted"), Joined(deleted, -1));
        for (const auto& [what, text] : variants) {
            ++copies;
            if (const QString f = check(what + QLatin1Char(' ') + where, text); !f.isEmpty())
                faults << f;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << copies << " copies:\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
}

TEST_F(DamagedSample, EachValuedLineMovedToEitherEndOfItsBlockIsNamedOrReadsAsTheSample)
{
    QStringList faults;
    int copies = 0;
    for (const BlockLine& b : SweptLines(73)) {
        const QString line = SampleLines().at(b.at);
        // The order of a block's notes and text lines is their text.
        static const QRegularExpression textLine(QStringLiteral("^(\"|[labc]/|bb[12]/|f[()])"));
        if (textLine.match(line).hasMatch())
            continue;
        QStringList first = SampleLines(), last = SampleLines();
        first.removeAt(b.at);
        first.insert(b.first + 1, line);
        last.insert(b.last + 1, line);
        last.removeAt(b.at);
        const QString where = QStringLiteral("item %1 \"%2\"").arg(b.item).arg(line);
        for (const auto& [what, text] : {std::pair{QStringLiteral("moved first"), Joined(first, 0)},
                                         std::pair{QStringLiteral("moved last"), Joined(last, 0)}}) {
            ++copies;
            if (const QString f = check(what + QLatin1Char(' ') + where, text); !f.isEmpty())
                faults << f;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << copies << " copies:\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
}

// Every block's lines out of the writer's order at once: its first and last valued lines swapped
// (a unique id and a print option, a grade, a bolt size), its reset line last and its line that
// asks for the recalculation first. The project reads as the sample.
TEST_F(DamagedSample, EveryBlockWithItsKeysOutOfOrderReadsAsTheSample)
{
    QStringList lines = SampleLines();
    std::map<int, std::vector<int>> valuedOf; // block header -> its valued lines
    static const QRegularExpression textLine(QStringLiteral("^(\"|[labc]/|bb[12]/|f[()])"));
    for (const BlockLine& b : ValuedLines())
        if (!textLine.match(lines.at(b.at)).hasMatch())
            valuedOf[b.first].push_back(b.at);
    static const QRegularExpression reset(QStringLiteral("^[la]z$"));
    static const QRegularExpression recalc(QStringLiteral("^(lv|ac|fv) "));
    for (const auto& [first, valued] : valuedOf) {
        if (valued.size() >= 2)
            std::swap(lines[valued.front()], lines[valued.back()]);
        int last = first + 1;
        while (last < lines.size() && !IsRule(lines.at(last)))
            ++last;
        int z = -1, r = -1;
        for (int k = first + 1; k < last; ++k) {
            if (reset.match(lines.at(k)).hasMatch())
                z = k;
            else if (recalc.match(lines.at(k)).hasMatch())
                r = k;
        }
        if (r > first + 1) {
            lines.move(r, first + 1);
            if (z > first && z < r)
                ++z;
        }
        if (z > first)
            lines.move(z, last - 1);
    }
    const QString text = Joined(lines, 0);
    ASSERT_NE(text, SampleLines().join(QStringLiteral("\r\n")));
    const QString fault = check(QStringLiteral("keys out of order"), text);
    EXPECT_TRUE(fault.isEmpty()) << qPrintable(fault);
}

} // namespace

namespace
{

// One damaged copy of the sample, read as the program opens it.
struct DamageCase {
    const char* what;
    int item;                      // the item whose block is changed (0: the whole text)
    const char* from;              // the text as shipped (in that block)
    const char* to;                // the text put in its place
    std::vector<const char*> told; // texts the read says (a notice, a warning, the item's report)
    int failing;                   // an item that is not designed (0: none)
    std::vector<const char*> kept; // lines its save holds
};

const DamageCase kDamage[] = {
    // Own item, own key.
    {"restraints read in the other order",
     5,
     "bi1[restraint 1]=2\r\nbi2[restraint 2]=4",
     "bi2[restraint 2]=4\r\nbi1[restraint 1]=2",
     {},
     0,
     {"bi1[restraint 1]=2", "bi2[restraint 2]=4"}},
    {"a span line commented out",
     1,
     "L: [span]=6.000",
     "#L: [span]=6.000",
     {"item 1 \"#L: [span]=6.000\"", "item 1 \"L:\": the line of the span is missing"},
     1,
     {"#L: [span]=6.000", "L: [span]=8.000"}},
    {"a column load commented out",
     7,
     "ald [dead]=150",
     "#ald [dead]=150",
     {"item 7 \"#ald [dead]=150\"", "value of load 1"},
     7,
     {"#ald [dead]=150"}},
    {"a bearing key of no end",
     6,
     "bb2t [bearing type]=3",
     "bb3t [bearing type]=3",
     {"item 6 \"bb3t [bearing type]=3\"", "\"bb2t\""},
     6,
     {"bb3t [bearing type]=3", "bb1p [pad ht]=450"}},
    {"an unknown key in a beam's block",
     4,
     "bd [destabilising]=N",
     "bd [destabilising]=N\r\nbz [extra]=5",
     {"item 4 \"bz [extra]=5\""},
     0,
     {"bz [extra]=5"}},
    {"a line given twice",
     4,
     "bd [destabilising]=N",
     "bd [destabilising]=N\r\nbd [destabilising]=Y",
     {"item 4 \"bd [destabilising]=Y\""},
     0,
     {"bd [destabilising]=Y"}},
    {"a stray \"-\" line",
     2,
     "lj [location]=Grid B balcony",
     "-lj [location]=Grid B balcony",
     {"item 2 \"-lj"},
     0,
     {"-lj [location]=Grid B balcony"}},
    // Missing lines.
    {"the section of a checked beam missing",
     4,
     "bn [use section]=457x191x67 UB\r\n",
     "",
     {"item 4 \"bn\": the line of the section is missing"},
     4,
     {}},
    {"a connection's support section missing",
     8,
     "fu2 [support]=203x203x46 UC\r\n",
     "",
     {"item 8 \"fu2\": the line of the support section is missing"},
     8,
     {}},
    {"a load's value missing",
     1,
     "ld2w1 [load]=5\r\n",
     "",
     {"item 1 \"ld2w1\": the line of the load 2 value is missing"},
     1,
     {"ld2w1 [load]=?"}},
    {"a steel grade missing",
     6,
     "bg [steel grade]=50\r\n",
     "",
     {"item 6 \"bg\": the line of the steel grade is missing"},
     6,
     {}},
    {"a splice's bolt grade missing",
     14,
     "cbg [Bolt grade]=10.9\r\n",
     "",
     {"item 14 \"cbg\": the line of the bolt grade is missing"},
     14,
     {}},
    {"a connection's bolt count missing",
     10,
     "fn [bolts]=4\r\n",
     "",
     {"item 10 \"fn\": the line of the number of bolts is missing"},
     10,
     {}},
    {"an opening's position missing",
     11,
     "ox [xpos]=2.500\r\n",
     "",
     {"item 11 \"ox\": the line of the opening 1 position"},
     11,
     {"ox [xpos]=5.600"}},
    {"a twin beam's members line missing",
     6,
     "b2 [twin section beam]\r\n",
     "",
     {"item 6 \"b1\": the line of the number of members is missing"},
     6,
     {}},
    // One form.
    {"a restraint at the support",
     5,
     "bi1[restraint 1]=2",
     "bi1[restraint 1]=0",
     {"at the support R1"},
     5,
     {"bi1[restraint 1]=0", "bi2[restraint 2]=4"}},
    {"a restraint at the other support",
     5,
     "bi1[restraint 1]=2",
     "bi1[restraint 1]=6",
     {"at the support R2"},
     5,
     {"bi1[restraint 1]=6"}},
    {"a restraint empty",
     5,
     "bi1[restraint 1]=2",
     "bi1[restraint 1]=",
     {"restraint position 1"},
     5,
     {"bi1[restraint 1]=", "bi2[restraint 2]=4"}},
    {"a restraint N/A",
     5,
     "bi1[restraint 1]=2",
     "bi1[restraint 1]=N/A",
     {"restraint position 1"},
     5,
     {"bi1[restraint 1]=N/A"}},
    {"a restraint given twice",
     5,
     "bi2[restraint 2]=4",
     "bi2[restraint 2]=2",
     {"the same place as restraint position 1"},
     5,
     {"bi2[restraint 2]=2"}},
    {"an opening level with letters",
     11,
     "oy [ypos]==\r\nos [stiffeners both sides]=0\r\not [stiffener thkcode]=0\r\now [weld "
     "size]=6\r\n\r\n{New",
     "oy [ypos]=100abc\r\nos [stiffeners both sides]=0\r\not [stiffener thkcode]=0\r\now [weld "
     "size]=6\r\n\r\n{New",
     {"100abc"},
     11,
     {"oy [ypos]=100abc"}},
    {"an opening level with a decimal comma",
     11,
     "oy [ypos]==\r\nos [stiffeners both sides]=0\r\not [stiffener thkcode]=0\r\now [weld "
     "size]=6\r\n\r\n{New",
     "oy [ypos]=100,5\r\nos [stiffeners both sides]=0\r\not [stiffener thkcode]=0\r\now [weld "
     "size]=6\r\n\r\n{New",
     {"100,5"},
     11,
     {"oy [ypos]=100,5"}},
    {"an opening level empty",
     11,
     "oy [ypos]==\r\nos [stiffeners both sides]=0\r\not [stiffener thkcode]=0\r\now [weld "
     "size]=6\r\n\r\n{New",
     "oy [ypos]=\r\nos [stiffeners both sides]=0\r\not [stiffener thkcode]=0\r\now [weld size]=6\r\n\r\n{New",
     {"opening 1 level"},
     11,
     {"oy [ypos]="}},
    {"an opening position with an exponent",
     11,
     "ox [xpos]=2.500",
     "ox [xpos]=9e-1",
     {"9e-1"},
     11,
     {"ox [xpos]=9e-1"}},
    {"an opening of no length",
     11,
     "ol [length]=400",
     "ol [length]=0",
     {"an opening needs a size"},
     11,
     {"ol [length]=0", "ox [xpos]=5.600"}},
    {"an opening of no depth",
     11,
     "od [depth]=180",
     "od [depth]=0",
     {"an opening needs a size"},
     11,
     {"od [depth]=0"}},
    {"a deflection limit empty",
     4,
     "bl [span max def]=L/360",
     "bl [span max def]=",
     {"span deflection limit"},
     4,
     {"bl [span max def]="}},
    {"web checks empty",
     4,
     "bw [check web]=NN",
     "bw [check web]=",
     {"web check flags"},
     4,
     {"bw [check web]="}},
    {"a column effective length N/A",
     7,
     "aex [eff length x]=0.85L",
     "aex [eff length x]=N/A",
     {"N/A"},
     7,
     {"aex [eff length x]=N/A"}},
    {"a column load N/A", 7, "ald [dead]=150", "ald [dead]=N/A", {"N/A"}, 7, {"ald [dead]=N/A"}},
    {"a bearing load N/A",
     6,
     "bb1+dead [add dead]=#3R2D",
     "bb1+dead [add dead]=N/A",
     {"N/A"},
     6,
     {"bb1+dead [add dead]=N/A"}},
    {"a column load at no position",
     7,
     "alp [position]=A\r\n\r\n{Load 2}",
     "alp [position]=-\r\n\r\n{Load 2}",
     {"acts nowhere"},
     7,
     {"ald [dead]=150", "alp [position]=-"}},
    // References.
    {"a connection onto its own beam",
     10,
     "fs [supporting beam]=0",
     "fs [supporting beam]=4",
     {"a connection joins two members"},
     10,
     {"fs [supporting beam]=4; ff=Beam web"}},
    {"a reaction of no item",
     3,
     "ld1w1 [load]=#1R2D",
     "ld1w1 [load]=#99R2D",
     {"there is no item 99"},
     3,
     {"ld1w1 [load]=#99R2D"}},
    {"a connection onto no item",
     9,
     "fb [supported beam]=5",
     "fb [supported beam]=99",
     {"there is no item 99"},
     9,
     {"fb [supported beam]=99"}},
    // Keys read whole: a longer or mistyped key, a number out of range, a key given twice.
    {"a restraint key with a second digit",
     5,
     "bi2[restraint 2]=4",
     "bi2[restraint 2]=4\r\nbi10[restraint 10]=3",
     {"item 5 \"bi10[restraint 10]=3\" (no key of the item's)"},
     0,
     {"bi1[restraint 1]=2", "bi2[restraint 2]=4", "bi10[restraint 10]=3"}},
    {"a load value key past the last (not a second header of the load)",
     5,
     "ld4x1 [start pos]=7.5",
     "ld4x1 [start pos]=7.5\r\nld4x3 [start pos]=1",
     {"item 5 \"ld4x3 [start pos]=1\" (no key of the item's)"},
     0,
     {"ld4x1 [start pos]=7.5", "ld4x3 [start pos]=1"}},
    {"restraint keys past the last and at 0",
     5,
     "bi2[restraint 2]=4",
     "bi2[restraint 2]=4\r\nbi6[restraint 6]=5\r\nbi0[restraint 0]=1",
     {"\"bi6[restraint 6]=5\"", "\"bi0[restraint 0]=1\""},
     0,
     {"bi1[restraint 1]=2", "bi2[restraint 2]=4", "bi6[restraint 6]=5", "bi0[restraint 0]=1"}},
    {"a splice position key with a second digit",
     16,
     "cx1 [Splice position]=2.500",
     "cx12 [Splice position]=7.000",
     {"\"cx12 [Splice position]=7.000\"", "\"cx1\""},
     16,
     {"cx12 [Splice position]=7.000", "cx2 [Splice position]=5.500"}},
    {"a splice bolt key past the last",
     14,
     "co2 [Bolt 2 down]=200",
     "co3 [Bolt 2 down]=200",
     {"\"co3 [Bolt 2 down]=200\"", "\"co2\""},
     14,
     {"co3 [Bolt 2 down]=200", "co1 [Bolt 1 down]=60"}},
    {"a bearing key with a second digit",
     6,
     "bb1t [bearing type]=2",
     "bb12t [bearing type]=2",
     {"\"bb12t [bearing type]=2\""},
     6,
     {"bb12t [bearing type]=2", "bb1p [pad ht]=450"}},
    {"a project field key with a second digit",
     0,
     "jt4 [Job number]=S-001",
     "jt4 [Job number]=S-001\r\njt12 [Site address]=Elsewhere\r\njt5 [Extra]=more",
     {"\"jt12 [Site address]=Elsewhere\"", "\"jt5 [Extra]=more\""},
     0,
     {"jt1 [Site address]=Unit 4\u00AC rear", "jt12 [Site address]=Elsewhere", "jt5 [Extra]=more"}},
    {"a span given twice",
     4,
     "L: [span]=7.000",
     "L: [span]=7.000\r\nL: [span]=5.000",
     {"item 4 \"L: [span]=5.000\" (its key given twice)"},
     0,
     {"L: [span]=7.000", "L: [span]=5.000"}},
    {"a location given twice",
     2,
     "lj [location]=Grid B balcony",
     "lj [location]=Grid B balcony\r\nlj [location]=Other",
     {"\"lj [location]=Other\" (its key given twice)"},
     0,
     {"lj [location]=Grid B balcony", "lj [location]=Other"}},
    {"a page's print options given twice",
     12,
     "up [print ops]=256",
     "up [print ops]=256\r\nup [print ops]=0",
     {"\"up [print ops]=0\" (its key given twice)"},
     0,
     {"up [print ops]=256", "up [print ops]=0"}},
    {"a document's heading flag given twice",
     17,
     "xh [print heading]=Y",
     "xh [print heading]=Y\r\nxh [print heading]=N",
     {"\"xh [print heading]=N\" (its key given twice)"},
     0,
     {"xh [print heading]=Y", "xh [print heading]=N"}},
    {"a connection's plate length key mistyped",
     9,
     "fl [plate/cleat length]=160",
     "flx [plate/cleat length]=160",
     {"\"flx [plate/cleat length]=160\"", "item 9 \"fl\": the line of the plate/cleat length is missing"},
     9,
     {"flx [plate/cleat length]=160"}},
    {"a splice's plate height key mistyped",
     14,
     "ceh [End plate ht]=310",
     "cehx [End plate ht]=310",
     {"\"cehx [End plate ht]=310\"", "\"ceh\""},
     14,
     {"cehx [End plate ht]=310"}},
    {"unknown keys of the items' own letters",
     15,
     "cl [Location]=Gable rafter",
     "cl [Location]=Gable rafter\r\ncqq [x]=1\r\nczz [x]=2\r\ncns2 [x]=3\r\ncl2 [x]=4",
     {"\"cqq [x]=1\"", "\"czz [x]=2\"", "\"cns2 [x]=3\"", "\"cl2 [x]=4\""},
     0,
     {"cqq [x]=1", "czz [x]=2", "cns2 [x]=3", "cl2 [x]=4"}},
    {"a supporting item given twice, with its face",
     8,
     "fs [supporting column]=0; ff=Flange",
     "fs [supporting column]=0; ff=Flange\r\nfs [supporting column]=0; ff=Web",
     {"\"fs [supporting column]=0; ff=Web\" (its key given twice)"},
     0,
     {"fs [supporting column]=0; ff=Flange", "fs [supporting column]=0; ff=Web"}},
    // Messages.
    {"a count of no number",
     0,
     "{ITEM DATA [17 items] }",
     "{ITEM DATA [x items] }",
     {"gives no number of items"},
     0,
     {}},
};

class DamagedSampleCases : public DamagedSample, public ::testing::WithParamInterface<DamageCase>
{
};

TEST_P(DamagedSampleCases, IsNamedAndItsSaveKeepsWhatWasRead)
{
    const DamageCase& c = GetParam();
    const QString sample = SampleLines().join(QStringLiteral("\r\n"));
    const QString text =
        c.item > 0 ? WithItemLine(sample, c.item, QString::fromUtf8(c.from), QString::fromUtf8(c.to)) : [&] {
            QString t = sample;
            return t.replace(QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        }();
    ASSERT_FALSE(text.isEmpty()) << c.what;
    const Outcome o = readCopy(text);
    ASSERT_TRUE(o.read) << c.what;
    QString all = o.told.join(QLatin1Char('\n'));
    if (c.failing > 0)
        all += QLatin1Char('\n') + reportOf(c.failing).join(QLatin1Char('\n'));
    for (const char* t : c.told)
        EXPECT_TRUE(all.contains(QString::fromUtf8(t))) << c.what << ": \"" << t << "\" not said in:\n"
                                                        << qPrintable(all);
    if (c.told.empty()) {
        // Read as the sample.
        QStringList a = o.saved, b = baseline;
        a.erase(std::remove_if(a.begin(), a.end(), SaveOwnLine), a.end());
        b.erase(std::remove_if(b.begin(), b.end(), SaveOwnLine), b.end());
        EXPECT_EQ(a, b) << c.what;
    }
    if (c.failing > 0) {
        EXPECT_TRUE(failing(c.failing)) << c.what << ": item " << c.failing << " is designed";
    }
    for (const char* k : c.kept)
        EXPECT_TRUE(o.saved.contains(QString::fromUtf8(k))) << c.what << ": the save lost \"" << k << "\"";
    // Whatever was read is saved.
    EXPECT_TRUE(LostLines(text, o.saved).isEmpty())
        << c.what << ": the save lost " << qPrintable(LostLines(text, o.saved).join(QStringLiteral(", ")));
}

INSTANTIATE_TEST_SUITE_P(IssueCases, DamagedSampleCases, ::testing::ValuesIn(kDamage));

// A number the opening editor takes as typed (".5" for 0.5) is read from a file the same way, with
// no word, and saved in the writer's form of the same value.
TEST_F(DamagedSample, AnOpeningPositionWithoutItsZeroReadsAsTheEditorTakesItAndSavesInTheWritersForm)
{
    const QString sample = SampleLines().join(QStringLiteral("\r\n"));
    const QString text =
        WithItemLine(sample, 11, QStringLiteral("ox [xpos]=2.500"), QStringLiteral("ox [xpos]=.5"));
    ASSERT_FALSE(text.isEmpty());
    const Outcome o = readCopy(text);
    ASSERT_TRUE(o.read);
    EXPECT_TRUE(o.told.isEmpty()) << qPrintable(o.told.join(QLatin1Char('\n')));
    EXPECT_FALSE(failing(11));
    EXPECT_TRUE(o.saved.contains(QStringLiteral("ox [xpos]=0.500")));
    EXPECT_FALSE(o.saved.contains(QStringLiteral("ox [xpos]=2.500")));
}

// Smaller faults of the messages: each names the load and item by its own number and quotes what the
// file holds.
// A stand-alone connection's entered load the editor would refuse is refused where the file is
// read: named in the read's one warning, the connection not checked, the line saved as read. A
// number within the editor's range is read silently; a connection whose load comes from a beam
// takes the beam's reaction whatever its own line holds.
TEST_F(DamagedSample, EnteredLoadIsRefusedInTheReadWarning)
{
    const QString sample = SampleLines().join(QStringLiteral("\r\n"));
    const QString standAlone = WithItemLine(sample, 9, QStringLiteral("fb [supported beam]=5"),
                                            QStringLiteral("fb [supported beam]=0"));
    ASSERT_FALSE(standAlone.isEmpty());
    struct Case {
        const char* value;
        bool refused;
    };
    for (const Case c : {Case{"forty", true}, Case{"", true}, Case{"2000000", true}, Case{"2*50", true},
                         Case{"nan", true}, Case{"1,5", true}, Case{"-100", false}, Case{"1000000", false}}) {
        const QString line = QStringLiteral("ful[load]=") + QString::fromLatin1(c.value);
        const Outcome o = readCopy(WithItemLine(standAlone, 9, QStringLiteral("ful[load]=39.603"), line));
        ASSERT_TRUE(o.read) << c.value;
        const bool named = o.told.join(QLatin1Char('\n')).contains(QStringLiteral("item 9 \"ful\""));
        EXPECT_EQ(named, c.refused) << c.value << "\n" << qPrintable(o.told.join(QLatin1Char('\n')));
        if (c.refused) {
            EXPECT_TRUE(failing(9)) << c.value; // not checked (a number may fail its check as well)
        }
        EXPECT_TRUE(o.saved.contains(line)) << c.value;
    }
    // Brought from a beam, the entered line is not the load: nothing to refuse.
    const Outcome o = readCopy(
        WithItemLine(sample, 9, QStringLiteral("ful[load]=39.603"), QStringLiteral("ful[load]=forty")));
    ASSERT_TRUE(o.read);
    EXPECT_FALSE(o.told.join(QLatin1Char('\n')).contains(QStringLiteral("item 9 \"ful\"")));
    EXPECT_FALSE(failing(9));
}

TEST_F(DamagedSample, MessagesQuoteWhatTheFileHolds)
{
    const QString sample = SampleLines().join(QStringLiteral("\r\n"));
    // A script's raised text prints as itself, never read as markup.
    {
        const QString text = WithItemLine(
            sample, 1, QStringLiteral("{load notes}\r\n"),
            QStringLiteral("{load notes}\r\nl/=begin\r\nl/=  raise '<B>boom';\r\nl/=end.\r\nln [notes "
                           "format]=Pascal\r\n"));
        ASSERT_TRUE(readCopy(text).read);
        EXPECT_TRUE(reportOf(1).join(QLatin1Char('\n')).contains(QStringLiteral("<B>boom")))
            << qPrintable(reportOf(1).join(QLatin1Char('\n')));
    }
    // An empty entered load (the writer always writes a number) is refused on reading, quoted as
    // read, not as the 0 kN taken meanwhile.
    {
        QString text = WithItemLine(sample, 9, QStringLiteral("fb [supported beam]=5"),
                                    QStringLiteral("fb [supported beam]=0"));
        text = WithItemLine(text, 9, QStringLiteral("ful[load]=39.603"), QStringLiteral("ful[load]="));
        const Outcome o = readCopy(text);
        ASSERT_TRUE(o.read);
        EXPECT_TRUE(failing(9));
        EXPECT_EQ(reportOf(9).last(),
                  QStringLiteral("Member fails: Entered load \"\" is empty: no load is entered (0 "
                                 "determines the capacity) (allowed: -1000000 to 1000000 kN)"));
        EXPECT_TRUE(o.saved.contains(QStringLiteral("ful[load]=")));
    }
    // A column's third load is its load 3 (each load of the file is read as a pair).
    {
        const QString text =
            WithItemLine(sample, 7, QStringLiteral("ald [dead]=#1R1D"), QStringLiteral("ald [dead]=1OO"));
        ASSERT_TRUE(readCopy(text).read);
        const QString report = reportOf(7).join(QLatin1Char('\n'));
        EXPECT_TRUE(report.contains(QStringLiteral("Load 3 \"1OO\""))) << qPrintable(report);
        EXPECT_FALSE(report.contains(QStringLiteral("oad 5"))) << qPrintable(report);
    }
}

} // namespace

namespace
{

// --- keys read whole ---------------------------------------------------------------------------

// The key lines of the items' blocks (valued or not), but a page's text lines and its start and
// end lines.
std::vector<BlockLine> KeyLines()
{
    return BlockLinesWhere([](const QString& l) {
        return !l.startsWith(QLatin1Char('"')) && !l.startsWith(QChar(0xAE)) && !l.startsWith(QChar(0xAF));
    });
}

// One key line of each key of each kind of item (a key's numbers apart: "bi1" stands for "bi2"),
// and the project's lines: the keys the sweep changes.
std::vector<BlockLine> OneLineOfEachKey()
{
    std::vector<BlockLine> out;
    std::set<QString> seen;
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    for (const BlockLine& b : KeyLines()) {
        const QString header = SampleLines().at(b.first);
        const QString kind = header.mid(header.indexOf(QLatin1Char('=')) + 1).section(QLatin1Char(' '), 0, 1);
        QString key = WholeFileKey(SampleLines().at(b.at));
        key.replace(digits, QStringLiteral("#"));
        if (seen.insert(kind + QLatin1Char('|') + key).second)
            out.push_back(b);
    }
    return out;
}

// Where a key's number stands ("bi" "1" "" of "bi1", "ld" "2" "w1" of "ld2w1"); false for a key
// without a number.
bool SplitNumberedKey(const QString& key, QString& family, QString& number, QString& rest)
{
    static const QRegularExpression numbered(QStringLiteral("^([^0-9]+)([0-9]+)(.*)$"));
    const QRegularExpressionMatch m = numbered.match(key);
    if (!m.hasMatch())
        return false;
    family = m.captured(1);
    number = m.captured(2);
    rest = m.captured(3);
    return true;
}

// The last number the writer gives a numbered key of the block (a load's: the block's last load).
int LastNumberOf(const QString& family, const BlockLine& b)
{
    static const std::map<QString, int> last = {{QStringLiteral("bi"), 5}, {QStringLiteral("bf"), 2},
                                                {QStringLiteral("bm"), 2}, {QStringLiteral("br"), 2},
                                                {QStringLiteral("bb"), 2}, {QStringLiteral("b"), 3},
                                                {QStringLiteral("cx"), 2}, {QStringLiteral("co"), 2},
                                                {QStringLiteral("fu"), 2}, {QStringLiteral("jt"), 4}};
    if (family == QLatin1String("ld")) {
        int n = 0;
        for (int k = b.first; k <= b.last; ++k) {
            QString f, number, rest;
            if (SplitNumberedKey(WholeFileKey(SampleLines().at(k)), f, number, rest) && f == family)
                n = std::max(n, number.toInt());
        }
        return n;
    }
    const auto at = last.find(family);
    return at == last.end() ? -1 : at->second;
}

// Keys written any number of times (notes, text lines, each column load's and opening's lines):
// a second line of them is another note, load or opening.
bool RepeatingKey(const QString& line)
{
    static const QRegularExpression repeats(
        QStringLiteral("^(\"|[labc]/|bb[12]/|f[()]|al[ndlop] |o[xldystw] )"));
    return repeats.match(line).hasMatch();
}

// The copy of the sample with line `at` replaced by `lines` (none: deleted).
QString WithLines(int at, const QStringList& lines)
{
    QStringList copy = SampleLines();
    copy.removeAt(at);
    for (qsizetype i = lines.size() - 1; i >= 0; --i)
        copy.insert(at, lines.at(i));
    return Joined(copy, static_cast<int>(lines.size()) - 1);
}

// Every key (one line of each, and the project's field lines) with a second digit, one past its
// last number and at 0, given twice, and with a letter added: each copy is named, or reads as the
// sample, and its save keeps every line read. No key is read as another.
TEST_F(DamagedSample, EachKeyLengthenedRenumberedRepeatedOrMistypedIsNamedOrReadsAsTheSample)
{
    QStringList faults;
    int copies = 0;
    QElapsedTimer timer;
    timer.start();
    // A spread of the keys (every one with VANTROSE_DAMAGED_SWEEP=all), across every kind of item.
    std::vector<BlockLine> lines;
    const std::vector<BlockLine> keys = OneLineOfEachKey();
    const std::size_t stride =
        qEnvironmentVariable("VANTROSE_DAMAGED_SWEEP") == QLatin1String("all") ? 1 : 12;
    for (std::size_t n = 0; n < keys.size(); n += stride)
        lines.push_back(keys[n]);
    // The project's own numbered keys.
    for (int i = 0; i < SampleLines().size(); ++i)
        if (SampleLines().at(i).startsWith(QStringLiteral("jt1 ")))
            lines.push_back({i, 0, 0, 0});
    for (const BlockLine& b : lines) {
        const QString line = SampleLines().at(b.at);
        const QString key = WholeFileKey(line);
        const QString tail = line.mid(key.size());
        const QString where = QStringLiteral("item %1 \"%2\"").arg(b.item).arg(line);
        std::vector<std::pair<QString, QString>> variants;
        QString family, number, rest;
        if (SplitNumberedKey(key, family, number, rest)) {
            variants.emplace_back(QStringLiteral("second digit"),
                                  WithLines(b.at, {family + number + QLatin1Char('2') + rest + tail}));
            if (const int last = LastNumberOf(family, b); last > 0)
                variants.emplace_back(QStringLiteral("one past the last"),
                                      WithLines(b.at, {family + QString::number(last + 1) + rest + tail}));
            variants.emplace_back(QStringLiteral("at 0"),
                                  WithLines(b.at, {family + QLatin1Char('0') + rest + tail}));
        }
        if (!RepeatingKey(line))
            variants.emplace_back(QStringLiteral("given twice"), WithLines(b.at, {line, line}));
        // (A note's text follows "f(" directly: a letter there is the note's.)
        if (!line.startsWith(QStringLiteral("f(")))
            variants.emplace_back(QStringLiteral("a letter added"),
                                  WithLines(b.at, {key + QLatin1Char('x') + tail}));
        for (const auto& [what, text] : variants) {
            ++copies;
            if (const QString f = check(what + QLatin1Char(' ') + where, text, true); !f.isEmpty())
                faults << f;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << copies << " copies:\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
    std::printf("[ sweep    ] %d copies of keys changed in %lld ms\n", copies,
                static_cast<long long>(timer.elapsed()));
}

// The lines whose value is free text: the writer stores a ";" typed in them as "`" (a bearing's
// description, a document's description as typed). A bearing's masonry description is a code:
// a ";" in it is refused by name.
bool TextLine(const QString& line)
{
    static const QRegularExpression text(
        QStringLiteral("^(lj |ld[0-9]+de |l/=|b/=|bb[12]/=|bb[12]\\+ |aj |aln |amj |a/=|fj "
                       "|f\\(|f\\)|cl |c/ |xj )"));
    return text.match(line).hasMatch();
}

// A ";" inside every text is the text's own: it is read whole, never as a line or key of its own,
// and saved back (as the writer stores it); the rest of the project reads as the sample.
TEST_F(DamagedSample, ASemicolonInsideEveryTextIsReadAsPartOfTheText)
{
    QStringList faults;
    int copies = 0;
    std::set<QString> kinds; // one line of each text key of each kind of item
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    for (const BlockLine& b : KeyLines()) {
        const QString line = SampleLines().at(b.at);
        if (!TextLine(line))
            continue;
        // An own weight's description is the program's; an empty bearing note made a note would
        // make the bearing another kind.
        const bool empty = line.endsWith(QLatin1Char('=')) || line == QStringLiteral("f(");
        if (line.endsWith(QStringLiteral("=o.w.")) || (line.startsWith(QStringLiteral("bb")) && empty))
            continue;
        QString signature = WholeFileKey(line);
        signature.replace(digits, QStringLiteral("#"));
        const QString header = SampleLines().at(b.first);
        const QString kind = header.mid(header.indexOf(QLatin1Char('=')) + 1).section(QLatin1Char(' '), 0, 1);
        if (!kinds
                 .insert(kind + QLatin1Char('|') + signature + (empty ? QStringLiteral("|empty") : QString()))
                 .second)
            continue;
        const QString changed = line + (empty ? QStringLiteral("Note; above") : QStringLiteral("; above"));
        const QString where = QStringLiteral("item %1 \"%2\"").arg(b.item).arg(changed);
        ++copies;
        const Outcome o = readCopy(WithLines(b.at, {changed}));
        if (!o.read || !o.told.isEmpty()) {
            faults << where + QStringLiteral(": named: ") + o.told.join(QStringLiteral(" | "));
            continue;
        }
        // The save: the sample's lines, the changed one as read (its ";" stored as "`" where the
        // writer escapes it), and the item's header (made from its location) apart.
        const auto own = [](QStringList l) {
            l.erase(std::remove_if(l.begin(), l.end(),
                                   [](const QString& x) {
                                       return SaveOwnLine(x) || x.startsWith(QStringLiteral("Item "));
                                   }),
                    l.end());
            return l;
        };
        QStringList expected = own(baseline);
        const QStringList saved = own(o.saved);
        // The line's place: as many of the same line before it as in the sample.
        int before = 0;
        for (int k = 0; k < b.at; ++k)
            before += SampleLines().at(k) == line ? 1 : 0;
        qsizetype at = expected.indexOf(line);
        while (at >= 0 && before-- > 0)
            at = expected.indexOf(line, at + 1);
        QString escaped = changed;
        escaped.replace(QLatin1Char(';'), QLatin1Char('`'));
        if (at < 0 || at >= saved.size() || (saved.at(at) != changed && saved.at(at) != escaped)) {
            faults << where + QStringLiteral(": saved \"%1\"")
                                  .arg(at >= 0 && at < saved.size() ? saved.at(at) : QString());
            continue;
        }
        expected[at] = saved.at(at);
        if (saved != expected)
            faults << where + QStringLiteral(": the rest of the project was read otherwise");
    }
    EXPECT_GT(copies, 10);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << copies << " copies:\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
}

// A page's text lines are kept whole and in the order the file holds them, wherever its start line
// stands: each line moved above it, and the start line moved after the page's end line.
TEST_F(DamagedSample, EachPageLineMovedAboveItsStartLineIsKeptInItsPlace)
{
    QStringList faults;
    const QStringList& lines = SampleLines();
    for (int start = 0; start < lines.size(); ++start) {
        if (!lines.at(start).startsWith(QChar(0xAE)))
            continue;
        int end = start + 1;
        while (end < lines.size() && !lines.at(end).startsWith(QChar(0xAF)))
            ++end;
        std::vector<QStringList> copies;
        // The page's first, a middle and its last line (every one with VANTROSE_DAMAGED_SWEEP=all).
        const bool all = qEnvironmentVariable("VANTROSE_DAMAGED_SWEEP") == QLatin1String("all");
        for (int k = start + 1; k < end; ++k) {
            if (!all && k != start + 1 && k != (start + end) / 2 && k != end - 1)
                continue;
            QStringList copy = lines;
            copy.move(k, start);
            copies.push_back(copy);
        }
        QStringList last = lines;
        last.move(start, end);
        copies.push_back(last);
        for (const QStringList& copy : copies) {
            const Outcome o = readCopy(Joined(copy, 0));
            if (!o.read) {
                faults << QStringLiteral("not read");
                continue;
            }
            // The page's text lines, in the order of the copy and of its save.
            const auto pageLines = [](const QStringList& l, const QString& first) {
                QStringList out;
                const qsizetype at = l.indexOf(first);
                for (qsizetype k = at; k >= 0 && k < l.size() && !l.at(k).startsWith(QStringLiteral("u#"));
                     ++k)
                    if (l.at(k).startsWith(QLatin1Char('"')))
                        out << l.at(k);
                return out;
            };
            const QString header = lines.at(start - 1).startsWith(QStringLiteral("ue "))
                                       ? lines.at(start - 2)
                                       : lines.at(start - 1);
            const QStringList want = pageLines(copy, header);
            const QStringList got = pageLines(o.saved, header);
            if (want != got)
                faults << header + QStringLiteral(": saved ") + got.join(QStringLiteral(" | ")) +
                              QStringLiteral(" for ") + want.join(QStringLiteral(" | "));
            if (const QStringList lost = LostLines(Joined(copy, 0), o.saved); !lost.isEmpty())
                faults << header + QStringLiteral(": the save lost ") + lost.join(QStringLiteral(", "));
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
}

} // namespace

namespace
{

// What the damaged copies of the issue did to the design: each now reads what the file holds.
TEST_F(DamagedSample, WholeKeysLeaveTheDesignAsTheFileHoldsIt)
{
    const QString sample = SampleLines().join(QStringLiteral("\r\n"));
    // A span given a second time: beam 4 is checked on its first, 7.0 m, and the connections on
    // it take its reaction (107.03 kN in the sample).
    {
        const QString text = WithItemLine(sample, 4, QStringLiteral("L: [span]=7.000"),
                                          QStringLiteral("L: [span]=7.000\r\nL: [span]=5.000"));
        const Outcome o = readCopy(text);
        ASSERT_TRUE(o.read);
        EXPECT_FALSE(failing(4));
        EXPECT_TRUE(o.saved.contains(QStringLiteral("ful[load]=107.03")))
            << qPrintable(o.saved.filter(QStringLiteral("ful")).join(QLatin1Char('\n')));
    }
    // A column load's name holding ";": the name is read whole and the file's base line is read.
    {
        const QString text = WithItemLine(sample, 7, QStringLiteral("aln [load name]=From above"),
                                          QStringLiteral("aln [load name]=From; above"));
        const Outcome o = readCopy(text);
        ASSERT_TRUE(o.read);
        EXPECT_TRUE(o.told.isEmpty()) << qPrintable(o.told.join(QLatin1Char('\n')));
        EXPECT_FALSE(failing(7));
        EXPECT_TRUE(o.saved.contains(QStringLiteral("aln [load name]=From` above")));
        EXPECT_TRUE(o.saved.contains(QStringLiteral("ab [base]=0")));
    }
    // A load's description holding ";" is one description, not a line "dead".
    {
        const QString text = WithItemLine(sample, 1, QStringLiteral("ld1de [load desc]=Floor dead"),
                                          QStringLiteral("ld1de [load desc]=Floor; dead"));
        const Outcome o = readCopy(text);
        ASSERT_TRUE(o.read);
        EXPECT_TRUE(o.told.isEmpty()) << qPrintable(o.told.join(QLatin1Char('\n')));
        EXPECT_TRUE(o.saved.contains(QStringLiteral("ld1de [load desc]=Floor` dead")));
        EXPECT_FALSE(o.saved.contains(QStringLiteral("dead")));
    }
    // A restraint key of a second digit leaves the beam's restraints at 2 m and 4 m.
    {
        const QString text = WithItemLine(sample, 5, QStringLiteral("bi2[restraint 2]=4"),
                                          QStringLiteral("bi2[restraint 2]=4\r\nbi10[restraint 10]=3"));
        ASSERT_TRUE(readCopy(text).read);
        const QString report = reportOf(5).join(QLatin1Char('\n'));
        EXPECT_TRUE(report.contains(QStringLiteral("2.00m and 4.00m")) ||
                    report.contains(QStringLiteral("2.00 m and 4.00 m")))
            << qPrintable(report);
    }
}

// A reaction of an item the project does not hold is named with its reason, no value stands in
// for it, and its text is saved as the file holds it.
TEST_F(DamagedSample, AReactionOfNoItemIsNamedAndSavedAsRead)
{
    const QString sample = SampleLines().join(QStringLiteral("\r\n"));
    struct Case {
        const char* ref;
        const char* why;
    } const cases[] = {
        {"#0R1D", "no item 0"},
        {"#99R1D", "there is no item 99"},
    };
    for (const Case& c : cases) {
        const QString ref = QString::fromUtf8(c.ref);
        const QString text =
            WithItemLine(sample, 7, QStringLiteral("ald [dead]=#1R1D"), QStringLiteral("ald [dead]=") + ref);
        const Outcome o = readCopy(text);
        ASSERT_TRUE(o.read) << c.ref;
        EXPECT_TRUE(failing(7)) << c.ref;
        const QString report = reportOf(7).join(QLatin1Char('\n'));
        EXPECT_TRUE(report.contains(QString::fromUtf8(c.why))) << qPrintable(report);
        EXPECT_FALSE(report.contains(QStringLiteral("0.0001"))) << qPrintable(report);
        EXPECT_TRUE(o.saved.contains(QStringLiteral("ald [dead]=") + ref)) << c.ref;
    }
}

} // namespace

namespace
{

// Every value refused on reading is in the one read warning with its reason, as the item's sheet
// gives it; the report tool's exit status follows the warning (see tools/vantrose-report).
TEST_F(DamagedSample, EveryValueRefusedOnReadingIsInTheReadWarning)
{
    const QString sample = SampleLines().join(QStringLiteral("\r\n"));
    struct Case {
        int item;
        const char* from;
        const char* to;
        const char* warned; // in the read warning
        const char* sheet;  // on the item's sheet
    } const cases[] = {
        {4, "bl [span max def]=L/360", "bl [span max def]=", "item 4 \"bl\" \"\": the span deflection limit",
         "span deflection limit"},
        {1, "ld2w1 [load]=5", "ld2w1 [load]=1e2",
         "item 1 \"load 2\" \"1e2\": invalid load expression: not a number (an exponent form",
         "invalid load expression: not a number (an exponent form"},
        {5, "bi2[restraint 2]=4", "bi2[restraint 2]=2",
         "item 5 \"bi2\" \"2\": the restraint position 2 the same place as restraint position 1",
         "the same place as restraint position 1"},
        {1, "ld2w1 [load]=5",
         "ld2w1 [load]=", "item 1 \"ld2w1\" \"\": load 2 line \"ld2w1 [load]=\": its value is empty",
         "its value is empty: a value is needed"},
    };
    for (const Case& c : cases) {
        const QString text = WithItemLine(sample, c.item, QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        const Outcome o = readCopy(text);
        ASSERT_TRUE(o.read) << c.to;
        const QString warning = LastProjectReadCheck().Problem();
        EXPECT_TRUE(warning.contains(QString::fromUtf8(c.warned))) << c.to << "\n" << qPrintable(warning);
        EXPECT_TRUE(failing(c.item)) << c.to;
        const QString sheet = reportOf(c.item).join(QLatin1Char('\n'));
        EXPECT_TRUE(sheet.contains(QString::fromUtf8(c.sheet))) << c.to << "\n" << qPrintable(sheet);
        // Saved as the file holds it: no stand-in value ("0" for an empty load).
        EXPECT_TRUE(o.saved.contains(QString::fromUtf8(c.to))) << c.to;
    }
}

// A value refused on reading keeps the file's text: the save writes its line byte for byte as the
// file held it (never with a "?" mark put in front), and a save of that save the same. It is told
// once: the read's warning names it with its reason (the prompt shown; the report tool prints it
// on standard error) and the item's sheet gives the reason; the item raises no notice of its own.
// A "#" text that brings no reaction forward (no item 0; a UDL takes none) is kept the same way.
TEST_F(DamagedSample, AValueRefusedOnReadingIsToldOnceAndSavedAsTheFileHeldIt)
{
    const QString sample = SampleLines().join(QStringLiteral("\r\n"));
    struct Case {
        int item;
        const char* from;
        const char* to;
        const char* reason; // in the read warning (once) and on the item's sheet; "" for none
    } const cases[] = {
        // Beam loads: longer than the field, beyond the physical range (value and position).
        {4, "ld2w1 [load]=12", "ld2w1 [load]=1234567890123456789012345678",
         "the value is longer than 24 characters"},
        {4, "ld2w1 [load]=12", "ld2w1 [load]=1000001", "the value is outside -1000000 to 1000000 kN (kN/m)"},
        {5, "ld4x1 [start pos]=7.5", "ld4x1 [start pos]=-1000.5",
         "the value is more than 1000 m beyond a support"},
        {5, "ld4x1 [start pos]=7.5", "ld4x1 [start pos]=7.500000000000000",
         "the value is longer than 14 characters"},
        // Fields of beams, columns, bearings, connections and splices.
        {1, "L: [span]=6.000", "L: [span]=", "is empty (allowed: 0 to 1000 m)"},
        {4, "bl [span max def]=L/360", "bl [span max def]=", "a value is needed"},
        {5, "bi2[restraint 2]=4", "bi2[restraint 2]=2", "the same place as restraint position 1"},
        {4, "bf1 [R1 cant eff len]=2.5L", "bf1 [R1 cant eff len]=abc", "not a number"},
        {7, "alb [length]=3.600", "alb [length]=", "is empty (allowed: 0 to 100 m)"},
        {7, "aex [eff length x]=0.85L", "aex [eff length x]=abc", "not a number (allowed: 0 to 500 m)"},
        {7, "ald [dead]=150", "ald [dead]=1e2", "not a number (an exponent form"},
        {7, "alo [offset]=100", "alo [offset]=1e9", "not a number (an exponent form"},
        {6, "bb1s [masonry strength]=2.825", "bb1s [masonry strength]=2,825", "has a decimal comma"},
        {9, "fl [plate/cleat length]=160", "fl [plate/cleat length]=abc",
         "is not a number (allowed: 0 to 9999 mm)"},
        {14, "co1 [Bolt 1 down]=60", "co1 [Bolt 1 down]=6x0", "is not a number (allowed: 0 to 9999 mm)"},
        // Texts that bring no reaction forward: refused as the item is worked out, kept as written.
        {3, "ld1w1 [load]=#1R2D", "ld1w1 [load]=#0R2D", ""},
        {1, "ld1w1 [load]=10", "ld1w1 [load]=#3R1D", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        const QString to = QString::fromUtf8(c.to);
        const QString reason = QString::fromUtf8(c.reason);
        const QString text = WithItemLine(sample, c.item, QString::fromUtf8(c.from), to);
        ASSERT_FALSE(text.isEmpty());
        const Outcome o = readCopy(text);
        ASSERT_TRUE(o.read);
        EXPECT_TRUE(failing(c.item));
        EXPECT_EQ(o.saved.count(to), 1)
            << qPrintable(o.saved.filter(to.left(to.indexOf(QLatin1Char('=')))).join('\n'));
        EXPECT_TRUE(o.saved.filter(QRegularExpression(QStringLiteral("=\\s*\\?"))).isEmpty())
            << "a value was marked: " << qPrintable(o.saved.filter(QStringLiteral("?")).join('\n'));
        if (!reason.isEmpty()) {
            // Told once, in the read's warning; the same reason on the sheet.
            int told = 0, ownNotices = 0;
            for (const auto& s : prompts.shown) {
                told += s.text.contains(reason) ? 1 : 0;
                ownNotices += s.text.startsWith(QStringLiteral("Item %1").arg(c.item)) ? 1 : 0;
            }
            EXPECT_EQ(told, 1) << qPrintable(o.told.join('\n'));
            EXPECT_EQ(ownNotices, 0) << qPrintable(o.told.join('\n'));
            EXPECT_TRUE(LastProjectReadCheck().Problem().contains(reason));
            const QString sheet = reportOf(c.item).join(QLatin1Char('\n'));
            EXPECT_TRUE(sheet.contains(reason)) << qPrintable(sheet);
        }
        // Read from its own save and saved again: the same line.
        const Outcome again = readCopy(o.saved.join(QStringLiteral("\r\n")));
        ASSERT_TRUE(again.read);
        EXPECT_EQ(again.saved.count(to), 1);
        EXPECT_EQ(again.saved, o.saved);
    }
}

// A list cut short says how many more follow: in the warning's line and in its details.
TEST_F(DamagedSample, ACutListSaysHowManyMoreFollow)
{
    QStringList extra;
    for (int i = 1; i <= 25; ++i)
        extra << QStringLiteral("bz%1 [extra]=%1").arg(i);
    const QString text =
        WithItemLine(SampleLines().join(QStringLiteral("\r\n")), 4, QStringLiteral("bd [destabilising]=N"),
                     QStringLiteral("bd [destabilising]=N\r\n") + extra.join(QStringLiteral("\r\n")));
    const Outcome o = readCopy(text);
    ASSERT_TRUE(o.read);
    EXPECT_TRUE(LastProjectReadCheck().Problem().contains(QStringLiteral("and 22 more")))
        << qPrintable(LastProjectReadCheck().Problem());
    EXPECT_EQ(shownHolding(QStringLiteral("... and 5 more")), 1);
    for (const QString& l : extra)
        EXPECT_TRUE(o.saved.contains(l)) << qPrintable(l);
}

} // namespace

namespace
{

// How often `part` stands in `text`.
int Occurrences(const QString& text, const QString& part)
{
    return static_cast<int>(text.count(part));
}

// A line missing from an item's block is told once, in the read's one warning: its place, its
// field (from the line's label) and what follows from its absence, listed under the warning;
// no notice of the item's own tells it again, and the item's sheet gives the same words where the
// item is not designed without it. Every kind of item that needs the line.
TEST_F(DamagedSample, EachLineMissingIsToldOnceWithItsField)
{
    const QString sample = SampleLines().join(QStringLiteral("\r\n"));
    const QString notDesigned = QStringLiteral("the item is not designed until the value is given");
    struct Case {
        int item;
        const char* line;  // deleted from the item's block
        const char* place; // the key as the warning names its place
        const char* field;
        const char* follows; // what the warning says follows ("" the item is not designed)
        bool sheet;          // the item's sheet gives the same words
    } const cases[] = {
        {1, "L: [span]=6.000\r\n", "L:", "span", "", true},
        {1, "ld2w1 [load]=5\r\n", "ld2w1", "load 2 value",
         "it is marked \"?\" and the loads are not analysed until it is given", false},
        {4, "bn [use section]=457x191x67 UB\r\n", "bn", "section", "", true},
        {6, "bb2t [bearing type]=3\r\n", "bb2t", "R2 bearing type", "", true},
        {7, "aex [eff length x]=0.85L\r\n", "aex", "major axis effective length", "", true},
        {7, "ald [dead]=150\r\n", "ald1", "value of load 1", "", true},
        {9, "fl [plate/cleat length]=160\r\n", "fl", "plate/cleat length",
         "the connection is not checked until the value is given", true},
        {11, "ox [xpos]=2.500\r\n", "ox", "opening 1 position (m from R1)", "", true},
        {14, "cbg [Bolt grade]=10.9\r\n", "cbg", "bolt grade", "", true},
        {12, "up [print ops]=256\r\n", "up", "print options", "the page prints its default", false},
        {17, "x# [Unique ID]=2017\r\n", "x#", "unique ID", "the page is given a new one", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QString text = WithItemLine(sample, c.item, QString::fromUtf8(c.line), QString());
        ASSERT_FALSE(text.isEmpty());
        const Outcome o = readCopy(text);
        ASSERT_TRUE(o.read);
        const QString follows = *c.follows ? QString::fromUtf8(c.follows) : notDesigned;
        const QString told = QStringLiteral("line of the %1 is missing from the file; %2")
                                 .arg(QString::fromUtf8(c.field), follows);
        const QString entry =
            QStringLiteral("item %1 \"%2\": the ").arg(c.item).arg(QString::fromUtf8(c.place)) + told;
        // Told once, with its place, among everything the read showed (boxes and their lists).
        int entries = 0, words = 0, ownNotices = 0;
        for (const auto& s : prompts.shown) {
            const QString shown = s.text + QLatin1Char('\n') + s.expandedText;
            entries += Occurrences(shown, entry);
            words += Occurrences(shown, told);
            ownNotices += s.text.startsWith(QStringLiteral("Item %1").arg(c.item)) ||
                                  s.text.contains(QStringLiteral("notices were raised"))
                              ? 1
                              : 0;
        }
        EXPECT_EQ(entries, 1) << qPrintable(o.told.join('\n'));
        EXPECT_EQ(words, 1) << qPrintable(o.told.join('\n'));
        EXPECT_EQ(ownNotices, 0) << qPrintable(o.told.join('\n'));
        // The warning's own line names its place, so the report tool exits 3.
        EXPECT_TRUE(LastProjectReadCheck().Problem().contains(
            QStringLiteral("item %1 \"%2\"").arg(c.item).arg(QString::fromUtf8(c.place))))
            << qPrintable(LastProjectReadCheck().Problem());
        if (c.sheet) {
            EXPECT_TRUE(failing(c.item));
            const QString sheet = reportOf(c.item).join(QLatin1Char('\n'));
            EXPECT_EQ(Occurrences(sheet, told), 1) << qPrintable(sheet);
        }
    }
}

// The number locale of the machine, set for one scope.
class NumberLocaleScope
{
public:
    explicit NumberLocaleScope(const NumberLocale& locale) : saved_(CurrentNumberLocale())
    {
        SetNumberLocale(locale);
    }
    ~NumberLocaleScope() { SetNumberLocale(saved_); }
    NumberLocaleScope(const NumberLocaleScope&) = delete;
    NumberLocaleScope& operator=(const NumberLocaleScope&) = delete;

private:
    NumberLocale saved_;
};

// A project file's numbers are written with "." whatever the locale: a value with a decimal
// comma, read where the locale's decimal separator is ",", is never read as decimals ("3,5" as
// 3.5). It is refused with its reason in the read's warning, the item is not designed, and the
// save writes its line as the file held it (no "?" put in front), and a save of that save the same.
// Every kind of item whose lines hold numbers.
TEST_F(DamagedSample, ADecimalCommaInACommaLocaleIsRefusedAndSavedAsTheFileHeldIt)
{
    NumberLocale comma = NumberLocale::english();
    comma.decimalSeparator = QLatin1Char(',');
    comma.thousandSeparator = QLatin1Char('.');
    const QString sample = SampleLines().join(QStringLiteral("\r\n"));
    struct Case {
        const char* kind;
        int item;
        const char* from;
        const char* to;
    } const cases[] = {
        {"loads-only beam: span", 1, "L: [span]=6.000", "L: [span]=6,000"},
        {"loads-only beam: load value", 1, "ld2w1 [load]=5", "ld2w1 [load]=2,5"},
        {"loads-only beam: load position", 2, "ld2x1 [start pos]=5.5", "ld2x1 [start pos]=5,5"},
        {"steel beam: cantilever effective length", 4, "bf1 [R1 cant eff len]=2.5L",
         "bf1 [R1 cant eff len]=2,5L"},
        {"steel beam: deflection limit", 4, "bl [span max def]=L/360", "bl [span max def]=L/362,5"},
        {"steel beam: restraint position", 5, "bi1[restraint 1]=2", "bi1[restraint 1]=2,5"},
        {"bearing: additional dead load", 6, "bb1+dead [add dead]=#3R2D", "bb1+dead [add dead]=2,5"},
        {"bearing: masonry strength", 6, "bb1s [masonry strength]=2.825", "bb1s [masonry strength]=2,825"},
        {"column: length", 7, "alb [length]=3.600", "alb [length]=3,600"},
        {"column: effective length", 7, "aex [eff length x]=0.85L", "aex [eff length x]=0,85L"},
        {"column: dead load", 7, "ald [dead]=150", "ald [dead]=2,5"},
        {"column: live load", 7, "all [live]=90", "all [live]=2,5"},
        {"column: load offset", 7, "alo [offset]=100", "alo [offset]=1,5"},
        {"column: moment as typed", 7, "ampx [additional moments]=", "ampx [additional moments]=1,5"},
        {"column: moment", 7, "amx [additional moments]=0.000", "amx [additional moments]=0,000"},
        {"connection: bolt grade", 8, "fdg [bolt grade]=8.8", "fdg [bolt grade]=8,8"},
        {"web opening: position", 11, "ox [xpos]=2.500", "ox [xpos]=2,500"},
        {"splice: bolt grade", 14, "cbg [Bolt grade]=10.9", "cbg [Bolt grade]=10,9"},
        {"beam splice: position", 16, "cx1 [Splice position]=2.500", "cx1 [Splice position]=2,500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString to = QString::fromUtf8(c.to);
        const QString text = WithItemLine(sample, c.item, QString::fromUtf8(c.from), to);
        ASSERT_FALSE(text.isEmpty());
        const NumberLocaleScope german(comma);
        const Outcome o = readCopy(text);
        ASSERT_TRUE(o.read);
        // Refused and named, never read as decimals.
        EXPECT_TRUE(failing(c.item));
        const QString problem = LastProjectReadCheck().Problem();
        EXPECT_TRUE(problem.contains(QStringLiteral("item %1").arg(c.item))) << qPrintable(problem);
        // Saved as the file held it, once, with nothing put in front of any value.
        EXPECT_EQ(o.saved.count(to), 1) << qPrintable(o.saved.filter(to.left(to.indexOf('='))).join('\n'));
        EXPECT_TRUE(o.saved.filter(QRegularExpression(QStringLiteral("=\\s*\\?"))).isEmpty())
            << "a value was marked: " << qPrintable(o.saved.filter(QStringLiteral("?")).join('\n'));
        // Read from its own save and saved again: byte for byte the same.
        const Outcome again = readCopy(o.saved.join(QStringLiteral("\r\n")));
        ASSERT_TRUE(again.read);
        EXPECT_EQ(again.saved.join(QStringLiteral("\r\n")), o.saved.join(QStringLiteral("\r\n")));
    }
}

} // namespace

namespace
{

// The kind of item a block holds, as the sweeps name it ("Steel beam:", "A column:").
QString KindOf(const BlockLine& b)
{
    const QString header = SampleLines().at(b.first);
    return header.mid(header.indexOf(QLatin1Char('=')) + 1).section(QLatin1Char(' '), 0, 1);
}

// The kinds of item whose keys are of one family: a key of one kind of the family is a key another
// kind of it does not take.
QString FamilyOf(const QString& kind)
{
    if (kind.startsWith(QLatin1String("Loads")) || kind.startsWith(QLatin1String("Steel")))
        return QStringLiteral("beam");
    if (kind.contains(QLatin1String("connection")) || kind.startsWith(QLatin1String("Web")) ||
        kind.startsWith(QLatin1String("Fin")) || kind.startsWith(QLatin1String("End")))
        return QStringLiteral("connection");
    if (kind.startsWith(QLatin1String("G.")) || kind.startsWith(QLatin1String("H.")))
        return QStringLiteral("splice");
    // (An embedded-document page's "x" lines are a quit command to the project's reader outside
    // that page's block, ignored and named there: the pages are swept each among their own kind.)
    return kind;
}

// Two lines of one key whose values are the same number ("amx [..]=0" and "amx [..]=0.000"; the
// label in brackets is the writer's).
bool SameNumberLine(const QString& a, const QString& b)
{
    const qsizetype ea = a.indexOf(QLatin1Char('=')), eb = b.indexOf(QLatin1Char('='));
    if (ea < 0 || eb < 0 || WholeFileKey(a) != WholeFileKey(b))
        return false;
    bool okA = false, okB = false;
    const double x = a.mid(ea + 1).trimmed().toDouble(&okA);
    const double y = b.mid(eb + 1).trimmed().toDouble(&okB);
    return okA && okB && x == y;
}

// Sizes a value of 0 leaves to the program, whose save holds what it laid out: a connection's plate
// or cleat length, fin plate width, bolt offset, notch and end clearance, a splice's plate and bolt sizes;
// and a bearing's masonry strength where its masonry code gives it.
bool LaidOutWhenZero(const QString& line, const BlockLine& b)
{
    static const QRegularExpression sizes(
        QStringLiteral("^(f[lom+e*]|c(e[hwt]|co[12]|f[lbt]|[nd][efw]|[vh][efw]|"
                       "o[12f]|w[bht])) "));
    static const QRegularExpression co(QStringLiteral("^co[12] "));
    if (sizes.match(line).hasMatch() || co.match(line).hasMatch())
        return true;
    static const QRegularExpression strength(QStringLiteral("^bb([12])s "));
    if (const QRegularExpressionMatch m = strength.match(line); m.hasMatch())
        for (int k = b.first; k <= b.last; ++k) {
            const QString l = SampleLines().at(k);
            if (l.startsWith(QStringLiteral("bb%1m ").arg(m.captured(1))))
                return l.mid(l.indexOf(QLatin1Char('=')) + 1).size() > 10;
        }
    return false;
}

class ValueSweep : public DamagedSample
{
protected:
    // One copy: read as the file says (nothing told, its save holds its lines and no other) or
    // named in the read warning (the report tool's exit 3) with its save keeping every line read.
    QString checkAsWritten(const QString& what, const QString& text)
    {
        const Outcome o = readCopy(text);
        if (!o.read)
            return what + QStringLiteral(": not read: ") + o.told.join(QStringLiteral(" | "));
        const QString warning = LastProjectReadCheck().Problem();
        const QStringList copy = LoadsByContent(text.split(QStringLiteral("\r\n")));
        const QStringList saved = LoadsByContent(o.saved);
        QStringList lost = LostLines(copy.join(QStringLiteral("\r\n")), saved);
        QStringList added = LostLines(saved.join(QStringLiteral("\r\n")), copy);
        // A number written back in the writer's own form ("0" as "0.000") is the value read.
        for (qsizetype i = lost.size() - 1; i >= 0; --i)
            for (qsizetype j = 0; j < added.size(); ++j)
                if (SameNumberLine(lost.at(i), added.at(j))) {
                    lost.removeAt(i);
                    added.removeAt(j);
                    break;
                }
        if (!lost.isEmpty())
            return what + QStringLiteral(": the save lost \"") + lost.join(QStringLiteral("\", \"")) +
                   QStringLiteral("\"") + (warning.isEmpty() ? QStringLiteral(" without a word") : QString());
        if (warning.isEmpty() && !o.told.isEmpty())
            return what + QStringLiteral(": told outside the read warning: ") +
                   o.told.join(QStringLiteral(" | "));
        if (warning.isEmpty()) {
            if (!added.isEmpty())
                return what + QStringLiteral(": saved \"") + added.join(QStringLiteral("\", \"")) +
                       QStringLiteral("\" without a word");
        }
        return {};
    }
};

// Every key's value (one line of each key of each kind of item) made empty, 0 and -0: each copy is
// read as the file says, its save holding the line as written, or the value is refused by name in
// the read warning and saved back as read. No value is replaced by a default without a word.
TEST_F(ValueSweep, EachValueEmptyOrZeroIsReadAsWrittenOrNamed)
{
    QStringList faults;
    int copies = 0;
    QElapsedTimer timer;
    timer.start();
    const std::vector<BlockLine> keys = OneLineOfEachKey();
    const std::size_t stride = qEnvironmentVariable("VANTROSE_DAMAGED_SWEEP") == QLatin1String("all") ? 1 : 4;
    for (std::size_t n = 0; n < keys.size(); n += stride) {
        const BlockLine& b = keys[n];
        const QString line = SampleLines().at(b.at);
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // (A line the writer splits with ";" holds two values: another sweep takes those.)
        if (eq < 0 || line.startsWith(QStringLiteral("Item ")) || line.contains(QLatin1Char(';')))
            continue;
        for (const char* v : {"", "0", "-0"}) {
            const QString changed = line.left(eq + 1) + QString::fromLatin1(v);
            // (An embedded document's description is written only when it holds something.)
            if (changed == line || (*v && LaidOutWhenZero(changed, b)) ||
                (!*v && changed.startsWith(QStringLiteral("xj "))))
                continue;
            ++copies;
            const QString where = QStringLiteral("item %1 \"%2\"").arg(b.item).arg(changed);
            if (const QString f = checkAsWritten(where, WithLines(b.at, {changed})); !f.isEmpty())
                faults << f;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << copies << " copies:\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
    std::printf("[ sweep    ] %d copies of values changed in %lld ms\n", copies,
                static_cast<long long>(timer.elapsed()));
}

// Every item given each key of its family its own block does not hold (a bearing key on a beam
// with a bearing of another type, an opening's key on a loads-only beam, an end-plate splice's key
// on a flange-plate splice), and every load each load key its kind does not take (a point load's
// "w2" or "x2"): each copy is read as the file says or named in the read warning, and its save
// keeps the line.
TEST_F(ValueSweep, EachKeyItsKindDoesNotTakeIsReadAsWrittenOrNamed)
{
    QStringList faults;
    int copies = 0;
    QElapsedTimer timer;
    timer.start();
    const bool all = qEnvironmentVariable("VANTROSE_DAMAGED_SWEEP") == QLatin1String("all");
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    static const QRegularExpression loadHeader(QStringLiteral("^ld([0-9]+)([A-Z]{2}) "));
    static const QRegularExpression loadLine(QStringLiteral("^ld[0-9]+([a-z][a-z0-9]*)[ \\[=]"));
    // The keys of each item's block (numbers apart) with a line of each; a load's keys by its kind.
    std::map<int, std::map<QString, QString>> keysOf;       // item -> key -> a line of it
    std::map<QString, std::map<QString, QString>> loadKeys; // load suffix -> a line of it
    std::map<int, QString> kindOf;
    for (const BlockLine& b : KeyLines()) {
        const QString line = SampleLines().at(b.at);
        if (!line.contains(QLatin1Char('=')) || line.startsWith(QStringLiteral("ld")))
            continue;
        QString key = WholeFileKey(line);
        key.replace(digits, QStringLiteral("#"));
        keysOf[b.item].emplace(key, line);
        kindOf[b.item] = KindOf(b);
    }
    for (const BlockLine& b : KeyLines()) {
        const QString line = SampleLines().at(b.at);
        if (const QRegularExpressionMatch m = loadLine.match(line); m.hasMatch() && line.contains('='))
            loadKeys[m.captured(1)].emplace(WholeFileKey(line), line);
    }
    // Items: each key of the family's other blocks that this block does not hold, put last in it.
    std::set<QString> tried;
    for (const auto& [item, keys] : keysOf) {
        int last = 0;
        for (const BlockLine& b : KeyLines())
            if (b.item == item)
                last = b.last;
        for (const auto& [other, otherKeys] : keysOf) {
            if (other == item || FamilyOf(kindOf[other]) != FamilyOf(kindOf[item]))
                continue;
            for (const auto& [key, line] : otherKeys) {
                if (keys.count(key))
                    continue;
                if (!all && !tried.insert(kindOf[item] + QLatin1Char('|') + key).second)
                    continue;
                ++copies;
                const QString where = QStringLiteral("item %1 \"%2\"").arg(item).arg(line);
                QStringList copy = SampleLines();
                copy.insert(last + 1, line);
                if (const QString f = checkAsWritten(where, Joined(copy, 1)); !f.isEmpty())
                    faults << f;
            }
        }
    }
    // Loads: one load of each kind in each kind of beam, given each load key its kind does not hold.
    for (int i = 0; i < SampleLines().size(); ++i) {
        const QRegularExpressionMatch m = loadHeader.match(SampleLines().at(i));
        if (!m.hasMatch())
            continue;
        std::set<QString> own;
        int end = i + 1;
        while (end < SampleLines().size() &&
               SampleLines().at(end).startsWith(QStringLiteral("ld") + m.captured(1))) {
            if (const QRegularExpressionMatch k = loadLine.match(SampleLines().at(end)); k.hasMatch())
                own.insert(k.captured(1));
            ++end;
        }
        int block = i;
        while (block > 0 && !SampleLines().at(block).startsWith(QStringLiteral("Item ")))
            --block;
        const QString kind =
            SampleLines().at(block).section(QLatin1Char('='), 1).section(QLatin1Char(' '), 0, 1);
        if (!tried.insert(kind + QStringLiteral("|load ") + m.captured(2)).second)
            continue;
        for (const auto& [suffix, lines] : loadKeys) {
            if (own.count(suffix) || suffix == QLatin1String("de"))
                continue;
            const QString line = lines.begin()->second;
            const QString added = QStringLiteral("ld") + m.captured(1) + line.mid(line.indexOf(suffix, 2));
            ++copies;
            const QString where =
                QStringLiteral("%1 line %2 \"%3\"").arg(kind, QString::number(i + 1), added);
            QStringList copy = SampleLines();
            copy.insert(end, added);
            if (const QString f = checkAsWritten(where, Joined(copy, 1)); !f.isEmpty())
                faults << f;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << copies << " copies:\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
    std::printf("[ sweep    ] %d copies with keys their kind does not take in %lld ms\n", copies,
                static_cast<long long>(timer.elapsed()));
}

// Values replaced, cut or taken as 0, lines of keys their kind does not take, and refusals once
// told only on the sheet: each is named in the read warning (the report tool's exit 3) and its
// save holds the lines as the file gave them.
TEST_F(ValueSweep, EachValueTheItemCannotUseIsNamedInTheReadWarningAndSavedAsRead)
{
    const QString sample = SampleLines().join(QStringLiteral("\r\n"));
    struct Case {
        int item;
        const char* from;
        const char* to;
        const char* warned;
    } const cases[] = {
        // Below the documented range: never replaced by 0.7 N/mm2 and printed as the user's.
        {6, "bb2s [masonry strength]=0.700", "bb2s [masonry strength]=0.009", "item 6 \"bb2s\" \"0.009\""},
        {6, "bb2s [masonry strength]=0.700", "bb2s [masonry strength]=-0", "item 6 \"bb2s\" \"-0\""},
        // Empty where a value is needed: never read as 0 kN or as the default section types.
        {6, "bb1+dead [add dead]=#3R2D", "bb1+dead [add dead]=", "item 6 \"bb1+dead\" \"\""},
        {6, "bb1+dead [add dead]=#3R2D", "bb1+dead [add dead]=1,5", "item 6 \"bb1+dead\" \"1,5\""},
        {6, "bb1+live [add live]=#3R2L", "bb1+live [add live]=#99R1L", "there is no item 99"},
        {4, "bu [use sections]=BC", "bu [use sections]=", "item 4 \"bu\" \"\""},
        {7, "au [use section types]=C", "au [use section types]=", "item 7 \"au\" \"\""},
        {7, "af [conc fcu]=20", "af [conc fcu]=0", "item 7 \"af\" \"0\""},
        {7, "alb [length]=3.600", "alb [length]=0", "item 7 \"alb\" \"0\""},
        // Refused on the sheet, and now in the read warning too.
        {7, "aex [eff length x]=0.85L", "aex [eff length x]=0,85L", "item 7 \"aex\" \"0,85L\""},
        {7, "ampx [additional moments]=", "ampx [additional moments]=1,5", "item 7 \"ampx\" \"1,5\""},
        {7, "ampy [additional moments]=", "ampy [additional moments]=abc", "item 7 \"ampy\" \"abc\""},
        {7, "ald [dead]=150", "ald [dead]=#0R1D", "item 7 \"ald1\" \"#0R1D\""},
        {2, "ld2x1 [start pos]=5.5", "ld2x1 [start pos]=7,5", "item 2 \"load 2 start position\" \"7,5\""},
        {2, "ld2x1 [start pos]=5.5", "ld2x1 [start pos]=", "item 2 \"load 2 start position\" \"\": no start"},
        {3, "ld1w1 [load]=#1R2D", "ld1w1 [load]=#99R2D", "item 3 \"load 1\" \"#99R2D\""},
        {4, "lg [options]=", "ld10w1 [load]=5\r\nlg [options]=", "item 4 \"ld10w1\" \"5\""},
        // Keys the load or item kind does not take: named, kept as read.
        {2, "ld2x1 [start pos]=5.5", "ld2x1 [start pos]=5.5\r\nld2x2 [end pos]=3", "item 2 \"ld2x2\" \"3\""},
        {2, "ld2x1 [start pos]=5.5", "ld2x1 [start pos]=5.5\r\nld2w2 [load]=4", "item 2 \"ld2w2\" \"4\""},
        {1, "ld1w1 [load]=10", "ld1w1 [load]=10\r\nld1x1 [start pos]=1", "item 1 \"ld1x1\" \"1\""},
        {6, "bb2p [plate thk]=20", "bb2p [plate thk]=20\r\nbb2u [unreinf]=1", "item 6 \"bb2u [unreinf]=1\""},
        {1, "lg [options]=", "od [depth]=200\r\nlg [options]=", "item 1 \"od [depth]=200\""},
        {14, "cbg [Bolt grade]=10.9", "cbg [Bolt grade]=10.9\r\ncfl [FP length]=300",
         "item 14 \"cfl [FP length]=300\""},
        {5, "bi1[restraint 1]=2", "bi1[restraint 1]=2\r\nbif[fully restrained]",
         "item 5 \"bif[fully restrained]\""},
        {4, "br1[end restraint]=E", "br1[end restraint]=0", "item 4 \"br1\" \"0\""},
        // A text line is never read as a tab-stop line under an older form's flag.
        {12, "ue [literal lines]=Y", "ue [literal lines]=N", "item 12 \"ue\""},
    };
    for (const Case& c : cases) {
        const QString to = QString::fromUtf8(c.to);
        SCOPED_TRACE(c.to);
        const QString text = WithItemLine(sample, c.item, QString::fromUtf8(c.from), to);
        ASSERT_FALSE(text.isEmpty());
        const Outcome o = readCopy(text);
        ASSERT_TRUE(o.read);
        const QString warning = LastProjectReadCheck().Problem();
        EXPECT_TRUE(warning.contains(QString::fromUtf8(c.warned))) << qPrintable(warning);
        for (const QString& line : to.split(QStringLiteral("\r\n")))
            EXPECT_TRUE(o.saved.contains(line)) << qPrintable(line);
        // Read from its own save: the same lines again.
        const Outcome again = readCopy(o.saved.join(QStringLiteral("\r\n")));
        ASSERT_TRUE(again.read);
        EXPECT_EQ(again.saved.join(QStringLiteral("\r\n")), o.saved.join(QStringLiteral("\r\n")));
    }
}

// A column load the file gives as 0 kN (or -0) is a load: it is kept with its name, offset and
// position, and the column is worked out as the file says.
TEST_F(ValueSweep, AColumnLoadOfZeroIsKeptWithItsLines)
{
    const QString sample = SampleLines().join(QStringLiteral("\r\n"));
    for (const char* value : {"0", "-0", "0.000"}) {
        SCOPED_TRACE(value);
        const QString to =
            QStringLiteral("aln [load name]=Beam Grid A R1\r\nald [dead]=%1\r\nalo [offset]=100").arg(value);
        const QString text = WithItemLine(
            sample, 7,
            QStringLiteral("aln [load name]=Beam Grid A R1\r\nald [dead]=#1R1D\r\nalo [offset]=100"), to);
        ASSERT_FALSE(text.isEmpty());
        const Outcome o = readCopy(text);
        ASSERT_TRUE(o.read);
        EXPECT_TRUE(LastProjectReadCheck().Problem().isEmpty())
            << qPrintable(LastProjectReadCheck().Problem());
        const QString saved = o.saved.join(QStringLiteral("\r\n"));
        EXPECT_TRUE(saved.contains(to + QStringLiteral("\r\nalp [position]=1"))) << qPrintable(saved);
    }
}

} // namespace

namespace
{

// A block's lines may come in any order: a line that decides how its item reads other lines of
// the block (a bearing's type and masonry description, a beam splice's type, a load's header) is
// put last in its block, after lines it decides against (masonry lines its type takes none of, a
// masonry strength below its range, the other splice kind's sizes, a load key its kind does not
// take, a restraint condition beside restraint positions, a selection order beside the section
// chosen). The copy reads as the one with the deciding line in its place: the same warning, the same
// figures, the same lines saved. (A load's header goes last among its own load's lines: the order
// of the headers is the order of the loads.)
class LineOrderSweep : public DamagedSample
{
protected:
    struct Read {
        QStringList told;    // the read warning's lists, in no order
        QStringList figures; // the item's report
        bool failing = false;
        QStringList saved; // the save's lines, in no order, loads by their contents
    };
    Read readOf(const QStringList& lines, int item)
    {
        Read r;
        const Outcome o = readCopy(Joined(lines, 0));
        if (!o.read)
            return r;
        const ProjectReadCheck& c = LastProjectReadCheck();
        for (const QStringList* l : {&c.refused, &c.unread, &c.missing, &c.ignored})
            r.told << *l;
        r.told.sort();
        r.figures = reportOf(item);
        r.failing = failing(item);
        r.saved = LoadsByContent(o.saved);
        r.saved.erase(std::remove_if(r.saved.begin(), r.saved.end(), SaveOwnLine), r.saved.end());
        r.saved.sort();
        return r;
    }
};

TEST_F(LineOrderSweep, EachDecidingLinePutLastInItsBlockReadsAsInItsPlace)
{
    QElapsedTimer timer;
    timer.start();
    const Outcome sample = readCopy(SampleLines().join(QStringLiteral("\r\n")));
    ASSERT_TRUE(sample.read);
    static const QRegularExpression loadHeader(QStringLiteral("^ld([0-9]+)[A-Z]{2} "));
    static const QRegularExpression bearing(QStringLiteral("^bb([12])([tm]) "));
    // The deciding lines of every block (as its item tells them, and each load's header), each with
    // the lines the copies add to its block.
    struct Deciding {
        BlockLine at;
        QStringList added; // lines added after the block's (or its load's) last line
        int last = 0;      // the line the deciding line is put after
        bool named = true; // the copy is named when read (it holds a line the item cannot take)
    };
    std::vector<Deciding> deciding;
    std::set<QString> loadKinds; // a load of each kind in each kind of beam
    for (const BlockLine& b : BlockLinesWhere([](const QString&) { return true; })) {
        const QString line = SampleLines().at(b.at);
        TBaseItem* item = items.ItemId(b.item);
        ASSERT_NE(item, nullptr);
        QStringList block;
        for (int k = b.first + 1; k <= b.last; ++k)
            block << SampleLines().at(k);
        const auto holds = [&](const QString& key) {
            return std::any_of(block.begin(), block.end(),
                               [&](const QString& l) { return WholeFileKey(l) == key; });
        };
        QStringList added;
        if (const QRegularExpressionMatch m = loadHeader.match(line); m.hasMatch()) {
            if (!loadKinds
                     .insert(SampleLines().at(b.first).section(QLatin1Char(' '), 1, 2) +
                             line.mid(m.capturedEnd(1), 2))
                     .second)
                continue;
            const QString n = m.captured(1);
            for (const char* key : {"w2 [load]=4", "x1 [start pos]=1", "x2 [end pos]=3"})
                if (!holds(QStringLiteral("ld") + n + QString::fromLatin1(key).left(2)))
                    added << QStringLiteral("ld") + n + QString::fromLatin1(key);
            int last = b.at;
            while (last < b.last && LoadNumberOf(SampleLines().at(last + 1)) == QStringLiteral("ld") + n)
                ++last;
            deciding.push_back({b, added, last, !added.isEmpty()});
            continue;
        } else if (item->FileLineDecides(line)) {
            if (const QRegularExpressionMatch m = bearing.match(line); m.hasMatch()) {
                const QString B = QStringLiteral("bb") + m.captured(1);
                if (m.captured(2) == QLatin1String("t")) {
                    for (const char* key :
                         {"m [masonry desc]=", "s [masonry strength]=0.700", "w [width[=100",
                          "l [length]=900", "p [pad ht]=450", "u [unreinf]=1"})
                        if (!holds(B + QLatin1Char(key[0])))
                            added << B + QString::fromLatin1(key);
                } else if (holds(B + QLatin1Char('s'))) {
                    // Below the strength's range where the description is the engineer's.
                    const qsizetype s = std::find_if(block.begin(), block.end(),
                                                     [&](const QString& l) {
                                                         return WholeFileKey(l) == B + QLatin1Char('s');
                                                     }) -
                                        block.begin();
                    QStringList lines = SampleLines();
                    lines[b.first + 1 + static_cast<int>(s)] =
                        B + QStringLiteral("s [masonry strength]=0.009");
                    // (A strength worked out from a masonry code is the code's, whatever it is.)
                    deciding.push_back({b,
                                        {QStringLiteral("=") + lines.join(QStringLiteral("\r\n"))},
                                        b.last,
                                        PrjValueText(line).size() <= 10});
                }
            } else if (line.startsWith(QStringLiteral("bi"))) {
                added << QStringLiteral("bif[fully restrained]");
            } else if (line.startsWith(QStringLiteral("bn ")) && holds(QStringLiteral("bo"))) {
                QStringList lines = SampleLines();
                for (int k = b.first; k <= b.last; ++k)
                    if (WholeFileKey(lines.at(k)) == QLatin1String("bo"))
                        lines[k] = QStringLiteral("bo [sel min weight]=1");
                deciding.push_back({b, {QStringLiteral("=") + lines.join(QStringLiteral("\r\n"))}, b.last});
                continue;
            } else if (line.startsWith(QStringLiteral("ct "))) {
                added << (line.contains(QStringLiteral("End")) ? QStringLiteral("cfl [FP length]=300")
                                                               : QStringLiteral("ceh [End plate ht]=420"));
            }
        } else {
            continue;
        }
        deciding.push_back({b, added, b.last, !added.isEmpty()});
    }
    // A column's section chosen beside an order that selects one.
    {
        QStringList lines = SampleLines();
        const int ao = static_cast<int>(lines.indexOf(QStringLiteral("ao [sel min weight]=1")));
        ASSERT_GT(ao, 0);
        lines.insert(ao + 1, QStringLiteral("an [user size]=203x203x46 UC"));
        BlockLine b{ao + 1, 7, ao, ao + 1};
        while (b.first > 0 && !lines.at(b.first).startsWith(QStringLiteral("Item ")))
            --b.first;
        while (b.last + 1 < lines.size() && !IsRule(lines.at(b.last + 1)))
            ++b.last;
        deciding.push_back({b, {QStringLiteral("=") + Joined(lines, 1)}, b.last});
    }
    ASSERT_GT(deciding.size(), 10u);
    QStringList faults;
    int copies = 0;
    for (const Deciding& d : deciding) {
        const BlockLine& b = d.at;
        // The copy with its lines in the writer's order (a changed sample, or lines added last in
        // the block), and the same with the deciding line put last.
        QStringList inPlace = SampleLines();
        int last = d.last;
        if (!d.added.isEmpty() && d.added.front().startsWith(QLatin1Char('='))) {
            inPlace = d.added.front().mid(1).split(QStringLiteral("\r\n"));
        } else {
            for (const QString& l : d.added)
                inPlace.insert(++last, l);
        }
        QStringList moved = inPlace;
        const QString line = moved.takeAt(b.at);
        moved.insert(last, line);
        const QString where = QStringLiteral("item %1 \"%2\" last, after \"%3\"")
                                  .arg(b.item)
                                  .arg(line, d.added.join(QStringLiteral("\", \"")).left(80));
        copies += 2;
        const Read a = readOf(inPlace, b.item), z = readOf(moved, b.item);
        if (a.told != z.told)
            faults << where + QStringLiteral(": told \"") + z.told.join(QStringLiteral(" | ")) +
                          QStringLiteral("\" for \"") + a.told.join(QStringLiteral(" | ")) + QLatin1Char('"');
        if (a.figures != z.figures || a.failing != z.failing)
            faults << where + QStringLiteral(": other figures");
        if (a.saved != z.saved) {
            QStringList only = z.saved, lost = a.saved;
            for (const QString& l : a.saved)
                only.removeOne(l);
            for (const QString& l : z.saved)
                lost.removeOne(l);
            faults << where + QStringLiteral(": saved \"") + only.join(QStringLiteral("\", \"")) +
                          QStringLiteral("\" for \"") + lost.join(QStringLiteral("\", \"")) +
                          QLatin1Char('"');
        }
        if (d.named && a.told.isEmpty())
            faults << where + QStringLiteral(": read without a word");
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << copies << " copies:\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
    std::printf("[ sweep    ] %d copies with a deciding line last in its block in %lld ms\n", copies,
                static_cast<long long>(timer.elapsed()));
}

// --- a save writes back what was read ----------------------------------------------------------

// The projects the round trip is swept over: the shipped sample and every stored project of the
// tests that is a project file of the current form. The default run takes the sample, a column
// taking a beam's reactions and a project whose lines end in LF as well as CR LF.
QStringList SweptProjects()
{
    QStringList paths{QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"),
                      QStringLiteral(VANTROSE_TEST_DATA_DIR "/columns/every-key.vt7"),
                      QStringLiteral(VANTROSE_TEST_DATA_DIR "/connections/summaries.vt7")};
    if (qEnvironmentVariable("VANTROSE_DAMAGED_SWEEP") != QLatin1String("all"))
        return paths;
    for (const char* p : {"connections/every-key.vt7", "connections/half-way.vt7", "connections/report.vt7",
                          "loads/half-way-row.vt7", "loads/layouts.vt7", "loads/script-notes.vt7",
                          "loads/uplift-chain.vt7", "numbers/forms.vt7", "shell/three-beams.vt7",
                          "steelbeam/fail-modes.vt7", "steelbeam/figures.vt7", "steelbeam/openings.vt7"})
        paths << QStringLiteral(VANTROSE_TEST_DATA_DIR "/") + QString::fromLatin1(p);
    return paths;
}

// A column's worked additional moment ("amx"/"amy"): the program's work from the moment
// expression ("ampx"/"ampy") and the loads, written back as read only while the column cannot be
// designed.
bool WorkedMomentLine(const QString& l)
{
    return l.startsWith(QStringLiteral("amx ")) || l.startsWith(QStringLiteral("amy "));
}

// The lines a save of a project reads back from the program's own work, not from its line: what
// follows the design (a connection's sections and load taken from its members) and the value of a
// beam's own weight, which the section gives (`ownWeightTo`: the own weight's value line that was
// changed, compared as any other).
QStringList ComparedLines(const QStringList& lines, const QString& ownWeightTo = {})
{
    static const QRegularExpression derived(QStringLiteral("^fu[12gh] |^ful\\["));
    QStringList out;
    QString ownWeight;
    for (const QString& l : lines) {
        const bool ownWeightValue = OwnWeightValueLine(l, ownWeight);
        if (SaveOwnLine(l) || l.startsWith(QStringLiteral("Item ")) || derived.match(l).hasMatch())
            continue;
        if ((ownWeightValue || WorkedMomentLine(l)) && l != ownWeightTo)
            continue;
        out << l;
    }
    return out;
}

// The lines of `added` that are the writer's placeholder for a line the read named missing (a
// load pair, an opening or a checked section given part of its lines): its key with an empty value
// or "?" for a load's value (read again, each is named again and the item is not designed), or "0"
// for a column load's offset (the offset the load took; 0 from a face is taken as 100 mm, 4.7.6).
void DropPlaceholdersOfLinesNamedMissing(QStringList& added, const QString& warning)
{
    if (!warning.contains(QStringLiteral("missing")))
        return;
    const auto placeholder = [](const QString& l) {
        const qsizetype eq = l.indexOf(QLatin1Char('='));
        if (eq <= 0)
            return false;
        const QString v = l.mid(eq + 1);
        return v.isEmpty() || v == QLatin1String("?") ||
               (l.startsWith(QStringLiteral("alo ")) && v == QLatin1String("0"));
    };
    added.erase(std::remove_if(added.begin(), added.end(), placeholder), added.end());
}

// The value after a line's "=" (empty without one).
QString ValueOfLine(const QString& l)
{
    const qsizetype eq = l.indexOf(QLatin1Char('='));
    return eq < 0 ? QString() : l.mid(eq + 1);
}

// Two lines of one key with one value: the same line in the writer's form of its label (a file's
// "jt1 []=x" is the writer's "jt1 [Site address]=x").
bool SameLineButLabel(const QString& a, const QString& b)
{
    return a.contains(QLatin1Char('=')) && b.contains(QLatin1Char('=')) &&
           WholeFileKey(a) == WholeFileKey(b) && ValueOfLine(a) == ValueOfLine(b);
}

// The lines of `a` not in `b`, as often as they are more often in `a`.
QStringList LinesNotIn(const QStringList& a, const QStringList& b)
{
    std::map<QString, int> have;
    for (const QString& l : b)
        ++have[l];
    QStringList out;
    for (const QString& l : a)
        if (--have[l] < 0)
            out << l;
    return out;
}

// The share of a long sweep's copies this run takes: VANTROSE_DAMAGED_SHARD=i/n takes the copies
// numbered i, i + n, i + 2n, ... (from 0), so that n runs side by side take every copy once. Empty
// or malformed: every copy.
struct SweepShard {
    int index = 0, count = 1;
    static SweepShard FromEnvironment()
    {
        SweepShard s;
        const QStringList parts = qEnvironmentVariable("VANTROSE_DAMAGED_SHARD").split(QLatin1Char('/'));
        bool okI = false, okN = false;
        const int i = parts.value(0).toInt(&okI), n = parts.value(1).toInt(&okN);
        if (parts.size() == 2 && okI && okN && n > 0 && i >= 0 && i < n) {
            s.index = i;
            s.count = n;
        }
        return s;
    }
    bool Takes(int copy) const { return copy % count == index; }
};

// Two values of one key that may mean the same: equal as numbers, or the same code in another case,
// with blanks around it or given whole ("y" and "Y", " Client " and "Client", "007" and "7", "No"
// and "N"). Whether they do is asked of the reader (see probe).
bool SameValueInWriterForm(const QString& a, const QString& b)
{
    const QString x = ValueOfLine(a).trimmed(), y = ValueOfLine(b).trimmed();
    if (x.isEmpty() || y.isEmpty())
        return false;
    bool okX = false, okY = false;
    const double u = x.toDouble(&okX), v = y.toDouble(&okY);
    if (okX && okY)
        return u == v;
    // (A code may be given whole where the writer writes its letter: "No" for "N".)
    return !okX && !okY && (x.startsWith(y, Qt::CaseInsensitive) || y.startsWith(x, Qt::CaseInsensitive));
}

class SaveAsRead : public ValueSweep
{
protected:
    struct Read {
        bool read = false;
        QString warning;
        QStringList saved;
    };
    Read readLines(const QStringList& lines)
    {
        Read r;
        const Outcome o = readCopy(lines.join(QStringLiteral("\r\n")));
        r.read = o.read;
        r.warning = LastProjectReadCheck().Problem();
        r.saved = o.saved;
        return r;
    }
    // A swept project's lines as the reader splits them (a stored project's lines may end in LF
    // alone; each copy is written with CR LF line ends) and the project read as it stands; false,
    // with a failure, where the file cannot be opened or is not read.
    bool readSwept(const QString& path, QStringList& lines, Read& before)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            ADD_FAILURE() << qPrintable(path) << ": not opened";
            return false;
        }
        lines = DecodeCp1252Lines(f.readAll());
        before = readLines(lines);
        if (!before.read)
            ADD_FAILURE() << qPrintable(path) << ": not read";
        return before.read;
    }
    // One copy of a project whose line `from` is now `to` (`label`: its label left open), against
    // the save of the project as it was (`before`, read with `warnedBefore`). Empty when the copy
    // keeps to the rule: its save holds every line of the project's save but the changed one, the
    // changed line as read (or, read without a word, a number in the writer's form of the same
    // value) and nothing else; a save of that save is the same byte for byte; and a value the read
    // named is named again when the save is read.
    // (`worked`: the line is the program's own work, the own weight's value or a column's worked
    // moment: read without a word, the save writes the program's value.)
    QString checkCopy(const QString& where, const QStringList& copy, const QString& from, const QString& to,
                      bool label, const Read& before, bool worked = false)
    {
        const Read r = readLines(copy);
        if (!r.read)
            return where + QStringLiteral(": not read");
        const bool named = r.warning != before.warning;
        const QStringList was = ComparedLines(before.saved);
        const QStringList now = ComparedLines(r.saved, to);
        QStringList lost = LinesNotIn(was, now), added = LinesNotIn(now, was);
        lost.removeOne(from);
        lost.removeOne(ComparedLines({from}).value(0));
        // (The line the project held, in the writer's form of its label.)
        for (qsizetype j = 0; j < lost.size(); ++j)
            if (SameLineButLabel(lost.at(j), from)) {
                lost.removeAt(j);
                break;
            }
        const bool keptAsRead = added.removeOne(to);
        if (!keptAsRead && worked && !named) {
            // The program's own work in place of the value read: its line as the project's save
            // has it, or none where the value follows what was changed.
        } else if (!keptAsRead) {
            // Only a value read without a word comes back in the writer's form of the same number.
            bool same = false;
            for (qsizetype j = 0; j < added.size() && !same; ++j)
                if (SameNumberLine(to, added.at(j))) {
                    same = true;
                    if (!named)
                        added.removeAt(j);
                }
            // The writer's form of the value may be the line the project held.
            same = same || (added.isEmpty() && SameNumberLine(to, from));
            // A ";" in a text is stored as "`", in a project detail as "¬".
            for (const QChar semicolon : {QChar(u'`'), QChar(0xAC)}) {
                QString stored = to;
                stored.replace(QLatin1Char(';'), semicolon);
                for (qsizetype j = 0; j < added.size() && !named && !same && stored != to; ++j)
                    if (SameLineButLabel(stored, added.at(j))) {
                        added.removeAt(j);
                        same = true;
                    }
            }
            // The line in the writer's form of its label, its value as read (named or not: what
            // the read named may be another line, as the section a check order needs).
            bool labelForm = false;
            for (qsizetype j = 0; j < added.size() && !labelForm && (named || !same); ++j)
                if (SameLineButLabel(to, added.at(j))) {
                    added.removeAt(j);
                    same = labelForm = true;
                }
            if ((named && !labelForm) || !same)
                return where + QStringLiteral(": the line is not saved as read") +
                       (named ? QStringLiteral(" (it was named)") : QString()) +
                       QStringLiteral("; saved \"") + added.join(QStringLiteral("\", \"")) + QLatin1Char('"');
        }
        DropPlaceholdersOfLinesNamedMissing(added, r.warning);
        // A line the read named comes back as the copy held it, in the place its item holds it
        // (an own weight's value line after its header refused with an open label).
        if (named)
            for (qsizetype j = added.size() - 1; j >= 0; --j)
                if (r.saved.count(added.at(j)) <= copy.count(added.at(j)))
                    added.removeAt(j);
        // A line whose label is open is kept as read beside the line its item writes for the key
        // (named as missing when read).
        if (label)
            for (qsizetype j = added.size() - 1; j >= 0; --j)
                if (WholeFileKey(added.at(j)) == WholeFileKey(from))
                    added.removeAt(j);
        return savedAgainFault(where, lost, added, r, named, before);
    }
    // The end of a copy's probe: a line the save lost or added, a save not read again, a second save
    // not the first, or a refused line's save read without the word its read gave. Empty when none.
    QString savedAgainFault(const QString& where, const QStringList& lost, const QStringList& added, const Read& r,
                            bool named, const Read& before)
    {
        if (!lost.isEmpty() || !added.isEmpty())
            return where + QStringLiteral(": the save lost \"") + lost.join(QStringLiteral("\", \"")) +
                   QStringLiteral("\" and added \"") + added.join(QStringLiteral("\", \"")) +
                   QLatin1Char('"');
        const Read again = readLines(r.saved);
        if (!again.read)
            return where + QStringLiteral(": its save is not read");
        if (again.saved != r.saved)
            return where + QStringLiteral(": a second save differs from the first");
        if (named && again.warning == before.warning)
            return where + QStringLiteral(": its save reads without the word its read gave");
        return {};
    }
    // One copy of `lines` with the line at `at` replaced by `to` (`insert`: put before it). Empty
    // when the copy keeps to the rule: its save holds every line of the project's save but the one
    // changed, that line as read (a text exactly; a code or number, read without a word, in the
    // writer's form of the same value: the copy with the saved line in its place saves the same),
    // and nothing else; a second save is the first byte for byte; and a value the read named is
    // named again when the save is read.
    QString probe(const QString& where, const QStringList& lines, int at, const QString& to, bool insert,
                  const Read& before, bool text)
    {
        QStringList copy = lines;
        const QString from = insert ? QString() : copy.at(at);
        if (insert)
            copy.insert(at, to);
        else
            copy[at] = to;
        const Read r = readLines(Joined(copy, insert ? 1 : 0).split(QStringLiteral("\r\n")));
        if (!r.read)
            return where + QStringLiteral(": not read");
        const bool named = r.warning != before.warning;
        const QStringList was = ComparedLines(before.saved), now = ComparedLines(r.saved);
        QStringList lost = LinesNotIn(was, now), added = LinesNotIn(now, was);
        if (!insert)
            lost.removeOne(from);
        if (!added.removeOne(to)) {
            // Where the save holds no other line, the writer's line may be the one the project held.
            const QStringList candidates = added.isEmpty() && !from.isEmpty() ? QStringList{from} : added;
            // The forms of the line the writer may write for the value read: blanks before the
            // value of a line that is no note are no part of it (a note's indent is its own), and
            // a ";" in a text is stored as "`", in a project field as "¬".
            static const QRegularExpression note(QStringLiteral("^(l/|b/|bb[12]/|a/|c ?/|f[()])"));
            QString stripped = to;
            if (const qsizetype eq = stripped.indexOf(QLatin1Char('='));
                eq >= 0 && !note.match(to).hasMatch())
                while (eq + 1 < stripped.size() && stripped.at(eq + 1) == QLatin1Char(' '))
                    stripped.remove(eq + 1, 1);
            QStringList forms{stripped};
            for (const QChar semicolon : {QChar(u'`'), QChar(0xAC)})
                if (QString t = stripped; !named && t.contains(QLatin1Char(';')))
                    forms << t.replace(QLatin1Char(';'), semicolon);
            const auto sameLine = [](const QString& a, const QString& b) {
                return a == b || SameLineButLabel(a, b);
            };
            qsizetype same = -1;
            for (qsizetype j = 0; j < candidates.size() && same < 0; ++j)
                for (const QString& form : forms)
                    if (sameLine(form, candidates.at(j)))
                        same = j;
            // A code or number read without a word, in the writer's form of the same value: the
            // copy with the writer's line in its place saves the same.
            for (qsizetype j = 0; j < candidates.size() && same < 0 && !named && !text; ++j)
                if (WholeFileKey(candidates.at(j)) == WholeFileKey(to) &&
                    SameValueInWriterForm(to, candidates.at(j))) {
                    QStringList writerForm = copy;
                    writerForm[at] = candidates.at(j);
                    const Read w =
                        readLines(Joined(writerForm, insert ? 1 : 0).split(QStringLiteral("\r\n")));
                    if (w.read && w.warning == before.warning && ComparedLines(w.saved) == now)
                        same = j;
                }
            if (same < 0)
                return where + QStringLiteral(": the line is not saved as read") +
                       (named ? QStringLiteral(" (it was named)") : QString()) +
                       QStringLiteral("; saved \"") + added.join(QStringLiteral("\", \"")) +
                       QStringLiteral("\" for \"") + lost.join(QStringLiteral("\", \"")) + QLatin1Char('"');
            if (!added.isEmpty())
                added.removeAt(same);
        }
        return savedAgainFault(where, lost, added, r, named, before);
    }
};

// The round trip as a property, over the sample and every stored project: each valued line of an
// item's block given each probe value (0, -0, empty, beyond any range, "1e308", "nan", "inf", a
// decimal comma, a ";") and its label left open, and each item's notes given an empty line before
// the first and after the last. Every copy is read and saved: the save holds what was read (see
// checkCopy). The default run takes a deterministic spread of the copies; with
// VANTROSE_DAMAGED_SWEEP=all it takes every one.
TEST_F(SaveAsRead, EachProbedCopySavesWhatItRead)
{
    const QStringList probes = {QStringLiteral("0"),        QStringLiteral("-0"),    QStringLiteral(""),
                                QStringLiteral("99999999"), QStringLiteral("1e308"), QStringLiteral("nan"),
                                QStringLiteral("inf"),      QStringLiteral("0,5"),   QStringLiteral("1;2")};
    const bool all = qEnvironmentVariable("VANTROSE_DAMAGED_SWEEP") == QLatin1String("all");
    static const QRegularExpression noteKey(QStringLiteral("^(a|b|l|bb[12]|c ?)/"));
    const SweepShard shard = SweepShard::FromEnvironment();
    QStringList faults;
    int copies = 0, taken = 0, run = 0;
    QElapsedTimer timer;
    timer.start();
    for (const QString& path : SweptProjects()) {
        QStringList lines;
        Read before;
        if (!readSwept(path, lines, before))
            return;
        const QString name = QFileInfo(path).fileName();
        // The item blocks' valued lines, and the notes lines of each block by key.
        int item = 0;
        std::map<std::pair<int, QString>, std::pair<int, int>> notes; // first and last line
        std::vector<std::pair<int, int>> valued;                      // line, item
        for (int i = 0; i < lines.size(); ++i) {
            const QString& l = lines.at(i);
            if (l.startsWith(QStringLiteral("Item ")) && l.contains(QLatin1Char('='))) {
                item = l.mid(5, l.indexOf(QLatin1Char('=')) - 5).toInt();
                continue;
            }
            // The project's own lines (its fields, id, options, when it was started) as well.
            if (item == 0 && (l.startsWith(QLatin1Char('j')) || l.startsWith(QChar(0xE0)))) {
                valued.push_back({i, 0});
                continue;
            }
            if (item == 0 || SaveOwnLine(l) || l.startsWith(QLatin1Char('"')) || l.startsWith(QChar(0xAE)))
                continue;
            if (const QRegularExpressionMatch m = noteKey.match(l); m.hasMatch()) {
                auto [at, fresh] = notes.try_emplace({item, m.captured(0)}, i, i);
                at->second.second = i;
                continue;
            }
            if (l.contains(QLatin1Char('[')) || l.contains(QLatin1Char('=')))
                valued.push_back({i, item});
        }
        // Sizes a value of 0 leaves to the program (LaidOutWhenZero), in this project's block.
        const auto laidOut = [&](int at, const QString& to) {
            static const QRegularExpression strength(QStringLiteral("^bb([12])s "));
            if (const QRegularExpressionMatch m = strength.match(to); m.hasMatch()) {
                for (int k = at; k >= 0 && !lines.at(k).startsWith(QStringLiteral("Item ")); --k)
                    if (lines.at(k).startsWith(QStringLiteral("bb%1m ").arg(m.captured(1))))
                        return lines.at(k).mid(lines.at(k).indexOf(QLatin1Char('=')) + 1).size() > 10;
                for (int k = at; k < lines.size() && !lines.at(k).startsWith(QStringLiteral("Item ")); ++k)
                    if (lines.at(k).startsWith(QStringLiteral("bb%1m ").arg(m.captured(1))))
                        return lines.at(k).mid(lines.at(k).indexOf(QLatin1Char('=')) + 1).size() > 10;
                return false;
            }
            // A column's base plate: a size under the minimum the bearing needs (0 too) is made
            // up to it by the design, when the column has a base.
            static const QRegularExpression plate(QStringLiteral("^a[txy] "));
            if (plate.match(to).hasMatch()) {
                for (int k = at; k >= 0 && !lines.at(k).startsWith(QStringLiteral("Item ")); --k)
                    if (lines.at(k).startsWith(QStringLiteral("ab ")))
                        return lines.at(k).endsWith(QStringLiteral("=1"));
                return false;
            }
            return LaidOutWhenZero(to, BlockLine{at, 0, 1, 0});
        };
        // The own weight's value lines: the program's work from the section.
        std::set<int> ownWeightValues;
        {
            QString ownWeight;
            for (int i = 0; i < lines.size(); ++i)
                if (OwnWeightValueLine(lines.at(i), ownWeight))
                    ownWeightValues.insert(i);
        }
        // Each line's copies, a spread of them by default (each line and each probe taken in turn):
        // a wider one over the stored projects than over the sample.
        const std::size_t spread = path == SweptProjects().constFirst() ? 41 : 173;
        for (std::size_t n = 0; n < valued.size(); ++n) {
            const auto [at, it] = valued[n];
            const QString line = lines.at(at);
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            // (Lines the program works out from the design, and lines whose label names a value
            // the save changed on purpose, follow the design, not the line.)
            static const QRegularExpression derived(QStringLiteral("^fu[12gh] |^ful\\[|typed"));
            if (derived.match(line).hasMatch())
                continue;
            QStringList tos;
            QList<bool> labels;
            if (eq >= 0 && !line.contains(QLatin1Char(';')))
                for (qsizetype p = 0; p < probes.size(); ++p) {
                    // (Every run gives each unique id 0: an item refused its id holds the items
                    // taking its reactions not designed, whose saves keep their lines as read.)
                    const bool pinned = p == 0 && line.contains(QStringLiteral("[Unique ID]"));
                    if (!all && !pinned && (n * 5 + std::size_t(p)) % spread != 0)
                        continue;
                    const QString to = line.left(eq + 1) + probes.at(p);
                    const bool zero =
                        probes.at(p) == QLatin1String("0") || probes.at(p) == QLatin1String("-0");
                    // (Sizes a 0 leaves to the program, and a description written only when it
                    // holds something, are swept by EachValueEmptyOrZeroIsReadAsWrittenOrNamed.)
                    // (A project with no id is given one when its id is first asked for.)
                    if (to == line || (zero && laidOut(at, to)) ||
                        (probes.at(p).isEmpty() && to.startsWith(QStringLiteral("xj "))) ||
                        (probes.at(p).isEmpty() && to.startsWith(QStringLiteral("jid "))))
                        continue;
                    tos << to;
                    labels << false;
                }
            // (Each of the project's own lines is given an open label in every run: they are few.)
            if (const qsizetype close = line.indexOf(QLatin1Char(']'));
                close >= 0 && (eq < 0 || close < eq) && (all || it == 0 || n % (2 * spread + 1) == 0)) {
                tos << line.left(close) + line.mid(close + 1);
                labels << true;
            }
            for (qsizetype k = 0; k < tos.size(); ++k) {
                if (!shard.Takes(copies++))
                    continue;
                ++run;
                QStringList copy = lines;
                copy[at] = tos.at(k);
                const QString where =
                    QStringLiteral("%1 %2 \"%3\"")
                        .arg(name, it == 0 ? QStringLiteral("project") : QStringLiteral("item %1").arg(it),
                             tos.at(k));
                const bool worked =
                    !labels.at(k) && (ownWeightValues.count(at) > 0 || WorkedMomentLine(line));
                if (const QString fault =
                        checkCopy(where, copy, line, tos.at(k), labels.at(k), before, worked);
                    !fault.isEmpty())
                    faults << fault;
            }
            ++taken;
        }
        // An empty note line before the first note and after the last.
        for (const auto& [key, span] : notes) {
            const QString& note = lines.at(span.first);
            const QString empty = note.left(note.indexOf(QLatin1Char('=')) + 1);
            for (const bool first : {true, false}) {
                if (!shard.Takes(copies++))
                    continue;
                ++run;
                QStringList copy = lines;
                copy.insert(first ? span.first : span.second + 1, empty);
                const QString where =
                    QStringLiteral("%1 item %2 \"%3\" %4")
                        .arg(name)
                        .arg(key.first)
                        .arg(empty, first ? QStringLiteral("first") : QStringLiteral("last"));
                const Read r = readLines(Joined(copy, 1).split(QStringLiteral("\r\n")));
                if (!r.read) {
                    faults << where + QStringLiteral(": not read");
                    continue;
                }
                const QStringList was = ComparedLines(before.saved), now = ComparedLines(r.saved);
                const QStringList added = LinesNotIn(now, was), lost = LinesNotIn(was, now);
                // The notes as read: one empty note line more, where it was put.
                if (!lost.isEmpty() || added != QStringList{empty})
                    faults << where + QStringLiteral(": saved \"") + added.join(QStringLiteral("\", \"")) +
                                  QStringLiteral("\" for \"") + lost.join(QStringLiteral("\", \"")) +
                                  QLatin1Char('"');
                const Read again = readLines(r.saved);
                if (again.saved != r.saved)
                    faults << where + QStringLiteral(": a second save differs from the first");
            }
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << run << " copies:\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
    std::printf("[ sweep    ] %d of %d copies of %d lines (share %d/%d) in %lld ms\n", run, copies, taken,
                shard.index, shard.count, static_cast<long long>(timer.elapsed()));
}

// The round trip over the kinds of line the probed sweep does not change: each line of an item's
// block given twice (the copy's save holds it twice, or the read names it and the save keeps it),
// and each line of a page's text given each probe value (a text is kept as typed). Every copy is
// read and saved: the save holds every line of the project's save and the line changed or doubled,
// nothing else, and a second save is the same byte for byte. The default run takes a spread;
// VANTROSE_DAMAGED_SWEEP=all takes every line (VANTROSE_DAMAGED_SHARD=i/n, a share of them).
TEST_F(SaveAsRead, EachLineDoubledAndEachPageLineProbedSavesWhatItRead)
{
    const QStringList probes = {QStringLiteral("0"),   QStringLiteral(""),    QStringLiteral("99999999"),
                                QStringLiteral("nan"), QStringLiteral("0,5"), QStringLiteral("1;2")};
    const bool all = qEnvironmentVariable("VANTROSE_DAMAGED_SWEEP") == QLatin1String("all");
    const SweepShard shard = SweepShard::FromEnvironment();
    QStringList faults;
    int copies = 0, run = 0;
    QElapsedTimer timer;
    timer.start();
    for (const QString& path : SweptProjects()) {
        QStringList lines;
        Read before;
        if (!readSwept(path, lines, before))
            return;
        const QString name = QFileInfo(path).fileName();
        const QStringList was = ComparedLines(before.saved);
        // Each copy: the lines at `at` replaced by `with` (the line and its double, or a probe).
        const auto check = [&](const QString& where, int at, const QStringList& with,
                               const QString& expected) {
            QStringList copy = lines;
            copy.removeAt(at);
            for (qsizetype k = with.size() - 1; k >= 0; --k)
                copy.insert(at, with.at(k));
            const Read r = readLines(Joined(copy, int(with.size()) - 1).split(QStringLiteral("\r\n")));
            if (!r.read) {
                faults << where + QStringLiteral(": not read");
                return;
            }
            const QStringList now = ComparedLines(r.saved);
            QStringList added = LinesNotIn(now, was), lost = LinesNotIn(was, now);
            lost.removeOne(lines.at(at));
            // (A line the program works out is compared by the save of the project as read.)
            if (!added.removeOne(expected))
                added.removeOne(ComparedLines({expected}).value(0));
            DropPlaceholdersOfLinesNamedMissing(added, r.warning);
            if (!lost.isEmpty() || !added.isEmpty())
                faults << where + QStringLiteral(": the save lost \"") + lost.join(QStringLiteral("\", \"")) +
                              QStringLiteral("\" and added \"") + added.join(QStringLiteral("\", \"")) +
                              QLatin1Char('"');
            else if (readLines(r.saved).saved != r.saved)
                faults << where + QStringLiteral(": a second save differs from the first");
        };
        const std::size_t spread = path == SweptProjects().constFirst() ? 19 : 61;
        int item = 0;
        std::size_t n = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const QString& l = lines.at(i);
            if (l.startsWith(QStringLiteral("Item ")) && l.contains(QLatin1Char('='))) {
                item = l.mid(5, l.indexOf(QLatin1Char('=')) - 5).toInt();
                continue;
            }
            if (item == 0 || SaveOwnLine(l))
                continue;
            const QString at = QStringLiteral("%1 item %2 ").arg(name).arg(item);
            if (l.startsWith(QLatin1Char('"'))) {
                // A page's text line: each probe as its text.
                for (const QString& p : probes) {
                    if (!all && ++n % spread != 0)
                        continue;
                    if (!shard.Takes(copies++))
                        continue;
                    ++run;
                    const QString to = QLatin1Char('"') + p + QLatin1Char('"');
                    check(at + QStringLiteral("\"%1\" for \"%2\"").arg(to, l), i, {to}, to);
                }
                continue;
            }
            if (!all && ++n % spread != 0)
                continue;
            if (!shard.Takes(copies++))
                continue;
            ++run;
            check(at + QStringLiteral("\"%1\" twice").arg(l), i, {l, l}, l);
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << run << " copies:\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
    std::printf(
        "[ sweep    ] %d of %d copies with a line doubled or a page line probed (share %d/%d) in %lld ms\n",
        run, copies, shard.index, shard.count, static_cast<long long>(timer.elapsed()));
}

// A beam's load position refused whole (a ";" in it) leaves the beam's extents unknown: its own
// weight keeps the positions the file gave it (to the cantilever's tip at 7.5 m on sample item 5)
// and its header as read, once. Before, the own weight was laid out again over the span alone and
// saved "ld1x2=L"; then its header was saved twice, "ld1UD" (the form a span without cantilevers
// gives) and "ld1RD" (as read), which read again as two own weights.
TEST_F(SaveAsRead, ALoadPositionRefusedWholeLeavesTheOwnWeightAsRead)
{
    QStringList copy = SampleLines();
    const qsizetype at = copy.indexOf(QStringLiteral("ld4x1 [start pos]=7.5"));
    ASSERT_GE(at, 0);
    for (const char* value : {"1;2", "nan", "99999999"}) {
        SCOPED_TRACE(value);
        copy[at] = QStringLiteral("ld4x1 [start pos]=") + QString::fromLatin1(value);
        const Read r = readLines(copy);
        ASSERT_TRUE(r.read);
        EXPECT_FALSE(r.warning.isEmpty());
        EXPECT_TRUE(r.saved.contains(QStringLiteral("ld1x2 [end pos]=7.500")))
            << qPrintable(r.saved.filter(QStringLiteral("ld1x")).join(' '));
        EXPECT_TRUE(r.saved.contains(copy[at]));
        // Item 5's block: its own weight's header once, as read.
        const qsizetype first = r.saved.indexOf(QStringLiteral("Item 5=Steel beam: Grid E roof"));
        ASSERT_GE(first, 0);
        QStringList block;
        for (qsizetype k = first + 1;
             k < r.saved.size() && !r.saved.at(k).startsWith(QStringLiteral("Item ")); ++k)
            block << r.saved.at(k);
        EXPECT_EQ(block.filter(QStringLiteral("[ow load]")), QStringList{QStringLiteral("ld1RD [ow load]")});
        EXPECT_EQ(readLines(r.saved).saved, r.saved);
    }
}

// An own weight still at the positions its file gave keeps the header it was read with, whatever
// the other loads now reach: sample item 5's point load at the cantilever's tip moved into the span
// (read without a word) leaves "ld1RD" and its positions as read. Fault pinned: the header was
// written in the form a span without cantilevers gives ("ld1UD") beside the positions as read.
TEST_F(SaveAsRead, AnOwnWeightAtThePositionsReadKeepsItsHeaderAsRead)
{
    QStringList copy = SampleLines();
    const qsizetype at = copy.indexOf(QStringLiteral("ld4x1 [start pos]=7.5"));
    ASSERT_GE(at, 0);
    for (const char* value : {"0", "-0", "3"}) {
        SCOPED_TRACE(value);
        copy[at] = QStringLiteral("ld4x1 [start pos]=") + QString::fromLatin1(value);
        const Read r = readLines(copy);
        ASSERT_TRUE(r.read);
        const qsizetype first = r.saved.indexOf(QStringLiteral("Item 5=Steel beam: Grid E roof"));
        ASSERT_GE(first, 0);
        QStringList block;
        for (qsizetype k = first + 1; k < r.saved.size() && !r.saved.at(k).startsWith(QStringLiteral("Item ")); ++k)
            block << r.saved.at(k);
        EXPECT_EQ(block.filter(QStringLiteral("[ow load]")), QStringList{QStringLiteral("ld1RD [ow load]")});
        EXPECT_TRUE(block.contains(QStringLiteral("ld1x2 [end pos]=7.500")))
            << qPrintable(block.filter(QStringLiteral("ld1x")).join(' '));
        EXPECT_EQ(readLines(r.saved).saved, r.saved);
    }
}

// A document page whose file gives neither its stored object number nor the number of a removed
// object (the line deleted, or its label left open) is named missing, and its save writes neither
// line of its own: read again it is named missing again. Fault pinned: the save added
// "xm [no object]=<n>", a page declared without a document, read without a word.
TEST_F(SaveAsRead, ADocumentPageWithoutItsNumberLineSavesNoNumberOfItsOwn)
{
    const QStringList sample = SampleLines();
    const qsizetype at = sample.indexOf(QStringLiteral("xn [stored object number]=2"));
    ASSERT_GE(at, 0);
    for (const bool open : {false, true}) {
        SCOPED_TRACE(open ? "label open" : "line deleted");
        QStringList copy = sample;
        if (open)
            copy[at] = QStringLiteral("xn [stored object number=2");
        else
            copy.removeAt(at);
        const Read r = readLines(copy);
        ASSERT_TRUE(r.read);
        EXPECT_TRUE(r.warning.contains(QStringLiteral("missing"))) << qPrintable(r.warning);
        EXPECT_EQ(r.saved.filter(QRegularExpression(QStringLiteral("^x[mn] \\[.*\\]="))), QStringList());
        if (open) {
            EXPECT_TRUE(r.saved.contains(copy.at(at))) << "the line kept as read";
        }
        const Read again = readLines(r.saved);
        EXPECT_EQ(again.saved, r.saved);
        EXPECT_TRUE(again.warning.contains(QStringLiteral("missing"))) << qPrintable(again.warning);
    }
}

// When the project was started is a line read as any other: an empty started line is saved empty
// and one whose label does not close is named and saved whole in its place (the fourth line, where
// the project file catalogue looks), never with today's date put in; a second started line is named
// and kept. Once Started is changed, the writer's line of it is saved. Faults pinned: both were
// saved "à  [project started]=15 Mar 2024 by ..." (today's), the open label beside it.
TEST_F(SaveAsRead, AStartedLineIsSavedAsReadUntilItIsChanged)
{
    const QString started = QChar(0xE0) + QStringLiteral("  [project started]=");
    const QString sampleLine = started + QStringLiteral("13 Dec 2026 by ");
    ASSERT_TRUE(SampleLines().contains(sampleLine));
    const QString today = started + FileTodayText();
    const struct {
        const char* line;   // in place of the sample's started line (after its "à")
        const char* second; // a second started line after the project's fields ("": none)
        bool named;
    } cases[] = {
        {"  [project started]=", "", false},
        {"  [project started=13 Dec 2026 by ", "", true},
        {"  [project started", "", true},
        {"  [project started]=13 Dec 2026 by ", "  [project started]=1 Jan 2020 by XX", true},
    };
    for (const auto& c : cases) {
        const QString line = QChar(0xE0) + QString::fromUtf8(c.line);
        SCOPED_TRACE(qPrintable(line));
        QStringList copy = SampleLines();
        copy[copy.indexOf(sampleLine)] = line;
        int added = 0;
        const QString second = *c.second ? QChar(0xE0) + QString::fromUtf8(c.second) : QString();
        if (!second.isEmpty()) {
            copy.insert(copy.indexOf(QStringLiteral("{PROJECT DATA}")) + 2, second);
            added = 1;
        }
        const Read r = readLines(Joined(copy, added).split(QStringLiteral("\r\n")));
        ASSERT_TRUE(r.read);
        EXPECT_EQ(!r.warning.isEmpty(), c.named) << qPrintable(r.warning);
        ASSERT_GE(r.saved.size(), 4);
        EXPECT_EQ(r.saved.at(3), line);
        EXPECT_EQ(r.saved.filter(QRegularExpression(QStringLiteral("^\\x{E0}"))).size(),
                  second.isEmpty() ? 1 : 2)
            << qPrintable(r.saved.mid(0, 30).join('\n'));
        if (!second.isEmpty()) {
            EXPECT_TRUE(r.saved.contains(second));
        }
        EXPECT_TRUE(std::none_of(r.saved.begin(), r.saved.end(), [&](const QString& l) {
            return l.startsWith(today) && l != line && l != second;
        })) << "today's date put in";
        const Read again = readLines(r.saved);
        EXPECT_EQ(again.saved, r.saved);
        // Changed on purpose (the project details' OK): the writer's line of the value typed.
        PRJInfo().Started = QStringLiteral("1 Mar 2025 by JB");
        QStringList changed;
        items.AddSaveLines(changed);
        EXPECT_EQ(changed.at(3), started + QStringLiteral("1 Mar 2025 by JB"));
    }
    // A project that read no started line (an older file's, or none) is given today's at its save.
    QStringList none = SampleLines();
    none.removeAt(none.indexOf(sampleLine));
    const Read r = readLines(Joined(none, -1).split(QStringLiteral("\r\n")));
    ASSERT_TRUE(r.read);
    EXPECT_EQ(r.saved.at(3).left(today.size()), today);
}

// A beam with a padstone or plate at one end keeps the notes written under the other end, which has
// no bearing: an empty note before or after them, or a note's text, is saved back as read (and not
// printed on the sheet, which shows no bearing there). Fault pinned: the design cleared that end's
// notes, so the save wrote a single empty "bb2/=" for them.
TEST_F(SaveAsRead, NotesUnderAnEndWithNoBearingAreKeptBesideABearingAtTheOther)
{
    const struct {
        const char* file;  // under the tests' data
        const char* item;  // the beam's header line
        const char* notes; // in place of its R2 notes' "bb2/=", lines split at "|"
    } cases[] = {
        {"numbers/forms.vt7", "Item 3=Steel beam: Grid F", "bb2/=|bb2/="},
        {"numbers/forms.vt7", "Item 3=Steel beam: Grid F", "bb2/=|bb2/=Second"},
        {"steelbeam/fail-modes.vt7", "Item 8=Steel beam: Web bearing", "bb2/=First|bb2/="},
        {"steelbeam/fail-modes.vt7", "Item 9=Steel beam: Bearing", "bb2/=nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.notes);
        QFile f(QStringLiteral(VANTROSE_TEST_DATA_DIR "/") + QString::fromLatin1(c.file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList copy = DecodeCp1252Lines(f.readAll());
        const qsizetype item = copy.indexOf(QString::fromLatin1(c.item));
        ASSERT_GE(item, 0);
        const qsizetype at = copy.indexOf(QStringLiteral("bb2/="), item);
        ASSERT_GT(at, item);
        const QStringList notes = QString::fromLatin1(c.notes).split(QLatin1Char('|'));
        copy.removeAt(at);
        for (qsizetype k = notes.size() - 1; k >= 0; --k)
            copy.insert(at, notes.at(k));
        const Read r = readLines(Joined(copy, int(notes.size()) - 1).split(QStringLiteral("\r\n")));
        ASSERT_TRUE(r.read);
        // The beam's block as saved: its R2 notes as read, in order.
        const qsizetype from = r.saved.indexOf(QString::fromLatin1(c.item));
        ASSERT_GE(from, 0);
        QStringList saved;
        for (qsizetype k = from + 1; k < r.saved.size() && !r.saved.at(k).startsWith(QStringLiteral("Item "));
             ++k)
            if (r.saved.at(k).startsWith(QStringLiteral("bb2/")))
                saved << r.saved.at(k);
        EXPECT_EQ(saved.join(QLatin1Char('|')), notes.join(QLatin1Char('|')));
        EXPECT_EQ(readLines(r.saved).saved, r.saved);
    }
}

// A check order of 0 ("check the section given") with no section line: the read names the section
// missing and the item is not designed; the save adds no section line of its own (read again, the
// section is named missing again). Fault pinned: the save added an empty "an [user size]=" or
// "bn [use section]=", which read again as a section of no name.
TEST_F(SaveAsRead, ACheckOrderWithNoSectionLineSavesNoSectionLine)
{
    const struct {
        const char* item;  // the item's header line in the sample
        const char* order; // its order line
        const char* to;    // that line set to check order 0
        const char* key;   // the section line's key
    } cases[] = {
        {"Item 7=A column: Grid A1", "ao [sel min weight]=1", "ao [sel min weight]=0", "an "},
        {"Item 5=Steel beam: Grid E roof", "bo [check order]=1", "bo [check order]=0", "bn "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        QStringList copy = SampleLines();
        const qsizetype item = copy.indexOf(QString::fromLatin1(c.item));
        const qsizetype at = copy.indexOf(QString::fromLatin1(c.order), item);
        ASSERT_GT(at, item);
        copy[at] = QString::fromLatin1(c.to);
        const Read r = readLines(copy);
        ASSERT_TRUE(r.read);
        EXPECT_TRUE(r.warning.contains(QStringLiteral("missing"))) << qPrintable(r.warning);
        const qsizetype from = r.saved.indexOf(copy.at(item));
        ASSERT_GE(from, 0);
        QStringList block;
        for (qsizetype k = from + 1; k < r.saved.size() && !r.saved.at(k).startsWith(QStringLiteral("Item "));
             ++k)
            block << r.saved.at(k);
        EXPECT_EQ(block.filter(QRegularExpression(QLatin1Char('^') + QString::fromLatin1(c.key))),
                  QStringList());
        const Read again = readLines(r.saved);
        EXPECT_EQ(again.warning, r.warning);
        EXPECT_EQ(again.saved, r.saved);
    }
}

// A column load's description line whose label does not close still begins its load: the line
// is named and saved whole in its place, and the loads stay apart. Fault pinned: the line was kept
// after the column's lines, the next load's lines joined the load before it, and the save wrote
// "alo"/"alp" lines a second time.
TEST_F(SaveAsRead, AColumnLoadWhoseDescriptionLabelDoesNotCloseKeepsItsPlace)
{
    const struct {
        const char* heading; // the load's heading line in sample item 7
        const char* line;    // its description line as the copy gives it
    } cases[] = {
        {"{Load 2}", "aln [description=From above"},
        {"{Load 4}", "aln [load name=Beam Grid A R1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QStringList copy = SampleLines();
        const qsizetype item = copy.indexOf(QStringLiteral("Item 7=A column: Grid A1"));
        const qsizetype heading = copy.indexOf(QString::fromLatin1(c.heading), item);
        ASSERT_GT(heading, item);
        ASSERT_TRUE(copy.at(heading + 1).startsWith(QStringLiteral("aln [load name]=")));
        copy[heading + 1] = QString::fromLatin1(c.line);
        const Read r = readLines(copy);
        ASSERT_TRUE(r.read);
        EXPECT_FALSE(r.warning.isEmpty());
        // Item 7's block as saved holds the line once, in its place, and each load's lines once.
        const qsizetype from = r.saved.indexOf(copy.at(item));
        ASSERT_GE(from, 0);
        QStringList block, was;
        for (qsizetype k = from + 1; k < r.saved.size() && !r.saved.at(k).startsWith(QStringLiteral("Item "));
             ++k)
            block << r.saved.at(k);
        for (qsizetype k = item + 1; k < copy.size() && !copy.at(k).startsWith(QStringLiteral("Item ")); ++k)
            was << copy.at(k);
        const qsizetype at = block.indexOf(QString::fromLatin1(c.line));
        ASSERT_GE(at, 1) << qPrintable(block.join(QLatin1Char('\n')));
        EXPECT_EQ(block.at(at - 1), QString::fromLatin1(c.heading));
        EXPECT_EQ(block.count(QString::fromLatin1(c.line)), 1);
        for (const char* key : {"ald ", "all ", "alo ", "alp "})
            EXPECT_EQ(block.filter(QRegularExpression(QLatin1Char('^') + QString::fromLatin1(key))),
                      was.filter(QRegularExpression(QLatin1Char('^') + QString::fromLatin1(key))))
                << key;
        EXPECT_EQ(readLines(r.saved).saved, r.saved);
    }
}

// A column load's offset line missing: at a face the load needs its offset, so it is refused as an
// empty one is (the column is not designed, the save writes the offset empty, which reads refused
// again); an axial load takes none, and the read says so. Fault pinned: the read said the load
// "takes the offset an empty one gives", yet designed the face load at 0 mm (taken up to the least
// offset from a face) and saved "alo [offset]=0", which reads without a word.
TEST_F(SaveAsRead, AFaceLoadWithItsOffsetLineMissingIsNotDesignedAtAnOffsetOfItsOwn)
{
    const struct {
        const char* load; // the load's name line in sample item 7, whose offset line is deleted
        const char* told; // the line the read's warning names missing
        bool designed;
        const char* saved; // the load's offset line as saved
    } cases[] = {
        {"aln [load name]=Beam Grid A R1", "item 7 \"alo3\"", false, "alo [offset]="},
        {"aln [load name]=From above", "item 7 \"alo\"", true, "alo [offset]="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.load);
        QStringList copy = SampleLines();
        const qsizetype item = copy.indexOf(QStringLiteral("Item 7=A column: Grid A1"));
        const qsizetype name = copy.indexOf(QString::fromLatin1(c.load), item);
        ASSERT_GT(name, item);
        ASSERT_TRUE(copy.at(name + 2).startsWith(QStringLiteral("alo [offset]=")));
        copy.removeAt(name + 2);
        const Read r = readLines(Joined(copy, -1).split(QStringLiteral("\r\n")));
        ASSERT_TRUE(r.read);
        EXPECT_TRUE(r.warning.contains(QString::fromLatin1(c.told))) << qPrintable(r.warning);
        EXPECT_EQ(items.ItemId(7)->PrjMgrLine().startsWith(QStringLiteral("!!! ")), !c.designed)
            << qPrintable(items.ItemId(7)->PrjMgrLine());
        const qsizetype at = r.saved.indexOf(QString::fromLatin1(c.load), r.saved.indexOf(copy.at(item)));
        ASSERT_GE(at, 0);
        EXPECT_EQ(r.saved.value(at + 2), QString::fromLatin1(c.saved));
        const Read again = readLines(r.saved);
        EXPECT_EQ(again.saved, r.saved);
        EXPECT_EQ(items.ItemId(7)->PrjMgrLine().startsWith(QStringLiteral("!!! ")), !c.designed);
    }
}

// A column's additional moment given as a share of its design load ("ampx=0.02W") is saved with its
// worked value ("amx=8.400", 0.02 x 420 kN). A column that cannot be designed (a load refused, or
// brought forward from an item refused its unique id or one the project does not hold) has no
// design load to work it from: its save keeps the moments as the file gave them. Before, the save
// worked them from the loads it still held: 7.080 kNm (0.02 x 354 kN) without the beam's reaction,
// a value of the column changed by a value refused on the beam.
// A calculation takes the bearings as typed and changes none of them: a beam of no span (a
// cantilever alone) is worked with no bearing at R2 and no padstone or plate at R1, yet its save
// holds both bearings' types, masonry lines and notes as read, and reads back the same. Fault
// pinned: the span 0 cleared R2's notes and wrote both types as 0, so the save lost R2's plate.
TEST_F(SaveAsRead, ABeamOfNoSpanKeepsItsBearingsAsRead)
{
    QStringList lines = SampleLines();
    // Item 6: a padstone at R1, a plate at R2; R2 given a note.
    const auto at = [&lines](int item, const QString& line) {
        const QString header = QStringLiteral("Item %1=").arg(item);
        qsizetype i = 0;
        while (i < lines.size() && !lines.at(i).startsWith(header))
            ++i;
        while (i < lines.size() && lines.at(i) != line)
            ++i;
        return i < lines.size() ? i : qsizetype(-1);
    };
    const qsizetype note = at(6, QStringLiteral("bb2/="));
    ASSERT_GE(note, 0);
    lines[note] = QStringLiteral("bb2/=Plate on pier cap");
    lines.insert(note, QStringLiteral("{bearing 2 notes}"));
    // A cantilever 2 m long: no span, its loads points at 2 m.
    const qsizetype span = at(6, QStringLiteral("L: [span]=5.000"));
    ASSERT_GE(span, 0);
    lines[span] = QStringLiteral("L: [span]=0.000");
    for (const char* load : {"ld2", "ld3"}) {
        const QString n = QString::fromLatin1(load);
        const qsizetype kind = at(6, n + (n == QLatin1String("ld2") ? QStringLiteral("UD [new load]")
                                                                    : QStringLiteral("UL [new load]")));
        ASSERT_GE(kind, 0);
        lines[kind].replace(3, 1, QLatin1Char('P'));
        const qsizetype value = at(6, n + (n == QLatin1String("ld2") ? QStringLiteral("w1 [load]=15")
                                                                     : QStringLiteral("w1 [load]=10")));
        ASSERT_GE(value, 0);
        lines.insert(value + 1, n + QStringLiteral("x1 [start pos]=2"));
    }
    const Read r = readLines(lines);
    ASSERT_TRUE(r.read);
    ASSERT_FALSE(failing(6)) << qPrintable(reportOf(6).join(QLatin1Char('\n')));
    const QStringList bearingLines = lines.filter(QRegularExpression(QStringLiteral("^bb[12]")));
    const QStringList savedBearings = r.saved.filter(QRegularExpression(QStringLiteral("^bb[12]")));
    // Item 6's are the only bearing lines that are not the empty ones of a beam with none.
    QStringList expected, saved;
    for (const QString& l : bearingLines)
        if (!l.startsWith(QStringLiteral("bb1t [bearing type]=0")) &&
            !l.startsWith(QStringLiteral("bb2t [bearing type]=0")) && l != QStringLiteral("bb1/=") &&
            l != QStringLiteral("bb2/="))
            expected << l;
    for (const QString& l : savedBearings)
        if (!l.startsWith(QStringLiteral("bb1t [bearing type]=0")) &&
            !l.startsWith(QStringLiteral("bb2t [bearing type]=0")) && l != QStringLiteral("bb1/=") &&
            l != QStringLiteral("bb2/="))
            saved << l;
    EXPECT_EQ(saved, expected);
    EXPECT_TRUE(r.saved.contains(QStringLiteral("bb2/=Plate on pier cap")));
    // Worked with neither: the sheet prints no padstone, no plate and no R2 note.
    const QString sheet = reportOf(6).join(QLatin1Char('\n'));
    EXPECT_FALSE(sheet.contains(QStringLiteral("Padstone"))) << qPrintable(sheet);
    EXPECT_FALSE(sheet.contains(QStringLiteral("bearing plate"))) << qPrintable(sheet);
    EXPECT_FALSE(sheet.contains(QStringLiteral("Plate on pier cap"))) << qPrintable(sheet);
    EXPECT_EQ(readLines(r.saved).saved, r.saved);
}

TEST_F(SaveAsRead, AColumnThatCannotBeDesignedKeepsItsWorkedMomentsAsRead)
{
    QFile f(QStringLiteral(VANTROSE_TEST_DATA_DIR "/columns/every-key.vt7"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = DecodeCp1252Lines(f.readAll());
    const QString amx = QStringLiteral("amx [additional moments]=8.400");
    const QString amy = QStringLiteral("amy [additional moments]=1.500");
    ASSERT_TRUE(lines.contains(amx) && lines.contains(QStringLiteral("ampx [additional moments]=0.02W")));
    const Read before = readLines(lines);
    ASSERT_TRUE(before.read);
    ASSERT_TRUE(before.saved.contains(amx)) << qPrintable(before.saved.join(QLatin1Char('\n')));
    const struct {
        const char* from;
        const char* to;
    } cases[] = {
        {"l# [Unique ID]=2001", "l# [Unique ID]=0"},
        {"ald [dead]=#1R1D", "ald [dead]=#9R1D"},
        {"ald [dead]=150", "ald [dead]=99999999"},
        {"all [live]=90", "all [live]=nan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        QStringList copy = lines;
        const qsizetype at = copy.indexOf(QString::fromLatin1(c.from));
        ASSERT_GE(at, 0);
        copy[at] = QString::fromLatin1(c.to);
        const Read r = readLines(copy);
        ASSERT_TRUE(r.read);
        EXPECT_FALSE(r.warning.isEmpty());
        EXPECT_TRUE(r.saved.contains(amx)) << qPrintable(r.saved.filter(QStringLiteral("amx")).join(' '));
        EXPECT_TRUE(r.saved.contains(amy));
        EXPECT_TRUE(r.saved.contains(QString::fromLatin1(c.to)));
        EXPECT_EQ(readLines(r.saved).saved, r.saved);
    }
    // A column designed works its moment from its loads as they now stand: the beam's dead load
    // doubled (10 to 20 kN/m on 6 m) adds 1.4 x 30 kN to W, 0.02 x 462 = 9.240 kNm.
    QStringList heavier = lines;
    heavier[heavier.indexOf(QStringLiteral("ld1w1 [load]=10"))] = QStringLiteral("ld1w1 [load]=20");
    const Read h = readLines(heavier);
    ASSERT_TRUE(h.read);
    EXPECT_TRUE(h.warning.isEmpty()) << qPrintable(h.warning);
    EXPECT_TRUE(h.saved.contains(QStringLiteral("amx [additional moments]=9.240")))
        << qPrintable(h.saved.filter(QStringLiteral("amx")).join(' '));
}

// --- the project's details, the items' notes and scripts, and embedded-document pages ------------

// A note line's indent is the note's own, in every kind's notes: a steel beam's and its bearings',
// a column's, a splice's and a connection's, as a load notes script's. Each note line of the
// sample given an indented text (a ";" in it stored as "`") is saved with its indent. Fault pinned:
// the steel beam's, bearing, column and splice notes were read without their leading blanks, so a
// note typed "  see drawing" came back "see drawing" from its own save.
TEST_F(SaveAsRead, ANoteLineKeepsItsIndentInEveryKindsNotes)
{
    QStringList copy = SampleLines();
    QStringList expected;
    static const QRegularExpression note(QStringLiteral("^(b/=|bb[12]/=|a/=|c/ \\[note\\]=|f\\()"));
    int k = 0;
    std::set<QString> keys;
    for (QString& l : copy)
        if (const QRegularExpressionMatch m = note.match(l); m.hasMatch()) {
            ++k;
            const QString text =
                QStringLiteral("%1 indented note %2").arg(QString(1 + k % 3, QLatin1Char(' '))).arg(k);
            l = m.captured(1) + text + QStringLiteral("` then more");
            expected << l;
            keys.insert(m.captured(1));
        }
    EXPECT_EQ(keys.size(), 6u) << "every kind of note line of the sample";
    const Read r = readLines(copy);
    ASSERT_TRUE(r.read);
    EXPECT_TRUE(r.warning.isEmpty()) << qPrintable(r.warning);
    for (const QString& l : expected)
        EXPECT_TRUE(r.saved.contains(l)) << qPrintable(l);
    EXPECT_EQ(readLines(r.saved).saved, r.saved);
}

// An embedded-document page's object number is given once, by "xn" (its stored document) or by
// "xm" (a page whose document was removed): a second of those lines in its block is named and
// written back as read, the number first read standing. Fault pinned: "xm [no object]=-1" after
// "xn [stored object number]=2" was read without a word and saved "xn [stored object number]=-1",
// a number the reader refuses, and the page lost its document.
TEST_F(SaveAsRead, ADocumentPageGivenItsNumberTwiceKeepsTheFirstAndNamesTheSecond)
{
    const QStringList sample = SampleLines();
    const qsizetype at = sample.indexOf(QStringLiteral("xn [stored object number]=2"));
    ASSERT_GE(at, 0);
    const Read before = readLines(sample);
    ASSERT_TRUE(before.read);
    const struct {
        const char* second;
        bool after; // put after the sample's "xn" line, else before it
    } cases[] = {
        {"xm [no object]=-1", true},
        {"xm [no object]=5", true},
        {"xm [no object]=", true},
        {"xm [no object]=-1", false},
        {"xn [stored object number]=7", true},
    };
    for (const auto& c : cases) {
        const QString second = QString::fromLatin1(c.second);
        SCOPED_TRACE(qPrintable(second + (c.after ? QStringLiteral(" after") : QStringLiteral(" before"))));
        QStringList copy = sample;
        copy.insert(c.after ? at + 1 : at, second);
        const Read r = readLines(Joined(copy, 1).split(QStringLiteral("\r\n")));
        ASSERT_TRUE(r.read);
        EXPECT_NE(r.warning, before.warning) << "the second line is named";
        // The first number stands; the second line is kept as read.
        const QString first = c.after ? sample.at(at) : second;
        EXPECT_TRUE(r.saved.contains(first)) << qPrintable(r.saved.filter(QStringLiteral("x")).join(' '));
        EXPECT_EQ(r.saved.count(second), 1) << qPrintable(r.saved.filter(QStringLiteral("x")).join(' '));
        EXPECT_TRUE(r.saved.contains(sample.at(at)));
        const Read again = readLines(r.saved);
        EXPECT_EQ(again.saved, r.saved);
        EXPECT_NE(again.warning, before.warning) << "named again from its save";
    }
}

// A document page's lines as read: the print options given at their default are written back (a
// line read and used), and a stored object number the side file holds no document under is named
// and written back as the file wrote it. Faults pinned: "xo [print ops]=256" was dropped, and
// "xn [stored object number]=007" was saved "=7".
TEST_F(SaveAsRead, ADocumentPageKeepsItsPrintOptionsAndItsNumberAsRead)
{
    const QStringList sample = SampleLines();
    const qsizetype xn = sample.indexOf(QStringLiteral("xn [stored object number]=2"));
    const qsizetype xh = sample.indexOf(QStringLiteral("xh [print heading]=Y"));
    ASSERT_GE(xn, 0);
    ASSERT_GE(xh, 0);
    const Read before = readLines(sample);
    ASSERT_TRUE(before.read);
    const struct {
        const char* line;
        bool replacesNumber; // in place of the sample's "xn" line, else given before "xh"
        bool named;
        const char* saved = nullptr; // the writer's form of the same value, else the line as read
    } cases[] = {
        {"xo [print ops]=256", false, false},                        // the default
        {"xo [print ops]=0", false, false},                          // another
        {"xo [print ops]=0256", false, false, "xo [print ops]=256"}, // the default with a leading zero
        {"xn [stored object number]=007", true, true},               // no document stored under 7
        {"xn [stored object number]=9", true, true},
        {"xn [stored object number]=x", true, true}, // no number
    };
    for (const auto& c : cases) {
        const QString line = QString::fromLatin1(c.line);
        SCOPED_TRACE(c.line);
        QStringList copy = sample;
        if (c.replacesNumber)
            copy[xn] = line;
        else
            copy.insert(xh, line);
        const Read r = readLines(Joined(copy, c.replacesNumber ? 0 : 1).split(QStringLiteral("\r\n")));
        ASSERT_TRUE(r.read);
        EXPECT_EQ(r.warning != before.warning, c.named) << qPrintable(r.warning);
        EXPECT_TRUE(r.saved.contains(c.saved ? QString::fromLatin1(c.saved) : line))
            << qPrintable(r.saved.filter(QRegularExpression("^x")).join(' '));
        const Read again = readLines(r.saved);
        EXPECT_EQ(again.saved, r.saved);
        EXPECT_EQ(again.warning != before.warning, c.named);
    }
}

// The project's details, the items' notes (a script's lines among them) and an embedded-document
// page: every key their readers take, in the sample and in a loads-only beam whose notes are a
// script, each given each probe value: valid and default codes in the writer's form and in odd but
// valid forms (another case, blanks around, leading zeros), empty, refused forms, texts with the
// characters the file encodes (";", "`", "¬"), indents, trailing blanks, characters above 127 and a
// line longer than any field; and the keys the writer leaves out at their default given anyway.
// Every copy is read and saved, and its save holds what was read (see probe). The default run takes
// a deterministic spread of the probes of each key; VANTROSE_DAMAGED_SWEEP=all takes every one.
TEST_F(SaveAsRead, EveryKeyOfTheDetailsNotesAndPagesGivenEachProbeSavesWhatItRead)
{
    const QStringList values = {QString(),
                                QStringLiteral("0"),
                                QStringLiteral("-1"),
                                QStringLiteral("007"),
                                QStringLiteral("2"),
                                QStringLiteral("256"),
                                QStringLiteral("99999999"),
                                QStringLiteral("1e308"),
                                QStringLiteral("nan"),
                                QStringLiteral("0,5"),
                                QStringLiteral("Y"),
                                QStringLiteral("y"),
                                QStringLiteral(" N "),
                                QStringLiteral("Yes"),
                                QStringLiteral("no"),
                                QStringLiteral("Page"),
                                QStringLiteral("client"),
                                QStringLiteral("Auto"),
                                QStringLiteral("stretch"),
                                QStringLiteral("Middle"),
                                QStringLiteral("Clip "),
                                QStringLiteral("NSO"),
                                QStringLiteral("nsi"),
                                QStringLiteral("FI"),
                                QStringLiteral("dead/live"),
                                QStringLiteral("Dead/Live"),
                                QStringLiteral("1;2"),
                                QStringLiteral("a`b"),
                                QStringLiteral("a\u00ACb"),
                                QStringLiteral("  indented"),
                                QStringLiteral("trailing  "),
                                QStringLiteral("caf\u00E9 \u20AC5"),
                                QStringLiteral("[x]=y"),
                                QStringLiteral("\tWriteLn('x')`"),
                                QString(300, QLatin1Char('w'))};
    const bool all = qEnvironmentVariable("VANTROSE_DAMAGED_SWEEP") == QLatin1String("all");
    // The keys probed: the project's own lines and notes, the notes of every kind (load notes, a steel beam's
    // and its bearings', a column's, a splice's, a connection's) with the notes' format, and an
    // embedded-document page's lines.
    static const QRegularExpression probed(
        QStringLiteral("^(\u00E0|j[a-z0-9]+ |l/|ln |b/|bb[12]/|a/|c ?/|f[()]|x[#jfnmhspo] )"));
    // Free texts: kept exactly as read (a ";" in the writer's stored form).
    static const QRegularExpression textKey(QStringLiteral("^(\u00E0|jt|j/|l/|b/|bb[12]/|a/|c ?/|f[()]|xj|xf)"));
    // Keys the writer leaves out at their default, and older project lines, given anyway: each
    // is put before the line named.
    const struct {
        const char* before;
        const char* line;
    } inserted[] = {
        {"xh [print heading]=", "xo [print ops]="},
        {"xh [print heading]=", "xf [linked file]="},
        {"xh [print heading]=", "xm [no object]="},
        {"jqa [QA file]=", "jg [print diagrams]="},
        {"jqa [QA file]=", "jp [print copies]="},
        {"jqa [QA file]=", "jsn+"},
        {"fv [recalculate]", "f)"},
        {"xh [print heading]=", "xr [store object]="},
        {"{ ITEMS }", "j/="},
    };
    const QStringList paths = {QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"),
                               QStringLiteral(VANTROSE_TEST_DATA_DIR "/loads/script-notes.vt7")};
    QStringList faults;
    int copies = 0;
    std::set<QString> keysProbed;
    QElapsedTimer timer;
    timer.start();
    std::size_t n = 0;
    for (const QString& path : paths) {
        QStringList lines;
        Read before;
        if (!readSwept(path, lines, before))
            return;
        const QString name = QFileInfo(path).fileName();
        int item = 0;
        for (int i = 0; i < lines.size(); ++i) {
            const QString& l = lines.at(i);
            if (l.startsWith(QStringLiteral("Item ")) && l.contains(QLatin1Char('='))) {
                item = l.mid(5, l.indexOf(QLatin1Char('=')) - 5).toInt();
                continue;
            }
            if (!probed.match(l).hasMatch() ||
                (item == 0) != (l.startsWith(QLatin1Char('j')) || l.startsWith(QChar(0xE0))))
                continue;
            // (The second project's own lines are the sample's keys again: taken in the full run.)
            if (!all && item == 0 && path != paths.constFirst())
                continue;
            // A connection's notes have no "=": their text follows the key.
            const qsizetype eq = l.startsWith(QLatin1Char('f')) ? 1 : l.indexOf(QLatin1Char('='));
            if (eq < 0)
                continue;
            const QString head = l.left(eq + 1);
            const bool text = textKey.match(l).hasMatch();
            keysProbed.insert(WholeFileKey(l).left(l.startsWith(QLatin1Char('f')) ? 2 : 99));
            const QString where = QStringLiteral("%1 %2 ").arg(
                name, item == 0 ? QStringLiteral("project") : QStringLiteral("item %1").arg(item));
            ++n;
            for (qsizetype vi = 0; vi < values.size(); ++vi) {
                const QString& v = values.at(vi);
                // (A project with no id is given one when its id is first asked for.)
                if (v.isEmpty() && l.startsWith(QStringLiteral("jid ")))
                    continue;
                // (By default each line takes one probe, each line another.)
                if (head + v == l || (!all && (n * 11 + std::size_t(vi)) % std::size_t(values.size()) != 0))
                    continue;
                ++copies;
                if (const QString fault = probe(where + QLatin1Char('"') + head + v + QLatin1Char('"'), lines,
                                                i, head + v, false, before, text);
                    !fault.isEmpty())
                    faults << fault;
            }
        }
        for (const auto& [at, line] : inserted) {
            const qsizetype i =
                std::find_if(lines.begin(), lines.end(),
                             [&](const QString& l) { return l.startsWith(QString::fromLatin1(at)); }) -
                lines.begin();
            if (i >= lines.size())
                continue;
            const QString head = QString::fromLatin1(line);
            const bool text = textKey.match(head).hasMatch();
            keysProbed.insert(WholeFileKey(head));
            ++n;
            for (qsizetype vi = 0; vi < values.size(); ++vi) {
                const QString& v = values.at(vi);
                if (head.endsWith(QLatin1Char('+')) && !v.isEmpty())
                    continue;
                if (!all && (n * 11 + std::size_t(vi)) % std::size_t(values.size()) != 0)
                    continue;
                ++copies;
                if (const QString fault = probe(QStringLiteral("%1 \"%2\" given").arg(name, head + v), lines,
                                                int(i), head + v, true, before, text);
                    !fault.isEmpty())
                    faults << fault;
            }
        }
    }
    // Every key of those readers was probed.
    for (const char* key : {"\u00E0", "jt1", "jt2", "jt3", "jt4",  "jid",  "js", "jl", "jqa", "jg",
                            "jp", "j/", "l/",  "ln",  "b/",  "bb1/", "bb2/", "a/", "c/", "f(",  "f)",
                            "x#",     "xj",  "xf",  "xn",  "xm",   "xh",   "xs", "xp", "xo"})
        EXPECT_TRUE(keysProbed.count(QString::fromUtf8(key)) > 0) << key;
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << copies << " copies:\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
    std::printf("[ sweep    ] %d copies of the details, notes and pages in %lld ms\n", copies,
                static_cast<long long>(timer.elapsed()));
}

} // namespace
