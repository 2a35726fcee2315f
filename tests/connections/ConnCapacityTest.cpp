// Capacities of the three connection kinds against hand calculations from BS 5950-1:2000 and the
// SCI/BCSA P212 method. Sections: 254x146x31 UB (D 251.4, t 6.0, T 8.6, r 7.6, d 219),
// 203x203x46 UC (D 203.2, t 7.2, T 11.0, r 10.2), both S275 (py 275, T <= 16 mm). M20 8.8: At 245
// mm2, ps 375, Dh 22. Plate and cleat steel S275: py 275 (t <= 16), pbs 460, Ke 1.2.

#include "../shell/PrintedFormula.h"
#include "ConnTestSupport.h"
#include "core/PlainText.h"

#include <QRegularExpression>

#include <cmath>
#include <string>
#include <vector>

namespace vt::test
{
namespace
{

constexpr double kTol = 0.05; // kN

struct FirstCaseRow {
    const char* source;
    TItemTypes kind;
    std::array<double, 11> ult; // entries 2..10
    double capacity;
    int governing;
};

// Hand calculations (first case, beta = 6 x 50/(2 x 3 x 70) = 0.7143):
//  cleats: 2: web bearing 6.0 x 20 x 460 = 55.2 kN/bolt governs (cleats 2 x 10 x 20 x 460 = 184.0,
//     bolt 2 x 245 x 375 = 183.75); 2 x 55.2/sqrt(1 + 1.4286^2) = 63.31.
//     3: Av = 0.9 x 160 x 10 = 1440, Pv = 237.6; Av,net = 1000, Pv,net = 0.7 x 275 x 1.2 = 231.0;
//     Pr = 0.6 x 275 x 10 x (115 + 1.2 x (40 - 11)) = 247.17; 2 x 231.0 = 462.0.
//     4: Av = 251.4 x 6.0 = 1508.4, Pv = 248.89 (Pv,net 287.46). 8: 4 x 91.875 = 367.5 (bearing 368).
//     9: as 3 = 462.0. 10: Av = (100 + 70 + 100) x 11 = 2970, Pv 490.05, Pv,net 574.27,
//     2 x 11 x 20 x 460 = 202.4 per line; 2 x 202.4 = 404.8.
//  fin plate: 2 as the cleats (plate 8 x 20 x 460 = 73.6); 3: h = 160, Av 1152, Pv 190.08,
//     Pv,net 184.8, Pr 0.6 x 275 x 8 x 149.8 = 197.74, Mc0 = 275 x 8 x 160^2/6e6 = 9.387 kNm; at no
//     load the relaxation solves F = 1.5 x 9.387 x sqrt(1 - (F/190.08)^2)/0.05: F = 157.55.
//     10: 2 x 0.6 x 275 x 0.9 x 160 x 11 = 522.72.
//  end plate: 2: 220 x 2 x (160 - 12) x 4.2 = 273.50; 4: 0.6 x 275 x 0.9 x 160 x 6.0 = 142.56;
//     8: bearing 4 x 8 x 20 x 460 = 294.4; 9: e2 = (150 - 90)/2 = 30, Pr = 0.6 x 275 x 8 x
//     (115 + 1.2 x 19) = 181.90, 2 x 181.90 = 363.79; 10 as the cleats.
const FirstCaseRow kFirstCase[] = {
    {"cleats: hand calculation",
     WebCleat,
     {0, 0, 63.31, 462.0, 248.89, -2, -2, -2, 367.5, 462.0, 404.8},
     63.31,
     2},
    {"fin plate: hand calculation",
     FinPlate,
     {0, 0, 63.31, 157.55, 248.89, -2, -2, -2, -4, -2, 522.72},
     63.31,
     2},
    {"end plate: hand calculation",
     EndPlate,
     {0, 0, 273.50, -2, 142.56, -2, -2, -2, 294.4, 363.79, 404.8},
     142.56,
     4},
};

TEST_F(ConnTest, FirstCaseCapacitiesOfTheThreeKinds)
{
    for (const FirstCaseRow& row : kFirstCase) {
        SCOPED_TRACE(row.source);
        std::unique_ptr<TBaseConnect> c;
        if (row.kind == WebCleat)
            c = Cleats();
        else if (row.kind == FinPlate)
            c = Fin();
        else
            c = EndPlateCase();
        EXPECT_TRUE(c->Check());
        EXPECT_EQ(c->Ult[1], kUltSatisfied);
        for (int i = 2; i <= 10; ++i) {
            SCOPED_TRACE(i);
            EXPECT_NEAR(c->Ult[size_t(i)], row.ult[size_t(i)], kTol);
        }
        EXPECT_NEAR(c->UltLoad, row.capacity, kTol);
        EXPECT_EQ(c->GovCheck, row.governing);
        EXPECT_TRUE(prompts.shown.empty());
    }
}

TEST_F(ConnTest, DerivedDistancesOfTheFirstCase)
{
    auto cl = Cleats();
    cl->Check();
    EXPECT_EQ(cl->PlateEndDist(), 45);          // (160 - 70)/2
    EXPECT_EQ(cl->PlateEdgeDist(), 40);         // 90 - 50
    EXPECT_EQ(cl->WebEndDist(), 40);            // 50 - 10
    EXPECT_DOUBLE_EQ(cl->WebTopEdgeDist(), 65); // 45 + 20 - 0
    EXPECT_NEAR(cl->WebBottomEdgeDist(), 45 + 251.4 - 180, 1e-4);
    auto ep = EndPlateCase();
    ep->Check();
    EXPECT_EQ(ep->PlateEdgeDist(), 30); // (150 - 90) div 2
}

TEST_F(ConnTest, CleatBoltGroupAndSupportLocalValues)
{
    auto c = Cleats();
    c->Check();
    const TCleatBoltValues& v = c->Check2;
    EXPECT_NEAR(v.beta, 0.7143, 5e-5);
    EXPECT_NEAR(v.theta * 180 / M_PI, 34.99, 0.005); // arctan(1/(2 x 0.7143))
    EXPECT_NEAR(v.eb, 48.8, 0.05);                   // 40/cos(34.99)
    EXPECT_DOUBLE_EQ(v.bb, 20.0);                    // e/2 = 24.4 > d: no e/2 limit
    EXPECT_NEAR(v.Pbsw, 55.2, 1e-9);
    EXPECT_NEAR(v.Pbsc, 184.0, 1e-9);
    EXPECT_NEAR(v.Ps, 183.75, 1e-9);
    EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("[e/2]")));
    const TSupportLocalValues& s = c->Check10;
    EXPECT_DOUBLE_EQ(s.at, 100); // 5d above and below on a column flange
    EXPECT_DOUBLE_EQ(s.ab, 100);
    EXPECT_NEAR(s.Av, 2970, 1e-6);
    EXPECT_NEAR(s.Pv, 490.05, 0.005);
    EXPECT_NEAR(s.Pvnet, 574.27, 0.005);
    EXPECT_NEAR(s.npb, 202.4, 1e-9);
    EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("Further checking is needed")));
}

