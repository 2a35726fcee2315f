// The printed working of projects made from the sample's items with figures drawn from tables
// (ProjectGenerator.h): every formula line gives its printed result from its printed figures (and
// no "0.00 OK" stands for a negative quantity or the root of one), every relation a line states is
// true of its figures, every verdict agrees with its relation or with the demand printed above its
// capacity, and every "Member fails" names only modes whose failing check is printed above it.
// A beam's buckling rows and working and its bearing and masonry formulas give their results within
// the rounding of their figures, and a bearing stress reads against the masonry strength above it as
// its verdict says.
// Every generated project is read whole and every section of its tables is found.
//
// The size of the run: VANTROSE_AUDIT_PROJECTS projects (16 when not set) of
// VANTROSE_AUDIT_ITEMS items each (24 when not set), seeded by VANTROSE_AUDIT_SEED (1 when not
// set). VANTROSE_AUDIT_KEEP names a folder to keep the generated projects in, to open one that
// shows a fault.

#include "../connections/ConnSheetFormats.h"
#include "PrintedFormula.h"
#include "ProjectGenerator.h"
#include "SpliceFormatTable.h"
#include "SpliceSheetFaults.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace vt::test
{
namespace
{
namespace audit
{

const QString kReportTool = QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report");

int EnvNumber(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// A fault the audit finds: its kind, where it is and the printed line.
struct Finding {
    QString category;
    QString where;
    QString line;
    QString detail;
};

struct Counts {
    int projects = 0, items = 0, formulas = 0, relations = 0, verdicts = 0, memberFails = 0;
    int ltbRows = 0, bearingFormulas = 0;
    std::map<QString, int> itemsByKind;
};

// The printed line of a failing check for each mode a "Member fails" line may name.
struct ModeLine {
    const char* mode;
    const char* line;
};
const ModeLine kModeLines[] = {
    {"combined bending and shear", "reduced to allow for shear.*FAIL"},
    {"combined compression and bending", "(Sum of stress ratios|stress ratio).*FAIL"},
    {"shear buckling", "(shear buckling|d/t).*FAIL"},
    {"deflection (cantilever)", "deflection.*FAIL"},
    {"bending", "(Moment capacity|Mc).*FAIL"},
    {"buckling", "(Buckling resistance moment|Mb|[Ll]ateral torsional buckling).*FAIL"},
    // A hollow section's buckling webs name themselves: "Shear capacity (two webs a member) = ".
    {"shear", "Shear capacity( \\([a-z ]+\\))? = .*FAIL"},
    {"brittle fracture", "brittle fracture.*FAIL"},
    {"deflection", "deflection.*FAIL"},
    {"web capacity inadequate", "(web|Web|bearing|buckling).*(FAIL|inadequate)"},
    {"compression", "(Fc/Pc|Compression resistance).*FAIL"},
    {"slenderness", "Slenderness.*>"},
    {"no suitable section found", "No suitable section found"},
    {"splice dimensions", "FAIL"},
    {"splice moment resistance inadequate", "moment capacity.*FAIL|hogging moment: FAIL|not known: FAIL"},
    {"splice shear resistance inadequate", "shear capacity.*FAIL"},
    {"possible uplift", "uplift.*FAIL"},
    {"outside program limits",
     "(?i)outside program limits|(is|are) made in|only checks|does not handle|not possible|outside span"},
    {"opening tee axial capacity inadequate", "Axial capacit.*FAIL|Fy[tb] = .*FAIL"},
    {"opening Vierendeel capacity inadequate", "Vierendeel.*FAIL"},
    {"opening outside the section's limits", "outside the section's limits: .*FAIL"},
    {"opening tee shear capacity inadequate", "(Shear capacity of each section|shear capacity = ).*FAIL"},
    {"web post between openings inadequate", "[Ww]eb post.*FAIL"},
    {"bearing stress on masonry exceeded", "stress under (padstone|plate).*FAIL"},
    {"bearing not designed", "(not designed.*FAIL|Masonry code .* is not valid)"},
    {"further check required", "."},
    {"slender section not checkable", "(?i)slender"},
    {"outside SN048b design limits", "SN048b"},
};

struct AuditedItem {
    int number = 0;
    QString caption;
    QStringList lines;
};

std::vector<AuditedItem> SplitReport(const QString& out)
{
    std::vector<AuditedItem> items;
    static const QRegularExpression head(QStringLiteral("^=== Item (\\d+): (.*)$"));
    for (const QString& l : out.split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch m = head.match(l); m.hasMatch())
            items.push_back({m.captured(1).toInt(), m.captured(2), {}});
        else if (!items.empty())
            items.back().lines << l;
    }
    return items;
}

// Which verdicts each relation pattern printed for each side of its sign: the same check must
// give one verdict when its relation points one way and the other verdict when it points the other.
struct VerdictSeen {
    std::map<bool, std::set<QString>> bySide; // statesLess -> verdicts
    std::map<std::pair<bool, QString>, QString> example;
};

// A capacity printed with its verdict and the demand it is checked against, printed above it: the
// beam's shear capacity against the "Maximum S.F." and its moment capacity against the "Maximum
// B.M." of its shear and bending blocks (a few lines above), a connection's capacity against its
// factored shear Fv (or the Fv its line names with the digits that show the verdict, where the head's
// figure would read alike or the wrong way). The verdict is OK when the capacity is at least the
// demand: with both
// figures rounded, either verdict stands when they are within their half units of each other;
// where the figures are printed with the digits that tell them apart (`exact`), the verdict
// follows from the figures as printed.
struct DemandCheck {
    const char* demand;   // the demand's line, its figure captured
    const char* capacity; // the capacity's line, its figure and verdict captured
    int within;           // lines between them at most
    bool exact = false;
};
const DemandCheck kDemandChecks[] = {
    {"^Maximum S\\.F\\. = (-?[0-9,.]+) kN\\s*$",
     "^Shear capacity = 0\\.6 py\\.t\\.D = .* = ([0-9,.]+) kN (OK|FAIL)$", 4},
    {"^Maximum B\\.M\\. = (-?[0-9,.]+) kNm",
     "^Moment capacity, Mc = py\\.Sx = .* = ([0-9,.]+) kNm (OK|FAIL)$", 6},
    {"^Factored shear at support, Fv = ([0-9,.]+) kN$",
     "^Connection capacity = ([0-9,.]+) kN (OK|FAIL)(?: \\(Fv = ([0-9,.]+) kN\\))?$", 400, true},
};

double HalfUnit(const QString& figure)
{
    const qsizetype dot = figure.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0.5 : 0.5 * std::pow(10.0, -double(figure.size() - dot - 1));
}

// Whether `figure` (its sign aside) is a rounding of the value behind one of `figures` (each read
// up to its first blank, its sign aside): the two within the rounding of both.
bool RoundingOfOne(QString figure, const QStringList& figures)
{
    figure.remove(QLatin1Char('-'));
    return std::any_of(figures.begin(), figures.end(), [&figure](const QString& given) {
        const QString g = given.section(QLatin1Char(' '), 0, 0).remove(QLatin1Char('-'));
        return std::fabs(formula_detail::FigureValue(g) - formula_detail::FigureValue(figure)) <=
               (HalfUnit(g) + HalfUnit(figure)) * (1 + 1e-9);
    });
}

// ---- a beam's buckling rows and bearing working, within the rounding of their figures ----------------

// A result worked by `f` from printed figures follows from them within their rounding: worked from
// each figure anywhere within half a unit of its last digit, it reaches the printed result to within
// half a unit of the result's last digit (each figure's move taken alone, the moves added: a first-
// order bound, as PrintedFormula::followsFromFigures takes it).
bool FollowsWithinRounding(const std::function<double(const std::vector<double>&)>& f,
                           const QStringList& figures, const QString& result)
{
    std::vector<double> x;
    for (const QString& t : figures)
        x.push_back(formula_detail::FigureValue(t));
    const double worked = f(x);
    if (!std::isfinite(worked))
        return false;
    double allowance = HalfUnit(result);
    for (std::size_t i = 0; i < x.size(); ++i) {
        double move = 0;
        for (const double by : {HalfUnit(figures[qsizetype(i)]), -HalfUnit(figures[qsizetype(i)])}) {
            std::vector<double> y = x;
            y[i] += by;
            const double w = f(y);
            move = std::max(move, std::isfinite(w) ? std::fabs(w - worked) : INFINITY);
        }
        allowance += move;
    }
    return std::fabs(worked - formula_detail::FigureValue(result)) <= allowance * (1 + 1e-9) + 1e-12;
}

// The side a verdict takes where demand and capacity read the same to the last digit printed, as
// the line's note says it (nothing: the line has no such note).
std::optional<bool> TieNoteFails(const QString& line)
{
    if (line.contains(
            QLatin1String("(the same to the last digit printed; the demand is the larger, so it fails)")))
        return true;
    if (line.contains(QLatin1String(
            "(the same to the last digit printed; the demand is not the larger, so it passes)")))
        return false;
    return std::nullopt;
}

// A verdict on figures printed for it: OK where the demand as printed is below the capacity as
// printed, FAIL where above; where they read the same, the tie note says which and the verdict
// agrees with it.
QString VerdictFault(double demand, double capacity, bool ok, const QString& line)
{
    const std::optional<bool> tie = TieNoteFails(line);
    if (demand == capacity) {
        if (!tie)
            return QStringLiteral(
                "demand and capacity read the same and no note says which side the verdict takes");
        return *tie == ok ? QStringLiteral("the verdict against its tie note") : QString();
    }
    if (tie)
        return QStringLiteral("a tie note where demand and capacity read apart");
    return ok == (demand < capacity) ? QString() : QStringLiteral("the verdict against its figures");
}

// The starts of the bearing and masonry lines of a beam, whose formulas give their printed results
// from their printed figures within their rounding.
const char* const kBearingLines[] = {"Factored reaction = ",
                                     "Factored additional load = ",
                                     "Total factored load on bearing = ",
                                     "Factored stress under padstone = ",
                                     "Factored stress under plate = ",
                                     "Required plate thickness = ",
                                     "Factored bending stress in plate = ",
                                     "Bearing plate projection beyond stiff bearing length = ",
                                     "Local design strength (factored) = ",
                                     "Required bearing length = ",
                                     "N.B. Least factored load on bearing"};

// A row of a buckling segment table: "0.00-2.00  98.4  0.873  0.9123  102.35  1.00  78.42  187.3
// 160.9  0.925  173.9  OK" (segment, Mx, u, v, lambda, betaW, lambdaLT, pb, Mb, mLT, Mb/mLT).
const char* const kLtbRow =
    "^(\\d+\\.\\d+-\\d+\\.\\d+)\\s+(-?[0-9.]+)\\s+([0-9.]+)\\s+([0-9.]+)\\s+([0-9.]+)\\s+([0-9.]+)"
    "\\s+([0-9.]+)\\s+([0-9.]+)\\s+(-?[0-9.]+)\\s+([0-9.]+)\\s+(-?[0-9.]+)\\s+(OK|FAIL)$";

// BS 5950-1:2000 Annex B.2.1 for a rolled section (alphaLT = 7.0, B.2.2), worked apart from the
// program: pE = pi^2 E/lambdaLT^2, lambdaL0 = 0.4 (pi^2 E/py)^0.5, etaLT = alphaLT (lambdaLT -
// lambdaL0)/1000 >= 0, phiLT = (py + (etaLT + 1) pE)/2, pb = pE py/(phiLT + (phiLT^2 - pE py)^0.5),
// E = 205 kN/mm2.
double AnnexBPb(double py, double lambdaLT)
{
    if (lambdaLT == 0.0)
        return py;
    const double pi2E = M_PI * M_PI * 205000.0;
    const double pE = pi2E / (lambdaLT * lambdaLT);
    const double eta = std::max(7.0 * (lambdaLT - 0.4 * std::sqrt(pi2E / py)) / 1000.0, 0.0);
    const double phi = (py + (eta + 1.0) * pE) / 2.0;
    return pE * py / (phi + std::sqrt(phi * phi - pE * py));
}

// Every row of a beam's buckling tables, its buckling working and its bearing formulas, within the
// rounding of their figures: pb from the row's (or the working's) lambdaLT as printed by Annex B;
// lambdaLT = u.v.lambda.sqrt(betaW) and Mb/mLT from the row's own figures, Mb = N.pb.Sx/1000 from the
// row's pb and the modulus the working below the table prints; mLT by Table 18 from Mx and the
// quarter-point moments; a cantilever's equivalent slenderness from its printed u, v, lambda and
// betaW; every bearing and masonry formula. The row's verdict agrees with Mx and Mb/mLT as printed,
// a bearing stress's with the masonry strength printed above it (or the words say which side it
// takes where they read the same).
void AuditBeamWorking(const AuditedItem& item, const QString& where, Counts& counts,
                      std::vector<Finding>& findings)
{
    static const QRegularExpression row(QString::fromLatin1(kLtbRow));
    static const QRegularExpression cantU(
        QStringLiteral("^Buckling parameter \\(u\\) = ([0-9.]+)\\s+Slenderness factor \\(v\\) = ([0-9.]+)"));
    static const QRegularExpression cantLambda(QStringLiteral("Slenderness \\(LE/ry\\) = ([0-9.]+)$"));
    static const QRegularExpression cantLT(
        QStringLiteral("^Equivalent slenderness = ([0-9.]+)\\s+\u03B2w = ([0-9.]+)$"));
    // "Buckling resistance moment, Mb = pb.Sx = 187.34 x 2 x 1,471/1000 = 551.1 kNm OK": the members
    // and the modulus the rows' Mb are worked with.
    static const QRegularExpression mbLine(
        QStringLiteral("^Buckling resistance moment, Mb = pb\\.[SZ]x(?:,eff)? = [0-9.,]+ x (?:(\\d) x "
                       ")?([0-9.,]+)/1000 = "));
    struct Row {
        QString line, pb, mb;
    };
    std::vector<Row> rows; // the rows of the table above, until the working gives their modulus
    static const QRegularExpression stressLine(QStringLiteral(
        "^Factored stress under (?:padstone|plate) = .* = ([0-9.]+) N/mm\u00B2(?: \\(.*\\))? (OK|FAIL)$"));
    static const QRegularExpression strengthLine(
        QStringLiteral("^Local design strength.* = ([0-9.]+) ?N/mm\u00B2"));
    // The design strength of the beam's section, and the lambdaLT printed last (a critical segment's
    // or a cantilever's working) with the pb of Annex B worked from it.
    static const QRegularExpression pyLine(
        QStringLiteral("^Section classification: T = .* py = (\\d+) N/mm"));
    static const QRegularExpression workingLT(
        QStringLiteral("^Equivalent slenderness(?:, \u03BBLT = u\\.v\\..* = ([0-9.]+) |"
                       " = ([0-9.]+) \u03B2w = )"));
    static const QRegularExpression workingPb(
        QStringLiteral("^Bending strength, pb = [0-9.,]+ x [0-9]+/\\(.*\\) = ([0-9.]+) N/mm\u00B2$"));
    static const QRegularExpression cantPb(
        QStringLiteral("^Buckling resistance moment, Mb = .* \\(pb = ([0-9.]+)\\)"));
    // "Maximum moment within segment, Mx = 57.87 kNm" and "Equivalent uniform moment factor, mLT =
    // 0.991 (M2 = 56.66, M3 = 57.83, M4 = 55.62)": Table 18's mLT from the figures printed.
    static const QRegularExpression segmentMx(
        QStringLiteral("^Maximum moment within segment, Mx = (-?[0-9,.]+) kNm"));
    static const QRegularExpression mltLine(QStringLiteral(
        "^Equivalent uniform moment factor, mLT = ([0-9.]+) \\(M2 = (-?[0-9,.]+), M3 = (-?[0-9,.]+), "
        "M4 = (-?[0-9,.]+)\\)$"));
    double py = 0;
    QString lastLT, lastMx;
    const auto fault = [&](const QString& line, const QString& detail) {
        findings.push_back({QStringLiteral("beam working within rounding"), where, line, detail});
    };
    const auto annexB = [&py](const std::vector<double>& v) { return AnnexBPb(py, v[0]); };
    const auto lambdaLTOf = [](const std::vector<double>& v) { return v[0] * v[1] * v[2] * std::sqrt(v[3]); };
    for (qsizetype i = 0; i < item.lines.size(); ++i) {
        const QString line = item.lines[i].simplified();
        if (py == 0)
            if (const QRegularExpressionMatch m = pyLine.match(line); m.hasMatch())
                py = formula_detail::FigureValue(m.captured(1));
        if (const QRegularExpressionMatch m = workingLT.match(line); m.hasMatch())
            lastLT = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
        for (const QRegularExpression* pbAt : {&workingPb, &cantPb}) {
            const QRegularExpressionMatch m = pbAt->match(line);
            if (!m.hasMatch() || (pbAt == &cantPb && lastLT.isEmpty()))
                continue;
            if (lastLT.isEmpty() || py == 0) {
                fault(line, QStringLiteral("no lambdaLT or py printed above pb"));
                continue;
            }
            const double pb = AnnexBPb(py, formula_detail::FigureValue(lastLT));
            if (!FollowsWithinRounding(annexB, {lastLT}, m.captured(1)))
                fault(
                    line,
                    QStringLiteral("Annex B at lambdaLT = %1 gives pb = %2").arg(lastLT).arg(pb, 0, 'f', 4));
        }
        if (line.startsWith(QLatin1String("Buckling resistance moment, Mb = ")))
            lastLT.clear(); // a cantilever's lambdaLT serves its own pb only
        if (const QRegularExpressionMatch m = segmentMx.match(line); m.hasMatch())
            lastMx = m.captured(1);
        if (const QRegularExpressionMatch m = mltLine.match(line); m.hasMatch()) {
            const auto table18 = [](const std::vector<double>& x) {
                return std::max(
                    0.44, 0.2 + (0.15 * std::fabs(x[0]) + 0.5 * std::fabs(x[1]) + 0.15 * std::fabs(x[2])) /
                                    std::fabs(x[3]));
            };
            const double mx = lastMx.isEmpty() ? 0.0 : std::fabs(formula_detail::FigureValue(lastMx));
            if (mx == 0.0) {
                fault(line, QStringLiteral("no Mx printed above mLT"));
            } else {
                const QStringList figs{m.captured(2), m.captured(3), m.captured(4), lastMx};
                std::vector<double> x;
                for (const QString& f : figs)
                    x.push_back(formula_detail::FigureValue(f));
                const double mlt = table18(x);
                if (!FollowsWithinRounding(table18, figs, m.captured(1)))
                    fault(line, QStringLiteral("Table 18 from Mx = %1 gives mLT = %2")
                                    .arg(lastMx)
                                    .arg(mlt, 0, 'g', 8));
            }
        }
        if (const QRegularExpressionMatch m = row.match(line); m.hasMatch()) {
            ++counts.ltbRows;
            const auto v = [&](int k) { return formula_detail::FigureValue(m.captured(k)); };
            const double lambdaLT = v(3) * v(4) * v(5) * std::sqrt(v(6));
            if (!FollowsWithinRounding(
                    lambdaLTOf, {m.captured(3), m.captured(4), m.captured(5), m.captured(6)}, m.captured(7)))
                fault(line, QStringLiteral("u.v.lambda.sqrt(betaW) = %1").arg(lambdaLT, 0, 'g', 8));
            // pb from lambdaLT as printed, within its rounding.
            if (py == 0)
                fault(line, QStringLiteral("no py printed above the row"));
            else if (!FollowsWithinRounding(annexB, {m.captured(7)}, m.captured(8)))
                fault(line, QStringLiteral("Annex B at lambdaLT = %1 gives pb = %2")
                                .arg(m.captured(7))
                                .arg(AnnexBPb(py, v(7)), 0, 'f', 4));
            if (v(10) != 0 && !FollowsWithinRounding([](const std::vector<double>& x) { return x[0] / x[1]; },
                                                     {m.captured(9), m.captured(10)}, m.captured(11)))
                fault(line, QStringLiteral("Mb/mLT = %1").arg(v(9) / v(10), 0, 'g', 8));
            rows.push_back({line, m.captured(8), m.captured(9)});
            // A tie is said below the table, on the segment's own line.
            QString tieLine = line;
            for (qsizetype k = i + 1; k < item.lines.size() && k <= i + 12; ++k)
                if (item.lines[k].simplified().startsWith(QStringLiteral("Segment ") + m.captured(1) +
                                                          QLatin1Char(':')))
                    tieLine = item.lines[k].simplified();
            const QString why =
                VerdictFault(std::fabs(v(2)), v(11), m.captured(12) == QLatin1String("OK"), tieLine);
            if (!why.isEmpty())
                fault(line, why);
        }
        if (const QRegularExpressionMatch mb = mbLine.match(line); mb.hasMatch()) {
            const double members = mb.captured(1).isEmpty() ? 1 : formula_detail::FigureValue(mb.captured(1));
            const double modulus = formula_detail::FigureValue(mb.captured(2));
            const auto mbOf = [members](const std::vector<double>& x) {
                return x[0] * members * x[1] / 1000.0;
            };
            for (const Row& r : rows) {
                const double worked = formula_detail::FigureValue(r.pb) * members * modulus / 1000.0;
                if (!FollowsWithinRounding(mbOf, {r.pb, mb.captured(2)}, r.mb))
                    fault(r.line, QStringLiteral("pb x %1 x %2/1000 = %3")
                                      .arg(members)
                                      .arg(mb.captured(2))
                                      .arg(worked, 0, 'g', 8));
            }
            rows.clear();
        }
        if (const QRegularExpressionMatch u = cantU.match(line);
            u.hasMatch() && i > 0 && i + 1 < item.lines.size()) {
            const QRegularExpressionMatch l = cantLambda.match(item.lines[i - 1].simplified());
            const QRegularExpressionMatch t = cantLT.match(item.lines[i + 1].simplified());
            if (!l.hasMatch() || !t.hasMatch()) {
                fault(line, QStringLiteral("no slenderness or equivalent slenderness beside u and v"));
            } else {
                ++counts.ltbRows;
                const double lambdaLT = formula_detail::FigureValue(u.captured(1)) *
                                        formula_detail::FigureValue(u.captured(2)) *
                                        formula_detail::FigureValue(l.captured(1)) *
                                        std::sqrt(formula_detail::FigureValue(t.captured(2)));
                if (!FollowsWithinRounding(lambdaLTOf,
                                           {u.captured(1), u.captured(2), l.captured(1), t.captured(2)},
                                           t.captured(1)))
                    fault(item.lines[i + 1].simplified(),
                          QStringLiteral("u.v.lambda.sqrt(betaW) = %1").arg(lambdaLT, 0, 'g', 8));
            }
        }
        const bool bearing =
            std::any_of(std::begin(kBearingLines), std::end(kBearingLines),
                        [&](const char* start) { return line.startsWith(QLatin1String(start)); });
        if (bearing || line.startsWith(QLatin1String("Equivalent slenderness, "))) {
            for (const PrintedFormula& f : PrintedFormulas(line)) {
                counts.bearingFormulas += bearing ? 1 : 0;
                if (!f.followsFromFigures())
                    fault(line, QStringLiteral("figures give %1").arg(f.value, 0, 'g', 8));
            }
        }
        if (const QRegularExpressionMatch st = stressLine.match(line); st.hasMatch()) {
            QString strength;
            for (qsizetype k = i - 1; k >= 0 && strength.isEmpty(); --k)
                if (const QRegularExpressionMatch g = strengthLine.match(item.lines[k].simplified());
                    g.hasMatch())
                    strength = g.captured(1);
            if (strength.isEmpty()) {
                fault(line, QStringLiteral("no masonry strength printed above the stress"));
                continue;
            }
            const QString why = VerdictFault(formula_detail::FigureValue(st.captured(1)),
                                             formula_detail::FigureValue(strength),
                                             st.captured(2) == QLatin1String("OK"), line);
            if (!why.isEmpty())
                fault(line, why + QStringLiteral(" (strength %1)").arg(strength));
        }
    }
}

// One quantity, one figure on a connection's sheet: its factored shear Fv on every line that prints it,
// and each check's capacity as the check's working and the summary print it (ConnSheetFormats.h).
QStringList FvFigureFaults(const QStringList& lines)
{
    return connfmt::FvFigureFaults(lines);
}
QStringList SummaryFigureFaults(const QStringList& lines)
{
    return connfmt::SummaryFigureFaults(lines);
}

// One figure for each quantity on a sheet: the shear capacity Pv as its check prints it, as the
// high-shear working's rho takes it ("[2(113.1/146.36) - 1]") and as a shear that exceeds it names it;
// the shear at a place of high shear as its relation with 0.6Pv prints it and as rho takes it; a
// column's compression resistance Pc as its line prints it and as the summary's Fc/Pc takes it.
// Each names where one quantity reads with two figures ("146" beside "146.36": two roundings of one
// value are two figures).
// Whether `fine` is printed with more decimals than `coarse` and rounds to it: one value, the
// coarse figure in its line's format and the fine one with the digits a verdict asks on its line.
bool FinerRoundingOf(const QString& fine, const QString& coarse)
{
    const auto decimals = [](const QString& f) {
        const qsizetype dot = f.indexOf(QLatin1Char('.'));
        return dot < 0 ? 0 : int(f.size() - dot - 1);
    };
    const int d = decimals(coarse);
    return decimals(fine) > d &&
           std::fabs(formula_detail::FigureValue(fine) - formula_detail::FigureValue(coarse)) <=
               0.5 * std::pow(10.0, -d) * (1 + 1e-9);
}

QStringList OneFigureFaults(const QStringList& lines)
{
    static const QRegularExpression pvLine(QStringLiteral(
        "^Shear capacity(?: \\([a-z ]+\\))? = .* = ([0-9,.]+) kN(?: \\(.*\\))?(?: OK| FAIL)$"));
    static const QRegularExpression rhoLine(QStringLiteral("\\[2\\(([0-9,.]+)/([0-9,.]+)\\) - 1\\]"));
    static const QRegularExpression exceedLine(
        QStringLiteral("(?:exceeds|equals) shear capacity \\(([0-9,.]+) kN\\)"));
    static const QRegularExpression highShear(
        QStringLiteral("^As S\\.F\\. (?:at [^(]*)?\\(([0-9,.]+) kN\\)"));
    static const QRegularExpression pcLine(
        QStringLiteral("^Compression resistance, Pc = .* = ([0-9,.]+) kN"));
    static const QRegularExpression fcPc(QStringLiteral("Fc/Pc =[0-9,.]+/([0-9,.]+) ="));
    QStringList faults;
    std::map<QString, QStringList> figures; // quantity -> its figures, in order
    QString lastShearAtPlace;
    for (const QString& raw : lines) {
        const QString line = raw.simplified();
        if (const QRegularExpressionMatch m = pvLine.match(line); m.hasMatch())
            figures[QStringLiteral("Pv")] << m.captured(1);
        if (const QRegularExpressionMatch m = exceedLine.match(line); m.hasMatch())
            figures[QStringLiteral("Pv")] << m.captured(1);
        if (const QRegularExpressionMatch m = highShear.match(line); m.hasMatch())
            lastShearAtPlace = m.captured(1);
        if (const QRegularExpressionMatch m = rhoLine.match(line); m.hasMatch()) {
            figures[QStringLiteral("Pv")] << m.captured(2);
            // (The shear's relation with 0.6Pv may print it with the digits that show its verdict, on
            // that line alone: a finer rounding of rho's figure is the same figure.)
            if (!lastShearAtPlace.isEmpty() && lastShearAtPlace != m.captured(1) &&
                !FinerRoundingOf(lastShearAtPlace, m.captured(1)))
                faults << QStringLiteral("shear at a place of high shear: %1 beside %2 in rho")
                              .arg(lastShearAtPlace, m.captured(1));
            lastShearAtPlace.clear();
        }
        if (const QRegularExpressionMatch m = pcLine.match(line); m.hasMatch())
            figures[QStringLiteral("Pc")] << m.captured(1);
        if (const QRegularExpressionMatch m = fcPc.match(line); m.hasMatch())
            figures[QStringLiteral("Pc")] << m.captured(1);
    }
    for (const auto& [quantity, seen] : figures)
        for (const QString& f : seen)
            if (f != seen.first()) {
                faults << QStringLiteral("%1 printed %2").arg(quantity, seen.join(QStringLiteral(", ")));
                break;
            }
    return faults;
}

// A quantity printed with two figures that mean the same value: each pair of a quantity's figures
// that differ as text (thousands separators aside: "2,018" and "2018" are one figure) while lying
// within half a unit of the coarser of them.
QStringList TwoFiguresOfOneQuantity(const std::map<QString, QStringList>& figures)
{
    QStringList faults;
    for (const auto& [quantity, seen] : figures)
        for (qsizetype i = 0; i < seen.size(); ++i)
            for (qsizetype k = i + 1; k < seen.size(); ++k)
                if (QString(seen[i]).remove(QLatin1Char(',')) != QString(seen[k]).remove(QLatin1Char(',')) &&
                    std::fabs(formula_detail::FigureValue(seen[i]) - formula_detail::FigureValue(seen[k])) <=
                        std::max(HalfUnit(seen[i]), HalfUnit(seen[k])) * (1 + 1e-9))
                    faults << QStringLiteral("%1 printed %2 and %3").arg(quantity, seen[i], seen[k]);
    return faults;
}

// One quantity, one figure, between a beam's load sheet and its steel check: the greatest shear (the
// load sheet's span or root shear and the check's "Maximum S.F."), and at each place (mid-span, each
// cantilever's tip) its dead, live and total deflection coefficients (EI x deflection) as the load
// table's totals rows, the place's deflection lines and the check's LL and TL workings print them.
// The factored moments too: the span's greatest sagging and hogging moments as the load sheet's
// lines and the check's bending line print them, and each cantilever's root (or greatest) moment
// as the load sheet, the check's root moment line and its buckling lines print it. The critical
// segment's Mx (its row, its line and the equivalent uniform moment's product) is one quantity;
// it is the span's greatest moment where the segment holds the place of that moment inside it
// (or is the span) under the same pattern.
// Two figures of one quantity that are two roundings of one value ("758" beside "757.8", "142"
// beside "142.0") are faults; figures of different values (the two senses' totals) are not.
QStringList SharedFigureFaults(const QStringList& lines)
{
    static const QRegularExpression spanMoment(
        QStringLiteral("^(?:Span: )?Maximum B\\.M\\. ?= ?(-?[0-9,.]+) kNm(.*)$"));
    static const QRegularExpression hogMoment(
        QStringLiteral("^(?:Span: )?(?:Maximum hogging B\\.M\\.|Hogging B\\.M\\.) ?= ?(-?[0-9,.]+) kNm"));
    static const QRegularExpression cantMoment(
        QStringLiteral("^(LH|RH) cantilever: (?:B\\.M\\. at root|Maximum B\\.M\\.) ?= ?(-?[0-9,.]+) kNm"));
    static const QRegularExpression cantOnlyMoment(
        QStringLiteral("^B\\.M\\. at cantilever root = (-?[0-9,.]+) kNm"));
    static const QRegularExpression rootCheck(QStringLiteral(
        "^(?:Root moment|Maximum moment|Maximum moment within segment|Equivalent uniform moment) = "
        "([0-9,.]+) kNm(?: at| \\(m = |$| \\()"));
    static const QRegularExpression mxLine(
        QStringLiteral("^Maximum moment within segment, Mx = (-?[0-9,.]+) kNm( \\(.*)?$"));
    static const QRegularExpression meqLine(
        QStringLiteral("^Equivalent uniform moment = [0-9.]+ x (-?[0-9,.]+) = [0-9,.]+ kNm$"));
    static const QRegularExpression segmentRow(
        QStringLiteral("^([0-9]+\\.[0-9]{2})-([0-9]+\\.[0-9]{2}) (-?[0-9,.]+) "));
    static const QRegularExpression critical(
        QStringLiteral("^Critical segment for buckling lies between ([0-9.]+)m and ([0-9.]+)m$"));
    static const QRegularExpression spanLength(QStringLiteral("Span: ([0-9.]+) m\\.$"));
    static const QRegularExpression position(QStringLiteral(" at (?:([0-9.]+) m\\. from R1|R(1|2))"));
    // The moment at a place of high shear, as its heading line and its verdict print it.
    static const QRegularExpression highShearM(
        QStringLiteral("^M = (-?[0-9,.]+) kNm (at .*) with the shear beside it"));
    static const QRegularExpression highShearVerdict(
        QStringLiteral("^Moment (at .*) = (-?[0-9,.]+) kNm (?:<=|>) Mc reduced"));
    static const QRegularExpression sheetShear(
        QStringLiteral("^(?:Span: )?(?:Maximum S\\.F\\. ?=|S\\.F\\. at root =|S\\.F\\. at cantilever root =) "
                       "?(-?[0-9,.]+) kN[ (]"));
    static const QRegularExpression checkShear(QStringLiteral("^Maximum S\\.F\\. = ([0-9,.]+) kN$"));
    static const QRegularExpression cantHead(QStringLiteral("^(LH|RH) cantilever:"));
    static const QRegularExpression placeLine(
        QStringLiteral("^(Mid-span|End) deflections:? ?Dead ?[:=] ?(-?[0-9,.]+) x (?:10\\^8|1E8)/EI"));
    static const QRegularExpression partLine(
        QStringLiteral("^(Live|Total) ?[:=] ?(-?[0-9,.]+) x (?:10\\^8|1E8)/EI"));
    static const QRegularExpression tableRow(
        QStringLiteral("^(Dead/Permanent|Live/Variable|Total load) \\(unfactored[^)]*\\): .* (-?[0-9,.]+)$"));
    static const QRegularExpression checkHead(
        QStringLiteral("^- (Span|Cantilever at R1|Cantilever at R2) -$"));
    static const QRegularExpression checkDef(
        QStringLiteral("^(LL|TL) deflection(?: \\([^)]*\\))? = (-?[0-9,.]+) x 1e8/"));
    std::map<QString, QStringList> figures; // quantity -> its figures
    QString cant = QStringLiteral("RH"), sheetPlace, checkPlace;
    bool midSpan = false;
    std::vector<std::pair<QString, QString>> tableFigures; // part, figure: the place is known later
    const auto part = [](const QString& word) {
        return word.startsWith(QLatin1String("Dead")) ? QStringLiteral("dead")
               : word.startsWith(QLatin1String("Live")) || word == QLatin1String("LL")
                   ? QStringLiteral("live")
                   : QStringLiteral("total");
    };
    // The span's greatest moment's place, the critical segment's Mx and the rows it is read from.
    double spanLengthM = -1.0, momentAt = -1.0;
    QStringList spanMx;
    bool mxPattern = false, segmented = false, inside = false;
    std::vector<std::tuple<QString, QString, QString>> rows; // from, to, Mx
    // The greatest shears: the load sheet's by place, and the check's, which takes one of them.
    std::vector<std::pair<QString, QString>> sheetShears;
    QStringList checkShears;
    QString sheetCant;
    // Each support's worst factored reaction as the load sheet prints it, and the support the span's
    // greatest shear acts at: a shear at a support that equals its reaction is that reaction.
    static const QRegularExpression factoredRow(
        QStringLiteral("^Total load \\(factored\\): -?[0-9,.]+ kN (-?[0-9,.]+)(?: (-?[0-9,.]+))?$"));
    static const QRegularExpression worstRow(QStringLiteral("^R(1|2): .* (-?[0-9,]+\\.[0-9]+)$"));
    static const QRegularExpression atSupport(QStringLiteral(" at R(1|2)\\b"));
    std::map<QString, QStringList> reactions; // "1", "2" -> the worst reaction's figures
    QString spanShearAt;
    int worstRows = 0;
    const auto unsigned_ = [](QString f) { return f.remove(QLatin1Char('-')); };
    for (const QString& raw : lines) {
        const QString line = raw.simplified();
        if (const QRegularExpressionMatch m = spanLength.match(line); m.hasMatch() && spanLengthM < 0)
            spanLengthM = m.captured(1).toDouble();
        if (const QRegularExpressionMatch m = spanMoment.match(line); m.hasMatch()) {
            const QString rest = m.captured(2);
            if (rest.contains(QLatin1String("m. from root")))
                figures[QStringLiteral("RH root moment")] << unsigned_(m.captured(1));
            else if (rest.startsWith(QLatin1String(" hogging")))
                figures[QStringLiteral("span hogging moment")] << unsigned_(m.captured(1));
            else
                figures[QStringLiteral("span moment")] << unsigned_(m.captured(1));
            if (const QRegularExpressionMatch at = position.match(rest); at.hasMatch() && momentAt < 0)
                momentAt = !at.captured(1).isEmpty()              ? at.captured(1).toDouble()
                           : at.captured(2) == QLatin1String("1") ? 0.0
                                                                  : spanLengthM;
        }
        if (const QRegularExpressionMatch m = hogMoment.match(line); m.hasMatch())
            figures[QStringLiteral("span hogging moment")] << unsigned_(m.captured(1));
        if (const QRegularExpressionMatch m = cantMoment.match(line); m.hasMatch())
            figures[m.captured(1) + QStringLiteral(" root moment")] << unsigned_(m.captured(2));
        if (const QRegularExpressionMatch m = cantOnlyMoment.match(line); m.hasMatch())
            figures[QStringLiteral("RH root moment")] << unsigned_(m.captured(1));
        if (const QRegularExpressionMatch m = rootCheck.match(line);
            m.hasMatch() && checkPlace != QLatin1String("span"))
            figures[(checkPlace.isEmpty() ? QStringLiteral("RH") : checkPlace) +
                    QStringLiteral(" root moment")]
                << m.captured(1);
        if (const QRegularExpressionMatch m = mxLine.match(line); m.hasMatch()) {
            spanMx << unsigned_(m.captured(1));
            mxPattern = !m.captured(2).isEmpty();
        }
        if (const QRegularExpressionMatch m = meqLine.match(line); m.hasMatch())
            spanMx << unsigned_(m.captured(1));
        if (const QRegularExpressionMatch m = highShearM.match(line); m.hasMatch())
            figures[QStringLiteral("moment ") + m.captured(2)] << unsigned_(m.captured(1));
        if (const QRegularExpressionMatch m = highShearVerdict.match(line); m.hasMatch())
            figures[QStringLiteral("moment ") + m.captured(1)] << unsigned_(m.captured(2));
        if (const QRegularExpressionMatch m = segmentRow.match(line); m.hasMatch())
            rows.emplace_back(m.captured(1), m.captured(2), unsigned_(m.captured(3)));
        if (const QRegularExpressionMatch m = critical.match(line); m.hasMatch()) {
            segmented = true;
            for (const auto& [from, to, mx] : rows)
                if (from == m.captured(1) && to == m.captured(2))
                    spanMx << mx;
            inside =
                momentAt > m.captured(1).toDouble() + 0.005 && momentAt < m.captured(2).toDouble() - 0.005;
        }
        if (line == QLatin1String("Worst case factored reactions:"))
            worstRows = 2;
        else if (worstRows > 0) {
            --worstRows;
            if (const QRegularExpressionMatch m = worstRow.match(line); m.hasMatch())
                reactions[m.captured(1)] << m.captured(2).remove(QLatin1Char('-'));
        }
        if (const QRegularExpressionMatch m = factoredRow.match(line); m.hasMatch()) {
            reactions[QStringLiteral("1")] << unsigned_(m.captured(1));
            if (!m.captured(2).isEmpty())
                reactions[QStringLiteral("2")] << unsigned_(m.captured(2));
        }
        if (const QRegularExpressionMatch m = sheetShear.match(line);
            m.hasMatch() && sheetCant.isEmpty() && !line.startsWith(QLatin1String("S.F. at cantilever root")))
            if (const QRegularExpressionMatch at = atSupport.match(line); at.hasMatch())
                spanShearAt = at.captured(1);
        // The load sheet's shears by place: the span's, then each cantilever's after its heading
        // (a cantilever alone's is the right-hand one).
        if (const QRegularExpressionMatch m = sheetShear.match(line); m.hasMatch())
            sheetShears.emplace_back(line.startsWith(QLatin1String("S.F. at cantilever root"))
                                         ? QStringLiteral("RH")
                                     : sheetCant.isEmpty() ? QStringLiteral("span")
                                                           : sheetCant,
                                     m.captured(1).remove(QLatin1Char('-')));
        if (const QRegularExpressionMatch m = checkShear.match(line); m.hasMatch())
            checkShears << m.captured(1);
        if (const QRegularExpressionMatch m = cantHead.match(line); m.hasMatch()) {
            cant = m.captured(1);
            sheetCant = cant;
        }
        if (const QRegularExpressionMatch m = placeLine.match(line); m.hasMatch()) {
            midSpan = midSpan || m.captured(1) == QLatin1String("Mid-span");
            sheetPlace = m.captured(1) == QLatin1String("Mid-span") ? QStringLiteral("span") : cant;
            figures[sheetPlace + QStringLiteral(" dead")] << m.captured(2);
        }
        if (const QRegularExpressionMatch m = partLine.match(line); m.hasMatch() && !sheetPlace.isEmpty())
            figures[sheetPlace + QLatin1Char(' ') + part(m.captured(1))] << m.captured(2);
        if (const QRegularExpressionMatch m = tableRow.match(line); m.hasMatch())
            tableFigures.emplace_back(part(m.captured(1)), m.captured(2));
        if (const QRegularExpressionMatch m = checkHead.match(line); m.hasMatch())
            checkPlace = m.captured(1) == QLatin1String("Span")               ? QStringLiteral("span")
                         : m.captured(1) == QLatin1String("Cantilever at R1") ? QStringLiteral("LH")
                                                                              : QStringLiteral("RH");
        if (const QRegularExpressionMatch m = checkDef.match(line); m.hasMatch()) {
            const QString place = !checkPlace.isEmpty() ? checkPlace
                                  : midSpan             ? QStringLiteral("span")
                                                        : QStringLiteral("RH");
            figures[place + QLatin1Char(' ') + part(m.captured(1))] << m.captured(2);
        }
    }
    for (const auto& [p, f] : tableFigures)
        figures[(midSpan ? QStringLiteral("span ") : QStringLiteral("RH ")) + p] << f;
    // The check's shear is the place's that prints the same figure, or else the greatest.
    for (const auto& [place, f] : sheetShears)
        figures[place + QStringLiteral(" shear")] << f;
    for (const QString& f : checkShears) {
        QString taken;
        double most = -1.0;
        for (const auto& [place, g] : sheetShears) {
            if (QString(g).remove(QLatin1Char(',')) == QString(f).remove(QLatin1Char(','))) {
                taken = place;
                break;
            }
            if (formula_detail::FigureValue(g) > most) {
                most = formula_detail::FigureValue(g);
                taken = place;
            }
        }
        figures[(taken.isEmpty() ? QStringLiteral("span") : taken) + QStringLiteral(" shear")] << f;
    }
    // The span's greatest shear at a support is that support's reaction where it equals it (no
    // cantilever beyond the support, no load on it): two roundings of one value are one quantity
    // printed with two figures; a shear of another value is left alone by the comparison.
    if (!spanShearAt.isEmpty() && reactions.count(spanShearAt))
        figures[QStringLiteral("span shear")] << reactions[spanShearAt];
    figures[QStringLiteral("critical segment's Mx")] << spanMx;
    if (!mxPattern && (!segmented || inside))
        figures[QStringLiteral("span moment")] << spanMx;
    return TwoFiguresOfOneQuantity(figures);
}

// One reaction, one figure, on every page of a beam: each support's worst factored reaction as the
// load sheet prints it (its "Worst case factored reactions" lines, or its "Total load (factored)"
// row), the web check's load (the reaction itself with one member, or the figure it is shared out
// from), the bearing's reaction line and every line worked from it there (the total with an
// additional load, or, with none, the load on the bearing and the stresses worked from it); its
// least factored reaction as the uplift check, the web check's greatest lift and the bearing's
// uplift line print it; and its unfactored dead and imposed reactions as the load table's rows and
// the bearing's "1.4 x dead + 1.6 x imposed" print them. Two figures of one reaction that are two
// roundings of one value ("273" beside "273.05") are faults.
std::map<QString, QStringList> ReactionFigures(const QStringList& lines);
QStringList ReactionFigureFaults(const QStringList& lines)
{
    return TwoFiguresOfOneQuantity(ReactionFigures(lines));
}

// Each reaction's figures on a beam's pages ("R1 worst", "R2 least", "R1 dead", "R2 imposed", ...),
// as ReactionFigureFaults reads them.
std::map<QString, QStringList> ReactionFigures(const QStringList& lines)
{
    static const QRegularExpression worstRow(QStringLiteral("^R(1|2): .* (-?[0-9,]+\\.[0-9]+)$"));
    static const QRegularExpression factoredRow(
        QStringLiteral("^Total load \\(factored\\): -?[0-9,.]+ kN (-?[0-9,.]+)(?: (-?[0-9,.]+))?$"));
    static const QRegularExpression partRow(QStringLiteral(
        "^(Dead|Live)/(?:Permanent|Variable) \\(unfactored\\): -?[0-9,.]+ kN (-?[0-9,.]+)(?: (-?[0-9,.]+))? "
        "-?[0-9,.?]+$"));
    static const QRegularExpression upliftHead(
        QStringLiteral("^Check for uplift at R(1|2) with worst case loading$"));
    static const QRegularExpression upliftRow(QStringLiteral(
        " (-?[0-9,]+\\.[0-9]+)(?: \\((?:above|below) 0 by less than the last digit printed\\))? "
        "(?:OK|<- ?N\\.B\\.)$"));
    static const QRegularExpression webLoads(
        QStringLiteral("^Check unstiffened (?:(R1|R2) )?web capacit(?:y|ies) with loads? of (.*)$"));
    static const QRegularExpression webLoad(
        QStringLiteral("(-?[0-9,.]+)(/[0-9])? = [0-9,.]+ kN|(-?[0-9,.]+) kN"));
    static const QRegularExpression webLift(
        QStringLiteral("^(?:(R1|R2): )?Load (-?[0-9,.]+) kN is upward(?: \\((-?[0-9,.]+) kN with each load "
                       "at the factor)?"));
    static const QRegularExpression bearingEnd(QStringLiteral("^(R1|R2)(?:: | as R1)"));
    static const QRegularExpression splitReaction(QStringLiteral(
        "^Factored reaction = 1\\.4 x (-?[0-9,.]+) \\+ 1\\.6 x (-?[0-9,.]+) = (-?[0-9,.]+) kN$"));
    static const QRegularExpression worstReaction(
        QStringLiteral("^Worst case factored reaction = (-?[0-9,.]+) kN$"));
    static const QRegularExpression bearingTotal(
        QStringLiteral("^Total factored load on bearing = (-?[0-9,.]+) \\+ -?[0-9,.]+ = (-?[0-9,.]+) kN$"));
    static const QRegularExpression loadOnBearing(
        QStringLiteral("^Factored load on bearing = (-?[0-9,.]+) kN"));
    static const QRegularExpression stress(
        QStringLiteral("^Factored stress under [a-z ]+ = (-?[0-9,.]+) x 1000/"));
    static const QRegularExpression required(
        QStringLiteral("^Required bearing length = (-?[0-9,.]+) x 1000/"));
    static const QRegularExpression leastReaction(
        QStringLiteral("^N\\.B\\. Least factored reaction \\(uplift check\\) = (-?[0-9,.]+)"));
    static const QRegularExpression leastTotal(
        QStringLiteral("^N\\.B\\. Least factored load on bearing \\(uplift check\\) = (-?[0-9,.]+) \\+"));
    std::map<QString, QStringList> figures; // quantity -> its figures
    const auto note = [&figures](const QString& end, const char* what, const QString& figure) {
        figures[QStringLiteral("R") + end + QLatin1Char(' ') + QLatin1String(what)] << figure;
    };
    int worstRows = 0;     // "R1:" / "R2:" rows still to come under "Worst case factored reactions:"
    QString upliftAt;      // the support whose uplift row comes next
    bool bearings = false; // in the bearings block
    QString bearingAt;     // the end whose bearing is being worked
    bool members = false;  // the web check shares each reaction out between members
    // Per bearing end: the reaction's figure's quantity (the worst, or the least where the end lifts
    // under every pattern), and the load on the bearing's figures (the reaction's where no
    // additional load is printed).
    struct End {
        QString reaction;
        QStringList reactionFigures, totalFigures;
        bool added = false;
    };
    std::map<QString, End> ends;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].simplified();
        if (line == QLatin1String("Worst case factored reactions:")) {
            worstRows = 2;
            continue;
        }
        if (worstRows > 0) {
            --worstRows;
            if (const QRegularExpressionMatch m = worstRow.match(line); m.hasMatch())
                note(m.captured(1), "worst", m.captured(2));
            continue;
        }
        if (const QRegularExpressionMatch m = factoredRow.match(line); m.hasMatch()) {
            note(QStringLiteral("1"), "worst", m.captured(1));
            if (!m.captured(2).isEmpty())
                note(QStringLiteral("2"), "worst", m.captured(2));
        }
        if (const QRegularExpressionMatch m = partRow.match(line); m.hasMatch()) {
            const char* what = m.captured(1) == QLatin1String("Dead") ? "dead" : "imposed";
            note(QStringLiteral("1"), what, m.captured(2));
            if (!m.captured(3).isEmpty())
                note(QStringLiteral("2"), what, m.captured(3));
        }
        if (const QRegularExpressionMatch m = upliftHead.match(line); m.hasMatch()) {
            upliftAt = m.captured(1);
            continue;
        }
        if (!upliftAt.isEmpty()) {
            if (const QRegularExpressionMatch m = upliftRow.match(line); m.hasMatch())
                note(upliftAt, "least", m.captured(1));
            upliftAt.clear();
        }
        if (const QRegularExpressionMatch m = webLoads.match(line); m.hasMatch()) {
            QStringList at = m.captured(1).isEmpty() ? QStringList{QStringLiteral("1"), QStringLiteral("2")}
                                                     : QStringList{m.captured(1).mid(1)};
            QRegularExpressionMatchIterator it = webLoad.globalMatch(m.captured(2));
            QStringList loads;
            members = false;
            while (it.hasNext()) {
                const QRegularExpressionMatch f = it.next();
                members = members || !f.captured(2).isEmpty();
                loads << (f.captured(1).isEmpty() ? f.captured(3) : f.captured(1));
            }
            // One load for both ends stands for R1 (the ends' reactions are equal); two are R1's and R2's.
            if (loads.size() == 1)
                note(at.first(), "worst", loads.first());
            else
                for (qsizetype k = 0; k < loads.size() && k < at.size(); ++k)
                    note(at[k], "worst", loads[k]);
        }
        if (const QRegularExpressionMatch m = webLift.match(line); m.hasMatch() && !members) {
            const QString end = m.captured(1).isEmpty() ? QStringLiteral("1") : m.captured(1).mid(1);
            note(end, "worst", m.captured(2));
            if (!m.captured(3).isEmpty())
                note(end, "least", m.captured(3));
        }
        if (line == QLatin1String("Bearings") || line == QLatin1String("- Bearings -")) {
            bearings = true;
            continue;
        }
        if (!bearings)
            continue;
        if (const QRegularExpressionMatch m = bearingEnd.match(line); m.hasMatch()) {
            bearingAt = m.captured(1).mid(1);
            // An end that lifts under every pattern prints its least reaction.
            bool lifts = false;
            for (qsizetype k = i + 1; k < lines.size() && !bearingEnd.match(lines[k].simplified()).hasMatch();
                 ++k)
                lifts = lifts || lines[k].contains(QLatin1String("(upward)"));
            ends[bearingAt].reaction = lifts ? QStringLiteral("least") : QStringLiteral("worst");
            continue;
        }
        if (bearingAt.isEmpty())
            continue;
        End& e = ends[bearingAt];
        if (const QRegularExpressionMatch m = splitReaction.match(line); m.hasMatch()) {
            note(bearingAt, "dead", m.captured(1));
            note(bearingAt, "imposed", m.captured(2));
            e.reactionFigures << m.captured(3);
        }
        if (const QRegularExpressionMatch m = worstReaction.match(line); m.hasMatch())
            e.reactionFigures << m.captured(1);
        if (const QRegularExpressionMatch m = bearingTotal.match(line); m.hasMatch()) {
            e.added = true;
            e.reactionFigures << m.captured(1);
            e.totalFigures << m.captured(2);
        }
        if (const QRegularExpressionMatch m = loadOnBearing.match(line); m.hasMatch())
            e.totalFigures << m.captured(1);
        if (const QRegularExpressionMatch m = stress.match(line); m.hasMatch())
            e.totalFigures << m.captured(1);
        if (const QRegularExpressionMatch m = required.match(line); m.hasMatch())
            e.totalFigures << m.captured(1);
        if (const QRegularExpressionMatch m = leastReaction.match(line); m.hasMatch())
            note(bearingAt, "least", m.captured(1));
        if (const QRegularExpressionMatch m = leastTotal.match(line); m.hasMatch())
            note(bearingAt, "least", m.captured(1));
    }
    for (const auto& [end, e] : ends) {
        const QString reaction = QStringLiteral("R") + end + QLatin1Char(' ') + e.reaction;
        figures[reaction] << e.reactionFigures;
        figures[e.added ? QStringLiteral("R") + end + QStringLiteral(" load on bearing") : reaction]
            << e.totalFigures;
    }
    return figures;
}

// One reaction, one figure, across items: a reaction an item takes from an earlier one is printed
// on the taker's pages as the giver's pages print it. The takers are found in the project's text:
// a connection carrying a beam's reaction ("fb", "fr": its factored shear Fv, and the reactions an
// upward end shear names, against the giver's worst and least reactions), and every reference
// "#nR1", "#nR2D", "#nR2L" of a beam's load, a bearing's additional load or a column's load (the
// "[B/F]" figures of the load tables and the additional load's figures, against the giver's dead
// or imposed reaction as the reference's duration names it, or both where it names none). Each
// taker prints what it takes in its own format: another rounding of the giver's figure is no fault,
// a figure that is no rounding of the giver's value is.
// A column prints a reaction it takes in its own load table's form, whatever its giver prints: it
// is no taker here.
QStringList TakenReactionFaults(const QString& projectText, const std::vector<AuditedItem>& items)
{
    static const QRegularExpression itemHead(QStringLiteral("^Item (\\d+)="));
    static const QRegularExpression key(QStringLiteral("^(f[br]) \\[[^]]*\\]=\\s*(\\S*)"));
    static const QRegularExpression ref(QStringLiteral("=\\s*#\\s*(\\d+)\\s*R\\s*([12])\\s*([DL]?)"),
                                        QRegularExpression::CaseInsensitiveOption);
    struct Taken {
        int item = 0;
        QString end, kind;    // kind: "dead", "imposed", "" (either) or "shear"
        bool bearing = false; // a bearing's additional load, not a load table's row
    };
    std::map<int, std::vector<Taken>> taken; // taker -> what it takes
    std::set<int> columns;
    int current = 0;
    QString connBeam, connEnd;
    const auto endConnection = [&] {
        if (current > 0 && !connBeam.isEmpty() && connBeam.toInt() >= 1)
            taken[current].push_back(
                {connBeam.toInt(), connEnd == QLatin1String("R2") ? QStringLiteral("2") : QStringLiteral("1"),
                 QStringLiteral("shear")});
        connBeam.clear();
        connEnd.clear();
    };
    for (const QString& raw : projectText.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        if (const QRegularExpressionMatch m = itemHead.match(raw); m.hasMatch()) {
            endConnection();
            current = m.captured(1).toInt();
            if (raw.mid(m.capturedEnd()).startsWith(QLatin1String("A column")))
                columns.insert(current);
            continue;
        }
        if (const QRegularExpressionMatch m = key.match(raw); m.hasMatch())
            (m.captured(1) == QLatin1String("fb") ? connBeam : connEnd) = m.captured(2);
        if (const QRegularExpressionMatch m = ref.match(raw); m.hasMatch() && current > 0)
            taken[current].push_back({m.captured(1).toInt(), m.captured(2),
                                      m.captured(3).toUpper() == QLatin1String("D") ? QStringLiteral("dead")
                                      : m.captured(3).toUpper() == QLatin1String("L")
                                          ? QStringLiteral("imposed")
                                          : QString(),
                                      raw.startsWith(QLatin1String("bb"))});
    }
    endConnection();

    static const QRegularExpression fvHead(QStringLiteral("^Factored shear at support, Fv = ([0-9,.]+) kN"));
    static const QRegularExpression upward(
        QStringLiteral("least factored reaction (-?[0-9,.]+) kN(?:, greatest (-?[0-9,.]+) kN)?"));
    static const QRegularExpression tableRow(
        QStringLiteral("^\\S+ ([DL]) .*?(?:(-?[0-9,]+\\.[0-9]+) \\[B/F\\]|\\[B/F\\] (-?[0-9,]+\\.[0-9]+))"));
    static const QRegularExpression additional(QStringLiteral(
        "^Additional load on bearing: .*Dead: (?:.*= )?(-?[0-9,.]+) kN\\s+Live: (?:.*= )?(-?[0-9,.]+) kN"));
    std::map<int, const AuditedItem*> byNumber;
    for (const AuditedItem& item : items)
        byNumber[item.number] = &item;
    QStringList faults;
    for (const auto& [taker, what] : taken) {
        if (!byNumber.count(taker) || columns.count(taker))
            continue;
        // The taker's figures of each kind: its factored shear, its dead and imposed loads taken.
        QStringList shear, dead, imposed, addedDead, addedImposed;
        for (const QString& raw : byNumber.at(taker)->lines) {
            const QString line = raw.simplified();
            if (const QRegularExpressionMatch m = fvHead.match(line); m.hasMatch())
                shear << m.captured(1);
            if (const QRegularExpressionMatch m = upward.match(line); m.hasMatch()) {
                shear << QString(m.captured(1)).remove(QLatin1Char('-'));
                if (!m.captured(2).isEmpty())
                    shear << QString(m.captured(2)).remove(QLatin1Char('-'));
            }
            if (const QRegularExpressionMatch m = tableRow.match(line); m.hasMatch())
                (m.captured(1) == QLatin1String("D") ? dead : imposed)
                    << (m.captured(2).isEmpty() ? m.captured(3) : m.captured(2));
            if (const QRegularExpressionMatch m = additional.match(line); m.hasMatch()) {
                addedDead << m.captured(1);
                addedImposed << m.captured(2);
            }
        }
        std::map<std::pair<QString, bool>, QStringList> givenTo; // (dead/imposed, bearing) -> given
        for (const Taken& t : what) {
            if (!byNumber.count(t.item) || t.item >= taker)
                continue;
            const std::map<QString, QStringList> given = ReactionFigures(byNumber.at(t.item)->lines);
            // What this taker is given, by the kind of figure that takes it (a load table's dead
            // or imposed row, a bearing's added dead or imposed load).
            const auto note = [&](const QString& quantity, bool bearing) {
                if (const auto at = given.find(QStringLiteral("R") + t.end + QLatin1Char(' ') + quantity);
                    at != given.end())
                    for (QString g : at->second)
                        givenTo[{quantity, bearing}] << QStringLiteral("%1 (R%2 of item %3)")
                                                            .arg(g.remove(QLatin1Char('-')), t.end)
                                                            .arg(t.item);
            };
            if (t.kind == QLatin1String("shear")) {
                // A connection prints the reaction it takes (its factored shear, and the reactions an
                // upward shear names) in its own style, from the value it is given: another rounding
                // of the giver's figure is no fault, but each of its figures is a rounding of one of
                // the giver's worst and least reactions (within the rounding of the two figures).
                QStringList giving;
                for (const QString& quantity : {QStringLiteral("worst"), QStringLiteral("least")})
                    if (const auto at = given.find(QStringLiteral("R") + t.end + QLatin1Char(' ') + quantity);
                        at != given.end())
                        giving << at->second;
                for (const QString& f : shear) {
                    const bool one = giving.isEmpty() || RoundingOfOne(f, giving);
                    if (!one)
                        faults << QStringLiteral(
                                      "item %1 takes R%2 of item %3: printed %4, no rounding of %5")
                                      .arg(taker)
                                      .arg(t.end)
                                      .arg(t.item)
                                      .arg(f, giving.join(QStringLiteral(", ")));
                }
            }
            if (t.kind == QLatin1String("dead") || t.kind.isEmpty())
                note(QStringLiteral("dead"), t.bearing);
            if (t.kind == QLatin1String("imposed") || t.kind.isEmpty())
                note(QStringLiteral("imposed"), t.bearing);
        }
        // A taker prints what it takes in its own format: another rounding of a figure it is given is
        // no fault, but each of its figures is a rounding of a value it is given (within the rounding
        // of the two figures).
        for (const auto& [what, giving] : givenTo) {
            const QStringList& taking = what.first == QLatin1String("dead")
                                            ? (what.second ? addedDead : dead)
                                            : (what.second ? addedImposed : imposed);
            for (const QString& f : taking) {
                const bool one = RoundingOfOne(f, giving);
                if (!one)
                    faults << QStringLiteral("item %1 takes %2 loads: printed %3, no rounding of %4")
                                  .arg(taker)
                                  .arg(what.first, f, giving.join(QStringLiteral(", ")));
            }
        }
    }
    faults.removeDuplicates();
    return faults;
}

bool GivesItsResult(const PrintedFormula& f)
{
    return f.readable && std::fabs(f.value - f.resultValue()) <=
                             0.5 * f.lastDigit() * (1 + 1e-6) + 1e-6 * std::fabs(f.resultValue());
}

void AuditItem(const AuditedItem& item, const QString& where, Counts& counts, std::vector<Finding>& findings,
               std::map<QString, VerdictSeen>& verdicts, bool toLastDigit = false)
{
    // A splice's sheet (a stand-alone splice, or a spliced beam's) from its heading on.
    qsizetype spliceFrom = item.lines.size();
    for (qsizetype i = 0; i < item.lines.size(); ++i)
        if (item.lines[i].startsWith(QLatin1String("End plate splice calculation")) ||
            item.lines[i].startsWith(QLatin1String("Flange plate splice calculation"))) {
            spliceFrom = i;
            break;
        }
    static const QRegularExpression zeroSize(
        QStringLiteral("\\bM0\\b|(?<![\\d.])0 x \\d|x 0 mm|-1 further|(?<![\\d.])0 pairs of|at 0 mm|: 0 mm"));
    if (spliceFrom < item.lines.size()) {
        const QStringList sheet = item.lines.mid(spliceFrom);
        for (const QString& fault : EPWorkingFaults(sheet) + EPPositionFaults(sheet) +
                                        EPRowMarkFaults(sheet) + EPTurnedOverFaults(sheet))
            findings.push_back({QStringLiteral("splice working"), where, item.caption, fault});
        for (const QString& fault : SpliceOneFigureFaults(sheet))
            findings.push_back({QStringLiteral("one figure per quantity"), where, item.caption, fault});
        for (const QString& fault : SpliceFormatFaults(sheet))
            findings.push_back({QStringLiteral("splice figure format"), where, item.caption, fault});
    }
    // A connection's sheet: every figure in its line's format (ConnSheetFormats.h).
    if (item.caption.contains(QLatin1String("CONNECTION")))
        for (const QString& fault : connfmt::FormatFaults(item.lines))
            findings.push_back({QStringLiteral("connection figure format"), where, item.caption, fault});
    for (const QString& fault : FvFigureFaults(item.lines) + SummaryFigureFaults(item.lines) +
                                    OneFigureFaults(item.lines.mid(0, spliceFrom)) +
                                    SharedFigureFaults(item.lines.mid(0, spliceFrom)) +
                                    ReactionFigureFaults(item.lines.mid(0, spliceFrom)))
        findings.push_back({QStringLiteral("one figure per quantity"), where, item.caption, fault});
    bool inLoadTable = false; // between the load sheet's table heading and its reactions
    for (qsizetype i = 0; i < item.lines.size(); ++i) {
        const QString& line = item.lines[i];
        for (const DemandCheck& d : kDemandChecks) {
            const QRegularExpressionMatch c = QRegularExpression(QString::fromLatin1(d.capacity)).match(line);
            if (!c.hasMatch())
                continue;
            const QRegularExpression demandRe(QString::fromLatin1(d.demand));
            for (qsizetype k = i - 1; k >= 0 && k >= i - d.within; --k) {
                const QRegularExpressionMatch m = demandRe.match(item.lines[k]);
                if (!m.hasMatch())
                    continue;
                ++counts.verdicts;
                // (A connection's capacity line names Fv where the head's figure cannot show its
                // verdict: with the digits that do.)
                const double demand = c.captured(3).isEmpty()
                                          ? std::fabs(formula_detail::FigureValue(m.captured(1)))
                                          : formula_detail::FigureValue(c.captured(3));
                const double capacity = formula_detail::FigureValue(c.captured(1));
                const double slack = d.exact ? 0.0 : HalfUnit(m.captured(1)) + HalfUnit(c.captured(1));
                const bool ok = c.captured(2) == QLatin1String("OK");
                // Exact figures: a failing capacity reads below its demand (equal figures would pass).
                if ((ok && capacity < demand - slack) || (!ok && capacity > demand + slack) ||
                    (d.exact && !ok && capacity >= demand))
                    findings.push_back({QStringLiteral("verdict against demand"), where, line,
                                        QStringLiteral("demand: ") + item.lines[k].trimmed()});
                break;
            }
        }
        if (line.startsWith(QLatin1String("Error: ")))
            findings.push_back({QStringLiteral("item error"), where, line, {}});
        // Single-precision noise: a figure with more significant digits than the arithmetic behind
        // it holds ("9807.570313"), or a zero with a row of decimals ("0.000000"). The sheets print
        // at most five decimals (a small deflection coefficient, and a zero in its column).
        // A deflection coefficient (the load table's last column, a place's "x 10^8/EI" lines and
        // the products "x 1e8/") is worked in double precision from the loads as given, and a place
        // prints its coefficients with one count of decimals, up to five, the count its most
        // demanding product asks: a coefficient of five figures before the point may carry nine or
        // ten (10,013.3528 beside the 9,281.4124 whose whole-mm deflection asks its fourth decimal).
        static const QRegularExpression notDigit(QStringLiteral("[^0-9]"));
        static const QRegularExpression coefficientAt(
            QStringLiteral("(-?[0-9][0-9,]*\\.[0-9]+) x (?:10\\^8/EI|1e8/)"));
        static const QRegularExpression lastFigure(QStringLiteral("(-?[0-9][0-9,]*\\.[0-9]+)\\s*$"));
        if (line.contains(QLatin1String(" R1comp ")))
            inLoadTable = true;
        else if (line.trimmed().startsWith(QLatin1String("Greatest")) ||
                 line.trimmed().startsWith(QLatin1String("Worst case")) ||
                 line.trimmed().startsWith(QLatin1String("Check for")) ||
                 line.trimmed().startsWith(QLatin1String("Load types")))
            inLoadTable = false;
        QStringList coefficients;
        for (QRegularExpressionMatchIterator it = coefficientAt.globalMatch(line); it.hasNext();)
            coefficients << it.next().captured(1);
        if (inLoadTable)
            if (const QRegularExpressionMatch m = lastFigure.match(line); m.hasMatch())
                coefficients << m.captured(1);
        for (const QString& figure : formula_detail::StandingFigures(line)) {
            QString digits = figure;
            digits.remove(notDigit);
            const qsizetype decimals =
                figure.contains(QLatin1Char('.')) ? figure.size() - figure.indexOf(QLatin1Char('.')) - 1 : 0;
            while (digits.startsWith(QLatin1Char('0')))
                digits.remove(0, 1);
            const bool coefficient = coefficients.contains(figure) && decimals <= 5;
            if (digits.size() > (coefficient ? 10 : 8) || (digits.isEmpty() && decimals >= 6))
                findings.push_back({QStringLiteral("single-precision noise"), where, line, figure});
        }
        // A splice's sheet reads a power of ten as a figure but where it divides or is divided.
        for (const PrintedFormula& f : PrintedFormulas(line, i >= spliceFrom)) {
            ++counts.formulas;
            if (!f.readable && f.resultValue() == 0 && f.formula.contains(QChar(0x221A))) {
                // A root of a negative number printed as 0.
                findings.push_back(
                    {QStringLiteral("zero from negative"), where, line, QStringLiteral("no root")});
            } else if (!f.readable) {
                findings.push_back({QStringLiteral("unreadable formula"), where, line, {}});
            } else if (f.resultValue() == 0 && f.value < -f.allowance() &&
                       QRegularExpression(QStringLiteral("\\bOK\\b")).match(line).hasMatch()) {
                findings.push_back({QStringLiteral("zero from negative"), where, line,
                                    QStringLiteral("figures give %1").arg(f.value, 0, 'g', 6)});
            } else if (!f.followsFromFigures()) {
                findings.push_back({QStringLiteral("formula"), where, line,
                                    QStringLiteral("figures give %1, allowed %2")
                                        .arg(f.value, 0, 'g', 8)
                                        .arg(f.allowance(), 0, 'g', 3)});
            } else if (toLastDigit && !GivesItsResult(f)) {
                findings.push_back({QStringLiteral("formula to the last digit"), where, line,
                                    QStringLiteral("figures give %1").arg(f.value, 0, 'g', 10)});
            }
        }
        if (i >= spliceFrom && zeroSize.match(line).hasMatch())
            findings.push_back({QStringLiteral("splice size of 0 printed"), where, line, {}});
        if (const std::optional<PrintedRelation> r = PrintedRelationOf(line)) {
            if (!r->readable)
                continue;
            ++counts.relations;
            if (!r->holds())
                findings.push_back({QStringLiteral("relation false"), where, line,
                                    QStringLiteral("%1 %2 %3").arg(r->left).arg(r->sign).arg(r->right)});
            if (!r->verdict.isEmpty()) {
                ++counts.verdicts;
                VerdictSeen& seen = verdicts[r->pattern];
                seen.bySide[r->statesLess()].insert(r->verdict);
                seen.example.emplace(std::pair{r->statesLess(), r->verdict},
                                     where + QStringLiteral(": ") + line);
            }
        }
        if (line.startsWith(QLatin1String("Member fails: "))) {
            ++counts.memberFails;
            QString named = line.mid(14).toLower();
            // The longest mode texts first: "shear" is part of three others.
            std::vector<ModeLine> modes(std::begin(kModeLines), std::end(kModeLines));
            std::stable_sort(modes.begin(), modes.end(), [](const ModeLine& a, const ModeLine& b) {
                return std::strlen(a.mode) > std::strlen(b.mode);
            });
            for (const ModeLine& m : modes) {
                const QString mode = QString::fromLatin1(m.mode).toLower();
                const qsizetype at = named.indexOf(mode);
                if (at < 0)
                    continue;
                named.remove(at, mode.size());
                const QRegularExpression shows(QString::fromLatin1(m.line));
                bool found = false;
                for (qsizetype k = 0; k < i && !found; ++k)
                    found = shows.match(item.lines[k]).hasMatch();
                if (!found)
                    findings.push_back({QStringLiteral("member fails"), where, line,
                                        QStringLiteral("no failing check printed for \"%1\"").arg(mode)});
            }
            named.remove(QRegularExpression(QStringLiteral("\\s|,|\\band\\b")));
            // A load or an input that could not be read names itself instead of a mode, its reason
            // printed above ("Input cannot be read: supported beam: item 5 is not designed").
            bool reasonAbove = false;
            for (qsizetype k = 0; k < i && !reasonAbove; ++k)
                reasonAbove = item.lines[k].contains(QLatin1String("Input cannot be read: ") + line.mid(14),
                                                     Qt::CaseInsensitive);
            if (!named.isEmpty() && !reasonAbove && !line.contains(QLatin1String("Load from item")) &&
                !line.contains(QLatin1String("Entered load")))
                findings.push_back(
                    {QStringLiteral("member fails"), where, line, QStringLiteral("unknown mode")});
        }
    }
}

} // namespace audit

