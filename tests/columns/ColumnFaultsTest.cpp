// Columns the check must refuse or fail clearly: too slender, missing or refused input, loads
// that cannot be found, net tension, hollow sections of unknown manufacture, and the values a
// calculation must not inherit from the one before.

#include "ColumnSheetAudit.h"
#include "ColumnTestSupport.h"

#include "core/NumberText.h"
#include "core/PlainText.h"
#include "loads/ReactionSource.h"
#include "project/ProjectReader.h"
#include "project/StlSection.h"

#include <QRegularExpression>

#include <cmath>

namespace vt::test
{
namespace
{

class ColumnFaultsTest : public ColumnFixture
{
};

struct SlenderCase {
    const char* le;
    bool fails;
    const char* lambda;
};

// BS 5950-1 4.7.3.2: lambda not above 180. 254x254x73 UC, ry 6.479 cm.
TEST_F(ColumnFaultsTest, MaximumSlenderness)
{
    const SlenderCase cases[] = {{"11.7", true, "181"}, {"11.6", false, "179"}};
    for (const SlenderCase& c : cases) {
        auto col = column("254x254x73 UC", TStlGrade::S275, 12, c.le, c.le, {{'A', duDead, "10"}});
        const bool ok = col->Calc(true);
        EXPECT_EQ(ok, !c.fails) << c.le;
        EXPECT_EQ(col->FailModes.contains(fmSlenderness), c.fails) << c.le;
        const QString line = QStringLiteral("<e>Slenderness ") + QString::fromLatin1(c.lambda) +
                             QStringLiteral(" > 180<-> <r>[§4.7.3.2]");
        EXPECT_EQ(col->PrintLines.contains(line), c.fails) << c.le;
        EXPECT_EQ(col->DispLines.contains(line), c.fails) << c.le;
    }
}

// A cold-formed hollow section (made in S355 only) is classified and checked in S355 by its own
// limits: SHC 100x100x5, ry 3.843 cm, LE 3.0 m: lambda 78.1, py 355, curve c: lambda0 = 0.2
// (pi^2 E/py)^0.5 = 15.10, eta = 0.0055 (78.06 - 15.10) = 0.346, pE = 332.1, phi = 401.0, pc = 193.8,
// Pc = 18.356 x 19.38 = 355.7 kN, by the gross area (b/t = 75/5 = 15 <= 35e, not slender). In S275
// it is outside the program's limits and refused, not worked from the token r1 = r2 = 1 and slender
// load the section tables give it there.
TEST_F(ColumnFaultsTest, NonSlenderSectionPrintsTheGrossAreaForm)
{
    auto refused = column("100x5 CF SHS", TStlGrade::S275, 3, "3.0", "3.0", {{'A', duDead, "100"}});
    EXPECT_FALSE(refused->Calc(true));
    EXPECT_TRUE(refused->FailModes.contains(fmCannotHandle));
    EXPECT_FALSE(hasLine(refused->PrintLines, QStringLiteral("P<\\>c</> = ")));
    auto col = column("100x5 CF SHS", TStlGrade::S355, 3, "3.0", "3.0", {{'A', duDead, "100"}});
    EXPECT_TRUE(col->Calc(true));
    EXPECT_NE(col->CompClass, TSectClass::seSlender);
    EXPECT_NEAR(col->SRy, 78.1f, 0.05f);
    EXPECT_NEAR(col->pcDes, 193.8f, 0.1f);
    EXPECT_NEAR(col->PcCompResist, 355.7f, 355.7f * 0.002f);
    EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("P<\\>c</> = A<\\>g</>.p<\\>c</> = ")));
    EXPECT_FALSE(hasLine(col->PrintLines, QStringLiteral("A<\\>eff</>")));
    EXPECT_FALSE(hasLine(col->PrintLines, QStringLiteral("so section is slender in compression")));
    EXPECT_FALSE(hasLine(col->PrintLines, QStringLiteral("Section is slender in compression:")));
    prompts.shown.clear();
}

// A hollow section flagged neither hot-finished nor cold-formed takes the lower curve, c.
class UnknownHollow : public TStlSection
{
public:
    UnknownHollow()
    {
        fIsHollow = true;
        Depth = Width = 100;
        WebT = FlangeT = 5;
        NomD = NomW = QStringLiteral("100");
        SetSecCode(QLatin1Char('Q'));
        fIsHollow = true;
    }
    float GetAEff(TStlGrade) override { return CSA; }
    float GetShearArea() override { return 0; }
    QString GetShearAreaXP() override { return {}; }
};

