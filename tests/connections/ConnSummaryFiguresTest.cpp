// The project summary and the connection's hint print the factored shear Fv and the capacity in their
// own styles (the load style and the force style), from the exact values, whatever the sheet prints
// them with, for every kind, to a column's flange and to a notched beam's web, under loads of every
// magnitude the decimals of a figure change at (below 0.5, 25 and 100 kN, in the hundreds) and under
// loads a hundredth of a percent either side of the connection's capacity, where the summary's
// capacity line alone prints the digits that show its verdict against the load printed above it.
// They printed the sheet's figures ("237" for 237.5, "107.03" where the sheet had raised Fv's
// decimals for another line).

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

TEST_F(ConnSummaryFigures, TheSummaryAndTheHintPrintFvAndTheCapacityInTheirOwnStyles)
{
    const auto value = [](const QString& f) { return QString(f).remove(QLatin1Char(',')).toDouble(); };
    int compared = 0, verdictDigits = 0;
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
                QStringList summary;
                c->AddSummaryLines(summary);
                const QStringList hint = c->HintLine().split(QChar(13));
                const QString fv = ConnLoadStr(c->FactLoad);
                EXPECT_EQ(FigureAfter(summary, QStringLiteral("Factored load carried by connection = ")), fv);
                EXPECT_EQ(FigureAfter(hint, QStringLiteral("Load carried by connection = ")), fv);
                if (c->DetailingFailed() || c->UltLoad <= 0.01)
                    continue;
                EXPECT_EQ(FigureAfter(hint, QStringLiteral("Connection capacity = ")),
                          ConnForceStr(c->UltLoad));
                // The summary's capacity: the force style, or more digits where those would not show
                // its verdict against the load as printed above it.
                const QString capacity = FigureAfter(summary, QStringLiteral("Connection capacity: "));
                ASSERT_FALSE(capacity.isEmpty()) << summary.join(QLatin1Char('\n')).toStdString();
                const qsizetype dot = capacity.indexOf(QLatin1Char('.'));
                const int decimals = dot < 0 ? 0 : int(capacity.size() - dot - 1);
                EXPECT_GE(decimals, ConnForceDecimals(c->UltLoad));
                EXPECT_EQ(capacity, ConnFixedStr(c->UltLoad, decimals));
                const bool ok = !Contains(summary, QStringLiteral("FAIL"));
                EXPECT_EQ(value(capacity) >= value(fv), ok) << summary.join(QLatin1Char('\n')).toStdString();
                if (decimals > ConnForceDecimals(c->UltLoad)) {
                    ++verdictDigits;
                    // Only where the force style's figure would not show it.
                    const double own = value(ConnForceStr(c->UltLoad));
                    EXPECT_TRUE(own == value(fv) || (own >= value(fv)) != ok);
                }
                ++compared;
            }
        }
    EXPECT_GT(compared, 30) << "the sweep compares designed connections";
    EXPECT_GT(verdictDigits, 0) << "the sweep reaches a capacity whose verdict needs more digits";
}

} // namespace
} // namespace vt::test
