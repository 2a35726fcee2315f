// An item holding a value refused on reading is not designed, and says so wherever its result is
// shown: the project summary (the summary window and Print Project's summary page), its sheet and
// its QA lines, each asking the item's one account of its input (TCalcItem::HasUnreadInput).

#include "SampleCopies.h"
#include "core/PlainText.h"
#include "fakes/ShippedSample.h"
#include "loads/Beam.h"
#include "loads/ReactionSource.h"
#include "project/CalcItem.h"
#include "project/FileKeys.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

namespace vt::test
{
namespace
{

using namespace sample_copies;

class RefusedInSummary : public SampleCopyTest
{
protected:
    // The summary lines of item n as plain text, one line a line.
    QString summaryOf(int n)
    {
        QStringList ts;
        items.GetItem(n - 1)->AddSummaryLines(ts);
        return MarkupLinesToPlainText(ts).join(QLatin1Char('\n'));
    }
    // Item n's sheet as plain text: a steel beam's with its steel calculation.
    QString sheetOf(int n)
    {
        TBaseItem* it = items.GetItem(n - 1);
        QStringList lines = QStringList{it->GetCaption()} + it->DispLines + it->PrintLines;
        if (auto* b = dynamic_cast<TBeam*>(it); b && b->StlBeam())
            lines +=
                QStringList{b->StlBeam()->GetCaption()} + b->StlBeam()->DispLines + b->StlBeam()->PrintLines;
        return MarkupLinesToPlainText(lines).join(QLatin1Char('\n'));
    }
    // What is wrong with item n's QA lines for an item that is not designed: a result (a capacity,
    // a resistance, a ratio, a deflection of the design; a steel beam's reactions, moments and
    // deflections too, which the items it carries onto would take) given as a figure, or a
    // connection's check given as "Not checked" (a check it skipped when designed) rather than
    // "not designed". Empty when none is.
    QString qaFault(int n)
    {
        QStringList ts;
        items.GetItem(n - 1)->AddQALines(ts);
        // (A loads-only beam's results are its analysis; a designed kind's, its design, with a steel
        // beam's analysis.)
        const bool loadsOnly =
            ts.contains(QStringLiteral("%1,ItemType,Loads only beam").arg(items.GetItem(n - 1)->UniqueId()));
        static const QRegularExpression design(QStringLiteral(
            "^[0-9]+,(Stl .*(cap|def|segLen|buckCap)|Col (comp resist|.* ratio|sumStress)|Conn "
            "VRd[0-9]+|Splice (moment|shear) cap|Beam (R[12] |.*(max BM|max SF|deflection),)|"
            "Cant (max|.*deflection))[0-9]*,"));
        static const QRegularExpression analysis(
            QStringLiteral("^[0-9]+,(Beam (R[12] |.*(max BM|max SF|deflection),)|Cant (max|.*deflection))"));
        const QRegularExpression& result = loadsOnly ? analysis : design;
        static const QStringList unworked = {QStringLiteral("not designed"), QStringLiteral("not analysed")};
        int results = 0;
        for (const QString& l : ts) {
            if (!result.match(l).hasMatch())
                continue;
            ++results;
            if (!unworked.contains(l.section(QLatin1Char(','), 2)))
                return QStringLiteral("QA \"%1\"").arg(l);
        }
        return results == 0 ? QStringLiteral("QA: no result line") : QString();
    }
};

// Every valued line of every item of the sample (each key of each item once; a load's lines once a
// beam, own weight included) given a value its reader refuses ("nan", or beyond any range): the
// read names the item, and the item's summary starts "Not designed", its sheet says nothing is
// checked and its QA lines give no result as a figure, whatever its kind (loads-only and steel beams with
// their bearings, openings and splice, columns, each connection kind, each splice kind). Before, a steel
// beam, a connection and a stand-alone splice holding a refused value were summed up with their section,
// plates or capacities as designed, and a column whose axial load's offset was refused ("alo=nan") was
// designed on its sheet as well. (A bearing's masonry code, which only its bearing depends on, leaves that
// bearing alone not designed: the read names it apart, and MasonryCodeFileTest holds the beam designed.)
TEST_F(RefusedInSummary, EveryItemHoldingARefusedValueIsNotDesignedInTheSummary)
{
    QElapsedTimer timer;
    timer.start();
    const QStringList lines = SampleLines();
    static const QRegularExpression loadNumber(QStringLiteral("^(ld|ow)[0-9]+"));
    static const QRegularExpression derived(QStringLiteral("^fu[12gh] |^ful\\["));
    static const QRegularExpression itemOf(QStringLiteral("^item ([0-9]+) "));
    // (Pages are not designed: a page keeps what it had.)
    static const QRegularExpression designed(
        QStringLiteral("=(Loads only beam|Steel beam|A column|[A-Za-z ]+ connection|[GH]\\. )"));
    const bool all = qEnvironmentVariable("VANTROSE_DAMAGED_SWEEP") == QLatin1String("all");
    QStringList faults;
    std::set<QString> kindsNotDesigned;
    int copies = 0, item = 0;
    std::set<QString> seen;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines.at(i);
        if (l.startsWith(QStringLiteral("Item ")) && l.contains(QLatin1Char('='))) {
            item = l.mid(5, l.indexOf(QLatin1Char('=')) - 5).toInt();
            if (!designed.match(l).hasMatch())
                item = -1;
            continue;
        }
        if (item < 0)
            continue;
        const qsizetype eq = l.indexOf(QLatin1Char('='));
        if (item == 0 || eq < 0 || SaveOwnLine(l) || l.startsWith(QLatin1Char('"')) ||
            l.startsWith(QChar(0xAE)) || derived.match(l).hasMatch() || l.contains(QLatin1Char(';')))
            continue;
        QString key = WholeFileKey(l);
        key.replace(loadNumber, QStringLiteral("\\1#"));
        if (!seen.insert(QString::number(item) + QLatin1Char('|') + key).second)
            continue;
        for (const char* probe : {"nan", "99999999"}) {
            // (Beyond any range only where "nan" is not refused, unless every copy is asked for.)
            QStringList copy = lines;
            copy[i] = l.left(eq + 1) + QString::fromLatin1(probe);
            ++copies;
            if (readText(Joined(copy, 0)).isEmpty()) {
                faults << QStringLiteral("\"%1\": not read").arg(copy[i]);
                break;
            }
            std::set<int> refused;
            for (const QString& r : LastProjectReadCheck().refused)
                if (const QRegularExpressionMatch m = itemOf.match(r); m.hasMatch())
                    refused.insert(m.captured(1).toInt());
            for (const int n : refused) {
                const QString summary = summaryOf(n);
                QString header;
                for (const QString& h : lines)
                    if (h.startsWith(QStringLiteral("Item %1=").arg(n)))
                        header = h;
                if (!designed.match(header).hasMatch())
                    continue;
                // The summary's own line for an item not designed (never a bearing's or another
                // part's "not designed" beside a design given), the sheet's, and the QA lines'.
                const QStringList summaryLines = summary.split(QLatin1Char('\n'));
                const bool summed =
                    std::any_of(summaryLines.cbegin(), summaryLines.cend(), [](const QString& s) {
                        return s.trimmed().startsWith(QStringLiteral("Not designed"));
                    });
                const QString sheet = sheetOf(n);
                // ("Not designed: no capacity is checked ...", "Item 1 is not designed: ...", a
                // column's "[Not designed]", "Not analysed: no reaction ...".)
                const bool told = sheet.contains(QStringLiteral("Not designed")) ||
                                  sheet.contains(QStringLiteral("Item %1 is not designed").arg(n)) ||
                                  sheet.contains(QStringLiteral("Not analysed: no reaction"));
                // (The QA lines of every key's copy: they work the item out again.)
                const QString qa = qaFault(n);
                if (summed && told && qa.isEmpty())
                    kindsNotDesigned.insert(
                        header.section(QLatin1Char('='), 1).section(QLatin1Char(':'), 0, 0));
                else
                    faults << QStringLiteral("item %1 with \"%2\" (item %3): %4%5%6\"%7\"")
                                  .arg(n)
                                  .arg(copy[i])
                                  .arg(item)
                                  .arg(summed ? QString() : QStringLiteral("summary "),
                                       told ? QString() : QStringLiteral("sheet "),
                                       qa.isEmpty() ? QString() : qa + QLatin1Char(' '))
                                  .arg(summary.simplified().left(300));
            }
            // An item taking the reactions of a refused beam that gives none (it is not designed)
            // gives no figure either: it is not designed in its turn.
            for (const int n : refused) {
                TBaseItem* given = items.GetItem(n - 1);
                if (!dynamic_cast<TBeam*>(given) ||
                    std::isfinite(ItemReaction(*given, 1, ReactionKind::Total)))
                    continue;
                for (int m = 1; m <= items.ItemCount(); ++m) {
                    TBaseItem* taker = items.GetItem(m - 1);
                    if (m == n || !taker->UsesId(n))
                        continue;
                    QString header;
                    for (const QString& h : lines)
                        if (h.startsWith(QStringLiteral("Item %1=").arg(m)))
                            header = h;
                    if (!designed.match(header).hasMatch())
                        continue;
                    if (const QString qa = qaFault(m); !qa.isEmpty())
                        faults << QStringLiteral("item %1 taking item %2's reactions with \"%3\": %4")
                                      .arg(m)
                                      .arg(n)
                                      .arg(copy[i], qa);
                }
            }
            if (!refused.empty() && !all)
                break;
        }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << copies << " copies:\n"
                                  << qPrintable(faults.join(QLatin1Char('\n')));
    // Every kind of item the sample holds was swept with a refused value (its pages apart).
    for (const char* kind :
         {"Loads only beam", "Steel beam", "A column", "Web cleat connection", "Fin plate connection",
          "End plate connection", "G. End plate splice", "H. Flange plate splice"})
        EXPECT_TRUE(kindsNotDesigned.count(QString::fromLatin1(kind))) << kind;
    std::printf("[ sweep    ] %d copies in %lld ms\n", copies, static_cast<long long>(timer.elapsed()));
}

// The QA lines give a value refused on reading as the file holds it, as the save writes it back,
// never the figure the item kept meanwhile, for every kind that gives its input there: a column's
// length (given 0.000 before) and effective length, each splice's plates and bolts (an end plate
// splice's top bolt given 60 before), a connection's plate.
TEST_F(RefusedInSummary, TheQaLinesGiveARefusedValueAsTheFileHoldsIt)
{
    const struct {
        int item;
        const char* from;
        const char* to;
        const char* qa; // the item's QA line
    } cases[] = {
        {7, "alb [length]=3.600", "alb [length]=nan", "Col length,nan"},
        {7, "alb [length]=3.600", "alb [length]=99999999", "Col length,99999999"},
        {7, "aex [eff length x]=0.85L", "aex [eff length x]=nan", "Col eff len major,nan"},
        {14, "co1 [Bolt 1 down]=60", "co1 [Bolt 1 down]=nan", " y1 nan y2 "},
        {14, "co1 [Bolt 1 down]=60", "co1 [Bolt 1 down]=99999999", " y1 99999999 y2 "},
        {15, "cfl [FP length]=400", "cfl [FP length]=nan", "Flange plates,nanx"},
        {9, "fl [plate/cleat length]=160", "fl [plate/cleat length]=nan", "Conn fin plate,nanx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.to);
        const QString text = WithItemLine(SampleLines().join(QStringLiteral("\r\n")), c.item,
                                          QString::fromLatin1(c.from), QString::fromLatin1(c.to));
        ASSERT_FALSE(text.isEmpty());
        ASSERT_FALSE(readText(text).isEmpty());
        QStringList qa;
        items.GetItem(c.item - 1)->AddQALines(qa);
        EXPECT_EQ(qa.filter(QString::fromLatin1(c.qa)).size(), 1) << qPrintable(qa.join(QLatin1Char('\n')));
        EXPECT_TRUE(qaFault(c.item).isEmpty()) << qPrintable(qaFault(c.item));
    }
}

} // namespace
} // namespace vt::test
