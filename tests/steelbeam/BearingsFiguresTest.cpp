// The printed working of the bearings and of the web bearing and buckling check: every formula line
// follows from its printed figures within their rounding, for tiny and for large loads alike, and
// an end that lifts says so instead of passing a bearing stress of nothing.

#include "../shell/PrintedFormula.h"
#include "BearingsFixture.h"

#include "core/PlainText.h"
#include "steelbeam/Bearings.h"
#include "steelbeam/Masonry.h"
#include "steelbeam/WebBearing.h"

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <string>

namespace vt
{
namespace
{

using test::BearingsFixture;
using test::PrintedFormula;
using test::PrintedFormulas;

// Every formula of the lines, worked from its printed figures, against its printed result within
// the rounding of the figures; the lines that hold a formula are returned.
QStringList CheckFormulas(const QStringList& lines, const char* where)
{
    QStringList withFormula;
    for (const QString& marked : lines) {
        const QString line = MarkupToPlainText(marked);
        const std::vector<PrintedFormula> fs = PrintedFormulas(line);
        if (!fs.empty())
            withFormula << line;
        for (const PrintedFormula& f : fs) {
            EXPECT_TRUE(f.readable) << where << ": " << qPrintable(line);
            EXPECT_TRUE(f.followsFromFigures())
                << where << ": " << qPrintable(line) << "   [figures give "
                << QString::number(f.value, 'g', 8).toStdString() << ", allowed "
                << QString::number(f.allowance(), 'g', 3).toStdString() << "]";
        }
    }
    return withFormula;
}

bool AnyContains(const QStringList& lines, const QString& text)
{
    return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.contains(text); });
}

class BearingsFiguresTest : public BearingsFixture
{
protected:
    TBearings bearings{btSteel, kItem};
};

// ---- bearings ---------------------------------------------------------------------------------------

struct BearingCase {
    const char* name; // what the row shows
    std::function<void(test::FakeBeam&, TBearingData&)> setUp;
    // Starts of formula lines the row must print (each read back from its figures).
    std::vector<const char*> lines;
};

const char* const kStress = "Factored stress under ";
const char* const kPlateT = "Required plate thickness = ";
const char* const kPlateFb = "Factored bending stress in plate = ";
const char* const kProjection = "Bearing plate projection beyond stiff bearing length = ";
const char* const kReaction = "Factored reaction = ";

void PutPlate(TBearingData& d, std::size_t i, int len, int wid, int thk, float strength)
{
    d.BTyp[i] = kBearPlate;
    d.BearLen[i] = len;
    d.BearWid[i] = wid;
    d.BearHt[i] = thk;
    d.MasRef[i].clear();
    d.MasonryStress[i] = strength;
}

void PutPadstone(TBearingData& d, std::size_t i, int len, int wid, int ht, float strength)
{
    d.BTyp[i] = kBearPadstone;
    d.BearLen[i] = len;
    d.BearWid[i] = wid;
    d.BearHt[i] = ht;
    d.UnreinfPS[i] = true;
    d.MasRef[i].clear();
    d.MasonryStress[i] = strength;
}

