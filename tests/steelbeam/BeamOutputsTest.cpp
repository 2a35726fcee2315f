// The beam item's project outputs with a steel calculation: QA numbers and lines, the summary
// block, the print options and the "STEEL" child of the XML element.

#include "SteelBeamTestSupport.h"

#include "core/PlainText.h"
#include "loads/BeamLoadList.h"
#include "platform/Xml.h"
#include "steelbeam/Bearings.h"

#include <QRegularExpression>

#include <vector>

namespace vt
{
namespace
{

using test::SteelRec;

class BeamOutputs : public test::SteelBeamProject
{
protected:
    void SetUp() override
    {
        test::SteelBeamProject::SetUp();
        ResetBearingDefaults();
    }
    static QString lineStarting(const QStringList& ts, const QString& start)
    {
        for (const QString& l : ts)
            if (l.startsWith(start))
                return l;
        return {};
    }
};

TEST(QANumberTextTest, DecimalsByMagnitude)
{
    SetNumberLocale(NumberLocale::english());
    struct Row {
        double v;
        const char* text;
    };
    // Rows from the QA number rule: 0 fixed, then 4, 3, 2, 1, 0 decimals below 1, 10, 100, 1000.
    for (const Row& r :
         {Row{0, "0.000"}, Row{0.5, "0.5000"}, Row{8.0, "8.000"}, Row{12.345, "12.35"}, Row{22.4, "22.40"},
          Row{999.94, "999.9"}, Row{1234.5, "1,235"}, Row{-0.25, "-0.2500"}})
        EXPECT_EQ(QANumberText(r.v), QString::fromLatin1(r.text)) << r.v;
}

TEST_F(BeamOutputs, QAReactionsAndDescription)
{
    // 4 m span, dead 5 kN/m and live 2.5 kN/m: R1 dead 10, live 5; factored 14, 8 and 22.
    TBeam* b = addBeam(4, QStringLiteral("254x146x31 UB"));
    b->SetLocation(QStringLiteral("Grid 1, Bay 2"));
    b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("5")));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("2.5")));
    items.RefreshAll();
    QStringList ts;
    b->AddQALines(ts);
    const QString U = QString::number(b->UniqueId());
    ASSERT_GE(ts.size(), 5);
    EXPECT_EQ(ts.at(0), QString());
    EXPECT_EQ(ts.at(1), U + QStringLiteral(",ItemType,Steel beam"));
    EXPECT_EQ(ts.at(2), U + QStringLiteral(",Beam itemNo,1"));
    EXPECT_EQ(ts.at(3), U + QStringLiteral(",Beam desc,Grid 1 Bay 2"));
    EXPECT_EQ(ts.at(4), U + QStringLiteral(",Beam span,4.000"));
    EXPECT_EQ(lineStarting(ts, U + ",Beam R1 fact dead,"), U + QStringLiteral(",Beam R1 fact dead,14.00"));
    EXPECT_EQ(lineStarting(ts, U + ",Beam R1 fact live,"), U + QStringLiteral(",Beam R1 fact live,8.000"));
    EXPECT_EQ(lineStarting(ts, U + ",Beam R1 fact total,"), U + QStringLiteral(",Beam R1 fact total,22.00"));
    EXPECT_EQ(lineStarting(ts, U + ",Beam R2 unf total,"), U + QStringLiteral(",Beam R2 unf total,15.00"));
    // wL^2/8 = 1.4 x 5 x 16 / 8 + 1.6 x 2.5 x 16 / 8 = 22 kNm at mid-span.
    EXPECT_EQ(lineStarting(ts, U + ",Beam span max BM,"),
              U + QStringLiteral(",Beam span max BM,22.00 at 2.000"));
    EXPECT_FALSE(lineStarting(ts, U + ",Stl section,").isEmpty()); // the steel lines follow
}

