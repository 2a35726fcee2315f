// One quantity, one figure, on every page that prints a connection: the project summary and the
// connection's hint print its factored shear Fv and its capacity as its own sheet prints them, for
// every kind, to a column's flange and to a notched beam's web, under loads of every magnitude the
// decimals of a figure change at (below 0.5, 25 and 100 kN, in the hundreds) and under loads a
// hundredth of a percent either side of the connection's capacity, where the sheet prints more
// digits to tell them apart. The summary printed them with its own decimals: "237.5" against the
// sheet's "237", "Fv = 107.03" against "107".

#include "ConnTestSupport.h"

#include "core/PlainText.h"

#include <cmath>
#include <vector>

namespace vt::test
{
namespace
{

class ConnSummaryFigures : public ConnTest
{
protected:
    // The first case of its kind, to a column's flange, or notched into the web of a 406x178x54 UB
    // 40 below its top (2 M20 on 160 mm plate or cleats); the load entered.
    std::unique_ptr<TBaseConnect> Make(TItemTypes kind, bool beamWeb)
    {
        std::unique_ptr<TBaseConnect> c = kind == FinPlate   ? std::unique_ptr<TBaseConnect>(Fin())
                                          : kind == EndPlate ? std::unique_ptr<TBaseConnect>(EndPlateCase())
                                                             : std::unique_ptr<TBaseConnect>(Cleats());
        if (beamWeb) {
            c->Data.SupportSecName = QStringLiteral("406x178x54 UB");
            c->Data.ConnTo = cnBeamWeb;
            c->Data.TopCl = 40;
        }
        return c;
    }
};

// The figure after `start` up to " kN" in the first of `lines` (plain) holding it; empty where none.
QString FigureAfter(const QStringList& lines, const QString& start)
{
    for (const QString& raw : lines) {
        const QString line = MarkupToPlainText(raw);
        const qsizetype at = line.indexOf(start);
        if (at < 0)
            continue;
        const qsizetype from = at + start.size();
        const qsizetype end = line.indexOf(QLatin1String(" kN"), from);
        if (end > from)
            return line.mid(from, end - from).trimmed();
    }
    return {};
}

TEST_F(ConnSummaryFigures, TheSummaryAndTheHintPrintFvAndTheCapacityAsTheSheetDoes)
{
    int compared = 0, moreDigits = 0;
    for (const TItemTypes kind : {WebCleat, FinPlate, EndPlate})
        for (const bool beamWeb : {false, true}) {
            // The capacity under a nominal load, then loads about it.
            auto probe = Make(kind, beamWeb);
            probe->Data.ConnLoad = 10;
            probe->Check();
            const double cap = probe->UltLoad;
            std::vector<double> loads{0.3, 7.777, 24.996, 45.123, 99.96, 107.03, 237.49, 333.3};
            if (cap > 0.01)
                for (const double share : {0.9999, 1.0001})
                    loads.push_back(cap * share);
            for (const double load : loads) {
                SCOPED_TRACE("kind " + std::to_string(int(kind)) + (beamWeb ? " to a beam's web" : "") +
                             ", load " + std::to_string(load));
                auto c = Make(kind, beamWeb);
                c->Data.ConnLoad = static_cast<float>(load);
                c->Check();
                const QStringList sheet = c->PrintLines;
                QStringList summary;
                c->AddSummaryLines(summary);
                const QStringList hint = c->HintLine().split(QChar(13));
                const QString fv = FigureAfter(sheet, QStringLiteral("Factored shear at support, Fv = "));
                ASSERT_FALSE(fv.isEmpty()) << sheet.join(QLatin1Char('\n')).toStdString();
                EXPECT_EQ(FigureAfter(summary, QStringLiteral("Factored load carried by connection = ")), fv);
                EXPECT_EQ(FigureAfter(hint, QStringLiteral("Load carried by connection = ")), fv);
                const QString capacity = FigureAfter(sheet, QStringLiteral("Connection capacity = "));
                if (capacity.isEmpty() || c->DetailingFailed())
                    continue;
                EXPECT_EQ(FigureAfter(summary, QStringLiteral("Connection capacity: ")), capacity)
                    << summary.join(QLatin1Char('\n')).toStdString();
                EXPECT_EQ(FigureAfter(hint, QStringLiteral("Connection capacity = ")), capacity);
                ++compared;
                if (fv.contains(QLatin1Char('.')) && std::fabs(load) >= 100)
                    ++moreDigits;
            }
        }
    EXPECT_GT(compared, 30) << "the sweep compares designed connections";
    EXPECT_GT(moreDigits, 0) << "the sweep reaches a load the sheet prints with more digits than its own";
}

} // namespace
} // namespace vt::test
