// An end-plate splice in a steel beam of a project: the beam's factored actions reach the splice
// check and a failing splice fails its beam.
//
// Beam: 305x165x40 UB S275 over 6 m, fully restrained, imposed UDL 13 kN/m (factored 1.6 x 13 =
// 20.8 kN/m): M(x) = 10.4 x (6 - x), V(x) = 20.8 (3 - x). At 1.0 m: 52.0 kNm, 41.6 kN; at 3.0 m:
// 93.6 kNm, 0 kN. The beam alone passes (Mc = 275 x 623/1000 = 171.3 kNm). The splice is the
// default geometry (M_cap 83.547 kNm, printed 83.5; sum F_v 330.75 kN; EPSpliceCalcTest).

#include "SplicedBeamProject.h"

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

#include <algorithm>

namespace vt::test
{
namespace
{

class EPSpliceBeam : public SplicedBeamProject
{
protected:
    // The beam with an imposed floor UDL of `floor` kN/m.
    TBeam* addBeam(const char* floor = "13")
    {
        TBeam* b = newSteelBeam(6, "305x165x40 UB");
        addLiveUdl(b, "Floor", floor);
        b->SetEdited(true);
        return b;
    }
    static void addLiveUdl(TBeam* b, const char* name, const char* value)
    {
        addUdl(b, duLive, QString::fromLatin1(name), QString::fromLatin1(value));
    }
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

    // A project of one beam (floor `floor`, an imposed uplift where given) whose end-plate splice is
    // ThreePairsOfM20 1 m from R1, with `adjust` applied to its record, recalculated.
    struct SplicedBeam {
        TBeam* beam = nullptr;
        TVTEPBeamSplice* splice = nullptr;
    };
    SplicedBeam threePairsAt1m(const char* floor, const char* uplift = nullptr,
                               void (*adjust)(TEPSpliceData&) = nullptr)
    {
        items.ZapItems();
        TBeam* b = addBeam(floor);
        if (uplift)
            addLiveUdl(b, "Uplift", uplift);
        steel(b)->SetSpliceType(sptBeamEndPlate);
        auto* ep = dynamic_cast<TVTEPBeamSplice*>(steel(b)->Splice.get());
        EXPECT_NE(ep, nullptr);
        if (ep == nullptr)
            return {b, nullptr};
        ThreePairsOfM20(ep->Data());
        if (adjust)
            adjust(ep->Data());
        ep->Data().xPos1 = 1.0f;
        b->SetEdited(true);
        items.RefreshAll();
        return {b, ep};
    }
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
                       "93.6 kNm - <e>FAIL")))
        << qPrintable(ts.join(QLatin1Char('\n')));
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