TEST_F(ColumnFaultsTest, HollowSectionOfUnknownMakeTakesCurveC)
{
    auto col = column("203x203x46 UC", TStlGrade::S275, 3);
    UnknownHollow s;
    col->StlSec = &s;
    col->pyDes = 275;
    const TStrutResult r = col->StrutStrength(TStrutAxis::Minor, 60);
    EXPECT_EQ(r.curve, 'c');
    EXPECT_EQ(r.a, 5.5f);
    ASSERT_EQ(col->PendingNotices(), 1);
    col->ShowNotices();
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_TRUE(prompts.shown[0].text.startsWith(QStringLiteral("Unknown section ")));
}

class NoReactions : public ReactionSource
{
public:
    NoReactions() { SetReactions(this); }
    ~NoReactions() override { SetReactions(nullptr); }
    double reaction(int, int, ReactionKind) override { return given; }
    ReactionItem itemKind(int) override { return kind; }
    double given = std::nan("");
    ReactionItem kind = ReactionItem::BeamOrColumn;
};

// Item 2 gives no reaction: the column fails naming it and keeps the text, and designs as soon as
// item 2 gives it.
TEST_F(ColumnFaultsTest, UnavailableBroughtForwardLoadFailsUntilTheItemGivesIt)
{
    NoReactions none;
    auto col =
        column("203x203x46 UC", TStlGrade::S275, 3, "L", "L", {{'A', duDead, "100"}, {'A', duDead, "#2R1"}});
    EXPECT_FALSE(col->Calc(true));
    // A load that is not there: the design stops, failing with the reason.
    EXPECT_TRUE(col->FailModes.contains(fmUnreadInput));
    EXPECT_EQ(col->FailMsg(0),
              QStringLiteral("Member fails: Load 2: reaction #2R1 not available: item 2 is not designed"));
    EXPECT_FALSE(hasLine(col->PrintLines, QStringLiteral("Compression")));
    EXPECT_EQ(col->Loads->At(1)->LoadXP(), QStringLiteral("#2R1"));
    for (const QStringList* lines : {&col->PrintLines, &col->DispLines})
        EXPECT_TRUE(lines->contains(
            QStringLiteral("<e>Load 2: reaction #2R1 not available: item 2 is not designed<->")));
    // Item 2 tells its own reason: no box here.
    EXPECT_TRUE(prompts.shown.empty());
    // Item 2 designed: 40 kN brought forward, the text as entered.
    none.given = 40.0;
    EXPECT_TRUE(col->Calc(true));
    EXPECT_FLOAT_EQ(col->TotLoadUnf(), 140.0f);
    EXPECT_EQ(col->Loads->At(1)->LoadXP(), QStringLiteral("#2R1"));
}

// A brought-forward reaction that is 0 kN for now (the beam named carries no dead load while it is
// being changed) was removed from the column as a load of no value: the save lost the reference,
// and the column stayed designed without the beam's reaction once the beam carried load again. It
// is kept (0 kN counted); a load typed as 0, or a formula worth 0, is no load, as before.
TEST_F(ColumnFaultsTest, BroughtForwardReactionOfZeroIsKeptForTheNextCalculation)
{
    NoReactions reactions;
    reactions.given = 0.0;
    auto col =
        column("203x203x46 UC", TStlGrade::S275, 3, "L", "L",
               {{'A', duDead, "100"}, {'1', duDead, "#2R1"}, {'A', duLive, "10-10"}, {'A', duLive, "0"}});
    EXPECT_TRUE(col->Calc(true));
    EXPECT_FLOAT_EQ(col->TotLoadUnf(), 100.0f);
    QStringList kept;
    for (int i = 0; i < col->Loads->Count(); ++i)
        kept << col->Loads->At(i)->LoadXP();
    EXPECT_EQ(kept, (QStringList{"100", "#2R1"})) << kept.join(QLatin1Char('|')).toStdString();
    // The beam carries load again: its reaction reaches the column, 200 kN at face 1.
    reactions.given = 200.0;
    col->Loads->MarkAllChanged();
    EXPECT_TRUE(col->Calc(true));
    EXPECT_FLOAT_EQ(col->TotLoadUnf(), 300.0f);
}

