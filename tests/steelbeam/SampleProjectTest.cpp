// The shipped sample project (data/Sample.vt7) is written by the program itself: three loads-only
// beams, three steel beams, a steel column, three beam connections and a steel beam with web openings,
// built here item by item and saved.
// With VANTROSE_WRITE_PROJECTS set the test writes the file; otherwise it checks that the program writes
// exactly the shipped bytes.

#include "SteelBeamTestSupport.h"

#include "columns/BaseColumn.h"
#include "columns/ColumnData.h"
#include "columns/ColumnKinds.h"
#include "columns/ColumnMessages.h"
#include "columns/VTStanchion.h"
#include "connections/BaseConnect.h"
#include "core/SettingIds.h"
#include "core/Settings.h"
#include "fakes/FakeClock.h"
#include "fakes/SampleDetails.h"
#include "loads/BeamLoadList.h"
#include "loads/BeamMessages.h"
#include "project/ProjectReader.h"
#include "project/ProjectValues.h"
#include "steelbeam/Bearings.h"
#include "steelbeam/WebOpening.h"

#include <QFile>
#include <QTemporaryDir>

#include <tuple>

namespace vt
{
namespace
{

using test::SteelRec;

class SampleProject : public test::SteelBeamProject
{
protected:
    void SetUp() override
    {
        test::SteelBeamProject::SetUp();
        ASSERT_TRUE(dir.isValid());
        ResetBearingDefaults();
        ClearPrjLines();
        // Members side by side named as the program names them by default ("2No ...").
        savedSettings = Settings();
        SetSettingStr(cfgMultSectDesc, QStringLiteral("No"));
        // The sample names sections of the shipped catalogue.
        SteelCatalogue().Clear();
        QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(path);
        ASSERT_TRUE(SteelCatalogue().SteelLoaded());
        RegisterColumnKinds(registry);
        RegisterConnectionKinds(registry);
        RegisterColumnMessages(link, items);
        link.setHandler(Msg::wmGetItemSteelSection, [this](MsgParam w, MsgParam) -> MsgResult {
            auto* b = dynamic_cast<TBeam*>(items.ItemId(static_cast<int>(w)));
            TBeamSteelSide* side = b ? b->SteelSide() : nullptr;
            return side ? ObjectResult(const_cast<TBaseStlSection*>(side->ThisStl())) : 0;
        });
    }
    void TearDown() override
    {
        SetUserInitialsReader({});
        SetTextSettingReader({});
        ClearPrjLines();
        Settings() = savedSettings;
        SetOtherItemReaction({});
        test::SteelBeamProject::TearDown();
        FreeDefaultColumnData();
    }

    static QByteArray bytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void details() { test::SetSampleDetails(clock); }

    TBeam* loadsBeam(double span, const QString& location)
    {
        auto* b = dynamic_cast<TBeam*>(items.CreateItem(whLdOnlyBeam));
        b->Loads().SetSpan(span);
        b->SetLocation(location);
        (void)b->UniqueId(); // made now, so the items number their ids in list order
        return b;
    }
    TBeam* steelBeam(double span, const QString& location, const QString& section)
    {
        const int start = [] {
            TBeamSteelData fresh;
            return fresh.StlSecIdx();
        }();
        TBeam* b = addBeam(span, section.isEmpty() ? SectionAt(start)->Name() : section);
        b->SetLocation(location);
        b->SetAutoOW(true);
        return b;
    }
    static TBeamLoadRec named(TBeamLoadRec r, const char* name)
    {
        r.LdName = QString::fromUtf8(name);
        return r;
    }
    static TBeamLoadRec load(char typ, TLoadDur dur, const char* v, const char* at = "")
    {
        return SteelRec(typ, dur, QString::fromLatin1(v), QString::fromLatin1(at));
    }