// The first case's fin plate (160 x 90 x 8, 2 M20 at 70, a = 50): Av = 0.9 x 160 x 8 = 1152, Pv =
// 190.08, Av,net = 800, Pv,net = 184.8; Mc = 275 x 8 x 160^2/6000000 = 9.387 kNm, Mc/a = 187.7 kN
// > 0.75 Pv = 142.56, so the moment limits the plate to V with V a = 1.5 Mc sqrt(1 - (V/Pv)^2):
// V = 1.5 x 9.387 x 190.08/sqrt((190.08 x 0.05)^2 + (1.5 x 9.387)^2) = 157.55 kN. That is the
// plate's capacity at any load: it was 184.8 kN at 60 kN (Mc unreduced below 0.75 Pv, so not the
// capacity) and 0 at 200 kN.
TEST_F(ConnTest, FinPlateShearAndBendingCapacitySolvedFromThePlate)
{
    for (float load : {0.0f, 60.0f, 157.5f, 200.0f}) {
        SCOPED_TRACE(load);
        auto c = Fin();
        c->Data.ConnLoad = load;
        c->Check();
        const TFinPlateValues& v = c->Check3;
        EXPECT_NEAR(v.Av, 1152, 1e-9);
        EXPECT_NEAR(v.Pv, 190.08, 1e-9);
        EXPECT_NEAR(v.Pvnet, 184.8, 1e-9);
        EXPECT_NEAR(v.Pr, 197.74, 0.005);
        EXPECT_NEAR(v.Mc0, 9.387, 0.0005);
        EXPECT_NEAR(v.Vm, 157.55, 0.005);
        EXPECT_NEAR(c->Ult[3], 157.55, 0.005);
        EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral("(M<\\>c</>/a governs)")));
        EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral("kN (V > 0.75P<\\>v</>)")));
        // The connection's capacity is the bolt group's 63.31 kN at every load.
        EXPECT_NEAR(c->UltLoad, 63.31, 0.005);
    }
    // A load at or above Pv leaves no moment capacity at that load: the line says why (no root of a
    // negative number is printed) and fails, while the plate's capacity stays its own.
    auto f200 = Fin();
    f200->Data.ConnLoad = 200;
    EXPECT_FALSE(f200->Check());
    EXPECT_TRUE(Contains(f200->PrintLines,
                         QStringLiteral("Moment capacity of plate, M<\\>c</> = 0 kNm (F<\\>v</> = 200 kN > "
                                        "P<\\>v</> = 190 kN: no moment capacity remains) <e>FAIL<->")))
        << qPrintable(f200->PrintLines.join(QLatin1Char('\n')));
}