// A reference to an item that is not there is told, once in one recalculation pass however many
// times the column is worked out in it, and the text is kept for the engineer to correct.
TEST_F(ColumnFaultsTest, ReferenceToNoItemIsToldOncePerPass)
{
    NoReactions none;
    none.kind = ReactionItem::None;
    auto col =
        column("203x203x46 UC", TStlGrade::S275, 3, "L", "L", {{'A', duDead, "100"}, {'A', duDead, "#2R1"}});
    {
        const NoticePass pass;
        EXPECT_FALSE(col->Calc(true));
        EXPECT_FALSE(col->Calc(true));
    }
    EXPECT_EQ(col->FailMsg(0),
              QStringLiteral("Member fails: Load 2: reaction #2R1 not available: there is no item 2"));
    ASSERT_EQ(prompts.shown.size(), 1u);
    EXPECT_EQ(prompts.shown[0].title, QStringLiteral("B/F load data error"));
    EXPECT_EQ(prompts.shown[0].text, QStringLiteral("Invalid load expression #2R1: there is no item 2"));
    EXPECT_EQ(prompts.shown[0].footer, QStringLiteral("Item 5"));
    EXPECT_EQ(col->Loads->At(1)->LoadXP(), QStringLiteral("#2R1"));
    // Corrected by the engineer.
    col->Loads->At(1)->SetLoadXP(QStringLiteral("20"));
    EXPECT_TRUE(col->Calc(true));
}

struct MissingCase {
    float length;
    const char* effMajor;
    const char* load;
    const char* line;
};

TEST_F(ColumnFaultsTest, MissingOrRefusedInputStopsTheCheck)
{
    const MissingCase cases[] = {
        {0, "L", "100", "Column length not yet entered"},
        {3, "", "100", "Effective length not yet entered"},
        {3, "L", "2..5", "Input error in load 1 '2..5': "},
        {3, "2+", "100", "Input error in major axis effective length '"},
        {-3, "L", "100", "Column length not yet entered"},
        {3, "L", "100", "Input error in minor axis effective length '-2 m': the length is negative"},
    };
    for (const MissingCase& c : cases) {
        const bool negativeMinor = QByteArray(c.line).contains("negative");
        auto col = column("203x203x46 UC", TStlGrade::S275, c.length, c.effMajor, negativeMinor ? "-2" : "L",
                          {{'A', duDead, c.load}});
        EXPECT_FALSE(col->Calc(true)) << c.line;
        // An input the evaluator refused fails with the reason; a missing one is outside limits.
        const bool refused = QByteArray(c.line).startsWith("Input error") && !negativeMinor;
        EXPECT_TRUE(col->FailModes.contains(refused ? fmUnreadInput : fmCannotHandle)) << c.line;
        if (refused) {
            EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("<e><@>Member fails: "))) << c.line;
        }
        EXPECT_TRUE(std::isnan(col->SumStress)) << c.line;
        EXPECT_TRUE(hasLine(col->PrintLines, QString::fromLatin1(c.line))) << c.line;
        EXPECT_TRUE(hasLine(col->DispLines, QString::fromLatin1(c.line))) << c.line;
        EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("<e>Location: Grid B2"))) << c.line;
        EXPECT_FALSE(hasLine(col->PrintLines, QStringLiteral("Compression"))) << c.line;
        EXPECT_EQ(col->Loads->At(0)->LoadXP(), QString::fromLatin1(c.load)) << "the input is kept";
    }
}

