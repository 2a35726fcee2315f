// The bearings and the web check inside the steel beam calculation: a steel beam item of a small
// project, with its catalogue section, checked by TStlBeam::Recalc.

#include "core/MainLink.h"
#include "core/NumberLocale.h"
#include "core/PlainText.h"
#include "fakes/RecordingPrompts.h"
#include "loads/Beam.h"
#include "loads/BeamLoadList.h"
#include "loads/BeamMessages.h"
#include "project/ItemKindRegistry.h"
#include "project/ItemList.h"
#include "project/SteelCatalogue.h"
#include "steelbeam/Bearings.h"
#include "steelbeam/SteelBeamKinds.h"
#include "steelbeam/StlBeam.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vt
{
namespace
{

TBeamLoadRec pointLoad(TLoadDur dur, const char* value, const char* at)
{
    TBeamLoadRec r;
    r.TypChr = QLatin1Char('P');
    r.Dur = dur;
    r.LdName = QStringLiteral("Point");
    r.Ld1XP = QString::fromLatin1(value);
    r.FromXP = QString::fromLatin1(at);
    return r;
}

class StlBeamBearingsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(path);
    }

    void SetUp() override
    {
        SetNumberLocale(NumberLocale::english());
        ResetBearingDefaults();
        ASSERT_GT(SectionCount(), 0);
        RegisterSteelBeamKinds(registry);
        MainLink::setCurrent(&link);
        RegisterBeamMessages(link, items);
        link.setHandler(Msg::wmGetItemSteelSection, [this](MsgParam w, MsgParam) -> MsgResult {
            auto* b = dynamic_cast<TBeam*>(items.ItemId(static_cast<int>(w)));
            TBeamSteelSide* side = b ? b->SteelSide() : nullptr;
            return side ? ObjectResult(const_cast<TBaseStlSection*>(side->ThisStl())) : 0;
        });
    }
    void TearDown() override
    {
        items.ZapItems();
        MainLink::setCurrent(nullptr);
        ResetBearingDefaults();
    }

    // A 1.0 m span with dead and live point loads at midspan (each skipped when null).
    TStlBeam& beam(TStlSection* sec, const char* dead = "100", const char* live = "100")
    {
        auto* b = dynamic_cast<TBeam*>(items.CreateItem(whStlBeam));
        EXPECT_TRUE(b);
        b->Loads().SetSpan(1.0);
        if (dead)
            b->Loads().AddLoad(pointLoad(duDead, dead, "0.5"));
        if (live)
            b->Loads().AddLoad(pointLoad(duLive, live, "0.5"));
        b->Loads().RedoAll();
        auto* calc = dynamic_cast<TStlBeam*>(b->StlBeam());
        EXPECT_TRUE(calc);
        EXPECT_TRUE(sec);
        calc->SetThisStl(sec);
        calc->Data->WebCheckR1 = calc->Data->WebCheckR2 = true;
        // Full lateral restraint: the web is reached in the quick pass as well.
        calc->Data->RestCond = srcFull;
        calc->EvalParams();
        return *calc;
    }
    // G 100 + Q 100 kN at midspan: reactions 1.4 x 50 + 1.6 x 50 = 150 kN.
    TStlBeam& beam305() { return beam(FindSection(QStringLiteral("305x165x40 UB"))); }

    test::RecordingPrompts prompts;
    ItemKindRegistry registry;
    MainLink link;
    TItemList items{registry};
};

