// The printed working of beams, splices and columns at the edge of each verdict, as a checker steps
// the loads through it: for each kind of steel beam (restrained, unrestrained with the full buckling
// working, restrained at its third points, two members in high shear, a slender web, a slender
// hollow section in high shear, a cantilever, a deflection limit of L/500, web openings), each kind
// of beam splice (end plate, flange plates) and each kind of column (axially loaded, with moments
// about both axes, semi-compact in bending), the loads are scaled until a verdict changes and the
// load at its edge is found by bisection; either side of the edge every printed formula's figures
// give its printed result to its last digit, every relation a line states is true of its figures,
// every verdict follows from the figures printed for it (its relation, or the demand printed above
// its capacity), and every bolt-row table's rows give their moments and add up to their totals.
// A steel beam's own edges are read, line by line, a ten-thousandth and a millionth of the load
// either side of the edge, where demand and capacity must read apart; a splice's and a column's
// edges are read there too, where demand and capacity alike to the last digit say their side.
//
// The beams are the sample's items (Sample.vt7) with their keys changed, read and recalculated in
// this process as the program opens a project.

#include "PrintedFormula.h"
#include "ProgramMessages.h"
#include "ProjectGenerator.h"
#include "SpliceSheetFaults.h"

#include "core/MainLink.h"
#include "core/NumberLocale.h"
#include "core/PlainText.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/ReadProject.h"
#include "fakes/RecordingPrompts.h"
#include "fakes/SavedSettings.h"
#include "platform/Cp1252.h"
#include "printing/ProjectPrint.h"
#include "project/ItemList.h"
#include "project/SteelCatalogue.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <set>