// A fin plate's capacity is what the plate can carry, the same whatever load is entered, and the
// connection's capacity the least printed above it, never 0 at a load. 305x165x40 UB (t 6.0) to a
// column flange, 240 x 90 x 8 fin plate, 3 M20 8.8 at 70, a = 50, by hand: e1 = (240 - 140)/2 = 50,
// h = 240; Av = 0.9 x 240 x 8 = 1728, Pv = 0.6 x 275 x 1728/1000 = 285.12; Av,net = 1728 - 3 x 22 x
// 8 = 1200, Pv,net = 0.7 x 275 x 1.2 x 1200/1000 = 277.2; Pr = 0.6 x 275 x 8 x (190 + 1.2 x (40 -
// 11))/1000 = 296.74; Mc = 275 x 8 x 240^2/6000000 = 21.12 kNm, Mc/a = 422.4 > 0.75 Pv = 213.84:
// V = 1.5 x 21.12 x 285.12/sqrt((285.12 x 0.05)^2 + 31.68^2) = 260.01 kN, the plate's capacity.
// The bolt group: beta = 6 x 50/(3 x 4 x 70) = 0.3571, Pbs of the web 20 x 6.0 x 460/1000 = 55.2;
// 3 x 55.2/sqrt(1 + (0.3571 x 3)^2) = 112.99 kN, the connection's capacity. It printed 277 kN at
// 100 kN, 7.50 kN at 285.1 kN and "Connection capacity = 0.0 kN" at 286 kN.
TEST_F(ConnTest, FinPlateCapacityIsTheSameAtEveryLoad)
{
    const double Pv = 285.12;
    // 24 loads from 0 to 1.1 Pv, none on an edge (0.75 Pv,net, 0.75 Pv, Pv, the capacity).
    for (int step = 0; step <= 23; ++step) {
        const float load = static_cast<float>(1.1 * Pv * step / 23);
        SCOPED_TRACE(load);
        auto c = Fin();
        c->Data.SupportedSecName = QStringLiteral("305x165x40 UB");
        c->Data.PlateLen = 240;
        c->Data.Bolt.No = 3;
        c->Data.ConnLoad = load;
        c->Check();
        ASSERT_FALSE(c->DetailingFailed()) << qPrintable(c->PrintLines.join(QLatin1Char('\n')));
        EXPECT_NEAR(c->Check3.Pv, 285.12, 1e-9);
        EXPECT_NEAR(c->Check3.Pvnet, 277.2, 1e-9);
        EXPECT_NEAR(c->Check3.Pr, 296.74, 0.005);
        EXPECT_NEAR(c->Check3.Mc0, 21.12, 1e-9);
        EXPECT_NEAR(c->Ult[3], 260.01, 0.005);
        EXPECT_NEAR(c->Ult[2], 112.99, 0.005);
        EXPECT_EQ(c->GovCheck, 2);
        EXPECT_NEAR(c->UltLoad, 112.99, 0.005);
        // The connection's capacity is the bolt group's, one figure on the sheet: as check 2 prints it.
        const QString all2 = c->PrintLines.join(QLatin1Char('\n'));
        const QRegularExpressionMatch group =
            QRegularExpression(QStringLiteral("Bolt group capacity \\(single line\\) = .* = ([0-9.]+) kN"))
                .match(all2);
        ASSERT_TRUE(group.hasMatch()) << all2.toStdString();
        EXPECT_NEAR(group.captured(1).toDouble(), 112.99, 0.5);
        EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral("Connection capacity = <e>") + group.captured(1) +
                                                QStringLiteral(" kN")))
            << all2.toStdString();
        EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral("Fin plate capacity = 260")));
        EXPECT_EQ(c->Fails(), load > 112.99f);
        // Each 0.75 P note is true of its line: with no load there is none; with a load, the note on
        // the net shear line and the words of the moment capacity line say the same of it.
        const QString all = c->PrintLines.join(QLatin1Char('\n'));
        if (load == 0) {
            EXPECT_FALSE(all.contains(QStringLiteral("(F<\\>v</>")));
        } else {
            const bool above = load > 0.75 * 277.2;
            EXPECT_TRUE(all.contains(above ? QStringLiteral("(F<\\>v</>>0.75P<\\>v,net</>)")
                                           : QStringLiteral("(F<\\>v</><=0.75P<\\>v,net</>)")));
            const bool reduced = load > 0.75 * Pv && load < Pv;
            EXPECT_EQ(all.contains(QStringLiteral("(reduced as F<\\>v</> > 0.75P<\\>v</>)")), reduced);
            EXPECT_EQ(all.contains(QStringLiteral("no moment capacity remains")), load >= Pv);
        }
    }
}

