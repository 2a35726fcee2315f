// Generated spliced beams re-read from their printed sheets: every "figures = result" working of an
// end-plate or flange-plate splice gives its result from its printed figures within their rounding,
// every row table adds up and multiplies out within the rounding of its figures, every relation a line states
// is true of its figures, every verdict follows from them (or its note says which side a tie takes), the
// turned-over (hogging) rows follow from theirs, and every quantity reads with one figure wherever
// the sheet prints it. Beams over 8 m of a sample of the catalogue's
// I-sections, in S275 and S355, each with a splice of either kind laid out from 0 or as a new splice
// gives it, bolts of 8.8 or 10.9, under loads that sag, hog or both, their factored mid-span moment
// a share of the section's moment capacity from a little to beyond it.
//
// Each beam's splice is one that can be built, so that its sheet prints the whole working: where the
// new splice's layout cannot be built on the section (its first bolt row inside a jumbo column's
// flange, its cross centres closer than a deep beam's web and welds take; the detailing check names
// it, as other tests pin), the splice is laid out from 0 instead; where no layout the program makes
// carries the loads, the loads are halved until one does (a few times at most).
//
// The sample is seeded (VANTROSE_SPLICE_SWEEP_SEED, 1 when not set) and its size set by
// VANTROSE_SPLICE_SWEEP_BEAMS (32 when not set).

#include "../shell/SpliceFormatTable.h"
#include "SplicedBeamProject.h"

#include "../shell/PrintedFormula.h"
#include "../shell/SpliceSheetFaults.h"

#include "core/PlainText.h"
#include "project/SteelCatalogue.h"
#include "splices/EPSpliceCheck.h"
#include "splices/SpliceKinds.h"
#include "splices/VTEPSplice.h"
#include "splices/VTFPSplice.h"

#include <QRegularExpression>

#include <cmath>
#include <iostream>
#include <memory>
#include <random>