namespace vt::test
{
namespace
{
namespace edge
{

// A load of a generated beam: its type letters ("UD", "UL", "PD", "PL"), name, value and positions.
struct Load {
    const char* type;
    const char* name;
    double value;
    QString from, thru;
};

// A figure as the project file gives it: enough digits to place a load within a hundred-thousandth.
QString Figure(double v)
{
    return QString::number(v, 'g', 12);
}

// The loads section of a beam block replaced by the own weight and `loads`.
void SetLoads(QStringList& block, const std::vector<Load>& loads)
{
    QStringList lines{QStringLiteral("{*** LOADS ***}")};
    int k = 0;
    for (const Load& l : loads) {
        ++k;
        lines << QString()
              << QStringLiteral("ld%1").arg(k) + QString::fromLatin1(l.type) + QStringLiteral(" [new load]")
              << QStringLiteral("ld%1de [load desc]=").arg(k) + QString::fromLatin1(l.name)
              << QStringLiteral("ld%1w1 [load]=").arg(k) + Figure(l.value);
        if (!l.from.isNull())
            lines << QStringLiteral("ld%1x1 [start pos]=").arg(k) + l.from;
        if (!l.thru.isNull())
            lines << QStringLiteral("ld%1x2 [end pos]=").arg(k) + l.thru;
    }
    lines << QString();
    ReplaceRun(block, QStringLiteral("{*** LOADS ***}"), QStringLiteral("lg ["), lines);
    SetKeyValue(block, QStringLiteral("lg ["), QString()); // no own weight added: the loads are all
}

// One kind of beam: the sample's item it is made from and how its block is changed for the load
// factor f.
struct Kind {
    const char* name;
    int from;
    std::function<void(QStringList&, double)> make;
    int printOptions = 0;         // the sheets printed (0: the beam's calculation, and its splice's)
    const char* header = nullptr; // the item's header line (null: a beam's, or a column's)
};

void Section(QStringList& b, const char* section, bool s355, int members = 1)
{
    SetKeyValue(b, QStringLiteral("bn ["), QString::fromLatin1(section));
    SetKeyValue(b, QStringLiteral("bg ["), s355 ? QStringLiteral("50") : QStringLiteral("43"));
    if (members > 1)
        ReplaceRun(b, QStringLiteral("b1 ["), QStringLiteral("bmsn"),
                   {members == 2 ? QStringLiteral("b2 [twin section beam]")
                                 : QStringLiteral("b3 [triple section beam]")});
}

// The flange-plate splice of the sample's stand-alone item 15 in place of item 16's end plates.
void FlangePlateSplice(QStringList& b)
{
    ReplaceRun(b, QStringLiteral("ct [Type]"), QStringLiteral("{load notes}"),
               {QStringLiteral("ct [Type]=Flange plate"), QStringLiteral("cx1 [Splice position]=2.500"),
                QStringLiteral("cx2 [Splice position]=5.500"), QStringLiteral("cbg [Bolt grade]=8.8"),
                QStringLiteral("cfl [FP length]=400"), QStringLiteral("cfb [FP width]=170"),
                QStringLiteral("cft [FP thick]=15"), QStringLiteral("cnf [Bolt pairs]=3"),
                QStringLiteral("cdf [Bolt diam]=20"), QStringLiteral("cof [Bolt 1 spacing]=80"),
                QStringLiteral("cvf [Bolt Lpitch]=60"), QStringLiteral("chf [Bolt Hpitch]=100"),
                QStringLiteral("cwb [Web plate wid]=260"), QStringLiteral("cwh [Web plate ht]=260"),
                QStringLiteral("cwt [Web plate thk]=8"), QStringLiteral("cnw [Web bolt pairs]=3"),
                QStringLiteral("cdw [Web bolt diam]=20"), QStringLiteral("cvw [Web bolt VPitch]=90"),
                QStringLiteral("chw [Web bolt Hpitch]=110")});
}

// A load of a generated column: its position ("A", "1" to "4"), dead and live values (kN) and
// offset (mm).
struct ColumnLoad {
    const char* at;
    double dead, live;
    int offset;
};

// The loads section of a column block replaced by `loads` (each a dead and a live load), and its
// section checked as named.
void SetColumn(QStringList& block, const char* section, bool s355, double length,
               const std::vector<ColumnLoad>& loads)
{
    QStringList lines{QStringLiteral("{*** LOADS ***}")};
    int k = 0;
    for (const ColumnLoad& l : loads)
        for (const bool live : {false, true}) {
            const QString at = QString::fromLatin1(l.at);
            ++k;
            lines << QString() << QStringLiteral("{Load %1}").arg(k)
                  << QStringLiteral("aln [load name]=Load %1").arg(k)
                  << (live ? QStringLiteral("all [live]=") : QStringLiteral("ald [dead]=")) +
                         Figure(live ? l.live : l.dead)
                  << QStringLiteral("alo [offset]=") +
                         (at == QLatin1String("A") ? QString() : QString::number(l.offset))
                  << QStringLiteral("alp [position]=") + at;
        }
    lines << QString();
    ReplaceRun(block, QStringLiteral("{*** LOADS ***}"), QStringLiteral("alb"), lines);
    SetKeyValue(block, QStringLiteral("alb"), QString::number(length, 'f', 3));
    SetKeyValue(block, QStringLiteral("ag "), s355 ? QStringLiteral("50") : QStringLiteral("43"));
    SetKeyValue(block, QStringLiteral("ao "), QStringLiteral("0"));
    block.insert(block.indexOf(QStringLiteral("ap [printops]=64")),
                 QStringLiteral("an [user size]=") + QString::fromLatin1(section));
}

const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds{
        {"restrained 457x191x67 UB, 7 m", 4,
         [](QStringList& b, double f) {
             SetLoads(b, {{"UD", "Dead", 12 * f, {}, {}}, {"UL", "Live", 8 * f, {}, {}}});
         }},
        {"deflection limit L/500, 406x178x60 UB S355, 8 m", 4,
         [](QStringList& b, double f) {
             Section(b, "406x178x60 UB", true);
             SetKeyValue(b, QStringLiteral("L: ["), QStringLiteral("8.000"));
             SetKeyValue(b, QStringLiteral("bl ["), QStringLiteral("L/500"));
             SetLoads(b, {{"UD", "Dead", 4, {}, {}}, {"UL", "Live", 6 * f, {}, {}}});
         }},
        {"unrestrained 305x165x40 UB S355, full buckling working, 6 m", 4,
         [](QStringList& b, double f) {
             Section(b, "305x165x40 UB", true);
             SetKeyValue(b, QStringLiteral("L: ["), QStringLiteral("6.000"));
             SetKeyValue(b, QStringLiteral("bpb ["), QStringLiteral("Y"));
             ReplaceKeyLines(b, QStringLiteral("bi"), {QStringLiteral("bi0[unrestrained]")});
             SetLoads(b, {{"UD", "Dead", 6 * f, {}, {}}, {"UL", "Live", 4 * f, {}, {}}});
         }},
        {"254x146x31 UB restrained at its third points, 6 m", 4,
         [](QStringList& b, double f) {
             Section(b, "254x146x31 UB", false);
             SetKeyValue(b, QStringLiteral("L: ["), QStringLiteral("6.000"));
             ReplaceKeyLines(b, QStringLiteral("bi"),
                             {QStringLiteral("bi1[restraint 1]=2"), QStringLiteral("bi2[restraint 2]=4")});
             SetLoads(b, {{"UD", "Dead", 5 * f, {}, {}},
                          {"UL", "Live", 4 * f, {}, {}},
                          {"PD", "Point", 10 * f, QStringLiteral("1.5"), {}}});
         }},
        {"2No 203x133x25 UB S355 in high shear, 1.2 m", 4,
         [](QStringList& b, double f) {
             Section(b, "203x133x25 UB", true, 2);
             SetKeyValue(b, QStringLiteral("L: ["), QStringLiteral("1.200"));
             SetLoads(b, {{"PD", "Near R1", 200 * f, QStringLiteral("0.3"), {}},
                          {"PL", "Near R1", 100 * f, QStringLiteral("0.3"), {}}});
         }},
        {"610x178x82 UB S355, slender web, 5 m", 4,
         [](QStringList& b, double f) {
             Section(b, "610x178x82 UB", true);
             SetKeyValue(b, QStringLiteral("L: ["), QStringLiteral("5.000"));
             SetLoads(
                 b, {{"UD", "Dead", 40 * f, {}, {}}, {"PD", "Near R1", 150 * f, QStringLiteral("0.25"), {}}});
         }},
        {"300x200x5 RHS S355 in high shear, 1.5 m", 4,
         [](QStringList& b, double f) {
             Section(b, "300x200x5 RHS", true);
             SetKeyValue(b, QStringLiteral("L: ["), QStringLiteral("1.500"));
             SetLoads(b, {{"PD", "Near R1", 150 * f, QStringLiteral("0.4"), {}},
                          {"PL", "Near R1", 90 * f, QStringLiteral("0.4"), {}}});
         }},
        {"305x165x40 UB with a 2 m cantilever, 5 m", 4,
         [](QStringList& b, double f) {
             Section(b, "305x165x40 UB", false);
             SetKeyValue(b, QStringLiteral("L: ["), QStringLiteral("5.000"));
             ReplaceKeyLines(b, QStringLiteral("bi"), {QStringLiteral("bi0[unrestrained]")});
             SetLoads(b, {{"UD", "Dead", 3, QStringLiteral("0"), QStringLiteral("7")},
                          {"PD", "Tip", 8 * f, QStringLiteral("7"), {}},
                          {"PL", "Tip", 6 * f, QStringLiteral("7"), {}}});
         }},
        // A short cantilever: its effective length 2.5 x 1.235 = 3.0875 m beside its slenderness.
        {"200x100x6.3 RHS S355 with a 1.235 m cantilever, 4 m", 4,
         [](QStringList& b, double f) {
             Section(b, "200x100x6.3 RHS", true);
             SetKeyValue(b, QStringLiteral("L: ["), QStringLiteral("4.000"));
             SetLoads(b, {{"UD", "Dead", 2, QStringLiteral("0"), QStringLiteral("5.235")},
                          {"PD", "Tip", 20 * f, QStringLiteral("5.235"), {}},
                          {"PL", "Tip", 10 * f, QStringLiteral("5.235"), {}}});
         }},
        // The sample's beam with web openings (400 x 180 at 2.5 m, 500 x 250 at 5.6 m, centred), its
        // openings sheet printed too: the Vierendeel, tee shear and tee axial verdicts of each
        // opening.
        {"406x178x60 UB with web openings, 7 m", 11,
         [](QStringList& b, double f) {
             SetLoads(b, {{"UD", "Dead", 12 * f, {}, {}}, {"UL", "Live", 10 * f, {}, {}}});
         },
         4 | 16},
        {"406x178x60 UB spliced with end plates, 8 m", 16,
         [](QStringList& b, double f) {
             SetLoads(b, {{"UD", "Roof dead", 7.6 * f, {}, {}}, {"UL", "Roof live", 5 * f, {}, {}}});
         }},
        {"406x178x60 UB spliced with flange plates, 8 m", 16,
         [](QStringList& b, double f) {
             FlangePlateSplice(b);
             SetLoads(b, {{"UD", "Roof dead", 7.6 * f, {}, {}}, {"UL", "Roof live", 5 * f, {}, {}}});
         }},
        // Columns (the sample's item 7): axially loaded (its compression resistance against the
        // load), with beam reactions on a major and a minor face (the summary of stress ratios), and
        // a section semi-compact in bending (the effective modulus and the squash load).
        {"axially loaded 203x203x46 UC, 4 m", 7,
         [](QStringList& b, double f) {
             SetColumn(b, "203x203x46 UC", false, 4.0, {{"A", 300 * f, 150 * f, 0}});
         }},
        {"152x152x30 UC S355 with reactions on two faces, 3.6 m", 7,
         [](QStringList& b, double f) {
             SetColumn(b, "152x152x30 UC", true, 3.6,
                       {{"A", 150 * f, 90 * f, 0}, {"1", 30 * f, 15 * f, 100}, {"3", 12 * f, 6 * f, 100}});
         }},
        {"semi-compact 152x152x23 UC with a major-axis reaction, 2.5 m", 7,
         [](QStringList& b, double f) {
             SetColumn(b, "152x152x23 UC", false, 2.5,
                       {{"A", 100 * f, 50 * f, 0}, {"1", 20 * f, 10 * f, 100}});
         }},
    };
    return kinds;
}

// The load factors the loads are first stepped through; the edges between them are then found by
// bisection to within kEdge of the factor.
std::vector<double> Steps()
{
    std::vector<double> f;
    for (double v = 0.125; v <= 48; v *= 1.8)
        f.push_back(v);
    return f;
}
// The bracket of an edge is narrowed to kEdge of the factor; the reports audited are those kSide
// of the factor either side of it (a few hundredths of a unit of a figure printed to four
// significant digits): near enough for the one-more-digit rule to tell demand from capacity, not so
// near that no number of digits would.
constexpr double kEdge = 1e-4;
constexpr double kSide = 3e-4;
// A steel beam's own verdicts (the kinds not spliced) are read nearer their edge, each side of it
// line by line: a ten-thousandth and a millionth of the load away (the bracket narrowed to a tenth
// of the nearer), where demand and capacity take up to six more digits to read apart.
constexpr double kBeamSides[] = {1e-4, 1e-6};
constexpr double kBeamEdge = 1e-7;

// A verdict of a report: the line's pattern (its numbers as "#") and which of the lines of that
// pattern it is.
using VerdictKey = std::pair<QString, int>;

// The verdicts of a report by key, with the index of their line.
// `anySign`: a relation's sign and a note after it are part of no verdict's pattern (a column's
// "Pc = ... kN >= Fc = ... kN OK" is the same check as "... < Fc = ... kN FAIL").
std::map<VerdictKey, std::pair<QString, int>> VerdictLines(const QStringList& lines, bool anySign = false)
{
    std::map<VerdictKey, std::pair<QString, int>> out;
    std::map<QString, int> seen;
    static const QRegularExpression verdict(QStringLiteral("\\b(OK|FAIL)\\b"));
    static const QRegularExpression number(QStringLiteral("-?\\d[\\d,]*(?:\\.\\d+)?"));
    for (int i = 0; i < lines.size(); ++i) {
        const QString& l = lines[i];
        QStringList v;
        for (auto it = verdict.globalMatch(l); it.hasNext();)
            v << it.next().captured(1);
        if (v.isEmpty())
            continue;
        QString pattern = l.simplified();
        // A verdict is the same verdict where its line says that demand and capacity read the same.
        static const QRegularExpression tie(
            QStringLiteral(" \\(the same to the last digit printed; [^)]*\\)"));
        pattern.remove(tie);
        pattern.replace(number, QStringLiteral("#"));
        pattern.replace(verdict, QStringLiteral("V"));
        if (anySign) {
            static const QRegularExpression sign(QStringLiteral("\\s*(<=|>=|<|>|,)\\s"));
            static const QRegularExpression note(
                QStringLiteral(" \\(the same to the last digit printed;[^)]*\\)"));
            pattern.replace(note, QString());
            pattern.replace(sign, QStringLiteral(" ? "));
        }
        out[{pattern, seen[pattern]++}] = {v.join(QLatin1Char(' ')), i};
    }
    return out;
}

std::map<VerdictKey, QString> Verdicts(const QStringList& lines, bool anySign = false)
{
    std::map<VerdictKey, QString> out;
    for (const auto& [key, verdict] : VerdictLines(lines, anySign))
        out[key] = verdict.first;
    return out;
}

// A capacity printed with its verdict and the demand printed above it (within `within` lines):
// the verdict is OK when the capacity as printed is at least the demand as printed (`equal`: only
// when they read the same, the design moment a splice's rows carry in full). `demandBelow`: the
// verdict's line holds the demand, and the capacity it is checked against is the one marked as
// governing above it (a flange-plate splice's load on its outermost web bolts).
struct DemandRule {
    const char* capacity; // the capacity's figure (or the demand's, demandBelow) and the verdict
    const char* demand;   // the demand's figure (or the capacity's, demandBelow)
    int within;
    bool equal = false;
    bool demandBelow = false;
};
// (A capacity's line may say, before its verdict, that it reads the same as the demand to the last
// digit printed and which side the verdict takes.)
const DemandRule kDemandRules[] = {
    {"^Shear capacity.* = ([0-9,.]+) kN(?: \\(the same to the last digit printed; [^)]*\\))? (OK|FAIL)(?: "
     "\\[.*\\])?$",
     "^(?:Maximum S\\.F\\.|Check splice with SF|Shear on upper and lower sections) = (-?[0-9,.]+) kN", 12},
    // A web opening: each tee's axial capacity against the axial force in it, the Vierendeel
    // capacity against the Vierendeel moment.
    {"^(?:Axial capacities:\\s+)?(?:Upper|Lower) section, Fy[tb] = .* = ([0-9,.]+) kN (OK|FAIL)",
     "^Axial force, T0, in upper and lower sections = .* = ([0-9,.]+) kN", 4},
    {"^Vierendeel (?:moment )?capacity, Mv = .* = ([0-9,.]+) kNm (OK|FAIL)",
     "^Vierendeel moment = .* = ([0-9,.]+) kNm", 12},
    {"^Moment capacity, Mc.* = ([0-9,.]+) kNm(?: \\(the same to the last digit printed; [^)]*\\))? "
     "(OK|FAIL)$",
     "^(?:Maximum B\\.M\\.|Root moment) = (-?[0-9,.]+) kNm", 16},
    {"^Buckling resistance moment, Mb = .* = ([0-9,.]+) kNm(?: \\(pb = [0-9.]+\\))?(?: \\(the same to the "
     "last digit printed; [^)]*\\))? (OK|FAIL)$",
     "^Equivalent uniform moment = (?:.* = )?(-?[0-9,.]+) kNm", 3},
    // (A splice's verdict may be followed by the words that show it where its figures printed apart
    // would not: "(capacity 93.23 kNm >= demand 93.22 kNm)", VerdictWords.)
    {"^Totals\\s+[0-9,.]+ kN\\s+([0-9,.]+) kNm (OK|FAIL)", "^Splice 1: Design moment:\\s+([0-9,.]+) kNm", 40,
     true},
    {"^Totals\\s+[0-9,.]+ kN\\s+[0-9,.]+ kNm (?:OK|FAIL)(?: \\(capacity [^)]*\\))?\\s+([0-9,.]+) kN "
     "(OK|FAIL)(?: \\(capacity [^)]*\\))?$",
     "^Splice 1: Design moment:\\s+[0-9,.]+ kNm\\s+Design SF:\\s+(-?[0-9,.]+) kN", 40},
    // The flange-plate splice: its flange and plate capacities against the flange force, its plate
    // block shear against the flange force or the shear, its moment capacity against the design
    // moment, its web bolts' load against the governing bolt capacity.
    {"^(?:Axial capacities:\\s+)?(?:Plate|Plate net|Beam flange|Beam flange net): .* = ([0-9,.]+) "
     "kN\\s*(?:←\\s*)?"
     "(OK|FAIL)(?: \\(capacity [^)]*\\))?$",
     "^Axial force in beam flanges = .* = ([0-9,.]+) kN", 8},
    {"^Plate block shear: .* = ([0-9,.]+) kN (OK|FAIL)",
     "^(?:Axial force in beam flanges = .* = |Check splice with SF = )([0-9,.]+) kN", 24},
    {"^Splice moment capacity = ([0-9,.]+) kNm \\([^)]*\\) (OK|FAIL)(?: \\(capacity [^)]*\\))?$",
     "^Design splices for a B\\.M\\. of (-?[0-9,.]+) kNm", 80},
    {"^Load on outermost bolts = .* = ([0-9,.]+) kN (OK|FAIL)(?: \\(capacity [^)]*\\))?$",
     " = ([0-9,.]+) kN\\s*(?:\\(.*\\))?\\s*←", 10, false, true},
};
// A row of a buckling segment table: its maximum moment against the buckling resistance over its
// equivalent uniform moment factor, both in the row.
const char* const kSegmentRow =
    "^(\\d+\\.\\d+-\\d+\\.\\d+)\\s+(-?[0-9.]+)\\s+(?:[-0-9.]+\\s+){8}([0-9.]+)\\s+(OK|FAIL)$";

struct Finding {
    QString where, line, detail;
};

// The figures of a formula give its printed result within their rounding: each figure anywhere
// within half a unit of its last digit reaches the result to within half a unit of its last digit
// (and a millionth of the result for the float arithmetic behind it).
bool GivesItsResult(const PrintedFormula& f)
{
    return f.readable && std::fabs(f.value - f.resultValue()) <=
                             f.allowance() * (1 + 1e-6) + 1e-6 * std::fabs(f.resultValue());
}

// Whether a verdict follows from the demand and capacity printed for it: OK where the capacity reads
// above the demand, FAIL where below; where they read the same, the line's tie note says which side
// it takes and the verdict agrees. `strict`: a steel beam's own verdict read a little way from its
// edge, where demand and capacity differ by many single-precision steps: they read apart (up to six
// more digits tell them apart), with no tie note; with `tiesTold`, or, where no digits of the capacity
// tell it from a demand printed on a line of its own, reading the same with the note that says which
// side the verdict takes. Otherwise equal figures pass.
// `tiePasses`: the side the line's note says the verdict takes, where it has one.
bool VerdictFollows(double demand, double capacity, bool ok, std::optional<bool> tiePasses, bool equal,
                    bool strict, bool tiesTold)
{
    if (strict && tiesTold && tiePasses)
        return capacity == demand && ok == *tiePasses;
    if (strict)
        return !tiePasses && capacity != demand && ok == (capacity > demand);
    if (tiePasses)
        return capacity == demand && ok == *tiePasses;
    return equal ? ok == (capacity == demand) : ok == (capacity >= demand);
}

// The words a verdict's line ends with where its demand and capacity read the same to the last digit
// printed, saying which side it takes; the line without them, and which side, when they are there.
const QString kTieNote = QStringLiteral(" (the same to the last digit printed; the demand is ");
QString WithoutTieNote(const QString& line, std::optional<bool>& passes)
{
    passes.reset();
    const qsizetype at = line.indexOf(kTieNote);
    if (at < 0)
        return line;
    passes = line.mid(at).contains(QLatin1String("so it passes"));
    const qsizetype close = line.indexOf(QLatin1Char(')'), at);
    return (line.left(at) + (close < 0 ? QString() : line.mid(close + 1))).simplified();
}

// The note after the `ordinal`-th verdict (OK or FAIL, counted from 0) of a line: whether it says
// the verdict passes; nothing where no note follows that verdict.
std::optional<bool> TieAfterVerdict(const QString& line, int ordinal)
{
    static const QRegularExpression verdict(QStringLiteral("\\b(OK|FAIL)\\b"));
    int k = 0;
    for (auto it = verdict.globalMatch(line); it.hasNext(); ++k) {
        const QRegularExpressionMatch m = it.next();
        if (k != ordinal)
            continue;
        if (!line.mid(m.capturedEnd()).startsWith(kTieNote))
            return std::nullopt;
        const QString rest = line.mid(m.capturedEnd());
        return rest.left(rest.indexOf(QLatin1Char(')')) + 1).contains(QLatin1String("so it passes"));
    }
    return std::nullopt;
}

// Every fault of one report's printed working.
// The indices of the lines whose verdict was judged are added to `judged`. `strict`: the report is of a
// steel beam's own verdicts, read nearer their edge; `tiesTold`: where the figures cannot read apart,
// the tie note may say which side (VerdictFollows).
void AuditReport(const QStringList& lines, const QString& where, std::vector<Finding>& findings,
                 std::map<QString, std::map<bool, std::set<QString>>>& directions, std::set<int>& judged,
                 bool strict = false, bool tiesTold = false)
{
    bool splice = false; // within a splice's sheet (its figures read in its marks)
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A demand and capacity alike to the last digit printed: equal figures, the verdict the note's.
        std::optional<bool> tiePasses;
        const QString line = WithoutTieNote(lines[i].simplified(), tiePasses);
        splice = splice || line.startsWith(QLatin1String("End plate splice calculation")) ||
                 line.startsWith(QLatin1String("Flange plate splice calculation"));
        for (const PrintedFormula& f : PrintedFormulas(line, splice))
            if (!GivesItsResult(f))
                findings.push_back({where, line, QStringLiteral("figures give %1").arg(f.value, 0, 'g', 10)});
        if (const std::optional<PrintedRelation> r = PrintedRelationOf(line); r && r->readable) {
            // (Figures that read the same to the last digit printed stand in either relation where the
            // line says which side the verdict takes.)
            if (strict && !tiesTold && tiePasses)
                findings.push_back(
                    {where, line, QStringLiteral("demand and capacity read the same near the edge")});
            if (!r->holds() && !(tiePasses && r->left == r->right))
                findings.push_back(
                    {where, line,
                     QStringLiteral("relation false: %1 %2 %3").arg(r->left).arg(r->sign).arg(r->right)});
            if (!r->verdict.isEmpty()) {
                directions[r->pattern][r->statesLess()].insert(r->verdict);
                judged.insert(int(i));
            }
        }
        for (const DemandRule& d : kDemandRules) {
            const QRegularExpressionMatch c = QRegularExpression(QString::fromUtf8(d.capacity)).match(line);
            if (!c.hasMatch())
                continue;
            const QRegularExpression demandRe(QString::fromUtf8(d.demand));
            bool found = false;
            for (qsizetype k = i - 1; k >= 0 && k >= i - d.within && !found; --k) {
                const QRegularExpressionMatch m = demandRe.match(lines[k].simplified());
                if (!m.hasMatch())
                    continue;
                found = true;
                judged.insert(int(i));
                double demand = std::fabs(formula_detail::FigureValue(m.captured(1)));
                double capacity = formula_detail::FigureValue(c.captured(1));
                if (d.demandBelow)
                    std::swap(demand, capacity);
                const bool ok = c.captured(2) == QLatin1String("OK");
                // A splice's verdict with the words that show it: the two figures they give.
                static const QRegularExpression words(QStringLiteral(
                    "^ \\(capacity (-?[0-9,.]+) kNm? (>=|<|=) demand (-?[0-9,.]+) kNm?(?:; ([^)]*))?\\)"));
                if (const QRegularExpressionMatch w = words.match(line.mid(c.capturedEnd(2))); w.hasMatch()) {
                    capacity = formula_detail::FigureValue(w.captured(1));
                    demand = formula_detail::FigureValue(w.captured(3));
                    const std::optional<bool> alike =
                        w.captured(2) == QLatin1String("=")
                            ? std::optional<bool>(w.captured(4).contains(QLatin1String("so it passes")))
                            : std::nullopt;
                    if (!VerdictFollows(demand, capacity, ok, alike, d.equal, strict, tiesTold))
                        findings.push_back(
                            {where, line, QStringLiteral("verdict against the words that show it")});
                    continue;
                }
                // The note that follows this verdict, if any (a line may carry two verdicts); a note
                // written before the line's only verdicts stands for them.
                static const QRegularExpression verdictWord(QStringLiteral("\\b(OK|FAIL)\\b"));
                int ordinal = 0;
                for (auto it = verdictWord.globalMatch(line.left(c.capturedStart(2))); it.hasNext();
                     it.next())
                    ++ordinal;
                std::optional<bool> tie = TieAfterVerdict(lines[i].simplified(), ordinal);
                if (!tie && tiePasses) {
                    const QString whole = lines[i].simplified();
                    if (!verdictWord.match(whole.left(whole.indexOf(kTieNote))).hasMatch())
                        tie = tiePasses;
                }
                const bool follows = VerdictFollows(demand, capacity, ok, tie, d.equal, strict, tiesTold);
                if (!follows)
                    findings.push_back(
                        {where, line,
                         QStringLiteral("verdict against the demand \"%1\"").arg(lines[k].simplified())});
            }
            if (!found)
                findings.push_back({where, line, QStringLiteral("no demand printed above the capacity")});
        }
    }
    // A column's sum of stress ratios against 1: OK when not above it, and where it reads as 1, the
    // note saying which side it takes.
    static const QRegularExpression stressSum(QStringLiteral(
        "^Sum of stress ratios \\[1\\] \\+ \\[2\\] \\+ \\[3\\] = ([0-9.,]+)( \\(the same to the last digit "
        "printed; the demand is (not )?the larger, so it (passes|fails)\\))? (OK|FAIL)$"));
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (const QRegularExpressionMatch m = stressSum.match(lines[i].simplified()); m.hasMatch()) {
            judged.insert(int(i));
            const double sum = formula_detail::FigureValue(m.captured(1));
            const bool ok = m.captured(5) == QLatin1String("OK");
            const bool follows = m.captured(2).isEmpty() ? ok == (sum <= 1.0)
                                                         : sum == 1.0 && ok == (m.captured(4) == "passes");
            if (!follows)
                findings.push_back(
                    {where, lines[i].simplified(), QStringLiteral("sum of stress ratios against 1")});
        }
    static const QRegularExpression segmentRow(QString::fromLatin1(kSegmentRow));
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (const QRegularExpressionMatch m = segmentRow.match(lines[i].simplified()); m.hasMatch()) {
            judged.insert(int(i));
            // A row whose Mx reads the same as its Mb/mLT is named below the table with its tie note.
            QString tie = lines[i].simplified();
            for (qsizetype k = i + 1; k < lines.size() && k <= i + 12; ++k)
                if (lines[k].simplified().startsWith(QStringLiteral("Segment ") + m.captured(1) +
                                                     QLatin1Char(':')))
                    tie = lines[k].simplified();
            std::optional<bool> tiePasses;
            WithoutTieNote(tie, tiePasses);
            if (!VerdictFollows(std::fabs(m.captured(2).toDouble()), m.captured(3).toDouble(),
                                m.captured(4) == QLatin1String("OK"), tiePasses, false, strict, tiesTold))
                findings.push_back(
                    {where, lines[i].simplified(), QStringLiteral("segment verdict against its figures")});
        }
    for (const PrintedRowTable& t : PrintedRowTables(lines))
        for (const QString& fault : RowTableFaults(t))
            findings.push_back({where, t.totals, fault});
    // An end-plate splice's working from its bolts to its row table, and its positions' verdicts.
    for (const QString& fault : EPWorkingFaults(lines) + EPPositionFaults(lines))
        findings.push_back({where, QStringLiteral("end-plate splice working"), fault});
}

// No finding, or the first 60 of them, each with where it was and the line, as the failure.
void ExpectNoFindings(const std::vector<Finding>& findings)
{
    QStringList text;
    for (const Finding& f : findings)
        text << QStringLiteral("%1\n    %2\n    %3").arg(f.where, f.line, f.detail);
    EXPECT_TRUE(findings.empty()) << findings.size() << " faults:\n"
                                  << qPrintable(text.mid(0, 60).join(QLatin1Char('\n')));
}

} // namespace edge

