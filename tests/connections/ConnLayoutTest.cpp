// A plate or cleat length of 0 leaves the length and its bolt rows to the program: the least length
// on the 10 mm step (with the most bolt rows that fit it, then fewer) that passes every check the
// connection then makes, or, where none within the beam's limit does, the sheet says so with the
// length needed and the limit. Faults pinned: the sample's fin plate (203x133x25 UB, 20 mm below the
// top) was laid out 170 mm long and failed its own detailing ("Plate/cleat extends 3 mm beyond beam
// lower root", "Fin plate calculation cannot be done") while the editor offered 172 mm.
//
// The connections are the shipped sample's three (items 8 to 10: members, grades, plates, bolts and
// loads as the sample holds them), each made of every kind, at top clearances of 10, 20 and 50 mm.
// Each layout is checked against a search of its own: every shorter length on the step, with any
// number of bolt rows, typed by the engineer, fails the same checks.
// Sections from data/UKSections.dta.

#include "ConnTestSupport.h"

#include <functional>

namespace vt::test
{
namespace
{

// One of the sample's connections, with its kind's plate as the sample gives it.
struct SampleConn {
    const char* name;
    const char* beam;
    const char* support;
    TConnTo to;
    float reaction; // the supported beam's factored reaction carried (R1 or R2), kN
    int notchLength, notchTop;
};
const SampleConn kLayoutSamples[] = {
    {"item 8: 457x191x67 UB to the flange of a 203x203x46 UC", "457x191x67 UB", "203x203x46 UC", cnStnFlange,
     107.03f, 0, 0},
    {"item 9: 203x133x25 UB to the web of a 203x203x46 UC", "203x133x25 UB", "203x203x46 UC", cnStnWeb,
     39.603f, 0, 0},
    {"item 10: 457x191x67 UB to the web of a 533x210x92 UB, notched 96 x 30", "457x191x67 UB",
     "533x210x92 UB", cnBeamWeb, 107.03f, 96, 30},
};

// The sample's plate of each kind: cleats 90x90x10 with a = 50 (item 8), a fin plate 90 x 8 with
// a = 50 and 8 mm welds (item 9), an end plate 150 x 8 at 90 mm cross-centres with 6 mm welds (item
// 10); M20 8.8 bolts at 70 mm.
struct KindPlate {
    const char* name;
    TItemTypes kind;
    int width, thickness, offset, weld;
};
const KindPlate kLayoutKinds[] = {
    {"cleats", WebCleat, 90, 10, 50, 8},
    {"fin plate", FinPlate, 90, 8, 50, 8},
    {"end plate", EndPlate, 150, 8, 90, 6},
};

class ConnLayout : public ConnTest
{
protected:
    std::unique_ptr<TBaseConnect> Make(const SampleConn& s, const KindPlate& k, int top, int length,
                                       int bolts)
    {
        std::unique_ptr<TBaseConnect> c;
        if (k.kind == WebCleat)
            c = FirstCase<TVTWebCleatConn>(WebCleat);
        else if (k.kind == FinPlate)
            c = FirstCase<TVTFinPlateConn>(FinPlate);
        else
            c = FirstCase<TVTEndPlateConn>(EndPlate);
        members[4] = FakeMember{QString::fromLatin1(s.beam), TStlGrade::S275, s.reaction, s.reaction};
        c->Data.BeamNo = 4;
        c->Data.SupportedSecName = QString::fromLatin1(s.beam);
        c->Data.SupportSecName = QString::fromLatin1(s.support);
        c->Data.ConnTo = s.to;
        c->Data.NL = s.notchLength;
        c->Data.NDT = s.notchTop;
        c->Data.PlateWid = k.width;
        c->Data.PlateThk = k.thickness;
        c->Data.Offset = k.offset;
        c->Data.WeldSize = k.weld;
        c->Data.TopCl = top;
        c->Data.PlateLen = length;
        c->Data.Bolt.No = static_cast<std::uint16_t>(bolts);
        return c;
    }
    // True when the connection with the sizes typed carries its load and passes every check.
    bool Passes(const SampleConn& s, const KindPlate& k, int top, int length, int bolts)
    {
        auto c = Make(s, k, top, length, bolts);
        return c->Check() && !c->Fails() && !c->DetailingFailed();
    }
    // Some bolt count from 1 to 15 passes with the length typed.
    bool AnyBoltsPass(const SampleConn& s, const KindPlate& k, int top, int length)
    {
        for (int n = 1; n <= 15; ++n)
            if (Passes(s, k, top, length, n))
                return true;
        return false;
    }
};

// Every sample connection of every kind at top clearances of 10, 20 and 50 mm, with a length of 0:
// a layout that passes its own checks and is the least on the step that does, said on the sheet; or
// the sheet says that none within the limit passes, and no length within it does.
TEST_F(ConnLayout, ALengthOfZeroIsTheLeastThatPassesOrTheSheetSaysNoneFits)
{
    int laidOut = 0, noneFits = 0;
    for (const SampleConn& s : kLayoutSamples)
        for (const KindPlate& k : kLayoutKinds)
            for (const int top : {10, 20, 50}) {
                SCOPED_TRACE(std::string(s.name) + ", " + k.name + ", " + std::to_string(top) +
                             " mm below the top");
                auto c = Make(s, k, top, 0, 3);
                const bool carries = c->Check();
                const int L = c->Data.PlateLen, n = c->Data.Bolt.No;
                const QString all = c->PrintLines.join(QLatin1Char('\n'));
                EXPECT_TRUE(c->Data.LengthFromZero);
                EXPECT_EQ(L % 10, 0) << L;
                const TStlSection* beam = FindSection(QString::fromLatin1(s.beam));
                ASSERT_NE(beam, nullptr);
                const int least = static_cast<int>(std::ceil(0.6 * beam->Depth / 10.0)) * 10;
                if (c->Data.LaidOutNote.contains(QLatin1String("laid out by the program"))) {
                    ++laidOut;
                    EXPECT_TRUE(carries) << all.toStdString();
                    EXPECT_FALSE(c->Fails());
                    EXPECT_FALSE(all.contains(QLatin1String("cannot be done")));
                    EXPECT_FALSE(all.contains(QLatin1String("FAIL"))) << all.toStdString();
                    EXPECT_TRUE(c->PrintLines.contains(c->Data.LaidOutNote));
                    // Said with the length and bolts used, and the bolts typed where they differ.
                    EXPECT_TRUE(c->Data.LaidOutNote.contains(
                        QStringLiteral(" length: 0 mm typed, %1 mm with %2 bolt").arg(L).arg(n)))
                        << c->Data.LaidOutNote.toStdString();
                    EXPECT_EQ(c->Data.LaidOutNote.contains(QLatin1String("3 bolts typed")), n != 3);
                    // The same sizes typed pass; no shorter length on the step passes with any bolts.
                    EXPECT_TRUE(Passes(s, k, top, L, n));
                    if (L - 10 >= least) {
                        EXPECT_FALSE(AnyBoltsPass(s, k, top, L - 10))
                            << "a shorter length passes: " << L - 10;
                    }
                } else {
                    ++noneFits;
                    if (top < c->Data.NDT) {
                        EXPECT_TRUE(c->Data.LaidOutNote.contains(
                            QStringLiteral(
                                "(none alongside the web: the %1 mm top clearance is less than the "
                                "%2 mm top notch)")
                                .arg(top)
                                .arg(c->Data.NDT)))
                            << c->Data.LaidOutNote.toStdString();
                    } else if (top < beam->FlangeT + beam->RootRad) {
                        EXPECT_TRUE(c->Data.LaidOutNote.contains(
                            QStringLiteral("(none alongside the web: the %1 mm top clearance puts the top on "
                                           "the beam's top ")
                                .arg(top)))
                            << c->Data.LaidOutNote.toStdString();
                    }
                    EXPECT_FALSE(carries);
                    EXPECT_TRUE(c->Fails());
                    EXPECT_TRUE(c->Data.LaidOutNote.contains(QLatin1String(": no length")))
                        << c->Data.LaidOutNote.toStdString();
                    EXPECT_TRUE(c->Data.LaidOutNote.contains(QLatin1String(" mm possible")));
                    EXPECT_TRUE(c->PrintLines.contains(c->Data.LaidOutNote));
                    const TLengthLimit limit =
                        ConnLengthLimit(*beam, FindSection(QString::fromLatin1(s.support)), s.to, top,
                                        c->Data.NDT, c->Data.NDB);
                    for (int len = least; len <= limit.mm; len += 10)
                        EXPECT_FALSE(AnyBoltsPass(s, k, top, len))
                            << "a length within the limit passes: " << len;
                }
            }
    // No length lies on the flat web where the top is off it (15 of the 27): item 10 at 10 and 20 mm
    // below the top starts above its 30 mm top notch, item 8 there on the 457x191x67 UB's top flange
    // and root radius (T + r = 22.9 mm), item 9 at 10 mm on the 203x133x25 UB's root radius (T + r =
    // 15.4 mm); the rest are laid out where a length passes.
    EXPECT_GE(laidOut, 8);
    EXPECT_GE(noneFits, 15);
}

// The fin plate, by hand: 203x133x25 UB (D 203.2, T 7.8, r 7.6, d 172.4), 2 M20 bolts at
// 70 mm, a = 50, into a 203x203x46 UC's web, carrying 39.603 kN.
//   0.6 D = 121.92 mm: lengths from 130 mm. A fin plate's end distance e1 >= 2d = 40 mm (P212):
//   130 and 140 mm hold one bolt (e1 = 30, 35 mm with two), which carries no moment; 150 mm holds
//   two with e1 = 40, e_t = 40 + 20 = 60, e_b = 40 + 203.2 - (20 + 150) = 73.2 mm.
//   At 20 mm below the top: the lower root at 203.2 - 7.8 - 7.6 = 187.8 mm leaves 167.8 mm; 150
//   fits: 150 mm with 2 bolts. At 50 mm: 137.8 mm is left, 150 is needed: none fits.
TEST_F(ConnLayout, TheSampleFinPlateIsLaidOutAndSaidByHand)
{
    const SampleConn& s = kLayoutSamples[1];
    const KindPlate& k = kLayoutKinds[1];
    auto c = Make(s, k, 20, 0, 2);
    EXPECT_TRUE(c->Check()) << c->PrintLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(c->Data.PlateLen, 150);
    EXPECT_EQ(c->Data.Bolt.No, 2);
    EXPECT_EQ(
        c->Data.LaidOutNote,
        QStringLiteral("Fin plate length: 0 mm typed, 150 mm with 2 bolts used (laid out by the program for "
                       "203x133x25 UB: the least length on a 10 mm step that passes every check)"));
    EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("beyond beam lower root")));
    // Laid out again at every check: 50 mm below the top, none fits.
    c->Data.TopCl = 50;
    EXPECT_FALSE(c->Check());
    EXPECT_EQ(
        c->Data.LaidOutNote,
        QStringLiteral("Fin plate length: 0 mm typed: no length within the limit passes every check: 150 mm "
                       "with 2 bolts needed, at most 137 mm possible (clear of the beam's lower root below "
                       "the 50 mm top clearance)"));
    EXPECT_TRUE(c->PrintLines.contains(c->Data.LaidOutNote));
    // The length needed is checked: its detailing names the limit it breaks.
    EXPECT_EQ(c->Data.PlateLen, 150);
    EXPECT_TRUE(c->DispLines.contains(QStringLiteral(
        "Plate/cleat extends 13 mm beyond beam lower root, off the flat web onto the bottom flange: top "
        "clearance + "
        "length = 50 + 150 = 200mm is more than D - (T + r) = 203.2 - 15.4 = 188mm (at most "
        "137mm long)")))
        << c->DispLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(c->Fails());
    // A length typed is the engineer's: nothing is laid out or said.
    c->Data.LengthFromZero = false;
    c->Data.PlateLen = 160;
    c->Data.TopCl = 20;
    c->Check();
    EXPECT_EQ(c->Data.PlateLen, 160);
    EXPECT_TRUE(c->Data.LaidOutNote.isEmpty());
    EXPECT_TRUE(c->LengthLaidOutNote().isEmpty());
}