// An effective length of 0 designed the column with "LEx = 0.00 m", lambda 0 and pcx = py: no
// flexural buckling about that axis at all. Set on the column (as the editor and the file refuse
// it), the calculation refuses it too, naming the axis and the reason; a column of no length is
// named as such instead.
TEST_F(ColumnFaultsTest, EffectiveLengthOfZeroIsRefused)
{
    const struct {
        float length;
        const char* major;
        const char* minor;
        const char* line;
    } cases[] = {
        {3, "0", "L", "Input error in major axis effective length '0': 0 m or less"},
        {3, "-0", "L", "Input error in major axis effective length '-0 m': 0 m or less"},
        {3, "L", "0L", "Input error in minor axis effective length '0L': 0 m or less"},
        {3, "L", "L-3", "Input error in minor axis effective length 'L-3': 0 m or less"},
        {0, "L", "L", "Column length not yet entered"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        auto col =
            column("203x203x46 UC", TStlGrade::S275, c.length, c.major, c.minor, {{'A', duDead, "100"}});
        EXPECT_FALSE(col->Calc(true));
        EXPECT_TRUE(col->FailModes.contains(fmCannotHandle));
        EXPECT_TRUE(std::isnan(col->SumStress));
        EXPECT_TRUE(hasLine(col->PrintLines, QString::fromLatin1(c.line)));
        EXPECT_TRUE(hasLine(col->DispLines, QString::fromLatin1(c.line)));
        EXPECT_FALSE(hasLine(col->PrintLines, QStringLiteral("Slenderness")));
    }
    // The least factor of BS 5950-1 Table 22 is designed: 0.7 x 3 m = 2.10 m.
    auto col = column("203x203x46 UC", TStlGrade::S275, 3, "0.7L", "0.7L", {{'A', duDead, "100"}});
    EXPECT_TRUE(col->Calc(true));
    EXPECT_NEAR(col->Lex, 2.1f, 1e-5f);
}

// A negative F/Pc would hide a moment failure.
TEST_F(ColumnFaultsTest, NetTensionIsNotChecked)
{
    auto col = column("203x203x46 UC", TStlGrade::S275, 3, "L", "L",
                      {{'A', duDead, "-100"}, {'1', duDead, "20", "100"}});
    EXPECT_FALSE(col->Calc(true));
    EXPECT_TRUE(col->FailModes.contains(fmCannotHandle));
    EXPECT_TRUE(col->DispLines.contains(QStringLiteral("<e>Net tension in column: not checked<->")));
    EXPECT_TRUE(std::isnan(col->SumStress));
}

// Each calculation starts Mcx and Mbs at 0: a column that lost its moment does not report the
// capacities of the one before.
TEST_F(ColumnFaultsTest, MomentCapacitiesStartEachCalculationAtZero)
{
    auto col = column("203x203x46 UC", TStlGrade::S275, 4, "L", "L",
                      {{'A', duDead, "250"}, {'1', duDead, "60", "100"}});
    col->Calc(true);
    EXPECT_GT(col->MomCapX, 0.0f);
    EXPECT_GT(col->Mbs, 0.0f);
    col->Loads->At(1)->SetActsAt(QLatin1Char('A'));
    col->Calc(true);
    EXPECT_EQ(col->MomCapX, 0.0f);
    EXPECT_EQ(col->Mbs, 0.0f);
    EXPECT_EQ(col->fQAMomCapX, 0.0f);
}

// The largest single-precision dead load whose factored value is not above the Pc of `col`, and
// the next load whose factored value is.
std::pair<float, float> LoadsEitherSideOf(double pc)
{
    float below = float(pc / 1.4);
    while (double(below * 1.4f) > pc)
        below = std::nextafter(below, 0.0f);
    while (double(std::nextafter(below, 1e9f) * 1.4f) <= pc)
        below = std::nextafter(below, 1e9f);
    float above = std::nextafter(below, 1e9f);
    while (!(double(above * 1.4f) > pc))
        above = std::nextafter(above, 1e9f);
    return {below, above};
}

// At the edge of Pc: the largest load whose factored value is not above Pc passes, with a sum
// not above 1, and the next one fails in compression, with a sum above 1. Each side's line reads
// its relation from the Pc and Fc it prints, with up to three more digits than their formats give,
// or, where they still read the same, says which side the verdict takes.
TEST_F(ColumnFaultsTest, LoadsEitherSideOfPcPassAndFailAsTheirLinesRead)
{
    auto col = column("203x203x46 UC", TStlGrade::S275, 4, "L", "L", {{'A', duDead, "100"}});
    ASSERT_TRUE(col->Calc(true));
    const double pc = col->PcCompResist;
    EXPECT_NEAR(pc, double(col->GetSection()->CSA) * double(col->pcDes) / 10.0, 1e-9 * pc);
    const auto [below, above] = LoadsEitherSideOf(pc);
    static const QRegularExpression line(
        QStringLiteral("P<\\\\>c</> = ([0-9,.]+) kN( >=| <|,) F<\\\\>c</> = ([0-9,.]+) kN( \\(the "
                       "same[^)]*\\))? (OK|<e>FAIL<->)$"));
    const auto number = [](QString t) { return t.remove(QLatin1Char(',')).toDouble(); };
    for (const bool passes : {true, false}) {
        SCOPED_TRACE(passes ? "below" : "above");
        col->Loads->At(0)->SetLoadXP(QString::number(double(passes ? below : above), 'g', 9));
        EXPECT_EQ(col->Calc(true), passes);
        EXPECT_EQ(col->MemberOK(), passes);
        EXPECT_EQ(col->SumStress <= 1.0f, passes) << col->SumStress;
        EXPECT_EQ(col->StressRatio[0] <= 1.0f, passes);
        QRegularExpressionMatch m;
        for (const QString& l : col->DispLines)
            if (l.contains(QStringLiteral("Compression resistance")))
                m = line.match(l);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(col->DispLines.join(QLatin1Char('\n')));
        const double printedPc = number(m.captured(1)), printedFc = number(m.captured(3));
        EXPECT_EQ(m.captured(5), passes ? QStringLiteral("OK") : QStringLiteral("<e>FAIL<->"));
        // At most three more decimals than format DL gives Pc (none above 100 kN).
        EXPECT_LE(m.captured(1).size() - m.captured(1).indexOf(QLatin1Char('.')) - 1, 3);
        if (m.captured(2) == QLatin1String(",")) {
            EXPECT_EQ(printedPc, printedFc);
            EXPECT_EQ(m.captured(4).contains(QLatin1String("so it passes")), passes)
                << qPrintable(m.captured(0));
        } else if (passes) {
            EXPECT_EQ(m.captured(2), QStringLiteral(" >="));
            EXPECT_GE(printedPc, printedFc);
        } else {
            EXPECT_EQ(m.captured(2), QStringLiteral(" <"));
            EXPECT_LT(printedPc, printedFc);
        }
    }
}

// The same loads either side of Pc: the gross area (203x203x46 UC, Ag = 58.731 cm2) prints in its
// formats, trimmed 1 in the section line and format M in Pc's line, 58.7 in both, whatever digits
// the comparison gives Pc and Fc on Pc's line; Pc's line follows from its printed figures within
// their rounding (58.7 x 100 x pc/1000).
TEST_F(ColumnFaultsTest, TheAreaPrintsInItsFormatsAtPcsEdge)
{
    auto col = column("203x203x46 UC", TStlGrade::S275, 4, "L", "L", {{'A', duDead, "100"}});
    ASSERT_TRUE(col->Calc(true));
    const auto [below, above] = LoadsEitherSideOf(col->PcCompResist);
    static const QRegularExpression pcLine(QStringLiteral(
        "P<\\\\>c</> = A<\\\\>g</>.p<\\\\>c</> = ([0-9,.]+) x 100 x ([0-9,.]+)/1000 = ([0-9,.]+) kN"));
    for (const float load : {below, above}) {
        col->Loads->At(0)->SetLoadXP(QString::number(double(load), 'g', 9));
        col->Calc(true);
        EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("Gross area, A<\\>g</> = 58.7cm<2>")));
        QString line;
        for (const QString& l : col->PrintLines)
            if (pcLine.match(l).hasMatch())
                line = l;
        ASSERT_FALSE(line.isEmpty());
        EXPECT_EQ(pcLine.match(line).captured(1), QStringLiteral("58.7"));
        const QString plain = MarkupToPlainText(line).simplified();
        EXPECT_TRUE(colsheet::FormulaFaults(plain).isEmpty()) << qPrintable(plain);
    }
}

