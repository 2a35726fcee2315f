// Every figure of a steel beam's lines in its line's format, none wider: a table of the lines of a
// beam's pages (the steel check, its buckling table and working, deflection, bearings and masonry,
// web openings), each line's figures with the formats the figure may take: its line's own, and
// where one quantity prints on more than one line of the item's pages the formats of those lines
// (the more exact of them is printed everywhere). A comparison of demand and capacity may print
// more digits on its verdict's line, and only there. Driven over generated projects of steel beams
// of every family the catalogue offers, and over the stored projects.

#include "ProjectGenerator.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <set>
#include <vector>

namespace vt::test
{
namespace
{

const QString kFormatReportTool =
    QStringLiteral(VANTROSE_BINARY_DIR "/tools/vantrose-report/vantrose-report");

// ---- the formats of the beam's pages -------------------------------------------------------------

using Decimals = std::set<int>;
using Format = std::function<Decimals(double)>;

// FloatToStrMag (and a web opening's "half"): 3 decimals below 0.5, 2 below 25, 1 below 100, else
// none.
int MagOf(double x)
{
    const double a = std::fabs(x);
    return a < 0.5 ? 3 : a < 25 ? 2 : a < 100 ? 1 : 0;
}
// DecPlacesForValue: none above 100, 1 above 25, 2 above 0.1, else 3.
int DecOf(double x)
{
    const double a = std::fabs(x);
    return a > 100 ? 0 : a > 25 ? 1 : a > 0.1 ? 2 : 3;
}
// FloatToStrProp: 3 decimals below 1, 2 below 10, 1 below 100, else none (2 for 0).
int PropOf(double x)
{
    const double a = std::fabs(x);
    return a == 0 ? 2 : a < 1 ? 3 : a < 10 ? 2 : a < 100 ? 1 : 0;
}

Format Fixed(int n)
{
    return [n](double) { return Decimals{n}; };
}
// Trimmed to at most n decimals.
Format UpTo(int n)
{
    return [n](double) {
        Decimals d;
        for (int i = 0; i <= n; ++i)
            d.insert(i);
        return d;
    };
}
const Format kMag = [](double x) { return Decimals{MagOf(x)}; };
const Format kDec = [](double x) { return Decimals{DecOf(x)}; };
const Format kProp = [](double x) { return Decimals{PropOf(x)}; };
// The more exact of several formats, each where it applies.
Format AnyOf(std::vector<Format> formats)
{
    return [formats](double x) {
        Decimals d;
        for (const Format& f : formats)
            for (const int n : f(x))
                d.insert(n);
        return d;
    };
}
// The more exact of a format and n decimals (a figure a table prints to n decimals too).
Format AtLeast(int n, Format f)
{
    return [n, f](double x) {
        Decimals d{n};
        for (const int k : f(x))
            d.insert(std::max(n, k));
        return d;
    };
}

struct FieldFormat {
    int group;
    Format format;
    bool comparison = false; // a figure of the line's verdict: it may show the verdict with more
};
struct LineFormat {
    const char* name;
    const char* pattern; // on the plain text of the line, its blanks simplified
    std::vector<FieldFormat> fields;
};

// A reaction of the beam's pages: the load sheet's two decimals, the web check's FloatToStrProp, the
// bearings' DecPlacesForValue, and a shear of the same value (the greatest at a support) in its
// pair's magnitude.
const Format kReaction = AnyOf({Fixed(2), kProp, kDec, kMag});
// The span's greatest moment: the load sheet's magnitude of the pair, the bending check's
// DecPlacesForValue, the buckling working's FloatToStrMag, a segment table's one decimal.
const Format kSpanMoment = AnyOf({kDec, kMag, Fixed(1), Fixed(2), Fixed(3)});

const std::vector<LineFormat>& BeamLineFormats()
{
    static const std::vector<LineFormat> formats{
        {"moment capacity",
         "^Moment capacity, Mc(?: \\(reduced to allow for shear at max B\\.M\\.\\))? .*= ([0-9,.]+) kNm",
         {{1, AtLeast(0, AnyOf({kMag, kDec})), true}}},
        {"moment capacity's working",
         "^Moment capacity, Mc = py\\.Sx(?:, eff)? = (\\d+) x ([0-9,.]+)(?: x \\d)?/1000 = ",
         {{1, Fixed(0)}, {2, kProp}}},
        {"shear capacity of the gross web",
         "^Shear capacity = 0\\.6 py\\.t\\.D = 0\\.6 x (\\d+) x (?:\\d x )?([0-9.]+) x ([0-9.]+)/1000 = "
         "([0-9,.]+) kN",
         {{1, Fixed(0)}, {2, Fixed(1)}, {3, Fixed(1)}, {4, AnyOf({kMag, kDec}), true}}},
        {"shear buckling ratio",
         "^[dD]/t = [0-9.]+/[0-9.]+ = ([0-9.]+) > 63\u03B5 = 63 x ([0-9.]+) = ([0-9.]+):",
         {{1, Fixed(1), true}, {2, Fixed(2)}, {3, Fixed(1), true}}},
        {"shear buckling strength", "^qw = .* = ([0-9.]+) N/mm\u00B2", {{1, Fixed(1)}}},
        {"flange ratio", "Flange: b/T = ([0-9.]+)/([0-9.]+) = ", {{1, Fixed(1)}, {2, Fixed(1)}}},
        {"segment row",
         "^\\d+\\.\\d\\d-\\d+\\.\\d\\d (-?[0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+) ([0-9.]+) "
         "([0-9.]+) "
         "([0-9.]+) ([0-9.]+) ([0-9.]+) (?:OK|FAIL)$",
         {{1, AtLeast(1, kSpanMoment), true},
          {2, AnyOf({Fixed(2), Fixed(3)})},
          {3, AnyOf({Fixed(2), Fixed(3)})},
          {4, AtLeast(2, kMag)},
          {5, AnyOf({Fixed(2), Fixed(3)})},
          {6, AtLeast(2, AnyOf({kMag, kProp}))},
          {7, AtLeast(1, kMag)},
          {8, AtLeast(1, AnyOf({kMag, kDec}))},
          {9, AtLeast(2, kProp)},
          {10, Fixed(1), true}}},
        // (pb also prints in a segment table's row to one decimal.)
        {"bending strength",
         "^Bending strength, pb = ([0-9.]+) N/mm\u00B2$",
         {{1, AnyOf({kMag, AtLeast(1, kMag)})}}},
        {"slenderness factor",
         "^Slenderness factor, v = .* = ([0-9.]+) \\(4\\.3\\.6\\.7\\)$",
         {{1, Fixed(3)}}},
        {"equivalent uniform moment factor",
         "^Equivalent uniform moment factor, mLT = ([0-9.]+) \\(M2 = (-?[0-9.,]+), M3 = (-?[0-9.,]+), M4 = "
         "(-?[0-9.,]+)\\)",
         {{1, AnyOf({kProp, AtLeast(2, kProp)})}, {2, kProp}, {3, kProp}, {4, kProp}}},
        {"equivalent uniform moment",
         "^Equivalent uniform moment = ([0-9.]+) x (-?[0-9.,]+) = (-?[0-9.,]+) kNm$",
         {{1, AnyOf({kProp, AtLeast(2, kProp)})}, {2, kSpanMoment}, {3, kDec}}},
        {"buckling resistance moment",
         "^Buckling resistance moment, Mb = pb\\.[SZ]x(?:,eff)? = ([0-9.]+) x (?:\\d x )?([0-9.,]+)/1000 = "
         "([0-9.,]+) kNm",
         {{1, AtLeast(0, AnyOf({kMag, AtLeast(1, kMag)}))},
          {2, kProp},
          {3, AnyOf({kMag, kDec, AtLeast(1, AnyOf({kMag, kDec}))}), true}}},
        {"cantilever's buckling resistance moment",
         "^Buckling resistance moment, Mb = (?:\\d x )?([0-9.,]+) x ([0-9.]+)/1000 = ([0-9.,]+) kNm \\(pb = "
         "([0-9.]+)\\)",
         {{1, kProp}, {2, UpTo(3)}, {3, AnyOf({kMag, kDec}), true}, {4, UpTo(3)}}},
        {"deflection",
         "^(?:LL|TL) deflection.* = (-?[0-9.,]+) x 1e8/\\((?:\\d x )?205,000 x ([0-9,.]+)\\) = (-?[0-9.,]+) "
         "mm",
         {{2, Fixed(0)}, {3, Fixed(1), true}}},
        {"factored reaction on a bearing",
         "^Factored reaction = 1\\.4 x (-?[0-9.]+) \\+ 1\\.6 x (-?[0-9.]+) = (-?[0-9.,]+) kN",
         {{1, Fixed(2)}, {2, Fixed(2)}, {3, kReaction}}},
        {"stress under a bearing",
         "^Factored stress under (?:padstone|plate) = (-?[0-9.,]+) x 1000/\\((\\d+) x (\\d+)\\) = ([0-9.]+) "
         "N/mm\u00B2",
         {{1, AnyOf({kDec, kReaction})}, {4, Fixed(2), true}}},
        {"bending stress in a plate",
         "^Factored bending stress in plate = ([0-9.]+) x ([0-9.,]+) x \\(([0-9.,]+)/2\\)/\\((\\d+) x "
         "(\\d+)/6\\) = "
         "([0-9.,]+) N/mm\u00B2",
         {{1, Fixed(2)}, {2, kProp}, {3, kProp}, {6, kProp}}},
        {"masonry strength",
         "^Local design strength \\(factored\\) = ([0-9.]+)(?: x [0-9.]+)?/[0-9.]+ = ([0-9.]+) ?N/mm\u00B2",
         {{1, UpTo(3)}, {2, Fixed(2)}}},
        {"additional load",
         "^Factored additional load = (-?[0-9.,]+) x 1\\.4 \\+ (-?[0-9.,]+) x 1\\.6 = (-?[0-9.]+) kN",
         {{1, kProp}, {2, kProp}, {3, Fixed(2)}}},
        {"total load on a bearing",
         "^Total factored load on bearing = (-?[0-9.]+) \\+ (-?[0-9.]+) = (-?[0-9.,]+) kN",
         {{1, kReaction}, {2, Fixed(2)}, {3, kDec}}},
        {"stiff bearing length", "stiff bearing length, b1 .*= ([0-9.]+) mm", {{1, UpTo(1)}}},
        {"opening's moment and shear",
         "^Moment at end of opening nearest R\\d = ([0-9.]+) kNm(?: hogging)? Shear = ([0-9.]+) kN",
         {{1,
           AnyOf({kDec, kMag, AtLeast(0, [](double x) { return Decimals{std::max(DecOf(x), MagOf(x))}; })})},
          {2, kDec}}},
        {"Vierendeel moment",
         "^Vierendeel moment = ([0-9.]+) x (\\d+)/1000 = ([0-9.]+) kNm$",
         {{1, kDec}, {3, kDec}}},
        {"tee axial force",
         "^Axial force, T0, in upper and lower sections = ([0-9.]+) x 1000/([0-9.]+) = ([0-9.,]+) kN",
         {{1, [](double x) { return Decimals{std::max(DecOf(x), MagOf(x))}; }}, {2, UpTo(1)}, {3, kDec}}},
    };
    return formats;
}

int DecimalsOf(const QString& figure)
{
    const qsizetype dot = figure.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : int(figure.size() - dot - 1);
}

// The lines of one item's pages whose figures are not in their line's format: wider (or narrower)
// than every format the figure may take; a comparison's figure on its verdict's line may take up to
// six more digits (the digits that show the verdict), and only there.
QStringList BeamFormatFaults(const QStringList& lines, int& figures)
{
    QStringList faults;
    std::vector<QRegularExpression> patterns;
    for (const LineFormat& f : BeamLineFormats())
        patterns.emplace_back(QString::fromUtf8(f.pattern));
    static const QRegularExpression verdict(QStringLiteral("\\b(?:OK|FAIL)\\b|the same to the last digit"));
    for (const QString& raw : lines) {
        const QString line = raw.simplified();
        for (std::size_t k = 0; k < patterns.size(); ++k) {
            const QRegularExpressionMatch m = patterns[k].match(line);
            if (!m.hasMatch())
                continue;
            const LineFormat& f = BeamLineFormats()[k];
            for (const FieldFormat& field : f.fields) {
                const QString figure = m.captured(field.group);
                if (figure.isEmpty())
                    continue;
                ++figures;
                const double value = QString(figure).remove(QLatin1Char(',')).toDouble();
                const Decimals allowed = field.format(value);
                const int printed = DecimalsOf(figure);
                if (allowed.count(printed))
                    continue;
                const int widest = *allowed.rbegin();
                if (field.comparison && verdict.match(line).hasMatch() && printed > widest &&
                    printed <= widest + 6)
                    continue;
                QStringList names;
                for (const int n : allowed)
                    names << QString::number(n);
                faults << QStringLiteral("%1: \"%2\" with %3 decimals, its format %4: %5")
                              .arg(QString::fromUtf8(f.name), figure)
                              .arg(printed)
                              .arg(names.join(QLatin1Char('/')), line);
            }
        }
    }
    return faults;
}

struct PrintedItem {
    QString caption;
    QStringList lines;
};

// The report tool's text of a project, item by item; a steel beam's pages up to its splice's sheet.
// (A damaged project is printed as far as it reads; the tool's exit status says so.)
std::vector<PrintedItem> PrintedBeams(const QString& path, QString& problem)
{
    QProcess run;
    run.start(kFormatReportTool, {path});
    if (!run.waitForFinished(600000)) {
        problem = QStringLiteral("the report tool did not finish ") + path;
        return {};
    }
    std::vector<PrintedItem> items;
    static const QRegularExpression head(QStringLiteral("^=== Item (\\d+): (.*)$"));
    for (const QString& l : QString::fromUtf8(run.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (const QRegularExpressionMatch m = head.match(l); m.hasMatch())
            items.push_back({m.captured(2), {}});
        else if (!items.empty())
            items.back().lines << l;
    }
    std::vector<PrintedItem> beams;
    for (PrintedItem& item : items) {
        if (!item.lines.join(QLatin1Char('\n')).contains(QLatin1String("Beam calculation to BS5950-1:2000")))
            continue;
        const auto splice = std::find_if(item.lines.begin(), item.lines.end(), [](const QString& l) {
            return l.startsWith(QLatin1String("End plate splice calculation")) ||
                   l.startsWith(QLatin1String("Flange plate splice calculation"));
        });
        item.lines.erase(splice, item.lines.end());
        beams.push_back(item);
    }
    return beams;
}

int EnvCount(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// The table reads what it is meant to: each line kind's figures, in and out of format, by hand.
TEST(BeamFormatAudit, TheTableTellsAFigureInItsFormatFromOneWider)
{
    const struct {
        const char* line;
        int faults;
    } cases[] = {
        {"Moment capacity, Mc = py.Sx = 275 x 258/1000 = 70.9 kNm OK", 0},
        // Sx to two decimals (the section's figure asked more digits of it).
        {"Moment capacity, Mc = py.Sx = 275 x 257.73/1000 = 70.9 kNm OK", 1},
        // The capacity to the digit that shows it above a demand printed as 70.9 on its own line.
        {"Moment capacity, Mc = py.Sx = 275 x 258/1000 = 70.94 kNm OK", 0},
        {" 0.00-2.00 52.1 0.88 0.93 64.47 1.00 52.78 231.2 59.6 0.69 85.8 OK", 0},
        // u and v to four decimals (the row once carried the digits its lambdaLT asked).
        {" 0.00-2.00 52.1 0.8720 0.9335 64.47 1.00 52.78 231.2 59.6 0.69 85.8 OK", 2},
        {"Equivalent uniform moment factor, mLT = 0.991 (M2 = 56.7, M3 = 57.8, M4 = 55.6)", 0},
        {"Equivalent uniform moment factor, mLT = 0.991 (M2 = 56.66, M3 = 57.83, M4 = 55.62)", 3},
        {"Factored stress under plate = 95.30 x 1000/(650 x 215) = 0.68 N/mm\u00B2 OK", 0},
        // A stress to three decimals (the digits a result once asked of it) on a line with no verdict.
        {"Factored bending stress in plate = 0.682 x 222 x (222/2)/(20 x 20/6) = 252 N/mm\u00B2", 1},
        {"Factored bending stress in plate = 0.68 x 222 x (222/2)/(20 x 20/6) = 252 N/mm\u00B2", 0},
        {"LL deflection = 50.6 x 1e8/(205,000 x 2,340) = 10.6 mm (L/569) <= L/360 = 16.7 mm OK", 0},
        {"LL deflection = 50.63 x 1e8/(205,000 x 2,340.2) = 10.6 mm (L/569) <= L/360 = 16.7 mm OK", 1},
        {"Moment at end of opening nearest R1 = 185 kNm Shear = 32.8 kN", 0},
        {"Moment at end of opening nearest R1 = 184.5 kNm Shear = 32.80 kN", 2},
    };
    for (const auto& c : cases) {
        int figures = 0;
        const QStringList faults = BeamFormatFaults({QString::fromUtf8(c.line)}, figures);
        EXPECT_EQ(faults.size(), c.faults) << c.line << "\n" << qPrintable(faults.join(QLatin1Char('\n')));
        EXPECT_GT(figures, 0) << c.line;
    }
}

// Generated steel beams of every family the catalogue offers a beam (each family from its lightest
// section to its heaviest), single, twin and triple members, S275 and S355, with cantilevers,
// openings, bearings and loads acting up; and every stored project. Sized by
// VANTROSE_BEAM_FORMAT_PROJECTS (3 when not set) of VANTROSE_BEAM_FORMAT_ITEMS beams (12), with
// VANTROSE_BEAM_FORMAT_PER_FAMILY sections of each family (3), seeded by VANTROSE_AUDIT_SEED (1).
TEST(BeamFormatAudit, EveryFigureOfABeamsLinesIsInItsLinesFormat)
{
    const QString dta = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
    const std::map<QString, GeneratedSection> catalogue = CatalogueSections(dta);
    const QStringList families = CatalogueFamilies(dta);
    ASSERT_FALSE(families.isEmpty());
    const QStringList sections =
        SpreadOverFamilies(catalogue, families, EnvCount("VANTROSE_BEAM_FORMAT_PER_FAMILY", 3));
    QFile sampleFile(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
    ASSERT_TRUE(sampleFile.open(QIODevice::ReadOnly));
    ProjectGenerator generator(QString::fromLatin1(sampleFile.readAll()), catalogue);
    generator.SetUpwardLoads(true);
    generator.SetBeamsOnly(true, sections, true);
    ASSERT_EQ(generator.Problem(), QString());

    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QStringList paths;
    const int projects = EnvCount("VANTROSE_BEAM_FORMAT_PROJECTS", 3);
    const int items = EnvCount("VANTROSE_BEAM_FORMAT_ITEMS", 12);
    const auto seed = static_cast<std::uint32_t>(EnvCount("VANTROSE_AUDIT_SEED", 1));
    for (int p = 1; p <= projects; ++p) {
        const GeneratedProject project = generator.Make(seed, p, items);
        const QString path = tmp.path() + QStringLiteral("/format-%1.vt7").arg(p);
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(project.text.toLatin1());
        paths << path;
    }
    paths << QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7");
    QDirIterator it(QStringLiteral(VANTROSE_TEST_DATA_DIR), {QStringLiteral("*.vt7")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();

    QStringList faults;
    int beams = 0, figures = 0;
    for (const QString& path : paths) {
        QString problem;
        const std::vector<PrintedItem> printed = PrintedBeams(path, problem);
        EXPECT_TRUE(problem.isEmpty()) << qPrintable(problem);
        for (const PrintedItem& item : printed) {
            ++beams;
            for (const QString& fault : BeamFormatFaults(item.lines, figures))
                faults << QStringLiteral("%1, %2: %3").arg(QFileInfo(path).fileName(), item.caption, fault);
        }
    }
    std::cout << "Beam formats: " << beams << " steel beams, " << figures << " figures\n";
    EXPECT_GT(beams, projects * items / 2) << "the projects print their beams";
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << qPrintable(faults.mid(0, 100).join(QLatin1Char('\n')));
}

} // namespace
} // namespace vt::test