// The limit the layout and the editor's "Maximum cleat/plate length" name is the detailing rules'
// own: a length on it passes them, 1 mm more fails (the sample's fin plate at 20 mm, 167.8 mm; at
// 10 mm none, the top on the root radius between T = 7.8 and T + r = 15.4 mm; into a supporting
// beam's web, alongside the web below the top clearance and above the bottom notch).
TEST_F(ConnLayout, TheLengthLimitIsTheDetailingRulesOwn)
{
    const TStlSection* fin = FindSection(QStringLiteral("203x133x25 UB"));
    const TStlSection* uc = FindSection(QStringLiteral("203x203x46 UC"));
    ASSERT_TRUE(fin && uc);
    TLengthLimit l = ConnLengthLimit(*fin, uc, cnStnWeb, 20, 0, 0);
    EXPECT_NEAR(l.mm, 167.8, 1e-4);
    EXPECT_EQ(l.why, QStringLiteral("clear of the beam's lower root below the 20 mm top clearance"));
    l = ConnLengthLimit(*fin, uc, cnStnWeb, 10, 0, 0);
    EXPECT_EQ(l.mm, 0);
    EXPECT_EQ(l.why,
              QStringLiteral("none alongside the web: the 10 mm top clearance puts the top on the beam's "
                             "top root radius (the flat web begins T + r = 15.4 mm below the top)"));
    const TStlSection* b457 = FindSection(QStringLiteral("457x191x67 UB"));
    const TStlSection* b254 = FindSection(QStringLiteral("254x146x31 UB"));
    ASSERT_TRUE(b457 && b254);
    // 457x191x67 UB (D 453.4) into a 254x146x31 UB's web, notched 30 top and 220 bottom, 40 mm below
    // the top: 453.4 - 220 - 40 = 193.4 mm (the web the notches leave, 203.4 mm, less the 10 mm of
    // it above the plate).
    l = ConnLengthLimit(*b457, b254, cnBeamWeb, 40, 30, 220);
    EXPECT_NEAR(l.mm, 193.4, 1e-4);
    EXPECT_EQ(
        l.why,
        QStringLiteral("alongside the web below the 40 mm top clearance and above the 220 mm bottom notch"));
}