namespace vt::test
{
namespace
{

constexpr double kBeamSpan = 8.0;

int envNumber(const char* name, int fallback)
{
    bool ok = false;
    const int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

// A stand-alone splice of either kind on catalogue section `idx`, laid out as a new splice gives it.
std::unique_ptr<TBaseSplice> newStandAloneSplice(bool endPlate, int idx, TStlSection& sec)
{
    if (endPlate) {
        auto ep = std::make_unique<TVTEPSpliceItem>(EPSplice, 3, 4, woSplice);
        ep->Data().SetStlSecIdx(idx);
        ep->Data().LayOutNewItem(sec);
        return ep;
    }
    auto fp = std::make_unique<TVTFPSpliceItem>(FPSplice, 3, 4, woSplice);
    fp->Data().SetStlSecIdx(idx);
    fp->Data().LayOutNewItem(sec);
    return fp;
}

// What is wrong with a splice sheet's printed working (plain lines); empty when all follows.
QStringList sheetFaults(const QStringList& plain)
{
    QStringList faults = EPWorkingFaults(plain) + EPPositionFaults(plain) + EPRowMarkFaults(plain) +
                         EPTurnedOverFaults(plain) + SpliceOneFigureFaults(plain) + SpliceFormatFaults(plain);
    for (const PrintedRowTable& t : PrintedRowTables(plain))
        faults += RowTableFaults(t);
    for (const QString& line : plain) {
        for (const PrintedFormula& f : PrintedFormulas(line, true)) {
            if (!f.readable)
                faults << QStringLiteral("unreadable working: ") + line;
            else if (!f.followsFromFigures())
                faults << QStringLiteral("%1 (the figures give %2, allowed %3)")
                              .arg(line)
                              .arg(f.value, 0, 'g', 10)
                              .arg(f.allowance(), 0, 'g', 3);
        }
        if (const std::optional<PrintedRelation> r = PrintedRelationOf(line); r && r->readable) {
            const bool tie = line.contains(QLatin1String("the same to the last digit printed"));
            if (!r->holds() && !tie)
                faults << QStringLiteral("relation false: ") + line;
        }
    }
    return faults;
}

// The moment capacity of an end-plate splice worked apart from the program's tables: each row's
// tension the least of its potential resistance P_t, the elastic limit from row 1 and what the
// flange leaves, its moment F_r x LA/1000, in double from the row resistances.
double UnroundedSaggingCapacity(TBaseSplice& sp)
{
    auto* ep = dynamic_cast<TVTEPSplice*>(&sp);
    TStlSection* sec = sp.StlSec();
    if (ep == nullptr || sec == nullptr)
        return -1;
    const EPSpliceInput in = EPSpliceInputOf(ep->Data(), *sec, sp.BeamGrade());
    if (in.pairs < 1 || in.pairs > kEPMaxPairs)
        return -1;
    const EPBoltCaps caps = EPBoltCapacities(in);
    const EPTStub ts = EPTStubGeometry(in);
    float l1 = 0, l2 = 0;
    const float alpha = EPAlphaCoefficient(ts.m1, ts.m2, ts.e, l1, l2);
    const EPRowTables rt = EPRowResistances(in, caps, ts, EPEffectiveLengths(in, ts, alpha));
    const EPCapacity cap = EPMomentShearCapacity(in, caps, ts, rt);
    const std::vector<double> la = EPLeverArms(in, ts);
    double left = cap.Pc, M = 0;
    for (int k = 1; k <= in.pairs; ++k) {
        double Fr = rt.Pt[static_cast<std::size_t>(k)];
        if (k > 1)
            Fr = std::min(Fr, rt.Pt[1] * la[static_cast<std::size_t>(k - 1)] / la[0]);
        Fr = std::max(0.0, std::min(Fr, left));
        left -= Fr;
        M += Fr * la[static_cast<std::size_t>(k - 1)] / 1000.0;
    }
    return M;
}

class SplicePrintedWorking : public SplicedBeamProject
{
};

TEST_F(SplicePrintedWorking, EveryWorkingOfGeneratedSplicesFollowsFromItsPrintedFigures)
{
    const auto seed = static_cast<std::uint32_t>(envNumber("VANTROSE_SPLICE_SWEEP_SEED", 1));
    const int beams = envNumber("VANTROSE_SPLICE_SWEEP_BEAMS", 32);
    std::mt19937 rng(seed);
    std::vector<int> sections;
    for (int i = 0; i < SectionCount(); ++i)
        if (TStlSection* s = SectionAt(i); s != nullptr && s->IsIBeam() && !s->IsASB() && s->SMajor > 0)
            sections.push_back(i);
    ASSERT_FALSE(sections.empty());
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const auto between = [&](double a, double b) {
        return std::uniform_real_distribution<double>(a, b)(rng);
    };

    int sheets = 0, hogging = 0, faulty = 0, formulas = 0, checked = 0, capacities = 0;
    double mostChange = 0; // the splice's moment capacity against the one worked apart, kNm
    QStringList report;
    // The end-plate splice's moment capacity is worked from exact values: the rows' tensions and
    // moments unrounded, as worked apart here (not the sum of rounded rows).
    const auto capacityMoves = [&](TBaseSplice& sp, const std::string& what) {
        const double unrounded = UnroundedSaggingCapacity(sp);
        if (unrounded < 0 || !(sp.BMUlt > 0))
            return;
        ++capacities;
        const double change = std::fabs(sp.BMUlt - unrounded);
        mostChange = std::max(mostChange, change);
        EXPECT_LE(change, 1e-9 * unrounded)
            << what << ": the splice's " << sp.BMUlt << ", worked apart " << unrounded;
    };
    for (int n = 0; n < beams; ++n) {
        TStlSection* sec = SectionAt(sections[static_cast<std::size_t>(pick(int(sections.size())))]);
        const TStlGrade grade = pick(2) == 0 ? TStlGrade::S275 : TStlGrade::S355;
        const TSpliceType kind = pick(2) == 0 ? sptBeamEndPlate : sptBeamFlangePlate;
        bool fromZero = pick(2) == 0;
        const bool tenNine = pick(3) == 0;
        const float x1 = float(std::round(between(0.8, 4.0) * 10) / 10);
        const float x2 = pick(3) == 0 ? float(std::round(between(4.2, 7.2) * 10) / 10) : 0.0f;
        // The section's moment capacity py Sx and the factored UDL giving a share of it at mid-span,
        // F L²/8, of dead (x 1.4) and imposed (x 1.6) parts; the imposed part up or down.
        const double Mc = 275.0 * sec->SMajor / 1000.0;
        const double factored = between(0.05, 1.3) * Mc * 8.0 / (kBeamSpan * kBeamSpan);
        const double deadShare = between(0.2, 0.7);
        const double imposedSense = pick(2) == 0 ? -1.0 : 1.0;
        double dead = 0, imposed = 0;
        const auto describe = [&] {
            return sec->Name().toStdString() + (grade == TStlGrade::S355 ? " S355 " : " S275 ") +
                   (kind == sptBeamEndPlate ? "end plate" : "flange plate") + (fromZero ? " from 0" : "") +
                   (tenNine ? " 10.9" : "") + " at " + std::to_string(x1) + "/" + std::to_string(x2) +
                   ", dead " + std::to_string(dead) + " imposed " + std::to_string(imposed);
        };
        // The beam with its splice under the loads scaled by `scale`: the splice's plain sheet.
        TBaseSplice* sp = nullptr;
        const auto build = [&](double scale) {
            dead = scale * factored * deadShare / 1.4;
            imposed = scale * imposedSense * factored * (1.0 - deadShare) / 1.6;
            items.ZapItems();
            TBeam* b = newSteelBeam(kBeamSpan, qPrintable(sec->Name()));
            EXPECT_NE(b, nullptr) << describe();
            if (b == nullptr)
                return QStringList();
            steel(b)->Data->StlGrade = grade;
            addUdl(b, duDead, QStringLiteral("Dead"), QString::number(dead, 'f', 2));
            addUdl(b, duLive, QStringLiteral("Imposed"), QString::number(imposed, 'f', 2));
            steel(b)->SetSpliceType(kind);
            sp = dynamic_cast<TBaseSplice*>(steel(b)->Splice.get());
            EXPECT_NE(sp, nullptr) << describe();
            if (sp == nullptr)
                return QStringList();
            sp->SpliceData().xPos1 = x1;
            sp->SpliceData().xPos2 = x2;
            sp->SpliceData().BoltGrade = tenNine ? TBoltGrade::bg109 : TBoltGrade::bg88;
            if (fromZero)
                ClearSpliceLayout(sp);
            b->SetEdited(true);
            items.RefreshAll();
            return MarkupLinesToPlainText(sp->PrintLines);
        };
        const auto built = [](const QStringList& sheet) {
            return sheet.contains(QStringLiteral("All dimensional checks satisfied"));
        };
        // A sheet set aside for one that can be built is read all the same: what it prints (the
        // detailing it fails, the strongest layout it names) follows from its figures too.
        const auto setAside = [&](const QStringList& sheet) {
            if (const QStringList faults = sheetFaults(sheet); !faults.isEmpty())
                report << QString::fromStdString(describe()) + QStringLiteral(" (set aside):\n    ") +
                              faults.join(QStringLiteral("\n    "));
        };
        double scale = 1.0;
        QStringList plain = build(scale);
        if (sp == nullptr)
            continue;
        if (!fromZero && !built(plain)) {
            setAside(plain);
            fromZero = true;
            plain = build(scale);
        }
        for (int halved = 0; halved < 4 && sp != nullptr && !built(plain); ++halved) {
            setAside(plain);
            plain = build(scale /= 2.0);
        }
        if (sp == nullptr)
            continue;
        const std::string what = describe();
        SCOPED_TRACE(what);

        ++sheets;
        capacityMoves(*sp, what);
        for (const QString& l : plain)
            formulas += int(PrintedFormulas(l).size());
        hogging += plain.join(QLatin1Char('\n')).contains(QLatin1String("Hogging: tension")) ? 1 : 0;
        checked += plain.contains(QStringLiteral("All dimensional checks satisfied")) ? 1 : 0;
        const QStringList faults = sheetFaults(plain);
        if (!faults.isEmpty()) {
            ++faulty;
            report << QString::fromStdString(what) + QStringLiteral(":\n    ") +
                          faults.join(QStringLiteral("\n    "));
        }
    }
    // Stand-alone splices of either kind on the sample's sections, as a new item lays them out.
    const int standAlone = std::max(1, beams / 2);
    for (int n = 0; n < standAlone; ++n) {
        const int idx = sections[static_cast<std::size_t>(pick(int(sections.size())))];
        TStlSection* sec = SectionAt(idx);
        const TStlGrade grade = pick(2) == 0 ? TStlGrade::S275 : TStlGrade::S355;
        const bool endPlate = pick(2) == 0;
        const bool tenNine = pick(3) == 0;
        const std::string what = "stand-alone " + sec->Name().toStdString() +
                                 (grade == TStlGrade::S355 ? " S355 " : " S275 ") +
                                 (endPlate ? "end plate" : "flange plate") + (tenNine ? " 10.9" : "");
        SCOPED_TRACE(what);
        std::unique_ptr<TBaseSplice> sp = newStandAloneSplice(endPlate, idx, *sec);
        sp->SpliceData().BeamGrade = grade;
        sp->SpliceData().BoltGrade = tenNine ? TBoltGrade::bg109 : TBoltGrade::bg88;
        sp->Recalc(true);
        QStringList plain = MarkupLinesToPlainText(sp->PrintLines);
        // A new item's layout that cannot be built on the section: read as it is, then laid out from 0.
        if (!plain.contains(QStringLiteral("All dimensional checks satisfied"))) {
            if (const QStringList faults = sheetFaults(plain); !faults.isEmpty())
                report << QString::fromStdString(what) + QStringLiteral(" (set aside):\n    ") +
                              faults.join(QStringLiteral("\n    "));
            ClearSpliceLayout(sp.get());
            sp->Recalc(true);
            plain = MarkupLinesToPlainText(sp->PrintLines);
        }
        ++sheets;
        capacityMoves(*sp, what);
        for (const QString& l : plain)
            formulas += int(PrintedFormulas(l).size());
        checked += plain.contains(QStringLiteral("All dimensional checks satisfied")) ? 1 : 0;
        const QStringList faults = sheetFaults(plain);
        if (!faults.isEmpty()) {
            ++faulty;
            report << QString::fromStdString(what) + QStringLiteral(":\n    ") +
                          faults.join(QStringLiteral("\n    "));
        }
    }
    std::cout << "Splice sheets: " << sheets << " (" << checked << " past their detailing, " << hogging
              << " turned over), " << formulas << " workings, " << faulty << " with faults\n"
              << "End-plate moment capacities against their rows worked apart: " << capacities
              << ", the most apart by " << mostChange << " kNm\n";
    EXPECT_GT(hogging, 0) << "the sample turns some splices over";
    // (Seed 4 of the default size draws 24 of its 48 sheets past their detailing.)
    EXPECT_GE(2 * checked, sheets) << "half the sample or more is checked in full";
    EXPECT_GT(formulas, 3 * sheets) << "the sheets print their working";
    EXPECT_TRUE(report.isEmpty()) << qPrintable(report.mid(0, 40).join(QLatin1Char('\n')));
}

// The flange plates' area x strength products on every catalogue I-section in S275 and S355, as a
// new stand-alone splice lays them out: each follows from its printed figures within their rounding,
// and each area, printed to the whole mm² ([N0]), is one figure wherever it is printed. A flange's
// area B x T is on hundredths of a mm²: the 533x312x273 UB's 320.2 x 37.6 = 12,039.52 prints 12,040,
// and 12,040 x 265/1000 = 3190.6 gives the 3190 kN of 12,039.52 within the area's rounding.
TEST_F(SplicePrintedWorking, EveryFlangeAreaTimesItsStrengthGivesItsPrintedCapacity)
{
    static const QRegularExpression areas(
        QStringLiteral("^Beam flange area, gross = ([0-9.,]+) mm², net = ([0-9.,]+) mm²; Flange plate area: "
                       "gross = ([0-9.,]+) "
                       "mm², net = ([0-9.,]+) mm²$"));
    static const QRegularExpression flange(QStringLiteral("^Beam flange: ([0-9.,]+) x "));
    static const QRegularExpression flangeNet(QStringLiteral("^Beam flange net: [0-9.]+ x ([0-9.,]+) x "));
    static const QRegularExpression plate(QStringLiteral("Plate: ([0-9.,]+) x "));
    static const QRegularExpression plateNet(QStringLiteral("^Plate net: 1.2 x ([0-9.,]+) x "));
    int lines = 0;
    bool handCase = false;
    for (int i = 0; i < SectionCount(); ++i) {
        TStlSection* sec = SectionAt(i);
        if (sec == nullptr || !sec->IsIBeam() || sec->IsASB())
            continue;
        for (const TStlGrade grade : {TStlGrade::S275, TStlGrade::S355}) {
            SCOPED_TRACE(sec->Name().toStdString() + (grade == TStlGrade::S355 ? " S355" : " S275"));
            TVTFPSpliceItem sp(FPSplice, 3, 4, woSplice);
            sp.Data().SetStlSecIdx(i);
            sp.Data().LayOutNewItem(*sec);
            sp.SpliceData().BeamGrade = grade;
            sp.Recalc(true);
            const QStringList plain = MarkupLinesToPlainText(sp.PrintLines);
            QStringList printed; // the areas of the area line, then as each product prints them
            for (const QString& raw : plain) {
                const QString l = raw.simplified();
                if (const QRegularExpressionMatch m = areas.match(l); m.hasMatch())
                    printed << m.captured(1) << m.captured(2) << m.captured(3) << m.captured(4);
                for (const QRegularExpression* re : {&flange, &flangeNet, &plate, &plateNet})
                    if (const QRegularExpressionMatch m = re->match(l); m.hasMatch()) {
                        printed << m.captured(1);
                        ++lines;
                        for (const PrintedFormula& f : PrintedFormulas(l, true))
                            EXPECT_TRUE(f.followsFromFigures())
                                << qPrintable(l) << " (the figures give " << f.value << ")";
                    }
                if (l == QStringLiteral("Beam flange: 12,040 x 265/1000 = 3190 kN"))
                    handCase = true;
            }
            if (printed.size() == 8) {
                // Gross and net of the flange and of the plate: one figure each (plate, plate net,
                // flange, flange net in the products' order).
                EXPECT_EQ(printed[0], printed[6]);
                EXPECT_EQ(printed[1], printed[7]);
                EXPECT_EQ(printed[2], printed[4]);
                EXPECT_EQ(printed[3], printed[5]);
            }
        }
    }
    EXPECT_GT(lines, 100);
    EXPECT_TRUE(handCase) << "the 533x312x273 UB in S275 prints its flange's area to the whole mm²";
}

// The catalogue's I-sections in S275 and S355, spliced stand-alone with either kind as a new item lays
// it out (or, where that layout cannot be built on the section, laid out from 0): every figure of the
// sheet in its line's mark and none wider, every working within its figures' rounding, one figure
// for each quantity. Every VANTROSE_SPLICE_SWEEP_STRIDE-th I-section of the catalogue (4 when not
// set; 1, every one of them).
TEST_F(SplicePrintedWorking, EveryCatalogueSectionsSplicesPrintEachFigureInItsMark)
{
    const int stride = envNumber("VANTROSE_SPLICE_SWEEP_STRIDE", 4);
    int sheets = 0, iSections = 0;
    QStringList report;
    for (int i = 0; i < SectionCount(); ++i) {
        TStlSection* sec = SectionAt(i);
        if (sec == nullptr || !sec->IsIBeam() || sec->IsASB() || iSections++ % stride != 0)
            continue;
        for (const TStlGrade grade : {TStlGrade::S275, TStlGrade::S355})
            for (const bool endPlate : {true, false}) {
                std::unique_ptr<TBaseSplice> sp = newStandAloneSplice(endPlate, i, *sec);
                sp->SpliceData().BeamGrade = grade;
                sp->Recalc(true);
                QStringList plain = MarkupLinesToPlainText(sp->PrintLines);
                if (!plain.contains(QStringLiteral("All dimensional checks satisfied"))) {
                    ClearSpliceLayout(sp.get());
                    sp->Recalc(true);
                    plain = MarkupLinesToPlainText(sp->PrintLines);
                }
                ++sheets;
                if (const QStringList faults = sheetFaults(plain); !faults.isEmpty())
                    report << sec->Name() +
                                  (grade == TStlGrade::S355 ? QStringLiteral(" S355 ")
                                                            : QStringLiteral(" S275 ")) +
                                  (endPlate ? QStringLiteral("end plate") : QStringLiteral("flange plate")) +
                                  QStringLiteral(":\n    ") + faults.join(QStringLiteral("\n    "));
            }
    }
    EXPECT_GT(sheets * stride, 400);
    EXPECT_TRUE(report.isEmpty()) << report.size() << " sheets with faults:\n"
                                  << qPrintable(report.mid(0, 30).join(QLatin1Char('\n')));
}

// On a splice's sheet a power of ten is a figure like any other but where it divides or is divided
// (a factor of units): a bolt's resistance of 100.3 kN prints 100, and 2 x 3 x 100 = 600 gives the
// group's 602 within its rounding; read as the exact 100 it would be 2 kN out.
TEST(SplicePrintedFigures, APowerOfTenIsARoundedFigureButWhereItDivides)
{
    const QString group = QStringLiteral("Bolt bearing on flange group resistance = 2 x 3 x 100 = 602 kN");
    ASSERT_EQ(PrintedFormulas(group, true).size(), 1u);
    EXPECT_TRUE(PrintedFormulas(group, true).front().followsFromFigures());
    EXPECT_FALSE(PrintedFormulas(group).front().followsFromFigures());
    // The units' 1000 stays exact: 2,400 x 275/1000 = 660 to its last digit.
    const std::vector<PrintedFormula> plate =
        PrintedFormulas(QStringLiteral("Plate capacity = 2,400 x 275/1000 = 661 kN"), true);
    ASSERT_EQ(plate.size(), 1u);
    EXPECT_NEAR(plate.front().figuresRounding, 0.5 * 0.275 + 2.4 * 0.5, 1e-9);
    EXPECT_TRUE(plate.front().followsFromFigures());
}

} // namespace
} // namespace vt::test
