// A splice in a beam is checked for the greatest sagging and the greatest hogging moment at its
// place, each on its own, whichever is the larger: the end plate as designed for the sagging and
// turned over for the hogging, the flange plates (alike top and bottom) for the larger of the two.
// Its layout from 0 carries both or says that none does; its summary says when it fails.
//
// Beams of 406x178x60 UB S275 over 8 m, fully restrained, with full-length UDLs dead d and imposed
// i (kN/m). BS 5950-1 Table 2 takes the dead load at 1.4 where it adds and 1.0 where it relieves,
// the imposed at 1.6 or 0: at x from R1, M = w x (8 - x)/2 with
//   sagging w = 1.4 d + 1.6 max(i, 0)      hogging w = 1.0 d + 1.6 min(i, 0) (where below 0).
// d 7.6, i -12 at 2.5 m: sagging 10.64 x 2.5 x 5.5/2 = 73.15 kNm, hogging -11.6 x 6.875 = -79.75.

#include "SplicedBeamProject.h"

#include "../shell/SpliceSheetFaults.h"

#include "columns/ColumnMessages.h"
#include "core/PlainText.h"
#include "fakes/SavedSettings.h"
#include "loads/Beam.h"
#include "loads/BeamMessages.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "shell/MainWindowPort.h"
#include "shell/ProgramKinds.h"
#include "shell/SectionMessages.h"
#include "splices/SpliceFormats.h"
#include "splices/SpliceKinds.h"
#include "splices/SpliceMessages.h"
#include "steelbeam/StlBeam.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vt::test
{
namespace
{

constexpr double kSpan = 8.0;

// The factored moments at x by hand: the greatest sagging (>= 0) and hogging (<= 0).
struct HandMoments {
    double sag = 0, hog = 0;
};
HandMoments handMoments(double dead, double imposed, double x)
{
    const double f = x * (kSpan - x) / 2.0;
    const double sag =
        (1.4 * std::max(dead, 0.0) + 1.0 * std::min(dead, 0.0) + 1.6 * std::max(imposed, 0.0)) * f;
    const double hog =
        (1.0 * std::max(dead, 0.0) + 1.4 * std::min(dead, 0.0) + 1.6 * std::min(imposed, 0.0)) * f;
    return {std::max(sag, 0.0), std::min(hog, 0.0)};
}

// The text of the figure after `prefix` on the first line that starts with it; empty where none.
QString figureAfter(const QStringList& plain, const QString& prefix)
{
    static const QRegularExpression number(QStringLiteral("^-?[0-9][0-9,]*(\\.[0-9]+)?"));
    for (const QString& l : plain)
        if (l.startsWith(prefix)) {
            const QRegularExpressionMatch m = number.match(l.mid(prefix.size()));
            if (m.hasMatch())
                return m.captured(0);
        }
    return {};
}

// A figure as printed reads `value`: within half a unit of its last digit.
bool Reads(const QString& printed, double value)
{
    if (printed.isEmpty())
        return false;
    const qsizetype dot = printed.indexOf(QLatin1Char('.'));
    const double half = dot < 0 ? 0.5 : 0.5 * std::pow(10.0, -double(printed.size() - dot - 1));
    return std::fabs(QString(printed).remove(QLatin1Char(',')).toDouble() - value) <=
           half * (1 + 1e-9) + 1e-9;
}

// A line naming a moment at a splice position: it starts with "Splice ", names the position as the
// sheet prints positions, and holds a figure that reads `moment` (kNm).
bool NamesMomentAt(const QStringList& plain, double moment, float x)
{
    static const QRegularExpression figure(QStringLiteral("(-?[0-9][0-9,]*(?:\\.[0-9]+)?) kNm"));
    const QString at = splfmt::Position(x) + QStringLiteral(" m. from R1");
    for (const QString& line : plain) {
        if (!line.startsWith(QLatin1String("Splice ")) || !line.contains(at))
            continue;
        for (auto it = figure.globalMatch(line); it.hasNext();)
            if (Reads(it.next().captured(1), moment))
                return true;
    }
    return false;
}

// The number after `prefix` in the first line that starts with it; NaN where none does.
double numberAfter(const QStringList& plain, const QString& prefix)
{
    QString figure = figureAfter(plain, prefix);
    return figure.isEmpty() ? std::nan("") : figure.remove(QLatin1Char(',')).toDouble();
}

class SpliceSenses : public SplicedBeamProject
{
protected:
    // A UDL named by its duration ("Dead", "Imposed"); none where the value is 0.
    static void addSensedUdl(TBeam* b, TLoadDur dur, double value)
    {
        if (value == 0)
            return;
        addUdl(b, dur, dur == duDead ? QStringLiteral("Dead") : QStringLiteral("Imposed"),
               QString::number(value));
    }

    // A beam of 406x178x60 UB over 8 m with dead and imposed UDLs, spliced by `type` at x1 (and x2),
    // its plates and bolts left to the program (from 0) or as a new splice gives them, recalculated.
    struct Spliced {
        TBeam* beam = nullptr;
        TBaseSplice* splice = nullptr;
    };
    Spliced splicedBeam(double dead, double imposed, TSpliceType type, float x1, float x2, bool fromZero)
    {
        items.ZapItems();
        TBeam* b = newSteelBeam(kSpan, "406x178x60 UB");
        if (b == nullptr)
            return {};
        addSensedUdl(b, duDead, dead);
        addSensedUdl(b, duLive, imposed);
        TStlBeam* s = steel(b);
        s->SetSpliceType(type);
        auto* sp = dynamic_cast<TBaseSplice*>(s->Splice.get());
        EXPECT_NE(sp, nullptr);
        if (sp == nullptr)
            return {b, nullptr};
        sp->SpliceData().xPos1 = x1;
        sp->SpliceData().xPos2 = x2;
        if (fromZero)
            ClearSpliceLayout(sp);
        b->SetEdited(true);
        items.RefreshAll();
        return {b, sp};
    }
};

// The end plate where hogging is the larger, worked by hand: the sagging 73.15 kNm is checked as
// designed, the hogging -79.75 kNm turned over, each against its own capacity; both pass. It was
// "Splice cannot be checked ... Splice not designed for a hogging moment: FAIL", the sagging unnamed.
TEST_F(SpliceSenses, HoggingTheLargerIsCheckedWithTheSaggingEachOnItsOwn)
{
    for (const bool fromZero : {false, true}) {
        SCOPED_TRACE(fromZero ? "laid out from 0" : "as a new splice gives it");
        auto [b, sp] = splicedBeam(7.6, -12, sptBeamEndPlate, 2.5f, 0, fromZero);
        ASSERT_NE(sp, nullptr);
        const TBaseSpliceData& d = sp->SpliceData();
        EXPECT_NEAR(d.BM1, -79.75, 0.005);
        const QStringList plain = MarkupLinesToPlainText(sp->PrintLines);
        const QString all = plain.join(QLatin1Char('\n'));
        EXPECT_FALSE(all.contains(QLatin1String("cannot be checked"))) << qPrintable(all);
        EXPECT_FALSE(all.contains(QLatin1String("not designed for a hogging moment"))) << qPrintable(all);
        EXPECT_TRUE(Reads(figureAfter(plain, QStringLiteral("Sagging moment checked = ")), 73.15))
            << qPrintable(all);
        EXPECT_TRUE(plain.contains(QStringLiteral("Splice 1: the moment reverses: hogging -79.8 kNm (the "
                                                  "larger), sagging 73.2 kNm under another load pattern "
                                                  "(checked above), at 2.5 m. from R1")))
            << qPrintable(all);
        const double hogCap = numberAfter(plain, QStringLiteral("Hogging moment capacity = "));
        EXPECT_GE(hogCap, 79.75) << qPrintable(all);
        EXPECT_GE(sp->BMUlt, 73.15);
        EXPECT_TRUE(all.contains(QLatin1String("No further checking necessary"))) << qPrintable(all);
        EXPECT_TRUE(sp->MemberOK()) << qPrintable(all);
        EXPECT_FALSE(all.contains(QLatin1String("FAIL"))) << qPrintable(all);
        std::printf("EP splice at 2.5 m (%s): sagging capacity %.2f, hogging %.2f kNm\n",
                    fromZero ? "from 0" : "new", double(sp->BMUlt), hogCap);
    }
}

// The sweep: every splice kind in a beam, at one and two places, typed and laid out from 0, under
// loads that sag only, sag more than they hog, hog more than they sag, and hog only. At each place
// the sheet checks the greatest sagging and the greatest hogging by hand, each on its own (the
// flange plates, alike both ways, the larger); a sheet prints a FAIL exactly where the splice
// fails; a layout from 0 is printed only where it passes, and otherwise the sheet says none does.
TEST_F(SpliceSenses, EverySpliceKindChecksBothSensesWhereverTheyAre)
{
    struct Loads {
        const char* name;
        double dead, imposed;
    } const loads[] = {
        {"sagging only", 7.6, 12}, {"sagging the larger", 7.6, -8},         {"hogging the larger", 7.6, -12},
        {"hogging only", 0, -9},   {"hogging beyond any layout", 7.6, -60},
    };
    struct Places {
        float x1, x2;
    } const places[] = {{2.5f, 0}, {1.5f, 4.0f}};
    int hoggedSheets = 0;
    for (const TSpliceType type : {sptBeamEndPlate, sptBeamFlangePlate})
        for (const Loads& l : loads)
            for (const Places& p : places)
                for (const bool fromZero : {false, true}) {
                    SCOPED_TRACE(std::string(type == sptBeamEndPlate ? "end plate, " : "flange plate, ") +
                                 l.name + ", at " + std::to_string(p.x1) + "/" + std::to_string(p.x2) +
                                 (fromZero ? ", from 0" : ", typed"));
                    auto [b, sp] = splicedBeam(l.dead, l.imposed, type, p.x1, p.x2, fromZero);
                    ASSERT_NE(sp, nullptr);
                    const QStringList plain = MarkupLinesToPlainText(sp->PrintLines);
                    const QString all = plain.join(QLatin1Char('\n'));
                    EXPECT_FALSE(all.contains(QLatin1String("cannot be checked"))) << qPrintable(all);
                    EXPECT_FALSE(all.contains(QLatin1String("not designed for a hogging")))
                        << qPrintable(all);
                    const bool fails = !sp->MemberOK();
                    EXPECT_EQ(all.contains(QLatin1String("FAIL")), fails) << qPrintable(all);
                    const bool laidOut = all.contains(QLatin1String("laid out by the program"));
                    const bool noneLaidOut = all.contains(QLatin1String("No end plate layout")) ||
                                             all.contains(QLatin1String("No flange plate layout")) ||
                                             all.contains(QLatin1String("No web plate layout"));
                    if (fromZero) {
                        // A layout printed as the program's passes; where none passes the sheet says so.
                        EXPECT_TRUE(laidOut ? !fails : noneLaidOut) << qPrintable(all);
                        EXPECT_FALSE(laidOut && noneLaidOut) << qPrintable(all);
                    }
                    if (noneLaidOut) {
                        // The end plate names the hogging moment no layout carries turned over.
                        double hogAll = 0;
                        for (const float x : {p.x1, p.x2})
                            if (x > 0)
                                hogAll = std::max(hogAll, -handMoments(l.dead, l.imposed, x).hog);
                        if (type == sptBeamEndPlate && hogAll > 0 && l.imposed < -30) {
                            static const QRegularExpression named(
                                QStringLiteral("carries the hogging moment of ([0-9.,]+) kNm"));
                            const QRegularExpressionMatch m = named.match(all);
                            EXPECT_TRUE(m.hasMatch() && Reads(m.captured(1), hogAll)) << qPrintable(all);
                        }
                        continue;
                    }
                    // The demand of each sense at each place, by hand.
                    double sagMax = 0, hogMax = 0;
                    for (const float x : {p.x1, p.x2}) {
                        if (!(x > 0))
                            continue;
                        const HandMoments m = handMoments(l.dead, l.imposed, x);
                        sagMax = std::max(sagMax, m.sag);
                        hogMax = std::max(hogMax, -m.hog);
                        if (type != sptBeamEndPlate || !(m.hog < 0))
                            continue;
                        // The end plate turned over: the place's own hogging moment checked.
                        EXPECT_TRUE(NamesMomentAt(plain, m.hog, x)) << m.hog << "\n" << qPrintable(all);
                        ++hoggedSheets;
                    }
                    // Where the beam's design moment at the first place hogs, the sagging checked
                    // there is named, by hand.
                    const HandMoments m1 = handMoments(l.dead, l.imposed, p.x1);
                    if (type == sptBeamEndPlate && m1.sag > 0 && -m1.hog > m1.sag) {
                        EXPECT_TRUE(
                            Reads(figureAfter(plain, QStringLiteral("Sagging moment checked = ")), m1.sag))
                            << qPrintable(all);
                    }
                    if (type == sptBeamEndPlate) {
                        // Each sense against its own capacity, the verdict as the figures say.
                        const double sagCap = sp->BMUlt;
                        const double hogCap =
                            numberAfter(plain, QStringLiteral("Hogging moment capacity = "));
                        EXPECT_EQ(std::isnan(hogCap), !(hogMax > 0)) << qPrintable(all);
                        const bool momentsHold =
                            sagCap >= sagMax - 0.005 && (!(hogMax > 0) || hogCap >= hogMax - 0.005);
                        if (!momentsHold) {
                            EXPECT_TRUE(fails) << qPrintable(all);
                        }
                    } else {
                        // The flange plates for the larger of the two senses.
                        EXPECT_NEAR(sp->SpliceData().BMDes, std::max(sagMax, hogMax), 0.005);
                        EXPECT_EQ(sp->BMUlt >= std::max(sagMax, hogMax) - 0.005,
                                  !sp->FailModes.contains(fmSpliceBending))
                            << qPrintable(all);
                    }
                }
    EXPECT_GT(hoggedSheets, 0);
}

// A splice laid out from 0 where a cantilever hogs the span: the layout carries the hogging turned
// over (and the sagging), or nothing is laid out and the sheet says why; never a layout "laid out by
// the program" that fails its own check. 2 m right cantilever, dead 20 and imposed 30 kN/m on it,
// dead 7.6 kN/m on the span, splice at 6.5 m: hogging 1.0 x 7.6 x 6.5 x 1.5/2 - (1.4 x 20 + 1.6 x
// 30) x 2^2/2 x 6.5/8 = 37.05 - 123.5 = -86.45 kNm; sagging 1.4 x 37.05 - 20 x 2 x 6.5/8 = 19.37 kNm.
TEST_F(SpliceSenses, ALayoutFromZeroInACantileversHoggingZoneCarriesItOrSaysWhy)
{
    for (const TSpliceType type : {sptBeamEndPlate, sptBeamFlangePlate}) {
        SCOPED_TRACE(type == sptBeamEndPlate ? "end plate" : "flange plate");
        auto [b, sp] = splicedBeam(7.6, 0, type, 6.5f, 0, true);
        ASSERT_NE(sp, nullptr);
        for (const auto& [dur, value] : {std::pair{duDead, "20"}, std::pair{duLive, "30"}}) {
            TBeamLoadRec r;
            r.TypChr = QLatin1Char('R');
            r.Dur = dur;
            r.LdName = QStringLiteral("Cantilever");
            r.Ld1XP = QString::fromLatin1(value);
            r.FromXP = QStringLiteral("8");
            r.ThruXP = QStringLiteral("10");
            b->Loads().AddLoad(r);
        }
        b->SetEdited(true);
        items.RefreshAll();
        ASSERT_TRUE(b->Loads().IsRHCantBeam());
        const QStringList plain = MarkupLinesToPlainText(sp->PrintLines);
        const QString all = plain.join(QLatin1Char('\n'));
        EXPECT_NEAR(sp->SpliceData().BMDes, 86.45, 0.005) << qPrintable(all);
        const bool laidOut = all.contains(QLatin1String("laid out by the program"));
        EXPECT_TRUE(laidOut ? sp->MemberOK()
                            : all.contains(QLatin1String(" layout within the program's limits")))
            << qPrintable(all);
        EXPECT_FALSE(all.contains(QLatin1String("cannot be checked"))) << qPrintable(all);
        if (type == sptBeamEndPlate && laidOut) {
            EXPECT_GE(numberAfter(plain, QStringLiteral("Hogging moment capacity = ")), 86.45)
                << qPrintable(all);
            EXPECT_TRUE(Reads(figureAfter(plain, QStringLiteral("Sagging moment checked = ")), 19.37))
                << qPrintable(all);
        }
    }
}

// A flange-plate splice laid out from 0 that no layout carries names the moment of each sense at the
// splice, by hand, with the capacity's relation to each (the plates are alike top and bottom: one
// capacity meets both); it named only the larger. The line reaches the beam's closing lines too.
// At 2.5 m of the 8 m span, f = 2.5 x 5.5/2 = 6.875:
//   dead 7.6, imposed -60:  sagging 1.4 x 7.6 f = 73.15, hogging (7.6 - 96) f = -607.75
//   dead 60, imposed -300:  sagging 84 f = 577.5,  hogging (60 - 480) f = -2887.5
//   dead 100, imposed 0:    sagging 140 f = 962.5, nothing hogs
//   dead 0, imposed -80:    nothing sags, hogging -128 f = -880
TEST_F(SpliceSenses, AFlangePlateLayoutThatCarriesNoMomentNamesBothSenses)
{
    struct Case {
        double dead, imposed;
    } const cases[] = {{7.6, -60}, {60, -300}, {100, 0}, {0, -80}};
    static const QRegularExpression head(QStringLiteral(
        "^No flange plate layout within the program's limits carries the design moment: .* has a moment "
        "capacity of ([0-9.]+) kNm (.*) FAIL$"));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dead) + " dead, " + std::to_string(c.imposed) + " imposed");
        auto [b, sp] = splicedBeam(c.dead, c.imposed, sptBeamFlangePlate, 2.5f, 0, true);
        ASSERT_NE(sp, nullptr);
        const HandMoments m = handMoments(c.dead, c.imposed, 2.5);
        const QStringList plain = MarkupLinesToPlainText(sp->PrintLines);
        const QString all = plain.join(QLatin1Char('\n'));
        QRegularExpressionMatch found;
        for (const QString& l : plain)
            if (const QRegularExpressionMatch h = head.match(l); h.hasMatch())
                found = h;
        ASSERT_TRUE(found.hasMatch()) << qPrintable(all);
        const double capacity = found.captured(1).toDouble();
        const QString senses = found.captured(2);
        for (const auto& [name, demand] : {std::pair{"sagging", m.sag}, std::pair{"hogging", -m.hog}}) {
            const QRegularExpression figure(QStringLiteral("(<|>=) ([0-9.]+) kNm ") + QLatin1String(name));
            const QRegularExpressionMatch f = figure.match(senses);
            if (!(demand > 0)) {
                EXPECT_FALSE(f.hasMatch()) << qPrintable(senses);
                EXPECT_TRUE(senses.contains(QStringLiteral("nothing ") + QLatin1String(name).left(3) +
                                            QStringLiteral("s it")))
                    << qPrintable(senses);
                continue;
            }
            ASSERT_TRUE(f.hasMatch()) << name << ": " << qPrintable(senses);
            const QString printed = f.captured(2);
            const qsizetype dot = printed.indexOf(QLatin1Char('.'));
            const double unit = dot < 0 ? 1.0 : std::pow(10.0, -double(printed.size() - dot - 1));
            EXPECT_LE(std::fabs(printed.toDouble() - demand), 0.5 * unit + 1e-9) << qPrintable(senses);
            // The relation holds of the figures as printed.
            EXPECT_EQ(f.captured(1) == QLatin1String("<"), capacity < printed.toDouble())
                << qPrintable(senses);
        }
        // The beam's closing lines carry the same line.
        const QStringList reasons = sp->FailReasonLines();
        EXPECT_TRUE(std::any_of(reasons.begin(), reasons.end(), [&](const QString& r) {
            return r.endsWith(senses + QStringLiteral(" FAIL"));
        })) << qPrintable(reasons.join(QLatin1Char('\n')));
    }
}