class EdgeAudit : public SavedSettingsTest
{
protected:
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        SetNumberLocale(NumberLocale::english());
        Settings().setLoadTimeStartValues(ScreenSize{});
        SetSettingStr(cfgMultSectDesc, QStringLiteral("No"));
        AnswerAsTheProgram(registry, link, items, noWindow);
        SteelCatalogue().Clear();
        QString sections = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(sections);
        ASSERT_TRUE(SteelCatalogue().SteelLoaded());
        QFile f(QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        sample = SplitProject(DecodeCp1252(f.readAll()));
        ASSERT_TRUE(sample.blocks.count(4) && sample.blocks.count(11) && sample.blocks.count(16));
    }
    void TearDown() override
    {
        items.ZapItems();
        ClearPrjLines();
        MainLink::setCurrent(nullptr);
        SteelCatalogue().Clear();
        SavedSettingsTest::TearDown();
    }

    // The plain lines Print Project prints for the beam of `kind` under the load factor f (its
    // steel calculation and, spliced, its splice sheet).
    QStringList Report(const edge::Kind& kind, double f)
    {
        QStringList block = sample.blocks.at(kind.from);
        block[0] = kind.header      ? QString::fromLatin1(kind.header)
                   : kind.from == 7 ? QStringLiteral("Item 1=A column: edge")
                                    : QStringLiteral("Item 1=Steel beam: edge");
        SetKeyValue(block, QStringLiteral("lp ["),
                    kind.printOptions ? QString::number(kind.printOptions)
                    : kind.from == 16 ? QStringLiteral("36")
                                      : QStringLiteral("4"));
        kind.make(block, f);
        QStringList lines = sample.head;
        lines << QStringLiteral("{ ITEMS }") << QString() << QStringLiteral("{ITEM DATA}") << QString()
              << QStringLiteral("{==================================================}") << QString() << block
              << QString() << QStringLiteral("{==================================================}")
              << QString();
        lines << QStringLiteral("- END OF FILE - [%1 lines written]").arg(lines.size() + 1);
        const QString path = dir.filePath(QStringLiteral("edge.vt7"));
        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return {};
            file.write(EncodeCp1252(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).bytes);
        }
        if (!ReadProjectInto(items, path, true))
            return {QStringLiteral("Error: not read")};
        ++evaluations;
        TBaseItem* item = items.GetItem(0);
        if (!item)
            return {QStringLiteral("Error: no item")};
        QStringList out;
        try {
            item->Refresh(0);
            const int options = item->PrtPrjOps > 0 ? item->PrtPrjOps : item->DefPrint();
            for (const PrintSheet& sheet : ItemPrintSheets(*item, options))
                out << MarkupLinesToPlainText(sheet.lines);
        } catch (const std::exception& e) {
            out << QStringLiteral("Error: ") + QString::fromUtf8(e.what());
        }
        return out;
    }

    // Every kind made from item `from`: the verdicts of its sheet (from the line that ends in
    // `sheet` on, an end-plate splice position's "No further checking necessary" among them),
    // stepped through the load factors; each change narrowed by bisection to within `within` of the
    // factor, and the report read a ten-thousandth and a millionth of the load either side of it.
    // Returns how many edges.
    int AuditEdgesToAMillionth(int from, QLatin1String sheet, double within,
                               std::vector<edge::Finding>& findings)
    {
        using namespace edge;
        int edges = 0;
        for (const Kind& kind : Kinds()) {
            if (kind.from != from)
                continue;
            const auto state = [&](double f, QStringList* report = nullptr) {
                const QStringList lines = Report(kind, f);
                if (report)
                    *report = lines;
                QStringList verdicts;
                bool inSheet = sheet.isEmpty();
                static const QRegularExpression verdict(QStringLiteral("\\b(OK|FAIL)\\b"));
                for (const QString& raw : lines) {
                    const QString l = raw.simplified();
                    inSheet = inSheet || l.endsWith(sheet);
                    if (!inSheet)
                        continue;
                    if (l.startsWith(QLatin1String("No further checking necessary")))
                        verdicts << QStringLiteral("no further check");
                    for (auto it = verdict.globalMatch(l); it.hasNext();)
                        verdicts << it.next().captured(1);
                }
                return verdicts.join(QLatin1Char(' '));
            };
            const std::vector<double> steps = Steps();
            std::vector<QString> seen;
            for (double f : steps)
                seen.push_back(state(f));
            for (std::size_t k = 0; k + 1 < steps.size(); ++k) {
                if (seen[k] == seen[k + 1])
                    continue;
                double lo = steps[k], hi = steps[k + 1];
                while ((hi - lo) / lo > within) {
                    const double mid = std::sqrt(lo * hi);
                    (state(mid) == seen[k] ? lo : hi) = mid;
                }
                ++edges;
                for (const double at : {lo * (1 - 1e-4), lo * (1 - 1e-6), hi * (1 + 1e-6), hi * (1 + 1e-4)}) {
                    QStringList report;
                    state(at, &report);
                    std::map<QString, std::map<bool, std::set<QString>>> directions;
                    std::set<int> judged;
                    AuditReport(report,
                                QString::fromLatin1(kind.name) + QStringLiteral(" at %1").arg(at, 0, 'g', 12),
                                findings, directions, judged, false, from == 7);
                }
            }
        }
        return edges;
    }

    QTemporaryDir dir;
    FakeClock clock;
    RecordingPrompts prompts;
    MainWindowPort noWindow;
    MainLink link;
    ItemKindRegistry registry;
    TItemList items{registry};
    ProjectBlocks sample;
    int evaluations = 0;
};

