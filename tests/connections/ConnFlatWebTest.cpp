// Every part sits on steel that is there: a cleat, fin plate or end plate lies on the flat of the
// supported beam's web, from T + r below its top (or the top notch) to T + r above its bottom (or the
// bottom notch), and its bolts keep both limits of BS 5950-1 6.2.2.5 in every direction. Faults
// pinned: a plate whose top lay on the top flange or its root radius passed detailing and was
// checked over its whole length (an end plate 5 mm below the top of a 457x191x67 UB had its welds
// and the web's shear area counted over 17.9 mm of flange and root: 379 kN where the web alongside
// gives 356.1 kN); the layout from 0 laid plates out there; plates whose ends reached further
// than 11te beyond their top and bottom bolts passed.
//
// Sections from data/UKSections.dta (BS 4-1 dimensions).

#include "ConnTestSupport.h"

#include "connections/ConnDraw.h"

#include "project/StlSection.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vt::test
{
namespace
{

// The flat web by hand (independent of the program's account): from the larger of T + r and the top
// notch to the smaller of D - (T + r) and D - the bottom notch.
struct HandWeb {
    double top = 0, bottom = 0;
};
HandWeb ByHand(const TStlSection& s, int ndt, int ndb)
{
    const double D = AsGiven(s.Depth), Tr = AsGiven(s.FlangeT) + AsGiven(s.RootRad);
    return {std::max(Tr, double(ndt)), std::min(D - Tr, D - ndb)};
}
double AlongsideByHand(const HandWeb& w, int top, int L)
{
    return std::max(0.0, std::min(double(top) + L, w.bottom) - std::max(double(top), w.top));
}

// The detailing lines that say a plate is off the flat web.
bool NamesTheWeb(const QStringList& lines)
{
    for (const QString& l : lines)
        if (l.startsWith(QLatin1String("Plate/cleat top is ")) ||
            l.startsWith(QLatin1String("Plate/cleat extends ")) ||
            l.startsWith(QLatin1String("Plate/cleat reaches into the bottom notch")) ||
            l.startsWith(QLatin1String("Plate/cleat length is greater than remaining beam web")) ||
            l.startsWith(QLatin1String("Plate/cleats cannot be accommodated between")))
            return true;
    return false;
}

const TItemTypes kFlatWebKinds[] = {WebCleat, FinPlate, EndPlate};

// The notches of the sweep: none (the beam meets a column's flange), and into a supporting beam's
// web a top notch typed deeper than the least, a bottom notch typed (the top raised to its least),
// and both. The supporting beam is a 914x305x201 UB (T + r = 20.2 + 19.1 = 39.3 mm: a top notch of at
// least 41 mm; a bottom notch where the beam reaches below 903 - 39.3 = 863.7 mm).
struct NotchCase {
    const char* name;
    bool beamWeb;
    int topPlus;    // the top notch typed, mm below the least (0: the least)
    int bottomPlus; // the bottom notch typed beyond the least the members need (0: none typed)
};
const NotchCase kNotches[] = {
    {"no notch", false, 0, 0},
    {"top notch", true, 12, 0},
    {"bottom notch", true, 0, 40},
    {"both notches", true, 12, 40},
};
constexpr const char* kSupportingBeam = "914x305x201 UB";
constexpr const char* kColumn = "254x254x73 UC";

class ConnFlatWeb : public ConnTest
{
protected:
    // A connection of the kind on `beam` with the kind's usual plate: 90x90x10 cleats at a = 50, a
    // 90 x 8 fin plate at a = 50 with 8 mm welds, a 150 x 8 end plate at 90 mm cross-centres with 6 mm
    // welds; M20 8.8 bolts at 70 mm; no load unless given.
    std::unique_ptr<TBaseConnect> Make(TItemTypes kind, const QString& beam, const NotchCase& notch, int top,
                                       int length, float load = 0)
    {
        std::unique_ptr<TBaseConnect> c = FirstCaseOfKind(kind);
        c->Data.SupportedSecName = beam;
        c->Data.ConnTo = notch.beamWeb ? cnBeamWeb : cnStnFlange;
        c->Data.SupportSecName = QString::fromLatin1(notch.beamWeb ? kSupportingBeam : kColumn);
        const TNotchLeast least = Least(beam, notch);
        c->Data.NDT = notch.beamWeb ? least.NDT + notch.topPlus : 0;
        c->Data.NDB = notch.beamWeb && notch.bottomPlus > 0 ? least.NDB + notch.bottomPlus : 0;
        c->Data.TopCl = top;
        c->Data.PlateLen = length;
        c->Data.Bolt.No = static_cast<std::uint16_t>(MostBoltRows(kind, std::max(length, 1)));
        c->Data.ConnLoad = load;
        if (length == 0)
            c->Data.LengthFromZero = false; // laid out by the program from the 0 typed
        return c;
    }
    static TNotchLeast Least(const QString& beam, const NotchCase& notch)
    {
        if (!notch.beamWeb)
            return {};
        return LeastNotch(*FindSection(beam), *FindSection(QString::fromLatin1(kSupportingBeam)), 10);
    }
    // The notch the check takes for the case (the least raised to what is typed).
    static TNotchLeast Taken(const QString& beam, const NotchCase& notch)
    {
        if (!notch.beamWeb)
            return {};
        const TNotchLeast least = Least(beam, notch);
        return NotchTaken(*FindSection(beam), *FindSection(QString::fromLatin1(kSupportingBeam)), 10, 0,
                          least.NDT + notch.topPlus, notch.bottomPlus > 0 ? least.NDB + notch.bottomPlus : 0);
    }
    // The top clearances of the sweep for a section: at the top, inside the flange, on the root
    // radius, at T + r (the first whole millimetre on the flat web) and below it; for a notched beam
    // also at the notch and below it.
    static std::vector<int> Tops(const TStlSection& s, int ndt)
    {
        const double T = AsGiven(s.FlangeT), Tr = T + AsGiven(s.RootRad);
        const int atTr = static_cast<int>(std::ceil(Tr - 1e-9));
        std::vector<int> tops{0, std::max(1, static_cast<int>(T / 2)),
                              static_cast<int>(std::floor(T + (Tr - T) / 2)), atTr, atTr + 25};
        if (ndt > 0) {
            tops.push_back(ndt);
            tops.push_back(ndt + 25);
        }
        return tops;
    }
};

// The catalogue's UB and UC sections, which the connections take.
std::vector<TStlSection*> UniversalSections()
{
    std::vector<TStlSection*> out;
    for (int i = 0; i < SectionCount(); ++i) {
        TStlSection* s = SectionAt(i);
        if (s && s->IsIBeam() && (s->SecCode() == QLatin1Char('B') || s->SecCode() == QLatin1Char('C')))
            out.push_back(s);
    }
    return out;
}

// The engine's account over the whole space (every catalogue UB and UC, every top clearance of the
// sweep, every notch, into a column or a supporting beam): the longest length the detailing rules
// take is the flat web below the top clearance, within the beam's (and a supporting beam's) fillets,
// worked by hand from D, T, r, d and the notch; none where the top is off the flat web.
TEST_F(ConnFlatWeb, TheLengthLimitIsTheFlatWebByHandAcrossTheCatalogue)
{
    const TStlSection* supporting = FindSection(QString::fromLatin1(kSupportingBeam));
    ASSERT_NE(supporting, nullptr);
    int cases = 0;
    for (TStlSection* s : UniversalSections()) {
        const QString beam = s->Name();
        for (const NotchCase& notch : kNotches) {
            const TNotchLeast taken = Taken(beam, notch);
            const HandWeb web = ByHand(*s, taken.NDT, taken.NDB);
            for (const int top : Tops(*s, taken.NDT)) {
                const TLengthLimit limit = ConnLengthLimit(
                    *s, supporting, notch.beamWeb ? cnBeamWeb : cnStnFlange, top, taken.NDT, taken.NDB);
                const bool topOnWeb = top >= web.top - 1e-6;
                // 914x305x201 UB: d = 824.4.
                const double byHand =
                    !topOnWeb
                        ? 0.0
                        : std::min({web.bottom - top, double(AsGiven(s->DBF)), notch.beamWeb ? 824.4 : 1e9});
                ASSERT_NEAR(limit.mm, byHand, 1e-6)
                    << beam.toStdString() << ", " << notch.name << ", top " << top;
                EXPECT_EQ(limit.why.startsWith(QLatin1String("none alongside the web")), !topOnWeb);
                const TFlatWeb flat =
                    vt::ConnFlatWeb(*s, notch.beamWeb ? cnBeamWeb : cnStnFlange, taken.NDT, taken.NDB);
                EXPECT_NEAR(flat.top, web.top, 1e-9);
                EXPECT_NEAR(flat.bottom, web.bottom, 1e-9);
                ++cases;
            }
        }
    }
    EXPECT_GT(cases, 2000);
}

// The connections checked across the same space: each section at each of its top clearances, with
// the notch and the kind taken in turn (every notch meets every kind and every top clearance many
// times over the catalogue), with the longest length the detailing rules take and 1 mm more:
// whatever passes detailing lies on the flat web; the longest that fits is refused by no rule of the
// web and 1 mm more is refused by one (unless the notches leave too little web for any connection);
// a top off the flat web is refused by name (the flange, the root radius, the notch). An end plate's
// welds and the web's shear area at it count the length alongside the flat web, worked by hand:
// 220 x 2(Lw - 2s) x 0.7s and 0.6 py 0.9 Lw t; the block shear of a notched beam at cleats or a fin
// plate runs from the bottom bolt up to the top of the flat web (the notch).
TEST_F(ConnFlatWeb, WhateverPassesLiesOnTheFlatWebAndItsLengthIsWhatIsCounted)
{
    const TStlSection* supporting = FindSection(QString::fromLatin1(kSupportingBeam));
    ASSERT_NE(supporting, nullptr);
    int turn = 0, passed = 0, refused = 0, offWeb = 0;
    for (TStlSection* s : UniversalSections()) {
        const QString beam = s->Name();
        const double D = AsGiven(s->Depth);
        for (std::size_t slot = 0; slot < 7; ++slot, ++turn) {
            const NotchCase& notch = kNotches[turn % 4];
            TItemTypes kind = kFlatWebKinds[(turn / 4) % 3];
            if (kind == FinPlate && D > 610) // a fin plate is for beams up to 610 mm deep
                kind = EndPlate;
            const TNotchLeast taken = Taken(beam, notch);
            const std::vector<int> tops = Tops(*s, taken.NDT);
            if (slot >= tops.size())
                continue;
            const int top = tops[slot];
            const HandWeb web = ByHand(*s, taken.NDT, taken.NDB);
            const bool topOnWeb = top >= web.top - 1e-6;
            const TLengthLimit limit = ConnLengthLimit(
                *s, supporting, notch.beamWeb ? cnBeamWeb : cnStnFlange, top, taken.NDT, taken.NDB);
            const int longest = static_cast<int>(std::floor(limit.mm + 1e-9));
            for (const int L : {longest, longest + 1, std::max(longest, 200)}) {
                if (L < 1 || (L == std::max(longest, 200) && topOnWeb))
                    continue;
                SCOPED_TRACE(beam.toStdString() + ", " + notch.name + ", top " + std::to_string(top) +
                             ", kind " + std::to_string(int(kind)) + ", length " + std::to_string(L));
                auto c = Make(kind, beam, notch, top, L);
                c->Check();
                ASSERT_EQ(c->Data.NDT, taken.NDT);
                ASSERT_EQ(c->Data.NDB, taken.NDB);
                const bool onWeb = topOnWeb && top + L <= web.bottom + 1e-6;
                const bool impossible = c->DispLines.contains(
                    QStringLiteral("Connection is not possible within 'Green Book' constraints"));
                if (!c->DetailingFailed()) {
                    ++passed;
                    EXPECT_TRUE(onWeb);
                } else {
                    ++refused;
                }
                if (!topOnWeb) {
                    // At any length a top off the flat web is refused by name.
                    ++offWeb;
                    const QString part =
                        top < taken.NDT ? QStringLiteral("Plate/cleat top is above the top notch")
                        : top < AsGiven(s->FlangeT)
                            ? QStringLiteral("Plate/cleat top is on the beam's top flange")
                            : QStringLiteral("Plate/cleat top is on the beam's top root radius");
                    EXPECT_TRUE(Contains(c->DispLines, part)) << c->DispLines.join('\n').toStdString();
                } else if (L == longest) {
                    EXPECT_TRUE(onWeb);
                    EXPECT_FALSE(NamesTheWeb(c->DispLines)) << c->DispLines.join('\n').toStdString();
                } else if (!impossible) {
                    EXPECT_TRUE(NamesTheWeb(c->DispLines)) << c->DispLines.join('\n').toStdString();
                }
                const double alongside = AlongsideByHand(web, top, L);
                EXPECT_NEAR(c->WebLength(), alongside, 1e-9);
                if (kind == EndPlate) {
                    // The weld and the web's shear area, whether detailing passed or not.
                    auto* plate = static_cast<TVTEndPlateConn*>(c.get());
                    plate->CheckWelds();
                    plate->CheckBeamWebAtPlate();
                    EXPECT_NEAR(c->Ult[2], 220 * std::max(0.0, 2 * (alongside - 12)) * 4.2 / 1000, 1e-9);
                    EXPECT_NEAR(c->Ult[4], 0.6 * c->BeamPy * 0.9 * alongside * AsGiven(s->WebT) / 1000, 1e-9);
                } else if (notch.beamWeb && !c->DetailingFailed()) {
                    // Bottom bolt: the top clearance, e1 (the group centred) and (n - 1) x 70 below
                    // the top.
                    const int n = c->Data.Bolt.No;
                    const double bottomBolt = top + (L - (n - 1) * 70) / 2.0 + (n - 1) * 70;
                    EXPECT_DOUBLE_EQ(c->Check4.Lv, bottomBolt - web.top);
                }
            }
        }
    }
    // (About 40 lengths on the flat web pass every rule of detailing; the rest fail a rule of their
    // own too: shorter than 0.6 D below a deep notch, a notch leaving too little web, ...)
    EXPECT_GT(passed, 30);
    EXPECT_GT(refused, 100);
    EXPECT_GT(offWeb, 100);
}

// The issue's end plate, by hand: the sample's item 10 turned into a column-flange connection (a
// 457x191x67 UB onto a 254x254x73 UC's flange, not notched), its plate 300 x 150 x 8 with 6 mm welds
// and 4 M20 at 70 mm, 5 mm below the top, 370 kN. The flat web begins T + r = 12.7 + 10.2 = 22.9 mm
// below the top: 17.9 mm of the plate lies on the flange and the root, and 305 - 22.9 = 282.1 mm
// alongside the web:
//   web: 0.6 x 275 x 0.9 x 282.1 x 8.5/1000 = 356.1 kN < 370 kN (the whole 300 mm gave 378.7);
//   welds: 2 x (282.1 - 2 x 6) = 540.2 mm x 4.2 mm throat x 220/1000 = 499.1 kN.
// Detailing refuses the plate, naming the clearance, T + r and the flange; 23 mm below the top (the
// first whole millimetre of the flat web) the whole plate counts and passes at 378.7 kN.
TEST_F(ConnFlatWeb, TheIssuesEndPlateFiveMillimetresDownByHand)
{
    auto c = Make(EndPlate, QStringLiteral("457x191x67 UB"), kNotches[0], 5, 300, 370);
    c->Data.Bolt.No = 4;
    EXPECT_FALSE(c->Check());
    EXPECT_TRUE(c->DetailingFailed());
    EXPECT_TRUE(c->DispLines.contains(QStringLiteral(
        "Plate/cleat top is on the beam's top flange: top clearance (5mm) is less than T + r = "
        "12.7 + 10.2 = 22.9mm, where the flat of the web begins")))
        << c->DispLines.join('\n').toStdString();
    EXPECT_EQ(c->UltLoad, 0);
    EXPECT_NEAR(c->WebLength(), 282.1, 1e-9);
    // The beam's figures at this plate, as a check of them would print them.
    auto* plate = static_cast<TVTEndPlateConn*>(c.get());
    c->PrintLines.clear();
    plate->CheckBeamWebAtPlate();
    EXPECT_NEAR(c->Ult[4], 0.6 * 275 * 0.9 * 282.1 * 8.5 / 1000, 1e-9);
    EXPECT_NEAR(c->Ult[4], 356.08, 0.005);
    EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral("A<\\>v</> = 0.9 x 282.1 x 8.5 = ")))
        << c->PrintLines.join('\n').toStdString();
    EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral("<e>FAIL<->")));
    plate->CheckWelds();
    EXPECT_NEAR(c->Ult[2], 220 * 540.2 * 4.2 / 1000, 1e-9);
    EXPECT_TRUE(c->PrintLines.contains(
        QStringLiteral("Effective weld length, l<\\>we</> = 2 x (282.1 - 2 x 6) = 540.2mm")));
    // The drawing shows the welds the check counts: from the flat web's top (22.9 mm down) to the
    // plate's bottom, the plate itself from 5 mm down.
    const ConnSectionDims beam = DimsOf(*c->BeamStlSec), column = DimsOf(*c->SupStlSec);
    ConnLayout L = ComputeConnLayout(c->Data, beam, column, QRect(0, 0, 1200, 800), 0);
    ASSERT_TRUE(L.valid);
    EXPECT_NEAR(L.weldTop, L.c + L.px(22.9), 1);
    EXPECT_GT(L.weldTop, L.plateTop);
    EXPECT_EQ(L.weldBottom, L.plateBottom);

    // On the flat web the whole plate counts: 0.6 x 275 x 0.9 x 300 x 8.5/1000 = 378.7 kN.
    c->Data.TopCl = 23;
    c->Check();
    EXPECT_FALSE(c->DetailingFailed()) << c->DispLines.join('\n').toStdString();
    EXPECT_NEAR(c->Ult[4], 0.6 * 275 * 0.9 * 300 * 8.5 / 1000, 1e-9);
    EXPECT_TRUE(Contains(c->PrintLines, QStringLiteral("Web capacity = 0.6 p<\\>y</> A<\\>v</> = 0.6 x 275 x "
                                                       "2,295/1000 = 379 kN OK")))
        << c->PrintLines.join('\n').toStdString();
    L = ComputeConnLayout(c->Data, beam, column, QRect(0, 0, 1200, 800), 0);
    EXPECT_EQ(L.weldTop, L.plateTop);
    EXPECT_EQ(L.weldBottom, L.plateBottom);

    // Laid out from 0 at 340 kN 5 mm below the top: none fits, and the sheet says why (it laid out
    // 280 mm with 4 bolts there, 353 kN where the web alongside gives 330.8 kN). 23 mm below the top
    // it lays out 280 mm with 4 bolts: the least on the step from 0.6 x 453.4 = 272 mm, its web
    // 0.6 x 275 x 0.9 x 280 x 8.5/1000 = 353.4 kN.
    auto zero = Make(EndPlate, QStringLiteral("457x191x67 UB"), kNotches[0], 5, 0, 340);
    EXPECT_FALSE(zero->Check());
    EXPECT_TRUE(zero->Data.LaidOutNote.contains(QStringLiteral(
        "at most 0 mm possible (none alongside the web: the 5 mm top clearance puts the top on "
        "the beam's top flange (the flat web begins T + r = 22.9 mm below the top))")))
        << zero->Data.LaidOutNote.toStdString();
    zero->Data.TopCl = 23;
    EXPECT_TRUE(zero->Check()) << zero->PrintLines.join('\n').toStdString();
    EXPECT_EQ(zero->Data.PlateLen, 280);
    EXPECT_EQ(zero->Data.Bolt.No, 4);
    EXPECT_NEAR(zero->Ult[4], 0.6 * 275 * 0.9 * 280 * 8.5 / 1000, 1e-9);
}

