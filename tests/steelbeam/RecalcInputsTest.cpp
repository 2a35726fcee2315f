// A steel beam's inputs held field by field (TBeam::RecalcInputState), which tell whether the
// recalculation at the end of its block in a project file moved them and whether the refresh
// that follows the read would only repeat it. Every input the project file holds, changed, makes
// the states compare different; and a beam changed after the read through any of the ways other
// code reaches it (the main window's messages handing out its span, load list, steel data and
// bearings, its openings) recalculates and prints its new design.

#include "SteelBeamTestSupport.h"

#include "core/MainLink.h"
#include "loads/BeamLoadList.h"
#include "steelbeam/Bearings.h"

#include <QFile>
#include <QTemporaryDir>

#include <functional>

namespace vt
{
namespace
{

using test::SteelRec;

class RecalcInputs : public test::SteelBeamFileProject
{
protected:
    // A checked beam with every kind of load, own weight, restraints between the supports,
    // padstones at both ends and notes.
    TBeam* fullBeam()
    {
        TBeam* b = addBeam(6, QStringLiteral("305x165x40 UB"), TStlGrade::S275, 1, true);
        b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("8")));
        b->Loads().AddLoad(
            SteelRec('R', duLive, QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("3")));
        b->Loads().AddLoad(SteelRec('P', duDead, QStringLiteral("12"), QStringLiteral("2.5")));
        b->Loads().AddLoad(SteelRec('V', duLive, QStringLiteral("2"), QStringLiteral("1"),
                                    QStringLiteral("5"), QStringLiteral("6")));
        b->Loads().Notes() << QStringLiteral("Floor loads as agreed");
        TBeamSteelData& d = *steel(b)->Data;
        d.RestCond = srcSome;
        d.RestXP[1] = QStringLiteral("2");
        d.RestXP[2] = QStringLiteral("4");
        TBearingData& bd = steel(b)->Bearings().Data;
        for (int e : {0, 1}) {
            bd.BTyp[static_cast<std::size_t>(e)] = kBearPadstone;
            bd.MasonryStress[static_cast<std::size_t>(e)] = 2.5f;
            bd.BearWid[static_cast<std::size_t>(e)] = 215;
            bd.BearLen[static_cast<std::size_t>(e)] = 440;
            bd.BearHt[static_cast<std::size_t>(e)] = 150;
        }
        return b;
    }

    // Everything a beam shows, prints and saves.
    QStringList state() const { return test::BeamsShownPrintedSaved(items); }
};

struct InputChange {
    const char* input; // what the project file holds of it
    std::function<void(TBeam&, TStlBeam&)> change;
    // Set first, so that the file writes the input changed (a user effective length only with the
    // user's effective length chosen).
    std::function<void(TBeam&, TStlBeam&)> prepare = {};
};

// Load i of the beam's list (the own weight, added by the first recalculation, is load 0).
TBeamLoadRec& rec(TBeam& b, int i)
{
    return const_cast<TBeamLoadRec&>(b.Loads().Load(i)->Data());
}