// An end plate laid out from 0 that no layout carries for the sagging names the sense it falls short
// in and the hogging moment another load pattern puts on it (dead 60, imposed -300 kN/m at 2.5 m:
// sagging 577.50 kNm, hogging -2887.50 kNm, as above, each by [A]: 578 and 2888); a load that only
// sags names no hogging.
TEST_F(SpliceSenses, AnEndPlateLayoutShortOfTheSaggingNamesTheHoggingToo)
{
    struct Case {
        double dead, imposed;
        const char* hogging; // nothing: none
    } const cases[] = {{60, -300, "2888"}, {100, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dead) + " dead, " + std::to_string(c.imposed) + " imposed");
        auto [b, sp] = splicedBeam(c.dead, c.imposed, sptBeamEndPlate, 2.5f, 0, true);
        ASSERT_NE(sp, nullptr);
        const QStringList plain = MarkupLinesToPlainText(sp->PrintLines);
        const QString all = plain.join(QLatin1Char('\n'));
        const double sag = handMoments(c.dead, c.imposed, 2.5).sag;
        EXPECT_TRUE(all.contains(QStringLiteral("a sagging moment capacity of "))) << qPrintable(all);
        EXPECT_TRUE(
            all.contains(QStringLiteral(" < ") + QString::number(sag, 'f', 0) + QStringLiteral(" kNm")) ||
            all.contains(QStringLiteral(" < ") + QString::number(sag, 'f', 2) + QStringLiteral(" kNm")))
            << qPrintable(all);
        EXPECT_EQ(all.contains(QStringLiteral("a hogging moment of ") + QLatin1String(c.hogging) +
                               QStringLiteral(" kNm")),
                  *c.hogging != 0)
            << qPrintable(all);
        EXPECT_EQ(all.contains(QLatin1String("hogs the splice")), *c.hogging != 0) << qPrintable(all);
    }
}