TEST_F(EdgeAudit, EveryVerdictOfBeamsAndSplicesFollowsFromItsFiguresAtItsEdge)
{
    using namespace edge;
    QElapsedTimer clock;
    clock.start();
    std::vector<Finding> findings;
    int edges = 0;
    std::map<QString, int> edgesByKind;
    for (const Kind& kind : Kinds()) {
        const QString name = QString::fromLatin1(kind.name);
        // The spliced beams' edges are read as their splices' (kSide), the columns' as theirs; every
        // other kind's as a beam's.
        const bool anySign = kind.from == 7; // a column's verdicts, whichever sign their relation has
        const bool beam = kind.from != 16 && !anySign;
        std::map<QString, std::map<bool, std::set<QString>>> directions;
        const std::vector<double> steps = Steps();
        std::vector<std::map<VerdictKey, QString>> seen;
        std::vector<QStringList> reports;
        for (double f : steps) {
            reports.push_back(Report(kind, f));
            seen.push_back(Verdicts(reports.back(), anySign));
            for (const QString& l : reports.back())
                if (l.startsWith(QLatin1String("Error: ")))
                    findings.push_back(
                        {name + QStringLiteral(" at %1").arg(f), l, QStringLiteral("item error")});
        }
        // Each verdict that changes between two steps: its edge by bisection, and both sides audited.
        std::set<VerdictKey> done;
        for (std::size_t k = 0; k + 1 < steps.size(); ++k) {
            for (const auto& [key, verdict] : seen[k]) {
                const auto other = seen[k + 1].find(key);
                if (other == seen[k + 1].end() || other->second == verdict || done.count(key))
                    continue;
                done.insert(key);
                double lo = steps[k], hi = steps[k + 1];
                QStringList loReport = reports[k], hiReport = reports[k + 1];
                bool lost = false;
                while ((hi - lo) / lo > (beam ? kBeamEdge : kEdge)) {
                    const double mid = std::sqrt(lo * hi);
                    QStringList r = Report(kind, mid);
                    const std::map<VerdictKey, QString> v = Verdicts(r, anySign);
                    const auto at = v.find(key);
                    if (at == v.end()) {
                        lost = true;
                        break;
                    }
                    if (at->second == verdict) {
                        lo = mid;
                        loReport = r;
                    } else {
                        hi = mid;
                        hiReport = r;
                    }
                }
                if (lost)
                    continue;
                // Either side of the edge, as far from it as the one-more-digit rule reaches (a beam's
                // own verdicts nearer, as far as six more digits reach).
                bool counted = false;
                for (const double sideBy :
                     beam ? std::vector<double>(std::begin(kBeamSides), std::end(kBeamSides))
                          : std::vector<double>{kSide}) {
                    const double below = lo * (1 - sideBy), above = hi * (1 + sideBy);
                    loReport = Report(kind, below);
                    hiReport = Report(kind, above);
                    const std::map<VerdictKey, QString> lv = Verdicts(loReport, anySign),
                                                        hv = Verdicts(hiReport, anySign);
                    if (!lv.count(key) || !hv.count(key) || lv.at(key) == hv.at(key))
                        continue;
                    if (!counted) {
                        ++edges;
                        ++edgesByKind[name];
                        counted = true;
                    }
                    const QString where = name + QStringLiteral(", edge of \"%1\"").arg(key.first);
                    for (const auto& [report, at] :
                         {std::pair{&loReport, below}, std::pair{&hiReport, above}}) {
                        std::set<int> judged;
                        const QString side = where + QStringLiteral(" at %1").arg(at, 0, 'g', 10);
                        AuditReport(*report, side, findings, directions, judged, beam, beam);
                        // The verdict whose edge this is follows from figures printed for it.
                        const int line = VerdictLines(*report, anySign).at(key).second;
                        if (!judged.count(line))
                            findings.push_back(
                                {side, report->at(line).simplified(),
                                 QStringLiteral("no figures printed that the verdict follows from")});
                    }
                }
            }
        }
        // A relation's verdict follows its direction: one verdict for each.
        for (const auto& [pattern, bySide] : directions) {
            for (const auto& [less, set] : bySide)
                if (set.size() > 1)
                    findings.push_back({name, pattern, QStringLiteral("both verdicts for one direction")});
            if (bySide.size() == 2 && bySide.at(true) == bySide.at(false))
                findings.push_back({name, pattern, QStringLiteral("one verdict for both directions")});
        }
    }
    std::cout << "Edge audit: " << edges << " edges (";
    for (const auto& [kind, n] : edgesByKind)
        std::cout << n << " " << kind.toStdString() << "; ";
    std::cout << ") in " << evaluations << " recalculations, " << clock.elapsed() / 1000.0 << " s\n";
    ExpectNoFindings(findings);
    // Every kind has verdicts whose edges were found.
    for (const Kind& kind : Kinds())
        EXPECT_GT(edgesByKind[QString::fromLatin1(kind.name)], 0) << kind.name;
}