const BearingCase kBearingCases[] = {
    {"a tiny reaction on a big plate: stress 0.7 x 1000/(900 x 440) = 0.0018 N/mm2",
     [](test::FakeBeam& b, TBearingData& d) {
         b.dead1 = 0.5f;
         b.live1 = 0.0f;
         PutPlate(d, 0, 900, 440, 0, 0.7f);
         PutPadstone(d, 1, 440, 215, 0, 0.7f);
     },
     {kStress, kProjection, kPlateT, kPlateFb, kReaction}},
    {"a small stress under a 6 mm plate: 3.2 kN on 900 x 440, 0.0081 N/mm2",
     [](test::FakeBeam& b, TBearingData& d) {
         b.dead1 = 1.0f;
         b.live1 = 1.125f;
         PutPlate(d, 0, 900, 440, 6, 0.7f);
         PutPlate(d, 1, 900, 440, 6, 0.7f);
     },
     {kStress, kProjection, kPlateT, kPlateFb}},
    {"a large reaction on a padstone and a plate: 1.4 x 400 + 1.6 x 300 = 1,040 kN",
     [](test::FakeBeam& b, TBearingData& d) {
         b.dead1 = b.dead2 = 400.0f;
         b.live1 = b.live2 = 300.0f;
         PutPadstone(d, 0, 440, 440, 0, 0.7f);
         PutPlate(d, 1, 440, 440, 0, 0.7f);
         d.MasRef[1] = QStringLiteral("12101_10.4_140");
     },
     {kStress, kProjection, kPlateT, kPlateFb, kReaction, "Local design strength (factored) = "}},
    {"additional loads to three decimals: 123.456 x 1.4 + 7.891 x 1.6",
     [](test::FakeBeam& b, TBearingData& d) {
         b.dead1 = 33.333f;
         b.live1 = 16.667f;
         PutPlate(d, 0, 440, 215, 0, 0.7f);
         d.IncAddLoad[0] = true;
         d.AddLoadDesc[0] = QStringLiteral("Wall");
         d.AddLoadDeadXP[0] = QStringLiteral("123.456");
         d.AddLoadLiveXP[0] = QStringLiteral("7.891");
     },
     {"Factored additional load = ", "Total factored load on bearing = ", kStress, kPlateT, kPlateFb}},
    {"an additional load of 0.0123 dead and 0.0456 live on a tiny reaction",
     [](test::FakeBeam& b, TBearingData& d) {
         b.dead1 = 0.0123f;
         b.live1 = 0.0456f;
         PutPadstone(d, 0, 440, 215, 0, 0.7f);
         d.IncAddLoad[0] = true;
         d.AddLoadDesc[0] = QStringLiteral("Lintel");
         d.AddLoadDeadXP[0] = QStringLiteral("0.0123");
         d.AddLoadLiveXP[0] = QStringLiteral("0.0456");
     },
     {"Factored additional load = ", "Total factored load on bearing = ", kStress, kReaction}},
    {"twin members on plates from a masonry code, b1 = 40.64 + 165 = 205.64 mm",
     [](test::FakeBeam& b, TBearingData& d) {
         b.members = 2;
         b.dead1 = 39.5f;
         b.live1 = 25.0f;
         b.dead2 = 12.345f;
         b.live2 = 6.789f;
         PutPlate(d, 0, 650, 215, 20, 0.7f);
         PutPlate(d, 1, 0, 100, 0, 0.7f);
         d.MasRef[1] = QStringLiteral("20000_7.00_000");
     },
     {kStress, kProjection, kPlateT, kPlateFb, kReaction}},
    {"a bearing longer than any taken: 4,200 x 1000/(100 x 0.7) = 60,000 mm",
     [](test::FakeBeam& b, TBearingData& d) {
         b.dead1 = 3000.0f;
         b.live1 = 0.0f;
         PutPadstone(d, 0, 440, 100, 0, 0.7f);
     },
     {"Required bearing length = "}},
    {"a plate that would be 760 mm thick (not designed beyond 150 mm): 4,200 kN at 10 N/mm2, c = 2,080 mm",
     [](test::FakeBeam& b, TBearingData& d) {
         b.dead1 = 3000.0f;
         b.live1 = 0.0f;
         PutPlate(d, 0, 440, 100, 0, 10.0f);
     },
     {kStress, kPlateT}},
};

TEST_F(BearingsFiguresTest, EveryBearingFormulaFollowsFromItsFigures)
{
    for (const BearingCase& c : kBearingCases) {
        SCOPED_TRACE(c.name);
        beam = test::FakeBeam{};
        beam.section = section.get();
        ResetBearingDefaults();
        TBearings b(btSteel, kItem);
        c.setUp(beam, b.Data);
        b.Redo();
        const QStringList formulas = CheckFormulas(b.PrintLines, c.name);
        for (const char* start : c.lines)
            EXPECT_TRUE(AnyContains(formulas, QString::fromLatin1(start)))
                << "no formula line " << start << " in\n"
                << qPrintable(b.PrintLines.join(QLatin1Char('\n')));
        EXPECT_FALSE(b.fEndLifts);
    }
}