// Turned over, every symbol of the rows is explained in the block and every figure follows from the
// figures printed within their rounding, each length, tension and moment to its tenth: the
// compression centre, each lever arm, each moment, a row at the elastic limit from row 1, and the
// capacity the sum of the rows' moments with its verdict, over sections, loads from the lightest
// hogging to beyond the capacity, typed and laid out from 0.
TEST_F(SpliceSenses, TheTurnedOverRowsGiveTheirMomentsFromTheirPrintedFigures)
{
    int blocks = 0, marked = 0;
    for (const char* section : {"406x178x60 UB", "203x133x25 UB", "533x210x92 UB", "305x165x40 UB"})
        for (const double imposed : {-8.0, -12.0, -20.0, -33.3, -47.0})
            for (const bool fromZero : {false, true}) {
                SCOPED_TRACE(std::string(section) + " " + std::to_string(imposed) +
                             (fromZero ? " from 0" : ""));
                items.ZapItems();
                TBeam* b = newSteelBeam(kSpan, section);
                ASSERT_NE(b, nullptr);
                addSensedUdl(b, duDead, 7.6);
                addSensedUdl(b, duLive, imposed);
                steel(b)->SetSpliceType(sptBeamEndPlate);
                auto* sp = dynamic_cast<TBaseEPSplice*>(steel(b)->Splice.get());
                ASSERT_NE(sp, nullptr);
                sp->SpliceData().xPos1 = 2.5f;
                if (fromZero)
                    for (int TEPSpliceData::*f : TEPSpliceData::LayoutFields())
                        sp->Data().*f = 0;
                b->SetEdited(true);
                items.RefreshAll();
                const QStringList plain = MarkupLinesToPlainText(sp->PrintLines);
                const QString all = plain.join(QLatin1Char('\n'));
                if (!all.contains(QLatin1String("Hogging: tension in the top flange")))
                    continue;
                ++blocks;
                marked +=
                    all.contains(QLatin1String("Fr = #")) || all.contains(QLatin1String("Fr = *")) ? 1 : 0;
                const QStringList faults = EPTurnedOverFaults(plain);
                EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join(QLatin1Char('\n')) + "\n" + all);
            }
    EXPECT_GT(blocks, 0);
    EXPECT_GT(marked, 0);
}