// The QA file's factored reactions are the beam's own worst, as its sheet prints them and the next
// item takes them, never 1.4 x and 1.6 x the net unfactored ones. Span 4 m, right cantilever 2 m:
// dead 6 kN/m on the span and 20 kN at the tip, imposed 5 kN/m on the span and, at the tip, snow
// +40 kN and wind up -40 kN. By statics R1: dead 12 - 10 = 2.00 (factored 1.4 x 12 - 1.0 x 10 =
// 6.80, not 1.4 x 2 = 2.80); imposed 10 + 20 - 20 = 10.00 (factored 1.6 x (10 + 20) = 48.00, the
// wind pushing R1 down; not 1.6 x 10 = 16.00); total 54.80. R2: dead 12 + 30 = 42 (58.80); imposed
// 10 + 60 - 60 = 10 (1.6 x 70 = 112.00); total 170.8.
TEST_F(BeamOutputs, QAFactoredReactionsAreTheBeamsWorst)
{
    TBeam* b = addBeam(4, QStringLiteral("254x146x31 UB"));
    b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("6")));
    b->Loads().AddLoad(SteelRec('P', duDead, QStringLiteral("20"), QStringLiteral("6")));
    b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("5")));
    b->Loads().AddLoad(SteelRec('P', duLive, QStringLiteral("40"), QStringLiteral("6")));
    b->Loads().AddLoad(SteelRec('P', duLive, QStringLiteral("-40"), QStringLiteral("6")));
    items.RefreshAll();
    QStringList ts;
    b->AddQALines(ts);
    const QString key = QString::number(b->UniqueId()) + QStringLiteral(",Beam ");
    const struct {
        const char* name;
        const char* value;
    } rows[] = {{"R1 unf dead", "2.000"},  {"R1 unf live", "10.00"},   {"R1 fact dead", "6.800"},
                {"R1 fact live", "48.00"}, {"R1 fact total", "54.80"}, {"R2 unf dead", "42.00"},
                {"R2 fact dead", "58.80"}, {"R2 fact live", "112.0"},  {"R2 fact total", "170.8"}};
    for (const auto& r : rows) {
        const QString k = key + QString::fromLatin1(r.name) + QLatin1Char(',');
        EXPECT_EQ(lineStarting(ts, k), k + QString::fromLatin1(r.value));
    }
    EXPECT_NEAR(b->R1FactMax(), 54.8f, 1e-4f);
}

// The QA file's reactions are the loads sheet's figures, half-way digits included. 10 m span, dead
// 4.001 kN/m: R = 4.001 x 10/2 = 20.005 kN by hand, 20.01 (two decimals, half-way away from zero);
// the sheet prints 20.01 for both (R1 works out at 20.004999999999995 in double), where the QA file
// printed the single-precision copy 20.0049991..., 20.00. Factored 1.4 x 20.005 = 28.007: 28.01.
TEST_F(BeamOutputs, QAReactionsAreTheSheetsFigures)
{
    TBeam* b = addBeam(10, QStringLiteral("457x191x67 UB"));
    b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("4.001")));
    items.RefreshAll();
    QStringList ts;
    b->AddQALines(ts);
    const QString U = QString::number(b->UniqueId());
    for (const char* r : {"R1", "R2"}) {
        SCOPED_TRACE(r);
        const QString key = U + QStringLiteral(",Beam ") + QString::fromLatin1(r);
        EXPECT_EQ(lineStarting(ts, key + " unf dead,"), key + QStringLiteral(" unf dead,20.01"));
        EXPECT_EQ(lineStarting(ts, key + " unf total,"), key + QStringLiteral(" unf total,20.01"));
        EXPECT_EQ(lineStarting(ts, key + " fact dead,"), key + QStringLiteral(" fact dead,28.01"));
    }
}