TEST_F(ConnTest, PunchingShearLimitUsesTheSupportsUltimateStrength)
{
    // t max = T x Us/py: 11 x 410/275 = 16.40 mm (S275 column); 11 x 470/275 = 18.80 (S355).
    const struct {
        const char* source;
        TStlGrade grade;
        double tmax;
    } rows[] = {{"Table 9 S275 Us 410", TStlGrade::S275, 16.40},
                {"Table 9 S355 Us 470", TStlGrade::S355, 18.80}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        auto c = Fin();
        c->Data.SupportSecGrade = r.grade;
        c->Check();
        EXPECT_NEAR(c->MaxPlateForPunching(11.0), r.tmax, 0.005);
    }
}

TEST_F(ConnTest, ZeroLoadOpensWithDetermineCapacityAndCarriesNoPassMarks)
{
    auto c = Cleats();
    c->Check();
    EXPECT_TRUE(Contains(c->DispLines, QStringLiteral("Determine connection capacity")));
    for (const QString& l : c->PrintLines) {
        EXPECT_FALSE(l.endsWith(QStringLiteral(" OK")) || l.contains(QStringLiteral(" OK ")) ||
                     l.contains(QStringLiteral("FAIL")))
            << l.toStdString();
    }
    EXPECT_TRUE(
        Contains(c->PrintLines,
                 QStringLiteral("Critical design check: 2 - Strength of bolt group to cleat/beam web")));
    EXPECT_TRUE(c->PrintLines.contains(QStringLiteral("Connection capacity = <e>63.3 kN<->")));
}

TEST_F(ConnTest, LoadedConnectionMarksEveryCapacityAgainstTheLoad)
{
    auto c = Cleats();
    c->Data.ConnLoad = 63.31f; // just below the bolt group capacity 63.3102
    EXPECT_TRUE(c->Check());
    // Fv in its style at the head; 63.3 beside it would not show the capacity the larger (63.31f
    // is 63.309998): the capacity's lines alone print the digit that does.
    EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral("Factored shear at support, F<\\>v</> = 63.3 kN")));
    EXPECT_TRUE(Contains(c->DispLines, QStringLiteral("Factored shear at support, F<\\>v</> = 63.3 kN")));
    EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral("= 63.31 kN OK")));
    EXPECT_TRUE(c->PrintLines.contains(QStringLiteral("Connection capacity = <e>63.31 kN<-> OK")));
    c->Data.ConnLoad = 64;
    EXPECT_FALSE(c->Check());
    EXPECT_TRUE(c->PrintLines.contains(QStringLiteral("Connection capacity = <e>63.3 kN<-> <e>FAIL<->")));
}