// One figure per quantity: the load on a bearing prints alike in every line it stands in. The
// reaction of "Factored reaction = ... = R" is the R of "Total factored load on bearing = R + A = T",
// and the T there is the load of the stress line ("T x 1000/(L x W)"), each worked once from the
// unrounded value. Swept over reactions and additional loads whose parts round apart from their sum:
// 1.4 x 20 + 1.6 x 14.21875 = 50.75 and 1.4 x 10 + 1.6 x 10.99375 = 31.59 must not print as
// "50.8 + 31.59 = 82.4" beside a stress line's "82.3 x 1000/...".
TEST_F(BearingsFiguresTest, TheLoadOnABearingIsOneFigureInEveryLine)
{
    const float reactions[][2] = {{20.0f, 14.21875f}, {39.5f, 25.0f},     {12.345f, 6.789f},
                                  {0.0123f, 0.0456f}, {333.33f, 166.67f}, {7.0f, 3.03125f}};
    const char* const added[][2] = {{"10", "10.99375"},   {"12", "6"},  {"0.004", "0.006"},
                                    {"123.456", "7.891"}, {"2.5", "0"}, {"0", "3.125"}};
    const QRegularExpression reactionLine(QStringLiteral("^Factored reaction = .* = ([-0-9.,]+) kN$"));
    const QRegularExpression totalLine(
        QStringLiteral("^Total factored load on bearing = ([-0-9.,]+) \\+ [-0-9.,]+ = ([-0-9.,]+) kN$"));
    const QRegularExpression stressLine(
        QStringLiteral("Factored stress under (padstone|plate) = ([-0-9.,]+) x 1000/"));
    int totals = 0;
    for (const auto& r : reactions)
        for (const auto& a : added) {
            const std::string where =
                std::to_string(r[0]) + "/" + std::to_string(r[1]) + " + " + a[0] + "/" + a[1];
            SCOPED_TRACE(where);
            beam = test::FakeBeam{};
            beam.section = section.get();
            beam.dead1 = beam.dead2 = r[0];
            beam.live1 = beam.live2 = r[1];
            ResetBearingDefaults();
            TBearings b(btSteel, kItem);
            PutPadstone(b.Data, 0, 440, 215, 0, 0.7f);
            PutPlate(b.Data, 1, 440, 215, 0, 0.7f);
            for (std::size_t i : {std::size_t{0}, std::size_t{1}}) {
                b.Data.IncAddLoad[i] = true;
                b.Data.AddLoadDesc[i] = QStringLiteral("Wall");
                b.Data.AddLoadDeadXP[i] = QString::fromLatin1(a[0]);
                b.Data.AddLoadLiveXP[i] = QString::fromLatin1(a[1]);
            }
            b.Redo();
            CheckFormulas(b.PrintLines, where.c_str());
            QString reaction, total;
            for (const QString& marked : b.PrintLines) {
                const QString line = MarkupToPlainText(marked);
                if (const auto m = reactionLine.match(line); m.hasMatch()) {
                    reaction = m.captured(1);
                    total = reaction; // without an additional load the reaction is the load
                } else if (const auto t = totalLine.match(line); t.hasMatch()) {
                    EXPECT_EQ(t.captured(1), reaction) << qPrintable(line);
                    total = t.captured(2);
                    ++totals;
                } else if (const auto st = stressLine.match(line); st.hasMatch()) {
                    EXPECT_EQ(st.captured(2), total) << qPrintable(b.PrintLines.join(QLatin1Char('\n')));
                }
            }
        }
    EXPECT_GT(totals, 0);
}

// A stress of a few thousandths of a N/mm2 prints with its line's two decimals, and the plate
// lines worked from it follow from their figures within the rounding of the stress ("3 x 0.01 x
// 430 x 430/275" covers the 4.03 mm worked from 0.00808 and 429.68).
TEST_F(BearingsFiguresTest, SmallStressesFollowWithinTheirRounding)
{
    // 1.4 x 1.0 + 1.6 x 1.125 = 3.2 kN on 900 x 440: f = 3200/396000 = 0.00808 N/mm2;
    // c = (900 - 40.64)/2 = 429.68; m = f c^2/2 = 746.0; t = sqrt(6 m/275) = 4.034 mm: 6 mm kept;
    // f_b = 6 m/36 = 124.3 N/mm2.
    beam.dead1 = 1.0f;
    beam.live1 = 1.125f;
    TBearingData& d = bearings.Data;
    PutPlate(d, 0, 900, 440, 6, 0.7f);
    bearings.Redo();
    const QStringList p = bearings.PrintLines;
    const auto line = [&p](const char* start) {
        for (const QString& l : p)
            if (MarkupToPlainText(l).contains(QString::fromLatin1(start)))
                return MarkupToPlainText(l);
        return QString();
    };
    EXPECT_EQ(line(kStress),
              QStringLiteral("Factored stress under plate = 3.20 x 1000/(900 x 440) = 0.01 N/mm\u00B2 OK"));
    EXPECT_EQ(
        line(kPlateT),
        QStringLiteral("Required plate thickness = \u221A(3 x 0.01 x 430 x 430/275) = 4.03 mm: use 6mm"));
    EXPECT_EQ(line(kPlateFb), QStringLiteral("Factored bending stress in plate = 0.01 x 430 x (430/2)/(6 x "
                                             "6/6) = 124 N/mm\u00B2 (py=275 N/mm\u00B2) OK"));
    EXPECT_EQ(d.BearHt[0], 6);
    EXPECT_NEAR(d.ReqdThk[0], 4.034f, 0.001f);
    CheckFormulas(p, "0.0081 N/mm2");
}