// Each input the beam's block of a project file is written from, one row per input, changed
// directly in its record (as a message handing out the record lets any code change it).
const InputChange kChanges[] = {
    // The load list ("ld" lines).
    {"load value (ld w1)", [](TBeam& b, TStlBeam&) { rec(b, 1).Ld1XP = QStringLiteral("9"); }},
    {"load start (ld x1)", [](TBeam& b, TStlBeam&) { rec(b, 2).FromXP = QStringLiteral("1.5"); }},
    {"load end (ld x2)", [](TBeam& b, TStlBeam&) { rec(b, 2).ThruXP = QStringLiteral("3.5"); }},
    {"end load value (ld w2)", [](TBeam& b, TStlBeam&) { rec(b, 3).Ld2XP = QStringLiteral("7"); }},
    {"load description (ld de)", [](TBeam& b, TStlBeam&) { rec(b, 4).LdName = QStringLiteral("post"); }},
    {"load duration (ld header)", [](TBeam& b, TStlBeam&) { rec(b, 4).Dur = duLive; }},
    {"load kind (ld header)", [](TBeam& b, TStlBeam&) { rec(b, 2).TypChr = QLatin1Char('V'); }},
    {"duration kept as read",
     [](TBeam& b, TStlBeam&) {
         rec(b, 1).DurAsRead = QStringLiteral("X");
         rec(b, 1).HeaderAsRead = QStringLiteral("UX [new load] as read");
     }},
    {"load line kept as read",
     [](TBeam& b, TStlBeam&) { rec(b, 1).UnreadLines << QStringLiteral("ld1zz=1"); }},
    {"load added",
     [](TBeam& b, TStlBeam&) { b.Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("1"))); }},
    {"loads cleared", [](TBeam& b, TStlBeam&) { b.Loads().ZapLoads(); }},
    // The beam's own lines.
    {"span (L:)", [](TBeam& b, TStlBeam&) { b.Loads().SetSpan(6.5); }},
    {"location (lj)", [](TBeam& b, TStlBeam&) { b.Loads().SetLocation(QStringLiteral("Grid C")); }},
    {"load notes (l/)", [](TBeam& b, TStlBeam&) { b.Loads().Notes() << QStringLiteral("Second line"); }},
    {"notes format (ln)", [](TBeam& b, TStlBeam&) { b.Loads().SetNoteFormat(nfPascal); }},
    {"unique ID (l#)", [](TBeam& b, TStlBeam&) { b.SetUniqueId(b.UniqueId() + 7); }},
    {"own weight option (lg)", [](TBeam& b, TStlBeam&) { b.SetAutoOW(false); }},
    {"load diagram option (lg)",
     [](TBeam& b, TStlBeam&) { b.SetPrintLoadDiagram(!b.GetPrintLoadDiagram()); }},
    {"BM and SF diagram option (lg)",
     [](TBeam& b, TStlBeam&) { b.SetPrintBMSFDiagram(!b.GetPrintBMSFDiagram()); }},
    {"print options (lp)", [](TBeam& b, TStlBeam&) { b.PrtPrjOps ^= 4; }},
    {"value refused in the file (lg)",
     [](TBeam& b, TStlBeam&) {
         b.RefuseFileValue(QStringLiteral("lg"), QStringLiteral("options"), QStringLiteral("?"),
                           QStringLiteral("is not an option"), false);
     }},
    // The steel lines.
    {"steel grade (bg)", [](TBeam&, TStlBeam& s) { s.Data->StlGrade = TStlGrade::S355; }},
    {"members side by side (b1)", [](TBeam&, TStlBeam& s) { s.Data->SetNoOfSecs(2); }},
    {"multi-section note (bmsn)",
     [](TBeam&, TStlBeam& s) { s.Data->AutoAddMultiSecNote = !s.Data->AutoAddMultiSecNote; }},
    {"section types (bu)", [](TBeam&, TStlBeam& s) { s.Data->UseWhat = QStringLiteral("C"); }},
    {"least flange width", [](TBeam&, TStlBeam& s) { s.Data->MinW = 120; }},
    {"greatest flange width", [](TBeam&, TStlBeam& s) { s.Data->MaxW = 250; }},
    {"span deflection limit (bl)",
     [](TBeam&, TStlBeam& s) { s.Data->SpanMaxDefXP = QStringLiteral("L/500"); }},
    {"R1 cantilever effective length (bf1)",
     [](TBeam&, TStlBeam& s) { s.Data->CantR1EffLXP = QStringLiteral("3L"); }},
    {"R2 cantilever effective length (bf2)",
     [](TBeam&, TStlBeam& s) { s.Data->CantR2EffLXP = QStringLiteral("3L"); }},
    {"R1 cantilever deflection limit (bm1)",
     [](TBeam&, TStlBeam& s) { s.Data->CantR1MaxDefXP = QStringLiteral("L/250"); }},
    {"R2 cantilever deflection limit (bm2)",
     [](TBeam&, TStlBeam& s) { s.Data->CantR2MaxDefXP = QStringLiteral("L/250"); }},
    {"destabilising loads (bd)", [](TBeam&, TStlBeam& s) { s.Data->Destab = !s.Data->Destab; }},
    {"check order (bo)", [](TBeam&, TStlBeam& s) { s.Data->SSort = TStlOrder::soWeight; }},
    {"full pb working (bpb)",
     [](TBeam&, TStlBeam& s) { s.Data->PrintFullPbCalc = !s.Data->PrintFullPbCalc; }},
    {"flag percentage (b?)", [](TBeam&, TStlBeam& s) { s.Data->FlagIf = 85; }},
    {"details shown (bq)", [](TBeam&, TStlBeam& s) { s.Data->ShowDetails = !s.Data->ShowDetails; }},
    {"R1 web check (bw)", [](TBeam&, TStlBeam& s) { s.Data->WebCheckR1 = !s.Data->WebCheckR1; }},
    {"R2 web check (bw)", [](TBeam&, TStlBeam& s) { s.Data->WebCheckR2 = !s.Data->WebCheckR2; }},
    {"R1 end restraint (br1)", [](TBeam&, TStlBeam& s) { s.Data->RSup[1] = 1; }},
    {"R2 end restraint (br2)", [](TBeam&, TStlBeam& s) { s.Data->RSup[2] = 2; }},
    {"restraint position (bi2)", [](TBeam&, TStlBeam& s) { s.Data->RestXP[2] = QStringLiteral("4.5"); }},
    {"restraint position added (bi3)",
     [](TBeam&, TStlBeam& s) {
         s.Data->RestXP[3] = QStringLiteral("5");
         s.NoOfRestraints = 3;
     }},
    {"fully restrained (bif)", [](TBeam&, TStlBeam& s) { s.Data->RestCond = srcFull; },
     [](TBeam&, TStlBeam& s) { s.NoOfRestraints = 0; }},
    {"user effective length (bil)", [](TBeam&, TStlBeam& s) { s.Data->UserEffLXP = QStringLiteral("0.9L"); },
     [](TBeam&, TStlBeam& s) {
         s.Data->RestCond = srcUser;
         s.NoOfRestraints = 0;
     }},
    {"section checked (bn)",
     [](TBeam&, TStlBeam& s) { s.Data->SetStlSecIdx(SectionIndexOf(QStringLiteral("457x191x67 UB"))); }},
    {"steel notes (b/)", [](TBeam&, TStlBeam& s) { s.Data->Notes << QStringLiteral("Paint grey"); }},
    {"steel value refused in the file (b?)",
     [](TBeam&, TStlBeam& s) {
         s.Data->Refused.Set({QStringLiteral("b?"), QStringLiteral("flag %"), QStringLiteral("x"),
                              QStringLiteral("is not a number")});
     }},
    // The bearing lines.
    {"R1 bearing type (bb1t)", [](TBeam&, TStlBeam& s) { s.Bearings().Data.BTyp[0] = kBearPlate; }},
    {"R2 bearing width (bb2w)", [](TBeam&, TStlBeam& s) { s.Bearings().Data.BearWid[1] = 300; }},
    {"R1 masonry strength (bb1s)", [](TBeam&, TStlBeam& s) { s.Bearings().Data.MasonryStress[0] = 3.0f; }},
    {"R2 padstone height (bb2p)", [](TBeam&, TStlBeam& s) { s.Bearings().Data.BearHt[1] = 215; }},
    {"R1 bearing length (bb1l)", [](TBeam&, TStlBeam& s) { s.Bearings().Data.BearLen[0] = 660; }},
    {"R2 unreinforced padstone (bb2u)",
     [](TBeam&, TStlBeam& s) { s.Bearings().Data.UnreinfPS[1] = !s.Bearings().Data.UnreinfPS[1]; }},
    {"R1 masonry code (bb1m)", [](TBeam&, TStlBeam& s) { s.Bearings().Data.MasRef[0] = QStringLiteral("7N"); }},
    {"R2 additional imposed load (bb2+live)",
     [](TBeam&, TStlBeam& s) { s.Bearings().Data.AddLoadLiveXP[1] = QStringLiteral("3"); },
     [](TBeam&, TStlBeam& s) { s.Bearings().Data.IncAddLoad[1] = true; }},
    {"R2 additional load description (bb2+)",
     [](TBeam&, TStlBeam& s) { s.Bearings().Data.AddLoadDesc[1] = QStringLiteral("Wall over"); },
     [](TBeam&, TStlBeam& s) { s.Bearings().Data.IncAddLoad[1] = true; }},
    {"R1 additional load (bb1+)",
     [](TBeam&, TStlBeam& s) {
         s.Bearings().Data.IncAddLoad[0] = true;
         s.Bearings().Data.AddLoadDeadXP[0] = QStringLiteral("5");
     }},
    {"R2 bearing notes (bb2/)",
     [](TBeam&, TStlBeam& s) { s.Bearings().Data.DetailLines(2) << QStringLiteral("Wall"); }},
    // The openings' lines.
    {"web opening added", [](TBeam& b, TStlBeam&) { b.AddHole(); }},
};