TEST_F(BeamOutputs, SummaryReactionDecimalsAndBlockPrefix)
{
    struct Row {
        double r1, r2; // unfactored dead reactions wanted, kN
        const char* reactions;
    };
    // A 6 m span with point loads giving the reactions: P1 at 2 m and P2 at 4 m give
    // R1 = (2 P1 + P2) / 3 ... chosen directly as end point loads at the supports instead.
    for (const Row& r : {Row{120, 80, "R1: 120.00/168.00 kN; R2: 80.00/112.00 kN"},
                         Row{120, 150, "R1: 120.0/168.0 kN; R2: 150.0/210.0 kN"}}) {
        TBeam* b = addBeam(6, QStringLiteral("457x191x67 UB"));
        b->SetLocation(QStringLiteral("Grid C"));
        b->Loads().AddLoad(SteelRec('P', duDead, QString::number(r.r1), QStringLiteral("0")));
        b->Loads().AddLoad(SteelRec('P', duDead, QString::number(r.r2), QStringLiteral("6")));
        items.RefreshAll();
        QStringList ts{QStringLiteral("earlier line")};
        b->AddSummaryLines(ts);
        ASSERT_GE(ts.size(), 5);
        const int n = static_cast<int>(ts.size()) - 1;
        EXPECT_EQ(ts.at(1), QString(QChar(31)) + QChar(static_cast<char16_t>(n)) +
                                QStringLiteral("  1:<!>Beam: Grid C"));
        EXPECT_EQ(ts.at(2), QStringLiteral("<!>Span: 6.0 m."));
        EXPECT_EQ(ts.at(3),
                  QStringLiteral("<!>Reactions (unfactored/factored):  ") + QString::fromLatin1(r.reactions));
        EXPECT_TRUE(ts.at(4).startsWith(QStringLiteral("<!>Use "))); // the steel block
        items.ZapItems();
    }
}

// The summary's reactions are the loads sheet's, by the sheet's rule, over every shape of beam
// (cantilever at neither end, the left, the right, both) with loads acting down and up. The canopy
// by hand (span 4 m, right cantilever 2 m, dead 2 kN/m over 6 m, imposed +40 kN "snow" and -20 kN
// "wind up" at the tip): dead R1 = 12 x (4 - 3)/4 = 3, R2 = 12 x 3/4 = 9; imposed R1 = -40 x 2/4
// + 20 x 2/4 = -10, R2 = 40 x 6/4 - 20 x 6/4 = 30. Unfactored, all loads applied: R1 = -7.00, R2 =
// 39.00 (the summary gave 3.00 at R1, the dead load alone, a figure on no sheet). Factored, the
// greatest: R1 = 1.4 x 4 x 2 x 2/4 - 1.0 x 2 x 2 x 1/4 + 1.6 x 20 x 2/4 = 5.6 - 1.0 + 16 = 20.60;
// R2 = 1.4 x 9 + 1.6 x 60 = 108.60.
TEST_F(BeamOutputs, SummaryReactionsAreTheLoadsSheetsFigures)
{
    struct Row {
        const char* name;
        double span, lh;
        std::vector<test::SteelLoad> loads;
        const char* reactions; // by hand, where worked
    };
    const std::vector<Row> rows = {
        {"canopy, right cantilever",
         4.0,
         0.0,
         {{'R', duDead, "2", "0", "6"},
          {'P', duLive, "40", "6", nullptr},
          {'P', duLive, "-20", "6", nullptr}},
         "R1: -7.00/20.60 kN; R2: 39.00/108.60 kN"},
        {"simple span, loads down",
         6.0,
         0.0,
         {{'U', duDead, "10", nullptr, nullptr}, {'U', duLive, "5", nullptr, nullptr}},
         nullptr},
        {"simple span, wind up",
         6.0,
         0.0,
         {{'U', duDead, "3", nullptr, nullptr}, {'P', duLive, "-30", "2", nullptr}},
         nullptr},
        {"left cantilever",
         5.0,
         1.5,
         {{'R', duDead, "4", "-1.5", "5"}, {'P', duLive, "25", "-1.5", nullptr}},
         nullptr},
        {"both cantilevers",
         5.0,
         1.0,
         {{'R', duDead, "4", "-1", "7"},
          {'P', duLive, "25", "-1", nullptr},
          {'P', duLive, "-15", "7", nullptr}},
         nullptr},
    };
    const auto numbers = [](const QString& line) {
        static const QRegularExpression n(QStringLiteral("-?[0-9][0-9,]*\\.[0-9]+"));
        std::vector<double> out;
        for (auto it = n.globalMatch(line); it.hasNext();)
            out.push_back(it.next().captured(0).remove(QLatin1Char(',')).toDouble());
        return out;
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TBeam* b = addBeam(r.span, QStringLiteral("254x146x31 UB"));
        test::AddSteelLoads(b, r.loads);
        items.RefreshAll();
        QStringList ts;
        b->AddSummaryLines(ts);
        ASSERT_GE(ts.size(), 3);
        const QString summary = ts.at(2);
        if (r.reactions) {
            EXPECT_EQ(summary, QStringLiteral("<!>Reactions (unfactored/factored):  ") +
                                   QString::fromLatin1(r.reactions));
        }
        // The sheet's figures: its unfactored total row, its factored row or worst-case lines.
        QStringList sheet;
        for (const QString& l : b->PrintLines)
            sheet << MarkupToPlainText(l);
        std::vector<double> unf, fact;
        for (const QString& l : sheet) {
            if (l.contains(QLatin1String("Total load (unfactored"))) {
                const std::vector<double> v = numbers(l.section(QLatin1String("):"), 1));
                unf = {v.at(0), v.at(1)};
            } else if (l.contains(QLatin1String("Total load (factored)"))) {
                const std::vector<double> v = numbers(l.section(QLatin1String("kN"), 1));
                fact = {v.at(0), v.at(1)};
            } else if (l.trimmed().startsWith(QLatin1String("R1: ")) ||
                       l.trimmed().startsWith(QLatin1String("R2: "))) {
                if (!l.contains(QLatin1String("(unfactored")))
                    fact.push_back(numbers(l).back());
            }
        }
        ASSERT_EQ(unf.size(), 2u) << qPrintable(sheet.join(QLatin1Char('\n')));
        ASSERT_EQ(fact.size(), 2u) << qPrintable(sheet.join(QLatin1Char('\n')));
        const std::vector<double> s = numbers(summary);
        ASSERT_EQ(s.size(), 4u) << qPrintable(summary);
        // The summary prints 2 decimals, or 1 where both unfactored reactions exceed 100 kN.
        const double half =
            summary.contains(QRegularExpression(QStringLiteral("\\.[0-9]{2}\\b"))) ? 0.005 : 0.05;
        EXPECT_NEAR(s[0], unf[0], half + 1e-9) << qPrintable(summary);
        EXPECT_NEAR(s[1], fact[0], half + 1e-9) << qPrintable(summary);
        EXPECT_NEAR(s[2], unf[1], half + 1e-9) << qPrintable(summary);
        EXPECT_NEAR(s[3], fact[1], half + 1e-9) << qPrintable(summary);
        items.ZapItems();
    }
}