TEST_F(StlBeamBearingsTest, WebComparedWithTheBearingProvided)
{
    // 305x165x40 UB S275 at 150 kN: b1 = 156 mm. A padstone 100 mm wide at R1 fails the web.
    TStlBeam& calc = beam305();
    TBearings& b = calc.Bearings();
    b.Data.BTyp[0] = kBearPadstone;
    b.Data.BearWid[0] = 100;
    b.Data.BearLen[0] = 440;
    b.Data.UnreinfPS[0] = true;
    calc.Recalc(true);
    EXPECT_TRUE(calc.FailModes.contains(fmWebCapac));
    EXPECT_TRUE(calc.PrintLines.contains(QStringLiteral(
        "Stiff bearing provided at R1 = 100mm < b<\\>1</> = 156mm: web capacity inadequate <e>FAIL<->")));
    EXPECT_NEAR(calc.fQAWebCapR1, 150.4f, 0.1f);
    // The quick pass of a selection sees it too.
    EXPECT_FALSE(calc.Recalc(false));
    EXPECT_TRUE(calc.FailModes.contains(fmWebCapac)) << calc.FailMsg(0).toStdString();

    b.Data.BearWid[0] = 215;
    calc.Recalc(true);
    EXPECT_FALSE(calc.FailModes.contains(fmWebCapac));
    // The bearings' lines follow the checks; the force on the padstone is the 150 kN reaction.
    EXPECT_TRUE(calc.PrintLines.contains(
        QStringLiteral("Factored reaction = 1.4 x 50.00 + 1.6 x 50.00 = 150.00 kN")));
    EXPECT_TRUE(calc.DispLines.contains(QStringLiteral("<e>Bearings")));
    // The summary shows the padstone as this run sized it from the sizes typed (440 long, 0 high):
    // 150000/(215 x 0.7) = 996.7 -> 1000 mm long, (1000 - 40.64)/2 = 479.7 -> 500 mm high.
    EXPECT_EQ(calc.BearingSummaryLine(1), QStringLiteral("1000 x 215 x 500h mm padstone"));
    EXPECT_EQ(b.Data.BearLen[0], 440);
    EXPECT_EQ(calc.BearingSummaryLine(2), QStringLiteral("Not specified"));
}

TEST_F(StlBeamBearingsTest, BearingStressFailsTheMember)
{
    // 14.03 kN on a 200 x 100 mm padstone (stress 0.7014 > 0.7 N/mm2): the length is raised to the
    // least the masonry takes, 225 mm, and passes. 150 kN on a padstone 25 mm wide needs 150000/(25 x
    // 0.7) = 8571 mm, longer than any taken: "bearing not designed" joins the member's failures (no
    // stress is worked out, so none is said to be exceeded). G = 20.04 kN at midspan: R1 = 1.4 x
    // 10.02 = 14.028 kN.
    TStlBeam& calc = beam(FindSection(QStringLiteral("305x165x40 UB")), "20.04", nullptr);
    TBearings& b = calc.Bearings();
    b.Data.BTyp[0] = kBearPadstone;
    b.Data.BearWid[0] = 100;
    b.Data.BearLen[0] = 200;
    b.Data.BearHt[0] = 300;
    calc.Recalc(true);
    EXPECT_FALSE(calc.FailModes.contains(fmBearing));
    EXPECT_EQ(b.Data.UsedLen[0], 225);

    TStlBeam& heavy = beam305();
    heavy.Data->WebCheckR1 = heavy.Data->WebCheckR2 = false; // the web would fail on 25 mm too
    TBearings& h = heavy.Bearings();
    h.Data.BTyp[0] = kBearPadstone;
    h.Data.BearWid[0] = 25;
    h.Data.BearLen[0] = 200;
    h.Data.BearHt[0] = 300;
    heavy.Recalc(true);
    EXPECT_TRUE(heavy.FailModes.contains(fmBearingNotDesigned));
    EXPECT_FALSE(heavy.FailModes.contains(fmBearing));
    EXPECT_EQ(heavy.FailMsg(0), QStringLiteral("Member fails: Bearing not designed"));
    EXPECT_TRUE(heavy.PrintLines.contains(QStringLiteral("<e>Member fails: Bearing not designed")));
    EXPECT_TRUE(heavy.GetCaption().startsWith(QStringLiteral("!!! ")));
}