// A column with a moment whose sum of stress ratios lies one single-precision step either side of 1
// (203x203x46 UC, 4 m, a dead load 100 mm off face 1 and an axial load found by halving): the
// ratio Fc/Pc prints to three decimals as worked in double precision, never a single-precision
// copy's binary digits (the sum of a float just above 1 printed "1.0000001192"), and the sum's
// verdict reads as it is decided: with the digits that tell it from 1 (up to three more), or with
// the words that say which side of 1 it lies.
TEST_F(ColumnFaultsTest, StressRatiosAtTheirEdgePrintAsWorked)
{
    auto col = column("203x203x46 UC", TStlGrade::S275, 4, "L", "L",
                      {{'A', duDead, "100"}, {'1', duDead, "40", "100"}});
    const auto sumFor = [&](float axial) {
        col->Loads->At(0)->SetLoadXP(QString::number(double(axial), 'g', 9));
        col->Calc(false);
        return col->SumStress;
    };
    float lo = 1.0f, hi = 5000.0f;
    ASSERT_LE(sumFor(lo), 1.0f);
    ASSERT_GT(sumFor(hi), 1.0f);
    while (std::nextafter(lo, hi) < hi) {
        const float mid = lo + (hi - lo) / 2;
        if (mid == lo || mid == hi)
            break;
        (sumFor(mid) <= 1.0f ? lo : hi) = mid;
    }
    static const QRegularExpression sumLine(
        QStringLiteral("Sum of stress ratios .*<O>([0-9.]+)( \\(the same[^)]*\\))?<o>"));
    static const QRegularExpression fcLine(QStringLiteral("<\\\\>c</>/P<\\\\>c</>F<!>([0-9.]+)<!>"));
    for (const float axial : {lo, hi}) {
        SCOPED_TRACE(axial == lo ? "not above 1" : "above 1");
        sumFor(axial);
        const bool ok = col->Calc(true);
        EXPECT_EQ(ok, axial == lo);
        QRegularExpressionMatch s, f;
        for (const QString& l : col->PrintLines) {
            if (const auto x = sumLine.match(l); x.hasMatch())
                s = x;
            if (const auto x = fcLine.match(l); x.hasMatch())
                f = x;
        }
        ASSERT_TRUE(s.hasMatch()) << qPrintable(col->PrintLines.join(QLatin1Char('\n')));
        ASSERT_TRUE(f.hasMatch());
        // Fc/Pc as printed is the double ratio to three decimals.
        EXPECT_EQ(f.captured(1), FloatToStrDP(3, false, double(col->TotLoadFact()) / col->PcCompResist));
        const double sum = s.captured(1).toDouble();
        EXPECT_LE(s.captured(1).size() - s.captured(1).indexOf(QLatin1Char('.')) - 1, 6);
        if (s.captured(2).isEmpty()) {
            EXPECT_NE(sum, 1.0) << qPrintable(s.captured(1));
            EXPECT_EQ(sum <= 1.0, ok) << qPrintable(s.captured(1));
        } else {
            EXPECT_EQ(sum, 1.0);
            EXPECT_EQ(s.captured(2).contains(QLatin1String("so it passes")), ok) << qPrintable(s.captured(2));
        }
    }
}

