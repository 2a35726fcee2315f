// The text form of the reports, as the headless report tool prints it: every formula follows from
// its printed figures, every failure shows its working above the verdict, symbols keep their
// Unicode characters and the lines a script writes stay lines.

#include "PrintedFormula.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace vt::test
{
namespace
{

const QString kTool = QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report");

QString Shipped(const char* name)
{
    return QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/") + QString::fromLatin1(name);
}
QString TestData(const char* name)
{
    return QStringLiteral(VANTROSE_TEST_DATA_DIR "/") + QString::fromLatin1(name);
}

// The plain-text reports of a project, one entry per line (with the "=== Item" lines).
QStringList ReportOf(const QString& project)
{
    static std::map<QString, QStringList> done;
    if (auto it = done.find(project); it != done.end())
        return it->second;
    QProcess run;
    run.start(kTool, {project});
    if (!run.waitForFinished(300000))
        return {QStringLiteral("tool did not finish")};
    const QStringList lines = QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\n'));
    done[project] = lines;
    return lines;
}

// The lines of item n's report (without its "=== Item" line).
QStringList ItemReport(const QStringList& report, int n)
{
    QStringList out;
    const QString head = QStringLiteral("=== Item %1: ").arg(n);
    bool in = false;
    for (const QString& l : report) {
        if (l.startsWith(QLatin1String("=== Item ")))
            in = l.startsWith(head);
        else if (in)
            out << l;
    }
    return out;
}

const char* const kProjects[] = {
    "shipped:Sample.vt7",        "connections/report.vt7",   "connections/every-key.vt7",
    "connections/summaries.vt7", "columns/every-key.vt7",    "loads/layouts.vt7",
    "steelbeam/openings.vt7",    "steelbeam/fail-modes.vt7", "steelbeam/figures.vt7",
    "shell/three-beams.vt7",     "connections/half-way.vt7", "loads/uplift-chain.vt7",
    "loads/half-way-row.vt7",
};

QString ProjectPath(const char* p)
{
    const QString s = QString::fromLatin1(p);
    return s.startsWith(QLatin1String("shipped:")) ? Shipped(p + 8) : TestData(p);
}

// ---- the reader of printed formulas ---------------------------------------------------------------

// Worked by hand from the figures as printed; a formula whose figures do not give its result, or a
// divisor that is a product without brackets, is caught.
TEST(PrintedFormula, ReadsTheArithmeticAsPrinted)
{
    struct Case {
        const char* line;
        const char* formula;
        double value;
        bool agrees;
    } const cases[] = {
        {"Moment capacity, Mc = py.Sx = 275 x 1,471/1000 = 405 kNm OK", "275 x 1,471/1000", 404.525, true},
        // 355 x 1,200 x 3/1000 is 1278: the result 1277 came from Sx = 1199.5, not from the figures.
        {"Mc = py.Sx = 355 x 1,200 x 3/1000 = 1277 kNm OK", "355 x 1,200 x 3/1000", 1278.0, false},
        {"Mc = py.Sx = 355 x 1,199.5 x 3/1000 = 1277 kNm OK", "355 x 1,199.5 x 3/1000", 1277.4675, true},
        // "/" divides the one factor after it: without brackets the product is not the divisor.
        {"Factored stress under plate = 95.3 x 1000/650 x 215 = 0.68 N/mm2 OK", "95.3 x 1000/650 x 215",
         95.3 * 1000 / 650 * 215, false},
        {"Factored stress under plate = 95.3 x 1000/(650 x 215) = 0.68 N/mm2 OK", "95.3 x 1000/(650 x 215)",
         95300.0 / 139750.0, true},
        {"Required plate thickness = \u221A(3 x 0.68 x 222 x 222/265) = 19.5 mm",
         "\u221A(3 x 0.68 x 222 x 222/265)", 19.4788, true},
        {"Resultant load on top and bottom bolts = \u221A(26.8\u00B2 + 22.9\u00B2) = 35.2 kN",
         "\u221A(26.8\u00B2 + 22.9\u00B2)", 35.2507, true},
        {"Buckling capacity, Px  = K\u221A(C4.Pw) = 0.785\u221A(125 x 573) = 210 kN",
         "0.785\u221A(125 x 573)", 210.0857, true},
        {"LL deflection = 250 x 1e8/(205,000 x 29,380) = 4.2 mm  (L/1686) OK", "250 x 1e8/(205,000 x 29,380)",
         4.15066, true},
        {"Lt = (90/2) x tan 60 = 77.9 mm", "(90/2) x tan 60", 77.9423, true},
        {"pE = \u03C0\u00B2E/\u03BBLT\u00B2 = \u03C0\u00B2 x 205,000/(41.52\u00B2) = 1173.7",
         "\u03C0\u00B2 x 205,000/(41.52\u00B2)", 1173.65, true},
        {"End deflections: Dead = -24.00 x 10^8/EI", nullptr, 0, true}, // no formula: "^" is not read
        {"Summary: Fc/Pc =420.0/617.3 = 0.680  [1]", "420.0/617.3", 0.68038, true},
        {"Vierendeel moment/capacity = 0.403; at end nearest R2 = 7.87/30.4 kNm = 0.259", "7.87/30.4",
         0.25888, true},
    };
    for (const Case& c : cases) {
        const std::vector<PrintedFormula> f = PrintedFormulas(QString::fromUtf8(c.line));
        if (!c.formula) {
            EXPECT_TRUE(f.empty()) << c.line;
            continue;
        }
        ASSERT_EQ(f.size(), 1u) << c.line;
        EXPECT_EQ(f[0].formula, QString::fromUtf8(c.formula)) << c.line;
        EXPECT_TRUE(f[0].readable) << c.line;
        EXPECT_NEAR(f[0].value, c.value, 1e-3 * std::max(1.0, std::fabs(c.value))) << c.line;
        EXPECT_EQ(f[0].agrees(), c.agrees) << c.line;
    }
    // A formula in symbols is not figures; figures that cannot be read are said to be so.
    EXPECT_TRUE(PrintedFormulas(QStringLiteral("Moment capacity, Mc = py.Sx = 275 kNm")).empty());
    const std::vector<PrintedFormula> bad = PrintedFormulas(QStringLiteral("x = 3 x (4 + = 7"));
    ASSERT_EQ(bad.size(), 1u);
    EXPECT_FALSE(bad[0].readable);
}

// ---- every report ---------------------------------------------------------------------------------

// Every printed formula of the sample's and the test projects' reports follows from its printed
// figures within their rounding: worked from each figure anywhere within half a unit of its last
// digit, it reaches the printed result to within half a unit of the result's last digit.
TEST(PrintedReports, EveryFormulaFollowsFromItsFigures)
{
    int formulas = 0;
    QStringList wrong, unreadable;
    for (const char* p : kProjects) {
        const QStringList report = ReportOf(ProjectPath(p));
        ASSERT_GT(report.size(), 3) << p;
        // A splice's sheet runs from its heading to the next item (its figures read in its marks).
        bool splice = false;
        for (const QString& line : report) {
            if (line.startsWith(QLatin1String("=== Item ")))
                splice = false;
            if (line.startsWith(QLatin1String("End plate splice calculation")) ||
                line.startsWith(QLatin1String("Flange plate splice calculation")))
                splice = true;
            for (const PrintedFormula& f : PrintedFormulas(line, splice)) {
                ++formulas;
                if (!f.readable)
                    unreadable << QString::fromLatin1(p) + QStringLiteral(": ") + line;
                else if (!f.followsFromFigures())
                    wrong << QString::fromLatin1(p) + QStringLiteral(": ") + line +
                                 QStringLiteral("   [figures give %1, allowed %2]")
                                     .arg(f.value, 0, 'g', 8)
                                     .arg(f.allowance(), 0, 'g', 3);
            }
        }
    }
    EXPECT_GT(formulas, 300) << "the reports print their working";
    EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join(QLatin1Char('\n')));
    // Every stretch of figures between two "=" is read: none is passed over.
    EXPECT_TRUE(unreadable.isEmpty()) << qPrintable(unreadable.join(QLatin1Char('\n')));
}

// One value prints alike wherever it stands. A 10 m beam with a live UDL of 1.765625 kN/m: R =
// 1.6 x 1.765625 x 10/2 = 14.125 kN by hand, a half-way figure, 14.13 with two decimals (half-way
// digits away from zero). The beam's sheet and its connection's both print 14.13 (the connection
// printed 14.12 when it rounded the binary value, whose tie went to the even digit), and the
// connection's working takes it as printed: 14.13/4 = 3.53 kN per bolt.
TEST(PrintedReports, OneValuePrintsAlikeOnTheBeamAndItsConnection)
{
    const QStringList report = ReportOf(ProjectPath("connections/half-way.vt7"));
    const QStringList beam = ItemReport(report, 1), conn = ItemReport(report, 2);
    ASSERT_FALSE(beam.isEmpty());
    ASSERT_FALSE(conn.isEmpty());
    const auto has = [](const QStringList& lines, const char* text) {
        return lines.filter(QString::fromUtf8(text)).size() == 1;
    };
    EXPECT_TRUE(has(beam, "Maximum S.F. = 14.13 kN (factored) at R1")) << qPrintable(beam.join('\n'));
    EXPECT_TRUE(has(conn, "Factored shear at support, Fv = 14.13 kN")) << qPrintable(conn.join('\n'));
    EXPECT_TRUE(has(conn, "= 14.13/4 = 3.53 kN")) << qPrintable(conn.join('\n'));
    EXPECT_TRUE(conn.filter(QStringLiteral("14.12")).isEmpty()) << qPrintable(conn.join('\n'));
}

// One value prints alike wherever it stands: a load's row in the load table and the totals under it.
// A 10 m beam with a live UDL of 4.001 kN/m: R1 = R2 = 4.001 x 10/2 = 20.005 kN by hand, 20.01 with
// two decimals (half-way digits away from zero). In double R1 works out at 20.004999999999995 and
// R2 at 20.005000000000006: the row printed "20.00  20.01" under totals of "20.01  20.01".
TEST(PrintedReports, ALoadsRowPrintsItsReactionsAsTheTotalsDo)
{
    const QStringList beam = ItemReport(ReportOf(ProjectPath("loads/half-way-row.vt7")), 1);
    ASSERT_FALSE(beam.isEmpty());
    const auto line = [&](const char* start) {
        for (const QString& l : beam)
            if (l.simplified().startsWith(QString::fromLatin1(start)))
                return l.simplified();
        return QString();
    };
    EXPECT_EQ(line("U L Floor live"), QStringLiteral("U L Floor live 4.001 0 L 20.01 20.01 521"))
        << qPrintable(beam.join('\n'));
    EXPECT_EQ(line("Total load (unfactored)"),
              QStringLiteral("Total load (unfactored): 40.0 kN 20.01 20.01 521"));
    EXPECT_EQ(line("Live/Variable (unfactored)"),
              QStringLiteral("Live/Variable (unfactored): 40.0 kN 20.01 20.01 521"));
    EXPECT_TRUE(beam.filter(QStringLiteral("20.00")).isEmpty()) << qPrintable(beam.join('\n'));
}

// One value prints alike wherever it stands: the steel check's greatest shear and moment are the
// load sheet's figures of the same values, with at least the load sheet's digits (more only where
// the verdict needs them). In the half-way project the load sheet prints 35.31 kNm and 14.13 kN
// (two decimals: the mean of the pair is below 25), where the steel check printed 35.3 and 14.
TEST(PrintedReports, TheSteelCheckPrintsTheLoadSheetsMomentAndShearAlike)
{
    static const QRegularExpression steelLine(
        QStringLiteral(R"(^Maximum (B\.M\.|S\.F\.) = ([0-9,.]+) (kNm|kN)( hogging)?(\s|$))"));
    static const QRegularExpression sheetFigure(QStringLiteral(
        R"((Maximum (hogging )?B\.M\.|Hogging B\.M\.|B\.M\. at (cantilever )?root|Maximum S\.F\.|)"
        R"(S\.F\. at (cantilever )?root) = (?<figure>-?[0-9,.]+) (?<unit>kNm|kN))"));
    const auto decimals = [](const QString& t) {
        const qsizetype dot = t.indexOf(QLatin1Char('.'));
        return dot < 0 ? 0 : int(t.size() - dot - 1);
    };
    const auto number = [](QString t) { return std::fabs(t.remove(QLatin1Char(',')).toDouble()); };
    int checked = 0;
    for (const char* p : kProjects) {
        const QStringList report = ReportOf(ProjectPath(p));
        for (int n = 1; n < 100; ++n) {
            const QStringList item = ItemReport(report, n);
            if (item.isEmpty())
                break;
            // The load sheet's figures: its lines name a place or a pattern ("at", "factored").
            std::vector<std::pair<QString, QString>> sheet; // (unit, figure)
            for (const QString& line : item) {
                if (!(line.contains(QLatin1String(" at ")) || line.contains(QLatin1String("(factored"))))
                    continue;
                for (auto it = sheetFigure.globalMatch(line); it.hasNext();) {
                    const auto m = it.next();
                    sheet.emplace_back(m.captured(QStringLiteral("unit")),
                                       m.captured(QStringLiteral("figure")));
                }
            }
            for (const QString& raw : item) {
                const QString line = raw.trimmed();
                const auto m = steelLine.match(line);
                if (!m.hasMatch() || line.contains(QLatin1String(" at ")) ||
                    line.contains(QLatin1String("(factored")))
                    continue;
                const QString steel = m.captured(2), unit = m.captured(3);
                bool alike = false;
                for (const auto& [u, fig] : sheet) {
                    const int d = decimals(fig);
                    if (u != unit || decimals(steel) < d)
                        continue;
                    // Rounded to the load sheet's digits, the steel check's figure is the sheet's.
                    alike = alike ||
                            QString::number(number(steel), 'f', d) == QString::number(number(fig), 'f', d);
                }
                ++checked;
                EXPECT_TRUE(alike) << p << " item " << n << ": " << qPrintable(line) << "\n"
                                   << qPrintable(item.join(QLatin1Char('\n')));
            }
        }
    }
    EXPECT_GE(checked, 20);
    const QStringList beam = ItemReport(ReportOf(ProjectPath("connections/half-way.vt7")), 1);
    EXPECT_EQ(beam.filter(QStringLiteral("Maximum S.F. = 14.13 kN")).size(), 2)
        << qPrintable(beam.join('\n'));
    EXPECT_EQ(beam.filter(QStringLiteral("Maximum B.M. = 35.31 kNm")).size(), 2)
        << qPrintable(beam.join('\n'));
}

// A square root prints its sign: a line with the figures under a root reads as computed.
TEST(PrintedReports, RootsKeepTheirSign)
{
    int epsilonLines = 0, plateLines = 0;
    for (const char* p : kProjects) {
        for (const QString& line : ReportOf(ProjectPath(p))) {
            if (line.contains(QStringLiteral("\u03B5 = ")) && line.contains(QLatin1String("(275/"))) {
                ++epsilonLines;
                EXPECT_TRUE(line.contains(QStringLiteral("\u03B5 = \u221A(275/"))) << qPrintable(line);
            }
            if (line.startsWith(QLatin1String("Required plate thickness = "))) {
                ++plateLines;
                EXPECT_TRUE(line.contains(QStringLiteral(" = \u221A(3 x "))) << qPrintable(line);
            }
            if (line.contains(QLatin1String("Resultant load on top and bottom bolts"))) {
                EXPECT_TRUE(line.contains(QStringLiteral("= \u221A("))) << qPrintable(line);
            }
            // The reports' Greek letters and signs read as themselves, never as the letter of the
            // typeface they are drawn in.
            EXPECT_FALSE(line.contains(QStringLiteral("\u0392n)"))) << "β as a capital: " << qPrintable(line);
        }
    }
    EXPECT_GE(epsilonLines, 3);
    EXPECT_GE(plateLines, 1);
}

// The steel analysis table's heads, right-aligned as the window draws them: each symbol over its
// unit, the unit after its power ("N/mm²", not "² N/mm"). The two head lines have stops of their
// own (the symbol's at 28 and 48, the unit's at 30 and 50 character widths), so each unit ends two
// columns after its symbol, as on the screen.
TEST(PrintedReports, AnalysisHeadsStandInTheirColumns)
{
    const QStringList lines = ItemReport(ReportOf(TestData("steelbeam/figures.vt7")), 1);
    const auto at = [&lines](const QString& start) {
        for (qsizetype i = 0; i + 1 < lines.size(); ++i)
            if (lines[i].trimmed().startsWith(start))
                return i;
        return qsizetype(-1);
    };
    const qsizetype heads = at(QStringLiteral("From"));
    ASSERT_GE(heads, 0) << "the analysis sheet is printed";
    const QString top = lines[heads], units = lines[heads + 1];
    EXPECT_FALSE(units.contains(QStringLiteral("\u00B2 N/mm")));
    for (const auto& [symbol, unit] :
         {std::pair{QStringLiteral("fbc"), 0}, std::pair{QStringLiteral("fs"), 1}}) {
        const qsizetype s = top.indexOf(symbol);
        ASSERT_GE(s, 0) << qPrintable(top);
        // The unit of this column: the n-th "N/mm²" of the units line.
        qsizetype u = -1;
        for (int k = 0; k <= unit; ++k)
            u = units.indexOf(QStringLiteral("N/mm\u00B2"), u + 1);
        ASSERT_GE(u, 0) << qPrintable(units);
        EXPECT_EQ(s + symbol.size() + 2, u + 5) << "right-aligned in one column:\n"
                                                << qPrintable(top) << "\n"
                                                << qPrintable(units);
    }
}

// ---- failures show their working -----------------------------------------------------------------

// Each way a member fails ends its report with "Member fails: ..." and, above it, the line that
// shows why with its figures (tests/data/steelbeam/fail-modes.vt7, one item a failure). Figures by
// hand: S355 limit 32 mm, S275 limit 50 mm (BS 5950-1 2.4.4 with Table 4, as the program applies
// them); 203x133x25 UB S275: Mc = 275 x 257.73/1000 = 70.9 kNm < 7 m x 1.4 x 12 + 1.6 x 8 UDL
// moment 157 kNm; a 152x152x30 UC strut: Pc = 38.263 x 100 x 161.34/1000 = 617.3 kN.
TEST(PrintedReports, EachFailureShowsItsWorking)
{
    struct Case {
        int item;
        const char* verdict;
        const char* reason; // a regular expression the line above the verdict block must hold
    } const cases[] = {
        {1, "Brittle fracture",
         "^Flange T = 37\\.6 mm > 32 mm: S355 limit for brittle fracture \\(BS 5950-1 2\\.4\\.4\\).*Table 4 "
         "FAIL$"},
        {2, "Brittle fracture",
         "^Flange T = 77 mm > 50 mm: S275 limit for brittle fracture \\(BS 5950-1 2\\.4\\.4\\)"},
        {3, "Bending", "^Moment capacity, Mc = py\\.Sx = 275 x 258/1000 = 70\\.9 kNm FAIL$"},
        {3, "deflection", "^LL deflection = .* mm  \\(L/\\d+\\) > L/\\d+ = [0-9.]+ mm FAIL$"},
        {4, "Shear",
         "^Shear capacity = 0\\.6 py\\.t\\.D = 0\\.6 x 275 x 5\\.7 x 203\\.2/1000 = 191 kN FAIL$"},
        {4, "combined bending and shear",
         "^Moment capacity, Mc \\(reduced to allow for shear at max B\\.M\\.\\) = "
         "[0-9.]+ kNm FAIL$"},
        {5, "Deflection", "^LL deflection = .* mm  \\(L/\\d+\\) > L/\\d+ = [0-9.]+ mm FAIL$"},
        {6, "Buckling",
         "^Buckling resistance moment, Mb = pb\\.Sx = [0-9.]+ x 1,471/1000 = [0-9.]+ kNm FAIL$"},
        {7, "Deflection \\(cantilever\\)", "^LL deflection = .* FAIL$"},
        {8, "Web capacity inadequate",
         "^Stiff bearing provided at R1 = 215mm < b1 = 288mm: web capacity "
         "inadequate FAIL$"},
        // A masonry code that is not valid leaves its bearing alone undesigned; the beam is checked.
        {9, "Bearing not designed",
         "^Masonry code 99999_10\\.4_140 is not valid: its mortar designation \"9\" is not one of 0 to 3 for "
         "\\(i\\) to \\(iv\\) - not designed FAIL$"},
        // 406x178x60 UB, 7 m, w = 1.4 x 12 + 1.6 x 10 = 32.8 kN/m. Opening 1, 800 x 280 at 2.5 m: at
        // its end nearer R1 V = 32.8 kN, Vm = 26.24 kNm; tees 50.4 + 12.8 deep, Fy = 735.70 kN, T0 =
        // 184.5e3/384.19 = 480.23 kN; stiffened on both sides to the width limit 65 x 8 (8.5 x 8 =
        // 68): S = 63.55 cm3, Mp = 17.48 kNm, Mv = 4 x 17.48 x (1 - 480.23/735.70) = 24.28 kNm.
        {10, "Opening Vierendeel capacity inadequate",
         "^Web opening 1 \\(800 x 280mm at 2\\.500m\\. from R1\\), end nearest R1:$"},
        {10, "Opening Vierendeel capacity inadequate",
         "^Vierendeel moment = 26\\.2 kNm > Vierendeel capacity, Mv = 24\\.28 kNm FAIL$"},
        // Opening 2, 600 x 250 with its top 50 mm down: web 50 - 12.8 = 37.2 above, 406.4 - 25.6 -
        // 37.2 - 250 = 93.6 below, more than twice.
        {10, "opening outside the section's limits",
         "^Web opening 2 \\(600 x 250mm at 4\\.000m\\. from R1\\): outside the section's limits: its top "
         "50mm below the top of the beam leaves web depths of 37\\.2mm above and 93\\.6mm below it, which "
         "may differ by a factor of two at most FAIL$"},
        {11, "Slenderness", "^Slenderness 206 > 180 \\[§4\\.7\\.3\\.2\\]$"},
        {11, "no suitable section found",
         "^No suitable section found: no section of the types allowed passes every check:$"},
        {11, "no suitable section found",
         "^UC: every section tried, up to 356 x 406 x 1299 UC \\(the heaviest\\), fails;$"},
        {11, "no suitable section found",
         "^356 x 406 x 1299 UC, the last tried, is shown with its checks FAIL$"},
        {12, "splice moment resistance inadequate",
         "^Splice moment capacity = 140\\.4 kNm < design moment = 509 kNm FAIL$"},
        {13, "Compression", "Fc/Pc =[0-9,.]+/617 = [0-9.]+ +\\[1\\] > 1 FAIL$"},
        {14, "Combined compression and bending",
         "Sum of stress ratios +\\[1\\] \\+ \\[2\\] \\+ \\[3\\] = 1\\.[0-9]+ +FAIL$"},
        {15, "no suitable section found",
         "^No suitable section found: no section of the types allowed passes every check:$"},
        {15, "no suitable section found",
         "^UB: every section 0-140mm wide tried, up to .* UB \\(the heaviest\\), fails;$"},
        {15, "no suitable section found", "^UC: no section 0-140mm wide;$"},
        {15, "no suitable section found", "^the heaviest allowed, .* UB, is shown with its checks FAIL$"},
        {16, "Outside program limits", "^Cold-formed hollow sections are made in S355 only"},
        // A stand-alone splice whose detailing fails says so instead of "Member fails".
        {17, "^Splice fails for reasons shown above$",
         "^Check plate height \\(250 mm\\) < section depth \\(303.4 mm taken down to the whole mm = 303 "
         "mm\\) +FAIL$"},
    };
    const QStringList report = ReportOf(TestData("steelbeam/fail-modes.vt7"));
    for (const Case& c : cases) {
        const QStringList lines = ItemReport(report, c.item);
        // The item's first verdict line; its reasons stand above it.
        qsizetype verdict = -1;
        for (qsizetype i = 0; i < lines.size() && verdict < 0; ++i)
            if (lines[i].startsWith(QLatin1String("Member fails: ")) ||
                lines[i].startsWith(QLatin1String("Splice fails ")))
                verdict = i;
        ASSERT_GE(verdict, 0) << "item " << c.item << " fails";
        EXPECT_TRUE(
            QRegularExpression(QString::fromUtf8(c.verdict), QRegularExpression::CaseInsensitiveOption)
                .match(lines[verdict])
                .hasMatch())
            << "item " << c.item << ": " << qPrintable(lines[verdict]);
        const QRegularExpression reason(QString::fromUtf8(c.reason));
        bool found = false;
        for (qsizetype i = 0; i < verdict && !found; ++i)
            found = reason.match(lines[i].trimmed()).hasMatch() || reason.match(lines[i]).hasMatch();
        EXPECT_TRUE(found) << "item " << c.item << " (" << c.verdict
                           << "): no line above the verdict matches " << c.reason << "\n"
                           << qPrintable(lines.mid(0, verdict + 1).join(QLatin1Char('\n')));
    }
}

// ---- connection summaries ------------------------------------------------------------------------

// The capacity a connection check found, as its lines print it: the line marked as governing ("←"),
// else its last capacity line; doubled where the line says "(x2)".
struct CheckCapacity {
    double value = -1;
    double lastDigit = 1;
    int times = 1;
    QString line;
};

CheckCapacity CapacityOfCheck(const QStringList& block)
{
    static const QRegularExpression figure(
        QStringLiteral("(?:=|to) (\\d{1,3}(?:,\\d{3})+(?:\\.\\d+)?|\\d+(?:\\.\\d+)?) kN"));
    CheckCapacity found;
    for (const QString& line : block) {
        QRegularExpressionMatch m;
        for (auto it = figure.globalMatch(line); it.hasNext();)
            m = it.next();
        if (!m.hasMatch())
            continue;
        const bool governs = line.contains(QChar(0x2190));
        if (found.line.contains(QChar(0x2190)) && !governs)
            continue;
        const QString text = m.captured(1);
        found.value = QString(text).remove(QLatin1Char(',')).toDouble();
        const qsizetype dot = text.indexOf(QLatin1Char('.'));
        found.lastDigit = dot < 0 ? 1.0 : std::pow(10.0, -double(text.size() - dot - 1));
        found.times = line.contains(QLatin1String("(x2)")) ? 2 : 1;
        found.line = line;
    }
    return found;
}

// Every summary row of a connection shows the capacity its check found, to the rounding of the
// two printed figures (a row may print one decimal more than its check). The connections: the
// sample's cleat to a column flange, fin plate to a column web and end plate to a beam web; the
// three kinds to a column flange (connections/report.vt7); and a cleat and a fin plate to a beam
// web, a fin plate to a column flange and an end plate to a column web (connections/summaries.vt7).
TEST(PrintedReports, ConnectionSummaryRowsShowTheirChecks)
{
    static const QRegularExpression row(
        QStringLiteral("^\\s*(\\d+)\\s+(.*\\S)\\s+(\\d[0-9,]*(?:\\.\\d+)?)\\s*$"));
    static const QRegularExpression checkHead(QStringLiteral("^Check (\\d+):"));
    int rows = 0;
    for (const char* p : {"shipped:Sample.vt7", "connections/report.vt7", "connections/summaries.vt7"}) {
        const QStringList report = ReportOf(ProjectPath(p));
        for (int item = 1; item < 40; ++item) {
            const QStringList lines = ItemReport(report, item);
            if (lines.isEmpty())
                break;
            if (!lines.first().contains(QLatin1String("connection check")))
                continue;
            std::map<int, QStringList> checks;
            int current = 0;
            qsizetype summary = -1;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (lines[i].startsWith(QLatin1String("Summary:"))) {
                    summary = i;
                    break;
                }
                if (const auto m = checkHead.match(lines[i]); m.hasMatch())
                    current = m.captured(1).toInt();
                else if (current > 0)
                    checks[current] << lines[i];
            }
            ASSERT_GE(summary, 0) << p << " item " << item;
            // A check name too long for its column goes on over a second line, which holds the
            // capacity: read as one row.
            QStringList table;
            static const QRegularExpression numbered(QStringLiteral("^\\s*\\d+\\s"));
            for (qsizetype i = summary + 1; i < lines.size(); ++i) {
                if (!table.isEmpty() && lines[i].startsWith(QLatin1String("     ")) &&
                    !numbered.match(lines[i]).hasMatch() && !row.match(table.last()).hasMatch())
                    table.last() += QLatin1Char(' ') + lines[i].trimmed();
                else
                    table << lines[i];
            }
            for (qsizetype i = 0; i < table.size(); ++i) {
                const QRegularExpressionMatch m = row.match(table[i]);
                if (!m.hasMatch())
                    continue;
                const int n = m.captured(1).toInt();
                const QString printed = m.captured(3);
                const double value = QString(printed).remove(QLatin1Char(',')).toDouble();
                const qsizetype dot = printed.indexOf(QLatin1Char('.'));
                const double rowDigit = dot < 0 ? 1.0 : std::pow(10.0, -double(printed.size() - dot - 1));
                const CheckCapacity cap = CapacityOfCheck(checks[n]);
                ASSERT_GE(cap.value, 0) << p << " item " << item << " check " << n << " prints no capacity";
                ++rows;
                EXPECT_LE(std::fabs(value - cap.times * cap.value),
                          0.5 * rowDigit + 0.5 * cap.times * cap.lastDigit + 1e-9)
                    << p << " item " << item << " row: " << qPrintable(table[i]) << "\ncheck " << n << ": "
                    << qPrintable(cap.line);
                // Check 4 gives the least of the gross, net (and block) shear capacities: its row is
                // named for the whole check, never for the net section alone.
                if (n == 4) {
                    EXPECT_FALSE(m.captured(2).contains(QLatin1String("net section")))
                        << qPrintable(table[i]);
                }
            }
        }
    }
    EXPECT_GE(rows, 50);
}

