// The printed working of a column's calculation, read back against the number formats of the
// column reports (ColumnSheetAudit.h): every figure in its line's format, or in the more exact format
// its quantity prints in elsewhere on the column's pages, one figure for one quantity, every
// formula following from its printed figures within their rounding, and a comparison printed with
// more digits only where its figures would otherwise read the same or in the wrong order.

#include "ColumnSheetAudit.h"
#include "ColumnTestSupport.h"

#include "columns/ColumnEditModel.h"
#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h"
#include "loads/ReactionSource.h"
#include "project/SteelCatalogue.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <map>

namespace vt::test
{
namespace
{

using colsheet::PageFaults;
using colsheet::PlainPages;

class ColumnSheetTest : public ColumnFixture
{
protected:
    void SetUp() override
    {
        ColumnFixture::SetUp();
        SetNumberLocale(NumberLocale::english());
    }
    static QString lineStarting(const QStringList& lines, const QString& start)
    {
        for (const QString& l : lines)
            if (l.startsWith(start))
                return l;
        return {};
    }
};

// Reactions brought forward from items 1 and 2 that are not in a list: item 1's R1 gives 31.5639 kN
// dead and 13.3 kN imposed, item 2's R2 4.95 kN dead and 23.0 kN imposed.
class SweepReactions : public ReactionSource
{
public:
    SweepReactions() { SetReactions(this); }
    ~SweepReactions() override { SetReactions(nullptr); }
    SweepReactions(const SweepReactions&) = delete;
    SweepReactions& operator=(const SweepReactions&) = delete;
    double reaction(int item, int reactionNo, ReactionKind kind) override
    {
        const bool dead = kind == ReactionKind::Dead;
        if (item == 1 && reactionNo == 1)
            return dead ? 31.5639 : 13.3;
        if (item == 2 && reactionNo == 2)
            return dead ? 4.95 : 23.0;
        return std::nan("");
    }
};

// The sheet's figures are read as the report prints them: the same value as the text
// FloatToStrDP makes (15 significant digits, then the decimals, half-way digits away from zero),
// for whole numbers, halves at every place, values just either side of a half, negatives, tiny and
// large values, and a spread of values drawn with a fixed seed. (A comparison's figures are told
// apart by these values.)
TEST(ColumnSheetFigures, ReadAsTheReportPrints)
{
    SetNumberLocale(NumberLocale::english());
    std::vector<double> values{0.0,     -0.0,    1.0,      0.5,      0.05,      0.005,     2.675,    1.005,
                               1234.5,  -2.5,    -0.0049,  999.9995, 0.1 + 0.2, 1e-7,      123456.5, 5e-10,
                               3522.49, 20.8949, 168.5549, 1e9,      -1e-12,    617.34999, 0.6804,   17.7677};
    std::uint64_t seed = 12345;
    for (int i = 0; i < 2000; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const double unit = double(seed >> 11) / double(1ULL << 53);
        values.push_back((unit - 0.3) * std::pow(10.0, double(int(seed % 13) - 5)));
    }
    for (double v : values)
        for (int d = 0; d <= 12; ++d)
            ASSERT_EQ(PrintedFigure(v, d), FloatToStrDP(d, false, v).toDouble())
                << v << " to " << d << " decimals";
}

// The sample's column by hand (152x152x30 UC S275, 3.6 m, LE 0.85L; 150 kN dead and 90 kN imposed
// axial, beam 2's R1 30 kN dead and 15 kN imposed 100 mm off face 1), each figure in its line's
// format:
// - load table: mean factored load 420/4 = 105 kN, format D: no decimals (150, 210, ..., totals
//   285, 420); mean design moment 11.80/2 = 5.9 kNm: two (1.4 x 30 x (100 + 157.6/2)/1000 =
//   42 x 0.1788 = 7.51, 24 x 0.1788 = 4.29, total 11.80);
// - Ag 38.263 cm2 trimmed 1: 38.3; ry 3.8272 cm format M: 3.83; Sx 247.67 cm3: 248; Zy 73.311: 73.3;
// - LEy = 0.85 x 3.6 = 3.06 m, fixed 2 and format M: 3.06; 306/3.83 = 79.9, lambda 79.96: 80.0;
// - pcy 161.34 N/mm2: format M gives 161, the governing pc in Pc's line trimmed 1 gives 161.3: one
//   figure, 161.3 in both; Pc = 38.263 x 100 x 161.34/1000 = 617.3 kN, format DL: 617;
// - lambdaLT = 0.5 x 360/3.8272 = 47.03, format M: 47.0 (the length 3.6 as its heading prints it,
//   trimmed from three decimals); pb 245.18, format D: 245; Mbs = 245.18 x 247.67/1000 = 60.72,
//   format D: 60.7;
// - summary: Fc 420 in format R of Pc (no decimals), Pc format M 617, 420/617.3 = 0.680; Mx in
//   format R of Mbs (one decimal) but one figure with the load table's 11.80; 11.80/60.72 = 0.194;
//   the project summary's Mx, format M (one decimal), the same figure.
TEST_F(ColumnSheetTest, TheSampleColumnByHand)
{
    auto col = column(
        "152x152x30 UC", TStlGrade::S275, 3.6f, "0.85L", "0.85L",
        {{'A', duDead, "150"}, {'A', duLive, "90"}, {'1', duDead, "30", "100"}, {'1', duLive, "15", "100"}});
    col->Calc(true);
    const QStringList pages = PlainPages(*col);
    const QStringList expected{
        QStringLiteral("Length: 3.6 m."),
        QStringLiteral("Total load 285 420 11.80 0.00"),
        QStringLiteral("Dead: 180 252"),
        QStringLiteral("Section properties: Gross area, Ag = 38.3cm² T = 9.4mm ry = 3.83 cm"),
        QStringLiteral("D = 157.6 mm t = 6.50 mm Sx = 248 cm³ Zy = 73.3 cm³"),
        QStringLiteral("Minor axis: LEy = 0.85L = 3.06 m. Slenderness, λy = 3.06 x 100/3.83 = 80.0 ←"),
        QStringLiteral("pcy = 161.3 N/mm² (Annex C, strut curve c: a = 5.50) ←"),
        QStringLiteral("Compression resistance, Pc = Ag.pc = 38.3 x 100 x 161.3/1000 = 617 kN"),
        QStringLiteral("Equivalent slenderness, λLT = 0.5 x 3.6 x 100/3.83 = 47.0 [§4.7.7]"),
        QStringLiteral("Bending strength, pb = 245 N/mm² (Table 16)"),
        QStringLiteral("Buckling resistance moment, Mbs = pb.Sx = 245 x 248/1000 = 60.7 kNm"),
        QStringLiteral("Summary: Fc/Pc =420/617 = 0.680 [1]"),
        QStringLiteral("[§4.7.7] Mx/Mbs =11.80/60.7 = 0.194 [2]"),
        QStringLiteral("Net moments: Mx = 11.80 kNm My = 0.00 kNm"),
    };
    for (const QString& e : expected)
        EXPECT_TRUE(pages.contains(e)) << qPrintable(e) << "\n" << qPrintable(pages.join(QLatin1Char('\n')));
    EXPECT_TRUE(PageFaults(*col, pages).isEmpty())
        << qPrintable(PageFaults(*col, pages).join(QLatin1Char('\n')));
}

// Columns whose figures as the sheets printed them did not follow: an effective length of 0.85 x
// 2.5 m, a compression ratio of a heavily overloaded column, a hollow section with moments about
// both axes, a net moment from a share of 1/5.5, a baseplate, a user moment in "W". Each sheet, read
// line by line, has every figure in its format and every result within the rounding of its figures.
TEST_F(ColumnSheetTest, EveryLineInItsFormatAndFollowingFromItsFigures)
{
    struct Case {
        const char* what;
        const char* section;
        TStlGrade grade;
        float length;
        const char *effMajor, *effMinor;
        std::vector<LoadInput> loads;
        std::function<void(TVTStanchion&)> extra;
    };
    const Case cases[] = {
        {"effective length 0.85 x 2.5 m",
         "152x152x23 UC",
         TStlGrade::S275,
         2.5f,
         "1.0L",
         "0.85L",
         {{'A', duDead, "90"}, {'A', duLive, "45"}, {'1', duDead, "500", "0"}, {'4', duLive, "250", "150"}},
         {}},
        {"overloaded twenty-fold",
         "152x152x23 UC",
         TStlGrade::S355,
         7.5f,
         "1.0L",
         "1.0L",
         {{'A', duDead, "1500"}, {'A', duLive, "888.6"}, {'1', duDead, "75", "0"}},
         {}},
        {"a hollow section with moments about both axes",
         "200x100x6.3 RHS",
         TStlGrade::S355,
         3.3f,
         "1.0L",
         "1.0L",
         {{'A', duDead, "300"}, {'1', duDead, "40", "100"}, {'3', duLive, "25", "100"}},
         {}},
        {"continuous above, a share of 1/5.5",
         "203x203x46 UC",
         TStlGrade::S275,
         4.5f,
         "0.85L",
         "0.85L",
         {{'A', duDead, "400"}, {'1', duDead, "60", "100"}, {'3', duLive, "35", "100"}},
         [](TVTStanchion& c) {
             c.Loads->ExtendsAbove = true;
             c.Loads->LenAbove = 1.0f;
         }},
        {"a baseplate",
         "203x203x46 UC",
         TStlGrade::S275,
         3.0f,
         "L",
         "L",
         {{'A', duDead, "100.25"}, {'A', duLive, "50"}},
         [](TVTStanchion& c) { c.Data->SetBase(true); }},
        {"a user moment in W",
         "254x254x73 UC",
         TStlGrade::S355,
         4.0f,
         "0.7L",
         "1.0L",
         {{'A', duDead, "612.34"}, {'2', duLive, "44.4", "25"}},
         [](TVTStanchion& c) { c.Loads->SetAddMxxXP(QStringLiteral("W*0.05")); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto col = column(c.section, c.grade, c.length, c.effMajor, c.effMinor);
        for (const LoadInput& l : c.loads)
            addLoad(*col, l);
        if (c.extra)
            c.extra(*col);
        col->Calc(true);
        const QStringList pages = PlainPages(*col);
        ASSERT_TRUE(pages.join(QLatin1Char('\n')).contains(QLatin1String("Compression resistance")))
            << qPrintable(pages.join(QLatin1Char('\n')));
        EXPECT_TRUE(PageFaults(*col, pages).isEmpty())
            << qPrintable(PageFaults(*col, pages).join(QLatin1Char('\n')));
    }
}

// A sweep: sections of every family of the catalogue (the first, the middle and the last of each;
// every section with VANTROSE_COLUMN_SWEEP=all), in S275 and S355, each with loads of many
// magnitudes, typed and brought forward, with and without moments, a member above and a baseplate.
// Every page of every column is read back line by line.
TEST_F(ColumnSheetTest, GeneratedColumnsOfEveryFamily)
{
    SweepReactions given;
    struct LoadSet {
        const char* what;
        float length;
        const char* eff;
        std::vector<LoadInput> loads;
        std::function<void(TVTStanchion&)> extra;
    };
    const LoadSet sets[] = {
        {"small axial", 2.75f, "1.0L", {{'A', duDead, "0.42"}, {'A', duLive, "0.2"}}, {}},
        {"the sample's",
         3.6f,
         "0.85L",
         {{'A', duDead, "150"}, {'A', duLive, "90"}, {'1', duDead, "30", "100"}, {'1', duLive, "15", "100"}},
         [](TVTStanchion& c) { c.Data->SetBase(true); }},
        {"large, both axes",
         5.05f,
         "0.7L",
         {{'A', duDead, "2400"},
          {'A', duLive, "1350.5"},
          {'2', duDead, "212.7", "75"},
          {'3', duLive, "45.25", "0"}},
         {}},
        {"brought forward",
         4.2f,
         "1.0L",
         {{'A', duDead, "#1R1D"},
          {'A', duLive, "#1R1L"},
          {'1', duDead, "#2R2D", "100"},
          {'4', duLive, "#2R2L", "50"}},
         [](TVTStanchion& c) { c.Data->SetBase(true); }},
        {"a user moment and a member above",
         3.15f,
         "0.85L",
         {{'A', duDead, "75.3"}, {'4', duLive, "12.345", "50"}},
         [](TVTStanchion& c) {
             c.Loads->SetAddMxxXP(QStringLiteral("W*0.05"));
             c.Loads->ExtendsAbove = true;
             c.Loads->LenAbove = 1.2f;
         }},
    };
    // The catalogue's sections by family, in catalogue order.
    std::map<QChar, std::vector<int>> families;
    for (int i = 0; i < SteelCatalogue().SectionCount(); ++i)
        if (TStlSection* s = SteelCatalogue().SectionAt(i))
            families[s->SecCode()].push_back(i);
    ASSERT_GT(families.size(), 3u);
    const bool all = qEnvironmentVariable("VANTROSE_COLUMN_SWEEP") == QLatin1String("all");
    std::map<int, int> seen;
    int sheets = 0;
    QStringList faults;
    for (const auto& [family, indexes] : families) {
        std::vector<int> picked = indexes;
        if (!all)
            picked = {indexes.front(), indexes[indexes.size() / 2], indexes.back()};
        for (const int idx : picked)
            for (const TStlGrade grade : {TStlGrade::S275, TStlGrade::S355})
                for (const LoadSet& set : sets) {
                    TStlSection* s = SteelCatalogue().SectionAt(idx);
                    auto col = column(s->Name().toLatin1().constData(), grade, set.length, set.eff, set.eff);
                    for (const LoadInput& l : set.loads)
                        addLoad(*col, l);
                    if (set.extra)
                        set.extra(*col);
                    col->Calc(true);
                    ++sheets;
                    const QStringList pages = PlainPages(*col);
                    for (const QString& f : PageFaults(*col, pages, &seen))
                        faults << s->Name() + QLatin1Char(' ') + QLatin1String(StlGradeText(grade)) +
                                      QStringLiteral(", ") + QLatin1String(set.what) + QStringLiteral(": ") +
                                      f;
                }
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults in " << sheets << " sheets:\n"
                                  << qPrintable(faults.mid(0, 60).join(QLatin1Char('\n')));
    // The table reads the sheets: the lines every checked column prints were found.
    const std::vector<colsheet::LineSpec> table = colsheet::LineTable({});
    for (const char* start : {"^Length", "^Total load", "^Compression resistance, Pc = Ag", "^Major axis",
                              "^Equivalent slenderness", "Fc/Pc =", "Unfactored/factored",
                              "^Factored load on base", "^Net moment, Mx"}) {
        bool found = false;
        for (int k = 0; k < int(table.size()); ++k)
            found = found || (seen.count(k) &&
                              table[std::size_t(k)].pattern.pattern().startsWith(QLatin1String(start)));
        EXPECT_TRUE(found) << start;
    }
}

// The load at a verdict's edge, found by bisection on the column's dead load, and the sheets a
// millionth of it either side and at the last loads of the bisection (a billionth apart): the
// resistance and the load (or the sum of the stress ratios and 1) read apart, with up to three more
// digits on that line, or, where they still read the same, the words say which side the verdict
// takes. The summary and the editor's panel print the sheet's sum.
TEST_F(ColumnSheetTest, AtTheEdgeTheVerdictFollowsFromItsFigures)
{
    struct Case {
        const char* what;
        std::vector<LoadInput> others; // besides the dead load stepped
        const char* verdictLine;       // the start of the line whose verdict changes
    };
    const Case cases[] = {
        {"axial: Pc against Fc", {{'A', duLive, "150"}}, "Compression resistance, Pc = Ag.pc ="},
        {"moments: the sum of stress ratios against 1",
         {{'1', duDead, "30", "100"}, {'3', duLive, "12", "100"}},
         "Sum of stress ratios"},
    };
    static const QRegularExpression words(QStringLiteral("\\(the same to the last digit printed; [^)]*\\)"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString summarySum, panelSum;
        QStringList faults;
        const auto sheet = [&](double dead, bool* ok) {
            auto col = column("203x203x46 UC", TStlGrade::S275, 4.0f, "1.0L", "1.0L");
            TBaseColLoad* d = addLoad(*col, {'A', duDead, ""});
            d->SetLoadXP(QString::number(dead, 'g', 17));
            for (const LoadInput& l : c.others)
                addLoad(*col, l);
            col->Calc(true);
            const QStringList pages = PlainPages(*col);
            faults = PageFaults(*col, pages);
            *ok = lineStarting(pages, QString::fromLatin1(c.verdictLine)).endsWith(QLatin1String(" OK"));
            summarySum = lineStarting(pages, QStringLiteral("Sum of stress ratios = "));
            panelSum = MakeStressPanel(col->SumStressWorked, {}).Text;
            return pages;
        };
        double lo = 1, hi = 5000;
        bool ok = false;
        sheet(lo, &ok);
        ASSERT_TRUE(ok);
        sheet(hi, &ok);
        ASSERT_FALSE(ok);
        while ((hi - lo) / lo > 1e-9) {
            const double mid = (lo + hi) / 2;
            sheet(mid, &ok);
            (ok ? lo : hi) = mid;
        }
        for (const double at : {lo * (1 - 1e-6), hi * (1 + 1e-6), lo, hi}) {
            SCOPED_TRACE(at);
            bool pass = false;
            const QStringList pages = sheet(at, &pass);
            EXPECT_EQ(pass, at <= lo) << "the verdict changes at the edge";
            EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
            const QString v = lineStarting(pages, QString::fromLatin1(c.verdictLine));
            const QRegularExpressionMatch tie = words.match(v);
            if (tie.hasMatch()) {
                EXPECT_EQ(tie.captured(0).contains(QLatin1String("so it passes")), pass) << qPrintable(v);
            } else if (QString::fromLatin1(c.verdictLine).startsWith(QLatin1String("Compression"))) {
                // "... = 1,234.568 kN >= Fc = 1,234.567 kN OK", or "<" and FAIL: read apart.
                const std::optional<PrintedRelation> r = PrintedRelationOf(v);
                ASSERT_TRUE(r && r->readable) << qPrintable(v);
                EXPECT_NE(r->left, r->right) << qPrintable(v);
                EXPECT_EQ(r->sign, pass ? QStringLiteral(">=") : QStringLiteral("<")) << qPrintable(v);
            } else {
                static const QRegularExpression sum(QStringLiteral("= ([0-9.]+) (OK|FAIL)$"));
                const QRegularExpressionMatch m = sum.match(v);
                ASSERT_TRUE(m.hasMatch()) << qPrintable(v);
                EXPECT_NE(m.captured(1).toDouble(), 1.0) << qPrintable(v);
                EXPECT_EQ(m.captured(1).toDouble() <= 1.0, pass) << qPrintable(v);
            }
            if (!QString::fromLatin1(c.verdictLine).startsWith(QLatin1String("Compression"))) {
                // The project summary and the editor's panel print the sheet's figure and words.
                const QString figure = v.mid(v.indexOf(QLatin1String("= ")) + 2);
                EXPECT_EQ(summarySum, QStringLiteral("Sum of stress ratios = ") + figure);
                EXPECT_EQ(panelSum, QStringLiteral("Sum of stress ratios = ") + figure);
            }
        }
    }
}

} // namespace
} // namespace vt::test