// Pc follows from its printed figures within their rounding, by hand: 203x203x60 UC, Ag = 76.373
// cm2 (trimmed 1 and format M: 76.4), pcy = 223.8374 N/mm2 (curve c, lambda 48.1; trimmed 1 in Pc's
// line: 223.8), Pc = 76.373 x 223.8374/10 = 1,709.5 kN (format DL: 1,710); 76.4 x 223.8/10 =
// 1,709.8, within the rounding of its figures. Fc = 874.5 kN (format R of Pc: 875) and Fc/Pc =
// 874.5/1,709.5 = 0.5115: 0.512 (875/1,710 = 0.5117).
TEST_F(ColumnFaultsTest, PcFollowsFromItsPrintedFigures)
{
    auto col = column("203x203x60 UC", TStlGrade::S275, 2.5f, "0.7L", "1.0L",
                      {{'A', duDead, "300"},
                       {'A', duLive, "150"},
                       {'2', duDead, "75", "150"},
                       {'2', duLive, "37.5", "150"},
                       {'4', duDead, "22.5", "150"},
                       {'4', duLive, "11.25", "150"}});
    ASSERT_TRUE(col->Calc(true));
    EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("P<\\>c</> = A<\\>g</>.p<\\>c</> = 76.4 x 100 x "
                                                        "223.8/1000 = 1,710 kN")))
        << qPrintable(col->PrintLines.join(QLatin1Char('\n')));
    EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("875/1,710 =")));
    EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("0.512")));
    for (const QString& l : MarkupLinesToPlainText(col->PrintLines))
        EXPECT_TRUE(colsheet::FormulaFaults(l.simplified()).isEmpty()) << qPrintable(l);
}

// Inputs beyond their physical range (loads and additional moments 1,000,000 in size, offsets
// 10,000 mm, effective lengths 500 m) or with no finite value are refused as an unreadable text
// is: the design stops, failing with the field and the reason, and the text is kept. The edges
// themselves are taken.
struct RangeCase {
    const char* effMajor;
    LoadInput load;
    const char* mxx;
    const char* line; // the refusal; empty when the inputs are taken
};