TEST_F(BeamOutputs, PrintOptions)
{
    TBeam* b = addBeam(5, QStringLiteral("254x146x31 UB"));
    b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("5")));
    items.RefreshAll();
    EXPECT_EQ(b->ValidPrtOps(), 15);
    EXPECT_EQ(b->PrintDesc(4), QStringLiteral("Steel beam calculation"));
    EXPECT_EQ(b->PrintDesc(64), QStringLiteral("N/A"));
    EXPECT_TRUE(b->GetPrintLines(1).isEmpty());
    EXPECT_TRUE(b->GetPrintLines(16).isEmpty());
    EXPECT_EQ(b->GetPrintLines(2), b->PrintLines);
    const QStringList steelLines = b->GetPrintLines(4);
    EXPECT_EQ(steelLines, b->PrintLines + steel(b)->PrintLines);
    EXPECT_EQ(b->DefPrintLines(), steelLines);
    EXPECT_EQ(b->GetPrintLines(8), b->StlAnalysisLines());

    auto* loadsOnly = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
    EXPECT_EQ(loadsOnly->ValidPrtOps(), 3);
    EXPECT_TRUE(loadsOnly->GetPrintLines(4).isEmpty());
}

TEST_F(BeamOutputs, XmlSteelChildOnlyForSteelBeams)
{
    TBeam* b = addBeam(5, QStringLiteral("254x146x31 UB"));
    auto* loadsOnly = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
    XmlDoc doc;
    TXmlNode root = doc.SetRoot(QStringLiteral("ITEMS"));
    TXmlNode a = root.AddChild(QStringLiteral("ITEM"));
    b->XMLSaveToNode(a);
    TXmlNode c = root.AddChild(QStringLiteral("ITEM"));
    loadsOnly->XMLSaveToNode(c);
    EXPECT_EQ(a.Attr("Steel"), QStringLiteral("Y"));
    EXPECT_EQ(a.Child("STEEL").Attr("Grade"), QStringLiteral("S275"));
    EXPECT_EQ(c.Attr("Steel"), QStringLiteral("N"));
    EXPECT_TRUE(c.Child("STEEL").IsNull());
}

} // namespace
} // namespace vt
