// What Apply refuses on the beam editor's steel, bearings, openings and splices pages: each field
// with a text that cannot be read, a value needed and missing, or a value outside its physical
// range is named with its reason; the values an engineer types are taken.

#include "steelbeam/BeamEditChecks.h"
#include "core/NumberForm.h"
#include "core/NumberLocale.h"
#include "project/FieldDomain.h"
#include "project/SteelCatalogue.h"
#include "splices/SpliceFields.h"
#include "steelbeam/BeamFields.h"
#include "steelbeam/BeamSteelData.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

namespace vt
{
namespace
{

struct FieldCase {
    const char* what;
    std::function<void(SteelPageFields&, BearingPageFields&, OpeningPageFields&, SplicePageFields&)> edit;
    int page;           // 1 steel, 2 bearings, 3 openings, 4 splices
    const char* key;    // the field refused; "" when the value is taken
    const char* reason; // a part of the reason
};

class BeamEditChecks : public ::testing::TestWithParam<FieldCase>
{
protected:
    void SetUp() override { SetNumberLocale(NumberLocale::english()); }
};

// A 6 m beam whose pages hold what the program fills in: every page is taken as it stands.
struct Pages {
    SteelPageFields steel;
    BearingPageFields bear;
    OpeningPageFields hole;
    SplicePageFields splice;
    Pages()
    {
        steel.MinW = 0;
        steel.MaxW = 999;
        steel.CantR1EffL = QStringLiteral("2.5L");
        steel.CantR2EffL = QStringLiteral("2.5L");
        steel.SpanMaxDef = QStringLiteral("L/360");
        steel.CantR1MaxDef = QStringLiteral("L/180");
        steel.CantR2MaxDef = QStringLiteral("L/180");
        steel.FlagIf = 95;
        for (BearingEndFields& e : bear.End) {
            e.Type = 2;
            e.Masonry = 2.5;
            e.Wid = 215;
            e.Len = 300;
            e.Plate = 150;
            e.IncAddLoad = true;
            e.AddDead = QStringLiteral("10");
            e.AddLive = QStringLiteral("5");
        }
        hole.HasData = true;
        hole.Selected = 0;
        hole.X1 = 2.0;
        hole.Len = 300;
        hole.Ht = 150;
        hole.VPos = QStringLiteral("=");
        splice.Type = spEndPlate;
        splice.Pos1 = 2.0;
        splice.EPPlateHt = 400;
        splice.EPPlateWid = 200;
        splice.EPPlateThk = 15;
        splice.EPBolt1Down = 50;
        splice.EPBoltPairs = 3;
        splice.EPBoltHPitch = 100;
        splice.EPBoltVPitch = 80;
    }
};

PageFieldProblem check(Pages& p, int page)
{
    constexpr double span = 6.0;
    constexpr int owner = 5;
    switch (page) {
    case 1:
        return FirstSteelFieldProblem(p.steel, span);
    case 2:
        return FirstBearingFieldProblem(p.bear, owner);
    case 3:
        return FirstOpeningFieldProblem(p.hole, span);
    default:
        return FirstSpliceFieldProblem(p.splice, span);
    }
}

TEST(BeamEditChecksBase, PagesAsFilledAreTaken)
{
    SetNumberLocale(NumberLocale::english());
    Pages p;
    for (int page = 1; page <= 4; ++page)
        EXPECT_FALSE(check(p, page).Refused()) << page << " " << qPrintable(check(p, page).Message());
}

TEST_P(BeamEditChecks, FieldRefusedOrTaken)
{
    const FieldCase& c = GetParam();
    Pages p;
    c.edit(p.steel, p.bear, p.hole, p.splice);
    const PageFieldProblem r = check(p, c.page);
    EXPECT_EQ(r.key, QString::fromLatin1(c.key)) << c.what << ": " << qPrintable(r.Message());
    if (r.Refused()) {
        EXPECT_TRUE(r.reason.contains(QString::fromLatin1(c.reason)))
            << c.what << ": " << qPrintable(r.reason);
        // The message names the field and quotes the text.
        EXPECT_TRUE(r.Message().startsWith(r.field + QStringLiteral(" \""))) << qPrintable(r.Message());
        EXPECT_FALSE(r.field.isEmpty());
    }
}

using S = SteelPageFields;
using B = BearingPageFields;
using O = OpeningPageFields;
using P = SplicePageFields;

const FieldCase kCheckCases[] = {
    // Steel page.
    {"min width beyond 10 m", [](S& s, B&, O&, P&) { s.MinW = 10001; }, 1, "MinW", "is outside 0 to 10000 mm"},
    {"max width negative", [](S& s, B&, O&, P&) { s.MaxW = -1; }, 1, "MaxW", "is outside 0 to 10000 mm"},
    {"flag over 100 %", [](S& s, B&, O&, P&) { s.FlagIf = 101; }, 1, "FlagIf", "is outside 0 to 100 %"},
    {"flag 100 % taken", [](S& s, B&, O&, P&) { s.FlagIf = 100; }, 1, "", ""},
    {"cantilever length letters", [](S& s, B&, O&, P&) { s.CantR1EffL = QStringLiteral("abc"); }, 1,
     "CantEffL1", "not a number"},
    {"cantilever length 1/0", [](S& s, B&, O&, P&) { s.CantR2EffL = QStringLiteral("1/0"); }, 1, "CantEffL2",
     ""},
    {"cantilever length negative", [](S& s, B&, O&, P&) { s.CantR2EffL = QStringLiteral("-2L"); }, 1,
     "CantEffL2", "is outside 0 to 1000 m"},
    {"cantilever length 0 (full restraint) taken", [](S& s, B&, O&, P&) { s.CantR1EffL = QStringLiteral("0"); },
     1, "", ""},
    {"cantilever length read empty takes 2.5L",
     [](S& s, B&, O&, P&) {
         s.CantR1EffL.clear();
         s.EmptyWhenRead.insert(QStringLiteral("CantEffL1"));
     },
     1, "", ""},
    {"cantilever length cleared refused", [](S& s, B&, O&, P&) { s.CantR1EffL.clear(); }, 1, "CantEffL1",
     "a value is needed"},
    {"span deflection cleared refused", [](S& s, B&, O&, P&) { s.SpanMaxDef = QStringLiteral(" "); }, 1,
     "SpanMaxDef", "a value is needed"},
    {"span deflection read empty takes L/360",
     [](S& s, B&, O&, P&) {
         s.SpanMaxDef.clear();
         s.EmptyWhenRead.insert(QStringLiteral("SpanMaxDef"));
     },
     1, "", ""},
    {"user length cleared refused",
     [](S& s, B&, O&, P&) {
         ChooseRestraint(s, srcUser);
         s.UserEffL.clear();
     },
     1, "UserEffL", "a value is needed"},
    {"user length read empty takes 1.0L",
     [](S& s, B&, O&, P&) {
         ChooseRestraint(s, srcUser);
         s.EmptyWhenRead.insert(QStringLiteral("UserEffL"));
     },
     1, "", ""},
    // Texts the project file keeps to a few characters: a longer one would come back cut.
    {"cantilever length of 15 characters", [](S& s, B&, O&, P&) { s.CantR1EffL = QStringLiteral("2.5L+0.00000001"); },
     1, "CantEffL1", "longer than 14 characters"},
    {"cantilever length 0.85L (5 characters) taken", [](S& s, B&, O&, P&) { s.CantR2EffL = QStringLiteral("0.85L"); },
     1, "", ""},
    {"span deflection of 9 characters", [](S& s, B&, O&, P&) { s.SpanMaxDef = QStringLiteral("L/360+1.5"); }, 1,
     "SpanMaxDef", "longer than 8 characters"},
    {"restraint position of 7 characters",
     [](S& s, B&, O&, P&) {
         ChooseRestraint(s, srcSome);
         s.RestPos[1] = QStringLiteral("2.12345");
     },
     1, "RestPos1", "longer than 6 characters"},
    {"restraint position negative",
     [](S& s, B&, O&, P&) {
         ChooseRestraint(s, srcSome);
         s.RestPos[1] = QStringLiteral("-1");
     },
     // The span's range, not the domain's 0 to 1000 m: the engineer needs the beam's own bound.
     1, "RestPos1", "is outside 0 to 6 m, the span"},
    // "Restrained at ..." as the calculation takes it: a restraint between the supports, at least
    // one. Positions left blank turned the beam unrestrained without a word; one at a support or
    // given twice was dropped.
    {"restrained at no position",
     [](S& s, B&, O&, P&) { ChooseRestraint(s, srcSome); }, 1, "RestPos1",
     "none given: \"Restrained at ...\" needs at least one place between the supports"},
    {"restrained at blanks and N/A",
     [](S& s, B&, O&, P&) {
         ChooseRestraint(s, srcSome);
         s.RestPos[2] = QStringLiteral("  ");
         s.RestPos[4] = QStringLiteral("N/A");
     },
     1, "RestPos1", "none given"},
    {"restraint at R1",
     [](S& s, B&, O&, P&) {
         ChooseRestraint(s, srcSome);
         s.RestPos[2] = QStringLiteral("0");
     },
     1, "RestPos2", "at the support R1, not between the supports (allowed: more than 0 and less than 6 m"},
    {"restraint at R2 of the 6 m span",
     [](S& s, B&, O&, P&) {
         ChooseRestraint(s, srcSome);
         s.RestPos[1] = QStringLiteral("3");
         s.RestPos[2] = QStringLiteral("6.0");
     },
     1, "RestPos2", "at the support R2"},
    {"restraint given twice",
     [](S& s, B&, O&, P&) {
         ChooseRestraint(s, srcSome);
         s.RestPos[1] = QStringLiteral("2");
         s.RestPos[2] = QStringLiteral("4");
         s.RestPos[3] = QStringLiteral("2.0");
     },
     1, "RestPos3", "the same place as restraint position 1"},
    {"one restraint in position 5 taken",
     [](S& s, B&, O&, P&) {
         ChooseRestraint(s, srcSome);
         s.RestPos[5] = QStringLiteral("5.99");
     },
     1, "", ""},
    // Widths: a minimum above the maximum was raised to it ("300 to 250" became "300 to 300").
    {"max width below min width",
     [](S& s, B&, O&, P&) {
         s.MinW = 300;
         s.MaxW = 250;
     },
     1, "MaxW", "less than the minimum width, 300 mm (allowed: 300 to 10000 mm)"},
    {"max width below min width, typed",
     [](S& s, B&, O&, P&) {
         s.MinW = 300;
         s.MaxW = 200;
         s.Typed.insert(QStringLiteral("MinW"), QStringLiteral("300"));
         s.Typed.insert(QStringLiteral("MaxW"), QStringLiteral("200"));
     },
     1, "MaxW", "less than the minimum width, 300 mm"},
    {"equal widths taken (no sections loaded to test them against)",
     [](S& s, B&, O&, P&) {
         s.MinW = 300;
         s.MaxW = 300;
     },
     1, "", ""},
    {"span deflection letters", [](S& s, B&, O&, P&) { s.SpanMaxDef = QStringLiteral("abc"); }, 1,
     "SpanMaxDef", "not a number"},
    {"span deflection zero", [](S& s, B&, O&, P&) { s.SpanMaxDef = QStringLiteral("L/0"); }, 1, "SpanMaxDef",
     ""},
    {"span deflection negative", [](S& s, B&, O&, P&) { s.SpanMaxDef = QStringLiteral("-20"); }, 1,
     "SpanMaxDef", "is outside 0 to 1000000 mm"},
    {"span deflection 20 mm taken", [](S& s, B&, O&, P&) { s.SpanMaxDef = QStringLiteral("20"); }, 1, "", ""},
    {"span deflection lower-case l taken", [](S& s, B&, O&, P&) { s.SpanMaxDef = QStringLiteral("l/250"); }, 1,
     "", ""},
    {"cantilever deflection unreadable", [](S& s, B&, O&, P&) { s.CantR2MaxDef = QStringLiteral("L/(3"); }, 1,
     "CantMaxDef2", ""},
    {"restraint position beyond the span",
     [](S& s, B&, O&, P&) {
         ChooseRestraint(s, srcSome);
         s.RestPos[1] = QStringLiteral("2");
         s.RestPos[2] = QStringLiteral("7");
     },
     1, "RestPos2", "is outside 0 to 6 m, the span"},
    {"restraint position letters",
     [](S& s, B&, O&, P&) {
         ChooseRestraint(s, srcSome);
         s.RestPos[3] = QStringLiteral("x");
     },
     1, "RestPos3", "not a number"},
    {"restraint positions on the span taken",
     [](S& s, B&, O&, P&) {
         ChooseRestraint(s, srcSome);
         s.RestPos[1] = QStringLiteral("2");
         s.RestPos[2] = QStringLiteral("4.5");
     },
     1, "", ""},
    {"positions not used when disabled", [](S& s, B&, O&, P&) { s.RestPos[1] = QStringLiteral("abc"); }, 1, "",
     ""},
    {"user length letters",
     [](S& s, B&, O&, P&) {
         ChooseRestraint(s, srcUser);
         s.UserEffL = QStringLiteral("abc");
     },
     1, "UserEffL", "not a number"},
    {"user length zero",
     [](S& s, B&, O&, P&) {
         ChooseRestraint(s, srcUser);
         s.UserEffL = QStringLiteral("0");
     },
     1, "UserEffL", "more than 0"},
    {"user length forms taken",
     [](S& s, B&, O&, P&) {
         ChooseRestraint(s, srcUser);
         s.UserEffL = QStringLiteral("0.85L+2D");
     },
     1, "", ""},
    {"user length in metres taken",
     [](S& s, B&, O&, P&) {
         ChooseRestraint(s, srcUser);
         s.UserEffL = QStringLiteral("5.5 m");
     },
     1, "", ""},
    // Bearings page.
    {"masonry over its range", [](S&, B& b, O&, P&) { b.End[0].Masonry = 25.0; }, 2, "R1.Masonry", "is outside 0.01 to 20 N/mm2"},
    {"bearing width beyond 5 m", [](S&, B& b, O&, P&) { b.End[1].Wid = 5001; }, 2, "R2.Wid", "5000 mm"},
    {"bearing length negative", [](S&, B& b, O&, P&) { b.End[0].Len = -5; }, 2, "R1.Len", "is outside 0 to 5000 mm"},
    // A length below the beam's overall width is taken as the project file takes it: the calculation
    // lays it out at that width and says so with both (one rule for a typed length).
    {"bearing length under the beam's width taken",
     [](S&, B& b, O&, P&) {
         b.End[0].LenMin = 178;
         b.End[0].Len = 150;
     },
     2, "", ""},
    {"bearing length beyond 5 m", [](S&, B& b, O&, P&) { b.End[0].Len = 5001; }, 2, "R1.Len", "5000 mm"},
    {"bearing length 0 (the least length) taken",
     [](S&, B& b, O&, P&) {
         b.End[0].LenMin = 178;
         b.End[0].Len = 0;
     },
     2, "", ""},
    // A width below 25 mm is laid out by the calculation (100 mm, or the web's stiff bearing), as
    // the project file's is.
    {"bearing width under 25 mm (laid out by the calculation) taken",
     [](S&, B& b, O&, P&) { b.End[1].Wid = 10; }, 2, "", ""},
    {"bearing width negative", [](S&, B& b, O&, P&) { b.End[1].Wid = -5; }, 2, "R2.Wid", "is outside 0 to 5000 mm"},
    {"masonry 0 (set to 0.7 by the calculation)", [](S&, B& b, O&, P&) { b.End[0].Masonry = 0; }, 2,
     "R1.Masonry", "is outside 0.01 to 20 N/mm2"},
    {"masonry 20 N/mm2 (as the project file takes it) taken", [](S&, B& b, O&, P&) { b.End[0].Masonry = 20; },
     2, "", ""},
    {"padstone over 5000 mm", [](S&, B& b, O&, P&) { b.End[1].Plate = 5001; }, 2, "R2.Plate", "5000 mm"},
    {"padstone of 750 mm (as the calculation raises one 1550 mm long) taken",
     [](S&, B& b, O&, P&) { b.End[1].Plate = 750; }, 2, "", ""},
    {"plate over 5000 mm",
     [](S&, B& b, O&, P&) {
         b.End[0].Type = 3;
         b.End[0].Plate = 5001;
     },
     2, "R1.Plate", "5000 mm"},
    {"plate of 69 mm (as the calculation sizes one on 0.7 N/mm2 masonry) taken",
     [](S&, B& b, O&, P&) {
         b.End[0].Type = 3;
         b.End[0].Plate = 69;
     },
     2, "", ""},
    {"sizes not used on an omitted end",
     [](S&, B& b, O&, P&) {
         b.End[0].Type = 0;
         b.End[0].Wid = -1;
     },
     2, "", ""},
    {"additional dead load letters", [](S&, B& b, O&, P&) { b.End[0].AddDead = QStringLiteral("ten"); }, 2,
     "R1.AddDead", "not a number"},
    {"additional live load 1/0", [](S&, B& b, O&, P&) { b.End[1].AddLive = QStringLiteral("1/0"); }, 2,
     "R2.AddLive", ""},
    {"additional load over 1,000,000 kN", [](S&, B& b, O&, P&) { b.End[1].AddDead = QStringLiteral("2000000"); }, 2,
     "R2.AddDead", "is outside -1000000 to 1000000 kN"},
    {"additional load malformed reference", [](S&, B& b, O&, P&) { b.End[0].AddDead = QStringLiteral("#4X"); },
     2, "R1.AddDead", "not a reaction reference"},
    {"additional load from a later item", [](S&, B& b, O&, P&) { b.End[0].AddLive = QStringLiteral("#7R1L"); },
     2, "R1.AddLive", "earlier item"},
    {"additional dead load a live reaction", [](S&, B& b, O&, P&) { b.End[0].AddDead = QStringLiteral("#2R1L"); },
     2, "R1.AddDead", "#2R1L is the live reaction of item 2, in a dead load"},
    {"additional loads not used when not included",
     [](S&, B& b, O&, P&) {
         b.End[0].IncAddLoad = false;
         b.End[0].AddDead = QStringLiteral("ten");
     },
     2, "", ""},
    {"additional load empty: none", [](S&, B& b, O&, P&) { b.End[0].AddLive.clear(); }, 2, "", ""},
    // Openings page.
    {"opening beyond the span", [](S&, B&, O& o, P&) { o.X1 = 6.5; }, 3, "X1",
     "is outside 0 to 5.7 m, the span less the opening's width"},
    // The 300 mm opening ends at R2 from 5.7 m: one limit, the page's box, Apply and the reader's.
    {"opening running past R2", [](S&, B&, O& o, P&) { o.X1 = 5.71; }, 3, "X1",
     "is outside 0 to 5.7 m, the span less the opening's width"},
    {"opening ending at R2 taken", [](S&, B&, O& o, P&) { o.X1 = 5.7; }, 3, "", ""},
    {"opening width beyond 10 m", [](S&, B&, O& o, P&) { o.Len = 12000; }, 3, "Len", "10000 mm"},
    // The section's limits, shown on the page, hold the sizes and are named.
    {"opening width beyond the section's",
     [](S&, B&, O& o, P&) {
         o.HasLimits = true;
         o.WidthMax = 812;
         o.HeightMax = 284;
         o.WidthSource = QStringLiteral("2 D of 406x178x60 UB, stiffened");
         o.Len = 9000;
     },
     3, "Len", "more than 812 mm (allowed: 1 to 812 mm, 2 D of 406x178x60 UB, stiffened)"},
    {"opening height beyond the section's",
     [](S&, B&, O& o, P&) {
         o.HasLimits = true;
         o.WidthMax = 812;
         o.HeightMax = 284;
         o.HeightSource = QStringLiteral("the smaller of d - 50 and 0.7 D of 406x178x60 UB, stiffened");
         o.Ht = 400;
     },
     3, "Ht", "more than 284 mm (allowed: 1 to 284 mm, the smaller of d - 50 and 0.7 D"},
    {"opening height negative", [](S&, B&, O& o, P&) { o.Ht = -1; }, 3, "Ht", "is outside 1 to 10000 mm"},
    // An opening of 0 mm is no opening: refused by name, never applied.
    {"opening width 0", [](S&, B&, O& o, P&) { o.Len = 0; }, 3, "Len", "is 0: an opening needs a size"},
    {"opening height 0", [](S&, B&, O& o, P&) { o.Ht = 0; }, 3, "Ht", "is 0: an opening needs a size"},
    {"opening level letters", [](S&, B&, O& o, P&) { o.VPos = QStringLiteral("top"); }, 3, "VPos",
     "not a number"},
    {"opening level empty", [](S&, B&, O& o, P&) { o.VPos.clear(); }, 3, "VPos", "a value is needed"},
    {"opening level beyond 10 m", [](S&, B&, O& o, P&) { o.VPos = QStringLiteral("99999"); }, 3, "VPos",
     "10000 mm"},
    {"opening level in mm taken", [](S&, B&, O& o, P&) { o.VPos = QStringLiteral("120"); }, 3, "", ""},
    {"opening centred as stored taken", [](S&, B&, O& o, P&) { o.VPos = QStringLiteral("= (203)"); }, 3, "",
     ""},
    // Splices page.
    {"splice beyond the span", [](S&, B&, O&, P& s) { s.Pos1 = 7.0; }, 4, "Pos1", "is outside 0 to 6 m, the span"},
    {"second splice negative", [](S&, B&, O&, P& s) { s.Pos2 = -1.0; }, 4, "Pos2", "is outside 0 to 6 m, the span"},
    {"end plate thickness beyond 100 mm (the project file's range)",
     [](S&, B&, O&, P& s) { s.EPPlateThk = 2147483647; }, 4, "EPPlateThk", "is outside 0 to 100 mm"},
    {"end plate bolt pairs over 99", [](S&, B&, O&, P& s) { s.EPBoltPairs = 1000; }, 4, "EPBoltPairs",
     "is outside 0 to 99"},
    {"flange plate fields not used for an end plate", [](S&, B&, O&, P& s) { s.FPPlateLen = -5; }, 4, "", ""},
    {"flange plate width negative",
     [](S&, B&, O&, P& s) {
         s.Type = spFlangePlate;
         s.FPPlateWid = -5;
     },
     4, "FPPlateWid", "is outside 0 to 9999 mm"},
    {"no splice: nothing checked",
     [](S&, B&, O&, P& s) {
         s.Type = spNone;
         s.Pos1 = -3;
     },
     4, "", ""},
};

INSTANTIATE_TEST_SUITE_P(Fields, BeamEditChecks, ::testing::ValuesIn(kCheckCases));

// Every whole-number field of the splices page is checked for its splice type, under its own key.
TEST(BeamEditChecksBase, EverySpliceFieldHasItsKey)
{
    SetNumberLocale(NumberLocale::english());
    for (const SpliceFieldDef& d : SpliceFieldDefs()) {
        if (d.max == 0)
            continue; // a bolt diameter, chosen from a list
        Pages p;
        p.splice.Type = d.type;
        p.splice.*(d.member) = -1;
        EXPECT_EQ(FirstSpliceFieldProblem(p.splice, 6.0).key, QString::fromLatin1(d.key)) << d.key;
    }
}

// A beam's steel data as stored (read from a project file) is held to the same checks as the
// steel page: each expression field the calculation evaluates gives the page's key and reason,
// every problem is listed in the page's order, and fields the restraint choice leaves unused are
// not evaluated.
TEST(BeamEditChecksBase, StoredSteelDataHeldToThePagesChecks)
{
    SetNumberLocale(NumberLocale::english());
    struct Row {
        const char* what;
        std::function<void(TBeamSteelData&, SteelPageFields&)> edit; // the same text on both
        std::vector<const char*> keys;                               // the problems, in order
    };
    const Row rows[] = {
        {"as the program stores them", [](TBeamSteelData&, S&) {}, {}},
        {"cantilever length letters",
         [](TBeamSteelData& d, S& s) { d.CantR1EffLXP = s.CantR1EffL = QStringLiteral("abc"); },
         {"CantEffL1"}},
        {"cantilever length marked for correction",
         [](TBeamSteelData& d, S& s) { d.CantR2EffLXP = s.CantR2EffL = QStringLiteral("?2.5L"); },
         {"CantEffL2"}},
        {"restraint beyond the span",
         [](TBeamSteelData& d, S& s) {
             d.RestCond = srcSome;
             s.Restraint = srcSome;
             s.PositionsEnabled = true;
             d.RestXP[1] = s.RestPos[1] = QStringLiteral("2");
             d.RestXP[2] = s.RestPos[2] = QStringLiteral("7");
         },
         {"RestPos2"}},
        {"user length zero",
         [](TBeamSteelData& d, S& s) {
             d.RestCond = s.Restraint = srcUser;
             d.UserEffLXP = s.UserEffL = QStringLiteral("0");
         },
         {"UserEffL"}},
        {"span limit and R2 cantilever limit",
         [](TBeamSteelData& d, S& s) {
             d.SpanMaxDefXP = s.SpanMaxDef = QStringLiteral("L/0");
             d.CantR2MaxDefXP = s.CantR2MaxDef = QStringLiteral("1e999");
         },
         {"SpanMaxDef", "CantMaxDef2"}},
        {"positions unused when fully restrained",
         [](TBeamSteelData& d, S& s) {
             d.RestCond = s.Restraint = srcFull;
             d.RestXP[1] = QStringLiteral("abc");
         },
         {}},
        {"user length unused with restraints",
         [](TBeamSteelData& d, S& s) {
             d.RestCond = s.Restraint = srcSome;
             s.PositionsEnabled = true;
             d.RestXP[1] = s.RestPos[1] = QStringLiteral("3");
             d.UserEffLXP = QStringLiteral("abc");
         },
         {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        TBeamSteelData d;
        d.CantR1EffLXP = d.CantR2EffLXP = QStringLiteral("2.5L");
        d.SpanMaxDefXP = QStringLiteral("L/360");
        d.CantR1MaxDefXP = d.CantR2MaxDefXP = QStringLiteral("L/180");
        d.RestCond = srcFull;
        Pages p;
        p.steel.Restraint = srcFull;
        r.edit(d, p.steel);
        const std::vector<PageFieldProblem> found = SteelDataExprProblems(d, 6.0);
        ASSERT_EQ(found.size(), r.keys.size());
        for (std::size_t i = 0; i < found.size(); ++i)
            EXPECT_EQ(found[i].key, QString::fromLatin1(r.keys[i]));
        // The first is what Apply refuses on the page with the same texts, with the same reason.
        const PageFieldProblem page = FirstSteelFieldProblem(p.steel, 6.0);
        if (found.empty()) {
            EXPECT_FALSE(page.Refused()) << qPrintable(page.Message());
        } else {
            EXPECT_EQ(page.key, found.front().key);
            EXPECT_EQ(page.reason, found.front().reason);
            EXPECT_EQ(page.text, found.front().text);
        }
    }
}

// Every number box of the steel, bearings, openings and splices pages, typed as an engineer may
// type it: empty, letters, a negative, a value past its limit and one with more digits than the
// limit has. Each is refused under the field's key, naming the field and quoting the text as typed;
// a number within the range is taken.
struct NumberField {
    int page;      // 1 steel, 2 bearings, 3 openings, 4 splices
    QString key;   // the field's key in the page's typed texts
    double lo, hi; // its range on the 6 m beam of Pages
    bool whole;    // a whole-number field
    QString name;  // the field as the message names it (a part)
    // Its declared domain (BeamFields.h, SpliceFields.h), whose reason a value outside it is
    // refused with, in the words of the project file's reader; on the 6 m beam where the domain is
    // bounded by the item (a position: on the span, an opening's up to the span less its 300 mm).
    const FieldDomain* domain = nullptr;

    QString declared(const QString& text) const
    {
        return domain ? FieldTypedProblem(ItemBounded(*domain, hi), text) : QString();
    }
};

std::vector<NumberField> numberFields()
{
    std::vector<NumberField> out{
        {1, QStringLiteral("MinW"), 0, 10000, true, QStringLiteral("Minimum section width"), &kBeamMinWidth},
        {1, QStringLiteral("MaxW"), 0, 10000, true, QStringLiteral("Maximum section width"), &kBeamMaxWidth},
        {1, QStringLiteral("FlagIf"), 0, 100, true, QStringLiteral("Flag percentage"), &kBeamFlagPercent},
        {3, QStringLiteral("X1"), 0, 5.7, false, QStringLiteral("Opening position"), &kBeamOpeningPosition},
        {3, QStringLiteral("Len"), 1, 10000, true, QStringLiteral("Opening width"), &kBeamOpeningLength},
        {3, QStringLiteral("Ht"), 1, 10000, true, QStringLiteral("Opening height"), &kBeamOpeningDepth},
        {4, QStringLiteral("Pos1"), 0, 6, false, QStringLiteral("Splice position 1"), &kSplicePos1},
        {4, QStringLiteral("Pos2"), 0, 6, false, QStringLiteral("Splice position 2"), &kSplicePos2},
    };
    for (int end = 1; end <= 2; ++end) {
        const QString r = QStringLiteral("R%1 ").arg(end);
        out.push_back({2, BearingKey(end, "Masonry"), 0.01, 20, false, r + QStringLiteral("masonry strength"),
                       &kBeamMasonryStrength});
        out.push_back({2, BearingKey(end, "Wid"), 0, 5000, true, r + QStringLiteral("bearing width"),
                       &kBeamBearingWidth});
        out.push_back({2, BearingKey(end, "Len"), 0, 5000, true, r + QStringLiteral("bearing length"),
                       &kBeamBearingLength});
        out.push_back({2, BearingKey(end, "Plate"), 0, 5000, true, r + QStringLiteral("padstone height"),
                       &kBeamBearingHeight});
    }
    for (const SpliceFieldDef& d : SpliceFieldDefs())
        if (d.max > 0)
            out.push_back({4, QString::fromLatin1(d.key), 0, double(d.max), true, QString::fromLatin1(d.name),
                           d.domain});
    return out;
}

TypedTexts& typedOf(Pages& p, int page)
{
    return page == 1 ? p.steel.Typed : page == 2 ? p.bear.Typed : page == 3 ? p.hole.Typed : p.splice.Typed;
}

PageFieldProblem checkTyped(const NumberField& f, const QString& text)
{
    Pages p;
    if (f.page == 4) {
        for (const SpliceFieldDef& d : SpliceFieldDefs())
            if (QString::fromLatin1(d.key) == f.key)
                p.splice.Type = d.type;
    }
    typedOf(p, f.page).insert(f.key, text);
    return check(p, f.page);
}

// A beam's expression fields are read once per change of what they depend on: at each step of an
// engineer's edits (texts, restraint choice, span, locale), two beams' memos answer what reading
// the fields afresh answers, whichever beam read the same fields first.
TEST(BeamEditChecksBase, StoredSteelDataReadOncePerChange)
{
    SetNumberLocale(NumberLocale::english());
    NumberLocale comma = NumberLocale::english();
    comma.decimalSeparator = QLatin1Char(',');
    comma.thousandSeparator = QLatin1Char('.');
    TBeamSteelData d;
    d.CantR1EffLXP = d.CantR2EffLXP = QStringLiteral("2.5L");
    d.SpanMaxDefXP = QStringLiteral("L/360");
    d.CantR1MaxDefXP = d.CantR2MaxDefXP = QStringLiteral("L/180");
    d.RestCond = srcFull;
    double span = 6.0;
    const struct {
        const char* what;
        std::function<void()> edit;
        std::vector<const char*> keys; // refused, in the page's order
    } steps[] = {
        {"as read", [] {}, {}},
        {"the same again", [] {}, {}},
        {"span limit unreadable", [&] { d.SpanMaxDefXP = QStringLiteral("L/0"); }, {"SpanMaxDef"}},
        {"corrected", [&] { d.SpanMaxDefXP = QStringLiteral("L/360"); }, {}},
        {"restraint at 5 m of 6 m",
         [&] {
             d.RestCond = srcSome;
             d.RestXP[1] = QStringLiteral("5");
         },
         {}},
        {"span now 4 m", [&] { span = 4.0; }, {"RestPos1"}},
        {"span 6 m again", [&] { span = 6.0; }, {}},
        {"fully restrained: the position is not read",
         [&] {
             d.RestCond = srcFull;
             d.RestXP[1] = QStringLiteral("9");
         },
         {}},
        {"restrained at 9 m of 6 m", [&] { d.RestCond = srcSome; }, {"RestPos1"}},
        {"decimal comma in a dot locale",
         [&] {
             d.RestCond = srcFull;
             d.CantR1EffLXP = QStringLiteral("2,5L");
         },
         {"CantEffL1"}},
        {"the same text in a comma locale", [&] { SetNumberLocale(comma); }, {}},
        {"back in a dot locale", [&] { SetNumberLocale(NumberLocale::english()); }, {"CantEffL1"}},
    };
    SteelExprProblemsMemo first, second;
    const auto keysOf = [](const std::vector<PageFieldProblem>& found) {
        std::vector<QString> keys;
        for (const PageFieldProblem& p : found)
            keys.push_back(p.key + QLatin1Char(':') + p.text + QLatin1Char(':') + p.reason);
        return keys;
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.edit();
        const std::vector<PageFieldProblem> fresh = SteelDataExprProblems(d, span);
        ASSERT_EQ(fresh.size(), step.keys.size());
        for (std::size_t i = 0; i < fresh.size(); ++i)
            EXPECT_EQ(fresh[i].key, QString::fromLatin1(step.keys[i]));
        EXPECT_EQ(keysOf(first.Problems(d, span)), keysOf(fresh));
        EXPECT_EQ(keysOf(second.Problems(d, span)), keysOf(fresh));
        EXPECT_EQ(keysOf(first.Problems(d, span)), keysOf(fresh));
    }
    SetNumberLocale(NumberLocale::english());
}

TEST(BeamEditChecksTyped, EveryNumberBoxRefusesWhatItCannotTake)
{
    SetNumberLocale(NumberLocale::english());
    for (const NumberField& f : numberFields()) {
        SCOPED_TRACE(qPrintable(f.key));
        // More digits than the limit has: the value is checked, not the length of the text.
        const QString longer = QString(QString::number(qint64(f.hi)).size() + 2, QLatin1Char('9'));
        const QString past = f.whole ? QString::number(qint64(f.hi) + 1) : QString::number(f.hi + 0.5);
        const struct {
            QString text;
            const char* reason;
        } bad[] = {{QString(), "a value is needed"},
                   {QStringLiteral("abc"), "not a number"},
                   {QStringLiteral("-1"), "less than"},
                   {past, "more than"},
                   {longer, "more than"},
                   {QStringLiteral("12x"), "not a number"}};
        for (const auto& b : bad) {
            const PageFieldProblem r = checkTyped(f, b.text);
            EXPECT_EQ(r.key, f.key) << qPrintable(b.text);
            // A declared field outside its domain: the declaration's reason, as the reader gives it.
            const QString declared = f.declared(b.text);
            if (!declared.isEmpty()) {
                EXPECT_EQ(r.reason, declared) << qPrintable(r.Message());
            } else {
                EXPECT_TRUE(r.reason.startsWith(QLatin1String(b.reason))) << qPrintable(r.Message());
                // Every refusal names the range allowed, a text that is no number as well.
                EXPECT_TRUE(r.reason.contains(QStringLiteral("(allowed: "))) << qPrintable(r.reason);
            }
            EXPECT_TRUE(r.Message().startsWith(r.field + QStringLiteral(" \"") + b.text.trimmed() + u'"'))
                << qPrintable(r.Message());
            EXPECT_TRUE(
                r.field.contains(f.name, Qt::CaseInsensitive) ||
                (f.key.endsWith(QLatin1String("Plate")) && r.field.contains(QLatin1String("padstone"))))
                << qPrintable(r.field);
        }
        // A text in a form that is no number is refused naming the form, as every other path of
        // the value names it.
        const struct {
            const char* text;
            QString form;
        } forms[] = {{"2,5", DecimalCommaReason()},
                     {"1e1", ExponentFormReason()},
                     {"12 mm", QStringLiteral("\"mm\" is not read")},
                     {"\u0661\u0662", QStringLiteral("digits are written 0 to 9")}};
        for (const auto& b : forms) {
            const QString text = QString::fromUtf8(b.text);
            const PageFieldProblem r = checkTyped(f, text);
            EXPECT_EQ(r.key, f.key) << b.text;
            EXPECT_TRUE(r.reason.contains(b.form)) << qPrintable(r.Message());
            EXPECT_EQ(r.reason, f.declared(text)) << qPrintable(r.Message());
        }
        // A whole-number field refuses decimals (never rounds them).
        if (f.whole && f.domain) {
            EXPECT_EQ(checkTyped(f, QStringLiteral("12.5")).reason, f.declared(QStringLiteral("12.5")));
        } else if (f.whole) {
            const QString reason = checkTyped(f, QStringLiteral("12.5")).reason;
            EXPECT_TRUE(reason.contains(
                QRegularExpression(QStringLiteral("^not a whole number \\(allowed: %1 to %2[ )]")
                                       .arg(qint64(f.lo))
                                       .arg(qint64(f.hi)))))
                << qPrintable(reason);
        }
        // The edges of the range are taken.
        for (const double v : {f.lo, f.hi}) {
            const QString text = f.whole ? QString::number(qint64(v)) : QString::number(v);
            EXPECT_FALSE(checkTyped(f, text).Refused())
                << qPrintable(text) << ": " << qPrintable(checkTyped(f, text).Message());
        }
    }
}

// The typed text is what is checked, whatever the field holds: the field keeps its last value
// when the text is not one it can hold.
TEST(BeamEditChecksTyped, TheTextTypedIsChecked)
{
    SetNumberLocale(NumberLocale::english());
    Pages p;
    p.steel.FlagIf = 95;
    p.steel.Typed.insert(QStringLiteral("FlagIf"), QStringLiteral("150"));
    EXPECT_EQ(FirstSteelFieldProblem(p.steel, 6).Message(),
              QStringLiteral("Flag percentage \"150\": is outside 0 to 100 %"));
    p.steel.Typed.insert(QStringLiteral("FlagIf"), QStringLiteral("95"));
    EXPECT_FALSE(FirstSteelFieldProblem(p.steel, 6).Refused());
}

// The widths of a design by weight or depth against the shipped section tables: a pair no section
// of the types ticked fits is refused, naming the widths the types have. Widths from BS 4-1:2005:
// the narrowest UB is 127x76x13 (B = 76.0 mm), the widest 914x419x388 (B = 420.5 mm); the
// 1016x305 UBs from 222 to 314 kg/m are 300.0 mm wide. Twins side by side take B (2n - 1) of the
// minimum and B n of the maximum: 2 x 76.0 = 152 mm is the least maximum that takes a UB twin.
// (Before, "300 to 200" became "300 to 300", and a 6 m floor beam came out as 1016x305x222 UB.)
TEST(BeamEditChecksBase, WidthsTheSectionTablesCannotFillAreRefused)
{
    SetNumberLocale(NumberLocale::english());
    SteelCatalogue().Clear();
    QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
    SteelCatalogue().LoadSteelDataFile(path);
    ASSERT_TRUE(SteelCatalogue().SteelLoaded());
    struct Row {
        const char* what;
        int minW, maxW, members;
        TStlOrder order;
        const char* refused; // a part of the message; "" when taken
    };
    const Row rows[] = {
        {"UB 0 to 50", 0, 50, 1, TStlOrder::soWeight,
         "Section widths \"0 to 50\": no UB section fits them as one member (the UB sections are 76.0 to "
         "420.5 mm wide"},
        {"UB 0 to 75, by depth", 0, 75, 1, TStlOrder::soDepth, "no UB section fits"},
        {"UB 0 to 76", 0, 76, 1, TStlOrder::soWeight, ""},
        {"UB 421 to 999", 421, 999, 1, TStlOrder::soWeight, "no UB section fits"},
        {"UB 300 to 300: the 1016x305 UBs", 300, 300, 1, TStlOrder::soWeight, ""},
        {"UB twin 0 to 151", 0, 151, 2, TStlOrder::soWeight, "as 2 members side by side"},
        {"UB twin 0 to 152", 0, 152, 2, TStlOrder::soWeight, ""},
        {"UB 0 to 50 not used when a section is checked", 0, 50, 1, TStlOrder::soCheck, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Pages p;
        p.steel.Ticked = QStringLiteral("B");
        p.steel.MinW = r.minW;
        p.steel.MaxW = r.maxW;
        p.steel.Members = r.members;
        p.steel.Consider = r.order;
        p.steel.SectionName = QStringLiteral("457x191x67 UB");
        const PageFieldProblem found = FirstSteelFieldProblem(p.steel, 6.0);
        if (*r.refused == 0) {
            EXPECT_FALSE(found.Refused()) << qPrintable(found.Message());
        } else {
            EXPECT_EQ(found.key, QStringLiteral("MinW"));
            EXPECT_TRUE(found.Message().contains(QString::fromLatin1(r.refused)))
                << qPrintable(found.Message());
        }
    }
    SteelCatalogue().Clear();
}

} // namespace
} // namespace vt