// An upward load puts a hogging moment at the splice, 1 m from R1, larger than the sagging: each
// sense is checked on its own. The worst hogging moment leaves the floor load off where it relieves:
// -1.6 x 16 x 1 x 5 / 2 = -64 kNm (taken together with the floor load, 1.6 x (13 - 16) = -4.8 kN/m,
// it would be only -12 kNm); the sagging, the uplift off, 1.6 x 13 x 1 x 5/2 = 52.0 kNm. The
// sagging passes (83.5 kNm); turned over the splice carries 59.72 kNm, printed 59.7
// (TheHoggingSenseOfAReversingMomentIsCheckedByHand), which fails the beam with that line as its
// reason. No "capacity < design moment" is made up, as 83.5 kNm is more than the 64 kNm.
TEST_F(EPSpliceBeam, AHoggingMomentLargerThanTheSaggingIsCheckedTurnedOver)
{
    auto [b, ep] = threePairsAt1m("13", "-16");
    ASSERT_NE(ep, nullptr);
    EXPECT_NEAR(ep->Data().BM1, -64.0f, 0.05f);
    EXPECT_TRUE(ep->FailModes.contains(fmSpliceBending));
    const QStringList sheet = MarkupLinesToPlainText(ep->PrintLines);
    const QString all = sheet.join(QLatin1Char('\n'));
    EXPECT_TRUE(
        sheet.contains(QStringLiteral("Sagging moment checked = 52.0 kNm (the greatest under any load "
                                      "pattern); the hogging moment -64.00 kNm is checked below, the "
                                      "plates turned over")))
        << qPrintable(all);
    EXPECT_TRUE(sheet.contains(QStringLiteral("No further checking necessary"))) << qPrintable(all);
    EXPECT_TRUE(
        sheet.contains(QStringLiteral("Splice 1: the moment reverses: hogging -64.00 kNm (the larger), "
                                      "sagging 52.0 kNm under another load pattern (checked above), "
                                      "at 1.0 m. from R1")))
        << qPrintable(all);
    const QStringList plain = MarkupLinesToPlainText(steel(b)->PrintLines);
    qsizetype verdict = -1;
    for (qsizetype i = 0; i < plain.size() && verdict < 0; ++i)
        if (plain[i].startsWith(QLatin1String("Member fails: ")))
            verdict = i;
    ASSERT_GE(verdict, 0) << qPrintable(plain.join(QLatin1Char('\n')));
    EXPECT_TRUE(plain[verdict].contains(QLatin1String("Splice moment resistance inadequate")));
    EXPECT_EQ(plain[verdict - 1],
              QStringLiteral("Splice: Hogging moment capacity = 59.7 kNm < 64.00 kNm FAIL"));
    for (const QString& l : plain) {
        EXPECT_FALSE(l.contains(QLatin1String("< design moment"))) << qPrintable(l);
        EXPECT_FALSE(l.contains(QLatin1String("cannot be checked"))) << qPrintable(l);
    }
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
        const QString line = QStringLiteral("<e>Splice 1: the moment reverses<->: sagging 52.0 kNm (checked "
                                            "above), hogging -8.00 kNm under another load pattern, at 1.0 m. "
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
//   = 53.45 + 6.27 = 59.72 kNm (sagging: 83.5 kNm). The rows print to the tenth: 221.2, #*61.7; 53.5,
//   6.3; the capacity 59.7 kNm, the weld's resistance 282.9 kN.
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
        {"-14", -56.0, true, "Hogging moment capacity = 59.7 kNm >= 56.0 kNm OK"},
        {"-16", -64.0, false, "Hogging moment capacity = 59.7 kNm < 64.0 kNm <e>FAIL<->"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.uplift);
        auto [b, ep] = threePairsAt1m("20", r.uplift);
        ASSERT_NE(ep, nullptr);
        TStlBeam* s = steel(b);
        const TEPSpliceData& d = ep->Data();

        const QStringList& ts = ep->PrintLines;
        const QString all = ts.join(QLatin1Char('\n'));
        EXPECT_NEAR(d.BM1, 80.0f, 0.05f);
        EXPECT_NEAR(d.SF1, 64.0f, 0.05f);
        EXPECT_TRUE(ts.contains(QStringLiteral("No further checking necessary"))) << qPrintable(all);
        EXPECT_TRUE(
            ts.contains(QStringLiteral("<e>Splice 1: the moment reverses<->: sagging 80.0 kNm (checked "
                                       "above), hogging ") +
                        QString::number(r.hogging, 'f', 1) +
                        QStringLiteral(" kNm under another load pattern, at 1.0 m. from R1")))
            << qPrintable(all);
        EXPECT_TRUE(ts.contains(
            QStringLiteral("m<\\>1</> = 38.0 mm; m<\\>2</>, top bolt row to 20% into top flange weld = 60 - "
                           "(3.3 + 10.2 + 0.8 "
                           "x 6) = 41.7 mm; <*>a<-> = 5.677; L<\\>eff</> top row alone = 207.3 mm")))
            << qPrintable(all);
        EXPECT_TRUE(ts.contains(QStringLiteral("Compressive resistance of bottom flange = 1.4 x 275 x 165 x "
                                               "10.2/1000 = 648 kN")));
        EXPECT_TRUE(ts.contains(QStringLiteral(
            "Top flange weld 6 mm < 7.3 mm (T/1.4), not full strength: resistance = 220 x 0.7 "
            "x 6 x 306.2/1000 = "
            "282.9 kN (BS 5950-1 6.8.7.3; L = 2B - t - 2r), a limit on the total bolt tension")))
            << qPrintable(all);
        // Every symbol of the rows explained in the block: the compression centre 3.3 + 303.4 - 5.1 =
        // 301.6 mm down the plate, each lever arm from it; each moment from the tension and lever arm:
        // 221.24 x 241.6/1000 = 53.45 and 61.69 x 101.6/1000 = 6.27; the two tensions add up to the
        // weld's 282.93 kN, printed 282.9 as the rows are.
        EXPECT_TRUE(std::any_of(ts.begin(), ts.end(), [](const QString& l) {
            return l.startsWith(
                QStringLiteral("Compression centre at the centre of the bottom flange, y<\\>c</> "
                               "= e<\\>p</> + D - T/2 = 3.3 + 303.4 - 10.2/2 = 301.6 mm below the "
                               "top of the plate; for each row: LA, its lever arm,"));
        })) << qPrintable(all);
        EXPECT_TRUE(ts.contains(QStringLiteral("Row 1: LA = 301.6 - 60 = 241.6 mm, F<\\>r</> = 221.2 kN, "
                                               "moment = 221.2 x 241.6/1000 = 53.5 kNm")))
            << qPrintable(all);
        EXPECT_TRUE(ts.contains(QStringLiteral("Row 2: LA = 301.6 - 200 = 101.6 mm, F<\\>r</> = #*61.7 kN, "
                                               "moment = 61.7 x 101.6/1000 = 6.3 kNm")))
            << qPrintable(all);
        // The marks explained in a line the report prints (not one that starts with "#").
        EXPECT_TRUE(ts.contains(QStringLiteral(
            "<n># tension limited by the top flange weld; * tension reduced to be within elastic limit")))
            << qPrintable(all);
        EXPECT_TRUE(ts.contains(QString::fromLatin1(r.momentLine))) << qPrintable(all);
        EXPECT_TRUE(
            ts.contains(QStringLiteral("Shear capacity with the rows in tension the hogging moment needs "
                                       "= 330.8 kN >= 64.0 kN OK")))
            << qPrintable(all);
        EXPECT_EQ(ep->FailModes.contains(fmSpliceBending), !r.passes);
        EXPECT_FALSE(ep->FailModes.contains(fmSpliceShear));
        // A failing reversed sense fails the beam, the reason named above its verdict.
        EXPECT_EQ(s->FailModes.contains(fmSpliceBending), !r.passes);
        const QStringList plain = MarkupLinesToPlainText(s->PrintLines);
        EXPECT_EQ(
            plain.contains(QStringLiteral("Splice: Hogging moment capacity = 59.7 kNm < 64.0 kNm FAIL")),
            !r.passes)
            << qPrintable(plain.join(QLatin1Char('\n')));
    }
}

