// A steel beam set to be designed whose design fails (no section of the allowed types passes, none
// is allowed, or an input stops the design) shows the same section, verdict and reason whether it
// was reached by editing a beam that had passed or by reading the saved project afresh: what the
// engineer sees (caption, project manager's line, report, printed sheets, saved lines) does not
// depend on the beam's history.
//
// Found by the project-state walk (seed 2, 400 steps): "Grid E roof" designed at 6 m, its span
// then cut to 3 m, leaving its restraint at 4 m beyond the span, showed its earlier 203x133x25 UB
// while the report tool, reading the saved file, showed 127x76x13 UB.

#include "SteelBeamTestSupport.h"

#include "loads/BeamLoadList.h"
#include "printing/ProjectPrint.h"
#include "project/ProjectReader.h"

#include <QTemporaryDir>

#include <functional>

namespace vt
{
namespace
{

using test::SteelRec;

class FailingDesign : public test::SteelBeamFileProject
{
protected:
    void SetUp() override
    {
        test::SteelBeamFileProject::SetUp();
        // The shipped catalogue: the default beam section and the heaviest sections are real.
        SteelCatalogue().Clear();
        QString path = QStringLiteral(VANTROSE_SHIPPED_DATA_DIR "/UKSections.dta");
        SteelCatalogue().LoadSteelDataFile(path);
        ASSERT_TRUE(SteelCatalogue().SteelLoaded());
    }

    // 6 m, restrained at 2 m and 4 m, G 6 + Q 3 kN/m with own weight, designed by weight from UBs
    // and UCs: a light UB passes.
    TBeam* passingDesign()
    {
        TBeam* b = addBeam(6, QStringLiteral("127x76x13 UB"), TStlGrade::S275, 1, true);
        b->Loads().AddLoad(SteelRec('U', duDead, QStringLiteral("6")));
        b->Loads().AddLoad(SteelRec('U', duLive, QStringLiteral("3")));
        TStlBeam* s = steel(b);
        s->Data->SSort = TStlOrder::soWeight;
        s->Data->UseWhat = QStringLiteral("BC");
        s->Data->RestCond = srcSome;
        s->Data->RestXP = {QString(), QStringLiteral("2"), QStringLiteral("4"), {}, {}, {}, {}};
        return b;
    }

    // Applied as the beam editor's Apply does: the beam and its section selection recalculated.
    static void apply(TBeam* b)
    {
        b->SetEdited(true);
        b->RedoAndNotify();
    }

    // Read as the report tool reads it: the file, then every item recalculated in list order.
    bool readAndRecalculate(const QString& path)
    {
        if (!readInto(path))
            return false;
        for (int i = 0; i < items.ItemCount(); ++i)
            items.GetItem(i)->Refresh(0);
        return true;
    }