// "Member fails" names only the checks that failed on the sheet above it. 150 kN on a plate 5000 x
// 100 mm: stress 150000/(5000 x 100) = 0.30 N/mm2 <= 0.7, OK; projection c = (5000 - 40.64)/2 =
// 2479.7 mm, m = 0.30 x 2479.7^2/2 = 922,337 Nmm/mm, and at 150 mm (the thickest plate BS 5950-1
// Table 9 gives a strength for, py = 225 N/mm2) fb = 6 x 922,337/150^2 = 246.0 > 225: no plate is
// thick enough. The bearing is not designed; its stress is not exceeded. (A masonry code that is
// not valid leaves the whole beam undesigned: see the next test.)
TEST_F(StlBeamBearingsTest, MemberFailsNamesOnlyTheBearingCheckThatFailed)
{
    struct Row {
        const char* name;
        int len;
        float strength;
        const char* code;
        const char* failing; // the line above that fails, plain
    } const rows[] = {
        {"plate thicker than 150 mm", 5000, 0.7f, "", "Required plate thickness = "},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        items.ZapItems();
        TStlBeam& calc = beam305();
        calc.Data->WebCheckR1 = calc.Data->WebCheckR2 = false;
        TBearings& b = calc.Bearings();
        b.Data.BTyp[0] = kBearPlate;
        b.Data.BearWid[0] = 100;
        b.Data.BearLen[0] = r.len;
        b.Data.BearHt[0] = 0;
        b.Data.MasRef[0] = QString::fromLatin1(r.code);
        b.Data.MasonryStress[0] = r.strength;
        calc.Recalc(true);
        QStringList plain;
        for (const QString& l : calc.PrintLines)
            plain << MarkupToPlainText(l);
        const QString all = plain.join(QLatin1Char('\n'));
        EXPECT_FALSE(calc.FailModes.contains(fmBearing)) << qPrintable(all);
        EXPECT_TRUE(calc.FailModes.contains(fmBearingNotDesigned)) << qPrintable(all);
        EXPECT_EQ(calc.FailMsg(0), QStringLiteral("Member fails: Bearing not designed"));
        const auto failing = std::find_if(plain.begin(), plain.end(), [&](const QString& l) {
            return l.startsWith(QString::fromLatin1(r.failing));
        });
        ASSERT_NE(failing, plain.end()) << qPrintable(all);
        if (r.len == 5000) {
            EXPECT_TRUE(failing->endsWith(QLatin1String("not designed FAIL"))) << qPrintable(*failing);
            const auto stress = std::find_if(plain.begin(), plain.end(), [](const QString& l) {
                return l.startsWith(QLatin1String("Factored stress under plate = 150.00 x 1000/"));
            });
            ASSERT_NE(stress, plain.end()) << qPrintable(all);
            EXPECT_TRUE(stress->endsWith(QStringLiteral(" = 0.30 N/mm\u00B2 OK"))) << qPrintable(*stress);
        }
        EXPECT_FALSE(all.contains(QLatin1String("stress under plate = ")) &&
                     all.contains(QStringLiteral("N/mm\u00B2 FAIL")));
    }
}

// A reinforced padstone lower than its projection is a check the program leaves undone: the beam is
// flagged and says why. 150 kN on 215 mm of 0.7 N/mm2: 1000 mm long, c = (1000 - 40.64)/2 = 480 mm
// above a padstone typed 75 mm high.
TEST_F(StlBeamBearingsTest, ReinforcementNotCheckedFlagsTheBeam)
{
    TStlBeam& calc = beam305();
    TBearings& b = calc.Bearings();
    b.Data.BTyp[0] = kBearPadstone;
    b.Data.BearWid[0] = 215;
    b.Data.BearHt[0] = 75;
    calc.Recalc(true);
    EXPECT_TRUE(calc.MemberOK());
    EXPECT_TRUE(calc.MemberFlagged());
    EXPECT_EQ(
        calc.SteelFlagText(),
        QStringLiteral("Padstone at R1 lower than its projection: reinforcement required (not checked)"));
    EXPECT_TRUE(calc.GetCaption().startsWith(QStringLiteral("??? ")));
    EXPECT_TRUE(calc.PrintLines.contains(QStringLiteral(
        "N.B. Padstone height is less than projection (480mm): reinforcement required - not checked")));
    // High enough: no flag.
    b.Data.BearHt[0] = 500;
    calc.Recalc(true);
    EXPECT_FALSE(calc.MemberFlagged());
}

