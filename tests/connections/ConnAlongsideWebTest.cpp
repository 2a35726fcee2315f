// A cleat, fin plate or end plate lies alongside web that is there: from its top (the top
// clearance) to its bottom (the top clearance and its length) on the flat web, below the top notch
// (T + r below the beam's top where it is not notched) and above the bottom notch (T + r above the
// bottom). The layout from 0 keeps to it, a typed size
// that breaks it fails detailing naming the size, the notch and the limit, and the welds, shear
// areas and block shear of the supported beam count only the length alongside the web.

#include "ConnTestSupport.h"

#include "connections/ConnDraw.h"
#include "project/StlSection.h"

namespace vt::test
{
namespace
{

// 457x191x67 UB (BS 4-1: D 453.4, t 8.5, T 12.7, r 10.2; d = 453.4 - 2 x 22.9 = 407.6) into the web
// of a 533x210x92 UB (T 15.6, r 12.7, d 476.5) or onto the flange of a 203x203x46 UC. The least top
// notch into the 533 UB is Trunc(15.6 + 12.7 + 2) = 30; no bottom notch is needed (453.4 is less
// than 533.1 - 28.3 = 504.8), so one typed is kept. The flat web of the unnotched beam begins
// T + r = 12.7 + 10.2 = 22.9 mm below the top. The limits below the top clearance c:
//   lower root: 453.4 - 22.9 - c = 430.5 - c; fillets: 407.6; bottom notch b: 453.4 - b - c.
struct WebRow {
    const char* source;
    TConnTo to;
    int notchTop, notchBottom; // typed (a top notch under 30 is raised to 30)
    int top;                   // top clearance, mm
    int longest;               // the longest length that fits; 0: none (the top is above the notch)
    const char* oneMore;       // the failure of 1 mm more (of any length where none fits)
};

const WebRow kWebRows[] = {
    {"no notch, 40 below the top: lower root 430.5 - 40 = 390.5", cnStnFlange, 0, 0, 40, 390,
     "Plate/cleat extends 1 mm beyond beam lower root, off the flat web onto the bottom root radius: "
     "top clearance + "
     "length = 40 + 391 = 431mm is more than D - (T + r) = 453.4 - 22.9 = 430.5mm (at most 390mm long)"},
    {"no notch, 23 below the top, the first whole mm of the flat web: lower root 430.5 - 23 = 407.5 (408 "
     "is beyond d = 407.6 too)",
     cnStnFlange, 0, 0, 23, 407,
     "Plate/cleats cannot be accommodated between beam fillets (limit = 407.6mm, the length of the flat "
     "web: at most 407mm long)"},
    {"no notch, at the top: on the top flange", cnStnFlange, 0, 0, 0, 0,
     "Plate/cleat top is on the beam's top flange: top clearance (0mm) is less than T + r = 12.7 + 10.2 "
     "= 22.9mm, where the flat of the web begins"},
    {"no notch, 15 below the top: on the top root radius (12.7 to 22.9)", cnStnFlange, 0, 0, 15, 0,
     "Plate/cleat top is on the beam's top root radius: top clearance (15mm) is less than T + r = 12.7 + "
     "10.2 = 22.9mm, where the flat of the web begins"},
    {"no notch, 10 above the top (a file's -10)", cnStnFlange, 0, 0, -10, 0,
     "Plate/cleat top is above the top of the beam: top clearance (-10mm) is less than 0mm"},
    {"top notch 30, 40 below the top: lower root 390.5", cnBeamWeb, 30, 0, 40, 390,
     "Plate/cleat extends 1 mm beyond beam lower root, off the flat web onto the bottom root radius: "
     "top clearance + "
     "length = 40 + 391 = 431mm is more than D - (T + r) = 453.4 - 22.9 = 430.5mm (at most 390mm long)"},
    {"top notch 30, at the notch: lower root 430.5 - 30 = 400.5", cnBeamWeb, 30, 0, 30, 400,
     "Plate/cleat extends 1 mm beyond beam lower root, off the flat web onto the bottom root radius: "
     "top clearance + "
     "length = 30 + 401 = 431mm is more than D - (T + r) = 453.4 - 22.9 = 430.5mm (at most 400mm long)"},
    {"top notch 30, 10 above the notch", cnBeamWeb, 30, 0, 20, 0,
     "Plate/cleat top is above the top notch: top clearance (20mm) is less than the notch depth (30mm)"},
    {"bottom notch 40 (top 30), 40 below the top: 453.4 - 40 - 40 = 373.4", cnBeamWeb, 0, 40, 40, 373,
     "Plate/cleat reaches into the bottom notch: top clearance + length = 40 + 374 = 414mm is more than "
     "D - notch depth = 453.4 - 40 = 413mm (at most 373mm long)"},
    {"bottom notch 40 (top 30), at the top notch: 453.4 - 40 - 30 = 383.4", cnBeamWeb, 0, 40, 30, 383,
     "Plate/cleat reaches into the bottom notch: top clearance + length = 30 + 384 = 414mm is more than "
     "D - notch depth = 453.4 - 40 = 413mm (at most 383mm long)"},
    {"bottom notch 40 (top 30), 10 above the top notch", cnBeamWeb, 0, 40, 20, 0,
     "Plate/cleat top is above the top notch: top clearance (20mm) is less than the notch depth (30mm)"},
    {"notches 60 and 80, 70 below the top: 453.4 - 80 - 70 = 303.4", cnBeamWeb, 60, 80, 70, 303,
     "Plate/cleat reaches into the bottom notch: top clearance + length = 70 + 304 = 374mm is more than "
     "D - notch depth = 453.4 - 80 = 373mm (at most 303mm long)"},
    {"notches 60 and 80, at the top notch: 453.4 - 80 - 60 = 313.4", cnBeamWeb, 60, 80, 60, 313,
     "Plate/cleat reaches into the bottom notch: top clearance + length = 60 + 314 = 374mm is more than "
     "D - notch depth = 453.4 - 80 = 373mm (at most 313mm long)"},
    {"notches 60 and 80, 10 above the top notch", cnBeamWeb, 60, 80, 50, 0,
     "Plate/cleat top is above the top notch: top clearance (50mm) is less than the notch depth (60mm)"},
};

constexpr double kD = 453.4;

class ConnAlongsideWeb : public ConnTest
{
protected:
    // The row's connection of the kind: M20 8.8 bolts at 70 mm, as many rows as the length holds (4
    // for a length of 0; the kinds' own plates of the first case: 90x90x10 cleats at a = 50, a 90 x 8
    // fin plate at a = 50, a 150 x 8 end plate at 90 mm cross-centres with 6 mm welds), no load unless
    // given.
    std::unique_ptr<TBaseConnect> Make(TItemTypes kind, const WebRow& r, int length, float load = 0)
    {
        std::unique_ptr<TBaseConnect> c = FirstCaseOfKind(kind);
        c->Data.SupportedSecName = QStringLiteral("457x191x67 UB");
        c->Data.ConnTo = r.to;
        c->Data.SupportSecName =
            r.to == cnBeamWeb ? QStringLiteral("533x210x92 UB") : QStringLiteral("203x203x46 UC");
        c->Data.NDT = r.notchTop;
        c->Data.NDB = r.notchBottom;
        c->Data.TopCl = r.top;
        c->Data.Bolt.No = static_cast<std::uint16_t>(length > 0 ? MostBoltRows(kind, length) : 4);
        c->Data.PlateLen = length;
        c->Data.ConnLoad = load;
        if (length == 0)
            c->Data.LengthFromZero = false; // laid out by the program from the 0 typed
        return c;
    }
    static QString All(const TBaseConnect& c) { return c.PrintLines.join(QLatin1Char('\n')); }
};

const TItemTypes kKinds[] = {WebCleat, FinPlate, EndPlate};

// The longest length that fits passes the detailing rules and 1 mm more fails naming the size, the
// notch and the limit; where the top is above the top notch no length passes. At the longest the
// welds and the web's shear area of an end plate count its whole length (all of it is alongside the
// web: 220 x 2(L - 2s) x 0.7s and 0.6 py 0.9 L t, P212), and the block shear of the web in cleats
// and fin plates runs from the bottom bolt up to the top of the web that is there.
TEST_F(ConnAlongsideWeb, TheLongestThatFitsPassesAndOneMillimetreMoreFailsNamingTheLimit)
{
    for (const WebRow& r : kWebRows)
        for (TItemTypes kind : kKinds) {
            SCOPED_TRACE(std::string(r.source) + ", kind " + std::to_string(int(kind)));
            if (r.longest > 0) {
                auto c = Make(kind, r, r.longest);
                c->Check();
                EXPECT_FALSE(c->DetailingFailed()) << All(*c).toStdString();
                EXPECT_EQ(c->Ult[1], kUltSatisfied);
                const int top = c->Data.NDT; // the web's top edge (0 where not notched)
                EXPECT_EQ(c->WebLength(), r.longest);
                EXPECT_LE(c->Data.TopCl + r.longest, kD - c->Data.NDB);
                if (kind == EndPlate) {
                    // 6 mm welds: 220 x 2 x (L - 12) x 4.2/1000; web 0.6 x 275 x 0.9 x L x 8.5/1000.
                    EXPECT_NEAR(c->Ult[2], 220 * 2.0 * (r.longest - 12) * 4.2 / 1000, 1e-9);
                    EXPECT_NEAR(c->Ult[4], 0.6 * 275 * 0.9 * r.longest * 8.5 / 1000, 1e-9);
                    EXPECT_TRUE(
                        c->PrintLines.contains(QStringLiteral("Effective weld length, l<\\>we</> = 2 x (") +
                                               QString::number(r.longest) + QStringLiteral(" - 2 x 6) = ") +
                                               QString::number(2 * (r.longest - 12)) + QStringLiteral("mm")));
                } else if (r.to == cnBeamWeb) {
                    // Bottom bolt: the top clearance, e1 = (L - (n - 1)70)/2 (the group centred)
                    // and (n - 1) x 70 below the top.
                    const int group = (c->Data.Bolt.No - 1) * 70;
                    const double bottomBolt = r.top + (r.longest - group) / 2.0 + group;
                    EXPECT_DOUBLE_EQ(c->Check4.Lv, bottomBolt - top);
                }
            } else {
                auto c = Make(kind, r, 300);
                EXPECT_FALSE(c->Check());
                EXPECT_TRUE(c->DetailingFailed());
            }
            auto over = Make(kind, r, r.longest > 0 ? r.longest + 1 : 300);
            EXPECT_FALSE(over->Check());
            EXPECT_EQ(over->Ult[1], kUltDetailing);
            EXPECT_TRUE(over->DispLines.contains(QString::fromLatin1(r.oneMore)))
                << over->DispLines.join(QLatin1Char('\n')).toStdString();
        }
}

// Laid out from 0 (at 100 kN): the length the program lays out lies alongside the web, within the
// longest that fits; where the top is above the top notch no length fits, and the sheet says so with
// the clearance and the notch.
TEST_F(ConnAlongsideWeb, TheLayoutFromZeroKeepsToTheWeb)
{
    for (const WebRow& r : kWebRows)
        for (TItemTypes kind : kKinds) {
            SCOPED_TRACE(std::string(r.source) + ", kind " + std::to_string(int(kind)));
            auto c = Make(kind, r, 0, 100);
            const bool carries = c->Check();
            const int L = c->Data.PlateLen;
            if (r.longest > 0) {
                EXPECT_TRUE(carries) << All(*c).toStdString();
                EXPECT_TRUE(c->Data.LaidOutNote.contains(QLatin1String("laid out by the program")))
                    << c->Data.LaidOutNote.toStdString();
                EXPECT_LE(L, r.longest);
                EXPECT_EQ(c->WebLength(), L);
                EXPECT_GE(c->Data.TopCl, c->Data.NDT);
                EXPECT_LE(c->Data.TopCl + L, kD - c->Data.NDB);
            } else {
                EXPECT_FALSE(carries);
                EXPECT_TRUE(c->Data.LaidOutNote.contains(
                    QStringLiteral("at most 0 mm possible (none alongside the web: the %1 mm top clearance ")
                        .arg(r.top)))
                    << c->Data.LaidOutNote.toStdString();
                EXPECT_TRUE(c->DispLines.contains(QString::fromLatin1(r.oneMore)));
            }
        }
}

// The sample's end plate (item 10: 457x191x67 UB into the web of a 533x210x92 UB, notched 96 x 30, the
// plate 50 mm below the top, 150 x 8 at 90 mm cross-centres, 4 M20 at 70) with a 40 mm bottom
// notch, 3 mm welds, 340 kN and a length of 0, by hand:
//   the bottom notch begins 453.4 - 40 = 413.4 mm below the top: at most 413.4 - 50 = 363.4 mm fits
//   (the lower root would allow 430.5 - 50 = 380.5 mm);
//   360 mm: welds 2 x (360 - 2 x 3) = 708 mm x 0.7 x 3 = 2.1 mm throat: 220 x 708 x 2.1/1000 =
//   327.1 kN < 340 kN; alongside the web no longer plate welds more than 2 x (363.4 - 6) x 2.1 x 220
//   = 330.2 kN, so no length passes, and the sheet checks 360 mm with the bolts that fit it (e1 =
//   (360 - 4 x 70)/2 = 40 >= 27.5 with 5 bolts).
TEST_F(ConnAlongsideWeb, TheSampleEndPlateOverABottomNotchByHand)
{
    const WebRow sample{"sample item 10", cnBeamWeb, 30, 40, 50, 363, ""};
    auto c = Make(EndPlate, sample, 0, 340);
    c->Data.NL = 96;
    c->Data.WeldSize = 3;
    EXPECT_FALSE(c->Check());
    EXPECT_EQ(c->Data.PlateLen, 360);
    EXPECT_EQ(c->Data.Bolt.No, 5);
    EXPECT_EQ(
        c->Data.LaidOutNote,
        QStringLiteral("End plate length: 0 mm typed: no length from 280 to 360 mm passes every check (at "
                       "most 363 mm possible: alongside the web below the 50 mm top clearance and above "
                       "the 40 mm bottom notch); 360 mm with 5 bolts checked below"));
    EXPECT_TRUE(c->PrintLines.contains(
        QStringLiteral("Effective weld length, l<\\>we</> = 2 x (360 - 2 x 3) = 708mm")));
    EXPECT_TRUE(
        c->PrintLines.contains(QStringLiteral("Weld capacity = 220 x 708 x 2.1/1000 = 327 kN <e>FAIL<->")))
        << All(*c).toStdString();
    EXPECT_NEAR(c->Ult[2], 327.096, 1e-9);

    // Typed: 363 mm passes the detailing rules, 364 mm fails naming the notch and the limit (the
    // rule that left the top clearance out passed up to 383 mm).
    c->Data.LengthFromZero = false;
    c->Data.PlateLen = 363;
    c->Data.Bolt.No = 5;
    c->Check();
    EXPECT_FALSE(c->DetailingFailed()) << All(*c).toStdString();
    c->Data.PlateLen = 364;
    EXPECT_FALSE(c->Check());
    EXPECT_TRUE(c->DispLines.contains(QStringLiteral(
        "Plate/cleat reaches into the bottom notch: top clearance + length = 50 + 364 = 414mm is "
        "more than D - notch depth = 453.4 - 40 = 413mm (at most 363mm long)")));

    // Angle cleats on the same beam, 380 mm long: into the notch, refused the same way.
    auto cleats = Make(WebCleat, sample, 380, 340);
    cleats->Data.NL = 96;
    EXPECT_FALSE(cleats->Check());
    EXPECT_TRUE(cleats->DispLines.contains(QStringLiteral(
        "Plate/cleat reaches into the bottom notch: top clearance + length = 50 + 380 = 430mm is "
        "more than D - notch depth = 453.4 - 40 = 413mm (at most 363mm long)")));

    // The drawing shows the plate checked: its bottom above the bottom notch's top.
    const ConnSectionDims beam = DimsOf(*c->BeamStlSec), sup = DimsOf(*c->SupStlSec);
    c->Data.LengthFromZero = true;
    c->Data.PlateLen = 0;
    c->Check();
    ASSERT_EQ(c->Data.PlateLen, 360);
    const ConnLayout L = ComputeConnLayout(c->Data, beam, sup, QRect(0, 0, 1200, 800), 0);
    ASSERT_TRUE(L.valid);
    EXPECT_LT(L.plateBottom, L.botNotchTop);
    EXPECT_GT(L.plateTop, L.topNotchBottom);
}

// The same end plate 20 mm below the top under the 30 mm top notch, 300 mm long, at 375 kN: its top
// 10 mm lies above the web that is left. Detailing fails naming the clearance and the notch, and the
// figures of the beam count the 290 mm alongside the web, by hand:
//   web: 0.6 x 275 x 0.9 x 290 x 8.5/1000 = 366.1 kN < 375 kN (300 mm would give 378.7 kN);
//   welds (6 mm): 2 x (290 - 12) = 556 mm: 220 x 556 x 4.2/1000 = 513.7 kN.
TEST_F(ConnAlongsideWeb, TheSampleEndPlateAboveTheTopNotchByHand)
{
    const WebRow sample{"sample item 10", cnBeamWeb, 30, 0, 20, 0, ""};
    auto c = Make(EndPlate, sample, 300, 375);
    c->Data.NL = 96;
    EXPECT_FALSE(c->Check());
    EXPECT_TRUE(c->DispLines.contains(QStringLiteral(
        "Plate/cleat top is above the top notch: top clearance (20mm) is less than the notch depth (30mm)")));
    EXPECT_DOUBLE_EQ(c->WebLength(), 290);
    // The beam's figures at this plate, as a check of them would print them.
    auto* plate = static_cast<TVTEndPlateConn*>(c.get());
    c->PrintLines.clear();
    plate->CheckBeamWebAtPlate();
    EXPECT_NEAR(c->Ult[4], 0.6 * 275 * 0.9 * 290 * 8.5 / 1000, 1e-9);
    EXPECT_NEAR(c->Ult[4], 366.05, 0.01);
    EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral("A<\\>v</> = 0.9 x 290 x 8.5 = ")))
        << All(*c).toStdString();
    EXPECT_TRUE(All(*c).contains(QStringLiteral("= 366 kN <e>FAIL<->")));
    plate->CheckWelds();
    EXPECT_NEAR(c->Ult[2], 220 * 556 * 4.2 / 1000, 1e-9);
    EXPECT_TRUE(c->PrintLines.contains(
        QStringLiteral("Effective weld length, l<\\>we</> = 2 x (290 - 2 x 6) = 556mm")));
}