TEST_F(RecalcInputs, EveryInputTheFileHoldsMakesTheStatesDiffer)
{
    for (const InputChange& row : kChanges) {
        SCOPED_TRACE(row.input);
        items.ZapItems();
        TBeam* b = fullBeam();
        ASSERT_NE(b, nullptr);
        items.RefreshAll();
        TStlBeam& s = *steel(b);
        if (row.prepare)
            row.prepare(*b, s);
        QStringList linesBefore;
        b->AddSaveLines(linesBefore);
        const TBeam::RecalcInputs before = b->RecalcInputState();
        EXPECT_TRUE(TBeam::SameInputs(before, b->RecalcInputState())) << "nothing changed yet";
        row.change(*b, s);
        QStringList linesAfter;
        b->AddSaveLines(linesAfter);
        EXPECT_NE(linesAfter, linesBefore) << "the row must change what the file holds";
        EXPECT_FALSE(TBeam::SameInputs(before, b->RecalcInputState()));
    }
}

// Through each way other code reaches a beam after the read: the beam's refresh after the read
// recalculates it and prints what a full recalculation of the changed beam prints, not the design
// read.
TEST_F(RecalcInputs, ChangedAfterTheReadTheBeamRecalculates)
{
    struct Path {
        const char* way;
        std::function<void(int id)> change;
    };
    const Path paths[] = {
        {"span message", [](int id) { SendToMain(Msg::wmSetBeamSpan, id, FloatResult(7.0f)); }},
        {"load list handed out",
         [](int id) {
             auto* list = ResultAsObject<TBeamLoadList>(SendToMain(Msg::wmGetBeamLoadList, id, 0));
             ASSERT_NE(list, nullptr);
             const_cast<TBeamLoadRec&>(list->Load(0)->Data()).Ld1XP = QStringLiteral("14");
         }},
        {"steel data handed out",
         [](int id) {
             auto* d = ResultAsObject<TBeamSteelData>(SendToMain(Msg::wmGetBeamSteelData, id, 0));
             ASSERT_NE(d, nullptr);
             d->StlGrade = TStlGrade::S355;
         }},
        {"bearings handed out",
         [](int id) {
             auto* bearings = ResultAsObject<TBearings>(SendToMain(Msg::wmGetBeamBearings, id, 0));
             ASSERT_NE(bearings, nullptr);
             bearings->Data.BearLen[0] = 660;
         }},
        {"opening added", [](int id) { SendToMain(Msg::wmAddBeamOpening, id, 0); }},
    };
    for (const Path& path : paths) {
        SCOPED_TRACE(path.way);
        items.ZapItems();
        TBeam* b = fullBeam();
        ASSERT_NE(b, nullptr);
        TBeam* next = addBeam(4, QStringLiteral("305x165x40 UB"));
        next->Loads().AddLoad(SteelRec('P', duDead, QStringLiteral("#1R2D"), QStringLiteral("2")));
        next->Loads().AddLoad(SteelRec('P', duLive, QStringLiteral("#1R2L"), QStringLiteral("2")));
        items.RefreshAll();
        const QString file = dir.filePath(QStringLiteral("paths.vt7"));
        ASSERT_TRUE(items.SaveFile(file));
        const auto refreshAll = [&] {
            for (int i = 0; i < items.ItemCount(); ++i)
                items.GetItem(i)->Refresh(0);
        };

        // Unchanged: the refresh after the read leaves the design read.
        ASSERT_TRUE(readInto(file));
        refreshAll();
        const QStringList unchanged = state();

        // Changed, then every beam recalculated from scratch.
        ASSERT_TRUE(readInto(file));
        path.change(1);
        for (int i = 0; i < items.ItemCount(); ++i)
            items.GetItem(i)->SetEdited(true);
        refreshAll();
        const QStringList expected = state();
        ASSERT_NE(expected, unchanged) << "the change must show in the beam's sheets or file";

        // Changed, then the refresh that follows the read.
        ASSERT_TRUE(readInto(file));
        path.change(1);
        refreshAll();
        EXPECT_EQ(state(), expected);
    }
}

} // namespace
} // namespace vt