// Turned over, the rows whose tension a limit holds ("#") add up to that limit, and the limit (the
// top flange's nominal weld, 220 x 0.7 x s x L, or the bottom flange's compressive resistance) is
// printed to the tenth as the rows are: the 406x178x60 UB's 8 mm weld gives 220 x 0.7 x 8 x
// 327.5/1000 = 403.48 kN, which printed "= 403 kN" above rows totalling 403.48; the rows as printed
// add up to it within their rounding. The marks are explained in the block (the explanation was a
// line starting with "#", which the report does not print).
TEST_F(SpliceSenses, TheLimitOfTheTurnedOverRowsIsPrintedAsTheirTotal)
{
    static const QRegularExpression row(
        QStringLiteral("^Row [0-9]+: LA = .* mm, Fr = ([#*]*)([0-9.]+) kN, moment = .* kNm$"));
    static const QRegularExpression weld(
        QStringLiteral("^Top flange weld .* = ([0-9.]+) kN \\(BS 5950-1 6.8.7.3"));
    static const QRegularExpression flange(
        QStringLiteral("^Compressive resistance of bottom flange = .* = ([0-9.]+) kN$"));
    int limited = 0;
    for (const double imposed : {-12.0, -20.0, -30.0, -40.0})
        for (const bool fromZero : {false, true}) {
            SCOPED_TRACE(std::to_string(imposed) + (fromZero ? " from 0" : " typed"));
            auto [b, sp] = splicedBeam(7.6, imposed, sptBeamEndPlate, 2.5f, 0, fromZero);
            ASSERT_NE(sp, nullptr);
            const QStringList plain = MarkupLinesToPlainText(sp->PrintLines);
            const QString all = plain.join(QLatin1Char('\n'));
            QStringList figures;
            bool marked = false;
            QString weldLimit, flangeLimit, note;
            for (const QString& l : plain) {
                if (const QRegularExpressionMatch m = row.match(l); m.hasMatch()) {
                    figures << m.captured(2);
                    marked = marked || m.captured(1).contains(QLatin1Char('#'));
                }
                if (const QRegularExpressionMatch m = weld.match(l); m.hasMatch())
                    weldLimit = m.captured(1);
                if (const QRegularExpressionMatch m = flange.match(l); m.hasMatch())
                    flangeLimit = m.captured(1);
                if (l.startsWith(QLatin1String("# tension limited by ")))
                    note = l;
            }
            // No line of the sheet starts with "#": the report reads such a line as a directive and
            // prints nothing of it.
            for (const QString& l : sp->PrintLines)
                EXPECT_FALSE(l.startsWith(QLatin1Char('#'))) << qPrintable(l);
            if (!marked)
                continue;
            ++limited;
            ASSERT_FALSE(note.isEmpty()) << qPrintable(all);
            const QString limit = note.contains(QLatin1String("weld")) ? weldLimit : flangeLimit;
            ASSERT_FALSE(limit.isEmpty()) << qPrintable(all);
            double sum = 0, half = 0.05;
            for (const QString& f : figures) {
                sum += f.toDouble();
                half += 0.05;
                EXPECT_TRUE(f.contains(QLatin1Char('.')) && f.size() - f.indexOf(QLatin1Char('.')) == 2)
                    << qPrintable(f);
            }
            EXPECT_TRUE(limit.contains(QLatin1Char('.')) &&
                        limit.size() - limit.indexOf(QLatin1Char('.')) == 2)
                << qPrintable(limit);
            EXPECT_LE(std::fabs(sum - limit.toDouble()), half + 1e-9) << qPrintable(all);
        }
    EXPECT_GT(limited, 0);
}