// ---- script output --------------------------------------------------------------------------------

// Each line a notes script writes is a line of the report: three WriteLn calls, three lines
// (tests/data/loads/script-notes.vt7: 6 m span, 10 kN/m dead and 5 kN/m live; factored R1 =
// (1.4 x 10 + 1.6 x 5) x 6/2 = 66 kN, moment 22 x 36/8 = 99 kNm).
TEST(PrintedReports, ScriptOutputLinesStayLines)
{
    const QStringList lines = ItemReport(ReportOf(TestData("loads/script-notes.vt7")), 1);
    const qsizetype at = lines.indexOf(QStringLiteral("Span = 6 m"));
    ASSERT_GE(at, 0) << qPrintable(lines.join(QLatin1Char('\n')));
    ASSERT_LT(at + 2, lines.size());
    EXPECT_EQ(lines[at + 1], QStringLiteral("Factored R1 = 66 kN"));
    EXPECT_EQ(lines[at + 2], QStringLiteral("Max BM = 99 kNm"));
}

// ---- uplift carried from item to item -------------------------------------------------------------

// A canopy's wind uplift reaches every item that takes its reactions, and the items that take
// theirs (tests/data/loads/uplift-chain.vt7, no own weight; BS 5950-1:2000 Table 2: dead 1.4 where
// it harms and 1.0 where it relieves, imposed 1.6 where it harms and 0 where it relieves). By hand:
// 1 canopy: span 4.0 m + 2.0 m right cantilever, dead 3 kN/m over 6 m, imposed -10 kN at the tip.
//   R2 dead = 3 x 6 x 3/4 = 13.50 (6.00 from the span's load, 7.50 from the cantilever's), R1 dead = 4.50
//   (span 6.00, cantilever -1.50); R2 imposed = -10 x 6/4 = -15.00, R1 imposed = +5.00. R2 greatest 1.4
//   x 13.50 = 18.90; R2 least 13.50 - 1.6 x 15.00 = -10.50; hogging at R2 1.4 x 3 x 2^2/2 = 8.40 kNm.
// 2 carrier: 4 m, #1R2D and #1R2L at 2.0 m: reactions 6.75 and -7.50 each end; sagging
//   1.4 x 13.50 x 4/4 = 18.90 kNm; hogging (13.50 - 24.00) x 4/4 = -10.50 kNm; least reactions
//   (13.50 - 24.00)/2 = -5.25 kN; at its splice (1.0 m) +9.45 and -5.25 kNm; imposed deflection
//   -15 x 4^3/48 = -20.00 x 10^8/EI (upward). Its web cleat (item 5) carries -5.250 and 9.450 kN.
// 3 second carrier: 4 m, #2R1D and #2R1L at 1.0 m: R1 takes 0.75 x 6.75 = 5.0625 and
//   0.75 x -7.50 = -5.625; R1 least 5.0625 - 1.6 x 5.625 = -3.9375 kN = its hogging moment at 1.0 m;
//   R2 least 1.6875 - 1.6 x 1.875 = -1.3125; with the canopy's R2 added at its bearing,
//   -1.3125 + 13.50 - 24.00 = -11.8125 kN.
// 4 column: #3R1D and #3R1L on face 1, 100 mm: 1.4 x 5.0625 = 7.0875 kN at 76.2 + 100 = 176.2 mm,
//   1.2488 kNm; least axial load 5.0625 - 1.6 x 5.625 = -3.9375 kN, a tension.
// 6 tip receiver: 4 m + 1 m, dead 2 kN/m over 5 m, canopy R2 at the tip: R1 greatest
//   1.4 x 4 - 0.25 - 3.375 + 1.6 x 3.75 = 7.975; R1 least 4 - 1.4 x (0.25 + 3.375) = -1.075;
//   R2 least 4 + 2.25 + 16.875 - 1.6 x 18.75 = -6.875; root 1.4 x (2 x 1^2/2 + 13.50) = -20.30 kNm;
//   span maximum 7.975^2/(2 x 2.8) = 11.36 kNm at 7.975/2.8 = 2.85 m; imposed tip deflection
//   15 x 1^2 x 5/3 = 25.00 x 10^8/EI upward.
// 7 the same on a left cantilever, the references given without D or L ("#1R2"): each takes the
//   reaction of its load's duration with its sign, the mirror image of item 6.
// 8 canopy R1 at 1.0 m and R2 at 3.0 m on 4 m, dead 1 kN/m: R1 dead carried at 1.4 x 6.00 - 1.50 =
//   6.90 and 6.00 - 1.4 x 1.50 = 3.90. Greatest R1 = 2.8 + 0.75 x (6.90 + 8.00) + 0.25 x 18.90 =
//   18.70, R2 = 2.8 + 0.25 x 14.90 + 0.75 x 18.90 = 20.70; least R1 = 2 + 0.75 x 3.90 + 0.25 x
//   (13.50 - 24.00) = 2.30, R2 = 2 + 0.25 x 3.90 + 0.75 x (13.50 - 24.00) = -4.90 (each reaction's
//   parts taken where they harm, apart: never less than one pattern of the canopy would give).
// 9 column, faces 1 and 2 (major axis, 76.2 + 100 = 176.2 mm), 3 and 4 (minor, 2.9 + 100 = 102.9
//   mm) and the canopy's R1 dead on the axis (6.90 and 3.90 as in item 8): greatest load
//   6.90 + 18.90 + 28 + 18.90 = 72.70 kN; least axial load 3.90 + 13.50 + 20 + 13.50 - 1.6 x 15 x 3 =
//   50.90 - 72.00 = -21.10 kN, a tension; the net major moment by 4.7.7, each downward load at
//   its factor and opposite faces cancelling, with the uplift where it harms: 18.90 x 0.1762 -
//   24.00 x 0.1762 - 28 x 0.1762 = -5.832 kNm; the minor moment 18.90 x 0.1029 + 24.00 x 0.1029 = 4.414 kNm
//   (the uplift on face 4 turns the column the way the load pushing down on face 3 does).
// 10 beam on the column's R1: 51.50 dead (least 50.90) and -45.00 imposed (least -72.00): least
//   reactions (50.90 - 72.00)/2 = -10.55 kN.
TEST(PrintedReports, UpliftIsCarriedFromItemToItem)
{
    const struct {
        int item;
        const char* line; // blanks simplified
    } rows[] = {
        // The tip's uplift sags the span: M = 10 x 2 = 20 kNm at R2, M L^2/16 = 20 x 4^2/16 = 20.
        // A live load's row is the part of it the live total takes, so that the rows add up to it.
        {1, "P L Wind uplift -10 6 5.00 -15.00 20.00"},
        {1, "Live/Variable (unfactored): -10.00 kN 5.00 -15.00 20.00"},
        {1, "Live = 20.00 x 10^8/EI (Live loads where they push the span down, on the span or a cantilever)"},
        {1, "R2: span DL x1.4; RH cant DL x1.4, LL x0 18.90"},
        {1, "span DL x1.0; RH cant DL x1.0, LL x1.6 -10.50 <-N.B."},
        {1, "Hogging B.M. = -8.40 kNm at R2"},
        {1, "N.B. Least factored reaction (uplift check) = -10.50 kN"},
        {2, "P D Canopy R2 13.50 [B/F] 2 6.75 6.75"},
        {2, "P L Canopy R2 -15.00 [B/F] 2 -7.50 -7.50"},
        {2, "span DL x1.0, LL x1.6 -5.25 <- N.B."},
        {2, "Maximum B.M. = 18.90 kNm (factored: span DL x1.4, LL x0) at 2.00 m. from R1"},
        {2, "Maximum hogging B.M. = -10.50 kNm (factored: span DL x1.0, LL x1.6) at 2.00 m. from R1"},
        {2, "Maximum B.M. = 10.50 kNm hogging (span DL x1.0, LL x1.6)"},
        {2, "N.B. Least factored reaction (uplift check) = -5.25 kN"},
        {2, "LL deflection = -20.00 x 1e8/(205,000 x 2,340) = -4.2 mm (L/959); upward 4.2 mm"},
        {2, "Splice 1: the moment reverses: sagging 9.45 kNm (checked above), hogging -5.25 kNm"},
        {5, "least factored reaction -5.25 kN, greatest 9.45 kN"},
        {3, "P D Carrier R1 6.75 [B/F] 1 5.06 1.69"},
        {3, "P L Carrier R1 -7.50 [B/F] 1 -5.63 -1.88"},
        // Its R1 in its own format: the column taking it asks no digits of it.
        {3, "Dead/Permanent (unfactored): 6.75 kN 5.06 1.69"},
        {3, "Live/Variable (unfactored): -7.50 kN -5.63 -1.88"},
        {3, "span DL x1.0, LL x1.6 -3.94 <- N.B."},
        {3, "Maximum hogging B.M. = -3.94 kNm"},
        {3, "N.B. Least factored load on bearing (uplift check) = -1.31 + -10.50 = -11.81 kN"},
        // The column's table: two decimals for a mean factored load of 7.0875/2 kN (format D).
        {4, "1 D Second carrier R1 [B/F] 5.06 7.09 100 1.25"},
        {4, "Least axial load (each load at the factor that lowers it) = 5.06 - 9.00 = -3.94 kN: "
            "tension"},
        // R1 = 1.4 x 4 + 1.0 x (-0.25 - 3.375) + 1.6 x 3.75 = 7.975, two decimals as every reaction,
        // and the plate's stress from it: 7.98 x 1000/(300 x 215) = 0.12.
        {6, "R1: span DL x1.4; RH cant DL x1.0, LL x1.6 7.98"},
        {6, "Factored stress under plate = 7.98 x 1000/(300 x 215) = 0.12 N/mm² OK"},
        {6, "span DL x1.0; RH cant DL x1.4, LL x0 -1.08 <- N.B."},
        {6, "span DL x1.0; RH cant DL x1.0, LL x1.6 -6.88 <-N.B."},
        {6, "RH cantilever: B.M. at root = -20.30 kNm"},
        {6, "Maximum B.M. = 11.36 kNm at 2.85 m. from R1"},
        {6, "LL deflection = -25.00 x 1e8/(205,000 x 2,340) = -5.2 mm (L/192); upward 5.2 mm"},
        {7, "#1R2: no D or L given, taken as #1R2L, the live reaction of item 1"},
        {7, "P L Canopy R2 -15.00 [B/F] -1 -18.75 3.75"},
        {7, "LH cant DL x1.0, LL x1.6; span DL x1.0 -6.88 <- N.B."},
        {7, "LH cantilever: B.M. at root = -20.30 kNm"},
        // The canopy's R2 uplift at 3.0 m lifts mid-span by 15 x 1 x (3 x 4^2 - 4 x 1^2)/48 = 13.75;
        // its R1 imposed load pushes it down 5 x 44/48 = 4.58, not taken with the lift.
        {8, "P L Canopy R1 5.00 [B/F] 1 3.75 1.25 0.00"},
        {8, "P L Canopy R2 -15.00 [B/F] 3 -3.75 -11.25 -13.75"},
        {8, "Live/Variable (unfactored): -10.00 kN 0.00 -10.00 -13.75"},
        {8, "Total load (factored): 39.40 kN 18.70 20.70"},
        {8, "LL x0 down, x1.6 up 2.30 OK"},
        {8, "LL x0 down, x1.6 up -4.90 <-N.B."},
        {8, "Maximum B.M. = 20.06 kNm"},
        {8, "Maximum hogging B.M. = -5.40 kNm"},
        {9, "Total load 6.50 72.70 -5.83 4.41"},
        {9, "Least axial load (each load at the factor that lowers it) = 50.90 - 72.00 = -21.10 kN: "
            "tension"},
        // Mx and My as one figure with the load table's totals (two decimals), Mbs and Mcy in their
        // own lines' format D (45.9, 14.45).
        {9, "Mx/Mbs =5.83/45.9"},
        {9, "My/py.Zy =4.41/14.45"},
        {10, "P D Column 51.50 [B/F] 2 25.75 25.75"},
        {10, "P L Column -45.00 [B/F] 2 -22.50 -22.50"},
        {10, "N.B. Least factored reaction (uplift check) = -10.55 kN"},
    };
    const QStringList report = ReportOf(TestData("loads/uplift-chain.vt7"));
    for (const auto& r : rows) {
        const QStringList item = ItemReport(report, r.item);
        const QString want = QString::fromUtf8(r.line);
        bool found = false;
        for (const QString& l : item)
            found = found || l.simplified().contains(want);
        EXPECT_TRUE(found) << "item " << r.item << ": " << r.line << "\n" << qPrintable(item.join('\n'));
    }
}

} // namespace
} // namespace vt::test