// Every capacity printed with a verdict against the factored shear, with the load set just above
// and just below each check's capacity of the three kinds (so that the two read the same in their
// styles), and the moment capacity at a notch against the moment just under and over it: Fv prints
// in its style at the head of the sheet, and each verdict's line alone prints the digits that show
// it, of the capacity, and of the demand where the line names it ("(Fv = 63.34 kN)"); the figures
// as printed differ and give the verdict printed ("(x2)": one of two parts, each taking half the
// load).
TEST_F(ConnTest, BorderlineLoadsPrintTheDigitsThatGiveEachVerdict)
{
    static const QRegularExpression fvLine(QStringLiteral("^Factored shear at support, Fv = ([0-9.,]+) kN$"));
    static const QRegularExpression capLine(
        QStringLiteral("(?:=|to) ([0-9.,]+) kN( \\(x2\\))?(?: \\(Fv[^)]*\\))?\\s*(OK|FAIL)\\b(?: \\(Fv = "
                       "([0-9.,]+) kN\\))?"));
    static const QRegularExpression momentLine(
        QStringLiteral("^(?:Resulting )?[Mm]oment at (?:notch|bolt line) = .* = ([0-9.,]+) kNm\\s*$"));
    static const QRegularExpression momentCapLine(
        QStringLiteral("= ([0-9.,]+) kNm\\s*(OK|FAIL)\\b(?: \\(M = ([0-9.,]+) kNm\\))?"));
    const auto number = [](const QString& t) { return QString(t).remove(QLatin1Char(',')).toDouble(); };
    const auto decimals = [](const QString& t) {
        const qsizetype dot = t.indexOf(QLatin1Char('.'));
        return dot < 0 ? 0 : int(t.size() - dot - 1);
    };
    int lines = 0, moreDigits = 0;
    const auto audit = [&](TBaseConnect& c, const std::string& where) {
        double fv = -1, moment = -1;
        bool atCapacity = false; // the moment is the notch's at its own capacity
        for (const QString& raw : c.PrintLines) {
            const QString l = MarkupToPlainText(raw).trimmed();
            if (const auto m = fvLine.match(l); m.hasMatch()) {
                fv = number(m.captured(1));
                // Fv in its style: one figure on the sheet.
                EXPECT_EQ(decimals(m.captured(1)), c.FvDecimals()) << where;
            }
            if (const auto m = momentLine.match(l); m.hasMatch()) {
                moment = number(m.captured(1));
                atCapacity = l.startsWith(QLatin1String("Resulting moment"));
            }
            if (const auto m = momentCapLine.match(l); m.hasMatch() && moment >= 0) {
                ++lines;
                const double cap = number(m.captured(1));
                const double demand = m.captured(3).isEmpty() ? moment : number(m.captured(3));
                moreDigits += m.captured(3).isEmpty() ? 0 : 1;
                // At the notch's capacity its moment is its moment capacity (the capacity is solved
                // for where they meet): equal figures there, and apart at every load.
                if (!atCapacity) {
                    EXPECT_NE(cap, demand) << where << ": " << l.toStdString();
                }
                EXPECT_EQ(cap >= demand, m.captured(2) == QLatin1String("OK"))
                    << where << ": " << l.toStdString();
            }
            const auto m = capLine.match(l);
            if (!m.hasMatch() || l.contains(QLatin1String("kNm")))
                continue;
            ASSERT_GT(fv, 0) << where;
            ++lines;
            const double cap = number(m.captured(1)) * (m.captured(2).isEmpty() ? 1 : 2);
            const double demand = m.captured(4).isEmpty() ? fv : number(m.captured(4));
            if (!m.captured(4).isEmpty() ||
                decimals(m.captured(1)) > ConnForceDecimals(number(m.captured(1))) + 1)
                ++moreDigits;
            EXPECT_NE(cap, demand) << where << ": " << l.toStdString();
            EXPECT_EQ(cap >= demand, m.captured(3) == QLatin1String("OK"))
                << where << ": " << l.toStdString();
        }
    };
    for (TItemTypes kind : {WebCleat, FinPlate, EndPlate}) {
        std::unique_ptr<TBaseConnect> c = kind == WebCleat   ? std::unique_ptr<TBaseConnect>(Cleats())
                                          : kind == FinPlate ? std::unique_ptr<TBaseConnect>(Fin())
                                                             : std::unique_ptr<TBaseConnect>(EndPlateCase());
        c->Check();
        const std::array<double, 11> ult = c->Ult;
        for (int i = 2; i <= 10; ++i) {
            if (ult[size_t(i)] < 1)
                continue;
            // A third of the last printed unit either side: both read the same at the usual decimals.
            const double unit = std::pow(10.0, -ConnForceDecimals(ult[size_t(i)]));
            for (const double side : {-0.3, 0.3}) {
                c->Data.ConnLoad = float(ult[size_t(i)] + side * unit);
                c->Check();
                audit(*c, c->DescriptionLine().toStdString() + " check " + std::to_string(i) + " load " +
                              std::to_string(c->Data.ConnLoad));
            }
        }
    }
    // The notched cleats: the moment at the notch (F x 0.1 m) against the notch's moment capacity.
    auto n = NotchedCleats(1);
    n->Check();
    const double mcn = n->Notch.McN;
    for (const double side : {-0.004, 0.004}) {
        members[5].r1 = float((mcn + side) / ((n->Data.NL + n->Data.EndCl) / 1000.0));
        n->Check();
        audit(*n, "notch " + std::to_string(members[5].r1));
    }
    EXPECT_GT(lines, 100);
    EXPECT_GT(moreDigits, 10) << "the borderline loads need more digits";
}

TEST_F(ConnTest, M22BoltsAreKeptWithTheirOwnHole)
{
    // Dh = 24; web bearing 6.0 x 22 x 460 = 60.72 kN, 2 x 60.72/1.7439 = 69.64; check 8 bearing
    // 4 x 10 x 22 x 460 = 404.8 (top pair: min(22.5, 22) = d), below the bolt shear 4 x 113.6.
    auto c = Cleats();
    c->Data.Bolt.Diam = 22;
    c->Check();
    EXPECT_EQ(c->Data.Bolt.Diam, 22);
    EXPECT_EQ(c->Dh, 24);
    EXPECT_NEAR(c->Ult[2], 69.64, kTol);
    EXPECT_NEAR(c->Ult[8], 404.8, kTol);
}

TEST_F(ConnTest, EndPlateOwnChecksAndNames)
{
    auto c = EndPlateCase();
    c->Check();
    EXPECT_EQ(c->CheckName(7), QStringLiteral("Overall stability of notched beam"));
    EXPECT_EQ(c->CheckName(3), QStringLiteral("N/A"));
    EXPECT_TRUE(Contains(c->PrintLines,
                         QStringLiteral("Effective weld length, l<\\>we</> = 2 x (160 - 2 x 6) = 296mm")));
    EXPECT_TRUE(c->PrintLines.contains(QStringLiteral("Bolt centres: 70mm (v) x 90mm (h)")));
    // At no load the web verdict still reads OK; the weld verdict is empty.
    // Each capacity as the summary prints it too (one decimal: the connection carries at most 250 kN).
    EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral("= 142.6 kN OK")));
    EXPECT_TRUE(c->PrintLines.contains(QStringLiteral("Weld capacity = 220 x 296 x 4.2/1000 = 273.5 kN")));
}