// BS 5950-1 plate in bending as a cantilever of length c beyond the stiff bearing length (elastic
// modulus t^2/6 per unit width): m = f c^2/2, t = sqrt(6 m/p_y) = sqrt(3 f c^2/p_y).
// 305x165x40 UB: b1 = t + 1.6r + 2T = 6.0 + 14.24 + 20.4 = 40.64 mm. 60 kN on a 900 x 215 plate:
// f = 60000/(900 x 215) = 0.31008 N/mm2; c = (900 - 40.64)/2 = 429.68 mm; m = 28,624 Nmm/mm.
// p_y = 275: t = 24.99 -> 25 mm, whose p_y is 265 (BS 5950-1 Table 9, 16 < t <= 40):
// t = sqrt(3 x 0.31008 x 429.68^2/265) = 25.46 -> 30 mm; f_b = 6 m/30^2 = 190.8 N/mm2.
TEST_F(BearingsFiguresTest, PlateThicknessByHand)
{
    TBearingData& d = bearings.Data;
    PutPlate(d, 0, 900, 215, 0, 0.7f);
    bearings.Redo();
    EXPECT_EQ(d.UsedHt[0], 30);
    EXPECT_NEAR(d.ReqdThk[0], 25.458f, 0.005f);
    QString k, m;
    for (const QString& l : bearings.PrintLines) {
        if (l.startsWith(QLatin1String(kPlateT)))
            k = MarkupToPlainText(l);
        if (l.startsWith(QLatin1String(kPlateFb)))
            m = MarkupToPlainText(l);
    }
    ASSERT_FALSE(k.isEmpty());
    EXPECT_TRUE(k.endsWith(QStringLiteral("/265) = 25.5 mm: use 30mm"))) << qPrintable(k);
    EXPECT_TRUE(m.contains(QStringLiteral("/(30 x 30/6) = 191 N/mm\u00B2 (py=265 N/mm\u00B2)")))
        << qPrintable(m);
    CheckFormulas(bearings.PrintLines, "plate by hand");
}

