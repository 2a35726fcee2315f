// An end-plate splice in a steel beam of a project: the beam's factored actions reach the splice
// check and a failing splice fails its beam.
//
// Beam: 305x165x40 UB S275 over 6 m, fully restrained, imposed UDL 13 kN/m (factored 1.6 x 13 =
// 20.8 kN/m): M(x) = 10.4 x (6 - x), V(x) = 20.8 (3 - x). At 1.0 m: 52.0 kNm, 41.6 kN; at 3.0 m:
// 93.6 kNm, 0 kN. The beam alone passes (Mc = 275 x 623/1000 = 171.3 kNm). The splice is the
// default geometry (M_cap 83.55 kNm, sum F_v 330.75 kN; EPSpliceCalcTest).

#include "ProgramMessages.h"
#include "SpliceTestSupport.h"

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
#include "splices/SpliceKinds.h"
#include "splices/SpliceMessages.h"
#include "steelbeam/StlBeam.h"

namespace vt::test
{
namespace
{

class EPSpliceBeam : public SavedSettingsTest
{
protected:
    static void SetUpTestSuite()
    {
        if (SteelCatalogue().SteelLoaded())
            return;
        QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(path);
    }
    void SetUp() override
    {
        SavedSettingsTest::SetUp();
        ASSERT_TRUE(SteelCatalogue().SteelLoaded());
        SetNumberLocale(NumberLocale::english());
        PRJInfo() = TPRJInfo();
        ResetUniqueIdCounter();
        AnswerAsTheProgram(registry, link, items, noWindow);
    }
    void TearDown() override
    {
        items.ZapItems();
        MainLink::setCurrent(nullptr);
        SavedSettingsTest::TearDown();
    }

    TBeam* addBeam()
    {
        auto* b = dynamic_cast<TBeam*>(items.CreateItem(whStlBeam));
        EXPECT_NE(b, nullptr) << qPrintable(items.LastCreateError());
        b->Loads().SetSpan(6);
        addLiveUdl(b, "Floor", "13");
        TStlBeam* s = steel(b);
        s->Data->SetStlSecIdx(SectionIndexOf(QStringLiteral("305x165x40 UB")));
        s->Data->SSort = TStlOrder::soCheck;
        s->Data->RestCond = srcFull;
        b->SetEdited(true);
        return b;
    }
    static void addLiveUdl(TBeam* b, const char* name, const char* value)
    {
        TBeamLoadRec r;
        r.TypChr = QLatin1Char('U');
        r.Dur = duLive;
        r.LdName = QString::fromLatin1(name);
        r.Ld1XP = QString::fromLatin1(value);
        b->Loads().AddLoad(r);
    }
    static TStlBeam* steel(TBeam* b) { return dynamic_cast<TStlBeam*>(b->StlBeam()); }
    // An end-plate splice laid out by the program at x from R1, the project recalculated.
    TVTEPBeamSplice* endPlateSpliceAt(TBeam* b, float x)
    {
        steel(b)->SetSpliceType(sptBeamEndPlate);
        auto* ep = dynamic_cast<TVTEPBeamSplice*>(steel(b)->Splice.get());
        EXPECT_NE(ep, nullptr);
        if (ep == nullptr)
            return nullptr;
        ep->Data().xPos1 = x;
        b->SetEdited(true);
        items.RefreshAll();
        return ep;
    }

