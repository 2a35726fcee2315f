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

    // The beam with an imposed floor UDL of `floor` kN/m.
    TBeam* addBeam(const char* floor = "13")
    {
        auto* b = dynamic_cast<TBeam*>(items.CreateItem(whStlBeam));
        EXPECT_NE(b, nullptr) << qPrintable(items.LastCreateError());
        b->Loads().SetSpan(6);
        addLiveUdl(b, "Floor", floor);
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
    ThreePairsOfM20(d);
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

// A moment that reverses at the splice is checked in both senses, each named with its figures.
// Floor 13 kN/m imposed and an imposed uplift of -2 kN/m, the splice 1 m from R1: sagging with the
// floor at 1.6 and the uplift off, 10.4 x 1 x 5 = 52.0 kNm; hogging with the floor off and the uplift
// at 1.6, -1.6 x 2 x 1 x 5/2 = -8.0 kNm. The splice is checked for 52.0 kNm and its sheet checks the
// -8.0 kNm too (the plates turned over). Without uplift nothing reverses and no such lines stand.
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
        const QString line =
            QStringLiteral("<e>Splice 1: the moment reverses<->: sagging 52.00 kNm (checked "
                           "above), hogging -8.00 kNm under another load pattern, at 1.000 m. "
                           "from R1");
        EXPECT_EQ(ep->PrintLines.contains(line), uplift)
            << qPrintable(ep->PrintLines.join(QLatin1Char('\n')));
        bool any = false;
        for (const QString& l : ep->PrintLines)
            any =
                any || l.contains(QLatin1String("reverses")) || l.startsWith(QLatin1String("Hogging moment"));
        EXPECT_EQ(any, uplift);
        EXPECT_TRUE(ep->MemberOK()) << ep->FailMsg(0).toStdString();
    }
}