// A width left to the program (below 25 mm, as a file may hold it) is made the stiff bearing the web
// needs where that is more than 100 mm: the web then never fails for a width the program chose.
// 305x165x40 UB at 150 kN: b1 = 156 mm (WebComparedWithTheBearingProvided) -> 160 mm wide;
// 150000/(160 x 0.7) = 1339.3 -> 1350 mm long.
TEST_F(StlBeamBearingsTest, WidthLaidOutTakesTheWebStiffBearing)
{
    TStlBeam& calc = beam305();
    TBearings& b = calc.Bearings();
    b.Data.BTyp[0] = kBearPadstone;
    b.Data.BearWid[0] = 0;
    b.Data.UnreinfPS[0] = true;
    calc.Recalc(true);
    EXPECT_FALSE(calc.FailModes.contains(fmWebCapac)) << qPrintable(calc.FailMsg(0));
    EXPECT_TRUE(calc.MemberOK()) << qPrintable(calc.FailMsg(0));
    EXPECT_EQ(b.Data.UsedWid[0], 160);
    EXPECT_EQ(b.Data.UsedLen[0], 1350);
    EXPECT_EQ(b.Data.BearWid[0], 0);
    EXPECT_TRUE(
        b.Data.SizeNotes[0].contains(QStringLiteral("Width: typed 0 mm, 160 mm used: the stiff bearing the "
                                                    "web needs (b<\\>1</> = 156 mm), in 5 mm steps")))
        << qPrintable(b.Data.SizeNotes[0].join(u'|'));
    // Without the web check the program's width is 100 mm.
    calc.Data->WebCheckR1 = calc.Data->WebCheckR2 = false;
    calc.Recalc(true);
    EXPECT_EQ(b.Data.UsedWid[0], 100);
}

// A 30 mm cantilever beyond R1 (0.1 kN dead at its tip): the beam's end stops on a padstone wider
// than 60 mm, whose half and the 30 mm alone are under the flange. By hand (305x165x40 UB S275):
// R1 = 1.4 x (50 + 0.1 x 1.03) + 1.6 x 50 = 150.14 kN; K = 0.5 + 30/(1.4 x 265.2) = 0.5808; with the
// stiff bearing reaching the end n = 2: b1 = 252 mm (Pw = 63.03 + 252 x 1.65 = 478.83, Px = 0.5808
// sqrt(139.99 x 478.83) = 150.37; b = 251: 150.11). A padstone 441 mm wide covers 220.5 + 30 =
// 250.5 mm and fails the web; one laid out by the program is 2 x (252 - 30) = 444 -> 445 mm wide.
TEST_F(StlBeamBearingsTest, ShortCantileverCoversOnlyPartOfItsBearing)
{
    TStlBeam& calc = beam305();
    calc.Loads->AddLoad(pointLoad(duDead, "0.1", "-0.03"));
    calc.Loads->RedoAll();
    ASSERT_TRUE(calc.Loads->IsLHCantBeam());
    TBearings& b = calc.Bearings();
    b.Data.BTyp[0] = kBearPadstone;
    b.Data.BearWid[0] = 441;
    b.Data.BearLen[0] = 440;
    b.Data.UnreinfPS[0] = true;
    calc.Recalc(true);
    EXPECT_TRUE(calc.FailModes.contains(fmWebCapac));
    EXPECT_TRUE(calc.PrintLines.contains(QStringLiteral(
        "Stiff bearing provided at R1 = 250.5mm (the beam runs on 30mm past R1: its flange covers 220.5 + 30 "
        "= "
        "250.5mm of the 441mm bearing) < b<\\>1</> = 252mm: web capacity inadequate <e>FAIL<->")))
        << qPrintable(calc.PrintLines.join(u'\n'));

    b.Data.BearWid[0] = 0;
    calc.Recalc(true);
    EXPECT_FALSE(calc.FailModes.contains(fmWebCapac)) << qPrintable(calc.FailMsg(0));
    EXPECT_EQ(b.Data.UsedWid[0], 445);
    EXPECT_TRUE(b.Data.SizeNotes[0].contains(QStringLiteral(
        "Width: typed 0 mm, 445 mm used: the stiff bearing the web needs (b<\\>1</> = 252 mm) under the "
        "beam's flange, which covers half the width and the cantilever beyond the support (444 mm), in 5 mm "
        "steps")))
        << qPrintable(b.Data.SizeNotes[0].join(u'|'));
}