// The factored shear read back from a connection sheet: the sample's cleats as they were printed
// (107 at the head, 107.03 in the bolt loads) and as they are (107 on every line), a fin plate's
// moment at the bolt line printed with a digit fewer than its head, and a verdict's line that names
// Fv with the digits that show its verdict (139.4 beside the head's 139; 139.6 would be another
// figure of it).
TEST(PrintedFigures, TheFactoredShearIsOneFigureOnTheSheet)
{
    const QStringList was{
        QStringLiteral("Factored shear at support, Fv = 107 kN"),
        QStringLiteral("Vertical load per bolt = Fsv = Fv/n  = 107.03/4 = 26.76 kN"),
        QStringLiteral("  where β = 6a/(n(n + 1).p1) = 6 x 50/(4 x 5 x 70) = 0.2143   Fsm = "
                       "0.2143 x 107.03 = 22.9 kN")};
    const QStringList is{QStringLiteral("Factored shear at support, Fv = 107 kN"),
                         QStringLiteral("Vertical load per bolt = Fsv = Fv/n  = 107/4 = 26.8 kN"),
                         QStringLiteral("  where β = 6a/(n(n + 1).p1) = 6 x 50/(4 x 5 x 70) = 0.214   Fsm = "
                                        "0.214 x 107 = 22.9 kN"),
                         QStringLiteral("Moment at notch = 107 x (96+10)/1000 = 11.3 kNm")};
    const QStringList fin{
        QStringLiteral("Factored shear at support, Fv = 260.00 kN"),
        QStringLiteral("Moment at bolt line = 260.0 x 50/1000 = 13.000 kNm"),
        QStringLiteral("Moment capacity of plate, Mc (reduced as Fv > 0.75Pv) = 1.5 x 21.12 x "
                       "√(1 - (260.00/285.12)²) = 13.002 kNm OK")};
    EXPECT_EQ(audit::FvFigureFaults(was).size(), 2);
    EXPECT_EQ(audit::FvFigureFaults(is).size(), 0) << qPrintable(audit::FvFigureFaults(is).join('\n'));
    EXPECT_EQ(audit::FvFigureFaults(fin).size(), 1);
    const auto named = [](const char* fv) {
        return QStringList{
            QStringLiteral("Factored shear at support, Fv = 139 kN"),
            QStringLiteral("Connection capacity = 139.36 kN FAIL (Fv = %1 kN)").arg(QLatin1String(fv))};
    };
    EXPECT_EQ(audit::FvFigureFaults(named("139.4")).size(), 0);
    EXPECT_EQ(audit::FvFigureFaults(named("139.6")).size(), 1);
}