// A failing stand-alone splice says so in the summary, with its reasons, where it printed a moment
// capacity of 0.000 kNm with no FAIL; a passing one gives its capacities as before.
TEST_F(SpliceSenses, AFailingStandAloneSpliceSaysSoInTheSummary)
{
    for (const TItemTypes kind : {EPSplice, FPSplice})
        for (const bool failing : {false, true}) {
            SCOPED_TRACE(std::to_string(int(kind)) + (failing ? " failing" : " passing"));
            items.ZapItems();
            auto* sp = dynamic_cast<TBaseSplice*>(items.CreateItem(kind));
            ASSERT_NE(sp, nullptr);
            if (failing) {
                // Bolts 40 mm apart across the web: their washers clash with it.
                if (auto* ep = dynamic_cast<TBaseEPSplice*>(sp))
                    ep->Data().EPBoltHPitch = 40;
                if (auto* fp = dynamic_cast<TBaseFPSplice*>(sp))
                    fp->Data().FPBoltHPitch = 40;
            }
            sp->SetEdited(true);
            items.RefreshAll();
            EXPECT_EQ(sp->MemberFails(), failing);
            QStringList summary;
            sp->AddSummaryLines(summary);
            const QString all = MarkupLinesToPlainText(summary).join(QLatin1Char('\n'));
            EXPECT_EQ(all.contains(QLatin1String("FAIL")), failing) << qPrintable(all);
            EXPECT_EQ(all.contains(QLatin1String("Splice fails")), failing) << qPrintable(all);
            EXPECT_EQ(all.contains(QLatin1String("Splice moment capacity = ")), !failing) << qPrintable(all);
            EXPECT_FALSE(all.contains(QLatin1String("0.000 kNm"))) << qPrintable(all);
        }
}