// The editor's and the layout's limit: the fin plate on a 203x133x25 UB (D 203.2, T 7.8, r
// 7.6) notched 17 top and 40 bottom, 20 mm below the top: 203.2 - 40 - 20 = 143.2 mm (the lower root
// would allow 203.2 - 15.4 - 20 = 167.8); at 10 mm below the 17 mm notch none fits.
TEST_F(ConnAlongsideWeb, TheLengthLimitTakesTheClearanceAndBothNotches)
{
    const TStlSection* fin = FindSection(QStringLiteral("203x133x25 UB"));
    const TStlSection* b254 = FindSection(QStringLiteral("254x146x31 UB"));
    ASSERT_TRUE(fin && b254);
    TLengthLimit l = ConnLengthLimit(*fin, b254, cnBeamWeb, 20, 17, 40);
    EXPECT_NEAR(l.mm, 143.2, 1e-4);
    EXPECT_EQ(l.why, QStringLiteral(
                         "alongside the web below the 20 mm top clearance and above the 40 mm bottom notch"));
    l = ConnLengthLimit(*fin, b254, cnBeamWeb, 10, 17, 40);
    EXPECT_EQ(l.mm, 0);
    EXPECT_EQ(l.why, QStringLiteral(
                         "none alongside the web: the 10 mm top clearance is less than the 17 mm top notch"));
    // A column is not notched: the top is refused above the flat web of the beam itself (T + r =
    // 7.8 + 7.6 = 15.4 mm below its top).
    l = ConnLengthLimit(*fin, nullptr, cnStnFlange, -5, 17, 40);
    EXPECT_EQ(l.mm, 0);
    l = ConnLengthLimit(*fin, nullptr, cnStnFlange, 10, 17, 40);
    EXPECT_EQ(l.mm, 0);
    EXPECT_EQ(l.why,
              QStringLiteral("none alongside the web: the 10 mm top clearance puts the top on the beam's "
                             "top root radius (the flat web begins T + r = 15.4 mm below the top)"));
    EXPECT_NEAR(ConnLengthLimit(*fin, nullptr, cnStnFlange, 20, 17, 40).mm, 167.8, 1e-4);
    // Alongside the web, by hand: 203.2 deep, notched 17 and 40 (the flat web from 17 to 163.2).
    const TFlatWeb notched = FlatWebOf(203.2, 7.8, 7.6, 17, 40);
    EXPECT_NEAR(LengthAlongsideWeb(notched, 20, 150), 143.2, 1e-9); // bottom notch at 163.2
    EXPECT_NEAR(LengthAlongsideWeb(notched, 10, 150), 143, 1e-9);   // from 17 to 160
    EXPECT_NEAR(LengthAlongsideWeb(notched, 20, 100), 100, 1e-9);   // all of it
    EXPECT_NEAR(LengthAlongsideWeb(notched, 170, 100), 0, 1e-9);    // all in the notch
    // Not notched: the flat web from 15.4 to 203.2 - 15.4 = 187.8.
    const TFlatWeb plain = FlatWebOf(203.2, 7.8, 7.6);
    EXPECT_NEAR(LengthAlongsideWeb(plain, 10, 150), 144.6, 1e-9); // from 15.4 to 160
    EXPECT_NEAR(LengthAlongsideWeb(plain, 5, 200), 172.4, 1e-9);  // d, the whole flat web
}

} // namespace
} // namespace vt::test