struct WorkingRow {
    const char* source;
    TItemTypes kind;
    int length, thickness, diameter;
    float load;
    const char* line; // a line worked by hand, or ""
};

// Each printed formula's result follows from its printed figures within their rounding (read back
// from the plain text of the report), over cleats, fin plates and end plates of odd lengths, larger
// bolts and loads above 100 kN, each figure in its check's style. Hand calculations:
//  L = 161 mm with 2 bolts at 70, the group centred: e1 = (161 - 70)/2 = 45.5 at both ends, so the
//    sheared length is 2 x 45.5 + 70 = 161 mm: Av = 0.9 x 161 x 10 = 1,449 mm2 (cleats, checks 3
//    and 9); 0.9 x 8 x 161 = 1,159.2, printed 1,159 mm2 (fin plate).
//  M24 in 12 mm cleats: bearing 24 x 12 x 460/1000 = 132.48 kN a bolt (force style: 132), the top
//    pair 12 x 45/2 x 460/1000 = 124.2 kN (124); 2 x 124.2 + 2 x 132.48 = 513.36 kN (check 8's
//    capacity, printed 513.4 as the summary prints it); bolt shear 353 x 375/1000 = 132.375 kN
//    (dimension style: 132), 4 x 132.375 = 529.5 kN (530).
//  250.55 kN on 2 bolts (Fv in the force style: 251): 250.55/2 = 125.3 kN (dimension style: 125).
TEST_F(ConnTest, PrintedWorkingGivesEachResult)
{
    const WorkingRow rows[] = {
        {"cleats 161 long", WebCleat, 161, 10, 20, 0, "A<\\>v</> = 0.9 x 161 x 10 = 1,449 mm<2>"},
        {"cleats 12 thick, M24", WebCleat, 160, 12, 24, 0,
         "Bearing capacity of cleats at support = 2 x 124 + 2 x (2 - 1) x 132 = 513.4 kN"},
        {"cleats, M24 bolt shear", WebCleat, 160, 12, 24, 0,
         "Shear capacity of bolt group, <*>S<->PS = 4 x 132 = 530 kN"},
        {"cleats carrying 250.55 kN", WebCleat, 160, 10, 20, 250.55f,
         "Vertical load per bolt = F<\\>sv</> = F<\\>v</>/n  = 251/2 = 125 kN"},
        {"fin plate 161 long", FinPlate, 161, 8, 20, 0, "A<\\>v</> = 0.9 x 8 x 161 = 1,159 mm<2>"},
        {"fin plate carrying 150.55 kN", FinPlate, 160, 8, 20, 150.55f, ""},
        {"fin plate 200 long, 10 thick", FinPlate, 200, 10, 20, 0, ""},
        {"end plate", EndPlate, 160, 8, 20, 0, ""},
        {"end plate 201 long carrying 120.35 kN", EndPlate, 201, 10, 20, 120.35f, ""},
    };
    for (const WorkingRow& r : rows) {
        SCOPED_TRACE(r.source);
        std::unique_ptr<TBaseConnect> c;
        if (r.kind == WebCleat)
            c = Cleats();
        else if (r.kind == FinPlate)
            c = Fin();
        else
            c = EndPlateCase();
        c->Data.PlateLen = r.length;
        c->Data.PlateThk = r.thickness;
        c->Data.Bolt.Diam = static_cast<std::uint16_t>(r.diameter);
        c->Data.ConnLoad = r.load;
        c->Check();
        ASSERT_EQ(c->Ult[1], kUltSatisfied) << c->PrintLines.join(QLatin1Char('\n')).toStdString();
        int formulas = 0;
        for (const QString& line : c->PrintLines)
            for (const PrintedFormula& f : PrintedFormulas(MarkupToPlainText(line))) {
                ++formulas;
                EXPECT_TRUE(f.followsFromFigures())
                    << MarkupToPlainText(line).toStdString() << "   [figures give " << f.value << "]";
            }
        EXPECT_GT(formulas, 10);
        if (*r.line) {
            EXPECT_TRUE(Contains(c->PrintLines, QString::fromUtf8(r.line)))
                << c->PrintLines.join(QLatin1Char('\n')).toStdString();
        }
    }
}