// An end whose worst factored reaction is upward (a long cantilever beyond the far support) does
// not bear on its padstone or plate: no stress, no length, height or thickness is worked out, the
// sizes stay as entered, the report and the summary line say that the end lifts and needs holding
// down, and the masonry is not failed for it.
TEST_F(BearingsFiguresTest, AnEndThatLiftsIsNotPassedAsABearing)
{
    // R2's padstone is designed, its height laid out from 0: c = (600 - b1)/2 with b1 = 40.64 mm
    // for one member, 40.64 + 165 for two and 40.64 + 2 x 165 for three: 279.7, 197.2 and 114.7 mm
    // -> 300, 200 and 125 mm.
    struct Row {
        const char* name;
        bool isPlate;
        int members;
        int r2Height;
    };
    const Row rows[] = {{"padstone, one member", false, 1, 300},
                        {"plate, one member", true, 1, 300},
                        {"padstone, twin members", false, 2, 200},
                        {"plate, triple members", true, 3, 125}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        beam = test::FakeBeam{};
        beam.section = section.get();
        beam.rhCant = 2.0f;
        beam.members = r.members;
        beam.worst1 = -38.8f;
        ResetBearingDefaults();
        TBearings b(btSteel, kItem);
        TBearingData& d = b.Data;
        if (r.isPlate)
            PutPlate(d, 0, 600, 215, 0, 0.7f);
        else
            PutPadstone(d, 0, 600, 215, 0, 0.7f);
        PutPadstone(d, 1, 600, 215, 0, 0.7f);
        b.Redo();

        const QStringList p = b.PrintLines;
        const QString lifts =
            QStringLiteral("Factored load on bearing = -38.80 kN (upward): <e>the end lifts<-> - "
                           "bearing not checked; hold-down required (not designed)");
        EXPECT_TRUE(p.contains(lifts)) << qPrintable(p.join(QLatin1Char('\n')));
        EXPECT_TRUE(b.DispLines.contains(lifts));
        EXPECT_TRUE(p.contains(QStringLiteral("Worst case factored reaction = -38.80 kN")));
        // Nothing is worked out for R1: the only stress line is R2's, and no plate is sized.
        const qsizetype r2Head =
            std::find_if(p.begin(), p.end(),
                         [](const QString& l) { return l.contains(QLatin1String("<e>R2: ")); }) -
            p.begin();
        ASSERT_LT(r2Head, p.size());
        for (qsizetype i = 0; i < r2Head; ++i) {
            EXPECT_FALSE(p[i].contains(QLatin1String("Factored stress under"))) << qPrintable(p[i]);
            EXPECT_FALSE(p[i].contains(QLatin1String("plate thickness"))) << qPrintable(p[i]);
            EXPECT_FALSE(p[i].contains(QLatin1String(" OK"))) << qPrintable(p[i]);
        }
        EXPECT_EQ(d.BearLen[0], 600);
        EXPECT_EQ(d.BearHt[0], 0);
        EXPECT_TRUE(b.fOK);
        EXPECT_TRUE(b.fEndLifts);
        EXPECT_EQ(b.SummaryLine(1), (r.isPlate ? QStringLiteral("0 mm m.s. bearing plate, size 600 x 215 mm")
                                               : QStringLiteral("600 x 215 mm padstone")) +
                                        QStringLiteral(" - end lifts: hold-down required (not designed)"));
        // R2 carries the beam down and is designed as before; its summary gives the sizes taken.
        EXPECT_EQ(b.SummaryLine(2), QStringLiteral("600 x 215 x %1h mm padstone").arg(r.r2Height));
        CheckFormulas(p, r.name);
    }
}