TEST_F(ColumnFaultsTest, InputsBeyondTheirPhysicalRangeAreRefused)
{
    const RangeCase cases[] = {
        {"L",
         {'A', duDead, "1000001"},
         "",
         "Input error in load 1 '1000001': is outside -1000000 to 1000000 kN"},
        {"L",
         {'A', duLive, "-1000001"},
         "",
         "Input error in load 1 '-1000001': is outside -1000000 to 1000000 kN"},
        {"L", {'A', duDead, "2^999"}, "", "Input error in load 1 '2^999': "},
        {"L",
         {'1', duDead, "100", "2^14"},
         "",
         "Input error in offset of load 1 '2^14': is outside -10000 to 10000 mm"},
        {"501",
         {'A', duDead, "100"},
         "",
         "Input error in major axis effective length '501.0 m': is outside 0 to 500 m"},
        {"200L",
         {'A', duDead, "100"},
         "",
         "Input error in major axis effective length '200L': is outside 0 to 500 m"},
        {"L",
         {'A', duDead, "100"},
         "W*10000",
         "Input error in additional moment Mxx 'W*10000': is outside -1000000 to 1000000 kNm"},
        // The edges: calculated (whatever the check finds), not refused.
        {"L", {'A', duDead, "1000000"}, "", ""},
        {"L", {'A', duDead, "-1000000"}, "", ""},
        // In net tension on a face (moments): the web's Table 11 limit 80e/(1 + r1) with r1 = -1 is
        // never printed as a number that is not finite.
        {"L", {'1', duDead, "-1000000", "100"}, "", ""},
        {"L", {'1', duDead, "100", "9999"}, "", ""},
        {"500", {'A', duDead, "100"}, "", ""},
        {"L", {'A', duDead, "100"}, "-1000000", ""},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(std::string(c.effMajor) + " " + c.load.load + " " + c.load.offset + " " + c.mxx);
        auto col = column("203x203x46 UC", TStlGrade::S275, 3, c.effMajor, "L", {c.load});
        col->Loads->SetAddMxxXP(QString::fromLatin1(c.mxx));
        const bool refused = *c.line != 0;
        if (refused)
            EXPECT_FALSE(col->Calc(true));
        else
            col->Calc(true);
        EXPECT_EQ(col->FailModes.contains(fmUnreadInput), refused);
        EXPECT_EQ(hasLine(col->PrintLines, QStringLiteral("Input error in")), refused);
        if (refused) {
            EXPECT_TRUE(hasLine(col->PrintLines, QString::fromLatin1(c.line)));
            EXPECT_TRUE(hasLine(col->PrintLines, QStringLiteral("<e><@>Member fails: ")));
            EXPECT_TRUE(std::isnan(col->SumStress));
            EXPECT_FALSE(hasLine(col->PrintLines, QStringLiteral("Compression")));
        }
        ASSERT_EQ(col->Loads->Count(), 1) << "the refused load is kept";
        EXPECT_EQ(col->Loads->At(0)->LoadXP(), QString::fromLatin1(c.load.load));
        static const QRegularExpression nonFinite(QStringLiteral("\\b(nan|inf)\\b"),
                                                  QRegularExpression::CaseInsensitiveOption);
        for (const QString& l : col->PrintLines)
            EXPECT_FALSE(nonFinite.match(l).hasMatch()) << qPrintable(l);
    }
}

// A reaction brought forward beyond any load (a beam carrying 1,000,000 kN/m over 6 m gives
// 3,000,000 kN) is no load the column can be checked for: it fails naming the load.
class HugeReactions : public ReactionSource
{
public:
    HugeReactions() { SetReactions(this); }
    ~HugeReactions() override { SetReactions(nullptr); }
    double reaction(int, int, ReactionKind) override { return 3.0e6; }
};

TEST_F(ColumnFaultsTest, BroughtForwardReactionBeyondAnyLoadIsRefused)
{
    HugeReactions huge;
    auto col = column("203x203x46 UC", TStlGrade::S275, 3, "L", "L", {{'A', duDead, "#2R1D"}});
    EXPECT_FALSE(col->Calc(true));
    EXPECT_TRUE(col->FailModes.contains(fmUnreadInput));
    EXPECT_TRUE(hasLine(col->PrintLines,
                        QStringLiteral("Input error in load 1 '#2R1D': brought-forward reaction is outside "
                                       "-1000000 to 1000000 kN")));
    EXPECT_FALSE(hasLine(col->PrintLines, QStringLiteral("Compression")));
    ASSERT_EQ(col->Loads->Count(), 1);
    EXPECT_EQ(col->Loads->At(0)->LoadXP(), QStringLiteral("#2R1D")) << "kept as entered, no \"?\" mark";
}