    void build()
    {
        // The three loads-only beams: a 6 m span (dead 10, live 5 kN/m), a 4 m span with a 1.5 m
        // right cantilever, and a 5 m span carrying beam 1's R2 at 2 m.
        TBeam* a = loadsBeam(6, QStringLiteral("Grid A; first floor"));
        a->Loads().AddLoad(named(load('U', duDead, "10"), "Floor dead"));
        a->Loads().AddLoad(named(load('U', duLive, "5"), "Floor live"));
        TBeam* b = loadsBeam(4, QStringLiteral("Grid B balcony"));
        b->Loads().AddLoad(named(load('U', duDead, "6"), "Slab"));
        b->Loads().AddLoad(named(load('P', duLive, "3", "5.5"), "Balustrade"));
        b->SetPrintLoadDiagram(true); // the balcony's report carries both diagrams
        b->SetPrintBMSFDiagram(true);
        TBeam* c = loadsBeam(5, QStringLiteral("Trimmer"));
        c->Loads().AddLoad(named(load('P', duDead, "#1R2D", "2"), "Beam 1 R2"));
        c->Loads().AddLoad(named(load('P', duLive, "#1R2L", "2"), "Beam 1 R2"));

        // 4: a checked 457x191x67 UB span, fully restrained by the floor it carries.
        TBeam* d = steelBeam(7, QStringLiteral("Grid D first floor"), QStringLiteral("457x191x67 UB"));
        d->Loads().AddLoad(named(load('U', duDead, "12"), "Floor dead"));
        d->Loads().AddLoad(named(load('U', duLive, "8"), "Floor live"));

        // 5: a beam to be designed (lightest first), restrained at 2 and 4 m, with a 1.5 m right
        // cantilever carrying a parapet: the selection takes 203x133x25 UB (M 57.9 kNm, Mb 59.6 kNm
        // over the 2 m end segments).
        TBeam* e = steelBeam(6, QStringLiteral("Grid E roof"), QString());
        e->Loads().AddLoad(named(load('U', duDead, "6"), "Roof dead"));
        e->Loads().AddLoad(named(load('U', duLive, "3"), "Roof live"));
        e->Loads().AddLoad(named(load('P', duDead, "4", "7.5"), "Parapet"));
        TBeamSteelData& de = *steel(e)->Data;
        de.SSort = TStlOrder::soWeight;
        de.RestCond = srcSome;
        de.RestXP[1] = QStringLiteral("2");
        de.RestXP[2] = QStringLiteral("4");

        // 6: twin S355 members on masonry: a padstone at R1 (also carrying beam 3's R2) and a
        // bearing plate at R2; two notes.
        TBeam* f = steelBeam(5, QStringLiteral("Grid F twin"), QStringLiteral("305x165x40 UB"));
        f->Loads().AddLoad(named(load('U', duDead, "15"), "Wall dead"));
        f->Loads().AddLoad(named(load('U', duLive, "10"), "Floor live"));
        TStlBeam* sf = steel(f);
        sf->Data->StlGrade = TStlGrade::S355;
        sf->Data->SetNoOfSecs(2);
        sf->Data->Notes =
            QStringList{QStringLiteral("Bolts M20; grade 8.8"), QStringLiteral("See drawing 12; rev B")};
        TBearingData& bd = sf->Bearings().Data;
        bd.BTyp[0] = kBearPadstone;
        bd.MasRef[0] = QStringLiteral("12101_10.4_140");
        bd.BearWid[0] = 100;
        bd.BearLen[0] = 900;
        bd.BearHt[0] = 450;
        bd.UnreinfPS[0] = true;
        bd.IncAddLoad[0] = true;
        bd.AddLoadDesc[0] = QStringLiteral("Beam 3 R2");
        bd.AddLoadDeadXP[0] = QStringLiteral("#3R2D");
        bd.AddLoadLiveXP[0] = QStringLiteral("#3R2L");
        bd.BTyp[1] = kBearPlate;
        bd.MasRef[1].clear();
        bd.MasonryStress[1] = 0.7f;
        // Typed as the design takes it (a size typed smaller is kept as typed, and the sheet says
        // what was used).
        bd.BearWid[1] = 215;
        bd.BearLen[1] = 650;
        bd.BearHt[1] = 20;
        for (TBeam* s : {d, e, f})
            s->SetEdited(true);

        // 7: column "Grid A1" (3.6 m, 0.85L on both axes, S275, the lightest "C" section that
        // passes) carrying 150 dead + 90 live from above and beam 1's R1 at face 1, 100 mm out.
        auto* col = dynamic_cast<TVTStanchion*>(items.CreateItem(whStlCol));
        ASSERT_NE(col, nullptr) << qPrintable(items.LastCreateError());
        col->Loads->Location = QStringLiteral("Grid A1");
        col->Loads->SetLengthm(3.6f);
        col->Loads->SetEffLenXPMajor(QStringLiteral("0.85L"));
        col->Loads->SetEffLenXPMinor(QStringLiteral("0.85L"));
        col->Data->SetStlGrade(TStlGrade::S275);
        col->Data->SetUseWhat(QStringLiteral("C"));
        col->Data->SetStlSort(TStlOrder::soWeight);
        const auto colLoad = [col](const char* name, char at, TLoadDur dur, const char* value,
                                   const char* offset) {
            TBaseColLoad* ld = col->Loads->AddLoad();
            ld->SetLdName(QString::fromLatin1(name));
            ld->SetActsAt(QLatin1Char(at));
            ld->SetDur(dur);
            ld->SetLoadXP(QString::fromLatin1(value));
            ld->SetOffsetXP(QString::fromLatin1(offset));
        };
        colLoad("From above", 'A', duDead, "150", "");
        colLoad("From above", 'A', duLive, "90", "");
        colLoad("Beam Grid A R1", '1', duDead, "#1R1D", "100");
        colLoad("Beam Grid A R1", '1', duLive, "#1R1L", "100");
        items.RefreshAll();
        EXPECT_EQ(col->GetCaption(), QStringLiteral("7: COLUMN DESIGN [152 x 152 x 30 UC S275]"));

        // 8-10: one connection of each kind, each carrying an end reaction of a steel beam above,
        // supports named by section. Checked by hand (SCI/BCSA P212, BS 5950-1 Tables 30 and 32):
        // - Beam 4's reactions: w = 1.4 x (12 + 0.657 o.w.) + 1.6 x 8 = 30.52 kN/m, R = 30.52 x 3.5
        //   = 106.8 kN. Beam 5's R1 (dead 1.0 on the cantilever, its live ignored):
        //   1.4 x (18 + 0.74) + 1.6 x 9 - 1.0 x (0.05 + 1.0) = 39.6 kN.
        // - 8, cleats: 4 M20 at 70, a = 50: beta = 6a/(n(n+1)p) = 300/1400 = 0.214; bearing on the
        //   8.5 mm beam web 8.5 x 20 x 460 = 78.2 kN per bolt (cleats 2 x 10 x 20 x 460 = 184 kN,
        //   double shear 2 x 245 x 375 = 184 kN); group 4 x 78.2 / sqrt(1 + (0.214 x 4)^2) =
        //   312.8 / 1.317 = 237.5 kN. Column side: 8 x 245 x 375 = 735 kN. Capacity 237.5 >= 106.8.
        // - 9, fin plate: 2 M20 at 70, a = 50: beta = 300/420 = 0.714; bearing on the 5.7 mm web
        //   5.7 x 20 x 460 = 52.4 kN (single shear 91.9, plate 73.6); group 2 x 52.4 /
        //   sqrt(1 + 1.429^2) = 104.9 / 1.744 = 60.1 kN >= 39.6. Plate net shear 0.7 x 275 x 1.2 x
        //   (0.9 x 8 x 160 - 2 x 8 x 22) = 185 kN.
        // - 10, end plate: beam web shear over the plate 0.6 x 275 x 0.9 x 300 x 8.5 = 379 kN
        //   governs (welds 220 x 2 x (300 - 12) x 4.2 = 532 kN; bolts 8 x 91.9 = 735 kN; plate
        //   bearing 8 x 20 x 8 x 460 = 589 kN) >= 106.8. Beam 4 is fully restrained, so the notch
        //   needs no stability check beyond the local limits.
        const auto conn = [this](TItemTypes kind, int beamNo, int reactNo, const char* support, TConnTo to) {
            auto* c = dynamic_cast<TBaseConnect*>(items.CreateItem(kind));
            EXPECT_NE(c, nullptr) << qPrintable(items.LastCreateError());
            c->Data.BeamNo = beamNo;
            c->Data.ReactNo = static_cast<std::uint16_t>(reactNo);
            c->Data.SupportNo = 0;
            c->Data.SupportSecName = QString::fromLatin1(support);
            c->Data.ConnTo = to;
            return c;
        };
        // 8: beam 4's R1 on angle cleats to the flange of a 203x203x46 UC.
        TBaseConnect* cl = conn(WebCleat, 4, 1, "203x203x46 UC", cnStnFlange);
        cl->Data.Location = QStringLiteral("Grid D1");
        cl->Data.Bolt.No = 4;
        cl->Data.PlateLen = 300;
        cl->Data.TopCl = 50;
        // 9: beam 5's R1 on a fin plate to the web of a 203x203x46 UC.
        TBaseConnect* fp = conn(FinPlate, 5, 1, "203x203x46 UC", cnStnWeb);
        fp->Data.Location = QStringLiteral("Grid E1");
        fp->Data.Bolt.No = 2;
        fp->Data.PlateLen = 160;
        fp->Data.TopCl = 20;
        // 10: beam 4's R2 on a flexible end plate into the web of a 533x210x92 UB, notched at the top.
        TBaseConnect* ep = conn(EndPlate, 4, 2, "533x210x92 UB", cnBeamWeb);
        ep->Data.Location = QStringLiteral("Grid D2; beam G");
        ep->Data.Bolt.No = 4;
        ep->Data.PlateLen = 300;
        ep->Data.TopCl = 50;
        items.RefreshAll();
        for (TBaseConnect* c : {cl, fp, ep})
            EXPECT_TRUE(c->Check()) << qPrintable(c->GetCaption());

        // 11: a 406x178x60 UB S275 over 7 m (dead 12 kN/m with its own weight, live 10 kN/m) with
        // two centred web openings: 400 x 180 at 2.5 m, which the tees carry alone, and 500 x 250 at
        // 5.6 m, near R2, which needs horizontal stiffeners. Checked by hand (CIRIA tee and
        // Vierendeel method; D 406.4, B 177.9, T 12.8, t 7.9; w = 1.4 x 12 + 1.6 x 10 = 32.8 kN/m):
        // - 1: at 2.5 m (the lower-moment end) M = 32.8 x 2.5 x 4.5 / 2 = 184.5 kNm, V = 32.8 kN;
        //   tees 113.2 mm deep, centroid 21.0 mm, T0 = 184.5 / 0.3644 = 506 kN; Fy = (177.9 x 12.8
        //   + 100.4 x 7.9) x 0.275 = 844 kN; compact, Sx 51.3 cm3, Mp 14.1 kNm; Mv = 0.9 x 4 x 14.1
        //   x (1 - 0.600^2) = 32.5 >= 32.8 x 0.4 = 13.1 kNm.
        // - 2: at 6.1 m M = 32.8 x 6.1 x 0.9 / 2 = 90.0 kNm, V = 32.8 x 2.6 = 85.3 kN; tees 78.2 mm
        //   deep, shear 42.6 <= 0.9 x 7.9 x 78.2 x 0.6 x 0.275 = 91.7 kN (below half: full web);
        //   centroid (2277.1 x 6.4 + 516.7 x 45.5) / 2793.8 = 13.6 mm, T0 = 90.0 / 0.3791 = 237 kN,
        //   Fy = 2793.8 x 0.275 = 768 kN. Unstiffened: Sx 27.1 cm3, Mp 7.46 kNm, Mv = 0.9 x 4 x
        //   7.46 x (1 - 0.309^2) = 24.3 < 42.6 kNm, so stiffeners. One 65 x 8 plate a tee, centroid
        //   78.2 - 12 = 66.2 mm from the flange face: plastic axis 1656.9 / 177.9 = 9.31 mm down the
        //   flange, Sx = 7716 + 1081 + 18696 + 29581 = 57.1 cm3, Mp 15.7 kNm; Mv = 4 x 15.7 x (1 -
        //   237/768) = 43.4 >= 42.6 kNm.
        //   Its other end, 5.6 m: M = 32.8 x 5.6 x 1.4 / 2 = 128.6 kNm, V = 32.8 x 2.1 = 68.9 kN, so
        //   the Vierendeel moment there is 68.9 x 0.5 = 34.4 kNm; shear 34.4 < 45.9 (full web), T0 =
        //   128.6 / 0.3791 = 339 kN; with the same 65 x 8 plates Mv = 4 x 15.70 x (1 - 339.1/768.3) =
        //   35.07 >= 34.4 kNm. Ratios 42.64/43.38 = 0.983 at 6.1 m and 34.44/35.07 = 0.982 at 5.6 m:
        //   the 6.1 m end governs, and a 60 mm plate (Mp 15.07: 41.6 < 42.6 and 33.7 < 34.4) is
        //   short at both ends.
        items.AssignItemIds(); // the items before keep the unique ids they were saved with
        TBeam* g = steelBeam(7, QStringLiteral("Grid G services"), QStringLiteral("406x178x60 UB"));
        g->SetAutoOW(false);
        g->Loads().AddLoad(named(load('U', duDead, "12"), "Floor dead incl. o.w."));
        g->Loads().AddLoad(named(load('U', duLive, "10"), "Floor live"));
        for (const auto& [len, ht, x1] : {std::tuple{400, 180, 2.5f}, std::tuple{500, 250, 5.6f}}) {
            auto* h = static_cast<TBaseHole*>(g->AddHole());
            ASSERT_NE(h, nullptr);
            h->PosData.Len = len;
            h->PosData.Ht = ht;
            h->PosData.x1 = x1;
            h->PosData.VPosXP = QStringLiteral("=");
        }
        g->PrtPrjOps = 4 | 16; // Print Project prints its steel check and its openings
        g->SetEdited(true);
        items.RefreshAll();
        TVTHoleList* holes = g->HoleList();
        ASSERT_NE(holes, nullptr);
        ASSERT_EQ(g->HoleCount(), 2);
        EXPECT_NEAR(holes->GetHole(0)->VmCapac, 32.52, 0.05);
        EXPECT_EQ(holes->GetHole(0)->fStiffCount, 0);
        EXPECT_NEAR(holes->GetHole(1)->Tax, 237.5, 0.5);
        EXPECT_NEAR(holes->GetHole(1)->Mp.t, 15.70, 0.02);
        EXPECT_NEAR(holes->GetHole(1)->VmCapac, 43.38, 0.05);
        EXPECT_EQ(holes->GetHole(1)->fStiffCount, 1);
        EXPECT_EQ(holes->GetHole(1)->fStiffWid, 65);
        EXPECT_EQ(holes->GetHole(1)->fStiffThk, 8);
        EXPECT_FALSE(holes->GetHole(1)->atR1);
        EXPECT_NEAR(holes->GetHole(1)->Ends[0].Tax, 339.1, 0.5);
        EXPECT_NEAR(holes->GetHole(1)->Ends[0].VmActual, 34.44, 0.01);
        EXPECT_NEAR(holes->GetHole(1)->Ends[0].VmCapac, 35.07, 0.05);
        EXPECT_TRUE(holes->GetHole(1)->FaiLModes.empty());
        EXPECT_TRUE(steel(g)->MemberOK());
    }