// The hogging sense of a reversing moment, worked by hand (SCI P207 with BS 5950-1 strengths) for
// the splice of FailingSecondPositionFailsTheBeam turned over: 305x165x40 UB (D 303.4, B 165.0,
// t 6.0, T 10.2, r 8.9; py 275), plate 310 x 165 x 15 (pyp 275), 3 pairs of M20 8.8 at 90 cross
// centres, rows 60, 200 and 250 mm down; welds: top flange 6 mm (nominal, T <= 12), web 5 mm.
//   Hogging: row 1 the top pair (60), row 2 (200), the bottom pair (250) in shear only.
//   ep = (310 - 303.4)/2 = 3.3; m1 = (90 - (6 + 1.6 x 5))/2 = 38.0; e = (165 - 90)/2 = 37.5 = n;
//   m2 = 60 - (3.3 + 10.2 + 0.8 x 6) = 41.7; lambda1 = 38/75.5 = 0.503, lambda2 = 41.7/75.5 = 0.552:
//   the P207 chart (fit a) gives alpha = 5.677. Li = 2 pi 38 = 238.8, Lii = 152 + 46.9 = 198.9,
//   Liii = 215.7; T = 10.2 < 0.8 tp = 12: case X, row 1 alone min(Li, max(Lii, (Lii + Liii)/2))
//   = 207.3; row 2 alone min(Li, Lii) = 198.9; rows 1-2: max(Lii, Liii)/2 + Lii/2 + 140 = 347.3.
//   Mp/mm = 15^2 x 275/4000 = 15.469; Pt' = 245 x 560/1000 = 137.2 kN.
//   Row 1: mode 2 (2 x 207.3 x 15.469 + 2 x 37.5 x 137.2)/75.5 = 221.24 kN (mode 1 337.5, mode 3
//   274.4). Row 2 alone: 217.79 (web 2 x 77.94 x 1.65 = 257.2); rows 1-2 mode 2: (2 x 347.3 x
//   15.469 + 4 x 37.5 x 137.2)/75.5 = 414.89, less row 1: 193.65 kN.
//   Lever arms about the bottom flange's centre (3.3 + 303.4 - 5.1 = 301.6): 241.6, 101.6, 51.6.
//   Row 2 within the elastic limit 221.24 x 101.6/241.6 = 93.04 kN.
//   The top flange weld 6 mm < 10.2/1.4 = 7.3 mm: 220 x 0.7 x 6 x (330 - 6 - 17.8)/1000 = 282.93 kN
//   (below the bottom flange's 1.4 x 275 x 165 x 10.2/1000 = 647.96 kN) limits the bolt tension:
//   row 2 takes 282.93 - 221.24 = 61.69 kN. Mcap = 241.6 x 221.24/1000 + 101.6 x 61.69/1000
//   = 53.45 + 6.27 = 59.72 kNm (sagging: 83.5 kNm).
//   Shear with the rows the moment needs: 2 x 0.4 x 91.875 x 2 + 2 x 91.875 = 330.75 kN.
// Beam: imposed floor 20 kN/m and an imposed uplift u, splice 1 m from R1: sagging 1.6 x 20 x 2.5
// = 80.0 kNm (checked against 83.5), hogging -1.6 x u x 2.5, shear 1.6 x 20 x 2 = 64.0 kN.
TEST_F(EPSpliceBeam, TheHoggingSenseOfAReversingMomentIsCheckedByHand)
{
    struct Row {
        const char* uplift;
        double hogging; // kNm, hand
        bool passes;
        const char* momentLine;
    } const rows[] = {
        {"-14", -56.0, true, "Hogging moment capacity = 59.72 kNm >= 56.00 kNm OK"},
        {"-16", -64.0, false, "Hogging moment capacity = 59.72 kNm < 64.00 kNm <e>FAIL<->"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.uplift);
        items.ZapItems();
        TBeam* b = addBeam("20");
        addLiveUdl(b, "Uplift", r.uplift);
        TStlBeam* s = steel(b);
        s->SetSpliceType(sptBeamEndPlate);
        auto* ep = dynamic_cast<TVTEPBeamSplice*>(s->Splice.get());
        ASSERT_NE(ep, nullptr);
        TEPSpliceData& d = ep->Data();
        ThreePairsOfM20(d);
        d.xPos1 = 1.0f;
        b->SetEdited(true);
        items.RefreshAll();

        const QStringList& ts = ep->PrintLines;
        const QString all = ts.join(QLatin1Char('\n'));
        EXPECT_NEAR(d.BM1, 80.0f, 0.05f);
        EXPECT_NEAR(d.SF1, 64.0f, 0.05f);
        EXPECT_TRUE(ts.contains(QStringLiteral("No further checking necessary"))) << qPrintable(all);
        EXPECT_TRUE(
            ts.contains(QStringLiteral("<e>Splice 1: the moment reverses<->: sagging 80.00 kNm (checked "
                                       "above), hogging ") +
                        QString::number(r.hogging, 'f', 2) +
                        QStringLiteral(" kNm under another load pattern, at 1.000 m. from R1")))
            << qPrintable(all);
        EXPECT_TRUE(ts.contains(
            QStringLiteral("m<\\>1</> = 38.0 mm; m<\\>2</>, top bolt row to 20% into top flange weld = 60 - "
                           "(3.3 + 10.2 + 0.8 "
                           "x 6) = 41.7 mm; <*>a<-> = 5.677; L<\\>eff</> top row alone = 207.3 mm")))
            << qPrintable(all);
        EXPECT_TRUE(ts.contains(QStringLiteral("Compressive resistance of bottom flange = 1.4 x 275 x 165 x "
                                               "10.2/1000 = 648 kN")));
        EXPECT_TRUE(ts.contains(
            QStringLiteral("Top flange weld 6 mm < T/1.4 = 7.3 mm, not full strength: resistance = 220 x 0.7 "
                           "x 6 x 306.2/1000 = "
                           "283 kN (BS 5950-1 6.8.7.3; L = 2B - t - 2r), a limit on the total bolt tension")))
            << qPrintable(all);
        EXPECT_TRUE(
            ts.contains(QStringLiteral("Row 1: LA = 242 mm, F<\\>r</> = 221.24 kN, moment = 53.45 kNm")))
            << qPrintable(all);
        EXPECT_TRUE(
            ts.contains(QStringLiteral("Row 2: LA = 102 mm, F<\\>r</> = #*61.69 kN, moment = 6.27 kNm")))
            << qPrintable(all);
        EXPECT_TRUE(ts.contains(QString::fromLatin1(r.momentLine))) << qPrintable(all);
        EXPECT_TRUE(
            ts.contains(QStringLiteral("Shear capacity with the rows in tension the hogging moment needs "
                                       "= 330.75 kN >= 64.00 kN OK")))
            << qPrintable(all);
        EXPECT_EQ(ep->FailModes.contains(fmSpliceBending), !r.passes);
        EXPECT_FALSE(ep->FailModes.contains(fmSpliceShear));
        // A failing reversed sense fails the beam, the reason named above its verdict.
        EXPECT_EQ(s->FailModes.contains(fmSpliceBending), !r.passes);
        const QStringList plain = MarkupLinesToPlainText(s->PrintLines);
        EXPECT_EQ(
            plain.contains(QStringLiteral("Splice: Hogging moment capacity = 59.72 kNm < 64.00 kNm FAIL")),
            !r.passes)
            << qPrintable(plain.join(QLatin1Char('\n')));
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