// Beyond a 30 mm cantilever's end a bearing 600 mm wide projects 600/2 - 30 = 270 mm along the beam,
// more than across it: the padstone's 45 degree spread and the plate's bending are worked from 270 mm.
// 305x165x40 UB: across (440 - 40.64)/2 = 199.7 mm (b1 = t + 1.6r + 2T = 6 + 14.24 + 20.4). By hand,
// R1 = 150.14 kN on 440 x 600 mm: f = 150144/(440 x 600) = 0.5687 N/mm2; m = 0.5687 x 270^2/2 =
// 20730 Nmm/mm; a 20 mm plate bends at 6 m/400 = 311 > 265 N/mm2, 25 mm at 199 <= 265 (BS 5950-1
// Table 9: 265 over 16 mm), where 199.7 mm alone needed 20 mm (170 N/mm2); an unreinforced padstone
// is 275 mm high (200 mm for 199.7 mm). 300x100x46 PFC (the web is not checked; b1 = t + 0.8r + T =
// 9 + 12 + 16.5 = 37.5): across (440 - 37.5)/2 = 201.25 mm, a padstone 275 mm high (225 mm before).
TEST_F(StlBeamBearingsTest, BearingBeyondAShortCantileversEndIsWorkedFromItsProjection)
{
    struct Case {
        const char* source;
        const char* section;
        std::uint8_t type;
        int height;
        float reqd;
        const char* line;
    };
    const Case cases[] = {
        {"UB padstone", "305x165x40 UB", kBearPadstone, 275, 270.0f,
         "Projection beyond the beam's end, which runs on 30mm past the support = 600/2 - 30 = 270mm: more "
         "than across the beam, (440 - 40.6)/2 = 199.7mm"},
        {"UB plate", "305x165x40 UB", kBearPlate, 25, 21.66f,
         "Bearing plate projection beyond the beam's end = 600/2 - 30 = 270mm (across the beam (440-40.6)/2 "
         "= 199.7mm)"},
        {"PFC padstone", "300x100x46 PFC", kBearPadstone, 275, 270.0f,
         "Projection beyond the beam's end, which runs on 30mm past the support = 600/2 - 30 = 270mm: more "
         "than across the beam, (440 - 37.5)/2 = 201"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        TStlBeam& calc = beam(FindSection(QString::fromLatin1(c.section)));
        calc.Loads->AddLoad(pointLoad(duDead, "0.1", "-0.03"));
        calc.Loads->RedoAll();
        TBearings& b = calc.Bearings();
        b.Data.BTyp[0] = c.type;
        b.Data.BearWid[0] = 600;
        b.Data.BearLen[0] = 440;
        b.Data.BearHt[0] = 0;
        b.Data.UnreinfPS[0] = true;
        calc.Recalc(true);
        EXPECT_FALSE(calc.FailModes.contains(fmWebCapac)) << qPrintable(calc.FailMsg(0));
        EXPECT_EQ(b.Data.UsedLen[0], 440);
        EXPECT_EQ(b.Data.UsedHt[0], c.height);
        EXPECT_NEAR(b.Data.ReqdThk[0], c.reqd, 0.01f);
        EXPECT_TRUE(std::any_of(calc.PrintLines.begin(), calc.PrintLines.end(), [&c](const QString& l) {
            return l.startsWith(QString::fromLatin1(c.line));
        })) << qPrintable(calc.PrintLines.join(u'\n'));
    }
}

// A masonry code that is not valid gives no masonry strength: only the bearing that takes it depends
// on it, and that bearing alone is not designed, at either end and under either kind of bearing that
// takes one; the beam's own checks are made and its verdict names the bearing. A user-defined
// bearing or none takes no code, and the beam is designed as it stands.
TEST_F(StlBeamBearingsTest, AMasonryCodeNotValidLeavesItsBearingAloneNotDesigned)
{
    const QString code = QStringLiteral("99999_10.4_140");
    for (const std::uint8_t type : {kBearNone, kBearUser, kBearPadstone, kBearPlate})
        for (const int end : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "type " << int(type) << " at R" << end);
            items.ZapItems();
            TStlBeam& calc = beam305();
            TBearings& b = calc.Bearings();
            const std::size_t i = TBearingData::idx(end);
            b.Data.BTyp[i] = type;
            b.Data.BearWid[i] = 100;
            b.Data.BearLen[i] = 440;
            b.Data.MasRef[i] = code;
            b.Data.MasonryStress[i] = 0.7f;
            if (type == kBearUser)
                b.Data.DetailLines(end) << QStringLiteral("On a steel bracket");
            calc.Recalc(true);
            const bool takesCode = type == kBearPadstone || type == kBearPlate;
            EXPECT_FALSE(calc.FailModes.contains(fmUnreadInput));
            EXPECT_EQ(b.Data.NotDesigned[i], takesCode);
            EXPECT_EQ(calc.FailModes.contains(fmBearingNotDesigned), takesCode)
                << qPrintable(calc.FailMsg(0));
            EXPECT_EQ(calc.FailMsg(0).contains(QStringLiteral("bearing not designed"), Qt::CaseInsensitive),
                      takesCode)
                << qPrintable(calc.FailMsg(0));
            const QString all = calc.PrintLines.join(QLatin1Char('\n'));
            EXPECT_TRUE(all.contains(QStringLiteral("Moment capacity"))) << qPrintable(all);
            EXPECT_EQ(all.contains(QStringLiteral("Masonry code ") + code +
                                   QStringLiteral(" is not valid: its mortar "
                                                  "designation \"9\"")),
                      takesCode)
                << qPrintable(all);
        }
}