    QTemporaryDir dir;
    test::FakeClock clock;
    SettingsStore savedSettings;
};

TEST_F(SampleProject, ShippedSampleIsWrittenByTheProgram)
{
    details();
    build();
    const QString shipped = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/Sample.vt7");
    const QString fresh = dir.filePath(QStringLiteral("fresh.vt7"));
    ASSERT_TRUE(items.SaveFile(fresh));
    if (qEnvironmentVariableIsSet("VANTROSE_WRITE_PROJECTS")) {
        QFile::remove(shipped);
        ASSERT_TRUE(QFile::copy(fresh, shipped));
    }
    // The shipped sample goes on with two text pages, two splices, a spliced beam and a site plan page, added
    // by the shell's sample test (run it after this one with the same setting): its first eleven items, read
    // and saved, give these items.
    items.ZapItems();
    PRJInfo() = TPRJInfo();
    ResetUniqueIdCounter();
    ClearPrjLines();
    items.SetListRefreshSuspended(true);
    ASSERT_TRUE(items.ReadProjectFile(shipped));
    ProcessCommandLines(items);
    ASSERT_GE(items.ItemCount(), 11);
    for (int i = items.ItemCount() - 1; i >= 11; --i)
        items.FreeAndDelete(i);
    const QString again = dir.filePath(QStringLiteral("again.vt7"));
    ASSERT_TRUE(items.SaveFile(again));
    EXPECT_EQ(bytes(again), bytes(fresh));
}

} // namespace
} // namespace vt