// A web opening's Vierendeel verdict a millionth of the load either side of its edge (found to a
// hundred-millionth): the moment and capacity still read apart, in the opening's sheet and in the
// member's report, and every formula and relation there still holds from its figures. Fault pinned:
// "Vierendeel moment = 40.2 kNm > Vierendeel capacity, Mv = 40.2 kNm FAIL".
TEST_F(EdgeAudit, AnOpeningsVierendeelVerdictReadsTrueAMillionthFromItsEdge)
{
    using namespace edge;
    const Kind* kind = nullptr;
    for (const Kind& k : Kinds())
        if (QString::fromLatin1(k.name).contains(QLatin1String("web openings")))
            kind = &k;
    ASSERT_NE(kind, nullptr);
    // The sample's opening 2 (500 x 250 at 5.6 m): stepped from half the loads as shipped until its
    // widest stiffeners fall short, then to its edge.
    const auto capacityLine = [](const QString& l) {
        const QString line = l.simplified();
        return line.startsWith(QLatin1String("Vierendeel capacity, Mv = ")) ||
               line.startsWith(QLatin1String("Vierendeel moment capacity, Mv = "));
    };
    const auto verdictOf = [&capacityLine](const QStringList& report) {
        QStringList verdicts;
        for (const QString& l : report)
            if (capacityLine(l))
                verdicts << (l.contains(QLatin1String(" FAIL")) ? QStringLiteral("FAIL")
                                                                : QStringLiteral("OK"));
        return verdicts.value(1); // the second opening's
    };
    double lo = 0.5, hi = lo;
    ASSERT_EQ(verdictOf(Report(*kind, lo)), QStringLiteral("OK"));
    while (hi < 48 && verdictOf(Report(*kind, hi)) == QLatin1String("OK"))
        lo = hi, hi *= 1.1;
    ASSERT_EQ(verdictOf(Report(*kind, hi)), QStringLiteral("FAIL"));
    while ((hi - lo) / lo > 1e-8) {
        const double mid = std::sqrt(lo * hi);
        (verdictOf(Report(*kind, mid)) == QLatin1String("OK") ? lo : hi) = mid;
    }
    std::vector<Finding> findings;
    std::map<QString, std::map<bool, std::set<QString>>> directions;
    bool failingReasonSeen = false;
    for (const double f : {lo * (1 - 1e-6), hi * (1 + 1e-6)}) {
        const QStringList report = Report(*kind, f);
        std::set<int> judged;
        AuditReport(report, QStringLiteral("a millionth from the edge, at %1").arg(f, 0, 'g', 12), findings,
                    directions, judged);
        // The verdict follows from the moment and capacity printed for it.
        for (int i = 0; i < report.size(); ++i) {
            if (capacityLine(report[i])) {
                EXPECT_TRUE(judged.count(i)) << qPrintable(report[i]);
            }
        }
        for (const QString& l : report)
            if (l.simplified().startsWith(QLatin1String("Vierendeel moment = ")) &&
                l.contains(QLatin1String(" > ")))
                failingReasonSeen = true;
    }
    EXPECT_TRUE(failingReasonSeen) << "the member's report states the failure with its figures";
    ExpectNoFindings(findings);
}