// pb is worked from the exact lambdaLT (BS 5950-1 4.7.7 and Annex B.2, worked here apart:
// pE = pi^2 E/lambda^2, lambdaL0 = 0.4 (pi^2 E/py)^0.5, etaLT = 7.0 (lambda - lambdaL0)/1000 >= 0,
// phiLT = (py + (etaLT + 1) pE)/2, pb = pE py/(phiLT + (phiLT^2 - pE py)^0.5), E = 205,000 N/mm2),
// never from lambdaLT rounded to its printed digits: over I-sections whose flanges are at most 16 mm
// thick (S275: py = 275) and a sweep of lengths, Mbs is pb(lambdaLT) x Sx (Seff of a semi-compact
// section), lambdaLT prints in
// format M and pb in format D, and the pb printed follows from the lambdaLT printed within its
// rounding.
TEST_F(ColumnFaultsTest, PbIsWorkedFromTheExactLambdaLT)
{
    static const QRegularExpression lambdaLine(
        QStringLiteral("Equivalent slenderness, .* = 0\\.5 x ([0-9.]+) x 100/([0-9.]+) = ([0-9.]+) "));
    static const QRegularExpression pbLine(QStringLiteral("Bending strength, p<\\\\>b</> = ([0-9.]+) N/mm"));
    const auto annexB = [](double lambda) {
        const double py = 275.0, pi2E = M_PI * M_PI * 205000.0;
        const double pE = pi2E / (lambda * lambda);
        const double eta = std::max(7.0 * (lambda - 0.4 * std::sqrt(pi2E / py)) / 1000.0, 0.0);
        const double phi = (py + (eta + 1.0) * pE) / 2.0;
        return pE * py / (phi + std::sqrt(phi * phi - pE * py));
    };
    const auto half = [](const QString& t) {
        const qsizetype dot = t.indexOf(QLatin1Char('.'));
        return dot < 0 ? 0.5 : 0.5 * std::pow(10.0, -double(t.size() - dot - 1));
    };
    const auto decimals = [](const QString& t) {
        const qsizetype dot = t.indexOf(QLatin1Char('.'));
        return dot < 0 ? 0 : int(t.size() - dot - 1);
    };
    int checked = 0;
    for (const char* section :
         {"152x152x23 UC", "203x203x46 UC", "254x146x31 UB", "305x165x40 UB", "203x133x25 UB"}) {
        for (int step = 0; step < 24; ++step) {
            const float length = 1.5f + 0.37f * float(step);
            SCOPED_TRACE(std::string(section) + " L = " + std::to_string(length));
            auto col = column(section, TStlGrade::S275, length, "1.0L", "1.0L",
                              {{'A', duDead, "50"}, {'1', duDead, "20", "100"}});
            col->Calc(true);
            QRegularExpressionMatch l, p;
            for (const QString& line : col->PrintLines) {
                if (const auto x = lambdaLine.match(line); x.hasMatch())
                    l = x;
                if (const auto x = pbLine.match(line); x.hasMatch())
                    p = x;
            }
            if (!l.hasMatch() || !p.hasMatch())
                continue;
            ++checked;
            const double exact = col->Llt;
            // Mbs from pb of the exact lambdaLT (single-precision pb: a few units in its seventh
            // digit); pb of lambdaLT rounded to two decimals differs by up to 0.02 N/mm2.
            const double modulus = col->BendClass == TSectClass::seSemiCompact
                                       ? col->StlSec->GetSxxEff(TStlGrade::S275, col->TotLoadFact(), true)
                                       : col->StlSec->SMajor;
            EXPECT_NEAR(col->Mbs, annexB(exact) * modulus / 1000.0, 2e-6 * col->Mbs);
            // The formats: lambdaLT format M, pb format D.
            EXPECT_EQ(decimals(l.captured(3)), colsheet::MDec(exact)) << qPrintable(l.captured(0));
            EXPECT_EQ(decimals(p.captured(1)), colsheet::DDec(annexB(exact))) << qPrintable(p.captured(1));
            // The pb printed follows from the lambdaLT printed, anywhere within its rounding.
            const double lambda = l.captured(3).toDouble(), h = half(l.captured(3));
            const double pbLo = annexB(lambda + h), pbHi = annexB(lambda - h), pb = p.captured(1).toDouble();
            EXPECT_TRUE(pb + half(p.captured(1)) >= pbLo - 1e-4 && pb - half(p.captured(1)) <= pbHi + 1e-4)
                << qPrintable(l.captured(3) + QStringLiteral(" -> ") + p.captured(1));
        }
    }
    EXPECT_GT(checked, 60);
}

} // namespace
} // namespace vt::test