    // What the engineer sees of beam `b`: its section, verdict and reason, caption, project
    // manager's line, steel report, printed sheets and saved lines.
    struct Seen {
        QString section;
        bool fails = false;
        bool noSection = false;
        QString reason;
        QStringList all;
    };
    static Seen seen(TBeam* b)
    {
        Seen out;
        TStlBeam* s = steel(b);
        out.section = s->ThisStl() ? s->ThisStl()->Name() : QStringLiteral("none");
        out.fails = s->MemberFails();
        out.noSection = s->FailModes.contains(fmNoSection);
        out.reason = s->FailMsg(0);
        out.all << PrintCaption(*b) << b->PrjMgrLine() << s->GetCaption();
        out.all += s->DispLines;
        out.all += s->PrintLines;
        for (const PrintSheet& sheet : ItemPrintSheets(*b, b->PrtPrjOps > 0 ? b->PrtPrjOps : b->DefPrint()))
            out.all += sheet.lines;
        QStringList saved;
        b->AddSaveLines(saved);
        out.all += saved;
        return out;
    }
};

struct FailingCase {
    const char* what;
    std::function<void(TBeam&)> change;
    const char* reason;  // a text the failure reason holds
    bool noSection;      // failing with "No suitable section found"
    const char* section; // the section shown: "heaviest" (of the UBs and UCs), "none", or a name
};

// The heaviest UB or UC of the catalogue, kg/m.
float HeaviestBeamOrColumn()
{
    float heaviest = 0;
    for (TBaseStlSection* x = SteelCatalogue().FirstSec(TStlOrder::soWeight); x;
         x = x->Next[std::size_t(TStlOrder::soWeight)])
        if (x->SecCode() == QLatin1Char('B') || x->SecCode() == QLatin1Char('C'))
            heaviest = std::max(heaviest, x->Wt);
    return heaviest;
}

TEST_F(FailingDesign, EditedAndReadFreshShowTheSameSectionVerdictAndReason)
{
    const auto data = [](TBeam& b) { return dynamic_cast<TStlBeam*>(b.StlBeam())->Data.get(); };
    const auto setLoads = [](TBeam& b, const char* g, const char* q) {
        b.Loads().Load(1)->SetLd1XP(QString::fromLatin1(g));
        b.Loads().Load(2)->SetLd1XP(QString::fromLatin1(q));
    };
    const FailingCase cases[] = {
        // 500 + 500 kN/m on 6 m: w = 1.4 x 500 + 1.6 x 500 = 1500 kN/m, M = 1500 x 36 / 8 = 6750 kNm
        // needs Zx >= 6750e3 / (1.2 x 275) = 20455 cm3, beyond every UB and UC of the catalogue.
        {"loads beyond every section", [&](TBeam& b) { setLoads(b, "500", "500"); }, "No suitable section",
         true, "heaviest"},
        // Span L/999999 = 0.006 mm: the imposed deflection 5 x 3 x 6^4 / 384 = 50.6 kNm3 needs
        // I >= 1000 x 50.6 / (2.05 x 0.006) = 4.1e6 cm4, beyond every section.
        {"deflection limit beyond every section",
         [&](TBeam& b) { data(b)->SpanMaxDefXP = QStringLiteral("L/999999"); }, "No suitable section", true,
         "heaviest"},
        // Widths 10-20 mm: no section is allowed at all.
        {"no section allowed",
         [&](TBeam& b) {
             data(b)->MinW = 10;
             data(b)->MaxW = 20;
         },
         "No suitable section", true, "none"},
        // The walk's beam: the span cut to 3 m leaves the restraint at 4 m beyond it. Not designed:
        // the catalogue's default beam section, which a designed beam read afresh holds.
        {"restraint beyond the span", [](TBeam& b) { b.Loads().SetSpan(3); }, "restraint position 2", false,
         "127x76x13 UB"},
        // A load value that cannot be read stops the design too.
        {"load that cannot be read", [&](TBeam& b) { setLoads(b, "6", "3+"); }, "invalid load expression",
         false, "127x76x13 UB"},
    };
    // What the beam went through before the failing edit: a passing design, or a design that no
    // section passed (500 + 500 kN/m, no UB or UC wider than 200 mm: 457x191x161 UB shown), then
    // put back.
    struct History {
        const char* what;
        bool failedBefore;
    };
    for (const History h :
         {History{"after a passing design", false}, History{"after a failing design", true}}) {
        for (const FailingCase& c : cases) {
            SCOPED_TRACE(std::string(c.what) + ", " + h.what);
            items.ZapItems();
            TBeam* b = passingDesign();
            items.RefreshAll();
            ASSERT_TRUE(steel(b)->MemberOK()) << qPrintable(steel(b)->FailMsg(0));
            QString before = steel(b)->ThisStl()->Name();
            if (h.failedBefore) {
                setLoads(*b, "500", "500");
                data(*b)->MaxW = 200;
                apply(b);
                ASSERT_TRUE(steel(b)->FailModes.contains(fmNoSection));
                before = steel(b)->ThisStl()->Name();
                ASSERT_EQ(before, QStringLiteral("457x191x161 UB"));
                setLoads(*b, "6", "3");
                data(*b)->MaxW = 500;
            }

            c.change(*b);
            apply(b);
            const Seen edited = seen(b);
            EXPECT_TRUE(edited.fails);
            EXPECT_EQ(edited.noSection, c.noSection) << qPrintable(edited.reason);
            EXPECT_TRUE(edited.reason.contains(QString::fromLatin1(c.reason), Qt::CaseInsensitive))
                << qPrintable(edited.reason);
            EXPECT_NE(edited.section, before) << "the earlier design must not stand for the failing one";
            if (QLatin1String(c.section) == QLatin1String("heaviest")) {
                ASSERT_NE(steel(b)->ThisStl(), nullptr);
                EXPECT_EQ(steel(b)->ThisStl()->Wt, HeaviestBeamOrColumn());
            } else {
                EXPECT_EQ(edited.section, QString::fromLatin1(c.section));
            }

            const QString path = dir.filePath(QStringLiteral("failing.vt7"));
            ASSERT_TRUE(items.SaveFile(path));
            ASSERT_TRUE(readAndRecalculate(path));
            ASSERT_EQ(items.ItemCount(), 1);
            const Seen fresh = seen(dynamic_cast<TBeam*>(items.GetItem(0)));
            EXPECT_EQ(fresh.section, edited.section);
            EXPECT_EQ(fresh.fails, edited.fails);
            EXPECT_EQ(fresh.noSection, edited.noSection);
            EXPECT_EQ(fresh.reason, edited.reason);
            EXPECT_EQ(fresh.all, edited.all);

            // Read, saved and read again: the same once more.
            const QString again = dir.filePath(QStringLiteral("again.vt7"));
            ASSERT_TRUE(items.SaveFile(again));
            ASSERT_TRUE(readAndRecalculate(again));
            EXPECT_EQ(seen(dynamic_cast<TBeam*>(items.GetItem(0))).all, edited.all);
        }
    }
}

} // namespace
} // namespace vt
