// A bolt group stands centred on its plate or cleats: an odd millimetre left over is shared, half
// at each end, by the detailing rules, the capacity checks and the drawing alike,
// so a group whose end distances are exactly 1.25 x hole (BS 5950-1 Table 29) or 2d (P212, a fin
// plate) passes, and one half a millimetre short fails.

#include "ConnTestSupport.h"

#include "connections/ConnDraw.h"

#include <cstdlib>

namespace vt::test
{
namespace
{

class ConnBoltGroup : public ConnTest
{
protected:
    std::unique_ptr<TBaseConnect> Make(TItemTypes kind)
    {
        std::unique_ptr<TBaseConnect> c = kind == FinPlate   ? std::unique_ptr<TBaseConnect>(Fin())
                                          : kind == EndPlate ? std::unique_ptr<TBaseConnect>(EndPlateCase())
                                                             : std::unique_ptr<TBaseConnect>(Cleats());
        // 457x191x67 UB: D 453.4, T 12.7, r 10.2, flat web 407.6 long; 30 below the top, the plate
        // and cleats on the flat web from 273 (0.6 D) to 407 mm long.
        c->Data.SupportedSecName = QStringLiteral("457x191x67 UB");
        c->Data.TopCl = 30;
        // 10 mm: within every kind's thickness rules (11te = 110 mm limits only long ends, which
        // the largest-end-distance rule names in words of its own).
        c->Data.PlateThk = 10;
        return c;
    }

    static QString All(const TBaseConnect& c) { return c.DispLines.join(QLatin1Char('\n')); }
};

// Regression: the group was placed with the odd millimetre at the bottom, so 335 mm cleats or end
// plate with 5 M20 rows at 70 failed with a top distance of 27 mm, where centred each end is
// (335 - 280)/2 = 27.5 mm = 1.25 x 22, which Table 29 allows. 334 mm leaves 27 at each end: fails.
TEST_F(ConnBoltGroup, FiveRowsAt70OnA335PlateMeetTable29Exactly)
{
    const struct {
        const char* source;
        TItemTypes kind;
        int length;
        const char* fails; // the failure line, or "" where the ends are enough
    } rows[] = {
        {"cleats 335: 27.5 = 1.25 x 22 at both ends", WebCleat, 335, ""},
        {"end plate 335: the same", EndPlate, 335, ""},
        {"cleats 334: 27 at both ends", WebCleat, 334,
         "Cleat/plate bolt top distance (27mm) is less than 1.25 x hole diameter (28mm) <r>[Table 29]"},
        {"end plate 334", EndPlate, 334,
         "Cleat/plate bolt top distance (27mm) is less than 1.25 x hole diameter (28mm) <r>[Table 29]"},
        {"fin plate 359: (359 - 280)/2 = 39.5 < 2d = 40", FinPlate, 359,
         "Fin plate bolt top distance, e<\\>1</> (39.5mm) is less than 2.0d (40mm)"},
        {"fin plate 360: 40 = 2d", FinPlate, 360, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.source);
        auto c = Make(r.kind);
        c->Data.PlateLen = r.length;
        c->Data.Bolt.No = 5;
        c->Check();
        if (*r.fails) {
            EXPECT_TRUE(c->DispLines.contains(QString::fromUtf8(r.fails))) << All(*c).toStdString();
            EXPECT_EQ(c->Ult[1], kUltDetailing);
        } else {
            EXPECT_FALSE(c->DetailingFailed()) << All(*c).toStdString();
            EXPECT_EQ(c->Ult[1], kUltSatisfied);
        }
    }
}

// Every row count on every length from the least (0.6 D) to the longest the flat web takes: the
// verdict of the end-distance rule is the centred group's, read at its edge; the drawing places the
// top and bottom bolts equally far from the ends of the plate.
TEST_F(ConnBoltGroup, EveryRowCountOnEveryLengthStandsCentred)
{
    const ConnSectionDims beam = DimsOf(*FindSection(QStringLiteral("457x191x67 UB")));
    const ConnSectionDims column = DimsOf(*FindSection(QStringLiteral("203x203x46 UC")));
    int atTheEdge = 0;
    for (const TItemTypes kind : {WebCleat, FinPlate, EndPlate}) {
        const double least = kind == FinPlate ? 40.0 : 27.5; // 2d; 1.25 x (20 + 2)
        for (int L = 273; L <= 407; ++L) {
            for (int n = 1; n <= 6; ++n) {
                SCOPED_TRACE("kind " + std::to_string(int(kind)) + ", " + std::to_string(L) + " mm, " +
                             std::to_string(n) + " rows");
                const double group = (n - 1) * 70.0;
                if (group > L)
                    continue;
                auto c = Make(kind);
                c->Data.PlateLen = L;
                c->Data.Bolt.No = static_cast<std::uint16_t>(n);
                c->Check();
                // By hand: the ends share what the group leaves.
                const double top = (L - group) / 2, bottom = L - group - top;
                EXPECT_LE(std::abs(top - bottom), 0.5);
                EXPECT_DOUBLE_EQ(c->PlateEndDist(), top);
                const bool short_ = top < least;
                atTheEdge += top == least ? 1 : 0;
                EXPECT_EQ(All(*c).contains(QStringLiteral("bolt top distance")), short_)
                    << All(*c).toStdString();
                // The drawing at about 11 pixels a millimetre: the gaps above the top bolt and below the
                // bottom one differ by a pixel's rounding at most (an odd millimetre placed at one end
                // shows as 11).
                const ConnLayout lay = ComputeConnLayout(c->Data, beam, column, QRect(0, 0, 10000, 7000), 0);
                ASSERT_TRUE(lay.valid);
                ASSERT_EQ(lay.rows.size(), static_cast<std::size_t>(n));
                EXPECT_LE(std::abs((lay.rows.front() - lay.plateTop) - (lay.plateBottom - lay.rows.back())),
                          1);
            }
        }
    }
    // The sweep reads the verdict at the exact edge on each kind's odd lengths.
    EXPECT_GE(atTheEdge, 6);
}

} // namespace
} // namespace vt::test