// The bolt rows laid out for a moment that reverses at the splice: the layout steps through its
// candidates until the splice carries the sagging actions and, turned over, the hogging moment of
// another pattern; where no candidate does, nothing is laid out and the sheet says why.
// Sizes given: plate 310 x 165 x 15, M20 8.8 at 90 cross centres, top row 60 mm down, rows 3- at
// 50 mm; the pairs and the second row are the program's. The lowest row sits over the bottom flange
// weld (8 mm): trunc(303.4 + 3.3 - (8 + 10.2 + 18.5)) = 270; n pairs: rows 60 and 270 - 50 (n - 2)
// up to 270 (2: 60, 270; 3: 60, 220, 270; 4: 60, 170, 220, 270; 5: 60, 120 ... 270).
// Hogging, by hand (T-stub of the top row as in TheHoggingSenseOfAReversingMomentIsCheckedByHand:
// m1 38.0, e = n 37.5, m2 41.7, alpha 5.677, Lii 198.9, Liii 215.7, row 1 alone Leff 207.3 and
// 221.24 kN (mode 2), lever arms from 301.6 mm down; the top flange's 6 mm weld limits the total
// tension to 282.93 kN, so a second tension row takes at most 282.93 - 221.24 = 61.69 kN):
//   2 pairs: row 1 only (the bottom pair in shear): 221.24 x 241.6/1000 = 53.45 kNm.
//   3 pairs: row 2 at 220 (LA 81.6): alone min(mode 2 (2 x 198.9 x 15.469 + 2 x 37.5 x 137.2)/75.5
//     = 217.78, web 2 x 45 tan 60 x 6 x 0.275 = 257.2); rows 1-2 Leff 107.9 + 99.4 + 160 = 367.3,
//     mode 2 (2 x 367.3 x 15.469 + 4 x 37.5 x 137.2)/75.5 = 423.09 - 221.24 = 201.85; elastic
//     221.24 x 81.6/241.6 = 74.72; the weld leaves 61.69: M = 53.45 + 61.69 x 0.0816 = 58.48 kNm.
//   4 pairs: row 2 at 170 (LA 131.6) takes the 61.69 kN: 53.45 + 8.12 = 61.57 kNm.
//   5 pairs: row 2 at 120 (LA 181.6): 53.45 + 11.20 = 64.65 kNm; 6 pairs would put row 2 10 mm
//     under row 1.
// Sagging with 2 pairs: the bottom row alone at least min(Li, Lii) = 198.9 mm, 217.78 kN at
// 270 - (3.3 + 5.1) = 261.6 mm: at least 56.97 kNm; shear 2 x 0.4 x 91.875 + 2 x 91.875 = 257.25 kN.
// Beam as above, splice 1 m from R1: sagging 1.6 w x 2.5, hogging -1.6 u x 2.5, shear 1.6 w x 2.
TEST_F(EPSpliceBeam, TheLayoutCarriesAReversingMomentInBothSenses)
{
    struct Row {
        const char* floor;
        const char* uplift; // nullptr: none
        int pairs;          // laid out; 0: none
        const char* hogLine;
    } const rows[] = {
        // 55.0 kNm sagging alone: two pairs carry it (at least 56.97).
        {"13.75", nullptr, 2, nullptr},
        // and -54.0 kNm hogging: two pairs turned over carry 53.45 < 54.0; three carry 58.48.
        {"13.75", "-13.5", 3, "Hogging moment capacity = 58.5 kNm >= 54.0 kNm OK"},
        // -66.0 kNm hogging: more than five pairs turned over carry (64.65); six do not fit.
        {"17.5", "-16.5", 0, nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.floor) + " " + (r.uplift ? r.uplift : ""));
        // The pairs and the second row left to the program.
        auto [b, ep] = threePairsAt1m(r.floor, r.uplift, [](TEPSpliceData& d) {
            d.EPBoltPairs = 0;
            d.EPBolt2Down = 0;
        });
        ASSERT_NE(ep, nullptr);
        TStlBeam* s = steel(b);
        const TEPSpliceData& d = ep->Data();
        const QStringList plain = MarkupLinesToPlainText(ep->PrintLines);
        const QString all = plain.join(QLatin1Char('\n'));
        if (r.pairs > 0) {
            EXPECT_EQ(d.EPBoltPairs, r.pairs);
            EXPECT_EQ(d.EPBolt2Down, 270 - 50 * (r.pairs - 2));
            EXPECT_TRUE(plain.contains(QStringLiteral("Use S275 end plates 310 x 165 x 15 mm, ") +
                                       QString::number(r.pairs) + QStringLiteral(" pairs of M20 8.8 bolts")))
                << qPrintable(all);
            EXPECT_TRUE(ep->MemberOK()) << qPrintable(all);
            EXPECT_TRUE(s->MemberOK());
            EXPECT_FALSE(all.contains(QLatin1String("FAIL"))) << qPrintable(all);
        } else {
            // Nothing is laid out or printed as designed; the sheet names the hogging moment and the
            // most the candidates carry turned over, and why no more rows or plate mend it.
            EXPECT_EQ(d.EPBoltPairs, 0);
            EXPECT_FALSE(all.contains(QLatin1String("Use S275 end plates"))) << qPrintable(all);
            EXPECT_TRUE(plain.contains(QStringLiteral(
                "No end plate layout within the program's limits carries the hogging moment of 66.0 kNm "
                "that another load pattern puts on the splice as well as the sagging actions: the "
                "strongest turned over, 5 pairs of M20 bolts in a 15 mm plate, has a hogging moment "
                "capacity of 64.7 kNm < 66.0 kNm FAIL")))
                << qPrintable(all);
            EXPECT_TRUE(plain.contains(
                QStringLiteral(" Turned over, the top flange's 6 mm fillet weld (below T/1.4 = 7.3 mm, not "
                               "full strength) limits the total bolt tension to 283 kN, whatever the rows "
                               "and plate")))
                << qPrintable(all);
            EXPECT_TRUE(ep->FailModes.contains(fmSpliceDims));
            EXPECT_TRUE(b->PrjMgrLine().startsWith(QStringLiteral("!!! "))) << b->PrjMgrLine().toStdString();
        }
        QString hogLine;
        for (const QString& l : plain)
            if (l.startsWith(QLatin1String("Hogging moment capacity")))
                hogLine = l;
        EXPECT_EQ(hogLine, r.hogLine ? QString::fromLatin1(r.hogLine) : QString());
    }
}

