// A flange-plate splice's verdicts at the edge of its capacities: design actions a hair either side
// of the flange force's, the moment's and the shear's capacities, each verdict read from the figures
// its line prints. Test section and splice as in FPSpliceCheckTest.cpp.

#include "FPSpliceCheckFixture.h"

#include "../shell/SpliceSheetFaults.h"
#include "core/PlainText.h"
#include "splices/FPSpliceCalc.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace vt::test
{
namespace
{

// A verdict on a capacity printed on its line against a demand printed apart from it: the side it
// shows, from the words it adds where the figures as printed would not show it ("(capacity 349.82 kN
// >= demand 349.80 kN)"), else from the two figures as printed.
bool ShownAtLeast(const QString& line, const QString& unit, double demand, double capacity)
{
    const std::map<QString, table_detail::VerdictWords> words = table_detail::VerdictWordsOf(line);
    const auto w = words.find(unit);
    if (w == words.end())
        return capacity >= demand;
    if (w->second.sign == QLatin1String("="))
        return line.contains(QLatin1String("the demand is not the larger, so it passes"));
    return w->second.sign == QLatin1String(">=");
}

// Design actions a hair either side of the splice's capacities (the flange force against the least
// tension capacity, the design moment against the moment capacity, the design shear against the
// web plates' net shear capacity 0.7 x 275 x 1.2 x 2112/1000 = 487.872 kN, BS 5950-1 6.2.3), which
// read the same as them in their own marks: each verdict follows from the figures as printed, or its
// line prints the two with the digits that show it.
TEST_F(FPSpliceCheck, BorderlineActionsPrintTheDigitsThatGiveTheVerdict)
{
    auto probe = BeamCase();
    ASSERT_TRUE(Run(*probe));
    const double Mult = probe->BMUlt, Vc = 0.7 * 275 * 1.2 * 2112 / 1000;
    ASSERT_TRUE(HasPart(probe->PrintLines, QStringLiteral("0.7 x 275 x 1.2 x 2,112/1000 = 488 kN")));
    static const QRegularExpression force(
        QStringLiteral("^Axial force in beam flanges = .* = ([0-9.,]+) kN$"));
    static const QRegularExpression shear(QStringLiteral("^Check splice with SF = ([0-9.,]+) kN$"));
    static const QRegularExpression design(QStringLiteral("B\\.M\\.: ([0-9.,]+) kNm"));
    static const QRegularExpression verdict(QStringLiteral("= ([0-9.,]+) kN\\s*(?:\u00AC\\s*)?(OK|FAIL)\\b"));
    static const QRegularExpression moment(
        QStringLiteral("^Splice moment capacity = ([0-9.,]+) kNm .*(OK|FAIL)"));
    const auto number = [](const QString& t) { return QString(t).remove(QLatin1Char(',')).toDouble(); };
    const struct {
        const char* what;
        double bm, sf;
    } cases[] = {
        {"moment just below", Mult - 0.02, 20},
        {"moment just above", Mult + 0.02, 20},
        {"shear just below", 10, Vc - 0.3},
        {"shear just above", 10, Vc + 0.3},
    };
    int verdicts = 0, words = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto s = BeamCase();
        TFPSpliceData& d = s->Data();
        d.BM1 = d.BMDes = float(c.bm);
        d.SF1 = d.SFDes = float(c.sf);
        Run(*s);
        double demand = -1, bm = -1;
        for (const QString& raw : s->PrintLines) {
            const QString l = MarkupToPlainText(raw).simplified();
            words += l.contains(QLatin1String("(capacity ")) ? 1 : 0;
            if (const auto m = design.match(l); m.hasMatch() && bm < 0)
                bm = number(m.captured(1));
            if (l.startsWith(QLatin1String("Bolts:")))
                demand = -1; // the bolt lines compare loads per bolt
            if (const auto m = force.match(l); m.hasMatch())
                demand = number(m.captured(1));
            if (const auto m = shear.match(l); m.hasMatch())
                demand = number(m.captured(1));
            if (const auto m = moment.match(l); m.hasMatch()) {
                ++verdicts;
                EXPECT_EQ(ShownAtLeast(l, QStringLiteral("kNm"), bm, number(m.captured(1))),
                          m.captured(2) == QLatin1String("OK"))
                    << l.toStdString();
                continue;
            }
            const auto m = verdict.match(l);
            if (!m.hasMatch() || demand < 0)
                continue;
            ++verdicts;
            EXPECT_EQ(ShownAtLeast(l, QStringLiteral("kN"), demand, number(m.captured(1))),
                      m.captured(2) == QLatin1String("OK"))
                << l.toStdString();
        }
    }
    EXPECT_GT(verdicts, 8);
    EXPECT_GT(words, 0) << "some verdicts read alike in their marks and print their digits";
}

// The web bolts: the load on the outermost bolts against the governing bolt capacity (marked
// with the arrow) at shears just either side of the one where the verdict turns. Each time the
// verdict follows from the two figures as printed, or the load's line prints them with the digits
// that show it.
TEST_F(FPSpliceCheck, OutermostBoltLoadAtItsCapacityPrintsTheDigitsThatGiveTheVerdict)
{
    static const QRegularExpression loadLine(
        QStringLiteral("^Load on outermost bolts = .* = ([0-9.,]+) kN (OK|FAIL)"));
    static const QRegularExpression capLine(
        QStringLiteral("capacity per bolt:? .* = ([0-9.,]+) kN(?: \\(double shear\\))? \u2190$"));
    const auto number = [](const QString& t) { return QString(t).remove(QLatin1Char(',')).toDouble(); };
    struct Printed {
        double load = -1, capacity = -1;
        bool ok = false;
        QString line;
    };
    const auto run = [&](double sf) {
        auto s = BeamCase();
        TFPSpliceData& d = s->Data();
        d.BM1 = d.BMDes = 10;
        d.SF1 = d.SFDes = float(sf);
        Run(*s);
        Printed p;
        for (const QString& raw : s->PrintLines) {
            const QString l = MarkupToPlainText(raw).simplified();
            if (const auto m = capLine.match(l); m.hasMatch())
                p.capacity = number(m.captured(1));
            if (const auto m = loadLine.match(l); m.hasMatch()) {
                p.load = number(m.captured(1));
                p.ok = m.captured(2) == QLatin1String("OK");
                p.line = l;
            }
        }
        return p;
    };
    double lo = 1, hi = 2000; // OK at 1 kN, FAIL at 2000 kN
    ASSERT_TRUE(run(lo).ok);
    ASSERT_FALSE(run(hi).ok);
    for (int i = 0; i < 40; ++i)
        (run((lo + hi) / 2).ok ? lo : hi) = (lo + hi) / 2;
    for (const double sf : {lo - 0.01, hi + 0.01}) {
        const Printed p = run(sf);
        ASSERT_GE(p.load, 0) << sf;
        ASSERT_GE(p.capacity, 0) << sf;
        EXPECT_EQ(p.ok, ShownAtLeast(p.line, QStringLiteral("kN"), p.load, p.capacity))
            << sf << ": " << qPrintable(p.line) << " against " << p.capacity;
    }
}

} // namespace
} // namespace vt::test