// The sample's item 8 (90x90x10 cleats on a 457x191x67 UB onto a 203x203x46 UC's flange, 300 mm with
// 4 bolts) 10 mm below the top lies on the 12.7 mm flange, 15 mm below on the root radius (to 22.9 mm);
// a fin plate 5 mm down on the flange: each is refused by name, and the limit the editor shows for
// that clearance is none, saying why.
TEST_F(ConnFlatWeb, CleatsAndFinPlatesOnTheFlangeOrRootAreRefusedByName)
{
    const struct {
        TItemTypes kind;
        int top;
        const char* part;
    } rows[] = {
        {WebCleat, 10, "top flange"},
        {WebCleat, 15, "top root radius"},
        {FinPlate, 5, "top flange"},
        {EndPlate, 22, "top root radius"},
    };
    const TStlSection* b = FindSection(QStringLiteral("457x191x67 UB"));
    ASSERT_NE(b, nullptr);
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.part) + " " + std::to_string(r.top));
        auto c = Make(r.kind, QStringLiteral("457x191x67 UB"), kNotches[0], r.top, 300);
        c->Data.SupportSecName = QStringLiteral("203x203x46 UC");
        c->Data.Bolt.No = 4;
        EXPECT_FALSE(c->Check());
        EXPECT_TRUE(c->DispLines.contains(QStringLiteral("Plate/cleat top is on the beam's %1: top clearance "
                                                         "(%2mm) is less than T + r = 12.7 + 10.2 = 22.9mm, "
                                                         "where the flat of the web begins")
                                              .arg(QLatin1String(r.part))
                                              .arg(r.top)))
            << c->DispLines.join('\n').toStdString();
        const TLengthLimit limit = ConnLengthLimit(*b, nullptr, cnStnFlange, r.top, 0, 0);
        EXPECT_EQ(limit.mm, 0);
        EXPECT_EQ(limit.why,
                  QStringLiteral("none alongside the web: the %1 mm top clearance puts the top on the "
                                 "beam's %2 (the flat web begins T + r = 22.9 mm below the top)")
                      .arg(r.top)
                      .arg(QLatin1String(r.part)));
    }
    // A top below the flat web (which ends 453.4 - 22.9 = 430.5 mm down) puts the whole plate past
    // the lower root: that rule names it, here beyond the beam; no length fits.
    auto low = Make(WebCleat, QStringLiteral("457x191x67 UB"), kNotches[0], 435, 300);
    EXPECT_FALSE(low->Check());
    EXPECT_FALSE(Contains(low->DispLines, QStringLiteral("Plate/cleat top is")))
        << low->DispLines.join('\n').toStdString();
    EXPECT_TRUE(Contains(
        low->DispLines,
        QStringLiteral("Plate/cleat extends 305 mm beyond beam lower root, off "
                       "the flat web and below the bottom of the beam: top clearance + length = 435 + "
                       "300 = 735mm")))
        << low->DispLines.join('\n').toStdString();
    EXPECT_LE(ConnLengthLimit(*b, nullptr, cnStnFlange, 435, 0, 0).mm, 0);
}