// The spliced beams at the edges of their splices' verdicts, to a millionth of the load: the loads
// are stepped until the splice sheet's verdicts change (an end-plate splice position's "No further
// checking necessary" among them, which has no OK or FAIL of its own), the edge is found by
// bisection to within a millionth of the load factor, and the sheet is read a ten-thousandth and a
// millionth either side of it: every formula gives its printed result, every relation and verdict
// follows from the figures printed for it, "No further checking necessary" stands under actions no
// larger as printed than the capacities, and actions alike to a capacity to the last digit printed
// say which side the verdict takes.
TEST_F(EdgeAudit, SpliceVerdictsReadOnTheirSideToAMillionthOfTheLoad)
{
    std::vector<edge::Finding> findings;
    const int edges = AuditEdgesToAMillionth(16, QLatin1String("splice calculation"), 1e-6, findings);
    std::cout << "Splice edges to a millionth: " << edges << "\n";
    EXPECT_GE(edges, 2) << "each spliced beam has a verdict whose edge was found";
    edge::ExpectNoFindings(findings);
}

// The columns at the edges of their verdicts, to a millionth of the load: for each kind of column
// the loads are stepped until a verdict of its sheet changes (Pc against Fc, the stress ratios and
// their sum), the edge is found by bisection to within a hundred-millionth of the load factor, and
// the sheet is read a ten-thousandth and a millionth either side of it: every formula gives its
// printed result within the rounding of its figures, and every relation and verdict follows from the
// figures printed for it (Pc and Fc alike to the last digit printed say which side the verdict takes).
TEST_F(EdgeAudit, ColumnVerdictsReadOnTheirSideToAMillionthOfTheLoad)
{
    std::vector<edge::Finding> findings;
    const int edges = AuditEdgesToAMillionth(7, QLatin1String(), 1e-8, findings);
    std::cout << "Column edges to a millionth: " << edges << "\n";
    EXPECT_GE(edges, 3) << "each kind of column has a verdict whose edge was found";
    edge::ExpectNoFindings(findings);
}

