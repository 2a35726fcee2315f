// Every figure of a connection's sheet in its line's format (the table of ConnSheetFormats.h, read
// from the lines as printed), none wider save where its line's verdict needs the digits; every line
// with figures read by a row of the table; and each quantity one figure on the sheet (Fv on every
// line that prints it, each check's capacity in its working, the summary and the capacity line).
// Swept over connections drawn as the generated projects draw theirs: the three kinds, to a column's
// flange, a column's web and a beam's web (notched), under loads across every change of the styles'
// decimals and either side of the connection's capacity. A sheet whose detailing fails is read too.

#include "../shell/ProjectGenerator.h"
#include "ConnSheetFormats.h"
#include "ConnTestSupport.h"
#include "core/PlainText.h"

#include <deque>
#include <string>

namespace vt::test
{
namespace
{

// Drawn connections (the sizes of ConnEdgeTest's generated cases).
struct Drawn {
    std::string name;
    TItemTypes kind = WebCleat;
    QString beam, support;
    TConnTo to = cnStnFlange;
    TStlGrade grade = TStlGrade::S275;
    int length = 0, width = 0, thickness = 0, bolts = 0, diameter = 0, pitch = 0, offset = 0, top = 0;
    TBoltGrade boltGrade = TBoltGrade::bg88;
    int notchLength = 0, notchTop = 0, notchBottom = 0;
};

class ConnFormats : public ConnTest
{
protected:
    std::unique_ptr<TBaseConnect> Make(const Drawn& e) { return MakeDrawn(e); }
};

// A connection drawn as an engineer would size it for its beam (most pass their detailing; a few,
// sized otherwise, fail it and are read too): the kind, the beam, the support, the grade, M16 to M24
// bolts at 70 to 100 mm, the bolt line's offset and the plate's width that keep the bolts 2d (a fin
// plate) or 1.25 holes from every edge, the top clearance below the flange and root; the length laid
// out by the program (a length of 0) or typed from 0.6 D up.
Drawn Draw(GeneratorDraw& draw, const GeneratorTables& tables, int kind, int support)
{
    Drawn e;
    e.kind = kind == 0 ? WebCleat : kind == 1 ? FinPlate : EndPlate;
    static const QStringList beams{QStringLiteral("254x146x31 UB"), QStringLiteral("305x165x40 UB"),
                                   QStringLiteral("356x171x51 UB"), QStringLiteral("406x178x60 UB"),
                                   QStringLiteral("457x191x67 UB"), QStringLiteral("533x210x92 UB")};
    e.beam = draw.of(beams);
    e.support = support == 2   ? QStringLiteral("610x229x101 UB")
                : support == 1 ? QStringLiteral("356x368x129 UC")
                               : draw.of(tables.columnSections);
    e.to = support == 0 ? cnStnFlange : support == 1 ? cnStnWeb : cnBeamWeb;
    e.grade = draw.chance(40) ? TStlGrade::S355 : TStlGrade::S275;
    e.diameter = draw.of(std::vector<int>{16, 20, 24});
    e.pitch = draw.of(std::vector<int>{70, 80, 100});
    e.boltGrade = draw.chance(30) ? TBoltGrade::bg109 : TBoltGrade::bg88;
    const int d = e.diameter;
    const TStlSection* b = FindSection(e.beam);
    const double D = b ? AsGiven(b->Depth) : 300, Tr = b ? AsGiven(b->FlangeT) + AsGiven(b->RootRad) : 20;
    e.top = int(std::ceil(Tr)) + 5 + 5 * draw.below(4);
    if (e.to == cnBeamWeb)
        e.top = std::max(e.top, 40);
    // Typed lengths from 0.6 D up (the layout's own rows where the length is 0).
    const int least = int(std::ceil(0.6 * D / 10)) * 10;
    e.length = draw.chance(40) ? 0 : least + 10 * draw.below(4) + draw.below(2);
    e.bolts = e.length == 0 ? 0 : std::max(kind == 1 ? 2 : 1, (e.length - 2 * (2 * d + 5)) / e.pitch + 1);
    if (kind == 0) {
        e.thickness = draw.of(std::vector<int>{8, 10, 12});
        e.width = draw.of(std::vector<int>{90, 100});
        e.offset = 50;
    } else if (kind == 1) {
        e.thickness = d >= 20 ? draw.of(std::vector<int>{8, 10}) : 8;
        e.offset = 2 * d + 10 + 10 * draw.below(2);
        e.width = e.offset + 2 * d + 5 * draw.below(2);
    } else {
        e.thickness = draw.of(std::vector<int>{8, 10});
        e.offset = draw.of(std::vector<int>{90, 100, 140});
        e.width = e.offset + 3 * d;
    }
    // One in eight sized otherwise: too short, its bolts too close to an edge.
    if (draw.chance(12)) {
        e.length = std::max(60, least - 40);
        e.bolts = std::max(1, e.bolts);
        e.width = e.offset + d;
    }
    if (support == 2 && draw.chance(60)) {
        e.notchLength = 80 + 20 * draw.below(3);
        e.notchTop = 25 + 10 * draw.below(3);
        e.notchBottom = draw.chance(30) ? 30 : 0;
        e.top = std::max(e.top, e.notchTop + 10);
    }
    (void)tables;
    e.name = DrawnName(e);
    return e;
}

// The sheet as the report tool prints it (the tab stops in force).
QStringList Plain(const QStringList& lines)
{
    return MarkupLinesToPlainText(lines);
}

// The connections drawn for each kind and support (VANTROSE_CONN_FORMAT_SWEEP, 2 unless set), each
// under loads taken in turn from a list across the styles' decimals and either side of its capacity.
TEST_F(ConnFormats, EveryFigureOfEverySheetIsInItsLinesFormat)
{
    bool set = false;
    const int perKindAndSupport =
        std::max(1, qEnvironmentVariableIntValue("VANTROSE_CONN_FORMAT_SWEEP", &set));
    const GeneratorTables tables;
    GeneratorDraw draw(128);
    const std::vector<float> spread{0.0f,    0.3f,   0.77f,   7.777f,  24.996f, 25.0f,
                                    45.123f, 99.96f, 107.03f, 237.49f, 333.3f,  1234.5f};
    int sheets = 0, designed = 0, named = 0, turn = 0;
    std::map<int, int> byKindAndSupport;
    for (int kind = 0; kind < 3; ++kind)
        for (int support = 0; support < 3; ++support)
            for (int n = 0; n < (set ? perKindAndSupport : 2); ++n) {
                const Drawn e = Draw(draw, tables, kind, support);
                SCOPED_TRACE(e.name);
                std::unique_ptr<TBaseConnect> c = Make(e);
                Load(*c, 10);
                const double cap = c->UltLoad;
                std::vector<float> loads;
                for (int k = 0; k < 4; ++k)
                    loads.push_back(spread[std::size_t(turn++) % spread.size()]);
                if (cap > 0.01)
                    for (const double share : {0.9999, 1.0001})
                        loads.push_back(float(cap * share));
                for (const float load : loads) {
                    Load(*c, load);
                    const QStringList lines = Plain(c->PrintLines);
                    const QStringList faults = connfmt::FormatFaults(lines) + connfmt::FvFigureFaults(lines) +
                                               connfmt::SummaryFigureFaults(lines);
                    EXPECT_TRUE(faults.isEmpty())
                        << "load " << load << ":\n"
                        << faults.join(QLatin1Char('\n')).toStdString() << "\n\nthe sheet:\n"
                        << lines.join(QLatin1Char('\n')).toStdString();
                    ++sheets;
                    designed += c->DetailingFailed() ? 0 : 1;

                    named += lines.join(QLatin1Char('\n')).contains(QLatin1String("(Fv = ")) ? 1 : 0;
                    ++byKindAndSupport[kind * 3 + support];
                }
            }
    EXPECT_GT(designed, 20) << "the sweep reads designed connections";
    EXPECT_GT(sheets - designed, 3) << "and sheets whose detailing fails";
    EXPECT_GT(named, 0) << "and verdicts whose lines name Fv";
    EXPECT_EQ(byKindAndSupport.size(), 9u);
}

// The table's reading, on lines worked by hand: a figure wider than its format, a figure of another
// style, a line no row reads, and the verdict's digits where the format would hide it.
TEST(ConnSheetFormats, ReadsAWiderFigureAndAVerdictsDigitsApart)
{
    const QStringList head{QStringLiteral("Beam web cleat connection check (based on SCI/BCSA ...)"),
                           QStringLiteral("Factored shear at support, Fv = 63.3 kN"),
                           QStringLiteral("Check 2: x")};
    const auto faults = [&](const QString& line) {
        return connfmt::FormatFaults(head + QStringList{line}).size();
    };
    // 63.3102 against Fv 63.31: at the summary's 63.3 it would read equal, so 63.31; 63.3102 as it is
    // is wider than that needs.
    EXPECT_EQ(faults(QStringLiteral("Bolt group capacity (single line) = n.Pbs/√(1 + (βn)²) = 2 x 55.2/√(1 + "
                                    "(0.714 x 2)²) = 63.31 kN OK")),
              0);
    EXPECT_EQ(faults(QStringLiteral("Bolt group capacity (single line) = n.Pbs/√(1 + (βn)²) = 2 x 55.2/√(1 + "
                                    "(0.7143 x 2)²) = 63.3 kN OK")),
              1); // beta in the load style's four decimals, not the dimension style's three
    EXPECT_EQ(faults(QStringLiteral("Shear capacity of bolt group, ΣPS = 4 x 91.88 = 368 kN OK")), 1);
    EXPECT_EQ(faults(QStringLiteral("Shear capacity of bolt group, ΣPS = 4 x 91.9 = 367.52 kN OK")), 1);
    EXPECT_EQ(faults(QStringLiteral("A line no row reads = 12.5 kN")), 1);
    // A capacity below Fv that reads above it at its own figure: the line names Fv.
    const QStringList near{
        QStringLiteral("Factored shear at support, Fv = 139 kN"), QStringLiteral("Check 2: x"),
        QStringLiteral("Bolt group capacity (single line) = n.Pbs/√(1 + (βn)²) = 3 x 68.1/√(1 + "
                       "(0.357 x 3)²) = 139.36 kN FAIL (Fv = 139.4 kN)")};
    EXPECT_TRUE(connfmt::FormatFaults(near).isEmpty())
        << connfmt::FormatFaults(near).join('\n').toStdString();
}

} // namespace
} // namespace vt::test