// Laid out from 0 across the same space (each section at every other one of its top clearances, the
// next section at the others, the notch and the kind taken in turn; a layout tries many lengths, so
// the space is halved): the length laid out lies on the flat web with both limits of its end
// distances, or, where the top is off it, no length is laid out and the sheet says why, naming the
// top clearance and what it puts the top on.
TEST_F(ConnFlatWeb, TheLayoutFromZeroKeepsToTheFlatWebOrSaysWhyNoneFits)
{
    int turn = 0, laidOut = 0, none = 0;
    std::size_t parity = 0;
    for (TStlSection* s : UniversalSections()) {
        const QString beam = s->Name();
        parity ^= 1;
        for (std::size_t slot = parity; slot < 7; slot += 2, ++turn) {
            const NotchCase& notch = kNotches[turn % 4];
            TItemTypes kind = kFlatWebKinds[(turn / 4) % 3];
            if (kind == FinPlate && AsGiven(s->Depth) > 610)
                kind = WebCleat;
            const TNotchLeast taken = Taken(beam, notch);
            const std::vector<int> tops = Tops(*s, taken.NDT);
            if (slot >= tops.size())
                continue;
            const int top = tops[slot];
            const HandWeb web = ByHand(*s, taken.NDT, taken.NDB);
            SCOPED_TRACE(beam.toStdString() + ", " + notch.name + ", top " + std::to_string(top) + ", kind " +
                         std::to_string(int(kind)));
            auto c = Make(kind, beam, notch, top, 0);
            c->Check();
            const int L = c->Data.PlateLen;
            if (c->Data.LaidOutNote.contains(QLatin1String("laid out by the program"))) {
                ++laidOut;
                EXPECT_FALSE(c->DetailingFailed());
                EXPECT_GE(top, web.top - 1e-6);
                EXPECT_LE(top + L, web.bottom + 1e-6);
                EXPECT_NEAR(c->WebLength(), L, 1e-9);
                // Both limits of the end distances: at least 2d (fin plate) or 1.25 x 22, at most
                // 11te (10 mm cleats 110 mm, 8 mm plates 88 mm), at the top bolt and the bottom one.
                const int ends = L - (c->Data.Bolt.No - 1) * 70;
                EXPECT_GE(ends / 2, kind == FinPlate ? 40 : 27.5);
                EXPECT_LE(ends - ends / 2, kind == WebCleat ? 110 : 88);
            } else {
                ++none;
                EXPECT_TRUE(c->DetailingFailed());
                if (top < web.top - 1e-6) {
                    EXPECT_TRUE(c->Data.LaidOutNote.contains(
                        QStringLiteral(
                            "at most 0 mm possible (none alongside the web: the %1 mm top clearance ")
                            .arg(top)))
                        << c->Data.LaidOutNote.toStdString();
                }
            }
        }
    }
    EXPECT_GT(laidOut, 50);
    EXPECT_GT(none, 50);
}

} // namespace
} // namespace vt::test
