// The printed working of a column's calculation: every formula gives its printed result from its
// printed figures to the last digit, a quantity reads the same in every line that prints it, and
// at a verdict's edge (a millionth of the load either side) the demand and the capacity read apart
// and the verdict follows from them.

#include "ColumnTestSupport.h"

#include "../shell/PrintedFormula.h"
#include "columns/ColumnEditModel.h"
#include "columns/ColumnFigures.h"
#include "core/NumberLocale.h"
#include "core/NumberText.h"
#include "core/NumberTextFigures.h"
#include "core/PlainText.h"

#include <QRegularExpression>

#include <cmath>
#include <functional>

namespace vt::test
{
namespace
{

class ColumnSheetTest : public ColumnFixture
{
protected:
    void SetUp() override
    {
        ColumnFixture::SetUp();
        SetNumberLocale(NumberLocale::english());
    }
    static QStringList plain(const QStringList& lines) { return MarkupLinesToPlainText(lines); }
    // The figures of a formula give its result to its last digit: within half a unit of it (and a
    // millionth of the result for the single-precision arithmetic behind it).
    static bool givesItsResult(const PrintedFormula& f)
    {
        return f.readable && std::fabs(f.value - f.resultValue()) <=
                                 0.5 * f.lastDigit() * (1 + 1e-6) + 1e-6 * std::fabs(f.resultValue());
    }
    // Every fault of a sheet's working: a formula whose figures give another result, a relation its
    // figures belie.
    static QStringList faults(const QStringList& lines)
    {
        QStringList out;
        for (const QString& raw : lines) {
            const QString line = raw.simplified();
            for (const PrintedFormula& f : PrintedFormulas(line))
                if (!givesItsResult(f))
                    out << line + QStringLiteral("  [figures give %1]").arg(f.value, 0, 'g', 10);
            if (const std::optional<PrintedRelation> r = PrintedRelationOf(line);
                r && r->readable && !r->holds())
                out << line + QStringLiteral("  [relation false]");
        }
        return out;
    }
    static QString lineStarting(const QStringList& lines, const QString& start)
    {
        for (const QString& l : lines)
            if (l.simplified().startsWith(start))
                return l.simplified();
        return {};
    }
};

// The sheet's figures are read as the report prints them: the same value as the text
// FloatToStrDP makes (15 significant digits, then the decimals, half-way digits away from zero),
// for whole numbers, halves at every place, values just either side of a half, negatives, tiny and
// large values, and a spread of values drawn with a fixed seed.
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

// Columns whose figures as the sheets printed them gave other results: an effective length of
// 0.85 x 2.5 m printed 2.13 (the slenderness from 2.125), a bending strength printed 245.2 in a
// buckling moment worked from 245.17, a compression ratio of a heavily overloaded column
// ("Fc/Pc = 3,522/20.89 = 168.555", whose figures give 168.597), rows of stress ratios that did not
// add to their sum, a semi-compact section's Seff and squash load, a net moment from a share of
// 1/5.5. Each sheet, worked line by line from its figures, gives every printed result.
TEST_F(ColumnSheetTest, EveryFormulaGivesItsResultToTheLastDigit)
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
        {"the sample's column",
         "152x152x30 UC",
         TStlGrade::S275,
         3.6f,
         "0.85L",
         "0.85L",
         {{'A', duDead, "150"}, {'A', duLive, "90"}, {'1', duDead, "30", "100"}, {'1', duLive, "15", "100"}},
         {}},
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
        {"axial only, S355",
         "203x203x46 UC",
         TStlGrade::S355,
         4.2f,
         "0.7L",
         "1.0L",
         {{'A', duDead, "613.7"}, {'A', duLive, "251.3"}},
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto col = column(c.section, c.grade, c.length, c.effMajor, c.effMinor);
        for (const LoadInput& l : c.loads)
            addLoad(*col, l);
        if (c.extra)
            c.extra(*col);
        col->Calc(true);
        const QStringList lines = plain(col->PrintLines);
        ASSERT_TRUE(lines.join(QLatin1Char('\n')).contains(QLatin1String("Compression resistance")))
            << qPrintable(lines.join(QLatin1Char('\n')));
        EXPECT_TRUE(faults(lines).isEmpty()) << qPrintable(faults(lines).join(QLatin1Char('\n')));
        EXPECT_TRUE(faults(plain(col->DispLines)).isEmpty())
            << qPrintable(faults(plain(col->DispLines)).join(QLatin1Char('\n')));
        // No mark of the figures is left unwritten.
        for (const QString& l : col->PrintLines + col->DispLines)
            for (QChar ch : l)
                ASSERT_FALSE(ch.unicode() >= 0xE000 && ch.unicode() < 0xF800) << qPrintable(l);
    }
    // One value, one print: the effective length 0.85 x 2.5 = 2.125 m in its line and its formula
    // (212.5/3.6979 = 57.47); the sample column's bending strength in its line and in the buckling
    // moment it gives: Annex B at lambdaLT = 47.03 as printed, 245.176 (245.18 x 247.67/1000 =
    // 60.723, printed 60.72, where 245.2 gave 60.73).
    const auto line = [&](const char* section, float length, const char* eff,
                          std::initializer_list<LoadInput> loads, const char* start) {
        auto c = column(section, TStlGrade::S275, length, eff, eff, loads);
        c->Calc(true);
        return lineStarting(plain(c->PrintLines), QString::fromLatin1(start));
    };
    const struct {
        QString got, expected;
    } lines[] = {
        {line("152x152x23 UC", 2.5f, "0.85L", {{'A', duDead, "100"}}, "Minor axis:"),
         QStringLiteral(
             "Minor axis: LEy = 0.85L = 2.125 m. Slenderness, \u03BBy = 2.125 x 100/3.6979 = 57.5 \u2190")},
        {line("152x152x30 UC", 3.6f, "0.85L", {{'A', duDead, "150"}, {'1', duDead, "30", "100"}},
              "Bending strength"),
         QStringLiteral("Bending strength, pb = 245.18 N/mm\u00B2 (Table 16)")},
        {line("152x152x30 UC", 3.6f, "0.85L", {{'A', duDead, "150"}, {'1', duDead, "30", "100"}},
              "Buckling resistance moment"),
         QStringLiteral("Buckling resistance moment, Mbs = pb.Sx = 245.18 x 247.67/1000 = 60.72 kNm")},
    };
    for (const auto& l : lines)
        EXPECT_EQ(l.got, l.expected) << qPrintable(l.got);
}

// A load at a face prints with the digits from which its moment follows: among loads of hundreds
// of kN the table printed loads in whole kN ("15 21 100 3.72": 21 x 0.1788 = 3.75). By hand,
// 203x203x46 UC (D = 203.2 mm), a dead load of 14.857 kN at face 1, 100 mm off it: factored
// 1.4 x 14.857 = 20.80 kN at e = 100 + 203.2/2 = 201.6 mm: M = 20.80 x 0.2016 = 4.19 kNm; printed
// "21" it would give 4.23. With the 500 kN axial load the table's own digits are whole kN.
TEST_F(ColumnSheetTest, AFaceLoadPrintsTheDigitsItsMomentIsWorkedFrom)
{
    auto col = column("203x203x46 UC", TStlGrade::S275, 3.5f, "1.0L", "1.0L",
                      {{'A', duDead, "500"}, {'1', duDead, "14.857", "100"}});
    col->Calc(true);
    const QStringList lines = plain(col->PrintLines);
    QString row;
    for (const QString& l : lines)
        if (l.simplified().startsWith(QStringLiteral("1 D")))
            row = l.simplified();
    ASSERT_FALSE(row.isEmpty()) << qPrintable(lines.join(QLatin1Char('\n')));
    EXPECT_TRUE(row.contains(QStringLiteral(" 20.8 "))) << qPrintable(row);
    EXPECT_TRUE(row.contains(QStringLiteral(" 4.19"))) << qPrintable(row);
    // The axial load takes the same digits: one column, one format.
    QString axial;
    for (const QString& l : lines)
        if (l.simplified().startsWith(QStringLiteral("A D")))
            axial = l.simplified();
    EXPECT_TRUE(axial.contains(QStringLiteral("700.0"))) << qPrintable(axial);
}

// One quantity, one figure: a column's 0.85L about both axes printed 3.83 m in one slenderness line
// and 3.825 m in the other (4.5 m column), each line's slenderness worked from its own. A sweep of
// generated columns (an I, an H, a square and a circular hollow section, the same and different
// effective lengths on the two axes, lengths whose products have a third decimal): the effective
// length, radius and slenderness of the two axes read alike wherever they are one value, the
// column's length reads alike in its heading and in lambdaLT, and every formula gives its result.
TEST_F(ColumnSheetTest, OneQuantityIsOneFigureInEveryLine)
{
    const char* sections[] = {"203x203x46 UC", "305x165x40 UB", "100x5 SHS", "139.7x5 CHS"};
    const float lengths[] = {4.5f, 3.5f, 2.75f, 3.15f, 5.05f};
    const struct {
        const char *major, *minor;
    } effs[] = {{"0.85L", "0.85L"}, {"0.7L", "0.7L"}, {"1.0L", "0.85L"}, {"3.825", "0.85L"}, {"L", "1.0L"}};
    static const QRegularExpression axisLine(
        QStringLiteral("^(Major|Minor) axis: LE[xy] = (?:\\S+ = )?([0-9.,]+) m\\. Slenderness, \u03BB[xy] = "
                       "([0-9.,]+) x 100/([0-9.,]+) = ([0-9.,]+)"));
    static const QRegularExpression lengthLine(QStringLiteral("^Length: ([0-9.,]+) m\\."));
    static const QRegularExpression lltLine(
        QStringLiteral("^Equivalent slenderness, \u03BBLT = 0\\.5 x ([0-9.,]+) x 100/"));
    int shared = 0, lltLines = 0;
    for (const char* section : sections)
        for (const float length : lengths)
            for (const auto& e : effs) {
                SCOPED_TRACE(QStringLiteral("%1, %2 m, %3/%4")
                                 .arg(QLatin1String(section))
                                 .arg(double(length))
                                 .arg(QLatin1String(e.major), QLatin1String(e.minor))
                                 .toStdString());
                auto col =
                    column(section, TStlGrade::S275, length, e.major, e.minor,
                           {{'A', duDead, "150"}, {'1', duDead, "20", "100"}, {'3', duLive, "5", "100"}});
                col->Calc(true);
                const QStringList lines = plain(col->PrintLines);
                EXPECT_TRUE(faults(lines).isEmpty()) << qPrintable(faults(lines).join(QLatin1Char('\n')));
                QStringList le, r, sr;
                QString heading, llt;
                for (const QString& raw : lines) {
                    const QString l = raw.simplified();
                    if (const auto m = axisLine.match(l); m.hasMatch()) {
                        EXPECT_EQ(m.captured(2), m.captured(3)) << qPrintable(l);
                        le << m.captured(2);
                        r << m.captured(4);
                        sr << m.captured(5);
                    }
                    if (const auto m = lengthLine.match(l); m.hasMatch())
                        heading = m.captured(1);
                    if (const auto m = lltLine.match(l); m.hasMatch())
                        llt = m.captured(1);
                }
                ASSERT_EQ(le.size(), 2) << qPrintable(lines.join(QLatin1Char('\n')));
                if (col->Lex == col->Ley) {
                    ++shared;
                    EXPECT_EQ(le[0], le[1]);
                }
                if (col->StlSec->RadMajor == col->StlSec->RadMinor) {
                    EXPECT_EQ(r[0], r[1]);
                    if (col->Lex == col->Ley) {
                        EXPECT_EQ(sr[0], sr[1]);
                    }
                }
                if (!llt.isEmpty()) {
                    ++lltLines;
                    // The same figure (4.50 beside the heading's 4.5 is the one value).
                    EXPECT_EQ(QString(llt).remove(QLatin1Char(',')).toDouble(),
                              QString(heading).remove(QLatin1Char(',')).toDouble())
                        << qPrintable(llt) << " / " << qPrintable(heading);
                }
            }
    EXPECT_GT(shared, 40);
    EXPECT_GT(lltLines, 10);
    // The case by hand: 0.85 x 4.5 = 3.825 m about both axes; ry 5.1331 cm: 382.5/5.1331 = 74.5.
    auto col = column("203x203x46 UC", TStlGrade::S275, 4.5f, "0.85L", "0.85L", {{'A', duDead, "150"}});
    col->Calc(true);
    const QStringList lines = plain(col->PrintLines);
    EXPECT_TRUE(lineStarting(lines, QStringLiteral("Major axis:"))
                    .startsWith(QStringLiteral("Major axis: LEx = 0.85L = 3.825 m.")))
        << qPrintable(lineStarting(lines, QStringLiteral("Major axis:")));
    EXPECT_TRUE(lineStarting(lines, QStringLiteral("Minor axis:"))
                    .startsWith(QStringLiteral("Minor axis: LEy = 0.85L = 3.825 m.")))
        << qPrintable(lineStarting(lines, QStringLiteral("Minor axis:")));
}

// The load at a verdict's edge, found by bisection on the column's dead load, and the sheets a
// millionth of it either side: the resistance and the load (or the sum of the stress ratios and 1)
// read apart, and the verdict follows from them.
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The summary's and the editor panel's sum of stress ratios at the last load worked.
        QString summarySum, panelSum;
        const auto sheet = [&](double dead, bool* ok) {
            auto col = column("203x203x46 UC", TStlGrade::S275, 4.0f, "1.0L", "1.0L");
            TBaseColLoad* d = addLoad(*col, {'A', duDead, ""});
            d->SetLoadXP(QString::number(dead, 'g', 17));
            for (const LoadInput& l : c.others)
                addLoad(*col, l);
            col->Calc(true);
            const QStringList lines = plain(col->PrintLines);
            const QString v = lineStarting(lines, QString::fromLatin1(c.verdictLine));
            *ok = v.endsWith(QLatin1String(" OK"));
            QStringList summary;
            col->AddSummaryLines(summary);
            summarySum = lineStarting(plain(summary), QStringLiteral("Sum of stress ratios = "));
            panelSum = MakeStressPanel(col->SumStressWorked, {}).Text;
            return lines;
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
        // A millionth either side, and the last loads of the bisection themselves (a billionth
        // apart: the sum there is 1 to about nine digits).
        for (const double at : {lo * (1 - 1e-6), hi * (1 + 1e-6), lo, hi}) {
            SCOPED_TRACE(at);
            bool pass = false;
            const QStringList lines = sheet(at, &pass);
            EXPECT_EQ(pass, at <= lo) << "the verdict changes at the edge";
            EXPECT_TRUE(faults(lines).isEmpty()) << qPrintable(faults(lines).join(QLatin1Char('\n')));
            const QString v = lineStarting(lines, QString::fromLatin1(c.verdictLine));
            if (QString::fromLatin1(c.verdictLine).startsWith(QLatin1String("Compression"))) {
                // "... = 1,234.5678 kN >= Fc = 1,234.5671 kN OK", or "<" and FAIL: read apart.
                const std::optional<PrintedRelation> r = PrintedRelationOf(v);
                ASSERT_TRUE(r && r->readable) << qPrintable(v);
                EXPECT_NE(r->left, r->right) << qPrintable(v);
                EXPECT_EQ(r->holds(), true) << qPrintable(v);
                EXPECT_EQ(r->sign, pass ? QStringLiteral(">=") : QStringLiteral("<")) << qPrintable(v);
            } else {
                static const QRegularExpression sum(
                    QStringLiteral("= ([0-9.]+)( \\(the same[^)]*\\))? (OK|FAIL)$"));
                const QRegularExpressionMatch m = sum.match(v);
                ASSERT_TRUE(m.hasMatch()) << qPrintable(v);
                const double printed = m.captured(1).toDouble();
                if (m.captured(2).isEmpty()) {
                    EXPECT_NE(printed, 1.0) << qPrintable(v);
                    EXPECT_EQ(printed <= 1.0, pass) << qPrintable(v);
                } else {
                    // Still 1 to the last digit the sheet prints: the words say which side it lies.
                    EXPECT_EQ(printed, 1.0) << qPrintable(v);
                    EXPECT_EQ(m.captured(2).contains(QLatin1String("so it passes")), pass) << qPrintable(v);
                }
                // The summary and the editor's panel print the sheet's figure, with its verdict
                // (they printed the single-precision copy: "1.000000 FAIL", "1.00 FAIL").
                const QString figure =
                    m.captured(1) + m.captured(2) + (pass ? QStringLiteral(" OK") : QStringLiteral(" FAIL"));
                EXPECT_EQ(summarySum, QStringLiteral("Sum of stress ratios = ") + figure);
                EXPECT_EQ(panelSum, QStringLiteral("Sum of stress ratios = ") + figure);
            }
        }
    }
}

} // namespace
} // namespace vt::test