// A plate width or bolt offset of 0 (an older file's, or typed) is replaced by the check, which says
// so with both values on the sheet at every check while the value used is held (it was changed with
// one warning and never said again). By hand, M20: a fin plate's width a + 2d = 50 + 40 = 90 mm; an
// end plate's g + 3d = 90 + 60 = 150 mm.
TEST_F(ConnLayout, AWidthOrOffsetOfZeroReplacedIsSaidWithBoth)
{
    const struct {
        const char* source;
        TItemTypes kind;
        const char* offset;
        const char* width;
    } rows[] = {
        {"fin plate", FinPlate,
         "Bolt offset: 0 mm typed, 50 mm used (a fin plate's bolts 50 mm from the support)",
         "Fin plate width: 0 mm typed, 90 mm used (the bolt offset and 2d beyond it)"},
        {"end plate", EndPlate,
         "Horizontal bolt centres: 0 mm typed, 90 mm used (room for the bolt heads beside the beam web)",
         "End plate width: 0 mm typed, 150 mm used (the cross-centres and 1.5d beyond each bolt line)"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        std::unique_ptr<TBaseConnect> c;
        if (r.kind == FinPlate)
            c = Fin();
        else
            c = EndPlateCase();
        c->Data.Offset = 0;
        c->Data.PlateWid = 0;
        c->Check();
        EXPECT_TRUE(c->PrintLines.contains(QString::fromUtf8(r.offset)))
            << c->PrintLines.join('\n').toStdString();
        EXPECT_TRUE(c->DispLines.contains(QString::fromUtf8(r.width)));
        c->Check(); // said at every check while held
        EXPECT_TRUE(c->PrintLines.contains(QString::fromUtf8(r.offset)));
        // The offset typed again: only the width is said.
        c->Data.Offset = 100;
        c->Check();
        EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("mm typed, 90 mm used (room")));
        EXPECT_FALSE(Contains(c->PrintLines, QStringLiteral("Bolt offset: 0 mm typed")));
        EXPECT_TRUE(c->PrintLines.contains(QString::fromUtf8(r.width)));
    }
}

} // namespace
} // namespace vt::test