// A figure that sits on a half-way decimal prints rounded away from zero, as every sheet prints it,
// and the formulas that take it give their results within its rounding. 457x191x67 UB on a 300 x 90
// x 10 fin plate to the flange of a 254x254x73 UC, 4 M20 8.8 at 70, a = 50, 200 kN: by hand Mc =
// 275 x 10 x 300^2/6,000,000 = 41.25 kNm, printed 41.3 in the dimension style (rounding the binary
// value took the tie to the even digit, 41.2). Pv = 0.6 x 275 x 0.9 x 10 x 300/1000 = 445.5 kN,
// printed 446 in the force style; V = 1.5 x 41.25 x 445.5/sqrt((445.5 x 0.05)^2 + (1.5 x 41.25)^2) =
// 419.2 kN, the plate's capacity (one decimal, as the summary prints it), and from the figures as
// printed 1.5 x 41.3 x 446/sqrt(22.3^2 + 61.95^2) = 419.5, within their rounding.
TEST_F(ConnTest, AHalfWayFigurePrintsAsEverySheetPrintsIt)
{
    EXPECT_EQ(ConnFixedStr(41.25, 1), QStringLiteral("41.3"));
    EXPECT_EQ(ConnFixedStr(20.005, 2), QStringLiteral("20.01"));

    auto c = Fin();
    c->Data.SupportedSecName = QStringLiteral("457x191x67 UB");
    c->Data.SupportSecName = QStringLiteral("254x254x73 UC");
    c->Data.TopCl = 30; // on the flat web (T + r = 12.7 + 10.2 = 22.9 mm)
    c->Data.PlateLen = 300;
    c->Data.PlateThk = 10;
    c->Data.Bolt.No = 4;
    c->Data.ConnLoad = 200;
    c->Check();
    const QString all = c->PrintLines.join(QLatin1Char('\n'));
    ASSERT_EQ(c->Ult[1], kUltSatisfied) << all.toStdString();
    EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral("= 275 x 10 x 300<2>/6000000 = 41.3 kNm")))
        << all.toStdString();
    EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral("= 1.5 x 41.3 x 446/"))) << all.toStdString();
    EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral(")<2>) = 419.2 kN (V > 0.75P<\\>v</>)")))
        << all.toStdString();
    EXPECT_NEAR(c->Ult[3], 419.2, 0.05);
    for (const QString& line : c->PrintLines)
        for (const PrintedFormula& f : PrintedFormulas(MarkupToPlainText(line)))
            EXPECT_TRUE(f.followsFromFigures())
                << MarkupToPlainText(line).toStdString() << "   [figures give " << f.value << "]";
}

// With no load the load distribution is given in symbols, one formula to a line.
TEST_F(ConnTest, UnloadedBoltLoadsAreTwoLines)
{
    for (TItemTypes kind : {WebCleat, FinPlate}) {
        std::unique_ptr<TBaseConnect> c;
        if (kind == WebCleat)
            c = Cleats();
        else
            c = Fin();
        c->Check();
        const qsizetype at =
            c->PrintLines.indexOf(QStringLiteral("Vertical load per bolt, F<\\>sv</> = F<\\>v</>/n"));
        ASSERT_GE(at, 0) << c->PrintLines.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(c->PrintLines.value(at + 1),
                  QStringLiteral("Horizontal load on top and bottom bolts (from moment), F<\\>sm</> = "
                                 "<*>b<->.F<\\>v</>"));
    }
}

// A fin plate with one bolt: check 2 prints the bolt's resistances and then says why it is not made
// (one bolt leaves no lever arm for the moment Fv.a, P212), shown as not checked, and the connection
// fails with no capacity. It printed the resistances and nothing after them.
TEST_F(ConnTest, AOneBoltFinPlateSaysWhyCheck2IsNotMade)
{
    auto one = Fin();
    one->Data.Bolt.No = 1;
    one->Data.ConnLoad = 20;
    EXPECT_FALSE(one->Check());
    EXPECT_FALSE(one->DetailingFailed());
    EXPECT_EQ(one->Ult[2], kUltNotChecked);
    EXPECT_TRUE(one->Fails());
    EXPECT_TRUE(one->PrintLines.contains(QStringLiteral(
        "<e>Check 2 not made:<-> a single bolt cannot resist the moment F<\\>v</>.a about the bolt "
        "line: a fin plate needs at least 2 bolts")))
        << one->PrintLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(Contains(one->PrintLines, QStringLiteral("Not checked")));
}