// An end that lifts under every pattern gives what holds it down its greatest lift: the least
// factored reaction (-113.91 kN, where the worst is the least lift, -73.7 kN), with each additional
// load at the factor that lifts the end (dead x 1.0 where it holds the end down, x 1.4 where it acts
// up; imposed x 0 or x 1.6). By hand: -113.91 + 2 x 1.0 + 3 x 0 = -111.91 kN; -113.91 - 5 x 1.4 -
// 4 x 1.6 = -113.91 - 7.00 - 6.40 = -127.31 kN (totals above 100 kN print whole; the reaction
// prints as the load sheet's uplift check prints it, -113.91, and so does the load on the bearing
// where it is the reaction alone).
TEST_F(BearingsFiguresTest, AnEndThatLiftsGivesTheHoldDownItsGreatestLift)
{
    struct Row {
        const char* name;
        const char* dead;
        const char* live;
        const char* total; // the load on the bearing, as printed
    } const rows[] = {
        {"no additional load", nullptr, nullptr, "-113.91"},
        {"a wall that holds the end down", "2", "3", "-112"},
        {"additional loads acting up", "-5", "-4", "-127"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        beam = test::FakeBeam{};
        beam.section = section.get();
        beam.rhCant = 2.0f;
        beam.worst1 = -73.7f;
        link.setHandler(Msg::wmGetBeamR1FactMin, [](MsgParam w, MsgParam) -> MsgResult {
            return w == kItem ? FloatResult(-113.91f) : 0;
        });
        ResetBearingDefaults();
        TBearings b(btSteel, kItem);
        TBearingData& d = b.Data;
        PutPadstone(d, 0, 600, 215, 0, 0.7f);
        if (r.dead) {
            d.IncAddLoad[0] = true;
            d.AddLoadDesc[0] = QStringLiteral("Wall");
            d.AddLoadDeadXP[0] = QString::fromLatin1(r.dead);
            d.AddLoadLiveXP[0] = QString::fromLatin1(r.live);
        }
        b.Redo();
        QStringList p;
        for (const QString& l : b.PrintLines)
            p << MarkupToPlainText(l);
        const QString all = p.join(QLatin1Char('\n'));
        EXPECT_TRUE(p.contains(QStringLiteral("Worst case factored reaction = -113.91 kN")))
            << qPrintable(all);
        EXPECT_FALSE(all.contains(QLatin1String("-73.7"))) << qPrintable(all);
        EXPECT_TRUE(p.contains(QStringLiteral("Factored load on bearing = ") + QString::fromLatin1(r.total) +
                               QStringLiteral(" kN (upward): the end lifts - bearing not checked; hold-down "
                                              "required (not designed)")))
            << qPrintable(all);
        if (r.dead) {
            EXPECT_TRUE(AnyContains(p, QStringLiteral("Total factored load on bearing = -113.91 + ")))
                << qPrintable(all);
        }
        EXPECT_TRUE(b.fEndLifts);
        EXPECT_TRUE(b.fOK);
        CheckFormulas(b.PrintLines, r.name);
    }
}

// An end that bears under its worst loads but lifts under its least (the loads report's uplift
// check) is designed for the bearing stress, and says that it needs holding down too: least load
// = least factored reaction + additional dead load (x 1.0, it holds the end down).
TEST_F(BearingsFiguresTest, AnEndThatCanLiftSaysSo)
{
    beam.rhCant = 1.5f;
    link.setHandler(Msg::wmGetBeamR1FactMin,
                    [](MsgParam w, MsgParam) -> MsgResult { return w == kItem ? FloatResult(-5.2f) : 0; });
    TBearingData& d = bearings.Data;
    PutPadstone(d, 0, 440, 215, 0, 0.7f);
    d.IncAddLoad[0] = true;
    d.AddLoadDesc[0] = QStringLiteral("Wall");
    d.AddLoadDeadXP[0] = QStringLiteral("2");
    d.AddLoadLiveXP[0] = QStringLiteral("3");
    bearings.Redo();
    const QString note =
        QStringLiteral("N.B. Least factored load on bearing (uplift check) = -5.20 + 2.00 = "
                       "-3.20 kN: <e>the end can lift<-> - hold-down required (not designed)");
    EXPECT_TRUE(bearings.PrintLines.contains(note))
        << qPrintable(bearings.PrintLines.join(QLatin1Char('\n')));
    EXPECT_TRUE(bearings.DispLines.contains(note));
    EXPECT_TRUE(AnyContains(bearings.PrintLines, QStringLiteral("Factored stress under padstone = ")));
    // The summary gives the sizes taken: the 440 mm typed raised to the 450 mm the masonry takes,
    // c = (450 - 40.64)/2 = 204.7 -> 225 mm high.
    EXPECT_EQ(
        bearings.SummaryLine(1),
        QStringLiteral("450 x 215 x 225h mm padstone - end can lift: hold-down required (not designed)"));
    EXPECT_TRUE(bearings.fEndLifts);
    CheckFormulas(bearings.PrintLines, "least load");

    // Without an additional load the least reaction is the least load.
    TBearings alone(btSteel, kItem);
    PutPadstone(alone.Data, 0, 440, 215, 0, 0.7f);
    alone.Redo();
    EXPECT_TRUE(alone.PrintLines.contains(
        QStringLiteral("N.B. Least factored reaction (uplift check) = -5.20 kN: <e>the end can lift<-> - "
                       "hold-down required (not designed)")))
        << qPrintable(alone.PrintLines.join(QLatin1Char('\n')));
}

// The least load on a bearing reads on its own side of 0, the edge of the uplift check: a least
// reaction of -0.003 kN printed "-0.00" (and one of +0.003 "0.00", which is not flagged). By hand:
// -0.003 + 0 = -0.003; -0.0052 + 0.002 (additional dead x 1.0) = -0.0032, printed -0.003 beside
// the reaction's figure -0.005 and the factored additional load's two decimals, 0.00.
TEST_F(BearingsFiguresTest, TheLeastLoadReadsOnItsSideOfZero)
{
    const struct {
        float least;      // kN, the least factored reaction
        const char* dead; // additional dead load
        const char* line; // empty: not flagged
    } rows[] = {
        {-0.003f, "0",
         "N.B. Least factored reaction (uplift check) = -0.003 kN: <e>the end can lift<-> - hold-down "
         "required (not designed)"},
        {-0.0052f, "0.002",
         "N.B. Least factored load on bearing (uplift check) = -0.005 + 0.00 = -0.003 kN: <e>the end can "
         "lift<-> - hold-down required (not designed)"},
        {0.003f, "0", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.least);
        beam.rhCant = 1.5f;
        const float least = r.least;
        link.setHandler(Msg::wmGetBeamR1FactMin, [least](MsgParam w, MsgParam) -> MsgResult {
            return w == kItem ? FloatResult(least) : 0;
        });
        TBearings b(btSteel, kItem);
        PutPadstone(b.Data, 0, 440, 215, 0, 0.7f);
        b.Data.IncAddLoad[0] = std::string(r.dead) != "0";
        b.Data.AddLoadDesc[0] = QStringLiteral("Wall");
        b.Data.AddLoadDeadXP[0] = QString::fromLatin1(r.dead);
        b.Data.AddLoadLiveXP[0] = QStringLiteral("0");
        b.Redo();
        const QString all = b.PrintLines.join(QLatin1Char('\n'));
        if (*r.line) {
            EXPECT_TRUE(b.PrintLines.contains(QString::fromLatin1(r.line))) << qPrintable(all);
            CheckFormulas(b.PrintLines, "least load");
        } else {
            EXPECT_FALSE(all.contains(QStringLiteral("uplift check"))) << qPrintable(all);
        }
    }
}

// The local design strength line of every kind of masonry the codes describe (BS 5628-1:2005
// Tables 2a to 2f, the enhancement of 1.25 or 1.5 for bearing Classes 1 and 2, gamma_m 2.5 to 3.5):
// "f_k x 1.25/3.1 = 2.83" reads back from its figures.
TEST_F(BearingsFiguresTest, EveryMasonryStrengthLineFollowsFromItsFigures)
{
    const float units[] = {2.9f,  3.6f,  5.0f,  7.0f,  7.3f,  10.0f, 10.4f,
                           15.0f, 17.5f, 20.0f, 27.5f, 35.0f, 50.0f};
    const char* const thicknesses[] = {"000", "100", "140", "215", "350"};
    int lines = 0;
    for (int mortar = 0; mortar <= 3; ++mortar)
        for (int unit = 0; unit <= 2; ++unit)
            for (int cls = 0; cls <= 2; ++cls)
                for (int cons = 0; cons <= 1; ++cons)
                    for (int mfr = 0; mfr <= 1; ++mfr)
                        for (float u : units)
                            for (const char* t : thicknesses) {
                                const QString code =
                                    MakeMasonryCode(mortar, unit, cls, cons, mfr, u, QString::fromLatin1(t));
                                const QString line = LocalStrengthLine(code);
                                if (line.isEmpty())
                                    continue;
                                ++lines;
                                CheckFormulas({line}, qPrintable(code));
                            }
    EXPECT_GT(lines, 0);
}

// ---- web bearing and buckling -----------------------------------------------------------------------

struct FigureWebSection {
    const char* name;
    float t, T, r, d;
};
// SCI tables: web and flange thickness, root radius, depth between fillets (mm).
constexpr FigureWebSection kFigureWebSections[] = {
    {"457x191x67 UB", 8.5f, 12.7f, 10.2f, 407.6f},
    {"305x165x40 UB", 6.0f, 10.2f, 8.9f, 265.2f},
    {"356x171x51 UB", 7.4f, 11.5f, 10.2f, 311.6f},
    {"203x133x25 UB", 5.7f, 7.8f, 7.6f, 172.4f},
};

WebCheckInput FigureWebInput(const FigureWebSection& s, float R1, float R2, int n, bool cantAtR1)
{
    WebCheckInput in;
    in.R1 = R1;
    in.R2 = R2;
    in.members = n;
    in.checkR1 = in.checkR2 = true;
    in.cantAtR1 = cantAtR1;
    in.t = s.t;
    in.T = s.T;
    in.r = s.r;
    in.d = s.d;
    in.dOverT = s.d / s.t;
    in.pyw = s.T <= 16.0f ? 275.0f : 265.0f;
    return in;
}

// The load line's shares "R/n = F kN" stand between other words, where the reader of formulas does
// not look: each is worked here from its printed figures.
void CheckShares(const QStringList& lines, int n, const char* where)
{
    static const QRegularExpression share(
        QStringLiteral("(-?[0-9,]+(\\.[0-9]+)?)/([0-9]) = (-?[0-9,]+(\\.[0-9]+)?) kN"));
    int shares = 0;
    for (const QString& marked : lines) {
        const QString line = MarkupToPlainText(marked);
        if (!line.contains(QLatin1String("Check unstiffened")))
            continue;
        for (auto it = share.globalMatch(line); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            ++shares;
            EXPECT_EQ(m.captured(3).toInt(), n) << where << ": " << qPrintable(line);
            const std::vector<PrintedFormula> fs =
                PrintedFormulas(QStringLiteral("F = ") + m.captured(1) + QStringLiteral("/") + m.captured(3) +
                                QStringLiteral(" = ") + m.captured(4));
            ASSERT_EQ(fs.size(), 1u) << where << ": " << qPrintable(line);
            EXPECT_TRUE(fs[0].followsFromFigures()) << where << ": " << qPrintable(line);
        }
    }
    EXPECT_GT(shares, 0) << where << ": the load line shows the share of each member";
}

TEST_F(BearingsFiguresTest, EveryWebFormulaFollowsFromItsFigures)
{
    const float reactions[][2] = {
        {123.456f, 98.765f}, {0.4567f, 1234.5f}, {57.89f, 57.89f}, {345.6f, 12.34f}};
    for (const FigureWebSection& s : kFigureWebSections)
        for (const auto& R : reactions)
            for (int n = 1; n <= 3; ++n)
                for (const bool cant : {false, true}) {
                    const std::string where = std::string(s.name) + " R1 " + std::to_string(R[0]) + " R2 " +
                                              std::to_string(R[1]) + " n " + std::to_string(n) +
                                              (cant ? " cantilever at R1" : "");
                    const WebCheckResult r = WebBearingBuckling(FigureWebInput(s, R[0], R[1], n, cant), true);
                    const QStringList f = CheckFormulas(r.lines, where.c_str());
                    EXPECT_TRUE(AnyContains(f, QStringLiteral("Buckling capacity, Px  = K"))) << where;
                    if (n > 1)
                        CheckShares(r.lines, n, where.c_str());
                }
}

// The share of each member is shown as the reaction over the number of members, with the sign the
// reaction has: "-38.80/2 = -19.4 kN", never "38.80/2 = -19.4" (the reaction as the load sheet
// prints it, to two decimals; with one member the load is the reaction). A member whose end lifts has no
// bearing on its web there: the end says so and no stiff bearing length is asked for it.
TEST_F(BearingsFiguresTest, WebSharesKeepTheirSignAndAnEndThatLiftsIsNotChecked)
{
    struct Row {
        int n;
        const char* load;   // the load line (plain)
        const char* lifted; // the end line of R1
    };
    const Row rows[] = {
        {1, "Check unstiffened web capacities with loads of -38.80 kN and 120.00 kN",
         "R1: Load -38.80 kN is upward: the end lifts - web bearing and buckling not checked; hold-down "
         "required (not designed)"},
        {2, "Check unstiffened web capacities with loads of -38.80/2 = -19.4 kN and 120.00/2 = 60.0 kN",
         "R1: Load -19.4 kN is upward: the end lifts - web bearing and buckling not checked; hold-down "
         "required (not designed)"},
        {3, "Check unstiffened web capacities with loads of -38.80/3 = -12.9 kN and 120.00/3 = 40.0 kN",
         "R1: Load -12.9 kN is upward: the end lifts - web bearing and buckling not checked; hold-down "
         "required (not designed)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.n);
        const WebCheckResult r =
            WebBearingBuckling(FigureWebInput(kFigureWebSections[1], -38.8f, 120.0f, row.n, false), true);
        QStringList plain;
        for (const QString& l : r.lines)
            plain << MarkupToPlainText(l);
        EXPECT_TRUE(plain.contains(QString::fromUtf8(row.load))) << qPrintable(plain.join(QLatin1Char('\n')));
        EXPECT_TRUE(plain.contains(QString::fromUtf8(row.lifted)))
            << qPrintable(plain.join(QLatin1Char('\n')));
        EXPECT_EQ(std::count_if(plain.begin(), plain.end(),
                                [](const QString& l) { return l.contains(QLatin1String("b1 = ")); }),
                  1)
            << "only R2 asks for a stiff bearing length";
        EXPECT_FALSE(r.fails);
        CheckFormulas(r.lines, "uplift at R1");
    }
}

} // namespace
} // namespace vt