TEST_F(StlBeamBearingsTest, CircularHollowSectionTakesAUserDefinedBearing)
{
    TStlSection* chs = nullptr;
    for (int i = 0; i < SectionCount() && !chs; ++i)
        if (SectionAt(i)->IsCHS() && SectionAt(i)->Depth > 150.0f &&
            !SectionAt(i)->NotMadeIn(TStlGrade::S275))
            chs = SectionAt(i);
    TStlBeam& calc = beam(chs);
    TBearings& b = calc.Bearings();
    b.Data.BTyp[0] = kBearPadstone;
    b.Data.DetailLines(1) << QStringLiteral("Seated on a steel bracket");
    calc.Recalc(true);
    // Worked as the user's; the type typed is kept for the save (another section takes it again).
    EXPECT_EQ(b.WorkedTypes()[0], kBearUser);
    EXPECT_EQ(b.Data.BTyp[0], kBearPadstone);
    EXPECT_EQ(b.BearDesc(1), QStringLiteral("User-defined"));
    // Hollow sections: the web is not checked.
    EXPECT_TRUE(calc.PrintLines.contains(QStringLiteral("Web buckling and crushing have not been checked")));
}

TEST_F(StlBeamBearingsTest, ReferencesOfTheAdditionalLoads)
{
    auto* first = items.CreateItem(whStlBeam);
    TStlBeam& calc = beam305();
    auto* item = dynamic_cast<TBeam*>(items.ItemId(calc.OwnerId));
    ASSERT_TRUE(item);
    TBearings& b = calc.Bearings();
    b.Data.IncAddLoad[0] = true;
    b.Data.AddLoadDeadXP[0] = QStringLiteral("#") + QString::number(first->Id()) + QStringLiteral("R1D");
    b.Data.AddLoadLiveXP[1] = QStringLiteral("2+#") + QString::number(first->Id()) + QStringLiteral("R2");
    EXPECT_TRUE(item->UsesId(first->Id()));
    EXPECT_FALSE(item->UsesId(first->Id() + 10));

    // Renumbering item 1 to 9 rewrites both references, even though the beam keeps its number.
    EXPECT_TRUE(calc.Renumber(first->Id(), 9));
    EXPECT_EQ(b.Data.AddLoadDeadXP[0], QStringLiteral("#9R1D"));
    EXPECT_EQ(b.Data.AddLoadLiveXP[1], QStringLiteral("2+#9R2"));
    EXPECT_FALSE(calc.Renumber(5, 6));
}