// The splice takes the beam's moment and shear as the beam works them (double), not a single-
// precision copy: at the verdict's edge the splice decides as the beam's figure says, and where the
// figures the sheet prints would read alike, the verdict's line alone prints the digits that show
// it. The splice of FailingSecondPositionFailsTheBeam at 1 m (M = 4w for a floor load w); its moment
// capacity Mcap (83.547 kNm, printed 83.5) is the edge. A moment 1e-6 kNm above it is a single-
// precision copy equal to Mcap (the float spacing there is 7.6e-6), which passed; it fails now, its
// figures alike to the last digit printable with the words that say so. A half-way figure prints as
// the beam's double does: 50.35 kNm (w = 12.5875, V = 1.6 x 12.5875 x 2 = 40.28 kN), by [A] of its
// mean magnitude 25.18 to one decimal, is 50.4; its single-precision copy, 50.3499985, printed 50.3.
TEST_F(EPSpliceBeam, AtTheEdgeTheSpliceDecidesOnTheBeamsOwnMoment)
{
    const auto spliceFor = [&](const QString& floor) {
        return threePairsAt1m(floor.toLatin1().constData()).splice;
    };
    TVTEPBeamSplice* first = spliceFor(QStringLiteral("20"));
    ASSERT_NE(first, nullptr);
    const double Mcap = first->BMUlt;
    EXPECT_NEAR(Mcap, 83.547, 0.0005);

    const QString passes =
        QStringLiteral("the same to the last digit printed; the demand is not the larger, so it passes");
    const QString fails =
        QStringLiteral("the same to the last digit printed; the demand is the larger, so it fails");
    struct Row {
        double above; // kNm over Mcap
        bool ok;
        bool words; // the verdict's line shows the figures (they print alike, 83.5 and 83.5)
    } const rows[] = {{-1e-6, true, true}, {0.0, true, false}, {1e-6, false, true}, {1e-4, false, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.above);
        const double M = Mcap + r.above;
        TVTEPBeamSplice* ep = spliceFor(QString::number(M / 4.0, 'g', 17));
        ASSERT_NE(ep, nullptr);
        EXPECT_NEAR(ep->Data().BM1 - Mcap, r.above, 1e-9);
        EXPECT_EQ(ep->MemberOK(), r.ok);
        EXPECT_EQ(ep->FailModes.contains(fmSpliceBending), !r.ok);
        const QStringList plain = MarkupLinesToPlainText(ep->PrintLines);
        const QString all = plain.join(QLatin1Char('\n'));
        EXPECT_TRUE(plain.contains(QStringLiteral("Splice 1: Design moment:  83.5 kNm   Design SF: 66.8 kN")))
            << qPrintable(all);
        if (r.ok) {
            QString verdict;
            for (const QString& l : plain)
                if (l.startsWith(QLatin1String("No further checking necessary")))
                    verdict = l;
            EXPECT_EQ(verdict.contains(QLatin1String(" (capacity ")), r.words) << qPrintable(verdict);
            EXPECT_EQ(verdict.contains(passes), r.words) << qPrintable(verdict);
            EXPECT_FALSE(all.contains(QLatin1String("FAIL"))) << qPrintable(all);
        } else {
            // The rows loaded as far as the moment needs carry all they can and fall short; where the
            // figures read alike to the last digit printable, the words say it fails.
            QString totals;
            for (const QString& l : plain)
                if (l.startsWith(QLatin1String("Totals")) && l.contains(QLatin1String("FAIL")))
                    totals = l;
            EXPECT_FALSE(totals.isEmpty()) << qPrintable(all);
            EXPECT_TRUE(totals.contains(QLatin1String(" (capacity "))) << qPrintable(totals);
            EXPECT_EQ(all.contains(fails), r.above < 1e-5) << qPrintable(all);
            EXPECT_FALSE(all.contains(passes)) << qPrintable(all);
        }
    }

    TVTEPBeamSplice* half = spliceFor(QStringLiteral("12.5875"));
    ASSERT_NE(half, nullptr);
    EXPECT_NEAR(half->Data().BM1, 50.35, 1e-12);
    const QStringList plain = MarkupLinesToPlainText(half->PrintLines);
    // The moment by [A] of 90.63 in the preliminaries and of 25.18 in the position's line, one decimal
    // both; the shear by [A] of 90.63 and of 20.14: one figure, the more exact, two decimals.
    EXPECT_TRUE(plain.contains(
        QStringLiteral("Splice 1: 1.0 m. from R1. B.M.: 50.4 kNm   S.F.: 40.28 kN (factored)")))
        << qPrintable(plain.join(QLatin1Char('\n')));
    EXPECT_TRUE(plain.contains(QStringLiteral("Splice 1: Design moment:  50.4 kNm   Design SF: 40.28 kN")))
        << qPrintable(plain.join(QLatin1Char('\n')));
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
