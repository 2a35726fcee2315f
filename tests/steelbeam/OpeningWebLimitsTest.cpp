// An opening lies within the flat web between the root radii: its top at least T + r below the top
// of the section and its bottom at least T + r above the bottom, as well as placed so that the web
// depths above and below it are within a factor of two. Fault pinned: an opening as deep as the
// heaviest columns take unstiffened (d, or 0.6D, is more than d - r there) could sit off centre
// within the factor of two with its top or bottom cut into a root radius, and was checked as two
// tees of flange and flat web as if the fillet were still there.
//
// Section figures (data/UKSections.dta, BS 4-1): 356x406x634 UC D 474.6, T 77, r 15.2, d 290.2
// (0.6D = 284.76: 284 mm unstiffened); 356x406x1299 UC D 600, T 140, r 15.4, d 289.2 (289 mm
// unstiffened); 457x191x67 UB D 453.4, T 12.7, r 10.2, d 407.6.

#include "steelbeam/WebOpeningLimits.h"

#include "core/NumberLocale.h"
#include "project/SteelCatalogue.h"
#include "project/StlSection.h"
#include "steelbeam/OpeningsEditPage.h"

#include <gtest/gtest.h>

namespace vt
{
namespace
{

struct Section {
    const char* name;
    double D, T, r;
};
constexpr Section k634UC{"356x406x634 UC", 474.6, 77.0, 15.2};
constexpr Section k1299UC{"356x406x1299 UC", 600.0, 140.0, 15.4};
constexpr Section k67UB{"457x191x67 UB", 453.4, 12.7, 10.2};

struct PlaceCase {
    const char* source;
    Section sec;
    int ht;
    const char* top; // mm from the top of the beam to the top of the opening
    const char* reason;
};

// By hand: the web between the root radii runs from T + r below the top to D - T - r below it.
const PlaceCase kPlaces[] = {
    {"634 UC, 284 deep, top 95: web 18.0 above and 18.6 below, r = 15.2 (bottom at 379)", k634UC, 284, "95",
     ""},
    {"634 UC, top at T + r = 92.2: at the limit", k634UC, 284, "92.2", ""},
    {"634 UC, top 91.2: web 14.2 above (r = 15.2), 22.4 below, within a factor of two", k634UC, 284, "91.2",
     "its top 91.2mm below the top of the beam puts the 284mm deep opening 1.0mm into the root radius "
     "above it: it must lie within the web between the root radii, its top at least T + r = 92.2mm below "
     "the top of the beam and its bottom at least T + r = 92.2mm above the bottom"},
    {"634 UC, top 98.4: bottom at D - T - r = 382.4, at the limit", k634UC, 284, "98.4", ""},
    {"634 UC, top 99.4: web 22.4 above, 14.2 below", k634UC, 284, "99.4",
     "its top 99.4mm below the top of the beam puts the 284mm deep opening 1.0mm into the root radius "
     "below it: it must lie within the web between the root radii, its top at least T + r = 92.2mm below "
     "the top of the beam and its bottom at least T + r = 92.2mm above the bottom"},
    {"1299 UC, 289 deep, top 155.4 = T + r: bottom at 444.4 within 444.6", k1299UC, 289, "155.4", ""},
    {"1299 UC, top 156.6: web 16.6 above, 14.4 below (r = 15.4)", k1299UC, 289, "156.6",
     "its top 156.6mm below the top of the beam puts the 289mm deep opening 1.0mm into the root radius "
     "below it: it must lie within the web between the root radii, its top at least T + r = 155.4mm below "
     "the top of the beam and its bottom at least T + r = 155.4mm above the bottom"},
    {"67 UB, 405 deep (the rule itself; deeper than the size limits), top 22.9 = T + r: web 10.2 above, "
     "12.8 below",
     k67UB, 405, "22.9", ""},
    {"67 UB, 405 deep, top 21.9: web 9.2 above, 13.8 below", k67UB, 405, "21.9",
     "its top 21.9mm below the top of the beam puts the 405mm deep opening 1.0mm into the root radius "
     "above it: it must lie within the web between the root radii, its top at least T + r = 22.9mm below "
     "the top of the beam and its bottom at least T + r = 22.9mm above the bottom"},
    {"67 UB, 272 deep, top 35.6: web 22.9 above and 133.1 below, the factor of two governs", k67UB, 272,
     "35.6",
     "its top 35.6mm below the top of the beam leaves web depths of 22.9mm above and 133.1mm below it, "
     "which may differ by a factor of two at most"},
    // Fault pinned: an opening whose top lies in the flange was refused as leaving "web depths of
    // -0.7mm above"; the rule it breaks is the flange and root (T + r), named before the factor of two.
    {"67 UB, 200 deep, top 12: 0.7 into the 12.7 top flange", k67UB, 200, "12",
     "its top 12mm below the top of the beam puts the 200mm deep opening 0.7mm into the top flange: it "
     "must lie within the web between the root radii, its top at least T + r = 22.9mm below the top of "
     "the beam and its bottom at least T + r = 22.9mm above the bottom"},
    {"67 UB, 200 deep, top 245: bottom at 445, 4.3 into the bottom flange (from 440.7)", k67UB, 200, "245",
     "its top 245mm below the top of the beam puts the 200mm deep opening 4.3mm into the bottom flange: it "
     "must lie within the web between the root radii, its top at least T + r = 22.9mm below the top of "
     "the beam and its bottom at least T + r = 22.9mm above the bottom"},
    {"67 UB, 272 deep, top 20: web 7.3 above (r = 10.2) and 148.7 below, the root named first", k67UB, 272,
     "20",
     "its top 20mm below the top of the beam puts the 272mm deep opening 2.9mm into the root radius above "
     "it: it must lie within the web between the root radii, its top at least T + r = 22.9mm below the top "
     "of the beam and its bottom at least T + r = 22.9mm above the bottom"},
};

TEST(OpeningWebLimits, OpeningLiesWithinTheWebBetweenTheRootRadii)
{
    SetNumberLocale(NumberLocale::english());
    for (const PlaceCase& c : kPlaces) {
        SCOPED_TRACE(c.source);
        const double y = QString::fromLatin1(c.top).toDouble();
        const double above = y - c.sec.T, below = c.sec.D - 2.0 * c.sec.T - above - c.ht;
        EXPECT_EQ(OpeningPositionProblem(QString::fromLatin1(c.top), c.ht, above, below, c.sec.T, c.sec.r),
                  QString::fromLatin1(c.reason));
    }
}

// The levels the page names as allowed keep to both rules. 634 UC, 284 deep: the factor of two
// allows (D + T - h)/3 = 89.2 to (2D - T - 2h)/3 = 101.4 mm, the root radii T + r = 92.2 to
// D - T - r - h = 98.4 mm: 93 to 98. 1299 UC, 289 deep: 155.4 to 155.6 holds no whole millimetre.
// 457x191x67 UB, 200 deep: the factor of two, 88.7 to 164.7 -> 89 to 164, within the roots (22.9 to
// 230.5).
TEST(OpeningWebLimits, LevelsAllowedKeepWithinTheRootRadii)
{
    struct Case {
        const char* source;
        Section sec;
        int ht, lo, hi;
    };
    const Case cases[] = {
        {"634 UC, 284 deep", k634UC, 284, 93, 98},
        {"67 UB, 200 deep", k67UB, 200, 89, 164},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        const OpeningLevelRange r = OpeningLevelsTaken(c.sec.D, c.sec.T, c.sec.r, c.ht);
        EXPECT_EQ(r.lo, c.lo);
        EXPECT_EQ(r.hi, c.hi);
    }
    const OpeningLevelRange none = OpeningLevelsTaken(k1299UC.D, k1299UC.T, k1299UC.r, 289);
    EXPECT_GT(none.lo, none.hi);
}

// What the program lays out keeps to the rule: a new opening is offered centred on the depth, and a
// centred opening as deep as any size limit allows (the smaller of d and 0.6D unstiffened, of d - 50
// and 0.7D stiffened, never above d) leaves at least r of flat web above and below it, in every
// section of the shipped catalogue that takes openings.
TEST(OpeningWebLimits, OpeningsLaidOutCentredStayBetweenTheRootRadii)
{
    SetNumberLocale(NumberLocale::english());
    QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
    SteelCatalogue().LoadSteelDataFile(path);
    ASSERT_GT(SectionCount(), 0);
    int checked = 0;
    for (int i = 0; i < SectionCount(); ++i) {
        TStlSection* s = SectionAt(i);
        if (!s || !s->IsIBeam() || s->IsASB())
            continue;
        SCOPED_TRACE(s->Name().toStdString());
        const OpeningSizeLimits lim = OpeningSizeLimitsOf(s->Depth, s->DBF);
        const NewOpening offered = NewOpeningOffered(s->Depth, s->DBF, 7.0);
        for (const int ht : {offered.Ht, lim.UnstiffHt, lim.StiffHt}) {
            const double top = (s->Depth - ht) / 2.0;
            const double above = top - s->FlangeT, below = s->Depth - 2.0 * s->FlangeT - above - ht;
            EXPECT_EQ(OpeningPositionProblem(QString::number(top), ht, above, below, s->FlangeT, s->RootRad),
                      QString())
                << ht;
        }
        ++checked;
    }
    EXPECT_GT(checked, 100); // the UB and UC tables
}

} // namespace
} // namespace vt