// A capacity the check solves for is the edge of its verdict: a load just below it passes and a
// load just above it fails, the capacity's line printing the digits that show its verdict against
// the load (and naming Fv with them where the head's figure cannot show it), and the working
// following from its figures within their rounding. The sample's connections stand alone (their
// load entered, "ful"), stepped by bisection to the edge of
// each line's verdict and read a millionth of the load either side of it. Fault pinned: item 10
// with a 40 mm bottom notch printed "Reduce load capacity to 415.40 kN FAIL" at 415.41, 415.45 and
// 415.49 kN, its capacity found in steps of 0.1 kN below 415.496 kN.
// By hand (457x191x67 UB: D 453.4, t 8.5; S275, py 275; notch 96 x 30 top, 40 bottom, end
// clearance 10): the web left h = 453.4 - 30 - 40 = 383.4 mm; PvN = 0.6 x 275 x 0.9 x 383.4 x
// 8.5/1000 = 483.947 kN; Zn = 8.5 x 383.4^2/6000 = 208.244 cm3, McN = 275 x 208.244/1000 = 57.267
// kNm; a = 0.106 m: McN/a = 540.25 kN > 0.75 PvN = 362.96 kN, so the moment capacity is reduced
// (P212): q = 1.5 McN PvN/sqrt((PvN a)^2 + (1.5 McN)^2) = 85.900 x 483.947/sqrt(51.298^2 + 85.900^2)
// = 415.496 kN (check: 1.5 x 57.267 x sqrt(1 - (415.496/483.947)^2) = 44.043 kNm = 415.496 x 0.106).
// Item 9's fin plate (160 x 90 x 8, 2 M20 at 70, a = 50; e1 = 45, h = 160): Pv = 0.6 x 275 x 0.9 x
// 160 x 8/1000 = 190.08 kN, Pv,net = 0.7 x 275 x 1.2 x (1152 - 2 x 22 x 8)/1000 = 184.8 kN, Pr =
// 0.6 x 275 x 8 x (115 + 1.2 x (40 - 11))/1000 = 197.74 kN; Mc = 275 x 8 x 160^2/6e6 = 9.3867 kNm,
// Mc/a = 187.73 kN > 0.75 Pv = 142.56 kN: V = 1.5 x 9.3867 x 190.08/sqrt(9.504^2 + 14.08^2) =
// 157.548 kN, the plate's capacity.
TEST_F(EdgeAudit, ASolvedCapacityIsTheEdgeOfItsVerdict)
{
    using namespace edge;
    const Kind notched{"sample item 10 stand-alone, notched 40 mm at the bottom", 10,
                       [](QStringList& b, double f) {
                           SetKeyValue(b, QStringLiteral("fb ["), QStringLiteral("0"));
                           SetKeyValue(b, QStringLiteral("f- ["), QStringLiteral("40"));
                           SetKeyValue(b, QStringLiteral("ful["), Figure(f));
                       },
                       0, "Item 1=End plate connection: edge"};
    const Kind fin{"sample item 9 stand-alone", 9,
                   [](QStringList& b, double f) {
                       SetKeyValue(b, QStringLiteral("fb ["), QStringLiteral("0"));
                       SetKeyValue(b, QStringLiteral("ful["), Figure(f));
                   },
                   0, "Item 1=Fin plate connection: edge"};
    const struct {
        const Kind* kind;
        const char* line; // the verdict's line begins so; its capacity is the figure before " kN"
        double capacity;  // by hand; 0: the connection's own (its capacity line's at a load of 0)
        double tolerance;
    } rows[] = {
        {&notched, "Reduce load capacity to ", 415.49629, 2e-4},
        {&fin, "Fin plate capacity = ", 157.54756, 2e-4},
        {&notched, "Connection capacity = ", 0, 0},
        {&fin, "Connection capacity = ", 0, 0},
    };
    static const QRegularExpression fvLine(QStringLiteral("^Factored shear at support, Fv = ([0-9.,]+) kN$"));
    std::vector<Finding> findings;
    QElapsedTimer clock;
    clock.start();
    for (const auto& r : rows) {
        const QString head = QString::fromLatin1(r.line);
        SCOPED_TRACE(std::string(r.kind->name) + ": " + r.line);
        // The line's capacity figure and verdict, and the factored shear printed at the head.
        struct Read {
            double capacity = -1, fv = -1;
            int decimals = 0;    // of the capacity as printed
            qsizetype index = 0; // the line's in the report
            QString verdict;
            QString line;
            QStringList report;
        };
        const auto read = [&](double load) {
            Read out;
            out.report = Report(*r.kind, load);
            for (qsizetype i = 0; i < out.report.size(); ++i) {
                const QString l = out.report[i].simplified();
                if (const QRegularExpressionMatch m = fvLine.match(l); m.hasMatch())
                    out.fv = formula_detail::FigureValue(m.captured(1));
                if (!l.startsWith(head) || !out.line.isEmpty())
                    continue;
                out.line = l;
                out.index = i;
                static const QRegularExpression cap(QStringLiteral("^[^0-9]*([0-9.,]+) kN"));
                if (const QRegularExpressionMatch m = cap.match(l.mid(head.size() - 1)); m.hasMatch()) {
                    out.capacity = formula_detail::FigureValue(m.captured(1));
                    const qsizetype dot = m.captured(1).indexOf(QLatin1Char('.'));
                    out.decimals = dot < 0 ? 0 : int(m.captured(1).size() - dot - 1);
                }
                // The factored shear the line names with the digits that show its verdict.
                static const QRegularExpression named(QStringLiteral("\\(Fv = ([0-9.,]+) kN\\)"));
                if (const QRegularExpressionMatch m = named.match(l); m.hasMatch())
                    out.fv = formula_detail::FigureValue(m.captured(1));
                out.verdict = l.contains(QLatin1String("FAIL"))  ? QStringLiteral("FAIL")
                              : l.contains(QLatin1String(" OK")) ? QStringLiteral("OK")
                                                                 : QString();
            }
            return out;
        };
        // Bracketed by the capacity as worked by hand, or as printed with no load (its capacity line
        // then has no verdict) to within its last digit.
        double lo = r.capacity - 2 * r.tolerance, hi = r.capacity + 2 * r.tolerance;
        if (r.capacity == 0) {
            const Read none = read(0);
            ASSERT_GT(none.capacity, 0) << qPrintable(none.line);
            const double unit = std::pow(10.0, -none.decimals);
            lo = none.capacity - 0.6 * unit;
            hi = none.capacity + 0.6 * unit;
        }
        const Read atLo = read(lo), atHi = read(hi);
        ASSERT_EQ(atLo.verdict, QStringLiteral("OK")) << qPrintable(atLo.line);
        ASSERT_EQ(atHi.verdict, QStringLiteral("FAIL")) << qPrintable(atHi.line);
        // To a millionth of the load (its single-precision step is some ten-millionths).
        while ((hi - lo) / lo > 1e-6) {
            const double mid = (lo + hi) / 2;
            (read(mid).verdict == QLatin1String("OK") ? lo : hi) = mid;
        }
        // The edge is the capacity solved for (the loads are single-precision: within their step).
        if (r.capacity > 0) {
            EXPECT_NEAR(lo, r.capacity, r.tolerance);
        }
        // Either side, the verdict follows from the capacity and the load printed: a load below the
        // capacity passes, a load above it fails.
        for (const double at : {lo * (1 - 1e-6), hi * (1 + 1e-6)}) {
            const Read side = read(at);
            const bool below = at < lo;
            EXPECT_EQ(side.verdict, below ? QStringLiteral("OK") : QStringLiteral("FAIL"))
                << qPrintable(side.line);
            EXPECT_GT(side.fv, 0);
            if (below) {
                EXPECT_GE(side.capacity, side.fv) << qPrintable(side.line) << " against " << side.fv;
            } else {
                EXPECT_LT(side.capacity, side.fv) << qPrintable(side.line) << " against " << side.fv;
            }
            // Every formula and relation of the check's working from its figures (within their
            // rounding): the verdict's line and the dozen lines above it.
            for (qsizetype i = std::max<qsizetype>(0, side.index - 12); i <= side.index; ++i) {
                const QString l = side.report[i].simplified();
                const QString where =
                    QString::fromLatin1(r.kind->name) + QStringLiteral(" at %1 kN").arg(at, 0, 'g', 12);
                for (const PrintedFormula& f : PrintedFormulas(l))
                    if (!f.followsFromFigures())
                        findings.push_back(
                            {where, l, QStringLiteral("figures give %1").arg(f.value, 0, 'g', 10)});
                if (const std::optional<PrintedRelation> rel = PrintedRelationOf(l);
                    rel && rel->readable && !rel->holds())
                    findings.push_back({where, l, QStringLiteral("relation false")});
            }
        }
    }
    std::cout << "Solved capacities: " << evaluations << " recalculations, " << clock.elapsed() / 1000.0
              << " s\n";
    ExpectNoFindings(findings);
}

