// Damaged copies of the shipped sample: each valued line of an item deleted (the file's counts
// made to agree), each such line commented out with "#" and each prefixed with "-", each moved to
// the start and to the end of its item's block. Every copy either reads as the sample (its save
// gives the sample's lines) or is named when it is read (a notice, or the read warning); and its
// save keeps every line that was read. The default run takes a spread of the lines; with
// VANTROSE_DAMAGED_SWEEP=all every line is taken.
#include "SampleReadFixture.h"
#include "core/PlainText.h"
#include "fakes/ShippedSample.h"
#include "loads/Beam.h"
#include "platform/Cp1252.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

using namespace vt;
using namespace vt::test;

namespace
{

// The sample's lines (CR LF split), read from the program's data folder once.
const QStringList& SampleLines()
{
    static const QStringList lines = ReadShippedSample().split(QStringLiteral("\r\n"));
    return lines;
}

// A line's place in an item's block: the item and the block's first and last line (the header
// and the line before the rule that follows it).
struct BlockLine {
    int at = 0; // index in the sample's lines
    int item = 0;
    int first = 0, last = 0;
};

bool IsRule(const QString& l)
{
    return l.startsWith(QStringLiteral("{=====")) && l.endsWith(QLatin1Char('}'));
}

// The valued lines of the items' blocks: every line with a "=" that is not the item header and
// not a comment.
std::vector<BlockLine> ValuedLines()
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
        for (int k = i + 1; k < end; ++k) {
            const QString& l = lines.at(k);
            if (l.isEmpty() || l.startsWith(QLatin1Char('{')) || !l.contains(QLatin1Char('=')))
                continue;
            out.push_back({k, m.captured(1).toInt(), i, end - 1});
        }
    }
    return out;
}

QString Joined(QStringList lines, int addedLines)
{
    static const QRegularExpression count(QStringLiteral("^- END OF FILE - \\[(\\d+) lines written\\]$"));
    for (QString& l : lines)
        if (const QRegularExpressionMatch m = count.match(l); m.hasMatch())
            l = QStringLiteral("- END OF FILE - [%1 lines written]").arg(m.captured(1).toInt() + addedLines);
    return lines.join(QStringLiteral("\r\n"));
}

// "ld3" of a load line "ld3w1 [load]=8".
QString LoadNumberOf(const QString& line)
{
    qsizetype i = 2;
    while (i < line.size() && line.at(i).isDigit())
        ++i;
    return line.left(i);
}

// The lines a save writes that change with the save itself (its date) are left out.
bool SaveOwnLine(const QString& l)
{
    return l.isEmpty() || l.startsWith(QLatin1Char('{')) || l.startsWith(QChar(0xA1)) ||
           l.startsWith(QChar(0xE1)) || l.startsWith(QStringLiteral("- END OF FILE"));
}

class DamagedSample : public SampleReadTest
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
            // (An item header is written from the item's kind and location, which its lines give.)
            if (SaveOwnLine(l) || l.startsWith(QStringLiteral("Item ")))
                continue;
            // What the program works out from a design follows the design as read: a beam's own
            // weight, a connection's sections, grades and load taken from its member items.
            if (l.contains(QStringLiteral("[ow load]")))
                ownWeight = LoadNumberOf(l);
            if (derived.match(l).hasMatch() ||
                (!ownWeight.isEmpty() && l.startsWith(ownWeight + QStringLiteral("w1"))))
                continue;
            if (--have[l] < 0)
                lost << l;
        }
        return lost;
    }

    // Checks one damaged copy; a description of what went wrong, or empty.
    QString check(const QString& what, const QString& text)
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
        if (const QStringList lost = LostLines(text, o.saved); !lost.isEmpty())
            return what + QStringLiteral(": the save lost \"") + lost.join(QStringLiteral("\", \"")) +
                   QLatin1Char('"');
        return {};
    }

    void SetUp() override
    {
        SampleReadTest::SetUp();
        // The embedded-document page's side file beside the copies read.
        QFile::copy(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.OLE"),
                    dir.filePath(QStringLiteral("case.OLE")));
        link.setHandler(Msg::wmGetProjectFilePath, [this](MsgParam, MsgParam) -> MsgResult {
            SetMsgStr(dir.filePath(QStringLiteral("case.vt7")));
            return 0;
        });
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
     {"item 1 \"#L: [span]=6.000\"", "\"L:\" (span) is missing"},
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
     {"\"bn\" (section) is missing"},
     4,
     {}},
    {"a connection's support section missing",
     8,
     "fu2 [support]=203x203x46 UC\r\n",
     "",
     {"\"fu2\" (support section) is missing"},
     8,
     {}},
    {"a load's value missing",
     1,
     "ld2w1 [load]=5\r\n",
     "",
     {"\"ld2w1\" (load) is missing"},
     1,
     {"ld2w1 [load]=?"}},
    {"a steel grade missing", 6, "bg [steel grade]=50\r\n", "", {"\"bg\" (steel grade) is missing"}, 6, {}},
    {"a splice's bolt grade missing",
     14,
     "cbg [Bolt grade]=10.9\r\n",
     "",
     {"\"cbg\" (bolt grade) is missing"},
     14,
     {}},
    {"a connection's bolt count missing",
     10,
     "fn [bolts]=4\r\n",
     "",
     {"\"fn\" (number of bolts) is missing"},
     10,
     {}},
    {"an opening's position missing",
     11,
     "ox [xpos]=2.500\r\n",
     "",
     {"\"ox\" of opening 1"},
     11,
     {"ox [xpos]=5.600"}},
    {"a twin beam's members line missing",
     6,
     "b2 [twin section beam]\r\n",
     "",
     {"\"b1\" (number of members) is missing"},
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
    {"an opening position without its 0",
     11,
     "ox [xpos]=2.500",
     "ox [xpos]=.5",
     {"\".5\""},
     11,
     {"ox [xpos]=.5"}},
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

// Smaller faults of the messages: each names the load and item by its own number and quotes what the
// file holds.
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
    // An empty entered load is quoted as read, not as the 0 kN taken meanwhile.
    {
        QString text = WithItemLine(sample, 9, QStringLiteral("fb [supported beam]=5"),
                                    QStringLiteral("fb [supported beam]=0"));
        text = WithItemLine(text, 9, QStringLiteral("ful[load]=39.603"), QStringLiteral("ful[load]="));
        const Outcome o = readCopy(text);
        ASSERT_TRUE(o.read);
        EXPECT_TRUE(failing(9));
        EXPECT_EQ(reportOf(9).last(),
                  QStringLiteral("Member fails: Entered load \"\": empty: a value is needed"));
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