TEST_F(StlBeamBearingsTest, ForceOnTheBearingIsTheWorstFactoredReaction)
{
    // 6 m span with a 2 m right cantilever, dead 5 and live 3 kN/m over all 8 m.
    // R1: 1.4 x 13.33 + 1.6 x 8.0 = 31.47, but live on the span only with the cantilever's dead
    // load at 1.0 gives 1.4 x 15 - 1.0 x 10 x 1/6 + 1.6 x 9 = 33.73 kN.
    // R2: 1.4 x 26.67 + 1.6 x 16 = 62.93 kN, the worst pattern as well.
    TStlBeam& calc = beam(FindSection(QStringLiteral("305x165x40 UB")), nullptr, nullptr);
    calc.Loads->SetSpan(6.0);
    TBeamLoadRec dead;
    dead.TypChr = QLatin1Char('R');
    dead.Dur = duDead;
    dead.LdName = QStringLiteral("Floor");
    dead.Ld1XP = QStringLiteral("5");
    dead.FromXP = QStringLiteral("0");
    dead.ThruXP = QStringLiteral("8");
    TBeamLoadRec live = dead;
    live.Dur = duLive;
    live.Ld1XP = QStringLiteral("3");
    calc.Loads->AddLoad(dead);
    calc.Loads->AddLoad(live);
    calc.Loads->RedoAll();
    TBearings& b = calc.Bearings();
    b.Data.BTyp = {kBearPadstone, kBearPadstone};
    b.Data.BearLen = {440, 440};
    b.Data.BearWid = {215, 215};
    calc.Recalc(true);
    EXPECT_NEAR(b.Data.FactReact[0], 33.73f, 0.01f);
    EXPECT_NEAR(b.Data.FactReact[1], 62.93f, 0.01f);
    // Unfactored: dead 13.33 + live 8.00 (9.00 from the span less 1.00 that the cantilever's lifts;
    // the worst case above takes the span's alone).
    EXPECT_NEAR(b.Data.UFReact[0], 21.33f, 0.01f);
    EXPECT_TRUE(calc.PrintLines.contains(QStringLiteral("Worst case factored reaction = 33.73 kN")));
    // The reaction as the beam's pages print it (two decimals, as the load sheet), in its own line as
    // in the stress; its parts to two decimals: 1.4 x 26.67 + 1.6 x 16.00 = 62.94, within the
    // rounding of 26.67 of the 62.93 worked from 26.6667.
    EXPECT_TRUE(
        calc.PrintLines.contains(QStringLiteral("Factored reaction = 1.4 x 26.67 + 1.6 x 16.00 = 62.93 kN")))
        << qPrintable(calc.PrintLines.join(QLatin1Char('\n')));
}

TEST_F(StlBeamBearingsTest, SummaryLinesWithBearings)
{
    TStlBeam& calc = beam305();
    TBearings& b = calc.Bearings();
    b.Data.BTyp[1] = kBearUser;
    b.Data.DetailLines(2) << QStringLiteral("On steel column cap plate");
    calc.Recalc(true);
    QStringList ts;
    calc.AddSummaryLines(ts);
    EXPECT_TRUE(ts.contains(QStringLiteral("<!>Bearing R1: Not specified")));
    EXPECT_TRUE(ts.contains(QStringLiteral("<!>Bearing R2: On steel column cap plate")));

    // With notes in the summary, the bearing's detail lines follow its line; its summary line
    // is then a blank.
    PRJInfo().SummaryNotes = true;
    calc.Recalc(true);
    ts.clear();
    calc.AddSummaryLines(ts);
    PRJInfo().SummaryNotes = false;
    const qsizetype at = ts.indexOf(QStringLiteral("<!>Bearing R2:  "));
    ASSERT_GE(at, 0) << ts.join(QLatin1Char('\n')).toStdString();
    ASSERT_GT(ts.size(), at + 1);
    EXPECT_TRUE(ts[at + 1].contains(QStringLiteral("On steel column cap plate")));
}

TEST_F(StlBeamBearingsTest, BearingsCopiedWithTheBeam)
{
    TStlBeam& calc = beam305();
    TBearings& b = calc.Bearings();
    b.Data.BTyp = {kBearPadstone, kBearPlate};
    b.Data.BearLen = {440, 350};
    b.Data.DetailLines(1) << QStringLiteral("Padstone C25/30");
    auto* item = dynamic_cast<TBeam*>(items.ItemId(calc.OwnerId));
    ASSERT_TRUE(item);
    auto copy = item->CreateCopy();
    auto* copyBeam = dynamic_cast<TBeam*>(copy.get());
    ASSERT_TRUE(copyBeam);
    auto* copyCalc = dynamic_cast<TStlBeam*>(copyBeam->StlBeam());
    ASSERT_TRUE(copyCalc);
    const TBearingData& c = copyCalc->Bearings().Data;
    EXPECT_EQ(c.BTyp, b.Data.BTyp);
    EXPECT_EQ(c.BearLen, b.Data.BearLen);
    EXPECT_EQ(c.DetailLinesOrEmpty(1), b.Data.DetailLinesOrEmpty(1));
}

} // namespace
} // namespace vt