// An axially loaded column at the load where its web turns slender: 533x210x82 UB S275, 3.0 m,
// LE = 1.0L about both axes. By hand (BS 5950-1 3.5.5, Table 11, 3.6.2.2, 4.7.4, Annex C): d/t =
// 476.5/9.6 = 49.6, and the web stays non-slender while d/t <= 120e/(1 + 2r2), r2 = Fc/(Ag.py): up
// to Fc = Ag.py(120/49.6 - 1)/2 = 104.7 x 27.5 x 0.709 = 2,041 kN. Non-slender, Pc = Ag.pc =
// 104.7 x 20.5 = 2,145 kN (lambda_y = 3000/43.8 = 68.5, curve b, pc = 204.9); slender, the web
// 20te from each flange (Aeff = 104.7 - (476.5 - 384) x 9.6/100 = 95.8 cm2) and lambda_y reduced
// by sqrt(Aeff/Ag) to 65.5, pc = 210.6 and Pc = 95.8 x 21.06 = 2,017 kN. So just below 2,041 kN
// the member passes (its web is not slender at that load; Pc taken as 2,041 kN, the least load at
// which it would be) and just above it fails (2,017 kN < Fc). The sheet printed "Revised
// compression resistance, Pc = ... = 2,017 kN < Fc = 2,041 kN FAIL" above the line taking Pc as
// 2,041 kN for a member that passes: each side now reads as one verdict, the Pc taken against Fc
// in digits that tell them apart, and every formula and relation holds from its figures.
TEST_F(EdgeAudit, AColumnAtItsSlenderLoadReadsAsOneVerdict)
{
    using namespace edge;
    const Kind kind{"axially loaded 533x210x82 UB, 3 m", 7, [](QStringList& b, double f) {
                        SetColumn(b, "533x210x82 UB", false, 3.0, {{"A", 1000 * f, 0, 0}});
                        SetKeyValue(b, QStringLiteral("aex"), QStringLiteral("1.0L"));
                        SetKeyValue(b, QStringLiteral("aey"), QStringLiteral("1.0L"));
                    }};
    const auto slenderWeb = [](const QStringList& report) {
        return std::any_of(report.begin(), report.end(), [](const QString& l) {
            return l.contains(QLatin1String("As section is classed as slender under axial loading"));
        });
    };
    // Fc = 1.4 x 1000 f kN: the web turns slender between 1,960 and 2,100 kN.
    double lo = 1.4, hi = 1.5;
    ASSERT_FALSE(slenderWeb(Report(kind, lo)));
    ASSERT_TRUE(slenderWeb(Report(kind, hi)));
    while ((hi - lo) / lo > 1e-8) {
        const double mid = std::sqrt(lo * hi);
        (slenderWeb(Report(kind, mid)) ? hi : lo) = mid;
    }
    EXPECT_NEAR(1400 * lo, 2041, 2) << "the slender load";

    std::vector<Finding> findings;
    std::map<QString, std::map<bool, std::set<QString>>> directions;
    // The figure after `start` in the line that begins with it (NaN when none).
    const auto figureAfter = [](const QStringList& report, const QString& start, const QString& after) {
        for (const QString& raw : report) {
            const QString l = raw.simplified();
            if (!l.startsWith(start))
                continue;
            const qsizetype at = l.indexOf(after, start.size());
            const QStringList f =
                formula_detail::StandingFigures(at < 0 ? QString() : l.mid(at + after.size()));
            return f.isEmpty() ? std::nan("") : formula_detail::FigureValue(f.first());
        }
        return std::nan("");
    };
    for (const double side : {1e-4, 1e-6}) {
        for (const bool above : {false, true}) {
            const double f = above ? hi * (1 + side) : lo * (1 - side);
            const QStringList report = Report(kind, f);
            const QString where = QStringLiteral("%1 %2 the slender load, at %3")
                                      .arg(QString::fromLatin1(kind.name),
                                           above ? QStringLiteral("above") : QStringLiteral("below"))
                                      .arg(f, 0, 'g', 12);
            SCOPED_TRACE(qPrintable(where));
            std::set<int> judged;
            AuditReport(report, where, findings, directions, judged, true, true);
            // One verdict on the compression resistance: the Pc taken, against Fc.
            QStringList verdicts;
            bool memberFails = false;
            for (qsizetype i = 0; i < report.size(); ++i) {
                const QString l = report[i].simplified();
                memberFails = memberFails || l.contains(QLatin1String("Member fails"));
                if (l.endsWith(QLatin1String(" OK")) || l.endsWith(QLatin1String(" FAIL"))) {
                    verdicts << l;
                    EXPECT_TRUE(judged.count(int(i)))
                        << "the verdict follows from its figures: " << qPrintable(l);
                }
            }
            // The web's d/t against its limit, as printed, on the side the web is classed, or, where
            // they read the same with the three more digits the line may take, the words that say
            // which side.
            const double dt =
                figureAfter(report, QStringLiteral("(Table 11) Web: d/t = "), QStringLiteral("/9.6 = "));
            const double limit = figureAfter(report, QStringLiteral("As d/t "), QStringLiteral("("));
            QString limitLine;
            for (const QString& l : report)
                if (l.simplified().startsWith(QLatin1String("As d/t ")))
                    limitLine = l.simplified();
            if (limitLine.contains(kTieNote))
                EXPECT_EQ(limitLine.contains(QLatin1String("so it fails")), above) << qPrintable(limitLine);
            else
                EXPECT_TRUE(above ? dt > limit : dt <= limit) << dt << " against " << limit;
            ASSERT_EQ(verdicts.size(), 1) << qPrintable(verdicts.join(QLatin1Char('\n')));
            const QString& verdict = verdicts.first();
            EXPECT_TRUE(verdict.startsWith(QLatin1String("Compression resistance, Pc = ")))
                << qPrintable(verdict);
            EXPECT_EQ(memberFails, above);
            if (above) {
                EXPECT_TRUE(verdict.endsWith(QLatin1String(" FAIL"))) << qPrintable(verdict);
                EXPECT_TRUE(verdict.contains(QLatin1String(" < Fc = "))) << qPrintable(verdict);
                // Aeff.pc by hand: 2,017 kN.
                EXPECT_NEAR(figureAfter(report, QStringLiteral("Compression resistance, Pc = Aeff.pc"),
                                        QStringLiteral("/1000 = ")),
                            2017, 3);
            } else {
                EXPECT_TRUE(verdict.endsWith(QLatin1String(" OK"))) << qPrintable(verdict);
                EXPECT_TRUE(verdict.contains(QLatin1String(" >= Fc = "))) << qPrintable(verdict);
                // The revision: Aeff.pc below the slender load, so Pc is taken as the slender load.
                const double revised =
                    figureAfter(report, QStringLiteral("Revised compression resistance, Pc = Aeff.pc"),
                                QStringLiteral("/1000 = "));
                const double taken = figureAfter(report, QStringLiteral("Take Pc as "), QString());
                EXPECT_NEAR(revised, 2017, 3);
                EXPECT_NEAR(taken, 2041, 2);
                EXPECT_LT(revised, taken);
                const QStringList final = formula_detail::StandingFigures(
                    verdict.mid(QStringLiteral("Compression resistance, Pc = ").size()));
                ASSERT_FALSE(final.isEmpty());
                // (The verdict's line may print it with more digits, to tell it from Fc.)
                EXPECT_NEAR(formula_detail::FigureValue(final.first()), taken, 0.5)
                    << "the Pc taken is judged";
            }
        }
    }
    ExpectNoFindings(findings);
}

} // namespace
} // namespace vt::test
