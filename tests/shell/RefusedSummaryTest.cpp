// An item holding a value refused on reading is not designed, and says so wherever its result is
// shown: the project summary (the summary window and Print Project's summary page) as well as its
// sheet and QA lines.

#include "SampleCopies.h"
#include "core/PlainText.h"
#include "project/FileKeys.h"
#include "project/ItemList.h"
#include "project/ProjectReader.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <gtest/gtest.h>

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
};

// Every valued line of every item of the sample (each key of each item once; a load's lines once a
// beam, own weight included) given a value its reader refuses ("nan", or beyond any range): the
// read names the item, and the item's lines in the project summary say "not designed", whatever
// its kind (loads-only and steel beams with their bearings, openings and splice, columns, each
// connection kind, each splice kind). Before, a steel beam, a connection and a stand-alone splice
// holding a refused value were summed up with their section, plates or capacities as designed, and
// a column whose axial load's offset was refused ("alo=nan") was designed on its sheet as well.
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
                if (summary.contains(QStringLiteral("not designed"), Qt::CaseInsensitive))
                    kindsNotDesigned.insert(
                        header.section(QLatin1Char('='), 1).section(QLatin1Char(':'), 0, 0));
                else
                    faults << QStringLiteral("item %1 with \"%2\" (item %3): \"%4\"")
                                  .arg(n)
                                  .arg(copy[i])
                                  .arg(item)
                                  .arg(summary.simplified().left(300));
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

} // namespace
} // namespace vt::test