// A detailing distance prints by its mark, [T]: the flange bolts of a 406x178x60 UB (B 177.9) at 70
// mm cross centres lie (177.9 - 70)/2 = 53.95 mm from the flange's edges, printed 54 (to its tenth,
// the trailing zero dropped), far from its limit; it printed 53.95 when figures took the digits of
// their halves.
TEST_F(SpliceSenses, ADetailingDistancePrintsByItsMark)
{
    auto [b, sp] = splicedBeam(7.6, 12, sptBeamFlangePlate, 2.5f, 0, false);
    ASSERT_NE(sp, nullptr);
    auto* fp = dynamic_cast<TBaseFPSplice*>(sp);
    ASSERT_NE(fp, nullptr);
    fp->Data().FPBoltHPitch = 70;
    b->SetEdited(true);
    items.RefreshAll();
    const QStringList plain = MarkupLinesToPlainText(sp->PrintLines);
    const QString all = plain.join(QLatin1Char('\n'));
    EXPECT_TRUE(plain.contains(QStringLiteral("Flange bolt edge distance (54 mm) >= 1.25Dh (27.5 mm)  OK")))
        << qPrintable(all);
    EXPECT_FALSE(all.contains(QLatin1String("53.95"))) << qPrintable(all);
}

} // namespace
} // namespace vt::test