    MainWindowPort noWindow;
    MainLink link;
    ItemKindRegistry registry;
    TItemList items{registry};
    RecordingPrompts prompts;
};

TEST_F(EPSpliceBeam, FailingSecondPositionFailsTheBeam)
{
    TBeam* b = addBeam();
    steel(b)->SetSpliceType(sptBeamEndPlate);
    auto* ep = dynamic_cast<TVTEPBeamSplice*>(steel(b)->Splice.get());
    ASSERT_NE(ep, nullptr);
    TEPSpliceData& d = ep->Data();
    d.EPPlateHt = 310;
    d.EPPlateWid = 165;
    d.EPPlateThk = 15;
    d.EPBoltDiam = 20;
    d.EPBoltPairs = 3;
    d.EPBoltHPitch = 90;
    d.EPBoltVPitch = 50;
    d.EPBolt1Down = 60;
    d.EPBolt2Down = 200;
    d.xPos1 = 1.0f;
    d.xPos2 = 3.0f;
    items.RefreshAll();

    EXPECT_NEAR(d.BM1, 52.0f, 0.05f);
    EXPECT_NEAR(d.SF1, 41.6f, 0.05f);
    EXPECT_NEAR(d.BM2, 93.6f, 0.05f);
    const QStringList& ts = ep->PrintLines;
    EXPECT_TRUE(ts.contains(QStringLiteral("No further checking necessary")));
    EXPECT_TRUE(ts.contains(
        QStringLiteral("Moment capacity insufficient: splice moment capacity = 83.5 kNm < design moment = "
                       "93.6 kNm - <e>FAIL")));
    EXPECT_TRUE(ep->FailModes.contains(fmSpliceBending));
    EXPECT_TRUE(b->PrjMgrLine().startsWith(QStringLiteral("!!! "))) << b->PrjMgrLine().toStdString();
    EXPECT_TRUE(steel(b)->FailMsg(0).contains(QStringLiteral("Splice moment resistance inadequate")));

    // With the second splice moved to 1.5 m (M = 10.4 x 1.5 x 4.5 = 70.2 kNm) both positions pass
    // and so does the beam.
    d.xPos2 = 1.5f;
    b->SetEdited(true);
    items.RefreshAll();
    EXPECT_NEAR(ep->Data().BM2, 70.2f, 0.05f);
    EXPECT_TRUE(ep->MemberOK());
    EXPECT_FALSE(b->PrjMgrLine().startsWith(QStringLiteral("!!! "))) << b->PrjMgrLine().toStdString();
}

// An upward load puts a hogging moment at the splice, 1 m from R1: the splice is not designed for
// it, which fails the beam. The reason above the verdict is the sheet's own line; no "capacity <
// design moment" is made up, as 83.5 kNm is more than the 64 kNm below. The worst hogging moment
// leaves the floor load off where it relieves: -1.6 x 16 x 1 x 5 / 2 = -64 kNm (taken together
// with the floor load, 1.6 x (13 - 16) = -4.8 kN/m, it would be only -12 kNm).
TEST_F(EPSpliceBeam, AHoggingMomentFailsTheBeamWithItsOwnReason)
{
    TBeam* b = addBeam();
    addLiveUdl(b, "Uplift", "-16");
    auto* ep = endPlateSpliceAt(b, 1.0f);
    ASSERT_NE(ep, nullptr);
    EXPECT_NEAR(ep->Data().BM1, -64.0f, 0.05f);
    EXPECT_TRUE(ep->FailModes.contains(fmSpliceBending));
    const QStringList plain = MarkupLinesToPlainText(steel(b)->PrintLines);
    qsizetype verdict = -1;
    for (qsizetype i = 0; i < plain.size() && verdict < 0; ++i)
        if (plain[i].startsWith(QLatin1String("Member fails: ")))
            verdict = i;
    ASSERT_GE(verdict, 0) << qPrintable(plain.join(QLatin1Char('\n')));
    EXPECT_TRUE(plain[verdict].contains(QLatin1String("Splice moment resistance inadequate")));
    EXPECT_EQ(plain[verdict - 1], QStringLiteral("Splice: Splice not designed for a hogging moment: FAIL"));
    for (const QString& l : plain)
        EXPECT_FALSE(l.contains(QLatin1String("< design moment"))) << qPrintable(l);
}

// A moment that reverses at the splice is checked for its greater magnitude, and the other is named.
// Floor 13 kN/m imposed and an imposed uplift of -2 kN/m, the splice 1 m from R1: sagging with the
// floor at 1.6 and the uplift off, 10.4 x 1 x 5 = 52.0 kNm; hogging with the floor off and the uplift
// at 1.6, -1.6 x 2 x 1 x 5/2 = -8.0 kNm. The splice is checked for 52.0 kNm (it passes) and its sheet
// names the -8.0 kNm it is not checked for. Without uplift nothing reverses and no such line stands.
TEST_F(EPSpliceBeam, AMomentThatReversesAtTheSpliceIsNamed)
{
    for (const bool uplift : {true, false}) {
        SCOPED_TRACE(uplift);
        items.ZapItems();
        TBeam* b = addBeam();
        if (uplift)
            addLiveUdl(b, "Uplift", "-2");
        auto* ep = endPlateSpliceAt(b, 1.0f);
        ASSERT_NE(ep, nullptr);
        EXPECT_NEAR(ep->Data().BM1, 52.0f, 0.05f);
        const QString line = QStringLiteral("N.B. The moment at the splice at 1.000 m. from R1 reverses: "
                                            "sagging 52.00 kNm, hogging -8.00 kNm; "
                                            "the splice is checked for the greater magnitude (sagging) only");
        EXPECT_EQ(ep->PrintLines.contains(line), uplift)
            << qPrintable(ep->PrintLines.join(QLatin1Char('\n')));
        bool any = false;
        for (const QString& l : ep->PrintLines)
            any = any || l.contains(QLatin1String("reverses"));
        EXPECT_EQ(any, uplift);
    }
}

// Twin and triple members are outside what the splice check handles: the beam's verdict names
// "outside program limits" and the reason stands above it, once.
TEST_F(EPSpliceBeam, ASpliceOutsideTheProgramsLimitsShowsWhyAboveTheVerdict)
{
    for (int members : {2, 3}) {
        TBeam* b = addBeam();
        steel(b)->Data->SetNoOfSecs(members);
        ASSERT_NE(endPlateSpliceAt(b, 2.0f), nullptr);
        const QStringList plain = MarkupLinesToPlainText(steel(b)->PrintLines);
        qsizetype verdict = -1, reason = -1;
        for (qsizetype i = 0; i < plain.size(); ++i) {
            if (plain[i].startsWith(QLatin1String("Member fails: ")) && verdict < 0)
                verdict = i;
            if (plain[i].contains(QLatin1String("does not handle splice design in multi section beams"))) {
                EXPECT_LT(reason, 0) << members << " members: the reason is given once";
                reason = i;
            }
        }
        ASSERT_GE(verdict, 0) << members << " members:\n" << qPrintable(plain.join(QLatin1Char('\n')));
        EXPECT_TRUE(plain[verdict].contains(QLatin1String("Outside program limits")))
            << qPrintable(plain[verdict]);
        EXPECT_GE(reason, 0) << members << " members";
        EXPECT_LT(reason, verdict) << members << " members:\n" << qPrintable(plain.join(QLatin1Char('\n')));
        items.ZapItems();
    }
}

} // namespace
} // namespace vt::test