// A connection's summary read back against its checks: the sample's cleats as they were printed
// (237 kN in check 2 against 237.5 in the summary), as they are (237.5 in both) and with the check's
// line printing a digit more to show its verdict (237.46, which rounds to the row's 237.5). A
// capacity of one of two parts ("420 kN (x2)" beside 840.8) is another quantity.
// The figures a beam's load sheet shares with its steel check read back: the sample's cantilevered
// roof beam as it printed them (live and total deflections at mid-span "51" and "142" on the load
// sheet, "50.63" and "142.0" in the check's workings) and as it prints them; a shear of 757.8 kN
// printed "758" on the load sheet; a tip's deflections; the load table's totals rows; the two senses'
// totals, which are two quantities.
TEST(PrintedFigures, TheLoadSheetAndTheCheckPrintOneFigureOfEachSharedQuantity)
{
    const auto span = [](const char* dead, const char* live, const char* total) {
        return QStringList{
            QStringLiteral("Mid-span deflections: Dead = %1 x 10^8/EI (E in N/mm², I in cm^4)")
                .arg(QLatin1String(dead)),
            QStringLiteral("Live = %1 x 10^8/EI (Live loads on span only)").arg(QLatin1String(live)),
            QStringLiteral("Total = %1 x 10^8/EI").arg(QLatin1String(total))};
    };
    const auto check = [](const char* live, const char* total) {
        return QStringList{
            QStringLiteral(
                "LL deflection = %1 x 1e8/(205,000 x 2,340.2) = 10.6 mm (L/569) <= L/360 = 16.7 mm OK")
                .arg(QLatin1String(live)),
            QStringLiteral("TL deflection = %1 x 1e8/(205,000 x 2,340.2) = 29.6 mm (L/203)")
                .arg(QLatin1String(total))};
    };
    const QStringList tip{QStringLiteral("RH cantilever: B.M. at root = -8.79 kNm (factored)"),
                          QStringLiteral("S.F. at root = 6.13 kN (factored)"),
                          QStringLiteral("End deflections: Dead = -60.9 x 10^8/EI (E in N/mm², I in cm^4)"),
                          QStringLiteral("Live = 0.0 x 10^8/EI (Live loads on cantilever only)"),
                          QStringLiteral("Total = -60.9 x 10^8/EI")};
    const QStringList tipCheck{
        QStringLiteral("- Cantilever at R2 -"),
        QStringLiteral("LL deflection = %1 x 1e8/(205,000 x 2,340.2) = 0.0 mm <= L/180 = 8.3 mm OK"),
        QStringLiteral("TL deflection = -60.9 x 1e8/(205,000 x 2,340.2) = -12.7 mm (L/118)")};
    const QString liveRow = QStringLiteral("Live/Variable (unfactored): 18.0 kN 9.00 9.00 %1");
    const QString sensed = QStringLiteral("Total = %1 x 10^8/EI (dead with live loads %2)");
    const QString sensedCheck =
        QStringLiteral("TL deflection (dead with live loads %2) = %1 x 1e8/(205,000 x 2,340.2) = 1.0 mm");
    struct Case {
        const char* name;
        QStringList sheet;
        int faults;
    } const cases[] = {
        {"mid-span as it was", span("91", "51", "142") + check("50.63", "142.0"), 2},
        {"mid-span as it is", span("91.34", "50.63", "141.96") + check("50.63", "141.96"), 0},
        {"a shear of 757.8 kN",
         {QStringLiteral("Maximum S.F. = 758 kN (factored) at R1"),
          QStringLiteral("Maximum S.F. = 757.8 kN")},
         1},
        {"a shear as it is",
         {QStringLiteral("Maximum S.F. = 757.8 kN (factored) at R1"),
          QStringLiteral("Maximum S.F. = 757.8 kN")},
         0},
        {"a root's shear", {tip[1], QStringLiteral("Maximum S.F. = 6.1 kN")}, 1},
        // The span's shear at R2 and the cantilever's root shear beside it are two quantities.
        {"two places' shears",
         {QStringLiteral("Maximum S.F. = -68.8 kN at R2 (factored)"), tip[0],
          QStringLiteral("S.F. at root = 69 kN (factored)"), QStringLiteral("Maximum S.F. = 69 kN")},
         0},
        // The span's greatest shear at a support is that support's worst reaction: the sample's beam
        // printed "107" beside its "107.03" (both of the sheet's shear lines); a load at the
        // support makes the shear a quantity of its own.
        {"a shear at R1 as it was",
         {QStringLiteral("Total load (factored): 214 kN 107.03 107.03"),
          QStringLiteral("Maximum S.F. = 107 kN (factored) at R1"), QStringLiteral("Maximum S.F. = 107 kN")},
         2},
        {"a shear at R1 as it is",
         {QStringLiteral("Total load (factored): 214 kN 107.03 107.03"),
          QStringLiteral("Maximum S.F. = 107.03 kN (factored) at R1"),
          QStringLiteral("Maximum S.F. = 107.03 kN")},
         0},
        {"a shear at R2 beside R2's figure",
         {QStringLiteral("Total load (factored): 190.6 kN 95.00 95.60"),
          QStringLiteral("Maximum S.F. = -95.6 kN (factored) at R2")},
         1},
        {"a load at the support",
         {QStringLiteral("Total load (factored): 214 kN 117.03 107.03"),
          QStringLiteral("Maximum S.F. = 107 kN (factored) at R1"), QStringLiteral("Maximum S.F. = 107 kN")},
         0},
        {"a tip as it was",
         tip + QStringList{tipCheck[0], tipCheck[1].arg(QStringLiteral("0.00")), tipCheck[2]}, 1},
        {"a tip as it is",
         tip + QStringList{tipCheck[0], tipCheck[1].arg(QStringLiteral("0.0")), tipCheck[2]}, 0},
        {"the table's live row",
         QStringList{liveRow.arg(QStringLiteral("51"))} + span("91.34", "50.63", "141.96") +
             check("50.63", "141.96"),
         2},
        {"two senses' totals",
         span("20.00", "-60.00", "80.00") +
             QStringList{sensed.arg(QStringLiteral("80.00"), QStringLiteral("pushing down")),
                         sensed.arg(QStringLiteral("-40.00"), QStringLiteral("lifting")),
                         sensedCheck.arg(QStringLiteral("80.00"), QStringLiteral("pushing down")),
                         sensedCheck.arg(QStringLiteral("-40.0"), QStringLiteral("lifting"))},
         1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(audit::SharedFigureFaults(c.sheet).size(), c.faults)
            << c.name << ": " << qPrintable(audit::SharedFigureFaults(c.sheet).join(" | "));
}

// The moments: the span's greatest (the load sheet's line, the check's, and the critical segment's
// Mx where that segment holds its place), the hogging one, and a cantilever's root moment.
TEST(PrintedFigures, EachMomentIsOneFigureOnTheSheet)
{
    const auto sheet = [](const char* load, const char* check, const char* row, const char* mx,
                          const char* product, const char* critical) {
        return QStringList{
            QStringLiteral("Beam: Grid E roof Span: 6.0 m."),
            QStringLiteral("Span: Maximum B.M. = %1 kNm at 2.92 m. from R1 (factored)")
                .arg(QLatin1String(load)),
            QStringLiteral("Maximum B.M. = %1 kNm (span loaded, unfactored DLs only on cant)")
                .arg(QLatin1String(check)),
            QStringLiteral(" 0.00-2.00 52.1 0.877 0.9335 64.47 1.00 52.78 231.16 59.58 0.6943 85.8 OK"),
            QStringLiteral(" 2.00-4.00 %1 0.877 0.9335 64.47 1.00 52.78 231.2 59.6 0.991 60.1 OK")
                .arg(QLatin1String(row)),
            QStringLiteral("Critical segment for buckling lies between %1").arg(QLatin1String(critical)),
            QStringLiteral("Maximum moment within segment, Mx = %1 kNm").arg(QLatin1String(mx)),
            QStringLiteral("Equivalent uniform moment = 0.991 x %1 = 57.3 kNm").arg(QLatin1String(product))};
    };
    const QStringList root{QStringLiteral("RH cantilever: B.M. at root = -8.79 kNm (factored)"),
                           QStringLiteral("- Cantilever at R2 -"), QStringLiteral("Root moment = 8.79 kNm"),
                           QStringLiteral("Maximum moment within segment = 8.790 kNm"),
                           QStringLiteral("Equivalent uniform moment = 8.790 kNm (m = 1.00)")};
    struct Case {
        const char* name;
        QStringList lines;
        int faults;
    } const cases[] = {
        // (Each pair of figures that are two roundings of one value is named.)
        {"as it was: 57.9 beside 57.87", sheet("57.9", "57.9", "57.9", "57.9", "57.87", "2.00m and 4.00m"),
         6},
        {"one figure", sheet("57.87", "57.87", "57.87", "57.87", "57.87", "2.00m and 4.00m"), 0},
        // The critical segment does not hold the span's greatest moment: its Mx is another quantity,
        // though its own figures must agree.
        {"another segment", sheet("57.9", "57.9", "57.85", "57.85", "57.85", "4.00m and 6.00m"), 0},
        {"another segment, two figures", sheet("57.9", "57.9", "57.84", "57.8", "57.84", "4.00m and 6.00m"),
         1},
        {"the check's line alone", sheet("57.87", "57.9", "57.87", "57.87", "57.87", "2.00m and 4.00m"), 4},
        {"a hogging moment",
         {QStringLiteral("Hogging B.M. = -26.1 kNm at R2 (factored)"),
          QStringLiteral("Maximum B.M. = 26.13 kNm hogging (span unloaded)")},
         1},
        {"a root moment", root, 4},
        {"a cantilever alone",
         {QStringLiteral("B.M. at cantilever root = 12.5 kNm (factored)"),
          QStringLiteral("Root moment = 12.50 kNm")},
         1},
        {"a place of high shear",
         {QStringLiteral(
              "M = 395 kNm at 1.16 m. from R1 with the shear beside it, each the greatest of every "
              "load pattern there"),
          QStringLiteral(
              "Moment at 1.16 m. from R1 = 395.037 kNm > Mc reduced to allow for shear = 0.000 kNm "
              "FAIL")},
         1},
        {"a place of high shear, one figure",
         {QStringLiteral("M = 395.037 kNm at 1.16 m. from R1 with the shear beside it, each the greatest of "
                         "every load pattern there"),
          QStringLiteral(
              "Moment at 1.16 m. from R1 = 395.037 kNm > Mc reduced to allow for shear = 0.000 kNm "
              "FAIL")},
         0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(audit::SharedFigureFaults(c.lines).size(), c.faults)
            << c.name << ": " << qPrintable(audit::SharedFigureFaults(c.lines).join(" | "));
}

// The reactions read back across a beam's pages: the load sheet's worst, least and unfactored
// reactions, the web check's load and the bearing's lines. As printed before, a cantilevered beam
// gave its R1 as "273.05" on the load sheet and "273" in the web check and the bearing; the
// figures of different quantities (a total with an added load, a member's share) are not one.
TEST(PrintedFigures, EachReactionIsOneFigureOnTheBeamsPages)
{
    const auto sheet = [](const char* loadSheet, const char* web, const char* bearing, const char* stress,
                          const char* least) {
        return QStringList{
            QStringLiteral("Dead/Permanent (unfactored): 210.00 kN 105.00 105.00 20.00"),
            QStringLiteral("Live/Variable (unfactored): 120.00 kN 78.78 41.22 0.00"),
            QStringLiteral("Worst case factored reactions:"),
            QStringLiteral("R1: factored DL+LL on LH cant and span %1").arg(QLatin1String(loadSheet)),
            QStringLiteral("R2: factored DL+LL on span, unfactored DL on LH cant 212.95"),
            QStringLiteral(
                "Factored reaction R2 calculated applying factors of 1.0/0.0 to dead/live loads on LH "
                "cantilever"),
            QStringLiteral("Check for uplift at R2 with worst case loading"),
            QStringLiteral("Unfactored DL on span + RH cant; factored DL+LL on LH cantilever 12.50 OK"),
            QStringLiteral("Check unstiffened web capacities with loads of %1 kN and 212.95 kN")
                .arg(QLatin1String(web)),
            QStringLiteral("- Bearings -"),
            QStringLiteral("R1: 900 x 100 x 450 mm Padstone"),
            QStringLiteral("Worst case factored reaction = %1 kN").arg(QLatin1String(bearing)),
            QStringLiteral("Factored stress under padstone = %1 x 1000/(900 x 100) = 3.03 N/mm² OK")
                .arg(QLatin1String(stress)),
            QStringLiteral("R2: 440 x 100 x 300 mm Padstone"),
            QStringLiteral("Factored reaction = 1.4 x 105.00 + 1.6 x 41.22 = 212.95 kN"),
            QStringLiteral("Additional load on bearing: \"Wall\": Dead: 10.00 kN Live: 5.00 kN"),
            QStringLiteral("Factored additional load = 10.00 x 1.4 + 5.00 x 1.6 = 22.00 kN"),
            QStringLiteral("Total factored load on bearing = 212.95 + 22.00 = 234.95 kN"),
            QStringLiteral("Factored stress under padstone = 234.95 x 1000/(440 x 100) = 5.34 N/mm² OK"),
            QStringLiteral("N.B. Least factored reaction (uplift check) = %1 kN: the end can lift")
                .arg(QLatin1String(least))};
    };
    struct Case {
        const char* name;
        QStringList lines;
        int faults;
    } const cases[] = {
        // R1 printed 273.05, 273 twice and 273.0 (five pairs of two roundings of one value); R2's
        // least 12.50 and 12.5.
        {"as it was", sheet("273.05", "273", "273", "273.0", "12.5"), 6},
        {"one figure of each", sheet("273.05", "273.05", "273.05", "273.05", "12.50"), 0},
        {"the web check alone", sheet("273.05", "273.1", "273.05", "273.05", "12.50"), 3},
        // A total with an added load is a quantity of its own, printed alike in its lines.
        {"a total",
         {QStringLiteral("- Bearings -"), QStringLiteral("R2: 440 x 100 x 300 mm Padstone"),
          QStringLiteral("Total factored load on bearing = 213.00 + 22.00 = 235.00 kN"),
          QStringLiteral("Factored stress under padstone = 235.0 x 1000/(440 x 100) = 5.34 N/mm² OK")},
         1},
        // Twin members: the web check prints the reaction shared out, "273.05/2 = 136.5".
        {"twin members",
         {QStringLiteral("Total load (factored): 546.1 kN 273.05 273.05"),
          QStringLiteral("Check unstiffened web capacity with load of 273.1/2 = 136.5 kN")},
         1},
        {"a lifting end",
         {QStringLiteral("Total load (factored): -20.0 kN -24.00 4.00"),
          QStringLiteral(
              "R1: Load -24.0 kN is upward (-30.00 kN with each load at the factor that lifts the end)"),
          QStringLiteral("Check for uplift at R1 with worst case loading"),
          QStringLiteral("Dead load only -30.0 <- N.B.")},
         2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(audit::ReactionFigureFaults(c.lines).size(), c.faults)
            << c.name << ": " << qPrintable(audit::ReactionFigureFaults(c.lines).join(" | "));
}

// Reactions taken by later items read back across the items: a connection carrying beam 1's R2
// ("fb", "fr"), a beam's point load and a column's load taking its dead and imposed R1 ("#1R1D",
// "#1R1L"), and a bearing's additional loads ("#1R2D", "#1R2L"). A connection prints the reaction in
// its own style (Fv = 107 kN where its beam prints R2 = 107.03), and any rounding of the same value
// is no fault; a figure of another value is.
TEST(PrintedFigures, EachTakenReactionIsOneFigureOnTheGiversAndTheTakersPages)
{
    const QString project =
        QStringLiteral("Item 1=Steel beam: A\r\nL: [span]=7.000\r\n"
                       "Item 2=End plate connection: B\r\nfb [supported beam]=1\r\nfr [reaction]=R2\r\n"
                       "Item 3=Steel beam: C\r\nld1w1 [load]=#1R1D\r\nld2w1 [load]=# 1 r1 l\r\n"
                       "bb1+dead [add dead]=#1R2D\r\nbb1+live [add live]=#1R2L\r\n"
                       "Item 4=Column: D\r\nald [dead]=#1R1D\r\n");
    const auto giver = [](const char* r2) {
        return audit::AuditedItem{
            1,
            QStringLiteral("1: BEAM"),
            {QStringLiteral("Dead/Permanent (unfactored): 89 kN 44.45 44.45 397"),
             QStringLiteral("Live/Variable (unfactored): 56 kN 28.00 28.00 250"),
             QStringLiteral("Total load (factored): 214 kN 107.03 %1").arg(QLatin1String(r2))}};
    };
    const auto connection = [](const char* fv) {
        return audit::AuditedItem{
            2,
            QStringLiteral("2: END PLATE"),
            {QStringLiteral("Factored shear at support, Fv = %1 kN").arg(QLatin1String(fv)),
             QStringLiteral("Moment at notch = %1 x (96+10)/1000 = 11.346 kNm").arg(QLatin1String(fv))}};
    };
    const auto beam = [](const char* dead, const char* added) {
        return audit::AuditedItem{
            3,
            QStringLiteral("3: BEAM"),
            {QStringLiteral("P D Beam 1 R1 %1 [B/F] 2 18.00 12.00 74").arg(QLatin1String(dead)),
             QStringLiteral("P L Beam 1 R1 28.00 [B/F] 2 9.00 6.00 37"),
             QStringLiteral("Additional load on bearing: \"Beam 1 R2\": Dead: %1 kN   Live: 28.00 kN")
                 .arg(QLatin1String(added))}};
    };
    const audit::AuditedItem column{4,
                                    QStringLiteral("4: COLUMN"),
                                    {QStringLiteral("1 D Beam Grid A R1 [B/F] 44.45 62.23 100 7.51 0.00")}};
    struct Case {
        const char* name;
        std::vector<audit::AuditedItem> items;
        int faults;
    } const cases[] = {
        // A connection prints the reaction it takes in its own style (107), another rounding of the
        // giver's figure; a figure that is no rounding of it is another value than the one it takes.
        {"as it was", {giver("107.03"), connection("107.034"), beam("44.45", "44.45"), column}, 0},
        {"its own style", {giver("107.03"), connection("107"), beam("44.45", "44.45"), column}, 0},
        {"one figure", {giver("107.034"), connection("107.034"), beam("44.45", "44.45"), column}, 0},
        // A load table and a bearing print theirs in their own formats too.
        {"a load table's and a bearing's",
         {giver("107.03"), connection("107"), beam("44.450", "44.4"), column},
         0},
        {"a bearing's of another value",
         {giver("107.03"), connection("107"), beam("44.45", "40.0"), column},
         1},
        {"another value", {giver("107.03"), connection("98.20"), beam("44.45", "44.45"), column}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(audit::TakenReactionFaults(project, c.items).size(), c.faults)
            << c.name << ": " << qPrintable(audit::TakenReactionFaults(project, c.items).join(" | "));
}

TEST(PrintedFigures, TheSummaryPrintsEachCapacityAsItsCheckDoes)
{
    const auto sheet = [](const char* two, const char* three, const char* cap, const char* working = "237") {
        return QStringList{
            QStringLiteral("Check 2: Capacity of cleat/supported beam bolt group"),
            QStringLiteral("Bolt group capacity (single line) = n.Pbs/√(1 + (βn)²) = 4 x 78.2/√(1 + (0.214 x "
                           "4)²) = %1 kN OK")
                .arg(QLatin1String(working)),
            QStringLiteral("Check 3: Shear capacity of cleat legs at bolt line"),
            QStringLiteral("  Pv =  0.6 x 275 x 2700/1000 = 446 kN (x2) OK"),
            QStringLiteral("  Pv,net = 0.7 x 275 x 1.2 x 1820/1000 = 420 kN (x2) OK ←"),
            QStringLiteral("Summary:"),
            QStringLiteral("  2  Strength of bolt group to cleat/beam web               %1")
                .arg(QLatin1String(two)),
            QStringLiteral("  3  Shear and bearing capacity of cleat leg at bolt line   %1")
                .arg(QLatin1String(three)),
            QStringLiteral("Critical design check: 2 - Strength of bolt group to cleat/beam web"),
            QStringLiteral("Connection capacity = %1 kN OK").arg(QLatin1String(cap))};
    };
    EXPECT_EQ(audit::SummaryFigureFaults(sheet("237.5", "840.8", "237.5")).size(), 1);
    EXPECT_EQ(audit::SummaryFigureFaults(sheet("237.5", "840.8", "237.5", "237.5")).size(), 0)
        << qPrintable(audit::SummaryFigureFaults(sheet("237.5", "840.8", "237.5", "237.5")).join('\n'));
    EXPECT_EQ(audit::SummaryFigureFaults(sheet("237.5", "840.8", "237.5", "237.46")).size(), 0);
    EXPECT_EQ(audit::SummaryFigureFaults(sheet("237.5", "840.8", "237", "237.5")).size(), 1);
}

// ---- the relation reader --------------------------------------------------------------------------

// The two figures, the sign and the verdict of a relation line, worked out by eye from the line.
TEST(PrintedRelation, ReadsTheFiguresEitherSideOfTheSign)
{
    struct Case {
        const char* line;
        const char* sign;
        double left, right;
        const char* verdict;
        bool holds;
    } const cases[] = {
        {"Check plate height (250 mm) >= section depth (303 mm)  FAIL", ">=", 250, 303, "FAIL", false},
        {"Check bolt vertical centres (50 mm) >= 2.5D (60.0 mm) FAIL", ">=", 50, 60, "FAIL", false},
        {"Fv = 12.3 kN < Pv = 45.6 kN OK", "<", 12.3, 45.6, "OK", true},
        {"Check top bolt washer clears top flange weld: top of plate to top bolt (60 mm) >= 39 mm  OK",
         ">=", 60, 39, "OK", true},
        {"Stiff bearing provided at R1 = 215mm < b1 = 288mm: web capacity inadequate FAIL", "<", 215, 288,
         "FAIL", true},
        {"Vierendeel moment = 26.6 kNm > Vierendeel capacity, Mv = 22.98 kNm FAIL", ">", 26.6, 22.98, "FAIL",
         true},
        {"Check web plate clears beam roots: plate height, 220 mm < d, 265.2 mm  OK", "<", 220, 265.2, "OK",
         true},
        {"Edge distance (60 mm) >= -15 mm OK", ">=", 60, -15, "OK", true},
        {"Splice moment capacity = 140 kNm < design moment = 1,509 kNm FAIL", "<", 140, 1509, "FAIL", true},
        {"Summary: Fc/Pc =420.0/617.3 = 0.680  [1] > 1 FAIL", ">", 0.68, 1, "FAIL", false},
        {"M = 106 kNm < Mb = 106 kNm OK", "<", 106, 106, "OK", false},
        {"Mx = 98.4 kNm <= Mb = pb.Sx = 231.2 x 257.73/1000 = 59.6 kNm FAIL", "<=", 98.4, 59.6, "FAIL",
         false},
        {"Flange T = 37.6 mm > 32 mm: S355 limit for brittle fracture (BS 5950-1 2.4.4) Table 4 FAIL", ">",
         37.6, 32, "FAIL", true},
        {"Slenderness 206 \u2264 180", "<=", 206, 180, "", false},
        // A limit worked out on the right, and a condition in brackets after a result.
        {"d/t = 686.0/12.0 = 57.167 > 63\u03b5 = 63 x 0.8801 = 55.45: check the web for shear buckling", ">",
         57.167, 55.45, "", true},
        {"qw = 0.6pyw = 0.6 x 355 = 213 N/mm\u00b2  (\u03bbw = 0.832 <= 0.9)", "<=", 0.832, 0.9, "", true},
        // A deflection against its limit, its span ratio between them.
        {"LL deflection = 181 x 1e8/(205,000 x 29,400) = 3.0 mm  (L/470) > L/500 = 2.8 mm FAIL", ">", 3.0,
         2.8, "FAIL", true},
    };
    for (const Case& c : cases) {
        const std::optional<PrintedRelation> r = PrintedRelationOf(QString::fromUtf8(c.line));
        ASSERT_TRUE(r.has_value()) << c.line;
        EXPECT_TRUE(r->readable) << c.line;
        EXPECT_EQ(r->sign, QString::fromLatin1(c.sign)) << c.line;
        EXPECT_DOUBLE_EQ(r->left, c.left) << c.line;
        EXPECT_DOUBLE_EQ(r->right, c.right) << c.line;
        EXPECT_EQ(r->verdict, QString::fromLatin1(c.verdict)) << c.line;
        EXPECT_EQ(r->holds(), c.holds) << c.line;
    }
    // A condition written in brackets without blanks, a formula and a line with two signs state no
    // relation of their own; the same check on two items has one pattern.
    for (const char* none :
         {"  Pv = 0.6 x 275 x 3854/1000 = 636 kN OK (Fv<=0.75Pv)",
          "Moment capacity, Mc = py.Sx = 275 x 1,471/1000 = 405 kNm OK", "a (1 mm) < b (2 mm) < c (3 mm) OK"})
        EXPECT_FALSE(PrintedRelationOf(QString::fromLatin1(none)).has_value()) << none;
    EXPECT_EQ(PrintedRelationOf(QStringLiteral("Flange bolt spacing (40 mm) >= 2.5D (40 mm)  OK"))->pattern,
              PrintedRelationOf(QStringLiteral("Flange bolt spacing (55 mm) >= 2.5D (50 mm)  OK"))->pattern);
}

// The allowance for the rounding of the printed figures, worked by hand: a result within half a
// unit of its last digit plus what half a unit of each rounded figure moves it by passes, one just
// outside does not.
TEST(PrintedFormula, AllowsForTheRoundingOfItsFiguresAndNoMore)
{
    struct Case {
        const char* line;
        double rounding; // the figures' rounding, by hand
        bool follows;
    } const cases[] = {
        // 275 and 1,471 may each be rounded: 0.5 x 1471/1000 + 275 x 0.5/1000 = 0.873.
        {"Mc = py.Sx = 275 x 1,471/1000 = 405 kNm OK", 0.8730, true},
        // 404.525 is 1.475 from 406: outside 0.5 + 0.873.
        {"Mc = py.Sx = 275 x 1,471/1000 = 406 kNm OK", 0.8730, false},
        // 0.6, 5.7 and 1000 are exact; 275 and 203.2 move the result by 0.6 x 5.7 x (0.5 x 203.2 +
        // 275 x 0.05)/1000 = 0.394.
        {"Shear capacity = 0.6 x 275 x 5.7 x 203.2/1000 = 191 kN OK", 0.3945, true},
        // 4.5 and 4 are exact: no allowance beyond half a unit of the result; so are 15 and 6.
        {"Fsv = 4.5/4 = 1.15 kN", 0.0, false},
        {"Fsv = 4.5/4 = 1.13 kN", 0.0, true},
        {"Plate modulus = 15 x 15/6 = 37.6 mm3", 0.0, false},
        // The figure that multiplies an exponent may be rounded: 16 x 1e8/(205,000 x 738.71) =
        // 10.57, and 15.5 to 16.5 give 10.24 to 10.90 (205,000 and 738.71 move it by 0.0001);
        // 7 x 1e8/(3 x 205,000 x 4,413.4) = 0.258, 6.5 to 7.5 give 0.239 to 0.276. So may a figure
        // of two decimals: 1.4 x 0.32 = 0.448, 0.315 to 0.325 give 0.441 to 0.455.
        {"LL deflection = 16 x 1e8/(205,000 x 738.71) = 10.3 mm", 0.3303, true},
        {"LL deflection = 16 x 1e8/(205,000 x 738.71) = 10.1 mm", 0.3303, false},
        {"LL deflection = 7 x 1e8/(3 x 205,000 x 4,413.4) = 0.2 mm OK", 0.01842, true},
        {"LL deflection = 7 x 1e8/(3 x 205,000 x 4,413.4) = 0.1 mm OK", 0.01842, false},
        {"Factored reaction = 1.4 x 0.32 = 0.45 kN", 0.007, true},
        {"Factored reaction = 1.4 x 0.32 = 0.47 kN", 0.007, false},
        // A root: 26.8 and 22.9 may be 0.05 off: (26.8 x 0.05 + 22.9 x 0.05)/35.25 = 0.0705.
        {"Resultant = \u221A(26.8\u00B2 + 22.9\u00B2) = 35.2 kN", 0.0705, true},
    };
    for (const Case& c : cases) {
        const std::vector<PrintedFormula> f = PrintedFormulas(QString::fromUtf8(c.line));
        ASSERT_EQ(f.size(), 1u) << c.line;
        EXPECT_NEAR(f[0].figuresRounding, c.rounding, 2e-3) << c.line;
        EXPECT_EQ(f[0].followsFromFigures(), c.follows) << c.line;
    }
}

// The marks of an end-plate splice's rows read back from a sheet as the report prints it: the
// turned-over block of a 406x178x60 UB (its 8 mm top flange weld limits the rows to 220 x 0.7 x 8 x
// 327.5/1000 = 403.48 kN, printed to the tenth as the rows it holds are, 237.3 + 166.2), with and
// without the line that explains "#" and "*" (a line starting with "#" is a directive the report
// does not print), and with a limit that is not the rows' total; and a capacity table whose "#" row
// the top flange holds to 1.4 x 275 x 165 x 10.2/1000 = 647.96 kN (400.0 + 248.0).
TEST(PrintedTable, RowMarksAreExplainedAndTheLimitIsTheRowsTotal)
{
    const QString weld = QStringLiteral(
        "Top flange weld 8 mm < 9.1 mm (T/1.4), not full strength: resistance = 220 x 0.7 x 8 x 327.5/1000 = "
        "%1 kN (BS 5950-1 6.8.7.3; L = 2B - t - 2r), a limit on the total bolt tension");
    const QStringList rows{
        QStringLiteral(
            "Row 1: LA = 406.8 - 70 = 336.8 mm, Fr = 237.3 kN, moment = 237.3 x 336.8/1000 = 79.9 kNm"),
        QStringLiteral(
            "Row 2: LA = 406.8 - 170 = 236.8 mm, Fr = #*166.2 kN, moment = 166.2 x 236.8/1000 = 39.4 kNm"),
        QStringLiteral(
            "Row 3: LA = 406.8 - 260 = 146.8 mm, Fr = #*0.0 kN, moment = 0.0 x 146.8/1000 = 0.0 kNm")};
    const QString note = QStringLiteral(
        "# tension limited by the top flange weld; * tension reduced to be within elastic limit");
    const QStringList table{
        QStringLiteral("Compressive resistance of top flange = 1.4 x 275 x 165 x 10.2/1000 = %1 kN"),
        QStringLiteral(
            " Bolt line  Bolt LA mm         Pr kN           Row RM kNm       Bolt Fv/Pv           Fv kN"),
        QStringLiteral(
            "  1          242             400.0              96.6              0.40              78.4"),
        QStringLiteral(
            "  2          192             #248.0              47.5              0.40              78.4"),
        QStringLiteral(
            "Totals                         648.0              144.1                               156.8 ")};
    const QString tableNote = QStringLiteral("# tension limited by compressive resistance of beam flange");
    struct Case {
        const char* name;
        QStringList sheet;
        int faults;
    } const cases[] = {
        // The marks unexplained, and no note to say which limit holds the rows.
        {"turned over, no note", QStringList{weld.arg(QStringLiteral("403.5"))} + rows, 3},
        {"turned over, a limit the rows do not add up to",
         QStringList{weld.arg(QStringLiteral("410.0"))} + rows + QStringList{note}, 1},
        {"turned over, as it is", QStringList{weld.arg(QStringLiteral("403.5"))} + rows + QStringList{note},
         0},
        {"capacity table, a limit the rows do not add up to",
         QStringList{table[0].arg(QStringLiteral("650.0"))} + table.mid(1) + QStringList{tableNote}, 1},
        {"capacity table, no note", QStringList{table[0].arg(QStringLiteral("648.0"))} + table.mid(1), 1},
        {"capacity table, as it is",
         QStringList{table[0].arg(QStringLiteral("648.0"))} + table.mid(1) + QStringList{tableNote}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EPRowMarkFaults(c.sheet).size(), c.faults)
            << c.name << ": " << qPrintable(EPRowMarkFaults(c.sheet).join(" | "));
}

// The turned-over rows read back from a sheet: the 406x178x60 UB's block as it is printed (centre
// 6.8 + 406.4 - 12.8/2 = 406.8 mm; 237.3 x 336.8/1000 = 79.92 and 166.2 x 236.8/1000 = 39.36; the
// capacity 79.9 + 39.4 + 0.0 = 119.3 kNm), the same with one figure beyond its figures' rounding at a
// time, and rows printed without their working.
TEST(PrintedTable, TurnedOverRowsFollowFromTheirPrintedFigures)
{
    const QString head =
        QStringLiteral("Hogging: tension in the top flange. The same plates and bolts turned over");
    const QString centre = QStringLiteral(
        "Compression centre at the centre of the bottom flange, yc = ep + D - T/2 = %1 mm below the top of "
        "the "
        "plate; for each row: LA, its lever arm, yc - its depth below the top of the plate; Fr, its tension, "
        "the least of its T-stub resistance turned over; its moment = Fr x LA/1000; the hogging moment "
        "capacity, the sum of the rows' moments");
    const QString row1 =
        QStringLiteral("Row 1: LA = %1 - 70 = 336.8 mm, Fr = 237.3 kN, moment = 237.3 x 336.8/1000 = %2 kNm");
    const QString row2 =
        QStringLiteral("Row 2: LA = %1 - 170 = %2 mm, Fr = #*166.2 kN, moment = 166.2 x %2/1000 = 39.4 kNm");
    const QString row3 =
        QStringLiteral("Row 3: LA = %1 - 260 = 146.8 mm, Fr = #*0.0 kN, moment = 0.0 x 146.8/1000 = 0.0 kNm");
    const QString verdict = QStringLiteral("Hogging moment capacity = %1 kNm >= 101.7 kNm OK");
    const auto sheet = [&](const QString& c, const QString& m1, const QString& la2, const QString& cap) {
        const QString yc = QStringLiteral("406.8");
        return QStringList{head,
                           centre.arg(QStringLiteral("6.8 + 406.4 - 12.8/2 = ") + c),
                           row1.arg(yc, m1),
                           row2.arg(yc, la2),
                           row3.arg(yc),
                           verdict.arg(cap)};
    };
    struct Case {
        const char* name;
        QStringList lines;
        int faults;
    } const cases[] = {
        {"as printed", sheet("406.8", "79.9", "236.8", "119.3"), 0},
        // The rows take 406.8, which is not the centre printed: each names it.
        {"centre beyond its figures' rounding", sheet("407.0", "79.9", "236.8", "119.3"), 1 + 3},
        {"moment beyond the product's rounding", sheet("406.8", "80.1", "236.8", "119.5"), 1},
        {"lever arm beyond the centre less the depth", sheet("406.8", "79.9", "236.6", "119.3"), 2},
        {"capacity beyond the rows' sum", sheet("406.8", "79.9", "236.8", "119.6"), 1},
        // A plate 0.4 mm shorter than its 457x191x67 UB (453 mm; the plate-height rule takes the
        // depth truncated): the projection below 0, -0.2 + 453.4 - 12.7/2 = 446.85.
        {"a plate shorter than the section",
         {head, centre.arg(QStringLiteral("-0.2 + 453.4 - 12.7/2 = 446.9")),
          QStringLiteral(
              "Row 1: LA = 446.9 - 40 = 406.9 mm, Fr = 168.9 kN, moment = 168.9 x 406.9/1000 = 68.7 kNm"),
          QStringLiteral(
              "Row 2: LA = 446.9 - 353 = 93.9 mm, Fr = 0.0 kN, moment = 0.0 x 93.9/1000 = 0.0 kNm"),
          QStringLiteral("Hogging moment capacity = 68.7 kNm >= 7.8 kNm OK")},
         0},
        {"rows without their working",
         {head, QStringLiteral("Row 1: LA = 343.4 mm, Fr = 364.0 kN, moment = 125.0 kNm"),
          QStringLiteral("Hogging moment capacity = 125.0 kNm >= 101.7 kNm OK")},
         2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EPTurnedOverFaults(c.lines).size(), c.faults)
            << c.name << ": " << qPrintable(EPTurnedOverFaults(c.lines).join(" | "));
}

// The one-figure rule read back from sheets as the report prints them: a 203x133x25 UB's shear
// capacity printed "146" in its check and "146.36" in rho (two figures of one Pv), and as it is now
// printed alike; the shear at the place of high shear "113" beside "113.1" in rho; a column's Pc in
// its line and in the summary.
TEST(PrintedTable, EachQuantityReadsWithOneFigure)
{
    const QString shear = QStringLiteral(
        "Shear capacity = 0.6 py.AD/(D+B) = 0.6 x 355 x (100 x 13.743 x 100)/(100+100)/1000 = %1 "
        "kN OK");
    const QString place = QStringLiteral(
        "As S.F. (%1 kN) at position of max B.M. > 0.6Pv (87.8 kN), reduce moment capacity as per "
        "\u00A74.2.5.3");
    const QString rho =
        QStringLiteral("Sv = Av.D/4 = 687 x 100.0/4000 = 17.18 cm\u00B3 Reduction factor, "
                       "\u03C1 = [2(Fv/Pv)-1]\u00B2 = [2(113.1/%1) - 1]\u00B2 = 0.298 [H3.2]");
    const QString exceed = QStringLiteral(
        "Shear at 0.20 m. from R1 (150.2 kN) exceeds shear capacity (%1 kN): moment capacity = 0");
    const QString pc =
        QStringLiteral("Compression resistance, Pc = Ag.pc = 38.263 x 100 x 161.34/1000 = 617.3 kN");
    const QString summary = QStringLiteral("Summary: Fc/Pc =420.0/%1 = 0.6804 [1]");
    struct Case {
        const char* name;
        QStringList sheet;
        int faults;
    } const cases[] = {
        {"Pv as it was",
         {shear.arg(QStringLiteral("146")), place.arg(QStringLiteral("113.1")),
          rho.arg(QStringLiteral("146.36"))},
         1},
        {"Pv as it is",
         {shear.arg(QStringLiteral("146.36")), place.arg(QStringLiteral("113.1")),
          rho.arg(QStringLiteral("146.36"))},
         0},
        {"Pv where it is exceeded",
         {shear.arg(QStringLiteral("146.36")), exceed.arg(QStringLiteral("146"))},
         1},
        {"shear at the place as it was",
         {shear.arg(QStringLiteral("146.36")), place.arg(QStringLiteral("113")),
          rho.arg(QStringLiteral("146.36"))},
         1},
        {"Pc alike", {pc, summary.arg(QStringLiteral("617.3"))}, 0},
        {"Pc rounded in the summary", {pc, summary.arg(QStringLiteral("617"))}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(audit::OneFigureFaults(c.sheet).size(), c.faults)
            << c.name << ": " << qPrintable(audit::OneFigureFaults(c.sheet).join(" | "));
}

// The one-figure rule read back from splice sheets: the sample's end-plate splice printed 2.5d as
// "2.5D (50 mm)" for the cross centres and "2.5D (50.0 mm)" for the vertical centres; a bolt's
// tension capacity and a statement after "; " are read by their own names; different values of one
// name (two rows' effective lengths) are no fault.
TEST(PrintedTable, EachSpliceQuantityReadsWithOneFigure)
{
    const QString cross = QStringLiteral("Check bolt cross centres >= 2.5D (%1 mm)  OK");
    const QString vertical = QStringLiteral("Check bolt vertical centres (50 mm) >= 2.5D (%1 mm)  OK");
    const QString pt = QStringLiteral("Enhanced bolt tension capacity, Pt' = 245 x 700/1000 = %1 kN");
    const QString capacity =
        QStringLiteral("Section ultimate moment capacity = pySx = 171.3 kNm; Splice moment capacity = %1 kNm "
                       "(54.4%)");
    const QString leff = QStringLiteral("Leff for bolts acting alone (Table 2.5) Bottom row: Leff = "
                                        "min{max([ii+iii]/2,ii),i} = %1 mm");
    // The T-stub's coefficients and the turned-over check's (a 152x89x16 UB's splice, its geometry
    // alike both ways up).
    const QString tStub = QStringLiteral("λ1 = m1/(m1 + e) = 0.44    λ2 = m2/(m1 + e) = 0.76    α = %1 (P207 "
                                         "Appendix iii)");
    const QString m1 =
        QStringLiteral("m1, bolt centre to 20% into web weld = %1 mm (4mm fillet welds assumed)");
    const QString turned =
        QStringLiteral("m1 = %1 mm; m2, top bolt row to 20% into top flange weld = 50 - (3.8 "
                       "+ 7.7 + 0.8 x 6) = 33.7 mm; α = %2; Leff top row alone = 113.6 mm");
    struct Case {
        const char* name;
        QStringList sheet;
        int faults;
    } const cases[] = {
        {"2.5d as it was", {cross.arg(QStringLiteral("50")), vertical.arg(QStringLiteral("50.0"))}, 1},
        {"2.5d as it is", {cross.arg(QStringLiteral("50")), vertical.arg(QStringLiteral("50"))}, 0},
        {"2.5d of two bolt sizes",
         {cross.arg(QStringLiteral("50")), vertical.arg(QStringLiteral("67.5"))},
         0},
        {"Pt' twice alike", {pt.arg(QStringLiteral("171.5")), pt.arg(QStringLiteral("171.5"))}, 0},
        {"Pt' rounded again", {pt.arg(QStringLiteral("171.5")), pt.arg(QStringLiteral("172"))}, 1},
        {"a statement after \"; \"",
         {capacity.arg(QStringLiteral("93.23")), capacity.arg(QStringLiteral("93.2"))},
         1},
        {"the section's capacity beside another's",
         {capacity.arg(QStringLiteral("93.23")), capacity.arg(QStringLiteral("171.3"))},
         0},
        {"two rows' effective lengths",
         {leff.arg(QStringLiteral("207.88")), leff.arg(QStringLiteral("198.875"))},
         0},
        {"alpha turned over as it was",
         {tStub.arg(QStringLiteral("5.8122")), turned.arg(QStringLiteral("19.55"), QStringLiteral("5.812"))},
         1},
        {"m1 turned over as it was",
         {m1.arg(QStringLiteral("19.55")), turned.arg(QStringLiteral("19.6"), QStringLiteral("5.8122"))},
         1},
        {"both turned over as they are",
         {m1.arg(QStringLiteral("19.55")), tStub.arg(QStringLiteral("5.8122")),
          turned.arg(QStringLiteral("19.55"), QStringLiteral("5.8122"))},
         0},
        {"alpha of another coefficient turned over",
         {tStub.arg(QStringLiteral("5.8122")), turned.arg(QStringLiteral("19.55"), QStringLiteral("6.0415"))},
         0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpliceOneFigureFaults(c.sheet).size(), c.faults)
            << c.name << ": " << qPrintable(SpliceOneFigureFaults(c.sheet).join(" | "));
}

// ---- the audit -----------------------------------------------------------------------------------

// Projects made by `generator` (`projects` of `itemsPerProject` items, seeded by `seed`), each
// printed by the report tool and audited line by line.
void AuditGeneratedProjects(ProjectGenerator& generator, int projects, int itemsPerProject,
                            std::uint32_t seed)
{
    const QString keep = qEnvironmentVariable("VANTROSE_AUDIT_KEEP");
    ASSERT_EQ(generator.Problem(), QString());

    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dir = keep.isEmpty() ? tmp.path() : keep;
    QDir().mkpath(dir);

    audit::Counts counts;
    std::vector<audit::Finding> findings;
    std::map<QString, audit::VerdictSeen> verdicts;
    QElapsedTimer clock;
    clock.start();
    for (int p = 1; p <= projects; ++p) {
        const GeneratedProject project = generator.Make(seed, p, itemsPerProject);
        const QString path = dir + QStringLiteral("/audit-%1-%2.vt7").arg(seed).arg(p);
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(project.text.toLatin1());
        }
        QProcess run;
        run.start(audit::kReportTool, {path});
        ASSERT_TRUE(run.waitForFinished(600000)) << qPrintable(path);
        const QString out = QString::fromUtf8(run.readAllStandardOutput());
        const QString err = QString::fromUtf8(run.readAllStandardError());
        ++counts.projects;
        // Every generated project is read whole, every section found.
        const QString where = QStringLiteral("seed %1 project %2").arg(seed).arg(p);
        if (run.exitCode() != 0 || err.contains(QLatin1String("ould not find")) ||
            err.contains(QLatin1String("not found")))
            findings.push_back({QStringLiteral("refused"), where, err.left(400),
                                QStringLiteral("exit %1").arg(run.exitCode())});
        const std::vector<audit::AuditedItem> items = audit::SplitReport(out);
        if (items.size() != project.items.size()) {
            findings.push_back(
                {QStringLiteral("refused"),
                 where,
                 QStringLiteral("%1 items printed of %2").arg(items.size()).arg(project.items.size()),
                 {}});
            continue;
        }
        for (const QString& fault : audit::TakenReactionFaults(project.text, items))
            findings.push_back(
                {QStringLiteral("one figure per quantity"), where, QStringLiteral("across items"), fault});
        for (size_t i = 0; i < items.size(); ++i) {
            const GeneratedItem& g = project.items[i];
            ++counts.items;
            ++counts.itemsByKind[g.kind];
            if (items[i].lines.size() < 5)
                findings.push_back(
                    {QStringLiteral("item error"), where, items[i].caption, QStringLiteral("no report")});
            audit::AuditItem(items[i], where + QStringLiteral(" item %1 (%2)").arg(g.number).arg(g.traits),
                             counts, findings, verdicts);
            if (g.kind == QLatin1String("beam"))
                audit::AuditBeamWorking(items[i],
                                        where + QStringLiteral(" item %1 (%2)").arg(g.number).arg(g.traits),
                                        counts, findings);
        }
    }
    // A check that gives one verdict for both directions of its relation, or the same verdict for
    // both, does not follow its figures.
    for (const auto& [pattern, seen] : verdicts) {
        for (const auto& [less, set] : seen.bySide)
            if (set.size() > 1)
                findings.push_back({QStringLiteral("verdict"), seen.example.at({less, *set.begin()}),
                                    seen.example.at({less, *set.rbegin()}),
                                    QStringLiteral("one direction of the relation, both verdicts")});
        if (seen.bySide.size() == 2 && seen.bySide.at(true) == seen.bySide.at(false) &&
            seen.bySide.at(true).size() == 1) {
            const QString v = *seen.bySide.at(true).begin();
            findings.push_back({QStringLiteral("verdict"), seen.example.at({true, v}),
                                seen.example.at({false, v}),
                                QStringLiteral("both directions of the relation, one verdict")});
        }
    }

    std::map<QString, int> byCategory;
    QStringList unexplained;
    for (const audit::Finding& f : findings) {
        ++byCategory[f.category];
        unexplained << QStringLiteral("[%1] %2\n    %3\n    %4").arg(f.category, f.where, f.line, f.detail);
    }
    std::cout << "Audit: " << counts.projects << " projects, " << counts.items << " items (";
    for (const auto& [kind, n] : counts.itemsByKind)
        std::cout << n << " " << kind.toStdString() << " ";
    std::cout << "), " << counts.formulas << " formula lines, " << counts.relations << " relations, "
              << counts.verdicts << " verdicts, " << counts.memberFails << " member-fails lines, "
              << counts.ltbRows << " buckling rows, " << counts.bearingFormulas << " bearing formulas in "
              << clock.elapsed() / 1000.0 << " s\n";
    for (const auto& [category, n] : byCategory)
        std::cout << "  findings " << category.toStdString() << ": " << n << "\n";

    EXPECT_GT(counts.formulas, 20 * counts.projects) << "the reports print their working";
    EXPECT_GT(counts.verdicts, 5 * counts.projects) << "the reports state relations with verdicts";
    EXPECT_GT(counts.ltbRows, 0) << "the beams print buckling tables";
    EXPECT_GT(counts.bearingFormulas, 0) << "the beams print bearing working";
    EXPECT_TRUE(unexplained.isEmpty()) << unexplained.size() << " faults:\n"
                                       << qPrintable(unexplained.mid(0, 200).join(QLatin1Char('\n')));
}

ProjectGenerator SampleGenerator()
{
    QFile sampleFile(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
    EXPECT_TRUE(sampleFile.open(QIODevice::ReadOnly));
    return ProjectGenerator(QString::fromLatin1(sampleFile.readAll()),
                            CatalogueSections(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta")));
}

TEST(PrintedAudit, GeneratedProjectsPrintWorkingThatFollowsFromItsFigures)
{
    ProjectGenerator generator = SampleGenerator();
    AuditGeneratedProjects(generator, audit::EnvNumber("VANTROSE_AUDIT_PROJECTS", 16),
                           audit::EnvNumber("VANTROSE_AUDIT_ITEMS", 24),
                           static_cast<std::uint32_t>(audit::EnvNumber("VANTROSE_AUDIT_SEED", 1)));
}

// The stored projects (the shipped sample and every project among the tests' fixtures), each
// printed by the report tool: every item prints each reaction, moment, shear and deflection with
// one figure wherever it stands on its pages.
TEST(PrintedAudit, StoredProjectsPrintEachQuantityWithOneFigure)
{
    QStringList paths{QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7")};
    QDirIterator it(QStringLiteral(VANTROSE_TEST_DATA_DIR), {QStringLiteral("*.vt7")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    std::sort(paths.begin() + 1, paths.end());
    QStringList faults;
    int items = 0;
    for (const QString& path : paths) {
        QProcess run;
        run.start(audit::kReportTool, {path});
        ASSERT_TRUE(run.waitForFinished(600000)) << qPrintable(path);
        const std::vector<audit::AuditedItem> printed =
            audit::SplitReport(QString::fromUtf8(run.readAllStandardOutput()));
        for (const audit::AuditedItem& item : printed) {
            ++items;
            for (const QString& fault :
                 audit::SharedFigureFaults(item.lines) + audit::ReactionFigureFaults(item.lines))
                faults << QStringLiteral("%1, %2: %3").arg(QFileInfo(path).fileName(), item.caption, fault);
        }
        // Each reaction taken by a later item is the giver's value, in the taker's own format.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        for (const QString& fault : audit::TakenReactionFaults(QString::fromLatin1(file.readAll()), printed))
            faults << QStringLiteral("%1: %2").arg(QFileInfo(path).fileName(), fault);
    }
    EXPECT_GT(items, paths.size()) << "the stored projects print their items";
    EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')));
}

// Generated steel beams alone, every line of their sheets within rounding: single, twin and triple
// members in S275 and S355 of every family the catalogue offers a beam (universal beams and columns,
// channels, hot-finished and cold-formed circular, square and rectangular hollow sections), each
// family from its lightest section to its heaviest, and the sections that show particular rules (deep
// universal beams whose webs are slender in S355, a jumbo column); spans with cantilevers, openings,
// splices, padstones and plates, loads acting up and brought forward (the sample's items they are
// copied from). The beams take the sections in turn, so that every section of the list is checked.
// Every formula follows from its printed figures within their rounding, every row of the buckling
// tables too (pb from its printed lambdaLT by Annex B), and every verdict agrees with its printed
// figures. Sized by VANTROSE_BEAM_AUDIT_PROJECTS (5 when not set) of
// VANTROSE_BEAM_AUDIT_ITEMS beams (12), seeded by VANTROSE_AUDIT_SEED (1), with
// VANTROSE_BEAM_AUDIT_PER_FAMILY sections of each family (4).
TEST(BeamSheetAudit, GeneratedBeamSheetsFollowFromTheirFiguresWithinTheirRounding)
{
    const QString dta = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
    const std::map<QString, GeneratedSection> catalogue = CatalogueSections(dta);
    const QStringList families = CatalogueFamilies(dta);
    ASSERT_FALSE(families.isEmpty());
    QStringList sections =
        SpreadOverFamilies(catalogue, families, audit::EnvNumber("VANTROSE_BEAM_AUDIT_PER_FAMILY", 4));
    for (const QString& named :
         {QStringLiteral("203x133x25 UB"), QStringLiteral("457x191x67 UB"), QStringLiteral("610x178x82 UB"),
          QStringLiteral("762x267x134 UB"), QStringLiteral("356x406x393 UC"),
          QStringLiteral("300x100x46 PFC"), QStringLiteral("200x100x6.3 RHS"), QStringLiteral("100x5 SHS")})
        if (!sections.contains(named))
            sections << named;
    // Every family is in the list, under names the catalogue gives.
    for (const QString& family : families)
        EXPECT_TRUE(std::any_of(sections.begin(), sections.end(), [&](const QString& n) {
            return catalogue.count(n) && catalogue.at(n).family == family;
        })) << qPrintable(family);
    const int projects = audit::EnvNumber("VANTROSE_BEAM_AUDIT_PROJECTS", 5);
    const int items = audit::EnvNumber("VANTROSE_BEAM_AUDIT_ITEMS", 12);
    EXPECT_GE(projects * items, sections.size()) << "a run too small to check every section of its list";

    ProjectGenerator generator = SampleGenerator();
    generator.SetUpwardLoads(true);
    generator.SetBeamsOnly(true, sections, true);
    AuditGeneratedProjects(generator, projects, items,
                           static_cast<std::uint32_t>(audit::EnvNumber("VANTROSE_AUDIT_SEED", 1)));
}

} // namespace
} // namespace vt::test