// A cleat connection's end distances along the load (check 2), in whole millimetres: where the
// bearing length is half of one (below d, "[e/2]", trimmed to one decimal), half the end distance
// printed gives the bearing length printed within their rounding (e = 46 is 45.5 to 46.5, so 22.75
// to 23.25: 22.8 follows from it). Swept over row counts, lengths, offsets and top clearances.
TEST_F(ConnTest, HalfThePrintedEndDistanceGivesThePrintedBearingLengthWithinRounding)
{
    const QRegularExpression ends(QStringLiteral("Beam: e = ([0-9.]+) mm; Cleats: e = ([0-9.]+) mm"));
    const QRegularExpression cleats(
        QStringLiteral("of cleats, Pbs, per bolt = 2 x [0-9]+ x ([0-9.]+) \\[e/2\\]"));
    const QRegularExpression web(
        QStringLiteral("of beam web, Pbs, per bolt = [0-9.]+ x ([0-9.]+) \\[e/2\\]"));
    int halves = 0;
    for (int n = 1; n <= 4; ++n)
        for (const int L : {160, 161, 175, 200, 201})
            for (const int a : {35, 40, 45, 50})
                for (const int top : {20, 25}) {
                    if ((n - 1) * 70 > L - 55)
                        continue;
                    auto c = Cleats();
                    c->Data.Bolt.No = static_cast<std::uint16_t>(n);
                    c->Data.PlateLen = L;
                    c->Data.Offset = a;
                    c->Data.EndCl = 5;
                    c->Data.TopCl = top;
                    c->Check();
                    const QString text = MarkupToPlainText(c->PrintLines.join(QLatin1Char('\n')));
                    const QRegularExpressionMatch e = ends.match(text);
                    if (!e.hasMatch())
                        continue; // (a layout the detailing rules refuse)
                    const auto agrees = [&](const QRegularExpressionMatch& m, const QString& endText) {
                        if (!m.hasMatch())
                            return;
                        ++halves;
                        const QString half = m.captured(1);
                        const auto halfUnit = [](const QString& f) {
                            const qsizetype dot = f.indexOf(QLatin1Char('.'));
                            return 0.5 * std::pow(10.0, dot < 0 ? 0.0 : -double(f.size() - dot - 1));
                        };
                        EXPECT_LE(std::fabs(endText.toDouble() / 2 - half.toDouble()),
                                  halfUnit(endText) / 2 + halfUnit(half) + 1e-9)
                            << "e = " << endText.toStdString() << ", e/2 printed " << half.toStdString()
                            << " (" << n << " rows, " << L << " mm, a = " << a << ", top " << top << ")";
                        EXPECT_FALSE(endText.contains(QLatin1Char('.'))) << "e in whole millimetres";
                    };
                    agrees(cleats.match(text), e.captured(2));
                    agrees(web.match(text), e.captured(1));
                }
    EXPECT_GE(halves, 6);
}

// A connection checked again over the results of its last check (another load, another support)
// prints the sheet, and gives the capacities, that a connection checked once with the same input
// gives: nothing of the last check's figures or of the digits its factored shear was printed with
// stays. Swept over the three kinds, a column flange and a notched beam web, and loads across
// every change of the factored shear's decimals (0.5, 25, 100 and 1000 kN) and near the capacities.
TEST_F(ConnTest, ACheckOverTheLastOnesResultsGivesTheSheetOfAFirstCheck)
{
    const std::vector<float> loads = {0.0f,   0.3f,   0.7f,   12.5f,   24.99f, 25.0f,  60.0f,  63.31f,
                                      99.95f, 100.0f, 180.0f, 250.04f, 400.0f, 999.9f, 1200.0f};
    const auto make = [this](TItemTypes kind, bool web) -> std::unique_ptr<TBaseConnect> {
        std::unique_ptr<TBaseConnect> c = FirstCaseOfKind(kind);
        if (web) {
            c->Data.SupportSecName = QStringLiteral("406x178x54 UB");
            c->Data.ConnTo = cnBeamWeb;
            c->Data.TopCl = 40;
        }
        return c;
    };
    for (TItemTypes kind : {WebCleat, FinPlate, EndPlate})
        for (bool web : {false, true})
            for (std::size_t i = 0; i < loads.size(); ++i) {
                const std::string where = std::to_string(int(kind)) + (web ? " web " : " flange ") +
                                          std::to_string(loads[i]) + " kN";
                auto first = make(kind, web);
                first->Data.ConnLoad = loads[i];
                const bool carries = first->Check();
                // Checked first with another load (the one before in the list, or the last) and
                // with the other support, then with the input of the first.
                for (const bool otherSupport : {false, true}) {
                    auto again = make(kind, otherSupport ? !web : web);
                    again->Data.ConnLoad = loads[i == 0 ? loads.size() - 1 : i - 1];
                    again->Check();
                    if (otherSupport) {
                        auto same = make(kind, web);
                        again->Data.SupportSecName = same->Data.SupportSecName;
                        again->Data.ConnTo = same->Data.ConnTo;
                        again->Data.TopCl = same->Data.TopCl;
                    }
                    again->Data.ConnLoad = loads[i];
                    EXPECT_EQ(again->Check(), carries) << where;
                    EXPECT_EQ(again->PrintLines, first->PrintLines) << where;
                    EXPECT_EQ(again->DispLines, first->DispLines) << where;
                    EXPECT_EQ(again->UltLoad, first->UltLoad) << where;
                    EXPECT_EQ(again->GovCheck, first->GovCheck) << where;
                    for (std::size_t k = 1; k < first->Ult.size(); ++k)
                        EXPECT_EQ(again->Ult[k], first->Ult[k]) << where << " check " << k;
                }
            }
}

} // namespace
} // namespace vt::test
